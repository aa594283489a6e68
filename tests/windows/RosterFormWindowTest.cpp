// The team roster window on the screen: opened for a team of the fixture league, its header
// and tabs read as the user sees them, a quarterback double-clicked into the lineup, the
// header sort, and the layout on a low screen.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/SettingsHooks.h"
#include "league/TeamLoad.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/RosterWindow.h"
#include "roster/windows/ROSTERFORM.h"
#include "reports/windows/TEAMREPORTS.h"
#include "stats/GameFilm.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "EveryButtonActs.h"
#include "ModalWindowTesting.h"
#include "VisibleText.h"

namespace gv {
namespace {

// This is the league's team number. The tests load the team into slot 1, so a bare 1 in
// SlotTeam[1], SlotPlayerIds[1] or OffenseLineups[1] is the slot, while TeamCityNames and roster
// file names go by this number.
constexpr int Team = 1;

// Gives each test a fixture league with a known team 1 and a registered roster window. A test that
// needs other team data loads the team into slot 1 again, edits it and saves it before opening the
// window.
class RosterFormWindowTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    messages_ = &UseHeadlessServices();
    // Default for tests that don't care about size. Layout tests set a smaller screen themselves,
    // before the window opens.
    test::SetScreen(1920, 1080);
    // The settings name their own league folder: the fixture league stays the one open.
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    // The fixture's team 1 becomes the 1985 Boston Patriots, 11-5, at the neutral park.
    test::LoadTeamInto(Team, 1);
    // The edits go to the slot's copy in memory, so SaveTeamFrom has to come after the last of
    // them.
    TeamRecord& team = League.SlotTeam[1];
    team.LocationName = "Boston";
    team.Nickname = "Patriots";
    team.SeasonYear = 1985;
    team.Wins = 11;
    team.Losses = 5;
    team.Ties = 0;
    // The caption test relies on this park: it expects an empty StadiumLabel.
    team.HomePark = 1;
    test::SaveTeamFrom(Team, 1);
    // City names have a table of their own, indexed by team number, so it is set along with the
    // slot's LocationName to keep the two in agreement.
    League.TeamCityNames[Team] = "Boston";
    RegisterRosterWindow();
  }
  // Drops the registration made in SetUp, so that it does not carry over into the next test.
  void TearDown() override { ClearRegisteredWindows(); }


  // Opens the window for the team and runs `act` while it is shown.
  static bool WhileShown(const std::function<void(ROSTERFORM&)>& act) {
    // The result tells whether the window came up. Callers must check it: if `act` never ran, none
    // of the expectations inside it ran either, and the test would pass without testing anything.
    return test::ActWhenShown<ROSTERFORM>(act, [] { OpenRosterForTeam(Team); });
  }
  // Borrowed from UseHeadlessServices; the fixture does not delete it.
  HeadlessMessages* messages_ = nullptr;
};

