#pragma once
// The roster window's reports on the team of slot CurrentTeamSlot: the printed roster (a
// column-aligned copy of the roster grid), the current injuries, the team's injury history and
// the salaries, each written as the league's report file and shown under its report kind; and
// the entry to the team statistics window.
#include <string>
#include <vector>

namespace gv {

// The lines of each report as written to the report file.
std::vector<std::string> RosterPrintedLines();
std::vector<std::string> RosterInjuryReportLines();
std::vector<std::string> RosterInjuryHistoryLines();
std::vector<std::string> RosterSalaryReportLines();

// The menu entries: write the report file and show it ("ROSTER", "INJURY", "LEAGUE",
// "SALARY"). "View/Print Roster" only beeps on the Team, Stats and History tabs; "Salaries"
// refuses while real statistics are hidden.
void RosterViewPrintRosterCommand();
void RosterInjuryReportCommand();
void RosterInjuryHistoryCommand();
void RosterSalaryReportCommand();
void RosterTeamStatisticsCommand();
// The roster window's "Stats" button: the team is saved, the window is no longer taken as
// opened from a game, then the team's statistics open as from the Reports menu.
void RosterStatsButtonCommand();

}  // namespace gv
