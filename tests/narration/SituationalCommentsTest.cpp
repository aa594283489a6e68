// The narrator's situational comments: when each is told, once a game per side, the draws
// each makes (a scripted draw fails the test when a routine draws more, fewer or other rolls)
// and the exact wordings.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameState.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "narration/SituationalComments.h"
#include "season/Standings.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using Rolls = std::vector<std::pair<int, int>>;

// Elm Ridge (side 1, team 3) has the ball against Lowmoor (side 2, team 4). Brown (slot 6)
// passes, Carter (slot 1) carries.
class Comments : public ::testing::Test {
 protected:
  // The shared starting point is a completed 15-yard pass in the second quarter on first down.
  // Each test changes only the fields its comment depends on, so altering a value here can add or
  // remove rolls in many scripts at once.
  void SetUp() override {
    League.SlotTeam[1].LocationName = "Elm Ridge";
    League.SlotTeam[2].LocationName = "Lowmoor";
    League.SlotTeamNumber[1] = 3;
    League.SlotTeamNumber[2] = 4;
    // The stored name is padded with blanks, while the expected lines read "(Lakeport Lions)", so
    // the last-game tests also check that the padding is cut off.
    LeagueTables.TeamNameList[5] = "Lakeport Lions    ";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.PasserSlot = 6;
    Game.BallCarrier = 1;
    Narration.PasserName = "Brown";
    Narration.BallCarrierName = "Carter";
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 600;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = 50;
    Game.DrivePlays = 3;
    Game.PlayCategory = 2;
    Game.PassResult = "C";
    Game.YardsGained = 15;
    // At this depth the hot-passer check draws no roll. Tests that want that check raise the depth
    // to 12 or 15 and script an extra ten-sided roll.
    Game.PassDepth = 5;
    // Every category's wording is its default text.
    for (int c = 1; c <= PhraseCategoryCount; ++c) Phrases.PlayPhraseChoice[c] = Phrases.PhraseCategoryNames[c];
  }
  // Each pair is the number of sides and the value the die will give, so {10, 5} is a ten-sided
  // roll of 5. The pairs are queued in order, and a test may call this again between two narrator
  // calls in the same scope.
  static void Script(test::ScriptedDiceScope& dice, const Rolls& rolls) {
    for (const auto& [n, value] : rolls) dice->ExpectRoll(n, value);
  }
  // Narration lines are numbered from 1 up to the count. Comparing the whole list catches an
  // unwanted extra line as well as a wrong wording.
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int i = 1; i <= Narration.NarrationLineCount; ++i) lines.push_back(Narration.NarrationLines[i]);
    return lines;
  }
  // The passer's last game: 24 of 35 for 312 yards against team 5, `ints` interceptions and
  // `tds` touchdown passes.
  static void PasserLastGame(int yards, int ints, int tds) {
    // The first index is the passer's slot. The second, 3, is the team number that SetUp gives
    // side 1, not the side itself.
    TeamGameData& d = League.LeaguePlayerGameData[6][3];
    d.GameFiguresC[5] = 35;
    d.GameFiguresC[6] = 24;
    d.GameFiguresC[7] = static_cast<int16_t>(yards);
    d.GameFiguresC[8] = static_cast<int16_t>(tds);
    d.GameFiguresC[9] = static_cast<int16_t>(ints);
    // Despite its name, this field holds the opponent's team number here. 5 leads to
    // TeamNameList[5], the name printed in brackets.
    d.GameFiguresCount = 5;
  }
  static void RealSeasonYear(int side, int slot, int year) {
    // The year is kept as an offset from 1850 in one byte, so 2001 is stored as 151 and the range
    // ends at 2105. A slot left at zero counts as 1850 and is treated as an old-time player.
    League.SlotPlayerStats[RealStatSet][side][slot].SeasonYearOffset = static_cast<uint8_t>(year - 1850);
  }
};

// ---- The critical play ----

struct CriticalCase {
  const char* what;
  int quarter, secondsLeft, down, toGo, toGoal, offensePoints, defensePoints;
  bool told;
};

