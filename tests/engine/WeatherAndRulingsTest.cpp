// The weather's drift, challengeable rulings, the flag line and the challenge outcome.
#include <gtest/gtest.h>

#include <string>

#include "engine/ChallengeableCall.h"
#include "engine/FlagAndChallenge.h"
#include "engine/GameState.h"
#include "engine/PlayLog.h"
#include "engine/WeatherChange.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/ProgramState.h"
#include "narration/NarrationLines.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

// Resets the program state first, so a test sets its RainLevel or SnowLevel after this call. Park
// 4 is given the surface and then chosen as the game's park, so the two lines must keep the same
// number.
void Weather(int surface, int index, int temperature) {
  ResetProgramState();
  Stadiums.Parks[4].Surface = static_cast<uint8_t>(surface);
  Game.GameParkIndex = 4;
  Game.WeatherImageIndex = index;
  Game.GameTemperature = temperature;
}

TEST(WeatherChange, ADomeNeverChangesNorCountsAChange) {
  Weather(1, 5, 20);
  Game.RainLevel = 3;
  ScriptedDiceScope dice;  // no draw at all
  ChangeGameWeather();
  EXPECT_EQ(Game.WeatherChangeCount, 0);
  EXPECT_EQ(Game.WeatherImageIndex, 5);
  EXPECT_EQ(Game.RainLevel, 3);
}

TEST(WeatherChange, HeavyRainInTheColdTurnsIntoHeavySnow) {
  Weather(3, 6, 20);
  {
    ScriptedDiceScope dice;
    // The first roll minus the second fits the drift in these tests: 1 - 1 = 0 here, 1 - 2 = -1
    // and 2 - 1 = +1 in the two below.
    dice->ExpectRoll(2, 1).ExpectRoll(2, 1);  // no drift
    dice->ExpectRoll(3, 2);                   // heavy rain level 6
    // The cold limit is 30 plus the roll, so it lies between 31 and 33 and is drawn afresh for
    // each change.
    dice->ExpectRoll(3, 1);                   // cold enough: 20 < 31
    dice->ExpectRoll(50, 1);                  // it turns to snow
    dice->ExpectRoll(3, 3);                   // heavy snow level 7
    ChangeGameWeather();
  }
  EXPECT_EQ(Game.WeatherChangeCount, 1);
  EXPECT_EQ(Game.WeatherImageIndex, 9);
  EXPECT_EQ(Game.PrecipitationText, "Heavy Snow");
  EXPECT_EQ(Game.RainLevel, 0);
  // The snow level replaces the rain level instead of joining it: the roll of 3 gives 4 + 3 = 7,
  // just as the roll of 2 gave rain 4 + 2 = 6.
  EXPECT_EQ(Game.SnowLevel, 7);
}

TEST(WeatherChange, SnowDriftingDownToARainIndexClearsTheSnow) {
  Weather(2, 7, 50);
  Game.SnowLevel = 1;
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(2, 1).ExpectRoll(2, 2);  // drift -1: index 6
    dice->ExpectRoll(3, 1);                   // 50 is not below 31: no turn to snow
    ChangeGameWeather();
  }
  // The drift reaches index 6, but with snow on the ground state the change ends at 3 and dry. No
  // heavy rain level is drawn, unlike the test above, which also stood at 6.
  EXPECT_EQ(Game.WeatherImageIndex, 3);
  EXPECT_EQ(Game.PrecipitationText, "None");
  EXPECT_EQ(Game.SnowLevel, 0);
}

TEST(WeatherChange, DryWeatherDriftingIntoRainStartsLightRainLevel) {
  Weather(3, 3, 70);
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(2, 2).ExpectRoll(2, 1);  // drift +1: index 4
    dice->ExpectRoll(3, 3);                   // 70 is not below 33
    ChangeGameWeather();
  }
  EXPECT_EQ(Game.WeatherImageIndex, 4);
  // Light rain takes level 2 without a draw of its own; the script holds just the two drift rolls
  // and the cold limit.
  EXPECT_EQ(Game.RainLevel, 2);
}

// ---- Challengeable rulings ----

// A third-down run measured short at the opponent's 40, challenges and timeouts left.
void MeasuredRun() {
  // The values below pass every condition for a ruling, so a test can break one of them and see
  // its effect alone. Such changes must follow this call, which would overwrite them.
  ResetProgramState();
  LeagueRules.ReplayChallenges = 2;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.GameQuarter = 3;
  Game.QuarterSecondsLeft = 500;
  Game.CurrentDown = 3;
  Game.YardsToGo = 4;
  Game.YardsToGoal = 40;
  // Three yards gained of the four needed leaves the run one yard short, in line with the
  // measurement text.
  Game.YardsGained = 3;
  Game.PlayCategory = 1;
  Game.MeasurementResult = "SHORT";
  Game.ChallengesLeft.Fill(2);
  Game.TimeoutsLeft.Fill(3);
}

