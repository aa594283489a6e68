/*
 * A file-saving window with a drive box, a folder list, a file list and a name field, all drawn
 * from the shared CsvExport state. Each user action converts the chosen text to code page 1252,
 * passes it to an export function and redraws everything from the state. Typing in the name field
 * is the exception: it goes straight into the state without a redraw. Activate must run before
 * each showing, since it prepares the state and fills the lists.
 */
#include "reports/windows/FbCsv.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include "mainwindow/windows/DialogParts.h"
#include "league/DataTree.h"
#include "mainwindow/LeagueFolderChoice.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/windows/DesignLayout.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/CsvExport.h"

namespace gv {

namespace {

// The window's design, in twips.
constexpr int DesignWidth = 7200;
constexpr int DesignHeight = 5400;
constexpr double DesignFontPoints = 8.0;
constexpr double SizeFactor = 0.7;
constexpr double SizeCap = 0.95;

// The edges line up: both lists end at 720 + 3600 = 240 + 4080 = 4320, and the right column ends
// at 3720 + 3240 = 5400 + 1560 = 6960, which leaves the same margin of 240 as on the left.
constexpr DesignRect Design[] = {
    {"Drive1", 240, 240, 3240, 330},
    {"Dir1", 240, 720, 3240, 3600},
    {"File1", 3720, 240, 3240, 4080},
    {"FileNameText", 240, 4560, 2640, 330},
    {"FileNameExtLabel", 2940, 4590, 540, 300},
    {"SaveCommand", 3720, 4500, 1560, 480},
    {"CancelCommand", 5400, 4500, 1560, 480},
};

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
// The way back from Qt text to the code page the export state uses.
std::string Cp(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// The folder list's folder one level up ("C:\a\b" -> "C:\a", "C:\a" -> "C:\").
std::string ParentFolder(const std::string& folder) {
  // A path without a backslash is returned unchanged. For "C:\a" the part before the cut is "C:",
  // only two characters, so the root's backslash is put back; "C:\" therefore gives itself.
  const auto cut = folder.find_last_of('\\');
  if (cut == std::string::npos) return folder;
  std::string parent = folder.substr(0, cut);
  if (parent.size() <= 2) parent = Left(folder, 2) + "\\";
  return parent;
}

}  // namespace

FbCsv::FbCsv(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbCsv"));
  setWindowTitle(QStringLiteral("Save CSV As File"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());

  // Dark green, under the program's background picture when it is there.
  DressWithProgramTexture(*this);

  drive1_ = Named(new QComboBox(this), "Drive1");
  dir1_ = Named(new QListWidget(this), "Dir1");
  file1_ = Named(new QListWidget(this), "File1");
  fileNameText_ = Named(new QLineEdit(this), "FileNameText");
  fileNameExtLabel_ = Named(new QLabel(QStringLiteral(".csv"), this), "FileNameExtLabel");
  fileNameExtLabel_->setStyleSheet(QStringLiteral("color: white;"));
  save_ = Named(new QPushButton(QStringLiteral("Save"), this), "SaveCommand");
  cancel_ = Named(new QPushButton(QStringLiteral("Cancel"), this), "CancelCommand");
  // Dialog buttons are auto-default unless told otherwise, and Enter in the name field would then
  // press one of them.
  save_->setAutoDefault(false);
  cancel_->setAutoDefault(false);

  // Only the user's actions are connected; the window's own redraws change nothing.
  connect(drive1_, &QComboBox::activated, this, [this](int index) {
    if (drawing_ || index < 0) return;
    ChangeCsvDrive(Cp(drive1_->itemText(index)));
    Redraw();
  });
  connect(dir1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    // The path is copied, so it stays the old one while the folder change is worked out and
    // carried out.
    const std::string current = CsvExport.FolderListPath;
    const std::string name = Cp(item->data(Qt::UserRole).toString());
    // A backslash is added only where the path lacks one: "C:\" and "data" give "C:\data", and
    // "C:\a" gives "C:\a\data". The name comes from the item's data because the way up is shown as
    // "[..]" but stored as "..".
    ChangeCsvFolder(name == ".." ? ParentFolder(current)
                                 : (EndsWith(current, "\\") ? current : current + "\\") + name);
    Redraw();
  });
  connect(file1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    ClickCsvFile(Cp(item->text()));
    Redraw();
  });
  // textEdited is sent for typing only, so the setText in Redraw does not come back through here.
  connect(fileNameText_, &QLineEdit::textEdited, this,
          [](const QString& text) { CsvExport.FileNameText = Cp(text); });
  connect(save_, &QPushButton::clicked, this, [this] { Save(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });

  PlaceControls();
}

FbCsv::~FbCsv() = default;

void FbCsv::PlaceControls() {
  SizeAndPlaceDesignControls(*this, Design, DesignWidth, DesignHeight, SizeFactor, SizeCap, DesignFontPoints);
}

void FbCsv::Activate() {
  ActivateCsvExport();
  Redraw();
}

void FbCsv::Redraw() {
  // The handlers ignore what happens to the controls while drawing_ is set.
  drawing_ = true;
  drive1_->clear();
  for (const std::string& drive : ReadyDrives()) drive1_->addItem(Text(drive));
  // The match ignores case. If the chosen drive is not in the list, findText gives -1 and the box
  // shows no choice.
  drive1_->setCurrentIndex(drive1_->findText(Text(CsvExport.ChosenDrive), Qt::MatchFixedString));
  dir1_->clear();
  const std::string folder = CsvExport.FolderListPath;
  auto addFolder = [this](const QString& shown, const std::string& name) {
    auto* item = new QListWidgetItem(shown, dir1_);
    item->setData(Qt::UserRole, Text(name));
  };
  // A root such as "C:\" has three characters and gets no way up; longer paths do.
  if (folder.size() > 3) addFolder(QStringLiteral("[..]"), "..");
  for (const std::string& name : ListFolders(folder)) addFolder(Text(name), name);
  file1_->clear();
  for (const std::string& name : CsvFileList()) file1_->addItem(Text(name));
  // The text is replaced only when it differs, because setText would move the cursor to the end.
  if (Cp(fileNameText_->text()) != CsvExport.FileNameText) fileNameText_->setText(Text(CsvExport.FileNameText));
  drawing_ = false;
}

void FbCsv::Save() {
  // Any result but Saved leaves the window open with its choices, so the user can try again or
  // cancel.
  if (SaveCsvExport() == CsvSaveResult::Saved) {
    done(QDialog::Accepted);
    hide();
  }
}

void FbCsv::Cancel() {
  done(QDialog::Rejected);
  hide();
}

void FbCsv::reject() { Cancel(); }

void RegisterFbCsv() { RegisterModalDialog<FbCsv>("FbCsv"); }

}  // namespace gv
