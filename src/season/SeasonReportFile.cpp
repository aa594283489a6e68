/*
 * Gives the league-wide reports one way to pick teams, load each into slot 1 and write the
 * finished lines to the league folder's report file, with the outcome of the last write kept in
 * lastWriteOk.
 */
#include "season/SeasonReportFile.h"

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/TeamLoad.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"

namespace gv {

namespace {
bool lastWriteOk = true;
}  // namespace

bool SeasonReportTeamInUse(int team) {
  return team >= 1 && team <= MaxTeamNumber && !Trim(League.TeamCityNames[team]).empty();
}

void SeasonReportLoadIntoSlotOne(int team) {
  League.CurrentTeamNumber = team;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(team);
  LoadTeam();
}

bool SeasonReportWriteUntold(const std::vector<std::string>& lines) {
  const std::string path = Folders.LeagueFolder + ReportFileName;
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  // The lines are kept in Report before the write, so they stay usable from memory even when the
  // file fails.
  Report.ReportLines = lines;
  Report.ReportFilePath = path;
  lastWriteOk = WriteFileBytes(path, text);
  return lastWriteOk;
}

bool SeasonReportWrite(const std::vector<std::string>& lines) {
  ForgetFailedWrite();
  if (SeasonReportWriteUntold(lines)) return true;
  const std::string path = Folders.LeagueFolder + ReportFileName;
  ShowMessage("The report file " + path + " could not be written" + WhyNotWritten() + ". The report is not shown.",
              "Report", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

bool SeasonReportWritten() { return lastWriteOk; }

void SeasonReportEmpty() { WriteFileBytes(Folders.LeagueFolder + ReportFileName, ""); }

void SeasonReportAt(std::string& line, int column) {
  const std::size_t want = column < 1 ? 0 : static_cast<std::size_t>(column - 1);
  if (line.size() < want) {
    line.resize(want, ' ');
    return;
  }
  // Only blanks past the wanted column go: for column 5, "ABCD  " shrinks to "ABCD", while "ABCDEF
  // " becomes "ABCDEF" and the next field starts late, at column 7, rather than cutting text.
  std::size_t end = line.size();
  while (end > want && line[end - 1] == ' ') --end;
  line.resize(end);
}

}  // namespace gv
