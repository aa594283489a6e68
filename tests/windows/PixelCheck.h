#pragma once
// What a window's own pixels show, judged as the user's eye judges them: each text's ink against
// what it stands on (by the program's one readable rule), a line drawn through a text's first or
// last letter, a first or last letter on its box's border, a control that cannot act drawn as
// when it can, and a panel whose place on the screen shows paint that is not its own. The window
// tests and the screenshot tour both judge their windows by these.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ReadableColours.h"

namespace gv::test {

// A text as it was drawn: the widget it was drawn on, the box its letters take and the room it
// was laid out in (both in that widget's terms, the room cut to the painter's clip), its words,
// and the colour its letters were drawn in, where the drawing tells it.
struct DrawnInk {
  QPointer<const QWidget> widget;
  QRect letters;
  QRect room;
  QString text;
  std::optional<QRgb> pen;
};

inline bool& InkWatched() {
  static bool watched = false;
  return watched;
}
inline std::vector<DrawnInk>& InkNotes() {
  static std::vector<DrawnInk> notes;
  return notes;
}

// The box the ink of `text` takes as a painter draws it into `rect` with `flags` (its mnemonic
// marks already taken out), less the pixel above and below that no letter reaches. A line is laid
// out whole, its blanks included, from where its alignment starts it (leading blanks push a
// left-aligned line's letters right, trailing ones a right-aligned line's letters left, and either
// moves a centred line by half their width), and its ink runs from its first letter to its last:
// the blanks at its ends draw nothing. The ink of lines broken at their ends is the box of each
// line's ink; a wrapped text's is the box Qt lays its lines out in. Empty for blanks only.
inline QRect InkBox(const QFontMetrics& metrics, const QRect& rect, int flags, const QString& text) {
  const int lineFlags = (flags & ~Qt::TextShowMnemonic & ~Qt::TextHideMnemonic) | Qt::TextDontClip;
  if (text.trimmed().isEmpty()) return {};
  const QRect whole = metrics.boundingRect(rect, lineFlags, text);
  if (flags & Qt::TextWordWrap) return whole.adjusted(0, 1, 0, -1);
  const QStringList lines = text.split(QLatin1Char('\n'));
  const auto count = static_cast<long long>(lines.size());
  QRect ink;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    qsizetype lead = 0, trail = 0;
    while (lead < line.size() && line[lead].isSpace()) ++lead;
    if (lead == line.size()) continue;
    while (line[line.size() - 1 - trail].isSpace()) ++trail;
    // One font's lines are equally high: each takes its share of the lines' box.
    const QRect laid = count == 1 ? whole : metrics.boundingRect(rect, lineFlags, line);
    const int top = whole.top() + static_cast<int>(whole.height() * i / count);
    const int bottom = whole.top() + static_cast<int>(whole.height() * (i + 1) / count) - 1;
    ink |= QRect(QPoint(laid.left() + (lead > 0 ? metrics.horizontalAdvance(line.left(lead)) : 0), top + 1),
                 QPoint(laid.right() - (trail > 0 ? metrics.horizontalAdvance(line.right(trail)) : 0), bottom - 1));
  }
  return ink;
}

// Notes a text as a painter draws it into `rect` with `flags` in `pen` (the painter's pen
// unless told), while the ink is watched.
inline void NoteInk(QPainter& painter, const QRect& rect, int flags, const QString& text,
                    std::optional<QRect> room = std::nullopt, std::optional<QColor> pen = std::nullopt) {
  if (!InkWatched()) return;
  QPaintDevice* device = painter.device();
  if (device == nullptr || device->devType() != QInternal::Widget) return;
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return;
  QString shown = text;
  if (flags & Qt::TextShowMnemonic) shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  const QFontMetrics metrics(painter.font());
  const QTransform& to = painter.transform();
  const QRect box = to.mapRect(rect);
  const QRect letters = InkBox(metrics, box, flags, shown);
  QRect within = room ? to.mapRect(*room) : box;
  if (painter.hasClipping()) within = within.intersected(to.mapRect(painter.clipBoundingRect()).toAlignedRect());
  const QColor colour = pen ? *pen : painter.pen().color();
  std::optional<QRgb> ink;
  if (colour.isValid() && colour.alpha() == 255 && painter.opacity() >= 1.0) ink = colour.rgb() | 0xFF000000u;
  InkNotes().push_back({static_cast<QWidget*>(device), letters, within, trimmed, ink});
}

// A stored colour (red in the low byte) of a pixel.
inline int32_t StoredOf(QRgb p) { return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16); }
inline std::string HexOf(QRgb p) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02X%02X%02X", qRed(p), qGreen(p), qBlue(p));
  return hex;
}

