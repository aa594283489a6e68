/*
 * Builds the Qt windows for the highlight settings, the film list, the film viewer, the ticker and
 * the dual monitor, which show state held in shared structures such as FilmViewer, TickerView and
 * DualMonitor. RegisterSideViewWindows makes them known by name, and it also installs the loop
 * that waits while an unattended game is halted. Constructors create and connect the controls;
 * Activate has the shared state brought up to date and then copies it into them. User actions go
 * the other way: a signal calls a function of the side-view code, and the window redraws where the
 * result shows. Flags such as filling_ and drawing_ keep the program's own changes to a control
 * from being taken for the user's.
 */
#include "display/windows/SideViewWindows.h"
#include "platform/qt/TextFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <string>

#include "display/sideviews/DualMonitor.h"
#include "display/sideviews/FilmViewer.h"
#include "display/sideviews/HighlightSettings.h"
#include "display/sideviews/NowPlayingBox.h"
#include "display/sideviews/TickerView.h"
#include "engine/GameState.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/DesignLayout.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/qt/GridTable.h"
#include "platform/qt/StockPictures.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "league/SettingsHooks.h"

namespace gv {

namespace {

// Shared by the film list, film viewer and ticker; the highlight settings pass smaller values of
// their own.
constexpr double FitFactor = 0.9;
constexpr double FitCap = 0.95;

// Program strings are in code page 1252, so they pass through here on the way to Qt and through
// Bytes on the way back. Read directly as UTF-8, an accented letter would be garbled.
QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string Bytes(const QString& text) { return Utf8ToCp1252(text.toStdString()); }
// Rounds to the nearest pixel: at 15 twips a pixel, 100 twips is 6.67 and becomes 7.
int Px(double twips) { return static_cast<int>(twips / TwipsPerPixel + 0.5); }

QFont FixedFont(double points) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // Qt refuses point sizes of zero or less, so the size is held at 1 or more.
  font.setPointSizeF(std::max(1.0, points));
  return font;
}

// ---- The highlight settings' design (twips) ----
constexpr double HighlightWidth = 6600, HighlightHeight = 5400;
// Each row gives a control's name, left, top, width and height. The names are the object names set
// in the constructor, so the two must change together.
constexpr DesignRect HighlightDesign[] = {
    {"Frame1", 120, 120, 6360, 4440},  {"OkCommand", 2520, 4680, 1560, 480},
};
// The position in this array is the list's number less one: entry 0 gets the caption, items and
// position of list 1.
const char* const HighlightListNames[HighlightListCount] = {"RushingLongList", "RushingLossList", "PassPlayList",
                                                            "PuntReturnList", "KickReturnList"};
// The order matters, because Ok hands over the three checks by position.
const char* const HighlightCheckNames[HighlightCheckCount] = {"InterceptionCheck", "FumblesCheck",
                                                              "FourthDownAttemptsCheck"};

// ---- The film windows' designs (twips) ----
constexpr double FilmListWidth = 6000, FilmListHeight = 6600;
constexpr DesignRect FilmListDesign[] = {
    {"Label1", 120, 120, 5760, 300},
    {"Label2", 120, 480, 5760, 300},
    {"File1", 120, 840, 5760, 4920},
    {"Command1", 2220, 5940, 1560, 480},
};
constexpr double FilmWidth = 9600, FilmHeight = 9000;
constexpr DesignRect FilmDesign[] = {
    {"Picture1", 120, 120, 9360, 1200},
    {"FinePrintOffenseLabel", 120, 1440, 9360, 300},
    {"FinePrintDefenseLabel", 120, 1800, 9360, 300},
    {"PrintedLines", 120, 2220, 9360, 5040},
    {"PlayLabel", 120, 7380, 2400, 300},
    {"HScroll", 2640, 7380, 6840, 300},
    {"PauseCheck", 120, 7860, 1800, 360},
    {"ViewPrintCommand", 4560, 7860, 2280, 480},
    {"Command1", 7200, 7860, 2280, 480},
};
// The labels inside the film viewer's picture box.
struct PictureLabel {
  // These names are looked up again by FBFILM::Label, and the positions count from the corner of
  // the picture box, not of the window.
  const char* name;
  int left, top, width, height;
};
constexpr PictureLabel FilmPictureLabels[] = {
    {"TeamLabel(1)", 60, 60, 3000, 360},  {"TeamScore(1)", 3120, 60, 600, 360},
    {"TeamLabel(2)", 60, 600, 3000, 360}, {"TeamScore(2)", 3120, 600, 600, 360},
    {"QuarterLabel", 4080, 60, 600, 360}, {"ClockLabel", 4800, 60, 1200, 360},
    {"BallOnLabel", 4080, 600, 1920, 360}, {"DownLabel", 6240, 60, 3000, 360},
};

// ---- The ticker's design (twips) ----
constexpr double TickerWidth = 9000, TickerHeight = 6600;
constexpr DesignRect TickerDesign[] = {
    {"TickerList", 120, 120, 8760, 5640},
    {"RefreshCommand", 2400, 5940, 1800, 480},
    {"HideCommand", 4800, 5940, 1800, 480},
};

// Created at the first opening and then kept. Closing the window only hides it, so the pointer
// stays valid and the next opening reuses it.
FbDualMonitor* g_dual = nullptr;

// The halt of an unattended game: events run while it lasts; the countdown ticks each
// second; the halt ends as "Continue" when the scheduled-games window is gone or the
// program quits.
void WaitWhileHalted() {
  QElapsedTimer tick;
  tick.start();
  // The flag is changed by handlers that run inside processEvents, so it is read afresh on each
  // pass.
  while (NowPlayingBox.HighlightPauseOn == 1) {
    if (QCoreApplication::closingDown() || !WindowVisible("AUTOPLAYSKED")) {
      NowPlayingContinue();
      break;
    }
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    // The timer restarts from now, so a slow handler delays a tick and missed ones are not made
    // up: after 2.5 seconds in one handler the countdown moves once.
    if (tick.elapsed() >= 1000) {
      tick.restart();
      NowPlayingTimerTick();
    }
  }
}

}  // namespace

