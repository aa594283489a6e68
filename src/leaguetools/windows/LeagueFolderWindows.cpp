/*
 * Builds the dialogs that back up, copy, delete and create league folders, and leaves the work
 * itself to functions such as BackupLeague and CopyDataBase. Each constructor lays out its
 * controls in design twips, which the factors from FitWindowToScreen scale to the screen. Activate
 * refreshes what depends on the current folders. The action buttons read the widgets, turn their
 * text into CP1252 and hide the dialog when the work returns true; the delete window instead stays
 * open and lists the folders again.
 */
#include "leaguetools/windows/LeagueFolderWindows.h"
#include "platform/qt/TextFit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "league/DataTree.h"
#include "league/Edition.h"
#include "leaguetools/LeagueFolders.h"
#include "leaguetools/WindowFit.h"
#include "leaguetools/windows/RULESMENU.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "league/SettingsHooks.h"

namespace gv {

namespace {

constexpr double DesignFontPoints = 8;
constexpr const char* UpItem = "[..]";

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string Cp(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// Places a control from its design twips, scaled as the window was fitted.
void Place(QWidget* w, const WindowSizing& s, double left, double top, double width, double height) {
  // Horizontal values take ScaleX, vertical ones and the font ScaleY: with factors 1.2 and 1.5, a
  // left of 240 becomes 288, a top of 120 becomes 180 and the 8-point font 12.
  PlaceFromTwips(*w, left * s.ScaleX, top * s.ScaleY, width * s.ScaleX, height * s.ScaleY, DesignFontPoints * s.ScaleY);
}

void FitDialog(QDialog& dialog, const WindowSizing& s) {
  // The size in `s` is already fitted, so only the unit changes here; applying the factors again
  // would scale the window twice.
  dialog.setFixedSize(static_cast<int>(std::lround(s.Width / TwipsPerPixel)),
                      static_cast<int>(std::lround(s.Height / TwipsPerPixel)));
}

template <class W>
W* Make(QWidget* parent, const char* name, const std::string& caption = "") {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  // Only labels and buttons take the caption. The constexpr test also keeps setText from being
  // compiled for types that lack it, such as QComboBox.
  if constexpr (std::is_same_v<W, QLabel> || std::is_same_v<W, QPushButton>) w->setText(Text(caption));
  return w;
}

// Stops at three characters so that a drive root keeps its backslash: "C:\Games\" becomes
// "C:\Games", but "C:\" stays.
std::string WithoutFinalBackslash(std::string folder) {
  while (folder.size() > 3 && EndsWith(folder, "\\")) folder.pop_back();
  return folder;
}

}  // namespace

// ---- The folder list ----

DriveFolderList::DriveFolderList(QWidget* parent) : QWidget(parent) {
  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("Dir1Path"));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("Dir1List"));
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Open(list_->row(item)); });
}

void DriveFolderList::SetPath(const std::string& folder) {
  path_ = WithoutFinalBackslash(folder);
  // Needs the new path_: a path of another length can take a different number of lines, which
  // moves the list below it.
  LayOut();
  list_->clear();
  // A path of at most three characters, "C:" or "C:\", is a drive root and gets no entry for going
  // up.
  if (path_.size() > 3) list_->addItem(QString::fromLatin1(UpItem));
  for (const std::string& name : ListFolders(path_ + "\\")) list_->addItem(Text(name));
}

std::string DriveFolderList::ChosenPath() const {
  const QListWidgetItem* item = list_->currentItem();
  // The current item can be unselected, so both are tested. With nothing highlighted, or with
  // "[..]", the answer is the folder shown; with "A" highlighted in "C:\Games" it is "C:\Games\A".
  if (item == nullptr || item->text() == QString::fromLatin1(UpItem) || !item->isSelected()) return path_;
  return path_ + "\\" + Cp(item->text());
}

void DriveFolderList::Open(int row) {
  if (row < 0) return;
  // Copied before SetPath, which clears the list and destroys the item.
  const std::string name = Cp(list_->item(row)->text());
  if (name == UpItem) {
    const std::size_t cut = path_.find_last_of('\\');
    // Going up cuts at the last backslash: "C:\Games\Data" gives "C:\Games", and that gives "C:".
    // A path without a backslash from the third character on has no parent and is shown again.
    SetPath(cut == std::string::npos || cut < 2 ? path_ : path_.substr(0, cut));
  } else {
    SetPath(path_ + "\\" + name);
  }
}

