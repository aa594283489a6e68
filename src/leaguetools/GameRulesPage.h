#pragma once
// The "Basic Rules" page of the league rules window: kickoffs, touchbacks, goalposts, field
// goal misses, extra points, overtime, clock, timeouts, challenges, audibles and the rule
// switches. Some controls store into the league rules at once (on click); the rest are taken
// by Save.
#include <string>

namespace gv {

// Fills the page's lists and shows every rule of LeagueRules on it. A stored audible count
// above 99 is lowered to 99 in the record.
void ShowGameRulesPage();

// Clicks that store at once: a list's new index, or a button of "TouchbackKickoff" /
// "BallSpotEndZOneOption". Other names and indexes outside the control are ignored.
void GameRulesListClicked(const std::string& list, int index);
void GameRulesOptionClicked(const std::string& buttons, int index);

// Save's share of the page in Save's stage 1, 2 or 3 (0: all three). The rules year and the
// season length are taken with Save's checks.
void StoreGameRulesPage(int stage = 0);

}  // namespace gv
