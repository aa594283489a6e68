// The fixture league a program writes once and copies: the copy must be the league a fresh
// write makes, every file and the program state the write leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "draft/PlayerSalary.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "league/ScheduleChanges.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "engine/lineups/LineupWork.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Everything a later step of a test can find of a fixture write.
struct FixtureOutcome {
  std::map<std::string, std::string> files;  // every file of the drive, by its path on it
  std::map<std::string, std::vector<char>> states;
  std::vector<std::string> league;
  FolderState folders;
  std::vector<ScheduleGame> games;
  std::vector<ScheduleGameDetail> details;
  ScheduleSaveMemory scheduleMemory;
  std::vector<int32_t> draws;
  std::vector<std::string> messages;
  // What a later team save and schedule save of the test then write and journal.
  std::map<std::string, std::string> filesAfterSaves;
  std::map<std::string, int64_t> journaledBySaves;
};

template <class T>
std::vector<char> FixtureRawBytes(const T& state) {
  std::vector<char> bytes(sizeof(T));
  std::memcpy(bytes.data(), static_cast<const void*>(&state), sizeof(T));
  return bytes;
}

// A drive of its own for one round, with the program as each test starts it.
fs::path UseFixtureRoundDrive(const std::string& name) {
  const fs::path drive = test::DriveC().parent_path() / (test::DriveC().filename().string() + "-" + name);
  fs::create_directories(drive);
  ::setenv("GRIDVANE_DRIVE", drive.c_str(), 1);
  ResetProgramState();
  SeedRandom(12345);
  SeedPresentation(54321);
  test::Messages().log.clear();
  test::NoteFixtureTestStart();
  return drive;
}

// The drive's files; the journal's key by its length only (a fresh write draws a new key).
std::map<std::string, std::string> FixtureDriveFiles(const fs::path& drive) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(drive)) {
    if (!entry.is_regular_file()) continue;
    const std::string rel = entry.path().lexically_relative(drive).generic_string();
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (rel.find("journal.key") != std::string::npos) bytes = std::to_string(bytes.size()) + " bytes";
    files[rel] = bytes;
  }
  return files;
}

FixtureOutcome TakeFixtureOutcome(const fs::path& drive) {
  FixtureOutcome o;
  o.files = FixtureDriveFiles(drive);
  o.states["Era"] = FixtureRawBytes(Era);
  o.states["RulesDerived"] = FixtureRawBytes(RulesDerived);
  o.states["Salaries"] = FixtureRawBytes(Salaries);
  o.states["PlayerSummary"] = FixtureRawBytes(PlayerSummary);
  o.states["Formulas"] = FixtureRawBytes(Formulas);
  o.states["Lineup"] = FixtureRawBytes(Lineup);
  o.states["Game"] = FixtureRawBytes(Game);
  o.states["Session"] = FixtureRawBytes(Session);
  o.league.push_back(League.TeamNamesLeagueFolder);
  o.league.push_back(std::to_string(League.CurrentTeamNumber) + " " + std::to_string(League.CurrentTeamSlot));
  for (int t = 1; t <= MaxTeamNumber; ++t) o.league.push_back(League.TeamCityNames[t]);
  for (int slot = 1; slot <= 3; ++slot) {
    o.league.push_back(std::to_string(League.SlotTeamNumber[slot]));
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
      o.league.push_back(id.FullName + std::string(id.Raw.begin(), id.Raw.end()));
    }
  }
  o.folders = Folders;
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    o.games.push_back(Schedule.ScheduleGames[i]);
    o.details.push_back(Schedule.ScheduleGameDetails[i]);
  }
  o.scheduleMemory = ScheduleSaveMemoryNow();
  if (o.scheduleMemory.SkedHostPath.rfind(drive.string(), 0) == 0) {
    o.scheduleMemory.SkedHostPath.replace(0, drive.string().size(), "<drive>");
  }
  for (int i = 0; i < 4; ++i) o.draws.push_back(RandomRoll(1000000));
  for (int i = 0; i < 4; ++i) o.draws.push_back(PresentationRoll(1000000));
  for (const auto& shown : test::Messages().log) o.messages.push_back(shown.title + ": " + shown.text);

  // A test goes on from there: the team in memory and the rules saved, a team saved again, a
  // game's result saved game by game.
  const JournalTally before = JournalTallySoFar();
  const int loaded = League.SlotTeamNumber[3];
  EXPECT_GE(loaded, 1);
  test::SaveTeamFrom(loaded, 3);
  EXPECT_TRUE(SaveLeagueRules());
  test::LoadTeamInto(1, 1);
  League.SlotPlayerUsage[1][1].DraftRound = 7;
  test::SaveTeamFrom(1, 1);
  Schedule.ScheduleGames[1].Status = "P";
  EXPECT_TRUE(SaveScheduleChanges());
  o.filesAfterSaves = FixtureDriveFiles(drive);
  for (const auto& [file, bytes] : JournalTallySoFar().oldBytesByFile) {
    const auto it = before.oldBytesByFile.find(file);
    const int64_t added = bytes - (it == before.oldBytesByFile.end() ? 0 : it->second);
    if (added != 0) o.journaledBySaves[file] = added;
  }
  return o;
}

