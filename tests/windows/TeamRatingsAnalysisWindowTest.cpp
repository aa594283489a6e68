/*
 * Opens the team ratings window through its menu command on a 1920 x 1080 screen and checks it
 * against a fixture league. SetUp writes and loads the league before it registers the window;
 * OpenFromTheMenu then runs the command and hands the shown window to the test's callback. The
 * tests cover the grids and tabs, the refusal while real statistics are hidden, the team order one
 * grid passes to the other, the layout, and what a second opening resets. Besides the widgets they
 * read shared state, such as the formation numbers in Game, which outlives a single window.
 */
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "reports/RatingsAnalysis.h"
#include "reports/windows/FBTeamRatingsAnalysis.h"
#include "ModalWindowTesting.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Searches the whole widget tree for an object with both this name and this type, and gives null
// if there is none. Calls that use the result at once count on the name being there.
template <class W>
W* Child(QWidget& window, const char* name) {
  return window.findChild<W*>(QString::fromLatin1(name));
}

class TeamRatingsAnalysisWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    ChDir(Folders.ProgramFolder);
    LoadLeague();
    test::SetScreen(1920, 1080);
    RegisterTeamRatingsAnalysisWindow();
  }
  // Opens the window through the main window's "Team Rating Analysis" and acts on it.
  static bool OpenFromTheMenu(const std::function<void(FBTeamRatingsAnalysis&)>& act) {
    // Cleared first, so that the list afterwards holds the requests of this opening alone.
    ClearOpenedWindowRequests();
    return test::ActWhenShown<FBTeamRatingsAnalysis>(act, [] { RunMenuCommand("TEAMRATINGPOINTS"); });
  }
  // Starts at row 1, since row 0 holds the headings; names[0] is therefore the team in grid row 1.
  static std::vector<std::string> Column0(QTableWidget& grid) {
    std::vector<std::string> names;
    for (int r = 1; r < grid.rowCount(); ++r) names.push_back(grid.item(r, 0)->text().toStdString());
    return names;
  }
};

TEST_F(TeamRatingsAnalysisWindowTest, TheMenuOpensItWithEveryTeamOnBothSides) {
  const bool acted = OpenFromTheMenu([](FBTeamRatingsAnalysis& window) {
    EXPECT_EQ(window.windowTitle(), "Team Ratings Analysis");
    auto* off = Child<QTableWidget>(window, "OFFgrid");
    auto* def = Child<QTableWidget>(window, "DEFgrid");
    ASSERT_NE(off, nullptr);
    ASSERT_NE(def, nullptr);
    // One row for each team and one for the headings.
    EXPECT_EQ(off->rowCount(), test::FixtureLeagueTeams + 1);
    EXPECT_EQ(off->columnCount(), 9);
    EXPECT_EQ(def->columnCount(), 8);
    EXPECT_EQ(off->item(0, 8)->text(), "Star Offensive Linemen");
    EXPECT_EQ(def->item(0, 0)->text(), "Defense");
    EXPECT_TRUE(off->isVisible());
    EXPECT_FALSE(def->isVisible()) << "the Offense tab is shown first";
    auto* offTabs = Child<QTabBar>(window, "OFFtab");
    ASSERT_EQ(offTabs->count(), 12);
    EXPECT_EQ(offTabs->tabText(0), "2 WR - 2 RB/Flex");
    EXPECT_EQ(Child<QTabBar>(window, "DEFtab")->count(), 15);

    // The Defense tab shows the defensive controls instead.
    Child<QTabWidget>(window, "OffenseDefenseTab")->setCurrentIndex(1);
    EXPECT_TRUE(def->isVisible());
    EXPECT_FALSE(off->isVisible());
    // A formation tab shows that formation.
    Child<QTabBar>(window, "DEFtab")->setCurrentIndex(4);
    // Tabs count from 0 and formations from 1, so tab 4 is formation 5.
    EXPECT_EQ(Game.DefenseFormation, 5);
    QTest::mouseClick(Child<QPushButton>(window, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
  });
  ASSERT_TRUE(acted);
  // Compares the whole list, so a second request for the window would fail too.
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"FBTeamRatingsAnalysis"});
}

TEST_F(TeamRatingsAnalysisWindowTest, TheMenuRefusesItWhileRealStatisticsAreHidden) {
  LeagueRules.HideRealStats = 1;
  ClearOpenedWindowRequests();
  RunMenuCommand("TEAMRATINGPOINTS");
  EXPECT_TRUE(OpenedWindowRequests().empty());
  // The refusal must leave no window at all, and just one message.
  EXPECT_EQ(test::Shown<FBTeamRatingsAnalysis>(), nullptr);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Not Available When Hiding Stats!");
}

