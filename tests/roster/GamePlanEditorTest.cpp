// The game plan editor without a window: its own situation cell and captions, every edit
// landing in the edited plan's bytes (one cell or all 28), the corrections and one-time
// defaults of the display, and the game's situation left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/GamePlanCells.h"
#include "league/SessionFlags.h"
#include "roster/GamePlanEditor.h"
#include "roster/PlanTeamFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The last message shown, or an empty one (and a failure) when none was shown.
HeadlessMessages::Shown LastMessage() {
  const auto& log = test::Messages().log;
  if (log.empty()) {
    // A non-fatal failure is used because a function returning a value cannot hold an ASSERT; the
    // empty message returned next lets the caller's own comparisons run and fail too.
    ADD_FAILURE() << "no message was shown";
    return {};
  }
  return log.back();
}

// Each test sets up its plan values first and then calls Open(), because activation is what fills
// the controls from the plan and writes corrections back. The controls are looked up by name and
// array index, and stored results are compared either through the plan's fields or as raw record
// bytes, which also catches a write that lands in a neighbouring field.
class GamePlanEditorTest : public test::PlanTeamTest {
 protected:
  void SetUp() override {
    test::PlanTeamTest::SetUp();
    // A plan whose every value lies inside its list, so that showing it corrects nothing.
    TeamGamePlan& p = Plan();
    // Equal weights give easy shares in the labels. The pass weights of 10 are what make the
    // Screen label read 17% in the share test, a rounded 10 out of 60.
    p.RunPercent.Fill(50);
    p.RunTypeWeights.Fill(10);
    p.PassTypeWeights.Fill(10);
    p.DefenseCallWeights.Fill(20);
    p.OffenseFormationSlots.Fill(3);
    p.DefenseFormationSlots.Fill(1);
    p.OtherTwoBackSetOption.Fill(2);
    p.DeepPuntReturners = 1;
    p.Goalline = 5;
    p.NextGameOffenseRun = 5;
    p.NextGameDefenseRun = 5;
  }
  static FormControl& C(const std::string& name, int index = 0) { return GamePlanEditor.Controls.At(name, index); }
  static void Open() {
    GamePlanEditorActivate();
  }
  // Returns a copy, so a snapshot taken before an edit can be compared with a later one.
  static std::vector<uint8_t> Bytes() { return PlanBytes(); }
  // Chooses the editor's down (1..4) and to-go bucket (1..7).
  static void Cell(int down, int bucket) {
    // List rows count from 0 while downs and buckets count from 1, hence the subtraction: Cell(4,
    // 5) clicks row 3 of the downs and row 4 of the to-go list. The clicks go through the editor's
    // own handler, so the captions and lists of the new cell are refreshed as they are for a user.
    GamePlanEditorListClick("DownList", 0, down - 1);
    GamePlanEditorListClick("ToGoList", 0, bucket - 1);
  }
};

// The expected start is down 1 and bucket 5, the cell the other tests address as SituationCell(1,
// 5) without choosing it first. A different starting cell would break those tests as well.
TEST_F(GamePlanEditorTest, FirstShowingIsOffenseOnFirstDownNineToElevenWithTheCellInEveryCaption) {
  Open();
  EXPECT_EQ(C("CoachTab").ListIndex, EditorOffenseTab);
  EXPECT_EQ(C("DownList").Items[C("DownList").ListIndex], "1st Down");
  EXPECT_EQ(C("ToGoList").Items[C("ToGoList").ListIndex], "9 to 11 yards");
  EXPECT_EQ(C("StandardOffenseFrame").Caption, "Offense: 1st Down, 9 to 11 yards");
  EXPECT_EQ(C("RushingPreferencesFrame").Caption, "Rushing: 1st Down, 9 to 11 yards");
  EXPECT_EQ(C("MainCallFrame").Caption, "Defense: 1st Down, 9 to 11 yards");
  EXPECT_EQ(C("ShotGunHumanCoachCheck").Caption, "Shotgun 1st Down, 9 to 11");
  // The list's first row is singular while the label table's entry for the same bucket is plural,
  // so the two texts cannot be swapped for each other. The shotgun caption uses neither ending:
  // bucket 1 reads just "0 to 1".
  EXPECT_EQ(C("ToGoList").Items[0], "0 to 1 yard");
  EXPECT_EQ(std::string(ToGoBucketLabels[0]), "0 to 1 yards");
  Cell(4, 5);
  EXPECT_EQ(C("ShotGunHumanCoachCheck").Caption, "Shotgun 4th Down, 9 to 11");
  Cell(3, 1);
  EXPECT_EQ(C("ShotGunHumanCoachCheck").Caption, "Shotgun 3rd Down, 0 to 1");
}

