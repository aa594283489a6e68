// Opening the lineup editing windows, and the pictures they show: what each opener sets
// before the window shows, what it refuses, and which picture files may be shown.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "roster/LineupWindows.h"
#include "RosterFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class LineupWindowOpenersTest : public test::RosterFixture {
 protected:
  void SetUp() override {
    RosterFixture::SetUp();
    // Set after the base set-up and kept as a pointer, so that the tests read the log of the
    // services now in use.
    messages_ = &UseHeadlessServices();
    // The list of requested windows outlives a single test; without this the exact comparisons
    // below would also see earlier requests.
    ClearOpenedWindowRequests();
    // A team without a location name shows no logo, so the logo test needs one here.
    League.SlotTeam[Slot].LocationName = "Harbor City";
  }
  HeadlessMessages* messages_ = nullptr;
};

// Case and surrounding spaces do not matter, but a separator, a colon or two dots in a row refuse
// the name, even in "x..y.jpg" where they lead nowhere. Of the extensions tried, jpg, jpeg, bmp
// and gif pass.
TEST_F(LineupWindowOpenersTest, PictureNamesMustBeBaseNamesOfAKnownKind) {
  const struct {
    const char* name;
    bool loadable;
  } cases[] = {
      {"logo.jpg", true},      {"LOGO.JPEG", true},     {"a.bmp", true},         {"b.GIF", true},
      {"logo.wmf", false},     {"logo.png", false},     {"..\\x.jpg", false},    {"a/b.jpg", false},
      {"C:logo.jpg", false},   {"x..y.jpg", false},     {"", false},             {"  team.jpg  ", true},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadablePictureName(c.name), c.loadable) << c.name;
}

TEST_F(LineupWindowOpenersTest, TeamLogoNeedsALongEnoughNameAndFile) {
  Folders.TeamLogoFolder = "C:\\Logos";
  ASSERT_TRUE(MakeFolder(Folders.TeamLogoFolder));
  test::WriteHostFile("Logos/harbor.jpg", std::string(50, 'x'));
  test::WriteHostFile("Logos/short1.jpg", std::string(49, 'x'));
  // Well over the size limit, so only the six-character name can be the reason for refusing it; in
  // the same way the wmf file fails only by its kind.
  test::WriteHostFile("Logos/ab.jpg", std::string(80, 'x'));
  test::WriteHostFile("Logos/harbor.wmf", std::string(80, 'x'));
  const struct {
    const char* name;
    bool shown;
  } cases[] = {{"harbor.jpg", true},   // 50 bytes: the least shown
               {"short1.jpg", false},  // 49 bytes
               {"ab.jpg", false},      // a name under 7 characters
               {"harbor.wmf", false},  // no reader for it
               {"absent.jpg", false}};
  // The case that shows a logo comes first, so each refusal after it also has to clear the path
  // left from before.
  for (const auto& c : cases) {
    League.TeamMiscRecords[Team].LogoImageFile = c.name;
    DisplayTeamLogo();
    EXPECT_EQ(!LineupWindows.LogoPath.empty(), c.shown) << c.name;
  }
  League.TeamMiscRecords[Team].LogoImageFile = "harbor.jpg";
  // The same file was accepted above, so the empty location name alone removes the logo.
  League.SlotTeam[Slot].LocationName = "";
  DisplayTeamLogo();
  EXPECT_TRUE(LineupWindows.LogoPath.empty());
}

// Exactly one of the two pictures is set after each call: the player's photo when it can be
// loaded, otherwise the stock one. Since the first case loads, the later ones also prove that the
// old photo is dropped.
TEST_F(LineupWindowOpenersTest, QuickSubPhotoFallsBackToTheStockRolePicture) {
  AddPlayer(1, "QB");
  StartGame();
  Game.OffenseSide = Slot;
  Game.DefenseSide = 2;
  Game.PlayboxState = "OFFENSE";
  Game.OffenseFormation = 3;
  Folders.PlayerPhotoFolder = "C:\\Photos";
  test::WriteHostFile("Photos/p1.jpg", "jpeg");
  test::WriteHostFile("Photos/p1.wmf", "wmf");
  LineupWindows.PickedTeam = Slot;
  LineupWindows.PickedPositionIndex = 6;
  LineupWindows.SelectedPlayerSlot = 1;
  const struct {
    const char* photo;
    bool shown;
  } cases[] = {{"p1.jpg", true}, {"p1.wmf", false}, {"missing.jpg", false}, {"..\\Photos\\p1.jpg", false}};
  // The last name leads back to an existing file and is still refused, because a photo must be
  // given as a bare file name.
  for (const auto& c : cases) {
    Ratings(1).PhotoFile = c.photo;
    DisplayQuickSubPlayers();
    EXPECT_EQ(!LineupWindows.QuickSubPhoto.empty(), c.shown) << c.photo;
    EXPECT_EQ(LineupWindows.QuickSubStockPicture.empty(), c.shown) << c.photo;
  }
}

