// The mod tools' import of team MOD files on a disk that fills at each of its writes in turn
// (a small file system of the test's own over the league folder): every selected team takes
// its mods or none does, and a stopped import is told once, naming the file and why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "leaguetools/LeagueNotebook.h"
#include "leaguetools/TeamMods.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

using ImportFiles = std::map<std::string, std::string>;

constexpr const char* FullDiskModFolder = "C:\\mods\\";

// Every team's mod, written by the mod tools and given a nickname and colour of its own, so
// the import changes every team.
void WriteModsForEveryTeam() {
  ModTools.ListedTeamNumbers = TeamsByLocationName();
  ModToolsFolderChanged(FullDiskModFolder);
  std::vector<int> all;
  for (int i = 0; i < static_cast<int>(ModTools.ListedTeamNumbers.size()); ++i) all.push_back(i);
  ASSERT_TRUE(CreateModsForTeams(all, ModYearChoice::YearRange, "0", "9999", "A"));
  ASSERT_EQ(ModTools.ModFiles.size(), all.size());
  for (const std::string& name : ModTools.ModFiles) {
    TeamModRecord mod;
    ASSERT_TRUE(ReadTeamMod(FullDiskModFolder + name, mod));
    mod.Nickname = "Gulls";
    mod.HomeTextColor = 4242;
    RecordFile file(FullDiskModFolder + name, TeamModFileRecordLength);
    std::vector<uint8_t> bytes = EncodeRecord(mod);
    bytes.resize(TeamModFileRecordLength, 0);
    file.Write(1, bytes);
    ASSERT_TRUE(file.Flush());
  }
}

std::vector<int> EveryListedTeam() {
  std::vector<int> all;
  for (int i = 0; i < static_cast<int>(ModTools.ListedTeamNumbers.size()); ++i) all.push_back(i);
  return all;
}

// The league's files but the report file, which the import writes after its save.
ImportFiles LeagueFilesBesideTheReport() {
  ImportFiles files = test::LeagueFolderFiles();
  files.erase(ReportFileName);
  return files;
}

TEST(TeamModsFullDisk, AnImportFilledAtAnyWriteChangesEveryTeamOrNoneAndSaysWhichFileAndWhy) {
  SetDiskSync(false);
  test::WriteFixtureLeague(2);
  CreateDataFolders();
  MakeFolder(Folders.StadiumFolder);
  LoadLeague();
  ASSERT_TRUE(MakeFolder(FullDiskModFolder));
  ASSERT_NO_FATAL_FAILURE(WriteModsForEveryTeam());
  const auto import = [] { ImportModsForTeams(EveryListedTeam(), false, false, false); };

  const fs::path pristine = test::DriveC() / "league-before-the-import";
  test::SmallDisk disk;
  // CI runs as root: a mount that fails is a failure here, never a test passed over.
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
      << "the small disk cannot be made: " << disk.problem;
  const ImportFiles before = LeagueFilesBesideTheReport();

  const test::ChildTold whole = test::RunInChildTelling(import);
  ASSERT_TRUE(whole.finished);
  EXPECT_EQ(whole.told, "");
  const ImportFiles after = LeagueFilesBesideTheReport();
  ASSERT_NE(after, before) << "the import changed nothing";

  ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
  const int64_t writes = test::CountWritesInChild(import);
  ASSERT_GT(writes, 10);

  int stopped = 0;
  int64_t firstSaved = 0;  // the first fill point the save came through whole
  const std::vector<int64_t> points = test::FillPoints(writes);
  for (const int64_t n : points) {
    const std::string when = "full from write " + std::to_string(n) + " of " + std::to_string(writes);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
    const test::ChildTold o = test::RunInChildTelling([&] {
      test::FillAtWrite(disk, n);
      import();
    });
    ASSERT_TRUE(o.finished) << when;
    const ImportFiles left = LeagueFilesBesideTheReport();
    if (left == after) {
      // The disk filled after the save, at the report file or later.
      if (firstSaved == 0) firstSaved = n;
      continue;
    }
    // The save writes before the report: a disk that fills in the save stops it, never later.
    EXPECT_EQ(firstSaved, 0) << when << ": the import stopped after a fill point it came through (" << firstSaved
                             << ")";
    ++stopped;
    EXPECT_EQ(o.messages, 1) << when << ": not told once\n" << o.told;
    EXPECT_NE(o.told.find("The import stopped"), std::string::npos) << when << ":\n" << o.told;
    EXPECT_NE(o.told.find("(no space is left on the disk)"), std::string::npos) << when << ": not said why\n" << o.told;
    if (left == before) {
      EXPECT_NE(o.told.find("the teams are as they were before the import"), std::string::npos) << when << ":\n" << o.told;
    } else {
      ASSERT_EQ(left.count(JournalFileName), 1u) << when << ": some teams took their mods, and no journal is left";
      EXPECT_NE(o.told.find("could not all be put back yet"), std::string::npos) << when << ":\n" << o.told;
    }
    if (::testing::Test::HasFailure()) break;
  }
  // An import whose disk fills early stops: every fill point before the first the save came
  // through stops it (above, and counted here: no point below it came through), and the save
  // those points fall in writes at least once for each file the import changes and once for
  // its journal, so the points that stop it are its own writes, not a report's.
  const int64_t before_first = static_cast<int64_t>(
      std::count_if(points.begin(), points.end(), [&](int64_t n) { return firstSaved == 0 || n < firstSaved; }));
  EXPECT_EQ(stopped, before_first);
  ASSERT_GT(firstSaved, 1) << "the import came through a disk full from its first write";
  int64_t changedFiles = 0;
  for (const auto& [name, bytes] : after)
    if (auto was = before.find(name); was == before.end() || was->second != bytes) ++changedFiles;
  ASSERT_GT(changedFiles, 0);
  EXPECT_GE(firstSaved - 1, changedFiles + 1) << "the save wrote fewer times than the files it changes";
  if (static_cast<int64_t>(points.size()) == writes) EXPECT_EQ(stopped, firstSaved - 1);
  EXPECT_EQ(points.front(), 1);
  EXPECT_GT(stopped, 0);
  SetDiskSync(true);
}

}  // namespace
}  // namespace gv
