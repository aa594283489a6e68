// A game's posting is one save. Killed at any of its writes, the league opened again is
// either as it was before the posting or holds the whole game; a season run killed at random
// writes opens as a league whose schedule, scores, box files and teams agree, and plays on
// with every game posted once. A game whose roster is refused is skipped with a message.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "coaching/SequencerServices.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "leaguetools/LeagueIntegrity.h"
#include "mainwindow/MainCommands.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "stats/FinishGame.h"
#include "support/AutoplayWeeks.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

constexpr int CrashLeagueTeams = 4;
constexpr int ChildFinished = 3;

[[noreturn]] void EndPostingProcessNow() { ::_exit(0); }

fs::path CrashLeagueHost() { return *MapPath(Folders.LeagueFolder); }

void PutFolderBack(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  test::CopyTree(from, to);
}

// Runs `work` in a child process; with `killAt` above 0 the child ends at that low-level
// write. True when the work ran to its end.
bool RunInChild(const std::function<void()>& work, int64_t killAt) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (killAt > 0) SetWriteFaultPoint(killAt, EndPostingProcessNow);
    work();
    ::_exit(ChildFinished);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == ChildFinished;
}

// Counts the low-level writes of whatever runs after it is installed.
int64_t g_writesCounted = 0;
void CountOneWrite() {
  ++g_writesCounted;
  SetWriteFaultPoint(1, CountOneWrite);
}

std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < 20; ++i) text += lines[i] + "\n";
  return text;
}

// The league as the files have it: every game SKED calls played has its box file and its two
// SCORES lines, and the teams, scores and boxes agree (the integrity check).
void ExpectTheLeagueAddsUp(const std::string& when) {
  LoadSchedule();
  int played = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) {
    const ScheduleGame& g = Schedule.ScheduleGames[k];
    if (g.Status != "P") continue;
    ++played;
    EXPECT_TRUE(FileExists(Folders.LeagueFolder + BoxFileName(g.BoxNumber, "L")))
        << when << ": game " << k << " is played without box " << g.BoxNumber;
  }
  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.GamesInScores, played) << when;
  EXPECT_EQ(report.BoxesChecked, played) << when;
  EXPECT_TRUE(report.Differences.empty()) << when << "\n" << JoinedLines(report.Differences);
}

class PostingCrash : public ::testing::Test {
 protected:
  // The kills end processes, not the machine: what a process wrote stays without a flush
  // to the disk, which would only slow the many runs.
  void SetUp() override {
    SetDiskSync(false);
    test::WriteFixtureLeague(CrashLeagueTeams);
    test::OpenLeagueAtTheScheduledGames();
  }
  void TearDown() override { SetDiskSync(true); }
};

// Reads a host file into `bytes`, into the room an earlier reading of it left: the folder is
// read after every kill, and fresh memory for each reading cost more than the reading itself.
// A folder or anything else that is not a file reads as no bytes.
void ReadHostFileInto(const fs::path& file, std::string& bytes) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    bytes.clear();
    return;
  }
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  ::close(fd);
}

// Every file of the league folder with its bytes, as test::LeagueFolderFiles() has them,
// read into `files` (a file gone since the last reading goes from it).
void ReadLeagueFolderFilesInto(std::map<std::string, std::string>& files) {
  const std::vector<std::string> names = ListFiles(Folders.LeagueFolder);
  std::erase_if(files, [&](const auto& f) { return !std::binary_search(names.begin(), names.end(), f.first); });
  for (const std::string& name : names) ReadHostFileInto(*MapPath(Folders.LeagueFolder + name), files[name]);
}

// A folder's files as they were at one moment: their bytes, and a second name for each in a
// folder beside it, so that the very files (which a process may hold open) can be put back.
struct KeptFolder {
  fs::path folder;
  fs::path keep;
  std::map<std::string, std::string> bytes;
};

