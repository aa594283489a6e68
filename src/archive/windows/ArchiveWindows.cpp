/*
 * Builds the four archive dialogs and wires their signals to core routines that work on the shared
 * globals BoxSearch, GameLogs, GameRecaps and BigGameChart. The constructors create the widgets
 * once; Activate prepares the state for a new showing, and in the first three dialogs Redraw then
 * copies that state back over the widgets. Typed text therefore has to be read into the state
 * before a routine runs, or the following Redraw replaces it. The state holds its text in code
 * page 1252, so it is converted on the way in and out. Two dialogs raise a drawing_ flag while
 * Redraw runs, so that their own handlers ignore the changes it makes.
 */
#include "archive/windows/ArchiveWindows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "mainwindow/windows/ClearButtons.h"
#include "archive/BigGameChart.h"
#include "archive/BoxSearch.h"
#include "archive/GameLogs.h"
#include "archive/GameRecaps.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Grid.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "platform/qt/TextFit.h"

namespace gv {

namespace {

// Goes through UTF-8 because the state's strings are code page 1252; S is the way back. Reading
// those bytes as UTF-8 directly would spoil accented names.
QString Q(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }
std::string S(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// Hands back the pointer in its own type, so a widget can be created, named and stored in one
// expression. The names matter at run time: BIGGAMEFORM::Activate finds its button by one.
template <class W>
W* Named(W* w, const QString& name) {
  w->setObjectName(name);
  return w;
}

QPushButton* Button(QWidget* parent, QLayout* layout, const char* caption, const char* name) {
  auto* b = Named(new QPushButton(QString::fromLatin1(caption), parent), QString::fromLatin1(name));
  // Qt makes push buttons in a dialog auto-default, so Enter in a text field would press one of
  // them. Turning it off leaves Enter without that effect.
  b->setAutoDefault(false);
  layout->addWidget(b);
  return b;
}

// The current row is set last because it must already exist; an index of -1 leaves the list with
// no current row.
void FillList(QListWidget* list, const std::vector<std::string>& items, int current) {
  list->clear();
  for (const std::string& item : items) list->addItem(Q(item));
  list->setCurrentRow(current);
}

}  // namespace

// ---- FbBoxSearch ----

FbBoxSearch::FbBoxSearch(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbBoxSearch"));
  setWindowTitle(QStringLiteral("Box Search"));
  setWindowIcon(QApplication::windowIcon());
  auto* outer = new QVBoxLayout(this);
  auto* frame = Named(new QGroupBox(QStringLiteral("Search Minimums"), this), QStringLiteral("Frame1"));
  outer->addWidget(frame);
  auto* boxes = new QGridLayout(frame);
  // One row per group, the boxes in order; Fumbles and Penalties share the bottom row.
  int row = -1, col = 0, group = 0;
  std::string lastGroup;
  // A new row starts when the group differs from the previous box's, so the boxes of one group
  // must have consecutive numbers. Row starts at -1 so that the first heading brings it to 0.
  // Boxes 0 and 56 are left out here and placed by hand below.
  for (int b = 1; b <= 55; ++b) {
    const BoxSearchBoxInfo& info = BoxSearchBox(b);
    if (info.Group != lastGroup) {
      lastGroup = info.Group;
      ++row;
      col = 1;
      boxes->addWidget(Named(new QLabel(QString::fromLatin1(info.Group), frame), QStringLiteral("Label1(%1)").arg(group++)),
                       row * 2 + 1, 0);
    }
    boxes->addWidget(Named(new QLabel(QString::fromLatin1(info.Caption), frame), QStringLiteral("Label2(%1)").arg(b)),
                     row * 2, col);
    boxes_[b] = Named(new QLineEdit(frame), QStringLiteral("BoxSearch(%1)").arg(b));
    boxes_[b]->setMaximumWidth(60);
    boxes->addWidget(boxes_[b], row * 2 + 1, col++);
  }
  ++row;
  // These two have their caption to the left of the field on the same line: box 0 in columns 0 and
  // 1, box 56 in columns 3 and 4.
  for (int b : {0, 56}) {
    boxes->addWidget(Named(new QLabel(QString::fromLatin1(BoxSearchBox(b).Caption), frame), QStringLiteral("Label2(%1)").arg(b)),
                     row * 2 + 1, b == 0 ? 0 : 3);
    boxes_[b] = Named(new QLineEdit(frame), QStringLiteral("BoxSearch(%1)").arg(b));
    boxes_[b]->setMaximumWidth(60);
    boxes->addWidget(boxes_[b], row * 2 + 1, b == 0 ? 1 : 4);
  }
  boxes_[54]->setToolTip(QStringLiteral(" Deflections "));
  boxes_[55]->setToolTip(QStringLiteral(" Forced Fumbles "));

  auto* bar = new QHBoxLayout;
  outer->addLayout(bar);
  auto* display = Named(new QGroupBox(QStringLiteral("Display"), this), QStringLiteral("Frame9"));
  auto* displayLayout = new QHBoxLayout(display);
  viewList_ = Named(new QComboBox(display), QStringLiteral("ViewList"));
  for (const std::string& v : BoxSearchViewNames()) viewList_->addItem(Q(v));
  displayLayout->addWidget(viewList_);
  bar->addWidget(display);
  QPushButton* clear = Button(this, bar, "&Clear Filter", "CLEARCommand");
  QPushButton* search = Button(this, bar, "&Search", "SearchCommand");
  QPushButton* print = Button(this, bar, "View/Print", "ViewPrintCommand");
  QPushButton* exit = Button(this, bar, "E&xit", "Command1");
  status_ = Named(new QLabel(this), QStringLiteral("StatusLabel"));
  bar->addWidget(status_, 1);
  headerGrid_ = MakeGridTable(this);
  headerGrid_->setObjectName(QStringLiteral("HeaderGrid"));
  headerGrid_->setFixedHeight(28);
  outer->addWidget(headerGrid_);
  grid_ = MakeGridTable(this);
  grid_->setObjectName(QStringLiteral("Grid"));
  outer->addWidget(grid_, 1);

  // The activated signal comes from the user's choice, not from setCurrentIndex, so Redraw does
  // not run this. The index is stored at once because a Redraw after any other click sets the
  // combo box from the state.
  connect(viewList_, QOverload<int>::of(&QComboBox::activated), this, [](int i) { BoxSearch.ViewIndex = i; });
  // The pointers are copied into the vector here, so all 57 fields, 0 and 56 included, must have
  // been created by this point.
  EnableWhileAnyHoldsText(clear, std::vector<QLineEdit*>(std::begin(boxes_), std::end(boxes_)));
  connect(clear, &QPushButton::clicked, this, [this] {
    ClearBoxSearchBoxes();
    Redraw();
  });
  // ReadBoxes has to come first: SearchBoxScores takes no arguments and works from the state, and
  // Redraw would otherwise put the earlier minimums back over what was typed.
  connect(search, &QPushButton::clicked, this, [this] {
    ReadBoxes();
    SearchBoxScores();
    Redraw();
  });
  connect(print, &QPushButton::clicked, this, [this] {
    BoxSearchViewPrint();
    Redraw();
  });
  connect(exit, &QPushButton::clicked, this, [this] {
    ExitBoxSearch();
    hide();
  });
  // The headings are a separate table above the results, so only the clicked column is passed on;
  // in the results table below only the row counts.
  connect(headerGrid_, &QTableWidget::cellClicked, this, [this](int, int c) {
    BoxSearchHeaderClick(c);
    Redraw();
  });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
    BoxSearchDoubleClick(r);
    Redraw();
  });
  resize(1000, 720);
}

