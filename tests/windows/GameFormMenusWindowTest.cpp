// The game window's menu bar on screen: the options and quick menus as the user sees them,
// the manual-entry switch, the chalkboard toggle of the vertical view, the roster's one-time
// notice and the zoom marks' states.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <string>

#include "engine/EngineHooks.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameMenus.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "gamewindow/windows/GameFormMenus.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Compares the whole text exactly and returns the first match. A null menu gives nullptr like a
// missing item does, so a caller can pass on a menu it has not checked and let one ASSERT_NE cover
// both cases.
QAction* ActionNamed(QMenu* menu, const QString& text) {
  if (menu == nullptr) return nullptr;
  for (QAction* a : menu->actions()) {
    if (a->text() == text) return a;
  }
  return nullptr;
}

// QAction::menu() is null for an item that opens nothing, so a missing title and a plain item both
// come back as nullptr.
QMenu* SubMenu(QMenu* menu, const QString& title) {
  QAction* a = ActionNamed(menu, title);
  return a != nullptr ? a->menu() : nullptr;
}

class GameFormMenusWindow : public ::testing::Test {
 protected:
  // The form is registered and the teams are loaded and prepared before ShowGameWindow opens the
  // window. A fatal failure while loading ends SetUp there, and the test body does not run.
  void SetUp() override {
    RegisterGameForm();
    test::WriteFixtureLeague(2);
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "C";
    Session.GameType = "E";
    Session.GameSessionActive = "Y";
    PrepareGameTeams();
    // An empty hook stands in for the play box, so engine code calling it does nothing here.
    // TearDown puts a fresh EngineHooks back, or the empty hook would stay on for later tests.
    Engine.SetPlaybox = [] {};
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    ShowGameWindow();
    window = LoadedGameForm();
    ASSERT_NE(window, nullptr);
    // Set after the window has opened, so each test starts from these values whatever opening it
    // did to them.
    Game.PlayboxState = "OFFENSE";
    Game.PlayClockLabelVisible = false;
  }
  // Runs even when SetUp stopped early, so it asks LoadedGameForm() for the window instead of
  // relying on the member, which is filled in late.
  void TearDown() override {
    delete LoadedGameForm();
    Engine = EngineHooks();
    ClearRegisteredWindows();
  }

  // Reads the file again at each call, so it sees what an action has just saved. A failed read
  // gives an empty string, which is why callers check the size before they index.
  static std::string Settings() { return ReadFileBytes(SettingsFileName()).value_or(""); }

  GAMEFORM* window = nullptr;
};

TEST_F(GameFormMenusWindow, OptionsListsItsSevenItemsAndManualEntrySwitchesOn) {
  QMenu* options = window->Menu("GameMenuOptions");
  ASSERT_NE(options, nullptr);
  QStringList texts;
  // Hidden actions stay in a QMenu's list, so they are left out to count what the user sees.
  for (const QAction* a : options->actions())
    if (a->isVisible()) texts << a->text();
  // Has to be an ASSERT, because front() and back() below may not be called on an empty list.
  ASSERT_EQ(texts.size(), 7);
  EXPECT_EQ(texts.front(), "Game Setup");
  EXPECT_EQ(texts.back(), "Delete Last Play");

  // The league's rules allow manual entry, so the item is offered.
  LeagueRules.AllowManualEntry = 1;
  // The test writes to the form's model, and Repaint carries the caption to the QAction. Searching
  // for the new text before the repaint could miss it.
  GameForm.At("GameMenuOptionsSUB", 6).Caption = "Manual Entry: OFF";
  GameForm.At("GameMenuOptionsSUB", 6).Enabled = true;
  window->Repaint();
  QAction* manual = ActionNamed(options, "Manual Entry: OFF");
  ASSERT_NE(manual, nullptr);
  manual->trigger();
  EXPECT_EQ(manual->text(), "Manual Entry: ON");
  // SetUp gave side 1 "H" and side 2 "C", so switching manual entry on must leave the first alone
  // and change the second.
  EXPECT_EQ(Session.CoachType[1], "H");
  EXPECT_EQ(Session.CoachType[2], "H");
}

TEST_F(GameFormMenusWindow, TheQuickMenuCarriesTheViewsTheZoomAndTheToggles) {
  QMenu* quick = GameFormQuickMenu(*window);
  ASSERT_NE(quick, nullptr);
  EXPECT_EQ(quick->title(), "Quick");
  for (const char* item : {"Chalkboard", "Narrator Full Pbp", "Sound Effects", "Football Cards", "Setup", "Box"})
    EXPECT_NE(ActionNamed(quick, item), nullptr) << item;
  QMenu* views = SubMenu(quick, "Field Display");
  ASSERT_NE(views, nullptr);
  EXPECT_NE(ActionNamed(views, "Vertical Display"), nullptr);
  EXPECT_NE(window->findChild<QMenu*>("GAMEREPORTS"), nullptr);
  EXPECT_NE(window->findChild<QMenu*>("HelpMenu"), nullptr);

  // Quarter 2 with 300 s left: the first three marks have passed.
  LeagueRules.QuarterMinutes = 15;
  // With 15-minute quarters, 300 s left means 600 of the quarter's 900 s are gone.
  Game.GameQuarter = 2;
  Game.QuarterSecondsLeft = 300;
  CurrentGameUi().RefreshGameScreen();
  window->Repaint();
  QMenu* zoom = SubMenu(quick, "Zoom");
  ASSERT_NE(zoom, nullptr);
  const QList<QAction*> marks = zoom->actions();
  // Fixes the size before the loop indexes the list. Items 1 to 3 must be disabled and 4 to 13
  // enabled; item 0 and items 14 to 18 are not looked at here.
  ASSERT_EQ(marks.size(), 19);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(marks[i]->isEnabled(), i >= 4) << i;
}

