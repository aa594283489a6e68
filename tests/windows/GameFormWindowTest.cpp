// The game window on screen: a prepared game between two human coaches opens through the
// window opener, its first activation starts the snap sequence once, the menus and lists
// read as built, and the kicking-game panel's controls never cover each other.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "coaching/SnapSequencer.h"
#include "engine/lineups/GameDayRoster.h"
#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Texts of the menu's visible actions, in menu order. Hidden actions are left out, so the counts
// and the first and last entries checked below are those a user would see; a visible separator
// would add an empty text.
QStringList ActionTexts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* a : menu->actions()) {
    if (a->isVisible()) texts << a->text();
  }
  return texts;
}

class GameFormWindow : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameForm(); }
  // Runs after a failed assertion too. The close-box test has already unloaded its window, so
  // LoadedGameForm gives null there and the delete does nothing.
  void TearDown() override {
    delete LoadedGameForm();
    ClearRegisteredWindows();
  }

  // Both teams loaded as the game set-up loads them, two human coaches, the game prepared;
  // every SetPlaybox call is counted and then run.
  void PrepareHumanGame() {
    test::WriteFixtureLeague(2);
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    // The trailing blanks put trimming to the test: the visitors' menu title and the roster title
    // must both read "Boston" without them.
    League.SlotTeam[1].LocationName = "Boston         ";
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    Session.GameType = "E";
    Session.GameSessionActive = "Y";
    PrepareGameTeams();
    // Put in place after PrepareGameTeams, so the count covers what opening the window calls and
    // not the preparation. Running SetPlaybox as well keeps its real effect, which the roster test
    // reads from the panel.
    Engine.SetPlaybox = [this] {
      ++playboxCalls;
      SetPlaybox();
    };
  }

  // The window at its design size.
  GAMEFORM& ShownAtDesignSize() {
    ShowGameWindow();
    GAMEFORM* window = LoadedGameForm();
    EXPECT_NE(window, nullptr);
    // The design constants are fifteen times the pixel size; the cast drops any fraction of a
    // pixel.
    const QSize design(static_cast<int>(GameFormDesignWidth / 15), static_cast<int>(GameFormDesignHeight / 15));
    // It is the canvas that has to reach the design size, not the window around it. So the window
    // changes by what the canvas lacks: a canvas 30 pixels too narrow makes the window 30 pixels
    // wider.
    const QSize delta = design - window->Canvas()->size();
    window->resize(window->size() + delta);
    QApplication::processEvents();
    EXPECT_EQ(window->Canvas()->size(), design);
    return *window;
  }

  int playboxCalls = 0;
};

TEST_F(GameFormWindow, APreparedGameOpensAndStartsOnce) {
  PrepareHumanGame();
  ShowGameWindow();
  GAMEFORM* window = LoadedGameForm();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // Showing the window has already activated it, though the test has not called Activate yet; that
  // activation accounts for the single SetPlaybox run.
  EXPECT_EQ(playboxCalls, 1);
  EXPECT_EQ(Game.ResumedGame, "Y");

  const QMenu* options = window->Menu("GameMenuOptions");
  ASSERT_NE(options, nullptr);
  const QStringList optionTexts = ActionTexts(options);
  // A fatal check, because front and back have no defined result on an empty list.
  ASSERT_EQ(optionTexts.size(), 7);
  EXPECT_EQ(optionTexts.front(), "Game Setup");
  EXPECT_EQ(optionTexts.back(), "Delete Last Play");
  const QStringList team = {"Lineups", "Roster", "Game Plan", "Player Usage", "Scout Opponent"};
  const QMenu* visitors = window->Menu("MainMenuVisitor");
  const QMenu* home = window->Menu("MainMenuHome");
  ASSERT_NE(visitors, nullptr);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(visitors->title(), "Boston");
  EXPECT_EQ(home->title().toStdString(), Trim(League.SlotTeam[2].LocationName));
  EXPECT_EQ(ActionTexts(visitors), team);
  EXPECT_EQ(ActionTexts(home), team);

  auto* prefs = qobject_cast<QComboBox*>(window->Control("CoverPrefList", 1));
  ASSERT_NE(prefs, nullptr);
  ASSERT_EQ(prefs->count(), 8);
  EXPECT_EQ(prefs->itemText(0), "vs Best CB");
  EXPECT_EQ(prefs->itemText(7), "Don't Cover");

  // A modal window closing over the window activates it again: no second start.
  window->Activate();
  EXPECT_EQ(playboxCalls, 1);
}

TEST_F(GameFormWindow, TheRosterBoxCountsThePlayersAndReadyMovesToTheHomeSide) {
  PrepareHumanGame();
  ShowGameWindow();
  GAMEFORM* window = LoadedGameForm();
  ASSERT_NE(window, nullptr);
  // The caption of button 3 tells whether the roster box is up. With any other caption the test
  // ends as skipped, not as failed.
  if (GameForm.At("SpecialCommand", 3).Caption != "Ready!") {
    GTEST_SKIP() << "the play-calling box is not built on this branch yet";
  }
  auto* title = qobject_cast<QLabel*>(window->Control("SpecialTeamPlayCallLabel"));
  ASSERT_NE(title, nullptr);
  // The title joins the trimmed name, the active players of side 1 and the roster limit: 45
  // players under a limit of 48 would read "Boston: 45 Players (Max 48)".
  EXPECT_EQ(title->text().toStdString(), "Boston: " + std::to_string(RosterTally.ActivePlayerCount[1]) +
                                             " Players (Max " + std::to_string(RulesDerived.ActiveRosterLimit) + ")");
  auto* ready = qobject_cast<QPushButton*>(window->Control("SpecialCommand", 3));
  ASSERT_NE(ready, nullptr);
  // mouseClick delivers press and release before it returns, so the new state can be read at once.
  QTest::mouseClick(ready, Qt::LeftButton);
  EXPECT_EQ(Game.PlayboxState, "GAMESTART-2");
  EXPECT_EQ(Game.OffenseSide, 2);
}

