/*
 * Draws the SaveFileChoice state as a drive box, a folder list, a file list and a name box, and
 * hands the user's actions to the functions that change that state. After a choice of drive,
 * folder or file, Redraw rebuilds the controls from the state, so the lists are never edited in
 * place. Typing takes a shorter path that updates only the state. Save closes the window only when
 * the core reports success, while Cancel closes it in every case.
 */
#include "mainwindow/windows/DialogParts.h"
#include "platform/qt/TextFit.h"
#include "mainwindow/windows/FbTamselSaveFile.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "mainwindow/LeagueFolderChoice.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/SaveFileChoice.h"
#include "mainwindow/windows/DesignLayout.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// The window's design, in twips, and its share of the screen.
constexpr double DesignWidth = 7200;
constexpr double DesignHeight = 5400;
constexpr double SizeFactor = 0.45;
constexpr double SizeCap = 0.6;
constexpr double DesignFontPoints = 8.0;

// Where each control stands in the design.
constexpr DesignRect Design[] = {
    {"FolderLabel", 120, 120, 6960, 300},
    {"Drive1", 120, 480, 3360, 330},
    {"Dir1", 120, 960, 3360, 3000},
    {"File1", 3720, 480, 3360, 3480},
    {"FileNameCaption", 120, 4140, 1200, 300},
    {"FileNameText", 1320, 4080, 4560, 360},
    {"FileNameExtLabel", 6000, 4140, 1080, 300},
    {"SaveButton", 3720, 4680, 1560, 480},
    {"CancelButton", 5520, 4680, 1560, 480},
};

// The state holds its text as Windows-1252 bytes and Qt holds Unicode, so text passes through Text
// on its way to a control and through Bytes on its way back.
QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string Bytes(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace

FbTamselSaveFile::FbTamselSaveFile(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbTamselSaveFile"));
  setWindowTitle(QString::fromLatin1(SaveFileWindowCaption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());

  folderLabel_ = Named(new QLabel(this), "FolderLabel");
  drive1_ = Named(new QComboBox(this), "Drive1");
  dir1_ = Named(new QListWidget(this), "Dir1");
  file1_ = Named(new QListWidget(this), "File1");
  Named(new QLabel(QStringLiteral("File name:"), this), "FileNameCaption");
  fileNameText_ = Named(new QLineEdit(this), "FileNameText");
  fileNameExtLabel_ = Named(new QLabel(this), "FileNameExtLabel");
  auto* save = Named(new QPushButton(QStringLiteral("Save"), this), "SaveButton");
  auto* cancel = Named(new QPushButton(QStringLiteral("Cancel"), this), "CancelButton");
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the name box
  // would then click one as well. With this off, Enter reaches Save through returnPressed alone.
  save->setAutoDefault(false);
  cancel->setAutoDefault(false);

  // Only the user's actions are connected: the code's own changes run the core's handling
  // through the core itself.
  connect(drive1_, &QComboBox::activated, this, [this](int index) {
    // The activated signal comes from a user's choice only, so refilling the box in Redraw doesn't
    // lead back here; drawing_ guards it a second time.
    if (drawing_ || index < 0) return;
    SetSaveFileDrive(Bytes(drive1_->itemText(index)));
    Redraw();
  });
  connect(dir1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    // The folder's real name travels in UserRole because the shown text can differ: the parent
    // entry reads "[..]" but stands for "..".
    OpenSaveFileFolderEntry(Bytes(item->data(Qt::UserRole).toString()));
    Redraw();
  });
  connect(file1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    ClickSaveFileListed(Bytes(item->text()));
    Redraw();
  });
  // No Redraw here: the box already shows what was typed, and rebuilding would list the drives,
  // folders and files again at each key.
  connect(fileNameText_, &QLineEdit::textEdited, this,
          [](const QString& text) { SetSaveFileNameText(Bytes(text)); });
  connect(fileNameText_, &QLineEdit::returnPressed, this, [this] { Save(); });
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });

  PlaceControls();
}

FbTamselSaveFile::~FbTamselSaveFile() = default;

void FbTamselSaveFile::PlaceControls() {
  SizeAndPlaceDesignControls(*this, Design, DesignWidth, DesignHeight, SizeFactor, SizeCap, DesignFontPoints);
}

void FbTamselSaveFile::Activate() {
  // The core's activation comes first, because Redraw only copies what the state holds at that
  // moment.
  ActivateSaveFileWindow();
  Redraw();
}

void FbTamselSaveFile::Redraw() {
  drawing_ = true;
  const auto& s = SaveFileChoice;
  SetFittedText(*folderLabel_, Text(s.FolderListPath));
  drive1_->clear();
  for (const std::string& drive : ReadyDrives()) drive1_->addItem(Text(drive));
  // MatchFixedString ignores case, so "c:" finds "C:". A drive that isn't listed gives -1, which
  // leaves the box with no selection.
  drive1_->setCurrentIndex(drive1_->findText(Text(s.ChosenDrive), Qt::MatchFixedString));
  dir1_->clear();
  auto addFolder = [this](const QString& shown, const std::string& name) {
    auto* item = new QListWidgetItem(shown, dir1_);
    item->setData(Qt::UserRole, Text(name));
  };
  // A drive's root such as "C:\" is three characters long and has no parent to offer; "C:\Games"
  // is longer and gets the entry.
  if (s.FolderListPath.size() > 3) addFolder(QStringLiteral("[..]"), "..");
  for (const std::string& name : ListFolders(s.FolderListPath)) addFolder(Text(name), name);
  file1_->clear();
  for (const std::string& name : SaveFileListedFiles()) file1_->addItem(Text(name));
  // Setting the text moves the cursor to the end, so the box is left alone when it already matches
  // the state.
  if (Bytes(fileNameText_->text()) != s.FileNameText) fileNameText_->setText(Text(s.FileNameText));
  fileNameExtLabel_->setText(Text(s.FileNameExtLabel));
  drawing_ = false;
}

void FbTamselSaveFile::Save() {
  // The text box as shown is what is saved.
  SetSaveFileNameText(Bytes(fileNameText_->text()));
  // On failure the window stays open with the user's entries, ready for another try.
  if (SaveSaveFileWindow()) {
    done(QDialog::Accepted);
    hide();
  }
}

void FbTamselSaveFile::Cancel() {
  CancelSaveFileWindow();
  // This calls done and not reject, because reject is overridden to call Cancel and the two would
  // call each other without end.
  done(QDialog::Rejected);
  hide();
}

// Esc and the close box (which the dialog turns into a rejection) leave as "Cancel" does.
void FbTamselSaveFile::reject() { Cancel(); }

void RegisterSaveFileWindow() { RegisterModalDialog<FbTamselSaveFile>("FbTamselSaveFile"); }

}  // namespace gv
