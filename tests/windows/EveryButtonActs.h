#pragma once
// Pressing every button of a window and naming those that do nothing: a button the user can
// press either does what it says or is disabled. A press "does something" when afterwards a
// window was asked for or another window is shown, a message was shown, the window closed, the
// window's texts, places, choices, grids or lists changed, a file of the drive changed, or
// something was printed, played or spoken.
//
// WalkWindowButtons does it for a window a command opens: every other window shown meanwhile
// (the one a press opens) is closed as soon as it shows, and a press that closes the walked
// window opens it again for the buttons not yet pressed.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "platform/Services.h"
#include "platform/WindowOpener.h"
#include "DrawnTextCheck.h"
#include "ShownWidgets.h"
#include "support/TestSupport.h"

namespace gv::test {

// A file's size, the time it was last written, and the file itself (its inode) with the time
// its inode last changed: a file written again or put in its place by another is told apart
// from the one it was, even within one tick of the clock that stamps the writes.
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type::rep written = 0;
  std::uint64_t inode = 0;
  std::int64_t changedSeconds = 0, changedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

// Every file of the drive with its size, when it was last written and which file it is.
inline std::map<std::string, FileStamp> DriveFiles() {
  std::map<std::string, FileStamp> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(DriveC(), ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    FileStamp stamp;
    stamp.size = it->file_size(ec);
    stamp.written = it->last_write_time(ec).time_since_epoch().count();
    struct stat st {};
    if (::stat(it->path().c_str(), &st) == 0) {
      stamp.inode = static_cast<std::uint64_t>(st.st_ino);
      stamp.changedSeconds = static_cast<std::int64_t>(st.st_ctim.tv_sec);
      stamp.changedNanoseconds = static_cast<std::int64_t>(st.st_ctim.tv_nsec);
    }
    files.insert_or_assign(it->path().string(), stamp);
  }
  return files;
}

// The key a widget is known by in GridTexts and ItemTexts: its name and its address.
inline QString WidgetKey(const QObject& w) {
  QString key = w.objectName();
  key += QLatin1Char('@');
  AppendNumber(key, reinterpret_cast<quintptr>(&w));
  return key;
}

// The grids' cells, which ShownWidgets leaves out.
inline std::map<QString, QString> GridTexts(QWidget& window) {
  std::map<QString, QString> grids;
  for (auto* grid : window.findChildren<QTableWidget*>()) {
    QString s;
    AppendNumber(s, grid->rowCount());
    s += QLatin1Char('x');
    AppendNumber(s, grid->columnCount());
    for (int r = 0; r < grid->rowCount(); ++r)
      for (int c = 0; c < grid->columnCount(); ++c)
        if (auto* item = grid->item(r, c)) {
          s += QLatin1Char('|');
          s += item->text();
        }
    grids.insert_or_assign(WidgetKey(*grid), std::move(s));
  }
  return grids;
}

// What the lists, trees, text boxes, number boxes, drop-down lists and scroll bars hold, item by
// item with each item's tick, which ShownWidgets leaves out (it knows a widget by its name only,
// so of the widgets that share a name it sees one).
inline std::map<QString, QString> ItemTexts(QWidget& window) {
  std::map<QString, QString> items;
  const auto key = [](QObject* w) { return WidgetKey(*w); };
  // An item as "|", its text, its tick and "*" when it is chosen.
  const auto addItem = [](QString& s, const QString& text, Qt::CheckState tick, bool chosen) {
    s += QLatin1Char('|');
    s += text;
    AppendNumber(s, static_cast<int>(tick));
    if (chosen) s += QLatin1Char('*');
  };
  for (auto* list : window.findChildren<QListWidget*>()) {
    QString s;
    for (int row = 0; row < list->count(); ++row) {
      const QListWidgetItem* item = list->item(row);
      addItem(s, item->text(), item->checkState(), item->isSelected());
    }
    items[key(list)] = std::move(s);
  }
  for (auto* tree : window.findChildren<QTreeWidget*>()) {
    QString s;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) addItem(s, (*it)->text(0), (*it)->checkState(0), (*it)->isSelected());
    items[key(tree)] = std::move(s);
  }
  for (auto* edit : window.findChildren<QTextEdit*>()) items[key(edit)] = edit->toPlainText();
  for (auto* edit : window.findChildren<QPlainTextEdit*>()) items[key(edit)] = edit->toPlainText();
  for (auto* box : window.findChildren<QAbstractSpinBox*>()) items[key(box)] = box->text();
  // The choice of each drop-down list, also of those that share a name with others.
  for (auto* combo : window.findChildren<QComboBox*>()) {
    QString s;
    AppendNumber(s, combo->currentIndex());
    s += QLatin1Char('|');
    s += combo->currentText();
    items[key(combo)] = std::move(s);
  }
  // A scroll bar or slider of the window's own shows its value by where its thumb stands (those
  // that scroll a list or grid only move the view).
  for (auto* slider : window.findChildren<QAbstractSlider*>()) {
    QWidget* holder = slider->parentWidget() != nullptr ? slider->parentWidget()->parentWidget() : nullptr;
    if (slider->isVisible() && qobject_cast<QAbstractScrollArea*>(holder) == nullptr)
      items[key(slider)] = QString::number(slider->value());
  }
  return items;
}

