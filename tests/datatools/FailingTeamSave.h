#pragma once
// A team whose save really fails: its roster file is a link, which a save never writes
// through, and the name the save would make its new roster under is taken by a folder. The
// team still loads; every other team saves as usual.
#include <filesystem>
#include <string>

#include "league/DataTree.h"
#include "league/PlayerRecords.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "support/TestSupport.h"

namespace gv::test {

inline void MakeTeamSaveFail(int team) {
  namespace fs = std::filesystem;
  const fs::path roster = *MapPath(Folders.LeagueFolder + RosterFileName(team));
  const fs::path kept = DriveC() / "elsewhere" / RosterFileName(team);
  fs::create_directories(kept.parent_path());
  fs::rename(roster, kept);
  fs::create_symlink(kept, roster);
  fs::path temporary = roster;
  temporary += TemporaryFileSuffix;
  fs::create_directories(temporary);
}

// The names of the files whose bytes differ between two views of a folder.
inline std::vector<std::string> ChangedFiles(const std::map<std::string, std::string>& before,
                                             const std::map<std::string, std::string>& after) {
  std::vector<std::string> changed;
  for (const auto& [name, bytes] : after) {
    const auto found = before.find(name);
    if (found == before.end() || found->second != bytes) changed.push_back(name);
  }
  for (const auto& [name, bytes] : before)
    if (!after.count(name)) changed.push_back(name + " (gone)");
  return changed;
}

}  // namespace gv::test
