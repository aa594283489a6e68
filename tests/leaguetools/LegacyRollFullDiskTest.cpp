// The roll to the next season is all or nothing. The seasons folder is a small file system of
// the test's own (a tmpfs mounted in a mount namespace of this process): filled at the roll's
// writes in turn (RollStopPoints: every write where the roll starts and ends, every few of the
// thousands between), the roll clicked in the roll window leaves the old league byte for byte
// as it was and no new season folder or build beside it, and tells the user once that the roll
// stopped, which file failed and why. Killed at the same writes, the program's next start
// leaves the old league as it was and no new season, or the whole roll.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "leaguetools/LegacyRoll.h"
#include "leaguetools/LegacyRollWindow.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Dice.h"
#include "platform/FolderMappings.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "program/ProgramState.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr const char* RollSeasons = "C:\\tolvenmark-data\\football\\Seasons\\";
constexpr const char* RollOldName = "Fixture League";
constexpr const char* RollNewName = "Fixture League-002";
constexpr const char* RollStoppedText = "The roll to season 2 stopped";
constexpr const char* RollAsBeforeText = "the league is as it was before the roll.";
constexpr const char* RollReadyText = "Your New Season Is Ready!";

using RollTree = test::HostTree;

// The part of a tree under one of its folders.
RollTree Under(const RollTree& tree, const std::string& folder) {
  RollTree part;
  const std::string prefix = folder + "/";
  for (const auto& [path, bytes] : tree)
    if (path.compare(0, prefix.size(), prefix) == 0) part[path.substr(prefix.size())] = bytes;
  return part;
}

// The folders directly in the seasons folder.
std::vector<std::string> SeasonFolders(const RollTree& tree) {
  std::vector<std::string> names;
  for (const auto& [path, bytes] : tree)
    if (path.size() > 1 && path.back() == '/' && path.find('/') == path.size() - 1)
      names.push_back(path.substr(0, path.size() - 1));
  return names;
}

std::string HostFileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

LegacyCatalogEntry RollCatalogEntry(const std::string& name, int year, bool rookie) {
  LegacyCatalogEntry e;
  e.Id.FullName = name;
  e.Id.Age = 22;
  e.Id.OffensePosition = "WR";
  e.Id.Salary = 600;
  e.Season.SeasonYearOffset = static_cast<uint8_t>(year - 1850);
  e.Season.Games = 12;
  e.Season.Receptions = 30;
  e.Ratings.OriginalTeam = rookie ? "R" : "";
  e.Usage.College = "STATE";
  e.Usage.HeightFeet = 6;
  e.Usage.Weight = 200;
  return e;
}

test::SmallDisk* g_rollDisk = nullptr;
void FillTheRollDiskNow() {
  if (!g_rollDisk->LeaveFree(0)) ::_exit(1);
}
[[noreturn]] void EndTheRollNow() { ::_exit(0); }

int64_t g_rollWrites = 0;
void CountOneRollWrite() {
  ++g_rollWrites;
  SetWriteFaultPoint(1, CountOneRollWrite);
}

// The writes a test stops the roll at: every one of the first and the last writes (where the
// roll starts its build, and where the built season takes its place and the old league gets its
// marks), and every few in between, where each team's files are written over and over by the
// same steps.
std::vector<int64_t> RollStopPoints(int64_t writes) { return test::FillPoints(writes + 1, 60, writes / 97); }