TEST_F(GamePlanEditorTest, MiscTabHidesTheCellSelectorsAndOffenseShowsThemAgain) {
  Open();
  GamePlanEditorTabClick(EditorMiscTab);
  EXPECT_FALSE(C("DownFrame").Visible);
  EXPECT_FALSE(C("SpecialSituationFrame").Visible);
  EXPECT_TRUE(C("SpecialFrame").Visible);
  EXPECT_FALSE(C("Command4").Enabled);
  // The Defense tab also brings the selectors back, and the lists beside them take the defensive
  // texts. Command5 is live here, as Command4 is not on the Misc tab.
  GamePlanEditorTabClick(EditorDefenseTab);
  EXPECT_TRUE(C("DownFrame").Visible);
  EXPECT_EQ(C("SpecialAdjustmentList").Items.back(), "Must Guess Pass");
  EXPECT_EQ(C("SpecialPlatoonList").Items.size(), 17u);
  EXPECT_TRUE(C("Command5").Enabled);
  EXPECT_FALSE(C("Command6").Enabled);
}

// Offsets are positions in the encoded plan. An option with one value per situation takes 28
// consecutive bytes, so 998 to 1025 is one whole option and 970 + cell is a single situation of
// the option stored just before it.
TEST_F(GamePlanEditorTest, ApplyToAllWritesEveryCellButTheTwoBackSetOnlyItsCell) {
  Open();
  const int cell = SituationCell(1, 5);
  GamePlanEditorCheckClick("ApplyOffensiveChangesToAllSituationsCheck", true);
  GamePlanEditorListClick("PistolList", 0, 4);
  auto b = Bytes();
  for (int i = 998; i <= 1025; ++i) EXPECT_EQ(b[i], 4) << i;
  // Taken after the first edit, so the next loop sees only what the two-back click changes.
  // Comparing the whole record proves that exactly one byte moved although the check is still on.
  const auto before = Bytes();
  GamePlanEditorListClick("IformationList", 0, 4);
  b = Bytes();
  for (size_t i = 0; i < b.size(); ++i) {
    const int expected = i == static_cast<size_t>(970 + cell) ? 4 : before[i];
    EXPECT_EQ(b[i], expected) << i;
  }
  // Without the check an option changes its cell only.
  GamePlanEditorCheckClick("ApplyOffensiveChangesToAllSituationsCheck", false);
  GamePlanEditorListClick("HardCountList", 0, 3);
  b = Bytes();
  // The other 27 cells still hold the 0 they had before the click; a click still applied to all
  // would leave 3 in each of them.
  for (int s = 0; s < 28; ++s) EXPECT_EQ(b[1026 + s], s == cell ? 3 : 0) << s;
}

TEST_F(GamePlanEditorTest, BrowsingEveryCellOnEveryTabWritesNothing) {
  Open();
  // Both checks are on so that a mistaken write would be as wide as possible: filling a list while
  // showing a cell must not count as the user's choice, or one move could copy a cell's value over
  // all 28.
  GamePlanEditorCheckClick("ApplyOffensiveChangesToAllSituationsCheck", true);
  GamePlanEditorCheckClick("ApplyDefensiveChangesToAllSituationsCheck", true);
  const auto before = Bytes();
  for (int tab : {EditorOffenseTab, EditorDefenseTab, EditorMiscTab}) {
    GamePlanEditorTabClick(tab);
    for (int down = 1; down <= 4; ++down)
      for (int bucket = 1; bucket <= 7; ++bucket) Cell(down, bucket);
    // The two fourth-down pickers move in turn, so the cells (0,0), (1,0), (1,1), (2,1) and so on
    // are shown. Moving a picker only changes which entry is displayed.
    for (int row = 0; row < 7; ++row) {
      GamePlanEditorListClick("FourthDownToGoList", 0, row);
      GamePlanEditorListClick("FourthDownFieldPositionList", 0, row);
    }
  }
  EXPECT_EQ(Bytes(), before);
}

