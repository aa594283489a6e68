/*
 * Turns the model's global state into Qt widgets and turns clicks on them back into calls on the
 * model. The constructor builds the widgets once, hidden, and later draws only place, fill, show
 * or hide them, reusing the cells, style sheets and pictures left by the draw before. Click
 * handlers change the model inside the runner and touch no widget, so their effect appears at the
 * next Draw. Controls are placed from twips through PixelRect, while the statistics grids are
 * placed as fractions of the picture they lie in.
 */
#include "roster/windows/RosterStatDrawing.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mainwindow/MainLayout.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "platform/qt/ListItems.h"
#include "platform/qt/StockPictures.h"
#include "platform/qt/TextFit.h"
#include "roster/RosterHistoryGrid.h"
#include "roster/RosterPhotoRow.h"
#include "roster/RosterStatPanels.h"
#include "roster/RosterWindow.h"

namespace gv {

namespace {

// A statistics grid's row and font in the window's design; both follow the window's scale.
constexpr double StatRowTwips = 240;
constexpr double StatFontPoints = 8;
constexpr double PhotoLabelPoints = 7;
constexpr double IconPoints = 10;

// Carriage returns in model text become line feeds, and the bytes are converted first because
// QString::fromStdString expects UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(Replace(s, "\r", "\n"))); }

// Rounds to the nearest pixel instead of cutting: at 15 twips to a pixel, 232 twips is 15.47 and
// gives 15, while 233 is 15.53 and gives 16.
int Px(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }
// Position and size are rounded separately, so a right edge can differ by a pixel from the rounded
// sum: at 15 twips to a pixel, Left 22 and Width 22 give 1 + 1 = 2, although 44 twips alone would
// round to 3.
QRect PixelRect(const FormControl& c) { return QRect(Px(c.Left), Px(c.Top), Px(c.Width), Px(c.Height)); }

// Callers test the result for null and treat a missing control like a hidden one or fall back to
// defaults.
const FormControl* Model(const char* name, int index = 0) { return RosterWindow.Controls.Find(name, index); }

// A rectangle or circle with an outline and an optional fill, as the window's shapes draw.
class ShapeWidget : public QWidget {
 public:
  // Shapes are raised above the photo, so without this attribute they would take the clicks meant
  // for the picture beneath them.
  explicit ShapeWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  int32_t Shape = 0;     // 3 a circle, else a rectangle
  QColor Fill, Outline;  // invalid: none

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Outline.isValid() ? QPen(Outline, 2) : QPen(Qt::NoPen));
    p.setBrush(Fill.isValid() ? QBrush(Fill) : QBrush(Qt::NoBrush));
    // The pen is 2 wide and centred on the path, so half of it falls outside the rectangle.
    // Pulling each side in by 1 keeps the outline whole: a 40 by 30 widget draws a 38 by 28 path
    // whose stroke reaches exactly to the widget's edges.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (Shape == 3) p.drawEllipse(r);
    else p.drawRect(r);
  }
};

