// A headless program on one side of an internet session, for the end-to-end test: real Qt
// sockets on 127.0.0.1, the session's own routines, no windows.
//
//   internet_peer host <port file> <calls> <seconds>
//       listens on a port the system chooses (written to the port file), accepts every named
//       call, and ends once `calls` callers have closed their connection (exit 0), or at the
//       time limit (exit 2). Prints "named <name>", "accepted" and "closed <n>".
//   internet_peer client <port> <name> <seconds>
//       joins, waits to be accepted, disconnects through the main window's command and ends
//       (exit 0), or ends at the time limit (exit 2). Prints "accepted" and "disconnected".
//
// The windowed modes start the program as its main() does (its services, its start-up on
// the drive of GRIDVANE_DRIVE, every window registered; offscreen) with the dice seeded, and
// run until the time limit (exit 2) or a kill. A watcher prints, each time it changes, what
// the user would see: "shown NAME" / "hidden NAME" for the program's windows, "box TITLE:
// TEXT" for each message box, and "host ...", "client ...", "playbox ...", "turn ...",
// "quarter ...", "score <visitors>-<home>",
// "accept ..." and "label ..." for the session's flags, the play-box step, whose turn it is
// and the host window's controls; "buttons ..." lists the game window's kicking-game buttons
// as the user sees them ("[caption]", "[caption off]" when disabled, led by "window-off"
// while the whole window takes no clicks).
//   internet_peer window-host <port file> <resources> <box press ms> <accept> <seconds>
//       shows the host window (listening on a port the system chooses, written to the port
//       file); a message box shown is answered with its default button after <box press ms>
//       (0: never), as a user would ("No" to "Play Overtime?"); with <accept> 1 the host window's Accept Call is pressed
//       once it is enabled.
//       With <accept> 2 the host's user then double-clicks the first of the main page's
//       upcoming games (a league game of the schedule; the league's quarters set to 3
//       minutes), lets the caller coach the visitors, and plays it as the user below.
//   internet_peer window-main <resources> <box press ms> <seconds>
//       the program at its main window (with GRIDVANE_PEER_MAIN_WINDOW set), nothing else.
//   internet_peer window-client <port> <name> <resources> <seconds>
//       joins through the client window's own Connect button.
//   internet_peer window-client-play <port> <name> <resources> <seconds>
//       the same, and plays the host's game as a user: the set-up windows answered with their
//       "Play", "Ok" and human coaches, the game window's "Ready!" and "Coin Toss" pressed when
//       the game waits on them, and "Receive 1st Half" pressed in a coin toss this user decides.
//       On the user's turn: from the play lists a long pass on first down, a run on second
//       and a medium pass (a bomb when far) after, each to the first player the play can go
//       to; on fourth down a field goal from the 35 in, else a punt; one timeout in the second
//       quarter; the defence's main calls in turn; the first kicking-game button; and each
//       decision window's own answer (receive; the first penalty that is the user's to choose
//       declined (offsetting flags are not his to choose: either button repeats the down),
//       the others accepted; in the first audible window a pass to a wide receiver other than
//       the one called double-clicked, later ones continued with the original call; with
//       GRIDVANE_PEER_DEFENSE_AUDIBLE=1, in the first defensive audible window the loosest
//       cover depth offered, then Continue; the audible windows, whose countdown
//       continues the call when it runs out, are answered as soon as they are shown, the
//       others after a moment). Prints "audible ..." and "defense audible ..." for the new call, "pbp ..." for each play-by-play line the
//       game window shows, "situation ..." for down, distance and spot, "referee ..." for the
//       flag's window as its user sees it, and "user stops" once the session has ended (the
//       user then plays no more; the boxes are still answered). A report window the game's end
//       shows him he closes with its close button once read ("close STATREPORT"), unless
//       GRIDVANE_PEER_VIEW_BOX is set.
//
// Settings of the windowed modes, in the environment:
//   GRIDVANE_PEER_MAIN_WINDOW=1     the program's main window is shown too, as the program
//                                   shows it; the watcher prints "item NAME on|off" for the
//                                   internet menu's session items and "mainmenu ..." for the
//                                   menus, items and main buttons the user cannot press.
//   GRIDVANE_PEER_BOX_PRESS_MS=<ms> a client's user answers each box after <ms> too.
//   GRIDVANE_PEER_QUARTER_MINUTES=<n> the host's league game has quarters of <n> minutes
//                                   (3 unless told; the rules window offers 1 to 20).
//   GRIDVANE_PEER_DEFER_RULE=<0|1>  the host's league lets a toss winner defer (1) or not (0).
//   GRIDVANE_PEER_SEED=<n>          the program's dice are seeded with <n> (20261218 unless
//                                   told).
//   GRIDVANE_PEER_RESUME_SEED=<n>   the dice are seeded with <n> again as the user picks the
//                                   saved game to resume: the resumed game plays the same
//                                   whatever the game before it drew while it was being left.
//   GRIDVANE_PEER_PRIVATE_NETWORK=1 the program runs in a network of its own with no
//                                   connection (not even the loopback one up).
//   GRIDVANE_PEER_BOX_NO=<title>    the user answers the box of that title with "No".
//   GRIDVANE_PEER_OVERTIME=1        the user answers "Yes" to "Play Overtime?".
//   GRIDVANE_PEER_VIEW_BOX=1        at the game's end the user opens its box score and reads it
//                                   (the watcher prints "boxgrid ...", "boxline ..." and "boxend").
//   GRIDVANE_PEER_TOSS=<answer>     in a coin toss this user decides he presses "Kick 1st Half"
//                                   (KICK) or "Defer To 2nd Half" (DEFER) instead of
//                                   "Receive 1st Half" (RECEIVE). The watcher prints
//                                   "toss ..." and "secondhalf ..." for those windows as he sees
//                                   them, "kickoff receiver <side> second half <side>" for the
//                                   sides of a kickoff ("halfkickoff receiver <side>" for the
//                                   second half's first), and "boxunder TITLE WINDOW" for a box
//                                   shown behind the window that holds the program.
//   GRIDVANE_PEER_HALF=<answer>     in the second half's choice this user decides he presses
//                                   "Kickoff" (KICK) instead of "Receive" (RECEIVE).
//   GRIDVANE_PEER_HOLD_TOSS=1       the user does not press the game window's "Coin Toss".
//   GRIDVANE_PEER_COMPUTER_OFFENSES=1 in Game Setup the user ticks "Computer Coach Both
//                                   Offenses" when he can (the watcher prints "setupchecks ...").
//   GRIDVANE_PEER_LEAVE=<window>    the playing user leaves that window as it is (he neither
//                                   presses nor closes anything in it); several windows are
//                                   named with commas between them.
//   GRIDVANE_PEER_NO_LAUNCH=1       the host's user (<accept> 2) launches no game himself: the
//                                   test presses what launches it.
//   GRIDVANE_PEER_GAMES=<n>         the host's user (<accept> 2) launches the next upcoming
//                                   game as he did the first once that one is over and he is
//                                   back at his main window ("launch next game"), <n> games in
//                                   all in the one session.
//   GRIDVANE_PEER_FIELD_VIEW=<n>    the user's field view: 0 the wide field, 1 the upright one,
//                                   2 the scrimmage view.
//   GRIDVANE_PEER_OPENINGS=1        the game window's picture and texts are written at each step
//                                   before each game's first snap and at its end (the watcher
//                                   prints "opening <game> <step>"; see LookAtOpening).
//   GRIDVANE_PEER_RESUME=<text>     the drive holds a league the program left there (a copy of
//                                   another host's drive): the host's user (<accept> 2) keeps it
//                                   as it is, and once a caller is in he chooses the main
//                                   window's Play > Resume Game instead of an upcoming game,
//                                   double-clicks the saved game whose name ends with <text> and
//                                   lets the caller coach the visitors.
// The watcher also prints "linepause <ms>" for the pause the last play-by-play line was held,
// "deflections ..." for every player's passes defended in the game so far, "figures <plays
// logged> <fingerprint>" for every player's game figures while a call is awaited,
// "listening <port>" / "listening no" for the host's port, and
// "front NAME" for the window in front (the active one), and "header TEXT" for the play-by-play
// panel's header (the defence's call) each time it changes.
// The test makes the user press a control by writing "WINDOW CONTROL" (a window's button, or
// "MAINMENU <item>" for a main-window menu item, "MAINMENU -" for a click on the main window
// alone; "WINDOW LIST TEXT" double-clicks the list's row whose text ends with TEXT) to the file
// "press" of the drive; the user presses it if he can ("press WINDOW
// CONTROL"), else "press WINDOW CONTROL off" is printed. "WINDOW close" closes the window
// with its title bar's close button. "GAMEMENU <caption>" chooses the item of the game window's
// Internet menu ("GAMEMENU Disconnect"), when the user can reach it.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <map>
#include <set>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "app/ProgramWindows.h"
#include "engine/GameState.h"
#include "internet/InternetSession.h"
#include "internet/windows/InternetWindows.h"
#include "league/SessionFlags.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/LeagueRules.h"
#include "mainwindow/GamesGrids.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/StandingsPanel.h"
#include "platform/Paths.h"
#include "platform/HostPaths.h"
#include "platform/ReportText.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Dice.h"
#include "league/ProgramSettings.h"
#include "program/ProgramState.h"
#include "platform/Services.h"
#include "platform/qt/QtSockets.h"
#include "mainwindow/windows/MAINMENU.h"
#include "narration/NarrationDisplay.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <sched.h>

