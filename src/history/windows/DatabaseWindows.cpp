/*
 * Shows the global DatabaseWindow state as a dialog and carries the user's choices back into it.
 * Nearly each event goes through Act, which reads the text boxes into the state, runs the event's
 * routine and then has Redraw copy the whole state into the widgets. The widgets hold no data of
 * their own beyond what is being typed, so a routine changes the window by changing the state. The
 * drawing_ flag, set for the length of Redraw, keeps signals raised by the drawing from being
 * taken for the user's. Leaving by the Exit button or by reject runs the same exit routine.
 */
#include "history/windows/DatabaseWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "history/DatabaseWindow.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/TextFit.h"

namespace gv {

namespace {

// The state's texts are in code page 1252, while fromStdString expects UTF-8, so each text is
// converted on its way to a widget. Passing one without Q would garble accented letters.
QString Q(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }
// The way back: toStdString gives UTF-8, which is turned into code page 1252 before it enters the
// state.
std::string S(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// Returns the pointer with its own type, so a widget can be created, named and assigned in one
// expression.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// Empties the list only when the number of items changed; otherwise the texts are rewritten in
// place and the items stay. An index of -1 leaves nothing chosen.
void SetItems(QComboBox* combo, const std::vector<std::string>& items, int index) {
  if (combo->count() != static_cast<int>(items.size())) {
    combo->clear();
    for (const std::string& item : items) combo->addItem(Q(item));
  } else {
    for (std::size_t k = 0; k < items.size(); ++k) combo->setItemText(static_cast<int>(k), Q(items[k]));
  }
  combo->setCurrentIndex(index);
}

// Act reads a box and Redraw writes it back after each keystroke, and setText would move the
// cursor to the end of the box. Equal text is therefore left alone. The comparison is made in code
// page 1252, the form ReadBoxes stored, so a character lost in that conversion does not cause a
// rewrite either.
void SetBoxText(QLineEdit* box, const std::string& text) {
  if (S(box->text()) != text) box->setText(Q(text));
}

// The size set in WindowLook wins if both its sides are positive; otherwise the primary screen's
// free area counts, and 1024 by 768 stands in where there is no screen.
QSize ScreenPixels() {
  if (WindowLook.ScreenPixelWidth > 0 && WindowLook.ScreenPixelHeight > 0)
    return {WindowLook.ScreenPixelWidth, WindowLook.ScreenPixelHeight};
  if (QScreen* screen = QApplication::primaryScreen()) return screen->availableGeometry().size();
  return {1024, 768};
}

// The check boxes of Frame1, in the order of the state's members below.
constexpr const char* CheckNames[10] = {"UniformCheck",      "GamesCheck", "YearCheck",       "ComboSearchCheck",
                                        "ContractInfoCheck", "ValueCheck", "FreeAgentCheck",  "FumbleCheck",
                                        "AgeCheck",          "PositionCheck"};
// CheckNames, CheckTexts and the pointers in CheckValue share one index, so a box is added or
// moved in all three together: 4 is "ContractInfoCheck", "Contract Info" and w.ContractInfoCheck.
constexpr const char* CheckTexts[10] = {"Uniform",       "Games", "Year",        "Combo Search", "Contract Info",
                                        "Value",         "Free Agents", "Fumbles", "Age",          "Positions"};
// Gives a reference into the global state, so the click handler assigns through it and Redraw
// reads through it. k must lie in 0 to 9; it is not checked.
bool& CheckValue(int k) {
  DatabaseWindowState& w = DatabaseWindow;
  bool* values[10] = {&w.UniformCheck,      &w.GamesCheck, &w.YearCheck,      &w.ComboSearchCheck,
                      &w.ContractInfoCheck, &w.ValueCheck, &w.FreeAgentCheck, &w.FumbleCheck,
                      &w.AgeCheck,          &w.PositionCheck};
  return *values[k];
}

}  // namespace

// The order counts: ResizeForm measures the widgets Build makes and puts the window's width and
// heading font size into the state before LoadDatabaseWindow runs, and Redraw comes last to show
// the result.
FBDATABASE::FBDATABASE(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBDATABASE"));
  setWindowTitle(QString::fromLatin1(DatabaseCaption));
  setWindowIcon(QApplication::windowIcon());
  Build();
  ResizeForm();
  LoadDatabaseWindow();
  Redraw();
}

template <class F>
void FBDATABASE::Act(F&& handler) {
  // Without this, a signal raised halfway through Redraw would read boxes not yet drawn back into
  // the state.
  if (drawing_) return;
  // The typed texts must be in the state before the handler runs, since the handlers take no text
  // from the widgets.
  ReadBoxes();
  handler();
  Redraw();
}

void FBDATABASE::Build() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 4, 6, 6);
  outer->setSpacing(4);

