#include "platform/qt/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "league/SettingsHooks.h"

namespace gv {

namespace {

int Px(double twips) { return static_cast<int>(std::floor(twips / TwipsPerPixel)); }

// A window manager's title bar and border, for a window it has not framed yet: the bottom
// edge allows for a resize handle as well as a border.
constexpr QMargins UnframedAllowance(4, 32, 4, 8);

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
      // A desktop frames a window only after it is shown. A frame that moves the window
      // brings a Move; one drawn around a client left where it was brings none, so the
      // window is looked at again a little later too. Either way a window whose frame then
      // lies outside the free part of the screen is placed again, now with its real frame.
      if (IsFittedWindow(*widget)) {
        if (type == QEvent::Show) {
          Refit(*widget);
          for (const int ms : {250, 1000}) {
            // Only while the fitting is installed: a test may have removed it meanwhile.
            QTimer::singleShot(ms, widget, [widget] {
              if (installed_ && FrameOutsideScreenArea(*widget)) Refit(*widget);
            });
          }
        } else if (FrameOutsideScreenArea(*widget)) {
          Refit(*widget);
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static bool FrameOutsideScreenArea(const QWidget& widget) {
    return widget.isVisible() && !ScreenArea().isEmpty() && !ScreenArea().contains(WindowFrame(widget));
  }
  static void Refit(QWidget& widget) {
    if (fitting_) return;
    fitting_ = true;
    FitWindowOnScreen(widget);
    fitting_ = false;
  }

  static inline bool fitting_ = false;

 public:
  static inline bool installed_ = false;
};

ScreenFitFilter* g_filter = nullptr;
QPoint g_origin;

}  // namespace

QRect ScreenArea() { return QRect(g_origin, QSize(Px(ScreenMetrics.WidthTwips), Px(ScreenMetrics.HeightTwips))); }

void SetScreenAreaOrigin(QPoint topLeft) { g_origin = topLeft; }

QRect WindowFrame(const QWidget& window) {
  const QWindow* handle =
      window.isWindow() && window.windowType() != Qt::Popup ? window.windowHandle() : nullptr;
  if (handle == nullptr) return window.frameGeometry();
  return window.geometry().marginsAdded(handle->frameMargins());
}

QMargins WindowFrameMargins(const QWidget& window) {
  if (window.windowFlags() & Qt::FramelessWindowHint) return QMargins();
  // A window is framed only once the desktop has mapped it, and a later frame may be thicker
  // than the first: keep at least the allowance on every side.
  const QRect frame = WindowFrame(window);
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

void SizeFromDesign(QWidget& window, QSize design, double factor, double cap) {
  const QRect screen = ScreenArea();
  design = design.expandedTo(window.minimumSizeHint());
  if (screen.width() <= 0 || screen.height() <= 0) {
    window.resize(design);
    return;
  }
  const double designAspect = static_cast<double>(design.width()) / design.height();
  const double screenAspect = static_cast<double>(screen.width()) / screen.height();
  const double share = std::min(cap, factor * designAspect / screenAspect);
  const int width = std::max(design.width(), static_cast<int>(screen.width() * share));
  const int height = std::max(design.height(), static_cast<int>(width / designAspect));
  window.resize(std::min(width, screen.width()), std::min(height, screen.height()));
}

WindowPlacement PlaceWindowInArea(const QRect& area, QSize size, const QMargins& frame, bool placed, QPoint at,
                                  bool clientCornerMoves) {
  WindowPlacement placement{size, at};
  const int roomWidth = area.width() - frame.left() - frame.right();
  const int roomHeight = area.height() - frame.top() - frame.bottom();
  if (area.isEmpty() || roomWidth <= 0 || roomHeight <= 0 || size.isEmpty()) return placement;
  if (size.width() > roomWidth || size.height() > roomHeight) {
    const double k = std::min(static_cast<double>(roomWidth) / size.width(),
                              static_cast<double>(roomHeight) / size.height());
    size = QSize(std::max(1, static_cast<int>(size.width() * k)), std::max(1, static_cast<int>(size.height() * k)));
  }
  placement.size = size;
  const QPoint clientOffset(frame.left(), frame.top());
  const int outerWidth = size.width() + frame.left() + frame.right();
  const int outerHeight = size.height() + frame.top() + frame.bottom();
  QPoint corner;
  if (!placed) {
    corner = QPoint(area.left() + (area.width() - outerWidth) / 2, area.top() + (area.height() - outerHeight) / 2);
  } else {
    const QPoint frameAt = clientCornerMoves ? at - clientOffset : at;
    corner = QPoint(std::clamp(frameAt.x(), area.left(), area.left() + area.width() - outerWidth),
                    std::clamp(frameAt.y(), area.top(), area.top() + area.height() - outerHeight));
  }
  placement.moveTo = clientCornerMoves ? corner + clientOffset : corner;
  return placement;
}

void FitWindowOnScreen(QWidget& window) {
  const QRect area = ScreenArea();
  if (area.isEmpty() || window.isMaximized() || window.isFullScreen()) return;
  const QMargins frame = WindowFrameMargins(window);
  // Qt places a created window's frame only once it knows the frame; before the desktop has
  // framed it, move() places the client area, and the title bar is added above it.
  const bool clientCornerMoves = window.testAttribute(Qt::WA_WState_Created) && !frame.isNull() &&
                                 WindowFrame(window).topLeft() == window.geometry().topLeft();
  const WindowPlacement placement = PlaceWindowInArea(area, window.size(), frame, window.testAttribute(Qt::WA_Moved),
                                                      window.pos(), clientCornerMoves);
  if (placement.size != window.size()) {
    if (window.minimumSize() == window.maximumSize()) {
      window.setFixedSize(placement.size);
    } else {
      window.setMinimumSize(window.minimumSize().boundedTo(placement.size));
      window.resize(placement.size);
    }
  }
  if (placement.moveTo != window.pos()) window.move(placement.moveTo);
}

void InstallScreenFit() {
  if (g_filter != nullptr || QCoreApplication::instance() == nullptr) return;
  g_filter = new ScreenFitFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(g_filter);
  ScreenFitFilter::installed_ = true;
}

void RemoveScreenFit() {
  if (g_filter == nullptr) return;
  ScreenFitFilter::installed_ = false;
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(g_filter);
  delete g_filter;
  g_filter = nullptr;
}

}  // namespace gv