// The draws of a play that reaches every candidate, with the first spot ruling taken.
void ScriptSpotRuling(test::ScriptedDiceScope& dice) {
  // The two rolls of 30 add up to the success chance: 30 + 30 = 60. The other two rolls leave it
  // unchanged.
  dice->ExpectRoll(50, 30).ExpectRoll(50, 30).ExpectRoll(2, 2).ExpectRoll(20, 2);  // chance 60
  dice->ExpectRoll(4, 1);                                                      // the spot ruling
  // Drawing goes on after a ruling is taken. These rolls all come up 2, so no later candidate
  // replaces the spot ruling.
  dice->ExpectRoll(3, 2).ExpectRoll(3, 2).ExpectRoll(3, 2).ExpectRoll(4, 2).ExpectRoll(3, 2).ExpectRoll(3, 2);
  dice->ExpectRoll(10, 2).ExpectRoll(100, 2);
}

TEST(ChallengeableCall, AMeasuredSpotShortOfTheLineIsTheOffencesToChallenge) {
  MeasuredRun();
  {
    ScriptedDiceScope dice;
    ScriptSpotRuling(dice);
    SetChallengeableCall();
  }
  EXPECT_EQ(Game.ChallengeableCall, "FIRSTDOWN-BALL-SPOT");
  EXPECT_EQ(Game.ChallengingSide, 1);
  EXPECT_EQ(Game.ChallengeSuccessChance, 60);
  EXPECT_EQ(Game.BoothReview, "N");
}

// Each variant breaks one condition of a play that otherwise gets a ruling. The full script is
// still expected, because these conditions withhold the ruling without sparing the draws.
TEST(ChallengeableCall, NoRulingWithAnyFlagNorWithoutATimeoutOrChallenge) {
  for (int variant = 0; variant < 5; ++variant) {
    MeasuredRun();
    if (variant == 0) Game.PenaltyOnPlay = "Y";
    if (variant == 1) Game.PreSnapFoul = "DEF";
    // Index 1 is the offence, the side that would challenge this spot; the defence keeps its three
    // timeouts.
    if (variant == 2) Game.TimeoutsLeft[1] = 0;
    if (variant == 3) Game.ChallengesLeft[1] = 0;
    if (variant == 4) LeagueRules.ReplayChallenges = 0;
    {
      ScriptedDiceScope dice;
      ScriptSpotRuling(dice);
      SetChallengeableCall();
    }
    EXPECT_EQ(Game.ChallengeableCall, "") << variant;
  }
}

TEST(ChallengeableCall, FourthDownLateInTheHalfAndHurryUpHaveNoRulingAndDrawNothing) {
  for (int variant = 0; variant < 3; ++variant) {
    MeasuredRun();
    // A ruling left from an earlier play shows that the call clears the old text even when it
    // stops before any draw.
    Game.ChallengeableCall = "CATCH-TRAPPED";
    if (variant == 0) Game.CurrentDown = 4;
    if (variant == 1) {
      Game.GameQuarter = 2;
      Game.QuarterSecondsLeft = 180;
    }
    if (variant == 2) Game.OffenseTempo = 1;
    ScriptedDiceScope dice;
    SetChallengeableCall();
    EXPECT_EQ(Game.ChallengeableCall, "") << variant;
    EXPECT_EQ(Game.ChallengingSide, 1);
  }
}

// ---- Flag line and challenge outcome ----

void FlaggedRun(int lines) {
  ResetProgramState();
  Game.PlayCategory = 1;
  Game.PenaltyOnPlay = "Y";
  Game.YardsGained = 5;
  // Narration lines count from 1, so eight lines make 8 the last line, from which the flag line is
  // counted back.
  for (int i = 1; i <= lines; ++i) OpenNarrationLine("line");
}

TEST(FlagLine, ABigPlayPutsTheFlagAtTheLastLine) {
  FlaggedRun(8);
  Game.PenaltyKindCode = "HOLDING";
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(3, 1);  // a big play
    dice->ExpectRoll(5, 2);  // the first flag line: 6
    MarkBigPlayAndFlagLine();
  }
  EXPECT_EQ(Game.BigPlayMark, 1);
  // The roll gives 8 - 2 = 6, then the big play moves the flag to the last line, 8.
  EXPECT_EQ(Narration.FlagNarrationLine, 8);
}

