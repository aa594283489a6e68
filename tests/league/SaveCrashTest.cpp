// A save killed at any point of its write sequence: after the league is opened again, every
// file of the league is either as it was before the save or as the finished save left it,
// all files at once, with no journal or temporary file left behind.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/ScheduleChanges.h"
#include "league/TeamFiles.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void EndProcessNow() { ::_exit(0); }

fs::path LeagueHostFolder() { return *MapPath(Folders.LeagueFolder); }

void RestoreFolder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  test::CopyTree(from, to);
}

// Runs `save` in a child process; with `killAt` above 0 the child ends at that low-level
// write. True when the save ran to its end.
bool SaveInChild(const std::function<void()>& save, int64_t killAt) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (killAt > 0) SetWriteFaultPoint(killAt, EndProcessNow);
    save();
    ::_exit(3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 3;
}

// Kills the save at every low-level write in turn, until one kill point comes after its end.
void CheckEveryKillPoint(const std::function<void()>& save, const std::function<void()>& reopen) {
  const fs::path league = LeagueHostFolder();
  const fs::path pristine = test::DriveC() / "pristine-league";
  test::CopyTree(league, pristine);
  const auto before = test::LeagueFolderFiles();
  ASSERT_TRUE(SaveInChild(save, 0));
  const auto after = test::LeagueFolderFiles();
  ASSERT_NE(before, after) << "the save should change the league";

  int kills = 0;
  for (int64_t k = 1; k <= 5000; ++k) {
    RestoreFolder(pristine, league);
    const bool finished = SaveInChild(save, k);
    reopen();
    const auto now = test::LeagueFolderFiles();
    EXPECT_TRUE(now == before || now == after) << "killed at write " << k;
    if (finished) break;
    ++kills;
  }
  EXPECT_GT(kills, 2) << "the save should make several low-level writes";
}

// Opening the league again rolls back an unfinished save first.
void ReopenLeague() { RecoverFolder(Folders.LeagueFolder); }

class SaveCrash : public test::LeagueFixture {};

TEST_F(SaveCrash, ATeamSaveKilledAnywhereLeavesTheLeagueBeforeOrAfter) {
  test::LoadTeamInto(1, 1);
  League.TeamMiscRecords[1].InstantMessage = "Saved";
  League.SlotPlayerIds[1][1].FullName = "Renamed,Player";
  League.SlotTeam[1].Wins = 9;
  CheckEveryKillPoint([] { test::SaveTeamFrom(1, 1); }, ReopenLeague);
}

TEST_F(SaveCrash, AScheduleSaveKilledAnywhereLeavesTheLeagueBeforeOrAfter) {
  LoadLeague();
  Schedule.ScheduleGameCount = 3;
  for (int i = 1; i <= 3; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    g.Status = "U";
    g.Week = static_cast<uint8_t>(i);
    g.VisitorTeam = 1;
    g.HomeTeam = 2;
    g.VisitorCoach = "C";
    g.HomeCoach = "C";
  }
  CheckEveryKillPoint([] { (void)SaveSchedule(); /* the kill point ends it */ }, ReopenLeague);
}

TEST_F(SaveCrash, AGameByGameScheduleSaveKilledAnywhereLeavesTheLeagueBeforeOrAfter) {
  LoadLeague();
  Schedule.ScheduleGameCount = 4;
  for (int i = 1; i <= 4; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    g.Status = "U";
    g.Week = static_cast<uint8_t>(i);
    g.VisitorTeam = 1;
    g.HomeTeam = 2;
    g.VisitorCoach = "C";
    g.HomeCoach = "C";
  }
  ASSERT_TRUE(SaveSchedule());
  // A game played and another one's coach changed: two games' records, in both files.
  Schedule.ScheduleGames[2].Status = "P";
  Schedule.ScheduleGames[2].FinalScore = "24-10";
  Schedule.ScheduleGameDetails[2].Marker = ScheduleGameDetail::InitialisedMarker;
  Schedule.ScheduleGameDetails[2].StarLine = "Star of the game";
  Schedule.ScheduleGames[4].HomeCoach = "H";
  CheckEveryKillPoint([] { (void)SaveScheduleChanges(); /* the kill point ends it */ }, ReopenLeague);
}

TEST_F(SaveCrash, OpeningALeagueKilledWhileItsDivisionFileGetsItsDefaults) {
  // A division file of an older league: its names are appended, then the file is rewritten.
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "DIVISION", "\"East\"\r\n\"West\""));
  CheckEveryKillPoint([] { EnsureDivisionFile(); }, ReopenLeague);
}

}  // namespace
}  // namespace gv
