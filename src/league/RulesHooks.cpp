/*
 * Answers the rules load from the session flags and slot 1 of the league state, and lets a caller
 * keep slot 1's team across that load.
 */
#include "league/RulesHooks.h"

#include "league/GameStateHooks.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"

namespace gv {

RulesServices RulesHooks;

bool DefaultGameSessionActive() { return Session.GameSessionActive == "Y"; }
bool DefaultInternetClientActive() { return GameInternetClientActive(); }
bool DefaultInternetHostActive() { return GameInternetHostActive(); }
int DefaultSlotOneSeasonYear() { return League.SlotTeam[1].SeasonYear; }
std::string DefaultSlotOneTeamType() { return League.SlotTeam[1].TeamType; }

void DefaultLoadTeamOneIntoSlotOne() {
  League.CurrentTeamNumber = 1;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = 1;
  LoadTeam();
}

SlotOneWork KeepSlotOneWork() {
  return SlotOneWork{League.SlotTeamNumber[1], League.CurrentTeamNumber, League.CurrentTeamSlot};
}

void PutBackSlotOneWork(const SlotOneWork& work) {
  // With a kept team of 0, 1 or above MaxTeamNumber, the selectors too stay as the load left them.
  if (work.SlotTeam < 2 || work.SlotTeam > MaxTeamNumber) return;
  if (League.SlotTeamNumber[1] != work.SlotTeam) {
    League.CurrentTeamNumber = work.SlotTeam;
    League.CurrentTeamSlot = 1;
    League.SlotTeamNumber[1] = static_cast<int16_t>(work.SlotTeam);
    LoadTeam();
  }
  // Must follow LoadTeam, which works on the selectors set above; the kept slot may not be 1.
  League.CurrentTeamNumber = work.CurrentTeam;
  League.CurrentTeamSlot = work.CurrentSlot;
}

}  // namespace gv