// What a box of pixels shows: the colour the text stands on and the text's ink. Where the colour
// the letters were drawn in is known and their pixels show it, that is the ink, and the text
// stands on what the pixels apart from its strokes show (on a picture of many shades the
// letters may be the box's commonest single colour); otherwise the text stands on the
// colour most of the box has, and the ink is the farthest from it of the others that at least
// two pixels reach.
struct InkAndBack {
  QRgb back = 0;
  std::optional<QRgb> ink;
  bool Reads() const { return ink && ReadsOn(StoredOf(*ink), StoredOf(back)); }
};
inline InkAndBack MeasureInk(const QImage& image, const QRect& box, std::optional<QRgb> pen = std::nullopt) {
  InkAndBack found;
  const QRect r = box.intersected(image.rect());
  if (r.isEmpty()) return found;
  const auto at = [&](int x, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] | 0xFF000000u; };
  std::unordered_map<QRgb, int> counts;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ++counts[at(x, y)];
  if (pen) {
    // The strokes are the pixels of the ink's colour (a letter's core may be drawn a shade off
    // it) and their smoothed edges, the pixels beside them; what the letters stand on is what
    // lies beyond, a picture's many shades taken together as the eye takes them (the middle
    // shade of each of red, green and blue).
    const QRgb ink = *pen | 0xFF000000u;
    const auto core = [&](QRgb p) {
      return std::abs(qRed(p) - qRed(ink)) + std::abs(qGreen(p) - qGreen(ink)) + std::abs(qBlue(p) - qBlue(ink)) <= 60;
    };
    int cores = 0;
    std::vector<std::vector<bool>> stroke(static_cast<size_t>(r.height()), std::vector<bool>(static_cast<size_t>(r.width())));
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (core(at(x, y))) {
          ++cores;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
              if (r.contains(x + dx, y + dy))
                stroke[static_cast<size_t>(y + dy - r.top())][static_cast<size_t>(x + dx - r.left())] = true;
        }
    std::vector<int> reds, greens, blues;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (!stroke[static_cast<size_t>(y - r.top())][static_cast<size_t>(x - r.left())]) {
          const QRgb p = at(x, y);
          reds.push_back(qRed(p)), greens.push_back(qGreen(p)), blues.push_back(qBlue(p));
        }
    if (cores >= 2 && !reds.empty()) {
      const auto middle = [](std::vector<int>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
      };
      found.back = qRgb(middle(reds), middle(greens), middle(blues));
      found.ink = ink;
      return found;
    }
  }
  int most = 0;
  for (const auto& [colour, count] : counts)
    if (count > most || (count == most && colour < found.back)) most = count, found.back = colour;
  // Small letters drawn smooth (a digit's curves, a "?", a ">"'s slants) may have no two pixels
  // of one shade: the ink is the shade that at least two of the letters' pixels stand as far
  // from the background as, so a lone stray pixel is never taken for ink.
  const int32_t back = StoredOf(found.back);
  std::vector<std::pair<double, QRgb>> shades;
  for (const auto& [colour, count] : counts) {
    if (colour == found.back) continue;
    const int32_t c = StoredOf(colour);
    const double stands = std::max(BrightnessApart(c, back) / ReadableBrightnessApart,
                                   static_cast<double>(ColourApart(c, back)) / ReadableColourApart);
    shades.emplace_back(stands, colour);
  }
  std::sort(shades.begin(), shades.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  int pixels = 0;
  for (const auto& [stands, colour] : shades) {
    if ((pixels += counts[colour]) < 2) continue;
    found.ink = colour;
    break;
  }
  return found;
}

inline std::string PixelName(const QWidget* w) {
  const auto name = [](const QWidget* x) {
    return x->objectName().isEmpty() ? std::string(x->metaObject()->className()) : x->objectName().toStdString();
  };
  const QWidget* control = w;
  if (control->parentWidget() != nullptr && qobject_cast<const QAbstractScrollArea*>(control->parentWidget()) &&
      control->objectName().isEmpty())
    control = control->parentWidget();
  return name(w->window()) + " > " + name(control);
}

// Whether a column of pixels is a border drawn through a letter: a thin line of one colour, not
// the background's, from the top of the font's ascent to the bottom of its descent (a letter's
// stem runs from its ascent to its base line only).
inline bool LineThrough(const QImage& image, int x, int outward, int top, int bottom, QRgb back) {
  if (x < 0 || x >= image.width() || bottom - top < 5 || top < 0 || bottom >= image.height()) return false;
  const auto at = [&](int px, int y) { return image.pixel(px, y) | 0xFF000000u; };
  const QRgb line = at(x, top);
  if (line == (back | 0xFF000000u)) return false;
  for (int y = top; y <= bottom; ++y)
    if (at(x, y) != line) return false;
  // A line is thin: the column beyond it, away from the letters, is mostly of other colours (a
  // plain background that runs up to the letters is not a line through them).
  if (const int beyond = x + outward; beyond >= 0 && beyond < image.width()) {
    int same = 0;
    for (int y = top; y <= bottom; ++y) same += at(beyond, y) == line;
    if (2 * same > bottom - top + 1) return false;
  }
  return true;
}

