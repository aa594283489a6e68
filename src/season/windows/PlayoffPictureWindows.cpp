/*
 * Fills two dialogs from the season core: one shows the playoff standings in four grids, the other
 * browses drives and folders for a schedule file. The picture window asks for fresh grid data at
 * each activation, sizes the columns to the laid-out widgets and then shows it. The import window
 * keeps its position in Season.Import, and its moves between folders end in ShowFolder, which
 * updates that state and both lists together. ImportScheduleCommand takes no arguments, so the
 * state has to be current before it runs.
 */
#include "season/windows/PlayoffPictureWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "league/DataTree.h"
#include "mainwindow/LeagueFolderChoice.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "season/PlayoffPicture.h"
#include "season/ScheduleImport.h"
#include "season/SeasonState.h"

namespace gv {

namespace {

QString Q(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
// The reverse of Q: text read from a control goes back to Windows-1252 before it is compared or
// stored in Season.Import.
std::string Cp(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

QString IndexedName(const char* name, int index) { return QString("%1_%2").arg(QString::fromLatin1(name)).arg(index); }

// The columns take 10, 55 and 33 hundredths of the grid's width.
void SetPictureColumns(GridData& grid, int widthTwips) {
  // The shares add up to 0.98, so a little width stays free. A width of 11400 gives 1140, 6270 and
  // 3762, together 11172; the 0.5 rounds to the nearest whole number.
  const double shares[] = {0.10, 0.55, 0.33};
  for (int c = 0; c < 3; ++c) grid.SetColWidth(c, static_cast<int>(shares[c] * widthTwips + 0.5));
}

// "C:\League\" becomes "C:\League", but "C:\" keeps its backslash: at three characters it is a
// drive's root, and "C:" alone would mean the current folder on that drive.
std::string WithoutBackslash(std::string folder) {
  while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  return folder;
}

}  // namespace

// ---- The playoff picture ----

FbPlayoffPicture::FbPlayoffPicture(QWidget* parent) : QDialog(parent) {
  setObjectName("FbPlayoffPicture");
  setWindowTitle(QStringLiteral("Playoff Picture"));
  // With no active window the dialog keeps its default icon.
  if (QWidget* main = QApplication::activeWindow()) setWindowIcon(main->windowIcon());
  auto* layout = new QGridLayout(this);
  for (int c = 1; c <= 2; ++c) {
    auto* label = Named(new QLabel(QStringLiteral("Conference %1").arg(c), this), "");
    label->setObjectName(IndexedName("ConferenceNameLabel", c));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 0, c - 1);
    divisionGrid_[c - 1] = MakeGridTable(this);
    divisionGrid_[c - 1]->setObjectName(IndexedName("DivisionGrid", c));
    wildCardGrid_[c - 1] = MakeGridTable(this);
    wildCardGrid_[c - 1]->setObjectName(IndexedName("WildCardGrid", c));
    layout->addWidget(divisionGrid_[c - 1], 1, c - 1);
    layout->addWidget(wildCardGrid_[c - 1], 2, c - 1);
  }
  QPushButton* ok = NamedDefaultButton(this, "OkCommand", "Ok");
  layout->addWidget(ok, 3, 0, 1, 2, Qt::AlignCenter);
  connect(ok, &QPushButton::clicked, this, [this] { hide(); });
  resize(760, 560);
}

void FbPlayoffPicture::Activate() {
  PlayoffPictureGrids grids = FillPlayoffPicture();
  // The columns are shares of the grids' widths: the layout gives the grids their widths first
  // (before the window is first shown they still have a widget's default width).
  if (layout() != nullptr) layout()->activate();
  // The data and the object names count conferences from 1, the widget arrays from 0.
  for (int c = 1; c <= 2; ++c) {
    // Pixels become twips at 15 to the pixel: a grid 400 wide gives 396 * 15 = 5940. The lower
    // bound of 1 keeps the width positive for a very narrow grid. The wild card grid shares the
    // layout column, so the same width serves both.
    const int width = std::max(1, divisionGrid_[c - 1]->width() - 4) * 15;
    SetPictureColumns(grids.DivisionGrid[c], width);
    SetPictureColumns(grids.WildCardGrid[c], width);
    ShowGridData(*divisionGrid_[c - 1], grids.DivisionGrid[c]);
    ShowGridData(*wildCardGrid_[c - 1], grids.WildCardGrid[c]);
  }
}

// ---- The schedule import ----

FBImportCSVSchedule::FBImportCSVSchedule(QWidget* parent) : QDialog(parent) {
  setObjectName("FBImportCSVSchedule");
  setWindowTitle(QStringLiteral("Import CSV Schedule"));
  if (QWidget* main = QApplication::activeWindow()) setWindowIcon(main->windowIcon());
  auto* layout = new QVBoxLayout(this);
  drive_ = Named(new QComboBox(this), "Drive1");
  folderLabel_ = Named(new QLabel(this), "FolderLabel");
  folders_ = Named(new QListWidget(this), "Dir1");
  files_ = Named(new QListWidget(this), "File1");
  layout->addWidget(drive_);
  layout->addWidget(folderLabel_);
  auto* lists = new QHBoxLayout;
  lists->addWidget(folders_);
  lists->addWidget(files_);
  layout->addLayout(lists);
  layout->addWidget(Named(new QLabel(QStringLiteral("Required File Format:"), this), "Label2"));
  layout->addWidget(Named(new QLabel(QStringLiteral("Week, Visitor, Home"), this), "Label1"));
  layout->addWidget(Named(new QLabel(QStringLiteral("File Format Notes:"), this), "Label4"));
  layout->addWidget(Named(
      new QLabel(QStringLiteral("Note: Team name must be the full city name used in your game folder."), this),
      "Label3"));
  auto* buttons = new QHBoxLayout;
  QPushButton* import = NamedButton(this, "ImportCommand", "Import");
  QPushButton* save = NamedButton(this, "SaveCommand", "Save");
  QPushButton* cancel = NamedButton(this, "CancelCommand", "Cancel");
  for (QPushButton* b : {import, save, cancel}) buttons->addWidget(b);
  layout->addLayout(buttons);

  connect(drive_, &QComboBox::textActivated, this, [this](const QString& drive) { ChangeDrive(drive); });
  connect(folders_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The text is copied at once, because ShowFolder clears the list and deletes the item.
    const std::string name = Cp(item->text());
    std::string folder = WithoutBackslash(Season.Import.Folder);
    if (name == "..") {
      // From "C:\A\B" the last backslash is at 4, which leaves "C:\A". From "C:\A" it is at 2, and
      // three characters are kept so that the root stays "C:\". If no backslash is found at 2 or
      // later, the folder stays the same.
      const auto cut = folder.find_last_of('\\');
      if (cut != std::string::npos && cut >= 2) folder = folder.substr(0, cut == 2 ? 3 : cut);
    } else {
      // A root of three characters already ends in a backslash; other folders need one before the
      // name.
      folder = (folder.size() == 3 ? folder : folder + "\\") + name;
    }
    ShowFolder(folder);
  });
  // Only the bare file name is stored; its folder is in Season.Import.Folder.
  connect(files_, &QListWidget::currentTextChanged, this,
          [](const QString& name) { Season.Import.ChosenFile = Cp(name); });
  connect(import, &QPushButton::clicked, this, [this] {
    // A false result leaves the window open, so another file can be chosen.
    if (ImportScheduleCommand()) hide();
  });
  connect(save, &QPushButton::clicked, this, [this] { hide(); });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  resize(560, 480);
}

void FBImportCSVSchedule::Activate() {
  {
    const QSignalBlocker quiet(drive_);
    drive_->clear();
    for (const std::string& d : ReadyDrives()) drive_->addItem(Q(d));
    // If no entry matches the league folder's drive, the list stays on its first entry, as it is
    // not editable.
    drive_->setCurrentText(Q(Left(Folders.LeagueFolder, 2)));
  }
  // Stored directly, since the selection above was made in code and ChangeDrive does not run for
  // it.
  Season.Import.Drive = Left(Folders.LeagueFolder, 2);
  ShowFolder(WithoutBackslash(Folders.LeagueFolder));
}

void FBImportCSVSchedule::ChangeDrive(const QString& drive) {
  // Only the first two characters of the entry are used, such as "D:".
  const std::string letter = Left(Cp(drive), 2);
  if (!DriveReady(letter)) {
    Beep();
    const std::string home = Left(Folders.ProgramFolder, 2);
    const QSignalBlocker quiet(drive_);
    drive_->setCurrentText(Q(home));
    // Leaves Season.Import and both lists as they were before the choice.
    return;
  }
  Season.Import.Drive = letter;
  // The backslash makes this the drive's root; "D:" alone would mean the current folder on that
  // drive.
  ShowFolder(letter + "\\");
}

void FBImportCSVSchedule::ShowFolder(const std::string& folder) {
  Season.Import.Folder = folder;
  // A file chosen in the previous folder must not be carried over to the new one.
  Season.Import.ChosenFile.clear();
  folderLabel_->setText(Q(folder));
  const QSignalBlocker quietFolders(folders_);
  // Clearing the file list would otherwise signal a change of its current text and write to
  // ChosenFile. With the signals held back it stays empty until the user picks a file.
  const QSignalBlocker quietFiles(files_);
  folders_->clear();
  // A root such as "C:\" has no parent, so the entry is left out there.
  if (folder.size() > 3) folders_->addItem(QStringLiteral(".."));
  for (const std::string& name : ListFolders(folder)) folders_->addItem(Q(name));
  files_->clear();
  for (const std::string& name : ListFiles(folder)) files_->addItem(Q(name));
}

void RegisterPlayoffPictureAndImportWindows() {
  // The brackets window opens the picture by this exact name through OpenWindowByName, so the two
  // strings must stay equal.
  RegisterModalDialog<FbPlayoffPicture>("FbPlayoffPicture");
  RegisterModalDialog<FBImportCSVSchedule>("FBImportCSVSchedule");
}

}  // namespace gv
