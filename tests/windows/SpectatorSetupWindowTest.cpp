// A game between two computer coaches, watched on screen and paused with the spectator's "Pause":
// the game's set-up opened then from the game window's menu is met as the user meets it (the
// menu opened from the bar, its item clicked), and closed with its "Ok" or its "Cancel". The
// watched game's coaches are the computer in the set-up window, and after it the spectator's
// "Continue" is in sight and goes on with the game, as before the set-up.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "app/ProgramWindows.h"
#include "engine/GameState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/ProgramSettings.h"
#include "mainwindow/windows/GAMESETUP.h"
#include "platform/Dice.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"
#include "windows/WatchedGame.h"

namespace gv {
namespace {

// A menu entry's caption as the user reads it, without its access-key mark.
std::string ReadCaption(const QAction& action) {
  QString text = action.text();
  text.remove(QLatin1Char('&'));
  return text.trimmed().toStdString();
}

QAction* EntryOf(QMenu* menu, const std::string& caption) {
  if (menu == nullptr) return nullptr;
  for (QAction* a : menu->actions())
    if (ReadCaption(*a) == caption) return a;
  return nullptr;
}

QMenu* MenuOfBar(QMainWindow& window, const std::string& title) {
  for (QAction* top : window.menuBar()->actions())
    if (top->menu() != nullptr && ReadCaption(*top) == title) return top->menu();
  return nullptr;
}

// What the user saw in the set-up window: the coach options ticked.
struct SetupSeen {
  bool shown = false;
  bool visitorComputer = false, homeComputer = false;
};

// The menu of the bar opened, its entry clicked with the mouse; the set-up window it opens is
// read, then left with the button of that name.
SetupSeen ChooseSetupFromMenu(GAMEFORM& game, const std::string& title, const std::string& entry,
                              const char* leaveWith) {
  SetupSeen seen;
  QMenu* menu = MenuOfBar(game, title);
  QAction* item = EntryOf(menu, entry);
  EXPECT_NE(item, nullptr) << title << " > " << entry;
  if (item == nullptr) return seen;
  // The set-up window shows once the menu has closed: it is looked for until it is there.
  QTimer look;
  look.setInterval(20);
  QObject::connect(&look, &QTimer::timeout, [&] {
    GAMESETUP* setup = test::Shown<GAMESETUP>();
    if (setup == nullptr || seen.shown) return;
    seen.shown = true;
    look.stop();
    const auto ticked = [setup](const char* name) {
      auto* option = setup->findChild<QRadioButton*>(QLatin1String(name));
      return option != nullptr && option->isVisible() && option->isChecked();
    };
    seen.visitorComputer = ticked("VISITORCOMPUTER");
    seen.homeComputer = ticked("HOMECOMPUTER");
    auto* button = setup->findChild<QPushButton*>(QLatin1String(leaveWith));
    if (button != nullptr) QTest::mouseClick(button, Qt::LeftButton);
    if (setup->isVisible()) setup->close();
  });
  look.start();
  menu->popup(game.menuBar()->mapToGlobal(game.menuBar()->actionGeometry(menu->menuAction()).bottomLeft()));
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  QApplication::processEvents();
  look.stop();
  if (menu->isVisible()) menu->hide();
  QApplication::processEvents();
  return seen;
}

class SpectatorSetup : public test::WatchedGameFixture {
 protected:
  SpectatorSetup() : WatchedGameFixture(20261231) {}
};

struct SetupCase {
  const char* menu;
  const char* entry;
  const char* leaveWith;  // the set-up window's button: "Command2" is its "Ok", "Command1" its "Cancel"
};

TEST_F(SpectatorSetup, PausedWatchedGameKeepsItsComputerCoachesAndGoesOnWithContinueAfterTheSetup) {
  const SetupCase cases[] = {{"Options", "Game Setup", "Command2"},
                             {"Options", "Game Setup", "Command1"},
                             {"Quick", "Setup", "Command2"}};
  for (const SetupCase& c : cases) {
    SCOPED_TRACE(std::string(c.menu) + " > " + c.entry + ", left with " + c.leaveWith);
    ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
    GAMEFORM& game = *LoadedGameForm();
    // A few plays watched, then "Pause" clicked while the game plays on.
    const test::WatchedGame watched = test::WatchShownGame(
        [] { return Game.PlayLogCount >= 4 && test::ButtonInSight(test::ShownGameButton("Pause")); });
    ASSERT_TRUE(watched.faults.empty()) << watched.faults.front();
    QAbstractButton* pause = test::ShownGameButton("Pause");
    ASSERT_TRUE(test::ButtonInSight(pause));
    QTest::mouseClick(pause, Qt::LeftButton);
    // The user waits until the menu's item can be chosen: the play under way has ended.
    QAction* item = EntryOf(MenuOfBar(game, c.menu), c.entry);
    ASSERT_NE(item, nullptr);
    QElapsedTimer waited;
    waited.start();
    while (!item->isEnabled() && waited.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(item->isEnabled()) << "the set-up never became available in " << Game.PlayboxState;
    const int playsBefore = Game.PlayLogCount;

    const SetupSeen seen = ChooseSetupFromMenu(game, c.menu, c.entry, c.leaveWith);
    ASSERT_TRUE(seen.shown) << "no set-up window opened";
    EXPECT_TRUE(seen.visitorComputer) << "the visitors' coach was not shown as the computer";
    EXPECT_TRUE(seen.homeComputer) << "the home coach was not shown as the computer";

    // The game is held for the spectator: the user clicks "Continue", and it plays on.
    const test::WatchedGame after = test::WatchShownGame([playsBefore] { return Game.PlayLogCount >= playsBefore + 3; });
    EXPECT_TRUE(after.faults.empty()) << after.faults.front();
    EXPECT_EQ(after.clicks, std::vector<std::string>{"Continue"});
    EXPECT_GE(Game.PlayLogCount, playsBefore + 3);
    delete LoadedGameForm();
  }
}

}  // namespace
}  // namespace gv
