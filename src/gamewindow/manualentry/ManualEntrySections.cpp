// The sections of the manual-entry panel: the pre-game choice, the kickoff with its onside
// recovery, the try, the offense with its result and pass fields, the player and defender
// lists, the punt and blocked-kick fields and the penalty section.
#include <algorithm>

#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "gamewindow/manualentry/ManualEntryHelpers.h"
#include "gamewindow/manualentry/ManualEntryPanel.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

using namespace me;

namespace {

// Right-aligns the heading: its left edge is the panel width less its own width and one margin, so
// a share of 0.69 leaves the left part of the panel free. A height already set is kept; otherwise
// it comes from the font, for example FontSz() of 10 gives size 12 and a height of 336.
void Heading(const std::string& caption, double widthShare) {
  FormControl& h = MELabel(0);
  h.Caption = caption;
  h.FontSize = FontSz() + 2;
  h.ForeColor = MEWhite;
  h.BackColor = MEBlack;
  Size(h, widthShare * W(), h.Height > 0 ? h.Height : 28 * h.FontSize);
  Move(h, W() - h.Width - M(), M());
  h.Visible = true;
}

void Hide(FormControl& c) { c.Visible = false; }

// A label, a text box and a pick list that share an index form one field, so hiding goes by index
// over the inclusive range first to last.
void HideNumberFields(int first, int last) {
  for (int i = first; i <= last; ++i) {
    Hide(MELabel(i));
    Hide(METext(i));
    Hide(MECombo(i));
  }
}

// A number field's caption, text box and pick list at (left, top), shown.
void ShowNumberField(int i, const std::string& caption, double left, double top, bool emptyText) {
  // The caption is laid out first, because the box below takes its top from the label's Top and
  // Height.
  NumberCaption(MELabel(i), caption, left, top);
  FormControl& box = METext(i);
  // With emptyText false this clearing is skipped, which lets a caller show a field again without
  // wiping what was typed in it.
  if (emptyText) box.Caption.clear();
  NumberField(i, left, MELabel(i).Top + MELabel(i).Height);
  box.Visible = box.Enabled = true;
  MECombo(i).Visible = MECombo(i).Enabled = true;
}

// Goes by the item's text, so a caller need not work out the row at which "0" landed in a range
// whose lower bound varies.
void SelectItem(int combo, const std::string& item) { SetMEComboIndex(combo, FindItem(MECombo(combo), item)); }

// An invalid side becomes team 0, which fails the range test, so a bad side, an out-of-range team
// number and a blank city name all fall back to Location(side).
std::string TeamCity(int side) {
  const int team = ValidSide(side) ? League.SlotTeamNumber[side] : 0;
  if (team >= 1 && team <= MaxTeamNumber && !Trim(League.TeamCityNames[team]).empty()) return Trim(League.TeamCityNames[team]);
  return Location(side);
}

}  // namespace

// ---- Pre-game ----

void BuildManualPreGameSection() {
  Heading("Pre-Game", 0.69);
  const FormControl& heading = MELabel(0);
  const double m = M();
  // Label k and list k belong together. The pass for 3 has to come first, since the pair for 4 is
  // placed under the bottom edge of list 3.
  for (int k = 3; k <= 4; ++k) {
    FormControl& label = MELabel(k);
    label.FontBold = true;
    label.FontSize = FontSz();
    label.ForeColor = MEWhite;
    label.BackColor = MEBlack;
    label.Caption = k == 3 ? "1st Half Receiving Team" : "2nd Half Receiving Team";
    Size(label, 0.25 * W(), label.Height > 0 ? label.Height : 28 * label.FontSize);
    FormControl& list = MEList(k);
    // Row 0 is side 1 and row 1 is side 2, in both lists. The index of -1 leaves each list without
    // a choice until the user makes one.
    list.Items = {TeamCity(1), TeamCity(2)};
    list.ListIndex = -1;
    list.FontBold = true;
    list.FontSize = FontSz() + 2;
    Size(list, label.Width, 4 * label.Height);
    // Centres the pair under the heading: with a panel width of 10000 the heading is 6900 wide and
    // the list 2500, so the list starts 3450 - 1250 = 2200 right of the heading's left edge.
    const double left = heading.Left + heading.Width / 2 - list.Width / 2;
    const double top = k == 3 ? heading.Top + heading.Height + 3 * m : MEList(3).Top + MEList(3).Height + 2 * m;
    Move(label, left, top);
    Move(list, left, label.Top + label.Height + m);
    label.Visible = list.Visible = true;
  }
}