// Finds a descendant by object name and by class, so a widget of another class under the same name
// counts as missing. A gtest ASSERT needs a void function, so a miss is only recorded here and
// null is returned; a caller that wants to stop must assert on the pointer itself.
template <class W>
W* Child(QWidget& window, const char* name) {
  W* child = window.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// The row of the roster grid whose column 0 holds roster slot p, -1 none.
int RowOf(QTableWidget* grid, int p) {
  // Starts at 1 because row 0 of the grid is a hidden row and not a player.
  for (int r = 1; r < grid->rowCount(); ++r)
    if (grid->item(r, 0) != nullptr && grid->item(r, 0)->text() == QString::number(p)) return r;
  return -1;
}

TEST_F(RosterFormWindowTest, OpensWithTheTeamsCaptionsAndTabs) {
  const bool shown = WhileShown([](ROSTERFORM& w) {
    EXPECT_EQ(w.windowTitle(), " 1985 Boston Patriots Roster");
    EXPECT_EQ(Child<QPushButton>(w, "TeamButton")->text(), "1985 Boston Patriots  11-5");
    EXPECT_EQ(Child<QLabel>(w, "StadiumLabel")->text(), "");
    auto* tabs = Child<QTabBar>(w, "ROSTERTAB");
    // An ASSERT inside the lambda leaves only the lambda. The window still counts as shown, and
    // the checks after WhileShown still run.
    ASSERT_EQ(tabs->count(), 21);
    EXPECT_EQ(tabs->tabText(0), "Off");
    EXPECT_EQ(tabs->tabText(18), "Team");
    EXPECT_EQ(tabs->tabText(20), "History");
    EXPECT_EQ(Child<QListWidget>(w, "List9")->count(), 11);
    EXPECT_TRUE(Child<QLabel>(w, "PlayerCountLabel")->text().contains(" Players - "));
  });
  EXPECT_TRUE(shown);
  // Read after the window has closed: the caller context stays behind, while the Shown flag must
  // have been reset.
  EXPECT_EQ(Game.WindowCallerContext, "ROSTER");
  EXPECT_FALSE(RosterWindow.Shown);
}

// Every button of the window does what its caption says or is disabled: "Modify Team" and
// "Stats" were shown, enabled, and did nothing.
TEST_F(RosterFormWindowTest, EveryButtonDoesWhatItSaysOrIsDisabled) {
  // The team has no kickers or punter, so that "Autofill Lineups" has special teams to fill.
  test::LoadTeamInto(Team, 1);
  League.Punter[1] = 0;
  League.FieldGoalKicker[1] = 0;
  League.KickoffKicker[1] = 0;
  test::SaveTeamFrom(Team, 1);
  std::vector<std::string> idle;
  bool pressedModifyTeam = false;
  const bool shown = WhileShown([&](ROSTERFORM& w) {
    idle = test::ButtonsThatDoNothing(w, {"PLAYGAME"});
    // Reached only once ButtonsThatDoNothing has returned, so an empty list can be told from a run
    // that never finished.
    pressedModifyTeam = true;
  });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(pressedModifyTeam);
  // Comparing with an empty list, and not just testing empty(), makes a failure print the names of
  // the idle buttons.
  EXPECT_EQ(idle, std::vector<std::string>{});

  // The two named: each opens its window.
  for (const auto& [name, window] : {std::pair{"ModifyTeamCommand", "FbModifyTeamInformation"},
                                     std::pair{"StatsCommand", "TEAMREPORTS"}}) {
    // A plain copy, because a lambda cannot capture a structured binding before C++20.
    const char* button = name;
    // Cleared on each pass, so that a request left from the button before cannot satisfy the
    // search below.
    ClearOpenedWindowRequests();
    EXPECT_TRUE(WhileShown([button](ROSTERFORM& w) { Child<QPushButton>(w, button)->click(); }));
    const std::vector<std::string>& asked = OpenedWindowRequests();
    EXPECT_NE(std::find(asked.begin(), asked.end(), window), asked.end()) << button;
  }
}

// The team's statistics window opened by "Stats" lays itself out for its own size; back in the
// roster window every tab strip stands where it stood, clear of the "Lineups" button.
TEST_F(RosterFormWindowTest, AfterTheStatsWindowTheTabStripsStandWhereTheyStood) {
  test::SetScreen(1280, 800);
  // SetUp registers only the roster window. Here the reports window must really open, not just be
  // asked for.
  RegisterTeamReportsWindow();
  const bool shown = WhileShown([](ROSTERFORM& w) {
    // Lets pending layout events run first, so that the places recorded are the settled ones.
    QApplication::processEvents();
    std::vector<std::pair<QTabBar*, QRect>> before;
    for (QTabBar* bar : w.findChildren<QTabBar*>())
      if (bar->isVisible()) before.emplace_back(bar, QRect(bar->mapTo(&w, QPoint(0, 0)), bar->size()));
    // With no visible strip the comparison loop below would check nothing and pass.
    ASSERT_FALSE(before.empty());
    auto* lineups = Child<QPushButton>(w, "BuildLineupsCommand");
    ASSERT_NE(lineups, nullptr);
    // The inner window is opened from within the outer one's action. Nothing is done in it;
    // opening it and coming back is enough to disturb the layout if its scaling leaks into the
    // roster window.
    const bool opened =
        test::ActWhenShown<TEAMREPORTS>([](TEAMREPORTS&) {}, [&] { Child<QPushButton>(w, "StatsCommand")->click(); });
    EXPECT_TRUE(opened) << "the team's statistics window did not open";
    QApplication::processEvents();
    // Mapped to window coordinates like the strips, since widgets with different parents can't be
    // compared by geometry().
    const QRect button(lineups->mapTo(&w, QPoint(0, 0)), lineups->size());
    for (const auto& [bar, place] : before) {
      const QRect now(bar->mapTo(&w, QPoint(0, 0)), bar->size());
      EXPECT_EQ(now, place) << bar->objectName().toStdString();
      if (lineups->isVisible() && bar->isVisible())
        EXPECT_FALSE(now.intersects(button)) << bar->objectName().toStdString() << " under the Lineups button";
    }
  });
  EXPECT_TRUE(shown);
}

// The captions under the starters' photos: a long surname on a screen of 1280 x 800 showed cut
// ("Scarborough" lost its last letter). Every caption of the row shows its whole name.
TEST_F(RosterFormWindowTest, ThePhotoCaptionsShowLongSurnamesWhole) {
  test::SetScreen(1280, 800);
  test::LoadTeamInto(Team, 1);
  // Roster slots count from 1, and a slot with a blank name is left alone as empty.
  for (int p = 1; p <= RosterSize; ++p) {
    PlayerIdentity& id = League.SlotPlayerIds[1][p];
    if (Trim(id.FullName).empty()) continue;
    id.FullName = "Scarborough,Al";
    // The short name is deliberately a cut form of the surname. A caption built from it would read
    // "Scarborou" and fail the search for "Scarborough" below.
    id.ShortName = "Scarborou";
  }
  test::SaveTeamFrom(Team, 1);
  const bool shown = WhileShown([](ROSTERFORM& w) {
    // Runs the event loop for a moment so that the captions have their final size before they are
    // measured.
    QTest::qWait(50);
    int captions = 0;
    for (QLabel* label : w.findChildren<QLabel*>()) {
      if (!label->objectName().startsWith("PlayerImageLabel") || !label->isVisible()) continue;
      ++captions;
      EXPECT_TRUE(label->text().contains("Scarborough")) << label->text().toStdString();
    }
    // Guards against an empty loop: there must be a caption for each of at least eleven starters.
    EXPECT_GE(captions, 11);
    for (const std::string& cut : test::CutLabels(w)) ADD_FAILURE() << cut;
  });
  EXPECT_TRUE(shown);
}

// The tab strips stand on the window's dark background: drawn with it under black captions,
// they showed as black bars. Each must show light tabs with dark captions on them.
TEST_F(RosterFormWindowTest, EveryTabStripShowsReadableCaptions) {
  const bool shown = WhileShown([](ROSTERFORM& w) {
    int strips = 0;
    for (QTabBar* bar : w.findChildren<QTabBar*>()) {
      if (!bar->isVisible() || bar->count() == 0) continue;
      ++strips;
      // Renders the strip as it is painted, so the test judges the actual pixels and not the
      // palette or style settings.
      const QImage image = bar->grab().toImage();
      int light = 0, dark = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const int v = QColor(image.pixel(x, y)).lightness();
          // Lightness runs from 0 to 255. Pixels from 80 to 160 count as neither light nor dark,
          // which keeps smoothed letter edges out of both sums.
          if (v > 160) ++light;
          if (v < 80) ++dark;
        }
      // A double, because dividing two ints would cut the share down to 0. For a strip of 400 x
      // 30, 12000 pixels, more than 3600 must be light; an all-black strip has none and fails.
      const double all = static_cast<double>(image.width() * image.height());
      EXPECT_GT(light / all, 0.3) << bar->objectName().toStdString();
      EXPECT_GT(dark, 0) << bar->objectName().toStdString();
    }
    EXPECT_GE(strips, 2);
  });
  EXPECT_TRUE(shown);
}