void DriveFolderList::Place(double left, double top, double width, double height, double scaleX, double scaleY) {
  // Only the factors matter here; the free Place does not read the zero width and height.
  const WindowSizing s{0, 0, scaleX, scaleY};
  // The qualifier is needed because the member Place hides the free function of the same name.
  gv::Place(this, s, left, top, width, height);
  // Height of one path line: 300 design twips by the height factor, but at least 12 pixels. If a
  // pixel is 15 twips, factor 1 gives 20, and factor 0.5 gives 10, raised to 12.
  line_ = std::max(12, static_cast<int>(std::lround(300 * scaleY / TwipsPerPixel)));
  LayOut();
}

void DriveFolderList::LayOut() {
  // A long path takes more lines above the list, never a smaller font than the list's.
  label_->setFont(font());
  label_->move(0, 0);
  const int taken = ShowPathOnLines(*label_, Text(path_), this->width(), line_);
  // The list gets what the path lines leave, and at least one pixel when they fill the whole
  // widget.
  list_->setGeometry(0, taken, this->width(), std::max(1, this->height() - taken));
}

// ---- Backup ----

BACKUPLEAGUEFORM::BACKUPLEAGUEFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BACKUPLEAGUEFORM"));
  setWindowTitle(QStringLiteral("Backup League"));
  DressLeagueToolWindow(*this);
  // The positions below are in the same design twips, inside 6000 by 5200; a change of the design
  // size means laying them out again.
  const WindowSizing s = FitWindowToScreen(6000, 5200, 0.7);
  FitDialog(*this, s);
  Place(Make<QLabel>(this, "Label1", "Choose Backup Location:"), s, 240, 120, 5400, 300);
  drive_ = Make<QComboBox>(this, "Drive1");
  Place(drive_, s, 240, 480, 5400, 315);
  folders_ = new DriveFolderList(this);
  folders_->setObjectName(QStringLiteral("Dir1"));
  folders_->Place(240, 900, 5400, 2900, s.ScaleX, s.ScaleY);
  wait_ = Make<QLabel>(this, "PLEASEWAIT");
  Place(wait_, s, 240, 3880, 5400, 300);
  auto* begin = Make<QPushButton>(this, "Command2", "&Begin Backup");
  Place(begin, s, 240, 4400, 2500, 450);
  auto* cancel = Make<QPushButton>(this, "Command1", "&Cancel");
  Place(cancel, s, 3140, 4400, 2500, 450);
  // activated fires only for a choice by the user, so filling the list in Activate does not start
  // this handler.
  connect(drive_, qOverload<int>(&QComboBox::activated), this, [this](int) {
    const std::string drive = Cp(drive_->currentText());
    // Checked again because a drive can go away after the list was filled; the folder list then
    // stays where it was.
    if (!DriveReady(drive)) {
      ShowMessage("Device unavailable!", "Device unavailable!");
      return;
    }
    folders_->SetPath(drive + "\\");
  });
  connect(begin, &QPushButton::clicked, this, [this] {
    wait_->setText(QStringLiteral("Please wait..."));
    const bool done = BackupLeague(folders_->ChosenPath());
    wait_->clear();
    if (done) hide();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void BACKUPLEAGUEFORM::Activate() {
  wait_->clear();
  // Emptied first, or each activation would add the drives again. Rebuilding also picks up drives
  // that came or went since the last time.
  drive_->clear();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string drive = std::string(1, letter) + ":";
    if (DriveReady(drive)) drive_->addItem(Text(drive));
  }
  // The first two characters are the drive, "C:" for a folder on C. If that drive is not in the
  // list, the selection does not change.
  drive_->setCurrentText(Text(Left(Folders.ProgramFolder, 2)));
  folders_->SetPath(SeasonsFolder());
}

// ---- Copy ----

FBCOPYDATABASE::FBCOPYDATABASE(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBCOPYDATABASE"));
  setWindowTitle(QStringLiteral("Copy Data Base"));
  setModal(true);
  DressLeagueToolWindow(*this);
  const WindowSizing s = FitWindowToScreen(6000, 2300, 0.35);
  FitDialog(*this, s);
  Place(Make<QLabel>(this, "Label4", "Copy current data base."), s, 240, 120, 5400, 300);
  Place(Make<QLabel>(this, "Label3", "Current Folder:"), s, 240, 480, 1500, 300);
  current_ = Make<QLabel>(this, "Label1");
  Place(current_, s, 1800, 480, 3840, 300);
  Place(Make<QLabel>(this, "Label2", "Copy To:"), s, 240, 900, 1500, 300);
  target_ = Make<QLineEdit>(this, "Text1");
  Place(target_, s, 1800, 900, 3840, 315);
  auto* copy = Make<QPushButton>(this, "Command2", "Copy &Data Base");
  Place(copy, s, 240, 1560, 2500, 450);
  auto* cancel = Make<QPushButton>(this, "Command1", "&Cancel");
  Place(cancel, s, 3140, 1560, 2500, 450);
  connect(copy, &QPushButton::clicked, this, [this] {
    if (CopyDataBase(Cp(target_->text()))) hide();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void FBCOPYDATABASE::Activate() {
  target_->setText(Text(ProposedCopyFolder()));
  // The proposed folder shows from its drive on: the box and the window grow, as far as the
  // screen allows, until the whole path shows, and what still does not fit is its end.
  const int needs = target_->fontMetrics().horizontalAdvance(target_->text()) + 16;
  if (needs > target_->width()) {
    const QScreen* screen = this->screen();
    // Growth stops 40 pixels short of the available screen width; without a screen there is none.
    // A box of 300 that needs 500, in a window of 400 on a 1920-pixel screen, has room for 1480
    // and grows by the full 200.
    const int room = screen != nullptr ? screen->availableGeometry().width() - 40 - width() : 0;
    if (const int grow = std::min(needs - target_->width(), room); grow > 0) {
      // The new width stays for later activations, which widen the window further only when a
      // longer path needs it.
      setFixedSize(width() + grow, height());
      for (QWidget* w : {static_cast<QWidget*>(target_), static_cast<QWidget*>(current_)}) w->resize(w->width() + grow, w->height());
      // Only the cancel button, found by its object name "Command1", moves along with the right
      // edge; the copy button keeps its place. Renaming the button would leave it behind.
      for (QPushButton* b : findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->objectName() == QLatin1String("Command1")) b->move(b->x() + grow, b->y());
    }
  }
  // Puts the cursor at the front so that the box shows the start of a path that is still too long.
  target_->setCursorPosition(0);
  target_->setToolTip(target_->text());
  // Comes after the growth because the text is fitted to the label's final width.
  SetFittedText(*current_, Text(RTrim(Folders.LeagueFolder)));
}

// ---- Delete ----

FbDeleteLeagueFolder::FbDeleteLeagueFolder(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbDeleteLeagueFolder"));
  setWindowTitle(QStringLiteral("Delete League Folders"));
  setModal(true);
  DressLeagueToolWindow(*this);
  const WindowSizing s = FitWindowToScreen(6000, 4400, 0.7);
  FitDialog(*this, s);
  folders_ = new DriveFolderList(this);
  folders_->setObjectName(QStringLiteral("Dir1"));
  folders_->Place(240, 120, 5400, 3300, s.ScaleX, s.ScaleY);
  auto* remove = Make<QPushButton>(this, "DeleteCommand", "Delete Highlighted Folder");
  Place(remove, s, 240, 3650, 2500, 450);
  auto* exit = Make<QPushButton>(this, "ExitCommand", "Exit");
  Place(exit, s, 3140, 3650, 2500, 450);
  connect(remove, &QPushButton::clicked, this, [this] {
    // Lists the season folders afresh, so that the deleted one disappears.
    if (DeleteLeagueFolder(folders_->ChosenPath())) folders_->SetPath(SeasonsFolder());
  });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
}

void FbDeleteLeagueFolder::Activate() { folders_->SetPath(SeasonsFolder()); }

// ---- Blank league ----

BLANKLEAGUE::BLANKLEAGUE(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BLANKLEAGUE"));
  setWindowTitle(QStringLiteral("Create Blank League"));
  setModal(true);
  DressLeagueToolWindow(*this);
  const WindowSizing s = FitWindowToScreen(7000, 4700, 0.5);
  FitDialog(*this, s);
  Place(Make<QLabel>(this, "Label3", "Enter a new league folder name."), s, 240, 120, 6500, 300);
  name_ = Make<QLineEdit>(this, "BlankFolderText");
  Place(name_, s, 240, 480, 6500, 315);
  where_ = Make<QLabel>(this, "Label1");
  Place(where_, s, 240, 900, 6500, 300);
  auto* frame = Make<QGroupBox>(this, "NewFolderOptionsFrame");
  frame->setTitle(QStringLiteral("Create Blank Teams"));
  Place(frame, s, 240, 1320, 6500, 2200);
  // The frame and the lists drawn inside it are all children of the dialog, so the lists use
  // window positions; the frame goes to the bottom so that it cannot cover them.
  frame->lower();
  year_ = Make<QComboBox>(this, "TeamYearList");
  for (int year = FirstBlankTeamYear; year <= LastBlankTeamYear; ++year) year_->addItem(QString::number(year));
  // Starts on the year before EditionYear. Were the first year 1990 and the edition 2020, the
  // index would be 29, the entry 2019.
  year_->setCurrentIndex(EditionYear - 1 - FirstBlankTeamYear);
  Place(year_, s, 480, 1800, 2900, 315);
  names_ = Make<QComboBox>(this, "TeamNamesList");
  names_->addItems({QStringLiteral("Team 1, 2, 3, etc"), QStringLiteral("Fictional Names!")});
  Place(names_, s, 3600, 1800, 2900, 315);
  divisions_ = Make<QComboBox>(this, "CreateDivisionsList");
  divisions_->addItems({QStringLiteral("None"), QStringLiteral("1 Division")});
  // Each entry's index equals its number, from "None" at 0 to "8 Divisions" at 8. The create
  // button stores the index as the count, so an entry inserted in between would shift the counts;
  // the teams list works the same way.
  for (int n = 2; n <= 8; ++n) divisions_->addItem(QString::number(n) + QStringLiteral(" Divisions"));
  Place(divisions_, s, 480, 2500, 2900, 315);
  teams_ = Make<QComboBox>(this, "CreateTeamsPerDivisionList");
  teams_->addItems({QStringLiteral("None"), QStringLiteral("1 Team")});
  for (int n = 2; n <= 8; ++n) teams_->addItem(QString::number(n) + QStringLiteral(" Teams"));
  Place(teams_, s, 3600, 2500, 2900, 315);
  auto* create = Make<QPushButton>(this, "Command2", "Create Folder");
  Place(create, s, 240, 3900, 3000, 450);
  auto* cancel = Make<QPushButton>(this, "Command1", "Cancel");
  Place(cancel, s, 3740, 3900, 3000, 450);
  connect(create, &QPushButton::clicked, this, [this] {
    // CreateBlankLeague takes no arguments, so the state has to be filled completely before the
    // call.
    BlankLeagueState& b = BlankLeague;
    b.FolderName = Cp(name_->text());
    b.TeamYearIndex = year_->currentIndex();
    b.TeamNamesIndex = names_->currentIndex();
    b.Divisions = divisions_->currentIndex();
    b.TeamsPerDivision = teams_->currentIndex();
    if (CreateBlankLeague()) hide();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

// Refreshes only the folder label; the name and the list choices stay as they were left in this
// dialog.
void BLANKLEAGUE::Activate() { SetFittedText(*where_, Text(SeasonsFolder())); }

// ---- Registration ----

void RegisterLeagueFolderWindows() {
  RegisterModalDialog<FBCOPYDATABASE>("FBCOPYDATABASE");
  RegisterModalDialog<FbDeleteLeagueFolder>("FbDeleteLeagueFolder");
  RegisterModalDialog<BLANKLEAGUE>("BLANKLEAGUE");
  // The backup is shown beside the main window: opening it returns at once.
  static BACKUPLEAGUEFORM* backup = nullptr;
  // The window is created at the first opening and reused after that. Opening it while it is
  // showing runs Activate again, which resets the drive and folder, and brings it to the front.
  RegisteredWindow window;
  window.ShowModal = [] {
    if (backup == nullptr) backup = new BACKUPLEAGUEFORM;
    backup->Activate();
    backup->show();
    backup->raise();
  };
  // Before the first opening there is no window yet, which counts as not visible.
  window.Visible = [] { return backup != nullptr && backup->isVisible(); };
  RegisterWindow("BACKUPLEAGUEFORM", window);
}

}  // namespace gv
