// The main window's standings area (Picture1): a view of MainScreen.StandingsArea, whose
// clicks go back to the core (mainwindow/StandingsPanel.h, mainwindow/GamesGrids.h).
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <functional>
#include <map>

#include "league/LeagueRules.h"
#include "league/SettingsHooks.h"
#include "mainwindow/GamesGrids.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/StandingsPanel.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/ReadableColours.h"
#include "platform/qt/TextFit.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"

namespace gv {

namespace {

// A label that reports a press of the left button.
class ClickableLabel : public QLabel {
 public:
  ClickableLabel(QWidget* parent, std::function<void()> click) : QLabel(parent), click_(std::move(click)) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The handler runs before the base class, so it must leave this label alive.
    // PaintStandingsArea meets this by reusing its labels instead of deleting them.
    if (event->button() == Qt::LeftButton && click_) click_();
    QLabel::mousePressEvent(event);
  }

 private:
  std::function<void()> click_;
};

// Cuts the fraction off: at 15 twips to the pixel, 44 twips give 2 pixels.
int Px(int twips) { return static_cast<int>(twips / TwipsPerPixel); }
QRect PxRect(const PanelBox& b) { return QRect(Px(b.Left), Px(b.Top), Px(b.Width), Px(b.Height)); }
// Red is in the low byte and blue in the third, so 0x0000FF becomes "#ff0000". Bits above the
// third byte are masked away.
QString Css(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF).name(); }

// Gathers the direct children once, so that the pool loops look names up in a map instead of
// searching the widget for every slot. If two children share a name, the later one found wins.
template <class W>
std::map<QString, W*> ChildrenByName(QWidget* parent) {
  std::map<QString, W*> found;
  for (W* w : parent->findChildren<W*>(QString(), Qt::FindDirectChildrenOnly)) found[w->objectName()] = w;
  return found;
}

}  // namespace

