// Pictures of the program's main windows, for a developer to look at after changing a window.
//
//   gridvane_screenshots <folder>
//
// Starts the program as gridvane does (on the league first in the recent list) and opens in turn
// the main window, the standings report, a team's roster window (and those of a team in light
// colours and one in dark colours), the team reports, the draft window with its draft order (shot
// again scrolled sideways to its last round), box search, the encyclopedia, game recaps, Help's
// windows, the database window, the scheduled-games window, a game played there with its box
// score, every other window the menus open without changing the league, two exhibition games one
// after the other (the first shot in the wide, scrimmage and upright field views and at its end,
// its menus walked at the rosters' "Ready!", at the coin toss and while the watched game rests for
// the spectator's "Continue" on the wide field; the second at its toss, its menus walked while it
// rests on the upright field, while its kickoff's video runs on the expanded field, and again as
// the field stays expanded once the game screen has refreshed: for the next play after the
// kickoff, and at the try of its first touchdown, watched through to it; in both games the
// scoreboard strip is judged as the screen draws it at every play, and shot when it draws a text
// cut or covered, a statistics line under a team's logo), for a
// menu item those walks saw change only its own tick whose promise shows in a later play (Quick >
// Expanded Field During Video: the next play's chalkboard video) an exhibition game of its own on
// the field view it was chosen on, with the item ticked, watched through that moment, the
// Lineups window from a roster window's own button, the leader boards and the roll window from
// their main buttons, Copy Data Base, a round of the draft picked by hand in the draft window with
// the draft order it then shows, and the main window of an internet caller in a session; then
// that session's two games, played with its host (a second run of this tool, --host, with its
// windows on the same display) one after the other in the same game window, quarters of one
// minute: the second is shot on both programs at each side's rosters' "Ready!", at its toss and
// with each side's toss window (the host's pictures and lines in <folder>/internet-host).
// Started on a drive without a league it pictures a first start instead: the main window and the
// Season Installation window it offers. Each window, once shown, is saved with the whole screen as
// <folder>/NNN-<window>.png (three figures: the tour shoots more than a hundred, and a listing of
// the folder shows them in the order shot), and <folder>/windows.txt gets a line a window: its
// frame on the screen, whether that lies inside the screen's free area, and every label, button, tab caption,
// grid cell, column header, list item, choice-box item, entry box and message-box caption in sight
// whose text does not fit, and a made pick's cell of the draft order whose player's name is cut
// short of the name the draft's pool lists ("cut:"), and what the window's own pixels show
// ("seen:"): a text whose ink does not read on what it stands on by the readable rule (or shows
// no second colour at all), the texts of one array's labels in one row (one leader board's
// names) drawn at more than one size, a line run through a caption's first or last letter, a
// panel whose place shows another widget's paint, a control that cannot act drawn as when it
// can, a game window menu item offered that does nothing (opens no window, changes neither the
// window's pixels nor its tick) or that changes only its own tick while what it promises does not
// show at its moment (Player Icon Text's choice on the markers in sight, Expanded Field During
// Video's field enlarged to the window's width while the next play's chalkboard video runs:
// "offered, yet ..."), and a grid's fixed columns that do not stand where they stood once the grid
// scrolls sideways; in a new game any text the game before left, and in the session's second game
// anything more or less drawn over the field than at that step of the first game's opening, or
// the field standing elsewhere ("leftover:"); and a choice of the waiting side's toss window that
// does nothing yet looks ready; and, held against the manual the program carries, a game window
// menu item greyed at a walk that the manual names without saying when it is greyed, and a first
// start whose offered window or main caption the manual's words on it do not name. The exit
// status is 1 when any window lies outside the screen, cuts a text or shows any of these.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QActionGroup>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/ToolUsage.h"
#include "app/ProgramWindows.h"
#include "draft/DraftOrderWindow.h"
#include "engine/GameState.h"
#include "internet/InternetSession.h"
#include "internet/windows/InternetWindows.h"
#include "gamewindow/GameWindowTimers.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "gamewindow/windows/GameFormMenus.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "mainwindow/GamesGrids.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/StandingsPanel.h"
#include "mainwindow/windows/FbHelpWindow.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "platform/qt/QtSockets.h"
#include "program/ProgramState.h"
#include "platform/Texts.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/ScreenFit.h"
#include "windows/DrawnTextCheck.h"
#include "windows/PixelCheck.h"
#include "windows/ManualWords.h"
#include "windows/ScrollBarPage.h"
#include "windows/VisibleText.h"

extern char** environ;

namespace gv {
namespace {

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void PressKey(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

// The team-choice window's lists: the first team for the visitors and the second at home, so
// that its "Play" has a game to start.
bool ChooseTeams(QWidget& window) {
  bool lists = false;
  for (int side = 1; side <= 2; ++side) {
    auto* list = window.findChild<QListWidget*>(QStringLiteral("TeamList(%1)").arg(side));
    if (list == nullptr) continue;
    lists = true;
    if (list->count() > side - 1 && list->currentRow() < 0) list->setCurrentRow(side - 1);
  }
  return lists;
}

// Whether the window has its size and the manager's frame, title bar included, round it.
bool FrameSettled(const QWidget& window) {
  const QRect inside = window.geometry();
  const QRect frame = WindowFrame(window);
  if (inside.width() <= 1 || !frame.contains(inside)) return false;
  return (window.windowFlags() & Qt::FramelessWindowHint) != 0 || frame.top() < inside.top();
}

// Saves every window as it shows and then closes it, unless a step of the tour handles it.
// A game window's field in sight shows its picture: grass, its lines, its numbers. Where the
// window shows the field's own paint (not a marker or a panel over it), one colour over nearly
// all of it is a field whose picture never loaded: the window's bare background where the user
// looks for the game.
std::string BlankFieldFault(QWidget& window) {
  auto* field = window.findChild<QWidget*>(QStringLiteral("FieldImage"));
  if (field == nullptr || !field->isVisibleTo(&window) || field->width() < 50 || field->height() < 50) return {};
  const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect place = QRect(field->mapTo(&window, QPoint(0, 0)), field->size()) & shown.rect();
  QImage bare(shown.size(), QImage::Format_RGB32);
  bare.fill(Qt::black);
  {
    QPainter painter(&bare);
    field->render(&painter, place.topLeft(), QRegion(), QWidget::DrawWindowBackground);
  }
  std::map<QRgb, int> colours;
  int own = 0;
  for (int y = place.top(); y <= place.bottom(); ++y)
    for (int x = place.left(); x <= place.right(); ++x)
      if (shown.pixel(x, y) == bare.pixel(x, y)) {
        ++own;
        ++colours[shown.pixel(x, y)];
      }
  if (own < 2500) return {};
  const auto commonest =
      std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  if (commonest->second * 100 < own * 97) return {};
  return window.objectName().toStdString() + " > FieldImage: " + std::to_string(commonest->second) + " of the " +
         std::to_string(own) + " pixels of the field in sight (" + std::to_string(place.width()) + "x" +
         std::to_string(place.height()) + ") are " + QColor(commonest->first).name().toUpper().toStdString() +
         ": no field is drawn";
}

class Photographer final : public QObject {
 public:
  explicit Photographer(const QString& folder) : folder_(folder) { qApp->installEventFilter(this); }
  ~Photographer() override { qApp->removeEventFilter(this); }

  // Windows of these names are left open for the tour's own step.
  QStringList keepOpen;
  // While set, a window not kept open is answered with Enter (its default button) instead
  // of being closed, so that a game can be started through its set-up windows.
  bool acceptDialogs = false;
  // A message box with this text is answered "Yes" once shot.
  QString answerYes;
  bool faults = false;

  void Shoot(QWidget& window, const QString& name) {
    Wait(700);
    // On a busy machine the window manager may not have framed the window yet: it is shot once
    // its frame stands round it, as the user sees it.
    for (int k = 0; k < 100 && window.isVisible() && !FrameSettled(window); ++k) Wait(100);
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString file = QString("%1/%2-%3.png").arg(folder_).arg(++count_, 3, 10, QChar('0')).arg(name);
    screen.save(file);
    const QRect frame = WindowFrame(window);
    const QRect area = ScreenArea();
    const bool inside = area.contains(frame);
    // Labels, buttons, tab captions, grid cells, column headers and list items in sight that
    // do not show whole.
    std::vector<std::string> cut = test::CutTexts(window);
    // And entry boxes whose text is wider than the room they show it in.
    for (const std::string& c : test::CutEntryTexts(window)) cut.push_back("entry: " + c);
    if (window.isVisible() && !FrameSettled(window))
      cut.push_back("frame: the window manager's frame did not come round the window within ten seconds");
    // And every text as it is drawn, by the style or the window's own painter: whole, apart
    // from the others, not shrunk below the readable size, a grid's short text on one line.
    // And the picture itself: each text's ink against what it stands on, a line through a
    // text's first or last letter or a letter on its box's border, a panel whose place shows
    // another's paint, a picture seen through an empty band laid over it, a control that
    // cannot act drawn as when it can, and a game's field drawn without its picture.
    std::vector<std::string> seen;
    if (window.isVisible()) {
      test::DrawnTextMisses().clear();
      QImage drawn;
      for (const std::string& fault : test::InkFaults(window, &drawn)) seen.push_back("text: " + fault);
      // The texts of one array's labels in a row or a column (one board's names) at one size.
      if (window.isVisible())
        for (const std::string& fault : test::UnevenSizeFaults(window)) seen.push_back("text: " + fault);
      for (const std::string& miss : test::DrawnTextMisses()) cut.push_back("drawn: " + miss);
      test::DrawnTextMisses().clear();
      if (window.isVisible())
        for (const std::string& fault : test::CoveredPanelFaults(window, drawn)) seen.push_back("panel: " + fault);
      if (window.isVisible())
        for (const std::string& fault : test::ShownThroughFaults(window, drawn)) seen.push_back("panel: " + fault);
      if (window.isVisible())
        for (const std::string& fault : test::DisabledLookFaults(window)) seen.push_back("control: " + fault);
      if (window.isVisible())
        if (const std::string fault = BlankFieldFault(window); !fault.empty()) seen.push_back("panel: " + fault);
    }
    // A message box's caption is drawn in its title bar, which is no wider than the box.
    if (qobject_cast<QMessageBox*>(&window) != nullptr) {
      const int needs = WindowTitleNeeds(window.windowTitle());
      if (needs > frame.width())
        cut.push_back("title: \"" + window.windowTitle().toStdString() + "\" (needs " + std::to_string(needs) +
                      ", has " + std::to_string(frame.width()) + ")");
    }
    faults = faults || !inside || !cut.empty() || !seen.empty();
    QString line = QString("%1 \"%2\": frame %3,%4 %5x%6 %7")
                       .arg(name, window.windowTitle())
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(inside ? "inside the screen" : "OUTSIDE the screen");
    for (const std::string& c : leftovers_) seen.push_back("leftover: " + c);
    leftovers_.clear();
    faults = faults || !seen.empty();
    for (const std::string& c : cut) line += "\n    cut: " + QString::fromStdString(c);
    for (const std::string& c : seen) line += "\n    seen: " + QString::fromStdString(c);
    lines_ << line;
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
  }

  // A text of an earlier game that a new game's window shows: told with the window's next shot.
  void Leftover(QWidget& window, const std::string& what) {
    leftovers_.push_back(window.objectName().toStdString() + ": " + what);
    faults = true;
  }

  // How many pictures the tour has taken.
  int Shots() const { return count_; }

  // A fault the pictures of the last window show, found by the tour's own step.
  void Seen(const std::string& what) {
    const QString line = QString("    seen: ") + QString::fromStdString(what);
    if (lines_.isEmpty()) lines_ << QString();
    lines_.back() += "\n" + line;
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
    faults = true;
  }

  // A text of the last window shot that does not show whole, found by the tour's own step.
  void Cut(const std::string& what) {
    const QString line = QString("    cut: ") + QString::fromStdString(what);
    if (lines_.isEmpty()) lines_ << QString();
    lines_.back() += "\n" + line;
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
    faults = true;
  }

  // A step of the tour that could not show its window: a fault of the tour's own.
  void Missed(const std::string& why) {
    const QString line = QString("tour: ") + QString::fromStdString(why);
    lines_ << line;
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
    faults = true;
  }

  void Finish() {
    QFile out(folder_ + "/windows.txt");
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) QTextStream(&out) << lines_.join('\n') << '\n';
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip ||
        qobject_cast<MAINMENU*>(widget) != nullptr || keepOpen.contains(widget->objectName()))
      return false;
    QPointer<QWidget> shown(widget);
    QTimer::singleShot(0, this, [this, shown] {
      if (!shown || !shown->isVisible()) return;
      Shoot(*shown, shown->objectName().isEmpty() ? QString(shown->metaObject()->className()) : shown->objectName());
      if (!shown || !shown->isVisible()) return;
      if (auto* box = qobject_cast<QMessageBox*>(shown.data());
          box != nullptr && !answerYes.isEmpty() && box->text() == answerYes && box->button(QMessageBox::Yes) != nullptr) {
        box->button(QMessageBox::Yes)->click();
      } else if (acceptDialogs && qobject_cast<QMessageBox*>(shown) == nullptr) {
        // The team choice starts its game with its "Play" button and the set-up with its "Ok";
        // other windows take Enter.
        QAbstractButton* start = nullptr;
        if (ChooseTeams(*shown)) {
          start = shown->findChild<QAbstractButton*>(QStringLiteral("PlayCommand"));
        } else if (shown->objectName() == "GAMESETUP") {
          // Two computer coaches at the regular speed: the game then plays itself on the screen.
          for (const char* option : {"VISITORCOMPUTER", "HOMECOMPUTER", "RegularOption"})
            if (auto* b = shown->findChild<QAbstractButton*>(QLatin1String(option))) b->click();
          start = shown->findChild<QAbstractButton*>(QStringLiteral("Command2"));
        } else if (shown->objectName() == "FbPreGame") {
          // The pre-game screen goes on with its "Play"; it has no default button.
          start = shown->findChild<QAbstractButton*>(QStringLiteral("HideOpeningScreen"));
        }
        if (start != nullptr) start->click();
        else PressKey(shown, Qt::Key_Return);
      } else {
        // The title bar's close box, as a user leaves a window; a dialog that stays takes Esc.
        shown->close();
        if (auto* dialog = qobject_cast<QDialog*>(shown.data()); dialog != nullptr && dialog->isVisible())
          dialog->reject();
      }
    });
    return false;
  }

