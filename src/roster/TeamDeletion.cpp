// Deleting teams: the team's number becomes free (its CITY name is emptied), its players are
// detached from it and its games leave the schedule. Its other records stay where they are
// until the number is reused.
#include <string>
#include <utility>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/TeamBoard.h"
#include "roster/TeamChanges.h"

namespace gv {

namespace {

bool Confirmed(const std::string& question) {
  return ShowMessage(question, question, MsgButtons::YesNo, MsgIcon::Critical) == MsgAnswer::Yes;
}

// Team t's games are marked removed (and, when asked, name no team any more); the schedule
// save drops them.
bool RemoveTeamGames(int t, bool clearTeams) {
  League.CurrentStatSet = ReplayStatSet;
  LoadSchedule();
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    if (g.VisitorTeam != t && g.HomeTeam != t) continue;
    g.Status = "D";
    if (clearTeams) {
      g.VisitorTeam = 0;
      g.HomeTeam = 0;
    }
  }
  return SaveSchedule();
}

// Team t's deletion, inside the save of the command: its players detached, its location name
// gone and its games removed.
bool DeleteTeamSteps(int t, bool clearTeams, std::string& failed) {
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(t);
  if (!DetachTeamPlayers(t, &failed)) return false;
  League.TeamCityNames[t].clear();
  if (!SaveCityFile()) {
    failed = LeagueFilePath(CityFileName);
    return false;
  }
  if (!RemoveTeamGames(t, clearTeams)) {
    failed = LeagueFilePath("SKED");
    return false;
  }
  return true;
}

// The teams deleted as one save, all of them or none (the user told once).
bool DeleteTeamsAsOneSave(const std::vector<int>& teams, bool clearTeams) {
  const auto cityNames = League.TeamCityNames;
  const bool deleted = TeamChangeAsOneSave(teams.size() == 1 ? "The team has not been deleted" : "The teams have not been deleted",
                                           [&](std::string& failed) {
                                             for (const int t : teams)
                                               if (!DeleteTeamSteps(t, clearTeams, failed)) return false;
                                             return true;
                                           });
  if (!deleted) {
    League.TeamCityNames = cityNames;
    LoadSchedule();
  }
  return deleted;
}

}  // namespace

void ActivateDeleteTeams() {
  auto& list = TeamBoard.DeleteList;
  list.clear();
  // The records as stored: a team that has played a game of the league may not be deleted here.
  RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (TeamNumberFree(t)) continue;
    TeamRecord team;
    teams.ReadRecord(TeamFileRecordNumber(t), team);
    if (team.Wins != 0 || team.Losses != 0 || team.Ties != 0) continue;
    list.push_back({Trim(team.LocationName), t, false});
  }
  // Exchange sort by name, by character code; equal names keep their order.
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i; j < list.size(); ++j)
      if (list[j].Name < list[i].Name) std::swap(list[i], list[j]);
}

bool DeleteTeamsCommand() {
  int selected = 0;
  for (const auto& entry : TeamBoard.DeleteList)
    if (entry.Selected) ++selected;
  if (selected == 0) {
    ShowMessage("No teams selected!", "No teams selected!");
    return false;
  }
  const std::string count = Str(static_cast<long long>(selected));
  if (!Confirmed("Teams to delete:" + count + "?")) return false;
  if (!Confirmed("Please confirm. Teams to delete:" + count + "?")) return false;

  int deleted = 0;
  {
    BusyPointerScope busy;
    std::vector<int> teams;
    for (const auto& entry : TeamBoard.DeleteList)
      if (entry.Selected && !TeamNumberFree(entry.Team)) teams.push_back(entry.Team);
    // The chosen teams go together or none does: the user was told why when none did.
    if (DeleteTeamsAsOneSave(teams, false)) deleted = static_cast<int>(teams.size());
    LoadLeague();
  }
  const std::string done = "Teams Deleted:" + Str(static_cast<long long>(deleted));
  ShowMessage(done, done);
  return true;
}

void DeleteSingleTeam() {
  const int t = League.CurrentTeamNumber;
  if (t < 1 || t > MaxTeamNumber || TeamNumberFree(t)) {
    ShowMessage("You must right-click a team to delete!", "You must right-click a team to delete!");
    return;
  }
  const std::string name = Trim(League.TeamCityNames[t]);
  if (!Confirmed("Delete " + name + "?")) return;
  if (!Confirmed("Please Confirm! Delete " + name + "?")) return;

  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(t);
  if (!DeleteTeamsAsOneSave({t}, true)) {
    LoadLeague();
    return;
  }
  League.CurrentTeamNumber = 0;
  LoadLeague();
  BuildTeamList();
}

}  // namespace gv
