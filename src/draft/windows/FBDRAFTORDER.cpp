/*
 * Lets the user set up the draft order on a pick grid, with the shared DraftOrderWindow holding
 * what is drawn. User actions go to the DraftOrder routines, and Paint follows where the routine
 * can change more than the widget just used, such as the grid. Activate prepares that state and
 * the team list, so it has to run at each opening before the grid means anything. The team choice
 * is kept by the list itself between openings, as Paint leaves it alone.
 */
#include "draft/windows/FBDRAFTORDER.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "draft/DraftOrderWindow.h"
#include "draft/windows/DraftWindows.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"

namespace gv {

namespace {

// Only the ratio of these two, 1.5, enters the size. With the factor 0.97 a 1920 by 1080 screen
// gives about 1571 by 1047; a 1024 by 768 screen meets the 0.95 width cap and gives about 972 by
// 648.
constexpr double DesignWidth = 12000;
constexpr double DesignHeight = 8000;
constexpr double WidthFactor = 0.97;

QString Q(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

QLabel* Label(QWidget* parent, const char* text, const char* name) {
  auto* l = new QLabel(QString::fromLatin1(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

}  // namespace

FBDRAFTORDER::FBDRAFTORDER(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBDRAFTORDER"));
  setWindowTitle(QString::fromLatin1(DraftOrderCaption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this, true);
  auto* layout = new QVBoxLayout(this);
  auto* menus = new QMenuBar(this);
  menus->setObjectName(QStringLiteral("MenuBar"));
  QMenu* tools = menus->addMenu(QStringLiteral("Tools"));
  QAction* clear = tools->addAction(QStringLiteral("Clear Draft Order"));
  clear->setObjectName(QStringLiteral("ClearDraftOrderMenu"));
  QAction* random = tools->addAction(QStringLiteral("Set Random Draft Order"));
  random->setObjectName(QStringLiteral("RandomDraftOrderMenu"));
  QAction* print = menus->addAction(QStringLiteral("View/Print Draft Grid"));
  print->setObjectName(QStringLiteral("PrintDraftGridMenu"));
  // A dialog has no menu area of its own; the layout reserves the space for the bar above its
  // other contents.
  layout->setMenuBar(menus);

  auto* controls = new QHBoxLayout;
  controls->addWidget(Label(this, "Teams", "TeamsLabel"));
  teamList_ = new QComboBox(this);
  teamList_->setObjectName(QStringLiteral("TeamList"));
  teamList_->setPlaceholderText(QStringLiteral("Team List"));
  teamList_->setMinimumContentsLength(15);
  controls->addWidget(teamList_);
  controls->addWidget(Label(this, "Rounds", "RoundsLabel"));
  roundsList_ = new QComboBox(this);
  roundsList_->setObjectName(QStringLiteral("RoundsList"));
  for (int r = 1; r <= 50; ++r) roundsList_->addItem(QString::number(r));
  controls->addWidget(roundsList_);
  auto* style = new QGroupBox(QStringLiteral("Draft Style"), this);
  style->setObjectName(QStringLiteral("DraftStyleFrame"));
  auto* styleLayout = new QHBoxLayout(style);
  loop_ = new QRadioButton(QStringLiteral("Loop"), style);
  loop_->setObjectName(QStringLiteral("DraftStyle(1)"));
  standard_ = new QRadioButton(QStringLiteral("Standard"), style);
  standard_->setObjectName(QStringLiteral("DraftStyle(2)"));
  styleLayout->addWidget(loop_);
  styleLayout->addWidget(standard_);
  controls->addWidget(style);
  controls->addStretch(1);
  controls->addWidget(Label(this, "* Pick already made.", "MadeLabel"));
  auto* ok = new QPushButton(QStringLiteral("Ok"), this);
  ok->setObjectName(QStringLiteral("OkCommand"));
  ok->setAutoDefault(false);
  controls->addWidget(ok);
  layout->addLayout(controls);
  grid_ = MakeGridTable(this);
  grid_->setObjectName(QStringLiteral("Grid"));
  layout->addWidget(grid_, 1);

  // The signal activated comes from a user's choice, not from setCurrentIndex, so filling the list
  // does not choose a team. No Paint is needed, as the box already shows the choice.
  connect(teamList_, qOverload<int>(&QComboBox::activated), this, [](int row) { DraftOrderChooseTeam(row); });
  // Row 0 holds "1", so the round count is the row plus one: choosing "7" sends row 6 as 7. Paint
  // takes the one off again.
  connect(roundsList_, qOverload<int>(&QComboBox::activated), this, [this](int row) {
    DraftOrderChooseRounds(row + 1);
    Paint();
  });
  connect(loop_, &QRadioButton::clicked, this, [] { DraftOrderChooseStyle(1); });
  connect(standard_, &QRadioButton::clicked, this, [] { DraftOrderChooseStyle(2); });
  // Just the cell's position goes along. A team picked in the list has reached the routines
  // earlier, through DraftOrderChooseTeam.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int col) {
    DraftOrderGridClick(row, col);
    Paint();
  });
  connect(clear, &QAction::triggered, this, [this] {
    DraftOrderClear();
    Paint();
  });
  connect(random, &QAction::triggered, this, [this] {
    DraftOrderRandom();
    Paint();
  });
  connect(print, &QAction::triggered, this, [] { DraftOrderPrint(); });
  connect(ok, &QPushButton::clicked, this, [this] {
    DraftOrderOk();
    hide();
  });
  resize(DraftWindowSize(DesignWidth, DesignHeight, WidthFactor));
}

void FBDRAFTORDER::Activate() {
  resize(DraftWindowSize(DesignWidth, DesignHeight, WidthFactor));
  DraftOrderActivate();
  const QSignalBlocker block(teamList_);
  teamList_->clear();
  for (const std::string& name : DraftOrderWindow.TeamListItems) teamList_->addItem(Q(name));
  // With no current row the box shows its placeholder, and the team of the last opening is no
  // longer shown as chosen.
  teamList_->setCurrentIndex(-1);
  Paint();
}

void FBDRAFTORDER::Paint() {
  const DraftOrderWindowState& W = DraftOrderWindow;
  {
    const QSignalBlocker block(roundsList_);
    // A RoundsListIndex of 0 becomes -1, which shows no round at all.
    roundsList_->setCurrentIndex(W.RoundsListIndex - 1);
  }
  // The exclusive rule is lifted while both buttons are set, since Qt would otherwise keep the
  // checked one checked. A StyleChoice of neither 1 nor 2 then clears both.
  loop_->setAutoExclusive(false);
  standard_->setAutoExclusive(false);
  loop_->setChecked(W.StyleChoice == 1);
  standard_->setChecked(W.StyleChoice == 2);
  loop_->setAutoExclusive(true);
  standard_->setAutoExclusive(true);
  ShowGridData(*grid_, W.Grid);
}

}  // namespace gv
