// The roster's Team tab: the schedule grid from the score records and the schedule in memory,
// the running record, the box-score file of each played row, and the ranking grid from the
// league's team statistics grids.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/RecordFile.h"
#include "roster/RosterTeamTab.h"
#include "roster/RosterWindow.h"
#include "stats/GameFilm.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// These tests put games into the SCORES file through Played and into the in-memory schedule
// through ToPlay, then call FillTeamScheduleAndRanks and read both grids of RosterWindow. The
// schedule grid draws on score records for played games and on the schedule for the rest. The
// ranking grid draws on LeagueTables, which FillStats fills. League, Schedule, Session and
// RosterWindow are globals, so everything a test needs must be in place before the fill, and the
// fixture resets them around each test.
constexpr int Team = 7;

class RosterTeamTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    fs::create_directories(test::DriveC() / "League");
    // Played appends, so a file left by an earlier run would add rows and upset the running
    // record.
    fs::remove(ScoresPath());
    Folders.LeagueFolder = "C:\\League\\";
    League.CurrentTeamSlot = 1;
    // The tab finds its team through the current slot: slot 1 holds team 7, whose number then
    // indexes the city names.
    League.SlotTeamNumber[1] = Team;
    // Names are padded to 15 characters here. The ranking grid's heading is expected to keep the
    // blanks, while the schedule title shows the place name without them.
    League.SlotTeam[1].LocationName = "Elm Ridge      ";
    League.SlotTeam[1].Nickname = "Owls           ";
    League.TeamCityNames[Team] = "Elm Ridge";
    League.TeamCityNames[3] = "Brixton";
    League.TeamCityNames[9] = "Calder";
    // Column widths are worked out from the control's width, so both are fixed here to make the
    // expected numbers exact.
    RosterWindow.Controls.At("ScheduleGrid").Width = 6200;
    RosterWindow.Controls.At("RankGrid").Width = 5800;
  }
  void TearDown() override {
    // The file is on the test drive rather than in the globals, so the reset below does not remove
    // it.
    fs::remove(ScoresPath());
    ResetProgramState();
  }
  static fs::path ScoresPath() { return test::DriveC() / "League" / "SCORES"; }

  // Both sides' records of a game.
  static void Played(int week, int visitor, int vPoints, int home, int hPoints, int box) {
    RecordFile file("C:\\League\\SCORES", ScoreRecord::RecordLength);
    // Each game takes two records, visitor as side 1 and home as side 2, with points mirrored.
    // Played(2, 9, 10, Team, 24, 13) writes team 9 with 10 points against 24, then team 7 with 24
    // against 10. Both name team 7 as home and box 13.
    for (int side : {1, 2}) {
      ScoreRecord r;
      r.TeamNumber = static_cast<uint8_t>(side == 1 ? visitor : home);
      r.OpponentNumber = static_cast<uint8_t>(side == 1 ? home : visitor);
      r.HomeTeamNumber = static_cast<uint8_t>(home);
      r.Points = static_cast<uint8_t>(side == 1 ? vPoints : hPoints);
      r.OpponentPoints = static_cast<uint8_t>(side == 1 ? hPoints : vPoints);
      r.Side = static_cast<uint8_t>(side);
      r.BoxNumber = static_cast<int16_t>(box);
      r.Week = static_cast<uint8_t>(week);
      file.Append(EncodeRecord(r).data());
    }
  }
  static void ToPlay(int week, int visitor, int home, const char* status = "U") {
    // The count is raised before it is used, so it is also the index of the newest entry, and the
    // first game of an empty schedule lands at 1, not 0.
    const int i = ++Schedule.ScheduleGameCount;
    Schedule.ScheduleGames[i].Status = status;
    Schedule.ScheduleGames[i].Week = static_cast<uint8_t>(week);
    Schedule.ScheduleGames[i].VisitorTeam = static_cast<uint8_t>(visitor);
    Schedule.ScheduleGames[i].HomeTeam = static_cast<uint8_t>(home);
  }
  static const GridData& S() { return RosterWindow.ScheduleGrid; }
  static const GridData& R() { return RosterWindow.RankGrid; }
};

