/*
 * Shows the global Encyclopedia state in a main window and five helper dialogs, and turns the
 * user's actions into calls on the encyclopedia routines. In the main window most events read the
 * filter boxes into the state, run one routine and redraw everything from the state. Commands that
 * change a whole encyclopedia go through Guarded, which also shuts out further commands until they
 * are done. The main window opens the helpers by their registered names and refreshes itself when
 * that call returns. Its controls have no Qt layout: they are found by object name and placed from
 * EncyclopediaLayout.
 */
#include "history/windows/EncyclopediaWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "mainwindow/windows/ClearButtons.h"
#include "history/EncyclopediaAdd.h"
#include "history/EncyclopediaFiles.h"
#include "history/EncyclopediaGrids.h"
#include "history/EncyclopediaLayout.h"
#include "history/EncyclopediaMaintenance.h"
#include "history/EncyclopediaState.h"
#include "history/EncyclopediaWindow.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "platform/qt/TextFit.h"

namespace gv {

namespace {

// State texts are in code page 1252 and Qt wants UTF-8 here, so text passes through Q on its way
// to a widget and through S on its way back.
QString Q(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }
std::string S(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// Hands back the same pointer, typed, so that creating and naming fit in one expression.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// A width of 0, the default, sets no limit.
QLineEdit* Box(QWidget* parent, const char* name, int width = 0) {
  auto* box = Named(new QLineEdit(parent), name);
  if (width > 0) box->setMaximumWidth(width);
  return box;
}

// Rebuilds the list at each call. The lists filled here listen to activated, which neither clear
// nor setCurrentIndex raises, so no routine runs because of it.
void SetItems(QComboBox* combo, const std::vector<std::string>& items, int index) {
  combo->clear();
  for (const std::string& item : items) combo->addItem(Q(item));
  combo->setCurrentIndex(index);
}

// Leaves a box alone when it already holds the text, because setText would throw the cursor to the
// end while the user is typing.
void SetBoxText(QLineEdit* box, const std::string& text) {
  if (S(box->text()) != text) box->setText(Q(text));
}

// The screen the windows size themselves for, in pixels.
QSize ScreenPixels() {
  // Both sides must be positive for the set size to count. The primary screen's free area comes
  // next, then a fixed size if there is no screen.
  if (WindowLook.ScreenPixelWidth > 0 && WindowLook.ScreenPixelHeight > 0)
    return {WindowLook.ScreenPixelWidth, WindowLook.ScreenPixelHeight};
  if (QScreen* screen = QApplication::primaryScreen()) return screen->availableGeometry().size();
  return {1024, 768};
}

// These names become object names, by which ResizeFbEncyclopedia finds the boxes, so a changed
// name loses its box the place in the layout. The order is that of Search.Minimums, of which
// Redraw reaches two entries through MinDefRating and MinBlocking.
constexpr const char* MinimumNames[MinimumBoxCount] = {"RNATTEXT", "RNYDText", "CANOTEXT", "CAYDTEXT", "PAATTEXT", "PAYDText",
                                                       "INNOTEXT", "PTNOTEXT", "FMNOTEXT", "PRNOTEXT", "KRNOTEXT", "TKText",
                                                       "SKText",   "DEFText",  "BLOCKText", "FGMText", "PointsText"};
// Runs in step with MinimumNames: entry 13 pairs "DEFText" with "Def Rating", entry 14 "BLOCKText"
// with "Blocking".
constexpr const char* MinimumLabels[MinimumBoxCount] = {"Rush Att", "Rush Yds", "Receptions", "Rec Yds", "Pass Att", "Pass Yds",
                                                        "Ints",     "Punts",    "Fumbles",    "Punt Ret", "Kick Ret", "Tackles",
                                                        "Sacks",    "Def Rating", "Blocking", "FG",       "Points"};

}  // namespace

// ---- FBENCYCLOPEDIA ----

FBENCYCLOPEDIA::FBENCYCLOPEDIA(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBENCYCLOPEDIA"));
  setWindowTitle(QString::fromLatin1(EncyclopediaCaption));
  setWindowIcon(QApplication::windowIcon());
  // Comes first because ResizeFbEncyclopedia looks up the widgets made here. The state is not
  // drawn yet; Activate does that.
  Build();
  LoadEncyclopediaWindow();
  ResizeFbEncyclopedia();
}

// Creates each control with its object name but without a position. Inside the canvas these names
// are keys into the layout's Controls, so renaming a control here means renaming it there too. The
// signals are connected last, after the fixed lists and tabs are filled, so the filling sets off
// no routine.
void FBENCYCLOPEDIA::Build() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 4, 6, 6);
  outer->setSpacing(4);

  // Menus.
  menu_ = new QMenuBar(this);
  outer->setMenuBar(menu_);
  QMenu* tools = menu_->addMenu(QStringLiteral("&Tools"));
  tools->setObjectName(QStringLiteral("Tools"));
  // Takes a pointer to a member function, so one lambda serves all the menu entries; the action's
  // checked flag is dropped.
  const auto action = [this](QMenu* m, const char* name, const char* text, void (FBENCYCLOPEDIA::*slot)()) {
    QAction* a = m->addAction(QString::fromLatin1(text));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
  };
  action(tools, "ADDTOENCY", "&Add Data To Encyclopedia", &FBENCYCLOPEDIA::AddToEncyclopedia);
  action(tools, "DeleteFoundRecordsMenu", "Delete Found Records", &FBENCYCLOPEDIA::DeleteFoundRecordsMenu);
  action(tools, "DeleteYearMenu", "Delete Year", &FBENCYCLOPEDIA::DeleteYearMenu);
  action(tools, "ERASEENCY", "Delete Current Encyclopedia", &FBENCYCLOPEDIA::EraseEncyclopediaMenu);
  action(tools, "RebuildCareerEncyclopediaMENU", "Rebuild Zadizo Darodozadiva", &FBENCYCLOPEDIA::RebuildCareersMenu);
  QMenu* edit = menu_->addMenu(QStringLiteral("Edit"));
  edit->setObjectName(QStringLiteral("EditMenu"));
  action(edit, "EditTeamAbbrevMenu", "Encyclopedia Team Abbreviations", &FBENCYCLOPEDIA::EditTeamAbbreviationsMenu);
  action(edit, "EditEncyclopediaPlayerNames", "Encyclopedia Player Names", &FBENCYCLOPEDIA::EditPlayerNamesMenu);
  action(edit, "EditEncyclopediaNames", "Encyclopedia Names", &FBENCYCLOPEDIA::EditEncyclopediaNamesMenu);