// ---- Kickoff ----

void BuildManualKickoffSection() {
  // A state that begins with "PUNT" gets no kickoff section, and the panel is left as it stands
  // because the test comes before the clearing.
  if (StateBegins("PUNT")) return;
  CurrentGameUi().RefreshGameScreen();
  CurrentGameUi().RedrawField();
  ClearManualEntryBox();
  BuildManualTimeoutSection();
  const double m = M();
  FormControl& heading = MELabel(0);
  heading.Caption = "Kickoff: " + Location(Game.DefenseSide) + " kicking to " + Location(Game.OffenseSide);
  heading.FontSize = FontSz() + 2;
  heading.ForeColor = MEWhite;
  heading.BackColor = MEBlack;
  Size(heading, 0.7 * W(), heading.Height > 0 ? heading.Height : 28 * heading.FontSize);
  // The heading's left edge comes from MEList(2) and the play list's top from MEList(1), so both
  // lists need their places before this point.
  Move(heading, MEList(2).Left + MEList(2).Width + m, m);
  heading.Visible = true;

  FormControl& plays = MEList(0);
  plays.FontSize = FontSz() + 2;
  Place(plays, heading.Left, MEList(1).Top, 0.28 * W(), 0.44 * H());
  plays.Items.clear();
  plays.ListIndex = -1;
  const int rec = Game.OffenseSide;
  // The three returners take rows 0 to 2, in depth order. An invalid receiving side still gives
  // three rows, built with player 0, so the rows after them keep their numbers.
  for (int k = 1; k <= 3; ++k) {
    const int p = ValidSide(rec) ? League.KickReturners[rec][k] : 0;
    plays.Items.push_back("Kick Ret-" + LastName(rec, p));
  }
  plays.Items.push_back("Kick TB");
  plays.Items.push_back("Kick OB");
  // The two onside rows must stay last, with the receiving side (OffenseSide) first:
  // BuildManualOnsideRecoverySection works out the recovering team from the distance to the end of
  // this list.
  plays.Items.push_back("Kick Onside Rec-" + Abbreviation(Game.OffenseSide));
  plays.Items.push_back("Kick Onside Rec-" + Abbreviation(Game.DefenseSide));
  heading.Visible = plays.Visible = MEList(1).Visible = MEList(2).Visible = true;

  ShowNumberField(8, "KO Distance", plays.Left + plays.Width + 2 * m, plays.Top, true);
  // The upper bound moves with the ball: YardsToGoal of 65 gives distances from 1 to 74.
  FillNumbers(MECombo(8), 1, Game.YardsToGoal + 9);
  ShowNumberField(9, "Return Yds", MELabel(8).Left, METext(8).Top + METext(8).Height + 1.5 * m, true);
  FillNumbers(MECombo(9), -5, 109);

  // Lists 3 and 4 hold the target and the result of a scrimmage play, which a kickoff does not
  // use.
  MEList(3).Visible = false;
  MEList(4).Visible = false;
  // Comes after the heading is set up, because the penalty section copies its font size, boldness
  // and height.
  BuildManualPenaltySection();
}

