/*
 * Checks the posting of a finished game into the season: player lines, game highs, standings, team
 * figures, power points, post-game injuries and scouting logs. The tests write straight into the
 * shared globals (League, Game, LeagueTables, LeagueRules, SeasonUpdate), call one posting step
 * and read the same globals back. Game data is held by side, 1 for the visitor and 2 for the home
 * team, while the standings and logs are held by team number, so League.SlotTeamNumber links the
 * two. Many expected values sit on the edge of a range, where a sum is capped, refused or started
 * again.
 */
#include "stats/SeasonUpdate.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/GameState.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Teams 12 (visitor) and 30 (home) in slots 1 and 2; roster slot 1 of each plays for his side.
class SeasonFold : public ::testing::Test {
 protected:
  // A roster slot belongs to a side by carrying that side's team number. A test that uses a
  // further slot stamps it the same way, as with slot 2 below. Nothing is cleared here, so a test
  // that folds in a loop resets its own records on each pass.
  void SetUp() override {
    for (int s : {1, 2}) {
      League.SlotTeamNumber[s] = static_cast<int16_t>(s == 1 ? 12 : 30);
      League.SlotPlayerIds[s][1].TeamNumber = static_cast<uint8_t>(League.SlotTeamNumber[s]);
    }
  }
  // The first index of SlotPlayerStats picks the set of figures: 3 is the game just played, 2 the
  // season it is added to. Both helpers return references, so tests set input and read results
  // through them.
  static PlayerSeasonStats& GameLine(int s = 1, int p = 1) { return League.SlotPlayerStats[3][s][p]; }
  static PlayerSeasonStats& SeasonLine(int s = 1, int p = 1) { return League.SlotPlayerStats[2][s][p]; }
};

// Tackles are added and then cut: 245 + 9 = 254 becomes 250. Catches are judged by the season
// value before the sum, so 239 + 5 reaches 244 although 240 + 4 stays at 240.
TEST_F(SeasonFold, TacklesStopAt250AndCatchesAreAddedOnlyBelow240) {
  const struct {
    int seasonTackles, gameTackles, tackles;
    int seasonCatches, gameCatches, catches;
  } cases[] = {{245, 9, 250, 240, 4, 240}, {240, 5, 245, 239, 5, 244}, {0, 3, 3, 250, 1, 250}};
  for (int i = 0; i < 3; ++i) {
    SeasonLine() = {};
    GameLine() = {};
    SeasonLine().Tackles = static_cast<uint8_t>(cases[i].seasonTackles);
    GameLine().Tackles = static_cast<uint8_t>(cases[i].gameTackles);
    SeasonLine().Receptions = static_cast<uint8_t>(cases[i].seasonCatches);
    GameLine().Receptions = static_cast<uint8_t>(cases[i].gameCatches);
    FoldPlayersIntoSeason();
    EXPECT_EQ(SeasonLine().Tackles, cases[i].tackles) << i;
    EXPECT_EQ(SeasonLine().Receptions, cases[i].catches) << i;
    // The cleared game line carries no game of its own, so the figures alone are enough to count
    // one game.
    EXPECT_EQ(SeasonLine().Games, 1) << i;
  }
}

// Two kinds of limit meet here. Yards are signed 16-bit, so 32700 + 200 stops at 32767; fumbles
// are one byte, so 254 + 3 stops at 255. A season value of 31 forced fumbles is instead discarded,
// leaving just the 2 of this game.
TEST_F(SeasonFold, LongestFiguresKeepTheLargerAndOtherSumsSaturate) {
  SeasonLine().RushLong = 40;
  GameLine().RushLong = 25;
  GameLine().RushAttempts = 10;
  SeasonLine().PassLong = 20;
  GameLine().PassLong = 55;
  GameLine().PassAttempts = 3;
  SeasonLine().RushYards = 32700;
  GameLine().RushYards = 200;
  SeasonLine().ForcedFumbles = 31;
  GameLine().ForcedFumbles = 2;
  SeasonLine().Fumbles = 254;
  GameLine().Fumbles = 3;
  FoldPlayersIntoSeason();
  EXPECT_EQ(SeasonLine().RushLong, 40);
  EXPECT_EQ(SeasonLine().PassLong, 55);
  EXPECT_EQ(SeasonLine().RushYards, 32767);
  EXPECT_EQ(SeasonLine().ForcedFumbles, 2) << "a damaged season value starts again";
  EXPECT_EQ(SeasonLine().Fumbles, 255);
  EXPECT_EQ(SeasonLine().RushAttempts, 10);
}

