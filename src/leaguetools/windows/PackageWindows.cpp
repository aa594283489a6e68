/*
 * Builds six modal windows over the league tools: the notebook, the team MOD tools, the making and
 * installing of image packs, the season installation and the zipping of league files. The
 * constructors create the controls by name, wire the clicks and then place the controls from a
 * design table; Activate loads the current state into them. The work itself is done by core
 * functions that share global state such as ModTools, ImagePacks, SeasonInstall and ZipLeague, so
 * a handler copies its controls into that state or passes them along, calls the core, and redraws
 * from the result. Text crosses between Qt and code page 1252 at each such step. Cancel buttons
 * only hide their window, so controls that Activate does not set keep what they last held.
 */
#include "leaguetools/windows/PackageWindows.h"
#include "platform/qt/TextFit.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <QAbstractButton>

#include <algorithm>
#include <array>
#include <functional>
#include <type_traits>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "leaguetools/LeagueNotebook.h"
#include "leaguetools/LeagueZip.h"
#include "leaguetools/SeasonInstall.h"
#include "leaguetools/TeamMods.h"
#include "leaguetools/windows/PackageWindowKit.h"
#include "leaguetools/windows/RULESMENU.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/windows/DesignLayout.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr double DesignFontPoints = 8.25;
constexpr double FitCap = 0.95;

QString T(const std::string& cp1252) { return PackageText(cp1252); }
std::string Cp(const QString& text) { return PackageCp(text); }

// A colour of the league files (red in the low byte) as a style sheet colour.
QString Css(int32_t bgr) {
  // Taken as unsigned so that the shifts act on plain bits; the top byte is dropped. For example
  // 255 has only its low byte set and gives #ff0000, while 0xFF0000 gives #0000ff.
  const auto v = static_cast<uint32_t>(bgr);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF)).name();
}

void Dress(QDialog& window, const char* name, const std::string& caption) {
  // The object name is also what a window's own style sheet selects by, as in QDialog#FBModTools,
  // so the two must stay equal.
  window.setObjectName(QString::fromLatin1(name));
  window.setWindowTitle(T(caption));
  window.setModal(true);
  DressLeagueToolWindow(window);
}

// Gives the rows from top to bottom, whatever order they were clicked in. They are positions in
// the list, not team numbers.
std::vector<int> SelectedRows(const QListWidget& list) {
  std::vector<int> rows;
  for (int i = 0; i < list.count(); ++i) {
    if (list.item(i)->isSelected()) rows.push_back(i);
  }
  return rows;
}

// Keeps the rows and the team numbers in step: row k of the list shows team listed[k]. Sorting the
// widget or adding a row on one side alone would make a selection point at the wrong team.
void FillTeamList(QListWidget& list, std::vector<int>& listed) {
  list.clear();
  listed = TeamsByLocationName();
  for (int t : listed) list.addItem(T(RTrim(League.TeamCityNames[t])));
}

}  // namespace

// ---- League notebook ----

namespace {
// The first field is the object name the constructor gives the control; the numbers are left, top,
// width and height within the 9000 by 7500 design size passed below. Text1, for one, runs from 120
// to 8880 across and from 600 to 7380 down.
constexpr DesignRect NotebookDesign[] = {
    {"TeamList", 120, 120, 5000, 315},
    {"ViewPrintCommand", 5300, 120, 1700, 375},
    {"Command1", 7100, 120, 1700, 375},
    {"Text1", 120, 600, 8760, 6780},
};
}  // namespace

FBLEAGUENOTEBOOK::FBLEAGUENOTEBOOK(QWidget* parent) : QDialog(parent) {
  Dress(*this, "FBLEAGUENOTEBOOK", "League Notebook");
  teamList_ = PackageWidget<QComboBox>(this, "TeamList");
  text1_ = PackageWidget<QTextEdit>(this, "Text1");
  // Pasted text loses its formatting, since only plain text is carried to the core.
  text1_->setAcceptRichText(false);
  PackageButton(this, "ViewPrintCommand", "View/Print", [this] {
    // The core works on its own copy of the notes, so what was typed must reach it before it
    // prints.
    TakeBox();
    NotebookViewPrint();
  });
  PackageButton(this, "Command1", "Exit", [this] {
    TakeBox();
    NotebookExit();
    // Hiding does not pass through reject, so NotebookExit runs once on this path.
    hide();
  });
  connect(teamList_, &QComboBox::activated, this, [this](int index) {
    if (filling_) return;
    // The box still holds the previous entry's notes here. They must be in the core before
    // NotebookChoose, which saves them and moves on; taken afterwards, they would overwrite the
    // text of the newly chosen entry.
    TakeBox();
    if (!NotebookChoose(index)) {
      // The notes shown could not be saved: they stay, under their own name in the list.
      filling_ = true;
      // The user's choice has already moved the combo box, so it is set back to the entry the core
      // still holds.
      teamList_->setCurrentIndex(NotebookListIndex());
      filling_ = false;
      return;
    }
    // Reached only when the choice was accepted; the box then shows the text the core now holds.
    ShowBox();
  });
  SizeAndPlaceDesignControls(*this, NotebookDesign, 9000, 7500, 0.9, FitCap, DesignFontPoints);
  LeagueNotebook.CurrentEntry = 0;
}

// Run this before a core call that reads or saves the notes, because typing changes the box alone.
void FBLEAGUENOTEBOOK::TakeBox() { LeagueNotebook.Text = Cp(text1_->toPlainText()); }

void FBLEAGUENOTEBOOK::ShowBox() { text1_->setPlainText(T(LeagueNotebook.Text)); }

void FBLEAGUENOTEBOOK::Activate() {
  // A window already on the screen may hold typed text the core has not seen. In a hidden window
  // the box is only a leftover, and taking it would put old notes over the core's text.
  if (isVisible()) TakeBox();
  NotebookActivate();
  // Marks the refill so that the combo box's handler ignores it and does not take it for a choice
  // of the user.
  filling_ = true;
  teamList_->clear();
  // The rows follow the order of Entries, and the row index is what NotebookChoose later receives.
  for (const auto& [name, team] : LeagueNotebook.Entries) teamList_->addItem(T(name));
  teamList_->setCurrentIndex(0);
  filling_ = false;
  ShowBox();
}

// Qt brings Escape and the title bar's close button here. The notes are taken and NotebookExit
// runs before the base class hides the window.
void FBLEAGUENOTEBOOK::reject() {
  // Closing the window leaves it as Exit does.
  TakeBox();
  NotebookExit();
  QDialog::reject();
}

// ---- MOD tools ----

