/*
 * Builds the roster window's printed roster, injury, injury history and salary reports and opens
 * the team statistics window. Each report has one function that returns its lines and a command
 * that passes them to Show, which writes the report file and starts the viewer. The roster, injury
 * and salary lines come from the team in the current slot and are empty when that slot is out of
 * range; the history goes by the current team number. The statistics commands save the team before
 * they load it again.
 */
#include "roster/RosterReports.h"

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "platform/RecordFile.h"
#include "platform/Journal.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "roster/RosterWindow.h"
#include "platform/Dice.h"

namespace gv {

namespace {

int Slot() { return League.CurrentTeamSlot; }
// The slot indexes the team tables directly, so the functions that use it ask this first.
bool SlotValid() { return Slot() >= 1 && Slot() <= TeamSlotCount; }

// The report kind is set before StatReportXXX runs, and the current slot is put back afterwards so
// the roster window keeps its team even if the viewer moves it.
void Show(const std::vector<std::string>& lines, const char* kind) {
  const int keptSlot = League.CurrentTeamSlot;
  // A report that could not be written is named with why, and no earlier report is shown for it.
  if (!WriteShownReportFile(lines)) return;
  Report.ReportKind = kind;
  StatReportXXX();
  League.CurrentTeamSlot = keptSlot;
}

// Decides the alignment in the printed roster: true sets the column flush left, false flush right
// as for numbers. The header is trimmed and uppercased, so its padding in the grid does not
// matter.
bool TextColumn(int col, const std::string& header) {
  if (col == 3 || col == 4) return true;
  return IsOneOf(UCase(Trim(header)), {"COLLEGE", "CONTRACT", "MISC", "ST COVERAGE", "HOLDER", "LONG SNAPPER"});
}

// "##,##0" (or "#,###,##0") padded on the left to 6, then ",000".
std::string Thousands(long long n) {
  std::string digits = std::to_string(n < 0 ? -n : n), grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: 1234567 becomes
    // 1,234,567 and then 1,234,567,000. A value of 850 is padded to six characters and ends as "
    // 850,000".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  // The minus sign is added before the padding so that it counts toward the width.
  if (n < 0) grouped = "-" + grouped;
  if (grouped.size() < 6) grouped = Space(static_cast<long>(6 - grouped.size())) + grouped;
  return grouped + ",000";
}

}  // namespace

std::vector<std::string> RosterPrintedLines() {
  std::vector<std::string> lines;
  if (!SlotValid()) return lines;
  lines.push_back(Trim(League.SlotTeam[Slot()].LocationName) + " Roster");
  lines.emplace_back();
  const GridData& g = RosterWindow.Grid;
  // A grid with only its heading row prints just the title and the blank line.
  if (g.Rows() <= 1) return lines;
  for (int r = 0; r < g.Rows(); ++r) {
    std::string line;
    // Printing starts at column 3, and columns of zero width are left out, so hidden columns stay
    // hidden on paper.
    for (int c = 3; c < g.Cols(); ++c) {
      if (g.ColWidth(c) <= 0) continue;
      // Grid width becomes characters at 100 units each, within 2 to 45: a width of 820 gives 8
      // characters, and 100 is raised from 1 to 2.
      const int w = static_cast<int>(std::clamp<long long>(RoundEven(g.ColWidth(c) / 100.0), 2, 45));
      const std::string text = Trim(g.Text(r, c));
      // Both branches cut to exactly w characters, which keeps the columns aligned. Text that is
      // too long loses its end, a number its leading characters.
      if (TextColumn(c, g.Text(0, c))) line += Left(PadField(" " + text, w), w);
      else line += Right(Space(w) + text, w);
    }
    lines.push_back(line);
  }
  return lines;
}

void RosterViewPrintRosterCommand() {
  // The TEAM tab and tabs from index 18 on have no printed roster; the command only beeps.
  if (UCase(RosterTabCaption()) == "TEAM" || RosterTabIndex() >= 18) {
    Beep();
    return;
  }
  Show(RosterPrintedLines(), "ROSTER");
}

std::vector<std::string> RosterInjuryReportLines() {
  std::vector<std::string> out;
  if (!SlotValid()) return out;
  const int s = Slot();
  ReportText text;
  {
    LineComposer line(text);
    line.Put(RTrim(League.SlotTeam[s].LocationName) + " Injury Report").EndLine();
    line.EndLine();
    bool any = false;
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[s][p];
      // A player must carry the current team number, so empty roster places and players of another
      // team are skipped along with the healthy ones.
      if (id.TeamNumber != League.CurrentTeamNumber || id.CurrentInjury == 0) continue;
      any = true;
      line.Put(RTrim(id.FullName) + "-" + Trim(League.SlotTeam[s].Abbreviation)).Tab(25);
      const std::string codes = Trim(id.OffensePosition + " " + id.DefensePosition + " " + id.SpecialTeamsPosition);
      line.Put(PadField(codes, 9) + " ");
      // Only a one-week injury has a status. The letters d, p and q name it, and another letter or
      // none means out; other lengths print the number of weeks.
      if (id.CurrentInjury == 1) {
        const std::string letter = League.SlotPlayerTraits[s][p].InjuryKindLetter;
        line.Put(letter == "d"   ? " 1 week (doubtful)"
                 : letter == "p" ? " 1 week (probable)"
                 : letter == "q" ? " 1 week (questionable)"
                                 : " 1 week (out)");
      } else {
        line.Put(Wide(id.CurrentInjury, 2) + " weeks");
      }
      // Part 0 means none is recorded. The name gets a capital first letter, and the empty check
      // keeps Left and Mid off a blank entry.
      if (id.InjuryBodyPart != 0) {
        std::string part = Formations.InjuryBodyParts[id.InjuryBodyPart];
        if (!part.empty()) part = UCase(Left(part, 1)) + Mid(part, 2);
        line.Tab(59).Put(part);
      }
      line.EndLine();
    }
    if (!any) line.Put("No injured players").EndLine();
  }
  return text;
}

