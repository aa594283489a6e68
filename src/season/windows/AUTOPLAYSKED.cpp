/*
 * Draws the season schedule window from shared state and turns clicks, menu choices, timers and
 * pointer moves into calls on the season code. The constructor builds the widgets once; after
 * that, handlers change AutoplaySked, Season or the now-playing state, and Paint copies that state
 * back onto the widgets, so the widgets hold little of their own. Controls are looked up by name
 * and index, with positions in twips that are turned into pixels here. Paint sets painting_ while
 * it works, so the signals its own changes raise are ignored. Two timers run beside this: one
 * starts pending games, the other counts down a halt between plays. The fitting helpers at the top
 * shrink or widen texts and remember their results on the widget as properties.
 */
#include "season/windows/AUTOPLAYSKED.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "display/sideviews/NowPlayingBox.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/SessionFlags.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainLayout.h"
#include "league/WindowLook.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/qt/InputBlock.h"
#include "platform/qt/GridTable.h"
#include "platform/qt/TextFit.h"
#include "season/AutoplayLayout.h"
#include "season/AutoplayRun.h"
#include "season/HoverBox.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"

namespace gv {

namespace {

constexpr double SizeFactor = 1.0;
constexpr double SizeCap = 0.97;
// Height of the menu bar in screen pixels. The constructor passes it to the sizing call in twips,
// adds it to the window's height and starts body_ below it, so positions inside body_ do not count
// the bar.
constexpr int MenuBarPixels = 24;

// The controls of one game box, in the order they are stacked (the weekday label on top).
const char* const BoxStack[] = {"GameShape",          "VisitorShape",           "HomeShape",
                                "VisitorLabel",       "HomeLabel",              "VisitorRecordLabel",
                                "HomeRecordLabel",    "GamePlayCommand",        "GameAutoCommand",
                                "GameBoxCommand",     "VisitorGameCoachCommand", "HomeGameCoachCommand",
                                "GameLabel",          "GameShapeVisitorImage",  "GameShapeHomeImage",
                                "DayLabel"};

// Captions and list entries held as code page 1252 text go through here. Font names and control
// names are turned into QString without this step.
QString Q(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// A leaders' grid shares its width out by what its texts need in its font: the team and the
// figure whole, the name the rest. Where a name does not fit that way, the grid takes the
// largest font, down to six points, at which it does; no grid scrolls across.
void AutoplayFitLeaderColumns(QTableWidget& grid) {
  grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Room a cell loses beside its text: the style's focus margin plus one pixel on both sides, and
  // two pixels to spare. It is added to each measured column, so a text that just fits is not cut
  // short.
  const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 2;
  const int room = grid.viewport()->width();
  // Each fit starts again from the grid's own font, so a grid laid out narrow once is not left
  // small for good.
  if (!grid.property("AutoplayLeaderPoints").isValid()) grid.setProperty("AutoplayLeaderPoints", grid.font().pointSizeF());
  // The first call stores the grid's font size in a property, and each later call starts from that
  // stored size rather than from the size an earlier fit left behind.
  const double designed = grid.property("AutoplayLeaderPoints").toDouble();
  QFont font = grid.font();
  int name = 0, team = 0, figure = 0;
  // Tries sizes downward in half points, for example 8, 7.5, 7 and so on. The loop ends at the
  // first size where the three columns fit, or at six points or less even if they do not. A grid
  // designed at six points or below is measured once and keeps its size.
  for (double points = designed;; points -= 0.5) {
    font.setPointSizeF(points);
    const QFontMetrics metrics(font);
    auto widest = [&](int c, int fromRow) {
      int w = 0;
      for (int r = fromRow; r < grid.rowCount(); ++r)
        if (const QTableWidgetItem* item = grid.item(r, c)) {
          // Blanks at the end of a text take no part in the measuring, so padded entries do not
          // force a smaller font.
          QString text = item->text();
          while (text.endsWith(QLatin1Char(' '))) text.chop(1);
          w = std::max(w, metrics.horizontalAdvance(text));
        }
      return w + margins;
    };
    // The name column is measured from row 1 on: what row 0 holds there does not count, so a long
    // text in it cannot shrink the whole grid. The other two columns count row 0 as well.
    name = widest(0, 1);
    team = widest(1, 0);
    figure = widest(2, 0);
    if (name + team + figure <= room || points <= 6.0) break;
  }
  if (font.pointSizeF() != grid.font().pointSizeF()) {
    grid.setFont(font);
    // Bold items carry a font of their own, which a change of the grid's font does not reach. They
    // are given the new size here, or they would stay at the old one. Items that are not bold are
    // left alone.
    for (int r = 0; r < grid.rowCount(); ++r)
      for (int c = 0; c < grid.columnCount(); ++c)
        if (QTableWidgetItem* item = grid.item(r, c); item != nullptr && item->font().bold()) {
          QFont bold = font;
          bold.setBold(true);
          item->setFont(bold);
        }
  }
  grid.setColumnWidth(1, team);
  grid.setColumnWidth(2, figure);
  // The name column takes what the other two leave. With 200 pixels of room, a team of 40 and a
  // figure of 50 it gets 110. The lower limit of 1 keeps the width positive when the other two
  // already fill the grid.
  grid.setColumnWidth(0, std::max(room - team - figure, 1));
}
// Turns twips into pixels and cuts the fraction off, so a size below one pixel becomes 0. Callers
// that need a widget with some extent wrap the result in a std::max.
int Px(double twips) { return static_cast<int>(twips / TwipsPerPixel); }

// A label that answers a click (the weekday label of a game box).
class ClickLabel final : public QLabel {
 public:
  using QLabel::QLabel;
  // May be left empty, in which case a click does nothing. Only the left button calls it, on the
  // press and not on the release.
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (onClick && event->button() == Qt::LeftButton) onClick();
  }
};

// Each paint starts a control from the font the layout gives it, so a text shrunk to fit once
// does not leave its control small for good, and every platform starts from the same size.
void AutoplayDesignFont(QWidget& w, const FormControl& c) {
  // A size of zero or less means the layout gives no font, and the widget keeps the one it has.
  // Otherwise the font is set only where it differs, as setting it makes the widget lay out its
  // text again.
  if (c.FontSize <= 0) return;
  QFont font = w.font();
  if (!c.FontName.empty()) font.setFamily(QString::fromStdString(c.FontName));
  font.setPointSizeF(c.FontSize);
  font.setBold(c.FontBold);
  if (font != w.font()) w.setFont(font);
}

// A caption the layout's box is too narrow for (a week number after "Play Through Week", a
// platform's wider letters): a control of the command column grows within the column, a push
// button about its middle and a check box to the right; what still does not fit takes a
// smaller font, never below six points.
void AutoplayFitCaption(QAbstractButton& button, bool mayWiden) {
  if (button.text().trimmed().isEmpty()) return;
  // Style and style sheet must be applied before measuring, since they can change the font the
  // widths are taken from.
  button.ensurePolished();
  const int needs = ButtonCaptionWidth(button, button.font());
  const int high = CaptionLettersHeight(button.font());
  const QWidget* column = button.parentWidget();
  if (mayWiden && column != nullptr && (needs > button.width() || high > button.height())) {
    constexpr int Edge = 4;  // pixels kept clear of the column's sides
    QRect box = button.geometry();
    if (high > box.height()) {
      const int middle = box.top() + box.height() / 2;
      // Grows the box equally up and down about its middle, stopping at the column's top or
      // bottom. With top 10, height 16 and letters 21 high, the middle is 18 and half is 11, so
      // the box becomes 22 high from top 7.
      const int half = std::min({(high + 1) / 2, middle, column->height() - middle});
      if (2 * half > box.height()) box = QRect(box.left(), middle - half, box.width(), 2 * half);
    }
    if (qobject_cast<QCheckBox*>(&button) != nullptr) {
      // A check box keeps its left edge, so its tick stays in line with what is above and below.
      // At left 10 in a column 120 wide it can grow to 106 at most, and it is not made narrower
      // than it was.
      box.setWidth(std::max(box.width(), std::min(needs, column->width() - Edge - box.left())));
    } else {
      const int middle = box.left() + box.width() / 2;
      // Half the new width is limited by the nearer side of the column, so the button keeps its
      // middle. At left 10 and width 60 the middle is 40; a caption needing 81 asks for 41 each
      // way, the left side allows 36, and the button becomes 72 wide from left 4.
      const int half = std::min({(needs + 1) / 2, middle - Edge, column->width() - Edge - middle});
      if (2 * half > box.width()) box = QRect(middle - half, box.top(), 2 * half, box.height());
    }
    if (box != button.geometry()) button.setGeometry(box);
  }
  // Runs after the widening, so the font shrinks only for what the larger box still cannot hold.
  FitButtonCaption(button, 6);
}

// The game's line under a panel (the betting line, a streak, the star of the game, up to sixty
// letters) in the largest font, at most the layout's, at which it fits its box: on one line,
// or broken at a blank onto two when that lets a larger font fit (after a comma or colon where
// equal). Returns the text to show and sets the label's font.
QString AutoplayGameLineText(QLabel& label, const QString& text) {
  constexpr double FinerStep = 0.05;
  const QSize room = label.contentsRect().size();
  // Names everything the search depends on: the text, the room and the font size on entry. That
  // size has to be the layout's, not one shrunk earlier, which is why PaintControl resets the font
  // before calling here.
  const QString key =
      QStringLiteral("%1|%2x%3|%4").arg(text).arg(room.width()).arg(room.height()).arg(label.font().pointSizeF());
  QString best = text;
  double bestPoints = 0;
  // The search measures the text many times, so its last result is kept on the label and reused
  // while the key stays the same.
  if (label.property("AutoplayLineKey").toString() == key) {
    best = label.property("AutoplayLineText").toString();
    bestPoints = label.property("AutoplayLinePoints").toDouble();
  } else {
    const QFont font = label.font();
    bestPoints = FittingPointSize(font, text, room.width(), room.height());
    bool bestAfterMark = false;
    // Breaking the line is tried only when the whole text does not fit at the layout's size.
    if (bestPoints < font.pointSizeF()) {
      for (int at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
        const QString first = text.left(at).trimmed(), second = text.mid(at + 1).trimmed();
        if (first.isEmpty() || second.isEmpty()) continue;
        const QString two = first + QLatin1Char('\n') + second;
        const double points = FittingPointSize(font, two, room.width(), room.height());
        const bool afterMark = first.endsWith(QLatin1Char(',')) || first.endsWith(QLatin1Char(':'));
        // A break must gain more than a hundredth of a point to win, or tie and stand after a
        // comma or colon when the best so far does not. If one line fits at 7 and a break gives 8,
        // the break is taken; a later break after a comma, also at 8, replaces it, and a further
        // comma at 8 does not.
        if (points > bestPoints + 0.01 || (points > bestPoints - 0.01 && afterMark && !bestAfterMark)) {
          best = two;
          bestPoints = points;
          bestAfterMark = afterMark;
        }
      }
    }
    // The search above goes by quarter points; the largest size that fits may lie a little
    // above (a screen may draw neighbouring sizes alike; a finer one tells them apart).
    for (QFont trial = font; bestPoints + FinerStep <= font.pointSizeF();) {
      trial.setPointSizeF(bestPoints + FinerStep);
      if (FittingPointSize(trial, best, room.width(), room.height()) < trial.pointSizeF()) break;
      bestPoints += FinerStep;
    }
    label.setProperty("AutoplayLineKey", key);
    label.setProperty("AutoplayLineText", best);
    label.setProperty("AutoplayLinePoints", bestPoints);
  }
  if (bestPoints < label.font().pointSizeF()) {
    QFont smaller = label.font();
    smaller.setPointSizeF(bestPoints);
    label.setFont(smaller);
  }
  return best;
}

// MakeControl picks the widget's kind by such parts of its name, so renaming a control can change
// what gets built for it.
bool IsButton(const std::string& name) { return name.find("Command") != std::string::npos; }
// GameShape is a frame with a fill and a border, while GameShapeVisitorImage falls through to a
// plain label that can carry a picture.
bool IsShape(const std::string& name) { return name.find("Shape") != std::string::npos && name.find("Image") == std::string::npos; }

}  // namespace

AUTOPLAYSKED::AUTOPLAYSKED(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AUTOPLAYSKED"));
  setWindowTitle(QString::fromLatin1(AutoplaySkedTitle));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this);

