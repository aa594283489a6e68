/*
 * Checks the import of season figures from CSV files, one file for each category, and the check
 * that lists CSV rows no roster accounts for. The fixture gives known names to players of four
 * teams, the tests write matching CSV rows, and Click sets the season year that decides which
 * files are read. Figures are read back from saved teams, and snapshots of the league folder show
 * when a command has written nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Each name is part of a file name, and its position ties it to the figure at the same index in
// WriteSeason.
const char* const CategoryNames[] = {"GAMES PLAYED", "SACKS",        "INTERCEPTIONS LONG", "KICKING LONG",
                                     "KR LONG",      "PASSING LONG", "PR LONG",            "PUNTING LONG",
                                     "RECEIVING LONG", "RUSHING LONG"};

std::string StatsFolder() { return ProviderFolder(CsvStatisticsFolderName); }

// Puts a header line before the rows. Writing a name again replaces that file, which the tests use
// to change one category of a season.
void WriteStatsFile(const std::string& name, const std::vector<std::string>& rows) {
  MakeFolder("C:\\tolvenmark-data");
  MakeFolder("C:\\tolvenmark-data\\football");
  MakeFolder("C:\\tolvenmark-data\\football\\sources");
  MakeFolder(StatsFolder());
  std::vector<std::string> lines = {"First,Last,Team,Figure"};
  lines.insert(lines.end(), rows.begin(), rows.end());
  WriteFileBytes(StatsFolder() + name, test::CrLf(lines));
}

// The first three players of each fixture team get names of their own: "F<t><k>", "L<t><k>".
// Returns their slots by team.
std::vector<std::vector<int>> NamePlayers() {
  // Five entries let the team numbers 1 to 4 index directly; entry 0 stays empty.
  std::vector<std::vector<int>> slots(5);
  for (int t = 1; t <= 4; ++t) {
    test::LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize && slots[t].size() < 3; ++p) {
      if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
      slots[t].push_back(p);
      // The size is taken after the push, so numbering starts at 1: team 2's first player becomes
      // "L21,F21", last name first, while the CSV rows put the first name first.
      const std::string k = std::to_string(t) + std::to_string(slots[t].size());
      League.SlotPlayerIds[1][p].FullName = "L" + k + ",F" + k;
    }
    if (t == 2) League.SlotTeam[1].Abbreviation = "NYG";
    test::SaveTeamFrom(t, 1);
  }
  return slots;
}

class CsvStatTools : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    slots_ = NamePlayers();
    LoadDataToolsWindow();
  }
  // Answers are queued before the command runs and asks. The year is set only on the team in slot
  // 1 and is not saved, so it has to be set again for each click. The log is not cleared here, so
  // Asked also finds questions from earlier clicks.
  void Click(const std::string& control, std::vector<MsgAnswer> answers, int year) {
    for (MsgAnswer a : answers) test::Messages().answers.push_back(a);
    test::LoadTeamInto(1, 1);
    League.SlotTeam[1].SeasonYear = static_cast<int16_t>(year);
    DataToolClicked(control);
  }
  std::string LastMessage() { return test::Messages().log.empty() ? "" : test::Messages().log.back().text; }
  bool Asked(const std::string& text) {
    for (const auto& m : test::Messages().log)
      if (m.text == text) return true;
    return false;
  }
  // Loads the team again, so only saved figures are seen. Teams count from 1, but k counts from 0.
  PlayerSeasonStats Real(int t, int k) {
    test::LoadTeamInto(t, 1);
    return League.SlotPlayerStats[RealStatSet][1][slots_[static_cast<std::size_t>(t)][static_cast<std::size_t>(k)]];
  }
  std::vector<std::vector<int>> slots_;
};

// Every category file of a season, the figure of each given for Harborview's first player.
void WriteSeason(const std::string& prefix, const std::vector<std::string>& figures) {
  for (std::size_t c = 0; c < 10; ++c)
    WriteStatsFile(prefix + " " + CategoryNames[c] + ".csv", {"F11,L11,HBV," + figures[c], "F21,L21,NYG,3"});
}

TEST_F(CsvStatTools, AnOldSeasonTakesTheNflFilesAndStoresEachFigureRounded) {
  // The answers below are Yes to the import and No to the AFL question, which selects the files
  // with N after the year.
  WriteSeason("FB1969N", {"14", "8.5", "41", "52.5", "99", "80", "61", "70", "88", "77"});
  // The AFL files would give other figures.
  WriteSeason("FB1969A", {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
  // A later row of the same player overwrites; a row of another team does not count.
  WriteStatsFile("FB1969N SACKS.csv", {"F11,L11,HBV,3.4", "f11 , l11,hbv,7.5", "F11,L11,NYG,12"});
  Click("CsvStatImportsCommand", {MsgAnswer::Yes, MsgAnswer::No}, 1969);
  EXPECT_TRUE(Asked("Import CSV files for 1969?"));
  EXPECT_TRUE(Asked("AFL Season?"));
  EXPECT_EQ(LastMessage(), "DONE!");
  const PlayerSeasonStats s = Real(1, 0);
  EXPECT_EQ(s.Games, 14);
  EXPECT_EQ(s.Sacks, 8);  // 7.5 of the later row, halves up
  EXPECT_EQ(s.InterceptionLong, 41);
  EXPECT_EQ(s.FieldGoalLong, 52);  // 52.5 to the even neighbour
  EXPECT_EQ(s.KickReturnLong, 99);
  EXPECT_EQ(s.PassLong, 80);
  EXPECT_EQ(s.PuntReturnLong, 61);
  EXPECT_EQ(s.PuntLong, 70);
  EXPECT_EQ(s.ReceivingLong, 88);
  EXPECT_EQ(s.RushLong, 77);
  EXPECT_EQ(Real(2, 0).Games, 3);
  EXPECT_EQ(FindDataToolButton("CsvStatImportsCommand")->Caption, "CSV Stat Imports");

  // 8.5 sacks alone store 9.
  WriteStatsFile("FB1969N SACKS.csv", {"F11,L11,HBV,8.5"});
  // The 7.5 above becomes 8 whether halves go up or to the even neighbour. Only 8.5 tells them
  // apart: 9 against 8.
  Click("CsvStatImportsCommand", {MsgAnswer::Yes, MsgAnswer::No}, 1969);
  EXPECT_EQ(Real(1, 0).Sacks, 9);
}

TEST_F(CsvStatTools, ALaterSeasonAsksNoLeagueAndAMissingOrBadFileChangesNothing) {
  WriteSeason("FB1970", {"10", "1", "2", "3", "4", "5", "6", "7", "8", "65"});
  Click("CsvStatImportsCommand", {MsgAnswer::Yes}, 1970);
  EXPECT_FALSE(Asked("AFL Season?"));
  EXPECT_EQ(LastMessage(), "DONE!");
  EXPECT_EQ(Real(1, 0).RushLong, 65);

  struct Case {
    const char* name;
    std::vector<std::string> rows;
    const char* told;
  };
  const std::vector<Case> cases = {
      {"a figure too big for a byte", {"F11,L11,HBV,256"}, "256"},
      {"a row cut short", {"F11,L11,HBV"}, "ends within a row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The snapshot follows a good import that stored 3 for this category, and a refused file must
    // leave that 3 in place.
    WriteStatsFile("FB1970 KICKING LONG.csv", c.rows);
    const auto before = test::LeagueFolderFiles();
    Click("CsvStatImportsCommand", {MsgAnswer::Yes}, 1970);
    EXPECT_NE(LastMessage().find("FB1970 KICKING LONG.csv"), std::string::npos) << LastMessage();
    EXPECT_NE(LastMessage().find(c.told), std::string::npos) << LastMessage();
    EXPECT_EQ(test::LeagueFolderFiles(), before);
  }
  // The kicking file is good again and holds 40 where 3 is stored. An unchanged folder therefore
  // shows that one missing file keeps the figures of the others out too.
  WriteStatsFile("FB1970 KICKING LONG.csv", {"F11,L11,HBV,40"});
  DeleteFile(StatsFolder() + "FB1970 RUSHING LONG.csv");
  const auto before = test::LeagueFolderFiles();
  Click("CsvStatImportsCommand", {MsgAnswer::Yes}, 1970);
  EXPECT_NE(LastMessage().find("FB1970 RUSHING LONG.csv"), std::string::npos) << LastMessage();
  EXPECT_EQ(test::LeagueFolderFiles(), before);

  Click("CsvStatImportsCommand", {MsgAnswer::No}, 1970);
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(CsvStatTools, TheCheckListsRowsNoRosterOfTheirTeamHolds) {
  std::vector<std::string> rows;
  const char* abbreviations[] = {"", "HBV", "NYG", "CDF", "RMS"};
  // Twelve rows match the renamed players. The three added below match nobody, which gives 12
  // found out of 15 rows.
  for (int t = 1; t <= 4; ++t)
    for (int k = 1; k <= 3; ++k) {
      const std::string n = std::to_string(t) + std::to_string(k);
      rows.push_back("F" + n + ",L" + n + "," + abbreviations[t] + ",16");
    }
  rows.push_back("Ann,Lee,HBV,1");
  rows.push_back("\"John\",\"Smith\",\"NYG\",2");
  rows.push_back("Bo,Ray,CDF,3");
  WriteStatsFile("FB1980 Games Played.csv", rows);
  const auto before = test::LeagueFolderFiles();
  Click("CSVLookForMissingPlayersCommand", {}, 1980);
  EXPECT_EQ(LastMessage(), "DONE! TotalPlayersFound= 12  ImpCt: 15");
  EXPECT_EQ(ReadFileBytes(StatsFolder() + "FB1980 Possible Missing Players.txt").value_or("?"),
            "ANN LEE HBV  HBV\r\n\r\nJOHN SMITH NYG  NYG\r\n\r\nBO RAY CDF  CDF\r\n");
  EXPECT_EQ(test::LeagueFolderFiles(), before);

  // A team without a row stops the check.
  rows.erase(rows.begin() + 9, rows.begin() + 12);
  // Rows stand in team order, three to a team, so indexes 9 to 11 were those of team 4, RMS.
  WriteStatsFile("FB1980 Games Played.csv", rows);
  Click("CSVLookForMissingPlayersCommand", {}, 1980);
  EXPECT_EQ(LastMessage(), "TVM Team Not Found in CSV file: RMS");
}

}  // namespace
}  // namespace gv