// What a restored league must share with a fresh write of it: the files, the states the write
// sets, the league and schedule in memory, and what later saves write and journal.
void ExpectRestoredAsWritten(const FixtureOutcome& restored, const FixtureOutcome& fresh) {
  EXPECT_EQ(restored.files, fresh.files);
  for (const auto& [name, bytes] : fresh.states) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(bytes == restored.states.at(name));
  }
  EXPECT_EQ(restored.league, fresh.league);
  EXPECT_TRUE(restored.games == fresh.games);
  EXPECT_EQ(restored.scheduleMemory.SkedHostPath, fresh.scheduleMemory.SkedHostPath);
  EXPECT_EQ(restored.filesAfterSaves, fresh.filesAfterSaves);
  EXPECT_EQ(restored.journaledBySaves, fresh.journaledBySaves);
}

TEST(FixtureTemplate, ACopiedLeagueIsTheWrittenOneFileForFileAndStateForState) {
  for (int teams : {2, 4}) {
    SCOPED_TRACE(testing::Message() << teams << " teams");
    const std::string n = std::to_string(teams);
    // Twice from a test's start: the program keeps the league no later than the second time.
    UseFixtureRoundDrive("first-" + n);
    ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeague(teams));
    UseFixtureRoundDrive("second-" + n);
    ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeague(teams));

    // Two fresh writes: their states differ only in where their heap-held parts were put.
    const fs::path freshDrive = UseFixtureRoundDrive("fresh-" + n);
    ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeagueFresh(teams));
    const FixtureOutcome fresh = TakeFixtureOutcome(freshDrive);
    const fs::path againDrive = UseFixtureRoundDrive("again-" + n);
    ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeagueFresh(teams));
    const FixtureOutcome again = TakeFixtureOutcome(againDrive);

    const int copies = test::FixtureTemplateCopies();
    const fs::path copyDrive = UseFixtureRoundDrive("copy-" + n);
    ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeague(teams));
    ASSERT_EQ(test::FixtureTemplateCopies(), copies + 1) << "the league was not copied";
    const FixtureOutcome copy = TakeFixtureOutcome(copyDrive);

    EXPECT_EQ(fresh.files, again.files);
    EXPECT_EQ(copy.files, fresh.files);
    EXPECT_GE(copy.files.size(), static_cast<std::size_t>(3 * teams));
    // The states without heap-held parts are the same to the byte; the others by what they
    // hold and by what the program then writes from them.
    for (const auto& [name, bytes] : fresh.states) {
      SCOPED_TRACE(name);
      EXPECT_EQ(bytes, again.states.at(name));
      EXPECT_TRUE(bytes == copy.states.at(name));
    }
    EXPECT_EQ(copy.league, fresh.league);
    EXPECT_EQ(copy.folders.LeagueFolder, fresh.folders.LeagueFolder);
    EXPECT_EQ(copy.folders.ProgramFolder, fresh.folders.ProgramFolder);
    EXPECT_EQ(copy.folders.DataDrive, fresh.folders.DataDrive);
    EXPECT_TRUE(copy.games == fresh.games);
    EXPECT_TRUE(copy.details == fresh.details);
    EXPECT_TRUE(fresh.scheduleMemory.Valid);
    EXPECT_EQ(copy.scheduleMemory.Valid, fresh.scheduleMemory.Valid);
    EXPECT_EQ(copy.scheduleMemory.SkedHostPath, fresh.scheduleMemory.SkedHostPath);
    EXPECT_TRUE(copy.scheduleMemory.Games == fresh.scheduleMemory.Games);
    EXPECT_TRUE(copy.scheduleMemory.Details == fresh.scheduleMemory.Details);
    EXPECT_EQ(copy.draws, fresh.draws);
    EXPECT_EQ(copy.messages, fresh.messages);
    EXPECT_EQ(copy.filesAfterSaves, fresh.filesAfterSaves);
    EXPECT_EQ(copy.journaledBySaves, fresh.journaledBySaves);
    EXPECT_NE(fresh.filesAfterSaves, fresh.files);
  }
  ::setenv("GRIDVANE_DRIVE", test::DriveC().c_str(), 1);
}

