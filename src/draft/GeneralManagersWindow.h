#pragma once
// The general managers window's model: per team the kind of general manager (human or
// computer), kept in the draft state and in the team's game plan at once, and the team's four
// draft priorities. Every change is written at once.
#include <cstdint>
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* GeneralManagersCaption = "General Managers";
inline constexpr int HumanGmOption = 1;
inline constexpr int ComputerGmOption = 2;

struct GeneralManagersWindowState {
  // The team list: location names, trimmed and followed by one blank.
  std::vector<std::string> TeamListItems;
  int TeamListRow = -1;
  // The option shown: 1 "Human", 2 "Computer", 0 none yet.
  int GmOption = 0;
  std::string FrameCaption = "Draft General Managers";
  std::string TeamLabel;
  int32_t TeamLabelTextColor = 0;
  int32_t TeamLabelBackColor = 0;
  // The scroll bars' values (1 to 10) of priorities 0 "Offense", 1 "Defense", 2 "Special
  // Teams", 3 "Youth".
  int Priorities[4] = {5, 5, 5, 5};
  // True while a team's priorities are being shown, so the changes are not stored.
  bool ShowingTeam = false;
};

extern GeneralManagersWindowState GeneralManagersWindow;

// Reads the draft state, builds the team list and shows its first team.
void GeneralManagersActivate();
// The team list's row (0 = first).
void GeneralManagersChooseTeam(int row);
// Shows PickedTeam: its kind (an entry other than 0 shows "Computer"; a differing option is
// chosen through its handler, unless the draft state and the team's plan hold that kind
// already), "<location> General Manager", its colours and priorities (clamped to 1..10 for
// the scroll bars).
void GeneralManagersDisplayTeam();
// The option buttons (1 "Human", 2 "Computer"): stores the kind in the draft state and the
// team's game plan and saves both as one save. Nothing while no team is shown.
// Each change of the window is one save: a failure leaves the draft log and the teams as they
// were, is told once with the file and why, and the window shows what the files hold.
void GeneralManagersChooseOption(int option);
// Tools: every team with a location name gets the kind (0 human, 1 computer), in one save.
void GeneralManagersSetAll(int kind);
// Scroll bar k (0 to 3) moved to `value`: stored and the team's "TEAMMISC" record written,
// unless a team is being shown.
void GeneralManagersPriorityChanged(int k, int value);
// "Ok": writes the draft state.
void GeneralManagersOk();

}  // namespace gv
