/*
 * Drives the unattended season without a window, through the global session, schedule and game
 * state. The league must be opened first, since playing a week relies on the loaded schedule and
 * the launched autoplay. A week is then started and its timer ticks are called directly in a loop.
 */
#include "support/AutoplayWeeks.h"

#include <gtest/gtest.h>

#include "engine/GameState.h"
#include "league/EraTable.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainCommands.h"
#include "platform/Dice.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"

namespace gv::test {

void OpenLeagueAtTheScheduledGames() {
  Session.GameSessionActive = "N";
  LoadLeague();
  LoadLeagueEraTable();
  ASSERT_TRUE(LoadLeagueRules());
  LoadSchedule();
  ASSERT_GT(Schedule.ScheduleGameCount, 0);
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  LaunchAutoplay();
  LoadAutoplaySked();
}

void PlayThroughWeek(int week, uint64_t seed) {
  SeedRandom(seed);
  // The presentation dice get a different seed derived from the same number, so one seed repeats
  // both sequences.
  SeedPresentation(seed ^ 0x9E3779B97F4A7C15ULL);
  Game.CurrentScheduleWeek = week;
  Season.WindowHidden = true;  // no closing message without a window
  PlayThroughAutoplayWeek();
  // The limit of 10000 ticks keeps a run that never ends from hanging the test.
  for (int ticks = 0; Session.AutoplayNextPending == "Y" && ticks < 10000; ++ticks) AutoplayStepTimerTick();
}

int GamesOfWeeks(int weeks) {
  int games = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k)
    if (Schedule.ScheduleGames[k].Week >= 1 && Schedule.ScheduleGames[k].Week <= weeks) ++games;
  return games;
}

}  // namespace gv::test
