/*
 * Plays single tries after a touchdown through RunExtraPointPlay and checks the score, the
 * statistics, the scoring line and who has the ball next. The fixture fills the shared Game,
 * League and LeagueRules objects with a touchdown just scored; a test then changes what it needs,
 * installs hooks and dice, and only afterwards runs the play. Kick tests script the draws one by
 * one, while two-point tests fix the yards or the pass result and merely seed the generator. The
 * overtime tests cover which rules allow a try, and the last one asks for the rule in force
 * without running a play.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/specialteams/ExtraPointPlay.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int Kicker = 3, Holder = 4, Runner = 20;

// Side 1 ("Riverton", RIV) has scored a touchdown in the second quarter on a drive of 8
// plays, 75 yards and 245 seconds; its scoring line is open. Instant game.
class TryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game.InstantGame = "Y";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.GameQuarter = 2;
    // With 15-minute quarters, 600 is mid-quarter, so the try belongs to quarter 2, and the
    // scoring line shows the clock as 10:00.
    Game.QuarterSecondsLeft = 600;
    LeagueRules.QuarterMinutes = 15;
    LeagueRules.ProOvertime = 1;
    LeagueRules.ProPlayoffOvertime = 1;
    Game.DrivePlays = 8;
    Game.DriveYards = 75;
    // Shown as minutes and seconds in the scoring line: 245 = 4 x 60 + 5, hence the 4:05 in
    // "(8-75-4:05)".
    Game.DriveSecondsElapsed = 245;
    Game.TeamScore[1] = 6;
    Game.QuarterScores[1][2] = 6;
    Game.ScoringLineCount = 2;
    Game.ScoringLines[2] = "Riverton        TD Swift 5 run";
    Game.PlayCategory = 1;
    for (int side = 1; side <= 2; ++side) {
      League.SlotTeam[side].Abbreviation = side == 1 ? "RIV" : "LAK";
      League.SlotTeam[side].LocationName = side == 1 ? "Riverton" : "Lakeside";
      League.SlotTeam[side].SeasonYear = 2021;
    }
    League.ExtraPointKicker[1] = Kicker;
    League.HolderPlayer[1] = Holder;
    League.LongSnapperPlayer[1] = 5;
    // An unflagged holder or snapper adds to the snap-and-hold risk, so both carry their flags
    // here.
    League.SlotPlayerIds[1][Holder].Holder = 1;
    League.SlotPlayerIds[1][5].LongSnapper = 1;
    League.PlayerLastNames[1][Kicker] = "Smith";
    League.SlotPlayerIds[1][Kicker].ShortName = "Smith";
    League.PlayerLastNames[1][Runner] = "Swift";
    League.SlotPlayerIds[1][Runner].ShortName = "Swift";
    RealKicker().ExtraPointsAttempted = 40;
    RealKicker().ExtraPointsMade = 40;
  }
  static PlayerSeasonStats& RealKicker() { return League.SlotPlayerStats[RealStatSet][1][Kicker]; }
  static PlayerSeasonStats& GameKicker() { return League.SlotPlayerStats[GameStatSet][1][Kicker]; }
};

TEST_F(TryTest, AGoodKickScoresNamesTheKickerAndSetsUpTheKickoff) {
  Game.TryChoice = "TRYONE";
  std::string shown;
  // Copies the synopsis at the moment it is presented, so the check does not depend on what is
  // left of it after the play.
  Engine.ShowPlayByPlay = [&] { shown = Narration.NarratorSynopsis; };
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(1000, 1).ExpectRoll(100, 100);  // good, held
  dice->ExpectRoll(600, 300);                        // "good"
  dice->ExpectRoll(10, 1);                           // synopsis
  RunExtraPointPlay();
  EXPECT_EQ(Game.TeamScore[1], 7);
  EXPECT_EQ(Game.QuarterScores[1][2], 7);
  EXPECT_EQ(GameKicker().ExtraPointsAttempted, 1);
  EXPECT_EQ(GameKicker().ExtraPointsMade, 1);
  EXPECT_NE(Game.ScoringLines[2].find("TD Swift 5 run (Smith) (8-75-4:05) "), std::string::npos) << Game.ScoringLines[2];
  EXPECT_EQ(Game.ScoringLines[2].substr(0, 9), "2 10:00  ");
  EXPECT_EQ(Game.PlayboxState, "KICKOFF");
  EXPECT_EQ(Game.OffenseSide, 2);  // the scoring side kicks off
  EXPECT_EQ(Game.ExtraPointDone, 1);
  EXPECT_TRUE(Game.TryChoice.empty());
  EXPECT_EQ(shown, "the kick by Smith is good");
}

TEST_F(TryTest, AFumbledTryChargesNoAttemptAndSaysSoInTheScoringLine) {
  Game.TryChoice = "TRYONE";
  League.HolderPlayer[1] = 0;  // no holder, no snapper: the highest risk, 5
  League.LongSnapperPlayer[1] = 0;
  std::string shown;
  Engine.ShowPlayByPlay = [&] { shown = Narration.NarratorSynopsis; };
  test::ScriptedDiceScope dice;
  // The kick draw alone would be good, but 4 is below the risk of 5 and the fumble overrides it.
  // The draws for a good kick's text are therefore not scripted.
  dice->ExpectRoll(1000, 1).ExpectRoll(100, 4);  // good, but fumbled
  RunExtraPointPlay();
  EXPECT_EQ(Game.TeamScore[1], 6);
  EXPECT_EQ(GameKicker().ExtraPointsAttempted, 0);
  EXPECT_NE(Game.ScoringLines[2].find(" (fumbled) (8-75-4:05) "), std::string::npos) << Game.ScoringLines[2];
  EXPECT_EQ(shown, "the conversion failed");
}

TEST_F(TryTest, TheTryCountsForThePeriodOfTheTouchdown) {
  Game.TryChoice = "TRYONE";
  // 900 is a full 15-minute quarter, so the clock already stands at the start of the second. The
  // point goes to quarter 1, and the 6 that SetUp put in quarter 2 stays as it was.
  Game.QuarterSecondsLeft = 900;  // the touchdown ended the first quarter
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(1000, 1).ExpectRoll(100, 100).ExpectRoll(600, 300).ExpectRoll(10, 1);
  RunExtraPointPlay();
  EXPECT_EQ(Game.QuarterScores[1][1], 1);
  EXPECT_EQ(Game.QuarterScores[1][2], 6);
}

TEST_F(TryTest, TwoPointRunsConvertFromTwoYards) {
  struct Case { int gain; const char* result; int score; };
  for (const Case& c : {Case{2, "2YES", 8}, Case{1, "2NO", 6}}) {
    // The previous case may have changed the score, the side on offence and the scoring line; this
    // restores 6 points and side 1 before the next.
    SetUp();
    // The try's own result, before the presentation tells it (and takes it).
    Engine.ShowPlayByPlay = [] {};
    Game.TryChoice = "TRYTWO";
    Game.OffensePlayCall = "DIVE";
    Game.BallCarrier = Runner;
    // The typed yards of the run; the result list's entry 0 leaves the outcome to the yards.
    ManualEntry.ManualEntryOn = 1;
    ManualEntry.ManualYardsGained = c.gain;
    ManualEntry.MEList[0] = 0;
    SeedRandom(1);
    RunExtraPointPlay();
    EXPECT_EQ(Game.ManualTryKind, c.result) << c.gain;
    EXPECT_EQ(Game.TeamScore[1], c.score) << c.gain;
  }
}

TEST_F(TryTest, ASackedTwoPointPassLosesSevenAndFails) {
  Game.TryChoice = "TRYTWO";
  Game.OffensePlayCall = "SHORT";
  Game.BallCarrier = Runner;
  int sackers = 0;
  // Replaces the pass formula with a fixed "K", the result that sends the play to FindSacker; the
  // counter proves it is called exactly once.
  Engine.ComputePassResult = [](double, double, double, double, double, const std::string&) { return std::string("K"); };
  Engine.FindSacker = [&] { ++sackers; };
  SeedRandom(3);
  RunExtraPointPlay();
  EXPECT_EQ(sackers, 1);
  EXPECT_EQ(Game.TeamScore[1], 6);
  EXPECT_NE(Game.ScoringLines[2].find(" (2 - failed) (8-75-4:05) "), std::string::npos) << Game.ScoringLines[2];
}

TEST_F(TryTest, ACompletedTwoPointPassOfTwoYardsConverts) {
  Game.TryChoice = "TRYTWO";
  Game.OffensePlayCall = "SHORT";
  Game.BallCarrier = Runner;
  Engine.ComputePassResult = [](double, double, double, double, double, const std::string&) { return std::string("C"); };
  // Two yards are just enough from the two, so the score goes from 6 to 8 and the ball carrier is
  // credited and named.
  Engine.ComputePassYards = [](double, int32_t) -> int16_t { return 2; };
  SeedRandom(3);
  RunExtraPointPlay();
  EXPECT_EQ(Game.TeamScore[1], 8);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][1][Runner].TwoPointConversions, 1);
  EXPECT_NE(Game.ScoringLines[2].find(" (2 - Swift) (8-75-4:05) "), std::string::npos) << Game.ScoringLines[2];
}

// ---- Professional overtime ----

TEST_F(TryTest, SuddenDeathAndThe2010RuleEndWithoutATry) {
  for (int rule : {1, 2}) {
    // SetUp also puts the quarter back to 2 and the overtime rule back to 1, so the case's own
    // values must be set after it.
    SetUp();
    Game.GameQuarter = 5;
    LeagueRules.ProOvertime = static_cast<uint8_t>(rule);
    Game.TryChoice = "TRYONE";
    test::ScriptedDiceScope dice;  // no draw at all
    RunExtraPointPlay();
    EXPECT_EQ(Game.TeamScore[1], 6) << rule;
    EXPECT_EQ(Game.ExtraPointDone, 0) << rule;
    EXPECT_EQ(Game.OffenseSide, 1) << rule;
    // The choice is cleared only when a try is played, so its survival shows the play stopped
    // early.
    EXPECT_EQ(Game.TryChoice, "TRYONE") << rule;
  }
}

TEST_F(TryTest, The2022RuleGivesTheFirstPossessionATryAndTheOtherSideTheBallAtThe25) {
  Game.GameQuarter = 5;
  LeagueRules.ProOvertime = 3;
  Game.TryChoice = "TRYONE";
  // The kick's outcome is left open, because the checks below concern only the change of
  // possession, which comes without a kickoff.
  SeedRandom(5);
  RunExtraPointPlay();
  EXPECT_EQ(Game.ExtraPointDone, 1);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  EXPECT_EQ(Game.YardsToGoal, 25);
  EXPECT_EQ(Game.OffenseSide, 2);
}

TEST_F(TryTest, ARegularSeasonGameUsesTheRegularRuleWhateverTheGamesPlayed) {
  // The two rules must differ, or the checks could not tell which was read; SetUp makes both 1.
  LeagueRules.ProOvertime = 3;
  LeagueRules.ProPlayoffOvertime = 1;
  League.SlotTeam[2].Wins = 17;  // past any season's length
  Session.PlayoffGame = "N";
  EXPECT_EQ(OvertimeRuleInForce(), 3);
  Session.PlayoffGame = "Y";
  EXPECT_EQ(OvertimeRuleInForce(), 1);
}

}  // namespace
}  // namespace gv
