#pragma once
// Two teams ready for a snap: every test that plays scrimmage snaps through the real routines
// starts from the same first down at midfield, so that a change of the common set-up lands
// in one place.
#include <string>

namespace gv::test {

struct SnapTeamsSetup {
  const char* Towns[2] = {"Avalon", "Brixton"};
  const char* Abbreviations[2] = {"AVA", "BRI"};
  // Players are named prefix + number; an empty prefix gives "Player1", "Player2", ...
  const char* LastNamePrefixes[2] = {"Player", "Player"};
  const char* CoachType = "C";
};

// Resets the program state, then: slots 1 and 2 hold teams 1 and 2 of the 1995 pro season,
// offence players 1..11 and defence players 21..31 in formation 1, forty players a side with
// the same real-season line, 15-minute quarters of year-2000 pro rules with the two-minute
// warning, and a first down and 10 at midfield in quarter 1 with 600 seconds left, side 1
// on offence, a "BASIC" zone defence, an instant game in the "OFFENSE" play-box state and
// the clock stopped. The caller sets the play call, the log and anything else it tests.
void SetUpMidfieldSnap(const SnapTeamsSetup& teams = {});

}  // namespace gv::test
