#include "leaguetools/windows/FBMODEL.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/DataTree.h"
#include "leaguetools/ModelLeague.h"
#include "leaguetools/windows/PackageWindowKit.h"
#include "leaguetools/windows/RULESMENU.h"
#include "mainwindow/windows/ModalDialogRegistration.h"

namespace gv {

FBMODEL::FBMODEL(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBMODEL"));
  setWindowTitle(PackageText(ModelLeagueCaption));
  setModal(true);
  DressLeagueToolWindow(*this);
  auto* layout = new QVBoxLayout(this);
  auto* tip = new QLabel(PackageText(ModelTipText), this);
  tip->setObjectName(QStringLiteral("Label1"));
  tip->setWordWrap(true);
  layout->addWidget(tip);

  auto* frame1 = new QGroupBox(QStringLiteral("Original League Folder (League you would like to update)"), this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  auto* f1 = new QVBoxLayout(frame1);
  oldText_ = new QLineEdit(frame1);
  oldText_->setObjectName(QStringLiteral("OldText"));
  oldText_->setEnabled(false);
  f1->addWidget(oldText_);
  layout->addWidget(frame1);

  auto* frame2 = new QGroupBox(QStringLiteral("Use New Data From"), this);
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto* f2 = new QVBoxLayout(frame2);
  fromDir_ = new FolderList(frame2);
  fromDir_->setObjectName(QStringLiteral("FromDir"));
  sourceText_ = new QLineEdit(frame2);
  sourceText_->setObjectName(QStringLiteral("SourceText"));
  fromDir_->Changed = [this] { sourceText_->setText(PackageText(fromDir_->Path())); };
  f2->addWidget(fromDir_);
  f2->addWidget(sourceText_);
  layout->addWidget(frame2);

  auto* frame3 = new QGroupBox(QStringLiteral("Create New League Folder"), this);
  frame3->setObjectName(QStringLiteral("Frame3"));
  auto* f3 = new QVBoxLayout(frame3);
  newText1_ = new QLabel(frame3);
  newText1_->setObjectName(QStringLiteral("NewText1"));
  newText2_ = new QLineEdit(frame3);
  newText2_->setObjectName(QStringLiteral("NewText2"));
  f3->addWidget(newText1_);
  f3->addWidget(newText2_);
  layout->addWidget(frame3);

  auto* buttons = new QHBoxLayout;
  auto* begin = new QPushButton(QStringLiteral("Begin Model"), this);
  begin->setObjectName(QStringLiteral("Command1"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelCommand"));
  buttons->addStretch();
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(begin, &QPushButton::clicked, this, [this] { Begin(); });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
}

void FBMODEL::Activate() {
  ActivateModelLeague();
  oldText_->setText(PackageText(ModelLeague.OldText));
  fromDir_->SetPath(ModelLeague.SourceText);
  sourceText_->setText(PackageText(ModelLeague.SourceText));
  newText1_->setText(PackageText(ModelLeague.NewText1));
  newText2_->setText(PackageText(ModelLeague.NewText2));
}

void FBMODEL::Begin() {
  ModelLeague.SourceText = PackageCp(sourceText_->text());
  ModelLeague.NewText2 = PackageCp(newText2_->text());
  if (RunModelLeague()) hide();
}

void RegisterModelLeagueWindow() { RegisterModalDialog<FBMODEL>("FBMODEL"); }

}  // namespace gv
