#pragma once
// The roster window's team-wide tools on the team of slot CurrentTeamSlot: resetting the
// replay season, recomputing salaries, a week of rest, the game-day active roster, clearing
// the players' situation pulls and preferred sides, the computer general manager's say over
// game-day status, and the gated "Player Usage" entry.
namespace gv {

void RosterResetStatsCommand();
void RosterResetSalariesCommand();
void RosterRestWeekCommand();
void RosterSetActiveRosterCommand();
void RosterClearAutoPullsCommand();
void RosterClearPreferredSidesCommand();
void RosterComputerGmCommand();
// A click on "Game Day Active List In Use": the pre-set game-day window, on a player tab only
// (on the other tabs nothing happens).
void RosterGameDayLabelClick();
// "Player Usage": behind the coach password; refused for a team without players.
void RosterPlayerUsageCommand();

}  // namespace gv