// Each row changes one condition of the first row, mostly in pairs on both sides of a limit. Told
// together they give 61 to 359 seconds left, at most 15 yards to go, more than 40 to the goal and
// a deficit of 1 to 7.
TEST_F(Comments, TheCriticalPlayIsToldOnlyLateInACloseFourthQuarterOnALongThirdDown) {
  const CriticalCase cases[] = {
      {"the situation", 4, 200, 3, 10, 50, 10, 13, true},
      {"third quarter", 3, 200, 3, 10, 50, 10, 13, false},
      {"60 seconds left", 4, 60, 3, 10, 50, 10, 13, false},
      {"61 seconds left", 4, 61, 3, 10, 50, 10, 13, true},
      {"359 seconds left", 4, 359, 3, 10, 50, 10, 13, true},
      {"360 seconds left", 4, 360, 3, 10, 50, 10, 13, false},
      {"second down", 4, 200, 2, 10, 50, 10, 13, false},
      {"fourth down", 4, 200, 4, 10, 50, 10, 13, false},
      {"15 to go", 4, 200, 3, 15, 50, 10, 13, true},
      {"16 to go", 4, 200, 3, 16, 50, 10, 13, false},
      {"40 to the goal", 4, 200, 3, 10, 40, 10, 13, false},
      {"41 to the goal", 4, 200, 3, 10, 41, 10, 13, true},
      {"tied", 4, 200, 3, 10, 50, 13, 13, false},
      {"behind by 1", 4, 200, 3, 10, 50, 12, 13, true},
      {"behind by 7", 4, 200, 3, 10, 50, 6, 13, true},
      {"behind by 8", 4, 200, 3, 10, 50, 5, 13, false},
      {"ahead", 4, 200, 3, 10, 50, 20, 13, false},
  };
  for (const CriticalCase& c : cases) {
    ResetNarrationLines();
    // Clearing the lines does not clear the once-a-game marks. Without this, the first told row
    // would silence every later row for side 1.
    Game.ContextTopicUsed[1].Fill(0);
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.secondsLeft;
    Game.CurrentDown = c.down;
    Game.YardsToGo = c.toGo;
    Game.YardsToGoal = c.toGoal;
    Game.TeamScore[1] = c.offensePoints;
    Game.TeamScore[2] = c.defensePoints;
    test::ScriptedDiceScope dice;
    // The ten-sided roll picks the wording and is drawn only when the comment is told. It comes
    // before the three windy rolls, which are drawn either way.
    if (c.told) Script(dice, {{10, 5}});
    Script(dice, {{4, 1}, {3, 1}, {2, 2}});  // the windy comment's rolls, not told
    AddCriticalPlayComment();
    EXPECT_EQ(Lines(), c.told ? std::vector<std::string>{"Elm Ridge needs a big play here"} : std::vector<std::string>{})
        << c.what;
  }
}

TEST_F(Comments, TheCriticalPlayIsToldOnceAGameForEachSide) {
  Game.GameQuarter = 4;
  Game.QuarterSecondsLeft = 200;
  Game.CurrentDown = 3;
  Game.TeamScore[1] = 10;
  Game.TeamScore[2] = 14;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{10, 1}, {4, 1}, {3, 1}, {2, 2}});
    AddCriticalPlayComment();
    // The situation still qualifies, but side 1 has had its comment, so the wording roll is gone
    // and only the windy rolls remain.
    Script(dice, {{4, 1}, {3, 1}, {2, 2}});
    AddCriticalPlayComment();
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"critical play here for Elm Ridge"}));
  // The other side, trailing in its turn, still gets its own.
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  // Elm Ridge now has 17 against Lowmoor's 14, so the side with the ball trails by 3, inside the 1
  // to 7 range.
  Game.TeamScore[1] = 17;
  test::ScriptedDiceScope dice;
  Script(dice, {{10, 3}, {4, 1}, {3, 1}, {2, 2}});
  AddCriticalPlayComment();
  // The lines were not cleared after the first block, so Lowmoor's comment lands in the second
  // place.
  EXPECT_EQ(Narration.NarrationLines[2], "important play for Lowmoor");
}

