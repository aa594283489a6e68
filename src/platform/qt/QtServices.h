#pragma once
// The Qt / libzip implementations of the platform services (message boxes, event waits,
// sound, speech, zip archives, the desktop's document and mail handlers).

namespace gv {

// Puts the Qt / libzip services into Services(). Call once the QApplication exists; the
// services are handed back to the headless defaults when the application object goes away,
// so no Qt object outlives it.
void InstallQtServices();

}  // namespace gv
