#include "platform/qt/GridTable.h"

#include <QApplication>
#include <QBrush>
#include <QAbstractItemDelegate>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Grid.h"
#include "platform/ReadableColours.h"
#include "platform/Texts.h"

namespace gv {

QColor GridStoredColor(int32_t c) {
  if (c < 0) return QColor();
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QColor ReadableOn(const QColor& text, const QColor& back) {
  if (!text.isValid() || !back.isValid()) return text;
  const auto stored = [](const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); };
  return GridStoredColor(ReadableOn(stored(text), stored(back)));
}

QColor ShownBackground(const QWidget& holder) {
  for (const QWidget* w = &holder; w != nullptr; w = w->parentWidget()) {
    // A tab's page stands on the pane its tab control's style draws, in colours of its own.
    if (qobject_cast<const QStackedWidget*>(w->parentWidget()) != nullptr && !w->autoFillBackground()) return QColor();
    if (!w->autoFillBackground() && !w->isWindow()) continue;
    const QBrush brush = w->palette().brush(w->backgroundRole());
    if (brush.texture().isNull()) return brush.color();
    return brush.texture().toImage().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
  }
  return QColor();
}

QColor RestingTextOn(const QColor& text, const QColor& back) {
  if (!text.isValid() || !back.isValid()) return text;
  return QColor((text.red() + back.red()) / 2, (text.green() + back.green()) / 2, (text.blue() + back.blue()) / 2);
}

void SetTextColour(QPalette& palette, QPalette::ColorRole role, const QColor& text, const QColor& back) {
  if (!text.isValid()) return;
  palette.setColor(QPalette::Active, role, text);
  palette.setColor(QPalette::Inactive, role, text);
  const QColor under = back.isValid() ? back
                       : role == QPalette::ButtonText ? palette.color(QPalette::Disabled, QPalette::Button)
                       : role == QPalette::Text       ? palette.color(QPalette::Disabled, QPalette::Base)
                                                      : palette.color(QPalette::Disabled, QPalette::Window);
  palette.setColor(QPalette::Disabled, role, RestingTextOn(text, under));
}

QString ControlColourRules(const QString& selector, const QColor& text, const QColor& back, const QString& more) {
  const QColor readable = back.isValid() ? ReadableOn(text, back) : text;
  QString rule = selector + QStringLiteral(" {");
  if (readable.isValid()) rule += QStringLiteral(" color: %1;").arg(readable.name());
  if (back.isValid()) rule += QStringLiteral(" background-color: %1;").arg(back.name());
  rule += more + QStringLiteral(" }");
  // Resting, its text fades into its back colour, and the back colour itself greys.
  if (readable.isValid() && back.isValid())
    rule += QStringLiteral(" %1:disabled { color: %2; background-color: %3; }")
                .arg(selector, RestingTextOn(readable, back).name(), RestingTextOn(back, QColor(160, 160, 160)).name());
  return rule;
}

namespace {

int Px(double twips) { return static_cast<int>(std::lround(twips / GridTwipsPerPixel)); }

QColor RoleColour(const QVariant& v) {
  return v.typeId() == QMetaType::QColor ? v.value<QColor>() : v.value<QBrush>().color();
}

// A cell's text colour made readable on what the cell is drawn on: its own background, or the
// table's.
void KeepReadable(const QTableWidget& table, QTableWidgetItem& item) {
  const QVariant back = item.data(Qt::BackgroundRole);
  const QVariant fore = item.data(Qt::ForegroundRole);
  const QColor drawnOn = back.isValid() ? RoleColour(back) : table.palette().color(QPalette::Base);
  const QColor text = fore.isValid() ? RoleColour(fore) : table.palette().color(QPalette::Text);
  const QColor readable = ReadableOn(text, drawnOn);
  if (readable != text) item.setData(Qt::ForegroundRole, readable);
}

// A pane of a grid's fixed cells drawn over its viewport. A press, a click and a double-click on
// it are the grid's own on the cell under the pointer; the wheel scrolls the grid.
class FixedPane : public QWidget {
 public:
  FixedPane(GridTable* table, const char* name) : QWidget(table), table_(table) {
    setObjectName(QString::fromLatin1(name));
    setAutoFillBackground(false);
  }

