// "Backup League" and "Copy Data Base" on a disk that fills at each of their writes in turn (a
// small file system of the test's own over the target folder's parent), and killed at each of
// their writes: the target is the whole new copy, or it is as it was (an older backup whole, a
// new folder not there at all) and the user is told once which file, why, and that the league
// and the target are as they were. "Delete Season Folder" on a folder it cannot delete says so
// and deletes nothing.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "leaguetools/LeagueFolders.h"
#include "mainwindow/ProgramStart.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr const char* ShelfFolder = "C:\\Shelf\\";
constexpr const char* NoSpaceLeft = "no space is left on the disk";
constexpr const char* LeftAsTheyWere = "the league and the folder C:\\Shelf\\";
constexpr const char* LeftAsTheyWereTail = "\\ are as they were.";
constexpr const char* NotMade = "the league is as it was, and the folder C:\\Shelf\\Copy\\ was not made.";
constexpr const char* BackupDone = "Backup Complete!";

// Everything under a host folder, folders with a final '/' (an empty folder left behind shows).
using Tree = test::HostTree;

std::string Listing(const Tree& tree) {
  std::string text;
  for (const auto& entry : tree) text += "  " + entry.first + "\n";
  return text;
}

// A command of the league-folder windows with the shelf as it was before it and what it asks.
struct FolderCommand {
  const char* what;
  std::function<void()> prepareShelf;  // the shelf's folders and files before the command
  std::function<bool()> run;           // the command as its window's button runs it
  bool isBackup;
  std::string target;                  // the folder that gets the copy
  std::string leftAsItWas;             // what a failure says it left
};

void AnswerYes() { test::Messages().answers = {MsgAnswer::Yes}; }

const FolderCommand FolderCommands[] = {
    {"Backup League into a folder holding an older backup",
     [] {
       ASSERT_TRUE(MakeFolder("C:\\Shelf\\Backup"));
       ASSERT_TRUE(WriteFileBytes("C:\\Shelf\\Backup\\TEAMS", "an older backup"));
       ASSERT_TRUE(WriteFileBytes("C:\\Shelf\\Backup\\NOTES.TXT", "the user's own file"));
     },
     [] { return BackupLeague("C:\\Shelf\\Backup"); }, true, "C:\\Shelf\\Backup\\",
     std::string(LeftAsTheyWere) + "Backup" + LeftAsTheyWereTail},
    {"Copy Data Base into a new folder", [] {}, [] { return CopyDataBase("C:\\Shelf\\Copy\\"); }, false,
     "C:\\Shelf\\Copy\\", NotMade},
    {"Copy Data Base into a folder holding files, overwritten", [] {
       ASSERT_TRUE(MakeFolder("C:\\Shelf\\Copy"));
       ASSERT_TRUE(WriteFileBytes("C:\\Shelf\\Copy\\TEAMS", "an older copy"));
     },
     [] {
       AnswerYes();
       return CopyDataBase("C:\\Shelf\\Copy");
     },
     false, "C:\\Shelf\\Copy\\", std::string(LeftAsTheyWere) + "Copy" + LeftAsTheyWereTail},
};

class LeagueFolderCommands : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    SetDiskSync(false);
    test::WriteFixtureLeague(2);
    Folders.ProgramFolder = "C:\\.gridvane";
    Folders.DataDrive = "C:";
    MakeFolder(Folders.ProgramFolder);
    // The active league first in the recent list, as the program keeps it.
    Folders.RecentLeagueFolders[1] = Folders.LeagueFolder;
    SaveRecentFolderList();
    recentFile_ = *MapPath(RecentListPath());
    recent_ = test::ReadWholeHostFile(recentFile_);
    ASSERT_TRUE(MakeFolder(ShelfFolder));
    // A file of the user's beside the targets (a small disk that holds nothing cannot be filled).
    ASSERT_TRUE(WriteFileBytes(std::string(ShelfFolder) + "README.TXT", "the user's own file"));
    shelf_ = *MapPath(ShelfFolder);
    test::Messages().log.clear();
  }
  void TearDown() override { SetDiskSync(true); }

  // What a child run of the command leaves: the messages, and the active league it ended with.
  struct Run {
    test::ChildTold told;
    std::string active;
  };
  Run RunCommand(const FolderCommand& c, const std::function<void()>& before = {}) {
    const fs::path activeFile = test::DriveC() / "active-league-after";
    fs::remove(activeFile);
    // A copy run before made itself the active league in the list.
    std::ofstream(recentFile_, std::ios::binary) << recent_;
    Run r;
    r.told = test::RunInChildTelling([&] {
      if (before) before();
      c.run();
      std::ofstream(activeFile) << Folders.LeagueFolder;
    });
    r.active = test::ReadWholeHostFile(activeFile);
    return r;
  }

  fs::path shelf_;
  fs::path recentFile_;
  std::string recent_;
};