  // The controls are placed from the layout computed at load (twips, converted once).
  canvas_ = new QWidget(this);
  canvas_->setObjectName(QStringLiteral("Canvas"));
  outer->addWidget(canvas_, 1);
  const auto label = [](QWidget* parent, const char* text, const QString& name) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(name);
    return l;
  };
  // The label's name is the list's name with "Label" added, which gives the layout a key for each
  // of the two.
  const auto labelled = [&](const char* text, QComboBox*& combo, const char* name) {
    label(canvas_, text, QString::fromLatin1(name) + QStringLiteral("Label"));
    combo = Named(new QComboBox(canvas_), name);
  };
  labelled("Encyclopedia", encyclopediaList_, "EncyclopediaList");
  labelled("Seasons In Encyclopedia", seasonsIncludedList_, "SeasonsIncludedList");
  seasonsIncludedList_->setToolTip(QStringLiteral(" Click Season To View."));
  labelled("Report", reportList_, "ReportList");
  // Has no label of its own: Redraw shows either this list or reportList_, depending on the tab.
  teamReportList_ = Named(new QComboBox(canvas_), "TeamReportList");
  labelled("Real\\Replay", zlist_, "Zlist");
  labelled("Season/Career", seasonCareerList_, "SeasonCareerList");
  labelled("Records Max", maxRecordList_, "MaxRecordList");

  // The search filter.
  auto* filter = Named(new QGroupBox(QStringLiteral("Search Filter"), canvas_), "Frame1");
  const auto boxed = [&](QWidget* parent, const char* text, const char* name) {
    label(parent, text, QString::fromLatin1(name) + QStringLiteral("Label"));
    return Box(parent, name);
  };
  nameText_ = boxed(filter, "Name", "NAMEText");
  poText_ = boxed(filter, "Offense", "POText");
  pdText_ = boxed(filter, "Defense", "PDText");
  psText_ = boxed(filter, "Special", "PSText");
  label(filter, "Team", QStringLiteral("ABBREVTextLabel"));
  // All six boxes bear the same object name, so findChild could tell only one of them. The layout
  // reaches them through the array index, which starts at 1 as in Search.AbbrevText; the "index"
  // property keeps the number on the widget.
  for (int i = 1; i <= 6; ++i) {
    abbrevText_[i] = Box(filter, "ABBREVText");
    abbrevText_[i]->setProperty("index", i);
  }
  firstYearText_ = boxed(filter, "First Year", "FIRSTYEARText");
  lastYearText_ = boxed(filter, "Last Year", "LASTYEARText");
  auto* minimums = Named(new QGroupBox(QStringLiteral("Minimums"), filter), "MinimumsFrame");
  for (int i = 0; i < MinimumBoxCount; ++i) minimums_[i] = boxed(minimums, MinimumLabels[i], MinimumNames[i]);
  comboSearchCheck_ = Named(new QCheckBox(QStringLiteral("Combo Search"), filter), "ComboSearchCheck");
  comboSearchCheck_->setToolTip(
      QStringLiteral(" Add players to the existing display. When this box is checked you must click refresh to update the "
                     "display. Applies to stat displays only."));
  clear_ = Named(new QPushButton(QStringLiteral("&Clear Filter"), filter), "CLEARCOMMAND");
  {
    // The search goes down into the "Minimums" group as well. It must stay below the creation of
    // the filter's boxes, since a box made later would not be in the list.
    const QList<QLineEdit*> boxes = filter->findChildren<QLineEdit*>();
    EnableWhileAnyHoldsText(clear_, std::vector<QLineEdit*>(boxes.begin(), boxes.end()));
  }
  auto* display = Named(new QGroupBox(QStringLiteral("Display"), canvas_), "DisplayFrame");
  ageCheck_ = Named(new QCheckBox(QStringLiteral("Age"), display), "AgeCheck");
  positionCheck_ = Named(new QCheckBox(QStringLiteral("Position"), display), "PositionCheck");
  durabilityCheck_ = Named(new QCheckBox(QStringLiteral("Durability"), display), "DurabilityCheck");
  fumbleCheck_ = Named(new QCheckBox(QStringLiteral("Fumbles"), display), "FumbleCheck");

  // The tab control, with its tabs along its foot; the grids lie over the rest of it.
  tabs_ = Named(new QTabWidget(canvas_), "EncTabControl");
  tabs_->setTabPosition(QTabWidget::South);
  for (const char* tab : {"Players", "Teams", "Player-Records", "Team-Records", "Career-Leaders"})
    tabs_->addTab(new QWidget(tabs_), QString::fromLatin1(tab));
  // The tab widget supplies only the strip and the frame; its own pages stay empty, and the
  // content lies in pages_ above it. The strip is therefore what the tab handler listens to.
  encTab_ = tabs_->tabBar();
  encTab_->setObjectName(QStringLiteral("EncTab"));
  pages_ = new QStackedWidget(canvas_);
  grid_ = MakeGridTable(pages_);
  grid_->setObjectName(QStringLiteral("Grid"));
  // Page 0 serves both the players and the teams tab. The record pages follow as 1 to 3, and
  // Redraw converts the tab number to match.
  pages_->addWidget(grid_);
  for (int page = 0; page < 3; ++page) {
    auto* holder = new QWidget(pages_);
    recordPages_[page] = holder;
    // Spreads the seven record grids over three pages: 0 to 2 on the first, 3 to 5 on the second
    // and 6 alone on the last.
    const int first = page == 0 ? 0 : page == 1 ? 3 : 6;
    const int last = page == 2 ? 6 : first + 2;
    for (int i = first; i <= last; ++i) {
      recordGrids_[i] = MakeGridTable(holder);
      recordGrids_[i]->setObjectName(QStringLiteral("RecordGrid%1").arg(i));
    }
    pages_->addWidget(holder);
  }
  // The stack covers the tab widget's body, so it must lie in front of it.
  pages_->raise();

  // The label and commands below.
  matchesLabel_ = Named(new QLabel(canvas_), "MatchesLabel");
  // A label normally paints no background; without this the red or white set in Redraw would not
  // show.
  matchesLabel_->setAutoFillBackground(true);
  openingCheck_ = Named(new QCheckBox(QStringLiteral("Opening Screen"), canvas_), "OpeningCheck");
  openingCheck_->setToolTip(
      QStringLiteral(" Display this screen when starting the program.  Open the setup screen to select an opening screen."));
  refresh_ = Named(new QPushButton(QStringLiteral("Refresh"), canvas_), "SEARCHVIEWCommand");
  csv_ = Named(new QPushButton(QStringLiteral("CSV"), canvas_), "CsvCommand");
  viewPrint_ = Named(new QPushButton(QStringLiteral("View/Print"), canvas_), "ViewPrintCommand");
  exit_ = Named(new QPushButton(QStringLiteral("Exit"), canvas_), "OKCommand");
  // Keeps Enter in a filter box from pressing one of these four.
  for (QPushButton* b : {refresh_, csv_, viewPrint_, exit_}) b->setAutoDefault(false);

  // Lists that never change.
  for (int i = 0; i < EncyclopediaReportCount; ++i) reportList_->addItem(QString::fromLatin1(EncyclopediaReportText(i)));
  for (int i = 0; i < EncyclopediaTeamReportCount; ++i)
    teamReportList_->addItem(QString::fromLatin1(EncyclopediaTeamReportText(i)));
  zlist_->addItems({QStringLiteral("Real"), QStringLiteral("Replay")});
  seasonCareerList_->addItems({QStringLiteral("Season"), QStringLiteral("Career")});
  // Item 0 stands for 1 and item 19 for 20, hence the "- 1" in Redraw.
  for (int i = 1; i <= 20; ++i) maxRecordList_->addItem(QString::number(i));

  // Events: each writes the user's choice into the state, runs its routine and redraws.
  const auto user = [this](auto&& what) {
    return [this, what](auto&&... args) {
      if (drawing_ || busy_) return;
      ReadFilters();
      what(args...);
      Redraw();
    };
  };
  // currentChanged also fires when Redraw sets the tab, unlike the activated and clicked signals
  // below. Without the drawing_ test in user, each such change would run EncTabClick again.
  connect(encTab_, &QTabBar::currentChanged, this, user([](int tab) { EncTabClick(tab); }));
  connect(reportList_, qOverload<int>(&QComboBox::activated), this, user([](int i) { ReportListClick(i); }));
  connect(teamReportList_, qOverload<int>(&QComboBox::activated), this, user([](int i) { TeamReportListClick(i); }));
  connect(zlist_, qOverload<int>(&QComboBox::activated), this, user([](int i) { ZlistClick(i); }));
  connect(seasonCareerList_, qOverload<int>(&QComboBox::activated), this, user([](int i) { SeasonCareerListClick(i); }));
  connect(seasonsIncludedList_, qOverload<int>(&QComboBox::activated), this,
          user([](int i) { SeasonsIncludedListClick(i); }));
  connect(encyclopediaList_, qOverload<int>(&QComboBox::activated), this, user([](int i) { EncyclopediaChoiceClick(i); }));
  connect(maxRecordList_, qOverload<int>(&QComboBox::activated), this, user([](int i) { MaxRecordListClick(i); }));
  connect(refresh_, &QPushButton::clicked, this, user([](bool) { RefreshEncyclopedia(); }));
  connect(clear_, &QPushButton::clicked, this, user([](bool) { ClearFilter(); }));
  connect(openingCheck_, &QCheckBox::clicked, this, user([](bool on) { EncyclopediaOpeningCheckClick(on); }));
  // The empty routine is enough: the wrapper's ReadFilters stores the tick and Redraw shows the
  // state, with no new search started.
  connect(comboSearchCheck_, &QCheckBox::clicked, this, user([](bool) {}));
  connect(viewPrint_, &QPushButton::clicked, this, user([](bool) { ViewPrintEncyclopedia(); }));
  // Stands outside the wrapper, since it neither needs the filters nor changes this window. The
  // grid is copied before the CSV window opens.
  connect(csv_, &QPushButton::clicked, this, [this] {
    if (busy_) return;
    CopyEncyclopediaGridToCsv();
    OpenWindowByName("FbCsv");
  });
  // Ignored during a guarded command.
  connect(exit_, &QPushButton::clicked, this, [this] {
    if (!busy_) hide();
  });
  connect(grid_, &QTableWidget::cellClicked, this, user([](int r, int c) { EncyclopediaGridClick(r, c); }));
  connect(grid_, &QTableWidget::cellDoubleClicked, this, user([](int r, int c) { GridDoubleClick(r, c); }));
}

