#pragma once
// A new league folder for a league whose rosters a draft will fill: its teams copied from an
// existing league or created as numbered teams, always with empty rosters, and a free-agent
// pool of an existing league's pool followed by every player on its rosters. The new folder
// becomes the active league; its statistics are reset and every injury healed. The window
// FbCreateNewDraftLeague gathers the choices; the work is here.
#include <string>
#include <vector>

namespace gv {

struct NewDraftLeagueState {
  std::string FolderName;  // "New Folder Name", as typed
  int Year = 0;            // season year of the new league's teams
  int TeamOption = 0;      // 0 "None", 1 "Import Teams From Existing League", 2 "Create New Teams"
  int TeamFolderIndex = 0;    // index in SourceFolders (0 the line of hyphens: none chosen)
  int Divisions = 2;          // 1 to 8
  int TeamsPerDivision = 8;   // 1 to 8
  int PlayerOption = 0;       // 0 "None", 1 "Import Players From Existing League"
  int PlayerFolderIndex = 0;  // index in SourceFolders
  // Both source lists: a line of 99 hyphens, then the season folders' names longer than 2
  // characters.
  std::vector<std::string> SourceFolders;
};

extern NewDraftLeagueState NewDraftLeague;

// The division and first team number of the i-th division created (1 to 8): the two halves
// of the league fill alternately.
int DraftLeagueDivisionFirstTeam(int i);

// The activation: empties the folder name and refills the source lists from the season
// folder names, first line chosen in each.
void BeginNewDraftLeague();

// "Create League": checks the choices (each refusal a message, nothing changed), creates the
// folder in the seasons folder, makes it the active league and fills it. A source file that
// is missing is reported and its copy skipped. True when the league was created.
bool CreateNewDraftLeague();

}  // namespace gv
