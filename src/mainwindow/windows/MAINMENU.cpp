#include "mainwindow/windows/MAINMENU.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

#include "league/DataTree.h"
#include "league/Edition.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Texts.h"

namespace gv {

MAINMENU::MAINMENU(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MAINMENU");
  setWindowTitle(QString::fromUtf8(ProductName));
  auto* central = new QWidget(this);
  setCentralWidget(central);
  CreateMainControls();
  leagueLabel_ = findChild<QLabel*>("LeagueFolderLabel");
  BuildMenus();

  QMenu* fileMenu = menuBar()->addMenu("&File");
  QAction* exitAction = fileMenu->addAction("E&xit");
  exitAction->setObjectName("ExitMenu");
  connect(exitAction, &QAction::triggered, this, [this] { ExitTheProgram(); });

  MainWindowHooks.EndRun = [] { qApp->quit(); };
  resize(1024, 700);
  ResizeMainMenu();
  RefreshLeagueCaption();
}

MAINMENU::~MAINMENU() { MainWindowHooks = MainWindowHooksState{}; }

void MAINMENU::Activate() {}

void MAINMENU::SetNews() {}

void MAINMENU::PaintNews() {}

void MAINMENU::RefreshLeagueCaption() {
  leagueLabel_->setText(QString::fromStdString(Cp1252ToUtf8(Folders.LeagueFolder)));
}

void MAINMENU::ExitTheProgram() {
  if (!finished_) {
    finished_ = true;
    gv::ExitTheProgram();
  }
}

void MAINMENU::closeEvent(QCloseEvent* event) {
  ExitTheProgram();
  event->accept();
}

}  // namespace gv
