// The all-cards window's model: box sizes from the window's width, the two formation shapes,
// the formation list with its flex items, the eleven cards' name lines, photos and number
// badges, the set-up gate of the list, the player window opened from a name, and the
// selectors given back when the window closes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamewindow/GameMenus.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "players/PlayerCardScreen.h"
#include "roster/RosterEntries.h"
#include "roster/RosterWindow.h"
#include "roster/TeamBoardState.h"
#include "stats/StarPlayerNotes.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Rounds to the nearest whole number, with halves going to the even neighbour in the default
// rounding mode (2.5 gives 2). The placement tests compare with exact equality, so each expected
// coordinate has to pass through this at the same steps as the layout does.
double R(double x) { return std::nearbyint(x); }

// Looks a defence formation up by its exact name, counting from 1. A return of 0 means no entry
// matched, so callers must check the result before using it as a formation number.
int DefenseFormationNamed(const std::string& name) {
  for (int f = 1; f <= DefenseFormationCount; ++f)
    if (Formations.DefenseFormationNames[f] == name) return f;
  return 0;
}
int OffenseFormationNamed(const std::string& name) {
  for (int f = 1; f <= OffenseFormationCount; ++f)
    if (Formations.OffenseFormationNames[f] == name) return f;
  return 0;
}

// ---- Sizes and shapes (pure layout) ----

TEST(CardScreenLayout, BoxHeightFollowsTheWindowWidthWhateverItsHeight) {
  // The sizes are in pixels and are multiplied by 15 to get layout units. Three cases share the
  // width 1920 with different heights, which is what shows that box height depends on width alone:
  // 1920 gives a fitted width of 28656 and a box height of 0.217 * 28656, about 6218, each time.
  for (const auto& [w, h] : {std::pair{1920, 1080}, {1920, 1440}, {1920, 600}, {1280, 1024}}) {
    const CardScreenFit fit = FitCardScreen(w * 15.0, h * 15.0, static_cast<double>(w) / h);
    EXPECT_DOUBLE_EQ(fit.Width, 0.995 * w * 15);
    EXPECT_DOUBLE_EQ(fit.Height, 0.92 * h * 15);
    const CardScreenSizes offense = SizeCardScreenBoxes(fit.Width, false);
    const CardScreenSizes defense = SizeCardScreenBoxes(fit.Width, true);
    EXPECT_NEAR(offense.Height, 0.217 * fit.Width, 1e-6) << w << "x" << h;
    EXPECT_NEAR(defense.Height, 0.217 * fit.Width, 1e-6);
    EXPECT_NEAR(offense.Width[5], 0.155 * fit.Width, 1e-6);  // the quarterback
    EXPECT_NEAR(offense.Width[6], 0.13 * fit.Width, 1e-6);   // the line
    EXPECT_NEAR(defense.Width[0], 0.135 * fit.Width, 1e-6);
    // The scale is the box height over a design height of 4974, and inner parts such as the name
    // line are multiplied by it. A box 6218 high has a scale of about 1.25, so the 353-unit name
    // line becomes about 441.
    EXPECT_NEAR(offense.Scale, offense.Height / 4974, 1e-9);
    EXPECT_NEAR(offense.NameHeight, 353 * offense.Scale, 1e-9);
  }
}

TEST(CardScreenLayout, ButtonsSitAlongTheBottomScaledByTheAspects) {
  const CardScreenDesign d;
  const CardScreenFit fit = FitCardScreen(28800, 16200, 16.0 / 9);
  // The factor is the design's aspect ratio over the window's, less one percent. A window with the
  // design's own aspect would get 0.99, and a wider window gets smaller buttons.
  const double f = d.Width / d.Height / (16.0 / 9) * 0.99;
  EXPECT_NEAR(fit.Factor, f, 1e-12);
  EXPECT_NEAR(fit.Close.Width, d.CloseWidth * f, 1e-9);
  // Close is centred in the fitted width and the other buttons are measured from it, so moving
  // Close moves the platoon buttons and the list with it.
  EXPECT_NEAR(fit.Close.Left + fit.Close.Width / 2, fit.Width / 2, 1e-9);
  EXPECT_NEAR(fit.Close.Top, fit.Height - 1.2 * fit.Close.Height, 1e-9);
  EXPECT_NEAR(fit.Offense.Left, fit.Close.Left - 1.1 * fit.Offense.Width, 1e-9);
  EXPECT_NEAR(fit.Defense.Left, fit.Close.Left + 1.2 * fit.Close.Width, 1e-9);
  EXPECT_NEAR(fit.List.Top, fit.Close.Top - 1.2 * fit.List.Height, 1e-9);
}

