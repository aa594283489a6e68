// The man match-up box: its line texts, the defenders it accepts, when it hides and where it
// goes beside the horizontal field.
#include <gtest/gtest.h>

#include <string>

#include "display/SidePanelsMatchups.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The first two lines both end at exactly 27 characters. In the second the name uses up the last
// place, so its "(9)" is lost. A defender's 11 prints as 10+ while a receiver's 10 prints in full,
// and an empty defender name gives N/A without a rating.
TEST(ManMatchupLine, CutAtTwentySevenCharacters) {
  EXPECT_EQ(ManMatchupLine("Okafor", 8, "Lindqvist", 11), "Okafor(8) vs Lindqvist(10+)");
  EXPECT_EQ(ManMatchupLine("Okafor", 8, "Lindqvist-Ames", 9), "Okafor(8) vs Lindqvist-Ames");
  EXPECT_EQ(ManMatchupLine("Okafor", 10, "", 0), "Okafor(10) vs N/A");
}

// Five receivers rated 5 to 9 face a defence where just slot 9 is filled, by player 30. The round
// field sizes let the box's place be checked by hand.
class MatchupBox : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramSettings.ManMatchupBox = 1;
    ProgramSettings.FieldOrientation = 0;
    Game.PlayboxState = "OFFENSE";
    Game.ZoomTarget = "N";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 3;
    Game.DefenseFormation = 4;
    GameForm.At("FieldPicture").Width = 10000;
    GameForm.At("LiveManCoverageLabel", 0).Height = 200;
    GameForm.At("LiveManCoverageLabel", 1).Height = 200;
    FormControl& image = GameForm.At("FieldImage");
    image.Left = 1000;
    image.Top = 2000;
    image.Width = 10000;
    image.Height = 5000;
    GameForm.At("Fball").Left = 9000;
    for (int i = 1; i <= 5; ++i) {
      League.OffenseLineups[1][3][i] = static_cast<uint8_t>(i);
      League.PlayerLastNames[1][i] = "Rec" + std::to_string(i);
      League.SlotPlayerRatings[1][i].ReceivingRating = static_cast<uint8_t>(i + 4);
    }
    League.DefenseLineups[2][4][9] = 30;
    // The trailing spaces must be gone from the printed line, or they would use up its 27
    // characters.
    League.PlayerLastNames[2][30] = "Lindqvist   ";
    League.SlotPlayerRatings[2][30].PassDefense = 12;
    League.PlayerLastNames[2][31] = "Bench";
    Game.CoveringDefender[1] = 30;
    Game.CoveringDefender[2] = 31;   // not among the eleven
    Game.CoveringDefender[3] = 101;  // outside the roster
  }
  static std::string Line(int i) { return GameForm.At("LiveManCoverageLabel", i).Caption; }
};

// A defender who is not in the line-up, or whose number is outside the roster, leaves the receiver
// listed against N/A; the line is not dropped.
TEST_F(MatchupBox, CoveringDefenderMustBeOnTheField) {
  DisplayManMatchupBox();
  EXPECT_EQ(GameForm.At("LiveManCoverageLabel", 0).Caption, "Man Match-Ups");
  EXPECT_EQ(Line(1), "Rec1(5) vs Lindqvist(10+)");
  EXPECT_EQ(Line(2), "Rec2(6) vs N/A");
  EXPECT_EQ(Line(3), "Rec3(7) vs N/A");
  EXPECT_TRUE(GameForm.At("LiveManCoverageLabel", 5).Visible);
  // Label 0 is the heading and 1 to 5 are the receivers, so a sixth line has nothing to show.
  EXPECT_FALSE(GameForm.At("LiveManCoverageLabel", 6).Visible);
  EXPECT_TRUE(GameForm.At("LiveGameStatsPicture", 1).Visible);
}

// The field spans 1000 to 11000, so a ball at 9000 is in its right half and one at 2000 in its
// left half.
TEST_F(MatchupBox, HorizontalPlacementAvoidsTheBallAndTheOtherBox) {
  GameForm.At("LiveGameStatsPicture", 0).Visible = false;
  DisplayManMatchupBox();
  // Held by reference, so the checks after the second call read the new position.
  const FormControl& box = GameForm.At("LiveGameStatsPicture", 1);
  // 1600 is 16 percent of 10000, and 1220 is six labels of 200 plus 20.
  EXPECT_DOUBLE_EQ(box.Width, 1600);
  EXPECT_DOUBLE_EQ(box.Height, 1220);
  EXPECT_DOUBLE_EQ(box.Left, 1300);  // ball on the right: the box on the left
  // The gaps are 3 percent of the width (300) and 5 percent of the height (250).
  EXPECT_DOUBLE_EQ(box.Top, 2250);
  GameForm.At("Fball").Left = 2000;
  GameForm.At("LiveGameStatsPicture", 0).Visible = true;
  DisplayManMatchupBox();
  EXPECT_DOUBLE_EQ(box.Left, 1000 + 10000 - 1600 - 300);
  // The box now rests on the lower margin, its bottom at 2000 + 4750 = 6750, which leaves the same
  // 250 below it.
  EXPECT_DOUBLE_EQ(box.Top, 2000 + 4750 - 1220);
}

// A kickoff hides both boxes, unlike the setting, which touches one.
TEST_F(MatchupBox, HiddenWhenOffOrDuringKicks) {
  Game.PlayboxState = "KICKOFF";
  DisplayManMatchupBox();
  EXPECT_FALSE(GameForm.At("LiveGameStatsPicture", 1).Visible);
  EXPECT_FALSE(GameForm.At("LiveGameStatsPicture", 0).Visible);
  Game.PlayboxState = "OFFENSE";
  ProgramSettings.ManMatchupBox = 0;
  // The kickoff call hid this box, so it has to be shown again before the last check can tell
  // anything.
  GameForm.At("LiveGameStatsPicture", 0).Visible = true;
  DisplayManMatchupBox();
  EXPECT_FALSE(GameForm.At("LiveGameStatsPicture", 1).Visible);
  EXPECT_TRUE(GameForm.At("LiveGameStatsPicture", 0).Visible) << "the setting hides only its own box";
}

}  // namespace
}  // namespace gv
