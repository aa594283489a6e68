#pragma once
// The two numbers of a punt: how far the ball goes and how far it is run back. The kicking
// team is the offence (Game.OffenseSide), the receiving team the defence; Game.YardsToGoal
// counts from the line of scrimmage to the receiving team's goal line.

#include <string>

namespace gv {

// The era year of a player's real season: a season year below 1900 (a line without a year)
// reads as the year before the edition's, and the year is held within the era table's years.
int PuntEraYear(int realYear);

// The distance of the punt in whole yards, 0 .. YardsToGoal, for the kind in
// Game.OffensePlayCall. `base` is the kicker's real gross average (30 without real punts, 25
// for a quick-kicker without them); the adjusted base is left in it. Stores 3 as the play's
// kind and the expected distance as its analysis value (play PlayCount + 1), sets
// Punt.ExpectedPuntDistance, Game.PuntBouncedBack and League.ScratchYardage.
int ComputePuntDistance(double& base);

// The return yards of Game.PuntReturner on the punt of Game.KickDistance: `average` is the
// returner's prepared return average; `returns`, `touchdowns` and `longest` are replaced by the
// formula's working count, long-return weight and long-return length. The shaped average is
// left in `average`. From -7 up to the yards to the kicking team's goal line (a return that
// reaches it sets TouchdownScored "Y"); 0 on a punt too short to return.
int ComputePuntReturnYards(double& average, double& returns, double& touchdowns, double& longest);

}  // namespace gv

namespace gv {

// The chance in 1000 that a punt is blocked: the punter's real punts and punts blocked, the
// distance to the receiving goal line (a punter deep in his own end is blocked more often),
// the receiving side's return call and its number of designated kick blockers.
int PuntBlockChance(int realPunts, int realBlocked, int yardsToGoal, const std::string& returnCall, int kickBlockers);

// The analysis estimate of the same chance, in 1000 (the play shows it as c / 10 percent).
int PuntBlockEstimate(int realPunts, int realBlocked, int yardsToGoal);

}  // namespace gv
