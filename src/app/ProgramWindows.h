#pragma once
// What the program sets up once its application object exists and before its main window
// opens: the Qt services, the screen's free area in the program's units, and the windows the
// core opens by name. The program's start and the screenshot tool share it.

#include <filesystem>

namespace gv {

// The Qt services, the screen's free area (ScreenMetrics) and the fitting of every window
// to it as it opens.
void InstallProgramServices();

// Every window the core opens by name.
void RegisterProgramWindows();

// The data the program ships, as the start fills the program folder from it: beside the binary
// in a build folder, or where an installation puts it (share/gridvane/resources of the prefix
// whose bin/ holds the binary); the folder beside the binary when neither is there.
std::filesystem::path ShippedResourcesFolder();

// The whole start once the application object exists: the services, the program folder
// filled from the resources beside the binary, the league opened, and every window registered.
void StartProgramWithWindows();

}  // namespace gv
