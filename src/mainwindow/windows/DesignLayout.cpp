#include "mainwindow/windows/DesignLayout.h"

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "league/SettingsHooks.h"
#include "mainwindow/MainLayout.h"
#include "platform/qt/TextFit.h"

namespace gv {
namespace {


}  // namespace

void PlaceDesignControls(QWidget& window, std::span<const DesignRect> design, double scaleX, double scaleY,
                         double fontPoints, const QWidget* keepsDesign, const QWidget* keepsHeight) {
  for (const DesignRect& d : design) {
    auto* w = window.findChild<QWidget*>(QString::fromLatin1(d.name), Qt::FindDirectChildrenOnly);
    if (w == nullptr) continue;
    const double sx = w == keepsDesign ? 1.0 : scaleX;
    const double sy = w == keepsDesign ? 1.0 : scaleY;
    const double height = w == keepsHeight ? d.height : d.height * sy;
    w->setGeometry(static_cast<int>(d.left * sx / TwipsPerPixel), static_cast<int>(d.top * sy / TwipsPerPixel),
                   static_cast<int>(d.width * sx / TwipsPerPixel), static_cast<int>(height / TwipsPerPixel));
    QFont font = w->font();
    font.setPointSizeF(fontPoints * sy);
    w->setFont(font);
    // A caption wider than its button wraps onto a second line where the button has room for
    // one, and takes a smaller font where it still does not fit; a check box's caption and a
    // label's text take a smaller font where they would be cut.
    FitShownText(*w);
  }
}

void SizeAndPlaceDesignControls(QWidget& window, std::span<const DesignRect> design, double designWidth,
                                double designHeight, double factor, double cap, double fontPoints) {
  const WindowSizing sizing = SizeWindowAtLoad(designWidth, designHeight, factor, cap);
  window.setFixedSize(static_cast<int>(sizing.Width / TwipsPerPixel), static_cast<int>(sizing.Height / TwipsPerPixel));
  PlaceDesignControls(window, design, sizing.ScaleX, sizing.ScaleY, fontPoints);
}

}  // namespace gv
