#pragma once
// Puts the snap's calls into the form the snap is pictured and played with: a push is taken
// from under the centre, the ball lies beyond a hash mark only under the rules of 1931 and
// earlier (and in the middle on kicks), a three-back formation takes the game plan's
// full-house backfield, and the single wing and box sets take the snap in shotgun. Then each
// offensive lineup slot's place across the field (Game.SlotAcrossField, -0.5 the offence's far
// left .. 0.5 its far right) is taken from the snap's alignment on a reference horizontal
// field; kicks leave every slot in the middle. It draws nothing and runs at every speed; a
// second run changes nothing.

namespace gv {

void SettleSnapOptions();

}  // namespace gv
