/*
 * Lets code show a window knowing only its name: callbacks are registered under the name, and
 * opening looks them up and runs them. The registry and the log of requested names live in one
 * shared state.
 */
#include "platform/WindowOpener.h"

#include <map>
#include <utility>

namespace gv {
namespace {

struct OpenerState {
  std::map<std::string, RegisteredWindow> windows;
  std::vector<std::string> requests;
};

OpenerState& Opener() {
  // Built on first use, so a registration made during static initialization already finds it.
  static OpenerState state;
  return state;
}

}  // namespace

// A second registration under the same name replaces the first.
void RegisterWindow(const std::string& name, RegisteredWindow window) { Opener().windows[name] = std::move(window); }

void UnregisterWindow(const std::string& name) { Opener().windows.erase(name); }

void ClearRegisteredWindows() {
  Opener().windows.clear();
  Opener().requests.clear();
}

bool WindowRegistered(const std::string& name) {
  const auto found = Opener().windows.find(name);
  return found != Opener().windows.end() && found->second.ShowModal;
}

bool OpenWindowByName(const std::string& name) {
  // Logged before the lookup, so requests for unknown windows are recorded too.
  Opener().requests.push_back(name);
  const auto found = Opener().windows.find(name);
  if (found == Opener().windows.end() || !found->second.ShowModal) return false;
  // A copy: the window may register or unregister windows while it is shown.
  const auto show = found->second.ShowModal;
  show();
  return true;
}

bool WindowVisible(const std::string& name) {
  const auto found = Opener().windows.find(name);
  if (found == Opener().windows.end() || !found->second.Visible) return false;
  return found->second.Visible();
}

// Refers to the live log, which later opens and clears change; copy it to keep a snapshot.
const std::vector<std::string>& OpenedWindowRequests() { return Opener().requests; }

void ClearOpenedWindowRequests() { Opener().requests.clear(); }

}  // namespace gv
