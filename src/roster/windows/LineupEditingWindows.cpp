/*
 * Shows and edits lineups, player usage, quick substitutions, game day active status, starting
 * quarterbacks and flex formations in six modal dialogs. The dialogs keep little data of their
 * own: handlers pass a user's choice to functions that work on the shared state, and Redraw copies
 * LineupWindows, League and ProgramSettings back into the widgets. Activate prepares that state
 * before it draws, so it has to run before a dialog shows anything useful. While widgets are being
 * filled drawing_ is true, which keeps the handlers that test it from taking the program's own
 * changes for the user's.
 */
#include "roster/windows/LineupEditingWindows.h"
#include "platform/qt/GridTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include <span>
#include <string>

#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/DesignLayout.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Grid.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "roster/LineupWindows.h"
#include "engine/lineups/LineupWork.h"
#include "league/SettingsHooks.h"

namespace gv {
namespace {

constexpr double FontPoints = 8.25;

// Program text is held in code page 1252 and Qt's in Unicode, so text crosses between them through
// UTF-8. Passing a stored string straight to Qt would garble its accented letters.
QString Q(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
// The way back, for typed text that goes into program state.
std::string FromQ(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

// A stored colour (blue, green, red from the high byte down) as Qt's.
QColor StoredColor(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

void DarkGreen(QWidget& w) {
  w.setAutoFillBackground(true);
  QPalette p = w.palette();
  p.setColor(QPalette::Window, QColor(0, 64, 0));
  SetTextColour(p, QPalette::WindowText, Qt::white);
  w.setPalette(p);
}

// Makes a grid that only displays: cells can't be edited in place, so changes have to come through
// the click handlers. Qt's own headers are hidden because ShowGrid draws the fixed rows and
// columns as ordinary cells. The fixed-pitch font keeps text padded with spaces in line.
QTableWidget* MakeGrid(QWidget* parent, const char* name) {
  auto* g = Named(new QTableWidget(parent), name);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  g->horizontalHeader()->hide();
  g->setFont(QFont(QStringLiteral("Courier New")));
  return g;
}

// Shows a grid's data: its cells, its column widths (a width of 0 hides the column) and, in
// the fixed rows and columns, the given colours.
void ShowGrid(QTableWidget& table, const GridData& data, double scaleX, QColor fixedBack = QColor(),
              QColor fixedFore = QColor()) {
  table.setRowCount(data.Rows());
  table.setColumnCount(data.Cols());
  for (int c = 0; c < data.Cols(); ++c) {
    const int w = data.ColWidth(c);
    // Set both ways on every call, so a column hidden by one set of data comes back when the next
    // gives it a width.
    table.setColumnHidden(c, w == 0);
    // Data widths are in twips. At a scaleX of 0.5, a width of 1500 becomes 750 twips, which is
    // then divided down to whole pixels.
    if (w > 0) table.setColumnWidth(c, static_cast<int>(w * scaleX / TwipsPerPixel));
  }
  for (int r = 0; r < data.Rows(); ++r) {
    for (int c = 0; c < data.Cols(); ++c) {
      auto* item = new QTableWidgetItem(Q(data.Text(r, c)));
      // Without a valid fixedBack the fixed cells keep the table's normal colours, as the player
      // grid of FbQuickSub2020 does.
      if ((r < data.FixedRows || c < data.FixedCols) && fixedBack.isValid()) {
        item->setBackground(fixedBack);
        item->setForeground(fixedFore);
      }
      // The table takes ownership of the item and deletes the one it replaces, so repeated redraws
      // don't pile up items.
      table.setItem(r, c, item);
    }
  }
}

// The ratio of the window's present width to its design width, both in twips: 1.0 at design size,
// 0.5 at half of it. ShowGrid multiplies column widths by it so that they shrink or grow with the
// window.
double ScaleOf(const QWidget& w, double designWidth) { return w.width() * TwipsPerPixel / designWidth; }

void ShowLogo(QLabel& label, const std::string& path) {
  QPixmap picture;
  // An empty path is not mapped at all. It ends like a path that can't be mapped or a picture that
  // won't load: the label is hidden, so no earlier team's logo stays in view.
  const auto host = path.empty() ? std::nullopt : MapPath(path);
  if (host && picture.load(QString::fromStdString(host->string()))) {
    // Fits the picture to the label's present size, so the label must have been placed before this
    // runs.
    label.setPixmap(picture.scaled(label.size(), Qt::KeepAspectRatio));
    label.show();
  } else {
    label.hide();
  }
}

}  // namespace

// ---- FBLineup ----

FBLineup::FBLineup(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBLineup"));
  setWindowTitle(QStringLiteral("Lineups"));
  DarkGreen(*this);
  tabs_ = Named(new QTabBar(this), "SSTab1");
  // The order matters: the tab's index, 0 to 2, is what LineupTabClick receives and what LineupTab
  // holds.
  for (const char* t : {"Offense", "Defense", "Special Teams"}) tabs_->addTab(QString::fromLatin1(t));
  platoonList_ = Named(new QListWidget(this), "PlatoonList");
  platoonList_->setFont(QFont(QStringLiteral("Courier New")));
  grid_ = MakeGrid(this, "Grid");
  grid_->setColumnCount(14);
  // Each tab gives the columns widths of its own. Scrolled a column at a time, a grid left at
  // its last column while a tab widened its columns (or its rows brought a vertical scroll bar)
  // kept the last column partly out of sight with no further step to scroll; scrolled by the
  // pixel, its end is always the last column's right border.
  grid_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  subGrid_ = MakeGrid(this, "SubGrid");
  subGrid_->setColumnCount(3);
  teamLabel_ = Named(new QLabel(this), "TeamLabel");
  teamLabel_->setAlignment(Qt::AlignCenter);
  teamLabel_->setAutoFillBackground(true);
  logo_ = Named(new QLabel(this), "TeamLogoImage");
  auto* ok = NamedButton(this, "OkCommand", "Done");
  auto* legend1 = Named(new QLabel(QStringLiteral("Double-click to enter player into lineup."), this), "Label1");
  auto* legend2 = Named(new QLabel(QStringLiteral("! - Player will be removed in some down and distance situations (see "
                                                  "usage tab on the player form)."),
                                   this),
                        "Label2");
  auto* legend3 =
      Named(new QLabel(QStringLiteral("{E!} - Player is checked to only play in emergencies."), this), "Label3");
  for (QLabel* l : {legend1, legend2, legend3}) l->setStyleSheet(QStringLiteral("color: white;"));
  static const DesignRect design[] = {
      // The logo fills the corner above the lineup grid, its right edge on the grid's.
      {"TeamLabel", 120, 60, 9000, 360},      {"TeamLogoImage", 12600, 60, 780, 780},
      // The formation list is wide enough for its flexible entries (" 1> Dbl TE - 2 RB   *FLEX 1").
      {"SSTab1", 2250, 480, 9000, 360},       {"PlatoonList", 120, 900, 3000, 3400},
      {"Grid", 3240, 900, 10140, 4400},       {"SubGrid", 120, 5450, 13260, 2100},
      {"Label1", 120, 7650, 6000, 240},       {"Label2", 120, 7900, 10000, 240},
      {"Label3", 120, 8150, 6000, 240},       {"OkCommand", 11880, 8400, 1500, 420},
  };
  SizeAndPlaceDesignControls(*this, std::span(design), DesignWidth, DesignHeight, SizeFactor, 0.95, FontPoints);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    // A tab bar emits this signal for changes made by the program too. Without the test,
    // setCurrentIndex in Redraw could come back here and start another Redraw inside the first.
    if (drawing_) return;
    LineupTabClick(tab);
    Redraw();
  });
  connect(platoonList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Clearing and refilling the list in Redraw also moves the current row, to -1 when it is
    // emptied. The test keeps those moves from being passed on as platoon choices.
    if (drawing_) return;
    LineupPlatoonClick(row);
    Redraw();
  });
  // Needs no drawing_ test, since only the mouse causes this signal and filling the table does
  // not.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) {
    LineupGridClick(row);
    Redraw();
  });
  // Qt reports the first press of a double-click as a plain click, so LineupGridClick and a Redraw
  // have already run when this handler starts. Work added to the single click will therefore also
  // happen ahead of each double-click.
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
    LineupGridDoubleClick(row, col);
    Redraw();
  });
  connect(subGrid_, &QTableWidget::cellClicked, this, [this](int row, int) {
    // A false result means the row opens nothing, and the window is left as it is.
    if (!LineupSubGridClick(row)) return;
    OpenWindowByName("PLAYERFORM");
    // Activate rather than Redraw, so that LineupWindowActivate prepares the state again after the
    // player form instead of showing what was there before.
    Activate();
  });
}

