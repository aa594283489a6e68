#pragma once
// What the user can not read for its colours: the window is drawn once whole into a picture, as
// the screen shows it, and every shown label's letters and every shown grid or list cell's text
// are looked at there. A text whose box holds no pixel that stands apart in brightness from the
// box's own colour (the colour most of it is drawn in) is drawn in its background's colour, or
// too near it, and is noted as "control: "text" (every pixel within N of #rrggbb)".
#include <QAbstractItemView>
#include <QAbstractItemModel>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QModelIndex>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <string>
#include <vector>

namespace gv::test {

// The least brightness apart (0 to 255) that some pixel of a readable text stands from its
// background.
inline constexpr int ReadableTextApart = 80;

namespace readable_detail {

inline double Brightness(QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); }

// How far the pixel standing farthest from `box`'s commonest colour stands from it, and that
// colour; -1 for a box outside the picture.
inline std::pair<double, QRgb> Apart(const QImage& picture, const QRect& box) {
  const QRect in = box.intersected(picture.rect());
  if (in.width() < 2 || in.height() < 2) return {-1, 0};
  std::map<QRgb, int> counts;
  for (int y = in.top(); y <= in.bottom(); ++y)
    for (int x = in.left(); x <= in.right(); ++x) ++counts[picture.pixel(x, y) & 0xFFFFFF];
  const QRgb back = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                    })->first;
  double farthest = 0;
  for (const auto& [colour, count] : counts) farthest = std::max(farthest, std::abs(Brightness(colour) - Brightness(back)));
  return {farthest, back};
}

inline std::string Name(const QWidget* w) {
  std::string name = w->objectName().toStdString();
  if (name.empty()) name = w->metaObject()->className();
  return name;
}

inline void Judge(const QImage& picture, const QRect& letters, const std::string& where, const QString& text,
                  std::vector<std::string>& lost) {
  const auto [apart, back] = Apart(picture, letters);
  if (apart < 0 || apart >= ReadableTextApart) return;
  lost.push_back(where + ": \"" + text.trimmed().toStdString() + "\" (every pixel within " +
                 std::to_string(static_cast<int>(apart)) + " of " + QColor(back).name().toStdString() + ")");
}

}  // namespace readable_detail

// The texts of `window` (as shown now) drawn in their background's colour.
inline std::vector<std::string> TextsLostInTheirBackground(QWidget& window) {
  using namespace readable_detail;
  std::vector<std::string> lost;
  const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&window) || label->window() != &window || !label->pixmap().isNull()) continue;
    const QString text = label->text();
    if (text.trimmed().isEmpty() || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
      continue;
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    const int m = label->margin();
    const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    QRect letters = label->fontMetrics().boundingRect(room, flags, text).intersected(room);
    letters = letters.intersected(label->visibleRegion().boundingRect());
    if (letters.isEmpty()) continue;
    Judge(picture, letters.translated(label->mapTo(&window, QPoint(0, 0))), Name(label), text, lost);
  }
  for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
    if (!view->isVisibleTo(&window) || view->window() != &window || view->model() == nullptr) continue;
    QWidget* port = view->viewport();
    const QRect shown = port->rect().intersected(port->visibleRegion().boundingRect());
    const QAbstractItemModel& model = *view->model();
    for (int r = 0; r < model.rowCount(view->rootIndex()); ++r)
      for (int c = 0; c < model.columnCount(view->rootIndex()); ++c) {
        const QModelIndex index = model.index(r, c, view->rootIndex());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty()) continue;
        const QRect cell = view->visualRect(index);
        if (!cell.intersects(shown)) continue;
        const QVariant fontRole = index.data(Qt::FontRole);
        const QFontMetrics metrics(fontRole.isValid() ? fontRole.value<QFont>() : view->font());
        const QVariant align = index.data(Qt::TextAlignmentRole);
        const int flags = align.isValid() ? align.toInt() : static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
        // The cell less its grid line and the margins the painter keeps.
        const QRect inside = cell.adjusted(2, 2, -2, -2).intersected(shown);
        // A text partly out of the view's sight is a scroll away (and judged as cut elsewhere).
        const QRect whole = metrics.boundingRect(cell.adjusted(4, 0, -4, 0), flags, text);
        if (!shown.contains(whole)) continue;
        const QRect letters = whole.intersected(inside);
        if (letters.isEmpty()) continue;
        Judge(picture, letters.translated(port->mapTo(&window, QPoint(0, 0))),
              Name(view) + " row " + std::to_string(r) + " col " + std::to_string(c), text, lost);
      }
  }
  return lost;
}

}  // namespace gv::test
