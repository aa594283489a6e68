#pragma once
// Driving a modal window in a test: it is opened through the opener and acted on while its
// modal loop runs, and a window left open is closed with Esc, so no test waits on it.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "league/SettingsHooks.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"

namespace gv::test {

// The shown top-level window of that class, or none.
template <class Window>
Window* Shown() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Window*>(w); window != nullptr && window->isVisible()) return window;
  }
  return nullptr;
}

// Runs `open`, which shows a window of that class modally, and runs `act` on the window while
// it is shown. True when the window was shown and `act` ran.
// The timer is this call's own: when `open` shows no window, it goes with the call instead of
// firing later, inside another test, on what this call has left.
template <class Window>
bool ActWhenShown(const std::function<void(Window&)>& act, const std::function<void()>& open) {
  bool acted = false;
  QTimer shown;
  shown.setSingleShot(true);
  QObject::connect(&shown, &QTimer::timeout, [&] {
    Window* window = Shown<Window>();
    if (window == nullptr) return;
    acted = true;
    act(*window);
    if (window->isVisible()) QTest::keyClick(window, Qt::Key_Escape);
  });
  shown.start(0);
  open();
  return acted;
}

// Opens the window of that name and runs `act` on it while it is shown. True when the window
// opened and `act` ran.
template <class Window>
bool OpenAndAct(const char* name, const std::function<void(Window&)>& act) {
  bool opened = false;
  const bool acted = ActWhenShown<Window>(act, [&] { opened = OpenWindowByName(name); });
  return opened && acted;
}

// The screen the windows size themselves for, in pixels.
inline void SetScreen(int width, int height) {
  ScreenMetrics.WidthTwips = width * 15;
  ScreenMetrics.HeightTwips = height * 15;
  WindowLook.ScreenPixelWidth = width;
  WindowLook.ScreenPixelHeight = height;
  WindowLook.ScreenAspectRatio = static_cast<double>(width) / height;
}

// The screen the windows size themselves for is the one the tests' screen shows (1280x800 as
// the test command sets it up, or the larger screen an entry of its own runs them on).
inline void SetScreenAsShown() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return SetScreen(1280, 800);
  SetScreen(screen->size().width(), screen->size().height());
}

}  // namespace gv::test
