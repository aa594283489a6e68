// A game's posting on a disk that fills. The league folder is a small file system of its own
// (a tmpfs the test mounts in a mount namespace of its own), left with a few kilobytes free,
// or filled up at one of the posting's writes. Whatever is left, the posting either holds the
// whole game or leaves SKED, SCORES, TEAMS, the box file and every other file as before the
// game, says which, and the league's next opening leaves it the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "coaching/SequencerServices.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/DataTree.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "stats/FinishGame.h"
#include "stats/SeasonUpdate.h"
#include "support/AutoplayWeeks.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr int FullDiskLeagueTeams = 4;
constexpr const char* FullDiskNotPosted = "The game could not be posted";
constexpr const char* FullDiskLeftAsBefore = "The league was left as it was before the game.";
constexpr const char* FullDiskPutBackWhenOpened = "that is done when the league is next opened";

// The data tree's all-time record book.
std::string FullDiskAllTimeBook() {
  const auto bytes = ReadFileBytes(Left(Folders.ProgramFolder, 1) + ":" + DataTreeRoot + "\\RECORDS");
  return bytes.value_or("");
}

// Puts the all-time book back as it was (no file when there was none).
void PutFullDiskAllTimeBook(const std::string& bytes) {
  const std::string path = Left(Folders.ProgramFolder, 1) + ":" + DataTreeRoot + "\\RECORDS";
  if (bytes.empty()) {
    DeleteFile(path);
  } else {
    ASSERT_TRUE(WriteFileBytes(path, bytes));
  }
}

using FullDiskFiles = std::map<std::string, std::string>;

// The files two states of the league folder hold apart, each with its two lengths, for a
// failure's message.
std::string FullDiskDifferences(const FullDiskFiles& got, const FullDiskFiles& want) {
  std::string said;
  const auto length = [](const FullDiskFiles& files, const std::string& name) {
    const auto it = files.find(name);
    return it == files.end() ? std::string("none") : std::to_string(it->second.size()) + " bytes";
  };
  std::map<std::string, int> names;
  for (const auto& [name, bytes] : got) names[name] = 0;
  for (const auto& [name, bytes] : want) names[name] = 0;
  for (const auto& [name, unused] : names) {
    const auto a = got.find(name), b = want.find(name);
    if (a != got.end() && b != want.end() && a->second == b->second) continue;
    said += "\n  " + name + ": " + length(got, name) + ", expected " + length(want, name);
  }
  return said;
}

// What one posting on the small disk left, as the test checks it.
struct FullDiskOutcome {
  bool posted = false;     // the league holds the whole game
  bool unchanged = false;  // the league is as before the game
  std::string told;        // what the posting told the user
};

class PostingFullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDiskSync(false);
    test::WriteFixtureLeague(FullDiskLeagueTeams);
    test::OpenLeagueAtTheScheduledGames();
  }
  void TearDown() override { SetDiskSync(true); }

  // Puts the league's files as they were before the game on the small disk, with room for
  // them, then leaves `freeBytes` free (a negative amount leaves the room as it is).
  static void PutPristineLeague(test::SmallDisk& disk, const fs::path& pristine, int64_t freeBytes) {
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, freeBytes)) << disk.problem;
  }

  // Posts the game in a child (with the disk filled at write `fillAt` when above 0), then
  // opens the league in another child as the program's next run would, checking after each.
  FullDiskOutcome PostAndOpen(test::SmallDisk& disk, const std::function<void()>& post, int64_t fillAt, const FullDiskFiles& before,
                      const FullDiskFiles& after, const std::string& bookBefore, const std::string& bookAfter, const std::string& when) {
    FullDiskOutcome outcome;
    const test::ChildTold run = test::RunInChildTelling([&] {
      test::FillAtWrite(disk, fillAt);
      post();
    });
    EXPECT_TRUE(run.finished) << when << ": the posting did not run to its end";
    const std::string& told = run.told;
    outcome.told = told;
    const FullDiskFiles left = test::LeagueFolderFiles();
    const bool journalLeft = left.count(JournalFileName) != 0;
    const bool saidFullDiskNotPosted = told.find(FullDiskNotPosted) != std::string::npos;
    const bool saidAsBefore = told.find(FullDiskLeftAsBefore) != std::string::npos;
    const bool saidLater = told.find(FullDiskPutBackWhenOpened) != std::string::npos;
    if (left == after) {
      outcome.posted = true;
      EXPECT_FALSE(saidFullDiskNotPosted) << when << ": the game was posted, but the user was told\n" << told;
      EXPECT_EQ(FullDiskAllTimeBook(), bookAfter) << when << ": the game is in the league but not in the all-time book";
    } else if (left == before) {
      outcome.unchanged = true;
      EXPECT_TRUE(saidFullDiskNotPosted && saidAsBefore) << when << ": the league is as before, but the user was told\n" << told;
      EXPECT_EQ(FullDiskAllTimeBook(), bookBefore) << when << ": the game is in the all-time book only";
    } else {
      // Only a rollback that could not finish leaves anything else, and then its journal, and
      // the user is told that the league is put back when it is next opened.
      EXPECT_TRUE(journalLeft) << when << ": the league is neither as before nor posted, and no journal is left";
      EXPECT_TRUE(saidFullDiskNotPosted && saidLater && !saidAsBefore) << when << ": the user was told\n" << told;
    }
    if (::testing::Test::HasFailure()) return outcome;

    // The league's next opening, on the disk as full as the posting left it.
    EXPECT_TRUE(test::RunInChild([] {
      Session.GameSessionActive = "N";
      LoadLeague();
    })) << when;
    const FullDiskFiles opened = test::LeagueFolderFiles();
    if (outcome.posted) {
      EXPECT_TRUE(opened == after) << when << ": the posted league changed at its next opening"
                                   << FullDiskDifferences(opened, after);
      EXPECT_EQ(FullDiskAllTimeBook(), bookAfter) << when;
    } else {
      EXPECT_TRUE(opened == before) << when << ": the league opened again is not as before the game"
                                    << FullDiskDifferences(opened, before) << "\nthe posting left:"
                                    << FullDiskDifferences(left, before) << "\nthe user was told:\n" << run.told;
      EXPECT_EQ(FullDiskAllTimeBook(), bookBefore) << when << ": the all-time book keeps a game the league does not";
      outcome.unchanged = true;
    }
    return outcome;
  }

  // The league keeps the all-time record book, so the posting spans the data tree too.
  static void KeepAllTimeRecords() {
    // The data tree is found on the program's drive.
    Folders.ProgramFolder = DefaultProgramFolder();
    LeagueRules.AllTimeRecords = 1;
    ASSERT_TRUE(SaveLeagueRules());
    test::OpenLeagueAtTheScheduledGames();
    ASSERT_EQ(LeagueRules.AllTimeRecords, 1);
  }

  // Runs `check` at the first game's posting, with the league folder on a small disk.
  void AtTheFirstPosting(const std::function<void(const std::function<void()>& post, test::SmallDisk& disk,
                                                  const fs::path& pristine)>& check) {
    const std::function<void()> post = Sequencer.FinishGame;
    bool reached = false;
    Sequencer.FinishGame = [&] {
      if (reached) return post();
      reached = true;
      const fs::path pristine = test::DriveC() / "league-before-posting";
      {
        test::SmallDisk disk;
        // CI runs as root on the same kind of machine: a mount that fails is a failure here,
        // never a test passed over.
        ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine))
            << "the small disk cannot be made: " << disk.problem;
        check(post, disk, pristine);
      }
      // The game itself is posted by this process, on the league's own disk.
      post();
    };
    test::PlayThroughWeek(1, 20261217);
    Sequencer.FinishGame = post;
    ASSERT_TRUE(reached) << "no game reached its posting";
  }

  // Runs `check` at the first game's posting, with the data tree that holds the all-time book on
  // a small disk of its own and the league folder inside it on another: the book's disk can be
  // filled while the league keeps its room.
  void AtTheFirstPostingWithTheBookApart(
      const std::function<void(const std::function<void()>& post, test::SmallDisk& bookDisk, test::SmallDisk& leagueDisk,
                               const fs::path& leaguePristine)>& check) {
    const std::function<void()> post = Sequencer.FinishGame;
    bool reached = false;
    Sequencer.FinishGame = [&] {
      if (reached) return post();
      reached = true;
      {
        const fs::path dataTree = *MapPath(AllTimeRecordBookFolderOfData());
        test::SmallDisk bookDisk, leagueDisk;
        ASSERT_TRUE(test::MountOverFolder(bookDisk, dataTree, test::DriveC() / "data-tree-before-posting"))
            << "the small disk cannot be made: " << bookDisk.problem;
        const fs::path leaguePristine = test::DriveC() / "league-before-posting";
        ASSERT_TRUE(test::MountOverFolder(leagueDisk, *MapPath(Folders.LeagueFolder), leaguePristine))
            << "the small disk cannot be made: " << leagueDisk.problem;
        check(post, bookDisk, leagueDisk, leaguePristine);
      }
      post();
    };
    test::PlayThroughWeek(1, 20261217);
    Sequencer.FinishGame = post;
    ASSERT_TRUE(reached) << "no game reached its posting";
  }
};

