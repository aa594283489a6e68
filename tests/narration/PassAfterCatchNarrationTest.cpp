/*
 * Checks what is told once a pass has been caught or picked off: the interception return and the
 * run after the catch. A test puts a play into the shared Game, League and Narration state, queues
 * die results in the order they will be drawn, makes one Describe call and compares the lines it
 * told. The Describe calls take no arguments, so a field written by one is input to the next and
 * has to be set again between cases. One seeded test chains the pieces of a whole pass play and
 * checks limits rather than wording.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PassPiecesFixture.h"

namespace gv::test {
namespace {

using AfterCatch = PassPieces;

// ---- The interception return ----

TEST_F(AfterCatch, TheInterceptionSpotIsClampedByTheCall) {
  ProgramSettings.ShortPbp = 1;
  Game.InterceptionReturnYards = 7;
  // A row gives the air yards before the call and the spot written back after it. The limits
  // depend on the play call: HAILMARY is held to 35 through 65, so 20 becomes 35 and 80 becomes
  // 65, while 50 is already inside and stays.
  const struct {
    const char* call;
    int air;
    // The one row with a draw is SHORT at 1 yard, where a 2 on the three-sided roll becomes the
    // spot. SHORT at 3 scripts no roll and keeps its value.
    Rolls rolls;
    int spot;
  } cases[] = {
      {"HAILMARY", 20, {}, 35}, {"HAILMARY", 80, {}, 65}, {"HAILMARY", 50, {}, 50},
      {"BOMB", 12, {}, 30},     {"BOMB", 31, {}, 31},     {"SCREEN", -8, {}, -5},
      {"SCREEN", -4, {}, -4},   {"SHORT", 1, {{3, 2}}, 2}, {"SHORT", 3, {}, 3},
      {"LONG", 10, {}, 15},     {"FLEAFLKR", 0, {}, 15},  {"MEDIUM", 2, {}, 5},
  };
  for (const auto& c : cases) {
    Start({"Brown throws"});
    Game.OffensePlayCall = c.call;
    Game.PassAirYards = c.air;
    {
      ScriptedDiceScope dice;
      Script(dice, c.rolls);
      DescribeInterceptionReturn();
    }
    EXPECT_EQ(Game.PassAirYards, c.spot) << c.call << " " << c.air;
    EXPECT_EQ(Told(), (Lines{"Brown throws", "return of 7"})) << c.call;
    EXPECT_EQ(Narration.NarrationLineCodes[2], 1) << "the return is the defence's line";
  }
}

// The 40 yards go untold: with ShortPbp on, the score takes the place of the "return of" line, and
// that line still gets code 1.
TEST_F(AfterCatch, ShortPlayByPlayTellsAReturnedTouchdownInOneLine) {
  ProgramSettings.ShortPbp = 1;
  Game.InterceptionReturnYards = 40;
  Game.TouchdownScored = "Y";
  Start({"intercepted by Kimura"});
  {
    ScriptedDiceScope dice;
    DescribeInterceptionReturn();
  }
  EXPECT_EQ(Told(), (Lines{"intercepted by Kimura", "Touchdown"}));
  EXPECT_EQ(Narration.NarrationLineCodes[2], 1);
}

// A 45-yard return from the 45 ends at the goal line: the short out's pick-six countdown.
TEST_F(AfterCatch, APickSixOnAShortOutCountsDownToTheTouchdown) {
  Game.OffensePlayCall = "SHORT";
  Game.PassRoute = "OUT";
  // The pick lies 100 - 60 + 5 = 45 yards from the goal line the interceptor runs for. The return
  // has to equal that distance for the countdown to end in a score.
  Game.YardsToGoal = 60;
  Game.PassAirYards = 5;
  Game.InterceptionReturnYards = 45;
  Game.TouchdownScored = "Y";
  Start({"intercepted by Kimura"});
  {
    ScriptedDiceScope dice;
    Script(dice, {{10, 10}, {10, 1}, {20, 1}});
    DescribeInterceptionReturn();
  }
  EXPECT_EQ(Told(), (Lines{"intercepted by Kimura", "he'll score", "down the sidelines", "30", "20", "10", "Touchdown Bay City!"}));
  EXPECT_EQ(Narration.TouchdownNarrationLine, 7);
  EXPECT_EQ(Narration.NarrationLineSound[7], 60) << "the home crowd's touchdown";
}

// The run is 100 - 20 + 5 = 85 yards, so it crosses midfield: the markers climb from 30 to 50 and
// then fall to 10. The interceptor also passes the 20, but the calls begin at the 30.
TEST_F(AfterCatch, AnEightyFiveYardPickSixCountsDownFromTheThirty) {
  Game.OffensePlayCall = "SHORT";
  Game.PassRoute = "QUICK";
  Game.YardsToGoal = 20;
  Game.PassAirYards = 5;  // picked at the defence's 15
  Game.InterceptionReturnYards = 85;
  Game.TouchdownScored = "Y";
  Game.DefenseSide = 1;  // the visitors score: no home touchdown sound
  Game.OffenseSide = 2;
  // Side 2 passes in this test, so it borrows the lineups the fixture gave side 1.
  League.OffenseLineups[2] = League.OffenseLineups[1];
  League.SlotTeam[1].LocationName = "Elm Ridge";
  Start({});
  {
    ScriptedDiceScope dice;
    Script(dice, {{10, 1}, {10, 5}, {20, 20}});
    DescribeInterceptionReturn();
  }
  EXPECT_EQ(Told(), (Lines{"he'll score!", "down the sidelines", "30", "40", "50", "40", "30", "20", "10", "Touchdown Elm Ridge!"}));
  EXPECT_EQ(Narration.NarrationLineSound[10], 0);
}

// The pick is at 100 - 60 + 10 = 50. One yard of return puts the tackle at the 49 and reads "1
// yard" in the singular; zero yards leaves it at the 50 and reads "no return".
TEST_F(AfterCatch, AShortReturnEndsWithItsYardsOrNoReturn) {
  Game.YardsToGoal = 60;
  const struct {
    int yards;
    Lines lines;
  } cases[] = {
      {1, {"nowhere to go", "tackled at the 49", "return of 1 yard"}},
      {0, {"nowhere to go", "tackled at the 50", "no return"}},
  };
  for (const auto& c : cases) {
    // DescribeInterceptionReturn can write a clamped spot back to PassAirYards, so the field is
    // set again for each row.
    Game.PassAirYards = 10;
    Game.InterceptionReturnYards = c.yards;
    Start({});
    {
      ScriptedDiceScope dice;
      // spot wording "tackled", no "finally", a short return, then no room, no fight, nowhere to go
      Script(dice, {{10, 5}, {10, 1}, {10, 1}, {5, 1}, {3, 1}, {2, 1}, {10, 1}});
      DescribeInterceptionReturn();
    }
    EXPECT_EQ(Told(), c.lines) << c.yards;
  }
}

// Air yards of 65 with 60 to go put the pick 5 yards deep in the end zone. With no return yards a
// single draw picks the line, and neither a spot nor a "return of" line follows.
TEST_F(AfterCatch, APickInTheEndZoneThatIsNotRunOutGetsOneLine) {
  Game.YardsToGoal = 60;
  Game.PassAirYards = 65;
  Game.InterceptionReturnYards = 0;
  Start({"intercepted by Kimura"});
  {
    ScriptedDiceScope dice;
    Script(dice, {{10, 1}});
    DescribeInterceptionReturn();
  }
  EXPECT_EQ(Told(), (Lines{"intercepted by Kimura", "he'll just slide to the ground"}));
}

TEST_F(AfterCatch, ALongReturnPassesItsMarkersAndEndsAtTheSpot) {
  Game.YardsToGoal = 50;
  Game.PassAirYards = 10;  // picked 60 yards from the goal line the interceptor runs for
  Game.InterceptionReturnYards = 35;
  Game.DefenseSide = 1;  // the visitors intercept: no name call
  Game.OffenseSide = 2;
  League.OffenseLineups[2] = League.OffenseLineups[1];
  Start({"intercepted by Kimura"});
  {
    ScriptedDiceScope dice;
    // The script is empty, so every draw of this call is answered by HighestRolls. Only the first
    // marker gets a full phrase; the later ones are bare numbers.
    dice->AnswerPastTheEndFrom(std::make_shared<HighestRolls>());
    DescribeInterceptionReturn();
  }
  // Highest dice: "finally tackled" at the 25, a long return; markers 50, 40 and 30 lie
  // between the end (25) and 5 yards short of the start (60).
  EXPECT_EQ(Told(), (Lines{"intercepted by Kimura", "he's at the 50", "40", "30", "finally tackled at the 25",
                           "return of 35 yards"}));
}

// ---- The run after the catch ----

TEST_F(AfterCatch, TheRunAfterTheCatchCallsMarkerSixtyForty) {
  // The catch is 80 - 5 = 75 yards from the goal line and the run ends 80 - 30 = 50 yards from it.
  // Marker 60 lies between them and has to be told as 100 - 60 = 40, because yard lines past
  // midfield count down again.
  Game.YardsToGoal = 80;
  Game.PassDepth = 5;
  Game.YardsGained = 30;
  Game.PassResult = "C";
  {
    ScriptedDiceScope dice;
    dice->AnswerPastTheEndFrom(std::make_shared<HighestRolls>());
    DescribeRunAfterCatch();
  }
  const Lines told = Told();
  ASSERT_GE(told.size(), 3u);
  EXPECT_EQ(told[0], "room to run");
  EXPECT_EQ(told[1], "at the 40") << "the 60 is the runner's own 40";
  EXPECT_EQ(told[2], "at the 50");
  // Looks at the tackle lines as well, so a raw 60 cannot slip through in a line whose wording is
  // not checked here.
  for (const auto& line : told) EXPECT_EQ(line.find("60"), std::string::npos) << line;
  EXPECT_EQ(Game.LongGainMentioned, 0);
}

// The run is told only when the catch is far enough short of the goal line. The one scripted draw
// settles that, and the opening line has to remain alone.
TEST_F(AfterCatch, ACatchThatScoresAtTheGoalLineTellsNoRunAfterIt) {
  Game.YardsToGoal = 10;
  Game.PassDepth = 10;
  Game.YardsGained = 12;
  Game.TouchdownScored = "Y";
  Start({"caught in the end zone"});
  {
    ScriptedDiceScope dice;
    Script(dice, {{3, 1}});  // 10 - 1 >= 10 fails: the catch is at the goal line
    DescribeRunAfterCatch();
  }
  EXPECT_EQ(Told(), (Lines{"caught in the end zone"}));
}

TEST_F(AfterCatch, AScreenStoppedShortGetsAtMostOneLineBeforeTheTackle) {
  Game.OffensePlayCall = "SCREEN";
  Game.YardsToGoal = 60;
  Game.PassDepth = -2;
  Game.YardsGained = 2;
  // The last scripted three-sided roll decides whether a line comes before the tackle: 1 tells it,
  // 2 does not.
  for (const int say : {1, 2}) {
    Start({"screen to Hill"});
    {
      ScriptedDiceScope dice;
      Script(dice, {{3, 1}, {2, 2}, {4, 4}, {3, say}});
      // The extra ten-sided roll is queued only when the line is told, since it picks the wording.
      // HighestRolls then answers the draws of the tackle, whose text is left unchecked.
      if (say == 1) dice->ExpectRoll(10, 2);
      dice->AnswerPastTheEndFrom(std::make_shared<HighestRolls>());
      DescribeRunAfterCatch();
    }
    const Lines told = Told();
    ASSERT_GE(told.size(), 2u);
    // The else belongs to this if because the gtest macros are built to block a dangling else.
    if (say == 1) EXPECT_EQ(told[1], "not much room to run");
    else EXPECT_NE(told[1], "not much room to run");
  }
}

TEST_F(AfterCatch, ShortPlayByPlayGoesStraightToTheTackle) {
  ProgramSettings.ShortPbp = 1;
  Game.YardsToGoal = 80;
  Game.PassDepth = 5;
  Game.YardsGained = 30;
  Game.TouchdownScored = "Y";
  Game.YardsGained = 80;
  {
    ScriptedDiceScope dice;  // a touchdown: not even the tackle is told
    DescribeRunAfterCatch();
  }
  // No opening line was started here, so a count of zero means the call itself told nothing.
  EXPECT_EQ(Narration.NarrationLineCount, 0);
}

// Many seeded plays of every call: the pieces keep inside the line buffer and the spot clamp.
TEST_F(AfterCatch, SeededPassPiecesStayInsideTheBuffer) {
  const char* calls[] = {"SHORT", "MEDIUM", "LONG", "BOMB", "SCREEN", "SECONDARY", "HAILMARY", "FLEAFLKR",
                         "REVERSEFLEAFLKR", "RBPASS", "WRPASS", "TEPASS", "DOUBLEPASS", "PASSTOQB", "FAKEPASS",
                         "FAKEPASS-HOLDER"};
  // The seed picks from this table modulo 11 and from the results modulo 4. Those literals have to
  // follow the table sizes: a longer table would leave entries unused, and a shorter one would be
  // read past its end.
  const char* routes[] = {"", "OUT", "FLY", "POST", "HITCH", "CROSS", "SLANT", "FADE", "FLAT", "QUICK", "SHOVEL"};
  const char* results[] = {"C", "X", "I", "K"};
  League.SlotPlayerStats[RealStatSet][1][6].Games = 12;
  League.SlotPlayerStats[RealStatSet][1][6].RushAttempts = 90;
  League.SlotPlayerStats[RealStatSet][1][6].RushYards = 600;
  uint64_t seed = 0;
  for (const char* call : calls) {
    for (int i = 0; i < 30; ++i) {
      // The same seed drives both the random setup below and the narration draws. Seed 7, for
      // example, gives route FADE, result K, offence side 2 and defence side 1.
      SeedRandom(++seed);
      ResetNarrationLines();
      Game.OffensePlayCall = Game.PlayedOffenseCall = call;
      Game.PassRoute = routes[seed % 11];
      Game.PassResult = results[seed % 4];
      Game.OffenseSide = static_cast<uint16_t>(1 + seed % 2);
      Game.DefenseSide = static_cast<uint16_t>(3 - Game.OffenseSide);
      // The sides swap from seed to seed, so whichever side has the ball gets side 1's offence
      // lineup and its opponent gets side 2's defence lineup.
      League.OffenseLineups[Game.OffenseSide][1] = League.OffenseLineups[1][1];
      League.DefenseLineups[Game.DefenseSide][1] = League.DefenseLineups[2][1];
      Game.YardsToGoal = static_cast<int16_t>(RandomRoll(99));
      Game.PassDepth = RandomRoll(40) - 5;
      Game.PassAirYards = RandomRoll(60) - 10;
      // The gain runs from -9 up to exactly YardsToGoal, so a play never gains more than the field
      // has left.
      Game.YardsGained = static_cast<int16_t>(RandomRoll(Game.YardsToGoal + 10) - 10);
      Game.InterceptionReturnYards = RandomRoll(110) - 10;
      Game.TouchdownScored = RandomRoll(4) == 1 ? "Y" : "N";
      Game.FumbleResult = RandomRoll(5) == 1 ? "D" : "N";
      Game.QbHurried = RandomRoll(2) == 1 ? "Y" : "N";
      Game.PasserScrambled = RandomRoll(2) == 1 ? "Y" : "N";
      Game.QbScrambleYards = RandomRoll(3) - 1;
      Game.InterceptionLateralPlayer = RandomRoll(10) == 1 ? 7 : 0;
      Game.BadThrow = "Y";
      // Twelve lines are told first, so the pieces start from a partly filled buffer. The lower
      // bound of 12 below also shows that none of those lines was taken away.
      for (int k = 0; k < 12; ++k) OpenNarrationLine("line");
      DescribePlayAction();
      DescribeDropBack();
      DescribePassRush();
      DescribePocketTime();
      DescribeScramble();
      // A sack ends the play without a throw, so result K tells the sack and the others go on to
      // the bad throw.
      if (Game.PassResult == "K") DescribeSack();
      else DescribeBadThrow();
      if (Game.PassResult == "C") DescribeRunAfterCatch();
      if (Game.PassResult == "I") DescribeInterceptionReturn();
      ASSERT_LE(Narration.NarrationLineCount, NarrationLineCapacity) << call << " " << seed;
      ASSERT_GE(Narration.NarrationLineCount, 12) << call << " " << seed;
      // The call is a plain C string, so it is wrapped in std::string to compare the text and not
      // the pointers.
      if (Game.PassResult == "I" && std::string(call) == "HAILMARY") {
        EXPECT_GE(Game.PassAirYards, 35);
        EXPECT_LE(Game.PassAirYards, 65);
      }
    }
  }
}

}  // namespace
}  // namespace gv::test

namespace gv::test {
namespace {

// The home side's receiver runs a slant 35 yards after the catch into the end zone: the
// dangerous line, room, the crowd, his name at the 20 and the breakaway call at the 10.
TEST_F(AfterCatch, AHomeReceiversLongTouchdownRunIsCalledByNameAndBreaksAway) {
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  League.OffenseLineups[2] = League.OffenseLineups[1];
  League.PlayerFirstNames[2][2] = "Tom";
  League.SlotPlayerIds[2][2].OffensePosition = "WR";
  League.SlotPlayerStats[RealStatSet][2][2].ReceivingYards = 300;
  League.SlotPlayerStats[RealStatSet][2][2].Receptions = 19;
  Game.OffensePlayCall = "SHORT";
  Game.PassRoute = "SLANT";
  // The catch is 40 - 5 = 35 yards out, and a gain of 40 takes the run to the goal line.
  Game.YardsToGoal = 40;
  Game.PassDepth = 5;
  Game.YardsGained = 40;
  Game.TouchdownScored = "Y";
  {
    ScriptedDiceScope dice;
    Script(dice, {{3, 1}, {2, 1}, {5, 1}, {4, 1}, {2, 1}, {10, 5}});  // gate, dangerous after the catch
    Script(dice, {{5, 5}});                                            // long enough for a short pass
    Script(dice, {{3, 1}, {3, 1}, {5, 2}, {10, 1}});                   // room, no missed tackle
    Script(dice, {{5, 5}});
    dice->ExpectUniform(0.5);
    Script(dice, {{10, 10}, {2, 1}, {20, 1}});
    dice->ExpectUniform(0.5);
    Script(dice, {{3, 1}, {3, 1}, {3, 1}, {3, 1}});  // markers 60 to 30 lie behind the catch
    // Marker 20: this row ends in the call of his full name.
    Script(dice, {{3, 1}, {10, 9}, {7, 1}, {10, 2}, {3, 1}, {100, 2}, {5, 2}, {15, 1}, {3, 2}, {40, 20}});
    // Marker 10: this row ends in "he's gone!", which also sets BreakawayCalled.
    Script(dice, {{3, 1}, {10, 1}, {7, 1}, {10, 2}, {20, 2}, {100, 2}, {5, 2}, {15, 1}, {3, 2}, {40, 40}, {10, 6}});
    DescribeRunAfterCatch();
  }
  EXPECT_EQ(Told(), (Lines{"dangerous after the catch", "Hill has running room", "Tom Hill!", "he's gone!"}));
  EXPECT_EQ(Narration.NarrationLineCrowdCue[2], 60);
  EXPECT_DOUBLE_EQ(Narration.NarrationLineVolume[2], 0.3);
  EXPECT_EQ(Narration.NarrationLineCrowdCue[4], 61);
  EXPECT_DOUBLE_EQ(Narration.NarrationLineVolume[4], 0.9);
  EXPECT_EQ(Game.BreakawayCalled, 1);
  EXPECT_EQ(Game.LongGainMentioned, 0);
}

}  // namespace
}  // namespace gv::test

namespace gv::test {
namespace {

// The pick is at 100 - 60 + 10 = 50 and 8 yards of return end at the 42. InterceptionLateralPlayer
// is a defence slot, and slot 7 is named Def7 in the lateral line.
TEST_F(AfterCatch, AReturnWithALateralNamesThePlayerWhoTookThePitch) {
  Game.YardsToGoal = 60;
  Game.PassAirYards = 10;
  Game.InterceptionReturnYards = 8;
  Game.InterceptionLateralPlayer = 7;
  Start({});
  {
    ScriptedDiceScope dice;
    // spot "tackled" at the 42, no "finally"; the lateral with "nowhere to go"; a short return:
    // no room, "fights for yardage", not nowhere to go.
    Script(dice, {{10, 5}, {10, 1}, {5, 1}, {10, 1}, {10, 1}, {5, 1}, {3, 1}, {2, 1}});
    DescribeInterceptionReturn();
  }
  EXPECT_EQ(Told(), (Lines{"nowhere to go", "he pitched it to Def7!", "fights for yardage", "tackled at the 42", "return of 8 yards"}));
}

}  // namespace
}  // namespace gv::test
