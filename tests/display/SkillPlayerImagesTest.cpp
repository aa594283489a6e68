// The offence's skill-player pictures: when they show at all, which picture each slot takes
// (uniform, photo by name and size, stock picture), their size in each view and their tips.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "session/DisplayState.h"
#include "display/SkillPlayerImages.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int Formation = 3;
// Indexed by slot minus one. The order must agree with the formation set up below: two backs, two
// receivers, one tight end, and the quarterback in slot 6.
const char* const Labels[] = {"RB", "RB", "WR", "WR", "TE", "QB"};

// A horizontal field with side 1 on offence, photos switched on but no photo names given. Each
// test adds the names, files or settings it needs.
class SkillPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    Game.InstantGame = "N";
    Game.OffenseSide = 1;
    Game.OffenseFormation = Formation;
    Game.YardsToGoal = 60;
    Game.ShotgunFormation = "N";
    Game.BallHash = "M";
    Formations.OffenseFormationBacks[Formation] = 2;
    Formations.OffenseFormationReceivers[Formation] = 2;
    Formations.OffenseFormationTightEnds[Formation] = 1;
    for (int s = 1; s <= 6; ++s) {
      Formations.OffenseSlotPositions[s][Formation] = Labels[s - 1];
      // Players 11 to 16 fill slots 1 to 6, so a slot number taken for a player number would find
      // the wrong man.
      const int p = 10 + s;
      League.OffenseLineups[1][Formation][s] = static_cast<uint8_t>(p);
      // The first names are padded so that the tips can show the spaces being removed.
      League.PlayerFirstNames[1][p] = "First" + std::to_string(s) + "   ";
      League.PlayerLastNames[1][p] = "Last" + std::to_string(s);
      League.SlotPlayerIds[1][p].OffensePosition = Labels[s - 1];
      League.SlotPlayerRatings[1][p].PhotoFile = "";
    }
    Folders.PlayerPhotoFolder = "C:\\media\\Photos\\";
    ProgramSettings.DisplaySkillPlayerPhotos = 1;
    ProgramSettings.DisplayUniform = 0;
    ProgramSettings.DisplayGeneric = 0;
    ProgramSettings.FieldOrientation = 0;
    // Height over width, which turns the horizontal view's height of 561.4 into a width of 401.
    RulesDerived.PhotoHeightToWidth = 1.4;
    GameWindow.GameFormWidthTwips = 16800;
    GameWindow.GameFormHeightTwips = 11400;
    FormControl& field = GameForm.At("FieldImage");
    field.Left = 1680;
    field.Top = 776.15;
    field.Width = 13440;
    field.Height = 5333.3;
    FormControl& ball = GameForm.At("Fball");
    ball.Left = 8000;
    ball.Top = 3400;
    ball.Width = 190;
    ball.Height = 130;
    Display.BallLanePosition = 3450;
    // The offence's markers stand left of the ball at 7400 to 7600, in rows 300 apart, so the
    // pictures have line-up positions to work from.
    for (int s = 1; s <= 11; ++s) {
      FormControl& m = GameForm.At("OLab", s);
      m.Width = 300;
      m.Height = 300;
      m.Left = 7400 + (s % 3) * 100;
      m.Top = 1500 + s * 300;
    }
  }
  static void Photo(int slot, const std::string& name) { League.SlotPlayerRatings[1][10 + slot].PhotoFile = name; }
  // The content does not matter, only the length. The host folder media/Photos is what the program
  // sees as C:\media\Photos.
  static void PhotoFile(const std::string& name, size_t bytes) {
    test::WriteHostFile("media/Photos/" + name, std::string(bytes, 'x'));
  }
  static const FormControl& Pic(int slot) { return GameForm.At("SkillImage", slot); }
};

