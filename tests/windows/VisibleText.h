#pragma once
// What the user can read of a window's texts: a label whose text is wider or taller than the
// room it has (its own box, less what its parent cuts off) shows only part of it, and so does a
// button or check box whose caption with the style's margins or indicator is wider than it.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QAbstractItemModel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QListWidget>
#include <QStyleOptionHeader>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTableWidget>
#include <QWidget>

#include <cstdlib>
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
  // Blanks after a left-aligned text are drawn as nothing: cutting them off hides no letter.
  if ((label.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) == Qt::AlignLeft ||
      (label.alignment() & Qt::AlignHorizontal_Mask) == 0)
    text.remove(QRegularExpression("\\s+$"));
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

// The width and height a button's caption needs with the room its style keeps around it: a
// push button's bevel and margins, a check box's or radio button's indicator and the gap after
// it. Measured as the style sizes the button for a caption, less the smallest width some styles
// give every push button with a caption (that floor is room, not a need).
inline QSize CaptionNeeds(const QAbstractButton& button) {
  QString text = button.text();
  text.remove(QRegularExpression("&(?!&)"));
  const QFontMetrics metrics(button.font());
  int width = 0;
  const QStringList lines = text.split('\n');
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  const int height = static_cast<int>(lines.size() - 1) * metrics.lineSpacing() + metrics.ascent() + metrics.descent() -
                     2;
  QStyleOptionButton option;
  option.initFrom(&button);
  option.features = QStyleOptionButton::None;
  if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
    if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
    if (push->isDefault() || push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  }
  QSize content(width, height);
  if (!button.icon().isNull()) {
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    content.rwidth() += button.iconSize().width() + 4;
    content.setHeight(std::max(content.height(), button.iconSize().height()));
  }
  QStyle::ContentsType type = QStyle::CT_PushButton;
  if (qobject_cast<const QCheckBox*>(&button) != nullptr) type = QStyle::CT_CheckBox;
  else if (qobject_cast<const QRadioButton*>(&button) != nullptr) type = QStyle::CT_RadioButton;
  // No caption in the option: the style then adds its margins without a floor of its own.
  return button.style()->sizeFromContents(type, &option, content, &button);
}

// Every visible label, push button, check box and radio button of `window` whose text does not
// fit, as "name: text (needs WxH, has WxH)". Labels that wrap their text, show a picture or rich
// text are not judged; a button is judged by its caption's width (its height is the style's).
inline std::vector<std::string> CutLabels(const QWidget& window) {
  std::vector<std::string> cut;
  const auto report = [&cut](const QWidget& w, const QString& fallback, const QString& text, QSize needs, QRect room) {
    cut.push_back((w.objectName().isEmpty() ? fallback : w.objectName()).toStdString() + ": \"" + text.toStdString() +
                  "\" (needs " + std::to_string(needs.width()) + "x" + std::to_string(needs.height()) + ", has " +
                  std::to_string(std::max(0, room.width())) + "x" + std::to_string(std::max(0, room.height())) + ")");
  };
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&window) || label->text().trimmed().isEmpty()) continue;
    if (!label->pixmap().isNull() || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
      continue;
    if (label->wordWrap()) {
      // A label that wraps its text needs the height of its lines at its width.
      const QRect room = VisibleRoom(*label, label->contentsRect());
      const QRect lines = QFontMetrics(label->font())
                              .boundingRect(QRect(0, 0, std::max(1, label->contentsRect().width()), 100000),
                                            static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text());
      const QSize needs(std::min(lines.width(), label->contentsRect().width()), lines.height() - 2);
      if (room.width() + 1 >= needs.width() && room.height() + 1 >= needs.height()) continue;
      report(*label, QStringLiteral("label"), label->text(), needs, room);
      continue;
    }
    const QRect inner = label->contentsRect().marginsRemoved(
        QMargins(label->margin() + std::max(0, label->indent()), label->margin(), label->margin(), label->margin()));
    const QRect room = VisibleRoom(*label, inner);
    const QSize needs = TextNeeds(*label);
    if (room.width() + 1 >= needs.width() && room.height() + 1 >= needs.height()) continue;
    report(*label, QStringLiteral("label"), label->text(), needs, room);
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (qobject_cast<const QPushButton*>(button) == nullptr && qobject_cast<const QCheckBox*>(button) == nullptr &&
        qobject_cast<const QRadioButton*>(button) == nullptr)
      continue;
    if (!button->isVisibleTo(&window) || button->text().trimmed().isEmpty()) continue;
    // A button kept a pixel small off the window's area only holds a key (Esc): it is not shown.
    if (button->width() <= 1 || button->height() <= 1) continue;
    const QRect room = VisibleRoom(*button, button->rect());
    const QSize needs = CaptionNeeds(*button);
    // The caption is centred (or follows the indicator); beyond the box it is cut off.
    const QFontMetrics metrics(button->font());
    const int textHeight = metrics.ascent() + metrics.descent() - 2;
    if (room.width() + 1 >= needs.width() && room.height() + 1 >= textHeight) continue;
    report(*button, QStringLiteral("button"), button->text(), QSize(needs.width(), textHeight), room);
  }
  return cut;
}

