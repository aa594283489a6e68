#pragma once
// Showing one game's box score from its box file: the stored box text goes to the league's
// report file and the report viewer shows it with the game's teams loaded into slots 1 and 2.
#include <string>

namespace gv {

// Reads the box file at `path` (a full path) in the layout of `formatYear` (above 2005 counts
// as 2005), writes its box text to the league folder's report file, stopping before the first
// line that begins "GAME" in any case, loads `visitor` into slot 1 and `home` into slot 2 and
// shows the report as a box score. A team given as 0 is the one the box file's header left
// in that slot. A missing or empty box file (or a folder in its place) is
// told to the user, with the file's name, and nothing is created or changed. False when nothing
// was shown.
bool BoxFileReportShow(const std::string& path, int formatYear, int visitor, int home);

}  // namespace gv
