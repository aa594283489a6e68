/*
 * Shows a finished report page and turns clicks, keys and menu choices into calls to the report
 * core. The core keeps the page in ReportWindow, as cells measured in twips, and the box score
 * view in BoxView; this window only copies them onto widgets made once in the constructor.
 * Activate must run before each use: it has the core prepare the page, sizes the window and calls
 * Draw. A command changes the core's state first and then calls Draw, directly or through
 * RedrawAfterCommand or Scroll. The ways of closing meet in CloseAs, which tells the core how the
 * window was left and uses closing_ to run once per showing.
 */
#include "reports/windows/STATREPORT.h"
#include "platform/qt/GridTable.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

#include <algorithm>

#include "league/Edition.h"
#include "platform/ReadableColours.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/BoxView.h"
#include "reports/ReportDispatch.h"
#include "reports/ReportPage.h"
#include "reports/ReportSave.h"
#include "platform/ReportText.h"
#include "reports/windows/BoxViewControls.h"
#include "stats/GameDone.h"
#include "league/SettingsHooks.h"

namespace gv {

namespace {

// The fraction of a pixel is dropped, not rounded.
int Px(int twips) { return static_cast<int>(twips / TwipsPerPixel); }

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// Red sits in the lowest byte, the reverse of the usual RRGGBB order: 0xFF8000 gives red 0, green
// 128, blue 255.
QColor Colour(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Report columns are lined up with spaces, so the fixed-pitch hints matter where Courier New is
// not installed. Qt accepts only point sizes above zero, hence the floor of 1.
QFont ReportFont(int points, bool underline = false) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSize(std::max(1, points));
  font.setUnderline(underline);
  return font;
}

// Plain text keeps a "<" in a report line from being read as markup, and the filled background
// lets a cell show its BackColor. The label stays hidden until Place shows it.
QLabel* MakeLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAutoFillBackground(true);
  label->setTextFormat(Qt::PlainText);
  label->setMargin(0);
  label->hide();
  return label;
}

// Puts one cell of the page onto its label.
void Place(QLabel* label, const ReportCell& cell, int topOffset) {
  label->setText(Text(cell.Text));
  label->setFont(ReportFont(cell.FontSize, cell.Underline));
  QPalette palette = label->palette();
  // The stored text colour goes through ReadableOn together with the cell's background, so the
  // colour drawn may differ from ForeColor.
  palette.setColor(QPalette::WindowText, Colour(ReadableOn(cell.ForeColor, cell.BackColor)));
  palette.setColor(QPalette::Window, Colour(cell.BackColor));
  label->setPalette(palette);
  // Page coordinates start below the menu bar, so topOffset is added in pixels after the
  // conversion. Negative sizes become 0.
  label->setGeometry(Px(cell.Left), Px(cell.Top) + topOffset, std::max(0, Px(cell.Width)), std::max(0, Px(cell.Height)));
  label->setVisible(cell.Shown);
}

}  // namespace

