/*
 * Builds the player window's widgets under the names the model uses and repaints them from
 * PlayerWindow and PlayerAnalysis. A user's act goes through Act, which runs one model routine and
 * then Redraw, so a widget's state is not trusted to be current until the model has been copied
 * back. While Redraw works, drawing_ is set, and handlers whose signals it can set off do nothing.
 * Activate must load the model before the first drawing; resizeEvent waits for activated_ for that
 * reason. Ok, Esc and the close box all leave through Ok, and the close box then unloads and
 * deletes the window.
 */
#include "players/windows/PLAYERFORM.h"
#include "players/windows/StatGridsPage.h"
#include "players/windows/HistoryPages.h"

#include "players/PlayerAnalysis.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <vector>
#include <cmath>

#include "mainwindow/MainLayout.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/ReadableColours.h"
#include "platform/Grid.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "platform/qt/ListItems.h"
#include "platform/qt/StockPictures.h"
#include "platform/qt/TextFit.h"
#include "players/PlayerWindowState.h"

namespace gv {

namespace {

// The model keeps its text in Windows-1252 and the widgets in Unicode. Q converts on the way to
// the screen and S on the way back, so text crossing either way should pass through one of them.
QString Q(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
std::string S(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

// A label's colours; its text reads on what it is drawn on, its own back colour or else what
// its holder shows.
QString Style(const FormControl& c, const QWidget& label) {
  const QWidget* holder = label.parentWidget();
  // A stored colour below zero means none is set. The label is then seen against whatever its
  // holder shows, and its text falls back to the holder's window-text colour.
  const QColor drawnOn = c.BackColor >= 0 ? GridStoredColor(c.BackColor) : holder != nullptr ? ShownBackground(*holder) : QColor();
  const QColor text = c.ForeColor >= 0 ? GridStoredColor(c.ForeColor)
                      : holder != nullptr ? holder->palette().color(QPalette::WindowText)
                                          : QColor();
  const QColor readable = ReadableOn(text, drawnOn);
  QString style;
  // The text colour is written when the model sets one or when ReadableOn had to change it;
  // otherwise the label goes on inheriting from its holder.
  if (c.ForeColor >= 0 || readable != text) style += QStringLiteral("color: %1;").arg(readable.name());
  if (c.BackColor >= 0) style += QStringLiteral("background-color: %1;").arg(GridStoredColor(c.BackColor).name());
  return style;
}

// Widgets whose model caption is not their text.
bool PictureControl(const std::string& name) {
  // Redraw asks this for labels before it writes a caption. Setting text on a QLabel drops its
  // pixmap, so a picture label missing from this list would lose its picture.
  return name == "PlayerImage" || name == "LogoImage" || name == "PlayerShape" || name == "IconShape" ||
         name == "ThirdColorLine" || name == "STATtab" || name == "RatingsGrid" || name == "PlayerList" ||
         name == "UsageOffenseFrame" || name == "UsageDefenseFrame" || name == "UsageStatusFrame" ||
         name == "TargetFrame";
}

// Whether a cell holds a rule: a run of dashes drawn as a line across its column.
bool RuleText(const QString& text) {
  // More than three characters, all dashes: "----" is a rule, while "---" and "-- --" stay
  // ordinary text.
  const QString t = text.trimmed();
  return t.size() > 3 && t.count(QLatin1Char('-')) == t.size();
}

// The rows and columns up to the last that shows any text, as the sums of their sizes.
QSize TextExtent(const QTableWidget& table) {
  // The value -1 stands for no text found; both loops below then add nothing and the extent is 0
  // by 0.
  int lastRow = -1, lastCol = -1;
  for (int r = 0; r < table.rowCount(); ++r)
    for (int c = 0; c < table.columnCount(); ++c)
      if (const QTableWidgetItem* item = table.item(r, c);
          item != nullptr && !table.isRowHidden(r) && !table.isColumnHidden(c) && !item->text().trimmed().isEmpty()) {
        lastRow = std::max(lastRow, r);
        lastCol = std::max(lastCol, c);
      }
  QSize extent(0, 0);
  // Blank columns before the last one with text still count, as they take up room on the screen.
  // With widths 40, 30 and 50 and the last text in the second column, the width is 70.
  for (int c = 0; c <= lastCol; ++c)
    if (!table.isColumnHidden(c)) extent.rwidth() += table.columnWidth(c);
  for (int r = 0; r <= lastRow; ++r)
    if (!table.isRowHidden(r)) extent.rheight() += table.rowHeight(r);
  return extent;
}

// Every heading and cell of a grid shows its whole text. The width each column needs is the
// grid's own measure (its item delegate with the style's margins, each cell's font and the grid
// line), not the font's alone: a cell draws its text inside the grid line. Columns narrower than
// their texts are widened while the grid's view holds them all; beyond that the grid takes a
// smaller font, step by step down to `smallest` points, and where even that is too wide the
// columns keep their whole texts and the grid scrolls, as it does when its rows run past its
// foot. A rule of dashes is drawn as long as its column. `from` (points) is the size the grid
// is designed in, so a grid fitted small once grows back with its box; 0 starts from its font.
void ShowCellsWhole(QTableWidget& table, double smallest, double from = 0) {
  if (table.columnCount() == 0 || table.rowCount() == 0) return;
  // A cell with a font of its own ignores the table's font, so each of those is resized too. Only
  // the size changes; bold or another face in the cell is kept.
  const auto setSize = [&table](double points) {
    QFont font = table.font();
    if (points <= 0 || font.pointSizeF() == points) return;
    font.setPointSizeF(points);
    table.setFont(font);
    for (int r = 0; r < table.rowCount(); ++r)
      for (int c = 0; c < table.columnCount(); ++c)
        if (QTableWidgetItem* item = table.item(r, c); item != nullptr && item->data(Qt::FontRole).isValid()) {
          QFont own = item->font();
          own.setPointSizeF(points);
          item->setFont(own);
        }
  };
  // With `from` at 0 this does nothing and the fit starts from the font the table has.
  setSize(from);
  // Fonts and margins from the style must be in force before anything is measured.
  table.ensurePolished();
  // A rule takes no width of its own: it is drawn as long as its column turns out.
  std::vector<std::pair<QTableWidgetItem*, QString>> rules;
  // Each rule's full text is put aside and a single dash left in the cell, so a long run cannot
  // widen its column. The texts go back once the widths are settled.
  for (int r = 0; r < table.rowCount(); ++r)
    for (int c = 0; c < table.columnCount(); ++c)
      if (QTableWidgetItem* item = table.item(r, c); item != nullptr && RuleText(item->text())) {
        rules.emplace_back(item, item->text().trimmed());
        item->setText(QStringLiteral("-"));
      }
  // The widths the table has now are the plan that the fit starts from at every font size; hidden
  // columns count as 0.
  std::vector<int> planned(static_cast<std::size_t>(table.columnCount()), 0);
  for (int c = 0; c < table.columnCount(); ++c)
    if (!table.isColumnHidden(c)) planned[static_cast<std::size_t>(c)] = table.columnWidth(c);
  const int frame = 2 * table.frameWidth();
  const int bar = table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table);
  // Rows that run past the foot give up height they do not need for their letters, each as
  // little as it can; rows still past the foot need a scroll bar, which narrows the view the
  // columns share.
  if (const int view = table.height() - frame; TextExtent(table).height() > view) {
    int rows = 0;
    for (int r = 0; r < table.rowCount(); ++r) rows += table.isRowHidden(r) ? 0 : 1;
    // An even share of the view for each visible row: 200 pixels over 25 rows is 8. A row 12 high
    // whose letters need 10 goes down to 10, not 8, so the rows together may still be too tall.
    const int share = rows > 0 ? view / rows : 0;
    // The call goes through QAbstractItemView because sizeHintForRow is public there but protected
    // in the table class.
    for (int r = 0; r < table.rowCount(); ++r)
      if (!table.isRowHidden(r) && table.rowHeight(r) > share)
        table.setRowHeight(r, std::max(share, static_cast<QAbstractItemView&>(table).sizeHintForRow(r)));
  }
  // Measured again, since the rows may have just shrunk enough to do without a scroll bar.
  bool down = TextExtent(table).height() > table.height() - frame;
  const int room = std::max(1, table.width() - frame - (down ? bar : 0));
  // Worked out afresh for each font size. A column with no text in a visible row needs 0, so it
  // makes no claim on the room.
  const auto needs = [&table] {
    std::vector<int> n(static_cast<std::size_t>(table.columnCount()), 0);
    for (int c = 0; c < table.columnCount(); ++c) {
      if (table.isColumnHidden(c)) continue;
      bool text = false;
      // Stops at the first text found; the measure below takes in the whole column anyway.
      for (int r = 0; r < table.rowCount() && !text; ++r)
        if (const QTableWidgetItem* item = table.item(r, c); item != nullptr && !table.isRowHidden(r))
          text = !item->text().trimmed().isEmpty();
      // The table's measure is the item view's, reached through its public face.
      if (text) n[static_cast<std::size_t>(c)] = static_cast<QAbstractItemView&>(table).sizeHintForColumn(c);
    }
    return n;
  };
  bool fits = false;
  std::vector<int> widths = FitColumnWidths(planned, needs(), room, &fits);
  // Each step takes five per cent off and rounds down to a quarter point: 10 gives 9.5, then 9.
  // Rounding down makes every step smaller than the last, so the loop ends, and the max keeps it
  // from passing `smallest`. A font sized in pixels reports a point size of -1 and is not stepped
  // at all.
  for (double size = table.font().pointSizeF(); !fits && size > 0 && size - 0.25 >= smallest;) {
    size = std::max(smallest, std::floor(size * 0.95 * 4) / 4);
    setSize(size);
    widths = FitColumnWidths(planned, needs(), room, &fits);
  }
  // A visible column keeps at least one pixel, even where the fit gave it 0. Columns already at
  // the right width are left untouched.
  for (int c = 0; c < static_cast<int>(widths.size()); ++c)
    if (!table.isColumnHidden(c) && table.columnWidth(c) != std::max(widths[static_cast<std::size_t>(c)], 1))
      table.setColumnWidth(c, std::max(widths[static_cast<std::size_t>(c)], 1));
  for (auto& [item, text] : rules) {
    const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : table.font();
    const QFontMetricsF metrics(font);
    // The room inside a cell is its column less the grid line and the style's text margin on both
    // sides.
    const int width = table.columnWidth(item->column()) - (table.showGrid() ? 1 : 0) -
                      2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
    // Starts at the length the model gave and drops dashes until the run fits, so a rule can get
    // shorter but not longer. With 6-pixel dashes and 100 pixels of room, a run of 40 comes down
    // to 16; one dash is the least.
    auto dashes = static_cast<int>(text.size());
    while (dashes > 1 && std::ceil(metrics.horizontalAdvance(QString(dashes, QLatin1Char('-')))) > width) --dashes;
    item->setText(QString(dashes, QLatin1Char('-')));
  }
  // Taken anew because column widths, row heights and rule texts may all have changed since the
  // last measure.
  const QSize extent = TextExtent(table);
  const bool across = extent.width() > table.width() - frame - (down ? bar : 0);
  // A scroll bar along the foot takes height from the rows, so a grid whose rows just fitted may
  // now need the side bar as well.
  if (across && !down) down = extent.height() > table.height() - frame - bar;
  table.setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  table.setVerticalScrollBarPolicy(down ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

}  // namespace

// Registers the widget under name and index, the same pair that Redraw looks up in the model's
// controls, so both must match the model. Index 0 leaves the object name bare, while AnalGrid with
// index 2 is called "AnalGrid(2)". Adding the same pair twice would make the map forget the first
// widget.
template <class W>
W* PLAYERFORM::Add(W* widget, const char* name, int index) {
  widget->setObjectName(index == 0 ? QString::fromLatin1(name)
                                   : QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
  widgets_[{name, index}] = widget;
  return widget;
}

PLAYERFORM::PLAYERFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PLAYERFORM"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this);
  // Children made later lie above earlier ones, so building the pages first puts the header's
  // widgets over the tab area where they meet.
  BuildPages();
  BuildHeader();
}

double PLAYERFORM::OpeningScale() const {
  // The fit the window's load worked out (98 % of the screen height at the design shape).
  if (PlayerAnalysis.LayoutScaleY > 0 && PlayerAnalysis.FormHeight > 0) return PlayerAnalysis.LayoutScaleY;
  // Next choice is the screen size kept in WindowLook, then the primary screen's free area, and
  // with neither a scale of 1.
  int w = WindowLook.ScreenPixelWidth, h = WindowLook.ScreenPixelHeight;
  if ((w <= 0 || h <= 0) && QGuiApplication::primaryScreen() != nullptr) {
    const QRect r = QGuiApplication::primaryScreen()->availableGeometry();
    w = r.width();
    h = r.height();
  }
  if (w <= 0 || h <= 0) return 1.0;
  const double px = GridTwipsPerPixel;
  // The tighter direction decides, so the whole window fits. A design of 800 by 600 pixels on a
  // 1600 by 1000 screen gives the smaller of 1.96 and 1.53, so 1.53.
  return std::min(w * 0.98 / (PlayerFormDesignWidth / px), h * 0.92 / (PlayerFormDesignHeight / px));
}

double PLAYERFORM::Scale() const {
  // A window the desktop made smaller than it opened (its frame and title bar would not fit the
  // screen's free part) draws its controls at its own size: else its "Ok" and its ratings
  // would lie past its edges.
  const double opening = OpeningScale();
  const double px = GridTwipsPerPixel;
  // Cut down to whole pixels just as Activate does when it sizes the window; otherwise a window at
  // its opening size could look a pixel short and be drawn at a slightly smaller scale.
  const QSize opened(static_cast<int>(PlayerFormDesignWidth / px * opening),
                     static_cast<int>(PlayerFormDesignHeight / px * opening));
  if (width() >= opened.width() && height() >= opened.height()) return opening;
  // A window shrunk in one direction only is scaled by that direction, and stretching the other
  // does not raise the scale above the opening one. A side of zero falls back to the opening
  // scale.
  const double across = width() / (PlayerFormDesignWidth / px), down = height() / (PlayerFormDesignHeight / px);
  return across > 0 && down > 0 ? std::min({opening, across, down}) : opening;
}

void PLAYERFORM::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Before activation the model is not loaded, during a drawing a second Redraw would start inside
  // the first, and during unloading the model is on its way out.
  if (activated_ && !drawing_ && !unloading_) Redraw();
}

void PLAYERFORM::BuildHeader() {
  auto* shape = Add(new QFrame(this), "PlayerShape");
  shape->setFrameShape(QFrame::Box);
  auto* photo = Add(new QLabel(this), "PlayerImage");
  photo->setAlignment(Qt::AlignCenter);
  // Labels send no click signal, so presses on the photo and on the text labels below are picked
  // up in eventFilter by object name.
  photo->installEventFilter(this);
  Add(new QLabel(this), "IconShape", 1);
  auto* badge = Add(new QLabel(this), "IconLabel", 1);
  badge->setAlignment(Qt::AlignCenter);
  Add(new QFrame(this), "PlayerNameBorder");
  auto* name = Add(new QLabel(this), "NAMELABEL");
  name->setAlignment(Qt::AlignCenter);
  for (int i = 1; i <= 2; ++i) Add(new QLabel(this), "LogoImage", i);
  auto* line = Add(new QFrame(this), "ThirdColorLine");
  line->setFrameShape(QFrame::VLine);
  for (const char* n : {"PlayerNicknameLabel", "CITYLabel", "OriginalTeamLabel", "SpecialLabel", "ContractLabel",
                        "OriginalDraftLabel", "CollegeLabel", "InjuryLabel", "UsageRemovalLabel",
                        "LastGameMessageLabel", "YearLabel", "AGELabel", "HeightWeightLabel", "SALARYLabel",
                        "RatingsHelpLabel", "PlayoffModuleLabel"}) {
    auto* label = Add(new QLabel(this), n);
    label->installEventFilter(this);
  }
  for (const char* n : {"CollegeLabel", "InjuryLabel", "UsageRemovalLabel", "LastGameMessageLabel", "PlayerNicknameLabel"})
    static_cast<QLabel*>(widgets_[{n, 0}])->setAlignment(Qt::AlignCenter);
  for (const char* n : {"YearLabel", "AGELabel", "HeightWeightLabel", "SALARYLabel"})
    static_cast<QLabel*>(widgets_[{n, 0}])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ratings_ = Add(MakeGridTable(this), "RatingsGrid");
  auto* list = Add(new QListWidget(this), "PlayerList");
  // Refilling the list also changes its current row, and that must not count as the user picking a
  // player; hence the drawing_ test.
  connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!drawing_) Act([row] { PlayerListClick(row); });
  });
  auto* ok = Add(new QPushButton(this), "Command1");
  // Neither push button may become the dialog's default, or Enter in one of the edit boxes could
  // press it and leave the window.
  ok->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  auto* web = Add(new QPushButton(this), "InternetCommand");
  web->setAutoDefault(false);
  connect(web, &QPushButton::clicked, this, [this] { Act([] { InternetCommandClick(); }); });
}

