// Every control of the game window between snaps does what its caption says or is disabled: an
// exhibition game between two human coaches is started from the team window, and while the
// offence's and then the defence's calling box waits for its call, every shown, enabled button,
// every label the window takes presses on and every item of its menus is pressed; the windows
// the menus open are walked button by button. A press that opens no window, shows no message,
// changes nothing in the window, writes no file and makes no sound is named.
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QFrame>
#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <map>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/ProgramWindows.h"
#include "engine/GameState.h"
#include "gamewindow/GameWindowTimers.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "mainwindow/GameLaunch.h"
#include "engine/GameSetupState.h"
#include "mainwindow/windows/GAMESETUP.h"
#include "platform/Dice.h"
#include "platform/WindowOpener.h"
#include "session/GameFormModel.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/DrawnTextCheck.h"
#include "windows/EveryButtonActs.h"
#include "windows/ModalWindowTesting.h"
#include "windows/WatchedGame.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

class GameWindowButtons : public test::WatchedGameFixture {
 protected:
  GameWindowButtons() : WatchedGameFixture(20261218) {}
};

// Teams 1 and 2 through the team window's "Play", both coaches "Human" in the set-up window,
// then its "Ok".
void StartHumanGame(bool playClock) {
  test::StartWatchedGame({"VISITORHUMAN", "HOMEHUMAN"}, [playClock](GAMESETUP& setup) {
    // Without the play clock the walk may take its time over a call.
    auto* clock = setup.findChild<QCheckBox*>(QStringLiteral("PlayClockCheck"));
    ASSERT_NE(clock, nullptr);
    if (clock->isChecked() != playClock) clock->click();
  });
}

// The game moved on as the two coaches would until `waits` says the window waits for them:
// a window over the game is answered with its first button in sight, and a game at rest is
// moved on by the button in sight that starts it ("Ready!", "Coin Toss", a kick-off's call).
// False when the game stays at rest with nothing of these in sight.
bool PlayUntil(const std::function<bool()>& waits, std::vector<std::string>& log) {
  QTimer answer;
  answer.setInterval(50);
  QObject::connect(&answer, &QTimer::timeout, [&log] {
    QWidget* over = QApplication::activeModalWidget();
    if (over == nullptr) return;
    for (QAbstractButton* b : over->findChildren<QAbstractButton*>()) {
      if (!test::ButtonInSight(b)) continue;
      log.push_back(over->objectName().toStdString() + ": " + b->text().toStdString());
      QTest::mouseClick(b, Qt::LeftButton);
      return;
    }
    over->close();
  });
  answer.start();
  QElapsedTimer still;
  still.start();
  std::string last;
  for (int steps = 0; steps < 40;) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    const std::string now = Game.PlayboxState + "/" + std::to_string(Game.QuarterSecondsLeft) + "/" +
                            std::to_string(Game.PlayLogCount);
    if (now != last) {
      last = now;
      still.restart();
      continue;
    }
    if (still.elapsed() < 700 || QApplication::activeModalWidget() != nullptr) continue;
    if (waits()) return true;
    QAbstractButton* next = nullptr;
    for (const char* caption : {"Ready!", "Coin Toss", "Kick Deep", "Return", "Continue"})
      if (QAbstractButton* b = test::ShownGameButton(QString::fromLatin1(caption)); test::ButtonInSight(b)) {
        next = b;
        break;
      }
    std::string shown;
    for (QAbstractButton* b : LoadedGameForm()->findChildren<QAbstractButton*>())
      if (test::ButtonInSight(b)) shown += " [" + b->objectName().toStdString() + " " + b->text().toStdString() + "]";
    log.push_back(Game.PlayboxState + ":" + shown);
    if (next == nullptr) return false;
    log.push_back("click " + next->text().toStdString());
    QTest::mouseClick(next, Qt::LeftButton);
    still.restart();
    ++steps;
  }
  return false;
}

