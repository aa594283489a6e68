// The panel's elements, the changes that raise their handlers, the shared helpers and the
// values the play routines read.
#include "gamewindow/manualentry/ManualEntryPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "engine/specialteams/PuntState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "gamewindow/manualentry/ManualEntryHelpers.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

// Gives the panel code one way to read, change and lay out its elements, which are controls of
// GameForm. The setters store the new value first and then call the element's click or change
// handler, as for a user's action. PublishManualEntryPanel copies the elements into ManualEntry,
// Game and Punt for the play routines, so later edits need another call. The helpers in me add
// layout, text tests and lookups that answer with empty text or 0 for a bad side or player slot.
FormControl& MECommand(int i) { return GameForm.At("MECommand", i); }
FormControl& MECombo(int i) { return GameForm.At("MECombo", i); }
FormControl& MEList(int i) { return GameForm.At("MEList", i); }
FormControl& MECheck(int i) { return GameForm.At("MECheck", i); }
FormControl& METext(int i) { return GameForm.At("METext", i); }
FormControl& MELabel(int i) { return GameForm.At("MELabel", i); }
FormControl& MEPicture() { return GameForm.At("MEPicture"); }

namespace {
std::string ItemText(const FormControl& c) {
  return c.ListIndex >= 0 && c.ListIndex < static_cast<int>(c.Items.size()) ? c.Items[static_cast<size_t>(c.ListIndex)]
                                                                            : std::string();
}
}  // namespace

std::string MEListText(int i) { return ItemText(MEList(i)); }
// Reads the caption, not the selected item, so a combo can have text without a selection.
std::string MEComboText(int i) { return MECombo(i).Caption; }
double MEValue(const std::string& text) { return Val(text); }

void SetMEListIndex(int i, int index) {
  FormControl& c = MEList(i);
  if (index >= static_cast<int>(c.Items.size())) index = -1;
  // Stops the handlers from calling each other without end: setting the same index again raises
  // nothing.
  if (c.ListIndex == index) return;
  c.ListIndex = index;
  MEList_Click(i);
}

void SetMEComboIndex(int i, int index) {
  FormControl& c = MECombo(i);
  if (index >= static_cast<int>(c.Items.size())) index = -1;
  if (c.ListIndex == index) return;
  c.ListIndex = index;
  // Deselecting leaves the old caption, which MEComboText goes on returning.
  if (index >= 0) c.Caption = ItemText(c);
  MECombo_Click(i);
}

void SetMEText(int i, const std::string& text) {
  FormControl& c = METext(i);
  // METext_Change corrects a value by calling back here; once the text no longer changes, the
  // round ends.
  if (c.Caption == text) return;
  c.Caption = text;
  METext_Change(i);
}

void ClickMECheck(int i) {
  FormControl& c = MECheck(i);
  c.Checked = !c.Checked;
  MECheck_Click(i);
}

void PublishManualEntryPanel() {
  ManualEntryState& s = ManualEntry;
  for (int i = 0; i <= 30; ++i) s.METext[i] = METext(i).Caption;
  // No selection (-1) is published as 0, the same as the first item.
  for (int i = 0; i <= 28; ++i) s.MECombo[i] = std::max(0, MECombo(i).ListIndex);
  // The credited defender counts only while its list is shown.
  if (!MECombo(7).Visible) s.MECombo[7] = 0;
  // Replaces the figure from the loop above with the raw index, so -1 stays visible for this list.
  s.MECombo[20] = MECombo(20).ListIndex;
  s.MECheck[0] = MECheck(0).Checked ? 1 : 0;
  for (int i = 0; i <= 4; ++i) s.MEList[i] = MEList(i).ListIndex;
  s.FoulListIndex = MECombo(20).ListIndex;
  s.FoulListText = MEComboText(20);
  s.FumbleListIndex = MECombo(23).ListIndex;
  s.OutOfBoundsListIndex = MECombo(32).ListIndex;
  s.MeasurementCheckVisible = MECheck(33).Visible;
  s.MeasurementChecked = MECheck(33).Checked;
  s.PenaltyYardsText = METext(20).Caption;
  s.PenaltyPlayerIndex = std::max(0, MECombo(21).ListIndex);
  s.InterceptionAirYardsText = METext(8).Caption;
  Game.ManualPlayTimeText = METext(30).Caption;
  // For plays other than punts the previous selection stays as it was.
  if (me::PlayCode() == "PT-") Punt.ManualEntryPuntSelection = me::Result();
}

