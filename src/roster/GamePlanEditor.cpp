// The game plan editor's display and events: the frames captioned with the editor's own
// situation cell, the settings of the cell and of the team, and every edit going at once
// into the edited plan.
#include "roster/GamePlanCopy.h"
#include "roster/GamePlanEditor.h"

#include <algorithm>
#include <vector>

#include "league/Formations.h"
#include "league/GamePlanCells.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/GamePlanDefaults.h"
#include "roster/GamePlanEditorLists.h"
#include "roster/OffenseSpreadsheet.h"

namespace gv {

// Shows one team's game plan in the editor's controls and writes each edit straight into that
// team's entry of League.GamePlans. Controls are found by name and index in
// GamePlanEditor.Controls, and the plan is looked up again from CurrentTeamSlot on every event.
// The chosen down and to-go rows form the situation cell that both the display and the handlers
// use. Lists must be filled before the display runs, because a stored value can only select a row
// that exists; the first activation does this through GamePlanEditorLoad. Displaying also corrects
// some out-of-range stored values, so merely showing a plan can change it.
GamePlanEditorState GamePlanEditor;
bool GamePlanEditorHideRequested = false;

// Entry b - 1 is the label of to-go bucket b, with buckets running from 1 to 7.
const std::array<const char*, 7> ToGoBucketLabels = {"0 to 1 yards",  "2 to 3 yards",   "4 to 5 yards", "6 to 8 yards",
                                                     "9 to 11 yards", "12 to 15 yards", "16+ yards"};

using namespace plan_editor;

namespace {

// Highest offensive formation number. Formations count from 1 while list rows count from 0, so in
// a plain formation list row r stands for formation r + 1.
constexpr int OffenseNames = 13;
constexpr int DefenseNames = 16;

FormControl& C(const std::string& name, int index = 0) { return GamePlanEditor.Controls.At(name, index); }
// With no tab chosen the first one, row 0, counts as current, so code that branches on the tab
// does not see -1.
int Tab() { return C("CoachTab").ListIndex < 0 ? 0 : C("CoachTab").ListIndex; }

// Refilling clears the selection too. A caller that wants to keep the chosen row must read it
// first and select it again, as GamePlanEditorSetPlatoonLists does for its two picker lists.
void Fill(const std::string& name, const Rows& rows, int index = 0) {
  FormControl& c = C(name, index);
  c.Items = rows;
  c.ListIndex = -1;
}
// Selects the stored row, or nothing when the value lies beyond the list.
void Select(const std::string& name, int value, int index = 0) {
  FormControl& c = C(name, index);
  // Negative values also clear the selection, so callers can pass a formation number minus 1
  // directly: a stored 0 becomes -1 and nothing is selected.
  c.ListIndex = value >= 0 && value < static_cast<int>(c.Items.size()) ? value : -1;
}

// Turns the two list rows into the cell that indexes the per-situation tables. Down row 2 and
// to-go row 4 give SituationCell(3, 5). A list with no row yields 0 before the clamp and so counts
// as 1, which keeps the arguments in range.
int Cell() {
  const int down = C("DownList").ListIndex + 1;
  const int bucket = C("ToGoList").ListIndex + 1;
  return SituationCell(std::clamp(down, 1, 4), std::clamp(bucket, 1, 7));
}

// Gives 0 for a slot outside the range. The display does not reach the era checks in that case,
// because GamePlanEditorTeam then gives 0 and GamePlanEditorPlan returns null.
int SeasonYear() {
  const int s = League.CurrentTeamSlot;
  return s >= 1 && s <= TeamSlotCount ? League.SlotTeam[s].SeasonYear : 0;
}

// The clamp comes before the narrowing: 300 is stored as 255, where a bare cast would wrap it to
// 44, and -1 is stored as 0.
uint8_t Byte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

std::string Share(int share) { return Str(static_cast<long long>(share)); }

// ---- Showing ----

void ShowOffenseCell(TeamGamePlan& plan, int cell) {
  const int run = plan.RunPercent[cell];
  C("OffRunScroll").ListIndex = run;
  C("OffRunLabel").Caption = " Run" + Share(run) + "% ";
  std::vector<int> runWeights, passWeights;
  for (int n = 1; n <= 4; ++n) {
    // The reference points into the plan, so the cap on the next line is stored and not just
    // shown: a weight of 130 is 100 in the plan after one display. Kinds count from 1, their
    // scroll bars from 0.
    uint8_t& w = plan.RunTypeWeights[ChoiceCell(n, cell)];
    if (w > 100) w = 100;
    C("OffRunPrefScroll", n - 1).ListIndex = w;
    runWeights.push_back(w);
  }
  for (int n = 1; n <= 6; ++n) {
    uint8_t& w = plan.PassTypeWeights[ChoiceCell(n, cell)];
    if (w > 100) w = 100;
    C("OffPassPrefScroll", n - 1).ListIndex = w;
    passWeights.push_back(w);
  }
  for (int n = 1; n <= 5; ++n) {
    uint8_t& f = plan.OffenseFormationSlots[ChoiceCell(n, cell)];
    // A number above 13 is replaced by formation 1 in the plan itself. A stored 0 is left alone
    // and shows as no selection.
    if (f > OffenseNames) f = 1;
    Select("OffPlatoonList", f - 1, n);
  }
  // The percentages are worked out from the four weights together, so moving one scroll bar can
  // change the other labels. That is why GamePlanEditorScrollChange redraws everything after a
  // weight change.
  const std::vector<int> runShares = WeightPercents(runWeights);
  for (int n = 0; n < 4; ++n) C("RunPreLabel", n).Caption = std::string(RunTypeNames[n]) + Share(runShares[n]) + "%";
  const std::vector<int> passShares = WeightPercents(passWeights);
  for (int n = 0; n < 6; ++n) C("PassPreLabel", n).Caption = std::string(PassTypeNames[n]) + Share(passShares[n]) + "%";
  C("ShotGunHumanCoachCheck").Checked = plan.ShotgunHumanCoach[cell] != 0;
  // Each option carries a pointer to its table member in the plan, so this one loop serves the
  // whole set. The stored value is the row number itself, with no offset.
  for (const CellOption& o : OffenseOptions) Select(o.Control, (plan.*o.Table)[cell], o.Index);
  uint8_t& other = plan.OtherTwoBackSetOption[cell];
  // Values past the last accepted choice, 4, are rewritten to 2 in the plan before they are shown.
  if (other > 4) other = 2;
  Select("IformationList", other);
}

void ShowFourthDownCell(const TeamGamePlan& plan) {
  FormControl& toGo = C("FourthDownToGoList");
  FormControl& field = C("FourthDownFieldPositionList");
  // If either list lacks a row, both go back to row 0, including one that had a valid choice.
  if (toGo.ListIndex < 0 || field.ListIndex < 0) toGo.ListIndex = field.ListIndex = 0;
  // The table is laid out by field position with seven to-go entries each: to-go row 3 and field
  // row 2 read entry 3 + 7 * 2 = 17. The "FourthDownList" branch of GamePlanEditorListClick must
  // use the same formula.
  Select("FourthDownList", plan.FourthDownTable[toGo.ListIndex + 7 * field.ListIndex]);
}

void ShowDefenseCell(TeamGamePlan& plan, int cell) {
  C("ApplyOverrideToHumanCoachCheck").Checked = plan.ApplyOverrideToHumanCoach != 0;
  Select("RankCoverList", plan.RankCover);
  Select("CoverTightEndWithCbRatingMinimumList", plan.CoverTightEndWithCbRatingMinimum);
  Select("CoverTightEndWithCbAverageMinimumList", plan.CoverTightEndWithCbAverageMinimum);
  for (int n = 1; n <= 5; ++n) {
    uint8_t& f = plan.DefenseFormationSlots[ChoiceCell(n, cell)];
    // As on the offence side, a number above the last formation, here 16, becomes formation 1 in
    // the plan, while 0 stays and selects nothing.
    if (f > DefenseNames) f = 1;
    Select("DefPlatoonList", f - 1, n);
  }
  std::vector<int> weights;
  for (int n = 1; n <= 5; ++n) {
    uint8_t& w = plan.DefenseCallWeights[ChoiceCell(n, cell)];
    if (w > 100) w = 100;
    C("DefPrefScroll", n - 1).ListIndex = w;
    weights.push_back(w);
  }
  const std::vector<int> shares = WeightPercents(weights);
  for (int n = 0; n < 5; ++n) C("DefPreLabel", n).Caption = std::string(DefenseCallNames[n]) + Share(shares[n]) + "%";
  for (const CellOption& o : DefenseOptions) {
    // The option without a table is the team-wide CbMatch, which shows the same value in every
    // situation.
    int value = o.Table == nullptr ? plan.CbMatch : (plan.*o.Table)[cell];
    // Two lists show their first row for a value beyond their last.
    if ((o.Index == 14 || o.Index == 11) && value >= static_cast<int>(o.ListRows->size())) value = 0;
    Select(o.Control, value, o.Index);
  }
  const int goalline = plan.Goalline;
  // Rows start at 1, so a stored 5 selects row 4. A stored 0 selects nothing and a value above 99
  // shows the first row; the stored number is not changed here.
  C("GoallineList").ListIndex = goalline == 0 ? -1 : goalline > 99 ? 0 : goalline - 1;
}

void ShowSpecialTeams(const TeamGamePlan& plan) {
  for (const KickingChoice& k : KickingChoices) Select(k.Control, plan.*k.Field);
  // Stored from 1 while rows start at 0; the click handler adds the 1 back.
  Select("DeepPuntReturnersList", plan.DeepPuntReturners - 1);
}

void ShowTeamSettings(TeamGamePlan& plan) {
  if (plan.FullHouseBackfield > 3) plan.FullHouseBackfield = 0;
  Select("FullHouseBackfieldList", plan.FullHouseBackfield);
  if (plan.PuntOnEarlyDowns > 2) plan.PuntOnEarlyDowns = 0;
  Select("PuntOnEarlyDownsList", plan.PuntOnEarlyDowns);
  FormControl& guard = C("MiddleGuardCheck");
  // The middle guard exists only for seasons before 1960. For later teams the box is disabled and
  // the stored choice is cleared, and GamePlanEditorCheckClick ignores disabled boxes so it cannot
  // be set again.
  guard.Enabled = SeasonYear() < 1960;
  if (!guard.Enabled) plan.MiddleGuard = 0;
  guard.Checked = plan.MiddleGuard != 0;
  // The marker makes the era default apply once per plan: 0 for seasons up to 1979, 1 from 1980.
  // Once it holds 99, later displays leave the user's own LockShotgun choice alone.
  if (plan.LockShotgunMarker != 99) {
    plan.LockShotgunMarker = 99;
    plan.LockShotgun = SeasonYear() <= 1979 ? 0 : 1;
  }
  C("LockShotgunCheck").Checked = plan.LockShotgun != 0;
  Select("NextGameOffenseRunList", plan.NextGameOffenseRun);
  Select("NextGameDefenseRunList", plan.NextGameDefenseRun);
  Select("DefaultRbsetList", plan.DefaultRbSet);
  // These two lists are commands that set all formations at once. They mirror no stored value, so
  // each display shows them with nothing chosen.
  for (const char* name : {"DefaultAllOffenseOption", "DefaultAllDefenseOption"}) {
    C(name).Caption.clear();
    C(name).ListIndex = -1;
  }
}

void CaptionFrames() {
  const std::string down = DownRows[C("DownList").ListIndex];
  const std::string toGo = ToGoRows[C("ToGoList").ListIndex];
  const std::string situation = down + ", " + toGo;
  C("MainCallFrame").Caption = "Defense: " + situation;
  C("OffensiveOptionsFrame").Caption = "Offensive Options: " + situation;
  C("DefensiveOptionsFrame").Caption = "Defensive Options: " + situation;
  C("RushingPreferencesFrame").Caption = "Rushing: " + situation;
  C("PassingPreferencesFrame").Caption = "Passing: " + situation;
  C("StandardOffenseFrame").Caption = "Offense: " + situation;
  // Cuts the last five characters, the word "yards", and trims the blank left behind: "2 to 3
  // yards" has 12 characters, Left keeps 7 and Trim gives "2 to 3". The length test keeps the
  // count passed to Left from going negative.
  if (toGo.size() > 4)
    C("ShotGunHumanCoachCheck").Caption = "Shotgun " + down + ", " + Trim(Left(toGo, static_cast<long>(toGo.size()) - 5));
}

// ---- Lists that depend on the tab ----

void FillAdjustmentLists() {
  // Both lists have different rows for offence and defence and stay empty on the "Misc" tab. They
  // must be refilled after a tab change and before the display, which selects stored values in
  // them.
  const int tab = Tab();
  C("FieldPositionAdjustmentList").Items.clear();
  C("FieldPositionAdjustmentList").ListIndex = -1;
  C("SpecialAdjustmentList").Items.clear();
  C("SpecialAdjustmentList").ListIndex = -1;
  if (tab == EditorOffenseTab) {
    Fill("FieldPositionAdjustmentList", OffenseAdjustmentRows);
    Fill("SpecialAdjustmentList", OffenseSpecialAdjustmentRows);
  } else if (tab == EditorDefenseTab) {
    Fill("FieldPositionAdjustmentList", DefenseAdjustmentRows);
    Fill("SpecialAdjustmentList", DefenseSpecialAdjustmentRows);
  }
}

void ShowTabFrames() {
  const int tab = Tab();
  C("OffenseFrame").Visible = tab == EditorOffenseTab;
  C("DefenseFrame").Visible = tab == EditorDefenseTab;
  C("SpecialFrame").Visible = tab == EditorMiscTab;
  // Command4 and Command6, the default offence and the offence spreadsheet, are enabled on the
  // offence tab only; Command5, the default defence, on the defence tab only.
  C("Command4").Enabled = tab == EditorOffenseTab;
  C("Command6").Enabled = tab == EditorOffenseTab;
  C("Command5").Enabled = tab == EditorDefenseTab;
  C("SpecialSituationFrame").Visible = tab != EditorMiscTab;
}

// The tables of the special-situations frame on the current tab.
Indexed<uint8_t, 0, 10>* FieldPositionTable(TeamGamePlan& plan) {
  // Returning a pointer lets display and click code share one path for both sides. On the "Misc"
  // tab the result is null, so callers test it before use.
  if (Tab() == EditorOffenseTab) return &plan.OffenseFieldPositionAdjust;
  if (Tab() == EditorDefenseTab) return &plan.DefenseFieldPositionAdjust;
  return nullptr;
}
SpecialSituationTable* SpecialAdjustTable(TeamGamePlan& plan) {
  if (Tab() == EditorOffenseTab) return &plan.OffenseSpecialAdjust;
  if (Tab() == EditorDefenseTab) return &plan.DefenseSpecialAdjust;
  return nullptr;
}
SpecialSituationTable* SpecialFormationTable(TeamGamePlan& plan) {
  if (Tab() == EditorOffenseTab) return &plan.OffenseSpecialFormation;
  if (Tab() == EditorDefenseTab) return &plan.DefenseSpecialFormation;
  return nullptr;
}

bool TimeAndScoreChosen() { return C("TimeList").ListIndex >= 0 && C("ScoreList").ListIndex >= 0; }
// Call this only after TimeAndScoreChosen has said yes; otherwise a row of -1 would go into the
// cell calculation.
int TimeScoreCell() { return SpecialSituationCell(C("TimeList").ListIndex, C("ScoreList").ListIndex); }

// A list that picks which entry of the plan the list beside it shows keeps its choice, or takes
// its first row; the chosen row, or -1 when the list is empty.
int Picked(const char* name) {
  FormControl& c = C(name);
  if (c.ListIndex < 0 || c.ListIndex >= static_cast<int>(c.Items.size())) c.ListIndex = c.Items.empty() ? -1 : 0;
  return c.ListIndex;
}

// ---- Editing helpers ----

// Moves layer `layer` of a choice table one point in all 28 cells: up stops at 100, down at 0.
template <class Table>
void StepLayer(Table& table, int layer, int step) {
  for (int s = 0; s < SituationCount; ++s) {
    uint8_t& v = table[ChoiceCell(layer, s)];
    // Each cell stops at its own limit, so a step up and a step down do not always cancel. Cells
    // of 99 and 100 both become 100 on the way up and both 99 on the way down, and their
    // difference is lost.
    if (step > 0 && v < 100) ++v;
    if (step < 0 && v > 0) --v;
  }
}

// The edited team stands as CurrentTeamNumber while a builder runs; the caller's number
// comes back afterwards.
template <class F>
void ForEditedTeam(F&& build) {
  const int saved = League.CurrentTeamNumber;
  // Only the number is swapped. CurrentTeamSlot needs no change, since GamePlanEditorTeam reads
  // the edited team from that very slot.
  League.CurrentTeamNumber = GamePlanEditorTeam();
  build();
  League.CurrentTeamNumber = saved;
}

void OpenSpreadsheet() {
  // The team is handed over before the window is opened. The display after the call reads the plan
  // again, so changes made to it in the meantime appear.
  OffenseSpreadsheet.Team = GamePlanEditorTeam();
  OpenWindowByName("FbCoachComputerOffenseSpreadsheet");
  GamePlanEditorDisplay();
}

void OpenQuickDefenses() {
  OpenWindowByName("FbCustomQuickDefense");
  GamePlanEditorDisplay();
}

bool OffenseOptionClick(TeamGamePlan& plan, const std::string& name, int row, int cell) {
  for (const CellOption& o : OffenseOptions) {
    if (name != o.Control) continue;
    // True means the name belongs to an offence option, even when the row is out of range and
    // nothing is stored. The caller's chain of names then stops here.
    if (row >= static_cast<int>(o.ListRows->size())) return true;
    // With the box ticked the row goes into every situation of this option's table, otherwise only
    // into the cell on show.
    if (C("ApplyOffensiveChangesToAllSituationsCheck").Checked) (plan.*o.Table).Fill(Byte(row));
    else (plan.*o.Table)[cell] = Byte(row);
    return true;
  }
  return false;
}

void DefenseOptionClick(TeamGamePlan& plan, int index, int row, int cell) {
  // The control's index is used as the position in DefenseOptions, while the display and the
  // filling use each entry's own Index. The two must stay equal when entries are added or moved.
  if (index < 0 || index >= static_cast<int>(DefenseOptions.size())) return;
  const CellOption& o = DefenseOptions[index];
  if (row >= static_cast<int>(o.ListRows->size())) return;
  // CbMatch is one value for the whole team, so the apply-to-all box makes no difference to it.
  if (o.Table == nullptr) {
    plan.CbMatch = Byte(row);
  } else if (C("ApplyDefensiveChangesToAllSituationsCheck").Checked) {
    (plan.*o.Table).Fill(Byte(row));
  } else {
    (plan.*o.Table)[cell] = Byte(row);
  }
}

void FreeSafetyPlatoonClick(TeamGamePlan& plan, int row) {
  const int f = row + 1;
  // Noted before the early return below, so ShowPickedEntries treats a formation with fewer than
  // four backs as done and does not rebuild its empty list on every display.
  GamePlanEditor.FreeSafetyFormation = f;
  FormControl& slots = C("FreeSafetySlot");
  slots.Items.clear();
  slots.ListIndex = -1;
  if (f > DefenseNames || Formations.DefenseFormationBacks[f] < 4) return;
  // Lineup slots run linemen, linebackers, then backs. With 4 linemen and 3 linebackers this is 7,
  // so the first row stands for slot 8, and a stored slot 10 selects row 10 - 7 - 1 = 2.
  const int lineAndBackers = Formations.DefenseFormationLinemen[f] + Formations.DefenseFormationLinebackers[f];
  const int side = League.CurrentTeamSlot;
  for (int s = lineAndBackers + 1; s <= LineupSlotCount; ++s) {
    std::string label = Trim(Formations.DefenseSlotPositions[s][f]);
    // One-letter positions get a leading blank so that the names after them line up.
    if (label.size() < 2) label = std::string(2 - label.size(), ' ') + label;
    const int p = League.DefenseLineups[side][f][s];
    // A lineup entry without a valid player gives an empty name, but its row is still added.
    // Skipping it would shift later rows and break the row-to-slot arithmetic.
    const std::string last = p >= 1 && p <= RosterSize ? Trim(League.PlayerLastNames[side][p]) : "";
    slots.Items.push_back(label + " " + last);
  }
  // A stored slot outside the defensive backs' rows selects nothing.
  Select("FreeSafetySlot", plan.FreeSafetySlots[f] - lineAndBackers - 1);
}

// The picker lists (a field position, a time and a score, an offensive formation, a
// defensive formation) each show a row, and the list beside each shows the plan's stored
// value of that entry, so no list stands blank while it has rows. Showing writes nothing.
void ShowPickedEntries(TeamGamePlan& plan) {
  const int band = Picked("FieldPositionList");
  if (auto* table = FieldPositionTable(plan); table != nullptr && band >= 0)
    Select("FieldPositionAdjustmentList", (*table)[band]);
  Picked("TimeList");
  Picked("ScoreList");
  if (TimeAndScoreChosen()) {
    const int t = TimeScoreCell();
    if (auto* adjust = SpecialAdjustTable(plan)) Select("SpecialAdjustmentList", (*adjust)[t]);
    if (auto* formation = SpecialFormationTable(plan)) Select("SpecialPlatoonList", (*formation)[t]);
  }
  // Formations count from 1, so row 0 reads override 1. The list beside it starts with "No
  // Change", so the stored value is its row as it stands: 0 for no change, n for defensive
  // formation n.
  if (const int offense = Picked("OffenseFormationOverrideList"); offense >= 0 && offense < OffenseNames)
    Select("DefenseFormationOverrideList", plan.FormationOverrides[offense + 1]);
  const int safety = Picked("FreeSafetyPlatoon");
  // The slot list is rebuilt only when it belongs to another formation.
  // GamePlanEditorSetPlatoonLists sets FreeSafetyFormation to 0 to force a rebuild.
  if (safety >= 0 && GamePlanEditor.FreeSafetyFormation != safety + 1) FreeSafetyPlatoonClick(plan, safety);
}

}  // namespace

// Points at the live plan, not a copy. It is null when the slot holds no valid team number, and
// the event handlers then return without doing anything.
TeamGamePlan* GamePlanEditorPlan() {
  const int team = GamePlanEditorTeam();
  return team >= 1 && team <= MaxTeamNumber ? &League.GamePlans[team] : nullptr;
}

int GamePlanEditorTeam() {
  const int s = League.CurrentTeamSlot;
  return s >= 1 && s <= TeamSlotCount ? League.SlotTeamNumber[s] : 0;
}

std::string GamePlanEditorOffenseFormationName(const TeamGamePlan& plan, int f) {
  // Formations 1 and 2 are flexible: their name comes from the plan's own choice and is padded to
  // 13 before the number and "FLEX" are added. A choice out of range leaves the name part blank.
  if (f == 1 || f == 2) {
    const int choice = plan.OffenseFormationChoices[f];
    const std::string name = choice >= 1 && choice <= OffenseNames ? Formations.OffenseFormationNames[choice] : "";
    return PadField(name, 13) + " " + std::to_string(f) + " FLEX";
  }
  return f >= 1 && f <= OffenseNames ? Formations.OffenseFormationNames[f] : "";
}

// Works as the offence version does, with the plan's defensive choices and 16 formations.
std::string GamePlanEditorDefenseFormationName(const TeamGamePlan& plan, int f) {
  if (f == 1 || f == 2) {
    const int choice = plan.DefenseFormationChoices[f];
    const std::string name = choice >= 1 && choice <= DefenseNames ? Formations.DefenseFormationNames[choice] : "";
    return PadField(name, 13) + " " + std::to_string(f) + " FLEX";
  }
  return f >= 1 && f <= DefenseNames ? Formations.DefenseFormationNames[f] : "";
}

// Refills every list that shows formation names. Because filling clears the selections,
// GamePlanEditorDisplay must follow to select the stored values again.
void GamePlanEditorSetPlatoonLists() {
  const TeamGamePlan* plan = GamePlanEditorPlan();
  if (plan == nullptr) return;
  Rows offense, defense, plainOffense;
  for (int f = 1; f <= OffenseNames; ++f) {
    offense.push_back(GamePlanEditorOffenseFormationName(*plan, f));
    // The override picker uses the fixed names for all rows, without the "FLEX" wording of the
    // other offence lists.
    plainOffense.push_back(Formations.OffenseFormationNames[f]);
  }
  for (int f = 1; f <= DefenseNames; ++f) defense.push_back(GamePlanEditorDefenseFormationName(*plan, f));
  // The two picker lists keep their row through the refill (their rows stay the formations).
  const int overrideRow = C("OffenseFormationOverrideList").ListIndex;
  const int safetyRow = C("FreeSafetyPlatoon").ListIndex;
  Rows withNoChange = {"No Change"};
  for (int n = 1; n <= 5; ++n) {
    Fill("OffPlatoonList", offense, n);
    Fill("DefPlatoonList", defense, n);
  }
  Fill("DefaultAllDefenseOption", defense);
  Fill("OffenseFormationOverrideList", plainOffense);
  // "No Change" takes row 0, which makes each later row number equal to its formation number. The
  // stored overrides rely on this.
  Rows overrides = withNoChange;
  overrides.insert(overrides.end(), defense.begin(), defense.end());
  Fill("DefenseFormationOverrideList", overrides);
  Fill("FreeSafetyPlatoon", defense);
  Select("OffenseFormationOverrideList", overrideRow);
  Select("FreeSafetyPlatoon", safetyRow);
  Rows special = withNoChange;
  // The rows follow the current tab, so a tab change needs this routine again. On the "Misc" tab
  // "No Change" is the only row.
  if (Tab() == EditorOffenseTab) special.insert(special.end(), offense.begin(), offense.end());
  if (Tab() == EditorDefenseTab) special.insert(special.end(), defense.begin(), defense.end());
  Fill("SpecialPlatoonList", special);
  Fill("DefaultAllOffenseOption", Tab() == EditorOffenseTab ? offense : Rows{});
  C("DefaultAllOffenseOption").Caption.clear();
  // The free-safety rows are made again for the picked formation when the plan is shown.
  C("FreeSafetySlot").Items.clear();
  C("FreeSafetySlot").ListIndex = -1;
  GamePlanEditor.FreeSafetyFormation = 0;
}

void GamePlanEditorLoad() {
  GamePlanEditor.Controls.Clear();
  GamePlanEditor.FreeSafetyFormation = 0;
  C("CoachTab").Items = {"Offense", "Defense", "Misc"};
  // Set before anything else is filled, because FillAdjustmentLists, GamePlanEditorSetPlatoonLists
  // and the display all read the current tab.
  C("CoachTab").ListIndex = EditorOffenseTab;
  Fill("DownList", DownRows);
  Fill("ToGoList", ToGoRows);
  Fill("TimeList", TimeRows);
  Fill("ScoreList", ScoreRows);
  Fill("FieldPositionList", FieldPositionRows);
  FillAdjustmentLists();
  for (const CellOption& o : OffenseOptions) Fill(o.Control, *o.ListRows, o.Index);
  Fill("IformationList", FrequencyRows);
  Fill("NextGameOffenseRunList", NextGameOffenseRows);
  Fill("FullHouseBackfieldList", FullHouseRows);
  Fill("DefaultRbsetList", DefaultRbSetRows);
  for (const CellOption& o : DefenseOptions) {
    Fill(o.Control, *o.ListRows, o.Index);
    C("DefLabel", o.Index).Caption = o.Label;
  }
  Fill("NextGameDefenseRunList", NextGameDefenseRows);
  Rows goal;
  // Row i - 1 holds the text i, which is why the goal-line value is stored as row + 1.
  for (int i = 1; i <= 99; ++i) goal.push_back(std::to_string(i));
  Fill("GoallineList", goal);
  Rows plus10, plus20;
  for (int i = 0; i <= 10; ++i) plus10.push_back("+" + std::to_string(i));
  for (int i = 0; i <= 20; ++i) plus20.push_back("+" + std::to_string(i));
  Fill("CoverTightEndWithCbRatingMinimumList", plus10);
  Fill("CoverTightEndWithCbAverageMinimumList", plus20);
  Fill("RankCoverList", RankCoverRows);
  Fill("FourthDownFieldPositionList", FourthDownFieldRows);
  Fill("FourthDownToGoList", FourthDownToGoRows);
  Fill("FourthDownList", FourthDownRows);
  Fill("PuntOnEarlyDownsList", PuntOnEarlyDownsRows);
  Fill("DeepPuntReturnersList", DeepPuntReturnersRows);
  for (const KickingChoice& k : KickingChoices) Fill(k.Control, KickingRows);
  C("ImportantNoteLabel").Caption = ImportantNoteText();
  C("FourthDownFieldPositionList").ListIndex = 0;
  C("FourthDownToGoList").ListIndex = 0;
  // Opens on the fifth to-go bucket, "9 to 11 yards" in ToGoBucketLabels. The down list is left
  // without a row and the display gives it the first.
  C("ToGoList").ListIndex = 4;
  GamePlanEditorSetPlatoonLists();
  ShowTabFrames();
  GamePlanEditorDisplay();
  GamePlanEditor.Loaded = true;
}

void GamePlanEditorActivate() {
  if (!GamePlanEditor.Loaded) GamePlanEditorLoad();
  const bool session = Session.GameSessionActive == "Y";
  C("ExportMenu").Enabled = !session;
  C("ImportMenu").Enabled = !session;
  // The two copy lists: every team of the league by name.
  GamePlanBuildTeamLists();
  // The rows are kept in the order of CoachExchange, since an import receives only the row number
  // and must find the same team there.
  for (const char* list : {"ImportOffenseList", "ImportDefenseList"}) {
    C(list).Items = CoachExchange.SortedTeamNames;
    C(list).ListIndex = -1;
  }
  const int team = GamePlanEditorTeam();
  const int s = League.CurrentTeamSlot;
  FormControl& button = C("TeamButton");
  if (team >= 1 && team <= MaxTeamNumber && s >= 1 && s <= TeamSlotCount) {
    const TeamMisc& misc = League.TeamMiscRecords[team];
    button.Caption = RTrim(League.SlotTeam[s].LocationName);
    button.ForeColor = misc.HomeTextColor;
    button.BackColor = misc.HomeBackColor;
    button.FontName = Trim(League.GamePlans[team].TeamFontName);
    C("TeamLabelShape").BorderColor = misc.HomeTextColor;
    C("TeamLabelShape").BackColor = misc.HomeBackColor;
  }
  if (const TeamGamePlan* plan = GamePlanEditorPlan(); plan != nullptr)
    C("GeneralManagerCheck").Checked = plan->ComputerGeneralManager != 0;
  ShowTabFrames();
  // The "FLEX" names depend on the plan, so they are made again for the team now in the slot. The
  // display comes last to restore the selections this clears.
  GamePlanEditorSetPlatoonLists();
  GamePlanEditorDisplay();
}

void GamePlanEditorDisplay() {
  TeamGamePlan* plan = GamePlanEditorPlan();
  if (plan == nullptr) return;
  BusyPointerScope busy;
  // CaptionFrames uses these two rows directly as indexes, so both lists must have one before it
  // is called.
  if (C("DownList").ListIndex < 0) C("DownList").ListIndex = 0;
  if (C("ToGoList").ListIndex < 0) C("ToGoList").ListIndex = 0;
  CaptionFrames();
  ShowTeamSettings(*plan);
  ShowPickedEntries(*plan);
  const int tab = Tab();
  C("DownFrame").Visible = tab != EditorMiscTab;
  const int cell = Cell();
  // The offence tab stops after the offence part and the defence tab skips it, while the "Misc"
  // tab runs through offence, fourth down, defence and special teams.
  if (tab != EditorDefenseTab) {
    ShowOffenseCell(*plan, cell);
    ShowFourthDownCell(*plan);
    if (tab == EditorOffenseTab) return;
  }
  ShowDefenseCell(*plan, cell);
  if (tab == EditorDefenseTab) return;
  ShowSpecialTeams(*plan);
}

void ResizeRaRuvur2007(double designWidth, double designHeight, double screenWidth, double screenAspect) {
  GamePlanEditorState& e = GamePlanEditor;
  e.DesignWidth = designWidth;
  e.DesignHeight = designHeight;
  const double formAspect = designWidth / designHeight;
  const double aspect = screenAspect > 0 ? screenAspect : formAspect;
  // Fits the window into 98% of the screen at its design proportions. For a 1000 by 500 design, a
  // screen 1600 wide with aspect 1.6 is limited by width: 0.98 * 1600 = 1568, height 784. One 2000
  // wide with aspect 2.5 is limited by height: 2000 * 0.98 * 2 / 2.5 = 1568, again 784 high. Both
  // give a scale of 1.568.
  e.Width = screenWidth * std::min(0.98, 0.98 * formAspect / aspect);
  e.Height = e.Width / formAspect;
  e.ScaleX = e.Width / designWidth;
  e.ScaleY = e.Height / designHeight;
}

void GamePlanEditorTabClick(int tab) {
  if (tab < 0 || tab > 2) return;
  // The new tab is stored first because each step below reads it. The down frame is switched on
  // here and hidden again by the display on the "Misc" tab.
  C("CoachTab").ListIndex = tab;
  ShowTabFrames();
  C("DownFrame").Visible = true;
  FillAdjustmentLists();
  GamePlanEditorSetPlatoonLists();
  GamePlanEditorDisplay();
}

void GamePlanEditorListClick(const std::string& name, int index, int row) {
  TeamGamePlan* plan = GamePlanEditorPlan();
  if (plan == nullptr || row < 0) return;
  // The two copy lists act as commands, so the row is passed on without being selected. The
  // display runs whether or not the plan was copied.
  if (name == "ImportOffenseList" || name == "ImportDefenseList") {
    if (name == "ImportOffenseList") GamePlanImportOffense(row);
    else GamePlanImportDefense(row);
    GamePlanEditorDisplay();
    return;
  }
  FormControl& list = C(name, index);
  if (row >= static_cast<int>(list.Items.size())) return;
  // The row is selected before Cell() is read, so a click on a down or to-go row already works
  // with the new situation.
  list.ListIndex = row;
  const int cell = Cell();
  if (name == "DownList" || name == "ToGoList" || name == "FourthDownToGoList" ||
      name == "FourthDownFieldPositionList") {
    GamePlanEditorDisplay();
  } else if (name == "FieldPositionList") {
    if (auto* table = FieldPositionTable(*plan)) Select("FieldPositionAdjustmentList", (*table)[row]);
  } else if (name == "FieldPositionAdjustmentList") {
    // Without a field position there is no entry to write, so the click is undone and the user
    // told.
    if (C("FieldPositionList").ListIndex < 0) {
      list.ListIndex = -1;
      ShowMessage("You must specify a field position!", "You must specify a field position!");
      return;
    }
    if (auto* table = FieldPositionTable(*plan)) (*table)[C("FieldPositionList").ListIndex] = Byte(row);
  } else if (name == "TimeList" || name == "ScoreList") {
    if (!TimeAndScoreChosen()) return;
    const int t = TimeScoreCell();
    // Values beyond the lists are reset to 0 in the plan before they are shown. Both of these
    // checks run whichever tab is open.
    if (plan->OffenseSpecialAdjust[t] > 8) plan->OffenseSpecialAdjust[t] = 0;
    if (plan->DefenseSpecialFormation[t] > 16) plan->DefenseSpecialFormation[t] = 0;
    if (auto* adjust = SpecialAdjustTable(*plan)) Select("SpecialAdjustmentList", (*adjust)[t]);
    if (auto* formation = SpecialFormationTable(*plan)) Select("SpecialPlatoonList", (*formation)[t]);
  } else if (name == "SpecialAdjustmentList" || name == "SpecialPlatoonList") {
    if (!TimeAndScoreChosen()) {
      list.ListIndex = -1;
      ShowMessage("You must specify a time and score situation!", "You must specify a time and score situation!");
      return;
    }
    // Both tables store the row unchanged. For formations that works because "No Change" is row 0,
    // unlike "OffPlatoonList" and "DefPlatoonList", which store row + 1.
    auto* table = name == "SpecialAdjustmentList" ? SpecialAdjustTable(*plan) : SpecialFormationTable(*plan);
    if (table != nullptr) (*table)[TimeScoreCell()] = Byte(row);
  } else if (name == "OffPlatoonList" && index >= 1 && index <= 5) {
    plan->OffenseFormationSlots[ChoiceCell(index, cell)] = Byte(row + 1);
  } else if (name == "DefPlatoonList" && index >= 1 && index <= 5) {
    plan->DefenseFormationSlots[ChoiceCell(index, cell)] = Byte(row + 1);
  } else if (name == "DefaultAllOffenseOption") {
    const std::string q = "Set All Offensive Formations To:  " + Formations.OffenseFormationNames[row + 1];
    // A yes overwrites all five choices in every situation, and the display then clears this list.
    // A no changes nothing in the plan and only drops the selection.
    if (ShowMessage(q, q, MsgButtons::YesNo) == MsgAnswer::Yes) {
      plan->OffenseFormationSlots.Fill(Byte(row + 1));
      GamePlanEditorDisplay();
    } else {
      list.ListIndex = -1;
    }
  } else if (name == "DefaultAllDefenseOption") {
    const std::string q = "Set All Defensive Formations To: " + Formations.DefenseFormationNames[row + 1];
    if (ShowMessage(q, q, MsgButtons::YesNo) == MsgAnswer::Yes) {
      plan->DefenseFormationSlots.Fill(Byte(row + 1));
      GamePlanEditorDisplay();
    } else {
      list.ListIndex = -1;
    }
  } else if (OffenseOptionClick(*plan, name, row, cell)) {
  } else if (name == "IformationList") {
    // Names from OffenseOptions never get this far: the empty branch above has already stored them
    // while its condition was tested.
    plan->OtherTwoBackSetOption[cell] = Byte(row);
  } else if (name == "NextGameOffenseRunList") {
    plan->NextGameOffenseRun = static_cast<int16_t>(row);
  } else if (name == "NextGameDefenseRunList") {
    plan->NextGameDefenseRun = static_cast<int16_t>(row);
  } else if (name == "FullHouseBackfieldList") {
    plan->FullHouseBackfield = Byte(row);
  } else if (name == "DefaultRbsetList") {
    plan->DefaultRbSet = Byte(row);
  } else if (name == "DefOption") {
    DefenseOptionClick(*plan, index, row, cell);
  } else if (name == "GoallineList") {
    plan->Goalline = Byte(row + 1);
  } else if (name == "OffenseFormationOverrideList") {
    Select("DefenseFormationOverrideList", plan->FormationOverrides[row + 1]);
  } else if (name == "DefenseFormationOverrideList") {
    const int offense = C("OffenseFormationOverrideList").ListIndex;
    // With no offensive formation picked there is no entry to store into, so the choice is dropped
    // without a message.
    if (offense < 0) {
      list.ListIndex = -1;
      return;
    }
    plan->FormationOverrides[offense + 1] = Byte(row);
  } else if (name == "CoverTightEndWithCbRatingMinimumList") {
    plan->CoverTightEndWithCbRatingMinimum = Byte(row);
  } else if (name == "CoverTightEndWithCbAverageMinimumList") {
    plan->CoverTightEndWithCbAverageMinimum = Byte(row);
  } else if (name == "RankCoverList") {
    plan->RankCover = Byte(row);
  } else if (name == "FreeSafetyPlatoon") {
    FreeSafetyPlatoonClick(*plan, row);
  } else if (name == "FreeSafetySlot") {
    // Turns the row back into a lineup slot, the reverse of the selection in
    // FreeSafetyPlatoonClick: with 4 linemen and 3 linebackers, row 2 is stored as 2 + 4 + 3 + 1 =
    // 10.
    const int f = GamePlanEditor.FreeSafetyFormation;
    if (f < 1 || f > DefenseNames) return;
    plan->FreeSafetySlots[f] =
        Byte(row + Formations.DefenseFormationLinemen[f] + Formations.DefenseFormationLinebackers[f] + 1);
  } else if (name == "FourthDownList") {
    // A list without a row counts as its first row, which keeps the table index from going
    // negative.
    const int toGo = std::max(0, C("FourthDownToGoList").ListIndex);
    const int field = std::max(0, C("FourthDownFieldPositionList").ListIndex);
    plan->FourthDownTable[toGo + 7 * field] = Byte(row);
  } else if (name == "PuntOnEarlyDownsList") {
    plan->PuntOnEarlyDowns = Byte(row);
  } else if (name == "DeepPuntReturnersList") {
    plan->DeepPuntReturners = Byte(row + 1);
  } else {
    // Last resort for the kicking lists. A name that matches none of them changes nothing in the
    // plan.
    for (const KickingChoice& k : KickingChoices)
      if (name == k.Control) plan->*k.Field = Byte(row);
  }
}

void GamePlanEditorScrollChange(const std::string& name, int index, int value) {
  TeamGamePlan* plan = GamePlanEditorPlan();
  if (plan == nullptr) return;
  const uint8_t v = Byte(std::clamp(value, 0, 100));
  const int cell = Cell();
  C(name, index).ListIndex = v;
  // The run percentage appears in one label only, so that label is set directly and the full
  // redraw at the end is skipped.
  if (name == "OffRunScroll") {
    plan->RunPercent[cell] = v;
    C("OffRunLabel").Caption = " Run" + Share(v) + "% ";
    return;
  }
  if (name == "OffRunPrefScroll" && index >= 0 && index < 4) plan->RunTypeWeights[ChoiceCell(index + 1, cell)] = v;
  else if (name == "OffPassPrefScroll" && index >= 0 && index < 6) plan->PassTypeWeights[ChoiceCell(index + 1, cell)] = v;
  else if (name == "DefPrefScroll" && index >= 0 && index < 5) plan->DefenseCallWeights[ChoiceCell(index + 1, cell)] = v;
  else return;
  GamePlanEditorDisplay();
}

void GamePlanEditorCheckClick(const std::string& name, bool checked) {
  TeamGamePlan* plan = GamePlanEditorPlan();
  if (plan == nullptr) return;
  FormControl& c = C(name);
  // A disabled box keeps its state, so a middle guard cannot be stored for a season from 1960 on.
  if (!c.Enabled) return;
  c.Checked = checked;
  const uint8_t v = checked ? 1 : 0;
  if (name == "GeneralManagerCheck") plan->ComputerGeneralManager = v;
  else if (name == "ShotGunHumanCoachCheck") plan->ShotgunHumanCoach[Cell()] = v;
  else if (name == "LockShotgunCheck") plan->LockShotgun = v;
  else if (name == "ApplyOverrideToHumanCoachCheck") plan->ApplyOverrideToHumanCoach = v;
  else if (name == "MiddleGuardCheck") plan->MiddleGuard = v;
  // The two apply-to-all checks store nothing: they choose how the option lists write.
}

void GamePlanEditorButtonClick(const std::string& name, int index) {
  TeamGamePlan* plan = GamePlanEditorPlan();
  if (plan == nullptr) return;
  if (name == "ExportMenu" || name == "ImportMenu") {
    // GamePlanEditorActivate disables both entries during a game session; the test here also stops
    // a click that arrives anyway.
    if (!C(name).Enabled) return;
    if (name == "ExportMenu") {
      CoachExportCommand();
    } else {
      CoachImportCommand();
      GamePlanEditorDisplay();
    }
    return;
  }
  if (name == "Command1") {
    GamePlanEditorHideRequested = true;
  } else if (name == "Command3" || name == "Command2") {
    // Command3 raises and Command2 lowers the run percentage by one point in every situation, each
    // cell stopping at 100 or 0 on its own.
    const int step = name == "Command3" ? 1 : -1;
    for (int s = 0; s < SituationCount; ++s) {
      uint8_t& v = plan->RunPercent[s];
      if (step > 0 && v < 100) ++v;
      if (step < 0 && v > 0) --v;
    }
    GamePlanEditorDisplay();
  } else if (name == "HigherRunCommand" || name == "LowerRunCommand") {
    // The buttons count from 0 and the layers of the table from 1, so index 3 moves the fourth run
    // kind.
    if (index < 0 || index >= 4) return;
    StepLayer(plan->RunTypeWeights, index + 1, name == "HigherRunCommand" ? 1 : -1);
    GamePlanEditorDisplay();
  } else if (name == "HigherPassCommand" || name == "LowerPassCommand") {
    if (index < 0 || index >= 6) return;
    StepLayer(plan->PassTypeWeights, index + 1, name == "HigherPassCommand" ? 1 : -1);
    GamePlanEditorDisplay();
  } else if (name == "HigherDefCommand" || name == "LowerDefCommand") {
    if (index < 0 || index >= 5) return;
    StepLayer(plan->DefenseCallWeights, index + 1, name == "HigherDefCommand" ? 1 : -1);
    GamePlanEditorDisplay();
  } else if (name == "Command4") {
    if (ShowMessage("Generate Default Offense?", "Generate Default Offense?", MsgButtons::YesNo) != MsgAnswer::Yes)
      return;
    // The builder picks a base formation only when the plan names none, so the old one is cleared
    // first; otherwise it would survive the rebuild.
    plan->BaseOffenseFormation = 0;
    ForEditedTeam([] { ProgramComputerOffense(); });
    GamePlanEditorDisplay();
  } else if (name == "Command5") {
    if (ShowMessage("Generate Default Defense?", "Generate Default Defense?", MsgButtons::YesNo) != MsgAnswer::Yes)
      return;
    // Cleared before the builder runs, as for the offence. Building again does not repeat the
    // one-time boost of the run weights, which DefenseWeightsMarker guards.
    plan->BaseDefenseFormation = 0;
    ForEditedTeam([] { ProgramComputerDefense(); });
    GamePlanEditorDisplay();
  } else if (name == "Command6") {
    OpenSpreadsheet();
  } else if (name == "SetQuickDefenseCommand") {
    OpenQuickDefenses();
  } else if (name == "DefaultFourthDownCommand") {
    // This reset asks no question first. The display precedes the message, so the list already
    // shows the new value when the user reads it.
    ResetFourthDownTable();
    GamePlanEditorDisplay();
    ShowMessage("Fourth Down Settings Reset!", "Fourth Down Settings Reset!");
  } else if (name == "MGlabel") {
    ShowMessage(MiddleGuardHelpText(), "Middle Guard");
  }
}

}  // namespace gv
