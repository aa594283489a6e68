// The game window's layout on screen: a fixture game opened at 1120 x 760 pixels, in each
// field view and on each side, keeps its play-by-play, play-calling panel and tabs inside the
// window and clear of each other, of the strip and (horizontally) of the field; the offence
// and defence panels' controls never cover each other; a larger window is laid out afresh.
#include <QApplication>
#include <QTest>

#include <set>
#include <string>
#include <utility>
#include <vector>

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
#include "engine/lineups/LineupServices.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Controls the layout brings to the front of their panel, or that their own routines place
// where they show them: these may stand over others.
const std::set<std::string> InFrontOrPlacedWhereShown = {
    "OffenseComputerCommand", "OffenseLineupCommand", "FgCommand", "PuntCommand", "RbWideCheck",
    "TeWideCheck", "ExtraPassBlockerLabel", "PlayListBox", "ComboPassFrame", "DefenseLineupCommand",
    "MisMatchLabel", "OffenseNotRunningPlayLabel", "MeterWarningLabel"};

// The window is driven through resizing and the layout hook, and the resulting widget rectangles
// are compared. A counter in the fixture records how often the layout asks for the offence panel
// to be filled again.
class GameFormLayoutWindow : public ::testing::Test {
 protected:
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
    // The hook counts instead of filling the panel. It refers to the fixture, so it may be called
    // only while the fixture exists.
    PlayCalling.DisplayOffensePlayCallingBox = [this] { ++offenceRefills; };
  }
  // The window goes first, while the fixture its hook refers to is still alive.
  void TearDown() override {
    delete LoadedGameForm();
    ClearRegisteredWindows();
  }

  // The size given is that of the window without its frame. The events are processed so that the
  // layout following the resize is finished on return.
  GAMEFORM& Opened(int width, int height) {
    ShowGameWindow();
    GAMEFORM* window = LoadedGameForm();
    EXPECT_NE(window, nullptr);
    window->resize(width, height);
    QApplication::processEvents();
    return *window;
  }

  // Every control the layout places directly in `frame`, shown.
  static void ShowEveryChildOf(const std::string& frame) {
    // The keys are copied before anything is changed, so the second loop does not walk the control
    // collection while controls are being looked up by name.
    std::vector<std::pair<std::string, int>> keys;
    for (const auto& [key, control] : GameForm.Controls()) keys.push_back(key);
    for (const auto& [name, index] : keys) {
      bool placed = false;
      // Having the right parent is not enough. The layout must also report that it places the
      // control; otherwise its position says nothing about the layout.
      if (GameFormLayoutParent(name, index, &placed) == frame && placed && !InFrontOrPlacedWhereShown.count(name))
        GameForm.At(name, index).Visible = true;
    }
  }

  static void ExpectNoOverlapInside(GAMEFORM& window, const std::string& frameName, const std::string& where) {
    QWidget* frame = window.Control(frameName);
    ASSERT_NE(frame, nullptr) << frameName;
    std::vector<QWidget*> shown;
    for (QWidget* child : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      const std::string objectName = child->objectName().toStdString();
      // Members of an array are named like "Name(3)", and the part before the bracket is compared
      // with the exceptions. Without a bracket, find gives npos and the whole name is kept.
      const std::string name = objectName.substr(0, objectName.find('('));
      // isVisibleTo asks whether the child would show if the frame did, so the check does not
      // depend on the frame being on screen at that moment.
      if (child->isVisibleTo(frame) && !InFrontOrPlacedWhereShown.count(name)) shown.push_back(child);
    }
    // With no controls shown the pair loop would pass without testing anything, so a minimum is
    // demanded first.
    EXPECT_GE(shown.size(), 8u) << where << " " << frameName;
    for (size_t a = 0; a < shown.size(); ++a) {
      // Starting at a + 1 compares each pair once and no control with itself. The controls share
      // one parent, so their rectangles can be compared directly.
      for (size_t b = a + 1; b < shown.size(); ++b) {
        EXPECT_FALSE(shown[a]->geometry().intersects(shown[b]->geometry()))
            << where << ": " << shown[a]->objectName().toStdString() << " and " << shown[b]->objectName().toStdString();
      }
    }
  }

  int offenceRefills = 0;
};