 protected:
  // The cell under a point of the pane, or none.
  virtual QModelIndex IndexAt(QPoint at) const = 0;
  virtual void Paint(QPainter& painter) const = 0;
  // What a press on a cell does besides telling the grid.
  virtual void Pressed(const QModelIndex&) {}

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    Paint(painter);
  }
  void mousePressEvent(QMouseEvent* event) override {
    pressed_ = IndexAt(event->position().toPoint());
    if (pressed_.isValid()) {
      Pressed(pressed_);
      emit table_->pressed(pressed_);
    }
    event->accept();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const QModelIndex at = IndexAt(event->position().toPoint());
    if (at.isValid() && at == pressed_) emit table_->clicked(at);
    pressed_ = QPersistentModelIndex();
    event->accept();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    const QModelIndex at = IndexAt(event->position().toPoint());
    if (at.isValid()) emit table_->doubleClicked(at);
    event->accept();
  }
  void contextMenuEvent(QContextMenuEvent* event) override { event->accept(); }

  QModelIndex CellAt(int row, int col) const {
    if (row < 0 || col < 0) return QModelIndex();
    return table_->model()->index(row, col);
  }

  GridTable* table_;

 private:
  QPersistentModelIndex pressed_;
};

// The fixed rows of a scrolled grid, drawn over the top of its viewport: a press on one is only
// heard.
class FixedRowsPane final : public FixedPane {
 public:
  explicit FixedRowsPane(GridTable* table) : FixedPane(table, "FixedRows") {}

 protected:
  QModelIndex IndexAt(QPoint at) const override { return CellAt(table_->FixedRowAt(at.y()), table_->ShownColumnAt(at.x())); }
  void Paint(QPainter& painter) const override { table_->PaintFixedRows(painter); }
};

// The fixed columns of a grid scrolled sideways, drawn over the left of its viewport: a row's
// heading is chosen as the table chooses it, a fixed row's heading only heard.
class FixedColsPane final : public FixedPane {
 public:
  explicit FixedColsPane(GridTable* table) : FixedPane(table, "FixedCols") {}

 protected:
  QModelIndex IndexAt(QPoint at) const override { return CellAt(table_->ShownRowAt(at.y()), table_->ShownColumnAt(at.x())); }
  void Paint(QPainter& painter) const override { table_->PaintFixedCols(painter); }
  void Pressed(const QModelIndex& cell) override {
    if (cell.row() >= table_->FixedRows() && table_->selectionMode() != QAbstractItemView::NoSelection)
      table_->setCurrentIndex(cell);
  }
};

}  // namespace

GridTable::GridTable(QWidget* parent) : QTableWidget(parent) {
  fixedPane_ = new FixedRowsPane(this);
  fixedPane_->hide();
  fixedColsPane_ = new FixedColsPane(this);
  fixedColsPane_->hide();
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceFixedPane(); });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceFixedPane(); });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceFixedPane(); });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceFixedPane(); });
  connect(model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& top) {
    if (top.row() < fixedRows_ && fixedPane_->isVisible()) fixedPane_->update();
    if (fixedColsPane_->isVisible()) fixedColsPane_->update();
  });
}

void GridTable::SetFixedRows(int rows) {
  fixedRows_ = std::max(rows, 0);
  PlaceFixedPane();
}

void GridTable::SetFixedCols(int cols) {
  fixedCols_ = std::max(cols, 0);
  PlaceFixedPane();
}

int GridTable::FirstChoosableRow() const {
  for (int r = fixedRows_; r < rowCount(); ++r)
    if (!isRowHidden(r)) return r;
  return -1;
}

void GridTable::RestoreScroll(int vertical, int horizontal) {
  // The value was in the range before the refill; the table clamps it once it lays the new rows
  // out. It is not laid out here: that would also hand its hidden header a font the window may
  // still be fitting, and the header's least column width with it.
  verticalScrollBar()->setValue(vertical);
  horizontalScrollBar()->setValue(horizontal);
  PlaceFixedPane();
}

int GridTable::FixedHeight() const {
  int h = 0;
  for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r)
    if (!isRowHidden(r)) h += rowHeight(r);
  return h;
}

int GridTable::CoveredHeight() const { return verticalScrollBar()->value() > 0 ? FixedHeight() : 0; }

int GridTable::FixedWidth() const {
  int w = 0;
  for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c)
    if (!isColumnHidden(c)) w += columnWidth(c);
  return w;
}

int GridTable::CoveredWidth() const {
  if (horizontalScrollBar()->value() <= 0) return 0;
  const int w = FixedWidth();
  return 2 * w <= viewport()->width() ? w : 0;
}

int GridTable::ShownColumnAt(int x) const {
  if (x < 0) return -1;
  if (x < CoveredWidth()) {
    int left = 0;
    for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c) {
      if (isColumnHidden(c)) continue;
      left += columnWidth(c);
      if (x < left) return c;
    }
  }
  return columnAt(x);
}

