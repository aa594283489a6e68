#pragma once
// The league reports behind the tie-breaks: head-to-head victories, records in common games,
// strength of victory, opponents' records and the power rankings. Each reads the league's
// score records and team records, writes the league folder's report file anew and returns
// its lines; no league file changes. Every team in use is loaded into slot 1 on the way, and
// slot 1 is left holding the last of them.
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* PowerRankingsReportKind = "POWER";

// The conference group of a division in the two table reports: 1 for divisions 1, 2, 3 and
// 7, 2 for 4, 5, 6 and 8, 3 for every other division.
int StandingsReportGroup(int division);

// A record as wins-losses, and "-ties" when there are ties ("3-1", "3-1-1").
std::string CommonGamesRecordText(int wins, int losses, int ties);

// Each of these leaves Report.ReportKind empty.
std::vector<std::string> BuildHeadToHead();
std::vector<std::string> BuildCommonGames();
std::vector<std::string> BuildStrengthOfVictory();
std::vector<std::string> BuildOpponentsRecords();
// Leaves Report.ReportKind "POWER".
std::vector<std::string> BuildPowerRankings();

// The menu commands: build the report, then show it.
void HeadToHeadResultsClick();
void RecordInCommonGamesClick();
void StrengthOfVictoryClick();
void OpponentRecordsClick();
void PowerRankingsClick();

}  // namespace gv
