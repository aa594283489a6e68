// The upright field and the close-up on screen: a fixture game opened at 1120 x 760 pixels
// (16800 x 11400 twips) shows the home nickname in both end zones, keeps every marker inside
// the side margins and every statistics line off its marker, and stacks the close-up's yard
// ruler without gaps.
#include <QApplication>
#include <QTest>

#include <string>

#include "session/DisplayState.h"
#include "display/field/HorizontalField.h"
#include "display/field/VerticalField.h"
#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "gamewindow/GameFormLayout.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "coaching/PlayCallingServices.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class GameFormVerticalFieldWindow : public ::testing::Test {
 protected:
  // Registers the form and prepares the teams but opens no window; each test does that through
  // Opened, after the display settings are chosen. The two empty hooks keep the play box and the
  // offence's play calling out of these tests.
  void SetUp() override {
    RegisterGameForm();
    test::WriteFixtureLeague(2);
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    Session.GameType = "E";
    Session.GameSessionActive = "Y";
    PrepareGameTeams();
    Engine.SetPlaybox = [] {};
    PlayCalling.DisplayOffensePlayCallingBox = [] {};
  }
  // The window is deleted before its registration is cleared.
  void TearDown() override {
    delete LoadedGameForm();
    ClearRegisteredWindows();
  }

  // Opens the window in the given field orientation: the tests pass 1 for the upright field and 2
  // for the close-up. The settings and game state are written before ShowGameWindow, so the first
  // layout already uses them.
  GAMEFORM& Opened(int view) {
    ProgramSettings.FieldOrientation = static_cast<uint8_t>(view);
    ProgramSettings.GameScreenOrientation = 0;
    ProgramSettings.DisplayVerticalEndZone = 1;
    ProgramSettings.OffensiveStatsOnField = 1;
    ProgramSettings.DefensiveStatsOnField = 1;
    Game.PlayboxState = "OFFENSE";
    Game.InstantGame = "N";
    Game.FieldExpandedForVideo = 0;
    Game.YardsToGoal = 50;
    ShowGameWindow();
    GAMEFORM* window = LoadedGameForm();
    // EXPECT, not ASSERT, because the ASSERT macros return without a value and cannot be used in a
    // function that returns a reference.
    EXPECT_NE(window, nullptr);
    window->resize(1120, 760);
    // Lets the pending resize events through before the layout is worked out again for the new
    // size.
    QApplication::processEvents();
    GameWindowHooks.ResizeGameForm();
    return *window;
  }

  // Gives pixels relative to the widget's parent, or an empty rectangle when the window has no
  // such control.
  static QRect Geometry(GAMEFORM& window, const char* name, int index = 0) {
    QWidget* w = window.Control(name, index);
    return w != nullptr ? w->geometry() : QRect();
  }
};

