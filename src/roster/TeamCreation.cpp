// Creating new, empty teams at free team numbers: several at once from "Create New Teams",
// or one at the number pressed on the team board.
#include <optional>
#include <string>
#include <utility>

#include "league/CoachFiles.h"
#include "league/CoachLoad.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/SharedScreenState.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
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

bool CreateNewTeam() {
  LeagueState& L = League;
  const int t = TeamBoard.NewTeamNumber;
  if (t < 1 || t > MaxTeamNumber) return false;
  const auto cityNames = L.TeamCityNames;
  L.CurrentTeamNumber = t;
  L.CurrentTeamSlot = 1;
  L.SlotTeamNumber[1] = static_cast<int16_t>(t);
  L.TeamCityNames[t] = TeamBoard.NewTeamName;

  ClearTeamSlot(1);
  ClearTeamRecords(t);
  // A new team holds no ratings of the older scale: the league's opening has none to convert.
  for (int p = 1; p <= RosterSize; ++p) L.SlotPlayerRatings[1][p].RatingsConvertedMarker = RatingsConvertedValue;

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

  // The cleared roster entries all carry team number 0: the team has no players. The team's
  // files, its location name and what the league's opening then writes of the new team are
  // one save: a team is in the league whole or not at all.
  const bool created = TeamChangeAsOneSave("The team has not been created", [](std::string& failed) {
    if (!SaveTeamFiles()) return false;
    if (!SaveCityFile()) {
      failed = LeagueFilePath(CityFileName);
      return false;
    }
    LoadLeague();
    return true;
  });
  if (!created) {
    // Memory follows the files.
    L.TeamCityNames = cityNames;
    LoadLeague();
  }
  SharedScreen.SkipNewsRebuild = false;
  return created;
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
  bool failed = false;
  int wanted = 0;
  for (int d = 1; d <= DivisionCount; ++d) wanted += B.CreateChosenCount[d];
  std::optional<ProgressScope> progress(std::in_place, "Create New Teams");
  for (int d = 1; d <= DivisionCount; ++d) {
    for (int k = 1; k <= B.CreateChosenCount[d]; ++k) {
      // A request for which the division has no free number left is skipped.
      const int t = LowestFreeTeamNumber(d);
      if (t < 1 || t > MaxTeamNumber) continue;
      ++created;
      B.NewTeamName = "NewTeam" + std::to_string(created);
      B.NewTeamNumber = t;
      ProgressStep("Creating team " + std::to_string(created) + " of " + std::to_string(wanted) + ": " + B.NewTeamName,
                   created - 1, wanted);
      // The first team that could not be saved ends the command: the user was told why, and
      // the count below says how many teams the league holds.
      if (!CreateNewTeam()) {
        --created;
        failed = true;
        break;
      }
    }
    B.CreateChosenCount[d] = 0;
    if (failed) break;
  }
  for (int d = 1; d <= DivisionCount; ++d) B.CreateChosenCount[d] = 0;
  progress.reset();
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
  // A team that could not be saved was told to the user; the board shows the league as it is.
  (void)CreateNewTeam();
  BuildTeamList();
  League.CurrentTeamNumber = 0;
}

}  // namespace gv