// Good photos are in place for all six slots, so it is the setting that hides them. Pictures left
// from before are cleared too.
TEST_F(SkillPictures, PhotosOffHideAllSixWithoutTips) {
  ProgramSettings.DisplaySkillPlayerPhotos = 0;
  PhotoFile("a.jpg", 500);
  for (int s = 1; s <= 6; ++s) {
    Photo(s, "a.jpg");
    GameForm.At("SkillImage", s).Visible = true;
    GameForm.At("SkillImage", s).Picture = "old";
  }
  DisplaySkillPlayerImages();
  for (int s = 1; s <= 6; ++s) {
    EXPECT_FALSE(Pic(s).Visible) << s;
    EXPECT_EQ(Pic(s).Picture, "") << s;
    EXPECT_EQ(Pic(s).ToolTip, "") << s;
  }
}

// In the vertical view the limit lies between 94 and 95 yards to go: 95 hides all six pictures, 94
// shows them.
TEST_F(SkillPictures, VerticalViewNearTheOwnGoalHidesAllAndFartherOutShows) {
  ProgramSettings.FieldOrientation = 1;
  ProgramSettings.DisplayGeneric = 1;
  Game.YardsToGoal = 95;
  DisplaySkillPlayerImages();
  for (int s = 1; s <= 6; ++s) EXPECT_FALSE(Pic(s).Visible) << s;
  Game.YardsToGoal = 94;
  DisplaySkillPlayerImages();
  for (int s = 1; s <= 6; ++s) EXPECT_TRUE(Pic(s).Visible) << s;
}

// Hiding here differs from switching photos off, which leaves the tips empty. A tip is the two
// names without their padding, with one space before, between and after.
TEST_F(SkillPictures, ScrimmageViewHidesAllButSetsTheNamesAsTips) {
  ProgramSettings.FieldOrientation = 2;
  ProgramSettings.DisplayGeneric = 1;
  DisplaySkillPlayerImages();
  for (int s = 1; s <= 6; ++s) {
    EXPECT_FALSE(Pic(s).Visible) << s;
    EXPECT_EQ(Pic(s).ToolTip, " First" + std::to_string(s) + " Last" + std::to_string(s) + " ") << s;
  }
}

// The call returns before any clearing, so even an old picture stays.
TEST_F(SkillPictures, AnInstantGameLeavesThePicturesAsTheyAre) {
  Game.InstantGame = "Y";
  GameForm.At("SkillImage", 2).Visible = true;
  GameForm.At("SkillImage", 2).Picture = "kept";
  DisplaySkillPlayerImages();
  EXPECT_TRUE(Pic(2).Visible);
  EXPECT_EQ(Pic(2).Picture, "kept");
}

struct PhotoCase {
  const char* name;      // the player's photo name
  size_t bytes;          // the file written under that name (0 none)
  bool generic;          // DisplayGeneric
  const char* expected;  // "photo", "stock" or "none"
};

// A photo needs more than 50 bytes, a jpg, jpeg, gif or bmp ending in either case, and no
// underscore just before the dot; a png is refused whatever its size. Names that carry a folder or
// drive give no photo. When the photo is refused, DisplayGeneric decides between the stock picture
// and none.
TEST_F(SkillPictures, EachPhotoNameAndSizeGivesThePhotoTheStockPictureOrNone) {
  const PhotoCase cases[] = {
      {"p50.jpg", 50, false, "none"},   {"p51.jpg", 51, false, "photo"},  {"p50.jpg", 50, true, "stock"},
      {"x_.jpg", 500, false, "none"},   {"x_.jpeg", 500, true, "stock"},  {"ok.jpeg", 500, false, "photo"},
      {"ok.GIF", 500, false, "photo"},  {"ok.bmp", 500, false, "photo"},  {"pic.png", 500, false, "none"},
      {"pic.png", 500, true, "stock"},  {"gone.jpg", 0, false, "none"},   {"", 0, true, "stock"},
      {"..\\up.jpg", 0, false, "none"}, {"sub/in.jpg", 0, false, "none"}, {"C:x.jpg", 0, false, "none"},
  };
  for (const PhotoCase& c : cases) {
    if (c.bytes > 0) PhotoFile(c.name, c.bytes);
    ProgramSettings.DisplayGeneric = c.generic ? 1 : 0;
    // Padded on purpose: the expected path has the name without its spaces.
    Photo(3, std::string(c.name) + "   ");
    DisplaySkillPlayerImages();
    const FormControl& p = Pic(3);
    const std::string expected = c.expected;
    if (expected == "photo") {
      EXPECT_TRUE(p.Visible) << c.name;
      EXPECT_EQ(p.Picture, "C:\\media\\Photos\\" + std::string(c.name)) << c.name;
    } else if (expected == "stock") {
      EXPECT_TRUE(p.Visible) << c.name;
      // Searching backwards from position 0 tests whether the path starts with the prefix; which
      // stock picture was chosen is left to another test.
      EXPECT_EQ(p.Picture.rfind(StockPicturePrefix, 0), 0u) << c.name << ": " << p.Picture;
    } else {
      EXPECT_FALSE(p.Visible) << c.name;
      EXPECT_EQ(p.Picture, "") << c.name;
    }
  }
}

