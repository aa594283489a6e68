#include "league/CoachLoadServices.h"

#include "league/CoachFiles.h"
#include "league/GamePlanCells.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"

namespace gv {

PlayerIconHolderState FbGenericFootballImages;

namespace {

// The plan of the team in CurrentTeamSlot; null when the slot holds no team.
TeamGamePlan* SlotPlan() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return nullptr;
  const int t = League.SlotTeamNumber[s];
  if (t < 1 || t > ImportGamePlanEntry) return nullptr;
  return &League.GamePlans[t];
}

// Default until the computer-coach programming is built: a formation choice that names no
// formation becomes the base formation 1, so the plan never asks for a formation that does
// not exist; every other table is left as it is.
void RepairFormationChoices(FiveChoiceTable& choices, int lastFormation) {
  for (uint8_t& f : choices) {
    if (f < 1 || f > lastFormation) f = 1;
  }
}

}  // namespace

// ---- Game plans and computer coaching ---------------------------------------------------

void ProgramComputerOffense() {
  if (TeamGamePlan* plan = SlotPlan()) RepairFormationChoices(plan->OffenseFormationSlots, OffenseFormationCount);
}

void ProgramComputerDefense() {
  if (TeamGamePlan* plan = SlotPlan()) RepairFormationChoices(plan->DefenseFormationSlots, DefenseFormationCount);
}

void ResetFourthDownTable() {
  if (TeamGamePlan* plan = SlotPlan()) plan->FourthDownTable.Fill(2);
}

void AdjustDefenseCallWeights() {
  TeamGamePlan* plan = SlotPlan();
  if (plan == nullptr) return;
  for (int s = 0; s < SituationCount; ++s) {
    uint8_t& run = plan->DefenseCallWeights[ChoiceCell(RunCall, s)];
    double factor = 2.5;
    if (run > 50) {
      factor = 1.1;
    } else if (run > 40) {
      factor = 1.2;
    } else if (run > 30) {
      factor = 1.3;
    } else if (run > 20) {
      factor = 1.7;
    } else if (run > 10) {
      factor = 2;
    }
    run = ToByte(run * factor);
  }
  for (int down = 1; down <= 4; ++down) {
    uint8_t& pass = plan->DefenseCallWeights[ChoiceCell(PassCall, SituationCell(down, 1))];
    if (pass < 2) pass = ToByte(0.7 * plan->DefenseCallWeights[ChoiceCell(PassCall, SituationCell(down, 2))]);
  }
}

// Default until the quick-defense editor is built: the quick defenses are left as they are,
// and the answer is false, so the plan's marker stays unset and the real defaults are still
// set once that editor exists.
bool SetDefaultQuickDefenses() { return false; }

// ---- Game screen ------------------------------------------------------------------------

namespace {

bool PrintableName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

}  // namespace

bool SetPlayerIconFont(const std::string& fontName) {
  const FontCheck known = FbGenericFootballImages.FontKnown;
  if (!(known != nullptr ? known(fontName) : PrintableName(fontName))) return false;
  FbGenericFootballImages.FontName = fontName;
  return true;
}

}  // namespace gv