namespace {
// A number in brackets is part of the object name, and the constructor builds the same text in a
// loop. ThirdColorLabel has no row here, because a layout inside ThirdColorShape places it.
constexpr DesignRect ModToolsDesign[] = {
    {"TeamList", 120, 120, 3000, 6000},
    {"SelectAllCommand", 120, 6200, 1450, 375},
    {"DeSelectAllTeamsCommand", 1670, 6200, 1450, 375},
    {"ModFolderLabel", 3300, 120, 4800, 300},
    {"Dir1", 3300, 480, 2300, 2700},
    {"ModFiles", 5700, 480, 2400, 2700},
    {"LookInGameCommand", 3300, 3300, 2300, 375},
    {"LookInLeagueFolderFolderCommand", 5700, 3300, 2400, 375},
    {"LookInTolvenmarkDataCommand", 3300, 3750, 2300, 375},
    {"LookInDownloadsFolderCommand", 5700, 3750, 2400, 375},
    {"DescriptionText", 3300, 4250, 4800, 315},
    {"YearOption(0)", 3300, 4650, 1500, 300},
    {"YearOption(1)", 4900, 4650, 1500, 300},
    {"FirstYearText", 6500, 4650, 700, 300},
    {"LastYearText", 7300, 4650, 800, 300},
    {"ExportCityCheck", 3300, 5050, 1600, 300},
    {"CreateNicknameCheck", 4950, 5050, 1400, 300},
    {"CreateAbbreviationCheck", 6400, 5050, 1700, 300},
    {"CreateModsCommand", 3300, 5450, 4800, 375},
    {"MustMatchLabel", 3300, 5950, 1000, 300},
    {"ImportAbbreviationCheck", 4350, 5950, 1300, 300},
    {"ImportNicknameCheck", 5700, 5950, 1200, 300},
    {"ImportYearCheck", 6950, 5950, 1150, 300},
    {"ImportFBmFilesCommand", 3300, 6350, 4800, 375},
    {"AssignToTeamCommand", 3300, 6850, 4800, 375},
    {"HomeColorLabel", 8300, 120, 2500, 400},
    {"RoadColorLabel", 8300, 600, 2500, 400},
    {"ThirdColorShape", 10900, 120, 2480, 880},
    {"AbbreviationLabel", 8300, 1100, 5080, 300},
    {"AKALabel", 8300, 1450, 5080, 300},
    {"ModImage(0)", 8300, 1850, 2480, 1900},
    {"ModImage(1)", 10900, 1850, 2480, 1900},
    {"ModImageNotAvailableLabel(0)", 8300, 3800, 2480, 450},
    {"ModImageNotAvailableLabel(1)", 10900, 3800, 2480, 450},
    {"ModImage(2)", 8300, 4300, 2480, 1900},
    {"ModImage(3)", 10900, 4300, 2480, 1900},
    {"ModImageNotAvailableLabel(2)", 8300, 6250, 2480, 450},
    {"ModImageNotAvailableLabel(3)", 10900, 6250, 2480, 450},
    {"DeleteModCommand", 8300, 6800, 2480, 375},
    {"DeleteAllModsCommand", 10900, 6800, 2480, 375},
    {"InfoLabel", 120, 7400, 11600, 1450},
    {"ExitCommand", 11900, 8400, 1480, 375},
};
}  // namespace