// The refusal shows one message and requests no window; the same call goes through once a single
// player is on the team.
TEST_F(LineupWindowOpenersTest, UsageWindowRefusesATeamWithoutPlayers) {
  OpenUsageWindow();
  ASSERT_EQ(messages_->log.size(), 1u);
  EXPECT_EQ(messages_->log[0].text, "There are no players on this team!");
  EXPECT_EQ(messages_->log[0].title, "No Players!");
  EXPECT_TRUE(OpenedWindowRequests().empty());
  AddPlayer(1, "QB");
  OpenUsageWindow();
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"USAGEFORM"});
}

TEST_F(LineupWindowOpenersTest, GameDayWindowNeedsAPlayerTabAndBacksUpTheStatuses) {
  AddPlayer(1, "QB");
  Traits(1).GameDayList[4] = GameDayInactive;
  // Tab 18 is just past the last player tab: it is refused, while 17 is accepted with the same
  // roster.
  RosterWindow.Controls.At("ROSTERTAB").ListIndex = 18;
  OpenGameDayWindow();
  EXPECT_EQ(messages_->log.back().text, "Please select a player display tab!");
  EXPECT_TRUE(OpenedWindowRequests().empty());
  RosterWindow.Controls.At("ROSTERTAB").ListIndex = 17;
  OpenGameDayWindow();
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"FBScheduledGamesOff"});
  // The statuses are copied when the window is opened, entry 4 of player 1 landing at [1][4].
  EXPECT_EQ(LineupWindows.ScheduledGamesOffBackup[1][4], GameDayInactive);
}

TEST_F(LineupWindowOpenersTest, RosterRowsCountOnlyTheClubsSlots) {
  AddPlayer(1, "QB");
  AddPlayer(3, "WR");
  Id(4).TeamNumber = Team + 1;
  // With an empty grid the rows are the team's slots in rising order. Slot 4 is left out because
  // its player belongs to another team.
  EXPECT_EQ(RosterWindowRows(), (std::vector<int>{1, 3}));
  // The roster grid's rows: only roster slots of the team's players count.
  for (const char* cell : {"3", "0", "101", "4", "1", "-2", "x"}) RosterWindow.Grid.AddItem(cell);
  // Once the grid has rows, its order is kept, so 3 comes before 1. The cells 0, 101, -2 and x are
  // dropped, as is slot 4.
  EXPECT_EQ(RosterWindowRows(), (std::vector<int>{3, 1}));
}

TEST_F(LineupWindowOpenersTest, LineupButtonsShowTheSnapsFormationOnTheirTab) {
  // The offense is put in slot 2, so the first click has to move the current slot and number to
  // that team, and the second has to move them back to slot 1.
  League.SlotTeamNumber[2] = Team + 1;
  StartGame();
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  Game.OffenseFormation = 7;
  Game.DefenseFormation = 4;
  OffenseLineupCommandClick();
  EXPECT_EQ(LineupWindows.LineupTab, 0);
  EXPECT_EQ(LineupWindows.LineupOffenseFormation, 7);
  // The side not being shown falls back to formation 1 instead of the snap's 4; the defense button
  // does the reverse, replacing the 7 left by the first click.
  EXPECT_EQ(LineupWindows.LineupDefenseFormation, 1);
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(League.CurrentTeamNumber, Team + 1);
  DefenseLineupCommandClick();
  EXPECT_EQ(LineupWindows.LineupTab, 1);
  EXPECT_EQ(LineupWindows.LineupDefenseFormation, 4);
  EXPECT_EQ(LineupWindows.LineupOffenseFormation, 1);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{"FBLineup", "FBLineup"}));
}

TEST_F(LineupWindowOpenersTest, APlayerClickSetsTheQuickSubInputs) {
  StartGame();
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.PlayboxState = "OFFENSE";
  Game.OffenseFormation = 3;
  // Formation 3, position 4: the click finds the player through the formation on the field and the
  // label's position.
  OffenseAt(3, 4) = 12;
  ClickGamePlayerLabel(1, 4);
  EXPECT_EQ(LineupWindows.PickedTeam, 1);
  EXPECT_EQ(LineupWindows.PickedPositionIndex, 4);
  EXPECT_EQ(LineupWindows.SelectedPlayerSlot, 12);
  EXPECT_EQ(LineupWindows.QuickSubWindowOpen, 0);
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"FbQuickSub2020"});
  // A punt return always fills the first returner.
  Game.PlayboxState = "PUNTRETURN";
  League.PuntReturner1[2] = 30;
  // Label 9 is clicked, yet position 1 is picked. The player comes from the first returner of the
  // clicked team, slot 2, and not from a lineup.
  ClickGamePlayerLabel(2, 9);
  EXPECT_EQ(LineupWindows.PickedPositionIndex, 1);
  EXPECT_EQ(LineupWindows.SelectedPlayerSlot, 30);
}

}  // namespace
}  // namespace gv