 private:
  QString folder_;
  int count_ = 0;
  QStringList lines_;
  std::vector<std::string> leftovers_;
};

QAbstractButton* Button(QWidget& window, const char* name) { return window.findChild<QAbstractButton*>(name); }

// The scheduled-games window: shot as it opens; the first game is played at once with "Auto",
// its box score opened with "Box", then the window is closed.
void TourScheduledGames(Photographer& photographer) {
  // Looks for the window until it shows or the launch has returned without it.
  auto running = std::make_shared<bool>(true);
  auto look = std::make_shared<std::function<void()>>();
  *look = [&photographer, running, weak = std::weak_ptr<std::function<void()>>(look)] {
    if (!*running) return;
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "AUTOPLAYSKED" && w->isVisible()) window = w;
    if (window == nullptr) {
      if (auto again = weak.lock()) QTimer::singleShot(200, [again] { (*again)(); });
      return;
    }
    photographer.Shoot(*window, "AUTOPLAYSKED");
    if (QAbstractButton* autoPlay = Button(*window, "GameAutoCommand_0"); autoPlay && autoPlay->isVisible()) {
      autoPlay->click();
      Wait(500);
    }
    if (QAbstractButton* box = Button(*window, "GameBoxCommand_0"); box && box->isVisible()) box->click();
    Wait(300);
    photographer.Shoot(*window, "AUTOPLAYSKED-after-a-game");
    if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
  };
  QTimer::singleShot(200, [look] { (*look)(); });
  LaunchAutoplay();
  *running = false;
}

// The shown button of the game window with that caption, or none.
QAbstractButton* GameButton(QWidget& game, const QString& caption) {
  for (QAbstractButton* b : game.findChildren<QAbstractButton*>())
    if (b->isVisible() && b->isEnabled() && b->text() == caption) return b;
  return nullptr;
}

// The game window's menu item of that caption, in its Quick menu or one of its submenus.
QAction* QuickItem(QWidget& game, const QString& caption) {
  auto* window = qobject_cast<QMainWindow*>(&game);
  QMenu* quick = window != nullptr ? GameFormQuickMenu(*window) : nullptr;
  std::function<QAction*(QMenu*)> find = [&](QMenu* menu) -> QAction* {
    if (menu == nullptr) return nullptr;
    for (QAction* a : menu->actions()) {
      if (a->text() == caption) return a;
      if (QAction* inner = find(a->menu())) return inner;
    }
    return nullptr;
  };
  return find(quick);
}

// The lines the game window's scoreboard and play panels show (their labels, a line each).
std::set<std::string> PlayPanelLines(QWidget& game) {
  std::set<std::string> lines;
  auto* form = qobject_cast<GAMEFORM*>(&game);
  if (form == nullptr) return lines;
  for (const char* name : {"Picture1", "PbpPicture", "OffenseFrame", "DefenseFrame", "SpecialTeamsFrame"}) {
    QWidget* panel = form->Control(name);
    if (panel == nullptr || !panel->isVisible()) continue;
    for (QLabel* label : panel->findChildren<QLabel*>())
      if (label->isVisible())
        for (const QString& line : label->text().split(QLatin1Char('\n')))
          if (line.trimmed().size() > 3) lines.insert(line.trimmed().toStdString());
  }
  return lines;
}

// ---- The game window's menus, walked as a user walks them ----

// The top-level windows that show (not pop-ups or tips) while it lives, counted; a window of
// a name the tour has shot already from the game's menus is closed without a second picture,
// as the user leaves it, so that a walk at a later point of the game costs little.
class MenuWindowWatch final : public QObject {
 public:
  MenuWindowWatch(Photographer& photographer, QWidget& game, std::set<QString>& shotBefore)
      : photographer_(photographer), game_(game), shotBefore_(shotBefore) {
    qApp->installEventFilter(this);
  }
  ~MenuWindowWatch() override {
    qApp->removeEventFilter(this);
    for (const QString& name : quiet_) photographer_.keepOpen.removeAll(name);
  }
  int shown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || widget == &game_ || widget->windowType() == Qt::Popup ||
        widget->windowType() == Qt::ToolTip || qobject_cast<MAINMENU*>(widget) != nullptr)
      return false;
    ++shown;
    const QString name = widget->objectName();
    if (name.isEmpty() || shotBefore_.insert(name).second) return false;
    // Shot once already: the photographer leaves it to this watch, which closes it.
    if (!photographer_.keepOpen.contains(name)) {
      photographer_.keepOpen << name;
      quiet_ << name;
    }
    QPointer<QWidget> window(widget);
    QTimer::singleShot(0, this, [window] {
      if (!window || !window->isVisible()) return;
      window->close();
      if (auto* dialog = qobject_cast<QDialog*>(window.data()); dialog != nullptr && dialog->isVisible())
        dialog->reject();
    });
    return false;
  }

 private:
  Photographer& photographer_;
  QWidget& game_;
  std::set<QString>& shotBefore_;
  QStringList quiet_;
};

// A menu item's caption as the user reads it, without its access-key mark.
std::string MenuRead(const QAction& item) {
  QString text = item.text();
  text.remove(QLatin1Char('&'));
  return text.trimmed().toStdString();
}

// A game window menu item the user can choose, with the captions of the menus that lead to it.
struct OfferedItem {
  QPointer<QAction> item;
  std::string path;
};

// Every item the game window's menu bar offers: shown and enabled, in menus that are shown and
// enabled, submenus included.
std::vector<OfferedItem> OfferedGameItems(QMainWindow& game) {
  std::vector<OfferedItem> items;
  std::function<void(QMenu&, const std::string&)> collect = [&](QMenu& menu, const std::string& path) {
    for (QAction* a : menu.actions()) {
      if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
      if (a->menu() != nullptr) collect(*a->menu(), path + " > " + MenuRead(*a));
      else items.push_back({a, path});
    }
  };
  for (QAction* top : game.menuBar()->actions())
    if (top->menu() != nullptr && top->isVisible() && top->isEnabled()) collect(*top->menu(), MenuRead(*top));
  return items;
}

// The tick of every checkable item of the game window's menus.
QString MenuTicks(QMainWindow& game) {
  QString ticks;
  std::function<void(QMenu&)> collect = [&](QMenu& menu) {
    for (QAction* a : menu.actions()) {
      if (a->menu() != nullptr) collect(*a->menu());
      else if (a->isCheckable()) ticks += QLatin1Char('|') + a->objectName() + QLatin1Char(a->isChecked() ? '+' : '-');
    }
  };
  for (QAction* top : game.menuBar()->actions())
    if (top->menu() != nullptr) collect(*top->menu());
  return ticks;
}

// The game window as it paints itself from the game's state: its picture and its menus' ticks.
struct GameLook {
  QImage picture;
  QString ticks;
  bool operator==(const GameLook&) const = default;
};
GameLook LookAtGame(GAMEFORM& game) {
  game.Repaint();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return {game.grab().toImage().convertToFormat(QImage::Format_RGB32), MenuTicks(game)};
}

// Whether the menus' ticks show the item of that name, ticked (or not).
bool TickShown(const QString& ticks, const QAction& item, bool ticked) {
  const QString entry = QLatin1Char('|') + item.objectName() + QLatin1Char(ticked ? '+' : '-') + QLatin1Char('|');
  return (ticks + QLatin1Char('|')).contains(entry);
}

// A toggle or choice the walk saw change only its own tick: no window, no pixel of the game
// window. What it promises may show only later (the next play's video); it is kept with where
// it was chosen, to be judged at its moment.
struct TickOnlyItem {
  QString name;
  std::string path, caption, stage;
  // The field view it was chosen on.
  int field = 0;
};
std::vector<TickOnlyItem>& TickOnlyItems() {
  static std::vector<TickOnlyItem> noted;
  return noted;
}

// The field view's name as the tour's lines give it.
const char* FieldName(int view) { return view == 0 ? "wide" : view == 1 ? "upright" : "scrimmage"; }

// Whether the players' markers stand on the field with their text in sight.
bool MarkersInSight(GAMEFORM& game) {
  for (QLabel* marker : game.findChildren<QLabel*>())
    if ((marker->objectName().startsWith(QLatin1String("OLab")) || marker->objectName().startsWith(QLatin1String("DLab"))) &&
        marker->isVisible() && !marker->text().trimmed().isEmpty())
      return true;
  return false;
}

// Whether the field as drawn spans the game window's whole width (the expanded field).
bool FieldSpansWindow(GAMEFORM& game) {
  QWidget* field = game.Control("FieldImage");
  QWidget* canvas = game.findChild<QWidget*>(QStringLiteral("GameFormCanvas"));
  if (field == nullptr || canvas == nullptr || !field->isVisible()) return false;
  const QRect drawn = QRect(field->mapTo(canvas, QPoint(0, 0)), field->size()).intersected(canvas->rect());
  return drawn.width() >= canvas->width() - 4;
}

// What a toggle or choice of the game window promises, and where the user would see it.
struct ItemPromise {
  // The item's name, or the start of its list's names.
  QString name;
  // What the user misses when it does not show, told after "offered, yet".
  std::function<std::string(int field)> missed;
  // Whether the walk's own point is its moment for that item: there its tick alone is the fault.
  std::function<bool(GAMEFORM&, const QAction&)> now;
  // Else the moment the tour plays on to, in a game of its own on the field view the item was
  // chosen on, with the item ticked and these Quick items ticked with it; the item shows when
  // `shows` holds at any look while the moment lasts.
  QStringList with;
  std::function<bool()> moment;
  std::function<bool(GAMEFORM&)> shows;
};
const std::vector<ItemPromise>& ItemPromises() {
  static const std::vector<ItemPromise> promises = {
      // The field enlarged to the window's width while the chalkboard video of a play runs:
      // between plays there is no video, so it is judged on the next play.
      {QStringLiteral("ExpandedFieldDuringVideoMenu"),
       [](int field) {
         return std::string("the field is not enlarged to the window's width while the chalkboard video of the "
                            "next play runs on the ") +
                FieldName(field) + " field";
       },
       nullptr, {QStringLiteral("Chalkboard")}, [] { return Game.VideoRunning == 1; }, FieldSpansWindow},
      // What the players' markers show: with markers in sight, at once. Uniform numbers and
      // initials name every marker's player the unit names; a kick's units show their
      // positions also under "Ratings", so those two are told apart on a scrimmage down only.
      {QStringLiteral("PlayerIconTextSUBMENU"),
       [](int field) {
         return std::string("the players' markers in sight on the ") + FieldName(field) + " field keep their text";
       },
       [](GAMEFORM& game, const QAction& item) {
         const bool byTheDown = item.objectName().endsWith(QLatin1String("_0")) || item.objectName().endsWith(QLatin1String("_1"));
         return MarkersInSight(game) && (!byTheDown || Game.PlayboxState == "OFFENSE" || Game.PlayboxState == "DEFENSE");
       },
       {}, nullptr, nullptr},
  };
  return promises;
}
const ItemPromise* PromiseOf(const QString& name) {
  for (const ItemPromise& promise : ItemPromises())
    if (name == promise.name || name.startsWith(promise.name + QLatin1Char('_'))) return &promise;
  return nullptr;
}

// The fault told when an item's promise did not show where the user would see it.
std::string PromiseMissed(const std::string& path, const std::string& caption, const std::string& stage,
                          const ItemPromise& promise, int field) {
  return "control: GAMEFORM > " + path + ": \"" + caption + "\": offered, yet " + promise.missed(field) +
         " (chosen at " + stage + ", it changed only its own tick)";
}

// The manual as the program carries it for Help's "Football Manual", its chapters in order.
const std::string& ManualText() {
  static const std::string text = HelpDocumentText(true).toStdString();
  return text;
}

