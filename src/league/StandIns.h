#pragma once
// A team with fewer able players than a lineup holds plays with places no player stands in.
// What such a place does on a play (a carry, a pass, a fumble, a kick) is booked to a stand-in,
// one of the team's own players, so that every team figure stays the sum of its players' lines
// whoever is missing. That holds for every team with players: one of eleven able players or
// more has such places too, where they cannot fill a formation's positions.
#include <string>
#include <vector>

namespace gv {

// The players of the team in game slot `side` who are not hurt.
int AblePlayerCount(int side);
// Whether the team in game slot `side` cannot fill a lineup with able players.
bool SideTooShort(int side);
// The roster slot a booking for roster slot p of `side` goes to: p itself when he is one of
// the team's players; otherwise the team's first able player (or its first player), marked as
// having played. p when the side holds no player at all.
int BookedPlayer(int side, int p);
// The message naming every team of the two game slots too short to fill its lineups, empty
// when both can.
std::string TooShortTeamsMessage();
// The able players of team t as its roster file in the league folder holds them.
int StoredAblePlayerCount(int t);
// The message naming every team of `teams` whose roster file holds too few able players to
// fill a lineup, empty when every one can.
std::string TooShortTeamsMessage(const std::vector<int>& teams);
// The title of both messages.
inline constexpr const char* TooShortTeamsTitle = "Short Rosters!";

}  // namespace gv