FBModTools::FBModTools(QWidget* parent) : QDialog(parent) {
  Dress(*this, "FBModTools", "Mod Tools");
  // Its plain texts read white on the dark green, and rest faint while they cannot act.
  setStyleSheet(QStringLiteral("QDialog#FBModTools { background-color: #004000; }"
                               " QLabel, QCheckBox, QRadioButton { color: white; }"
                               " QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled { color: #7FA07F; }"));
  teamList_ = PackageWidget<QListWidget>(this, "TeamList");
  teamList_->setSelectionMode(QAbstractItemView::MultiSelection);
  connect(teamList_, &QListWidget::itemSelectionChanged, this, [this] {
    // The core hears of a new selection first, as it decides the state and caption that
    // ShowAssignButton then copies to the button.
    ModToolsTeamsSelected(SelectedPositions());
    ShowAssignButton();
  });
  PackageButton(this, "SelectAllCommand", "Select All", [this] {
    // Selecting rows emits itemSelectionChanged at once, so the handler above has already run when
    // the next lines set the assign button. Moved before this call, those settings could be
    // overwritten by the handler.
    teamList_->selectAll();
    ModTools.AssignEnabled = false;
    ModTools.AssignBold = false;
    ModTools.AssignCaption = "Assign Mod To Team - No Team Selected";
    ShowAssignButton();
  });
  PackageButton(this, "DeSelectAllTeamsCommand", "Deselect All", [this] {
    // As with Select All, the signal runs first and the settings below have the last word. They
    // also hold when nothing was selected and no signal came.
    teamList_->clearSelection();
    ModTools.AssignEnabled = false;
    ModTools.AssignBold = false;
    ModTools.AssignCaption = "Assign Mod To Team - No Team Selected";
    ShowAssignButton();
  });
  folderLabel_ = PackageWidget<QLabel>(this, "ModFolderLabel");
  dir1_ = PackageWidget<FolderList>(this, "Dir1");
  // Runs when the user walks the list itself; the folder buttons call SetPath, which does not run
  // Changed, and so they call FolderChanged on their own.
  dir1_->Changed = [this] { FolderChanged(); };
  modFiles_ = PackageWidget<QListWidget>(this, "ModFiles");
  connect(modFiles_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // When the file cannot be highlighted the display stays as it was, but the assign button is
    // redrawn in both cases.
    if (HighlightModFile(Cp(item->text()))) ShowMod();
    ShowAssignButton();
  });
  auto lookIn = [this](const std::string& folder) {
    // A folder that does not exist leaves the list, the label and the shown MOD untouched.
    if (dir1_->SetPath(folder)) FolderChanged();
  };
  PackageButton(this, "LookInGameCommand", "Game Folder", [lookIn] { lookIn(Folders.ProgramFolder); });
  PackageButton(this, "LookInLeagueFolderFolderCommand", "League Folder", [lookIn] { lookIn(Folders.LeagueFolder); });
  PackageButton(this, "LookInTolvenmarkDataCommand", "Tolvenmark-Data\\Football Folder",
         [lookIn] { lookIn(SeasonsFolderOn(Folders.ProgramFolder)); });
  auto* downloads = PackageButton(this, "LookInDownloadsFolderCommand", "Downloads Folder", [lookIn] {
    // Two moves in a row: if the second folder is gone by now, the list rests on the seasons
    // folder instead of staying where it was.
    lookIn(SeasonsFolderOn(Folders.ProgramFolder));
    lookIn(DownloadsFolder());
  });
  // Passes a function and not a path, so the folder is worked out anew each time the button is
  // shown.
  EnableWhileFolderExists(downloads, [] { return DownloadsFolder(); });
  description_ = PackageWidget<QLineEdit>(this, "DescriptionText");
  yearOption_[0] = PackageWidget<QRadioButton>(this, "YearOption(0)", "Team Year");
  yearOption_[1] = PackageWidget<QRadioButton>(this, "YearOption(1)", "Year Range");
  // Radio buttons with the same parent exclude each other, so checking this one also clears the
  // other. Together with the texts 0000 and 9999 below, the window starts on the widest range of
  // years.
  yearOption_[1]->setChecked(true);
  firstYear_ = PackageWidget<QLineEdit>(this, "FirstYearText");
  firstYear_->setText(QStringLiteral("0000"));
  lastYear_ = PackageWidget<QLineEdit>(this, "LastYearText");
  lastYear_->setText(QStringLiteral("9999"));
  auto* city = PackageWidget<QCheckBox>(this, "ExportCityCheck", "City Name(Required)");
  city->setChecked(true);
  PackageWidget<QCheckBox>(this, "CreateNicknameCheck", "Nickname");
  PackageWidget<QCheckBox>(this, "CreateAbbreviationCheck", "Abbreviation(Recommended)")->setChecked(true);
  PackageButton(this, "CreateModsCommand", "Create And Export FBM MOD Files For Selected Teams", [this] {
    CreateModsForTeams(SelectedPositions(), yearOption_[0]->isChecked() ? ModYearChoice::TeamYear : ModYearChoice::YearRange,
                       Cp(firstYear_->text()), Cp(lastYear_->text()), Cp(description_->text()));
    // The new files may lie in the folder on show, so its list is read again.
    ShowFiles();
  });
  PackageWidget<QLabel>(this, "MustMatchLabel", "Must Match");
  importChecks_[0] = PackageWidget<QCheckBox>(this, "ImportAbbreviationCheck", "Abbreviation");
  importChecks_[1] = PackageWidget<QCheckBox>(this, "ImportNicknameCheck", "Nickname");
  importChecks_[2] = PackageWidget<QCheckBox>(this, "ImportYearCheck", "Year");
  // The strictest match is the starting point: abbreviation, nickname and year must agree until
  // the user clears a box.
  for (QCheckBox* c : importChecks_) c->setChecked(true);
  PackageButton(this, "ImportFBmFilesCommand", "Import FBM MOD Files For Selected Teams", [this] {
    ImportModsForTeams(SelectedPositions(), importChecks_[0]->isChecked(), importChecks_[1]->isChecked(),
                       importChecks_[2]->isChecked());
  });
  // Needs nothing from the window, as the core already knows the highlighted MOD and the selected
  // teams from the handlers above.
  assign_ = PackageButton(this, "AssignToTeamCommand", "Assign Mod To Team - No Team Selected", [] { AssignHighlightedMod(); });
  colorLabels_[0] = PackageWidget<QLabel>(this, "HomeColorLabel");
  colorLabels_[1] = PackageWidget<QLabel>(this, "RoadColorLabel");
  thirdShape_ = PackageWidget<QFrame>(this, "ThirdColorShape");
  // The label is a child of the frame, and the margins of 3 below leave room for the frame's 2
  // pixel border around it.
  colorLabels_[2] = PackageWidget<QLabel>(thirdShape_, "ThirdColorLabel");
  auto* shapeLayout = new QVBoxLayout(thirdShape_);
  shapeLayout->setContentsMargins(3, 3, 3, 3);
  shapeLayout->addWidget(colorLabels_[2]);
  for (QLabel* l : colorLabels_) l->setAlignment(Qt::AlignCenter);
  abbreviationLabel_ = PackageWidget<QLabel>(this, "AbbreviationLabel");
  akaLabel_ = PackageWidget<QLabel>(this, "AKALabel");
  for (int k = 0; k < 4; ++k) {
    const std::string index = "(" + std::to_string(k) + ")";
    images_[k] = new QLabel(this);
    images_[k]->setObjectName(T("ModImage" + index));
    // The picture is stretched to fill its label, without regard to its proportions.
    images_[k]->setScaledContents(true);
    imageCaptions_[k] = new QLabel(this);
    imageCaptions_[k]->setObjectName(T("ModImageNotAvailableLabel" + index));
    imageCaptions_[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
  PackageButton(this, "DeleteModCommand", "Delete", [this] {
    DeleteHighlightedMod();
    // The deleted file must leave the list, and the colours and pictures on show belonged to it,
    // so both are refreshed.
    ShowFiles();
    BlankMod();
  });
  PackageButton(this, "DeleteAllModsCommand", "Delete All Mods In This Folder", [this] {
    DeleteAllMods();
    ShowFiles();
    BlankMod();
  });
  auto* info = PackageWidget<QLabel>(this, "InfoLabel", ModToolsTip);
  info->setWordWrap(true);
  PackageButton(this, "ExitCommand", "Cancel", [this] { hide(); });
  SizeAndPlaceDesignControls(*this, ModToolsDesign, 13500, 9000, 0.97, FitCap, DesignFontPoints);
  // Comes last because it writes to the labels, the frame and the pictures created above.
  BlankMod();
}

// Positions in the team list; ModTools.ListedTeamNumbers, from which the rows are filled, gives
// the team for each.
std::vector<int> FBModTools::SelectedPositions() const { return SelectedRows(*teamList_); }

void FBModTools::Activate() {
  // Must come before the list is filled, as the team numbers are read from ModTools just below.
  ModToolsActivate();
  teamList_->clear();
  for (int t : ModTools.ListedTeamNumbers) teamList_->addItem(T(RTrim(League.TeamCityNames[t])));
  dir1_->SetPath(Folders.LeagueFolder);
  // Called by hand, since SetPath does not report a move made by code.
  FolderChanged();
}

void FBModTools::FolderChanged() {
  // The core is told first, because ShowFiles lists the core's ModFolder and not the path of the
  // folder list.
  ModToolsFolderChanged(dir1_->Path());
  SetFittedText(*folderLabel_, T(dir1_->Path()));
  ShowFiles();
  BlankMod();
  ShowAssignButton();
}

void FBModTools::ShowFiles() {
  modFiles_->clear();
  // The names are kept in ModTools in the same order as the rows shown.
  ModTools.ModFiles = ModFilesIn(TeamMods.ModFolder);
  for (const std::string& f : ModTools.ModFiles) modFiles_->addItem(T(f));
}

void FBModTools::ShowAssignButton() {
  assign_->setText(T(ModTools.AssignCaption));
  assign_->setEnabled(ModTools.AssignEnabled);
  // Starts from the button's present font, so that only the weight changes and the fitted size
  // stays.
  QFont font = assign_->font();
  font.setBold(ModTools.AssignBold);
  assign_->setFont(font);
}

// Puts the display back to its state without a MOD: white on black for home, black on white for
// road, black for the third colour. Callers use it after the folder or its files change, so that
// no data of an earlier file stays on the screen.
void FBModTools::BlankMod() {
  colorLabels_[0]->setStyleSheet(QStringLiteral("color: white; background-color: black;"));
  colorLabels_[1]->setStyleSheet(QStringLiteral("color: black; background-color: white;"));
  colorLabels_[2]->setStyleSheet(QStringLiteral("color: black;"));
  // The selector names the frame because style sheets also reach child widgets, and a QLabel is
  // itself a QFrame: a bare QFrame rule would draw a second border around the label inside.
  thirdShape_->setStyleSheet(QStringLiteral("QFrame#ThirdColorShape { border: 2px solid black; }"));
  for (QLabel* l : colorLabels_) l->clear();
  abbreviationLabel_->setText(QStringLiteral("Abbreviation:"));
  akaLabel_->setText(QStringLiteral("AKA:"));
  for (int k = 0; k < 4; ++k) {
    images_[k]->clear();
    imageCaptions_[k]->clear();
  }
}

void FBModTools::ShowMod() {
  const ModDisplay d = DisplayMod(ModTools.Mod);
  // Only the family is replaced, so the size and weight of the first label are kept and then
  // shared by the three labels.
  QFont font = colorLabels_[0]->font();
  font.setFamily(T(d.Font));
  for (QLabel* l : colorLabels_) {
    l->setText(T(d.Location));
    l->setFont(font);
  }
  colorLabels_[0]->setStyleSheet(QStringLiteral("color: %1; background-color: %2;").arg(Css(d.HomeText), Css(d.HomeBack)));
  colorLabels_[1]->setStyleSheet(QStringLiteral("color: %1; background-color: %2;").arg(Css(d.RoadText), Css(d.RoadBack)));
  colorLabels_[2]->setStyleSheet(QStringLiteral("color: %1;").arg(Css(d.Third)));
  // The third colour serves twice, as the text of the inner label and as the border around it.
  thirdShape_->setStyleSheet(QStringLiteral("QFrame#ThirdColorShape { border: 2px solid %1; }").arg(Css(d.Third)));
  abbreviationLabel_->setText(T(d.AbbreviationCaption));
  akaLabel_->setText(T(d.AkaCaption));
  for (int k = 0; k < 4; ++k) {
    // Cleared first so that a picture of the previous MOD does not remain when this one has no
    // path, or when its path has no place on the host.
    images_[k]->clear();
    if (!d.Pictures[k].Path.empty()) {
      if (const auto host = MapPath(d.Pictures[k].Path)) images_[k]->setPixmap(QPixmap(QString::fromStdString(host->string())));
    }
    // The caption is set whether or not a picture was found, so it can tell of a missing one.
    imageCaptions_[k]->setText(T(d.Pictures[k].Caption));
  }
}

// ---- Creating user image packs ----

namespace {
// The seven IncludeCheck rows stand 330 apart and carry the numbers 0 to 6, which the constructor
// uses as the index of each pack kind.
constexpr DesignRect CreateZipsDesign[] = {
    {"TeamList", 120, 120, 3000, 5700},
    {"SelectAllCommand", 120, 5900, 1450, 375},
    {"DeSelectAllTeamsCommand", 1670, 5900, 1450, 375},
    {"ModFolderLabel", 3300, 120, 5580, 300},
    {"Dir1", 3300, 480, 2600, 2600},
    {"LookInGameCommand", 6000, 480, 2880, 375},
    {"LookInLeagueFolderFolderCommand", 6000, 950, 2880, 375},
    {"LookInTolvenmarkDataCommand", 6000, 1420, 2880, 375},
    {"LookInDownloadsFolderCommand", 6000, 1890, 2880, 375},
    {"DescriptionText", 3300, 3200, 5580, 315},
    {"IncludeCheck(0)", 3300, 3600, 5580, 300},
    {"IncludeCheck(1)", 3300, 3930, 5580, 300},
    {"IncludeCheck(2)", 3300, 4260, 5580, 300},
    {"IncludeCheck(3)", 3300, 4590, 5580, 300},
    {"IncludeCheck(4)", 3300, 4920, 5580, 300},
    {"IncludeCheck(5)", 3300, 5250, 5580, 300},
    {"IncludeCheck(6)", 3300, 5580, 5580, 300},
    {"CreateZipsCommand", 3300, 6000, 2700, 375},
    {"ExitCommand", 6100, 6000, 2780, 375},
};
}  // namespace

FBModToolCreateZips::FBModToolCreateZips(QWidget* parent) : QDialog(parent) {
  Dress(*this, "FBModToolCreateZips", "Create User Image Zip Files");
  teamList_ = PackageWidget<QListWidget>(this, "TeamList");
  teamList_->setSelectionMode(QAbstractItemView::MultiSelection);
  PackageButton(this, "SelectAllCommand", "Select All", [this] { teamList_->selectAll(); });
  PackageButton(this, "DeSelectAllTeamsCommand", "Deselect All", [this] { teamList_->clearSelection(); });
  folderLabel_ = PackageWidget<QLabel>(this, "ModFolderLabel");
  dir1_ = PackageWidget<FolderList>(this, "Dir1");
  auto saveTo = [this](const std::string& folder) {
    // The result is not looked at: after a failed move the list still has its old path, and
    // UpdateModFolder simply writes that path again.
    dir1_->SetPath(folder);
    UpdateModFolder();
  };
  PackageButton(this, "LookInGameCommand", "Save To Game Folder", [saveTo] { saveTo(Folders.ProgramFolder); });
  PackageButton(this, "LookInLeagueFolderFolderCommand", "Save To League Folder", [saveTo] { saveTo(Folders.LeagueFolder); });
  PackageButton(this, "LookInTolvenmarkDataCommand", "Save To Tolvenmark-Data\\Football Folder",
         [saveTo] { saveTo(SeasonsFolderOn(Folders.ProgramFolder)); });
  auto* downloads = PackageButton(this, "LookInDownloadsFolderCommand", "Save To Downloads Folder", [saveTo] {
    // If the Downloads folder is missing, the target is left on the seasons folder by the first of
    // the two moves.
    saveTo(SeasonsFolderOn(Folders.ProgramFolder));
    saveTo(DownloadsFolder());
  });
  EnableWhileFolderExists(downloads, [] { return DownloadsFolder(); });
  description_ = PackageWidget<QLineEdit>(this, "DescriptionText");
  for (int k = 0; k <= 6; ++k) {
    // The same number k links the check box, its entry in ImagePackKinds and its flag in
    // ImagePacks.Include, so the three must keep one order.
    include_[k] = new QCheckBox(T(ImagePackKinds()[static_cast<std::size_t>(k)].Caption), this);
    include_[k]->setObjectName(T("IncludeCheck(" + std::to_string(k) + ")"));
  }
  // textEdited comes from typing only, not from setText or clear; this is why Activate sets the
  // plain captions itself.
  connect(description_, &QLineEdit::textEdited, this, [this](const QString& text) {
    for (int k = 0; k <= 6; ++k) include_[k]->setText(T(ImagePackCaption(k, Cp(text))));
  });
  PackageButton(this, "CreateZipsCommand", "Create Zips", [this] {
    // Emptied first, or the teams of an earlier run would be packed again.
    ImagePacks.SelectedTeams.clear();
    // Turns rows into team numbers: with listed_ holding 5, 1, 9, the selected rows 0 and 2 give
    // the teams 5 and 9.
    for (int row : SelectedRows(*teamList_)) ImagePacks.SelectedTeams.push_back(listed_[static_cast<std::size_t>(row)]);
    for (int k = 0; k <= 6; ++k) ImagePacks.Include[static_cast<std::size_t>(k)] = include_[k]->isChecked();
    ImagePacks.Description = Cp(description_->text());
    // Read from the list at the click, so the packs go to the folder the list stands on at that
    // moment.
    ImagePacks.Folder = dir1_->Path();
    CreateImagePacks();
  });
  PackageButton(this, "ExitCommand", "Cancel", [this] { hide(); });
  SizeAndPlaceDesignControls(*this, CreateZipsDesign, 9000, 7000, 0.8, FitCap, DesignFontPoints);
}

void FBModToolCreateZips::Activate() {
  dir1_->SetPath(Folders.LeagueFolder);
  UpdateModFolder();
  description_->clear();
  // Clearing the description gives no textEdited, so captions built from the last description are
  // replaced here. The check marks themselves are left as they were.
  for (int k = 0; k <= 6; ++k) include_[k]->setText(T(ImagePackKinds()[static_cast<std::size_t>(k)].Caption));
  // The rows are made anew, which drops the earlier selection and reads changed team names.
  FillTeamList(*teamList_, listed_);
}

void FBModToolCreateZips::UpdateModFolder() {
  SetFittedText(*folderLabel_, T(dir1_->Path()));
  // ModFolder ends in one backslash so that a file name can be added directly: "C:\" stays as it
  // is, while "C:\Packs" becomes "C:\Packs\".
  TeamMods.ModFolder = EndsWith(dir1_->Path(), "\\") ? dir1_->Path() : dir1_->Path() + "\\";
}

// ---- Installing user image packs ----

namespace {
// Sizes within an 8000 by 6000 design; the buttons share the columns of the two lists above them,
// at 120 and 3950.
constexpr DesignRect InstallZipsDesign[] = {
    {"ModFolderLabel", 120, 120, 7760, 300},
    {"Dir1", 120, 480, 3700, 3000},
    {"ZipFileList", 3950, 480, 3930, 3000},
    {"LookInGameCommand", 120, 3600, 3700, 375},
    {"LookInLeagueFolderFolderCommand", 3950, 3600, 3930, 375},
    {"LookInTolvenmarkDataCommand", 120, 4050, 3700, 375},
    {"LookInDownloadsFolderCommand", 3950, 4050, 3930, 375},
    {"InstallZipsCommand", 120, 4600, 3700, 450},
    {"ExitCommand", 3950, 4600, 3930, 450},
};
}  // namespace

FBModToolInstallZips::FBModToolInstallZips(QWidget* parent) : QDialog(parent) {
  Dress(*this, "FBModToolInstallZips", "Install User Zip Files");
  folderLabel_ = PackageWidget<QLabel>(this, "ModFolderLabel");
  dir1_ = PackageWidget<FolderList>(this, "Dir1");
  // Walking the list refreshes the label, the core's folder and the packs on show in one call.
  dir1_->Changed = [this] { UpdateModFolder(); };
  zipFileList_ = PackageWidget<QListWidget>(this, "ZipFileList");
  zipFileList_->setSelectionMode(QAbstractItemView::MultiSelection);
  auto lookIn = [this](const std::string& folder) {
    // The packs are read again even when the folder could not be changed, which then just
    // refreshes the present list.
    dir1_->SetPath(folder);
    UpdateModFolder();
  };
  PackageButton(this, "LookInGameCommand", "Look In Game Folder", [lookIn] { lookIn(Folders.ProgramFolder); });
  PackageButton(this, "LookInLeagueFolderFolderCommand", "Look In League Folder", [lookIn] { lookIn(Folders.LeagueFolder); });
  PackageButton(this, "LookInTolvenmarkDataCommand", "Look In Tolvenmark-Data\\Football Folder",
         [lookIn] { lookIn(SeasonsFolderOn(Folders.ProgramFolder)); });
  auto* downloads = PackageButton(this, "LookInDownloadsFolderCommand", "Look In Downloads Folder", [lookIn] {
    // The seasons folder comes first as a place to stay if the second move fails.
    lookIn(SeasonsFolderOn(Folders.ProgramFolder));
    lookIn(DownloadsFolder());
  });
  EnableWhileFolderExists(downloads, [] { return DownloadsFolder(); });
  PackageButton(this, "InstallZipsCommand", "Install Zips", [this] {
    std::vector<std::string> packs;
    // Bare names as listed; the folder travels beside them. With nothing selected the core is
    // called with an empty list.
    for (int row : SelectedRows(*zipFileList_)) packs.push_back(Cp(zipFileList_->item(row)->text()));
    InstallImagePacks(dir1_->Path(), packs);
  });
  PackageButton(this, "ExitCommand", "Cancel", [this] { hide(); });
  SizeAndPlaceDesignControls(*this, InstallZipsDesign, 8000, 6000, 0.8, FitCap, DesignFontPoints);
  // The folder list starts on the current folder; the packs show once a folder is chosen.
  dir1_->SetPath(CurDir());
}

// Opening changes nothing: the folder and the packs stay as they last stood.
void FBModToolInstallZips::Activate() {}

void FBModToolInstallZips::UpdateModFolder() {
  SetFittedText(*folderLabel_, T(dir1_->Path()));
  TeamMods.ModFolder = EndsWith(dir1_->Path(), "\\") ? dir1_->Path() : dir1_->Path() + "\\";
  // The folder's packs replace those of the folder before, and with them goes the selection.
  zipFileList_->clear();
  for (const std::string& pack : InstallableImagePacks(dir1_->Path())) zipFileList_->addItem(T(pack));
}

// ---- Season installation ----

namespace {
constexpr DesignRect SeasonInstallDesign[] = {
    {"Drive1", 120, 120, 2800, 315},
    {"Dir1", 120, 500, 2800, 3800},
    {"GameDirLabel", 3100, 120, 5780, 300},
    {"ZipFileList", 3100, 500, 5780, 3800},
    {"LookInSeasonFolderCommand", 120, 4400, 2800, 375},
    {"LookInDownloadsFolderCommand", 3100, 4400, 2800, 375},
    {"LookInGameCommand", 6000, 4400, 2880, 375},
    {"NewFolderText", 120, 4900, 8760, 315},
    {"ZipDisplayAllZipFilesCheck", 120, 5350, 4300, 300},
    {"RemoveDateSuffixWhenInstallingCheck", 4500, 5350, 4380, 300},
    {"Command1", 120, 5850, 4300, 450},
    {"Command2", 4500, 5850, 4380, 450},
};
}  // namespace

FBInstallSeasonFromZip::FBInstallSeasonFromZip(QWidget* parent) : QDialog(parent) {
  Dress(*this, "FBInstallSeasonFromZip", "Season Installation");
  // Its plain texts read white on the dark green, and rest faint while they cannot act.
  setStyleSheet(QStringLiteral("QDialog#FBInstallSeasonFromZip { background-color: #004000; }"
                               " QLabel, QCheckBox, QRadioButton { color: white; }"
                               " QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled { color: #7FA07F; }"));
  drive1_ = PackageWidget<QComboBox>(this, "Drive1");
  // The drives are looked up once, while the window is built; one that becomes ready later is not
  // added.
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    if (DriveReady(std::string(1, letter))) drive1_->addItem(QString(QChar(letter)) + QStringLiteral(":"));
  }
  connect(drive1_, &QComboBox::activated, this, [this](int) {
    // The backslash makes "D:" the root of the drive. If the drive cannot be entered, the list
    // keeps its folder and the name box is not cleared.
    if (dir1_->SetPath(Cp(drive1_->currentText()) + "\\")) FolderMoved();
  });
  dir1_ = PackageWidget<FolderList>(this, "Dir1");
  dir1_->Changed = [this] { FolderMoved(); };
  gameDirLabel_ = PackageWidget<QLabel>(this, "GameDirLabel");
  zipFileList_ = PackageWidget<QListWidget>(this, "ZipFileList");
  connect(zipFileList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // A clicked archive proposes its folder name. setText emits no textEdited, so the naming rules
    // are applied by the call that follows.
    newFolder_->setText(T(ProposedSeasonFolderName(Cp(item->text()))));
    NameChanged();
  });
  auto lookIn = [this](const std::string& folder) {
    dir1_->SetPath(folder);
    // Runs even after a failed move, so a look-in button always empties the name box and rebuilds
    // the archive list.
    FolderMoved();
  };
  PackageButton(this, "LookInSeasonFolderCommand", "Look In Seasons Folder",
         [lookIn] { lookIn(SeasonsFolderOn(Folders.ProgramFolder)); });
  auto* downloads = PackageButton(this, "LookInDownloadsFolderCommand", "Look In Downloads Folder", [lookIn] {
    // Should the Downloads folder be missing, the window shows the archives of the seasons folder.
    lookIn(SeasonsFolderOn(Folders.ProgramFolder));
    lookIn(DownloadsFolder());
  });
  EnableWhileFolderExists(downloads, [] { return DownloadsFolder(); });
  PackageButton(this, "LookInGameCommand", "Look In Game Folder", [lookIn] { lookIn(Folders.ProgramFolder); });
  newFolder_ = PackageWidget<QLineEdit>(this, "NewFolderText");
  connect(newFolder_, &QLineEdit::textEdited, this, [this] { NameChanged(); });
  displayAll_ = PackageWidget<QCheckBox>(this, "ZipDisplayAllZipFilesCheck", "Display All Zip Files");
  // clicked comes from the user alone, so the setChecked in Activate neither rebuilds the list nor
  // saves the settings.
  connect(displayAll_, &QCheckBox::clicked, this, [this](bool on) {
    ProgramSettings.DisplayAllZipFiles = on ? 1 : 0;
    Rebuild();
    SaveProgramSettings();
  });
  removeDate_ = PackageWidget<QCheckBox>(this, "RemoveDateSuffixWhenInstallingCheck", "Remove Date Suffix (if any) When Installing");
  // NameChanged reads this setting at the next edit or archive click; a name already in the box is
  // not rewritten now.
  connect(removeDate_, &QCheckBox::clicked, this,
          [](bool on) { ProgramSettings.RemoveDateSuffixWhenInstalling = on ? 1 : 0; });
  PackageButton(this, "Command1", "Begin Installation", [this] {
    SeasonInstall.NewFolderText = Cp(newFolder_->text());
    const QListWidgetItem* chosen = zipFileList_->currentItem();
    // A current item need not be selected, as Qt tracks the two apart. Without a selected archive
    // the core gets an empty name and decides what follows.
    const bool installed = InstallSeason(chosen != nullptr && chosen->isSelected() ? Cp(chosen->text()) : std::string());
    // The core may have altered the name, so the box shows the one it ended with; after a failed
    // installation the user goes on from there.
    newFolder_->setText(T(SeasonInstall.NewFolderText));
    if (installed) {
      SharedScreen.SkipNewsRebuild = false;
      hide();
    }
  });
  PackageButton(this, "Command2", "Cancel", [this] { hide(); });
  SizeAndPlaceDesignControls(*this, SeasonInstallDesign, 9000, 7000, 0.9, FitCap, DesignFontPoints);
}

