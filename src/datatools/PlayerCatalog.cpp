// The player catalog: every stored real season's archive installed in turn into the catalog
// folder, loaded as a league, and each player-season appended to one flat file with a line
// of the team list beside it.
#include <filesystem>
#include <optional>
#include <set>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "draft/PlayerSalary.h"
#include "history/HistoryCorrections.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "league/SharedScreenState.h"
#include "platform/HostPaths.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/Journal.h"

namespace gv {

namespace {

void SetCaption(const std::string& caption) { ShowDataToolProgress("CreateCatalogCommand", caption); }

// Makes every folder of a path that ends in a backslash.
bool MakeFolders(const std::string& folder) {
  // Starting at index 3 steps past a drive root such as "C:\". For "C:\A\B\" it makes "C:\A\" and
  // then "C:\A\B\", parents first. A last part without its backslash is not made, and the closing
  // test then returns false.
  std::size_t at = folder.find('\\', 3);
  while (at != std::string::npos) {
    const std::string part = folder.substr(0, at + 1);
    if (!FolderExists(part) && !MakeFolder(part)) return false;
    at = folder.find('\\', at + 1);
  }
  return FolderExists(folder);
}

}  // namespace

// Two leagues in a year mean two archives: 1948 gives FB1948.zip and FB1948AAFC.zip, 1965 gives
// FB1965N.zip and FB1965A.zip. Years run upward, and so does the catalog; CreateLegacyRookies
// depends on that when it looks for earlier seasons.
std::vector<SeasonArchive> SeasonArchives() {
  std::vector<SeasonArchive> archives;
  for (int year = 1940; year <= EditionYear - 1; ++year) {
    const std::string fb = "FB" + std::to_string(year);
    if (year >= 1946 && year <= 1949) {
      archives.push_back({fb + ".zip", year, "N"});
      archives.push_back({fb + "AAFC.zip", year, "AAFC"});
    } else if (year >= 1960 && year <= 1969) {
      archives.push_back({fb + "N.zip", year, "N"});
      archives.push_back({fb + "A.zip", year, "A"});
    } else {
      archives.push_back({fb + ".zip", year, "N"});
    }
  }
  return archives;
}

// Built on the first call and shared afterwards. The same list drives both deleting and unpacking,
// so whatever one season unpacks is removed before the next.
const std::vector<std::string>& SeasonArchiveMembers() {
  static const std::vector<std::string> members = [] {
    std::vector<std::string> m;
    for (int t = 1; t <= MaxTeamNumber; ++t) m.push_back("fb3." + std::to_string(t));
    for (const char* name : {"TEAMS", "TEAMDATA", "TEAMMISC", "CITY", "DIVISION", "FBRULES", "RULES", "SKED", "SKED2"})
      m.push_back(name);
    return m;
  }();
  return members;
}

// For each archive the folder is cleared, unpacked into and loaded as a league; each team is then
// corrected and appended. A season that cannot be unpacked is noted and skipped, while a failed
// catalog write ends the run.
void CreateCatalog() {
  if (ShowMessage("Create FBCatalog-All-Players?", "", MsgButtons::YesNo) != MsgAnswer::Yes) return;
  BusyPointerScope busy;
  const std::string folder = CatalogFolder();
  const std::string archiveFolder = ProviderFolder(SeasonArchiveFolderName);
  auto zip = Services().zip;
  std::optional<std::filesystem::path> folderHost;
  // An empty folderHost covers both failures: folders that could not be made and a path that
  // cannot be mapped.
  if (MakeFolders(folder)) folderHost = MapPath(folder);
  if (!folderHost || !zip || !zip->Available()) {
    TellDataTool("The catalog folder " + folder + " cannot be made or season archives cannot be unpacked here.");
    return;
  }
  const std::string teamListPath = folder + CatalogTeamListFileName;
  ForgetFailedWrite();
  // Both files are emptied before the first archive is opened, so the previous catalog is gone
  // from here on, even if the run ends early.
  if (!WriteFileBytes(CatalogFilePath(), "") || !WriteFileBytes(teamListPath, "")) {
    TellDataTool("The catalog " + CatalogFilePath() + " could not be written" + WhyNotWritten() + ".");
    return;
  }
  // Counts the player-seasons written and serves as the position, from 1, that WriteCatalogSeason
  // expects.
  int64_t count = 0;
  // The catalog folder becomes the open league, so that loading and saving teams below work on the
  // unpacked files.
  Folders.LeagueFolder = folder;
  std::vector<std::string> failed;
  RecordFile catalog(CatalogFilePath(), PlayerRecordLength);

  for (const SeasonArchive& archive : SeasonArchives()) {
    SetCaption("Installing:" + archive.Name + " FbCatalogCt:" + Str(static_cast<long long>(count)));
    // The previous season's files go first, so that nothing of it is cataloged again.
    for (const std::string& member : SeasonArchiveMembers())
      if (FileExists(folder + member)) DeleteFile(folder + member);
    const std::string archivePath = archiveFolder + archive.Name;
    const auto archiveHost = MapPath(archivePath);
    std::set<std::string> unpacked;
    std::string error;
    for (const std::string& member : SeasonArchiveMembers()) {
      // Members are unpacked singly and may be absent, as a season need not fill every team
      // number. Just the first error is kept for the report.
      const ZipResult r = zip->UnpackEntry(archiveHost ? archiveHost->string() : archivePath, member,
                                           folderHost->string());
      if (r.ok) {
        unpacked.insert(member);
      } else if (error.empty()) {
        error = r.error;
      }
    }
    // A season is loaded only from its own team and city files.
    if (unpacked.count("TEAMS") == 0 || unpacked.count("CITY") == 0) {
      failed.push_back(archivePath + (error.empty() ? "" : " (" + error + ")"));
      continue;
    }
    LoadLeague();
    std::string teamList;
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (!DataTeamInUse(t)) continue;
      LoadTeamIntoSlotOne(t);
      // Salaries come first, while the players still carry the team's number and their data is as
      // loaded; the next loop changes both.
      for (int p = 1; p <= RosterSize; ++p) {
        if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
        League.CurrentPlayerIndex = p;
        SetPlayerSalary();
      }
      const TeamRecord& team = League.SlotTeam[1];
      // Kept per team. A name repeated within the team, in whatever case, is cataloged from its
      // lowest slot, while the same player on two teams gets an entry for each.
      std::set<std::string> names;
      for (int p = 1; p <= RosterSize; ++p) {
        PlayerIdentity& id = League.SlotPlayerIds[1][p];
        if (id.TeamNumber != t) continue;
        if (!names.insert(UCase(Trim(id.FullName))).second) continue;
        ++count;
        teamList += Trim(team.LocationName) + "," + Str(static_cast<long long>(team.SeasonYear)) + " ," +
                    archive.League + "\r\n";
        // Replaces the team number with one value for all cataloged players. It is not 0, so
        // CreateLegacyRookies does not drop them as teamless; the team itself survives as the
        // abbreviation in OriginalTeam.
        id.TeamNumber = 255;
        League.SlotPlayerRatings[1][p].OriginalTeam = team.Abbreviation;
        // Counted from 1850 to fit a byte: 1978 is stored as 128, and readers add 1850 again.
        League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset = static_cast<uint8_t>(team.SeasonYear - 1850);
        // Cleared ahead of the correction calls, so that a mark from the archive is not carried
        // into them.
        League.SlotPlayerUsage[1][p].NameCorrectionMark = 0;
        // The correction routines take no arguments; slot and player are set here to tell them
        // whom to work on.
        League.CurrentTeamSlot = 1;
        League.CurrentPlayerIndex = p;
        CorrectPlayerNameAndCollege();
        ApplySpecialPlayerCorrections();
        ApplyPlayerDataCorrections();
        NormalizeCollegeName();
        // Copied after the corrections so the catalog gets the corrected data. The values are
        // matched to the fields by position, so their order must follow that of
        // CatalogPlayerRecords.
        const CatalogPlayerRecords r{id,
                                     League.SlotPlayerStats[RealStatSet][1][p],
                                     League.SlotPlayerStats[ReplayStatSet][1][p],
                                     League.SlotPlayerExtraStats[ReplayStatSet][1][p],
                                     League.SlotPlayerStatArrays[ReplayStatSet][1][p],
                                     League.SlotPlayerRatings[1][p],
                                     League.SlotPlayerTraits[1][p],
                                     League.SlotPlayerUsage[1][p]};
        ForgetFailedWrite();
        if (!WriteCatalogSeason(catalog, count, r)) {
          TellDataTool("The catalog " + CatalogFilePath() + " could not be written" + WhyNotWritten() + ".");
          return;
        }
      }
      ForgetFailedWrite();
      // The catalog is flushed before the team's lines are appended, so the list does not run
      // ahead of it. Line n of the list belongs to player-season n.
      if (!catalog.Flush() || !AppendFileBytes(teamListPath, teamList)) {
        TellDataTool("The catalog " + CatalogFilePath() + " could not be written" + WhyNotWritten() + ".");
        return;
      }
      teamList.clear();
      // The slot goes back to the catalog folder with the changes made above, including the number
      // 255 on each cataloged player.
      SaveSlotOneTeam();
    }
  }

  // The catalog folder, holding the last season loaded, is also remembered as the league in the
  // saved settings.
  ProgramSettings.SavedLeagueFolder = folder;
  SaveProgramSettings();
  MainWindowHooks.SetNews();
  MainWindowHooks.PaintNews();
  SetCaption("FbCatalogCt:" + Str(static_cast<long long>(count)) + " Players");
  if (!failed.empty()) {
    std::string text = "These season archives were missing or could not be unpacked and were skipped:";
    for (const std::string& f : failed) text += "\r\n" + f;
    TellDataTool(text);
  }
  ShowMessage("FbCatalogCt:" + Str(static_cast<long long>(count)));
}

}  // namespace gv