// The colour most of a column of pixels from `top` to `bottom` has, where it has one over three
// fifths of them at least (a drawn line, even with a letter laid across part of it).
inline std::optional<QRgb> ColumnColour(const QImage& image, int x, int top, int bottom) {
  top = std::max(top, 0), bottom = std::min(bottom, image.height() - 1);
  if (x < 0 || x >= image.width() || bottom - top < 5) return std::nullopt;
  std::unordered_map<QRgb, int> counts;
  for (int y = top; y <= bottom; ++y) ++counts[image.pixel(x, y) | 0xFF000000u];
  for (const auto& [colour, count] : counts)
    if (5 * count >= 3 * (bottom - top + 1)) return colour;
  return std::nullopt;
}

// The colour most of a box of the picture has, from every other pixel of every other row.
inline std::optional<QRgb> CommonestColour(const QImage& image, const QRect& box) {
  const QRect r = box.intersected(image.rect());
  std::unordered_map<QRgb, int> counts;
  for (int y = r.top(); y <= r.bottom(); y += 2)
    for (int x = r.left(); x <= r.right(); x += 2) ++counts[image.pixel(x, y) | 0xFF000000u];
  std::optional<QRgb> most;
  int many = 0;
  for (const auto& [colour, count] : counts)
    if (count > many || (count == many && colour < *most)) many = count, most = colour;
  return most;
}

// Whether a first (`outward` -1) or last (+1) letter touches or crosses the border of a box it is
// drawn in: the outline of the text's own box, or of a widget beside it in the window that holds
// the letters' height (a marker's shape under its caption). A border is a line of one colour,
// not the text's background, down the box's edge (one to three pixels thick); the letters touch
// it when their box starts on it or their ink lies in the pixel beside it. Tells the border's colour.
inline std::optional<QRgb> BorderTouched(const QImage& image, const QWidget& w, const QWidget& window,
                                         const QRect& letters, int outward, QRgb back) {
  std::vector<QRect> boxes{QRect(w.mapTo(&window, QPoint(0, 0)), w.size())};
  if (const QWidget* parent = w.parentWidget(); parent != nullptr && !w.isWindow())
    for (const QObject* o : parent->children())
      if (o != &w && o->isWidgetType()) {
        const auto* sibling = static_cast<const QWidget*>(o);
        if (!sibling->isVisible() || sibling->isWindow()) continue;
        const QRect box(sibling->mapTo(&window, QPoint(0, 0)), sibling->size());
        if (box.top() <= letters.top() && box.bottom() >= letters.bottom() && box.intersects(letters)) boxes.push_back(box);
      }
  const auto stands = [&](QRgb p) {
    const int32_t c = StoredOf(p), b = StoredOf(back);
    return BrightnessApart(c, b) >= ReadableBrightnessApart / 2 || ColourApart(c, b) >= ReadableColourApart / 2;
  };
  for (const QRect& box : boxes) {
    const int edge = outward < 0 ? box.left() : box.right();
    const int end = outward < 0 ? letters.left() : letters.right();
    if (std::abs(edge - end) > 3) continue;
    // Down the box's edge, less its corners.
    const int top = box.top() + 1, bottom = box.bottom() - 1;
    const std::optional<QRgb> line = ColumnColour(image, edge, top, bottom);
    if (!line || *line == (back | 0xFF000000u)) continue;
    // The line runs on past the letters, just above and under them (a line that ends short of
    // them, the edge of a list below a heading, is no border of theirs; a box no taller than the
    // letters cannot tell its line from a letter's stem).
    int past = 0;
    for (int y : {letters.top() - 2, letters.top() - 1, letters.bottom() + 1, letters.bottom() + 2})
      if (y >= top && y <= bottom && y >= 0 && y < image.height())
        past = past >= 0 && (image.pixel(edge, y) | 0xFF000000u) == *line ? past + 1 : -1;
    if (past <= 0) continue;
    int thick = 1;
    while (thick < 3) {
      const std::optional<QRgb> next = ColumnColour(image, edge - outward * thick, top, bottom);
      if (!next || *next == (back | 0xFF000000u)) break;
      ++thick;
    }
    // A box's own fill running up to its edge is no border: the line differs from the colour most
    // of the box has.
    if (CommonestColour(image, box) == line) continue;
    const int inner = edge - outward * (thick - 1);
    if (outward < 0 ? letters.left() <= inner : letters.right() >= inner) return line;
    const int beside = inner - outward;
    if (beside < 0 || beside >= image.width()) continue;
    for (int y = std::max(letters.top(), 0); y <= std::min(letters.bottom(), image.height() - 1); ++y)
      if (const QRgb p = image.pixel(beside, y) | 0xFF000000u; p != *line && stands(p)) return line;
  }
  return std::nullopt;
}

