/*
 * Builds the dialog that gathers the folders for a model league and passes them to RunModelLeague
 * through the shared ModelLeague state. Activate refreshes that state and copies it into the
 * widgets. While the window is open, the folder lists write their paths into the text boxes
 * through their Changed callbacks. Begin reads the source and new-name boxes back into the state,
 * so the text in the boxes counts, not the position of a list.
 */
#include "leaguetools/windows/FBMODEL.h"

#include <QComboBox>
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
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// A drive list of the drives that are ready ("C:" ...).
QComboBox* DriveList(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  // Filled once, when the window is built: a drive that becomes ready later is not listed.
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    if (DriveReady(std::string(1, letter))) list->addItem(QString(QChar(letter)) + QStringLiteral(":"));
  return list;
}

// Selects by the first two characters in upper case, so "d:\games" selects "D:". A drive that is
// not listed leaves the selection as it was. Setting the index from code does not emit activated,
// so the drive handlers do not run.
void ChooseDrive(QComboBox* list, const std::string& drive) {
  const int at = list->findText(PackageText(UCase(Left(drive, 2))));
  if (at >= 0) list->setCurrentIndex(at);
}

}  // namespace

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
  oldDrive_ = DriveList(frame1, "OldDrive");
  oldDir_ = new FolderList(frame1);
  oldDir_->setObjectName(QStringLiteral("OldDir"));
  oldDir_->setEnabled(false);
  oldText_ = new QLineEdit(frame1);
  oldText_->setObjectName(QStringLiteral("OldText"));
  oldText_->setEnabled(false);
  oldDir_->Changed = [this] { oldText_->setText(PackageText(oldDir_->Path())); };
  f1->addWidget(oldDrive_);
  f1->addWidget(oldDir_);
  f1->addWidget(oldText_);
  layout->addWidget(frame1);

  auto* frame2 = new QGroupBox(QStringLiteral("Use New Data From"), this);
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto* f2 = new QVBoxLayout(frame2);
  fromDrive_ = DriveList(frame2, "FromDrive");
  f2->addWidget(fromDrive_);
  fromDir_ = new FolderList(frame2);
  fromDir_->setObjectName(QStringLiteral("FromDir"));
  sourceText_ = new QLineEdit(frame2);
  sourceText_->setObjectName(QStringLiteral("SourceText"));
  // Replaces whatever was typed in the box. Typing does not move the folder list in return.
  fromDir_->Changed = [this] { sourceText_->setText(PackageText(fromDir_->Path())); };
  f2->addWidget(fromDir_);
  f2->addWidget(sourceText_);
  layout->addWidget(frame2);

  auto* frame3 = new QGroupBox(QStringLiteral("Create New League Folder"), this);
  frame3->setObjectName(QStringLiteral("Frame3"));
  auto* f3 = new QVBoxLayout(frame3);
  newDrive_ = DriveList(frame3, "NewDrive");
  newDir_ = new FolderList(frame3);
  newDir_->setObjectName(QStringLiteral("NewDir"));
  f3->addWidget(newDrive_);
  f3->addWidget(newDir_);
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
  // A drive change moves the new-data folder list to that drive's root.
  connect(fromDrive_, qOverload<int>(&QComboBox::activated), this, [this](int) {
    // The added backslash turns "D:" into the root "D:\"; a bare "D:" would mean the current
    // folder on that drive.
    if (fromDir_->SetPath(PackageCp(fromDrive_->currentText()) + "\\")) sourceText_->setText(PackageText(fromDir_->Path()));
  });
  // The new league's drive: its folder list goes to the drive, then to the new-data folder;
  // the folder name starts again.
  connect(newDrive_, qOverload<int>(&QComboBox::activated), this, [this](int) {
    const std::string drive = PackageCp(newDrive_->currentText());
    newDir_->SetPath(drive + "\\");
    newDir_->SetPath(fromDir_->Path());
    // Has to run before the next two lines, which show the texts it leaves in ModelLeague; a name
    // typed earlier is replaced.
    ModelLeagueNewDrive(drive);
    newText1_->setText(PackageText(ModelLeague.NewText1));
    newText2_->setText(PackageText(ModelLeague.NewText2));
  });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
}

// ActivateModelLeague comes first because the folders and texts below are read from the state it
// prepares.
void FBMODEL::Activate() {
  ActivateModelLeague();
  // All three drive lists start at the data drive, whatever drive the source folder is on.
  for (QComboBox* drive : {oldDrive_, fromDrive_, newDrive_}) ChooseDrive(drive, Folders.DataDrive);
  oldDir_->SetPath(ModelLeague.OldText);
  oldText_->setText(PackageText(ModelLeague.OldText));
  newDir_->SetPath(ModelSeasonsFolder(Folders.DataDrive));
  fromDir_->SetPath(ModelLeague.SourceText);
  // Set after the folder list has moved, because the list's Changed callback writes to the same
  // box; this way the state's own text is what remains.
  sourceText_->setText(PackageText(ModelLeague.SourceText));
  newText1_->setText(PackageText(ModelLeague.NewText1));
  newText2_->setText(PackageText(ModelLeague.NewText2));
}

void FBMODEL::Begin() {
  // Only the two editable texts go back to the state; the old folder and NewText1 stay as the
  // state holds them.
  ModelLeague.SourceText = PackageCp(sourceText_->text());
  ModelLeague.NewText2 = PackageCp(newText2_->text());
  // A false result keeps the window open with its entries, so the user can change them and begin
  // again.
  if (RunModelLeague()) hide();
}

void RegisterModelLeagueWindow() { RegisterModalDialog<FBMODEL>("FBMODEL"); }

}  // namespace gv
