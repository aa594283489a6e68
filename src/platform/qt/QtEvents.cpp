/*
 * Waits in a nested event loop ended by a timer, or by a plain sleep when there is no application
 * object. Handlers run during a pause, so the caller's state may have changed when it returns.
 */
#include "platform/qt/QtEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>

namespace gv {

void QtEvents::Pause(int ms) {
  if (!QCoreApplication::instance()) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  if (ms <= 0) {
    RunPendingEvents();
    return;
  }
  QElapsedTimer clock;
  clock.start();
  qint64 left = ms;
  while (left > 0) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
      timedOut = true;
      loop.quit();
    });
    timer.start(static_cast<int>(left));
    loop.exec();
    // Anything else that ends the loop is the application quitting: stop waiting.
    if (!timedOut) return;
    // A timer that fires early is made up for: at 499 of 500 ms, the loop runs again for 1.
    left = ms - clock.elapsed();
  }
}

void QtEvents::RunPendingEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace gv
