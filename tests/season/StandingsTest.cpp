// The standings keys, the division ranking with its tie-breaks, and the standings report, on
// small leagues written in the test (CITY, TEAMS, SCORES and the division names only).
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "season/TeamGrid.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "platform/ReportText.h"
#include "season/Standings.h"
#include "season/StandingsReport.h"
#include "stats/GameFilm.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Ends in a backslash because file names are appended to it directly.
constexpr const char* Folder = "C:\\tolvenmark-data\\football\\Seasons\\Standings League\\";

// ---- Keys and league structure ----

struct KeyCase {
  // The year is the rules year, which decides whether ties count.
  int w, l, t, year;
  double key;
};

// The key is the winning percentage times 100000 plus wins minus losses: 9-4-1 gives 9.5 / 14 *
// 100000 + 5. From 1972 a tie is half a win and a game played; in 1971 it is left out of both, so
// 10-2-2 is 10 / 12 there and 11 / 14 a year later. No games at all gives 0.5, but three ties in
// 1971 give 0.
TEST(StandingsKeys, FromTheRecordTheRulesYearAndTheSeasonLength) {
  const KeyCase cases[] = {
      {9, 4, 1, 2000, 9.5 / 14 * 100000 + 5},  // 67862.142857...
      {0, 0, 3, 1971, 0},                      // ties do not count before 1972
      {0, 0, 0, 2000, 0.5},
      {10, 2, 2, 1971, 10.0 / 12 * 100000 + 8},
      {10, 2, 2, 1972, 11.0 / 14 * 100000 + 8},
      {25, 25, 0, 2000, 50000},  // a full 50-game season is ranked by its record
      {26, 25, 0, 2000, 0.5},    // more games than a season holds
  };
  for (const KeyCase& c : cases)
    EXPECT_DOUBLE_EQ(StandingsKeyOf(c.w, c.l, c.t, c.year), c.key) << c.w << "-" << c.l << "-" << c.t << " " << c.year;
  // The same first case against a written-out number, so that the check does not rest on the
  // formula alone.
  EXPECT_NEAR(StandingsKeyOf(9, 4, 1, 2000), 67862.142857, 1e-6);
}

// The values fit a percentage times 10000 plus wins minus losses plus half a point for a tie:
// 3-1-1 is 3.5 / 5, so 7000 + 2 + 0.5. A team without such games gets 5000, level with an even
// record and well above a winless one, whose key goes below zero.
TEST(StandingsKeys, DivisionAndConferenceRecords) {
  EXPECT_DOUBLE_EQ(SubRecordKey(3, 1, 1), 7002.5);
  EXPECT_DOUBLE_EQ(SubRecordKey(0, 0, 0), 5000);
  EXPECT_DOUBLE_EQ(SubRecordKey(0, 2, 0), -2);
}

// The cases sit at the edges of the number ranges, such as 60 and 61, 72 and 73, 83 and 84.
// Conference numbers do not follow division numbers: team 17 is back in conference 1 after team 9
// in conference 2.
TEST(StandingsKeys, ConferencesByTeamNumber) {
  const std::pair<int, int> cases[] = {{1, 1},  {9, 2},  {17, 1}, {49, 1}, {60, 1}, {61, 2},
                                       {72, 2}, {73, 5}, {83, 5}, {84, 6}, {85, 6}, {96, 7}};
  for (auto [team, conference] : cases) EXPECT_EQ(ConferenceOfTeamNumber(team), conference) << team;
  EXPECT_EQ(ConferenceOfTeamNumber(DivisionFirstTeam(8)), 2);
  EXPECT_EQ(DivisionFirstTeam(7), 49);
  EXPECT_EQ(DivisionLastTeam(7), 60);
  EXPECT_EQ(DivisionFirstTeam(9), 73);
  EXPECT_EQ(DivisionLastTeam(18), 192);
}

// Positive counts are wins and negative ones losses. The text is three characters wide in each
// case, including no streak, so the columns after it stay in line.
TEST(StandingsKeys, StreakColumn) {
  EXPECT_EQ(StreakText(3), " W3");
  EXPECT_EQ(StreakText(12), "W12");
  EXPECT_EQ(StreakText(-2), " L2");
  EXPECT_EQ(StreakText(-4), " L4");
  EXPECT_EQ(StreakText(0), "   ");
}