// Calls `onClick` when the left button is released over the watched widget.
class ClickFilter : public QObject {
 public:
  // The parent owns the filter. Passing the watched widget itself as parent makes the two end
  // together.
  ClickFilter(QObject* parent, std::function<void()> onClick) : QObject(parent), onClick_(std::move(onClick)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      // The action runs to its end before the event is reported as handled, and the widget itself
      // never sees this release. Other events, including the press, go on as usual.
      onClick_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onClick_;
};

// Text that does not fit is cut off at the cell's edge, neither wrapped nor marked with dots,
// which is why DrawStatPicture chooses a font that fits. The grid stays hidden until a draw has
// filled it.
QTableWidget* MakeStatGrid(QWidget* parent, const QString& name) {
  QTableWidget* g = MakeGridTable(parent);
  g->setObjectName(name);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setShowGrid(false);
  g->setWordWrap(false);
  g->setTextElideMode(Qt::ElideNone);
  g->hide();
  return g;
}

// An invalid colour leaves its declaration out, so that property keeps the widget's default. White
// with an invalid text colour gives "QLabel { background-color: #ffffff; }".
QString ColourStyle(const char* widget, const QColor& back, const QColor& fore) {
  QString style = QStringLiteral("%1 {").arg(QLatin1String(widget));
  if (back.isValid()) style += QStringLiteral(" background-color: %1;").arg(back.name());
  if (fore.isValid()) style += QStringLiteral(" color: %1;").arg(fore.name());
  return style + QStringLiteral(" }");
}

// Setting a style sheet makes Qt work out the widget's style again, even for the same text, so an
// unchanged one is skipped at each redraw.
void SetStyle(QWidget& w, const QString& style) {
  if (w.styleSheet() != style) w.setStyleSheet(style);
}

// One grid's rows: a fixed-pitch line a row, or the cells of a grid of columns.
void FillStatGrid(QTableWidget& table, const RosterStatGrid& grid, int width, int rowHeight, const QColor& back,
                  const QColor& fore) {
  // Blocks the table's own signals while cells are written. The view still follows, because its
  // item model is a separate object whose signals are not blocked.
  const QSignalBlocker quiet(&table);
  const bool cells = !grid.Cells.empty();
  const int rows = grid.Rows();
  // The first row sets the number of columns for the whole grid. The loops below index without a
  // check, so every row must have at least that many cells.
  const int cols = cells ? static_cast<int>(grid.Cells.front().size()) : 1;
  table.setRowCount(rows);
  table.setColumnCount(cols);
  if (cells) {
    for (int c = 0; c < cols; ++c) {
      // Column widths are shares of the grid's width: 0.25 of 300 pixels gives 75. A column
      // without an entry gets width 0 and does not show.
      const double share = c < static_cast<int>(grid.ColumnWidths.size()) ? grid.ColumnWidths[static_cast<std::size_t>(c)] : 0;
      table.setColumnWidth(c, static_cast<int>(std::lround(share * width)));
    }
  } else {
    table.setColumnWidth(0, width);
  }
  for (int r = 0; r < rows; ++r) {
    table.setRowHeight(r, rowHeight);
    for (int c = 0; c < cols; ++c) {
      const std::string& text = cells ? grid.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
                                      : grid.Lines[static_cast<std::size_t>(r)];
      // Items from an earlier draw are reused. The table owns them and deletes the surplus itself
      // when setRowCount or setColumnCount shrinks it.
      QTableWidgetItem* item = table.item(r, c);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        table.setItem(r, c, item);
      }
      // An invalid QVariant in the two roles below clears any colour left from an earlier draw, so
      // the cell falls back to the table's own.
      item->setText(Q(text));
      // Row 0 is the grid's fixed row in the team's colours; the cells below are white.
      item->setData(Qt::BackgroundRole, r == 0 ? (back.isValid() ? QVariant(back) : QVariant()) : QVariant(QColor(Qt::white)));
      item->setData(Qt::ForegroundRole, r == 0 ? (fore.isValid() ? QVariant(fore) : QVariant()) : QVariant(QColor(Qt::black)));
    }
  }
}

}  // namespace

