#include "archive/BoxSearch.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "stats/GameDone.h"
#include "platform/Journal.h"
#include "platform/Dice.h"

namespace gv {

BoxSearchState BoxSearch;

namespace {

constexpr int RosterSlots = 100;

std::size_t RosterCell(int team, int slot) {
  return static_cast<std::size_t>((team - 1) * RosterSlots + (slot - 1));
}

double Ratio(double num, double den) { return den < 1 ? 0.0 : num / den; }

// One player's game as the search compares and shows it.
struct GameLine {
  const PlayerSeasonStats& s;
  const PlayerExtraStats& x;
  double rating;
};

double BoxValue(int box, const GameLine& g) {
  const PlayerSeasonStats& s = g.s;
  switch (box) {
    case 0: return s.Fumbles;
    case 1: return s.RushAttempts;
    case 2: return s.RushYards;
    case 3: return Ratio(s.RushYards, s.RushAttempts);
    case 4: return s.Rushes10Plus;
    case 5: return s.RushFirstDowns;
    case 6: return s.RushLong;
    case 7: return s.RushTouchdowns;
    case 8: return s.Receptions;
    case 9: return s.Drops;
    case 10: return s.ReceivingTargets;
    case 11: return s.ReceivingYards;
    case 12: return Ratio(s.ReceivingYards, s.Receptions);
    case 13: return s.Receptions25Plus;
    case 14: return s.ReceivingFirstDowns;
    case 15: return s.ReceivingLong;
    case 16: return s.ReceivingTouchdowns;
    case 17: return s.PassAttempts;
    case 18: return s.PassCompletions;
    case 19: return s.PassYards;
    case 20: return s.Passes25Plus;
    case 21: return s.PassInterceptions;
    case 22: return s.PassTouchdowns;
    case 23: return s.TimesSacked;
    case 24: return g.rating;
    case 25: return s.KickReturns;
    case 26: return s.KickReturnYards;
    case 27: return Ratio(s.KickReturnYards, s.KickReturns);
    case 28: return s.KickReturnLong;
    case 29: return s.KickReturnTouchdowns;
    case 30: return s.PuntReturns;
    case 31: return s.FairCatches;
    case 32: return s.PuntReturnYards;
    case 33: return Ratio(s.PuntReturnYards, s.PuntReturns);
    case 34: return s.PuntReturnLong;
    case 35: return s.PuntReturnTouchdowns;
    case 36: return s.Punts;
    case 37: return s.PuntYards;
    case 38: return Ratio(s.PuntYards, s.Punts);
    case 39: return s.PuntTouchbacks;
    case 40: return s.PuntsInside20;
    case 41: return s.PuntsBlocked;
    case 42: return s.PuntLong;
    case 43: return s.FieldGoalsAttempted;
    case 44: return s.FieldGoalsMade;
    case 45: return s.FieldGoalLong;
    case 46: return s.ExtraPointsAttempted;
    case 47: return s.ExtraPointsMade;
    case 48: return 3.0 * s.FieldGoalsMade + s.ExtraPointsMade;
    case 49: return s.Tackles;
    case 50: return s.Stuffs;
    case 51: return s.Sacks;
    case 52: return s.Hurries;
    case 53: return s.Interceptions;
    case 54: return s.PassesDeflected;
    case 55: return s.ForcedFumbles;
    case 56: return g.x.Penalties;
    default: return 0;
  }
}

enum class Shown { Count, Average, Rating };
struct ViewColumn {
  const char* title;
  int box;  // the value of that box (-1: the column's own)
  Shown form;
  std::function<double(const GameLine&)> own;
};
struct ViewDef {
  const char* name;
  int firstBox, lastBox;  // the group the view asks about; -1 none
  std::vector<ViewColumn> columns;
};

ViewColumn C(const char* title, int box, Shown form = Shown::Count) { return {title, box, form, {}}; }
ViewColumn Own(const char* title, Shown form, std::function<double(const GameLine&)> f) {
  return {title, -1, form, std::move(f)};
}

const std::vector<ViewDef>& Views() {
  static const std::vector<ViewDef> views = {
      {"Rushing", 1, 7,
       {C("  Att", 1), C(" Yds", 2), C(" Avg", 3, Shown::Average), C("  10+", 4), C("   FD", 5), C("   Lg", 6),
        C("   TD", 7), C("      F", 0)}},
      {"Receiving", 8, 16,
       {C(" Rec", 8), C("Drop", 9), C("  Att", 10), C(" Yds", 11), C(" Avg", 12, Shown::Average), C("  25+", 13),
        C("   FD", 14), C("   Lg", 15), C("   TD", 16), C("      F", 0)}},
      {"Passing", 17, 24,
       {C(" Att", 17), C("Cmp", 18), C(" Yds", 19), Own("   Lg", Shown::Count, [](const GameLine& g) { return g.s.PassLong; }),
        Own(" Bad", Shown::Count, [](const GameLine& g) { return g.s.BadPasses; }), C("  25+", 20), C(" Int", 21),
        C("   TD", 22), C("   Sk", 23), C(" Rate", 24, Shown::Rating)}},
      {"Kick Returns", 25, 29, {C("    No", 25), C(" Yds", 26), C(" Avg", 27, Shown::Average), C("   Lg", 28), C("   TD", 29)}},
      {"Punt Returns", 30, 35,
       {C("   No", 30), C("  FC", 31), C(" Yds", 32), C(" Avg", 33, Shown::Average), C("   Lg", 34), C("   TD", 35)}},
      {"Punting", 36, 42,
       {C("   No", 36), C(" Yds", 37), C("   Lg", 42), C("   Tb", 39), C("   Bk", 41), C("   20", 40),
        C(" Avg", 38, Shown::Average)}},
      {"Kicking", 43, 48, {C(" FGA", 43), C(" FGM", 44), C("   Lg", 45), C("XPA", 46), C("XPM", 47), C(" Pts", 48)}},
      {"Defense", -1, -1,
       {C("   Tkl", 49), C("  Stf", 50), C("   Sk", 51), C("  Hur", 52), C("  Int", 53), C("  Def", 54), C("    FF", 55)}},
      {"Tackles", -1, -1, {C("  Tkl", 49)}},
      {"Sacks", -1, -1, {C("  Sk", 51)}},
      {"Interceptions", 53, 53,
       {C("  Int", 53), Own(" Yds", Shown::Count, [](const GameLine& g) { return g.s.InterceptionYards; }),
        Own(" Avg", Shown::Average, [](const GameLine& g) { return Ratio(g.s.InterceptionYards, g.s.Interceptions); }),
        Own("   Lg", Shown::Count, [](const GameLine& g) { return g.s.InterceptionLong; }),
        Own("   TD", Shown::Count, [](const GameLine& g) { return g.s.InterceptionTouchdowns; })}},
      {"Penalties", -1, -1,
       {C("   No", 56), Own(" Yds", Shown::Count, [](const GameLine& g) { return g.x.PenaltyYards; })}}};
  return views;
}

const ViewDef& CurrentView() { return Views()[static_cast<std::size_t>(std::clamp(BoxSearch.ViewIndex, 0, BoxSearchViewCount - 1))]; }

double Minimum(int box) { return Val(BoxSearch.Boxes[static_cast<std::size_t>(box)]); }
bool Active(int box) { return Minimum(box) > 0; }
bool AnyActive(int first, int last) {
  for (int b = first; b <= last; ++b)
    if (Active(b)) return true;
  return false;
}

std::string CellText(const ViewColumn& c, const GameLine& g) {
  const double v = c.box >= 0 ? BoxValue(c.box, g) : c.own(g);
  switch (c.form) {
    case Shown::Average: return Format(v, "#0.0");
    case Shown::Rating: return Format(v, "##0.0");
    default: return std::to_string(static_cast<long long>(v));
  }
}

bool IsHit(const GameLine& g, int team, int slot) {
  const PlayerSeasonStats& s = g.s;
  if (BoxSearch.RosterTeamNumbers[RosterCell(team, slot)] != team) return false;
  if (s.Games == 0) return false;
  struct Gate {
    int first, last;
    double count;
  };
  const double defense = static_cast<double>(s.Tackles) + s.Sacks + s.ForcedFumbles + s.Stuffs + s.Interceptions +
                         s.PassesDeflected + s.Hurries;
  const Gate gates[] = {{1, 7, static_cast<double>(s.RushAttempts)},  {8, 16, static_cast<double>(s.ReceivingTargets)},
                        {17, 24, static_cast<double>(s.PassAttempts)}, {25, 29, static_cast<double>(s.KickReturns)},
                        {30, 35, static_cast<double>(s.PuntReturns)},  {36, 42, static_cast<double>(s.Punts)},
                        {49, 55, defense},                             {49, 49, static_cast<double>(s.Tackles)},
                        {53, 53, static_cast<double>(s.Interceptions)}, {56, 56, static_cast<double>(g.x.Penalties)}};
  for (const Gate& gate : gates)
    if (AnyActive(gate.first, gate.last) && gate.count == 0) return false;
  for (int b = 0; b < BoxSearchMinimumCount; ++b)
    if (Active(b) && BoxValue(b, g) < Minimum(b)) return false;
  return true;
}

void SetUpGrids() {
  BoxSearchState& b = BoxSearch;
  const ViewDef& view = CurrentView();
  GridData& g = b.Grid;
  g = GridData(1, 5);
  g.FixedRows = 1;
  g.FixedCols = 0;
  const int widths[] = {0, 380, 1900, 1350, 1350};
  const char* titles[] = {"", "Wk", view.name, "Team", "Opponent"};
  for (int c = 0; c < 5; ++c) {
    g.SetColWidth(c, widths[c]);
    g.SetText(0, c, titles[c]);
  }
  for (std::size_t k = 0; k < view.columns.size(); ++k) {
    g.SetCols(g.Cols() + 1);
    g.SetText(0, g.Cols() - 1, view.columns[k].title);
    g.SetColWidth(g.Cols() - 1, 480);
  }
  if (std::string(view.name) == "Passing") g.SetColWidth(g.Cols() - 1, 580);
  GridData& h = b.HeaderGrid;
  h = GridData(1, g.Cols());
  h.FixedRows = 1;
  h.FixedCols = 0;
  for (int c = 0; c < g.Cols(); ++c) {
    h.SetColWidth(c, g.ColWidth(c));
    h.SetText(0, c, g.Text(0, c));
  }
  g.SetRowHeight(0, 0);
}

std::string CityOf(int team) { return team >= 1 && team <= MaxTeamNumber ? League.TeamCityNames[team] : std::string(); }

void StatusText() {
  const int n = BoxSearch.HitCount;
  BoxSearch.StatusLabel = n == 1 ? "1 Record Found." : std::to_string(n) + " Records Found.";
}

void ScanFile(const std::string& name) {
  BoxSearchState& b = BoxSearch;
  Game.GameFileName = name;
  if (!LoadBoxScoreFile()) return;
  Session.GameSessionActive = "N";
  const ViewDef& view = CurrentView();
  for (int side = 1; side <= 2; ++side) {
    const int team = League.SlotTeamNumber[side];
    const int other = League.SlotTeamNumber[3 - side];
    if (team < 1 || team > MaxTeamNumber) continue;
    for (int slot = 1; slot <= RosterSlots; ++slot) {
      const PlayerSeasonStats& s = League.SlotPlayerStats[GameStatSet][side][slot];
      const PlayerExtraStats& x = League.SlotPlayerExtraStats[GameStatSet][side][slot];
      League.CurrentTeamSlot = side;
      League.CurrentPlayerIndex = slot;
      League.CurrentStatSet = GameStatSet;
      double rating = 0;
      if (s.PassAttempts > 0) {
        ComputePasserRating();
        rating = PlayerSummary.PasserRating;
      }
      const GameLine line{s, x, rating};
      if (!IsHit(line, team, slot)) continue;
      ++b.HitCount;
      GridData& g = b.Grid;
      g.SetRows(g.Rows() + 1);
      const int r = g.Rows() - 1;
      g.SetText(r, 0, name);
      g.SetText(r, 1, std::to_string(Game.CurrentScheduleWeek));
      g.SetText(r, 2, b.RosterNames[RosterCell(team, slot)]);
      g.SetText(r, 3, CityOf(team));
      g.SetText(r, 4, CityOf(other));
      for (std::size_t k = 0; k < view.columns.size(); ++k)
        g.SetText(r, static_cast<int>(k) + 5, CellText(view.columns[k], line));
      StatusText();
    }
  }
}

std::string RightIn(const std::string& text, int width) { return Right(Space(16) + text, width); }

}  // namespace

const BoxSearchBoxInfo& BoxSearchBox(int box) {
  static const BoxSearchBoxInfo boxes[BoxSearchMinimumCount] = {
      {"", "Fumbles"},         {"Rushing", "Att"},    {"Rushing", "Yds"},    {"Rushing", "Avg"},
      {"Rushing", "10+"},      {"Rushing", "FD"},     {"Rushing", "Lg"},     {"Rushing", "TD"},
      {"Receiving", "Rec"},    {"Receiving", "Drop"}, {"Receiving", "Att"},  {"Receiving", "Yds"},
      {"Receiving", "Avg"},    {"Receiving", "25+"},  {"Receiving", "FD"},   {"Receiving", "Lg"},
      {"Receiving", "TD"},     {"Passing", "Att"},    {"Passing", "Comp"},   {"Passing", "Yds"},
      {"Passing", "25+"},      {"Passing", "Int"},    {"Passing", "TD"},     {"Passing", "Sk"},
      {"Passing", "Rate"},     {"Kick Ret", "No"},    {"Kick Ret", "Yds"},   {"Kick Ret", "Avg"},
      {"Kick Ret", "Lg"},      {"Kick Ret", "TD"},    {"Punt Ret", "No"},    {"Punt Ret", "FC"},
      {"Punt Ret", "Yds"},     {"Punt Ret", "Avg"},   {"Punt Ret", "Lg"},    {"Punt Ret", "TD"},
      {"Punting", "No"},       {"Punting", "Yds"},    {"Punting", "Avg"},    {"Punting", "Tb"},
      {"Punting", "20"},       {"Punting", "Bk"},     {"Punting", "Lg"},     {"Kicking", "FGA"},
      {"Kicking", "FGM"},      {"Kicking", "Lg"},     {"Kicking", "XPA"},    {"Kicking", "XPM"},
      {"Kicking", "Pts"},      {"Defense", "Tkl"},    {"Defense", "Stuff"},  {"Defense", "Sack"},
      {"Defense", "Hurry"},    {"Defense", "Int"},    {"Defense", "Def"},    {"Defense", "FF"},
      {"", "Penalties"}};
  return boxes[std::clamp(box, 0, BoxSearchMinimumCount - 1)];
}

const std::vector<std::string>& BoxSearchViewNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const ViewDef& v : Views()) out.push_back(v.name);
    return out;
  }();
  return names;
}

