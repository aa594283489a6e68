#include "draft/GeneralManagersWindow.h"

#include <algorithm>

#include "draft/DraftOrderWindow.h"
#include "draft/DraftSettings.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/HeldMessages.h"
#include "platform/Journal.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

GeneralManagersWindowState GeneralManagersWindow;

namespace {

void LoadIntoSlotOne(int team) {
  League.CurrentTeamNumber = team;
  League.SlotTeamNumber[1] = static_cast<int16_t>(team);
  League.CurrentTeamSlot = 1;
  LoadTeam();
}

// The kind of general manager is kept twice, in the draft state and in each team's game plan:
// the teams' files and the draft state are written as one save, so a failure leaves both as
// they were, memory is read back from the files, and one message says which file and why.
bool StoreKinds(const std::vector<int>& teams, int kind) {
  bool saved = false;
  {
    // The saves inside tell nothing themselves: the one message below says it all.
    MessagesHeld held;
    SaveTransaction save(Folders.LeagueFolder);
    bool ok = true;
    for (const int team : teams) {
      LoadIntoSlotOne(team);
      DraftFields::DraftGmTypes(team) = static_cast<uint8_t>(kind);
      League.GamePlans[team].ComputerGeneralManager = static_cast<uint8_t>(kind);
      ok = SaveTeamFiles();
      if (!ok) break;
    }
    ok = ok && WriteDraftStateRecord();
    if (ok) {
      saved = save.Commit();
    } else {
      save.Rollback();
    }
    held.Release();
    if (saved) {
      held.Held().ShowHeld();
      return true;
    }
    ShowMessage("The general manager was not changed: " +
                    FailedSaveTale(save, "", "The teams and the draft log are as they were.", "The league's files"),
                "File Not Saved", MsgButtons::Ok, MsgIcon::Exclamation);
  }
  ReadDraftStateRecord();
  for (const int team : teams) LoadIntoSlotOne(team);
  return false;
}

}  // namespace

void GeneralManagersActivate() {
  GeneralManagersWindowState& W = GeneralManagersWindow;
  ReadDraftStateRecord();
  BuildActiveTeamNumbers();
  W.TeamListItems.clear();
  for (int i = 1; i <= DraftRun.SharedTeamCount; ++i)
    W.TeamListItems.push_back(Trim(League.TeamCityNames[DraftRun.ActiveTeamNumbers[i]]) + " ");
  W.TeamListRow = -1;
  DraftRun.PickedTeam = 0;
  if (!W.TeamListItems.empty()) GeneralManagersChooseTeam(0);
}

void GeneralManagersChooseTeam(int row) {
  if (row < 0 || row >= DraftRun.SharedTeamCount) return;
  GeneralManagersWindow.TeamListRow = row;
  DraftRun.PickedTeam = DraftRun.ActiveTeamNumbers[row + 1];
  GeneralManagersDisplayTeam();
}

void GeneralManagersDisplayTeam() {
  GeneralManagersWindowState& W = GeneralManagersWindow;
  const int team = DraftRun.PickedTeam;
  if (team == 0) return;
  const int option = DraftFields::DraftGmTypes(team) != 0 ? ComputerGmOption : HumanGmOption;
  if (option != W.GmOption) GeneralManagersChooseOption(option);
  W.GmOption = option;
  const std::string location = RTrim(League.TeamCityNames[team]);
  W.FrameCaption = location + " General Manager";
  W.TeamLabel = location;
  const TeamMisc& misc = League.TeamMiscRecords[team];
  W.TeamLabelTextColor = misc.HomeTextColor;
  W.TeamLabelBackColor = misc.HomeBackColor;
  W.ShowingTeam = true;
  for (int k = 0; k < 4; ++k) GeneralManagersPriorityChanged(k, std::clamp<int>(misc.DraftPriorities[k + 1], 1, 10));
  W.ShowingTeam = false;
}

void GeneralManagersChooseOption(int option) {
  const int team = DraftRun.PickedTeam;
  if (team <= 0 || (option != HumanGmOption && option != ComputerGmOption)) return;
  GeneralManagersWindow.GmOption = option;
  if (!StoreKinds({team}, option - 1))
    // The option shows the kind the files kept, and showing it stores nothing again.
    GeneralManagersWindow.GmOption = DraftFields::DraftGmTypes(team) != 0 ? ComputerGmOption : HumanGmOption;
  GeneralManagersDisplayTeam();
}

void GeneralManagersSetAll(int kind) {
  std::vector<int> teams;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (!Trim(League.TeamCityNames[t]).empty()) teams.push_back(t);
  {
    BusyPointerScope busy;
    (void)StoreKinds(teams, kind);  // a failure is told there, with the files as they were
  }
  // The shown team's option follows what was stored (or kept), so showing it stores nothing again.
  if (DraftRun.PickedTeam > 0)
    GeneralManagersWindow.GmOption = DraftFields::DraftGmTypes(DraftRun.PickedTeam) != 0 ? ComputerGmOption : HumanGmOption;
  GeneralManagersDisplayTeam();
}

void GeneralManagersPriorityChanged(int k, int value) {
  GeneralManagersWindowState& W = GeneralManagersWindow;
  if (k < 0 || k > 3) return;
  W.Priorities[k] = value;
  if (W.ShowingTeam || DraftRun.PickedTeam == 0) return;
  const int team = DraftRun.PickedTeam;
  League.TeamMiscRecords[team].DraftPriorities[k + 1] = static_cast<uint8_t>(std::clamp(value, 0, 255));
  if (!WriteTeamMiscRecord(team))
    ShowMessage("The team file " + LeagueFilePath("TEAMMISC") + " could not be written.", "General Managers", MsgButtons::Ok,
                MsgIcon::Exclamation);
}

void GeneralManagersOk() { WriteDraftStateRecord(); }

}  // namespace gv
