/*
 * Builds a live view of the current game as plain control and grid data: box score text, two
 * lineup grids per side, records and logos. DualDisplay drives a refresh: it scales and places the
 * controls from the window size, collects the box lines, then fills the grids and sets the record
 * and logo side by side. The filled rows also store roster numbers in DualMonitor, and a later
 * click reads those to choose the player to open. LoadDualMonitor has to set the window size
 * before a refresh if stored sizes are to count. The remaining functions show, hide and close the
 * window.
 */
#include "display/sideviews/DualMonitor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "display/BorrowedWorkingValues.h"
#include "display/DisplayHelpers.h"
#include "display/FieldPictures.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "stats/BoxScoreText.h"
#include "platform/ReportText.h"
#include "stats/TeamStatTables.h"
#include "internet/InternetPlay.h"

namespace gv {

DualMonitorState DualMonitor;
ControlModel DualMonitorForm;

namespace {

// The design size the layout is scaled from.
constexpr double DesignWidth = 15975;
constexpr double DesignHeight = 11235;

// Positions and sizes go through here so that scaled values land on whole twips although the
// controls hold doubles.
double R(double x) { return static_cast<double>(RoundEven(x)); }

void Place(FormControl& c, double left, double top, double width, double height) {
  c.Left = R(left);
  c.Top = R(top);
  c.Width = R(width);
  c.Height = R(height);
}

// In these play states neither side's called formation is used for the lineups; FillLineups falls
// back to formation 1 for both units.
bool KickState() {
  return IsOneOf(Game.PlayboxState, {"KICKOFF", "KICKRETURN", "PUNTRETURN", "FIELDGOAL", "FIELDGOALDEFENSE"});
}

// Keeps a formation number inside the slot position tables, so an out-of-range value reads the
// first or last entry instead of memory beyond them.
int FormationEntry(int formation) { return std::clamp(formation, 0, FormationTableCount); }

// Returns an empty string for 0 or a number beyond the roster, so an unfilled slot never indexes
// the name tables.
std::string PlayerName(int side, int player) {
  if (player < 1 || player > RosterSize) return "";
  return Trim(League.PlayerFirstNames[side][player]) + " " + Trim(League.PlayerLastNames[side][player]);
}

// The grid's colours from the team's home colours, its two columns and its empty rows.
void StartGrid(DisplayGrid& grid, int side, const std::string& heading, double width) {
  // The header row and the position column use the home colours swapped against the player cells.
  // Data and Look each receive the colours, so a change to one has to be made in the other too.
  const TeamMisc& misc = SideTeamMisc(side);
  // A fresh 12 by 2 table (header plus eleven players) drops the previous refresh's text.
  // FillLineups relies on this when it skips a row without a valid player.
  grid.Data = GridData(12, 2);
  grid.Data.FixedRows = 1;
  grid.Data.FixedCols = 1;
  grid.Data.SetText(0, 1, heading);
  grid.Data.ForeColorFixed = misc.HomeBackColor;
  grid.Data.BackColorFixed = misc.HomeTextColor;
  grid.Look.ForeColorFixed = misc.HomeBackColor;
  grid.Look.BackColorFixed = misc.HomeTextColor;
  grid.Look.BackColorBkg = misc.HomeTextColor;
  grid.Look.ForeColor = misc.HomeTextColor;
  grid.Look.BackColor = misc.HomeBackColor;
  grid.Look.FirstColumnLeftAligned = true;
  // Position and name columns split the width 20 to 80: a width of 3278 gives 656 and 2622, which
  // together fill the grid exactly.
  grid.Data.SetColWidth(0, static_cast<int>(RoundEven(0.2 * width)));
  grid.Data.SetColWidth(1, static_cast<int>(RoundEven(0.8 * width)));
  for (int row = 1; row <= 11; ++row) {
    grid.Data.SetCellForeColor(row, 1, misc.HomeTextColor);
    grid.Data.SetCellBackColor(row, 1, misc.HomeBackColor);
  }
}

void FillLineups(int side, double gridWidth, double gridHeight) {
  DualMonitorState& m = DualMonitor;
  const bool kick = KickState();
  // The called formation applies only to the side now on offense and outside kicks. The other side
  // shows its formation 1 lineup, and the defense below follows the same pattern.
  const int offenseFormation = !kick && Game.OffenseSide == side ? Game.OffenseFormation : 1;
  const int defenseFormation = !kick && Game.DefenseSide == side ? Game.DefenseFormation : 1;
  const std::string nickname = Trim(League.SlotTeam[side].Nickname);

  DisplayGrid& offense = m.OffenseGrids[side];
  StartGrid(offense, side, nickname + " Offense", gridWidth);
  for (int slot = 1; slot <= 11; ++slot) {
    const int player = offenseFormation >= 1 && offenseFormation <= OffenseFormationCount
                           ? League.OffenseLineups[side][offenseFormation][slot]
                           : 0;
    // Stored even when it is 0 or invalid, so that a click on this row cannot open the player who
    // stood there at an earlier refresh.
    m.OffenseRowPlayers[side][slot] = player;
    offense.Data.SetText(slot, 0, Formations.OffenseSlotPositions[slot][FormationEntry(Game.OffenseFormation)]);
    if (player < 1 || player > RosterSize) continue;
    const PlayerRatings& r = League.SlotPlayerRatings[side][player];
    std::string text = PlayerName(side, player);
    // Slots 1 to 5 show the receiving rating, slots 7 to 11 the mean of run and pass blocking, and
    // slot 6 no rating. Blocking of 6 and 7 averages 6.5; dividing by 2.0 keeps the half that
    // integer division would lose.
    if (slot <= 5) text += " " + LineupRatingText(r.ReceivingRating);
    else if (slot >= 7) text += " " + LineupRatingText((r.RunBlocking + r.PassBlocking) / 2.0);
    else text += " ";
    offense.Data.SetText(slot, 1, text);
  }

  DisplayGrid& defense = m.DefenseGrids[side];
  StartGrid(defense, side, "Defense", gridWidth);
  for (int slot = 1; slot <= 11; ++slot) {
    const int player = defenseFormation >= 1 && defenseFormation <= DefenseFormationCount
                           ? League.DefenseLineups[side][defenseFormation][slot]
                           : 0;
    m.DefenseRowPlayers[side][slot] = player;
    defense.Data.SetText(slot, 0, Formations.DefenseSlotPositions[slot][FormationEntry(Game.DefenseFormation)]);
    if (player < 1 || player > RosterSize) continue;
    defense.Data.SetText(
        slot, 1, PlayerName(side, player) + " " + LineupRatingText(League.SlotPlayerRatings[side][player].OverallDefense));
  }
  for (DisplayGrid* grid : {&offense, &defense}) {
    // Twelve rows share a height divided by 12.5, which leaves about half a row spare. A height of
    // 3754 gives rows of 300, or 3600 in total.
    grid->Look.RowHeight = R(gridHeight / 12.5);
    for (int row = 1; row <= 11; ++row) grid->Data.SetRowHeight(row, static_cast<int>(RoundEven(gridHeight / 12.5)));
  }
}

// The box score's lines, written into a buffer of its own. The writers' side effects on the
// game (net offence, possession times, fourth-down conversions, scoring and injury texts),
// on the team totals and on the working values are made on copies and given back, so the
// game plays on exactly as without this window, and the report file is left alone.
std::vector<std::string> BoxScoreLines() {
  BorrowedWorkingValues working;
  const int statSet = League.CurrentStatSet;
  const ReportState report = Report;
  const TeamStatsState totals = TeamStats;
  const auto scoringLines = Game.ScoringLines;
  const auto netOffense = Game.TeamNetOffense;
  const auto fourthDowns = Game.FourthDownConversions;
  const std::string injuryNote = Game.InjuryStatusUpdate;
  // Each side's team record is copied before any writer runs, and is put back below by team
  // number, after a range check that guards the record table.
  OneBased<TeamMisc, 2> misc;
  for (int side = 1; side <= 2; ++side) misc[side] = SideTeamMisc(side);

  // The report settings are changed only after the copies above are taken; moving this up would
  // make the restored state keep the on-screen box settings.
  Report.OnScreenBoxPrint = 1;
  League.CurrentStatSet = GameStatSet;
  Report.ReportKind = "BOXSCORE";
  ReportText out;
  PrintBoxHeader(out);
  const std::string layout = Trim(ProgramSettings.BoxScoreLayout);
  if (layout == "EXPANDED2") {
    // PrintTeamStatTables takes no team argument, so the current slot and team number must be set
    // before each call. The visitors' tables come first.
    for (int slot = 1; slot <= 2; ++slot) {
      League.CurrentTeamSlot = slot;
      League.CurrentTeamNumber = League.SlotTeamNumber[slot];
      PrintTeamStatTables(out);
    }
  } else if (layout == "TRADITIONA") {
    PrintBoxCompactStats(out);
  } else {
    // Also the fallback for an empty or unknown layout setting.
    PrintBoxSideBySide(out);
  }

  for (int side = 1; side <= 2; ++side) {
    const int team = League.SlotTeamNumber[side];
    if (team >= 1 && team <= MaxTeamNumber) League.TeamMiscRecords[team] = misc[side];
  }
  Game.InjuryStatusUpdate = injuryNote;
  Game.FourthDownConversions = fourthDowns;
  Game.TeamNetOffense = netOffense;
  Game.ScoringLines = scoringLines;
  TeamStats = totals;
  Report = report;
  League.CurrentStatSet = statSet;
  return out;
}

void ShowLogo(int side) {
  const std::string name = Trim(SideTeamMisc(side).LogoImageFile);
  const bool nameFits = !name.empty() && name.size() >= 8 && HasFieldPictureEnding(name);
  if (!nameFits) return;
  FormControl& image = DualMonitorForm.At("TeamImage", side);
  const std::string path = InFolder(Folders.TeamLogoFolder, name);
  image.Picture.clear();
  // The picture was cleared first, so a missing, tiny (250 bytes or less) or unreadable file ends
  // with an empty path and a hidden control.
  if (FileLength(path) > 250 && PictureReadable(path)) image.Picture = path;
  image.Visible = !image.Picture.empty();
}

}  // namespace

std::string LineupRatingText(double rating) {
  if (rating > 10) return "10+";
  // Rounds to the nearest half by rounding the doubled value: 7.3 becomes 14.6, then 15, then
  // "7.5", while 7.2 becomes 14 and "7". A rating of 9.8 shows as "10"; only values above 10 reach
  // "10+".
  const double halves = std::round(rating * 2) / 2;
  if (halves == std::floor(halves)) return std::to_string(static_cast<long long>(halves));
  return std::to_string(static_cast<long long>(std::floor(halves))) + ".5";
}

void LoadDualMonitor() {
  ProgramSettingsRecord& s = ProgramSettings;
  // Any other marker value means the size fields were not yet initialised, so both are overwritten
  // once. Later loads find the marker and keep the stored size.
  if (s.Byte(DualMonitorSizeMarkerByte) != DualMonitorSizeMarker) {
    s.Byte(DualMonitorSizeMarkerByte) = DualMonitorSizeMarker;
    s.SecondWindowWidth = DualMonitorDefaultWidth;
    s.SecondWindowHeight = DualMonitorDefaultHeight;
  }
  if (s.SecondWindowWidth < 1000) s.SecondWindowWidth = DualMonitorDefaultWidth;
  if (s.SecondWindowHeight < 1000) s.SecondWindowHeight = DualMonitorDefaultHeight;
  DualMonitor.WindowWidth = s.SecondWindowWidth;
  DualMonitor.WindowHeight = s.SecondWindowHeight;
}

void DualDisplay() {
  DualMonitorState& m = DualMonitor;
  // Height and width scale independently, so the layout stretches with the window. The default
  // 16000 by 11000 gives X of about 1.002 and Y of about 0.979; fonts follow Y alone, making the
  // 11.25 point grids about 11.
  const double Y = m.WindowHeight / DesignHeight;
  const double X = m.WindowWidth / DesignWidth;
  m.ScaleX = X;
  m.ScaleY = Y;
  for (int s = 1; s <= 2; ++s) {
    FormControl& offense = DualMonitorForm.At("OffenseLineupGrid", s);
    FormControl& defense = DualMonitorForm.At("DefenseLineupGrid", s);
    FormControl& record = DualMonitorForm.At("RecordLabel", s);
    // Asked before the At call below so that it reflects the form as the last display left it; a
    // logo already showing is then not hidden again.
    const bool firstDisplay = !DualMonitorForm.Has("TeamImage", s);
    FormControl& logo = DualMonitorForm.At("TeamImage", s);
    if (firstDisplay) logo.Visible = false;  // no logo until one loads
    if (s == 1) {
      Place(offense, 90, 46, 3278 * X, 3754 * Y);
      Place(defense, 90 * X, 3879 * Y, 3278 * X, 3754 * Y);
      Place(record, 498 * X, 10423 * Y, 2462 * X, 342 * Y);
      Place(logo, 453 * X, 8039 * Y, 2508 * X, 2165 * Y);
    } else {
      Place(offense, 12691 * X, 46 * Y, 3278 * X, 3754 * Y);
      Place(defense, 12691 * X, 3879 * Y, 3278 * X, 3754 * Y);
      Place(record, 13008 * X, 10423 * Y, 2462 * X, 342 * Y);
      Place(logo, 13008 * X, 8039 * Y, 2508 * X, 2165 * Y);
    }
    offense.FontSize = defense.FontSize = 11.25 * Y;
    record.FontSize = 16 * Y;
  }
  Place(DualMonitorForm.At("BoxPicture"), 3444 * X, 0, 9170 * X, 11233 * Y);
  m.Caption = Trim(League.SlotTeam[1].LocationName) + " @ " + Trim(League.SlotTeam[2].LocationName);

  m.BoxLines.clear();
  for (const std::string& line : BoxScoreLines()) m.BoxLines.push_back(" " + line);

  // Runs after the placing loop because the lineups derive column widths and row heights from the
  // grid sizes set there.
  for (int s = 1; s <= 2; ++s) {
    const FormControl& grid = DualMonitorForm.At("OffenseLineupGrid", s);
    FillLineups(s, grid.Width, grid.Height);
    FormControl& record = DualMonitorForm.At("RecordLabel", s);
    record.Visible = false;
    const TeamRecord& t = League.SlotTeam[s];
    // A team without a finished game shows no record. Ties appear only when there are some: 9-6,
    // or 9-6-1 with one tie. The tip is built last so that it includes them.
    if (t.Wins + t.Losses + t.Ties > 0) {
      record.Caption = std::to_string(t.Wins) + "-" + std::to_string(t.Losses);
      if (t.Ties > 0) record.Caption += "-" + std::to_string(t.Ties);
      record.ToolTip = Trim(t.LocationName) + " record: " + record.Caption;
      record.Visible = true;
    }
    ShowLogo(s);
  }
}

void DualMonitorGridClick(bool offense, int side, int row) {
  // Checked first because the side indexes the row tables further down.
  if (side < 1 || side > 2) return;
  if (!InternetTurnAllowsAction()) return;
  if (Game.PlayClockInUse == "Y" && Game.PlayClockSeconds <= 9) return;
  if (row < 1 || row > 11) return;
  // Uses the roster numbers saved at the last refresh, so the click opens the player the grid is
  // showing even if the lineup has changed since.
  const int player = offense ? DualMonitor.OffenseRowPlayers[side][row] : DualMonitor.DefenseRowPlayers[side][row];
  if (player < 1 || player > RosterSize) return;
  Session.GameSessionActive = "Y";
  // The opener receives only a window name, so the slot and player are passed through these shared
  // values and must be set before the call.
  League.CurrentTeamSlot = side;
  League.CurrentPlayerIndex = player;
  OpenWindowByName("PLAYERFORM");
}

namespace {
// A function-local static is built on first use, so a hider can be installed during startup
// whatever the initialisation order of other globals.
std::function<void()>& Hider() {
  static std::function<void()> hide = [] {};
  return hide;
}
}  // namespace

// An empty function is replaced by one that does nothing, since calling an empty std::function
// would throw in ServeDualMonitor.
void SetDualMonitorHider(std::function<void()> hide) { Hider() = hide ? std::move(hide) : [] {}; }

void ServeDualMonitor(bool show) {
  if (show) OpenWindowByName(DualMonitorWindowName);
  else Hider()();
}

// The display, session and settings flags are cleared together so they agree that the window is
// off; the settings flag has to be cleared before the save to be stored.
void CloseDualMonitor() {
  Display.SecondWindowShown = 0;
  Session.SecondWindowShown = 0;
  ProgramSettings.SecondWindowOn = 0;
  SaveProgramSettings();
}

}  // namespace gv
