#pragma once
// The opening of the broadcast, told on the first kickoff of a game before the kicker's
// lines: where the game is played, the match-up and what is at stake, then the late
// pre-game scratches.
namespace gv {

// Reads the game's stadium (Game.GameParkIndex of "FBPARKS" in the current folder; a file of
// fewer than two records, or an index past the last record, gives record 1; a missing file is
// not created and gives a blank name) and adds the opening lines. Leaves PlayStartLine on the
// blank line that ends them.
void TellOpeningIntroduction();

// The Monday-night welcome of a scheduled Monday game.
inline constexpr const char* MondayNightWelcome = "Good evening, and welcome to the Monday night game";

}  // namespace gv