// Adds the list of players who may have recovered an onside kick. It reads the chosen row of
// MEList(0) and places itself by that list, so the kickoff's items must still be in it.
void BuildManualOnsideRecoverySection() {
  SetMEText(9, "10");
  SetMEText(9, "0");
  FormControl& caption = MELabel(28);
  caption.Caption = "Recovery";
  caption.FontBold = true;
  caption.FontSize = FontSz() + 2;
  caption.Border = false;
  caption.Transparent = true;
  SizeToText(caption);
  Move(caption, MELabel(8).Left, MEList(0).Top + 0.8 * MEList(0).Height);
  caption.Visible = true;
  FormControl& list = MECombo(28);
  list.Items.clear();
  list.ListIndex = -1;
  list.Caption.clear();
  list.FontSize = MEList(0).FontSize;
  // Takes the width of list 3 when that has one, and otherwise 0.3 of the panel.
  Place(list, caption.Left, caption.Top + caption.Height, MEList(3).Width > 0 ? MEList(3).Width : 0.3 * W(),
        MECommand(0).Height);
  list.Visible = true;
  const FormControl& plays = MEList(0);
  // The kickoff list has seven rows. Row 5 gives 7 == 5 + 2, so the receiving side recovered; row
  // 6 gives 7 against 8, so the kicking side did. A row added after these two would break the
  // test.
  const int side = static_cast<int>(plays.Items.size()) == plays.ListIndex + 2 ? Game.OffenseSide : Game.DefenseSide;
  // This outlives the section: the league state is left pointing at the recovering side.
  League.CurrentTeamSlot = side;
  list.Items.push_back("Any Player");
  if (ValidSide(side)) {
    // Player slots count from 1 and "Any Player" holds row 0, so row k stands for entry k of
    // ManualEntryPlayerSlots. An invalid side leaves "Any Player" alone in the list.
    for (int k = 1; k <= ManualEntry.ManualEntryPlayerCount[side]; ++k)
      list.Items.push_back(LastName(side, ManualEntry.ManualEntryPlayerSlots[side][k]));
  }
  SetMEComboIndex(28, 0);
}

// ---- Try ----

void BuildManualExtraPointSection() {
  GameForm.At("LiveGameStatsPicture", 1).Visible = false;
  // Takes away the onside recovery list and the target list, which an earlier section may have
  // left on show.
  MELabel(28).Visible = MECombo(28).Visible = MEList(3).Visible = false;
  Heading(" Extra Point ", 0.69);
  const FormControl& heading = MELabel(0);
  FormControl& plays = MEList(0);
  plays.FontSize = FontSz() + 2;
  Place(plays, heading.Left, heading.Top + heading.Height + M(), 0.29 * heading.Width, 0.54 * H());
  plays.Items.clear();
  plays.ListIndex = -1;
  const int off = Game.OffenseSide;
  const std::string kicker = ValidSide(off) ? LastName(off, League.ExtraPointKicker[off]) : "";
  plays.Items.push_back("1-Good " + kicker);
  plays.Items.push_back("1-Miss " + kicker);
  // Without the two-point rule the list ends after the two kick rows. With it, row 2 is the
  // failure and slot s stands at row s + 2, so slot 4 is row 6.
  if (LeagueRules.TwoPointConversion == 1) {
    plays.Items.push_back("2-Failed");
    // An index outside the formation table is pulled to its nearest end, so the position lookup
    // below stays within the columns.
    const int column = std::clamp(Game.OffenseFormationTableIndex, 0, FormationTableCount);
    for (int slot = 1; slot <= 6; ++slot)
      plays.Items.push_back("2-" + Trim(Formations.OffenseSlotPositions[slot][column]) + " " + LastName(off, OffensePlayer(slot)));
  }
  plays.Visible = true;
}

// ---- Offense ----

