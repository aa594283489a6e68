#pragma once
// The player import: copies players from another league folder (one of its teams or its
// free-agent pool) onto the roster of the roster window's team. The copy keeps his identity,
// statistics, ratings, traits and usage record and starts inactive, with no depth charts,
// lineups, special-teams roles or situation usage. The source folder is only read: its teams
// and pool are read record by record, never loaded through the routines that repair and
// write back. The window FbImportPlayer shows the lists; the work is here.
#include <string>
#include <vector>

#include "draft/AgentPool.h"

namespace gv {

struct PlayerImportState {
  // The receiving league folder and team (the roster window's), and its free roster places.
  std::string ReturnLeagueFolder;
  int RosterTeamNumber = 0;
  int OpenRosterSlots = 0;
  // The folder browsed, with a final backslash.
  std::string SourceFolder;
  // The team list: row 0 "Free Agents", then one row per source team; ImportTeamNumbers[r - 1]
  // is the team of row r.
  std::vector<std::string> TeamRows;
  std::vector<int> ImportTeamNumbers;
  int ChosenTeamRow = -1;
  // The player list: its rows and, for each, the source roster slot or pool number.
  std::vector<std::string> PlayerRows;
  std::vector<int> ImportListPlayers;
  // The source pool as read (every entry, placed ones too).
  std::vector<FreeAgentRecords> SourcePool;
};

extern PlayerImportState PlayerImport;

// The receiving team's caption text: "Import A Player To " and its location name in 15
// characters; and the open-slots label.
std::string PlayerImportCaption();
std::string PlayerImportSlotsLabel();

// Takes the receiving team and league from the roster window's state (team slot 1, the league
// folder to return to, its open roster places) and empties both lists.
void BeginPlayerImport();

// Reads the source folder's team names and season years and fills the team list: "Free
// Agents", then the teams sorted by location name, each with its season year.
void FillImportTeamList(const std::string& folder);

// A click on a team-list row: the pool (row 0) or that team's players, listed by position
// passes (quarterbacks first, codes that match no pass last).
void ChooseImportTeamRow(int row);

// "Import Players" with the chosen player-list rows: checks the count, asks "Import n
// Players?" and copies each player into the lowest roster slot not of the receiving team,
// saving the team after each, all in one save. True when at least one player was imported;
// false, with the team's files and its open slots as they were and the user told, when the
// save failed.
bool ImportChosenPlayers(const std::vector<int>& rows);

}  // namespace gv
