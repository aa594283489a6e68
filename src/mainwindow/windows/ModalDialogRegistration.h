#pragma once
// Registering a modal window with the opener: the window is made on its first opening, lives
// for the rest of the run (hidden, not destroyed, when it closes, so it keeps its controls),
// and every opening runs its activation before it is shown modally.
#include <QDialog>

#include <functional>
#include <string>

namespace gv {

void RegisterModalDialog(const std::string& name, std::function<QDialog*()> make,
                         std::function<void(QDialog*)> activate);

// The same for a dialog class with an Activate() method.
template <class Window>
void RegisterModalDialog(const std::string& name) {
  RegisterModalDialog(
      name, [] { return new Window; }, [](QDialog* window) { static_cast<Window*>(window)->Activate(); });
}

}  // namespace gv
