#pragma once
// An interface a lower layer calls and a higher layer implements and installs (the game's
// screen, the peer's messages, the main window's commands, ...). It has no default: a call
// while nothing is installed is a fault of the program, so it stops with `missing` rather
// than go on without the step. Constant-initialized, so an owner may install itself while the
// program loads, before or after this object's own file starts.
#include <memory>
#include <utility>

namespace gv {

// Prints `message` and a line end on the standard error and stops the program.
[[noreturn]] void StopForMissingService(const char* message);

template <class Interface>
class InstalledService {
 public:
  explicit constexpr InstalledService(const char* missing) : missing_(missing) {}

  Interface& Get() {
    if (!installed_) StopForMissingService(missing_);
    return *installed_;
  }
  void Set(std::shared_ptr<Interface> installed) { installed_ = std::move(installed); }

 private:
  const char* missing_;
  std::shared_ptr<Interface> installed_;
};

}  // namespace gv