// A test that broke the league's files and changed the states the write sets gets, from the
// restore, the league a fresh write makes: no file or state of its changes is left.
TEST(FixtureTemplate, ALeagueRestoredMidTestIsTheWrittenOneAgain) {
  for (std::size_t i = 0; i < 2; ++i) {
    UseFixtureRoundDrive("keep-" + std::to_string(i));
    ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeague(2));
  }
  const fs::path freshDrive = UseFixtureRoundDrive("fresh");
  ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeagueFresh(2));
  const FixtureOutcome fresh = TakeFixtureOutcome(freshDrive);

  const fs::path drive = UseFixtureRoundDrive("restored");
  ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeague(2));
  std::string teamsFile;
  for (const auto& entry : fs::recursive_directory_iterator(drive)) {
    if (entry.path().filename() == "TEAMS") teamsFile = entry.path().string();
  }
  ASSERT_FALSE(teamsFile.empty());
  fs::resize_file(teamsFile, 100);
  fs::remove(fs::path(teamsFile).parent_path() / "CITY");
  League.TeamCityNames[1] = "Elsewhere";
  League.CurrentTeamNumber = 2;
  LeagueRules.QuarterMinutes = 7;
  Schedule.ScheduleGameCount = 0;
  Game = GameState{};
  Folders.LeagueFolder = "C:\\elsewhere\\";
  const int copies = test::FixtureTemplateCopies();
  ASSERT_NO_FATAL_FAILURE(test::RestoreFixtureLeague(2));
  EXPECT_EQ(test::FixtureTemplateCopies(), copies + 1) << "the league was not copied";
  const FixtureOutcome restored = TakeFixtureOutcome(drive);

  ExpectRestoredAsWritten(restored, fresh);
  EXPECT_EQ(restored.folders.LeagueFolder, fresh.folders.LeagueFolder);
  EXPECT_TRUE(restored.details == fresh.details);
  EXPECT_EQ(restored.draws, fresh.draws);
  ::setenv("GRIDVANE_DRIVE", test::DriveC().c_str(), 1);
}

// Where no league is kept from a test's start (here the drive held a file first), the test's
// first restore writes the league and a later one copies that write: still the league a fresh
// write makes, with nothing of the test's changes in between left.
TEST(FixtureTemplate, WithNoLeagueKeptALaterRestoreCopiesTheTestsFirst) {
  const fs::path freshDrive = UseFixtureRoundDrive("fresh");
  ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeagueFresh(3));
  const FixtureOutcome fresh = TakeFixtureOutcome(freshDrive);

  const fs::path drive = UseFixtureRoundDrive("own");
  std::ofstream(drive / "notes.txt") << "x";
  ASSERT_NO_FATAL_FAILURE(test::RestoreFixtureLeague(3));
  const auto written = test::LeagueFolderFiles();
  EXPECT_GE(written.size(), 9u);
  std::string teams;
  for (const auto& entry : fs::recursive_directory_iterator(drive)) {
    if (entry.path().filename() == "TEAMS") teams = entry.path().string();
  }
  ASSERT_FALSE(teams.empty());
  fs::remove(teams);
  fs::resize_file(fs::path(teams).parent_path() / "CITY", 10);
  League.TeamCityNames[2] = "Elsewhere";
  LeagueRules.QuarterMinutes = 7;
  Game = GameState{};
  const int copies = test::FixtureTemplateCopies();
  ASSERT_NO_FATAL_FAILURE(test::RestoreFixtureLeague(3));
  EXPECT_EQ(test::FixtureTemplateCopies(), copies + 1) << "the league was not copied";
  EXPECT_EQ(test::LeagueFolderFiles(), written);
  fs::remove(drive / "notes.txt");
  const FixtureOutcome restored = TakeFixtureOutcome(drive);

  ExpectRestoredAsWritten(restored, fresh);
  ::setenv("GRIDVANE_DRIVE", test::DriveC().c_str(), 1);
}

// A test that changed what the write reads before asking for the league gets a real write,
// and so does a second league in the same test.
TEST(FixtureTemplate, ATestThatChangedTheDriveOrTheStateFirstGetsARealWrite) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> change;
  };
  const std::vector<Case> cases = {
      {"nothing", [](const fs::path&) {}},
      {"a file on the drive", [](const fs::path& drive) { std::ofstream(drive / "notes.txt") << "x"; }},
      {"a league table", [](const fs::path&) { League.TeamCityNames[1] = "Elsewhere"; }},
      {"the session", [](const fs::path&) { Session.GameType = "E"; }},
      {"the rules", [](const fs::path&) { LeagueRules.QuarterMinutes = 7; }},
      {"a league already written", [](const fs::path&) { test::WriteFixtureLeague(2); }},
  };
  for (std::size_t i = 0; i < 2; ++i) {
    UseFixtureRoundDrive("keep-" + std::to_string(i));
    ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeague(2));
  }
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const fs::path drive = UseFixtureRoundDrive("case-" + std::to_string(i));
    cases[i].change(drive);
    const int copies = test::FixtureTemplateCopies();
    ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeague(2));
    EXPECT_EQ(test::FixtureTemplateCopies(), copies + (i == 0 ? 1 : 0));
    EXPECT_GE(test::LeagueFolderFiles().size(), 6u);
  }
  ::setenv("GRIDVANE_DRIVE", test::DriveC().c_str(), 1);
}

}  // namespace
}  // namespace gv