void RosterInjuryReportCommand() { Show(RosterInjuryReportLines(), "INJURY"); }

std::vector<std::string> RosterInjuryHistoryLines() {
  const std::string path = Folders.LeagueFolder + "FBInjuryHistory.txt";
  // The history file is made (empty) when the league has none yet.
  if (!FileExists(path)) WriteFileBytes(path, "");
  const int team = League.CurrentTeamNumber;
  const std::string name =
      team >= 1 && team <= MaxTeamNumber ? RTrim(League.TeamCityNames[team]) : std::string();
  std::vector<std::string> out{name + " Injury History"};
  // The whole history file goes into the shared ReportLines, replacing what was there; only the
  // matching lines are returned.
  Report.ReportLines = ReadQuotedItems(path);
  // The team is found by its city name in the 15 characters from position 18, compared for
  // equality after trimming.
  for (const std::string& line : Report.ReportLines)
    if (Trim(Mid(line, 18, 15)) == Trim(name)) out.push_back(line);
  return out;
}

void RosterInjuryHistoryCommand() { Show(RosterInjuryHistoryLines(), "LEAGUE"); }

std::vector<std::string> RosterSalaryReportLines() {
  std::vector<std::string> out;
  if (!SlotValid()) return out;
  const int s = Slot();
  // During a game the current team number may belong to the other side, so it is set to the slot's
  // team before the players are filtered by it. The change remains after the report.
  if (Session.GameSessionActive == "Y") League.CurrentTeamNumber = League.SlotTeamNumber[s];
  struct Entry {
    std::string Name;
    long long Salary;
  };
  std::vector<Entry> list;
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentity& id = League.SlotPlayerIds[s][p];
    if (id.TeamNumber == League.CurrentTeamNumber) list.push_back({id.ShortName, id.Salary});
  }
  // Sorts by salary from high to low by exchange: 300, 900, 500 becomes 900, 300, 500 and then
  // 900, 500, 300.
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i; j < list.size(); ++j)
      if (list[j].Salary > list[i].Salary) std::swap(list[i], list[j]);
  ReportText text;
  long long total = 0;
  {
    LineComposer line(text);
    line.Put(RTrim(League.SlotTeam[s].LocationName) + " Salary Report").EndLine();
    line.EndLine();
    const long n = static_cast<long>(list.size());
    // Rounds a third of the count up: 7 players give Int(3.32) = 3 rows, and 6 give Int(2.99) = 2.
    const long rows = static_cast<long>(Int(n / 3.0 + 0.99));
    // An entry past the list ends its line; a listed player of salary 0 still prints.
    auto entry = [&](long k) -> const Entry* { return k >= 1 && k <= n ? &list[static_cast<std::size_t>(k - 1)] : nullptr; };
    // The list runs down three columns, so row k holds entries k, k + rows and k + 2 * rows. Of 7
    // players in 3 rows, the first row shows 1, 4 and 7 and the second 2 and 5.
    for (long k = 1; k <= rows; ++k) {
      const Entry* a = entry(k);
      if (a == nullptr) break;
      line.Put(" " + a->Name).Tab(18).Put(Thousands(a->Salary));
      total += a->Salary;
      const Entry* b = entry(k + rows);
      // Without a second entry there can be no third, whose index is higher still, so the line
      // ends here.
      if (b == nullptr) {
        line.EndLine();
        continue;
      }
      line.Tab(31).Put(" " + b->Name).Tab(46).Put(Thousands(b->Salary));
      total += b->Salary;
      if (const Entry* c = entry(k + 2 * rows)) {
        line.Tab(63).Put(" " + c->Name).Tab(78).Put(Thousands(c->Salary));
        total += c->Salary;
      }
      line.EndLine();
    }
    line.EndLine();
    line.Put(" Total Payroll:").Tab(18).Put(Thousands(total)).EndLine();
  }
  return text;
}

void RosterSalaryReportCommand() {
  // Salaries are withheld while real statistics are hidden, so the command explains this and
  // builds nothing.
  if (LeagueRules.HideRealStats != 0) {
    ShowMessage("Not Available When Hiding Stats!", "Not Available When Hiding Stats!");
    return;
  }
  Show(RosterSalaryReportLines(), "SALARY");
}

void RosterTeamStatisticsCommand() {
  if (Session.GameSessionActive == "Y" || !SlotValid()) return;
  // The slot's team becomes the current one before the save and the loads that follow, so they do
  // not work with a number left from another view.
  const int team = League.SlotTeamNumber[Slot()];
  League.CurrentTeamNumber = team;
  (void)SaveTeam();  // a failed save tells the user itself; the reports read what the files hold
  // The team reports only show: the draws of the team loads behind them leave the games' dice alone.
  const DrawFromPresentationScope display;
  LoadTeam();
  LoadSchedule();
  OpenWindowByName("TEAMREPORTS");
  // The team was loaded again above, so the roster count and payroll are shown anew.
  DisplayRosterCountAndPayroll();
}

// Clears the caller context and then goes through the statistics command, which makes its own save
// after setting the team number. Both refuse to run during a game session.
void RosterStatsButtonCommand() {
  if (Session.GameSessionActive == "Y" || !SlotValid()) return;
  (void)SaveTeam();  // a failed save tells the user itself; the reports read what the files hold
  Game.WindowCallerContext.clear();
  RosterTeamStatisticsCommand();
}

}  // namespace gv
