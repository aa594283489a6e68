#include "platform/qt/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <numeric>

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

// An ampersand marks the next letter as the shortcut and is not shown; "&&" shows one.
const QRegularExpression& Mnemonic() {
  static const QRegularExpression mnemonic("&(?!&)");
  return mnemonic;
}

QString ShownText(const QLabel& label) {
  QString text = label.text();
  // Building the expression for every label took longer than measuring its text.
  if (text.contains(QLatin1Char('&'))) text.remove(Mnemonic());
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
  const double start = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
  QFont trial = font;
  const auto fitsAt = [&](double points, QSizeF* needs) {
    trial.setPointSizeF(points);
    *needs = TextSize(trial, text);
    return needs->width() <= width && (height <= 0 || needs->height() <= height + 1);
  };
  double size = start;
  QSizeF needs;
  // Text width grows nearly in proportion to the size; a few steps settle the rounding.
  for (int step = 0; step < 8 && size > SmallestPoints && !fitsAt(size, &needs); ++step) {
    double k = 0.95;
    if (needs.width() > width && needs.width() > 0) k = std::min(k, width / needs.width());
    if (height > 0 && needs.height() > height + 1 && needs.height() > 0) k = std::min(k, (height + 1) / needs.height());
    size = std::max(SmallestPoints, std::floor(size * k * 4) / 4);
  }
  // The steps round down: the size a quarter point above may fit as well.
  while (size + 0.25 <= start && fitsAt(size + 0.25, &needs)) size += 0.25;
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

void FitLabelTextInParent(QLabel& label) {
  const QWidget* parent = label.parentWidget();
  if (parent == nullptr || label.isWindow() || parent->width() <= 1 || parent->height() <= 1 || !Judged(label)) {
    FitLabelText(label);
    return;
  }
  label.ensurePolished();
  QSize room = Room(label);
  // The part of the label's box its parent shows, in the label's own terms.
  const QRect shown = label.geometry().intersected(parent->rect());
  if (shown.isEmpty()) return;  // nothing of it is in sight
  // The text stands where its alignment puts it in the whole box: a centred text cut on one
  // side needs as much room on the other, so it keeps whole in twice the nearer side's room.
  const QRect part = shown.translated(-label.pos());
  const Qt::Alignment align = label.alignment();
  const auto aligned = [](bool centred, int length, int from, int to) {
    return centred ? std::max(0, 2 * std::min(length / 2 - from, to + 1 - length / 2)) : to + 1 - from;
  };
  const int across = aligned((align & Qt::AlignHCenter) != 0, label.width(), part.left(), part.right());
  const int down = aligned((align & Qt::AlignVCenter) != 0, label.height(), part.top(), part.bottom());
  room = room.boundedTo(QSize(room.width() - (label.width() - across), room.height() - (label.height() - down)));
  const double fits = FittingPointSize(label.font(), ShownText(label), room.width(), room.height());
  if (label.font().pointSizeF() <= fits) return;
  QFont font = label.font();
  font.setPointSizeF(fits);
  label.setFont(font);
}

int ButtonCaptionWidth(const QAbstractButton& button, const QFont& font) {
  QString text = button.text();
  if (text.contains(QLatin1Char('&'))) text.remove(Mnemonic());
  const QFontMetrics metrics(font);
  int width = 0;
  const QStringList lines = text.split('\n');
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  const int height = static_cast<int>(lines.size()) * metrics.height();
  QStyleOptionButton option;
  option.initFrom(&button);
  option.fontMetrics = metrics;
  option.features = QStyleOptionButton::None;
  QStyle::ContentsType type = QStyle::CT_PushButton;
  if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
    if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
    if (push->isDefault() || push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  } else if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
    type = QStyle::CT_CheckBox;
  } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
    type = QStyle::CT_RadioButton;
  }
  // A check box or radio button keeps the gap after its indicator, and the focus frame's room
  // about its caption, only for a caption the option holds; it has no least width of its own.
  if (type != QStyle::CT_PushButton) option.text = text;
  QSize content(width, height);
  if (!button.icon().isNull()) {
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    content.rwidth() += button.iconSize().width() + 4;
  }
  // No caption in a push button's option: some styles would add a floor of their own to the width.
  return button.style()->sizeFromContents(type, &option, content, &button).width();
}

int CaptionLettersHeight(const QFont& font) {
  const QFontMetrics metrics(font);
  return metrics.ascent() + metrics.descent() - 2;
}

void FitButtonCaption(QAbstractButton& button, double smallest, const QFont* from) {
  if (button.text().trimmed().isEmpty() || button.width() <= 1) return;
  button.ensurePolished();
  QFont font = from != nullptr ? *from : button.font();
  const auto fits = [&] {
    return ButtonCaptionWidth(button, font) <= button.width() && CaptionLettersHeight(font) <= button.height();
  };
  if (!fits()) {
    // A font given in pixels starts from the points it comes to.
    const double start = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    for (double points = std::floor(start * 4 - 1) / 4; points >= smallest; points -= 0.25) {
      font.setPointSizeF(points);
      if (fits()) break;
    }
  }
  if (font != button.font()) button.setFont(font);
}

