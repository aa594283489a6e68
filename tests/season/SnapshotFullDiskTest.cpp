// A game's snapshots on a disk that fills. The league folder is a small file system of its own
// (a tmpfs the test mounts in a mount namespace of its own), filled up at one of a snapshot's
// writes late in a game. A snapshot that cannot be saved says so once and never blocks a later
// save: with the space freed the game plays on, its later snapshots are saved and the game is
// posted whole (the league check finds nothing that does not add up); with the disk left full
// the posting says truly what failed and why, and once there is room again the league opens
// as it was before the game.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "coaching/SequencerServices.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/SessionFlags.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "support/AutoplayWeeks.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr const char* SnapshotNotSaved = "could not be saved as";
constexpr const char* GameNotPosted = "The game could not be posted";
constexpr const char* NoSpaceLeft = "no space is left on the disk";
constexpr const char* LeagueAsBefore = "The league was left as it was before the game.";

bool IsSnapshotFile(const std::string& name) {
  const std::string upper = UCase(name);
  return upper.size() > 4 && (upper.substr(upper.size() - 4) == ".HAL" || upper.substr(upper.size() - 4) == ".HA2");
}

// The league's files apart from the game's snapshots and the report file (which every report
// shown writes anew, outside any save: the game-over display writes its box there).
std::map<std::string, std::string> LeagueFilesBesideSnapshots(std::map<std::string, std::string> files) {
  std::erase_if(files, [](const auto& f) { return IsSnapshotFile(f.first) || f.first == ReportFileName; });
  return files;
}

// The names of the files that differ between two sets (for the failure messages).
std::string FilesThatDiffer(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
  std::string names;
  for (const auto& [name, bytes] : a)
    if (!b.count(name) || b.at(name) != bytes) names += " " + name;
  for (const auto& [name, bytes] : b)
    if (!a.count(name)) names += " " + name + "(new)";
  return names;
}

// Takes the snapshots a shown game with a human coach takes before a snap, as the play
// routines take them (the games of the run are played instant, between computer coaches).
void TakeTheSnapshotsOfTheSnap() {
  const std::string instant = Game.InstantGame;
  const std::string coach = Session.CoachType[1];
  Game.InstantGame = "N";
  Session.CoachType[1] = "H";
  AutoSaveGameSnapshots();
  Game.InstantGame = instant;
  Session.CoachType[1] = coach;
}

// What a child that played the game on from the filled snapshot left for the test.
struct PlayedOn {
  bool finished = false;     // the child reached the game's posting and its end
  std::string told;          // the messages shown, one a line
  std::string differences;   // what the league check found, one a line
};

class SnapshotFullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDiskSync(false);
    test::WriteFixtureLeague(4);
    test::OpenLeagueAtTheScheduledGames();
  }
  void TearDown() override { SetDiskSync(true); }

  // The league's files before the snapshot, on the small disk, with room to spare.
  static void PutLeagueBeforeTheSnapshot(test::SmallDisk& disk, const fs::path& pristine) {
    ASSERT_TRUE(test::PutFilesBack(disk, pristine)) << disk.problem;
  }

  // In the first game of the week's run, from the third quarter on, every snap takes its
  // snapshots; at the first snap of the fourth quarter `check` runs with the league folder
  // on a small disk. A child that `check` forks returns from here to play the game on: it
  // takes the snapshots of every later snap, and `childPosted` runs once it has posted the
  // game.
  void AtTheFourthQuarter(const std::function<void(test::SmallDisk& disk, const fs::path& pristine)>& check) {
    const std::function<void()> play = Sequencer.RunScrimmagePlay;
    const std::function<void()> post = Sequencer.FinishGame;
    bool reached = false, firstGameOver = false;
    Sequencer.RunScrimmagePlay = [&] {
      // A child takes the snapshots of the next few snaps only: the rest of the game then
      // plays as fast as the run plays it.
      if ((inChild_ && ++childSnaps_ <= 3) || (!inChild_ && !firstGameOver && Game.GameQuarter >= 3)) {
        if (!inChild_ && !reached && Game.GameQuarter == 4) {
          reached = true;
          const fs::path pristine = test::DriveC() / "league-before-the-snapshot";
          test::SmallDisk disk;
          disk_ = &disk;
          // CI runs as root: a mount that fails is a failure here, never a test passed over.
          const bool made = test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine);
          EXPECT_TRUE(made) << "the small disk cannot be made: " << disk.problem;
          if (made) check(disk, pristine);
          // A child goes on with its game from here, on the small disk, which stays mounted
          // for it (the mount is the parent's to take down).
          if (inChild_) {
            disk.mounted = false;
            return play();
          }
          disk_ = nullptr;
        }
        TakeTheSnapshotsOfTheSnap();
      }
      play();
    };
    Sequencer.FinishGame = [&] {
      if (inChild_) {
        post();
        childPosted_();
        ::_exit(test::ChildFinished);
      }
      if (reached) firstGameOver = true;
      post();
    };
    test::PlayThroughWeek(1, 20261218);
    Sequencer.RunScrimmagePlay = play;
    Sequencer.FinishGame = post;
    ASSERT_TRUE(reached) << "no game reached its fourth quarter";
  }

  // Forks a child that takes the snap's snapshots with the disk filled at write `fillAt`,
  // runs `afterwards` and returns to play the game on; the parent waits for it.
  PlayedOn FillAndPlayOn(int64_t fillAt, const std::function<void()>& afterwards) {
    const fs::path told = test::DriveC() / "messages-told";
    const fs::path found = test::DriveC() / "league-check";
    fs::remove(told);
    fs::remove(found);
    childPosted_ = [told, found] {
      {
        std::ofstream out(told);
        for (const auto& m : test::Messages().log) out << m.text << "\n";
      }
      const IntegrityReport report = CheckLeagueIntegrity();
      std::ofstream out(found);
      for (const std::string& line : report.Differences) out << line << "\n";
      if (report.TeamsChecked == 0) out << "no team was checked\n";
    };
    const pid_t child = ::fork();
    if (child == 0) {
      inChild_ = true;
      test::Messages().log.clear();
      test::FillAtWrite(*disk_, fillAt);
      TakeTheSnapshotsOfTheSnap();
      SetWriteFaultPoint(0, nullptr);
      afterwards();
      return {};
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    PlayedOn outcome;
    outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == test::ChildFinished;
    outcome.told = test::ReadWholeHostFile(told);
    outcome.differences = test::ReadWholeHostFile(found);
    return outcome;
  }

  // How many low-level writes the snap's snapshots make on room enough.
  static int64_t CountTheSnapshotsWrites() { return test::CountWritesInChild(TakeTheSnapshotsOfTheSnap); }

  test::SmallDisk* disk_ = nullptr;
  bool inChild_ = false;
  int childSnaps_ = 0;
  std::function<void()> childPosted_;
};