// The gv:: is needed: the plain name would find this method itself and recurse without end. The
// free function runs first, then the boxes in EncyclopediaLayout are applied to the widgets.
void FBENCYCLOPEDIA::ResizeFbEncyclopedia() {
  gv::ResizeFbEncyclopedia();
  const EncyclopediaLayoutState& l = EncyclopediaLayout;
  // Converts at 15 twips to the pixel and rounds to the nearest: 1000 twips are 66.67 pixels and
  // become 67.
  const auto px = [](double twips) { return static_cast<int>(twips / 15 + 0.5); };
  const auto rect = [&](const EncyclopediaBox& b) { return QRect(px(b.Left), px(b.Top), px(b.Width), px(b.Height)); };
  const auto font = [](QWidget* w, double points) {
    // A size of 0 or less means the control keeps the font it has.
    if (points <= 0) return;
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
  };
  // The layout knows controls by name. Four kinds need their own branch, because their name fits
  // another widget, several widgets or coordinates of another parent; the rest are looked up with
  // findChild.
  for (const auto& [name, box] : l.Controls) {
    QWidget* w = nullptr;
    if (name == "EncTab") {
      // The object name "EncTab" belongs to the tab bar, but the box is meant for the whole tab
      // widget around it.
      w = tabs_;
    } else if (name == "Grid") {
      // Likewise the box goes to the stack, which then sizes the grid on its page.
      w = pages_;
    } else if (name.rfind("RecordGrid(", 0) == 0) {
      // "RecordGrid(" has 11 characters, so the number starts at position 11; stoi stops at the
      // closing bracket. "RecordGrid(4)" gives 4.
      const int i = std::stoi(name.substr(11));
      QWidget* g = recordGrids_[static_cast<std::size_t>(i)];
      // The record grids need a "Grid" entry in the layout, as at throws if it is missing.
      const EncyclopediaBox& area = l.Controls.at("Grid");
      EncyclopediaBox inside = box;
      // The layout counts from the canvas, but a record grid's parent lies within the stack, so
      // the stack's corner is subtracted: a Left of 1500 with the area at 300 leaves 1200 twips,
      // or 80 pixels.
      inside.Left -= area.Left;
      inside.Top -= area.Top;
      g->setGeometry(rect(inside));
      font(g, box.FontSize);
      // The box is already applied here; going on would place the grid a second time with the
      // canvas coordinates.
      continue;
    } else if (name.rfind("ABBREVText(", 0) == 0) {
      // This prefix too is 11 characters long, and the number is used directly as the array index.
      w = abbrevText_[std::stoi(name.substr(11))];
    } else {
      w = findChild<QWidget*>(QString::fromStdString(name));
    }
    // A layout entry without a matching widget is passed over.
    if (w == nullptr) continue;
    w->setGeometry(rect(box));
    font(w, box.FontSize);
    // A caption wider than its box at this size keeps whole in a smaller font.
    if (auto* label = qobject_cast<QLabel*>(w)) FitLabelText(*label);
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) FitButtonCaption(*button);
  }
  // A tab strip drawn taller than the strip left free (small screens) keeps its tabs clear:
  // the grids end where the tabs begin.
  const int tabsTop = tabs_->geometry().bottom() + 1 - encTab_->sizeHint().height();
  // Shortens the stack first and then the record grids that now reach below it. Their y counts
  // from the top of the stack, so it can be compared with the stack's height directly; max keeps a
  // height from going negative.
  if (pages_->geometry().bottom() + 1 > tabsTop) {
    pages_->resize(pages_->width(), std::max(0, tabsTop - pages_->y()));
    for (QTableWidget* g : recordGrids_)
      if (g != nullptr && g->y() + g->height() > pages_->height())
        g->resize(g->width(), std::max(0, pages_->height() - g->y()));
  }
  // An earlier minimum size would keep the resize below from making the window smaller.
  setMinimumSize(0, 0);
  resize(px(l.WidthTwips), px(l.HeightTwips));
}

