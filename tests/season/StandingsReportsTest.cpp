// The tie-break reports (head-to-head, common games, strength of victory, opponents' records)
// and the power rankings, on small leagues written in the test: CITY, TEAMS and SCORES only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "platform/ReportText.h"
#include "season/StandingsReports.h"
#include "stats/GameFilm.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The backslash at the end matters: file names are appended straight to this text, as in Folder +
// TeamsFileName.
constexpr const char* Folder = "C:\\tolvenmark-data\\football\\Seasons\\Tiebreak League\\";

// The tests fill this by position, so a member added in the middle would shift their values. In
// {1, "Boston", "BOS", 10, 5, 1} the last three are wins, losses and ties. What a test leaves out
// keeps its default: no games, no points, type "P".
struct Team {
  int number;
  std::string name, abbreviation;
  int w = 0, l = 0, t = 0;
  int powerPoints = 0, pf = 0, pa = 0;
  std::string type = "P";
  int scheduleStrength = 0;
};

// A test calls Game for its games first and Write afterwards, because Write puts the collected
// games on disk. The records in TEAMS come from the Team list and are not worked out from the
// games, so a test can give a team 10-5-1 with only two games in SCORES.
class TiebreakReports : public ::testing::Test {
 protected:
  // A failed ASSERT in here leaves only this helper; the calling test goes on.
  void Write(const std::vector<Team>& teams) {
    // Parent folders come first, so that each folder is made inside one that exists.
    for (const char* f : {"C:\\tolvenmark-data", "C:\\tolvenmark-data\\football", "C:\\tolvenmark-data\\football\\Seasons"})
      MakeFolder(f);
    MakeFolder(Folder);
    Folders.LeagueFolder = Folder;
    // League outlives a single test, so names set by an earlier one are cleared before the listed
    // teams get theirs.
    for (int n = 1; n <= MaxTeamNumber; ++n) League.TeamCityNames[n].clear();
    {
      // The inner block ends the life of this file object before the rest of the league is written
      // and the reports read TEAMS.
      RecordFile file(std::string(Folder) + TeamsFileName, TeamRecord::RecordLength);
      for (const Team& team : teams) {
        League.TeamCityNames[team.number] = team.name;
        TeamRecord r;
        r.LocationName = team.name;
        r.Abbreviation = team.abbreviation;
        r.Wins = static_cast<uint8_t>(team.w);
        r.Losses = static_cast<uint8_t>(team.l);
        r.Ties = static_cast<uint8_t>(team.t);
        r.PowerPoints = static_cast<int16_t>(team.powerPoints);
        r.PointsFor = static_cast<int16_t>(team.pf);
        r.PointsAgainst = static_cast<int16_t>(team.pa);
        r.TeamType = team.type;
        r.ScheduleStrength = static_cast<uint8_t>(team.scheduleStrength);
        // The place in the file follows from the team number and not from the place in the list,
        // so a list with gaps such as 1, 17, 73 is fine.
        ASSERT_TRUE(file.WriteRecord(TeamFileRecordNumber(team.number), r));
      }
      file.Flush();
    }
    ASSERT_TRUE(SaveCityFile());
    // Records are counted from 1 and the vector from 0, hence the + 1. The two records of a game
    // stay next to each other.
    RecordFile scores(std::string(Folder) + "SCORES", ScoreRecord::RecordLength);
    for (std::size_t i = 0; i < scores_.size(); ++i) ASSERT_TRUE(scores.WriteRecord(static_cast<long>(i) + 1, scores_[i]));
    scores.Flush();
  }

  // Stores one game as two mirrored records, the visitor's first. Game(2, 1, 10, 24) gives team 2
  // against 1 with 10-24, then team 1 against 2 with 24-10. Points are held in a byte, so a score
  // must stay within 0 to 255.
  void Game(int visitor, int home, int visitorPoints, int homePoints) {
    ScoreRecord v;
    v.TeamNumber = static_cast<uint8_t>(visitor);
    v.OpponentNumber = static_cast<uint8_t>(home);
    v.HomeTeamNumber = static_cast<uint8_t>(home);
    v.Points = static_cast<uint8_t>(visitorPoints);
    v.OpponentPoints = static_cast<uint8_t>(homePoints);
    // The copy keeps HomeTeamNumber, which must be the same in both records; the four fields that
    // depend on the side are then swapped.
    ScoreRecord h = v;
    h.TeamNumber = static_cast<uint8_t>(home);
    h.OpponentNumber = static_cast<uint8_t>(visitor);
    h.Points = static_cast<uint8_t>(homePoints);
    h.OpponentPoints = static_cast<uint8_t>(visitorPoints);
    scores_.push_back(v);
    scores_.push_back(h);
  }