namespace me {

// The measures follow the live picture box, so it must have its size before anything is placed by
// them.
double W() { return MEPicture().Width; }
double H() { return MEPicture().Height; }
double M() { return 0.005 * W(); }
double FontSz() { return ManualEntry.ManualEntryFontSize; }

namespace {
double Whole(double x) { return static_cast<double>(RoundEven(x)); }
}  // namespace

void Place(FormControl& c, double left, double top, double width, double height) {
  c.Left = Whole(left);
  c.Top = Whole(top);
  c.Width = Whole(width);
  c.Height = Whole(height);
}
void Move(FormControl& c, double left, double top) {
  c.Left = Whole(left);
  c.Top = Whole(top);
}
void Size(FormControl& c, double width, double height) {
  c.Width = Whole(width);
  c.Height = Whole(height);
}

void SizeToText(FormControl& c) {
  // About 12 twips a character per point of type, and a line and a little more high.
  const double font = c.FontSize > 0 ? c.FontSize : 8;
  // Five characters at 10 points give 12 * 10 * 5 + 60 = 660 wide and 280 high. An empty caption
  // counts as one character.
  Size(c, 12 * font * static_cast<double>(std::max<size_t>(1, c.Caption.size())) + 60, 28 * font);
}

void NumberCaption(FormControl& label, const std::string& caption, double left, double top) {
  label.Caption = caption;
  label.FontSize = FontSz() + 2;
  label.FontBold = true;
  label.ForeColor = MEBlack;
  label.Border = false;
  label.Transparent = true;
  // Needs the caption and the font set above, since the size is worked out from both.
  SizeToText(label);
  Move(label, left, top);
  label.Visible = true;
}

void NumberField(int i, double left, double top) {
  FormControl& box = METext(i);
  box.FontSize = FontSz() + 2;
  box.FontBold = true;
  // The box keeps its present width, so that must be set beforehand. The height is taken from
  // field 30, or is 280 at a base font size of 8 while that field has none.
  Size(box, box.Width, METext(30).Height > 0 ? METext(30).Height : 28 * (FontSz() + 2));
  Move(box, left, top);
  FormControl& pick = MECombo(i);
  pick.FontSize = box.FontSize;
  pick.BackColor = box.BackColor;
  Place(pick, box.Left + box.Width + M(), box.Top, 1.5 * box.Width, box.Height);
}

void FillNumbers(FormControl& c, int first, int last) {
  c.Items.clear();
  // The selection and caption are cleared directly, so no click handler runs. Equal bounds give
  // one item; 5 to 3 gives 5, 4, 3.
  c.ListIndex = -1;
  c.Caption.clear();
  if (first <= last) {
    for (int n = first; n <= last; ++n) c.Items.push_back(std::to_string(n));
  } else {
    for (int n = first; n >= last; --n) c.Items.push_back(std::to_string(n));
  }
}

int FindItem(const FormControl& c, const std::string& item) {
  const auto it = std::find(c.Items.begin(), c.Items.end(), item);
  return it == c.Items.end() ? -1 : static_cast<int>(it - c.Items.begin());
}

// A text shorter than the head gives false, and an empty head gives true. Case counts.
bool Begins(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }
bool StateBegins(const std::string& head) { return Left(Game.PlayboxState, static_cast<long>(head.size())) == head; }
bool PreGameState() { return IsOneOf(UCase(Game.PlayboxState), {"GAMESTART-1", "GAMESTART-2", "COINTOSS"}); }
std::string Play() { return MEListText(0); }
std::string PlayCode() { return UCase(Left(Play(), 3)); }
std::string Result() { return MEListText(4); }

bool ValidSide(int side) { return side == 1 || side == 2; }
int OtherSide(int side) { return side == 1 ? 2 : 1; }
std::string Location(int side) { return ValidSide(side) ? Trim(League.SlotTeam[side].LocationName) : ""; }
std::string Abbreviation(int side) { return ValidSide(side) ? Trim(League.SlotTeam[side].Abbreviation) : ""; }
std::string LastName(int side, int p) {
  return ValidSide(side) && p >= 1 && p <= RosterSize ? Trim(League.PlayerLastNames[side][p]) : "";
}
std::string FirstName(int side, int p) {
  return ValidSide(side) && p >= 1 && p <= RosterSize ? Trim(League.PlayerFirstNames[side][p]) : "";
}
int OffensePlayer(int slot) {
  const int side = Game.OffenseSide, f = Game.OffenseFormation;
  // The side, formation and slot are checked before they index the table; 0 stands for no player.
  if (!ValidSide(side) || f < 1 || f > OffenseFormationCount || slot < 1 || slot > LineupSlotCount) return 0;
  return League.OffenseLineups[side][f][slot];
}
int DefensePlayer(int slot) {
  const int side = Game.DefenseSide, f = Game.DefenseFormation;
  if (!ValidSide(side) || f < 1 || f > DefenseFormationCount || slot < 1 || slot > LineupSlotCount) return 0;
  return League.DefenseLineups[side][f][slot];
}

namespace {
int LabelColumn(int side, int formation, bool offense) {
  // Formations 1 and 2 can borrow another column: a plan choice of 5 for formation 1 gives column
  // 5 if the table reaches that far, while a choice of 0 keeps column 1.
  if ((formation == 1 || formation == 2) && ValidSide(side)) {
    const TeamGamePlan& plan = SideGamePlan(side);
    const int choice = offense ? plan.OffenseFormationChoices[formation] : plan.DefenseFormationChoices[formation];
    if (choice != 0) return std::clamp(choice, 0, FormationTableCount);
  }
  return std::clamp(formation, 0, FormationTableCount);
}
}  // namespace

int OffenseLabelColumn() { return LabelColumn(Game.OffenseSide, Game.OffenseFormation, true); }
int DefenseLabelColumn() { return LabelColumn(Game.DefenseSide, Game.DefenseFormation, false); }

std::string TwoCharLabel(const std::string& label) {
  const std::string t = Trim(label);
  // Keeps the last two characters, so a label WLB gives LB; a lone C gets a blank in front.
  if (t.size() >= 2) return t.substr(t.size() - 2);
  return std::string(2 - t.size(), ' ') + t;
}

std::string Ordinal(int n) {
  if (n >= 1 && n <= 99 && !StartupTables.OrdinalTexts[n].empty()) return StartupTables.OrdinalTexts[n];
  // Here tens holds the last two digits, which makes 112 end in "th" although its last digit is 2;
  // 22 gives "22nd".
  const int tens = n % 100, units = n % 10;
  const char* tail = (tens >= 11 && tens <= 13) ? "th" : units == 1 ? "st" : units == 2 ? "nd" : units == 3 ? "rd" : "th";
  return std::to_string(n) + tail;
}

void Flash(FormControl& c, int32_t back) {
  c.BackColor = MERed;
  // Lets the red be drawn before the pause; otherwise the colour could change back unseen.
  RunPendingEvents();
  Pause(50);
  c.BackColor = back;
}

}  // namespace me
}  // namespace gv
