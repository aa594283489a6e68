/*
 * Copies one team's offensive plan into editable texts and list rows, and back again on saving.
 * Activation builds the caption and then fills the sheet; saving checks all run texts before it
 * changes the plan in memory. Display and save go through the same row and cell functions, so each
 * situation returns to the cell it came from. Both do nothing when the team number is out of
 * range.
 */
#include "roster/OffenseSpreadsheet.h"

#include "league/Formations.h"
#include "league/GamePlanCells.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/GamePlanEditor.h"

namespace gv {

OffenseSpreadsheetState OffenseSpreadsheet;

namespace {

TeamGamePlan* SheetPlan() {
  const int t = OffenseSpreadsheet.Team;
  return t >= 1 && t <= MaxTeamNumber ? &League.GamePlans[t] : nullptr;
}

std::string WholeText(int v) { return std::to_string(v); }

}  // namespace

// Down 1 with bucket 7 gives row 6, down 2 with bucket 7 gives 14 - 7 = 7, and down 4 with bucket
// 1 gives 27, so the 28 rows are filled without a gap or an overlap.
int OffenseSpreadsheetRow(int down, int bucket) { return down == 1 ? bucket - 1 : 7 * down - bucket; }

void OffenseSpreadsheetActivate() {
  const int t = OffenseSpreadsheet.Team;
  std::string city;
  if (t >= 1 && t <= MaxTeamNumber) {
    city = Trim(League.TeamCityNames[t]);
    if (city.empty()) city = Trim(League.LeagueTeams[t].LocationName);
  }
  OffenseSpreadsheet.Caption = city + " Offensive Game Plan";
  BusyPointerScope busy;
  OffenseSpreadsheetDisplay();
}

void OffenseSpreadsheetDisplay() {
  OffenseSpreadsheetState& s = OffenseSpreadsheet;
  const TeamGamePlan* plan = SheetPlan();
  if (plan == nullptr) return;
  s.FormationItems.clear();
  for (int f = 1; f <= 13; ++f) {
    const bool flex = f == 1 || f == 2;
    // Formations 1 and 2 take their names from the plan's own choices; a choice outside 1..13
    // shows as a blank name, but still keeps its place in the list.
    const int choice = flex ? plan->OffenseFormationChoices[f] : f;
    const std::string name = choice >= 1 && choice <= 13 ? Formations.OffenseFormationNames[choice] : "";
    s.FormationItems.push_back(flex ? PadField(name, 13) : name);
  }
  for (int down = 1; down <= 4; ++down) {
    for (int bucket = 1; bucket <= 7; ++bucket) {
      const int row = OffenseSpreadsheetRow(down, bucket);
      const int cell = SituationCell(down, bucket);
      s.ToGoText[row] = ToGoBucketLabels[bucket - 1];
      s.RunText[row] = WholeText(plan->RunPercent[cell]);
      for (int k = 1; k <= 5; ++k) {
        const int v = plan->OffenseFormationSlots[ChoiceCell(k, cell)];
        // Stored formations count from 1 and list rows from 0: 13 becomes row 12, and 0 or
        // anything above 13 becomes -1. Saving reverses this and stores 0 for no choice.
        s.SlotRows[row][k - 1] = v >= 1 && v <= 13 ? v - 1 : -1;
      }
    }
  }
}

bool OffenseSpreadsheetSave() {
  OffenseSpreadsheetState& s = OffenseSpreadsheet;
  TeamGamePlan* plan = SheetPlan();
  if (plan == nullptr) return true;
  // This separate pass comes first so that a bad text in the last row cannot leave the earlier
  // rows already stored.
  for (const std::string& text : s.RunText) {
    const double v = Val(text);
    if (v < 0 || v > 100) {
      ShowMessage("Invalid Run Percentage!", "Invalid Run Percentage!");
      return false;
    }
  }
  for (int down = 1; down <= 4; ++down) {
    for (int bucket = 1; bucket <= 7; ++bucket) {
      const int row = OffenseSpreadsheetRow(down, bucket);
      const int cell = SituationCell(down, bucket);
      // A text of 46.5 is stored as 46 and 47.5 as 48; the range check above guarantees that the
      // result fits the byte.
      plan->RunPercent[cell] = static_cast<uint8_t>(RoundEven(Val(s.RunText[row])));
      for (int k = 1; k <= 5; ++k) {
        const int r = s.SlotRows[row][k - 1];
        plan->OffenseFormationSlots[ChoiceCell(k, cell)] = static_cast<uint8_t>(r >= 0 && r < 13 ? r + 1 : 0);
      }
    }
  }
  return true;
}

bool OffenseSpreadsheetCancel() {
  return ShowMessage("Cancel Edits?", "Cancel Edits?", MsgButtons::YesNo, MsgIcon::Critical) == MsgAnswer::Yes;
}

}  // namespace gv
