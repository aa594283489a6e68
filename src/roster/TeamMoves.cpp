// Moving a team to a free number, which is also how a team changes division: the press on a
// team's line of "Move Teams" picks it up and the release over a free line puts it there.
#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/SharedScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/TeamBoard.h"
#include "roster/TeamChanges.h"

namespace gv {

void BuildMoveTeamList() {
  TeamBoardState& B = TeamBoard;
  B.MoveListLines.clear();
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    std::string line = RightJustify(std::to_string(t), 3) + " " +
                       Trim(LeagueTables.DivisionNames[DivisionOfTeamNumber(t)]) + " ";
    line += TeamNumberFree(t) ? " *** Available Location ***" : " " + Trim(League.TeamCityNames[t]);
    B.MoveListLines.push_back(line);
  }
  B.MoveListSelected = 0;
  const int single = Session.SingleTeamTarget;
  if (single >= 1 && single <= MaxTeamNumber) {
    B.MoveListSelected = single;
    B.OriginalTeamLocation = single;
  }
}

void PressMoveTeam(int t) {
  TeamBoardState& B = TeamBoard;
  if (t < 1 || t > MaxTeamNumber) return;
  B.MoveListSelected = t;
  // Only a team can be picked up: a press on a free number starts nothing.
  if (TeamNumberFree(t)) {
    B.OriginalTeamLocation = 0;
    ShowMessage("Please select a team to move!", "Please select a team to move!");
    return;
  }
  B.OriginalTeamLocation = t;
}

bool ReleaseMoveTeam(int t) {
  TeamBoardState& B = TeamBoard;
  if (t < 1 || t > MaxTeamNumber) return false;
  B.NewLocation = t;
  if (!TeamNumberFree(t)) {
    ShowMessage("Please select an available location!", "Please select an available location!");
    return false;
  }
  const int from = B.OriginalTeamLocation;
  if (from < 1 || from > MaxTeamNumber || TeamNumberFree(from)) return false;
  if (!MoveTeam(from, t)) return false;
  B.OriginalTeamLocation = 0;
  BuildMoveTeamList();
  if (Session.SingleTeamTarget > 0) {
    LoadLeague();
    return true;
  }
  B.MoveListSelected = t;
  return false;
}

bool MoveTeam(int from, int to) {
  if (!TeamNumberFree(to) || TeamNumberFree(from)) return false;
  BusyPointerScope busy;
  LoadSchedule();
  TeamBoard.OldCity = RTrim(League.TeamCityNames[from]);
  // The team's files under the new number, the location names and the schedule are one save:
  // a move is in the league whole or not at all.
  const auto cityNames = League.TeamCityNames;
  const bool moved = TeamChangeAsOneSave("The team has not been moved", [&](std::string& failed) {
    if (!CopyTeamFiles(Folders.LeagueFolder, from, to, 255, &failed)) return false;
    League.CurrentTeamNumber = from;
    League.TeamCityNames[to] = TeamBoard.OldCity;
    League.TeamCityNames[from].clear();
    if (!SaveCityFile()) {
      failed = LeagueFilePath(CityFileName);
      return false;
    }
    for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
      ScheduleGame& g = Schedule.ScheduleGames[i];
      if (g.VisitorTeam == from) g.VisitorTeam = static_cast<uint8_t>(to);
      if (g.HomeTeam == from) g.HomeTeam = static_cast<uint8_t>(to);
    }
    if (!SaveSchedule()) {
      failed = LeagueFilePath("SKED");
      return false;
    }
    return true;
  });
  // Memory follows the files.
  if (!moved) League.TeamCityNames = cityNames;
  LoadSchedule();
  LoadLeague();
  return moved;
}

void ExitMoveTeams() {
  LoadLeague();
  RewriteOpenedCityFile();
}

void MoveSingleTeam() {
  const int t = League.CurrentTeamNumber;
  if (t < 1 || t > MaxTeamNumber || TeamNumberFree(t)) {
    ShowMessage("You must highlight a team to move", "No team here!");
    return;
  }
  Session.SingleTeamTarget = t;
  OpenWindowByName("FbMoveTeams2021");
  LoadLeague();
  SharedScreen.SkipNewsRebuild = false;
  League.CurrentTeamNumber = 0;
  BuildTeamList();
  Session.SingleTeamTarget = 0;
}

}  // namespace gv