// The widgets belong to their Qt parents and are held here as plain pointers. The handlers capture
// `this` to reach run_, so this object must exist for as long as the widgets can be clicked.
RosterStatDrawing::RosterStatDrawing(QWidget* client, QWidget* photoBox, Runner run) : run_(std::move(run)) {
  // The statistics picture, its grids inside it and the panel list over its top right.
  statPicture_ = new QFrame(client);
  statPicture_->setObjectName(QStringLiteral("StatPicture"));
  statPicture_->setFrameShape(QFrame::Box);
  statPicture_->hide();
  const QFont fixedPitch(QStringLiteral("Courier New"));
  // Grids are numbered from 1, as the model numbers them. The arrays have 11 entries, so
  // RosterStatGridCount may be at most 10.
  for (int i = 1; i <= RosterStatGridCount; ++i) {
    QTableWidget* grid = MakeStatGrid(statPicture_, QStringLiteral("StatGrid(%1)").arg(i));
    grid->setFont(fixedPitch);
    // The inner function copies the grid number and row, so it does not depend on the handler's
    // variables. Rows count from 0 with the fixed row included, so a click on that row arrives as
    // row 0.
    QObject::connect(grid, &QTableWidget::cellClicked, grid,
                     [this, i](int row, int) { run_([i, row] { RosterStatGridClick(i, row); }); });
    statGrids_[static_cast<std::size_t>(i)] = grid;
    QTableWidget* totals = MakeStatGrid(statPicture_, QStringLiteral("StatHeaderGrid(%1)").arg(i));
    totals->setFont(fixedPitch);
    // Totals grids have no click handler, and without selection a click leaves no highlight
    // either.
    totals->setSelectionMode(QAbstractItemView::NoSelection);
    totals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    headerGrids_[static_cast<std::size_t>(i)] = totals;
  }
  statList_ = new QComboBox(client);
  statList_->setObjectName(QStringLiteral("StatPictureList"));
  statList_->hide();
  // QComboBox sends activated only for a choice by the user. Setting the list's index from code
  // during a draw therefore does not start another action.
  QObject::connect(statList_, &QComboBox::activated, statList_,
                   [this](int row) { run_([row] { RosterStatPictureListClick(row); }); });

  // The history grid and its two lists.
  historyGrid_ = MakeGridTable(client);
  historyGrid_->setObjectName(QStringLiteral("HistoryGrid"));
  historyGrid_->hide();
  QObject::connect(historyGrid_, &QTableWidget::cellClicked, historyGrid_, [this](int row, int col) {
    run_([row, col] {
      // HistoryGridClick takes no arguments, so the clicked cell must be stored in the model
      // before the call.
      RosterHistory.HistoryGrid.Row = row;
      RosterHistory.HistoryGrid.Col = col;
      HistoryGridClick();
    });
  });
  historyList_ = new QComboBox(client);
  historyList_->setObjectName(QStringLiteral("HistoryGridList"));
  historyList_->hide();
  QObject::connect(historyList_, &QComboBox::activated, historyList_, [this](int row) {
    run_([row] {
      // The choice goes into the model first. DrawHistory sets the list from ListIndex, so without
      // this the next draw would put the old entry back.
      RosterWindow.Controls.At("HistoryGridList").ListIndex = row;
      DisplayTeamHistoryGrid();
    });
  });
  encyclopediaList_ = new QComboBox(client);
  encyclopediaList_->setObjectName(QStringLiteral("EncyclopediaList"));
  encyclopediaList_->hide();
  QObject::connect(encyclopediaList_, &QComboBox::activated, encyclopediaList_,
                   [this](int row) { run_([row] { RosterEncyclopediaListClick(row); }); });

  // The photo places: the picture, its number icon, the frame over it and the name label
  // under it. A click on the picture or the label opens the place's player.
  for (int k = 1; k <= 20; ++k) {
    // Sibling widgets made later lie above earlier ones, so a place starts with its picture at the
    // bottom. Drawing later raises the icon, number and frame again.
    Place& place = places_[static_cast<std::size_t>(k)];
    place.Picture = new QLabel(photoBox);
    place.Picture->setObjectName(QStringLiteral("PlayerImage(%1)").arg(k));
    place.Picture->setAlignment(Qt::AlignCenter);
    auto* icon = new ShapeWidget(photoBox);
    icon->setObjectName(QStringLiteral("IconShape(%1)").arg(k));
    place.Icon = icon;
    place.IconLabel = new QLabel(photoBox);
    place.IconLabel->setObjectName(QStringLiteral("IconLabel(%1)").arg(k));
    place.IconLabel->setAlignment(Qt::AlignCenter);
    // The number lies over the photo like the shapes do, so it too lets clicks through to the
    // picture.
    place.IconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* frame = new ShapeWidget(photoBox);
    frame->setObjectName(QStringLiteral("PlayerImageShape(%1)").arg(k));
    place.Frame = frame;
    place.Label = new QLabel(photoBox);
    place.Label->setObjectName(QStringLiteral("PlayerImageLabel(%1)").arg(k));
    place.Label->setAlignment(Qt::AlignCenter);
    for (QLabel* clickable : {place.Picture, place.Label})
      clickable->installEventFilter(new ClickFilter(clickable, [this, k] { run_([k] { RosterPhotoClick(k); }); }));
    for (QWidget* w : {static_cast<QWidget*>(place.Picture), place.Icon, static_cast<QWidget*>(place.IconLabel), place.Frame,
                       static_cast<QWidget*>(place.Label)})
      w->hide();
  }
}