// The message service in use and how many boxes it has shown (a command may put the services
// back to their defaults, so the service is looked up each time).
inline std::pair<const void*, std::size_t> MessagesShown() {
  const auto* headless = dynamic_cast<const HeadlessMessages*>(Services().messages.get());
  return {headless, headless != nullptr ? headless->log.size() : 0};
}

inline std::set<QWidget*> ShownTopLevels() {
  std::set<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) shown.insert(w);
  return shown;
}

// What a press can hand to the machine rather than to the window: documents printed, sounds
// played, words spoken (each service is looked up each time, as above).
inline std::size_t ServiceCalls() {
  std::size_t calls = 0;
  if (const RecordingPrinter* printer = HeadlessPrinter())
    calls += printer->documents.size() + printer->pages.documents.size() + static_cast<std::size_t>(printer->pages.runs);
  if (const RecordingSound* sound = HeadlessSound()) calls += sound->calls.size() + static_cast<std::size_t>(sound->beeps);
  if (const RecordingSpeech* speech = HeadlessSpeech()) calls += speech->spoken.size() + static_cast<std::size_t>(speech->stops);
  return calls;
}

// Counts the windows that show (dialogs and top-level windows, not pop-ups or tips) while it
// lives, and calls `shown` with each.
class WindowShowWatch final : public QObject {
 public:
  explicit WindowShowWatch(std::function<void(QWidget&)> shown = {}) : shown_(std::move(shown)) {
    qApp->installEventFilter(this);
  }
  ~WindowShowWatch() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip) return false;
    ++count;
    if (shown_) shown_(*widget);
    return false;
  }

 private:
  std::function<void(QWidget&)> shown_;
};

// Closes a window as a user leaves it: its close box, then a dialog's Esc. A window that asks
// first is answered No after a few tries, and Yes after a few more (a "Cancel Edits?" that keeps
// the window open on No), so that no window stays in the way of the test.
inline void CloseShownWindow(QPointer<QWidget> window, int tries = 0) {
  if (window.isNull() || !window->isVisible()) return;
  if (tries >= 3)
    if (auto* headless = dynamic_cast<HeadlessMessages*>(Services().messages.get()))
      headless->answers.assign(4, tries >= 6 ? MsgAnswer::Yes : MsgAnswer::No);
  window->close();
  if (auto* dialog = qobject_cast<QDialog*>(window.data()); dialog != nullptr && dialog->isVisible()) dialog->reject();
  if (window->isVisible()) QTest::keyClick(window.data(), Qt::Key_Escape);
  if (!window.isNull() && window->isVisible() && tries < 20)
    QTimer::singleShot(50, [window, tries] { CloseShownWindow(window, tries + 1); });
}

// What the user could see change after a press on `window`: a window asked for or shown, a
// message, the window closed or retitled, its texts, places, choices, grids or lists, a file of
// the drive, something printed, played or spoken. Made just before the press (it clears the
// window requests asked for so far); Acted() is asked after it.
class PressWatch {
 public:
  PressWatch(QWidget& window, const WindowShowWatch& shows)
      : window_(window), shows_(shows), windows_(shows.count) {
    ClearOpenedWindowRequests();
    messages_ = MessagesShown();
    widgets_ = ShownWidgets(window);
    grids_ = GridTexts(window);
    lists_ = ItemTexts(window);
    files_ = DriveFiles();
    tops_ = ShownTopLevels();
    calls_ = ServiceCalls();
    title_ = window.windowTitle();
  }
  bool Acted() const {
    return !OpenedWindowRequests().empty() || MessagesShown() != messages_ || !window_.isVisible() ||
           ShownTopLevels() != tops_ || shows_.count != windows_ || window_.windowTitle() != title_ ||
           ShownWidgets(window_) != widgets_ || GridTexts(window_) != grids_ || ItemTexts(window_) != lists_ ||
           DriveFiles() != files_ || ServiceCalls() != calls_;
  }

