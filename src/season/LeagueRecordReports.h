#pragma once
// The record book as a text report: the league's own book or the all-time book, each
// category's holder alone or its best entries, game records beside season records.
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* RecordsReportKind = "RECORDS";

// The report lines of the record book in memory, listing `holders` entries per category.
std::vector<std::string> ComposeRecordBookReport(int holders);

// Loads the record book from RecordBooks.RecordBookFolder and writes the report of
// Season.RecordHoldersShown entries per category into the league folder's report file.
// Returns its lines; none when the book could not be read (the user has been told).
std::vector<std::string> BuildRecords();

// The league website's record page: the book of `folder`, `holders` entries per category, also
// written to the report file without a message (SeasonReportWritten tells whether it was).
std::vector<std::string> RecordBookReportFor(int holders, const std::string& folder);

// The all-time record book's folder: the program folder's drive, then the data tree.
std::string AllTimeRecordBookFolder();

// The menu commands: League > "Top 1" / "Top 5", All-Time > "Top 1" / "Top 5".
void LeagueTop1Click();
void LeagueTop5Click();
void AllTimeTop1Click();
void AllTimeTop5Click();

}  // namespace gv