void FBLineup::Activate() {
  LineupWindowActivate();
  Redraw();
}

// Copies the state into the widgets and changes none of it, so it can be called after any action.
// drawing_ has to cover the whole run, because the tab bar and the list emit signals as they are
// filled.
void FBLineup::Redraw() {
  drawing_ = true;
  const LineupWindowsState& w = LineupWindows;
  tabs_->setCurrentIndex(w.LineupTab);
  platoonList_->clear();
  for (const std::string& e : w.PlatoonEntries) platoonList_->addItem(Q(e));
  // Has to follow the refill: clear drops the selection, and a row can only be selected once it
  // exists.
  platoonList_->setCurrentRow(w.PlatoonSelected);
  platoonList_->setVisible(w.PlatoonVisible);
  teamLabel_->setText(Q(w.TeamLabelText));
  QPalette p = teamLabel_->palette();
  p.setColor(QPalette::Window, StoredColor(w.TeamBackColor));
  p.setColor(QPalette::WindowText, StoredColor(w.TeamForeColor));
  teamLabel_->setPalette(p);
  // Worked out on every redraw rather than once, so the columns follow the window's current width.
  const double scale = ScaleOf(*this, DesignWidth);
  ShowGrid(*grid_, w.Grid, scale, StoredColor(w.TeamBackColor), StoredColor(w.TeamForeColor));
  ShowGrid(*subGrid_, w.SubGrid, 1.0, StoredColor(w.TeamBackColor), StoredColor(w.TeamForeColor));
  // Measured after ShowGrid has set the rows, and on the viewport, which leaves out the frame and
  // a vertical scroll bar. The two widths replace those ShowGrid has just set, which is why a
  // scale of 1.0 will do there. For 801 pixels they come to 280 and 520; rounding down keeps their
  // sum within the viewport.
  const int subWidth = subGrid_->viewport()->width();
  subGrid_->setColumnWidth(0, subWidth * 35 / 100);
  subGrid_->setColumnWidth(1, subWidth * 65 / 100);
  ShowLogo(*logo_, w.LogoPath);
  drawing_ = false;
}

// ---- USAGEFORM ----

