// A draft pick on a disk that fills at each of its writes in turn (a small file system of the
// test's own over the league folder). A pick writes the team's roster and files, the pool and
// the draft log: either every file holds the pick or none does, the user is told once what
// failed and that the pick was not made, and once there is room again the draft goes on with
// the same command; killed at each of its writes, the next opening finds it in every file or in
// none.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "draft/DraftSettings.h"
#include "draft/DraftWindow.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "support/AgentRecords.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr int PickTeams = 4;
constexpr int PickRounds = 3;
constexpr int PickPoolSize = 20;
constexpr const char* PickNotMade = "The pick was not made";
constexpr const char* PickNoSpaceLeft = "(no space is left on the disk)";
constexpr const char* PickAsBefore = "as they were before the pick";
constexpr const char* PickPutBackLater = "could not all be put back yet";

using PickFiles = std::map<std::string, std::string>;

void WritePickPool() {
  RecordFile f(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  RecordFile u(LeagueFilePath(AgentsUsageFileName), PlayerRecordLength);
  const char* codes[] = {"QB", "RB", "WR", "TE", "C", "G", "T"};
  for (int k = 1; k <= PickPoolSize; ++k) {
    FreeAgentRecords a;
    a.Id.TeamNumber = AvailableAgentTeam;
    a.Id.FullName = "Rookie" + std::to_string(k) + ", Al";
    a.Id.ShortName = "Rookie" + std::to_string(k);
    a.Id.OffensePosition = codes[k % 7];
    a.Id.Age = static_cast<uint8_t>(21 + k % 5);
    a.Id.Salary = 600 + k;
    a.Real.SeasonYearOffset = 2010 - 1850;
    a.Real.Games = 16;
    a.Ratings.RunBlocking = static_cast<uint8_t>(k % 10);
    a.Traits.Durability = 5;
    a.Usage.SalaryMarker = AgentSalaryRenewedMarker;
    test::WriteAgentRecords(f, u, k, a);
  }
  ASSERT_TRUE(f.Flush());
  ASSERT_TRUE(u.Flush());
}

// What the league's files hold of the draft, as a program that opens them reads it: picks
// marked made in the draft log, players on the teams' rosters, players left in the pool.
struct DraftOnDisk {
  int picksMade = 0;
  int rostered = 0;
  int pooled = 0;
  bool journal = false;
  bool operator==(const DraftOnDisk&) const = default;
};

std::string ShowOnDisk(const DraftOnDisk& d) {
  return std::to_string(d.picksMade) + " picks made, " + std::to_string(d.rostered) + " on rosters, " +
         std::to_string(d.pooled) + " in the pool" + (d.journal ? ", a journal" : "");
}

// Reads the draft log into memory: a child's work, or one of this process that is done with
// its draft.
DraftOnDisk ReadDraftOnDiskHere() {
  DraftOnDisk d;
  LoadDraftLog();
  for (int r = 1; r <= PickRounds; ++r)
    for (int s = 1; s <= PickTeams; ++s) d.picksMade += DraftFields::DraftPicksMade(s, r);
  for (int t = 1; t <= PickTeams; ++t) {
    RecordFile f(LeagueFilePath(RosterFileName(t)), PlayerRecordLength);
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerIdentity id;
      f.ReadRecord(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity), id);
      if (id.TeamNumber == t) ++d.rostered;
    }
  }
  RecordFile f(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  for (int k = 1; k <= PickPoolSize; ++k) {
    PlayerIdentity id;
    f.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id);
    if (id.TeamNumber == AvailableAgentTeam) ++d.pooled;
  }
  d.journal = FileExists(Folders.LeagueFolder + JournalFileName);
  return d;
}

// Read in a child, so this process's draft stays as it is.
DraftOnDisk ReadDraftOnDisk() {
  const fs::path out = test::DriveC() / "draft-on-disk";
  fs::remove(out);
  test::RunInChild([&] {
    const DraftOnDisk d = ReadDraftOnDiskHere();
    std::ofstream(out) << d.picksMade << " " << d.rostered << " " << d.pooled << " " << d.journal;
  });
  DraftOnDisk d;
  std::ifstream(out) >> d.picksMade >> d.rostered >> d.pooled >> d.journal;
  return d;
}

// One way a pick is made, with the draft window set up for it.
struct PickCase {
  const char* what;
  std::function<void()> setUp;  // the window opened and the pick waiting for the command
  std::function<void()> pick;   // the user's command that makes the pick
};