// Runs again after a helper window is done, so changes made there appear here.
void FBENCYCLOPEDIA::Activate() {
  ActivateEncyclopediaWindow();
  Redraw();
}

// Stores the boxes just as typed; years and minimums stay text. The lists are left out because
// their handlers receive the chosen index. The display check boxes have no handler of their own,
// so a tick there reaches the state with the next event that comes through here.
void FBENCYCLOPEDIA::ReadFilters() {
  EncyclopediaSearch& s = Encyclopedia.Search;
  s.NameText = S(nameText_->text());
  for (int i = 1; i <= 6; ++i) s.AbbrevText[i] = S(abbrevText_[i]->text());
  s.PoText = S(poText_->text());
  s.PdText = S(pdText_->text());
  s.PsText = S(psText_->text());
  s.FirstYearText = S(firstYearText_->text());
  s.LastYearText = S(lastYearText_->text());
  for (int i = 0; i < MinimumBoxCount; ++i) s.Minimums[static_cast<std::size_t>(i)] = S(minimums_[i]->text());
  s.ComboSearch = comboSearchCheck_->isChecked();
  s.AgeCheck = ageCheck_->isChecked();
  s.PositionCheck = positionCheck_->isChecked();
  s.DurabilityCheck = durabilityCheck_->isChecked();
  s.FumbleCheck = fumbleCheck_->isChecked();
}