void FBInstallSeasonFromZip::Activate() {
  // Two characters are the drive: "D:\Data" gives "D:". With no data drive set, C: is used.
  const std::string drive = Folders.DataDrive.empty() ? std::string("C:") : Left(Folders.DataDrive, 2);
  // Selects the entry with this text; if the drive is not in the list, the choice stays as it was.
  drive1_->setCurrentText(T(drive));
  removeDate_->setChecked(ProgramSettings.RemoveDateSuffixWhenInstalling == 1);
  SharedScreen.SkipNewsRebuild = false;
  dir1_->SetPath(SeasonsFolderOn(Folders.ProgramFolder));
  // This label shows the seasons folder on the data drive and does not follow the folder list.
  SetFittedText(*gameDirLabel_, T(SeasonsFolderOn(drive)));
  // Must be set before FolderMoved, whose rebuild reads this check box.
  displayAll_->setChecked(ProgramSettings.DisplayAllZipFiles == 1);
  FolderMoved();
}

void FBInstallSeasonFromZip::FolderMoved() {
  // Stored before the rebuild, since BuildSeasonZipFileList is given only the check box and no
  // folder.
  SeasonInstall.FolderPath = dir1_->Path();
  // The name came from an archive of the folder just left, or was typed for one.
  newFolder_->clear();
  Rebuild();
}