// The items the game window's menus grey at this point that the manual names without saying
// when they are greyed: the user who reads of an item there and finds it greyed is not told why.
std::vector<std::string> GreyedItemsTheManualLeavesUnsaid(QMainWindow& game, const std::string& stage) {
  std::vector<std::string> unsaid;
  std::function<void(QMenu&, const std::string&)> collect = [&](QMenu& menu, const std::string& path) {
    for (QAction* a : menu.actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      if (a->isEnabled()) {
        if (a->menu() != nullptr) collect(*a->menu(), path + " > " + MenuRead(*a));
        continue;
      }
      std::string said = test::ManualWordsOn(ManualText(), path + " > " + MenuRead(*a));
      if (said.empty() || test::ManualTellsWhenGreyed(said)) continue;
      while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.pop_back();
      if (said.size() > 200) said = said.substr(0, 200) + "...";
      unsaid.push_back("control: GAMEFORM > " + path + ": \"" + MenuRead(*a) + "\" is greyed at " + stage +
                       ", yet the manual's words on it do not say when it is greyed: \"" + said + "\"");
    }
  };
  for (QAction* top : game.menuBar()->actions())
    if (top->menu() != nullptr && top->isVisible() && top->isEnabled()) collect(*top->menu(), MenuRead(*top));
  return unsaid;
}

// Items that end or change the game itself, left out of the walk: "Delete Last Play" takes
// the game back a play, "Manual Entry" hands both sides' calls to the user's typing, "Pause
// Clock" spends this snap's pause of the play clock for good, a "Zoom" mark plays the game on
// to that point with no look between snaps, and the internet game's "Disconnect" ends the
// session. "Reset Display" draws the window anew as it already stands: what it mends shows
// only on a window drawn wrong, which no comparison of a sound window's pixels can see.
bool LeftOutOfTheWalk(const OfferedItem& offered) {
  const std::string caption = MenuRead(*offered.item);
  if (offered.item->objectName().startsWith(QLatin1String("ZoomMenu_")) || offered.path.ends_with("Zoom")) return true;
  if (offered.path == "Options")
    return caption == "Delete Last Play" || caption.starts_with("Manual Entry") || caption == "Pause Clock" ||
           caption == "Reset Display";
  return offered.path == "Internet" && caption == "Disconnect";
}

// Every item the game window's menus offer at this point of the game is chosen as the user
// chooses it and must act as he sees it: open a window (shot and closed as every window is),
// change the game window's own pixels, or change its own tick. An item that does none of these
// is told as a fault of the game window's picture at that point. One that changes only its tick
// is judged by what it promises: at once where the walk's point is its moment (Player Icon Text
// with markers in sight), else noted to be judged at its moment after the games. Every toggle is chosen again
// and every view or colour the earlier one, so that the game goes on as before; the window's
// timers are held meanwhile, so that what changes is the item's doing.
void WalkGameMenus(Photographer& photographer, QWidget& window, const std::string& stage, const QString& shot) {
  auto* game = qobject_cast<GAMEFORM*>(&window);
  if (game == nullptr) return;
  static std::set<QString> shotBefore;
  const bool accepting = photographer.acceptDialogs;
  photographer.acceptDialogs = false;
  std::vector<QPointer<QTimer>> held;
  for (QTimer* timer : game->findChildren<QTimer*>())
    if (timer->isActive()) {
      timer->stop();
      held.emplace_back(timer);
    }
  std::vector<std::string> idle;
  {
    MenuWindowWatch windows(photographer, *game, shotBefore);
    const QPointer<GAMEFORM> alive(game);
    const auto settle = [&] {
      // What the item opened is shot and closed before the game window is looked at again.
      for (int k = 0; k < 100; ++k) {
        bool over = false;
        for (QWidget* w : QApplication::topLevelWidgets())
          over = over || (w->isVisible() && w->isWindow() && w != game && qobject_cast<MAINMENU*>(w) == nullptr &&
                          w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip);
        if (!over && QApplication::activeModalWidget() == nullptr) break;
        Wait(50);
      }
      Wait(30);
    };
    for (const OfferedItem& offered : OfferedGameItems(*game)) {
      if (!alive) break;
      QAction* item = offered.item;
      if (item == nullptr || !item->isVisible() || !item->isEnabled() || LeftOutOfTheWalk(offered)) continue;
      // The ticked choice of a one-of-many list is the one in use: choosing it again keeps it.
      if (item->isChecked() && item->actionGroup() != nullptr && item->actionGroup()->isExclusive()) continue;
      QMenu* menu = qobject_cast<QMenu*>(item->parent());
      std::vector<std::pair<QPointer<QAction>, bool>> siblings;
      if (menu != nullptr)
        for (QAction* a : menu->actions())
          if (a != item && a->isCheckable()) siblings.emplace_back(a, a->isChecked());
      const GameLook before = LookAtGame(*game);
      const int shown = windows.shown;
      // The game window's pixels are looked at while the item works too: a replay puts the
      // field back as it was once it ends.
      bool changed = false;
      QTimer during;
      QObject::connect(&during, &QTimer::timeout, [&] {
        if (!changed && alive && windows.shown == shown)
          changed = game->grab().toImage().convertToFormat(QImage::Format_RGB32) != before.picture;
      });
      during.start(40);
      item->trigger();
      settle();
      during.stop();
      if (!alive) break;
      const GameLook after = LookAtGame(*game);
      const bool unseen = windows.shown == shown && !changed && after.picture == before.picture;
      if (unseen && after.ticks == before.ticks) {
        idle.push_back("control: GAMEFORM > " + offered.path + ": \"" + MenuRead(*item) + "\" does nothing at " +
                       stage + ", yet is offered");
      } else if (unseen) {
        // Only its tick changed: what it promises is judged where it would show, here when the
        // walk's point is its moment, else later on the field view it was chosen on.
        const int field = ProgramSettings.FieldOrientation;
        const ItemPromise* promise = PromiseOf(item->objectName());
        if (promise != nullptr && promise->now && promise->now(*game, *item)) {
          idle.push_back(PromiseMissed(offered.path, MenuRead(*item), stage, *promise, field));
        } else {
          std::vector<TickOnlyItem>& noted = TickOnlyItems();
          if (std::none_of(noted.begin(), noted.end(), [&](const TickOnlyItem& n) {
                return n.name == item->objectName() && n.field == field;
              }))
            noted.push_back({item->objectName(), offered.path, MenuRead(*item), stage, field});
          std::printf("    noted: GAMEFORM > %s: \"%s\" changes only its own tick at %s\n", offered.path.c_str(),
                      MenuRead(*item).c_str(), stage.c_str());
          std::fflush(stdout);
        }
      }
      // Put back as it was: the earlier choice of a list, else the toggle chosen once more.
      bool restored = false;
      for (const auto& [sibling, ticked] : siblings)
        if (sibling && ticked && !sibling->isChecked() && sibling->isEnabled()) {
          sibling->trigger();
          restored = true;
          break;
        }
      if (!restored && item->isCheckable() && item->isChecked() != TickShown(before.ticks, *item, true))
        item->trigger();
      settle();
      // A toggle another one turned with it (the upright field's chalkboard turns the expanded
      // field off) is turned back too.
      if (alive && LookAtGame(*game).ticks != before.ticks) {
        for (const OfferedItem& other : OfferedGameItems(*game)) {
          QAction* a = other.item;
          if (a == nullptr || !a->isCheckable() || (a->actionGroup() != nullptr && a->actionGroup()->isExclusive()))
            continue;
          if (TickShown(before.ticks, *a, !a->isChecked())) a->trigger();
        }
        settle();
      }
      if (alive && LookAtGame(*game).ticks != before.ticks)
        photographer.Missed("the game window's menu item " + offered.path + " > " + MenuRead(*item) + " chosen at " +
                            stage + " could not be put back as it was");
    }
  }
  for (const QPointer<QTimer>& timer : held)
    if (timer) timer->start();
  photographer.acceptDialogs = accepting;
  // What the menus grey here, held against what the manual tells of it.
  if (game->isVisible())
    for (const std::string& fault : GreyedItemsTheManualLeavesUnsaid(*game, stage)) idle.push_back(fault);
  // The game window as the walk leaves it, with what did nothing told beside its picture.
  if (game->isVisible()) photographer.Shoot(*game, shot);
  for (const std::string& fault : idle) photographer.Seen(fault);
}

// What the tour does in a game: shots of the window at given moments, a view picked from the
// Quick menu after a shot, and the game's start watched for what the game before left.
struct GameShot {
  // Taken once the game has logged this many plays, or (with `expandedVideo`) once the play
  // video runs on the expanded field (and the game has logged `plays` plays, when any; with
  // `afterTry`, once a touchdown's try has been kicked), or (with `gameOver`) once the game is
  // over.
  int plays = 0;
  bool expandedVideo = false;
  bool gameOver = false;
  QString name;
  // The picture's name (none: the moment is only waited for), and the Quick menu's item
  // picked after it ("Scrimmage Display" ...), if any.
  QString thenPick;
  bool afterTry = false;
};
struct GamePlan {
  // Quick menu items picked as the window first shows (a toggle left as it is when checked).
  QStringList pickFirst;
  std::vector<GameShot> shots;
  // The lines the game before showed at its end and not at its own start: none of them may
  // show before this game's kickoff. The game's start is shot once (at its toss) as `opening`.
  const std::set<std::string>* before = nullptr;
  QString opening;
  // The information tab (its caption) clicked as the user clicks it for the toss's shot, the
  // tab open before clicked again once it is taken; none leaves the tabs as they are.
  QString openingTab;
  // The game window's menus walked (WalkGameMenus) at the rosters' "Ready!" and at the coin
  // toss, and once the watched game rests for the spectator's "Continue".
  bool walkBeforeKickoff = false;
  bool walkAtRest = false;
  // Told the step of the tour each walk is, for the watchdog.
  std::function<void(const QString&)> step;
};
struct GameSeen {
  // What the game showed before its kickoff and when the tour closed it.
  std::set<std::string> atStart, atEnd;
};

void ClickAt(QWidget& w, const QPoint& at);

