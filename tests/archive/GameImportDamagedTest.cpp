// Importing a game the program played and exported through its own export, into a second copy
// of the league, and refusing every damaged form of that file (cut short, grown, zeros, random
// bytes with real team numbers) before anything of it is posted: the user is told the file and
// what is wrong, the file stays, and the league folder keeps every byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "archive/GameExport.h"
#include "archive/GameImport.h"
#include "coaching/SequencerServices.h"
#include "coaching/SnapSequencer.h"
#include "league/EraTable.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "platform/Texts.h"
#include "stats/FinishGame.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int QuarterMinutes = 2;

void OpenFixtureLeague() {
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  LoadLeague();
  LoadLeagueEraTable();
  ASSERT_TRUE(LoadLeagueRules());
  // Short quarters keep the game quick; both copies of the league have the same rules.
  LeagueRules.QuarterMinutes = QuarterMinutes;
  LeagueRules.AllTimeRecords = 0;
  ASSERT_TRUE(SaveLeagueRules());
  LoadSchedule();
}

// Plays schedule game 1 of the fixture league between two computer coaches, the dice seeded,
// and exports it through the export window's own routine. The export file's bytes.
std::string PlayAndExportGameOne() {
  std::string exported;
  [&] {
    ASSERT_NO_FATAL_FAILURE(OpenFixtureLeague());
    ASSERT_NO_FATAL_FAILURE(test::PlayScheduledComputerGame(1, 161, 1610));
    Session.GameSessionActive = "N";
    ASSERT_EQ(FileLength(Folders.LeagueFolder + "SCORES"), 80);
    std::filesystem::create_directories(test::DriveC() / "out");
    const std::string path = ExportGame(1, "C:\\out\\");
    ASSERT_FALSE(path.empty());
    exported = ReadFileBytes(path).value();
  }();
  return exported;
}

class ImportingAPlayedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    exported_ = PlayAndExportGameOne();
    ASSERT_FALSE(exported_.empty());
    // The receiving copy of the league: the same league before the game was played.
    std::filesystem::remove_all(*MapPath(test::FixtureLeagueFolder));
    test::WriteFixtureLeagueFresh();
    const std::string program = Folders.ProgramFolder;
    ResetProgramState();
    Folders.ProgramFolder = program;
    ASSERT_NO_FATAL_FAILURE(OpenFixtureLeague());
    std::filesystem::create_directories(test::DriveC() / "in");
  }
  static ImportOutcome Import(const std::string& name) {
    SetImportFolder("C:\\in\\");
    return ImportGameFile(name);
  }
  std::string exported_;
};

TEST_F(ImportingAPlayedGame, EveryDamagedFormIsRefusedByNameAndTheRealFileIsPosted) {
  const std::string& real = exported_;
  ASSERT_GT(real.size(), 300600u);  // the box and its film
  const uint8_t visitor = static_cast<uint8_t>(real[105]), home = static_cast<uint8_t>(real[205]);
  auto withTeams = [&](std::string bytes) {
    bytes[105] = static_cast<char>(visitor);
    bytes[205] = static_cast<char>(home);
    return bytes;
  };
  std::mt19937 dice(161);
  std::string random(real.size(), '\0');
  for (char& c : random) c = static_cast<char>(dice() & 0xFF);
  struct Case {
    std::string name, bytes;
  };
  const Case cases[] = {
      {"cut60k.XBX", real.substr(0, 60000)},
      {"cut60kib.XBX", real.substr(0, 61440)},
      {"cut150k.XBX", real.substr(0, 153600)},
      {"half.XBX", real.substr(0, real.size() / 2)},
      {"oneshort.XBX", real.substr(0, real.size() - 1)},
      {"oneover.XBX", real + '\0'},
      {"grown.XBX", real + std::string(20u << 20, '\x11')},
      {"zeros.XBX", withTeams(std::string(400000, '\0'))},
      {"zerosreal.XBX", withTeams(std::string(real.size(), '\0'))},
      {"random.XBX", withTeams(random)},
      // One figure changed: a player's rushing yards no longer add up to his team's.
      {"onefigure.XBX", [&] {
         std::string b = real;
         for (int p = 1; p <= 75; ++p) {
           const std::size_t at = static_cast<std::size_t>(440 + p - 1) * 100;
           if (b[at + 4] != 0 || b[at + 5] != 0) {  // rushing attempts of a runner of the visitors
             b[at + 6] = static_cast<char>(b[at + 6] + 1);
             break;
           }
         }
         return b;
       }()},
      // The score the box gives is not the scoring plays'.
      {"score.XBX", [&] {
         std::string b = real;
         b[100 + 32] = static_cast<char>(static_cast<uint8_t>(b[100 + 32]) + 3);
         b[100 + 49] = static_cast<char>(static_cast<uint8_t>(b[100 + 49]) + 3);
         return b;
       }()},
  };
  const auto before = test::LeagueFolderFiles();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteHostFile("in/" + c.name, c.bytes);
    test::Messages().log.clear();
    EXPECT_EQ(Import(c.name), ImportOutcome::Invalid);
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text.rfind(c.name + " is an invalid file", 0), 0u) << test::Messages().log[0].text;
    EXPECT_EQ(test::Messages().log[0].title, c.name + " is an invalid file!");
    EXPECT_EQ(test::LeagueFolderFiles(), before);
    EXPECT_EQ(ReadFileBytes("C:\\in\\" + c.name), c.bytes);
  }

  // The file as the export wrote it goes in, and the league adds up afterwards.
  test::WriteHostFile("in/real.XBX", real);
  test::Messages().log.clear();
  ASSERT_EQ(Import("real.XBX"), ImportOutcome::Posted) << (test::Messages().log.empty() ? "" : test::Messages().log[0].text);
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_FALSE(FileExists("C:\\in\\real.XBX"));
  EXPECT_EQ(FileLength(Folders.LeagueFolder + "SCORES"), 80);
  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.BoxesChecked, 1);
  for (const std::string& line : report.Differences) ADD_FAILURE() << line;
}