// ---- FbHighlightSettings ----

FbHighlightSettings::FbHighlightSettings(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbHighlightSettings"));
  setWindowTitle(QString::fromLatin1(HighlightSettingsCaption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* frame = Named(new QGroupBox(this), "Frame1");
  const int column = Px(2080), row = Px(2100);
  for (int i = 0; i < HighlightListCount; ++i) {
    auto* box = new QGroupBox(Text(HighlightListCaption(i + 1)), frame);
    // Lists fill three columns row by row: list 5 (i = 4) lands in column 1 of row 1. The checks
    // below take the third cell of that row, which five lists leave free.
    box->setGeometry(Px(120) + (i % 3) * column, Px(240) + (i / 3) * row, column - Px(60), row - Px(120));
    lists_[i] = Named(new QListWidget(box), HighlightListNames[i]);
    lists_[i]->setGeometry(Px(90), Px(300), column - Px(240), row - Px(480));
    const int list = i + 1;
    connect(lists_[i], &QListWidget::currentRowChanged, this, [this, list](int position) {
      // Ignores the row changes that Activate causes, and the -1 Qt reports when no row is
      // current.
      if (!filling_ && position >= 0) HighlightListClick(list, position);
    });
  }
  for (int k = 0; k < HighlightCheckCount; ++k) {
    checks_[k] = Named(new QCheckBox(Text(HighlightCheckCaption(k + 1)), frame), HighlightCheckNames[k]);
    checks_[k]->setGeometry(Px(120) + 2 * column, Px(2400) + k * Px(420), column - Px(60), Px(360));
  }
  connect(NamedDefaultButton(this, "OkCommand", "Ok"), &QPushButton::clicked, this, &FbHighlightSettings::Ok);
  SizeAndPlaceDesignControls(*this, HighlightDesign, HighlightWidth, HighlightHeight, 0.5, 0.6, 8.0);
}

// Refills everything from the current settings at each opening. filling_ is up meanwhile, because
// clearing a list or setting its row also emits currentRowChanged.
void FbHighlightSettings::Activate() {
  filling_ = true;
  for (int i = 0; i < HighlightListCount; ++i) {
    lists_[i]->clear();
    for (const std::string& item : HighlightListItems(i + 1)) lists_[i]->addItem(Text(item));
    lists_[i]->setCurrentRow(HighlightListPosition(i + 1));
  }
  for (int k = 0; k < HighlightCheckCount; ++k) {
    checks_[k]->setChecked(HighlightCheckValue(k + 1));
    // The window's font grows with the screen while the options keep their design's width.
    FitButtonCaption(*checks_[k]);
  }
  filling_ = false;
}

// Only the checks are handed over here; a list choice was already reported when its row was
// picked. Closing the window in another way does not pass the checks on.
void FbHighlightSettings::Ok() {
  HighlightSettingsOk(checks_[0]->isChecked(), checks_[1]->isChecked(), checks_[2]->isChecked());
  hide();
}

// ---- FbGameFilmList ----

FbGameFilmList::FbGameFilmList(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbGameFilmList"));
  setWindowTitle(QStringLiteral("Available Game Films"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  Named(new QLabel(QStringLiteral("Double-click to view game."), this), "Label1");
  folder_ = Named(new QLabel(QStringLiteral("Double-click to view game."), this), "Label2");
  files_ = Named(new QListWidget(this), "File1");
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Choose(item->text()); });
  connect(NamedDefaultButton(this, "Command1", "Ok"), &QPushButton::clicked, this, &QWidget::hide);
  SizeAndPlaceDesignControls(*this, FilmListDesign, FilmListWidth, FilmListHeight, FitFactor, FitCap, 8.0);
}

void FbGameFilmList::Activate() {
  // Must come before the folder label is read and the films are listed, so that both show the
  // state it sets up.
  ActivateFilmList();
  SetFittedText(*folder_, Text(FilmViewer.ListFolderLabel));
  files_->clear();
  for (const std::string& name : ListGameFilms()) files_->addItem(Text(name));
}

void FbGameFilmList::Choose(const QString& name) {
  // A refused film leaves the list open and the viewer closed. The name goes back to code page
  // 1252 first, as the film code works with those strings.
  if (!ChooseGameFilm(Bytes(name))) return;
  OpenWindowByName("FBFILM");
}

// ---- FBFILM ----

FBFILM::FBFILM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBFILM"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* picture = Named(new QWidget(this), "Picture1");
  picture->setAutoFillBackground(true);
  // Children of the picture box, so they move with it.
  for (const PictureLabel& l : FilmPictureLabels) {
    auto* label = Named(new QLabel(picture), l.name);
    label->setGeometry(Px(l.left), Px(l.top), Px(l.width), Px(l.height));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  Named(new QLabel(this), "FinePrintOffenseLabel");
  Named(new QLabel(this), "FinePrintDefenseLabel");
  printed_ = Named(new QLabel(this), "PrintedLines");
  printed_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Plain text keeps Qt from reading characters such as < in a play's text as markup.
  printed_->setTextFormat(Qt::PlainText);
  Named(new QLabel(this), "PlayLabel");
  scroll_ = Named(new QScrollBar(Qt::Horizontal, this), "HScroll");
  scroll_->setMinimum(0);
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    // Moves made by Activate stop here. For the user's moves the order matters: FilmScrollChanged
    // updates FilmViewer, then Redraw copies it to the labels.
    if (drawing_) return;
    FilmScrollChanged(value);
    Redraw();
  });
  pause_ = Named(new QCheckBox(QStringLiteral("PBP Pause"), this), "PauseCheck");
  connect(pause_, &QCheckBox::toggled, this, [](bool on) { FilmViewer.PauseChecked = on; });
  print_ = NamedButton(this, "ViewPrintCommand", "View\\Print");
  print_->setToolTip(QStringLiteral(" View complete game play-by-play."));
  connect(print_, &QPushButton::clicked, this, [] { PrintGameFilm(); });
  connect(NamedButton(this, "Command1", "&Cancel"), &QPushButton::clicked, this, &QWidget::hide);
  SizeAndPlaceDesignControls(*this, FilmDesign, FilmWidth, FilmHeight, FitFactor, FitCap, 8.0);
  // Set after the design placement, so the fixed-width font is the one that stays.
  printed_->setFont(FixedFont(9));
  FilmViewer.Caption = "GAME FILM";
  Redraw();
}