class CardScreenShapes : public ::testing::Test {
 protected:
  // These are the fitted sizes of a 1920 by 1080 window: 0.995 * 28800 and 0.92 * 16200. W must be
  // declared before C, because members are initialised in declaration order.
  const double W = 28656, H = 14904, C = W / 2;
};

// Defence boxes are numbered linemen first, then linebackers, then backs, with the backs making up
// eleven. A 4-4 therefore uses 0 to 3, 4 to 7 and 8 to 10.
TEST_F(CardScreenShapes, StackPutsOutsideLinebackersBesideTheEndsAndTwoManLineWiderApart) {
  const CardScreenSizes sizes = SizeCardScreenBoxes(W, true);
  const double S = sizes.Width[9];
  // 4-4: ends at C + 1.045 S and C - 2.045 S; outside backers beside them, high.
  const CardScreenPlacement stack = PlaceDefenseCards(W, H, sizes, 4, 4);
  EXPECT_EQ(stack[0].Left, R(C + 1.045 * S));
  // Left is a box's left edge, so the mirror of C + 1.045 S has to include the box's own width.
  // This end runs from C - 2.045 S to C - 1.045 S, leaving the same gap at the centre on both
  // sides.
  EXPECT_EQ(stack[1].Left, R(C - 2.045 * S));
  EXPECT_EQ(stack[0].Top, R(0.015 * H));
  // The offset is added to the end's already rounded Left and the sum is rounded again. Starting
  // from the unrounded value could differ by one unit and fail the exact comparison. The factor
  // 1.03 leaves a gap of 3% of a box.
  EXPECT_EQ(stack[4].Left, R(stack[0].Left + 1.03 * S));
  EXPECT_EQ(stack[4].Top, R(0.06 * H));
  EXPECT_EQ(stack[7].Left, R(stack[1].Left - 1.03 * S));
  EXPECT_EQ(stack[7].Top, R(0.06 * H));
  // The second row starts 1.03 box heights below the rounded top of the first. Here the top is
  // R(223.56) = 224, and 224 + 6404.9 rounds to 6629.
  const double underLine = R(stack[0].Top + 1.03 * sizes.Height);
  EXPECT_EQ(stack[5].Left, R(C - 1.015 * S));
  EXPECT_EQ(stack[5].Top, underLine);
  EXPECT_EQ(stack[6].Left, R(C + 0.015 * S));
  // Three backs: both edges and one inside the right edge, low.
  EXPECT_EQ(stack[8].Left, R(0.995 * W - S));
  EXPECT_EQ(stack[9].Left, R(0.005 * W));
  // Two box widths plus a 3% gap in from the right edge, so this back ends at 0.995 W - 1.03 S,
  // just left of the back in box 8.
  EXPECT_EQ(stack[10].Left, R(0.995 * W - 2.03 * S));
  EXPECT_EQ(stack[10].Top, R(0.51 * H));

  // 2-4: the outside backers move clear of the two linemen; five backs, two of them high.
  const CardScreenPlacement nickel = PlaceDefenseCards(W, H, sizes, 2, 4);
  // With two linemen the linebackers take boxes 2 to 5 and the backs 6 to 10, so the same index
  // means another role than in the 4-4 above.
  EXPECT_EQ(nickel[0].Left, R(C - 1.015 * S));
  EXPECT_EQ(nickel[2].Left, R(C + 1.045 * S));
  EXPECT_EQ(nickel[2].Top, R(0.06 * H));
  // This backer's right edge falls at C - 1.06 S, clear of the left lineman, who starts at C -
  // 1.015 S.
  EXPECT_EQ(nickel[5].Left, R(C - 2.06 * S));
  EXPECT_EQ(nickel[5].Top, R(0.06 * H));
  EXPECT_EQ(nickel[6].Top, R(0.07 * H));
  EXPECT_EQ(nickel[7].Top, R(0.07 * H));
  EXPECT_EQ(nickel[8].Top, R(0.51 * H));
  EXPECT_EQ(nickel[10].Left, R(0.995 * W - 2.03 * S));
}