 private:
  QWidget& window_;
  const WindowShowWatch& shows_;
  int windows_;
  std::pair<const void*, std::size_t> messages_;
  std::map<QString, QString> widgets_, grids_, lists_;
  std::map<std::string, FileStamp> files_;
  std::set<QWidget*> tops_;
  std::size_t calls_ = 0;
  QString title_;
};

// The key a button is known by across openings of its window: its name, and its place among
// the window's buttons of that name.
inline std::string ButtonKey(QWidget& window, QPushButton& button) {
  int place = 0;
  for (QPushButton* b : window.findChildren<QPushButton*>()) {
    if (b == &button) break;
    if (b->objectName() == button.objectName()) ++place;
  }
  return button.objectName().toStdString() + "#" + std::to_string(place);
}

// A button whose caption says it leaves the window ("Exit", "&Cancel", "Ok" ...).
inline bool LeavesWindow(const QPushButton& button) {
  const QString caption = QString(button.text()).remove(QLatin1Char('&')).trimmed().toLower();
  for (const char* leaving : {"exit", "cancel", "close", "ok", "done", "quit"})
    if (caption == QLatin1String(leaving)) return true;
  return false;
}

// Whether a button's name is `pattern`, or begins with it less its final "*" (one button of
// each game panel: "GamePlayCommand_*").
inline bool NameMatches(const std::string& name, const std::string& pattern) {
  if (!pattern.empty() && pattern.back() == '*') return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
  return name == pattern;
}

// Presses each push button of `window` that is shown and enabled and not in `pressed`, in the
// order found, the names in `last` and those whose caption leaves the window after all others, adds
// each to `pressed`, and returns the names of those whose press did nothing the user could see.
// Buttons named in `skip` (see NameMatches) are not pressed. A question a press asks is answered Cancel, the
// answer that changes nothing.
inline std::vector<std::string> PressEachButton(QWidget& window, const std::vector<std::string>& last,
                                                const std::vector<std::string>& skip, std::set<std::string>& pressed) {
  std::vector<QPointer<QPushButton>> staying, leaving;
  for (QPushButton* b : window.findChildren<QPushButton*>()) {
    const std::string name = b->objectName().toStdString();
    if (std::any_of(skip.begin(), skip.end(), [&](const std::string& s) { return NameMatches(name, s); })) continue;
    if (std::find(last.begin(), last.end(), name) != last.end() || LeavesWindow(*b)) leaving.push_back(b);
    else staying.push_back(b);
  }
  std::vector<std::string> idle;
  WindowShowWatch shows;
  // Buttons that did nothing on their first press, by key, for their second chance.
  std::map<std::string, QPointer<QPushButton>> firstIdle;
  bool secondChance = false;
  const auto press = [&](QPushButton& button) {
    if (!window.isVisible() || !button.isVisible() || !button.isEnabled()) return;
    // A caption drawn as a button that neither mouse nor keyboard can press is a label.
    if (button.testAttribute(Qt::WA_TransparentForMouseEvents) && button.focusPolicy() == Qt::NoFocus) return;
    const std::string key = ButtonKey(window, button);
    if (secondChance ? firstIdle.erase(key) == 0 : !pressed.insert(key).second) return;
    const std::string name = button.objectName().toStdString() + " \"" + button.text().toStdString() + "\"";
    if (auto* headless = dynamic_cast<HeadlessMessages*>(Services().messages.get())) {
      headless->answers.assign(20, MsgAnswer::Cancel);
      headless->textAnswers.assign(20, std::string());
    }
    PressWatch watch(window, shows);
    button.click();
    QTest::qWait(20);
    const bool acted = watch.Acted();
    if (acted) return;
    if (secondChance) idle.push_back(name);
    else firstIdle[key] = &button;
  };
  const auto pressAll = [&](const std::vector<QPointer<QPushButton>>& buttons) {
    for (const QPointer<QPushButton>& button : buttons)
      if (!button.isNull()) press(*button);
  };
  // The buttons of the pages shown, then those of each page of each tab strip in turn. A button
  // that did nothing is pressed once more after all the others, which may have changed what it
  // works on (a "Select All" with all chosen, a "Previous" on the first page); it is named when
  // it still does nothing. Those that leave the window come after every page.
  const auto everyPage = [&] {
    pressAll(staying);
    std::vector<QPointer<QTabBar>> bars;
    for (QTabBar* bar : window.findChildren<QTabBar*>()) bars.emplace_back(bar);
    for (const QPointer<QTabBar>& bar : bars) {
      for (int tab = 0; !bar.isNull() && window.isVisible() && tab < bar->count(); ++tab) {
        if (!bar->isVisible() || !bar->isTabEnabled(tab) || tab == bar->currentIndex()) continue;
        // The tab is clicked as the user clicks it: a window may show its page on the click
        // alone. One out of sight behind the strip's arrows is chosen as its arrows would.
        if (bar->rect().contains(bar->tabRect(tab).center()))
          QTest::mouseClick(bar.data(), Qt::LeftButton, {}, bar->tabRect(tab).center());
        if (!bar.isNull() && bar->currentIndex() != tab) bar->setCurrentIndex(tab);
        QTest::qWait(10);
        if (!window.isVisible()) break;
        DrawShownWindowOnce(window);
        pressAll(staying);
      }
    }
  };
  everyPage();
  secondChance = true;
  everyPage();
  // A window closed before their second chance leaves them to be pressed afresh when it opens
  // again.
  for (const auto& [key, button] : firstIdle) {
    if (window.isVisible() && !button.isNull())
      idle.push_back(button->objectName().toStdString() + " \"" + button->text().toStdString() + "\"");
    else
      pressed.erase(key);
  }
  secondChance = false;
  pressAll(leaving);
  if (auto* headless = dynamic_cast<HeadlessMessages*>(Services().messages.get())) {
    headless->answers.clear();
    headless->textAnswers.clear();
  }
  return idle;
}

