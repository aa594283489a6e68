// The league tools window's buttons on a disk that fills at each of their writes in turn (a
// small file system of the test's own over the league folder). What a button's tools change
// is all or nothing: the league holds every change and "Reset Complete!" is said, or the
// league is as it was, nothing half-made is left, and the user is told once which file could
// not be written and why.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/Playoffs.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/ProgramStart.h"
#include "leaguetools/ImageUtilities.h"
#include "leaguetools/LeagueIntegrity.h"
#include "leaguetools/LeagueTools.h"
#include "leaguetools/LeagueToolsWindow.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Journal.h"
#include "season/PlayoffFolder.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

using ToolsFiles = std::map<std::string, std::string>;

constexpr const char* ToolsStopped = "The tools stopped";
constexpr const char* ToolsNoSpaceLeft = "(no space is left on the disk)";
constexpr const char* ToolsAsBefore = "the league is as it was before the tools ran";
constexpr const char* ToolsPutBackLater = "could not all be put back yet";

// A button of the window with the choices the user ticks for it.
struct ToolsButton {
  const char* what;
  const char* button;
  std::function<void()> tick;
};

void TickTool(const char* name) { LeagueToolsWindow.Form.At(name).Checked = true; }

// Each button with a tool or two ticked: a bulk team save and a plain one, the files beside the
// teams, files deleted and made.
const ToolsButton ToolsButtons[] = {
    {"Reset League (statistics, league records)", "Command2",
     [] {
       TickTool("RESETCheck");
       TickTool("RECORDSCheck");
     }},
    {"Reset Rosters (all active, default coaches)", "Command3",
     [] {
       TickTool("ACTIVECheck");
       TickTool("DEFAULTCOACHCheck");
     }},
    {"Reset Draft (release the players, delete the teams)", "Command4",
     [] {
       TickTool("RELEASEPLAYERSCheck");
       TickTool("EraseTeamsCheck");
     }},
    {"Team Setup (type, salaries)", "Command5",
     [] {
       TickTool("SetTeamTypeCheck");
       LeagueToolsWindow.Form.At("TeamTypeList").ListIndex = 1;
       TickTool("SALARYCheck");
     }},
    {"Reset Player Photos", "ResetPlayerPhotosCommand", [] { TickTool("ComaFirstLastCheck"); }},
};

class LeagueToolsFullDisk : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    SetDiskSync(false);
    test::WriteFixtureLeague(2);
    LoadLeague();
    LoadLeagueRules();
  }
  void TearDown() override { SetDiskSync(true); }
};