// A label shows a weight divided by the sum of its group for that cell, rounded to a whole
// percent. Weights 1, 1, 1, 0 give 33, 33, 33 and 0, so the labels need not add up to 100.
TEST_F(GamePlanEditorTest, ShareLabelsRoundEachWeightsShare) {
  const int cell = SituationCell(1, 5);
  const int weights[] = {1, 1, 1, 0};
  for (int n = 1; n <= 4; ++n) Plan().RunTypeWeights[ChoiceCell(n, cell)] = static_cast<uint8_t>(weights[n - 1]);
  // With every defensive weight at 0 the sum is 0 as well; the labels must then read 0% instead of
  // dividing by it.
  for (int n = 1; n <= 5; ++n) Plan().DefenseCallWeights[ChoiceCell(n, cell)] = 0;
  Open();
  EXPECT_EQ(C("RunPreLabel", 0).Caption, "Draw 33%");
  EXPECT_EQ(C("RunPreLabel", 1).Caption, "Inside 33%");
  EXPECT_EQ(C("RunPreLabel", 2).Caption, "Outside 33%");
  EXPECT_EQ(C("RunPreLabel", 3).Caption, "Trick 0%");
  EXPECT_EQ(C("PassPreLabel", 0).Caption, "Screen 17%");
  EXPECT_EQ(C("OffRunLabel").Caption, " Run 50% ");
  GamePlanEditorTabClick(EditorDefenseTab);
  EXPECT_EQ(C("DefPreLabel", 4).Caption, "*Goal Line 0%");
  // Control indexes start at 0 and choices at 1, so scroll bar 1 stores choice 2. As the other
  // weights are 0, its 30 is the whole sum and the label goes straight to 100%.
  GamePlanEditorScrollChange("DefPrefScroll", 1, 30);
  EXPECT_EQ(Plan().DefenseCallWeights[ChoiceCell(2, cell)], 30);
  EXPECT_EQ(C("DefPreLabel", 1).Caption, "Run 100%");
}

struct ShotgunCase {
  int Year;
  int Locked;
};

// The marker byte tells whether the default has been applied. Showing a plan whose marker is 0
// replaces the stored choice, here a meaningless 7, by 0 for 1979 or 1 for 1980, and sets the
// marker to 99.
TEST_F(GamePlanEditorTest, StayInShotgunDefaultsOnceByTheSeason) {
  for (const ShotgunCase c : {ShotgunCase{1979, 0}, ShotgunCase{1980, 1}}) {
    // Cleared in each round, because the 99 left by the previous season would keep the default
    // from being applied again.
    Plan().LockShotgunMarker = 0;
    Plan().LockShotgun = 7;
    Team().SeasonYear = static_cast<int16_t>(c.Year);
    Open();
    auto b = Bytes();
    EXPECT_EQ(b[3988], 99) << c.Year;
    EXPECT_EQ(b[3989], c.Locked) << c.Year;
    EXPECT_EQ(C("LockShotgunCheck").Checked, c.Locked == 1);
    // Afterwards the stored choice stays, whatever the season.
    GamePlanEditorCheckClick("LockShotgunCheck", c.Locked == 0);
    // The 1980 round is the telling one: the user has changed 1 to 0, and a later season must not
    // turn it back to 1 once the marker is set.
    Team().SeasonYear = 2000;
    Open();
    EXPECT_EQ(Bytes()[3989], c.Locked == 0 ? 1 : 0);
  }
}