void PLAYERFORM::BuildPages() {
  // The pages must be added in the order of the captions, 0 to 5. The tab's index goes to
  // StatTabClick and comes back as TabIndex, so a page moved here would answer to the wrong
  // number.
  tabs_ = Add(new QTabWidget(this), "STATtab");
  tabs_->tabBar()->setObjectName(QStringLiteral("STATtabBar"));
  const auto& captions = PlayerTabCaptions();
  // Pages are made without a parent; addTab hands them to the tab widget, which then owns them.
  statsPage_ = new StatGridsPage;
  statsPage_->setObjectName(QStringLiteral("StatGridsPage"));
  tabs_->addTab(statsPage_, Q(captions[0]));
  auto* results = new QWidget;
  results->setObjectName(QStringLiteral("PlayResultsPage"));
  // The model numbers these grids 1 to 3 while the array runs 0 to 2, so AnalGrid(1) sits in slot
  // 0. ShowAnalysisPages makes the same shift.
  for (int i = 1; i <= 3; ++i) analGrids_[i - 1] = Add(MakeGridTable(results), "AnalGrid", i);
  tabs_->addTab(results, Q(captions[1]));
  auto* logs = new QWidget;
  logs->setObjectName(QStringLiteral("GameLogsPage"));
  auto* logTabs = Add(new QTabBar(logs), "SSTab1");
  for (const std::string& c : GameLogTabCaptions()) logTabs->addTab(Q(c));
  // A starting place that holds until Redraw finds a control record with a real size for the
  // strip.
  logTabs->setGeometry(10, 10, 600, 28);
  connect(logTabs, &QTabBar::currentChanged, this, [this](int i) {
    if (!drawing_) Act([i] { GameLogTabClick(i); });
  });
  tabs_->addTab(logs, Q(captions[2]));
  auto* history = new QWidget;
  history->setObjectName(QStringLiteral("HistoryPage"));
  auto* historyTabs = Add(new QTabBar(history), "HistoryTab");
  for (const std::string& c : HistoryTabCaptions()) historyTabs->addTab(Q(c));
  historyTabs->setGeometry(10, 60, 700, 28);
  connect(historyTabs, &QTabBar::currentChanged, this, [this](int i) {
    if (!drawing_) Act([i] { HistoryTabClick(i); });
  });
  const std::pair<const char*, void (*)(int)> lists[] = {{"EncyclopediaZlist", &EncyclopediaZlistClick},
                                                         {"HistorySeasons", &HistorySeasonsClick},
                                                         {"EncyclopediaList", &EncyclopediaListClick}};
  for (const auto& [n, click] : lists) {
    auto* box = Add(new QComboBox(history), n);
    // A name from a structured binding cannot be captured by a lambda before C++20, so the value
    // is copied into a plain variable first. The check boxes, lists and edit boxes of the Coach
    // page do the same.
    auto* handler = click;
    // QComboBox sends activated for the user's choice and not when code sets the index, so no
    // drawing_ test is needed.
    connect(box, &QComboBox::activated, this, [this, handler](int i) { Act([handler, i] { handler(i); }); });
  }
  Add(new QLabel(history), "HistoryLabel");
  // Both pages must exist by now, since the log and history tables are made as their children. The
  // object itself belongs to this window.
  historyPages_ = new PlayerHistoryPages(this, logs, history);
  tabs_->addTab(history, Q(captions[3]));
  auto* coach = new QWidget;
  coach->setObjectName(QStringLiteral("CoachPage"));
  BuildCoachPage(coach);
  tabs_->addTab(coach, Q(captions[4]));
  auto* ratingsPage = new QWidget;
  ratingsPage->setObjectName(QStringLiteral("RatingsPage"));
  usage_ = Add(MakeGridTable(ratingsPage), "STATgrid", 12);
  usage_->setGeometry(20, 20, 260, 240);
  BuildRatingsPage(ratingsPage);
  tabs_->addTab(ratingsPage, Q(captions[5]));
  // Redraw sets the current page without blocking this signal, so the drawing_ test is all that
  // keeps its own page change from being taken for a click.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
    if (!drawing_) Act([i] { StatTabClick(i); });
  });
  // The pages' own tab strips stand on the window's dark texture, which they would take as
  // their tabs' background under black captions: they keep the desktop's plain colours.
  for (const char* name : {"SSTab1", "HistoryTab"})
    if (auto* bar = qobject_cast<QTabBar*>(widgets_[{name, 0}])) {
      bar->setPalette(style()->standardPalette());
      bar->setAutoFillBackground(true);
      // Captions are kept whole; when the strip is too narrow for them all, scroll arrows appear
      // instead of shortened texts.
      bar->setElideMode(Qt::ElideNone);
      bar->setUsesScrollButtons(true);
    }
}

