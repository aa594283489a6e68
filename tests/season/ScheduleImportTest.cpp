// The import of a schedule from a comma-separated file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/Schedule.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "season/ScheduleImport.h"
#include "season/SeasonState.h"
#include "support/TestSupport.h"
#include "SeasonTestLeague.h"

namespace gv {
namespace {

using test::Messages;

class ScheduleImport : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteSeasonLeague({{1, "Boston"}, {2, "Denver"}, {9, "Washington, D.C."}, {10, "Chicago"}});
    // An old schedule of two games with a summary.
    test::AddGame(1, 1, 2, "P", 1, "24-17");
    test::AddGame(2, 9, 10);
    Schedule.ScheduleGameDetails[1].Marker = 99;
    Schedule.ScheduleGameDetails[1].ScoringLineCount = 1;
    Schedule.ScheduleGameDetails[1].ScoringLines[1] = "an old scoring line";
    ASSERT_TRUE(SaveSchedule());
    oldSked_ = *ReadFileBytes(Sked());
  }
  static std::string Sked() { return std::string(test::SeasonTestFolder) + "SKED"; }
  static std::string Sked2() { return std::string(test::SeasonTestFolder) + "SKED2"; }
  bool Import(const std::string& text) {
    WriteFileBytes(std::string(test::SeasonTestFolder) + "games.csv", text);
    Messages().log.clear();
    return ImportScheduleFile(std::string(test::SeasonTestFolder) + "games.csv");
  }
  std::string LastMessage() { return Messages().log.empty() ? "" : Messages().log.back().text; }
  std::string oldSked_;
};

TEST(ScheduleImportFields, ReadsFieldsAsAListInputDoes) {
  EXPECT_EQ(ScheduleImportFields("3, Boston ,Denver\r\n\r\n2,\"Washington, D.C.\",Boston\n1,,x"),
            (std::vector<std::string>{"3", "Boston", "Denver", "2", "Washington, D.C.", "Boston", "1", "", "x"}));
  EXPECT_TRUE(ScheduleImportFields("").empty());
  EXPECT_EQ(ScheduleImportFields("1,a,b,\r\n").size(), 4u);
}

TEST(ScheduleImportWeek, TakesWholeNumbersFrom0To255Only) {
  const std::pair<const char*, int> cases[] = {{"0", 0},   {"255", 255}, {"256", -1}, {"-1", -1}, {" 7 ", 7},
                                               {"2.5", 2}, {"3.5", 4},   {"x", -1},   {"", -1},   {"3a", -1}};
  for (const auto& [field, week] : cases) EXPECT_EQ(ScheduleImportWeek(field), week) << field;
}

TEST_F(ScheduleImport, AFieldCountNotAMultipleOfThreeIsRefusedAndNothingChanges) {
  EXPECT_FALSE(Import("1,Boston,Denver\r\n2,Denver,Boston,x\r\n"));
  EXPECT_EQ(LastMessage(), ImportFormatMessage);
  EXPECT_EQ(*ReadFileBytes(Sked()), oldSked_);
}

TEST_F(ScheduleImport, AFolderOrMissingFileIsReportedByName) {
  const std::string folder = std::string(test::SeasonTestFolder) + "games.csv";
  ASSERT_TRUE(MakeFolder(folder));
  Messages().log.clear();
  EXPECT_FALSE(ImportScheduleFile(folder));
  EXPECT_EQ(LastMessage(), "The file " + folder + " could not be read!");
  EXPECT_FALSE(ImportScheduleFile(std::string(test::SeasonTestFolder) + "missing.csv"));
  EXPECT_EQ(*ReadFileBytes(Sked()), oldSked_);
}

TEST_F(ScheduleImport, AWeekOutsideAByteIsRefused) {
  for (const char* text : {"256,Boston,Denver", "week,Boston,Denver"}) {
    EXPECT_FALSE(Import(text)) << text;
    EXPECT_EQ(LastMessage(), ImportFormatMessage);
  }
  EXPECT_EQ(*ReadFileBytes(Sked()), oldSked_);
}

TEST_F(ScheduleImport, AnUnknownOrEmptyTeamStopsTheImportNamingIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"1,Boston,Denver\r\n3,Gotham,Boston\r\n", "Invalid Team: Gotham"},
      {"1,Boston,Denver\r\n3,Boston,\r\n", "Invalid Team: "},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_FALSE(Import(text));
    EXPECT_EQ(LastMessage(), message);
    EXPECT_EQ(*ReadFileBytes(Sked()), oldSked_);
  }
}

TEST_F(ScheduleImport, NamesMatchWithoutCaseOrBlanksAndTheExportsApostrophe) {
  EXPECT_EQ(ScheduleImportTeam("  boston "), 1);
  EXPECT_EQ(ScheduleImportTeam("'Chicago"), 10);
  EXPECT_EQ(ScheduleImportTeam("Washington, D.C."), 9);
  EXPECT_EQ(ScheduleImportTeam(""), 0);
  League.TeamCityNames[12] = "Boston";  // two teams of one city: the higher number
  EXPECT_EQ(ScheduleImportTeam("BOSTON"), 12);
}