void BuildManualOffenseSection() {
  // Zero stands for no play picked yet; BuildManualResultSection sets 1 for a run and 2 for a
  // pass.
  Game.PlayCategory = 0;
  BuildManualTimeoutSection();
  Heading(" Offense " + Ordinal(Game.CurrentDown) + "-" + std::to_string(Game.YardsToGo) + "      Goal Line:" +
              " " + std::to_string(Game.YardsToGoal),
          0.69);
  const FormControl& heading = MELabel(0);
  FormControl& plays = MEList(0);
  plays.FontSize = FontSz() + 2;
  Place(plays, heading.Left, heading.Top + heading.Height + M() / 2, heading.Width / 4, 0.31 * H());
  plays.Items.clear();
  plays.ListIndex = -1;
  const int off = Game.OffenseSide;
  const std::string punter = "PT-" + (ValidSide(off) ? LastName(off, League.Punter[off]) : "");
  // In a "PUNT" state the punter is the only row and so moves from row 2 to row 0. For that reason
  // the result section asks for the play code and not for the row.
  if (!StateBegins("PUNT")) {
    plays.Items = {"Run", "Pass", punter, "FG-" + (ValidSide(off) ? LastName(off, League.FieldGoalKicker[off]) : "")};
  } else {
    plays.Items = {punter};
  }
  plays.Visible = true;
  // The lists are filled only for a formation within the table. The call places them beside
  // MEList(0), which therefore has its place already, and it builds the penalty section as well.
  if (Game.OffenseFormation >= 1 && Game.OffenseFormation <= OffenseFormationCount) FillManualPlayerLists();
  // The play list was reset to -1 above, so the target list starts disabled;
  // BuildManualResultSection enables it once a run or a pass is picked.
  MEList(3).Enabled = plays.ListIndex == 0 || plays.ListIndex == 1;
  FormControl& all = MECheck(0);
  all.Caption = "All Players";
  all.ToolTip = " Display all players as possible runners, receivers, or passers. ";
  all.BackColor = MEPicture().BackColor;
  all.FontSize = plays.FontSize - 1;
  Place(all, plays.Left, plays.Top + plays.Height + M(), plays.Width, 28 * all.FontSize);
  all.Checked = false;
  all.Visible = true;
}

// Rebuilds the fields for the play chosen in MEList(0). Indices 4 to 9 are reused under different
// captions from play to play, so they are all hidden first and each branch shows what it needs. A
// run gets its fields at once, while a pass stops at the result list and leaves the numbers to
// BuildManualPassSection.
void BuildManualResultSection() {
  MELabel(23).Caption = "Fmb";
  for (int i = 4; i <= 9; ++i) {
    Hide(MELabel(i));
    Hide(MEList(i));
    Hide(MECombo(i));
    Hide(METext(i));
  }
  const std::string code = PlayCode();
  const FormControl& plays = MEList(0);
  FormControl& target = MEList(3);
  FormControl& results = MEList(4);
  const double m = M();
  const int ytg = Game.YardsToGoal;
  if (code == "RUN" || code == "PAS") {
    // Relies on Run being row 0 and Pass row 1: they give 1 and 2, the latter being the value
    // BuildManualPassSection sets too.
    Game.PlayCategory = plays.ListIndex + 1;
    target.ListIndex = -1;
    target.Enabled = target.Visible = true;
    MELabel(29).Visible = MECombo(29).Visible = code == "PAS";
    FillManualPlayerLists();
    if (code == "RUN") {
      BuildManualDefenseSection();
      ShowNumberField(9, "Yds", target.Left + target.Width + 2 * m, target.Top, true);
      // The lower bound is -5 except close to the offense's own goal line: 30 yards to go to the
      // goal gives -5 to 30, while 98 gives max(-5, -3), so -3 to 98.
      FillNumbers(MECombo(9), std::max(-5, ytg - 101), ytg);
      SelectItem(9, "0");
    } else {
      results.Items = {"Comp", "Inc", "Int", "Sack"};
      results.ListIndex = -1;
      results.FontBold = true;
      results.FontSize = plays.FontSize;
      Place(results, target.Left + target.Width + m, target.Top, 0.08 * W(), 0.32 * H());
      results.Visible = true;
    }
    return;
  }
  // For a play code not handled here, the fields stay hidden as the loop above left them.
  if (code != "PT-" && code != "FG-") return;
  target.ListIndex = -1;
  target.Visible = false;
  MELabel(29).Visible = MECombo(29).Visible = false;
  results.Items.clear();
  results.ListIndex = -1;
  results.FontBold = true;
  results.FontSize = plays.FontSize;
  // When the target list has no top position yet, the results line up with the play list instead.
  const double top = target.Top > 0 ? target.Top : plays.Top;
  if (code == "PT-") {
    const int def = Game.DefenseSide;
    const int r1 = ValidSide(def) ? League.PuntReturner1[def] : 0;
    // A second returner of 0 means there is none, and both of his rows are dropped. The row
    // numbers after them shift, which is why BuildManualPuntSection tells results apart by their
    // first letters.
    const int r2 = ValidSide(def) ? League.PuntReturner2[def] : 0;
    results.Items.push_back("Ret-" + LastName(def, r1));
    if (r2 != 0) results.Items.push_back("Ret-" + LastName(def, r2));
    results.Items.push_back("FC-" + LastName(def, r1));
    if (r2 != 0) results.Items.push_back("FC-" + LastName(def, r2));
    results.Items.push_back("OB");
    results.Items.push_back("Touchback");
    // With SafetyScored at "Y" a blocked punt is not offered.
    if (Game.SafetyScored != "Y") results.Items.push_back("Blocked");
    Place(results, plays.Left + plays.Width + m, top, plays.Width, 0.5 * H());
    results.Visible = true;
    ShowNumberField(8, "Punt Yards", results.Left + results.Width + 2 * m, results.Top, true);
    FillNumbers(MECombo(8), std::max(-5, ytg - 101), ytg);
  } else {
    results.Items = {"Good", "Missed", "Blocked"};
    Place(results, plays.Left + plays.Width + m, top, 0.69 * plays.Width, plays.Height);
    results.Visible = true;
  }
}