// Searches nested children too, so it finds the labels inside the picture box. An unknown name
// gives null, and Redraw uses the result unchecked, so its names must match those set in the
// constructor.
QLabel* FBFILM::Label(const char* name) { return findChild<QLabel*>(QString::fromLatin1(name)); }

// Prepares the scroll bar's range first, lets ActivateFilmViewer choose the play, then shows that
// play.
void FBFILM::Activate() {
  print_->setEnabled(!WindowVisible(ReportWindowName));
  // This may fire the toggled handler, which only writes the same value back.
  pause_->setChecked(FilmViewer.PauseChecked);
  // Changing the maximum can pull the old value down, and resetting to 0 changes it too. Either
  // would otherwise count as a scroll to another play.
  drawing_ = true;
  scroll_->setMaximum(std::max(0, Game.FilmRecordCount));
  scroll_->setValue(0);
  drawing_ = false;
  // The start play (the report window's link) is set through the scroll bar: its handler
  // shows the play, once.
  ActivateFilmViewer();
  // The play is already chosen, so the bar is moved with its handler switched off and the window
  // is drawn once, by the call below.
  drawing_ = true;
  scroll_->setValue(FilmViewer.ScrollValue);
  drawing_ = false;
  Redraw();
}

// Copies one way, from FilmViewer to the widgets, and changes nothing in the state. The arrays
// count teams from 0 while the label names count from 1.
void FBFILM::Redraw() {
  const FilmViewerState& v = FilmViewer;
  setWindowTitle(Text(v.Caption));
  Label("TeamLabel(1)")->setText(Text(v.TeamLabel[0]));
  Label("TeamLabel(2)")->setText(Text(v.TeamLabel[1]));
  Label("TeamScore(1)")->setText(Text(v.TeamScore[0]));
  Label("TeamScore(2)")->setText(Text(v.TeamScore[1]));
  Label("QuarterLabel")->setText(Text(v.QuarterLabel));
  Label("ClockLabel")->setText(Text(v.ClockLabel));
  Label("BallOnLabel")->setText(Text(v.BallOnLabel));
  Label("DownLabel")->setText(Text(v.DownLabel));
  Label("FinePrintOffenseLabel")->setText(Text(v.OffenseLabel));
  Label("FinePrintDefenseLabel")->setText(Text(v.DefenseLabel));
  Label("PlayLabel")->setText(Text(v.PlayLabel));
  QStringList lines;
  for (const std::string& line : v.PrintedLines) lines << Text(line);
  printed_->setText(lines.join(QLatin1Char('\n')));
}

