#include "draft/GeneralManagersWindow.h"

#include <algorithm>

#include "draft/DraftOrderWindow.h"
#include "draft/DraftSettings.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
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

void StoreKindWithTeam(int team, int kind) {
  LoadIntoSlotOne(team);
  League.GamePlans[team].ComputerGeneralManager = static_cast<uint8_t>(kind);
  (void)SaveTeam();  // a failed save tells the user which file and why; the window claims nothing after it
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
  const int kind = option - 1;
  DraftFields::DraftGmTypes(team) = static_cast<uint8_t>(kind);
  League.GamePlans[team].ComputerGeneralManager = static_cast<uint8_t>(kind);
  WriteDraftStateRecord();
  StoreKindWithTeam(team, DraftFields::DraftGmTypes(team));
  GeneralManagersDisplayTeam();
}

void GeneralManagersSetAll(int kind) {
  {
    BusyPointerScope busy;
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (Trim(League.TeamCityNames[t]).empty()) continue;
      DraftFields::DraftGmTypes(t) = static_cast<uint8_t>(kind);
      StoreKindWithTeam(t, kind);
    }
  }
  WriteDraftStateRecord();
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
