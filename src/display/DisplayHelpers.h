#pragma once
// Small look-ups the game screen's drawing routines share: a side's team records with a safe
// stand-in for an empty slot, the team heading, and the play-box state tests.
#include <string>

#include "league/CoachFiles.h"
#include "league/TeamFiles.h"

namespace gv {

bool ValidSide(int side);
// The team misc record of the team in side `side`'s slot; an empty record for an empty slot
// or a side out of range.
const TeamMisc& SideTeamMisc(int side);
// The team heading: the location name trimmed, without a leading season year ("2002 Boston"
// reads "Boston"); `dropLeagueMark` also drops a trailing "(A)" or "(N)".
std::string TeamHeading(int side, bool dropLeagueMark = false);
// The play-box state is "OFFENSE" or "DEFENSE".
bool CallingState();
// `text` padded with blanks on the right to `width`, never cut.
std::string LeftIn(const std::string& text, int width);
// A plain whole number, no sign blank ("5", "-3").
std::string Digits(long long n);

}  // namespace gv
