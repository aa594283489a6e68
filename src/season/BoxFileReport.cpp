/*
 * Turns one stored box score into a report on screen: the file's bytes are checked, cut down to
 * text lines and written to the league folder, then both teams are loaded and the viewer starts.
 * The steps pass their results on through the shared Report, League and GameDone state, so their
 * order matters. A check that fails shows a message and returns before any team is loaded.
 */
#include "season/BoxFileReport.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/TeamLoad.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "stats/GameDone.h"

namespace gv {

namespace {
constexpr int CurrentBoxFormat = 2005;
}

bool BoxFileReportShow(const std::string& path, int formatYear, int visitor, int home) {
  if (formatYear > CurrentBoxFormat) formatYear = CurrentBoxFormat;
  // Reading never creates the file: a missing box file stays missing.
  const std::optional<std::string> bytes = FolderExists(path) ? std::nullopt : ReadFileBytes(path);
  if (!bytes || bytes->empty()) {
    ShowMessage("Unable to find box score file!\n\n" + path, "Unable to find box score file!");
    return false;
  }
  const std::vector<uint8_t> image(bytes->begin(), bytes->end());
  if (formatYear >= CurrentBoxFormat && !BoxHeaderAsWritten(image)) {
    ShowMessage("The box score file " + path +
                    " is damaged: it holds what no game's box score holds. It was left as it is, and nothing of it "
                    "was shown.",
                "Box Score", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  // Older layouts skip both the check and this header read, so a team given as 0 then relies on
  // the number already in its slot.
  if (formatYear >= CurrentBoxFormat) {
    GameDone.FilmOpenedFromReport = 0;
    ReadBoxScoreHeader(image);
  }
  std::vector<std::string> lines = ReadBoxText(image, formatYear);
  const auto end =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return UCase(Left(l, 4)) == "GAME"; });
  lines.erase(end, lines.end());
  // A text that begins with "GAME" leaves no lines; one blank line keeps the report from being
  // empty.
  if (lines.empty()) lines.emplace_back();
  Report.ReportFilePath = Folders.LeagueFolder + ReportFileName;
  if (!WriteReportFile(lines)) {
    ShowMessage("The box score could not be written to " + Report.ReportFilePath + ".", "Box Score");
    return false;
  }
  for (int side = 1; side <= 2; ++side) {
    int team = side == 1 ? visitor : home;
    if (team <= 0) team = League.SlotTeamNumber[side];
    // A number out of range skips only this side; the other team is still loaded.
    if (team < 1 || team > MaxTeamNumber) continue;
    // LoadTeam takes no arguments, so slot and number are set first.
    League.CurrentTeamSlot = side;
    League.CurrentTeamNumber = team;
    League.SlotTeamNumber[side] = static_cast<int16_t>(team);
    LoadTeam();
  }
  League.CurrentTeamSlot = 1;
  GameDone.ReportScrollRedraw = 0;
  Report.ReportKind = "BOXSCORE";
  StatReportXXX();
  return true;
}

}  // namespace gv
