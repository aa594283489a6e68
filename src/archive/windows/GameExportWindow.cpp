/*
 * Shows the played games with their export marks, lets the user pick a target folder and starts
 * the export. The marks and games live in the shared GameExport state, not in the list widget: a
 * click changes that state and DISPLAYGAMELIST then redraws from it. Activate has to read the
 * games before the first draw, and Cancel empties them again, also after a successful export. The
 * path in dir1_ is the export target, and label6_ repeats it as text.
 */
#include "archive/windows/GameExportWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "archive/GameExport.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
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

// Each name must equal the object name given to a control in the constructor, since that is how an
// entry finds its control. The numbers are left, top, width and height: the right column ends at
// 5550 + 3300 = 8850 of the 9000 design width.
constexpr DesignRect ExportDesign[] = {
    {"Label1", 120, 120, 5200, 300},
    {"List1", 120, 450, 5200, 4800},
    {"Command1", 120, 5350, 2500, 400},
    {"Command2", 2820, 5350, 2500, 400},
    {"Drive1", 5550, 120, 3300, 315},
    {"Dir1", 5550, 500, 3300, 2600},
    {"LookInGameCommand", 5550, 3200, 1600, 375},
    {"LookInLeagueFolderFolderCommand", 7250, 3200, 1600, 375},
    {"LookInDownloadsFolderCommand", 5550, 3650, 1600, 375},
    {"LookInTolvenmarkDataCommand", 7250, 3650, 1600, 375},
    {"ExportNameLabel", 5550, 4150, 1300, 300},
    {"ExportName", 6850, 4100, 1500, 315},
    {"ZipExtensionLabel", 8400, 4150, 450, 300},
    {"Label6", 5550, 4550, 3300, 500},
    {"Label4", 120, 5850, 8730, 450},
    {"PleaseWaitLabel", 5550, 5100, 3300, 300},
    {"Command3", 5550, 5350, 1600, 400},
    {"Command4", 7250, 5350, 1600, 400},
};

QString T(const std::string& cp1252) { return PackageText(cp1252); }

QLabel* Label(QWidget* parent, const char* name, const std::string& caption) {
  auto* l = PackageWidget<QLabel>(parent, name);
  l->setText(T(caption));
  l->setWordWrap(true);
  return l;
}

}  // namespace