// ---- A small league ----

class StandingsLeague : public ::testing::Test {
 protected:
  // Filled by position: number, wins, losses, ties, points for, points against. {1, 3, 1} is team
  // 1 with 3-1, and {1} a team that has not played. The records are taken as given and not checked
  // against the games.
  struct Team {
    int number;
    int w = 0, l = 0, t = 0, pf = 0, pa = 0;
  };

  // Writes the league: the given teams (named "Team <n>"), their TEAMS records, and "SCORES"
  // from the games added so far.
  void Write(const std::vector<Team>& teams) {
    MakeFolder("C:\\tolvenmark-data");
    MakeFolder("C:\\tolvenmark-data\\football");
    MakeFolder("C:\\tolvenmark-data\\football\\Seasons");
    MakeFolder(Folder);
    // Must be set before the files below are saved, as the league's own save functions are given
    // no path.
    Folders.LeagueFolder = Folder;
    // With rules of 2000 a tie counts as half a win in the standings keys.
    LeagueRules.RulesYear = 2000;
    LeagueRules.LeagueName = "Test League";
    // Names from an earlier test would otherwise stay in League, which is shared.
    for (int n = 1; n <= MaxTeamNumber; ++n) League.TeamCityNames[n].clear();
    {
      RecordFile file(std::string(Folder) + TeamsFileName, TeamRecord::RecordLength);
      for (const Team& team : teams) {
        League.TeamCityNames[team.number] = "Team " + std::to_string(team.number);
        TeamRecord r;
        r.LocationName = League.TeamCityNames[team.number];
        r.Nickname = "Nick" + std::to_string(team.number);
        r.Wins = static_cast<uint8_t>(team.w);
        r.Losses = static_cast<uint8_t>(team.l);
        r.Ties = static_cast<uint8_t>(team.t);
        r.PointsFor = static_cast<int16_t>(team.pf);
        r.PointsAgainst = static_cast<int16_t>(team.pa);
        // The team number serves directly as the record number, so numbers that are not listed
        // leave gaps.
        ASSERT_TRUE(file.WriteRecord(team.number, r));
      }
      file.Flush();
    }
    ASSERT_TRUE(SaveCityFile());
    EnsureDivisionFile();
    RecordFile scores(std::string(Folder) + "SCORES", ScoreRecord::RecordLength);
    // Record numbers begin at 1. Only games added before this call are written.
    for (std::size_t i = 0; i < scores_.size(); ++i) ASSERT_TRUE(scores.WriteRecord(static_cast<long>(i) + 1, scores_[i]));
    scores.Flush();
  }

  // A played game: the visitor's record, then the home team's.
  void Game(int visitor, int home, int visitorPoints, int homePoints) {
    ScoreRecord v;
    v.TeamNumber = static_cast<uint8_t>(visitor);
    v.OpponentNumber = static_cast<uint8_t>(home);
    v.HomeTeamNumber = static_cast<uint8_t>(home);
    v.Points = static_cast<uint8_t>(visitorPoints);
    v.OpponentPoints = static_cast<uint8_t>(homePoints);
    // Copied so that both records name the same home team; then team, opponent and points change
    // sides. Game(1, 2, 10, 20) gives 1 against 2 with 10-20 and 2 against 1 with 20-10, both at
    // home team 2.
    ScoreRecord h = v;
    h.TeamNumber = static_cast<uint8_t>(home);
    h.OpponentNumber = static_cast<uint8_t>(visitor);
    h.Points = static_cast<uint8_t>(homePoints);
    h.OpponentPoints = static_cast<uint8_t>(visitorPoints);
    scores_.push_back(v);
    scores_.push_back(h);
  }

  // Needs Write first. The order is fixed: the files are loaded, the team grid is filled from
  // them, and the ranking then reads its points columns from that grid. Loading again replaces
  // what a test changed only in memory.
  void Rank() {
    LoadLeague();
    FillTeamGridScoring();
    RankTeamsWithTiebreakers();
  }

