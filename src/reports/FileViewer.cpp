/*
 * Offers a file to the desktop's opener first and turns to the program's own windows only when
 * that opener does not take it. The fallback passes its choice through shared state set just
 * before a window is opened by name: HelpView.Document for the two program documents,
 * Report.ViewedFile and Report.ReportKind for other files. ViewedFileLines turns a path into lines
 * of text, stripping the markup when the name ends like an HTML page.
 */
#include "reports/FileViewer.h"

#include <utility>

#include "league/DataTree.h"
#include "league/ProgramDocuments.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"

namespace gv {

HelpViewState HelpView;

namespace {

// The part of a program path after its last backslash.
std::string ViewedFileName(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EndsWithNoCase(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && UCase(s.substr(s.size() - end.size())) == UCase(end);
}

bool IsHtmlPage(const std::string& path) { return EndsWithNoCase(path, ".htm") || EndsWithNoCase(path, ".html"); }

HelpDocument DocumentOf(const std::string& path) {
  const std::string name = UCase(ViewedFileName(path));
  if (name == UCase(FootballManualFileName())) return HelpDocument::FootballManual;
  if (name == UCase(StrategyGuideFileName())) return HelpDocument::StrategyGuide;
  return HelpDocument::None;
}

// An HTML page's text: the markup out, line breaks where the page breaks its lines, the common
// entities as their characters.
std::vector<std::string> HtmlPageText(const std::string& page) {
  std::string text;
  bool inTag = false;
  std::string tag;
  for (char c : page) {
    if (inTag) {
      if (c == '>') {
        inTag = false;
        // The name ends at a blank or slash, so "br/" counts as BR, while "/p" gives an empty
        // name: closing tags add no line break.
        const std::string name = UCase(tag.substr(0, tag.find_first_of(" /\t")));
        if (name == "BR" || name == "P" || name == "TR" || name == "DIV") text += '\n';
      } else {
        tag += c;
      }
      continue;
    }
    if (c == '<') {
      inTag = true;
      tag.clear();
      continue;
    }
    if (c != '\r') text += c;
  }
  // "&amp;" must come last: "&amp;lt;" then ends as the text "&lt;" and not as "<".
  for (const auto& [entity, character] : {std::pair<const char*, const char*>{"&lt;", "<"}, {"&gt;", ">"},
                                         {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}}) {
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), character);
  }
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

FileShownBy ShowInReportWindow(const std::string& path) {
  // The report file and the page written from it are what the report window shows anyway.
  const bool reportFile = UCase(path) == UCase(Folders.LeagueFolder + ReportFileName) ||
                          UCase(path) == UCase(Folders.LeagueFolder + HtmlReportFileName);
  // The report kind is only borrowed while the window is open; it is put back afterwards, so the
  // report chosen earlier is still the current one.
  const std::string savedKind = Report.ReportKind;
  if (!reportFile) {
    Report.ViewedFile = path;
    Report.ReportKind = "VIEWEDFILE";
  }
  OpenWindowByName(ReportWindowName);
  if (!reportFile) {
    Report.ViewedFile.clear();
    Report.ReportKind = savedKind;
  }
  return FileShownBy::ReportWindow;
}

}  // namespace

std::vector<std::string> ViewedFileLines(const std::string& path) {
  // A file that cannot be read gives no lines, the same as an empty result.
  const auto bytes = ReadFileBytes(path);
  if (!bytes) return {};
  if (IsHtmlPage(path)) return HtmlPageText(*bytes);
  return SplitFileLines(*bytes);
}

FileShownBy OpenFileForReading(const std::string& path, const std::function<void()>& beforeOwnViewer) {
  if (Services().desktop && Services().desktop->Open(path)) return FileShownBy::Desktop;
  if (!FileExists(path)) return FileShownBy::Nothing;
  const HelpDocument document = DocumentOf(path);
  if (document != HelpDocument::None) {
    if (beforeOwnViewer) beforeOwnViewer();
    HelpView.Document = document;
    OpenWindowByName(HelpWindowName);
    return FileShownBy::HelpWindow;
  }
  // Tested after the two documents, so a manual or guide whose name ends in ".pdf" still reaches
  // the help window. Any other PDF returns before beforeOwnViewer runs.
  if (EndsWithNoCase(path, ".pdf")) return FileShownBy::Nothing;
  if (beforeOwnViewer) beforeOwnViewer();
  return ShowInReportWindow(path);
}

}  // namespace gv
