#pragma once

namespace gv {

// Returns every program-wide state struct to its start-up value (each test starts here).
void ResetProgramState();

// Rebuilds an object where it stands, so the large tables never pass through the stack.
template <class T>
void ResetInPlace(T& object) {
  object.~T();
  new (&object) T();
}

}  // namespace gv