#include <algorithm>
#include <filesystem>
#include <type_traits>
#include <vector>

using namespace gv;

namespace {

// The program's main window, when the test asks for it.
MAINMENU* MainWindow = nullptr;

// How many times an object of the program has gained or lost a child (the watcher's index of
// the windows' controls is made again after each).
int TreeChanges = 0;
class TreeChangeCount : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved) ++TreeChanges;
    return QObject::eventFilter(watched, e);
  }
};

// The windows the watcher has reported shown ("shown NAME") and not yet hidden: what the
// user has before his eyes.
std::set<std::string> WindowsInSight;

bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' && std::string(v) != "0";
}

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

int RunHost(QCoreApplication& app, const std::string& portFile, int calls) {
  InternetSession.ListenAddress = "127.0.0.1";
  InternetSession.ListenPort = 0;
  int closed = 0;
  InternetSession.RefreshHostWindow = [] {
    if (!InternetSession.Host.AcceptEnabled) return;
    QTimer::singleShot(0, [] {
      if (!InternetSession.Host.AcceptEnabled) return;
      Say("named " + InternetSession.InternetOpponentName);
      HostAccept();
      if (Game.InternetHostActive == "Y") Say("accepted");
    });
  };
  ShowHostWindow();
  PeerSocket* sock = InternetSession.ServerSock.get();
  if (sock == nullptr || !sock->Listening()) return 3;
  // Hosting again takes the same port.
  InternetSession.ListenPort = sock->LocalPort();
  std::function<void()> watchCloses;
  watchCloses = [&] {
    sock->Closed = [&] {
      HostSocketClosed();
      ++closed;
      Say("closed " + std::to_string(closed));
      if (closed >= calls) return QTimer::singleShot(0, [&app] { app.exit(0); });
      // The ended session stopped the hosting: the user hosts again for the next caller.
      ShowHostWindow();
      watchCloses();
    };
  };
  watchCloses();
  {
    std::ofstream out(portFile + ".part");
    out << sock->LocalPort() << "\n";
  }
  std::rename((portFile + ".part").c_str(), portFile.c_str());
  return app.exec();
}

int RunClient(QCoreApplication& app, int port, const std::string& name) {
  ProgramSettings.InternetScreenName = name;
  InternetSession.CallPort = port;
  InternetSession.Client.MyScreenText = name;
  InternetSession.Client.IPText = "127.0.0.1";
  ClientConnect();
  auto* poll = new QTimer(&app);
  QObject::connect(poll, &QTimer::timeout, [&app, poll] {
    if (Game.InternetClientActive != "Y") return;
    poll->stop();
    Say("accepted");
    // The main window's disconnect asks first; the headless answer is Yes.
    InternetDisconnectCommand();
    Say(Game.InternetClientActive == "N" ? "disconnected" : "still connected");
    // Let the close reach the host before the program goes.
    QTimer::singleShot(200, [&app] { app.exit(0); });
  });
  poll->start(20);
  return app.exec();
}

// ---- The windowed modes ----

// As the user picks the saved game to resume, with GRIDVANE_PEER_RESUME_SEED set.
void SeedForTheResumedGame() {
  if (const char* seed = std::getenv("GRIDVANE_PEER_RESUME_SEED")) SeedRandom(std::strtoull(seed, nullptr, 10));
}

// Prints what the user would see each time it changes.
class Watcher {
 public:
  Watcher(int pressBoxAfterMs, bool pressAccept) : pressAfter_(pressBoxAfterMs), pressAccept_(pressAccept) {}

  // The program's windows as the last look found them.
  const QWidgetList& Windows() const { return tops_; }