// Makes the widgets once and connects them; positions, texts and visibility come later from
// Activate and Draw.
STATREPORT::STATREPORT(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("STATREPORT"));
  // The title band inside shows the report's own heading; the frame carries the program's name.
  setWindowTitle(QString::fromLatin1(ProductName));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  setFont(ReportFont(10));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);

  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("ReportMenus"));
  QMenu* file = menuBar_->addMenu(QStringLiteral("File"));
  file->setObjectName(QStringLiteral("FileMenu"));
  connect(file->addAction(QStringLiteral("Print")), &QAction::triggered, this, [this] { PrintCommand(); });
  connect(file->addAction(QStringLiteral("Disk")), &QAction::triggered, this, [this] { DiskCommand(); });
  connect(file->addAction(QStringLiteral("Html")), &QAction::triggered, this, [this] { HtmlCommand(); });
  QMenu* setup = menuBar_->addMenu(QStringLiteral("Setup"));
  setup->setObjectName(QStringLiteral("SetupMenu"));
  connect(setup->addAction(QStringLiteral("Report Header")), &QAction::triggered, this,
          [this] { ReportHeaderCommand(); });
  QMenu* sizes = setup->addMenu(QStringLiteral("Font Size"));
  sizes->setObjectName(QStringLiteral("FontSizeMenu"));
  // The menu shows sizes 6 to 14, but the command receives the index: "10" sends 5.
  for (int index = 1; index <= 9; ++index)
    connect(sizes->addAction(QString::number(index + 5)), &QAction::triggered, this,
            [this, index] { FontSizeCommand(index); });
  connect(setup->addAction(QStringLiteral("Game Preferences")), &QAction::triggered, this,
          [this] { GamePreferencesCommand(); });
  connect(setup->addAction(QStringLiteral("Gridvane Key")), &QAction::triggered, this,
          [this] { GridvaneKeyCommand(); });
  boxInfo_ = menuBar_->addAction(QStringLiteral("Box Info"));
  boxInfo_->setObjectName(QStringLiteral("BoxscoreInformationMenu"));
  connect(boxInfo_, &QAction::triggered, this, [] { BoxscoreInformationMenuClick(); });
  connect(menuBar_->addAction(QStringLiteral("Exit")), &QAction::triggered, this, [this] { ExitCommand(); });

  command1_ = new QPushButton(QStringLiteral("Print"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  // Push buttons in a QDialog are auto-default, so without this Enter could press Print.
  command1_->setAutoDefault(false);
  connect(command1_, &QPushButton::clicked, this, [this] { PrintCommand(); });
  command3_ = new QPushButton(QStringLiteral("Disk"), this);
  command3_->setObjectName(QStringLiteral("Command3"));
  command3_->setAutoDefault(false);
  connect(command3_, &QPushButton::clicked, this, [this] { DiskCommand(); });
  // The zero-size close button off the visible area; Esc presses it.
  command2_ = new QPushButton(QString(), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  command2_->setAutoDefault(false);
  command2_->setGeometry(-10, -10, 0, 0);
  connect(command2_, &QPushButton::clicked, this, [this] { CloseButtonCommand(); });

  band_ = MakeLabel(this, QStringLiteral("HeaderShape"));
  for (int s = 0; s < 2; ++s) {
    logos_[s] = MakeLabel(this, QStringLiteral("LogoImage%1").arg(s + 1));
    logos_[s]->setScaledContents(true);
  }
  title_ = MakeLabel(this, QStringLiteral("TeamLabel"));
  scoreGrid_ = new QTableWidget(this);
  scoreGrid_->setObjectName(QStringLiteral("ScoreGrid"));
  scoreGrid_->horizontalHeader()->hide();
  scoreGrid_->verticalHeader()->hide();
  scoreGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Without focus the grid cannot take the arrow and page keys, which scroll the report in
  // keyPressEvent.
  scoreGrid_->setFocusPolicy(Qt::NoFocus);
  scoreGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scoreGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scoreGrid_->setFrameShape(QFrame::NoFrame);
  scoreGrid_->setShowGrid(false);
  scoreGrid_->setTextElideMode(Qt::ElideNone);
  scoreGrid_->setStyleSheet(QStringLiteral("QTableWidget { background: black; color: white; }"));
  scoreGrid_->setFont(ReportFont(9));
  scoreGrid_->hide();

  for (int k = 1; k <= ReportLineLabelCount; ++k) {
    // The labels are numbered from 1, like the core's cells. Only the line labels get the event
    // filter, because only they answer a click with an action of their own.
    lines_.push_back(MakeLabel(this, QStringLiteral("STATLABEL%1").arg(k)));
    lines_.back()->installEventFilter(this);
  }
  for (int k = 1; k <= ReportLineLabelCount; ++k) tags_.push_back(MakeLabel(this, QStringLiteral("Hlab%1").arg(k)));
  for (int b = 1; b <= ReportHeadingBarCount; ++b)
    bars_.push_back(MakeLabel(this, QStringLiteral("BoldHeaderLabel%1").arg(b)));

  box_ = new BoxViewControls(this);
  // Draw sets the scroll bar from ReportWindow, while the box commands move BoxView. The two
  // values must be copied across before drawing or the bar would show the old range. The handlers
  // below therefore run the core command first and this second.
  const auto boxRedrawn = [this] {
    ReportWindow.ScrollMax = BoxView.ScrollMax;
    ReportWindow.ScrollPosition = BoxView.ScrollValue;
    Draw();
  };
  box_->onButton = [boxRedrawn](int index) {
    BoxButtonClick(index);
    boxRedrawn();
  };
  box_->onCell = [this](int index) {
    // Coming back from the film viewer the window shows the view as it was.
    if (BoxLabelClick(index) == BoxLabelClickResult::FilmOpened) Draw();
  };
  // A right click on the box controls closes the window just as one on the bare window does in
  // mousePressEvent.
  box_->onRightClick = [this] { CloseAs(static_cast<int>(ReportClose::KeepReport)); };
  box_->onSearch = [boxRedrawn] {
    BoxSearchCommandClick();
    boxRedrawn();
  };
  box_->onClear = [boxRedrawn] {
    BoxClearCommandClick();
    boxRedrawn();
  };
  box_->onFilmSearchChanged = [boxRedrawn] {
    DisplayBoxScore2014();
    boxRedrawn();
  };

  scroll_ = new QScrollBar(Qt::Vertical, this);
  scroll_->setObjectName(QStringLiteral("VScroll1"));
  // Scroll positions count from 1, matching the lower limit used for the wheel and the keys.
  scroll_->setMinimum(1);
  // A value equal to the stored position needs no new page, so only a real move reaches Scroll.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    if (value != ReportWindow.ScrollPosition) Scroll(value);
  });
}

