// The game window after a screen refresh: the information tabs' bar, the zoom menu's nineteen
// items and the tired-player lists beside the usage grids, as the user sees them.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTest>

#include <string>

#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "gamewindow/GameFormModel.h"
#include "gamewindow/GameWindowState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class GameFormRefresh : public ::testing::Test {
 protected:
  void SetUp() override {
    Session.GameSessionActive = "Y";
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "C";
    Game.InstantGame = "N";
    Game.PlayboxState = "OFFENSE";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.GameQuarter = 3;
    Game.QuarterSecondsLeft = 400;
    GameWindow.GameScreenCleaned = 1;
    League.SlotTeamNumber[1] = 11;
    League.SlotTeamNumber[2] = 12;
    window = new GAMEFORM;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  void TearDown() override { delete window; }

  void Refresh() {
    CurrentGameUi().RefreshGameScreen();
    QApplication::processEvents();
  }

  GAMEFORM* window = nullptr;
};

TEST_F(GameFormRefresh, TheInformationTabsShowTheirCaptionsAndTheChosenTab) {
  ProgramSettings.GameInfoTab = 4;
  Refresh();
  auto* bar = window->findChild<QTabBar*>(QStringLiteral("InfoTabBar"));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->count(), 9);
  const char* captions[] = {"Play", "Line", "Box", "Stat", "Use", "Out", "Man", "YTD", "Sct"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(bar->tabText(i), QString::fromLatin1(captions[i])) << i;
  EXPECT_EQ(bar->currentIndex(), 4);
  EXPECT_TRUE(bar->isVisible());
  ProgramSettings.GameInfoTab = 1;
  Refresh();
  EXPECT_EQ(bar->currentIndex(), 1);
}

TEST_F(GameFormRefresh, TheZoomMenuListsAllNineteenItemsEnabledByTheClock) {
  Refresh();
  QMenu* zoom = window->Menu("ZoomMenuTop");
  ASSERT_NE(zoom, nullptr);
  const auto actions = zoom->actions();
  ASSERT_EQ(actions.size(), 19);
  EXPECT_EQ(actions.front()->text(), "Finish Current Drive");
  EXPECT_EQ(actions.back()->text(), "4th Down");
  // The third quarter at 6:40: the zooms to points already passed are greyed.
  for (int i = 0; i <= 18; ++i) {
    EXPECT_EQ(actions[i]->isEnabled(), i == 0 || i >= 8) << actions[i]->text().toStdString();
  }
}

TEST_F(GameFormRefresh, EachTiredListStandsBesideItsUsageGridWithoutCoveringIt) {
  ProgramSettings.MeterDisplay = 11;
  ProgramSettings.GameInfoTab = 4;
  for (int side = 1; side <= 2; ++side) {
    League.SlotPlayerIds[side][1].TeamNumber = static_cast<uint8_t>(League.SlotTeamNumber[side]);
    League.FatigueMeter[side][1] = 40;
    League.PlayerLastNames[side][1] = "Tired";
  }
  Refresh();
  for (int side = 1; side <= 2; ++side) {
    QWidget* usage = window->Control("UsageGrid", side);
    QWidget* list = window->Control("InsetLineupGrid", side + 2);
    ASSERT_NE(usage, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(usage->parentWidget(), list->parentWidget());
    EXPECT_TRUE(list->isVisible()) << side;
    EXPECT_EQ(list->y(), usage->y()) << side;
    EXPECT_GT(list->x(), usage->geometry().right()) << side;
    EXPECT_NEAR(list->width(), 0.53 * usage->width(), 1.0) << side;
    EXPECT_FALSE(list->geometry().intersects(usage->geometry())) << side;
    EXPECT_FALSE(list->geometry().intersects(window->Control("UsageGrid", 3 - side)->geometry())) << side;
  }
}

}  // namespace
}  // namespace gv
