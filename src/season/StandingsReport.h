#pragma once
// The standings report: one block per division, the teams in ranked order, each line the
// overall record, percentage, streak, points, and the home, division and conference records,
// with "x-" before a division leader no rival can catch any more.
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* StandingsReportKind = "STANDINGS";
inline constexpr const char* StandingsReportFileName = "TempGRV.TXT";
inline constexpr const char* StandingsColumnHeader =
    " W  L  T   Pct Stk Pts  Ave Opp  Ave  Diff     Home      Div      Conf  ";

// Writes the standings of the active league into the league folder's report file (made anew)
// and returns its lines; leaves Report.ReportKind "STANDINGS" and Report.ReportFilePath set.
// Ranks the league afresh; every team in use is loaded into slot 1 on the way and slot 1 is
// left holding team 1. In a playoff league the standings are those of its regular season
// (folder, records and schedule), written into the playoff league's report file; the playoff
// league is the active league again afterwards.
std::vector<std::string> BuildStandings();

// The Standings command: empties the report file, builds the standings and shows them.
void StandingsClick();

// The streak column: " W3", "W12", " L2"; three blanks without a streak.
std::string StreakText(int streak);

}  // namespace gv