  // The team numbers of division d, best first. Places count from 1 and are the first index, the
  // division the second.
  std::vector<int> Division(int d) {
    std::vector<int> order;
    for (int p = 1; p <= Standings.DivisionTeamCount[d]; ++p) order.push_back(Standings.DivisionStandings[p][d]);
    return order;
  }

  // Kept across several calls of Write in one test, so a test that wants other games must clear
  // it.
  std::vector<ScoreRecord> scores_;
};

// Team 3 is not in use and takes no place: 4-0, 3-1 and 1-3 give teams 4, 1, 2. Team 9 belongs to
// division 4. The phase is 2 once games are on record; the next test has 1.
TEST_F(StandingsLeague, DivisionsOrderByKeyAndSkipNumbersNotInUse) {
  Write({{1, 3, 1}, {2, 1, 3}, {4, 4, 0}, {9, 2, 2}});
  Rank();
  EXPECT_EQ(Division(1), (std::vector<int>{4, 1, 2}));
  EXPECT_EQ(Division(4), (std::vector<int>{9}));
  EXPECT_EQ(Standings.DivisionTeamCount[2], 0);
  EXPECT_EQ(Standings.DivisionStandings[1][2], 0) << "a division without teams keeps no places";
  EXPECT_EQ(Standings.DivisionPlace[1], 2);
  EXPECT_EQ(Standings.StandingsPhase, 2);
}

TEST_F(StandingsLeague, BeforeTheSeasonTheRealLifeRecordsDecide) {
  Write({{1}, {2}});
  // The real-life records are set after a first load and written back, because Rank loads the
  // league again and would lose them. With both teams at 0-0, 9-3 goes ahead of 5-3.
  LoadLeague();
  League.TeamMiscRecords[1].RealWins = 5;
  League.TeamMiscRecords[2].RealWins = 9;
  for (int t : {1, 2}) {
    League.TeamMiscRecords[t].RealLosses = 3;
    ASSERT_TRUE(WriteTeamMiscRecord(t));
  }
  Rank();
  EXPECT_EQ(Standings.StandingsPhase, 1);
  EXPECT_EQ(Division(1), (std::vector<int>{2, 1}));
}

// Teams 1, 2 and 3 are all 2-2. Among themselves 2 is 2-0, 1 is 1-1 and 3 is 0-2.
TEST_F(StandingsLeague, ThreeWayTieGoesToTheTeamThatBeatBothByHeadToHeadPercentage) {
  Game(1, 2, 10, 20);  // 2 beats 1
  Game(3, 2, 3, 7);    // 2 beats 3
  Game(3, 1, 0, 14);   // 1 beats 3
  Write({{1, 2, 2}, {2, 2, 2}, {3, 2, 2}, {4, 0, 4}});
  Rank();
  // Place 2 is a tie of two again, settled by their meeting.
  EXPECT_EQ(Division(1), (std::vector<int>{2, 1, 3, 4}));
}

// Each team beats the other once, so neither the meetings nor the division records part them. A
// single game each against team 9 is enough to decide: team 1 won its game, team 2 lost.
TEST_F(StandingsLeague, SplitRivalsWithEqualDivisionRecordsGoByCommonGamesWithoutMinimum) {
  Game(1, 2, 21, 7);   // split series
  Game(2, 1, 21, 7);
  Game(1, 9, 30, 3);   // the common opponent beats 2 and loses to 1
  Game(2, 9, 3, 30);
  Write({{1, 5, 5}, {2, 5, 5}, {9, 1, 1}});
  Rank();
  // The keys really are level, so the order below comes from the tie-breaks.
  EXPECT_DOUBLE_EQ(Standings.DivisionKey[1], Standings.DivisionKey[2]);
  EXPECT_EQ(Division(1), (std::vector<int>{1, 2}));
  // The same meetings from the other side: team 2 now has the common win.
  scores_.clear();
  // The list had to be emptied first: with the old games kept, both teams would be 1-1 against
  // team 9. The result turning round shows that the team number does not decide.
  Game(1, 2, 21, 7);
  Game(2, 1, 21, 7);
  Game(1, 9, 3, 30);
  Game(2, 9, 30, 3);
  Write({{1, 5, 5}, {2, 5, 5}, {9, 1, 1}});
  Rank();
  EXPECT_EQ(Division(1), (std::vector<int>{2, 1}));
}

