// Rebuilding the manual-entry panel for each situation: the player lists, the cleared
// elements and the command row, the formation lists with the team and timeout buttons, the
// fumble group and the play-time, out-of-bounds and first-down group.
#include <algorithm>

#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "gamewindow/manualentry/ManualEntryHelpers.h"
#include "gamewindow/manualentry/ManualEntryPanel.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

using namespace me;

namespace {

// The last index, not a count: the loops run from 0 to 33 inclusive. The "First Down" box uses 33,
// so an element with a higher index would be neither cleared nor given its font.
constexpr int LastClearedElement = 33;

// The players of each side who may take part in this game, sorted by last name.
void BuildPlayerLists() {
  for (int side = 1; side <= 2; ++side) {
    ManualEntry.ManualEntryPlayerCount[side] = 0;
    // The lists count from 1, so entry 0 is unused. Unfilled entries stay 0, which is no roster
    // slot.
    for (int k = 0; k <= ManualEntryListSize; ++k) ManualEntry.ManualEntryPlayerSlots[side][k] = 0;
    int count = 0;
    const int team = League.SlotTeamNumber[side];
    // Stops as soon as the list is full, so on a larger roster the players with the highest slots
    // are left out before the sorting starts.
    for (int p = 1; p <= RosterSize && count < ManualEntryListSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[side][p];
      if (team < 1 || id.TeamNumber != team || id.Active == 99 || id.CurrentInjury != 0) continue;
      if (League.SlotPlayerUsage[side][p].SuspensionGames != 0) continue;
      ManualEntry.ManualEntryPlayerSlots[side][++count] = p;
    }
    // Exchange sort by last name, in character-code order.
    auto& slots = ManualEntry.ManualEntryPlayerSlots[side];
    // Only the slot numbers are exchanged; the players themselves stay where they are in the
    // league tables. The sort runs from 1 to count, so the zeros behind it are not drawn in.
    for (int i = 1; i <= count; ++i) {
      for (int j = i + 1; j <= count; ++j) {
        if (League.PlayerLastNames[side][slots[i]] > League.PlayerLastNames[side][slots[j]]) std::swap(slots[i], slots[j]);
      }
    }
    ManualEntry.ManualEntryPlayerCount[side] = count;
  }
}

// Leaves size, position and colours alone. The builders rely on this when they keep an existing
// height and use a computed one only if it is 0.
void ClearElement(FormControl& c) {
  c.Items.clear();
  c.ListIndex = -1;
  c.Caption.clear();
  c.FontBold = true;
  c.Visible = false;
  c.Enabled = true;
  c.Checked = false;
}

// An invalid side or team number gives black text on white, so the labels stay readable without a
// team record.
int32_t TeamColour(int side, bool text) {
  if (!ValidSide(side)) return text ? MEBlack : MEWhite;
  const int team = League.SlotTeamNumber[side];
  if (team < 1 || team > MaxTeamNumber) return text ? MEBlack : MEWhite;
  const TeamMisc& misc = League.TeamMiscRecords[team];
  return text ? misc.HomeTextColor : misc.HomeBackColor;
}

// Cuts or pads to exactly n characters, so the " Flx" that follows a formation name starts in the
// same column on each row.
std::string FitText(const std::string& s, size_t n) {
  std::string t = s.substr(0, std::min(n, s.size()));
  t.resize(n, ' ');
  return t;
}

// The formation list of one side.
void FillFormationList(FormControl& list, int side, bool offense) {
  list.Items.clear();
  list.ListIndex = -1;
  const int count = offense ? OffenseFormationCount : DefenseFormationCount;
  for (int k = 1; k <= count; ++k) {
    std::string item = offense ? Formations.OffenseFormationNames[k] : Formations.DefenseFormationNames[k];
    // The first two rows can be replaced by the formation the side's game plan has chosen for
    // them, marked "Flx". A choice outside the formation table keeps the row's own name.
    if ((k == 1 || k == 2) && ValidSide(side)) {
      const TeamGamePlan& plan = SideGamePlan(side);
      const int choice = offense ? plan.OffenseFormationChoices[k] : plan.DefenseFormationChoices[k];
      if (choice >= 1 && choice <= FormationTableCount) {
        const std::string base = offense ? Formations.OffenseFormationNames[choice] : Formations.DefenseFormationNames[choice];
        item = FitText(base, offense ? 11 : 10) + " Flx";
      }
    }
    const int allowed = offense ? LeagueRules.OffenseFormationsAllowed[k] : LeagueRules.DefenseFormationsAllowed[k];
    // A formation the rules forbid still takes up its row, as dashes. Leaving it out would shift
    // the later rows, and ResetManualEntryBox selects a formation by its number minus one.
    if (allowed == 0) item = std::string(99, '-');
    list.Items.push_back(item);
  }
}

// Each element is placed from one already sized and placed, starting at the GO button and working
// leftwards: time box, then units and tens, then the out-of-bounds list. Moving a step up may
// therefore read a size or position left over from before.
void BuildPlayTimeGroup() {
  const FormControl& go = MECommand(0);
  FormControl& time = METext(30);
  time.Caption.clear();
  time.FontSize = FontSz() + 2;
  time.FontBold = true;
  Size(time, 1.2 * go.Width, go.Height);
  Move(time, go.Left - 1.15 * time.Width, go.Top - 1.75 * M());
  time.Visible = true;

  FormControl& tens = MECombo(30);
  tens.ToolTip = " 10 second clock intervals ";
  tens.FontBold = true;
  tens.FontSize = FontSz() + 2;
  tens.BackColor = time.BackColor;
  // Two digits make up the seconds: tens from 0 to 5 and units from 0 to 9, so 37 seconds is 3 and
  // 7.
  FillNumbers(tens, 0, 5);
  Size(tens, 1.1 * time.Width, time.Height);
  Move(tens, time.Left - 2 * 1.05 * tens.Width, time.Top);
  FormControl& units = MECombo(31);
  units.ToolTip = " 1 second clock intervals ";
  units.FontBold = true;
  units.FontSize = FontSz() + 2;
  units.BackColor = time.BackColor;
  FillNumbers(units, 0, 9);
  Size(units, tens.Width, tens.Height);
  Move(units, tens.Left + 1.05 * tens.Width, tens.Top);
  tens.Visible = units.Visible = true;

  FormControl& caption = MELabel(30);
  caption.Caption = "Time";
  caption.Transparent = true;
  caption.Border = false;
  caption.FontBold = true;
  caption.FontSize = FontSz() + 2;
  // The caption is fitted to its text before it is moved, because the move aligns its right edge
  // with that of the time box.
  SizeToText(caption);
  Move(caption, time.Left + time.Width - caption.Width, time.Top - 1.05 * caption.Height);
  caption.Visible = true;

  FormControl& ob = MELabel(32);
  ob.Caption = "OB";
  ob.ToolTip = " Next play ends out of bounds. ";
  ob.FontBold = true;
  ob.FontSize = FontSz() + 2;
  ob.BackColor = MEPicture().BackColor;
  ob.Border = false;
  Size(ob, 1.2 * caption.Width, caption.Height);
  FormControl& obList = MECombo(32);
  obList.Items = {"----", "NO", "YES"};
  obList.ListIndex = -1;
  obList.Caption.clear();
  obList.FontSize = tens.FontSize;
  obList.BackColor = tens.BackColor;
  // The list gets its size before the "OB" label is moved, as the label's position is taken from
  // the list's width and the list then follows the label.
  Size(obList, 1.5 * tens.Width, tens.Height);
  Move(ob, tens.Left - 1.1 * obList.Width, caption.Top);
  Move(obList, ob.Left, tens.Top);
  ob.Visible = obList.Visible = true;
  const bool defaults = MEValue(LeagueRules.ManualEntryPlayTimes[1]) > 0 || MEValue(LeagueRules.ManualEntryPlayTimes[2]) > 0;
  // Entry 1 is "NO" and entry 0 is "----". A default play time above zero in either rule thus
  // answers the out-of-bounds question in advance; otherwise it stays open.
  SetMEComboIndex(32, defaults ? 1 : 0);

  FormControl& firstDown = MECheck(33);
  firstDown.Caption = "First Down";
  firstDown.BackColor = MEPicture().BackColor;
  firstDown.FontSize = tens.FontSize;
  Size(firstDown, 0.2 * W(), METext(9).Height);
  Move(firstDown, METext(9).Left, METext(9).Top + 1.1 * METext(9).Height);
  firstDown.Checked = true;
  firstDown.Enabled = false;
  firstDown.Visible = true;
}

}  // namespace