// Opening the editor is itself a write when a stored value lies outside its list. The replacement
// depends on the field: a formation of 14 becomes 1, a weight of 150 is cut to 100, a two-back
// option of 9 becomes 2, and the two single options go to 0.
TEST_F(GamePlanEditorTest, DisplayCorrectsOutOfRangeValuesIntoThePlan) {
  const int cell = SituationCell(1, 5);
  Plan().OffenseFormationSlots[ChoiceCell(2, cell)] = 14;
  Plan().OffenseFormationSlots[ChoiceCell(3, cell)] = 0;
  Plan().RunTypeWeights[ChoiceCell(1, cell)] = 150;
  Plan().OtherTwoBackSetOption[cell] = 9;
  Plan().FullHouseBackfield = 4;
  Plan().PuntOnEarlyDowns = 3;
  Open();
  EXPECT_EQ(Plan().OffenseFormationSlots[ChoiceCell(2, cell)], 1);
  // A formation of 0 is not corrected: the list simply shows no choice and the plan keeps its 0.
  EXPECT_EQ(C("OffPlatoonList", 3).ListIndex, -1);
  EXPECT_EQ(Plan().OffenseFormationSlots[ChoiceCell(3, cell)], 0);
  EXPECT_EQ(Plan().RunTypeWeights[ChoiceCell(1, cell)], 100);
  EXPECT_EQ(Plan().OtherTwoBackSetOption[cell], 2);
  EXPECT_EQ(Plan().FullHouseBackfield, 0);
  EXPECT_EQ(Plan().PuntOnEarlyDowns, 0);
}

// The buttons move every cell by one point, each cell stopping on its own at 0 or 100. After
// Command3 the cells 100, 0, 50 hold 100, 1, 51; a cell at its limit does not hold the others
// back.
TEST_F(GamePlanEditorTest, GlobalRunButtonsStopAtTheirLimits) {
  Plan().RunPercent[0] = 100;
  Plan().RunPercent[1] = 0;
  Open();
  GamePlanEditorButtonClick("Command3");
  EXPECT_EQ(Plan().RunPercent[0], 100);
  EXPECT_EQ(Plan().RunPercent[1], 1);
  EXPECT_EQ(Plan().RunPercent[2], 51);
  GamePlanEditorButtonClick("Command2");
  GamePlanEditorButtonClick("Command2");
  EXPECT_EQ(Plan().RunPercent[1], 0);
  // Cell 0 goes 100, 99, 98 over the two presses, while cell 1 goes 1, 0 and then stays at 0. It
  // is a byte, so a step below 0 would wrap to 255.
  EXPECT_EQ(Plan().RunPercent[0], 98);
}

TEST_F(GamePlanEditorTest, DefaultAllFormationsAsksAndNoKeepsTheSlots) {
  Open();
  const auto before = Bytes();
  // Only the first question has a queued answer. The second click finds the queue empty and goes
  // ahead with the change.
  test::Messages().answers.push_back(MsgAnswer::No);
  GamePlanEditorListClick("DefaultAllOffenseOption", 0, 5);
  EXPECT_EQ(LastMessage().text, "Set All Offensive Formations To:  4 WR - 1 RB");
  EXPECT_EQ(Bytes(), before);
  GamePlanEditorListClick("DefaultAllOffenseOption", 0, 5);
  // Row 5 stores formation 6, since formations count from 1 here. The 140 slots are five choices
  // for each of the 28 cells.
  for (int i = 0; i < 140; ++i) EXPECT_EQ(Plan().OffenseFormationSlots[i], 6);
}

TEST_F(GamePlanEditorTest, QbSpyOftenForAllCellsAndCornerMatchItsSingleValue) {
  Open();
  GamePlanEditorTabClick(EditorDefenseTab);
  GamePlanEditorCheckClick("ApplyDefensiveChangesToAllSituationsCheck", true);
  EXPECT_EQ(C("DefLabel", 10).Caption, "QB Spy");
  // Option 10 has a value per situation and fills 28 bytes, storing the row as it is. Option 16
  // has one byte for the whole plan, so the check makes no difference to it, which is why it is
  // set with the check on and cleared with it off.
  GamePlanEditorListClick("DefOption", 10, 4);
  const auto b = Bytes();
  for (int i = 2089; i <= 2116; ++i) EXPECT_EQ(b[i], 4) << i;
  GamePlanEditorListClick("DefOption", 16, 1);
  EXPECT_EQ(Bytes()[3805], 1);
  GamePlanEditorCheckClick("ApplyDefensiveChangesToAllSituationsCheck", false);
  GamePlanEditorListClick("DefOption", 16, 0);
  EXPECT_EQ(Bytes()[3805], 0);
}