// What the menu bar offers: each item's caption, whether it can be chosen and its tick.
QString MenuItems(QMainWindow& window) {
  QString s;
  std::function<void(QMenu&)> items = [&](QMenu& menu) {
    for (QAction* a : menu.actions()) {
      s += QLatin1Char('|');
      s += a->text();
      s += QLatin1Char(a->isVisible() ? '+' : '-');
      s += QLatin1Char(a->isEnabled() ? 'e' : 'd');
      if (a->isChecked()) s += QLatin1Char('*');
      if (a->menu() != nullptr) items(*a->menu());
    }
  };
  for (QAction* top : window.menuBar()->actions())
    if (top->menu() != nullptr) items(*top->menu());
  return s;
}

// The way to a menu item, for the reader: its menus' captions and its own.
std::string ItemPath(QAction& item) {
  std::string path = item.text().toStdString();
  for (QObject* up = item.parent(); up != nullptr; up = up->parent())
    if (auto* menu = qobject_cast<QMenu*>(up)) path = menu->title().toStdString() + " > " + path;
  return path;
}

// Whether a press on a label went no further than the label: the window took it. A press
// on a plain caption reaches what holds it.
class PressTaken final : public QObject {
 public:
  explicit PressTaken(QWidget& label) : label_(label) { qApp->installEventFilter(this); }
  ~PressTaken() override { qApp->removeEventFilter(this); }
  bool Taken() const { return !reachedHolder_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && watched != &label_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isAncestorOf(&label_))
      reachedHolder_ = true;
    return false;
  }

 private:
  QWidget& label_;
  bool reachedHolder_ = false;
};

// A point of `label` the user can press: nothing stands over it there. None when it is covered.
std::optional<QPoint> PointInSight(QWidget& label) {
  const QRect r = label.rect();
  for (const QPoint p : {r.center(), QPoint(r.width() / 4, r.height() / 4), QPoint(3 * r.width() / 4, r.height() / 4),
                         QPoint(r.width() / 4, 3 * r.height() / 4), QPoint(3 * r.width() / 4, 3 * r.height() / 4)}) {
    if (!r.contains(p)) continue;
    if (label.window()->childAt(label.mapTo(label.window(), p)) == &label) return p;
  }
  return std::nullopt;
}

// A label's name: the control's name with its index.
std::string LabelName(QWidget& label) {
  return label.objectName().toStdString() + " \"" +
         (qobject_cast<QLabel*>(&label) != nullptr ? static_cast<QLabel&>(label).text().toStdString() : std::string()) +
         "\"";
}

// Closes what a press left over the game window: a menu popped up at the mouse.
void ClosePopUps() {
  for (int n = 0; n < 5 && QApplication::activePopupWidget() != nullptr; ++n) {
    QApplication::activePopupWidget()->close();
    QTest::qWait(5);
  }
}

struct GameWindowWalk {
  std::size_t buttons = 0, labels = 0, items = 0;
  std::vector<std::string> idle;
};

// Walks the game window while it waits for a call: its buttons (those named in `last` after all
// others, see test::PressEachButton), then every label and picture it takes presses on, then,
// with `menus`, every item of its menus, walking the window an item opens. Every other window
// that shows meanwhile is closed as a user leaves it, a question answered Cancel. The play
// clock and the blinking captions change the window on their own: the window's timers are held
// while the presses are judged.
enum class WalkParts { Panels, Menus };