TEST_F(CardScreenShapes, SixManLineHangsItsOutsideMenOffTheEndsAndUnknownCountsStayOffWindow) {
  const CardScreenSizes sizes = SizeCardScreenBoxes(W, true);
  const double S = sizes.Width[9];
  const CardScreenPlacement six = PlaceDefenseCards(W, H, sizes, 6, 2);
  // In this shape box 0 is on the left and box 1 on the right, the reverse of the 4-4 ends. The
  // outside men hang off the rounded positions of those two, so they have to be placed after them.
  EXPECT_EQ(six[4].Left, R(six[0].Left - 1.03 * S));
  EXPECT_EQ(six[5].Left, R(six[1].Left + 1.03 * S));
  // No table holds one lineman: those boxes stay off the window.
  const CardScreenPlacement odd = PlaceDefenseCards(W, H, sizes, 1, 4);
  // A line count without a shape is not an error: the box gets the off-window marker as its Left,
  // so a caller can test for it by equality.
  EXPECT_EQ(odd[0].Left, CardScreenOffWindow);
}

// The three counts are backs, receivers and tight ends, and they fill boxes 0 to 4 in that order.
// Box 5 is the quarterback and 6 to 10 are the line, so the counts in each call here add up to
// five.
TEST_F(CardScreenShapes, OffenceLineQuarterbackBacksReceiversAndTightEnds) {
  const CardScreenSizes sizes = SizeCardScreenBoxes(W, false);
  const double L = sizes.Width[9], B = sizes.Width[1], height = sizes.Height;
  // The top row is R(0.035 * 14904) = 522, and the lower row is R(522 + 6404.9) = 6927, again
  // built on the rounded first value.
  const double row = R(0.035 * H), below = R(row + 1.03 * height);
  const double leftEdge = R(0.005 * W), rightEdge = R(0.995 * W - B), rightEdge2 = R(0.995 * W - 2.03 * B);

  // Five receivers: the top edges beside the line, then the lower edges, the fifth beside the fourth.
  const CardScreenPlacement five = PlaceOffenseCards(W, H, sizes, 0, 5, 0);
  const CardScreenPoint fiveWide[5] = {{leftEdge, row}, {rightEdge, row}, {leftEdge, below}, {rightEdge, below},
                                       {rightEdge2, below}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(five[static_cast<std::size_t>(k)].Left, fiveWide[k].Left) << k;
    EXPECT_EQ(five[static_cast<std::size_t>(k)].Top, fiveWide[k].Top) << k;
  }
  // The line: the centre higher, the guards and tackles 1.02 L apart.
  EXPECT_EQ(five[8].Left, R(C - L / 2));
  EXPECT_EQ(five[8].Top, R(0.015 * H));
  EXPECT_EQ(five[6].Left, R(C - L / 2 - 2 * 1.02 * L));
  EXPECT_EQ(five[10].Left, R(C - L / 2 + 2 * 1.02 * L));
  // The quarterback is centred under the centre. Their widths differ, so the centre's middle is
  // found first and half the quarterback's own width is taken off.
  EXPECT_EQ(five[5].Left, R(five[8].Left + L / 2 - B / 2));
  EXPECT_EQ(five[5].Top, R(0.47 * H));

  // Two backs, two receivers, one tight end.
  const CardScreenPlacement pro = PlaceOffenseCards(W, H, sizes, 2, 2, 1);
  // The backs stand on either side of the quarterback, measured from his rounded Left, so he has
  // to be placed before them.
  EXPECT_EQ(pro[0].Left, R(pro[5].Left - 1.05 * B));
  EXPECT_EQ(pro[1].Left, R(pro[5].Left + 1.05 * B));
  EXPECT_EQ(pro[1].Top, R(0.5 * H));
  EXPECT_EQ(pro[2].Left, leftEdge);
  EXPECT_EQ(pro[2].Top, row);
  EXPECT_EQ(pro[3].Left, rightEdge);
  // The second receiver drops to the lower right because the tight end takes the upper right
  // corner. With no tight end, as in the five-receiver case, he has that corner himself.
  EXPECT_EQ(pro[3].Top, below);
  EXPECT_EQ(pro[4].Left, rightEdge);  // the tight end
  EXPECT_EQ(pro[4].Top, row);

  // Three tight ends: right top, left top, right below.
  const CardScreenPlacement triple = PlaceOffenseCards(W, H, sizes, 1, 1, 3);
  EXPECT_EQ(triple[1].Left, leftEdge);
  // The second tight end takes the upper left here, which pushes the lone receiver to the row
  // below.
  EXPECT_EQ(triple[1].Top, below);
  EXPECT_EQ(triple[2].Left, rightEdge);
  EXPECT_EQ(triple[3].Left, leftEdge);
  EXPECT_EQ(triple[4].Top, below);
}