// Teams 3 and 6 have the same record and points and no games in SCORES, so each comparison ends
// level and 6 is placed before 3. Team 5 is last on its 1-7 record.
TEST_F(StandingsLeague, ATieNothingSeparatesPlacesTheHigherTeamNumberFirst) {
  Write({{3, 4, 4, 0, 100, 100}, {6, 4, 4, 0, 100, 100}, {5, 1, 7, 0, 100, 100}});
  LoadLeague();
  // No grid rows: every team ranks one below the (empty) grid, so the ranks cannot decide.
  SharedScreen.TeamGrid = GridData(1, TeamGridCols);
  // Called directly, since Rank would fill the grid again.
  RankTeamsWithTiebreakers();
  EXPECT_EQ(Standings.PointsRank[3], 1);
  EXPECT_EQ(Standings.PointsAllowedRank[6], 1);
  EXPECT_EQ(Division(1), (std::vector<int>{6, 3, 5}));
}

// Nine columns are too few for the ranking, which then leaves its places and seeds at 0 even
// though the teams have records.
TEST_F(StandingsLeague, AGridWithoutItsColumnsLeavesEveryTableEmpty) {
  Write({{1, 3, 1}, {2, 1, 3}});
  LoadLeague();
  SharedScreen.TeamGrid = GridData(3, 9);
  RankTeamsWithTiebreakers();
  EXPECT_EQ(Standings.DivisionStandings[1][1], 0);
  EXPECT_EQ(Standings.WildCardSeeds[1][1], 0);
  EXPECT_EQ(Standings.DivisionWinnerSeeds[1][1], 0);
}

// Team 17 is in the conference of teams 1 and 2 but in another division; team 9 is in the other
// conference. Team 1 therefore has a tie for division and conference, and its win at 9 counts for
// neither. Home records belong only to the team that hosts.
TEST_F(StandingsLeague, HomeDivisionAndConferenceRecordsComeFromTheHomeSidesScores) {
  Game(2, 1, 10, 10);  // division tie at 1
  Game(1, 9, 14, 7);   // 9 loses at home to 1: other conference
  Game(17, 2, 3, 0);   // 17 wins at 2: same conference, other division
  Write({{1, 1, 0, 1}, {2, 0, 1, 1}, {9, 0, 1}, {17, 1}});
  Rank();
  const TeamMisc& one = League.TeamMiscRecords[1];
  const TeamMisc& two = League.TeamMiscRecords[2];
  EXPECT_EQ(one.HomeTies, 1);
  EXPECT_EQ(one.DivisionTies, 1);
  EXPECT_EQ(two.DivisionTies, 1);
  EXPECT_EQ(one.ConferenceTies, 1);
  EXPECT_EQ(one.ConferenceWins, 0) << "a win over the other conference is no conference win";
  EXPECT_EQ(League.TeamMiscRecords[9].HomeLosses, 1);
  EXPECT_EQ(two.HomeLosses, 1);
  EXPECT_EQ(two.ConferenceLosses, 1);
  EXPECT_EQ(League.TeamMiscRecords[17].ConferenceWins, 1);
  EXPECT_EQ(League.TeamMiscRecords[17].HomeWins, 0) << "a road win is not a home record";
  // The first index is the beaten team and the second the winner: this is the win of 1 over 9.
  EXPECT_EQ(Standings.HeadToHeadWins[9][1], 1);
  // An average per conference game: (0 - 3) / 2.
  EXPECT_DOUBLE_EQ(Standings.ConferenceNetPoints[2], -1.5) << "a tie and a 3-point loss in the conference";
}

