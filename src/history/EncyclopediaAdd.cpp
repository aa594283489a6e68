#include "history/EncyclopediaAdd.h"

#include <vector>

#include "history/EncyclopediaCareers.h"
#include "history/EncyclopediaFiles.h"
#include "history/EncyclopediaState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SharedScreenState.h"
#include "league/TeamLoad.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "players/PlayerWindowState.h"

namespace gv {

void LoadAddEncyclopediaWindow() {
  Encyclopedia.AddFolders.clear();
  Encyclopedia.AddFolderSelected.clear();
  ChangeAddFolder(Left(Folders.ProgramFolder, 2) + "\\tolvenmark-data\\football\\Seasons\\");
}

void ChangeAddFolder(const std::string& folder) {
  EncyclopediaState& e = Encyclopedia;
  e.AddFolder = folder;
  e.AddFolders.clear();
  for (const std::string& name : ListFolders(folder)) {
    if (name == "." || name == "..") continue;
    e.AddFolders.push_back(name);
  }
  e.AddFolderSelected.assign(e.AddFolders.size(), false);
}

void SelectAllAddFolders(bool selected) {
  Encyclopedia.AddFolderSelected.assign(Encyclopedia.AddFolders.size(), selected);
}

std::string AddEncyclopediaCaption() { return "Add Data To '" + CurrentEncyclopediaName() + "'"; }
std::string AddEncyclopediaCurrentLabel() { return "Current Encyclopedia: " + CurrentEncyclopediaName(); }
std::string AddEncyclopediaInstruction() {
  return "Select the seasons and data types you would like to add to '" + CurrentEncyclopediaName() +
         "' and press Add Data.";
}

namespace {

std::string SelectedSeasonFolder(std::size_t i) {
  std::string folder = Encyclopedia.AddFolder;
  if (!EndsWith(folder, "\\")) folder += "\\";
  return folder + Encyclopedia.AddFolders[i] + "\\";
}

// Loads team t of the league in use into team slot 1, as a game would.
void LoadTeamIntoSlotOne(int t, const std::string& seasonFolder) {
  ChDir(seasonFolder);
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(t);
  LoadTeam();
  ChDir(Folders.ProgramFolder);
}

// Runs `perTeam` for every named team of every selected folder, then loads the league in use
// again.
template <class F>
void ForEachSelectedTeam(F perTeam) {
  EncyclopediaState& e = Encyclopedia;
  const std::string remembered = Folders.LeagueFolder;
  for (std::size_t i = 0; i < e.AddFolders.size(); ++i) {
    if (i >= e.AddFolderSelected.size() || !e.AddFolderSelected[i]) continue;
    const std::string folder = SelectedSeasonFolder(i);
    Folders.LeagueFolder = folder;
    LoadLeague();
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (Trim(League.TeamCityNames[t]).empty()) continue;
      LoadTeamIntoSlotOne(t, folder);
      // A roster the load refused as damaged leaves another team in the slot: nothing of it
      // is copied.
      if (League.SlotRosterRefused[1] == t) continue;
      perTeam(t);
    }
  }
  Folders.LeagueFolder = remembered;
  LoadLeague();
  ChDir(Folders.ProgramFolder);
}

}  // namespace

namespace {

// What the copies add, gathered from the season folders before anything is written: the
// loads of the seasons open their folders, which must not happen while the encyclopedia's
// save is open.
struct AddedData {
  std::vector<EncyclopediaGroup> Players;
  std::vector<TeamRecord> Teams;
};

void GatherPlayerData(AddedData& added) {
  ForEachSelectedTeam([&added](int) {
    // The season added is the league's: every slot is filed under the team's season year, also
    // when the players' lines came from another season (a draft league made from an older
    // league's players, a league rolled on).
    const int teamYear = League.SlotTeam[1].SeasonYear;
    const bool yearFits = teamYear >= 1850 && teamYear <= 1850 + 255;
    for (int p = 1; p <= RosterSize; ++p) {
      EncyclopediaGroup g;
      g.Id = League.SlotPlayerIds[1][p];
      g.Real = League.SlotPlayerStats[RealStatSet][1][p];
      g.Replay = League.SlotPlayerStats[ReplayStatSet][1][p];
      g.Extra = League.SlotPlayerExtraStats[ReplayStatSet][1][p];
      g.Arrays = League.SlotPlayerStatArrays[ReplayStatSet][1][p];
      g.Ratings = League.SlotPlayerRatings[1][p];
      g.Traits = League.SlotPlayerTraits[1][p];
      if (yearFits) g.Real.SeasonYearOffset = static_cast<uint8_t>(teamYear - 1850);
      added.Players.push_back(g);
    }
  });
}

void GatherTeamData(AddedData& added) {
  ForEachSelectedTeam([&added](int) {
    const TeamRecord& team = League.SlotTeam[1];
    if (team.Wins + team.Losses + team.Ties > 0) added.Teams.push_back(team);
  });
}

// Appends what was gathered to the encyclopedia's files, inside the caller's save (after
// emptying them first when `empty`). False when a file could not be written.
bool WriteAddedData(const AddedData& added, bool empty) {
  if (empty) {
    for (const char* suffix : {"", EncyclopediaTeamSuffix}) {
      const std::string path = EncyclopediaFilePath(suffix);
      if (path.empty()) continue;
      RecordFile file(path, suffix[0] == '\0' ? PlayerRecordLength : EncyclopediaTeamRecordLength);
      if (!file.Truncate(0) || !file.Flush()) return false;
    }
  }
  if (!added.Players.empty()) {
    const std::string path = EncyclopediaFilePath("");
    if (!path.empty()) {
      RecordFile file(path, PlayerRecordLength);
      for (const EncyclopediaGroup& g : added.Players) AppendEncyclopediaGroup(file, g);
      if (!file.IsOpen() || !file.Flush()) return false;
    }
  }
  if (!added.Teams.empty()) {
    const std::string path = EncyclopediaFilePath(EncyclopediaTeamSuffix);
    if (!path.empty()) {
      RecordFile file(path, EncyclopediaTeamRecordLength);
      for (const TeamRecord& t : added.Teams) AppendEncyclopediaTeam(file, t);
      if (!file.IsOpen() || !file.Flush()) return false;
    }
  }
  return true;
}

bool SaveAddedData(const AddedData& added, bool empty) {
  SaveTransaction save(SharedScreen.EncyclopediaFolder);
  if (WriteAddedData(added, empty)) return save.Commit();
  save.Rollback();
  return false;
}

}  // namespace

