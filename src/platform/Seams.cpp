/*
 * Recognises the do-nothing default by comparing the function pointer a std::function holds.
 */
#include "platform/Seams.h"

namespace gv {

void Nothing() {}

bool IsNothing(const std::function<void()>& call) {
  const auto* target = call.target<void (*)()>();
  return target != nullptr && *target == &Nothing;
}

}  // namespace gv
