// The main window's standings area on the screen: the games grids' headings, and labels and
// grids that do not run into each other at a common screen size.
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/NewsLoad.h"
#include "mainwindow/windows/MAINMENU.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"
#include "VisibleText.h"

namespace gv {
namespace {

// How far two boxes run into each other, across and down (0 when apart).
std::pair<int, int> Overlap(const PanelBox& a, const PanelBox& b) {
  const int across = std::min(a.Right(), b.Right()) - std::max(a.Left, b.Left);
  const int down = std::min(a.Bottom(), b.Bottom()) - std::max(a.Top, b.Top);
  return {std::max(0, across), std::max(0, down)};
}

class MainStandingsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(24);  // three divisions of eight
    test::SetScreen(1280, 720);
    LoadNewsTables();
    window_ = std::make_unique<MAINMENU>();
    window_->resize(1280, 720);
    window_->ResizeMainMenu();
    window_->PaintNews();
  }
  std::unique_ptr<MAINMENU> window_;
};

TEST_F(MainStandingsWindow, TheGamesGridsShowTheirHeadings) {
  auto* recent = window_->findChild<QTableWidget*>("RecentGamesGrid");
  auto* upcoming = window_->findChild<QTableWidget*>("UpcomingGamesGrid");
  ASSERT_NE(recent, nullptr);
  ASSERT_NE(upcoming, nullptr);
  ASSERT_NE(recent->item(0, 1), nullptr);
  EXPECT_EQ(recent->item(0, 1)->text(), "Recent Games");
  ASSERT_NE(upcoming->item(0, 1), nullptr);
  EXPECT_EQ(upcoming->item(0, 1)->text(), "Upcoming Games");
  EXPECT_FALSE(recent->isHidden());
  EXPECT_FALSE(upcoming->isHidden());
}

TEST_F(MainStandingsWindow, LabelsAndGridsKeepApartAt1280By720) {
  const StandingsPanelState& a = MainScreen.StandingsArea;
  ASSERT_GT(a.StandingsLabelCount, 20);
  std::vector<PanelBox> boxes;
  for (int i = 1; i <= a.StandingsLabelCount; ++i)
    if (a.Slab[i].Visible) boxes.push_back(a.Slab[i]);
  const std::size_t labels = boxes.size();
  boxes.push_back(a.RecentGamesBox);
  boxes.push_back(a.UpcomingGamesBox);
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const auto [across, down] = Overlap(boxes[i], boxes[j]);
      const int allowed = i < labels && j < labels ? 7 : 0;
      EXPECT_FALSE(across > allowed && down > allowed) << "boxes " << i << " and " << j << " overlap";
    }
  // Everything stays inside the area.
  for (const PanelBox& b : boxes) {
    EXPECT_GE(b.Left, 0);
    EXPECT_LE(b.Right(), a.AreaWidth);
    EXPECT_LE(b.Bottom(), a.AreaHeight);
  }
  // The shown labels are where the core put them.
  auto* first = window_->findChild<QLabel*>("Slab_1");
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->isHidden());
  EXPECT_EQ(first->x(), static_cast<int>(a.Slab[1].Left / 15));
  int frames = 0;
  for (int d = 1; d <= StandingsFrames; ++d) frames += a.StandingsBorder[d].Visible ? 1 : 0;
  EXPECT_EQ(frames, 3) << "one frame a division";
}

// On a 1280 x 800 laptop the games grids show their pairings whole, even of teams whose names
// take all fifteen letters.
TEST(MainGamesGrids, TheUpcomingAndRecentGamesShowWholeAt1280By800) {
  test::WriteFixtureLeague(8);
  LoadLeague();
  for (int t = 1; t <= 8; ++t) League.TeamCityNames[t] = "Wellington Ba " + std::to_string(t);
  ASSERT_TRUE(SaveCityFile());
  test::SetScreen(1280, 800);
  LoadNewsTables();
  // Late in a season: every team's record is long.
  for (int t = 1; t <= 8; ++t) {
    League.LeagueTeams[t].Wins = 10;
    League.LeagueTeams[t].Losses = 6;
    League.LeagueTeams[t].Ties = 1;
  }
  MAINMENU window;
  window.resize(1280, 800);
  window.ResizeMainMenu();
  window.PaintNews();
  window.show();
  QApplication::processEvents();
  int pairings = 0;
  for (const char* name : {"UpcomingGamesGrid", "RecentGamesGrid"}) {
    auto* grid = window.findChild<QTableWidget*>(name);
    ASSERT_NE(grid, nullptr) << name;
    if (grid->isHidden()) continue;
    pairings += grid->rowCount();
    for (const std::string& c : test::CutGridTexts(*grid)) ADD_FAILURE() << c;
  }
  EXPECT_GT(pairings, 2);
}

}  // namespace
}  // namespace gv