// An exhibition game between the first two teams, both coached by the computer, through its
// set-up windows; the rosters' "Ready!", the coin toss and the spectator's "Continue" are
// clicked as a user would, and the window is shot at the plan's moments. Its menus are walked
// where the plan says. A watched game rests (both sides still the computer's) only where it
// waits for the spectator's "Continue", before its kickoff's snap: the spectator's "Pause"
// hands both sides to the user, which makes it a game of two human coaches. Each look is a short
// step of its own, so the windows the game opens meanwhile run as they would.
GameSeen TourGameWindow(Photographer& photographer, const GamePlan& plan) {
  photographer.acceptDialogs = true;
  photographer.keepOpen << "GAMEFORM";
  struct Progress {
    bool done = false;
    bool paced = false;
    bool picked = false;
    bool openingShot = false;
    bool kickedOff = false;
    bool walkedReady = false;
    bool walkedToss = false;
    bool walkedRest = false;
    size_t next = 0;
    // Half seconds the walks of the menus took, added to the game's time.
    int walkTime = 0;
    std::string last;
    int still = 0;
    int looks = 0;
    GameSeen seen;
    std::set<std::string> leftovers;
    // The scoreboard strip's texts the screen has drawn cut or covered while the game was
    // watched, each shot once.
    std::set<std::string> drawnCut;
  };
  auto progress = std::make_shared<Progress>();
  auto look = std::make_shared<std::function<void()>>();
  *look = [&photographer, &plan, progress, weak = std::weak_ptr<std::function<void()>>(look)] {
    if (progress->done) return;
    auto again = [weak](int ms) {
      if (auto next = weak.lock()) QTimer::singleShot(ms, [next] { (*next)(); });
    };
    QWidget* game = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "GAMEFORM" && w->isVisible()) game = w;
    if (game == nullptr) return again(500);
    if (!progress->paced) {
      // The spectator's pace is shortened so the tour reaches the middle of a drive soon, and
      // the game is shown at the user's fastest showing: no added pause between lines, plays
      // or snaps. The set-up window was shot with the settings as they were; only the game
      // that follows goes faster, and it draws every step as before.
      if (auto* pace = game->findChild<QTimer*>(QStringLiteral("SpectatorTimer"))) pace->setInterval(1);
      ProgramSettings.PbpLineDelay = 0;
      ProgramSettings.PbpPauseBetweenPlays = 0;
      ProgramSettings.PauseScrimmagePlays = 0;
      ProgramSettings.PauseSpecialPlays = 0;
      ProgramSettings.VideoFrameDelay = 0;
      progress->paced = true;
    }
    if (!progress->picked && QApplication::activeModalWidget() == nullptr) {
      for (const QString& caption : plan.pickFirst)
        if (QAction* item = QuickItem(*game, caption); item != nullptr && item->isEnabled() && !item->isChecked())
          item->trigger();
      progress->picked = true;
    }
    // Before the kickoff: what shows is this game's own, and its toss is shot once.
    // (The play count a game keeps is the last game's until its kickoff.)
    progress->kickedOff = progress->kickedOff || Game.PlayboxState.starts_with("KICK");
    if (!progress->kickedOff) {
      for (const std::string& line : PlayPanelLines(*game)) {
        progress->seen.atStart.insert(line);
        if (plan.before != nullptr && plan.before->count(line) && progress->leftovers.insert(line).second)
          photographer.Leftover(*game, "\"" + line + "\" of the game before shows at " +
                                           (Game.PlayboxState.empty() ? std::string("the rosters") : Game.PlayboxState.str()));
      }
      if (!plan.opening.isEmpty() && !progress->openingShot && Game.PlayboxState == "COINTOSS" &&
          GameButton(*game, QStringLiteral("Coin Toss")) != nullptr) {
        progress->openingShot = true;
        auto* tabs = plan.openingTab.isEmpty() ? nullptr : game->findChild<QTabBar*>(QStringLiteral("InfoTabBar"));
        const int open = tabs != nullptr ? tabs->currentIndex() : -1;
        if (tabs != nullptr)
          for (int tab = 0; tab < tabs->count(); ++tab)
            if (tabs->tabText(tab) == plan.openingTab && tab != open) ClickAt(*tabs, tabs->tabRect(tab).center());
        photographer.Shoot(*game, plan.opening);
        if (tabs != nullptr && open >= 0 && tabs->currentIndex() != open)
          ClickAt(*tabs, tabs->tabRect(open).center());
      }
    }
    // The screen draws the scoreboard strip anew at every play, and the drawn-text watch judges
    // each text as it is drawn there: a text of the strip drawn cut or covered since the last look
    // (a statistics line run past its box's end, under the home team's logo) is shot while the
    // strip still shows it, its picture's line telling it.
    bool drawnCut = false;
    auto* form = qobject_cast<GAMEFORM*>(game);
    if (QWidget* strip = form != nullptr ? form->Control("Picture1") : nullptr)
      for (const QLabel* label : strip->findChildren<QLabel*>()) {
        const std::string where = "GAMEFORM > " + label->objectName().toStdString() + ": ";
        for (const std::string& miss : test::DrawnTextMisses())
          if (miss.starts_with(where)) drawnCut = progress->drawnCut.insert(miss).second || drawnCut;
      }
    test::DrawnTextMisses().clear();
    if (drawnCut)
      photographer.Shoot(*game, QStringLiteral("GAMEFORM-strip-drawn-cut-at-play-%1").arg(Game.PlayLogCount));
    const bool over = Game.GameFinished == "Y" || ++progress->looks > 1500;
    while (progress->next < plan.shots.size()) {
      const GameShot& shot = plan.shots[progress->next];
      const bool logged = (shot.plays == 0 || (progress->kickedOff && Game.PlayLogCount >= shot.plays)) &&
                          (!shot.afterTry || Game.TeamExtraPointAttempts[1] + Game.TeamExtraPointAttempts[2] > 0);
      const bool now = shot.gameOver        ? Game.GameOver == "Y" || Game.GameFinished == "Y"
                       : shot.expandedVideo ? Game.FieldExpandedForVideo == 1 && logged
                                            : logged && progress->kickedOff;
      if (!now && !over) break;
      ++progress->next;
      // Each shot is a step of the tour of its own: a game watched long between two is not a
      // window that never closes.
      if (!shot.name.isEmpty() && plan.step) plan.step(QStringLiteral("game window shot ") + shot.name);
      if (!shot.name.isEmpty()) photographer.Shoot(*game, shot.name);
      if (!shot.thenPick.isEmpty())
        if (QAction* item = QuickItem(*game, shot.thenPick); item != nullptr && item->isEnabled()) item->trigger();
    }
    if (progress->next >= plan.shots.size()) {
      progress->done = true;
      progress->seen.atEnd = PlayPanelLines(*game);
      photographer.acceptDialogs = false;
      game->close();
      return;
    }
    const std::string now = Game.PlayboxState + "/" + std::to_string(Game.PlayLogCount);
    progress->still = now == progress->last ? progress->still + 1 : 0;
    progress->last = now;
    // While the game waits for "Ready!", for the coin toss and for the spectator's "Continue",
    // its menus are walked at the plan's points, before the tour moves it on.
    if (progress->still >= 3 && QApplication::activeModalWidget() == nullptr) {
      std::string stage;
      QString shot;
      if (plan.walkBeforeKickoff && !progress->walkedReady && !progress->kickedOff &&
          GameButton(*game, QStringLiteral("Ready!")) != nullptr) {
        progress->walkedReady = true;
        stage = "the rosters' \"Ready!\"";
        shot = QStringLiteral("GAMEFORM-menus-walked-at-ready");
      } else if (plan.walkBeforeKickoff && !progress->walkedToss && !progress->kickedOff &&
                 Game.PlayboxState == "COINTOSS" && GameButton(*game, QStringLiteral("Coin Toss")) != nullptr) {
        progress->walkedToss = true;
        stage = "the coin toss";
        shot = QStringLiteral("GAMEFORM-menus-walked-at-the-toss");
      } else if (plan.walkAtRest && !progress->walkedRest && SpectatorWaitsForUser()) {
        progress->walkedRest = true;
        const int view = ProgramSettings.FieldOrientation;
        const char* field = view == 0 ? "wide" : view == 1 ? "upright" : "scrimmage";
        stage = std::string("the watched game's rest for \"Continue\" on the ") + field + " field";
        shot = QStringLiteral("GAMEFORM-menus-walked-at-rest-%1").arg(QLatin1String(field));
      }
      if (!stage.empty()) {
        if (plan.step) plan.step(QString::fromStdString("game window menus at " + stage));
        QElapsedTimer took;
        took.start();
        WalkGameMenus(photographer, *game, stage, shot);
        progress->walkTime += static_cast<int>(took.elapsed() / 500) + 1;
        progress->still = 0;
        return again(100);
      }
    }
    // "Ready!", "Coin Toss" and "Continue" show only while the game waits for them.
    if (progress->still >= 4 && QApplication::activeModalWidget() == nullptr) {
      for (const char* caption : {"Ready!", "Coin Toss", "Continue"}) {
        if (QAbstractButton* b = GameButton(*game, QString::fromLatin1(caption))) {
          b->click();
          progress->still = 0;
          break;
        }
      }
    }
    again(100);
  };
  QTimer::singleShot(500, [look] { (*look)(); });
  LaunchExhibitionGame();
  // At most three and a half minutes of watching, and the walks' time (the plan's last moment
  // normally ends the game sooner; the second game is watched through its first touchdown).
  for (int i = 0; i < 420 + progress->walkTime && !progress->done; ++i) Wait(500);
  progress->done = true;
  photographer.acceptDialogs = false;
  photographer.keepOpen.removeAll("GAMEFORM");
  return progress->seen;
}

// Two exhibition games, one after the other. The first is watched on the wide field, then on
// the scrimmage field and on the upright field, each picked from the Quick menu as the user
// picks it, its toss is shot on the wide field with the "Box" tab clicked in front, and its
// menus are walked before its kickoff and while it rests for the spectator's "Continue" on the
// wide field; the second opens on the upright field the first ended on, its
// menus walked while it rests there, with its play video on
// (Quick > Chalkboard), and is shot at its toss, where nothing of the first game may show, while
// its kickoff's video runs on the expanded field, and as the field stays expanded after the game
// screen's refresh for the next play and at the try of its first touchdown. In both the
// scoreboard strip is judged at every play as the screen draws it.
void TourGames(Photographer& photographer, const std::function<void(const QString&)>& step) {
  step(QStringLiteral("first exhibition game"));
  ProgramSettings.FieldOrientation = 0;
  SaveProgramSettings();
  GamePlan first;
  // After the upright field's shot the user zooms to the last minute (Quick > Zoom), which
  // the window shows as it is played, to the game's end.
  first.shots = {{12, false, false, "GAMEFORM", "Scrimmage Display"},
                 {15, false, false, "GAMEFORM-scrimmage", "Vertical Display"},
                 {18, false, false, "GAMEFORM-upright", "4th Quarter - 1 Minute"},
                 {0, false, true, "GAMEFORM-game-over", ""}};
  // Its menus are walked before its kickoff and while it rests for the spectator's "Continue"
  // on the wide field.
  first.walkBeforeKickoff = true;
  first.walkAtRest = true;
  // Its toss is shot on the wide field with the "Box" tab in front, where the "Line" tab's grade
  // boxes must not stand over the box score's rows.
  first.opening = QStringLiteral("GAMEFORM-wide-at-the-toss-box-tab");
  first.openingTab = QStringLiteral("Box");
  first.step = step;
  const GameSeen one = TourGameWindow(photographer, first);
  // What the first game showed at its end that it did not show before its own kickoff.
  std::set<std::string> ended;
  for (const std::string& line : one.atEnd)
    if (!one.atStart.count(line)) ended.insert(line);
  step(QStringLiteral("second exhibition game"));
  GamePlan second;
  second.pickFirst = {QStringLiteral("Chalkboard")};
  second.before = &ended;
  second.opening = QStringLiteral("GAMEFORM-second-game-at-its-toss");
  // The field stays expanded from one play's video to the next, and the game screen refreshes
  // meanwhile (the next play lined up, the try's point on the board): shot then too, after the
  // kickoff and, the game watched through its first touchdown (a zoom would end the video),
  // after its try at the goal line, where the video's players stand over the information tabs'
  // place; then the user zooms to the last minute.
  second.shots = {{0, true, false, "GAMEFORM-expanded-video", ""},
                  {2, true, false, "GAMEFORM-expanded-video-after-the-kickoff", ""},
                  {.expandedVideo = true, .name = "GAMEFORM-expanded-video-after-the-try",
                   .thenPick = "4th Quarter - 1 Minute", .afterTry = true},
                  {0, false, true, "", ""}};
  // Its menus are walked while it rests for the spectator's "Continue" on the upright field.
  second.walkAtRest = true;
  second.step = step;
  TourGameWindow(photographer, second);
}

// The items the walks saw change only their own tick, each judged where what it promises would
// show: for one whose promise shows in a later play, an exhibition game of its own (both sides
// the computer's, as in the walks) on the field view it was chosen on, with the item ticked (and
// the Quick items its promise needs with it), watched through its moment as the user watches
// it. The window is shot as the moment ends, with what the item did not do told beside the
// picture, and the game is zoomed to its last minute and played out. An item whose promise the
// tour cannot see (a sound) stays only noted. With no such item noted the step costs nothing.
void TourTickOnlyItems(Photographer& photographer, const std::function<void(const QString&)>& step) {
  const std::vector<TickOnlyItem> noted = TickOnlyItems();
  const int view = ProgramSettings.FieldOrientation;
  for (const TickOnlyItem& item : noted) {
    const ItemPromise* promise = PromiseOf(item.name);
    if (promise == nullptr || !promise->moment) continue;
    step(QString::fromStdString("\"" + item.caption + "\" at its moment"));
    ProgramSettings.FieldOrientation = static_cast<uint8_t>(item.field);
    SaveProgramSettings();
    photographer.acceptDialogs = true;
    photographer.keepOpen << "GAMEFORM";
    struct Watch {
      bool done = false, ticked = false, during = false, shows = false, zoomed = false;
      std::vector<QPointer<QAction>> turned;
      std::string last;
      int still = 0, looks = 0;
    };
    auto watch = std::make_shared<Watch>();
    auto look = std::make_shared<std::function<void()>>();
    *look = [&photographer, &item, promise, watch, weak = std::weak_ptr<std::function<void()>>(look)] {
      if (watch->done) return;
      auto again = [weak](int ms) {
        if (auto next = weak.lock()) QTimer::singleShot(ms, [next] { (*next)(); });
      };
      GAMEFORM* game = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "GAMEFORM" && w->isVisible()) game = qobject_cast<GAMEFORM*>(w);
      if (game == nullptr) return again(200);
      if (!watch->ticked && QApplication::activeModalWidget() == nullptr) {
        // As the user readies it: the spectator's pace as the games before had it, the Quick
        // items the promise needs and the item itself ticked from the menus.
        if (auto* pace = game->findChild<QTimer*>(QStringLiteral("SpectatorTimer"))) pace->setInterval(1);
        for (const QString& caption : promise->with)
          if (QAction* a = QuickItem(*game, caption); a != nullptr && a->isEnabled() && !a->isChecked()) {
            a->trigger();
            watch->turned.emplace_back(a);
          }
        if (auto* a = game->findChild<QAction*>(item.name); a != nullptr && a->isEnabled() && !a->isChecked()) {
          a->trigger();
          watch->turned.emplace_back(a);
        }
        watch->ticked = true;
      }
      // Its moment: looked at often, as the moment may be short.
      if (watch->ticked && !watch->zoomed) {
        if (promise->moment()) {
          watch->during = true;
          watch->shows = watch->shows || promise->shows(*game);
        } else if (watch->during || ++watch->looks > 3000) {
          // The moment is over (or never came in the game's first minutes): the window is shot
          // as it leaves it, with what the item did not do told beside the picture, and the
          // game is played out from its last minute, so that its window can close.
          watch->zoomed = true;
          photographer.Shoot(*game, QStringLiteral("GAMEFORM-after-%1-at-its-moment").arg(item.name));
          if (!watch->shows)
            photographer.Seen(PromiseMissed(item.path, item.caption, item.stage, *promise, item.field) +
                              (watch->during ? "" : "; its moment did not come in the game's first minutes"));
          if (QAction* zoom = QuickItem(*game, QStringLiteral("4th Quarter - 1 Minute")); zoom != nullptr && zoom->isEnabled())
            zoom->trigger();
        }
      }
      if (watch->zoomed && (Game.GameOver == "Y" || Game.GameFinished == "Y")) {
        watch->done = true;
        for (const QPointer<QAction>& a : watch->turned)
          if (a && a->isEnabled() && a->isChecked()) a->trigger();
        photographer.acceptDialogs = false;
        game->close();
        return;
      }
      const std::string now = Game.PlayboxState + "/" + std::to_string(Game.PlayLogCount);
      watch->still = now == watch->last ? watch->still + 1 : 0;
      watch->last = now;
      // "Ready!", "Coin Toss" and "Continue" show only while the game waits for them.
      if (watch->still >= 20 && QApplication::activeModalWidget() == nullptr)
        for (const char* caption : {"Ready!", "Coin Toss", "Continue"})
          if (QAbstractButton* b = GameButton(*game, QString::fromLatin1(caption))) {
            b->click();
            watch->still = 0;
            break;
          }
      again(20);
    };
    QTimer::singleShot(500, [look] { (*look)(); });
    LaunchExhibitionGame();
    for (int i = 0; i < 240 && !watch->done; ++i) Wait(500);
    if (!watch->done) photographer.Missed("the game for \"" + item.caption + "\" at its moment did not end");
    watch->done = true;
    photographer.acceptDialogs = false;
    photographer.keepOpen.removeAll("GAMEFORM");
  }
  ProgramSettings.FieldOrientation = static_cast<uint8_t>(view);
  SaveProgramSettings();
}

