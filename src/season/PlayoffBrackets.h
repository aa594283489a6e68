#pragma once
// The playoff brackets window without its display: the five brackets of a playoff folder are
// seeded, paired, played game by game (or their box scores shown), printed and cleared. The
// window shows Season.PlayoffWindow and the bracket Playoffs.CurrentPlayoffIndex.
#include <string>
#include <vector>

namespace gv {

// The window's load: the bracket index kept within 1 to 5, the game views blanked and the
// brackets read.
void PlayoffBracketsLoad();
// Every activation: the two check boxes from the bracket, the team colours read, the games
// shown.
void PlayoffBracketsActivate();
// The current bracket shown: the seed lists refilled (choosing each stored seed again, which
// writes the brackets file), second-round and half-final games turned so that the better
// seed plays at home (scores moving with their teams), and each game's labels and button.
void PlayoffDisplayGames();
// The bracket list's choice (list index 0 to 4).
void PlayoffChooseBracket(int listIndex);
// Seed list `list` (1 to 16) takes list entry `entry` (0 the blank entry, NoSeedEntry none).
// Refused when the seed above is empty or the team is seeded already; otherwise stored and
// the brackets written.
void PlayoffChooseSeed(int list, int entry);
// "Set Pairings": the first games of both halves from the chosen seeds.
void PlayoffSetPairings();
// The button of game `game` (1 to 15): plays an unplayed game or shows a played one's box score.
void PlayoffGameCommand(int game);
// "Clear Seedings" and "Clear Playoffs", each after its Yes/No question.
void PlayoffClearSeedings();
void PlayoffClearResults();
// The bracket report's lines, and "Print Brackets", which writes and shows them.
std::vector<std::string> PlayoffBracketLines();
void PlayoffPrintBrackets();
// The "Re-Seed Between Rounds" box clicked to `on`.
void PlayoffReSeedClick(bool on);
// "E&xit": the "Update Stats" box stored, the brackets written, the session ended.
void PlayoffExit();
// The window closed.
void PlayoffUnload();

}  // namespace gv