// The first index is the seed, the second the conference. Conference 1 has two divisions in use,
// won by 17 (7-1) and 1 (6-2). The other teams follow as wild cards by record, down to 18 with
// 2-6, and 0 marks the end of the list.
TEST_F(StandingsLeague, SeedsHoldEveryTeamOfEachConference) {
  Write({{1, 6, 2}, {2, 5, 3}, {17, 7, 1}, {18, 2, 6}, {9, 4, 4}, {10, 8, 0}});
  Rank();
  EXPECT_EQ(Standings.DivisionWinnerSeeds[1][1], 17);
  EXPECT_EQ(Standings.DivisionWinnerSeeds[2][1], 1);
  EXPECT_EQ(Standings.WildCardSeeds[1][1], 2);
  EXPECT_EQ(Standings.WildCardSeeds[2][1], 18);
  EXPECT_EQ(Standings.WildCardSeeds[3][1], 0);
  EXPECT_EQ(Standings.DivisionWinnerSeeds[1][2], 10);
  EXPECT_EQ(Standings.WildCardSeeds[1][2], 9);
  EXPECT_EQ(Standings.ConferenceDivisionCount[1], 2);
}

// Team 80 is 4-0 but its number lies above 72, outside the two conferences that are seeded, so it
// must not show up in either. Conference 2 has no teams and its seeds stay 0.
TEST_F(StandingsLeague, TwoDivisionsOfOneConferenceSeedOnlyThatConference) {
  Write({{1, 3, 1}, {2, 2, 2}, {3, 1, 3}, {4, 0, 4}, {17, 4, 0}, {18, 2, 2}, {19, 1, 3}, {20, 0, 4}, {80, 4, 0}});
  Rank();
  EXPECT_EQ(Standings.ConferenceWildCardCount[1], 6);
  EXPECT_EQ(Standings.ConferenceWildCardCount[2], 0);
  EXPECT_EQ(Standings.DivisionWinnerSeeds[1][1], 17);
  EXPECT_EQ(Standings.DivisionWinnerSeeds[2][1], 1);
  EXPECT_EQ(Standings.DivisionWinnerSeeds[3][1], 0);
  EXPECT_EQ(Standings.DivisionWinnerSeeds[1][2], 0);
  EXPECT_EQ(Standings.WildCardSeeds[1][2], 0);
  std::vector<int> wild;
  for (int s = 1; s <= 6; ++s) wild.push_back(Standings.WildCardSeeds[s][1]);
  // Several wild cards have equal records, such as 2 and 18 with 2-2. Sorting checks who is in the
  // list and leaves their order open.
  std::sort(wild.begin(), wild.end());
  EXPECT_EQ(wild, (std::vector<int>{2, 3, 4, 18, 19, 20}));
  EXPECT_EQ(Standings.WildCardSeeds[7][1], 0);
  for (int s = 1; s <= ConferenceSeedCount; ++s)
    for (int c = 1; c <= 2; ++c) {
      EXPECT_LT(Standings.WildCardSeeds[s][c], 73);
      EXPECT_LT(Standings.DivisionWinnerSeeds[s][c], 73);
    }
}

// Teams 1, 2 and 17 are all 2-2: 17 beat 1 twice, 1 beat 2 twice and 2 beat 17 twice. Team 1 wins
// its division over 2 through their meetings, and 17 leads 18, which has not played. Between the
// two winners only their own games count, so 17 is seeded first.
TEST_F(StandingsLeague, OfTwoLevelDivisionWinnersTheOneThatBeatTheOtherTwiceSeedsFirst) {
  Game(1, 17, 3, 10);
  Game(17, 1, 10, 3);
  Game(2, 1, 0, 7);
  Game(1, 2, 7, 0);
  Game(17, 2, 0, 7);
  Game(2, 17, 7, 0);
  Write({{1, 2, 2, 0, 17, 20}, {2, 2, 2, 0, 14, 14}, {17, 2, 2, 0, 20, 17}, {18}});
  Rank();
  EXPECT_EQ(Standings.DivisionWinnerSeeds[1][1], 17);
  EXPECT_EQ(Standings.DivisionWinnerSeeds[2][1], 1);
}

// ---- The report ----

class StandingsReportLeague : public StandingsLeague {
 protected:
  // The report line of a team: the line whose name field holds its location name.
  static std::string LineOf(const std::vector<std::string>& lines, const std::string& name) {
    // The first two characters hold the mark, such as "x-", and are skipped. The length test comes
    // first because substr(2) throws on a shorter line. The whole trimmed name is compared, so
    // "Team 1" does not find "Team 17". With no match the result is empty.
    for (const std::string& l : lines)
      if (l.size() > 2 && Trim(Left(l, 19).substr(2)) == name) return l;
    return {};
  }
};

