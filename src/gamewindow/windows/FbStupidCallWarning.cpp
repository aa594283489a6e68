#include "gamewindow/windows/FbStupidCallWarning.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gamewindow/PlayCallingBox.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"

namespace gv {

FbStupidCallWarning::FbStupidCallWarning(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbStupidCallWarning"));
  setWindowTitle(QStringLiteral("Poor Play Choice?"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setWordWrap(true);
  dontAskAgain_ = new QCheckBox(QStringLiteral("Don't ask me again this game."), this);
  dontAskAgain_->setObjectName(QStringLiteral("DontAskAgainCheck"));
  auto* yes = NamedButton(this, "Command1", "Yes, Call This Play");
  auto* no = NamedButton(this, "Command2", "No! Do Not Call This Play");
  connect(yes, &QPushButton::clicked, this, [this] { Command1(); });
  connect(no, &QPushButton::clicked, this, [this] { Command2(); });
  connect(dontAskAgain_, &QCheckBox::toggled, this, [this](bool ticked) { DontAskAgainClicked(ticked); });

  // Return confirms the call the user just picked; Escape drops it (see reject).
  yes->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(yes);
  buttons->addWidget(no);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label1_);
  layout->addWidget(dontAskAgain_);
  layout->addLayout(buttons);
  setMinimumWidth(420);
}

FbStupidCallWarning::~FbStupidCallWarning() = default;

void FbStupidCallWarning::Activate() {
  const std::string question = ActivatePoorCallWarning();
  {
    // Clearing the box from code is not the user's "don't ask again".
    QSignalBlocker quiet(dontAskAgain_);
    dontAskAgain_->setChecked(false);
  }
  label1_->setText(QString::fromStdString(Cp1252ToUtf8(question)));
}

void FbStupidCallWarning::Command1() {
  AnswerPoorCallWarning(6);
  done(QDialog::Accepted);
  hide();
}

void FbStupidCallWarning::Command2() {
  AnswerPoorCallWarning(7);
  done(QDialog::Rejected);
  hide();
}

void FbStupidCallWarning::DontAskAgainClicked(bool ticked) { PoorCallWarningDontAskAgain(ticked); }

// Escape and the frame's close take the answer that leaves the play uncalled: a user who
// backs out of the warning has not confirmed the call it warns about.
void FbStupidCallWarning::reject() { Command2(); }

void RegisterFbStupidCallWarning() { RegisterModalDialog<FbStupidCallWarning>("FbStupidCallWarning"); }

}  // namespace gv
