#pragma once
// Choosing the active league folder: the league-folder window's state and commands, the main
// screen's recent-league list and clearing that list. The season folder names the main screen
// gathers are in league/SeasonFolderList.h.
//
// The league-folder window (SETUPFORM) is a view of LeagueFolderChoice: it writes what the
// user does through the commands below and draws from the state. Every command that changes
// a control's value runs that control's handling only when the value changes, whether the
// user or the code changed it.
#include <string>
#include <vector>

namespace gv {

struct LeagueFolderChoiceState {
  // ---- The league-folder window ----
  // Set at the window's first showing, when its lists take their starting places.
  bool Loaded = false;
  // The folder Save makes active (the window's label PLAYERDIRLABEL).
  std::string PLAYERDIRLABEL;
  // The active folder as the window shows it: a blank, the folder, a blank.
  std::string PlayerDirLabel2;
  // The drive list's drive ("C:").
  std::string ChosenDrive;
  // The folder list's folder, without a final backslash (a drive's root keeps its own).
  std::string FolderListPath;
  // The window's recent-league list, as shown: the recent folders whose trimmed text is
  // longer than 3 characters, in order.
  std::vector<std::string> RecentList;
  // The check box "Opening Screen": this window opens at start-up.
  bool OpeningCheck = false;
};

extern LeagueFolderChoiceState LeagueFolderChoice;

// The drives the drive list offers ("C:" ...), in letter order; only drives that are ready.
std::vector<std::string> ReadyDrives();

// ---- The league-folder window ----
// Every showing: the free-agent pool counts as not loaded, the main screen is rebuilt at the
// next paint, the check box shows whether this window opens at start-up, the label holds the
// active folder, the folder list moves to the data drive's seasons folder (copying that
// folder into the label when the list moved), the recent list is filled and the drive list
// goes to the data drive.
void ActivateSetupForm();
// The folder list moves to `path` (a program path; a final backslash is dropped). When this
// changes the list's folder, the label takes the new folder.
void SetSetupFolderList(const std::string& path);
// The drive list moves to `drive` (its first two characters count). When this changes the
// list's drive: the data drive becomes that drive and is saved, the data tree is made on it,
// the recent-league list is saved there, the folder list moves to its seasons folder and the
// recent list is filled again.
void SetSetupDrive(const std::string& drive);
// Save: refuses the bare seasons folder ("Please select a season or hit cancel."; nothing
// changes, the window stays). Otherwise the label's folder becomes entry 1 of the recent
// list and the active league, the list and the program settings are saved, the league is
// loaded again and the window hides. True when the window hides.
bool SaveSetupForm();
// A double-click on entry `index` (from 1) of the window's recent list. A folder that is not
// available says so (folder + " is not available!") and changes nothing (the window stays);
// otherwise it becomes entry 1 and the active league, the league is loaded again and the
// window hides. True when the window hides.
bool DoubleClickSetupRecentList(int index);
// Cancel, the Esc key and the close box: nothing is reloaded; the window hides.
void CancelSetupForm();
// The check box "Opening Screen" is ticked or cleared. Ticking makes this window the one
// opened at start-up, clearing makes it the main screen; the program settings are saved only
// when that changes the setting.
void SetOpeningCheck(bool checked);

// ---- The main screen ----
// The season folder names and the main window's hidden season list: SetOpeningSeasonList
// (league/SeasonFolderList.h), once per run from the news page.
// A click on entry `entry` (from 1) of the main screen's recent-league list.
void ClickMainRecentList(int entry);
// The Utilities item "Clear List Of Recent Seasons".
void ClearRecentSeasonList();

}  // namespace gv
