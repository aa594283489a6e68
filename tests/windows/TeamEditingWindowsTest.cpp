// The organize-teams window and the stadium editor, driven as a user drives them.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "roster/OrganizeTeams.h"
#include "roster/windows/TeamEditingWindows.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

// Sets the screen the program believes it has, at 15 twips a pixel: 1024 x 768 becomes 15360 x
// 11520 twips. The cast comes before the division, because in integers 1024 / 768 would give an
// aspect ratio of 1 and not 1.33.
void Screen(int width, int height) {
  ScreenMetrics.WidthTwips = width * 15;
  ScreenMetrics.HeightTwips = height * 15;
  WindowLook.ScreenAspectRatio = static_cast<double>(width) / height;
}

// Rows count from 0, so row 2 is a division's third place. The click goes to the viewport because
// visualItemRect gives viewport coordinates; on the grid itself it would land off by the frame.
// The cell must hold an item, and the row must be in view for the point to lie inside the
// viewport.
void ClickCell(QTableWidget* grid, int row) {
  const QPoint centre = grid->visualItemRect(grid->item(row, 0)).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
}

class TeamEditingWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(4);
    Screen(1024, 768);
    LoadLeague();
    // Emptied after the league is loaded, so that a message found later comes from the window
    // under test.
    test::Messages().log.clear();
    RegisterTeamEditingWindows();
    // The roster window's stand-in: it records the team it was opened for.
    RegisterWindow("ROSTERFORM", {[this] { rosterOpenedFor.push_back(League.SlotTeamNumber[1]); },
                                  [] { return false; }});
  }
  void TearDown() override { ClearRegisteredWindows(); }
  // One entry for each opening, in order: the team in slot 1 at that moment. It stays empty while
  // "Roster" refuses to open.
  std::vector<int> rosterOpenedFor;
};

TEST_F(TeamEditingWindows, OrganizeShowsTheFirstNineDivisionsAndOpensARoster) {
  League.CurrentTeamNumber = 0;
  const bool shown = test::OpenAndAct<TEAMMENU>("TEAMMENU", [this](TEAMMENU& w) {
    EXPECT_EQ(w.windowTitle(), "Organize Teams and Rosters");
    auto* tabs = w.findChild<QTabBar*>("SSTab1");
    // An ASSERT inside the callback leaves only the callback; the test body goes on to its own
    // check of `shown`.
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Divisions 1-9");
    for (int g = 1; g <= 9; ++g) {
      ASSERT_NE(w.Grid(g), nullptr);
      // On the first tab grids 1 to 6 have eight places and grids 7 to 9 have twelve.
      EXPECT_EQ(w.Grid(g)->rowCount(), g <= 6 ? 8 : 12) << g;
    }
    // Teams count from 1 and rows from 0, so team 4 is expected in row 3. The stored name is
    // trimmed on the right before it is compared with the cell.
    for (int t = 1; t <= 4; ++t)
      EXPECT_EQ(w.Grid(1)->item(t - 1, 0)->text().toStdString(), RTrim(League.TeamCityNames[t]));
    // Row 5 lies past the four teams: the place has an item, but its text is blank.
    EXPECT_TRUE(w.Grid(1)->item(5, 0)->text().isEmpty());
    // The first tab shows boxes 1 to 9 and hides 10 to 18.
    for (int d = 1; d <= 18; ++d) EXPECT_EQ(w.DivisionBox(d)->isVisible(), d <= 9) << d;

    // With team number 0 nothing is chosen, so the press must give a message and leave
    // rosterOpenedFor empty.
    auto* roster = w.findChild<QPushButton*>("TEAMROSTER");
    QTest::mouseClick(roster, Qt::LeftButton);
    ASSERT_FALSE(test::Messages().log.empty());
    EXPECT_EQ(test::Messages().log.back().text, "You must select a team.");
    EXPECT_TRUE(rosterOpenedFor.empty());

    // Row 2 of the first division is team 3, and the roster must open for that same number.
    ClickCell(w.Grid(1), 2);
    EXPECT_EQ(League.CurrentTeamNumber, 3);
    EXPECT_TRUE(w.findChild<QFrame*>("TeamFrame")->isVisible());
    QTest::mouseClick(roster, Qt::LeftButton);
    ASSERT_EQ(rosterOpenedFor.size(), 1u);
    EXPECT_EQ(rosterOpenedFor[0], 3);

    // A tab switch clears the selection.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(League.CurrentTeamNumber, 0);
    // The same nine grids serve both tabs: grid 1 had eight rows before the switch and has twelve
    // after it.
    EXPECT_EQ(w.Grid(1)->rowCount(), 12);
    EXPECT_TRUE(w.DivisionBox(10)->isVisible());
    QTest::mouseClick(w.findChild<QPushButton*>("MODIFYTEAM"), Qt::LeftButton);
    EXPECT_EQ(test::Messages().log.back().text, "You must select a team to modify.");
  });
  // The callback's expectations count only if it ran, so a window that never opened must fail
  // here.
  ASSERT_TRUE(shown);
}

