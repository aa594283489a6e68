#pragma once
// MapPath keeps, for the run, the host folder each program folder was found at, so a lookup
// in a folder already found looks only for the last name instead of searching every folder
// on the way. What the program does to folders itself must reach it.
#include <string>

namespace gv {

// Drops every kept folder: called wherever the program makes, removes or renames a folder
// (a new folder may be the one a name now matches exactly). A folder changed behind the
// program's back is noticed by MapPath itself when it is no longer there.
void ForgetFolderMappings();

// What decides where drive `letter` is on the host, as the environment holds it now: the
// values of GRIDVANE_DRIVE_<letter>, GRIDVANE_DRIVE, HOME and XDG_DATA_HOME, each followed by a
// line end (an unset one is empty). The folders kept for a drive stand only while this stays the same.
void DriveSettingsNow(std::string& settings, char letter);

}  // namespace gv
