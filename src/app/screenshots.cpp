// Pictures of the program's main windows, for a developer to look at after changing a window.
//
//   gridvane_screenshots <folder>
//
// Starts the program as gridvane does (on the league first in the recent list) and opens in
// turn the main window, the standings report, a team's roster window (and those of a team in
// light colours and one in dark colours), the team reports, the
// draft window with its draft order, box search, the encyclopedia, game recaps, Help's windows,
// the database window, the scheduled-games window, a game played there with its box score,
// every other window the menus open without changing the league, and an exhibition game's
// window with the game under way. Each window, once shown, is saved with the whole screen as
// <folder>/NN-<window>.png, and <folder>/windows.txt gets a line a window: its frame on the
// screen, whether that lies inside the screen's free area, and every label, button, tab caption,
// grid cell, column header, list item, choice-box item and message-box caption in sight whose
// text does not fit ("cut:"), and what the window's own pixels show ("seen:"): a text whose ink
// does not read on what it stands on by the readable rule (or shows no second colour at all), a
// line run through a caption's first or last letter, a panel whose place shows another widget's
// paint, and a control that cannot act drawn as when it can. The exit status is 1 when any
// window lies outside the screen, cuts a text or shows any of these.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/ToolUsage.h"
#include "app/ProgramWindows.h"
#include "engine/GameState.h"
#include "league/LeagueLoad.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/StandingsPanel.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/ScreenFit.h"
#include "windows/DrawnTextCheck.h"
#include "windows/PixelCheck.h"
#include "windows/VisibleText.h"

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
class Photographer final : public QObject {
 public:
  explicit Photographer(const QString& folder) : folder_(folder) { qApp->installEventFilter(this); }
  ~Photographer() override { qApp->removeEventFilter(this); }

  // Windows of these names are left open for the tour's own step.
  QStringList keepOpen;
  // While set, a window not kept open is answered with Enter (its default button) instead
  // of being closed, so that a game can be started through its set-up windows.
  bool acceptDialogs = false;
  bool faults = false;

