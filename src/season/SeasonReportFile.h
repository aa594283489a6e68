#pragma once
// What the league-wide season reports share: the teams in use, loading one into slot 1, and
// writing the league folder's report file.
#include <string>
#include <vector>

namespace gv {

// A team number is in use when its location name is not empty after trimming.
bool SeasonReportTeamInUse(int team);
// Loads team t into slot 1, as the reports read a team.
void SeasonReportLoadIntoSlotOne(int team);
// Writes the lines (CR LF after each) as the league folder's report file and keeps them as
// the last report. A file that cannot be written is told to the user by its path and why, with
// the report not shown; false then.
bool SeasonReportWrite(const std::vector<std::string>& lines);
// SeasonReportWrite for lines used from memory, whose caller tells a failure itself.
bool SeasonReportWriteUntold(const std::vector<std::string>& lines);
// Whether the last SeasonReportWrite reached the file (a report that did not is not shown).
bool SeasonReportWritten();
// Empties the report file before a report is gathered; a failure is told by the final write.
void SeasonReportEmpty();
// A line's text continues at column `column` (from 1): blanks fill up to there; trailing
// blanks past it are dropped, so a separator blank never pushes the next field along.
void SeasonReportAt(std::string& line, int column);

}  // namespace gv