  auto* top = new QHBoxLayout;
  outer->addLayout(top);
  // The lists.
  auto* lists = new QGridLayout;
  top->addLayout(lists);
  int row = 0;
  // Takes the member pointer by reference and fills it, and moves on one row with each call. The
  // label is named after its list: "ReportList" gets "ReportListLabel".
  const auto labelled = [&](const char* text, QComboBox*& combo, const char* name) {
    auto* label = new QLabel(QString::fromLatin1(text), this);
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    combo = Named(new QComboBox(this), name);
    // The lists are filled after the window first shows: each keeps as wide as its longest item.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lists->addWidget(label, row, 0);
    lists->addWidget(combo, row, 1);
    ++row;
  };
  labelled("Report", reportList_, "ReportList");
  labelled("Minimum", minList_, "MinList");
  labelled("Position", positionList_, "PositionList");
  labelled("Teams", teamList_, "TeamList");
  labelled("Stats", zlist_, "Zlist");
  labelled("View/Print Max", printDiskMax_, "PrintDiskMax");
  labelled(" Recent", recentList_, "RecentList");
  // These two items are fixed, so Redraw sets only the index and the enabled state of this list.
  zlist_->addItem(QStringLiteral("Real"));
  zlist_->addItem(QStringLiteral("Replay"));

  // The filter frame.
  frame1_ = Named(new QGroupBox(this), "Frame1");
  top->addWidget(frame1_, 1);
  auto* frame = new QGridLayout(frame1_);
  // The filter's five columns of check boxes share what the lists beside them leave: kept close
  // together, each shows its caption whole on a laptop's screen.
  frame->setHorizontalSpacing(2);
  frame->setContentsMargins(4, 4, 4, 4);
  for (int k = 0; k < 10; ++k) {
    checks_[k] = Named(new QCheckBox(QString::fromLatin1(CheckTexts[k]), frame1_), CheckNames[k]);
    // Five boxes to a row: k = 7 lands in row 1, column 2. The boxes take rows 0 and 1, and the
    // text boxes start at row 2.
    frame->addWidget(checks_[k], k / 5, k % 5);
    // The clicked signal comes from the user only; setChecked in Redraw does not raise it.
    connect(checks_[k], &QCheckBox::clicked, this, [this, k](bool on) {
      Act([k, on] {
        CheckValue(k) = on;
        DatabaseFilterChanged();
      });
    });
  }
  const auto text = [&](const char* caption, QLineEdit*& box, const char* name, int r, int c) {
    auto* label = new QLabel(QString::fromLatin1(caption), frame1_);
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    box = Named(new QLineEdit(frame1_), name);
    frame->addWidget(label, r, c);
    frame->addWidget(box, r, c + 1);
    // Runs at each keystroke. textEdited, unlike textChanged, stays silent when Redraw calls
    // setText.
    connect(box, &QLineEdit::textEdited, this, [this] { Act([] { DatabaseFilterChanged(); }); });
  };
  text("Name: Last,First", searchText_, "SearchText", 2, 0);
  text("Team Abbrev", abbrevText_, "AbbrevText", 2, 2);
  text("College", collegeText_, "CollegeText", 3, 0);
  text("Years", firstYearText_, "FirstYearText", 3, 2);
  // The last year has no caption of its own: the dash follows the first year's box in row 3, and
  // this box stands below the dash in row 4.
  lastYearText_ = Named(new QLineEdit(frame1_), "LastYearText");
  frame->addWidget(new QLabel(QStringLiteral("-"), frame1_), 3, 4);
  frame->addWidget(lastYearText_, 4, 4);
  connect(lastYearText_, &QLineEdit::textEdited, this, [this] { Act([] { DatabaseFilterChanged(); }); });

  // The logo, the league's name and the buttons.
  logo_ = Named(new QLabel(this), "LeagueLogoImage");
  // ResizeForm fixes the label to a square, and the picture is stretched to fill it whatever its
  // own size.
  logo_->setScaledContents(true);
  top->addWidget(logo_, 0, Qt::AlignBottom);
  auto* side = new QVBoxLayout;
  top->addLayout(side);
  currentLabel_ = Named(new QLabel(this), "CurrentLabel");
  playoffModuleLabel_ = Named(new QLabel(QStringLiteral("Playoffs"), this), "PlayoffModuleLabel");
  openingCheck_ = Named(new QCheckBox(QStringLiteral("Opening Screen"), this), "OpeningCheck");
  side->addWidget(currentLabel_);
  side->addWidget(playoffModuleLabel_);
  side->addWidget(openingCheck_);
  const auto button = [&](const char* caption, const char* name) {
    auto* b = Named(new QPushButton(QString::fromLatin1(caption), this), name);
    // In a dialog, push buttons are default candidates, so Enter in a text box would otherwise
    // press one of them.
    b->setAutoDefault(false);
    side->addWidget(b);
    return b;
  };
  QPushButton* refresh = button("Refresh", "RefreshCommand");
  QPushButton* viewPrint = button("View/Print", "PrintDiskCommand");
  QPushButton* csv = button("CSV", "CsvCommand");
  QPushButton* key = button("Key", "AboutGridvaneKeyCommand");
  QPushButton* exit = button("Exit", "Command1");