TEST_F(SeasonFold, ADressedLinemanWithoutFiguresGetsAGameAndAnInactiveOneDoesNot) {
  // Both stood in lineups (the play statistics gave them the game).
  League.SlotPlayerIds[1][2].TeamNumber = 12;
  GameLine(1, 2).Games = 1;
  GameLine().Games = 1;
  // Active = 99 takes the game away from slot 1 even though his game line has Games = 1, as slot
  // 2's does.
  League.SlotPlayerIds[1][1].Active = 99;
  // A player who never played: nothing of his is touched.
  League.SlotPlayerIds[1][3].TeamNumber = 12;
  // Index 1 is the game's count and index 0 the season's. The 3 must stay out of index 0 because
  // this player has no game.
  League.SlotPlayerTraits[1][3].KickCountC[1] = 3;
  FoldPlayersIntoSeason();
  EXPECT_EQ(SeasonLine(1, 2).Games, 1);
  EXPECT_EQ(SeasonLine(1, 1).Games, 0);
  EXPECT_EQ(League.SlotPlayerTraits[1][3].KickCountC[0], 0);
}

// The season count of 151 is dropped before the game's 4 is added, giving 4 and not 155. The
// game's starts are a yes or no value: 1 adds a start, 2 adds none, while the 60 plays are added
// as they are.
TEST_F(SeasonFold, KickoffCountsOutOfRangeStartAgainBeforeTheSum) {
  PlayerTraits& t = League.SlotPlayerTraits[1][1];
  GameLine().Games = 1;
  t.KickCountC[0] = 151;
  t.KickCountC[1] = 4;
  t.StartsOnOffense[1] = 1;
  t.StartsOnDefense[1] = 2;
  t.PlaysOnOffense[1] = 60;
  FoldPlayersIntoSeason();
  EXPECT_EQ(t.KickCountC[0], 4);
  EXPECT_EQ(t.StartsOnOffense[0], 1);
  EXPECT_EQ(t.StartsOnDefense[0], 0) << "only a count of exactly 1 is a start";
  EXPECT_EQ(t.PlaysOnOffense[0], 60);
}

// GameFiguresA holds the game high, B the opponent it was made against and C the last game. Figure
// 2 is rushing yards: 95 does not beat 120, so A stays and C takes 95. Figure 16 is receiving
// yards: 30 ties the high, which is enough to write team 30 into B.
TEST_F(SeasonFold, LastGameFiguresAndGameHighsNameTheOpponent) {
  TeamGameData& d = League.LeaguePlayerGameData[1][12];
  d.GameFiguresA[2] = 120;
  d.GameFiguresA[16] = 30;
  GameLine().RushYards = 95;
  GameLine().ReceivingYards = 30;
  StoreLastGameFigures();
  EXPECT_EQ(d.GameFiguresA[2], 120);
  EXPECT_EQ(d.GameFiguresC[2], 95);
  EXPECT_EQ(d.GameFiguresA[16], 30);
  EXPECT_EQ(d.GameFiguresB[16], 30) << "an equal game high names the new opponent";
  EXPECT_EQ(d.GameFiguresCount, 30);
}

