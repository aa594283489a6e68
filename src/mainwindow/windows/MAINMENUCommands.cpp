#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <map>

#include "datatools/RosterTools.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/windows/MAINMENU.h"

namespace gv {

// The menu bar from the core's list: each menu and item named by its control name, so the
// menus' states (SharedScreen.MenuEnabled) and tests find them by name.
void MAINMENU::BuildMenus() {
  std::map<std::string, QMenu*> menus;
  for (const MainMenuEntry& entry : MainMenuEntries()) {
    const std::string parent = entry.parent;
    const QString caption = QString::fromUtf8(entry.caption);
    if (entry.isMenu) {
      QMenu* menu = parent.empty() ? menuBar()->addMenu(caption) : menus.at(parent)->addMenu(caption);
      menu->setObjectName(entry.control);
      menu->menuAction()->setObjectName(QString(entry.control) + "Action");
      menus[entry.control] = menu;
      continue;
    }
    QAction* action = menus.at(parent)->addAction(caption);
    action->setObjectName(entry.control);
    const std::string control = entry.control;
    connect(action, &QAction::triggered, this, [this, control] { OnMenuCommand(control); });
  }
  if (DeveloperToolsShown()) BuildAuthorButtons();
  ApplyMenuStates();
}

// The author's buttons: two reachable only through their access keys (kept just off the
// window's edge, so Alt+D and Alt+L still press them) and "Projection Year Advancement", which
// is created invisible: one click rewrites teams 1 to 48 without a question, so nothing shows it.
void MAINMENU::BuildAuthorButtons() {
  QWidget* central = centralWidget();
  auto* tools = new QPushButton("&D", central);
  tools->setObjectName("TamselsToolsCommand");
  tools->setGeometry(-99, -99, 2, 2);
  connect(tools, &QPushButton::clicked, this, [] { RunAuthorToolsCommand(); });
  auto* dataTool = new QPushButton("&L", central);
  dataTool->setObjectName("Command1");
  dataTool->setGeometry(-999, -99, 1, 1);
  connect(dataTool, &QPushButton::clicked, this, [] { RunAuthorDataToolCommand(); });
  auto* projection = new QPushButton("Projection Year Advancement", central);
  projection->setObjectName("ProjectionCommand");
  projection->adjustSize();
  projection->move(4, 4);
  projection->setVisible(false);
  connect(projection, &QPushButton::clicked, this, [projection] {
    MainScreen.ProjectionCommandVisible = !projection->isHidden();
    RunProjectionCommand();
    if (!MainScreen.ProjectionCommandVisible) projection->hide();
  });
  // "Take Out Clean Best Of Names": kept out of sight; only its click handler runs the tool.
  auto* cleanNames = new QPushButton("Take Out Clean Best Of Names", central);
  cleanNames->setObjectName("CleanBestOfNamesCommand");
  cleanNames->setVisible(false);
  connect(cleanNames, &QPushButton::clicked, this, [] { CleanBestOfNames(); });
}

void MAINMENU::ApplyMenuStates() {
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
    const bool enabled = MenuItemEnabled(menu->objectName().toStdString());
    menu->setEnabled(enabled);
    menu->menuAction()->setEnabled(enabled);
  }
  for (QAction* action : menuBar()->findChildren<QAction*>()) {
    const std::string name = action->objectName().toStdString();
    if (!name.empty() && !action->menu()) action->setEnabled(MenuItemEnabled(name));
  }
  for (int i = 0; i < MainCommandCount; ++i)
    if (QAbstractButton* button = MainCommand(i)) button->setEnabled(SharedScreen.MainCommandEnabled[static_cast<size_t>(i)]);
}

void MAINMENU::OnMainCommand(int index) {
  // While the hourglass shows, a long operation is under way: the click is ignored.
  const QCursor* pointer = QApplication::overrideCursor();
  if (pointer == nullptr || pointer->shape() != Qt::WaitCursor) ClickMainCommand(index);
  // Released after every click, whatever the command did.
  if (QAbstractButton* button = MainCommand(index)) button->setChecked(false);
  ApplyMenuStates();
}

void MAINMENU::OnMenuCommand(const std::string& control) {
  RunMenuCommand(control);
  ApplyMenuStates();
}

}  // namespace gv