TEST_P(LeagueFolderCommands, FilledAtAnyWriteTheTargetIsTheWholeCopyOrAsItWasAndTheUserIsToldWhichFileAndWhy) {
  const FolderCommand& c = FolderCommands[GetParam()];
  ASSERT_NO_FATAL_FAILURE(c.prepareShelf());
  const std::string league = Folders.LeagueFolder;
  const auto leagueFiles = test::LeagueFolderFiles();

  const fs::path pristine = test::DriveC() / "shelf-before";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, shelf_, pristine)) << "the small disk cannot be made: " << disk.problem;
  const Tree before = test::ReadHostTree(shelf_);

  // With room: the whole copy, and a copy becomes the active league.
  const Run whole = RunCommand(c);
  ASSERT_TRUE(whole.told.finished) << c.what;
  const Tree after = test::ReadHostTree(shelf_);
  ASSERT_FALSE(after == before) << c.what;
  if (c.isBackup) EXPECT_NE(whole.told.told.find(BackupDone), std::string::npos) << whole.told.told;
  if (!c.isBackup) EXPECT_EQ(whole.active, c.target);

  ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
  const int64_t writes = test::CountWritesInChild([&] { c.run(); });
  ASSERT_GT(writes, 5) << c.what;

  int stopped = 0;
  const std::vector<int64_t> points = test::FillPoints(writes);
  for (const int64_t n : points) {
    const std::string when = std::string(c.what) + ", full from write " + std::to_string(n) + " of " +
                             std::to_string(writes);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
    const Run r = RunCommand(c, [&] { test::FillAtWrite(disk, n); });
    ASSERT_TRUE(r.told.finished) << when;
    EXPECT_TRUE(test::LeagueFolderFiles() == leagueFiles) << when << ": the league changed";
    const Tree left = test::ReadHostTree(shelf_);
    if (left == after) {
      if (c.isBackup) EXPECT_NE(r.told.told.find(BackupDone), std::string::npos) << when << ":\n" << r.told.told;
      if (!c.isBackup) EXPECT_EQ(r.active, c.target) << when;
      continue;
    }
    ++stopped;
    ASSERT_TRUE(left == before) << when << ": the shelf is neither as it was nor the whole copy; it holds\n"
                            << Listing(left) << "told:\n" << r.told.told;
    EXPECT_EQ(r.told.told.find(BackupDone), std::string::npos) << when << ":\n" << r.told.told;
    EXPECT_EQ(r.told.messages, 1 + (GetParam() == 2 ? 1 : 0)) << when << ": not one message\n" << r.told.told;
    EXPECT_NE(r.told.told.find(NoSpaceLeft), std::string::npos) << when << ": not said why\n" << r.told.told;
    EXPECT_NE(r.told.told.find(c.leftAsItWas), std::string::npos) << when << ": not said what is left\n"
                                                                   << r.told.told;
    // A failed copy leaves the league the user had open, and the list of leagues, as they were.
    EXPECT_EQ(r.active, league) << when;
    EXPECT_EQ(test::ReadWholeHostFile(recentFile_), recent_) << when;
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GE(stopped, static_cast<int64_t>(points.size()) / 2) << c.what << ": a copy whose disk fills early should stop";
}

INSTANTIATE_TEST_SUITE_P(EachCommand, LeagueFolderCommands, ::testing::Range(0, 3));

// ---- Killed, then started again ----

[[noreturn]] void EndTheCopyNow() { ::_exit(0); }

// The part of a shelf's tree under a target folder ("C:\\Shelf\\Copy\\": "Copy" and below).
Tree TreeOf(const Tree& shelf, const std::string& target) {
  const std::size_t from = std::string(ShelfFolder).size();
  const std::string name = target.substr(from, target.size() - from - 1);
  Tree part;
  for (const auto& [path, bytes] : shelf)
    if (path == name || path.rfind(name + "/", 0) == 0) part[path] = bytes;
  return part;
}

