/*
 * Builds three modal dialogs in code and passes the coach file work on to functions outside this
 * class code. Constructors create, place and connect the controls once, while Activate refreshes
 * what an opening needs. Data crosses to the core through shared globals: the team list is drawn
 * from CoachWindows.ExportRows, and the folder chooser leaves its answer in
 * CoachExchange.ExportTargetFolder. The export and import dialogs read the folder list's path at
 * the moment of a click, so a browse made just before counts. In the import dialog each folder
 * move also refills the file list.
 */
#include "archive/windows/CoachWindows.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "archive/CoachExchangeCommands.h"
#include "archive/windows/CoachWindowKit.h"
#include "league/DataTree.h"
#include "leaguetools/windows/PackageWindowKit.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "roster/GamePlanCopy.h"

namespace gv {

// ---- Export Coaches ----

EXPORTCOACHESFORM::EXPORTCOACHESFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("EXPORTCOACHESFORM"));
  setWindowTitle(QStringLiteral("Export Coaches"));
  setModal(true);
  // The same s goes to every placement below, so controls shrink with the window. On the 9000 wide
  // design the last column ends at 4680 + 4080 = 8760, leaving 240 on the right as on the left.
  const WindowSizing s = KitFitDialog(*this, 9000, 6600, 0.75);
  KitPlace(KitMake<QLabel>(this, "Label1", "Double-click teams to mark them for export:"), s, 240, 120, 4200, 300);
  teams_ = KitMake<QListWidget>(this, "List1");
  KitPlace(teams_, s, 240, 480, 4200, 4200);
  auto* frame = KitMake<QGroupBox>(this, "Frame1");
  frame->setTitle(QStringLiteral("Export Location"));
  KitPlace(frame, s, 4680, 120, 4080, 4560);
  // The list is a child of the frame, so its numbers count from the frame's corner: 120 + 3840
  // leaves 120 of the frame's 4080.
  folders_ = new ExchangeFolderList(frame);
  folders_->setObjectName(QStringLiteral("Dir1"));
  folders_->Place(s, 120, 360, 3840, 4080);
  auto* note = KitMake<QLabel>(this, "Label2",
                               "A coach file holds the game plan, the players' usage, depth charts, lineups and "
                               "special-teams roles and the team colours. Coaches can be exported from the roster "
                               "window too.");
  note->setWordWrap(true);
  KitPlace(note, s, 240, 4800, 8520, 720);
  auto* all = KitMake<QPushButton>(this, "Command3", "Select All");
  KitPlace(all, s, 240, 5700, 1980, 450);
  auto* clear = KitMake<QPushButton>(this, "Command4", "Clear Selections");
  KitPlace(clear, s, 2420, 5700, 1980, 450);
  auto* begin = KitMake<QPushButton>(this, "Command1", "Begin &Export ");
  KitPlace(begin, s, 4600, 5700, 1980, 450);
  auto* cancel = KitMake<QPushButton>(this, "Command2", "&Cancel");
  KitPlace(cancel, s, 6780, 5700, 1980, 450);
  // The row number is what tells the core which team is meant, so the list must keep the order of
  // ExportRows. The redraw may delete the clicked item, so item must not be used after it.
  connect(teams_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    ToggleCoachExportMark(teams_->row(item));
    DISPLAYEXPORTTEAMS();
  });
  connect(all, &QPushButton::clicked, this, [this] {
    MarkAllCoachExportTeams();
    DISPLAYEXPORTTEAMS();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    ClearCoachExportMarks();
    DisplayCoachExportTeams();
    DISPLAYEXPORTTEAMS();
  });
  // The export goes to the folder shown, not to a highlighted subfolder. A false result leaves the
  // window open for another try.
  connect(begin, &QPushButton::clicked, this, [this] {
    if (BeginCoachExport(folders_->Path())) hide();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
  // Set here and not in Activate, so a reused window comes back with the folder last browsed to.
  folders_->SetPath(Folders.LeagueFolder);
}

// Old marks are dropped before the rows are prepared, and the list is redrawn only when that
// preparation returns true.
void EXPORTCOACHESFORM::Activate() {
  ClearCoachExportMarks();
  if (DisplayCoachExportTeams()) DISPLAYEXPORTTEAMS();
}

// Redraws the whole list from the core's rows and keeps the highlighted position. It does nothing
// while ROSTERFORM is visible.
void EXPORTCOACHESFORM::DISPLAYEXPORTTEAMS() {
  if (WindowVisible("ROSTERFORM")) return;
  // Taken before clear(), which loses the current row. With row 5 saved, a new list of 32 rows
  // highlights row 5 again, while one of 4 rows gets no highlight; -1 means there was none.
  const int row = teams_->currentRow();
  teams_->clear();
  for (const std::string& text : CoachWindows.ExportRows) teams_->addItem(KitText(text));
  if (row >= 0 && row < teams_->count()) teams_->setCurrentRow(row);
}

// ---- Export Coach (the folder chooser) ----

FBExportOneCoach::FBExportOneCoach(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBExportOneCoach"));
  setWindowTitle(QStringLiteral("Export Coach"));
  setModal(true);
  const WindowSizing s = KitFitDialog(*this, 8400, 5400, 0.75);
  folders_ = new ExchangeFolderList(this);
  folders_->setObjectName(QStringLiteral("Dir1"));
  folders_->Place(s, 240, 120, 4200, 5040);
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"Command2", "Export To Tolvenmark-data\\football"},
                 {"LookInDownloadsFolderCommand", "Export To Downloads Folder"},
                 {"LookInLeagueFolderFolderCommand", "Export To League Folder"},
                 {"LookInGameCommand", "Export To Game Folder"},
                 {"HighlightFolderCommand", "Export To Highlighted Folder"},
                 {"Command1", "Cancel"}};
  // Each button is 600 high and the step is 840, which leaves gaps of 240. The six tops run 120,
  // 960 and so on to 4320, and the last button ends at 4920 of the 5400 design height.
  double top = 120;
  for (const auto& b : buttons) {
    auto* button = KitMake<QPushButton>(this, b.name, b.caption);
    KitPlace(button, s, 4680, top, 3480, 600);
    top += 840;
    // A copy captured by value, because the loop variable is gone when the click comes.
    const std::string name = b.name;
    connect(button, &QPushButton::clicked, this, [this, name] {
      // The names here must match the table above. The last branch takes whatever is left, so a
      // button added without its own branch would cancel.
      if (name == "Command2") {
        Choose(CoachDataFolder());
      } else if (name == "LookInDownloadsFolderCommand") {
        // The files go to the Downloads folder or nowhere: without one the button is disabled,
        // and the list's own folder (the league's, as the window opens) is never taken for it.
        const std::string downloads = CoachDownloadsFolder();
        if (downloads.empty() || !folders_->SetPath(downloads)) return;
        Choose(folders_->Path());
      } else if (name == "LookInLeagueFolderFolderCommand") {
        Choose(Folders.LeagueFolder);
      } else if (name == "LookInGameCommand") {
        Choose(Folders.ProgramFolder);
      } else if (name == "HighlightFolderCommand") {
        // With no subfolder highlighted this is the folder shown, which is the league folder if
        // the user has not moved since opening.
        Choose(folders_->ChosenPath());
      } else {
        // The word CANCEL travels in the same field as a folder path, so a reader of that field
        // has to test for it before using it as a path.
        Choose("CANCEL");
      }
    });
    if (name == "LookInDownloadsFolderCommand") EnableWhileFolderExists(button, [] { return CoachDownloadsFolder(); });
  }
}