// With both names "Boston" the title is " 1985 Boston": the name is not repeated and the word
// "Roster" is dropped as well.
TEST_F(RosterFormWindowTest, NicknameEqualToTheLocationLeavesTheRosterWordOut) {
  test::LoadTeamInto(Team, 1);
  League.SlotTeam[1].Nickname = "Boston";
  test::SaveTeamFrom(Team, 1);
  EXPECT_TRUE(WhileShown([](ROSTERFORM& w) { EXPECT_EQ(w.windowTitle(), " 1985 Boston"); }));
}

// Follows one assignment from the mouse to the roster file: pick a quarterback in the grid, choose
// the first formation, double-click the sixth lineup row, then read the saved bytes. Formation 12
// must keep its own quarterback.
TEST_F(RosterFormWindowTest, QuarterbackDoubleClickedIntoSlotSixIsSavedForFormationsOneToEleven) {
  int qb = 0, starter12 = 0;
  const bool shown = WhileShown([&](ROSTERFORM& w) {
    auto* grid = Child<QTableWidget>(w, "Grid");
    // Takes the first quarterback who is not already in position 6 of formation 1 and who has a
    // row in the grid. Choosing the current starter would change nothing and prove nothing.
    for (int p = 1; p <= RosterSize && qb == 0; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == Team && Trim(League.SlotPlayerIds[1][p].OffensePosition) == "QB" &&
          League.OffenseLineups[1][1][6] != p && RowOf(grid, p) > 0)
        qb = p;
    ASSERT_NE(qb, 0) << "the fixture team lists a second quarterback";
    // Noted before the double-click, for the comparison at the end.
    starter12 = League.OffenseLineups[1][12][6];
    const int row = RowOf(grid, qb);
    // The click below uses viewport coordinates, so the row has to be scrolled into view or the
    // click would miss it.
    grid->scrollToItem(grid->item(row, 4));
    // Mouse events go to the viewport because item views take them there, not on the outer widget.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 4)).center());
    ASSERT_EQ(RosterWindow.SelectedPlayerSlot, qb);
    Child<QTabBar>(w, "SSTab1")->setCurrentIndex(0);
    auto* formations = Child<QListWidget>(w, "OffenseList");
    QTest::mouseClick(formations->viewport(), Qt::LeftButton, {},
                      formations->visualItemRect(formations->item(0)).center());
    auto* list9 = Child<QListWidget>(w, "List9");
    // List rows count from 0, so item 5 is lineup position 6.
    const QPoint slot6 = list9->visualItemRect(list9->item(5)).center();
    QTest::mouseClick(list9->viewport(), Qt::LeftButton, {}, slot6);
    QTest::mouseDClick(list9->viewport(), Qt::LeftButton, {}, slot6);
    EXPECT_TRUE(list9->item(5)->text().contains(QString::fromStdString(Trim(League.PlayerShortNames[1][qb]))));
  });
  ASSERT_TRUE(shown);
  // Asserted again, since the ASSERT in the lambda could not end the test itself.
  ASSERT_NE(qb, 0);
  // A file that can't be read becomes an empty string, and at() below then throws, which fails the
  // test instead of reading out of bounds.
  const std::string roster = ReadFileBytes(Folders.LeagueFolder + RosterFileName(Team)).value_or("");
  const int64_t record = RosterRecordNumber(RosterFormat2004, qb, PlayerRecordKind::Ratings);
  // Record numbers count from 1, so record 3 starts at 2 * PlayerRecordLength. Within it, bytes 59
  // to 69 are eleven positions, one for each of formations 1 to 11, and each must hold 6.
  for (int offset = 59; offset <= 69; ++offset)
    EXPECT_EQ(static_cast<uint8_t>(roster.at(static_cast<std::size_t>((record - 1) * PlayerRecordLength + offset))), 6)
        << offset;
  // Without this, an unchanged formation 12 could simply mean that the same player was there all
  // along.
  EXPECT_NE(starter12, qb);
  EXPECT_EQ(League.OffenseLineups[1][12][6], starter12);
}

