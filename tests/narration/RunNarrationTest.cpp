/*
 * Drives the run-play narrator with fixed or seeded dice and compares the lines it tells, word for
 * word, with the expected ones. The fixture loads the global league, formation, phrase, play and
 * narration state; a test changes the few fields its case is about, scripts the draws, calls
 * DescribeRunPlay or one of the narrower entry points, and reads the result back through Told().
 * Because that state is global, a case loop clears the narration lines before each new play, and a
 * scripted dice object must be alive while the narrator runs. The scripts fix the order of the
 * draws as well as the wording, so an extra, dropped or reordered draw in the narrator shows up
 * here. Two closing tests go wider: one checks invariants over many seeded plays, the other the
 * filling of named pieces in a wording.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "narration/RunNarration.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using Rolls = std::vector<std::pair<int, int>>;
using Lines = std::vector<std::string>;

// Elm Ridge (side 1) runs against Bay City (side 2); both play formation 1 with roster slots
// 1 to 11 in lineup slots 1 to 11. Lee is the quarterback (slot 6), Ray the carrier (slot 1),
// Smith (defensive slot 3) the tackler. The defence has 4 linemen, 3 linebackers, 4 backs.
class RunNarration : public ::testing::Test {
 protected:
  // Sets a plain first-and-10 dive from midfield. With 50 yards to the goal, the spot in a told
  // line is easy to check: a gain of 15 ends at the 35, and a loss of 2 at the 48 on the runner's
  // own side.
  void SetUp() override {
    League.SlotTeam[1].LocationName = "Elm Ridge";
    League.SlotTeam[2].LocationName = "Bay City";
    for (int slot = 1; slot <= LineupSlotCount; ++slot) {
      // Lineup slot and roster slot get the same number, so a drawn slot of 8 leads straight to
      // "Def8" in the told text.
      League.OffenseLineups[1][1][slot] = static_cast<uint8_t>(slot);
      League.DefenseLineups[2][1][slot] = static_cast<uint8_t>(slot);
      League.PlayerLastNames[1][slot] = "Off" + std::to_string(slot);
      League.PlayerLastNames[2][slot] = "Def" + std::to_string(slot);
    }
    // These three names must come after the loop, which would otherwise overwrite them with
    // "Off1", "Off6" and "Def3".
    League.PlayerLastNames[1][1] = "Ray";
    League.PlayerLastNames[1][6] = "Lee";
    League.PlayerLastNames[2][3] = "Smith";
    Formations.DefenseFormationLinemen[1] = 4;
    Formations.DefenseFormationLinebackers[1] = 3;
    Formations.DefenseFormationBacks[1] = 4;
    // Default phrases keep the expected wordings independent of phrase choices made elsewhere.
    // Categories count from 1.
    for (int c = 1; c <= PhraseCategoryCount; ++c) Phrases.PlayPhraseChoice[c] = DefaultPhraseText(c);
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    Game.BallCarrier = 1;
    Game.BallCarrierSlot = 1;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = 50;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 900;
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "DIVE";
    Game.PlayedOffenseCall = "DIVE";
    Game.RunDirection = "L";
    // The tackler's slot and name are separate fields that must be kept in step by hand. Tests
    // that change only TacklerName still play with roster slot 3.
    Game.TacklerRosterSlot = 3;
    Game.TacklerName = "Smith";
    ResetNarrationLines();
  }

  // Appends to the expected sequence, so several calls on one dice object make one long script in
  // call order. Tests use this to split a play into hand-off, run type, gate and tackle.
  static void Script(test::ScriptedDiceScope& dice, const Rolls& rolls) {
    for (const auto& [n, value] : rolls) dice->ExpectRoll(n, value);
  }
  // Lines are numbered from 1, and the count decides how many are valid; reading stops there, so
  // text beyond the count does not reach a comparison.
  static Lines Told() {
    Lines lines;
    for (int i = 1; i <= Narration.NarrationLineCount; ++i) lines.push_back(Narration.NarrationLines[i]);
    return lines;
  }
  // Compares whole lines. "the 40" is therefore not found inside "Smith with the tackle at the
  // 40", which lets a test tell a yard mark from a tackle spot.
  static bool Contains(const Lines& lines, const std::string& text) {
    for (const auto& line : lines) {
      if (line == text) return true;
    }
    return false;
  }
  // The draws of a tackle that comes to the wording table: no big hit, no long run, no dive,
  // no fall, facemask, gang tackle or yard-short line, then RandomRoll(30) = `wording`.
  static Rolls OrdinaryTackle(int wording) {
    // The order is the narrator's own order of questions, and one changed value leaves this path:
    // 1 instead of 2 on the 200 roll leads to the facemask wording. The list stops at the wording,
    // so a caller adds the draws that follow it, for the finishing tackle (25) and the phantom
    // fumble (2500).
    return {{50, 2}, {20, 20}, {100, 100}, {100, 100}, {100, 100}, {1000, 2}, {200, 2}, {75, 2}, {2, 2}, {50, 2}, {30, wording}};
  }
};

// ---- The hand-off line ----

TEST_F(RunNarration, TheHandOffFallsBackToItsShortFormForLongNamesAndReadsAsACounter) {
  // The names are chosen for their length: 12 letters, plus 10 for " gives to ", plus 17 letters
  // make 39 characters, which is too long for the hand-off line and forces a second draw.
  League.PlayerLastNames[1][6] = "Throckmorton";
  League.PlayerLastNames[1][1] = "Featherstonehaugh";
  ProgramSettings.ShortPbp = 1;
  // A second draw that is again too long is not followed by a third try: rolls 1 and 5 both mean
  // the "gives to" form, and both end in the fixed short form. With a counter, one more draw picks
  // between "counter give to" (3) and "counter hand off to" (4).
  const struct {
    std::string counter;
    Rolls afterStandard;  // the draws after standard roll 1 (39 characters)
    std::string handOff;
  } cases[] = {
      {"N", {{10, 4}}, "the hand off to Featherstonehaugh"},                       // second roll 4: 35 characters
      {"Y", {{10, 4}, {10, 3}}, "counter give to Featherstonehaugh"},
      {"Y", {{10, 4}, {10, 4}}, "counter hand off to Featherstonehaugh"},
      {"N", {{10, 1}}, "the hand off to Featherstonehaugh"},                       // second roll 1: 39 again
      {"N", {{10, 5}}, "the hand off to Featherstonehaugh"},
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    Game.RunCounter = c.counter;
    test::ScriptedDiceScope dice;
    Script(dice, {{10, 4}, {10, 1}});
    Script(dice, c.afterStandard);
    Script(dice, {{10, 2}, {2, 2}, {3, 1}, {5, 1}});  // "dive play" kept; no lead block
    DescribeRunPlay();
    EXPECT_EQ(Told(), (Lines{c.handOff, "dive play"})) << c.counter << " " << c.handOff;
  }
}

// The second draw picks the form, and several rolls share one: 1, 5 and 6 say "gives to", 3, 9 and
// 10 "with the hand off", 7 and 8 "hand off to", while 2 and 4 each have their own.
TEST_F(RunNarration, TheSevenHandOffFormsOfTheStandardRoll) {
  ProgramSettings.ShortPbp = 1;
  const std::pair<int, std::string> cases[] = {
      {1, "Lee gives to Ray"}, {2, "Lee hands to Ray"}, {3, "Ray with the hand off"}, {4, "the hand off to Ray"},
      {5, "Lee gives to Ray"}, {6, "Lee gives to Ray"}, {7, "hand off to Ray"},       {8, "hand off to Ray"},
      {9, "Ray with the hand off"}, {10, "Ray with the hand off"},
  };
  for (const auto& [roll, text] : cases) {
    ResetNarrationLines();
    test::ScriptedDiceScope dice;
    // Only the second value varies. The last four draws settle the run type and the lead blocker,
    // and stay fixed so that the second line is "dive play" for each roll.
    Script(dice, {{10, 1}, {10, roll}, {10, 2}, {2, 2}, {3, 1}, {5, 1}});
    DescribeRunPlay();
    EXPECT_EQ(Told(), (Lines{text, "dive play"})) << roll;
    EXPECT_EQ(Narration.EventNarrationLines[2], text) << roll;  // marked as the run start
  }
}

// ---- The run-type table, call by call (short play-by-play: no run body) ----

TEST_F(RunNarration, RunTypeWordingsByCall) {
  // Short play-by-play leaves out the run body, so a script can end with the wording draws.
  ProgramSettings.ShortPbp = 1;
  Game.TacklerRosterSlot = 0;  // a sneak goes on to the tackle narration: nobody to tell
  Narration.PunterName = "Off9";
  Narration.FirstBackName = "Ray";
  // The length of a script shows which path a call takes. TRAP spends two draws on the hand-off
  // line and then two on its own, STRETCH has a fixed second line and needs no more than the
  // hand-off draws, and PITCH with a first roll of 1 tells the pitch without a hand-off line. Some
  // wordings, such as "dive with Ray", take the place of the hand-off line instead of following
  // it. An unknown call still opens one line, which stays empty.
  const struct {
    std::string call;
    std::string counter;
    Rolls rolls;
    Lines lines;
  } cases[] = {
      {"DIVE", "N", {{10, 4}, {10, 4}, {10, 1}, {2, 1}, {10, 3}, {3, 1}, {5, 1}}, {"dive with Ray"}},
      {"TRAP", "N", {{10, 4}, {10, 4}, {10, 1}, {2, 2}}, {"the hand off to Ray", "trap left"}},
      {"OFFTACKLE", "N", {{10, 4}, {10, 4}, {10, 7}, {3, 1}, {10, 2}, {4, 2}, {5, 1}}, {"Ray off tackle to the left"}},
      {"SWEEP", "N", {{10, 4}, {10, 4}, {10, 6}, {2, 2}, {2, 2}, {9, 1}}, {"the hand off to Ray", "sweeps to the left"}},
      {"STRETCH", "N", {{10, 4}, {10, 4}}, {"the hand off to Ray", "running left"}},
      {"PITCH", "N", {{10, 1}, {2, 1}, {9, 1}}, {"pitch left to Ray"}},
      {"PITCH", "Y", {{10, 5}, {2, 1}, {9, 1}}, {"Lee counter pitches left to Ray"}},
      {"PITCH", "N", {{10, 3}, {10, 3}, {10, 2}, {2, 1}, {9, 1}}, {"Ray with the pitch from Lee", "he's running left"}},
      {"QUICK", "N", {{10, 4}, {10, 1}}, {"quick toss to Ray"}},
      {"PUSH", "N", {{10, 6}}, {"Ray on the push"}},
      {"QBSNEAK", "N", {{10, 1}}, {"Lee will take it himself"}},
      {"QBPITCH", "N", {{10, 4}}, {"Lee on the option", "pitchs to Ray"}},
      {"BOOTLEG", "N", {{10, 4}}, {"Lee fakes the hand off", "Bootleg!"}},
      {"STATUE", "N", {{10, 4}, {10, 4}}, {"Lee fades back to pass", "has time to throw", "Lee hands to Ray", "statue of liberty!"}},
      {"BUSTEDL", "N", {{10, 4}, {10, 6}}, {"busted play!", "Lee gave the ball to Ray!"}},
      {"BUSTED", "N", {{10, 4}, {10, 1}}, {"hand off to", "nobody!", "busted play!", "Lee on the run"}},
      {"TAKESAFETY", "N", {{10, 1}}, {"Lee fades back to pass", "and through the back of the end zone!"}},
      {"FAKERUN", "N", {{10, 4}, {2, 2}}, {"Off9 back to punt", "he's running!"}},
      {"QBKNEEL", "N", {{10, 4}, {3, 2}}, {"Lee kneels down"}},
      {"NOSUCHCALL", "N", {{10, 4}}, {""}},
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    Game.OffensePlayCall = c.call;
    Game.RunCounter = c.counter;
    test::ScriptedDiceScope dice;
    Script(dice, c.rolls);
    DescribeRunPlay();
    EXPECT_EQ(Told(), c.lines) << c.call << " " << c.counter;
  }
}

// Entry 2 of the event lines holds the start of the run for use apart from the running text. It
// can differ from the told lines, so it is checked on its own.
TEST_F(RunNarration, RunStartEventLineByCall) {
  ProgramSettings.ShortPbp = 1;
  // The unknown call is given carrier slot 6, the quarterback's. He hands off to nobody, so
  // nothing is drawn, whereas the same call with carrier slot 1 takes one draw in the wording
  // table above.
  const struct {
    std::string call;
    int carrierSlot;
    Rolls rolls;
    std::string entry;
  } cases[] = {
      {"TAKESAFETY", 1, {{10, 8}}, "Lee will take a safety"},
      {"PITCH", 1, {{10, 1}, {2, 1}, {9, 1}}, "pitch left to Ray"},  // marked over "pitch to Ray"
      {"PUSH", 1, {{10, 1}}, "Ray pushes forward"},
      {"NOSUCHCALL", 6, {}, "Lee running"},
      {"QBPITCH", 1, {{10, 2}}, "Ray with the ball"},
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    Game.OffensePlayCall = c.call;
    Game.BallCarrierSlot = c.carrierSlot;
    test::ScriptedDiceScope dice;
    Script(dice, c.rolls);
    DescribeRunPlay();
    EXPECT_EQ(Narration.EventNarrationLines[2], c.entry) << c.call;
  }
}

TEST_F(RunNarration, ABadSnapEndsTheNarrationAfterTheSnapLine) {
  Game.OffensePlayCall = "BADSNAP";
  Game.PlayedOffenseCall = "BADSNAP";
  // A loss with a tackler set would normally lead on to a tackle line, so the short script proves
  // that the bad snap returns before that point.
  Game.YardsGained = -4;
  test::ScriptedDiceScope dice;
  Script(dice, {{10, 4}, {10, 1}, {2, 2}});  // no tackle draws follow
  DescribeRunPlay();
  EXPECT_EQ(Told(), (Lines{"Ray can't handle the snap!"}));
  EXPECT_EQ(Narration.EventNarrationLines[2], "Ray can't handle the snap!");
}

// ---- The run body ----

TEST_F(RunNarration, ShortPlayByPlayTellsOnlyHandOffRunTypeAndLeadBlocker) {
  ProgramSettings.ShortPbp = 1;
  // The other scripted dives leave this rating unset and stop after the (5, 1) draw. A good enough
  // blocker adds the last three draws and the third line.
  League.SlotPlayerRatings[1][8].RunBlocking = 10;
  Game.YardsGained = 5;
  test::ScriptedDiceScope dice;
  // Lead lineman slot 8 (rating 10 >= 6), 1 in 3, gain 5 >= 4; then "following".
  Script(dice, {{10, 4}, {10, 4}, {10, 2}, {2, 2}, {3, 1}, {5, 1}, {3, 1}, {3, 1}, {10, 3}});
  DescribeRunPlay();
  EXPECT_EQ(Told(), (Lines{"the hand off to Ray", "dive play", "following Off8"}));
  EXPECT_EQ(Game.PlayEndLineWritten, 0);  // no tackle narration
}

// Letting the runner score needs several conditions at once: here a conservative defence, the
// fourth quarter, a short distance and little time. The rows break one condition at a time: an
// order to hold short of the goal, 180 seconds instead of 170, and a kneel.
TEST_F(RunNarration, AConservativeDefenceLetsHimScoreLateInTheGame) {
  Game.DefensiveStyle = "CONSERVATIVE";
  Game.GameQuarter = 4;
  Game.QuarterSecondsLeft = 170;
  Game.YardsToGoal = 4;
  Game.YardsToGo = 4;
  // The gain of 2 stops short of the goal 4 yards away, so the concession line is told without the
  // run itself being a touchdown.
  Game.YardsGained = 2;
  const struct {
    std::string call, holdShort;
    int seconds;
    bool concedes;
  } cases[] = {
      {"DIVE", "", 170, true},
      {"DIVE", "Y", 170, false},
      {"DIVE", "", 180, false},
      {"QBKNEEL", "", 170, false},
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    Game.OffensePlayCall = c.call;
    Game.HoldShortOfGoal = c.holdShort;
    Game.QuarterSecondsLeft = c.seconds;
    if (c.concedes) {
      test::ScriptedDiceScope dice;
      // These are just the hand-off, run type and lead block draws; the concession line draws
      // nothing and replaces the whole run body and tackle.
      Script(dice, {{10, 4}, {10, 4}, {10, 2}, {2, 2}, {3, 1}, {5, 1}});
      DescribeRunPlay();
      EXPECT_EQ(Told(), (Lines{"the hand off to Ray", "dive play", "Bay City will let him score!"}));
      EXPECT_EQ(Game.PlayEndLineWritten, 0);
    } else {
      // Only the absence of one line matters here, so the dice need no script and the rest of the
      // wording is left open.
      test::HighestRollsScope dice;
      DescribeRunPlay();
      EXPECT_FALSE(Contains(Told(), "Bay City will let him score!")) << c.call << " " << c.holdShort << " " << c.seconds;
    }
  }
}

TEST_F(RunNarration, AWrongWayLossTellsItsOwnTackle) {
  // Only OffensePlayCall changes; PlayedOffenseCall keeps "DIVE" from SetUp, and the run type is
  // still told as "dive play". The opening draws lack the (3, 1) and (5, 1) of a real dive, as no
  // lead blocker is looked for.
  Game.OffensePlayCall = "WRONGWAY";
  Game.YardsGained = -3;
  test::ScriptedDiceScope dice;
  Script(dice, {{10, 4}, {10, 4}, {10, 2}, {2, 2}});    // hand-off and run type
  Script(dice, {{10, 1}, {10, 1}, {3, 1}});              // the gate: a wrong-way run always passes
  Script(dice, {{5, 2}, {3, 1}, {2, 2}, {7, 2}});        // block sound, keyed runner, broken tackle
  Script(dice, {{4, 2}, {10, 2}, {3, 2}, {3, 2}});       // no "nowhere", "tackled by", no contact, no comment
  DescribeRunPlay();
  EXPECT_EQ(Told(), (Lines{"the hand off to Ray", "dive play", "he bounced out of the pack!", "he looks woozy",
                           "he's going the WRONG way!", "15", "10", "5", "tackled by Smith!"}));
  // The flag records that the run has already told its tackle, which is why no ordinary tackle
  // draws or second tackle line follow. The out-of-bounds narration reads it too.
  EXPECT_EQ(Game.TackleNarrated, 1);
  EXPECT_EQ(Narration.NarrationLineSound[2], 2);  // the block sound on the run-type line
}

// A blocker marked as bad on a loss gets the blame first, and the tackle is then worded as a
// continuation of that line, with "and". Slot 9 leads to "Off9" through the lineup.
TEST_F(RunNarration, AMissedBlockNamesTheBlockerAndTheTackle) {
  Game.YardsGained = -2;
  Game.BadRunBlocker = 9;
  test::ScriptedDiceScope dice;
  Script(dice, {{10, 4}, {10, 4}, {10, 2}, {2, 2}, {3, 1}, {5, 1}});
  // Unlike the wrong-way run, which passes this gate whatever it rolls, an ordinary loss needs
  // suitable values here to reach the run body.
  Script(dice, {{10, 9}, {10, 9}});  // the gate passes on its rolls
  Script(dice, {{5, 2}, {3, 1}, {2, 2}, {7, 2}});
  // "nowhere to go" (RandomRoll(4) not needed: a bad blocker on a loss), missed block,
  // tackle line, no contact, the missed-block tackle, no comment for a bad blocker.
  Script(dice, {{4, 2}, {10, 1}, {10, 3}, {10, 6}, {3, 2}, {10, 8}, {3, 1}});
  DescribeRunPlay();
  EXPECT_EQ(Told(), (Lines{"the hand off to Ray", "dive play", "Off9 missed a block", "and Smith brings down Ray"}));
}

// From 50 yards out, a gain of 15 passes the 45 and the 40 and ends at the 35. The last is told as
// the tackle spot and not as a mark, so it is not said twice.
TEST_F(RunNarration, AMidLengthRunCallsEachFiveYardMarkItPasses) {
  Game.YardsGained = 15;
  test::HighestRollsScope dice;
  DescribeRunPlay();
  EXPECT_EQ(Told(), (Lines{"Ray with the hand off", "dive play", "has room to run!", "to the 45", "to the 40",
                           "Smith with the tackle at the 35"}));
  EXPECT_EQ(Game.RunnerInOpenField, "Y");
  EXPECT_EQ(Game.RunTypeSpeechLine, 2);
  EXPECT_EQ(Narration.FirstDownNarrationLine, 4);  // one line after the open-field line
  EXPECT_EQ(Game.PlayEndLineWritten, 1);
  EXPECT_EQ(Narration.EventNarrationLines[1], "Smith with the tackle at the 35");
}

TEST_F(RunNarration, ALongRunSkipsTheOddMarksOfItsOwnHalf) {
  // Marks are counted in yards to the goal, and above 50 they are told as 100 minus the mark. The
  // run goes from 80 to 40, so mark 70 is told as "the 30" and mark 60 as "the 40".
  Game.YardsToGoal = 80;
  Game.YardsGained = 40;
  test::HighestRollsScope dice;
  DescribeRunPlay();
  const Lines lines = Told();
  for (const auto& line : lines) {
    // The leading blank matters: " 5" matches "the 5" but not "the 25", so each odd mark is listed
    // separately.
    for (const char* skipped : {" 5", " 15", " 25", " 35", " 45"}) {
      EXPECT_FALSE(line.size() >= 3 && line.ends_with(skipped)) << line;
    }
  }
  EXPECT_TRUE(Contains(lines, "to the 30"));  // mark 70
  EXPECT_TRUE(Contains(lines, "the 40"));     // mark 60
  EXPECT_TRUE(Contains(lines, "the 50"));     // mark 50
}

TEST_F(RunNarration, NoMarkLineOnceFourteenLinesExist) {
  // Filling the buffer in advance brings the run to the limit for marks at once. Marks are dropped
  // there, but the tackle is not, so the play still gets its ending.
  for (int i = 1; i <= 14; ++i) OpenNarrationLine("before " + std::to_string(i));
  Game.YardsGained = 15;
  test::HighestRollsScope dice;
  DescribeRunPlay();
  const Lines lines = Told();
  EXPECT_FALSE(Contains(lines, "to the 45"));
  EXPECT_FALSE(Contains(lines, "to the 40"));
  EXPECT_EQ(lines.back(), "Smith with the tackle at the 35");
}

// ---- Missed tackles ----

TEST_F(RunNarration, AMissedTackleNeverNamesTheTacklerNorTheSameDefenderTwiceRunning) {
  // The final tackler is moved to slot 7 so that a defender drawn from that slot can be turned
  // down: a man who makes the tackle cannot also have missed it.
  Game.TacklerRosterSlot = 7;
  Game.YardsGained = 2;
  // DescribeMissedTackle is called on its own here, so the carrier's name that "shook him off"
  // needs has to be set by hand.
  Narration.BallCarrierName = "Ray";
  OpenNarrationLine("run");
  {
    test::ScriptedDiceScope dice;
    // A rejected tackler costs two draws, without the RandomRoll(2) that follows for other
    // candidates. A repeated defender, below, costs all three, so the two checks sit at different
    // points of the search.
    Script(dice, {{11, 7}, {10, 1}});           // the tackler: rejected
    Script(dice, {{11, 8}, {10, 1}, {2, 2}});   // slot 8 accepted
    Script(dice, {{10, 3}, {5, 2}});
    DescribeMissedTackle();
  }
  EXPECT_EQ(Told(), (Lines{"run", "Def8 missed him"}));
  EXPECT_EQ(Game.MissedTackleDefender, 8);
  // Points to the line that names the defender. After the second call it is 3, for "hit by Def9",
  // and not 4, the follow-up about the runner.
  EXPECT_EQ(Game.MissedTackleLine, 2);
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{11, 8}, {10, 1}, {2, 2}});   // Def8 again: rejected
    Script(dice, {{11, 9}, {10, 1}, {2, 2}});   // Def9 accepted
    Script(dice, {{10, 5}, {5, 1}, {10, 4}});   // then "hit by" and "shook him off"
    DescribeMissedTackle();
  }
  EXPECT_EQ(Told(), (Lines{"run", "Def8 missed him", "hit by Def9", "Ray shook him off"}));
  // Accepted defenders are kept in order from index 1, and the latest also becomes the assisting
  // tackler. The rejected draws leave no entry.
  EXPECT_EQ(Game.NarratedTacklerCount, 2);
  EXPECT_EQ(Game.NarratedTacklerSlots[1], 8);
  EXPECT_EQ(Game.NarratedTacklerSlots[2], 9);
  EXPECT_EQ(Game.AssistTacklerSlot, 9);
  EXPECT_EQ(Game.AssistTacklerName, "Def9");
  EXPECT_EQ(Game.MissedTackleLine, 3);
}

TEST_F(RunNarration, AMissedTackleIsNotToldWhenNoDefenderCanBeNamed) {
  Game.YardsGained = 30;
  // Odd slots hold the tackler and even slots nobody, so no draw can give a usable name. The
  // search has to give up instead of drawing forever, and must leave the line count and both
  // records at 0.
  for (int slot = 1; slot <= LineupSlotCount; ++slot) League.DefenseLineups[2][1][slot] = slot % 2 ? 3 : 0;
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    SeedRandom(seed);
    ResetNarrationLines();
    DescribeMissedTackle();
    EXPECT_EQ(Narration.NarrationLineCount, 0) << seed;
    EXPECT_EQ(Game.NarratedTacklerCount, 0) << seed;
    EXPECT_EQ(Game.MissedTackleLine, 0) << seed;
  }
}

TEST_F(RunNarration, NoMissedTackleAfterTheBreakawayCall) {
  Game.BreakawayCalled = 1;
  test::ScriptedDiceScope dice;  // no draw at all
  DescribeMissedTackle();
  EXPECT_EQ(Narration.NarrationLineCount, 0);
}

// ---- The tackle ----

TEST_F(RunNarration, TheTackleLineAndItsSpotShareALineUpTo39Characters) {
  // 60 yards to the goal less a gain of 25 gives the 35 in every row.
  Game.YardsToGoal = 60;
  Game.YardsGained = 25;
  const struct {
    std::string tackler;
    Lines lines;
  } cases[] = {
      {"Smith", {"Smith brings him down at the 35"}},
      {"Vanderkellenberg", {"Vanderkellenberg brings him down", "at the 35"}},
      {"Vanderkellenbe", {"Vanderkellenbe brings him down at the 35"}},  // 30 + 9: still one line
      {"Vanderkellenber", {"Vanderkellenber brings him down", "at the 35"}},  // 31 + 9
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    Game.TacklerName = c.tackler;
    test::ScriptedDiceScope dice;
    Script(dice, OrdinaryTackle(4));
    Script(dice, {{25, 25}, {2500, 2}});  // no finishing tackle, no phantom fumble
    DescribeBallCarrierDown();
    EXPECT_EQ(Told(), c.lines) << c.tackler;
    // The event entry keeps the joined sentence even where the told text was split over two lines.
    EXPECT_EQ(Narration.EventNarrationLines[1], c.tackler + " brings him down at the 35");
    EXPECT_EQ(Narration.NarrationLineSound[1], 1);
    EXPECT_EQ(Game.SpotYardLineText, "at the 35");
    EXPECT_EQ(Game.PlayEndLineWritten, 1);
  }
}

// Each row stops the tackle narration before its first draw, which the empty script checks, and
// leaves the play without an end line.
TEST_F(RunNarration, NoTackleLineForAScoreAGoalLineRunNoTacklerAKneelOrAGoodTwoPointRun) {
  const struct {
    std::string what, touchdown, call, tryChoice;
    int gained, toGoal, tackler;
  } cases[] = {
      {"touchdown", "Y", "DIVE", "", 5, 50, 3},
      {"gain reaches the goal", "N", "DIVE", "", 50, 50, 3},
      {"no tackler", "N", "DIVE", "", 5, 50, 0},
      {"kneel", "N", "QBKNEEL", "", -1, 50, 3},
      {"two-point run of 2", "N", "DIVE", "TRYTWO", 2, 3, 3},
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    Game.TouchdownScored = c.touchdown;
    Game.OffensePlayCall = c.call;
    Game.TryChoice = c.tryChoice;
    Game.YardsGained = static_cast<int16_t>(c.gained);
    Game.YardsToGoal = static_cast<int16_t>(c.toGoal);
    Game.TacklerRosterSlot = c.tackler;
    test::ScriptedDiceScope dice;  // nothing drawn
    DescribeBallCarrierDown();
    EXPECT_EQ(Narration.NarrationLineCount, 0) << c.what;
    EXPECT_EQ(Game.PlayEndLineWritten, 0) << c.what;
  }
}

// Partner of the last row above: with 3 yards to go on a two-point try, a gain of 2 already counts
// as good, but a gain of 1 is a tackle, at 3 - 1 = 2.
TEST_F(RunNarration, ATwoPointRunShortOfTheLineIsTackled) {
  Game.TryChoice = "TRYTWO";
  Game.YardsToGoal = 3;
  Game.YardsToGo = 3;
  Game.YardsGained = 1;
  test::ScriptedDiceScope dice;
  Script(dice, OrdinaryTackle(16));
  Script(dice, {{25, 1}, {2500, 2}});
  DescribeBallCarrierDown();
  EXPECT_EQ(Told(), (Lines{"Smith tackles him at the 2"}));
}

TEST_F(RunNarration, ARunTowardsTheSidelineMayEndOutOfBoundsAndTellsNothingMore) {
  // Once the run has been told as heading for the sideline, a 1 on RandomRoll(4) takes it out of
  // bounds. DescribeBallCarrierDown then only sets the flag, and DescribeTackleSpot has to be
  // called to tell the ending.
  Game.SidelineCutMentioned = 1;
  Game.YardsGained = 8;
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(4, 1);
  DescribeBallCarrierDown();
  EXPECT_EQ(Game.EndedOutOfBounds, "Y");
  EXPECT_EQ(Narration.NarrationLineCount, 0);
}

TEST_F(RunNarration, AFacemaskTackleIsCountedUnlessItGoesUncalled) {
  LeagueRules.RulesYear = 2012;
  LeagueRules.PenaltyOptions[7] = 3;
  Game.YardsToGoal = 60;
  Game.YardsGained = 25;
  // Follows the ordinary tackle up to the 200 roll, where 1 chooses the facemask and the next draw
  // its wording. The 50 roll added by each block decides the call: 2 means called, 1 means let go.
  const Rolls before = {{50, 2}, {20, 20}, {100, 100}, {100, 100}, {100, 100}, {1000, 2}, {200, 1}, {10, 1}};
  {
    test::ScriptedDiceScope dice;
    Script(dice, before);
    Script(dice, {{50, 2}, {2500, 2}});
    DescribeBallCarrierDown();
  }
  EXPECT_EQ(Told(), (Lines{"Smith yanks him down by the facemask!"}));  // no spot after a called facemask
  EXPECT_EQ(Game.FacemaskLineIndex, 1);
  EXPECT_EQ(Game.FacemaskTackleTally, 1);
  EXPECT_EQ(Game.FacemaskNotCalled, 0);

  ResetNarrationLines();
  {
    test::ScriptedDiceScope dice;
    Script(dice, before);
    Script(dice, {{50, 1}, {2500, 2}});
    DescribeBallCarrierDown();
  }
  // An uncalled facemask keeps its spot, on a line of its own because 37 + 9 characters exceed 39.
  EXPECT_EQ(Told(), (Lines{"Smith yanks him down by the facemask!", "at the 35"}));
  EXPECT_EQ(Game.FacemaskLineIndex, 0);
  // The tally still holds the 1 from the first block, so this shows that the uncalled facemask
  // added nothing.
  EXPECT_EQ(Game.FacemaskTackleTally, 1);
  EXPECT_EQ(Game.FacemaskNotCalled, 1);
}

TEST_F(RunNarration, AScramblingQuarterbackSlides) {
  Game.OffensePlayCall = "SCRAMBLE";
  Game.YardsToGoal = 43;
  Game.YardsGained = 8;
  League.SlotPlayerStats[RealStatSet][1][1].SeasonYearOffset = 150;
  // At 40 the runner gets one more draw than at 30: 1 on RandomRoll(3) gives "old body" after yet
  // another draw, 2 gives "old bones" directly. The spot is 43 - 8 = 35, and the tackler is not
  // named, since nobody brought him down.
  const struct {
    int age;
    Rolls rolls;
    std::string line;
  } cases[] = {
      {30, {{10, 1}, {5, 1}, {100, 2}}, "slides down at the 35"},
      {30, {{10, 6}, {5, 1}, {100, 1}}, "he's slides down at the 35"},
      {40, {{10, 4}, {5, 1}, {3, 1}, {10, 3}, {100, 2}}, "slides his old body down at the 35"},
      {40, {{10, 4}, {5, 1}, {3, 2}, {100, 1}}, "slides his old bones down at the 35"},
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    League.SlotPlayerIds[1][1].Age = static_cast<uint8_t>(c.age);
    test::ScriptedDiceScope dice;
    Script(dice, {{7, 1}, {100, 30}});
    Script(dice, c.rolls);
    DescribeBallCarrierDown();
    EXPECT_EQ(Told(), (Lines{c.line})) << c.age;
  }
}

TEST_F(RunNarration, ABigHitOnALossGetsAnExclamation) {
  // A loss of 2 from the 50 leaves 52 yards to the goal, told as 100 - 52 = 48.
  Game.YardsGained = -2;
  test::ScriptedDiceScope dice;
  // No big hit by the first roll, the loss makes it one; no dive below 0; "decked by";
  // the spot with "!" for a loss; no phantom fumble.
  Script(dice, {{50, 2}, {10, 1}, {20, 1}, {10, 2}, {10, 5}, {2500, 2}});
  DescribeBallCarrierDown();
  EXPECT_EQ(Told(), (Lines{"decked by Smith at the 48!"}));
}

// ---- Out of bounds ----

TEST_F(RunNarration, TheOutOfBoundsLineAndItsSpot) {
  Game.YardsToGoal = 20;
  Game.YardsGained = 8;
  const struct {
    std::string tackler, headOut;
    Rolls rolls;
    Lines lines;
  } cases[] = {
      {"Smith", "N", {{10, 7}, {10, 2}, {10, 1}}, {"Smith pushed him out at the 12"}},
      {"Smith", "N", {{10, 7}, {10, 2}, {10, 2}}, {"Smith pushed him out near the 12"}},
      {"Smith", "N", {{10, 9}, {10, 2}, {10, 3}}, {"pushed out by Smith at about the 12"}},
      {"Smith", "N", {{10, 1}}, {"out of bounds", "at the 12", "Smith gets the tackle"}},
      {"Smith", "N", {{10, 7}, {10, 1}, {10, 6}}, {"stepped out at the 12"}},
      {"Smith", "Y", {{10, 7}, {10, 8}, {10, 5}}, {"dives out at the 12"}},
      {"Smith", "Y", {{10, 7}, {10, 9}, {10, 2}, {10, 1}}, {"Smith pushed him out at the 12"}},
      // 39 + 8 + 2 = 49 characters: the spot takes a line of its own.
      {"Vanderkellenberg-Oyelara", "N", {{10, 2}, {10, 2}, {10, 1}}, {"knocked out by Vanderkellenberg-Oyelara", "at the 12"}},
      // 35 + 8 + 2 = 45 with " at the "; 44 is the most one line holds.
      {"Vanderkellenberg-Oye", "N", {{10, 7}, {10, 2}, {10, 1}}, {"Vanderkellenberg-Oye pushed him out", "at the 12"}},
      {"Vanderkellenberg-Oy", "N", {{10, 7}, {10, 2}, {10, 1}}, {"Vanderkellenberg-Oy pushed him out at the 12"}},
  };
  for (const auto& c : cases) {
    ResetNarrationLines();
    Game.TacklerName = c.tackler;
    Game.HeadOutOfBounds = c.headOut;
    test::ScriptedDiceScope dice;
    Script(dice, c.rolls);
    DescribeTackleSpot();
    EXPECT_EQ(Told(), c.lines) << c.tackler << " " << c.rolls.size();
    // Here the field holds the bare number, while the ordinary tackle stores the whole phrase "at
    // the 35". Code that reads it must know which of the two ran.
    EXPECT_EQ(Game.SpotYardLineText, "12");
  }
}

TEST_F(RunNarration, TheOutOfBoundsWordingReplacesATackleTheRunAlreadyTold) {
  Game.YardsToGoal = 20;
  Game.YardsGained = 8;
  Game.TackleNarrated = 1;
  // Stands for the line the run body would have left. One line remains afterwards, so the new
  // wording overwrites this one instead of being added below it.
  OpenNarrationLine("tackled by Smith");
  test::ScriptedDiceScope dice;
  Script(dice, {{10, 8}, {10, 2}, {10, 4}});
  DescribeTackleSpot();
  EXPECT_EQ(Told(), (Lines{"Smith hits him out around the 12"}));
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// Many seeded runs of every call: the buffer and the marks stay in range, and the defenders
// told missing a tackle are never the tackler nor the same one twice running.
TEST_F(RunNarration, SeededRunsOfEveryCallKeepTheirPromises) {
  const char* calls[] = {"DIVE",      "TRAP",     "OFFTACKLE", "SWEEP",     "FAKEREVERSE", "STRETCH",   "PITCH",
                         "QUICK",     "DELAYDRAW", "DRAW",     "STATUE",    "REVERSE",     "DOUBLEREV", "ENDAROUND",
                         "JETSWEEP",  "OVERTOP",  "PUSH",      "QBSNEAK",   "QBPITCH",     "BOOTLEG",   "SCRAMBLE-PITCH",
                         "BUSTED",    "BUSTEDL",  "SCRAMBLE",  "QBKNEEL",   "TAKESAFETY",  "FAKERUN",   "FAKERUN-HOLDER",
                         "BADSNAP-HOLDERRUN", "BADSNAP", "FUMBLEPUNT", "FUMBLEPUNT-RUN", "WRONGWAY", "NOSUCHCALL"};
  League.SlotPlayerStats[RealStatSet][1][1].RushAttempts = 250;
  League.SlotPlayerStats[RealStatSet][1][1].RushLong = 70;
  uint64_t seed = 0;
  for (const char* call : calls) {
    for (int i = 0; i < 40; ++i) {
      // A new seed for each play makes a failure repeatable from the seed in its message. The 34
      // calls with 40 plays each use seeds 1 to 1360.
      SeedRandom(++seed);
      ResetPlayState();
      ResetNarrationLines();
      Game.OffensePlayCall = call;
      Game.PlayedOffenseCall = call;
      // Sides alternate with the seed: an even seed gives the ball to side 1, an odd one to side
      // 2, and 3 minus the offence is the other side.
      Game.OffenseSide = static_cast<uint16_t>(1 + seed % 2);
      Game.DefenseSide = static_cast<uint16_t>(3 - Game.OffenseSide);
      // SetUp fills lineups for only one arrangement of the sides, so they are copied to whichever
      // sides play now. When the sides are unchanged, the copy is onto itself.
      League.DefenseLineups[Game.DefenseSide][1] = League.DefenseLineups[2][1];
      League.OffenseLineups[Game.OffenseSide][1] = League.OffenseLineups[1][1];
      Game.YardsToGoal = static_cast<int16_t>(RandomRoll(99));
      // Gives gains from -14 up to exactly the distance to the goal. With 50 yards to go the roll
      // is 1 to 65 and the gain -14 to 50, so only the top value is a touchdown.
      Game.YardsGained = static_cast<int16_t>(RandomRoll(Game.YardsToGoal + 15) - 15);
      Game.TouchdownScored = Game.YardsGained >= Game.YardsToGoal ? "Y" : "N";
      // Tackler and assistant are drawn independently and may be the same man, which the narrator
      // has to cope with.
      Game.TacklerRosterSlot = RandomRoll(11);
      Game.AssistTacklerSlot = RandomRoll(11);
      Game.TacklerName = "Tackler";
      DescribeRunPlay();
      // A run that ended out of bounds has no ending yet, so the spot narration is called as its
      // second step.
      if (Game.EndedOutOfBounds == "Y") DescribeTackleSpot();
      // An assertion that ends the test, unlike the checks below, because a count beyond the
      // buffer makes the rest of the play's state meaningless.
      ASSERT_LE(Narration.NarrationLineCount, NarrationLineCapacity) << call << " " << seed;
      for (int k = 1; k <= Game.NarratedTacklerCount; ++k) {
        if (Game.RunTacklerNamed == 1 && k == 1) continue;  // the broken first tackle names the second defender
        EXPECT_NE(Game.NarratedTacklerSlots[k], Game.TacklerRosterSlot) << call << " " << seed;
        // The exemption above covers only the first entry's comparison with the tackler; the
        // second entry is still compared with the first.
        if (k > 1) {
          EXPECT_NE(Game.NarratedTacklerSlots[k], Game.NarratedTacklerSlots[k - 1]) << call << " " << seed;
        }
      }
      if (Game.TouchdownScored == "Y") {
        EXPECT_EQ(Game.PlayEndLineWritten, 0) << call << " " << seed;
      }
      EXPECT_GE(Game.MissedTackleDefender, 0);
      EXPECT_LE(Game.MissedTackleDefender, 11);
    }
  }
}

// Every kind of piece a wording names: the play's cast, the tacklers (trimmed), the defence's
// location, a drawn phrase (as drawn, or trimmed) by its number as the C library reads it,
// pieces the caller gives (which come before the standard ones), and what names nothing.
TEST_F(RunNarration, SayFillsEveryPieceAWordingNames) {
  Narration.QuarterbackName = "Lee";
  Narration.BallCarrierName = "Ray";
  Narration.KickerName = "Kay";
  // The qualification is needed: inside a test body a plain Run finds the member function of the
  // GoogleTest base class first.
  gv::Run.Direction = "left";
  gv::Run.SecondSlotName = "Bee";
  // The blanks around these names and phrases are deliberate. They show that {T}, {A} and {DEF}
  // are trimmed, while {P57} keeps its two trailing blanks unless "-trim" is added.
  Game.TacklerName = "  Smith   ";
  Game.AssistTacklerName = "Jones ";
  League.SlotTeam[2].LocationName = " Bay City  ";
  Phrases.PlayPhraseChoice[57] = "has him!  ";
  Phrases.PlayPhraseChoice[2] = " nailed by ";
  const struct {
    std::string pattern;
    std::vector<SayPiece> pieces;
    std::string said;
  } cases[] = {
      {"{Q} hands to {C} going {D}", {}, "Lee hands to Ray going left"},
      {"{K}/{B2}", {}, "Kay/Bee"},
      {"{T} and {A} bring him down", {}, "Smith and Jones bring him down"},
      {"stopped by {DEF}", {}, "stopped by Bay City"},
      {"{X} {P57}.", {{"X", "Smith"}}, "Smith has him!  ."},
      {"{P2-trim}{C}", {}, "nailed byRay"},
      {"[{P57-trim}]", {}, "[has him!]"},
      {"{P 57}|{P+57}|{P057}|{P57x}", {}, "has him!  |has him!  |has him!  |has him!  "},
      {"<{P0}{P201}{P-2}{Pxx}{P}{P99999999999}{P+-2}>", {}, "<>"},
      {"{Q} and {Q}", {{"Q", "Jay"}}, "Jay and Jay"},
      {"<{Z}{}>", {}, "<>"},
      {"open {Q", {}, "open {Q"},
      {"no pieces", {}, "no pieces"},
  };
  for (const auto& c : cases) {
    std::string said;
    switch (c.pieces.size()) {
      case 0: said = Say(c.pattern); break;
      // Only the first piece is passed on, so a row with two pieces would need a branch of its
      // own.
      default: said = Say(c.pattern, {c.pieces[0]}); break;
    }
    EXPECT_EQ(said, c.said) << c.pattern;
  }
}

}  // namespace
}  // namespace gv