std::vector<int> GridColumnNeeds(const QTableWidget& table) {
  // The item view keeps the focus frame's margin and a pixel on either side of a cell's text,
  // and a drawn grid takes a pixel of each cell for its line: a text given one pixel less wraps.
  const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
  const int gridLine = table.showGrid() ? 1 : 0;
  std::vector<int> needs(static_cast<std::size_t>(std::max(0, table.columnCount())), 0);
  for (int r = 0; r < table.rowCount(); ++r) {
    if (table.isRowHidden(r)) continue;
    for (int c = 0; c < table.columnCount(); ++c) {
      const QTableWidgetItem* item = table.item(r, c);
      if (item == nullptr || table.isColumnHidden(c)) continue;
      static const QRegularExpression trailingBlanks("\\s+$");
      QString text = item->text();
      text.remove(trailingBlanks);  // blanks after the text are not drawn
      if (text.trimmed().isEmpty()) continue;
      const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : table.font();
      const int width = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 2 * margin + gridLine;
      needs[static_cast<std::size_t>(c)] = std::max(needs[static_cast<std::size_t>(c)], width);
    }
  }
  return needs;
}

std::vector<int> FitColumnWidths(const std::vector<int>& planned, const std::vector<int>& needs, int room,
                                 bool* fits) {
  const std::size_t n = std::min(planned.size(), needs.size());
  std::vector<int> widths(planned.begin(), planned.begin() + static_cast<std::ptrdiff_t>(n));
  const int plannedSum = std::accumulate(widths.begin(), widths.end(), 0);
  const int needSum = std::accumulate(needs.begin(), needs.begin() + static_cast<std::ptrdiff_t>(n), 0);
  if (fits != nullptr) *fits = needSum <= room;
  bool whole = plannedSum <= room;
  for (std::size_t c = 0; c < n && whole; ++c) whole = widths[c] >= needs[c];
  if (whole) return widths;
  int left = std::max(0, room - needSum);
  const int share = left;
  for (std::size_t c = 0; c < n; ++c) {
    // The room left over goes to the columns as the plan shares the grid.
    const int extra = plannedSum > 0 ? static_cast<int>(static_cast<long long>(share) * std::max(0, planned[c]) /
                                                        plannedSum)
                                     : 0;
    widths[c] = needs[c] + std::min(extra, left);
    left -= std::min(extra, left);
  }
  // What rounding kept back goes to the last column that has any width.
  for (std::size_t c = n; c-- > 0 && left > 0;) {
    if (widths[c] > 0) {
      widths[c] += left;
      left = 0;
    }
  }
  return widths;
}

bool FitGridColumns(QTableWidget& table, const std::vector<int>& planned, int room, double smallest) {
  if (room <= 0) room = std::accumulate(planned.begin(), planned.end(), 0);
  bool fits = false;
  std::vector<int> widths = FitColumnWidths(planned, GridColumnNeeds(table), room, &fits);
  // Texts wider than the whole grid: a smaller font, step by step, as far as the least size.
  for (int step = 0; step < 24 && !fits; ++step) {
    QFont font = table.font();
    const double size = font.pointSizeF();
    if (size <= 0 || size - 0.25 < smallest) break;
    font.setPointSizeF(std::max(smallest, std::floor(size * 0.95 * 4) / 4));
    table.setFont(font);
    for (int r = 0; r < table.rowCount(); ++r)
      for (int c = 0; c < table.columnCount(); ++c)
        if (QTableWidgetItem* item = table.item(r, c); item != nullptr && item->data(Qt::FontRole).isValid()) {
          QFont own = item->font();
          own.setPointSizeF(font.pointSizeF());
          item->setFont(own);
        }
    widths = FitColumnWidths(planned, GridColumnNeeds(table), room, &fits);
  }
  for (int c = 0; c < static_cast<int>(widths.size()) && c < table.columnCount(); ++c)
    if (table.columnWidth(c) != widths[static_cast<std::size_t>(c)]) table.setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
  return fits;
}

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

namespace {

// Fits a drop-down again whenever it is given another size: one in a layout is sized only once
// its window is laid out, which is after its entries are set.
class ComboRefit final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && !fitting_) {
      fitting_ = true;
      FitComboItems(*static_cast<QComboBox*>(watched));
      fitting_ = false;
    }
    return false;
  }

 private:
  bool fitting_ = false;
};

}  // namespace

