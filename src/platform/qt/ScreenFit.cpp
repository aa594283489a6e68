#include "platform/qt/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "league/SettingsHooks.h"

namespace gv {

namespace {

int Px(double twips) { return static_cast<int>(std::floor(twips / TwipsPerPixel)); }

// A window manager's title bar and border, for a window it has not framed yet.
constexpr QMargins UnframedAllowance(4, 32, 4, 4);

bool IsFittedWindow(const QWidget& w) {
  if (!w.isWindow()) return false;
  switch (w.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
      return false;
    default:
      return true;
  }
}

class ScreenFitFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      // A desktop frames a window only after it is shown, and a window placed at the top of
      // the screen then has its title bar above it: once the frame is known the window is
      // placed again, when its frame lies outside the free part of the screen.
      const bool refit = type == QEvent::Show ||
                         (widget->isVisible() && !ScreenArea().isEmpty() &&
                          !ScreenArea().contains(widget->frameGeometry()));
      if (refit && !fitting_ && IsFittedWindow(*widget)) {
        fitting_ = true;
        FitWindowOnScreen(*widget);
        fitting_ = false;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool fitting_ = false;
};

ScreenFitFilter* g_filter = nullptr;
QPoint g_origin;

}  // namespace

QRect ScreenArea() { return QRect(g_origin, QSize(Px(ScreenMetrics.WidthTwips), Px(ScreenMetrics.HeightTwips))); }

void SetScreenAreaOrigin(QPoint topLeft) { g_origin = topLeft; }

QMargins WindowFrameMargins(const QWidget& window) {
  if (window.windowFlags() & Qt::FramelessWindowHint) return QMargins();
  // A window is framed only once the desktop has mapped it, and a later frame may be thicker
  // than the first: keep at least the allowance on every side.
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  return QMargins(std::max(UnframedAllowance.left(), inner.left() - frame.left()),
                  std::max(UnframedAllowance.top(), inner.top() - frame.top()),
                  std::max(UnframedAllowance.right(), frame.right() - inner.right()),
                  std::max(UnframedAllowance.bottom(), frame.bottom() - inner.bottom()));
}

QSize ScaledToScreen(QSize design, double share) {
  const QRect area = ScreenArea();
  const int roomWidth = static_cast<int>(area.width() * share) - UnframedAllowance.left() - UnframedAllowance.right();
  const int roomHeight =
      static_cast<int>(area.height() * share) - UnframedAllowance.top() - UnframedAllowance.bottom();
  if (design.isEmpty() || roomWidth <= 0 || roomHeight <= 0) return design;
  const double k = std::min(static_cast<double>(roomWidth) / design.width(),
                            static_cast<double>(roomHeight) / design.height());
  return QSize(std::max(1, static_cast<int>(design.width() * k)), std::max(1, static_cast<int>(design.height() * k)));
}

void FitWindowOnScreen(QWidget& window) {
  const QRect area = ScreenArea();
  if (area.isEmpty() || window.isMaximized() || window.isFullScreen()) return;
  const QMargins frame = WindowFrameMargins(window);
  const int roomWidth = area.width() - frame.left() - frame.right();
  const int roomHeight = area.height() - frame.top() - frame.bottom();
  if (roomWidth <= 0 || roomHeight <= 0) return;

  QSize size = window.size();
  if (size.width() > roomWidth || size.height() > roomHeight) {
    const double k = std::min(static_cast<double>(roomWidth) / size.width(),
                              static_cast<double>(roomHeight) / size.height());
    const QSize fitted(std::max(1, static_cast<int>(size.width() * k)), std::max(1, static_cast<int>(size.height() * k)));
    if (window.minimumSize() == window.maximumSize()) {
      window.setFixedSize(fitted);
    } else {
      window.setMinimumSize(window.minimumSize().boundedTo(fitted));
      window.resize(fitted);
    }
    size = window.size();
  }

  // Frame-inclusive corner: what move() places for a window.
  const int outerWidth = size.width() + frame.left() + frame.right();
  const int outerHeight = size.height() + frame.top() + frame.bottom();
  QPoint corner;
  if (!window.testAttribute(Qt::WA_Moved)) {
    corner = QPoint(area.left() + (area.width() - outerWidth) / 2, area.top() + (area.height() - outerHeight) / 2);
  } else {
    const QPoint at = window.pos();
    corner = QPoint(std::clamp(at.x(), area.left(), area.left() + area.width() - outerWidth),
                    std::clamp(at.y(), area.top(), area.top() + area.height() - outerHeight));
  }
  if (corner != window.pos()) window.move(corner);
}

void InstallScreenFit() {
  if (g_filter != nullptr || QCoreApplication::instance() == nullptr) return;
  g_filter = new ScreenFitFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(g_filter);
}

void RemoveScreenFit() {
  if (g_filter == nullptr) return;
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(g_filter);
  delete g_filter;
  g_filter = nullptr;
}

}  // namespace gv
