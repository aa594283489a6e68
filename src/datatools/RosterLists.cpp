// The roster check lists: every rostered player with his biography, the players whose
// biography looks implausible for their position (both to the report file, shown as "DATA"),
// and the printed starter list of each team by position, starts and games.
#include <algorithm>

#include "datatools/DataTools.h"
#include "datatools/RosterTools.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/Numbers.h"
#include "platform/PagePrinter.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "platform/Journal.h"

namespace gv {

namespace {

constexpr const char* RosterListLineEnd = "\r\n";

// Writes the report file of the league folder and shows it under "DATA"; a file that cannot be
// written is told with its path.
void ShowRosterListReport(const std::string& text) {
  const std::string path = LeagueFilePath(ReportFileName);
  ForgetFailedWrite();
  if (!WriteFileBytes(path, text)) {
    TellDataTool("The report file " + path + " could not be written" + WhyNotWritten() + ".");
    return;
  }
  Report.ReportKind = "DATA";
  StatReportXXX();
}

// The print position of the player line moves to column 20 after the location; a location
// that reaches it goes on the next line.
std::string RosterListLocation(const std::string& location) {
  if (location.size() < 19) return PadField(location, 19);
  return location + RosterListLineEnd + Space(19);
}

// Right-aligned in two characters: the number with its leading blank, the last two kept.
std::string StarterTwoDigits(int n) { return Right(Space(2) + Str(static_cast<long long>(n)), 2); }

}  // namespace

std::vector<std::string> CommonSurnames() {
  return {"Smith",    "Johnson",  "Williams", "Brown",     "Jones",   "Miller",   "Davis",   "Garcia",
          "Wilson",   "Anderson", "Taylor",   "Thomas",    "Moore",   "Martin",   "Jackson", "Thompson",
          "White",    "Harris",   "Clark",    "Lewis",     "Robinson", "Walker",  "Hall",    "Young",
          "Allen",    "Wright",   "King",     "Scott",     "Green",   "Baker",    "Adams",   "Nelson",
          "Hill",     "Campbell", "Mitchell", "Roberts",   "Carter",  "Phillips", "Evans",   "Turner",
          "Parker",   "Collins",  "Edwards",  "Stewart",   "Morris",  "Murphy",   "Cook",    "Rogers",
          "Morgan",   "Cooper",   "Peterson", "Reed",      "Bailey",  "Bell",     "Howard"};
}

std::string SuspiciousGuyLine() {
  const int s = League.CurrentTeamSlot;
  const int p = League.CurrentPlayerIndex;
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  const PlayerUsage& u = League.SlotPlayerUsage[s][p];
  std::string line = RosterListLocation(League.TeamCityNames[League.CurrentTeamNumber]);
  line += PadField(id.FullName, 20);
  line += PadField(id.OffensePosition, 5) + PadField(id.DefensePosition, 5);
  line += Right("   Age:" + Str(static_cast<long long>(id.Age)), 7) + Space(4);
  line += Str(static_cast<long long>(u.HeightFeet)) + "-" +
          PadField(Trim(Str(static_cast<long long>(u.HeightInches))), 2) + " " +
          Str(static_cast<long long>(u.Weight)) + Space(2);
  line += PadField(u.College, 30);
  return line;
}

void PrintSuspiciousGuy(std::string& report, int) { report += SuspiciousGuyLine() + RosterListLineEnd; }

bool SuspiciousPlayer(int p) {
  const PlayerIdentity& id = League.SlotPlayerIds[1][p];
  const PlayerUsage& u = League.SlotPlayerUsage[1][p];
  const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][p];
  const std::string off = Trim(id.OffensePosition);
  const std::string def = Trim(id.DefensePosition);
  const int height = 12 * u.HeightFeet + u.HeightInches;
  const int weight = u.Weight;
  const int uniform = id.UniformNumber;
  const std::string& surname = League.PlayerLastNames[1][p];
  const auto& common = DataRosterTables.SuspiciousSurnames;
  if (std::find(common.begin(), common.end(), surname) != common.end()) return true;
  if (IsOneOf(def, {"DB", "CB", "S"}) && (weight > 229 || height > 75 || uniform >= 50)) return true;
  if (IsOneOf(def, {"DL", "DT", "DE"}) && (weight <= 235 || uniform <= 49)) return true;
  if (def.empty() && IsOneOf(off, {"QB", "RB", "WR", "RB-WR"}) &&
      (weight > 249 || (uniform >= 51 && uniform <= 79) || (uniform >= 90 && uniform <= 99)))
    return true;
  if (IsOneOf(off, {"OL", "C", "G", "T", "C-G", "C-T", "G-T"}) &&
      (weight <= 245 || (uniform >= 1 && uniform <= 39) || (uniform >= 90 && uniform <= 99)))
    return true;
  if (height > 74 && weight < 220 && !IsOneOf(Left(off, 2), {"QB", "WR", "RB"})) return true;
  return real.KickReturns + real.PuntReturns > 4 && weight > 234;
}

void PrintRostersWithCollege() {
  std::string report;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!DataTeamInUse(t)) continue;
    LoadTeamIntoSlotOne(t);
    for (int p = 1; p <= RosterSize; ++p) {
      if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
      League.CurrentTeamSlot = 1;
      League.CurrentTeamNumber = t;
      League.CurrentPlayerIndex = p;
      PrintSuspiciousGuy(report);
    }
    report += std::string(RosterListLineEnd) + std::string(79, '-') + RosterListLineEnd + RosterListLineEnd;
  }
  ShowRosterListReport(report);
}

