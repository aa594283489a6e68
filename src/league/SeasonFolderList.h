#pragma once
// The names of the league folders in the data drive's seasons folder, gathered once a run for
// the main screen's hidden season list and read by the features that offer a league folder
// (the new draft league's sources, the game recaps' file name).
#include <string>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

inline constexpr int SeasonFolderNameCount = 998;

struct SeasonFolderListState {
  // The names of the folders in the seasons folder, entries 1 to 998.
  OneBased<std::string, SeasonFolderNameCount> SeasonFolderNames;
  // The main window's hidden season list: every name found, and the text it shows.
  std::vector<std::string> OpeningSeasonList;
  std::string OpeningSeasonListText;
  // Set while the names are gathered, so the main screen's rebuild after a failure does not
  // gather them again inside itself.
  bool GatheringSeasonNames = false;
};

extern SeasonFolderListState SeasonFolderList;

// The seasons folder of a drive: drive + "\tolvenmark-data\football\Seasons\", named as the data
// tree makes it.
std::string SeasonsFolderOf(const std::string& drive);

// Fills the season folder names and the main window's hidden season list from the seasons
// folder of the current drive. A drive that is not ready makes the program folder the league,
// with the settings read again and the main screen rebuilt.
void SetOpeningSeasonList();

}  // namespace gv
