/*
 * Shows the record editor's lines in a modal dialog, with five entries of the chosen record in
 * editable boxes. All data stays in the RecordEditor functions: choosing a line selects the record
 * there, each edit is passed on at once, and Save or Cancel settles the edits. Activate has to run
 * before the dialog is used, since it prepares the editor and fills the list.
 */
#include "reports/windows/FBEDITRECORDS.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"
#include "reports/RecordEditor.h"

namespace gv {

namespace {

QString Q(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string FromQ(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace

FBEDITRECORDS::FBEDITRECORDS(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBEDITRECORDS"));
  setWindowTitle(QStringLiteral("Edit Records"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QHBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("RecordList"));
  layout->addWidget(list_, 1);
  auto* right = new QVBoxLayout;
  frame_ = new QGroupBox(QStringLiteral("Key Record"), this);
  frame_->setObjectName(QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(frame_);
  const char* heads[] = {"Record", "Record Holder", "Team Abbrev", "Date"};
  for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(QString::fromUtf8(heads[c]), frame_), 0, c);
  // Makes one column of five boxes under its heading and links each to the setter of that field.
  // Entry numbers run from 1, like the grid rows below the headings, but the arrays from 0. A
  // width of 0 means no length limit.
  auto make = [this, grid](QLineEdit** boxes, const char* name, int column, int width, void (*set)(int, const std::string&)) {
    for (int i = 1; i <= 5; ++i) {
      auto* box = new QLineEdit(frame_);
      box->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(i));
      if (width > 0) box->setMaxLength(width);
      grid->addWidget(box, i, column);
      boxes[i - 1] = box;
      // textEdited reports the user's changes only, whereas textChanged would also fire when
      // DisplayRecord fills the boxes.
      connect(box, &QLineEdit::textEdited, this, [i, set](const QString& text) { set(i, FromQ(text)); });
    }
  };
  make(values_, "STATText", 0, 0, RecordEditorSetValue);
  make(holders_, "HOLDERText", 1, 0, RecordEditorSetHolder);
  make(teams_, "AbbrevText", 2, 0, RecordEditorSetTeam);
  make(dates_, "DATEtext", 3, 0, RecordEditorSetDate);
  right->addWidget(frame_);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton(QStringLiteral("&Save"), this);
  save->setObjectName(QStringLiteral("Command4"));
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("Command3"));
  save->setAutoDefault(false);
  cancel->setAutoDefault(false);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  right->addStretch(1);
  layout->addLayout(right, 2);
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The row number is the index in RecordEditor.Lines, so the list must keep that order. The
    // line is chosen first, because DisplayRecord shows the current record.
    RecordEditorChooseLine(list_->row(item));
    DisplayRecord();
  });
  connect(save, &QPushButton::clicked, this, [this] {
    // Both buttons only hide the dialog, so the window object remains.
    RecordEditorSave();
    hide();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    RecordEditorCancel();
    hide();
  });
  resize(760, 460);
}

// The editor is prepared first, as the list is filled from its lines. List signals are blocked
// while the rows are replaced.
void FBEDITRECORDS::Activate() {
  RecordEditorActivate();
  const QSignalBlocker block(list_);
  list_->clear();
  for (const std::string& line : RecordEditor.Lines) list_->addItem(Q(line));
  if (list_->count() > 0) list_->setCurrentRow(0);
  DisplayRecord();
}

// Reads all the texts from the editor for its current record and puts that record's category in
// the frame title.
void FBEDITRECORDS::DisplayRecord() {
  for (int i = 1; i <= 5; ++i) {
    // Filling the boxes by code writes nothing back: only typing edits the book.
    values_[i - 1]->setText(Q(RecordEditorValueText(i)));
    holders_[i - 1]->setText(Q(RecordEditorHolderText(i)));
    teams_[i - 1]->setText(Q(RecordEditorTeamText(i)));
    dates_[i - 1]->setText(Q(RecordEditorDateText(i)));
  }
  frame_->setTitle(Q(RecordEditorCategoryText(RecordEditor.CurrentCategory)));
}

void RegisterEditRecordsWindow() { RegisterModalDialog<FBEDITRECORDS>("FBEDITRECORDS"); }

}  // namespace gv
