/*
 * Moves the defence panel between its state and the window in both directions. A repaint copies
 * DefensePanel and a few fields of Game into the named controls of GameForm, then, once the panel
 * has been filled, shows the frame's controls and lays out the headers. A click goes the other
 * way: the clicked row is stored or toggled in DefensePanel, the matching handler runs, and the
 * whole panel is painted again because a handler may change more than the control that was
 * clicked. The state is therefore the source, and a value written straight to a copied control
 * lasts until the next repaint.
 */
#include "gamewindow/DefensePanelForm.h"

#include <algorithm>
#include <utility>

#include "engine/GameState.h"
#include "gamewindow/DefensePanelEvents.h"
#include "session/DefensePanelState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "session/OffensePanelState.h"

namespace gv {

namespace {

// Ties a control's name to the state member that holds its list, so that painting and clicks find
// the same list. The member pointer is applied to DefensePanel at the time of use.
struct NamedList {
  const char* name;
  DefensePanelList DefensePanelState::*list;
  // True where rows are marked in Chosen, so several can be on at once; false where the single row
  // in Selected counts.
  bool severalRows;
};
// A list added here is painted at once, but its click also needs a branch in
// DefensePanelFormListClick. Without one the row is stored and the panel repainted, yet no handler
// runs.
const NamedList Lists[] = {
    {"DefenseList", &DefensePanelState::DefenseList, false},
    {"DefensePlatoonList", &DefensePanelState::DefensePlatoonList, false},
    {"CoverageList", &DefensePanelState::CoverageList, false},
    {"KeyList", &DefensePanelState::KeyList, false},
    {"DoubledList", &DefensePanelState::DoubledList, true},
    {"DoubledPassList", &DefensePanelState::DoubledPassList, false},
    {"BlitzList", &DefensePanelState::BlitzList, true},
    {"QBspyList", &DefensePanelState::QBspyList, false},
    {"QuickDefenseList", &DefensePanelState::QuickDefenseList, false},
    {"CbMatchList", &DefensePanelState::CbMatchList, false},
    {"FreeSafetySlotList", &DefensePanelState::FreeSafetySlotList, false},
};

// Paints one list. A control has a single ListIndex, so a list with several chosen rows shows the
// first of them: Chosen of {no, yes, yes} gives 1, and no chosen row gives -1.
void CopyList(const DefensePanelList& from, FormControl& to, bool severalRows) {
  to.Items = from.Items;
  to.Enabled = from.Enabled;
  to.ListIndex = from.Selected;
  if (severalRows) {
    to.ListIndex = -1;
    for (int r = 0; r < static_cast<int>(from.Chosen.size()); ++r)
      if (from.Chosen[r]) {
        to.ListIndex = r;
        break;
      }
  }
  // An empty tip is copied too when the control still has an old one, so a stale tip disappears.
  // CopyLabel differs: there an empty tip leaves the control's own in place.
  if (!from.Tooltip.empty() || !to.ToolTip.empty()) to.ToolTip = from.Tooltip;
}

// Paints one label and does nothing when the window lacks it. An option that is on is shown in
// bold. Visible is not copied, so callers that need it set it themselves afterwards.
void CopyLabel(const DefensePanelLabel& from, const std::string& name, int index) {
  if (!GameForm.Has(name, index)) return;
  FormControl& to = GameForm.At(name, index);
  to.Caption = from.Caption;
  to.FontBold = from.On;
  to.Enabled = from.Enabled;
  // Both colours at 0 mean the panel has set none, and the control keeps its own. One non-zero
  // colour is enough for both to be copied, so black text on a coloured ground still works.
  if (from.BackColor != 0 || from.ForeColor != 0) {
    to.BackColor = from.BackColor;
    to.ForeColor = from.ForeColor;
  }
  if (!from.Tooltip.empty()) to.ToolTip = from.Tooltip;
}

// A header of the panel: a centred, bordered, opaque label in the defending club's colours.
void CopyHeader(const DefensePanelLabel& from, const std::string& name, int index) {
  // At creates a control the model does not have yet, so unlike CopyLabel this needs no check that
  // the header exists.
  FormControl& to = GameForm.At(name, index);
  to.Caption = from.Caption;
  to.ToolTip = from.Tooltip;
  to.BackColor = from.BackColor;
  to.ForeColor = from.ForeColor;
  to.Visible = from.Visible;
  to.Alignment = 2;
  to.Border = true;
  to.Transparent = false;
  to.FontBold = false;
}

// The controls the panel's filler writes beside its lists: captions, colours and the
// zone-back row.
void CopyCaptions() {
  DefensePanelState& s = DefensePanel;
  CopyLabel(s.DefPlayCallTeamLabel, "DefPlayCallTeamLabel", 0);
  // Called for its side effect: At adds the label if it is missing, and the CopyLabel below would
  // otherwise skip it. Before the panel is filled nothing is added.
  if (s.Filled) GameForm.At("DefenseDownAndDistanceLabel");
  CopyLabel(s.DefenseDownAndDistanceLabel, "DefenseDownAndDistanceLabel", 0);
  CopyLabel(s.DefenseTimeoutCommand, "DefenseTimeoutCommand", 0);
  CopyLabel(s.DefenseClockRunningLabel, "DefenseClockRunningLabel", 0);
  // Must come after the CopyLabel calls, which set FontBold from the On flag. These two are bold
  // whatever that flag says, and DefenseAudibleFGlabel below is plain for the same reason.
  for (const char* bold : {"DefenseTimeoutCommand", "DefenseClockRunningLabel"})
    if (GameForm.Has(bold)) GameForm.At(bold).FontBold = true;
  if (GameForm.Has("DefenseClockRunningLabel"))
    GameForm.At("DefenseClockRunningLabel").Visible = s.DefenseClockRunningLabel.Visible;
  if (GameForm.Has("QuickDefenseList")) GameForm.At("QuickDefenseList").Visible = s.QuickDefenseList.Visible;
  CopyLabel(s.DefenseAudibleFGlabel, "DefenseAudibleFGlabel", 0);
  if (GameForm.Has("DefenseAudibleFGlabel")) GameForm.At("DefenseAudibleFGlabel").FontBold = false;
  if (GameForm.Has("AutoBlitzCheck")) GameForm.At("AutoBlitzCheck").Checked = s.AutoBlitzCheck;
  if (GameForm.Has("RotateCoverageCheck")) GameForm.At("RotateCoverageCheck").Checked = s.RotateCoverageCheck;
  if (GameForm.Has("BlitzFrame")) {
    // The frame carries the blitz list's caption and its tip (the overuse note).
    GameForm.At("BlitzFrame").Caption = s.BlitzList.Caption;
    GameForm.At("BlitzFrame").ToolTip = s.BlitzList.Tooltip;
  }
  if (GameForm.Has("QuickDefenseList")) GameForm.At("QuickDefenseList").Caption = s.QuickDefenseList.Caption;
  if (GameForm.Has("MiscLabel", 19)) {
    GameForm.At("MiscLabel", 19).Caption = s.GridNote.Caption;
    GameForm.At("MiscLabel", 19).Visible = s.GridNote.Visible;
  }
  // The zone-back row as the zone-back count left it.
  if (GameForm.Has("MiscLabel", 15)) {
    FormControl& zone = GameForm.At("MiscLabel", 15);
    zone.Caption = Game.ZoneBackCaption;
    zone.ToolTip = Game.ZoneBackTooltip;
  }
  // These four labels take their state from Game rather than DefensePanel; only the "on" colours
  // come from the panel. Label 0 always reads "0", while the others keep their present caption
  // when the game's is empty.
  for (int k = 0; k <= 3; ++k) {
    if (!GameForm.Has("CoverDeepLabel", k)) continue;
    FormControl& c = GameForm.At("CoverDeepLabel", k);
    const auto& label = Game.CoverDeepLabels[k];
    c.Visible = label.Shown;
    if (k == 0 || !label.Caption.empty()) c.Caption = k == 0 ? "0" : label.Caption;
    c.BackColor = label.On ? s.OptionOnBackColor : OptionOffBackColor;
    c.ForeColor = label.On ? s.OptionOnForeColor : BlackColour;
    c.FontBold = label.On;
  }
}

// The lists' colour, type and fixed-pitch columns.
void ListLook() {
  const DefensePanelState& s = DefensePanel;
  for (const char* name : {"KeyList", "DoubledList", "QBspyList", "BlitzList"}) {
    if (!GameForm.Has(name)) continue;
    FormControl& c = GameForm.At(name);
    c.BackColor = s.ListBackColor;
    c.FixedPitch = true;
  }
  if (!s.SmallFonts) return;
  for (const char* name : {"KeyList", "DoubledList", "QBspyList", "BlitzList", "CoverageList"})
    if (GameForm.Has(name)) GameForm.At(name).FontSize = 7;
}

// The controls of the defence's frame that are always there once the panel is filled.
void ShowFrameControls() {
  // An inclusive range of control indexes: {"MiscLabel", 17, 18} shows both 17 and 18, and 0 to 0
  // is a control without siblings.
  struct Shown {
    const char* name;
    int first, last;
  };
  static const Shown shown[] = {
      {"DefLabel", 0, 4},         {"DefPlayCallTeamLabel", 0, 0}, {"DefenseDownAndDistanceLabel", 0, 0},
      {"DefensePlatoonList", 0, 0}, {"CoverageFrame", 0, 0},      {"KeyedDoubledFrame", 0, 0},
      {"BlitzFrame", 0, 0},       {"DefenseOptionsFrame", 0, 0},  {"CoverageList", 0, 0},
      {"KeyList", 0, 0},          {"KeyedOffenseList", 0, 0},     {"DoubledList", 0, 0},
      {"DoubledPassList", 0, 0},  {"BlitzList", 0, 0},            {"AutoBlitzCheck", 0, 0},
      {"BlitzOptionLabel", 1, 2}, {"QBspyList", 0, 0},            {"DefenseTimeoutCommand", 0, 0},
      {"DefenseAudibleFGlabel", 0, 0}, {"DefenseComputerCommand", 0, 0}, {"DefenseLineupCommand", 0, 0},
      {"DefLinePlayLabel", 1, 4}, {"StyleLabel", 1, 2},           {"SwapLabel", 0, 2},
      {"ShowCoverLabel", 1, 3},   {"CoverSpreadLabel", 1, 2},     {"MatchCommandLabel", 0, 0},
      {"MiscLabel", 0, 3},        {"MiscLabel", 7, 7},            {"MiscLabel", 15, 15},
      {"MiscLabel", 17, 18},
  };
  for (const Shown& c : shown)
    for (int k = c.first; k <= c.last; ++k)
      if (FormControl* control = GameForm.Find(c.name, k)) control->Visible = true;
  // Kept out of the table because this control follows the panel's own flag instead of always
  // being shown.
  if (FormControl* support = GameForm.Find("RunSupportCheck")) support->Visible = DefensePanel.RunSupportCheck.Visible;
}

// The headers over the coverage, key, doubled and blitz lists, each list under its header.
void PlaceHeaders() {
  const DefensePanelState& s = DefensePanel;
  // The four headers are written first because this creates any that are missing, and the layout
  // below measures from the key header, MiscLabel 14.
  CopyHeader(s.CoverageHeader, "MiscLabel", 20);
  CopyHeader(s.KeyHeader, "MiscLabel", 14);
  CopyHeader(s.DoubledHeader, "MiscLabel", 16);
  CopyHeader(s.BlitzHeader, "MiscLabel", 21);
  const FormControl* team = GameForm.Find("DefPlayCallTeamLabel");
  const FormControl* coverageFrame = GameForm.Find("CoverageFrame");
  const FormControl* blitzFrame = GameForm.Find("BlitzFrame");
  // Without these three controls there is nothing to measure from, so the headers have their text
  // and colours but no control is moved.
  if (team == nullptr || coverageFrame == nullptr || blitzFrame == nullptr) return;
  FormControl& key = GameForm.At("MiscLabel", 14);
  // The key header's height is the unit of the whole layout. A list starts 1.1 heights below its
  // header's top, so a header 300 high leaves a gap of 30.
  const double h = key.Height;
  auto styled = [&key](FormControl& c) {
    c.FontSize = key.FontSize;
    c.Height = key.Height;
  };

  // The down and distance over the formation list, in the team label's type.
  if (FormControl* dd = GameForm.Find("DefenseDownAndDistanceLabel");
      dd != nullptr && GameForm.Has("DefensePlatoonList")) {
    const FormControl& platoon = GameForm.At("DefensePlatoonList");
    dd->Left = platoon.Left;
    dd->Top = team->Top;
    dd->Width = platoon.Width;
    dd->FontSize = team->FontSize;
    dd->Height = team->Height;
  }
  // "Coverage", and the coverage list under it.
  FormControl& coverage = GameForm.At("MiscLabel", 20);
  styled(coverage);
  coverage.Width = 0.95 * coverageFrame->Width;
  coverage.Left = 0.004 * GameWindow.GameFormWidthTwips;
  coverage.Top = team->Top;
  FormControl& coverageList = GameForm.At("CoverageList");
  coverageList.Width = 0.47 * coverageFrame->Width;
  coverageList.Height = 0.63 * coverageFrame->Height;
  coverageList.Top = coverage.Top + 1.1 * h;
  // Puts the label's bottom edge at nine tenths of the frame: in a frame 3000 high, a label 250
  // high gets its top at 2450.
  if (FormControl* match = GameForm.Find("MatchCommandLabel")) match->Top = 0.9 * coverageFrame->Height - match->Height;

  // "Key" at the key list's left edge, the list under it; the run-kind list below that.
  FormControl& keys = GameForm.At("KeyList");
  key.Width = 0.45 * team->Width;
  key.Left = keys.Left;
  key.Top = team->Top;
  keys.Top = key.Top + 1.1 * h;
  // Uses the key list's new top, so it has to follow the line that moves that list.
  if (FormControl* kinds = GameForm.Find("KeyedOffenseList")) kinds->Top = keys.Top + 1.02 * keys.Height;
  // The doubled header above the doubled list.
  FormControl& doubledHeader = GameForm.At("MiscLabel", 16);
  FormControl& doubled = GameForm.At("DoubledList");
  styled(doubledHeader);
  doubledHeader.Width = key.Width;
  doubledHeader.Left = doubled.Left;
  // Here the list stays and the header moves to it, the reverse of the other three. As the list's
  // top is not changed, repeated repaints give the same place.
  doubledHeader.Top = doubled.Top - 1.1 * h;

  // "Blitzers" at the top of its frame, the list under it and the auto-blitz check below.
  FormControl& blitz = GameForm.At("MiscLabel", 21);
  styled(blitz);
  // Width and left edge are taken from the coverage header, which must already have been placed.
  blitz.Width = coverage.Width;
  blitz.Left = coverage.Left;
  blitz.Top = 0;
  FormControl& blitzList = GameForm.At("BlitzList");
  blitzList.Width = blitz.Width;
  blitzList.Left = blitz.Left;
  blitzList.Top = 1.1 * h;
  // The list may shrink but not grow, which leaves 2.6 header heights for the check below it. With
  // a frame of 3000 and h of 250 the top is 275 and the room 2075: a list of 2400 is cut to 2075,
  // one of 1800 stays. A very low frame gives 0 instead of a negative height.
  blitzList.Height = std::max(0.0, std::min(blitzList.Height, blitzFrame->Height - blitzList.Top - 2.6 * h));
  if (FormControl* check = GameForm.Find("AutoBlitzCheck")) {
    check->Left = blitzList.Left;
    check->Top = blitzList.Top + blitzList.Height + 0.3 * check->Height;
    for (int k = 1; k <= 2; ++k)
      if (FormControl* option = GameForm.Find("BlitzOptionLabel", k)) option->Top = check->Top;
  }
}

// After a click on the panel: the panel as the click left it, with the man match-ups'
// picture shown or hidden by the panel (other parts of the window hide it themselves, so
// a plain repaint leaves it alone).
void ToFormAfterClick() {
  // The repaint comes after the handler, so it shows what the handler left in the state.
  DefensePanelToForm();
  if (GameForm.Has("MatchupPicture")) GameForm.At("MatchupPicture").Visible = DefensePanel.MatchupPictureVisible;
}

}  // namespace

void DefensePanelToForm() {
  DefensePanelState& s = DefensePanel;
  for (const NamedList& l : Lists)
    if (GameForm.Has(l.name)) CopyList(s.*(l.list), GameForm.At(l.name), l.severalRows);
  for (int k = 1; k <= 5; ++k) {
    if (GameForm.Has("CoverPrefList", k)) CopyList(s.CoverPrefList[k], GameForm.At("CoverPrefList", k), false);
    if (GameForm.Has("CustomDepthList", k)) CopyList(s.CustomDepthList[k], GameForm.At("CustomDepthList", k), false);
  }
  // The index ranges follow the controls: DefLabel counts from 0, the option labels below from 1.
  for (int k = 0; k <= 4; ++k) CopyLabel(s.DefLabel[k], "DefLabel", k);
  for (int k = 1; k <= 4; ++k) CopyLabel(s.DefLinePlayLabel[k], "DefLinePlayLabel", k);
  for (int k = 1; k <= 2; ++k) CopyLabel(s.CoverSpreadLabel[k], "CoverSpreadLabel", k);
  for (int k = 1; k <= 3; ++k) {
    CopyLabel(s.ShowCoverLabel[k], "ShowCoverLabel", k);
    // A fake depth can only differ from the real one; a depth that cannot be shown still
    // answers while one is shown (it switches the shown one off).
    const bool showable = Game.CoverageDepth == "NORMAL" ? k != 2 : k == 2;
    if (GameForm.Has("ShowCoverLabel", k))
      GameForm.At("ShowCoverLabel", k).Enabled = s.ShowCoverLabel[k].Enabled && (showable || Game.ShownCoverageDepth != 0);
  }
  for (int k = 1; k <= 2; ++k) CopyLabel(s.BlitzOptionLabel[k], "BlitzOptionLabel", k);
  CopyLabel(s.RunSupportCheck, "RunSupportCheck", 0);
  CopyLabel(s.MisMatchLabel, "MisMatchLabel", 0);
  if (GameForm.Has("MisMatchLabel")) GameForm.At("MisMatchLabel").Visible = s.MisMatchLabel.Visible;
  CopyCaptions();
  ListLook();
  // Until the first fill, lists and labels are kept up to date but no frame control is shown and
  // no header is placed.
  if (!s.Filled) return;
  ShowFrameControls();
  PlaceHeaders();
}

// Stores the row before calling the handler, because the handlers take no row for single-choice
// lists and read it from the state. An unknown name, or an index outside 1 to 5 for the two lists
// kept per index, returns false with nothing changed or repainted.
bool DefensePanelFormListClick(const std::string& name, int index, int row, bool doubleClick) {
  DefensePanelState& s = DefensePanel;
  if (name == "CoverPrefList" || name == "CustomDepthList") {
    if (index < 1 || index > 5) return false;
    (name == "CoverPrefList" ? s.CoverPrefList[index] : s.CustomDepthList[index]).Selected = row;
    if (name == "CoverPrefList") DefensePanelCoverPrefClick(index);
    else DefensePanelCustomDepthClick(index);
    ToFormAfterClick();
    return true;
  }
  for (const NamedList& l : Lists) {
    if (name != l.name) continue;
    DefensePanelList& list = s.*(l.list);
    if (name == "BlitzList") {
      // The row is passed on without being marked here, since this handler does the toggling
      // itself; marking it first would make the two cancel out.
      DefensePanelBlitzListMouseDown(row);
    } else if (name == "DoubledList") {
      // Flips the row before the handler runs, so the handler sees the new choice: a second click
      // on a chosen row removes it.
      list.Choose(row, !list.IsChosen(row));
      DefensePanelDoubledListClick(row);
    } else {
      list.Selected = row;
      if (name == "DefenseList") {
        // Only the call list tells a double click from a single one; for the other lists
        // doubleClick has no effect.
        if (doubleClick) DefensePanelListDoubleClick();
        else DefensePanelListClick();
      } else if (name == "DefensePlatoonList") {
        DefensePanelPlatoonClick();
      } else if (name == "CoverageList") {
        DefensePanelCoverageClick();
      } else if (name == "KeyList") {
        DefensePanelKeyListClick();
      } else if (name == "DoubledPassList") {
        DefensePanelDoubledPassClick();
      } else if (name == "QBspyList") {
        DefensePanelQbSpyClick();
      } else if (name == "QuickDefenseList") {
        DefensePanelQuickDefenseClick();
      } else if (name == "CbMatchList") {
        DefensePanelCbMatchClick();
      } else if (name == "FreeSafetySlotList") {
        DefensePanelFreeSafetySlotClick();
      }
    }
    ToFormAfterClick();
    return true;
  }
  return false;
}

// Labels hold no row, so the index alone goes to the handler, and controls without siblings ignore
// it. An unknown name returns before the repaint, leaving the window untouched for whoever handles
// the click next.
bool DefensePanelFormLabelClick(const std::string& name, int index) {
  if (name == "DefLabel") DefensePanelDefLabelClick(index);
  else if (name == "DefLinePlayLabel") DefensePanelLinePlayClick(index);
  else if (name == "CoverSpreadLabel") DefensePanelCoverSpreadClick(index);
  else if (name == "ShowCoverLabel") DefensePanelShowCoverClick(index);
  else if (name == "BlitzOptionLabel") DefensePanelBlitzOptionClick(index);
  else if (name == "CoverDeepLabel") DefensePanelCoverDeepClick(index);
  else if (name == "RunSupportCheck") DefensePanelRunSupportClick();
  else if (name == "MisMatchLabel") DefensePanelMisMatchClick();
  else if (name == "MatchCommandLabel") DefensePanelMatchCommandClick();
  else if (name == "HideMatchupsCommand") DefensePanelHideMatchupsClick();
  else if (name == "ResetCoverCommand") DefensePanelResetCoverClick();
  else return false;
  ToFormAfterClick();
  return true;
}

}  // namespace gv