// The windy comment's three rolls are drawn on every play; the comment is told once a game in
// all, on a drive's first snap, when the wind reaches the second roll + 7.
TEST_F(Comments, TheWindyConditionsAreToldOnceAGameWhenTheWindIsStrongEnough) {
  // Zero plays so far marks the drive's first snap. With the 3 from SetUp, no set of rolls would
  // tell the comment.
  Game.DrivePlays = 0;
  Game.WindSpeed = 9;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{4, 2}, {3, 3}, {2, 1}});  // 9 < 3 + 7
    AddCriticalPlayComment();
    Script(dice, {{4, 3}, {3, 2}, {2, 1}});  // quarter 2 < 3
    AddCriticalPlayComment();
    Script(dice, {{4, 2}, {3, 2}, {2, 2}});  // the third roll is not 1
    AddCriticalPlayComment();
    EXPECT_TRUE(Lines().empty());
    // All three tests pass at their limits: quarter 2 is not below 2, wind 9 equals 2 + 7, and the
    // third roll is 1. Only then is a fourth roll drawn for the wording.
    Script(dice, {{4, 2}, {3, 2}, {2, 1}, {10, 3}});
    AddCriticalPlayComment();
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"very windy conditions"}));
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  test::ScriptedDiceScope dice;
  // These rolls would pass every test (9 is above 1 + 7), yet no wording roll follows. The mark is
  // shared by both sides, unlike the critical play's.
  Script(dice, {{4, 1}, {3, 1}, {2, 1}});
  AddCriticalPlayComment();
  EXPECT_EQ(Narration.NarrationLineCount, 1);
}

// ---- The weather ----

TEST_F(Comments, AHeavyRainAndARoutGetTheirLines) {
  // The weather comment takes the wind from this text, not from WindSpeed. The 5 is what the
  // script's notes compare with 11 and 21.
  Game.WindText = "5 mph";
  Game.PrecipitationText = "Rain";
  Game.GameSecondsLeft = 250;
  Game.ScoreMargin = -24;
  test::ScriptedDiceScope dice;
  Script(dice, {{30, 1},           // 5 is not above 11
                {3, 1}, {10, 1}, {3, 1},  // rain, rewritten harder
                {3, 1},            // the field is getting slick
                {10, 1},           // 5 is not above 21
                {200, 100}, {3, 1}});
  AddWeatherComment();
  EXPECT_EQ(Lines(), (std::vector<std::string>{Phrase(125), Phrase(146), Phrase(128)}));
  // The check above reads the phrase table after the call, so it would pass with whatever wording
  // was left there. This one pins the rewritten text itself.
  EXPECT_EQ(Phrase(125), "raining very hard");
}

TEST_F(Comments, TheShortPlayByPlayTellsNoWeather) {
  ProgramSettings.ShortPbp = 1;
  // Nothing is scripted, so the short form must be recognised before the first roll.
  test::ScriptedDiceScope dice;
  AddWeatherComment();
  EXPECT_TRUE(Lines().empty());
}

// ---- The player's form ----

TEST_F(Comments, APlayWithAPenaltyGetsNoFormCommentAndDrawsNothing) {
  Game.PenaltyOnPlay = "Y";
  Game.GameQuarter = 4;
  Game.CurrentDown = 3;
  PasserLastGame(312, 1, 3);
  // With an empty script, even the tackling machine's two-sided roll would fail the test. The
  // penalty therefore has to be checked before anything else that draws.
  test::ScriptedDiceScope dice;
  AddPlayerFormComment();
  EXPECT_TRUE(Lines().empty());
}

TEST_F(Comments, APassersLastGameLineNamesHisFiguresAndIsToldOnce) {
  PasserLastGame(312, 1, 3);
  RealSeasonYear(1, 6, 2001);
  // With a carrier set, the receiver's own last-game check would draw more rolls, as the
  // doubled-receiver test shows.
  Game.BallCarrier = 0;  // no receiver's line
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{10, 5}, {3, 1},  // modern passer: 300 yards needed; told
                  {2, 2}});         // the tackling-machine test stops at once
    AddPlayerFormComment();
    Script(dice, {{2, 2}});  // told already: the passer's line draws nothing
    AddPlayerFormComment();
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Brown threw for 312 last game (Lakeport Lions), 24/35, 1 Int, 3 Td"}));
  // The mark is kept by side and slot, so telling the passer's line does not use up another
  // player's.
  EXPECT_EQ(Game.PlayerContextUsed[1][6], 1);
}