// The place pressed, then reached with the arrow keys, is the one place highlighted in the nine
// grids and the team "Roster" opens.
TEST_F(TeamEditingWindows, OrganizeHighlightsOnlyThePlaceChosenByMouseOrKeysAndActsOnIt) {
  League.CurrentTeamNumber = 0;
  const bool shown = test::OpenAndAct<TEAMMENU>("TEAMMENU", [this](TEAMMENU& w) {
    // Collects each selected place as a (grid, row) pair from all nine grids, so a highlight left
    // behind in another grid shows up as an extra pair. A cell without an item counts as not
    // selected.
    auto highlighted = [&w] {
      std::vector<std::pair<int, int>> places;
      for (int g = 1; g <= 9; ++g)
        for (int r = 0; r < w.Grid(g)->rowCount(); ++r)
          if (w.Grid(g)->item(r, 0) != nullptr && w.Grid(g)->item(r, 0)->isSelected()) places.push_back({g, r});
      return places;
    };
    EXPECT_TRUE(highlighted().empty()) << "nothing is chosen yet";
    ClickCell(w.Grid(1), 1);
    EXPECT_EQ(highlighted(), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(League.CurrentTeamNumber, 2);
    // Two steps down from row 1 end on row 3, which is team 4. The team number must follow the
    // keys as it follows the mouse.
    QTest::keyClick(w.Grid(1)->viewport(), Qt::Key_Down);
    QTest::keyClick(w.Grid(1)->viewport(), Qt::Key_Down);
    EXPECT_EQ(highlighted(), (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(League.CurrentTeamNumber, 4);
    QTest::mouseClick(w.findChild<QPushButton*>("TEAMROSTER"), Qt::LeftButton);
    ASSERT_EQ(rosterOpenedFor.size(), 1u);
    EXPECT_EQ(rosterOpenedFor[0], 4);
    // A place of another grid takes the highlight with it.
    ClickCell(w.Grid(2), 0);
    EXPECT_EQ(highlighted(), (std::vector<std::pair<int, int>>{{2, 0}}));
    // A tab switch clears the choice and its highlight together.
    w.findChild<QTabBar*>("SSTab1")->setCurrentIndex(1);
    EXPECT_TRUE(highlighted().empty());
  });
  ASSERT_TRUE(shown);
}

TEST_F(TeamEditingWindows, OrganizeGridsAndDivisionBoxesDoNotOverlap) {
  const bool shown = test::OpenAndAct<TEAMMENU>("TEAMMENU", [](TEAMMENU& w) {
    for (int tab = 0; tab <= 1; ++tab) {
      w.findChild<QTabBar*>("SSTab1")->setCurrentIndex(tab);
      std::vector<QWidget*> seen;
      for (int g = 1; g <= 9; ++g) seen.push_back(w.Grid(g));
      for (int d = 1; d <= 18; ++d)
        if (w.DivisionBox(d)->isVisible()) seen.push_back(w.DivisionBox(d));
      // Nine grids and nine visible division boxes. A tab with any other number would make the
      // overlap check below compare the wrong set.
      ASSERT_EQ(seen.size(), 18u);
      // The braced list needs one element type, hence the cast of the button to QWidget*.
      for (QWidget* c : {w.findChild<QWidget*>("TeamFrame"), static_cast<QWidget*>(w.findChild<QPushButton*>("EXITTEAMMENU"))})
        seen.push_back(c);
      // Compares each pair once by starting j after i. geometry() is relative to a widget's
      // parent, so the comparison counts on these widgets sharing the window as parent.
      for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(w.rect().contains(seen[i]->geometry())) << seen[i]->objectName().toStdString();
        for (std::size_t j = i + 1; j < seen.size(); ++j)
          EXPECT_FALSE(seen[i]->geometry().intersects(seen[j]->geometry()))
              << seen[i]->objectName().toStdString() << " overlaps " << seen[j]->objectName().toStdString();
      }
    }
  });
  ASSERT_TRUE(shown);
}

TEST_F(TeamEditingWindows, AWindBarChangeStaysWithTheStadiumItWasMadeOn) {
  Folders.ProgramFolder = "C:\\prog";
  // The folder has to exist before ChDir can enter it.
  ASSERT_TRUE(MakeFolder("C:\\prog"));
  ASSERT_TRUE(ChDir("C:\\prog"));
  // Parks 2 and 3 get different winds, 1 and 2, and the test later sets 5, so a value that lands
  // on the wrong stadium can be told apart.
  Stadiums.ParkCount = 3;
  Stadiums.Parks[2] = ParkRecord{};
  Stadiums.Parks[2].ParkName = "Alpha Dome";
  Stadiums.Parks[2].Wind = 1;
  Stadiums.Parks[3] = ParkRecord{};
  Stadiums.Parks[3].ParkName = "Beta Field";
  Stadiums.Parks[3].Wind = 2;
  ASSERT_TRUE(SaveParksFile());
  LoadParksFile();
  const bool shown = test::OpenAndAct<PARKFORM>("PARKFORM", [](PARKFORM& w) {
    auto* list = w.findChild<QListWidget*>("PARKLIST");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->item(0)->text(), "Neutral Park Anycity");
    // Gives -1 when no entry matches exactly, so the check that alpha is above 0 rejects a missing
    // stadium as well as the neutral park in row 0.
    auto rowOf = [list](const char* text) {
      const auto found = list->findItems(QString::fromLatin1(text), Qt::MatchExactly);
      return found.isEmpty() ? -1 : list->row(found.front());
    };
    // The entries end in a blank, and an exact match without it would find nothing.
    const int alpha = rowOf("Alpha Dome "), beta = rowOf("Beta Field ");
    ASSERT_GT(alpha, 0);
    ASSERT_GT(beta, alpha);
    // Scrolls first, since the rectangle of a row out of view lies outside the viewport and the
    // click would miss it.
    auto click = [list](int row) {
      list->scrollToItem(list->item(row));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    click(alpha);
    w.Bar(0)->setValue(5);
    EXPECT_EQ(w.findChild<QLabel*>("WINDLABEL")->text(), "Wind: 5");
    // Moving to the other stadium must keep the 5 in park 2, leave the 2 in park 3, and set the
    // bar to park 3's own wind.
    click(beta);
    EXPECT_EQ(Stadiums.Parks[2].Wind, 5);
    EXPECT_EQ(Stadiums.Parks[3].Wind, 2);
    EXPECT_EQ(w.Bar(0)->value(), 2);
  });
  ASSERT_TRUE(shown);
}

// The stadium window left by "Cancel" leaves the stadium file as it was, its bytes and its
// time; a wind changed and saved with "Save  Changes" is in the file.
TEST_F(TeamEditingWindows, TheStadiumWindowWritesItsFileOnlyForAChangeSaved) {
  Folders.ProgramFolder = "C:\\prog";
  ASSERT_TRUE(MakeFolder("C:\\prog"));
  ASSERT_TRUE(ChDir("C:\\prog"));
  Stadiums.ParkCount = 2;
  Stadiums.Parks[2] = ParkRecord{};
  Stadiums.Parks[2].ParkName = "Alpha Dome";
  Stadiums.Parks[2].Wind = 1;
  ASSERT_TRUE(SaveParksFile());
  LoadParksFile();
  const std::filesystem::path host = test::DriveC() / "prog" / ParksFileName;
  // Taken after the save above, as the state that "Cancel" must leave untouched.
  const std::string bytes = test::ReadHostFile(std::string("prog/") + ParksFileName);
  // An hour back, so that any write of the file shows in its time.
  const auto earlier = std::filesystem::last_write_time(host) - std::chrono::hours(1);
  std::filesystem::last_write_time(host, earlier);
  struct Case {
    const char* button;
    int wind;  // Alpha Dome's wind in the file afterwards
  };
  // The cancelling case comes first, while the file still has the saved bytes and the earlier
  // time. The saving case then changes it to 4.
  for (const Case& c : {Case{"Command2", 1}, Case{"Command1", 4}}) {
    SCOPED_TRACE(c.button);
    const bool shown = test::OpenAndAct<PARKFORM>("PARKFORM", [&](PARKFORM& w) {
      auto* list = w.findChild<QListWidget*>("PARKLIST");
      ASSERT_NE(list, nullptr);
      const auto found = list->findItems(QStringLiteral("Alpha Dome "), Qt::MatchExactly);
      ASSERT_FALSE(found.isEmpty());
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
      // Both cases set the same wind, so only the button decides whether 1 or 4 is in the file.
      w.Bar(0)->setValue(4);
      QTest::mouseClick(w.findChild<QPushButton*>(QString::fromLatin1(c.button)), Qt::LeftButton);
    });
    ASSERT_TRUE(shown);
    // Reads the stadiums again from the file, so the check below doesn't see a value that was only
    // in memory.
    LoadParksFile();
    EXPECT_EQ(Stadiums.Parks[2].Wind, c.wind);
    if (c.wind == 1) {
      // Comparing inside EXPECT_TRUE keeps a failure from printing the whole file.
      EXPECT_TRUE(test::ReadHostFile(std::string("prog/") + ParksFileName) == bytes) << "the stadium file was written";
      EXPECT_EQ(std::filesystem::last_write_time(host), earlier) << "the stadium file was written";
    }
  }
}

TEST_F(TeamEditingWindows, TheGraphicsWindowShowsItsSevenTabsAndTheLeaguesTeams) {
  // Opened this way with no team chosen, the window must leave the team list enabled and pick its
  // first row itself.
  Game.WindowCallerContext = "MODIFY-ALL";
  League.CurrentTeamNumber = 0;
  const bool shown = test::OpenAndAct<FbModifyTeamLogos>("FbModifyTeamLogos", [](FbModifyTeamLogos& w) {
    EXPECT_EQ(w.windowTitle(), "Modify Team Graphics");
    auto* tabs = w.findChild<QTabWidget*>("SSTab2");
    ASSERT_NE(tabs, nullptr);
    const char* captions[] = {"Logo", "Coach", "Road", "Home", "TD Music", "Horizontal Fields", "Vertical Fields"};
    // Asserted before the loop, because `captions` holds exactly seven entries.
    ASSERT_EQ(tabs->count(), 7);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(tabs->tabText(k).toStdString(), captions[k]);
    auto* teams = w.findChild<QListWidget*>("TeamList");
    ASSERT_EQ(teams->count(), 4);
    EXPECT_TRUE(teams->isEnabled());
    EXPECT_EQ(teams->currentRow(), 0);
    EXPECT_GE(League.CurrentTeamNumber, 1);
    EXPECT_TRUE(w.findChild<QWidget*>("FieldImage(6)") != nullptr);
  });
  ASSERT_TRUE(shown);
}

}  // namespace
}  // namespace gv
