// The game window's menu items the manual sends a user to, met at the points of a game where he
// meets them and chosen with the mouse: an item that can act opens what the manual says; one
// that cannot is drawn greyed (its row's pixels are not those of its enabled self), a click on
// it opens nothing, and the manual's words on the item say when it is greyed.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/ProgramWindows.h"
#include "engine/GameState.h"
#include "gamewindow/GameWindowTimers.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "gamewindow/windows/GameFormMenus.h"
#include "league/ProgramSettings.h"
#include "mainwindow/windows/FbHelpWindow.h"
#include "platform/Paths.h"
#include "platform/Dice.h"
#include "platform/WindowOpener.h"
#include "support/BuildFolders.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/EveryButtonActs.h"
#include "windows/ManualWords.h"
#include "windows/ModalWindowTesting.h"
#include "windows/WatchedGame.h"

namespace gv {
namespace {

// What the manual says of a menu path, as Help's "Football Manual" shows it: each list item or
// paragraph of any chapter that names it in bold, its lines joined.
std::string ManualWordsOnPath(const std::string& path) {
  return test::ManualWordsOn(HelpDocumentText(true).toStdString(), path);
}

// A menu item's caption as the user reads it, without its access-key mark.
std::string MenuRead(const QAction& item) {
  QString text = item.text();
  text.remove(QLatin1Char('&'));
  return text.trimmed().toStdString();
}

QAction* MenuItemOf(QMenu* menu, const char* caption) {
  if (menu == nullptr) return nullptr;
  for (QAction* a : menu->actions())
    if (MenuRead(*a) == caption) return a;
  return nullptr;
}

// The game window's menu of the bar with that title ("Options", "Quick", "Reports").
QMenu* BarMenuTitled(QMainWindow& window, const char* title) {
  for (QAction* top : window.menuBar()->actions())
    if (top->menu() != nullptr && MenuRead(*top) == title) return top->menu();
  return nullptr;
}

// The menu opened from the bar as the user opens it, then `look` at it while it is up.
void WithBarMenuOpen(QMainWindow& window, QMenu& menu, const std::function<void()>& look) {
  QAction* top = menu.menuAction();
  menu.popup(window.menuBar()->mapToGlobal(window.menuBar()->actionGeometry(top).bottomLeft()));
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  look();
  if (menu.isVisible()) menu.hide();
  QApplication::processEvents();
}

// The item's row as the open menu draws it.
QImage ItemRowPixels(QMenu& menu, QAction& item) {
  return menu.grab(menu.actionGeometry(&item)).toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the open menu draws the item unlike its enabled self: the row as drawn, against the
// same row drawn with the item enabled.
bool ItemDrawnGreyed(QMenu& menu, QAction& item) {
  const QImage shown = ItemRowPixels(menu, item);
  const bool enabled = item.isEnabled();
  item.setEnabled(true);
  const QImage able = ItemRowPixels(menu, item);
  item.setEnabled(enabled);
  return shown != able;
}

// The titles of the windows that show while `act` runs, each closed as a user leaves it.
std::vector<std::string> WindowsShownDuring(const std::function<void()>& act) {
  std::vector<std::string> shown;
  QPointer<GAMEFORM> game(LoadedGameForm());
  test::WindowShowWatch watch([&](QWidget& window) {
    if (&window == game.data()) return;
    shown.push_back(window.windowTitle().toStdString());
    QPointer<QWidget> w(&window);
    QTimer::singleShot(0, [w] { test::CloseShownWindow(w); });
  });
  act();
  QTest::qWait(100);
  return shown;
}

// A mouse click on the item's row of the open menu; what it opens.
std::vector<std::string> ClickItemRow(QMenu& menu, QAction& item) {
  return WindowsShownDuring([&] {
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&item).center());
    QApplication::processEvents();
  });
}

class GameMenuAvailability : public test::WatchedGameFixture {
 protected:
  GameMenuAvailability() : WatchedGameFixture(20261231) {}