// Second step of a pass, run on the result chosen in MEList(4). The number fields stand to the
// right of that list, and what they ask depends on the result.
void BuildManualPassSection() {
  Game.PlayCategory = 2;
  // Without this, going from "Int", which uses fields 8 and 9, to "Comp", which uses field 9
  // alone, would leave "Downfield" on the panel.
  HideNumberFields(8, 9);
  const std::string result = Result();
  const FormControl& results = MEList(4);
  const double m = M();
  const int ytg = Game.YardsToGoal;
  const double left = results.Left + results.Width + 2 * m;
  if (result == "Comp") {
    ShowNumberField(9, "Yds", left, results.Top, true);
    FillNumbers(MECombo(9), std::max(-5, ytg - 100), ytg);
    SelectItem(9, "0");
  } else if (result == "Inc") {
  } else if (result == "Int") {
    ShowNumberField(8, "Downfield", left, results.Top, true);
    FillNumbers(MECombo(8), -5, ytg + 9);
    // The return field hangs under field 8, so "Downfield" has to be shown first.
    ShowNumberField(9, "Int Ret Yds", left, METext(8).Top + METext(8).Height + 1.5 * m, true);
    FillNumbers(MECombo(9), -5, 109);
  } else if (result == "Sack") {
    FormControl& target = MEList(3);
    target.ListIndex = -1;
    target.Enabled = target.Visible = true;
    FillManualPlayerLists();
    BuildManualDefenseSection();
    ShowNumberField(9, "Yds Lost", left, results.Top, true);
    // Losses are entered as negative numbers and the bounds run downward: 30 yards to the goal
    // gives -1 to -71.
    FillNumbers(MECombo(9), -1, ytg - 101);
    SetMEText(9, "-7");
  } else {
    return;
  }
  // The defender list is built again for each of these results because its caption follows the
  // result, for example "Int" in place of "Tkl".
  if (result != "Inc") {
    BuildManualDefenseSection();
  } else {
    // An incompletion has no defender to name, so a list left by an earlier result is hidden. Its
    // empty branch above matters: it keeps "Inc" out of the last else, which would return before
    // this point.
    Hide(MELabel(7));
    Hide(MECombo(7));
  }
}