// The sort orders are kept per tab at the tab index plus one: the "QB" tab is index 1 and uses
// entry 2. The first click on column 3 leaves order 2 and the second flips it to 1.
TEST_F(RosterFormWindowTest, HeaderClicksSortAndFlipTheDirection) {
  const bool shown = WhileShown([](ROSTERFORM& w) {
    auto* tabs = Child<QTabBar>(w, "ROSTERTAB");
    tabs->setCurrentIndex(1);  // "QB"
    auto* header = Child<QTableWidget>(w, "RosterGridHeader");
    const auto clickPos = [header] {
      QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->visualItemRect(header->item(0, 3)).center());
    };
    clickPos();
    EXPECT_EQ(RosterWindow.RosterSortColumn, 3);
    EXPECT_EQ(ProgramSettings.RosterTabSortOrders[2], 2);
    clickPos();
    EXPECT_EQ(ProgramSettings.RosterTabSortOrders[2], 1);
  });
  EXPECT_TRUE(shown);
}

// At 1280 wide the window should be 0.9 * 1280 = 1152 pixels, give or take one for rounding. Equal
// X and Y scales mean that the layout shrinks without being stretched.
TEST_F(RosterFormWindowTest, OnALowScreenTheWindowTakesNinetyPercentAndItsPartsDoNotOverlap) {
  test::SetScreen(1280, 768);
  const bool shown = WhileShown([](ROSTERFORM& w) {
    EXPECT_NEAR(w.width(), 0.9 * 1280, 1.0);
    EXPECT_NEAR(WindowLook.LayoutScaleX, WindowLook.LayoutScaleY, 0.001);
    const QRect list9 = Child<QWidget>(w, "List9")->geometry();
    const QRect offense = Child<QWidget>(w, "OffenseList")->geometry();
    const QRect help = Child<QWidget>(w, "OffHelpLabel")->geometry();
    EXPECT_LE(list9.bottom(), offense.top());
    EXPECT_LE(offense.bottom(), help.top());
    for (const auto& [strip, grid] : {std::pair{"SkillDepthTab", "SkillDepthGrid"}, std::pair{"LineDepthTab", "LineDepthGrid"},
                                      std::pair{"DefenseDepthTab", "DefenseDepthGrid"}}) {
      // Compared in layout units, not pixels: each depth tab strip must be centred over its grid,
      // whatever their widths.
      const FormControl& s = RosterWindow.Controls.At(strip);
      const FormControl& g = RosterWindow.Controls.At(grid);
      EXPECT_NEAR(s.Left + s.Width / 2, g.Left + g.Width / 2, 1.0) << grid;
    }
    const QRect grid = Child<QWidget>(w, "Grid")->geometry();
    const QWidget* box = Child<QWidget>(w, "PlayerPhotoBox");
    const QRect frame = Child<QWidget>(w, "RosterDisplayOptionsFrame")->geometry();
    // The photo box, when shown, lies between the grid and the options frame, so it is then the
    // grid's lower limit; otherwise the frame is.
    EXPECT_LE(grid.bottom(), (box->isVisible() ? box->geometry() : frame).top());
  });
  EXPECT_TRUE(shown);
}