// The order is uniform, then photo. Choosing uniforms has no effect until the side has one, so the
// first call still shows the photo.
TEST_F(SkillPictures, TheUniformWinsWhenChosenAndTheSideHasOne) {
  PhotoFile("me.jpg", 500);
  Photo(6, "me.jpg");
  ProgramSettings.DisplayUniform = 1;
  DisplaySkillPlayerImages();
  EXPECT_EQ(Pic(6).Picture, "C:\\media\\Photos\\me.jpg") << "no uniform picture: the photo";
  // Filed under the offence's side. No file is written at this path, so the entry alone is enough
  // for it to be used.
  Display.HiddenUniform[1] = HiddenPicture{"C:\\media\\Uniforms\\road.jpg", true};
  DisplaySkillPlayerImages();
  EXPECT_EQ(Pic(6).Picture, "C:\\media\\Uniforms\\road.jpg");
  EXPECT_TRUE(Pic(6).Visible);
}

// The role lookup works through the shared current team and player. The values 2 and 77 differ
// from the offence's side and players, so a missing restore would show.
TEST_F(SkillPictures, TheStockPicturesRoleLookupLeavesTheCurrentTeamAndPlayerAsTheyWere) {
  ProgramSettings.DisplayGeneric = 1;
  League.CurrentTeamSlot = 2;
  League.CurrentPlayerIndex = 77;
  DisplaySkillPlayerImages();
  // Confirms that a stock picture was really chosen, without which the two checks below would
  // prove nothing.
  EXPECT_TRUE(Pic(1).Visible);
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(League.CurrentPlayerIndex, 77);
}

// For a player with two roles the second decides, so QB-WR takes the receiver's picture. A role
// that is not known falls back to the generic one.
TEST_F(SkillPictures, ARoleWithoutPhotoTakesItsStockPicture) {
  EXPECT_EQ(SkillPlayerStockPicture("QB"), std::string(StockPicturePrefix) + "QbImage.png");
  EXPECT_EQ(SkillPlayerStockPicture("QB-WR"), std::string(StockPicturePrefix) + "WrImage.png");
  EXPECT_EQ(SkillPlayerStockPicture("QB-RB"), std::string(StockPicturePrefix) + "RbImage.png");
  EXPECT_EQ(SkillPlayerStockPicture("anything"), std::string(StockPicturePrefix) + "GenericImage.png");
}

// The folder setting itself is corrected by the call, not just the path built from it. In the
// source each backslash is written twice, so four stand for two.
TEST_F(SkillPictures, APhotoFolderEndingInTwoBackslashesIsUsedWithOne) {
  Folders.PlayerPhotoFolder = "C:\\media\\Photos\\\\";
  PhotoFile("me.jpg", 500);
  Photo(1, "me.jpg");
  DisplaySkillPlayerImages();
  EXPECT_EQ(Folders.PlayerPhotoFolder, "C:\\media\\Photos\\");
  EXPECT_EQ(Pic(1).Picture, "C:\\media\\Photos\\me.jpg");
}