// ---- Player lists, defenders, punts and blocked kicks ----

void FillManualPlayerLists() {
  // Kickoffs have their own returner rows, so a "KICK" state leaves the target and passer lists
  // alone.
  if (StateBegins("KICK")) return;
  const FormControl& plays = MEList(0);
  const double m = M();
  FormControl& target = MEList(3);
  target.Items.clear();
  target.ListIndex = -1;
  target.FontSize = plays.FontSize;
  Place(target, plays.Left + plays.Width + m, plays.Top, 1.1 * plays.Width, 0.38 * H());
  FormControl& caption = MELabel(29);
  caption.Caption = "Passer";
  caption.FontSize = target.FontSize;
  caption.FontBold = true;
  caption.Border = false;
  caption.Transparent = true;
  SizeToText(caption);
  Move(caption, target.Left, target.Top + target.Height - 0.05 * caption.Height);
  FormControl& passer = MECombo(29);
  passer.Items.clear();
  passer.ListIndex = -1;
  passer.Caption.clear();
  passer.FontSize = plays.FontSize;
  Place(passer, target.Left, caption.Top + caption.Height, target.Width, MECommand(0).Height);
  const int off = Game.OffenseSide;
  // The target and passer lists receive the same items in the same order, so a row number means
  // the same player in both. Unchecked, they show the six slots of the formation; checked, every
  // entry of the offense's manual-entry list.
  if (!MECheck(0).Checked) {
    const int column = OffenseLabelColumn();
    for (int slot = 1; slot <= 6; ++slot) {
      const std::string item = Trim(Formations.OffenseSlotPositions[slot][column]) + " " + LastName(off, OffensePlayer(slot));
      target.Items.push_back(item);
      passer.Items.push_back(item);
    }
  } else if (ValidSide(off)) {
    for (int k = 1; k <= ManualEntry.ManualEntryPlayerCount[off]; ++k) {
      const int p = ManualEntry.ManualEntryPlayerSlots[off][k];
      const std::string item = LastName(off, p) + "," + FirstName(off, p);
      target.Items.push_back(item);
      passer.Items.push_back(item);
    }
  }
  target.Visible = true;
  // Row 5 is slot 6, the last of the six formation slots. With all players listed that row could
  // be anybody, so no passer is preselected.
  if (!MECheck(0).Checked) SetMEComboIndex(29, 5);
  // Filling the lists therefore also starts the penalty entry afresh.
  BuildManualPenaltySection();
}

// Shows the defender list, with a caption that says what the defender did. The result counts only
// while MEList(4) is visible: a run hides that list and gets "Tkl", whereas "Blocked" on show
// gives "Block".
void BuildManualDefenseSection() {
  std::string caption = "Tkl";
  const std::string result = Result();
  if (MEList(4).Visible && (result == "Sack" || result == "Int")) caption = result;
  if (MEList(4).Visible && result == "Blocked") caption = "Block";
  const FormControl& heading = MELabel(0);
  FormControl& label = MELabel(7);
  label.Caption = caption;
  label.FontSize = heading.FontSize;
  label.FontBold = true;
  label.ForeColor = MEWhite;
  label.BackColor = MEBlack;
  Place(label, 0.71 * W(), 0.44 * H(), 1.7 * MECommand(0).Width, heading.Height);
  FormControl& list = MECombo(7);
  list.FontSize = heading.FontSize;
  list.FontBold = true;
  list.Items = {"Any Player"};
  list.ListIndex = -1;
  list.Caption.clear();
  Size(list, 0.19 * W(), label.Height);
  // Centres the list on the label's height: a label 400 high and a list 300 high put the list 50
  // lower than the label.
  Move(list, label.Left + label.Width + M(), label.Top + (label.Height - list.Height) / 2);
  const int def = Game.DefenseSide;
  if (!MECheck(0).Checked) {
    // "Any Player" is row 0, so row s is defensive slot s here, and row k is entry k of the
    // manual-entry list in the other branch.
    const int column = DefenseLabelColumn();
    for (int slot = 1; slot <= LineupSlotCount; ++slot)
      list.Items.push_back(TwoCharLabel(Formations.DefenseSlotPositions[slot][column]) + " " + LastName(def, DefensePlayer(slot)));
  } else if (ValidSide(def)) {
    for (int k = 1; k <= ManualEntry.ManualEntryPlayerCount[def]; ++k) {
      const int p = ManualEntry.ManualEntryPlayerSlots[def][k];
      std::string position = League.SlotPlayerIds[def][p].DefensePosition;
      // Pads or cuts the position to five characters, so "CB" gains three blanks and each row ends
      // in a field of equal length.
      position.resize(5, ' ');
      list.Items.push_back(LastName(def, p) + "," + FirstName(def, p) + " " + position);
    }
  }
  label.Visible = list.Visible = true;
  SetMEComboIndex(7, 0);
}