void ResetManualEntryBox() {
  // 1. Only in a game in progress; an internet game keeps the panel hidden.
  if (Session.GameSessionActive != "Y") return;
  if (Game.InternetClientActive == "Y" || Game.InternetHostActive == "Y") {
    MEPicture().Visible = false;
    return;
  }
  // 2. The player lists.
  Game.ManualTryKind.clear();
  BuildPlayerLists();
  // 3. With the mode off the panel is built but stays hidden.
  if (ManualEntry.ManualEntryOn == 0) MEPicture().Visible = false;
  // 4. The cleared elements and the command row.
  ClearManualEntryBox();
  // 5. Fonts.
  ManualEntry.ManualEntryFontSize = MECommand(0).FontSize - 3;
  // FontSz() is used from here on, so the clearing has to come first: it sizes the GO button, from
  // which the panel's font is taken.
  for (int i = 0; i <= LastClearedElement; ++i) {
    MECombo(i).FontSize = MEList(i).FontSize = MECheck(i).FontSize = METext(i).FontSize = FontSz();
    Size(MELabel(i), MELabel(i).Width, 28 * MEList(i).FontSize);
    // A text box keeps the height it has; only one without a height gets 28 units per point of
    // font size.
    Size(METext(i), 0.05 * W(), METext(i).Height > 0 ? METext(i).Height : 28 * FontSz());
  }
  for (int i = 0; i <= 2; ++i) {
    MELabel(i).FontSize = FontSz() + 2;
    Size(MELabel(i), MELabel(i).Width, 28 * MELabel(i).FontSize);
  }
  // 6. The sections of the play-box state.
  const GameCode& state = Game.PlayboxState;
  // The tests are not exclusive, and a state may match none of them. Each section adds its own
  // elements to the panel just cleared.
  if (StateBegins("KICK")) BuildManualKickoffSection();
  if (Right(state, 7) == "OFFENSE" || Right(state, 7) == "DEFENSE" || Begins(state, "PUNT")) BuildManualOffenseSection();
  if (Begins(state, "GAMESTART") || state == "COINTOSS") BuildManualPreGameSection();
  if (Begins(state, "EXTRA")) BuildManualExtraPointSection();
  if (Game.SafetyScored == "Y") BuildManualKickoffSection();
  // 7. The formation lists, team buttons and the fumble group.
  MEList(2).Visible = true;
  BuildManualTimeoutSection();
  // Runs after the state sections and the timeout section, because it copies the heading's font
  // and the colour of the formation list they set.
  BuildManualFumbleSection();
  // 8. The pre-game panel waits for the user's first click.
  if (MELabel(0).Caption == "Pre-Game") {
    // Returning here leaves out the play-time group, the selected formations and the readiness
    // check, none of which belongs to the pre-game panel.
    MEList(3).Enabled = true;
    MEList(4).Enabled = true;
    return;
  }
  // 9. Play time, out of bounds, first down; the formations; readiness.
  BuildPlayTimeGroup();
  MEList(1).Enabled = true;
  // Formations count from 1 and list entries from 0, so formation 1 selects entry 0.
  SetMEListIndex(1, Game.OffenseFormation - 1);
  MEList(2).Enabled = true;
  SetMEListIndex(2, Game.DefenseFormation - 1);
  if (ManualEntry.ManualEntryOn == 0) MEPicture().Visible = false;
  // Comes last, after the lists and the clock group have their starting values.
  UpdateManualEntryReadiness();
}