// Each figure number holds its own count of the game line as the last game and, when it is the
// best, as the game high; the numbers kept for nothing read 0 whatever they held.
TEST_F(SeasonFold, EachFigureNumberTakesItsOwnCountAndTheOthersReadZero) {
  // Each count is set to its own figure number, so a count stored under the wrong number shows up
  // at once: RushYards = 2 must come back as figure 2.
  PlayerSeasonStats& g = GameLine();
  g.RushAttempts = 1;
  g.RushYards = 2;
  g.RushTouchdowns = 3;
  g.PassAttempts = 5;
  g.PassCompletions = 6;
  g.PassYards = 7;
  g.PassTouchdowns = 8;
  g.PassInterceptions = 9;
  g.Receptions = 15;
  g.ReceivingYards = 16;
  g.ReceivingTouchdowns = 17;
  g.Tackles = 20;
  g.Sacks = 21;
  g.Interceptions = 22;
  g.Fumbles = 25;
  // Figures no number keeps.
  g.KickReturns = 40;
  // 40 and 41 lie above the highest figure number, so either would stand out if it were stored.
  g.Punts = 41;
  TeamGameData& d = League.LeaguePlayerGameData[1][12];
  for (int k = 1; k <= 30; ++k) {
    // The 77 shows that unused numbers are really overwritten with 0 and not just skipped.
    d.GameFiguresC[k] = 77;
    d.GameFiguresA[k] = 0;
  }
  StoreLastGameFigures();
  const std::set<int> kept = {1, 2, 3, 5, 6, 7, 8, 9, 15, 16, 17, 20, 21, 22, 25};
  for (int k = 1; k <= 30; ++k) {
    const int expected = kept.count(k) != 0 ? k : 0;
    EXPECT_EQ(d.GameFiguresC[k], expected) << k;
    EXPECT_EQ(d.GameFiguresA[k], expected) << k;
    // An unused figure ties its high at 0 to 0, yet no opponent may be named for it.
    EXPECT_EQ(d.GameFiguresB[k], expected != 0 ? 30 : 0) << k;
  }
}

// The rushing sum of -32900 is held at -32768. Passing yards show that a total may go below zero:
// 10 - 15 gives -5.
TEST_F(SeasonFold, SumsStopAtTheLowerBoundOfTheirField) {
  GameLine().RushAttempts = 3;
  SeasonLine().RushYards = -32700;
  GameLine().RushYards = -200;
  SeasonLine().PassYards = 10;
  GameLine().PassYards = -15;
  FoldPlayersIntoSeason();
  EXPECT_EQ(SeasonLine().RushYards, -32768);
  EXPECT_EQ(SeasonLine().PassYards, -5);
}

// ---- Standings ----

TEST_F(SeasonFold, ATieSetsBothStreaksToZero) {
  // A streak above zero counts wins in a row and one below zero counts losses, so 0 means neither.
  League.TeamMiscRecords[12].Streak = 3;
  League.TeamMiscRecords[30].Streak = -2;
  Game.TeamScore[1] = Game.TeamScore[2] = 17;
  ApplyGameResult();
  EXPECT_EQ(League.TeamMiscRecords[12].Streak, 0);
  EXPECT_EQ(League.TeamMiscRecords[30].Streak, 0);
  EXPECT_EQ(League.SlotTeam[1].Ties, 1);
  EXPECT_EQ(League.TeamMiscRecords[30].HomeTies, 1);
}