// Copies the fields into the state by box number. BoxSearchMinimumCount must not exceed the 57
// places of boxes_. A combo box without a selection reports -1, which is stored as view 0.
void FbBoxSearch::ReadBoxes() {
  for (int b = 0; b < BoxSearchMinimumCount; ++b) BoxSearch.Boxes[static_cast<std::size_t>(b)] = S(boxes_[b]->text());
  BoxSearch.ViewIndex = std::max(0, viewList_->currentIndex());
}

void FbBoxSearch::Activate() {
  // Cleared before the activation, not after, so that a message set while activating still reaches
  // the label in Redraw.
  BoxSearch.StatusLabel.clear();
  ActivateBoxSearch();
  Redraw();
}

// Overwrites the fields, the view and both grids from the state. A handler that needs what the
// user has just typed must call ReadBoxes before it gets here.
void FbBoxSearch::Redraw() {
  for (int b = 0; b < BoxSearchMinimumCount; ++b) boxes_[b]->setText(Q(BoxSearch.Boxes[static_cast<std::size_t>(b)]));
  viewList_->setCurrentIndex(BoxSearch.ViewIndex);
  ShowGridData(*headerGrid_, BoxSearch.HeaderGrid);
  ShowGridData(*grid_, BoxSearch.Grid);
  // A heading wider than its column keeps whole in a smaller font.
  FitGridHeadings(*headerGrid_, BoxSearch.HeaderGrid);
  FitGridHeadings(*grid_, BoxSearch.Grid);
  status_->setText(Q(BoxSearch.StatusLabel));
}