// Brings the panel back to a blank state that ResetManualEntryBox can build on: elements 0 to 33
// are emptied and hidden, and the four command buttons are laid out and shown again.
void ClearManualEntryBox() {
  for (int i = 0; i <= LastClearedElement; ++i) {
    ClearElement(MECombo(i));
    ClearElement(MEList(i));
    ClearElement(MECheck(i));
    ClearElement(METext(i));
    FormControl& label = MELabel(i);
    ClearElement(label);
    // Some builders make a label transparent and borderless, as for "Time" and "Ret". Those
    // settings are undone here, since ClearElement does not touch them.
    label.Border = true;
    label.Transparent = false;
  }
  const double w = W(), h = H(), m = M();
  FormControl& go = MECommand(0);
  go.Caption = "GO";
  go.BackColor = MERed;
  go.ToolTip.clear();
  // The font follows the panel's height and the button follows the font. A height of 3464 gives a
  // font of 8 and a button 304 wide and 258.4 high; ResetManualEntryBox then takes 3 off for the
  // panel font, leaving 5.
  go.FontSize = 7 * h / 3464 + 1;
  const double goWidth = 38 * go.FontSize;
  Size(go, goWidth, 0.85 * goWidth);
  Move(go, w - 1.2 * go.Width, h - 1.2 * go.Height);
  const char* captions[] = {"R", "X", "E"};
  const char* tips[] = {" Reset Manual Entry Box. ",
                        " Close Manual Entry Box. To open, click Options at the top of the game screen. ",
                        " Edit Game Situation. "};
  for (int k = 1; k <= 3; ++k) {
    FormControl& b = MECommand(k);
    b.Caption = captions[k - 1];
    b.ToolTip = tips[k - 1];
    b.FontSize = go.FontSize;
    Size(b, go.Width, go.Height);
    // The first of the three starts at the left margin near the bottom. The other two stand 1.2
    // button widths from the one before and share its top, so they must be laid out in this order.
    if (k == 1) {
      Move(b, m, h - 1.1 * b.Height);
    } else {
      const FormControl& before = MECommand(k - 1);
      Move(b, before.Left + 1.2 * before.Width, MECommand(1).Top);
    }
  }
  for (int k = 0; k <= 3; ++k) MECommand(k).Visible = true;
}

