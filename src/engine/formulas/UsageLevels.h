#pragma once
// Usage levels and the play-tendency level: the two devices that keep a replay close to
// real-life usage. An over-used runner, receiver or passer carries a level 1 (mild) to 3
// (major) that the play formulas weaken him by; a call of a kind the offence has used more
// than a threshold this game gets a tendency level 1 to 3 that cuts the play's result.

#include <string>

namespace gv {

// Recomputes, for the roster slot CurrentPlayerIndex of team slot CurrentTeamSlot, his
// runner, receiver and passer levels, the seven trigger lists of Formulas (what is left
// before each level, for the displays) and the prior levels; also RealSeasonGames and
// UsagePaceFactor of both sides, and rewrites a team season year outside 1919..2100 to 2006.
// Leaves CurrentStatSet at 1. Does nothing at all unless the team slot is 1 or 2, the roster
// slot 1..100 and the player on the slot's team.
void ComputeUsageTriggerLevels();

// Sets Formulas.TrackerLevel (0..3) for the call in TrackerPlayType / TrackerPassRoute from
// the offence's tracker counts of this game, and Game.RunPlayPercent for a run call or a
// short, medium or long pass. A call made generically (TrackerExempt 1) gets level 0.
void ComputePlayTendencyPenalty();

// The play tracker's groups, shared by the tendency level and the statistics that count each
// play into the tracker: run kind 1 trap, 2 off tackle, 3 sweep, 4 pitch or quick (0 none);
// route group 1 hitch, 2 slant, 3 cross, 4 fly, 5 out, flat or quick (0 none).
int TrackerRunKind(const std::string& call);
int TrackerRouteGroup(const std::string& route);

}  // namespace gv