TEST_F(Comments, AnOldTimePasserNeedsFewerYardsAndTheLineLeavesOutZeroCounts) {
  PasserLastGame(205, 0, 0);
  RealSeasonYear(1, 6, 1962);
  Game.BallCarrier = 0;
  test::ScriptedDiceScope dice;
  // The fifty-sided roll moves the bar for the older passer. A 1 puts it at 201, which 205 yards
  // clears, though the same figure would fall short of the modern 300.
  Script(dice, {{10, 1}, {50, 1}, {3, 1}, {2, 2}});  // 1962 < 1976: 201 yards will do
  AddPlayerFormComment();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Brown threw for 205 last game (Lakeport Lions), 24/35"}));
}

TEST_F(Comments, ARunnersLastGameLineEndsWithTouchdownsOnlyWhenHeScored) {
  Game.PlayCategory = 1;
  Game.PassResult = "";
  Game.YardsGained = 8;
  TeamGameData& d = League.LeaguePlayerGameData[1][3];
  // For a runner, entry 1 holds the carries, 2 the yards and 3 the touchdowns. The line prints
  // them as 22/131, carries before yards, where a passer's 24/35 is completions before attempts.
  d.GameFiguresC[1] = 22;
  d.GameFiguresC[2] = 131;
  d.GameFiguresCount = 5;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{5, 3}, {3, 1},  // 8 >= 3 + 5
                  {5, 5},          // the pounding runner: 8 < 5 + 3
                  {2, 1}});        // the tackling machine: 8 > 1 + 5
    AddPlayerFormComment();
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Carter ran for 131 last game (Lakeport Lions), 22/131"}));
  d.GameFiguresC[3] = 2;
  // The runner's mark has to be cleared by hand, or the second telling would be held back and the
  // touchdown ending never reached.
  Game.PlayerContextUsed[1][1] = 0;
  ResetNarrationLines();
  test::ScriptedDiceScope dice;
  Script(dice, {{5, 3}, {3, 1}, {5, 5}, {2, 1}});
  AddPlayerFormComment();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Carter ran for 131 last game (Lakeport Lions), 22/131, 2 Td"}));
}

TEST_F(Comments, NoLastGameLineInTheFourthQuarterOrOnAScore) {
  PasserLastGame(400, 0, 0);
  Game.BallCarrier = 0;
  for (const char* what : {"fourth quarter", "touchdown"}) {
    // Each round sets one obstacle and lifts the other, so each is shown to be enough alone. 400
    // yards would clear either passer's bar.
    Game.GameQuarter = std::string(what) == "fourth quarter" ? 4 : 2;
    Game.TouchdownScored = std::string(what) == "touchdown" ? "Y" : "N";
    test::ScriptedDiceScope dice;
    Script(dice, {{2, 2}});  // only the tackling machine's first roll
    AddPlayerFormComment();
    EXPECT_TRUE(Lines().empty()) << what;
  }
}

TEST_F(Comments, ADoubledReceiverWhoBeatsItCanBePraisedAgain) {
  Game.PassDepth = 15;
  // The stored 1 is the receiver's slot, the same value as BallCarrier.
  Game.DoubledReceivers[2] = 1;
  // Both rounds use the same script and expect the same line, which shows that this praise leaves
  // no once-a-game mark.
  for (int round = 1; round <= 2; ++round) {
    test::ScriptedDiceScope dice;
    Script(dice, {{10, 10}, {50, 50},                // the passer's last game: no yards
                  {5, 5}, {3, 1}, {20, 20}, {2, 2},  // the receiver's last game: nothing caught
                  {2, 1}, {10, 5},                   // beat the double
                  {2, 2},                            // tackling machine
                  {10, 10}});                        // hot passer: no attempts yet
    AddPlayerFormComment();
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Brown and Carter beat that double", "Brown and Carter beat that double"}));
  // A diving catch turns the passer's praise into the catch's.
  ResetNarrationLines();
  Game.DivingCatch = 1;
  test::ScriptedDiceScope dice;
  Script(dice, {{10, 10}, {50, 50}, {5, 5}, {3, 1}, {20, 20}, {2, 2}, {2, 1}, {10, 3}, {2, 2}, {10, 10}});
  AddPlayerFormComment();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"great catch to beat the double"}));
}