// A step that waits on a window which never closes would keep the tour from ending: after two
// and a half minutes at one step (the game's step plays into its first quarter) the pictures so
// far are kept and the tool ends with status 3.
class Watchdog final : public QObject {
 public:
  Watchdog(Photographer& photographer) : photographer_(photographer) {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
      if (++seconds_ < 150) return;
      std::printf("the tour stopped at \"%s\": a window did not close\n", step_.toUtf8().constData());
      std::fflush(stdout);
      photographer_.Finish();
      std::_Exit(3);
    });
    timer->start(1000);
  }
  void Step(const QString& name) {
    step_ = name;
    seconds_ = 0;
  }

 private:
  Photographer& photographer_;
  QString step_;
  int seconds_ = 0;
};

// ---- The internet step ----

// A button as it draws itself.
QImage ButtonPicture(QAbstractButton& button) { return button.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The field as the game window shows it: its place in the window and, pixel by pixel, whether
// the window draws something of its own over the field's picture there (a player's marker, its
// statistics line, a view button, the ball). What the field itself draws, the home team's end
// zones among it, is left out: it differs from game to game.
struct FieldCover {
  QRect place;
  int width = 0, height = 0;
  std::vector<bool> over;  // row by row: whether something stands over the field there
};
FieldCover CoverOfTheField(QWidget& game) {
  FieldCover cover;
  auto* field = game.findChild<QWidget*>(QStringLiteral("FieldImage"));
  if (field == nullptr || !field->isVisible()) return cover;
  const QImage window = game.grab().toImage().convertToFormat(QImage::Format_RGB32);
  cover.place = QRect(field->mapTo(&game, QPoint(0, 0)), field->size());
  QImage bare(window.size(), QImage::Format_RGB32);
  bare.fill(Qt::black);
  {
    QPainter painter(&bare);
    field->render(&painter, cover.place.topLeft(), QRegion(), QWidget::DrawWindowBackground);
  }
  const QRect r = cover.place & window.rect();
  cover.width = r.width();
  cover.height = r.height();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) cover.over.push_back(window.pixel(x, y) != bare.pixel(x, y));
  return cover;
}

// The lines the game window's scoreboard and play panels hold in sight of its user (their labels,
// a line each), also as the window hides at a game's end.
std::set<std::string> SessionPanelLines(QWidget& game) {
  std::set<std::string> lines;
  auto* form = qobject_cast<GAMEFORM*>(&game);
  if (form == nullptr) return lines;
  for (const char* name : {"Picture1", "PbpPicture", "OffenseFrame", "DefenseFrame", "SpecialTeamsFrame"}) {
    QWidget* panel = form->Control(name);
    if (panel == nullptr || !panel->isVisibleTo(&game)) continue;
    for (QLabel* label : panel->findChildren<QLabel*>())
      if (label->isVisibleTo(&game))
        for (const QString& line : label->text().split(QLatin1Char('\n')))
          if (line.trimmed().size() > 3) lines.insert(line.trimmed().toStdString());
  }
  return lines;
}

// Whether a turn light shows red: most of its pixels are.
bool LightRed(QWidget& light) {
  const QImage picture = light.grab().toImage().convertToFormat(QImage::Format_RGB32);
  int red = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = QColor::fromRgb(picture.pixel(x, y));
      red += c.red() > 160 && c.green() < 90 && c.blue() < 90;
    }
  return red * 2 > picture.width() * picture.height();
}

// The user's fastest showing of a game, watched on the wide field: no added pause between
// lines, plays or snaps.
void FastestShowingOnTheWideField() {
  ProgramSettings.PbpLineDelay = 0;
  ProgramSettings.PbpPauseBetweenPlays = 0;
  ProgramSettings.PauseScrimmagePlays = 0;
  ProgramSettings.PauseSpecialPlays = 0;
  ProgramSettings.VideoFrameDelay = 0;
  ProgramSettings.FieldOrientation = 0;
  SaveProgramSettings();
}

// A user of an internet session on either program, the host's or the caller's: he plays the
// session's games through their windows as a user does (the set-up windows answered, each
// side's "Ready!" and the toss pressed, his own team's calls made from the play lists, each
// decision window's own answer), and the session's second game, shown in the same game window
// as the first, is shot at each step before its kickoff: each side's rosters with their
// "Ready!", the game waiting on its toss and the toss window. There nothing of the first game
// may show: no line it ended with that its own opening did not show, and nothing more or less
// drawn over the field than at that step of the first game's opening. The toss window of the
// side that waits on the other's choice must not offer a choice drawn as ready. The two programs
// meet at each step of that opening: each shoots it, tells the other (a file "<side>-<step>"
// in a folder both know) and goes on once the other has shot it too (or after a while), so
// that neither moves the game on under the other's picture.
class SessionUser final : public QObject {
 public:
  SessionUser(Photographer& photographer, std::string me, std::string other, std::string meet)
      : photographer_(photographer), me_(std::move(me)), other_(std::move(other)), meet_(std::move(meet)) {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
      if (busy_) return;
      busy_ = true;
      Look();
      busy_ = false;
    });
    timer->start(50);
  }
  // The game window's showings so far, and whether the second game has kicked off.
  int games = 0;
  bool secondKickedOff = false;
  // While set, the question whether to end the game in progress is answered "Yes".
  bool endTheGame = false;

 private:
  QWidget* Shown(const char* name) const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == QLatin1String(name)) return w;
    return nullptr;
  }
  static QAbstractButton* Ready(QWidget& window, const char* name) {
    auto* b = window.findChild<QAbstractButton*>(QLatin1String(name));
    return b != nullptr && b->isVisible() && b->isEnabled() ? b : nullptr;
  }
  // A press outside this look: a window the press opens runs its own loop from the event loop.
  void Press(QAbstractButton* b) {
    still_ = 0;
    QTimer::singleShot(0, b, [b] { b->click(); });
  }
  bool Press(QWidget& window, const char* name) {
    QAbstractButton* b = Ready(window, name);
    if (b != nullptr) Press(b);
    return b != nullptr;
  }
  void PressAt(QWidget* w, const QPoint& at, bool twice = false) {
    still_ = 0;
    QPointer<QWidget> held(w);
    QTimer::singleShot(0, w, [held, at, twice] {
      for (int k = 0; k < (twice ? 2 : 1) && !held.isNull(); ++k) {
        const QPointF local(at), global(held->mapToGlobal(at));
        QMouseEvent press(k == 1 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, local, global,
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(held, &press);
        if (held.isNull()) return;
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(held, &release);
      }
    });
  }
  bool PressRow(QWidget& window, const QString& name, int row) {
    auto* list = window.findChild<QListWidget*>(name);
    if (list == nullptr || !list->isVisible() || !list->isEnabled() || row >= list->count()) return false;
    list->scrollToItem(list->item(row));
    PressAt(list->viewport(), list->visualItemRect(list->item(row)).center());
    return true;
  }

  std::string File(const std::string& side, const std::string& step) const { return meet_ + "/" + side + "-" + step; }
  // Whether the program may move the second game on from the step: both programs have shot it
  // (the other may never see a step as short as one of its looks: after twelve seconds it goes on).
  bool MayGoOn(const std::string& step) const {
    if (games != 2 || step.empty()) return true;
    const auto shot = shotAt_.find(step);
    if (shot == shotAt_.end()) return false;
    return std::filesystem::exists(File(other_, step)) || shot->second.elapsed() > 12000;
  }

  void Look() {
    QWidget* game = Shown("GAMEFORM");
    // The first game's end as its window hides: the last play's lines drawn just before.
    if (game == nullptr && gameShown_ && games == 1 && kickedOff_ && lastGame_ != nullptr)
      atEnd_ = SessionPanelLines(*lastGame_);
    lastGame_ = game;
    if (game != nullptr && !gameShown_) {
      ++games;
      kickedOff_ = false;
      step_.clear();
      stepLooks_ = 0;
    }
    gameShown_ = game != nullptr;
    QWidget* toss = Shown("COINTOSS");
    if (game != nullptr && games <= 2) Opening(*game, toss);
    if (QWidget* over = QApplication::activeModalWidget()) return Answer(*over);
    if (game == nullptr) return;
    const std::string now = Game.PlayboxState + "/" + std::to_string(Game.PlayLogCount);
    still_ = now == last_ ? still_ + 1 : 0;
    last_ = now;
    if (still_ < 2) return;
    // Before the kickoff the user presses only "Ready!" and "Coin Toss".
    if (!kickedOff_) {
      if (MayGoOn(step_))
        for (const char* caption : {"Ready!", "Coin Toss"})
          if (QAbstractButton* b = GameButton(*game, QString::fromLatin1(caption))) return Press(b);
      return;
    }
    if (Game.LocalTurnToAct != "Y" || !game->isEnabled()) return;
    const std::string state = Game.PlayboxState;
    if (state == "OFFENSE" || state == "EXTRAPOINTOFFENSE") return CallOffense(*game);
    if (state == "DEFENSE" || state == "EXTRAPOINTDEFENSE") {
      // The defence's main calls in turn.
      if (auto* label = game->findChild<QLabel*>(QStringLiteral("DefLabel(%1)").arg(++defenseCalls_ % 2));
          label != nullptr && label->isVisible())
        PressAt(label, label->rect().center());
      return;
    }
    for (int k = 1; k <= 8; ++k)
      if (Press(*game, QStringLiteral("SpecialCommand(%1)").arg(k).toLatin1().constData())) return;
  }

  // A long pass on first down, a run on second, then a medium pass (a bomb when far); on fourth
  // down a field goal from the 35 in, else a punt; a play's box open: its first player.
  void CallOffense(QWidget& game) {
    still_ = 0;
    if (auto* rows = game.findChild<QListWidget*>(QStringLiteral("PlayList")); rows && rows->isVisible() && rows->count() > 0) {
      int row = 0;
      while (row + 1 < rows->count() && rows->item(row)->text().contains(QLatin1String("----"))) ++row;
      PressRow(game, QStringLiteral("PlayList"), row);
      return;
    }
    if (Game.CurrentDown == 4 && Game.PlayboxState == "OFFENSE" && Game.YardsToGoal <= 35 && Press(game, "FgCommand")) return;
    if (Game.CurrentDown == 4 && Game.PlayboxState == "OFFENSE" && Press(game, "PuntCommand")) return;
    if (Game.CurrentDown == 1) PressRow(game, QStringLiteral("PlayCallList(4)"), 1);
    else if (Game.CurrentDown == 2) PressRow(game, QStringLiteral("PlayCallList(1)"), 1);
    else PressRow(game, QStringLiteral("PlayCallList(4)"), Game.YardsToGo <= 8 ? 0 : 2);
  }

  // A window over the game or the main window, answered as its user answers it, after a look
  // or two in which he reads it.
  void Answer(QWidget& w) {
    const QString name = w.objectName();
    // The session's own windows stay as they are: the host's user accepts the call himself.
    if (name == "FbInternetHost" || name == "FbInternetClient") return;
    if (&w != answering_) {
      answering_ = &w;
      looks_ = 0;
    }
    if (++looks_ < 4) return;
    if (auto* box = qobject_cast<QMessageBox*>(&w)) {
      QAbstractButton* button = box->defaultButton();
      // A tied game ends there: no overtime.
      if (box->text().contains(QLatin1String("Overtime")) && box->button(QMessageBox::No) != nullptr)
        button = box->button(QMessageBox::No);
      if (endTheGame && box->button(QMessageBox::Yes) != nullptr) button = box->button(QMessageBox::Yes);
      if (button == nullptr && !box->buttons().isEmpty()) button = box->buttons().front();
      if (button != nullptr) Press(button);
      looks_ = 0;
      return;
    }
    if (ChooseTeams(w)) return (void)Press(w, "PlayCommand");
    if (name == "GAMESETUP") {
      for (const char* option : {"VISITORHUMAN", "HOMEHUMAN", "RegularOption"})
        if (QAbstractButton* b = Ready(w, option)) b->click();
      return (void)Press(w, "Command2");
    }
    if (name == "FBINTERNETCALL") return (void)Press(w, "Command1");
    if (name == "FbPreGame") return (void)Press(w, "HideOpeningScreen");
    if (name == "FbUpcomingGamePreview") return (void)Press(w, "PlayNowCommand");
    if (name == "FbAudible" || name == "FbAudibleDefense") return (void)Press(w, "AudibleContinueCommand");
    if (name == "COINTOSS" || name == "SECONDHALF") {
      // Only on his own green light; in the second game's opening once both have shot it.
      auto* light = w.findChild<QWidget*>(QLatin1String(name == "COINTOSS" ? "CoinShape" : "SecondCoinShape"));
      if (light == nullptr || LightRed(*light) || (name == "COINTOSS" && !MayGoOn("TOSSWINDOW"))) return;
      if (!Press(w, "RECEIVECommand")) Press(w, "ContinueCommand");
      looks_ = 0;
      return;
    }
    if (name == "STATREPORT") {
      QPointer<QWidget> report(&w);
      QTimer::singleShot(0, report, [report] {
        if (report) report->close();
      });
      looks_ = 0;
      return;
    }
    for (const char* button : {"ACCEPT", "DECLINE", "CancelCommand", "NoCommand", "TimeNowCommand", "Command1"})
      if (Press(w, button)) return;
    for (QAbstractButton* b : w.findChildren<QPushButton*>())
      if (b->isVisible() && b->isEnabled()) return Press(b);
  }

  // The steps before the kickoff: the first game's lines and field are noted, the second's shot
  // and compared with them.
  void Opening(QWidget& game, QWidget* toss) {
    const std::string state = Game.PlayboxState.str();
    kickedOff_ = kickedOff_ || Game.PlayboxState.starts_with("KICK");
    if (kickedOff_) {
      if (games == 2) secondKickedOff = true;
      // What the first game shows as it goes on, to its end.
      if (games == 1) atEnd_ = SessionPanelLines(game);
      return;
    }
    std::string step;
    if (toss != nullptr) step = "TOSSWINDOW";
    else if (state == "GAMESTART-1" || state == "GAMESTART-2" || state == "COINTOSS") step = state;
    else if (GameButton(game, QStringLiteral("Ready!")) != nullptr) step = "ROSTERS";
    stepLooks_ = step == step_ ? stepLooks_ + 1 : 0;
    step_ = step;
    const std::set<std::string> lines = SessionPanelLines(game);
    if (games == 1) atStart_.insert(lines.begin(), lines.end());
    if (games == 2)
      for (const std::string& line : lines)
        if (atEnd_.count(line) && !atStart_.count(line) && told_.insert(line).second)
          photographer_.Leftover(game, "\"" + line + "\" of the session's game before shows at " +
                                           (state.empty() ? std::string("the rosters") : state));
    if (step.empty() || stepLooks_ < 4) return;
    if (games == 1) {
      if (!fields_.count(step)) fields_[step] = CoverOfTheField(game);
      return;
    }
    if (shotAt_.count(step)) return;
    // The host shoots a step once the caller has (for a while at most), so that each picture of
    // the screen shows the program's own window in front.
    if (!stepSince_.count(step)) stepSince_[step].start();
    if (me_ == "host" && !std::filesystem::exists(File(other_, step)) && stepSince_[step].elapsed() < 12000) return;
    const FieldCover now = CoverOfTheField(game);
    if (const auto first = fields_.find(step); first != fields_.end()) {
      const FieldCover& before = first->second;
      if (now.place != before.place) {
        photographer_.Leftover(game, "the field stands at " + std::to_string(now.place.x()) + "," +
                                         std::to_string(now.place.y()) + " (" + std::to_string(now.place.width()) + "x" +
                                         std::to_string(now.place.height()) + ") at " + step +
                                         ", in the first game's opening at " + std::to_string(before.place.x()) + "," +
                                         std::to_string(before.place.y()) + " (" + std::to_string(before.place.width()) +
                                         "x" + std::to_string(before.place.height()) + ")");
      } else if (now.over.size() == before.over.size()) {
        int apart = 0;
        for (std::size_t i = 0; i < now.over.size(); ++i) apart += now.over[i] != before.over[i];
        if (apart > 0)
          photographer_.Leftover(game, "what is drawn over the field at " + step + " differs from the first game's opening in " +
                                           std::to_string(apart) + " pixels (a marker of the game before?)");
      }
    }
    QWidget& shown = toss != nullptr ? *toss : game;
    shown.raise();
    shown.activateWindow();
    auto* light = toss != nullptr ? toss->findChild<QWidget*>(QStringLiteral("CoinShape")) : nullptr;
    const bool waits = light != nullptr && LightRed(*light);
    QString name = QStringLiteral("GAMEFORM-session-second-game-at-%1").arg(QString::fromStdString(step));
    if (toss != nullptr) name = waits ? QStringLiteral("COINTOSS-session-second-game-waiting") : QStringLiteral("COINTOSS-session-second-game-choosing");
    photographer_.Shoot(shown, name);
    // The side that waits: a choice that looks ready is pressed as its user would press it, and
    // one that does nothing while it looks so is told. (One drawn resting but as ready is told
    // by the picture's own control check.)
    if (waits)
      for (const char* choice : {"RECEIVECommand", "KICKCommand", "DEFERCommand"}) {
        QAbstractButton* b = Ready(*toss, choice);
        if (b == nullptr) continue;
        const QString caption = b->text();
        b->click();
        Wait(300);
        if (Shown("COINTOSS") == toss && LightRed(*light))
          photographer_.Seen("control: COINTOSS > " + std::string(choice) + ": \"" + caption.toStdString() +
                             "\" does nothing while the other side chooses, yet is drawn as when it can");
      }
    shotAt_[step].start();
    std::ofstream(File(me_, step)) << "shot\n";
    photographer_.Finish();
  }

  Photographer& photographer_;
  std::string me_, other_, meet_;
  bool busy_ = false;
  bool gameShown_ = false;
  bool kickedOff_ = false;
  QPointer<QWidget> lastGame_;
  std::string step_, last_;
  int stepLooks_ = 0, still_ = 0, looks_ = 0, defenseCalls_ = 0;
  QPointer<QWidget> answering_;
  std::set<std::string> atStart_, atEnd_, told_;
  std::map<std::string, FieldCover> fields_;
  std::map<std::string, QElapsedTimer> shotAt_, stepSince_;
};