// ---- The screen built from the league state ----

constexpr int Slot = 1;
// Lineup slots count from 1, so entry 0 is a blank filler. Slot k is shown in box k - 1, which
// puts the quarterback of slot 6 in box 5.
const char* const OffenseLabels[] = {"", "RB", "RB", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};

class CardScreenTest : public ::testing::Test {
 protected:
  // Fills one team so that slot k of offence formation 3 holds player k, named "Al Back" plus k
  // and wearing 80 + k. Player 3 then becomes Jim Smith with 81, a number player 1 also wears, so
  // the tests tell these two apart by name.
  void SetUp() override {
    League.CurrentTeamSlot = Slot;
    League.SlotTeamNumber[Slot] = 1;
    // The trailing spaces are deliberate: the captions expected below have a single space after
    // the name, so the padding must be trimmed.
    League.SlotTeam[Slot].LocationName = "Tolvenmark     ";
    League.SlotTeam[Slot].Nickname = "Comets";
    League.TeamMiscRecords[1].HomeBackColor = 0x102030;
    League.TeamMiscRecords[1].HomeTextColor = 0xFFFFFF;
    Folders.PlayerPhotoFolder = "C:\\tolvenmark-data\\football\\PlayerPhotos\\";
    for (int k = 1; k <= LineupSlotCount; ++k) {
      Formations.OffenseSlotPositions[k][3] = OffenseLabels[k];
      League.OffenseLineups[Slot][3][k] = static_cast<uint8_t>(k);
      League.SlotPlayerIds[Slot][k].OffensePosition = OffenseLabels[k];
      League.PlayerFirstNames[Slot][k] = "Al";
      League.PlayerLastNames[Slot][k] = "Back" + std::to_string(k);
      League.SlotPlayerIds[Slot][k].UniformNumber = static_cast<uint8_t>(80 + k);
    }
    League.PlayerFirstNames[Slot][3] = "Jim";
    League.PlayerLastNames[Slot][3] = "Smith";
    League.SlotPlayerIds[Slot][3].UniformNumber = 81;
    CardBox.CardPlatoon = "O";
    CardBox.CardOffenseFormation = 3;
    CardBox.CardDefenseFormation = 1;
    // Requests pile up in a shared list, so it is emptied here to let a test count its own.
    ClearOpenedWindowRequests();
  }
  // Takes a box number counted from 0, one less than the lineup slot it shows.
  static const CardScreenCard& Box(int box) { return CardScreen.Cards[static_cast<std::size_t>(box)]; }
};

