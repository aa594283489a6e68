/*
 * Shows one team's kind of general manager and its four priorities, with the shared
 * GeneralManagersWindow as the single source of what is drawn. The constructor builds the widgets
 * and ties each user action to a routine that changes that state; Paint then copies the state back
 * into the widgets. Activate has to run before the window is of use, because it fills the state
 * and the team list. Signals of the list and the scroll bars are blocked while they are filled, so
 * that drawing does not count as a user action.
 */
#include "draft/windows/FBDRAFTGENERALMANAGERS.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "draft/GeneralManagersWindow.h"
#include "draft/windows/DraftWindows.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"

namespace gv {

namespace {

constexpr double DesignWidth = 9000;
constexpr double DesignHeight = 6000;
constexpr double WidthFactor = 0.8;

// The model's texts are Windows-1252 bytes, while fromStdString reads UTF-8. An e with an acute
// accent is the single byte 0xE9 in the model and would be malformed without the conversion.
QString Q(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

}  // namespace

FBDRAFTGENERALMANAGERS::FBDRAFTGENERALMANAGERS(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBDRAFTGENERALMANAGERS"));
  setWindowTitle(QString::fromLatin1(GeneralManagersCaption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this, true);
  auto* layout = new QHBoxLayout(this);
  auto* menus = new QMenuBar(this);
  QMenu* tools = menus->addMenu(QStringLiteral("Tools"));
  QAction* allHuman = tools->addAction(QStringLiteral("All Human General Managers"));
  allHuman->setObjectName(QStringLiteral("AllHumanMenu"));
  QAction* allComputer = tools->addAction(QStringLiteral("All Computer General Managers"));
  allComputer->setObjectName(QStringLiteral("AllComputerMenu"));
  layout->setMenuBar(menus);

  teamList_ = new QListWidget(this);
  teamList_->setObjectName(QStringLiteral("TeamList"));
  layout->addWidget(teamList_, 1);
  auto* right = new QVBoxLayout;
  frame_ = new QGroupBox(QStringLiteral("Draft General Managers"), this);
  frame_->setObjectName(QStringLiteral("Frame1"));
  auto* frameLayout = new QVBoxLayout(frame_);
  teamLabel_ = new QLabel(frame_);
  teamLabel_->setObjectName(QStringLiteral("TeamLabel"));
  teamLabel_->setAlignment(Qt::AlignCenter);
  // A label does not fill its own background by default; without this the team's back colour set
  // in Paint would not show.
  teamLabel_->setAutoFillBackground(true);
  frameLayout->addWidget(teamLabel_);
  auto* gm = new QGroupBox(QStringLiteral("General Manager"), frame_);
  gm->setObjectName(QStringLiteral("GMFrame"));
  auto* gmLayout = new QHBoxLayout(gm);
  const char* optionTexts[2] = {"Human", "Computer"};
  for (int i = 0; i < 2; ++i) {
    options_[i] = new QRadioButton(QString::fromLatin1(optionTexts[i]), gm);
    options_[i]->setObjectName(QStringLiteral("GMOption(%1)").arg(i + 1));
    gmLayout->addWidget(options_[i]);
    // The signal clicked comes from the user and not from setChecked, so Paint can set the buttons
    // without calling the routine again. Button 0 stands for GmOption 1, button 1 for GmOption 2.
    connect(options_[i], &QRadioButton::clicked, this, [this, i] {
      GeneralManagersChooseOption(i + 1);
      Paint();
    });
  }
  frameLayout->addWidget(gm);
  auto* priorities = new QGroupBox(QStringLiteral("Draft Priorities"), frame_);
  priorities->setObjectName(QStringLiteral("PrioritiesFrame"));
  auto* grid = new QGridLayout(priorities);
  const char* captions[4] = {"Offense", "Defense", "Special Teams", "Youth"};
  for (int k = 0; k < 4; ++k) {
    auto* caption = new QLabel(QString::fromLatin1(captions[k]), priorities);
    caption->setObjectName(QStringLiteral("PriorityLabel(%1)").arg(k));
    scrolls_[k] = new QScrollBar(Qt::Horizontal, priorities);
    scrolls_[k]->setObjectName(QStringLiteral("PriorityScroll(%1)").arg(k));
    // A new scroll bar stands at 0, so this range moves it to 1 and emits valueChanged. The
    // handler is connected further down, which keeps that first move out of the model.
    scrolls_[k]->setRange(1, 10);
    scrolls_[k]->setPageStep(1);
    scrolls_[k]->setMinimumWidth(120);
    counts_[k] = new QLabel(priorities);
    counts_[k]->setObjectName(QStringLiteral("PriorityCountLabel(%1)").arg(k));
    counts_[k]->setMinimumWidth(24);
    grid->addWidget(caption, k, 0);
    grid->addWidget(scrolls_[k], k, 1);
    grid->addWidget(counts_[k], k, 2);
    connect(scrolls_[k], &QScrollBar::valueChanged, this, [this, k](int value) {
      GeneralManagersPriorityChanged(k, value);
      Paint();
    });
  }
  frameLayout->addWidget(priorities);
  right->addWidget(frame_);
  auto* ok = new QPushButton(QStringLiteral("Ok"), this);
  ok->setObjectName(QStringLiteral("OkCommand"));
  ok->setAutoDefault(false);
  right->addWidget(ok, 0, Qt::AlignHCenter);
  right->addStretch(1);
  layout->addLayout(right, 2);

  connect(teamList_, &QListWidget::currentRowChanged, this, [this](int row) {
    GeneralManagersChooseTeam(row);
    Paint();
  });
  // The numbers differ from those of the option buttons: here 0 means human and 1 computer, there
  // 1 and 2.
  connect(allHuman, &QAction::triggered, this, [this] {
    GeneralManagersSetAll(0);
    Paint();
  });
  connect(allComputer, &QAction::triggered, this, [this] {
    GeneralManagersSetAll(1);
    Paint();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    GeneralManagersOk();
    hide();
  });
  resize(DraftWindowSize(DesignWidth, DesignHeight, WidthFactor));
}

void FBDRAFTGENERALMANAGERS::Activate() {
  resize(DraftWindowSize(DesignWidth, DesignHeight, WidthFactor));
  GeneralManagersActivate();
  // Clearing and filling the list can change its current row, which would choose a team. The list
  // is cleared first, so a second opening does not double the names.
  const QSignalBlocker block(teamList_);
  teamList_->clear();
  for (const std::string& name : GeneralManagersWindow.TeamListItems) teamList_->addItem(Q(name));
  Paint();
}

void FBDRAFTGENERALMANAGERS::Paint() {
  const GeneralManagersWindowState& W = GeneralManagersWindow;
  {
    // Activate calls this with the list already blocked. A blocker restores the state it found, so
    // the list stays blocked until Activate ends.
    const QSignalBlocker block(teamList_);
    teamList_->setCurrentRow(W.TeamListRow);
  }
  // Qt refuses to uncheck the checked button of an exclusive group. With the rule lifted, a
  // GmOption other than 1 or 2 can leave both buttons clear.
  for (int i = 0; i < 2; ++i) options_[i]->setAutoExclusive(false);
  for (int i = 0; i < 2; ++i) options_[i]->setChecked(W.GmOption == i + 1);
  for (int i = 0; i < 2; ++i) options_[i]->setAutoExclusive(true);
  frame_->setTitle(Q(W.FrameCaption));
  teamLabel_->setText(Q(W.TeamLabel));
  // The label's present palette is the starting point, so a colour that is not valid leaves the
  // one now shown in place.
  QPalette palette = teamLabel_->palette();
  if (const QColor fore = GridStoredColor(W.TeamLabelTextColor); fore.isValid()) palette.setColor(QPalette::WindowText, fore);
  if (const QColor back = GridStoredColor(W.TeamLabelBackColor); back.isValid()) palette.setColor(QPalette::Window, back);
  teamLabel_->setPalette(palette);
  for (int k = 0; k < 4; ++k) {
    const QSignalBlocker block(scrolls_[k]);
    scrolls_[k]->setValue(W.Priorities[k]);
    counts_[k]->setText(QString::number(W.Priorities[k]));
  }
}

}  // namespace gv