GameWindowWalk WalkGameWindow(GAMEFORM& form, WalkParts parts, const std::vector<std::string>& last,
                              const std::vector<std::string>& skip) {
  const bool menus = parts == WalkParts::Menus;
  GameWindowWalk walk;
  std::vector<QPointer<QTimer>> held;
  for (QTimer* timer : form.findChildren<QTimer*>())
    if (timer->isActive()) {
      timer->stop();
      held.emplace_back(timer);
    }
  {
    QPointer<GAMEFORM> window(&form);
    test::WindowShowWatch others([window](QWidget& shown) {
      if (&shown == window.data()) return;
      QPointer<QWidget> w(&shown);
      QTimer::singleShot(0, [w] { test::CloseShownWindow(w); });
    });
    const auto cancel = [] {
      if (auto* headless = dynamic_cast<HeadlessMessages*>(Services().messages.get())) {
        headless->answers.assign(20, MsgAnswer::Cancel);
        headless->textAnswers.assign(20, std::string());
      }
    };
    // The labels first: the buttons pressed last move the game on.
    std::vector<QPointer<QWidget>> labels;
    for (QFrame* f : form.findChildren<QFrame*>())
      if (f->property("gvName").isValid() && qobject_cast<QAbstractScrollArea*>(f) == nullptr) labels.emplace_back(f);
    // Which labels take a press is known only by pressing them: each is pressed once to find
    // out, then those that took it are pressed again with what the window shows compared
    // (comparing the whole window is the slow part).
    enum class Press { Probe, Judge, Again };
    std::map<std::string, QPointer<QWidget>> firstIdle;
    std::vector<QPointer<QWidget>> takers;
    const auto pressLabel = [&](QWidget& label, Press how) {
      if (window.isNull() || !label.isVisible() || !label.isEnabled()) return;
      const std::optional<QPoint> at = PointInSight(label);
      if (!at) return;
      cancel();
      if (how == Press::Probe) {
        // Found out with the press alone: the mouse's coming over each label would have the
        // window repaint itself hundreds of times.
        PressTaken taken(label);
        const QPointF local(*at), global(label.mapToGlobal(*at));
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&label, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, {});
        if (!window.isNull() && label.isVisible()) QApplication::sendEvent(&label, &release);
        QApplication::processEvents();
        ClosePopUps();
        if (taken.Taken()) takers.emplace_back(&label);
        return;
      }
      // The mouse comes over the label before it presses it: what the label shows under the
      // mouse is not the press's doing.
      QTest::mouseMove(&label, *at);
      QApplication::processEvents();
      const QString before = MenuItems(form);
      test::PressWatch watch(form, others);
      PressTaken taken(label);
      QTest::mousePress(&label, Qt::LeftButton, {}, *at);
      QTest::mouseRelease(&label, Qt::LeftButton, {}, *at);
      QTest::qWait(20);
      ClosePopUps();
      if (!taken.Taken()) return;
      if (how == Press::Judge) ++walk.labels;
      if (window.isNull() || watch.Acted() || MenuItems(form) != before) return;
      if (how == Press::Again) walk.idle.push_back(LabelName(label));
      else firstIdle[LabelName(label)] = &label;
    };
    if (menus) labels.clear();
    for (const QPointer<QWidget>& label : labels)
      if (!label.isNull()) pressLabel(*label, Press::Probe);
    for (const QPointer<QWidget>& label : takers)
      if (!label.isNull()) pressLabel(*label, Press::Judge);
    // A label that did nothing is pressed once more after the others, which may have changed
    // what it works on.
    for (const auto& [name, label] : firstIdle)
      if (!label.isNull()) pressLabel(*label, Press::Again);

    if (menus && !window.isNull()) {
      std::vector<QPointer<QAction>> items;
      std::function<void(QMenu&)> collect = [&](QMenu& menu) {
        for (QAction* a : menu.actions()) {
          if (a->menu() != nullptr) collect(*a->menu());
          else if (!a->isSeparator()) items.emplace_back(a);
        }
      };
      for (QAction* top : form.menuBar()->actions())
        if (top->menu() != nullptr && top->isVisible() && top->isEnabled()) {
          // Each menu is opened once as the user opens it from the bar, its items judged as drawn.
          QMenu& menu = *top->menu();
          menu.popup(form.menuBar()->mapToGlobal(form.menuBar()->actionGeometry(top).bottomLeft()));
          QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
          if (menu.isVisible()) (void)menu.grab();
          menu.hide();
          collect(menu);
        }
      for (const QPointer<QAction>& item : items) {
        if (window.isNull() || item.isNull() || !item->isVisible() || !item->isEnabled()) continue;
        // The zoom plays the game on to the point chosen, with no call asked between snaps.
        if (item->objectName().startsWith(QLatin1String("ZoomMenu_"))) continue;
        // The ticked item of a one-of-many choice is the choice in use: choosing it again keeps it.
        if (item->isChecked() && item->actionGroup() != nullptr && item->actionGroup()->isExclusive()) continue;
        cancel();
        ++walk.items;
        const std::string path = ItemPath(*item);
        const QString before = MenuItems(form);
        test::PressWatch watch(form, others);
        const test::ButtonWalk opened = test::WalkWindowButtons([item] {
          if (!item.isNull()) item->trigger();
        });
        QTest::qWait(20);
        ClosePopUps();
        for (const std::string& idle : opened.idle) walk.idle.push_back(path + ": " + opened.window + " " + idle);
        if (opened.window.empty() && !window.isNull() && !watch.Acted() && MenuItems(form) == before)
          walk.idle.push_back(path);
      }
    }

    if (!menus && !window.isNull()) {
      // The panels' drop-downs (the play picker's formation and play lists) are opened and
      // their entries judged as drawn before the presses move the game on.
      test::DrawShownWindowOnce(form);
      std::set<std::string> pressed;
      cancel();
      const std::vector<std::string> idle = test::PressEachButton(form, last, skip, pressed);
      walk.buttons = pressed.size();
      walk.idle.insert(walk.idle.end(), idle.begin(), idle.end());
    }
  }
  for (const QPointer<QTimer>& timer : held)
    if (!timer.isNull()) timer->start();
  return walk;
}

