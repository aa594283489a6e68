#pragma once
// The delete and release multiple players window (FBMoveMultiplePlayers) as plain data and
// rules: the team's players in the roster grid's order, and the four operations on the
// selected ones (activate, deactivate, delete, release to the free agents).
//
// Activation and deletion change the team slot in memory; the roster window saves the team
// when the window closes. A release also appends the players to the free-agent files at once.
#include <string>
#include <vector>

namespace gv {

struct MultiplePlayersState {
  std::string TeamLabel;
  int32_t TeamBackColor = 0, TeamTextColor = 0;
  int ListedPlayerCount = 0;
  std::vector<int> ListedPlayerSlots;  // the roster slot of each list entry, entry 0 first
  std::vector<std::string> Items;      // "Last,First"
  std::vector<bool> Selected;
  bool Hidden = true;
};

extern MultiplePlayersState MultiplePlayers;

enum class PlayerGroupOperation { Activate, Deactivate, Delete, Release };

// Activation: the team label and the list (DisplayPlayers).
void MultiplePlayersActivate();
// Fills the list from the roster window's grid rows: the players carrying CurrentTeamNumber.
void MultiplePlayersDisplayPlayers();
void MultiplePlayersSelectAll(bool selected);
// The operation on the selected entries after its confirmation; the window hides when the
// operation ran. A release puts every chosen player in the pool and saves the team with them
// as one save: all of it, or (told once, which file and why) the team and the pool as they
// were, in memory too. False when nothing happened (no entries, none selected, an answer No).
bool MultiplePlayersOperate(PlayerGroupOperation operation);

// The roster window's "Move Multiple Players": refused during a game; afterwards the roster is
// redrawn, the selection cleared and the team saved.
void RosterMoveMultiplePlayersCommand();

// The single operations on roster slot p of slot s.
// Empties player p's whole group in slot s (identity, every statistics set, ratings, traits,
// usage, names and the kept-records mark), in memory only.
void ClearPlayerGroup(int s, int p);
void DeletePlayerFromSlot(int s, int p);
// Sends the player to the free agents: off the team's lineups and roles, appended to "AGENTS"
// and "AGENTS-II". False when the files could not be written (the player stays on the team).
bool ReleasePlayerFromSlot(int s, int p);

}  // namespace gv