void FBENCYCLOPEDIA::Redraw() {
  // Holds off the wrapped handlers until the last widget is set. An early return in between would
  // leave the window deaf to its controls.
  drawing_ = true;
  const EncyclopediaState& e = Encyclopedia;
  const EncyclopediaSearch& s = e.Search;
  std::vector<std::string> names;
  for (int k = 1; k <= EncyclopediaSlots; ++k) names.push_back(EncyclopediaName(k));
  // Slots count from 1 and list items from 0, so encyclopedia 3 is item 2. A setting out of range
  // is pulled to the nearest slot, so some item is always selected.
  SetItems(encyclopediaList_, names, std::clamp<int>(ProgramSettings.CurrentEncyclopedia, 1, EncyclopediaSlots) - 1);
  SetItems(seasonsIncludedList_, e.SeasonsIncludedList, e.SeasonsIncludedIndex);
  // With no season chosen the list shows its placeholder, which carries the state's text instead.
  if (e.SeasonsIncludedIndex < 0) seasonsIncludedList_->setPlaceholderText(Q(e.SeasonsIncludedText));
  seasonsIncludedList_->setEnabled(e.SeasonsIncludedEnabled);
  zlist_->setCurrentIndex(s.ZlistIndex);
  zlist_->setEnabled(s.ZlistEnabled);
  seasonCareerList_->setCurrentIndex(s.SeasonCareerIndex);
  // A setting of 0 selects item 0, and one of 25 selects item 19.
  maxRecordList_->setCurrentIndex(std::clamp<int>(ProgramSettings.EncyclopediaMaxRecord, 1, 20) - 1);
  reportList_->setCurrentIndex(s.ReportIndex);
  teamReportList_->setCurrentIndex(s.TeamReportIndex);
  reportList_->setVisible(s.Tab != EncTeamsTab);
  teamReportList_->setVisible(s.Tab == EncTeamsTab);
  encTab_->setCurrentIndex(s.Tab);
  // The first two tabs share page 0, and after them the page is one less than the tab: tab 2 shows
  // page 1 and tab 4 page 3.
  pages_->setCurrentIndex(s.Tab <= EncTeamsTab ? 0 : s.Tab - 1);
  SetBoxText(nameText_, s.NameText);
  for (int i = 1; i <= 6; ++i) {
    SetBoxText(abbrevText_[i], s.AbbrevText[i]);
    abbrevText_[i]->setEnabled(s.AbbrevEnabled);
  }
  SetBoxText(poText_, s.PoText);
  SetBoxText(pdText_, s.PdText);
  SetBoxText(psText_, s.PsText);
  SetBoxText(firstYearText_, s.FirstYearText);
  SetBoxText(lastYearText_, s.LastYearText);
  firstYearText_->setEnabled(s.YearBoxesEnabled);
  lastYearText_->setEnabled(s.YearBoxesEnabled);
  for (int i = 0; i < MinimumBoxCount; ++i) SetBoxText(minimums_[i], s.Minimums[static_cast<std::size_t>(i)]);
  // Only these two minimums depend on the flag; the other boxes stay usable.
  minimums_[MinDefRating]->setEnabled(s.DefBlockEnabled);
  minimums_[MinBlocking]->setEnabled(s.DefBlockEnabled);
  comboSearchCheck_->setChecked(s.ComboSearch);
  openingCheck_->setChecked(EncyclopediaOpeningTicked());
  viewPrint_->setEnabled(e.ViewPrintEnabled);
  matchesLabel_->setText(Q(e.MatchesLabel));
  matchesLabel_->setVisible(e.MatchesLabelVisible);
  // The palette is changed in a copy and set again, as the widget hands out its own for reading
  // only.
  QPalette palette = matchesLabel_->palette();
  palette.setColor(QPalette::Window, e.MatchesLabelRed ? QColor(Qt::red) : QColor(Qt::white));
  matchesLabel_->setPalette(palette);
  ShowGridData(*grid_, e.Grid);
  // Has to follow ShowGridData, since it goes by the texts now in the cells.
  WidenColumnsToTheirTexts(*grid_);
  for (int i = 0; i < EncyclopediaRecordGrids; ++i) ShowGridData(*recordGrids_[i], e.RecordGrid[i]);
  // The career leaders' grid stands where the tab's click centred it.
  const auto& controls = EncyclopediaLayout.Controls;
  // Uses find where ResizeFbEncyclopedia uses at, so a layout lacking either entry simply leaves
  // the grid where it is. Only x changes: with Left at 3000 and the area at 1200 it becomes 120
  // pixels.
  const auto area = controls.find("Grid");
  const auto leaders = controls.find("RecordGrid(6)");
  if (area != controls.end() && leaders != controls.end())
    recordGrids_[6]->move(static_cast<int>((leaders->second.Left - area->second.Left) / 15 + 0.5), recordGrids_[6]->y());
  drawing_ = false;
}

// Runs a long command under a lock. busy_ turns away the wrapped events and further guarded
// commands, and the greyed controls show it to the user. The filters are read first, so the
// command sees them as they stand in the boxes. If a command is already running or
// EncyclopediaCommandsAllowed refuses, nothing happens.
template <class F>
void FBENCYCLOPEDIA::Guarded(F&& command) {
  if (busy_ || !EncyclopediaCommandsAllowed()) return;
  busy_ = true;
  SetCommandsEnabled(false);
  ReadFilters();
  command();
  SetCommandsEnabled(true);
  busy_ = false;
  // Comes after the controls are enabled again, because that switches viewPrint_ on regardless;
  // Redraw sets it back to ViewPrintEnabled.
  Redraw();
}

// Covers the menus and the main commands. Controls not listed stay active to the eye, but their
// wrapped handlers do nothing while busy_ is set.
void FBENCYCLOPEDIA::SetCommandsEnabled(bool enabled) {
  menu_->setEnabled(enabled);
  // The casts give the braced list one common type, without which the loop would not compile.
  for (QWidget* w : {static_cast<QWidget*>(refresh_), static_cast<QWidget*>(csv_), static_cast<QWidget*>(viewPrint_),
                     static_cast<QWidget*>(exit_), static_cast<QWidget*>(clear_), static_cast<QWidget*>(encTab_),
                     static_cast<QWidget*>(encyclopediaList_)})
    w->setEnabled(enabled);
}