  recordsFound_ = Named(new QLabel(QStringLiteral(" Records Found "), this), "RecordsFoundLabel");
  outer->addWidget(recordsFound_);
  // The headings have a grid of their own so that they stay put while the records scroll. It needs
  // no scroll bars, as Redraw makes it just as high as its first row.
  headerGrid_ = MakeGridTable(this);
  headerGrid_->setObjectName(QStringLiteral("HeaderGrid"));
  headerGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  headerGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  outer->addWidget(headerGrid_);
  grid_ = MakeGridTable(this);
  grid_->setObjectName(QStringLiteral("Grid"));
  outer->addWidget(grid_, 1);

  // The lists are connected to activated, which reports the user's choice, even of the item
  // already chosen, and not the setCurrentIndex calls in Redraw.
  connect(reportList_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int i) { Act([i] { DatabaseReportListClick(i); }); });
  connect(minList_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int i) { Act([i] { DatabaseMinListClick(i); }); });
  connect(positionList_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int i) { Act([i] { DatabasePositionListClick(i); }); });
  connect(teamList_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int i) { Act([i] { DatabaseTeamListClick(i); }); });
  connect(zlist_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { Act([i] { DatabaseZlistClick(i); }); });
  connect(printDiskMax_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int i) { Act([i] { DatabasePrintDiskMaxClick(i); }); });
  connect(recentList_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int i) { Act([i] { DatabaseRecentListClick(i); }); });
  connect(openingCheck_, &QCheckBox::clicked, this, [this](bool on) { Act([on] { DatabaseOpeningCheckClick(on); }); });
  connect(refresh, &QPushButton::clicked, this, [this] { Act([] { DatabaseRefreshClick(); }); });
  connect(viewPrint, &QPushButton::clicked, this, [this] { Act([] { DatabasePrintDiskClick(); }); });
  connect(csv, &QPushButton::clicked, this, [this] { Act([] { DatabaseCsvClick(); }); });
  connect(key, &QPushButton::clicked, this, [this] { Act([] { DatabaseKeyClick(); }); });
  // Does not use Act, since a window being hidden needs no redraw. It calls hide and not reject,
  // which would run DatabaseExitClick a second time.
  connect(exit, &QPushButton::clicked, this, [this] {
    ReadBoxes();
    DatabaseExitClick();
    hide();
  });
  connect(headerGrid_, &QTableWidget::cellClicked, this, [this](int, int c) { Act([c] { DatabaseHeaderClick(c); }); });
  connect(grid_, &QTableWidget::cellDoubleClicked, this,
          [this](int r, int) { Act([r] { DatabaseGridDoubleClick(r); }); });
}

// Works in twips at 15 to the pixel: a screen 1024 pixels wide is passed as 15360, and the width
// and height that come back are divided by 15 again.
void FBDATABASE::ResizeForm() {
  const QSize screen = ScreenPixels();
  const DatabaseFormSize f = ResizeDatabaseForm(screen.width() * 15.0,
                                                static_cast<double>(screen.width()) / std::max(1, screen.height()),
                                                screen.height());
  DatabaseWindow.WindowWidthTwips = f.Width;
  // Rounded to whole points: a ScaleY of 1.3 gives 10.4 and so 10.
  DatabaseWindow.HeaderFontSize = std::round(8 * f.ScaleY);
  const int width = std::min(screen.width(), static_cast<int>(f.Width / 15.0));
  const int height = std::min(screen.height(), static_cast<int>(f.Height / 15.0));
  // At least as wide as its lists and boxes would like, as far as the screen allows.
  resize(std::max({width, minimumSizeHint().width(), std::min(screen.width(), sizeHint().width())}),
         std::max(height, minimumSizeHint().height()));
  // The logo is a square beside the filter frame, 0.709 of its height.
  const int side = static_cast<int>(frame1_->sizeHint().height() * 0.709);
  logo_->setFixedSize(side, side);
}

// Takes over texts and sizes only. Check boxes and lists are missing on purpose: their handlers
// pass on the new value or index themselves.
void FBDATABASE::ReadBoxes() {
  DatabaseWindowState& w = DatabaseWindow;
  // The grid's column widths are scaled to the grid as it is laid out now.
  w.GridWidthTwips = grid_->width() * GridTwipsPerPixel;
  w.WindowHeightTwips = height() * GridTwipsPerPixel;
  w.SearchText = S(searchText_->text());
  w.AbbrevText = S(abbrevText_->text());
  w.CollegeText = S(collegeText_->text());
  w.FirstYearText = S(firstYearText_->text());
  w.LastYearText = S(lastYearText_->text());
}

