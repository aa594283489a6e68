#pragma once
// Hand-made teams for the leader boards: players are put straight into the scratch team slot
// 3 and the team is scanned into the data grids as the league scan does after loading it.
#include <string>

#include "league/EraTable.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "reports/leaders/LeaderBoardScan.h"
#include "reports/leaders/LeaderBoardState.h"

namespace gv::test {

inline constexpr int BoardSlot = 3;

// Empties slot 3 and makes it team t with the given record and real season year (the era
// table gives that year `realGames` games).
inline void StartBoardTeam(int t, int wins, int losses, int year = 1980, int realGames = 16) {
  League.CurrentTeamSlot = BoardSlot;
  League.SlotTeamNumber[BoardSlot] = static_cast<int16_t>(t);
  for (int p = 1; p <= RosterSize; ++p) {
    League.SlotPlayerIds[BoardSlot][p] = PlayerIdentity{};
    for (int set = 1; set <= 3; ++set) {
      League.SlotPlayerStats[set][BoardSlot][p] = PlayerSeasonStats{};
      League.SlotPlayerExtraStats[set][BoardSlot][p] = PlayerExtraStats{};
    }
    League.SlotPlayerRatings[BoardSlot][p] = PlayerRatings{};
    League.SlotPlayerTraits[BoardSlot][p] = PlayerTraits{};
    League.PlayerLastNames[BoardSlot][p].clear();
  }
  TeamRecord team;
  team.Abbreviation = "T" + std::to_string(t);
  team.SeasonYear = static_cast<int16_t>(year);
  team.Wins = static_cast<uint8_t>(wins);
  team.Losses = static_cast<uint8_t>(losses);
  League.SlotTeam[BoardSlot] = team;
  Era.EraGamesPerSeason[1][year] = realGames;
}

// Player p of the slot's team with his last name and position codes; returns his line of
// statistics set `set` (Games already set to `games`).
inline PlayerSeasonStats& BoardPlayer(int p, const std::string& last, const std::string& off,
                                      const std::string& def = "", const std::string& spe = "", int set = 1,
                                      int games = 16, int year = 1980) {
  PlayerIdentity& id = League.SlotPlayerIds[BoardSlot][p];
  id.TeamNumber = static_cast<uint8_t>(League.SlotTeamNumber[BoardSlot]);
  id.FullName = last + ",Test";
  id.OffensePosition = off;
  id.DefensePosition = def;
  id.SpecialTeamsPosition = spe;
  League.PlayerLastNames[BoardSlot][p] = last;
  League.SlotPlayerStats[1][BoardSlot][p].SeasonYearOffset = static_cast<uint8_t>(year - 1850);
  PlayerSeasonStats& s = League.SlotPlayerStats[set][BoardSlot][p];
  s.Games = static_cast<uint8_t>(games);
  return s;
}

// Scans the team now in slot 3 into the boards.
inline void ScanBoardTeam() {
  League.CurrentTeamSlot = BoardSlot;
  boards::ScanLoadedTeam();
}

// The data-grid row of board entry `entry` in `g`, or 0.
inline int RowOfEntry(const GridData& g, int entry) {
  for (int r = 1; r < g.Rows(); ++r)
    if (g.Text(r, 0) == std::to_string(entry)) return r;
  return 0;
}

}  // namespace gv::test
