// The league data export: the header, the forms of the columns, the team and pool lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "archive/LeagueDataExport.h"
#include "draft/AgentPool.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/TeamLoad.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv::test {
namespace {

// The lines of a CR LF text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    // Only text closed by CR LF counts as a line: "a\r\nb" gives just "a". A file whose last line
    // lacks its break therefore comes out one line short in the counts below.
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) break;
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The fields of a line without quoting (the fixture's texts hold no comma).
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  // A blank last field is kept, but a wholly empty one after the final comma is not returned:
  // "a,b," gives two fields. The checks for 100 columns rely on the last column holding at least a
  // blank.
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, ',')) fields.push_back(field);
  return fields;
}

class LeagueDataExportTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteFixtureLeague();
    LoadLeague();
    LoadLeagueRules();
    Messages().log.clear();
    // The corrections are global and outlive a test, so they are emptied before and after each
    // one; a leftover entry could change the ratings another test exports.
    LeagueDataExport.CoverageCorrections.clear();
  }
  void TearDown() override { LeagueDataExport.CoverageCorrections.clear(); }
  static int AddAgent(const std::string& name, int team) {
    // Team number 255 leaves the player available, any other number used here places him on a
    // team. The two blocking ratings stand on either side of the limit of the "10+" form, 11 above
    // it and 10 on it.
    FreeAgentRecords agent;
    agent.Id.TeamNumber = static_cast<uint8_t>(team);
    agent.Id.FullName = name;
    agent.Id.Age = 27;
    agent.Id.OffensePosition = "WR";
    agent.Ratings.RunBlocking = 11;
    agent.Ratings.PassBlocking = 10;
    return AppendFreeAgent(agent);
  }
  static int RosteredPlayers(int team) {
    // Replaces whatever team was loaded on side 1, so a caller that needs another team there
    // afterwards has to load it again.
    LoadTeamInto(team, 1);
    int n = 0;
    for (int p = 1; p <= RosterSize; ++p) n += League.SlotPlayerIds[1][p].TeamNumber == team ? 1 : 0;
    return n;
  }
  static std::string Export(int choice, int set = 1, const std::string& name = " Out ") {
    // The choice is a team number, 0 for none, or WholeLeagueChoice. The default name carries
    // blanks on both sides while the file is read back under the trimmed name, so the export has
    // to trim it too.
    League.CurrentTeamNumber = choice;
    EXPECT_TRUE(ExportLeagueData(name, set));
    return ReadFileBytes(Folders.LeagueFolder + Trim(name) + ".csv").value_or("");
  }
};

TEST_F(LeagueDataExportTest, ColumnForms) {
  // The place of the sign is a blank for zero and above, and one blank follows the digits.
  EXPECT_EQ(CsvNumber(7), " 7 ");
  EXPECT_EQ(CsvNumber(0), " 0 ");
  EXPECT_EQ(CsvNumber(-12), "-12 ");
  EXPECT_EQ(CsvRating(11), "10+");
  EXPECT_EQ(CsvRating(10), "10");
  EXPECT_EQ(CsvRating(0), "0");
  // A comma or a quote puts the text in quotes and doubles the quotes inside. A leading =, -, @ or
  // + gets an apostrophe first, which belongs inside the quotes: +x,y becomes "'+x,y".
  const struct {
    std::string in, out;
  } texts[] = {{"Smith", "Smith"},
               {"a,b", "\"a,b\""},
               {"say \"hi\"", "\"say \"\"hi\"\"\""},
               {"=SUM(A1)", "'=SUM(A1)"},
               {"-1", "'-1"},
               {"@x", "'@x"},
               {"+x,y", "\"'+x,y\""}};
  for (const auto& t : texts) EXPECT_EQ(CsvText(t.in), t.out) << t.in;
  std::string last, first;
  // The outer blanks go but the one after the comma stays. Both results are reused from call to
  // call, so "Cher" also shows that the old first name is cleared, and "A,B,C" that later commas
  // are dropped.
  SplitPoolName("  Doe, John ", last, first);
  EXPECT_EQ(last, "Doe");
  EXPECT_EQ(first, " John");
  SplitPoolName("Cher", last, first);
  EXPECT_EQ(last, "Cher");
  EXPECT_EQ(first, "");
  SplitPoolName("A,B,C", last, first);
  EXPECT_EQ(last, "A");
  EXPECT_EQ(first, "BC");
}