// The style option a tab bar draws tab `index` with (its text as drawn: elided, or broken onto
// lines by a bar that wraps its captions).
struct VisibleTextTabOption : QTabBar {
  using QTabBar::initStyleOption;
};
inline QStyleOptionTab DrawnTab(const QTabBar& bar, int index) {
  QStyleOptionTab option;
  void (QTabBar::*init)(QStyleOptionTab*, int) const = &VisibleTextTabOption::initStyleOption;
  (bar.*init)(&option, index);
  return option;
}

// Whether the style draws tab `drawn`'s caption on the lines that close the tab: the tab drawn
// whole and its shape alone, the caption's letters (where the two differ) must lie on the tab's
// face, the run of the face's colour around the letters' middle, row by row, with a pixel of it
// to spare on either side; a tab whose frame is drawn inside its box can leave a caption that
// fits its text room running into the closing line ("Sct|"). The reason, or nothing.
inline std::string TabCaptionOverItsFrame(const QTabBar& bar, const QStyleOptionTab& drawn) {
  const QRect tab = drawn.rect.intersected(bar.rect());
  if (tab.width() < 3 || tab.height() < 3 || drawn.text.trimmed().isEmpty()) return {};
  QStyleOptionTab option = drawn;
  option.state &= ~QStyle::State_HasFocus;
  // The style places the caption by the tab's place in its bar: both are drawn where the bar
  // draws them.
  QImage shape(bar.size(), QImage::Format_ARGB32_Premultiplied);
  shape.fill(Qt::transparent);
  QImage whole = shape;
  {
    QPainter painter(&shape);
    bar.style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, &bar);
  }
  {
    QPainter painter(&whole);
    bar.style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, &bar);
  }
  const auto alike = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) +
               std::abs(qAlpha(a) - qAlpha(b)) <=
           24;
  };
  // The letters' columns row by row, where the whole tab and its shape differ.
  const auto letters = [&](int y, int& first, int& last) {
    first = last = -1;
    for (int x = tab.left(); x <= tab.right(); ++x)
      if (!alike(whole.pixel(x, y), shape.pixel(x, y))) {
        if (first < 0) first = x;
        last = x;
      }
    return first >= 0;
  };
  int top = -1, bottom = -1, first = 0, last = 0;
  for (int y = tab.top(); y <= tab.bottom(); ++y)
    if (letters(y, first, last)) {
      if (top < 0) top = y;
      bottom = y;
    }
  if (top < 0) return {};
  // The middle rows of the letters: their tops and feet may touch a rounded corner's highlight
  // without running into the frame.
  const int quarter = (bottom - top + 1) / 4;
  for (int y = top + quarter; y <= bottom - quarter; ++y) {
    if (!letters(y, first, last)) continue;
    const int middle = (first + last) / 2;
    const QRgb face = shape.pixel(middle, y);
    int left = middle, right = middle;
    while (left > tab.left() && alike(shape.pixel(left - 1, y), face)) --left;
    while (right < tab.right() && alike(shape.pixel(right + 1, y), face)) ++right;
    if (first <= left || last >= right)
      return "runs into its tab's frame: letters at " + std::to_string(first - tab.left()) + "-" +
             std::to_string(last - tab.left()) + ", face " + std::to_string(left - tab.left()) + "-" +
             std::to_string(right - tab.left()) + " of " + std::to_string(tab.width());
  }
  return {};
}

