#include "gamewindow/DefensePanelForm.h"

#include <utility>

#include "engine/GameState.h"
#include "gamewindow/DefensePanelEvents.h"
#include "gamewindow/DefensePanelState.h"
#include "gamewindow/GameFormModel.h"

namespace gv {

namespace {

struct NamedList {
  const char* name;
  DefensePanelList DefensePanelState::*list;
  bool severalRows;
};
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
  if (!from.Tooltip.empty()) to.ToolTip = from.Tooltip;
}

void CopyLabel(const DefensePanelLabel& from, const std::string& name, int index) {
  if (!GameForm.Has(name, index)) return;
  FormControl& to = GameForm.At(name, index);
  to.Caption = from.Caption;
  to.FontBold = from.On;
  if (from.BackColor != 0 || from.ForeColor != 0) {
    to.BackColor = from.BackColor;
    to.ForeColor = from.ForeColor;
  }
  if (!from.Tooltip.empty()) to.ToolTip = from.Tooltip;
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
  for (int k = 0; k <= 4; ++k) CopyLabel(s.DefLabel[k], "DefLabel", k);
  for (int k = 1; k <= 4; ++k) CopyLabel(s.DefLinePlayLabel[k], "DefLinePlayLabel", k);
  for (int k = 1; k <= 2; ++k) CopyLabel(s.CoverSpreadLabel[k], "CoverSpreadLabel", k);
  for (int k = 1; k <= 3; ++k) CopyLabel(s.ShowCoverLabel[k], "ShowCoverLabel", k);
  for (int k = 1; k <= 2; ++k) CopyLabel(s.BlitzOptionLabel[k], "BlitzOptionLabel", k);
  CopyLabel(s.RunSupportCheck, "RunSupportCheck", 0);
  CopyLabel(s.MisMatchLabel, "MisMatchLabel", 0);
  if (GameForm.Has("MisMatchLabel")) GameForm.At("MisMatchLabel").Visible = s.MisMatchLabel.Visible;
  if (GameForm.Has("MatchupPicture")) GameForm.At("MatchupPicture").Visible = s.MatchupPictureVisible;
}

bool DefensePanelFormListClick(const std::string& name, int index, int row, bool doubleClick) {
  DefensePanelState& s = DefensePanel;
  if (name == "CoverPrefList" || name == "CustomDepthList") {
    if (index < 1 || index > 5) return false;
    (name == "CoverPrefList" ? s.CoverPrefList[index] : s.CustomDepthList[index]).Selected = row;
    if (name == "CoverPrefList") DefensePanelCoverPrefClick(index);
    else DefensePanelCustomDepthClick(index);
    DefensePanelToForm();
    return true;
  }
  for (const NamedList& l : Lists) {
    if (name != l.name) continue;
    DefensePanelList& list = s.*(l.list);
    if (name == "BlitzList") {
      DefensePanelBlitzListMouseDown(row);
    } else if (name == "DoubledList") {
      list.Choose(row, !list.IsChosen(row));
      DefensePanelDoubledListClick(row);
    } else {
      list.Selected = row;
      if (name == "DefenseList") {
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
    DefensePanelToForm();
    return true;
  }
  return false;
}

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
  DefensePanelToForm();
  return true;
}

}  // namespace gv