USAGEFORM::USAGEFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("USAGEFORM"));
  setWindowTitle(QStringLiteral("Player Usage"));
  DarkGreen(*this);
  resize(900, 620);
  playerList_ = Named(new QListWidget(this), "PlayerList");
  playerList_->setGeometry(8, 8, 200, 560);
  static const char* const situations[] = {"Obvious Passing Situations", "Likely Passing Situations",
                                           "Neutral Game Situations", "Likely Running Situations",
                                           "Obvious Running Situations"};
  static const char* const others[] = {"Pull When Out Of Position", "Play At Crunch Time", "Play In Blowouts",
                                       "Rest When Tired", "Active"};
  // One index drives caption, object name, place and meaning: 0 to 4 are the offense situations, 5
  // to 9 the same five for the defense, 10 to 14 the other options. For i = 7 the caption is
  // "Neutral Game Situations", the name DefUsageCheck3 and the place column 1, third row, at x 450
  // and y 56.
  for (int i = 0; i < 15; ++i) {
    const char* caption = i < 10 ? situations[i % 5] : others[i - 10];
    auto* check = new QCheckBox(QString::fromLatin1(caption), this);
    // The last five are named after their captions without the spaces, so "Play At Crunch Time"
    // becomes PlayAtCrunchTimeCheck. Rewording a caption there also changes the object name.
    check->setObjectName(i < 5    ? QStringLiteral("OffUsageCheck%1").arg(i + 1)
                         : i < 10 ? QStringLiteral("DefUsageCheck%1").arg(i - 4)
                                  : QString::fromLatin1(caption).remove(' ') + QStringLiteral("Check"));
    check->setStyleSheet(QStringLiteral("color: white;"));
    const int column = i < 5 ? 0 : i < 10 ? 1 : 2;
    check->setGeometry(220 + column * 230, 8 + (i % 5) * 24, 225, 22);
    checks_[static_cast<size_t>(i)] = check;
    // The signal clicked comes from the user only; toggled would also answer the setChecked calls
    // in Redraw.
    connect(check, &QCheckBox::clicked, this, [this, i](bool on) {
      if (drawing_) return;
      // The loop index is cast straight to UsageCheck, so the order of the boxes and the order of
      // that enumeration have to stay the same.
      UsageSetCheck(static_cast<UsageCheck>(i), 0, on);
      DisplayUsagePlayer();
      Redraw();
    });
  }
  static const char* const listNames[] = {"OffensePreferredSideList", "DefensePreferredSideList", "RbTePassBlockList",
                                          "RbTeSplitWideList"};
  for (int i = 0; i < 4; ++i) {
    auto* list = Named(new QComboBox(this), listNames[i]);
    if (i < 2) {
      // The row of dashes is entry 0 and stands for no preferred side, so Left is 1 and Right is
      // 2. Redraw uses the stored side directly as the index, which makes this order part of the
      // data's meaning.
      list->addItem(QString(i == 0 ? 64 : 67, '-'));
      list->addItems({QStringLiteral("Left"), QStringLiteral("Right")});
      list->setToolTip(i == 0 ? QStringLiteral(" Applicable to guards, tackles, WR #1,  and WR #2. ")
                              : QStringLiteral(" Applicable to defensive ends, tackles, linebackers, and corners. "));
    } else {
      // Entries 0 to 3 match the stored values that Redraw selects by, so new wording is harmless
      // but a new order is not.
      list->addItems({QStringLiteral("Never"), QStringLiteral("Rarely"), QStringLiteral("Occasionally"),
                      QStringLiteral("Often")});
    }
    // Lists 2 and 3 land at y 196 (140 + 56), just where their captions in blockLabels_, placed at
    // 176 and 20 high, end.
    list->setGeometry(220 + (i % 2) * 230, 140 + (i / 2) * 56, 220, 24);
    lists_[static_cast<size_t>(i)] = list;
    connect(list, &QComboBox::activated, this, [this, i](int entry) {
      if (drawing_) return;
      // No Redraw is needed for the box itself, which already shows the chosen entry.
      UsageSetList(static_cast<UsageList>(i), entry);
    });
  }
  // Index 10 is the first of the other options, "Pull When Out Of Position".
  checks_[10]->setToolTip(QStringLiteral(" Remove from the lineup when not playing his normal position. "));
  blockLabels_[0] = new QLabel(QStringLiteral("Hold In To Pass Block"), this);
  blockLabels_[1] = new QLabel(QStringLiteral("Split Wide"), this);
  for (int i = 0; i < 2; ++i) {
    blockLabels_[static_cast<size_t>(i)]->setGeometry(220 + i * 230, 176, 220, 20);
    blockLabels_[static_cast<size_t>(i)]->setStyleSheet(QStringLiteral("color: white;"));
  }
  static const char* const targetNames[] = {"RushText2", "RushText3", "RecText2", "RecText3"};
  for (int i = 0; i < 4; ++i) {
    auto* text = Named(new QLineEdit(this), targetNames[i]);
    text->setGeometry(220 + i * 80, 260, 70, 24);
    targets_[static_cast<size_t>(i)] = text;
    // The signal textEdited follows typing but not setText, so Redraw can fill these boxes without
    // setting it off. It comes with every keystroke, so UsageSetTarget also gets half-typed and
    // empty text. There is no Redraw here, since that would replace the text under the user's
    // cursor.
    connect(text, &QLineEdit::textEdited, this, [i](const QString& t) { UsageSetTarget(static_cast<UsageTarget>(i), FromQ(t)); });
  }
  passText_ = Named(new QLineEdit(this), "PassText");
  injuryText_ = Named(new QLineEdit(this), "CurrentInjuryText");
  contractText_ = Named(new QLineEdit(this), "ContractText");
  int x = 540;
  for (QLineEdit* e : {passText_, injuryText_, contractText_}) {
    e->setReadOnly(true);
    e->setGeometry(x, 260, 90, 24);
    x += 100;
  }
  offenseLineups_ = Named(new QLabel(this), "OffenseLineups");
  defenseLineups_ = Named(new QLabel(this), "DefenseLineups");
  offenseDepth_ = Named(new QLabel(this), "OffenseDepth");
  defenseDepth_ = Named(new QLabel(this), "DefenseDepth");
  x = 220;
  // This order sets the columns from left to right, at x 220, 385, 550 and 715: each side's
  // lineups stand beside its depth chart.
  for (QLabel* l : {offenseLineups_, offenseDepth_, defenseLineups_, defenseDepth_}) {
    l->setGeometry(x, 300, 160, 270);
    l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    l->setStyleSheet(QStringLiteral("color: white;"));
    x += 165;
  }
  auto* exit = NamedButton(this, "Command1", "Exit");
  exit->setGeometry(790, 580, 100, 30);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  auto* bar = Named(new QMenuBar(this), "UsageMenu");
  bar->setGeometry(8, 574, 200, 26);
  QMenu* tools = bar->addMenu(QStringLiteral("Tools"));
  connect(tools->addAction(QStringLiteral("Set All Players To Real Usage")), &QAction::triggered, this, [this] {
    SetAllPlayersToRealUsage();
    Redraw();
  });
  connect(tools->addAction(QStringLiteral("Set All Players To Active")), &QAction::triggered, this, [this] {
    SetAllPlayersToActive();
    Redraw();
  });
  connect(playerList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (drawing_) return;
    UsageSelectPlayer(row);
    Redraw();
  });
}

