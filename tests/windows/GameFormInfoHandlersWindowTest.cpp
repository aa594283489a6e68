// The game window's handlers around the field as the user meets them: " M! " opens the "Use"
// tab with its usage grids and stores the tab once; the recent-plays "Box" button stores its
// mode; " +/- " switches the vertical field's style.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <string>

#include "display/SidePanels.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "gamewindow/GameFormModel.h"
#include "gamewindow/GameWindowState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

int SavedSettingsByte(std::size_t offset) {
  std::string folder = Folders.ProgramFolder;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  const auto bytes = ReadFileBytes(folder + SettingsFileName());
  if (!bytes || bytes->size() <= offset) return -1;
  return static_cast<unsigned char>((*bytes)[offset]);
}

class GameFormInfoHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeProgramSettings();
    Session.GameSessionActive = "Y";
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "C";
    Game.InstantGame = "N";
    Game.PlayboxState = "OFFENSE";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 3;
    Game.DefenseFormation = 4;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 800;
    GameWindow.GameScreenCleaned = 1;
    League.SlotTeamNumber[1] = 11;
    League.SlotTeamNumber[2] = 12;
    ProgramSettings.GameInfoTab = 1;
    window = new GAMEFORM;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    CurrentGameUi().RefreshGameScreen();
    QApplication::processEvents();
  }
  void TearDown() override { delete window; }
  void Click(const char* name, int index) {
    GameForm.At(name, index).Visible = true;
    window->Repaint();
    QWidget* w = window->Control(name, index);
    ASSERT_NE(w, nullptr) << name;
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
    QApplication::processEvents();
  }

  GAMEFORM* window = nullptr;
};

TEST_F(GameFormInfoHandlers, MeterWarningOpensTheUseTabWithItsGrids) {
  Click("MeterWarningLabel", 0);
  auto* bar = window->findChild<QTabBar*>(QStringLiteral("InfoTabBar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->tabText(bar->currentIndex()), "Use");
  EXPECT_EQ(ProgramSettings.GameInfoTab, 4);
  EXPECT_EQ(SavedSettingsByte(521), 4);
  EXPECT_TRUE(GameForm.At("UsageGrid", 1).Visible);
  const char* headings[] = {"Run", "Rec", "Pass"};
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(SidePanels.UsageGrids[1].Data.Text(0, c), headings[c - 1]);
  if (auto* grid = qobject_cast<QTableWidget*>(window->Control("UsageGrid", 1))) {
    ASSERT_GE(grid->columnCount(), 4);
    for (int c = 1; c <= 3; ++c) {
      ASSERT_NE(grid->item(0, c), nullptr) << c;
      EXPECT_EQ(grid->item(0, c)->text(), headings[c - 1]);
    }
  }
}

TEST_F(GameFormInfoHandlers, BoxButtonStoresTheComparisonMode) {
  QWidget* w = window->Control("RecentPBPCommand", 2);
  if (w == nullptr) {
    GameForm.At("RecentPBPCommand", 2).Visible = true;
    window->Repaint();
    w = window->Control("RecentPBPCommand", 2);
  }
  auto* button = qobject_cast<QPushButton*>(w);
  ASSERT_NE(button, nullptr);
  button->click();
  QApplication::processEvents();
  EXPECT_EQ(ProgramSettings.PlayLogPrintStyle, 2);
  EXPECT_EQ(SavedSettingsByte(443), 2);
}

TEST_F(GameFormInfoHandlers, PlusMinusTurnsTheSecondStyleIntoTheFirst) {
  ProgramSettings.VerticalFieldStyle = 2;
  Click("ExtraLabel", 27);
  EXPECT_EQ(ProgramSettings.VerticalFieldStyle, 1);
}

}  // namespace
}  // namespace gv