class RollAllOrNothing : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDiskSync(false);
    test::WriteFixtureLeague(2);
    Folders.ProgramFolder = DefaultProgramFolder();
    Folders.DataDrive = "C:";
    MakeFolder(Folders.ProgramFolder);
    // A catalog with rookies of the new season (the fixture's teams play 2024 or so: the
    // rookies of every year are there).
    std::vector<LegacyCatalogEntry> catalog;
    for (int year = 1990; year <= 2030; ++year)
      for (int k = 0; k < 3; ++k) catalog.push_back(RollCatalogEntry("Rook" + std::to_string(year) + "x" + std::to_string(k) + ",Al", year, true));
    ASSERT_TRUE(WriteLegacyCatalog(LegacyCatalogPath(), catalog));
    test::WriteHostFile("tolvenmark-data/football/football-Recent", "\"" + std::string(test::FixtureLeagueFolder) + "\"\r\n");
    recentList_ = ReadFileBytes(RecentListPath()).value_or("");
    seasonsHost_ = *MapPath(RollSeasons);
    pristine_ = test::DriveC() / "seasons-before-the-roll";
    fs::remove_all(pristine_);
    test::CopyTree(seasonsHost_, pristine_);
    before_ = test::ReadHostTree(pristine_);
    ASSERT_EQ(SeasonFolders(before_), std::vector<std::string>{RollOldName});
    SeedRandom(20261218);
    // The user opens the league and the roll window once; every roll below is clicked from
    // there, in a child that starts from this process's state (each roll finds the same files
    // the league was opened from). Opening writes nothing, so the walks below still stop at
    // every write the user's steps make.
    g_rollWrites = 0;
    SetWriteFaultPoint(1, CountOneRollWrite);
    OpenTheRollWindow();
    SetWriteFaultPoint(0, nullptr);
    ASSERT_EQ(g_rollWrites, 0) << "opening the league and the roll window wrote";
  }
  void TearDown() override {
    SetWriteFaultPoint(0, nullptr);
    SetDiskSync(true);
  }

  // The seasons folder and the recent list as before the roll.
  void PutSeasonsBack() {
    for (const auto& entry : fs::directory_iterator(seasonsHost_)) fs::remove_all(entry.path());
    for (const auto& entry : fs::directory_iterator(pristine_)) test::CopyTree(entry.path(), seasonsHost_ / entry.path().filename());
    ASSERT_TRUE(WriteFileBytes(RecentListPath(), recentList_));
    ForgetFolderMappings();
  }


  // The league open and the roll window shown, as the user opens them before the roll.
  static void OpenTheRollWindow() {
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    LoadLeagueRules();
    LoadLegacyRollWindow();
    ActivateLegacyRollWindow();
  }

  // The user's roll in the window opened: two draft rounds chosen, the roll clicked; every
  // question answered Yes.
  static void ClickTheRoll() {
    LegacyRoll.DraftRounds = 2;
    LegacyRollClicked("RollCommand");
  }

  // Runs the roll in a child (the fault point at write `at` calling `fault` when above 0);
  // the messages it showed go to `told`. True when the child ran to its end.
  static bool RollInChild(int64_t at, void (*fault)(), std::string& told) {
    const fs::path messages = test::DriveC() / "roll-messages";
    fs::remove(messages);
    const pid_t child = ::fork();
    if (child == 0) {
      test::Messages().log.clear();
      if (at > 0) SetWriteFaultPoint(at, fault);
      ClickTheRoll();
      SetWriteFaultPoint(0, nullptr);
      std::ofstream out(messages);
      // What the roll told (its questions, answered Yes, left out), one message a line.
      for (const auto& m : test::Messages().log) {
        if (m.buttons != MsgButtons::Ok) continue;
        std::string text = m.title + " | " + m.text;
        for (char& c : text)
          if (c == '\n' || c == '\r') c = ' ';
        out << text << "\n";
      }
      out.close();
      ::_exit(test::ChildFinished);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    told = HostFileText(messages);
    return WIFEXITED(status) && WEXITSTATUS(status) == test::ChildFinished;
  }

  // The writes of a whole roll, and the seasons folder it leaves.
  int64_t CountTheRollsWrites(RollTree& after) {
    const fs::path counted = test::DriveC() / "roll-writes";
    const pid_t child = ::fork();
    if (child == 0) {
      g_rollWrites = 0;
      SetWriteFaultPoint(1, CountOneRollWrite);
      ClickTheRoll();
      SetWriteFaultPoint(0, nullptr);
      std::ofstream(counted) << g_rollWrites;
      ::_exit(test::ChildFinished);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == test::ChildFinished);
    int64_t writes = 0;
    std::ifstream(counted) >> writes;
    after = test::ReadHostTree(seasonsHost_);
    return writes;
  }

  // What the seasons folder holds is one of the two outcomes: the league as before and nothing
  // else, or the whole roll. True for the whole roll.
  bool ExpectAsBeforeOrWhole(const RollTree& left, const RollTree& before, const RollTree& after,
                             const std::string& when) {
    if (left == before) return false;
    if (left == after) return true;
    const std::vector<std::string> folders = SeasonFolders(left);
    ADD_FAILURE() << when << ": the seasons folder is neither as before nor the whole roll; it holds "
                  << ::testing::PrintToString(folders);
    const RollTree oldLeft = Under(left, RollOldName), oldBefore = Under(before, RollOldName);
    for (const auto& [name, bytes] : oldBefore) {
      const auto it = oldLeft.find(name);
      if (it == oldLeft.end()) ADD_FAILURE() << when << ": the old league lost " << name;
      else if (it->second != bytes) ADD_FAILURE() << when << ": the old league's " << name << " changed";
    }
    for (const auto& [name, bytes] : oldLeft)
      if (!oldBefore.count(name)) ADD_FAILURE() << when << ": the old league gained " << name;
    const RollTree newLeft = Under(left, RollNewName), newAfter = Under(after, RollNewName);
    for (const auto& [name, bytes] : newAfter) {
      const auto it = newLeft.find(name);
      if (it == newLeft.end()) ADD_FAILURE() << when << ": the new season lacks " << name;
      else if (it->second != bytes) ADD_FAILURE() << when << ": the new season's " << name << " differs";
    }
    for (const auto& [name, bytes] : newLeft)
      if (!newAfter.count(name)) ADD_FAILURE() << when << ": the new season holds " << name << " besides";
    return false;
  }

  std::string recentList_;
  fs::path seasonsHost_, pristine_;
  RollTree before_;
};

