/*
 * Shows the shared TeamReportsWindow state as a modal window with a team list, report tabs, a text
 * grid and pairs of stat grids. The constructor builds the controls, loads the state, places the
 * controls by name and connects the user's actions last. Most handlers call a teamreports function
 * that changes the state, then Paint copies the state back onto the controls. While Paint runs,
 * drawing_ is set and the connected handlers for lists, tabs and choices do nothing. After a
 * report viewer closes, Activate runs again, since this window is then in front once more.
 */
#include "reports/windows/TEAMREPORTS.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTableWidget>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <string>

#include "league/ProgramSettings.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "reports/TeamReports.h"

namespace gv {

namespace {

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
int Px(double twips) { return static_cast<int>(std::lround(twips / GridTwipsPerPixel)); }

// A rectangle in pixels from a place in twips, taken from its edges, so controls that meet in
// twips meet in pixels without overlapping.
QRect Rect(double left, double top, double width, double height) {
  // Each side is at least one pixel. At 15 twips a pixel, a height of 5 twips from the top edge
  // rounds to 0 and is raised to 1.
  const int l = Px(left), t = Px(top);
  return QRect(l, t, std::max(Px(left + width) - l, 1), std::max(Px(top + height) - t, 1));
}

QRect Rect(const FormControl& c) { return Rect(c.Left, c.Top, c.Width, c.Height); }

// The index tells apart controls that share a name, such as TeamImage 0 and 1.
const FormControl& Place(const char* name, int index = 0) { return TeamReportsWindow.Form.At(name, index); }

// The font is copied from the widget and changed in size alone, so the stat grids keep their bold
// fixed-pitch family. Sizes below 5 points are raised to 5.
void SetPoints(QWidget* w, double points) {
  QFont font = w->font();
  font.setPointSizeF(std::max(points, 5.0));
  w->setFont(font);
}

// The text grid: one report line a row; a wheel notch scrolls the report five lines.
class ReportTextGrid : public QTableWidget {
 public:
  explicit ReportTextGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    horizontalHeader()->hide();
    setShowGrid(false);
  }
  // Called once for each full notch, with 1 for down and -1 for up. While it is empty, notches are
  // counted off without effect.
  std::function<void(int)> OnWheel;

 protected:
  // A notch is 120 units, and fine wheels and touchpads send less at a time, so the remainder is
  // kept in pending_. Two events of -60 make one step down; one of -300 makes two and leaves -60.
  // The base class is not called, so the table does not also scroll by itself.
  void wheelEvent(QWheelEvent* event) override {
    pending_ += event->angleDelta().y();
    while (pending_ <= -120) {
      pending_ += 120;
      if (OnWheel) OnWheel(1);
    }
    while (pending_ >= 120) {
      pending_ -= 120;
      if (OnWheel) OnWheel(-1);
    }
    event->accept();
  }

 private:
  int pending_ = 0;
};

// The report tabs: thirteen in one row, each at most the strip's width over the number of tabs
// (and a tenth) wide. A caption longer than its tab is broken between its words onto a second
// line, and the strip's font is the largest, up to the window's, at which every caption fits
// its tab that way, measured in the font itself.
class TeamReportsTabStrip : public QTabBar {
 public:
  explicit TeamReportsTabStrip(QWidget* parent) : QTabBar(parent) {
    // Without expanding, the tabs keep the widths that tabSizeHint gives. With scroll buttons and
    // eliding off, captions have to fit by way of the line breaks and the font size.
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setDrawBase(false);
  }

