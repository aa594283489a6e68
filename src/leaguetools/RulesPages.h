#pragma once
// The pages of the league rules window after "Basic Rules": Structure, Usage, Injuries,
// Fatigue Meter, Play Calls, Quick Play, Display and Manual Entry (the Penalties page is in
// PenaltyOptions.h). Every check and list that simply edits one field is an entry of one
// table with its code (index, index + 1, + 14, + 19, 1/0), the stage of Save that stores it
// and whether the window shows it before it reloads the rules; the controls with rules of
// their own are named routines below.
#include <string>
#include <vector>

#include "league/LeagueRules.h"

namespace gv {

// ---- Filling ----
// The lists whose entries never change, the formation checks' captions and the frames'
// captions: once, when the window loads.
void FillRulesPageLists();
// Shows the record on the eight pages. `early` picks the controls the window shows before
// it reloads the rules (true) or after (false).
void ShowRulesPages(const LeagueRulesRecord& rules, bool early);

// ---- Save ----
// Save's share of the eight pages in stage 1, 2 or 3.
void StoreRulesPages(int stage);
// Whether Save may go on past the formation checks: at least one of offensive formations 1
// to 12 and one of defensive formations 1 to 15 ticked. Shows the refusal otherwise.
bool FormationsAllowed();

// ---- Typed numbers ----
// Checks the page's typed numbers before Save stores anything: the season length (a whole
// number 0 to 255), the salary cap (a number within the 32-bit range) and the two default
// play times (blank or a whole number 0 to 99). Shows the first refusal, naming the field,
// and returns false then.
bool TypedNumbersValid();

// ---- Clicks that store at once or change other controls ----
// A check's new tick (the control sets Checked first, then calls this).
void RulesPageCheckClicked(const std::string& name, int index);
// A list's new choice (stored on click for the lists that are).
void RulesPageListClicked(const std::string& name, int index, int row);
// A row of a team list ("TeamList", "PauseTeamList") selected or not.
void TeamListRowClicked(const std::string& list, int row, bool selected);
void SelectAllFavoriteTeams(bool on);
void SelectAllPauseTeams(bool on);

// ---- Commands of the Usage page ----
void DefaultUsagePenaltiesCommand();
void DefaultUsageExemptionsCommand();
void ClearUsageExemptionsCommand();

// ---- Team order ----
// The team numbers with a location name, sorted by trimmed name in character-code order by
// an exchange sort. Kept in RulesWindow.ListedTeamNumbers; the team lists show them in that
// order.
std::vector<int> SortedTeamNumbers();
// Fills "TeamList" and "PauseTeamList" from RulesWindow.ListedTeamNumbers and the record's
// flags.
void RebuildTeamLists(const LeagueRulesRecord& rules);

// ---- Derived switches ----
// The number of games the league's "SCORES" holds (file length / 80, rounded); 0 when missing.
int PlayedGameCount();
// Applies the restrictions of alternate reality (or lifts them) to the controls.
void ShowAlternateRealityRestrictions(bool on);
// The multi-game injury warning beside the two injury checks; `warn` shows its box too.
void UpdateMultiGameWarning(bool warn);

// The exemptions of the rules year's era (rush average, short rate, receiver rating and
// average, passer rating) written into `rules`; the long and block thresholds stay.
void SetEraUsageExemptions(LeagueRulesRecord& rules);

// The texts of the entries, for tests and the window.
std::vector<std::string> UsageLevelEntries(int last);
std::vector<std::string> FormationCaptions(bool offense);

}  // namespace gv
