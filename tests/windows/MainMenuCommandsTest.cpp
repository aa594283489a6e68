/*
 * Works the main window's menu bar and buttons through their Qt objects and checks which windows
 * they ask to open. Each test runs StartProgram before it builds a MAINMENU. OpenedWindowRequests
 * keeps growing, so it is cleared just before the clicks that are to be counted. RegisterWindow
 * puts a callback behind a window name, which lets a test change the session or look at a button
 * while the command is still running.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "league/SessionFlags.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/MAINMENU.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using Requests = std::vector<std::string>;

// The search goes down into the menus, since the actions belong to them and not to the bar. It
// gives null for a name no action has.
QAction* Item(MAINMENU& window, const char* control) { return window.menuBar()->findChild<QAction*>(control); }

TEST(MainMenuCommands, TheMenuBarHoldsEveryItemWithItsCaptionUnderItsMenu) {
  StartProgram(test::DriveC() / "none");
  MAINMENU window;
  // Compares the built bar with the table of entries, where each entry is either a menu or an
  // item.
  for (const MainMenuEntry& entry : MainMenuEntries()) {
    SCOPED_TRACE(entry.control);
    if (entry.isMenu) {
      QMenu* menu = window.menuBar()->findChild<QMenu*>(entry.control);
      ASSERT_NE(menu, nullptr);
      EXPECT_EQ(menu->title().toStdString(), entry.caption);
      continue;
    }
    QAction* action = Item(window, entry.control);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), entry.caption);
    // The action's parent object is the menu that holds it, so its name proves the item sits under
    // the right heading.
    auto* menu = qobject_cast<QMenu*>(action->parent());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName().toStdString(), entry.parent);
  }
  // The loop would pass with any caption that table and window share, so two are spelled out here.
  // The ampersand marks the access key: L in both.
  EXPECT_EQ(Item(window, "AUTOPLAYGAME")->text(), "Scheduled &League Game(s)");
  EXPECT_EQ(Item(window, "CREATEBLANKLEAGUE")->text(), "Create B&lank League");
  // The menus of the bar, in order (a menu other parts add may follow).
  std::vector<std::string> bar;
  for (QAction* action : window.menuBar()->actions())
    if (action->menu()) bar.push_back(action->menu()->objectName().toStdString());
  const std::vector<std::string> expected = {"PlayMenu",    "OrganizeMenu", "DraftMenu",     "ReportsMenu",
                                             "InternetMenu", "ImportMenu",  "ExportMenu",    "UtilitiesMenu",
                                             "SetupMenu",   "InstallMenu",  "UserModsMenu",  "HelpMenu"};
  // Has to stop the test on a shorter bar, because the range below would then run past its end.
  ASSERT_GE(bar.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(bar.begin(), bar.begin() + static_cast<long>(expected.size())), expected);
}

TEST(MainMenuCommands, AClickedItemRunsItsCommandAndTheMenusFollowTheSession) {
  StartProgram(test::DriveC() / "none");
  MAINMENU window;
  window.show();
  ClearOpenedWindowRequests();
  // trigger() acts as a click without opening the menu, but does nothing on a disabled item.
  Item(window, "ImportSubMenu(1)")->trigger();
  Item(window, "AboutMenu")->trigger();
  EXPECT_EQ(OpenedWindowRequests(), (Requests{"IMPORTGAMESFORM", "FBabout"}));

  // The exhibition's team-choice window starts a session: the locked items grey out.
  RegisterWindow("FbGameTeams", {[] { Session.GameSessionActive = "Y"; }, nullptr});
  Item(window, "EXHIBITION")->trigger();
  // The opener set the flag during the command, and the test refreshes nothing itself: the menus
  // must have followed by the time trigger() returns.
  EXPECT_FALSE(Item(window, "EXHIBITION")->isEnabled());
  EXPECT_FALSE(window.menuBar()->findChild<QMenu*>("DraftMenu")->isEnabled());
  EXPECT_TRUE(Item(window, "AboutMenu")->isEnabled());

  // This time the flag changes outside any command, so the test makes both calls itself,
  // EnableMainMenu first and then ApplyMenuStates on the window.
  Session.GameSessionActive = "N";
  EnableMainMenu();
  window.ApplyMenuStates();
  EXPECT_TRUE(Item(window, "EXHIBITION")->isEnabled());
  EXPECT_TRUE(window.menuBar()->findChild<QMenu*>("DraftMenu")->isEnabled());
}

TEST(MainMenuCommands, AMainButtonRunsItsCommandAndIsReleased) {
  StartProgram(test::DriveC() / "none");
  MAINMENU window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ClearOpenedWindowRequests();
  bool checkedWhileShown = false;
  // The button's state is read inside the opener because it is released again by the time the
  // click returns.
  RegisterWindow("TEAMCOMPAREFORM", {[&] { checkedWhileShown = window.MainCommand(6)->isChecked(); }, nullptr});
  QAbstractButton* compare = window.MainCommand(6);
  ASSERT_EQ(compare->text(), "Compare");
  QTest::mouseClick(compare, Qt::LeftButton);
  EXPECT_EQ(OpenedWindowRequests(), Requests{"TEAMCOMPAREFORM"});
  EXPECT_TRUE(checkedWhileShown);
  EXPECT_FALSE(compare->isChecked());
  EXPECT_EQ(MainScreen.MainCommandBusy, 0);

  // While the hourglass shows, a click is ignored but the button is still released.
  ClearOpenedWindowRequests();
  // Override cursors are stacked, so each one set needs its restore, or the hourglass would stay
  // on for later tests.
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  QTest::mouseClick(compare, Qt::LeftButton);
  QApplication::restoreOverrideCursor();
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_FALSE(compare->isChecked());
}

TEST(MainMenuCommands, TheAuthorButtonsExistOnlyForADeveloper) {
  StartProgram(test::DriveC() / "none");
  // StartProgram is not run again when the variable changes, so it must take effect as a window is
  // built. It has to be set or removed before the MAINMENU below it.
  qunsetenv("GRIDVANE_DEVELOPER");
  {
    MAINMENU window;
    // Null means the button was not created at all, which is stricter than hidden.
    EXPECT_EQ(window.findChild<QPushButton*>("TamselsToolsCommand"), nullptr);
    EXPECT_EQ(window.findChild<QPushButton*>("Command1"), nullptr);
    EXPECT_EQ(window.findChild<QPushButton*>("ProjectionCommand"), nullptr);
  }
  qputenv("GRIDVANE_DEVELOPER", "1");
  {
    MAINMENU window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* tools = window.findChild<QPushButton*>("TamselsToolsCommand");
    ASSERT_NE(tools, nullptr);
    // Qt makes the letter after the ampersand the button's Alt shortcut, so "&D" answers to Alt+D.
    EXPECT_EQ(tools->text(), "&D");
    ASSERT_NE(window.findChild<QPushButton*>("Command1"), nullptr);
    EXPECT_EQ(window.findChild<QPushButton*>("Command1")->text(), "&L");
    auto* projection = window.findChild<QPushButton*>("ProjectionCommand");
    ASSERT_NE(projection, nullptr);
    EXPECT_EQ(projection->text(), "Projection Year Advancement");
    // Created invisible: one click would rewrite teams 1 to 48 without a question.
    EXPECT_FALSE(projection->isVisible());
    // isVisible() is also false under a hidden parent; isHidden() shows that the button itself is
    // hidden.
    EXPECT_TRUE(projection->isHidden());
    // Reachable only through its access key.
    EXPECT_EQ(tools->shortcut(), QKeySequence(Qt::ALT | Qt::Key_D));
    EXPECT_EQ(window.findChild<QPushButton*>("Command1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_L));
    ClearOpenedWindowRequests();
    tools->click();
    EXPECT_EQ(OpenedWindowRequests(), Requests{"FBTamselsToolForm"});
  }
  // The environment belongs to the whole process, so the variable is removed for the tests that
  // follow.
  qunsetenv("GRIDVANE_DEVELOPER");
}

}  // namespace
}  // namespace gv
