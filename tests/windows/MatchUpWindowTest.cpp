/*
 * Opens the match-up window modally over a fixture league and compares its labels, lists, grids
 * and play clock with the shared league and game state. SetUp fills Session, Game and GameForm
 * first and registers the window last; each test then hands its checks to Open, which runs them
 * inside the window's modal loop. Choices made in the window are expected in MatchUp, while Game
 * must keep its own formations. The last test looks only at the layout of the controls.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <string>

#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowTimers.h"
#include "coaching/PlayCallingServices.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Texts.h"
#include "reports/MatchUp.h"
#include "reports/windows/FBMATCH.h"
#include "ModalWindowTesting.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Searches the whole widget tree below the window. The result is null unless both the object name
// and the type match, and callers that dereference it directly rely on both.
template <class W>
W* Child(QWidget& window, const char* name) {
  return window.findChild<W*>(QString::fromLatin1(name));
}

class MatchUpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    // An ASSERT inside the helper ends only the helper. This wrapper ends SetUp as well, so no
    // window is registered over teams that failed to load.
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    Session.GameSessionActive = "Y";
    Game.InstantGame = "N";
    // Side 2 has the ball, which is why the first test expects the name of SlotTeam[2] and a
    // MatchDefenseSide of 1.
    Game.OffenseSide = 2;
    Game.DefenseSide = 1;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    Game.PlayboxState = "OFFENSE";
    Game.PlayClockInUse = "Y";
    Game.PlayClockSeconds = 25;
    GameForm.At("PlayClockLabel").Caption = " :25 ";
    GameForm.At("PlayClockLabel").Visible = true;
    GameForm.At("OffenseFrame").Visible = true;
    PlayCalling.ProcessPlayCall = [] {};
    RegisterMatchUpWindow();
  }
  // Checks inside `act` prove nothing if it never ran, so tests expect the result to be true.
  static bool Open(const std::function<void(FBMATCH&)>& act) {
    return test::OpenAndAct<FBMATCH>(matchup::WindowName, act);
  }
};

TEST_F(MatchUpWindowTest, OpeningByNameShowsTheTeamWithTheBallInTheGamesFormations) {
  const bool acted = Open([](FBMATCH& window) {
    EXPECT_EQ(window.windowTitle(), "Team Match-Up Analysis");
    EXPECT_EQ(Child<QLabel>(window, "Label9")->text().toStdString(),
              Cp1252ToUtf8(Trim(League.SlotTeam[2].LocationName)));
    EXPECT_EQ(Child<QLabel>(window, "PlayClockLabel")->text(), " :25 ");
    auto* off = Child<QListWidget>(window, "TempOplatList");
    auto* def = Child<QListWidget>(window, "TempDplatList");
    ASSERT_EQ(off->count(), 13);
    ASSERT_EQ(def->count(), 16);
    EXPECT_EQ(off->currentRow(), 0);
    EXPECT_EQ(def->item(0)->text(), "4-3 Basic");
    auto* cover = Child<QTableWidget>(window, "CoverGrid");
    // Stops before the item reads if rows are missing. Row 0 is the heading, row 1 the average and
    // rows 2 to 6 the single pairings.
    ASSERT_EQ(cover->rowCount(), 7);
    EXPECT_EQ(cover->item(0, 0)->text(), "Matchup");
    EXPECT_EQ(cover->item(1, 0)->text(), "Average Man Def");
    for (int r = 2; r <= 6; ++r) EXPECT_TRUE(cover->item(r, 0)->text().contains(" vs ")) << r;
    EXPECT_EQ(Child<QTableWidget>(window, "ZoneGrid")->item(4, 0)->text(), "Long Zone");
    EXPECT_EQ(Child<QTableWidget>(window, "RunGrid")->item(10, 0)->text(), "Pitch-R");
    EXPECT_EQ(MatchUp.MatchDefenseSide, 1);
  });
  EXPECT_TRUE(acted);
  EXPECT_EQ(OpenedWindowRequests().back(), "FBMATCH");
}

TEST_F(MatchUpWindowTest, AListChoiceRedisplaysWithoutChangingTheGame) {
  const bool acted = Open([](FBMATCH& window) {
    auto* def = Child<QListWidget>(window, "TempDplatList");
    // Rows count from 0 and formations from 1, so row 15 becomes formation 16, and row 8 below
    // becomes 9.
    def->setCurrentRow(15);  // "Blowout"
    EXPECT_EQ(MatchUp.MatchDefenseFormation, 16);
    auto* cover = Child<QTableWidget>(window, "CoverGrid");
    // toStdString gives UTF-8, so the stored code page 1252 text is converted before the two are
    // compared.
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(cover->item(r, 0)->text().toStdString(), Cp1252ToUtf8(MatchUp.CoverGrid.Text(r, 0)));
    Child<QListWidget>(window, "TempOplatList")->setCurrentRow(8);
    EXPECT_EQ(MatchUp.MatchOffenseFormation, 9);
    EXPECT_EQ(Game.OffenseFormation, 1);
    EXPECT_EQ(Game.DefenseFormation, 1);
    QTest::mouseClick(Child<QPushButton>(window, "Command1"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
  });
  EXPECT_TRUE(acted);
  // The next opening starts again from the game's formations.
  Open([](FBMATCH& window) {
    EXPECT_EQ(Child<QListWidget>(window, "TempDplatList")->currentRow(), 0);
    EXPECT_EQ(MatchUp.MatchDefenseFormation, 1);
  });
}

TEST_F(MatchUpWindowTest, ThePlayClockFollowsAndTheTickAtTenSecondsHidesIt) {
  // Starting at 12 puts one tick on each side of the limit: 11 leaves the window open, 10 hides
  // it.
  Game.PlayClockSeconds = 12;
  const bool acted = Open([](FBMATCH& window) {
    PlayClockTick();  // 11
    EXPECT_EQ(Child<QLabel>(window, "PlayClockLabel")->text(), " :11 ");
    EXPECT_TRUE(window.isVisible());
    PlayClockTick();  // 10
    EXPECT_EQ(Child<QLabel>(window, "PlayClockLabel")->text(), " :10 ");
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(WindowVisible(matchup::WindowName));
  });
  EXPECT_TRUE(acted);
}

TEST_F(MatchUpWindowTest, WithoutThePlayClockTheLabelReadsNA) {
  Game.PlayClockInUse = "N";
  EXPECT_TRUE(Open([](FBMATCH& window) { EXPECT_EQ(Child<QLabel>(window, "PlayClockLabel")->text(), "N/A"); }));
}

TEST_F(MatchUpWindowTest, NoTwoControlsOfTheFrameOverlap) {
  EXPECT_TRUE(Open([](FBMATCH& window) {
    QWidget* frame = Child<QWidget>(window, "TeamFrame");
    ASSERT_NE(frame, nullptr);
    std::vector<QWidget*> controls;
    // Direct children share the frame's coordinates, so their rectangles compare without mapping.
    // Unnamed widgets and children that aren't widgets are left out.
    for (QObject* o : frame->children()) {
      if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && !w->objectName().isEmpty()) controls.push_back(w);
    }
    // Without a lower bound the loops below would pass on an empty frame.
    ASSERT_GE(controls.size(), 13u);
    for (std::size_t a = 0; a < controls.size(); ++a) {
      EXPECT_TRUE(frame->rect().contains(controls[a]->geometry())) << controls[a]->objectName().toStdString();
      // Starting at a + 1 takes each pair once: 13 controls give 78 comparisons.
      for (std::size_t b = a + 1; b < controls.size(); ++b) {
        EXPECT_FALSE(controls[a]->geometry().intersects(controls[b]->geometry()))
            << controls[a]->objectName().toStdString() << " / " << controls[b]->objectName().toStdString();
      }
    }
  }));
}

}  // namespace
}  // namespace gv