int GridTable::ShownRowAt(int y) const {
  if (y < 0) return -1;
  if (y < CoveredHeight()) return FixedRowAt(y);
  return rowAt(y);
}

QRect GridTable::ShownCellRect(int row, int col) const {
  int x = columnViewportPosition(col), y = rowViewportPosition(row);
  if (col < fixedCols_ && CoveredWidth() > 0) {
    x = 0;
    for (int c = 0; c < col; ++c)
      if (!isColumnHidden(c)) x += columnWidth(c);
  }
  if (row < fixedRows_ && CoveredHeight() > 0) {
    y = 0;
    for (int r = 0; r < row; ++r)
      if (!isRowHidden(r)) y += rowHeight(r);
  }
  return QRect(x, y, columnWidth(col), rowHeight(row));
}

void GridTable::PaintCell(QPainter& painter, const QStyleOptionViewItem& base, int row, int col, const QRect& rect) const {
  const QModelIndex index = model()->index(row, col);
  QStyleOptionViewItem option = base;
  option.rect = rect;
  option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
  // A heading is never drawn chosen; a row's heading is, as the table draws it, while its cell
  // is the chosen one.
  if (row < fixedRows_ || !selectionModel()->isSelected(index)) option.state &= ~QStyle::State_Selected;
  else option.state |= QStyle::State_Selected;
  // The cell, drawn as the table draws it: each cell's grid lines on its right and bottom.
  if (showGrid()) option.rect.adjust(0, 0, -1, -1);
  itemDelegateForIndex(index)->paint(&painter, option, index);
  if (showGrid()) {
    const QColor lines = QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &base, this)));
    painter.save();
    painter.setPen(lines.isValid() ? lines : palette().color(QPalette::Mid));
    painter.drawLine(option.rect.topRight() + QPoint(1, 0), option.rect.bottomRight() + QPoint(1, 1));
    painter.drawLine(option.rect.bottomLeft() + QPoint(0, 1), option.rect.bottomRight() + QPoint(1, 1));
    painter.restore();
  }
}

int GridTable::FixedRowAt(int y) const {
  if (y < 0) return -1;
  int top = 0;
  for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r) {
    if (isRowHidden(r)) continue;
    top += rowHeight(r);
    if (y < top) return r;
  }
  return -1;
}

void GridTable::PaintFixedRows(QPainter& painter) const {
  QStyleOptionViewItem base;
  initViewItemOption(&base);
  const QRect pane(0, 0, viewport()->width(), FixedHeight());
  painter.fillRect(pane, palette().brush(QPalette::Base));
  // The scrolled columns first, then the fixed ones held over them at the left.
  for (const bool fixed : {false, true})
    for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r) {
      if (isRowHidden(r)) continue;
      for (int c = 0; c < columnCount(); ++c) {
        if (isColumnHidden(c) || (c < fixedCols_ && CoveredWidth() > 0) != fixed) continue;
        const QRect rect = ShownCellRect(r, c);
        if (rect.intersects(pane)) PaintCell(painter, base, r, c, rect);
      }
    }
}

void GridTable::PaintFixedCols(QPainter& painter) const {
  QStyleOptionViewItem base;
  initViewItemOption(&base);
  const QRect pane(0, 0, FixedWidth(), viewport()->height());
  painter.fillRect(pane, palette().brush(QPalette::Base));
  // The scrolled rows first, then the fixed ones held over them at the top.
  for (const bool fixed : {false, true})
    for (int r = 0; r < rowCount(); ++r) {
      if (isRowHidden(r) || (r < fixedRows_ && CoveredHeight() > 0) != fixed) continue;
      for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c) {
        if (isColumnHidden(c)) continue;
        const QRect rect = ShownCellRect(r, c);
        if (rect.intersects(pane)) PaintCell(painter, base, r, c, rect);
      }
    }
}

void GridTable::PlaceFixedPane() {
  const QRect port = viewport()->geometry();
  const int width = std::min(CoveredWidth(), port.width());
  if (width <= 0) {
    fixedColsPane_->hide();
  } else {
    fixedColsPane_->setGeometry(port.left(), port.top(), width, port.height());
    fixedColsPane_->raise();
    fixedColsPane_->show();
    fixedColsPane_->update();
  }
  const int height = std::min(CoveredHeight(), port.height());
  if (height <= 0) {
    fixedPane_->hide();
    return;
  }
  fixedPane_->setGeometry(port.left(), port.top(), port.width(), height);
  fixedPane_->raise();
  fixedPane_->show();
  fixedPane_->update();
}