void OpenTheDraftForAPick() {
  Session.DraftFormLoading = 0;
  Session.DraftFirstPassDone = 0;
  DraftActivate();
}

void SelectTheFirstListedPlayer() {
  DraftChooseView(20);
  DraftGridMouseDown(1, false);
}

const PickCase PickCases[] = {
    {"a computer general manager's pick (Continue Draft)",
     [] {
       OpenTheDraftForAPick();
       DraftChoosePause(1);
     },
     [] { ContinueDraft(); }},
    {"a human general manager's pick in the round-by-round draft (Draft Player)",
     [] {
       for (int t = 1; t <= PickTeams; ++t) DraftFields::DraftGmTypes(t) = 0;
       ASSERT_TRUE(SaveDraftLog());
       OpenTheDraftForAPick();
       ContinueDraft();
       ASSERT_EQ(DraftRun.DraftPickTeam, 1);
       SelectTheFirstListedPlayer();
     },
     [] { DraftPlayerCommand(); }},
    {"a hand pick in the manual draft (Draft Player)",
     [] {
       OpenTheDraftForAPick();
       DraftChooseMode(ManualDraftMode);
       DraftTeamListClick(0);
       SelectTheFirstListedPlayer();
     },
     [] { DraftPlayerCommand(); }},
};

class DraftPickFullDisk : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    SetDiskSync(false);
    test::WriteFixtureLeague(PickTeams);
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    SeedRandom(7);
    ASSERT_NO_FATAL_FAILURE(WritePickPool());
    LoadDraftLog();
    DraftFields::DraftMode() = RoundByRoundDraftMode;
    DraftFields::Rounds() = PickRounds;
    for (int r = 1; r <= PickRounds; ++r)
      for (int s = 1; s <= PickTeams; ++s) DraftFields::DraftPickOwners(s, r) = static_cast<uint8_t>(s);
    for (int t = 1; t <= PickTeams; ++t) DraftFields::DraftGmTypes(t) = 1;
    ASSERT_TRUE(SaveDraftLog());
  }
  void TearDown() override { SetDiskSync(true); }
};

