#pragma once
// Texts a window draws with its own painter (a panel's lines, a painted grid's cells), drawn
// through one place so that what a window paints can be watched as the style's own texts are:
// whole, inside what shows of its widget, and not below the readable size.
#include <QPointF>
#include <QRect>
#include <QString>

#include <functional>

class QPainter;

namespace gv {

// Told each text before it is drawn: the painter (its font, transform, clip and device), the
// rectangle and alignment flags it is laid out in, and the text.
using PaintedTextWatcher = std::function<void(QPainter& painter, const QRect& rect, int flags, const QString& text)>;
// Sets the one watcher (none: nothing is told).
void SetPaintedTextWatcher(PaintedTextWatcher watcher);

// QPainter::drawText into `rect` with `flags`, told to the watcher first.
void DrawPaintedText(QPainter& painter, const QRect& rect, int flags, const QString& text);
// QPainter::drawText with its base line starting at `origin`, told to the watcher as the box its
// letters take (the font's ascent above the line, its descent below).
void DrawPaintedText(QPainter& painter, const QPointF& origin, const QString& text);

}  // namespace gv