TEST_F(RosterTeamTabTest, PlayedGamesShowScoresAndTheRunningRecord) {
  Played(1, Team, 21, 3, 14, 11);  // won on the road
  Played(1, 9, 3, 3, 7, 12);       // another team's game
  Played(2, 9, 10, Team, 24, 13);  // won at home
  Played(3, 3, 30, Team, 3, 14);   // lost
  Played(4, Team, 17, 9, 10, 15);  // won
  ToPlay(5, 3, Team);
  ToPlay(6, Team, 9, "N");
  ToPlay(7, Team, 3, "P");  // played already: its score record shows it
  ToPlay(8, 3, 9);
  FillTeamScheduleAndRanks();
  // One heading row, four played games and two still to play. The game between teams 9 and 3, the
  // one marked "P" and the one between 3 and 9 add no row.
  ASSERT_EQ(S().Rows(), 7);
  EXPECT_EQ(S().Text(0, 1), " Elm Ridge Schedule");
  EXPECT_EQ(S().Text(1, 0), "1");
  // A played row names the visitor first, whichever side the roster's team was on.
  EXPECT_EQ(S().Text(1, 1), " Elm Ridge 21  Brixton 14");
  EXPECT_EQ(S().Text(2, 1), " Calder 10  Elm Ridge 24");
  EXPECT_EQ(S().Text(1, 2), "1-0");
  // The record runs in row order: 1-0, 2-0, then the 3-30 loss makes 2-1 and the last win 3-1.
  EXPECT_EQ(S().Text(3, 2), "2-1");
  EXPECT_EQ(S().Text(4, 2), "3-1");
  EXPECT_EQ(S().Text(5, 0), "5");
  // A game to play shows only the opponent, with "@" in front when the team travels.
  EXPECT_EQ(S().Text(5, 1), " Brixton");
  EXPECT_EQ(S().Text(6, 1), " @Calder");
  EXPECT_EQ(S().Text(5, 2), "");
  const auto& files = RosterWindow.ScheduleRowBoxFiles;
  // The list runs parallel to the grid rows, heading included, so a row number can index it
  // directly.
  ASSERT_EQ(files.size(), 7u);
  EXPECT_EQ(files[1], "Box11.box");
  EXPECT_EQ(files[4], "Box15.box");
  EXPECT_EQ(files[5], "");
  EXPECT_EQ(League.CurrentTeamNumber, Team);
  EXPECT_EQ(S().ColWidth(1), 4402);  // 71% of 6200
  // The control grows with its rows: seven rows must make it taller than 1400.
  EXPECT_GT(RosterWindow.Controls.At("ScheduleGrid").Height, 7 * 200);
}

TEST_F(RosterTeamTabTest, TiesInTheRecordShowThreeNumbersFromTheFirstGame) {
  Played(1, Team, 21, 3, 14, 1);
  Played(2, 9, 10, Team, 10, 2);
  // The slot's tie count agrees with the 10-10 game above. With a tie in it, the row before the
  // tie also carries the third number.
  League.SlotTeam[1].Ties = 1;
  FillTeamScheduleAndRanks();
  EXPECT_EQ(S().Text(1, 2), "1-0-0");
  EXPECT_EQ(S().Text(2, 2), "1-0-1");
}

TEST_F(RosterTeamTabTest, MissingScoresGivesNoPlayedRowsAndIsNotCreated) {
  ToPlay(1, 3, Team);
  FillTeamScheduleAndRanks();
  // The heading and the scheduled game: a lack of scores must not stop the unplayed rows from
  // being drawn.
  EXPECT_EQ(S().Rows(), 2);
  EXPECT_FALSE(fs::exists(ScoresPath()));
}

TEST_F(RosterTeamTabTest, ClickingAPlayedRowOutsideAGameChoosesItsBoxScore) {
  Played(1, Team, 21, 3, 14, 11);
  ToPlay(2, 3, Team);
  FillTeamScheduleAndRanks();
  // A marker value, so that a click which should do nothing can be told from one that stores a
  // name.
  Game.GameFileName = "before";
  ScheduleGridClick(2);  // a game to play: no file
  EXPECT_EQ(Game.GameFileName, "before");
  // While a game session is active, even a row with a box score must leave the file name alone.
  Session.GameSessionActive = "Y";
  ScheduleGridClick(1);
  EXPECT_EQ(Game.GameFileName, "before");
  Session.GameSessionActive = "N";
  ScheduleGridClick(1);
  EXPECT_EQ(Game.GameFileName, "Box11.box");
}