// The other side of the tour's internet session: a second run of this tool (with --host) on a
// drive of its own (a copy of the tour's), with the program's windows on the same display. Its
// user hosts a session on 127.0.0.1 with the league's quarters set to one minute, accepts the
// first call from the host window's "Accept Call", and once the caller tells him he is ready (a
// file "caller-in" beside the port file) he launches the first of the main window's upcoming
// games and plays it with the caller, then the next one the same way once the first is over;
// his program's pictures of the second game's opening and their lines go into <folder>. It
// ends once the session has, or after `seconds`: with 1 when a picture shows a fault.
int RunHost(const std::string& portFile, int seconds, const QString& folder) {
  QDir().mkpath(folder);
  Photographer photographer(folder);
  // Only the steps of the second game are shot here: the windows of the games themselves are
  // answered by the user as they come.
  qApp->removeEventFilter(&photographer);
  LeagueRules.QuarterMinutes = 1;
  if (!SaveLeagueRules()) return 3;
  // Dice of the host's own, which play the session's first game to its end in regulation time.
  SeedRandom(20261230);
  FastestShowingOnTheWideField();
  const std::string meet = std::filesystem::path(portFile).parent_path().string();
  const auto end = [&photographer](int status) {
    photographer.Finish();
    std::fflush(stdout);
    // The program's windows and sockets go with the process.
    std::_Exit(status != 0 ? status : photographer.faults ? 1 : 0);
  };
  QTimer::singleShot(seconds * 1000, [&photographer, &end] {
    photographer.Missed("the internet host's session did not end in time");
    end(2);
  });
  MAINMENU window;
  window.show();
  Wait(1000);
  InternetSession.ListenAddress = "127.0.0.1";
  InternetSession.ListenPort = 0;
  ShowHostWindow();
  PeerSocket* sock = InternetSession.ServerSock.get();
  if (sock == nullptr || !sock->Listening()) return 3;
  {
    std::ofstream out(portFile + ".part");
    out << sock->LocalPort() << "\n";
  }
  std::rename((portFile + ".part").c_str(), portFile.c_str());
  SessionUser user(photographer, "host", "caller", meet);
  bool inSession = false;
  int launched = 0, idle = 0, gone = 0;
  QTimer host;
  QObject::connect(&host, &QTimer::timeout, [&] {
    if (FbInternetHost* hostWindow = LoadedInternetHost(); hostWindow != nullptr && hostWindow->isVisible())
      if (auto* accept = hostWindow->findChild<QAbstractButton*>(QStringLiteral("ACCEPTCommand"));
          accept != nullptr && accept->isVisible() && accept->isEnabled())
        return accept->click();
    gone = inSession && Game.InternetHostActive != "Y" ? gone + 1 : 0;
    if (Game.InternetHostActive == "Y") inSession = true;
    else if (gone >= 10) return end(0);
    // The caller has left the session's second game: so does the host's user.
    if (std::filesystem::exists(meet + "/caller-out")) return end(0);
    if (!inSession || launched >= 2 || !std::filesystem::exists(meet + "/caller-in")) return;
    // The next game once the one before is over and every window of it gone, for two seconds.
    const bool back = QApplication::activeModalWidget() == nullptr && (launched == 0 || Game.GameFinished == "Y") &&
                      [] {
                        for (QWidget* w : QApplication::topLevelWidgets())
                          if (w->isVisible() && w->objectName() == "GAMEFORM") return false;
                        return true;
                      }();
    idle = back ? idle + 1 : 0;
    if (idle < 10) return;
    idle = 0;
    ++launched;
    QTimer::singleShot(0, [] {
      StandingsPaint();
      UpcomingGamesGridDblClick(1);
    });
  });
  host.start(200);
  QEventLoop().exec();
  end(0);
  return 0;
}