// ---- FBTicker2011 ----

FBTicker2011::FBTicker2011(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBTicker2011"));
  setWindowTitle(QStringLiteral("Ten Minute Ticker"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0, 64, 0));
  setPalette(palette);
  setAutoFillBackground(true);
  list_ = Named(new QListWidget(this), "TickerList");
  list_->setFont(FixedFont(9));
  connect(NamedButton(this, "RefreshCommand", "Refresh"), &QPushButton::clicked, this, &FBTicker2011::Refresh);
  connect(NamedButton(this, "HideCommand", "Hide"), &QPushButton::clicked, this, &QWidget::hide);
  SizeAndPlaceDesignControls(*this, TickerDesign, TickerWidth, TickerHeight, FitFactor, FitCap, 8.0);
}

void FBTicker2011::Activate() { Refresh(); }

// The items are rebuilt before they are copied, so opening the window and pressing Refresh both
// show the current ticker.
void FBTicker2011::Refresh() {
  DisplayTicker2011();
  list_->clear();
  for (const std::string& item : TickerView.Items) list_->addItem(Text(item));
}

// ---- FbDualMonitor ----

FbDualMonitor::FbDualMonitor(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FbDualMonitor"));
  setWindowIcon(QApplication::windowIcon());
  for (int s = 0; s < 2; ++s) {
    offense_[s] = MakeGridTable(this);
    offense_[s]->setObjectName(QStringLiteral("OffenseLineupGrid(%1)").arg(s + 1));
    defense_[s] = MakeGridTable(this);
    defense_[s]->setObjectName(QStringLiteral("DefenseLineupGrid(%1)").arg(s + 1));
    // A copy for this pass of the loop, captured by value; the click handlers run long after s is
    // gone.
    const int side = s + 1;
    connect(offense_[s], &QTableWidget::cellClicked, this,
            [side](int row, int) { DualMonitorGridClick(true, side, row); });
    connect(defense_[s], &QTableWidget::cellClicked, this,
            [side](int row, int) { DualMonitorGridClick(false, side, row); });
    records_[s] = new QLabel(this);
    records_[s]->setObjectName(QStringLiteral("RecordLabel(%1)").arg(s + 1));
    records_[s]->setAlignment(Qt::AlignCenter);
    logos_[s] = new QLabel(this);
    logos_[s]->setObjectName(QStringLiteral("TeamImage(%1)").arg(s + 1));
  }
  box_ = Named(new QLabel(this), "BoxPicture");
  box_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box_->setTextFormat(Qt::PlainText);
  box_->setAutoFillBackground(true);
  // Must precede the resize, which takes its size from the values in DualMonitor.
  LoadDualMonitor();
  resize(Px(DualMonitor.WindowWidth), Px(DualMonitor.WindowHeight));
}

