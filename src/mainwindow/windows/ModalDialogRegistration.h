#pragma once
// Registering a modal window with the opener: the window is made on its first opening, lives
// for the rest of the run (hidden, not destroyed, when it closes, so it keeps its controls),
// and every opening runs its activation before it is shown modally.
#include <QDialog>

#include <functional>
#include <type_traits>
#include <string>

namespace gv {

void RegisterModalDialog(const std::string& name, std::function<QDialog*()> make,
                         std::function<bool(QDialog*)> activate);

// The same for a dialog class with an Activate() method. An Activate that answers false has
// refused the opening (it has told the user why): the window is then not shown at all.
template <class Window>
void RegisterModalDialog(const std::string& name) {
  RegisterModalDialog(
      name, [] { return new Window; },
      [](QDialog* window) {
        auto* form = static_cast<Window*>(window);
        if constexpr (std::is_same_v<decltype(form->Activate()), bool>) {
          return form->Activate();
        } else {
          form->Activate();
          return true;
        }
      });
}

}  // namespace gv