TEST_F(GameFormMenusWindow, ChalkboardOnInTheVerticalViewSavesItAndTurnsTheExpandedFieldOff) {
  // Both chalkboard settings start opposite to the values expected in the file, so a save that
  // left them unchanged would fail the test.
  ProgramSettings.FieldOrientation = 1;
  ProgramSettings.VideoChalkboardVertical = 0;
  ProgramSettings.ExpandFieldForChalkboard = 1;
  window->Repaint();
  QAction* chalk = ActionNamed(GameFormQuickMenu(*window), "Chalkboard");
  ASSERT_NE(chalk, nullptr);
  chalk->trigger();
  const std::string bytes = Settings();
  // Offsets count from 0, so reading byte 1051 needs at least 1052 bytes. A short or unreadable
  // file stops the test here instead of being read past its end.
  ASSERT_GT(bytes.size(), 1051u);
  EXPECT_EQ(bytes[1050], 1);
  EXPECT_EQ(bytes[1051], 0);
  EXPECT_TRUE(chalk->isChecked());
}

TEST_F(GameFormMenusWindow, TheFirstRosterTellsOfQuickSubstitutionOnce) {
  ProgramSettings.QuickSubAdviceShown = 0;
  QMenu* visitors = window->Menu("MainMenuVisitor");
  // The visitors' menu is not checked by itself: if it is null, ActionNamed returns nullptr and
  // the next assertion fails.
  QAction* roster = ActionNamed(visitors, "Roster");
  ASSERT_NE(roster, nullptr);
  roster->trigger();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "For quicker subbing click the player name!");
  EXPECT_EQ(test::Messages().log[0].title, "Quick Sub Form Available!");
  const std::string bytes = Settings();
  ASSERT_GT(bytes.size(), 1038u);
  EXPECT_EQ(bytes[1038], 1);
  EXPECT_EQ(OpenedWindowRequests().back(), "ROSTERFORM");

  // The log is not cleared between the two triggers, so a count still at 1 shows that the second
  // one added no message.
  roster->trigger();
  EXPECT_EQ(test::Messages().log.size(), 1u);
}

TEST_F(GameFormMenusWindow, ARightClickOnTheFieldPopsUpTheQuickMenu) {
  QWidget* field = window->Control("FieldImage");
  ASSERT_NE(field, nullptr);
  Game.VideoRunning = 0;
  // The point is in the field widget's own coordinates, near its top left corner.
  QTest::mouseClick(field, Qt::RightButton, {}, QPoint(5, 5));
  QMenu* quick = GameFormQuickMenu(*window);
  ASSERT_NE(quick, nullptr);
  EXPECT_TRUE(quick->isVisible());
  // Closes the popup so that it is not still open when TearDown deletes the window.
  quick->hide();
}

// Once the game is over, or finished and posted, going back a play would play and post it
// again: Delete Last Play is refused and its item turned off, and the previous play stays as
// it was.
TEST_F(GameFormMenusWindow, DeleteLastPlayIsRefusedOnceTheGameIsOverOrFinished) {
  const std::string snapshot = PreviousPlaySnapshotPath();
  // A snapshot of known length, so the check at the end of each round can tell whether the refusal
  // shortened, extended or removed it.
  WriteFileBytes(snapshot, std::string(510000, 'x'));
  // Each flag is tried alone and then both together, so a refusal that looked at only one of them
  // would fail in a round.
  const struct {
    const char* over;
    const char* finished;
  } cases[] = {{"Y", "N"}, {"N", "Y"}, {"Y", "Y"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("over ") + c.over + ", finished " + c.finished);
    Game.GameOver = c.over;
    Game.GameFinished = c.finished;
    // Emptied each round, so the count of 1 below covers this round's message alone.
    test::Messages().log.clear();
    // The round before left the item turned off. It is enabled in the model and repainted, because
    // trigger() on a disabled QAction does nothing and no refusal would be seen.
    GameForm.At("GameMenuOptionsSUB", 7).Enabled = true;
    window->Repaint();
    QAction* item = ActionNamed(window->Menu("GameMenuOptions"), "Delete Last Play");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    ASSERT_FALSE(test::Messages().log.empty());
    EXPECT_EQ(test::Messages().log[0].text, "The game is over: its last play can no longer be deleted.");
    EXPECT_EQ(test::Messages().log.size(), 1u);
    // The refusal's effect on the item is read after a repaint, which brings the QAction into line
    // with the model.
    window->Repaint();
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(FileLength(snapshot), 510000);
  }
}

}  // namespace
}  // namespace gv