// Works in a fixed order: the control sizes are stored in StandingsArea as twips, StandingsPaint
// runs, and the widgets are then set from the state. Without Picture1 nothing happens, not even
// StandingsPaint.
void MAINMENU::PaintStandingsArea() {
  auto* picture = findChild<QWidget*>("Picture1");
  if (picture == nullptr) return;
  StandingsPanelState& a = MainScreen.StandingsArea;
  a.AreaWidth = static_cast<int>(picture->width() * TwipsPerPixel);
  a.AreaHeight = static_cast<int>(picture->height() * TwipsPerPixel);
  auto* scroll = picture->findChild<QScrollBar*>("StandingsScroll");
  if (scroll != nullptr) {
    a.ScrollWidth = static_cast<int>(scroll->width() * TwipsPerPixel);
    a.ScrollHeight = static_cast<int>(scroll->height() * TwipsPerPixel);
  }
  StandingsPaint();

  // The label pool: labels are made as the paint first needs them and reused after.
  auto labels = ChildrenByName<QLabel>(picture);
  std::vector<QLabel*> shown;
  for (int i = 1; i <= StandingsLabelPool; ++i) {
    const QString name = QString("Slab_%1").arg(i);
    QLabel* label = labels.count(name) ? labels[name] : nullptr;
    const PanelLabel& l = a.Slab[i];
    if (label == nullptr) {
      // A slot that has no label yet and is not to be shown costs no widget. One that was shown
      // before goes on to be hidden below.
      if (!l.Visible) continue;
      // The slot number is captured by value, so the label reports the same slot however often its
      // text and place change. Activate follows the click so that the window takes up the new
      // state.
      label = new ClickableLabel(picture, [this, i] {
        StandingsSlabClick(i);
        Activate();
      });
      label->setObjectName(name);
    }
    label->setVisible(l.Visible);
    if (!l.Visible) continue;
    label->setText(QString::fromStdString(Cp1252ToUtf8(l.Caption)));
    label->setGeometry(Px(l.Left), Px(l.Top), Px(l.Width), Px(l.Height));
    label->setAlignment((l.RightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    label->setStyleSheet(QString("QLabel { background-color: %1; color: %2; border: none; }").arg(Css(l.BackColor), Css(ReadableOn(l.ForeColor, l.BackColor))));
    QFont font = label->font();
    font.setPointSizeF(l.FontSize);
    font.setBold(l.Bold);
    label->setFont(font);
    label->raise();
    shown.push_back(label);
  }
  // A narrow panel or a large report font would run the columns into each other: the whole
  // panel takes the largest size at which every cell shows its whole text.
  FitLabelGroup(shown);
  // QLabel derives from QFrame, so this map holds the labels too; the StandingsBorder_ names keep
  // the frames apart from them.
  auto frames = ChildrenByName<QFrame>(picture);
  for (int d = 1; d <= StandingsFrames; ++d) {
    const QString name = QString("StandingsBorder_%1").arg(d);
    QFrame* frame = frames.count(name) ? frames[name] : nullptr;
    const PanelBox& b = a.StandingsBorder[d];
    if (frame == nullptr) {
      if (!b.Visible) continue;
      frame = new QFrame(picture);
      frame->setObjectName(name);
      frame->setFrameShape(QFrame::Box);
      frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    frame->setVisible(b.Visible);
    frame->setGeometry(PxRect(b));
    // Keeps the borders beneath the labels, which were raised above. As each frame goes to the
    // very bottom in turn, a lower number ends above a higher one.
    frame->lower();
  }
  for (int d = 1; d <= StandingsLogos; ++d) {
    const QString name = QString("DivisionLeaderImage_%1").arg(d);
    // The map was taken before the pool loop, so a logo label made in this paint is first found
    // through it in the next one.
    QLabel* image = labels.count(name) ? labels[name] : nullptr;
    const PanelImage& p = a.DivisionLeaderImage[d];
    if (image == nullptr) {
      if (!p.Visible) continue;
      image = new QLabel(picture);
      image->setObjectName(name);
      image->setScaledContents(true);
    }
    QPixmap logo;
    // A picture that will not load (a Windows metafile among them) stays hidden.
    const bool shown = p.Visible && logo.load(QString::fromStdString(p.File));
    if (shown) image->setPixmap(logo);
    image->setGeometry(PxRect(p));
    image->setVisible(shown);
  }
  if (scroll != nullptr) {
    // Setting the range and the value would otherwise emit valueChanged and send the code's own
    // change to StandingsScrollChange as if the user had moved the bar.
    const QSignalBlocker quiet(scroll);
    // The mark stays on the scroll bar, so repeated paints add no second connection; with two,
    // every move would be handled twice.
    if (!scroll->property("standingsConnected").toBool()) {
      scroll->setProperty("standingsConnected", true);
      connect(scroll, &QScrollBar::valueChanged, this, [](int value) { StandingsScrollChange(value); });
    }
    scroll->setGeometry(PxRect(a.Scroll));
    scroll->setMinimum(0);
    scroll->setMaximum(a.ScrollMax);
    // The stored choice counts from 1 and the bar from 0: choice 5 puts the bar at 4, and choices
    // 1 and 0 both put it at 0. The maximum is set first because setValue clamps to the current
    // range.
    scroll->setValue(std::max(0, LeagueRules.StandingsScrollChoice - 1));
    scroll->setVisible(a.Scroll.Visible);
    scroll->raise();
  }

  // The games grids.
  auto grid = [&](const char* name, const GridData& data, const PanelBox& box, bool recent) {
    auto* table = picture->findChild<QTableWidget*>(name);
    if (table == nullptr) {
      if (!box.Visible) return;
      table = MakeGridTable(picture);
      table->setObjectName(name);
      // The signal is connected when the table is made, hence once per table. Recent games answer
      // a single click, upcoming games a double click, and both pass the row counted from 0.
      if (recent)
        connect(table, &QTableWidget::cellClicked, this, [this](int row, int) {
          RecentGamesGridClick(row);
          Activate();
        });
      else
        connect(table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
          UpcomingGamesGridDblClick(row);
          Activate();
        });
    }
    if (!box.Visible) return;
    ShowGridData(*table, data);
    table->setGeometry(PxRect(box));
    table->show();
    table->raise();
  };
  grid("RecentGamesGrid", a.RecentGamesGrid, a.RecentGamesBox, true);
  grid("UpcomingGamesGrid", a.UpcomingGamesGrid, a.UpcomingGamesBox, false);
}

}  // namespace gv
