#pragma once
// A small league held in memory the way the news page's load leaves it (teams, the team grid,
// the player tables and the three hidden player grids), for the snapshot panel tests.
#include <string>
#include <vector>

#include "league/PlayerRecords.h"
#include "mainwindow/SnapshotPanels.h"

namespace gv::test {

class SnapshotLeague {
 public:
  SnapshotGeometry Geometry;

  // Teams 1..n in use: "Alpha City", "Beta City", ...; abbreviations "AA1", "AA2", ...; no
  // games; the geometry of a 1280 x 720 window.
  void SetUpTeams(int n);
  void SetTeamGames(int team, int wins, int losses, int ties, int pointsFor, int pointsAgainst);
  // Writes the teams' records to "TEAMS" of a league folder (made the league folder).
  void WriteTeamsFile();

  // Players; each returns the league player index. The player's given name is "Tom".
  long AddOffence(int team, const std::string& surname, const PlayerSeasonStats& s, const std::string& position,
                  const std::string& photo = "", int games = 16);
  long AddDefence(int team, const std::string& surname, const PlayerSeasonStats& s, const std::string& position,
                  const PlayerTraits& traits, int games = 16);
  long AddSpecial(int team, const std::string& surname, const PlayerSeasonStats& s, const std::string& offence,
                  const std::string& defence, const std::string& kicking, int games = 16);
  // A league of every kind of player and results for every team.
  void FillSample();

  // Rebuilds the tables and grids from the players and teams and resets the panel.
  void Build();

  // The first panel label with this caption (from label `from`), 0 when none.
  int Find(const std::string& caption, int from = 1) const;
  // The first label of section `section` with this caption, 0 when none.
  int FindIn(int section, const std::string& caption) const;
  std::vector<std::string> SectionCaptions(int section) const;
  // The caption `n` labels after label `i`.
  std::string CaptionAfter(int i, int n) const;

 private:
  struct Player {
    PlayerIdentity Id;
    PlayerSeasonStats Stats;
    PlayerTraits Traits;
    std::string Photo;
    int Games = 16;
    bool Offence = false, Defence = false, Special = false;
  };
  long Add(Player p);
  std::vector<Player> players_;
  int teams_ = 0;
};

// Every label after the first of a row starts 7 twips before the previous one ends (7 or 14
// in the league snapshot's "Receiving" section), and no two labels of one section overlap by
// more than that either way.
void ExpectRowOverlaps(bool leagueSnapshot);

}  // namespace gv::test
