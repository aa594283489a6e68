/*
 * Checks, phrase by phrase, the play-by-play told while a passer drops back, fakes, is rushed,
 * waits in the pocket or scrambles. A typical test sets the shared game state, puts the lines
 * already told in place with Start, runs one or more Describe calls under a dice scope and
 * compares what Told returns. A scripted roll is a pair of die size and result, and the scripts
 * follow the order in which the narration draws, so an added, dropped or moved draw breaks a test
 * even when the wording is unchanged. Many expectations also hang on the line told just before,
 * because it decides whether the passer is named, called "he" or left out.
 */
#include <gtest/gtest.h>

#include <string>

#include "PassPiecesFixture.h"
#include "engine/EngineHooks.h"

namespace gv::test {
namespace {

using DropBack = PassPieces;

// ---- The drop-back and the trick calls ----

TEST_F(DropBack, AFakeFieldGoalTellsTheKickTheHolderTheSnapAndThePass) {
  Game.OffensePlayCall = Game.PlayedOffenseCall = "FAKEPASS-HOLDER";
  // The attempt is longer than the yards to goal, by an amount that depends on the rules year: 23
  // becomes 41 (plus 18) after 2007, and 40 (plus 17) in 2007 itself.
  Game.YardsToGoal = 23;
  Narration.KickerName = "Kowalski";
  Narration.HolderName = "Pruitt";
  Narration.SnapperName = "Dunne";
  // The 2008 and 2007 rows sit on either side of the rule change. The fake roll is independent of
  // the year: a 1 on the two-sided die adds "fake!", a 2 leaves it out.
  const struct {
    int rulesYear;
    int fakeRoll;
    Lines lines;
  } cases[] = {
      {2010, 1, {"41 yard attempt for Kowalski", "Pruitt to hold", "the snap from Dunne", "fake!", "Pruitt is looking to pass!"}},
      {2008, 2, {"41 yard attempt for Kowalski", "Pruitt to hold", "the snap from Dunne", "Pruitt is looking to pass!"}},
      {2007, 1, {"40 yard attempt for Kowalski", "Pruitt to hold", "the snap from Dunne", "fake!", "Pruitt is looking to pass!"}},
  };
  for (const auto& c : cases) {
    Start({"4th and 6"});
    LeagueRules.RulesYear = static_cast<int16_t>(c.rulesYear);
    {
      ScriptedDiceScope dice;
      Script(dice, {{2, c.fakeRoll}});
      DescribeDropBack();
    }
    Lines expected{"4th and 6"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(Told(), expected) << c.rulesYear;
    // Lines count from 1 and "4th and 6" is the first, so the attempt line is number 2.
    EXPECT_EQ(Game.VideoCommentLine, 2) << "the first drop-back line is the video's comment";
    EXPECT_EQ(Game.FieldGoalDistance, c.rulesYear > 2007 ? 41 : 40);
  }
}

TEST_F(DropBack, AFakePuntNamesTheLongSnapper) {
  Game.OffensePlayCall = Game.PlayedOffenseCall = "FAKEPASS";
  // The snapper is found through the depth chart here, unlike the field goal test, which sets his
  // name directly. The padded roster name must come out trimmed, both in the told line and in
  // Narration.SnapperName.
  League.LongSnapperPlayer[1] = 9;
  League.PlayerLastNames[1][9] = "Dunne   ";
  Narration.PunterName = "Lanier";
  {
    ScriptedDiceScope dice;
    // Nothing is scripted, so the fake punt has to be told without a single draw; there is no
    // optional "fake!" line as with the field goal.
    DescribeDropBack();
  }
  EXPECT_EQ(Told(), (Lines{"Lanier back to punt", "the snap from Dunne", "Lanier is looking to pass!"}));
  EXPECT_EQ(Narration.SnapperName, "Dunne");
}

TEST_F(DropBack, AFleaFlickerIsCalledOnlyOneTimeInThree) {
  Game.OffensePlayCall = Game.PlayedOffenseCall = "FLEAFLKR";
  // Runs through every face of the three-sided die; only a 1 adds the call, and the two lines
  // before it stay the same.
  for (int roll : {1, 2, 3}) {
    Start({});
    {
      ScriptedDiceScope dice;
      Script(dice, {{3, roll}});
      DescribeDropBack();
    }
    Lines expected{"hand off to Ray", "he pitches it back to Brown"};
    if (roll == 1) expected.push_back("flea flicker!");
    EXPECT_EQ(Told(), expected) << roll;
  }
}

TEST_F(DropBack, TheReverseGoesToTheBackBehindTheBacksUnlessHeIsTheTarget) {
  Game.OffensePlayCall = Game.PlayedOffenseCall = "REVERSEFLEAFLKR";
  const int backs = Formations.OffenseFormationBacks[1];
  // The player behind the backs is looked up at backs + 1, so these bounds keep that index between
  // 1 and 10 before it is used.
  ASSERT_GE(backs, 0);
  ASSERT_LE(backs, 9);
  const std::string behind = League.PlayerLastNames[1][backs + 1];
  for (const bool target : {false, true}) {
    Start({});
    Game.BallCarrier = target ? backs + 1 : 11;
    {
      ScriptedDiceScope dice;
      // Both passes use the same rolls, so a different runner can come only from the ball carrier.
      // The closing 2 on the three-sided die keeps "flea flicker!" out, as in the test above.
      Script(dice, {{10, 3}, {10, 4}, {3, 2}});
      DescribeDropBack();
    }
    const std::string runner = target ? "Off5" : behind;
    EXPECT_EQ(Told(), (Lines{"Brown gives to Ray", runner + " on the reverse!", "he pitches it back to Brown"})) << target;
    EXPECT_EQ(Narration.FirstBackName, runner);
  }
}

// A drop-back phrase longer than 29 characters gives way to the short fixed wording.
TEST_F(DropBack, ALongDropBackPhraseFallsBackToTheShortWording) {
  // This phrase has 32 characters, over the limit even before a name is put in front of it.
  Phrases.PlayPhraseChoice[23] = "drops back and surveys the field";
  const struct {
    int roll;
    // The ten-sided roll picks between the two short wordings: 1 and 3 give "fades back", while 4,
    // 7 and 10 give plain "back".
    const char* line;
  } cases[] = {{4, "Brown back to pass"}, {7, "Brown back to pass"}, {10, "Brown back to pass"},
               {1, "Brown fades back to pass"}, {3, "Brown fades back to pass"}};
  for (const auto& c : cases) {
    Start({"3rd and 7"});
    {
      ScriptedDiceScope dice;
      Script(dice, {{10, c.roll}, {2, 2}});  // the wording, then no further drop
      DescribeDropBack();
    }
    EXPECT_EQ(Told(), (Lines{"3rd and 7", c.line})) << c.roll;
  }
  // A phrase that fits stands as it is, with no wording drawn.
  Phrases.PlayPhraseChoice[23] = "fades back to pass";
  Start({"3rd and 7"});
  {
    ScriptedDiceScope dice;
    Script(dice, {{2, 2}});
    DescribeDropBack();
  }
  EXPECT_EQ(Told(), (Lines{"3rd and 7", "Brown fades back to pass"}));
}

TEST_F(DropBack, AfterALineNamingThePasserTheDropBackSaysHe) {
  // Among these rows a roll of 1 or 4 leaves the subject out altogether and a 5 keeps it as "he".
  // The last row ends in blanks, which must not hide the name at the end of the line.
  const struct {
    const char* before;
    int roll;
    const char* line;
  } cases[] = {
      {"Brown in the shotgun", 1, "fades back to pass"},
      {"Brown in the shotgun", 4, "drops back to pass"},
      {"the snap to Brown  ", 5, "he fades back to pass"},
  };
  for (const auto& c : cases) {
    Start({c.before});
    {
      ScriptedDiceScope dice;
      Script(dice, {{10, c.roll}, {2, 2}});
      DescribeDropBack();
    }
    EXPECT_EQ(Told(), (Lines{c.before, c.line})) << c.before << " " << c.roll;
  }
  // The roll-out keeps the subject rule.
  Game.QbRollout = "Y";
  Start({"Brown in the shotgun"});
  {
    ScriptedDiceScope dice;
    Script(dice, {{10, 5}});
    DescribeDropBack();
  }
  EXPECT_EQ(Told(), (Lines{"Brown in the shotgun", "he rolls outside"}));
  // The down line does not name the passer, so the roll-out uses his name and a wording that needs
  // no draw; the case above spends one ten-sided roll on it.
  Start({"3rd and 7"});
  {
    ScriptedDiceScope dice;
    DescribeDropBack();
  }
  EXPECT_EQ(Told(), (Lines{"3rd and 7", "Brown sprints outside"}));
}

TEST_F(DropBack, TheCallShapesTheDropAndTheFadeRouteTakesAQuickDrop) {
  // The leading two-sided roll decides on a further drop: 1 takes it, 2 normally does not. The
  // last row rolls a 2 and still gets a drop wording, because its route is QUICK.
  const struct {
    const char* call;
    const char* route;
    Rolls rolls;
    const char* line;
  } cases[] = {
      {"SHORT", "CROSS", {{2, 1}, {10, 3}}, "Brown with 3 step drop"},
      {"BOMB", "FLY", {{2, 1}, {10, 1}}, "Brown fades back to pass"},  // 31 characters: the short form
      {"LONG", "FLY", {{2, 1}, {10, 3}}, "Brown with a 7 step drop"},
      {"MEDIUM", "CROSS", {{2, 1}, {2, 2}, {3, 1}}, "takes a 5 step drop"},
      {"MEDIUM", "FADE", {{2, 1}, {2, 2}, {3, 2}}, "Brown with a quick drop"},
      {"SHORT", "QUICK", {{2, 2}, {10, 4}}, "Brown sets to throw"},  // a quick route always drops
  };
  for (const auto& c : cases) {
    Start({"1st and 10"});
    Game.OffensePlayCall = c.call;
    Game.PassRoute = c.route;
    {
      ScriptedDiceScope dice;
      Script(dice, c.rolls);
      DescribeDropBack();
    }
    EXPECT_EQ(Told(), (Lines{"1st and 10", c.line})) << c.call << " " << c.route;
  }
}

// ---- Play action ----

TEST_F(DropBack, ThePlayActionFakeIsToldOnlyWithABackAndACompletionOrLuck) {
  Game.PassResult = "C";
  Start({});
  {
    ScriptedDiceScope dice;
    Script(dice, {{10, 1}, {5, 1}, {10, 2}});
    DescribePlayAction();
  }
  // The fake needs a back to receive it, so this text is expected only when the formation has one.
  if (Formations.OffenseFormationBacks[1] > 0) {
    EXPECT_EQ(Told(), (Lines{"Brown hands to Ray", "Brown still has it", "great play action!"}));
  }
  Game.PassResult = "X";
  Start({});
  {
    ScriptedDiceScope dice;
    Script(dice, {{10, 4}, {5, 1}});
    // With no completion, the fake depends on luck: one more draw on a thirty-sided die, made only
    // if there is a back. The 2 fails it, so just "play action" is told. The completed pass above
    // goes without this draw.
    if (Formations.OffenseFormationBacks[1] > 0) dice->ExpectRoll(30, 2);
    DescribePlayAction();
  }
  EXPECT_EQ(Told(), (Lines{"play action"}));
}

// ---- Short play-by-play ----

TEST_F(DropBack, ShortPlayByPlayLeavesOutTheRushThePocketAndTheScramble) {
  ProgramSettings.ShortPbp = 1;
  Game.QbHurried = "Y";
  Game.QbScrambleYards = 5;
  Start({"Brown fades back to pass"});
  {
    ScriptedDiceScope dice;  // any draw would fail the test
    DescribePassRush();
    DescribePocketTime();
    DescribeScramble();
  }
  EXPECT_EQ(Told(), (Lines{"Brown fades back to pass"}));
  // The drop-back and the play action still write.
  {
    ScriptedDiceScope dice;
    // One script serves both calls in turn: the ten- and five-sided rolls go to the play action,
    // and the final two-sided 2 tells the drop-back to add no further drop. "play action" does not
    // name the passer, so the drop-back says "Brown" again.
    Script(dice, {{10, 5}, {5, 2}, {2, 2}});
    DescribePlayAction();
    DescribeDropBack();
  }
  EXPECT_EQ(Told(), (Lines{"Brown fades back to pass", "play action", "Brown fades back to pass"}));
}

// ---- The rush ----

TEST_F(DropBack, AHurriedPasserIsChasedAndSometimesGetsAway) {
  Game.QbHurried = "Y";
  Game.HurrierName = "Smith   ";
  // Fifty rushes in ten games, five a game, make the passer in slot 6 count as a runner.
  League.SlotPlayerStats[RealStatSet][1][6].Games = 10;
  League.SlotPlayerStats[RealStatSet][1][6].RushAttempts = 50;
  Start({"Brown fades back to pass"});
  {
    ScriptedDiceScope dice;
    Script(dice, {{10, 2}, {10, 1}, {4, 2}, {3, 1}, {2, 1}, {10, 5}, {10, 2}});
    DescribePassRush();
  }
  EXPECT_EQ(Told(), (Lines{"Brown fades back to pass", "heavy rush", "Smith chasing Brown"}));
  EXPECT_EQ(Game.PassRushChaseNarrated, 1);
  // The padding is removed in the game state itself, not just in the told text.
  EXPECT_EQ(Game.HurrierName, "Smith");

  // Contact: a running passer is nailed, and on a sack gets away only one time in five.
  Game.PassResult = "K";
  for (const int escape : {1, 2}) {
    Start({"Brown fades back to pass"});
    {
      ScriptedDiceScope dice;
      // The first four rolls match the chase above; the two-sided roll then turns from 1 to 2, and
      // the text goes from a chase to a hit.
      Script(dice, {{10, 2}, {10, 1}, {4, 2}, {3, 1}, {2, 2}, {10, 3}, {10, 1}});
      // The uniform draw falls between whole-number rolls, so the script has to be given in pieces
      // in exactly this order.
      dice->ExpectUniform(0.5);
      Script(dice, {{5, escape}});
      // Only an escape needs a wording for the lost tackle, so this extra roll is expected just
      // for a 1.
      if (escape == 1) dice->ExpectRoll(10, 4);
      DescribePassRush();
    }
    Lines expected{"Brown fades back to pass", "nailed by Smith"};
    if (escape == 1) expected.push_back("Smith lost him!");
    EXPECT_EQ(Told(), expected) << escape;
  }
}

TEST_F(DropBack, WeakProtectionRewritesTheRushLine) {
  League.OffFormationPassBlock[1][1] = 20;
  Start({});
  {
    ScriptedDiceScope dice;
    // The opening 1 adds the coverage line, which the second half avoids by opening with a 2. The
    // fifteen-sided roll tests the line's blocking, and failing it costs a last roll for the
    // replacement wording.
    Script(dice, {{10, 1}, {10, 2}, {10, 6}, {4, 1}, {15, 1}, {10, 4}});
    DescribePassRush();
  }
  EXPECT_EQ(Told(), (Lines{"good coverage by Bay City", "poor protection by the Elm Ridge line"}));
  // A strong line holds: the rush line stands.
  League.OffFormationPassBlock[1][1] = 40;
  Start({});
  {
    ScriptedDiceScope dice;
    // A rating of 40 is tried with a 15, the top of the die. The rush line stays, so no roll for a
    // new wording follows.
    Script(dice, {{10, 2}, {10, 6}, {4, 1}, {15, 15}});
    DescribePassRush();
  }
  EXPECT_EQ(Told(), (Lines{"Bay City applying pressure"}));
}

// ---- The pocket ----

TEST_F(DropBack, ThePocketLinesFollowTheSubjectRule) {
  Game.PassDepth = 5;
  Start({"3rd and 7"});
  {
    ScriptedDiceScope dice;
    Script(dice, {{10, 4}, {5, 2}});
    dice->ExpectUniform(0.5);  // a passer who never runs stays in the pocket
    // The fifty-sided roll belongs to a passer who stays put; one who leaves the pocket draws a
    // three-sided and a ten-sided roll at this point instead.
    Script(dice, {{50, 2}});
    DescribePocketTime();
  }
  EXPECT_EQ(Told(), (Lines{"3rd and 7", "Brown with lots of time"}));
  Start({"Brown fades back to pass"});
  {
    ScriptedDiceScope dice;
    // The line before now names the passer, which costs one more ten-sided roll, the 2, than the
    // case above.
    Script(dice, {{10, 4}, {10, 2}, {5, 2}});
    dice->ExpectUniform(0.5);
    Script(dice, {{50, 2}});
    DescribePocketTime();
  }
  EXPECT_EQ(Told(), (Lines{"Brown fades back to pass", "he has good protection"}));
}

TEST_F(DropBack, ARunningQuarterbackRollsOutOfThePocket) {
  League.SlotPlayerStats[RealStatSet][1][6].Games = 10;
  League.SlotPlayerStats[RealStatSet][1][6].RushAttempts = 50;
  Start({"3rd and 7"});
  {
    ScriptedDiceScope dice;
    Script(dice, {{10, 2}, {5, 2}});
    // The same 0.5 that kept a passer without rushes in the pocket sends this one out, since his
    // five rushes a game raise the chance.
    dice->ExpectUniform(0.5);
    Script(dice, {{3, 1}, {10, 9}});
    DescribePocketTime();
  }
  EXPECT_EQ(Told(), (Lines{"3rd and 7", "Brown rolls out to buy some time"}));
  // After a line naming him, the roll-out drops the subject.
  Start({"Brown fades back to pass"});
  {
    ScriptedDiceScope dice;
    Script(dice, {{10, 2}, {10, 2}, {5, 2}});
    dice->ExpectUniform(0.5);
    Script(dice, {{3, 1}, {10, 1}});
    DescribePocketTime();
  }
  EXPECT_EQ(Told(), (Lines{"Brown fades back to pass", "is forced out of the pocket"}));
}

// ---- The scramble ----

TEST_F(DropBack, TheScrambleNamesTheNewHurrierThroughThePassRushChoice) {
  int calls = 0;
  // The hook replaces the engine's choice of rushers and holds calls by reference, so it must not
  // be run after this test ends.
  Engine.PickPassRushers = [&calls] {
    ++calls;
    Game.HurrierSlot = 7;
    Game.HurrierName = "Okafor  ";
  };
  Start({"Brown fades back to pass"});
  {
    ScriptedDiceScope dice;
    // The 1 on the twenty-sided die is what asks for a new hurrier; the next test rolls a 2 there
    // and goes straight on to the five-sided roll.
    Script(dice, {{10, 8}, {200, 2}, {25, 2}, {10, 2}, {10, 2}, {20, 1}, {2, 2}, {2, 1}, {5, 2}});
    DescribeScramble();
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Told(), (Lines{"Brown fades back to pass", "Okafor is after him", "still on his feet"}));
  EXPECT_EQ(Game.HurrierSlot, 7);
}

TEST_F(DropBack, ALongScramblePhraseOrANonQuarterbackPasserSaysScrambling) {
  Phrases.PlayPhraseChoice[73] = "is scrambling around out there";
  // Slot 6 is the quarterback. Rolls of 4 and 6 give him pocket wordings, but the same rolls for
  // slot 2 give "Brown scrambling". Only the slot changes, so the name stays Brown.
  const struct {
    int passerSlot;
    int roll;
    const char* line;
  } cases[] = {{6, 1, "Brown scrambling"}, {6, 4, "Brown leaving the pocket"}, {6, 6, "leaving the pocket"},
               {2, 4, "Brown scrambling"}, {2, 6, "Brown scrambling"}};
  for (const auto& c : cases) {
    Game.PasserSlot = c.passerSlot;
    Start({});
    {
      ScriptedDiceScope dice;
      Script(dice, {{10, c.roll}, {200, 2}, {25, 2}, {10, 2}, {10, 2}, {20, 2}, {5, 2}});
      DescribeScramble();
    }
    EXPECT_EQ(Told(), (Lines{c.line})) << c.passerSlot << " " << c.roll;
  }
}

// ---- Nobody open ----

TEST_F(DropBack, NoOpenReceiverRewritesTheCurrentLine) {
  Game.QbPressured = "Y";
  // The second line is the current one and is overwritten, so the number of lines stays at two.
  // The first remains and supplies the "he".
  Start({"Brown sets up", "Brown throws"});
  {
    ScriptedDiceScope dice;
    Script(dice, {{10, 5}});
    DescribeNoOpenReceiver();
  }
  EXPECT_EQ(Told(), (Lines{"Brown sets up", "he can't find a receiver"}));
  EXPECT_EQ(Game.NoOpenReceiverNarrated, 1);
  Game.QbPressured = "N";
  Start({"heavy rush", "Brown throws"});
  {
    ScriptedDiceScope dice;
    // Without pressure the script is longer, and the line credits the defense instead of speaking
    // of the passer.
    Script(dice, {{10, 1}, {2, 1}, {10, 4}});
    DescribeNoOpenReceiver();
  }
  EXPECT_EQ(Told(), (Lines{"heavy rush", "Bay City with good coverage downfield"}));
}

}  // namespace
}  // namespace gv::test

namespace gv::test {
namespace {

// A quarterback's scramble told by the run narration opens with the pass pieces' own lines:
// no empty run-type line is left behind them.
TEST_F(DropBack, AScrambleRunLeavesNoEmptyLineBeforeTheDropBack) {
  Game.PlayCategory = 1;
  Game.OffensePlayCall = Game.PlayedOffenseCall = "SCRAMBLE";
  Game.BallCarrier = 6;
  Game.BallCarrierSlot = 6;
  Game.YardsGained = 6;
  for (const char* playAction : {"N", "Y"}) {
    Game.PlayAction = playAction;
    Start({"3rd and 7"});
    {
      // No rolls are listed here, so the test checks only the shape of the account and survives
      // changes in wording or draw order.
      HighestRollsScope dice;
      DescribeRunPlay();
    }
    const Lines told = Told();
    // The down line and at least two more must be there; otherwise the loop below could pass with
    // hardly anything told.
    ASSERT_GE(told.size(), 3u);
    for (const auto& line : told) EXPECT_FALSE(line.empty()) << playAction;
  }
}

}  // namespace
}  // namespace gv::test

namespace gv::test {
namespace {

TEST_F(DropBack, TheTrickPassesTellTheirLateralsAndTheirPasser) {
  // The rows that hand off or throw to Ray rely on a running back in slot 1, so the test stops
  // here if the formation differs.
  ASSERT_EQ(Formations.OffenseSlotPositions[1][1], "RB");
  // The slot and name of the passer must agree in each row. PASSTOQB shows why: with slot 6 the
  // ball goes to Brown on a lateral, with slot 1 Ray takes a hand-off and looks to pass. In the
  // sweep rows a 1 means left and a 2 right.
  const struct {
    const char* call;
    int passerSlot;
    const char* passer;
    Rolls rolls;
    Lines lines;
  } cases[] = {
      {"PASSTOQB", 6, "Brown", {{10, 4}}, {"Brown fades back to pass", "short out to Brown", "complete", "that was a lateral"}},
      {"PASSTOQB", 1, "Ray", {{2, 2}}, {"hand off to Ray", "sweep right", "he's looking to pass!"}},
      {"RBPASS", 1, "Ray", {{2, 1}}, {"hand off to Ray", "sweep left", "he's looking to pass!"}},
      {"WRPASS", 2, "Hill", {{10, 1}}, {"Brown fades back to pass", "short out to Hill", "complete", "that's a lateral", "he's looking to pass!"}},
      {"TEPASS", 6, "Brown", {{10, 9}},
       {"Brown fades back to pass", "quick out to Ray", "complete", "that was a lateral", "back to Brown!", "he's looking to pass!"}},
      {"DOUBLEPASS", 1, "Ray", {}, {"Brown fades back to pass", "quick out to Ray", "complete", "that was a lateral", "he tosses it back to Brown!"}},
  };
  for (const auto& c : cases) {
    Start({});
    Game.OffensePlayCall = Game.PlayedOffenseCall = c.call;
    Game.PasserSlot = c.passerSlot;
    Narration.PasserName = c.passer;
    {
      ScriptedDiceScope dice;
      Script(dice, c.rolls);
      DescribeDropBack();
    }
    EXPECT_EQ(Told(), c.lines) << c.call << " " << c.passer;
  }
}

TEST_F(DropBack, TheSubjectRuleLooksAtTheStartAndTheTrimmedEndOfTheLineBefore) {
  // The start is a bare prefix match, so "Browning throws" counts, while a leading blank defeats
  // it. The end must be the name itself once trailing blanks are gone, so "to Browning" does not
  // count.
  const struct {
    const char* before;
    bool names;
  } cases[] = {{"Brown fades back", true}, {"quick out to Brown  ", true}, {" Brown throws", false},
               {"Browning throws", true}, {"to Browning", false}, {"", false}};
  for (const auto& c : cases) {
    Start({c.before, "current"});
    EXPECT_EQ(LineNamesPasser(1), c.names) << "'" << c.before << "'";
    EXPECT_EQ(PasserSubjectAt(2), c.names ? "he" : "Brown") << "'" << c.before << "'";
  }
  EXPECT_EQ(PasserSubjectAt(1), "Brown") << "no line before the first";
}

}  // namespace
}  // namespace gv::test