// Fills the player list, which Redraw leaves alone, and then shows the current player.
// UsageWindowActivate must come first because the rows are built from UsagePlayers, and row n of
// the list is entry n of that vector.
void USAGEFORM::Activate() {
  UsageWindowActivate();
  drawing_ = true;
  playerList_->clear();
  const int s = League.CurrentTeamSlot;
  // The slot is used as an array index below, so outside 1 to TeamSlotCount the list simply stays
  // empty.
  if (s >= 1 && s <= TeamSlotCount)
    for (int p : LineupWindows.UsagePlayers)
      playerList_->addItem(Q(Trim(League.PlayerFirstNames[s][p]) + " " + Trim(League.PlayerLastNames[s][p])));
  // Done while drawing_ is set, so highlighting the first row does not call UsageSelectPlayer. The
  // Redraw below shows whichever player League.CurrentPlayerIndex holds.
  playerList_->setCurrentRow(LineupWindows.UsagePlayers.empty() ? -1 : 0);
  drawing_ = false;
  Redraw();
}

void USAGEFORM::Redraw() {
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  // Slots and players count from 1. The return stands before drawing_ is set; after it, the flag
  // would stay true and the handlers would ignore the user from then on. With no valid player the
  // widgets keep what they showed.
  if (s < 1 || s > TeamSlotCount || p < 1 || p > RosterSize) return;
  drawing_ = true;
  const LineupWindowsState& w = LineupWindows;
  setWindowTitle(Q(w.UsageCaption));
  const PlayerUsage& u = League.SlotPlayerUsage[s][p];
  const PlayerRatings& r = League.SlotPlayerRatings[s][p];
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  for (int i = 0; i < 5; ++i) {
    // The flags count from 1 and the boxes from 0. For i = 2, box 2 shows offense flag 3 and box 7
    // shows defense flag 3.
    checks_[static_cast<size_t>(i)]->setChecked(u.OffenseSlotFlags[i + 1] == 1);
    checks_[static_cast<size_t>(i + 5)]->setChecked(u.DefenseSlotFlags[i + 1] == 1);
  }
  checks_[10]->setChecked(u.PullWhenOutOfPosition == 1);
  checks_[11]->setChecked(u.CrunchTime == 1);
  checks_[12]->setChecked(u.Blowout == 1);
  checks_[13]->setChecked(u.RestWhenTired == 1);
  // The stored value runs the other way round from the boxes above: 0 means active, so 0 sets the
  // check mark.
  checks_[14]->setChecked(id.Active == 0);
  checks_[14]->setEnabled(w.UsageActiveEnabled);
  lists_[0]->setCurrentIndex(u.OffensePreferredSide);
  lists_[1]->setCurrentIndex(u.DefensePreferredSide);
  // A stored value above 3 has no entry in the list, and -1 then shows the box empty instead of a
  // wrong choice.
  lists_[2]->setCurrentIndex(u.RbTePassBlock <= 3 ? u.RbTePassBlock : -1);
  lists_[3]->setCurrentIndex(u.RbTeSplitWide <= 3 ? u.RbTeSplitWide : -1);
  for (size_t i = 2; i < 4; ++i) lists_[i]->setVisible(w.UsageBlockListsShown);
  for (QLabel* l : blockLabels_) l->setVisible(w.UsageBlockListsShown);
  // The order must match targetNames in the constructor, which is also the order cast to
  // UsageTarget when text is typed.
  const int values[] = {r.RushAttemptsBase, r.RushAttemptsPerGame, r.ReceptionsBase, r.ReceptionsPerGame};
  for (size_t i = 0; i < 4; ++i) targets_[i]->setText(QString::number(values[i]));
  passText_->setText(QString::number(r.PassAttemptsBase));
  injuryText_->setText(QString::number(id.CurrentInjury));
  contractText_->setText(Q(r.Contract));
  // Puts the heading on the first line and each entry on a line below it. With no entries the
  // heading stands alone.
  auto join = [](const char* heading, const std::vector<std::string>& lines) {
    QString t = QString::fromLatin1(heading);
    for (const std::string& l : lines) t += QLatin1Char('\n') + Q(l);
    return t;
  };
  offenseLineups_->setText(join("Lineups", w.UsageOffenseFormations));
  defenseLineups_->setText(join("Lineups", w.UsageDefenseFormations));
  offenseDepth_->setText(join("Depth Chart", w.UsageOffenseDepth));
  defenseDepth_->setText(join("Depth Chart", w.UsageDefenseDepth));
  drawing_ = false;
}

// ---- FbQuickSub2020 ----

