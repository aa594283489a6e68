#pragma once
// The playoff league folder of a regular-season league and the main window's season mode.
//
// A league's playoffs are played in a second league folder beside the regular-season one:
// its name is the regular folder's with "-Playoffs" added. It is a copy of the regular-season
// folder with every statistic reset, an empty schedule, and a current bracket holding the
// regular season's records and playoff seeds. The main window moves between the two folders.
#include <string>

namespace gv {

inline constexpr const char* PlayoffFolderSuffix = "-Playoffs";
inline constexpr const char* NotPlayoffFolderMessage = "The current season folder is not a playoff folder!";
inline constexpr const char* PlayoffModuleExistsMessage = "A playoff module already exists for this league!";
inline constexpr const char* IsPlayoffModuleMessage = "This is a playoff module!";
inline constexpr const char* UnplayedGamesQuestion = "There are unplayed games on the schedule. Continue?";
inline constexpr const char* CreatePlayoffModuleQuestion = "A playoff module does not exist for this league. Create it now?";
inline constexpr const char* SwitchToPlayoffModeMessage = "You must switch to Playoff Mode before starting the playoffs!";

// The season-mode label's text while the league is in memory: "Playoffs" in a playoff
// folder, "Regular Season" otherwise; during a playoff folder's creation, its progress
// ("Creating Playoffs." to "Creating Playoffs....").
std::string SeasonModeCaption();

// The playoff folder of regular-season folder `folder`: without its final backslash, then
// "-Playoffs\".
std::string PlayoffFolderName(const std::string& folder);
// The regular-season folder of playoff folder `folder`: the path without its "-Playoffs"
// ending (any case, with or without a final backslash), with a final backslash; when the path
// does not end so, `recorded` (the rules' regular-season folder) with a final backslash.
std::string RegularSeasonFolderName(const std::string& folder, const std::string& recorded);

// Makes `folder` the active league folder: the settings' saved folder, entry 1 of the
// recent-league list, the settings saved and read again, the league's team list loaded. A
// folder that is not there is reported ("... is not available!") and nothing changes; false
// then.
bool SwitchLeagueFolder(const std::string& folder);

// Builds the playoff folder of the active regular-season league and makes it the active
// league (the main page reloaded). The regular folder's rules record that a playoff folder
// exists only once the new folder is complete; a folder or file that cannot be made or
// copied stops the creation with a message naming it. Nothing while an internet client game
// is on. False when it stopped.
bool CreatePlayoffModule();
// At the program's start: a playoff folder in the folder `parentWinPath` that a killed creation
// left before its regular season recorded it is removed; one whose regular season records it
// is kept, finished.
void RemoveUnfinishedPlayoffFolders(const std::string& parentWinPath);

// The season-mode label and the Playoffs menu's toggle: in a regular-season league, after the
// questions (unplayed games; no playoff folder yet), to the playoff folder, creating it first
// when there is none; in a playoff folder, back to the regular-season folder.
void SeasonModeLabelClick();
// "Create Playoff Folder".
void CreatePlayoffFolderMenuClick();
// "Unscheduled Playoff Games": in a playoff folder in playoff mode, the team-choice window for
// a playoff game between two clubs of the user's choice.
void UnscheduledPlayoffGamesMenuClick();
// "Scheduled Playoff Games": the scheduled games of a playoff folder.
void ScheduledPlayoffGamesMenuClick();
// "Playoff Bracket": the brackets window of a playoff folder.
void PlayoffBracketMenuClick();
// "Playoff Picture" of the Playoffs menu and the main page's "Playoffs" label.
void PlayoffPictureMenuClick();
// "Playoff Picture" of the Reports menu: only a beep in a college league.
void ReportsPlayoffPictureMenuClick();

}  // namespace gv
