// What a league game's posting costs the save journal, played through the autoplay run: the
// journal reaches the disk a few times a game (all the files the posting names at once, then
// each roster's changed records), and it holds the records the posting overwrites, not whole
// rosters.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/EraTable.h"
#include "engine/GameState.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainCommands.h"
#include "platform/Dice.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int FlushLeagueTeams = 4;

class PostingFlushes : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDiskSync(false);
    test::WriteFixtureLeague(FlushLeagueTeams);
    Session.GameSessionActive = "N";
    LoadLeague();
    LoadLeagueEraTable();
    ASSERT_TRUE(LoadLeagueRules());
    LoadSchedule();
    ProgramSettings.ComputerGameSpeed = "INSTANT";
    LaunchAutoplay();
    LoadAutoplaySked();
  }
  void TearDown() override { SetDiskSync(true); }
};

TEST_F(PostingFlushes, AWeekThroughTheRunFlushesTheJournalAFewTimesAGameAndJournalsNoRosterWhole) {
  int games = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k)
    if (Schedule.ScheduleGames[k].Week == 1) ++games;
  ASSERT_GE(games, 2);
  const JournalTally before = JournalTallySoFar();
  SeedRandom(20261216);
  SeedPresentation(77);
  Game.CurrentScheduleWeek = 1;
  Season.WindowHidden = true;
  PlayThroughAutoplayWeek();
  for (int ticks = 0; Session.AutoplayNextPending == "Y" && ticks < 10000; ++ticks) AutoplayStepTimerTick();
  const JournalTally after = JournalTallySoFar();

  LoadSchedule();
  int posted = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k)
    if (Schedule.ScheduleGames[k].Week == 1 && Schedule.ScheduleGames[k].Status == "P") ++posted;
  ASSERT_EQ(posted, games);
  // Each posting: the files it names at once, then each roster's changed records; besides
  // them the run saves its marks in the schedule. The team files' records and the game's
  // schedule records are named ahead, so however large those files are they add none.
  const int64_t flushes = after.flushes - before.flushes;
  EXPECT_LE(flushes, 3 * games + 3) << flushes << " journal flushes for " << games << " games";
  // Each roster's old bytes are the records the posting changed, far fewer than its 800
  // records (80,000 bytes), which the journal used to keep whole.
  int64_t rosterBytes = 0;
  for (const auto& [file, bytes] : after.oldBytesByFile) {
    if (file.rfind("FB3.", 0) != 0) continue;
    const auto it = before.oldBytesByFile.find(file);
    rosterBytes += bytes - (it == before.oldBytesByFile.end() ? 0 : it->second);
  }
  EXPECT_GT(rosterBytes, 0);
  EXPECT_LT(rosterBytes, int64_t{games} * RosterFileRecords * PlayerRecordLength)
      << rosterBytes << " old roster bytes journaled for " << games << " games";
}

}  // namespace
}  // namespace gv