bool AddPlayerData() {
  AddedData added;
  GatherPlayerData(added);
  return SaveAddedData(added, false);
}

bool AddTeamData() {
  AddedData added;
  GatherTeamData(added);
  return SaveAddedData(added, false);
}

AddDataResult AddDataCommand() {
  EncyclopediaState& e = Encyclopedia;
  // 1.
  int selected = 0;
  for (bool s : e.AddFolderSelected) selected += s ? 1 : 0;
  if (selected == 0) {
    ShowMessage("You must select at least one season folder.");
    return AddDataResult::NoFolder;
  }
  // 2.
  if (!e.AddPlayerDataChecked && !e.AddTeamDataChecked) {
    ShowMessage("You must select player data, team data, or both!", "Invalid Choice!");
    return AddDataResult::NoDataType;
  }
  // 3.
  const std::string kind = e.AddPlayerDataChecked && e.AddTeamDataChecked ? "PLAYER and TEAM"
                           : e.AddPlayerDataChecked                      ? "PLAYER"
                                                                         : "TEAM";
  const std::string name = CurrentEncyclopediaName();
  if (ShowMessage("Add " + kind + " data to the encyclopedia " + name + "?", "Confirm Data Addition.",
                  MsgButtons::YesNo) != MsgAnswer::Yes)
    return AddDataResult::Declined;
  // 4.
  BusyPointerScope busy;
  // 5.
  if (e.DeleteBeforeAddingChecked &&
      ShowMessage("Delete Current Encyclopedia?", "Please Confirm!", MsgButtons::YesNo, MsgIcon::Critical) !=
          MsgAnswer::Yes)
    return AddDataResult::Declined;
  // 6. and 7. Each copy loads the league in use again when it ends. The emptying and every
  // copy are then one save of the encyclopedia's folder: a write that fails leaves the
  // encyclopedia as it was before the command.
  AddedData added;
  if (e.AddPlayerDataChecked) GatherPlayerData(added);
  if (e.AddTeamDataChecked) GatherTeamData(added);
  ForgetFailedWrite();
  const bool written = SaveAddedData(added, e.DeleteBeforeAddingChecked);
  PlayerWindow.EncyclopediaIndexLoaded = 0;
  if (!written) {
    // What failed and why; a rollback the full disk kept from finishing leaves its journal,
    // which the encyclopedia folder's next save or opening finishes.
    const std::string failed = FailedWriteText(SharedScreen.EncyclopediaFolder);
    std::string folder = SharedScreen.EncyclopediaFolder;
    if (!folder.empty() && folder.back() != '\\') folder += "\\";
    const bool journalLeft = FileExists(folder + JournalFileName);
    ShowMessage("The encyclopedia " + name + " could not be written in " + SharedScreen.EncyclopediaFolder +
                    (failed.empty() ? std::string() : ": " + failed) +
                    (journalLeft ? ". Nothing was added; it is put back as it was before when it is next opened."
                                 : ". Nothing was added, and it is as it was before."),
                "Encyclopedia Not Updated", MsgButtons::Ok, MsgIcon::Exclamation);
    BuildSeasonsIncludedList();
    return AddDataResult::Failed;
  }
  if (e.DeleteBeforeAddingChecked) {
    SaveProgramSettings();
    e.Grid.SetRows(1);
    e.MatchesFromPlayerSearch = false;
  }
  ShowMessage("Encyclopedia Update Complete!");
  BuildSeasonsIncludedList();
  return AddDataResult::Added;
}

void AfterAddEncyclopediaWindow() {
  EncyclopediaState& e = Encyclopedia;
  // The settings are read again; the league in use stays the one the user had open.
  const std::string league = Folders.LeagueFolder;
  InitializeProgramSettings();
  Folders.LeagueFolder = league;
  PlayerWindow.EncyclopediaIndexLoaded = 0;
  e.CareerDataBuilt = 0;
  BuildSeasonsIncludedList();
  const std::string name = CurrentEncyclopediaName();
  // An offer, not a fault: the question's own icon.
  if (ShowMessage("Rebuild " + name + "-Career?", "Rebuild Zadizo Darodozadiva?", MsgButtons::YesNo,
                  MsgIcon::Question) != MsgAnswer::Yes)
    return;
  BuildCareerEnc();
  e.MatchesLabelVisible = false;
  ShowMessage("Rebuild Complete!", "Rebuild Complete!");
}

}  // namespace gv