void FitComboItems(QComboBox& box) {
  if (!box.property("refitsOnResize").toBool()) {
    box.setProperty("refitsOnResize", true);
    box.installEventFilter(new ComboRefit(&box));
  }
  if (!box.testAttribute(Qt::WA_Resized) || box.count() == 0) return;
  const QFont design = FontBeforeFitting(box);
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.editable = box.isEditable();
  option.frame = box.hasFrame();
  // The closed box draws its text in the edit field less a pixel on either side, and shows
  // only what lies inside the field.
  const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
  const int room = field.width() - 2;
  if (room <= 0 || field.height() <= 0 || design.pointSizeF() <= 0) return;
  static const QRegularExpression rule(QStringLiteral("^[-_=\\s]*$"));
  double size = design.pointSizeF();
  for (int i = 0; i < box.count(); ++i) {
    const QString text = box.itemText(i).trimmed();
    if (rule.match(text).hasMatch()) continue;
    QFont font = design;
    font.setPointSizeF(size);
    // A font's line keeps a blank pixel above its tallest letter and below its lowest one.
    size = std::min(size, FittingPointSize(font, text, room, field.height() + 2));
  }
  QFont font = design;
  font.setPointSizeF(size);
  if (box.font() != font) box.setFont(font);
  NoteFittedFont(box);
}

void FitListItems(QListWidget& list) {
  // The list's box less its frame and the scroll bar its rows will need, measured from its
  // geometry alone: its view is sized only when it is next laid out.
  int view = list.contentsRect().width();
  const int rowHeight = list.count() > 0 ? std::max(list.sizeHintForRow(0), 1) : 1;
  const bool scrolls = list.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                       (list.verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                        list.count() * rowHeight > list.contentsRect().height());
  if (scrolls) view -= list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
  const int room = view - 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
  if (room <= 0 || list.count() == 0) return;
  double size = list.font().pointSizeF();
  if (size <= 0) return;
  const double start = size;
  for (int row = 0; row < list.count(); ++row) {
    QString text = list.item(row)->text();
    text.remove(QRegularExpression(QStringLiteral("\\s+$")));
    if (text.isEmpty()) continue;
    QFont font = list.font();
    font.setPointSizeF(size);
    size = std::min(size, FittingPointSize(font, text, room));
  }
  if (size >= start) return;
  QFont font = list.font();
  font.setPointSizeF(size);
  list.setFont(font);
}

void WrapButtonCaption(QPushButton& button) {
  const QString text = button.text();
  if (text.contains(QLatin1Char('\n')) || button.width() <= 1) return;
  button.ensurePolished();
  if (ButtonCaptionWidth(button, button.font()) <= button.width()) return;
  const QFontMetrics metrics(button.font());
  if (2 * metrics.height() > button.height()) return;  // no room for a second line
  QString best;
  int bestWidth = 0;
  for (int i = 1; i + 1 < text.size(); ++i) {
    QString lines;
    if (text[i] == QLatin1Char(' ')) lines = text.left(i) + QLatin1Char('\n') + text.mid(i + 1);
    else if (text[i - 1] == QLatin1Char('\\')) lines = text.left(i) + QLatin1Char('\n') + text.mid(i);
    else continue;
    int width = 0;
    for (const QString& line : lines.split(QLatin1Char('\n'))) width = std::max(width, metrics.horizontalAdvance(line));
    if (best.isEmpty() || width < bestWidth) {
      best = lines;
      bestWidth = width;
    }
  }
  if (!best.isEmpty()) button.setText(best);
}

void FitShownText(QWidget& widget) {
  if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    WrapButtonCaption(*button);
    FitButtonCaption(*button);
  } else if (auto* choice = qobject_cast<QAbstractButton*>(&widget)) {
    FitButtonCaption(*choice);
  } else if (auto* label = qobject_cast<QLabel*>(&widget); label != nullptr && label->wordWrap()) {
    FitWrappedLabel(*label);
  } else if (label != nullptr) {
    FitLabelTextInParent(*label);
  }
}

QFont FontBeforeFitting(QWidget& widget) {
  if (!widget.property("designFont").isValid() || widget.property("fittedFont").value<QFont>() != widget.font())
    widget.setProperty("designFont", widget.font());
  return widget.property("designFont").value<QFont>();
}

void NoteFittedFont(QWidget& widget) { widget.setProperty("fittedFont", widget.font()); }

void SetFittedText(QLabel& label, const QString& text) {
  label.setFont(FontBeforeFitting(label));
  label.setText(text);
  FitShownText(label);
  NoteFittedFont(label);
}

void FitWrappedLabel(QLabel& label) {
  if (!label.wordWrap() || !label.pixmap().isNull() || label.text().trimmed().isEmpty()) return;
  const QRect room = label.contentsRect().marginsRemoved(QMargins(label.margin(), label.margin(), label.margin(), label.margin()));
  if (room.width() <= 1 || room.height() <= 1) return;
  QFont font = label.font();
  const auto fits = [&] {
    const QRect lines = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 100000),
                                                        static_cast<int>(label.alignment()) | Qt::TextWordWrap, label.text());
    return lines.height() <= room.height() + 1 && lines.width() <= room.width() + 1;
  };
  if (fits()) return;
  const double start = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
  for (double points = std::floor(start * 4 - 1) / 4; points >= SmallestPoints; points -= 0.25) {
    font.setPointSizeF(points);
    if (fits()) break;
  }
  label.setFont(font);
}

}  // namespace gv