// The disk fills at each of the snapshot's writes in turn; then the space is freed and the
// game plays on to its posting.
TEST_F(SnapshotFullDisk, ASnapshotFilledAtAnyWriteNeverBlocksTheLaterSavesOnceThereIsRoom) {
  AtTheFourthQuarter([&](test::SmallDisk& disk, const fs::path& pristine) {
    const int64_t writes = CountTheSnapshotsWrites();
    ASSERT_GT(writes, 20);
    const auto before = LeagueFilesBesideSnapshots(test::LeagueFolderFiles());
    int notSaved = 0;
    const std::vector<int64_t> points = test::FillPoints(writes);
    for (const int64_t n : points) {
      ASSERT_NO_FATAL_FAILURE(PutLeagueBeforeTheSnapshot(disk, pristine));
      const PlayedOn o = FillAndPlayOn(n, [&] {
        // The user frees space on the disk.
        if (!disk.LeaveFree(16 << 20)) ::_exit(1);
      });
      if (inChild_) return;
      const std::string when = "full from write " + std::to_string(n) + " of " + std::to_string(writes);
      ASSERT_TRUE(o.finished) << when << ": the game did not reach its end\n" << o.told;
      EXPECT_EQ(o.told.find(GameNotPosted), std::string::npos) << when << ": the game was not posted:\n" << o.told;
      EXPECT_EQ(o.differences, "") << when << ": the league check found differences";
      const auto left = test::LeagueFolderFiles();
      EXPECT_EQ(left.count(JournalFileName), 0u) << when << ": a journal is left";
      EXPECT_NE(LeagueFilesBesideSnapshots(left).at("SKED"), before.at("SKED")) << when << ": the game is not in the schedule";
      if (o.told.find(SnapshotNotSaved) != std::string::npos) ++notSaved;
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GE(notSaved, static_cast<int64_t>(points.size()) / 2) << "a snapshot whose disk fills early should say that it was not saved";
  });
}

// The same with the disk left full: the snapshots say once that they are not saved, the
// posting says truly what failed and why, and once there is room the league opens as it was
// before the game.
TEST_F(SnapshotFullDisk, WithTheDiskLeftFullTheSnapshotSaysSoOnceAndThePostingsMessageIsTrue) {
  AtTheFourthQuarter([&](test::SmallDisk& disk, const fs::path& pristine) {
    const int64_t writes = CountTheSnapshotsWrites();
    ASSERT_GT(writes, 20);
    const auto before = LeagueFilesBesideSnapshots(test::LeagueFolderFiles());
    int toldOnce = 0, notPutBack = 0;
    const std::vector<int64_t> points = test::FillPoints(writes);
    const fs::path snapshotLeft = test::DriveC() / "snapshot-left";
    for (const int64_t n : points) {
      ASSERT_NO_FATAL_FAILURE(PutLeagueBeforeTheSnapshot(disk, pristine));
      fs::remove(snapshotLeft);
      const PlayedOn o = FillAndPlayOn(n, [&] {
        // Right after the snap's snapshots: whether the pair the message names is as it was
        // before them, with no save of it left to finish.
        for (const auto& m : test::Messages().log) {
          const std::size_t at = m.text.find(std::string(SnapshotNotSaved) + " \"");
          if (at == std::string::npos) continue;
          const std::size_t from = at + std::string(SnapshotNotSaved).size() + 2;
          const std::string name = m.text.substr(from, m.text.find('"', from) - from);
          const auto now = test::LeagueFolderFiles();
          const auto then = test::ReadHostTree(pristine);
          bool same = now.count(JournalFileName) == 0;
          for (const char* ext : {".HAL", ".HA2"}) {
            const auto a = now.find(name + ext);
            const auto b = then.find(name + ext);
            same = same && (a == now.end()) == (b == then.end()) && (a == now.end() || a->second == b->second);
          }
          std::ofstream(snapshotLeft) << (same ? "as before" : "not as before");
          break;
        }
      });
      if (inChild_) return;
      const std::string when = "full from write " + std::to_string(n) + " of " + std::to_string(writes);
      ASSERT_TRUE(o.finished) << when << ": the game did not reach its end\n" << o.told;
      // One message for all the snapshots not saved, and the posting's.
      std::size_t snapshotMessages = 0;
      for (std::size_t at = o.told.find(SnapshotNotSaved); at != std::string::npos;
           at = o.told.find(SnapshotNotSaved, at + 1))
        ++snapshotMessages;
      EXPECT_LE(snapshotMessages, 1u) << when << ": the snapshots not saved flooded the user:\n" << o.told;
      if (snapshotMessages == 1) ++toldOnce;
      // The message says truly whether the situation saved under that name before is kept.
      const std::string pair = test::ReadWholeHostFile(snapshotLeft);
      if (snapshotMessages == 1) {
        EXPECT_NE(pair, "") << when;
        const bool saysKept = o.told.find("the situation saved under that name before is kept") != std::string::npos;
        EXPECT_EQ(saysKept, pair == "as before") << when << ": the snapshot's files are " << pair << ", and the user was told\n" << o.told;
        if (pair == "not as before") {
          ++notPutBack;
          EXPECT_NE(o.told.find("are put back at the next save that finds room"), std::string::npos) << when << ":\n" << o.told;
        }
      }
      ASSERT_NE(o.told.find(GameNotPosted), std::string::npos) << when << ": the game is said to be posted\n" << o.told;
      EXPECT_NE(o.told.find(NoSpaceLeft), std::string::npos) << when << ": the message does not say why\n" << o.told;
      const auto left = test::LeagueFolderFiles();
      if (o.told.find(LeagueAsBefore) != std::string::npos)
        EXPECT_TRUE(LeagueFilesBesideSnapshots(left) == before)
            << when << ": the league is said to be as before the game, but is not:"
            << FilesThatDiffer(before, LeagueFilesBesideSnapshots(left)) << "\n" << o.told;
      if (left.count(JournalFileName) != 0)
        EXPECT_TRUE(o.told.find("next opened") != std::string::npos || o.told.find("rolled back yet") != std::string::npos)
            << when << ": a journal is left, and the user was told\n" << o.told;

      // Room again, and the league's next opening (in a child: this process is in a game).
      ASSERT_TRUE(disk.LeaveFree(16 << 20)) << disk.problem;
      const fs::path found = test::DriveC() / "league-check-after-opening";
      fs::remove(found);
      EXPECT_TRUE(test::RunInChild([found] {
        Session.GameSessionActive = "N";
        LoadLeague();
        std::ofstream out(found);
        for (const std::string& line : CheckLeagueIntegrity().Differences) out << line << "\n";
      })) << when;
      const auto opened = test::LeagueFolderFiles();
      EXPECT_EQ(opened.count(JournalFileName), 0u) << when << ": the journal stays after the opening";
      EXPECT_TRUE(LeagueFilesBesideSnapshots(opened) == before)
          << when << ": the league opened is not as before the game:" << FilesThatDiffer(before, LeagueFilesBesideSnapshots(opened));
      EXPECT_EQ(test::ReadWholeHostFile(found), "") << when << ": the league check found differences";
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GE(toldOnce, static_cast<int64_t>(points.size()) / 2) << "the snapshots on a full disk should say once that they are not saved";
    EXPECT_GE(notPutBack, 1) << "no snapshot on the full disk left its rollback unfinished";
  });
}

}  // namespace
}  // namespace gv
