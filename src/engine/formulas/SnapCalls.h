#pragma once
// Tests of the snap's call that the pass formulas make at many of their steps.
#include <initializer_list>

#include "engine/GameState.h"

namespace gv {

// Whether the offence's call of the snap is one of `calls`.
inline bool CallIs(std::initializer_list<const char*> calls) {
  for (const char* c : calls) {
    if (Game.OffensePlayCall == c) return true;
  }
  return false;
}

// Whether the pass route of the snap is one of `routes`.
inline bool RouteIs(std::initializer_list<const char*> routes) {
  for (const char* r : routes) {
    if (Game.PassRoute == r) return true;
  }
  return false;
}

}  // namespace gv