  // Both coaches human, without the play clock: the game waits for the user at every call.
  static void StartTwoHumansGame() {
    test::StartWatchedGame({"VISITORHUMAN", "HOMEHUMAN"}, [](GAMESETUP& setup) {
      auto* clock = setup.findChild<QCheckBox*>(QStringLiteral("PlayClockCheck"));
      ASSERT_NE(clock, nullptr);
      if (clock->isChecked()) clock->click();
    });
  }
};

struct GameMenuPath {
  const char* menu;
  const char* item;
  std::string Path() const { return std::string(menu) + " > " + item; }
};

// While an exhibition waits for the visitors' "Ready!" the set-up of the game's preferences
// cannot open, the box score and the play log have nothing to show, and an exhibition has no
// ticker of other games: their items are drawn greyed and a click opens nothing. From the
// opening kickoff on, "Game Setup" and the quick menu's "Setup" open the "Game Setup" window.
// The manual says when each is greyed.
TEST_F(GameMenuAvailability, BeforeTheKickoffWhatCannotActIsGreyedAndFromItTheSetupOpens) {
  ASSERT_NO_FATAL_FAILURE(StartTwoHumansGame());
  GAMEFORM& game = *LoadedGameForm();
  const auto watched = test::WatchShownGame(
      [] { return Game.PlayboxState == "GAMESTART-1" && test::ButtonInSight(test::ShownGameButton("Ready!")); });
  ASSERT_TRUE(watched.faults.empty()) << watched.faults.front();
  ASSERT_EQ(std::string(Game.PlayboxState), "GAMESTART-1");

  const GameMenuPath setups[] = {{"Options", "Game Setup"}, {"Quick", "Setup"}};
  const GameMenuPath reports[] = {
      {"Reports", "Box Score"}, {"Reports", "Play-By-Play"}, {"Quick", "Box"}, {"Reports", "Ten Minute Ticker"}};
  std::vector<GameMenuPath> early(std::begin(setups), std::end(setups));
  early.insert(early.end(), std::begin(reports), std::end(reports));
  for (const GameMenuPath& m : early) {
    SCOPED_TRACE(m.Path() + " at \"Ready!\"");
    QMenu* menu = BarMenuTitled(game, m.menu);
    ASSERT_NE(menu, nullptr);
    QAction* item = MenuItemOf(menu, m.item);
    ASSERT_NE(item, nullptr);
    WithBarMenuOpen(game, *menu, [&] {
      EXPECT_TRUE(ItemDrawnGreyed(*menu, *item)) << "drawn as if it could act";
      EXPECT_EQ(ClickItemRow(*menu, *item), std::vector<std::string>{});
    });
    EXPECT_EQ(std::string(Game.PlayboxState), "GAMESTART-1");
    const std::string said = ManualWordsOnPath(m.Path());
    EXPECT_NE(said, "") << "the manual does not name it";
    EXPECT_NE(said.find("greyed"), std::string::npos) << "the manual does not say when it is greyed:\n" << said;
  }
  EXPECT_NE(ManualWordsOnPath("Options > Game Setup").find("\"Ready!\""), std::string::npos);

  // On to the opening kickoff, which the kicking side's coach is to call.
  const auto kickoff = test::WatchShownGame([&game] {
    QWidget* panel = game.Control("SpecialTeamsFrame");
    return Game.PlayboxState == "KICKOFF" && panel != nullptr && panel->isVisible();
  });
  ASSERT_TRUE(kickoff.faults.empty()) << kickoff.faults.front();
  ASSERT_EQ(std::string(Game.PlayboxState), "KICKOFF");
  for (const GameMenuPath& m : setups) {
    SCOPED_TRACE(m.Path() + " at the opening kickoff");
    QMenu* menu = BarMenuTitled(game, m.menu);
    QAction* item = MenuItemOf(menu, m.item);
    ASSERT_NE(item, nullptr);
    WithBarMenuOpen(game, *menu, [&] {
      EXPECT_FALSE(ItemDrawnGreyed(*menu, *item));
      EXPECT_EQ(ClickItemRow(*menu, *item), std::vector<std::string>{"Game Setup"});
    });
  }
}

// On the upright field the markers' captions are the view's own: "Player Icon Text" is drawn
// greyed and opens no choices, while on the horizontal field it opens its four. The manual
// names the item by the program's caption and says where it is greyed.
TEST_F(GameMenuAvailability, PlayerIconTextIsGreyedOnTheUprightFieldAndTheManualSaysSo) {
  ASSERT_NO_FATAL_FAILURE(StartTwoHumansGame());
  GAMEFORM& game = *LoadedGameForm();
  const auto watched = test::WatchShownGame(
      [] { return Game.PlayboxState == "GAMESTART-1" && test::ButtonInSight(test::ShownGameButton("Ready!")); });
  ASSERT_TRUE(watched.faults.empty()) << watched.faults.front();
  QMenu* quick = BarMenuTitled(game, "Quick");
  ASSERT_NE(quick, nullptr);
  QAction* views = MenuItemOf(quick, "Field Display");
  ASSERT_NE(views, nullptr);
  ASSERT_NE(views->menu(), nullptr);

  const struct {
    const char* view;
    bool greyed;
  } cases[] = {{"Horizontal Display", false}, {"Vertical Display", true}, {"Scrimmage Display", true},
               {"Horizontal Display", false}};
  std::string caption;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    QAction* view = MenuItemOf(views->menu(), c.view);
    ASSERT_NE(view, nullptr);
    if (!view->isChecked()) view->trigger();
    QApplication::processEvents();
    QAction* icons = nullptr;
    for (QAction* a : quick->actions())
      if (a->menu() != nullptr && a->menu()->objectName() == QLatin1String("PlayerIconTextMENU")) icons = a;
    ASSERT_NE(icons, nullptr);
    caption = MenuRead(*icons);
    WithBarMenuOpen(game, *quick, [&] {
      EXPECT_EQ(ItemDrawnGreyed(*quick, *icons), c.greyed);
      QTest::mouseClick(quick, Qt::LeftButton, {}, quick->actionGeometry(icons).center());
      QTest::qWait(50);
      EXPECT_EQ(icons->menu()->isVisible(), !c.greyed) << "its choices";
      if (icons->menu()->isVisible()) EXPECT_EQ(icons->menu()->actions().size(), 4);
      icons->menu()->hide();
    });
  }
  const std::string said = ManualWordsOnPath("Quick > " + caption);
  ASSERT_NE(said, "") << "the manual does not name \"Quick > " << caption << "\"";
  EXPECT_NE(said.find("greyed"), std::string::npos) << said;
  EXPECT_NE(said.find("horizontal"), std::string::npos) << said;
}

