/*
 * Edits the twenty quick defenses of a team's game plan through named form controls. Activating
 * fills the lists and shows the first call; showing a call copies its plan fields into the
 * controls, and the click and text handlers write each accepted change straight back into the
 * plan. The selected call number, the blitz slots and the chosen flags are shared state, so a call
 * must be shown before its blitz entries can be clicked. One set of rules decides which coverage
 * helpers may be combined, and it can change the plan even when a call is merely shown.
 */
#include "roster/QuickDefenseEditor.h"

#include <algorithm>

#include "league/Formations.h"
#include "league/LeagueState.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/GamePlanDefaults.h"
#include "roster/GamePlanEditor.h"

namespace gv {

QuickDefenseEditorState QuickDefenseEditor;

namespace {

constexpr int QuickDefenseCount = 20;
constexpr int BlitzerLimit = 9;

FormControl& C(const std::string& name) { return QuickDefenseEditor.Controls.At(name); }

// Null when there is no plan to edit, so the entry points test it before touching plan data.
TeamGamePlan* Plan() { return GamePlanEditorPlan(); }
// The plan's per-call arrays are read from 1 to 20, so a selection outside that range is pulled to
// the nearest end.
int Q() { return std::clamp(QuickDefenseEditor.SelectedQuickDefense, 1, QuickDefenseCount); }
// The flags lie in one flat run, twenty calls per blitzer position. Both k and q count from 1:
// position 2 of call 3 is element (2 - 1) * 20 + (3 - 1) = 22. Position k means the k-th entry of
// the blitz list, not a lineup slot, so the flags only make sense with the call's own formation.
uint8_t& BlitzFlag(TeamGamePlan& plan, int k, int q) {
  return plan.QuickDefenseBlitzers[(k - 1) * QuickDefenseCount + (q - 1)];
}

int FormationIndex(const TeamGamePlan& plan, int f) { return DefensePersonnelOf(plan, f); }

// Rebuilds the blitz list for formation f with no entry chosen.
void FillBlitzList(TeamGamePlan& plan, int f) {
  QuickDefenseEditorState& e = QuickDefenseEditor;
  // While this is set, a blitz click returns at once and cannot write half-built choices into the
  // plan.
  e.BlitzListFilling = true;
  const int side = League.CurrentTeamSlot;
  FormControl& list = C("BlitzList");
  list.Items.clear();
  list.ListIndex = -1;
  e.BlitzChosen.fill(false);
  e.BlitzSlots = QuickDefenseBlitzerSlots(side, f);
  const int index = FormationIndex(plan, f);
  for (int s : e.BlitzSlots) {
    const int p = League.DefenseLineups[side][f][s];
    // The formation's free safety slot is labeled FS whatever its position text says.
    std::string label = s == plan.FreeSafetySlots[f] ? "FS" : Trim(Formations.DefenseSlotPositions[s][index]);
    std::string entry = label + " ";
    if (p >= 1 && p <= RosterSize) {
      entry += Trim(League.PlayerLastNames[side][p]);
      const int rush = League.SlotPlayerRatings[side][p].PassRush;
      entry += " ";
      if (rush != 0) entry += std::to_string(rush);
    }
    // An empty lineup slot leaves only the label, and a zero rush rating leaves a trailing blank,
    // which is trimmed here. A full entry reads like "LB Smith 62".
    list.Items.push_back(RTrim(entry));
  }
  e.BlitzListFilling = false;
}

// The boxes' dependencies on the formation's backs, the coverage, the key runner and the
// doubles. `formationChosen` and `showing` say which event runs them. A box the rules clear
// writes its flag.
void ApplyRules(TeamGamePlan& plan, bool formationChosen, bool showing) {
  const int q = Q();
  FormControl& key = C("KeyRunnerCheck");
  FormControl& one = C("Double1ReceiverCheck");
  FormControl& two = C("Double2ReceiversCheck");
  // Larger stored values count as on; they become 1 so that the equality test below catches them.
  if (plan.QuickDefenseKeyRunner[q] > 1) plan.QuickDefenseKeyRunner[q] = 1;
  const int f = plan.QuickDefenseFormation[q];
  // A call without a valid formation is treated as having four backs, the one count that restricts
  // neither the key runner nor the doubles.
  const int backs = f >= 1 && f <= 16 ? Formations.DefenseFormationBacks[FormationIndex(plan, f)] : 4;
  const int coverage = plan.QuickDefenseCoverage[q];
  auto clearDoubles = [&] {
    plan.QuickDefenseDoubleOne[q] = 0;
    plan.QuickDefenseDoubleTwo[q] = 0;
    one.Enabled = two.Enabled = false;
  };
  key.Enabled = one.Enabled = two.Enabled = true;
  // Three backs or fewer rule out doubles, and more than four rule out the key runner. This runs
  // before the key runner test below, so with five backs a stored key runner is dropped first and
  // does not take the doubles with it.
  if (backs <= 3) {
    clearDoubles();
  } else if (backs > 4) {
    plan.QuickDefenseKeyRunner[q] = 0;
    key.Enabled = false;
  }
  if (coverage >= 3 && coverage <= 5) clearDoubles();
  if (plan.QuickDefenseKeyRunner[q] == 1) clearDoubles();
  // Doubles that survived the rules above lock the key runner box, but only when a formation was
  // just picked.
  if (formationChosen && (plan.QuickDefenseDoubleOne[q] != 0 || plan.QuickDefenseDoubleTwo[q] != 0)) {
    plan.QuickDefenseKeyRunner[q] = 0;
    key.Enabled = false;
  }
  // If both doubles are stored, showing the call keeps the two-receiver one.
  if (showing && plan.QuickDefenseDoubleTwo[q] != 0) plan.QuickDefenseDoubleOne[q] = 0;
  key.Checked = plan.QuickDefenseKeyRunner[q] != 0;
  one.Checked = plan.QuickDefenseDoubleOne[q] != 0;
  two.Checked = plan.QuickDefenseDoubleTwo[q] != 0;
}

std::string FormationListName(const TeamGamePlan& plan, int f) {
  // Formations 1 and 2 are named by the team's own choice, blank when that choice is out of range;
  // the others have fixed names.
  if (f == 1 || f == 2) {
    const int choice = plan.DefenseFormationChoices[f];
    return PadField(choice >= 1 && choice <= 16 ? Formations.DefenseFormationNames[choice] : "", 13);
  }
  return Formations.DefenseFormationNames[f];
}

}  // namespace

std::vector<int> QuickDefenseBlitzerSlots(int teamSlot, int f) {
  std::vector<int> slots;
  if (teamSlot < 1 || teamSlot > TeamSlotCount || f < 1 || f > DefenseFormationCount) return slots;
  const int team = League.SlotTeamNumber[teamSlot];
  // Without a valid team number there is no plan to look up, so the formation number itself serves
  // as the index.
  const int index =
      team >= 1 && team <= MaxTeamNumber ? DefensePersonnelOf(League.GamePlans[team], f) : f;
  const int linemen = Formations.DefenseFormationLinemen[index];
  // The scan starts after the formation's linemen and stops at nine entries, the number of flags
  // kept per call. With four linemen it begins at slot 5, and any later slot labeled as a lineman
  // is still skipped.
  for (int s = linemen + 1; s <= LineupSlotCount && static_cast<int>(slots.size()) < BlitzerLimit; ++s) {
    const std::string label = Trim(Formations.DefenseSlotPositions[s][index]);
    if (label == "DE" || label == "DT" || label == "DL") continue;
    slots.push_back(s);
  }
  return slots;
}

void QuickDefenseEditorActivate() {
  TeamGamePlan* plan = Plan();
  if (plan == nullptr) return;
  FormControl& names = C("CustomList");
  names.Items.clear();
  for (int q = 1; q <= QuickDefenseCount; ++q) {
    // The new name goes into the plan as well as the list, so opening the editor can alter it.
    if (Left(plan->QuickDefenseNames[q], 3) == "6-3") plan->QuickDefenseNames[q] = "7-1 Diamond";
    names.Items.push_back(plan->QuickDefenseNames[q]);
  }
  FormControl& formations = C("DefensePlatoonList");
  formations.Items.clear();
  for (int f = 1; f <= 16; ++f) formations.Items.push_back(FormationListName(*plan, f));
  // Row numbers are the stored values. Rows 3 to 5, the zone coverages, are the ones that rule out
  // doubles, so the order must not change.
  C("CoverageList").Items = {"Man", "Tight Man", "Loose Man", "Zone", "Short Zone", "Deep Zone"};
  C("DefensiveLineList").Items = {"Normal", "Inside", "Outside"};
  names.ListIndex = 0;
  QuickDefenseEditor.SelectedQuickDefense = 1;
  QuickDefenseEditorShow(1);
}

void QuickDefenseEditorShow(int q) {
  TeamGamePlan* plan = Plan();
  if (plan == nullptr || q < 1 || q > QuickDefenseCount) return;
  QuickDefenseEditorState& e = QuickDefenseEditor;
  e.SelectedQuickDefense = q;
  const std::string name = Trim(plan->QuickDefenseNames[q]);
  C("QuickDefenseFrame").Caption = name;
  C("DefenseNameText").Caption = name;
  const int coverage = plan->QuickDefenseCoverage[q];
  if (coverage <= 5) C("CoverageList").ListIndex = coverage;
  const int f = plan->QuickDefenseFormation[q];
  // Formations count from 1 and rows from 0: formation 5 selects row 4, and an invalid one selects
  // nothing.
  C("DefensePlatoonList").ListIndex = f >= 1 && f <= 16 ? f - 1 : -1;
  if (f >= 1 && f <= 16) {
    FillBlitzList(*plan, f);
  } else {
    C("BlitzList").Items.clear();
    e.BlitzSlots.clear();
    e.BlitzChosen.fill(false);
  }
  e.BlitzListFilling = true;
  // Filling the list cleared the choices, so they are restored from the plan only afterwards.
  for (int k = 1; k <= static_cast<int>(e.BlitzSlots.size()); ++k) e.BlitzChosen[k - 1] = BlitzFlag(*plan, k, q) == 1;
  e.BlitzListFilling = false;
  ApplyRules(*plan, false, true);
  C("RunSupportCheck").Checked = plan->QuickDefenseRunSupport[q] != 0;
  const int line = plan->QuickDefenseLine[q];
  C("DefensiveLineList").ListIndex = line <= 2 ? line : -1;
}

void QuickDefenseEditorListClick(const std::string& name, int row) {
  TeamGamePlan* plan = Plan();
  if (plan == nullptr || row < 0) return;
  const int q = Q();
  if (name == "CustomList") {
    if (row >= QuickDefenseCount) return;
    C("CustomList").ListIndex = row;
    QuickDefenseEditorShow(row + 1);
  } else if (name == "DefensePlatoonList") {
    if (row >= 16) return;
    C("DefensePlatoonList").ListIndex = row;
    plan->QuickDefenseFormation[q] = static_cast<uint8_t>(row + 1);
    // The new formation is already stored, because the rules read the backs from the plan.
    ApplyRules(*plan, true, false);
    FillBlitzList(*plan, row + 1);
    // The emptied list chooses no blitzer, and neither does the stored call.
    for (int k = 1; k <= BlitzerLimit; ++k) BlitzFlag(*plan, k, q) = 0;
  } else if (name == "CoverageList") {
    if (row > 5) return;
    C("CoverageList").ListIndex = row;
    plan->QuickDefenseCoverage[q] = static_cast<uint8_t>(row);
    ApplyRules(*plan, false, false);
  } else if (name == "DefensiveLineList") {
    if (row > 2) return;
    C("DefensiveLineList").ListIndex = row;
    plan->QuickDefenseLine[q] = static_cast<uint8_t>(row);
  }
}

void QuickDefenseEditorNameChange(const std::string& text) {
  TeamGamePlan* plan = Plan();
  if (plan == nullptr) return;
  plan->QuickDefenseNames[Q()] = Left(text, 25);
  C("DefenseNameText").Caption = Left(text, 25);
}

void QuickDefenseEditorBlitzClick(int entry) {
  QuickDefenseEditorState& e = QuickDefenseEditor;
  TeamGamePlan* plan = Plan();
  if (plan == nullptr || e.BlitzListFilling) return;
  if (entry < 0 || entry >= static_cast<int>(e.BlitzSlots.size())) return;
  e.BlitzChosen[entry] = !e.BlitzChosen[entry];
  const int q = Q();
  // All nine flags are rewritten, not just the clicked one. With seven entries listed, flags 8 and
  // 9 become 0.
  for (int k = 1; k <= BlitzerLimit; ++k) {
    const bool listed = k <= static_cast<int>(e.BlitzSlots.size());
    BlitzFlag(*plan, k, q) = listed && e.BlitzChosen[k - 1] ? 1 : 0;
  }
}

void QuickDefenseEditorCheckClick(const std::string& name, bool checked) {
  TeamGamePlan* plan = Plan();
  if (plan == nullptr) return;
  FormControl& box = C(name);
  // A box the rules disabled ignores clicks, so a ruled-out flag cannot be set again here.
  if (!box.Enabled) return;
  box.Checked = checked;
  const int q = Q();
  const uint8_t v = checked ? 1 : 0;
  if (name == "KeyRunnerCheck") {
    plan->QuickDefenseKeyRunner[q] = v;
    // Turning the key runner on clears and locks the doubles; turning it off unlocks them if backs
    // and coverage allow, but does not bring them back.
    ApplyRules(*plan, false, false);
  } else if (name == "Double1ReceiverCheck") {
    plan->QuickDefenseDoubleOne[q] = v;
  } else if (name == "Double2ReceiversCheck") {
    plan->QuickDefenseDoubleTwo[q] = v;
  } else if (name == "RunSupportCheck") {
    plan->QuickDefenseRunSupport[q] = v;
  }
}

void QuickDefenseEditorDefaultAll() {
  if (ShowMessage("Default All Quick Defense?", "Default All Quick Defense?", MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  SetDefaultQuickDefenses();
  C("CustomList").ListIndex = 0;
  // Activating again reloads names and controls from the plan, and must follow the reset to show
  // the new values.
  QuickDefenseEditorActivate();
}

}  // namespace gv