TEST_F(SeasonFold, AWinExtendsOrTurnsTheStreaksAndCountsTheTallies) {
  const struct {
    int visitorStreak, homeStreak, visitor, home, visitorAfter, homeAfter;
  } cases[] = {{2, -1, 21, 14, 3, -2}, {-3, 4, 21, 14, 1, -1}, {2, -1, 7, 14, -1, 1}, {-2, 1, 7, 14, -3, 2}};
  for (const auto& c : cases) {
    // The tallies are expected to be exactly 1, so both records start empty on each pass. The
    // starting streaks go in after the clearing, which would wipe them.
    League.TeamMiscRecords[12] = {};
    League.TeamMiscRecords[30] = {};
    League.TeamMiscRecords[12].Streak = static_cast<int16_t>(c.visitorStreak);
    League.TeamMiscRecords[30].Streak = static_cast<int16_t>(c.homeStreak);
    Game.TeamScore[1] = c.visitor;
    Game.TeamScore[2] = c.home;
    SeasonUpdate.DivisionGameFlag = "Y";
    SeasonUpdate.ConferenceGameFlag = "Y";
    ApplyGameResult();
    EXPECT_EQ(League.TeamMiscRecords[12].Streak, c.visitorAfter);
    EXPECT_EQ(League.TeamMiscRecords[30].Streak, c.homeAfter);
    // A streak of the same sign grows by one, and one of the other sign restarts at 1 or -1. At
    // 21-14 the visitor's -3 turns to 1 and the home side's 4 to -1.
    const bool homeWon = c.home > c.visitor;
    EXPECT_EQ(League.TeamMiscRecords[30].HomeWins, homeWon ? 1 : 0);
    EXPECT_EQ(League.TeamMiscRecords[30].HomeLosses, homeWon ? 0 : 1);
    EXPECT_EQ(League.TeamMiscRecords[homeWon ? 30 : 12].DivisionWins, 1);
    EXPECT_EQ(League.TeamMiscRecords[homeWon ? 12 : 30].ConferenceLosses, 1) << "conference loss";
  }
}

// The pairs 8 and 9, 60 and 61, 72 and 73 straddle block edges. Groups do not simply rise with the
// team number: 9 is in group 2 but 17 is back in group 1.
TEST(ConferenceGroups, FollowTheTeamNumberBlocks) {
  const struct {
    int team, group;
  } cases[] = {{1, 1}, {8, 1}, {9, 2}, {17, 1}, {60, 1}, {61, 2}, {72, 2}, {73, 5}, {84, 6}, {90, 6}, {192, 15}};
  for (const auto& c : cases) EXPECT_EQ(ConferenceGroup(c.team), c.group) << c.team;
}

// Teams 84 and 90 share group 6, which makes a conference game across divisions 7 and 8. Teams 72
// and 73 are in groups 2 and 5, so they need a shared division, which then sets both flags.
TEST_F(SeasonFold, ConferenceGamesByGroupOrDivision) {
  const struct {
    int visitor, home, visitorDivision, homeDivision;
    std::string division, conference;
  } cases[] = {{84, 90, 7, 8, "N", "Y"}, {72, 73, 4, 5, "N", "N"}, {72, 73, 5, 5, "Y", "Y"}};
  for (const auto& c : cases) {
    League.SlotTeamNumber[1] = static_cast<int16_t>(c.visitor);
    League.SlotTeamNumber[2] = static_cast<int16_t>(c.home);
    LeagueTables.TeamDivision[c.visitor] = c.visitorDivision;
    LeagueTables.TeamDivision[c.home] = c.homeDivision;
    SetDivisionAndConferenceFlags();
    EXPECT_EQ(SeasonUpdate.DivisionGameFlag, c.division) << c.visitor << "-" << c.home;
    EXPECT_EQ(SeasonUpdate.ConferenceGameFlag, c.conference) << c.visitor << "-" << c.home;
  }
}

// Groups and divisions both differ here, so the "Y" can come from the division names alone.
// Changing the visitor's type from "C" to "P" with the same names turns it back to "N".
TEST_F(SeasonFold, ACollegeVisitorsConferenceFollowsTheDivisionNames) {
  League.SlotTeamNumber[1] = 72;
  League.SlotTeamNumber[2] = 73;
  LeagueTables.TeamDivision[72] = 4;
  LeagueTables.TeamDivision[73] = 5;
  LeagueTables.DivisionNames[4] = "Big Ten East";
  LeagueTables.DivisionNames[5] = "Big Ten West";
  League.SlotTeam[1].TeamType = "C";
  SetDivisionAndConferenceFlags();
  EXPECT_EQ(SeasonUpdate.ConferenceGameFlag, "Y");
  League.SlotTeam[1].TeamType = "P";
  SetDivisionAndConferenceFlags();
  EXPECT_EQ(SeasonUpdate.ConferenceGameFlag, "N");
}

// ---- Team figures and power points ----