  void Shoot(QWidget& window, const QString& name) {
    Wait(700);
    // On a busy machine the window manager may not have framed the window yet: it is shot once
    // its frame stands round it, as the user sees it.
    for (int k = 0; k < 100 && window.isVisible() && !FrameSettled(window); ++k) Wait(100);
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString file = QString("%1/%2-%3.png").arg(folder_).arg(++count_, 2, 10, QChar('0')).arg(name);
    screen.save(file);
    const QRect frame = WindowFrame(window);
    const QRect area = ScreenArea();
    const bool inside = area.contains(frame);
    // Labels, buttons, tab captions, grid cells, column headers and list items in sight that
    // do not show whole.
    std::vector<std::string> cut = test::CutTexts(window);
    if (window.isVisible() && !FrameSettled(window))
      cut.push_back("frame: the window manager's frame did not come round the window within ten seconds");
    // And every text as it is drawn, by the style or the window's own painter: whole, apart
    // from the others, not shrunk below the readable size.
    // And the picture itself: each text's ink against what it stands on, a line through a
    // text's first or last letter, a panel whose place shows another's paint, and a control that
    // cannot act drawn as when it can.
    std::vector<std::string> seen;
    if (window.isVisible()) {
      test::DrawnTextMisses().clear();
      QImage drawn;
      for (const std::string& fault : test::InkFaults(window, &drawn)) seen.push_back("text: " + fault);
      for (const std::string& miss : test::DrawnTextMisses()) cut.push_back("drawn: " + miss);
      test::DrawnTextMisses().clear();
      if (window.isVisible())
        for (const std::string& fault : test::CoveredPanelFaults(window, drawn)) seen.push_back("panel: " + fault);
      if (window.isVisible())
        for (const std::string& fault : test::DisabledLookFaults(window)) seen.push_back("control: " + fault);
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
    for (const std::string& c : cut) line += "\n    cut: " + QString::fromStdString(c);
    for (const std::string& c : seen) line += "\n    seen: " + QString::fromStdString(c);
    lines_ << line;
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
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
      if (acceptDialogs && qobject_cast<QMessageBox*>(shown) == nullptr) {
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

// An exhibition game between the first two teams, both coached by the computer, through its
// set-up windows; the rosters' "Ready!", the coin toss and the spectator's "Continue" are
// clicked as a user would, and the window is shot once the game is well under way. Each look
// is a short step of its own, so the windows the game opens meanwhile run as they would.
void TourGameWindow(Photographer& photographer) {
  photographer.acceptDialogs = true;
  photographer.keepOpen << "GAMEFORM";
  struct Progress {
    bool shot = false;
    bool paced = false;
    std::string last;
    int still = 0;
    int looks = 0;
  };
  auto progress = std::make_shared<Progress>();
  auto look = std::make_shared<std::function<void()>>();
  *look = [&photographer, progress, weak = std::weak_ptr<std::function<void()>>(look)] {
    if (progress->shot) return;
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
    if (Game.PlayLogCount >= 12 || Game.GameFinished == "Y" || ++progress->looks > 600) {
      progress->shot = true;
      photographer.Shoot(*game, "GAMEFORM");
      photographer.acceptDialogs = false;
      game->close();
      return;
    }
    const std::string now = Game.PlayboxState + "/" + std::to_string(Game.PlayLogCount);
    progress->still = now == progress->last ? progress->still + 1 : 0;
    progress->last = now;
    // "Ready!", "Coin Toss" and "Continue" show only while the game waits for them.
    if (progress->still >= 4 && QApplication::activeModalWidget() == nullptr) {
      for (const char* caption : {"Ready!", "Coin Toss", "Continue"})
        if (QAbstractButton* b = GameButton(*game, QString::fromLatin1(caption))) {
          b->click();
          progress->still = 0;
          break;
        }
    }
    again(100);
  };
  QTimer::singleShot(500, [look] { (*look)(); });
  LaunchExhibitionGame();
  for (int i = 0; i < 260 && !progress->shot; ++i) Wait(500);
  progress->shot = true;
  photographer.acceptDialogs = false;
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

// The draft window as the main window's "Draft" opens it: shot, then its "Draft Order/Picks"
// opens the draft order (shot and closed as every window is), then "Exit" closes it.
void TourDraft(Photographer& photographer) {
  photographer.keepOpen << "FBdraft";
  QTimer::singleShot(300, [&photographer] {
    QWidget* draft = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "FBdraft" && w->isVisible()) draft = w;
    if (draft == nullptr) return;
    photographer.Shoot(*draft, "FBdraft");
    if (QAbstractButton* order = Button(*draft, "Command2")) order->click();
    if (QAbstractButton* exit = Button(*draft, "Command1")) exit->click();
  });
  RunMainCaption("Draft");
  photographer.keepOpen.removeAll("FBdraft");
}

int Tour(const QString& folder) {
  QDir().mkpath(folder);
  Photographer photographer(folder);
  Watchdog watchdog(photographer);
  watchdog.Step("main window");
  photographer.keepOpen << "AUTOPLAYSKED";
  MAINMENU window;
  window.show();
  Wait(2500);
  photographer.Shoot(window, "MAINMENU");

  // The standings, as the main button shows them.
  watchdog.Step("standings");
  if (QAbstractButton* standings = window.MainCommand(5)) standings->click();
  Wait(300);

  // A team's roster window, from its name in the standings: the first team's, then a team's in
  // light colours and one's in dark colours, whose texts must read on their own backgrounds.
  watchdog.Step("roster window");
  const StandingsPanelState& area = MainScreen.StandingsArea;
  const auto rosterOf = [&](const std::string& name) {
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
  watchdog.Step("exhibition game");
  TourGameWindow(photographer);

  photographer.Finish();
  return photographer.faults ? 1 : 0;
}

}  // namespace
}  // namespace gv

int main(int argc, char** argv) {
  constexpr const char* Usage =
      "usage: gridvane_screenshots <folder>\n"
      "Opens the program's main windows in turn on the display and saves a picture of each into\n"
      "<folder>, with windows.txt listing each window's frame and the texts that do not fit.\n";
  if (gv::AnsweredHelp(argc, argv, Usage)) return 0;
  const gv::ToolArguments arguments = gv::ReadToolArguments("gridvane_screenshots", argc, argv, {}, 1, 1, Usage);
  if (!arguments.Usable) return gv::ToolUsageStatus;
  if (!gv::FolderCanBeWritten("gridvane_screenshots", arguments.Operands.front())) return gv::ToolUsageStatus;
  const QString folder = QString::fromStdString(arguments.Operands.front());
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
    status = gv::Tour(folder);
    QApplication::exit(status);
  });
  app.exec();
  return status;
}
