#pragma once
// The model league: a new league folder that keeps the organisation of the active league
// (teams, team records, rules, roster membership) while every player's records come from a
// newer season's league. Each old player is looked up by name, position and age in the new
// data; unclaimed new-data players become free agents; old players not found are listed in
// "Model-Players-Not-Found.TXT". The window (FBMODEL) only gathers the three folders.
#include <cstdint>
#include <string>
#include <vector>

namespace gv {

struct ModelLeagueState {
  std::string OldText;     // the old league (the active league)
  std::string SourceText;  // the new-data league
  std::string NewText1;    // the drive's seasons folder
  std::string NewText2 = "FB-NewFolder";
};

extern ModelLeagueState ModelLeague;

inline constexpr const char* ModelLeagueCaption = "Gridvane! ZO Daredizo League Modeling";
inline constexpr const char* ModelNotFoundFileName = "Model-Players-Not-Found.TXT";
inline constexpr const char* ModelNotFoundTitle = "Players Not Moved Forward To New League";
inline constexpr const char* ModelTipText =
    "The Model League form may be used to quickly update a draft league with player data from a new season file. "
    "The Original League folder must be the league you would like to model with new data. TIP: Before modeling "
    "open the New Data folder, use Tools to release all players and then Draft\\Draft Players and select "
    "Tools\\Delete Partial Players.";

// Older forms of full names and the forms newer data uses ("LAST,FIRST", upper case), and the
// full names whose match also needs equal defensive positions. Both ship empty.
std::vector<std::pair<std::string, std::string>>& ModelNameAliases();
std::vector<std::string>& ModelPositionChecks();

// The name test: whether the candidate's full name is one of the old player's name forms.
bool ModelNameMatches(const std::string& oldFullName, const std::string& candidateFullName);
// The position test (offensive and defensive positions of the old player and the candidate).
bool ModelPositionMatches(const std::string& oldFullName, const std::string& oldOffense, const std::string& oldDefense,
                          const std::string& offense, const std::string& defense);
// The age test, with both players' real-season years.
bool ModelAgeMatches(int oldAge, int oldYear, int age, int year);

// The settings byte that marks the tip as shown once.
inline constexpr int ModelTipOffset = 1103;
inline constexpr uint8_t ModelTipShownMark = 99;

// The seasons folder of a drive ("D:" gives "D:\\tolvenmark-data\\football\\Seasons").
std::string ModelSeasonsFolder(const std::string& drive);
// Activation: the three folders from the data drive and the active league; the first
// activation ever also shows the tip.
void ActivateModelLeague();
// Another drive for the new league: its seasons folder and the default folder name.
void ModelLeagueNewDrive(const std::string& drive);
// "Begin Model": the checks, the question for an existing folder, and the run. False when a
// check or the user stopped it.
bool RunModelLeague();

}  // namespace gv
