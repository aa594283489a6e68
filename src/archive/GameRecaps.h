#pragma once
// The game-recap window (FbGameRecaps, "Game Recaps"): writes a recap file of the chosen
// played games (the head of each stored box score, its scoring plays and its statistical
// leaders) as text or as a simple HTML page in the league folder, and hands it to the desktop.
// The options live in the league rules record.
#include <cstdint>
#include <string>
#include <vector>

namespace gv {

struct GameRecapsState {
  std::vector<std::string> TeamList;     // "All Teams", then the teams by location name
  std::vector<int> RecapTeamNumbers;     // the teams after "All Teams", in list order
  int TeamIndex = 0;
  std::vector<std::string> BoxList;      // the games, newest first
  std::vector<std::string> RecapBoxFiles;
  std::vector<bool> Selected;
  bool ScoringPlays = false;             // GameScoringPlaysCheck
  bool StatLeaders = false;              // BoxScoreCheck
  int FileType = 0;                      // RecapFileTypeList: 0 "Text File", 1 "Html file"
  std::string RecapText;                 // the file name without extension
  std::string FileExtLabel = ".txt";
  int SkipActivateGameRecaps = 0;
  // The league folder list's text on the main window (the default name uses it).
  std::string OpeningSeasonText;
};

extern GameRecapsState GameRecaps;

// The recap options' bytes of the league rules record, kept among its unnamed bytes.
inline constexpr int RecapOptionsMarkerOffset = 835;  // 99 once the options got their first values
inline constexpr int RecapTeamEntryOffset = 836;
inline constexpr int RecapScoringPlaysOffset = 837;
inline constexpr int RecapStatLeadersOffset = 838;
inline constexpr int RecapFileTypeOffset = 839;       // 0 text, 1 HTML
// The byte at that offset of the in-memory rules record (a record built in memory gets its
// full length of zero bytes first).
uint8_t& RecapOption(int offset);

void ActivateGameRecaps();
void RecapTeamListClick(int index);
void BuildRecapBoxList();
void RecapSelectAll();
void RecapClearSelection();
void RecapScoringPlaysClick(bool ticked);
void RecapStatLeadersClick(bool ticked);
void RecapFileTypeClick(int index);
// "Create Recap Report": checks, writes the file and opens it. Returns the file written
// (empty when nothing was written).
std::string CreateRecapReport();
// The lines of the recap of the selected games (the file's text).
std::vector<std::string> RecapLines();
void ExitGameRecaps();

}  // namespace gv
