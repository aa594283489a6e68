#include "gamewindow/windows/GameFormSidePanels.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "session/SidePanels.h"
#include "session/GameFormModel.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "platform/Texts.h"
#include "platform/qt/FontFamilies.h"
#include "platform/qt/PaintedText.h"

namespace gv {

namespace {

constexpr const char* ViewName = "PrintedPanelView";

// The panel a picture box holds, nullptr for none.
const PrintedPanel* PanelOf(const std::string& name, int index) {
  if (index != 0) return nullptr;
  if (name == "GameStatsPicture") return &SidePanels.GameStats;
  if (name == "HidePicture") return &SidePanels.RecentPlays;
  return nullptr;
}

// The panel's font when the system has it, else the system's fixed-pitch font: the columns
// must line up either way.
QFont PanelFont(const PrintedPanel& panel, const QFont& fallbackSize) {
  const QString family = QString::fromStdString(panel.FontName.empty() ? "Courier New" : panel.FontName);
  QFont font = FontFamilyKnown(family) ? QFont(family) : QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  const double points = panel.FontSize > 0 ? panel.FontSize : fallbackSize.pointSizeF();
  font.setPointSizeF(std::max(1.0, points));
  return font;
}

// A caption's line breaks as the label shows them: a carriage return alone breaks a line too.
QString BrokenLines(const std::string& caption) {
  QString text = QString::fromStdString(Cp1252ToUtf8(caption));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

PrintedPanelView::PrintedPanelView(QWidget* parent) : QWidget(parent) {
  setObjectName(QLatin1String(ViewName));
  // Clicks reach the picture box and its buttons as before.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PrintedPanelView::Show(const PrintedPanel& panel, const GAMEFORM& form) {
  QStringList lines;
  std::vector<int> lefts;
  for (const PanelLine& line : panel.Lines) {
    lines << QString::fromStdString(Cp1252ToUtf8(line.Text));
    lefts.push_back(form.PixelsAcross(line.Left));
  }
  const QFont font = PanelFont(panel, parentWidget() != nullptr ? parentWidget()->font() : QFont());
  const int top = form.PixelsDown(panel.Top);
  if (lines == lines_ && lefts == lefts_ && top == top_ && font == this->font()) return;
  lines_ = lines;
  lefts_ = lefts;
  top_ = top;
  setFont(font);
  update();
}

int PrintedPanelView::LineHeight() const { return QFontMetrics(font()).lineSpacing(); }

QPoint PrintedPanelView::LineOrigin(int line) const {
  if (line < 0 || line >= static_cast<int>(lefts_.size())) return {};
  return {lefts_[static_cast<size_t>(line)], top_ + line * LineHeight()};
}

void PrintedPanelView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics(font());
  for (int i = 0; i < lines_.size(); ++i) {
    const QPoint origin = LineOrigin(i);
    // A line wider than the box is cut at its edge, as printing on a picture is.
    DrawPaintedText(painter, QPointF(origin.x(), origin.y() + metrics.ascent()), lines_[i]);
  }
}

int GameFormSidePanelParentIndex(const std::string& name, int index) {
  if (name == "LiveManCoverageLabel") return 1;
  if (name == "LiveGameStatsShape") return index == 1 ? 1 : 0;
  return 0;
}

bool GameFormSidePanelIsGrid(const std::string& name) {
  return name == "UsageGrid" || name == "YtdGrid" || name == "ScoutGrid";
}

void PaintGameFormSidePanel(const GAMEFORM& form, const std::string& name, int index, QWidget* widget) {
  if (widget == nullptr) return;
  if (name == "TeamRatingLabel") {
    auto* label = qobject_cast<QLabel*>(widget);
    const FormControl* c = GameForm.Find(name, index);
    if (label != nullptr && c != nullptr) {
      const QString text = BrokenLines(c->Caption);
      if (label->text() != text) label->setText(text);
      // The grades are sized to their text: the layout's room is for a line of the design's
      // font, and a window's font may need more. The label grows about its centre across and
      // downwards from its top.
      // Each grade ends in two blanks, which a text's bounding box leaves out: the lines are
      // measured by their advance.
      const QFontMetrics metrics = label->fontMetrics();
      int widest = 0;
      const QStringList lines = text.split(QLatin1Char('\n'));
      for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
      const QSize needs(widest + 2 * label->frameWidth() + 4,
                        static_cast<int>(lines.size()) * metrics.lineSpacing() + 2 * label->frameWidth() + 2);
      const QRect room = label->geometry();
      QRect grown = room;
      if (!text.isEmpty() && (needs.width() > room.width() || needs.height() > room.height())) {
        grown.setSize(room.size().expandedTo(needs));
        grown.moveLeft(room.center().x() - grown.width() / 2);
      }
      // Kept inside what holds it and inside the window, which would cut off what stands
      // outside (the field reaches past the window's edges, and the grades beside an inset
      // lineup may be placed past them).
      if (const QWidget* holder = label->parentWidget(); holder != nullptr && !text.isEmpty()) {
        QRect inside = holder->rect();
        if (const QWidget* window = label->window(); window != holder)
          inside &= QRect(holder->mapFrom(window, QPoint(0, 0)), window->size());
        grown.moveLeft(std::max(inside.left(), std::min(grown.left(), inside.right() + 1 - grown.width())));
        grown.moveTop(std::max(inside.top(), std::min(grown.top(), inside.bottom() + 1 - grown.height())));
      }
      if (grown != room) label->setGeometry(grown);
    }
    return;
  }
  const PrintedPanel* panel = PanelOf(name, index);
  if (panel == nullptr) return;
  auto* view = dynamic_cast<PrintedPanelView*>(
      widget->findChild<QWidget*>(QLatin1String(ViewName), Qt::FindDirectChildrenOnly));
  if (view == nullptr) {
    view = new PrintedPanelView(widget);
    view->show();
  }
  view->setGeometry(widget->rect());
  // Printing is on the box's own surface: its pictures, labels and buttons stand over it.
  view->lower();
  view->Show(*panel, form);
}

}  // namespace gv
