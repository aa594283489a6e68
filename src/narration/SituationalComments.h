#pragma once
// The narrator's situational comments. AddCriticalPlayComment, AddWeatherComment,
// AddPlayerFormComment and AddWindComment are declared with the rest of the composition in
// narration/PlayNarration.h; their topic marks are Game.ContextTopicUsed and
// Game.PlayerContextUsed, cleared before every game.

namespace gv {

// The match-up lines of a league game's opening kickoff, after the welcome: the two teams,
// then (when both have played 3 games or more) a line on their records: both undefeated, both
// leading or both last in their divisions, or one perfect or winless on the season. The
// division lines need the standings' places (Standings.DivisionPlace); a place that is not
// known gives none.
void BuildMatchupIntro();

}  // namespace gv