TEST_F(Comments, ATacklerWhoIsEverywhereIsToldOnceForTheDefence) {
  Game.PlayCategory = 1;
  // A short gain is needed: after a roll of 1 the tackler check stops if the gain is above 1 + 5,
  // as the runner's 8 yards did.
  Game.YardsGained = 2;
  Game.TacklerRosterSlot = 9;
  Game.TacklerName = "Doyle";
  // The limit worked out in the script is 4 + 3 + 2 = 9, so 10 tackles is the smallest total that
  // passes with these rolls.
  League.SlotPlayerStats[GameStatSet][2][9].Tackles = 10;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{5, 5},            // the runner's last game: 2 < 10
                  {5, 5},            // the pounding runner: 2 < 8
                  {2, 1}, {3, 3},    // 10 > 2 x 2 + 3 + 2
                  {10, 1}});
    AddPlayerFormComment();
    // The same rolls are drawn again up to the wording roll. Here the mark is looked at after the
    // dice, whereas a last-game line already told draws nothing.
    Script(dice, {{5, 5}, {5, 5}, {2, 1}, {3, 3}});
    AddPlayerFormComment();
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Doyle is a all over the field today!"}));
  EXPECT_EQ(Game.ContextTopicUsed[2][51], 1);
}

TEST_F(Comments, AHotPasserAndAColdOne) {
  PlayerSeasonStats& g = League.SlotPlayerStats[GameStatSet][1][6];
  // A first roll of 5 asks for 15 attempts, which is just met, and 13 of 15 is about 87 %.
  g.PassAttempts = 15;
  g.PassCompletions = 13;
  Game.PassDepth = 12;
  Game.BallCarrier = 0;
  {
    test::ScriptedDiceScope dice;
    Script(dice, {{10, 10}, {50, 50},                // the passer's last game: no yards
                  {2, 2}, {10, 5}, {10, 7}});  // 15 >= 15, 13/15 > 80 %
    AddPlayerFormComment();
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Brown is hot today!"}));

  ResetNarrationLines();
  // With this result and no gain, the passer's last-game rolls drop out and the script starts at
  // the tackling machine.
  Game.PassResult = "X";
  Game.YardsGained = 0;
  g.PassCompletions = 5;
  g.PassInterceptions = 2;
  // A cold day is measured against the passer's real season, so these figures are needed too. 240
  // / 401 is about 0.60, less 0.15 leaves 0.45, and today's 5 / 15 is 0.33. Adding one to the
  // attempts keeps the division valid when there are none.
  PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][6];
  real.PassAttempts = 400;
  real.PassCompletions = 240;  // 240 / 401 - 0.15 = 0.45 > 5 / 15
  test::ScriptedDiceScope dice;
  Script(dice, {{2, 2}, {10, 5}, {10, 1}});
  AddPlayerFormComment();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Brown can't find it today"}));
}

TEST_F(Comments, AThirdDownConversionLateInAGameKeepsTheDriveAlive) {
  Game.GameQuarter = 3;
  Game.CurrentDown = 3;
  // The drive's length is compared with a six-sided roll plus 6. Eight plays pass on a 2 but would
  // fail on a 3. This roll comes before the passer's own.
  Game.DrivePlays = 8;
  Game.BallCarrier = 0;
  test::ScriptedDiceScope dice;
  Script(dice, {{6, 2},                 // 8 >= 2 + 6
                {10, 10}, {50, 50},     // the passer's last game had nothing
                {2, 2}});
  AddPlayerFormComment();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Elm Ridge keeps the drive alive"}));
}

// ---- The match-up at the opening kickoff ----

class Matchup : public Comments {
 protected:
  // The counts are stored in single bytes, so they must stay within 0 to 255.
  static void Record(int side, int wins, int losses, int ties) {
    League.SlotTeam[side].Wins = static_cast<uint8_t>(wins);
    League.SlotTeam[side].Losses = static_cast<uint8_t>(losses);
    League.SlotTeam[side].Ties = static_cast<uint8_t>(ties);
  }
};