// The window drawn whole, with every text it draws noted: each text whose letters' pixels show no
// second colour, or whose ink does not read on what it stands on, each text whose first or
// last letter a line (its box's border) runs through, and each whose first or last letter
// touches or crosses the border of its box or of the marker it stands in. A text of a control
// that cannot act is drawn faint on purpose and is judged by DisabledLookFaults instead. Each
// fault is told once for its place and colours.
inline std::vector<std::string> InkFaults(QWidget& window, QImage* drawn = nullptr) {
  InkNotes().clear();
  InkWatched() = true;
  const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  InkWatched() = false;
  if (drawn != nullptr) *drawn = image;
  std::vector<DrawnInk> notes;
  notes.swap(InkNotes());
  std::map<std::string, std::pair<std::string, int>> faults;
  for (const DrawnInk& note : notes) {
    const QWidget* w = note.widget.data();
    if (w == nullptr || w->window() != &window || !w->isVisible() || !w->isEnabled()) continue;
    QRect seen = w->visibleRegion().boundingRect().intersected(note.room);
    QRect letters = note.letters.intersected(seen);
    // A view's own panes laid over its viewport (a grid's fixed rows and columns) hide the cells
    // that scroll beneath them: only the part of a cell's text beside them is in sight.
    if (const auto* view = qobject_cast<const QAbstractScrollArea*>(w->parentWidget()); view != nullptr && view->viewport() == w) {
      QRegion open(letters);
      const QObjectList& kids = view->children();
      for (qsizetype i = kids.indexOf(const_cast<QWidget*>(w)) + 1; i > 0 && i < kids.size(); ++i)
        if (kids[i]->isWidgetType())
          if (const auto* over = static_cast<const QWidget*>(kids[i]); over->isVisible())
            open -= over->geometry().translated(-w->pos());
      letters = open.boundingRect();
    }
    if (letters.width() < 3 || letters.height() < 5) continue;
    const QPoint at = w->mapTo(&window, QPoint(0, 0));
    const QRect onWindow = letters.translated(at);
    const InkAndBack measured = MeasureInk(image, onWindow, note.pen);
    std::vector<std::string> whys;
    // Of a text cut by the edge of what shows (a cell scrolled half out of sight), the part in
    // sight may hold none of its letters: only whole letters prove there is no ink.
    const bool whole = letters == note.letters;
    if (!measured.ink) {
      if (whole) whys.push_back("no second colour in its letters' pixels (all " + HexOf(measured.back) + ")");
    } else if (!measured.Reads()) {
      whys.push_back("ink " + HexOf(*measured.ink) + " on " + HexOf(measured.back) + " does not read (brightness apart " +
                     std::to_string(static_cast<int>(BrightnessApart(StoredOf(*measured.ink), StoredOf(measured.back)))) + ")");
    }
    // A border drawn through the first or the last letter (a caption laid on its box's edge),
    // judged over the letters' whole height, where the letters are not cut by what shows of the
    // widget (a text scrolled half out of sight ends at the view's edge).
    const int top = onWindow.top(), bottom = onWindow.bottom();
    const bool upright = letters.top() == note.letters.top() && letters.bottom() == note.letters.bottom();
    // Only columns inside the letters' box: a line beside it (the edge of the text's own box,
    // a grid line next to a cell) runs past the letters, not through them.
    for (int x : {onWindow.left(), onWindow.left() + 1})
      if (upright && letters.left() == note.letters.left() && LineThrough(image, x, -1, top, bottom, measured.back)) {
        whys.push_back("a line of " + HexOf(image.pixel(x, top)) + " runs through its first letter");
        break;
      }
    for (int x : {onWindow.right() - 1, onWindow.right()})
      if (upright && letters.right() == note.letters.right() && LineThrough(image, x, 1, top, bottom, measured.back)) {
        whys.push_back("a line of " + HexOf(image.pixel(x, top)) + " runs through its last letter");
        break;
      }
    // A first or last letter on its box's outline, or against it with no pixel between.
    if (whole)
      for (const auto& [outward, which] : {std::pair{-1, "first"}, std::pair{1, "last"}})
        if (const std::optional<QRgb> border = BorderTouched(image, *w, window, onWindow, outward, measured.back))
          whys.push_back(std::string("its ") + which + " letter touches its box's border of " + HexOf(*border));
    for (const std::string& why : whys) {
      auto& [text, count] = faults[PixelName(w) + ": " + why];
      if (count++ == 0) text = note.text.toStdString();
    }
  }
  std::vector<std::string> told;
  for (const auto& [where, first] : faults)
    told.push_back(where.substr(0, where.find(": ")) + ": \"" + first.first + "\"" +
                   (first.second > 1 ? " and " + std::to_string(first.second - 1) + " more" : "") +
                   where.substr(where.find(": ")));
  return told;
}

