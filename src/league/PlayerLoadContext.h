#pragma once
// The records of one roster slot of the slot being loaded, gathered for the load's player
// rules, and the few figures of the team those rules read.
#include <string>

#include "league/LeagueState.h"
#include "platform/Texts.h"

namespace gv {

struct LoadedPlayer {
  int t;
  int s;
  int p;
  PlayerIdentity& id;
  PlayerSeasonStats& real;
  PlayerSeasonStats& replay;
  PlayerSeasonStats& game;
  PlayerExtraStats& extra;
  PlayerRatings& ratings;
  PlayerTraits& traits;
  PlayerUsage& usage;

  // Whether the roster slot holds a player of the team being loaded.
  bool OfTeam() const { return id.TeamNumber == t; }
  std::string Offense() const { return Trim(id.OffensePosition); }
  std::string Defense() const { return Trim(id.DefensePosition); }
  std::string Special() const { return Trim(id.SpecialTeamsPosition); }
  int Season() const { return real.SeasonYearOffset + 1850; }
};

// Roster slot p of the slot and team the selectors name.
inline LoadedPlayer PlayerAt(int p) {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  return LoadedPlayer{L.CurrentTeamNumber,
                      s,
                      p,
                      L.SlotPlayerIds[s][p],
                      L.SlotPlayerStats[RealStatSet][s][p],
                      L.SlotPlayerStats[ReplayStatSet][s][p],
                      L.SlotPlayerStats[GameStatSet][s][p],
                      L.SlotPlayerExtraStats[ReplayStatSet][s][p],
                      L.SlotPlayerRatings[s][p],
                      L.SlotPlayerTraits[s][p],
                      L.SlotPlayerUsage[s][p]};
}
inline LoadedPlayer CurrentLoadedPlayer() { return PlayerAt(League.CurrentPlayerIndex); }

inline const TeamRecord& LoadedTeam() { return League.SlotTeam[League.CurrentTeamSlot]; }
inline int LoadedTeamSeason() { return LoadedTeam().SeasonYear; }
inline int LoadedTeamGamesPlayed() {
  const TeamRecord& team = LoadedTeam();
  return team.Wins + team.Losses + team.Ties;
}
inline bool LoadedTeamIsCollege() { return Trim(LoadedTeam().TeamType) == "C"; }

// Sets the selectors back to the team being loaded and the given roster slot, after a
// service that may have moved them.
inline void SelectLoadedPlayer(int t, int s, int p) {
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = s;
  League.CurrentPlayerIndex = p;
}

}  // namespace gv
