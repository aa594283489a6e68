// The game window's mouse-over player box on screen: a fixture game on the offence's call in
// formation 3; the card of lineup slot 3 opens with its size, name line and photo tool tip,
// keeps its lines apart, and goes when the window hides its box.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include "engine/EngineHooks.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "coaching/PlayCallingServices.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Texts.h"
#include "players/PlayerCardBox.h"
#include "players/windows/PlayerCardPanel.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class GameFormPlayerCard : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameForm();
    test::WriteFixtureLeague(2);
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    Session.GameType = "E";
    Session.GameSessionActive = "Y";
    PrepareGameTeams();
    Engine.SetPlaybox = [] {};
    PlayCalling.DisplayOffensePlayCallingBox = [] {};
  }
  void TearDown() override {
    delete LoadedGameForm();
    ClearRegisteredWindows();
  }
  PlayerCardPanel* Panel(GAMEFORM& w) { return w.Canvas()->findChild<PlayerCardPanel*>("PlayerCardPanel"); }
  static std::string TextOf(PlayerCardPanel* p, const char* name) {
    return p->Element(name)->text().toStdString();
  }
};

TEST_F(GameFormPlayerCard, HoveringTheThirdMarkerShowsHisCardAndTheWindowHidesIt) {
  ShowGameWindow();
  GAMEFORM* window = LoadedGameForm();
  ASSERT_NE(window, nullptr);
  // 16,800 x 11,400 twips with the frame the window counts in.
  window->resize(1116, 756);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(GameWindow.GameFormWidthTwips, 16800);
  EXPECT_DOUBLE_EQ(GameWindow.GameFormHeightTwips, 11400);
  Game.PlayboxState = "OFFENSE";
  Game.OffenseFormation = 3;
  const int side = Game.OffenseSide;
  ASSERT_TRUE(side == 1 || side == 2);
  const int player = League.OffenseLineups[side][3][3];
  ASSERT_GE(player, 1);
  ASSERT_EQ(Trim(Formations.OffenseSlotPositions[3][3]), "WR");

  // As the marker's hover does: the side, the player of lineup slot 3, then the box.
  League.CurrentTeamSlot = side;
  League.CurrentPlayerIndex = player;
  CardBox.CardSlot = 3;
  ShowPlayerMouseOverBox();
  window->Repaint();
  QApplication::processEvents();

  PlayerCardPanel* panel = Panel(*window);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isVisible());
  EXPECT_NEAR(CardBox.Card.Box.Height, 4913.4, 1e-6);
  EXPECT_NEAR(CardBox.Card.Box.Width, 3685.05, 1e-6);
  EXPECT_NEAR(panel->height(), window->PixelsDown(4913.4), 1);
  EXPECT_NEAR(panel->width(), window->PixelsAcross(3685.05), 1);
  const std::string first = Trim(League.PlayerFirstNames[side][player]);
  const std::string last = Trim(League.PlayerLastNames[side][player]);
  std::string name = "WR   " + first + " " + last;
  if (League.SlotPlayerIds[side][player].UniformNumber != 0)
    name += "   " + std::to_string(League.SlotPlayerIds[side][player].UniformNumber);
  EXPECT_EQ(TextOf(panel, "PlayerNameLabel"), Cp1252ToUtf8(name));
  EXPECT_EQ(panel->Photo()->toolTip().toStdString(), Cp1252ToUtf8(" Click to view " + first + " " + last + " Player Form "));

  // The photo, identity lines, ratings panel, career line, statistics lines, match-up line
  // and nickname line stand apart.
  std::vector<std::pair<std::string, QRect>> parts = {{"photo", panel->Photo()->geometry()}};
  for (const char* n : {"PlayerRatingLabel0", "PlayerRatingLabel1", "PlayerRatingLabel2", "PlayerRatingLabel3",
                        "PlayerStatLabel4", "PlayerStatLabel0", "PlayerStatLabel1", "PlayerStatLabel2",
                        "PlayerStatLabel3", "DefendedLabel", "PlayerPositionLabel"})
    parts.emplace_back(n, panel->Element(n)->geometry());
  parts.emplace_back("panel", panel->findChild<QWidget*>("MouseOverRatingShape")->geometry());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      // Lines stacked on one another share at most a few pixels' edge by design.
      const QRect overlap = parts[i].second.intersected(parts[j].second);
      EXPECT_TRUE(overlap.isEmpty() || overlap.height() <= 2) << parts[i].first << " / " << parts[j].first;
    }
  }

  // Hovering the same player's marker again leaves the box as it is.
  EXPECT_FALSE(CardHoverRedraws(side, player));

  // Moving over the field: the window hides its box, and the card goes with it.
  GameForm.At("PlayerPictureBox").Visible = false;
  window->Repaint();
  QApplication::processEvents();
  EXPECT_FALSE(panel->isVisible());
}

}  // namespace
}  // namespace gv