TEST_F(CardScreenTest, NameLinesAndAnEmptySlotShowingOnlyItsLabel) {
  League.SlotPlayerIds[Slot][6].UniformNumber = 0;
  // A lineup entry of 0 marks an empty slot. Both changes must come before the set-up call, which
  // builds the cards from the league state.
  League.OffenseLineups[Slot][3][4] = 0;
  SetupPlayerCardScreen();
  EXPECT_EQ(CardScreen.Caption, "Tolvenmark Offense: " + Formations.OffenseFormationNames[3]);
  EXPECT_EQ(Box(2).Card.Name.Text, "WR Jim Smith 81");
  EXPECT_EQ(Box(5).Card.Name.Text, "QB Al Back6");  // no number for uniform 0
  EXPECT_EQ(Box(8).Card.Name.Text, "C Al Back9 89");
  // This array is indexed by lineup slot, not by box: box 2 above and entry 3 here are the same
  // card.
  EXPECT_EQ(CardBox.CardSlotPlayer[3], 3);

  const PlayerCardModel& empty = Box(3).Card;
  EXPECT_EQ(empty.Name.Text, "WR");
  EXPECT_TRUE(empty.Visible);
  EXPECT_TRUE(empty.Name.Visible);
  EXPECT_EQ(CardBox.CardSlotPlayer[4], 0);
  EXPECT_FALSE(empty.Nickname.Visible || empty.Matchup.Visible || empty.RatingsBlock.Visible || empty.Badge.Visible ||
               empty.RatingsPanelVisible || empty.PhotoVisible || empty.LogoVisible || empty.UsageWarning.Visible);
  for (const CardLabel& l : empty.Identity) EXPECT_FALSE(l.Visible);
  for (const CardLabel& l : empty.Stats) EXPECT_FALSE(l.Visible);
  EXPECT_FALSE(Box(3).IconVisible || Box(3).PhotoFrameVisible);

  // Outside a game the current-game row is hidden; the real and replay rows show.
  const PlayerCardModel& wr = Box(2).Card;
  EXPECT_TRUE(wr.Stats[1].Visible && wr.Stats[2].Visible);
  EXPECT_FALSE(wr.Stats[3].Visible);
  // The hidden game row still gets its text, so visibility has to be tested by the flag and not by
  // an empty string.
  EXPECT_EQ(wr.Stats[3].Text, " G ");
  EXPECT_EQ(wr.Stats[0].Text, "   Rec  Yds  Avg Lg Td Run Avg");
  EXPECT_EQ(Box(2).BackColor, 0xDAEEF5);
}

TEST_F(CardScreenTest, FlexItemsNameThePlanChoiceWithAStarAndTheFlexNumber) {
  const int threeWide = OffenseFormationNamed("3 WR - 1 RB");
  // Formations 1 and 2 are the flex numbers and a failed lookup gives 0, so anything above 2 is a
  // real, fixed formation.
  ASSERT_GT(threeWide, 2);
  League.GamePlans[1].OffenseFormationChoices[1] = static_cast<uint8_t>(threeWide);
  CardBox.CardOffenseFormation = 1;
  SetupPlayerCardScreen();
  ASSERT_EQ(CardScreen.PlatoonItems.size(), 13u);
  // Item 0 is formation 1, a flex number. The plan's choice replaces its name, and the star and
  // number show which flex entry it came from.
  EXPECT_EQ(CardScreen.PlatoonItems[0], "3 WR - 1 RB* 1");
  EXPECT_EQ(CardScreen.PlatoonItems[1], Formations.OffenseFormationNames[2] + "* 2");  // no choice: its own name
  EXPECT_EQ(CardScreen.PlatoonItems[3], Formations.OffenseFormationNames[4]);
  EXPECT_EQ(CardScreen.PlatoonIndex, 0);
  // The caption keeps the plain name of the formation number.
  EXPECT_EQ(CardScreen.Caption, "Tolvenmark Offense: " + Formations.OffenseFormationNames[1]);
  // A last argument of 0 means the plan has no choice, and the item falls back to the formation's
  // own name.
  EXPECT_EQ(CardScreenPlatoonItem(true, 2, 0), Formations.DefenseFormationNames[2] + "* 2");

  CardBox.CardPlatoon = "D";
  SetupPlayerCardScreen();
  EXPECT_EQ(CardScreen.PlatoonItems.size(), 16u);
}