// Second step of a punt, run on the chosen result. "Touchback" begins with "To" and matches
// neither test, so it leaves both number fields hidden.
void BuildManualPuntSection() {
  HideNumberFields(8, 9);
  const std::string result = Result();
  const std::string two = Left(result, 2);
  const FormControl& results = MEList(4);
  const double m = M();
  const int ytg = Game.YardsToGoal;
  if (two == "Re" || two == "FC" || two == "OB" || two == "Bl") {
    if (two == "Bl") BuildManualDefenseSection();
    // The text is kept here: the punt yards may have been typed before the result was picked,
    // since BuildManualResultSection shows this field at once.
    ShowNumberField(8, two == "Bl" ? "Block Rec Spot" : "Punt Yards", results.Left + results.Width + 2 * m, results.Top, false);
    FillNumbers(MECombo(8), 0, ytg);
  }
  if (Left(result, 3) == "Ret") {
    // Placed by field 8, which is on show by now because "Ret" also matches the "Re" test above.
    ShowNumberField(9, "Punt Ret Yds", MELabel(8).Left, METext(8).Top + METext(8).Height + 1.5 * m, true);
    FillNumbers(MECombo(9), std::max(-5, ytg - 100), 109);
    SelectItem(9, "0");
  }
}

// Adds the defender list, captioned "Block", for a blocked kick; for another result nothing
// changes.
void SelectManualBlockedKick() {
  if (Left(Result(), 2) == "Bl") BuildManualDefenseSection();
}

// ---- Penalty ----