  const WindowSizing sizing = SizeWindowWithMenuBarAtLoad(AutoplayDesignWidth, AutoplayDesignHeight, SizeFactor,
                                                          SizeCap, MenuBarPixels * TwipsPerPixel);
  AutoplaySked.WindowWidth = sizing.Width;
  AutoplaySked.WindowHeight = sizing.Height;
  LoadAutoplaySked();
  setFixedSize(Px(sizing.Width), Px(sizing.Height) + MenuBarPixels);
  // Parent of the whole layout except the menu bar. Its origin is the layout's origin, so control
  // positions can be used in it directly.
  body_ = new QWidget(this);
  body_->setGeometry(0, MenuBarPixels, width(), height() - MenuBarPixels);

  // The containers are made before any control, because MakeControl asks Container for a parent
  // and needs these pointers set.
  frame1_ = Named(new QFrame(body_), "Frame1");
  outside_ = Named(new QFrame(body_), "AutoplayOutsidePicture");
  static_cast<QFrame*>(outside_)->setFrameShape(QFrame::Box);
  inside_ = Named(new QWidget(outside_), "AutoplayInsidePicture");
  scroll_ = Named(new QScrollBar(Qt::Vertical, outside_), "AutoPlayScroll");
  // Paint moves the bar itself when it shows the stored scroll value. Without this check that
  // would count as a scroll by the user and start another Paint inside the first.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    if (painting_) return;
    AutoPlayScrollChange(value);
    Paint();
  });

  mouseBox_ = Named(new QFrame(body_), "MouseBox");
  static_cast<QFrame*>(mouseBox_)->setFrameShape(QFrame::Box);
  mouseBox_->setAutoFillBackground(true);
  mouseBox_->hide();

  // Every control of the command panel and the week, the boxes' controls in their stacking order.
  for (const auto& [key, container] : AutoplaySked.Container)
    if (container == "" || container == "Frame1" || container == "AutoplayOutsidePicture" || container == "MouseBox")
      MakeControl(container, key.first, key.second);
  // Qt draws a later sibling over an earlier one, so creating each box's controls in BoxStack
  // order is what stacks them. The loop above leaves out the controls of AutoplayInsidePicture,
  // since they would come in the map's order there.
  for (int box = 0; box <= LastGamePanel; ++box)
    for (const char* name : BoxStack) MakeControl("AutoplayInsidePicture", name, box);

  // The schedule grid: the layout gives it no place, so it is kept filled but not shown.
  grid_ = Named(MakeGridTable(body_), "Grid");
  gridBlock_ = new InputBlock(*grid_);
  frame1Block_ = new InputBlock(*frame1_);
  grid_->hide();
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int col) {
    AutoplayGridClick(row, col);
    Activate();
  });
  // The order matters here: MakeMouseBox puts its filter on leaderTab_ and on labels in controls_,
  // and raises the hover box above its siblings, so it runs after those exist.
  MakeTabs();
  MakeMenus();
  MakeMouseBox();

  stepTimer_ = new QTimer(this);
  stepTimer_->setObjectName(QStringLiteral("Timer1"));
  // Asks for a tick every millisecond while the window is shown, so a pending game starts almost
  // at once. StepTimerTimeout therefore returns early when there is nothing to do.
  stepTimer_->setInterval(1);
  connect(stepTimer_, &QTimer::timeout, this, [this] { StepTimerTimeout(); });
  nowPlayingTimer_ = new QTimer(this);
  nowPlayingTimer_->setObjectName(QStringLiteral("NowPlayingTimer"));
  nowPlayingTimer_->setInterval(1000);
  connect(nowPlayingTimer_, &QTimer::timeout, this, [this] { NowPlayingTimerTimeout(); });
  // The waiter can be called after the window is gone, so it holds a QPointer, which turns null on
  // deletion. In that case the halt is ended at once, as there is no window left to wait in.
  QPointer<AUTOPLAYSKED> self(this);
  SetNowPlayingWaiter([self] {
    if (self) self->WaitWhileHalted();
    else NowPlayingContinue();
  });
}

