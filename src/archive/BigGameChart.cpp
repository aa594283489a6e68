#include "archive/BigGameChart.h"

#include <algorithm>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "stats/BigGames.h"
#include "platform/Journal.h"

namespace gv {

BigGameChartState BigGameChart;

const BigGameReportKind& BigGameReport(int option) {
  static const BigGameReportKind kinds[BigGameReportCount] = {
      {"300 Yards Passing ", "PASS300", "Passing Yards(300+)"},
      {"100 Yards Rushing", "RUSH100", "Rushing Yards(100+)"},
      {"100 Yards Receiving ", "REC100", "Receiving Yards(100+)"},
      {"10 Tackles", "TACKLE10", "Tackles (10+)"},
      {"2 Interceptions", "INT2", "Interceptions (2+)"},
      {"2 Sacks", "SACK2", "Sacks (2+)"},
      {"400 Yards Offense", "OFFENSE400", "Offensive Yards(400+)"},
      {"200 Yards Defense", "DEFENSE200", "Defensive Yards(200-)"}};
  return kinds[std::clamp(option, 1, BigGameReportCount) - 1];
}

std::vector<std::string> BigGameChartLines(int option, const std::string& quantity) {
  const BigGameReportKind& kind = BigGameReport(option);
  const std::string code = kind.Code;
  const bool fewestFirst = code == "DEFENSE200";
  std::vector<BigGameRecord> entries;
  RecordFile file(Folders.LeagueFolder + "BIGGAME", BigGameRecord::RecordLength);
  const int64_t records = RoundEven(static_cast<double>(file.LengthBytes()) / BigGameRecord::RecordLength);
  for (int64_t n = 1; n <= records; ++n) {
    BigGameRecord r;
    file.ReadRecord(n, r);
    if (Trim(r.Category) == code) entries.push_back(r);
  }
  // The chart's own exchange order, which also settles the order of equal values.
  const std::size_t count = entries.size();
  for (std::size_t p = 0; p < count; ++p)
    for (std::size_t q = 0; q < count; ++q) {
      const bool exchange = fewestFirst ? entries[q].Value > entries[p].Value : entries[q].Value < entries[p].Value;
      if (exchange) std::swap(entries[p], entries[q]);
    }
  const double asked = Fix(Val(quantity));
  const std::size_t shown = asked <= 0 ? 0 : std::min(count, static_cast<std::size_t>(asked));
  std::vector<std::string> lines = {std::string(kind.Title) + "  ", ""};
  for (std::size_t k = 0; k < shown; ++k) {
    const BigGameRecord& r = entries[k];
    std::string date = PadField(r.GameDate, 10);
    if (Trim(r.GameDate).size() < 8) date = Space(10);
    std::string line = RightJustify(std::to_string(k + 1), 3) + " " + PadField(r.Holder, 10) + " " +
                       RightJustify(std::to_string(r.Value), 4) + "  " + PadField(r.Team, 3) + " vs " +
                       PadField(r.Opponent, 3) + "  " + date;
    if (line.size() < 44) line.append(44 - line.size(), ' ');
    lines.push_back(line + "   " + RTrim(r.Summary));
  }
  return lines;
}

bool ViewBigGameReport(int chosenOption) {
  if (chosenOption >= 1 && chosenOption <= BigGameReportCount) BigGameChart.BigGameChoice = chosenOption;
  if (BigGameChart.BigGameChoice == 0) return false;
  const std::string path = Folders.LeagueFolder + "BIGGAME";
  if (!BigGameListAsWritten(path)) {
    ShowMessage("The big-game list " + path + " is damaged: it holds what no big-game list holds. It was left as it "
                "is, and no chart was made of it.",
                "Big Game Chart", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  ForgetFailedWrite();
  if (!WriteReportFile(BigGameChartLines(BigGameChart.BigGameChoice, BigGameChart.ViewQuantity))) {
    ShowMessage("Unable to write " + Folders.LeagueFolder + ReportFileName + WhyNotWritten(), "Big Game Chart");
    return false;
  }
  Report.ReportKind = "BIGGAME";
  StatReportXXX();
  return true;
}

}  // namespace gv
