#pragma once
// What the user can read of every text as it is drawn: a style wrapped around the application's
// own sees each caption, label, tab, heading, drop-down entry (closed, and in its open list),
// menu item and grid cell at the moment Qt draws it into its rectangle, and notes every text
// that does not fit there (Qt cuts it, or draws it elided with "…"). The window tests install
// it once (WindowTestMain); a walk turns the watch on, walks (opening each drop-down's list
// once), and reads what was noted.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextItem>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QAbstractButton>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableView>
#include <QWidget>
#include <QPixmap>
#include <QGroupBox>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyleOptionFrame>
#include <QTimer>

#include "platform/qt/PaintedText.h"
#include "windows/PixelCheck.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/TextFit.h"

#include <optional>
#include <set>
#include <cstdint>
#include <string>
#include <vector>

namespace gv::test {

// The texts noted as cut since the watch was last turned on, each once, as
// "window > control: "text" (needs W, has W)".
inline std::set<std::string>& DrawnTextMisses() {
  static std::set<std::string> misses;
  return misses;
}
// How many watches have been turned on: what a watch does once (a drop-down's list opened) it
// does once in each.
inline int& DrawnTextWatchCount() {
  static int count = 0;
  return count;
}
inline bool& DrawnTextWatched() {
  static bool watched = false;
  return watched;
}
// Whether the watch also notes texts that something drawn after them covers.
inline bool& DrawnTextCoversWatched() {
  static bool watched = false;
  return watched;
}

// What a watch looks for: texts cut by their rectangle and what shows of their widget, and
// also, with Covers, texts a later sibling (a button, list, grid, drop-down, a filled widget, or
// another label's letters) is drawn over.
enum class DrawnTextLooks { Cuts, CutsAndCovers };

// Watches from now on what is drawn (forgetting what was noted before) until it goes out of
// scope; Misses() are the texts drawn cut (and, when it looks for them, covered) meanwhile.
class DrawnTextWatch {
 public:
  explicit DrawnTextWatch(DrawnTextLooks looks = DrawnTextLooks::Cuts) {
    DrawnTextMisses().clear();
    ++DrawnTextWatchCount();
    DrawnTextWatched() = true;
    DrawnTextCoversWatched() = looks == DrawnTextLooks::CutsAndCovers;
  }
  ~DrawnTextWatch() {
    DrawnTextWatched() = false;
    DrawnTextCoversWatched() = false;
  }
  DrawnTextWatch(const DrawnTextWatch&) = delete;
  DrawnTextWatch& operator=(const DrawnTextWatch&) = delete;
  std::vector<std::string> Misses() const {
    return std::vector<std::string>(DrawnTextMisses().begin(), DrawnTextMisses().end());
  }
};

inline void OpenDropDownsOnce(QWidget& window);

// A walk that presses a window's buttons at once may close it before it is ever painted. Once
// the window is laid out (what its showing posted has run: its layouts and the sizes it takes
// from them), it is drawn once whole into a picture, as the screen would draw it, so that every
// text it shows is judged where it stands; a window still taking its shape is not judged.
inline void DrawShownWindowOnce(QWidget& window) {
  if (!DrawnTextWatched() || !window.isVisible()) return;
  QPointer<QWidget> w(&window);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (w.isNull() || !w->isVisible() || w->width() <= 0 || w->height() <= 0) return;
  (void)w->grab();
  if (!w.isNull() && w->isVisible()) OpenDropDownsOnce(*w);
}

class DrawnTextStyle : public QProxyStyle {
 public:
  explicit DrawnTextStyle(QStyle* base) : QProxyStyle(base) {}

  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole role) const override {
    if (DrawnTextWatched() && painter != nullptr && !Recording()) {
      // A control that draws its text into a part of itself clips it there (a drop-down's
      // closed box, beside its arrow): what shows is what lies inside the clip. A tab bar that
      // scrolls clips the tabs it has scrolled away, which stay a press away.
      const QWidget* owner = Owner(painter);
      std::optional<QRect> clip;
      if (painter->hasClipping() && (owner == nullptr || !ScrollsIntoSight(owner)))
        clip = painter->transform().mapRect(painter->clipBoundingRect()).toAlignedRect();
      Judge(owner, painter->font(), painter->transform().mapRect(rect), flags, text, std::nullopt, false, clip);
    }
    if (InkWatched() && painter != nullptr && enabled && !Recording())
      NoteInk(*painter, rect, flags, text, std::nullopt,
              role != QPalette::NoRole ? palette.color(role) : painter->pen().color());
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (DrawnTextWatched() && element == CE_MenuItem && painter != nullptr && !Recording())
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
          item != nullptr && item->menuItemType != QStyleOptionMenuItem::Separator && !item->text.trimmed().isEmpty())
        JudgeMenuItem(*item, painter, widget);
    if (DrawnTextWatched() && element == CE_ItemViewItem && !Recording())
      if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
          item != nullptr && (item->features & QStyleOptionViewItem::HasDisplay) && !item->text.isEmpty()) {
        // The cell's text room as the style lays the item out, less the margins it keeps.
        const int margin = proxy()->pixelMetric(PM_FocusFrameHMargin, option, widget) + 1;
        const QRect room = proxy()->subElementRect(SE_ItemViewItemText, item, widget).adjusted(margin, 0, -margin, 0);
        int flags = static_cast<int>(item->displayAlignment);
        if (item->features & QStyleOptionViewItem::WrapText) flags |= Qt::TextWordWrap;
        Judge(widget, item->font, room, flags, item->text, CellShown(widget, item->rect), true);
        JudgeBrokenCell(widget, *item, room, margin);
      }
    if (InkWatched() && element == CE_ItemViewItem && painter != nullptr && !Recording())
      if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
          item != nullptr && (item->features & QStyleOptionViewItem::HasDisplay) && !item->text.isEmpty() &&
          (item->state & State_Enabled)) {
        // The text room as the style lays the item out, less the margins it keeps at its sides.
        const int margin = proxy()->pixelMetric(PM_FocusFrameHMargin, option, widget) + 1;
        const QRect room = proxy()->subElementRect(SE_ItemViewItemText, item, widget).adjusted(margin, 0, -margin, 0);
        int flags = static_cast<int>(item->displayAlignment);
        if (item->features & QStyleOptionViewItem::WrapText) flags |= Qt::TextWordWrap;
        const QFont kept = painter->font();
        painter->setFont(item->font);
        // The view draws a cell's text in its palette's text colour (a chosen row's in its own).
        const QPalette::ColorGroup group = (item->state & State_Active) ? QPalette::Normal : QPalette::Inactive;
        const QColor pen = item->palette.color(
            group, (item->state & State_Selected) ? QPalette::HighlightedText : QPalette::Text);
        NoteInk(*painter, room, flags, item->text, room.intersected(item->rect), pen);
        painter->setFont(kept);
      }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

  // The entries of a drop-down's list that its style does not draw as menu items (an editable
  // drop-down's) are drawn by the list's item painter, which elides a text wider than its row:
  // each entry is judged against the row the list gives it, less the margins the painter keeps.
  static void JudgeListRows(const QComboBox& combo) {
    const QAbstractItemView* view = combo.view();
    if (view == nullptr || !view->isVisible()) return;
    const QRect port = view->viewport()->rect();
    const bool across = view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && view->horizontalScrollBar()->maximum() > 0;
    const int margin = 2 * (QApplication::style()->pixelMetric(PM_FocusFrameHMargin, nullptr, view) + 1);
    const QFontMetrics metrics(view->font());
    for (int row = 0; row < combo.count(); ++row) {
      const QString text = combo.itemText(row).trimmed();
      static const QRegularExpression rule(QStringLiteral("^[-_=\\s]+$"));
      if (rule.match(text).hasMatch()) continue;
      const QModelIndex index = combo.model()->index(row, combo.modelColumn(), combo.rootModelIndex());
      QRect rect = view->visualRect(index);
      if (text.isEmpty() || rect.isEmpty() || !rect.intersects(port)) continue;
      if (!across) rect = rect.intersected(QRect(rect.left(), rect.top(), port.right() - rect.left() + 1, rect.height()));
      int needs = metrics.horizontalAdvance(text) + margin;
      if (!combo.itemIcon(row).isNull()) needs += combo.iconSize().width() + margin / 2;
      if (needs > rect.width())
        DrawnTextMisses().insert(Where(&combo) + ": \"" + combo.itemText(row).toStdString() + "\" (needs " +
                                 std::to_string(needs) + " across, shows " + std::to_string(rect.width()) + ")");
    }
  }

  // Installs the style over the application's (once), and the watch on window captions.
  static void Install() {
    if (dynamic_cast<DrawnTextStyle*>(QApplication::style()) != nullptr) return;
    QApplication::setStyle(new DrawnTextStyle(QStyleFactory::create(QApplication::style()->name())));
    qApp->installEventFilter(new CaptionWatch(qApp));
    // The texts the windows draw with their own painters are judged as the style's are.
    SetPaintedTextWatcher([](QPainter& painter, const QRect& rect, int flags, const QString& text) {
      if (InkWatched() && !Recording()) NoteInk(painter, rect, flags, text);
      if (!DrawnTextWatched() || Recording()) return;
      const QWidget* owner = Owner(&painter);
      std::optional<QRect> clip;
      if (painter.hasClipping()) clip = painter.transform().mapRect(painter.clipBoundingRect()).toAlignedRect();
      const QRect drawn = painter.transform().mapRect(rect);
      // A picture larger than the frame it is scrolled in paints texts the user scrolls to: one
      // of which nothing shows is out of sight, not cut.
      if (owner != nullptr && !WidgetShown(owner, drawn).intersects(drawn)) return;
      Judge(owner, painter.font(), drawn, flags, text, std::nullopt, false, clip);
    });
  }

 private:
  // A window's caption is drawn by the window manager in its title bar, which is as wide as the
  // window: a window narrower than its caption needs shows it cut in the middle.
  class CaptionWatch : public QObject {
   public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() != QEvent::Show || !DrawnTextWatched() || !watched->isWidgetType()) return false;
      auto* window = static_cast<QWidget*>(watched);
      if (!window->isWindow() || window->windowTitle().isEmpty() ||
          (window->windowFlags() & (Qt::FramelessWindowHint | Qt::Popup | Qt::ToolTip)) != 0 ||
          window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
        return false;
      QTimer::singleShot(0, window, [w = QPointer<QWidget>(window)] {
        if (w.isNull() || !w->isVisible() || !DrawnTextWatched()) return;
        const int needs = WindowTitleNeeds(w->windowTitle());
        if (needs > w->width())
          DrawnTextMisses().insert(Where(w) + " title: \"" + w->windowTitle().toStdString() + "\" (needs " +
                                   std::to_string(needs) + " across, has " + std::to_string(w->width()) + ")");
      });
      return false;
    }
  };

 private:
  // Whether the style is drawing into the text recorder (what it draws there is not shown).
  static bool& Recording() {
    static bool recording = false;
    return recording;
  }

  // A device that draws nothing and notes each text drawn on it: the letters' box (from the
  // left end of the text's base line, its advance, the font's ascent and descent) in the terms
  // of the painter that drew it, and the text as drawn (after any shortening).
  class TextRecorder final : public QPaintDevice {
   public:
    struct Drawn {
      QString text;
      QRectF letters;
    };
    TextRecorder(int dpiX, int dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<Drawn>& texts() const { return engine_.texts; }

   protected:
    int metric(PaintDeviceMetric metric) const override {
      switch (metric) {
        case PdmWidth: case PdmHeight: return 1 << 14;
        case PdmWidthMM: case PdmHeightMM: return (1 << 14) * 254 / 960;
        case PdmNumColors: return 0;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmPhysicalDpiX: return dpiX_;
        case PdmDpiY: case PdmPhysicalDpiY: return dpiY_;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
      }
    }

   private:
    class Engine final : public QPaintEngine {
     public:
      Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
      bool begin(QPaintDevice*) override { return true; }
      bool end() override { return true; }
      void updateState(const QPaintEngineState&) override {}
      void drawRects(const QRect*, int) override {}
      void drawRects(const QRectF*, int) override {}
      void drawLines(const QLine*, int) override {}
      void drawLines(const QLineF*, int) override {}
      void drawEllipse(const QRectF&) override {}
      void drawEllipse(const QRect&) override {}
      void drawPath(const QPainterPath&) override {}
      void drawPoints(const QPointF*, int) override {}
      void drawPoints(const QPoint*, int) override {}
      void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
      void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
      void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
      void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
      void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
      void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        texts.push_back({item.text(), painter() != nullptr ? painter()->combinedTransform().mapRect(box) : box});
      }
      Type type() const override { return QPaintEngine::User; }
      std::vector<Drawn> texts;
    };
    mutable Engine engine_;
    int dpiX_, dpiY_;
  };

  // A short text of a grid's cell (a week, a name, a score: three words at most) that has no line
  // break of its own stands on one line as the other texts of its row do: broken onto more lines
  // by a column too narrow for it, it reads as two texts ("Week" over "1"). A longer text wraps
  // by design, and so does a row whose other texts wrap or break too.
  static void JudgeBrokenCell(const QWidget* widget, const QStyleOptionViewItem& item, const QRect& room, int margin) {
    if (!(item.features & QStyleOptionViewItem::WrapText) || !item.index.isValid() || room.width() <= 0) return;
    // (A view hands a cell's own line breaks to the style as line separators.)
    const QString text = item.text.trimmed();
    if (text.contains(QLatin1Char('\n')) || text.contains(QChar::LineSeparator) ||
        text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() > 3)
      return;
    const QFontMetrics metrics(item.font);
    const QRect laid = metrics.boundingRect(room, Qt::TextWordWrap | static_cast<int>(item.displayAlignment), text);
    const int lines = (laid.height() + metrics.lineSpacing() / 2) / std::max(1, metrics.lineSpacing());
    if (lines < 2) return;
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    if (view == nullptr) return;
    const auto* table = qobject_cast<const QTableView*>(view);
    bool oneLineBeside = false;
    const int columns = item.index.model()->columnCount(item.index.parent());
    for (int column = 0; column < columns; ++column) {
      if (column == item.index.column() || (table != nullptr && table->isColumnHidden(column))) continue;
      const QModelIndex beside = item.index.siblingAtColumn(column);
      const QString theirs = beside.data(Qt::DisplayRole).toString().trimmed();
      if (theirs.isEmpty()) continue;
      if (theirs.contains(QLatin1Char('\n')) || theirs.contains(QChar::LineSeparator)) return;
      const QVariant font = beside.data(Qt::FontRole);
      const QFontMetrics besideMetrics(font.canConvert<QFont>() ? font.value<QFont>() : view->font());
      const int width = view->visualRect(beside).width() - 2 * margin;
      if (width <= 0) continue;
      if (besideMetrics.horizontalAdvance(theirs) > width) return;
      oneLineBeside = true;
    }
    if (!oneLineBeside) return;
    DrawnTextMisses().insert(Where(widget) + ": \"" + item.text.toStdString() + "\" (broken onto " + std::to_string(lines) +
                             " lines, needs " + std::to_string(metrics.horizontalAdvance(text)) + " across, has " +
                             std::to_string(room.width()) + ", beside texts on one line)");
  }

  // A menu item, also a drop-down's entry in its open list (its style draws the list's entries
  // as menu items): the style draws it once more into the recorder, and each text it draws
  // there is judged where it stands against the item's box and what shows of the list or menu
  // it is drawn in; a text the style shortened with "…" is cut.
  void JudgeMenuItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const {
    std::vector<TextRecorder::Drawn> texts;
    {
      const QPaintDevice* device = painter->device();
      TextRecorder recorder(device != nullptr ? device->logicalDpiX() : 96, device != nullptr ? device->logicalDpiY() : 96);
      QPainter recording(&recorder);
      recording.setFont(painter->font());
      Recording() = true;
      QProxyStyle::drawControl(CE_MenuItem, &item, &recording, widget);
      Recording() = false;
      recording.end();
      texts = recorder.texts();
    }
    const QWidget* owner = Owner(painter);
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    const auto* menu = qobject_cast<const QMenu*>(owner != nullptr ? owner : widget);
    if (combo == nullptr && menu == nullptr) return;
    // Qt's own file dialog lays out its own controls (its folder box shortens a long path).
    if (combo != nullptr && qobject_cast<const QFileDialog*>(combo->window()) != nullptr) return;
    // Where the entry shows: its box, inside the menu or the list's viewport (cut off by it only
    // along a way the user can not scroll: an entry half out of sight at the end of a list
    // that scrolls is a scroll away), inside the screen.
    const QTransform& to = painter->transform();
    QRect room = to.mapRect(item.rect);
    if (owner != nullptr) {
      QRect seen = owner->rect();
      if (const QScreen* screen = owner->screen())
        seen = seen.intersected(QRect(owner->mapFromGlobal(screen->availableGeometry().topLeft()),
                                      screen->availableGeometry().size()));
      if (const auto* view = qobject_cast<const QAbstractScrollArea*>(owner->parentWidget())) {
        if (view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && view->horizontalScrollBar()->maximum() > 0)
          seen = QRect(-(1 << 14), seen.top(), 1 << 15, seen.height());
        // A drop-down's list scrolls up and down by its wheel, keys and scroll arrows even
        // where it shows no bar.
        if (view->verticalScrollBar()->maximum() > 0) seen = QRect(seen.left(), -(1 << 14), seen.width(), 1 << 15);
      }
      room = room.intersected(seen);
    }
    QString whole = item.text;
    whole.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    std::string where;
    if (combo != nullptr) {
      if (!combo->isVisible()) return;
      where = Where(combo);
    } else {
      const QWidget* holder = menu->parentWidget() != nullptr ? menu->parentWidget()->window() : menu;
      const QString title = QString(menu->title()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
      where = Named(holder) + " > " + (title.isEmpty() ? Named(menu) : "menu \"" + title.toStdString() + "\"");
    }
    // A rule of hyphens (a list's "no choice" line) says the same however much of it shows.
    static const QRegularExpression rule(QStringLiteral("^[-_=\\s]+$"));
    for (const TextRecorder::Drawn& drawn : texts) {
      const QString text = drawn.text.trimmed();
      if (text.isEmpty() || rule.match(text).hasMatch()) continue;
      const QRect letters = to.mapRect(drawn.letters).toAlignedRect().adjusted(0, 1, 0, -1);
      std::string why;
      if (text.contains(QChar(0x2026)) && !whole.contains(QChar(0x2026)))
        why = "drawn shortened";
      else if (letters.left() < room.left() - 1 || letters.right() > room.right() + 1)
        why = "needs " + std::to_string(letters.width()) + " across, shows " +
              std::to_string(std::max(0, std::min(letters.right(), room.right()) - std::max(letters.left(), room.left()) + 1));
      else if (letters.top() < room.top() - 1 || letters.bottom() > room.bottom() + 1)
        why = "needs " + std::to_string(letters.height()) + " down, shows " +
              std::to_string(std::max(0, std::min(letters.bottom(), room.bottom()) - std::max(letters.top(), room.top()) + 1));
      if (!why.empty()) DrawnTextMisses().insert(where + ": \"" + item.text.toStdString() + "\" (" + why + ")");
    }
  }

  // The widget a painter draws on, when it draws on one directly.
  static const QWidget* Owner(QPainter* painter) {
    QPaintDevice* device = painter->device();
    if (device != nullptr && device->devType() == QInternal::Widget) return static_cast<QWidget*>(device);
    return nullptr;
  }

  static std::string Where(const QWidget* w) {
    if (w == nullptr) return "(off-screen drawing)";
    const QWidget* top = w->window();
    const auto name = [](const QWidget* x) {
      return x->objectName().isEmpty() ? std::string(x->metaObject()->className()) : x->objectName().toStdString();
    };
    // A list's or grid's viewport is named by its view.
    const QWidget* control = w;
    if (control->parentWidget() != nullptr && qobject_cast<const QAbstractScrollArea*>(control->parentWidget()) &&
        control->objectName().isEmpty())
      control = control->parentWidget();
    return name(top) + " > " + name(control);
  }

  // What the user can see of a list's or grid's cell: the cell itself (the view draws no text
  // beyond it), cut off by the view only along a way it cannot scroll.
  static QRect CellShown(const QWidget* widget, const QRect& cell) {
    const auto* view = qobject_cast<const QAbstractScrollArea*>(widget);
    if (view == nullptr) return cell;
    QRect shown = cell;
    const QRect port = view->viewport()->rect();
    // A grid wider or taller than its view scrolls, also one whose scrolling follows another's.
    const auto* table = qobject_cast<const QTableView*>(widget);
    const bool across = view->horizontalScrollBar()->maximum() > 0 ||
                        (table != nullptr && table->horizontalHeader()->length() > port.width());
    const bool down = view->verticalScrollBar()->maximum() > 0 ||
                      (table != nullptr && table->verticalHeader()->length() > port.height());
    if (!down) {
      shown.setTop(std::max(shown.top(), port.top()));
      shown.setBottom(std::min(shown.bottom(), port.bottom()));
    }
    if (!across) {
      shown.setLeft(std::max(shown.left(), port.left()));
      shown.setRight(std::min(shown.right(), port.right()));
    }
    return shown;
  }

  // Whether the widget scrolls its texts into sight: a heading, a tab bar that scrolls, a view's
  // viewport, or a picture a scroll area holds in its viewport (the user scrolls to its lines
  // at the frame's edge).
  static bool ScrollsIntoSight(const QWidget* widget) {
    const auto* bar = qobject_cast<const QTabBar*>(widget);
    const QWidget* parent = widget->parentWidget();
    const auto* area = parent != nullptr ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    return qobject_cast<const QHeaderView*>(widget) != nullptr || (bar != nullptr && bar->usesScrollButtons()) ||
           (parent != nullptr && qobject_cast<const QAbstractScrollArea*>(parent) != nullptr) ||
           (area != nullptr && area->viewport() == parent);
  }
  // What the user can see of a widget, in its own terms: its box, less what the widgets around
  // it and its window cut off; the whole of what it draws for one that scrolls into sight.
  static QRect WidgetShown(const QWidget* widget, const QRect& drawn) {
    if (ScrollsIntoSight(widget)) return drawn;
    QRect room = widget->rect();
    QPoint offset(0, 0);
    const QWidget* child = widget;
    for (const QWidget* p = widget->parentWidget(); p != nullptr && !child->isWindow(); child = p, p = p->parentWidget()) {
      offset += child->pos();
      room = room.intersected(p->rect().translated(-offset));
    }
    // A picture taller than its frame that the window's own scroll bar moves (a box score)
    // shows each of its lines at some place of the bar: a line at the frame's top or bottom
    // edge is a scroll away, so only the picture's own top and bottom cut it.
    if (ScrolledByItsWindow(widget)) room = QRect(room.left(), 0, room.width(), widget->height());
    // A window taller or wider than the screen shows only what lies on the screen.
    if (const QScreen* screen = widget->screen()) {
      const QRect area = screen->availableGeometry();
      const QRect onScreen(widget->mapFromGlobal(area.topLeft()), area.size());
      room = ScrolledByItsWindow(widget) ? room.intersected(QRect(onScreen.left(), room.top(), onScreen.width(), room.height()))
                                         : room.intersected(onScreen);
    }
    return room;
  }
  static bool ScrolledByItsWindow(const QWidget* widget) {
    const QWidget* frame = widget->parentWidget();
    if (widget->isWindow() || frame == nullptr || widget->height() <= frame->height()) return false;
    for (const QScrollBar* bar : widget->window()->findChildren<const QScrollBar*>())
      if (bar->orientation() == Qt::Vertical && bar->isVisible() && bar->maximum() > bar->minimum() &&
          qobject_cast<const QAbstractScrollArea*>(bar->parentWidget()) == nullptr &&
          (bar->parentWidget() == nullptr || qobject_cast<const QAbstractScrollArea*>(bar->parentWidget()->parentWidget()) == nullptr))
        return true;
    return false;
  }

  static std::string Named(const QWidget* x) {
    return x->objectName().isEmpty() ? std::string(x->metaObject()->className()) : x->objectName().toStdString();
  }

  // All that the letters of a label depend on, and the letters measured from them.
  struct LabelLayout {
    const QLabel* label = nullptr;
    QString text;
    Qt::Alignment alignment;
    bool wordWrap = false;
    QRect contents;
    int margin = 0;
    Qt::TextFormat format = Qt::AutoText;
    bool pixmapNull = true;
    // Equal only for the very same font data (the same font at the same resolution): a label
    // whose font is set anew, or whose font moves to another screen, is measured anew.
    QFontMetrics metrics{QFont()};
    QRect letters;
  };
  // Measuring a label's letters shapes its text, and every grid cell drawn is judged against each
  // label stacked above it: a label is measured once for as long as everything its letters depend
  // on stays the same, and again the moment any of it changes. Each label has one place in the
  // table by its address, and what is kept there is compared in full with the label as it is now
  // (so one deleted and another made at its address is measured for itself); two labels sharing
  // a place only measure each other out.
  static constexpr std::size_t LabelLayoutPlaces = 4096;
  static LabelLayout* LabelLayouts() {
    static LabelLayout* const layouts = new LabelLayout[LabelLayoutPlaces];
    return layouts;
  }

  // The letters of a plain-text label as it lays them out, in its own terms; empty for a label
  // showing no text (a picture, rich text).
  static QRect LabelLetters(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    if (label == nullptr) return {};
    const auto address = reinterpret_cast<std::uintptr_t>(label);
    LabelLayout& kept = LabelLayouts()[((address >> 4) * 0x9E3779B97F4A7C15ull >> 40) % LabelLayoutPlaces];
    const QString text = label->text();
    const QRect contents = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    const bool pixmapNull = label->pixmap().isNull();
    if (kept.label == label && kept.text == text && kept.contents == contents && kept.metrics == metrics &&
        kept.pixmapNull == pixmapNull && kept.alignment == label->alignment() && kept.wordWrap == label->wordWrap() &&
        kept.margin == label->margin() && kept.format == label->textFormat())
      return kept.letters;
    kept = LabelLayout{label,    text,       label->alignment(), label->wordWrap(), contents, label->margin(),
                       label->textFormat(), pixmapNull, metrics, QRect()};
    kept.letters = MeasuredLetters(kept);
    return kept.letters;
  }
  static QRect MeasuredLetters(const LabelLayout& label) {
    const QString& text = label.text;
    if (text.trimmed().isEmpty() || !label.pixmapNull || label.format == Qt::RichText ||
        (label.format == Qt::AutoText && Qt::mightBeRichText(text)))
      return {};
    int flags = static_cast<int>(label.alignment);
    if (label.wordWrap) flags |= Qt::TextWordWrap;
    const QRect room = label.contents.adjusted(label.margin, label.margin, -label.margin, -label.margin);
    // Blanks at the ends of a line are laid out but draw nothing: a label's letters start after
    // its leading blanks and end before its trailing ones.
    return InkBox(label.metrics, room, flags, text);
  }

  // Whether `w` hides what lies under it where it stands: a control that paints its whole box,
  // a widget that fills its background, or a label showing a picture (a team's logo) over its box.
  static bool Opaque(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w); label != nullptr && !label->pixmap().isNull()) return true;
    return qobject_cast<const QAbstractButton*>(w) != nullptr || qobject_cast<const QAbstractScrollArea*>(w) != nullptr ||
           qobject_cast<const QComboBox*>(w) != nullptr || w->autoFillBackground();
  }

  // What stands over `letters` (in `widget`'s terms) where the user should read them: a sibling
  // of the widget or of one of its holders that is stacked above it and is opaque over a part
  // of them, or whose own letters run into these. A list's or grid's cells lie under the view's
  // own bars and headings by design: a view's insides are not judged against each other.
  static std::string CoveredBy(const QWidget* widget, const QRect& letters) {
    if (widget == nullptr || letters.isEmpty()) return {};
    QRect mine = letters;
    // A view's cells are laid out in its viewport's terms, and show only inside it.
    if (const auto* view = qobject_cast<const QAbstractScrollArea*>(widget))
      mine = mine.translated(view->viewport()->pos()).intersected(view->viewport()->geometry());
    const QWidget* child = widget;
    for (const QWidget* p = widget->parentWidget(); p != nullptr && !child->isWindow(); child = p, p = p->parentWidget()) {
      mine.translate(child->pos());
      if (qobject_cast<const QAbstractScrollArea*>(p) == nullptr && qobject_cast<const QComboBox*>(p) == nullptr) {
        const QObjectList& siblings = p->children();
        QObject* const* const all = siblings.constData();
        const qsizetype count = siblings.size();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(child)) + 1; i > 0 && i < count; ++i) {
          if (!all[i]->isWidgetType()) continue;
          const auto* over = static_cast<const QWidget*>(all[i]);
          // (Qt::Window is a bit of the window's type: a window of its own is drawn apart.)
          if (!over->isVisible() || (over->windowFlags().toInt() & Qt::Window) != 0 || over->geometry().isEmpty()) continue;
          if (over->testAttribute(Qt::WA_TransparentForMouseEvents) && !over->autoFillBackground()) continue;
          // A panel opened over the text hides all of it, as a pop-up does: what the user
          // reads is the panel. Only a text partly covered shows cut.
          const QRect& box = over->geometry();
          if (const bool hides = box.contains(mine); (hides || box.intersects(mine)) && Opaque(over))
            return hides ? std::string() : Named(over);
          if (const QRect theirs = LabelLetters(over); !theirs.isEmpty() && theirs.translated(over->pos()).intersects(mine))
            return Named(over) + " \"" + static_cast<const QLabel*>(over)->text().toStdString() + "\"";
        }
      }
      mine = mine.intersected(p->rect());
      if (mine.isEmpty()) return {};
    }
    return {};
  }

  // Whether a text is only a rule of hyphens, underscores, equals signs and blanks; one that
  // starts with a letter or a digit never is, and is told so without the pattern.
  static bool IsRule(const QString& text) {
    static const QRegularExpression rule(QStringLiteral("^[-_=\\s]+$"));
    if (!text.isEmpty() && text.front().isLetterOrNumber()) return false;
    return rule.match(text).hasMatch();
  }

  // Whether a view draws its cell's text shortened: it lays a line out at the font's fractional
  // advances and shortens one that runs past the text room by any part of a pixel (which whole
  // pixels, rounded, do not show). A text the cell wraps is laid out a word at a time.
  static bool ElidedByItsView(const QFont& font, const QRect& rect, int flags, const QString& text) {
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
      if (!(flags & Qt::TextWordWrap)) {
        if (metrics.horizontalAdvance(line) > rect.width()) return true;
        continue;
      }
      for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > rect.width()) return true;
    }
    return false;
  }

  // `text` drawn in `rect` with `flags`: the user reads it whole when the letters lie inside what
  // shows of the widget (`shown`, else WidgetShown) and inside the painter's `clip`, and, where
  // the drawing elides a text wider than its rectangle (`elides`: a cell), when it is no wider
  // than the rectangle.
  static void Judge(const QWidget* widget, const QFont& font, const QRect& rect, int flags, const QString& drawn,
                    std::optional<QRect> shown = std::nullopt, bool elides = false,
                    std::optional<QRect> clip = std::nullopt) {
    QString text = drawn;
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    if ((flags & Qt::TextShowMnemonic) && text.contains(QLatin1Char('&'))) text.remove(mnemonic);
    // A rule of hyphens (a list's "no choice" line) says the same however much of it shows.
    // A view lays a cell's text out with its leading blanks, which take room as letters do
    // (a heading "    Att" in a column as wide as "Att" is drawn "A…"): a cell is measured
    // from its first character.
    QString laid = text;
    while (!laid.isEmpty() && laid.back().isSpace()) laid.chop(1);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || IsRule(trimmed) || rect.width() <= 0 || rect.height() <= 0) return;
    if (widget != nullptr && !widget->isVisible()) return;
    // Qt's own file dialog lays out its own controls (its folder box shortens a long path).
    if (widget != nullptr && qobject_cast<const QFileDialog*>(widget->window()) != nullptr) return;
    const QFontMetrics metrics(font);
    // The letters' ink as the painter lays the text out in the rectangle (it may run past it):
    // blanks at a line's ends take room where the line starts and so move its letters, which
    // alone are judged (a padded line "  Int  Td" in a box as wide as "Int  Td" loses its "d";
    // a blank run past the box's end shows nothing). A wrapped text is laid out without them.
    const QRect letters = InkBox(metrics, rect, flags, (flags & Qt::TextWordWrap) ? trimmed : text);
    QRect room = shown ? *shown : widget != nullptr ? WidgetShown(widget, rect) : rect;
    if (clip) room = room.intersected(*clip);
    std::string why;
    if (trimmed.contains(QChar(0x2026)) && !trimmed.endsWith(QStringLiteral("..."))) {
      why = "drawn shortened";
    } else if (const int across = elides && !laid.contains(QLatin1Char('\n'))
                                     ? std::max(letters.width(), metrics.horizontalAdvance(laid))
                                     : letters.width();
               elides && (across > rect.width() + 1 || ElidedByItsView(font, rect, flags, laid))) {
      why = "needs " + std::to_string(across) + " across, has " + std::to_string(rect.width());
    } else if (letters.left() < room.left() - 1 || letters.right() > room.right() + 1) {
      why = "needs " + std::to_string(letters.width()) + " across, shows " +
            std::to_string(std::max(0, std::min(letters.right(), room.right()) - std::max(letters.left(), room.left()) + 1));
    } else if (letters.top() < room.top() - 1 || letters.bottom() > room.bottom() + 1) {
      why = "needs " + std::to_string(letters.height()) + " down, shows " +
            std::to_string(std::max(0, std::min(letters.bottom(), room.bottom()) - std::max(letters.top(), room.top()) + 1));
    }
    // A text shrunk to fit its box is as unreadable as one cut by it.
    if (const int pixels = QFontInfo(font).pixelSize(); why.empty() && pixels > 0 && pixels < ReadableTextPixels())
      why = "drawn " + std::to_string(pixels) + " px high, below the readable " + std::to_string(ReadableTextPixels());
    if (why.empty() && DrawnTextCoversWatched()) {
      // A view's cell is judged by what of it shows in the view, a label by its letters.
      const QRect seen = letters.intersected(room);
      if (const std::string over = CoveredBy(widget, seen); !over.empty()) why = "covered by " + over;
    }
    if (why.empty()) return;
    DrawnTextMisses().insert(Where(widget) + ": \"" + drawn.toStdString() + "\" (" + why + ")");
  }
};