  void Look() {
    // The windows once a look; their named controls from an index kept until a control comes
    // or goes (Child below).
    tops_ = QApplication::topLevelWidgets();
    std::set<std::string> shown;
    // A box seen before and gone since: a new box may come at its address.
    for (auto it = boxes_.begin(); it != boxes_.end();) {
      bool visible = false;
      for (QWidget* w : tops_) visible = visible || (w == *it && w->isVisible());
      it = visible ? std::next(it) : boxes_.erase(it);
    }
    for (QWidget* w : tops_) {
      if (!w->isVisible()) continue;
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        LookAtBox(box);
        continue;
      }
      const std::string name = w->objectName().toStdString();
      if (!name.empty()) shown.insert(name);
    }
    for (const std::string& n : shown)
      if (!shown_.count(n)) {
        Say("shown " + n);
        if (n == "GAMEFORM") ++gameWindowsShown_;
      }
    for (const std::string& n : shown_)
      if (!shown.count(n)) Say("hidden " + n);
    shown_ = shown;
    WindowsInSight = shown;
    Track("host", Game.InternetHostActive);
    Track("client", Game.InternetClientActive);
    Track("session", Session.GameSessionActive);
    Track("playbox", Game.PlayboxState);
    Track("turn", Game.LocalTurnToAct);
    Track("quarter", std::to_string(Game.GameQuarter));
    Track("score", std::to_string(Game.TeamScore[1]) + "-" + std::to_string(Game.TeamScore[2]));
    Track("linepause", std::to_string(NarrationDisplay.LastLinePauseMs));
    for (QWidget* w : tops_)
      if (w->isVisible() && w->objectName() == QLatin1String("GAMEFORM")) {
        std::string buttons = w->isEnabled() ? "" : "window-off ";
        for (int k = 1; k <= 8; ++k)
          if (auto* b = Child<QAbstractButton*>(*w, QStringLiteral("SpecialCommand(%1)").arg(k)); b && b->isVisible())
            buttons += "[" + b->text().toStdString() + (b->isEnabled() ? "" : " off") + "]";
        Track("buttons", buttons);
      }
    for (QWidget* w : tops_) {
      if (!w->isVisible()) continue;
      if (w->objectName() == QLatin1String("GAMEFORM")) LookAtWaitingCover(*w);
      if (w->objectName() == QLatin1String("GAMEFORM")) LookAtCallingPanels(*w);
      if (w->objectName() == QLatin1String("GAMEFORM")) LookAtCallBoxAndScoreboard(*w);
      if (w->objectName() == QLatin1String("GAMEFORM")) LookAtCoverButtons(*w);
      if (w->objectName() == QLatin1String("GAMEFORM")) LookAtPlayByPlay(*w);
      if (w->objectName() == QLatin1String("GAMEFORM")) LookAtOpening(*w);
      if (w->objectName() == QLatin1String("REFEREE")) LookAtReferee(*w);
      if (w->objectName() == QLatin1String("STATREPORT")) LookAtReport(*w);
      if (w->objectName() == QLatin1String("COINTOSS") || w->objectName() == QLatin1String("SECONDHALF"))
        LookAtTossWindow(*w);
      if (w->objectName() == QLatin1String("GAMESETUP")) LookAtCoachingChecks(*w);
    }
    // The sides of the kickoff the toss (or the second half's choice) gave: the receiving side,
    // and the side that receives the second half's kickoff.
    if (Game.PlayboxState == "KICKOFF")
      Track("kickoff", "receiver " + std::to_string(Game.OffenseSide) + " second half " +
                           std::to_string(Game.SecondHalfReceiver));
    // The second half's opening kickoff, once: the side that receives it.
    if (Game.PlayboxState == "KICKOFF" && Game.GameQuarter == 3)
      Track("halfkickoff", "receiver " + std::to_string(Game.OffenseSide));
    Track("situation", Situation());
    Track("deflections", Deflections());
    // Between plays, while a call is awaited: every player's game figures as one fingerprint.
    if (Game.PlayboxState == "OFFENSE" || Game.PlayboxState == "DEFENSE")
      Track("figures", std::to_string(Game.PlayLogCount) + " " + Figures());
    QWidget* modal = QApplication::activeModalWidget();
    Track("modal", modal ? modal->objectName().toStdString() + "/" + modal->metaObject()->className() : "none");
    // The main window's menus and buttons the client's session holds.
    bool all = true;
    for (const char* menu : {"JoinGameSession", "HostGameSession", "PlayMenu", "OrganizeMenu", "SetupMenu", "DraftMenu",
                             "ExportMenu", "ImportMenu", "ReportsMenu", "UtilitiesMenu"}) {
      const auto it = SharedScreen.MenuEnabled.find(menu);
      all = all && (it == SharedScreen.MenuEnabled.end() || it->second);
    }
    for (const bool on : SharedScreen.MainCommandEnabled) all = all && on;
    Track("menus", all ? "all" : "held");
    {
      PeerSocket* sock = InternetSession.ServerSock.get();
      Track("listening", sock && sock->Listening() ? std::to_string(sock->LocalPort()) : "no");
      QWidget* front = QApplication::activeWindow();
      Track("front", front ? front->objectName().toStdString() : "none");
    }
    if (MainWindow != nullptr) {
      // The program offers to install a season on a drive without one: the user cancels it.
      for (QWidget* w : tops_)
        if (w->isVisible() && w->objectName() == QLatin1String("FBInstallSeasonFromZip"))
          if (auto* cancel = Child<QAbstractButton*>(*w, QStringLiteral("Command2")); cancel && !cancelled_) {
            cancelled_ = true;
            QTimer::singleShot(0, cancel, [cancel] { cancel->click(); });
          }
      LookAtMainWindow();
    }
    Press();
    if (FbInternetClient* client = LoadedInternetClient())
      if (auto* connect = Child<QPushButton*>(*client, QStringLiteral("CONNECTCommand")))
        Track("connect", connect->isEnabled() ? "on" : "off");
    if (FbInternetHost* host = LoadedInternetHost()) {
      if (auto* accept = Child<QPushButton*>(*host, QStringLiteral("ACCEPTCommand"))) {
        Track("accept", accept->isEnabled() ? "on" : "off");
        if (pressAccept_ && accept->isEnabled() && accept->isVisible()) accept->click();
      }
      if (auto* label = Child<QLabel*>(*host, QStringLiteral("MESSAGELABEL"))) {
        const bool markup = label->textFormat() == Qt::RichText ||
                            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        Track("label", (markup ? "markup " : "plain ") + label->text().toStdString());
      }
    }
  }

 private:
  // The main window's menus, items and buttons as the user finds them.
  void LookAtMainWindow() {
    QMenuBar* bar = MainWindow->menuBar();
    for (const char* item : {"InternetDisconnect", "HostGameSession", "JoinGameSession"})
      if (auto* action = Child<QAction*>(*bar, QLatin1String(item)))
        Track(std::string("item ") + item, action->isEnabled() ? "on" : "off");
    std::vector<std::string> off;
    for (QMenu* menu : bar->findChildren<QMenu*>())
      if (!menu->isEnabled()) off.push_back(menu->objectName().toStdString());
    for (QAction* action : bar->findChildren<QAction*>())
      if (!action->objectName().isEmpty() && action->menu() == nullptr && !action->isEnabled())
        off.push_back(action->objectName().toStdString());
    for (int i = 0; i <= 16; ++i)
      if (QAbstractButton* b = MainWindow->MainCommand(i); b != nullptr && !b->isEnabled())
        off.push_back("MainCommand(" + std::to_string(i) + ")");
    std::sort(off.begin(), off.end());
    off.erase(std::unique(off.begin(), off.end()), off.end());
    std::string seen;
    for (const std::string& n : off) seen += (seen.empty() ? "" : " ") + n;
    Track("mainmenu", seen.empty() ? "none off" : "off " + seen);
  }
  // The control the test asks the user to press.
  void Press() {
    const char* drive = std::getenv("GRIDVANE_DRIVE");
    if (drive == nullptr) return;
    const std::filesystem::path file = std::filesystem::path(drive) / "press";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::string window, control, rest;
    {
      // The test may still be writing the file: a press is taken once its whole line is there.
      std::ifstream in(file);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (text.empty() || text.back() != '\n') return;
      std::istringstream line(text);
      line >> window >> control;
      std::getline(line, rest);
    }
    std::filesystem::remove(file, ec);
    if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
    const std::string what = window + " " + control;
    if (window == "MAINMENU") {
      if (MainWindow == nullptr) return Say("press " + what + " off");
      // The user goes to the main window first (it comes to the front), then to its menu.
      MainWindow->raise();
      MainWindow->activateWindow();
      if (control == "-") return Say("press " + what);
      QTimer::singleShot(500, [what, control] {
        QAction* action = MainWindow->menuBar()->findChild<QAction*>(QString::fromStdString(control));
        if (action == nullptr || !action->isEnabled()) return Say("press " + what + " off");
        Say("press " + what);
        action->trigger();
      });
      return;
    }
    if (window == "GAMEMENU") return PressGameMenuItem(what, control);
    for (QWidget* w : tops_) {
      if (!w->isVisible() || w->objectName().toStdString() != window) continue;
      if (control == "close") {
        Say("press " + what);
        QPointer<QWidget> held(w);
        QTimer::singleShot(0, [held] {
          if (!held.isNull()) held->close();
        });
        return;
      }
      // A list: the user double-clicks its row whose text ends with the rest of the line.
      if (auto* list = Child<QListWidget*>(*w, QString::fromStdString(control)); list && !rest.empty()) {
        for (int row = 0; row < list->count(); ++row) {
          if (!list->item(row)->text().endsWith(QString::fromStdString(rest))) continue;
          if (!list->isVisible() || !list->isEnabled()) break;
          if (window == "RESUMECHOICES") SeedForTheResumedGame();
          Say("press " + what + " " + list->item(row)->text().toStdString());
          list->scrollToItem(list->item(row));
          DoubleClick(list->viewport(), list->visualItemRect(list->item(row)).center());
          return;
        }
        break;
      }
      auto* b = Child<QAbstractButton*>(*w, QString::fromStdString(control));
      if (b == nullptr || !b->isVisible() || !b->isEnabled()) break;
      Say("press " + what);
      QTimer::singleShot(0, b, [b] { b->click(); });
      return;
    }
    Say("press " + what + " off");
  }
  // A double click of the left button at `at` in `w`, as the mouse gives it.
  static void DoubleClick(QWidget* w, QPoint at) {
    QPointer<QWidget> held(w);
    QTimer::singleShot(0, w, [held, at] {
      for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                      QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        if (held.isNull()) return;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, held->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(held, &e);
      }
    });
  }
  // The game window's Internet menu item of that caption ("Disconnect"), as the user reaches
  // it: the game window shown, no other window holding the program, the menu and the item on.
  static void PressGameMenuItem(const std::string& what, const std::string& caption) {
    QWidget* game = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == QLatin1String("GAMEFORM")) game = w;
    QWidget* modal = QApplication::activeModalWidget();
    auto* menu = game ? game->findChild<QMenu*>(QStringLiteral("InternetGameMenu")) : nullptr;
    if (menu == nullptr || (modal != nullptr && modal != game) || !game->isEnabled() ||
        !menu->menuAction()->isVisible() || !menu->menuAction()->isEnabled())
      return Say("press " + what + " off");
    for (QAction* action : menu->actions()) {
      QString text = action->text();
      text.remove(QLatin1Char('&'));
      if (text.toStdString() != caption) continue;
      if (!action->isVisible() || !action->isEnabled()) break;
      game->raise();
      game->activateWindow();
      Say("press " + what);
      QPointer<QAction> held(action);
      QTimer::singleShot(200, [held] {
        if (!held.isNull()) held->trigger();
      });
      return;
    }
    Say("press " + what + " off");
  }
  // Down, distance, ball spot and the side with the ball, as the scoreboard shows them.
  static std::string Situation() {
    if (Game.GameQuarter < 1) return "none";
    return "Q" + std::to_string(Game.GameQuarter) + " down " + std::to_string(Game.CurrentDown) + " to go " +
           std::to_string(Game.YardsToGo) + " to goal " + std::to_string(Game.YardsToGoal) + " offence " +
           std::to_string(Game.OffenseSide);
  }
  // Every player's passes defended in this game as the game's statistics hold them
  // ("<side>:<roster slot>=<count>" each, "none" before the first).
  static std::string Deflections() {
    std::string seen;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= RosterSize; ++slot)
        if (const int n = League.SlotPlayerStats[GameStatSet][side][slot].PassesDeflected; n > 0)
          seen += (seen.empty() ? "" : " ") + std::to_string(side) + ":" + std::to_string(slot) + "=" + std::to_string(n);
    return seen.empty() ? "none" : seen;
  }
  // A fingerprint of every roster slot's game line of both sides.
  static std::string Figures() {
    using Line = std::decay_t<decltype(League.SlotPlayerStats[GameStatSet][1][1])>;
    // One buffer for every line: the look comes forty times a second.
    static std::vector<uint8_t> bytes(Line::RecordLength);
    uint64_t h = 1469598103934665603ull;
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= RosterSize; ++slot) {
        uint8_t* const at = bytes.data();
        std::memset(at, 0, bytes.size());
        EncodeRecord(League.SlotPlayerStats[GameStatSet][side][slot], at);
        for (std::size_t i = 0, n = bytes.size(); i < n; ++i) h = (h ^ at[i]) * 1099511628211ull;
      }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
  }
  // While the user waits for the other side's call: the calling panels shown with the cover
  // ("none" when the cover is alone).
  void LookAtWaitingCover(QWidget& game) {
    auto* cover = Child<QWidget*>(game, QStringLiteral("HidePicture"));
    if (cover == nullptr || !cover->isVisible() || Game.LocalTurnToAct != "N") return;
    std::string shown;
    for (const char* frame : {"OffenseFrame", "DefenseFrame", "SpecialTeamsFrame"})
      if (auto* w = Child<QWidget*>(game, QLatin1String(frame)); w && w->isVisible()) shown += std::string(" ") + frame;
    Track("waiting", shown.empty() ? "cover" : "cover and" + shown);
  }
  // The calling panels the game window shows ("panels none" while it shows none).
  void LookAtCallingPanels(QWidget& game) {
    std::string shown;
    for (const char* frame : {"OffenseFrame", "DefenseFrame", "SpecialTeamsFrame"})
      if (auto* w = Child<QWidget*>(game, QLatin1String(frame)); w && w->isVisible()) shown += std::string(" ") + frame;
    Track("panels", shown.empty() ? "none" : shown.substr(1));
  }
  // While the game waits on this user's call: the play-calling box's header as he reads it
  // ("5:17 | 3rd-4"), then the scoreboard's clock and down beside it ("callbox 5:17 | 3rd-4
  // scoreboard 5:17 3rd-4"); "none" at any other time. "waits peer" while the game waits on the
  // other side's call (the cover up), "waits -" otherwise.
  void LookAtCallBoxAndScoreboard(QWidget& game) {
    const std::string state = Game.PlayboxState;
    const bool call = state == "OFFENSE" || state == "DEFENSE";
    const bool session = Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y";
    const auto text = [this, &game](const QString& name) {
      auto* w = Child<QWidget*>(game, name);
      return w && w->isVisible() ? w->property("text").toString().simplified().toStdString() : std::string();
    };
    std::string seen = "none";
    if (call && Game.LocalTurnToAct == "Y" && game.isEnabled() && QApplication::activeModalWidget() == nullptr) {
      std::string box;
      for (const char* name : {"OffenseDownAndDistanceLabel", "DefenseDownAndDistanceLabel"})
        if (const std::string t = text(QLatin1String(name)); !t.empty()) box = t;
      if (!box.empty())
        seen = box + " scoreboard " + text(QStringLiteral("ScoreboardLabel(3)")) + " " +
               text(QStringLiteral("ScoreboardLabel(5)"));
    }
    Track("callbox", seen);
    Track("waits", session && call && Game.LocalTurnToAct == "N" ? "peer" : "-");
  }
  // The cover's recent-plays buttons ("Last Play", "Plays", "Box") as drawn, and each control
  // of a calling panel shown in the same place: "overlap none" while there is none, else
  // "overlap [Plays] PlayCallList(3) ...", after "coverbuttons [Last Play][Plays][Box]" for the
  // buttons shown. The window's own coordinates, as the user sees them.
  void LookAtCoverButtons(QWidget& game) {
    std::string over, shown;
    for (const QString& name : {QStringLiteral("RecentPBPCommand"), QStringLiteral("RecentPBPCommand(1)"),
                                QStringLiteral("RecentPBPCommand(2)")}) {
      auto* b = Child<QAbstractButton*>(game, name);
      if (b == nullptr || !b->isVisible()) continue;
      shown += "[" + b->text().toStdString() + "]";
      const QRect drawn(b->mapTo(&game, QPoint(0, 0)), b->size());
      for (const char* frame : {"OffenseFrame", "DefenseFrame", "SpecialTeamsFrame"}) {
        auto* f = Child<QWidget*>(game, QLatin1String(frame));
        if (f == nullptr || !f->isVisible()) continue;
        for (QWidget* w : f->findChildren<QWidget*>())
          if (w->isVisible() && !w->objectName().isEmpty() &&
              QRect(w->mapTo(&game, QPoint(0, 0)), w->size()).intersects(drawn))
            over += " [" + b->text().toStdString() + "] " + w->objectName().toStdString();
      }
    }
    Track("coverbuttons", shown.empty() ? "none" : shown);
    Track("overlap", over.empty() ? "none" : over.substr(1));
  }
  // Each line of the play-by-play panel, once as it is written; and the header above it (the
  // defence's call), "header TEXT" each time it changes.
  void LookAtPlayByPlay(QWidget& game) {
    if (auto* header = Child<QLabel*>(game, QStringLiteral("PbpDefenseLabel")); header && header->isVisible()) {
      const std::string text = header->text().simplified().toStdString();
      if (!text.empty()) Track("header", text);
    }
    for (int i = 0; i <= 30; ++i) {
      auto* label = Child<QLabel*>(game, i == 0 ? QStringLiteral("PbpLabel") : QStringLiteral("PbpLabel(%1)").arg(i));
      if (label == nullptr) continue;
      std::string text = label->isVisible() ? label->text().trimmed().toStdString() : "";
      std::string& was = pbp_[i];
      if (text == was) continue;
      was = text;
      if (!text.empty()) Say("pbp " + text);
    }
  }
  // With GRIDVANE_PEER_OPENINGS set: the game window as its user sees it at each step before
  // the game's first snap (each side's rosters with their "Ready!", the toss's button, the toss
  // window over it) and at its end (the game-over window over it), once each per game: its
  // picture and every text it shows, written to the drive's folder "openings" as
  // "<game>-<step>.ppm" and "<game>-<step>.txt", then "opening <game> <step>" printed. A game
  // is each showing of the game window. The text file holds "text <control>\t<line>" for each
  // line of each text shown, "panel <control> x y w h" for what shows of the panels shown (the
  // play panel, the field, the calling panels and their cover, the information tabs), "field
  // x y w h" for the field's whole picture, and "button x y w h" for each button shown, in the
  // picture's pixels; "<game>-<step>-field.ppm" is the field's own picture alone in its place.
  void LookAtOpening(QWidget& game) {
    if (!EnvSet("GRIDVANE_PEER_OPENINGS")) return;
    const char* drive = std::getenv("GRIDVANE_DRIVE");
    if (drive == nullptr) return;
    std::string step;
    const std::string state = Game.PlayboxState;
    // The game's end is taken at once: the game-over windows close the game window soon after.
    bool over = Game.GameOver == "Y" || state == "GAMEDONE";
    for (const auto& [i, text] : pbp_) over = over || text == "Game Over";
    if (WindowsInSight.count("COINTOSS")) step = "TOSSWINDOW";
    else if (state == "GAMESTART-1" || state == "GAMESTART-2" || state == "COINTOSS") step = state;
    else if (over) step = "END";
    // A step of the opening is taken once it has lasted a second look: the window has painted it.
    stepLooks_ = step == openingStep_ ? stepLooks_ + 1 : 0;
    openingStep_ = step;
    if (step.empty() || (step != "END" && stepLooks_ < 1)) return;
    const std::string key = std::to_string(gameWindowsShown_) + "-" + step;
    if (!openingsTaken_.insert(key).second) return;
    const std::filesystem::path folder = std::filesystem::path(drive) / "openings";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const QImage picture = game.grab().toImage().convertToFormat(QImage::Format_RGB888);
    {
      std::ofstream out(folder / (key + ".ppm"), std::ios::binary);
      out << "P6\n" << picture.width() << " " << picture.height() << "\n255\n";
      for (int y = 0; y < picture.height(); ++y)
        out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), static_cast<std::streamsize>(picture.width()) * 3);
    }
    // The field as its own picture draws it, nothing standing on it: told apart from the
    // window's picture, what the window draws over the field.
    if (auto* field = Child<QWidget*>(game, QStringLiteral("FieldImage")); field && field->isVisible()) {
      QImage bare(picture.size(), QImage::Format_RGB888);
      bare.fill(Qt::black);
      {
        QPainter painter(&bare);
        field->render(&painter, field->mapTo(&game, QPoint(0, 0)), QRegion(), QWidget::DrawWindowBackground);
      }
      std::ofstream bareOut(folder / (key + "-field.ppm"), std::ios::binary);
      bareOut << "P6\n" << bare.width() << " " << bare.height() << "\n255\n";
      for (int y = 0; y < bare.height(); ++y)
        bareOut.write(reinterpret_cast<const char*>(bare.constScanLine(y)), static_cast<std::streamsize>(bare.width()) * 3);
    }
    std::ofstream out(folder / (key + ".txt"));
    const auto line = [&out](const QObject& w, const QString& text) {
      for (const QString& l : text.split(QLatin1Char('\n'))) {
        const QString t = l.simplified();
        if (!t.isEmpty()) out << "text " << w.objectName().toStdString() << "\t" << t.toStdString() << "\n";
      }
    };
    for (QWidget* w : game.findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      if (auto* label = qobject_cast<QLabel*>(w)) line(*w, label->text());
      else if (auto* button = qobject_cast<QAbstractButton*>(w)) line(*w, button->text());
      else if (auto* bar = qobject_cast<QTabBar*>(w))
        for (int i = 0; i < bar->count(); ++i) line(*w, bar->tabText(i));
      else if (auto* table = qobject_cast<QTableWidget*>(w))
        for (int r = 0; r < table->rowCount(); ++r)
          for (int c = 0; c < table->columnCount(); ++c)
            if (table->item(r, c) && !table->isRowHidden(r) && !table->isColumnHidden(c)) line(*w, table->item(r, c)->text());
    }
    // What shows of a widget: its rectangle within those of the widgets that hold it.
    const auto rect = [&game](const QWidget& w) {
      QRect r(w.mapTo(&game, QPoint(0, 0)), w.size());
      for (const QWidget* p = w.parentWidget(); p != nullptr && p != &game; p = p->parentWidget())
        r &= QRect(p->mapTo(&game, QPoint(0, 0)), p->size());
      return r & game.rect();
    };
    if (auto* field = Child<QWidget*>(game, QStringLiteral("FieldImage")); field && field->isVisible()) {
      const QRect r(field->mapTo(&game, QPoint(0, 0)), field->size());
      out << "field " << r.x() << " " << r.y() << " " << r.width() << " " << r.height() << "\n";
    }
    for (const char* name : {"PbpPicture", "FieldImage", "HidePicture", "OffenseFrame", "DefenseFrame",
                             "SpecialTeamsFrame", "InfoTab"})
      if (auto* panel = Child<QWidget*>(game, QLatin1String(name)); panel && panel->isVisible()) {
        const QRect r = rect(*panel);
        out << "panel " << name << " " << r.x() << " " << r.y() << " " << r.width() << " " << r.height() << "\n";
      }
    for (QAbstractButton* b : game.findChildren<QAbstractButton*>())
      if (b->isVisible()) {
        const QRect r = rect(*b);
        out << "button " << r.x() << " " << r.y() << " " << r.width() << " " << r.height() << "\n";
      }
    out.close();
    Say("opening " + std::to_string(gameWindowsShown_) + " " + step);
  }
  // A box score the report window shows, once per showing: "boxgrid ..." for each row of its
  // line-score grid, then "boxline ..." for each line of the report it shows, and "boxend".
  void LookAtReport(QWidget& w) {
    if (Report.ReportKind.rfind("BOXSCORE", 0) != 0) return;
    const std::string key = Report.ReportKind + "|" + Report.ReportFilePath;
    if (key == reportShown_) return;
    reportShown_ = key;
    if (auto* grid = Child<QTableWidget*>(w, QStringLiteral("ScoreGrid")); grid && grid->isVisible())
      for (int r = 0; r < grid->rowCount(); ++r) {
        std::string row;
        for (int c = 0; c < grid->columnCount(); ++c)
          row += std::string(c ? " | " : "") + (grid->item(r, c) ? grid->item(r, c)->text().toStdString() : "");
        Say("boxgrid " + row);
      }
    if (const auto file = MapPath(Report.ReportFilePath)) {
      std::ifstream in(*file);
      for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Say("boxline " + line);
      }
    }
    Say("boxend");
  }
  // Whether a button that cannot act is drawn as when it can: its pixels those of the same
  // button able to act (the user could not tell it will not answer).
  static bool DrawnAsReady(QAbstractButton& b) {
    if (b.isEnabled()) return true;
    const QImage resting = b.grab().toImage();
    b.setEnabled(true);
    const QImage ready = b.grab().toImage();
    b.setEnabled(false);
    return resting == ready;
  }
  // The toss window and the second half's as the user sees them: its text, the buttons he can
  // press ("[caption off]" for one drawn resting, "[caption off drawn ready]" for one that cannot
  // act but looks as if it could) and the light ("toss ..." and "secondhalf ...").
  void LookAtTossWindow(QWidget& w) {
    const bool toss = w.objectName() == QLatin1String("COINTOSS");
    std::string seen;
    if (auto* label = Child<QLabel*>(w, QLatin1String(toss ? "CoinLabel" : "Label1")))
      seen = label->text().simplified().toStdString();
    for (const char* name : {"RECEIVECommand", "KICKCommand", "DEFERCommand", "ContinueCommand"})
      if (auto* b = Child<QAbstractButton*>(w, QLatin1String(name)); b && b->isVisible())
        seen += " [" + b->text().remove(QLatin1Char('&')).toStdString() +
                (b->isEnabled() ? "" : DrawnAsReady(*b) ? " off drawn ready" : " off") + "]";
    if (auto* light = Child<QWidget*>(w, QLatin1String(toss ? "CoinShape" : "SecondCoinShape")))
      seen += light->styleSheet().contains(QLatin1String("#ff0000")) ? " light red" : " light green";
    Track(toss ? "toss" : "secondhalf", seen);
  }
  // Game Setup's two coaching checks as the user sees them: "[caption on|off ticked|unticked]"
  // each, then "tip" and the text the mouse over them shows.
  void LookAtCoachingChecks(QWidget& w) {
    std::string seen, tip;
    for (const char* name : {"BothOffenseCheck", "BothDefenseCheck"})
      if (auto* b = Child<QAbstractButton*>(w, QLatin1String(name)); b && b->isVisible()) {
        seen += "[" + b->text().toStdString() + (b->isEnabled() ? " on" : " off") +
                (b->isChecked() ? " ticked]" : " unticked]");
        tip = b->toolTip().toStdString();
      }
    Track("setupchecks", seen + " tip " + tip);
  }
  // The flag's window as its user sees it: the foul, what the buttons offer and whose choice it is.
  void LookAtReferee(QWidget& w) {
    std::string seen;
    for (const char* name : {"Label2", "Label3", "SpecialLabel"})
      if (auto* label = Child<QLabel*>(w, QLatin1String(name)); label && label->isVisible() && !label->text().isEmpty())
        seen += label->text().toStdString() + " | ";
    for (const char* name : {"ACCEPT", "DECLINE"})
      if (auto* b = Child<QAbstractButton*>(w, QLatin1String(name)); b && b->isVisible())
        seen += "[" + b->text().toStdString() + "]";
    if (auto* light = Child<QWidget*>(w, QStringLiteral("Shape1")); light && light->isVisible())
      seen += light->styleSheet().contains(QLatin1String("#ff0000")) ? " light red" : " light green";
    for (char& c : seen)
      if (c == '\n') c = ' ';
    Track("referee", seen);
  }
  void LookAtBox(QMessageBox* box) {
    if (boxes_.count(box)) return;
    boxes_.insert(box);
    std::string text = box->text().toStdString();
    for (char& c : text)
      if (c == '\n') c = '|';
    Say("box " + box->windowTitle().toStdString() + ": " + text);
    // A box the window that holds the program stands in front of: the user can neither see
    // it whole nor answer it until that window is gone.
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != box) {
      bool above = false;
      box->winId();
      for (QWindow* up = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr; up; up = up->transientParent())
        above = above || up == modal->windowHandle();
      if (!above) Say("boxunder " + box->windowTitle().toStdString() + " " + modal->objectName().toStdString());
    }
    if (pressAfter_ <= 0) return;
    QPointer<QMessageBox> held(box);
    QTimer::singleShot(pressAfter_, [held] {
      if (held.isNull() || !held->isVisible()) return;
      // A tied game ends there: the user plays no overtime; and he answers No to the box the
      // test names.
      const char* answerNo = std::getenv("GRIDVANE_PEER_BOX_NO");
      const bool overtime = held->windowTitle() == QLatin1String("Play Overtime?");
      // With GRIDVANE_PEER_OVERTIME set the user plays it.
      if (overtime && EnvSet("GRIDVANE_PEER_OVERTIME"))
        if (QAbstractButton* yes = held->button(QMessageBox::Yes)) return yes->click();
      const bool sayNo = overtime || (answerNo != nullptr && held->windowTitle() == QLatin1String(answerNo));
      QAbstractButton* no = sayNo ? held->button(QMessageBox::No) : nullptr;
      if (QAbstractButton* button = no ? no : held->defaultButton() ? held->defaultButton() : held->buttons().value(0))
        button->click();
    });
  }
  void Track(const std::string& what, const std::string& value) {
    auto it = values_.find(what);
    if (it != values_.end() && it->second == value) return;
    values_[what] = value;
    Say(what + " " + value);
  }

  // The named objects under `root` as QObject::findChild searches them (each level's
  // children before their own children, in order), so a name's first object of a type is the
  // one findChild<T>(name) gives.
  class Names {
   public:
    explicit Names(const QObject& root) { Add(root); }
    template <class T>
    T Find(const QString& name) const {
      const auto it = byName_.constFind(name);
      if (it == byName_.cend()) return nullptr;
      for (QObject* o : *it)
        if (T t = qobject_cast<T>(o)) return t;
      return nullptr;
    }
    int generation = -1;  // TreeChanges when it was made

   private:
    void Add(const QObject& parent) {
      const QObjectList& children = parent.children();
      for (QObject* c : children)
        if (!c->objectName().isEmpty()) byName_[c->objectName()].push_back(c);
      for (QObject* c : children) Add(*c);
    }
    QHash<QString, QList<QObject*>> byName_;
  };
  // findChild<T>(name) of `root`. A look asks the game window for some fifty controls by name,
  // and a search of its thousand widgets for each was most of what the two programs of a game
  // spent their time on: the names are indexed once, and again whenever an object anywhere
  // in the program has gained or lost a child since. A control renamed in place is caught at
  // its lookup; one renamed into a name looked for shows at the next change of the tree.
  template <class T>
  T Child(const QObject& root, const QString& name) {
    auto it = names_.find(&root);
    if (it == names_.end() || it->second.generation != TreeChanges) {
      if (it != names_.end()) names_.erase(it);
      it = names_.emplace(&root, Names(root)).first;
      it->second.generation = TreeChanges;
    }
    T found = it->second.template Find<T>(name);
    if (found == nullptr || found->objectName() == name) return found;
    names_.erase(it);
    return root.findChild<T>(name);
  }

  QWidgetList tops_;
  std::map<const QObject*, Names> names_;
  int pressAfter_;
  bool pressAccept_;
  bool cancelled_ = false;
  std::set<std::string> shown_;
  std::set<QMessageBox*> boxes_;
  std::map<std::string, std::string> values_;
  std::map<int, std::string> pbp_;
  std::string reportShown_;
  // The game windows shown so far, and the openings' steps taken of each.
  int gameWindowsShown_ = 0;
  std::string openingStep_;
  int stepLooks_ = 0;
  std::set<std::string> openingsTaken_;
};

