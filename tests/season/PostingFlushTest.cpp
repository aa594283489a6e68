// What a league game's posting costs the save journal and the disk, played through the
// autoplay run: the journal reaches the disk a few times a game (all the files the posting names
// at once, then the changes it made since), it holds the records the posting overwrites, not
// whole rosters, and the posting forces writes to the disk four times.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "coaching/SequencerServices.h"
#include "mainwindow/MainCommands.h"
#include "platform/Dice.h"
#include "platform/ForcedWrites.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "support/AutoplayWeeks.h"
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
    test::OpenLeagueAtTheScheduledGames();
  }
  void TearDown() override { SetDiskSync(true); }

  static int WeekOneGames() {
    int games = 0;
    for (long k = 1; k <= Schedule.ScheduleGameCount; ++k)
      if (Schedule.ScheduleGames[k].Week == 1) ++games;
    return games;
  }
  // The run plays week one unattended, with the same dice every time.
  static void PlayWeekOneThroughTheRun() {
    SeedRandom(20261216);
    SeedPresentation(77);
    Game.CurrentScheduleWeek = 1;
    Season.WindowHidden = true;
    PlayThroughAutoplayWeek();
    for (int ticks = 0; Session.AutoplayNextPending == "Y" && ticks < 10000; ++ticks) AutoplayStepTimerTick();
  }
};

TEST_F(PostingFlushes, AWeekThroughTheRunFlushesTheJournalAFewTimesAGameAndJournalsNoRosterWhole) {
  const int games = WeekOneGames();
  ASSERT_GE(games, 2);
  const JournalTally before = JournalTallySoFar();
  PlayWeekOneThroughTheRun();
  const JournalTally after = JournalTallySoFar();

  LoadSchedule();
  int posted = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k)
    if (Schedule.ScheduleGames[k].Week == 1 && Schedule.ScheduleGames[k].Status == "P") ++posted;
  ASSERT_EQ(posted, games);
  // Each posting: the files it names at once, then each roster's changed records; besides
  // them the run saves its marks in the schedule. The team files' records and the game's
  // schedule records are named ahead, so however large those files are they add none.
  // A posting that enters the all-time record book too (the fixture league keeps one) spans the
  // data tree, whose journal of its own reaches its disk once more a game.
  const int64_t flushes = after.flushes - before.flushes;
  const int perGame = LeagueRules.AllTimeRecords == 1 ? 4 : 3;
  EXPECT_LE(flushes, perGame * games + 3) << flushes << " journal flushes for " << games << " games";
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

// The tables of a record (or a run of records) a team, and the schedule's files, keep only the
// records of the game and of its two teams in the journal, however small the file: the rest
// is not the posting's to change.
TEST_F(PostingFlushes, APostingJournalsOnlyTheRecordsOfItsGameAndItsTwoTeams) {
  const int games = WeekOneGames();
  ASSERT_GE(games, 2);
  const JournalTally before = JournalTallySoFar();
  PlayWeekOneThroughTheRun();
  const JournalTally after = JournalTallySoFar();
  auto journaled = [&](const std::string& file) { return test::JournaledBetween(before, after, file); };
  const struct {
    std::string file;
    int64_t bytes;  // a game's records
  } cases[] = {
      {"SKED2", ScheduleGameDetail::RecordLength},
      {TeamMiscFileName, 2 * TeamMisc::RecordLength},
      {"FbCoaches", 2 * CoachRecord::RecordLength},
      {OffenseScoutingFileName, 2 * ScoutingRecord::RecordLength},
      {DefenseScoutingFileName, 2 * ScoutingRecord::RecordLength},
      {"FbGameplan", 2 * TeamGamePlan::RecordLength},
      {GameDataFileName, 2 * int64_t{RosterSize} * TeamGameData::RecordLength},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_GT(FileLength(Folders.LeagueFolder + c.file), c.bytes) << "the file holds other records";
    EXPECT_GT(journaled(c.file), 0);
    EXPECT_LE(journaled(c.file), games * c.bytes);
  }
}

// With the flush to the disk on, a game's posting forces writes to the disk four times: the
// journals once for the files it names at its start, once for the changes it made since, the
// changed files together, and the deletion of the journal. Played through the run, counted by
// the file layer around each posting alone.
TEST_F(PostingFlushes, AGamesPostingForcesWritesToTheDiskFourTimes) {
  SetDiskSync(true);
  ASSERT_EQ(LeagueRules.AllTimeRecords, 1) << "the posting should span the data tree as well";
  std::vector<int64_t> perPosting;
  const std::function<void()> post = Sequencer.FinishGame;
  Sequencer.FinishGame = [&] {
    const int64_t before = ForcedWritesSoFar();
    post();
    perPosting.push_back(ForcedWritesSoFar() - before);
  };
  PlayWeekOneThroughTheRun();
  Sequencer.FinishGame = post;
  ASSERT_EQ(static_cast<int>(perPosting.size()), WeekOneGames());
  for (const int64_t forced : perPosting) EXPECT_LE(forced, 4);
  LoadSchedule();
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k)
    if (Schedule.ScheduleGames[k].Week == 1) EXPECT_EQ(Schedule.ScheduleGames[k].Status, "P") << k;
}

}  // namespace
}  // namespace gv