// ---- FBGAMELOG ----

FBGAMELOG::FBGAMELOG(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBGAMELOG"));
  setWindowTitle(QStringLiteral("Game Logs"));
  setWindowIcon(QApplication::windowIcon());
  auto* outer = new QHBoxLayout(this);
  auto* lists = new QVBoxLayout;
  outer->addLayout(lists);
  teamList_ = Named(new QListWidget(this), QStringLiteral("TEAMList"));
  playerList_ = Named(new QListWidget(this), QStringLiteral("PLAYERList"));
  lists->addWidget(teamList_);
  lists->addWidget(playerList_);
  auto* right = new QVBoxLayout;
  outer->addLayout(right, 1);
  auto* labels = new QHBoxLayout;
  right->addLayout(labels);
  teamLabel_ = Named(new QLabel(this), QStringLiteral("TEAMLabel"));
  playerLabel_ = Named(new QLabel(this), QStringLiteral("PLAYERLabel"));
  // A plain label does not paint its own background; without this the background colour that
  // Redraw puts in the palette would not show.
  teamLabel_->setAutoFillBackground(true);
  playerLabel_->setAutoFillBackground(true);
  labels->addWidget(teamLabel_);
  labels->addWidget(playerLabel_);
  tabs_ = Named(new QTabBar(this), QStringLiteral("SSTab1"));
  // The tab's position is its identity: the same index goes to GameLogsTabClick and comes back
  // through the state's Tab, so the order of the captions must agree with the core.
  for (const std::string& caption : GameLogTabCaptionsOfArchive()) tabs_->addTab(Q(caption));
  right->addWidget(tabs_);
  logGrid_ = MakeGridTable(this);
  logGrid_->setObjectName(QStringLiteral("LogGrid"));
  logGrid_->setFont(QFont(QStringLiteral("Courier New")));
  right->addWidget(logGrid_, 1);
  auto* buttons = new QHBoxLayout;
  right->addLayout(buttons);
  QPushButton* print = Button(this, buttons, "View/Print", "Command1");
  QPushButton* cancel = Button(this, buttons, "&Cancel", "CANCELCOMMAND");

  // The list's current row is passed to the core, which works out the new lists; Redraw then
  // rebuilds both of them, so no item pointer may be kept across it.
  connect(teamList_, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
    if (drawing_) return;
    GameLogsTeamClick(teamList_->currentRow());
    Redraw();
  });
  connect(playerList_, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
    if (drawing_) return;
    GameLogsPlayerClick(playerList_->currentRow());
    Redraw();
  });
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int tab) {
    if (drawing_) return;
    GameLogsTabClick(tab);
    Redraw();
  });
  connect(print, &QPushButton::clicked, this, [this] {
    GameLogViewPrint();
    Redraw();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  resize(900, 640);
}

void FBGAMELOG::Activate() {
  ActivateGameLogs();
  Redraw();
}

// The flag stays up while lists and tabs are rebuilt, which keeps the click handlers from acting
// on a half-filled window. It must be lowered on every way out, or the window stops answering
// clicks on its lists and tabs.
void FBGAMELOG::Redraw() {
  drawing_ = true;
  const GameLogState& w = GameLogs;
  FillList(teamList_, w.TeamList, w.TeamIndex);
  FillList(playerList_, w.PlayerList, w.PlayerIndex);
  tabs_->setCurrentIndex(w.Tab);
  // The heading colours are set on a copy, so the grid held in the state keeps its own.
  GridData shown = w.LogGrid;
  shown.ForeColorFixed = w.TextColor;
  shown.BackColorFixed = w.BackColor;
  ShowGridData(*logGrid_, shown);
  // Widths are measured from the cell texts, so this has to follow ShowGridData.
  WidenColumnsToTheirTexts(*logGrid_);
  teamLabel_->setText(Q(w.TeamLabel));
  playerLabel_->setText(Q(w.PlayerLabel));
  for (QLabel* label : {teamLabel_, playerLabel_}) {
    QPalette palette = label->palette();
    // A stored value that gives no valid colour leaves the label's present colour in place.
    if (GridStoredColor(w.TextColor).isValid()) palette.setColor(QPalette::WindowText, GridStoredColor(w.TextColor));
    if (GridStoredColor(w.BackColor).isValid()) palette.setColor(QPalette::Window, GridStoredColor(w.BackColor));
    label->setPalette(palette);
  }
  drawing_ = false;
}

// ---- FbGameRecaps ----

FbGameRecaps::FbGameRecaps(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbGameRecaps"));
  setWindowTitle(QStringLiteral("Game Recaps"));
  setWindowIcon(QApplication::windowIcon());
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(new QLabel(QStringLiteral("Display Boxes For:"), this));
  teamList_ = Named(new QComboBox(this), QStringLiteral("TeamList"));
  outer->addWidget(teamList_);
  outer->addWidget(new QLabel(QStringLiteral("Select Games To Include"), this));
  boxList_ = Named(new QListWidget(this), QStringLiteral("BoxList"));
  // In this mode a click switches one row on or off and leaves the others as they are, so several
  // games can be picked without holding a key.
  boxList_->setSelectionMode(QAbstractItemView::MultiSelection);
  boxList_->setFont(QFont(QStringLiteral("Courier New")));
  outer->addWidget(boxList_, 1);
  auto* selection = new QHBoxLayout;
  outer->addLayout(selection);
  QPushButton* all = Button(this, selection, "Select All", "SelectAllCommand");
  QPushButton* clear = Button(this, selection, "Clear", "ClearCommand");
  auto* include = new QHBoxLayout;
  outer->addLayout(include);
  include->addWidget(new QLabel(QStringLiteral("Include:"), this));
  scoringPlays_ = Named(new QCheckBox(QStringLiteral("Scoring Plays"), this), QStringLiteral("GameScoringPlaysCheck"));
  statLeaders_ = Named(new QCheckBox(QStringLiteral("Stat Leaders"), this), QStringLiteral("BoxScoreCheck"));
  include->addWidget(scoringPlays_);
  include->addWidget(statLeaders_);
  auto* file = new QGridLayout;
  outer->addLayout(file);
  file->addWidget(new QLabel(QStringLiteral("File Type"), this), 0, 0);
  fileType_ = Named(new QComboBox(this), QStringLiteral("RecapFileTypeList"));
  // The position is what RecapFileTypeClick receives and the state's FileType holds: 0 for text, 1
  // for HTML. Reordering these items would change the meaning of both.
  fileType_->addItem(QStringLiteral("Text File"));
  fileType_->addItem(QStringLiteral("Html file"));
  file->addWidget(fileType_, 0, 1);
  file->addWidget(new QLabel(QStringLiteral("File Name"), this), 1, 0);
  recapText_ = Named(new QLineEdit(this), QStringLiteral("RecapText"));
  file->addWidget(recapText_, 1, 1);
  fileExt_ = Named(new QLabel(this), QStringLiteral("FileExtLabel"));
  file->addWidget(fileExt_, 1, 2);
  auto* note = new QLabel(QStringLiteral("A Recap file will be created in your league folder. If copying and pasting to the "
                                         "body of an email your email font should be a fixed width font such as Courier in "
                                         "order to maintain report formatting."),
                          this);
  note->setWordWrap(true);
  outer->addWidget(note);
  auto* buttons = new QHBoxLayout;
  outer->addLayout(buttons);
  QPushButton* create = Button(this, buttons, "Create Recap Report", "CreateRecapReportCommand");
  QPushButton* exit = Button(this, buttons, "Exit", "ExitCommand");

  connect(teamList_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
    RecapTeamListClick(i);
    Redraw();
  });
  connect(all, &QPushButton::clicked, this, [this] {
    RecapSelectAll();
    Redraw();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    RecapClearSelection();
    Redraw();
  });
  // No Redraw is needed, as the box already shows its new mark. The clicked signal is not sent by
  // setChecked, so Redraw does not call these handlers.
  connect(scoringPlays_, &QCheckBox::clicked, this, [](bool on) { RecapScoringPlaysClick(on); });
  connect(statLeaders_, &QCheckBox::clicked, this, [](bool on) { RecapStatLeadersClick(on); });
  connect(fileType_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
    RecapFileTypeClick(i);
    Redraw();
  });
  // This signal also comes from setSelected in Redraw. With three games all selected, reading
  // after the first row was restored would store true, false, false and lose the other two;
  // drawing_ prevents that.
  connect(boxList_, &QListWidget::itemSelectionChanged, this, [this] {
    if (!drawing_) ReadSelection();
  });
  // The file name is taken from its field only here, so it must be stored before CreateRecapReport
  // runs and before Redraw writes the field again.
  connect(create, &QPushButton::clicked, this, [this] {
    ReadSelection();
    GameRecaps.RecapText = S(recapText_->text());
    CreateRecapReport();
    Redraw();
  });
  connect(exit, &QPushButton::clicked, this, [this] {
    ExitGameRecaps();
    hide();
  });
  resize(640, 620);
}

