/*
 * Works out a window size from the screen and registers the draft's five dialogs under the names
 * they are opened by. The screen size comes from the stored pixel numbers, else from Qt's primary
 * screen, else it is 1024 by 768.
 */
#include "draft/windows/DraftWindows.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "draft/windows/FBDRAFTGENERALMANAGERS.h"
#include "draft/windows/FBGeneralManagerDashboard.h"
#include "draft/windows/FBdraft.h"
#include "draft/windows/FBDRAFTORDER.h"
#include "draft/windows/FbDraftEligibility.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/windows/ModalDialogRegistration.h"

namespace gv {

QSize DraftWindowSize(double designWidth, double designHeight, double factor) {
  int width = WindowLook.ScreenPixelWidth, height = WindowLook.ScreenPixelHeight;
  if (width <= 0 || height <= 0) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen != nullptr ? screen->size() : QSize(1024, 768);
    width = size.width();
    height = size.height();
  }
  const double shape = designWidth / designHeight;
  const double screenShape = static_cast<double>(width) / height;
  // On a 1920 by 1080 screen a 9000 by 6000 design with factor 0.8 takes 0.675 of the width, about
  // 1296 by 864. Below the 0.95 cap the factor is thus the share of the screen height.
  const double w = width * std::min(0.95, factor * shape / screenShape);
  return {static_cast<int>(w), static_cast<int>(w / shape)};
}

void RegisterDraftWindows() {
  RegisterModalDialog<FbDraftEligibility>("FbDraftEligibility");
  RegisterModalDialog<FBDRAFTORDER>("FBDRAFTORDER");
  RegisterModalDialog<FBDRAFTGENERALMANAGERS>("FBDRAFTGENERALMANAGERS");
  RegisterModalDialog<FBdraft>("FBdraft");
  RegisterModalDialog<FBGeneralManagerDashboard>("FBGeneralManagerDashboard");
}

}  // namespace gv