// Keeps the files of `folder` as they are now in `kept`, whose bytes are read into the room
// the last keeping left. Only the league folder must hold nothing but files: the data tree's
// folders are not kept.
void KeepFolderFiles(const fs::path& folder, KeptFolder& kept) {
  kept.folder = folder;
  fs::remove_all(kept.keep);
  fs::create_directory(kept.keep);
  std::vector<std::string> names;
  const bool league = folder == CrashLeagueHost();
  for (const auto& entry : fs::directory_iterator(kept.folder)) {
    const std::string name = entry.path().filename().string();
    if (!league && !entry.is_regular_file()) continue;
    EXPECT_TRUE(entry.is_regular_file()) << name << " is not a file";
    fs::create_hard_link(entry.path(), kept.keep / name);
    ReadHostFileInto(entry.path(), kept.bytes[name]);
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  std::erase_if(kept.bytes, [&](const auto& f) { return !std::binary_search(names.begin(), names.end(), f.first); });
}

void KeepLeagueFolder(KeptFolder& kept) { KeepFolderFiles(CrashLeagueHost(), kept); }

// The data tree's own folder, where the all-time record book lies, and the book's bytes.
std::string DataTreeFolder() { return "C:" + std::string(DataTreeRoot) + "\\"; }
std::string AllTimeBookBytes() { return ReadFileBytes(DataTreeFolder() + "RECORDS").value_or(""); }

bool SameFile(const fs::path& a, const fs::path& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Puts the kept files back under their names, each the same file as before with the same
// bytes; files made since go. `now`: the folder's files as they are; a file that still is the
// kept one with the kept bytes is not touched at all.
void PutKeptFolderBack(const KeptFolder& kept, const std::map<std::string, std::string>& now) {
  std::vector<fs::path> extra;
  for (const auto& entry : fs::directory_iterator(kept.folder))
    if (entry.is_regular_file() && !kept.bytes.count(entry.path().filename().string())) extra.push_back(entry.path());
  for (const fs::path& p : extra) fs::remove(p);
  for (const auto& [name, bytes] : kept.bytes) {
    const fs::path file = kept.folder / name;
    const bool sameFile = SameFile(file, kept.keep / name);
    if (!sameFile) {
      fs::remove(file);
      fs::create_hard_link(kept.keep / name, file);
    }
    const auto found = now.find(name);
    if (sameFile && found != now.end() && found->second == bytes) continue;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0) << name;
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size())) << name;
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(bytes.size())), 0) << name;
    ::close(fd);
  }
  fs::remove_all(kept.keep);
}

// The posting process at each of its writes: a copy of it is killed there, and the posting
// waits while the test opens the folder the killed copy left, then goes on from that write.
// So the posting is done once, however many writes it is killed at.
int g_toTest = -1;
int g_fromTest = -1;
int64_t g_writeReached = 0;
void KillACopyAtThisWrite() {
  ++g_writeReached;
  // The copy only ends: it needs no memory of its own.
  const pid_t copy = ::vfork();
  if (copy == 0) EndPostingProcessNow();
  int status = 0;
  ::waitpid(copy, &status, 0);
  char go = 0;
  if (::write(g_toTest, &g_writeReached, sizeof g_writeReached) != sizeof g_writeReached ||
      ::read(g_fromTest, &go, 1) != 1)
    ::_exit(1);
  SetWriteFaultPoint(1, KillACopyAtThisWrite);
}