// The main window of a caller in an internet session: the tool starts its host (a second run
// of itself, see RunHost), calls it through the client window's "Connect" as a user would, and
// once the host has accepted the call shoots the main window, whose buttons that cannot act
// during the session must look so. Then the session's two games are played (see SessionUser),
// the second one left once it has kicked off (its window closed, "End The Game In Progress?"
// answered "Yes"), and the user disconnects (Internet > Disconnect From Internet Opponent,
// answered "Yes") if the session still holds him. The host's lines join the tour's.
void TourInternetCaller(Photographer& photographer, MAINMENU& window, const std::vector<QImage>& idleButtons,
                        const QString& folder, const std::function<void(const QString&)>& step) {
  namespace fs = std::filesystem;
  std::string drive = (fs::temp_directory_path() / "gridvane-tour-host-XXXXXX").string();
  if (mkdtemp(drive.data()) == nullptr) return photographer.Missed("the internet host's drive could not be made");
  // The host's drive: the tour's league as it stands, copied (its folders and files).
  std::error_code copied;
  if (const char* own = std::getenv("GRIDVANE_DRIVE"))
    for (auto it = fs::recursive_directory_iterator(own, copied); !copied && it != fs::recursive_directory_iterator();
         it.increment(copied)) {
      const fs::path to = fs::path(drive) / fs::relative(it->path(), own);
      if (it->is_directory()) fs::create_directories(to, copied);
      else if (it->is_regular_file()) fs::copy_file(it->path(), to, copied);
    }
  const std::string portFile = drive + "/port";
  const std::string self = QCoreApplication::applicationFilePath().toStdString();
  const QString hostFolder = QDir(folder).absoluteFilePath(QStringLiteral("internet-host"));
  std::vector<std::string> args = {self, "--host", portFile, "300", hostFolder.toStdString()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = {"GRIDVANE_DRIVE=" + drive};
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, "GRIDVANE_DRIVE=", 15) != 0) env.push_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t host = -1;
  if (copied || posix_spawn(&host, self.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) host = -1;
  int hostStatus = -1;
  const auto cleanUp = [&] {
    if (host > 0) {
      int status = 0;
      pid_t ended = 0;
      for (int k = 0; k < 100 && (ended = waitpid(host, &status, WNOHANG)) == 0; ++k) Wait(100);
      if (ended == 0) {
        kill(host, SIGKILL);
        waitpid(host, &status, 0);
      }
      hostStatus = ended == host && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      host = -1;
    }
    std::error_code ignored;
    fs::remove_all(drive, ignored);
  };
  int port = 0;
  for (int k = 0; k < 300 && host > 0 && port == 0; ++k) {
    std::ifstream in(portFile);
    if (!(in >> port)) port = 0, Wait(100);
  }
  if (port == 0) {
    cleanUp();
    return photographer.Missed("the internet host did not start");
  }

  // The user's screen name and the host's address, typed into the client window.
  ProgramSettings.InternetScreenName = "Tour Caller";
  InternetSession.CallPort = port;
  photographer.keepOpen << "FbInternetClient";
  RunMenuCommand("JoinGameSession");
  Wait(300);
  QWidget* client = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "FbInternetClient" && w->isVisible()) client = w;
  if (client != nullptr) {
    InternetSession.Client.MyScreenText = "Tour Caller";
    InternetSession.Client.IPText = "127.0.0.1";
    InternetSession.RefreshClientWindow();
    if (QAbstractButton* connect = Button(*client, "CONNECTCommand")) connect->click();
  }
  for (int k = 0; k < 200 && Game.InternetClientActive != "Y"; ++k) Wait(100);
  photographer.keepOpen.removeAll("FbInternetClient");
  if (Game.InternetClientActive != "Y") {
    if (client != nullptr && client->isVisible()) client->close();
    cleanUp();
    return photographer.Missed("the internet host did not accept the tour's call");
  }
  if (client != nullptr && client->isVisible()) client->close();
  Wait(500);
  window.activateWindow();
  photographer.Shoot(window, "MAINMENU-internet-caller-in-a-session");
  // A main button drawn as on the idle window must act as there: each that looks so is
  // pressed, and one that opens no window does nothing while it looks ready.
  for (int i = 0; i < static_cast<int>(idleButtons.size()); ++i) {
    QAbstractButton* button = window.MainCommand(i);
    if (button == nullptr || !button->isVisible() || !button->isEnabled() || ButtonPicture(*button) != idleButtons[i])
      continue;
    const int shots = photographer.Shots();
    button->click();
    Wait(500);
    if (photographer.Shots() == shots)
      photographer.Seen("control: MAINMENU > " + button->objectName().toStdString() + ": \"" +
                        button->text().toStdString() +
                        "\" does nothing in the internet session, yet is drawn as on the idle main window");
  }

  // The session's two games, watched on the wide field at the user's fastest showing. The
  // windows of the games are answered by the user as they come, not shot: only the second
  // game's opening is.
  {
    const ProgramSettingsRecord settings = ProgramSettings;
    FastestShowingOnTheWideField();
    qApp->removeEventFilter(&photographer);
    SessionUser user(photographer, "caller", "host", drive);
    std::ofstream(drive + "/caller-in") << "in\n";
    step(QStringLiteral("internet session's first game"));
    for (int k = 0; k < 560 && user.games < 2; ++k) Wait(250);
    step(QStringLiteral("internet session's second game"));
    for (int k = 0; k < 400 && !user.secondKickedOff; ++k) Wait(250);
    if (!user.secondKickedOff) photographer.Missed("the internet session's second game did not reach its kickoff");
    user.endTheGame = true;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == "GAMEFORM") {
        QPointer<QWidget> game(w);
        QTimer::singleShot(0, game, [game] {
          if (game) game->close();
        });
      }
    for (int k = 0; k < 40 && Game.InternetClientActive == "Y"; ++k) Wait(250);
    std::ofstream(drive + "/caller-out") << "out\n";
    Wait(500);
    ProgramSettings = settings;
    SaveProgramSettings();
    if (Game.InternetClientActive == "Y") {
      user.endTheGame = false;
      qApp->installEventFilter(&photographer);
      photographer.answerYes = QStringLiteral("Disconnect from the internet?");
      RunMenuCommand("InternetDisconnect");
      photographer.answerYes.clear();
      qApp->removeEventFilter(&photographer);
    }
    Wait(300);
    cleanUp();
    // The notes of the session, read and closed. The user who left the game is told once that
    // the session ended; any other note is one he should not have had to read.
    Wait(500);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == "SessionNote") {
        if (auto* note = qobject_cast<QMessageBox*>(w); note != nullptr && note->text() != DisconnectedMessage)
          photographer.Seen("note: MAINMENU: \"" + note->text().toStdString() +
                            "\" is shown to the caller who left the session's game");
        w->close();
      }
    Wait(300);
    qApp->installEventFilter(&photographer);
  }
  // The host's pictures are in internet-host/ and its lines in its windows.txt, which the script
  // adds to the tour's: a fault they tell is the tour's.
  // (Its run printed them as it went.)
  QFile lines(hostFolder + QStringLiteral("/windows.txt"));
  if (lines.open(QIODevice::ReadOnly))
    for (const QString& line : QString::fromUtf8(lines.readAll()).split(QLatin1Char('\n'))) {
      const QString t = line.trimmed();
      if (t.startsWith(QLatin1String("cut:")) || t.startsWith(QLatin1String("seen:")) || t.startsWith(QLatin1String("tour:")) ||
          t.contains(QLatin1String("OUTSIDE the screen")))
        photographer.faults = true;
    }
  if (hostStatus != 0 && hostStatus != 1) photographer.Missed("the internet host ended with status " + std::to_string(hostStatus));
}

// A click of the left mouse button at `at` of `w`, as the user clicks there.
void ClickAt(QWidget& w, const QPoint& at) {
  const QPointF local(at), global(w.mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &release);
  QApplication::processEvents();
}

// The draft order as the draft window opens it: shot, then its grid is scrolled sideways to
// its last round a click on its scroll bar beside the handle at a time, as the user pages
// through the rounds, and shot again. The fixed columns (the "Pick N" headings) stay at the
// grid's left, drawn there pixel for pixel as before the scroll; the scrolled picture's texts
// are judged as every picture's are.
void TourDraftOrderSideways(Photographer& photographer, QWidget& order, const QString& shot = QStringLiteral("FBDRAFTORDER"),
                            const std::function<void(QWidget&)>& judge = {}) {
  auto* grid = order.findChild<QTableWidget*>(QStringLiteral("Grid"));
  // Opened again, the window shows its grid where the user left it: it is paged back to its
  // first round with clicks on its scroll bar before the handle, as the user pages back.
  if (QScrollBar* back = grid != nullptr ? grid->horizontalScrollBar() : nullptr; back != nullptr && back->isVisible()) {
    Wait(300);
    for (int page = 0; page < 60 && back->value() > back->minimum(); ++page) {
      QStyleOptionSlider option;
      option.initFrom(back);
      option.orientation = back->orientation();
      option.minimum = back->minimum();
      option.maximum = back->maximum();
      option.sliderPosition = option.sliderValue = back->value();
      option.pageStep = back->pageStep();
      option.singleStep = back->singleStep();
      const QRect before = back->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubPage, back);
      if (before.isEmpty()) break;
      ClickAt(*back, before.center());
    }
  }
  photographer.Shoot(order, shot);
  if (judge) judge(order);
  if (grid == nullptr || grid->rowCount() == 0 || grid->columnCount() == 0)
    return photographer.Missed("the draft order shows no grid");
  QScrollBar* bar = grid->horizontalScrollBar();
  // Rounds that fit the window whole leave nothing to scroll sideways.
  if (bar == nullptr || !bar->isVisible() || bar->maximum() <= 0) return;
  int width = 0;
  for (int c = 0; c < DraftOrderWindow.Grid.FixedCols && c < grid->columnCount(); ++c) width += grid->columnWidth(c);
  QWidget* view = grid->viewport();
  const int last = grid->rowCount() - 1;
  const int height = std::min(view->height(), grid->rowViewportPosition(last) + grid->rowHeight(last));
  if (width <= 0 || height <= 0) return photographer.Missed("the draft order's grid shows no fixed column");
  const QPoint corner = view->mapToGlobal(QPoint(0, 0));
  const auto onScreen = [&] {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, corner.x(), corner.y(), width, height)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  const QImage before = onScreen();
  for (int page = 0; page < 60 && bar->value() < bar->maximum(); ++page) {
    const QRect beyond = test::ScrollBarPageOn(*bar);
    if (beyond.isEmpty()) break;
    ClickAt(*bar, beyond.center());
  }
  if (bar->value() < bar->maximum())
    return photographer.Missed("the draft order's grid did not scroll sideways to its last round");
  photographer.Shoot(order, shot + "-scrolled-sideways");
  const QImage after = onScreen();
  int differ = 0;
  for (int y = 0; y < before.height() && y < after.height(); ++y)
    for (int x = 0; x < before.width() && x < after.width(); ++x) differ += before.pixel(x, y) != after.pixel(x, y);
  if (differ > 0 || before.size() != after.size())
    photographer.Seen("panel: FBDRAFTORDER > Grid: its fixed columns' place at its left (" + std::to_string(width) +
                      "x" + std::to_string(height) + ") shows " + std::to_string(differ) +
                      " pixels unlike before the grid scrolled sideways to its last round: the headings there "
                      "scrolled away");
}

// The draft window's "Draft Order/Picks": the draft order it opens is shot (judged by `judge`
// too), scrolled sideways and shot again, then closed as the user leaves it.
void TourDraftOrderOf(Photographer& photographer, QWidget& draft, const QString& shot = QStringLiteral("FBDRAFTORDER"),
                      const std::function<void(QWidget&)>& judge = {}) {
  if (QAbstractButton* order = Button(draft, "Command2")) {
    photographer.keepOpen << "FBDRAFTORDER";
    // Looked for until it shows, whether the button waits on it or not.
    auto handled = std::make_shared<bool>(false);
    auto look = std::make_shared<std::function<void(int)>>();
    *look = [&photographer, handled, shot, judge, weak = std::weak_ptr<std::function<void(int)>>(look)](int tries) {
      QWidget* shown = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "FBDRAFTORDER" && w->isVisible()) shown = w;
      if (shown == nullptr) {
        if (auto again = weak.lock(); again && tries < 50)
          QTimer::singleShot(100, [again, tries] { (*again)(tries + 1); });
        return;
      }
      *handled = true;
      TourDraftOrderSideways(photographer, *shown, shot, judge);
      shown->close();
      if (auto* dialog = qobject_cast<QDialog*>(shown); dialog != nullptr && dialog->isVisible()) dialog->reject();
    };
    QTimer::singleShot(100, [look] { (*look)(0); });
    order->click();
    for (int k = 0; k < 100 && !*handled; ++k) Wait(100);
    photographer.keepOpen.removeAll("FBDRAFTORDER");
    if (!*handled) photographer.Missed("the draft order did not open from the draft window");
  }
}

// The draft window as the main window's "Draft" opens it: shot, then its "Draft Order/Picks"
// opens the draft order (shot, scrolled sideways and shot again, then closed as the user
// leaves it), then "Exit" closes it.
void TourDraft(Photographer& photographer) {
  photographer.keepOpen << "FBdraft";
  QTimer::singleShot(300, [&photographer] {
    QWidget* draft = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "FBdraft" && w->isVisible()) draft = w;
    if (draft == nullptr) return;
    photographer.Shoot(*draft, "FBdraft");
    TourDraftOrderOf(photographer, *draft);
    if (QAbstractButton* exit = Button(*draft, "Command1")) exit->click();
  });
  RunMainCaption("Draft");
  photographer.keepOpen.removeAll("FBdraft");
}

// A round of the draft made by hand, as a user drafts: the draft window lists every player (its
// list of players at its last entry), the draft goes on round by round with "Continue Draft",
// and each team on the clock takes, with a click on his row and "Draft Player", the listed player
// of the longest last name. The draft order then opened shows the picks made: shot and judged as
// every picture is, and each made pick's cell must name its player whole, as the pool listed
// him (a name cut to the start its short name holds reads as another name).
void TourDraftPicks(Photographer& photographer) {
  photographer.keepOpen << "FBdraft";
  QTimer::singleShot(300, [&photographer] {
    QWidget* draft = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "FBdraft" && w->isVisible()) draft = w;
    if (draft == nullptr) return photographer.Missed("the draft window did not open for the picks");
    if (auto* players = draft->findChild<QWidget*>(QStringLiteral("DraftOptionList"))) {
      players->setFocus();
      PressKey(players, Qt::Key_End);
      Wait(100);
    }
    auto* grid = draft->findChild<QTableWidget*>(QStringLiteral("Grid"));
    if (grid == nullptr) return photographer.Missed("the draft window shows no players' grid");
    // The last names the pool lists ("Last,First" in its first column, under its heading row).
    const auto lastName = [](const QString& cell) { return cell.section(QLatin1Char(','), 0, 0).trimmed(); };
    auto listed = std::make_shared<std::set<QString>>();
    for (int r = 1; r < grid->rowCount(); ++r)
      if (const QTableWidgetItem* item = grid->item(r, 0); item != nullptr && item->text().contains(QLatin1Char(',')))
        listed->insert(lastName(item->text()));
    for (const char* name : {"DraftOption(2)", "ContinueCommand"})
      if (QAbstractButton* b = Button(*draft, name); b != nullptr && b->isEnabled()) {
        b->click();
        Wait(200);
      }
    int picks = 0;
    for (int pick = 0; pick < 8; ++pick) {
      QAbstractButton* take = Button(*draft, "DraftCommand");
      if (take == nullptr || !take->isEnabled()) break;
      int row = -1;
      for (int r = 1; r < grid->rowCount(); ++r)
        if (const QTableWidgetItem* item = grid->item(r, 0); item != nullptr && item->text().contains(QLatin1Char(',')))
          if (row < 0 || lastName(item->text()).size() > lastName(grid->item(row, 0)->text()).size()) row = r;
      if (row < 0) break;
      grid->scrollToItem(grid->item(row, 0));
      ClickAt(*grid->viewport(), grid->visualItemRect(grid->item(row, 0)).center());
      take->click();
      Wait(200);
      ++picks;
    }
    if (picks == 0) photographer.Missed("the draft window took no pick by hand");
    TourDraftOrderOf(photographer, *draft, QStringLiteral("FBDRAFTORDER-after-picks"), [&photographer, listed](QWidget& order) {
      auto* cells = order.findChild<QTableWidget*>(QStringLiteral("Grid"));
      if (cells == nullptr) return;
      int named = 0;
      for (int r = 0; r < cells->rowCount(); ++r)
        for (int c = 0; c < cells->columnCount(); ++c) {
          const QTableWidgetItem* item = cells->item(r, c);
          if (item == nullptr || !item->text().contains(QStringLiteral(": "))) continue;
          ++named;
          const QString name = item->text().section(QStringLiteral(": "), 1).section(QLatin1Char(' '), 0, 0).trimmed();
          if (name.isEmpty() || listed->count(name) > 0) continue;
          for (const QString& whole : *listed)
            if (whole.size() > name.size() && whole.startsWith(name)) {
              photographer.Cut("FBDRAFTORDER > Grid (" + std::to_string(r) + ", " + std::to_string(c) + "): \"" +
                               item->text().toStdString() + "\" (names \"" + whole.toStdString() + "\" cut to \"" +
                               name.toStdString() + "\")");
              break;
            }
        }
      if (named == 0) photographer.Missed("the draft order shows no pick made");
    });
    if (QAbstractButton* exit = Button(*draft, "Command1")) exit->click();
  });
  RunMainCaption("Draft");
  photographer.keepOpen.removeAll("FBdraft");
}

