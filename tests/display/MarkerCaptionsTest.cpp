/*
 * Fills the short texts drawn on the field's markers and checks them for each display setting, for
 * special teams and for incomplete lineups. FillOffenseMarkerTexts and FillDefenseMarkerTexts read
 * the current lineups, formations and settings from global state and write to Display. The fixture
 * gives each player the position of his slot, so no out-of-position rule affects a rating. Texts
 * stay in Display between calls, and several tests use this to tell a slot that was skipped from
 * one that was filled.
 */
#include <gtest/gtest.h>

#include <string>

#include "session/DisplayState.h"
#include "display/field/MarkerCaptions.h"
#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "engine/lineups/LineupWork.h"
#include "support/FormationLookup.h"

namespace gv {
namespace {

using test::DefenseTableWith;
using test::OffenseTableWith;

// Offence in slot 1 (players 1..11 in lineup slots 1..11 of formation 3), defence in slot 2
// (players 21..31); every player plays the position his slot is labelled with.
class MarkerCaptionsTest : public ::testing::Test {
 protected:
  // Display setting 1 shows ratings. Tests for positions, uniform numbers or initials change it to
  // 0, 2 or 3 before filling.
  void SetUp() override {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.PlayboxState = "OFFENSE";
    table_ = OffenseTableWith(2, 2, 1);
    ASSERT_NE(table_, 0);
    Game.OffenseFormation = table_;
    Game.DefenseFormation = 3;
    Game.OffenseFormationTableIndex = table_;
    Game.FormationTableIndex = 3;
    ProgramSettings.HorizontalPlayerDisplay = 1;
    for (int s = 1; s <= LineupSlotCount; ++s) {
      League.OffenseLineups[1][table_][s] = static_cast<uint8_t>(s);
      League.DefenseLineups[2][3][s] = static_cast<uint8_t>(20 + s);
      League.SlotPlayerIds[1][s].OffensePosition = Formations.OffenseSlotPositions[s][table_];
      League.SlotPlayerIds[2][20 + s].DefensePosition = Formations.DefenseSlotPositions[s][3];
      League.SlotPlayerIds[1][s].TeamNumber = 1;
      League.SlotPlayerIds[2][20 + s].TeamNumber = 2;
    }
    League.SlotTeamNumber[1] = 1;
    League.SlotTeamNumber[2] = 2;
  }
  int table_ = 0;
};

TEST_F(MarkerCaptionsTest, RatingsShowTheLettersOfTheSkillSlotsAndTheLinesBlockingNumbers) {
  // Slots 7 to 11 are the line. The mean of 7 and 8 is 7.5, which is cut to 7 and padded to two
  // characters.
  for (int s = 7; s <= 11; ++s) {
    League.SlotPlayerRatings[1][s].RunBlocking = 7;
    League.SlotPlayerRatings[1][s].PassBlocking = 8;
  }
  // The mean of 12 and 11 is 11.5, which is over the limit and shown as 10.
  League.SlotPlayerRatings[1][9].RunBlocking = 12;
  League.SlotPlayerRatings[1][9].PassBlocking = 11;
  ASSERT_TRUE(FillOffenseMarkerTexts());
  const auto& t = Display.OffenseMarkerTexts;
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(t[s], Formations.OffenseSlotPositions[s][table_].substr(0, 1)) << s;
  EXPECT_EQ(t[6], "Q");
  EXPECT_EQ(t[7], " 7") << "the mean of 7 and 8, whole";
  EXPECT_EQ(t[9], "10") << "at most 10";
}

TEST_F(MarkerCaptionsTest, ADefenderGradedAboveTenShowsTen) {
  for (int s = 1; s <= LineupSlotCount; ++s) {
    PlayerRatings& r = League.SlotPlayerRatings[2][20 + s];
    // All four grades get the same value, so the result does not depend on which of them the
    // slot's position uses.
    r.RunDefense = r.PassDefense = r.PassRush = r.OverallDefense = 12;
  }
  FillDefenseMarkerTexts();
  EXPECT_EQ(Display.DefenseMarkerTexts[1], "10");
  for (int s = 1; s <= LineupSlotCount; ++s) {
    PlayerRatings& r = League.SlotPlayerRatings[2][20 + s];
    r.RunDefense = r.PassDefense = r.PassRush = r.OverallDefense = 6;
  }
  FillDefenseMarkerTexts();
  EXPECT_EQ(Display.DefenseMarkerTexts[1].size(), 1u) << "a single digit is not padded on the defence";
}

TEST_F(MarkerCaptionsTest, PositionsShowTheSlotLabels) {
  ProgramSettings.HorizontalPlayerDisplay = 0;
  FillOffenseMarkerTexts();
  FillDefenseMarkerTexts();
  for (int s = 1; s <= LineupSlotCount; ++s) {
    const std::string label = Formations.OffenseSlotPositions[s][table_];
    // "WR" is the one offensive label that is shortened; the others appear whole.
    EXPECT_EQ(Display.OffenseMarkerTexts[s], label == "WR" ? "W" : label) << s;
    const std::string d = Formations.DefenseSlotPositions[s][3];
    EXPECT_LE(Display.DefenseMarkerTexts[s].size(), 2u) << d;
    // A three-letter label has to fit in two characters, so "OLB" loses its first letter.
    if (d == "OLB") { EXPECT_EQ(Display.DefenseMarkerTexts[s], "LB"); }
  }
  // Hidden real statistics show positions whatever the setting.
  ProgramSettings.HorizontalPlayerDisplay = 1;
  LeagueRules.HideRealStats = 1;
  FillOffenseMarkerTexts();
  // The whole "QB" shows that the position display is in use, since the ratings display would give
  // "Q".
  EXPECT_EQ(Display.OffenseMarkerTexts[6], "QB");
}

TEST_F(MarkerCaptionsTest, UniformNumbersInTwoCharactersAndNoneAbove99) {
  ProgramSettings.HorizontalPlayerDisplay = 2;
  League.SlotPlayerIds[1][1].UniformNumber = 0;
  League.SlotPlayerIds[1][2].UniformNumber = 7;
  League.SlotPlayerIds[1][3].UniformNumber = 42;
  League.SlotPlayerIds[1][4].UniformNumber = 120;
  // Uniform number 120 does not fit in two characters, so the slot is passed over and the old text
  // remains. Number 0 is a real number and becomes "00".
  Display.OffenseMarkerTexts[4] = "old";
  FillOffenseMarkerTexts();
  EXPECT_EQ(Display.OffenseMarkerTexts[1], "00");
  EXPECT_EQ(Display.OffenseMarkerTexts[2], " 7");
  EXPECT_EQ(Display.OffenseMarkerTexts[3], "42");
  EXPECT_EQ(Display.OffenseMarkerTexts[4], "old");
  ProgramSettings.HorizontalPlayerDisplay = 3;
  League.PlayerFirstNames[1][5] = "Walter";
  League.PlayerLastNames[1][5] = "Payton";
  FillOffenseMarkerTexts();
  EXPECT_EQ(Display.OffenseMarkerTexts[5], "WP");
}

TEST_F(MarkerCaptionsTest, SpecialTeamsGroupsHaveTheirLetters) {
  Game.PlayboxState = "PUNT";
  FillOffenseMarkerTexts();
  // The array counts from 0 and lineup slots from 1, hence the s - 1 below.
  const char* punt[] = {"O", "W", "B", "W", "O", "P", "O", "O", "O", "O", "O"};
  for (int s = 1; s <= 11; ++s) EXPECT_EQ(Display.OffenseMarkerTexts[s], punt[s - 1]) << s;
  FillDefenseMarkerTexts();
  EXPECT_EQ(Display.DefenseMarkerTexts[1], "R");
  EXPECT_EQ(Display.DefenseMarkerTexts[2], "X");
  // After a safety the state is still PUNT, but the free kick has its own letters: the kicker in
  // slot 6 and "O" for everyone else.
  Game.SafetyScored = "Y";
  FillOffenseMarkerTexts();
  for (int s = 1; s <= 11; ++s) EXPECT_EQ(Display.OffenseMarkerTexts[s], s == 6 ? "P" : "O") << s;

  // The flag has to be cleared first, because game state carries over between the parts of this
  // test.
  Game.SafetyScored = "N";
  Game.PlayboxState = "KICKOFF";
  FillOffenseMarkerTexts();
  FillDefenseMarkerTexts();
  EXPECT_EQ(Display.OffenseMarkerTexts[1], "O");
  // On a kickoff the kicking side is the defence, so the "K" is found among the defensive texts.
  EXPECT_EQ(Display.DefenseMarkerTexts[6], "K");
  EXPECT_EQ(Display.DefenseMarkerTexts[5], "X");

  Game.PlayboxState = "EXTRAPOINT";
  FillOffenseMarkerTexts();
  const char* kick[] = {"H", "O", "B", "B", "O", "K", "O", "O", "O", "O", "O"};
  for (int s = 1; s <= 11; ++s) EXPECT_EQ(Display.OffenseMarkerTexts[s], kick[s - 1]) << s;
}

TEST_F(MarkerCaptionsTest, AnEmptyLineupSlotIsReportedAndTheOthersAreFilled) {
  League.OffenseLineups[1][table_][4] = 0;
  // The old text shows that an empty slot is not written at all. Filling goes on to the later
  // slots and false is returned at the end.
  Display.OffenseMarkerTexts[4] = "was";
  EXPECT_FALSE(FillOffenseMarkerTexts());
  EXPECT_EQ(Display.OffenseMarkerTexts[4], "was");
  EXPECT_EQ(Display.OffenseMarkerTexts[6], "Q");
}

// Working out the ratings borrows the game's working values and gives them back.
TEST_F(MarkerCaptionsTest, CaptionsChangeNothingTheGameReads) {
  // These values differ from those that filling the captions works with, so one that was not put
  // back would show.
  League.CurrentTeamSlot = 2;
  League.CurrentPlayerIndex = 33;
  Lineup.CurrentLineupSlot = 4;
  Lineup.CurrentRunRating = 1.5;
  FillOffenseMarkerTexts();
  FillDefenseMarkerTexts();
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(League.CurrentPlayerIndex, 33);
  EXPECT_EQ(Lineup.CurrentLineupSlot, 4);
  EXPECT_EQ(Lineup.CurrentRunRating, 1.5);
  EXPECT_EQ(Game.OffenseFormationTableIndex, table_);
  EXPECT_EQ(Game.FormationTableIndex, 3);
}

}  // namespace
}  // namespace gv
