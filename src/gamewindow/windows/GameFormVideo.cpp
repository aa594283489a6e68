// The game window's repaint during the play video: only the controls the video moves.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "gamewindow/windows/GAMEFORM.h"

namespace gv {

void GAMEFORM::RepaintVideoControls() {
  static const char* const arrays[] = {"OLab", "OShape", "DLab", "DShape"};
  static const char* const singles[] = {"Fball", "BallLocatorShape", "PenaltyFlagPicture"};
  std::vector<std::pair<int32_t, QWidget*>> stacking;
  auto paint = [&](const std::string& name, int index) {
    const FormControl* c = GameForm.Find(name, index);
    if (c == nullptr) return;
    PaintedControl& kept = Kept(name, index);
    PaintControl(name, index, *c, kept);
    if (kept.widget != nullptr) stacking.emplace_back(c->ZOrder, kept.widget);
  };
  for (const char* name : arrays) {
    const std::string array = name;
    for (int i = 0; i <= 11; ++i) paint(array, i);
  }
  for (const char* name : singles) paint(name, 0);
  RaiseInStackingOrder(stacking, videoStacking_);
  // The hourglass while a replay holds the screen; the pointer it replaced when it is over.
  static bool busyShown = false;
  if (GameWindow.GameFormHourglass != busyShown) {
    busyShown = GameWindow.GameFormHourglass;
    if (busyShown) setCursor(Qt::WaitCursor);
    else unsetCursor();
  }
}

}  // namespace gv