void FbGameRecaps::ReadSelection() {
  // Sized to the state's list and filled with false first, so a game without a row in the widget
  // counts as not selected. The loop stops at the shorter of the two.
  GameRecaps.Selected.assign(GameRecaps.BoxList.size(), false);
  for (int k = 0; k < boxList_->count() && k < static_cast<int>(GameRecaps.Selected.size()); ++k)
    GameRecaps.Selected[static_cast<std::size_t>(k)] = boxList_->item(k)->isSelected();
}

void FbGameRecaps::Activate() {
  ActivateGameRecaps();
  Redraw();
}

void FbGameRecaps::Redraw() {
  drawing_ = true;
  const GameRecapsState& w = GameRecaps;
  teamList_->clear();
  for (const std::string& t : w.TeamList) teamList_->addItem(Q(t));
  teamList_->setCurrentIndex(w.TeamIndex);
  boxList_->clear();
  for (std::size_t k = 0; k < w.BoxList.size(); ++k) {
    boxList_->addItem(Q(w.BoxList[k]));
    // Selected may be shorter than BoxList; games beyond its end appear unselected.
    boxList_->item(static_cast<int>(k))->setSelected(k < w.Selected.size() && w.Selected[k]);
  }
  scoringPlays_->setChecked(w.ScoringPlays);
  statLeaders_->setChecked(w.StatLeaders);
  fileType_->setCurrentIndex(w.FileType);
  recapText_->setText(Q(w.RecapText));
  fileExt_->setText(Q(w.FileExtLabel));
  drawing_ = false;
}