EXPORTGAMESFORM::EXPORTGAMESFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("EXPORTGAMESFORM"));
  setWindowTitle(QStringLiteral("Export Games"));
  setModal(true);
  DressWithProgramTexture(*this, true);
  Label(this, "Label1", "Double-Click To Select\\Deselect Game:");
  list1_ = PackageWidget<QListWidget>(this, "List1");
  connect(list1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The core counts games from 1 and the list from 0, so the first row is sent as game 1.
    // DISPLAYGAMELIST takes the 1 off again.
    ToggleExportGame(list1_->row(item) + 1);
    DISPLAYGAMELIST();
  });
  PackageButton(this, "Command1", "Select All", [this] {
    MarkAllExportGames(true);
    DISPLAYGAMELIST();
  });
  PackageButton(this, "Command2", "Clear", [this] {
    MarkAllExportGames(false);
    DISPLAYGAMELIST();
  });
  drive1_ = PackageWidget<QComboBox>(this, "Drive1");
  // Drives are tested once, when the window is built, starting at C.
  for (char letter = 'C'; letter <= 'Z'; ++letter)
    if (DriveReady(std::string(1, letter))) drive1_->addItem(QString(QChar(letter)) + QStringLiteral(":"));
  connect(drive1_, &QComboBox::activated, this, [this](int) {
    // The box holds "D:", which becomes "D:\" for the folder list. The label is read back from the
    // list, so after a refusal it shows the folder really in use.
    if (!dir1_->SetPath(PackageCp(drive1_->currentText()) + "\\"))
      ShowMessage("Device unavailable!", "Device unavailable!");
    label6_->setText(T(dir1_->Path()));
  });
  dir1_ = PackageWidget<FolderList>(this, "Dir1");
  dir1_->Changed = [this] { label6_->setText(T(dir1_->Path())); };
  PackageButton(this, "LookInGameCommand", "Game Folder", [this] { LookIn(Folders.ProgramFolder); });
  PackageButton(this, "LookInLeagueFolderFolderCommand", "League Folder", [this] { LookIn(Folders.LeagueFolder); });
  // The downloads folder is asked for last, so it is the one shown if the list accepts it.
  PackageButton(this, "LookInDownloadsFolderCommand", "Downloads Folder", [this] {
    LookIn(Folders.ProgramFolder);
    LookIn(SeasonsFolderOn(Folders.ProgramFolder));
    LookIn(DownloadsFolder());
  });
  // The first two characters of the program folder are its drive: "D:\Game" leads to
  // "D:\tolvenmark-data\football\".
  PackageButton(this, "LookInTolvenmarkDataCommand", "Tolvenmark-Data\\Football Folder",
         [this] { LookIn(Left(Folders.ProgramFolder, 2) + "\\tolvenmark-data\\football\\"); });
  Label(this, "ExportNameLabel", "Export Prefix:");
  exportName_ = PackageWidget<QLineEdit>(this, "ExportName");
  exportName_->setText(QStringLiteral("Export Prefix"));
  Label(this, "ZipExtensionLabel", ".XBX");
  label6_ = Label(this, "Label6", "Export To:");
  Label(this, "Label4",
        "Note: For each game selected for export a file with the XBX extension will be sent to the 'export folder'.");
  pleaseWait_ = Label(this, "PleaseWaitLabel", "Exporting games, please wait...");
  pleaseWait_->hide();
  PackageButton(this, "Command3", "Begin Export", [this] {
    pleaseWait_->show();
    // Only a true result closes the window. Otherwise Cancel is not called, so the games and marks
    // are not emptied here and the user can try again.
    const bool done = RunGameExport(dir1_->Path());
    pleaseWait_->hide();
    if (done) Cancel();
  });
  PackageButton(this, "Command4", "Cancel", [this] { Cancel(); });
  // Comes after all the controls exist, because they are placed by name from the table.
  SizeAndPlaceDesignControls(*this, ExportDesign, 9000, 6500, 0.9, 0.95, 8.25);
  dir1_->SetPath(Folders.LeagueFolder);
}

void EXPORTGAMESFORM::Activate() {
  ReadExportGames();
  LookIn(Folders.ProgramFolder);
  LookIn(Folders.LeagueFolder);
  DISPLAYGAMELIST();
  // Replaces the placeholder text at each opening: screen name " Ace " and league folder "Alpha"
  // give "Ace Alpha".
  exportName_->setText(T(Trim(ProgramSettings.InternetScreenName) + " " + RulesDerived.LeagueFolderName));
  AskForScreenNameOnce();
}

void EXPORTGAMESFORM::DISPLAYGAMELIST() {
  list1_->clear();
  for (const std::string& line : ExportGameListLines()) list1_->addItem(T(line));
  // clear() has lost the highlight, so it is set again. LastClicked 3 selects row 2, while 0
  // becomes -1 and selects nothing.
  const int row = GameExport.LastClicked - 1;
  if (row >= 0 && row < list1_->count()) list1_->setCurrentRow(row);
}

void EXPORTGAMESFORM::LookIn(const std::string& folder) {
  dir1_->SetPath(folder);
  label6_->setText(T(dir1_->Path()));
}

// Games and marks are emptied together, so no mark outlives the game it belongs to. The next
// Activate reads the games again.
void EXPORTGAMESFORM::Cancel() {
  pleaseWait_->hide();
  GameExport.Games.clear();
  GameExport.Marked.clear();
  hide();
}

void EXPORTGAMESFORM::reject() {
  // Esc and the close box come through here, so they clean up just as the Cancel button does.
  Cancel();
  QDialog::reject();
}

void RegisterExportGamesWindow() { RegisterModalDialog<EXPORTGAMESFORM>("EXPORTGAMESFORM"); }

}  // namespace gv
