#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

#include "mainwindow/MainScreenState.h"
#include "mainwindow/windows/MAINMENU.h"

namespace gv {
namespace {

QLabel* NamedLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

// A plain row of buttons and the named controls, until the window's own layout is built.
void MAINMENU::CreateMainControls() {
  QWidget* central = centralWidget();
  for (int i = 0; i < MainCommandCount; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(MainCommandCaptions[static_cast<size_t>(i)]), central);
    button->setObjectName(QString("MainCommand_%1").arg(i));
    button->setCheckable(true);
    button->setGeometry(10 + i * 58, 10, 56, 28);
    connect(button, &QPushButton::clicked, this, [this, i] { OnMainCommand(i); });
    mainCommand_[static_cast<size_t>(i)] = button;
  }
  for (const char* name : {"Picture1", "Picture2", "SplashPicture"}) {
    auto* panel = new QWidget(central);
    panel->setObjectName(name);
  }
  for (const char* name : {"CurrentLabel", "LeagueFolderLabel", "YearLabel", "SeasonModeLabel", "MessageLabel",
                           "RecentLeaguesLabel", "SplashLoadingLabel"})
    NamedLabel(central, name);
  auto* recent = new QListWidget(central);
  recent->setObjectName("RecentList");
}

void MAINMENU::ResizeMainMenu() {}

void MAINMENU::LoadSplashScreen() {}

void MAINMENU::HideSplashPanel() {
  if (auto* splash = findChild<QWidget*>("SplashPicture")) splash->hide();
}

QAbstractButton* MAINMENU::MainCommand(int index) const {
  if (index < 0 || index >= MainCommandCount) return nullptr;
  return mainCommand_[static_cast<size_t>(index)];
}

void MAINMENU::resizeEvent(QResizeEvent* event) { QMainWindow::resizeEvent(event); }

bool MAINMENU::eventFilter(QObject* watched, QEvent* event) { return QMainWindow::eventFilter(watched, event); }

}  // namespace gv
