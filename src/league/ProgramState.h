#pragma once

// ResetProgramState, which returns every program-wide state to its start-up value, lives at the
// top of the program (program/ProgramState.h), above every layer whose state it resets.

namespace gv {

// Rebuilds an object where it stands, so the large tables never pass through the stack.
template <class T>
void ResetInPlace(T& object) {
  object.~T();
  new (&object) T();
}

}  // namespace gv