  // A name padded to column 19, so the next text starts at column 20.
  static std::string At20(const std::string& name) { return name + std::string(19 - name.size(), ' '); }

  static std::string ReportFile() { return ReadFileBytes(std::string(Folder) + "TEMPGRV.TXT").value_or("<none>"); }

  // Googletest builds a new fixture object for each test, so this starts empty every time.
  std::vector<ScoreRecord> scores_;
};

// Team 1 wins 24-10 at home and 17-3 away, so its row shows 2 under DEN and the DEN row shows 0
// under BOS. The dash is kept for a team against itself.
TEST_F(TiebreakReports, HeadToHeadCountsWinsOfTheRowTeamAgainstEachColumnTeam) {
  Game(2, 1, 10, 24);
  Game(1, 2, 17, 3);
  Write({{1, "Bayport", "BOS"}, {2, "Dunmore", "DEN"}});
  // A value left by another report, so that the check for an empty kind below proves that the
  // build resets it.
  Report.ReportKind = "OLD";
  const std::vector<std::string> lines = BuildHeadToHead();
  const std::vector<std::string> expected = {"Head-To-Head Victories By Opponent", "", "      BOS DEN", "BOS     -   2",
                                             "DEN     0   -", ""};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(ReportFile(), test::CrLf(expected));
  EXPECT_EQ(Report.ReportKind, "");
  EXPECT_EQ(League.SlotTeamNumber[1], 2) << "slot 1 holds the last team in use";
}

// Team 1 beats 17, and 73 beats 1. Marlow and Ashgrove never meet, yet their cells show 0 and not
// a dash. A change of division shows as two extra spaces between columns and a blank line between
// rows.
TEST_F(TiebreakReports, HeadToHeadSeparatesDivisionsAndListsTheOtherDivisionsAsAThirdGroup) {
  Game(1, 17, 7, 0);
  Game(73, 1, 3, 0);
  Write({{1, "Bayport", "BOS"}, {17, "Marlow", "MIA"}, {73, "Ashgrove", "AUS"}});
  const std::vector<std::string> lines = BuildHeadToHead();
  // Group 1 (divisions 1 and 2: teams 1 to 8 and 17 to 24) against itself and group 3, then group 3 against both.
  const std::vector<std::string> expected = {"Head-To-Head Victories By Opponent",
                                             "",
                                             "      BOS   MIA",
                                             "BOS     -     1",
                                             "",
                                             "MIA     0     -",
                                             "",
                                             "",
                                             "      AUS",
                                             "BOS     0",
                                             "",
                                             "MIA     0",
                                             "",
                                             "",
                                             "      BOS   MIA",
                                             "AUS     1     0",
                                             "",
                                             "",
                                             "      AUS",
                                             "AUS     -",
                                             ""};
  EXPECT_EQ(lines, expected);
}

// Boston and Denver share one opponent, Chicago: Boston is 2-0 against it, Denver 0-1-1. Chicago
// has met both but has no opponent in common with either, so its cells are dashes, as are those of
// Dallas, which has not played. Games between the two teams compared do not count.
TEST_F(TiebreakReports, CommonGamesAddTheRecordsAgainstOpponentsBothTeamsPlayed) {
  Game(1, 3, 20, 10);  // Boston beats Chicago twice
  Game(3, 1, 0, 7);
  Game(2, 3, 14, 14);  // Denver ties Chicago and loses to it
  Game(3, 2, 21, 3);
  Game(73, 1, 3, 0);   // a team of division 9 is in no table
  Write({{1, "Bayport", "BOS"}, {2, "Dunmore", "DEN"}, {3, "Calder", "CHI"}, {4, "Dorrit", "DAL"}, {73, "Ashgrove", "AUS"}});
  const std::vector<std::string> lines = BuildCommonGames();
  const std::vector<std::string> expected = {"Record In Common Games",
                                             "",
                                             "        BOS   DEN   CHI   DAL",
                                             "BOS       -   2-0     -     -",
                                             "DEN   0-1-1     -     -     -",
                                             "CHI       -     -     -     -",
                                             "DAL       -     -     -     -",
                                             ""};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(Report.ReportKind, "");
}