  // Lays the tabs out for a strip of `size` pixels at a font of at most `points`.
  void Fit(QSize size, double points) {
    // Both measures must be set before the search for a font, because AllCaptionsFit and
    // tabSizeHint work from them.
    stripHeight_ = size.height();
    // The extra tenth leaves some slack at the end of the row: 13 tabs in 1310 pixels get at most
    // 100 each, 1300 together.
    maxTab_ = std::max(static_cast<int>(size.width() / (count() + 0.1)), 10);
    QFont f = font();
    // Tries sizes downwards in quarter points: 8, 7.75, 7.5 and so on. At 5 points the loop ends
    // even if a caption still does not fit, which also guarantees that it ends.
    for (double p = std::max(points, 5.0);; p -= 0.25) {
      f.setPointSizeF(p);
      if (p <= 5.0 || AllCaptionsFit(f)) break;
    }
    setFont(f);
  }

 protected:
  // The width is that of the caption on one line, capped at maxTab_. A short caption gets a narrow
  // tab, and one that hits the cap is drawn in several lines.
  QSize tabSizeHint(int index) const override {
    const QFontMetrics metrics(font());
    const int oneLine = metrics.horizontalAdvance(tabText(index));
    const int width = std::min(oneLine + HorizontalPadding(), maxTab_);
    return QSize(width, std::max(stripHeight_, metrics.height() + VerticalPadding()));
  }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
  void initStyleOption(QStyleOptionTab* option, int index) const override {
    QTabBar::initStyleOption(option, index);
    // The line breaks go into the drawn text alone. tabText keeps the caption on one line, which
    // the measuring here starts from each time.
    option->text = Lines(tabText(index), font()).join(QLatin1Char('\n'));
  }

 private:
  int HorizontalPadding() const { return style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this) + 2; }
  int VerticalPadding() const { return style()->pixelMetric(QStyle::PM_TabBarTabVSpace, nullptr, this); }
  // The room for text in the widest tab allowed. Until Fit has run, maxTab_ is 1000, so that
  // ordinary captions stay on one line.
  int TextWidth() const { return maxTab_ - HorizontalPadding(); }

  // The caption in lines no wider than a tab's text, broken between words.
  QStringList Lines(const QString& caption, const QFont& f) const {
    const QFontMetrics metrics(f);
    if (metrics.horizontalAdvance(caption) <= TextWidth()) return {caption};
    QStringList lines;
    // Each word joins the last line if it still fits there. With room for 12 equal characters,
    // "One Two Three Four" becomes "One Two" and "Three Four", as adding "Three" to the first line
    // would take 13. A single word that is too wide still gets a line of its own, and
    // AllCaptionsFit then rejects the font.
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + QLatin1Char(' ') + word) <= TextWidth())
        lines.back() += QLatin1Char(' ') + word;
      else
        lines << word;
    }
    return lines;
  }
  bool AllCaptionsFit(const QFont& f) const {
    const QFontMetrics metrics(f);
    for (int i = 0; i < count(); ++i) {
      const QStringList lines = Lines(tabText(i), f);
      for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > TextWidth()) return false;
      // The last line counts with its height and those before it with the full line spacing. Two
      // lines at spacing 15 and height 14 take 29 pixels, so the strip must be at least 31 high.
      const int tall = static_cast<int>(lines.size() - 1) * metrics.lineSpacing() + metrics.height();
      if (tall > stripHeight_ - 2) return false;
    }
    return true;
  }

  int maxTab_ = 1000;
  int stripHeight_ = 0;
};

}  // namespace

