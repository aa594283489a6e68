// The down and distance of the play-by-play in games the unattended run plays: a play measured
// short of the line to gain leaves inches to go, and the log (which the box score prints and the
// box view shows column by column) says "in", never a distance of 0.
#include <gtest/gtest.h>

#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

void OpenLeague() {
  test::WriteFixtureLeague(4);
  LoadLeague();
  LoadLeagueEraTable();
  ASSERT_TRUE(LoadLeagueRules());
  LoadSchedule();
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g) {
    Schedule.ScheduleGames[g].VisitorCoach = Schedule.ScheduleGames[g].HomeCoach = "C";
    Schedule.ScheduleGames[g].Status = "U";
  }
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  ProgramSettings.BoxScoreLayout = "SIDEBYSIDE";
  LoadAutoplaySked();
  Game.CurrentScheduleWeek = 1;
  DisplaySked();
}

// The distance part of a logged down and distance ("3 12" gives "12", "3 in" gives "in").
std::string Distance(const BoxTextLine& e) { return Trim(e.DownAndDistance.substr(std::min<std::size_t>(2, e.DownAndDistance.size()))); }

bool IsSnapLine(const BoxTextLine& e) {
  const std::string dd = Trim(e.DownAndDistance);
  // A period's marker line ("2nd Quarter" … "4th Quarter") is not a play: it carries the
  // situation the last play left, which after a touchdown is the try's.
  const std::string call = Trim(e.OffenseCall);
  if (call.size() > 8 && call.compare(call.size() - 8, 8, " Quarter") == 0) return false;
  // Overtime's marker line and the blank line that opens the period carry the situation the
  // last play left, as the quarter markers do.
  if (Trim(e.Summary) == "Overtime" || (Trim(e.Summary).empty() && call.empty())) return false;
  return dd.size() >= 3 && dd[0] >= '1' && dd[0] <= '4' && dd[1] == ' ';
}

TEST(PlayLogDistance, AShortMeasurementIsLoggedAsInchesToGo) {
  ASSERT_NO_FATAL_FAILURE(OpenLeague());
  SeedRandom(4242);
  int inches = 0, snaps = 0;
  for (long g = 1; g <= 6 && g <= Schedule.ScheduleGameCount; ++g) {
    Schedule.ScheduleGames[g].Status = "N";
    PlayGamesSelected();
    for (int steps = 0; Session.AutoplayNextPending == "Y" && steps < 50; ++steps) AutoplayStepTimerTick();
    ASSERT_EQ(Schedule.ScheduleGames[g].Status, "P") << g;
    ASSERT_EQ(Session.AutoplayNextPending, "N");
    // The log of the game just played, as the box file gets it.
    for (int n = 2; n <= Game.PlayLogCount; ++n) {
      const BoxTextLine& e = Game.PlayLog[n];
      if (!IsSnapLine(e)) continue;
      ++snaps;
      const std::string distance = Distance(e);
      EXPECT_NE(distance, "0") << "game " << g << ": " << e.Text();
      if (distance != "in") continue;
      ++inches;
      // Inches to go on a first down only as goal to go from inside the opponent's 1 (the spot
      // "opp 0"); otherwise a first down is ten yards or goal to go.
      const std::string spot = Trim(e.Spot);
      const bool insideTheOne = spot.rfind("opp", 0) == 0 && Trim(spot.substr(3)) == "0";
      if (!insideTheOne) EXPECT_NE(e.DownAndDistance.substr(0, 1), "1") << e.Text();
    }
  }
  EXPECT_GT(snaps, 400);
  ASSERT_GT(inches, 0) << "six seeded games end some play at the line to gain, measured short";
}

}  // namespace
}  // namespace gv
