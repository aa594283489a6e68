#pragma once
// The preparation of the two teams of a game (slot 1 the visitor, slot 2 the home team) and
// the point spread between them.

namespace gv {

struct TeamRecord;

// Run once before every game, after the teams are chosen and loaded. Puts the game state
// back to its starting values, measures how far the league's replay season has drifted from
// the real seasons its players are based on (the replay corrections the formulas add),
// derives the two teams' tendencies and the point spread, and sets the starting situation:
// first quarter, full clock, the kickoff spot, the formations and the first play box.
// Never reports an error; no league file is written (slot 3 holds the last roster scanned).
// Calling it twice for one game recomputes the same kinds of values.
void PrepareGameTeams();

// PointSpread (rounded, half to even, never negative) and PointSpreadFavorite (0 none, 1
// the visitor, 2 the home team) from the teams' power points per decided game. The favourite
// test counts the home stadium's advantage (0 when the rules turn it off or the home team's
// stadium is not in the stadium list); the spread always counts the home side 3 points.
// Both are 0 unless both teams have decided games. The first form takes the game's teams
// from slots 1 and 2; the scheduled-games panels give the two teams' records.
void ComputePointSpread();
void ComputePointSpread(const TeamRecord& visitor, const TeamRecord& home);

// The same line without touching the game's: what a schedule panel shows for a game that is
// not the one being played.
struct PointSpreadLine {
  int spread = 0;    // points, never negative
  int favorite = 0;  // 0 none, 1 the visitor, 2 the home team
};
PointSpreadLine PointSpreadBetween(const TeamRecord& visitor, const TeamRecord& home);

}  // namespace gv