TEST_F(GameFormVerticalFieldWindow, EndZonesMarginsAndStatLines) {
  GAMEFORM& window = Opened(1);
  // Some game figures so that the statistics lines have text.
  for (int slot = 1; slot <= 6; ++slot) {
    // A lineup entry of 0 or less names no player and is skipped, so it is not used as an index
    // into the statistics.
    const int p = League.OffenseLineups[Game.OffenseSide][Game.OffenseFormation][slot];
    if (p > 0) {
      League.SlotPlayerStats[GameStatSet][Game.OffenseSide][p].Receptions = 2;
      League.SlotPlayerStats[GameStatSet][Game.OffenseSide][p].ReceivingYards = 30;
      League.SlotPlayerStats[GameStatSet][Game.OffenseSide][p].PassAttempts = 5;
      League.SlotPlayerStats[GameStatSet][Game.OffenseSide][p].RushAttempts = 3;
    }
  }
  // All eleven defenders can have a line, while the offence's loop stops at slot 6, as the overlap
  // check further down does.
  for (int slot = 1; slot <= 11; ++slot) {
    const int p = League.DefenseLineups[Game.DefenseSide][Game.DefenseFormation][slot];
    if (p > 0) League.SlotPlayerStats[GameStatSet][Game.DefenseSide][p].Tackles = 2;
  }
  DrawVerticalField();
  DrawVerticalField();  // the second drawing places the markers at their laid-out sizes
  window.Repaint();
  QApplication::processEvents();

  const FormControl& image = GameForm.At("FieldImage");
  const std::string nickname = Trim(League.SlotTeam[2].Nickname);
  // An end zone is 10 of the field's 120 yards, a twelfth of its height. With a height of 12000
  // twips a zone is 1000: the first spans 0 to 1000 below the image's top, the second 11000 to
  // 12000.
  const double zone = image.Height / 12;
  for (int i : {1, 2}) {
    const FormControl& z = GameForm.At("EndZoneLabel", i);
    EXPECT_TRUE(z.Visible) << i;
    EXPECT_EQ(z.Caption, nickname) << i;
    const double from = i == 1 ? image.Top : image.Top + image.Height - zone;
    // One twip of slack either way absorbs rounding in the layout.
    EXPECT_GE(z.Top, from - 1) << i;
    EXPECT_LE(z.Top + z.Height, from + zone + 1) << i;
    QWidget* w = window.Control("EndZoneLabel", i);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible()) << i;
  }

  // The markers must stay within the middle 95 percent of the width. For an image at Left 0 and
  // 10000 wide, that is 250 to 9750.
  const double lo = image.Left + 0.025 * image.Width, hi = image.Left + 0.975 * image.Width;
  for (int i = 1; i <= 11; ++i)
    for (const char* n : {"OLab", "DLab"}) {
      const FormControl& m = GameForm.At(n, i);
      if (!m.Visible) continue;
      EXPECT_GE(m.Left, lo - 1) << n << i;
      EXPECT_LE(m.Left + m.Width, hi + 1) << n << i;
    }

  int lines = 0;
  for (int i = 1; i <= 11; ++i)
    for (const bool offence : {true, false}) {
      // Statistics lines are checked for offence slots 1 to 6 only, so the control lookup is
      // skipped beyond them.
      if (offence && i > 6) continue;
      const char* stat = offence ? "Ostat" : "Dstat";
      const char* marker = offence ? "OLab" : "DLab";
      const FormControl& s = GameForm.At(stat, i);
      // A hidden or empty line, or one whose marker is hidden, has nothing to overlap and is not
      // counted.
      if (!s.Visible || s.Caption.empty() || !GameForm.At(marker, i).Visible) continue;
      ++lines;
      QWidget* sw = window.Control(stat, i);
      QWidget* mw = window.Control(marker, i);
      ASSERT_NE(sw, nullptr);
      ASSERT_NE(mw, nullptr);
      // Compared on the real widgets in pixels, so the conversion from twips is tested as well.
      EXPECT_FALSE(sw->geometry().intersects(mw->geometry())) << stat << i;
    }
  // Without this the test would pass with every pair skipped and nothing compared.
  EXPECT_GT(lines, 0);
}

TEST_F(GameFormVerticalFieldWindow, CloseUpRulerStacksFromTheFrameTop) {
  GAMEFORM& window = Opened(2);
  DrawHorizontalField();
  window.Repaint();
  QApplication::processEvents();
  const FormControl& frame = GameForm.At("AccentShape", 0);
  // With a frame of no height the pieces could all lie at one spot and still pass the stacking
  // checks.
  ASSERT_GT(frame.Height, 0);
  EXPECT_DOUBLE_EQ(GameForm.At("AccentShape", 1).Top, frame.Top);
  // Compares each piece with the next, so i from 1 to 11 covers pieces 1 to 12.
  for (int i = 1; i < 12; ++i) {
    const FormControl& a = GameForm.At("AccentShape", i);
    EXPECT_NEAR(GameForm.At("AccentShape", i + 1).Top, a.Top + a.Height, 1e-6) << i;
    // The same stacking is checked in pixels. QRect::bottom() is the last row inside, so a piece
    // with top 0 and height 20 ends at 19 and the next should start at 20; 19 or 21 also pass,
    // since each edge is rounded to whole pixels.
    const QRect upper = Geometry(window, "AccentShape", i), lower = Geometry(window, "AccentShape", i + 1);
    EXPECT_LE(std::abs(lower.top() - (upper.bottom() + 1)), 1) << i;
  }
  // Index 21 lies outside the stacked pieces 1 to 12 and is checked only for being on screen.
  QWidget* locator = window.Control("AccentShape", 21);
  ASSERT_NE(locator, nullptr);
  EXPECT_TRUE(locator->isVisible());
}

}  // namespace
}  // namespace gv
