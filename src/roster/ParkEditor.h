#pragma once
// The stadium editor "PARKFORM" ("Park Form"): the program-wide stadium table, edited in
// place and appended to, never renumbered. The window is a view of TeamEditing.Parks
// (roster/TeamEditingState.h); edits go into Stadiums.Parks at once and reach "FBPARKS" on
// Save, and Cancel reloads the file.
#include <string>

namespace gv {

// The captions of the value labels ("Wind: 3").
std::string ParkValueLabel(const char* caption, int value);

// Every opening: stadium 1 is current, the list is built and the stadium shown.
void ActivateParkEditor();
// Builds the list (the neutral stadium first, then every stadium by name) and shows the
// current stadium.
void DisplayParks();
// Shows the current stadium's fields.
void DisplayKeyPark();
// A click on list entry `index` (0 first).
void ClickPark(int index);
// The edits: the surface (0 "Dome", 1 "Turf", 2 "Grass"), the name and location boxes (on
// leaving them), a month bar (1 August .. 6 January, stored at once) and the wind,
// precipitation and advantage bars (shown at once, stored on leaving them).
void ChooseParkSurface(int index);
void LeaveStadiumText(const std::string& text);
void LeaveCityText(const std::string& text);
void ChangeParkMonth(int month, int value);
void ChangeParkLevel(int which, int value);  // 1 wind, 2 precipitation, 3 advantage
void LeaveParkLevel(int which);
// "Save  Changes": the shown fields are taken, the table written and read back.
void SaveParks();
// "Cancel": the file is read back, dropping every edit.
void CancelParks();
// "Add New Stadium": a stadium with the defaults is appended and shown. At the table's
// limit it is refused with a message: false.
bool AddPark();

inline constexpr const char* ParkTableFullMessage = "The stadium table is full! No more stadiums can be added.";

}  // namespace gv
