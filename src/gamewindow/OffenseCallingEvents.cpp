/*
 * Routes the game window's clicks to their handlers through chains of name tests, one function for
 * each kind of event. True means that the name was recognised, even if the handler then refused
 * the click; false means that nothing was run. No state is kept here: handlers read new ticks and
 * rows from GameForm, so those must be stored before the call.
 */
#include "gamewindow/OffenseCallingEvents.h"

#include "gamewindow/DefensePanelEvents.h"
#include "gamewindow/GameTimeouts.h"
#include "gamewindow/OffenseOptions.h"
#include "gamewindow/OffensePlayLists.h"
#include "gamewindow/PlayCallingBox.h"
#include "gamewindow/PlayerClicks.h"
#include "session/GameFormModel.h"

namespace gv {

namespace {

// A control that does not exist counts as hidden, so the tests on the boxes below need no null
// check.
bool ShownControl(const char* name) {
  const FormControl* c = GameForm.Find(name);
  return c != nullptr && c->Visible;
}

}  // namespace

// The index is passed on for controls that come in numbered groups and ignored for single ones
// such as NoPlayCommand.
bool OffenseCallingButtonClick(const std::string& name, int index) {
  if (name == "OffenseTimeoutCommand") OffenseTimeoutCommandClick();
  else if (name == "DefenseTimeoutCommand") DefenseTimeoutCommandClick();
  else if (name == "ClockRunningTimeoutCommand") ClockRunningTimeoutCommandClick();
  else if (name == "OffenseLineupCommand") OffenseLineupButtonClick();
  else if (name == "ComboPassCommand") ComboPassCommandClick(index);
  else if (name == "SpecialCommand") SpecialCommandClick(index);
  // "CPU" of either panel lets the computer call this snap; "No Play" lets the clock run.
  else if (name == "OffenseComputerCommand") OffenseComputerCommandClick();
  else if (name == "DefenseComputerCommand") DefenseComputerCommandClick();
  else if (name == "NoPlayCommand") NoPlayCommandClick();
  else if (name == "DefenseLineupCommand") DefensePanelLineupClick();
  else return false;
  return true;
}

bool OffenseCallingCheckClick(const std::string& name, int index) {
  // HurryCheckClick and SlowCheckClick read the tick already stored in GameForm. The two wide
  // checks flip their own game flag and write the tick back from it.
  if (name == "HurryCheck") HurryCheckClick();
  else if (name == "SlowCheck") SlowCheckClick();
  else if (name == "RbWideCheck") RbWideCheckClick(index);
  else if (name == "TeWideCheck") TeWideCheckClick(index);
  else if (name == "AnalysisKeyDoubleCheck") AnalysisKeyDoubleCheckClick();
  else return false;
  return true;
}

bool OffenseCallingListClick(const std::string& name, int index) {
  // No row is passed: OffensePlatoonListClick and SpecialFormationsListClick take it from the
  // list's ListIndex.
  if (name == "OffensePlatoonList") OffensePlatoonListClick();
  else if (name == "SpecialFormationsList") SpecialFormationsListClick();
  else if (name == "AnalysisVsList") AnalysisVsListClick(index);
  else if (name == "KeyedOffenseList") KeyedOffenseListClick();
  else return false;
  return true;
}

bool OffenseCallingLabelClick(const std::string& name, int index, bool leftButton) {
  // The position gives the route number, counted from 1: "ComboM" is at 1 and calls
  // ComboRouteClick with 2. Reordering the names would change the routes.
  static const char* const routes[] = {"ComboS", "ComboM", "ComboL", "ComboB"};
  for (int r = 0; r < 4; ++r) {
    if (name == routes[r]) {
      ComboRouteClick(index, r + 1);
      return true;
    }
  }
  // The branches that return false for OffLabel, OffLabelPicture and OffenseFrame must stay ahead
  // of those that handle the same names, or they would never be reached. With PlayListBox hidden,
  // a press on "OffLabel" returns false; with it shown, OffLabelClick runs. OffenseFrame also
  // passes when only OffenseSpecialsPicture is shown.
  if (name == "OffOption") OffOptionClick(index);
  else if (name == "ExtraPassBlockerLabel") ExtraPassBlockerLabelClick(index);
  // The play labels, their backing and the panel close the play box (and the specials' box)
  // standing over them; with neither open a press on them is nobody's business.
  else if (name == "OffLabel" && !ShownControl("PlayListBox")) return false;
  else if ((name == "OffLabelPicture" || name == "OffenseFrame") && !ShownControl("PlayListBox") &&
           !ShownControl("OffenseSpecialsPicture"))
    return false;
  else if (name == "OffLabel") OffLabelClick(index);
  else if (name == "OffLabelPicture" || name == "OffenseFrame") OffLabelPictureClick();
  else if (name == "SpecialsPlayLabel") SpecialsPlayLabelClick();
  else if (name == "XOffenseSpecialsLabel") XOffenseSpecialsLabelClick();
  else if (name == "ComboPassLabel") ComboPassLabelClick();
  else if (name == "StyleLabel") StyleLabelClick(index);
  else if (name == "OffenseNotRunningPlayLabel") OffenseNotRunningPlayLabelClick();
  else if (name == "SwapLabel") SwapLabelClick(index);
  else if (name == "PlayerLabel") PlayerLabelClick(index);
  else if (name == "PlayerImage") GamePlayerImageClick();
  else if (name == "PlayerNameLabel") PlayerNameLabelClick();
  else if (name == "PlayerRatingLabel") PlayerRatingLabelClick(index);
  else if (name == "PlayerPictureBox") PlayerPictureBoxClick();
  else if (name == "TeamImage") TeamImageClick(index);
  else if (name == "OLab") OLabMouseDown(index, leftButton);
  else if (name == "DLab") DLabMouseDown(index, leftButton);
  else return false;
  return true;
}

// Names other than these two return false, so moving over them runs nothing.
bool OffenseCallingMouseMove(const std::string& name, int index) {
  if (name == "OffLabel") OffLabelMouseMove(index);
  else if (name == "PlayerLabel") PlayerLabelMouseMove(index);
  else return false;
  return true;
}

// The row goes to the grid's handler unchecked, so range checks are the handler's job.
bool OffenseCallingDoubleClick(const std::string& name, int index, int row) {
  if (name == "LineupGrid") LineupGridDblClick(index, row);
  else if (name == "InsetLineupGrid") InsetLineupGridDblClick(index, row);
  else if (name == "OutGrid") OutGridDblClick(index, row);
  else return false;
  return true;
}

}  // namespace gv
