#include "platform/qt/GridTable.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <cmath>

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
}  // namespace

void ShowGridData(QTableWidget& table, const GridData& data, double scaleX, double scaleY) {
  const QSignalBlocker quiet(&table);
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
  if (data.Row >= 0 && data.Row < data.Rows() && data.Col >= 0 && data.Col < data.Cols())
    table.setCurrentCell(data.Row, data.Col);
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
  auto* g = new QTableWidget(parent);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  g->horizontalHeader()->hide();
  return g;
}

}  // namespace gv