// The box of the pixels of `image` inside `box` that stand off `back` by at least half as much
// as `ink` does: the letters' ink as the eye finds it, their faint antialiased edges left out.
inline QRect InkPixelBox(const QImage& image, const QRect& box, QRgb ink, QRgb back) {
  const auto apart = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
  };
  const int half = std::max(1, apart(ink, back) / 2);
  const QRect r = box.intersected(image.rect());
  int left = r.right() + 1, right = r.left() - 1, top = r.bottom() + 1, bottom = r.top() - 1;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = r.left(); x <= r.right(); ++x)
      if (apart(line[x], back) >= half) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  }
  return left <= right ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect();
}

// The size of the ink of a one-line `text` drawn in `font` at `points`, in `ink` on `back`, as the
// eye finds it (InkPixelBox).
inline QSize InkAtSize(QFont font, double points, const QString& text, QRgb ink, QRgb back) {
  font.setPointSizeF(points);
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 2 * metrics.height() + 4, 3 * metrics.height() + 4,
               QImage::Format_RGB32);
  image.fill(back);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(ink));
    painter.drawText(QPoint(metrics.height(), metrics.height() + metrics.ascent()), text);
  }
  return InkPixelBox(image, image.rect(), ink, back).size();
}

// The base name of a control of a control array ("LeaderLabel" of "LeaderLabel(3)"), or nothing.
inline QString ControlArrayName(const QWidget& w) {
  static const QRegularExpression indexed(QStringLiteral("^(.+)\\(\\d+\\)$"));
  const QRegularExpressionMatch match = indexed.match(w.objectName());
  return match.hasMatch() ? match.captured(1) : QString();
}

// Whether two labels' boxes are of one size, as far as a window's design units, rounded to
// pixels, tell it (a board's photos 52 or 53 pixels wide).
inline bool LikeBoxes(const QLabel& a, const QLabel& b) {
  return std::abs(a.width() - b.width()) <= 2 && std::abs(a.height() - b.height()) <= 2;
}

// Whether two labels were given one font by their window: the font each had before it was
// fitted to its box (kept by the fitting as "designFont"), or else the font each has.
inline bool LikeDesign(const QLabel& a, const QLabel& b) {
  const QVariant da = a.property("designFont"), db = b.property("designFont");
  if (da.isValid() != db.isValid()) return false;
  if (!da.isValid()) return true;
  const QFont fa = da.value<QFont>(), fb = db.value<QFont>();
  return fa.family() == fb.family() && fa.pointSizeF() == fb.pointSizeF() && fa.pixelSize() == fb.pixelSize() &&
         fa.weight() == fb.weight() && fa.italic() == fb.italic();
}