// The first game's posting, killed at each of its writes in turn; after each kill the test
// opens the league again and compares every file, and the data tree's all-time record book,
// which the posting's save spans too: the folders are opened in either order.
TEST_F(PostingCrash, AGamesPostingKilledAtAnyWriteLeavesTheLeagueBeforeTheGameOrWithTheWholeGame) {
  Folders.ProgramFolder = DefaultProgramFolder();
  LeagueRules.AllTimeRecords = 1;
  ASSERT_TRUE(SaveLeagueRules());
  test::OpenLeagueAtTheScheduledGames();
  ASSERT_EQ(LeagueRules.AllTimeRecords, 1);
  const std::function<void()> post = Sequencer.FinishGame;
  int kills = 0;
  bool checked = false;
  Sequencer.FinishGame = [&] {
    if (checked) return post();
    checked = true;
    const fs::path league = CrashLeagueHost();
    const fs::path pristine = test::DriveC() / "league-before-posting";
    test::CopyTree(league, pristine);
    const auto before = test::LeagueFolderFiles();
    const std::string bookBefore = AllTimeBookBytes();
    ASSERT_TRUE(RunInChild(post, 0));
    const auto after = test::LeagueFolderFiles();
    const std::string bookAfter = AllTimeBookBytes();
    ASSERT_NE(before.at("SKED"), after.at("SKED")) << "the posting should mark the game played";
    ASSERT_NE(before.count("SCORES") ? before.at("SCORES") : "", after.at("SCORES"));
    ASSERT_NE(bookBefore, bookAfter) << "the game should reach the all-time book";
    PutFolderBack(pristine, league);
    ASSERT_TRUE(WriteFileBytes(DataTreeFolder() + "RECORDS", bookBefore));

    int toTest[2], fromTest[2];
    ASSERT_EQ(::pipe(toTest), 0);
    ASSERT_EQ(::pipe(fromTest), 0);
    const pid_t posting = ::fork();
    if (posting == 0) {
      ::close(toTest[0]);
      ::close(fromTest[1]);
      g_toTest = toTest[1];
      g_fromTest = fromTest[0];
      SetWriteFaultPoint(1, KillACopyAtThisWrite);
      post();
      SetWriteFaultPoint(0, nullptr);
      ::_exit(ChildFinished);
    }
    ::close(toTest[1]);
    ::close(fromTest[0]);
    // However this ends, the posting is told to stop waiting and is waited for.
    bool finished = false;
    struct EndPosting {
      int toRead, toWrite;
      pid_t child;
      bool& finished;
      ~EndPosting() {
        ::close(toWrite);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(toRead);
        finished = WIFEXITED(status) && WEXITSTATUS(status) == ChildFinished;
      }
    };
    {
      const EndPosting end{toTest[0], fromTest[1], posting, finished};
      KeptFolder atTheKill{{}, test::DriveC() / "league-at-the-kill", {}};
      KeptFolder treeAtTheKill{{}, test::DriveC() / "data-tree-at-the-kill", {}};
      const fs::path tree = *MapPath(DataTreeFolder());
      std::map<std::string, std::string> now, treeNow;
      for (int64_t expected = 1; expected <= 5000; ++expected) {
        int64_t k = 0;
        if (::read(toTest[0], &k, sizeof k) != sizeof k) break;
        ASSERT_EQ(k, expected);
        KeepLeagueFolder(atTheKill);
        KeepFolderFiles(tree, treeAtTheKill);
        // The league opened again (the league folder, then the data tree), or the data tree
        // settled first.
        if (k % 2 == 1) {
          ASSERT_TRUE(RecoverFolder(Folders.LeagueFolder)) << "killed at write " << k;
          ASSERT_TRUE(RecoverFolder(DataTreeFolder())) << "killed at write " << k;
        } else {
          ASSERT_TRUE(RecoverFolder(DataTreeFolder())) << "killed at write " << k;
          ASSERT_TRUE(RecoverFolder(Folders.LeagueFolder)) << "killed at write " << k;
        }
        ReadLeagueFolderFilesInto(now);
        const std::string book = AllTimeBookBytes();
        EXPECT_FALSE(FileExists(DataTreeFolder() + JournalFileName)) << "killed at write " << k;
        EXPECT_TRUE((now == before && book == bookBefore) || (now == after && book == bookAfter))
            << "killed at write " << k << ": league " << (now == before ? "before" : now == after ? "after" : "neither")
            << ", all-time book " << (book == bookBefore ? "before" : book == bookAfter ? "after" : "neither");
        ++kills;
        // The posting goes on from the folders the kill found.
        PutKeptFolderBack(atTheKill, now);
        treeNow.clear();
        for (const auto& entry : fs::directory_iterator(tree))
          if (entry.is_regular_file()) ReadHostFileInto(entry.path(), treeNow[entry.path().filename().string()]);
        PutKeptFolderBack(treeAtTheKill, treeNow);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(::write(fromTest[1], "g", 1), 1);
      }
    }
    ASSERT_TRUE(finished) << "the posting did not run to its end after " << kills << " kills";
    EXPECT_TRUE(test::LeagueFolderFiles() == after) << "the posting that went on from each kill ended elsewhere";
    EXPECT_TRUE(AllTimeBookBytes() == bookAfter) << "the posting that went on from each kill ended elsewhere";
    // The game itself is posted by this process, from the files as they were.
    PutFolderBack(pristine, league);
    ASSERT_TRUE(WriteFileBytes(DataTreeFolder() + "RECORDS", bookBefore));
    post();
  };
  test::PlayThroughWeek(1, 20261215);
  Sequencer.FinishGame = post;
  ASSERT_TRUE(checked) << "no game reached its posting";
  EXPECT_GT(kills, 20) << "a posting writes many files";
  ExpectTheLeagueAddsUp("after the week");
  LoadSchedule();
  EXPECT_EQ(CheckLeagueIntegrity().GamesInScores, test::GamesOfWeeks(1));
}

// The folder read again into what an earlier reading left, and a kept folder put back, show
// the files as they are: a file shrunk, grown, rewritten, replaced under its name, deleted or
// new is not left as it was.
TEST_F(PostingCrash, TheFolderReadAgainAndTheKeptFolderPutBackAreTheFilesAsTheyAre) {
  const fs::path league = CrashLeagueHost();
  std::map<std::string, std::string> read;
  ReadLeagueFolderFilesInto(read);
  ASSERT_EQ(read, test::LeagueFolderFiles());
  ASSERT_TRUE(read.count("SKED") && read.count("SKED2") && read.count("FB3.1") && read.count("FB3.2") && read.count("FB3.3"));

  KeptFolder kept{{}, test::DriveC() / "kept", {}};
  KeepLeagueFolder(kept);
  ASSERT_EQ(kept.bytes, read);
  std::map<std::string, ino_t> inodes;
  for (const auto& [name, bytes] : kept.bytes) {
    struct stat st {};
    ASSERT_EQ(::stat((league / name).c_str(), &st), 0) << name;
    inodes[name] = st.st_ino;
  }

  fs::resize_file(league / "SKED", read.at("SKED").size() / 2);
  fs::resize_file(league / "SKED2", read.at("SKED2").size() + 1000);
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "FB3.1", "a roster of another length"));  // a new file
  std::ofstream(league / "FB3.2", std::ios::binary | std::ios::in | std::ios::out) << "changed in place";
  ASSERT_TRUE(fs::remove(league / "FB3.3"));
  std::ofstream(league / "NEWFILE") << "made since";
  ReadLeagueFolderFilesInto(read);
  EXPECT_EQ(read, test::LeagueFolderFiles());

  PutKeptFolderBack(kept, read);
  EXPECT_EQ(test::LeagueFolderFiles(), kept.bytes);
  for (const auto& [name, inode] : inodes) {
    struct stat st {};
    ASSERT_EQ(::stat((league / name).c_str(), &st), 0) << name;
    EXPECT_EQ(st.st_ino, inode) << name << " is not the file it was";
  }
  EXPECT_FALSE(fs::exists(kept.keep));
}