FbQuickSub2020::FbQuickSub2020(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbQuickSub2020"));
  setWindowTitle(QStringLiteral("Quick Sub"));
  // The window keeps its design layout.
  setFixedSize(1000, 560);
  label1_ = Named(new QLabel(this), "Label1");
  label1_->setGeometry(90, 8, 500, 60);
  label1_->setAutoFillBackground(true);
  playerImage_ = Named(new QLabel(this), "PlayerImage");
  playerImage_->setGeometry(8, 8, 76, 60);
  playerImage_->setAlignment(Qt::AlignCenter);
  // The headings are a grid of their own, so they stay in place while the player rows scroll
  // beneath them.
  header_ = MakeGrid(this, "HeaderGrid");
  header_->setGeometry(8, 76, 984, 26);
  header_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_ = MakeGrid(this, "Grid");
  grid_->setGeometry(8, 101, 984, 380);
  statsList_ = Named(new QComboBox(this), "QuickSubZlist");
  // The positions 0 to 2 are the values of ProgramSettings.QuickSub that Redraw selects by.
  statsList_->addItems({QStringLiteral("Real"), QStringLiteral("Replay"), QStringLiteral("Game")});
  statsList_->setGeometry(600, 20, 100, 24);
  globalCheck_ = Named(new QCheckBox(QStringLiteral("Global Substitutions"), this), "GlobalCheck");
  globalCheck_->setGeometry(710, 20, 170, 24);
  auto* ok = NamedButton(this, "Command1", "Ok");
  ok->setGeometry(890, 520, 100, 30);
  auto* editAll = NamedButton(this, "EditAllLineups", "Edit All Lineups");
  editAll->setGeometry(760, 520, 120, 30);
  auto* ratings = Named(new QPushButton(QStringLiteral(" Ratings? "), this), "RatingsLabel");
  ratings->setFlat(true);
  ratings->setGeometry(890, 20, 100, 24);
  int y = 488;
  for (const char* legend : {"Double-Click To Select Sub.", "Players below 80% may be used at reduced effectiveness.",
                             "* Out Of Position ", "# Pulled When Out Of Position (see player usage tab)",
                             "{E!} - Player is checked to only play in emergencies."}) {
    auto* l = new QLabel(QString::fromLatin1(legend), this);
    // Integer division spreads the legends over two columns. The steps from 488 are 0, 12, 24, 36
    // and 48, which divided by 16 give 0, 0, 1, 2 and 3, so the five land at x 8, 8, 378, 8 and
    // 378.
    l->setGeometry(8 + ((y - 488) / 16 % 2) * 370, y, 370, 16);
    y += 12;
  }
  connect(statsList_, &QComboBox::activated, this, [this](int entry) {
    if (drawing_) return;
    QuickSubStatsChoice(entry);
    Redraw();
  });
  // Written straight into the shared state; Redraw reads it back from there, so the box keeps its
  // setting when the window is drawn again.
  connect(globalCheck_, &QCheckBox::clicked, this, [](bool on) { LineupWindows.GlobalCheck = on; });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    // Hiding row 0 does not renumber the others, so the first row in view arrives as 1 and row
    // matches the row of QuickSubGrid.
    QuickSubDoubleClick(row);
    Redraw();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    QuickSubOk();
    accept();
  });
  connect(editAll, &QPushButton::clicked, this, [this] {
    // The picked team becomes the league's current one before the lineup window opens, and it
    // stays so afterwards. For a slot outside 1 to TeamSlotCount the team number is set to 0
    // instead of being read from outside the array.
    League.CurrentTeamSlot = LineupWindows.PickedTeam;
    League.CurrentTeamNumber = LineupWindows.PickedTeam >= 1 && LineupWindows.PickedTeam <= TeamSlotCount
                                   ? League.SlotTeamNumber[LineupWindows.PickedTeam]
                                   : 0;
    OpenWindowByName("FBLineup");
    // Lineups may have been changed in the other window, so the state is prepared again, not just
    // redrawn.
    Activate();
  });
  connect(ratings, &QPushButton::clicked, this, [this] {
    OpenWindowByName("FbRatingsHelpForm");
    Activate();
  });
}

void FbQuickSub2020::Activate() {
  QuickSubActivate();
  Redraw();
}

void FbQuickSub2020::Redraw() {
  drawing_ = true;
  const LineupWindowsState& w = LineupWindows;
  setWindowTitle(Q(w.QuickSubCaption));
  // A setting above 2 has no entry in the list and is shown as the first one, "Real". The setting
  // itself is not changed.
  statsList_->setCurrentIndex(ProgramSettings.QuickSub <= 2 ? ProgramSettings.QuickSub : 0);
  globalCheck_->setChecked(w.GlobalCheck);
  label1_->setText(Q(w.QuickSubLabel));
  QPalette p = label1_->palette();
  p.setColor(QPalette::Window, StoredColor(w.QuickSubBackColor));
  p.setColor(QPalette::WindowText, StoredColor(w.QuickSubForeColor));
  label1_->setPalette(p);
  // Makes 15000 units of column width fill the grid. At its 984 pixels a column of 1500 comes out
  // at 98 pixels (98.4 rounded down). Both grids must share this scale, or the headings would
  // drift away from their columns.
  const double scale = grid_->width() * TwipsPerPixel / 15000.0;
  ShowGrid(*header_, w.QuickSubHeader, scale, StoredColor(w.QuickSubBackColor), StoredColor(w.QuickSubForeColor));
  ShowGrid(*grid_, w.QuickSubGrid, scale);
  // Repeated after every fill, so that the grid's own first row stays out of view beneath header_.
  grid_->setRowHidden(0, true);
  // The photo, or the stock picture of his role (its name, while the media set has none).
  QPixmap photo;
  const auto host = w.QuickSubPhoto.empty() ? std::nullopt : MapPath(w.QuickSubPhoto);
  if (host && photo.load(QString::fromStdString(host->string()))) {
    // Only the height is fitted to the label; the width follows in proportion.
    playerImage_->setPixmap(photo.scaledToHeight(playerImage_->height()));
  } else {
    playerImage_->setPixmap(QPixmap());
    // A label shows either a picture or text, and setting the text drops any earlier photo.
    playerImage_->setText(Q(w.QuickSubStockPicture));
  }
  drawing_ = false;
}

// ---- FBScheduledGamesOff ----

