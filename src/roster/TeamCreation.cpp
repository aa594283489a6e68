// Creating new, empty teams at free team numbers: several at once from "Create New Teams",
// or one at the number pressed on the team board.
#include <string>

#include "league/CoachFiles.h"
#include "league/CoachLoad.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/SharedScreenState.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/TeamBoard.h"
#include "roster/TeamChanges.h"

namespace gv {

namespace {

// Slot s holds no team: no players, no lineups, no special-team roles.
void ClearTeamSlot(int s) {
  LeagueState& L = League;
  ClearSlotPlayerRecords(s);
  L.SlotTeam[s] = TeamRecord{};
  L.SlotRosterRefused[s] = 0;
  L.DepthCharts[s] = {};
  L.DefenseDepthCharts[s] = {};
  L.OffenseLineups[s] = {};
  L.DefenseLineups[s] = {};
  L.KickReturners[s] = {};
  L.KickoffKicker[s] = 0;
  L.FieldGoalKicker[s] = 0;
  L.Punter[s] = 0;
  L.PuntReturner1[s] = 0;
  L.PuntReturner2[s] = 0;
  L.HolderPlayer[s] = 0;
  L.LongSnapperPlayer[s] = 0;
}

// Team number t's records held by number start cleared.
void ClearTeamRecords(int t) {
  LeagueState& L = League;
  L.TeamMiscRecords[t] = TeamMisc{};
  L.CoachRecords[t] = CoachRecord{};
  L.GamePlans[t] = TeamGamePlan{};
  L.TeamOffenseScouting[t] = ScoutingRecord{};
  L.TeamDefenseScouting[t] = ScoutingRecord{};
  for (int p = 1; p <= RosterSize; ++p) L.LeaguePlayerGameData[p][t] = TeamGameData{};
}

}  // namespace

void CreateNewTeam() {
  LeagueState& L = League;
  const int t = TeamBoard.NewTeamNumber;
  if (t < 1 || t > MaxTeamNumber) return;
  L.CurrentTeamNumber = t;
  L.CurrentTeamSlot = 1;
  L.SlotTeamNumber[1] = static_cast<int16_t>(t);
  L.TeamCityNames[t] = TeamBoard.NewTeamName;

  ClearTeamSlot(1);
  ClearTeamRecords(t);

  TeamRecord& team = L.SlotTeam[1];
  team.LocationName = TeamBoard.NewTeamName;
  team.Nickname = TeamBoard.NewTeamName;
  team.CoachName.clear();
  team.FormatWord = RosterFormat2004;
  team.OldTextColorCode = 15;
  team.OldBackColorCode = 0;
  team.SeasonYear = static_cast<int16_t>(EditionYear);

  TeamMisc& misc = L.TeamMiscRecords[t];
  SetNewTeamColours(misc);
  // The team load's one-time derivation of the abbreviation is not for a new team.
  misc.FranchiseColorsMarker = 22;

  TeamGamePlan& plan = L.GamePlans[t];
  plan.TeamFontName = "Arial";
  plan.TeamColorsMarker = 123;
  DeriveTeamColours(plan, misc);

  // The cleared roster entries all carry team number 0: the team has no players.
  SaveTeam();
  SaveCityFile();
  LoadLeague();
  SharedScreen.SkipNewsRebuild = false;
}

std::string CreateChoiceText(int k) {
  if (k <= 0) return "None";
  if (k == 1) return "1 Team";
  return std::to_string(k) + " Teams";
}

void ActivateCreateTeams() {
  TeamBoardState& B = TeamBoard;
  for (int d = 1; d <= DivisionCount; ++d) {
    B.CreateDivisionCaptions[d] = std::to_string(d) + "-" + Trim(LeagueTables.DivisionNames[d]);
    std::string current;
    int used = 0;
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (DivisionOfTeamNumber(t) != d || TeamNumberFree(t)) continue;
      if (used > 0) current += "-";
      current += Trim(League.TeamCityNames[t]);
      ++used;
    }
    B.CreateCurrentTeams[d] = used == 0 ? "None" : current;
    B.CreateFreePlaces[d] = DivisionCapacity(d) - used;
    B.CreateChosenCount[d] = 0;
  }
}

void CreateTeamsCommand() {
  TeamBoardState& B = TeamBoard;
  int created = 0;
  for (int d = 1; d <= DivisionCount; ++d) {
    for (int k = 1; k <= B.CreateChosenCount[d]; ++k) {
      // A request for which the division has no free number left is skipped.
      const int t = LowestFreeTeamNumber(d);
      if (t < 1 || t > MaxTeamNumber) continue;
      ++created;
      B.NewTeamName = "NewTeam" + std::to_string(created);
      B.NewTeamNumber = t;
      CreateNewTeam();
    }
    B.CreateChosenCount[d] = 0;
  }
  const std::string text = "Teams Created: " + std::to_string(created);
  ShowMessage(text, text);
  LoadLeague();
}

void CreateSingleTeam() {
  const int t = League.CurrentTeamNumber;
  if (!TeamNumberFree(t)) {
    ShowMessage("You must highlight an open team slot!");
    return;
  }
  TeamBoard.NewTeamName = "Team" + Str(static_cast<long long>(UsedTeamCount() + 1));
  TeamBoard.NewTeamNumber = t;
  CreateNewTeam();
  BuildTeamList();
  League.CurrentTeamNumber = 0;
}

}  // namespace gv