// Showing the plan for 1960 clears a stored 1 as well as disabling the check, so the option cannot
// stay in force where the user can no longer reach it.
TEST_F(GamePlanEditorTest, MiddleGuardOnlyBefore1960) {
  struct Case {
    int Year;
    bool Enabled;
    int Stored;
  };
  for (const Case c : {Case{1959, true, 1}, Case{1960, false, 0}}) {
    Team().SeasonYear = static_cast<int16_t>(c.Year);
    Plan().MiddleGuard = 1;
    Open();
    EXPECT_EQ(Bytes()[5037], c.Stored) << c.Year;
    EXPECT_EQ(C("MiddleGuardCheck").Enabled, c.Enabled) << c.Year;
    EXPECT_EQ(C("MiddleGuardCheck").Checked, c.Stored == 1) << c.Year;
  }
}

TEST_F(GamePlanEditorTest, FourthDownDefaultAndOneCell) {
  Plan().FourthDownTable.Fill(4);
  Open();
  GamePlanEditorTabClick(EditorMiscTab);
  GamePlanEditorButtonClick("DefaultFourthDownCommand");
  auto b = Bytes();
  // The table is 7 field positions by 7 to-go rows, 49 bytes. The row chosen in the list is the
  // stored value, so 2 reads back as "Average".
  for (int i = 54; i <= 102; ++i) EXPECT_EQ(b[i], 2) << i;
  EXPECT_EQ(LastMessage().text, "Fourth Down Settings Reset!");
  EXPECT_EQ(LastMessage().title, "Fourth Down Settings Reset!");
  EXPECT_EQ(C("FourthDownList").Items[C("FourthDownList").ListIndex], "Average");
  GamePlanEditorListClick("FourthDownToGoList", 0, 4);
  GamePlanEditorListClick("FourthDownFieldPositionList", 0, 2);
  GamePlanEditorListClick("FourthDownList", 0, 3);
  EXPECT_EQ(C("FourthDownList").Items[3], "Aggressive ");
  b = Bytes();
  // To-go varies fastest: field position row 2 and to-go row 4 give 54 + 2 * 7 + 4 = 72. With the
  // two swapped the byte would be 54 + 4 * 7 + 2 = 84.
  EXPECT_EQ(b[72], 3);
  for (int i = 54; i <= 102; ++i) {
    if (i == 72) continue;
    EXPECT_EQ(b[i], 2) << i;
  }
}

TEST_F(GamePlanEditorTest, FreeSafetyListHoldsTheDefensiveBacksOfFormationsWithFourOrMore) {
  Open();
  GamePlanEditorTabClick(EditorDefenseTab);
  // 4-4 stack: three backs.
  GamePlanEditorListClick("FreeSafetyPlatoon", 0, 10);
  EXPECT_TRUE(C("FreeSafetySlot").Items.empty());
  // 4-3: slots 8 to 11.
  League.PlayerLastNames[test::kPlanSlot][20] = "Smith";
  League.DefenseLineups[test::kPlanSlot][1][10] = 20;
  // Row 0 of the platoon list is formation 1, and the stored value is a lineup slot, not a row.
  // With the backs in slots 8 to 11, slot 10 is row 2, and choosing row 3 below stores slot 11.
  Plan().FreeSafetySlots[1] = 10;
  GamePlanEditorListClick("FreeSafetyPlatoon", 0, 0);
  // Must stop the test on a wrong size, because Items[2] is read below.
  ASSERT_EQ(C("FreeSafetySlot").Items.size(), 4u);
  EXPECT_EQ(C("FreeSafetySlot").ListIndex, 2);
  EXPECT_NE(C("FreeSafetySlot").Items[2].find(" Smith"), std::string::npos);
  GamePlanEditorListClick("FreeSafetySlot", 0, 3);
  EXPECT_EQ(Plan().FreeSafetySlots[1], 11);
}

