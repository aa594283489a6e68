#pragma once
// The news page's league load: every activation of the main window reads the active league
// into the tables the page's panels draw from. The team grid holds one row per team in use
// (record, standings key, per-game figures), the three player grids one row per player with
// figures of the group (offence, defence, special teams), as number texts a panel sorts.
#include <string>

#include "league/PlayerRecords.h"
#include "platform/Grid.h"

namespace gv {

// The standings key of a record: 1,000,000 x winning share + 200 x wins - 200 x losses + 100 x
// ties, then (10000 - team) / 10000 so that the lower team number ranks first. Up to rules
// year 1971 ties count in no share.
double NewsStandingsKey(int wins, int losses, int ties, int team, int rulesYear);
// A passer's rating for the leader grid: the four terms on the 0..2.375 scale, rounded to a
// tenth; the college efficiency figure for a college team's passer. 0 below `minimumAttempts`.
double NewsPasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions, bool college,
                        int minimumAttempts);
// Pass attempts a game a passer needs, by the season year of his team.
int NewsPassAttemptsPerGame(int seasonYear);

// Adds the offensive row of league player `index` of `team` (with `games` qualifying games)
// after row `last` of `grid` (30 columns), growing the grid when needed; `last` moves on.
void AddNewsOffenseRow(GridData& grid, int& last, long index, int team, int games, const std::string& surname,
                       const PlayerSeasonStats& stats, bool college);

// Real-life season records of every team in use: values out of range (wins, losses or ties of
// 100 or more, points outside 0 to 1999) are zeroed and written back to "TEAMMISC".
void LoadTeamDataSpecs();
// The load itself (panel list, team grid, phase, player tables and grids). Ends at once while
// a ratings conversion, a game session, an instant game or an internet game is on.
void LoadNewsTables();

}  // namespace gv