TEST_F(RollAllOrNothing, TheDiskFullFromAnyOfTheRollsWritesOnLeavesTheLeagueAsItWasAndSaysTheRollStopped) {
  RollTree after;
  const int64_t writes = CountTheRollsWrites(after);
  ASSERT_GT(writes, 20);
  ASSERT_EQ(SeasonFolders(after), (std::vector<std::string>{RollNewName, RollOldName}));
  ASSERT_NE(Under(after, RollOldName).at("FbRules"), Under(before_, RollOldName).at("FbRules"))
      << "the roll should mark the old league as rolled";

  test::SmallDisk disk;
  g_rollDisk = &disk;
  // CI runs as root on the same kind of machine: a mount that fails is a failure here.
  ASSERT_TRUE(disk.Mount(seasonsHost_, 64 << 20)) << "the small disk cannot be made: " << disk.problem;
  int stopped = 0, rolled = 0;
  for (const int64_t n : RollStopPoints(writes)) {
    const std::string when = "full from write " + std::to_string(n) + " of " + std::to_string(writes);
    ASSERT_TRUE(disk.LeaveFree(32 << 20)) << disk.problem;
    ASSERT_NO_FATAL_FAILURE(PutSeasonsBack());
    std::string told;
    EXPECT_TRUE(RollInChild(n, FillTheRollDiskNow, told)) << when << ": the roll did not run to its end";
    ASSERT_TRUE(disk.LeaveFree(32 << 20)) << disk.problem;
    const RollTree left = test::ReadHostTree(seasonsHost_);
    const bool whole = ExpectAsBeforeOrWhole(left, before_, after, when);
    if (whole) {
      ++rolled;
      EXPECT_NE(told.find(RollReadyText), std::string::npos) << when << ": the whole roll was made, but the user was told\n" << told;
      EXPECT_EQ(told.find(RollStoppedText), std::string::npos) << when << ": " << told;
    } else {
      ++stopped;
      // Told once: the roll stopped, the file that could not be written and why, and that the
      // league is as it was; nothing else about a season that is not there.
      std::size_t lines = 0;
      for (char c : told) lines += c == '\n';
      EXPECT_EQ(lines, 1u) << when << ": the user was told\n" << told;
      EXPECT_NE(told.find(RollStoppedText), std::string::npos) << when << ": the user was told\n" << told;
      EXPECT_NE(told.find(RollAsBeforeText), std::string::npos) << when << ": the user was told\n" << told;
      EXPECT_NE(told.find("could not be written (no space is left on the disk)"), std::string::npos)
          << when << ": the user was told\n" << told;
      EXPECT_EQ(told.find(".gvnew"), std::string::npos) << when << ": the message names the build folder\n" << told;
    }
    if (::testing::Test::HasFailure()) return;
  }
  g_rollDisk = nullptr;
  EXPECT_GE(stopped, static_cast<int>(RollStopPoints(writes).size()) / 2);
  EXPECT_GE(rolled, 1) << "a disk filled after the last write leaves the roll whole";
}