// A runner's yards at the most his carries can gain (99 a carry) and one yard more, his team's
// rushing yards and net offense moved with them so every sum still adds up: only the range
// tells the second file from a game.
TEST_F(ImportingAPlayedGame, ARunnersYardsAreTakenUpTo99ACarry) {
  const std::string& real = exported_;
  auto i16 = [](const std::string& b, std::size_t at) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8)));
  };
  auto put16 = [](std::string& b, std::size_t at, int v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  };
  std::size_t runner = 0;
  for (int p = 1; p <= 75 && runner == 0; ++p) {
    const std::size_t at = static_cast<std::size_t>(440 + p - 1) * 100;
    if (i16(real, at + 4) > 0) runner = at;
  }
  ASSERT_NE(runner, 0u) << "the visitors had no runner";
  const int carries = i16(real, runner + 4);
  auto withYards = [&](int yards) {
    std::string b = real;
    const int more = yards - i16(real, runner + 6);
    put16(b, runner + 6, yards);
    put16(b, 100 + 10, i16(real, 100 + 10) + more);  // the team's rushing yards
    put16(b, 100 + 25, i16(real, 100 + 25) + more);  // and its net offense
    return b;
  };
  EXPECT_EQ(ImportFileProblem(withYards(99 * carries)), "");
  const std::string over = ImportFileProblem(withYards(99 * carries + 1));
  EXPECT_NE(over.find("rushing attempts " + std::to_string(carries) + " for " + std::to_string(99 * carries + 1) + " yards"),
            std::string::npos)
      << over;
  test::WriteHostFile("in/over.XBX", withYards(99 * carries + 1));
  const auto before = test::LeagueFolderFiles();
  test::Messages().log.clear();
  EXPECT_EQ(Import("over.XBX"), ImportOutcome::Invalid);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("over.XBX is an invalid file: "), std::string::npos);
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

