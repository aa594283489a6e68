// The situation edit window's lists, checks and write-back.
#include "gamewindow/manualentry/ManualEntryEdit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

// Lets the user correct the game situation through pick lists and writes the result back into Game
// and League. LoadManualEntryEdit builds the lists, ActivateManualEntryEdit fills them through
// Show, and SaveManualEntryEdit reads them through Value, checks them and stores them. Show and
// Value share KeptValues, whose entry overrides the list's index. Loading has to come before
// activating, because Show needs filled lists to find an index.
ManualEntryEditState ManualEntryEdit;
ControlModel ManualEntryEditForm;

namespace {

constexpr double RowTop = 600, RowStep = 420, RowHeight = 315;
constexpr double DesignFont = 8;

FormControl& List(int i) { return ManualEntryEditForm.At("Combo1", i); }
FormControl& Caption(int i) { return ManualEntryEditForm.At("Label1", i); }

void Put(FormControl& c, double left, double top, double width, double height, const std::string& caption = "") {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.Caption = caption;
  c.FontSize = DesignFont;
}

// Item n lands at position n - first, which Show and Value count on. A range with first above last
// leaves the list empty.
void Numbers(int list, int first, int last) {
  FormControl& c = List(list);
  c.Items.clear();
  for (int n = first; n <= last; ++n) c.Items.push_back(std::to_string(n));
  c.ListIndex = -1;
}

// Selects the item of `value` (its index is value - first), or keeps the value the list cannot show.
void Show(int list, long long value, int first = 0) {
  FormControl& c = List(list);
  const long long index = value - first;
  if (index >= 0 && index < static_cast<long long>(c.Items.size())) {
    c.ListIndex = static_cast<int>(index);
    ManualEntryEdit.KeptValues.erase(list);
  } else {
    c.ListIndex = -1;
    // A score of 210 in a list of 0 to 199 leaves nothing selected and is remembered here, so
    // Value still returns 210.
    ManualEntryEdit.KeptValues[list] = static_cast<int>(value);
  }
}

// The value a list stands for now.
int Value(int list, int first = 0) {
  const auto kept = ManualEntryEdit.KeptValues.find(list);
  if (kept != ManualEntryEdit.KeptValues.end()) return kept->second;
  return List(list).ListIndex + first;
}

int TeamOf(int slot) { return League.SlotTeamNumber[slot]; }
// Indexes by team number without a check, so callers test HasTeam first. It returns a reference,
// which lets the save assign through it.
double& Possession(int slot) { return League.TeamMiscRecords[TeamOf(slot)].TimeOfPossession[1]; }
bool HasTeam(int slot) { return TeamOf(slot) >= 1 && TeamOf(slot) <= MaxTeamNumber; }

void BuildControls() {
  ManualEntryEditForm.Clear();
  const char* situation[] = {"Quarter", "Min", "Sec", "Down", "To Go", "To Goal", "Offense"};
  for (int i = 0; i <= 6; ++i) {
    const double top = RowTop + i * RowStep;
    Put(Caption(i), 120, top, 900, RowHeight, situation[i]);
    Put(List(i), 1080, top, i == 6 ? 1800 : 900, RowHeight);
  }
  Put(Caption(7), 120, RowTop + 8 * RowStep, 8160, RowHeight,
      "Player stats (and team totals) may be edited by right clicking a player via the roster screen.");
  const char* rows[] = {"Points", "FD", "Penalty/Yds", "Turnovers", "Time Poss", "3rd Down", "4th Down"};
  // The team totals: per row one list, or two side by side.
  const int firstOfRow[] = {0, 1, 2, 4, 5, 7, 9};
  // The list number is 11 * slot + firstOfRow + k, so slot 1 owns 11 to 21 and slot 2 owns 22 to
  // 32. The penalty pair of slot 2, for example, is 22 + 2 = 24 and 25.
  const int listsInRow[] = {1, 1, 2, 1, 2, 2, 2};
  for (int r = 0; r < 7; ++r) {
    const double top = RowTop + r * RowStep;
    Put(Caption(8 + r), 3060, top, 1440, RowHeight, rows[r]);
    for (int slot = 1; slot <= 2; ++slot) {
      const double column = slot == 1 ? 4560 : 6480;
      for (int k = 0; k < listsInRow[r]; ++k)
        Put(List(11 * slot + firstOfRow[r] + k), column + k * 900, top, 840, RowHeight);
    }
  }
  for (int slot = 1; slot <= 2; ++slot) Put(ManualEntryEditForm.At("TeamCommand", slot), slot == 1 ? 4560 : 6480, 120, 1740, 400);
  Put(ManualEntryEditForm.At("CancelCommand"), 5400, RowTop + 9 * RowStep, 1320, 420, "Cancel");
  Put(ManualEntryEditForm.At("SaveCommand"), 6840, RowTop + 9 * RowStep, 1320, 420, "Save");
  // Only the visitors' time of possession is edited.
  List(27).Visible = List(28).Visible = false;
}

}  // namespace

