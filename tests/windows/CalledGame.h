#pragma once
// A shown game called by hand: whatever side a human coaches, the user makes every call the game
// window asks of him with its own controls, until the game is over. The offence's call is a play
// of the category lists and then a row of its box; the defence's a row of the defence's list;
// the kicking game and the waits between plays are the buttons the window shows for them. The
// seeded dice choose among what the panels offer; on fourth down the offence kicks a field goal
// near the goal and punts far from it.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "platform/Dice.h"
#include "windows/WatchedGame.h"

namespace gv::test {

struct CalledGame {
  int offenceCalls = 0;  // plays called from the offence's lists
  int defenceCalls = 0;  // defences called from the defence's list
  int kicks = 0;         // punts and field goals called on fourth down
  std::vector<std::string> clicks;  // what the user did, in order: the calls and the captions clicked
  std::vector<std::string> faults;  // waits the user could not see a way out of
};

// The list of the game window with that name, when the user can see it.
inline QListWidget* ShownGameList(const char* name, int index = 0) {
  GAMEFORM* form = LoadedGameForm();
  if (form == nullptr) return nullptr;
  auto* list = qobject_cast<QListWidget*>(form->Control(name, index));
  return list != nullptr && list->isVisible() && list->isEnabled() && list->count() > 0 ? list : nullptr;
}

// Whether the game window's panel `frame` is up for a call in one of the two states.
inline bool CallingPanelUp(const char* frame, const char* state, const char* tryState) {
  GAMEFORM* form = LoadedGameForm();
  QWidget* panel = form == nullptr ? nullptr : form->Control(frame);
  return panel != nullptr && panel->isVisible() && (Game.PlayboxState == state || Game.PlayboxState == tryState);
}

inline void ClickListRow(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// A row of `count` the dice choose.
inline int DiceRow(int count) { return count <= 1 ? 0 : RandomRoll(count) - 1; }

// The offence's call: on fourth down a kick, otherwise a play of the run and pass lists, then a
// row of the play's box. False when the panel offers neither.
inline bool CallOffence(CalledGame& called) {
  if (Game.PlayboxState == "OFFENSE" && Game.CurrentDown == 4) {
    GAMEFORM* form = LoadedGameForm();
    auto* fg = qobject_cast<QAbstractButton*>(form->Control("FgCommand"));
    auto* punt = qobject_cast<QAbstractButton*>(form->Control("PuntCommand"));
    // Near the goal a field goal, far from it a punt; in between the offence goes for it.
    QAbstractButton* kick = Game.YardsToGoal <= 30 ? (ButtonInSight(fg) ? fg : nullptr)
                            : Game.YardsToGoal > 40 && ButtonInSight(punt) ? punt
                                                                           : nullptr;
    if (kick != nullptr) {
      // The kick's box offers its kinds: the first, a punt deep or the plain field goal.
      QTest::mouseClick(kick, Qt::LeftButton);
      QApplication::processEvents();
      if (QListWidget* kinds = ShownGameList("PlayList")) {
        ++called.kicks;
        ClickListRow(kinds, 0);
        return true;
      }
    }
  }
  // The inside and outside runs, the short and the longer passes.
  std::vector<QListWidget*> lists;
  for (int k = 1; k <= 4; ++k)
    if (QListWidget* list = ShownGameList("PlayCallList", k)) lists.push_back(list);
  if (lists.empty()) return false;
  QListWidget* plays = lists[static_cast<std::size_t>(DiceRow(static_cast<int>(lists.size())))];
  ClickListRow(plays, DiceRow(plays->count()));
  QApplication::processEvents();
  QListWidget* rows = ShownGameList("PlayList");
  if (rows == nullptr) return false;
  // A row that shows dashes for its figures has no player to run the play.
  std::vector<int> open;
  for (int r = 0; r < rows->count(); ++r)
    if (!rows->item(r)->text().contains(QStringLiteral("-----"))) open.push_back(r);
  if (open.empty()) return false;
  ++called.offenceCalls;
  ClickListRow(rows, open[static_cast<std::size_t>(DiceRow(static_cast<int>(open.size())))]);
  return true;
}

// The defence's call: one of its main calls ("Basic", "Run", "Pass", "Prevent"; "Goal Line"
// near its own goal), from the labels of the panel or else from its list of calls.
inline bool CallDefence(CalledGame& called) {
  GAMEFORM* form = LoadedGameForm();
  std::vector<QWidget*> labels;
  for (int k = 0; k <= (Game.YardsToGoal <= 5 ? 4 : 3); ++k)
    if (QWidget* label = form->Control("DefLabel", k); label != nullptr && label->isVisible() && label->isEnabled())
      labels.push_back(label);
  if (!labels.empty()) {
    ++called.defenceCalls;
    QWidget* label = labels[static_cast<std::size_t>(DiceRow(static_cast<int>(labels.size())))];
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    return true;
  }
  QListWidget* calls = ShownGameList("DefenseList");
  if (calls == nullptr) return false;
  ++called.defenceCalls;
  ClickListRow(calls, DiceRow(calls->count()));
  return true;
}

// The buttons of the kicking game and of the waits, in the order the user prefers them: a kick
// deep, a plain return, a kick for the extra point, on with the game.
inline QAbstractButton* SpecialTeamsButton() {
  for (const char* caption : {"Ready!", "Coin Toss", "Kick Deep", "Return", "Punt Deep", "Punt Return", "Kick Field Goal",
                              "Block Kick", "Kick Extra Point", "Continue", "Continue With Extra Point"})
    if (QAbstractButton* b = ShownGameButton(QString::fromLatin1(caption)); ButtonInSight(b)) return b;
  return nullptr;
}

// Calls the shown game until it is over or `enough` says so. A window over the game is shown to
// `modal` first, then answered with its first push button in sight (a warned call is made all
// the same). A wait with nothing in sight to call or click is a fault, and the calling
// ends there.
inline CalledGame CallShownGame(const std::function<bool()>& enough = nullptr,
                                const std::function<void(QWidget&)>& modal = nullptr) {
  CalledGame called;
  QTimer answer;
  answer.setInterval(20);
  // An answer may run the next snap, and with it the next window over the game: the answer is
  // given from a call of its own, so that the timer is free to answer that window too.
  bool answering = false;
  QObject::connect(&answer, &QTimer::timeout, [&called, &modal, &answering, &answer] {
    QWidget* over = QApplication::activeModalWidget();
    if (over == nullptr || answering) return;
    if (modal) modal(*over);
    if (QApplication::activeModalWidget() != over) return;
    QPushButton* first = nullptr;
    for (QPushButton* b : over->findChildren<QPushButton*>())
      if (ButtonInSight(b)) {
        first = b;
        break;
      }
    answering = true;
    QPointer<QWidget> window(over);
    QPointer<QPushButton> button(first);
    // A window whose buttons lie under its pictures takes Enter, its default answer.
    called.clicks.push_back(over->objectName().toStdString() + ": " +
                            (first == nullptr ? std::string("Enter") : first->text().toStdString()));
    QTimer::singleShot(0, &answer, [window, button, &answering] {
      answering = false;
      if (button) QTest::mouseClick(button, Qt::LeftButton);
      else if (window) QTest::keyClick(window, Qt::Key_Return);
    });
  });
  answer.start();
  QElapsedTimer clock, still;
  clock.start();
  still.start();
  std::string last;
  // A stuck game is caught by the stillness below; this bound only ends a game that moves
  // without ever ending.
  constexpr qint64 CallBoundMs = 900000;
  while (Game.GameFinished != "Y" && called.faults.empty() && clock.elapsed() < CallBoundMs && !(enough && enough())) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    const std::string now = Game.PlayboxState + "/" + std::to_string(Game.GameQuarter) + "/" +
                            std::to_string(Game.QuarterSecondsLeft) + "/" + std::to_string(Game.PlayLogCount);
    if (now != last) {
      last = now;
      still.restart();
      continue;
    }
    // The window settles before the user acts on it.
    if (still.elapsed() < 60) continue;
    if (QWidget* over = QApplication::activeModalWidget(); over != nullptr && over->isVisible()) {
      if (still.elapsed() > 20000) called.faults.push_back("a window over the game stays: " + over->objectName().toStdString());
      continue;
    }
    if (LoadedGameForm() == nullptr || !LoadedGameForm()->isVisible()) {
      if (still.elapsed() > 20000) called.faults.push_back("the game window is gone in " + Game.PlayboxState);
      continue;
    }
    const std::string at = Game.PlayboxState + " q" + std::to_string(Game.GameQuarter) + " " +
                           std::to_string(Game.QuarterSecondsLeft) + "s: ";
    bool acted = false;
    if (CallingPanelUp("OffenseFrame", "OFFENSE", "EXTRAPOINTOFFENSE")) {
      acted = CallOffence(called);
      called.clicks.push_back(at + "offence");
    } else if (CallingPanelUp("DefenseFrame", "DEFENSE", "EXTRAPOINTDEFENSE")) {
      acted = CallDefence(called);
      called.clicks.push_back(at + "defence");
    } else if (QAbstractButton* next = SpecialTeamsButton()) {
      called.clicks.push_back(at + next->text().toStdString());
      QTest::mouseClick(next, Qt::LeftButton);
      acted = true;
    }
    if (acted) {
      last.clear();
      still.restart();
      continue;
    }
    // The computer's side and the play itself take their time; only a long stillness is a wait.
    if (still.elapsed() < 10000) continue;
    std::string shown;
    for (QAbstractButton* b : LoadedGameForm()->findChildren<QAbstractButton*>())
      if (ButtonInSight(b)) shown += " [" + b->objectName().toStdString() + " " + b->text().toStdString() + "]";
    called.faults.push_back("the game waits in " + Game.PlayboxState + " with nothing in sight to call:" + shown);
  }
  return called;
}

}  // namespace gv::test