TEST_F(StandingsReportLeague, TeamLineColumnsFromColumnTwenty) {
  Write({{1, 10, 5, 1, 350, 280}, {2, 5, 10, 1, 280, 350}});
  LoadLeague();
  League.TeamMiscRecords[1].StreakMarker = 99;
  League.TeamMiscRecords[1].Streak = -2;
  // Saved as well as set in memory, so the streak is still there when the league is loaded again.
  ASSERT_TRUE(WriteTeamMiscRecord(1));
  const std::vector<std::string> lines = BuildStandings();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "  Test League Standings");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "  East" + std::string(14, ' ') + StandingsColumnHeader);
  const std::string one = LineOf(lines, "Team 1");
  ASSERT_FALSE(one.empty());
  // Over 16 games: 10.5 / 16 = .656, 350 / 16 = 21.9 scored, 280 / 16 = 17.5 allowed, and 70 / 16
  // = 4.4 between them. The streak of -2 reads L2.
  EXPECT_EQ(one.substr(19, 43), " 10  5  1  .656  L2 350 21.9 280 17.5   4.4");
  EXPECT_EQ(one.substr(0, 2), "x-") << "the rival's 5.5 and no game left cannot reach 10.5";
  EXPECT_EQ(LineOf(lines, "Team 2").substr(0, 2), "  ");
  EXPECT_EQ(Report.ReportKind, "STANDINGS");
  // The path is kept in mixed case and the file read in capitals below; Windows file names ignore
  // case, so both mean one file.
  EXPECT_EQ(Report.ReportFilePath, std::string(Folder) + "TempGRV.TXT");
  EXPECT_EQ(ReadFileBytes(std::string(Folder) + "TEMPGRV.TXT").value_or(""), test::CrLf(lines));
  EXPECT_EQ(League.SlotTeamNumber[1], 1) << "slot 1 is left holding team 1";
}

// TEAMS gives team 1 one win while SCORES holds two home wins over 17 in the same conference. The
// conference figures, the last nine characters, are then shown as zeros, but the home figures are
// not held to the overall record.
TEST_F(StandingsReportLeague, ConferenceFiguresAboveTheOverallRecordShowAsZero) {
  Game(17, 1, 3, 21);
  Game(17, 1, 3, 28);
  Write({{1, 1, 0, 0, 49, 6}, {17, 0, 2, 0, 6, 49}});  // two conference wins, one overall win
  const std::vector<std::string> lines = BuildStandings();
  const std::string one = LineOf(lines, "Team 1");
  ASSERT_FALSE(one.empty());
  EXPECT_EQ(one.substr(one.size() - 9), "  0  0  0") << "conference wins 2 > overall wins 1";
  EXPECT_EQ(one.substr(one.size() - 29, 9), "  2  0  0") << "the home record stands";
}

TEST_F(StandingsReportLeague, ClinchMarkWhenNoRivalCanReachTheLeader) {
  Write({{1, 10, 2, 0, 300, 200}, {2, 7, 5, 0, 200, 300}});
  // Gives team 2 the stated number of games to play, in memory only. The first has status "U" and
  // the others "N", and both count as still to play.
  auto leftFor2 = [](int games) {
    Schedule.ScheduleGameCount = games;
    for (int g = 1; g <= games; ++g) {
      ScheduleGame& game = Schedule.ScheduleGames[g];
      game.Status = g == 1 ? "U" : "N";
      game.VisitorTeam = 2;
      game.HomeTeam = 9;
    }
  };
  // Seven wins and two games left make 9 at best, short of 10, so the leader is marked. With three
  // games team 2 can draw level at 10, and the mark goes.
  leftFor2(2);
  EXPECT_EQ(LineOf(BuildStandings(), "Team 1").substr(0, 2), "x-");
  leftFor2(3);
  EXPECT_EQ(LineOf(BuildStandings(), "Team 1").substr(0, 2), "  ") << "equal counts as reaching";
}