TEST_F(RosterFormWindowTest, QuarterbackTabShowsItsHeadersAndIsRemembered) {
  const bool shown = WhileShown([](ROSTERFORM& w) {
    auto* tabs = Child<QTabBar>(w, "ROSTERTAB");
    tabs->setCurrentIndex(1);  // "QB"
    EXPECT_EQ(ProgramSettings.RosterTabChoice, 1);
    auto* header = Child<QTableWidget>(w, "RosterGridHeader");
    ASSERT_EQ(header->columnCount(), 29);
    const char* const expected[] = {"Status", "Pos", "Player", "Age", "  G", "Cmp", " Att"};
    // The array starts at header column 2, so column 5 is checked against expected[3], "Age". That
    // caption is filled in even though the column is hidden.
    for (int c = 2; c <= 8; ++c) EXPECT_EQ(header->item(0, c)->text().toStdString(), expected[c - 2]) << c;
    EXPECT_EQ(header->item(0, 26)->text(), "Pre");
    EXPECT_EQ(header->item(0, 27)->text(), "Dur");
    EXPECT_TRUE(header->isColumnHidden(5));  // Age is off
    EXPECT_FALSE(header->isColumnHidden(4));
    // Every row is a quarterback.
    auto* grid = Child<QTableWidget>(w, "Grid");
    // Row 0 is hidden, so there must be at least one more row for the loop below to check a
    // player.
    ASSERT_GT(grid->rowCount(), 1);
    EXPECT_TRUE(grid->isRowHidden(0));
    for (int r = 1; r < grid->rowCount(); ++r) EXPECT_TRUE(grid->item(r, 3)->text().startsWith("QB")) << r;
  });
  EXPECT_TRUE(shown);
}