void FBInstallSeasonFromZip::Rebuild() {
  BuildSeasonZipFileList(displayAll_->isChecked());
  // The core builds the list of names first; the widget is only a copy of it, in the same order.
  zipFileList_->clear();
  for (const std::string& name : SeasonInstall.ZipFileList) zipFileList_->addItem(T(name));
}

void FBInstallSeasonFromZip::NameChanged() {
  // Keeps a change made by the rules from starting the rules again.
  if (applying_) return;
  applying_ = true;
  const std::string typed = Cp(newFolder_->text());
  const std::string ruled = ApplySeasonNameRules(typed, ProgramSettings.RemoveDateSuffixWhenInstalling == 1);
  // Written back only when the rules changed something, because setText moves the cursor to the
  // end and would disturb typing in the middle of a name.
  if (ruled != typed) newFolder_->setText(T(ruled));
  applying_ = false;
}

void FBInstallSeasonFromZip::reject() {
  hide();
  QDialog::reject();
}

// ---- Zipping league files ----

namespace {
// The names here are those of this window alone: Command4 begins the zipping and Command3 cancels,
// while Command1 and Command2 choose all or none of the games.
constexpr DesignRect ZipLeagueDesign[] = {
    {"PlayerCheck", 120, 120, 2800, 300},
    {"ScheduleCheck", 120, 450, 2800, 300},
    {"GameFilmsCheck", 120, 780, 2800, 300},
    {"CoachesCheck", 120, 1110, 2800, 300},
    {"RulesCheck", 120, 1440, 2800, 300},
    {"RecordsCheck", 120, 1770, 2800, 300},
    {"AddressBookCheck", 120, 2100, 2800, 300},
    {"BoxScoreCheck", 120, 2430, 2800, 300},
    {"IncludeDateInName", 120, 2900, 2800, 300},
    {"Text1", 120, 3250, 2200, 315},
    {"ZipLabel", 2350, 3250, 570, 315},
    {"Dir1", 120, 3700, 2800, 2450},
    {"Label1", 120, 6200, 2800, 300},
    {"LookInGameCommand", 120, 6600, 1350, 375},
    {"LookInLeagueFolderFolderCommand", 1570, 6600, 1350, 375},
    // Two lines high: "Tolvenmark-Data\Football Folder" takes two at a readable size.
    {"LookInTolvenmarkDataCommand", 120, 7050, 1350, 600},
    {"LookInDownloadsFolderCommand", 1570, 7050, 1350, 600},
    {"GameGrid", 3100, 120, 8780, 6000},
    {"SelectMostRecentGames", 3100, 6250, 3000, 315},
    {"Command1", 6200, 6250, 1800, 375},
    {"Command2", 8100, 6250, 1800, 375},
    {"Command4", 3100, 7050, 4300, 450},
    {"Command3", 7500, 7050, 4380, 450},
};
}  // namespace

