/*
 * Fills a fixed-size window from the shared MatchUp state: the offense's team name, the play
 * clock, two formation lists and three grids. Activate installs the clock's hooks, lets
 * matchup::Activate prepare the state, and then Paint copies that state into the controls. A pick
 * in a list goes to the matchup click function first, and the grids are then redrawn from the
 * state it leaves. The controls hold no data of their own, so a change to the state shows only
 * after one of the paint methods has run.
 */
#include "reports/windows/FBMATCH.h"

#include <QApplication>
#include <QFrame>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <string>
#include <vector>

#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "reports/MatchUp.h"

namespace gv {

namespace {

// The state keeps its strings in code page 1252, so they pass through UTF-8 to become Qt text.
QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

QLabel* Caption(QWidget* parent, const char* name, const char* text, QRect place) {
  auto* label = Named(new QLabel(QString::fromLatin1(text), parent), name);
  label->setGeometry(place);
  return label;
}

// The grids' columns, in twips, are drawn a little wider than designed so that the
// narrow "Adj" column holds its figure; the rows are one line high.
constexpr double GridScale = 1.2;
constexpr int GridRowPixels = 20;

// With both scroll bars off, the rectangle must have room for the rows: at 20 pixels a row, the
// 144 pixel high CoverGrid shows about seven.
QTableWidget* Grid(QWidget* parent, const char* name, QRect place) {
  QTableWidget* grid = MakeGridTable(parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->setWordWrap(false);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont font = grid->font();
  font.setPointSizeF(8);
  grid->setFont(font);
  grid->setGeometry(place);
  return grid;
}

// The heights are set last because the row count is read from the table ShowGridData has just
// filled.
void ShowGrid(QTableWidget& table, const GridData& data) {
  ShowGridData(table, data, GridScale);
  for (int r = 0; r < table.rowCount(); ++r) table.setRowHeight(r, GridRowPixels);
}

// Without the blocker, clear and setCurrentRow would emit currentRowChanged and run the click
// handlers for a row nobody picked. A chosen index of -1 leaves no row current.
void FillList(QListWidget& list, const std::vector<std::string>& items, int chosen) {
  const QSignalBlocker block(&list);
  list.clear();
  for (const std::string& item : items) list.addItem(Text(item));
  list.setCurrentRow(chosen);
}

}  // namespace

FBMATCH::FBMATCH(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromLatin1(matchup::WindowName));
  setWindowTitle(QString::fromLatin1(matchup::WindowCaption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());

  // Every control stands inside the one team frame; the play clock has a frame of its own.
  auto* frame = Named(new QFrame(this), "TeamFrame");
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setGeometry(8, 8, 830, 472);

  Caption(frame, "Label1", "Offensive Team:", QRect(10, 10, 110, 20));
  team_ = Caption(frame, "Label9", "", QRect(122, 10, 300, 20));
  // This bold copy of the label's font is used again for the play clock.
  QFont bold = team_->font();
  bold.setBold(true);
  team_->setFont(bold);

  Caption(frame, "Label2", "Offense", QRect(10, 40, 180, 18));
  offList_ = Named(new QListWidget(frame), "TempOplatList");
  offList_->setGeometry(10, 60, 180, 200);
  Caption(frame, "Label3", "Defense", QRect(10, 268, 180, 18));
  defList_ = Named(new QListWidget(frame), "TempDplatList");
  defList_->setGeometry(10, 288, 180, 172);

  Caption(frame, "Label8", "Vs Man Coverages", QRect(204, 40, 340, 18));
  coverGrid_ = Grid(frame, "CoverGrid", QRect(204, 60, 340, 144));
  Caption(frame, "Label7", "Vs Zone Coverages", QRect(204, 214, 340, 18));
  zoneGrid_ = Grid(frame, "ZoneGrid", QRect(204, 234, 228, 104));
  Caption(frame, "Label4", "Blocking vs Defense", QRect(558, 40, 262, 18));
  runGrid_ = Grid(frame, "RunGrid", QRect(558, 60, 262, 224));

  auto* clockFrame = Named(new QFrame(frame), "Frame1");
  clockFrame->setFrameShape(QFrame::StyledPanel);
  clockFrame->setGeometry(204, 350, 340, 80);
  Caption(clockFrame, "Label6", "Playclock:", QRect(8, 6, 70, 20));
  clock_ = Caption(clockFrame, "PlayClockLabel", "", QRect(80, 6, 100, 20));
  clock_->setFont(bold);
  QLabel* note = Caption(clockFrame, "Label5",
                         "Note:Matchup analysis may not be viewed with less than 10 seconds on play clock.",
                         QRect(8, 28, 324, 44));
  note->setWordWrap(true);

  ok_ = NamedButton(frame, "Command1", "&Ok");
  ok_->setGeometry(640, 400, 100, 32);

  // Only the user's choices are connected; painting blocks the lists' own signals.
  connect(offList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // The state must change before the painting, since PaintGrids reads nothing else. The lists
    // are not refilled, so the user's choice stays as it was made.
    matchup::ClickOffenseList(row);
    PaintGrids();
  });
  connect(defList_, &QListWidget::currentRowChanged, this, [this](int row) {
    matchup::ClickDefenseList(row);
    PaintGrids();
  });
  connect(ok_, &QPushButton::clicked, this, [this] { reject(); });

  // The frame with its margin of 8 pixels on every side: 8 + 830 + 8 = 846 wide and 8 + 472 + 8 =
  // 488 high.
  setFixedSize(846, 488);
}

void FBMATCH::Activate() {
  // The game window's clock reaches the window through these.
  QPointer<FBMATCH> self(this);
  // The hooks hold a guarded pointer that turns null when the window is destroyed, so a clock tick
  // after that does nothing. Each opening simply replaces the hooks of the one before.
  MatchUpWindowHooks.ClockChanged = [self] {
    if (self) self->PaintClock();
  };
  MatchUpWindowHooks.Hide = [self] {
    if (self) self->reject();
  };
  matchup::Activate();
  Paint();
}

void FBMATCH::Paint() {
  const MatchUpState& m = MatchUp;
  team_->setText(Text(m.OffensiveTeamCaption));
  PaintClock();
  FillList(*offList_, m.OffenseFormationItems, m.OffenseListIndex);
  FillList(*defList_, m.DefenseFormationItems, m.DefenseListIndex);
  PaintGrids();
}

void FBMATCH::PaintGrids() {
  const MatchUpState& m = MatchUp;
  ShowGrid(*coverGrid_, m.CoverGrid);
  ShowGrid(*zoneGrid_, m.ZoneGrid);
  ShowGrid(*runGrid_, m.RunGrid);
}

void FBMATCH::PaintClock() { clock_->setText(Text(MatchUp.PlayClockCaption)); }

// The Ok button, Esc, the close box and the Hide hook all arrive here, so the dialog's result is
// Rejected however it was closed.
void FBMATCH::reject() {
  done(QDialog::Rejected);
  hide();
}

void RegisterMatchUpWindow() { RegisterModalDialog<FBMATCH>(matchup::WindowName); }

}  // namespace gv
