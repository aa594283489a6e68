#pragma once
// The start of every scrimmage snap: the per-play values of the last play cleared, the play's
// category, the starters' box-score lines the first time each side takes the field, and the
// small pre-snap services (coverage cushion, automatic snapshots, weather change, the
// quarterback's scramble decision).
#include <string>

namespace gv {

// Runs once per scrimmage snap after both calls are known and before the formulas. Draws
// R(100) (and R(10) when it is 1) for the weather change, R(2500) for a canceled snap only
// with the clock stopped on a run or pass, and the scramble decision's draws on a pass.
void PrepareScrimmageSnap();

// The formation-table entries of the snap (a flex formation takes the game plan's choice) and
// the formation names of the play for the analysis lists.
void RecordPlayFormationNames();

// The cushion of the defence's coverage call (-5 tight .. 5 loose), each receiver position's
// coverage depth text and the match-up captions of the five receiver positions.
void ComputeCoverageCushion();

// On an ordinary pass outside the opponent's 20, whether the quarterback pulls the ball down
// and runs: sets QbScrambleYards only when he does.
void DecideQuarterbackScramble();

// The starter-line rating texts of the box score.
std::string OffenseStarterRating(int side, int p, int position, const std::string& label);
std::string DefenseStarterRating(int side, int p);
// Label right-justified in 5, a blank, the last name, a blank, the rating; 30 wide.
std::string StarterLine(const std::string& label, const std::string& lastName, const std::string& rating);

}  // namespace gv