void ActivateBoxSearch() {
  BoxSearchState& b = BoxSearch;
  if (b.ReturningFromReport == 1) {
    b.ReturningFromReport = 0;
    return;
  }
  BusyPointerScope busy;
  // The rosters are loaded only to be searched: their loads' draws leave the games' dice alone.
  const DrawFromPresentationScope display;
  b.RosterNames.assign(static_cast<std::size_t>(MaxTeamNumber * RosterSlots), std::string());
  b.RosterTeamNumbers.assign(static_cast<std::size_t>(MaxTeamNumber * RosterSlots), 0);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (Trim(League.TeamCityNames[t]).empty()) continue;
    LoadTeamIntoSlotOne(t);
    for (int s = 1; s <= RosterSlots; ++s) {
      b.RosterNames[RosterCell(t, s)] = League.SlotPlayerIds[1][s].FullName;
      b.RosterTeamNumbers[RosterCell(t, s)] = League.SlotPlayerIds[1][s].TeamNumber;
    }
  }
}

void SearchBoxScores() {
  BoxSearchState& b = BoxSearch;
  std::vector<std::string> files = ListFiles(Folders.LeagueFolder, "*.box*");
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    const std::string text = "No Box Scores Are Available In " + Folders.LeagueFolder + "!";
    ShowMessage(text, text);
    return;
  }
  if (b.RosterTeamNumbers.empty()) ActivateBoxSearch();
  {
    BusyPointerScope busy;
    SetUpGrids();
  }
  if (!AnyActive(0, BoxSearchMinimumCount - 1) &&
      ShowMessage("Search Without Any Filters?", "Possible Lengthy Search", MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  const ViewDef& view = CurrentView();
  if (view.firstBox >= 0 && !AnyActive(view.firstBox, view.lastBox)) {
    const std::string text = "View " + UCase(view.name) + " For This Search?";
    if (ShowMessage(text, text, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  }
  std::string damaged;
  {
    BusyPointerScope busy;
    // Each box reads its teams' counters as they stood at its game's end into the league's
    // records: the league's own are held and put back, or the next save would write them.
    const auto heldMisc = League.TeamMiscRecords;
    b.HitCount = 0;
    b.Grid.SetRows(1);
    for (const std::string& name : files) {
      if (Left(name, 3) != "BOX") continue;
      if (FileLength(Folders.LeagueFolder + name) <= BoxSearchShortestFile) continue;
      // A box no game wrote stops the search by its name: its figures would be taken for a game's.
      if (BoxFileDamaged(Folders.LeagueFolder + name)) {
        damaged = Folders.LeagueFolder + name;
        break;
      }
      ScanFile(name);
    }
    League.TeamMiscRecords = heldMisc;
    StatusText();
  }
  if (!damaged.empty()) {
    ShowMessage(DamagedBoxFileText(damaged, "the search stopped at it") + " " + BoxSearch.StatusLabel, "Box Search",
                MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  ShowMessage("Search Complete. " + std::to_string(b.HitCount) + " Records Found.", "Search Complete");
}

void BoxSearchHeaderClick(int col) {
  GridData& g = BoxSearch.Grid;
  if (col < 0 || col >= g.Cols()) return;
  g.Col = col;
  g.Sort(col, col <= 4 ? GridSort::GenericAscending : GridSort::GenericDescending);
}

void BoxSearchDoubleClick(int row) {
  BoxSearchState& b = BoxSearch;
  GridData& g = b.Grid;
  if (row < 1 || row >= g.Rows()) return;
  GameDone.FilmOpenedFromReport = 0;
  const std::string path = Folders.LeagueFolder + g.Text(row, 0);
  if (BoxFileDamaged(path)) {
    ShowMessage(DamagedBoxFileText(path, "nothing of it was shown"), "Box Search", MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  const auto bytes = ReadFileBytes(path);
  if (!bytes) return;
  const std::vector<uint8_t> image(bytes->begin(), bytes->end());
  ReadBoxScoreHeader(image);
  // The printed box text: 500 lines of 100 characters from record 1501, up to the first line
  // that begins "GAME".
  std::vector<std::string> lines;
  for (int k = 0; k < 500; ++k) {
    const std::size_t at = static_cast<std::size_t>(1500 + k) * 100;
    std::string line;
    for (std::size_t i = at; i < at + 100 && i < image.size(); ++i) line += image[i] == 0 ? ' ' : static_cast<char>(image[i]);
    if (UCase(Left(line, 4)) == "GAME") break;
    lines.push_back(RTrim(line));
  }
  ForgetFailedWrite();
  if (!WriteReportFile(lines)) {
    ShowMessage("The report file " + Folders.LeagueFolder + ReportFileName + " could not be written" + WhyNotWritten() + ".",
                "Box Search");
    return;
  }
  for (int side = 1; side <= 2; ++side) {
    League.CurrentTeamSlot = side;
    League.CurrentTeamNumber = League.SlotTeamNumber[side];
    LoadTeamToShow();
  }
  b.ReturningFromReport = 1;
  GameDone.ReportScrollRedraw = 0;
  Report.ReportKind = "BOXSCORE";
  StatReportXXX();
}

std::vector<std::string> BoxSearchReportLines() {
  const GridData& g = BoxSearch.Grid;
  std::vector<std::string> lines;
  for (int r = 0; r < g.Rows(); ++r) {
    std::string line;
    for (int c = 1; c < g.Cols(); ++c) {
      const std::string& t = g.Text(r, c);
      if (c == 1) line += RightIn(t, 3);
      else if (c == 2) line += " " + PadField(t, 18) + " ";
      else if (c <= 4) line += PadField(t, 15) + " ";
      else line += RightIn(t, 6);
    }
    lines.push_back(line);
  }
  return lines;
}

void BoxSearchViewPrint() {
  BoxSearchState& b = BoxSearch;
  if (b.Grid.Rows() <= 1) {
    Beep();
    return;
  }
  b.ReturningFromReport = 1;
  if (!WriteReportFile(BoxSearchReportLines())) {
    ShowMessage("Unable to write " + Folders.LeagueFolder + ReportFileName, "Box Search");
    return;
  }
  Report.ReportKind = "DATABASE";
  StatReportXXX();
}

void ClearBoxSearchBoxes() {
  for (std::string& box : BoxSearch.Boxes) box.clear();
}

void ExitBoxSearch() {
  BoxSearch.Grid.SetRows(1);
  BoxSearch.HitCount = 0;
}

}  // namespace gv
