// The files the season's games read and write beside the league's records: one that holds what
// no writer of this program writes (random bytes of its own length) is named when a game's
// posting, the league check or a box view meets it, and left byte for byte as it is.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/RecordBook.h"
#include "league/Schedule.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "archive/BoxSearch.h"
#include "reports/ReportDispatch.h"
#include "reports/WeekReports.h"
#include "season/BoxFileReport.h"
#include "season/ScheduledGames.h"
#include "stats/BigGames.h"
#include "stats/LeaderBoards.h"
#include "stats/SeasonUpdate.h"
#include "support/AutoplayWeeks.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

std::string RandomBytes(std::size_t length, uint32_t seed) {
  std::mt19937 dice(seed);
  std::string bytes(length, '\0');
  for (char& c : bytes) c = static_cast<char>(dice() & 0xFF);
  return bytes;
}

// A table of the data tree's files a posting reads, each given random bytes of its own length.
struct DamagedDataTreeFile {
  const char* name;
  std::size_t length;  // 0: the length of the file the league holds
  bool inDataTree;  // the data tree's all-time file, else the league folder's
};

const DamagedDataTreeFile DamagedDataTreeFiles[] = {
    {RecordBookFileName, static_cast<std::size_t>(RecordBookRecords) * RecordBookEntry::RecordLength, true},
    {"BIGGAME", 20 * static_cast<std::size_t>(BigGameRecord::RecordLength), false},
    {LeaderBoardsFileName, static_cast<std::size_t>(LeaderBoardsRecord::RecordLength), false},
    {"SKED2", 0, false},
};

class DamagedDataTreeFileAtPosting : public ::testing::TestWithParam<DamagedDataTreeFile> {};

TEST_P(DamagedDataTreeFileAtPosting, IsNamedWhenAGameIsPostedAndKeptByteForByte) {
  const DamagedDataTreeFile& f = GetParam();
  test::WriteFixtureLeague(4);
  LoadLeague();
  ASSERT_TRUE(LoadLeagueRules());
  // The league keeps the all-time records, in the data tree of the program's drive.
  Folders.ProgramFolder = DefaultProgramFolder();
  LeagueRules.AllTimeRecords = 1;
  ASSERT_TRUE(SaveLeagueRules());
  const std::string path = (f.inDataTree ? AllTimeRecordBookFolderOfData() : Folders.LeagueFolder) + f.name;
  const std::size_t length = f.length != 0 ? f.length : ReadFileBytes(path).value_or("").size();
  ASSERT_GT(length, 0u);
  const std::string damaged = RandomBytes(length, 193);
  ASSERT_TRUE(WriteFileBytes(path, damaged));
  ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
  ASSERT_EQ(LeagueRules.AllTimeRecords, 1);
  test::Messages().log.clear();
  test::PlayThroughWeek(1, 20261229);
  // The games were posted to the league.
  LoadSchedule();
  int played = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) played += Schedule.ScheduleGames[k].Status == "P" ? 1 : 0;
  EXPECT_GT(played, 0);
  // The file was named, and is as it was.
  std::string told;
  for (const auto& m : test::Messages().log) told += m.text + "\n";
  EXPECT_TRUE(told.find(path + " is damaged") != std::string::npos ||
              told.find(path + " are damaged") != std::string::npos)
      << "not named:\n" << told;
  EXPECT_TRUE(ReadFileBytes(path).value_or("") == damaged) << f.name << " was written over";
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedDataTreeFileAtPosting, ::testing::ValuesIn(DamagedDataTreeFiles),
                         [](const ::testing::TestParamInfo<DamagedDataTreeFile>& info) { return std::string(info.param.name); });

// A folder where the all-time record book belongs: the posting names it as a folder (not only
// "could not be read"), the games are still posted, and the folder is left where it is.
TEST(DamagedDataTreeFolder, AFolderWhereTheAllTimeRecordBookBelongsIsNamedAsAFolderAtPosting) {
  test::WriteFixtureLeague(4);
  LoadLeague();
  ASSERT_TRUE(LoadLeagueRules());
  Folders.ProgramFolder = DefaultProgramFolder();
  LeagueRules.AllTimeRecords = 1;
  ASSERT_TRUE(SaveLeagueRules());
  const std::string path = AllTimeRecordBookFolderOfData() + RecordBookFileName;
  const auto host = MapPath(path);
  ASSERT_TRUE(host);
  std::filesystem::remove_all(*host);
  std::filesystem::create_directories(*host);
  ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
  test::Messages().log.clear();
  test::PlayThroughWeek(1, 20261229);
  LoadSchedule();
  int played = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) played += Schedule.ScheduleGames[k].Status == "P" ? 1 : 0;
  EXPECT_GT(played, 0);
  std::string told;
  for (const auto& m : test::Messages().log) told += m.text + "\n";
  EXPECT_NE(told.find(path + " could not be read (is a folder)"), std::string::npos) << told;
  EXPECT_TRUE(std::filesystem::is_directory(*host));
}