TEAMREPORTS::TEAMREPORTS(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromLatin1(teamreports::WindowName));
  setWindowTitle(QString::fromLatin1(teamreports::WindowCaption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this, true);

  playoffLabel_ = Named(new QLabel(QStringLiteral("Playoffs"), this), "PlayoffModuleLabel");
  playoffLabel_->setStyleSheet(QStringLiteral("color: white;"));
  header_ = Named(new QLabel(this), "Label1");
  header_->setAlignment(Qt::AlignCenter);
  header_->setAutoFillBackground(true);
  for (int i = 0; i <= 2; ++i) {
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("TeamImage(%1)").arg(i));
    logo->setScaledContents(true);
    logo->hide();
    logos_.push_back(logo);
  }
  teamList_ = Named(new QListWidget(this), "TEAMLIST");
  boxList_ = Named(new QListWidget(this), "BOXSCORELIST");
  tabs_ = Named(new TeamReportsTabStrip(this), "STATtab");
  // The tabs have to be there before PlaceControls runs, because Fit divides the strip by their
  // number.
  for (const std::string& caption : teamreports::TabCaptions()) tabs_->addTab(Text(caption));

  auto* textGrid = new ReportTextGrid(this);
  textGrid->setObjectName(QStringLiteral("TextGrid"));
  textGrid->OnWheel = [this](int direction) { Wheel(direction); };
  textGrid_ = textGrid;
  statPicture_ = Named(new QWidget(this), "StatPicture");
  statPicture_->setAutoFillBackground(true);
  statList_ = Named(new QListWidget(statPicture_), "StatPictureList");
  for (const std::string& entry : teamreports::StatPictureEntries()) statList_->addItem(Text(entry));
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // Courier New comes first, and the system's own fixed-pitch font stands behind it where that is
  // not installed. Columns of figures need equal character widths to line up.
  fixed.setFamilies({QStringLiteral("Courier New"), fixed.family()});
  fixed.setBold(true);
  for (int i = 1; i <= StatGridCount; ++i) {
    // Each number gets a pair: the stat grid and its totals grid are both at position i - 1 in
    // their vectors. They stay hidden until PaintStatGrids finds their view visible.
    for (auto* list : {&statGrids_, &headerGrids_}) {
      QTableWidget* grid = MakeGridTable(statPicture_);
      grid->setObjectName((list == &statGrids_ ? QStringLiteral("StatGrid(%1)") : QStringLiteral("StatHeaderGrid(%1)"))
                              .arg(i));
      grid->setFont(fixed);
      grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      grid->setWordWrap(false);
      grid->hide();
      list->push_back(grid);
    }
    // A totals grid is one row high: a frame around it would cut its line.
    headerGrids_.back()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    headerGrids_.back()->setFrameShape(QFrame::NoFrame);
  }

  statsFrame_ = Named(new QGroupBox(QStringLiteral("Player Stats"), this), "Frame1");
  real_ = Named(new QRadioButton(QStringLiteral("Real"), statsFrame_), "Option1");
  replay_ = Named(new QRadioButton(QStringLiteral("Replay"), statsFrame_), "Option2");
  viewFrame_ = Named(new QGroupBox(QStringLiteral("View"), this), "Frame3");
  oneTeam_ = Named(new QRadioButton(QStringLiteral("One Team"), viewFrame_), "ViewOneOption");
  allTeams_ = Named(new QRadioButton(QStringLiteral("All Teams"), viewFrame_), "ViewAllOptions");
  customFrame_ = Named(new QGroupBox(QStringLiteral("Custom Team Report"), this), "Frame2");
  // Items count from 1, so item n is checks_[n - 1]. The object name given here is how
  // PlaceControls later finds the box's place in the form.
  for (int item = 1; item <= CustomReportItemCount; ++item)
    checks_.push_back(
        Named(new QCheckBox(QString::fromLatin1(teamreports::CustomItemCaption(item)), customFrame_),
              teamreports::CustomItemControl(item)));
  auto* build = NamedButton(customFrame_, "Command4", "Build Report");
  auto* viewPrint = NamedButton(this, "ViewPrintCommand", "View/Print");
  auto* exit = NamedButton(this, "Command1", "E&xit");
  // The frames' own texts read white on the picture; a button in them keeps its dark caption on
  // its light face, and what cannot act rests grey.
  for (QGroupBox* frame : {statsFrame_, viewFrame_, customFrame_})
    frame->setStyleSheet(QStringLiteral("QGroupBox, QLabel, QCheckBox, QRadioButton { color: white; }"
                               " QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled { color: #A0A0A0; }"
                               " QPushButton { color: black; } QPushButton:disabled { color: #A0A0A0; }"));

  // Load comes before PlaceControls, which takes the window size, the font size and the places
  // from the state.
  teamreports::Load();
  PlaceControls();

  // Only the user's actions are connected; choices the code makes call their handling itself.
  connect(teamList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    teamreports::ChooseTeam(teamList_->row(item));
    Paint();
  });
  // A played game's box score in the modal viewer; this window is active again afterwards.
  connect(boxList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    // The click returns no result, so a change in this value tells that the viewer was opened and
    // closed. If it is unchanged, the window was never left and a repaint is enough.
    const int before = TeamReportsWindow.ReturningFromViewer;
    teamreports::ClickBoxScoreList(boxList_->row(item));
    if (TeamReportsWindow.ReturningFromViewer != before && isVisible()) Activate();
    Paint();
  });
  connect(real_, &QRadioButton::clicked, this, [this] {
    if (drawing_) return;
    teamreports::ClickOption(1);
    Paint();
  });
  connect(replay_, &QRadioButton::clicked, this, [this] {
    if (drawing_) return;
    teamreports::ClickOption(2);
    Paint();
  });
  // No repaint follows, as the clicked button already shows the new choice.
  connect(oneTeam_, &QRadioButton::clicked, this, [this] {
    if (!drawing_) teamreports::SetViewAll(false);
  });
  connect(allTeams_, &QRadioButton::clicked, this, [this] {
    if (!drawing_) teamreports::SetViewAll(true);
  });
  for (int item = 1; item <= CustomReportItemCount; ++item) {
    connect(checks_[static_cast<std::size_t>(item - 1)], &QCheckBox::clicked, this, [this, item](bool ticked) {
      if (!drawing_) teamreports::SetCustomCheck(item, ticked);
    });
  }
  // Adding the first tab makes it current and sends this signal, so connecting after the tabs are
  // in place keeps that from counting as a click. Later, setCurrentIndex in Paint sends it too,
  // and there drawing_ holds it back.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    if (drawing_ || index < 0) return;
    teamreports::ClickTab(index);
    Paint();
  });
  connect(statList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    teamreports::ClickStatPictureList(statList_->row(item));
    Paint();
  });
  // The viewer is modal: when it closes this window is active again.
  connect(viewPrint, &QPushButton::clicked, this, [this] {
    const bool shown = teamreports::ViewPrintCommand();
    if (shown && isVisible()) Activate();
    Paint();
  });
  connect(build, &QPushButton::clicked, this, [this] {
    const bool shown = teamreports::BuildReportCommand();
    if (shown && isVisible()) Activate();
    Paint();
  });
  connect(exit, &QPushButton::clicked, this, [this] { reject(); });
}