// Every caption of a visible tab bar of `window` that is not shown whole: elided, wider or
// taller than its tab's text room, drawn over its tab's frame, or its tab outside the bar, as
// "bar: caption (...)".
inline std::vector<std::string> CutTabCaptions(const QWidget& window) {
  std::vector<std::string> cut;
  for (const QTabBar* bar : window.findChildren<QTabBar*>()) {
    if (!bar->isVisibleTo(&window)) continue;
    const QRect room = VisibleRoom(*bar, bar->rect());
    for (int i = 0; i < bar->count(); ++i) {
      if (!bar->isTabVisible(i)) continue;
      const QStyleOptionTab option = DrawnTab(*bar, i);
      QRect text = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
      // A tab along a side of its widget runs its caption down the tab.
      const bool sideways = bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast ||
                            bar->shape() == QTabBar::TriangularWest || bar->shape() == QTabBar::TriangularEast;
      if (sideways) text = text.transposed();
      const QFontMetrics metrics(bar->font());
      QString caption = bar->tabText(i);
      caption.remove(QRegularExpression("&(?!&)"));
      QString drawn = option.text;
      drawn.remove(QRegularExpression("&(?!&)"));
      const QStringList lines = drawn.split('\n');
      int wide = 0;
      for (const QString& line : lines) wide = std::max(wide, metrics.horizontalAdvance(line));
      const int tall = static_cast<int>(lines.size() - 1) * metrics.lineSpacing() + metrics.height() - 2;
      std::string why;
      if (QStringList(lines).join(' ').simplified() != caption.simplified()) why = "drawn as \"" + drawn.toStdString() + "\"";
      else if (wide > text.width() + 1) why = "needs " + std::to_string(wide) + " wide, has " + std::to_string(text.width());
      else if (tall > text.height() + 1) why = "needs " + std::to_string(tall) + " tall, has " + std::to_string(text.height());
      else if (const QRect tab = bar->tabRect(i);
               sideways ? (tab.top() < room.top() || tab.bottom() > room.bottom())
                        : (tab.left() < room.left() || tab.right() > room.right()))
        why = "tab outside its bar";
      else
        why = TabCaptionOverItsFrame(*bar, option);
      if (!why.empty())
        cut.push_back(bar->objectName().toStdString() + ": \"" + caption.toStdString() + "\" (" + why + ")");
    }
  }
  return cut;
}

// Every text of a visible grid cell of `table` in sight that its column is too narrow for
// (the grid would cut or elide it), as "grid (row, column): text (needs W, has W)".
inline std::vector<std::string> CutGridTexts(const QTableWidget& table) {
  std::vector<std::string> cut;
  // The room the item view leaves on either side of a cell's text.
  const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
  const QRect view = table.viewport()->rect();
  for (int r = 0; r < table.rowCount(); ++r) {
    if (table.isRowHidden(r)) continue;
    for (int c = 0; c < table.columnCount(); ++c) {
      const QTableWidgetItem* item = table.item(r, c);
      if (table.isColumnHidden(c) || item == nullptr || item->text().trimmed().isEmpty()) continue;
      const QRect cell = table.visualRect(table.model()->index(r, c));
      if (!view.intersects(cell)) continue;
      const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : table.font();
      QString text = item->text();
      text.remove(QRegularExpression("\\s+$"));  // blanks after the text are not drawn
      const int needs = QFontMetrics(font).horizontalAdvance(text) + 2 * margin;
      if (needs <= cell.width() + 1) continue;
      cut.push_back(table.objectName().toStdString() + " (" + std::to_string(r) + ", " + std::to_string(c) + "): \"" +
                    item->text().toStdString() + "\" (needs " + std::to_string(needs) + ", has " +
                    std::to_string(cell.width()) + ")");
    }
  }
  return cut;
}

// Every caption of a visible column header of `view` in sight that its section is too narrow
// for (the header would elide it), as "view header (column): text (needs W, has W)".
inline std::vector<std::string> CutHeaderTexts(const QAbstractItemView& view) {
  std::vector<std::string> cut;
  const auto* table = qobject_cast<const QTableView*>(&view);
  const QHeaderView* header = table != nullptr ? table->horizontalHeader() : nullptr;
  if (header == nullptr || header->isHidden() || view.model() == nullptr) return cut;
  const QRect sight = header->viewport()->rect();
  for (int logical = 0; logical < header->count(); ++logical) {
    if (header->isSectionHidden(logical)) continue;
    const QString text = view.model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
    if (text.trimmed().isEmpty()) continue;
    const int left = header->sectionViewportPosition(logical);
    const QRect section(left, 0, header->sectionSize(logical), sight.height());
    if (!sight.intersects(section)) continue;
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = logical;
    option.text = text;
    option.orientation = Qt::Horizontal;
    option.fontMetrics = QFontMetrics(header->font());
    const int needs = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
    // The section's own width, less what lies beyond the header's right edge.
    const int has = std::min(section.width(), sight.right() + 1 - section.left());
    // A header that stretches its last section is drawn to the view's edge.
    if (needs <= has + 1 || (has == section.width() && needs <= section.width() + 1)) continue;
    cut.push_back(view.objectName().toStdString() + " header (" + std::to_string(logical) + "): \"" +
                  text.toStdString() + "\" (needs " + std::to_string(needs) + ", has " + std::to_string(has) + ")");
  }
  return cut;
}