FBZIPLEAGUEFILES::FBZIPLEAGUEFILES(QWidget* parent) : QDialog(parent) {
  Dress(*this, "FBZIPLEAGUEFILES", "Zip League Files");
  // The order is fixed: TakeChecks pairs these boxes by position with the flags of ZipLeague.
  // Position 3, for example, is the Coaches box and must meet the Coaches flag.
  const std::array<std::pair<const char*, const char*>, 8> groups = {{
      {"PlayerCheck", "Player and Team files"},
      {"ScheduleCheck", "Schedule"},
      {"GameFilmsCheck", "Game Films"},
      {"CoachesCheck", "Coaches"},
      {"RulesCheck", "League Rules"},
      {"RecordsCheck", "League Records"},
      {"AddressBookCheck", "Address Book"},
      {"BoxScoreCheck", "Boxscores (listed at above)"},
  }};
  for (std::size_t k = 0; k < groups.size(); ++k) {
    groups_[k] = PackageWidget<QCheckBox>(this, groups[k].first, groups[k].second);
    groups_[k]->setChecked(true);
  }
  includeDate_ = PackageWidget<QCheckBox>(this, "IncludeDateInName", "Include Date");
  // Choosing here replaces the name in the box, including one typed by hand, with the core's
  // proposal. setChecked gives no clicked, so opening the window does not save the rules.
  connect(includeDate_, &QCheckBox::clicked, this, [this](bool on) {
    text1_->setText(T(ZipLeagueName(on)));
    LeagueRules.ZipDateInName = on ? 1 : 0;
    (void)SaveLeagueRules();  // a naming choice: the next rules save writes it too
  });
  text1_ = PackageWidget<QLineEdit>(this, "Text1");
  PackageWidget<QLabel>(this, "ZipLabel", " .zip ");
  dir1_ = PackageWidget<FolderList>(this, "Dir1");
  label1_ = PackageWidget<QLabel>(this, "Label1");
  dir1_->Changed = [this] { SetFittedText(*label1_, T(dir1_->Path())); };
  auto lookIn = [this](const std::string& folder) {
    // The label follows only a move that succeeded, so it keeps naming the folder the list really
    // shows.
    if (dir1_->SetPath(folder)) SetFittedText(*label1_, T(dir1_->Path()));
  };
  PackageButton(this, "LookInGameCommand", "Game Folder", [lookIn] { lookIn(Folders.ProgramFolder); });
  PackageButton(this, "LookInLeagueFolderFolderCommand", "League Folder", [lookIn] { lookIn(Folders.LeagueFolder); });
  PackageButton(this, "LookInTolvenmarkDataCommand", "Tolvenmark-Data\\Football Folder",
         [lookIn] { lookIn(Left(Folders.ProgramFolder, 2) + "\\tolvenmark-data\\football\\"); });
  auto* downloads = PackageButton(this, "LookInDownloadsFolderCommand", "Downloads Folder", [lookIn] {
    // Three moves from the surest folder to the wanted one; the last that exists is where the list
    // stays.
    lookIn(Folders.ProgramFolder);
    lookIn(SeasonsFolderOn(Folders.ProgramFolder));
    lookIn(DownloadsFolder());
  });
  EnableWhileFolderExists(downloads, [] { return DownloadsFolder(); });
  gameGrid_ = PackageWidget<QTableWidget>(this, "GameGrid");
  // Cells cannot be typed in; a click on the Y/N column is what changes a choice.
  gameGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gameGrid_->verticalHeader()->hide();
  connect(gameGrid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (column != 1) return;
    // Grid rows count from 0, GameOfRow takes rows from 1, and game numbers start at 1 while
    // GameSelected starts at 0. A click on the third line thus asks for GameOfRow(3), and if that
    // is game 7, flag 6 is changed.
    const int g = GameOfRow(row + 1);
    // A row without a game gives no index into the flags.
    if (g < 1) return;
    auto& flag = ZipLeague.GameSelected[static_cast<std::size_t>(g - 1)];
    flag = flag == 1 ? 0 : 1;
    // Only this cell is rewritten, so the grid keeps its scroll position. The item exists because
    // ShowGames creates one for every row.
    gameGrid_->item(row, 1)->setText(flag == 1 ? QStringLiteral("Yes") : QString());
  });
  recent_ = PackageWidget<QComboBox>(this, "SelectMostRecentGames");
  recent_->setToolTip(QStringLiteral("Select Most Recent:"));
  connect(recent_, &QComboBox::activated, this, [this](int index) {
    // The core reads the entry's text, not its position, and sets the flags; the grid is then
    // drawn from them.
    SelectMostRecentGames(Cp(recent_->itemText(index)));
    ShowGames();
  });
  PackageButton(this, "Command1", "Select &All", [this] {
    // The flags are changed first and the grid redrawn from them, so both show the same choice.
    std::fill(ZipLeague.GameSelected.begin(), ZipLeague.GameSelected.end(), 1);
    ShowGames();
  });
  PackageButton(this, "Command2", "Select &None", [this] {
    std::fill(ZipLeague.GameSelected.begin(), ZipLeague.GameSelected.end(), 0);
    ShowGames();
  });
  PackageButton(this, "Command4", "Begin &Zip", [this] {
    // The boxes, the name and the folder live in the controls until now; the game flags are
    // already up to date, as each click writes them directly.
    TakeChecks();
    ZipLeague.NameText = Cp(text1_->text());
    ZipLeague.TargetFolder = dir1_->Path();
    // The window stays open with its choices when the zipping did not succeed, so it can be tried
    // again.
    if (ZipLeagueFiles()) hide();
  });
  PackageButton(this, "Command3", "&Cancel", [this] { hide(); });
  SizeAndPlaceDesignControls(*this, ZipLeagueDesign, 12000, 8000, 0.9, FitCap, DesignFontPoints);
}