// ---- BIGGAMEFORM ----

BIGGAMEFORM::BIGGAMEFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BIGGAMEFORM"));
  setWindowTitle(QStringLiteral("Big Game Chart"));
  setWindowIcon(QApplication::windowIcon());
  auto* outer = new QHBoxLayout(this);
  auto* frame = Named(new QGroupBox(QStringLiteral("Available Reports"), this), QStringLiteral("Frame1"));
  auto* options = new QVBoxLayout(frame);
  auto* group = new QButtonGroup(this);
  for (int k = 1; k <= BigGameReportCount; ++k) {
    // Reports are numbered from 1 and the array from 0, so report 1 is options_[0]. The array has
    // eight places, which BigGameReportCount must not exceed.
    options_[k - 1] = Named(new QRadioButton(QString::fromLatin1(BigGameReport(k).Caption), frame),
                            QStringLiteral("Option1(%1)").arg(k));
    options_[k - 1]->setFont(QFont(QStringLiteral("Arial")));
    group->addButton(options_[k - 1], k);
    options->addWidget(options_[k - 1]);
  }
  outer->addWidget(frame);
  auto* side = new QVBoxLayout;
  outer->addLayout(side);
  // Image1 has no picture of its own; its place stays empty.
  image1_ = Named(new QLabel(this), QStringLiteral("Image1"));
  side->addWidget(image1_);
  side->addWidget(new QLabel(QStringLiteral("View Quantity"), this));
  text1_ = Named(new QLineEdit(QString::fromLatin1(BigGameChart.ViewQuantity.c_str()), this), QStringLiteral("Text1"));
  side->addWidget(text1_);
  QPushButton* view = Button(this, side, "&View Report", "Command1");
  QPushButton* cancel = Button(this, side, "&Cancel", "Command2");
  connect(view, &QPushButton::clicked, this, [this] {
    // Stays 0 when no option is checked, which can happen when Activate enabled the button because
    // of an earlier choice. The group allows one checked option at a time, so the loop finds at
    // most one.
    int chosen = 0;
    for (int k = 1; k <= BigGameReportCount; ++k)
      if (options_[k - 1]->isChecked()) chosen = k;
    BigGameChart.ViewQuantity = S(text1_->text());
    ViewBigGameReport(chosen);
  });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  // A report is shown for the chosen kind: until one is chosen (now or the last time), the
  // button has nothing to show.
  view->setEnabled(false);
  // Changing the choice sends this signal twice, once for the option switched off and once for the
  // one switched on; only the latter enables the button.
  connect(group, &QButtonGroup::idToggled, view, [view](int, bool on) {
    if (on) view->setEnabled(true);
  });
}

// Enables the view button if the state holds a valid report number or an option is still checked
// from an earlier showing. The button is not a member, so it is found by its object name; renaming
// it in the constructor would leave it disabled until an option is toggled.
void BIGGAMEFORM::Activate() {
  bool chosen = BigGameChart.BigGameChoice >= 1 && BigGameChart.BigGameChoice <= BigGameReportCount;
  for (const QRadioButton* option : options_) chosen = chosen || option->isChecked();
  if (auto* view = findChild<QPushButton*>(QStringLiteral("Command1"))) view->setEnabled(chosen);
}

// Each string equals the class name and the object name set in that constructor; keep the three
// alike when renaming.
void RegisterArchiveWindows() {
  RegisterModalDialog<FbBoxSearch>("FbBoxSearch");
  RegisterModalDialog<FBGAMELOG>("FBGAMELOG");
  RegisterModalDialog<FbGameRecaps>("FbGameRecaps");
  RegisterModalDialog<BIGGAMEFORM>("BIGGAMEFORM");
}

}  // namespace gv