void PLAYERFORM::BuildRatingsPage(QWidget* page) {
  // Grids and labels are children of their group boxes, so the places Redraw gives them count from
  // the box's corner, not from the page's.
  auto* positions = Add(new QGroupBox(page), "OutOfPositionPicture");
  positionGrids_[0] = Add(MakeGridTable(positions), "OutOfPositionOffenseGrid");
  positionGrids_[1] = Add(MakeGridTable(positions), "OutOfPositionDefenseGrid");
  auto* tired = Add(new QCheckBox(positions), "PlayingTiredCheck");
  // A check box sends clicked for the user's act but not for setChecked, so the marks that Redraw
  // sets do not return here as acts.
  connect(tired, &QCheckBox::clicked, this, [this](bool on) { Act([on] { PlayingTiredCheckClick(on); }); });
  auto* era = Add(new QGroupBox(page), "Frame2");
  eraGrid_ = Add(MakeGridTable(era), "EraRatingsGrid");
  auto* estimates = Add(new QGroupBox(page), "Frame1");
  for (int i = 0; i < 3; ++i) resultGrids_[i] = Add(MakeGridTable(estimates), "PlayResultGrid", i);
  for (const char* n : {"RunningPlayLabel", "ReceivingPlayLabel", "PredictableRouteLabel", "Label14"}) {
    auto* label = Add(new QLabel(estimates), n);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
  }
}

