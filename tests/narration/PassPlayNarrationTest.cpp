/*
 * Checks how a pass play is told, one narration piece at a time and then through DescribePassPlay
 * as a whole. The fixture fills the shared Game, League, Formations, Phrases and Narration state,
 * a test changes the few fields its piece reads, and the piece leaves its outcome in that same
 * state and in the narration lines. Chance is scripted: the dice answer a listed sequence of
 * rolls, so the order and size of the draws are part of what is held. A few tests hand the dice to
 * a seeded generator and check only what must be true on those rolls. Tests with a table of cases
 * reuse one state, so values a piece overwrites are set again inside the loop where the next case
 * needs them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/NarrationLines.h"
#include "narration/PassPlayNarration.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using Rolls = std::vector<std::pair<int, int>>;
using Lines = std::vector<std::string>;

// Elm Ridge (side 1) passes against Bay City (side 2); both play formation 1 with roster
// slots 1 to 11 in lineup slots 1 to 11. Lee (slot 6) throws to Ray (slot 2, a "WR"), whom
// Smith (defensive slot 3) covers; Jones (defensive slot 1) hurries the passer.
class PassPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    // One number serves as roster slot and lineup slot here, and a name such as "Off4" tells side
    // and slot, so a wrong lookup can be read straight from a failed line.
    for (int slot = 1; slot <= LineupSlotCount; ++slot) {
      League.OffenseLineups[1][1][slot] = static_cast<uint8_t>(slot);
      League.DefenseLineups[2][1][slot] = static_cast<uint8_t>(slot);
      League.PlayerLastNames[1][slot] = "Off" + std::to_string(slot);
      League.PlayerLastNames[2][slot] = "Def" + std::to_string(slot);
    }
    League.PlayerLastNames[1][2] = "Ray";
    League.PlayerLastNames[1][6] = "Lee";
    League.PlayerLastNames[2][1] = "Jones";
    League.PlayerLastNames[2][3] = "Smith";
    // The lineup slot is the first index and the formation the second, while the lineup arrays
    // above have the slot last.
    Formations.OffenseSlotPositions[1][1] = "RB";
    Formations.OffenseSlotPositions[2][1] = "WR";
    Formations.OffenseSlotPositions[5][1] = "TE";
    for (int c = 1; c <= PhraseCategoryCount; ++c) Phrases.PlayPhraseChoice[c] = DefaultPhraseText(c);
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    Game.PlayCategory = 2;
    Game.BallCarrier = 2;
    Game.BallCarrierSlot = 2;
    Game.PasserSlot = 6;
    Game.HurrierSlot = 1;
    Game.HurrierName = "Jones";
    // Indexed by the target's slot, with the defender's slot as the value; 0 means that nobody
    // covers him.
    Game.CoveringDefender[2] = 3;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = 50;
    Game.OffensePlayCall = "SHORT";
    Game.PassRoute.clear();
    // The result letters used below are "C" for a completion, "X" for an incompletion, "I" for an
    // interception and "K" for a sack.
    Game.PassResult = "X";
    Narration.PasserName = "Lee";
    Narration.BallCarrierName = "Ray";
    // The tests count lines from 1, so the play has to start with none written; a test then opens
    // the lines that are meant to stand before its piece.
    ResetNarrationLines();
  }

  // Queues pairs of die size and answer in the order the piece must draw them. A new or moved draw
  // in a piece therefore means changing its scripts, even when the told text stays the same.
  static void Script(test::ScriptedDiceScope& dice, const Rolls& rolls) {
    for (const auto& [n, value] : rolls) dice->ExpectRoll(n, value);
  }
  static Lines Told() {
    Lines lines;
    // Lines are numbered from 1, and the count is also the number of the last line.
    for (int i = 1; i <= Narration.NarrationLineCount; ++i) lines.push_back(Narration.NarrationLines[i]);
    return lines;
  }
};

// ---- The pass depth ----

TEST_F(PassPlay, CompletionDepthIsTheTargetDepthRoundedHalfToEven) {
  // Halves decide the case: 10.5 and 12.5 go down to the even 10 and 12, while 11.5 and 13.5 go up
  // to 12 and 14. Rounding halves up would give 11 and 13 for the first pair.
  const struct {
    double target;
    int depth;
  } cases[] = {{10.5, 10}, {11.5, 12}, {12.5, 12}, {13.5, 14}, {7.4, 7}, {7.6, 8}};
  Game.PassResult = "C";
  for (const auto& c : cases) {
    Formulas.PassTargetDepth = c.target;
    // Cleared so that a depth left by the case before cannot pass for this one; two neighbouring
    // cases both expect 12.
    Game.PassDepth = 0;
    SettleCaughtPassDepth();
    EXPECT_EQ(Game.PassDepth, c.depth) << c.target;
  }
}

TEST_F(PassPlay, InterceptionDepthIsItsAirYardsAndAnIncompletionKeepsItsDepth) {
  // A target depth of 21.5 would round to 22, so neither expected value, 9 or 17, can come from it
  // by mistake.
  Formulas.PassTargetDepth = 21.5;
  Game.PassAirYards = 17;
  Game.PassDepth = 9;
  Game.PassResult = "X";
  SettleCaughtPassDepth();
  EXPECT_EQ(Game.PassDepth, 9);
  Game.PassResult = "I";
  SettleCaughtPassDepth();
  EXPECT_EQ(Game.PassDepth, 17);
}

TEST_F(PassPlay, AnyFadeGoesFiveYardsPastTheGoalAndAnIncompletionHasNoFumble) {
  // All three results end at 12 + 5 = 17, whatever depth was there before. Only the incompletion
  // loses its fumble, since a ball that was not caught cannot be fumbled by the receiver.
  for (const char* result : {"C", "X", "I"}) {
    Game.PassResult = result;
    Game.PassRoute = "FADE";
    Game.YardsToGoal = 12;
    // Depth and fumble are set again for each result because the call overwrites them.
    Game.PassDepth = 3;
    Game.FumbleResult = "Y";
    SettleFadeAndIncompletion();
    EXPECT_EQ(Game.PassDepth, 17) << result;
    EXPECT_EQ(Game.FumbleResult, std::string(result) == "X" ? "N" : "Y") << result;
  }
}

TEST_F(PassPlay, ASpikeWritesNoPassLine) {
  Game.OffensePlayCall = "SPIKE";
  Game.PassResult = "X";
  OpenNarrationLine("Lee spikes the ball");
  test::ScriptedDiceScope dice;  // no draw at all
  DescribePassPlay();
  EXPECT_EQ(Told(), Lines{"Lee spikes the ball"});
}

TEST_F(PassPlay, ASecondaryReceiverGetsHisDepthFromHisPositionAndTheScramble) {
  Game.OffensePlayCall = "SECONDARY";
  Game.QbScrambleYards = 4;
  // Slot 9 is no case's target, so the first check of BallCarrierSlot passes only if the call has
  // copied the target into it.
  Game.BallCarrierSlot = 9;
  struct Case {
    int target;
    std::string result;
    int gain;
    Rolls rolls;
    int depth;
    int air;
  };
  // The last rolls make the air yards: the eight-sided roll less the six-sided one plus 7, and a 1
  // on the four-sided die adds a seven-sided roll. The second case gives 8 - 1 + 7 + 7 = 21. Its
  // depth is cut from 14 to the gain of 6, but the air yards are not cut with it.
  const Case cases[] = {
      // "WR": 3 + 2, plus 3 + 2, plus the scramble's 4; air 8 - 1 + 7, no bonus.
      {2, "X", 0, {{2, 2}, {3, 3}, {8, 8}, {6, 1}, {4, 2}}, 14, 14},
      // The same on a completion short of the depth: the gain.
      {2, "C", 6, {{2, 2}, {3, 3}, {8, 8}, {6, 1}, {4, 1}, {7, 7}}, 6, 21},
      // "TE": 4 - 2 + 4.
      {5, "X", 0, {{2, 1}, {8, 1}, {6, 6}, {4, 2}}, 6, 2},
      // "RB" not split wide: 3 - 1, then 1 in 3 replaced by -2; + 4.
      {1, "X", 0, {{2, 1}, {3, 3}, {3, 1}, {3, 1}, {2, 2}, {8, 1}, {6, 1}, {4, 2}}, 2, 7},
  };
  for (const auto& c : cases) {
    Game.BallCarrier = c.target;
    Game.PassResult = c.result;
    Game.YardsGained = static_cast<int16_t>(c.gain);
    test::ScriptedDiceScope dice;
    Script(dice, c.rolls);
    ChooseSecondaryPassDepth();
    EXPECT_EQ(Game.BallCarrierSlot, c.target);
    EXPECT_EQ(Game.PassDepth, c.depth) << c.target << c.result;
    // The target depth has to follow the chosen depth, because SettleCaughtPassDepth takes a
    // completion's depth from it and would otherwise bring back an older value.
    EXPECT_DOUBLE_EQ(Formulas.PassTargetDepth, c.depth);
    EXPECT_EQ(Game.PassAirYards, c.air);
  }
}

TEST_F(PassPlay, ASecondaryBackSplitWideKeepsHisShortDepth) {
  Game.OffensePlayCall = "SECONDARY";
  Game.QbScrambleYards = 0;
  Game.BallCarrier = 1;
  // The index 2 is a place in the list of wide backs and not a roster slot; the player in that
  // place is slot 1, the target.
  Game.RbWideFlags[2] = 1;
  Game.RbWidePlayers[2] = 1;
  test::ScriptedDiceScope dice;
  // The depth is 2 - 3 = -1. A back split wide skips the draws that may replace his depth, so the
  // eight-sided roll for the air yards comes straight after the two three-sided ones.
  Script(dice, {{2, 1}, {3, 2}, {3, 3}, {8, 2}, {6, 2}, {4, 2}});
  ChooseSecondaryPassDepth();
  EXPECT_EQ(Game.PassDepth, -1);
}

// ---- Decisions before the lines ----

TEST_F(PassPlay, CatchStyleIsNeverGreatOnAPassThatIsNotComplete) {
  // The same two rolls serve all three results. The 10 makes a great catch, which stands only on a
  // completion and otherwise becomes a dive.
  for (const char* result : {"C", "X", "I"}) {
    Game.PassResult = result;
    test::ScriptedDiceScope dice;
    Script(dice, {{10, 10}, {2, 2}});
    DecideCatchStyle();
    EXPECT_EQ(Game.CatchStyle, std::string(result) == "C" ? "GREAT" : "DIVE") << result;
  }
}

TEST_F(PassPlay, CatchStyleLeapsForATallTargetADeepRunOrABadThrow) {
  // The height test adds a three-sided roll to 74 inches, so 75 inches passes on a 1 and fails on
  // a 2, which asks for 76.
  League.SlotPlayerUsage[1][2].HeightFeet = 6;
  League.SlotPlayerUsage[1][2].HeightInches = 3;  // 75 inches
  Game.PassResult = "C";
  Game.PassDepth = 10;
  Game.YardsGained = 12;
  {
    // Each block closes its dice scope before the next one opens, so each decision has a script of
    // its own.
    test::ScriptedDiceScope dice;  // a dive, the tall test at 74 + 1
    Script(dice, {{10, 5}, {2, 1}, {3, 1}});
    DecideCatchStyle();
    EXPECT_EQ(Game.CatchStyle, "LEAP");
  }
  {
    test::ScriptedDiceScope dice;  // too short for 74 + 2; the gain is not past the depth + 3
    Script(dice, {{10, 5}, {2, 1}, {3, 2}});
    DecideCatchStyle();
    EXPECT_EQ(Game.CatchStyle, "DIVE");
  }
  // With a depth of 10 the run has to go past 13: the 12 of the block above does not, and 14 does.
  Game.YardsGained = 14;
  {
    test::ScriptedDiceScope dice;  // a dive turns to a leap when the run goes past the depth + 3
    Script(dice, {{10, 9}, {2, 2}});
    DecideCatchStyle();
    EXPECT_EQ(Game.CatchStyle, "LEAP");
  }
  // A first roll of 10 would make this completion a great catch, as in the test above; the bad
  // throw brings one more draw, whose 1 turns it into a leap.
  Game.BadThrow = "Y";
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{10, 10}, {2, 2}, {3, 1}});
    DecideCatchStyle();
    EXPECT_EQ(Game.CatchStyle, "LEAP");
  }
}

TEST_F(PassPlay, AcrobaticTryIsDecidedByDepthGainResultAndCatchRate) {
  League.SlotPlayerStats[RealStatSet][1][2].Receptions = 80;
  // The divisor of 16.01 puts the rate at about 79.95 and not at 80. That is why a 79 on the
  // hundred-sided die passes below and an 80 fails.
  League.SlotPlayerStats[RealStatSet][1][2].Games = 16;  // catch rate 80 / 16.01 x 16, just under 80
  Game.PassDepth = 12;
  Game.YardsGained = 12;
  struct Case {
    std::string result, dropped;
    int contested;
    Rolls rolls;
    int attempt;
  };
  // The first roll plus 3 is the depth needed, so a depth of 12 passes on rolls up to 9 and fails
  // on a 10 after that single draw. Completions then go through a twenty-sided draw and the
  // receiver's figures, while the other results take two seven-sided draws. A drop or a contested
  // ball can still undo the try, as can an interception.
  const Case cases[] = {
      {"C", "N", 0, {{10, 10}}, 0},                                   // 12 < 10 + 3 fails
      {"C", "N", 0, {{10, 1}, {3, 1}, {20, 1}, {10, 10}, {10, 2}}, 1},  // 80 receptions >= 10
      {"C", "N", 0, {{10, 1}, {3, 1}, {20, 2}, {10, 1}, {100, 79}}, 1},  // the rate 79.95 >= 79
      {"C", "N", 0, {{10, 1}, {3, 1}, {20, 2}, {10, 1}, {100, 80}}, 0},
      {"X", "N", 0, {{10, 1}, {3, 1}, {7, 1}, {7, 2}}, 1},
      {"X", "Y", 0, {{10, 1}, {3, 1}, {7, 1}, {7, 2}}, 0},                   // a drop is never acrobatic
      {"X", "N", 1, {{10, 1}, {3, 1}, {7, 1}, {7, 2}, {100, 95}}, 0},       // contested, 95 < 96
      {"X", "N", 1, {{10, 1}, {3, 1}, {7, 1}, {7, 2}, {100, 96}}, 1},
      {"I", "N", 0, {{10, 1}, {3, 1}, {7, 1}, {7, 2}, {10, 9}}, 0},         // back to 0 unless a 10
      {"I", "N", 0, {{10, 1}, {3, 1}, {7, 2}, {7, 1}, {100, 80}, {10, 10}}, 1},
  };
  for (const auto& c : cases) {
    // The result, the drop and the contest are all set for each case, since each of them alone can
    // turn the same rolls to the other answer.
    Game.PassResult = c.result;
    Game.PassDropped = c.dropped;
    Game.ContestedCatch = c.contested;
    test::ScriptedDiceScope dice;
    Script(dice, c.rolls);
    DecideAcrobaticCatchAttempt();
    EXPECT_EQ(Game.AcrobaticCatchAttempt, c.attempt) << c.result << c.rolls.size();
  }
}

TEST_F(PassPlay, TheLadderPitchGoesToAnotherReceiverAndGivesUpAfterAHundredDraws) {
  Game.PassRoute = "LADDER";
  {
    test::ScriptedDiceScope dice;
    // Slot 2 is the passing target himself, who cannot pitch to himself, so both 2s are drawn
    // again and the 4 stands.
    Script(dice, {{5, 2}, {5, 2}, {5, 4}});
    PickLateralReceiver();
    EXPECT_EQ(Game.LateralReceiver, 4);
  }
  {
    Game.LateralReceiver = 0;
    // Among slots 1 to 5 only slot 3 is filled, and it holds the target, roster slot 2. Every draw
    // is refused: four slots are empty, and the fifth is refused by the roster number it holds.
    for (int slot = 1; slot <= 5; ++slot) League.OffenseLineups[1][1][slot] = slot == 3 ? 2 : 0;
    test::ScriptedDiceScope dice;
    // The answers run through 1 to 5 twenty times, so no slot is left untried. The limit on draws
    // is what ends the search, and the receiver stays 0.
    for (int i = 0; i < 100; ++i) dice->ExpectRoll(5, i % 5 + 1);
    PickLateralReceiver();
    EXPECT_EQ(Game.LateralReceiver, 0);
  }
  {
    test::ScriptedDiceScope dice;  // a lateral receiver the formulas chose stands
    Game.LateralReceiver = 9;
    PickLateralReceiver();
    EXPECT_EQ(Game.LateralReceiver, 9);
  }
}

TEST_F(PassPlay, ReceiverHitByResultCoverManAndTheReasonsAgainst) {
  League.SlotPlayerRatings[1][2].ReceivingRating = 7;
  League.SlotPlayerRatings[2][3].PassDefense = 8;
  Game.PassDepth = 10;
  Game.YardsGained = 10;
  struct Case {
    std::string call, result, route, letter, fumble;
    int gain;
    Rolls rolls;
    int hit;
  };
  // The fifth and sixth cases have the same rolls and differ only in the cover man's letter: a 10
  // on the hundred-sided die is a hit without a letter and none with "+". The last two differ only
  // in the route, where "OUT" brings one more draw that takes the hit back. A screen is settled
  // without dice.
  const Case cases[] = {
      {"SCREEN", "C", "", "", "N", 10, {}, 0},
      {"SHORT", "C", "", "", "N", 10, {{10, 7}, {100, 5}}, 1},
      {"SHORT", "C", "", "", "Y", 12, {{10, 9}, {10, 8}}, 1},            // hit as he fumbles
      {"SHORT", "C", "", "", "N", 20, {{10, 7}, {100, 5}, {10, 8}}, 0},  // then a long run after the catch
      {"SHORT", "X", "", "+", "N", 0, {{10, 8}, {100, 10}}, 0},           // a "+" cover man hits clean
      {"SHORT", "X", "", "", "N", 0, {{10, 8}, {100, 10}}, 1},
      {"SHORT", "X", "", "-", "N", 0, {{10, 9}, {100, 25}}, 1},
      {"LONG", "I", "", "", "N", 0, {{10, 8}, {100, 2}}, 1},
      {"LONG", "I", "OUT", "", "N", 0, {{10, 8}, {100, 2}, {10, 6}}, 0},
  };
  for (const auto& c : cases) {
    Game.OffensePlayCall = c.call;
    Game.PassResult = c.result;
    Game.PassRoute = c.route;
    Game.FumbleResult = c.fumble;
    Game.YardsGained = static_cast<int16_t>(c.gain);
    // Slot 3 of side 2 is the man the fixture puts on the target; a letter on another defender
    // would not touch these cases.
    League.SlotPlayerIds[2][3].PenaltyLetter = c.letter;
    test::ScriptedDiceScope dice;
    Script(dice, c.rolls);
    DecideReceiverHit();
    EXPECT_EQ(Game.ReceiverHitNarrated, c.hit) << c.call << c.result << c.letter;
  }
}

TEST_F(PassPlay, TheCoverManAndTheHurrierAreFoundInTheDefensiveLineup) {
  // One call settles both defenders: the cover man through CoveringDefender and the rusher through
  // HurrierSlot.
  NameCoverDefender();
  EXPECT_EQ(Game.CoverDefenderName, "Smith");
  EXPECT_EQ(Game.NarratedCoverDefenderSlot, 3);
  EXPECT_EQ(Game.NarratedPassRushSlot, 1);
  // "Smith" still stands from the first call, so the empty name below shows that a target without
  // a cover man has the old name cleared.
  Game.CoveringDefender[2] = 0;
  NameCoverDefender();
  EXPECT_EQ(Game.CoverDefenderName, "");
}

// ---- The catch spot ----

TEST_F(PassPlay, TheCatchSpotText) {
  struct Case {
    int toGoal, depth, gain;
    std::string result, touchdown;
    Rolls rolls;
    std::string text;
    int spot;
  };
  // The spot is YardsToGoal less the depth, counted from the nearer goal: 80 - 10 = 70 is stored
  // as 30. At zero or below the ball is in or beyond the goal line, as in 8 - 13 = -5. A catch
  // there is told in the end zone only with a touchdown and otherwise at the goal line, while an
  // incompletion is told in the end zone. In the last case the gain of 2 is under the roll of 3,
  // so the text stays empty although the number 40 is still set.
  const Case cases[] = {
      {80, 10, 10, "C", "N", {{5, 5}}, " at the 30", 30},
      {22, 15, 18, "C", "N", {{7, 7}, {5, 5}}, " inside the 10", 7},
      {22, 8, 10, "C", "N", {{7, 2}, {5, 5}}, " at the 14", 14},  // a depth of 8 under 2 + 7
      {30, 20, 25, "C", "N", {{7, 7}, {5, 5}}, " at the 10", 10},
      {8, 8, 8, "C", "N", {{5, 5}}, " at the goal line", 0},
      {8, 8, 8, "C", "Y", {{5, 5}}, " in the end zone", 0},
      {8, 13, 8, "C", "N", {{5, 5}}, " at the goal line", -5},
      {8, 13, 8, "C", "Y", {{5, 5}}, " in the end zone", -5},
      {8, 13, 0, "X", "N", {{5, 1}}, " in the end zone", -5},
      {50, 10, 0, "X", "N", {{5, 1}}, "", 40},   // no gain: no spot
      {50, 10, 2, "C", "N", {{5, 3}}, "", 40},
  };
  for (const auto& c : cases) {
    Game.YardsToGoal = static_cast<int16_t>(c.toGoal);
    Game.PassDepth = c.depth;
    Game.YardsGained = static_cast<int16_t>(c.gain);
    Game.PassResult = c.result;
    Game.TouchdownScored = c.touchdown;
    test::ScriptedDiceScope dice;
    Script(dice, c.rolls);
    SetPassCatchSpot();
    EXPECT_EQ(Game.BallSpotText, c.text) << c.toGoal << " " << c.depth << " " << c.gain;
    EXPECT_EQ(Game.BallSpotYardLine, c.spot);
  }
}

TEST_F(PassPlay, TheSpotsOfFiveTenAndFifteenKeepTheirNumber) {
  // The depth of 12 is above 7 + 1 = 8, so the spot could be told as "inside" a round number, as
  // the 7 was above. A spot exactly on 5, 10 or 15 is not inside it and keeps its own number.
  for (int spot : {5, 10, 15}) {
    Game.YardsToGoal = static_cast<int16_t>(spot + 12);
    Game.PassDepth = 12;
    Game.YardsGained = 15;
    Game.PassResult = "C";
    test::ScriptedDiceScope dice;
    Script(dice, {{7, 1}, {5, 1}});
    SetPassCatchSpot();
    EXPECT_EQ(Game.BallSpotText, " at the " + std::to_string(spot));
  }
}

TEST_F(PassPlay, AScreenToABackIsCaughtInTheBackfield) {
  // The roster position ends in a blank; the piece has to trim it before comparing and storing,
  // which the check for "RB" without the blank holds.
  League.SlotPlayerIds[1][2].OffensePosition = "RB ";
  Game.OffensePlayCall = "SCREEN";
  Game.YardsToGoal = 60;
  // The negative depth puts the catch behind the line, at 60 + 2 = 62 yards from the goal, and the
  // text then names the backfield and no yard line.
  Game.PassDepth = -2;
  Game.YardsGained = 6;
  Game.PassResult = "C";
  test::ScriptedDiceScope dice;
  Script(dice, {{5, 1}, {2, 1}});
  SetPassCatchSpot();
  EXPECT_EQ(Game.BallSpotText, " in the backfield");
  EXPECT_EQ(Narration.PlayerOffensePosition, "RB");
  EXPECT_EQ(Game.PlayEndYardLine, 46);  // 60 - 6 = 54, seen from the other side
}

// ---- The throw line ----

TEST_F(PassPlay, TheSubjectIsHeAfterALineThatBeginsOrEndsWithThePasser) {
  const struct {
    std::string before;
    std::string subject;
  } cases[] = {
      {"Lee drops back", "he"},
      {"pressure on Lee  ", "he"},
      {"Leeward fades", "he"},  // the comparison is of characters only
      {"Smith blitzes", "Lee"},
      {"", "Lee"},
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    OpenNarrationLine(c.before);
    // PassSubject is given the number of the line to look back at, not its text. Trailing blanks
    // in that line do not count, and an empty line leaves the passer's name.
    EXPECT_EQ(PassSubject(Narration.NarrationLineCount), c.subject) << c.before;
  }
}

TEST_F(PassPlay, AThrowLineLedByTheSubjectStartsWithHeAfterThePassersLine) {
  Game.OffensePlayCall = "SEAM";
  Game.QbScrambleYards = 2;  // no no-open-receiver line
  // Rolls, call and target are the same in all three, so only the line before can change the
  // wording. A line that ends with the passer's name counts as much as one that starts with it.
  for (const auto& [before, line] : std::vector<std::pair<std::string, std::string>>{
           {"Lee drops back", "he throws to Ray"}, {"the pocket collapses on Lee", "he throws to Ray"},
           {"Smith blitzes", "Lee throws to Ray"}}) {
    ResetNarrationLines();
    OpenNarrationLine(before);
    test::ScriptedDiceScope dice;
    Script(dice, {{10, 9}, {10, 1}});
    WriteThrowLine();
    EXPECT_EQ(Told(), (Lines{before, line}));
    EXPECT_EQ(Game.ReceiverNamed, 1);
  }
}

TEST_F(PassPlay, ThrowLinesByCallAndRoute) {
  Game.PassResult = "C";
  Game.PassDepth = 25;
  Game.YardsToGoal = 60;
  struct Case {
    std::string call, route, routeWord;
    Rolls rolls;
    std::string line;
    int named;
  };
  // In the two "FLAT" cases the first roll decides the word "short" (1 yes, 4 no) and the second
  // the target (3 named, 9 not). "SHOVEL" and "QUICK" have a fixed text and draw nothing. The flea
  // flicker and the back's pass say "he" although the line before does not name the passer, while
  // the Hail Mary, "POST" and bomb texts that need a subject name Lee.
  const Case cases[] = {
      {"SHORT", "SHOVEL", "shovel", {}, "shovel pass to Ray", 1},
      {"SHORT", "QUICK", "pass", {}, "quick out to Ray", 1},
      {"SHORT", "FLAT", "flat", {{10, 1}, {10, 3}}, "short pass in the flat to Ray", 1},
      {"SHORT", "FLAT", "flat", {{10, 4}, {10, 9}}, "pass in the flat", 0},
      {"SCREEN", "", "", {{10, 9}}, "screen", 0},
      {"FLEAFLKR", "Flicker", "", {}, "he throws downfield to Ray", 1},
      {"HAILMARY", "", "", {{10, 3}}, "Lee throws it up for grabs!", 0},
      {"HAILMARY", "", "", {{10, 6}}, "Hail Mary pass", 0},
      {"RBPASS", "", "", {}, "he throws to Ray", 1},
      {"ODDPASS", "", "", {}, "", 0},
      {"WRPASS", "FLY", "fly", {}, "", 0},
      {"FAKEPASS", "", "", {}, "he throws", 0},
      {"PASSTOQB", "", "", {{10, 5}}, "throws downfield", 0},
      {"MEDIUM", "LADDER", "out", {{10, 3}}, "outside pass to Ray", 1},
      {"SHORT", "SLANT", "slant", {{10, 6}, {10, 6}}, "short slant", 0},
      {"SHORT", "", "", {{10, 5}}, "short pass to Ray", 1},
      {"MEDIUM", "CROSS", "crossing pattern", {{3, 2}, {10, 4}}, "medium crossing pattern to Ray", 1},
      {"MEDIUM", "POST", "post", {{10, 9}, {10, 9}}, "Lee throws downfield", 0},
      {"LONG", "FLY", "fly", {{10, 2}}, "long fly to Ray", 1},
      {"LONG", "POST", "post", {{4, 1}, {10, 9}, {10, 9}}, "Lee throws downfield", 0},
      {"BOMB", "POST", "post", {{10, 1}, {3, 1}, {10, 1}}, "Lee throws a deep post to Ray!", 1},
      {"BOMB", "FLY", "fly", {{10, 7}, {3, 2}, {3, 1}, {10, 5}, {10, 5}}, "Lee throws deep down the sidelines!", 0},
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    OpenNarrationLine("the snap");
    Game.OffensePlayCall = c.call;
    Game.PassRoute = c.route;
    Game.RouteWord = c.routeWord;
    // Cleared for each case, because the flag belongs to the throw line just written and would
    // otherwise stay set after a case that named Ray.
    Game.ReceiverNamed = 0;
    test::ScriptedDiceScope dice;
    Script(dice, c.rolls);
    WriteThrowLine();
    // A call without a text of its own, such as "ODDPASS", still opens its line and leaves it
    // empty, so the count is 2 in all these cases.
    EXPECT_EQ(Narration.NarrationLineCount, 2) << c.call << " " << c.route;
    EXPECT_EQ(Narration.NarrationLines[2], c.line) << c.call << " " << c.route;
    EXPECT_EQ(Game.ReceiverNamed, c.named) << c.call << " " << c.route;
  }
}

TEST_F(PassPlay, ABombIntoTheWindAndADeepPassWithoutARouteWord) {
  Game.PassResult = "X";
  Game.OffensePlayCall = "BOMB";
  Game.PassRoute = "POST";
  Game.RouteWord.clear();
  Game.WindDirection = "-";
  Game.WindSpeed = 9;
  OpenNarrationLine("the snap");
  test::ScriptedDiceScope dice;
  // deep downfield; the deep-route roll finds no word; the wind 9 >= 5 + 3, 1 in 2; not named
  Script(dice, {{10, 8}, {3, 1}, {5, 5}, {2, 1}, {10, 5}, {10, 5}});
  WriteThrowLine();
  EXPECT_EQ(Narration.NarrationLines[2], "Lee throws deep into the wind!");
}

TEST_F(PassPlay, ASecondaryThrowFindsTheReceiverWideOpenDeep) {
  Game.OffensePlayCall = "SECONDARY";
  Game.PassResult = "C";
  Game.PassDepth = 40;
  Game.YardsToGoal = 70;
  Game.BadThrow = "Y";  // no no-open-receiver check
  OpenNarrationLine("Lee drops back");
  test::ScriptedDiceScope dice;
  Script(dice, {{10, 10}, {10, 1}, {3, 1}, {10, 7}});
  WriteThrowLine();
  // Ray is named on the line put in before the throw, so the throw line goes without him and the
  // flag is still 1. The throw line says "Lee" again because the line just before it neither
  // begins nor ends with his name.
  EXPECT_EQ(Told(), (Lines{"Lee drops back", "he has Ray wide open deep!", "Lee throws deep downfield"}));
  EXPECT_EQ(Game.ReceiverNamed, 1);
}

TEST_F(PassPlay, ACheckDownNearTheGoal) {
  Game.OffensePlayCall = "SECONDARY";
  Game.PassResult = "C";
  Game.PassDepth = 3;
  Game.YardsToGoal = 6;
  Game.BadThrow = "Y";
  // The opening line belongs to Smith, so the passer has to be named in the throw line and not
  // called "he".
  OpenNarrationLine("Smith blitzes");
  test::ScriptedDiceScope dice;
  Script(dice, {{10, 1}, {7, 1}, {8, 1}, {10, 4}, {10, 2}, {150, 2}});
  WriteThrowLine();
  EXPECT_EQ(Narration.NarrationLines[2], "Lee passes to Ray");
}

TEST_F(PassPlay, TheCatchSpotJoinsAShortThrowLineThatNamedTheTarget) {
  Game.BallSpotText = " at the 45";
  struct Case {
    std::string line;
    int named;
    std::string told;
    int spotTold;
  };
  // The spot is added only where the target was named and the line has room. A line that ends in
  // an exclamation mark keeps its text and yet counts as having told the spot, while a line that
  // is too long leaves the mark at 0.
  const Case cases[] = {
      {"short pass in the flat to Ray", 1, "short pass in the flat to Ray at the 45", 1},
      {"pass in the flat", 0, "pass in the flat", 0},
      {"Lee throws a deep post to Ray!", 1, "Lee throws a deep post to Ray!", 1},
      {"Lee throws deep downfield to Raymondson", 1, "Lee throws deep downfield to Raymondson", 0},  // 35 long
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    OpenNarrationLine(c.line);
    Game.ReceiverNamed = c.named;
    Game.CatchSpotTold = 0;
    AddCatchSpotToThrowLine();
    EXPECT_EQ(CurrentLineText(), c.told);
    EXPECT_EQ(Game.CatchSpotTold, c.spotTold) << c.line;
  }
}

TEST_F(PassPlay, AShortPassCalledIncompleteOnTheThrowLine) {
  Game.PassResult = "X";
  Game.BallSpotText = "";
  // Two lines stand here because the throw line is the second; the subject comes from the line
  // before it, "the snap", and is therefore "Lee".
  OpenNarrationLine("the snap");
  OpenNarrationLine("short pass");
  test::ScriptedDiceScope dice;
  Script(dice, {{5, 1}, {10, 2}, {2, 1}});
  TellShortPass();
  EXPECT_EQ(CurrentLineText(), "Lee throws incomplete to Ray");
  // The incompletion is part of the throw line, so the result is marked as told. ReceiverNamed is
  // expected to be 0 all the same, although this text has Ray in it.
  EXPECT_EQ(Game.ResultNarrated, 1);
  EXPECT_EQ(Game.ReceiverNamed, 0);
}

TEST_F(PassPlay, ABackShoulderThrowOnAMediumFly) {
  Game.OffensePlayCall = "MEDIUM";
  Game.PassRoute = "FLY";
  Game.PassResult = "C";
  Game.PassDepth = 15;
  Game.YardsGained = 15;
  OpenNarrationLine("medium fly");
  test::ScriptedDiceScope dice;
  Script(dice, {{10, 1}, {10, 5}});
  TellBackShoulderThrow();
  EXPECT_EQ(CurrentLineText(), "throws to Ray's back shoulder");
  EXPECT_EQ(Game.ReceiverNamed, 1);
}

TEST_F(PassPlay, TrickCallsLoseTheirRouteButTheFleaFlickerKeepsItsMark) {
  // "Flicker" is a mark kept in the route field and no route the receiver runs. It has to survive
  // while the real routes of the trick calls are cleared; a plain "LONG" keeps its route.
  const struct {
    std::string call, route, kept;
  } cases[] = {
      {"SCREEN", "FLAT", ""},          {"HAILMARY", "FLY", ""},          {"RBPASS", "POST", ""},
      {"FLEAFLKR", "Flicker", "Flicker"}, {"REVERSEFLEAFLKR", "Flicker", "Flicker"}, {"LONG", "POST", "POST"},
  };
  for (const auto& c : cases) {
    Game.OffensePlayCall = c.call;
    Game.PassRoute = c.route;
    ClearTrickPlayRoute();
    EXPECT_EQ(Game.PassRoute, c.kept) << c.call;
  }
}

TEST_F(PassPlay, CaughtByInStrideWithTheSpotOnItsOwnLineWhenLong) {
  Game.OffensePlayCall = "LONG";
  Game.PassRoute = "POST";
  Game.PassResult = "C";
  Game.PassDepth = 25;
  Game.YardsGained = 40;
  Game.BallSpotText = " at the 35";
  // A long name fills the line, so the spot moves to a line of its own. The blank that leads
  // BallSpotText, needed when it is joined to other words, is dropped there.
  Narration.BallCarrierName = "Fitzgerald-Worthington-Jones";
  OpenNarrationLine("Lee throws long");
  test::ScriptedDiceScope dice;
  Script(dice, {{4, 1}, {10, 5}, {5, 1}, {10, 2}});
  TellCaughtBy();
  EXPECT_EQ(Told(), (Lines{"Lee throws long", "hits Fitzgerald-Worthington-Jones in stride", "at the 35"}));
  EXPECT_EQ(Game.ReceiverNamed, 1);
  EXPECT_EQ(Game.ResultNarrated, 1);
}

TEST_F(PassPlay, TheBulletRewritesTheThrowLineAndAddsTheTargetAndSpotWhenShort) {
  Game.OffensePlayCall = "MEDIUM";
  Game.PassRoute = "POST";
  Game.PassResult = "C";
  Game.PassDepth = 15;
  Game.BallSpotText = " at the 35";
  OpenNarrationLine("Lee drops back");
  OpenNarrationLine("medium post");
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{5, 1}, {10, 1}, {4, 2}});
    TellBulletPass();
  }
  // The text takes the target and then the spot, in that order, because it is short: 24 characters
  // with Ray and 34 with the spot. "he" comes from the line before the throw line.
  EXPECT_EQ(CurrentLineText(), "he fires a bullet to Ray at the 35");
  EXPECT_EQ(Game.ReceiverNamed, 1);
  EXPECT_EQ(Game.CatchSpotTold, 1);

  ResetNarrationLines();
  Game.OffensePlayCall = "LONG";
  // The fade route gives the end zone text here and not the depth: 25 yards from the 50 would fall
  // short of the goal.
  Game.PassRoute = "FADE";
  Game.PassDepth = 25;
  OpenNarrationLine("Smith blitzes");
  OpenNarrationLine("long fade");
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{5, 1}, {10, 8}, {10, 2}, {10, 1}, {10, 4}, {10, 6}});
    TellBulletPass();
  }
  EXPECT_EQ(CurrentLineText(), "Lee lofts a pass to the end zone");  // 32 characters: no target
  // Both flags were 1 after the first half and the test does not clear them itself, so they must
  // be back at 0 when the new text carries neither target nor spot.
  EXPECT_EQ(Game.ReceiverNamed, 0);
  EXPECT_EQ(Game.CatchSpotTold, 0);
}

TEST_F(PassPlay, NoBulletFromATrickPasser) {
  Game.OffensePlayCall = "MEDIUM";
  Game.PassResult = "C";
  // The target's slot stands in for the quarterback as passer. The opening draw is still made and
  // comes up 1, and only then does the passer's slot stop the piece, which leaves the line as it
  // was.
  Game.PasserSlot = 2;
  OpenNarrationLine("medium post");
  test::ScriptedDiceScope dice;
  Script(dice, {{5, 1}});
  TellBulletPass();
  EXPECT_EQ(CurrentLineText(), "medium post");
}

TEST_F(PassPlay, APressuredPasserThrowsAcrossHisBody) {
  Game.OffensePlayCall = "MEDIUM";
  Game.PassRoute = "POST";
  Game.PassResult = "X";
  Game.QbPressured = "Y";
  Game.BadThrow = "Y";
  Game.PassDepth = 15;
  // The line has 33 characters with the target, and the spot would make it 43; the bullet line
  // above had room for it at 34.
  Game.BallSpotText = " at the 35";  // too long for this line
  OpenNarrationLine("Smith blitzes");
  OpenNarrationLine("medium post");
  test::ScriptedDiceScope dice;
  Script(dice, {{10, 1}, {10, 4}});
  TellBackFootThrow();
  EXPECT_EQ(CurrentLineText(), "Lee throws across his body to Ray");
  EXPECT_EQ(Game.ReceiverNamed, 1);
  EXPECT_EQ(Game.CatchSpotTold, 0);
}

TEST_F(PassPlay, AHitPassersWobblyPass) {
  Game.OffensePlayCall = "LONG";
  Game.PassDepth = 20;
  Game.PasserHitNarrated = 1;
  Game.PassResult = "I";
  {
    test::ScriptedDiceScope dice;
    // An interception with rolls of 7 and 75 is told as a wobbly pass, so the chance for a hit
    // passer is high when the ball is not caught.
    Script(dice, {{7, 7}, {100, 75}, {10, 4}, {2, 1}, {3, 2}, {10, 3}});
    TellWobblyPass();
  }
  EXPECT_EQ(Told(), (Lines{"it's a dying quail", "high in the air!"}));
  EXPECT_EQ(Game.WobblyPassCalled, 1);
  ResetNarrationLines();
  // For a completion the rolls of 1 and 6 already fail. No line is written, and the flag has to be
  // 0 again after the call.
  Game.PassResult = "C";
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{7, 1}, {100, 6}});
    TellWobblyPass();
  }
  EXPECT_EQ(Game.WobblyPassCalled, 0);
  EXPECT_EQ(Narration.NarrationLineCount, 0);
}

TEST_F(PassPlay, TimeInThePocketByResultAndCall) {
  struct Case {
    std::string call, result, pressured;
    Rolls rolls;
    bool pocket;
  };
  // The size of the first die depends on the result: 50 for a completion, 30 for an incompletion
  // and 70 for an interception, while a sack draws nothing. Completions on longer calls get a
  // second draw, so a 2 on the first die can still give time in the pocket. Pressure overrules
  // that: the last case has the rolls of the second and fails.
  const Case cases[] = {
      {"SHORT", "C", "N", {{50, 1}}, false},        {"LONG", "C", "N", {{50, 2}, {5, 1}}, true},
      {"MEDIUM", "C", "N", {{50, 2}, {10, 1}}, true}, {"MEDIUM", "C", "N", {{50, 1}, {10, 2}}, true},
      {"MEDIUM", "X", "N", {{30, 1}}, true},        {"MEDIUM", "I", "N", {{70, 2}}, false},
      {"MEDIUM", "K", "N", {}, false},              {"LONG", "C", "Y", {{50, 2}, {5, 1}}, false},
  };
  for (const auto& c : cases) {
    Game.OffensePlayCall = c.call;
    Game.PassResult = c.result;
    Game.QbPressured = c.pressured;
    test::ScriptedDiceScope dice;
    Script(dice, c.rolls);
    EXPECT_EQ(DecidePocketTime(), c.pocket) << c.call << c.result << c.pressured;
  }
}

TEST_F(PassPlay, TheScrambleByTendencyResultAndCall) {
  PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][6];
  real.TimesSacked = 20;
  real.RushAttempts = 30;
  real.PassAttempts = 499;  // tendency 50
  struct Case {
    std::string call, route, result, badThrow;
    double scramble;
    Rolls rolls;
    std::string scrambled;
  };
  // The tendency roll has to be under 50, so 50 fails and 49 goes on to a further draw. In the
  // fourth case the 100 fails as well, and the 5 scramble yards against a roll of 4 are what make
  // the scramble. The pass by the back fails even on a 1, because the quarterback's tendency does
  // not apply to him.
  const Case cases[] = {
      {"MEDIUM", "POST", "C", "N", 0, {{200, 2}, {200, 50}}, "N"},
      {"MEDIUM", "POST", "C", "N", 0, {{200, 2}, {200, 49}, {15, 1}}, "Y"},
      {"MEDIUM", "POST", "K", "N", 0, {{200, 2}, {200, 1}, {3, 1}}, "Y"},
      {"SECONDARY", "", "C", "N", 5, {{200, 2}, {10, 4}, {200, 100}}, "Y"},
      {"SHORT", "OUT", "C", "N", 0, {{200, 1}, {200, 100}, {10, 7}}, "N"},
      {"SHORT", "POST", "C", "N", 0, {{200, 1}, {200, 100}, {10, 8}}, "Y"},
      {"MEDIUM", "SLANT", "C", "N", 0, {{200, 1}, {200, 100}}, "N"},
      {"RBPASS", "", "C", "N", 0, {{200, 2}, {200, 1}}, "N"},  // no tendency for a trick passer
      {"MEDIUM", "POST", "X", "Y", 0, {{200, 2}, {200, 100}, {2, 1}}, "Y"},
  };
  for (const auto& c : cases) {
    Game.OffensePlayCall = c.call;
    Game.PassRoute = c.route;
    Game.PassResult = c.result;
    Game.BadThrow = c.badThrow;
    Game.QbScrambleYards = c.scramble;
    test::ScriptedDiceScope dice;
    Script(dice, c.rolls);
    DecidePasserScrambled();
    EXPECT_EQ(Game.PasserScrambled, c.scrambled) << c.call << c.route << c.result;
  }
}

TEST_F(PassPlay, ALadderCatchIsPitchedToTheLateralReceiverAndMarksTheFirstDown) {
  Game.OffensePlayCall = "MEDIUM";
  Game.PassRoute = "LADDER";
  Game.PassResult = "C";
  Game.PassDepth = 12;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 50;
  Game.LateralReceiver = 4;
  Game.ResultNarrated = 1;  // told on the throw line: the ladder is told all the same
  OpenNarrationLine("out pass to Ray");
  test::ScriptedDiceScope dice;
  // With nothing scripted, every draw is answered by the generator. The fixed seed makes the run
  // repeatable, and the checks do not depend on the choice of wording before the pitch.
  dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(11));
  TellPassResult();
  EXPECT_EQ(CurrentLineText(), "he pitched it to Off4!");
  // The name of the ball carrier changes with the pitch, so lines told after it speak of the man
  // who now has the ball.
  EXPECT_EQ(Narration.BallCarrierName, "Off4");
  // The catch at 12 yards already passes the 10 to go, so the first down belongs to the line
  // before the pitch and not to the last one.
  EXPECT_EQ(Narration.FirstDownNarrationLine, Narration.NarrationLineCount - 1);
}

TEST_F(PassPlay, ALadderWithoutALateralReceiverNamesNobody) {
  Game.PassRoute = "LADDER";
  Game.PassResult = "C";
  Game.PassDepth = 5;
  Game.LateralReceiver = 0;
  Game.ResultNarrated = 1;
  OpenNarrationLine("out pass to Ray");
  test::ScriptedDiceScope dice;
  dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(12));
  TellPassResult();
  // The generator decides how many lines there are and what they say, so all of them are searched
  // for the pitch. A receiver of 0 must not be looked up as a name.
  for (int i = 1; i <= Narration.NarrationLineCount; ++i) {
    EXPECT_EQ(Narration.NarrationLines[i].find("pitched it to"), std::string::npos);
  }
  EXPECT_EQ(Narration.BallCarrierName, "Ray");
}

TEST_F(PassPlay, ASackGetsNoThrowAndNoHitOnThePasser) {
  ProgramSettings.ShortPbp = 1;
  Game.OffensePlayCall = "LONG";
  Game.PassRoute = "POST";
  Game.PassResult = "K";
  // The hurry alone would allow a hit on the passer; the sack has to rule it out, both in the told
  // lines and in the count for the game.
  Game.QbHurried = "Y";
  Game.YardsGained = -7;
  OpenNarrationLine("Lee drops back");
  test::ScriptedDiceScope dice;
  dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(13));
  DescribePassPlay();
  EXPECT_EQ(Game.PasserHit, 0);
  EXPECT_EQ(Game.PasserHitsThisGame[1][6], 0);
  EXPECT_EQ(Game.PasserHitNarrated, 0);
  // This event line takes the throw line or the line of the hit in other tests, so its being empty
  // shows that neither was told.
  EXPECT_TRUE(Narration.EventNarrationLines[3].empty());
}

// ---- The hits on the passer ----

TEST_F(PassPlay, AHurriedPassersHitIsToldNowOrAfterTheThrow) {
  Game.QbHurried = "Y";
  Game.PassResult = "X";
  struct Case {
    Rolls rolls;
    std::string line;
  };
  // The first three rolls are the same and let the hit happen and be told at once. The fourth
  // chooses between the line without the hurrier (8) and the lines that name him (7), and the
  // fifth chooses which of the two men comes first.
  const Case cases[] = {
      {{{10, 4}, {3, 2}, {10, 1}, {10, 8}}, "Lee is drilled as he throws!"},
      {{{10, 4}, {3, 2}, {10, 1}, {10, 7}, {10, 5}}, "Lee is hit by Jones as he throws!"},
      {{{10, 4}, {3, 2}, {10, 1}, {10, 7}, {10, 9}}, "Jones hits Lee as he throws!"},
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    OpenNarrationLine("Lee drops back");
    // These three belong to a single play and are cleared between cases. PasserHitsThisGame
    // belongs to the game and is left alone, so the three hits add up to the 3 checked after the
    // loop.
    Game.PasserHit = Game.PasserHitNarrated = Game.PasserHitUnnarrated = 0;
    test::ScriptedDiceScope dice;
    Script(dice, c.rolls);
    DecidePasserHit(false);
    EXPECT_EQ(Game.PasserHitNarrated, 1);
    EXPECT_EQ(Game.PasserHitLineIndex, 2);
    EXPECT_EQ(CurrentLineText(), c.line);
    EXPECT_EQ(Narration.EventNarrationLines[3], c.line);
  }
  EXPECT_EQ(Game.PasserHitsThisGame[1][6], 3);
}

TEST_F(PassPlay, ALongHitLineFallsBackToTheShortOne) {
  Game.QbHurried = "Y";
  Game.PassResult = "I";
  // With these two names a line that holds both men is too long, so the hurrier is dropped and the
  // passer stays.
  Game.HurrierName = "Featherstonehaugh-Smythe";
  Narration.PasserName = "Throckmorton";
  test::ScriptedDiceScope dice;
  Script(dice, {{10, 6}, {3, 3}, {10, 1}, {10, 1}, {10, 7}});
  DecidePasserHit(false);
  EXPECT_EQ(CurrentLineText(), "Throckmorton is hit as he throws!");
}

TEST_F(PassPlay, AnUntoldHitIsToldAfterTheThrowAndNotOnAnInterception) {
  Game.QbHurried = "Y";
  Game.PassResult = "X";
  OpenNarrationLine("Lee drops back");
  {
    test::ScriptedDiceScope dice;
    // The 1 on the three-sided die puts the telling off; in the tests above a 2 or a 3 tells the
    // hit at once. The hit itself is counted either way.
    Script(dice, {{10, 1}, {3, 1}});
    DecidePasserHit(false);
  }
  EXPECT_EQ(Narration.NarrationLineCount, 1);
  EXPECT_EQ(Game.PasserHitUnnarrated, 1);
  EXPECT_EQ(Game.PasserHit, 1);
  {
    test::ScriptedDiceScope dice;
    // One roll is scripted for two calls: the second call must stop at HitAfterThrowNarrated
    // before it draws.
    Script(dice, {{10, 3}});
    TellHitAfterThrow();
    TellHitAfterThrow();  // once only
  }
  EXPECT_EQ(CurrentLineText(), "Lee was nailed on the throw");
  Game.PassResult = "I";
  // With the mark cleared, only the interception is left as the reason for silence.
  Game.HitAfterThrowNarrated = 0;
  TellHitAfterThrow();
  EXPECT_EQ(Narration.NarrationLineCount, 2);
}

TEST_F(PassPlay, NoHitWithTimeInThePocketOrAfterTheRushChasedHim) {
  Game.QbHurried = "Y";
  Game.PassResult = "X";
  {
    test::ScriptedDiceScope dice;
    // The draw for a hit is still made and would allow one; the time in the pocket then refuses
    // it. The chase by the rush does the same in the second block, and neither adds to the count
    // for the game.
    Script(dice, {{10, 1}});
    DecidePasserHit(true);
    EXPECT_EQ(Game.PasserHit, 0);
  }
  Game.PassRushChaseNarrated = 1;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{10, 1}});
    DecidePasserHit(false);
    EXPECT_EQ(Game.PasserHit, 0);
  }
  EXPECT_EQ(Game.PasserHitsThisGame[1][6], 0);
  EXPECT_EQ(Narration.NarrationLineCount, 0);
}

TEST_F(PassPlay, TheHitsAddUpOnceForAPasserSackedOftenThisGame) {
  PlayerSeasonStats& game = League.SlotPlayerStats[GameStatSet][1][6];
  PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][6];
  real.Games = 16;
  real.TimesSacked = 32;
  real.RushAttempts = 0;  // 2 a game: the limit is 1.75 x 2 + 1 = 4.5
  struct Case {
    int sacked, rushes, hits;
    std::string result;
    bool noted;
  };
  // The first case just meets all the conditions: 4 sacks, 4 + 4 = 8 sacks and hits, and 4 + 1 = 5
  // sacks and rushes against the limit of 4.5. Each case after it breaks one condition and keeps
  // the others, so a condition that is lost shows up in a single case.
  const Case cases[] = {
      {4, 1, 4, "X", true},  {3, 3, 5, "X", false},  // not more than 3 sacks
      {4, 1, 3, "X", false},                           // 4 + 3 < 8
      {4, 0, 4, "X", false},                           // 4 + 0 not above 4.5
      {4, 1, 4, "C", false},                           // a completion
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    // The note is kept for the whole game and would silence later cases, so each starts with it
    // cleared.
    Game.PasserHitsImpactNoted[1][6] = 0;
    game.TimesSacked = static_cast<uint8_t>(c.sacked);
    game.RushAttempts = static_cast<int16_t>(c.rushes);
    Game.PasserHitsThisGame[1][6] = c.hits;
    Game.PassResult = c.result;
    TellHitsAddingUp();
    EXPECT_EQ(Game.PasserHitsImpactNoted[1][6], c.noted ? 1 : 0) << c.sacked << c.rushes << c.hits << c.result;
    EXPECT_EQ(Told(), c.noted ? Lines{"the hits are starting to impact Lee"} : Lines{});
  }
  ResetNarrationLines();  // told once a game
  Game.PassResult = "X";
  game.TimesSacked = 4;
  game.RushAttempts = 1;
  Game.PasserHitsThisGame[1][6] = 4;
  Game.PasserHitsImpactNoted[1][6] = 1;
  TellHitsAddingUp();
  EXPECT_EQ(Narration.NarrationLineCount, 0);
}

// ---- Coverage and the closing hits ----

TEST_F(PassPlay, CoverageLevelByResultCallDropAndDoubleCoverage) {
  struct Case {
    std::string call, result, dropped;
    bool doubled, spare;
    Rolls rolls;
    int level;
  };
  // On a catch the five-sided die sets the level, 2 on a 1 and otherwise 1, and the ten-sided roll
  // decides whether it stands: on "LONG" a 3 keeps it and a 2 does not. Double coverage then
  // brings the level to 3, and a spare defender on the same man to 4. A drop draws once more and
  // ends lower.
  const Case cases[] = {
      {"LONG", "C", "N", false, false, {{5, 2}, {10, 3}}, 1},
      {"LONG", "C", "N", false, false, {{5, 1}, {10, 3}}, 2},
      {"LONG", "C", "N", false, false, {{5, 2}, {10, 2}}, 0},
      {"SHORT", "X", "N", false, false, {{20, 2}, {10, 9}}, 0},
      {"SHORT", "X", "N", false, false, {{20, 2}, {10, 10}}, 2},
      {"MEDIUM", "I", "N", false, false, {{20, 1}, {10, 6}}, 1},
      {"HAILMARY", "X", "N", false, false, {{20, 2}, {10, 3}}, 0},
      {"MEDIUM", "X", "Y", false, false, {{20, 2}, {10, 1}, {5, 1}}, 1},
      {"MEDIUM", "X", "N", true, false, {{20, 2}, {10, 1}}, 3},
      {"MEDIUM", "X", "N", true, true, {{20, 2}, {10, 1}}, 4},
  };
  for (const auto& c : cases) {
    Game.OffensePlayCall = c.call;
    Game.PassResult = c.result;
    Game.PassDropped = c.dropped;
    // The value is the slot of the receiver who is doubled, here the target's 2, and the index is
    // only its place in the list.
    Game.DoubledReceivers[4] = c.doubled ? 2 : 0;
    Game.PassNarrationSpareSlot = c.spare ? 2 : 0;
    test::ScriptedDiceScope dice;
    Script(dice, c.rolls);
    DecideReceiverCoverageLevel();
    EXPECT_EQ(Game.ReceiverCoverageLevel, c.level) << c.call << c.result;
  }
}

TEST_F(PassPlay, AnEarlyHitOnACatchCalledAndLost) {
  Game.PassResult = "X";
  // The catch was already told as made while the result is an incompletion; that contradiction is
  // what the line about the early hit explains.
  Game.CompletionNarrated = 1;
  Game.CoverDefenderName = "Smith";
  League.SlotPlayerIds[2][3].PenaltyLetter = "+";  // chance 7
  test::ScriptedDiceScope dice;
  // The hundred-sided roll of 7 just meets the chance of 7, so it also holds that the limit itself
  // counts.
  Script(dice, {{5, 1}, {100, 7}, {3, 1}, {10, 4}, {3, 2}});
  TellEarlyHit();
  EXPECT_EQ(Told(), Lines{"Smith may have arrived early"});
  EXPECT_EQ(Game.TightCoverage, 1);
}

TEST_F(PassPlay, TightCoverageAfterADropIsALineOfItsOwn) {
  Game.PassResult = "X";
  Game.PassDropped = "Y";
  Game.PassDepth = 12;
  Game.CoverDefenderName = "Smith";
  Game.ReceiverCoverageLevel = 2;
  League.SlotPlayerIds[2][3].PenaltyLetter = "+";
  // The line before ends with Ray, so "him" in the added line refers to the receiver and not to
  // the passer.
  OpenNarrationLine("dropped by Ray");
  test::ScriptedDiceScope dice;
  Script(dice, {{7, 3}, {5, 1}, {100, 1}, {10, 5}, {3, 2}});
  TellTightCoverageAfterDrop();
  EXPECT_EQ(Told(), (Lines{"dropped by Ray", "Smith was draped all over him"}));
  EXPECT_EQ(Game.TightCoverageNarrated, 1);
}

// ---- The whole play ----

// A short-play-by-play incompletion without play action or pressure is told by the throw line
// and "incomplete", with no piece of the pass narration in between.
TEST_F(PassPlay, AShortPlayByPlayIncompletionEndsWithTheThrowLineAndIncomplete) {
  ProgramSettings.ShortPbp = 1;
  Game.PassRoute = "FLAT";
  Game.PassDepth = 5;
  Game.YardsGained = 0;
  Game.FumbleResult = "Y";
  OpenNarrationLine("first and ten");
  test::ScriptedDiceScope dice;
  // This list is also the order in which DescribePassPlay makes its decisions: the style of the
  // catch, the try, the hit and the spot are settled before the throw line is written. Moving one
  // of them shifts all the rolls after it.
  Script(dice, {
                   {10, 10}, {2, 2},    // catch style: great, turned to a dive
                   {10, 10},            // no acrobatic try: 5 < 10 + 3
                   {10, 5},             // no receiver hit
                   {5, 1},              // no gain, no spot
                   {5, 2},              // the snap's sound 2
                   {30, 2},             // no time in the pocket
                   {200, 2}, {200, 1}, {10, 9},  // no scramble
                   {10, 1}, {10, 3},    // "short pass in the flat", the target named
               });
  DescribePassPlay();
  EXPECT_EQ(Told(), (Lines{"first and ten", "short pass in the flat to Ray", "incomplete"}));
  EXPECT_EQ(Narration.NarrationLineSound[1], 2);
  EXPECT_EQ(Narration.EventNarrationLines[3], "short pass in the flat to Ray");
  EXPECT_EQ(Game.CatchStyle, "DIVE");
  // The fumble set above is taken back, since the pass was not caught.
  EXPECT_EQ(Game.FumbleResult, "N");
  EXPECT_EQ(Game.BallSpotText, "");
  // The number is set even though no spot is told: 50 - 5 = 45.
  EXPECT_EQ(Game.BallSpotYardLine, 45);
  EXPECT_EQ(Game.PassDepth, 5);
}

// On any dice, the values the frame settles hold whatever the pieces tell.
TEST_F(PassPlay, OnAnyDiceTheSettledValuesHold) {
  // Sixty is the least common multiple of the divisors 2, 3, 4 and 5 below, so each combination
  // these conditions allow comes up. Incompletions fall on multiples of 4 and therefore have the
  // "POST" route.
  for (int seed = 1; seed <= 60; ++seed) {
    // One test body plays all the seeds, so the fixture is set up again by hand before each of
    // them.
    SetUp();
    Game.OffensePlayCall = seed % 3 == 0 ? "LONG" : seed % 3 == 1 ? "MEDIUM" : "SHORT";
    Game.PassRoute = seed % 2 == 0 ? "POST" : "OUT";
    Game.PassResult = seed % 4 == 0 ? "X" : "C";
    Game.QbHurried = seed % 5 == 0 ? "Y" : "N";
    Formulas.PassTargetDepth = 11.5;
    Game.YardsToGoal = 80;
    Game.YardsGained = static_cast<int16_t>(Game.PassResult == "C" ? 15 : 0);
    OpenNarrationLine("Lee drops back");
    test::ScriptedDiceScope dice;
    dice->AnswerPastTheEndFrom(std::make_shared<GeneratorDice>(static_cast<uint64_t>(seed)));
    DescribePassPlay();
    if (Game.PassResult == "C") {
      // The target depth of 11.5 rounds to the even 12. The catch is then 80 - 12 = 68 yards from
      // the goal, which is the 32, and the play ends at 80 - 15 = 65, which is the 35.
      EXPECT_EQ(Game.PassDepth, 12) << seed;
      EXPECT_EQ(Game.BallSpotYardLine, 32) << seed;
      EXPECT_EQ(Game.PlayEndYardLine, 35) << seed;
    } else {
      EXPECT_NE(Game.CatchStyle, "GREAT") << seed;
      EXPECT_EQ(Game.FumbleResult, "N") << seed;
    }
    // The opening line counts as one, so the play must have added at least one of its own on each
    // seed.
    EXPECT_GE(Narration.NarrationLineCount, 2) << seed;
  }
}

}  // namespace
}  // namespace gv
