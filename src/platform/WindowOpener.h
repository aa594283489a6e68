#pragma once
// Opening a window by its name. The main window's commands (and the start-up's opening
// window) name the window they open; each window of the program registers itself here under
// that name when the windows layer starts. A name with no window registered opens nothing:
// the request is still recorded, so a command runs to its end without a display and tests
// can see which window it asked for.
#include <functional>
#include <string>
#include <vector>

namespace gv {

struct RegisteredWindow {
  // Shows the window modally; returns when it has closed (or hidden itself).
  std::function<void()> ShowModal;
  // Whether the window is shown right now; a window without one counts as hidden.
  std::function<bool()> Visible;
};

// Registers (or replaces) the window of that name. Names compare exactly.
void RegisterWindow(const std::string& name, RegisteredWindow window);
void UnregisterWindow(const std::string& name);
// Forgets every registered window and the record of requests (program end, tests).
void ClearRegisteredWindows();
bool WindowRegistered(const std::string& name);

// Records the request, then shows the registered window modally and returns once it has
// closed. True when a window was shown; false when none is registered under that name.
bool OpenWindowByName(const std::string& name);

// Whether the registered window of that name is shown now (false when none is registered).
bool WindowVisible(const std::string& name);

// Every name asked of OpenWindowByName since the last clear, in order, shown or not.
const std::vector<std::string>& OpenedWindowRequests();
void ClearOpenedWindowRequests();

}  // namespace gv