// Every text of a visible list's item in sight that the list is too narrow to show whole (it
// runs past the list's right edge), as "list (row): text (needs W, has W)".
inline std::vector<std::string> CutListTexts(const QListWidget& list) {
  std::vector<std::string> cut;
  if (list.isWrapping() || list.wordWrap()) return cut;
  const QRect view = list.viewport()->rect();
  const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  for (int row = 0; row < list.count(); ++row) {
    const QListWidgetItem* item = list.item(row);
    if (item == nullptr || item->isHidden() || item->text().trimmed().isEmpty()) continue;
    const QRect rect = list.visualItemRect(item);
    if (!view.intersects(rect)) continue;
    QString text = item->text();
    text.remove(QRegularExpression("\\s+$"));
    const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : list.font();
    int needs = QFontMetrics(font).horizontalAdvance(text) + 2 * margin;
    if (!item->icon().isNull()) needs += list.iconSize().width() + margin;
    const int has = view.right() + 1 - rect.left();
    if (needs <= has + 1) continue;
    cut.push_back(list.objectName().toStdString() + " (" + std::to_string(row) + "): \"" + item->text().toStdString() +
                  "\" (needs " + std::to_string(needs) + ", has " + std::to_string(has) + ")");
  }
  return cut;
}

// Every visible choice box of `window` whose text room is narrower than one of its items: the
// box would show that item cut or elided once chosen. As "box: item (needs W, has W)".
inline std::vector<std::string> CutComboTexts(const QWidget& window) {
  std::vector<std::string> cut;
  for (const QComboBox* combo : window.findChildren<QComboBox*>()) {
    if (!combo->isVisibleTo(&window) || combo->width() <= 1) continue;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QRect room = VisibleRoom(*combo, field);
    const QFontMetrics metrics(combo->font());
    // The style draws the chosen text inside the field with a small margin on either side.
    const int margin = combo->isEditable() ? 4 : 2;
    for (int i = 0; i < combo->count(); ++i) {
      QString text = combo->itemText(i);
      text.remove(QRegularExpression("\\s+$"));
      if (text.trimmed().isEmpty()) continue;
      int needs = metrics.horizontalAdvance(text) + margin;
      if (!combo->itemIcon(i).isNull()) needs += combo->iconSize().width() + 4;
      if (needs <= room.width() + 1) continue;
      cut.push_back((combo->objectName().isEmpty() ? std::string("combo") : combo->objectName().toStdString()) +
                    ": \"" + combo->itemText(i).toStdString() + "\" (needs " + std::to_string(needs) + ", has " +
                    std::to_string(std::max(0, room.width())) + ")");
    }
  }
  return cut;
}

// Every text of `window` in sight that does not show whole: labels, buttons, tab captions, grid
// cells and column headers, list items, the items of choice boxes.
inline std::vector<std::string> CutTexts(const QWidget& window) {
  std::vector<std::string> cut = CutLabels(window);
  for (const std::string& c : CutComboTexts(window)) cut.push_back(c);
  for (const std::string& c : CutTabCaptions(window)) cut.push_back(c);
  for (const QTableWidget* grid : window.findChildren<QTableWidget*>())
    if (grid->isVisibleTo(&window))
      for (const std::string& c : CutGridTexts(*grid)) cut.push_back(c);
  for (const QTableView* view : window.findChildren<QTableView*>())
    if (view->isVisibleTo(&window))
      for (const std::string& c : CutHeaderTexts(*view)) cut.push_back(c);
  for (const QListWidget* list : window.findChildren<QListWidget*>())
    if (list->isVisibleTo(&window))
      for (const std::string& c : CutListTexts(*list)) cut.push_back(c);
  return cut;
}

}  // namespace gv::test