// Controls that act where a comparison of the window before and after a press cannot see it,
// kept out of the walk's verdict by name only so that every other control stays guarded.
// "Replay" plays the recorded play again within the press and puts the field back as it was;
// the scoreboard's team names answer with a beep while the offence is in its no-huddle, when the
// team menu is refused; "Reset Display" draws the screen again as it already is (what it runs is
// tested in the game window's own tests).
bool StillOpen(const std::string& idle) {
  for (const char* open : {"PreviousCommand(1) ", "ScoreboardLabel(", "Options > Reset Display"})
    if (idle.rfind(open, 0) == 0) return true;
  return false;
}

std::vector<std::string> NotOpen(std::vector<std::string> idle) {
  idle.erase(std::remove_if(idle.begin(), idle.end(), StillOpen), idle.end());
  return idle;
}

// Whether the side to call sees its panel and the game waits for it.
bool PanelWaits(const char* state, const char* frame) {
  QWidget* panel = LoadedGameForm()->Control(frame);
  return Game.PlayboxState == state && panel != nullptr && panel->isVisible();
}

std::string Listed(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& line : lines) s += "\n  " + line;
  return s;
}

// The offence's panel, then the defence's: every button and every label they take presses on.
// Each panel's "CPU" is pressed last: the computer calls for that side, which moves the game on
// to the defence's call and then to the snap.
TEST_F(GameWindowButtons, EveryControlOfBothCallingPanelsActsOrIsDisabled) {
  const test::DrawnTextWatch drawn(test::DrawnTextLooks::CutsAndCovers);
  ASSERT_NO_FATAL_FAILURE(StartHumanGame(false));
  std::vector<std::string> log;
  ASSERT_TRUE(PlayUntil([] { return PanelWaits("OFFENSE", "OffenseFrame"); }, log)) << Listed(log);
  // The kicks and "No Play" run the snap at once, with no defence's call to walk after them.
  const GameWindowWalk offence = WalkGameWindow(*LoadedGameForm(), WalkParts::Panels, {"OffenseComputerCommand"},
                                                {"FgCommand", "PuntCommand", "NoPlayCommand"});
  EXPECT_GT(offence.buttons, 0u);
  EXPECT_GT(offence.labels, 0u);
  EXPECT_EQ(NotOpen(offence.idle), std::vector<std::string>{});
  EXPECT_EQ(std::string(Game.PlayboxState), "DEFENSE") << "the offence's CPU made no call";

  const int plays = Game.PlayLogCount;
  ASSERT_TRUE(PlayUntil([] { return PanelWaits("DEFENSE", "DefenseFrame"); }, log)) << Listed(log);
  const GameWindowWalk defence = WalkGameWindow(*LoadedGameForm(), WalkParts::Panels, {"DefenseComputerCommand"}, {});
  EXPECT_GT(defence.labels, 0u);
  EXPECT_EQ(NotOpen(defence.idle), std::vector<std::string>{});
  for (int wait = 0; wait < 200 && Game.PlayLogCount == plays; ++wait) QTest::qWait(20);
  EXPECT_GT(Game.PlayLogCount, plays) << "the defence's CPU ran no snap";
  // Every text the game window and the windows its panels open drew meanwhile shows whole,
  // and nothing is drawn over it.
  EXPECT_EQ(drawn.Misses(), std::vector<std::string>{}) << Listed(drawn.Misses());
}