TEAMREPORTS::~TEAMREPORTS() = default;

// Sets the window size, then places and sizes the controls from the form in the state. The order
// matters towards the end: the tab strip is fitted after it has its size, and the stat rows are
// planned after their grids have their fonts.
void TEAMREPORTS::PlaceControls() {
  const TeamReportsState& w = TeamReportsWindow;
  setFixedSize(Px(w.WindowWidth), Px(w.WindowHeight));
  for (const char* name : {"PlayoffModuleLabel", "Label1", "TEAMLIST", "BOXSCORELIST", "STATtab", "TextGrid",
                           "StatPicture", "Frame1", "Frame3", "Frame2", "ViewPrintCommand", "Command1"}) {
    // The search stops at direct children, so a control of the same name inside a frame is not
    // taken by mistake.
    auto* widget = findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (widget == nullptr) continue;
    widget->setGeometry(Rect(Place(name)));
    // An entry with a font size of its own keeps it; the others take the window's.
    SetPoints(widget, Place(name).FontSize > 0 ? Place(name).FontSize : w.FontPoints);
  }
  for (QWidget* frame : std::initializer_list<QWidget*>{statsFrame_, viewFrame_, customFrame_}) {
    // Places are looked up by object name, so a control added to one of these frames needs a name
    // that has an entry in the form. Its place counts from the frame's corner, not the window's.
    for (QWidget* child : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      const std::string name = child->objectName().toStdString();
      child->setGeometry(Rect(Place(name.c_str())));
      SetPoints(child, w.FontPoints);
    }
  }
  for (int i = 0; i <= 1; ++i) logos_[static_cast<std::size_t>(i)]->setGeometry(Rect(Place("TeamImage", i)));
  statList_->setGeometry(Rect(Place("StatPictureList")));
  SetPoints(statList_, w.FontPoints);
  // Fit reads the size set above and replaces the font size given there. The cast holds because
  // the constructor makes tabs_ as a TeamReportsTabStrip.
  static_cast<TeamReportsTabStrip*>(tabs_)->Fit(tabs_->size(), w.FontPoints);
  for (QTableWidget* grid : statGrids_) SetPoints(grid, w.FontPoints);
  for (QTableWidget* grid : headerGrids_) SetPoints(grid, w.FontPoints);
  PlanStatRows();
}