// The program's next start, as the user starts it.
void StartTheProgramAgain() {
  EXPECT_TRUE(test::RunInChild([] {
    ResetProgramState();
    test::Messages().log.clear();
    StartProgram(test::DriveC() / "none");
  })) << "the start did not run to its end";
}

TEST_F(RollAllOrNothing, KilledAtAnyOfItsWritesTheNextStartLeavesTheLeagueAsItWasOrTheWholeRoll) {
  // What a start makes of the league as it was, and of the whole roll.
  StartTheProgramAgain();
  const RollTree startedBefore = test::ReadHostTree(seasonsHost_);
  ASSERT_NO_FATAL_FAILURE(PutSeasonsBack());
  RollTree rolled;
  const int64_t writes = CountTheRollsWrites(rolled);
  ASSERT_GT(writes, 20);
  StartTheProgramAgain();
  const RollTree startedAfter = test::ReadHostTree(seasonsHost_);
  ASSERT_EQ(SeasonFolders(startedAfter), (std::vector<std::string>{RollNewName, RollOldName}));
  int asBefore = 0, whole = 0, leftovers = 0;
  for (const int64_t k : RollStopPoints(writes)) {
    const std::string when = "killed at write " + std::to_string(k) + " of " + std::to_string(writes);
    ASSERT_NO_FATAL_FAILURE(PutSeasonsBack());
    std::string told;
    const bool ranWhole = RollInChild(k, EndTheRollNow, told);
    const RollTree killed = test::ReadHostTree(seasonsHost_);
    if (!ranWhole && killed != before_ && SeasonFolders(killed).size() > 1) ++leftovers;
    StartTheProgramAgain();
    const RollTree left = test::ReadHostTree(seasonsHost_);
    (ExpectAsBeforeOrWhole(left, startedBefore, startedAfter, when) ? whole : asBefore) += 1;
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GE(asBefore, static_cast<int>(RollStopPoints(writes).size()) / 2);
  EXPECT_GE(whole, 1);
  EXPECT_GT(leftovers, 0) << "no kill left anything for the start to clear";
}

// A roll over a season folder that already holds a season: the old season steps aside (rename
// 1), the new one takes its name (rename 2), and on a failure the old one comes back (rename 3).
class RollOverASeason : public RollAllOrNothing {
 protected:
  void SetUp() override {
    RollAllOrNothing::SetUp();
    if (HasFatalFailure()) return;
    // The season before, played: its film, box score, a temporary file and the user's
    // own notes, none of which a new season's roll writes.
    const fs::path season = seasonsHost_ / RollNewName;
    fs::create_directory(season);
    std::ofstream(season / "NOTES.TXT", std::ios::binary) << "the user's notes on the season before";
    for (const char* name : {"01 Team1 at Team2.flm", "BOX1.BOX", "TEMPGRV.TXT"})
      std::ofstream(season / name, std::ios::binary) << "the season before's " << name;
    fs::remove_all(pristine_);
    test::CopyTree(seasonsHost_, pristine_);
    before_ = test::ReadHostTree(pristine_);
  }
  void TearDown() override {
    SetRenameFaultPoint(0, 0);
    SetFolderSyncFaultPoint(0, 0);
    RollAllOrNothing::TearDown();
  }
  // The seasons folder a roll into an empty season folder leaves (the roll's choices and dice
  // as every roll here), and what the program's next start makes of it.
  void RollIntoAnEmptyFolder(RollTree& rolled, RollTree* started = nullptr) {
    ASSERT_NO_FATAL_FAILURE(PutSeasonsBack());
    fs::remove_all(seasonsHost_ / RollNewName);
    std::string told;
    ASSERT_TRUE(RollInChild(0, nullptr, told));
    ASSERT_NE(told.find(RollReadyText), std::string::npos) << told;
    rolled = test::ReadHostTree(seasonsHost_);
    if (started == nullptr) return;
    StartTheProgramAgain();
    *started = test::ReadHostTree(seasonsHost_);
  }
  // The files of a season folder, by name.
  static std::vector<std::string> FileNames(const RollTree& tree, const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : Under(tree, folder)) names.push_back(name);
    return names;
  }
  // No season folder is set aside or half built beside the seasons.
  static void ExpectNoneAside(const RollTree& tree, const std::string& when) {
    for (const std::string& name : SeasonFolders(tree))
      EXPECT_TRUE(name == RollOldName || name == RollNewName) << when << ": the seasons folder holds " << name;
  }
};

