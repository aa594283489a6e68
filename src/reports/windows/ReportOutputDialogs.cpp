/*
 * Asks the two questions that go with report output: what to do about an existing file, and which
 * header and footer lines to use. Neither dialog keeps the answer; it is handed to the functions
 * of reports/ReportSave.h before the dialog closes. Activate resets the dialog for a new showing,
 * and the ways out, including Esc and the close box, end in one of those calls. Callers therefore
 * find an answer recorded however the dialog was left.
 */
#include "reports/windows/ReportOutputDialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"
#include "reports/ReportSave.h"

namespace gv {

namespace {

std::string Bytes(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace

// Builds the warning and three buttons whose handlers differ only in the constant they give to
// Choose.
DISKCHOICE::DISKCHOICE(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DISKCHOICE"));
  setWindowTitle(QStringLiteral("File already exits"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());

  auto* warning = new QLabel(QStringLiteral("Warning: This file already exists!"), this);
  warning->setObjectName(QStringLiteral("WarningLabel"));
  auto* overwrite = NamedButton(this, "OverwriteButton", "&Overwrite file");
  auto* append = NamedButton(this, "AppendButton", "&Add to existing file");
  auto* cancel = NamedButton(this, "CancelButton", "&Cancel");
  connect(overwrite, &QPushButton::clicked, this, [this] { Choose(ReplaceFileChoice); });
  connect(append, &QPushButton::clicked, this, [this] { Choose(AppendFileChoice); });
  connect(cancel, &QPushButton::clicked, this, [this] { Choose(CancelFileChoice); });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(overwrite);
  buttons->addWidget(append);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(warning);
  layout->addLayout(buttons);
}

DISKCHOICE::~DISKCHOICE() = default;

void DISKCHOICE::Activate() { ActivateExistingFileChoice(); }

// The answer is recorded before done(), which emits finished() at once, so a listener already
// finds it. The result code is Accepted even for the cancel answer, so a caller must look at the
// recorded choice and not at the code.
void DISKCHOICE::Choose(const char* choice) {
  ChooseExistingFile(choice);
  done(QDialog::Accepted);
  hide();
}

// Closing by the frame (or Esc) must neither replace nor extend the file.
void DISKCHOICE::reject() { Choose(CancelFileChoice); }

FBREPORTHEADER::FBREPORTHEADER(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBREPORTHEADER"));
  setWindowTitle(QStringLiteral("Report Header"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());

  headerText_ = new QLineEdit(this);
  headerText_->setObjectName(QStringLiteral("HeaderText"));
  footerText_ = new QLineEdit(this);
  footerText_->setObjectName(QStringLiteral("FooterText"));
  auto* ok = NamedButton(this, "OkButton", "&Ok");
  auto* cancel = NamedButton(this, "CancelButton", "&Cancel");
  // Both buttons go through named methods, so reject() can share the Cancel path.
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Report Header"), this), 0, 0);
  grid->addWidget(headerText_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Report Footer"), this), 1, 0);
  grid->addWidget(footerText_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  // The button row spans both grid columns, and its leading stretch pushes the buttons to the
  // right.
  grid->addLayout(buttons, 2, 0, 1, 2);
  setMinimumWidth(420);
}

FBREPORTHEADER::~FBREPORTHEADER() = default;

// Text from an earlier showing does not come back, so pressing Ok without typing hands over two
// empty lines.
void FBREPORTHEADER::Activate() {
  headerText_->clear();
  footerText_->clear();
}

// The lines are converted to Windows-1252 here, as the report core works on such bytes.
void FBREPORTHEADER::Ok() {
  AcceptReportHeader(Bytes(headerText_->text()), Bytes(footerText_->text()));
  done(QDialog::Accepted);
  hide();
}

// CancelReportHeader has to run before the dialog goes; closing alone would tell the core nothing.
void FBREPORTHEADER::Cancel() {
  CancelReportHeader();
  done(QDialog::Rejected);
  hide();
}

// QDialog sends Esc and the close box here. The base version would only close the dialog and skip
// CancelReportHeader.
void FBREPORTHEADER::reject() { Cancel(); }

// The names are shared constants, so the code that opens a dialog, such as the report window's
// "Report Header" command, uses the same key as this registration.
void RegisterReportOutputDialogs() {
  RegisterModalDialog<DISKCHOICE>(ExistingFileWindowName);
  RegisterModalDialog<FBREPORTHEADER>(ReportHeaderWindowName);
}

}  // namespace gv
