#pragma once
// The start and the end of a run of the program, outside any window.
#include <filesystem>
#include <string>

namespace gv {

// Fills the program folder from the data the program ships (installed beside the binary):
// every shipped file that is missing there is copied in; files already there are kept.
// Hidden files (a name beginning with a dot, such as the placeholder ".gitkeep") are not
// copied.
void PrepareProgramFolder(const std::filesystem::path& shippedResources);

// Sets up the data tree and the active league folder, seeds the dice from the clock, marks
// the run as open and opens the active league (OpenActiveLeague).
void StartProgram(const std::filesystem::path& shippedResources);

// What the main window loads when the program starts, in this order: the program settings,
// the division names, the league rules, the stadiums, the narration phrases and the league
// itself.
void OpenActiveLeague();

// Writes the clean-shutdown marker "Football-Status" in the root of the current drive.
void WriteShutdownMarker(const std::string& state);
std::string ShutdownMarkerPath();

// The normal end of a run: the marker says "Closed".
void FinishProgram();

// The main window's way out (the button "Exit" and the Esc key): the run is marked closed
// and the program ends.
void ExitTheProgram();

}  // namespace gv