struct RollRenameCase {
  const char* what;
  int64_t at, count;  // the renames that fail (none when at is 0)
  int64_t syncAt;     // the sync of the built season that fails (none when 0)
  bool leftAside;     // the replaced season stays aside until the next start
};

TEST_F(RollOverASeason, ARenameOrSyncFailingLeavesTheReplacedSeasonInItsPlaceOrSaysItIsPutBackAtTheNextStart) {
  const RollRenameCase cases[] = {
      {"the built season's first sync", 0, 0, 1, false},
      {"the season before stepping aside", 1, 1, 0, false},
      {"the new season taking its name", 2, 1, 0, false},
      {"the new season taking its name, and the season before coming back", 2, 2, 0, true},
  };
  for (const RollRenameCase& c : cases) {
    ASSERT_NO_FATAL_FAILURE(PutSeasonsBack());
    SetRenameFaultPoint(c.at, EIO, c.count);
    SetFolderSyncFaultPoint(c.syncAt, EIO);
    std::string told;
    EXPECT_TRUE(RollInChild(0, nullptr, told)) << c.what;
    SetRenameFaultPoint(0, 0);
    SetFolderSyncFaultPoint(0, 0);
    std::size_t lines = 0;
    for (char ch : told) lines += ch == '\n';
    EXPECT_EQ(lines, 1u) << c.what << ": the user was told\n" << told;
    EXPECT_NE(told.find(RollStoppedText), std::string::npos) << c.what << ": the user was told\n" << told;
    EXPECT_NE(told.find("(the disk reported an error)"), std::string::npos) << c.what << ": the user was told\n" << told;
    // A folder that could not take its name is told as a rename, not as a file's write.
    if (c.at > 0) {
      EXPECT_NE(told.find("could not be renamed"), std::string::npos) << c.what << ": the user was told\n" << told;
      EXPECT_EQ(told.find("could not be written"), std::string::npos) << c.what << ": the user was told\n" << told;
    }
    EXPECT_EQ(told.find(test::DriveC().native()), std::string::npos) << c.what << ": a path of the system's own\n" << told;
    const RollTree left = test::ReadHostTree(seasonsHost_);
    if (!c.leftAside) {
      EXPECT_NE(told.find(RollAsBeforeText), std::string::npos) << c.what << ": the user was told\n" << told;
      EXPECT_TRUE(left == before_) << c.what << ": the seasons folder holds "
                                   << ::testing::PrintToString(SeasonFolders(left));
      continue;
    }
    EXPECT_EQ(told.find(RollAsBeforeText), std::string::npos) << c.what << ": the user was told\n" << told;
    EXPECT_NE(told.find("put back as it was before the roll when the program next starts"), std::string::npos)
        << c.what << ": the user was told\n" << told;
    EXPECT_TRUE(Under(left, std::string(RollNewName) + ".gvold") == Under(before_, RollNewName))
        << c.what << ": the season before is not kept whole aside";
    StartTheProgramAgain();
    const RollTree started = test::ReadHostTree(seasonsHost_);
    ExpectNoneAside(started, c.what);
    EXPECT_TRUE(Under(started, RollNewName) == Under(before_, RollNewName)) << c.what << ": the season before is not back";
    EXPECT_TRUE(Under(started, RollOldName) == Under(before_, RollOldName)) << c.what << ": the old league changed";
  }
}

// The roll over a played season, Yes to writing over it: the season folder holds what a roll
// into an empty folder writes, file for file, and nothing of the season it replaced.
TEST_F(RollOverASeason, TheSeasonRolledOverHoldsWhatARollIntoAnEmptyFolderWritesAndNothingOfTheSeasonBefore) {
  RollTree intoEmpty;
  ASSERT_NO_FATAL_FAILURE(RollIntoAnEmptyFolder(intoEmpty));
  ASSERT_NO_FATAL_FAILURE(PutSeasonsBack());
  std::string told;
  ASSERT_TRUE(RollInChild(0, nullptr, told));
  EXPECT_NE(told.find(RollReadyText), std::string::npos) << told;
  const RollTree over = test::ReadHostTree(seasonsHost_);
  ExpectNoneAside(over, "the roll over the season");
  EXPECT_EQ(FileNames(over, RollNewName), FileNames(intoEmpty, RollNewName));
  for (const auto& [name, bytes] : Under(intoEmpty, RollNewName)) {
    const RollTree season = Under(over, RollNewName);
    EXPECT_TRUE(season.count(name) && season.at(name) == bytes) << name << " differs from a roll into an empty folder";
  }
  EXPECT_TRUE(Under(over, RollOldName) == Under(intoEmpty, RollOldName)) << "the old league's marks differ";
}

