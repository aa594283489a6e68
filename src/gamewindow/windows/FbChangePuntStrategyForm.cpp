/*
 * Offers the punt strategies in a list and takes a single click as the final choice. Activate
 * refills the list and forgets the last choice, ListClick passes the row on and ends the dialog,
 * and the two ways of closing it check chosen_ and answer with a message while nothing is picked.
 */
#include "gamewindow/windows/FbChangePuntStrategyForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "gamewindow/PuntStrategy.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {
constexpr const char* Caption = "Change Punt Stategy?";
}

FbChangePuntStrategyForm::FbChangePuntStrategyForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbChangePuntStrategyForm"));
  setWindowTitle(QString::fromLatin1(Caption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* label = new QLabel(
      QStringLiteral("Your opponent may have changed his return man. Double-click your punt strategy to continue."),
      this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setWordWrap(true);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List"));
  // The entries line their figures up in columns.
  list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListClick(list_->row(item)); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_);
  setMinimumWidth(480);
}

FbChangePuntStrategyForm::~FbChangePuntStrategyForm() = default;

void FbChangePuntStrategyForm::Activate() {
  // The same window serves again, so a choice from the last showing would otherwise let it close
  // unanswered.
  chosen_ = false;
  list_->clear();
  // Rows keep the order of BuildPuntStrategyList, because the bare row number is what
  // ChoosePuntStrategy receives.
  for (const std::string& entry : BuildPuntStrategyList())
    list_->addItem(QString::fromStdString(Cp1252ToUtf8(entry)));
}

void FbChangePuntStrategyForm::ListClick(int index) {
  if (index < 0 || index >= list_->count()) return;
  // Set before the dialog ends, so that a close event arriving from here on is accepted.
  chosen_ = true;
  ChoosePuntStrategy(index);
  done(QDialog::Accepted);
  hide();
}

void FbChangePuntStrategyForm::RefuseClose() { ShowMessage("You Must Make A Selection!", Caption, MsgButtons::Ok); }

void FbChangePuntStrategyForm::closeEvent(QCloseEvent* event) {
  if (chosen_) {
    event->accept();
    return;
  }
  RefuseClose();
  event->ignore();
}

void FbChangePuntStrategyForm::reject() {
  // Escape and the close box alike: a choice must be made first.
  if (!chosen_) RefuseClose();
}

void RegisterFbChangePuntStrategyForm() {
  RegisterModalDialog<FbChangePuntStrategyForm>(PuntStrategyWindowName);
}

}  // namespace gv
