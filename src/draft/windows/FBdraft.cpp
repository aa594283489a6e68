/*
 * Runs the draft window as a view on the shared DraftWindow state. User actions pass through Act,
 * which calls a draft routine, repaints from the state and hides the window if the routine has set
 * DraftWindow.Hidden. That flag is the one answer to whether the window may close: Activate reads
 * it to learn of a refused opening, and the close box and Escape ask for the exit and then obey
 * it. Paint reads the state and sets widgets, under a mark that keeps its own signals from
 * starting another action.
 */
#include "draft/windows/FBdraft.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "draft/DraftSettings.h"
#include "draft/DraftWindow.h"
#include "mainwindow/windows/ClearButtons.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"

namespace gv {

namespace {

// Used as a ratio of about 1.248 in FitToScreen, not as pixels.
constexpr double DesignWidth = 13215;
constexpr double DesignHeight = 10590;

// Q and S are the two directions between the model's Windows-1252 bytes and Qt's text. Whatever is
// shown goes through Q, and whatever is typed goes through S before it is compared or stored.
QString Q(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string S(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

QPushButton* Button(QWidget* parent, const char* text, const char* name) {
  auto* b = Named(new QPushButton(QString::fromLatin1(text), parent), name);
  // In a dialog, Enter in a text field would press a button that is an automatic default. Switched
  // off, so that Enter in a filter box does not draft, delete or exit.
  b->setAutoDefault(false);
  return b;
}

QLabel* Label(QWidget* parent, const char* text, const char* name) {
  return Named(new QLabel(QString::fromLatin1(text), parent), name);
}

// A negative colour means none and leaves its part out. With fore -1 and a back colour only the
// background rule is returned; with both negative the text is empty, which removes the label's
// earlier style when Paint sets it.
QString LabelStyle(int32_t fore, int32_t back) {
  QString style;
  if (fore >= 0) style += QStringLiteral("color: %1;").arg(GridStoredColor(fore).name());
  if (back >= 0) style += QStringLiteral("background-color: %1;").arg(GridStoredColor(back).name());
  return style;
}

}  // namespace

FBdraft::FBdraft(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBdraft"));
  setWindowTitle(QString::fromLatin1(DraftWindowCaption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this, true);
  auto* layout = new QVBoxLayout(this);

  // Tools menu.
  auto* menus = Named(new QMenuBar(this), "MenuBar");
  QMenu* tools = menus->addMenu(QStringLiteral("Tools"));
  tools->setObjectName(QStringLiteral("ToolsMenu"));
  QAction* eligibility = tools->addAction(QStringLiteral("Set Draft Eligibility"));
  eligibility->setObjectName(QStringLiteral("SetDraftEligibilityMenu"));
  QAction* orderMenu = tools->addAction(QStringLiteral("Draft Order"));
  orderMenu->setObjectName(QStringLiteral("DraftOrderMenu"));
  QAction* gmMenu = tools->addAction(QStringLiteral("General Managers"));
  gmMenu->setObjectName(QStringLiteral("GeneralManagersMenu"));
  QAction* partialMenu = tools->addAction(QStringLiteral("Delete Partial Players"));
  partialMenu->setObjectName(QStringLiteral("DeletePartialPlayersMenu"));
  QAction* allMenu = tools->addAction(QStringLiteral("Delete ALL Free Agents"));
  allMenu->setObjectName(QStringLiteral("DeleteAllFreeAgentsMenu"));
  layout->setMenuBar(menus);

  // The lists and filters.
  auto* frame4 = Named(new QGroupBox(this), "Frame4");
  auto* filters = new QGridLayout(frame4);
  views_ = Named(new QComboBox(frame4), "DraftOptionList");
  // The row of a view is the number passed to DraftChooseView, and Paint shows the stored filter
  // as a row again, so the order of these names must match the numbering of the filter.
  for (const std::string& v : PoolViewNames()) views_->addItem(Q(v));
  sorts_ = Named(new QComboBox(frame4), "SortList");
  for (const std::string& s : PoolSortNames()) sorts_->addItem(Q(s));
  search_ = Named(new QLineEdit(frame4), "SearchText");
  realTeam_ = Named(new QLineEdit(frame4), "OriginalTeamText");
  college_ = Named(new QLineEdit(frame4), "CollegeText");
  firstYear_ = Named(new QLineEdit(frame4), "FirstYearText");
  lastYear_ = Named(new QLineEdit(frame4), "LastYearText");
  realTeam_->setMaximumWidth(60);
  firstYear_->setMaximumWidth(60);
  lastYear_->setMaximumWidth(60);
  combo_ = Named(new QCheckBox(QStringLiteral("Combo Search"), frame4), "ComboSearchCheck");
  auto* clear = Button(frame4, "Clear Filter", "ClearCommand");
  auto* refresh = Button(frame4, "Refresh", "Command6");
  filters->addWidget(Label(frame4, "Players", "Label6"), 0, 0);
  filters->addWidget(views_, 0, 1);
  filters->addWidget(Label(frame4, "Sort", "Label3"), 0, 2);
  filters->addWidget(sorts_, 0, 3);
  filters->addWidget(Label(frame4, "Search", "SearchLabel"), 0, 4);
  filters->addWidget(search_, 0, 5);
  filters->addWidget(Label(frame4, "Real Team", "RealTeamLabel"), 1, 0);
  filters->addWidget(realTeam_, 1, 1);
  filters->addWidget(Label(frame4, "College", "CollegeLabel"), 1, 2);
  filters->addWidget(college_, 1, 3);
  auto* years = new QHBoxLayout;
  years->addWidget(firstYear_);
  years->addWidget(Label(frame4, "-", "YearsDashLabel"));
  years->addWidget(lastYear_);
  filters->addWidget(Label(frame4, "Years", "YearsLabel"), 1, 4);
  filters->addLayout(years, 1, 5);
  auto* filterButtons = new QHBoxLayout;
  filterButtons->addWidget(combo_);
  filterButtons->addWidget(clear);
  filterButtons->addWidget(refresh);
  filterButtons->addStretch(1);
  filters->addLayout(filterButtons, 2, 0, 1, 6);
  layout->addWidget(frame4);

  // The player, the team on the clock and the draft's specifications.
  auto* middle = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  playerFrame_ = Named(new QGroupBox(QStringLiteral("Player"), this), "PlayerFrame");
  auto* playerLayout = new QVBoxLayout(playerFrame_);
  positionLabel_ = Label(playerFrame_, "", "PositionLabel");
  draftPlayer_ = Button(playerFrame_, "Draft Player", "DraftCommand");
  auto* viewPlayer = Button(playerFrame_, "View Player", "Command4");
  playerLayout->addWidget(positionLabel_);
  auto* playerButtons = new QHBoxLayout;
  playerButtons->addWidget(draftPlayer_);
  playerButtons->addWidget(viewPlayer);
  playerLayout->addLayout(playerButtons);
  left->addWidget(playerFrame_);
  auto* frame1 = Named(new QGroupBox(QStringLiteral("On The Clock"), this), "Frame1");
  auto* clockLayout = new QGridLayout(frame1);
  teamLabel_ = Label(frame1, "", "TeamLabel");
  teamLabel_->setAutoFillBackground(true);
  pickLabel_ = Label(frame1, "Pick", "PickLabel");
  viewPicks_ = Named(new QComboBox(frame1), "ViewDraftPicksList");
  viewPicks_->setMinimumContentsLength(12);
  clockLayout->addWidget(teamLabel_, 0, 0);
  clockLayout->addWidget(pickLabel_, 0, 1);
  clockLayout->addWidget(Label(frame1, "View Picks>", "Label8"), 1, 0);
  clockLayout->addWidget(viewPicks_, 1, 1);
  clockHint_ = Label(frame1, "", "ClockHintLabel");
  clockHint_->setWordWrap(true);
  clockLayout->addWidget(clockHint_, 2, 0, 1, 2);
  left->addWidget(frame1);
  middle->addLayout(left, 1);

  auto* frame2 = Named(new QGroupBox(QStringLiteral("Draft Specifications"), this), "Frame2");
  auto* draftControls = new QGridLayout(frame2);
  manual_ = Named(new QRadioButton(QStringLiteral("Manual Draft"), frame2), "DraftOption(1)");
  roundByRound_ = Named(new QRadioButton(QStringLiteral("Round-By-Round"), frame2), "DraftOption(2)");
  // Radio buttons exclude each other among those with the same parent. The pause choices need this
  // frame of their own: placed directly in frame2, choosing a pause would clear the draft mode.
  pauseFrame_ = Named(new QGroupBox(QStringLiteral("Pause"), frame2), "Frame3");
  auto* pauseLayout = new QVBoxLayout(pauseFrame_);
  const char* pauseTexts[] = {"After Each Pick", "After Each Round", "After Draft"};
  const char* pauseNames[] = {"PauseOption(1)", "PauseOption(2)", "PauseOption(3)"};
  for (int i = 0; i < 3; ++i) {
    // Button 0 is pause choice 1, as its object name says; the click handler adds the one, and
    // Paint compares with i + 1.
    pause_[i] = Named(new QRadioButton(QString::fromLatin1(pauseTexts[i]), pauseFrame_), pauseNames[i]);
    pauseLayout->addWidget(pause_[i]);
  }
  teamList_ = Named(new QComboBox(frame2), "TeamList");
  // The manual draft needs a team here: the box says so in the colour of a text to read, not
  // in the faint colour of a hint, and a caption names it.
  teamList_->setPlaceholderText(QStringLiteral("Choose a team"));
  {
    QPalette palette = teamList_->palette();
    // The active and inactive colour groups are set and the disabled one is left, so a box
    // switched off through TeamListEnabled keeps its greyed look.
    palette.setColor(QPalette::Active, QPalette::PlaceholderText, palette.color(QPalette::Active, QPalette::ButtonText));
    palette.setColor(QPalette::Inactive, QPalette::PlaceholderText,
                     palette.color(QPalette::Inactive, QPalette::ButtonText));
    teamList_->setPalette(palette);
  }
  teamList_->setMinimumContentsLength(12);
  auto* teamCaption = Label(frame2, "Draft Team:", "DraftTeamLabel");
  teamCaption->setBuddy(teamList_);
  draftOrder_ = Button(frame2, "Draft Order/Picks", "Command2");
  generalManagers_ = Button(frame2, "General Managers", "Command3");
  suggest_ = Button(frame2, "Computer Suggest", "Command5");
  continue_ = Button(frame2, "Continue Draft", "ContinueCommand");
  deletePartial_ = Button(frame2, "Delete Partial", "DeletePartialCommand");
  auto* modes = new QVBoxLayout;
  modes->addWidget(manual_);
  modes->addWidget(roundByRound_);
  modes->addWidget(teamCaption);
  modes->addWidget(teamList_);
  modes->addStretch(1);
  draftControls->addLayout(modes, 0, 0, 3, 1);
  draftControls->addWidget(pauseFrame_, 0, 1, 3, 1);
  draftControls->addWidget(draftOrder_, 0, 2);
  draftControls->addWidget(generalManagers_, 1, 2);
  draftControls->addWidget(deletePartial_, 2, 2);
  draftControls->addWidget(suggest_, 3, 1);
  draftControls->addWidget(continue_, 3, 2);
  middle->addWidget(frame2, 2);
  layout->addLayout(middle);

  // The count, the hint and the opening screen.
  auto* labels = new QHBoxLayout;
  available_ = Label(this, "Players", "AvailableLabel");
  labels->addWidget(available_);
  labels->addStretch(1);
  labels->addWidget(Label(this, "Double-click to view player. Right-click to delete.", "Label7"));
  opening_ = Named(new QCheckBox(QStringLiteral("Opening Screen"), this), "OpeningCheck");
  labels->addWidget(opening_);
  layout->addLayout(labels);

  // The pool grid, in a fixed-pitch font so that its columns line up.
  grid_ = MakeGridTable(this);
  grid_->setObjectName(QStringLiteral("Grid"));
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // The hint and the pitch flag guide Qt's font matching towards another fixed-pitch font if the
  // system's choice cannot be had.
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setFixedPitch(true);
  grid_->setFont(fixed);
  // With this policy a right-click arrives as customContextMenuRequested. Under the default policy
  // that signal is not sent and the handler for it would stay silent.
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(grid_, 1);

  auto* bottom = new QHBoxLayout;
  auto* print = Button(this, "View/Print", "Command7");
  auto* printAll = Button(this, "View/Print All", "Command8");
  auto* csv = Button(this, "CSV", "CsvCommand");
  auto* exit = Button(this, "Exit", "Command1");
  bottom->addWidget(print);
  bottom->addWidget(printAll);
  bottom->addWidget(csv);
  bottom->addStretch(1);
  bottom->addWidget(exit);
  layout->addLayout(bottom);

  // ---- Handlers: each user action calls its routine explicitly ----
  connect(eligibility, &QAction::triggered, this, [this] { Act([] { DraftSetEligibility(); }); });
  connect(orderMenu, &QAction::triggered, this, [this] { Act([] { DraftOrderCommand(); }); });
  connect(gmMenu, &QAction::triggered, this, [this] { Act([] { DraftGeneralManagersCommand(); }); });
  connect(partialMenu, &QAction::triggered, this, [this] { Act([] { DraftDeletePartial(); }); });
  connect(allMenu, &QAction::triggered, this, [this] { Act([] { DraftDeleteAllFreeAgents(); }); });
  // As with the other lists here, activated reports a user's choice and not a row set by Paint. It
  // is also sent when the row already shown is chosen again, so the routine may be called with an
  // unchanged value.
  connect(views_, qOverload<int>(&QComboBox::activated), this, [this](int i) { Act([i] { DraftChooseView(i); }); });
  connect(sorts_, qOverload<int>(&QComboBox::activated), this, [this](int i) { Act([i] { DraftChooseSort(i); }); });
  // Pairs each box with the filter it feeds, so one handler serves all five.
  const std::pair<QLineEdit*, PoolFilter> boxes[] = {{search_, PoolFilter::Search},
                                                     {realTeam_, PoolFilter::RealTeam},
                                                     {college_, PoolFilter::College},
                                                     {firstYear_, PoolFilter::FirstYear},
                                                     {lastYear_, PoolFilter::LastYear}};
  for (const auto& [box, which] : boxes) {
    // The signal textEdited is sent for typing but not for setText, so Paint can correct a box
    // without filtering again. The name is captured as which = which because C++17 does not let a
    // lambda capture a structured binding directly. The text is converted at once and travels as a
    // copy.
    connect(box, &QLineEdit::textEdited, this,
            [this, which = which](const QString& text) { Act([which, t = S(text)] { DraftFilterChanged(which, t); }); });
  }
  connect(combo_, &QCheckBox::clicked, this, [this](bool on) { Act([on] { DraftComboSearchClick(on); }); });
  connect(clear, &QPushButton::clicked, this, [this] { Act([] { DraftClearFilter(); }); });
  EnableWhileAnyHoldsText(clear, {search_, realTeam_, college_, firstYear_, lastYear_});
  connect(refresh, &QPushButton::clicked, this, [this] { Act([] { DraftRefresh(); }); });
  connect(opening_, &QCheckBox::clicked, this, [this](bool on) { Act([on] { DraftOpeningCheckClick(on); }); });
  connect(draftPlayer_, &QPushButton::clicked, this, [this] { Act([] { DraftPlayerCommand(); }); });
  connect(viewPlayer, &QPushButton::clicked, this, [this] { Act([] { DraftViewPlayer(false); }); });
  connect(viewPicks_, qOverload<int>(&QComboBox::activated), this, [this](int i) { Act([i] { DraftViewPicks(i); }); });
  connect(manual_, &QRadioButton::clicked, this, [this] { Act([] { DraftChooseMode(ManualDraftMode); }); });
  connect(roundByRound_, &QRadioButton::clicked, this, [this] { Act([] { DraftChooseMode(RoundByRoundDraftMode); }); });
  for (int i = 0; i < 3; ++i)
    connect(pause_[i], &QRadioButton::clicked, this, [this, i] { Act([i] { DraftChoosePause(i + 1); }); });
  connect(teamList_, qOverload<int>(&QComboBox::activated), this, [this](int i) { Act([i] { DraftTeamListClick(i); }); });
  connect(draftOrder_, &QPushButton::clicked, this, [this] { Act([] { DraftOrderCommand(); }); });
  connect(generalManagers_, &QPushButton::clicked, this, [this] { Act([] { DraftGeneralManagersCommand(); }); });
  connect(suggest_, &QPushButton::clicked, this, [this] { Act([] { ComputerSuggest(); }); });
  connect(continue_, &QPushButton::clicked, this, [this] { Act([] { ContinueDraft(); }); });
  connect(deletePartial_, &QPushButton::clicked, this, [this] { Act([] { DraftDeletePartial(); }); });
  connect(grid_, &QTableWidget::cellPressed, this, [this](int row, int) {
    // The press signal comes for any mouse button. A right press is left to the context menu
    // handler below, or the same click would be handled twice, once as a choice and once as a
    // right-click.
    if (QApplication::mouseButtons() & Qt::RightButton) return;
    Act([row] { DraftGridMouseDown(row, false); });
  });
  // The arrow keys choose as a press does: the row they reach is the one "Draft Player" takes.
  OnGridKeys(*grid_, [this](int row, int) { Act([row] { DraftGridMouseDown(row, false); }); });
  connect(grid_, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // For a scrolling widget such as this table the position is given relative to the viewport,
    // which is what rowAt expects. Below the last row rowAt returns -1, and that is passed on as
    // it is.
    const int row = grid_->rowAt(at.y());
    Act([row] { DraftGridMouseDown(row, true); });
  });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    // Choosing the row and opening the player form one action, so the window is painted once after
    // both. The row is chosen first, since DraftViewPlayer is not told which player is meant.
    Act([row] {
      DraftGridMouseDown(row, false);
      DraftViewPlayer(true);
    });
  });
  connect(print, &QPushButton::clicked, this, [this] { Act([] { DraftPrintList(); }); });
  connect(printAll, &QPushButton::clicked, this, [this] { Act([] { DraftPrintAll(); }); });
  connect(csv, &QPushButton::clicked, this, [this] { Act([] { DraftCsv(); }); });
  connect(exit, &QPushButton::clicked, this, [this] { Act([] { DraftExit(); }); });
  FitToScreen();
}

// The definition can follow the constructor because the template is instantiated in this source
// file, once for each lambda type. It is the common path of the handlers, so a new one should use
// it too; a routine called directly would leave the widgets showing the old state.
template <class Action>
void FBdraft::Act(Action action) {
  // Drops an action set off while Paint is at work. The routine is then not run at all, not put
  // off until later.
  if (painting_) return;
  action();
  Paint();
  // Checked after the repaint, so the widgets already agree with the state when the window goes. A
  // window that is not on screen is left alone.
  if (DraftWindow.Hidden && isVisible()) hide();
}

void FBdraft::FitToScreen() {
  // Height 0.96 of the screen; the width from the design's shape, widened on small screens.
  int width = WindowLook.ScreenPixelWidth, height = WindowLook.ScreenPixelHeight;
  if (width <= 0 || height <= 0) {
    width = 1024;
    height = 768;
  }
  const double formAspect = DesignWidth / DesignHeight;
  const double screenAspect = static_cast<double>(width) / height;
  // The design's shape over the screen's shape, used below as the divisor of the height: the wider
  // the screen, the smaller c and the wider the window.
  double c = formAspect / screenAspect * 0.95;
  if (height <= 800) c += 0.1;
  if (height <= 600) c += 0.1;
  const double newHeight = 0.96 * height;
  // On 1920 by 1080, c is about 0.667, so the height of 1036.8 gives a width near 1554. The cap of
  // 0.95 on the divisor keeps the width at no less than about 1.05 times the height at this point.
  const double newWidth = newHeight / std::min(c, 0.95);
  // The width limit matters on upright screens: on 1080 by 1920 the height is 1843 and the width
  // would be about 1940, so it is cut to 1080.
  resize(std::min(static_cast<int>(newWidth), width), static_cast<int>(newHeight));
}

bool FBdraft::Activate() {
  FitToScreen();
  // Must come before DraftActivate. The flag is still true from the last closing, and left so it
  // would look like a refusal of this opening.
  DraftWindow.Hidden = false;
  DraftActivate();
  // A refused opening (no teams, no players to draft) has been told: the window stays closed.
  if (DraftWindow.Hidden && !isVisible()) return false;
  {
    // Keeps the view list quiet while the stored filter is shown, so that opening the window does
    // not count as choosing a view.
    const QSignalBlocker block(views_);
    views_->setCurrentIndex(std::clamp(static_cast<int>(DraftFields::PoolPositionFilter()), 0, PoolViewCount - 1));
  }
  Paint();
  // Reached with the flag set only if the window was already on screen, as a closed one has
  // returned above. The zero timer puts the hiding off until control is back in the event loop,
  // and tying it to this window cancels it if the window is destroyed first.
  if (DraftWindow.Hidden) QTimer::singleShot(0, this, [this] { hide(); });
  return true;
}

void FBdraft::Paint() {
  painting_ = true;
  const DraftWindowState& W = DraftWindow;
  {
    const QSignalBlocker b1(views_), b2(sorts_), b3(teamList_), b4(viewPicks_);
    // The stored filter is brought into the range of the list: a negative one shows the first
    // view, one past the end the last. This changes what is shown, not the stored value.
    views_->setCurrentIndex(std::clamp(static_cast<int>(DraftFields::PoolPositionFilter()), 0, PoolViewCount - 1));
    // Sort keys count from 1 and rows from 0: key 3 shows row 2, and a key of 0 shows no sort.
    sorts_->setCurrentIndex(W.PoolSortKey >= 1 ? W.PoolSortKey - 1 : -1);
    const int chosenTeam = teamList_->currentIndex();
    // The names are filled in again only when their number has changed, and then both lists start
    // with nothing chosen. Otherwise the user's team survives the repaint that follows nearly
    // every action. Both lists get the same names in the same order, so a row means the same team
    // in either.
    if (teamList_->count() != static_cast<int>(W.TeamListItems.size())) {
      teamList_->clear();
      viewPicks_->clear();
      for (const std::string& name : W.TeamListItems) {
        teamList_->addItem(Q(name));
        viewPicks_->addItem(Q(name));
      }
      teamList_->setCurrentIndex(-1);
      viewPicks_->setCurrentIndex(-1);
    } else {
      teamList_->setCurrentIndex(chosenTeam);
    }
  }
  for (auto [box, text] : {std::pair{search_, &W.SearchText}, std::pair{realTeam_, &W.OriginalTeamText},
                           std::pair{college_, &W.CollegeText}, std::pair{firstYear_, &W.FirstYearText},
                           std::pair{lastYear_, &W.LastYearText}}) {
    // A repaint follows each typed character, and setText would move the cursor to the end of the
    // box. The text is therefore written only where it differs from the state, so typing in the
    // middle of a word is not disturbed. The comparison is made in the model's encoding.
    if (S(box->text()) != *text) box->setText(Q(*text));
  }
  combo_->setChecked(W.ComboSearchCheck);
  opening_->setChecked(W.OpeningCheck);
  playerFrame_->setTitle(W.PlayerFrameCaption.empty() ? QStringLiteral("Player") : Q(W.PlayerFrameCaption));
  positionLabel_->setText(Q(W.PositionLabel));
  teamLabel_->setText(Q(W.TeamLabel));
  teamLabel_->setStyleSheet(LabelStyle(W.TeamLabelFore, W.TeamLabelBack));
  pickLabel_->setText(Q(W.PickLabel));
  clockHint_->setText(Q(W.ClockHint));
  // A hidden label takes no space in the layout, so an empty hint does not leave a gap under the
  // pick list.
  clockHint_->setVisible(!W.ClockHint.empty());
  manual_->setChecked(W.ModeChoice == ManualDraftMode);
  roundByRound_->setChecked(W.ModeChoice == RoundByRoundDraftMode);
  for (int i = 0; i < 3; ++i) pause_[i]->setChecked(W.PauseChoice == i + 1);
  teamList_->setEnabled(W.TeamListEnabled);
  draftPlayer_->setEnabled(W.DraftPlayerEnabled);
  continue_->setEnabled(W.ContinueEnabled);
  draftOrder_->setEnabled(W.DraftOrderEnabled);
  generalManagers_->setEnabled(W.GeneralManagersEnabled);
  suggest_->setEnabled(W.SuggestEnabled);
  deletePartial_->setEnabled(W.DeletePartialEnabled);
  roundByRound_->setEnabled(W.RoundByRoundEnabled);
  pauseFrame_->setEnabled(W.PauseFrameEnabled);
  viewPicks_->setEnabled(W.ViewPicksEnabled);
  ShowGridData(*grid_, W.Grid);
  // Follows ShowGridData because the width is measured from the contents now in the first column.
  grid_->resizeColumnToContents(0);
  available_->setText(Q(W.AvailableLabel));
  painting_ = false;
}

void FBdraft::closeEvent(QCloseEvent* event) {
  // The close box leaves the draft as "Exit" does: the draft state is saved and the pool is
  // read again at the next opening.
  if (!DraftWindow.Hidden) Act([] { DraftExit(); });
  // The second look at the flag tells whether the exit was carried out. If DraftExit left it
  // false, or Act dropped the call during a repaint, the event is refused and the window stays
  // open.
  if (!DraftWindow.Hidden) {
    event->ignore();
    return;
  }
  event->accept();
}

void FBdraft::reject() {
  // Escape leaves the draft as the close box does.
  if (!DraftWindow.Hidden) {
    // Goes through closeEvent, so the same exit and the same refusal apply. closeEvent does not
    // call the QDialog version, which would itself call reject and come back here.
    close();
    return;
  }
  // With the flag already set there is nothing left to ask, and the dialog ends in Qt's usual way.
  QDialog::reject();
}

}  // namespace gv