// The pickers of the special-situations frame open on their first rows and the lists beside
// them show the stored values of those entries, on both tabs and after a move to another cell;
// a choice stores into the entry shown, and on the Misc tab the frame stores nothing.
TEST_F(GamePlanEditorTest, SpecialSituationsOpenOnTheirFirstEntriesAndStoreIntoTheShownOne) {
  const int first = SpecialSituationCell(0, 0);
  // The offense and defense entries get different values on purpose, so a list that read the other
  // side's array after a tab change would show the wrong row.
  Plan().OffenseFieldPositionAdjust[0] = 3;
  Plan().DefenseFieldPositionAdjust[0] = 6;
  Plan().OffenseSpecialAdjust[first] = 8;
  Plan().OffenseSpecialFormation[first] = 2;
  Plan().DefenseSpecialAdjust[first] = 1;
  // Entry 1 belongs to the defense; the offense list stays on row 0.
  Plan().FormationOverrides[1] = 4;
  Open();
  EXPECT_EQ(C("FieldPositionList").ListIndex, 0);
  EXPECT_EQ(C("FieldPositionAdjustmentList").ListIndex, 3);
  EXPECT_EQ(C("TimeList").ListIndex, 0);
  EXPECT_EQ(C("ScoreList").ListIndex, 0);
  EXPECT_EQ(C("SpecialAdjustmentList").ListIndex, 8);
  EXPECT_EQ(C("SpecialPlatoonList").ListIndex, 2);
  EXPECT_EQ(C("OffenseFormationOverrideList").ListIndex, 0);
  EXPECT_EQ(C("DefenseFormationOverrideList").ListIndex, 4);
  EXPECT_EQ(C("FreeSafetyPlatoon").ListIndex, 0);
  const auto shown = Bytes();
  GamePlanEditorTabClick(EditorDefenseTab);
  EXPECT_EQ(C("FieldPositionAdjustmentList").ListIndex, 6);
  EXPECT_EQ(C("SpecialAdjustmentList").ListIndex, 1);
  GamePlanEditorTabClick(EditorOffenseTab);
  EXPECT_EQ(Bytes(), shown) << "showing writes nothing";
  EXPECT_TRUE(test::Messages().log.empty());

  GamePlanEditorListClick("SpecialAdjustmentList", 0, 7);
  EXPECT_EQ(Plan().OffenseSpecialAdjust[first], 7);
  GamePlanEditorListClick("TimeList", 0, 3);
  GamePlanEditorListClick("ScoreList", 0, 2);
  // The entry for time 3 and score 2 was never set, so the list drops from 7 to 0. This shows that
  // the earlier choice went to the first entry alone.
  EXPECT_EQ(C("SpecialAdjustmentList").ListIndex, 0);
  GamePlanEditorListClick("SpecialAdjustmentList", 0, 7);
  EXPECT_EQ(Plan().OffenseSpecialAdjust[SpecialSituationCell(3, 2)], 7);
  GamePlanEditorListClick("FieldPositionList", 0, 1);
  GamePlanEditorListClick("FieldPositionAdjustmentList", 0, 5);
  EXPECT_EQ(Plan().OffenseFieldPositionAdjust[1], 5);
  // Another cell keeps the pickers' choices and their values.
  Cell(2, 3);
  EXPECT_EQ(C("FieldPositionList").ListIndex, 1);
  EXPECT_EQ(C("FieldPositionAdjustmentList").ListIndex, 5);
  EXPECT_EQ(C("TimeList").ListIndex, 3);
  EXPECT_EQ(C("SpecialAdjustmentList").ListIndex, 7);
  // On the Misc tab the frame stores nothing.
  GamePlanEditorTabClick(EditorMiscTab);
  const auto misc = Bytes();
  GamePlanEditorListClick("FieldPositionAdjustmentList", 0, 1);
  GamePlanEditorListClick("SpecialPlatoonList", 0, 0);
  EXPECT_EQ(Bytes(), misc);
}

TEST_F(GamePlanEditorTest, DefaultBuildersAskAndWorkOnTheEditedTeamDuringAGame) {
  // The game window opened the editor for the visitors while the home team is current.
  League.SlotTeamNumber[2] = 9;
  League.CurrentTeamNumber = 9;
  Session.GameSessionActive = "Y";
  // Values unlike the editor's own cell, so that any use of the game's situation as working
  // storage shows up in the checks at the end.
  Game.PlanDown = 3;
  Game.ToGoBucket = 6;
  Game.TimeBucket = 4;
  Game.ScoreBucket = 9;
  const TeamGamePlan other = League.GamePlans[9];
  Open();
  test::Messages().answers.push_back(MsgAnswer::No);
  const auto before = Bytes();
  GamePlanEditorButtonClick("Command4");
  EXPECT_EQ(Bytes(), before);
  // No answer is queued now, so the builder runs. Cell moves and picker clicks follow it, since
  // they too must leave the game's down, bucket, time and score alone.
  GamePlanEditorButtonClick("Command4");
  GamePlanEditorTabClick(EditorDefenseTab);
  GamePlanEditorButtonClick("Command5");
  for (int d = 1; d <= 4; ++d) Cell(d, 2);
  GamePlanEditorListClick("TimeList", 0, 1);
  GamePlanEditorListClick("ScoreList", 0, 1);
  EXPECT_NE(Bytes(), before);
  EXPECT_EQ(EncodeRecord(League.GamePlans[9]), EncodeRecord(other));
  EXPECT_EQ(League.CurrentTeamNumber, 9);
  EXPECT_EQ(Game.PlanDown, 3);
  EXPECT_EQ(Game.ToGoBucket, 6);
  EXPECT_EQ(Game.TimeBucket, 4);
  EXPECT_EQ(Game.ScoreBucket, 9);
  EXPECT_FALSE(C("ExportMenu").Enabled);
}