// Common path for button and team list clicks: run the command, then show its result. A command
// may set Season.WindowHidden to send the window away; it is then hidden without being drawn
// first.
void AUTOPLAYSKED::Act(const std::function<void()>& command) {
  command();
  if (Season.WindowHidden) {
    hide();
    return;
  }
  Paint();
}

void AUTOPLAYSKED::StepTimerTimeout() {
  // WaitWhileHalted runs the event loop, so this timer can fire during a halt. The check on a
  // running step keeps a second one from starting inside the first.
  if (Session.AutoplayNextPending != "Y" || AutoplayStepRunning()) return;
  AutoplayStepTimerTick();
  // A tick that leaves the request pending changes nothing on screen. Returning here avoids a full
  // Paint on each millisecond tick.
  if (Session.AutoplayNextPending == "Y" && !Season.WindowHidden) return;  // nothing was started
  if (Season.WindowHidden) hide();
  else Paint();
}

void AUTOPLAYSKED::NowPlayingTimerTimeout() {
  // The countdown reports false when it is over, and the timer stops. Paint follows in both cases,
  // so the last state is shown too.
  if (!AutoplayCountdownTick()) nowPlayingTimer_->stop();
  Paint();
}

// Holds the caller until the halt ends while the window stays usable. It returns when
// HighlightPauseOn is no longer 1, which a button or the countdown can bring about, or when the
// window is hidden or the program closes.
void AUTOPLAYSKED::WaitWhileHalted() {
  if (NowPlayingBox.ResumeCountdownActive == 1) nowPlayingTimer_->start();
  Paint();
  while (NowPlayingBox.HighlightPauseOn == 1) {
    // With the window gone there is nothing left to click, so the halt is released here; otherwise
    // the loop could wait without end.
    if (QCoreApplication::closingDown() || !isVisible()) {
      NowPlayingContinue();
      break;
    }
    // Sleeps until an event arrives instead of spinning. The countdown timer's ticks count as
    // events and wake it.
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  nowPlayingTimer_->stop();
}

void AUTOPLAYSKED::showEvent(QShowEvent* event) {
  // Must be cleared on showing: Act would otherwise hide the window again after the next command.
  Season.WindowHidden = false;
  NowPlaying.NowPlayingView = true;
  stepTimer_->start();
  QDialog::showEvent(event);
}

void AUTOPLAYSKED::hideEvent(QHideEvent* event) {
  NowPlaying.NowPlayingView = false;
  // Both timers rest while the window is hidden, so no game is started from here until showEvent
  // starts stepTimer_ again.
  stepTimer_->stop();
  nowPlayingTimer_->stop();
  QDialog::hideEvent(event);
}

// Turns a container's name from the layout into the widget that plays its part. An empty or
// unknown name gives body_.
QWidget* AUTOPLAYSKED::Container(const std::string& name) {
  if (name == "Frame1") return frame1_;
  if (name == "AutoplayOutsidePicture") return outside_;
  if (name == "AutoplayInsidePicture") return inside_;
  if (name == "MouseBox") return mouseBox_;
  return body_;
}

// Builds one widget, connects its clicks and files it in controls_ under name and index. Text,
// place, colours and visibility are not set here; PaintControl does that from the layout.
void AUTOPLAYSKED::MakeControl(const std::string& container, const std::string& name, int index) {
  static const char* const Special[] = {"Frame1", "AutoplayOutsidePicture", "AutoplayInsidePicture", "AutoPlayScroll",
                                        "StandTab", "LeaderTab", "MouseBox"};
  // These names have widgets of their own made elsewhere in the class, so a second one must not be
  // made for them.
  for (const char* s : Special)
    if (name == s) return;
  const auto key = std::make_pair(name, index);
  if (controls_.count(key) != 0) return;
  QWidget* parent = Container(container);
  QWidget* w = nullptr;
  if (name == "OpeningCheck") {
    auto* check = new QCheckBox(QStringLiteral("Opening Screen"), parent);
    connect(check, &QCheckBox::clicked, this, [](bool ticked) { OpeningCheckClick(ticked); });
    w = check;
  } else if (name == "SelectTeamList") {
    auto* list = new QListWidget(parent);
    connect(list, &QListWidget::itemClicked, this,
            [this, list](QListWidgetItem* item) {
              // Rows count from 0 in the list widget, but the command expects entries from 1: a
              // click on the top row sends 1.
              const int entry = list->row(item) + 1;
              Act([entry] { RunAutoplayCommand("SelectTeamList", entry); });
            });
    w = list;
  } else if (IsButton(name)) {
    auto* button = new QPushButton(parent);
    // Push buttons in a QDialog are auto-default, which lets the Enter key press one. Turning this
    // off keeps Enter from starting a game or a command by accident.
    button->setAutoDefault(false);
    std::function<void()> act;
    if (name == "Command4") act = [] { NextAutoplayWeek(); };
    else if (name == "Command5") act = [] { PreviousAutoplayWeek(); };
    else if (name == "VisitorGameCoachCommand") act = [index] { GameCoachClick(index, 1); };
    else if (name == "HomeGameCoachCommand") act = [index] { GameCoachClick(index, 2); };
    else if (name == "GameBoxCommand") act = [this, index] { GameBoxClick(index), Activate(); };
    else act = [name, index] { RunAutoplayCommand(name, index); };
    connect(button, &QPushButton::clicked, this, [this, act] { Act(act); });
    w = button;
  } else if (IsShape(name)) {
    auto* frame = new QFrame(parent);
    frame->setAutoFillBackground(true);
    w = frame;
  } else if (name == "MouseBoxStats" || name == "MouseBoxScoring" || name == "MouseBoxX") {
    auto* label = new ClickLabel(parent);
    label->onClick = [this, name] {
      if (name == "MouseBoxStats") MouseBoxStatsClick();
      else if (name == "MouseBoxScoring") MouseBoxScoringClick();
      else HideMouseBox();
      Paint();
    };
    w = label;
  } else if (name == "DayLabel") {
    auto* label = new ClickLabel(parent);
    label->onClick = [this, index] {
      DayLabelClick(index);
      Activate();
    };
    w = label;
  } else {
    w = new QLabel(parent);
  }
  // A control that exists once gets its bare name, and one with several indexes gets the index
  // too, such as GameLabel_3. Paint finds OpeningCheck by its bare name.
  w->setObjectName(index == 0 && AutoplaySked.Controls.Indexes(name).size() <= 1
                       ? QString::fromStdString(name)
                       : QStringLiteral("%1_%2").arg(QString::fromStdString(name)).arg(index));
  controls_[key] = w;
}

void AUTOPLAYSKED::MakeTabs() {
  standTab_ = Named(new QTabWidget(body_), "StandTab");
  // The pages are added before the signal is connected, since the first addTab already emits
  // currentChanged.
  for (const char* caption : {"Divisions 1-8", "Divisions 9-16", "Divisions 11-18"})
    standTab_->addTab(new QWidget, QString::fromLatin1(caption));
  // One pair of lists serves all three pages. It has no parent yet; Paint moves it onto whichever
  // page is current.
  standHolder_ = new QWidget;
  auto* lists = new QVBoxLayout(standHolder_);
  lists->setContentsMargins(0, 0, 0, 0);
  for (int k = 0; k < 2; ++k) {
    standLists_[k] = MakeGridTable(standHolder_);
    standLists_[k]->setObjectName(QStringLiteral("StandList_%1").arg(k));
    lists->addWidget(standLists_[k]);
  }
  connect(standTab_, &QTabWidget::currentChanged, this, [this](int tab) {
    if (painting_) return;
    AutoplayStandTabClick(tab);
    Paint();
  });

  leaderTab_ = Named(new QTabWidget(body_), "LeaderTab");
  const char* pages[] = {"Offense", "Defense", "Special"};
  for (int p = 0; p < 3; ++p) {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    for (int k = 0; k < 8; ++k) {
      // Numbers the grids straight through the three pages, eight to a page, filling each column
      // of four downward. Page 1 with k 5 is grid 13, in row 1 of column 1.
      const int g = p * 8 + k;
      leaderGrids_[g] = MakeGridTable(page);
      leaderGrids_[g]->setObjectName(QStringLiteral("LeaderGrid_%1").arg(g));
      layout->addWidget(leaderGrids_[g], k % 4, k / 4);
    }
    leaderTab_->addTab(page, QString::fromLatin1(pages[p]));
  }
  auto* live = new QWidget;
  auto* liveLayout = new QVBoxLayout(live);
  auto* frame = new QGroupBox(QStringLiteral("Now Playing"), live);
  frame->setObjectName(QStringLiteral("NowPlayingFrame"));
  auto* none = new QLabel(QStringLiteral("  No Games Selected  "), frame);
  none->setObjectName(QStringLiteral("NotAvailableLabel"));
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->addWidget(none, 0, Qt::AlignCenter);
  liveControls_["NotAvailableLabel"] = none;
  MakeNowPlayingFrame(frame);
  liveLayout->addWidget(frame);
  nowPlaying_ = frame;
  leaderTab_->addTab(live, QStringLiteral("Live"));
  connect(leaderTab_, &QTabWidget::currentChanged, this, [this](int tab) {
    if (painting_) return;
    AutoplayLeaderTabClick(tab);
    Paint();
  });
  // The tabs would be drawn on the window's picture, where their dark captions do not read: they
  // take the desktop's own colours.
  for (QTabWidget* tabs : {standTab_, leaderTab_}) {
    QPalette plain = QApplication::palette(tabs->tabBar());
    // Marks every colour as set on the tab bar itself, so none is taken over from the parent's
    // palette.
    plain.setResolveMask(~QPalette::ResolveMask(0));
    tabs->tabBar()->setPalette(plain);
  }
}

void AUTOPLAYSKED::MakeNowPlayingFrame(QWidget* frame) {
  // The cast relies on MakeTabs having given the frame a QVBoxLayout before this call.
  auto* layout = static_cast<QVBoxLayout*>(frame->layout());
  auto* board = new QGridLayout;
  const std::pair<const char*, int> labels[] = {{"TeamLabel", 1}, {"ScoreLabel", 1}, {"TeamLabel", 2}, {"ScoreLabel", 2}};
  for (int k = 0; k < 4; ++k) {
    const QString name = QStringLiteral("%1_%2").arg(QString::fromLatin1(labels[k].first)).arg(labels[k].second);
    auto* label = new QLabel(frame);
    label->setObjectName(name);
    board->addWidget(label, k / 2, k % 2);
    liveControls_[name.toStdString()] = label;
  }
  int column = 0;
  for (const char* name : {"QUARTERLABEL", "ClockLabel", "DownLabel", "OnLabel", "NowPlayingTimerLabel"}) {
    auto* label = new QLabel(frame);
    label->setObjectName(QString::fromLatin1(name));
    board->addWidget(label, 2, column++);
    liveControls_[name] = label;
  }
  layout->addLayout(board);
  auto* buttons = new QGridLayout;
  const std::pair<const char*, const char*> commands[] = {{"ContinueCommand", "Continue"}, {"NextPlayCommand", "Next"},
                                                          {"FinishGameCommand", "Finish"}, {"ExitCommand", "Exit"},
                                                          {"JoinGameCommand", "Join"},     {"BoxCommand", "Box"}};
  int k = 0;
  for (const auto& [name, caption] : commands) {
    auto* button = new QPushButton(QString::fromLatin1(caption), frame);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    // Starts disabled; PaintNowPlaying enables it once NowPlayingFrame holds an enabled control of
    // that name.
    button->setEnabled(false);
    const std::string command = name;
    connect(button, &QPushButton::clicked, this, [this, command] { Act([command] { RunAutoplayCommand(command, 0); }); });
    buttons->addWidget(button, k / 3, k % 3);
    liveControls_[name] = button;
    ++k;
  }
  layout->addLayout(buttons);
}

void AUTOPLAYSKED::PaintNowPlaying() {
  const bool up = NowPlayingBox.NowPlayingShown == 1;
  for (const auto& [name, w] : liveControls_) {
    if (name == "NotAvailableLabel") {
      w->setVisible(!up);
      continue;
    }
    // Splits the widget's name back into name and index: TeamLabel_2 looks up TeamLabel with index
    // 2, and ClockLabel looks up index 0. A name added to liveControls_ with an underscore must
    // therefore have a number after it.
    const FormControl* c = NowPlayingFrame.Find(name.substr(0, name.find('_')),
                                               name.find('_') == std::string::npos ? 0 : std::stoi(name.substr(name.find('_') + 1)));
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      button->setEnabled(c != nullptr && c->Enabled);
      continue;
    }
    auto* label = static_cast<QLabel*>(w);
    // The countdown label can show even when no game is up; the other labels need both their own
    // Visible and a shown game.
    const bool shown = c != nullptr && c->Visible && (up || name == "NowPlayingTimerLabel");
    label->setText(c != nullptr ? Q(c->Caption) : QString());
    label->setVisible(shown);
  }
}