void FBZIPLEAGUEFILES::TakeChecks() {
  // These addresses stand in the order of the groups in the constructor. A group added to one list
  // must be added at the same place in the other, or a box would steer another group's files.
  bool* flags[8] = {&ZipLeague.PlayerFiles, &ZipLeague.Schedule, &ZipLeague.GameFilms, &ZipLeague.Coaches,
                    &ZipLeague.Rules,       &ZipLeague.Records,  &ZipLeague.AddressBook, &ZipLeague.BoxScores};
  for (int k = 0; k < 8; ++k) *flags[k] = groups_[k]->isChecked();
}

void FBZIPLEAGUEFILES::Activate() {
  // Comes first, because the lines below copy the folder, the name, the date choice and the games
  // out of ZipLeague. The eight group boxes are not touched and keep their marks.
  OpenZipLeagueFiles();
  includeDate_->setChecked(ZipLeague.IncludeDate);
  // If this folder does not exist the list keeps its former one, so the label is written from the
  // list's own path.
  dir1_->SetPath(ZipLeague.TargetFolder);
  SetFittedText(*label1_, T(dir1_->Path()));
  // The entries are added again on each opening, so the old ones must go first.
  recent_->clear();
  for (const std::string& item : ZipLeague.RecentGameChoices) recent_->addItem(T(item));
  text1_->setText(T(ZipLeague.NameText));
  ShowGames();
}

