// The two lists a roll leaves in the new league ("Rookies.txt", "Retirements.txt"), shown as a
// report of the active league.
#include "league/DataTree.h"
#include "league/TeamFiles.h"
#include "leaguetools/LegacyRoll.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "platform/Journal.h"

namespace gv {

bool ShowLegacyLog(const std::string& fileName) {
  const std::string path = LeagueFilePath(fileName);
  // A missing list is made empty, as opening it for appending would.
  if (!FolderExists(path) && !FileExists(path)) WriteFileBytes(path, "");
  const std::optional<std::string> bytes = FolderExists(path) ? std::nullopt : ReadFileBytes(path);
  if (!bytes) {
    ShowMessage("The file " + path + " could not be read" + WhyNotRead(path) + ".", fileName, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  if (bytes->empty()) {
    Beep();
    return false;
  }
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes->size(); ++i) {
    const char c = (*bytes)[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  const std::string reportPath = LeagueFilePath(ReportFileName);
  ForgetFailedWrite();
  if (!WriteFileBytes(reportPath, text)) {
    ShowMessage("The file " + reportPath + " could not be written" + WhyNotWritten() + ".", fileName, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  Report.ReportLines = lines;
  Report.ReportKind.clear();
  StatReportXXX();
  return true;
}

}  // namespace gv
