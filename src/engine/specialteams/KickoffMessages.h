#pragma once
// The internet host's messages after a kick play: the kicking-game players' game statistics
// lines ("UPDATESPECIAL", 825 characters) and the injured player ("SPECIAL-INJURY", 24).
#include <string>

namespace gv {

inline constexpr int SpecialUpdateLength = 825;
inline constexpr int SpecialInjuryLength = 24;

// One player of the message: roster slot and side; 0, 0 names nobody.
struct MessagePlayer {
  int Slot = 0;
  int Side = 0;
};

// "UPDATESPECIAL": the kind in 20 characters, five (slot, side) byte pairs, the five players'
// 100-byte game statistics images in the same order, 255 zero bytes, then 40 "A".
std::string BuildSpecialTeamsUpdate(const MessagePlayer (&players)[5]);

// "SPECIAL-INJURY" in 20 characters, the roster slot right-aligned in 3, the side in 1.
std::string BuildSpecialInjuryMessage(int slot, int side);

}  // namespace gv