STATREPORT::~STATREPORT() = default;

void STATREPORT::Activate() {
  // CloseAs leaves this true; without the reset a reused window would ignore every attempt to
  // close it.
  closing_ = false;
  // The menu bar's height, turned from pixels into twips, is set before ActivateReportWindow so
  // that the core has it when it prepares the page.
  BoxView.ReservedTop = menuBar_->sizeHint().height() * TwipsPerPixel;
  ActivateReportWindow();
  const ReportWindowState& W = ReportWindow;
  // setFixedSize at an earlier showing also set a minimum size. It is lifted so that setGeometry
  // can make the window smaller, and the new size is then fixed.
  setMinimumSize(0, 0);
  setGeometry(Px(W.WindowLeft), Px(W.WindowTop), Px(W.WindowWidth), Px(W.WindowHeight));
  setFixedSize(Px(W.WindowWidth), Px(W.WindowHeight));
  boxInfo_->setEnabled(W.BoxInfoEnabled);
  Draw();
}

// Copies the whole of ReportWindow onto the widgets and computes no page content, so it can be
// repeated freely. Whatever changes the page must have done so before this runs.
void STATREPORT::Draw() {
  const ReportWindowState& W = ReportWindow;
  const int top = menuBar_->sizeHint().height();
  const int width = Px(W.WindowWidth);
  const int height = Px(W.WindowHeight);
  menuBar_->setGeometry(0, 0, width, top);
  const int scrollWidth = Px(ReportScrollBarWidth);
  // "Print" and "Disk" stand at the right end of the menu bar's row, where the menus leave room:
  // a report's first line or heading runs the page's width beneath them, and the box score's
  // logos stand below them.
  const int buttonsEnd = width - 5;
  const int buttonHeight = std::max(1, top - 2);
  // With a window 800 pixels wide buttonsEnd is 795: Print covers 625 to 705 and Disk 710 to 790,
  // five pixels apart.
  command1_->setGeometry(buttonsEnd - 170, 1, 80, buttonHeight);
  command3_->setGeometry(buttonsEnd - 85, 1, 80, buttonHeight);
  scroll_->setGeometry(width - scrollWidth, top, scrollWidth, std::max(0, height - top));
  {
    // Changing the range or value would emit valueChanged and could lead through Scroll back into
    // Draw. The maximum goes first, since a position above the old maximum would be cut down to
    // it.
    const QSignalBlocker block(scroll_);
    scroll_->setMaximum(W.ScrollMax);
    scroll_->setValue(W.ScrollPosition);
  }

  band_->setGeometry(0, top, std::max(0, width - scrollWidth), Px(W.HeaderBandHeight));
  QPalette bandPalette = band_->palette();
  bandPalette.setColor(QPalette::Window, Qt::black);
  band_->setPalette(bandPalette);
  band_->setVisible(W.HeaderBandShown);
  for (int s = 0; s < 2; ++s) {
    // The core counts the logos from 1, logos_ from 0.
    const ReportLogo& logo = W.Logos[s + 1];
    if (logo.Shown) {
      // If the path cannot be mapped or the file cannot be loaded, the pixmap stays empty and
      // replaces the logo of the previous report.
      QPixmap picture;
      if (const auto host = MapPath(logo.File)) picture.load(QString::fromStdString(host->string()));
      logos_[s]->setPixmap(picture);
    } else {
      logos_[s]->clear();
    }
    logos_[s]->setGeometry(Px(logo.Left), Px(logo.Top) + top, Px(logo.Width), Px(logo.Height));
    logos_[s]->setVisible(logo.Shown);
  }
  Place(title_, W.Title, top);
  // Place has just set the fixed-pitch font. The title gets bold Arial instead, in the size the
  // cell asks for.
  title_->setFont([&] {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(std::max(1, W.Title.FontSize));
    f.setBold(true);
    return f;
  }());
  title_->setAlignment(W.TitleCentred ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
  // A box score's title band runs the window's width through the logos' corners: the logos
  // stand in front of it, whole.
  for (QLabel* logo : logos_)
    if (!logo->isHidden()) logo->raise();
  // Place has also set the cell's own colours, so this must follow it: over the black band the
  // title is always white on black.
  if (W.HeaderBandShown) {
    QPalette p = title_->palette();
    p.setColor(QPalette::Window, Qt::black);
    SetTextColour(p, QPalette::WindowText, Qt::white);
    title_->setPalette(p);
  }

  const ReportLineScore& grid = W.LineScore;
  if (grid.Shown && !grid.ColumnWidths.empty()) {
    scoreGrid_->setColumnCount(static_cast<int>(grid.ColumnWidths.size()));
    scoreGrid_->setRowCount(3);
    for (int c = 0; c < scoreGrid_->columnCount(); ++c) {
      scoreGrid_->setColumnWidth(c, Px(grid.ColumnWidths[static_cast<std::size_t>(c)]));
      for (int r = 0; r < 3; ++r) {
        // The table owns its items, and setItem deletes the one it replaces, so repeated drawing
        // does not pile them up. Trimming matters for the right-aligned columns, where trailing
        // spaces would push the numbers to the left.
        auto* item = new QTableWidgetItem(
            Text(grid.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]).trimmed());
        item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        scoreGrid_->setItem(r, c, item);
      }
    }
    // Three rows share the grid's height; the font is made small enough for a row, so the
    // home team's row is not cut off below the visitors'.
    const int rowHeight = std::max(1, Px(grid.Height) / 3);
    QFont font = ReportFont(9);
    // Starts from the height of the 9 point font and takes off one pixel at a time until the text
    // fits with two pixels to spare, stopping at size 6. A grid 45 pixels high gives rows of 15,
    // so the font's height may be at most 13.
    for (int pixels = QFontMetrics(font).height(); pixels > 6 && QFontMetrics(font).height() > rowHeight - 2; --pixels)
      font.setPixelSize(pixels - 1);
    scoreGrid_->setFont(font);
    // The header's default minimum could be larger than rowHeight and would stretch the rows past
    // the grid's height.
    scoreGrid_->verticalHeader()->setMinimumSectionSize(1);
    for (int r = 0; r < 3; ++r) scoreGrid_->setRowHeight(r, rowHeight);
    scoreGrid_->setGeometry(Px(grid.Left), Px(grid.Top) + top, Px(grid.Width), Px(grid.Height));
  }
  scoreGrid_->setVisible(grid.Shown);

  // The loop covers unused cells as well, because Place is what hides a line left over from a
  // longer page.
  for (int k = 1; k <= ReportLineLabelCount; ++k) {
    Place(LineLabel(k), W.Lines[k], top);
    Place(TagLabel(k), W.Tags[k], top);
  }
  for (int b = 1; b <= ReportHeadingBarCount; ++b) {
    // The raising order sets what lies on top: shown bars above the lines, then shown tags above
    // the bars, and last the scroll bar and the two buttons, which must stay clickable.
    Place(Bar(b), W.Bars[b], top);
    if (W.Bars[b].Shown) Bar(b)->raise();
  }
  for (int k = 1; k <= ReportLineLabelCount; ++k)
    if (W.Tags[k].Shown) TagLabel(k)->raise();
  box_->Draw(W.TabbedView == 1, top);
  scroll_->raise();
  command1_->raise();
  command3_->raise();
}