// Every item of the game window's menus while the offence's panel waits, with the windows they
// open walked button by button.
TEST_F(GameWindowButtons, EveryMenuItemOfTheGameWindowActsOrIsDisabled) {
  const test::DrawnTextWatch drawn;
  ASSERT_NO_FATAL_FAILURE(StartHumanGame(true));
  std::vector<std::string> log;
  ASSERT_TRUE(PlayUntil([] { return PanelWaits("OFFENSE", "OffenseFrame"); }, log)) << Listed(log);
  const GameWindowWalk walk = WalkGameWindow(*LoadedGameForm(), WalkParts::Menus, {}, {});
  EXPECT_GT(walk.items, 20u);
  EXPECT_EQ(NotOpen(walk.idle), std::vector<std::string>{});
  EXPECT_EQ(drawn.Misses(), std::vector<std::string>{}) << Listed(drawn.Misses());
}

// Before the opening kickoff the game waits for the visitors' "Ready!": what the menus offer
// then either acts or is greyed (the set-up of the game's preferences, for one, can only open
// once a side is to call a kick or a play).
TEST_F(GameWindowButtons, EveryMenuItemOfTheGameWindowActsOrIsDisabledBeforeTheKickoff) {
  const test::DrawnTextWatch drawn;
  ASSERT_NO_FATAL_FAILURE(StartHumanGame(true));
  std::vector<std::string> log;
  ASSERT_TRUE(PlayUntil(
      [] { return Game.PlayboxState == "GAMESTART-1" && test::ButtonInSight(test::ShownGameButton("Ready!")); }, log))
      << Listed(log);
  const GameWindowWalk walk = WalkGameWindow(*LoadedGameForm(), WalkParts::Menus, {}, {});
  EXPECT_GT(walk.items, 10u);
  EXPECT_EQ(NotOpen(walk.idle), std::vector<std::string>{});
  EXPECT_EQ(drawn.Misses(), std::vector<std::string>{}) << Listed(drawn.Misses());
}

// A game of two computer coaches watched on the horizontal field, resting between plays for the
// spectator's "Continue": what the menus offer then either acts or is greyed.
TEST_F(GameWindowButtons, EveryMenuItemOfAWatchedGameActsOrIsDisabled) {
  const test::DrawnTextWatch drawn;
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  const auto watched = test::WatchShownGame([] { return SpectatorWaitsForUser() && Game.PlayLogCount > 0; });
  ASSERT_TRUE(watched.faults.empty()) << watched.faults.front();
  ASSERT_TRUE(SpectatorWaitsForUser());
  const GameWindowWalk walk = WalkGameWindow(*LoadedGameForm(), WalkParts::Menus, {}, {});
  EXPECT_GT(walk.items, 10u);
  EXPECT_EQ(NotOpen(walk.idle), std::vector<std::string>{});
  EXPECT_EQ(drawn.Misses(), std::vector<std::string>{}) << Listed(drawn.Misses());
}

}  // namespace
}  // namespace gv
