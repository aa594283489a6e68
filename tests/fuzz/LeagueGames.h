#pragma once
// What the harnesses of the league's game files share: two league games of teams 1 and 2 as
// the end of a game writes them (their box files "BOX1.BOX" and "BOX2.BOX" and their four
// lines of "SCORES"), and a game of the same teams halted in its second quarter and saved as
// a snapshot pair (".HAL" and ".HA2") the way a shown game saves one.
#include <string>

namespace gv::fuzz {

// Writes the two games into the league folder (the league opened first); fails the set-up
// when a writer fails.
void WriteTwoLeagueGames();
// Writes the snapshot pair into the league folder and returns the ".HAL" file's bare name
// (the ".HA2" has the same name).
std::string WriteHaltedGameSnapshot();

}  // namespace gv::fuzz