TEST_P(LeagueToolsFullDisk, AButtonFilledAtAnyWriteChangesTheWholeLeagueOrNothingAndSaysWhichFileAndWhy) {
  const ToolsButton& b = ToolsButtons[GetParam()];
  LoadLeagueToolsWindow();
  b.tick();
  const auto click = [&] { LeagueToolsClicked(b.button); };

  const fs::path pristine = test::DriveC() / "league-before-the-tools";
  test::SmallDisk disk;
  // CI runs as root: a mount that fails is a failure here, never a test passed over.
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
      << "the small disk cannot be made: " << disk.problem;
  const ToolsFiles before = test::LeagueFolderFiles();

  // On room enough: the tools change the league and say so.
  const test::ChildTold whole = test::RunInChildTelling(click);
  ASSERT_TRUE(whole.finished) << b.what;
  ASSERT_NE(whole.told.find(ResetCompleteText), std::string::npos) << b.what << ":\n" << whole.told;
  const ToolsFiles after = test::LeagueFolderFiles();
  ASSERT_NE(test::TreeDifferences(before, after), "") << b.what << ": the tools changed nothing";
  ASSERT_EQ(after.count(JournalFileName), 0u);

  ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
  const int64_t writes = test::CountWritesInChild(click);
  ASSERT_GT(writes, 5) << b.what;

  int stopped = 0;
  const std::vector<int64_t> points = test::FillPoints(writes);
  for (const int64_t n : points) {
    const std::string when = std::string(b.what) + ", full from write " + std::to_string(n) + " of " + std::to_string(writes);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
    const test::ChildTold o = test::RunInChildTelling([&] {
      test::FillAtWrite(disk, n);
      click();
    });
    ASSERT_TRUE(o.finished) << when;
    const ToolsFiles left = test::LeagueFolderFiles();
    if (left == after) {
      EXPECT_NE(o.told.find(ResetCompleteText), std::string::npos) << when << ":\n" << o.told;
      EXPECT_EQ(o.told.find(ToolsStopped), std::string::npos) << when << ": done, but the user was told\n" << o.told;
      continue;
    }
    ++stopped;
    // The question, then one message: which file, why, and what is left.
    EXPECT_EQ(o.told.find(ResetCompleteText), std::string::npos) << when << ":\n" << o.told;
    ASSERT_NE(o.told.find(ToolsStopped), std::string::npos) << when << ": not told\n" << o.told;
    EXPECT_EQ(o.messages, 2) << when << ": not one message after the question\n" << o.told;
    EXPECT_NE(o.told.find(ToolsNoSpaceLeft), std::string::npos) << when << ": not said why\n" << o.told;
    if (left == before) {
      EXPECT_NE(o.told.find(ToolsAsBefore), std::string::npos) << when << ":\n" << o.told;
    } else {
      // Only a rollback that could not finish on the full disk leaves anything else: its journal
      // stays, the user is told, and the league's next opening with room puts it back.
      ASSERT_EQ(left.count(JournalFileName), 1u) << when << ": the league is half changed, and no journal is left";
      EXPECT_NE(o.told.find(ToolsPutBackLater), std::string::npos) << when << ":\n" << o.told;
      ASSERT_TRUE(disk.LeaveFree(16 << 20)) << disk.problem;
      ASSERT_TRUE(test::RunInChild([] { LoadLeague(); })) << when;
      EXPECT_TRUE(test::LeagueFolderFiles() == before) << when << ": the league opened again is not as before";
    }
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GE(stopped, static_cast<int64_t>(points.size()) / 2) << b.what << ": tools whose disk fills early should stop";
}

INSTANTIATE_TEST_SUITE_P(EachButton, LeagueToolsFullDisk, ::testing::Range(0, 5));

[[noreturn]] void EndTheToolsNow() { ::_exit(0); }

// The same buttons with the program killed at each of their writes in turn: the league's next
// opening leaves it with every change of the button or as it was, never half changed.
class LeagueToolsKilled : public LeagueToolsFullDisk {};

TEST_P(LeagueToolsKilled, AButtonKilledAtAnyWriteLeavesTheLeagueWholeOrAsBeforeAtItsNextOpening) {
  const ToolsButton& b = ToolsButtons[GetParam()];
  LoadLeagueToolsWindow();
  b.tick();
  const auto click = [&] { LeagueToolsClicked(b.button); };
  const fs::path pristine = test::DriveC() / "league-before-the-tools";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
      << "the small disk cannot be made: " << disk.problem;
  const ToolsFiles before = test::LeagueFolderFiles();
  ASSERT_TRUE(test::RunInChild(click)) << b.what;
  const ToolsFiles after = test::LeagueFolderFiles();
  ASSERT_NE(test::TreeDifferences(before, after), "") << b.what << ": the tools changed nothing";
  ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
  const int64_t writes = test::CountWritesInChild(click);
  ASSERT_GT(writes, 5) << b.what;
  int leftovers = 0;
  for (const int64_t k : test::FillPoints(writes, 20, 20)) {
    const std::string when = std::string(b.what) + ", killed at write " + std::to_string(k) + " of " + std::to_string(writes);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
    ASSERT_FALSE(test::RunInChild([&] {
      SetWriteFaultPoint(k, EndTheToolsNow);
      click();
    })) << when;
    const ToolsFiles killed = test::LeagueFolderFiles();
    if (killed != before && killed != after) ++leftovers;
    ASSERT_TRUE(test::RunInChild([] { LoadLeague(); })) << when;
    const ToolsFiles left = test::LeagueFolderFiles();
    EXPECT_TRUE(left == before || left == after)
        << when << ": the league opened again is half changed:\n"
        << test::TreeDifferences(left.count(JournalFileName) || left.size() != after.size() ? before : after, left);
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(leftovers, 0) << b.what << ": no kill left anything for the opening to settle";
}

INSTANTIATE_TEST_SUITE_P(EachButton, LeagueToolsKilled, ::testing::Range(0, 5));

// The window's Delete Playoff Folder button on a disk that fills at each of its writes: the
// regular season stops naming its playoff folder and the folder goes, or the league is as it was,
// the folder is kept, and the user is told which file could not be written and why, never that
// the folder was deleted.
TEST(PlayoffFolderDeleteFullDisk, TheButtonFilledAtAnyWriteDeletesTheFolderOrKeepsItAndTheRulesAndSaysWhy) {
  SetDiskSync(false);
  test::WriteFixtureLeague(2);
  LoadLeague();
  LoadLeagueRules();
  LeagueRules.PlayoffFolderExists = 1;
  ASSERT_TRUE(SaveLeagueRules());
  LoadPlayoffs();
  ASSERT_TRUE(SavePlayoffs());
  ASSERT_GT(FileLength(LeagueFilePath("PLAYOFFS")), 0);
  const std::string playoffs = PlayoffFolderOf(Folders.LeagueFolder);
  const auto makePlayoffFolder = [&] {
    return (FolderExists(playoffs) || MakeFolder(playoffs)) && WriteFileBytes(playoffs + "\\TEAMS", "abc");
  };
  ASSERT_TRUE(makePlayoffFolder());
  LoadLeagueToolsWindow();
  ASSERT_TRUE(LeagueToolsWindow.Form.At("DeletePlayoffFolderCommand").Enabled);
  const auto click = [] { LeagueToolsClicked("DeletePlayoffFolderCommand"); };

  const fs::path pristine = test::DriveC() / "league-before-the-delete";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
      << "the small disk cannot be made: " << disk.problem;
  const ToolsFiles before = test::LeagueFolderFiles();

  const test::ChildTold whole = test::RunInChildTelling(click);
  ASSERT_TRUE(whole.finished);
  ASSERT_NE(whole.told.find("Playoff Folder Deleted!"), std::string::npos) << whole.told;
  ASSERT_FALSE(FolderExists(playoffs));
  const ToolsFiles after = test::LeagueFolderFiles();
  ASSERT_NE(test::TreeDifferences(before, after), "");

  ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
  ASSERT_TRUE(makePlayoffFolder());
  const int64_t writes = test::CountWritesInChild(click);
  ASSERT_GE(writes, 2);

  int kept = 0;
  const std::vector<int64_t> points = test::FillPoints(writes);
  for (const int64_t n : points) {
    const std::string when = "full from write " + std::to_string(n) + " of " + std::to_string(writes);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
    ASSERT_TRUE(makePlayoffFolder());
    const test::ChildTold o = test::RunInChildTelling([&] {
      test::FillAtWrite(disk, n);
      click();
    });
    ASSERT_TRUE(o.finished) << when;
    const ToolsFiles left = test::LeagueFolderFiles();
    EXPECT_EQ(CheckLeagueIntegrity().Differences, std::vector<std::string>{}) << when;
    if (left == after) {
      EXPECT_NE(o.told.find("Playoff Folder Deleted!"), std::string::npos) << when << ":\n" << o.told;
      EXPECT_FALSE(FolderExists(playoffs)) << when;
      continue;
    }
    ++kept;
    EXPECT_EQ(o.told.find("Playoff Folder Deleted!"), std::string::npos) << when << ": not deleted, and told so\n" << o.told;
    EXPECT_TRUE(FolderExists(playoffs)) << when << ": the rules still name the folder, and it is gone";
    EXPECT_EQ(o.messages, 2) << when << ": not one message after the question\n" << o.told;
    EXPECT_NE(o.told.find("could not be written (no space is left on the disk)"), std::string::npos)
        << when << ": not said which file and why\n" << o.told;
    if (left == before) {
      EXPECT_NE(o.told.find("The change was not saved: the rules are as they were."), std::string::npos)
          << when << ":\n" << o.told;
    } else {
      ASSERT_EQ(left.count(JournalFileName), 1u) << when << ": neither deleted nor as before, and no journal";
      EXPECT_NE(o.told.find("next save that finds room"), std::string::npos) << when << ":\n" << o.told;
      ASSERT_TRUE(disk.LeaveFree(16 << 20)) << disk.problem;
      ASSERT_TRUE(test::RunInChild([] { LoadLeague(); })) << when;
      EXPECT_TRUE(test::LeagueFolderFiles() == before) << when << ": the league opened again is not as before";
    }
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GE(kept, 1);
  SetDiskSync(true);
}

// A folder tree's league files: those whose names the regular-season folder held before the
// playoff folder was made, in either folder (not the program's own files that making it the
// active league writes where the settings point, such as the settings themselves).
test::HostTree LeagueFilesOf(test::HostTree tree, const test::HostTree& before, const std::string& regular,
                             const std::string& playoffs) {
  std::erase_if(tree, [&](const auto& entry) {
    std::string name = entry.first;
    if (name.rfind(playoffs, 0) == 0) name = regular + name.substr(playoffs.size());
    return !before.contains(name);
  });
  return tree;
}

// "Create Playoff Folder" on a disk that fills at each of its writes (the disk holds the
// regular-season folder and the folder beside it the playoff folder is made as): the playoff
// folder is there whole and the regular season records it, or there is no playoff folder, no
// half-built one, the regular season's files are byte for byte as they were (its usage
// snapshots and frozen bracket are written only with the record of its playoff folder), and the
// user is told once which file could not be written and why.
TEST(PlayoffFolderCreateFullDisk, TheMenuCommandFilledAtAnyWriteMakesTheWholeFolderOrNoneAndSaysWhy) {
  SetDiskSync(false);
  test::WriteFixtureLeague(2);
  LoadLeague();
  LoadLeagueRules();
  ASSERT_EQ(LeagueRules.PlayoffFolderExists, 0);
  fs::path league = *MapPath(Folders.LeagueFolder);
  if (!league.has_filename()) league = league.parent_path();
  const std::string regular = league.filename().string() + "/";
  const std::string playoffs = league.filename().string() + PlayoffFolderSuffix + "/";
  const auto click = [] { CreatePlayoffFolderMenuClick(); };
  // The regular season's rules say whether it has a playoff folder (offset 376 of its record).
  const auto claimsPlayoffFolder = [&](const test::HostTree& tree) {
    const auto rules = tree.find(regular + "FbRules");
    return rules != tree.end() && rules->second.size() > 376 && rules->second[376] == 1;
  };
  const auto regularSeasonOf = [&](const test::HostTree& tree) {
    test::HostTree files;
    for (const auto& [name, bytes] : tree)
      if (name.rfind(regular, 0) == 0) files.emplace(name, bytes);
    return files;
  };
  const auto playoffFilesIn = [&](const test::HostTree& tree) {
    int n = 0;
    for (const auto& [name, bytes] : tree)
      if (name.rfind(playoffs, 0) == 0 || name.find(".gvnew") != std::string::npos) ++n;
    return n;
  };

  const fs::path pristine = test::DriveC() / "seasons-before-the-playoff-folder";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, league.parent_path(), pristine))
      << "the small disk cannot be made: " << disk.problem;
  const test::HostTree before = test::ReadHostTree(league.parent_path());
  ASSERT_EQ(playoffFilesIn(before), 0);

  const test::ChildTold whole = test::RunInChildTelling(click);
  ASSERT_TRUE(whole.finished);
  // The two questions alone: the fixture's schedule has unplayed games, and no playoff folder yet.
  constexpr int questions = 2;
  ASSERT_EQ(whole.messages, questions) << whole.told;
  const test::HostTree after = test::ReadHostTree(league.parent_path());
  ASSERT_GT(playoffFilesIn(after), 10);
  ASSERT_TRUE(claimsPlayoffFolder(after));

  ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
  const int64_t writes = test::CountWritesInChild(click);
  ASSERT_GT(writes, 20);

  int stopped = 0;
  const std::vector<int64_t> points = test::FillPoints(writes, 30, 30);
  for (const int64_t n : points) {
    const std::string when = "full from write " + std::to_string(n) + " of " + std::to_string(writes);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
    const test::ChildTold o = test::RunInChildTelling([&] {
      test::FillAtWrite(disk, n);
      click();
    });
    ASSERT_TRUE(o.finished) << when;
    const test::HostTree left = test::ReadHostTree(league.parent_path());
    if (claimsPlayoffFolder(left)) {
      // Made: the folder is whole. Only the settings that make it the active league may be
      // missing, and then the user is told they were not saved.
      EXPECT_EQ(test::TreeDifferences(LeagueFilesOf(left, before, regular, playoffs), LeagueFilesOf(after, before, regular, playoffs)), "") << when << ": the playoff folder is not whole";
      if (left == after) {
        EXPECT_EQ(o.messages, questions) << when << ": made, but the user was told\n" << o.told;
      } else {
        EXPECT_EQ(o.messages, questions + 1) << when << ":\n" << o.told;
        EXPECT_NE(o.told.find("Unable To Save Your Settings"), std::string::npos) << when << ":\n" << o.told;
      }
      if (::testing::Test::HasFailure()) break;
      continue;
    }
    ++stopped;
    EXPECT_EQ(playoffFilesIn(left), 0) << when << ": a playoff folder was left half-made";
    EXPECT_FALSE(claimsPlayoffFolder(left)) << when << ": the regular season claims a playoff folder it has not";
    if (left.contains(regular + JournalFileName)) {
      // A rollback that found no room finishes at the league's next opening with room.
      EXPECT_NE(o.told.find("next save that finds room"), std::string::npos) << when << ":\n" << o.told;
      ASSERT_TRUE(disk.LeaveFree(int64_t{16} << 20)) << disk.problem;
      ASSERT_TRUE(test::RunInChild([] { LoadLeague(); })) << when;
      EXPECT_EQ(test::TreeDifferences(regularSeasonOf(test::ReadHostTree(league.parent_path())), regularSeasonOf(before)), "")
          << when << ": the regular season opened again is not as it was";
    } else {
      EXPECT_EQ(test::TreeDifferences(regularSeasonOf(left), regularSeasonOf(before)), "")
          << when << ": the regular season's files are not as they were\n" << o.told;
    }
    EXPECT_EQ(o.messages, questions + 1) << when << ": not one message after the questions\n" << o.told;
    EXPECT_NE(o.told.find("(no space is left on the disk)"), std::string::npos)
        << when << ": not said which file and why\n" << o.told;
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GE(stopped, static_cast<int64_t>(points.size()) / 2);
  SetDiskSync(true);
}

// "Create Playoff Folder" killed at each of its writes: the next start clears what the kill left
// of the playoff folder's build, and the regular season's opening puts its files back, so a
// playoff folder there is whole, and the regular season holds the whole making (naming its
// playoff folder) or is byte for byte as it was.
TEST(PlayoffFolderCreateKilled, TheMenuCommandKilledAtAnyWriteLeavesNoHalfMadeFolderAndTheRegularSeasonWholeAfterTheNextStart) {
  SetDiskSync(false);
  test::WriteFixtureLeague(2);
  LoadLeague();
  LoadLeagueRules();
  fs::path league = *MapPath(Folders.LeagueFolder);
  if (!league.has_filename()) league = league.parent_path();
  const std::string regular = league.filename().string() + "/";
  const std::string playoffs = league.filename().string() + PlayoffFolderSuffix + "/";
  const std::string regularFolder = Folders.LeagueFolder;
  const auto click = [] { CreatePlayoffFolderMenuClick(); };
  const auto filesOf = [&](const test::HostTree& tree, const std::string& folder) {
    test::HostTree files;
    for (const auto& [name, bytes] : tree)
      if (name.rfind(folder, 0) == 0) files.emplace(name, bytes);
    return files;
  };
  const fs::path pristine = test::DriveC() / "seasons-before-the-playoff-folder";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, league.parent_path(), pristine))
      << "the small disk cannot be made: " << disk.problem;
  const test::HostTree before = test::ReadHostTree(league.parent_path());
  ASSERT_TRUE(test::RunInChild(click));
  const test::HostTree after = test::ReadHostTree(league.parent_path());
  ASSERT_GT(filesOf(after, playoffs).size(), 10u);
  ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
  const int64_t writes = test::CountWritesInChild(click);
  ASSERT_GT(writes, 20);
  int leftovers = 0;
  for (const int64_t k : test::FillPoints(writes, 20, 20)) {
    const std::string when = "killed at write " + std::to_string(k) + " of " + std::to_string(writes);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
    ASSERT_FALSE(test::RunInChild([&] {
      SetWriteFaultPoint(k, EndTheToolsNow);
      click();
    })) << when;
    if (test::ReadHostTree(league.parent_path()) != before) ++leftovers;
    // The next start: what a killed build left is cleared, and each folder is opened (the
    // playoff folder is the active league once it is made).
    ASSERT_TRUE(test::RunInChild([&] {
      ClearUnfinishedFolderBuilds();
      Folders.LeagueFolder = regularFolder;
      LoadLeague();
      if (FolderExists(PlayoffFolderOf(regularFolder))) {
        Folders.LeagueFolder = PlayoffFolderOf(regularFolder) + "\\";
        LoadLeague();
      }
    })) << when;
    const test::HostTree left = test::ReadHostTree(league.parent_path());
    for (const auto& [name, bytes] : left)
      EXPECT_EQ(name.find(".gvnew"), std::string::npos) << when << ": a half-made build is left: " << name;
    // A playoff folder there is whole (the settings that make it the active league are written
    // into it after its making, and may be missing).
    if (!filesOf(left, playoffs).empty()) {
      test::HostTree want = filesOf(LeagueFilesOf(after, before, regular, playoffs), playoffs);
      test::HostTree got = filesOf(LeagueFilesOf(left, before, regular, playoffs), playoffs);
      EXPECT_EQ(test::TreeDifferences(want, got), "") << when << ": the playoff folder is not whole";
    }
    // The regular season holds the whole making (its snapshots, its frozen bracket and the record
    // of its playoff folder), or is byte for byte as it was: a folder it does not name is one the
    // next making writes over.
    const bool recorded = test::TreeDifferences(filesOf(after, regular), filesOf(left, regular)).empty();
    if (recorded) {
      EXPECT_FALSE(filesOf(left, playoffs).empty()) << when << ": the regular season names a playoff folder it has not";
    } else {
      EXPECT_EQ(test::TreeDifferences(filesOf(before, regular), filesOf(left, regular)), "")
          << when << ": the regular season is neither as it was nor with the whole making";
      // A playoff folder its regular season does not name is a half-made one: none is left,
      // not even an empty folder.
      std::error_code ec;
      EXPECT_FALSE(fs::exists(league.parent_path() / (league.filename().string() + PlayoffFolderSuffix), ec))
          << when << ": a playoff folder its regular season does not name is left";
    }
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(leftovers, 0);
  SetDiskSync(true);
}

// The main menu's commands that save every team in turn, on a disk that is full from their first
// write: the first team's save fails, the command stops there with the league as it was, and the
// user is told which file could not be written and why, never that the command was done.
TEST(TeamSavingCommandsFullDisk, ACommandWhoseFirstTeamCannotBeSavedStopsAndNeverSaysItIsDone) {
  struct Command {
    const char* menu;
    const char* doneText;
  };
  const Command commands[] = {
      {"DeletePlayerFormOriginalTeamReference", "Deletion Complete!"},
      {"RestorePhotoAssignmentsMenu", "Player photo assignments restored!"},
  };
  SetDiskSync(false);
  test::WriteFixtureLeague(2);
  LoadLeague();
  LoadLeagueRules();
  ASSERT_TRUE(SavePhotoAssignments());
  const fs::path pristine = test::DriveC() / "league-before-the-team-saves";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
      << "the small disk cannot be made: " << disk.problem;
  const ToolsFiles before = test::LeagueFolderFiles();
  for (const Command& c : commands) {
    const auto click = [&] { RunMenuCommand(c.menu); };
    // With room, the command is done and says so.
    ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
    const test::ChildTold whole = test::RunInChildTelling(click);
    ASSERT_TRUE(whole.finished) << c.menu;
    ASSERT_NE(whole.told.find(c.doneText), std::string::npos) << c.menu << ":\n" << whole.told;

    ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
    const test::ChildTold full = test::RunInChildTelling([&] {
      test::FillAtWrite(disk, 1);
      click();
    });
    ASSERT_TRUE(full.finished) << c.menu;
    EXPECT_EQ(full.told.find(c.doneText), std::string::npos) << c.menu << ": not done, and told so\n" << full.told;
    EXPECT_NE(full.told.find("(no space is left on the disk)"), std::string::npos)
        << c.menu << ": not said which file and why\n" << full.told;
    EXPECT_EQ(full.messages, 2) << c.menu << ": not one message after the question\n" << full.told;
    EXPECT_TRUE(test::LeagueFolderFiles() == before) << c.menu << ": the league is not as it was";
  }
  SetDiskSync(true);
}

}  // namespace
}  // namespace gv