TEST_P(DraftPickFullDisk, APickFilledAtAnyWriteIsMadeInEveryFileOrInNoneIsToldOnceAndGoesThroughOnceThereIsRoom) {
  const PickCase& c = PickCases[GetParam()];
  ASSERT_NO_FATAL_FAILURE(c.setUp());
  const DraftOnDisk before = ReadDraftOnDisk();
  ASSERT_EQ(before.journal, false);
  const DraftOnDisk made{before.picksMade + 1, before.rostered + 1, before.pooled - 1, false};

  const fs::path pristine = test::DriveC() / "league-before-the-pick";
  test::SmallDisk disk;
  // CI runs as root: a mount that fails is a failure here, never a test passed over.
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
      << "the small disk cannot be made: " << disk.problem;
  const PickFiles beforeFiles = test::LeagueFolderFiles();

  // The pick on room enough: every file holds it, and nothing is said.
  const test::ChildTold whole = test::RunInChildTelling(c.pick);
  ASSERT_TRUE(whole.finished) << c.what;
  EXPECT_EQ(whole.told, "") << c.what;
  const PickFiles afterFiles = test::LeagueFolderFiles();
  ASSERT_EQ(ShowOnDisk(ReadDraftOnDisk()), ShowOnDisk(made)) << c.what << ": the files do not all hold the pick";

  ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
  const int64_t writes = test::CountWritesInChild(c.pick);
  ASSERT_GT(writes, 10) << c.what;

  const fs::path verdictFile = test::DriveC() / "pick-verdict";
  int notMade = 0;
  const std::vector<int64_t> points = test::FillPoints(writes);
  for (const int64_t n : points) {
    const std::string when = std::string(c.what) + ", full from write " + std::to_string(n) + " of " + std::to_string(writes);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
    fs::remove(verdictFile);
    // The child makes the pick on the filling disk, looks at what it left and what it said,
    // then frees space and gives the same command again, as the user would.
    ASSERT_TRUE(test::RunInChild([&] {
      std::string verdict;
      test::Messages().log.clear();
      test::FillAtWrite(disk, n);
      c.pick();
      test::FillAtWrite(disk, 0);
      std::vector<std::string> told;
      for (const auto& m : test::Messages().log) told.push_back(m.text);
      std::string all;
      for (const auto& t : told) all += t + "\n";
      const PickFiles left = test::LeagueFolderFiles();
      const bool saidNotMade = all.find(PickNotMade) != std::string::npos;
      if (left == afterFiles) {
        if (saidNotMade) verdict += "the pick was made, but the user was told\n" + all;
      } else {
        if (told.size() != 1 || !saidNotMade || all.find(PickNoSpaceLeft) == std::string::npos)
          verdict += "the pick was not made, and the user was told\n" + all;
        if (left == beforeFiles) {
          if (all.find(PickAsBefore) == std::string::npos) verdict += "the files are as before, not said so\n";
        } else if (left.count(JournalFileName) == 0 || all.find(PickPutBackLater) == std::string::npos) {
          verdict += "the files are neither as before nor hold the pick:\n" + all;
        }
        // Room again: the same command makes the pick, in every file. (Tried at every eighth
        // write and the last ones: the writes of one file run in long stretches.)
        if (n % 8 == 1 || n + 8 >= writes) {
          if (!disk.LeaveFree(16 << 20)) verdict += "the disk could not be freed\n";
          test::Messages().log.clear();
          c.pick();
          for (const auto& m : test::Messages().log) verdict += "said at the second try: " + m.text + "\n";
          const DraftOnDisk now = ReadDraftOnDiskHere();
          if (!(now == made)) verdict += "after the second try the files hold " + ShowOnDisk(now) + ", not " + ShowOnDisk(made) + "\n";
        }
      }
      if (left == afterFiles) {
        const DraftOnDisk now = ReadDraftOnDiskHere();
        if (!(now == made)) verdict += "the files hold " + ShowOnDisk(now) + ", not " + ShowOnDisk(made) + "\n";
      }
      std::ofstream(verdictFile) << verdict << (left == afterFiles ? "" : "NOT MADE\n");
    })) << when;
    std::string verdict = test::ReadWholeHostFile(verdictFile);
    const bool firstTryFailed = verdict.size() >= 9 && verdict.substr(verdict.size() - 9) == "NOT MADE\n";
    if (firstTryFailed) {
      ++notMade;
      verdict.resize(verdict.size() - 9);
    }
    EXPECT_EQ(verdict, "") << when;
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GE(notMade, static_cast<int64_t>(points.size()) / 2) << c.what << ": a pick whose disk fills early should not be made";
}

[[noreturn]] void EndThePickNow() { ::_exit(0); }

// The same pick with the program killed at each of its writes in turn: the league's next
// opening finds every file holding the pick or none of them.
TEST_P(DraftPickFullDisk, APickKilledAtAnyWriteIsInEveryFileOrInNoneAtTheLeaguesNextOpening) {
  const PickCase& c = PickCases[GetParam()];
  ASSERT_NO_FATAL_FAILURE(c.setUp());
  const DraftOnDisk before = ReadDraftOnDisk();
  const DraftOnDisk made{before.picksMade + 1, before.rostered + 1, before.pooled - 1, false};
  const fs::path pristine = test::DriveC() / "league-before-the-pick";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
      << "the small disk cannot be made: " << disk.problem;
  const PickFiles beforeFiles = test::LeagueFolderFiles();
  ASSERT_TRUE(test::RunInChild(c.pick)) << c.what;
  const PickFiles afterFiles = test::LeagueFolderFiles();
  ASSERT_EQ(ShowOnDisk(ReadDraftOnDisk()), ShowOnDisk(made)) << c.what;
  ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
  const int64_t writes = test::CountWritesInChild(c.pick);
  ASSERT_GT(writes, 10) << c.what;
  int leftovers = 0;
  for (const int64_t k : test::FillPoints(writes, 20, 20)) {
    const std::string when = std::string(c.what) + ", killed at write " + std::to_string(k) + " of " + std::to_string(writes);
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
    ASSERT_FALSE(test::RunInChild([&] {
      SetWriteFaultPoint(k, EndThePickNow);
      c.pick();
    })) << when;
    const PickFiles killed = test::LeagueFolderFiles();
    if (killed != beforeFiles && killed != afterFiles) ++leftovers;
    ASSERT_TRUE(test::RunInChild([] { LoadLeague(); })) << when;
    const PickFiles left = test::LeagueFolderFiles();
    EXPECT_TRUE(left == beforeFiles || left == afterFiles)
        << when << ": the league opened again holds " << ShowOnDisk(ReadDraftOnDisk());
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(leftovers, 0) << c.what << ": no kill left anything for the opening to settle";
}

INSTANTIATE_TEST_SUITE_P(EachWayOfPicking, DraftPickFullDisk, ::testing::Range(0, 3));

}  // namespace
}  // namespace gv
