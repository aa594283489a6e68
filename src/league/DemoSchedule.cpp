#include "league/DemoSchedule.h"

#include <utility>

#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"

namespace gv {

std::vector<DemoScheduledGame> DemoScheduleGames(int teams, int weeks) {
  std::vector<DemoScheduledGame> games;
  if (teams < 2 || weeks < 1) return games;
  // The circle method: with an odd count a stand-in team joins, and its opponent is idle.
  // Team `fixed` stays put while the others turn one place a round.
  const int m = teams + teams % 2;
  const int turning = m - 1;
  const int fixed = m;  // circle positions 1..m-1 turn; position m is fixed
  auto team = [&](int position) { return position <= teams ? position : 0; };
  for (int week = 1; week <= weeks; ++week) {
    const int round = (week - 1) % turning;  // 0-based round of the turn
    const bool swapped = ((week - 1) / turning) % 2 == 1;
    auto add = [&](int home, int visitor) {
      if (team(home) == 0 || team(visitor) == 0) return;
      if (swapped) std::swap(home, visitor);
      games.push_back({week, team(visitor), team(home)});
    };
    // Position p of the circle in this round, 1..m-1.
    auto at = [&](int offset) { return ((round + offset) % turning + turning) % turning + 1; };
    // The fixed team meets the team at the round's head, home every other round.
    if (round % 2 == 0) {
      add(fixed, at(0));
    } else {
      add(at(0), fixed);
    }
    for (int k = 1; k < m / 2; ++k) {
      if (k % 2 == 1) {
        add(at(k), at(-k));
      } else {
        add(at(-k), at(k));
      }
    }
  }
  return games;
}

bool WriteDemoSchedule(int teams, int weeks) {
  // Bytes the schedule's fields leave unnamed are kept from the file a save writes over;
  // a new demo starts from none.
  DeleteFile(LeagueFilePath("SKED"));
  DeleteFile(LeagueFilePath("SKED2"));
  Schedule.ScheduleGames.ClearFrom(1);
  Schedule.ScheduleGameDetails.ClearFrom(1);
  long i = 0;
  for (const DemoScheduledGame& d : DemoScheduleGames(teams, weeks)) {
    ++i;
    ScheduleGame& g = Schedule.ScheduleGames[i];
    g.Status = "U";
    g.Week = static_cast<uint8_t>(d.Week);
    g.VisitorTeam = static_cast<uint8_t>(d.Visitor);
    g.VisitorCoach = "C";
    g.HomeTeam = static_cast<uint8_t>(d.Home);
    g.HomeCoach = "C";
    Schedule.ScheduleGameDetails[i].Marker = ScheduleGameDetail::InitialisedMarker;
  }
  Schedule.ScheduleGameCount = static_cast<int32_t>(i);
  Schedule.ScheduleLoadedCount = static_cast<int32_t>(i);
  return SaveSchedule();
}

}  // namespace gv