void AUTOPLAYSKED::MakeMenus() {
  auto* menus = new QMenuBar(this);
  menus->setGeometry(0, 0, width(), MenuBarPixels);
  QMenu* display = menus->addMenu(QStringLiteral("Display"));
  QMenu* speed = display->addMenu(QStringLiteral("Computer Vs Computer Speed"));
  instant_ = speed->addAction(QStringLiteral("Instant"));
  regular_ = speed->addAction(QStringLiteral("Regular - View Plays"));
  // The two actions are not in an exclusive group. Qt flips the tick of the one clicked, and Paint
  // then sets both from Season.SpeedChecked, which keeps them to one choice.
  for (QAction* a : {instant_, regular_}) a->setCheckable(true);
  connect(instant_, &QAction::triggered, this, [this] { ChooseComputerSpeed("INSTANT"), Paint(); });
  connect(regular_, &QAction::triggered, this, [this] { ChooseComputerSpeed("REGULAR"), Paint(); });
  ticker_ = display->addAction(QStringLiteral("Ten Minute Ticker - Hide Scores"));
  ticker_->setCheckable(true);
  connect(ticker_, &QAction::triggered, this, [this] { ToggleTenMinuteTicker(), Paint(); });
  QMenu* tools = menus->addMenu(QStringLiteral("Tools"));
  connect(tools->addAction(QStringLiteral("Game Preferences")), &QAction::triggered, this,
          [this] { OpenGamePreferences(), Activate(); });
  connect(tools->addAction(QStringLiteral("Rules")), &QAction::triggered, this, [this] { OpenRulesWindow(), Activate(); });
  connect(tools->addAction(QStringLiteral("Set All Coaches To Computer(C)")), &QAction::triggered, this,
          [this] { SetAllAutoplayCoaches("C"), Paint(); });
  connect(tools->addAction(QStringLiteral("Set All Coaches To Human(H)")), &QAction::triggered, this,
          [this] { SetAllAutoplayCoaches("H"), Paint(); });
}