// A box file of random bytes of its own length, in a league whose games were played: the league
// check names it once as damaged (not figure by figure), and it keeps every byte.
TEST(DamagedBoxFile, IsNamedOnceByTheLeagueCheckAndKeptByteForByte) {
  test::WriteFixtureLeague(4);
  ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
  test::PlayThroughWeek(1, 20261229);
  ASSERT_EQ(CheckLeagueIntegrity().Differences, std::vector<std::string>{});
  const std::string path = Folders.LeagueFolder + "BOX1.BOX";
  const std::string written = ReadFileBytes(path).value_or("");
  ASSERT_FALSE(written.empty());
  const std::string damaged = RandomBytes(written.size(), 1931);
  ASSERT_TRUE(WriteFileBytes(path, damaged));
  const IntegrityReport report = CheckLeagueIntegrity();
  int named = 0;
  for (const std::string& line : report.Differences) named += line.find("BOX1.BOX") != std::string::npos ? 1 : 0;
  EXPECT_EQ(named, 1) << ::testing::PrintToString(report.Differences);
  EXPECT_NE(::testing::PrintToString(report.Differences).find("BOX1.BOX is damaged"), std::string::npos)
      << ::testing::PrintToString(report.Differences);
  EXPECT_TRUE(ReadFileBytes(path).value_or("") == damaged) << "the box file was written";
}

// Game summaries of random bytes of their own length (each record marked as a written one) are
// read as no summaries (the news pages and the schedule's views show none of their bytes), and
// the file keeps its bytes.
TEST(DamagedGameSummaries, AreReadAsNoneAndKeptByteForByte) {
  test::WriteFixtureLeague(4);
  ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
  test::PlayThroughWeek(1, 20261229);
  LoadSchedule();
  long game = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount && game == 0; ++k)
    if (Schedule.ScheduleGames[k].Status == "P" && Schedule.ScheduleGameDetails[k].ScoringLineCount > 0) game = k;
  ASSERT_NE(game, 0) << "a posted game has its summary";
  const std::string path = Folders.LeagueFolder + "SKED2";
  std::string damaged = RandomBytes(ReadFileBytes(path).value_or("").size(), 1933);
  // Each record's first byte as a written summary's, so its texts alone tell.
  for (std::size_t at = 0; at < damaged.size(); at += ScheduleGameDetail::RecordLength)
    damaged[at] = static_cast<char>(ScheduleGameDetail::InitialisedMarker);
  ASSERT_TRUE(WriteFileBytes(path, damaged));
  LoadSchedule();
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) {
    const ScheduleGameDetail& d = Schedule.ScheduleGameDetails[k];
    EXPECT_EQ(d.StarLine, "") << "game " << k;
    EXPECT_EQ(d.ScoringLineCount, 0) << "game " << k;
    for (int line = 1; line <= 50; ++line) EXPECT_EQ(d.ScoringLines[line], "") << "game " << k;
  }
  EXPECT_TRUE(ReadFileBytes(path).value_or("") == damaged) << "the summaries were written";
}

