/*
 * Builds league-wide reports as lists of text lines, which Show writes to the report file and
 * opens. Apart from the injury history, which comes from a file, the reports walk the team numbers
 * and load each team in use into slot 1. A load replaces the team before it, so whatever a report
 * needs from a team is taken before the next load. The menu commands hold a
 * DrawFromPresentationScope from before composing until the report has been shown.
 */
#include "season/LeagueRosterReports.h"

#include <algorithm>

#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "platform/Numbers.h"
#include "platform/QuotedItems.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "season/SeasonReportFile.h"

namespace gv {

namespace {

// Past this many players the list runs on without further empty lines.
constexpr int LastBreakListed = 200;

// The injured players' lines of every team in use, an empty line after each tenth.
void InjuredPlayerLines(std::vector<std::string>& lines) {
  int listed = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!SeasonReportTeamInUse(t)) continue;
    SeasonReportLoadIntoSlotOne(t);
    // Read after the load, since slot 1 held another team until then.
    const std::string abbreviation = Trim(League.SlotTeam[1].Abbreviation);
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.CurrentInjury == 0) continue;
      ++listed;
      std::string line = RTrim(id.FullName) + "-" + abbreviation;
      SeasonReportAt(line, 25);
      // The inner Trim drops the gap left by an empty code: "QB", "" and "K" give "QB K", not two
      // spaces between them. The joined codes are then cut or padded to 9 columns.
      const std::string codes = Trim(Trim(id.OffensePosition) + " " + Trim(id.DefensePosition) + " " +
                                     Trim(id.SpecialTeamsPosition));
      line += PadField(Left(codes, 9), 9) + " ";
      line += InjuryLengthText(id.CurrentInjury, League.SlotPlayerTraits[1][p].InjuryKindLetter);
      // Part 0 means that no body part is recorded, and the line ends after the length. A name
      // such as "knee" is printed as "Knee".
      if (id.InjuryBodyPart != 0) {
        std::string part = Formations.InjuryBodyParts[id.InjuryBodyPart];
        if (!part.empty()) part = UCase(Left(part, 1)) + Mid(part, 2);
        SeasonReportAt(line, 59);
        line += part;
      }
      lines.push_back(line);
      if (listed % 10 == 0 && listed <= LastBreakListed) lines.emplace_back();
    }
  }
}

std::vector<std::string> HistoryItems() {
  return ReadQuotedItems(Folders.LeagueFolder + InjuryHistoryFileName);
}

// "#,###,##0" with its minus sign, then ",000" when salaries are counted in thousands.
std::string Money(long long amount, bool thousands) {
  // 1234567 counted in single units gives "1,234,567"; 850 counted in thousands gives "850,000".
  return Format(static_cast<double>(amount), "#,###,##0") + (thousands ? ",000" : "");
}

void Show(const std::vector<std::string>& lines, const char* kind) {
  // A failed write stops here, before the report kind changes or an older file could be shown as
  // this report.
  if (!SeasonReportWrite(lines)) return;
  Report.ReportKind = kind;
  StatReportXXX();
}

}  // namespace

std::string InjuryLengthText(int gamesOut, const std::string& outlook) {
  // The outlook letter matters for a single game only, and must be lower case; any other letter
  // reads "(out)". Three games give " 3 weeks" whatever the letter.
  if (gamesOut == 1) {
    if (outlook == "d") return " 1 week (doubtful)";
    if (outlook == "p") return " 1 week (probable)";
    if (outlook == "q") return " 1 week (questionable)";
    return " 1 week (out)";
  }
  return RightJustify(std::to_string(gamesOut), 2) + " weeks";
}

std::vector<std::string> ComposeCurrentInjuries() {
  std::vector<std::string> lines{"Injury Report", ""};
  InjuredPlayerLines(lines);
  return lines;
}

std::vector<std::string> ComposeAllInjuries() {
  std::vector<std::string> lines{"Injury Report", "", "Current Injuries", ""};
  InjuredPlayerLines(lines);
  lines.insert(lines.end(), {"", "League Injury History", ""});
  for (const std::string& item : HistoryItems()) lines.push_back(item);
  return lines;
}

std::vector<std::string> ComposeInjuryHistory() {
  std::vector<std::string> lines{"League Injury History"};
  for (const std::string& item : HistoryItems()) lines.push_back(item);
  return lines;
}