// Clicking the position header on the offence tab sorts by the keys in grid column 1, not by the
// text of column 3. The order starts at 2 and flips to 1, which is ascending.
TEST_F(RosterFormWindowTest, OffenceHeaderPositionClickFlipsToAscendingKeys) {
  const bool shown = WhileShown([](ROSTERFORM& w) {
    auto* tabs = Child<QTabBar>(w, "ROSTERTAB");
    tabs->setCurrentIndex(0);
    ASSERT_EQ(RosterTabIndex(), 0);
    ASSERT_EQ(ProgramSettings.RosterTabSortOrders[1], 2);
    auto* header = Child<QTableWidget>(w, "RosterGridHeader");
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->visualItemRect(header->item(0, 3)).center());
    EXPECT_EQ(ProgramSettings.RosterTabSortColumns[1], 1);
    EXPECT_EQ(ProgramSettings.RosterTabSortOrders[1], 1);
    auto* grid = Child<QTableWidget>(w, "Grid");
    // Comparing neighbours needs at least two player rows after the hidden one.
    ASSERT_GT(grid->rowCount(), 2);
    // Keys are compared as numbers, since as text "10" would come before "9". Equal keys are
    // allowed.
    for (int r = 2; r < grid->rowCount(); ++r)
      EXPECT_LE(grid->item(r - 1, 1)->text().toLongLong(), grid->item(r, 1)->text().toLongLong()) << r;
  });
  EXPECT_TRUE(shown);
}

TEST_F(RosterFormWindowTest, GridStandsUnderItsHeaderAndAboveTheOptionsAtLowResolution) {
  test::SetScreen(1024, 768);
  // The window is opened twice, with photos on and off, because the photo box takes its height
  // from the grid.
  for (const uint8_t photos : {uint8_t{1}, uint8_t{0}}) {
    ProgramSettings.RosterPhotos = photos;
    const bool shown = WhileShown([photos](ROSTERFORM& w) {
      const FormControl& header = RosterWindow.Controls.At("RosterGridHeader");
      const FormControl& grid = RosterWindow.Controls.At("Grid");
      const FormControl& box = RosterWindow.Controls.At("PlayerPhotoBox");
      const FormControl& frame = RosterWindow.Controls.At("RosterDisplayOptionsFrame");
      EXPECT_EQ(grid.Left, header.Left);
      EXPECT_DOUBLE_EQ(grid.Top, header.Top + header.Height);
      EXPECT_EQ(box.Visible, photos == 1);
      // The grid ends 100 layout units above whatever lies under it. With a frame at 6000 and a
      // box 1500 high, it ends at 4400 with photos and at 5900 without.
      EXPECT_NEAR(grid.Top + grid.Height, frame.Top - 100 - (box.Visible ? box.Height : 0), 0.001);
      // On the screen nothing of the roster area overlaps.
      std::vector<QRect> parts;
      for (const char* name : {"RosterGridHeader", "Grid", "PlayerPhotoBox", "RosterDisplayOptionsFrame"}) {
        QWidget* part = Child<QWidget>(w, name);
        if (part->isVisible()) parts.push_back(part->geometry().adjusted(0, 0, -1, -1));  // a pixel of rounding
      }
      // Checks each pair once: six pairs with the photo box shown, three without it.
      for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(parts[i].intersects(parts[j])) << i << " " << j;
      EXPECT_EQ(Child<QWidget>(w, "Grid")->geometry().left(), Child<QWidget>(w, "RosterGridHeader")->geometry().left());
    });
    EXPECT_TRUE(shown);
  }
}


// ---- The Team tab ----

