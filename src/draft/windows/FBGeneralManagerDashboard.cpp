/*
 * Builds the dashboard's widgets once and keeps them in step with GmDashboard, the shared state
 * its routines work on. Actions with a wider effect pass through Act, which runs the routine and
 * then lets Paint redraw from that state. The check boxes and the two lists that say where the
 * tools apply store their value directly, as the widget already shows it. Activate belongs to each
 * opening: it fits the window, loads once, refreshes and paints.
 */
#include "draft/windows/FBGeneralManagerDashboard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "draft/GeneralManagerDashboard.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"

namespace gv {

namespace {

// These serve only as a ratio, 1.5, in FitToScreen; their unit does not matter.
constexpr double DesignWidth = 15000;
constexpr double DesignHeight = 10000;
constexpr double WidthFactor = 0.98;

QString Q(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// Names a new widget and hands it back in its own type, so that creating, naming and storing fit
// in one expression.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// The row of an item is the number stored in GmDashboard or passed to a routine. The order of the
// given items is therefore part of their meaning, and sorting them here would change what a choice
// does.
QComboBox* List(QWidget* parent, const std::vector<std::string>& items, const char* name) {
  auto* list = Named(new QComboBox(parent), name);
  for (const std::string& item : items) list->addItem(Q(item));
  return list;
}

QPushButton* Button(QWidget* parent, const char* text, const char* name) {
  auto* b = Named(new QPushButton(QString::fromLatin1(text), parent), name);
  // Push buttons in a dialog become candidates for the Enter key by default. Switched off, so that
  // Enter does not start a batch tool by accident.
  b->setAutoDefault(false);
  return b;
}

// The check boxes in the order of GmDashboard's fields below.
struct BoxSpec {
  const char* name;
  const char* text;
  // A pointer to a member, not to a value: it names which flag of a GmDashboardState the box
  // stands for, and is joined with GmDashboard when a click is stored or the box is painted.
  bool GmDashboardState::*field;
};
// The position in this table is also the position in boxes_, and it decides the frame: the first
// nine go under the roster manager tools, the last two under the roster limit tools. A new entry
// also needs the size of boxes_ and the loops that run to 11 changed, and ManagerBoxCount too if
// it belongs to the first group.
const BoxSpec Boxes[] = {
    {"ACTIVECheck", "All Active - Set all Players To Active Status.", &GmDashboardState::ACTIVECheck},
    {"ClearGameDayStatusCheck", "Clear Game Day Status - Set All To Active Every Game.",
     &GmDashboardState::ClearGameDayStatusCheck},
    {"USAGECheck", "Real Usage - Set All Players To Real Life Usage Targets And Coach Settings.",
     &GmDashboardState::USAGECheck},
    {"ClearDepthCheck", "Clear Depth Charts.", &GmDashboardState::ClearDepthCheck},
    {"DepthChartsCheck", "Generate Default Depth Charts", &GmDashboardState::DepthChartsCheck},
    {"ClearLineupsCheck", "Clear Lineups", &GmDashboardState::ClearLineupsCheck},
    {"AUTOFILLCheck", "Autofill Lineups - Fill Empty Lineup Slots.", &GmDashboardState::AUTOFILLCheck},
    {"ClearGamesAvailableCheck", "Clear Games Available Range - Set Players Available Every Week.",
     &GmDashboardState::ClearGamesAvailableCheck},
    {"DEFAULTCOACHCheck", "Default Coaches - Generate Default Coaches.", &GmDashboardState::DEFAULTCOACHCheck},
    {"ReduceRostersToFULLimitCheck", "Reduce Rosters To MAX League Limit",
     &GmDashboardState::ReduceRostersToFULLimitCheck},
    {"SetAllRostersToLeagueLimitCheck", "Set Active Rosters To League Limit For Next Game",
     &GmDashboardState::SetAllRostersToLeagueLimitCheck},
};
// The index at which the second group starts: boxes 0 to 8 are built by the first loop, boxes 9
// and 10 by the second.
constexpr int ManagerBoxCount = 9;

}  // namespace

FBGeneralManagerDashboard::FBGeneralManagerDashboard(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBGeneralManagerDashboard"));
  setWindowTitle(QString::fromLatin1(DashboardCaption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this, true);
  auto* layout = new QVBoxLayout(this);

  auto* menus = Named(new QMenuBar(this), "MenuBar");
  QMenu* gms = menus->addMenu(QStringLiteral("General Managers"));
  QAction* gmComputer = gms->addAction(QStringLiteral("Set All General Managers To Computer"));
  gmComputer->setObjectName(QStringLiteral("SetAllGeneralManagersMENU(1)"));
  QAction* gmHuman = gms->addAction(QStringLiteral("Set All General Managers To Human"));
  gmHuman->setObjectName(QStringLiteral("SetAllGeneralManagersMENU(2)"));
  QMenu* coaches = menus->addMenu(QStringLiteral("Coaches"));
  QAction* coachComputer = coaches->addAction(QStringLiteral("Set All Coaches To Computer"));
  coachComputer->setObjectName(QStringLiteral("AllCoachesMENU(1)"));
  QAction* coachHuman = coaches->addAction(QStringLiteral("Set All Coaches To Human"));
  coachHuman->setObjectName(QStringLiteral("AllCoachesMENU(2)"));
  QMenu* legacy = menus->addMenu(QStringLiteral("Legacy League"));
  QAction* rookies = legacy->addAction(QStringLiteral("Rookies"));
  rookies->setObjectName(QStringLiteral("LegacyRookiesMenu"));
  QAction* retirements = legacy->addAction(QStringLiteral("Retirements"));
  retirements->setObjectName(QStringLiteral("LegacyRetirementsMenus"));
  layout->setMenuBar(menus);

  grid_ = MakeGridTable(this);
  grid_->setObjectName(QStringLiteral("TeamGrid"));
  layout->addWidget(grid_, 1);

  auto* tools = new QHBoxLayout;
  auto* manager = Named(new QGroupBox(QStringLiteral("Roster Manager Tools"), this), "RosterManagerFrame");
  auto* managerLayout = new QVBoxLayout(manager);
  auto* coachingRow = new QHBoxLayout;
  coachingRow->addWidget(Named(new QLabel(QStringLiteral("Apply Roster Management Tools To:"), manager), "ApplyCoachingLabel"));
  applyCoachingTools_ = List(manager, ApplyCoachingToolsItems(), "ApplyCoachingToolsList");
  coachingRow->addWidget(applyCoachingTools_);
  managerLayout->addLayout(coachingRow);
  for (int i = 0; i < ManagerBoxCount; ++i) {
    boxes_[i] = Named(new QCheckBox(QString::fromLatin1(Boxes[i].text), manager), Boxes[i].name);
    managerLayout->addWidget(boxes_[i]);
  }
  auto* executeManager = Button(manager, "Execute Roster Manager Tools", "ExecuteRosterManagementCommand");
  managerLayout->addWidget(executeManager);
  tools->addWidget(manager, 1);

  auto* limits = Named(new QGroupBox(QStringLiteral("Roster Limit Tools"), this), "RosterLimitFrame");
  auto* limitsLayout = new QGridLayout(limits);
  limitsLayout->addWidget(Named(new QLabel(QStringLiteral("ACTIVE Roster Limit"), limits), "RosterLimitLabel"), 0, 0);
  rosterLimit_ = List(limits, RosterLimitItems(), "RosterLimitList");
  limitsLayout->addWidget(rosterLimit_, 0, 1);
  limitsLayout->addWidget(Named(new QLabel(QStringLiteral("MAX Roster Limit"), limits), "RosterLimitFULLLabel"), 1, 0);
  rosterLimitFull_ = List(limits, RosterLimitFullItems(), "RosterLimitFULLlist");
  limitsLayout->addWidget(rosterLimitFull_, 1, 1);
  auto* note = Named(new QLabel(QStringLiteral("MAX roster limit tool is not available for leagues using transaction dates."), limits),
                     "TransactionDatesLabel");
  note->setWordWrap(true);
  limitsLayout->addWidget(note, 2, 0, 1, 2);
  limitsLayout->addWidget(Named(new QLabel(QStringLiteral("Apply Roster Limit Tools To:"), limits), "ApplyRosterLabel"), 3, 0);
  applyRosterTools_ = List(limits, ApplyRosterToolsItems(), "ApplyRosterToolsList");
  limitsLayout->addWidget(applyRosterTools_, 3, 1);
  for (int i = ManagerBoxCount; i < 11; ++i) {
    boxes_[i] = Named(new QCheckBox(QString::fromLatin1(Boxes[i].text), limits), Boxes[i].name);
    // Rows 0 to 3 are taken, so box 9 lands in row 4 + 9 - 9 = 4 and box 10 in row 5. The button
    // below sits in row 6; one more box here would need it moved down.
    limitsLayout->addWidget(boxes_[i], 4 + i - ManagerBoxCount, 0, 1, 2);
  }
  auto* executeLimits = Button(limits, "Execute Roster Limit Tools", "ExecuteRosterToolsCommand");
  limitsLayout->addWidget(executeLimits, 6, 0, 1, 2);
  // The empty row 7 takes up the spare height, which keeps the rows above close together when the
  // frame beside it is taller.
  limitsLayout->setRowStretch(7, 1);
  tools->addWidget(limits, 1);
  layout->addLayout(tools);

  auto* buttons = new QHBoxLayout;
  auto* draft = Button(this, "Draft", "DraftCommand");
  auto* rosters = Button(this, "Rosters", "RostersCommand");
  auto* exit = Button(this, "Exit", "ExitCommand");
  buttons->addWidget(draft);
  buttons->addWidget(rosters);
  buttons->addStretch(1);
  buttons->addWidget(exit);
  layout->addLayout(buttons);

  for (int i = 0; i < 11; ++i) {
    // The member pointer is copied into the handler, so it does not depend on the loop variable
    // once the constructor has ended. The signal clicked carries the box's new state and is not
    // sent by setChecked, so Paint does not write back through here.
    connect(boxes_[i], &QCheckBox::clicked, this, [field = Boxes[i].field](bool on) { GmDashboard.*field = on; });
  }
  connect(applyCoachingTools_, qOverload<int>(&QComboBox::activated), this,
          [](int i) { GmDashboard.ApplyCoachingToolsIndex = i; });
  connect(applyRosterTools_, qOverload<int>(&QComboBox::activated), this,
          [](int i) { GmDashboard.ApplyRosterToolsIndex = i; });
  // The outer function holds the window for Act, the inner one a copy of the row, because Act
  // calls its action without arguments.
  connect(rosterLimit_, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { Act([i] { DashboardRosterLimitClick(i); }); });
  connect(rosterLimitFull_, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { Act([i] { DashboardRosterLimitFullClick(i); }); });
  connect(grid_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int col) { Act([row, col] { DashboardGridDoubleClick(row, col); }); });
  connect(executeManager, &QPushButton::clicked, this, [this] { Act([] { ExecuteRosterManagerTools(); }); });
  connect(executeLimits, &QPushButton::clicked, this, [this] { Act([] { ExecuteRosterLimitTools(); }); });
  // For the managers and the coaches alike 1 means computer and 2 human, the same numbers as in
  // the object names of the menu entries.
  connect(gmComputer, &QAction::triggered, this, [this] { Act([] { SetAllGeneralManagers(1); }); });
  connect(gmHuman, &QAction::triggered, this, [this] { Act([] { SetAllGeneralManagers(2); }); });
  connect(coachComputer, &QAction::triggered, this, [this] { Act([] { SetAllCoaches(1); }); });
  connect(coachHuman, &QAction::triggered, this, [this] { Act([] { SetAllCoaches(2); }); });
  // One routine serves both entries; the file name tells it which log is meant.
  connect(rookies, &QAction::triggered, this, [this] { Act([] { DashboardLegacyLog("Rookies.txt"); }); });
  connect(retirements, &QAction::triggered, this, [this] { Act([] { DashboardLegacyLog("Retirements.txt"); }); });
  connect(draft, &QPushButton::clicked, this, [this] { Act([] { DashboardDraftCommand(); }); });
  connect(rosters, &QPushButton::clicked, this, [this] { Act([] { DashboardRostersCommand(); }); });
  connect(exit, &QPushButton::clicked, this, [this] { hide(); });
  FitToScreen();
}

// Defined after its uses, which is allowed because the template is instantiated within this source
// file. Each lambda has a type of its own, so a call from another source file would find no
// definition to link with.
template <class Action>
void FBGeneralManagerDashboard::Act(Action action) {
  // While Paint fills the widgets, a signal that leads back here is dropped; otherwise a redraw
  // could start a routine and a second redraw inside the first.
  if (painting_) return;
  action();
  Paint();
}

void FBGeneralManagerDashboard::FitToScreen() {
  int width = WindowLook.ScreenPixelWidth, height = WindowLook.ScreenPixelHeight;
  if (width <= 0 || height <= 0) {
    width = 1024;
    height = 768;
  }
  const double formAspect = DesignWidth / DesignHeight;
  const double screenAspect = static_cast<double>(width) / height;
  // On a screen wider in shape than 1.5 the second term is the smaller: 1920 by 1080 gives 0.98 x
  // 1.5 / 1.778, about 0.827, a width of 1587. On 1024 by 768 the plain 0.98 holds and the width
  // is 1003.
  const double w = width * std::min(WidthFactor, WidthFactor * formAspect / screenAspect);
  // The height in the design shape is capped at 0.95 of the screen. On 1920 by 1080 it would be
  // 1058 and becomes 1026, so the window is then a little flatter than the design.
  resize(static_cast<int>(w), std::min(static_cast<int>(w / formAspect), static_cast<int>(height * 0.95)));
  // Centred across the screen with a thin gap on top: for that screen x is 166 and y is 10. It is
  // worked out from the uncapped height.
  move(static_cast<int>((width - w) / 2), static_cast<int>(w / formAspect * 0.01));
}

void FBGeneralManagerDashboard::Activate() {
  FitToScreen();
  // The load runs once in the life of this window object; later openings reach DashboardActivate
  // alone and keep what GmDashboard holds by then.
  if (!loaded_) {
    loaded_ = true;
    DashboardLoad();
  }
  DashboardActivate();
  Paint();
}

void FBGeneralManagerDashboard::Paint() {
  // Has to be set before the first widget is touched and cleared after the last, as Act relies on
  // it. An early return added between the two would leave the window deaf to the actions that use
  // Act.
  painting_ = true;
  const GmDashboardState& W = GmDashboard;
  {
    // Setting a row from code does not send activated, the signal the handlers use; the blockers
    // silence the lists' other change signals as well.
    const QSignalBlocker b1(rosterLimit_), b2(rosterLimitFull_), b3(applyRosterTools_), b4(applyCoachingTools_);
    rosterLimit_->setCurrentIndex(W.RosterLimitIndex);
    rosterLimitFull_->setCurrentIndex(W.RosterLimitFullIndex);
    applyRosterTools_->setCurrentIndex(W.ApplyRosterToolsIndex);
    applyCoachingTools_->setCurrentIndex(W.ApplyCoachingToolsIndex);
  }
  for (int i = 0; i < 11; ++i) boxes_[i]->setChecked(W.*(Boxes[i].field));
  ShowGridData(*grid_, W.Grid);
  painting_ = false;
}

}  // namespace gv
