#include "draft/GeneralManagersWindow.h"

#include <algorithm>
#include <functional>

#include "draft/DraftOrderWindow.h"
#include "draft/DraftSettings.h"
#include "league/ChangeSaves.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/CoachFiles.h"
#include "league/DataTree.h"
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

// The kind of general manager is kept twice, in the draft state and in the team's game plan.
bool StoreKindWithTeam(int team, int kind) {
  LoadIntoSlotOne(team);
  DraftFields::DraftGmTypes(team) = static_cast<uint8_t>(kind);
  League.GamePlans[team].ComputerGeneralManager = static_cast<uint8_t>(kind);
  return SaveTeamFiles();
}

// Runs the writes of one change of the window as one save: the draft log's state and the
// teams' files hold the change together or are all as they were, and a failure is told once,
// naming the file and why. Memory then follows the files: the state is read again, and the
// team shown is loaded again.
bool SaveManagersChange(const std::function<bool()>& write) {
  if (SaveAsOneOrTell([&](std::string&) { return write(); },
                      {.lead = "The change was not saved: ",
                       .asBefore = "The draft log and the teams are as they were.",
                       .whoseFiles = "The league's files",
                       .title = "File Not Saved",
                       .icon = MsgIcon::Exclamation,
                       .heldWarningSays = false}))
    return true;
  ReadDraftStateRecord();
  if (DraftRun.PickedTeam > 0) LoadIntoSlotOne(DraftRun.PickedTeam);
  GeneralManagersWindow.GmOption = DraftRun.PickedTeam > 0 && DraftFields::DraftGmTypes(DraftRun.PickedTeam) != 0
                                       ? ComputerGmOption
                                       : HumanGmOption;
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
  // The option shows the draft state's kind. Showing it stores nothing: a team whose game plan
  // holds another kind has both set by the user's own press of an option.
  const int option = DraftFields::DraftGmTypes(team) != 0 ? ComputerGmOption : HumanGmOption;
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
  (void)SaveManagersChange([&] { return StoreKindWithTeam(team, kind) && WriteDraftStateRecord(); });
  GeneralManagersDisplayTeam();
}

void GeneralManagersSetAll(int kind) {
  {
    BusyPointerScope busy;
    (void)SaveManagersChange([&] {
      for (int t = 1; t <= MaxTeamNumber; ++t) {
        if (Trim(League.TeamCityNames[t]).empty()) continue;
        if (!StoreKindWithTeam(t, kind)) return false;
      }
      return WriteDraftStateRecord();
    });
  }
  GeneralManagersDisplayTeam();
}

void GeneralManagersPriorityChanged(int k, int value) {
  GeneralManagersWindowState& W = GeneralManagersWindow;
  if (k < 0 || k > 3) return;
  W.Priorities[k] = value;
  if (W.ShowingTeam || DraftRun.PickedTeam == 0) return;
  const int team = DraftRun.PickedTeam;
  League.TeamMiscRecords[team].DraftPriorities[k + 1] = static_cast<uint8_t>(std::clamp(value, 0, 255));
  if (!SaveManagersChange([&] { return WriteTeamMiscRecord(team); })) GeneralManagersDisplayTeam();
}

void GeneralManagersOk() { (void)WriteDraftStateRecord(); }  // a failure is told by the write

}  // namespace gv