// The flag must be set before ShowReport, which runs with it; Draw then brings the resulting page
// onto the labels. The disk and HTML commands end here, while printing leaves the window
// untouched.
void STATREPORT::RedrawAfterCommand() {
  GameDone.ReportScrollRedraw = 1;
  ShowReport();
  Draw();
}

void STATREPORT::PrintCommand() { PrintReport(); }

void STATREPORT::DiskCommand() {
  SaveReportToDisk();
  RedrawAfterCommand();
}

void STATREPORT::HtmlCommand() {
  HtmlStatReportChoice();
  RedrawAfterCommand();
}

void STATREPORT::ReportHeaderCommand() { OpenWindowByName(ReportHeaderWindowName); }

void STATREPORT::FontSizeCommand(int index) {
  SetReportFontSize(index);
  Draw();
}

void STATREPORT::GamePreferencesCommand() { OpenWindowByName(GameSetupWindowName); }

void STATREPORT::GridvaneKeyCommand() { OpenWindowByName(SymbolKeyWindowName); }

// The first call in a showing wins; closing_ is set before anything else so that a close event
// raised on the way out does not tell the core a second time. Draw shows what CloseReportWindow
// left in ReportWindow before the window hides. The base class's done() then ends the dialog, with
// Rejected whatever the reason.
void STATREPORT::CloseAs(int how) {
  if (closing_) return;
  closing_ = true;
  CloseReportWindow(static_cast<ReportClose>(how));
  Draw();
  hide();
  QDialog::done(QDialog::Rejected);
}