TEST(FlagLine, GroundingShowsNoMarkerAndATryNeverDoes) {
  for (int variant = 0; variant < 2; ++variant) {
    FlaggedRun(8);
    // The try uses HOLDING, a foul that does get a marker in the test above, so the try alone
    // accounts for the 0.
    Game.PenaltyKindCode = variant == 0 ? "INTENTIONAL GROUNDING" : "HOLDING";
    if (variant == 1) Game.TryChoice = "KICK";
    ScriptedDiceScope dice;
    dice->ExpectRoll(3, 1);
    dice->ExpectRoll(5, 1);
    MarkBigPlayAndFlagLine();
    EXPECT_EQ(Narration.FlagNarrationLine, 0) << variant;
  }
}

TEST(FlagLine, AnEncroachmentFlagShowsBeforeTheSnapsLine) {
  FlaggedRun(8);
  Narration.PlayStartLine = 4;
  Game.PenaltyKindCode = "ENCROACHMENT";
  ScriptedDiceScope dice;
  dice->ExpectRoll(3, 2).ExpectRoll(30, 30).ExpectRoll(3, 3);  // gain 5: no big play
  dice->ExpectRoll(5, 4);  // 8 - 4 = 4
  MarkBigPlayAndFlagLine();
  EXPECT_EQ(Game.BigPlayMark, 0);
  // An encroachment flag goes one line above the play's start, 4 - 1 = 3.
  EXPECT_EQ(Narration.FlagNarrationLine, 3);
}

void Challenged(const std::string& outcome, const std::string& booth) {
  ResetProgramState();
  League.SlotTeam[1].LocationName = "New York";
  League.SlotTeam[1].Abbreviation = "NYG";
  League.SlotTeam[2].LocationName = "Boston";
  League.SlotTeam[2].Abbreviation = "BOS";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  // The challenger is the defence, so the offence and the challenger have different abbreviations
  // and the summaries show which one is used where.
  Game.ChallengingSide = 2;
  Game.ChallengeOutcome = outcome;
  Game.BoothReview = booth;
  Game.TeamScore[1] = 14;
  Game.TeamScore[2] = 10;
}

TEST(ChallengeOutcome, ALostChallengeIsLoggedAndToldUnderTheChallenger) {
  Challenged("LOST", "N");
  RecordChallengeOutcome();
  EXPECT_EQ(Game.StatCheckChallengeCount, 1);
  ASSERT_EQ(Narration.NarrationLineCount, 1);
  EXPECT_EQ(Narration.NarrationLines[1], "Boston Loses Challenge");
  // The first abbreviation is the team the entry is listed under, the second the challenger. A
  // lost challenge uses the challenger for both; a won one starts with the offence.
  EXPECT_EQ(CurrentPlayLogEntry().Summary, "BOS BOS Loses Challenge");
  EXPECT_EQ(CurrentPlayLogEntry().OffenseCall, "");
}

TEST(ChallengeOutcome, AWonChallengeNamesTheOffenceThenTheChallenger) {
  Challenged("WON", "N");
  RecordChallengeOutcome();
  EXPECT_EQ(Narration.NarrationLines[1], "Boston Wins Challenge");
  EXPECT_EQ(CurrentPlayLogEntry().Summary, "NYG BOS Wins Challenge");
}

TEST(ChallengeOutcome, ABoothReversalNamesTheOffenceAndALostReviewLeavesNoTrace) {
  Challenged("WON", "Y");
  RecordChallengeOutcome();
  EXPECT_EQ(CurrentPlayLogEntry().Summary, "NYG Booth Reverses Call");
  EXPECT_EQ(Narration.NarrationLines[1], "Replay Booth Reverses Call");

  // The helper resets everything again, so the counts below come from this second call alone.
  Challenged("LOST", "Y");
  Game.TouchdownScored = "Y";
  RecordChallengeOutcome();
  EXPECT_EQ(Game.StatCheckChallengeCount, 1);
  EXPECT_EQ(Game.PlayLogCount, 0);
  EXPECT_EQ(Narration.NarrationLineCount, 0);
  // The touchdown's drive text is still written after a lost booth review, although nothing is
  // logged or narrated.
  EXPECT_EQ(Game.DriveResultText, "Touchdown, NYG 14 BOS 10");
}

TEST(ChallengeOutcome, AnyOtherOutcomeOnlyCounts) {
  Challenged("", "N");
  // The touchdown flag is set so that the empty drive text below shows that an outcome neither won
  // nor lost skips that step too.
  Game.TouchdownScored = "Y";
  RecordChallengeOutcome();
  EXPECT_EQ(Game.StatCheckChallengeCount, 1);
  EXPECT_EQ(Game.DriveResultText, "");
  EXPECT_EQ(Narration.NarrationLineCount, 0);
}

}  // namespace
}  // namespace gv