// A played game of the team against team 2, both sides' records, and league statistics grids
// of three teams with the team in the middle of every statistic.
void PrepareTeamTab() {
  // The one game is stored as two records, one from each team's view: 24-17 for the team and 17-24
  // for team 2. Home team, week and box number are the same in both.
  RecordFile scores(Folders.LeagueFolder + "SCORES", ScoreRecord::RecordLength);
  for (int side : {1, 2}) {
    ScoreRecord r;
    r.TeamNumber = static_cast<uint8_t>(side == 1 ? Team : 2);
    r.OpponentNumber = static_cast<uint8_t>(side == 1 ? 2 : Team);
    r.HomeTeamNumber = 2;
    r.Points = static_cast<uint8_t>(side == 1 ? 24 : 17);
    r.OpponentPoints = static_cast<uint8_t>(side == 1 ? 17 : 24);
    r.Side = static_cast<uint8_t>(side);
    r.BoxNumber = 42;
    r.Week = 1;
    scores.Append(EncodeRecord(r).data());
  }
  // The two arrays run in parallel: team 3 has 5, the team 20 and team 2 30 in every statistic.
  // The middle value makes the team second whichever way a statistic is ranked. The rows start in
  // ascending order, so finding 30 on top later shows that the window sorted them.
  const int teams[3] = {3, Team, 2};
  const int values[3] = {5, 20, 30};
  for (GridData* g : {&LeagueTables.OffGrid, &LeagueTables.DefGrid}) {
    *g = GridData(4, TeamStatGridCols);
    // Row 0 is left blank, and column 24 holds the team number that ties a row to its team.
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c < 24; ++c) g->SetText(r, c, std::to_string(values[r - 1]));
      g->SetText(r, 24, std::to_string(teams[r - 1]));
    }
  }
}

TEST_F(RosterFormWindowTest, TeamTabShowsTheScheduleAndRanksInsteadOfTheRoster) {
  PrepareTeamTab();
  // Emptied first, so that the file name found at the end can only have come from the click on the
  // schedule row.
  Game.GameFileName.clear();
  const bool shown = WhileShown([](ROSTERFORM& w) {
    Child<QTabBar>(w, "ROSTERTAB")->setCurrentIndex(18);  // "Team"
    auto* schedule = Child<QTableWidget>(w, "ScheduleGrid");
    auto* ranks = Child<QTableWidget>(w, "RankGrid");
    EXPECT_TRUE(schedule->isVisible());
    EXPECT_TRUE(ranks->isVisible());
    EXPECT_FALSE(Child<QWidget>(w, "Grid")->isVisible());
    ASSERT_GE(schedule->rowCount(), 2);
    EXPECT_EQ(schedule->item(0, 1)->text(), " Boston Schedule");
    // The record after the 24-17 win that PrepareTeamTab stored.
    EXPECT_EQ(schedule->item(1, 2)->text(), "1-0");
    // One header row and twelve statistics, "Points" in row 1 to "Yards/Play" in row 12.
    ASSERT_EQ(ranks->rowCount(), 13);
    EXPECT_EQ(ranks->item(1, 0)->text(), "Points");
    EXPECT_EQ(ranks->item(12, 0)->text(), "Yards/Play");
    EXPECT_EQ(ranks->item(1, 2)->text(), "2");
    // The statistics grids stay sorted by Yards/Play, highest first.
    EXPECT_EQ(LeagueTables.OffGrid.Text(1, 18), "30");
    EXPECT_EQ(LeagueTables.OffGrid.Text(3, 18), "5");
    // A played row chooses its box score.
    QTest::mouseClick(schedule->viewport(), Qt::LeftButton, {}, schedule->visualItemRect(schedule->item(1, 1)).center());
    EXPECT_EQ(Game.GameFileName, "Box42.box");
  });
  EXPECT_TRUE(shown);
}

TEST_F(RosterFormWindowTest, TeamTabGridsDoNotOverlapOnASmallScreen) {
  test::SetScreen(1024, 768);
  PrepareTeamTab();
  const bool shown = WhileShown([](ROSTERFORM& w) {
    Child<QTabBar>(w, "ROSTERTAB")->setCurrentIndex(18);
    const QRect schedule = Child<QWidget>(w, "ScheduleGrid")->geometry();
    const QRect ranks = Child<QWidget>(w, "RankGrid")->geometry();
    EXPECT_FALSE(schedule.intersects(ranks));
    // An empty rectangle intersects nothing, so the overlap check only means something if both
    // grids have a width.
    EXPECT_GT(schedule.width(), 0);
    EXPECT_GT(ranks.width(), 0);
    EXPECT_LE(ranks.right(), w.width());
  });
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace gv
