/*
 * Counts the current team's players and picks who is active on game day. Both routines work on
 * League.CurrentTeamSlot, do nothing when it is out of range, and leave their counts in
 * RosterTally for that slot.
 */
#include "draft/GameDayRoster.h"

#include "league/LeagueRules.h"
#include "league/LeagueState.h"

namespace gv {

RosterTallyState RosterTally;

namespace {

bool ValidSlot(int slot) { return slot >= 1 && slot <= TeamSlotCount; }

bool OnTeam(int slot, int p) {
  const int team = League.SlotTeamNumber[slot];
  return team >= 1 && League.SlotPlayerIds[slot][p].TeamNumber == team;
}

}  // namespace

void TallyTeamRoster() {
  const int slot = League.CurrentTeamSlot;
  if (!ValidSlot(slot)) return;
  int onRoster = 0, active = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    if (!OnTeam(slot, p)) continue;
    ++onRoster;
    if (League.SlotPlayerIds[slot][p].Active != 99) ++active;
  }
  RosterTally.RosterPlayerCount[slot] = onRoster;
  RosterTally.ActivePlayerCount[slot] = active;
}

void SetGameDayActiveRoster() {
  const int slot = League.CurrentTeamSlot;
  if (!ValidSlot(slot)) return;
  int active = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    if (!OnTeam(slot, p)) continue;
    PlayerIdentity& id = League.SlotPlayerIds[slot][p];
    const bool healthy = id.CurrentInjury == 0;
    // Places go in roster order, not by rating: with a limit of 45, the 46th healthy player gets
    // 99, the mark TallyTeamRoster reads as inactive.
    if (healthy && active < RulesDerived.ActiveRosterLimit) {
      id.Active = 0;
      ++active;
    } else {
      id.Active = 99;
    }
  }
  RosterTally.ActivePlayerCount[slot] = active;
}

}  // namespace gv
