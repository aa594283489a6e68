#include "league/SeasonFolderList.h"

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/SharedScreenState.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

SeasonFolderListState SeasonFolderList;

std::string SeasonsFolderOf(const std::string& drive) { return Left(drive, 2) + DataTreeRoot + "\\Seasons\\"; }

void SetOpeningSeasonList() {
  auto& c = SeasonFolderList;
  if (c.GatheringSeasonNames) return;
  c.GatheringSeasonNames = true;
  c.OpeningSeasonList.clear();
  c.OpeningSeasonListText.clear();
  const std::string seasons = SeasonsFolderOf(Left(CurDir(), 2));
  if (!DriveReady(Left(seasons, 2))) {
    // The seasons folder cannot be read: no league is open (the program folder is never
    // taken for one), the settings are read again and the main screen is rebuilt.
    CloseLeagueFolder();
    SaveProgramSettings();
    InitializeProgramSettings();
    SharedScreen.SkipNewsRebuild = false;
    MainWindowHooks.SetNews();
    c.GatheringSeasonNames = false;
    return;
  }
  for (const std::string& name : ListFolders(seasons)) {
    if (name == "." || name == "..") continue;
    c.OpeningSeasonList.push_back(name);
    const long count = static_cast<long>(c.OpeningSeasonList.size());
    if (count <= SeasonFolderNameCount) c.SeasonFolderNames[count] = name;
  }
  if (c.OpeningSeasonListText.empty() && Folders.LeagueFolder.size() > seasons.size()) {
    c.OpeningSeasonListText = Mid(Folders.LeagueFolder, static_cast<long>(seasons.size()) + 1);
  }
  c.GatheringSeasonNames = false;
}

}  // namespace gv