// Killed at its writes, the roll over a season leaves, after the next start, the season before
// whole in its place, or the new season whole and as a roll into an empty folder writes it.
TEST_F(RollOverASeason, KilledAtItsWritesTheNextStartLeavesTheSeasonBeforeWholeOrOnlyTheNewSeason) {
  RollTree intoEmpty, startedAfter;
  ASSERT_NO_FATAL_FAILURE(RollIntoAnEmptyFolder(intoEmpty, &startedAfter));
  ASSERT_NO_FATAL_FAILURE(PutSeasonsBack());
  StartTheProgramAgain();
  const RollTree startedBefore = test::ReadHostTree(seasonsHost_);
  ASSERT_TRUE(Under(startedBefore, RollNewName) == Under(before_, RollNewName)) << "the start changed the season";
  ASSERT_NO_FATAL_FAILURE(PutSeasonsBack());
  RollTree rolled;
  const int64_t writes = CountTheRollsWrites(rolled);
  ASSERT_GT(writes, 20);
  // The writes where the build starts and where the new season takes the old one's place,
  // and a few between, which are a roll into an empty folder's.
  int asBefore = 0, whole = 0;
  for (const int64_t k : test::FillPoints(writes + 1, 12, 6)) {
    const std::string when = "killed at write " + std::to_string(k) + " of " + std::to_string(writes);
    ASSERT_NO_FATAL_FAILURE(PutSeasonsBack());
    std::string told;
    RollInChild(k, EndTheRollNow, told);
    StartTheProgramAgain();
    const RollTree left = test::ReadHostTree(seasonsHost_);
    ExpectNoneAside(left, when);
    (ExpectAsBeforeOrWhole(left, startedBefore, startedAfter, when) ? whole : asBefore) += 1;
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GE(asBefore, 12);
  EXPECT_GE(whole, 1);
}

// Killed between its two renames, the roll leaves the season before set aside with no season
// folder in its place: the next start puts it back, and so does the next roll over that name
// (which then asks before writing over it, and leaves what a roll into an empty folder
// writes); neither deletes it before the new season is in place.
TEST_F(RollOverASeason, ASeasonLeftAsideByAKillBetweenTheTwoRenamesIsPutBackNeverDeleted) {
  for (const bool byTheStart : {true, false}) {
    const std::string when = byTheStart ? "the next start" : "the next roll";
    ASSERT_NO_FATAL_FAILURE(PutSeasonsBack());
    SetRenameFaultPoint(2, 0, 0, EndTheRollNow);
    std::string told;
    EXPECT_FALSE(RollInChild(0, nullptr, told)) << "the roll was not killed";
    SetRenameFaultPoint(0, 0);
    const RollTree killed = test::ReadHostTree(seasonsHost_);
    ASSERT_TRUE(Under(killed, RollNewName).empty() &&
                Under(killed, std::string(RollNewName) + ".gvold") == Under(before_, RollNewName))
        << "the kill left " << ::testing::PrintToString(SeasonFolders(killed));
    if (byTheStart) {
      StartTheProgramAgain();
      const RollTree started = test::ReadHostTree(seasonsHost_);
      ExpectNoneAside(started, when);
      EXPECT_TRUE(Under(started, RollNewName) == Under(before_, RollNewName)) << when << ": the season before is not back";
      continue;
    }
    test::Messages().log.clear();
    EXPECT_TRUE(RollInChild(0, nullptr, told)) << when;
    EXPECT_NE(told.find(RollReadyText), std::string::npos) << when << ": the user was told\n" << told;
    const RollTree rolled = test::ReadHostTree(seasonsHost_);
    ExpectNoneAside(rolled, when);
    RollTree intoEmpty;
    ASSERT_NO_FATAL_FAILURE(RollIntoAnEmptyFolder(intoEmpty));
    EXPECT_EQ(FileNames(rolled, RollNewName), FileNames(intoEmpty, RollNewName))
        << when << ": the season written over is not what a roll into an empty folder writes";
  }
}

}  // namespace
}  // namespace gv