FBScheduledGamesOff::FBScheduledGamesOff(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBScheduledGamesOff"));
  setWindowTitle(QStringLiteral("Game Day Active Players"));
  DarkGreen(*this);
  grid_ = MakeGrid(this, "Grid");
  totals_ = MakeGrid(this, "TotalActiveGrid");
  useList_ = Named(new QCheckBox(this), "UseGameDayListCheck");
  computerGm_ = Named(new QCheckBox(QStringLiteral("Allow Computer GM To Make Game Day Active Status Changes"), this),
                      "AllowComputerGMToMakeRosterChangesMenu");
  computerGm_->setStyleSheet(QStringLiteral("color: white;"));
  auto* save = NamedButton(this, "Command1", "Save");
  auto* cancel = NamedButton(this, "CancelCommand", "Cancel");
  auto* injury = Named(new QLabel(QStringLiteral("Important: Injured players will not be activated."), this), "InjuryLabel");
  auto* note = Named(new QLabel(QStringLiteral("Click game box to change status for game. Real life active status means "
                                               "the player participated in the game. "),
                                this),
                     "Label1");
  for (QLabel* l : {injury, note}) l->setStyleSheet(QStringLiteral("color: white;"));
  auto* bar = Named(new QMenuBar(this), "ToolsMenu");
  QMenu* tools = bar->addMenu(QStringLiteral("Tools"));
  // The order is tied to the menu captions: entry i gets caption i + 1 in Redraw. Moving a command
  // here without moving its caption would put the wrong title on it.
  const GameDayCommand commands[] = {GameDayCommand::AllActiveCompleteRoster,   GameDayCommand::AllActiveThisPosition,
                                     GameDayCommand::AllActiveGame,             GameDayCommand::AllInactiveCompleteRoster,
                                     GameDayCommand::AllInactiveThisPosition,   GameDayCommand::AllInactiveGame};
  for (const GameDayCommand command : commands) {
    const bool perGame = command == GameDayCommand::AllActiveGame || command == GameDayCommand::AllInactiveGame;
    if (perGame) {
      QMenu* games = tools->addMenu(QString());
      // A submenu is represented by its own action, so menuItems_ can hold plain commands and
      // submenus side by side and Redraw can retitle both in the same way. The titles stay empty
      // until the first Redraw.
      menuItems_.push_back(games->menuAction());
      for (int n = 1; n <= ClubGameCount; ++n)
        connect(games->addAction(n == 1 ? QStringLiteral("Game 1") : QStringLiteral("Game %1").arg(n)),
                &QAction::triggered, this, [this, command, n] {
                  GameDayTool(command, n);
                  Redraw();
                });
    } else {
      QAction* a = tools->addAction(QString());
      menuItems_.push_back(a);
      connect(a, &QAction::triggered, this, [this, command] {
        GameDayTool(command);
        Redraw();
      });
    }
  }
  static const DesignRect design[] = {
      {"ToolsMenu", 0, 0, 3000, 330},          {"Grid", 120, 420, 14760, 6400},
      {"TotalActiveGrid", 120, 6900, 14760, 700}, {"UseGameDayListCheck", 120, 7700, 6000, 300},
      {"AllowComputerGMToMakeRosterChangesMenu", 120, 8050, 7000, 300}, {"InjuryLabel", 7400, 7700, 5000, 300},
      {"Label1", 7400, 8050, 5000, 600},       {"Command1", 12600, 8500, 1100, 400},
      {"CancelCommand", 13800, 8500, 1100, 400},
  };
  SizeAndPlaceDesignControls(*this, std::span(design), DesignWidth, DesignHeight, SizeFactor, 0.95, FontPoints);
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int col) {
    GameDayGridClick(row, col);
    Redraw();
  });
  // Unlike the box below, this one is not followed by a Redraw, so its caption and colour stay as
  // they are until the next one.
  connect(useList_, &QCheckBox::clicked, this, [](bool on) { GameDayUseListClick(on); });
  connect(computerGm_, &QCheckBox::clicked, this, [this](bool on) {
    GameDayComputerGmClick(on);
    Redraw();
  });
  // Save has nothing to write here: clicks were handed to the game day functions as they were
  // made, so it only closes the window.
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, [this] {
    // When GameDayCancel returns false the window stays open. Cancel closes with accept just as
    // Save does, so the dialog's result can't tell the two apart.
    if (GameDayCancel()) accept();
  });
}

void FBScheduledGamesOff::Activate() {
  GameDayActivate();
  Redraw();
}

