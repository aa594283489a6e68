/*
 * Lets the user browse to a folder, choose game files from it and import the chosen ones. The
 * folder, its files and the chosen names are held in the shared GameImport state, and the two
 * lists are only drawings of it. A folder change runs through FolderMoved, which updates that
 * state before redrawing the files; a choice changes the state and then calls ShowChosen. Leaving
 * by Cancel, Esc or the close box goes back to the league folder and resets the importing flag.
 */
#include "archive/windows/GameImportWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "archive/GameImport.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "leaguetools/SeasonInstall.h"
#include "leaguetools/windows/PackageWindowKit.h"
#include "mainwindow/windows/DesignLayout.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Names must match the object names set in the constructor. The three look-in buttons are placed
// from the dialog's corner, not the frame's: their top of 5350 falls inside the frame's span of
// 5000 to 6300.
constexpr DesignRect ImportDesign[] = {
    {"Drive1", 120, 120, 4200, 315},
    {"Dir1", 120, 500, 4200, 4300},
    {"FileLabel", 4500, 120, 5400, 300},
    {"File1", 4500, 500, 5400, 4300},
    {"ListLabel", 10100, 120, 5800, 300},
    {"List1", 10100, 500, 5800, 4300},
    {"ImportFromFrame", 120, 5000, 9780, 1300},
    {"LookInGameCommand", 300, 5350, 3000, 450},
    {"LookInLeagueFolderFolderCommand", 3450, 5350, 3000, 450},
    {"LookInDownloadsFolderCommand", 6600, 5350, 3100, 450},
    {"ALLCommand", 10100, 5000, 5800, 450},
    {"Command1", 10100, 5600, 2800, 600},
    {"CANCELCOMMAND", 13100, 5600, 2800, 600},
};

QString T(const std::string& cp1252) { return PackageText(cp1252); }

}  // namespace

IMPORTGAMESFORM::IMPORTGAMESFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("IMPORTGAMESFORM"));
  setWindowTitle(QStringLiteral("Import Games"));
  setModal(true);
  DressWithProgramTexture(*this, true);
  drive1_ = PackageWidget<QComboBox>(this, "Drive1");
  for (char letter = 'C'; letter <= 'Z'; ++letter)
    if (DriveReady(std::string(1, letter))) drive1_->addItem(QString(QChar(letter)) + QStringLiteral(":"));
  connect(drive1_, &QComboBox::activated, this, [this](int) {
    // A refused drive returns early, so the import folder and the file list stay as they were.
    if (!dir1_->SetPath(PackageCp(drive1_->currentText()) + "\\")) {
      ShowMessage("Device unavailable!", "Device unavailable!");
      return;
    }
    FolderMoved();
  });
  dir1_ = PackageWidget<FolderList>(this, "Dir1");
  // Covers moves made in the list itself; LookIn and the drive box call FolderMoved on their own
  // after SetPath.
  dir1_->Changed = [this] { FolderMoved(); };
  PackageWidget<QLabel>(this, "FileLabel")->setText(QStringLiteral("Available Games:"));
  file1_ = PackageWidget<QListWidget>(this, "File1");
  connect(file1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The row serves as the index into GameImport.Files, so file1_ must show the names in that
    // order, unsorted.
    ChooseImportFile(file1_->row(item));
    ShowChosen();
  });
  PackageWidget<QLabel>(this, "ListLabel")->setText(QStringLiteral("Selected For Import"));
  list1_ = PackageWidget<QListWidget>(this, "List1");
  PackageWidget<QGroupBox>(this, "ImportFromFrame")->setTitle(QStringLiteral("Import From:"));
  PackageButton(this, "LookInGameCommand", "Look In Game Folder", [this] { LookIn(Folders.ProgramFolder); });
  PackageButton(this, "LookInLeagueFolderFolderCommand", "Look In League Folder", [this] {
    LookIn(Folders.ProgramFolder);
    LookIn(Folders.LeagueFolder);
  });
  // Every step that is accepted reads its folder's files, and the downloads folder comes last so
  // that its files remain.
  auto* downloads = PackageButton(this, "LookInDownloadsFolderCommand", "Look In Downloads Folder", [this] {
    LookIn(Folders.ProgramFolder);
    LookIn(SeasonsFolderOn(Folders.ProgramFolder));
    LookIn(DownloadsFolder());
  });
  EnableWhileFolderExists(downloads, [] { return DownloadsFolder(); });
  PackageButton(this, "ALLCommand", "Select &All Games", [this] {
    ChooseAllImportFiles();
    ShowChosen();
  });
  PackageButton(this, "Command1", "&Begin Import", [this] {
    // A false result keeps the window open and redraws nothing. After a true one both lists are
    // drawn afresh before hiding, so the next opening does not start from old rows.
    if (!RunGameImport()) return;
    FolderMoved();
    ShowChosen();
    hide();
  });
  PackageButton(this, "CANCELCOMMAND", "&Cancel", [this] { Cancel(); });
  // The frame sits behind its buttons.
  findChild<QGroupBox*>(QStringLiteral("ImportFromFrame"))->lower();
  // 0.8 of the screen wide, in the design proportion (width / 1.9).
  SizeAndPlaceDesignControls(*this, ImportDesign, 16125, 8520, 0.8, 0.8, 8.25);
  // Stands at the end because FolderMoved writes to file1_ and looks up the button for all games.
  LookIn(Folders.ProgramFolder);
  LookIn(Folders.LeagueFolder);
}

void IMPORTGAMESFORM::Activate() {
  // A folder already in use is kept between openings, but its files are read again in case they
  // have changed on disk.
  if (GameImport.Folder.empty()) LookIn(Folders.LeagueFolder);
  else FolderMoved();
  ShowChosen();
}

// Does nothing further when the list refuses the folder, so GameImport stays in step with the
// folder shown.
void IMPORTGAMESFORM::LookIn(const std::string& folder) {
  if (dir1_->SetPath(folder)) FolderMoved();
}

void IMPORTGAMESFORM::FolderMoved() {
  // Has to precede the loop, which draws the files of the folder just set.
  SetImportFolder(dir1_->Path());
  file1_->clear();
  for (const std::string& name : GameImport.Files) file1_->addItem(T(name));
  // Choosing every game needs games in the folder.
  if (auto* all = findChild<QPushButton*>(QStringLiteral("ALLCommand"))) all->setEnabled(!GameImport.Files.empty());
}

// Not called on a folder move, so the chosen list stays on view while the user browses.
void IMPORTGAMESFORM::ShowChosen() {
  list1_->clear();
  for (const std::string& name : GameImport.Chosen) list1_->addItem(T(name));
}

void IMPORTGAMESFORM::Cancel() {
  LookIn(Folders.ProgramFolder);
  LookIn(Folders.LeagueFolder);
  // Only this way out resets the flag here; the path through a finished import does not touch it.
  Game.ImportingGames = "N";
  hide();
}

void IMPORTGAMESFORM::reject() {
  Cancel();
  QDialog::reject();
}

void RegisterImportGamesWindow() { RegisterModalDialog<IMPORTGAMESFORM>("IMPORTGAMESFORM"); }

}  // namespace gv