void RosterStatDrawing::Draw() {
  DrawStatPicture();
  DrawHistory();
  DrawPhotoPlaces();
}

void RosterStatDrawing::DrawStatPicture() {
  const FormControl* picture = Model("StatPicture");
  const bool shown = picture != nullptr && picture->Visible;
  // The grids are children of the picture and disappear with it, but the panel list is its sibling
  // and needs its own call. While the picture is hidden, the grids keep their old contents until
  // the next draw that shows it.
  statPicture_->setVisible(shown);
  statList_->setVisible(shown);
  if (!shown) return;
  statPicture_->setGeometry(PixelRect(*picture));
  if (const FormControl* list = Model("StatPictureList")) {
    statList_->setGeometry(PixelRect(*list));
    SetListItems(*statList_, list->Items, list->ListIndex);
    statList_->setEnabled(list->Enabled);
  }
  statList_->raise();

  // The grids take the team label's colours: the fixed row and the totals in its back colour
  // with its text colour, the area below a grid's rows in its text colour.
  const FormControl* team = Model("TeamButton");
  // Without a team label both colours are invalid, and the styles and fixed row below then use the
  // widgets' defaults.
  const QColor back = team != nullptr ? GridStoredColor(team->BackColor) : QColor();
  const QColor fore = team != nullptr ? GridStoredColor(team->ForeColor) : QColor();
  const double scaleY = RosterWindow.LayoutScaleY > 0 ? RosterWindow.LayoutScaleY : 1.0;
  // At 15 twips to a pixel and a scale of 1.5, a row is 240 * 1.5 / 15 = 24 pixels. The floor of 8
  // keeps rows from vanishing at very small scales.
  const int rh = std::max(Px(StatRowTwips * scaleY), 8);
  const double W = statPicture_->width(), H = statPicture_->height();
  // One face for the panel, made smaller when a line would not fit its grid: the columns of a
  // line are its characters, so a cut line would lose its last columns.
  QFont panelFont(QStringLiteral("Courier New"));
  panelFont.setStyleHint(QFont::TypeWriter);
  panelFont.setPointSizeF(StatFontPoints * scaleY);
  {
    const QFontMetricsF metrics(panelFont);
    double shrink = 1;
    for (int i = 1; i <= RosterStatGridCount; ++i) {
      const RosterStatGrid& grid = RosterStatPanels.StatGrids[static_cast<std::size_t>(i)];
      if (!grid.Visible || !grid.Cells.empty()) continue;
      double widest = metrics.horizontalAdvance(Q(grid.Totals));
      for (const std::string& line : grid.Lines) widest = std::max(widest, metrics.horizontalAdvance(Q(line)));
      const double room = grid.Width * W - 8;  // the cell's margins
      if (widest > 0 && room > 0 && widest > room) shrink = std::min(shrink, room / widest);
    }
    panelFont.setPointSizeF(std::max(panelFont.pointSizeF() * shrink, 4.0));
  }
  for (int i = 1; i <= RosterStatGridCount; ++i) {
    const RosterStatGrid& grid = RosterStatPanels.StatGrids[static_cast<std::size_t>(i)];
    QTableWidget& table = *statGrids_[static_cast<std::size_t>(i)];
    QTableWidget& totals = *headerGrids_[static_cast<std::size_t>(i)];
    // The totals grid is a separate widget, so it has to be hidden along with its table.
    if (!grid.Visible || grid.Rows() == 0) {
      table.hide();
      totals.hide();
      continue;
    }
    QFont font = panelFont;
    // A grid's step shifts the shared size, again with a floor of 4 points: a step of -1 turns
    // 6.84 into 5.84.
    font.setPointSizeF(std::max(panelFont.pointSizeF() + grid.FontSizeStep, 4.0));
    // Both grids of a pair get their fonts together, here and in the constructor, so testing the
    // table covers the totals as well.
    if (table.font() != font) {
      table.setFont(font);
      totals.setFont(font);
    }
    const int width = static_cast<int>(std::lround(grid.Width * W));
    const int left = static_cast<int>(std::lround(grid.Left * W)) + Px(grid.LeftTwips);
    // The top combines a fraction of the picture's height with a number of rows, so grids placed
    // by TopRows move with the row height. With H 400, Top 0.1, TopRows 2 and rh 20 it is 40 + 40
    // = 80.
    const int top = static_cast<int>(std::lround(grid.Top * H + grid.TopRows * rh));
    // A fifth of a row is added to the shown rows: five rows of 20 pixels give 4 + 100 = 104. The
    // totals row starts exactly where this height ends.
    const int height = static_cast<int>(std::lround(0.2 * rh)) + grid.ShownRows() * rh;
    FillStatGrid(table, grid, width, rh, back, fore);
    // The text colour is passed as the background here, for the area under the rows. Cells bring
    // their own colours through the item roles set in FillStatGrid.
    SetStyle(table, ColourStyle("QTableWidget", fore, QColor()));
    table.setGeometry(left, top, width, height);
    table.show();
    if (grid.TotalsVisible) {
      const QSignalBlocker quiet(&totals);
      totals.setRowCount(1);
      totals.setColumnCount(1);
      totals.setColumnWidth(0, width);
      totals.setRowHeight(0, rh);
      QTableWidgetItem* item = totals.item(0, 0);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        totals.setItem(0, 0, item);
      }
      item->setText(Q(grid.Totals));
      // The totals item has no colour roles, so its text and background both come from this style.
      SetStyle(totals, ColourStyle("QTableWidget", back, fore));
      totals.setGeometry(left, top + height, width, rh);
      totals.show();
    } else {
      totals.hide();
    }
  }
}

