#pragma once
// The demo league's own generator (splitmix64), so the demo never depends on the program's
// dice and the same seed always gives the same league.
#include <cstdint>

#include "platform/Dice.h"

namespace gv {

class DemoDice {
 public:
  explicit DemoDice(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // A whole number from lo to hi.
  int Between(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
  // A real from lo up to hi.
  double Real(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(Next() >> 11) / 9007199254740992.0; }

 private:
  uint64_t state_;
};

// The demo's generator as a dice source, for the program routines the writer runs (the
// lineup fills of a team's first load draw their tie-breaks).
class DemoDiceSource final : public DiceSource {
 public:
  explicit DemoDiceSource(uint64_t seed) : dice_(seed) {}
  double Uniform() override { return static_cast<double>(dice_.Next() >> 11) / 9007199254740992.0; }

 private:
  DemoDice dice_;
};

}  // namespace gv
