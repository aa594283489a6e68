#pragma once
// A new league folder made all or nothing (a blank league, a model league, a draft league). The
// league is written into a build folder beside its final place (the final name with ".gvnew"),
// with the league folder pointing at it, and takes its final name only when every write of it
// succeeded; only then does it become the active league. A failed build is deleted, the league
// that was open is loaded again as it was, and the user is told once which file could not be
// written, why, and that no league was made. A killed build leaves only its ".gvnew" folder,
// which the next start deletes (RemoveLeftoverFolderBuilds).
#include <functional>
#include <string>

namespace gv {

// Builds the league folder `finalFolder` (a program path with a final backslash). `keepFiles`:
// the build starts from the files the folder already holds (a folder the user chose to write
// over). `build` writes the league into the folder it is given (a program path with a final
// backslash; Folders.LeagueFolder points at it when `build` starts) and returns false at a
// failure of its own. What it shows the user is held back: shown once the league is in its
// place, dropped when it is not. True when the new league is in its place; Folders.LeagueFolder
// is then `finalFolder`, but the settings and the recent list still name the league that was
// open (MakeNewLeagueActive). False, after the one message, with everything as it was.
bool BuildNewLeagueFolder(const std::string& finalFolder, bool keepFiles,
                          const std::function<bool(const std::string& buildFolder)>& build);

// Makes a league folder BuildNewLeagueFolder made the active league: first in the recent list,
// the league folder of the saved settings (read again), its league and rules loaded. The list
// and the settings are one save: true when both name the new league; false when neither could
// be kept, after one message saying which file could not be written and why, with the league
// that was open still the active one (the new league stays in its folder).
[[nodiscard]] bool MakeNewLeagueActive(const std::string& folder);

}  // namespace gv