void RosterStatDrawing::DrawHistory() {
  const FormControl* grid = Model("HistoryGrid");
  const bool shown = grid != nullptr && grid->Visible;
  historyGrid_->setVisible(shown);
  if (shown) {
    historyGrid_->setGeometry(PixelRect(*grid));
    // The widths are the laid-out window's already; the row heights follow its scale.
    ShowGridData(*historyGrid_, RosterHistory.HistoryGrid, 1.0, RosterWindow.LayoutScaleY > 0 ? RosterWindow.LayoutScaleY : 1.0);
  }
  const std::pair<QComboBox*, const char*> lists[] = {{historyList_, "HistoryGridList"},
                                                      {encyclopediaList_, "EncyclopediaList"}};
  // Each list follows its own control's visibility, not the grid's, so a list can be hidden while
  // the grid shows, or the reverse.
  for (const auto& [box, name] : lists) {
    const FormControl* c = Model(name);
    if (c == nullptr || !c->Visible) {
      box->hide();
      continue;
    }
    box->setGeometry(PixelRect(*c));
    SetListItems(*box, c->Items, c->ListIndex);
    box->setEnabled(c->Enabled);
    box->show();
  }
}

void RosterStatDrawing::DrawPhotoPlaces() {
  const double scaleY = RosterWindow.LayoutScaleY > 0 ? RosterWindow.LayoutScaleY : 1.0;
  const std::string stock = StockPicturePrefix;
  for (int k = 1; k <= 20; ++k) {
    Place& place = places_[static_cast<std::size_t>(k)];
    const FormControl* picture = Model("PlayerImage", k);
    const FormControl* label = Model("PlayerImageLabel", k);
    const FormControl* icon = Model("IconShape", k);
    const FormControl* iconLabel = Model("IconLabel", k);
    const FormControl* frame = Model("PlayerImageShape", k);
    // The picture, read from its file only when it or its size changes.
    if (picture != nullptr && picture->Visible) {
      // The geometry must be set before the key is built, because the key reads the label's new
      // width and height.
      place.Picture->setGeometry(PixelRect(*picture));
      const QString key = QStringLiteral("%1|%2x%3")
                              .arg(QString::fromStdString(picture->Picture))
                              .arg(place.Picture->width())
                              .arg(place.Picture->height());
      if (place.Picture->property("picture").toString() != key) {
        // The key is stored before loading, so a file that cannot be read is not tried again at
        // every redraw. It also means that a file changed on disk under the same path and size
        // keeps its old picture. Hiding a place leaves both key and picture, so showing it again
        // needs no reading.
        place.Picture->setProperty("picture", key);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. It comes before the file case because a stock name is not a path; the
        // prefix is cut off before the lookup.
        if (picture->Picture.rfind(stock, 0) == 0) {
          ShowStockPicture(place.Picture, picture->Picture.substr(stock.size()));
        } else if (!picture->Picture.empty()) {
          // A file that cannot be read leaves the place empty.
          ShowPictureFile(place.Picture, picture->Picture);
        } else {
          place.Picture->clear();
        }
      }
      place.Picture->show();
    } else {
      place.Picture->hide();
    }
    if (label != nullptr && label->Visible) {
      place.Label->setGeometry(PixelRect(*label));
      place.Label->setText(Q(label->Caption));
      QFont font = place.Label->font();
      // Starts again from the design size at each draw. Otherwise the smaller font chosen for an
      // earlier set of names would stay after the long name has gone.
      font.setPointSizeF(PhotoLabelPoints * scaleY);
      place.Label->setFont(font);
      SetStyle(*place.Label, ColourStyle("QLabel", GridStoredColor(label->BackColor), GridStoredColor(label->ForeColor)));
      place.Label->show();
    } else {
      place.Label->hide();
    }
    // The cast holds because the constructor puts nothing but ShapeWidgets in Icon and Frame.
    auto* iconShape = static_cast<ShapeWidget*>(place.Icon);
    if (icon != nullptr && icon->Visible) {
      iconShape->setGeometry(PixelRect(*icon));
      iconShape->Shape = icon->Shape;
      iconShape->Fill = GridStoredColor(icon->BackColor);
      iconShape->Outline = GridStoredColor(icon->BorderColor);
      // Shape, Fill and Outline are plain fields, so Qt does not notice a change in them; without
      // update the old drawing could stay when the geometry is the same.
      iconShape->update();
      iconShape->show();
      iconShape->raise();
    } else {
      iconShape->hide();
    }
    if (iconLabel != nullptr && iconLabel->Visible) {
      place.IconLabel->setGeometry(PixelRect(*iconLabel));
      place.IconLabel->setText(Q(iconLabel->Caption));
      QFont font = place.IconLabel->font();
      font.setPointSizeF(IconPoints * scaleY);
      font.setBold(true);
      place.IconLabel->setFont(font);
      // The number stands on the icon's fill, in the label's text colour.
      SetStyle(*place.IconLabel, ColourStyle("QLabel", QColor(), GridStoredColor(iconLabel->ForeColor)));
      place.IconLabel->show();
      // Raised after the icon, since the icon's own raise has just put it above the number.
      place.IconLabel->raise();
    } else {
      place.IconLabel->hide();
    }
    auto* frameShape = static_cast<ShapeWidget*>(place.Frame);
    if (frame != nullptr && frame->Visible) {
      frameShape->setGeometry(PixelRect(*frame));
      frameShape->Shape = 0;
      // The frame is raised last and covers the place, so it must have no fill, or it would hide
      // the photo, the icon and the number.
      frameShape->Fill = QColor();
      frameShape->Outline = GridStoredColor(frame->BorderColor);
      frameShape->update();
      frameShape->show();
      frameShape->raise();
    } else {
      frameShape->hide();
    }
  }
  // A long surname ("Scarborough") does not fit its photo's width at the row's font: the row's
  // captions take one smaller font, the largest at which every name shows whole.
  std::vector<QLabel*> captions;
  for (int k = 1; k <= 20; ++k) {
    QLabel* caption = places_[static_cast<std::size_t>(k)].Label;
    // isVisibleTo asks whether the caption would show if its parent did. isVisible would be false
    // for every caption while the window or photo box is still hidden, and the group would be
    // empty.
    if (caption != nullptr && caption->isVisibleTo(caption->parentWidget())) captions.push_back(caption);
  }
  // Runs after the loop over the places, because the common font depends on the final texts and
  // widths of the whole row.
  FitLabelGroup(captions);
}

}  // namespace gv
