// The roster window's roster grid: the redraw of the tabs, the rows the other windows read,
// the selection, the header sort with each tab's remembered column and direction, the tab
// strips and the display options kept in the program settings.
#include <algorithm>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "players/PlayerWindowState.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupWork.h"
#include "roster/RosterWindow.h"
#include "roster/TeamBoardState.h"

namespace gv {

using namespace lineup;

// Its constructor calls RosterTabCaptions, whose list is a function-local static built on first
// use, so the captions are ready although this object is created at program start.
RosterWindowState RosterWindow;

// Fills the tab strips and puts each on its first tab. The order of the items gives ListIndex its
// meaning: SSTab1Click takes 0, 1 and 2 as Off, Def and Spe.
RosterWindowState::RosterWindowState() {
  FormControl& tabs = Controls.At("ROSTERTAB");
  tabs.Items = RosterTabCaptions();
  tabs.ListIndex = 0;
  Controls.At("MasterTab").Items = {"Lineups", "Depth"};
  Controls.At("MasterTab").ListIndex = 0;
  Controls.At("SSTab1").Items = {"Off", "Def", "Spe"};
  Controls.At("SSTab1").ListIndex = 0;
  Controls.At("SkillDepthTab").Items = {"QB", "RB", "BK", "WR", "TE"};
  Controls.At("SkillDepthTab").ListIndex = 0;
  Controls.At("LineDepthTab").Items = {"G", "C", "T"};
  Controls.At("LineDepthTab").ListIndex = 0;
  Controls.At("DefenseDepthTab").Items = {"DE", "DT", "ILB", "OLB", "CB", "S"};
  Controls.At("DefenseDepthTab").ListIndex = 0;
  PhotoSlotPlayer.assign(21, 0);
}

// A caption's position is the tab number kept in the settings and used for the sort memory: 21
// captions, numbers 0 to 20. RosterGridHeaderClick recognises tabs by these words, so renaming one
// changes how its columns sort.
const std::vector<std::string>& RosterTabCaptions() {
  static const std::vector<std::string> captions = {
      "Off", "QB",   "Skill",   "RB",   "WR/TE",   "OL",      "Def",     "DL",  "LB",   "DB",     "Spe",
      "Kicking", "Returns", "Special", "Play", "Usage-O", "Usage-S", "ALL", "Team", "Stats", "History"};
  return captions;
}

namespace {

RosterWindowState& W() { return RosterWindow; }
int Slot() { return League.CurrentTeamSlot; }
bool SlotValid() { return Slot() >= 1 && Slot() <= TeamSlotCount; }
FormControl& C(const char* name, int index = 0) { return RosterWindow.Controls.At(name, index); }

// The tab's byte in the sort memory (tab 0 is entry 1).
uint8_t& TabOrder(int tab) { return ProgramSettings.RosterTabSortOrders[std::clamp(tab, 0, 20) + 1]; }
// The tab is clamped before the 1 is added: -1 lands on entry 1 and 25 on entry 21. Both helpers
// return references, so callers write through them.
uint8_t& TabColumn(int tab) { return ProgramSettings.RosterTabSortColumns[std::clamp(tab, 0, 20) + 1]; }

// A roster slot read from a cell of column 0: 0 when the cell is empty or not a number.
int SlotInCell(const GridData& grid, int row) {
  if (row < 1 || row >= grid.Rows()) return 0;
  const std::string text = Trim(grid.Text(row, 0));
  // The digits-only test comes before Val, so a text such as "12A" or "-3" gives 0 whatever Val
  // would make of it.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int p = static_cast<int>(Val(text));
  return p >= 1 && p <= RosterSize ? p : 0;
}

void SaveAndRedraw() {
  SaveProgramSettings();
  DisplayRosterTabs();
}

}  // namespace

// An index outside the strip gives an empty caption, which matches no tab name.
std::string RosterTabCaption() {
  const FormControl& tabs = C("ROSTERTAB");
  const int i = tabs.ListIndex;
  if (i < 0 || i >= static_cast<int>(tabs.Items.size())) return "";
  return tabs.Items[static_cast<std::size_t>(i)];
}

int RosterTabIndex() { return C("ROSTERTAB").ListIndex; }

// Returns roster slots in the order the grid shows them, so a reader follows the current sort.
// Without a valid slot or a current team the list is empty.
std::vector<int> RosterWindowRows() {
  std::vector<int> rows;
  if (!SlotValid() || League.CurrentTeamNumber == 0) return rows;
  const GridData& grid = W().Grid;
  if (grid.Rows() > 1) {
    // Only the rows that are the team's players count.
    for (int r = 1; r < grid.Rows(); ++r) {
      const int p = SlotInCell(grid, r);
      if (p != 0 && Id(Slot(), p).TeamNumber == League.CurrentTeamNumber) rows.push_back(p);
    }
    return rows;
  }
  // The grid has not been drawn: the team's players in roster order.
  for (int p = 1; p <= RosterSize; ++p)
    if (Id(Slot(), p).TeamNumber == League.CurrentTeamNumber) rows.push_back(p);
  return rows;
}

// Applies the same row test as RosterWindowRows, so with a drawn grid entry i of both lists
// belongs to the same player; the two tests must change together. With no rows drawn this list is
// empty, while the other falls back to roster order.
std::vector<std::string> RosterWindowRowNotes() {
  std::vector<std::string> notes;
  if (!SlotValid() || League.CurrentTeamNumber == 0) return notes;
  const GridData& grid = W().Grid;
  for (int r = 1; r < grid.Rows(); ++r) {
    const int p = SlotInCell(grid, r);
    if (p != 0 && Id(Slot(), p).TeamNumber == League.CurrentTeamNumber) notes.push_back(grid.Text(r, 3));
  }
  return notes;
}

// ---- Selection ----

void RosterGridClick(int row) {
  C("Grid").BackColor = 0;  // the selection turns black with white text
  C("Grid").ForeColor = 0xFFFFFF;
  RosterGridEnterCell(row);
}

// The row chosen is the grid's current row, so a redraw highlights the player the commands take.
void RosterGridEnterCell(int row) {
  // A row without a player number, the header included, clears the selection and sends the grid's
  // current row to 0.
  W().SelectedPlayerSlot = SlotInCell(W().Grid, row);
  W().Grid.Row = W().SelectedPlayerSlot != 0 ? row : 0;
}

// Returns false and opens nothing when no player is selected. The selected slot is copied to the
// shared fields before the window opens.
bool RosterGridDoubleClick() {
  if (W().SelectedPlayerSlot <= 0) return false;
  League.CurrentPlayerIndex = W().SelectedPlayerSlot;
  TeamBoard.SelectedPlayerSlot = W().SelectedPlayerSlot;
  PlayerWindow.PlayerFormSinglePlayer = 0;
  OpenWindowByName("PLAYERFORM");
  // The player window's edits changed the slot in memory; they are stored here.
  SaveTeamIfRosterShown();
  return true;
}

// ---- Sorting ----

void RosterGridHeaderClick(int col) {
  RosterWindowState& w = W();
  League.CurrentPlayerIndex = 0;
  // The selection is dropped before the tab is checked, so a header click clears it even on a tab
  // that does not sort.
  w.SelectedPlayerSlot = 0;
  const int tab = RosterTabIndex();
  if (tab < 0 || tab >= RosterPlayerTabCount) return;
  const std::string caption = UCase(RosterTabCaption());
  int c = col;
  // Some headers stand in for column 1. On the Off tab a click on column 3 and then one on column
  // 2 count as the same column twice, so the second turns the direction round.
  if (IsOneOf(caption, {"SKILL", "RB", "WR/TE", "DL", "LB", "DB"}) && c == 3) c = 1;
  if (IsOneOf(caption, {"OFF", "DEF"}) && (c == 2 || c == 3)) c = 1;
  if (c == w.RosterSortColumn) {
    // 1 is ascending. A repeat click turns 1 into 2 and any other value, 0 included, into 1. A new
    // column keeps the tab's direction, so a tab left at 2 sorts its next column descending.
    TabOrder(tab) = TabOrder(tab) == 1 ? 2 : 1;
  } else {
    w.RosterSortColumn = c;
    TabColumn(tab) = static_cast<uint8_t>(c);
  }
  if (c >= 0 && c < w.Grid.Cols())
    w.Grid.Sort(c, TabOrder(tab) == 1 ? GridSort::GenericAscending : GridSort::GenericDescending);
  // A repeat click did not write the tab's column above, so this brings the byte into line with
  // RosterSortColumn before the settings are saved.
  TabColumn(tab) = static_cast<uint8_t>(w.RosterSortColumn);
  SaveProgramSettings();
  InitializeProgramSettings();
  League.CurrentPlayerIndex = 0;
  w.SelectedPlayerSlot = 0;
  DisplayRosterTabs();
}

// ---- Tabs ----

void RosterTabClick(int tab) {
  // The range check makes sure that the byte stored in the settings names a tab that exists.
  if (tab < 0 || tab >= RosterTabCount) return;
  C("ROSTERTAB").ListIndex = tab;
  ProgramSettings.RosterTabChoice = static_cast<uint8_t>(tab);
  SaveAndRedraw();
}

void MasterTabClick(int tab) {
  C("MasterTab").ListIndex = tab == 1 ? 1 : 0;
  DisplayRosterTabs();
  DisplayTeamLineups();
}

// Off and Def go back to the first formation, which is list position 0 but formation number 1. Spe
// changes only the side and leaves LineupFormationShown alone. The side is set before the redraw.
void SSTab1Click(int tab) {
  RosterWindowState& w = W();
  C("SSTab1").ListIndex = std::clamp(tab, 0, 2);
  switch (C("SSTab1").ListIndex) {
    case 0:
      w.RosterLineupSide = "O";
      C("OffenseList").ListIndex = 0;
      Lineup.LineupFormationShown = 1;
      break;
    case 1:
      w.RosterLineupSide = "D";
      C("DefenseList").ListIndex = 0;
      Lineup.LineupFormationShown = 1;
      break;
    default: w.RosterLineupSide = "S"; break;
  }
  DisplayTeamLineups();
}

void DepthTabClick() { DisplayDepthChartGrids(); }

// ---- Options ----

void RosterOptionClick(RosterOption option, bool on) {
  const uint8_t v = on ? 1 : 0;
  switch (option) {
    case RosterOption::Age: ProgramSettings.RosterShowAge = v; break;
    case RosterOption::Durability: ProgramSettings.RosterShowDurability = v; break;
    case RosterOption::Value: ProgramSettings.RosterShowValue = v; break;
    case RosterOption::Photos: ProgramSettings.RosterPhotos = v; break;
    case RosterOption::StarterMark: ProgramSettings.RosterStarterMark = v; break;
    // This choice has two settings, one for use during a game and one for outside it, so changing
    // it in one state leaves the other as it was.
    case RosterOption::ViewAllPlayers:
      if (InGame()) ProgramSettings.RosterViewAllPlayersInGame = v;
      else ProgramSettings.RosterViewAllPlayers = v;
      break;
  }
  // Indexed by the enumerator's value, so the names must stand in the order of RosterOption, and a
  // new option needs its name here.
  static const char* const checks[] = {"AgeCheck", "DurabilityCheck", "ValueCheck", "PhotosCheck", "STStarterCheck",
                                       "ViewAllPlayersCheck"};
  C(checks[static_cast<int>(option)]).Checked = on;
  SaveAndRedraw();
}

void StatsOptionClick(int index) {
  // With real statistics hidden the option is forced to 2, whichever button was clicked, and both
  // buttons are disabled. Otherwise 2 gives 2 and any other index gives 1.
  const bool hidden = LeagueRules.HideRealStats == 1;
  ProgramSettings.RosterStatsOption = static_cast<uint8_t>(hidden ? 2 : (index == 2 ? 2 : 1));
  for (int i : {1, 2}) {
    C("StatsOption", i).Enabled = !hidden;
    C("StatsOption", i).Checked = ProgramSettings.RosterStatsOption == i;
  }
  SaveAndRedraw();
}

void SetAllPlayersActiveClick() {
  if (ShowMessage("Set All Players Active?", "Set All Players Active?", MsgButtons::YesNo) != MsgAnswer::Yes) return;
  if (!SlotValid()) return;
  const int team = League.SlotTeamNumber[Slot()];
  // Active 0 is the active state. Only entries that carry the slot's own team number change, and a
  // team number below 1 changes nothing.
  for (int p = 1; p <= RosterSize; ++p)
    if (team >= 1 && League.SlotPlayerIds[Slot()][p].TeamNumber == team) League.SlotPlayerIds[Slot()][p].Active = 0;
  DisplayRosterTabs();
  DisplayTeamLineups();
  DisplayRosterCountAndPayroll();
  SaveTeamIfRosterShown();
}

}  // namespace gv
