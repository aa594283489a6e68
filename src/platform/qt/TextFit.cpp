#include "platform/qt/TextFit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTableWidget>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "platform/Grid.h"

namespace gv {

namespace {

constexpr double SmallestPoints = 4;

QSizeF TextSize(const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font);
  double width = 0;
  const QStringList lines = text.split('\n');
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  const double height = (lines.size() - 1) * metrics.lineSpacing() + metrics.ascent() + metrics.descent();
  return QSizeF(width, height);
}

QString ShownText(const QLabel& label) {
  QString text = label.text();
  text.remove(QRegularExpression("&(?!&)"));
  return text;
}

bool Judged(const QLabel& label) {
  return !label.wordWrap() && label.pixmap().isNull() && !label.text().trimmed().isEmpty();
}

QSize Room(const QLabel& label) {
  const int m = label.margin();
  const QRect r = label.contentsRect().marginsRemoved(QMargins(m + std::max(0, label.indent()), m, m, m));
  return r.size();
}

}  // namespace

double FittingPointSize(const QFont& font, const QString& text, int width, int height) {
  const double start = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
  QFont trial = font;
  trial.setPointSizeF(start);
  double size = start;
  // Text width grows nearly in proportion to the size; a few steps settle the rounding.
  for (int step = 0; step < 8 && size > SmallestPoints; ++step) {
    const QSizeF needs = TextSize(trial, text);
    const bool wide = needs.width() > width;
    const bool tall = height > 0 && needs.height() > height + 1;
    if (!wide && !tall) break;
    double k = 0.95;
    if (wide && needs.width() > 0) k = std::min(k, width / needs.width());
    if (tall && needs.height() > 0) k = std::min(k, (height + 1) / needs.height());
    size = std::max(SmallestPoints, std::floor(size * k * 4) / 4);
    trial.setPointSizeF(size);
  }
  return size;
}

void FitLabelGroup(const std::vector<QLabel*>& labels) {
  double size = 0;
  for (QLabel* label : labels) {
    if (label == nullptr || !Judged(*label)) continue;
    // A style sheet's font (a bold caption) reaches the label's font only once it is polished.
    label->ensurePolished();
    const QSize room = Room(*label);
    const double fits = FittingPointSize(label->font(), ShownText(*label), room.width(), room.height());
    size = size == 0 ? fits : std::min(size, fits);
  }
  if (size <= 0) return;
  for (QLabel* label : labels) {
    if (label == nullptr || !Judged(*label) || label->font().pointSizeF() <= size) continue;
    QFont font = label->font();
    font.setPointSizeF(size);
    label->setFont(font);
  }
}

void FitLabelText(QLabel& label) { FitLabelGroup({&label}); }

void FitGridHeadings(QTableWidget& table, const GridData& data) {
  // A cell keeps a few pixels of its width for the grid line and its margins.
  constexpr int CellMargins = 7;
  double size = table.font().pointSizeF();
  if (size <= 0) return;
  for (int r = 0; r < std::min(data.FixedRows, data.Rows()); ++r) {
    if (table.isRowHidden(r)) continue;
    for (int c = 0; c < data.Cols(); ++c) {
      const QString text = QString::fromStdString(data.Text(r, c));
      if (table.isColumnHidden(c) || text.trimmed().isEmpty()) continue;
      QFont font = table.font();
      font.setPointSizeF(size);
      font.setBold(data.CellBold(r, c) || font.bold());
      size = std::min(size, FittingPointSize(font, text, table.columnWidth(c) - CellMargins));
    }
  }
  if (size >= table.font().pointSizeF()) return;
  QFont font = table.font();
  font.setPointSizeF(size);
  table.setFont(font);
  for (int r = 0; r < table.rowCount(); ++r)
    for (int c = 0; c < table.columnCount(); ++c)
      if (QTableWidgetItem* item = table.item(r, c); item != nullptr && item->font().bold()) {
        QFont bold = font;
        bold.setBold(true);
        item->setFont(bold);
      }
}

}  // namespace gv