void GridTable::updateGeometries() {
  QTableWidget::updateGeometries();
  PlaceFixedPane();
}

void GridTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QTableWidget::scrollTo(index, hint);
  if (!index.isValid() || index.row() < fixedRows_) return;
  // A row that would lie under the fixed rows is scrolled down into sight below them.
  QScrollBar* bar = verticalScrollBar();
  for (int guard = 0; guard < rowCount() + 2 && bar->value() > 0; ++guard) {
    const QRect rect = visualRect(index);
    if (rect.top() >= CoveredHeight()) break;
    if (verticalScrollMode() == ScrollPerPixel) {
      bar->setValue(std::max(bar->value() - (CoveredHeight() - rect.top()), 0));
      break;
    }
    bar->setValue(bar->value() - 1);
  }
  // A column that would lie under the fixed columns is scrolled right into sight beside them.
  if (index.column() >= fixedCols_) {
    QScrollBar* across = horizontalScrollBar();
    for (int guard = 0; guard < columnCount() + 2 && across->value() > 0; ++guard) {
      const QRect rect = visualRect(index);
      if (rect.left() >= CoveredWidth()) break;
      if (horizontalScrollMode() == ScrollPerPixel) {
        across->setValue(std::max(across->value() - (CoveredWidth() - rect.left()), 0));
        break;
      }
      across->setValue(across->value() - 1);
    }
  }
  PlaceFixedPane();
}

QModelIndex GridTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  QModelIndex next = QTableWidget::moveCursor(action, modifiers);
  if (!next.isValid() || next.row() >= fixedRows_) return next;
  // The keys stop at the first row below the headings.
  const int first = FirstChoosableRow();
  if (first < 0) return currentIndex();
  return model()->index(first, next.column());
}

void GridTable::keyPressEvent(QKeyEvent* event) {
  const QPersistentModelIndex before = currentIndex();
  QTableWidget::keyPressEvent(event);
  const QModelIndex now = currentIndex();
  if (!now.isValid() || now == before || selectionMode() == NoSelection) return;
  if (OnKeyedCell) OnKeyedCell(now.row(), now.column());
}

void GridTable::mousePressEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  if (at.isValid() && at.row() < fixedRows_) {
    // A heading is no row to choose: the window hears the press, the current cell stays.
    pressedFixed_ = at;
    emit pressed(at);
    event->accept();
    return;
  }
  pressedFixed_ = QPersistentModelIndex();
  QTableWidget::mousePressEvent(event);
}

void GridTable::mouseReleaseEvent(QMouseEvent* event) {
  if (pressedFixed_.isValid()) {
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at == pressedFixed_) emit clicked(at);
    pressedFixed_ = QPersistentModelIndex();
    event->accept();
    return;
  }
  QTableWidget::mouseReleaseEvent(event);
}

void GridTable::mouseMoveEvent(QMouseEvent* event) {
  // A drag would carry the highlight to rows the window never heard of.
  if (event->buttons() != Qt::NoButton) {
    event->accept();
    return;
  }
  QTableWidget::mouseMoveEvent(event);
}

void GridTable::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  if (at.isValid() && at.row() < fixedRows_) {
    emit doubleClicked(at);
    event->accept();
    return;
  }
  QTableWidget::mouseDoubleClickEvent(event);
}

