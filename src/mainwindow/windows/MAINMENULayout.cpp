#include <QAbstractButton>
#include <QEvent>
#include <QPushButton>
#include <QResizeEvent>

#include "mainwindow/MainScreenState.h"
#include "mainwindow/windows/MAINMENU.h"

namespace gv {

// A plain row of buttons until the window's own layout is built.
void MAINMENU::CreateMainButtons() {
  for (int i = 0; i < MainCommandCount; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(MainCommandCaptions[static_cast<size_t>(i)]), centralWidget());
    button->setObjectName(QString("MainCommand_%1").arg(i));
    button->setCheckable(true);
    button->setGeometry(10 + i * 58, 10, 56, 28);
    connect(button, &QPushButton::clicked, this, [this, i] { OnMainCommand(i); });
    mainCommand_[static_cast<size_t>(i)] = button;
  }
}

void MAINMENU::ResizeMainMenu() {}

void MAINMENU::LoadSplashScreen() {}

QAbstractButton* MAINMENU::MainCommand(int index) const {
  if (index < 0 || index >= MainCommandCount) return nullptr;
  return mainCommand_[static_cast<size_t>(index)];
}

void MAINMENU::resizeEvent(QResizeEvent* event) { QMainWindow::resizeEvent(event); }

bool MAINMENU::eventFilter(QObject* watched, QEvent* event) { return QMainWindow::eventFilter(watched, event); }

}  // namespace gv
