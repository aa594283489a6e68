// The star-player notes: which player a play puts in the spotlight, with which note, and
// when the player box shows it.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "stats/StarPlayerNotes.h"
#include "PlayFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

PlayerSeasonStats& GameSet(int side, int p) { return League.SlotPlayerStats[GameStatSet][side][p]; }
PlayerSeasonStats& SeasonSet(int side, int p) { return League.SlotPlayerStats[ReplayStatSet][side][p]; }

class StarNotesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpPlay();
    Session.GameType = "L";
    ProgramSettings.NotablesPopUp = 1;
  }
  // The play has been booked: the game lines already hold its figures.
  void Decide() { DecideStarPlayerNote(); }
  test::ScriptedDiceScope gameDice;  // the notes never draw from the game's dice
};

TEST_F(StarNotesTest, CatchCrossingAHundredAndFiftyNamesTheDayOnReceivingFigures) {
  SetPass("SHORT", "C", 32);
  GameSet(1, 2).Receptions = 8;
  GameSet(1, 2).ReceivingYards = 164;
  GameSet(1, 6).PassYards = 164;
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "164 Yards Receiving Today\r\r8/164  20.5");
  EXPECT_EQ(Game.StarPlayerIndex, 2);
  EXPECT_EQ(Game.StarPlayerSide, 1);
}

TEST_F(StarNotesTest, RushingNoteNamesTheFinalTotalOnce) {
  struct Case { int before, gain; std::string note; };
  const Case cases[] = {
      {90, 40, "130 Yards Rushing Today\r\r12/130  10.8"},
      {140, 70, "210 Yards Rushing Today\r\r12/210  17.5"},
      {99, 1, "100 Yards Rushing Today\r\r12/100  8.3"},  // at the threshold
      {100, 5, ""},                                       // already past it
  };
  for (const Case& c : cases) {
    SetUpPlay();
    Session.GameType = "L";
    SetRun("DIVE", c.gain);
    GameSet(1, 1).RushAttempts = 12;
    GameSet(1, 1).RushYards = static_cast<int16_t>(c.before + c.gain);
    SeasonSet(1, 1).Games = 0;  // no season longest-run draws
    Game.TacklerRosterSlot = 0;
    if (c.note.empty()) Game.FumbleResult = "Y";  // keeps the later rules out of the way
    Decide();
    EXPECT_EQ(Game.StarPlayerNote, c.note) << c.before << "+" << c.gain;
  }
}

TEST_F(StarNotesTest, RushingTouchdownsFollowTheFigures) {
  SetRun("DIVE", 20);
  Game.TouchdownScored = "Y";
  GameSet(1, 1).RushAttempts = 10;
  GameSet(1, 1).RushYards = 110;
  GameSet(1, 1).RushTouchdowns = 2;
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "110 Yards Rushing Today\r\r10/110  11.0  2 TD");
}

TEST_F(StarNotesTest, InterceptionsOfTheSeason) {
  SetPass("SHORT", "I", 0);
  Game.InterceptorSlot = 25;
  GameSet(2, 25).Interceptions = 1;
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "1st Interception Of The Year");
  EXPECT_EQ(Game.StarPlayerSide, 2);
  EXPECT_EQ(Game.StarPlayerIndex, 25);

  SeasonSet(2, 25).Interceptions = 2;
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "3 Interceptions On The Season");
}

TEST_F(StarNotesTest, ExhibitionGivesGameNotesButNoSeasonNotes) {
  SetRun("DIVE", 30);
  GameSet(1, 1).RushAttempts = 10;
  GameSet(1, 1).RushYards = 120;
  SeasonSet(1, 1).RushYards = 900;  // the season crosses 1000 with this run
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "1020 Yards Rushing On The Season\r\r10/1020  102.0");

  Session.GameType = "E";
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "120 Yards Rushing Today\r\r10/120  12.0");

  SetPass("SHORT", "I", 0);
  Game.InterceptorSlot = 25;
  GameSet(2, 25).Interceptions = 1;
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "");
  EXPECT_EQ(Game.StarPlayerIndex, 0);
}

TEST_F(StarNotesTest, SackerIsInTheSpotlightButOnlyASecondSackShowsThePanel) {
  SetPass("SHORT", "K", -7);
  Game.SackerSlot = 23;
  GameSet(2, 23).Sacks = 1;
  Decide();
  EXPECT_EQ(Game.StarPlayerIndex, 23);
  EXPECT_EQ(Game.StarPlayerSide, 2);
  EXPECT_EQ(Game.StarPlayerNote, "");
  BuildStarPlayerNotes();
  EXPECT_FALSE(PlayerBox.PinMarkerVisible);
  EXPECT_EQ(PlayerBox.StarCardPlayer, 0);

  GameSet(2, 23).Sacks = 2;
  BuildStarPlayerNotes();
  EXPECT_TRUE(PlayerBox.PinMarkerVisible);
  EXPECT_EQ(PlayerBox.RatingLabelCaption, "2 Sacks Today");
  EXPECT_EQ(PlayerBox.StarCardPlayer, 23);
  EXPECT_EQ(PlayerBox.StarCardTeamSlot, 2);
  EXPECT_EQ(PlayerBox.StarCardPlatoon, "D");
  EXPECT_EQ(Game.StarPlayerIndex, 0);
  EXPECT_EQ(Game.StarPlayerNote, "");

  SeasonSet(2, 23).Sacks = 8;  // 10 on the season
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "10 Sacks On The Season");
}

