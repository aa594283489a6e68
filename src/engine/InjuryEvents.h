#pragma once
// Injury-like events outside the in-play check: late pre-game scratches, ejections after a
// fight (with suspensions), injuries given after the final whistle, and a resting player
// ruled out for the rest of the game.

namespace gv {

// Before the opening kickoff: may declare players of both sides out for the game (a side
// whose game-day list is set by the user is left alone). Lines go after the current ones.
// A side that lost a player has its lineups and roles refilled before it returns, so the
// kickoff and the first snap never find a hole (a scratched quarterback is replaced).
void RollPreGameScratches();
// After a scuffle of player Game.FightPlayer of side Game.FightSide: the lines, perhaps his
// ejection (no history line) and, under the suspension rule, a suspension.
void RollFightEjections();
// After the final whistle: may give one player an injury of two or more games. Searches at
// most 1,000 candidates, then gives none.
void ProcessPostGameInjuries();
// Now and then rules a player who has long to rest out for the rest of the game.
void RuleInjuredPlayerOut();

}  // namespace gv