// The first half shows 4-4 as a fixed formation. The second selects flex number 1 with 2-4 as its
// choice, so the boxes must follow the chosen formation's counts rather than those of number 1.
TEST_F(CardScreenTest, FlexDefenceTakesTheChosenFormationsShape) {
  const int nickel = DefenseFormationNamed("2-4 Nickel"), stack = DefenseFormationNamed("4-4 Stack");
  ASSERT_GT(nickel, 2);
  ASSERT_GT(stack, 2);
  CardBox.CardPlatoon = "D";
  CardBox.CardDefenseFormation = stack;
  SetupPlayerCardScreen();
  const double W = CardScreen.Fit.Width, H = CardScreen.Fit.Height, S = CardScreen.Sizes.Width[9];
  EXPECT_EQ(Box(4).Card.Box.Top, R(0.06 * H));
  EXPECT_EQ(Box(4).Card.Box.Left, R(Box(0).Card.Box.Left + 1.03 * S));

  League.GamePlans[1].DefenseFormationChoices[1] = static_cast<uint8_t>(nickel);
  CardBox.CardDefenseFormation = 1;
  SetupPlayerCardScreen();
  // Box 2 is a lineman in the 4-4 but an outside backer in the 2-4, so its position proves that
  // the shape changed.
  EXPECT_EQ(Box(2).Card.Box.Left, R(W / 2 + 1.045 * S));
  EXPECT_EQ(Box(5).Card.Box.Left, R(W / 2 - 2.06 * S));
  EXPECT_EQ(Box(2).Card.Box.Height, CardScreen.Sizes.Height);
}

TEST_F(CardScreenTest, MissingOrSmallPhotoShowsTheFigureAndTheNumberBadgeWhateverTheSetting) {
  ProgramSettings.PlayerCardGenericImages = 0;
  // The two files sit on either side of the size limit: 51 bytes counts as a photo and 50 does
  // not. The host path matches the photo folder given in the fixture.
  test::WriteHostFile("tolvenmark-data/football/PlayerPhotos/big.jpg", std::string(51, 'x'));
  test::WriteHostFile("tolvenmark-data/football/PlayerPhotos/small.jpg", std::string(50, 'x'));
  League.SlotPlayerIds[Slot][1].UniformNumber = 0;  // no photo at all
  League.SlotPlayerRatings[Slot][2].PhotoFile = "big.jpg";
  League.SlotPlayerRatings[Slot][3].PhotoFile = "small.jpg";
  League.SlotPlayerRatings[Slot][4].PhotoFile = "..\\big.jpg";  // not a bare name: no photo
  SetupPlayerCardScreen();

  // A row with a photo expects no badge. The others expect the uniform number, with "00" for
  // uniform 0.
  struct Case {
    int box;
    bool photo;
    std::string badge;
  } cases[] = {{0, false, "00"}, {1, true, ""}, {2, false, "81"}, {3, false, "84"}};
  for (const Case& c : cases) {
    const CardScreenCard& card = Box(c.box);
    EXPECT_TRUE(card.Card.PhotoVisible) << c.box;
    // The photo area is visible in every row, so what tells the cases apart is which of the two is
    // filled: the photo file or the drawn figure.
    EXPECT_EQ(!card.Card.PhotoFile.empty(), c.photo) << c.box;
    EXPECT_EQ(card.Card.PhotoFigure.empty(), c.photo) << c.box;
    EXPECT_EQ(card.IconVisible, !c.photo) << c.box;
    if (!c.photo) {
      EXPECT_EQ(card.IconLabel.Text, c.badge) << c.box;
      EXPECT_NEAR(card.IconShape.Width, 0.67 * card.Card.Photo.Width, 1e-9);
      EXPECT_NEAR(card.IconLabel.Rect.Height, card.IconShape.Width * 32 / 35, 1e-9);
      EXPECT_EQ(card.IconFill, 0x102030);
    }
  }
  EXPECT_EQ(Box(1).Card.PhotoFile, "C:\\tolvenmark-data\\football\\PlayerPhotos\\big.jpg");
  EXPECT_EQ(CardScreenUniformBadge(7), "7");
}