// Each group of like labels of the window whose texts are drawn at more than one size: the
// labels of one control array side by side in one row, boxes of one size (to a design unit's
// rounding) and alignment, given one font by their window, each whole inside its holder, three at
// least at one pitch, no farther apart than half a label's width (one board's names over its
// photos). A column of an array's labels is no such group: the stacked lines of a panel (a
// scoreboard's rushing, passing and net lines) each fit their own box by design. Each text's
// size is told by its pixels: its ink's width and height as the window shows them, against the
// same text drawn in the label's face at each quarter point about the group's sizes; the group
// is drawn at one size when some one size gives every text the ink it shows, to a pixel.
inline std::vector<std::string> UnevenSizeFaults(QWidget& window) {
  InkNotes().clear();
  InkWatched() = true;
  const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  InkWatched() = false;
  std::vector<DrawnInk> notes;
  notes.swap(InkNotes());
  struct Seen {
    const QLabel* label;
    QString text;
    QSize ink;
    QRgb pen, back;
  };
  // The one-line texts of the labels of arrays, each drawn whole in sight, with their ink.
  std::map<std::pair<const QWidget*, QString>, std::vector<Seen>> arrays;
  for (const DrawnInk& note : notes) {
    const auto* label = qobject_cast<const QLabel*>(note.widget.data());
    if (label == nullptr || label->window() != &window || !label->isVisible() || !label->isEnabled() ||
        label->wordWrap() || note.text.contains(QLatin1Char('\n')) || label->text().trimmed() != note.text)
      continue;
    const QString array = ControlArrayName(*label);
    if (array.isEmpty()) continue;
    // A label laid partly past its holder's edge shows only a part of its box, which its text
    // fits on its own (a marker's caption at the field's edge): it is no like of the others.
    if (label->parentWidget() == nullptr || !label->parentWidget()->rect().contains(label->geometry())) continue;
    const QRect seen = label->visibleRegion().boundingRect().intersected(note.room);
    if (note.letters.intersected(seen) != note.letters || note.letters.width() < 3 || note.letters.height() < 5) continue;
    const QPoint at = label->mapTo(&window, QPoint(0, 0));
    const InkAndBack measured = MeasureInk(image, note.letters.translated(at), note.pen);
    if (!measured.ink) continue;
    // The ink may reach a pixel or two past the letters' box (a slanted or overhanging letter),
    // never past what shows of the label.
    const QRect around = note.letters.adjusted(-2, -1, 2, 1).intersected(seen).translated(at);
    const QRect ink = InkPixelBox(image, around, *measured.ink, measured.back);
    if (ink.isEmpty()) continue;
    arrays[{label->parentWidget(), array}].push_back({label, note.text, ink.size(), *measured.ink, measured.back});
  }
  std::vector<std::string> faults;
  for (auto& [key, labels] : arrays) {
    // Each label once (a label drawn twice in one paint is one text).
    std::sort(labels.begin(), labels.end(), [](const Seen& a, const Seen& b) { return a.label < b.label; });
    labels.erase(std::unique(labels.begin(), labels.end(), [](const Seen& a, const Seen& b) { return a.label == b.label; }),
                 labels.end());
    if (labels.size() < 2) continue;
    // Rows of like labels: boxes of one size and alignment on one line at one pitch, given one font.
    std::sort(labels.begin(), labels.end(), [](const Seen& a, const Seen& b) {
      return a.label->y() != b.label->y() ? a.label->y() < b.label->y() : a.label->x() < b.label->x();
    });
    for (std::size_t first = 0; first < labels.size();) {
      std::size_t next = first + 1;
      while (next < labels.size() && labels[next].label->y() == labels[first].label->y() &&
             LikeBoxes(*labels[next].label, *labels[first].label) &&
             labels[next].label->alignment() == labels[first].label->alignment() &&
             LikeDesign(*labels[next].label, *labels[first].label) &&
             labels[next].label->x() - (labels[next - 1].label->x() + labels[next - 1].label->width()) <=
                 labels[next - 1].label->width() / 2 &&
             (next - first < 2 || std::abs((labels[next].label->x() - labels[next - 1].label->x()) -
                                           (labels[first + 1].label->x() - labels[first].label->x())) <= 2))
        ++next;
      const std::vector<Seen> group(labels.begin() + static_cast<std::ptrdiff_t>(first),
                                    labels.begin() + static_cast<std::ptrdiff_t>(next));
      first = next;
      // A row is laid out: three labels at least, at one pitch. Two labels side by side may stand
      // so by chance (two markers' captions on the field).
      if (group.size() < 3) continue;
      // The sizes to try: every quarter point from three below the group's smallest font to three
      // above its largest.
      double low = 1e9, high = 0;
      for (const Seen& s : group) {
        const double points = s.label->font().pointSizeF() > 0 ? s.label->font().pointSizeF()
                                                               : QFontInfo(s.label->font()).pointSizeF();
        low = std::min(low, points), high = std::max(high, points);
      }
      std::vector<double> sizes;
      for (double p = std::max(4.0, std::floor((low - 3) * 4) / 4); p <= high + 3; p += 0.25) sizes.push_back(p);
      // For each text, the sizes that give it the ink it shows; a text no size explains (drawn
      // over by something) tells nothing of its size.
      std::vector<std::vector<bool>> fits;
      std::vector<const Seen*> told;
      for (const Seen& s : group) {
        std::vector<bool> at(sizes.size(), false);
        bool any = false;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
          const QSize ink = InkAtSize(s.label->font(), sizes[i], s.text, s.pen, s.back);
          at[i] = std::abs(ink.width() - s.ink.width()) <= 1 && std::abs(ink.height() - s.ink.height()) <= 1;
          any = any || at[i];
        }
        if (!any) continue;
        fits.push_back(at);
        told.push_back(&s);
      }
      if (told.size() < 2) continue;
      bool oneSize = false;
      for (std::size_t i = 0; i < sizes.size() && !oneSize; ++i) {
        bool all = true;
        for (const std::vector<bool>& at : fits) all = all && at[i];
        oneSize = all;
      }
      if (oneSize) continue;
      // How many sizes at the fewest: each size taken in turn for as many texts as it explains.
      std::vector<bool> done(told.size(), false);
      int count = 0;
      for (std::size_t left = told.size(); left > 0; ++count) {
        std::size_t best = 0, most = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
          std::size_t n = 0;
          for (std::size_t t = 0; t < told.size(); ++t) n += !done[t] && fits[t][i];
          if (n > most) most = n, best = i;
        }
        for (std::size_t t = 0; t < told.size(); ++t)
          if (!done[t] && fits[t][best]) done[t] = true, --left;
      }
      std::string texts, heights;
      for (const Seen* s : told) {
        texts += (texts.empty() ? "\"" : ", \"") + s->text.toStdString() + "\"";
        heights += (heights.empty() ? "" : ", ") + std::to_string(s->ink.height());
      }
      faults.push_back(PixelName(told.front()->label) + ": " + texts + ": drawn at " + std::to_string(count) +
                       " sizes, one array's texts in one row (their ink " + heights +
                       " pixels high)");
    }
  }
  return faults;
}