TEST_F(Matchup, TwoUndefeatedTeamsOfThreeGamesOrMoreMeetInABattle) {
  Record(1, 3, 0, 0);
  Record(2, 5, 0, 0);
  test::ScriptedDiceScope dice;
  // One roll covers both lines: it picks the opening wording, and the undefeated line has none of
  // its own. The division checks are not reached either.
  Script(dice, {{10, 6}});
  BuildMatchupIntro();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Elm Ridge against Lowmoor", "a battle of undefeated teams today"}));
}

TEST_F(Matchup, ATeamWithFewerThanThreeGamesGetsOnlyTheFirstLine) {
  Record(1, 2, 0, 0);
  Record(2, 5, 0, 0);
  test::ScriptedDiceScope dice;
  // Lowmoor's 5-0 does not help. One team below three games ends the introduction after the
  // opening line, before any further roll.
  Script(dice, {{10, 1}});
  BuildMatchupIntro();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Elm Ridge travels to meet Lowmoor"}));
}

TEST_F(Matchup, UnknownDivisionPlacesGiveNoDivisionLine) {
  Record(1, 4, 1, 0);
  Record(2, 0, 6, 0);
  test::ScriptedDiceScope dice;
  Script(dice, {{10, 2}, {3, 1}, {3, 1},  // places unknown (0): neither leaders nor last
                {3, 1}, {10, 2}});        // Lowmoor: 6 games >= 6, winless
  BuildMatchupIntro();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Elm Ridge takes on Lowmoor", "Lowmoor is still winless"}));
}

TEST_F(Matchup, DivisionLeadersAndCellarDwellers) {
  Record(1, 4, 1, 0);
  Record(2, 3, 2, 0);
  LeagueTables.TeamDivision[3] = 1;
  LeagueTables.TeamDivision[4] = 2;
  // Last place is judged by the size of a team's own division, so 4 of 4 and 5 of 5 both count as
  // last, while first place is 1 in either.
  Standings.DivisionTeamCount[1] = 4;
  Standings.DivisionTeamCount[2] = 5;
  Standings.DivisionPlace[3] = 1;
  Standings.DivisionPlace[4] = 1;
  {
    test::ScriptedDiceScope dice;
    // Once the leaders' line is told, the last-place roll is not drawn.
    Script(dice, {{10, 3}, {3, 2}, {10, 4}});
    BuildMatchupIntro();
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Elm Ridge versus Lowmoor", "a battle of first place teams"}));
  ResetNarrationLines();
  Standings.DivisionPlace[3] = 4;
  Standings.DivisionPlace[4] = 5;
  test::ScriptedDiceScope dice;
  // A 2 on the first three-sided roll gave the leaders' line above. Now neither team is first, so
  // the routine goes on to the last-place roll and then to that line's wording.
  Script(dice, {{10, 4}, {3, 2}, {3, 1}, {10, 8}});
  BuildMatchupIntro();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Elm Ridge and Lowmoor", "a battle of cellar dwellers"}));
}

TEST_F(Matchup, APerfectSeasonIsNotToldAtAnExhibition) {
  Record(1, 6, 0, 0);
  Record(2, 3, 3, 0);
  Session.GameType = "L";
  {
    test::ScriptedDiceScope dice;
    // Both division rolls come first and tell nothing. The third three-sided roll belongs to the
    // perfect season, and the last picks its wording.
    Script(dice, {{10, 5}, {3, 3}, {3, 3}, {3, 1}, {10, 1}});
    BuildMatchupIntro();
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Elm Ridge battles Lowmoor", "Elm Ridge is working on an undefeated season"}));
  ResetNarrationLines();
  Session.GameType = "E";
  test::ScriptedDiceScope dice;
  // The perfect season's roll is missing altogether, so the game type is checked before the dice,
  // not after a successful roll.
  Script(dice, {{10, 5}, {3, 3}, {3, 3}});
  BuildMatchupIntro();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Elm Ridge battles Lowmoor"}));
}

}  // namespace
}  // namespace gv