void FBScheduledGamesOff::Redraw() {
  drawing_ = true;
  const LineupWindowsState& w = LineupWindows;
  static const int captionOrder[] = {1, 2, 3, 4, 5, 6};
  // Captions count from 1 and menuItems_ from 0, so the first command, all active for the complete
  // roster, takes caption 1.
  for (size_t i = 0; i < menuItems_.size(); ++i) menuItems_[i]->setText(Q(w.GameDayMenuCaptions[captionOrder[i]]));
  useList_->setText(Q(w.UseGameDayListCaption));
  useList_->setEnabled(w.UseGameDayListEnabled);
  useList_->setStyleSheet(w.UseGameDayListRed ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
  useList_->setChecked(w.UseGameDayListCheck);
  computerGm_->setChecked(w.ComputerGeneralManagerCheck);
  // The grid takes the roster window's team button colours (green and white until it has any).
  const FormControl* button = RosterWindow.Controls.Find("TeamButton");
  // A missing button and a negative colour both fall back. 0x004000 splits into red 0, green 64
  // and blue 0, the same green that DarkGreen paints the window with.
  const int32_t backColour = button != nullptr && button->BackColor >= 0 ? button->BackColor : 0x004000;
  const int32_t foreColour = button != nullptr && button->ForeColor >= 0 ? button->ForeColor : 0xFFFFFF;
  const QColor back = StoredColor(backColour), fore = StoredColor(foreColour);
  // Copies, so that the column widths set below stay out of the shared state.
  GridData grid = w.GameDayGrid;
  GridData totals = w.TotalActiveGrid;
  const int width = 14760;
  // The figure 14760 is the design width of both grids. The name column takes 2214 of it and each
  // game column 612 (612.54 cut down). Both grids get the same widths so that a game's total
  // stands under its column.
  grid.SetColWidth(0, static_cast<int>(width * 0.15));
  totals.SetColWidth(0, static_cast<int>(width * 0.15));
  for (int c = 1; c <= ClubGameCount; ++c) {
    grid.SetColWidth(c, static_cast<int>(width * 0.0415));
    totals.SetColWidth(c, static_cast<int>(width * 0.0415));
  }
  const double scale = ScaleOf(*this, DesignWidth);
  ShowGrid(*grid_, grid, scale, back, fore);
  ShowGrid(*totals_, totals, scale, back, fore);
  drawing_ = false;
}

// ---- FbStartingQuarterbacks ----

FbStartingQuarterbacks::FbStartingQuarterbacks(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbStartingQuarterbacks"));
  setWindowTitle(QStringLiteral("Starting Quarterbacks"));
  DarkGreen(*this);
  std::vector<DesignRect> design;
  // Each DesignRect built below keeps only a pointer to its name, so the strings must outlive the
  // layout call and must not move. A fixed static array gives both; a growing vector could move
  // its strings and leave the pointers dangling.
  static std::array<std::string, 40> names;
  constexpr int labelWidth = 900, listWidth = 4000, top = 900, rowHeight = 280, step = rowHeight + 100;
  for (int n = 1; n <= ClubGameCount; ++n) {
    auto* label = new QLabel(n == 1 ? QStringLiteral("Game 1 ") : QStringLiteral("Game %1 ").arg(n), this);
    // Labels take places 0 to 19 and lists 20 to 39, so game 3 uses 2 and 22. This holds for up to
    // 20 games; more would run labels into the lists' part and lists past the end.
    names[static_cast<size_t>(n - 1)] = "GameLabel" + std::to_string(n);
    names[static_cast<size_t>(n + 19)] = "QuarterBackList" + std::to_string(n);
    label->setObjectName(QString::fromStdString(names[static_cast<size_t>(n - 1)]));
    label->setStyleSheet(QStringLiteral("color: white;"));
    auto* list = new QComboBox(this);
    list->setObjectName(QString::fromStdString(names[static_cast<size_t>(n + 19)]));
    gameLabels_[static_cast<size_t>(n - 1)] = label;
    lists_[static_cast<size_t>(n - 1)] = list;
    // Games 1 to 10 in the left column, 11 to 20 from half the window's width.
    const int left = n <= 10 ? 120 : static_cast<int>(DesignWidth / 2);
    // Rows are 380 apart and start again at the top for the right column: game 13 is its third
    // row, at 900 + 2 * 380 = 1660.
    const int y = top + ((n - 1) % 10) * step;
    design.push_back({names[static_cast<size_t>(n - 1)].c_str(), left, y, labelWidth, rowHeight});
    design.push_back({names[static_cast<size_t>(n + 19)].c_str(), left + labelWidth, y, listWidth, rowHeight});
    connect(list, &QComboBox::activated, this, [this, n](int position) {
      if (drawing_) return;
      // The game is passed counting from 1, the position as the entry's place in the list,
      // counting from 0.
      QuarterbackListClick(n, position);
    });
  }
  useChart_ = Named(new QCheckBox(QStringLiteral("Use Starting Quarterback Chart"), this), "UseStartingQuarterbackCheck");
  useChart_->setStyleSheet(QStringLiteral("color: white;"));
  auto* clear = NamedButton(this, "ClearCommand", "Clear");
  auto* save = NamedButton(this, "ExitCommand", "Save");
  warning_ = Named(new QLabel(QStringLiteral(" Quarterbacks are subject to multi-game injuries(See Rules). "), this),
                   "MultiGameInjuryWaringLabel");
  warning_->setStyleSheet(QStringLiteral("color: yellow;"));
  auto* note = Named(new QLabel(QStringLiteral("Highlight quarterbacks to start specific games. Setting a starting "
                                               "quarterback overrides the quarterback listed in team lineups. Injured "
                                               "quarterbacks will not start. "),
                                this),
                     "Label1");
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("color: white;"));
  design.push_back({"Label1", 120, 60, 10200, 600});
  design.push_back({"UseStartingQuarterbackCheck", 120, 4700, 4000, 300});
  design.push_back({"MultiGameInjuryWaringLabel", 120, 5150, 6000, 300});
  design.push_back({"ClearCommand", 7800, 5400, 1200, 420});
  design.push_back({"ExitCommand", 9150, 5400, 1200, 420});
  // Has to wait until the check box, buttons and notes have joined the game rows in design, and
  // until the controls with those names exist.
  SizeAndPlaceDesignControls(*this, std::span(design), DesignWidth, DesignHeight, SizeFactor, 0.95, FontPoints);
  connect(useChart_, &QCheckBox::clicked, this, [](bool on) { UseStartingQuarterbackClick(on); });
  connect(clear, &QPushButton::clicked, this, [this] {
    ClearStartingQuarterbacks();
    Redraw();
  });
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
}

// Puts the same quarterback entries into every game's list. This happens here and not in Redraw,
// which only selects, so the entries change only after StartingQuarterbacksActivate has rebuilt
// them.
void FbStartingQuarterbacks::Activate() {
  StartingQuarterbacksActivate();
  drawing_ = true;
  for (QComboBox* list : lists_) {
    list->clear();
    for (const std::string& e : LineupWindows.QuarterbackEntries) list->addItem(Q(e));
  }
  drawing_ = false;
  Redraw();
}

void FbStartingQuarterbacks::Redraw() {
  drawing_ = true;
  // QuarterbackSelected counts games from 1 and lists_ from 0. An index of -1 would show a game
  // without a choice.
  for (int n = 1; n <= ClubGameCount; ++n) lists_[static_cast<size_t>(n - 1)]->setCurrentIndex(LineupWindows.QuarterbackSelected[n]);
  const int team = League.CurrentTeamNumber;
  // The range test comes first because the team number indexes GamePlans. Without a valid team the
  // box is simply unchecked.
  useChart_->setChecked(team >= 1 && team <= MaxTeamNumber && League.GamePlans[team].UseStartingQuarterback != 0);
  warning_->setVisible(LineupWindows.MultiGameInjuryWarningShown);
  drawing_ = false;
}

// ---- FbFlexLineups ----

