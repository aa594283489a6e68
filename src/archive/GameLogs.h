#pragma once
// The game-log window (FBGAMELOG, "Game Logs"): one player's season game by game, read from
// the box-score files of his team's games, in nine statistics tabs, with his season totals
// last. The window writes the choices here and draws the grid and labels.
#include <cstdint>
#include <string>
#include <vector>

#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "platform/Grid.h"
#include "stats/GameFilm.h"

namespace gv {

inline constexpr int GameLogTabCount = 9;

struct GameLogScore {
  ScoreRecord Score;
  int GameNumber = 0;  // the box file is "BOX" + the number + ".BOX"
};

struct GameLogState {
  std::vector<std::string> TeamList;
  std::vector<int> ListedTeamNumbers;
  std::vector<std::string> PlayerList;
  std::vector<int> ListedPlayerSlots;
  int TeamIndex = -1;
  int PlayerIndex = -1;
  int Tab = 0;  // SSTab1: 0 "Run" to 8 "Plays"
  std::vector<GameLogScore> TeamScoreRecords;
  int DefaultTabChosen = 0;
  int LogShownInReport = 0;
  int SelectedPlayerSlot = 0;
  GridData LogGrid{22, 3};
  std::string TeamLabel, PlayerLabel;
  int32_t TextColor = -1, BackColor = -1;  // the team's home colours; -1 the window's own
};

extern GameLogState GameLogs;

const std::vector<std::string>& GameLogTabCaptionsOfArchive();
const std::string& GameLogTitle(int tab);

// The record numbers of a roster slot's game line (length 100) and box line (length 250).
int64_t GameLogLineRecord(int slot, bool home);
int64_t GameLogBoxRecord(int slot, bool home);

// The texts of one game and of the season totals in a tab.
std::string LogGameLine(int tab, const PlayerSeasonStats& game, const Stat2000Record& box);
std::string LogTotalsLine(int tab, const PlayerSeasonStats& season, const PlayerTraits& traits,
                              const PlayerExtraStats& extra, double seasonRating);
// The game passer rating of the log (0 without attempts).
double LogPasserRating(const PlayerSeasonStats& game);
// The tab a player opens on, from his real-life line and positions.
int LogDefaultTab(const PlayerSeasonStats& real, const PlayerIdentity& id);

void ActivateGameLogs();
void GameLogsTeamClick(int entry);
void GameLogsPlayerClick(int entry);
void GameLogsTabClick(int tab);
void LoadGameLogScores();
void DisplayGameLogPlayer();
std::vector<std::string> GameLogReportLines();
void GameLogViewPrint();

}  // namespace gv