// Plays as a user through the windows' own controls.
// The player looks at the windows as often as the watcher does: a game still for three looks
// is one the other side has finished with, and a window the other side may close first is
// answered after about a second (its number of looks).
constexpr int PlayerLookMs = 25;
constexpr int PlayerStillLooks = 3;
constexpr int PlayerMomentLooks = 1000 / PlayerLookMs;

class Player {
 public:
  // `windows`: the program's windows, as the look just before this step found them (listing
  // them walks every widget of the program, the game window's thousands included).
  void Step(const QWidgetList& windows) {
    windows_ = &windows;
    // A window out of sight is answered afresh when it is shown again.
    for (auto it = answered_.begin(); it != answered_.end();)
      it = WindowsInSight.count(*it) ? std::next(it) : answered_.erase(it);
    if (!WindowsInSight.count("FbAudibleDefense")) defenseAudibleShowing_ = false;
    // Once the session has ended the user stops playing (the boxes are still answered), but
    // for an audible window already up and any window over a game that goes on here: the
    // game waits on it.
    QWidget* over = QApplication::activeModalWidget();
    const char* leave = std::getenv("GRIDVANE_PEER_LEAVE");
    const bool left =
        over != nullptr && leave != nullptr && QString::fromLatin1(leave).split(QLatin1Char(',')).contains(over->objectName());
    if (Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y") {
      inSession_ = true;
    } else if (inSession_) {
      if (!stopped_) Say("user stops");
      stopped_ = true;
      const bool gameGoesOn = Shown("GAMEFORM") != nullptr && Game.GameFinished != "Y";
      if (over != nullptr && !left &&
          (gameGoesOn || over->objectName() == "FbAudible" || over->objectName() == "FbAudibleDefense"))
        AnswerWindow(*over);
      return;
    }
    if (over != nullptr) {
      if (!left) AnswerWindow(*over);
      return;
    }
    QWidget* game = Shown("GAMEFORM");
    if (game == nullptr) return;
    const std::string now = Game.PlayboxState + "/" + std::to_string(Game.PlayLogCount);
    still_ = now == last_ ? still_ + 1 : 0;
    last_ = now;
    if (still_ < PlayerStillLooks) return;
    for (const char* caption : {"Ready!", "Coin Toss"})
      if (QAbstractButton* b = Visible(*game, caption)) {
        // With GRIDVANE_PEER_HOLD_TOSS set the user leaves the coin toss to the test.
        if (std::string(caption) == "Coin Toss" && EnvSet("GRIDVANE_PEER_HOLD_TOSS")) return;
        Say(std::string("click GAMEFORM ") + caption);
        QTimer::singleShot(0, b, [b] { b->click(); });
        still_ = 0;
        return;
      }
    if (Game.LocalTurnToAct != "Y" || !game->isEnabled()) return;
    const std::string state = Game.PlayboxState;
    if (state == "OFFENSE" || state == "EXTRAPOINTOFFENSE") return CallOffense(*game);
    if (state == "DEFENSE" || state == "EXTRAPOINTDEFENSE") return CallDefense(*game);
    for (int k = 1; k <= 8; ++k)
      if (auto* b = game->findChild<QAbstractButton*>(QStringLiteral("SpecialCommand(%1)").arg(k));
          b && b->isVisible() && b->isEnabled()) {
        // Once in the game the kicking team kicks onside; otherwise the first choice.
        Say("click GAMEFORM " + b->text().toStdString());
        QTimer::singleShot(0, b, [b] { b->click(); });
        still_ = 0;
        return;
      }
  }