// The Lineups window as the roster window's own "Lineups" button opens it: the first team's
// roster window (shot earlier) is kept open for the press, the Lineups window is shot and closed
// as every window is, then the roster window is closed unchanged.
void TourLineups(Photographer& photographer, const std::function<void()>& openRoster) {
  photographer.keepOpen << "ROSTERFORM";
  QTimer::singleShot(300, [&photographer] {
    QWidget* roster = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "ROSTERFORM" && w->isVisible()) roster = w;
    if (roster == nullptr) return photographer.Missed("the roster window did not open for its Lineups button");
    const int shots = photographer.Shots();
    if (QAbstractButton* lineups = Button(*roster, "BuildLineupsCommand"); lineups && lineups->isVisible())
      lineups->click();
    Wait(300);
    if (photographer.Shots() == shots) photographer.Missed("the roster window's Lineups button opened no window");
    roster->close();
    if (auto* dialog = qobject_cast<QDialog*>(roster); dialog != nullptr && dialog->isVisible()) dialog->reject();
  });
  openRoster();
  photographer.keepOpen.removeAll("ROSTERFORM");
}

// The main button of that caption, as the main window shows it.
QAbstractButton* MainButton(const MAINMENU& window, const std::string& caption) {
  for (int i = 0; i < MainCommandCount; ++i)
    if (MainCommandCaptions[static_cast<size_t>(i)] == caption) return window.MainCommand(i);
  return nullptr;
}

// A first start, on a drive without a league: the main window as a new user first meets it
// ("No league is open" where the league's name stands) and the offer of a season to install,
// which opens by itself over the main window once that is drawn and is shot and closed unused
// as every window is.
int TourFirstStart(const QString& folder) {
  QDir().mkpath(folder);
  Photographer photographer(folder);
  Watchdog watchdog(photographer);
  watchdog.Step("first start");
  MAINMENU window;
  window.show();
  // The offered window's caption, read while it shows.
  QString offeredTitle;
  for (int k = 0; k < 100 && photographer.Shots() == 0; ++k) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != &window && w->isVisible() && w->isWindow() && w->windowType() != Qt::Popup &&
          w->windowType() != Qt::ToolTip && !w->windowTitle().isEmpty())
        offeredTitle = w->windowTitle();
    Wait(100);
  }
  const bool offered = photographer.Shots() > 0;
  // The main window is shot once the offer has gone from over it.
  const auto covered = [&window] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != &window && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) return true;
    return false;
  };
  for (int k = 0; k < 100 && covered(); ++k) Wait(100);
  Wait(500);
  window.activateWindow();
  photographer.Shoot(window, "MAINMENU-first-start");
  if (!offered) photographer.Missed("the first start offered no season to install");
  // The manual's words on the very first start must name what it shows: the window it offers
  // and what the main window shows where the league's name stands.
  const std::string said = test::ManualParagraphFrom(ManualText(), "On the very first start");
  const auto* caption = window.findChild<QLabel*>(QStringLiteral("CurrentLabel"));
  if (said.empty()) {
    photographer.Seen("text: the manual says nothing of the very first start, which shows the main window and \"" +
                      offeredTitle.toStdString() + "\"");
  } else {
    std::vector<std::string> shown;
    if (offered && !offeredTitle.isEmpty()) shown.push_back(offeredTitle.toStdString());
    if (caption != nullptr && caption->isVisible()) shown.push_back(caption->text().trimmed().toStdString());
    for (const std::string& what : shown)
      if (said.find("\"" + what + "\"") == std::string::npos)
        photographer.Seen("text: the manual's words on the very first start do not name \"" + what +
                          "\", which the first start shows: \"" + said + "\"");
  }
  photographer.Finish();
  return photographer.faults ? 1 : 0;
}

int Tour(const QString& folder) {
  // Started on a drive without a league, the tour is of a first start.
  if (NoLeagueOpen()) return TourFirstStart(folder);
  QDir().mkpath(folder);
  Photographer photographer(folder);
  Watchdog watchdog(photographer);
  watchdog.Step("main window");
  photographer.keepOpen << "AUTOPLAYSKED";
  MAINMENU window;
  window.show();
  Wait(2500);
  photographer.Shoot(window, "MAINMENU");
  // The main buttons as the idle window draws them, for the internet session's picture.
  std::vector<QImage> idleButtons;
  for (int i = 0; window.MainCommand(i) != nullptr; ++i) idleButtons.push_back(ButtonPicture(*window.MainCommand(i)));

  // The standings, as the main button shows them.
  watchdog.Step("standings");
  if (QAbstractButton* standings = window.MainCommand(5)) standings->click();
  Wait(300);

  // A team's roster window, from its name in the standings: the first team's, then a team's in
  // light colours and one's in dark colours, whose texts must read on their own backgrounds.
  watchdog.Step("roster window");
  const auto rosterOf = [](const std::string& name) {
    const StandingsPanelState& area = MainScreen.StandingsArea;
    for (int i = 1; i <= area.StandingsLabelCount; ++i) {
      if (area.StandingsLinkKind[i] != 1) continue;
      const int team = area.StandingsLinkTarget[i];
      if (!name.empty() && (team < 1 || team > MaxTeamNumber || Trim(LeagueTables.TeamNameList[team]) != name)) continue;
      StandingsSlabClick(i);
      return;
    }
  };
  rosterOf("");
  Wait(300);
  for (const char* team : {"Bayside", "Ironton"}) {
    rosterOf(team);
    Wait(300);
  }

  // The team reports, as the main window's "Team Statistics" opens them.
  watchdog.Step("team reports");
  RunMenuCommand("TEAMSTATS");
  Wait(300);

  // The draft with its draft order, box search, the encyclopedia, the database window, game
  // recaps and Help's windows: each is shot as it shows and closed.
  watchdog.Step("draft");
  TourDraft(photographer);
  Wait(300);
  for (const char* command : {"BoxSearchMenu", "ENCYCLOPEDIA", "GameRecapsMenu", "AboutMenu", "GridvaneKeyMenu",
                              "ManualMenu"}) {
    watchdog.Step(command);
    RunMenuCommand(command);
    Wait(300);
  }
  watchdog.Step("database");
  RunMainCaption("Database");
  Wait(300);

  // Every other window the menus open without changing the league: each is shot as it shows
  // and closed (a question it asks first is answered with its Esc button).
  for (const char* command :
       {"SCENARIOGAME", "TeamInformationMenu", "TeamLogosMenu", "TEAMS", "LEAGUETOOLS", "SCHEDULELEAGUE",
        "RULESformdisplay", "PLAYERSEARCH", "LeagueRecordsEdit", "LeagueAddressBookMenu", "LEAGUENOTEBOOK",
        "DraftSubMenu(3)", "DraftSubMenu(4)", "TEAMCOMPARE", "TEAMRATINGPOINTS", "GAMEFILMS", "BIGGAMES", "AWARDS",
        "WEEKREPORTS", "LeagueScoutingReportMenu", "PlayerResearch", "POWERRANKINGS", "SALARYCAPREPORT",
        "LEAGUEDIRECTORY", "PlayerReportsSubMenu(1)", "GAMEBOARDANAL", "QuickLeagueReport", "PlyoffPictureMenu",
        "CreateWebsite", "ModelLeagueMenu", "SetupSubMenu(1)", "SetupSubMenu(4)", "SetupSubMenu(5)",
        "EditNarratorTranslationsMenu"}) {
    watchdog.Step(command);
    RunMenuCommand(command);
    Wait(300);
  }

  watchdog.Step("scheduled games");
  TourScheduledGames(photographer);
  Wait(300);
  TourGames(photographer, [&watchdog](const QString& name) { watchdog.Step(name); });
  Wait(300);
  TourTickOnlyItems(photographer, [&watchdog](const QString& name) { watchdog.Step(name); });

  // The first team's Lineups window from its roster window's own button, the leader boards and
  // the roll window from their main buttons (the roll window closed without a roll), and Copy
  // Data Base from its menu command: each only shows, so the games before play as they would
  // in any order.
  watchdog.Step("lineups");
  TourLineups(photographer, [&rosterOf] { rosterOf(""); });
  Wait(300);
  for (const char* caption : {"Leaders", "Legacy"}) {
    watchdog.Step(caption);
    if (QAbstractButton* button = MainButton(window, caption)) button->click();
    else photographer.Missed(std::string("the main window has no \"") + caption + "\" button");
    Wait(300);
  }
  watchdog.Step("COPYDATABASEMENU");
  RunMenuCommand("COPYDATABASEMENU");
  Wait(300);
  watchdog.Step("draft picks");
  TourDraftPicks(photographer);
  Wait(300);
  watchdog.Step("internet caller");
  TourInternetCaller(photographer, window, idleButtons, folder, [&watchdog](const QString& name) { watchdog.Step(name); });

  photographer.Finish();
  return photographer.faults ? 1 : 0;
}

}  // namespace
}  // namespace gv

int main(int argc, char** argv) {
  constexpr const char* Usage =
      "usage: gridvane_screenshots <folder>\n"
      "Opens the program's main windows in turn on the display and saves a picture of each into\n"
      "<folder>, with windows.txt listing each window's frame and the texts that do not fit.\n"
      "\n"
      "usage: gridvane_screenshots --host <port file> <seconds> <folder>\n"
      "The other side of the tour's internet session (the tour starts it itself): hosts on\n"
      "127.0.0.1, on the port it writes into <port file>, plays two games with the caller and\n"
      "saves its pictures of the second game's opening into <folder>.\n";
  if (gv::AnsweredHelp(argc, argv, Usage)) return 0;
  const bool host = argc == 5 && std::string(argv[1]) == "--host";
  const int seconds = host ? std::atoi(argv[3]) : 0;
  if (host && seconds <= 0) {
    std::fprintf(stderr, "gridvane_screenshots: --host takes a number of seconds, not \"%s\"\n", argv[3]);
    return gv::ToolUsageStatus;
  }
  QString folder;
  if (host) {
    if (!gv::FolderCanBeWritten("gridvane_screenshots", argv[4])) return gv::ToolUsageStatus;
    folder = QString::fromLocal8Bit(argv[4]);
  } else {
    const gv::ToolArguments arguments = gv::ReadToolArguments("gridvane_screenshots", argc, argv, {}, 1, 1, Usage);
    if (!arguments.Usable) return gv::ToolUsageStatus;
    if (!gv::FolderCanBeWritten("gridvane_screenshots", arguments.Operands.front())) return gv::ToolUsageStatus;
    folder = QString::fromStdString(arguments.Operands.front());
  }
  QApplication app(argc, argv);
  gv::StartProgramWithWindows();
  // The tour's games are played with the same dice every run, so each run pictures the same
  // boxes and plays, and a cut one run finds the next run finds again.
  gv::SeedRandom(20261229);
  // Every text drawn is watched as the window tests watch it.
  gv::test::DrawnTextStyle::Install();
  const gv::test::DrawnTextWatch drawn(gv::test::DrawnTextLooks::CutsAndCovers);
  int status = 0;
  QTimer::singleShot(0, [&] {
    status = host ? gv::RunHost(argv[2], seconds, folder) : gv::Tour(folder);
    QApplication::exit(status);
  });
  app.exec();
  return status;
}