void ShowGridData(QTableWidget& table, const GridData& data, double scaleX, double scaleY) {
  const QSignalBlocker quiet(&table);
  auto* grid = dynamic_cast<GridTable*>(&table);
  // A refill keeps the list where the user scrolled it.
  const int scrolledDown = table.verticalScrollBar()->value();
  const int scrolledRight = table.horizontalScrollBar()->value();
  table.setRowCount(data.Rows());
  table.setColumnCount(data.Cols());
  for (int c = 0; c < data.Cols(); ++c) {
    const int w = data.ColWidth(c);
    table.setColumnHidden(c, w == 0);
    if (w > 0) table.setColumnWidth(c, std::max(Px(w * scaleX), 1));
  }
  const QColor fixedBack = GridStoredColor(data.BackColorFixed);
  const QColor fixedFore = GridStoredColor(data.ForeColorFixed);
  for (int r = 0; r < data.Rows(); ++r) {
    const int h = data.RowHeight(r);
    table.setRowHidden(r, h == 0);
    if (h > 0) table.setRowHeight(r, std::max(Px(h * scaleY), 1));
    for (int c = 0; c < data.Cols(); ++c) {
      QTableWidgetItem* item = table.item(r, c);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        table.setItem(r, c, item);
      }
      item->setText(QString::fromStdString(Cp1252ToUtf8(data.Text(r, c))));
      const bool fixed = r < data.FixedRows || c < data.FixedCols;
      QColor back = GridStoredColor(data.CellBackColor(r, c));
      QColor fore = GridStoredColor(data.CellForeColor(r, c));
      if (!back.isValid() && fixed) back = fixedBack;
      if (!fore.isValid() && fixed) fore = fixedFore;
      item->setData(Qt::BackgroundRole, back.isValid() ? QVariant(back) : QVariant());
      item->setData(Qt::ForegroundRole, fore.isValid() ? QVariant(fore) : QVariant());
      KeepReadable(table, *item);
      if (data.CellBold(r, c) != item->font().bold()) {
        QFont f = table.font();
        f.setBold(data.CellBold(r, c));
        item->setFont(f);
      }
    }
  }
  const int fixedRows = std::clamp(data.FixedRows, 0, data.Rows());
  if (grid != nullptr) {
    grid->SetFixedRows(fixedRows);
    grid->SetFixedCols(std::clamp(data.FixedCols, 0, data.Cols()));
    grid->RestoreScroll(scrolledDown, scrolledRight);
  } else {
    table.verticalScrollBar()->setValue(scrolledDown);
    table.horizontalScrollBar()->setValue(scrolledRight);
  }
  // The chosen cell is highlighted and kept in sight; a heading or no cell: nothing is.
  const bool chosen = data.Row >= fixedRows && data.Row < data.Rows() && data.Col >= 0 && data.Col < data.Cols();
  if (chosen) {
    // A hidden column holds no current cell the keys could move from: the first shown one does.
    int col = data.Col;
    if (table.isColumnHidden(col)) {
      for (int c = 0; c < data.Cols(); ++c)
        if (!table.isColumnHidden(c)) {
          col = c;
          break;
        }
    }
    table.setCurrentCell(data.Row, col);
  } else {
    table.clearSelection();
    table.selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
  }
}

void WidenColumnsToTheirTexts(QTableWidget& table) {
  // The text's margins on both sides, the grid line and the pixel the style keeps on each side.
  const int margins = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1) + 3;
  const QFontMetricsF plain(table.font());
  for (int c = 0; c < table.columnCount(); ++c) {
    if (table.isColumnHidden(c)) continue;
    int needs = 0;
    for (int r = 0; r < table.rowCount(); ++r) {
      const QTableWidgetItem* item = table.item(r, c);
      if (item == nullptr || table.isRowHidden(r)) continue;
      QString text = item->text();
      while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
      if (text.isEmpty()) continue;
      // A cell without a font of its own is drawn in the table's.
      const QVariant own = item->data(Qt::FontRole);
      const double across = !own.isValid() ? plain.horizontalAdvance(text)
                                           : QFontMetricsF(own.value<QFont>()).horizontalAdvance(text);
      const int advance = static_cast<int>(std::ceil(across));
      needs = std::max(needs, advance + margins);
    }
    if (needs > table.columnWidth(c)) table.setColumnWidth(c, needs);
  }
}

void OnGridKeys(QTableWidget& table, std::function<void(int row, int col)> chosen) {
  if (auto* grid = dynamic_cast<GridTable*>(&table)) grid->OnKeyedCell = std::move(chosen);
}

void ShowGridBackdrop(QTableWidget& table, int32_t backdrop) {
  const QColor outside = GridStoredColor(backdrop);
  if (!outside.isValid()) return;
  // The ordinary cells keep the colours a grid has of its own, whatever the backdrop.
  const QPalette own = QApplication::palette(&table);
  QPalette palette = table.palette();
  palette.setColor(QPalette::Base, outside);
  table.setPalette(palette);
  for (int r = 0; r < table.rowCount(); ++r)
    for (int c = 0; c < table.columnCount(); ++c) {
      QTableWidgetItem* item = table.item(r, c);
      if (item == nullptr) continue;
      if (!item->data(Qt::BackgroundRole).isValid()) item->setData(Qt::BackgroundRole, own.color(QPalette::Base));
      if (!item->data(Qt::ForegroundRole).isValid()) item->setData(Qt::ForegroundRole, own.color(QPalette::Text));
      KeepReadable(table, *item);
    }
}

QTableWidget* MakeGridTable(QWidget* parent) {
  auto* g = new GridTable(parent);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  g->horizontalHeader()->hide();
  return g;
}

}  // namespace gv
