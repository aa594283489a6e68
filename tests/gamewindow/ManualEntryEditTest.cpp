// The situation edit window headless: its lists, the three checks of "Save", what "Save" and
// "Cancel" write, values its lists cannot show, and the refused close box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamewindow/manualentry/ManualEntryEdit.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "program/ProgramState.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"

namespace gv {
namespace {

// Every test begins with the window loaded and activated over the same situation. The game values
// are filled in before that, because activation is what puts them into the lists.
class ManualEntryEditWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    messages = &UseHeadlessServices();
    LeagueRules.QuarterMinutes = 15;
    for (int s = 1; s <= 2; ++s) {
      // Slot 1 holds team 5 and slot 2 holds team 6, so the possession times further down are
      // stored under records 5 and 6.
      League.SlotTeamNumber[s] = static_cast<int16_t>(s + 4);
      // Names are padded to 15 characters. The padding stays in the team list, so a test has to
      // pick "Chicago" with its blanks, but it is removed from the button caption.
      League.SlotTeam[s].LocationName = s == 1 ? "Chicago        " : "Detroit        ";
    }
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 7 * 60 + 12;
    Game.CurrentDown = 3;
    Game.YardsToGo = 6;
    Game.YardsToGoal = 40;
    Game.OffenseSide = 2;
    Game.DefenseSide = 1;
    Game.TeamScore[1] = 14;
    Game.TeamScore[2] = 250;  // more than the list shows
    Game.ThirdDownConversions[2] = 2;
    Game.ThirdDownAttempts[2] = 5;
    League.TeamMiscRecords[5].TimeOfPossession[1] = 9 * 60 + 30;
    League.TeamMiscRecords[6].TimeOfPossession[1] = 11 * 60;
    LoadManualEntryEdit();
    ActivateManualEntryEdit();
  }
  static FormControl& List(int i) { return ManualEntryEditForm.At("Combo1", i); }
  // Selects by text through the window's own pick routine. A text that is not in the list records
  // a failure and returns without picking, so the test carries on with the old selection.
  static void Pick(int list, const std::string& item) {
    const auto& items = List(list).Items;
    for (size_t k = 0; k < items.size(); ++k) {
      if (items[k] == item) return PickManualEntryEditItem(list, static_cast<int>(k));
    }
    ADD_FAILURE() << "no item " << item << " in list " << list;
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& m : messages->log) texts.push_back(m.text);
    return texts;
  }
  HeadlessMessages* messages = nullptr;
};

TEST_F(ManualEntryEditWindow, TheListsHoldTheirNumbersAndShowTheGame) {
  ASSERT_EQ(List(0).Items.size(), 10u);
  EXPECT_EQ(List(0).Items.front(), "1");
  EXPECT_EQ(List(0).Items.back(), "10");
  ASSERT_EQ(List(1).Items.size(), 16u);
  EXPECT_EQ(List(1).Items.back(), "15");
  EXPECT_EQ(List(4).Items.back(), "40");
  EXPECT_EQ(List(15).Items.back(), "99");
  EXPECT_EQ(List(16).Items.back(), "59");
  EXPECT_EQ(List(11).Items.back(), "199");
  // List 0 begins at 1, so quarter 2 sits at index 1. The minute and second lists begin at 0, so
  // for 7:12 the index equals the number.
  EXPECT_EQ(List(0).ListIndex, 1);
  EXPECT_EQ(List(1).ListIndex, 7);
  EXPECT_EQ(List(2).ListIndex, 12);
  EXPECT_EQ(List(3).ListIndex, 2);
  EXPECT_EQ(List(6).ListIndex, 1);
  EXPECT_EQ(List(16).ListIndex, 9);
  EXPECT_EQ(List(17).ListIndex, 30);
  // Team 1's lists start at 11 and team 2's at 22, so 27 and 28 are the counterparts of the
  // possession lists 16 and 17. They stay hidden.
  EXPECT_FALSE(List(27).Visible);
  EXPECT_FALSE(List(28).Visible);
  EXPECT_EQ(ManualEntryEditForm.At("TeamCommand", 1).Caption, "Chicago");
  EXPECT_EQ(ManualEntryEditForm.At("Label1", 7).Caption,
            "Player stats (and team totals) may be edited by right clicking a player via the roster screen.");
}