void LoadManualEntryEdit() {
  BusyPointerScope busy;
  BuildControls();
  Numbers(0, 1, 10);
  Numbers(1, 0, LeagueRules.QuarterMinutes);
  Numbers(2, 0, 59);
  Numbers(3, 1, 4);
  // The range is fixed from the ball spot at load time. A distance beyond it later is carried by
  // KeptValues; a negative spot still leaves the item 0.
  Numbers(4, 0, std::max(0, static_cast<int>(Game.YardsToGoal)));
  Numbers(5, 1, 99);
  List(6).Items.clear();
  for (int list = 11; list <= 32; ++list) {
    // Lists 11 and 22 both give row 0, so one rule serves both teams: 4 is turnovers, 5 and 6 are
    // minutes and seconds of possession.
    const int row = list % 11;
    Numbers(list, 0, row == 4 ? 99 : row == 5 || row == 6 ? 59 : 199);
  }
  // Fitted to the screen, keeping the design shape.
  const WindowSizing sizing = SizeWindowAtLoad(ManualEntryEditDesignWidth, ManualEntryEditDesignHeight, 0.6, 0.6);
  const double x = sizing.Width / ManualEntryEditDesignWidth, y = sizing.Height / ManualEntryEditDesignHeight;
  for (const auto& [key, control] : ManualEntryEditForm.Controls()) {
    // Scales the design measures in place, which works because BuildControls has just reset them;
    // a second pass without it would scale twice.
    FormControl& c = ManualEntryEditForm.At(key.first, key.second);
    c.Left *= x;
    c.Width *= x;
    c.Top *= y;
    c.Height *= y;
    c.FontSize *= y;
  }
  ManualEntryEdit.Width = sizing.Width;
  ManualEntryEdit.Height = sizing.Height;
  ManualEntryEdit.Loaded = true;
}

void ActivateManualEntryEdit() {
  const GameState& g = Game;
  Show(0, g.GameQuarter, 1);
  Show(1, g.QuarterSecondsLeft / 60);
  Show(2, g.QuarterSecondsLeft % 60);
  Show(3, g.CurrentDown, 1);
  Show(4, g.YardsToGo);
  Show(5, g.YardsToGoal, 1);
  for (int slot = 1; slot <= 2; ++slot) {
    const int base = 11 * slot;
    Show(base, g.TeamScore[slot]);
    Show(base + 1, g.TeamFirstDowns[slot]);
    Show(base + 2, g.TeamPenalties[slot]);
    Show(base + 3, g.TeamPenaltyYards[slot]);
    Show(base + 4, g.TeamTurnovers[slot]);
    Show(base + 7, g.ThirdDownConversions[slot]);
    Show(base + 8, g.ThirdDownAttempts[slot]);
    Show(base + 9, g.FourthDownConversions[slot]);
    Show(base + 10, g.FourthDownAttempts[slot]);
  }
  if (HasTeam(1)) {
    // Possession is stored as a double; 754.5 rounds to the even 754 and shows as 12 and 34. Sixty
    // minutes or more go into KeptValues.
    const long long seconds = RoundEven(Possession(1));
    Show(16, seconds / 60);
    Show(17, seconds % 60);
  }
  FormControl& offense = List(6);
  // The names must be in place before Show, which checks the side against the item count.
  offense.Items = {League.SlotTeam[1].LocationName, League.SlotTeam[2].LocationName};
  Show(6, g.OffenseSide, 1);
  for (int slot = 1; slot <= 2; ++slot) ManualEntryEditForm.At("TeamCommand", slot).Caption = Trim(League.SlotTeam[slot].LocationName);
}