// The grids' rows are planned from the font they draw in: a row is the font's height and a
// pixel above and below, or the design's row where that is taller. The hidden row header
// would otherwise keep every row as tall as a header section (the font and its margins), so
// that fewer rows show than each grid was sized for.
void TEAMREPORTS::PlanStatRows() {
  // The first grid can speak for all of them, since they share one font and were just set to the
  // same size.
  const QFontMetrics metrics(statGrids_.front()->font());
  const int fontRow = metrics.height() + 2;
  // Stored before StatRowHeight is asked, so that the answer can take this font into account. A
  // font 14 pixels high gives a row of 16.
  TeamReportsWindow.StatRowTwips = fontRow * GridTwipsPerPixel;
  const int row = std::max(Px(teamreports::StatRowHeight()), 1);
  for (auto* list : {&statGrids_, &headerGrids_})
    for (QTableWidget* grid : *list) {
      // The smaller of the two becomes the floor, so the default size set next is never below it:
      // with a font row of 16 and a planned row of 18, the floor is 16 and the rows are 18.
      grid->verticalHeader()->setMinimumSectionSize(std::min(fontRow, row));
      grid->verticalHeader()->setDefaultSectionSize(row);
    }
}

void TEAMREPORTS::Activate() {
  teamreports::Activate();
  Paint();
}