void FbDualMonitor::Activate() {
  // Places the window just past the right edge of the primary screen: on one 1920 pixels wide it
  // goes to x = 1921. With no primary screen it stays where it is.
  if (const QScreen* screen = QApplication::primaryScreen()) move(screen->geometry().width() + 1, 1);
  // Works out the contents that Draw then copies, so it has to come first.
  DualDisplay();
  Draw();
}

void FbDualMonitor::Draw() {
  setWindowTitle(Text(DualMonitor.Caption));
  // Converts a control's stored twips to pixels and takes over its visibility; the grids, records,
  // logos and box all go through it.
  auto place = [](QWidget* w, const FormControl& c) {
    w->setGeometry(Px(c.Left), Px(c.Top), Px(c.Width), Px(c.Height));
    w->setVisible(c.Visible);
  };
  for (int s = 0; s < 2; ++s) {
    const int side = s + 1;
    // Pairs each table with its data so that both grids of a side share one drawing path. The
    // comparison below picks the control name for the table in hand.
    const std::pair<QTableWidget*, const DisplayGrid*> grids[2] = {
        {offense_[s], &DualMonitor.OffenseGrids[side]}, {defense_[s], &DualMonitor.DefenseGrids[side]}};
    for (const auto& [table, grid] : grids) {
      const FormControl& c = DualMonitorForm.At(table == offense_[s] ? "OffenseLineupGrid" : "DefenseLineupGrid", side);
      place(table, c);
      QFont font = table->font();
      font.setPointSizeF(std::max(1.0, c.FontSize));
      table->setFont(font);
      ShowGridData(*table, grid->Data);
      ShowGridBackdrop(*table, grid->Look.BackColorBkg);
    }
    const FormControl& record = DualMonitorForm.At("RecordLabel", side);
    place(records_[s], record);
    records_[s]->setText(Text(record.Caption));
    records_[s]->setToolTip(Text(record.ToolTip));
    QFont font = records_[s]->font();
    font.setPointSizeF(std::max(1.0, record.FontSize));
    records_[s]->setFont(font);
    const FormControl& logo = DualMonitorForm.At("TeamImage", side);
    place(logos_[s], logo);
    // A logo Qt cannot read (a metafile) stays hidden.
    logos_[s]->setVisible(logo.Visible && ShowPictureFile(logos_[s], logo.Picture));
  }
  place(box_, DualMonitorForm.At("BoxPicture"));
  // Eight points, scaled with the window: a ScaleY of 1.5 gives 12.
  box_->setFont(FixedFont(8 * DualMonitor.ScaleY));
  QStringList lines;
  for (const std::string& line : DualMonitor.BoxLines) lines << Text(line);
  box_->setText(lines.join(QLatin1Char('\n')));
}

void FbDualMonitor::closeEvent(QCloseEvent* event) {
  // Tells the side-view code before Qt closes the window. The widget itself survives, since it is
  // not set to be deleted on closing.
  CloseDualMonitor();
  QWidget::closeEvent(event);
}

// Stores the new size back in twips, the unit the constructor reads it in. No control is moved
// here; Draw does that.
void FbDualMonitor::resizeEvent(QResizeEvent* event) {
  DualMonitor.WindowWidth = event->size().width() * TwipsPerPixel;
  DualMonitor.WindowHeight = event->size().height() * TwipsPerPixel;
  QWidget::resizeEvent(event);
}

// Has to run before any of these windows is opened by name, including the film viewer that the
// film list opens. The first four are modal dialogs; the dual monitor registers its own opener, so
// that it can stay open beside the game.
void RegisterSideViewWindows() {
  RegisterModalDialog<FbHighlightSettings>(HighlightSettingsWindowName);
  RegisterModalDialog<FbGameFilmList>(FilmListWindowName);
  RegisterModalDialog<FBFILM>("FBFILM");
  RegisterModalDialog<FBTicker2011>("FBTicker2011");
  RegisterWindow(DualMonitorWindowName, RegisteredWindow{
                                            [] {
                                              // No parent is given, so it is a top-level window of
                                              // its own. Opening it again while it is visible just
                                              // refreshes it through Activate.
                                              if (!g_dual) g_dual = new FbDualMonitor;
                                              g_dual->show();
                                              g_dual->Activate();
                                            },
                                            [] { return g_dual && g_dual->isVisible(); },
                                        });
  SetDualMonitorHider([] {
    // Does nothing when the window has never been opened.
    if (g_dual) g_dual->hide();
  });
  // Hands the wait loop over as a function, so the code that halts the game can wait without
  // handling Qt events itself.
  SetNowPlayingWaiter(WaitWhileHalted);
}

}  // namespace gv