// Refreshes this window after the opened one, so the call order must stay.
void FBENCYCLOPEDIA::OpenChild(const char* name) {
  OpenWindowByName(name);
  Activate();
}

void FBENCYCLOPEDIA::AddToEncyclopedia() {
  Guarded([] {
    OpenWindowByName("ADDENCYCLOPEDIA");
    // Still inside the guard, so no other command can come between the adding and its follow-up
    // work. Activate is called only after the guard is released, and also when Guarded refused to
    // run.
    AfterAddEncyclopediaWindow();
  });
  Activate();
}

// Relies on Guarded to have read the filter boxes beforehand.
void FBENCYCLOPEDIA::DeleteFoundRecordsMenu() { Guarded([] { DeleteFoundRecords(); }); }

void FBENCYCLOPEDIA::DeleteYearMenu() {
  // This entry only opens a window and does without Guarded, so it must test busy_ itself; the
  // three edit entries do the same.
  if (busy_) return;
  OpenChild("FBEncyclopediaDeleteYear");
}

void FBENCYCLOPEDIA::EraseEncyclopediaMenu() { Guarded([] { EraseEncyclopedia(); }); }

void FBENCYCLOPEDIA::RebuildCareersMenu() { Guarded([] { RebuildCareerEncyclopedia(); }); }

void FBENCYCLOPEDIA::EditTeamAbbreviationsMenu() {
  if (!busy_) OpenChild("FbEditEncyclopediaTeamAbbreviations");
}

void FBENCYCLOPEDIA::EditPlayerNamesMenu() {
  if (!busy_) OpenChild("FbEditEncyclopediaPlayerNames");
}

void FBENCYCLOPEDIA::EditEncyclopediaNamesMenu() {
  if (busy_) return;
  // Runs before the window opens, whose own Activate then fills the boxes with the names.
  BeginEditEncyclopediaNames();
  OpenChild("FbEncEditNames");
}

// ---- ADDENCYCLOPEDIA ----

ADDENCYCLOPEDIA::ADDENCYCLOPEDIA(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ADDENCYCLOPEDIA"));
  setWindowTitle(QString::fromLatin1(EncyclopediaCaption));
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QGridLayout(this);
  label1_ = Named(new QLabel(this), "Label1");
  label1_->setWordWrap(true);
  currentLabel_ = Named(new QLabel(this), "CurrentEncyclopediaLabel");
  dir1_ = Box(this, "Dir1");
  folderList_ = Named(new QListWidget(this), "FolderList");
  // Each click turns one season on or off, without a modifier key.
  folderList_->setSelectionMode(QAbstractItemView::MultiSelection);
  includedList_ = Named(new QListWidget(this), "IncludedList");
  auto* frame = new QGroupBox(QStringLiteral("Data Options"), this);
  frame->setObjectName(QStringLiteral("Frame1"));
  auto* options = new QVBoxLayout(frame);
  playerDataCheck_ = Named(new QCheckBox(QStringLiteral("Add Player Data"), frame), "PlayerDataCheck");
  teamDataCheck_ = Named(new QCheckBox(QStringLiteral("Add Team Data"), frame), "TeamDataCheck");
  deleteCheck_ = Named(new QCheckBox(QStringLiteral("Delete Current Encyclopedia Before Adding Data"), frame),
                       "DeleteCurrentEncyCheck");
  for (QCheckBox* c : {playerDataCheck_, teamDataCheck_, deleteCheck_}) options->addWidget(c);
  auto* add = Named(new QPushButton(QStringLiteral("&Add Data"), this), "AddDataCommand");
  auto* all = Named(new QPushButton(QStringLiteral("Select All Seasons"), this), "SelectAllSeasonsCommand");
  auto* none = Named(new QPushButton(QStringLiteral("Deselect All Seasons"), this), "DeSelectCommand");
  auto* ok = Named(new QPushButton(QStringLiteral("Ok"), this), "Command2");
  // With no button taking Enter, pressing it in the folder box just ends the edit and so loads the
  // folder typed.
  for (QPushButton* b : {add, all, none, ok}) b->setAutoDefault(false);
  layout->addWidget(label1_, 0, 0, 1, 2);
  layout->addWidget(currentLabel_, 1, 0, 1, 2);
  layout->addWidget(dir1_, 2, 0);
  layout->addWidget(new QLabel(QStringLiteral("Years Already Present In Encyclopedia:"), this), 2, 1);
  layout->addWidget(folderList_, 3, 0);
  layout->addWidget(includedList_, 3, 1);
  layout->addWidget(frame, 4, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {add, all, none, ok}) buttons->addWidget(b);
  layout->addLayout(buttons, 5, 0, 1, 2);

  // Called before the signals are connected, so no handler can react during the loading.
  LoadAddEncyclopediaWindow();
  const QSize screen = ScreenPixels();
  // Takes nine tenths of the screen's height and keeps the proportion 7920 to 9915: on a screen
  // 1000 pixels high the window is 900 high and 718 wide.
  const int height = static_cast<int>(screen.height() * 0.9);
  resize(static_cast<int>(height * 7920.0 / 9915.0), height);

  // One handler for the folder list and the three check boxes: it copies all of them into the
  // state, whichever changed.
  const auto read = [this] {
    // Needed because clear and setSelected in Redraw raise the selection signal too; a half-filled
    // list would then overwrite the flags being drawn.
    if (drawing_) return;
    Encyclopedia.AddPlayerDataChecked = playerDataCheck_->isChecked();
    Encyclopedia.AddTeamDataChecked = teamDataCheck_->isChecked();
    Encyclopedia.DeleteBeforeAddingChecked = deleteCheck_->isChecked();
    // Row i of the list belongs to flag i. The loop ends at the shorter of the two, so neither is
    // read or written past its end.
    for (int i = 0; i < folderList_->count() && i < static_cast<int>(Encyclopedia.AddFolderSelected.size()); ++i)
      Encyclopedia.AddFolderSelected[static_cast<std::size_t>(i)] = folderList_->item(i)->isSelected();
  };
  connect(folderList_, &QListWidget::itemSelectionChanged, this, read);
  for (QCheckBox* c : {playerDataCheck_, teamDataCheck_, deleteCheck_}) connect(c, &QCheckBox::toggled, this, read);
  connect(dir1_, &QLineEdit::editingFinished, this, [this] {
    // editingFinished comes on Enter and also when the box loses the focus, so a folder that was
    // not changed is ignored here.
    if (drawing_ || S(dir1_->text()) == Encyclopedia.AddFolder) return;
    ChangeAddFolder(S(dir1_->text()));
    Redraw();
  });
  connect(all, &QPushButton::clicked, this, [this] {
    SelectAllAddFolders(true);
    Redraw();
  });
  connect(none, &QPushButton::clicked, this, [this] {
    SelectAllAddFolders(false);
    Redraw();
  });
  // Has nothing to save, since read has put each choice into the state as it was made.
  connect(ok, &QPushButton::clicked, this, &QDialog::hide);
  connect(add, &QPushButton::clicked, this, &ADDENCYCLOPEDIA::AddData);
}

