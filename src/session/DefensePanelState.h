#pragma once
// The human defence's play-calling panel as plain data: its lists, their selections and
// enabled flags, the option labels' paintings, the run-support toggle, the mismatch warning
// and the guards that keep code-made changes from acting twice. The window draws
// DefensePanel and passes the user's clicks to the handlers of gamewindow/DefensePanelEvents.h;
// the panel's filler (the human defence's set-up of each snap) writes the lists.
//
// The zone-back row (the buttons "0".."3") is the game state's CoverDeepLabels, drawn by the
// zone-back count, and is not kept here.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

// A list of the panel. `Selected` is the single chosen row (-1 none); a list that takes
// several rows (the blitz and the double-coverage lists) marks each in `Chosen`.
struct DefensePanelList {
  std::vector<std::string> Items;
  int32_t Selected = -1;
  std::vector<bool> Chosen;
  bool Enabled = true;
  bool Visible = true;
  std::string Caption;
  std::string Tooltip;
  // Row `row` is marked (the multi-row lists); false outside the list.
  bool IsChosen(int row) const { return row >= 0 && row < static_cast<int>(Chosen.size()) && Chosen[row]; }
  void Choose(int row, bool on);
  void ClearChosen();
};

// An option label: on is the defence's first colour with bold text, off light grey.
struct DefensePanelLabel {
  std::string Caption;
  std::string Tooltip;
  bool On = false;
  bool Visible = true;
  int32_t BackColor = 0;
  int32_t ForeColor = 0;
  bool Enabled = true;
};

struct DefensePanelState {
  // ---- The lists ----
  DefensePanelList DefenseList;         // "Basic" .. "Pass - Long"
  DefensePanelList DefensePlatoonList;  // the 16 formations
  DefensePanelList CoverageList;        // "Man" .. "Deep Zone"
  DefensePanelList KeyList;             // "None", offensive slots 1..6
  DefensePanelList DoubledList;         // "None", offensive slots 1..5 (several rows)
  DefensePanelList DoubledPassList;     // the pass types of the double-coverage figures
  DefensePanelList BlitzList;           // blitz entries 1..9 (several rows)
  DefensePanelList QBspyList;           // "None", then the possible spies
  DefensePanelList QuickDefenseList;    // the 20 quick defences
  // Match-up panel lists: per receiver 1..5, the corner method and the free safety.
  OneBased<DefensePanelList, 5> CoverPrefList;
  OneBased<DefensePanelList, 5> CustomDepthList;
  DefensePanelList CbMatchList;
  DefensePanelList FreeSafetySlotList;

  // ---- Option labels ----
  Indexed<DefensePanelLabel, 0, 4> DefLabel;      // "Basic" .. "Goal Line"
  OneBased<DefensePanelLabel, 4> DefLinePlayLabel;  // "I", "O", "L", "R"
  OneBased<DefensePanelLabel, 2> CoverSpreadLabel;  // "I", "O"
  OneBased<DefensePanelLabel, 3> ShowCoverLabel;    // "S", "N", "L"
  OneBased<DefensePanelLabel, 2> BlitzOptionLabel;  // "D", "S"
  DefensePanelLabel RunSupportCheck;                // the free safety's name, or " N/A "
  DefensePanelLabel MisMatchLabel;                  // "!", its warning in the tooltip
  DefensePanelLabel DefenseAudibleFGlabel;          // the field-goal and audible estimate
  bool AutoBlitzCheck = false;
  bool RotateCoverageCheck = true;
  bool MatchupPictureVisible = false;

  // ---- The frame's headers and captions the panel's filler writes ----
  DefensePanelLabel DefPlayCallTeamLabel;         // the defending club, in its colours
  DefensePanelLabel DefenseDownAndDistanceLabel;  // "12:34 | 3rd-7"
  DefensePanelLabel DefenseTimeoutCommand;        // "TO(3)"
  DefensePanelLabel DefenseClockRunningLabel;     // the clock alone, late in a half
  DefensePanelLabel CoverageHeader;               // "Coverage"
  DefensePanelLabel KeyHeader;                    // "Key"
  DefensePanelLabel DoubledHeader;                // "Doubled (2/0)" or "Doubled (ZONE)"
  DefensePanelLabel BlitzHeader;                  // "Blitzers"
  DefensePanelLabel GridNote;                     // the grid's note line (emptied)
  // The back colour of the key, doubled, spy and blitz lists, and whether those lists and
  // the coverage list use the small type.
  int32_t ListBackColor = 0xFFFFFF;
  bool SmallFonts = false;
  // The colours of a switched-on option label (the defending club's, or cyan on black when
  // the club's background is the switched-off grey).
  int32_t OptionOnBackColor = 0;
  int32_t OptionOnForeColor = 0;
  // The panel has been filled at least once: its headers are placed from then on.
  bool Filled = false;

  // ---- Values of the call kept with the panel ----
  // Against inside or outside pass routes: "NORMAL", "IN", "OUT".
  std::string CoverageSpread = "NORMAL";
  // The zone-back choice before a zone-back click (a click that changes nothing beeps).
  int32_t PriorCoverDeepChoice = 0;
  // "M" once the too-few-backs tip has been shown.
  std::string FormationTipShown;
  // The offence's split-wide and extra-blocker flags as its call left them (put back when the
  // defence calls).
  OneBased<int32_t, 5> SavedExtraPassBlockerOn;
  OneBased<int32_t, 3> SavedRbWideFlags;
  OneBased<int32_t, 3> SavedTeWideFlags;
  bool OffenseFlagsSaved = false;

  // ---- Guards ----
  int32_t DefensePanelReady = 0;         // 0 while the panel is being prepared
  int32_t DefenseFormationChanging = 0;  // 1 while a formation change runs
  int32_t BlitzListFilling = 0;          // 1 while the blitz list is set from code
  int32_t VideoRunning = 0;              // 1 while the play video runs
  bool Busy = false;                     // the window shows the hourglass

  DefensePanelState();
};

extern DefensePanelState DefensePanel;

// The texts the panel is built with.
extern const char* const DefenseListItems[9];
extern const char* const CoverageListItems[7];
extern const char* const DoubledPassListItems[7];

}  // namespace gv