void FBZIPLEAGUEFILES::ShowGames() {
  const int games = static_cast<int>(ZipLeague.Games.size());
  // Choosing all or none of the games needs games to choose from.
  for (const char* choice : {"Command1", "Command2"})
    if (auto* button = findChild<QPushButton*>(QLatin1String(choice))) button->setEnabled(games > 0);
  // Removes the cells and the headings but not the row and column counts, which is why the counts
  // and headings are set again below.
  gameGrid_->clear();
  gameGrid_->setColumnCount(4);
  gameGrid_->setRowCount(games);
  gameGrid_->setHorizontalHeaderLabels({QString(), QStringLiteral("Y/N"), QStringLiteral("Game Score"), QStringLiteral(" Week")});
  // Column 0 holds the game number and stays hidden, so the Y/N column a click is tested for is
  // column 1.
  gameGrid_->setColumnHidden(0, true);
  // The three visible columns take 92 percent of the grid and leave the rest for the frame and a
  // scroll bar. A width of 1000 gives 110, 700 and 110; multiplying before dividing keeps the
  // whole-number result from falling to 0.
  const int width = gameGrid_->width();
  gameGrid_->setColumnWidth(1, width * 11 / 100);
  gameGrid_->setColumnWidth(2, width * 70 / 100);
  gameGrid_->setColumnWidth(3, width * 11 / 100);
  for (int row = 1; row <= games; ++row) {
    // Rows run from 1 here as GameOfRow expects, and row - 1 is the grid's own count. The click
    // handler uses the same mapping, so a line and its flag stay together even when the order on
    // show differs from that of Games.
    const int g = GameOfRow(row);
    const ZipLeagueGame& game = ZipLeague.Games[static_cast<std::size_t>(g - 1)];
    gameGrid_->setItem(row - 1, 0, new QTableWidgetItem(QString::number(g)));
    // An unselected game gets an empty item and not a missing one, since the click handler writes
    // into it. The table owns the items and deletes them at the next clear.
    gameGrid_->setItem(row - 1, 1,
                       new QTableWidgetItem(ZipLeague.GameSelected[static_cast<std::size_t>(g - 1)] == 1 ? QStringLiteral("Yes")
                                                                                                           : QString()));
    gameGrid_->setItem(row - 1, 2, new QTableWidgetItem(T(ZipGameScoreText(game))));
    gameGrid_->setItem(row - 1, 3, new QTableWidgetItem(QString::number(game.Week)));
  }
}

}  // namespace gv