void BuildManualPenaltySection() {
  // Forgets the earlier penalty, whose text FillManualPenaltyPlayerList uses to choose the team.
  ManualEntry.ManualPenaltyChoice.clear();
  const FormControl& heading = MELabel(0);
  const double m = M();
  FormControl& caption = MELabel(20);
  caption.Caption = "Pen";
  caption.ForeColor = MEYellow;
  caption.BackColor = MEBlack;
  caption.FontSize = heading.FontSize;
  caption.FontBold = heading.FontBold;
  Size(caption, 0.035 * GameWindow.GameFormWidthTwips, 1.1 * heading.Height);
  // The 2.53 caption heights measured up from the bottom leave space for a second row, where the
  // player list and the yardage go.
  Move(caption, 0.36 * W(), H() - 2.53 * caption.Height);
  caption.Visible = true;

  FormControl& list = MECombo(20);
  list.Items.clear();
  list.ListIndex = -1;
  list.Caption.clear();
  list.FontSize = heading.FontSize - 1;
  Size(list, 0.21 * W(), caption.Height);
  Move(list, caption.Left + caption.Width + m, caption.Top + (caption.Height - list.Height) / 2);
  const std::string separator(99, '-');
  if (!StateBegins("KICK")) {
    // The dashes are ordinary rows and count in the numbering: "Off 10" is row 6 here and row 2 in
    // the kickoff list, so a choice is better known by its text. The first three letters also name
    // the team whose players are listed.
    list.Items = {"None",  "Off Pre-Snap 5", "Def Pre-Snap 5", "Offsetting", separator, "Off 5",     "Off 10",
                  "Off 15", "Off Illegal Blk", "Off Grounding", separator,      "Def 5",  "Def 5 +FD", "Def 10",
                  "Def 10 +FD", "Def 15", "Def 15 +FD", "Def Interference"};
  } else {
    list.Items = {"None", "Off 5", "Off 10", "Off 15", "Off Illegal Blk", separator, "Def 5", "Def 10", "Def 15"};
  }
  list.Visible = true;

  FormControl& player = MECombo(21);
  player.Items.clear();
  player.ListIndex = -1;
  // Dashes fill the player box while it is disabled; FillManualPenaltyPlayerList replaces them.
  player.Caption = separator;
  player.FontSize = list.FontSize;
  Place(player, list.Left, list.Top + list.Height + 0.5 * m, list.Width, list.Height);
  player.Visible = true;
  player.Enabled = false;

  FormControl& yards = METext(20);
  yards.Caption.clear();
  yards.FontSize = FontSz() + 1;
  yards.FontBold = true;
  yards.ToolTip = " Penalty Yardage ";
  Size(yards, 0.8 * MECommand(0).Width, 0.9 * caption.Height);
  Move(yards, caption.Left + (caption.Width - yards.Width) / 2, caption.Top + caption.Height + 0.5 * m);
  yards.Visible = true;
  yards.Enabled = false;

  FormControl& yardsCaption = MELabel(21);
  yardsCaption.Caption = "Yds";
  Size(yardsCaption, caption.Width, caption.Height);
  yardsCaption.Transparent = true;
  yardsCaption.Border = false;
  yardsCaption.ForeColor = MEBlack;
  yardsCaption.FontBold = true;
  yardsCaption.FontSize = MELabel(23).FontSize > 0 ? MELabel(23).FontSize : heading.FontSize;
  Move(yardsCaption, yards.Left - 1.1 * yardsCaption.Width, yards.Top);
  yardsCaption.Visible = true;

  // "None" is selected last, once the controls of the section are in place, and the yardage box is
  // then closed again whatever the selection did to it.
  SetMEComboIndex(20, 0);
  yards.Enabled = false;
}

// Lists the players of the penalized team, read from the first three letters of the choice: "Def
// 10 +FD" becomes "DEF" and brings up the eleven-a-side lineup of DefenseSide by slot. The list
// stays disabled while it is being filled.
void FillManualPenaltyPlayerList() {
  FormControl& list = MECombo(21);
  list.Enabled = false;
  list.Items.clear();
  list.ListIndex = -1;
  list.Caption.clear();
  const std::string choice = UCase(ManualEntry.ManualPenaltyChoice);
  // Has to come before the prefix test, because "OFFSETTING" also begins with "OFF" and would list
  // the offense. The player list is left empty and disabled.
  if (choice == "OFFSETTING" || choice == "OFFSET") return;
  list.Items.push_back("Any Player");
  const std::string side = Left(choice, 3);
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    if (side == "OFF") {
      list.Items.push_back(TwoCharLabel(Formations.OffenseSlotPositions[slot][OffenseLabelColumn()]) + " " +
                           LastName(Game.OffenseSide, OffensePlayer(slot)));
    } else if (side == "DEF") {
      list.Items.push_back(TwoCharLabel(Formations.DefenseSlotPositions[slot][DefenseLabelColumn()]) + " " +
                           LastName(Game.DefenseSide, DefensePlayer(slot)));
    }
  }
  // Starts on "Any Player", so row s below it is lineup slot s.
  SetMEComboIndex(21, 0);
  list.Enabled = true;
}

}  // namespace gv