void ADDENCYCLOPEDIA::Activate() {
  setWindowTitle(Q(AddEncyclopediaCaption()));
  currentLabel_->setText(Q(AddEncyclopediaCurrentLabel()));
  label1_->setText(Q(AddEncyclopediaInstruction()));
  // Stands before Redraw, which copies the state's lists into the widgets.
  BuildSeasonsIncludedList();
  Redraw();
}

void ADDENCYCLOPEDIA::Redraw() {
  drawing_ = true;
  const EncyclopediaState& e = Encyclopedia;
  dir1_->setText(Q(e.AddFolder));
  folderList_->clear();
  for (std::size_t i = 0; i < e.AddFolders.size(); ++i) {
    folderList_->addItem(Q(e.AddFolders[i]));
    // The item must be in the list before it can be selected. A folder without a flag counts as
    // not selected.
    folderList_->item(static_cast<int>(i))->setSelected(i < e.AddFolderSelected.size() && e.AddFolderSelected[i]);
  }
  includedList_->clear();
  for (const std::string& line : e.IncludedList) includedList_->addItem(Q(line));
  playerDataCheck_->setChecked(e.AddPlayerDataChecked);
  teamDataCheck_->setChecked(e.AddTeamDataChecked);
  deleteCheck_->setChecked(e.DeleteBeforeAddingChecked);
  drawing_ = false;
}

// Redraws whatever the outcome, but closes only when data was added; otherwise the window stays
// with the user's choices.
void ADDENCYCLOPEDIA::AddData() {
  const AddDataResult result = AddDataCommand();
  Redraw();
  if (result == AddDataResult::Added) hide();
}

// ---- The maintenance windows ----