TEST_F(CardScreenTest, ListSelectionsRunNothingWhileSettingUpAndRebuildOtherwise) {
  SetupPlayerCardScreen();
  EXPECT_EQ(CardBox.CardScreenSettingUp, 0);
  // While this flag is set, a list selection is ignored, so filling the list during set-up cannot
  // start another rebuild. Set-up leaves it at 0, as checked above.
  CardBox.CardScreenSettingUp = 1;
  CardScreenPlatoonClick(5);
  EXPECT_EQ(CardBox.CardOffenseFormation, 3);
  CardBox.CardScreenSettingUp = 0;
  CardScreenPlatoonClick(5);
  // List indexes count from 0 and formations from 1, so choosing item 5 selects formation 6.
  EXPECT_EQ(CardBox.CardOffenseFormation, 6);
  EXPECT_EQ(CardScreen.PlatoonIndex, 5);
  EXPECT_EQ(CardScreen.Caption, "Tolvenmark Offense: " + Formations.OffenseFormationNames[6]);
}

TEST_F(CardScreenTest, NameClickOpensThePlayerWindowForTheCardsPlayerOnly) {
  League.OffenseLineups[Slot][3][4] = 0;
  SetupPlayerCardScreen();
  CardScreenNameClick(3);  // the empty slot
  EXPECT_TRUE(OpenedWindowRequests().empty());
  // Box 2 leads to lineup slot 3 and from there to player 3. Both selectors are set to that player
  // along with the request for the window.
  CardScreenNameClick(2);
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "PLAYERFORM");
  EXPECT_EQ(TeamBoard.SelectedPlayerSlot, 3);
  EXPECT_EQ(League.CurrentPlayerIndex, 3);
}

TEST_F(CardScreenTest, DuringAGameTheDefenceButtonShowsTheDefenceAndClosingGivesBackTheSelectors) {
  Session.GameSessionActive = "Y";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.OffenseFormation = 3;
  Game.DefenseFormation = 5;
  Game.PlayboxState = "OFFENSE";
  League.SlotTeamNumber[2] = 2;
  League.SlotTeam[2].LocationName = "Daredizo";
  League.CurrentTeamSlot = 1;
  League.CurrentPlayerIndex = 9;
  League.CurrentTeamNumber = 1;
  CardBox.CardSlot = 4;
  TeamBoard.SelectedPlayerSlot = 12;
  // Opening has to run before activation: it keeps the selectors as they stand, and activation and
  // the clicks then change them. Closing puts back the kept values, which are checked at the end.
  CardScreenOpening();
  ActivatePlayerCardScreen();
  EXPECT_EQ(CardScreen.OffenseButton, "Tolvenmark Offense");
  EXPECT_EQ(CardScreen.DefenseButton, "Daredizo Defense");
  EXPECT_EQ(Box(2).Card.Name.Text, "WR Jim Smith 81");
  EXPECT_TRUE(Box(2).Card.Stats[3].Visible);  // the game row during a game

  // Button 2 shows the side on defence, so the current team moves to slot 2 and the formation
  // comes from the game, not from the card settings.
  CardScreenTeamClick(2);
  EXPECT_EQ(CardBox.CardPlatoon, "D");
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(CardBox.CardDefenseFormation, 5);
  EXPECT_EQ(CardScreen.Caption, "Daredizo Defense: " + Formations.DefenseFormationNames[5]);

  // Between calls the cards keep what they showed; the boxes are still sized and placed.
  CardScreenTeamClick(1);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  Game.PlayboxState = "KICKOFF";
  // The new first name is a probe: finding the old one on the card afterwards proves that set-up
  // did not refill the cards in this game state.
  League.PlayerFirstNames[Slot][3] = "Tom";
  SetupPlayerCardScreen();
  EXPECT_NE(Box(2).Card.Name.Text.find("Jim"), std::string::npos);
  EXPECT_EQ(Box(2).Card.Box.Width, CardScreen.Sizes.Width[2]);

  CardScreenClosing();
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(League.CurrentPlayerIndex, 9);
  EXPECT_EQ(League.CurrentTeamNumber, 1);
  EXPECT_EQ(CardBox.CardSlot, 4);
  EXPECT_EQ(TeamBoard.SelectedPlayerSlot, 12);
  EXPECT_EQ(PlayerBox.CardPanelIndex, 0);
}