// The data tree's disk, which holds the all-time record book, fills at each of the posting's
// writes in turn while the league's disk keeps its room: a book that cannot be written fails the
// whole posting, with the league as before the game and the user told which file and why.
TEST_F(PostingFullDisk, TheAllTimeBooksDiskFullFromAnyOfThePostingsWritesOnLeavesTheGameInBothOrInNeither) {
  KeepAllTimeRecords();
  AtTheFirstPostingWithTheBookApart([&](const std::function<void()>& post, test::SmallDisk& bookDisk,
                                        test::SmallDisk& leagueDisk, const fs::path& leaguePristine) {
    const FullDiskFiles before = test::LeagueFolderFiles();
    const std::string bookBefore = FullDiskAllTimeBook();
    const fs::path bookJournal = bookDisk.mountPoint / JournalFileName;
    const int64_t writes = test::CountWritesInChild(post);
    ASSERT_GT(writes, 50);
    const FullDiskFiles after = test::LeagueFolderFiles();
    const std::string bookAfter = FullDiskAllTimeBook();
    ASSERT_NE(bookBefore, bookAfter) << "the game should reach the all-time book";
    int posted = 0, refused = 0;
    for (const int64_t n : test::FillPoints(writes + 1, 12, 12)) {
      const std::string when = "the book's disk full from write " + std::to_string(n) + " of " + std::to_string(writes);
      ASSERT_NO_FATAL_FAILURE(PutPristineLeague(leagueDisk, leaguePristine, 16 << 20));
      ASSERT_TRUE(bookDisk.LeaveFree(16 << 20)) << bookDisk.problem;
      fs::remove(bookJournal);
      ASSERT_NO_FATAL_FAILURE(PutFullDiskAllTimeBook(bookBefore));
      const FullDiskOutcome o = PostAndOpen(bookDisk, post, n, before, after, bookBefore, bookAfter, when);
      if (::testing::Test::HasFailure()) return;
      if (!o.posted)
        EXPECT_NE(o.told.find("(no space is left on the disk)"), std::string::npos) << when << ": not said why\n" << o.told;
      (o.posted ? posted : refused) += 1;
    }
    EXPECT_GE(refused, 1) << "a posting whose book cannot be written should fail";
    EXPECT_GE(posted, 1) << "a disk filled after the last write leaves the posting whole";
  });
}

TEST_F(PostingFullDisk, WithFewKilobytesFreeThePostingHoldsTheWholeGameOrLeavesTheLeagueAsBeforeAndSaysWhich) {
  KeepAllTimeRecords();
  AtTheFirstPosting([&](const std::function<void()>& post, test::SmallDisk& disk, const fs::path& pristine) {
    const FullDiskFiles before = test::LeagueFolderFiles();
    const std::string bookBefore = FullDiskAllTimeBook();
    // The posting on room enough, for the league it makes.
    ASSERT_TRUE(test::RunInChild(post));
    const FullDiskFiles after = test::LeagueFolderFiles();
    const std::string bookAfter = FullDiskAllTimeBook();
    ASSERT_NE(before.at("SKED"), after.at("SKED"));
    ASSERT_NE(bookBefore, bookAfter) << "the game should reach the all-time book";
    ASSERT_NO_FATAL_FAILURE(PutFullDiskAllTimeBook(bookBefore));
    int posted = 0, refused = 0;
    for (const int64_t kilobytes : {0, 4, 8, 12, 16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 2048, 8192}) {
      ASSERT_NO_FATAL_FAILURE(PutPristineLeague(disk, pristine, kilobytes * 1024));
      ASSERT_NO_FATAL_FAILURE(PutFullDiskAllTimeBook(bookBefore));
      const FullDiskOutcome o = PostAndOpen(disk, post, 0, before, after, bookBefore, bookAfter,
                                    std::to_string(kilobytes) + " KB free");
      if (::testing::Test::HasFailure()) return;
      (o.posted ? posted : refused) += 1;
    }
    EXPECT_GE(refused, 4) << "a posting on a disk with no room should fail";
    EXPECT_GE(posted, 1) << "a posting with megabytes free should succeed";
  });
}

// The disk fills at each of the posting's writes in turn: that write and every one after it
// find no room.
TEST_F(PostingFullDisk, TheDiskFullFromAnyOfThePostingsWritesOnLeavesTheLeagueAsBeforeOrWithTheWholeGame) {
  KeepAllTimeRecords();
  AtTheFirstPosting([&](const std::function<void()>& post, test::SmallDisk& disk, const fs::path& pristine) {
    const FullDiskFiles before = test::LeagueFolderFiles();
    const std::string bookBefore = FullDiskAllTimeBook();
    // The posting's writes, counted in a child that posts on room enough.
    const int64_t writes = test::CountWritesInChild(post);
    ASSERT_GT(writes, 50);
    const FullDiskFiles after = test::LeagueFolderFiles();
    const std::string bookAfter = FullDiskAllTimeBook();
    int posted = 0, refused = 0;
    const std::vector<int64_t> points = test::FillPoints(writes + 1);
    for (const int64_t n : points) {
      ASSERT_NO_FATAL_FAILURE(PutPristineLeague(disk, pristine, 16 << 20));
      ASSERT_NO_FATAL_FAILURE(PutFullDiskAllTimeBook(bookBefore));
      const FullDiskOutcome o = PostAndOpen(disk, post, n, before, after, bookBefore, bookAfter,
                                    "full from write " + std::to_string(n) + " of " + std::to_string(writes));
      if (::testing::Test::HasFailure()) return;
      (o.posted ? posted : refused) += 1;
    }
    EXPECT_GE(refused, static_cast<int64_t>(points.size()) / 2) << "a posting whose disk fills early should fail";
    EXPECT_GE(posted, 1) << "a disk filled after the last write leaves the posting whole";
  });
}

}  // namespace
}  // namespace gv