TEST_F(LeagueDataExportTest, OneTeamThenEveryAvailablePoolPlayer) {
  ASSERT_EQ(AddAgent("Doe, John", 255), 1);
  ASSERT_EQ(AddAgent("Placed,Pat", 3), 2);
  ASSERT_EQ(AddAgent("Roe,Rick", 255), 3);
  const int players = RosteredPlayers(2);
  ASSERT_GT(players, 0);
  const std::string text = Export(2);
  const std::vector<std::string> lines = Lines(text);
  // The header, the team's players and two pool lines: of the three agents the one placed with
  // team 3 is left out.
  ASSERT_EQ(lines.size(), 1u + players + 2u);
  const std::vector<std::string> header = Fields(lines[0]);
  ASSERT_EQ(header.size(), 100u);
  EXPECT_EQ(header[0], "team");
  EXPECT_EQ(header[99], "special teams");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> f = Fields(lines[i]);
    ASSERT_EQ(f.size(), 100u) << lines[i];
    EXPECT_EQ(f[5].front(), ' ');  // age: blank, digits, blank
    EXPECT_EQ(f[5].back(), ' ');
    EXPECT_EQ(f[99].back(), ' ');  // the last column keeps its blank before the line break
  }
  EXPECT_EQ(Fields(lines[1])[0], Trim(League.SlotTeam[1].Abbreviation));
  // The pool follows the team in record order, so Doe is the last line but one and Roe the last.
  const std::vector<std::string> doe = Fields(lines[lines.size() - 2]);
  EXPECT_EQ(doe[0], "FA");
  EXPECT_EQ(doe[2], " John");
  EXPECT_EQ(doe[3], "Doe");
  EXPECT_EQ(doe[4], std::string(20, ' '));
  EXPECT_EQ(doe[5], " 27 ");
  EXPECT_EQ(doe[9], "10+");
  EXPECT_EQ(doe[10], "10");
  EXPECT_EQ(Fields(lines.back())[3], "Roe");
  EXPECT_EQ(text.find("Placed"), std::string::npos);
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_EQ(Messages().log[0].text, "Export complete! File is located in " + Folders.LeagueFolder);
}

TEST_F(LeagueDataExportTest, WholeLeagueInTeamOrderAndReplaySet) {
  int players = 0;
  for (int t = 1; t <= FixtureLeagueTeams; ++t) players += RosteredPlayers(t);
  // The counting loop left the last team on side 1, so team 1 is loaded again before its first
  // player is looked up.
  LoadTeamInto(1, 1);
  int first = 0;
  for (int p = 1; p <= RosterSize && first == 0; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == 1) first = p;
  const int replayGames = League.SlotPlayerStats[2][1][first].Games;
  const std::vector<std::string> lines = Lines(Export(WholeLeagueChoice, 2));
  ASSERT_EQ(lines.size(), 1u + players);
  // The first line after the header has to be team 1's lowest filled slot, with the games of set 2
  // rather than those of set 1.
  EXPECT_EQ(Fields(lines[1])[26], CsvNumber(replayGames));
}

TEST_F(LeagueDataExportTest, RefusalsWriteNothing) {
  League.CurrentTeamNumber = 0;
  EXPECT_FALSE(ExportLeagueData("Out", 1));
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_EQ(Messages().log[0].text, "You must select a team or complete league to export!");
  League.CurrentTeamNumber = 1;
  for (const std::string name : {"", "   ", "..\\up", "a/b", "c:x"}) EXPECT_FALSE(ExportLeagueData(name, 1)) << name;
  // One message for the missing choice and one for each of the five names, 1 + 5 = 6.
  EXPECT_EQ(Messages().log.size(), 6u);
  EXPECT_TRUE(ListFiles(Folders.LeagueFolder, "*.csv").empty());
}

TEST_F(LeagueDataExportTest, CoverageCorrectionOfThe2017SeasonStaysInMemory) {
  LoadTeamInto(2, 1);
  int p = 0;
  for (int q = 1; q <= RosterSize && p == 0; ++q)
    if (League.SlotPlayerIds[1][q].TeamNumber == 2) p = q;
  League.SlotPlayerStats[1][1][p].SeasonYearOffset = 167;
  League.SlotPlayerUsage[1][p].CoverageRating = 1;
  const std::string name = Trim(League.SlotPlayerIds[1][p].FullName);
  // The rating of 1 has to be in the team's file before the snapshot, because the end of the test
  // reads it back from there.
  SaveTeamFrom(2, 1);
  const auto before = LeagueFolderFiles();
  LeagueDataExport.CoverageCorrections = {{name, 3, false}};
  const std::vector<std::string> lines = Lines(Export(2));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(Fields(lines[1])[99], " 3 ");
  // Only the new file differs: the correction is not saved.
  auto after = LeagueFolderFiles();
  // Erasing returns the next entry, so the loop steps on by itself only when it keeps one.
  for (auto it = after.begin(); it != after.end();) it = EndsWithNoCase(it->first, ".csv") ? after.erase(it) : std::next(it);
  EXPECT_EQ(after.size(), before.size());
  // Loading the team again replaces the copy in memory, so the rating compared is the saved one,
  // not the corrected 3.
  LoadTeamInto(2, 1);
  EXPECT_EQ(League.SlotPlayerUsage[1][p].CoverageRating, 1);
}

}  // namespace
}  // namespace gv::test