// Reads first so that ActivateDatabaseWindow finds the grid's present width in the state.
void FBDATABASE::Activate() {
  ReadBoxes();
  ActivateDatabaseWindow();
  Redraw();
}

// QDialog comes here for Escape and for the title bar's close button, so these leave with the same
// steps as Exit.
void FBDATABASE::reject() {
  ReadBoxes();
  DatabaseExitClick();
  QDialog::reject();
}

void FBDATABASE::Redraw() {
  // Must be cleared again at the end: with an early return in between, Act would ignore the user
  // from then on.
  drawing_ = true;
  const DatabaseWindowState& w = DatabaseWindow;
  SetItems(reportList_, DatabaseReportTexts(), w.ReportIndex);
  SetItems(minList_, w.MinList, w.MinIndex);
  SetItems(positionList_, DatabasePositionTexts(), w.PositionIndex);
  SetItems(teamList_, w.TeamList, w.TeamIndex);
  zlist_->setCurrentIndex(w.ZlistIndex);
  zlist_->setEnabled(w.ZlistEnabled);
  SetItems(printDiskMax_, DatabasePrintDiskTexts(), w.PrintDiskMaxIndex);
  // Nothing stays chosen here after a redraw, so the list works like a menu.
  SetItems(recentList_, w.RecentList, -1);
  // Each list keeps as wide as its longest item even where the window's frame is narrower than
  // the layout would like (a window manager's screen), so no chosen item is cut.
  for (QComboBox* list : {reportList_, minList_, positionList_, teamList_, zlist_, printDiskMax_, recentList_})
    list->setMinimumWidth(list->sizeHint().width());
  // The window widens for them to the screen's width, and moves to stay on it.
  if (layout()) {
    // Makes the layout take in the new minimum widths at once; sizeHint below would otherwise
    // still give the old width.
    layout()->invalidate();
    layout()->activate();
  }
  if (const int needed = sizeHint().width(); needed > width()) {
    const QRect free = screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), ScreenPixels());
    // The grid takes what the lists leave: the window takes the screen's width.
    resize(free.width(), height());
    const QRect frame = WindowFrame(*this);
    // Moves the window left by what sticks out, but not past the screen's left edge: with x at
    // 100, a frame ending at 1100 and a screen ending at 1023, x becomes 23.
    if (frame.right() > free.right()) move(std::max(free.left(), x() - (frame.right() - free.right())), y());
  }
  for (int k = 0; k < 10; ++k) checks_[k]->setChecked(CheckValue(k));
  openingCheck_->setChecked(w.OpeningCheck);
  SetBoxText(searchText_, w.SearchText);
  SetBoxText(abbrevText_, w.AbbrevText);
  SetBoxText(collegeText_, w.CollegeText);
  SetBoxText(firstYearText_, w.FirstYearText);
  SetBoxText(lastYearText_, w.LastYearText);
  currentLabel_->setText(Q(w.CurrentLabel));
  playoffModuleLabel_->setVisible(w.PlayoffModuleLabelVisible);
  // Stays null if no file is named, the path cannot be mapped or loading fails; the label is then
  // hidden.
  QPixmap logo;
  if (!w.LeagueLogoFile.empty())
    if (const auto host = MapPath(w.LeagueLogoFile)) logo.load(QString::fromStdString(host->string()));
  // A picture Qt cannot read (a ".WMF" among them) leaves the logo's place empty.
  logo_->setPixmap(logo);
  logo_->setVisible(!logo.isNull());
  // The build has scaled the widths to the grid already.
  ShowGridData(*headerGrid_, w.HeaderGrid);
  // A heading wider than its column keeps whole in a smaller font.
  FitGridHeadings(*headerGrid_, w.HeaderGrid);
  // Row 0 holds the headings, which headerGrid_ shows already. It is flattened in a local copy and
  // not removed, so the row number of a double click still fits the state's grid.
  GridData shown = w.Grid;
  shown.SetRowHeight(0, 0);
  ShowGridData(*grid_, shown);
  // An empty table has no row 0 to measure, so it gets a fixed 20 pixels.
  headerGrid_->setFixedHeight(headerGrid_->rowCount() > 0 ? headerGrid_->rowHeight(0) + 5 : 20);
  grid_->setVisible(w.GridVisible);
  recordsFound_->setText(Q(w.RecordsFoundLabel));
  recordsFound_->setVisible(w.RecordsFoundVisible);
  drawing_ = false;
}

void RegisterDatabaseWindow() { RegisterModalDialog<FBDATABASE>("FBDATABASE"); }

}  // namespace gv