// What a kill left, as the start sees it: the shelf's own entries, and the data tree's files.
std::string LeftoverKind(const fs::path& shelf) {
  std::string kind;
  for (const auto& entry : fs::directory_iterator(shelf)) kind += entry.path().filename().string() + "|";
  kind += "|";
  for (const auto& entry : fs::directory_iterator(*MapPath(std::string("C:") + DataTreeRoot)))
    if (entry.is_regular_file()) kind += entry.path().filename().string() + "|";
  return kind;
}

TEST_F(LeagueFolderCommands, ACopyKilledAtAnyWriteLeavesNoHalfMadeFolderAfterTheNextStart) {
  for (const int which : {0, 1}) {
    const FolderCommand& c = FolderCommands[which];
    ASSERT_NO_FATAL_FAILURE(c.prepareShelf());
    const fs::path kept = test::DriveC() / "shelf-before";
    fs::remove_all(kept);
    test::CopyTree(shelf_, kept);
    const Tree before = test::ReadHostTree(shelf_);
    ASSERT_TRUE(test::RunInChild([&] { c.run(); }));
    const Tree after = test::ReadHostTree(shelf_);

    int kills = 0;
    std::set<std::string> startedFrom;
    for (int64_t k = 1; k <= 400; ++k) {
      const std::string when = std::string(c.what) + ", killed at write " + std::to_string(k);
      fs::remove_all(shelf_);
      test::CopyTree(kept, shelf_);
      // The list of leagues as before the copy: the next start opens the league it names first.
      std::ofstream(recentFile_, std::ios::binary) << recent_;
      const bool finished = test::RunInChild([&] {
        SetWriteFaultPoint(k, EndTheCopyNow);
        c.run();
      });
      if (finished) break;
      ++kills;
      // The target itself is whole, old or new, whatever the kill left beside it.
      const Tree target = TreeOf(test::ReadHostTree(shelf_), c.target);
      EXPECT_TRUE(target == TreeOf(before, c.target) || target == TreeOf(after, c.target))
          << when << ": the target holds\n" << Listing(target);
      // The program started again, as the user starts it, once for each kind of leftover (what
      // the start clears depends only on the folders and files a kill left, not on their bytes).
      if (!startedFrom.insert(LeftoverKind(shelf_)).second) continue;
      ASSERT_TRUE(test::RunInChild([] {
        ResetProgramState();
        StartProgram(test::DriveC() / "none");
      })) << when;
      const Tree left = test::ReadHostTree(shelf_);
      EXPECT_TRUE(left == before || left == after) << when << ": the shelf holds\n" << Listing(left);
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GE(startedFrom.size(), 2u) << c.what;
    EXPECT_GT(kills, 5) << c.what;
    fs::remove_all(shelf_);
    fs::create_directory(shelf_);
    std::ofstream(shelf_ / "README.TXT") << "the user's own file";
  }
}

// The backup's folder swap on a disk that fails a rename or a sync of the finished copy: the
// older backup stays whole, and the message says where it is. Renames count the exchange of the
// two folders; without the exchange (as on some file systems) the older backup steps aside
// (rename 2), the copy takes its name (rename 3), and on a failure the older backup comes back
// (rename 4).
struct SwapFaultCase {
  const char* what;
  bool exchange;             // the file system exchanges two folders in one step
  int64_t renameAt, renames;  // the renames that fail (none when renameAt is 0)
  int64_t syncAt;             // the sync of the copy that fails (none when 0)
  bool leftAside;            // the older backup is left beside its folder until the next start
};

TEST_F(LeagueFolderCommands, ARenameOrSyncOfTheBackupsFolderSwapFailingLeavesTheOlderBackupWholeAndSaysWhere) {
  const FolderCommand& c = FolderCommands[0];
  ASSERT_NO_FATAL_FAILURE(c.prepareShelf());
  const fs::path kept = test::DriveC() / "shelf-before";
  fs::remove_all(kept);
  test::CopyTree(shelf_, kept);
  const Tree before = test::ReadHostTree(shelf_);
  const SwapFaultCase cases[] = {
      {"the copy's first sync", true, 0, 0, 1, false},
      {"a later file's sync of the copy", true, 0, 0, 5, false},
      {"the exchange", true, 1, 1, 0, false},
      {"the older backup stepping aside", false, 2, 1, 0, false},
      {"the copy taking the folder's name", false, 3, 1, 0, false},
      {"the copy taking the folder's name, and the older backup coming back", false, 3, 2, 0, true},
  };
  for (const SwapFaultCase& f : cases) {
    fs::remove_all(shelf_);
    test::CopyTree(kept, shelf_);
    const Run r = RunCommand(c, [&] {
      SetFolderExchange(f.exchange);
      SetRenameFaultPoint(f.renameAt, EIO, f.renames);
      SetFolderSyncFaultPoint(f.syncAt, EIO);
    });
    ASSERT_TRUE(r.told.finished) << f.what;
    EXPECT_EQ(r.told.told.find(BackupDone), std::string::npos) << f.what << ":\n" << r.told.told;
    EXPECT_EQ(r.told.messages, 1) << f.what << ":\n" << r.told.told;
    EXPECT_NE(r.told.told.find("could not be replaced (the disk reported an error)"), std::string::npos)
        << f.what << ":\n" << r.told.told;
    const Tree left = test::ReadHostTree(shelf_);
    if (!f.leftAside) {
      EXPECT_NE(r.told.told.find(c.leftAsItWas), std::string::npos) << f.what << ":\n" << r.told.told;
      EXPECT_TRUE(left == before) << f.what << ": the shelf holds\n" << Listing(left);
      continue;
    }
    // Not back yet: said so, kept whole beside its folder, and back after the next start.
    EXPECT_EQ(r.told.told.find(c.leftAsItWas), std::string::npos) << f.what << ":\n" << r.told.told;
    EXPECT_NE(r.told.told.find("kept as C:\\Shelf\\Backup.gvold and are put back when the program next starts"),
              std::string::npos)
        << f.what << ":\n" << r.told.told;
    Tree aside;
    for (const auto& [path, bytes] : TreeOf(before, c.target)) aside["Backup.gvold" + path.substr(6)] = bytes;
    EXPECT_TRUE(TreeOf(left, "C:\\Shelf\\Backup.gvold\\") == aside) << f.what << ": the shelf holds\n" << Listing(left);
    ASSERT_TRUE(test::RunInChild([] {
      ResetProgramState();
      StartProgram(test::DriveC() / "none");
    })) << f.what;
    const Tree started = test::ReadHostTree(shelf_);
    EXPECT_TRUE(started == before) << f.what << ": after the next start the shelf holds\n" << Listing(started);
  }
}

[[noreturn]] void EndTheSwapNow() { ::_exit(0); }

// Killed between the two renames of a swap without the exchange, the older backup is left as
// Backup.gvold with no Backup beside it: the next start, or the next backup into that folder,
// puts it back, and neither deletes it.
TEST_F(LeagueFolderCommands, AnOlderBackupLeftAsideByAKillBetweenTwoRenamesIsPutBackNeverDeleted) {
  const FolderCommand& c = FolderCommands[0];
  ASSERT_NO_FATAL_FAILURE(c.prepareShelf());
  const fs::path kept = test::DriveC() / "shelf-before";
  fs::remove_all(kept);
  test::CopyTree(shelf_, kept);
  const Tree before = test::ReadHostTree(shelf_);
  const auto killBetweenTheRenames = [&] {
    fs::remove_all(shelf_);
    test::CopyTree(kept, shelf_);
    EXPECT_FALSE(RunCommand(c, [] {
                   SetFolderExchange(false);
                   SetRenameFaultPoint(3, 0, 0, EndTheSwapNow);
                 }).told.finished);
    const Tree killed = test::ReadHostTree(shelf_);
    EXPECT_TRUE(killed.count("Backup.gvold/NOTES.TXT") && !killed.count("Backup/")) << Listing(killed);
  };
  const std::pair<const char*, std::function<void()>> next[] = {
      {"the next start",
       [] {
         ASSERT_TRUE(test::RunInChild([] {
           ResetProgramState();
           StartProgram(test::DriveC() / "none");
         }));
       }},
      {"the next backup", [&] {
         const Run r = RunCommand(c);
         ASSERT_TRUE(r.told.finished);
         EXPECT_NE(r.told.told.find(BackupDone), std::string::npos) << r.told.told;
       }},
  };
  for (const auto& [what, run] : next) {
    ASSERT_NO_FATAL_FAILURE(killBetweenTheRenames());
    ASSERT_NO_FATAL_FAILURE(run());
    const Tree left = test::ReadHostTree(shelf_);
    for (const auto& [path, bytes] : left)
      EXPECT_EQ(path.find(".gvold"), std::string::npos) << what << " left " << path;
    if (std::string(what) == "the next start") {
      EXPECT_TRUE(left == before) << what << ": the shelf holds\n" << Listing(left);
    } else {
      // The backup is made over the older one, keeping the user's own file in it.
      ASSERT_TRUE(left.count("Backup/NOTES.TXT")) << what << ": the shelf holds\n" << Listing(left);
      EXPECT_EQ(left.at("Backup/NOTES.TXT"), "the user's own file");
    }
  }
}

// ---- Delete Season Folder ----

constexpr const char* OldSeason = "C:\\tolvenmark-data\\football\\Seasons\\Old Season";

// Makes `folder` (a host folder) read-only for this process and its children, as a read-only
// disk would be: a read-only bind mount in a mount namespace of the process's own.
bool MakeReadOnly(const fs::path& folder, std::string& problem) {
  const auto fail = [&](const char* what) {
    problem = std::string(what) + ": " + std::strerror(errno);
    return false;
  };
  if (::unshare(CLONE_NEWNS) != 0) return fail("unshare");
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return fail("making / private");
  if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return fail("bind mount");
  if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
    return fail("read-only remount");
  return true;
}

struct UndeletableCase {
  const char* what;
  const char* readOnly;  // below the season folder ("" for the season folder itself)
  const char* named;     // what the message names
};

TEST_F(LeagueFolderCommands, ASeasonFolderThatCannotBeDeletedWholeIsNamedAndNothingOfItIsDeleted) {
  const UndeletableCase cases[] = {
      {"a read-only season folder", "", "Old Season"},
      {"a read-only folder inside the season folder", "Photos", "Photos"},
  };
  for (const UndeletableCase& u : cases) {
    ASSERT_TRUE(MakeFolder(OldSeason));
    ASSERT_TRUE(WriteFileBytes(std::string(OldSeason) + "\\TEAMS", "teams"));
    ASSERT_TRUE(WriteFileBytes(std::string(OldSeason) + "\\SKED", "sked"));
    ASSERT_TRUE(MakeFolder(std::string(OldSeason) + "\\Photos"));
    ASSERT_TRUE(WriteFileBytes(std::string(OldSeason) + "\\Photos\\P1.JPG", "photo"));
    const fs::path host = *MapPath(OldSeason);
    const Tree before = test::ReadHostTree(host);
    std::string problem;
    const fs::path problemFile = test::DriveC() / "mount-problem";
    const fs::path reportedFile = test::DriveC() / "reported-deleted";
    fs::remove(reportedFile);
    const test::ChildTold o = test::RunInChildTelling([&] {
      if (!MakeReadOnly(host / u.readOnly, problem)) {
        std::ofstream(problemFile) << problem;
        return;
      }
      test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
      if (DeleteLeagueFolder(OldSeason)) std::ofstream(reportedFile) << "reported deleted";
    });
    ASSERT_TRUE(o.finished) << u.what;
    ASSERT_FALSE(fs::exists(problemFile)) << test::ReadWholeHostFile(problemFile);
    EXPECT_FALSE(fs::exists(reportedFile)) << u.what << ": reported as deleted\n" << o.told;
    EXPECT_TRUE(test::ReadHostTree(host) == before) << u.what << ": the folder was half deleted; it holds\n"
                                          << Listing(test::ReadHostTree(host));
    // The two questions, then one message naming what could not be deleted and why.
    EXPECT_EQ(o.messages, 3) << u.what << ":\n" << o.told;
    EXPECT_NE(o.told.find(u.named), std::string::npos) << u.what << ":\n" << o.told;
    EXPECT_NE(o.told.find("the disk is read-only"), std::string::npos) << u.what << ":\n" << o.told;
    EXPECT_NE(o.told.find("Nothing was deleted"), std::string::npos) << u.what << ":\n" << o.told;
    fs::remove_all(host);
  }
}

}  // namespace
}  // namespace gv
