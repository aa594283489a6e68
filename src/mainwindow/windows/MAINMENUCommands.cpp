#include <QAbstractButton>

#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/windows/MAINMENU.h"

namespace gv {

void MAINMENU::BuildMenus() {}

void MAINMENU::ApplyMenuStates() {}

void MAINMENU::OnMainCommand(int index) {
  ClickMainCommand(index);
  if (QAbstractButton* button = MainCommand(index)) button->setChecked(false);
}

}  // namespace gv