TEST_F(CardScreenTest, WithTheRosterWindowOpenTheListsChooseAndTheButtonsOnlySwitchPlatoon) {
  RosterWindow.Shown = true;
  RosterWindow.Controls.At("OffenseList").ListIndex = 2;
  RosterWindow.Controls.At("DefenseList").ListIndex = 6;
  RosterWindow.Controls.At("LogoImage").Picture = "C:\\logos\\comets.bmp";
  Session.GameSessionActive = "Y";  // a game in progress changes nothing here
  // The sides are swapped and the game's formation differs from the lists, so any value taken from
  // the game instead of the roster window would show up below.
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  Game.PlayboxState = "KICKOFF";
  Game.OffenseFormation = 9;
  Game.CoveringDefender[3] = 5;
  ActivatePlayerCardScreen();
  EXPECT_EQ(CardBox.CardOffenseFormation, 3);
  EXPECT_EQ(CardBox.CardDefenseFormation, 7);
  EXPECT_EQ(CardScreen.OffenseButton, "Tolvenmark Offense");
  EXPECT_EQ(CardScreen.DefenseButton, "Tolvenmark Defense");
  // The roster's view draws whatever the game waits for, without the match-up line.
  EXPECT_EQ(Box(2).Card.Name.Text, "WR Jim Smith 81");
  EXPECT_FALSE(Box(2).Card.Matchup.Visible);
  EXPECT_TRUE(Box(2).Card.LogoVisible);
  EXPECT_EQ(Box(2).LogoFile, "C:\\logos\\comets.bmp");

  CardScreenTeamClick(2);
  EXPECT_EQ(CardBox.CardPlatoon, "D");
  // Outside the roster view this button moved to the other team. Here the team stays and just the
  // platoon changes.
  EXPECT_EQ(League.CurrentTeamSlot, Slot);
  EXPECT_EQ(CardBox.CardDefenseFormation, 7);
  EXPECT_EQ(CardScreen.Caption, "Tolvenmark Defense: " + Formations.DefenseFormationNames[7]);
}

// The game menu and the roster button set the one platoon and formations the screen reads.
TEST_F(CardScreenTest, TheOpenersSetTheSharedPlatoonAndFormations) {
  Session.CoachType[1] = "H";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.PlayboxState = "DEFENSE";
  // Set beforehand to show that the menu click clears it; left at 1, it would make the list ignore
  // selections.
  CardBox.CardScreenSettingUp = 1;
  CardsMenuClick();
  EXPECT_EQ(CardBox.CardPlatoon, "D");
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(CardBox.CardScreenSettingUp, 0);

  RosterWindow.Controls.At("SSTab1").Items = {"Off", "Def", "Spe"};
  RosterWindow.Controls.At("SSTab1").ListIndex = 1;
  RosterWindow.Controls.At("DefenseList").ListIndex = 4;
  // A leftover value: opening from the defence tab must reset the offence formation to 1 rather
  // than keep 9. The offence tab does the same to the defence formation further down.
  CardBox.CardOffenseFormation = 9;
  ASSERT_TRUE(RunRosterEntry("CardsCommand"));
  EXPECT_EQ(CardBox.CardPlatoon, "D");
  EXPECT_EQ(CardBox.CardDefenseFormation, 5);
  EXPECT_EQ(CardBox.CardOffenseFormation, 1);
  RosterWindow.Controls.At("SSTab1").ListIndex = 0;
  RosterWindow.Controls.At("OffenseList").ListIndex = 7;
  ASSERT_TRUE(RunRosterEntry("CardsCommand"));
  EXPECT_EQ(CardBox.CardPlatoon, "O");
  EXPECT_EQ(CardBox.CardOffenseFormation, 8);
  EXPECT_EQ(CardBox.CardDefenseFormation, 1);
  const std::vector<std::string> asked(OpenedWindowRequests().begin(), OpenedWindowRequests().end());
  // One request from the menu and two from the roster button, all for the same window.
  EXPECT_EQ(asked, (std::vector<std::string>{"FbPlayerCardsALL", "FbPlayerCardsALL", "FbPlayerCardsALL"}));
}

}  // namespace
}  // namespace gv