// 5333.3 / 9.5 = 561.4 for the height, and 561.4 / 1.4 = 401 for the width.
TEST_F(SkillPictures, HorizontalPicturesTakeTheFieldsHeightOverNineAndAHalf) {
  ProgramSettings.DisplayGeneric = 1;
  DisplaySkillPlayerImages();
  for (int s = 1; s <= 6; ++s) {
    EXPECT_NEAR(Pic(s).Height, 561.4, 0.05) << s;
    EXPECT_NEAR(Pic(s).Width, 401.0, 0.05) << s;
    EXPECT_TRUE(Pic(s).Visible) << s;
    // Inside the field, top and bottom.
    EXPECT_GE(Pic(s).Top, 776.15 + 200 - 1e-9) << s;
    // No picture may reach below the field's lower edge, while the upper edge keeps a margin of
    // 200.
    EXPECT_LE(Pic(s).Top + Pic(s).Height, 776.15 + 5333.3) << s;
  }
  // The quarterback level with the ball, the backs behind him (side 1 attacks to the right).
  EXPECT_NEAR(Pic(6).Top, 3400 + 65 - 561.4 / 2, 0.05);
  EXPECT_LT(Pic(1).Left, Pic(6).Left);
  // Slot 1 stands above the quarterback and slot 2 below; the sides swap when side 2 has the ball.
  EXPECT_LT(Pic(1).Top, Pic(6).Top);
  EXPECT_GT(Pic(2).Top, Pic(6).Top);
}

// The mirror image of the test above: side 2 attacks to the left, so behind the quarterback means
// a larger Left.
TEST_F(SkillPictures, TheHomeOffenceHasItsBacksBehindTheQuarterbackOnTheRight) {
  ProgramSettings.DisplayGeneric = 1;
  Game.OffenseSide = 2;
  // SetUp fills the line-up for side 1 only, so side 2 needs its own players and roles.
  for (int s = 1; s <= 6; ++s) {
    const int p = 10 + s;
    League.OffenseLineups[2][Formation][s] = static_cast<uint8_t>(p);
    League.SlotPlayerIds[2][p].OffensePosition = Labels[s - 1];
    // The markers move to the right of the ball at 8000, where side 2 lines up.
    GameForm.At("OLab", s).Left = 8600 + (s % 3) * 100;
  }
  DisplaySkillPlayerImages();
  EXPECT_GT(Pic(1).Left, Pic(6).Left);
  // Side 2 puts slot 2 above the quarterback and slot 1 below.
  EXPECT_LT(Pic(2).Top, Pic(6).Top);
  EXPECT_GT(Pic(1).Top, Pic(6).Top);
}

// A kneel overrides the usual place of slot 3, setting it two picture widths and 20 more to one
// side of the quarterback. The absolute distance is compared, so the test does not fix which side.
TEST_F(SkillPictures, AKneelPutsTheFirstReceiverLevelWithTheQuarterback) {
  ProgramSettings.DisplayGeneric = 1;
  Game.OffensePlayCall = "QBKNEEL";
  DisplaySkillPlayerImages();
  EXPECT_DOUBLE_EQ(Pic(3).Top, Pic(6).Top);
  EXPECT_NEAR(std::abs(Pic(3).Left - Pic(6).Left), 2 * Pic(6).Width + 20, 1e-9);
}

// The width is 8400 / 40 + 0.002 * 16800 = 210 + 33.6 = 243.6 and the height 1.1 times that,
// 267.96. PhotoHeightToWidth, at 1.4, plays no part in this view.
TEST_F(SkillPictures, VerticalPicturesTakeAFortiethOfTheFieldPlusAMarginOfTheWindow) {
  ProgramSettings.FieldOrientation = 1;
  ProgramSettings.DisplayGeneric = 1;
  GameForm.At("FieldImage").Width = 8400;
  GameForm.At("FieldImage").Left = 33.6;
  DisplaySkillPlayerImages();
  for (int s = 1; s <= 6; ++s) {
    EXPECT_NEAR(Pic(s).Width, 8400.0 / 40 + 0.002 * 16800, 1e-9) << s;
    EXPECT_NEAR(Pic(s).Height, 1.1 * Pic(s).Width, 1e-9) << s;
    // Pictures keep 3 percent of the field's width clear on the left: 33.6 + 252 = 285.6. The tiny
    // allowance is for floating-point rounding.
    EXPECT_GE(Pic(s).Left, 33.6 + 0.03 * 8400 - 1e-9) << s;
  }
}

}  // namespace
}  // namespace gv