TEST_F(SeasonFold, TeamFiguresAddTheGameToTheSeasonForBothSides) {
  Game.QuarterScores[1][2] = 14;
  Game.QuarterScores[2][4] = 3;
  // The stored 3001 is thrown away, so the quarter reads 14 and not 3015.
  League.TeamMiscRecords[12].SplitTableA[2] = 3001;
  Game.FourthDownAttempts[1] = 2;
  Game.FourthDownConversions[2] = 1;
  Game.TeamScore[1] = 14;
  Game.TeamScore[2] = 3;
  League.TeamMiscRecords[12].FirstDownsRushing[1] = 6;
  League.TeamMiscRecords[30].FirstDownsPassing[1] = 9;
  League.TeamMiscRecords[12].TimeOfPossession[1] = 1900;
  League.TeamMiscRecords[30].TimeOfPossession[1] = 1700;
  // Kicking totals are built from the side's player lines, and the same kicks are also booked to
  // the other team under its Opp fields.
  League.SlotPlayerStats[3][2][1].FieldGoalsAttempted = 2;
  League.SlotPlayerStats[3][2][1].FieldGoalsMade = 1;
  // The kick plays keep the game's return totals in the game state.
  Game.TeamPuntReturns[2] = 3;
  Game.TeamPuntReturnYards[2] = 41;
  Game.TeamKickReturns[1] = 2;
  FoldTeamFigures();
  const TeamMisc& v = League.TeamMiscRecords[12];
  const TeamMisc& h = League.TeamMiscRecords[30];
  EXPECT_EQ(v.SplitTableA[2], 14) << "a damaged season value starts again";
  EXPECT_EQ(v.SplitTableA[8], 14);
  EXPECT_EQ(v.SplitTableB[4], 3);
  EXPECT_EQ(h.SplitTableB[8], 14);
  EXPECT_EQ(v.GameStatG[0], 2);
  EXPECT_EQ(h.GameStatI[1], 2);
  EXPECT_EQ(v.GameStatJ[0], 1);
  EXPECT_EQ(v.FirstDownsRushing[0], 6);
  EXPECT_EQ(h.GameStatD[0], 6);
  EXPECT_EQ(h.GameStatD[1], 6);
  EXPECT_EQ(v.GameStatE[1], 9);
  EXPECT_DOUBLE_EQ(v.TimeOfPossession[0], 1900);
  EXPECT_DOUBLE_EQ(v.GameRateB[0], 1700);
  EXPECT_EQ(League.SlotTeam[1].PointsFor, 14);
  EXPECT_EQ(League.SlotTeam[1].PointsAgainst, 3);
  EXPECT_EQ(League.SlotTeam[2].FieldGoalsAttempted, 2);
  EXPECT_EQ(League.SlotTeam[1].FieldGoalsMadeOpp, 1);
  EXPECT_EQ(League.SlotTeam[2].PuntReturns, 3);
  EXPECT_EQ(League.SlotTeam[2].PuntReturnYards, 41);
  EXPECT_EQ(League.SlotTeam[1].PuntReturnYardsOpp, 41);
  EXPECT_EQ(League.SlotTeam[1].KickReturns, 2);
}

// The records already include this game when points are awarded. With the terms worked out in the
// next test, the home loser gets 50 - 11.6 - 1.5 = 36.9, rounded to 37, with nothing added for the
// opponent.
TEST_F(SeasonFold, PowerPointsOfAFirstGameWonByTwentySeven) {
  Game.TeamScore[1] = 27;
  Game.TeamScore[2] = 0;
  League.SlotTeam[1].Wins = 1;
  League.SlotTeam[2].Losses = 1;
  AwardPowerPoints();
  EXPECT_EQ(League.SlotTeam[1].PowerPoints, 65);
  EXPECT_EQ(League.SlotTeam[2].PowerPoints, 37);
}