// The team numbers a file names, each at the limits of the league's teams (1 and 4 of a
// four-team league) and on both sides of them, up to the byte's last value: a number that is
// no team of this league is refused with the number, the same team twice with that team, and a
// number in use is taken past these checks (the file is then refused only for the other teams
// its information block names).
TEST_F(ImportingAPlayedGame, ATeamNumberNotInUseOrTheSameTeamTwiceIsRefusedWithTheReason) {
  const std::string& real = exported_;
  const int visitor = static_cast<uint8_t>(real[105]), home = static_cast<uint8_t>(real[205]);
  ASSERT_NE(visitor, home);
  const auto before = test::LeagueFolderFiles();
  int refusedForTeams = 0;
  for (const int side : {1, 2}) {
    const std::size_t at = side == 1 ? 105 : 205;
    const int other = side == 1 ? home : visitor;
    const std::string what = side == 1 ? "visitor" : "home";
    for (const int number : {0, 1, 2, 3, 4, 5, 191, 192, 193, 254, 255}) {
      if (number == (side == 1 ? visitor : home)) continue;  // the real file: posted by the test above
      const std::string name = what + std::to_string(number) + ".XBX";
      SCOPED_TRACE(name);
      std::string bytes = real;
      bytes[at] = static_cast<char>(number);
      test::WriteHostFile("in/" + name, bytes);
      test::Messages().log.clear();
      EXPECT_EQ(Import(name), ImportOutcome::Invalid);
      ASSERT_EQ(test::Messages().log.size(), 1u);
      const std::string& text = test::Messages().log[0].text;
      EXPECT_EQ(text.rfind(name + " is an invalid file: ", 0), 0u) << text;
      std::string reason;
      if (number < 1 || number > test::FixtureLeagueTeams)
        reason = "its " + what + " team number " + std::to_string(number) + " is not a team of this league";
      else if (number == other)
        reason = "its visitor and its home team are the same team (number " + std::to_string(number) + ", " +
                 RTrim(League.TeamCityNames[number]) + ")";
      if (reason.empty()) {
        EXPECT_EQ(text.find("team number"), std::string::npos) << text;
        EXPECT_EQ(text.find("same team"), std::string::npos) << text;
      } else {
        ++refusedForTeams;
        EXPECT_NE(text.find(reason + ". Nothing of it was imported, and it stays in its folder."), std::string::npos) << text;
      }
      EXPECT_EQ(ReadFileBytes("C:\\in\\" + name), bytes);
    }
  }
  EXPECT_GE(refusedForTeams, 2 * 7);
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

// "Begin Import" over several files says "Import Complete" only when every one was imported;
// otherwise it names each file that was not, with why, and the league holds the ones that were.
TEST_F(ImportingAPlayedGame, ABatchWithAFileNotImportedNamesEachSuchFileAndWhyInsteadOfImportComplete) {
  const std::string& real = exported_;
  std::string same = real, unused = real;
  same[105] = real[205];
  unused[205] = static_cast<char>(test::FixtureLeagueTeams + 1);
  test::WriteHostFile("in/a-real.XBX", real);
  test::WriteHostFile("in/b-same.XBX", same);
  test::WriteHostFile("in/c-unused.XBX", unused);
  SetImportFolder("C:\\in\\");
  ChooseAllImportFiles();
  test::Messages().log.clear();
  ASSERT_TRUE(RunGameImport());
  ASSERT_FALSE(test::Messages().log.empty());
  const auto& last = test::Messages().log.back();
  const int homeTeam = static_cast<uint8_t>(real[205]);
  EXPECT_EQ(last.text, "1 of 3 files were imported. Not imported:\n"
                       "b-same.XBX: its visitor and its home team are the same team (number " +
                           std::to_string(homeTeam) + ", " + RTrim(League.TeamCityNames[homeTeam]) +
                           ")\n"
                           "c-unused.XBX: its home team number " +
                           std::to_string(test::FixtureLeagueTeams + 1) + " is not a team of this league");
  EXPECT_EQ(last.title, "Import Incomplete");
  for (const auto& m : test::Messages().log) EXPECT_NE(m.text, "Import Complete");
  EXPECT_FALSE(FileExists("C:\\in\\a-real.XBX"));
  EXPECT_TRUE(FileExists("C:\\in\\b-same.XBX"));
  EXPECT_TRUE(FileExists("C:\\in\\c-unused.XBX"));
  EXPECT_EQ(FileLength(Folders.LeagueFolder + "SCORES"), 80);
  const IntegrityReport report = CheckLeagueIntegrity();
  for (const std::string& line : report.Differences) ADD_FAILURE() << line;
}

// On a disk with no room the batch's files cannot be posted: the batch says so once, naming each
// file and what could not be written and why, the league keeps every byte and the files stay; with room the same file goes
// in and the batch is complete.
TEST_F(ImportingAPlayedGame, ABatchOnAFullDiskNamesTheFileNotImportedAndWithRoomIsComplete) {
  SetDiskSync(false);
  test::WriteHostFile("in/real.XBX", exported_);
  test::WriteHostFile("in/second.XBX", exported_);
  const std::filesystem::path pristine = test::DriveC() / "league-before-the-import";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine)) << "the small disk cannot be made: " << disk.problem;
  ASSERT_TRUE(disk.LeaveFree(0)) << disk.problem;
  const auto before = test::LeagueFolderFiles();
  SetImportFolder("C:\\in\\");
  ChooseAllImportFiles();
  test::Messages().log.clear();
  ASSERT_TRUE(RunGameImport());
  ASSERT_FALSE(test::Messages().log.empty());
  // Told once for the batch: each file not imported, which file could not be written and why.
  ASSERT_EQ(test::Messages().log.size(), 1u) << test::Messages().log.front().text;
  const std::string& text = test::Messages().log.back().text;
  EXPECT_EQ(text.rfind("0 of 2 files were imported. Not imported:\nreal.XBX: ", 0), 0u) << text;
  EXPECT_NE(text.find("\nsecond.XBX: "), std::string::npos) << text;
  EXPECT_NE(text.find("could not be written: "), std::string::npos) << text;
  EXPECT_NE(text.find("(no space is left on the disk)"), std::string::npos) << text;
  EXPECT_NE(text.find("The league is as it was before this file."), std::string::npos) << text;
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  EXPECT_EQ(ReadFileBytes("C:\\in\\real.XBX"), exported_);
  EXPECT_EQ(ReadFileBytes("C:\\in\\second.XBX"), exported_);
  ASSERT_TRUE(DeleteFile("C:\\in\\second.XBX"));

  ASSERT_TRUE(disk.LeaveFree(int64_t{32} << 20)) << disk.problem;
  SetImportFolder("C:\\in\\");
  ChooseAllImportFiles();
  test::Messages().log.clear();
  ASSERT_TRUE(RunGameImport());
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text, "Import Complete");
  EXPECT_FALSE(FileExists("C:\\in\\real.XBX"));
  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.BoxesChecked, 1);
  for (const std::string& line : report.Differences) ADD_FAILURE() << line;
  SetDiskSync(true);
}

}  // namespace
}  // namespace gv
