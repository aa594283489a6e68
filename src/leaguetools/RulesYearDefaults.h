#pragma once
// The defaults that follow from the league's rules year: the kicking, goalpost and
// special-teams rules that changed over the years (applied as the year is typed), and the
// penalty rules of the year (the "Default Rules" button). Both change only the league rules
// in memory; the rules file is written by Save.
#include <string>

#include "league/LeagueRules.h"

namespace gv {

// The year defaults for the record's RulesYear: a college league and a year outside 1921 to
// 2099 get none. Returns whether any were applied.
bool ApplyRulesYearDefaults(LeagueRulesRecord& rules);

// The change event of "RulesYearText": stores the typed year (rounded; text that is no
// number, or a number beyond the year field, stores 0) into LeagueRules.RulesYear, applies
// the year defaults and brings the page's kicking controls in line. Does nothing while the
// window writes the year itself.
void RulesYearTextChanged();

// Shows the record's touchback spots, extra-point line, goalposts, field-goal miss line,
// kickoff line and special-teams coverage in the game rules page's controls.
void ShowRulesYearControls();

// Whether the special-teams coverage option may be chosen: a rules year after 2015 in a
// league that is not a college league.
bool SpecialTeamsCoverageAvailable(const LeagueRulesRecord& rules);

// "Set Penalty Rules To 1985 Pro Rules?" (or "College Rules" for a college league).
std::string DefaultRulesQuestion(const LeagueRulesRecord& rules);

// The "Default Rules" button: asks the question; on Yes sets the penalty rules of the year
// and shows them; on No nothing changes.
void DefaultRulesCommand();

}  // namespace gv