// Each side's strength is its points averaged over the six earlier games, not all seven. The
// visitor is rated first, and his new total of 445 enters the home side's sum; with the old 400
// the home team would get about 74 instead of 77.
TEST_F(SeasonFold, PowerPointsWeighTheOpponentsRecordAndStrength) {
  // A home win by 27 over a visitor 6-1 after the game, both sides with 100 points so far.
  Game.TeamScore[1] = 0;
  Game.TeamScore[2] = 27;
  League.SlotTeam[1].Wins = 6;
  League.SlotTeam[1].Losses = 1;
  League.SlotTeam[2].Wins = 5;
  League.SlotTeam[2].Losses = 2;
  League.SlotTeam[1].PowerPoints = 400;
  League.SlotTeam[2].PowerPoints = 400;
  AwardPowerPoints();
  // Visitor: 50 - 11.6 + 1.5 + (400 / 6 - 50) / 3 = 45.46 -> 45.
  EXPECT_EQ(League.SlotTeam[1].PowerPoints, 445);
  // Home: 61.6 + 8.8 - 1.5 + (445 / 6 - 50) / 3 = 77.05 -> 77.
  EXPECT_EQ(League.SlotTeam[2].PowerPoints, 477);
}

// ---- Post-game injuries and scouting ----

// Each post-game roll at the league's low injury rate first draws R(100) and stops at 75 or
// below, so the draws show every roll the season update makes.
TEST_F(SeasonFold, PostGameInjuriesRollOnceThenThreeChancesOfOneInThree) {
  LeagueRules.PostgameInjuries = 1;
  LeagueRules.PostGameRollSwitch = 1;
  LeagueRules.InjuryRate = 1;
  {
    // The first roll; of the three chances only the second rolls again.
    test::ScriptedDiceScope dice;
    // A draw of 1 from R(3) grants another roll and a 2 does not. The script therefore reads:
    // first roll, chance refused, chance taken with its roll, chance refused.
    dice->ExpectRoll(100, 75).ExpectRoll(3, 2).ExpectRoll(3, 1).ExpectRoll(100, 1).ExpectRoll(3, 2);
    RunPostGameInjuries();
  }
  EXPECT_EQ(Game.InjuryRollHit, 0);
  {
    // Every chance taken: four rolls.
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(100, 2);
    for (int i = 0; i < 3; ++i) dice->ExpectRoll(3, 1).ExpectRoll(100, 3);
    RunPostGameInjuries();
  }
  LeagueRules.PostgameInjuries = 0;
  {
    test::ScriptedDiceScope dice;  // no draw at all
    RunPostGameInjuries();
  }
}

// The log holds 3000 entries counted from 1. With 2950 the first free one, 51 of the 60 fit; a
// count of 200 is cut to the 150 entries a game can hold; a full log takes none.
TEST_F(SeasonFold, AScoutingLogTakesTheGamesEntriesUpToItsEnd) {
  const struct {
    int firstFree, count, taken;
  } cases[] = {{2950, 60, 51}, {1, 200, 150}, {3001, 5, 0}};
  for (const auto& c : cases) {
    ScoutingRecord& log = League.TeamOffenseScouting[12];
    log = {};
    // Entries with a Down set count as used, so this loop places the first free one. Old entries
    // carry 2 and the game's carry 3, which lets the count below tell them apart.
    for (int i = 1; i < c.firstFree && i <= ScoutingRecord::EntryCount; ++i) log.Entries[i].Down = 2;
    Game.GameOffenseScoutingCount[1] = c.count;
    for (int j = 1; j <= GameScoutingEntries; ++j) {
      Game.GameOffenseScouting[1][j].Down = 3;
      Game.GameOffenseScouting[1][j].Codes[9] = 7;
      Game.GameOffenseScouting[1][j].Codes[7] = 5;
    }
    AppendScoutingLogs();
    int taken = 0;
    for (int i = 1; i <= ScoutingRecord::EntryCount; ++i) taken += log.Entries[i].Down == 3;
    EXPECT_EQ(taken, c.taken) << c.firstFree;
    if (c.taken > 0) {
      EXPECT_EQ(log.Entries[c.firstFree].Codes[7], 5);
      EXPECT_EQ(log.Entries[c.firstFree].Codes[9], 0) << "the offensive log takes bytes 0 to 7";
    }
  }
}

}  // namespace
}  // namespace gv
