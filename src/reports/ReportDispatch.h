#pragma once
// Showing the report file. Every report writer puts its report into the league folder's
// report file, sets Report.ReportKind and calls StatReportXXX, which shows the file in the
// style the user chose: the report window, the desktop's program for text files, or an HTML
// page in the desktop's browser.
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* ReportFileName = "TEMPGRV.TXT";
inline constexpr const char* HtmlReportFileName = "TEMPGRV.htm";
inline constexpr const char* ReportWindowName = "STATREPORT";

// The report styles of ProgramSettings.ReportStyle and BoxReportStyle.
inline constexpr int TraditionalReportStyle = 0;  // the report window
inline constexpr int DocumentReportStyle = 1;     // the text file, opened by the desktop
inline constexpr int HtmlReportStyle = 2;         // an HTML page, opened by the desktop

// The style that shows the current kind: BoxReportStyle for a kind beginning "BOX", else
// ReportStyle.
int ReportStyleForKind(const std::string& kind);

// Shows the report file under Report.ReportKind. The argument has no effect. Style 0 opens
// the report window and returns when it has closed; styles 1 and 2 hand the text file or the
// HTML page written from it to the desktop and return at once; any other style shows nothing.
// A file the desktop has no program for is shown in the report window instead (see
// ReportStyleFallback.h); a report file that cannot be read or a page that cannot be written
// is told to the user with the file's path. League.CurrentTeamSlot and
// CurrentTeamNumber are always as they were before the call.
void StatReportXXX(const std::string& argument = "");

// A report line made safe for an HTML page: &, <, > and " become entities.
std::string HtmlEscape(const std::string& text);

// The HTML page of the first `count` report lines (clamped to the lines given), with the
// optional header and footer: one entry a text line. Kind marker lines (a "." first) are left
// out; the first line is opened bold and every later one begins by closing the bold.
std::vector<std::string> ComposeHtmlReportPage(const std::vector<std::string>& lines, int count,
                                               const std::string& header, const std::string& footer);

// Splits a text file's bytes into its lines (CR LF or LF ends a line; no empty last line for
// a final line end).
std::vector<std::string> SplitFileLines(const std::string& bytes);

}  // namespace gv