TEST_F(TeamRatingsAnalysisWindowTest, ASortOnTheDefenceGridIsTheOffenceGridsStartingOrder) {
  const bool acted = OpenFromTheMenu([](FBTeamRatingsAnalysis& window) {
    RatingsAnalysisState& a = RatingsAnalysis;
    // Give the defence totals an order the gathering did not make.
    for (int n = 1; n <= test::FixtureLeagueTeams; ++n) a.RatingsDefTotal[1][n] = 10 * (n % 3);
    auto* def = Child<QTableWidget>(window, "DEFgrid");
    auto* off = Child<QTableWidget>(window, "OFFgrid");
    Child<QTabWidget>(window, "OffenseDefenseTab")->setCurrentIndex(1);
    QTest::mouseClick(def->viewport(), Qt::LeftButton, {}, def->visualItemRect(def->item(1, 1)).center());
    // The totals set above are 10 * (n % 3): team 2 gets 20, the highest the formula can give,
    // team 1 gets 10 and team 3 gets 0. The click on the totals column must therefore put team 2
    // first and team 1 second.
    const std::vector<std::string> sorted = Column0(*def);
    EXPECT_EQ(sorted[0], League.TeamCityNames[2]);
    EXPECT_EQ(sorted[1], League.TeamCityNames[1]);
    EXPECT_EQ(def->item(1, 1)->text(), "20");
    Child<QTabWidget>(window, "OffenseDefenseTab")->setCurrentIndex(0);
    // This click is in the name column of the other grid, which must list the teams in the order
    // the defence sort left and not in its own earlier one.
    QTest::mouseClick(off->viewport(), Qt::LeftButton, {}, off->visualItemRect(off->item(1, 0)).center());
    EXPECT_EQ(Column0(*off), sorted);
  });
  ASSERT_TRUE(acted);
}

TEST_F(TeamRatingsAnalysisWindowTest, AtFullHdTheWindowFitsAndNoTwoControlsOfATabOverlap) {
  const bool acted = OpenFromTheMenu([](FBTeamRatingsAnalysis& window) {
    // 95 percent of 1920 is 1824 pixels.
    EXPECT_LE(window.width(), 0.95 * 1920);
    EXPECT_LE(window.height(), 1080);
    auto* sides = Child<QTabWidget>(window, "OffenseDefenseTab");
    for (int side = 0; side <= 1; ++side) {
      SCOPED_TRACE(side);
      sides->setCurrentIndex(side);
      // Lets pending layout and show events run before any geometry is read.
      QApplication::processEvents();
      // The side tabs' own row, then every shown control standing over the tab control.
      const QRect bar(sides->tabBar()->mapTo(&window, QPoint(0, 0)), sides->tabBar()->size());
      // Only the row of tabs takes part, because the other controls stand over the tab control's
      // page and would all count as overlapping it. mapTo puts the row in window coordinates, the
      // same as the geometry of the window's direct children.
      std::vector<std::pair<std::string, QRect>> shown{{"side tabs", bar}};
      for (QObject* o : window.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w == nullptr || w == sides || !w->isVisible()) continue;
        shown.emplace_back(w->objectName().toStdString(), w->geometry());
        EXPECT_TRUE(window.rect().contains(w->geometry())) << w->objectName().toStdString();
      }
      ASSERT_EQ(shown.size(), 4u) << "the side tabs, one formation row, one grid and the button";
      for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
          EXPECT_FALSE(shown[i].second.intersects(shown[j].second)) << shown[i].first << " / " << shown[j].first;
    }
  });
  ASSERT_TRUE(acted);
}

TEST_F(TeamRatingsAnalysisWindowTest, AReopeningBringsTheFormationTabsBackToTheFirst) {
  bool acted = OpenFromTheMenu([](FBTeamRatingsAnalysis& window) {
    // Tab 6 sets formation 7 in Game. That number is still there after the window closes, so the
    // second opening has to set it back to 1 along with the tab.
    Child<QTabBar>(window, "OFFtab")->setCurrentIndex(6);
    EXPECT_EQ(Game.OffenseFormation, 7);
  });
  ASSERT_TRUE(acted);
  acted = OpenFromTheMenu([](FBTeamRatingsAnalysis& window) {
    EXPECT_EQ(Child<QTabBar>(window, "OFFtab")->currentIndex(), 0);
    EXPECT_EQ(Game.OffenseFormation, 1);
  });
  ASSERT_TRUE(acted);
}

}  // namespace
}  // namespace gv