// Division 7 belongs to conference 1 and division 4 to conference 2, so 7 is printed first in
// spite of its higher number and its team's 0-1 record. Divisions without teams get no heading.
TEST_F(StandingsReportLeague, ConferenceOneDivisionsComeFirst) {
  Write({{9, 1, 0}, {49, 0, 1}});
  LoadLeague();
  // Named after the load, which would otherwise replace the names, and saved so that they also
  // survive the next one.
  LeagueTables.DivisionNames[4] = "Four";
  LeagueTables.DivisionNames[7] = "Seven";
  ASSERT_TRUE(SaveDivisionFile());
  const std::vector<std::string> lines = BuildStandings();
  std::vector<std::string> names;
  for (const std::string& l : lines)
    if (l.find(StandingsColumnHeader) != std::string::npos) names.push_back(Trim(Left(l, 20)));
  EXPECT_EQ(names, (std::vector<std::string>{"Seven", "Four"}));
}

TEST_F(StandingsReportLeague, TheStandingsButtonReplacesTheReportFileAndShowsIt) {
  Write({{1, 3, 1, 0, 80, 40}, {2, 1, 3, 0, 40, 80}});
  // Older text in the file shows whether the report replaces it or is added to it.
  ASSERT_TRUE(WriteFileBytes(std::string(Folder) + "TEMPGRV.TXT", "an older report\r\n"));
  ProgramSettings.ReportStyle = 0;
  ClearOpenedWindowRequests();
  RunMainCaption("Standings");
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"STATREPORT"});
  EXPECT_EQ(Report.ReportKind, "STANDINGS");
  const std::string text = ReadFileBytes(std::string(Folder) + "TEMPGRV.TXT").value_or("");
  EXPECT_EQ(text.rfind("  Test League Standings\r\n", 0), 0u) << text;
  EXPECT_EQ(text.find("older"), std::string::npos);
}

// The figures come from the regular season's folder, while the report file goes into the playoff
// league's own. For this the build has to switch folder and schedule for a time and put both back.
TEST_F(StandingsReportLeague, PlayoffLeagueReportsItsRegularSeasonIntoItsOwnReportFile) {
  Write({{1, 3, 1, 0, 80, 40}, {2, 1, 3, 0, 40, 80}});
  // The regular season still has two games of team 2 to play; the playoff schedule has none.
  LoadLeague();
  Schedule.ScheduleGameCount = 2;
  for (int g = 1; g <= 2; ++g) {
    ScheduleGame& game = Schedule.ScheduleGames[g];
    game.Status = "U";
    game.Week = static_cast<uint8_t>(g);
    game.VisitorTeam = 2;
    game.HomeTeam = 1;
    game.VisitorCoach = game.HomeCoach = "C";
  }
  // Must come before the folder changes below, so that the two games land in the regular season's
  // folder.
  ASSERT_TRUE(SaveSchedule());
  const std::string playoffs = "C:\\tolvenmark-data\\football\\Seasons\\Standings League-Playoffs\\";
  ASSERT_TRUE(MakeFolder(playoffs));
  Folders.LeagueFolder = playoffs;
  LeagueRules.PlayoffModule = 1;
  LeagueRules.RegularSeasonFolder = Folder;
  // Empties the schedule in memory, so the two games can only come from the saved file. With them
  // team 2 can reach 1 + 2 = 3 wins, level with team 1, which gets no mark; without them team 1
  // would have one.
  Schedule.ScheduleGameCount = 0;
  const std::vector<std::string> lines = BuildStandings();
  EXPECT_EQ(lines[0], "  Test League Regular Season Standings");
  EXPECT_EQ(LineOf(lines, "Team 1").substr(0, 2), "  ") << "team 2 can still reach 3 wins in the regular season";
  EXPECT_EQ(Schedule.ScheduleGameCount, 0) << "the playoff schedule is back in memory";
  EXPECT_EQ(Folders.LeagueFolder, playoffs);
  EXPECT_EQ(Report.ReportFilePath, playoffs + "TempGRV.TXT");
  EXPECT_EQ(ReadFileBytes(playoffs + "TEMPGRV.TXT").value_or(""), test::CrLf(lines));
}

}  // namespace
}  // namespace gv
