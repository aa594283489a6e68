#pragma once
// What the user can read of a window's texts: a label whose text is wider or taller than the
// room it has (its own box, less what its parent cuts off) shows only part of it.
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

#include <string>
#include <vector>

namespace gv::test {

// The room a widget has on screen: its contents box less what its ancestors cut off.
inline QRect VisibleRoom(const QWidget& w, const QRect& inner) {
  QRect room = inner;
  QPoint offset(0, 0);
  const QWidget* child = &w;
  for (const QWidget* p = w.parentWidget(); p != nullptr; child = p, p = p->parentWidget()) {
    offset += child->pos();
    room = room.intersected(p->rect().translated(-offset));
    if (p->isWindow()) break;
  }
  return room;
}

// The width and height a label's plain text needs in its font.
inline QSize TextNeeds(const QLabel& label) {
  QString text = label.text();
  if (label.buddy() != nullptr || text.contains(QRegularExpression("&[^&]"))) text.remove(QRegularExpression("&(?!&)"));
  const QFontMetrics metrics(label.font());
  int width = 0;
  const QStringList lines = text.split('\n');
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  // The ascent and descent of the letters; the line gap below them is no part of the text.
  const int height = static_cast<int>(lines.size() - 1) * metrics.lineSpacing() + metrics.ascent() + metrics.descent() -
                     2;
  return QSize(width, height);
}

// Every visible label of `window` whose text does not fit, as "name: text (needs WxH, has WxH)".
// Labels that wrap their text, show a picture or rich text are not judged.
inline std::vector<std::string> CutLabels(const QWidget& window) {
  std::vector<std::string> cut;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&window) || label->text().trimmed().isEmpty() || label->wordWrap()) continue;
    if (!label->pixmap().isNull() || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
      continue;
    const QRect inner = label->contentsRect().marginsRemoved(
        QMargins(label->margin() + std::max(0, label->indent()), label->margin(), label->margin(), label->margin()));
    const QRect room = VisibleRoom(*label, inner);
    const QSize needs = TextNeeds(*label);
    if (room.width() + 1 >= needs.width() && room.height() + 1 >= needs.height()) continue;
    cut.push_back((label->objectName().isEmpty() ? QStringLiteral("label") : label->objectName()).toStdString() +
                  ": \"" + label->text().toStdString() + "\" (needs " + std::to_string(needs.width()) + "x" +
                  std::to_string(needs.height()) + ", has " + std::to_string(std::max(0, room.width())) + "x" +
                  std::to_string(std::max(0, room.height())) + ")");
  }
  return cut;
}

}  // namespace gv::test
