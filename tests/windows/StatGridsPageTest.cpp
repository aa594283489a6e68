// The player window's statistics page, shown alone for a fictional player.
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <set>

#include "league/LeagueState.h"
#include "players/StatGridsFixture.h"
#include "players/windows/StatGridsPage.h"
#include "support/TestSupport.h"

namespace gv::test {
namespace {

// Figures are written into the base fixture's records, turned into grids by BuildStatGrids and
// handed to one page. The page is a member, so a test can show several inputs on it in turn and
// see what the earlier one left behind.
class StatGridsPageShown : public StatGridsFixture {
 protected:
  void SetUp() override {
    // This override replaces the base set-up, which therefore has to be called, and called first,
    // since the figures below go on top of it.
    StatGridsFixture::SetUp();
    Replay().RushAttempts = 14;
    Replay().RushYards = 61;
    Real().RushAttempts = 200;
    Real().RushYards = 900;
    Replay().Games = 3;
    Extras().Penalties = 2;
    Extras().PenaltyYards = 15;
    GameData().GameFiguresCount = FixtureOpponent;
    // These come back in the expected texts: 12 and 57 as the note's "12/57", and the 88 below as
    // the rushing entry of the game highs.
    GameData().GameFiguresC[1] = 12;
    GameData().GameFiguresC[2] = 57;
    GameData().GameFiguresA[2] = 88;
    // At 15 twips to a pixel this is 1024 by 626, the fraction of 626.67 being cut off by the
    // integer division.
    page.resize(static_cast<int>(15360 / 15), static_cast<int>(9400 / 15));
  }
  void Show(const StatGridsInput& in) {
    page.ShowStatGrids(BuildStatGrids(in));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  }
  QTableWidget* Named(int g) { return page.findChild<QTableWidget*>(QString("STATgrid%1").arg(g)); }
  // The titles of the grids the user sees.
  std::set<QString> VisibleTitles() {
    std::set<QString> titles;
    for (int g = 0; g < PlayerStatGridCount; ++g) {
      QTableWidget* t = Named(g);
      // A grid with no title cell is passed over. Titles are trimmed because some cells are
      // padded, and the set holds a repeated title once.
      if (t != nullptr && t->isVisible() && t->item(0, 0) != nullptr) titles.insert(t->item(0, 0)->text().trimmed());
    }
    return titles;
  }
  StatGridsPage page;
};

TEST_F(StatGridsPageShown, ShowsTheStatisticsGridsWithTheirTitlesRowsAndNote) {
  Show(Input());
  const std::set<QString> titles = VisibleTitles();
  for (const char* title : {"Rushing", "Receiving", "Passing", "Kick Ret", "Punt Ret", "Punting", "Kicking", "Defense",
                            "Games", "Fumbles", "Game Highs", "Penalties", "Usage"})
    EXPECT_EQ(titles.count(title), 1u) << title;
  EXPECT_EQ(titles.count("Playing Time"), 0u);
  EXPECT_FALSE(Named(PlayingTimeGrid)->isVisible());
  QTableWidget* rushing = Named(RushingGrid);
  ASSERT_NE(rushing, nullptr);
  EXPECT_EQ(rushing->item(1, 0)->text(), "Real");
  EXPECT_EQ(rushing->item(2, 0)->text(), "Replay");
  EXPECT_EQ(rushing->item(3, 0)->text(), "Game");
  EXPECT_EQ(rushing->rowCount(), 4);
  EXPECT_EQ(rushing->item(1, 1)->text(), "200");
  EXPECT_EQ(rushing->item(2, 1)->text(), "14");
  EXPECT_EQ(rushing->item(0, 1)->text(), "    Att");
  // Two penalties for 15 yards, joined in one cell.
  EXPECT_EQ(Named(ReplayExtrasGrid)->item(0, 1)->text(), "2-15");
  EXPECT_EQ(Named(GameHighsGrid)->item(1, 1)->text(), "88");
  EXPECT_EQ(rushing->item(0, 0)->background().color(), QColor(0x99, 0x66, 0x33));
  QLabel* note = page.findChild<QLabel*>("LastGameMessageLabel");
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), " Last Game (Boston)  Rushing: 12/57   ");
}

// All three showings use the same page, so the last one proves that the hidden grids are made
// visible again and not just left alone.
TEST_F(StatGridsPageShown, AnotherTabHidesTheRightColumnAndTheStatisticsTabBringsItBack) {
  Show(Input());
  StatGridsInput in = Input();
  in.CurrentTab = 2;  // "Game Logs"
  Show(in);
  for (int g : {GamesGrid, FumblesGrid, ReplayExtrasGrid, GameHighsGrid}) EXPECT_FALSE(Named(g)->isVisible()) << g;
  EXPECT_TRUE(Named(RushingGrid)->isVisible());
  Show(Input());
  for (int g : {GamesGrid, FumblesGrid, ReplayExtrasGrid, GameHighsGrid}) EXPECT_TRUE(Named(g)->isVisible()) << g;
}

TEST_F(StatGridsPageShown, NoTwoVisibleGridsOverlapAtTheDesignSize) {
  Show(Input());
  std::vector<QRect> shown;
  for (int g = 0; g < PlayerStatGridCount; ++g) {
    if (g == UsageGrid) continue;  // placed by the ratings filler
    if (Named(g)->isVisible()) shown.push_back(Named(g)->geometry());
  }
  // Guards the loops below, which would pass without checking anything if few or no grids were
  // visible.
  ASSERT_GE(shown.size(), 12u);
  for (std::size_t a = 0; a < shown.size(); ++a) {
    EXPECT_TRUE(page.rect().contains(shown[a])) << a;
    // Starting at a + 1 compares each pair once and never a grid with itself; 12 grids give 66
    // pairs.
    for (std::size_t b = a + 1; b < shown.size(); ++b) EXPECT_FALSE(shown[a].intersects(shown[b])) << a << " " << b;
  }
}

TEST_F(StatGridsPageShown, APlayerWithACareerGetsAFifthRowAndTheNextPlayerFourAgain) {
  CareerRecord career;
  career.Sums[CareerReplaySums].RushAttempts = 100;
  StatGridsInput in = Input();
  // Only the address is stored, so the record must outlive the Show call that reads it.
  in.Career = &career;
  Show(in);
  EXPECT_EQ(Named(RushingGrid)->rowCount(), 5);
  EXPECT_EQ(Named(RushingGrid)->item(4, 0)->text(), "Career");
  // The career row adds the current replay season to the earlier sums: 100 + 14 = 114.
  EXPECT_EQ(Named(RushingGrid)->item(4, 1)->text(), "114");
  Show(Input());
  EXPECT_EQ(Named(RushingGrid)->rowCount(), 4);
}

}  // namespace
}  // namespace gv::test