TEST_F(GameFormLayoutWindow, EachViewAndSideKeepsTheBandInsideTheWindowAndClearOfTheStripAndField) {
  GAMEFORM& window = Opened(1120, 760);
  ASSERT_EQ(window.size(), QSize(1120, 760));
  // The layout works in twips of the window's outer size, frame included.
  EXPECT_DOUBLE_EQ(GameWindow.GameFormWidthTwips, window.frameGeometry().width() * 15);
  Game.PlayboxState = "OFFENSE";
  ShowEveryChildOf("OffenseFrame");
  ShowEveryChildOf("DefenseFrame");
  // Three views and two sides give six layouts, and the text in "where" tells a failure which one
  // it belongs to.
  for (int view = 0; view <= 2; ++view) {
    for (int side = 0; side <= 1; ++side) {
      const std::string where = "view " + std::to_string(view) + " side " + std::to_string(side);
      ProgramSettings.FieldOrientation = static_cast<uint8_t>(view);
      ProgramSettings.GameScreenOrientation = static_cast<uint8_t>(side);
      // Changing the settings moves nothing by itself, so the layout is run through its hook for
      // each pair.
      GameWindowHooks.ResizeGameForm();
      // The defence panel is shown again after each layout, while the play box is still with the
      // offence, so that both panels can be measured in one pass.
      GameForm.At("DefenseFrame").Visible = true;
      window.Repaint();
      QApplication::processEvents();
      const QRect inside = window.Canvas()->rect();
      std::vector<QWidget*> band;
      for (const char* name : {"PbpPicture", "OffenseFrame", "InfoTab"}) {
        QWidget* w = window.Control(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(inside.contains(w->geometry())) << where << " " << name;
        band.push_back(w);
      }
      const QRect strip = window.Control("Picture1")->geometry();
      const QRect field = window.Control("FieldImage")->geometry();
      for (size_t a = 0; a < band.size(); ++a) {
        EXPECT_FALSE(band[a]->geometry().intersects(strip)) << where << " " << band[a]->objectName().toStdString();
        // Only the horizontal view promises a band clear of the field; in the other two views the
        // overlap is not judged.
        if (view == 0) {
          EXPECT_FALSE(band[a]->geometry().intersects(field)) << where << " " << band[a]->objectName().toStdString();
        }
        for (size_t b = a + 1; b < band.size(); ++b) {
          EXPECT_FALSE(band[a]->geometry().intersects(band[b]->geometry()))
              << where << " " << band[a]->objectName().toStdString() << " and " << band[b]->objectName().toStdString();
        }
      }
      ExpectNoOverlapInside(window, "OffenseFrame", where);
      ExpectNoOverlapInside(window, "DefenseFrame", where);
    }
  }
}

TEST_F(GameFormLayoutWindow, ALargerWindowIsLaidOutAgainAndRefillsTheOffencePanelOnce) {
  ProgramSettings.FieldOrientation = 0;
  GAMEFORM& window = Opened(1120, 760);
  Game.PlayboxState = "OFFENSE";
  const QSize before = window.Control("OffenseFrame")->size();
  // Opening the window may already have filled the panel, so the count starts again just before
  // the resize under test.
  offenceRefills = 0;
  window.resize(1600, 1000);
  QApplication::processEvents();
  // Exactly one refill is expected: none would leave the panel as it was for the old size, and a
  // second would be repeated work.
  EXPECT_EQ(offenceRefills, 1);
  EXPECT_DOUBLE_EQ(GameWindow.GameFormWidthTwips, window.frameGeometry().width() * 15);
  EXPECT_DOUBLE_EQ(GameWindow.GameFormHeightTwips, window.frameGeometry().height() * 15);
  // The outer width can only equal or exceed the 1600 pixels asked for, which makes at least 24000
  // twips.
  EXPECT_GE(GameWindow.GameFormWidthTwips, 1600 * 15);
  const QSize after = window.Control("OffenseFrame")->size();
  EXPECT_GT(after.width(), before.width());
  EXPECT_GT(after.height(), before.height());
  // The panel keeps its share of the window: 8317 of 16800 across.
  EXPECT_NEAR(after.width(), 8317.0 / 16800 * window.Canvas()->width(), 1.0);
  // In another state nothing is refilled.
  Game.PlayboxState = "DEFENSE";
  // The window changes size again, but the play box is now with the defence, so the count has to
  // stay at 1.
  window.resize(1400, 900);
  QApplication::processEvents();
  EXPECT_EQ(offenceRefills, 1);
}

}  // namespace
}  // namespace gv