// Lays out the offense on the left and the defense beside it, each a heading over its formation
// list, with the team and timeout buttons below. The defense takes its place and list height from
// the offense's elements, so the offense comes first.
void BuildManualTimeoutSection() {
  const double w = W(), h = H(), m = M();
  const int offense = Game.OffenseSide, defense = Game.DefenseSide;
  FormControl& offLabel = MELabel(1);
  offLabel.Caption = Location(offense);
  offLabel.FontSize = FontSz() + 1;
  offLabel.ForeColor = TeamColour(offense, true);
  offLabel.BackColor = TeamColour(offense, false);
  Place(offLabel, m, m, 0.15 * w, offLabel.Height > 0 ? offLabel.Height : 28 * offLabel.FontSize);
  offLabel.Visible = true;
  FormControl& offList = MEList(1);
  offList.FontSize = FontSz();
  offList.BackColor = MELightYellow;
  Place(offList, offLabel.Left, offLabel.Top + offLabel.Height + 1.75 * m, offLabel.Width, 0.73 * h);
  FillFormationList(offList, offense, true);
  offList.Visible = true;

  FormControl& defLabel = MELabel(2);
  defLabel.Caption = Location(defense);
  defLabel.FontSize = FontSz() + 1;
  defLabel.ForeColor = TeamColour(defense, true);
  defLabel.BackColor = TeamColour(defense, false);
  Place(defLabel, offLabel.Left + offLabel.Width + m, offLabel.Top, 0.14 * w,
        defLabel.Height > 0 ? defLabel.Height : 28 * defLabel.FontSize);
  defLabel.Visible = true;
  FormControl& defList = MEList(2);
  defList.FontSize = FontSz();
  defList.BackColor = MELightYellow;
  Place(defList, defLabel.Left, defLabel.Top + defLabel.Height + 1.75 * m, defLabel.Width, offList.Height);
  FillFormationList(defList, defense, false);
  defList.Visible = true;

  const FormControl& go = MECommand(0);
  const double top = offList.Top + offList.Height + m;
  for (int side = 1; side <= 2; ++side) {
    // The buttons are numbered by side but placed by role. Side 1 has commands 4 and 6 and side 2
    // has 5 and 7, while each pair stands under the list of the unit that side has on the field
    // now.
    const FormControl& list = side == offense ? offList : defList;
    FormControl& team = MECommand(3 + side);
    team.Caption = Abbreviation(side);
    team.ToolTip = " " + Location(side) + " Lineups ";
    team.FontSize = go.FontSize;
    Place(team, list.Left, top, 2 * go.Width, go.Height);
    FormControl& timeout = MECommand(5 + side);
    timeout.Caption = "TO";
    timeout.ToolTip = " " + Location(side) + " Timeout (" + Str(static_cast<long long>(Game.TimeoutsLeft[side])) + ")";
    timeout.FontSize = go.FontSize;
    Place(timeout, list.Left + list.Width - go.Width, top, go.Width, go.Height);
    team.Visible = timeout.Visible = true;
    // A timeout can be called only while the clock runs and the side has one left. With none left
    // the button stays visible, and its tip shows the 0.
    timeout.Enabled = Game.ClockStopped != "Y" && Game.TimeoutsLeft[side] > 0;
  }
}