// A game of two computer coaches never enlarges the horizontal field for a play's video:
// there "Expanded Field During Video" and "Football Cards" cannot act, are drawn greyed, and a
// click changes nothing of the saved settings. The manual says so.
TEST_F(GameMenuAvailability, AWatchedGameOnTheHorizontalFieldGreysWhatCannotActInIt) {
  ProgramSettings.VideoChalkboardHorizontal = 1;
  SaveProgramSettings();
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  GAMEFORM& game = *LoadedGameForm();
  const auto watched = test::WatchShownGame([] { return SpectatorWaitsForUser() && Game.PlayLogCount > 0; });
  ASSERT_TRUE(watched.faults.empty()) << watched.faults.front();
  ASSERT_EQ(ProgramSettings.FieldOrientation, 0);
  ASSERT_TRUE(SpectatorWaitsForUser());
  QTest::qWait(50);
  QMenu* quick = BarMenuTitled(game, "Quick");
  ASSERT_NE(quick, nullptr);
  for (const char* caption : {"Expanded Field During Video", "Football Cards"}) {
    SCOPED_TRACE(caption);
    QAction* item = MenuItemOf(quick, caption);
    ASSERT_NE(item, nullptr);
    const std::string settings = ReadFileBytes(SettingsFileName()).value_or("");
    WithBarMenuOpen(game, *quick, [&] {
      EXPECT_TRUE(ItemDrawnGreyed(*quick, *item)) << "drawn as if it could act";
      EXPECT_EQ(ClickItemRow(*quick, *item), std::vector<std::string>{});
    });
    EXPECT_TRUE(ReadFileBytes(SettingsFileName()).value_or("") == settings) << "the saved settings changed";
    const std::string said = ManualWordsOnPath(std::string("Quick > ") + caption);
    ASSERT_NE(said, "");
    EXPECT_NE(said.find("greyed"), std::string::npos) << said;
    EXPECT_NE(said.find("two computer coaches"), std::string::npos) << said;
  }
}

// Every item of the game window's menus that the chapter on playing a game names and that is
// greyed at some point a user meets (an exhibition waiting for "Ready!", on the horizontal and
// on the upright field) is one whose words in the manual say when it is greyed or not offered.
TEST_F(GameMenuAvailability, EveryGreyedItemTheManualNamesSaysWhenItIsGreyed) {
  ASSERT_NO_FATAL_FAILURE(StartTwoHumansGame());
  GAMEFORM& game = *LoadedGameForm();
  const auto watched = test::WatchShownGame(
      [] { return Game.PlayboxState == "GAMESTART-1" && test::ButtonInSight(test::ShownGameButton("Ready!")); });
  ASSERT_TRUE(watched.faults.empty()) << watched.faults.front();
  QAction* views = MenuItemOf(BarMenuTitled(game, "Quick"), "Field Display");
  ASSERT_NE(views, nullptr);
  std::set<std::string> greyed;
  std::function<void(QMenu&, const std::string&)> collect = [&](QMenu& menu, const std::string& path) {
    for (QAction* a : menu.actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      const std::string item = path + " > " + MenuRead(*a);
      if (!a->isEnabled()) greyed.insert(item);
      else if (a->menu() != nullptr) collect(*a->menu(), item);
    }
  };
  for (const char* view : {"Horizontal Display", "Vertical Display", "Horizontal Display"}) {
    QAction* choice = MenuItemOf(views->menu(), view);
    ASSERT_NE(choice, nullptr);
    if (!choice->isChecked()) choice->trigger();
    QApplication::processEvents();
    for (QAction* top : game.menuBar()->actions())
      if (top->menu() != nullptr && top->isVisible() && top->isEnabled()) collect(*top->menu(), MenuRead(*top));
  }
  std::vector<std::string> named, unsaid;
  for (const std::string& item : greyed) {
    const std::string said = ManualWordsOnPath(item);
    if (said.empty()) continue;
    named.push_back(item);
    if (!test::ManualTellsWhenGreyed(said))
      unsaid.push_back(item + ": " + said);
  }
  EXPECT_GE(named.size(), 5u) << "greyed items the manual names";
  EXPECT_EQ(unsaid, std::vector<std::string>{});
}

}  // namespace
}  // namespace gv
