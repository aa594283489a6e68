#pragma once
// The match-up panel inside MatchupPicture: who covers each of the offence's five receivers,
// as the last coverage assignment (engine/CoverageMatchups.h) left it. The panel only
// reads the assignment; it never runs the matcher or gives a receiver a preference.

namespace gv {

// Fills the panel: the receivers' and defenders' labels in their teams' colours, each
// receiver's preference and custom depth, the zone backs, the free safety and his run-support
// toggle, and the corner-matching method; ends with ComputeCoverageCushion. A human defence
// without a free safety to bring up loses its run support (RunSupportOn 0).
void DisplayCoverageMatchups();

}  // namespace gv