void PickManualEntryEditItem(int list, int index) {
  FormControl& c = List(list);
  // An index of -1 is accepted and clears the selection; other indexes outside the list change
  // nothing.
  if (index < -1 || index >= static_cast<int>(c.Items.size())) return;
  c.ListIndex = index;
  // Without this the kept value would go on hiding the user's pick from Value.
  ManualEntryEdit.KeptValues.erase(list);
}

bool SaveManualEntryEdit() {
  const int clock = Value(1) * 60 + Value(2);
  // With 15-minute quarters 15:00 is 900 seconds and passes, while 15:01 is 901 and is refused.
  if (clock > LeagueRules.QuarterMinutes * 60) {
    ShowMessage("Invalid Time!", "Invalid Time!");
    return false;
  }
  for (int slot = 1; slot <= 2; ++slot) {
    const int base = 11 * slot;
    const char* failure = nullptr;
    // Attempts must be at least the conversions: 5 of 5 passes, 5 of 4 stops the save. These
    // checks run before the first write, so a refusal leaves the game untouched.
    if (Value(base + 8) < Value(base + 7)) failure = "3rd Down Stats!";
    else if (Value(base + 10) < Value(base + 9)) failure = "4th Down Stats!";
    if (failure != nullptr) {
      ShowMessage(failure, failure);
      return false;
    }
  }
  GameState& g = Game;
  for (int slot = 1; slot <= 2; ++slot) {
    const int base = 11 * slot;
    g.TeamScore[slot] = Value(base);
    g.TeamFirstDowns[slot] = Value(base + 1);
    g.TeamPenalties[slot] = Value(base + 2);
    g.TeamPenaltyYards[slot] = Value(base + 3);
    g.TeamTurnovers[slot] = Value(base + 4);
    g.ThirdDownConversions[slot] = Value(base + 7);
    g.ThirdDownAttempts[slot] = Value(base + 8);
    g.FourthDownConversions[slot] = Value(base + 9);
    g.FourthDownAttempts[slot] = Value(base + 10);
  }
  if (HasTeam(1)) Possession(1) = Value(16) * 60 + Value(17);
  g.GameQuarter = static_cast<decltype(g.GameQuarter)>(Value(0, 1));
  g.QuarterSecondsLeft = clock;
  g.CurrentDown = static_cast<decltype(g.CurrentDown)>(Value(3, 1));
  // Stored before the distance, which is capped by it: 10 to go with 6 to the goal becomes 6.
  g.YardsToGoal = static_cast<decltype(g.YardsToGoal)>(Value(5, 1));
  // A distance to go past the goal line cannot be.
  g.YardsToGo = static_cast<decltype(g.YardsToGo)>(std::min(Value(4), static_cast<int>(g.YardsToGoal)));
  // Any value but 2 counts as side 1, so the two sides written below are an opposite pair of 1 and
  // 2.
  const int offense = Value(6, 1) == 2 ? 2 : 1;
  g.OffenseSide = static_cast<uint16_t>(offense);
  g.DefenseSide = static_cast<uint16_t>(offense == 1 ? 2 : 1);
  ManualEntryEdit.Visible = false;
  return true;
}

void CancelManualEntryEdit() { ManualEntryEdit.Visible = false; }

bool ManualEntryEditQueryUnload() {
  Beep();
  return false;
}

void ManualEntryEditTeamCommand(int slot) {
  // The slot indexes SlotTeamNumber below, so other numbers are turned away first.
  if (slot != 1 && slot != 2) return;
  League.CurrentTeamSlot = slot;
  League.CurrentTeamNumber = League.SlotTeamNumber[slot];
  OpenWindowByName("ROSTERFORM");
}

}  // namespace gv