// Refreshes the season state and draws it; used after actions that may have opened another window.
// The repaint callback is set anew each time and holds a QPointer, so calling it after the window
// is deleted does nothing.
void AUTOPLAYSKED::Activate() {
  // A run of games draws the window between its games.
  AutoplaySked.RepaintWindow = [self = QPointer<AUTOPLAYSKED>(this)] {
    if (self) self->Paint();
  };
  ActivateAutoplaySked();
  Paint();
}

void AUTOPLAYSKED::PaintControl(const std::pair<std::string, int>& key, QWidget& w) {
  const FormControl* c = AutoplaySked.Controls.Find(key.first, key.second);
  // A control the layout does not know is treated like an invisible one. Nothing else is updated
  // while it is hidden.
  if (c == nullptr || !c->Visible) {
    if (!w.isHidden()) w.hide();
    return;
  }
  const QRect designed(Px(c->Left), Px(c->Top), std::max(1, Px(c->Width)), std::max(1, Px(c->Height)));
  // What the fitting of the text below depends on. The window is drawn after every play: a
  // control drawn again as it was keeps the font and box it was fitted to.
  const QString fitKey = QStringLiteral("%1|%2,%3 %4x%5|%6|%7")
                             .arg(Q(c->Caption))
                             .arg(designed.x())
                             .arg(designed.y())
                             .arg(designed.width())
                             .arg(designed.height())
                             .arg(c->FontSize)
                             .arg(QString::fromStdString(c->FontName) + (c->FontBold ? QStringLiteral(" bold") : QString()));
  const bool fitted = w.property("AutoplayFitKey").toString() == fitKey;
  // An unchanged control goes back to the box its last fit ended with, which may be wider than the
  // layout's. Using the layout's box here would undo the widening, because the fit below is
  // skipped for it.
  w.setGeometry(fitted ? w.property("AutoplayFitBox").toRect() : designed);
  w.setEnabled(c->Enabled);
  w.setToolTip(Q(c->ToolTip));
  // Comes before any fitting, so that the measuring starts from the layout's font size and not
  // from a shrunk one.
  if (!fitted) AutoplayDesignFont(w, *c);
  if (auto* button = qobject_cast<QPushButton*>(&w)) button->setText(Q(c->Caption));
  else if (auto* label = qobject_cast<QLabel*>(&w)) {
    if (!c->Picture.empty()) {
      const auto host = MapPath(c->Picture);
      const QPixmap picture(host ? QString::fromStdString(host->string()) : QString());
      // A path that cannot be mapped or read gives a null pixmap, and the label then keeps what it
      // shows.
      if (!picture.isNull()) label->setPixmap(picture.scaled(w.size(), Qt::KeepAspectRatio));
    } else if (key.first == "GameLabel") {
      // The text shown may hold a line break the caption lacks. Setting the plain caption on an
      // unchanged label would lose it, so this is done only for a new fit.
      if (!fitted) label->setText(AutoplayGameLineText(*label, Q(c->Caption)));
    } else {
      label->setText(Q(c->Caption));
    }
    const Qt::Alignment align = c->Alignment == 2 ? Qt::AlignHCenter : c->Alignment == 1 ? Qt::AlignRight : Qt::AlignLeft;
    if (label->alignment() != (align | Qt::AlignVCenter)) label->setAlignment(align | Qt::AlignVCenter);
  } else if (auto* list = qobject_cast<QListWidget*>(&w)) {
    if (list->count() != static_cast<int>(c->Items.size())) {
      list->clear();
      for (const std::string& item : c->Items) list->addItem(Q(item));
    }
  }
  QString style;
  const QColor back = GridStoredColor(c->BackColor), fore = GridStoredColor(c->ForeColor);
  // A negative colour or a transparent control adds no background. This has to be decided first,
  // as the test below looks for the word in the style string.
  if (back.isValid() && c->BackColor >= 0 && !c->Transparent) style += QStringLiteral("background-color: %1;").arg(back.name());
  const QColor text = fore.isValid() && c->ForeColor >= 0 ? fore : QColor();
  // A caption of the left column with no background of its own stands on the window's picture:
  // it takes the colour that reads there (and rests faint over it while it cannot act).
  if (const auto in = AutoplaySked.Container.find(key);
      in != AutoplaySked.Container.end() && in->second == "Frame1" && !style.contains(QStringLiteral("background")) &&
      (qobject_cast<QLabel*>(&w) != nullptr || qobject_cast<QCheckBox*>(&w) != nullptr) && w.parentWidget() != nullptr) {
    // The colour goes into the palette here and not into the style sheet, because the palette can
    // hold a separate, fainter shade for the disabled state.
    if (const QColor under = ShownBackground(*w.parentWidget()); under.isValid()) {
      QPalette palette = w.palette();
      SetTextColour(palette, QPalette::WindowText,
                    ReadableOn(text.isValid() ? text : this->palette().color(QPalette::Active, QPalette::WindowText), under),
                    under);
      if (w.palette() != palette) w.setPalette(palette);
    }
  } else if (text.isValid()) {
    style += QStringLiteral("color: %1;").arg(text.name());
  }
  if (c->FontBold) style += QStringLiteral("font-weight: bold;");
  if (IsShape(key.first) && c->BorderColor >= 0)
    style += QStringLiteral("border: %1px solid %2;").arg(std::max(1, static_cast<int>(c->BorderWidth))).arg(GridStoredColor(c->BorderColor).name());
  // Setting a style sheet makes Qt polish the widget again, which is costly for a window drawn
  // after every play, so it is done only on a change.
  if (w.styleSheet() != style) w.setStyleSheet(style);
  // The labels' boxes are the design's, scaled; a text keeps whole by taking a smaller font.
  if (!fitted) {
    // Fitting follows the style sheet because bold letters from it need more room. A label with a
    // picture has no text to fit.
    if (auto* label = qobject_cast<QLabel*>(&w); label != nullptr && c->Picture.empty()) FitLabelText(*label);
    if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
      const auto container = AutoplaySked.Container.find(key);
      AutoplayFitCaption(*button, container != AutoplaySked.Container.end() && container->second == "Frame1");
    }
    // Stored last, after AutoplayFitCaption may have changed the box, so the next Paint restores
    // the box the text was really fitted to.
    w.setProperty("AutoplayFitKey", fitKey);
    w.setProperty("AutoplayFitBox", w.geometry());
  }
  w.show();
}

