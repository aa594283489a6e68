// After a shown play: the formation list of the side about to call names the plan's flex
// formations and the rules' disabled ones, and the replay button shows only when there is
// something to replay on the horizontal field.
#include <gtest/gtest.h>

#include <string>

#include "session/DisplayState.h"
#include "engine/GameState.h"
#include "session/DefensePanelState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "coaching/PostPlayLists.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Checks the rows built for each side's formation list, the refill of the calling side's list
// after a play, and when and where the replay button appears. SetUp allows every formation and
// gives it a numbered name, so a row's text reveals which formation it came from. A plan is
// reached in two steps, from the side's slot to its team number and then to that team's game plan:
// side 1 leads to plan 7, side 2 to plan 9.
class PostPlayLists : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int k = 0; k <= FormationTableCount; ++k) {
      Formations.OffenseFormationNames[k] = "Off " + std::to_string(k);
      Formations.DefenseFormationNames[k] = "Def " + std::to_string(k);
    }
    for (int k = 1; k <= OffenseFormationCount; ++k) LeagueRules.OffenseFormationsAllowed[k] = 1;
    for (int k = 1; k <= DefenseFormationCount; ++k) LeagueRules.DefenseFormationsAllowed[k] = 1;
    League.SlotTeamNumber[1] = 7;
    League.SlotTeamNumber[2] = 9;
    League.GamePlans[7].OffenseFormationChoices[1] = 5;
    League.GamePlans[9].DefenseFormationChoices[2] = 12;
    Formations.OffenseFormationNames[5] = "Three Wide Receivers";  // longer than 13
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
  }
};

TEST_F(PostPlayLists, FlexRowsNameThePlansChoiceAndDisabledFormationsAreDashes) {
  LeagueRules.OffenseFormationsAllowed[4] = 0;
  const auto offence = PlatoonListRows(1, true);
  ASSERT_EQ(offence.size(), 13u);
  // Row 0 is the plan's choice for the first flex place, formation 5. Its name is cut to 13
  // characters, "Three Wide Re", before the mark is added.
  EXPECT_EQ(offence[0], "Three Wide Re Flx");
  EXPECT_EQ(offence[1], "Off 2         Flx");  // no choice: its own name, still marked
  EXPECT_EQ(offence[2], "Off 3");
  // A disabled formation keeps its row instead of being dropped, so row 3 still stands for
  // formation 4 and later rows do not shift.
  EXPECT_EQ(offence[3], std::string(99, '-'));

  const auto defence = PlatoonListRows(2, false);
  ASSERT_EQ(defence.size(), 16u);
  // The defence's name column is 12 wide, one less than the offence's 13, so the mark starts one
  // place earlier.
  EXPECT_EQ(defence[1], "Def 12       Flx");
  EXPECT_EQ(defence[15], "Def 16");
}

TEST_F(PostPlayLists, TheCallingSidesListIsRefilledAndOnlyTheOffenceChoosesARow) {
  LoadGameForm();
  Game.PlayboxState = "OFFENSE";
  Game.OffenseFormation = 3;
  RefillPlatoonListAfterPlay();
  const FormControl& offence = GameForm.At("OffensePlatoonList");
  ASSERT_EQ(offence.Items.size(), 13u);
  EXPECT_EQ(offence.Items[0], "Three Wide Re Flx");
  // List rows count from 0 and formations from 1, so formation 3 selects row 2.
  EXPECT_EQ(offence.ListIndex, 2);

  // With the rows emptied and the selection set to 4, the checks below show that the refill
  // restores the rows but leaves the defence's selection alone.
  DefensePanel.DefensePlatoonList.Items.clear();
  DefensePanel.DefensePlatoonList.Selected = 4;
  Game.PlayboxState = "DEFENSE";
  RefillPlatoonListAfterPlay();
  ASSERT_EQ(DefensePanel.DefensePlatoonList.Items.size(), 16u);
  EXPECT_EQ(DefensePanel.DefensePlatoonList.Items[1], "Def 12       Flx");
  EXPECT_EQ(DefensePanel.DefensePlatoonList.Selected, 4);
}

TEST_F(PostPlayLists, TheReplayButtonShowsOnlyWithARecordedStepOnTheHorizontalField) {
  LoadGameForm();
  struct Case { int frames, orientation; bool shown; };
  for (const Case& c : {Case{1, 0, true}, Case{0, 0, false}, Case{5, 1, false}}) {
    Display.RecordedFrameCount = c.frames;
    ProgramSettings.FieldOrientation = static_cast<uint8_t>(c.orientation);
    // The button starts in the opposite state, so a call that did nothing would fail each case.
    GameForm.At("PreviousCommand", 1).Visible = !c.shown;
    ShowReplayButtonAfterPlay();
    EXPECT_EQ(GameForm.At("PreviousCommand", 1).Visible, c.shown) << c.frames << " " << c.orientation;
  }
  FormControl& timeout = GameForm.At("ClockRunningTimeoutCommand");
  FormControl& replay = GameForm.At("PreviousCommand", 1);
  timeout.Top = 9000;
  timeout.Visible = true;
  PlaceReplayButton();
  // While the timeout button is visible, the replay button sits above it with a gap of 40. A
  // replay button 500 high would have its top at 8460.
  EXPECT_DOUBLE_EQ(replay.Top, 9000 - replay.Height - 40);
  timeout.Visible = false;
  PlaceReplayButton();
  // With the timeout button hidden, the replay button takes over its top position.
  EXPECT_DOUBLE_EQ(replay.Top, 9000);
}

}  // namespace
}  // namespace gv