// A record without ties drops its third figure. Cells are six characters wide and "12-0-12" takes
// seven, so it touches the dash before it and moves the rest of the row one character to the right
// instead of being cut.
TEST_F(TiebreakReports, ACommonGamesRecordLongerThanItsCellIsWrittenWhole) {
  EXPECT_EQ(CommonGamesRecordText(3, 1, 0), "3-1");
  EXPECT_EQ(CommonGamesRecordText(3, 1, 1), "3-1-1");
  for (int g = 0; g < 12; ++g) Game(1, 3, 10, 10);  // 12 ties against Chicago
  for (int g = 0; g < 12; ++g) Game(1, 3, 20, 10);
  // This one game makes Chicago an opponent of both teams; without it the Boston cell would be a
  // dash.
  Game(2, 3, 10, 0);
  Write({{1, "Bayport", "BOS"}, {2, "Dunmore", "DEN"}, {3, "Calder", "CHI"}});
  const std::vector<std::string> lines = BuildCommonGames();
  // Stops the test before lines[3] is read from a report that is too short.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[3], "BOS       -12-0-12     -");
}

// SCORES tells who beat whom and TEAMS gives the record of the beaten team. Boston's only win is
// over a 5-3 team, 5 / 8 = .625; its loss to Chicago adds nothing. The highest value comes first.
TEST_F(TiebreakReports, StrengthOfVictorySumsTheRecordsOfTheTeamsBeaten) {
  Game(1, 2, 21, 7);   // Boston beats Denver (5-3)
  Game(3, 1, 10, 0);   // Chicago beats Boston (10-5-1)
  Write({{1, "Boston", "BOS", 10, 5, 1}, {2, "Denver", "DEN", 5, 3, 0}, {3, "Chicago", "CHI", 1, 0, 0},
         {4, "Dallas", "DAL"}});
  const std::vector<std::string> lines = BuildStrengthOfVictory();
  const std::vector<std::string> expected = {"Strength Of Victory Percentage", "",
                                             At20("Chicago") + ".656",  // (10 + .5) / 16
                                             At20("Boston") + ".625",
                                             At20("Denver") + ".000",  // no win, then team-number order
                                             At20("Dallas") + ".000"};
  EXPECT_EQ(lines, expected);
  // find counts from 0, so 19 is column 20.
  EXPECT_EQ(lines[3].find(".625"), 19u) << "the value starts at column 20";
  EXPECT_EQ(ReportFile(), test::CrLf(expected));
  EXPECT_EQ(Report.ReportKind, "");
}

// The same games as for strength of victory, but a loss counts here too: Denver lost its only game
// and still gets Boston's .656 where the other report gives .000. Equal values again go by team
// number, Denver before Chicago.
TEST_F(TiebreakReports, OpponentsRecordsCountEveryGamePlayed) {
  Game(1, 2, 21, 7);
  Game(3, 1, 10, 0);
  Write({{1, "Boston", "BOS", 10, 5, 1}, {2, "Denver", "DEN", 5, 3, 0}, {3, "Chicago", "CHI", 1, 0, 0}});
  const std::vector<std::string> lines = BuildOpponentsRecords();
  // Boston: Denver 5-3 and Chicago 1-0, 6 of 9. Denver and Chicago each met Boston: .656.
  const std::vector<std::string> expected = {"Opponents Records", "", At20("Boston") + ".667",
                                             At20("Denver") + ".656", At20("Chicago") + ".656"};
  EXPECT_EQ(lines, expected);
}

// Power is power points divided by games: 200 / 16 = 12.5 for Boston, 20 / 4 = 5.0 for Denver. The
// last column is the point difference per game, (80 - 70) / 4 = 2.5 for Denver.
TEST_F(TiebreakReports, PowerRankingsByPowerPerGameWithTheirColumns) {
  Write({{1, "Denver", "DEN", 3, 1, 0, 20, 80, 70},          // power 5.0, tied with Dallas
         {2, "Boston", "BOS", 10, 5, 1, 200, 400, 349},     // 12.5 a game, 51 / 16 = 3.2
         {3, "Dallas", "DAL", 1, 1, 0, 10, 20, 30},          // power 5.0
         {4, "State", "STA", 1, 0, 0, 0, 7, 0, "C", 5},      // a college team: 0 + 2 x 5 - 16
         {5, "Idle", "IDL"}});                              // no game
  const std::vector<std::string> lines = BuildPowerRankings();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Power Rankings");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], std::string(23, ' ') + "           Power   Point Diff");
  // The record takes six characters with the wins set right in two, so "10-5-1" fills it and " 3-1
  // " is padded on both sides.
  EXPECT_EQ(lines[3], "  1 Boston" + std::string(14, ' ') + "10-5-1" + "   " + "  12.5" + "    " + "   3.2");
  EXPECT_EQ(lines[4], "  2 Denver" + std::string(14, ' ') + " 3-1  " + "   " + "   5.0" + "    " + "   2.5");
  EXPECT_EQ(lines[5], "  3 Dallas" + std::string(14, ' ') + " 1-1  " + "   " + "   5.0" + "    " + "  -5.0");
  // A team without games is ranked with zeros in place of a division by no games, and its record
  // stays blank. Its 0.0 puts it above State with -6.0.
  EXPECT_EQ(lines[6], "  4 Idle" + std::string(25, ' ') + "   0.0" + "    " + "   0.0");
  EXPECT_EQ(lines[7], "  5 State" + std::string(15, ' ') + " 1-0  " + "   " + "  -6.0" + "    " + "   7.0");
  // The power rankings leave a kind of their own, where the tie-break reports leave an empty one.
  EXPECT_EQ(Report.ReportKind, "POWER");
  EXPECT_EQ(ReportFile(), test::CrLf(lines));
}