// Builds the caption, the list of recovering sides, the list of recovering players and the return
// yardage. Before the game it hides the first three and returns without building anything.
void BuildManualFumbleSection() {
  FormControl& caption = MELabel(23);
  FormControl& list = MECombo(23);
  FormControl& recoverer = MECombo(24);
  if (Begins(Trim(MELabel(0).Caption), "Pre")) {
    caption.Visible = list.Visible = recoverer.Visible = false;
    return;
  }
  const double w = W(), h = H(), m = M();
  const FormControl& heading = MELabel(0);
  // The same group serves a blocked kick, where the caption reads "Rec". It depends on the text of
  // list 4, so that list must be filled before this runs.
  caption.Caption = MEListText(4) == "Blocked" ? "Rec" : "Fmb";
  caption.ForeColor = MEWhite;
  caption.BackColor = MEBlack;
  caption.FontSize = heading.FontSize;
  caption.FontBold = heading.FontBold;
  Size(caption, 0.035 * GameWindow.GameFormWidthTwips, 1.1 * heading.Height);
  Move(caption, 0.36 * w, h - caption.Height * 2.53 * 2.25);

  // The order matters: FillManualAnyPlayerList reads entry 1 as the offense and entry 2 as the
  // defense.
  list.Items = {"None", "Rec-" + Location(Game.OffenseSide), "Rec-" + Location(Game.DefenseSide)};
  list.ListIndex = -1;
  list.BackColor = MEList(1).BackColor;
  list.FontSize = heading.FontSize - 1;
  Size(list, 0.21 * w, caption.Height);
  Move(list, caption.Left + caption.Width + m, caption.Top + (caption.Height - list.Height) / 2);
  // The text says "None" although no entry is selected. An index of -1 and entry 0 thus mean the
  // same here, and neither names a side.
  list.Caption = "None";

  recoverer.Items.clear();
  recoverer.ListIndex = -1;
  recoverer.Caption = "Any Player";
  recoverer.FontSize = list.FontSize;
  Place(recoverer, list.Left, list.Top + list.Height + 1.75 * m, list.Width, list.Height);
  recoverer.Visible = true;
  // Stays disabled until FillManualAnyPlayerList has filled it, which ends by enabling it.
  recoverer.Enabled = false;

  FormControl& yards = METext(23);
  yards.Caption.clear();
  yards.FontSize = FontSz() + 1;
  yards.BackColor = MEList(1).BackColor;
  yards.ToolTip = " Fumble Return Yardage ";
  yards.FontBold = true;
  Size(yards, 0.8 * MECommand(0).Width, 0.9 * MELabel(20).Height);
  Move(yards, caption.Left + (caption.Width - yards.Width) / 2, caption.Top + caption.Height + 1.75 * m);
  yards.Visible = true;

  FormControl& ret = MELabel(24);
  ret.Caption = "Ret";
  Size(ret, caption.Width, caption.Height);
  ret.Transparent = true;
  ret.Border = false;
  ret.ForeColor = MEBlack;
  ret.FontBold = true;
  ret.FontSize = caption.FontSize;
  Move(ret, yards.Left - 1.1 * ret.Width, yards.Top);
  ret.Visible = true;

  caption.Visible = list.Visible = recoverer.Visible = true;
}

// Rebuilds the list of possible recoverers for the side chosen in combo 23. A choice of 1 lists
// the offense's lineup and 2 the defense's, each player with a two-character position label. Any
// other choice leaves "Any Player" alone in the list.
void FillManualAnyPlayerList() {
  FormControl& list = MECombo(24);
  list.Enabled = false;
  // "Any Player" is entry 0, so the entry number of a player equals his lineup slot.
  list.Items = {"Any Player"};
  list.ListIndex = -1;
  const int choice = MECombo(23).ListIndex;
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    if (choice == 1) {
      list.Items.push_back(TwoCharLabel(Formations.OffenseSlotPositions[slot][OffenseLabelColumn()]) + " " +
                           LastName(Game.OffenseSide, OffensePlayer(slot)));
    } else if (choice == 2) {
      list.Items.push_back(TwoCharLabel(Formations.DefenseSlotPositions[slot][DefenseLabelColumn()]) + " " +
                           LastName(Game.DefenseSide, DefensePlayer(slot)));
    }
  }
  // The selection is set after the entries are in place, and the list is opened to the user only
  // then.
  SetMEComboIndex(24, 0);
  list.Enabled = true;
}

}  // namespace gv