TEST_F(StarNotesTest, TacklesOfTheDayAndSeasonNeedNoEarlierSpotlight) {
  SetRun("DIVE", 3);
  GameSet(1, 1).RushYards = 30;
  GameSet(2, 22).Tackles = 10;
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "10 Tackles Today");
  EXPECT_EQ(Game.StarPlayerSide, 2);

  SeasonSet(2, 22).Tackles = 90;  // 100 on the season as well: the later rule wins
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "100 Tackles On The Season");

  SetPass("SHORT", "X", 0);  // an incompletion books no tackle: no repeated note
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "");

  SetRun("DIVE", 3);
  GameSet(1, 1).RushYards = 100;  // the runner's note comes first and keeps the spotlight
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "100 Yards Rushing Today\r\r0/100  0.0");
  EXPECT_EQ(Game.StarPlayerIndex, 1);
}

TEST_F(StarNotesTest, LongestRunDrawsFromThePresentationDiceInOrder) {
  test::ScriptedPresentationDiceScope shown;
  SetRun("SWEEP", 60);
  Game.TouchdownScored = "Y";
  GameSet(1, 1).RushYards = 60;
  SeasonSet(1, 1).Games = 5;
  SeasonSet(1, 1).RushLong = 20;
  League.LeaguePlayerGameData[1][1].GameFiguresA[2] = 10;  // a rushing high below today's
  shown->ExpectRoll(3, 1).ExpectRoll(5, 1).ExpectRoll(10, 3);  // 5 >= 1; 5 >= 4; 20 + 3 < 60
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "Longest Run Of The Season - 60 Yards");
  EXPECT_TRUE(shown->Finish());

  // The first term fails: no more draws, and a touchdown run gets no season-high note.
  shown->ExpectRoll(3, 3);
  SeasonSet(1, 1).Games = 2;
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "");
}

TEST_F(StarNotesTest, BadPassesDrawBothRolls) {
  test::ScriptedPresentationDiceScope shown;
  SetPass("SHORT", "X", 0);
  Game.BadThrow = "Y";
  GameSet(1, 6).BadPasses = 5;
  shown->ExpectRoll(3, 1).ExpectRoll(3, 2);
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "5 Bad Passes Today");
  shown->ExpectRoll(3, 2).ExpectRoll(3, 1);  // the second roll counts only above 6
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "");
  GameSet(1, 6).BadPasses = 7;
  shown->ExpectRoll(3, 2).ExpectRoll(3, 1);
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "7 Bad Passes Today");
  GameSet(1, 6).BadPasses = 4;  // not a poor day yet: nothing drawn
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "");
}

TEST_F(StarNotesTest, PassingSeasonHighIsNotedOncePerGame) {
  SetPass("SHORT", "C", 12);
  GameSet(1, 2).Receptions = 1;
  GameSet(1, 2).ReceivingYards = 12;
  GameSet(1, 6).PassCompletions = 20;
  GameSet(1, 6).PassAttempts = 30;
  GameSet(1, 6).PassYards = 290;
  GameSet(1, 6).PassTouchdowns = 2;
  // The 12-yard catch is too short for the receiver's rules: no draw for him.
  League.LeaguePlayerGameData[6][1].GameFiguresA[7] = 280;  // above 200, not above 299
  SeasonSet(1, 6).Games = 9;
  test::ScriptedPresentationDiceScope shown;
  shown->ExpectRoll(3, 2);  // passer: 2 + 3 < 9 and his high above 200
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "Season High - 290 Yards Passing\r20/30  290 Yds   2 TD   0 Int");
  EXPECT_EQ(Game.SeasonHighNoted[1][6], 1);
  GameSet(1, 6).PassYards = 295;  // the next catch: no second season-high note, no draw
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "");
  GameSet(1, 6).PassYards = 302;  // but the day's milestone still comes
  Decide();
  EXPECT_EQ(Game.StarPlayerNote, "302 Yards Passing Today\r\r20/30  302 Yds   2 TD   0 Int");
}

TEST_F(StarNotesTest, PanelFollowsTheShowingConditions) {
  struct Case { const char* what; void (*set)(); bool shown; };
  const Case cases[] = {
      {"shown game", [] {}, true},
      {"instant game", [] { Game.InstantGame = "Y"; }, false},
      {"notables off", [] { ProgramSettings.NotablesPopUp = 0; }, false},
      {"internet host", [] { Game.InternetHostActive = "Y"; }, false},
      {"internet client", [] { Game.InternetClientActive = "Y"; }, false},
  };
  for (const Case& c : cases) {
    SetUp();
    SetPass("SHORT", "C", 10);
    GameSet(1, 2).Receptions = 10;
    GameSet(1, 2).ReceivingYards = 90;
    Game.OffenseFormation = 4;
    Game.DefenseFormation = 7;
    c.set();
    BuildStarPlayerNotes();
    EXPECT_EQ(PlayerBox.PinMarkerVisible, c.shown) << c.what;
    if (!c.shown) continue;
    EXPECT_EQ(PlayerBox.RatingLabelCaption, "10 Catches Today\r\r10/90  9.0");
    EXPECT_EQ(PlayerBox.StarCardPlatoon, "O");
    EXPECT_EQ(PlayerBox.StarCardOffenseFormation, 4);
    EXPECT_EQ(PlayerBox.StarCardDefenseFormation, 7);
    EXPECT_EQ(PlayerBox.CardPanelIndex, 0);
  }
}

TEST(PinMarker, SitsInsideTheNameLabelTopRight) {
  const PinMarkerPlacement m = PlacePinMarker(100, 50, 400, 40, 10);
  EXPECT_DOUBLE_EQ(m.Width, 40);
  EXPECT_DOUBLE_EQ(m.Height, 28);
  EXPECT_DOUBLE_EQ(m.FontSize, 8);
  EXPECT_DOUBLE_EQ(m.Left, 100 + 400 - 40 - 6);
  EXPECT_DOUBLE_EQ(m.Top, 56);
}

}  // namespace
}  // namespace gv