void FBExportOneCoach::Activate() { folders_->SetPath(Folders.LeagueFolder); }

// Replaces the base version so that Esc also overwrites ExportTargetFolder; otherwise a folder
// from an earlier export would still stand there.
void FBExportOneCoach::reject() { Choose("CANCEL"); }

void FBExportOneCoach::Choose(const std::string& folder) {
  // Stored before hiding, so the answer is in place when the code that waits for the window goes
  // on.
  CoachExchange.ExportTargetFolder = folder;
  hide();
}

// ---- Import Coaches ----

IMPORTCOACHESFORM::IMPORTCOACHESFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("IMPORTCOACHESFORM"));
  setWindowTitle(QStringLiteral("Import Coaches"));
  setModal(true);
  const WindowSizing s = KitFitDialog(*this, 10200, 6600, 0.85);
  folders_ = new ExchangeFolderList(this);
  folders_->setObjectName(QStringLiteral("Dir1"));
  folders_->Place(s, 240, 120, 4200, 4560);
  KitPlace(KitMake<QLabel>(this, "Label1", "Double-click .coa file to import coach."), s, 4680, 120, 5280, 300);
  files_ = KitMake<QListWidget>(this, "File1");
  KitPlace(files_, s, 4680, 480, 5280, 4200);
  auto* frame = KitMake<QGroupBox>(this, "Frame1");
  frame->setTitle(QStringLiteral("Choose import folder:"));
  KitPlace(frame, s, 240, 4800, 9720, 840);
  const struct {
    const char* name;
    const char* caption;
  } looks[] = {{"Command3", "Look In Tolvenmark-data\\football"},
               {"LookInGameCommand", "Look In Game Folder"},
               {"LookInLeagueFolderFolderCommand", "Look In League Folder"},
               {"LookInDownloadsFolderCommand", "Look In Downloads Folder"}};
  // Lefts are 120, 2500, 4880 and 7260, counted inside the frame; the last button ends at 9540 of
  // its 9720 width.
  double left = 120;
  for (const auto& l : looks) {
    auto* button = KitMake<QPushButton>(frame, l.name, l.caption);
    KitPlace(button, s, left, 300, 2280, 420);
    left += 2380;
    const std::string name = l.name;
    connect(button, &QPushButton::clicked, this, [this, name] {
      // No branch refreshes the files itself, since a successful move reaches ShowFiles through
      // Moved. Without a downloads folder the last branch leaves the list where it is.
      if (name == "Command3")
        folders_->SetPath(CoachDataFolder());
      else if (name == "LookInGameCommand")
        folders_->SetPath(Folders.ProgramFolder);
      else if (name == "LookInLeagueFolderFolderCommand")
        folders_->SetPath(Folders.LeagueFolder);
      else if (const std::string downloads = CoachDownloadsFolder(); !downloads.empty())
        folders_->SetPath(downloads);
    });
    if (name == "LookInDownloadsFolderCommand") EnableWhileFolderExists(button, [] { return CoachDownloadsFolder(); });
  }
  auto* all = KitMake<QPushButton>(this, "Command1", "Import All");
  KitPlace(all, s, 240, 5820, 3000, 450);
  importAll_ = all;
  auto* cancel = KitMake<QPushButton>(this, "Command2", "&Cancel");
  KitPlace(cancel, s, 6960, 5820, 3000, 450);
  // Set before Activate makes its first move, so that move already fills the file list.
  folders_->Moved = [this] { ShowFiles(); };
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The name is read before the move below, which refills files_ and deletes the clicked item.
    // The return to the league folder happens whatever the import's outcome, and the window stays
    // open.
    ImportChosenCoachFile(folders_->Path(), KitCp(item->text()));
    folders_->SetPath(Folders.LeagueFolder);
  });
  connect(all, &QPushButton::clicked, this, [this] {
    // Collects every file listed, highlighted or not. If the import returns false, both the folder
    // and the window stay as they are.
    std::vector<std::string> names;
    for (int r = 0; r < files_->count(); ++r) names.push_back(KitCp(files_->item(r)->text()));
    if (!ImportAllCoachFiles(folders_->Path(), names)) return;
    folders_->SetPath(Folders.LeagueFolder);
    hide();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void IMPORTCOACHESFORM::Activate() {
  folders_->SetPath(Folders.LeagueFolder);
  // Only the import of all files is blocked while ROSTERFORM is visible; a double click on a
  // single file still works.
  importAll_->setEnabled(!WindowVisible("ROSTERFORM"));
}

void IMPORTCOACHESFORM::ShowFiles() {
  files_->clear();
  for (const std::string& name : CoachFilesIn(folders_->Path())) files_->addItem(KitText(name));
}

void RegisterCoachWindows() {
  RegisterModalDialog<EXPORTCOACHESFORM>("EXPORTCOACHESFORM");
  RegisterModalDialog<FBExportOneCoach>("FBExportOneCoach");
  RegisterModalDialog<IMPORTCOACHESFORM>("IMPORTCOACHESFORM");
}

}  // namespace gv
