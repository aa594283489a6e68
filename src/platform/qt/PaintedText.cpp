/*
 * Keeps one watcher for the whole process and calls it just before the painter draws; with none
 * set, the text is simply drawn.
 */
#include "platform/qt/PaintedText.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <utility>

namespace gv {

namespace {
PaintedTextWatcher& Watcher() {
  static PaintedTextWatcher watcher;
  return watcher;
}
}  // namespace

void SetPaintedTextWatcher(PaintedTextWatcher watcher) { Watcher() = std::move(watcher); }

void DrawPaintedText(QPainter& painter, const QRect& rect, int flags, const QString& text) {
  if (Watcher()) Watcher()(painter, rect, flags, text);
  painter.drawText(rect, flags, text);
}

void DrawPaintedText(QPainter& painter, const QPointF& origin, const QString& text) {
  if (Watcher()) {
    const QFontMetrics metrics(painter.font());
    // With origin (10.6, 20.4) and an ascent of 12 the box starts at (10, 8); the extra pixel of
    // width covers the fraction floored off the left.
    const QRect box(static_cast<int>(std::floor(origin.x())), static_cast<int>(std::lround(origin.y())) - metrics.ascent(),
                    metrics.horizontalAdvance(text) + 1, metrics.ascent() + metrics.descent());
    Watcher()(painter, box, static_cast<int>(Qt::AlignLeft | Qt::AlignTop), text);
  }
  painter.drawText(origin, text);
}

}  // namespace gv
