#include "platform/qt/GridTable.h"

#include <QFont>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <cmath>

#include "platform/Grid.h"

namespace gv {

QColor GridStoredColor(int32_t c) {
  if (c < 0) return QColor();
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

namespace {
int Px(double twips) { return static_cast<int>(std::lround(twips / GridTwipsPerPixel)); }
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
      item->setText(QString::fromStdString(data.Text(r, c)));
      const bool fixed = r < data.FixedRows || c < data.FixedCols;
      QColor back = GridStoredColor(data.CellBackColor(r, c));
      QColor fore = GridStoredColor(data.CellForeColor(r, c));
      if (!back.isValid() && fixed) back = fixedBack;
      if (!fore.isValid() && fixed) fore = fixedFore;
      item->setData(Qt::BackgroundRole, back.isValid() ? QVariant(back) : QVariant());
      item->setData(Qt::ForegroundRole, fore.isValid() ? QVariant(fore) : QVariant());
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

QTableWidget* MakeGridTable(QWidget* parent) {
  auto* g = new QTableWidget(parent);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  g->horizontalHeader()->hide();
  return g;
}

}  // namespace gv