// Copies the whole shared state onto the widgets. Calling it twice with the same state gives the
// same picture, so handlers can call it freely after a change.
void AUTOPLAYSKED::Paint() {
  // While this is set, the scroll bar, both tab widgets and the hover filter ignore events. The
  // setters below emit change signals, which would otherwise call the season code and Paint again.
  painting_ = true;
  const FormControl& frame = AutoplaySked.Controls.At("Frame1");
  frame1_->setGeometry(Px(frame.Left), Px(frame.Top), Px(frame.Width), Px(frame.Height));
  const FormControl& outside = AutoplaySked.Controls.At("AutoplayOutsidePicture");
  outside_->setGeometry(Px(outside.Left), Px(outside.Top), Px(outside.Width), Px(outside.Height));
  const FormControl& bar = AutoplaySked.Controls.At("AutoPlayScroll");
  scroll_->setGeometry(Px(bar.Left), Px(bar.Top), std::max(12, Px(bar.Width)), Px(bar.Height));
  // The range goes first, since a scroll bar clamps its value to the range it has at that moment.
  scroll_->setRange(0, Season.ScrollMax);
  scroll_->setValue(Season.ScrollValue);
  const FormControl& inside = AutoplaySked.Controls.At("AutoplayInsidePicture");
  // The height covers all the game boxes shown, and at least the outer picture, so a short
  // schedule still fills the visible area.
  inside_->setGeometry(0, Px(inside.Top), Px(inside.Width),
                       std::max(Px(outside.Height), Px(GamePanelAreaHeight(Season.GamesShown))));
  for (const auto& [key, w] : controls_) PaintControl(key, *w);
  const FormControl& hover = AutoplaySked.Controls.At("MouseBox");
  mouseBox_->setGeometry(Px(hover.Left), Px(hover.Top), std::max(1, Px(hover.Width)), std::max(1, Px(hover.Height)));
  mouseBox_->setVisible(hover.Visible);
  if (hover.Visible) mouseBox_->raise();

  ShowGridData(*grid_, Season.ScheduleGrid);
  const FormControl& stand = AutoplaySked.Controls.At("StandTab");
  standTab_->setGeometry(Px(stand.Left), Px(stand.Top), Px(stand.Width), Px(stand.Height));
  // The stored index is held within the three pages, so currentWidget below returns a page.
  standTab_->setCurrentIndex(std::clamp(Season.StandTabIndex, 0, 2));
  QWidget* page = standTab_->currentWidget();
  // Moves the shared lists to the page now in front. Setting a new parent hides a widget in Qt,
  // hence the show call, and a page gets its layout the first time it is used.
  if (standHolder_->parentWidget() != page) {
    standHolder_->setParent(page);
    if (page->layout() == nullptr) new QVBoxLayout(page);
    page->layout()->addWidget(standHolder_);
    standHolder_->show();
  }
  for (int k = 0; k < 2; ++k) {
    // Season.StandList is used from index 1 here, so list 0 on screen shows entry 1.
    ShowGridData(*standLists_[k], Season.StandList[k + 1]);
    FitGridHeadings(*standLists_[k], Season.StandList[k + 1]);
  }
  const FormControl& leaders = AutoplaySked.Controls.At("LeaderTab");
  leaderTab_->setGeometry(Px(leaders.Left), Px(leaders.Top), Px(leaders.Width), Px(leaders.Height));
  // Pages 0 to 2 hold the leaders' grids and page 3 is Live.
  leaderTab_->setCurrentIndex(std::clamp(static_cast<int>(ProgramSettings.AutoplayLeaderTab), 0, 3));
  for (int g = 0; g < AutoplayLeaderGridCount; ++g) {
    ShowGridData(*leaderGrids_[g], Season.LeaderGrids[g]);
    AutoplayFitLeaderColumns(*leaderGrids_[g]);
  }
  nowPlaying_->setVisible(AutoplaySked.Controls.At("NowPlayingFrame").Visible);
  PaintNowPlaying();
  // The command panel takes input only when both the schedule's layout and the now-playing state
  // allow it; either one can block it.
  const bool panel = AutoplaySked.Controls.At("Frame1").Enabled && NowPlayingFrame.At("Frame1").Enabled;
  frame1Block_->SetBlocked(!panel);
  gridBlock_->SetBlocked(!(Season.ScheduleGridEnabled && NowPlayingFrame.At("Grid").Enabled));
  if (Season.BusyPointer) setCursor(Qt::WaitCursor);
  else unsetCursor();

  // These setters do not emit triggered, so showing the stored choice does not run the menu
  // handlers.
  instant_->setChecked(Season.SpeedChecked == "INSTANT");
  regular_->setChecked(Season.SpeedChecked == "REGULAR");
  ticker_->setChecked(Season.TickerChecked);
  // The handler listens to clicked, which setChecked does not emit, so OpeningCheckClick runs only
  // for the user.
  if (auto* check = findChild<QCheckBox*>(QStringLiteral("OpeningCheck"))) check->setChecked(Season.OpeningChecked);
  painting_ = false;
}

