#include "reports/ReportSave.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "league/DataTree.h"
#include "league/MainWindowCommands.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "platform/Journal.h"

namespace gv {

namespace {

constexpr const char* LineEnd = "\r\n";

// The program's drive and folder become current again, whatever the save-file window or
// the save left current.
void ReturnToProgramFolder() {
  const std::string& program = Folders.ProgramFolder;
  if (program.size() >= 2 && program[1] == ':') ChDrive(program.substr(0, 2));
  if (!program.empty()) ChDir(program);
}

// Asks the user for a folder and a file name; empty when they cancelled.
std::string AskSaveFolderAndName(const std::string& extension, std::string& folder) {
  const SaveFileChosen chosen = CurrentMainWindowCommands().ChooseSaveFile(extension);
  folder = chosen.Folder;
  if (chosen.Folder.empty() || chosen.FileName.empty()) return {};
  return chosen.FileName;
}

// How the file at `path` is to be written: a short or missing file is replaced; a longer
// one is asked about.
std::string ExistingFileAnswer(const std::string& path) {
  if (!FileExists(path) || FileLength(path) < AskBeforeReplacingLength) return ReplaceFileChoice;
  Report.ExistingFileChoice = CancelFileChoice;  // no dialog to ask: the file stays
  OpenWindowByName(ExistingFileWindowName);
  return Report.ExistingFileChoice;
}

// The shared course of both saves: `body` is the text written after the choice.
ReportSaveResult SaveReportCopy(const std::string& extension, const std::string& (*compose)(std::string&),
                                std::string& body) {
  std::string folder;
  const std::string fileName = AskSaveFolderAndName(extension, folder);
  if (fileName.empty()) {
    ReturnToProgramFolder();
    return ReportSaveResult::NoFile;
  }
  const std::string path = ReportSavePath(folder, fileName, extension);
  if (path.empty()) {
    ShowMessage(InvalidFileMessage, InvalidFileTitle, MsgButtons::Ok);
    ReturnToProgramFolder();
    return ReportSaveResult::InvalidPath;
  }
  // A folder of that name is neither replaced nor extended; it is told as a failed write.
  const bool isFolder = FolderExists(path);
  const std::string choice = isFolder ? std::string(ReplaceFileChoice) : ExistingFileAnswer(path);
  if (choice != ReplaceFileChoice && choice != AppendFileChoice) {
    ReturnToProgramFolder();
    return ReportSaveResult::Kept;
  }
  compose(body);
  ForgetFailedWrite();
  const bool written = !isFolder && (choice == AppendFileChoice
                                         ? AppendFileBytes(path, std::string(LineEnd) + LineEnd + body)
                                         : WriteFileBytes(path, body));
  ReturnToProgramFolder();
  if (!written) {
    ShowMessage("Unable to write " + path + (isFolder ? " (" + SaveErrorText(EISDIR) + ")" : WhyNotWritten()), "Unable to write " + path, MsgButtons::Ok, MsgIcon::Exclamation);
    return ReportSaveResult::WriteFailed;
  }
  return ReportSaveResult::Saved;
}

int CoveredLineCount() {
  return std::clamp(Report.ReportLineCount, 0, static_cast<int>(Report.ReportLines.size()));
}

const std::string& ComposeTextCopy(std::string& out) {
  out.clear();
  if (!Report.ReportHeaderText.empty()) out += Report.ReportHeaderText + LineEnd;
  const int n = CoveredLineCount();
  for (int i = 0; i < n; ++i) {
    const std::string& line = Report.ReportLines[static_cast<std::size_t>(i)];
    if (!line.empty() && line[0] == '.') continue;  // kind markers are not report text
    out += line + LineEnd;
  }
  if (!Report.ReportFooterText.empty()) out += Report.ReportFooterText + LineEnd;
  return out;
}

const std::string& ComposeHtmlCopy(std::string& out) {
  out.clear();
  Report.HtmlLineCount = CoveredLineCount();
  for (const std::string& line : ComposeHtmlReportPage(Report.ReportLines, Report.HtmlLineCount,
                                                       Report.ReportHeaderText, Report.ReportFooterText))
    out += line + LineEnd;
  return out;
}

}  // namespace

std::string ReportSavePath(const std::string& folder, const std::string& fileName, const std::string& extension) {
  if (Trim(folder).empty() || Trim(fileName).empty()) return {};
  std::string path = folder;
  if (path.back() != '\\') path += '\\';
  path = RTrim(path + fileName);
  if (!EndsWithNoCase(path, extension)) path += extension;
  return path;
}

ReportSaveResult SaveReportToDisk(const std::string& /*argument*/) {
  std::string body;
  return SaveReportCopy(".txt", ComposeTextCopy, body);
}

ReportSaveResult HtmlStatReportChoice(const std::string& /*argument*/) {
  std::string body;
  return SaveReportCopy(".htm", ComposeHtmlCopy, body);
}

void ActivateExistingFileChoice() { Report.ExistingFileChoice = CancelFileChoice; }

void ChooseExistingFile(const std::string& choice) {
  Report.ExistingFileChoice =
      (choice == ReplaceFileChoice || choice == AppendFileChoice) ? choice : std::string(CancelFileChoice);
}

void AcceptReportHeader(const std::string& header, const std::string& footer) {
  Report.ReportHeaderText = RTrim(header);
  Report.ReportFooterText = RTrim(footer);
}

void CancelReportHeader() {
  Report.ReportHeaderText.clear();
  Report.ReportFooterText.clear();
}

}  // namespace gv
