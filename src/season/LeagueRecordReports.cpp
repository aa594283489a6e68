/*
 * Lays the record book out as fixed-column text, with a game category on the left of a line and
 * its season counterpart on the right. A menu command goes through ShowRecords, which leaves the
 * folder and holder count in shared state for BuildRecords to load, compose and write by, and then
 * opens the report. RecordBookReportFor takes the same steps for the website but opens no report.
 * ComposeRecordBookReport reads whatever book is in memory, so a load must come first.
 */
#include "season/LeagueRecordReports.h"

#include "league/DataTree.h"
#include "league/RecordBook.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "season/SeasonReportFile.h"
#include "season/SeasonState.h"

namespace gv {

namespace {

// Category numbers after which Part puts an empty line; TeamGroupEnds does the same for the team
// records.
constexpr int IndividualGroupEnds[] = {6, 9, 13, 22, 31, 36, 40, 47, 51, 59, 63};
constexpr int TeamGroupEnds[] = {238, 285};

// These categories are stored as 9999 minus the count, so a stored 9990 is shown as 9.
bool FewestKind(int category) { return category >= 291 && category <= 298; }

// The value as a report item whose last digit lands 4 columns after the field's start.
std::string ValueField(long long value) {
  // The padding shrinks as digits are added: 7 gets three extra spaces, 42 two, 123 one and 1234
  // none. A sign column follows, holding a space or the minus.
  const int extra = value < 10 ? 3 : value < 100 ? 2 : value < 1000 ? 1 : 0;
  return Space(extra) + (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

std::string Holder(const RecordBookEntry& e) { return PadField(Left(e.Holder, 10), 10); }

// One entry's fields from `column` on: holder and team, value, when-text.
void EntryFields(std::string& line, int column, int valueColumn, const RecordBookEntry& e, bool team, int category) {
  SeasonReportAt(line, column);
  // Ten columns of name, a space and three of team fill the 14 columns between 25 and 39. Team
  // records put blanks in the team's place to keep that width.
  line += Holder(e) + " " + (team ? std::string("   ") : PadField(Left(e.Team, 3), 3));
  SeasonReportAt(line, valueColumn);
  if (!team) {
    line += ValueField(e.Value);
  } else {
    // Season categories lie 100 above their game categories, so 391 to 398 are turned round as
    // well.
    const long long shown = FewestKind(category) || FewestKind(category - 100) ? 9999 - e.Value : e.Value;
    // An entry stored as 0 prints no value in either kind: it reads 0 directly, or 9999 once
    // turned round.
    if (shown != 0 && shown != 9999) line += ValueField(shown);
  }
}

// Pairs category n with n + 100, so the book must reach 100 past `last`: 1 to 100 go with 101 to
// 200, and 201 to 299 with 301 to 399.
void Part(std::vector<std::string>& lines, int first, int last, bool team, int holders) {
  const auto& book = RecordBooks.RecordBook;
  const auto& names = RecordBooks.RecordCategoryNames;
  for (int n = first; n <= last; ++n) {
    // Skips the group break below too, so an unnamed category adds no lines.
    if (names[n].empty()) continue;
    for (int e = 1; e <= holders && e <= RecordRanks; ++e) {
      std::string line = e == 1 ? Left(names[n], 24) : std::string();
      EntryFields(line, 25, 39, book[n][e], team, n);
      SeasonReportAt(line, 47);
      line += RTrim(book[n][e].Date) + " ";
      EntryFields(line, 59, 79, book[n + 100][e], team, n + 100);
      SeasonReportAt(line, 86);
      line += RTrim(book[n + 100][e].Date);
      lines.push_back(line);
    }
    bool groupEnd = false;
    if (team) {
      for (int end : TeamGroupEnds) groupEnd = groupEnd || n == end;
    } else {
      for (int end : IndividualGroupEnds) groupEnd = groupEnd || n == end;
    }
    if (groupEnd) lines.emplace_back();
    // In the top-five report an empty line follows each named category, which makes two at the end
    // of a group.
    if (holders == 5) lines.emplace_back();
  }
}

void ShowRecords(const std::string& folder, int holders) {
  // Both values must be in place before BuildRecords, which takes them from the shared state.
  RecordBooks.RecordBookFolder = folder;
  Season.RecordHoldersShown = holders;
  // An empty result means the book was not loaded. In that case, or when the file was not written,
  // no report opens and the report kind keeps its value.
  if (BuildRecords().empty() || !SeasonReportWritten()) return;
  Report.ReportKind = RecordsReportKind;
  StatReportXXX();
}

}  // namespace

std::vector<std::string> ComposeRecordBookReport(int holders) {
  std::vector<std::string> lines{"Individual Records", ""};
  std::string header = Space(24) + "GAME";
  SeasonReportAt(header, 59);
  lines.push_back(header + "SEASON" + Space(25));
  Part(lines, 1, 100, false, holders);
  lines.emplace_back();
  lines.emplace_back("Team Records");
  lines.emplace_back();
  header = "GAME";
  SeasonReportAt(header, 59);
  lines.push_back(header + "SEASON" + Space(15));
  Part(lines, 201, 299, true, holders);
  return lines;
}

std::vector<std::string> BuildRecords() {
  if (!LoadRecordBook()) return {};
  const std::vector<std::string> lines = ComposeRecordBookReport(Season.RecordHoldersShown);
  SeasonReportWrite(lines);
  return lines;
}

std::vector<std::string> RecordBookReportFor(int holders, const std::string& folder) {
  Season.RecordHoldersShown = holders;
  RecordBooks.RecordBookFolder = folder;
  if (!LoadRecordBook()) return {};
  const std::vector<std::string> lines = ComposeRecordBookReport(holders);
  // The page is made from the lines; the website names a report file it could not write.
  (void)SeasonReportWriteUntold(lines);
  return lines;
}

std::string AllTimeRecordBookFolder() {
  // A program folder of "D:\Games\" gives "D"; an unset one falls back to "C".
  const std::string drive = Folders.ProgramFolder.empty() ? "C" : Folders.ProgramFolder.substr(0, 1);
  return drive + ":\\tolvenmark-data\\football\\";
}

void LeagueTop1Click() { ShowRecords(Folders.LeagueFolder, 1); }
void LeagueTop5Click() { ShowRecords(Folders.LeagueFolder, 5); }
void AllTimeTop1Click() { ShowRecords(AllTimeRecordBookFolder(), 1); }
void AllTimeTop5Click() { ShowRecords(AllTimeRecordBookFolder(), 5); }

}  // namespace gv