// Presses every button of `window` once (see PressEachButton).
inline std::vector<std::string> ButtonsThatDoNothing(QWidget& window, const std::vector<std::string>& last,
                                                     const std::vector<std::string>& skip = {}) {
  std::set<std::string> pressed;
  return PressEachButton(window, last, skip, pressed);
}

struct ButtonWalk {
  // The walked window's name (its object name, else its class) and title; empty when no window
  // showed.
  std::string window;
  std::string title;
  // How many buttons were pressed, and those that did nothing.
  std::size_t pressed = 0;
  std::vector<std::string> idle;
};

// A window's name: its object name, else its class.
inline std::string WindowName(const QWidget& window) {
  return window.objectName().isEmpty() ? std::string(window.metaObject()->className()) : window.objectName().toStdString();
}

// Runs `open`, which shows a window modally (a menu command), and presses every button of the
// window of that name when it shows (the first window to show when `name` is empty; see
// PressEachButton), closing every other window that shows after it. The windows that show
// before it are the way to it, left to `open`. When a press closes the window, `open` runs
// again and the walk goes on with the buttons not yet pressed, until a round presses none.
inline ButtonWalk WalkWindowButtons(const std::function<void()>& open, const std::string& name = {},
                                    const std::vector<std::string>& last = {},
                                    const std::vector<std::string>& skip = {}) {
  ButtonWalk walk;
  std::set<std::string> pressed;
  const std::set<QWidget*> before = ShownTopLevels();
  for (int round = 0; round < 60; ++round) {
    const std::size_t already = pressed.size();
    QPointer<QWidget> target;
    bool walking = false;
    WindowShowWatch watch([&](QWidget& shown) {
      if (before.count(&shown) != 0) return;
      QPointer<QWidget> window(&shown);
      if (target.isNull() && !walking) {
        if (!name.empty() && WindowName(shown) != name) return;
        target = window;
        walking = true;
        QTimer::singleShot(0, [&, window] {
          if (window.isNull() || !window->isVisible()) return;
          if (walk.window.empty()) {
            walk.window = WindowName(*window);
            walk.title = window->windowTitle().toStdString();
          }
          DrawShownWindowOnce(*window);
          if (window.isNull() || !window->isVisible()) return;
          const std::vector<std::string> idle = PressEachButton(*window, last, skip, pressed);
          walk.idle.insert(walk.idle.end(), idle.begin(), idle.end());
          CloseShownWindow(window);
        });
        return;
      }
      if (window == target) return;
      // A window a press opens is judged as it shows before the walk leaves it.
      QTimer::singleShot(0, [window] {
        if (!window.isNull()) DrawShownWindowOnce(*window);
        CloseShownWindow(window);
      });
    });
    open();
    // A window left open by a command that does not wait on it.
    for (int wait = 0; wait < 100 && !target.isNull() && target->isVisible(); ++wait) QTest::qWait(20);
    if (!target.isNull() && target->isVisible()) CloseShownWindow(target);
    QTest::qWait(10);
    if (target.isNull() && round == 0) return walk;
    if (pressed.size() == already) break;
  }
  walk.pressed = pressed.size();
  return walk;
}

}  // namespace gv::test