FBEncyclopediaDeleteYear::FBEncyclopediaDeleteYear(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBEncyclopediaDeleteYear"));
  setWindowTitle(QStringLiteral("Delete Year From Encyclopedia"));
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Year To Delete:"), this), 0, 0);
  yearText_ = Box(this, "YearText");
  layout->addWidget(yearText_, 0, 1);
  deleteCommand_ = Named(new QPushButton(QStringLiteral("Delete"), this), "DeleteCommand");
  auto* cancel = Named(new QPushButton(QStringLiteral("Cancel"), this), "CancelCommand");
  layout->addWidget(deleteCommand_, 1, 0);
  layout->addWidget(cancel, 1, 1);
  deleteCommand_->setAutoDefault(false);
  cancel->setAutoDefault(false);
  // The button's caption follows the year with each change of the text.
  connect(yearText_, &QLineEdit::textChanged, this,
          [this](const QString& text) { deleteCommand_->setText(Q(DeleteYearCaption(S(text)))); });
  connect(deleteCommand_, &QPushButton::clicked, this, [this] {
    // Any result other than Done leaves the window open with the year still in its box.
    if (DeleteYear(S(yearText_->text())) == MaintenanceResult::Done) hide();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

// Index 0 is the current name and index 1 the new one, for first_ and last_ alike. Making a change
// does not close the window, so several names can be edited in a row.
FbEditEncyclopediaPlayerNames::FbEditEncyclopediaPlayerNames(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbEditEncyclopediaPlayerNames"));
  setWindowTitle(QStringLiteral("Edit Encyclopedia Player Names"));
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Edit Current Encyclopedia Player Names"), this), 0, 0, 1, 3);
  layout->addWidget(new QLabel(QStringLiteral("First Name"), this), 1, 1);
  layout->addWidget(new QLabel(QStringLiteral("Last Name"), this), 1, 2);
  for (int i = 0; i < 2; ++i) {
    layout->addWidget(new QLabel(i == 0 ? QStringLiteral("Current") : QStringLiteral("New"), this), 2 + i, 0);
    first_[i] = Box(this, i == 0 ? "FirstNameText0" : "FirstNameText1");
    last_[i] = Box(this, i == 0 ? "LastNameText0" : "LastNameText1");
    layout->addWidget(first_[i], 2 + i, 1);
    layout->addWidget(last_[i], 2 + i, 2);
  }
  layout->addWidget(new QLabel(QStringLiteral("Note: Names Are Case Sensitive"), this), 4, 0, 1, 3);
  auto* edit = Named(new QPushButton(QStringLiteral("Make Changes"), this), "EditCommand");
  auto* exit = Named(new QPushButton(QStringLiteral("Exit"), this), "Command1");
  edit->setAutoDefault(false);
  exit->setAutoDefault(false);
  layout->addWidget(edit, 5, 1);
  layout->addWidget(exit, 5, 2);
  // Typing the current name fills in the new one, trimmed, and replaces what stood there. It does
  // not work the other way, so the user enters the current name first and then alters the copy.
  connect(first_[0], &QLineEdit::textEdited, this, [this](const QString& t) { first_[1]->setText(t.trimmed()); });
  connect(last_[0], &QLineEdit::textEdited, this, [this](const QString& t) { last_[1]->setText(t.trimmed()); });
  connect(edit, &QPushButton::clicked, this, [this] {
    // The current names are passed on untrimmed, just as typed.
    EditEncyclopediaPlayerNames(S(first_[0]->text()), S(last_[0]->text()), S(first_[1]->text()), S(last_[1]->text()));
  });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
}

FbEditEncyclopediaTeamAbbreviations::FbEditEncyclopediaTeamAbbreviations(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbEditEncyclopediaTeamAbbreviations"));
  setWindowTitle(QStringLiteral("Edit Encyclopedia Team Abbreviations"));
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Edit Current Encyclopedia Team Abbreviations"), this), 0, 0, 1, 4);
  layout->addWidget(new QLabel(QStringLiteral("Current Abbreviation"), this), 1, 0);
  oldText_ = Box(this, "OldText");
  layout->addWidget(oldText_, 1, 1);
  layout->addWidget(new QLabel(QStringLiteral("Change To"), this), 1, 2);
  newText_ = Box(this, "NewText");
  layout->addWidget(newText_, 1, 3);
  layout->addWidget(new QLabel(QStringLiteral("For The Years"), this), 2, 0);
  firstYearText_ = Box(this, "FirstYearText");
  // The range 0 to 9999 covers all years unless the user narrows it.
  firstYearText_->setText(QStringLiteral("0"));
  layout->addWidget(firstYearText_, 2, 1);
  layout->addWidget(new QLabel(QStringLiteral("To"), this), 2, 2);
  lastYearText_ = Box(this, "LastYearText");
  lastYearText_->setText(QStringLiteral("9999"));
  layout->addWidget(lastYearText_, 2, 3);
  auto* edit = Named(new QPushButton(QStringLiteral("Make Changes"), this), "EditCommand");
  auto* exit = Named(new QPushButton(QStringLiteral("Exit"), this), "Command1");
  edit->setAutoDefault(false);
  exit->setAutoDefault(false);
  layout->addWidget(edit, 3, 1);
  layout->addWidget(exit, 3, 3);
  // Years go along as text, and the window stays open for the next change.
  connect(edit, &QPushButton::clicked, this, [this] {
    EditEncyclopediaTeamAbbreviations(S(oldText_->text()), S(newText_->text()), S(firstYearText_->text()),
                                      S(lastYearText_->text()));
  });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
}

FbEncEditNames::FbEncEditNames(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbEncEditNames"));
  setWindowTitle(QStringLiteral("Edit Encyclopedia Names"));
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QGridLayout(this);
  layout->setVerticalSpacing(2);
  for (int k = 1; k <= EncyclopediaSlots; ++k) {
    // Puts 25 names in each pair of columns, the number on the left and the box on the right: k =
    // 25 is row 24, column 0, and k = 26 is row 0, column 2.
    const int column = (k - 1) / 25 * 2;
    const int row = (k - 1) % 25;
    auto* label = new QLabel(QString::number(k), this);
    label->setObjectName(QStringLiteral("EncLabel%1").arg(k));
    layout->addWidget(label, row, column);
    encText_[k] = new QLineEdit(this);
    encText_[k]->setObjectName(QStringLiteral("EncText%1").arg(k));
    layout->addWidget(encText_[k], row, column + 1);
  }
  auto* save = Named(new QPushButton(QStringLiteral("Save"), this), "Command1");
  auto* cancel = Named(new QPushButton(QStringLiteral("Cancel"), this), "Command2");
  save->setAutoDefault(false);
  cancel->setAutoDefault(false);
  // Row 25 is the first one below the names, whose rows end at 24.
  layout->addWidget(save, 25, 1);
  layout->addWidget(cancel, 25, 3);
  connect(save, &QPushButton::clicked, this, [this] {
    // Holds 50 names, so EncyclopediaSlots must not exceed that. All names are collected and saved
    // in one call, including those left unchanged.
    OneBased<std::string, 50> boxes;
    for (int k = 1; k <= EncyclopediaSlots; ++k) boxes[k] = S(encText_[k]->text());
    SaveEncyclopediaNames(boxes);
    hide();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

// Fills the boxes anew from the stored names, which also discards edits left over from a cancelled
// showing.
void FbEncEditNames::Activate() {
  for (int k = 1; k <= EncyclopediaSlots; ++k) encText_[k]->setText(Q(EncyclopediaName(k)));
}

// The strings must match those given to OpenWindowByName, letter for letter, as in
// OpenChild("FbEncEditNames").
void RegisterEncyclopediaWindows() {
  RegisterModalDialog<FBENCYCLOPEDIA>("FBENCYCLOPEDIA");
  RegisterModalDialog<ADDENCYCLOPEDIA>("ADDENCYCLOPEDIA");
  RegisterModalDialog<FBEncyclopediaDeleteYear>("FBEncyclopediaDeleteYear");
  RegisterModalDialog<FbEditEncyclopediaPlayerNames>("FbEditEncyclopediaPlayerNames");
  RegisterModalDialog<FbEditEncyclopediaTeamAbbreviations>("FbEditEncyclopediaTeamAbbreviations");
  RegisterModalDialog<FbEncEditNames>("FbEncEditNames");
}

}  // namespace gv
