#pragma once
// The fumble chance of the player with the ball on the play just run, and its figure for the
// play analysis.
//
// The player is Game.BallCarrier of the offence (of the defence for a punt return), the kind
// of play Game.PlayCategory (1 run, 2 pass, 3 punt, 5 kickoff). The six figures are the
// player's real-season fumbles and touches (rushes, receptions, punt returns, kickoff
// returns, times sacked); `fumbles` is changed, the callers discard it.
//
// Leaves Formulas.FumbleChancePercent (the chance of the roll, percent) and
// Game.PlayAnalysisFumblePct of the current play; a fumble sets Game.FieldRedrawPending.
// Returns "Y" (the ball is loose) or "N". An incomplete or intercepted pass never fumbles;
// in manual entry the typed fumble choice alone decides.
#include <string>
#include <string_view>
#include <vector>

namespace gv {

std::string RollFumble(double& fumbles, double& rushes, double& receptions, double& puntReturns,
                       double& kickoffReturns, double& timesSacked);

// The key of a defence in the list of defences that lose the ball more: the team's trimmed
// location name followed by its four-digit season ("Sample City1950").
std::string FumbleProneDefenseKey(std::string_view locationName, int seasonYear);

// Name of the list in the program folder: one defence a line, the location name and the
// season as two quoted items ("Sample City","1950").
inline constexpr const char* FumbleProneDefensesFile = "Fumble Prone Defenses.txt";

// Parses the list's text into keys. A line that is not a name and a four-digit season is
// skipped and named in `badLines` (1-based line numbers).
std::vector<std::string> ParseFumbleProneDefenses(std::string_view text, std::vector<int>* badLines = nullptr);

// Reads the list from the program folder into Formulas.FumbleProneDefenses (empty when the
// file is missing). A damaged file is reported with its name and its good lines are kept.
void LoadFumbleProneDefenses();

}  // namespace gv