TEST_F(ScheduleImport, GamesAreSavedInWeekOrderWithComputerCoachesAndBlankSummaries) {
  ASSERT_TRUE(Import("3,Boston,Denver\r\n1,Denver,Chicago\r\n2,\"Washington, D.C.\",Boston\r\n"));
  EXPECT_EQ(LastMessage(), "Imported 3 games!");
  ASSERT_EQ(Schedule.ScheduleGameCount, 3);
  const int weeks[] = {1, 2, 3}, visitors[] = {2, 9, 1}, homes[] = {10, 1, 2};
  for (int i = 1; i <= 3; ++i) {
    const ScheduleGame& g = Schedule.ScheduleGames[i];
    EXPECT_EQ(g.Week, weeks[i - 1]);
    EXPECT_EQ(g.VisitorTeam, visitors[i - 1]);
    EXPECT_EQ(g.HomeTeam, homes[i - 1]);
    EXPECT_EQ(g.Status, "U");
    EXPECT_EQ(g.VisitorCoach, "C");
    EXPECT_EQ(g.HomeCoach, "C");
    EXPECT_EQ(Trim(g.FinalScore), "");
  }
  // The record on disk: 2005 at byte 11 of each game.
  const std::string sked = *ReadFileBytes(Sked());
  ASSERT_EQ(sked.size(), 3u * ScheduleGame::RecordLength);
  for (int k = 0; k < 3; ++k) {
    const std::size_t at = static_cast<std::size_t>(k) * ScheduleGame::RecordLength + 11;
    EXPECT_EQ(static_cast<uint8_t>(sked[at]) + 256 * static_cast<uint8_t>(sked[at + 1]), 2005);
  }
  // No old summary survives under a new game.
  const std::string sked2 = *ReadFileBytes(Sked2());
  EXPECT_EQ(sked2.find("an old scoring line"), std::string::npos);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Schedule.ScheduleGameDetails[i].ScoringLineCount, 0);
    EXPECT_EQ(Trim(Schedule.ScheduleGameDetails[i].ScoringLines[1]), "");
  }
}

TEST_F(ScheduleImport, TheCountIsOfGamesSavedWeeksOutsideTheSeasonDropped) {
  ASSERT_TRUE(Import("0,Boston,Denver\r\n51,Denver,Boston\r\n50,Chicago,Boston\r\n"));
  EXPECT_EQ(LastMessage(), "Imported 1 games!");
  EXPECT_EQ(Schedule.ScheduleGameCount, 1);
}

TEST_F(ScheduleImport, AFileThatYieldsNoGameOrATeamPlayingItselfChangesNothing) {
  const std::string csv = std::string(test::SeasonTestFolder) + "games.csv";
  const std::pair<const char*, std::string> cases[] = {
      {"", "The file " + csv + " holds no game to import. The schedule was not changed."},
      {"\r\n\r\n\r\n", "The file " + csv + " holds no game to import. The schedule was not changed."},
      {"0,Boston,Denver\r\n99,Denver,Boston\r\n",
       "The file " + csv + " holds no game to import. The schedule was not changed."},
      {"1,Boston,Denver\r\n2,Denver,denver\r\n",
       "A team cannot play itself: Denver at denver. The schedule was not changed."},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_FALSE(Import(text)) << text;
    EXPECT_EQ(LastMessage(), message);
    EXPECT_EQ(*ReadFileBytes(Sked()), oldSked_) << text;
    EXPECT_EQ(Schedule.ScheduleGameCount, 2) << text;
  }
}

TEST_F(ScheduleImport, TheCommandAsksFirstAndDoesNothingWithoutAFile) {
  WriteFileBytes(std::string(test::SeasonTestFolder) + "games.csv", "4,Boston,Denver\r\n");
  Season.Import.Folder = "C:\\tolvenmark-data\\football\\Seasons\\Test League";
  Season.Import.ChosenFile = "";
  Messages().log.clear();
  EXPECT_FALSE(ImportScheduleCommand());
  EXPECT_TRUE(Messages().log.empty());
  Season.Import.ChosenFile = "games.csv";
  Messages().answers = {MsgAnswer::No};
  EXPECT_FALSE(ImportScheduleCommand());
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_EQ(Messages().log[0].text, "Import games.csv from C:\\tolvenmark-data\\football\\Seasons\\Test League?");
  EXPECT_EQ(*ReadFileBytes(Sked()), oldSked_);
  Messages().answers = {MsgAnswer::Yes};
  EXPECT_TRUE(ImportScheduleCommand());
  EXPECT_EQ(Schedule.ScheduleGameCount, 1);
}

}  // namespace
}  // namespace gv