// Opens the list of each drop-down of `window` that is shown and can be opened, once while a
// watch is on, draws it as the screen would (its first rows, then the rows about its
// widest entry), judges its entries, and closes it again.
inline void OpenDropDownsOnce(QWidget& window) {
  // Qt's own file dialog lays out its own controls.
  if (!DrawnTextWatched() || !window.isVisible() || qobject_cast<QFileDialog*>(&window) != nullptr) return;
  const char* const opened = "gvDrawnListOpened";
  std::vector<QPointer<QComboBox>> combos;
  for (QComboBox* combo : window.findChildren<QComboBox*>())
    if (combo->window() == &window && combo->isVisible() && combo->isEnabled() && combo->count() > 0 &&
        combo->property(opened).toInt() != DrawnTextWatchCount())
      combos.emplace_back(combo);
  // Drop-downs that hold the same entries, as wide and in the same font (a grid of the same
  // choice row after row), open the same list: one of them is opened for all.
  static std::set<QString> same;
  static int sameFor = 0;
  if (sameFor != DrawnTextWatchCount()) {
    same.clear();
    sameFor = DrawnTextWatchCount();
  }
  QPointer<QWidget> w(&window);
  for (const QPointer<QComboBox>& combo : combos) {
    if (w.isNull() || !w->isVisible()) return;
    if (combo.isNull() || !combo->isVisible()) continue;
    combo->setProperty(opened, DrawnTextWatchCount());
    QString key = QString::number(combo->width()) + QLatin1Char('|') + combo->font().toString() + QLatin1Char('|') +
                  combo->styleSheet() + QLatin1Char('|') + QString::number(combo->isEditable());
    for (int row = 0; row < combo->count(); ++row) key += QLatin1Char('\n') + combo->itemText(row);
    if (!same.insert(key).second) continue;
    const QSignalBlocker quiet(combo.data());
    combo->showPopup();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (combo.isNull()) continue;
    QAbstractItemView* view = combo->view();
    QWidget* list = view != nullptr ? view->window() : nullptr;
    if (list != nullptr && list->isVisible() && list != w.data()) {
      (void)list->grab();
      int widest = -1, widestAdvance = -1;
      const QFontMetrics metrics(view->font());
      for (int row = 0; row < combo->count(); ++row)
        if (const int advance = metrics.horizontalAdvance(combo->itemText(row)); advance > widestAdvance)
          widest = row, widestAdvance = advance;
      const QModelIndex index = combo->model()->index(widest, combo->modelColumn(), combo->rootModelIndex());
      if (!view->viewport()->rect().contains(view->visualRect(index))) {
        view->scrollTo(index);
        (void)list->grab();
      }
      QStyleOptionComboBox option;
      option.initFrom(combo.data());
      option.editable = combo->isEditable();
      if (!combo->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, combo.data()))
        DrawnTextStyle::JudgeListRows(*combo);
    }
    if (!combo.isNull()) combo->hidePopup();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The closed box shows one choice at a time: the widest, once chosen, must stand whole in
    // it too. The choice is put back unannounced, as it was.
    if (!combo.isNull() && !combo->isEditable() && !w.isNull() && w->isVisible()) {
      const QFontMetrics metrics(combo->font());
      int widest = -1, widestAdvance = -1;
      for (int row = 0; row < combo->count(); ++row)
        if (const int advance = metrics.horizontalAdvance(combo->itemText(row)); advance > widestAdvance)
          widest = row, widestAdvance = advance;
      const int chosen = combo->currentIndex();
      if (widest >= 0 && widest != chosen) {
        combo->setCurrentIndex(widest);
        (void)combo->grab();
        combo->setCurrentIndex(chosen);
      }
    }
  }
}