TEST_F(ManualEntryEditWindow, TheClockMayReachTheQuarterLengthButNotPassIt) {
  // 15:01 is 901 seconds against a quarter of 15 * 60 = 900, so it is refused and the old 432
  // seconds remain. Exactly 900 is accepted.
  Pick(1, "15");
  Pick(2, "1");
  EXPECT_FALSE(SaveManualEntryEdit());
  EXPECT_EQ(Shown(), std::vector<std::string>{"Invalid Time!"});
  EXPECT_EQ(Game.QuarterSecondsLeft, 7 * 60 + 12);
  Pick(2, "0");
  EXPECT_TRUE(SaveManualEntryEdit());
  EXPECT_EQ(Game.QuarterSecondsLeft, 900);
}

TEST_F(ManualEntryEditWindow, MoreConversionsThanAttemptsWriteNothing) {
  Pick(22 + 7, "6");  // home third-down conversions above the 5 attempts
  // A valid change made next to the invalid one. The quarter must still be 2 afterwards, which
  // shows that the checks run before anything is written.
  Pick(0, "4");
  EXPECT_FALSE(SaveManualEntryEdit());
  EXPECT_EQ(Shown(), std::vector<std::string>{"3rd Down Stats!"});
  EXPECT_EQ(Game.GameQuarter, 2);
  EXPECT_EQ(Game.ThirdDownConversions[2], 2);
  // Three conversions against 0 attempts. The third-down entry is still wrong too, but a save
  // reports one problem at a time.
  Pick(11 + 9, "3");  // the visitors' fourth down is tested first
  messages->log.clear();
  EXPECT_FALSE(SaveManualEntryEdit());
  EXPECT_EQ(Shown(), std::vector<std::string>{"4th Down Stats!"});
  CancelManualEntryEdit();
  EXPECT_EQ(Game.GameQuarter, 2);
  EXPECT_EQ(Game.FourthDownConversions[1], 0);
}

TEST_F(ManualEntryEditWindow, SaveWritesTheSituationAndKeepsWhatAListCannotShow) {
  Pick(0, "4");
  Pick(3, "1");
  Pick(5, "5");  // the to-go list still reaches 40: the distance stops at the goal line
  Pick(4, "10");
  Pick(6, "Chicago        ");
  Pick(11, "21");
  Pick(16, "12");
  ASSERT_TRUE(SaveManualEntryEdit());
  EXPECT_EQ(Game.GameQuarter, 4);
  EXPECT_EQ(Game.CurrentDown, 1);
  EXPECT_EQ(Game.YardsToGoal, 5);
  EXPECT_EQ(Game.YardsToGo, 5);
  EXPECT_EQ(Game.OffenseSide, 1);
  EXPECT_EQ(Game.DefenseSide, 2);
  EXPECT_EQ(Game.TeamScore[1], 21);
  // The list ends at 199 and has no item for 250. Save leaves such a score as it was instead of
  // writing a blank or a zero.
  EXPECT_EQ(Game.TeamScore[2], 250);
  // The minutes were picked as 12 and the seconds stay at 30, giving 750 in all. Team 2's time,
  // whose lists are hidden, is unchanged.
  EXPECT_DOUBLE_EQ(League.TeamMiscRecords[5].TimeOfPossession[1], 12 * 60 + 30);
  EXPECT_DOUBLE_EQ(League.TeamMiscRecords[6].TimeOfPossession[1], 11 * 60);
  // The lists built at the first showing stay: To Go still ends at 40.
  Game.YardsToGoal = 70;
  ActivateManualEntryEdit();
  EXPECT_EQ(List(4).Items.back(), "40");
}

TEST_F(ManualEntryEditWindow, TheCloseBoxIsRefusedWithABeep) {
  EXPECT_FALSE(ManualEntryEditQueryUnload());
  EXPECT_EQ(HeadlessSound()->beeps, 1);
}

TEST_F(ManualEntryEditWindow, TheTeamButtonsOpenTheRoster) {
  // Earlier requests are dropped so that the list compared below holds just the window opened by
  // this button.
  ClearOpenedWindowRequests();
  ManualEntryEditTeamCommand(2);
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(League.CurrentTeamNumber, 6);
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"ROSTERFORM"});
}

}  // namespace
}  // namespace gv
