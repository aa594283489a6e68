/*
 * Tests a command that makes a new league on a small disk: it runs once undisturbed, then again
 * and again with the disk full or the process ended at a chosen write. The set-up mounts the disk
 * over the seasons folder and records the starting files, settings and recent list, so it must
 * succeed before either walk. Each round puts those back, runs the command in a child process and
 * judges from the parent what the disk then holds. The child's memory is lost with it, so its
 * active league and messages come back through a file.
 */
#include "support/NewLeagueDisk.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Dice.h"
#include "platform/FolderMappings.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "program/ProgramState.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv::test {

namespace fs = std::filesystem;


namespace {

// Ends the process without destructors or stream flushes, so nothing is tidied up or written out
// after the chosen write.
[[noreturn]] void EndTheProgramNow() { ::_exit(0); }

std::string AllTold(const NewLeagueRun& r) {
  std::string text;
  for (const std::string& line : r.told) text += line + "\n";
  return text;
}

// Looks within one told line at a time. Each message was flattened to one line as "title | text",
// so a part may come from either, but not run over two messages.
bool Holds(const NewLeagueRun& r, const std::string& part) {
  for (const std::string& line : r.told)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// What the program's next start clears before it opens a league.
void RunTheStartsClearing() {
  // The child changed folders this process may already have mapped, so the mappings are dropped
  // before the clearing looks at the disk, and again afterwards because the clearing can change
  // the folders too.
  ForgetFolderMappings();
  ClearUnfinishedFolderBuilds();
  ForgetFolderMappings();
}

std::string FixtureFirstTeam;

// The league folder a settings file's bytes name.
std::string SavedLeagueFolderOf(const std::string& bytes) {
  // Bytes shorter than one record would let the decoding read past their end; they give an empty
  // name instead.
  if (bytes.size() < static_cast<std::size_t>(ProgramSettingsRecord::RecordLength)) return {};
  ProgramSettingsRecord record;
  DecodeRecord(reinterpret_cast<const uint8_t*>(bytes.data()), record);
  return Trim(record.SavedLeagueFolder);
}

}  // namespace

void NewLeagueDisk::SetUp() {
  SetDiskSync(false);
  WriteFixtureLeague(2);
  Folders.ProgramFolder = DefaultProgramFolder();
  Folders.DataDrive = "C:";
  MakeFolder(Folders.ProgramFolder);
  // The list holds one quoted folder ended by CR LF, and must be on the disk before the next line
  // loads it.
  WriteHostFile("tolvenmark-data/football/football-Recent", "\"" + std::string(FixtureLeagueFolder) + "\"\r\n");
  LoadRecentFolderList();
  Folders.LeagueFolder = FixtureLeagueFolder;
  LoadLeague();
  LoadLeagueRules();
  ASSERT_NO_FATAL_FAILURE(PrepareSeasons());
  // The league folder is set again after the seasons are prepared, and the same folder goes into
  // the saved settings. Memory, settings and recent list then agree on the open league before the
  // starting bytes are taken.
  Folders.LeagueFolder = FixtureLeagueFolder;
  ProgramSettings.SavedLeagueFolder = FixtureLeagueFolder;
  SaveProgramSettings();
  LoadLeague();
  LoadLeagueRules();
  FixtureFirstTeam = League.TeamCityNames[1];
  ASSERT_FALSE(Trim(FixtureFirstTeam).empty());
  settingsPath_ = Folders.ProgramFolder + "\\" + SettingsFileName();
  // A file that cannot be read becomes an empty string here, which the two checks below turn into
  // a failed set-up.
  settingsBefore_ = ReadFileBytes(settingsPath_).value_or("");
  recentBefore_ = ReadFileBytes(RecentListPath()).value_or("");
  ASSERT_FALSE(settingsBefore_.empty());
  ASSERT_FALSE(recentBefore_.empty());
  seasonsHost_ = *MapPath(NewLeagueSeasons);
  // Kept at the root of drive C, outside the seasons folder, so filling the small disk takes no
  // room from the copy each round is put back from.
  pristine_ = DriveC() / "seasons-before-the-new-league";
  // CI runs as root: a mount that fails is a failure here, never a test passed over.
  ASSERT_TRUE(MountOverFolder(disk_, seasonsHost_, pristine_)) << "the small disk cannot be made: " << disk_.problem;
  ForgetFolderMappings();
  // Read after the mount, so the starting tree is the small disk's own content.
  before_ = ReadHostTree(seasonsHost_);
  ASSERT_EQ(before_.count("Fixture League/"), 1u);
  Messages().log.clear();
  // The command runs only in children, so each one starts from this same dice state. Comparing a
  // stopped run's files with those of the undisturbed run depends on that.
  SeedRandom(20261218);
}

void NewLeagueDisk::TearDown() {
  SetWriteFaultPoint(0, nullptr);
  SetDiskSync(true);
}

std::string NewLeagueDisk::SettingsNow() const { return ReadFileBytes(settingsPath_).value_or(""); }

std::string NewLeagueDisk::RecentNow() { return ReadFileBytes(RecentListPath()).value_or(""); }

// Restores files only: memory needs nothing, since the command changes it in the child alone. The
// mappings go last, once the folders are back in place.
void NewLeagueDisk::PutEverythingBack() {
  ASSERT_TRUE(PutFilesBack(disk_, pristine_)) << disk_.problem;
  ASSERT_TRUE(WriteFileBytes(settingsPath_, settingsBefore_));
  ASSERT_TRUE(WriteFileBytes(RecentListPath(), recentBefore_));
  ForgetFolderMappings();
}

// With `at` 0 nothing is armed and the command runs undisturbed. With 7, the child ends at write 7
// when `kill` is set; otherwise the disk is filled at write 7.
NewLeagueRun NewLeagueDisk::RunInChildAt(const NewLeagueCommand& command, int64_t at, bool kill) {
  return RunInChildWith(command, [&] {
    if (at > 0) {
      if (kill) SetWriteFaultPoint(at, EndTheProgramNow);
      else FillAtWrite(disk_, at);
    }
  });
}

NewLeagueRun NewLeagueDisk::RunInChildWith(const NewLeagueCommand& command, const std::function<void()>& arm) {
  const fs::path out = DriveC() / "new-league-run";
  // Without this, a child killed before its report would leave the previous round's report to be
  // read as its own. Now such a run gives empty names and no messages.
  fs::remove(out);
  NewLeagueRun r;
  r.finished = RunInChild([&] {
    Messages().log.clear();
    // Armed directly before the command, so that writes are counted from the command's own first
    // one.
    arm();
    command.run();
    SetWriteFaultPoint(0, nullptr);
    std::ofstream o(out);
    o << Folders.LeagueFolder << "\n";
    std::string first;
    for (int t = 1; t <= MaxTeamNumber && first.empty(); ++t) first = Trim(League.TeamCityNames[t]);
    o << first << "\n";
    for (const auto& m : Messages().log) {
      // Only messages with a lone OK button are reported; questions are left out and do not count
      // towards the single message a full disk must give.
      if (m.buttons != MsgButtons::Ok) continue;
      std::string text = m.title + " | " + m.text;
      // The reader takes one message a line, so "A\r\nB" becomes "A  B", with a space for each of
      // the two characters.
      for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
      o << text << "\n";
    }
  });
  std::istringstream in(ReadWholeHostFile(out));
  std::getline(in, r.activeFolder);
  std::getline(in, r.firstTeamName);
  for (std::string line; std::getline(in, line);) r.told.push_back(line);
  return r;
}

std::vector<int64_t> NewLeagueDisk::StopPoints(int64_t writes) {
  // Where the build starts, and where it ends and takes its name, every write; between them,
  // where the same steps write file after file, a dozen or so spread evenly.
  return FillPoints(writes + 1, 15, 12);
}

void NewLeagueDisk::WalkTheFullDisk(const NewLeagueCommand& command) {
  const std::string newFolder = std::string(NewLeagueSeasons) + command.name + "\\";
  ASSERT_NO_FATAL_FAILURE(PutEverythingBack());
  const NewLeagueRun whole = RunInChildAt(command, 0, false);
  ASSERT_TRUE(whole.finished) << command.name;
  if (!command.createdText.empty())
    ASSERT_TRUE(Holds(whole, command.createdText)) << command.name << ":\n" << AllTold(whole);
  ASSERT_TRUE(EqualNoCase(whole.activeFolder, newFolder)) << whole.activeFolder;
  const HostTree after = ReadHostTree(seasonsHost_);
  ASSERT_EQ(after.count(command.name + "/"), 1u) << command.name << " was not made";
  const std::string recentAfter = ReadFileBytes(RecentListPath()).value_or("");
  // If the undisturbed run left the recent list as it was, the comparisons below could not tell a
  // made league from a stopped one.
  ASSERT_NE(recentAfter, recentBefore_);

  ASSERT_NO_FATAL_FAILURE(PutEverythingBack());
  // Counted from the restored start, as each round begins, so that a write's number means the same
  // write in both.
  const int64_t writes = CountWritesInChild(command.run);
  ASSERT_GT(writes, 5) << command.name;
  int stopped = 0, made = 0;
  for (const int64_t n : StopPoints(writes)) {
    const std::string when = command.name + ", full from write " + std::to_string(n) + " of " + std::to_string(writes);
    ASSERT_NO_FATAL_FAILURE(PutEverythingBack());
    const NewLeagueRun r = RunInChildAt(command, n, false);
    ASSERT_TRUE(r.finished) << when;
    // Room is made again, 16 << 20 being 16,777,216, before the tree is read and the next round
    // puts the files back.
    ASSERT_TRUE(disk_.LeaveFree(16 << 20)) << disk_.problem;
    const HostTree left = ReadHostTree(seasonsHost_);
    const std::string settings = ReadFileBytes(settingsPath_).value_or("");
    const std::string recent = ReadFileBytes(RecentListPath()).value_or("");
    // The files decide which case applies, not the messages: a tree equal to the undisturbed run's
    // counts as made, and anything else must equal the starting tree exactly.
    if (left == after) {
      ++made;
      if (!command.createdText.empty())
        EXPECT_TRUE(Holds(r, command.createdText)) << when << ": made, but the user was told\n" << AllTold(r);
      EXPECT_FALSE(Holds(r, "was not made")) << when << ":\n" << AllTold(r);
      EXPECT_TRUE(EqualNoCase(r.activeFolder, newFolder)) << when << ": made, but the active league is " << r.activeFolder;
      EXPECT_EQ(recent, recentAfter) << when;
    } else {
      ++stopped;
      EXPECT_TRUE(left == before_) << when << ": the seasons folder holds a half-made league:\n"
                                   << TreeDifferences(left.count(command.name + "/") ? after : before_, left);
      // One message: which file could not be written, why, and that no league was made.
      EXPECT_EQ(r.told.size(), 1u) << when << ": the user was told\n" << AllTold(r);
      EXPECT_TRUE(Holds(r, "could not be written (no space is left on the disk)")) << when << ":\n" << AllTold(r);
      EXPECT_TRUE(Holds(r, "No league was made")) << when << ":\n" << AllTold(r);
      EXPECT_FALSE(Holds(r, ".gvnew")) << when << ": the message names the build folder\n" << AllTold(r);
      if (!command.createdText.empty())
        EXPECT_FALSE(Holds(r, command.createdText)) << when << ":\n" << AllTold(r);
      // The league that was open is still the active one, in memory and in the settings.
      EXPECT_EQ(r.activeFolder, FixtureLeagueFolder) << when;
      EXPECT_EQ(r.firstTeamName, Trim(FixtureFirstTeam)) << when;
      EXPECT_TRUE(settings == settingsBefore_) << when << ": the settings changed";
      EXPECT_EQ(recent, recentBefore_) << when << ": the recent list changed";
    }
    // The checks above let a round go on, so all its mismatches are reported; the walk then ends
    // with the disk as that round left it.
    if (::testing::Test::HasFailure()) return;
  }
  // Both outcomes must occur, or one half of the checks above never ran.
  EXPECT_GE(stopped, 1) << command.name;
  EXPECT_GE(made, 1) << command.name << ": a disk filled after the last write leaves the league whole";
}

// A killed child reports nothing, so this walk judges by the disk alone, after doing the clearing
// and recovery of a next start.
void NewLeagueDisk::WalkTheKills(const NewLeagueCommand& command) {
  ASSERT_NO_FATAL_FAILURE(PutEverythingBack());
  ASSERT_TRUE(RunInChildAt(command, 0, false).finished);
  const HostTree whole = ReadHostTree(seasonsHost_);
  ASSERT_EQ(whole.count(command.name + "/"), 1u) << command.name << " was not made";
  const std::string settingsAfter = ReadFileBytes(settingsPath_).value_or("");
  const std::string recentAfter = ReadFileBytes(RecentListPath()).value_or("");
  ASSERT_NE(recentAfter, recentBefore_);
  ASSERT_NO_FATAL_FAILURE(PutEverythingBack());
  const int64_t writes = CountWritesInChild(command.run);
  ASSERT_GT(writes, 5) << command.name;
  int leftovers = 0;
  for (const int64_t k : StopPoints(writes)) {
    const std::string when = command.name + ", killed at write " + std::to_string(k) + " of " + std::to_string(writes);
    ASSERT_NO_FATAL_FAILURE(PutEverythingBack());
    const NewLeagueRun r = RunInChildAt(command, k, true);
    // Counted before the clearing, to show at the end that it had something to clear.
    if (!r.finished && ReadHostTree(seasonsHost_) != before_) ++leftovers;
    RunTheStartsClearing();
    // The next start settles what a killed save left in the data tree and the program folder.
    EXPECT_TRUE(RecoverFolder(std::string("C:") + DataTreeRoot + "\\")) << when;
    EXPECT_TRUE(RecoverFolder(Folders.ProgramFolder)) << when;
    const HostTree left = ReadHostTree(seasonsHost_);
    EXPECT_TRUE(left == before_ || left == whole)
        << when << ": the next start left a half-made league:\n"
        << TreeDifferences(left.count(command.name + "/") ? whole : before_, left);
    // The recent list and the settings name the same league at the next start: the new one,
    // whole, or the one that was open.
    const std::string recent = ReadFileBytes(RecentListPath()).value_or("");
    const std::string settings = ReadFileBytes(settingsPath_).value_or("");
    // This asks nothing of the seasons folder: a kill after the league is whole but before the
    // list changes passes. A new list beside old settings fits neither case and fails.
    const bool asBefore = recent == recentBefore_ && settings == settingsBefore_;
    // The settings are compared by the league folder they name, not byte for byte as the recent
    // list is.
    const bool active = recent == recentAfter && SavedLeagueFolderOf(settings) == SavedLeagueFolderOf(settingsAfter) &&
                        left == whole;
    EXPECT_TRUE(asBefore || active) << when << ": the recent list " << (recent == recentBefore_ ? "as before" : "changed")
                                    << ", the settings " << (settings == settingsBefore_ ? "as before" : "changed");
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(leftovers, 0) << command.name << ": no kill left anything for the start to clear";
}

}  // namespace gv::test