std::vector<std::string> ComposeSalaryCapReport() {
  LoadLeague();
  // Selects the unit for the whole report: nonzero sums SalaryCopy in single units, zero sums
  // Salary in thousands. Payroll, cap and room must all stay in the same unit.
  const bool whole = LeagueRules.SalaryValue != 0;
  struct Entry {
    int team = 0;
    long long payroll = 0;
  };
  // One entry for each team number, with team t at t - 1. Numbers not in use keep team 0, take
  // part in the sort and are skipped when the lines are written.
  std::vector<Entry> table(MaxTeamNumber);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!SeasonReportTeamInUse(t)) continue;
    SeasonReportLoadIntoSlotOne(t);
    long long payroll = 0;
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[1][p];
      // Roster places whose player carries another team number do not count towards the payroll.
      if (id.TeamNumber != t) continue;
      payroll += whole ? League.SlotPlayerUsage[1][p].SalaryCopy : id.Salary;
    }
    table[static_cast<std::size_t>(t - 1)] = {t, payroll};
  }
  // An exchange sort, highest payroll first; its order of equal payrolls is the report's.
  for (std::size_t i = 0; i < table.size(); ++i)
    for (std::size_t j = i; j < table.size(); ++j)
      if (table[i].payroll < table[j].payroll) std::swap(table[i], table[j]);

  // The cap is stored in thousands, so 90000 becomes 90,000,000 when payrolls are in single units
  // and stays 90000 otherwise.
  const long long cap = static_cast<long long>(LeagueRules.SalaryCapAmount) * (whole ? 1000 : 1);
  std::vector<std::string> lines{"League Salary Cap Report", ""};
  for (const Entry& e : table) {
    if (e.team == 0) continue;
    // The star needs a payroll above the cap; one exactly equal to it gets none.
    std::string line = (e.payroll > cap ? "* " : "  ") + RTrim(League.TeamCityNames[e.team]);
    SeasonReportAt(line, 20);
    line += RightJustify(Format(static_cast<double>(e.payroll), "#,###,##0"), 9) + (whole ? "" : ",000");
    if (LeagueRules.SalaryCapAmount > 0) {
      line += "   ";
      const long long room = cap - e.payroll;
      // Positive room needs its plus written here, while negative room brings its own minus from
      // Format; the second space in that case keeps the columns level. Room of exactly 0 prints
      // nothing.
      if (room > 0) line += " +" + Money(room, !whole);
      else if (room < 0) line += "  " + Money(room, !whole);
    }
    lines.push_back(line);
  }
  // The cap is printed from its stored thousands in both units, so 90000 reads "90,000,000".
  lines.insert(lines.end(), {"", "Salary Cap:" + Money(LeagueRules.SalaryCapAmount, true), "", "* Over salary cap"});
  return lines;
}

std::vector<std::string> ComposeLeagueDirectory() {
  std::vector<std::string> lines{"League Directory", "", ""};
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!SeasonReportTeamInUse(t)) continue;
    SeasonReportLoadIntoSlotOne(t);
    const TeamRecord& r = League.SlotTeam[1];
    lines.push_back(PadField(Left(r.CoachName, 20), 20));
    lines.push_back(PadField(Left(r.Address, 30), 30));
    std::string city = RTrim(r.CityAddress) + " " + PadField(Left(r.State, 2), 2) + " ";
    // The empty line after the city belongs to the branch with a postal code; without one the
    // email line follows directly.
    if (!RTrim(r.Zip).empty()) {
      lines.push_back(city + PadField(Left(r.Zip, 5), 5));
      lines.emplace_back();
    } else {
      lines.push_back(city);
    }
    lines.push_back("Email:" + PadField(Left(r.Email, 30), 30));
    // Tests the number at the start of the text, so a blank or all-zero phone leaves the bare
    // label.
    if (Val(r.Phone) > 0) {
      lines.push_back("Phone:" + PadField(Left(r.Phone, 12), 12));
      lines.emplace_back();
    } else {
      lines.push_back("Phone:");
    }
    lines.emplace_back();
  }
  return lines;
}

void CurrentInjuriesClick() {
  // Only shown: the draws of the team loads behind it leave the games' dice alone.
  const DrawFromPresentationScope display;
  // Marked off before the team loads, which overwrite slot 1, the place where a launched game
  // keeps its visiting team.
  Session.GameSessionActive = "N";
  std::vector<std::string> lines;
  {
    // The inner block ends the busy pointer once the lines are ready, before the report opens.
    BusyPointerScope busy;
    lines = ComposeCurrentInjuries();
  }
  Show(lines, InjuriesReportKind);
}

void InjuryHistoryClick() {
  const DrawFromPresentationScope display;
  // Loads no team, so it needs neither the session flag nor the busy pointer.
  Show(ComposeInjuryHistory(), InjuryHistoryReportKind);
}

void AllInjuriesClick() {
  const DrawFromPresentationScope display;
  Session.GameSessionActive = "N";
  std::vector<std::string> lines;
  {
    BusyPointerScope busy;
    lines = ComposeAllInjuries();
  }
  // Uses the same report kind as the current injuries; the two reports differ in their lines only.
  Show(lines, InjuriesReportKind);
}

void SalaryCapReportClick() {
  // Refuses before any team is loaded or the report file is touched.
  if (LeagueRules.HideRealStats == 1) {
    ShowMessage("Not Available When Hiding Stats!");
    return;
  }
  // The reports only show: the draws of the team loads behind them leave the games' dice alone.
  const DrawFromPresentationScope display;
  Show(ComposeSalaryCapReport(), SalaryCapReportKind);
}

void LeagueDirectoryClick() {
  const DrawFromPresentationScope display;
  // Composing finishes before Show runs, so the report file is written from a complete directory.
  Show(ComposeLeagueDirectory(), DirectoryReportKind);
}

}  // namespace gv
