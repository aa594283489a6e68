#pragma once
// The team board's window values and the values its windows hand over to each other (the
// division page shown, the order of the teams, the team a single-team action aims at).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

struct TeamBoardState {
  // ---- The board: its page, its teams and their labels ----

  // (end of the board block)

  // ---- Creating, deleting, moving and importing teams ----
  // One entry of a team list of these windows: the name shown, its team number (in the league
  // the list was read from) and whether the user has selected it.
  struct TeamListEntry {
    std::string Name;
    int Team = 0;
    bool Selected = false;
  };
  // The team a creation writes, set before CreateNewTeam: its number and location name.
  std::string NewTeamName;
  int NewTeamNumber = 0;
  // "Create New Teams", by division 1..18: the division's caption, its current teams, the
  // free numbers it has and the number of teams the user chose to create (0 "None").
  OneBased<std::string, 18> CreateDivisionCaptions;
  OneBased<std::string, 18> CreateCurrentTeams;
  OneBased<int, 18> CreateFreePlaces;
  OneBased<int, 18> CreateChosenCount;
  // "Delete Teams": the teams that may be deleted, sorted by name.
  std::vector<TeamListEntry> DeleteList;
  // "Move Teams": one line per team number 1..192 (line t - 1 is team t), the team whose line
  // is selected (0 none), the team picked up by the press (0 none), the number the release
  // chose and the moved team's location name.
  std::vector<std::string> MoveListLines;
  int MoveListSelected = 0;
  int OriginalTeamLocation = 0;
  int NewLocation = 0;
  std::string OldCity;
  // "Import Teams": the folder listed (with a final backslash), its teams, the label above
  // them; the team being copied (in the source league) and the number receiving it.
  std::string ImportFolder;
  std::vector<TeamListEntry> ImportList;
  std::string ImportLabel;
  int ImportSourceTeam = 0;
  int ImportTargetTeam = 0;
  std::string ImportedCityName;
  // "Import Team" (one team into ImportTargetTeam): the drive and folder browsed and the
  // teams of that folder.
  std::string ImportFormDrive;
  std::string ImportFormFolder;
  std::vector<TeamListEntry> ImportFormList;
  // (end of the team-changes block)

  // ---- The team information window ----

  // (end of the team information block)
};

extern TeamBoardState TeamBoard;

}  // namespace gv
