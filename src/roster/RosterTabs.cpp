// The roster window's tab redraw: which view shows, the header row of the roster grid with
// its widths, the walk over the team's players with the status texts, and the finishing of
// the grid (optional columns hidden, the tab's sort, widths fitted to the window and screen).
#include "roster/RosterTabs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/lineups/GameDayRoster.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/WindowLook.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupWork.h"
#include "roster/RosterGameValues.h"
#include "roster/RosterWindow.h"

namespace gv {

using namespace lineup;

namespace {

constexpr double DesignGridWidth = 14400;  // the window width the column widths are given for
constexpr uint8_t OffForTheGame = 13;      // a game-day list entry that sits the player

FormControl& C(const char* name, int index = 0) { return RosterWindow.Controls.At(name, index); }

// The screen's aspect ratio; before the first layout the design's own.
double Aspect() { return WindowLook.ScreenAspectRatio > 0 ? WindowLook.ScreenAspectRatio : 1.77; }

bool HiddenStats() { return LeagueRules.HideRealStats == 1; }

int TeamOf(int s) { return League.SlotTeamNumber[s]; }

// The next game of the slot's team: its replay record plus one.
int NextGameNumber(int s) {
  const TeamRecord& t = League.SlotTeam[s];
  return t.Wins + t.Losses + t.Ties + 1;
}

bool UsesGameDayList(int s) { return PlanOfTeam(TeamOf(s)).UseGameDayList != 0; }

// Games per season of the player's real season in the era table (league 1).
int EraGames(int s, int p) {
  const int year = League.SlotPlayerStats[RealStatSet][s][p].SeasonYearOffset + 1850;
  return EraValue(Era.EraGamesPerSeason, 1, year);
}

bool Ejected(int s, int p) { return IsSide(s) && Game.PlayerEjected[s][p] == 1; }

// The width of a header by its trimmed, upper-cased text; -2 when the table has no row.
int WidthOfHeader(const std::string& header, bool qbTab) {
  const std::string h = UCase(Trim(header));
  const bool realSet = League.CurrentStatSet == RealStatSet;
  const bool narrow = Aspect() < 1.3;
  if (IsOneOf(h, {"SALARY", "VALUE"})) return narrow ? 480 : 500;
  if (h.empty()) return qbTab ? 80 : 160;
  struct Row {
    std::vector<std::string> texts;
    int width;
  };
  static const Row rows[] = {{{"MISC"}, 1600},
                             {{"G"}, 280},
                             {{"RTE", "ROUTE"}, 575},
                             {{"PEN"}, 355},
                             {{"B", "S"}, 210},
                             {{"SK%", "C%", "RATE"}, 450},
                             {{"INT%", "TD%"}, 430},
                             {{"Y/A", "Y/C"}, 370},
                             {{"HOLES", "BAD", "SACKS"}, -1},
                             {{"C-RATE"}, 560},
                             {{"WRK", "KR"}, 370},
                             {{"CMP"}, 410},
                             {{"DP"}, 280},
                             {{"AVE", "AVG"}, 390},
                             {{"F"}, 240},
                             {{"TD"}, 250},
                             {{"PRE", "AUD", "RET", "KO", "ATT", "BLK"}, 350},
                             {{"RUN"}, 370},
                             {{"DEF", "STF", "DEFL"}, 350},
                             {{"TKLE", "SKS", "SK"}, 370},
                             {{"HUR", "FF", "STY"}, 320},
                             {{"YDS"}, 410},
                             {{"PASS", "RUSH"}, 455},
                             {{"SACK"}, 425},
                             {{"TB", "BK"}, 270},
                             {{"FGA", "FGM", "XPA", "XPM"}, 415},
                             {{"XP%", "FG%"}, 430},
                             {{"F%"}, 380},
                             {{"PR", "FC", "PT", "KEY", "WRONG"}, 340},
                             {{"LG"}, 300},
                             {{"I", "DBL", "DUR"}, 330},
                             {{"INT"}, 310},
                             {{"DROP"}, 450},
                             {{"SHO", "REC", "RAC"}, 350},
                             {{"TGT"}, -3},
                             {{"LONG SNAPPER", "HOLDER", "CONTRACT", "ST COVERAGE"}, 1250}};
  for (const Row& r : rows) {
    for (const std::string& t : r.texts) {
      if (h != t) continue;
      if (r.width == -1) return realSet ? 0 : 490;  // the line figures exist for the replay only
      if (r.width == -3) return realSet ? 0 : 350;  // targets likewise
      return r.width;
    }
  }
  return -2;
}

// Whether the player is left out of the grid as unavailable.
bool HiddenAsUnavailable(int s, int p, int g) {
  const PlayerIdentity& id = Id(s, p);
  const PlayerUsage& u = Usage(s, p);
  const int scratch = RosterWindow.ScratchIntA;
  const bool outsideWindow = scratch < u.FirstGameAvailable || scratch > u.LastGameAvailable;
  if (!InGame()) {
    if (ProgramSettings.RosterViewAllPlayers != 0) return false;
    if (g >= 1 && g <= 20 && Traits(s, p).GameDayList[g] == OffForTheGame && UsesGameDayList(s)) return true;
    return id.CurrentInjury > 0 || outsideWindow;
  }
  if (ProgramSettings.RosterViewAllPlayersInGame != 0) return false;
  if (Ejected(s, p) || League.ScheduledOffThisGame[s][p] == 1 || League.RestPlaysLeft[s][p] > 0 || id.Active == 99 ||
      id.CurrentInjury > 0)
    return true;
  return Session.GameType != "E" && Session.PlayoffGame != "Y" && outsideWindow;
}

// The display name of the player, "Noname" written back for an empty one.
std::string DisplayName(int s, int p) {
  std::string name = League.PlayerShortNames[s][p];
  if (Trim(name).empty()) {
    name = "Noname";
    League.SlotPlayerIds[s][p].ShortName = name;
    League.PlayerShortNames[s][p] = name;
    League.PlayerLastNames[s][p] = name;
  }
  if (name.size() >= 2 && name[1] == '.') name = name.substr(2) + "," + name.substr(0, 1);
  return name;
}

// Finishing: optional columns hidden, the tab's sort, widths fitted, the header copied.
void FinishRosterGrid(int tab, const std::string& caption) {
  RosterWindowState& w = RosterWindow;
  GridData& grid = w.Grid;
  GridData& header = w.RosterGridHeader;
  const int last = grid.Cols() - 1;
  auto headerOf = [&](int c) { return UCase(Trim(grid.Text(0, c))); };
  // 1. Durability and age.
  for (int c = 3; c <= last; ++c)
    if (ProgramSettings.RosterShowDurability == 0 && headerOf(c) == "DUR") grid.SetColWidth(c, 0);
  for (int c = 1; c <= last; ++c)
    if (ProgramSettings.RosterShowAge == 0 && headerOf(c) == "AGE") grid.SetColWidth(c, 0);
  // 2. The value column.
  if (!IsOneOf(caption, {"PLAY", "USAGE-O", "USAGE-S"})) {
    if (!C("ValueCheck").Checked) grid.SetColWidth(last, 0);
    else grid.SetText(0, last, "Value");
  }
  // 3. Columns a view leaves out.
  std::vector<std::string> hidden;
  if (caption == "SKILL") hidden = {"F%", "KEY", "WORK", "WRK", "ROUTE"};
  else if (caption == "WR/TE") hidden = {"F%", "STY", "STYLE", "B", "S", "KEY", "WORK", "WRK"};
  else if (caption == "RB") hidden = {"DBL", "RAC", "ROUTE"};
  for (int c = 5; c <= last; ++c)
    if (std::find(hidden.begin(), hidden.end(), headerOf(c)) != hidden.end()) grid.SetColWidth(c, 0);
  // 4. The tab's remembered column and direction.
  const int t = std::clamp(tab, 0, RosterTabCount - 1);
  int column = ProgramSettings.RosterTabSortColumns[t + 1];
  if (column < 0 || column > last) column = 1;
  header.Col = column;
  C("RosterGridHeader").ListIndex = column;
  w.RosterSortColumn = column;
  grid.Col = column;
  grid.Sort(column, ProgramSettings.RosterTabSortOrders[t + 1] == 1 ? GridSort::GenericAscending
                                                                     : GridSort::GenericDescending);
  // 5. No player is selected after a redraw.
  League.CurrentPlayerIndex = 0;
  w.SelectedPlayerSlot = 0;
  grid.Row = 0;
  // 6. The position column takes what the others leave of the grid, within 500 to 1080.
  double others = 0;
  for (int c = 0; c <= last; ++c)
    if (c != 3) others += std::max(grid.ColWidth(c), 0);
  const double position = std::clamp(C("Grid").Width - others - 100, 500.0, 1080.0);
  if (last >= 3) grid.SetColWidth(3, static_cast<int>(RoundEven(position)));
  // 7. The screen's shape.
  double f = (Aspect() / 1.77 + 2) / 3;
  if (Aspect() < 1.3) f *= 1.05;
  for (int c = 0; c <= last; ++c)
    if (grid.ColWidth(c) > 0) grid.SetColWidth(c, static_cast<int>(RoundEven(grid.ColWidth(c) / f)));
  // 8. - 9. The header row stands in the header grid alone.
  grid.SetRowHeight(0, 0);
  header.SetRows(1);
  header.SetCols(grid.Cols());
  header.ForeColorFixed = grid.ForeColorFixed;
  header.BackColorFixed = grid.BackColorFixed;
  for (int c = 0; c <= last; ++c) {
    header.SetColWidth(c, grid.ColWidth(c));
    header.SetText(0, c, grid.Text(0, c));
  }
  // 10. - 11. The grid and the photo strip.
  C("Grid").Visible = caption != "TEAM";
  FormControl& photos = C("PlayerPhotoBox");
  if (tab < 0 || tab > 13) {
    photos.Visible = false;
  } else if (C("PhotosCheck").Checked) {
    photos.Visible = true;
    if (w.Shown) w.DisplayPlayerPhotos();
  } else {
    photos.Visible = false;
  }
  // 12. The grid ends 100 above the options frame, or above the photo strip.
  FormControl& g = C("Grid");
  double height = C("RosterDisplayOptionsFrame").Top - g.Top - 100;
  if (photos.Visible) height -= photos.Height;
  g.Height = std::max(0.0, height);
}

}  // namespace

std::string RosterStatusText(int p, const std::string& tab) {
  const int s = League.CurrentTeamSlot;
  const PlayerIdentity& id = Id(s, p);
  const PlayerTraits& traits = Traits(s, p);
  const PlayerUsage& usage = Usage(s, p);
  const bool session = InGame();
  const int rest = League.RestPlaysLeft[s][p];
  const std::string letter = Trim(traits.InjuryKindLetter);
  const int g = NextGameNumber(s);
  const bool gameDayLists = LeagueRules.PreGameInjuries != 0 && UsesGameDayList(s);
  std::string text;
  if (rest > 0) text = "  Inj-?";
  if (id.Active == 99) text = "    IA";
  const int n = id.CurrentInjury;
  if (n > 0) {
    if (usage.SuspensionGames != 0) text = session ? "  Sus" : "  Sus-" + std::to_string(n);
    else text = session ? "  Out" : "  Inj-" + std::to_string(n);
  }
  if (n == 1 && usage.SuspensionGames == 0 && !letter.empty()) text += "-" + letter;
  if (g >= 1 && g <= 20 && traits.GameDayList[g] == OffForTheGame && gameDayLists) text = "  Off";
  if (session && n == 0 && !letter.empty() && rest > 0) {
    text = "  Inj";
    const std::string u = UCase(letter);
    if (u == "P") text = "  Inj-P";
    else if (u == "Q") text = "  Inj-Q";
    else if (u == "D") text = "  Inj-D";
    else if (u == "R") text = "Temp-" + std::to_string(rest);
  }
  if (League.ScheduledOffThisGame[s][p] == 1 && gameDayLists) text = "  Off";
  const double meter = League.FatigueMeter[s][p];
  if (text.empty() && meter < 99.5) text = "   m" + std::to_string(Int(meter + 0.5)) + "%";
  if (session && Ejected(s, p)) text = "Eject";
  if (usage.OnlyPlayInEmergencies != 0) text += " E";
  text = Trim(text);
  if (text.empty() && session && Session.GameType != "E" && Session.PlayoffGame != "Y") {
    if (g < usage.FirstGameAvailable || g > usage.LastGameAvailable)
      text = "G" + std::to_string(usage.FirstGameAvailable) + "-" + std::to_string(usage.LastGameAvailable);
    if (LeagueRules.PlayoffModule == 1 && usage.LastGameAvailable < EraGames(s, p)) text = "NA";
  }
  if (ProgramSettings.RosterStarterMark != 0) {
    bool starter = false;
    if (IsOneOf(tab, {"QB", "RB", "WR/TE", "SKILL", "OL", "OFF", "USAGE-O"})) starter = League.DepthCharts[s][p][1] != 0;
    else if (IsOneOf(tab, {"DEF", "DL", "LB", "DB"})) starter = League.DefenseDepthCharts[s][p][1] != 0;
    if (starter) text = "S " + text;
  }
  return text;
}

void FillRosterGridRows(const std::string& /*pass*/) {
  RosterWindowState& w = RosterWindow;
  const int s = League.CurrentTeamSlot;
  const int tab = RosterTabIndex();
  const std::string caption = UCase(RosterTabCaption());
  const RosterView* view = RosterViewOf(caption);
  GridData& grid = w.Grid;
  const int cols = grid.Cols();
  for (int p = 1; p <= RosterSize; ++p) {
    RosterRowContext row;
    row.Slot = s;
    row.Player = p;
    row.Tab = caption;
    row.HideRealStats = HiddenStats();
    row.Stats = &League.SlotPlayerStats[std::clamp(League.CurrentStatSet, 1, StatSetCount)][s][p];
    // 1. The durability mark.
    const uint8_t trend = Traits(s, p).DurabilityTrend;
    if (!row.HideRealStats) row.DurabilityMark = trend == 99 ? "-" : trend == 101 ? "+" : "";
    // 2. Only the team's players.
    if (Id(s, p).TeamNumber != TeamOf(s)) continue;
    // 3. - 4. Name and position codes.
    const std::string name = DisplayName(s, p);
    row.OffensePosition = OffenseCode(s, p);
    row.DefensePosition = DefenseCode(s, p);
    if (row.DefensePosition == "DE-LB") row.DefensePosition = "DE-OLB";
    row.SpecialPosition = SpecialCode(s, p);
    if (row.OffensePosition.empty() && row.DefensePosition.empty() && row.SpecialPosition.empty())
      row.SpecialPosition = "KR";
    Lineup.PlayerOffensePosition = row.OffensePosition;
    Lineup.PlayerDefensePosition = row.DefensePosition;
    Lineup.PlayerSpecialPosition = row.SpecialPosition;
    // 5. The status text.
    const std::string status = RosterStatusText(p, caption);
    // 6. The game number.
    const int g = NextGameNumber(s);
    w.ScratchIntA = LeagueRules.PlayoffModule == 1 ? EraGames(s, p) + 1 : g;
    row.GameNumber = w.ScratchIntA;
    // 7. Unavailable players get no row.
    if (HiddenAsUnavailable(s, p, g)) continue;
    // 8. The view's row.
    RosterViewRow cells;
    cells.Cells.assign(static_cast<std::size_t>(std::max(cols, 6)), "");
    if (view == nullptr || !view->Fill(row, cells)) continue;
    const int r = grid.Rows();
    grid.SetRows(r + 1);
    grid.SetText(r, 0, std::to_string(p));
    grid.SetText(r, 1, std::to_string(cells.Key));
    grid.SetText(r, 2, status);
    grid.SetText(r, 3, cells.Position);
    grid.SetText(r, 4, cells.OwnName ? cells.Name : name);
    const int age = Id(s, p).Age;
    grid.SetText(r, 5, age == 0 ? "" : std::to_string(age));
    for (int c = 6; c < cols && c < static_cast<int>(cells.Cells.size()); ++c) grid.SetText(r, c, cells.Cells[c]);
  }
  FinishRosterGrid(tab, caption);
}

void DisplayRosterTabs(const std::string& pass) {
  RosterWindowState& w = RosterWindow;
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  // 1. Nothing to draw for a slot without a real season or a team.
  const int team = TeamOf(s);
  if (League.RealSeasonGames[s] == 0 || team < 1 || team > MaxTeamNumber) return;
  // In a game the redraw leaves the game's working values as it found them.
  BorrowedGameValues borrowed(InGame());
  const std::string specialCode = Lineup.PlayerSpecialPosition;
  struct KeepSpecial {
    const std::string& saved;
    bool active;
    ~KeepSpecial() {
      if (active) Lineup.PlayerSpecialPosition = saved;
    }
  } keepSpecial{specialCode, InGame()};
  // 2. - 3. Depth charts and salaries.
  DisplayDepthChartGrids();
  for (int p = 1; p <= RosterSize; ++p) {
    int32_t salary = Id(s, p).Salary;
    if (LeagueRules.SalaryValue == 1) salary = static_cast<int32_t>(Fix(Usage(s, p).SalaryCopy / 1000.0));
    RosterTally.SlotPlayerSalaries[s][p] = HiddenStats() ? 0 : salary;
  }
  // 4. - 9. Which views show.
  C("LineupPicture").Visible = C("MasterTab").ListIndex == 0;
  const std::string caption = UCase(RosterTabCaption());
  const bool gridTab = IsOneOf(caption, {"QB", "RB", "WR", "WR/TE", "SKILL", "OL", "OFF", "DEF", "DL", "LB", "DB", "ALL",
                                         "SPE", "SPECIAL", "KICKING", "RETURNS", "USAGE-O", "USAGE-S", "PLAY"});
  C("RosterGridHeader").Visible = gridTab;
  C("Grid").Visible = gridTab;
  C("Grid").Left = C("RosterGridHeader").Left;
  C("Grid").Top = C("RosterGridHeader").Top + C("RosterGridHeader").Height;
  const bool history = caption == "HISTORY";
  C("HistoryGrid").Visible = history;
  C("HistoryGridList").Visible = history;
  C("EncyclopediaList").Visible = history;
  // The schedule and ranking grids stand on the Team page, shown while it is selected.
  C("ScheduleGrid").Visible = caption == "TEAM";
  C("RankGrid").Visible = caption == "TEAM";
  if (caption == "STATS") {
    C("StatPicture").Visible = true;
    C("PlayerPhotoBox").Visible = false;
    w.PrepareRosterStatView();
    return;
  }
  C("StatPicture").Visible = false;
  if (history) {
    C("PlayerPhotoBox").Visible = false;
    w.DisplayTeamHistoryGrid();
    return;
  }
  if (caption == "TEAM") w.DisplayTeamScheduleAndRanks();
  // 10. The statistics set and the check boxes.
  League.CurrentStatSet = ProgramSettings.RosterStatsOption == 2 || HiddenStats() ? ReplayStatSet : RealStatSet;
  C("AgeCheck").Checked = ProgramSettings.RosterShowAge != 0;
  C("ValueCheck").Checked = ProgramSettings.RosterShowValue != 0;
  C("DurabilityCheck").Checked = ProgramSettings.RosterShowDurability != 0;
  C("PhotosCheck").Checked = ProgramSettings.RosterPhotos != 0;
  // 11. The photo strip's rows.
  w.RosterRowPlayers.clear();
  w.RosterRowCount = 0;
  // 12. The grid, cleared, with the columns every tab shares.
  GridData& grid = w.Grid;
  grid = GridData(1, 14);
  const TeamMisc& misc = League.TeamMiscRecords[team];
  grid.ForeColorFixed = misc.HomeTextColor;
  grid.BackColorFixed = misc.HomeBackColor;
  C("Grid").Visible = false;
  const bool qbTab = caption == "QB";
  const bool narrow = Aspect() < 1.3;
  const bool ageOrValue = ProgramSettings.RosterShowAge != 0 || ProgramSettings.RosterShowValue != 0;
  const bool noAge = ProgramSettings.RosterShowAge == 0 || IsOneOf(caption, {"USAGE-O", "USAGE-S", "PLAY"});
  int nameWidth = qbTab ? 800 : caption == "ALL" ? 1800 : 1100;
  if (narrow) nameWidth = 680;
  const char* const headers[6] = {"", "", "Status", "Pos", "Player", "Age"};
  const int widths[6] = {0, 0, qbTab && ageOrValue ? 450 : 710, qbTab ? 450 : 750, nameWidth, noAge ? 0 : 360};
  for (int c = 0; c < 6; ++c) {
    grid.SetText(0, c, headers[c]);
    grid.SetColWidth(c, widths[c]);
  }
  grid.SetText(0, 6, "  G");
  // 13. The view's columns.
  if (const RosterView* view = RosterViewOf(caption)) {
    grid.SetCols(view->Columns);
    int c = 6;
    for (const char* h : view->Headers) grid.SetText(0, c++, h);
    c = 6;
    for (int width : view->Widths) {
      if (width >= 0) grid.SetColWidth(c, width);
      ++c;
    }
  }
  const int last = grid.Cols() - 1;
  // 14. The value column.
  if (!IsOneOf(caption, {"PLAY", "USAGE-O", "USAGE-S"})) {
    grid.SetText(0, last, " Value");
    if (!C("ValueCheck").Checked) grid.SetColWidth(last, 0);
  }
  // 15. Widths by header.
  for (int c = 5; c <= last; ++c) {
    const int width = WidthOfHeader(grid.Text(0, c), qbTab);
    if (width != -2) grid.SetColWidth(c, width);
  }
  // 16. The window's width.
  const double scale = w.WindowWidth > 0 ? w.WindowWidth / DesignGridWidth : 1.0;
  for (int c = 0; c <= last; ++c)
    if (grid.ColWidth(c) >= 0) grid.SetColWidth(c, static_cast<int>(RoundEven(grid.ColWidth(c) * scale)));
  // 17. The header grid.
  w.RosterGridHeader.SetCols(grid.Cols());
  w.RosterGridHeader.ForeColorFixed = grid.ForeColorFixed;
  w.RosterGridHeader.BackColorFixed = grid.BackColorFixed;
  // 18. The rows.
  FillRosterGridRows(pass);
}

}  // namespace gv