// Runs each report through its menu control, so both the file written and the window asked for are
// checked.
TEST_F(TiebreakReports, TheMenuItemsWriteAndShowTheirReports) {
  Game(1, 2, 21, 7);
  Write({{1, "Boston", "BOS", 1, 0, 0}, {2, "Denver", "DEN", 0, 1, 0}});
  ProgramSettings.ReportStyle = 0;
  const std::pair<const char*, const char*> items[] = {{"HeadToHeadResults", "Head-To-Head Victories By Opponent"},
                                                       {"RecordInCommonGames", "Record In Common Games"},
                                                       {"StrengthOfVictory", "Strength Of Victory Percentage"},
                                                       {"OpponentRecordsMenu", "Opponents Records"},
                                                       {"POWERRANKINGS", "Power Rankings"}};
  for (const auto& [control, title] : items) {
    SCOPED_TRACE(control);
    // Requests pile up from one command to the next; clearing them lets each pass see only its own
    // window.
    ClearOpenedWindowRequests();
    RunMenuCommand(control);
    EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"STATREPORT"});
    // rfind with position 0 matches only at the start of the text. The line end belongs to the
    // search, so the title must be the whole first line.
    EXPECT_EQ(ReportFile().rfind(std::string(title) + "\r\n", 0), 0u);
  }
  // The standings stand outside the loop because their first line carries the league name, which
  // this fixture does not set; a team name is looked for instead.
  ClearOpenedWindowRequests();
  RunMenuCommand("STANDINGS");
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"STATREPORT"});
  EXPECT_EQ(Report.ReportKind, "STANDINGS");
  EXPECT_NE(ReportFile().find("Boston"), std::string::npos);
}

TEST_F(TiebreakReports, AReportFileThatCannotBeWrittenIsNamedAndNothingIsShown) {
  Game(1, 2, 21, 7);
  Write({{1, "Boston", "BOS", 1, 0, 0}, {2, "Denver", "DEN", 0, 1, 0}});
  const std::string report = std::string(Folder) + "TEMPGRV.TXT";
  // A folder under the report's name makes the write fail while the rest of the league stays
  // readable.
  ASSERT_TRUE(MakeFolder(report));  // a folder where the report file goes
  // Taken after Write and compared at the end: a failed report must leave TEAMS as it was, byte
  // for byte.
  const std::string teams = ReadFileBytes(std::string(Folder) + TeamsFileName).value_or("");
  ProgramSettings.ReportStyle = 0;
  for (const char* control : {"HeadToHeadResults", "POWERRANKINGS", "LEAGUEDIRECTORY", "LeagueTop1"}) {
    SCOPED_TRACE(control);
    ClearOpenedWindowRequests();
    test::Messages().log.clear();
    RunMenuCommand(control);
    EXPECT_TRUE(OpenedWindowRequests().empty());
    // An ASSERT, since back() on an empty log would be undefined.
    ASSERT_FALSE(test::Messages().log.empty());
    EXPECT_NE(test::Messages().log.back().text.find(report), std::string::npos) << test::Messages().log.back().text;
  }
  EXPECT_EQ(ReadFileBytes(std::string(Folder) + TeamsFileName).value_or(""), teams);
}

// With no records in SCORES the head-to-head cells show 0, the common games only dashes, and a
// strength without any win is .000.
TEST_F(TiebreakReports, ALeagueWithoutGamesGivesZerosDashesAndNoStrength) {
  Write({{1, "Bayport", "BOS"}, {2, "Dunmore", "DEN"}});
  EXPECT_EQ(BuildHeadToHead()[4], "DEN     0   -");
  EXPECT_EQ(BuildCommonGames()[3], "BOS       -     -");
  const std::vector<std::string> strength = BuildStrengthOfVictory();
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(strength, (std::vector<std::string>{"Strength Of Victory Percentage", "", At20("Bayport") + ".000",
                                                At20("Dunmore") + ".000"}));
}

}  // namespace
}  // namespace gv