// Rebuilds the display from the state. Setting the current tab sends a signal whose handler would
// change the state and call Paint again, so drawing_ has to stay set until the last control is
// done.
void TEAMREPORTS::Paint() {
  drawing_ = true;
  const TeamReportsState& w = TeamReportsWindow;
  playoffLabel_->setVisible(w.PlayoffLabelVisible);
  header_->setText(Text(w.HeaderCaption));
  QPalette pal = header_->palette();
  // A negative colour means none is given, and the palette keeps what it has. The background is
  // set first because the text colour is then chosen to be readable on it.
  if (w.HeaderBackColor >= 0) pal.setColor(QPalette::Window, GridStoredColor(w.HeaderBackColor));
  if (w.HeaderForeColor >= 0)
    pal.setColor(QPalette::WindowText, ReadableOn(GridStoredColor(w.HeaderForeColor), pal.color(QPalette::Window)));
  header_->setPalette(pal);
  // An empty path, one that cannot be mapped or a picture that does not load all leave the pixmap
  // null, and both logo labels are then hidden.
  QPixmap logo;
  if (!w.TeamImage.empty())
    if (const auto host = MapPath(w.TeamImage)) logo.load(QString::fromStdString(host->string()));
  for (int i = 0; i <= 1; ++i) {
    QLabel* label = logos_[static_cast<std::size_t>(i)];
    label->setPixmap(logo);
    label->setVisible(!logo.isNull());
    label->raise();
  }

  // Clearing deletes the items, so a handler must take the row from its item before it calls Paint
  // and not touch the item afterwards.
  teamList_->clear();
  for (const std::string& item : w.TeamListItems) teamList_->addItem(Text(item));
  if (w.TeamListIndex >= 0) teamList_->setCurrentRow(w.TeamListIndex);
  teamList_->setEnabled(w.TeamListEnabled);
  boxList_->clear();
  for (const std::string& item : w.BoxScoreItems) boxList_->addItem(Text(item));

  // The setting counts from 0 while ClickOption counts from 1: Real is 0 here and option 1 there.
  real_->setChecked(ProgramSettings.TeamReportStatKind == 0);
  replay_->setChecked(ProgramSettings.TeamReportStatKind == 1);
  real_->setEnabled(w.OptionsEnabled);
  replay_->setEnabled(w.OptionsEnabled);
  oneTeam_->setChecked(!w.ViewAllOptions);
  allTeams_->setChecked(w.ViewAllOptions);
  viewFrame_->setEnabled(w.ViewFrameEnabled);
  for (int item = 1; item <= CustomReportItemCount; ++item) {
    QCheckBox* box = checks_[static_cast<std::size_t>(item - 1)];
    // The state's arrays are indexed from 1 like the items, the vector of boxes from 0.
    box->setChecked(w.CustomChecked[item]);
    box->setEnabled(w.CustomEnabled[item]);
  }
  tabs_->setCurrentIndex(w.TabIndex);
  if (w.StatPictureListIndex >= 0) statList_->setCurrentRow(w.StatPictureListIndex);
  textGrid_->setVisible(w.TextGridVisible);
  statPicture_->setVisible(w.StatPictureVisible);
  PaintTextGrid();
  PaintStatGrids();
  drawing_ = false;
}

void TEAMREPORTS::PaintTextGrid() {
  ShowGridData(*textGrid_, TeamReportsWindow.TextGrid);
  // Column 0 takes the full width of the viewport, so a report line is not cut at a narrower cell.
  // At least one pixel is asked for, even if the viewport has no width yet.
  textGrid_->setColumnWidth(0, std::max(textGrid_->viewport()->width(), 1));
}

void TEAMREPORTS::PaintStatGrids() {
  const TeamReportsState& w = TeamReportsWindow;
  for (int i = 1; i <= StatGridCount; ++i) {
    // Handles the stat grid and its totals grid of each number in turn. A view that is not visible
    // is hidden and skipped, without filling or moving its grid.
    for (bool totals : {false, true}) {
      const StatGridView& view = totals ? w.StatHeaderGrid[i] : w.StatGrid[i];
      QTableWidget* grid = (totals ? headerGrids_ : statGrids_)[static_cast<std::size_t>(i - 1)];
      if (!view.Visible) {
        grid->hide();
        continue;
      }
      ShowGridData(*grid, view.Grid);
      ShowGridBackdrop(*grid, view.BackColorBkg);
      // The place comes from the view at each paint, not from PlaceControls, so the grids can move
      // and change size with the report. The grid is shown last, already filled and in position.
      grid->setGeometry(Rect(view.Left, view.Top, view.Width, view.Height));
      grid->show();
    }
  }
}

// A step repaints the text grid alone, which spares rebuilding the lists and the stat grids at
// each notch.
void TEAMREPORTS::Wheel(int direction) {
  teamreports::WheelStep(direction);
  PaintTextGrid();
}

// The Exit button, the Escape key and the close box all end here. ExitCommand runs while the
// window is still open; done() then sets the result and ends a running exec().
void TEAMREPORTS::reject() {
  teamreports::ExitCommand();
  done(QDialog::Rejected);
  hide();
}

void RegisterTeamReportsWindow() { RegisterModalDialog<TEAMREPORTS>(teamreports::WindowName); }

}  // namespace gv
