#pragma once
// Alternate reality: each player carries a set of percentages, a few re-rolled ratings and
// an alternate games and fumbles count (AlternateRecord), drawn from his real-season line, so
// that a replay season departs from the real one. Figures far from the league norm of their
// season are pulled toward it and every figure gets a random spread. The records are built
// and read only while LeagueRules.AlternateReality is 1.

namespace gv {

// Draws a new AlternateRecord for roster slot CurrentPlayerIndex of team slot
// CurrentTeamSlot into League.AlternateRealityRatings, from his identity (position codes),
// his real-season line, his ratings, RealSeasonGames of the slot and the era table of
// league 1. Does nothing unless the team slot is 1..4 and the roster slot 1..100. Every value
// is clamped to its field.
void BuildAlternateRealityRatings();

}  // namespace gv