FbFlexLineups::FbFlexLineups(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbFlexLineups"));
  DarkGreen(*this);
  static const char* const offenseNames[] = {"OffenseList1", "OffenseList2"};
  static const char* const defenseNames[] = {"DefenseList1", "DefenseList2"};
  for (int k = 0; k < 2; ++k) {
    offense_[static_cast<size_t>(k)] = Named(new QComboBox(this), offenseNames[k]);
    defense_[static_cast<size_t>(k)] = Named(new QComboBox(this), defenseNames[k]);
    // The first entry is formation 3, so position 0 stands for 3 and position 9 for 12. The
    // defense list starts at formation 1, so its position 0 stands for 1. The handlers below pass
    // positions, not formation numbers.
    for (int f = 3; f <= 12; ++f) offense_[static_cast<size_t>(k)]->addItem(Q(Formations.OffenseFormationNames[f] + " "));
    for (int f = 1; f <= 15; ++f) defense_[static_cast<size_t>(k)]->addItem(Q(Formations.DefenseFormationNames[f] + " "));
    connect(offense_[static_cast<size_t>(k)], &QComboBox::activated, this, [this, k](int position) {
      // The two choices count from 1 outside this class, so k = 0 is passed as flex formation 1.
      if (!drawing_) FlexOffenseClick(k + 1, position);
    });
    connect(defense_[static_cast<size_t>(k)], &QComboBox::activated, this, [this, k](int position) {
      if (!drawing_) FlexDefenseClick(k + 1, position);
    });
  }
  rotateOffense_ = Named(new QCheckBox(QStringLiteral("Rotate Flex Offenses on 1st down when the game plan calls for a "
                                                      "flex offense (1,2)."),
                                       this),
                         "RotateFlexOffensesCheck");
  rotateDefense_ = Named(new QCheckBox(QStringLiteral("Rotate Flex Defenses on 1st down when the game plan calls for a "
                                                      "flex defense (1 or 2). "),
                                       this),
                         "RotateFlexDefenseCheck");
  for (QCheckBox* c : {rotateOffense_, rotateDefense_}) c->setStyleSheet(QStringLiteral("color: white;"));
  auto* done = NamedButton(this, "DoneCommand", "Done");
  // The first string ties a label to its rectangle in design below. The numbers follow no order on
  // screen, so go by the names when moving a label.
  const char* labels[][2] = {{"Label1", " Offensive Formations (1,2) "}, {"Label2", " Defensive Formations (1,2) "},
                             {"Label3", "#1"}, {"Label5", "#2"}, {"Label6", "#1"}, {"Label7", "#2"},
                             {"Label8", "Select Preferences For Flexible Formations."},
                             {"Label9", "Note: When the ROTATE option is selected FLEX formations will be rotated at "
                                        "the start of each possesion."},
                             {"Label4", "Important Note: After changing flex lineups check for possible out-of-position "
                                        "players."}};
  for (const auto& l : labels) {
    auto* label = Named(new QLabel(QString::fromLatin1(l[1]), this), l[0]);
    label->setStyleSheet(QStringLiteral("color: white;"));
    label->setWordWrap(true);
  }
  static const DesignRect design[] = {
      {"Label8", 120, 120, 8700, 300},        {"Label1", 120, 600, 4200, 300},  {"Label2", 4680, 600, 4200, 300},
      {"Label3", 120, 1000, 400, 300},        {"OffenseList1", 600, 1000, 3700, 330},
      {"Label5", 120, 1500, 400, 300},        {"OffenseList2", 600, 1500, 3700, 330},
      {"Label6", 4680, 1000, 400, 300},       {"DefenseList1", 5160, 1000, 3700, 330},
      {"Label7", 4680, 1500, 400, 300},       {"DefenseList2", 5160, 1500, 3700, 330},
      {"RotateFlexOffensesCheck", 120, 2300, 8700, 330}, {"RotateFlexDefenseCheck", 120, 2750, 8700, 330},
      {"Label9", 120, 3300, 8700, 500},       {"Label4", 120, 3900, 8700, 500},
      {"DoneCommand", 7500, 5200, 1300, 450},
  };
  SizeAndPlaceDesignControls(*this, std::span(design), DesignWidth, DesignHeight, SizeFactor, 0.95, FontPoints);
  // The first argument tells the sides apart: true for the offense, false for the defense.
  connect(rotateOffense_, &QCheckBox::clicked, this, [](bool on) { FlexRotateClick(true, on); });
  connect(rotateDefense_, &QCheckBox::clicked, this, [](bool on) { FlexRotateClick(false, on); });
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
}

void FbFlexLineups::Activate() {
  FlexLineupsActivate();
  Redraw();
}

void FbFlexLineups::Redraw() {
  drawing_ = true;
  setWindowTitle(Q(LineupWindows.FlexCaption));
  for (int k = 1; k <= 2; ++k) {
    // The selections count from 1 and the boxes from 0. Both hold list positions, so nothing has
    // to be converted from formation numbers here.
    offense_[static_cast<size_t>(k - 1)]->setCurrentIndex(LineupWindows.FlexOffenseSelected[k]);
    defense_[static_cast<size_t>(k - 1)]->setCurrentIndex(LineupWindows.FlexDefenseSelected[k]);
  }
  const int team = League.CurrentTeamNumber;
  // Without a valid team number GamePlans can't be read, and the two check boxes keep what they
  // last showed.
  if (team >= 1 && team <= MaxTeamNumber) {
    rotateOffense_->setChecked(League.GamePlans[team].RotateFlexOffenses != 0);
    rotateDefense_->setChecked(League.GamePlans[team].RotateFlexDefenses != 0);
  }
  drawing_ = false;
}

// Ties each dialog class to the name it is opened by. FbQuickSub2020 asks for "FBLineup" by that
// very string, so a name changed here has to be changed in the calls to OpenWindowByName as well;
// the compiler won't notice a mismatch.
void RegisterLineupEditingWindows() {
  RegisterModalDialog<FBLineup>("FBLineup");
  RegisterModalDialog<USAGEFORM>("USAGEFORM");
  RegisterModalDialog<FbQuickSub2020>("FbQuickSub2020");
  RegisterModalDialog<FBScheduledGamesOff>("FBScheduledGamesOff");
  RegisterModalDialog<FbStartingQuarterbacks>("FbStartingQuarterbacks");
  RegisterModalDialog<FbFlexLineups>("FbFlexLineups");
}

}  // namespace gv