void ValidStuffCheck() {
  std::string report = std::string("Suspicious List:") + RosterListLineEnd + RosterListLineEnd;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!DataTeamInUse(t)) continue;
    LoadTeamIntoSlotOne(t);
    for (int p = 1; p <= RosterSize; ++p) {
      if (League.SlotPlayerIds[1][p].TeamNumber != t || !SuspiciousPlayer(p)) continue;
      League.CurrentTeamSlot = 1;
      League.CurrentTeamNumber = t;
      League.CurrentPlayerIndex = p;
      PrintSuspiciousGuy(report);
    }
    report += RosterListLineEnd;
  }
  ShowRosterListReport(report);
}

namespace {

// Room kept free at the foot of each page: printers cannot print at the paper's very edge.
constexpr double StarterFootMargin = 360;

// A team's list runs over as many pages as it needs: a line that would pass the foot of the
// page starts the next page.
void KeepLineOnPage(PagePrinter& pr) {
  if (pr.CurrentY > 0 && pr.CurrentY + pr.TextHeight("Ag") > pr.PageHeight() - StarterFootMargin) pr.NewPage();
}

void StarterEmptyLine(PagePrinter& pr) {
  KeepLineOnPage(pr);
  pr.NewLine();
}

// Prints a text starting at a column (from 1) of the fixed-pitch line.
void StarterAtColumn(PagePrinter& pr, int column, const std::string& text) {
  pr.CurrentX = (column - 1) * pr.TextWidth(" ");
  pr.PrintText(text, false);
}

void StarterHeader(PagePrinter& pr) {
  KeepLineOnPage(pr);
  StarterAtColumn(pr, 30, "GS");
  StarterAtColumn(pr, 36, " G");
  pr.NewLine();
}

// The players of one group: those whose position (offensive or defensive, trailing blanks
// removed) is one of `codes`, with at most 20 starts and 20 games, most starts first, then most
// games, then roster order.
void StarterGroup(PagePrinter& pr, bool defense, std::initializer_list<const char*> codes) {
  std::vector<int> slots;
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentity& id = League.SlotPlayerIds[1][p];
    const std::string position = RTrim(defense ? id.DefensePosition : id.OffensePosition);
    if (!IsOneOf(position, codes)) continue;
    if (id.GamesStarted > 20 || League.SlotPlayerStats[RealStatSet][1][p].Games > 20) continue;
    slots.push_back(p);
  }
  std::stable_sort(slots.begin(), slots.end(), [](int a, int b) {
    const int startsA = League.SlotPlayerIds[1][a].GamesStarted, startsB = League.SlotPlayerIds[1][b].GamesStarted;
    if (startsA != startsB) return startsA > startsB;
    return League.SlotPlayerStats[RealStatSet][1][a].Games > League.SlotPlayerStats[RealStatSet][1][b].Games;
  });
  for (int p : slots) {
    const PlayerIdentity& id = League.SlotPlayerIds[1][p];
    KeepLineOnPage(pr);
    StarterAtColumn(pr, 1, PadField(id.FullName, 20));
    StarterAtColumn(pr, 22, PadField(defense ? id.DefensePosition : id.OffensePosition, 5));
    StarterAtColumn(pr, 30, StarterTwoDigits(id.GamesStarted));
    StarterAtColumn(pr, 36, StarterTwoDigits(League.SlotPlayerStats[RealStatSet][1][p].Games));
    pr.NewLine();
  }
}

}  // namespace

void PrintStarterList() {
  PagePrinter& pr = Services().printer->Pages();
  if (!pr.StartRun("Starter List")) return;
  pr.Font.name = "Courier New";
  pr.Font.size = 8;
  pr.Font.bold = pr.Font.italic = pr.Font.underline = false;
  bool printed = true;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!DataTeamInUse(t)) continue;
    LoadTeamIntoSlotOne(t);
    pr.CurrentX = pr.CurrentY = 0;
    pr.PrintText(PadField(League.SlotTeam[1].LocationName, 15), true);
    StarterEmptyLine(pr);
    StarterHeader(pr);
    for (const char* code : {"RB", "WR", "TE", "C", "G", "T"}) {
      StarterGroup(pr, false, {code});
      StarterEmptyLine(pr);
    }
    KeepLineOnPage(pr);
    pr.PrintText(std::string(60, '-'), true);
    StarterEmptyLine(pr);
    StarterHeader(pr);
    StarterGroup(pr, true, {"DT"});
    StarterEmptyLine(pr);
    StarterGroup(pr, true, {"DE"});
    StarterEmptyLine(pr);
    StarterGroup(pr, true, {"DL"});
    StarterEmptyLine(pr);
    StarterGroup(pr, true, {"LB", "OLB", "ILB"});
    StarterEmptyLine(pr);
    StarterGroup(pr, true, {"DB"});
    StarterEmptyLine(pr);
    StarterGroup(pr, true, {"CB"});
    StarterEmptyLine(pr);
    StarterGroup(pr, true, {"S"});
    printed = pr.EndDocument() && printed;
  }
  if (!printed) TellDataTool("The starter list could not be printed.");
}

}  // namespace gv
