#pragma once
// A small, complete league of fictional teams and players, for trying the program out and for
// the tests: the city and division files, every team's records and roster with season lines
// of a modern pro season, the coach records and game plans, the league rules and a schedule. It is
// written through the program's own writers (SaveTeam, SaveLeagueRules), so it is exactly
// what the program itself would write, and the same folder and team count always give the
// same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "draft/AgentPool.h"

namespace gv {

// The most teams the demo league has names for.
inline constexpr int DemoLeagueMaxTeams = 32;
// The season year of the demo league's teams and rules.
inline constexpr int DemoLeagueSeason = 2025;
// Games per team of the demo season: of its real season, and of the schedule's weeks.
inline constexpr int DemoLeagueSeasonGames = 17;
// Rounds of the demo's draft; its draft class holds more rookies than they have picks.
inline constexpr int DemoLeagueDraftRounds = 7;

// Writes the demo league with `teams` teams (1 to DemoLeagueMaxTeams; numbers outside are
// brought into that range) into `leagueFolder`, a program path such as
// "C:\tolvenmark-data\football\Seasons\Demo League\", creating the folder and its parents
// when missing. It works through the program state: the folder becomes the league folder
// (Folders.LeagueFolder), each team is built in the scratch team slot 3 and saved from
// there, and the demo's rules are left in LeagueRules. Each team's real season is drawn
// around the league averages of the demo season and adds up, league-wide, to exactly those
// averages. The schedule (SKED, SKED2) has one game per team in each week of the season, and
// the schedule in memory and the team names in memory are left as the demo's. Last, every
// team is loaded and saved once, so its depth charts and lineups are those the program's own
// load builds. Then the draft class is written into the free-agent pool (AGENTS, AGENTS-II):
// fictional rookies, on no team, more than the draft's rounds have picks; and the draft log
// (DraftLog, DraftLogText) holds seven rounds in the standard order, the fewest wins first.
// The draft class changes no team's roster, the schedule or any game. False when a file could not be written (the failure has been reported to the
// user).
bool WriteDemoLeague(const std::string& leagueFolder, int teams);

// The players of one fictional team season of `seasonYear`, built as a demo team's roster is
// (season lines of that year's games per season around its league averages, ratings, traits
// and usage), each on no team (255) with that season as his real line. The same year and seed
// always give the same players, and the program's dice are left where they were. Team slot 3
// is used as scratch.
std::vector<FreeAgentRecords> DemoSeasonPlayers(int seasonYear, uint64_t seed);

}  // namespace gv
