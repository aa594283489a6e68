// The roster window's photo row: which players get a place, the number icon's text, and the
// photo or the role's stock picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "roster/RosterPhotoRow.h"
#include "roster/RosterWindow.h"
#include "RosterGridFixture.h"

namespace gv {
namespace {

// Each test fills the grid with GridRows, calls DisplayPlayerPhotos and then reads the places back
// through Placed and Place. The places are numbered from 1, so the first entry of Placed belongs
// to place 1.
class RosterPhotoRowTest : public test::RosterGridFixture {
 protected:
  void SetUp() override {
    RosterGridFixture::SetUp();
    // The row reloads the rules: their one-time defaults are applied before the team is built.
    ASSERT_TRUE(LoadLeagueRules());
    RosterWindow.Shown = true;
    RosterWindow.PhotosPerRow = 12;
    for (int k = 1; k <= 20; ++k) {
      RosterWindow.Controls.At("PlayerImage", k).Height = 1400;
      RosterWindow.Controls.At("PlayerImageLabel", k).Width = 1000;
    }
  }
  // The roster grid lists these roster slots, on tab `tab`.
  static void GridRows(const char* tab, const std::vector<int>& players) {
    Control("ROSTERTAB").Items = RosterTabCaptions();
    Control("ROSTERTAB").ListIndex = TabOf(tab);
    GridData& g = RosterWindow.Grid;
    // Row 0 is the header, hence one row more than there are players; column 0 holds the roster
    // slot as text.
    g.SetRows(static_cast<int>(players.size()) + 1);
    for (std::size_t r = 0; r < players.size(); ++r) g.SetText(static_cast<int>(r + 1), 0, std::to_string(players[r]));
  }
  static std::vector<int> Placed() {
    std::vector<int> out;
    for (int k = 1; k <= RosterWindow.PhotosShown; ++k) out.push_back(RosterWindow.PhotoSlotPlayer[k]);
    return out;
  }
  static FormControl& Place(const char* name, int k) { return RosterWindow.Controls.At(name, k); }
};

// Eight grid rows are fewer than the twelve places per row. The even slots have no offensive
// position, yet they keep their places on the "Off" tab.
TEST_F(RosterPhotoRowTest, FewerRowsThanPlacesGiveEveryPlayerAPlace) {
  std::vector<int> players;
  for (int p = 1; p <= 8; ++p) {
    AddListed(p, p % 2 == 0 ? "" : "WR");  // half of them without an offensive position
    players.push_back(p);
  }
  GridRows("Off", players);
  Control("STStarterCheck").Checked = false;
  DisplayPlayerPhotos();
  EXPECT_EQ(Placed(), players);
}

TEST_F(RosterPhotoRowTest, StartersOfFormationOneComeInSlotOrderWithGridRowsForEmptySlots) {
  std::vector<int> players;
  for (int p = 1; p <= 14; ++p) {
    AddListed(p, "WR");
    players.push_back(p);
  }
  GridRows("Off", players);
  OffenseAt(1, 1) = 9;
  OffenseAt(1, 2) = 0;  // empty: the player of grid row 2
  OffenseAt(1, 3) = 5;
  Control("STStarterCheck").Checked = true;
  DisplayPlayerPhotos();
  // Stops the test here if fewer than three places were filled, since the next lines index the
  // list directly.
  ASSERT_GE(Placed().size(), 3u);
  EXPECT_EQ(Placed()[0], 9);
  EXPECT_EQ(Placed()[1], 2);
  EXPECT_EQ(Placed()[2], 5);
  EXPECT_EQ(Placed().size(), 11u);  // the "Off" tab looks at eleven rows
}

// Number 0 is written "00", 7 stays a single digit, and 120 has three digits, so the position
// takes its place. The label under the picture joins name and position with a carriage return.
TEST_F(RosterPhotoRowTest, NumberIconShowsTwoDigitsOrThePosition) {
  AddListed(1, "QB");
  Id(1).UniformNumber = 0;
  AddListed(2, "RB");
  Id(2).UniformNumber = 120;
  AddListed(3, "WR");
  Id(3).UniformNumber = 7;
  GridRows("Off", {1, 2, 3});
  DisplayPlayerPhotos();
  EXPECT_EQ(Place("IconLabel", 1).Caption, "00");
  EXPECT_EQ(Place("IconLabel", 2).Caption, "RB");
  EXPECT_EQ(Place("IconLabel", 3).Caption, "7");
  EXPECT_EQ(Place("PlayerImageLabel", 3).Caption, "Player3\rWR");
}

// The size limit lies between 50 bytes (refused) and 51 (taken). The extension is compared without
// regard to case, a .png is refused at 500 bytes, and a name that climbs out of the folder is
// refused although its file exists.
TEST_F(RosterPhotoRowTest, OnlyAPictureFileOverFiftyBytesIsUsedAsThePhoto) {
  struct Case {
    const char* name;
    std::size_t bytes;
    bool photo;
  };
  // The photo folder is the one the rules name (the row reloads them).
  ASSERT_TRUE(LoadLeagueRules());
  const std::string folder = Folders.PlayerPhotoFolder;
  // The search starts at index 3 to step over a drive root such as C:\, then makes each parent
  // folder before the one inside it.
  for (std::size_t at = folder.find('\\', 3); at != std::string::npos; at = folder.find('\\', at + 1))
    MakeFolder(folder.substr(0, at));
  MakeFolder(folder);
  const Case cases[] = {{"a.jpg", 51, true},  {"b.jpg", 50, false}, {"c.png", 500, false},
                        {"d.JPEG", 80, true}, {"..\\e.jpg", 80, false}, {"missing.gif", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AddListed(1, "QB");
    League.SlotPlayerRatings[Slot][1].PhotoFile = c.name;
    // A size of 0 stands for a file that is not there, so none is written.
    if (c.bytes > 0) WriteFileBytes(Folders.PlayerPhotoFolder + c.name, std::string(c.bytes, 'x'));
    GridRows("Off", {1});
    DisplayPlayerPhotos();
    const FormControl& picture = Place("PlayerImage", 1);
    EXPECT_TRUE(picture.Visible);
    if (c.photo) {
      EXPECT_EQ(picture.Picture, Folders.PlayerPhotoFolder + c.name);
      EXPECT_FALSE(Place("IconShape", 1).Visible);
    } else {
      // The stock picture is recognised by "Image" in its path; with it the number icon is shown,
      // which a real photo hides.
      EXPECT_NE(picture.Picture.find("Image"), std::string::npos) << picture.Picture;
      EXPECT_TRUE(Place("IconShape", 1).Visible);
      EXPECT_TRUE(Place("IconLabel", 1).Visible);
    }
  }
}

TEST_F(RosterPhotoRowTest, AClickOnAPlaceOpensItsPlayerAndAnEmptyPlaceNothing) {
  AddListed(4, "QB");
  AddListed(6, "RB");
  GridRows("Off", {4, 6});
  DisplayPlayerPhotos();
  ClearOpenedWindowRequests();
  // Place 0 is below the range, 3 lies past the two filled places and 21 past the twenty picture
  // controls set up above.
  for (int place : {0, 3, 21}) EXPECT_FALSE(RosterPhotoClick(place)) << place;
  EXPECT_TRUE(OpenedWindowRequests().empty());
  ASSERT_TRUE(RosterPhotoClick(2));
  EXPECT_EQ(League.CurrentPlayerIndex, 6);
  EXPECT_EQ(RosterWindow.SelectedPlayerSlot, 6);
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "PLAYERFORM");
}

}  // namespace
}  // namespace gv
