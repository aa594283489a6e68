#pragma once
// The two numbers of a kickoff: how far the ball goes and how far it is run back. The
// receiving team is the offence (Game.OffenseSide), the kicking team the defence; yard lines
// count from the kicking team's goal line (the receiving goal line is 100, its end line 110).

namespace gv {

// The distance of the kick in yards from the kicker's base distance (his kickoff average + 2,
// less 11 for an angle kick, at least 40), for the call in Game.OffensePlayCall from
// Game.KickoffYardLine. Stores 5 as the play's kind and the expected distance as its analysis
// value (play PlayCount + 1), and leaves League.CurrentPlayerIndex on kick returner 1. A
// squib kick is never aimed, placed or sent out of the back. With manual entry on the typed
// distance is returned.
double ComputeKickoffDistance(double base);

// The return yards (a whole number) of the returner in Game.BallCarrier on the kick of
// Kickoff.KickoffLength from Game.KickoffYardLine: `expected` is his expected average,
// `realReturns`, `realTouchdowns` and `realLong` his real kickoff-return figures. The return
// never ends behind the receiving team's 1 and is never longer than the catch spot; one
// fielded in the end zone runs at least 10 yards. Sets TouchdownScored "N", the era year and
// league, the analysis value and Game.KickoffReturnYards (the unrounded return).
int ComputeKickoffReturnYards(double expected, int realReturns, int realTouchdowns, int realLong);

}  // namespace gv
