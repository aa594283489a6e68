#pragma once
// What a window's widgets show, to compare one painting of a window with another.
#include <QAbstractButton>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLatin1String>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QWidget>

#include <array>
#include <charconv>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace gv::test {

// A number written onto the end of `s` in decimal, as QString::number writes it, without a
// string of its own (the button walks write thousands of these around every press).
template <typename Number>
void AppendNumber(QString& s, Number n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  s.append(QLatin1String(digits, static_cast<qsizetype>(end - digits)));
}

// A colour written onto the end of `s` as QColor::name writes it: "#" and six small hex digits.
inline void AppendColourName(QString& s, const QColor& colour) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, (colour.rgba() & 0xffffffu) | 0x1000000u, 16).ptr;
  s.append(QLatin1Char('#'));
  s.append(QLatin1String(digits + 1, static_cast<qsizetype>(end - digits - 1)));
}

// The descriptions of the last few fonts met in one look at a window: neighbouring widgets
// often hold copies of one font, which is then described once.
class FontNames {
 public:
  const QString& Of(const QFont& font) {
    // Only the places filled so far: an empty QFont is itself a copy of the program's font.
    for (std::size_t i = 0; i < filled_; ++i)
      if (font.isCopyOf(known_[i].first)) return known_[i].second;
    const std::size_t place = filled_ < known_.size() ? filled_++ : (next_++ % known_.size());
    known_[place] = {font, font.toString()};
    return known_[place].second;
  }

 private:
  std::array<std::pair<QFont, QString>, 4> known_;
  std::size_t filled_ = 0, next_ = 0;
};

// Everything the user sees of each named widget inside `area`, by its name: its place, shown or
// hidden, enabled, font, colours, tip, texts, marks and chosen entries, a picture's size, a
// grid's cells with their sizes and colours, and its stacking. Each widget's look is written
// into one string of its own.
inline std::map<QString, QString> ShownWidgets(QWidget& area) {
  std::map<QString, QString> shown;
  FontNames fonts;
  for (QWidget* w : area.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty()) continue;
    const QString& font = fonts.Of(w->font());
    const QString tip = w->toolTip();
    QString s;
    s.reserve(160 + font.size() + tip.size());
    const QRect g = w->geometry();
    s += QLatin1String("at ");
    AppendNumber(s, g.x());
    s += QLatin1Char(',');
    AppendNumber(s, g.y());
    s += QLatin1Char(' ');
    AppendNumber(s, g.width());
    s += QLatin1Char('x');
    AppendNumber(s, g.height());
    s += w->isHidden() ? QLatin1String(" hidden") : QLatin1String(" shown");
    s += w->isEnabled() ? QLatin1String(" enabled") : QLatin1String(" disabled");
    s += QLatin1String(" font ");
    s += font;
    s += QLatin1String(" colours ");
    const QPalette& palette = w->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Window, QPalette::Base, QPalette::ButtonText})
      AppendColourName(s, palette.color(role));
    s += w->autoFillBackground() ? QLatin1String(" filled") : QLatin1String(" clear");
    s += QLatin1String(" tip ");
    s += tip;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      s += QLatin1String(" text ");
      s += label->text();
      s += QLatin1String(" picture ");
      AppendNumber(s, label->pixmap().isNull() ? 0 : 1);
      if (!label->pixmap().isNull()) {
        s += QLatin1Char(' ');
        AppendNumber(s, label->pixmap().width());
        s += QLatin1Char('x');
        AppendNumber(s, label->pixmap().height());
      }
      s += QLatin1String(" frame ");
      AppendNumber(s, static_cast<int>(label->frameShape()));
      s += QLatin1String(" align ");
      AppendNumber(s, static_cast<int>(label->alignment()));
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      s += QLatin1String(" text ");
      s += button->text();
      s += button->isChecked() ? QLatin1String(" ticked") : QLatin1String(" unticked");
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      s += QLatin1String(" text ");
      s += edit->text();
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      s += QLatin1String(" item ");
      AppendNumber(s, combo->currentIndex());
      s += QLatin1String(" of ");
      AppendNumber(s, combo->count());
      s += QLatin1Char(' ');
      s += combo->currentText();
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
      s += QLatin1String(" row ");
      AppendNumber(s, list->currentRow());
      s += QLatin1String(" of ");
      AppendNumber(s, list->count());
      s += QLatin1String(" marked");
      for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected()) {
          s += QLatin1Char(' ');
          AppendNumber(s, row);
        }
    }
    if (auto* table = qobject_cast<QTableWidget*>(w)) {
      s += QLatin1String(" cells ");
      AppendNumber(s, table->rowCount());
      s += QLatin1Char('x');
      AppendNumber(s, table->columnCount());
      for (int col = 0; col < table->columnCount(); ++col) {
        s += QLatin1String(" w");
        AppendNumber(s, table->columnWidth(col));
      }
      for (int row = 0; row < table->rowCount(); ++row) {
        s += QLatin1String(" h");
        AppendNumber(s, table->rowHeight(row));
        for (int col = 0; col < table->columnCount(); ++col) {
          const QTableWidgetItem* item = table->item(row, col);
          if (item == nullptr) continue;
          s += QLatin1String(" [");
          s += item->text();
          AppendColourName(s, item->foreground().color());
          AppendColourName(s, item->background().color());
          s += QLatin1Char(']');
        }
      }
    }
    const QObjectList& siblings = w->parentWidget()->children();
    s += QLatin1String(" stacked ");
    AppendNumber(s, siblings.indexOf(w));
    shown.insert_or_assign(w->objectName(), std::move(s));
  }
  return shown;
}

}  // namespace gv::test
