/*
 * Checks the words, game state and dice draws behind the telling of punts, place kicks, kickoff
 * returns, the wind and pass coverage. The kick fixtures build on one base that sets up teams,
 * names and default phrases; pass coverage has a fixture of its own. A test sets the play's
 * outcome, scripts the dice, calls one narration function and then reads the lines and the game
 * fields it changed. The order of the rolls is part of what is checked; fixed dice are used where
 * the number of draws is left open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/specialteams/KickoffState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/KickNarration.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using Rolls = std::vector<std::pair<int, int>>;

// Every roll gives one fixed value and every uniform draw one fixed number.
class FixedDice final : public DiceSource {
 public:
  FixedDice(bool lowest) : lowest_(lowest) {}
  // A uniform draw lies below 1, so the highest value stops just short of it. A loop that draws
  // until something fits sees the same answer for ever and has to end by its own limit.
  double Uniform() override { return lowest_ ? 0.0 : 0.999999; }
  int32_t Roll(int32_t n) override { return lowest_ ? 1 : n; }

 private:
  bool lowest_;
};

// Installs the fixed dice for one block and withdraws them in the destructor, which also runs when
// a failed ASSERT leaves the test early.
struct FixedDiceScope {
  explicit FixedDiceScope(bool lowest) { SetDiceSource(std::make_shared<FixedDice>(lowest)); }
  ~FixedDiceScope() { SetDiceSource(nullptr); }
};

// Elm Ridge (side 1) kicks to Bay City (side 2). Kowalski punts, Moss returns.
class KickNarration : public ::testing::Test {
 protected:
  void SetUp() override {
    League.SlotTeam[1].LocationName = "Elm Ridge";
    League.SlotTeam[2].LocationName = "Bay City";
    for (int p = 1; p <= 20; ++p) {
      // The number in a name is the roster slot and the word gives the side, so an expected
      // "Kick4" or "Ret12" shows which player was picked.
      League.PlayerLastNames[1][p] = "Kick" + std::to_string(p);
      League.PlayerLastNames[2][p] = "Ret" + std::to_string(p);
    }
    // Has to follow the loop, which would otherwise write "Ret7" over it. Slot 7 must also match
    // PuntReturner and ReturnerName below.
    League.PlayerLastNames[2][7] = "Moss";
    for (int c = 1; c <= PhraseCategoryCount; ++c) Phrases.PlayPhraseChoice[c] = DefaultPhraseText(c);
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 600;
    Game.PuntReturner = 7;
    Game.ReturnerName = "Moss";
    Narration.PunterName = "Kowalski";
    Narration.SnapperName = "Ortiz";
    Narration.HolderName = "Hale";
    Narration.KickerName = "Vance";
    ResetNarrationLines();
  }

  // Pairs are the sides of the die and the value it gives. Uniform draws do not fit this form, so
  // a test that needs one in the middle splits its script in two.
  static void Script(test::ScriptedDiceScope& dice, const Rolls& rolls) {
    for (const auto& [n, value] : rolls) dice->ExpectRoll(n, value);
  }
  static std::string Line(int n) { return Narration.NarrationLines[n]; }
  static std::string LastLine() { return CurrentLineText(); }
};

// ---- Punts ----

TEST_F(KickNarration, ShortPlayByPlayTellsThePuntByThePunterAlone) {
  ProgramSettings.ShortPbp = 1;
  // The short telling rewrites the formation line instead of adding to it, so the count stays at
  // 1.
  OpenNarrationLine("Elm Ridge in punt formation");
  Game.KickResultCode = "RET";
  Game.KickDistance = 45;
  test::ScriptedDiceScope dice;  // no draw at all
  DescribePunt();
  EXPECT_EQ(Narration.NarrationLineCount, 1);
  EXPECT_EQ(Line(1), "Kowalski kicks");
  EXPECT_EQ(Narration.PlayStartLine, 1);
}

TEST_F(KickNarration, DownedPuntThatReachesTheGoalLineIsPulledBackAndCalledWithExclamation) {
  Game.KickResultCode = "RD";
  Game.KickDistance = 45;
  Game.YardsToGoal = 40;
  test::ScriptedDiceScope dice;
  // The punt would end 5 yards past the goal line, so it is cut to 40 less the roll of 3, which is
  // 37 yards, and comes to rest on the 3. The 2 of 30 keeps the ball from striking a receiver; a 1
  // would start that search.
  Script(dice, {{30, 2}, {4, 3}, {3, 1}});
  DescribePuntCatch();
  EXPECT_EQ(Game.KickDistance, 37);
  EXPECT_EQ(LastLine(), "it rolls dead at the 3!");
  EXPECT_EQ(Game.KickSpeechLine, Narration.NarrationLineCount);
}

TEST_F(KickNarration, FairCatchLetRollBecomesADownedPuntInTheReceivingColours) {
  Game.KickResultCode = "FC";
  Game.KickDistance = 40;
  Game.YardsToGoal = 60;
  Game.FumbleResult = "Y";
  OpenNarrationLine("the kick");
  test::ScriptedDiceScope dice;
  // The first two rolls belong to the fair catch and the letting go; the roll of 30 is the one a
  // downed punt draws, so from there the changed result is being told. The ball is dead at 60 - 40
  // = 20. Line codes change from the catch onward, and the kick's own line keeps 0.
  Script(dice, {{5, 1}, {10, 1}, {30, 2}, {10, 5}, {3, 2}});
  DescribePuntCatch();
  EXPECT_EQ(Game.PuntReturnCall, "LETROLL");
  EXPECT_EQ(Game.KickResultCode, "RD");
  EXPECT_EQ(Game.FumbleResult, "N");
  ASSERT_EQ(Narration.NarrationLineCount, 4);
  EXPECT_EQ(Line(2), "Moss calls for a fair catch");
  EXPECT_EQ(Line(3), "they'll let it roll");
  EXPECT_EQ(Line(4), "it's dead at the 20");
  EXPECT_EQ(Narration.NarrationLineCodes[1], 0);
  for (int line = 2; line <= 4; ++line) EXPECT_EQ(Narration.NarrationLineCodes[line], 1) << line;
}

TEST_F(KickNarration, StruckReceiverSearchGivesUpAndThePuntIsToldAsDowned) {
  // Nobody of the receiving side can be struck: the search ends and nothing changes.
  Game.KickResultCode = "RD";
  Game.KickDistance = 30;
  Game.YardsToGoal = 60;
  Game.FumbleResult = "N";
  // The lowest dice give the 1 of 30 that starts the search, but the roster holds nobody who fits.
  // The search must stop by itself and leave no half-made fumble behind.
  FixedDiceScope dice(true);
  DescribePuntCatch();
  EXPECT_EQ(Game.PuntHitReceiver, 0);
  EXPECT_EQ(Game.PuntHitPlayer, 0);
  EXPECT_EQ(Game.FumbleResult, "N");
  EXPECT_EQ(LastLine(), "it rolls dead at the 30");
}

TEST_F(KickNarration, RollingPuntStrikesAnAvailableLinebacker) {
  League.SlotTeamNumber[2] = 5;
  PlayerIdentity& id = League.SlotPlayerIds[2][9];
  id.TeamNumber = 5;
  id.DefensePosition = "LB";
  League.SlotPlayerRatings[2][9].OverallDefense = 3;
  League.PlayerLastNames[2][9] = "Brandt";
  Game.KickResultCode = "RD";
  Game.KickDistance = 30;
  Game.YardsToGoal = 60;
  test::ScriptedDiceScope dice;
  // The 1 of 30 starts the search and the rolls of 100 propose roster slots. Slot 4 is empty and
  // is passed over, slot 9 fits, and the last roll picks the leg. The player's TeamNumber must
  // equal the side's team number set above.
  Script(dice, {{30, 1}, {5, 1}, {100, 4}, {100, 9}, {2, 1}});
  DescribePuntCatch();
  EXPECT_EQ(Game.PuntHitReceiver, 1);
  EXPECT_EQ(Game.PuntHitPlayer, 9);
  EXPECT_EQ(Game.FumbleResult, "Y");
  EXPECT_EQ(LastLine(), "it hit Brandt in the leg!");
}

TEST_F(KickNarration, BobbledPuntReturnIsAFumbleWithNoReturnYards) {
  Game.KickResultCode = "RET";
  Game.KickDistance = 40;
  Game.YardsToGoal = 70;
  Game.KickReturnYards = 12;
  // Replaces the engine's own choice of tackler. Slot 4 is looked up on the kicking side, which
  // makes the name "Kick4".
  Engine.FindTackler = [](const std::string&) { return 4; };
  test::ScriptedDiceScope dice;
  // The catch is at 70 - 40 = 30. The later rolls turn it into a bobble, which wipes out the 12
  // return yards set above.
  Script(dice, {{30, 2}, {5, 2}, {10, 8}, {10, 10}, {100, 1}});
  DescribePuntCatch();
  EXPECT_EQ(Game.FumbleResult, "Y");
  EXPECT_EQ(Game.KickReturnYards, 0);
  EXPECT_EQ(Game.TacklerRosterSlot, 4);
  EXPECT_EQ(Line(1), "Moss catches it at the 30");
  EXPECT_EQ(Line(2), "he bobbles it");
  EXPECT_EQ(Line(3), "and Kick4 drills him!");
}

// ---- The blocker of a kick ----

TEST_F(KickNarration, ListedKickBlockerIsTakenAtOnce) {
  // The indexes are side, formation and slot, while the dice come as slot and then formation: 3 of
  // 11 and 2 of 7 lead here. A listed blocker ends the search on the first try.
  League.DefenseLineups[2][2][3] = 12;
  League.KickBlockerFlags[2][12] = 1;
  League.KickBlockerCount[2] = 1;
  test::ScriptedDiceScope dice;
  Script(dice, {{11, 3}, {7, 2}});
  DrawKickBlocker(2);
  EXPECT_EQ(Game.KickBlockerPlayer, 12);
  EXPECT_EQ(Game.KickBlockerName, "Ret12");
}

TEST_F(KickNarration, BlockerDrawFallsBackToTheLowestSlotOfFormationOne) {
  // The highest dice keep landing on the same empty place, so the draw has to give up and walk
  // through formation 1. Slot 4 comes before slot 6, so player 15 is taken.
  League.DefenseLineups[2][1][4] = 15;
  League.DefenseLineups[2][1][6] = 16;
  FixedDiceScope dice(false);  // always slot 11 of formation 7: empty
  DrawKickBlocker(2);
  EXPECT_EQ(Game.KickBlockerPlayer, 15);
  EXPECT_EQ(Game.KickBlockerName, "Ret15");
}

TEST_F(KickNarration, BlockerDrawWithNobodyCreditsNobody) {
  FixedDiceScope dice(false);
  DrawKickBlocker(2);
  EXPECT_EQ(Game.KickBlockerPlayer, 0);
  // Player 0 means nobody, and crediting it must leave the roster's counts alone in both stat
  // sets.
  CreditKickBlock(2);
  for (int p = 1; p <= RosterSize; ++p) {
    ASSERT_EQ(League.SlotPlayerExtraStats[2][2][p].ExtraCountC, 0);
    ASSERT_EQ(League.SlotPlayerExtraStats[3][2][p].ExtraCountC, 0);
  }
}

TEST_F(KickNarration, BlockedPuntNamesTheBlockerButCreditsHimOnlyThroughCreditKickBlock) {
  League.DefenseLineups[2][2][3] = 12;
  League.KickBlockerFlags[2][12] = 1;
  Game.KickResultCode = "BK";
  test::ScriptedDiceScope dice;
  Script(dice, {{30, 2}, {11, 3}, {7, 2}, {10, 7}});
  DescribePuntCatch();
  EXPECT_EQ(LastLine(), "blocked by Ret12!");
  EXPECT_EQ(Narration.NarrationLineSound[Narration.NarrationLineCount], 5);
  EXPECT_EQ(League.SlotPlayerExtraStats[3][2][12].ExtraCountC, 0);
  // Takes the side alone and credits the blocker found by the earlier draw, so it has to come
  // after the telling. Both stat sets go up by one, and the neighbour in slot 11 shows that no
  // other index was hit.
  CreditKickBlock(2);
  EXPECT_EQ(League.SlotPlayerExtraStats[2][2][12].ExtraCountC, 1);
  EXPECT_EQ(League.SlotPlayerExtraStats[3][2][12].ExtraCountC, 1);
  EXPECT_EQ(League.SlotPlayerExtraStats[3][2][11].ExtraCountC, 0);
}

// ---- Place kicks ----

// A 60-yard miss "dead center but short" whose length calls for a run-back; with
// ShortPbp on the snap lines draw nothing.
Rolls LongMissRolls(bool returned) {
  Rolls rolls = {{5, 1}, {100, 60}, {10, 1}, {3, 1}, {15, 1}, {10, 10},  // wording
                 {10, 1}, {3, 1}, {10, 10}, {3, 1}, {10, 1}, {5, 2}};      // run-back chance
  // The return's rolls are kept apart because a miss that stays dead still draws the wording and
  // the chance, then stops.
  if (returned) {
    const Rolls back = {{9, 5}, {15, 1}, {15, 1}, {10, 10}, {3, 2}, {10, 2}, {10, 1}, {20, 1}};
    rolls.insert(rolls.end(), back.begin(), back.end());
  }
  return rolls;
}

class PlaceKick : public KickNarration {
 protected:
  void SetUp() override {
    KickNarration::SetUp();
    ProgramSettings.ShortPbp = 1;
    LeagueRules.GoalpostLocation = "ENDLINE";
    Game.FieldGoalResult = "M";
    Game.FieldGoalDistance = 60;
    League.KickReturners[2][1] = 7;
  }
};

TEST_F(PlaceKick, ReturnedMissRunsBackFromTheEndZoneWithTheDeepBonus) {
  test::ScriptedDiceScope dice;
  Script(dice, LongMissRolls(true));
  DescribePlaceKick();
  EXPECT_EQ(Game.MissedFieldGoalReturned, 1);
  // Spots past 100 lie in the end zone: 105 is 5 yards deep, so a return of 37 ends at 37 - 5 =
  // 32, the line named below.
  EXPECT_EQ(Game.MissedFieldGoalCatchSpot, 105);
  EXPECT_EQ(Game.MissedFieldGoalReturnYards, 37);
  EXPECT_EQ(Game.TouchdownScored, "N");
  EXPECT_EQ(LastLine(), "he's tackled at the 32");
  EXPECT_EQ(Line(3), "Moss will try and return it!");
  EXPECT_EQ(Line(4), "has room to run");
}

TEST_F(PlaceKick, MissIsNeverReturnedInTheLastMinuteOfAQuarter) {
  struct Case {
    int seconds;
    int returned;
  };
  // 60 seconds still allow a return and 59 do not, while 0 counts as part of the last minute. The
  // flag is cleared for every case so that the return at 60 cannot leak into the next one.
  for (const Case c : {Case{59, 0}, Case{60, 1}, Case{0, 0}}) {
    ResetNarrationLines();
    Game.QuarterSecondsLeft = c.seconds;
    Game.MissedFieldGoalReturned = 0;
    test::ScriptedDiceScope dice;
    // Both the short-and-long wording and the later chance call for a return.
    Script(dice, LongMissRolls(c.returned == 1));
    DescribePlaceKick();
    EXPECT_EQ(Game.MissedFieldGoalReturned, c.returned) << c.seconds;
    EXPECT_EQ(LastLine() == "he's tackled at the 32", c.returned == 1) << c.seconds;
  }
}

TEST_F(PlaceKick, HorizontalVideoViewWordsAndReturnsTheMissAsAnInstantGame) {
  std::vector<std::string> told[2];
  for (int shown = 0; shown <= 1; ++shown) {
    ResetNarrationLines();
    ProgramSettings.ChalkboardActive = static_cast<uint8_t>(shown);
    ProgramSettings.FieldOrientation = 0;
    // Both runs get the same rolls, so a draw that depended on the chalkboard would break the
    // script, and a change of wording would show when the copied lines are compared.
    test::ScriptedDiceScope dice;
    Script(dice, LongMissRolls(true));
    DescribePlaceKick();
    for (int line = 1; line <= Narration.NarrationLineCount; ++line) told[shown].push_back(Line(line));
    EXPECT_EQ(Game.MissedFieldGoalReturned, 1);
  }
  EXPECT_EQ(told[0], told[1]);
}

TEST_F(PlaceKick, ShortGoodKickTellsSnapHoldAndResult) {
  // Undoes the fixture's short telling, so the snap and the hold get lines and draws of their own.
  ProgramSettings.ShortPbp = 0;
  League.SlotTeam[1].SeasonYear = 1995;
  Game.FieldGoalResult = "G";
  Game.FieldGoalDistance = 30;
  test::ScriptedDiceScope dice;
  Script(dice, {{2, 1}, {2, 2},                        // good snap told, not rewritten
                {30, 2}, {200, 2},                      // no bad snap
                {30, 2},                                // not a low kick
                {10, 1}, {10, 1},                       // no ".." for a 30-yard try
                {7, 1}, {100, 50},                      // short try, plain result
                {5, 1}});                               // not long enough for "what a kick"
  dice->ExpectUniform(0.5);                             // the home defence's groan
  Script(dice, {{10, 1},                                // not a chip shot
                {10, 1}, {10, 1}, {3, 1}, {10, 1}});    // no run-back chance
  DescribePlaceKick();
  ASSERT_EQ(Narration.NarrationLineCount, 3);
  EXPECT_EQ(Line(1), DefaultPhraseText(110));
  EXPECT_EQ(Line(2), DefaultPhraseText(112));
  EXPECT_EQ(Line(3), DefaultPhraseText(143));
  EXPECT_EQ(Narration.PlayStartLine, 1);
  EXPECT_EQ(Narration.NarrationLineSound[1], 5);
  EXPECT_EQ(Narration.EventNarrationLines[11], DefaultPhraseText(143));
  EXPECT_EQ(Game.MissedFieldGoalReturned, 0);
  EXPECT_EQ(Narration.NarrationLineCrowdCue[3], 70);
  EXPECT_DOUBLE_EQ(Narration.NarrationLineVolume[3], 0.2);
}

// ---- Kickoff returns ----

class KickReturn : public KickNarration {
 protected:
  void SetUp() override {
    KickNarration::SetUp();
    // During a return the receivers count as the offence, so the sides set by the base fixture are
    // swapped after it has run.
    Game.OffenseSide = 2;  // the receiving side
    Game.DefenseSide = 1;
    Game.BallCarrier = 7;
    Game.OffensePlayCall = "KICKDEEP";
    Engine.FindTackler = [](const std::string&) { return 3; };
    // Must agree with slot 3 returned by the hook above, since the slot and the name are stored
    // separately.
    Game.TacklerName = "Kick3";
  }
};

TEST_F(KickReturn, SteppedOutOnARunningCatchGainsTheRolledYards) {
  Kickoff.KickoffOutOfBoundsFlag = 1;
  Kickoff.KickoffRunningCatch = 1;
  Game.YardsToGoal = 97;
  Game.YardsGained = 25;
  test::ScriptedDiceScope dice;
  // With 97 yards to go the catch is on the 3. The last roll, 2, replaces the gain of 25, so the
  // runner is out at 3 + 2 = 5.
  dice->ExpectRoll(10, 1).ExpectUniform(0.5).ExpectRoll(3, 2);
  DescribeKickReturn();
  EXPECT_EQ(Game.YardsGained, 2);
  EXPECT_EQ(LastLine(), "he stepped out at the 5!");
  EXPECT_EQ(Game.PlayEndYardLine, 5);
}

TEST_F(KickReturn, ClosingLineNamesTheReturn) {
  ProgramSettings.ShortPbp = 1;
  struct Case {
    int gain;
    const char* closing;
  };
  for (const Case c : {Case{0, "no return"}, Case{1, "return of 1"}, Case{12, "return of 12"}}) {
    // Lines and play results are set afresh for each case, because telling a return can rewrite
    // the gain, as the step out of bounds does.
    ResetNarrationLines();
    Game.YardsToGoal = 95;
    Game.YardsGained = static_cast<int16_t>(c.gain);
    Game.TouchdownScored = "N";
    Game.FumbleResult = "N";
    // The number of draws may differ with the gain, so fixed dice are used and just the closing
    // words are compared.
    FixedDiceScope dice(false);
    DescribeKickReturn();
    EXPECT_EQ(LastLine(), c.closing) << c.gain;
  }
}

TEST_F(KickReturn, ReceivedOnsideKickTellsNothing) {
  Game.OnsideKickReceived = "Y";
  test::ScriptedDiceScope dice;
  DescribeKickReturn();
  EXPECT_EQ(Narration.NarrationLineCount, 0);
}

// ---- The wind before a kick ----

TEST_F(KickNarration, WindCommentFollowsTheWindAndItsDirection) {
  struct Case {
    const char* wind;
    const char* direction;
    Rolls rolls;
    int phrase;  // 0: no line
  };
  // At 20 mph a second roll of 8 speaks and 9 stays quiet, while at 30 mph even 9 and 10 speak.
  // The sign picks between the phrases 132 and 135 at the same speed. "Calm" holds no number and
  // gives no line even on the lowest rolls.
  const Case cases[] = {
      {"20 mph", "+", {{10, 1}, {10, 8}}, 132},
      {"20 mph", "-", {{10, 1}, {10, 8}}, 135},
      {"20 mph", "+", {{10, 1}, {10, 9}}, 0},
      {"10 mph", "-", {{10, 1}, {10, 4}}, 134},
      {"0 mph", "+", {{10, 1}, {10, 2}}, 130},
      {"30 mph", "+", {{10, 9}, {10, 10}}, 145},
      {"Calm", "+", {{10, 1}, {10, 1}}, 0},
  };
  for (const Case& c : cases) {
    ResetNarrationLines();
    Game.WindText = c.wind;
    Game.WindDirection = c.direction;
    test::ScriptedDiceScope dice;
    Script(dice, c.rolls);
    AddWindComment();
    if (c.phrase == 0) {
      EXPECT_EQ(Narration.NarrationLineCount, 0) << c.wind;
    } else {
      EXPECT_EQ(LastLine(), DefaultPhraseText(c.phrase)) << c.wind << c.direction;
    }
  }
}

}  // namespace
}  // namespace gv

#include "narration/PassCoverageNarration.h"

namespace gv {
namespace {

// Bay City (side 2) covers Elm Ridge's target Ray (offence slot 4) with Cole (defence slot 8).
class PassCoverage : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int c = 1; c <= PhraseCategoryCount; ++c) Phrases.PlayPhraseChoice[c] = DefaultPhraseText(c);
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.BallCarrier = 4;
    // Ties the receiver's offence slot to the slot of his defender; the coverage functions find
    // Cole through this entry.
    Game.CoveringDefender[4] = 8;
    League.PlayerLastNames[2][8] = "Cole";
    Narration.BallCarrierName = "Ray";
    Game.YardsToGoal = 60;
    Game.PassDepth = 12;
    ResetNarrationLines();
  }
  // Returns a reference into the league data, so assigning through it changes what the narration
  // reads.
  static PlayerIdentity& Cover() { return League.SlotPlayerIds[2][8]; }
  static PlayerRatings& CoverRatings() { return League.SlotPlayerRatings[2][8]; }
};

TEST_F(PassCoverage, TightCoverageChanceFollowsLetterTeamEraAndRatings) {
  struct Case {
    const char* letter;
    const char* teamType;
    int realYear;
    int passDefense;
    int passRush;
    int rushRoll;  // the pass-rush draw, made whatever the letter
    int chance;
  };
  // With no letter the chance is 23 at pass defence 10 and climbs as the rating falls, to 24 at 7
  // and 26 at 5; real year 2012 adds 2. With "-" it is 45 for "P" and 30 for "D". A pass-rush roll
  // of 3 against a rating of 3 lifts 45 to 60, but a 4 against 3 leaves 30 alone.
  const Case cases[] = {
      {"+", "P", 2011, 10, 5, 1, 7},   {"-", "P", 2011, 10, 0, 1, 45}, {"-", "D", 2011, 10, 0, 1, 30},
      {"-", "P", 2011, 10, 3, 3, 60},  {"-", "D", 2011, 10, 3, 4, 30}, {"", "P", 2011, 10, 5, 1, 23},
      {"", "P", 2011, 7, 5, 1, 24},    {"", "P", 2012, 10, 5, 1, 25},  {"", "P", 2011, 5, 5, 1, 26},
  };
  for (const Case& c : cases) {
    Cover().PenaltyLetter = c.letter;
    League.SlotTeam[2].TeamType = c.teamType;
    // The year is stored as a byte counted from 1850, so 2011 becomes 161.
    League.SlotPlayerStats[RealStatSet][2][8].SeasonYearOffset = static_cast<uint8_t>(c.realYear - 1850);
    CoverRatings().PassDefense = static_cast<uint8_t>(c.passDefense);
    CoverRatings().PassRush = static_cast<uint8_t>(c.passRush);
    // Rolls the chance itself, which must still be tight, and one more, which must not; a chance
    // that is off by one fails on one of the two.
    for (int offset : {0, 1}) {
      test::ScriptedDiceScope dice;
      dice->ExpectRoll(5, c.rushRoll);
      dice->ExpectRoll(100, c.chance + offset);
      DecideTightCoverage();
      EXPECT_EQ(Game.TightCoverage, offset == 0 ? 1 : 0) << c.letter << c.teamType << c.realYear << " " << c.chance;
    }
  }
}

TEST_F(PassCoverage, RouteWordsAndCallsThatChangeTheRoute) {
  struct Case {
    const char* route;
    const char* call;
    int roll;  // 0: no draw
    const char* word;
    const char* routeAfter;
  };
  // The word is taken from the route as it was called: POST keeps "post" though the flea flicker
  // renames the route, and SLANT keeps "slant" though the screen clears it. Routes with one fixed
  // word, or with none, leave the dice alone.
  const Case cases[] = {
      {"SLUGO", "PASS", 0, "slant and go", "SLUGO"},  {"BOMB", "PASS", 0, "", "BOMB"},
      {"", "PASS", 0, "", ""},                        {"OUT", "PASS", 3, "outside pass", "OUT"},
      {"CROSS", "PASS", 4, "crossing pattern", "CROSS"}, {"HITCH", "PASS", 2, "hitch", "HITCH"},
      {"POST", "FLEAFLKR", 0, "post", "Flicker"},     {"SLANT", "SCREEN", 0, "slant", ""},
  };
  for (const Case& c : cases) {
    Game.PassRoute = c.route;
    Game.OffensePlayCall = c.call;
    test::ScriptedDiceScope dice;
    if (c.roll != 0) dice->ExpectRoll(10, c.roll);
    SetRouteWord();
    EXPECT_EQ(Game.RouteWord, c.word) << c.route;
    EXPECT_EQ(Game.PassRoute, c.routeAfter) << c.route;
  }
}

TEST_F(PassCoverage, BlitzingCoverManGetsNoCoverageLine) {
  Game.ReceiverCoverageLevel = 3;
  Game.BlitzFlags[8] = 1;
  test::ScriptedDiceScope dice;
  DescribeReceiverCoverage();
  EXPECT_EQ(Narration.NarrationLineCount, 0);
  EXPECT_EQ(Game.CoverageNarrated, 0);
}

TEST_F(PassCoverage, DoubleCoverageBeyondTheGoalLine) {
  Game.ReceiverCoverageLevel = 3;
  // A depth of 70 with 60 to go is 10 yards past the goal line. The end zone is named for "X" and
  // left out for "C", on the same two rolls.
  Game.PassDepth = 70;
  Game.CoverDeepChoice = 0;
  for (const char* result : {"X", "C"}) {
    ResetNarrationLines();
    Game.PassResult = result;
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(10, 2).ExpectRoll(2, 1);
    DescribeReceiverCoverage();
    EXPECT_EQ(CurrentLineText(), std::string(result) == "C" ? "double covered" : "double covered in the end zone");
    EXPECT_EQ(Game.CoverDefenderName, "Cole");
  }
}

TEST_F(PassCoverage, IntendedReceiverWithTightCoverageAndAPlea) {
  Game.PassResult = "X";
  Game.OffensePlayCall = "PASS";
  Cover().PenaltyLetter = "+";
  Cover().PassDefenseBase = 0;
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(10, 2)     // "trying for Ray"
      .ExpectRoll(10, 5)      // "Cole on the coverage"
      .ExpectRoll(5, 1)       // not good enough for "good coverage"
      .ExpectRoll(5, 1)       // the pass-rush check (no effect with "+")
      .ExpectRoll(100, 7)     // tight
      .ExpectRoll(10, 2)      // "tight coverage by Cole"
      .ExpectRoll(4, 1)       // the plea
      .ExpectRoll(10, 7);
  DescribeIntendedReceiver();
  ASSERT_EQ(Narration.NarrationLineCount, 3);
  EXPECT_EQ(Narration.NarrationLines[1], "trying for Ray");
  EXPECT_EQ(Narration.NarrationLines[2], "tight coverage by Cole");
  EXPECT_EQ(Narration.NarrationLines[3], "Ray wants a flag!");
  EXPECT_EQ(Game.TightCoverage, 1);
}

}  // namespace
}  // namespace gv