// A statistics grid with a header row and teams 3, 7, 9 holding the values given for every
// statistic column.
void FillStats(GridData& g, const int values[3]) {
  g = GridData(4, TeamStatGridCols);
  const int teams[3] = {3, Team, 9};
  for (int r = 1; r <= 3; ++r) {
    // Columns 1 to 23 get the same value within a row, so ranks can differ between statistics only
    // by the direction in which each is sorted.
    for (int c = 1; c < 24; ++c) g.SetText(r, c, std::to_string(values[r - 1]));
    // The last column carries the team number, which identifies the row after sorting has moved
    // it.
    g.SetText(r, 24, std::to_string(teams[r - 1]));
  }
}

TEST_F(RosterTeamTabTest, RanksFollowEachStatisticsDirection) {
  const int offense[3] = {30, 20, 10};  // team 7 in the middle
  const int defense[3] = {5, 1, 9};     // team 7 lowest
  FillStats(LeagueTables.OffGrid, offense);
  FillStats(LeagueTables.DefGrid, defense);
  // Wins and losses give the 4 games checked below. Without games played, the ranking grid shows
  // labels only.
  League.SlotTeam[1].Wins = 3;
  League.SlotTeam[1].Losses = 1;
  FillTeamScheduleAndRanks();
  EXPECT_EQ(R().Text(0, 0), "Owls           ");
  EXPECT_EQ(R().Text(0, 1), " Offense");
  EXPECT_EQ(R().Text(1, 0), "Points");
  EXPECT_EQ(R().Text(12, 0), "Yards/Play");
  EXPECT_EQ(R().Text(1, 1), "20");
  // Offensive points rank highest first: 30, 20, 10 puts team 7 second.
  EXPECT_EQ(R().Text(1, 2), "2");
  EXPECT_EQ(R().Text(1, 3), "1");
  EXPECT_EQ(R().Text(1, 4), "1");  // the fewest points allowed ranks first
  EXPECT_EQ(LeagueTables.LeagueTeamGames[Team], 4);
  // Int% and Turnovers: the lowest offensive value and the highest defensive value rank first.
  const int lowOffense[3] = {30, 5, 10};
  // Both grids are rebuilt because the first fill left them in sorted order.
  FillStats(LeagueTables.OffGrid, lowOffense);
  FillStats(LeagueTables.DefGrid, defense);
  FillTeamScheduleAndRanks();
  EXPECT_EQ(R().Text(8, 0), "Int%");
  EXPECT_EQ(R().Text(8, 2), "1");
  EXPECT_EQ(R().Text(10, 2), "1");
  // For Int% the defensive order is 9, 5, 1, so team 7's value of 1 comes third, though the same
  // value ranked first for points.
  EXPECT_EQ(R().Text(8, 4), "3");
  // An ordinary offensive statistic still ranks highest first: 30, 10, 5 leaves team 7 third.
  EXPECT_EQ(R().Text(2, 2), "3");
  // The grids stay sorted by the last statistic, highest first.
  EXPECT_EQ(LeagueTables.OffGrid.Text(1, 24), "3");
}

TEST_F(RosterTeamTabTest, NoGamesPlayedShowsLabelsOnly) {
  const int values[3] = {30, 20, 10};
  FillStats(LeagueTables.OffGrid, values);
  FillStats(LeagueTables.DefGrid, values);
  // The slot has no wins, losses or ties, so the filled statistics grids must not lead to values
  // or ranks.
  FillTeamScheduleAndRanks();
  EXPECT_EQ(R().Text(5, 0), "Rush Ave");
  EXPECT_EQ(R().Text(5, 1), "");
  EXPECT_EQ(R().Text(5, 2), "");
}

TEST_F(RosterTeamTabTest, WideRankGridPadsItsHeadings) {
  RosterWindow.Controls.At("RankGrid").Width = 8000;
  FillTeamScheduleAndRanks();
  EXPECT_EQ(R().Text(0, 2), "     Rank");
  // 19% of 8000. The headings and widths are set even though no game has been played.
  EXPECT_EQ(R().ColWidth(1), 1520);
}

}  // namespace
}  // namespace gv