TEST_F(PostingCrash, AnAutoplayRunKilledAtRandomWritesReopensWholeAndPlaysOnPostingEachGameOnce) {
  constexpr int weeks = 1;
  constexpr uint64_t seed = 4242;
  const int games = test::GamesOfWeeks(weeks);
  ASSERT_GE(games, 2);
  const fs::path league = CrashLeagueHost();
  const fs::path pristine = test::DriveC() / "league-before-run";
  test::CopyTree(league, pristine);

  // How many writes the whole run makes, counted in a child that plays it through.
  const fs::path countFile = test::DriveC() / "writes-counted";
  ASSERT_TRUE(RunInChild(
      [&] {
        g_writesCounted = 0;
        SetWriteFaultPoint(1, CountOneWrite);
        test::PlayThroughWeek(weeks, seed);
        SetWriteFaultPoint(0, nullptr);
        std::ofstream(countFile) << g_writesCounted;
      },
      0));
  int64_t writes = 0;
  std::ifstream(countFile) >> writes;
  ASSERT_GT(writes, 50);

  std::mt19937_64 pick(20261215);
  for (int round = 0; round < 3; ++round) {
    PutFolderBack(pristine, league);
    test::OpenLeagueAtTheScheduledGames();
    const int64_t k = 1 + static_cast<int64_t>(pick() % static_cast<uint64_t>(writes));
    const bool finished = RunInChild([&] { test::PlayThroughWeek(weeks, seed); }, k);
    EXPECT_FALSE(finished) << "the kill at write " << k << " of " << writes << " should end the run";
    const std::string when = "killed at write " + std::to_string(k) + " of " + std::to_string(writes);
    test::Messages().log.clear();
    test::OpenLeagueAtTheScheduledGames();
    EXPECT_FALSE(FileExists(Folders.LeagueFolder + JournalFileName)) << when;
    ExpectTheLeagueAddsUp(when);

    // Playing on posts every game of the weeks, none twice.
    test::OpenLeagueAtTheScheduledGames();
    test::PlayThroughWeek(weeks, seed + 1);
    ExpectTheLeagueAddsUp(when + ", then played on");
    EXPECT_EQ(CheckLeagueIntegrity().GamesInScores, games) << when;
  }
}

TEST_F(PostingCrash, AGameWhoseRosterIsRefusedIsSkippedWithAMessageAndTheRunGoesOn) {
  // Team 1's roster of records of the wrong length: the team cannot be loaded.
  fs::resize_file(CrashLeagueHost() / "FB3.1", 800 * 110);
  const std::string rosterBefore = *ReadFileBytes(Folders.LeagueFolder + "FB3.1");
  test::Messages().log.clear();
  test::PlayThroughWeek(1, 99);

  LoadSchedule();
  int skipped = 0, played = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k) {
    const ScheduleGame& g = Schedule.ScheduleGames[k];
    if (g.Week != 1) continue;
    const bool teamOne = g.VisitorTeam == 1 || g.HomeTeam == 1;
    if (teamOne) {
      EXPECT_NE(g.Status, "P") << "game " << k << " of the refused team was posted";
      ++skipped;
    } else {
      EXPECT_EQ(g.Status, "P") << "game " << k << " should have been played";
      ++played;
    }
  }
  ASSERT_EQ(skipped, 1);
  ASSERT_GE(played, 1);
  bool told = false;
  for (const auto& m : test::Messages().log)
    if (m.text.find("was skipped") != std::string::npos && m.text.find("damaged") != std::string::npos) told = true;
  EXPECT_TRUE(told) << "the skipped game is not reported";
  EXPECT_EQ(*ReadFileBytes(Folders.LeagueFolder + "FB3.1"), rosterBefore) << "the refused roster was rewritten";
  ExpectTheLeagueAddsUp("after the week");
}

}  // namespace
}  // namespace gv
