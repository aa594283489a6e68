#pragma once
// The default of a call into work that is not built yet (the internet play's messages): it
// does nothing and marks nothing as done. Every such default is this one function, so a check
// can tell a call that still waits for its owner from one that is wired.
#include <functional>

namespace gv {

void Nothing();

// True while `call` still holds that default.
bool IsNothing(const std::function<void()>& call);

}  // namespace gv
