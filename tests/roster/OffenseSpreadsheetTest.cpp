// The offence spreadsheet: its caption and row order, rounding of typed run shares, and the
// refusal of a share outside 0..100 that stores nothing.
#include <gtest/gtest.h>

#include "league/GamePlanCells.h"
#include "roster/OffenseSpreadsheet.h"
#include "roster/PlanTeamFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Fills a test team's game plan, opens the spreadsheet on it and checks what saving writes back.
// Edits go into the sheet's own texts and rows and reach the plan only through
// OffenseSpreadsheetSave, while OffenseSpreadsheetDisplay loads the sheet from the plan again.
// Comparing PlanBytes before and after shows whether anything was written.
class OffenseSpreadsheetTest : public test::PlanTeamTest {
 protected:
  void SetUp() override {
    test::PlanTeamTest::SetUp();
    League.TeamCityNames[test::kPlanTeam] = "Boston";
    // Each share spells out its own cell: 27 is second down, bucket 7. A misplaced row therefore
    // shows at once.
    for (int down = 1; down <= 4; ++down)
      for (int bucket = 1; bucket <= 7; ++bucket)
        Plan().RunPercent[SituationCell(down, bucket)] = static_cast<uint8_t>(down * 10 + bucket);
    Plan().OffenseFormationSlots.Fill(2);
    Plan().OffenseFormationSlots[ChoiceCell(5, 3)] = 0;
    OffenseSpreadsheet.Team = test::kPlanTeam;
    OffenseSpreadsheetActivate();
  }
  static OffenseSpreadsheetState& S() { return OffenseSpreadsheet; }
};

// First down runs from short to long and the later downs from long to short, so second down fills
// rows 7 to 13 with 27 down to 21.
TEST_F(OffenseSpreadsheetTest, CaptionAndRowsRunFromLongToShortAfterFirstDown) {
  EXPECT_EQ(S().Caption, "Boston Offensive Game Plan");
  EXPECT_EQ(S().RunText[0], "11");    // 1st and 0-1
  EXPECT_EQ(S().RunText[6], "17");    // 1st and 16+
  EXPECT_EQ(S().RunText[7], "27");    // 2nd and 16+
  EXPECT_EQ(S().RunText[13], "21");   // 2nd and 0-1
  EXPECT_EQ(S().RunText[27], "41");   // 4th and 0-1
  EXPECT_EQ(S().ToGoText[7], "16+ yards");
  EXPECT_EQ(S().ToGoText[13], "0 to 1 yards");
  EXPECT_EQ(S().FormationItems.size(), 13u);
  // Slots store the entry plus one, so a stored 0 appears as -1, no selection.
  EXPECT_EQ(S().SlotRows[OffenseSpreadsheetRow(4, 1)][4], -1);
}

TEST_F(OffenseSpreadsheetTest, SavingUnchangedLeavesThePlanAsItWas) {
  const auto before = PlanBytes();
  EXPECT_TRUE(OffenseSpreadsheetSave());
  EXPECT_EQ(PlanBytes(), before);
}

TEST_F(OffenseSpreadsheetTest, TypedSharesRoundHalvesToEven) {
  S().RunText[7] = "45.5";
  S().RunText[13] = "44.5";
  S().RunText[0] = "abc";
  S().SlotRows[0][0] = 12;
  EXPECT_TRUE(OffenseSpreadsheetSave());
  EXPECT_EQ(Plan().RunPercent[SituationCell(2, 7)], 46);
  EXPECT_EQ(Plan().RunPercent[SituationCell(2, 1)], 44);
  EXPECT_EQ(Plan().RunPercent[SituationCell(1, 1)], 0);
  EXPECT_EQ(Plan().OffenseFormationSlots[ChoiceCell(1, 0)], 13);
}

TEST_F(OffenseSpreadsheetTest, AShareOutsideItsRangeStoresNothing) {
  for (int row : {0, 13, 27}) {
    OffenseSpreadsheetDisplay();
    const auto before = PlanBytes();
    // A valid edit next to the bad one: the unchanged bytes prove that it is not stored either.
    S().RunText[5] = "60";
    S().RunText[row] = row == 13 ? "-1" : "101";
    test::Messages().log.clear();
    EXPECT_FALSE(OffenseSpreadsheetSave()) << row;
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "Invalid Run Percentage!");
    EXPECT_EQ(PlanBytes(), before) << row;
  }
  // Both limits are themselves allowed.
  S().RunText[0] = "100";
  S().RunText[27] = "0";
  EXPECT_TRUE(OffenseSpreadsheetSave());
}

TEST_F(OffenseSpreadsheetTest, CancelAsksAndNoKeepsTheSheetOpen) {
  test::Messages().answers.push_back(MsgAnswer::No);
  EXPECT_FALSE(OffenseSpreadsheetCancel());
  EXPECT_EQ(test::Messages().log.back().text, "Cancel Edits?");
  EXPECT_TRUE(OffenseSpreadsheetCancel());
}

}  // namespace
}  // namespace gv
