/*
 * Scripts exact dice rolls and checks which lines DescribeSack and DescribeBadThrow add to a
 * play's narration, and which flags they leave behind. A test sets up the shared Game, League,
 * Narration and ProgramSettings state, uses Start to lay down the lines already told, queues rolls
 * on a ScriptedDiceScope, makes the call and compares Told with the expected lines. The order of
 * the queued {sides, result} pairs matters, because each one answers the next decision in the
 * narration. Tests that loop over a table run on the same state from row to row, so whatever a row
 * changes must be set again before the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PassPiecesFixture.h"

namespace gv::test {
namespace {

using SackAndBadThrow = PassPieces;

// The draws of a plain sack by the home defence after the step that tells a big loss: no
// nickname, no strip, "sacked by" on RandomRoll(10) 2, no coverage sack; then the safety
// question's 1 in 4 (`safety`), no sack dance and no furious coach.
Rolls PlainSack(int safety = 2) { return {{5, 2}, {10, 6}, {100, 50}, {10, 2}, {3, 2}, {4, safety}, {30, 2}, {30, 2}}; }

// ---- Sacks ----

TEST_F(SackAndBadThrow, ShortPlayByPlayTellsASackInOneLine) {
  ProgramSettings.ShortPbp = 1;
  // The next test treats this same loss as a big one with two extra lines, so the single line here
  // shows that the short setting overrides the size of the loss.
  Game.YardsGained = -16;
  {
    ScriptedDiceScope dice;  // nothing is drawn
    DescribeSack();
  }
  EXPECT_EQ(Told(), (Lines{"sacked by Jones"}));
}

TEST_F(SackAndBadThrow, ABigLossOpensWithTheBackwardsLinesAndAnEarlySackLineGetsAnExclamation) {
  Game.YardsGained = -16;
  {
    ScriptedDiceScope dice;
    // The two rolls of 10 choose the two backwards lines. They come before the rolls of a plain
    // sack, which is why a loss of 14 below needs PlainSack alone.
    Script(dice, {{10, 1}, {10, 5}});
    Script(dice, PlainSack());
    DescribeSack();
  }
  EXPECT_EQ(Told(), (Lines{"scrambling backwards!", "this looks bad!", "sacked by Jones!"}));
  // The event text is kept without the exclamation mark; only the told line carries it.
  EXPECT_EQ(Narration.EventNarrationLines[7], "sacked by Jones");
  EXPECT_EQ(Game.StripNarrated, 0);

  Game.YardsGained = -14;  // not a big loss: straight to the sack line
  Start({});
  {
    ScriptedDiceScope dice;
    Script(dice, PlainSack());
    DescribeSack();
  }
  EXPECT_EQ(Told(), (Lines{"sacked by Jones!"}));
}

TEST_F(SackAndBadThrow, ALateSackLineGetsNoExclamation) {
  Game.YardsGained = -5;
  // With five lines told the sack line is the sixth and stays plain. With four, further down, it
  // is the fifth and still gets its exclamation mark, so the limit lies between those two.
  Start({"1", "2", "3", "4", "5"});
  {
    ScriptedDiceScope dice;
    Script(dice, PlainSack());
    DescribeSack();
  }
  EXPECT_EQ(Told(), (Lines{"1", "2", "3", "4", "5", "sacked by Jones"}));
  Start({"1", "2", "3", "4"});
  {
    ScriptedDiceScope dice;
    Script(dice, PlainSack());
    DescribeSack();
  }
  EXPECT_EQ(Told(), (Lines{"1", "2", "3", "4", "sacked by Jones!"}));
}

TEST_F(SackAndBadThrow, ASackDeepInTheEndZoneAsksWhetherItIsASafety) {
  // The spot of the sack is 95 minus the yards gained: a gain of -4 gives 99, -5 gives 100 and -6
  // gives 101. The question is asked only from 99 to 101, and the answer turns from "yes, barely!"
  // to "nope!" at 100.
  Game.YardsToGoal = 95;
  const struct {
    int gained;
    Lines question;
  } cases[] = {
      {-3, {}},  // 98 yards out: no question
      {-4, {"did he make it out of the end zone?", "yes, barely!"}},
      {-5, {"did he make it out of the end zone?", "nope!"}},
      {-6, {"did he make it out of the end zone?", "nope!"}},
      {-7, {}},  // 102: no question
  };
  for (const auto& c : cases) {
    Game.YardsGained = static_cast<int16_t>(c.gained);
    Start({});
    {
      ScriptedDiceScope dice;
      // The 1 in 4 comes up in every row, so the distance alone decides whether the question is
      // told.
      Script(dice, PlainSack(1));
      DescribeSack();
    }
    Lines expected{"sacked by Jones!"};
    expected.insert(expected.end(), c.question.begin(), c.question.end());
    EXPECT_EQ(Told(), expected) << c.gained;
  }
}

TEST_F(SackAndBadThrow, AStripReplacesTheSackLineAndMarksTheFumble) {
  Game.YardsGained = -6;
  Game.FumbleResult = "D";
  // The trailing blanks are deliberate input: the nickname is expected back trimmed, both in the
  // told line and in PlayerNicknameText.
  League.PlayerNicknames[2][4] = "The Hammer  ";
  const struct {
    int nicknameRoll;
    int stripRoll;
    const char* line;
  } cases[] = {{2, 3, "Smith stripped the ball out!!"}, {1, 6, "he's stripped by The Hammer!!"}};
  for (const auto& c : cases) {
    Start({});
    // Cleared for each row, since a 1 left by the row before would satisfy the check below even if
    // this row marked nothing.
    Game.StripNarrated = 0;
    {
      ScriptedDiceScope dice;
      // nickname, the strip's roll and wording, the coverage sack's 1 in 3 (a fumble ends it),
      // then the two 1 in 30 remarks (a fumble ends both).
      Script(dice, {{5, c.nicknameRoll}, {10, 5}, {10, c.stripRoll}, {3, 1}, {30, 1}, {30, 1}});
      DescribeSack();
    }
    EXPECT_EQ(Told(), (Lines{c.line})) << c.nicknameRoll;
    EXPECT_EQ(Game.StripNarrated, 1);
    EXPECT_EQ(Narration.FumbleNarrationLine, 1);
    // Expected in both rows: the nickname is looked up even when the nickname roll is 2 and the
    // line says Smith.
    EXPECT_EQ(Game.PlayerNicknameText, "The Hammer");
    EXPECT_EQ(Narration.EventNarrationLines[7], "") << "no sack line was written";
  }
  // A roll of 6 or more tells the sack line even on a fumble.
  Start({});
  Game.StripNarrated = 0;
  {
    ScriptedDiceScope dice;
    Script(dice, {{5, 2}, {10, 6}, {100, 50}, {10, 2}, {3, 1}, {30, 1}, {30, 1}});
    DescribeSack();
  }
  EXPECT_EQ(Told(), (Lines{"sacked by Jones!"}));
  EXPECT_EQ(Game.StripNarrated, 0);
}

TEST_F(SackAndBadThrow, ManCoverageThatBeatsTheTargetIsACoverageSack) {
  Game.YardsGained = -5;
  Game.YardsToGoal = 50;
  Game.CoverageType = "MAN";
  Game.CoveringDefender[2] = 5;
  // The defender covering target 2 is number 5 of the other side, and his pass defence of 8 beats
  // the target's receiving of 5.
  League.SlotPlayerRatings[2][5].PassDefense = 8;
  League.SlotPlayerRatings[1][2].ReceivingRating = 5;
  {
    ScriptedDiceScope dice;
    // This departs from PlainSack at the fifth roll: a 1 in 3 that comes up, followed by two more
    // rolls before the safety question's 1 in 4. The sack line also loses its exclamation mark
    // here, although it is the first line told.
    Script(dice, {{5, 2}, {10, 6}, {100, 50}, {10, 2}, {3, 1}, {3, 2}, {10, 1}, {4, 2}, {30, 2}, {30, 2}});
    DescribeSack();
  }
  EXPECT_EQ(Told(), (Lines{"sacked by Jones", "coverage sack for Bay City!"}));
  // A blitz is never a coverage sack.
  Game.BlitzerCount = 1;
  Start({});
  {
    ScriptedDiceScope dice;
    Script(dice, PlainSack());
    DescribeSack();
  }
  EXPECT_EQ(Told(), (Lines{"sacked by Jones!"}));
}

TEST_F(SackAndBadThrow, TheSackCrowdCueDrawsFromTheDisplaysDice) {
  Game.InstantGame = "N";
  Game.YardsGained = -5;
  {
    ScriptedDiceScope dice;
    ScriptedPresentationDiceScope shown;
    // The cue's rolls are queued on the display's own dice, so the game's script remains exactly
    // that of a plain sack. Drawing them from the game's dice would shift every later roll of the
    // play.
    shown->ExpectRoll(4, 1).ExpectRoll(3, 3).ExpectUniform(0.5);
    Script(dice, PlainSack());
    DescribeSack();
  }
  EXPECT_EQ(Told(), (Lines{"sacked by Jones!"}));
  EXPECT_EQ(Narration.NarrationLineCrowdCue[1], 61);
}

// ---- Bad throws ----

TEST_F(SackAndBadThrow, ShortPlayByPlayAddsNothingToABadThrow) {
  ProgramSettings.ShortPbp = 1;
  Game.PassResult = "X";
  // Starts at 1 to show that the flag is cleared even when no line is added and no dice are drawn.
  Game.PassThrownAway = 1;
  Start({"Brown throws to Hill"});
  {
    ScriptedDiceScope dice;
    DescribeBadThrow();
  }
  EXPECT_EQ(Told(), (Lines{"Brown throws to Hill"}));
  EXPECT_EQ(Game.PassThrownAway, 0);
}

TEST_F(SackAndBadThrow, TheThrowAwayIsNeverDecidedLateInAHalfOnFourthDownOrWhenHeMustPass) {
  // The first row is a play that allows a throw-away, and the others each change the down, the
  // call, the must-pass flag, the scramble or the clock. The clock rule begins below 30 seconds:
  // 29 in the 2nd quarter forbids it and 30 does not. The 3rd quarter is exempt even at 10
  // seconds, while the 4th and overtime are not.
  const struct {
    const char* name;
    int down;
    const char* call;
    const char* mustPass;
    const char* scrambled;
    int quarter;
    int seconds;
    bool thrownAway;
  } cases[] = {
      {"plain", 1, "MEDIUM", "N", "Y", 1, 900, true},
      {"4th down", 4, "MEDIUM", "N", "Y", 1, 900, false},
      {"hail mary", 1, "HAILMARY", "N", "Y", 1, 900, false},
      {"must pass", 1, "MEDIUM", "Y", "Y", 1, 900, false},
      {"2nd quarter, 29 s", 1, "MEDIUM", "N", "Y", 2, 29, false},
      {"2nd quarter, 30 s", 1, "MEDIUM", "N", "Y", 2, 30, true},
      {"3rd quarter, 10 s", 1, "MEDIUM", "N", "Y", 3, 10, true},
      {"4th quarter, 29 s", 1, "MEDIUM", "N", "Y", 4, 29, false},
      {"overtime, 10 s", 1, "MEDIUM", "N", "Y", 5, 10, false},
      {"no scramble", 1, "MEDIUM", "N", "N", 1, 900, false},
  };
  Game.PassResult = "X";
  Game.ReceiverNamed = 1;
  Game.PlaySafe = 1;
  for (const auto& c : cases) {
    Start({"Brown throws to Hill"});
    Game.CurrentDown = static_cast<int16_t>(c.down);
    Game.OffensePlayCall = c.call;
    Game.MustPass = c.mustPass;
    Game.PasserScrambled = c.scrambled;
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.seconds;
    Game.PassThroughEndZone = 0;
    {
      ScriptedDiceScope dice;
      Script(dice, {{2, 2}, {10, 8}});  // not overthrown; "bad pass"
      // The throw-away: the line before becomes "can't find a receiver", the bad-throw
      // line "he threw it away"; the route's end-zone test and the flag remark fail.
      if (c.thrownAway) Script(dice, {{10, 5}, {2, 2}, {10, 6}, {10, 1}, {10, 2}});
      DescribeBadThrow();
    }
    const Lines expected = c.thrownAway ? Lines{"Brown can't find a receiver", "he threw it away"}
                                        : Lines{"Brown throws to Hill", "bad pass"};
    EXPECT_EQ(Told(), expected) << c.name;
    EXPECT_EQ(Game.PassThrownAway, c.thrownAway ? 1 : 0) << c.name;
    EXPECT_EQ(Game.NoOpenReceiverNarrated, c.thrownAway ? 1 : 0) << c.name;
    // Cleared by hand so that a row without a throw-away can expect 0 after one that set it.
    Game.NoOpenReceiverNarrated = 0;
  }
}

TEST_F(SackAndBadThrow, AThrowAwayNearTheGoalLineCanSailThroughTheEndZone) {
  Game.PassResult = "X";
  Game.ReceiverNamed = 1;
  Game.PlaySafe = 1;
  Game.PasserScrambled = "Y";
  Game.YardsToGoal = 8;
  Start({"Brown throws to Hill"});
  {
    ScriptedDiceScope dice;
    // Only the fifth roll differs from the throw-away rows above, 4 in place of 6, and it picks
    // the wording that names the receiver. The closing 1 and 2 are the same, yet with 8 yards to
    // go the end-zone line follows.
    Script(dice, {{2, 2}, {10, 8}, {10, 5}, {2, 2}, {10, 4}, {10, 1}, {10, 2}});
    DescribeBadThrow();
  }
  EXPECT_EQ(Told(), (Lines{"Brown can't find a receiver", "thrown away in the direction of Hill",
                           "through the back of the end zone"}));
  EXPECT_EQ(Game.PassThroughEndZone, 1);
}

TEST_F(SackAndBadThrow, AfterNobodyNearItThePenaltyLetterGivesTheThrowAwayChance) {
  Game.PassResult = "X";
  Game.OffensePlayCall = "SHORT";
  Game.PassRoute = "OUT";
  // The rows straddle the limit for each letter on a roll of 20: up to 10 for "-", up to 5 for a
  // blank and only 1 for "+".
  const struct {
    const char* letter;
    int roll;
    bool thrownAway;
  } cases[] = {{"-", 1, true}, {"-", 10, true}, {"-", 11, false}, {"+", 1, true},
               {"+", 2, false}, {" ", 5, true}, {" ", 6, false}};
  for (const auto& c : cases) {
    League.SlotPlayerIds[1][6].PenaltyLetter = c.letter;
    Game.PassThrownAway = 0;
    Start({"Brown throws"});
    {
      ScriptedDiceScope dice;
      Script(dice, {{100, 60}, {10, 3}, {10, 1}, {20, c.roll}, {2, 2}});
      DescribeBadThrow();
    }
    // The told lines are the same in every row, so the flag below is the only sign of a
    // throw-away.
    EXPECT_EQ(Told(), (Lines{"Brown throws", "nobody near it", "incomplete"})) << c.letter << " " << c.roll;
    EXPECT_EQ(Game.PassThrownAway, c.thrownAway ? 1 : 0) << c.letter << " " << c.roll;
    EXPECT_EQ(Game.ResultNarrated, 1);
  }
}

TEST_F(SackAndBadThrow, AlongSamePageRemarkIsSplitInTwo) {
  Game.PassResult = "X";
  Game.OffensePlayCall = "SHORT";
  // With these names the remark would run to 60 characters as one line, so it breaks after the
  // second name.
  Narration.PasserName = "Featherstonehaugh";
  Narration.BallCarrierName = "Throckmorton";
  Start({"Featherstonehaugh throws"});
  {
    ScriptedDiceScope dice;
    Script(dice, {{100, 1}, {10, 7}, {10, 3}, {20, 20}, {2, 1}, {10, 5}});
    DescribeBadThrow();
  }
  EXPECT_EQ(Told(), (Lines{"Featherstonehaugh throws", "nobody there", "and it falls incomplete",
                           "Featherstonehaugh and Throckmorton", "were not on the same page"}));
}

TEST_F(SackAndBadThrow, APickThrownRightToADefenderIsToldInTheDefencesColours) {
  Game.PassResult = "I";
  Game.InterceptionReturnYards = 0;
  Start({"Brown throws"});
  {
    ScriptedDiceScope dice;
    Script(dice, {{3, 1}, {3, 1}});
    // Only the two rolls that lead to this wording are scripted; every later draw, for the return
    // and the tackle, is answered by HighestRolls.
    dice->AnswerPastTheEndFrom(std::make_shared<HighestRolls>());
    DescribeBadThrow();
  }
  EXPECT_EQ(Told(), (Lines{"Brown throws", "he threw it right to Kimura!", "nowhere to run", "tackled at the 45", "no return"}));
  EXPECT_EQ(Game.ResultNarrated, 1);
  EXPECT_EQ(Narration.NarrationLineCodes[1], 0);
  for (int line = 2; line <= NarrationLineCapacity; ++line) EXPECT_EQ(Narration.NarrationLineCodes[line], 1) << line;
}

}  // namespace
}  // namespace gv::test

namespace gv::test {
namespace {

TEST_F(SackAndBadThrow, AHomeSackerWithSacksAlreadyIsCalledByHisFullName) {
  League.PlayerFirstNames[2][3] = "Deacon";
  Game.YardsGained = -5;
  Game.YardsToGoal = 90;
  // One sack draws no roll for the name call, two sacks draw one, and three draw a second when the
  // first fails.
  const struct {
    int sacksSoFar;
    Rolls rolls;  // the name call's one or two 1 in 3
    bool called;
  } cases[] = {{1, {}, false}, {2, {{3, 1}}, true}, {2, {{3, 2}}, false}, {3, {{3, 2}, {3, 1}}, true}};
  for (const auto& c : cases) {
    League.SlotPlayerStats[GameStatSet][2][3].Sacks = static_cast<uint8_t>(c.sacksSoFar);
    Start({});
    {
      ScriptedDiceScope dice;
      // PlainSack's rolls are written out in two parts because the name call's rolls fall between
      // the safety question's 1 in 4 and the two 1 in 30 remarks.
      Script(dice, {{5, 2}, {10, 6}, {100, 50}, {10, 2}, {3, 2}, {4, 2}});
      Script(dice, c.rolls);
      Script(dice, {{30, 2}, {30, 2}});
      DescribeSack();
    }
    Lines expected{"sacked by Jones!"};
    if (c.called) expected.push_back("Deacon Jones!");
    EXPECT_EQ(Told(), expected) << c.sacksSoFar;
  }
}

}  // namespace
}  // namespace gv::test