// Each control of the window that cannot act (a button, a drop-down) whose pixels are those of
// the same control able to act: the user cannot tell it will not answer.
inline std::vector<std::string> DisabledLookFaults(QWidget& window) {
  std::vector<std::string> faults;
  std::vector<QPointer<QWidget>> controls;
  for (QWidget* w : window.findChildren<QWidget*>())
    if ((qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr) && w->window() == &window &&
        w->isVisible() && !w->isEnabled() && w->parentWidget() != nullptr && w->parentWidget()->isEnabled() &&
        w->width() > 4 && w->height() > 4)
      controls.emplace_back(w);
  for (const QPointer<QWidget>& w : controls) {
    if (w.isNull()) continue;
    const QImage off = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    w->setEnabled(true);
    const QImage on = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    w->setEnabled(false);
    QString caption;
    if (auto* b = qobject_cast<QAbstractButton*>(w.data())) caption = b->text();
    if (auto* c = qobject_cast<QComboBox*>(w.data())) caption = c->currentText();
    if (off == on) {
      faults.push_back(PixelName(w) + ": \"" + caption.toStdString() + "\" cannot act but is drawn as when it can");
      continue;
    }
    // What the user reads is the caption: one whose ink is the same colour either way reads as
    // ready whatever its box or circle shows.
    if (caption.trimmed().isEmpty()) continue;
    QRect words = w->rect().adjusted(3, 3, -3, -3);
    QStyleOptionButton option;
    option.initFrom(w.data());
    option.text = caption;
    if (qobject_cast<QRadioButton*>(w.data()) != nullptr)
      words = w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, w.data());
    else if (qobject_cast<QCheckBox*>(w.data()) != nullptr)
      words = w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w.data());
    const InkAndBack offInk = MeasureInk(off, words), onInk = MeasureInk(on, words);
    if (offInk.ink && onInk.ink && *offInk.ink == *onInk.ink && offInk.back == onInk.back)
      faults.push_back(PixelName(w) + ": \"" + caption.toStdString() + "\" cannot act but its caption is drawn in " +
                       HexOf(*onInk.ink) + " as when it can");
  }
  return faults;
}

