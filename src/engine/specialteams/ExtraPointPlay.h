#pragma once
// The try after a touchdown, and what follows it. Called with OffenseSide the side that
// scored and Game.TryChoice "TRYONE" (a kick) or "TRYTWO" (a two-point play, with the call,
// the ball carrier and the formations set). In professional overtime a touchdown that ends
// the overtime returns before the try with nothing set up. Otherwise it scores the try,
// completes the touchdown's scoring and drive lines and leaves "KICKOFF" with the scoring side
// kicking (or, in overtime, "OFFENSE" at the 25 for the other side), TryChoice empty and
// ExtraPointDone 1.
#include <string>

namespace gv {

void RunExtraPointPlay(const std::string& passThrough = "");

// The overtime rule in force for this game: the playoff rule in a playoff game, else the
// regular-season rule (1 sudden death, 2 the 2010 rule, 3 the 2022 rule).
int OvertimeRuleInForce();

}  // namespace gv