void STATREPORT::ExitCommand() { CloseAs(static_cast<int>(ReportClose::ExitReport)); }

void STATREPORT::CloseButtonCommand() { CloseAs(static_cast<int>(ReportClose::CloseButton)); }

// The core decides what a line does. After a film or an idle click the window stays open; Close
// leaves it the same way as a right click.
void STATREPORT::ClickLine(int index) {
  switch (ClickReportLine(index)) {
    case ReportLineClickResult::FilmOpened:
    case ReportLineClickResult::Nothing:
      break;
    case ReportLineClickResult::Close:
      CloseAs(static_cast<int>(ReportClose::KeepReport));
      break;
  }
}

// The scroll bar, wheel and keys meet here. Draw sets the bar to the new position with its signals
// blocked, so a key press does not come back as a second scroll.
void STATREPORT::Scroll(int value) {
  ScrollReportTo(value);
  Draw();
}

// Esc is passed on as a press of the hidden button, so the core hears CloseButton and not
// ExitReport. The base reject() is not called, because CloseAs ends the dialog.
void STATREPORT::reject() { command2_->click(); }

// The frame's close box counts as Exit and is the only way out that also shows the loading advice.
// The base handler is left out because it would call reject() and so report CloseButton. When
// CloseAs is already under way the event is simply accepted.
void STATREPORT::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    CloseAs(static_cast<int>(ReportClose::ExitReport));
    ShowFastLoadingAdvice();
  }
  event->accept();
}

// Reached by presses on the bare window, and by those its child widgets pass on. A left press on a
// report line is taken by eventFilter first; other mouse buttons do nothing here.
void STATREPORT::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    CloseAs(static_cast<int>(ReportClose::KeepReport));
  } else if (event->button() == Qt::LeftButton) {
    CloseAs(static_cast<int>(ReportClose::WindowClick));
  }
}

void STATREPORT::wheelEvent(QWheelEvent* event) {
  // A wheel notch is 120 units and moves three lines, with positive values meaning up. From
  // position 10 one notch up gives 7, and two notches down give 10 + 6 = 16. Less than a notch
  // gives 0 steps and no scrolling. std::clamp needs ScrollMax to be at least 1.
  const int steps = event->angleDelta().y() / 120;
  if (steps != 0) Scroll(std::clamp(ReportWindow.ScrollPosition - 3 * steps, 1, ReportWindow.ScrollMax));
  event->accept();
}

// The arrow and page keys scroll the report, as the wheel does.
void STATREPORT::keyPressEvent(QKeyEvent* event) {
  const ReportWindowState& W = ReportWindow;
  int to = W.ScrollPosition;
  switch (event->key()) {
    case Qt::Key_Up: to -= 1; break;
    case Qt::Key_Down: to += 1; break;
    // The floor of 1 keeps the page keys moving even when LinesPerPage is 0.
    case Qt::Key_PageUp: to -= std::max(1, W.LinesPerPage); break;
    case Qt::Key_PageDown: to += std::max(1, W.LinesPerPage); break;
    case Qt::Key_Home: to = 1; break;
    case Qt::Key_End: to = W.ScrollMax; break;
    // Other keys return before the scrolling below. Esc must reach QDialog, which answers it with
    // reject().
    default: QDialog::keyPressEvent(event); return;
  }
  // At position 40 with 25 lines a page and a maximum of 60, Page Down asks for 65 and lands on
  // 60.
  Scroll(std::clamp(to, 1, W.ScrollMax));
  event->accept();
}

// Finds the number of the clicked line by comparing the label with each line label in turn.
// Returning true uses up the press; otherwise it could travel on to mousePressEvent and close the
// window as a WindowClick. Right presses are not held back, so they can still close it.
bool STATREPORT::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::LeftButton) {
      for (int k = 1; k <= ReportLineLabelCount; ++k)
        if (watched == LineLabel(k)) {
          ClickLine(k);
          return true;
        }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Registered under the shared constant, so code that opens the report by that name gets this
// window.
void RegisterStatReportWindow() { RegisterModalDialog<STATREPORT>(ReportWindowName); }

}  // namespace gv