void PLAYERFORM::BuildCoachPage(QWidget* page) {
  for (const char* n : {"UsageOffenseFrame", "UsageDefenseFrame", "UsageStatusFrame", "TargetFrame"})
    Add(new QGroupBox(page), n);
  // These titles stay unless the model has a caption for the frame; Redraw leaves a title alone
  // when the caption is empty.
  static_cast<QGroupBox*>(widgets_[{"UsageOffenseFrame", 0}])->setTitle(QStringLiteral("Offense"));
  static_cast<QGroupBox*>(widgets_[{"UsageDefenseFrame", 0}])->setTitle(QStringLiteral("Defense"));
  static_cast<QGroupBox*>(widgets_[{"UsageStatusFrame", 0}])->setTitle(QStringLiteral("Status"));
  static_cast<QGroupBox*>(widgets_[{"TargetFrame", 0}])->setTitle(QStringLiteral("Target Usage"));
  auto* remove = Add(new QLabel(page), "AutomaticRemoveLabel");
  remove->setWordWrap(true);
  for (int k = 1; k <= 5; ++k) {
    // The number k is captured by value, so each box goes on reporting its own number after the
    // loop has moved on.
    auto* off = Add(new QCheckBox(page), "OffUsageCheck", k);
    connect(off, &QCheckBox::clicked, this, [this, k](bool on) { Act([k, on] { OffUsageCheckClick(k, on); }); });
    auto* def = Add(new QCheckBox(page), "DefUsageCheck", k);
    connect(def, &QCheckBox::clicked, this, [this, k](bool on) { Act([k, on] { DefUsageCheckClick(k, on); }); });
  }
  const std::pair<const char*, CoachCheck> checks[] = {
      {"LimitUseInCoverageCheck", CoachCheck::LimitUseInCoverage},
      {"LimitAutoBlitzingCheck", CoachCheck::LimitAutoBlitzing},
      {"RestWhenTiredCheck", CoachCheck::RestWhenTired},
      {"BlowoutCheck", CoachCheck::Blowout},
      {"CrunchTimeCheck", CoachCheck::CrunchTime},
      {"OnlyPlayInEmergenciesCheck", CoachCheck::OnlyPlayInEmergencies},
      {"AlwaysActiveWhenHealthyCheck", CoachCheck::AlwaysActiveWhenHealthy},
      {"PullWhenOutOfPositionCheck", CoachCheck::PullWhenOutOfPosition},
      {"ExemptFromMultiGameInjuriesCheck", CoachCheck::ExemptFromMultiGameInjuries}};
  for (const auto& [n, which] : checks) {
    auto* box = Add(new QCheckBox(page), n);
    const CoachCheck c = which;
    connect(box, &QCheckBox::clicked, this, [this, c](bool on) { Act([c, on] { CoachCheckClick(c, on); }); });
  }
  auto* active = Add(new QCheckBox(page), "ActiveCheck");
  connect(active, &QCheckBox::clicked, this, [this](bool on) { Act([on] { ActiveCheckClick(on); }); });
  const std::pair<const char*, CoachList> lists[] = {{"OffensePreferredSideList", CoachList::OffensePreferredSide},
                                                     {"DefensePreferredSideList", CoachList::DefensePreferredSide},
                                                     {"RbTeSplitWideList", CoachList::RbTeSplitWide},
                                                     {"RbTePassBlockList", CoachList::RbTePassBlock},
                                                     {"QbSpyList", CoachList::QbSpy}};
  for (const auto& [n, which] : lists) {
    auto* box = Add(new QComboBox(page), n);
    const CoachList l = which;
    connect(box, &QComboBox::activated, this, [this, l](int i) { Act([l, i] { CoachListClick(l, i); }); });
  }
  for (const char* n : {"SplitWideLabel", "HoldInToPassBlockLabel", "QbSpyLabel", "Label10", "Label11", "Label12", "Label13"})
    Add(new QLabel(page), n);
  // The indexes in these loops are the model's: some families start at 0 and others at 1, and an
  // index that differs from the model's would find no control record.
  for (int i = 0; i < 6; ++i) Add(new QLabel(page), "TargetRowLabel", i);
  // The lineup and depth labels stay hidden until the coach fill places them.
  for (int i = 1; i <= 13; ++i) Add(new QLabel(page), "OPlatLabel", i)->hide();
  for (int i = 1; i <= 16; ++i) Add(new QLabel(page), "DPlatLabel", i)->hide();
  for (int i = 0; i <= 7; ++i) Add(new QLabel(page), "DepthOffLabel", i)->hide();
  for (int i = 0; i <= 5; ++i) Add(new QLabel(page), "DepthDefLabel", i)->hide();
  // Ties each edit box to the number it changes. For the rush and reception boxes, index 2 is the
  // season's figure and index 3 the game's.
  const std::tuple<const char*, int, PlayerNumberBox> boxes[] = {
      {"RushText", 2, PlayerNumberBox::SeasonRush},       {"RushText", 3, PlayerNumberBox::GameRush},
      {"RecText", 2, PlayerNumberBox::SeasonReception},   {"RecText", 3, PlayerNumberBox::GameReception},
      {"PassText", 0, PlayerNumberBox::SeasonPass},       {"CurrentInjuryText", 0, PlayerNumberBox::CurrentInjury},
      {"FirstGameText", 0, PlayerNumberBox::FirstGame},   {"LastGameText", 0, PlayerNumberBox::LastGame}};
  for (const auto& [n, index, which] : boxes) {
    auto* edit = Add(new QLineEdit(page), n, index);
    const PlayerNumberBox b = which;
    // editingFinished comes on Enter and also when the box loses focus. Redraw can itself take the
    // focus away by hiding or disabling a widget, so anything arriving while it draws is dropped.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, b] {
      if (drawing_) return;
      // The text is read before Act, whose Redraw may put the model's own value back in the box.
      const std::string text = S(edit->text());
      Act([b, text] { PlayerNumberBoxEdited(b, text); });
    });
  }
  auto* contract = Add(new QLineEdit(page), "ContractText");
  connect(contract, &QLineEdit::editingFinished, this, [this, contract] {
    if (drawing_) return;
    const std::string text = S(contract->text());
    Act([text] { ContractTextEdited(text); });
  });
}

