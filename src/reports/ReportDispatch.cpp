#include "reports/ReportDispatch.h"
#include "reports/FileViewer.h"

#include <algorithm>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "reports/ReportStyleFallback.h"
#include "platform/ReportText.h"
#include "platform/Journal.h"

namespace gv {

ReportStyleFallbackState ReportStyleFallback;

namespace {

bool IsBoxKind(const std::string& kind) { return kind.compare(0, 3, "BOX") == 0; }

bool IsMarkerStart(const std::string& line) { return !line.empty() && line[0] == '.'; }

// Tells the user that a file could not be handled; the message is its own title.
void TellFileProblem(const std::string& text) { ShowMessage(text, text, MsgButtons::Ok); }

// Reads the report file into the report lines and writes its HTML page; the page's path, or
// empty (the user told) when the report could not be read or the page not written.
std::string WriteHtmlCopy() {
  const std::string reportPath = Folders.LeagueFolder + ReportFileName;
  const auto bytes = ReadFileBytes(reportPath);
  if (!bytes) {
    TellFileProblem("Unable to open " + reportPath);
    return {};
  }
  Report.ReportLines = SplitFileLines(*bytes);
  Report.ReportLineCount = static_cast<int>(Report.ReportLines.size());
  Report.HtmlLineCount = Report.ReportLineCount;
  std::string page;
  for (const std::string& line : ComposeHtmlReportPage(Report.ReportLines, Report.HtmlLineCount,
                                                       Report.ReportHeaderText, Report.ReportFooterText))
    page += line + "\r\n";
  const std::string htmlPath = Folders.LeagueFolder + HtmlReportFileName;
  ForgetFailedWrite();
  if (!WriteFileBytes(htmlPath, page)) {
    TellFileProblem("Unable to write " + htmlPath + WhyNotWritten());
    return {};
  }
  return htmlPath;
}

// Hands a file to the desktop. A desktop with no program for it would leave the user with
// nothing to read, so the report window shows the report instead; the first time in a run the
// user is told where the style is chosen.
void OpenOnDesktop(const std::string& target) {
  Report.ShellOpenTarget = target;
  // Set before the report window opens, so the window sees the answer while it is shown.
  Report.ShellOpenResult = 0;
  const FileShownBy shown = OpenFileForReading(target, [] {
    if (ReportStyleFallback.NoDesktopOpenerTold) return;
    ReportStyleFallback.NoDesktopOpenerTold = true;
    ShowMessage(NoDesktopOpenerMessage, "Report Style", MsgButtons::Ok, MsgIcon::Information);
  });
  Report.ShellOpenResult = shown == FileShownBy::Desktop ? 1 : 0;
}

}  // namespace

int ReportStyleForKind(const std::string& kind) {
  return IsBoxKind(kind) ? ProgramSettings.BoxReportStyle : ProgramSettings.ReportStyle;
}

void StatReportXXX(const std::string& /*argument*/) {
  LeagueState& L = League;
  Report.SavedTeamSlot = L.CurrentTeamSlot;
  Report.RosterTeamNumber = L.CurrentTeamNumber;
  const int savedSlot = L.CurrentTeamSlot;
  const int savedTeam = L.CurrentTeamNumber;
  {
    BusyPointerScope busy;
    switch (ReportStyleForKind(Report.ReportKind)) {
      case TraditionalReportStyle:
        OpenWindowByName(ReportWindowName);
        break;
      case DocumentReportStyle:
        OpenOnDesktop(Folders.LeagueFolder + ReportFileName);
        break;
      case HtmlReportStyle:
        if (const std::string page = WriteHtmlCopy(); !page.empty()) OpenOnDesktop(page);
        break;
      default:
        break;  // no style of its own: nothing is shown
    }
  }
  // Whatever the window did meanwhile, the caller gets its team slot and number back.
  L.CurrentTeamSlot = savedSlot;
  L.CurrentTeamNumber = savedTeam;
}

std::string HtmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c; break;
    }
  }
  return out;
}

std::vector<std::string> ComposeHtmlReportPage(const std::vector<std::string>& lines, int count,
                                               const std::string& header, const std::string& footer) {
  std::vector<std::string> page{"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>"};
  if (!header.empty()) page.push_back(HtmlEscape(header));
  page.insert(page.end(), {"</HEAD>", "<BODY>", "<PRE>"});
  const int n = std::clamp(count, 0, static_cast<int>(lines.size()));
  for (int i = 1; i <= n; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i - 1)];
    if (IsMarkerStart(line)) continue;
    page.push_back((i == 1 ? "<B>" : "</B>") + HtmlEscape(line));
  }
  page.push_back("</PRE>");
  if (!footer.empty()) page.push_back(HtmlEscape(footer));
  page.insert(page.end(), {"</BODY>", "</HTML>"});
  return page;
}

std::vector<std::string> SplitFileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::size_t stop = end;
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    lines.push_back(bytes.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace gv
