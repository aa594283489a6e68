/*
 * Fills the shared Platform with the Qt and libzip services and arranges for them to be dropped
 * again when the application object is destroyed. The cleanup is registered with Qt once, however
 * often the services are installed.
 */
#include "platform/qt/QtServices.h"

#include <QCoreApplication>
#include <memory>

#include "platform/Progress.h"
#include "platform/Services.h"
#include "platform/qt/LibZip.h"
#include "platform/qt/QtBusyPointer.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtEvents.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtProgress.h"
#include "platform/qt/QtSound.h"
#include "platform/qt/QtSockets.h"
#include "platform/qt/QtSpeech.h"

namespace gv {

namespace {
bool g_cleanupRegistered = false;

// The platform is a static that outlives the application object; the players and the speech
// engine must be gone before Qt tears itself down.
void DropQtServices() {
  UseHeadlessServices();
  SetProgressService(nullptr);
  // Qt runs a post routine once, so a later application object needs it registered anew.
  g_cleanupRegistered = false;
}
}  // namespace

void InstallQtServices() {
  Platform& p = Services();
  p.messages = std::make_shared<QtMessages>();
  p.events = std::make_shared<QtEvents>();
  p.sound = std::make_shared<QtSound>();
  p.speech = std::make_shared<QtSpeech>();
  p.zip = std::make_shared<LibZip>();
  p.desktop = std::make_shared<QtDesktop>();
  p.busy = std::make_shared<QtBusyPointer>();
  p.printer = std::make_shared<QtPrinter>();
  p.peer = std::make_shared<QtPeerService>();
  p.firewall = std::make_shared<PlainFirewall>();
  SetProgressService(std::make_shared<QtProgress>());
  // Without an application object nothing is registered, and the flag stays false so that a later
  // call can still do it.
  if (!g_cleanupRegistered && QCoreApplication::instance()) {
    qAddPostRoutine(DropQtServices);
    g_cleanupRegistered = true;
  }
}

}  // namespace gv
