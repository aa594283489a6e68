/*
 * Turns tab changes, cell clicks, arrow keys and typing into calls on the EditGrid functions,
 * which work on the shared EditRoster state. Redraw then copies that state into the widgets, so a
 * handler has to make its call first and redraw second. Typing and the Enter key skip the full
 * redraw and update only the text box and the cells they concern. Saving and cancelling are also
 * left to EditGrid functions, after which the dialog is hidden.
 */
#include "roster/windows/FBEDITGRID.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "roster/EditRosterGrid.h"

namespace gv {

namespace {
// Program texts are in code page 1252 and Qt's are Unicode, so texts from the state pass through Q
// and typed text passes through S.
QString Q(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
std::string S(const QString& s) { return Utf8ToCp1252(s.toStdString()); }
}  // namespace

FBEDITGRID::FBEDITGRID(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBEDITGRID"));
  setWindowTitle(QStringLiteral("Edit Roster"));
  setWindowIcon(QApplication::windowIcon());
  setModal(true);
  resize(1000, 640);
  auto* layout = new QVBoxLayout(this);
  auto* labels = new QHBoxLayout;
  rosterLabel_ = new QLabel(this);
  rosterLabel_->setObjectName(QStringLiteral("ROSTERLABEL"));
  editLabel_ = new QLabel(this);
  editLabel_->setObjectName(QStringLiteral("EDITLABEL"));
  labels->addWidget(rosterLabel_);
  labels->addWidget(editLabel_);
  labels->addStretch(1);
  layout->addLayout(labels);
  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  for (const std::string& caption : EditGridTabCaptions()) tabs_->addTab(Q(caption));
  layout->addWidget(tabs_);
  grid_ = MakeGridTable(this);
  grid_->setObjectName(QStringLiteral("EDITGrid"));
  layout->addWidget(grid_, 1);
  // The box is a child of the viewport, not of the dialog, because visualItemRect gives viewport
  // coordinates and PlaceText uses them unchanged.
  text_ = new QLineEdit(grid_->viewport());
  text_->setObjectName(QStringLiteral("Text1"));
  text_->hide();
  text_->installEventFilter(this);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton(QStringLiteral("&Save Changes"), this);
  save->setObjectName(QStringLiteral("SaveCommand"));
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelCommand"));
  // Without this, Enter in the dialog could press one of the buttons.
  for (QPushButton* b : {save, cancel}) b->setAutoDefault(false);
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // Connected after the tabs are added, since adding the first tab already emits currentChanged.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    // Redraw sets the current tab itself, which would otherwise count as a click and start another
    // redraw.
    if (drawing_) return;
    EditGridTabClick(tab);
    Redraw();
  });
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int col) {
    EditGridCellClick(row, col);
    Redraw();
    grid_->setFocus();
    text_->setFocus();
  });
  // The arrow keys on the grid choose the cell to edit as a click on it does.
  OnGridKeys(*grid_, [this](int row, int col) {
    EditGridCellClick(row, col);
    Redraw();
    text_->setFocus();
  });
  // textEdited fires for the user's typing only, so the setText calls in Redraw and eventFilter do
  // not come back here as edits.
  connect(text_, &QLineEdit::textEdited, this, [this](const QString& text) {
    EditGridTextChange(S(text));
    // Only the one cell is updated, because a full redraw would reset the box and its cursor at
    // each keystroke.
    if (QTableWidgetItem* item = grid_->item(EditRoster.Row, EditRoster.Col)) item->setText(Q(Trim(S(text))));
  });
  connect(save, &QPushButton::clicked, this, [this] {
    EditGridSaveCommand();
    hide();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    EditGridCancelCommand();
    hide();
  });
}

void FBEDITGRID::Activate() {
  EditGridActivate();
  Redraw();
}

void FBEDITGRID::Redraw() {
  drawing_ = true;
  const EditRosterGridState& e = EditRoster;
  rosterLabel_->setText(Q(e.RosterLabel));
  editLabel_->setText(Q(e.EditLabel));
  // A negative TabShown leaves the current tab as it is.
  if (e.TabShown >= 0) tabs_->setCurrentIndex(e.TabShown);
  ShowGridData(*grid_, e.EDITGrid);
  // The limit is set before the text, because a line edit cuts its text to the limit in force: a
  // longer text for the new cell would be shortened by the previous cell's limit.
  text_->setMaxLength(e.TextMaxLength);
  if (e.TextVisible) {
    text_->setText(Q(e.Text1));
    PlaceText();
    text_->show();
    text_->raise();
  } else {
    text_->hide();
  }
  drawing_ = false;
}

void FBEDITGRID::PlaceText() {
  // Over the edited cell as the table draws it.
  QTableWidgetItem* item = grid_->item(EditRoster.Row, EditRoster.Col);
  if (item == nullptr) return;
  // Scrolling comes first, since the rectangle read next depends on the scroll position.
  grid_->scrollToItem(item);
  text_->setGeometry(grid_->visualItemRect(item));
}

bool FBEDITGRID::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Enter moves to the next cell; the key itself goes no further.
      EditGridEnter();
      // EditGridEnter has moved the state by now, so the text, row and column read from here on
      // are those of the new cell.
      text_->setText(Q(EditRoster.Text1));
      PlaceText();
      grid_->setCurrentCell(EditRoster.Row, EditRoster.Col);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void RegisterEditRosterWindow() { RegisterModalDialog<FBEDITGRID>("FBEDITGRID"); }

}  // namespace gv
