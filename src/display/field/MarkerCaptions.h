#pragma once
// The captions of the 22 player markers before a snap, by each side's state group and the
// "Player Icon Text" setting: ratings (the default), positions, uniform numbers or initials.
// The ratings are worked out with the lineup-rating routines; every working value they use
// is given back, so a drawing changes nothing the game reads.

namespace gv {

// Fills Display.OffenseMarkerTexts. False when a lineup slot of the offence's scrimmage
// formation is empty: that slot's caption is left as it was, the others are filled.
bool FillOffenseMarkerTexts();
// Fills Display.DefenseMarkerTexts.
void FillDefenseMarkerTexts();

}  // namespace gv
