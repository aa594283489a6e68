#pragma once
// The situation edit window FbManualEntryEdit ("Manual Entry Edit"), opened modally by the
// manual-entry panel's "E": the user corrects the quarter, clock, down, distance, ball spot,
// the team in possession and the team totals so the game follows the real one. The window
// is a view of the control model ManualEntryEditForm; these routines fill, read and check it
// and write the game back, headless just the same.
//
// The lists are pick lists of whole numbers whose chosen index is the value (or the value
// less one). A value a list cannot show (more than 199 points, a quarter past 10 ...) is kept
// as it is and written back unchanged unless the user picks another item of that list.
#include <map>

#include "platform/ControlModel.h"

namespace gv {

// The window's design size, twips.
inline constexpr double ManualEntryEditDesignWidth = 8400;
inline constexpr double ManualEntryEditDesignHeight = 5200;

struct ManualEntryEditState {
  bool Loaded = false;      // the lists are built (once; Save and Cancel only hide the window)
  bool Visible = false;     // the window is shown
  double Width = ManualEntryEditDesignWidth;  // the fitted size, twips
  double Height = ManualEntryEditDesignHeight;
  std::map<int, int> KeptValues;  // list -> a value its items cannot show
};
extern ManualEntryEditState ManualEntryEdit;
extern ControlModel ManualEntryEditForm;

// Builds the controls and lists and fits the window to the screen (first showing only).
void LoadManualEntryEdit();
// Shows the current game values (every showing).
void ActivateManualEntryEdit();
// The user picks item `index` of list `list`.
void PickManualEntryEditItem(int list, int index);
// "Save": checks the clock and the conversion pairs (a message box and false when one fails,
// nothing written), else writes the situation and the totals back and hides the window.
bool SaveManualEntryEdit();
// "Cancel": hides the window; nothing is written.
void CancelManualEntryEdit();
// The close box: refused with a beep (false).
bool ManualEntryEditQueryUnload();
// The team buttons: the roster window of team slot `slot`.
void ManualEntryEditTeamCommand(int slot);

}  // namespace gv