// Each panel (a list's or grid's viewport, a widget that fills its own background) of at least a
// few rows whose place in the window shows paint that is not its own, drawn there by another widget
// over it: what it draws by itself is compared with what the window shows at its place (for a
// filled widget, where it draws more than its fill).
inline std::vector<std::string> CoveredPanelFaults(QWidget& window, const QImage& shown) {
  std::vector<std::string> faults;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->window() != &window || !w->isVisible() || w->width() < 40 || w->height() < 30) continue;
    const auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
    const bool panel = (area != nullptr && area->viewport() == w) || (w->autoFillBackground() && !w->isWindow());
    if (!panel) continue;
    const QRect seen = w->visibleRegion().boundingRect();
    if (seen.width() < 40 || seen.height() < 30) continue;
    const QImage own = w->grab(seen).toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = w->mapTo(&window, seen.topLeft());
    // A widget that fills its background is a backdrop where it shows only that fill: a caption
    // or a picture laid on the fill hides nothing of it. What such a panel loses is its own
    // drawing (its text, its lines); a view's viewport loses any of its place.
    std::optional<QRgb> fill;
    if (area == nullptr || area->viewport() != w) {
      std::unordered_map<QRgb, int> counts;
      for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) ++counts[own.pixel(x, y) | 0xFF000000u];
      int most = 0;
      for (const auto& [colour, count] : counts)
        if (count > most || (count == most && colour < *fill)) most = count, fill = colour;
    }
    int differ = 0;
    const int total = seen.width() * seen.height();
    for (int y = 0; y < own.height(); ++y)
      for (int x = 0; x < own.width(); ++x) {
        const QRgb mine = own.pixel(x, y) | 0xFF000000u;
        if (fill && mine == *fill) continue;
        if (shown.rect().contains(at + QPoint(x, y)) && mine != (shown.pixel(at + QPoint(x, y)) | 0xFF000000u)) ++differ;
      }
    // A few pixels may differ where a frame or a focus ring of the holder meets the panel's edge.
    if (differ * 20 <= total) continue;
    // What lies over it: a widget drawn after it that is neither inside it nor holds it; the parts
    // of a list or grid (its bars, headings, fixed rows) lie over its viewport by design.
    std::string over;
    const QRect place(at, seen.size());
    for (QWidget* o : window.findChildren<QWidget*>()) {
      if (o == w || !o->isVisible() || o->window() != &window || o->isAncestorOf(w) || w->isAncestorOf(o)) continue;
      if (area != nullptr && area->isAncestorOf(o)) continue;
      if (!QRect(o->mapTo(&window, QPoint(0, 0)), o->size()).intersects(place)) continue;
      // Only what is stacked above it: a later sibling of it or of one of its holders.
      bool above = false;
      for (const QWidget* c = w; c->parentWidget() != nullptr && !above; c = c->parentWidget()) {
        const QObjectList& kids = c->parentWidget()->children();
        const qsizetype mine = kids.indexOf(const_cast<QWidget*>(c));
        for (qsizetype i = mine + 1; i < kids.size() && !above; ++i)
          above = kids[i] == o || (kids[i]->isWidgetType() && static_cast<QWidget*>(kids[i])->isAncestorOf(o));
        if (c->parentWidget() == &window) break;
      }
      if (!above) continue;
      over = o->objectName().isEmpty() ? o->metaObject()->className() : o->objectName().toStdString();
      break;
    }
    if (over.empty()) continue;
    faults.push_back(PixelName(w) + ": " + std::to_string(differ) + " of its " + std::to_string(total) +
                       " pixels show paint not its own, of " + over);
  }
  return faults;
}

// Each picture (a widget whose own paint is of many colours, a field) that the window shows
// through an empty label stacked above it: a band laid over a picture to mask all of it but the
// place the window's layout gives it hides nothing when it draws nothing, and the picture shows
// beyond that place, between and behind the panels. What the picture draws by itself where the
// band lies is compared with what the window shows there; a band that paints its own fill, or the
// panels over it, show their own.
inline std::vector<std::string> ShownThroughFaults(QWidget& window, const QImage& shown) {
  std::vector<std::string> faults;
  for (QLabel* band : window.findChildren<QLabel*>()) {
    if (band->window() != &window || !band->isVisible() || !band->text().trimmed().isEmpty() || !band->pixmap().isNull() ||
        band->width() < 40 || band->height() < 30)
      continue;
    QWidget* parent = band->parentWidget();
    if (parent == nullptr) continue;
    const QRect seen = band->visibleRegion().boundingRect().translated(band->pos());
    const QObjectList& kids = parent->children();
    const qsizetype mine = kids.indexOf(band);
    for (qsizetype i = 0; i < mine; ++i) {
      if (!kids[i]->isWidgetType()) continue;
      auto* picture = static_cast<QWidget*>(kids[i]);
      if (!picture->isVisible() || picture->isWindow()) continue;
      const QRect overlap = picture->geometry().intersected(seen);
      if (overlap.width() < 40 || overlap.height() < 30) continue;
      const QImage own = picture->grab(overlap.translated(-picture->pos())).toImage().convertToFormat(QImage::Format_RGB32);
      const QPoint at = parent->mapTo(&window, overlap.topLeft());
      int same = 0;
      std::unordered_map<QRgb, int> colours;
      for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) {
          const QRgb mine = own.pixel(x, y) | 0xFF000000u;
          if (shown.rect().contains(at + QPoint(x, y)) && mine == (shown.pixel(at + QPoint(x, y)) | 0xFF000000u)) {
            ++same;
            ++colours[mine];
          }
        }
      // A stretch of the picture itself (grass and its lines, not one plain colour), as large as
      // a panel, shows where the band lies.
      if (same < 2000 || colours.size() < 3) continue;
      faults.push_back(PixelName(picture) + ": " + std::to_string(same) + " of its pixels show through " + PixelName(band) +
                       " laid over it");
    }
  }
  return faults;
}

}  // namespace gv::test
