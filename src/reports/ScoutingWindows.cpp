/*
 * Runs the scouting window in its two kinds, one team's and the whole league's, on one shared
 * state structure. Loading places the controls and fills the filter lists; after that a changed
 * list choice goes through ScoutSelectListEntry to the display function of the tab shown, which
 * builds a filter, clears its grid, tallies the logs and writes the result. Side 0 is offence and
 * side 1 defence, both as control index and as tab number. ScoutWindowReady holds the display back
 * until loading is done. Printing takes its text from the grid as it stands and does not count
 * again.
 */
#include "reports/ScoutingWindows.h"

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/WindowLook.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "reports/WeekReports.h"
#include "platform/Journal.h"

namespace gv {

ScoutingWindowsState ScoutWindows;

namespace {

// The designed window, in twips. Frames and grids sit on the tab control; the lists and their
// captions sit in the frames.
constexpr double DesignWidth = 10800;
constexpr double DesignHeight = 8200;
constexpr double DesignFontSize = 8.25;

// One control in design units; PlaceControl multiplies them by the window's scale.
struct Place {
  const char* name;
  int index;  // -1: one control per side (index 0 and 1 at the same place)
  double left, top, width, height;
  const char* caption;
};

// Used for both kinds of window, which differ only in their buttons. The two frames share one
// place, so whichever is in front decides which side's lists can be seen.
constexpr Place TeamDesign[] = {
    {"SSTab1", 0, 60, 60, 10680, 7360, ""},
    {"Frame1", -1, 135, 450, 3000, 6800, ""},
    {"Label1", -1, 120, 240, 2760, 240, "Down"},
    {"DownList", -1, 120, 500, 2760, 1180, ""},
    {"Label3", -1, 120, 1760, 2760, 240, "To Go"},
    {"ToGoList", -1, 120, 2020, 2760, 1400, ""},
    {"Label2", -1, 120, 3500, 2760, 240, "Yards To Goal"},
    {"YardsToGoalList", -1, 120, 3760, 2760, 960, ""},
    {"Label4", -1, 120, 4800, 2760, 240, "Formation"},
    {"FormationList", -1, 120, 5060, 2760, 1600, ""},
    {"OffGrid", 0, 3300, 450, 7300, 6800, ""},
    {"DefGrid", 0, 3300, 450, 7300, 6800, ""},
    {"BlowoutCheck", 0, 195, 7560, 3000, 300, "Include Blowout Plays"},
};

constexpr Place TeamButtons[] = {
    {"Command2", 0, 6600, 7500, 1900, 450, "View/Print"},
    {"Command1", 0, 8700, 7500, 1900, 450, "Exit"},
};

constexpr Place LeagueButtons[] = {
    {"OkCommand", 0, 8700, 7500, 1900, 450, "Ok"},
};

const char* const SideFrameCaptions[2] = {"Offensive Scout Filter", "Defensive Scout Filter"};

bool IsTeam(const ScoutWindowState& w) { return w.Kind == ScoutWindowKind::Team; }

// Places are always worked out from the design and not from where the control is now, so placing
// again at another scale does not add up the scales.
void PlaceControl(ScoutWindowState& w, const Place& p, int index) {
  FormControl& c = w.Form.At(p.name, index);
  c.Left = p.left * w.LayoutScaleX;
  c.Top = p.top * w.LayoutScaleY;
  c.Width = p.width * w.LayoutScaleX;
  c.Height = p.height * w.LayoutScaleY;
  c.FontName = "Arial";
  // The font follows the vertical scale alone, so that text keeps fitting the height of its
  // control.
  c.FontSize = DesignFontSize * w.LayoutScaleY;
  // A caption already set survives a second placing.
  if (c.Caption.empty()) c.Caption = p.caption;
}

void PlaceAll(ScoutWindowState& w) {
  auto place = [&w](const Place& p) {
    if (p.index >= 0) {
      PlaceControl(w, p, p.index);
    } else {
      PlaceControl(w, p, 0);
      PlaceControl(w, p, 1);
    }
  };
  for (const Place& p : TeamDesign) place(p);
  if (IsTeam(w)) {
    for (const Place& p : TeamButtons) place(p);
  } else {
    for (const Place& p : LeagueButtons) place(p);
  }
  // Set after the table was placed, because the table holds no caption for the frames.
  for (int side = 0; side <= 1; ++side) w.Form.At("Frame1", side).Caption = SideFrameCaptions[side];
  for (const char* grid : {"OffGrid", "DefGrid"}) {
    FormControl& g = w.Form.At(grid);
    // This has to follow the placing, which gives every control Arial. The cells are lined up with
    // blanks, and that only works in a font of fixed pitch.
    g.FontName = "Courier New";
    g.FixedPitch = true;
    g.FontBold = !IsTeam(w);
  }
  w.WindowWidth = DesignWidth * w.LayoutScaleX;
  w.WindowHeight = DesignHeight * w.LayoutScaleY;
}

// "Any" takes position 0, so a formation's place in the list is its number and can be used as the
// filter value unchanged.
std::vector<std::string> FormationItems(int side) {
  std::vector<std::string> items{"Any"};
  const int count = side == 0 ? ScoutOffenseFormations : ScoutDefenseFormations;
  const auto& names = side == 0 ? Formations.OffenseFormationNames : Formations.DefenseFormationNames;
  for (int f = 1; f <= count; ++f) items.push_back(names[f]);
  return items;
}

// Items are set before an entry is chosen, since ScoutSelectListEntry ignores an index the list
// does not hold. The order of the items is fixed by the codes in the logs: position 3 of the to-go
// list has to be range 3, "5 to 8 yards".
void FillSideLists(ScoutWindowState& w, int side) {
  w.Form.At(ScoutDownList, side).Items = {"Any", "1st", "2nd", "3rd", "4th"};
  w.Form.At(ScoutToGoList, side).Items = {"Any",          "0 to 1 yards",  "2 to 4 yards",
                                          "5 to 8 yards", "9 to 11 yards", "12+ yards"};
  w.Form.At(ScoutYardsToGoalList, side).Items = {"Any", "To Opponents 30", "Inside Opponents 30",
                                                 "Inside Opponents 10"};
  for (const char* list : {ScoutDownList, ScoutToGoList, ScoutYardsToGoalList}) ScoutSelectListEntry(w, list, side, 0);
  w.Form.At(ScoutFormationList, side).Items = FormationItems(side);
  ScoutSelectListEntry(w, ScoutFormationList, side, 0);
}

// A missing list gives -1, which the filter takes as open.
int ChosenIndex(const ScoutWindowState& w, const char* list, int side) {
  const FormControl* c = w.Form.Find(list, side);
  return c != nullptr ? c->ListIndex : -1;
}

// Gives an empty text when the list is missing or has no valid choice, so the printed heading just
// shows nothing after its label.
std::string ChosenText(const ScoutWindowState& w, const char* list, int side) {
  const FormControl* c = w.Form.Find(list, side);
  if (c == nullptr || c->ListIndex < 0 || c->ListIndex >= static_cast<int>(c->Items.size())) return "";
  return c->Items[static_cast<std::size_t>(c->ListIndex)];
}

// The team number the team window scouts, 0 when the slot holds none.
int ScoutedTeamNumber() {
  // The slot is checked before it is used as an index, and the team number before callers use it
  // to index the logs.
  const int slot = League.CurrentTeamSlot;
  if (slot < 1 || slot > TeamSlotCount) return 0;
  const int team = League.SlotTeamNumber[slot];
  return team >= 1 && team <= MaxTeamNumber ? team : 0;
}

// A blank city name marks an unused team number, which the league totals leave out.
bool TeamInUse(int team) { return !Trim(League.TeamCityNames[team]).empty(); }

std::string ScoutedLocation() {
  const int slot = League.CurrentTeamSlot;
  if (slot < 1 || slot > TeamSlotCount) return "";
  return RTrim(League.SlotTeam[slot].LocationName);
}

// The game's distance and field zone in the ranges the play logging writes.
int ToGoRangeOf(int yards) {
  // The results are positions in the to-go list: 7 yards gives 3. Whatever is not within 0 to 11
  // ends as 5.
  if (yards >= 0 && yards <= 1) return 1;
  if (yards >= 2 && yards <= 4) return 2;
  if (yards >= 5 && yards <= 8) return 3;
  if (yards >= 9 && yards <= 11) return 4;
  return 5;
}

// The limits belong to the farther zone: 30 yards still gives 1 and 10 still gives 2, while 9
// gives 3.
int GoalZoneOf(int yards) {
  if (yards >= 30) return 1;
  if (yards >= 10) return 2;
  return 3;
}

// Recomputes the grid of the tab shown.
void DisplayShownTab(ScoutWindowState& w) {
  if (w.Tab == 0) {
    DisplayScoutOffense(w);
  } else {
    DisplayScoutDefense(w);
  }
}

}  // namespace

// List positions go into the filter as they are, which works because "Any" is at 0 and the others
// follow the log codes. If there is no blowout box, blowout plays are included.
ScoutFilter ScoutFilterOf(const ScoutWindowState& w, int side) {
  ScoutFilter f;
  f.Down = ChosenIndex(w, ScoutDownList, side);
  f.ToGo = ChosenIndex(w, ScoutToGoList, side);
  f.Zone = ChosenIndex(w, ScoutYardsToGoalList, side);
  f.Formation = ChosenIndex(w, ScoutFormationList, side);
  const FormControl* check = w.Form.Find("BlowoutCheck");
  f.IncludeBlowouts = check == nullptr || check->Checked;
  return f;
}

// The team's offensive frame comes forward even while the window is loading; the counting waits
// for ScoutWindowReady.
void DisplayScoutOffense(ScoutWindowState& w) {
  if (IsTeam(w)) w.Form.BringToFront("Frame1", 0);
  if (w.ScoutWindowReady != 1) return;
  const ScoutFilter filter = ScoutFilterOf(w, 0);
  ClearScoutGrid(w.OffGrid, w.Form.At("OffGrid").Width);
  OffenseScoutTally tally;
  if (IsTeam(w)) {
    const int team = ScoutedTeamNumber();
    // The grid was cleared above, so no team or an empty log leaves it blank. "No Matching Plays"
    // appears only when the log has entries and none was counted.
    if (team == 0 || ScoutingLogLength(League.TeamOffenseScouting[team]) == 0) return;
    TallyOffenseScouting(League.TeamOffenseScouting[team], filter, tally);
  } else {
    // All teams go into one tally, so a team weighs by its number of plays: 10 runs in 20 plays
    // and 30 runs in 30 plays give 40 of 50, or 80.0, and not the mean of the two percentages.
    for (int team = 1; team <= MaxTeamNumber; ++team)
      if (TeamInUse(team)) TallyOffenseScouting(League.TeamOffenseScouting[team], filter, tally);
  }
  WriteOffenseScoutGrid(w.OffGrid, tally);
}

// Works like the offensive display on the defensive logs, lists and grid, except that its frame
// comes forward only once the window is ready.
void DisplayScoutDefense(ScoutWindowState& w) {
  if (w.ScoutWindowReady != 1) return;
  if (IsTeam(w)) w.Form.BringToFront("Frame1", 1);
  const ScoutFilter filter = ScoutFilterOf(w, 1);
  ClearScoutGrid(w.DefGrid, w.Form.At("DefGrid").Width);
  DefenseScoutTally tally;
  if (IsTeam(w)) {
    const int team = ScoutedTeamNumber();
    if (team == 0 || ScoutingLogLength(League.TeamDefenseScouting[team]) == 0) return;
    TallyDefenseScouting(League.TeamDefenseScouting[team], filter, tally);
  } else {
    for (int team = 1; team <= MaxTeamNumber; ++team)
      if (TeamInUse(team)) TallyDefenseScouting(League.TeamDefenseScouting[team], filter, tally);
  }
  WriteDefenseScoutGrid(w.DefGrid, tally);
}

void FbResizeScout(ScoutWindowState& w) {
  w.Form.At("Form").BackColor = 0x004000;  // a dark green (red 0, green 64, blue 0)
  // The scales must be stored before PlaceAll, which reads them for every control and for the
  // window's own size.
  const WindowSizing sizing = SizeWindowAtLoad(DesignWidth, DesignHeight, 0.8, 0.95);
  w.LayoutScaleX = sizing.ScaleX;
  w.LayoutScaleY = sizing.ScaleY;
  PlaceAll(w);
  w.Form.BringToFront("Frame1", 0);
}

// Does its work once per window state; later calls return at once.
void ScoutWindowLoad(ScoutWindowState& w) {
  if (w.Loaded) return;
  w.Loaded = true;
  // Filling the lists chooses entries, and each new choice asks for a display. The grids are only
  // created further down, so the display has to be held back until then.
  w.ScoutWindowReady = 0;
  w.LayoutScaleX = w.LayoutScaleY = 1;
  PlaceAll(w);
  w.Form.At("BlowoutCheck").Checked = true;
  for (int side = 0; side <= 1; ++side) FillSideLists(w, side);
  w.OffGrid = GridData(2, 3);
  w.DefGrid = GridData(2, 3);
  for (GridData* g : {&w.OffGrid, &w.DefGrid}) g->FixedCols = 0;
  // The league window stays at scale 1 here and is first counted by ScoutWindowActivate.
  if (!IsTeam(w)) {
    w.ScoutWindowReady = 1;
    return;
  }
  FbResizeScout(w);
  w.ScoutWindowReady = 1;
  w.Form.BringToFront("Frame1", 0);
  w.Form.SendToBack("Frame1", 1);
  ScoutSelectListEntry(w, ScoutDownList, 0, 0);
  // Entry 0 was already chosen when the lists were filled, so the selection above changes nothing
  // and this call draws the first grid.
  DisplayScoutOffense(w);
}

// Counts again at each activation, so changes in the logs since the last showing are picked up.
// The league window refreshes both grids.
void ScoutWindowActivate(ScoutWindowState& w) {
  ScoutWindowLoad(w);
  if (IsTeam(w)) {
    w.Caption = ScoutedLocation() + " Scouting Report";
    w.OffGrid.Clear();
    DisplayScoutOffense(w);
  } else {
    w.Caption = ScoutLeagueCaption;
    w.OffGrid.Clear();
    DisplayScoutOffense(w);
    DisplayScoutDefense(w);
  }
  // Comes last, because it chooses entries in lists that must already be filled and may change the
  // tab.
  if (Session.GameSessionActive == "Y") ScoutGamePreset(w);
}

// Sets both sides' lists to the situation of the running game. Third down with 7 yards to go and
// 25 yards to the goal chooses "3rd", "5 to 8 yards" and "Inside Opponents 30".
void ScoutGamePreset(ScoutWindowState& w) {
  for (int side = 0; side <= 1; ++side) {
    // A down the list does not hold keeps the list's choice.
    if (Game.CurrentDown >= 0 && Game.CurrentDown <= 4) ScoutSelectListEntry(w, ScoutDownList, side, Game.CurrentDown);
    ScoutSelectListEntry(w, ScoutToGoList, side, ToGoRangeOf(Game.YardsToGo));
    ScoutSelectListEntry(w, ScoutYardsToGoalList, side, GoalZoneOf(Game.YardsToGoal));
  }
  // Formation 0 chooses "Any"; a number outside the list leaves the earlier choice.
  if (Game.OffenseFormation >= 0 && Game.OffenseFormation <= ScoutOffenseFormations)
    ScoutSelectListEntry(w, ScoutFormationList, 0, Game.OffenseFormation);
  if (Game.DefenseFormation >= 0 && Game.DefenseFormation <= ScoutDefenseFormations)
    ScoutSelectListEntry(w, ScoutFormationList, 1, Game.DefenseFormation);
  // Shows the side the current team is playing: the offence tab when its slot has the ball, the
  // defence tab when it defends. Slot 0 leaves the tab as it is.
  const int slot = League.CurrentTeamSlot;
  if (slot != 0 && slot == Game.OffenseSide) {
    ScoutChooseTab(w, 0);
  } else if (slot != 0 && slot == Game.DefenseSide) {
    ScoutChooseTab(w, 1);
  }
}

// Index -1 is accepted and clears the choice. An index past the end, or the one already chosen,
// does nothing, so the logs are counted again only after a real change.
void ScoutSelectListEntry(ScoutWindowState& w, const std::string& list, int side, int index) {
  FormControl& c = w.Form.At(list, side);
  if (index < -1 || index >= static_cast<int>(c.Items.size()) || c.ListIndex == index) return;
  c.ListIndex = index;
  ScoutFilterClicked(w);
}

void ScoutFilterClicked(ScoutWindowState& w) { DisplayShownTab(w); }

void ScoutSetBlowoutCheck(ScoutWindowState& w, bool checked) { w.Form.At("BlowoutCheck").Checked = checked; }

void ScoutChooseTab(ScoutWindowState& w, int tab) {
  if (tab != 0 && tab != 1) return;
  const bool changed = w.Tab != tab;
  // Stored before the display, which looks at the tab to decide which side to count.
  w.Tab = tab;
  // The grid brought into view is recomputed, so it always matches the filters shown beside it.
  if (changed) DisplayShownTab(w);
}

// Builds the printed report from the lists and the grid of the tab shown. Each grid row becomes a
// line, empty ones too, so a full grid of 99 rows gives 103 lines with the four above it.
ReportText ScoutReportLines(const ScoutWindowState& w) {
  const int t = w.Tab == 1 ? 1 : 0;
  ReportText out;
  out.push_back(ScoutedLocation() + " Scouting Report: " + (t == 0 ? "Offense" : "Defense"));
  out.emplace_back();
  out.push_back("Down: " + ChosenText(w, ScoutDownList, t) + Space(5) + "To Go: " + ChosenText(w, ScoutToGoList, t) +
                Space(5) + "Yards To Goal: " + ChosenText(w, ScoutYardsToGoalList, t) + Space(5) +
                "Formation: " + ChosenText(w, ScoutFormationList, t) + Space(5));
  out.emplace_back();
  const GridData& grid = t == 0 ? w.OffGrid : w.DefGrid;
  {
    LineComposer line(out);
    for (int r = 0; r < grid.Rows(); ++r) {
      // The second and third grid columns are set at positions 30 and 60; a formation cell with a
      // name padded to 16 and a figure of 5 ends well before the first of them.
      line.Put(grid.Text(r, 0)).Tab(30).Put(grid.Text(r, 1)).Tab(60).Put(grid.Text(r, 2)).EndLine();
    }
  }
  return out;
}

void ScoutViewPrint(ScoutWindowState& w) {
  const ReportText lines = ScoutReportLines(w);
  // An unwritten file would show an earlier report in its place.
  ForgetFailedWrite();
  // On failure the function leaves before the shared report state is touched, so the report held
  // there stays.
  if (!WriteReportFile(lines)) {
    ShowMessage("Unable to write " + Folders.LeagueFolder + ReportFileName + WhyNotWritten(), w.Caption, MsgButtons::Ok);
    return;
  }
  Report.ReportLines = lines;
  // The scouting report needs no treatment of its own; a kind left over from an earlier
  // report (a box score's, the fine print's) must not apply to it.
  Report.ReportKind.clear();
  // Called last, when the file, the lines and the cleared kind are all in place for it.
  StatReportXXX();
}

}  // namespace gv
