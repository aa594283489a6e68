/*
 * Builds two modal dialogs that show and change the shared Season and Schedule data, holding only
 * control pointers and a screen scale themselves. In the schedule dialog a button or menu item
 * calls an editor routine, then Redraw copies the resulting labels and grids back to the controls.
 * Commands that may open another window end in Activate instead, which also refills the team
 * lists. The teams of a new game and the typed generator values go straight into Season without a
 * redraw. The weekday dialog passes on a weekday number and hides.
 */
#include "season/windows/ScheduleWindows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

#include "league/Schedule.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/windows/DesignLayout.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "season/ScheduleEditor.h"
#include "season/ScheduleGenerator.h"
#include "season/SeasonState.h"

namespace gv {

namespace {

// The editor's design, in twips; the controls start below the menu bar.
constexpr int DesignWidth = 12000;
constexpr int DesignHeight = 9600;
constexpr double DesignFontPoints = 8.0;
// Fitted to the screen: 0.9 of the design's share of the screen's proportions, at most 0.95
// of the screen's width.
constexpr double SizeFactor = 0.9;
constexpr double SizeCap = 0.95;
// At scale 1 this is 420 / 15 = 28 pixels; the topmost controls in Design start at 560 twips, so
// the bar does not cover them.
constexpr int MenuBarTwips = 420;

// Each row's name must equal the object name given to that control in the constructor.
constexpr DesignRect Design[] = {
    {"Label1", 240, 600, 800, 360},         {"Label2", 1060, 600, 700, 360},
    {"PREVIOUSWEEK", 1900, 560, 1500, 420}, {"NEXTWEEK", 3500, 560, 1500, 420},
    {"GameCtLabel", 5200, 600, 2200, 360},  {"SKEDgrid", 240, 1080, 7200, 4560},
    {"Label9", 240, 5700, 7200, 300},       {"REMOVEGAME", 240, 6060, 1800, 420},
    {"Frame2", 240, 6600, 7200, 1500},      {"Label6", 240, 8220, 2800, 330},
    {"FavoriteTeam", 3100, 8190, 2600, 360}, {"SAVESKED", 5860, 8160, 1700, 420},
    {"CANCELSKED", 5860, 8640, 1700, 420},  {"Frame3", 7680, 600, 4080, 5400},
    {"Frame1", 7680, 6120, 4080, 2040},
};
// Positions inside a frame count from the frame's own corner, so these tables stay valid when the
// frame is moved in Design.
constexpr DesignRect BuildGameDesign[] = {
    {"RoadLabel", 120, 320, 600, 300},  {"ROADList", 720, 300, 2600, 360},
    {"HomeLabel", 3480, 320, 600, 300}, {"HOMEList", 4080, 300, 2600, 360},
    {"ADDCommand", 720, 840, 2600, 420},
};
constexpr DesignRect ViewDesign[] = {
    {"ViewList", 120, 300, 3840, 360},
    {"ViewGrid", 120, 780, 3840, 4500},
};
constexpr DesignRect GeneratorDesign[] = {
    {"WeeksLabel", 120, 320, 1000, 300}, {"WEEKTEXT", 1200, 300, 700, 360},
    {"GamesLabel", 120, 740, 1000, 300}, {"GAMETEXT", 1200, 720, 700, 360},
    {"DivOppLabel", 120, 1160, 1000, 300}, {"DIVISIONTEXT", 1200, 1140, 700, 360},
    {"GENERATECommand", 2100, 300, 1800, 1200},
};

// Season holds its texts in code page 1252 while Qt works in Unicode: Q converts on the way to a
// control, Cp on the way back.
QString Q(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string Cp(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

QLabel* WhiteLabel(QWidget* parent, const char* name, const char* text) {
  auto* label = Named(new QLabel(QString::fromLatin1(text), parent), name);
  label->setStyleSheet(QStringLiteral("color: white;"));
  return label;
}

// Entry 0 of names is skipped because the teams count from 1, so combo row r shows names[r + 1]
// and the handlers add 1 to the row they get. An empty vector gives an empty list. Nothing is
// selected afterwards, and the signals stay blocked so that refilling does not look like a choice.
void FillCombo(QComboBox& combo, const std::vector<std::string>& names) {
  const QSignalBlocker quiet(&combo);
  combo.clear();
  for (std::size_t k = 1; k < names.size(); ++k) combo.addItem(Q(names[k]));
  combo.setCurrentIndex(-1);
}

}  // namespace

SCHEDULEMENU::SCHEDULEMENU(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SCHEDULEMENU"));
  setWindowTitle(QStringLiteral("Schedule Menu"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this);

  // The bar is a plain child outside any layout, so its place is set by hand once the window has
  // its size.
  menus_ = new QMenuBar(this);
  QMenu* tools = menus_->addMenu(QStringLiteral("&Tools"));
  tools->setObjectName(QStringLiteral("TOOLS"));
  // Gives each menu entry its object name and handler. The handler is copied into the connection,
  // so it outlives this local helper.
  auto item = [&](const char* name, const char* caption, auto action) {
    QAction* a = tools->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, action);
  };
  // The comma runs the command first and Redraw second; the other way round would show the state
  // from before the command.
  item("REMOVEALLSCHEDULEGAMES", "Remove &All Games", [this] { RemoveAllScheduleGames(), Redraw(); });
  item("SETALLCOMPUTER", "Set All Coaches to &Computer", [this] { SetAllCoaches("C"), Redraw(); });
  item("SETALLHUMAN", "Set All Coaches To &Human", [this] { SetAllCoaches("H"), Redraw(); });
  item("ERASEALLGAMESCORES", "Erase All Scores", [this] { EraseAllGameScores(), Redraw(); });
  item("ImportScheduleMenu", "Import Schedule", [this] { RunThenActivate(ImportSchedule); });
  item("ExportScheduleMenu", "Export Schedule", [this] { RunThenActivate(ExportSchedule); });
  item("RESTOREORIGINAL", "Restore Original Schedule", [this] { RestoreOriginalSchedule(), Redraw(); });
  item("SHuffleSceduleMENU", "Shuffle Schedule", [this] { ShuffleScheduleCommand(), Redraw(); });
  item("PRINTSCHED", "Print Schedule", [this] { RunThenActivate(PrintSchedule); });

  WhiteLabel(this, "Label1", "Week:");
  weekNumber_ = WhiteLabel(this, "Label2", "");
  auto* previous = NamedButton(this, "PREVIOUSWEEK", "Previous Week");
  auto* next = NamedButton(this, "NEXTWEEK", "Next Week");
  gameCount_ = WhiteLabel(this, "GameCtLabel", "");
  skedGrid_ = Named(MakeGridTable(this), "SKEDgrid");
  WhiteLabel(this, "Label9", "Click 'coach' to toggle between computer/human.");
  auto* remove = NamedButton(this, "REMOVEGAME", "Remove Game");
  remove->setToolTip(QStringLiteral("Remove The Highlighted Game"));

  auto* buildFrame = Named(new QGroupBox(QStringLiteral("Build New Game"), this), "Frame2");
  WhiteLabel(buildFrame, "RoadLabel", "Road");
  road_ = Named(new QComboBox(buildFrame), "ROADList");
  WhiteLabel(buildFrame, "HomeLabel", "Home");
  home_ = Named(new QComboBox(buildFrame), "HOMEList");
  auto* add = NamedButton(buildFrame, "ADDCommand", "Add Above Game");

  WhiteLabel(this, "Label6", "Favorite Team  (human coached)");
  favorite_ = Named(new QComboBox(this), "FavoriteTeam");
  favorite_->setPlaceholderText(QStringLiteral("Favorite Team"));

  auto* viewFrame = Named(new QGroupBox(QStringLiteral("View Schedule"), this), "Frame3");
  view_ = Named(new QComboBox(viewFrame), "ViewList");
  viewGrid_ = Named(MakeGridTable(viewFrame), "ViewGrid");

  auto* generatorFrame = Named(new QGroupBox(QStringLiteral("Computer Scheduler"), this), "Frame1");
  WhiteLabel(generatorFrame, "WeeksLabel", "Weeks");
  weeks_ = Named(new QLineEdit(generatorFrame), "WEEKTEXT");
  WhiteLabel(generatorFrame, "GamesLabel", "Games");
  games_ = Named(new QLineEdit(generatorFrame), "GAMETEXT");
  WhiteLabel(generatorFrame, "DivOppLabel", "Div/Opp");
  division_ = Named(new QLineEdit(generatorFrame), "DIVISIONTEXT");
  auto* generate = NamedButton(generatorFrame, "GENERATECommand", "Generate Schedule");
  // setText does not emit textEdited, so showing the stored values never writes them back to
  // Season.
  weeks_->setText(Q(Season.WeekText));
  games_->setText(Q(Season.GameText));
  division_->setText(Q(Season.DivisionText));

  auto* save = NamedButton(this, "SAVESKED", "Save Schedule");
  auto* cancel = NamedButton(this, "CANCELSKED", "Cancel");
  for (QGroupBox* frame : {buildFrame, viewFrame, generatorFrame})
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: white; }"));

  // The window is fitted to the screen once, when it is made.
  const WindowSizing sizing = SizeWindowAtLoad(DesignWidth, DesignHeight, SizeFactor, SizeCap);
  // Kept after construction because each Redraw passes the scale to both grids.
  scaleX_ = sizing.ScaleX;
  scaleY_ = sizing.ScaleY;
  // 15 twips make one pixel, so a width of 12000 twips becomes 800 pixels.
  setFixedSize(static_cast<int>(sizing.Width / 15), static_cast<int>(sizing.Height / 15));
  // Placement comes after all controls exist, and each parent is placed with its own table.
  PlaceDesignControls(*this, Design, scaleX_, scaleY_, DesignFontPoints);
  PlaceDesignControls(*buildFrame, BuildGameDesign, scaleX_, scaleY_, DesignFontPoints);
  PlaceDesignControls(*viewFrame, ViewDesign, scaleX_, scaleY_, DesignFontPoints);
  PlaceDesignControls(*generatorFrame, GeneratorDesign, scaleX_, scaleY_, DesignFontPoints);
  // Relies on setFixedSize above: before it, width() would not yet be the fitted width.
  menus_->setGeometry(0, 0, width(), static_cast<int>(MenuBarTwips * scaleY_ / 15));

  connect(previous, &QPushButton::clicked, this, [this] { PreviousScheduleWeek(), Redraw(); });
  connect(next, &QPushButton::clicked, this, [this] { NextScheduleWeek(), Redraw(); });
  // A press in column 0 below the heading row may open another window, so it ends in a full
  // Activate. Presses elsewhere, the heading included, need only a redraw. Row and column are
  // captured by value.
  connect(skedGrid_, &QTableWidget::cellPressed, this, [this](int row, int col) {
    if (col == 0 && row > 0) RunThenActivate([row, col] { ClickEditorGrid(row, col); });
    else ClickEditorGrid(row, col), Redraw();
  });
  OnGridKeys(*skedGrid_, [this](int row, int col) { ChooseEditorGridCell(row, col), Redraw(); });
  connect(remove, &QPushButton::clicked, this, [this] { RemoveScheduleGame(), Redraw(); });
  // Only a choice by the user emits activated. Row 4 is stored as 5, the index of the same team in
  // Season.TeamListNames; the combo already shows it, so no redraw follows.
  connect(road_, &QComboBox::activated, this, [](int index) { Season.RoadChoice = index + 1; });
  connect(home_, &QComboBox::activated, this, [](int index) { Season.HomeChoice = index + 1; });
  connect(add, &QPushButton::clicked, this, [this] { AddScheduleGame(), Redraw(); });
  connect(favorite_, &QComboBox::activated, this, [this](int index) { ChooseFavoriteTeam(index + 1), Redraw(); });
  connect(view_, &QComboBox::activated, this, [this](int index) { ChooseViewedTeam(index + 1), Redraw(); });
  // Stored as text at every edit, so Season is current whenever the generate button is pressed.
  connect(weeks_, &QLineEdit::textEdited, this, [](const QString& t) { Season.WeekText = Cp(t); });
  connect(games_, &QLineEdit::textEdited, this, [](const QString& t) { Season.GameText = Cp(t); });
  connect(division_, &QLineEdit::textEdited, this, [](const QString& t) { Season.DivisionText = Cp(t); });
  connect(generate, &QPushButton::clicked, this, [this] { Schedule2002(), Redraw(); });
  // The window stays open with its edits when saving returns false. After a successful save it is
  // hidden directly, because reject would run CancelScheduleEdits.
  connect(save, &QPushButton::clicked, this, [this] {
    if (SaveEditedSchedule()) hide();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    CancelScheduleEdits();
    hide();
  });
}

// The full Activate is needed because the command may have changed the team names as well as the
// grids. The body can stand here since only this class's code in this file uses the template.
template <class F>
void SCHEDULEMENU::RunThenActivate(F f) {
  f();
  Activate();
}

// Escape and the title bar's close button both arrive here through QDialog, so neither can skip
// dropping the edits.
void SCHEDULEMENU::reject() {
  // Closing the window keeps the saved schedule, as "Cancel" does.
  CancelScheduleEdits();
  QDialog::reject();
}

// Called from Activate and not from Redraw, since refilling clears the selection and would wipe
// the user's road and home picks after every command.
void SCHEDULEMENU::FillTeamLists() {
  for (QComboBox* list : {road_, home_, view_}) FillCombo(*list, Season.TeamListNames);
  FillCombo(*favorite_, Season.FavoriteTeamNames);
}

// The editor's own activation runs first, so the lists and labels are read after it has brought
// Season up to date.
void SCHEDULEMENU::Activate() {
  ActivateScheduleMenu();
  FillTeamLists();
  Redraw();
}

void SCHEDULEMENU::Redraw() {
  weekNumber_->setText(Q(Season.WeekNumberLabel));
  gameCount_->setText(Q(Season.GameCtLabel));
  ShowGridData(*skedGrid_, Season.SKEDgrid, scaleX_, scaleY_);
  ShowGridData(*viewGrid_, Season.ViewGrid, scaleX_, scaleY_);
  // Removing takes the highlighted game: without one the button could do nothing.
  const int row = Season.SKEDgrid.Row;
  if (auto* remove = findChild<QPushButton*>(QStringLiteral("REMOVEGAME")))
    remove->setEnabled(row > 0 && row < static_cast<int>(Schedule.WeekGridGames.size()));
}

// ---- FBWeekDayChoice ----

FBWeekDayChoice::FBWeekDayChoice(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBWeekDayChoice"));
  setWindowTitle(QStringLiteral("Weekday Choice"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this);
  auto* menus = new QMenuBar(this);
  QMenu* tools = menus->addMenu(QStringLiteral("Tools"));
  tools->setObjectName(QStringLiteral("ToolsMenu"));
  // The item number is captured by value, so each action keeps its own number after the loop ends.
  // The window hides only if SetAllGamesWeekday returns true.
  for (int item = 1; item <= 6; ++item) {
    QAction* a = tools->addAction(QString::fromLatin1(WeekdayToolCaption(item)));
    a->setObjectName(QStringLiteral("setallgames%1").arg(item));
    connect(a, &QAction::triggered, this, [this, item] {
      if (SetAllGamesWeekday(item)) hide();
    });
  }
  // The order matters: a row's position is the stored weekday number, from 0 for "N/A" and 1 for
  // Sunday to 7 for Saturday.
  list_ = Named(new QListWidget(this), "WeekDayList");
  for (const char* day : {"N/A", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
    list_->addItem(QString::fromLatin1(day));
  auto* hint = WhiteLabel(this, "Label1", "Double-click To Select A Weekday.");
  auto* cancel = NamedButton(this, "CancelCommand", "Cancel");
  // This small window uses fixed pixels and is not fitted to the screen.
  setFixedSize(260, 300);
  menus->setGeometry(0, 0, width(), 24);
  hint->setGeometry(16, 30, 228, 20);
  list_->setGeometry(16, 54, 228, 180);
  cancel->setGeometry(80, 244, 100, 30);
  // Hides without reject, which would run CancelWeekdayChoice after the choice was made.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
    ChooseWeekday(list_->row(it));
    hide();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void FBWeekDayChoice::Activate() {
  ActivateWeekdayChoice();
  const long game = Schedule.ScheduleGameIndex;
  // The index is tested against both the game count and the table's capacity before ScheduleGames
  // is read below.
  const bool chosen = game >= 1 && game <= Schedule.ScheduleGameCount && game <= MaxScheduleGames;
  const QSignalBlocker quiet(list_);
  // A weekday above 7 selects the last row, so 9 shows Saturday. Without a valid game the list
  // shows "N/A" and is disabled, which also stops the double-click.
  list_->setCurrentRow(chosen ? std::min<int>(Schedule.ScheduleGames[game].Weekday, 7) : 0);
  list_->setEnabled(chosen);
}

// The Cancel button, Escape and closing the window all end here.
void FBWeekDayChoice::reject() {
  CancelWeekdayChoice();
  QDialog::reject();
}

// The names registered equal the object names the constructors set.
void RegisterScheduleWindows() {
  RegisterModalDialog<SCHEDULEMENU>("SCHEDULEMENU");
  RegisterModalDialog<FBWeekDayChoice>("FBWeekDayChoice");
}

}  // namespace gv