TEST_F(GamePlanEditorTest, FlexFormationsAreNamedAfterThePlansChoice) {
  Plan().OffenseFormationChoices[1] = 4;
  Plan().DefenseFormationChoices[2] = 3;
  Open();
  // The plan's choice arrays count from 1 and the list rows from 0: choice entry 1 names row 0 of
  // the offense lists and entry 2 names row 1 of the defense lists.
  EXPECT_EQ(C("OffPlatoonList", 1).Items[0], "3 WR - 1 RB   1 FLEX");
  EXPECT_EQ(C("DefPlatoonList", 1).Items[1], "5-2 Basic     2 FLEX");
  EXPECT_EQ(C("OffenseFormationOverrideList").Items[0], "2 WR - 2 RB");
  EXPECT_EQ(C("DefenseFormationOverrideList").Items[0], "No Change");
}

TEST_F(GamePlanEditorTest, ShowingAgainForAnotherTeamKeepsTheTabAndTheCell) {
  Open();
  GamePlanEditorTabClick(EditorDefenseTab);
  Cell(3, 2);
  League.SlotTeamNumber[2] = 9;
  // Padded like a fixed-length record field; the caption must come out trimmed.
  League.SlotTeam[2].LocationName = "Denver         ";
  League.GamePlans[9].DefenseCallWeights.Fill(0);
  League.GamePlans[9].DefenseCallWeights[ChoiceCell(PassCall, SituationCell(3, 2))] = 40;
  League.CurrentTeamSlot = 2;
  Open();
  EXPECT_EQ(C("TeamButton").Caption, "Denver");
  EXPECT_EQ(C("CoachTab").ListIndex, EditorDefenseTab);
  EXPECT_EQ(C("MainCallFrame").Caption, "Defense: 3rd Down, 2 to 3 yards");
  // A scroll bar keeps its position in ListIndex, so this is the weight of 40 itself and not a row
  // number.
  EXPECT_EQ(C("DefPrefScroll", 2).ListIndex, 40);
  EXPECT_EQ(C("DefPreLabel", 2).Caption, "Pass 100%");
}

TEST_F(GamePlanEditorTest, SaveAsksTheWindowToHide) {
  Open();
  // Cleared first, so the flag seen afterwards can only come from this click.
  GamePlanEditorHideRequested = false;
  GamePlanEditorButtonClick("Command1");
  EXPECT_TRUE(GamePlanEditorHideRequested);
}

TEST_F(GamePlanEditorTest, WindowSizeFollowsTheScreensShape) {
  ResizeRaRuvur2007(1000, 700, 1280, 1280.0 / 768);
  // On a screen wider than the design, height is the limit: 1254.4 * 1.42857 / 1.66667 gives a
  // width of 1075.2 and a height of 752.64, which is 98% of the 768 lines.
  EXPECT_NEAR(GamePlanEditor.Width, 1280 * 0.98 * (1000.0 / 700) / (1280.0 / 768), 1e-9);
  EXPECT_NEAR(GamePlanEditor.Height, GamePlanEditor.Width * 0.7, 1e-9);
  ResizeRaRuvur2007(1000, 700, 1000, 1.0);
  // On a square screen the width is the limit. The first formula would give 1400 on a screen 1000
  // wide, so the width stops at 98% of it.
  EXPECT_NEAR(GamePlanEditor.Width, 980, 1e-9);
  EXPECT_NEAR(GamePlanEditor.ScaleX, 0.98, 1e-9);
}

}  // namespace
}  // namespace gv