void AUTOPLAYSKED::MakeMouseBox() {
  AutoplaySked.Controls.At("MouseBox").Visible = false;
  mouseBox_->raise();
  for (QWidget* w : {static_cast<QWidget*>(this), body_, frame1_, inside_, static_cast<QWidget*>(leaderTab_)}) {
    // Without mouse tracking Qt reports moves only while a button is held, and hovering would go
    // unnoticed.
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  for (const auto& [key, w] : controls_) {
    // Only the game line and the two team labels of a box open the hover box.
    if (key.first != "GameLabel" && key.first != "VisitorLabel" && key.first != "HomeLabel") continue;
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
}

// Watches pointer moves to show, move or hide the hover box. The event is passed on in every case,
// so the widgets still receive their moves.
bool AUTOPLAYSKED::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseMove || painting_) return QDialog::eventFilter(watched, event);
  const bool wasShown = AutoplaySked.Controls.At("MouseBox").Visible;
  const long wasGame = Season.HoverGame;
  const QPointF at = static_cast<QMouseEvent*>(event)->position();
  if (watched == frame1_ || watched == leaderTab_) {
    HideMouseBox();
  } else if (watched == body_ || watched == this) {
    // The window's own coordinates include the menu bar and body_'s do not: a pointer at y 100 in
    // the window is at y 76 in body_.
    const QPoint inBody = watched == this ? body_->mapFrom(this, at.toPoint()) : at.toPoint();
    AutoplayFormMouseMove(inBody.x() * TwipsPerPixel, inBody.y() * TwipsPerPixel);
  } else if (watched == inside_) {
    AutoplayInsidePictureMouseMove(at.x() * TwipsPerPixel);
  } else {
    for (const auto& [key, w] : controls_)
      if (w == watched) {
        // The index in the key is the number of the game box, which is what the hover code needs.
        HoverOverGameBox(key.second);
        break;
      }
  }
  // Only a change of the box is drawn: the pointer moves often.
  if (AutoplaySked.Controls.At("MouseBox").Visible != wasShown || Season.HoverGame != wasGame) Paint();
  return QDialog::eventFilter(watched, event);
}

// QDialog sends both the Escape key and the closing of a visible window through here, so the
// season code hears of either before the dialog closes.
void AUTOPLAYSKED::reject() {
  QueryUnloadAutoplaySked();
  QDialog::reject();
}

void RegisterAutoplaySked() { RegisterModalDialog<AUTOPLAYSKED>("AUTOPLAYSKED"); }

}  // namespace gv