// Another program writes random bytes over one game's summary record while the league is open
// at the scheduled games: that game's posting names the file and leaves the record byte for
// byte, the game itself is posted, and the other games of the week keep their summaries.
TEST(DamagedGameSummaries, ARecordDamagedWhileTheLeagueIsOpenIsNamedAtItsPostingAndKept) {
  test::WriteFixtureLeague(4);
  ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
  long damagedGame = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount && damagedGame == 0; ++k)
    if (Schedule.ScheduleGames[k].Week == 1) damagedGame = k;
  ASSERT_NE(damagedGame, 0);
  const std::string path = Folders.LeagueFolder + "SKED2";
  std::string bytes = ReadFileBytes(path).value_or("");
  const std::size_t at = static_cast<std::size_t>(damagedGame - 1) * ScheduleGameDetail::RecordLength;
  ASSERT_GE(bytes.size(), at + ScheduleGameDetail::RecordLength);
  const std::string damaged = RandomBytes(ScheduleGameDetail::RecordLength, 1934);
  bytes.replace(at, damaged.size(), damaged);
  ASSERT_TRUE(WriteFileBytes(path, bytes));
  test::Messages().log.clear();
  test::PlayThroughWeek(1, 20261229);
  std::string told;
  for (const auto& m : test::Messages().log) told += m.text + "\n";
  EXPECT_NE(told.find(path + " are damaged"), std::string::npos) << "not named:\n" << told;
  EXPECT_TRUE(ReadFileBytes(path).value_or("").substr(at, damaged.size()) == damaged) << "the record was written over";
  RecordFile sked(Folders.LeagueFolder + "SKED", ScheduleGame::RecordLength);
  RecordFile sked2(path, ScheduleGameDetail::RecordLength);
  int others = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) {
    ScheduleGame game;
    sked.ReadRecord(k, game);
    if (game.Week != 1) continue;
    EXPECT_EQ(game.Status, "P") << "game " << k << " was not posted";
    if (k == damagedGame) continue;
    ++others;
    auto detail = std::make_unique<ScheduleGameDetail>();
    sked2.ReadRecord(k, *detail);
    EXPECT_GT(detail->ScoringLineCount, 0) << "game " << k << " has no summary";
  }
  EXPECT_GT(others, 0);
}

// A box file of random bytes of its own length, opened by the user (the scheduled-games window's
// "Box" button, the box-score report of the main window's recent games): it is named, nothing
// of it is shown, and neither it nor the report file is written.
struct BoxViewCase {
  const char* name;
  void (*open)(long game, const std::string& path);
};

const BoxViewCase BoxViews[] = {
    {"GameBox", [](long game, const std::string&) { ShowGameBoxScore(game); }},
    {"BoxScoreReport", [](long, const std::string& path) { (void)BoxFileReportShow(path, 2005, 0, 0); }},
    // The Week Reports window's week, the quick league report with its game summaries, and Box
    // Search's search: each reads every box of its games.
    {"WeekReport", [](long, const std::string&) { ShowWeekReport("1-Week"); }},
    {"QuickLeagueReport",
     [](long, const std::string&) {
       LoadQuickLeagueReport();
       FillQuickReportGames();
       ShowQuickLeagueReport();
     }},
    {"BoxSearch", [](long, const std::string&) { SearchBoxScores(); }},
};

class DamagedBoxFileOpened : public ::testing::TestWithParam<BoxViewCase> {};

TEST_P(DamagedBoxFileOpened, IsNamedAndNothingIsWritten) {
  test::WriteFixtureLeague(4);
  ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
  test::PlayThroughWeek(1, 20261229);
  LoadSchedule();
  long game = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount && game == 0; ++k)
    if (Schedule.ScheduleGames[k].Status == "P" && Schedule.ScheduleGames[k].BoxNumber == 1) game = k;
  ASSERT_NE(game, 0);
  const std::string path = Folders.LeagueFolder + "BOX1.BOX";
  const std::string written = ReadFileBytes(path).value_or("");
  ASSERT_FALSE(written.empty());
  const std::string damaged = RandomBytes(written.size(), 1932);
  ASSERT_TRUE(WriteFileBytes(path, damaged));
  const std::string reportPath = Folders.LeagueFolder + ReportFileName;
  const std::optional<std::string> reportBefore = ReadFileBytes(reportPath);
  const std::map<std::string, std::string> before = test::LeagueFolderFiles();
  test::Messages().log.clear();
  GetParam().open(game, path);
  std::string told;
  int named = 0;
  for (const auto& m : test::Messages().log) {
    told += m.text + "\n";
    named += m.text.find(path + " is damaged") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(named, 1) << "not named once:\n" << told;
  EXPECT_EQ(test::LeagueFolderFiles(), before) << "a league file was written";
  EXPECT_TRUE(ReadFileBytes(path).value_or("") == damaged) << "the box file was written";
  EXPECT_TRUE(ReadFileBytes(reportPath) == reportBefore) << "the report file was written";
}

INSTANTIATE_TEST_SUITE_P(EachView, DamagedBoxFileOpened, ::testing::ValuesIn(BoxViews),
                         [](const ::testing::TestParamInfo<BoxViewCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gv