void PLAYERFORM::Activate() {
  unloading_ = false;
  // The model is loaded first, because OpeningScale prefers the fit that loading leaves in
  // PlayerAnalysis.
  PlayerFormActivate();
  activated_ = true;
  const double s = OpeningScale();
  resize(static_cast<int>(PlayerFormDesignWidth / GridTwipsPerPixel * s),
         static_cast<int>(PlayerFormDesignHeight / GridTwipsPerPixel * s));
  // Called even if resize has already led to a drawing: resizing to the size the window has sends
  // no resize event, and the newly loaded player would then not be shown.
  Redraw();
}

// The action must finish before the drawing, which shows whatever the model holds by then. There
// is no drawing_ test here, so a handler whose signal Redraw can set off has to make its own.
void PLAYERFORM::Act(const std::function<void()>& action) {
  action();
  Redraw();
}

void PLAYERFORM::Redraw() {
  // Stays set until the last line, including the tab changes near the end. An early return added
  // in between would leave it set, and the guarded handlers would stop answering.
  drawing_ = true;
  const PlayerWindowState& w = PlayerWindow;
  const double k = Scale() / GridTwipsPerPixel;
  const auto px = [k](double twips) { return static_cast<int>(std::lround(twips * k)); };
  setWindowTitle(Q(w.Caption));
  QFont base = font();
  // Eight points at scale 1, growing with the window and never under 6: a scale of 1.5 gives 12.
  base.setPointSizeF(std::max(6.0, 8.0 * Scale()));
  for (const auto& [key, widget] : widgets_) {
    const FormControl* c = w.Controls.Find(key.first, key.second);
    // A widget with no record in the model keeps its place, text and visibility.
    if (c == nullptr) continue;
    const QSignalBlocker quiet(widget);
    // With k at 0.25, a control at 10 that is 10 wide runs from pixel 3 to 5, and its neighbour at
    // 20 starts at 5; a width rounded alone to 3 would reach 6. A record without size leaves the
    // geometry as it is, and the tab widget is placed further down.
    if (c->Width > 0 && c->Height > 0 && key.first != "STATtab")
      // Edges are rounded, not sizes, so controls that meet in the design never overlap.
      widget->setGeometry(px(c->Left), px(c->Top), std::max(1, px(c->Left + c->Width) - px(c->Left)),
                          std::max(1, px(c->Top + c->Height) - px(c->Top)));
    widget->setEnabled(c->Enabled);
    widget->setToolTip(Q(c->ToolTip));
    const std::string& name = key.first;
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !PictureControl(name)) {
      label->setText(Q(c->Caption));
      label->setFont(base);
      if (!c->FontName.empty()) {
        QFont f = base;
        f.setFamily(Q(c->FontName));
        // The name is drawn at 1.6 times the base size, but only when the model names a font for
        // it.
        if (name == "NAMELABEL") f.setPointSizeF(base.pointSizeF() * 1.6);
        label->setFont(f);
      }
      label->setStyleSheet(Style(*c, *label));
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      button->setText(Q(c->Caption));
      // A long caption ("... on the Web" of a long name) takes a smaller font than the button's
      // own, fitted from that font at each showing.
      const QFont design = FontBeforeFitting(*button);
      // The fit begins from the design font, not from the last fitted one, so a short caption
      // after a long one returns to full size.
      FitButtonCaption(*button, 5, &design);
      NoteFittedFont(*button);
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget); frame != nullptr && !c->Caption.empty()) {
      frame->setTitle(Q(c->Caption));
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
      check->setText(Q(c->Caption));
      check->setChecked(c->Checked);
      check->setStyleSheet(c->ForeColor >= 0 ? QStringLiteral("color: %1;").arg(GridStoredColor(c->ForeColor).name())
                                             : QString());
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
      SetListItems(*box, c->Items, c->ListIndex);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      // A box being typed in keeps its text, or a Redraw set off by something else would wipe a
      // half-typed entry. A disabled box is refilled even with the focus, as nobody can be typing
      // there.
      if (!edit->hasFocus() || !edit->isEnabled()) edit->setText(Q(c->Caption));
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
      SetListItems(*list, c->Items, c->ListIndex);
    }
    if (name == "STATtab") {
      tabs_->setGeometry(px(c->Left), px(c->Top), px(c->Width), px(c->Height));
    }
    if (name == "PlayerNameBorder" || name == "PlayerShape" || name == "IconShape") {
      // A border without a width is drawn 2 pixels wide, and a colour below zero counts as 0.
      QString style = QStringLiteral("border: %1px solid %2;")
                          .arg(std::max(1, static_cast<int>(c->BorderWidth > 0 ? c->BorderWidth : 2)))
                          .arg(GridStoredColor(std::max(0, c->BorderColor)).name());
      if (c->BackColor >= 0) style += QStringLiteral("background-color: %1;").arg(GridStoredColor(c->BackColor).name());
      // A radius of half the width turns a square box into a circle: 40 pixels wide gives 20.
      if (name == "IconShape") style += QStringLiteral("border-radius: %1px;").arg(px(c->Width) / 2);
      widget->setStyleSheet(style);
    }
    if (name == "ThirdColorLine" && c->BorderColor >= 0)
      widget->setStyleSheet(QStringLiteral("color: %1;").arg(GridStoredColor(c->BorderColor).name()));
    widget->setVisible(c->Visible);
  }
  // Pictures.
  if (auto* photo = qobject_cast<QLabel*>(widgets_[{"PlayerImage", 0}])) {
    // The player's own photo comes first, then the picture for the role. With neither, the label
    // is cleared, or the last player's face would stay on the card.
    if (!w.PhotoFile.empty())
      ShowPictureFile(photo, w.PhotoFile);
    else if (!w.RolePicture.empty())
      ShowStockPicture(photo, w.RolePicture);
    else
      photo->clear();
  }
  // Logo files are numbered 1 and 2, like the labels they go to.
  for (int i = 1; i <= 2; ++i)
    if (auto* logo = qobject_cast<QLabel*>(widgets_[{"LogoImage", i}])) {
      if (!w.LogoFiles[i].empty())
        ShowPictureFile(logo, w.LogoFiles[i]);
      else
        logo->clear();
    }
  // The shape is raised first and the label second, so the badge's text ends above its ground and
  // both lie over the photo.
  for (const char* n : {"IconShape", "IconLabel"})
    if (QWidget* widget = widgets_[{n, 1}]) widget->raise();
  // Grids and tabs.
  ShowGridData(*ratings_, w.RatingsGrid, k * GridTwipsPerPixel, k * GridTwipsPerPixel);
  ShowGridData(*usage_, w.UsageGrid, k * GridTwipsPerPixel, k * GridTwipsPerPixel);
  statsPage_->ShowStatGrids(w.StatGrids);
  // All data and fonts go into the grids before the fitting below. ShowCellsWhole measures
  // finished cells, and a ShowGridData call after it could undo the widths it chose.
  ShowAnalysisPages(k * GridTwipsPerPixel);
  historyPages_->Show(w, k, statsPage_->GridFontSize());
  // Every grid on the card shows each heading and cell whole; the Ratings page's grids read in
  // the window's own font.
  const double smallest = std::max(5.0, base.pointSizeF() * 0.7);
  // The smallest size allowed is seven tenths of the base font, but not under 5 points: a base of
  // 8 gives 5.6, a base of 6 gives 5. Passing the design size lets a grid that was shrunk once
  // grow back when there is room.
  for (QTableWidget* table : statsPage_->findChildren<QTableWidget*>())
    ShowCellsWhole(*table, smallest, statsPage_->GridFontSize());
  if (QWidget* ratingsPage = tabs_->findChild<QWidget*>(QStringLiteral("RatingsPage")))
    for (QTableWidget* table : ratingsPage->findChildren<QTableWidget*>()) ShowCellsWhole(*table, smallest, base.pointSizeF());
  // No design size is given here, because ShowAnalysisPages has just set these grids to theirs.
  for (QTableWidget* table : analGrids_) ShowCellsWhole(*table, smallest);
  ShowCellsWhole(*ratings_, smallest);
  // The search finds grids on every page, so the parent's name picks out those that stand directly
  // on the log and history pages; the others were fitted above.
  for (QTableWidget* table : tabs_->findChildren<QTableWidget*>()) {
    const QString page = table->parentWidget() != nullptr ? table->parentWidget()->objectName() : QString();
    if (page == QLatin1String("GameLogsPage") || page == QLatin1String("HistoryPage")) ShowCellsWhole(*table, smallest);
  }
  // The Coach page's captions were laid out for another desktop's font: a caption wider than
  // its box takes a smaller font rather than being cut.
  if (QWidget* coach = tabs_->findChild<QWidget*>(QStringLiteral("CoachPage"))) {
    for (QCheckBox* check : coach->findChildren<QCheckBox*>()) FitButtonCaption(*check, 5, &base);
    // Labels that wrap can use another line and are passed over.
    for (QLabel* label : coach->findChildren<QLabel*>())
      if (!label->wordWrap()) FitLabelText(*label);
  }
  // The pages are chosen while drawing_ is still set, so none of these three changes runs a tab
  // click.
  tabs_->setCurrentIndex(w.TabIndex);
  if (auto* bar = qobject_cast<QTabBar*>(widgets_[{"SSTab1", 0}])) bar->setCurrentIndex(w.GameLogTab);
  if (auto* bar = qobject_cast<QTabBar*>(widgets_[{"HistoryTab", 0}])) bar->setCurrentIndex(w.HistoryTab);
  drawing_ = false;
}

