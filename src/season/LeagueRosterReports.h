#pragma once
// League-wide reports built from every team's roster and record: the injury reports, the
// salary cap report and the directory of team contacts. Teams are visited in team-number
// order, each loaded into slot 1; slot 1 is left holding the last team in use.
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* InjuriesReportKind = "INJURIES";
inline constexpr const char* InjuryHistoryReportKind = "LEAGUE";
inline constexpr const char* SalaryCapReportKind = "SALARY";
inline constexpr const char* DirectoryReportKind = "DIRECTORY";
inline constexpr const char* InjuryHistoryFileName = "FBInjuryHistory.txt";

// The length part of an injured player's line: " 1 week (doubtful)" ... for one game by the
// outlook letter, else the games right-aligned in two (a longer number whole) and " weeks".
std::string InjuryLengthText(int gamesOut, const std::string& outlook);

// The report lines. The injury lists count the listed players from 1 for the whole league
// and put an empty line after the 10th, 20th ... 200th.
std::vector<std::string> ComposeCurrentInjuries();
std::vector<std::string> ComposeAllInjuries();
// The league's injury history, one line an entry; a missing history file lists none.
std::vector<std::string> ComposeInjuryHistory();
std::vector<std::string> ComposeSalaryCapReport();
std::vector<std::string> ComposeLeagueDirectory();

// The menu commands: write the report file, set the report kind and show the report.
// "Salary Cap" refuses while the league hides the real statistics.
void CurrentInjuriesClick();
void InjuryHistoryClick();
void AllInjuriesClick();
void SalaryCapReportClick();
void LeagueDirectoryClick();

}  // namespace gv
