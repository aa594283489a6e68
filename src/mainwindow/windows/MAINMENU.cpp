#include "mainwindow/windows/MAINMENU.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/HostPaths.h"
#include "platform/qt/ScreenFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <utility>

#include <algorithm>
#include <vector>

#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/NewsLoad.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "players/CareerTotals.h"

namespace gv {

namespace {
// How often an activation waiting for another window to close looks again.
constexpr int ActivationWaitMs = 50;
}  // namespace

MAINMENU::MAINMENU(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MAINMENU");
  setWindowTitle(QString::fromUtf8(ProductName));
  auto* central = new QWidget(this);
  setCentralWidget(central);
  CreateMainControls();
  leagueLabel_ = findChild<QLabel*>("LeagueFolderLabel");
  BuildMenus();

  // The window's cancel button, kept off-screen: only the Esc key reaches it.
  auto* exitCommand = new QPushButton("Exit", central);
  exitCommand->setObjectName("ExitCommand");
  exitCommand->setGeometry(-99, -99, 1, 1);
  exitCommand->setFocusPolicy(Qt::NoFocus);
  exitCommand->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(exitCommand, &QPushButton::clicked, this, [this] { OnExitCommand(); });
  exitCommand_ = exitCommand;

  ShowBackgroundTexture();
  if (auto* current = findChild<QLabel*>("CurrentLabel")) current->clear();
  if (auto* message = findChild<QLabel*>("MessageLabel")) message->clear();

  MainWindowHooks.Activate = [this] { Activate(); };
  MainWindowHooks.SetNews = [this] { SetNews(); };
  MainWindowHooks.PaintNews = [this] { PaintNews(); };
  MainWindowHooks.EndRun = [] { qApp->quit(); };
  // The main screen takes most of the free part of the screen; its layout scales to any size.
  resize(ScaledToScreen(ScreenArea().size(), 0.95));
  ResizeMainMenu();
  RefreshLeagueCaption();
  LoadSplashScreen();
}

// The program folder's texture behind the main screen; without it the window keeps its
// plain background.
void MAINMENU::ShowBackgroundTexture() {
  const auto file = MapPath(Folders.ProgramFolder + "\\" + BackgroundTextureFile);
  QPixmap texture;
  if (!file || !texture.load(QString::fromStdString(file->string()))) return;
  QPalette shown = palette();
  shown.setBrush(QPalette::Window, QBrush(texture));
  setPalette(shown);
  setAutoFillBackground(true);
  KeepMenuBarsPlain(*this);
  if (auto* image = findChild<QLabel*>("MainMenuTextureImage")) image->setPixmap(texture);
}

MAINMENU::~MAINMENU() { MainWindowHooks = MainWindowHooksState{}; }

void MAINMENU::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The first activation runs once the window is up, so the windows it may open (the
  // opening window, the season installation) open over a shown main window.
  if (!activatedOnce_) {
    activatedOnce_ = true;
    RequestActivation(true);
  }
}

void MAINMENU::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Back in front after a game, the scheduled games or any other window: the league is read
  // again, so the standings and the games lists show what was played meanwhile.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && activatedOnce_ && !finished_)
    RequestActivation();
}

void MAINMENU::RequestActivation(bool first) {
  firstActivationPending_ = firstActivationPending_ || first;
  if (activationPending_) return;
  activationPending_ = true;
  QTimer::singleShot(0, this, [this] { RunRequestedActivation(); });
}

void MAINMENU::RunRequestedActivation() {
  if (finished_) {
    activationPending_ = false;
    return;
  }
  // Brought to the front while another window holds the program (the window closed before it
  // handed this one the focus as the next opened, or the user clicked it): the activation
  // waits until that window is closed.
  if (!firstActivationPending_ && AnotherWindowHoldsTheProgram()) {
    QTimer::singleShot(ActivationWaitMs, this, [this] { RunRequestedActivation(); });
    return;
  }
  activationPending_ = false;
  firstActivationPending_ = false;
  Activate();
}

// A window shown over this one that holds the program until it closes. The activation reads
// the league again, which loads every team in turn into the slot a team's window has its
// team in: that window's close would then save the last team read over its own.
bool MAINMENU::AnotherWindowHoldsTheProgram() const {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal != this;
}

bool MAINMENU::AnotherWindowShown() const {
  if (AnotherWindowHoldsTheProgram()) return true;
  for (const QWidget* w : QApplication::topLevelWidgets()) {
    if (w == this || !w->isVisible() || w->isMinimized()) continue;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool) return true;
  }
  return false;
}

void MAINMENU::Activate() {
  // A window that this activation opens may close into another activation: that one waits.
  if (activating_) return;
  activating_ = true;
  if (auto* projection = findChild<QWidget*>("ProjectionCommand"))
    MainScreen.ProjectionCommandVisible = !projection->isHidden();
  // The first start's offer of a season opens over the main window alone, never over a window
  // the user has opened.
  ActivateMainScreen(!AnotherWindowShown());
  if (auto* year = findChild<QLabel*>("YearLabel")) {
    year->setText(QString::fromStdString(MainScreen.YearCaption));
    year->repaint();
  }
  ApplyMenuStates();
  ResizeMainMenu();
  setWindowTitle(QString::fromUtf8(ProductName));
  activating_ = false;
}

void MAINMENU::SetNews() {
  if (!PrepareNewsPage()) return;
  RefreshLeagueCaption();
  LoadNewsTables();
  PaintNews();
  LoadCareerTotals();
}

// PaintNews and DisplayLeagueLogo: MAINMENUPaint.cpp.

void MAINMENU::RefreshLeagueCaption() {
  const std::string caption = LeagueFolderShownName(Folders.LeagueFolder);
  if (leagueLabel_) leagueLabel_->setText(QString::fromStdString(Cp1252ToUtf8(caption)));
}

void MAINMENU::OnExitCommand() {
  // While a game session is on, Esc is ignored like the main buttons.
  if (Session.GameSessionActive == "Y") return;
  WriteShutdownMarker("Closed");
  ExitTheProgram();
}

void MAINMENU::ExitTheProgram() {
  if (!finished_) {
    finished_ = true;
    gv::ExitTheProgram();
  }
}

// Asks every other shown window of the program to close, the game window first: one that
// refuses (the user said No to ending the game in progress) keeps the program running. Windows
// that agreed before it stay closed.
bool MAINMENU::OtherWindowsClosed() {
  std::vector<QPointer<QWidget>> shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == this || !w->isVisible()) continue;
    const Qt::WindowType type = w->windowType();
    if (type != Qt::Window && type != Qt::Dialog) continue;
    shown.emplace_back(w);
  }
  std::stable_partition(shown.begin(), shown.end(),
                        [](const QPointer<QWidget>& w) { return w->objectName() == "GAMEFORM"; });
  for (const QPointer<QWidget>& w : shown) {
    // Closing one window may have closed or hidden another already.
    if (w.isNull() || !w->isVisible()) continue;
    if (!w->close()) return false;
  }
  return true;
}

void MAINMENU::closeEvent(QCloseEvent* event) {
  // The close box (or the desktop) ends the run once every other window agreed to close;
  // after the exit itself nothing more is cleaned up.
  if (!finished_ && !OtherWindowsClosed()) {
    event->ignore();
    return;
  }
  event->accept();
  if (!finished_) {
    finished_ = true;
    CloseMainWindow();
    // The run ends with the main window, also while another window (a game's) is still open.
    MainWindowHooks.EndRun();
  }
}

}  // namespace gv
