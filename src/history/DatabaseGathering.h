#pragma once
// The league-wide player tables of the database window: every player of every team in use
// and every free agent, with his records, team abbreviation and team, gathered once per league
// load. The player reports submenu opens the database window on a report, the leader boards
// or the game logs.
#include <string>
#include <vector>

#include "league/PlayerRecords.h"

namespace gv {

// LeaguePlayerTeam of a free agent.
inline constexpr int DatabaseFreeAgentTeam = 999;

struct DatabasePlayersState {
  // Entry n from 0 (the tables grow with the league; no entry is ever overwritten).
  std::vector<PlayerIdentity> LeaguePlayerIds;
  std::vector<PlayerSeasonStats> RealStats;    // statistics set 1
  std::vector<PlayerSeasonStats> ReplayStats;  // statistics set 2
  std::vector<PlayerExtraStats> LeaguePlayerExtraStats;
  std::vector<PlayerStatArrays> LeaguePlayerStatArrays;
  std::vector<PlayerRatings> LeaguePlayerRatings;
  std::vector<PlayerTraits> LeaguePlayerTraits;
  std::vector<PlayerUsage> DatabasePlayerUsage;
  std::vector<std::string> PlayerTeamAbbreviations;
  std::vector<int> LeaguePlayerTeam;
  long LeaguePlayerCount() const { return static_cast<long>(LeaguePlayerIds.size()); }
};

extern DatabasePlayersState DatabasePlayers;

// Gathers every player for the database window unless they are gathered already; always
// stores the report the menu asked for as the window's report choice and asks the window to
// reload its grid. Team files of an older layout are brought up to date first. Players whose
// salary is below 500 get their computed salary (at least 500), in the tables only.
// Nothing is gathered or written, and false is returned, when the league folder no longer holds
// the league whose team names the program has (its files taken away while it was open): the
// user is told which file is missing, and the tables hold no player.
bool LoadDataForDatabaseReports();

// An entry of the Reports > Players submenu, by its caption.
void PlayerReportsSubMenuClick(const std::string& caption);

}  // namespace gv