// The style option an entry box draws its frame with, and so lays its text room out by.
struct DrawnTextEntryOption : QLineEdit {
  using QLineEdit::initStyleOption;
};

// Every entry box (a QLineEdit, read-only or not) of `window` in sight whose text is wider than
// the room the box draws its text in: the box shows only a part of it, scrolled to where its
// cursor stands, and the user reads the path's end, or its start, as if it were all. As
// "window > box: "text" (needs W across, has W)".
inline std::vector<std::string> CutEntryTexts(const QWidget& window) {
  std::vector<std::string> cut;
  for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
    if (!box->isVisibleTo(&window) || box->width() <= 1 || box->height() <= 1) continue;
    // A drop-down's or a spin box's own field, and Qt's file dialog, lay out their own texts.
    if (qobject_cast<const QComboBox*>(box->parentWidget()) != nullptr ||
        qobject_cast<const QFileDialog*>(box->window()) != nullptr || box->parentWidget() == nullptr ||
        qobject_cast<const QLineEdit*>(box->parentWidget()) != nullptr ||
        box->parentWidget()->inherits("QAbstractSpinBox"))
      continue;
    const QString text = box->displayText();
    if (text.trimmed().isEmpty()) continue;
    QStyleOptionFrame option;
    void (QLineEdit::*init)(QStyleOptionFrame*) const = &DrawnTextEntryOption::initStyleOption;
    (box->*init)(&option);
    // The box lays its text out inside its contents less its text margins and the two pixels it
    // keeps at either side.
    const QMargins margins = box->textMargins();
    QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                     .adjusted(margins.left() + 2, margins.top(), -margins.right() - 2, -margins.bottom());
    // Less what its holders cut off.
    QPoint offset(0, 0);
    const QWidget* child = box;
    for (const QWidget* p = box->parentWidget(); p != nullptr && !child->isWindow(); child = p, p = p->parentWidget()) {
      offset += child->pos();
      room = room.intersected(p->rect().translated(-offset));
    }
    QString laid = text;
    while (!laid.isEmpty() && laid.back().isSpace()) laid.chop(1);
    const int needs = box->fontMetrics().horizontalAdvance(laid);
    if (needs <= std::max(0, room.width()) + 1) continue;
    const QWidget* top = box->window();
    const auto named = [](const QWidget* w) {
      return w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString();
    };
    cut.push_back(named(top) + " > " + named(box) + ": \"" + text.toStdString() + "\" (needs " + std::to_string(needs) +
                  " across, has " + std::to_string(std::max(0, room.width())) + ")");
  }
  return cut;
}

}  // namespace gv::test