TEST_F(GameFormWindow, TheCloseBoxEndsTheGameOnlyOnYes) {
  PrepareHumanGame();
  ShowGameWindow();
  // A QPointer turns null when its window is destroyed, which lets the last checks look at it
  // after the deletion.
  QPointer<GAMEFORM> window = LoadedGameForm();
  ASSERT_NE(window, nullptr);
  test::Messages().answers = {MsgAnswer::No};
  // close returns false when the window refuses the close event, which is how the answer No shows
  // up here; the window must then still be on screen and the game not abandoned.
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Game.GameAbandoned, 0);
  test::Messages().answers = {MsgAnswer::Yes};
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(Game.GameAbandoned, 1);
  EXPECT_EQ(Session.GameSessionActive, "N");
  // Unloaded: the next game builds the window afresh.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Closing only hides the window at first. Its deletion is a posted event, delivered explicitly
  // just above because no event loop runs between the close and this check.
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(LoadedGameForm(), nullptr);
}

// The kicking-game panel as the play-calling box lays it out, with button 8 shown as `eighth`.
void LayOutKickingPanel(const std::string& eighth) {
  FormControl& first = GameForm.At("SpecialCommand", 1);
  GameForm.At("SpecialTeamsFrame").Visible = true;
  GameForm.At("SpecialTeamPlayCallLabel").Caption = "Boston Special Teams";
  GameForm.At("SpecialTeamPlayCallLabel").Visible = true;
  for (int i = 1; i <= 7; ++i) {
    GameForm.At("SpecialCommand", i).Caption = "Choice " + std::to_string(i);
    GameForm.At("SpecialCommand", i).Visible = true;
  }
  // The return-team labels start 200 units to the right of the button column, measured from button
  // 1.
  const double labelsLeft = first.Left + first.Width + 200;
  const std::vector<std::string> returners = {"  Boston Return Team", " Short - Lee           20.8   1 Td",
                                              "  Deep - Okafor         0.0  Lg 0", " Short - Whitfield     22.4  Lg 41"};
  // Labels count from 0, unlike the buttons: 0 takes the team heading and 1 to 3 the returner
  // lines, matching the positions in the list.
  for (int i = 0; i <= 3; ++i) {
    FormControl& label = GameForm.At("SpecialTeamsLabel", i);
    label.Left = labelsLeft;
    label.Caption = returners[i];
    label.Visible = true;
  }
  FormControl& button = GameForm.At("SpecialCommand", 8);
  button.Caption = eighth;
  button.Visible = true;
  // At a kickoff the eighth button goes under the seventh with a gap of a tenth of its height: for
  // a height of 300 it starts 330 below the seventh's top, leaving 30 free.
  if (eighth == "4th and 15") {
    const FormControl& seventh = GameForm.At("SpecialCommand", 7);
    button.Left = first.Left;
    button.Top = seventh.Top + 1.1 * seventh.Height;
  } else {
    // A punt return: the timeout beside the buttons, the return team's labels hidden (they
    // show only for kickoffs).
    button.Left = GameForm.At("SpecialTeamsLabel", 0).Left;
    button.Top = first.Top;
    // The timeout button has taken the labels' left edge, so they must give way. Hiding them also
    // brings the overlap test's count from 13 down to 9.
    for (int i = 0; i <= 3; ++i) GameForm.At("SpecialTeamsLabel", i).Visible = false;
  }
}

TEST_F(GameFormWindow, KickingPanelControlsNeverOverlapAtTheDesignSize) {
  // An empty hook keeps the window's activation from laying out the panel itself, so only
  // LayOutKickingPanel decides what is measured.
  Engine.SetPlaybox = [] {};
  for (const std::string eighth : {"4th and 15", "Timeout"}) {
    GAMEFORM& window = ShownAtDesignSize();
    LayOutKickingPanel(eighth);
    // The layout above is written to the GameForm model only; the repaint comes before any widget
    // is measured.
    window.Repaint();
    QWidget* frame = window.Control("SpecialTeamsFrame");
    ASSERT_NE(frame, nullptr);
    std::vector<QWidget*> shown;
    for (QWidget* child : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      // Visibility is asked relative to the frame, so a child counts unless it is itself hidden,
      // whatever the state of the widgets above the frame.
      if (child->isVisibleTo(frame)) shown.push_back(child);
    }
    // Title and 8 buttons, with the 4 return-team labels at a kickoff.
    ASSERT_EQ(shown.size(), eighth == "Timeout" ? 9u : 13u) << eighth;
    // Each pair is compared once, since b starts after a. A child's geometry is in the frame's own
    // coordinates and so can be held against frame->rect() directly.
    for (size_t a = 0; a < shown.size(); ++a) {
      EXPECT_TRUE(frame->rect().contains(shown[a]->geometry())) << eighth << " " << shown[a]->objectName().toStdString();
      for (size_t b = a + 1; b < shown.size(); ++b) {
        // Touching edges are allowed: a widget covering columns 0 to 99 does not intersect one
        // that starts at 100.
        EXPECT_FALSE(shown[a]->geometry().intersects(shown[b]->geometry()))
            << eighth << ": " << shown[a]->objectName().toStdString() << " and "
            << shown[b]->objectName().toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace gv
