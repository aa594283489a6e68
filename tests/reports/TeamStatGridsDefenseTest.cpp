/*
 * Fills the shared League slots of team 1 with player figures and checks the grids that the
 * defense view (list 1) and the special-teams view (list 2) make of them. Each test stores its
 * players, runs BuildStatCategoryLists so that the category lists hold them, and only then calls
 * ClickStatPictureList. Results are read from TeamReportsWindow: the text of each grid and of the
 * totals grid paired with it by number, their visibility, and their positions. Grid numbers run
 * from 1, while row 0 of a StatGrid is its title.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxFixture.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainLayout.h"
#include "reports/TeamReports.h"
#include "stats/TeamStatTables.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using namespace teamreports;

class DefenseSpecialGridsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Session.GameSessionActive = "N";
    // Sizes are in twips at 15 to the pixel, so the layout is computed for a fixed 1920 by 1080
    // screen and not for the machine that runs the test.
    ScreenMetrics.WidthTwips = 1920 * 15;
    ScreenMetrics.HeightTwips = 1080 * 15;
    WindowLook.ScreenAspectRatio = 1920.0 / 1080;
    Load();
    test::SetTwoTeams();
    League.CurrentTeamNumber = 1;
    League.CurrentTeamSlot = 1;
    League.CurrentStatSet = ReplayStatSet;
  }
  // Two players with a figure in every section of both views.
  static void TwoOfEverything(int set) {
    for (int p = 1; p <= 2; ++p) {
      PlayerSeasonStats& l = test::AddPlayer(1, p, p == 1 ? "Alpha,A" : "Beta,B", set);
      League.SlotPlayerIds[1][p].OffensePosition = "RB";
      League.SlotPlayerIds[1][p].DefensePosition = "CB";
      // Both players get equal counts, so a total is twice a row: 2 + 2 tackles give 4, and 30 +
      // 30 interception yards on 4 interceptions keep the average at 15.0.
      l.Tackles = l.Sacks = l.Stuffs = l.Interceptions = l.Hurries = l.ForcedFumbles = 2;
      l.FumblesRecovered = l.PassesDeflected = 1;
      l.InterceptionYards = 30;
      l.KickReturns = 2;
      l.KickReturnYards = 40;
      l.PuntReturns = 2;
      l.PuntReturnYards = 12;
      l.ExtraPointsAttempted = 4;
      l.ExtraPointsMade = 4;
      l.FieldGoalsAttempted = 2;
      l.FieldGoalsMade = 1;
      l.Punts = 3;
      l.PuntYards = 120;
      PlayerExtraStats& x = League.SlotPlayerExtraStats[set][1][p];
      // These figures differ by player, 1 for Alpha and 2 for Beta, so largest-first order puts
      // Beta on top. Penalties then total 1 + 2 = 3 for 5 + 5 = 10 yards.
      x.BigHoles = x.BadRuns = x.SacksAllowed = x.Penalties = static_cast<uint8_t>(p);
      x.PenaltyYards = 5;
      League.SlotPlayerTraits[1][p].PlaysOnOffense[0] = 40;
      League.SlotPlayerTraits[1][p].PlaysOnDefense[0] = 30;
      League.SlotPlayerTraits[1][p].FieldGoalAttemptYards[0] = 70;
    }
    // The set has to be current before the lists are built, because they are gathered from the
    // current set.
    League.CurrentStatSet = set;
    BuildStatCategoryLists();
  }
  // No two visible grids (each with its totals grid) of the view overlap.
  static void ExpectNoOverlap() {
    const TeamReportsState& w = TeamReportsWindow;
    const FormControl picture = *w.Form.Find("StatPicture");
    struct Box {
      double l, t, r, b;
    };
    std::vector<Box> boxes;
    for (int i = 1; i <= StatGridCount; ++i) {
      const StatGridView& g = w.StatGrid[i];
      if (!g.Visible) continue;
      const StatGridView& h = w.StatHeaderGrid[i];
      // The box reaches down to the foot of the totals grid when that is shown, so a grid below
      // may not cover the totals either.
      boxes.push_back({g.Left, g.Top, g.Left + g.Width, h.Visible ? h.Top + h.Height : g.Top + g.Height});
      EXPECT_LE(g.Left + g.Width, picture.Width) << i;
    }
    // Two boxes overlap only if they cross both sideways and up and down. The comparisons are
    // strict, so neighbours may share an edge.
    for (std::size_t a = 0; a < boxes.size(); ++a)
      for (std::size_t b = a + 1; b < boxes.size(); ++b)
        EXPECT_FALSE(boxes[a].l < boxes[b].r && boxes[b].l < boxes[a].r && boxes[a].t < boxes[b].b &&
                     boxes[b].t < boxes[a].b)
            << a << " overlaps " << b;
  }
};

TEST_F(DefenseSpecialGridsTest, TheDefenceShowsEightTitledSectionsWithTheirTotals) {
  TwoOfEverything(ReplayStatSet);
  ClickStatPictureList(1);
  const TeamReportsState& w = TeamReportsWindow;
  const std::vector<std::string> titles = {"Tackles", "Sacks", "Stuffs", "Interceptions No  Yds   Avg  Lg TD",
                                           "Hurries", "Forced Fumbles", "Fumble Recoveries", "Deflections"};
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(w.StatGrid[i].Visible);
    EXPECT_TRUE(w.StatHeaderGrid[i].Visible);
    EXPECT_EQ(w.StatGrid[i].Grid.Text(0, 0), titles[static_cast<std::size_t>(i - 1)]);
  }
  EXPECT_FALSE(w.StatGrid[9].Visible);
  EXPECT_EQ(w.StatGrid[1].Grid.Text(1, 0), "Alpha,A        2");
  EXPECT_EQ(w.StatHeaderGrid[1].Grid.Text(0, 0), std::string(12, ' ') + "   4");
  EXPECT_EQ(w.StatGrid[4].Grid.Text(1, 0), "Alpha,A        2   30  15.0   0  0");
  EXPECT_EQ(w.StatHeaderGrid[4].Grid.Text(0, 0), std::string(13, ' ') + "  4   60  15.0   0  0");
  EXPECT_EQ(w.StatGridRowPlayer[2][1], 2);
  EXPECT_DOUBLE_EQ(w.StatGrid[5].Top, 0.48 * w.Form.Find("StatPicture")->Height);
  EXPECT_EQ(w.StatGridIndex, 8);
  ExpectNoOverlap();
}

TEST_F(DefenseSpecialGridsTest, AOneValueTotalKeepsItsLastFourDigitsAndSetFourBecomesReplay) {
  // 50 players with 200 tackles make 10000, one digit more than the four-character field holds;
  // the leading 1 is dropped and "0000" remains.
  for (int p = 1; p <= 50; ++p) test::AddPlayer(1, p, "Many,M", ReplayStatSet).Tackles = 200;
  BuildStatCategoryLists();
  // Set 4 is chosen after the lists were built for the Replay set, so the click itself has to
  // bring the current set back to Replay.
  League.CurrentStatSet = 4;
  ClickStatPictureList(1);
  EXPECT_EQ(League.CurrentStatSet, ReplayStatSet);
  EXPECT_EQ(TeamReportsWindow.StatHeaderGrid[1].Grid.Text(0, 0), std::string(12, ' ') + "0000") << "10000 tackles";
  EXPECT_EQ(TeamReportsWindow.StatHeaderGrid[2].Grid.Text(0, 0), std::string(12, ' ') + "   0") << "an empty list";
}

TEST_F(DefenseSpecialGridsTest, TheRealSpecialViewShowsFourGridsAndAShortAverageMovesTheKickerLeft) {
  TwoOfEverything(RealStatSet);
  ClickStatPictureList(2);
  const TeamReportsState& w = TeamReportsWindow;
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(w.StatGrid[i].Visible) << i;
  for (int i = 5; i <= 10; ++i) EXPECT_FALSE(w.StatGrid[i].Visible) << i;
  EXPECT_FALSE(w.StatHeaderGrid[3].Visible) << "kicking has no totals";
  const std::string head = w.StatGrid[3].Grid.Text(0, 0);
  const std::string row = w.StatGrid[3].Grid.Text(1, 0);
  // "0.0" takes three characters where an average such as "35.0" takes four, which makes this row
  // one character shorter than its heading.
  EXPECT_EQ(row.substr(44, 3), "0.0") << "the Real set has no length averages";
  EXPECT_EQ(row.size() + 1, head.size()) << "the rest of the row stands one position left";
  // The points end the row: 4 extra points and 1 field goal at 3 make 7.
  EXPECT_EQ(row.substr(row.size() - 4), "   7");
  EXPECT_EQ(w.StatGridIndex, 4);
  ExpectNoOverlap();
}

TEST_F(DefenseSpecialGridsTest, TheReplaySpecialViewListsBlockersPenaltiesAndSnapsLargestFirst) {
  TwoOfEverything(ReplayStatSet);
  League.SlotPlayerExtraStats[ReplayStatSet][1][1].BigHoles = 200;  // never listed
  ClickStatPictureList(2);
  const TeamReportsState& w = TeamReportsWindow;
  for (int i = 1; i <= 10; ++i) EXPECT_TRUE(w.StatGrid[i].Visible) << i;
  EXPECT_EQ(w.StatGrid[3].Grid.Text(1, 0).substr(44, 4), "35.0") << "70 yards over 2 attempts";
  // One title row and one player: Alpha's 200 is dropped from the list, and from the total below
  // it too, which stays at Beta's 2.
  EXPECT_EQ(w.StatGrid[5].Grid.Rows(), 2);
  EXPECT_EQ(w.StatGrid[5].Grid.Text(1, 0), "Beta,B         2");
  EXPECT_EQ(w.StatHeaderGrid[5].Grid.Text(0, 0), std::string(15, ' ') + "   2");
  EXPECT_EQ(w.StatGrid[8].Grid.Text(1, 0), "Beta,B       2-5");
  EXPECT_EQ(w.StatHeaderGrid[8].Grid.Text(0, 0), std::string(11, ' ') + "   3-10");
  EXPECT_EQ(w.StatGrid[9].Grid.Text(1, 0), "RB    Alpha,A       40") << "equal counts in slot order";
  EXPECT_EQ(w.StatGrid[10].Grid.Text(2, 0), "CB    Beta,B        30");
  EXPECT_FALSE(w.StatHeaderGrid[9].Visible);
  EXPECT_EQ(w.StatGridIndex, 10);
  ExpectNoOverlap();
}

}  // namespace
}  // namespace gv
