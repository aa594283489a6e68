#pragma once
// Waits that keep the windows alive: a pause runs a local event loop for its whole length,
// so timers fire and windows repaint while the narration or the play video waits.
#include "platform/Services.h"

namespace gv {

class QtEvents final : public EventService {
 public:
  // Returns after at least `ms` milliseconds (earlier only when the application is quitting).
  void Pause(int ms) override;
  void RunPendingEvents() override;
};

}  // namespace gv
