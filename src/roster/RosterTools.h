#pragma once
// The roster tools that stand beside the team and player editors: default ratings derived
// from a team's statistics, the ratings help texts, the clean-up of the media folders, and
// the player search and research windows. Each window is a view of the state kept here.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Grid.h"
#include "platform/OneBased.h"

namespace gv {

// ---- Default ratings ("Calculate Default Ratings") ----
enum class DefaultRatingsBox {
  TeamSacks,          // "Times Sacked/100 Att"
  TeamRushing,        // "Team Rushing Ave"
  OppRushing,         // "Opponent Rushing"
  OppCompletion,      // "Opp Completion%"
  OppYardsPerComp,    // "Opp Yards/Comp"
  OppSacks,           // "Sacks/100 Att" of the team's defence
  LeagueRushing,      // "Rushing Ave"
  LeagueCompletion,   // "Completion%"
  LeagueYardsPerComp, // "Yards/Comp"
  LeagueSacks,        // "Sacks/100 Att"
};
inline constexpr int DefaultRatingsBoxCount = 10;

enum class DefaultRatingsCheck { Receiver, Defense, Linemen, Skill, Pressure, Audible, Breakaway, ShortYardage, Style, Durability };
inline constexpr int DefaultRatingsCheckCount = 10;

enum class DefaultRatingsResult { Declined, LinemenDataShort, DefenseDataShort, Done, LeagueFileFailed };

struct DefaultRatingsState {
  std::string Boxes[DefaultRatingsBoxCount];
  bool Checks[DefaultRatingsCheckCount] = {};
  std::string& Box(DefaultRatingsBox b) { return Boxes[static_cast<int>(b)]; }
  bool& Check(DefaultRatingsCheck c) { return Checks[static_cast<int>(c)]; }
};

// ---- Player search ("Player Search") ----
struct PlayerSearchState {
  std::string NameFilter, OffenseFilter, DefenseFilter, SpecialFilter, CollegeFilter;
  std::vector<std::string> Lines;
  std::vector<int> LineTeams;  // [line] the team number
  std::vector<int> LineSlots;  // [line] the roster slot
  std::string FoundCaption = "Players Found";
};

// ---- Player research ("Player Research ") ----
struct PlayerResearchState {
  std::string Folder;  // the season folder browsed
  std::vector<std::string> TeamLines;
  std::vector<int> TeamNumbers;
  std::vector<std::string> PlayerLines;
  std::vector<int> PlayerSlots;
  int PlayerListCount = 0;
  int TeamChosen = 0;  // the team number whose players are listed, 0 none
};

struct RosterToolsState {
  DefaultRatingsState DefaultRatings;
  PlayerSearchState Search;
  PlayerResearchState Research;
};

extern RosterToolsState RosterTools;

// The window's activation: the four league boxes from the era figures of the slot team's year.
void DefaultRatingsActivate();
// "&Calculate Ratings": asks, checks the data and derives the chosen ratings of every player
// of team slot CurrentTeamSlot in memory, then writes "LEAGUE.DAT" in the league folder.
DefaultRatingsResult DefaultRatingsExecute();
// The last steps of a defender's derived ratings (code trimmed): the tackle bonus, the
// normalising of the three to a total of 3 to 10, and the fixed figures of a defender with
// fewer than 10 tackles.
void DefaultRatingsFinishDefender(const std::string& code, int tackles, uint8_t& run, uint8_t& pass, uint8_t& rush);

// The explanations of "Football Ratings" (elements 0 to 25; 23 and 25 empty) and the rows of
// "Player Ratings" (abbreviation, description).
const std::vector<std::string>& RatingsHelpCaptions();
const std::vector<std::pair<std::string, std::string>>& PlayerRatingsDescriptions();

// "Clean": removes near-empty pictures of the logo, uniform and stadium folders and the
// near-empty or copied photos of the player photo folder. Returns the files deleted.
std::vector<std::string> CleanUnusedImageFiles();
// Whether a player photo of that name and length is removed.
bool CleanFoldersPhotoDeleted(const std::string& name, long long length);

// "Search": every player of every used team number whose fields begin with the filters.
void PlayerSearchRun();
// The double-click of result line `line` (0 for the first): the player's team is loaded into
// slot 1 and the player made current; false for no such line.
bool PlayerSearchChoose(int line);

// The research window's folder: lists the teams of the league there.
void PlayerResearchSetFolder(const std::string& folder);
// A click of team line `line`: that team's players, by short name.
void PlayerResearchTeamClick(int line);
// A double-click of player line `line`: the player made current in slot 1.
bool PlayerResearchChoose(int line);

}  // namespace gv
