#pragma once
// The computer general manager's game-day roster: the count of a team slot's roster, its
// payroll and its active players by position group, and the choice of the players active for
// the team's next game, one player at a time (the weakest active player out, the strongest
// inactive player in) until the active count meets the team's active-roster limit.
//
// All routines work on the team in slot CurrentTeamSlot and leave CurrentPlayerIndex changed.
// Only PlayerIdentity.Active (0 active, 99 inactive) and the lineup places and special-teams
// roles of the slot change; the caller saves the team when the choice is to be kept.
#include <cstdint>
#include <string>

#include "league/LeagueState.h"
#include "platform/OneBased.h"

namespace gv {

// TallyTeamRoster resets every field but the reduction target, the kept game counts and the
// other slots' entries in place: a field added here needs its reset there too.
struct RosterTallyState {
  // ---- Results of the tally, read by the callers ----
  int32_t PlayerListCount = 0;                  // the team's players
  BySlotPlayer<int32_t> SlotPlayerSalaries;     // each player's salary (thousands)
  long long TeamPayrollTotal = 0;               // their sum
  OneBased<int32_t, TeamSlotCount> ActivePlayerCount;      // counted active players
  OneBased<int32_t, TeamSlotCount> GameActivePlayerCount;  // kept with the game once set
  int32_t ExperiencedKickerCount = 0;  // more than 14 field-goal or extra-point attempts
  int32_t ExperiencedPunterCount = 0;  // more than 39 punts
  // While not 0 (the dashboard's roster reduction), the active limit; injured and off
  // players then count while marked active, and no random pre-pass is made.
  int32_t RosterReductionTarget = 0;

  // ---- Working tables of the last tally, by roster slot ----
  OneBased<uint8_t, RosterSize> GameDayOff;  // 1 off for the next game
  OneBased<std::string, RosterSize> GmOffenseCode;
  OneBased<std::string, RosterSize> GmDefenseCode;
  OneBased<std::string, RosterSize> GmSpecialCode;
  OneBased<uint8_t, RosterSize> GmDepthTop;  // highest of the 14 depth-chart values
  OneBased<uint8_t, RosterSize> GmNeeded;    // 1 when his position group is short
  // Counted active players per group: offence RB WR TE QB G C T; defence DE DT OLB ILB CB S;
  // special teams kicker, punter, kick returner, punt returner, long snapper, holder.
  OneBased<double, 7> GmOffenseCounts;
  OneBased<double, 6> GmDefenseCounts;
  OneBased<double, 6> GmSpecialCounts;
  double GmQuarterbackPassYards = 0;
  // Kicking attempts, punts, kick returns and punt returns of the counted specialists.
  OneBased<double, 4> GmSpecialSums;
};

extern RosterTallyState RosterTally;

// Counts the roster of slot CurrentTeamSlot: players, salaries and payroll, the active
// players and their position groups, and marks the players whose group is short.
void TallyTeamRoster();

// Makes the active count of slot CurrentTeamSlot equal to the team's active-roster limit (the
// league's limit; with "No limit" 45 before 1990, 50 to 2002 and 53 after), clears every
// inactive player from the lineups and special-teams roles, and during a game session
// rebuilds the lineups. A team that runs out of candidates keeps the count it reached.
void SetGameDayActiveRoster();

// Marks the weakest active player inactive (at most one; nothing when none qualifies).
void DeactivateWeakestPlayer();
// Marks the strongest inactive healthy player active (at most one).
void ActivateBestPlayer();

}  // namespace gv
