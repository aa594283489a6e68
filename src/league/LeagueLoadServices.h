#pragma once
// What the league load calls to convert old ratings: the team load and save that convert a
// roster's ratings once, and the rating conversion of one player that the free-agent pass
// runs. Each entry starts as the program's own; tests script them to see what the load asks
// for.
#include <functional>

namespace gv {

// Converts the older rating fields of the player in roster slot CurrentPlayerIndex of team
// slot CurrentTeamSlot (identity base values and statistics, loaded by the caller) into the
// current ratings; reads CurrentTeamNumber (255 = a free agent) and TeamPassAttemptSum.
// The caller stores the converted marker and writes the records back.
// It starts as the conversion the team load's service table holds (TeamLoadServices.h), which
// stops the program when nothing installed it. A test that empties it sees the league load
// rewrite no roster and leave the free agents' files as they are.
struct LeagueLoadServices {
  std::function<void()> ConvertPlayerRatings;
  // LoadTeam and SaveTeam on the selectors (CurrentTeamNumber, CurrentTeamSlot and
  // SlotTeamNumber of the slot); the defaults are the program's own. SaveTeam gives whether
  // every file of the team was written.
  std::function<void()> LoadTeam;
  std::function<bool()> SaveTeam;
  LeagueLoadServices();
};

extern LeagueLoadServices LeagueLoadHooks;

}  // namespace gv
