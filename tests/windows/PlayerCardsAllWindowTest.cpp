// The all-cards window on the screen: opened by name over the fixture's loaded teams, its
// eleven cards of offensive formation 1 laid out on a 1,920 x 1,080 screen without overlap, a
// click on a name asking for the player window with that roster slot, the team buttons, and
// a click on the ground hiding it.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "players/PlayerCardScreen.h"
#include "players/windows/FbPlayerCardsALL.h"
#include "players/windows/PlayerCardPanel.h"
#include "platform/Texts.h"
#include "roster/TeamBoardState.h"
#include "stats/StarPlayerNotes.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

class PlayerCardsAllWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetScreen(1920, 1080);
    test::WriteFixtureLeague(2);
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    League.CurrentTeamSlot = 1;
    CardBox.CardPlatoon = "O";
    RegisterFbPlayerCardsALL();
    ClearOpenedWindowRequests();
  }
  void TearDown() override { ClearRegisteredWindows(); }
};

TEST_F(PlayerCardsAllWindow, ElevenCardsOfFormationOneStandApartInsideTheWindow) {
  const bool acted = test::OpenAndAct<FbPlayerCardsALL>("FbPlayerCardsALL", [](FbPlayerCardsALL& w) {
    EXPECT_EQ(w.width(), 1910);
    EXPECT_NEAR(w.height(), 994, 1);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0, 71, 0));
    const std::string location = Trim(League.SlotTeam[1].LocationName);
    EXPECT_EQ(w.windowTitle().toStdString().rfind(location + " Offense: ", 0), 0u) << w.windowTitle().toStdString();
    auto* list = w.findChild<QComboBox*>(QStringLiteral("PlatoonList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 13);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("TeamCommand1"))->text().toStdString(), location + " Offense");

    QRect boxes[11];
    for (int box = 0; box < 11; ++box) {
      PlayerCardPanel* card = w.Card(box);
      ASSERT_TRUE(card->isVisible()) << box;
      boxes[box] = card->geometry();
      EXPECT_TRUE(w.rect().contains(boxes[box])) << box;
      EXPECT_NEAR(boxes[box].height(), 0.217 * 28656 / 15, 2);
    }
    for (int a = 0; a < 11; ++a)
      for (int b = a + 1; b < 11; ++b) EXPECT_FALSE(boxes[a].intersects(boxes[b])) << a << " and " << b;
    // Every card names its lineup slot's player.
    const int quarterback = League.OffenseLineups[1][1][6];
    ASSERT_GE(quarterback, 1);
    EXPECT_NE(w.Card(5)->Element("PlayerNameLabel")->text().toStdString().find(
                  Trim(League.PlayerLastNames[1][quarterback])),
              std::string::npos);
  });
  EXPECT_TRUE(acted);
}

TEST_F(PlayerCardsAllWindow, ClickingANameAsksForThePlayerWindowWithThatRosterSlot) {
  const int receiver = League.OffenseLineups[1][1][3];
  ASSERT_GE(receiver, 1);
  const bool acted = test::OpenAndAct<FbPlayerCardsALL>("FbPlayerCardsALL", [&](FbPlayerCardsALL& w) {
    QLabel* name = w.Card(2)->Element("PlayerNameLabel");
    ASSERT_TRUE(name->isVisible());
    ClearOpenedWindowRequests();
    QTest::mouseClick(name, Qt::LeftButton);
    ASSERT_EQ(OpenedWindowRequests().size(), 1u);
    EXPECT_EQ(OpenedWindowRequests()[0], "PLAYERFORM");
    EXPECT_EQ(TeamBoard.SelectedPlayerSlot, receiver);
    EXPECT_TRUE(w.isVisible());  // back from the player window, still open
  });
  EXPECT_TRUE(acted);
}

TEST_F(PlayerCardsAllWindow, DefenceButtonShowsTheDefenceAndAClickOnTheGroundHidesTheWindow) {
  League.CurrentPlayerIndex = 42;
  const bool acted = test::OpenAndAct<FbPlayerCardsALL>("FbPlayerCardsALL", [](FbPlayerCardsALL& w) {
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("TeamCommand2")), Qt::LeftButton);
    EXPECT_EQ(CardBox.CardPlatoon, "D");
    EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("PlatoonList"))->count(), 16);
    EXPECT_NE(w.windowTitle().toStdString().find(" Defense: "), std::string::npos);
    // The ground above the line's centre box and between the top cards.
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(3, w.height() / 2));
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_TRUE(acted);
  EXPECT_EQ(League.CurrentPlayerIndex, 42);  // given back on closing
  EXPECT_EQ(PlayerBox.CardPanelIndex, 0);
}

}  // namespace
}  // namespace gv