 private:
  QWidget* Shown(const char* name) const {
    for (QWidget* w : *windows_)
      if (w->isVisible() && w->objectName() == QLatin1String(name)) return w;
    return nullptr;
  }
  static QAbstractButton* Visible(QWidget& window, const char* caption) {
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled() && b->text() == QLatin1String(caption)) return b;
    return nullptr;
  }
  static bool Click(QWidget& window, const char* name) {
    auto* b = window.findChild<QAbstractButton*>(QLatin1String(name));
    if (b == nullptr || !b->isVisible() || !b->isEnabled()) return false;
    Say("click " + window.objectName().toStdString() + " " + name);
    // Outside the player's own timer: a window the click opens runs its loop from the event loop.
    QTimer::singleShot(0, b, [b] { b->click(); });
    return true;
  }
  // A press and a release of the left button at `at` in `w`, as the mouse gives them.
  static void Press(QWidget* w, QPoint at) {
    QPointer<QWidget> held(w);
    QTimer::singleShot(0, w, [held, at] {
      if (held.isNull()) return;
      QMouseEvent press(QEvent::MouseButtonPress, at, held->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(held, &press);
      if (held.isNull()) return;
      QMouseEvent release(QEvent::MouseButtonRelease, at, held->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
      QApplication::sendEvent(held, &release);
    });
  }
  static bool ClickRow(QWidget& window, const QString& name, int row) {
    auto* list = window.findChild<QListWidget*>(name);
    if (list == nullptr || !list->isVisible() || !list->isEnabled() || row >= list->count()) return false;
    Say("click " + window.objectName().toStdString() + " " + name.toStdString() + " " +
        list->item(row)->text().toStdString());
    list->scrollToItem(list->item(row));
    Press(list->viewport(), list->visualItemRect(list->item(row)).center());
    return true;
  }
  void CallOffense(QWidget& game) {
    still_ = 0;
    // A play's box is open: its first player the play can go to (one with figures) calls it.
    if (auto* rows = game.findChild<QListWidget*>(QStringLiteral("PlayList")); rows && rows->isVisible() && rows->count() > 0) {
      int row = 0;
      while (row + 1 < rows->count() && rows->item(row)->text().contains(QLatin1String("----"))) ++row;
      ClickRow(game, QStringLiteral("PlayList"), row);
      return;
    }
    // Once in the second quarter the user calls a timeout before the call.
    if (!timeoutCalled_ && Game.GameQuarter == 2 && Game.PlayboxState == "OFFENSE" &&
        Click(game, "OffenseTimeoutCommand")) {
      timeoutCalled_ = true;
      return;
    }
    // Fourth down: a field goal in range, else a punt.
    if (Game.CurrentDown == 4 && Game.PlayboxState == "OFFENSE" && Game.YardsToGoal <= 35 && Click(game, "FgCommand"))
      return;
    if (Game.CurrentDown == 4 && Game.PlayboxState == "OFFENSE" && Click(game, "PuntCommand")) return;
    // A long pass on first down, a run on second, then a medium pass, or a bomb when far.
    if (Game.CurrentDown == 1) ClickRow(game, QStringLiteral("PlayCallList(4)"), 1);
    else if (Game.CurrentDown == 2) ClickRow(game, QStringLiteral("PlayCallList(1)"), 1);
    else ClickRow(game, QStringLiteral("PlayCallList(4)"), Game.YardsToGo <= 8 ? 0 : 2);
  }
  void CallDefense(QWidget& game) {
    still_ = 0;
    auto* label = game.findChild<QLabel*>(QStringLiteral("DefLabel(%1)").arg(++defenseCalls_ % 2));
    if (label == nullptr || !label->isVisible()) return;
    Say("click GAMEFORM " + label->objectName().toStdString());
    Press(label, label->rect().center());
  }
  void AnswerWindow(QWidget& w) {
    if (qobject_cast<QMessageBox*>(&w) != nullptr) return;  // the watcher's user answers boxes
    const QString name = w.objectName();
    bool lists = false;
    for (int side = 1; side <= 2; ++side)
      if (auto* list = w.findChild<QListWidget*>(QStringLiteral("TeamList(%1)").arg(side))) {
        lists = true;
        // The user clicks the first team for the visitors and the second for the home side.
        if (list->count() > side - 1) {
          list->setCurrentRow(-1);
          list->setCurrentRow(side - 1);
        }
      }
    if (lists) return (void)Click(w, "PlayCommand");
    if (name == "RESUMECHOICES" && std::getenv("GRIDVANE_PEER_RESUME") != nullptr && !resumed_)
      return ResumeSavedGame(w, std::getenv("GRIDVANE_PEER_RESUME"));
    if (name == "FBINTERNETCALL") return (void)Click(w, "Command1");
    if (name == "GAMESETUP") {
      // He answers the window once he has it before his eyes.
      if (!WindowsInSight.count("GAMESETUP")) return;
      for (const char* option : {"VISITORHUMAN", "HOMEHUMAN", "RegularOption"}) Click(w, option);
      // With GRIDVANE_PEER_COMPUTER_OFFENSES set he lets the computer coach both offences,
      // when the window lets him.
      if (EnvSet("GRIDVANE_PEER_COMPUTER_OFFENSES")) {
        auto* both = w.findChild<QAbstractButton*>(QStringLiteral("BothOffenseCheck"));
        if (both && both->isVisible() && both->isEnabled() && !both->isChecked()) {
          Say("click GAMESETUP BothOffenseCheck");
          both->click();
        }
      }
      return (void)Click(w, "Command2");
    }
    if (name == "FbPreGame") return (void)Click(w, "HideOpeningScreen");
    // With GRIDVANE_PEER_VIEW_BOX set the user opens the game's box score from the game-over
    // window and reads it: the report window stays as it is.
    if (EnvSet("GRIDVANE_PEER_VIEW_BOX")) {
      if (name == "STATREPORT") return;
      if (name == "GAMEDONEFORM" && !boxViewed_ && Click(w, "Command2")) {
        boxViewed_ = true;
        return;
      }
    }
    if (name == "FbUpcomingGamePreview") return (void)Click(w, "PlayNowCommand");
    // The audible windows run a countdown that continues with the call as it stands when it
    // runs out: the user answers one as soon as he sees it, so what he calls does not depend
    // on how fast his program runs.
    if (name == "FbAudible" || name == "FbAudibleDefense") return AnswerAudible(w);
    // Windows the other side may close first: the user takes a moment.
    if (++looks_ % PlayerMomentLooks != 0) return;
    if (name == "COINTOSS" || name == "SECONDHALF") return AnswerToss(w);
    // A report the game's end shows him: he has read it and closes it with its close button.
    if (name == "STATREPORT") {
      Say("close STATREPORT");
      QPointer<QWidget> held(&w);
      QTimer::singleShot(0, [held] {
        if (!held.isNull()) held->close();
      });
      return;
    }
    if (name == "REFEREE") return AnswerReferee(w);
    for (const char* button : {"ACCEPT", "CancelCommand", "AudibleContinueCommand", "NoCommand", "TimeNowCommand",
                               "Command1"})
      if (Click(w, button)) return;
    // Any other window: its first button.
    for (QAbstractButton* b : w.findChildren<QPushButton*>())
      if (b->isVisible() && b->isEnabled()) {
        Say("click " + name.toStdString() + " " + b->objectName().toStdString());
        QTimer::singleShot(0, b, [b] { b->click(); });
        return;
      }
  }

  // The toss window: the answer GRIDVANE_PEER_TOSS names ("RECEIVE", "KICK" or "DEFER"),
  // "Receive" unless told, and "Receive" once the answer named is no longer offered (after his
  // deferral); the second half's window: the answer GRIDVANE_PEER_HALF names ("RECEIVE" or
  // "KICK"), "Receive" unless told.
  static void AnswerToss(QWidget& w) {
    const bool toss = w.objectName() == QLatin1String("COINTOSS");
    // He answers only on his own green light. A press on the red one only beeps, but pressed
    // as the other user's answer arrives it would be taken on the window that answer made,
    // which he never read.
    auto* light = w.findChild<QWidget*>(QLatin1String(toss ? "CoinShape" : "SecondCoinShape"));
    if (light == nullptr || light->styleSheet().contains(QLatin1String("#ff0000"))) return;
    const char* told = std::getenv(toss ? "GRIDVANE_PEER_TOSS" : "GRIDVANE_PEER_HALF");
    const std::string answer = told ? told : "RECEIVE";
    if (answer != "RECEIVE" && Click(w, (answer + "Command").c_str())) return;
    Click(w, "RECEIVECommand");
  }

  // The saved games' list: the user double-clicks the game whose name ends with `ending`.
  void ResumeSavedGame(QWidget& w, const std::string& ending) {
    auto* list = w.findChild<QListWidget*>(QStringLiteral("File1"));
    if (list == nullptr || !list->isVisible() || !list->isEnabled()) return;
    for (int row = 0; row < list->count(); ++row) {
      if (!list->item(row)->text().endsWith(QString::fromStdString(ending))) continue;
      resumed_ = true;
      SeedForTheResumedGame();
      Say("resume " + list->item(row)->text().toStdString());
      list->scrollToItem(list->item(row));
      DoubleClick(list->viewport(), list->visualItemRect(list->item(row)).center());
      return;
    }
  }

  // An audible window, once each time it is shown and only once the watcher has reported it
  // shown: in the first offensive one a pass to another receiver, in the first defensive one
  // (with GRIDVANE_PEER_DEFENSE_AUDIBLE set) another cover depth and then Continue once the
  // list shows it chosen; in any other the call as it stands (Continue).
  void AnswerAudible(QWidget& w) {
    const std::string name = w.objectName().toStdString();
    if (!WindowsInSight.count(name) || answered_.count(name)) return;
    if (name == "FbAudible") {
      if (!audibled_ && CallAudible(w)) {
        answered_.insert(name);
        return;
      }
    } else if (EnvSet("GRIDVANE_PEER_DEFENSE_AUDIBLE")) {
      if (!defenseAudibled_ && CallDefenseAudible(w)) return;
      auto* depths = w.findChild<QListWidget*>(QStringLiteral("DefenseList_1"));
      if (defenseAudibleShowing_ && depths && depths->currentRow() != defenseDepthRow_) return;
    }
    if (Click(w, "AudibleContinueCommand")) answered_.insert(name);
  }

  // The flag's window: the user whose choice it is (both buttons offered, the light not red)
  // declines the first penalty offered that way and accepts the others; the other user
  // presses what is shown. Offsetting flags are no choice though both buttons are there:
  // either one repeats the down.
  void AnswerReferee(QWidget& w) {
    auto* accept = w.findChild<QAbstractButton*>(QStringLiteral("ACCEPT"));
    auto* decline = w.findChild<QAbstractButton*>(QStringLiteral("DECLINE"));
    auto* light = w.findChild<QWidget*>(QStringLiteral("Shape1"));
    auto* options = w.findChild<QWidget*>(QStringLiteral("PenaltyOptionFrame"));
    auto* foul = w.findChild<QLabel*>(QStringLiteral("Label3"));
    const bool offsetting = foul && foul->text() == QLatin1String("Offsetting Penalties");
    const bool mine = light == nullptr || !light->isVisible() || !light->styleSheet().contains(QLatin1String("#ff0000"));
    const bool choice = accept && decline && accept->isVisible() && decline->isVisible() && !offsetting &&
                        accept->text() == QLatin1String("&Accept") && decline->text() == QLatin1String("&Decline");
    if (mine && choice && !declined_ && !(options && options->isVisible()) && Click(w, "DECLINE")) {
      declined_ = true;
      return;
    }
    for (const char* button : {"ACCEPT", "DECLINE"})
      if (Click(w, button)) return;
  }
  // The offence's audible window, once: the user double-clicks the first pass a receiver
  // split wide is offered, a play other than the one called.
  bool CallAudible(QWidget& w) {
    auto* original = w.findChild<QLabel*>(QStringLiteral("OriginalPlayCallLabel"));
    // "Original Play: DIVE-Sandifer": the player the call went to.
    const QString called = original ? original->text().section(QLatin1Char('-'), -1) : QString();
    for (int i = 1; i <= 6; ++i) {
      auto* label = w.findChild<QLabel*>(QStringLiteral("AudiblePlayerLabel_%1").arg(i));
      auto* list = w.findChild<QListWidget*>(QStringLiteral("AudibleList_%1").arg(i));
      if (label == nullptr || list == nullptr || !list->isVisible() || !label->text().startsWith(QLatin1String("WR")) ||
          (!called.isEmpty() && label->text().contains(called)))
        continue;
      for (int row = 0; row < list->count(); ++row) {
        const QString item = list->item(row)->text();
        if (item == QLatin1String("Draw") || item == QLatin1String("Dive") || item.startsWith(QLatin1String("Sweep")))
          continue;
        QString who = label->text();
        who.replace(QLatin1Char('\n'), QLatin1Char(' '));
        Say("audible " + (original ? original->text().toStdString() : std::string()) + " to " + item.toStdString() +
            " for " + who.toStdString());
        audibled_ = true;
        list->scrollToItem(list->item(row));
        DoubleClick(list->viewport(), list->visualItemRect(list->item(row)).center());
        return true;
      }
    }
    return false;
  }
  // The defence's audible window, once: the user picks a cover depth other than the one
  // chosen (the loosest offered), then continues on his next look.
  bool CallDefenseAudible(QWidget& w) {
    auto* depths = w.findChild<QListWidget*>(QStringLiteral("DefenseList_1"));
    if (depths == nullptr || !depths->isVisible() || depths->count() < 2) return false;
    int row = depths->count() - 1;
    for (int i = 0; i < depths->count(); ++i)
      if (depths->item(i)->text().contains(QLatin1String("Loose"), Qt::CaseInsensitive)) row = i;
    if (row == depths->currentRow()) row = 0;
    defenseAudibled_ = true;
    defenseAudibleShowing_ = true;
    defenseDepthRow_ = row;
    Say("defense audible " + depths->item(row)->text().toStdString());
    return ClickRow(w, QStringLiteral("DefenseList_1"), row);
  }
  // Two presses of the left button at `at` in `w`, as the mouse gives a double click.
  static void DoubleClick(QWidget* w, QPoint at) {
    QPointer<QWidget> held(w);
    QTimer::singleShot(0, w, [held, at] {
      const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        if (held.isNull()) return;
        QMouseEvent e(type, at, held->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(held, &e);
      };
      send(QEvent::MouseButtonPress, Qt::LeftButton);
      send(QEvent::MouseButtonRelease, Qt::NoButton);
      send(QEvent::MouseButtonDblClick, Qt::LeftButton);
      send(QEvent::MouseButtonRelease, Qt::NoButton);
    });
  }

  std::string last_;
  bool declined_ = false;
  const QWidgetList* windows_ = nullptr;
  bool inSession_ = false;
  bool stopped_ = false;
  bool audibled_ = false;
  bool defenseAudibled_ = false;
  bool boxViewed_ = false;
  bool resumed_ = false;

  // The audible windows answered in their present showing; and, while the defensive audible
  // window the user changed is up, the depth row he chose.
  std::set<std::string> answered_;
  bool defenseAudibleShowing_ = false;
  int defenseDepthRow_ = -1;
  int still_ = 0;
  int looks_ = 0;
  int defenseCalls_ = 0;
  bool timeoutCalled_ = false;
};

void StartWindowedProgram(const std::string& resources) {
  InstallProgramServices();
  StartProgram(resources);
  RegisterProgramWindows();
  Services().peer = std::make_shared<QtPeerService>();
  // The user's fastest showing: no pauses between lines, plays or snaps.
  ProgramSettings.PbpLineDelay = 0;
  ProgramSettings.PbpPauseBetweenPlays = 0;
  ProgramSettings.PauseScrimmagePlays = 0;
  ProgramSettings.PauseSpecialPlays = 0;
  ProgramSettings.VideoFrameDelay = 0;
  // The field view the user chose, when told (else the one the settings hold).
  if (const char* view = std::getenv("GRIDVANE_PEER_FIELD_VIEW"))
    ProgramSettings.FieldOrientation = static_cast<uint8_t>(std::clamp(std::atoi(view), 0, 2));
  // Written to the settings file as the set-up window's Ok writes them: the set-up window
  // reads the settings again as it opens, and a showing only in memory would be lost there
  // for the lengths a new user has.
  SaveProgramSettings();
  const char* seed = std::getenv("GRIDVANE_PEER_SEED");
  SeedRandom(seed ? std::strtoull(seed, nullptr, 10) : 20261218);
  if (EnvSet("GRIDVANE_PEER_MAIN_WINDOW")) {
    MainWindow = new MAINMENU;
    MainWindow->show();
  }
}

int RunWindowed(QApplication& app, int pressBoxAfterMs, bool pressAccept, bool play) {
  auto* changes = new TreeChangeCount;
  changes->setParent(&app);
  app.installEventFilter(changes);
  Watcher watcher(pressBoxAfterMs, pressAccept);
  Player player;
  // The watcher looks every 25 ms. A user who plays reads the windows before each step he
  // takes (his steps are as often as the looks): what a window said when he pressed one of its
  // buttons is written down, however soon after the window's last change he pressed.
  static_assert(PlayerLookMs == 25, "a playing user's look is the watcher's");
  auto* look = new QTimer(&app);
  QObject::connect(look, &QTimer::timeout, [&watcher, &player, play] {
    watcher.Look();
    if (play) player.Step(watcher.Windows());
  });
  look->start(PlayerLookMs);
  return app.exec();
}

// A demo league of four teams, made the league the program opens, as the demo maker does.
bool WriteHostLeague() {
  const std::string folder = "C:\\tolvenmark-data\\football\\Seasons\\Demo League\\";
  MakeFolder(DefaultProgramFolder());
  ChDrive("C:");
  ChDir(DefaultProgramFolder());
  LoadRecentFolderList();
  return WriteDemoLeague(folder, 4) && PromoteRecentFolder(folder);
}

int RunWindowHost(QApplication& app, const std::string& portFile, const std::string& resources, int pressMs,
                  bool pressAccept, bool playGame) {
  // A saved game is resumed in the league the drive holds.
  const char* resume = std::getenv("GRIDVANE_PEER_RESUME");
  if (playGame && resume == nullptr && !WriteHostLeague()) return 4;
  StartWindowedProgram(resources);
  if (playGame && resume == nullptr) {
    // The commissioner has set short quarters, as the rules window offers them.
    const char* minutes = std::getenv("GRIDVANE_PEER_QUARTER_MINUTES");
    LeagueRules.QuarterMinutes = static_cast<uint8_t>(minutes ? std::clamp(std::atoi(minutes), 1, 20) : 3);
    // And, when told, whether the toss winner may defer his choice to the second half.
    if (const char* defer = std::getenv("GRIDVANE_PEER_DEFER_RULE")) LeagueRules.DeferOption = std::atoi(defer) != 0 ? 1 : 0;
    if (!SaveLeagueRules()) return 4;
  }
  InternetSession.ListenAddress = "127.0.0.1";
  InternetSession.ListenPort = 0;
  ShowHostWindow();
  PeerSocket* sock = InternetSession.ServerSock.get();
  if (sock == nullptr || !sock->Listening()) return 3;
  // Hosting again (Host Game Session after a session ended) takes the same port.
  InternetSession.ListenPort = sock->LocalPort();
  {
    std::ofstream out(portFile + ".part");
    out << sock->LocalPort() << "\n";
  }
  std::rename((portFile + ".part").c_str(), portFile.c_str());
  if (playGame && !EnvSet("GRIDVANE_PEER_NO_LAUNCH")) {
    // Once a caller is in, the host's user double-clicks the first game of the main page's
    // upcoming games: a league game of the schedule, which the league posts when it ends; or
    // he resumes the saved game through the main window's menu.
    // With GRIDVANE_PEER_GAMES=<n> he launches the next upcoming game in the same way once
    // the one before is over and he is back at his main window, until he has launched <n>.
    const char* games = std::getenv("GRIDVANE_PEER_GAMES");
    const int total = games ? std::max(1, std::atoi(games)) : 1;
    auto left = std::make_shared<int>(total);
    auto idle = std::make_shared<int>(0);
    auto* launch = new QTimer(&app);
    QObject::connect(launch, &QTimer::timeout, [launch, resume, total, left, idle] {
      if (Game.InternetHostActive != "Y") return;
      if (resume != nullptr) {
        launch->stop();
        return RunMenuCommand("RESUMEmenu");
      }
      if (*left <= 0) return launch->stop();
      // A later game waits for the one before to be over and every window of it gone, for a
      // couple of seconds on end.
      if (*left < total) {
        const bool back = Game.GameFinished == "Y" && !WindowsInSight.count("GAMEFORM") &&
                          QApplication::activeModalWidget() == nullptr;
        *idle = back ? *idle + 1 : 0;
        if (*idle < 10) return;
        *idle = 0;
        Say("launch next game");
      }
      if (--*left <= 0) launch->stop();
      StandingsPaint();
      UpcomingGamesGridDblClick(1);
    });
    launch->start(200);
  }
  return RunWindowed(app, pressMs, pressAccept, playGame);
}

int RunWindowClient(QApplication& app, int port, const std::string& name, const std::string& resources, bool play) {
  StartWindowedProgram(resources);
  ProgramSettings.InternetScreenName = name;
  InternetSession.CallPort = port;
  // The user opens the client window once the program runs (a box it shows is answered as
  // he would), then connects.
  QTimer::singleShot(0, [&app, name] {
    // The user's screen name, over the one the main window's start-up read from the settings.
    ProgramSettings.InternetScreenName = name;
    ShowClientWindow();
    InternetSession.Client.IPText = "127.0.0.1";
    InternetSession.RefreshClientWindow();
    FbInternetClient* window = LoadedInternetClient();
    auto* connect = window ? window->findChild<QPushButton*>(QStringLiteral("CONNECTCommand")) : nullptr;
    if (connect == nullptr) return app.exit(3);
    QTimer::singleShot(0, connect, [connect] { connect->click(); });
  });
  const char* press = std::getenv("GRIDVANE_PEER_BOX_PRESS_MS");
  return RunWindowed(app, press ? std::atoi(press) : 0, false, play);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return 64;
  const std::string mode = argv[1];
  const int seconds = std::atoi(argv[argc - 1]);
  // A network of its own, with no connection at all.
  if (EnvSet("GRIDVANE_PEER_PRIVATE_NETWORK") && unshare(CLONE_NEWNET) != 0) {
    Say("no private network");
    return 5;
  }
  if (mode.rfind("window-", 0) == 0) {
    QApplication app(argc, argv);
    // The program's main window is not shown here: a closed box is not the program's end.
    app.setQuitOnLastWindowClosed(false);
    QTimer::singleShot(seconds * 1000, [&app] {
      Say("time limit");
      app.exit(2);
    });
    int code = 64;
    if (mode == "window-host" && argc >= 7)
      code = RunWindowHost(app, argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]) >= 1, std::atoi(argv[5]) == 2);
    if (mode == "window-main" && argc >= 5) {
      // The program at its main window, nothing more.
      StartWindowedProgram(argv[2]);
      code = RunWindowed(app, std::atoi(argv[3]), false, false);
    }
    if ((mode == "window-client" || mode == "window-client-play") && argc >= 6)
      code = RunWindowClient(app, std::atoi(argv[2]), argv[3], argv[4], mode == "window-client-play");
    std::fflush(stdout);
    // The program's windows and sockets go with the process.
    std::_Exit(code);
  }
  QCoreApplication app(argc, argv);
  ResetProgramState();
  UseHeadlessServices();
  Services().peer = std::make_shared<QtPeerService>();
  QTimer::singleShot(seconds * 1000, [&app] {
    Say("time limit");
    app.exit(2);
  });
  int code = 64;
  if (mode == "host") code = RunHost(app, argv[2], std::atoi(argv[3]));
  if (mode == "client") code = RunClient(app, std::atoi(argv[2]), argv[3]);
  // Sockets go before the application object.
  ResetProgramState();
  UseHeadlessServices();
  return code;
}
