#pragma once
// The team choice of a game that does not come from the schedule: the team lists, the
// panel titles and the checks "Play" makes before it launches the game.
#include <functional>
#include <string>
#include <vector>

#include "league/TeamFiles.h"

namespace gv {

inline constexpr const char* SelectTwoTeamsMessage = "You must select two teams for a game!";
inline constexpr const char* SameTeamsMessage = "Visiting and Home teams must be different!";
inline constexpr const char* InvalidGameTitle = "Invalid Game Information";

// The team numbers 1 to 192 whose trimmed name is not empty, ordered by name (plain
// character codes; teams of equal names keep the order the exchange sort leaves them in).
std::vector<int> TeamNumbersByName(const std::function<std::string(int)>& nameOf);

// The window's caption for the game type ("E" exhibition, else a league game).
std::string GameTeamsCaption(const std::string& gameType, bool scenario = false);

// A side's panel title: the location name, after the season year unless the name begins
// with a number; a league team that has played shows its record; two blanks end it.
std::string GameTeamTitle(const TeamRecord& team, bool leagueGame);

// The check of "Play" for the chosen visiting and home team numbers: empty when the game may
// start, else the message to show. A team number without a location name, or a side without
// a team, is refused; equal teams are refused except in an exhibition, where the two sides
// may come from different folders.
std::string CheckGameTeamsChoice(int visitingTeam, int homeTeam, bool exhibition,
                                 const std::function<std::string(int)>& nameOf);

// "Y" when an exhibition's two sides list teams of different folders.
std::string CrossFolderExhibitionMark(bool exhibition, const std::string& visitingFolder,
                                      const std::string& homeFolder);

}  // namespace gv