void PLAYERFORM::ShowAnalysisPages(double scale) {
  const PlayerAnalysisState& a = PlayerAnalysis;
  ShowGridData(*positionGrids_[0], a.OutOfPositionOffenseGrid, scale, scale);
  ShowGridData(*positionGrids_[1], a.OutOfPositionDefenseGrid, scale, scale);
  ShowGridData(*eraGrid_, a.EraRatingsGrid, scale, scale);
  for (int i = 0; i < 3; ++i) ShowGridData(*resultGrids_[i], a.PlayResultGrid[i], scale, scale);
  // The tables line up their columns in a fixed-pitch face.
  QFont fixed(Q(a.AnalGridFontName));
  // If the named face is absent, the hint still yields a fixed-pitch one, without which the
  // columns of figures would not line up.
  fixed.setStyleHint(QFont::Monospace);
  fixed.setFixedPitch(true);
  fixed.setPointSizeF(std::max(4.0, a.AnalGridFontSize));
  for (int i = 0; i < 3; ++i) {
    // The model's slot is one higher than the array's, so slot 0 of the model's array is not read
    // here.
    ShowGridData(*analGrids_[i], a.AnalGrid[i + 1], scale, scale);
    analGrids_[i]->setFont(fixed);
    analGrids_[i]->horizontalHeader()->hide();
    analGrids_[i]->verticalHeader()->hide();
  }
  // The statistics grids read in a proportional face.
  for (QTableWidget* t : statsPage_->findChildren<QTableWidget*>()) {
    QFont f = t->font();
    // A table already in the right family is left alone, which saves laying it out again at every
    // Redraw.
    if (f.family() == Q(a.StatGridFontName)) continue;
    f.setFamily(Q(a.StatGridFontName));
    t->setFont(f);
  }
  // A caption's carriage returns start new lines.
  for (const char* n : {"RunningPlayLabel", "ReceivingPlayLabel"})
    if (auto* label = qobject_cast<QLabel*>(widgets_[{n, 0}])) label->setText(label->text().replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

bool PLAYERFORM::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    // Widgets are told apart by the object name that Add gave them, so renaming one there would
    // silently end its click. The other watched labels match nothing here.
    const QString name = watched->objectName();
    if (name == QLatin1String("RatingsHelpLabel")) Act([] { RatingsHelpLabelClick(); });
    else if (name == QLatin1String("OriginalTeamLabel")) Act([] { OriginalTeamLabelClick(); });
    else if (name == QLatin1String("YearLabel")) Act([] { YearLabelClick(); });
    else if (name == QLatin1String("PlayerImage")) Act([] { PlayerImageClick(); });
  }
  // The event is not swallowed: after the act it goes on to the label as usual.
  return QDialog::eventFilter(watched, event);
}

void PLAYERFORM::Ok() {
  // The button, Esc and the close box all end here. Once hidden, a further call returns at this
  // test, so PlayerFormOk runs once for each showing.
  if (!isVisible()) return;
  hide();
  PlayerFormOk();
}

// Esc reaches a dialog as reject. It is handled just like the button, so leaving this way discards
// nothing.
void PLAYERFORM::reject() { Ok(); }

void PLAYERFORM::closeEvent(QCloseEvent* event) {
  // Closed by code (the game window's play clock) it is only hidden.
  if (!event->spontaneous()) {
    event->accept();
    return;
  }
  // The close box unloads the window: the next opening makes and loads it again.
  if (!unloading_) {
    // Set before anything else, so that a resize or a second close arriving meanwhile neither
    // draws nor unloads again. Ok then runs before PlayerFormUnload, while the model is still
    // loaded.
    unloading_ = true;
    Ok();
    PlayerFormUnload();
    // The window is still inside its own event handler, so deletion waits for the event loop;
    // deleting at once would pull the object from under the running code.
    deleteLater();
  }
  event->accept();
}

void RegisterPlayerWindow() { RegisterModalDialog<PLAYERFORM>("PLAYERFORM"); }

}  // namespace gv
