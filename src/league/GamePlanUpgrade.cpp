// The second set of game-plan upgrades of a team load, and the programming of the computer
// plan. Each one-time step is guarded by its marker in the plan; the steps marked "every
// load" repair values that the editors or older files may leave out of range.
#include <algorithm>
#include <string>

#include "league/CoachFiles.h"
#include "league/CoachLoad.h"
#include "league/CoachLoadServices.h"
#include "league/Formations.h"
#include "league/GamePlanCells.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/SessionFlags.h"
#include "league/TeamLoadServices.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// The plan-programming and lineup routines treat the team as outside a game while they
// run from the load; the flag is put back afterwards.
class OutsideGameSession {
 public:
  OutsideGameSession() : saved_(Session.GameSessionActive) { Session.GameSessionActive = "N"; }
  ~OutsideGameSession() { Session.GameSessionActive = saved_; }
  OutsideGameSession(const OutsideGameSession&) = delete;
  OutsideGameSession& operator=(const OutsideGameSession&) = delete;

 private:
  std::string saved_;
};

void ProgramComputerPlan() {
  OutsideGameSession outside;
  TeamLoadServices.ProgramComputerOffense();
  TeamLoadServices.ProgramComputerDefense();
}

bool FormationChoicesValid(const TeamGamePlan& plan) {
  for (uint8_t f : plan.OffenseFormationSlots) {
    if (f == 0 || f > 14) return false;
  }
  for (uint8_t f : plan.DefenseFormationSlots) {
    if (f == 0 || f > 16) return false;
  }
  return true;
}

void Replace(FiveChoiceTable& table, uint8_t from, uint8_t to) {
  for (uint8_t& v : table) {
    if (v == from) v = to;
  }
}

// The positions of defensive formations 12, 14 and 15 that those formations no longer have.
void ClearRetiredDefensePositions(int s) {
  auto clearIf = [](uint8_t& position, bool retired) {
    if (retired) position = 0;
  };
  for (int p = 1; p <= RosterSize; ++p) {
    PlayerRatings& ratings = League.SlotPlayerRatings[s][p];
    auto& chart = League.DefenseDepthCharts[s][p];
    for (int f : {12, 14}) {
      clearIf(ratings.DefenseFormationPositions[f], ratings.DefenseFormationPositions[f] == 10);
      clearIf(chart[f], chart[f] == 10);
    }
    clearIf(ratings.DefenseFormationPositions[15], ratings.DefenseFormationPositions[15] > 6);
    clearIf(chart[15], chart[15] > 6);
  }
}

// The last stadium of the stadium list with this name; 0 when there is none.
int LastParkNamed(const std::string& name) {
  int found = 0;
  const int count = std::clamp(static_cast<int>(Stadiums.ParkCount), 0, static_cast<int>(MaxParks));
  for (int n = 1; n <= count; ++n) {
    if (Trim(Stadiums.Parks[n].ParkName) == name) found = n;
  }
  return found;
}

bool FlexFormationsValid(const TeamGamePlan& plan) {
  for (int i = 1; i <= 3; ++i) {
    const int f = plan.OffenseFormationChoices[i];
    if (f == 0 || f > OffenseFormationCount) return false;
  }
  for (int i = 1; i <= 2; ++i) {
    const int f = plan.DefenseFormationChoices[i];
    if (f == 0 || f > DefenseFormationCount) return false;
  }
  return true;
}

// The defence each offensive formation calls for, by its receivers and tight ends.
void RebuildFormationOverrides(TeamGamePlan& plan) {
  const bool flexIsThreeFour = plan.DefenseFormationChoices[1] == 2;
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    uint8_t override = 0;
    switch (Formations.OffenseFormationReceivers[f]) {
      case 3:
        override = flexIsThreeFour ? 4 : 5;
        break;
      case 4:
        if (Formations.OffenseFormationTightEnds[f] == 1) {
          override = 10;
        } else {
          override = plan.BaseDefenseFormation == 1 ? 9 : 8;
        }
        break;
      case 0:
      case 5:
        override = 10;
        break;
      default:
        break;
    }
    plan.FormationOverrides[f] = override;
  }
}

}  // namespace

void GenerateDefaultLineups(int t, int s) {
  {
    OutsideGameSession outside;
    TeamLoadServices.GenerateDefaultDepthCharts();
    TeamLoadServices.ClearLineups();
    League.FreshLineupsFlag = 1;  // these lineups are already in the current numbering
    TeamLoadServices.AutofillTeamLineups();
  }
  for (int p = 1; p <= RosterSize; ++p) {
    if (League.SlotPlayerIds[s][p].TeamNumber != t) continue;
    PlayerIdentity& id = League.SlotPlayerIds[s][p];
    PlayerRatings& ratings = League.SlotPlayerRatings[s][p];
    const auto& chart = League.DepthCharts[s][p];
    const auto& defenseChart = League.DefenseDepthCharts[s][p];
    for (int f = 1; f <= 12; ++f) ratings.OffenseFormationPositions[f] = chart[f];
    ratings.OffenseFormation13Position = chart[13];
    for (int f = 1; f <= 15; ++f) ratings.DefenseFormationPositions[f] = defenseChart[f];
    ratings.DefenseFormation16Position = defenseChart[16];

    id.KickReturnerRole = 0;
    for (int i = 1; i <= 3; ++i) {
      if (League.KickReturners[s][i] == p) id.KickReturnerRole = static_cast<uint8_t>(i);
    }
    auto holds = [p](auto holder) -> uint8_t { return static_cast<int>(holder) == p ? 1 : 0; };
    id.LongSnapperRole = holds(League.LongSnapperPlayer[s]);
    id.HolderRole = holds(League.HolderPlayer[s]);
    id.PuntReturnerRole = holds(League.PuntReturner1[s]);
    League.SlotPlayerTraits[s][p].SecondPuntReturnerRole = holds(League.PuntReturner2[s]);
    id.PunterRole = holds(League.Punter[s]);
    id.PlaceKickerRole = holds(League.FieldGoalKicker[s]);
    id.KickoffRole = holds(League.KickoffKicker[s]);
  }
}

namespace {

// Run percentages raised, late downs made pass downs, and the late-down run kinds shifted
// toward draws.
void RaiseRunPercentages(TeamGamePlan& plan) {
  for (uint8_t& run : plan.RunPercent) run = static_cast<uint8_t>(std::min<long long>(RoundEven(run * 1.03), 100));
  for (int bucket = 2; bucket <= 7; ++bucket) {
    const uint8_t second = plan.RunPercent[SituationCell(2, bucket)];
    plan.RunPercent[SituationCell(3, bucket)] = ToByte(0.35 * second);
    plan.RunPercent[SituationCell(4, bucket)] = ToByte(0.15 * second);
  }
  for (int bucket = 3; bucket <= 7; ++bucket) {
    for (int down = 3; down <= 4; ++down) {
      const int sit = SituationCell(down, bucket);
      uint8_t& draw = plan.RunTypeWeights[ChoiceCell(DrawRun, sit)];
      uint8_t& inside = plan.RunTypeWeights[ChoiceCell(InsideRun, sit)];
      uint8_t& outside = plan.RunTypeWeights[ChoiceCell(OutsideRun, sit)];
      const double x = draw + inside + outside;
      draw = ToByte(0.7 * x);
      inside = ToByte(0.2 * x);
      outside = ToByte(0.1 * x);
    }
  }
}

// Go-for-it levels 1..4 by to-go row and field-position column, bolder in later seasons.
void DefaultFourthDownTable(TeamGamePlan& plan, int season) {
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      int level = 1;
      if (r <= 3 || (season > 2009 && r <= 5)) ++level;
      if (season > 1999) {
        if (c <= 6 && r <= 4) ++level;
        if (c <= 5) ++level;
      }
      plan.FourthDownTable[(r - 1) + 7 * (c - 1)] = static_cast<uint8_t>(std::min(level, 4));
    }
  }
}

}  // namespace

void UpgradeTeamGamePlan() {
  const int t = League.CurrentTeamNumber;
  const int s = League.CurrentTeamSlot;
  if (t < 1 || t > MaxTeamNumber || s < 1 || s > TeamSlotCount) return;
  TeamGamePlan& plan = League.GamePlans[t];
  const TeamRecord& team = League.SlotTeam[s];
  const int season = team.SeasonYear;
  const std::string type = Trim(team.TeamType);
  const std::string location = Trim(team.LocationName);

  // The plan is programmed again when the team's era changes.
  if (type != "D" && season < 2000) {
    const uint8_t era = season <= 1959 ? 179 : 222;
    if (plan.EraCode != era) {
      plan.EraCode = era;
      ProgramComputerPlan();
      // An upgrade that did not land stays unmarked on disk: the next load makes it again.
      (void)WriteGamePlan(t, plan);
    }
  }

  // A plan naming formations that do not exist is programmed again, and so is every plan
  // once for the seasons after 2017.
  if (!FormationChoicesValid(plan)) plan.DefaultsMarker = 0;
  if (season > 2017 && plan.ReprogrammedMarker != 99) {
    plan.ReprogrammedMarker = 99;
    plan.DefaultsMarker = 0;
  }

  // Programming keeps the team's current formations.
  if (plan.DefaultsMarker != 177) {
    plan.DefaultsMarker = 177;
    const uint8_t offense = plan.BaseOffenseFormation;
    const uint8_t defense = plan.BaseDefenseFormation;
    {
      OutsideGameSession outside;
      TeamLoadServices.ProgramComputerOffense();
      TeamLoadServices.ProgramComputerDefense();
      TeamLoadServices.ResetFourthDownTable();
    }
    plan.BaseOffenseFormation = offense;
    plan.BaseDefenseFormation = defense;
    // An upgrade that did not land stays unmarked on disk: the next load makes it again.
    (void)WriteGamePlan(t, plan);
  }

  // More shotgun on late downs and long yardage in the modern game.
  if (plan.ShotgunUpgradeMarker != 99) {
    plan.ShotgunUpgradeMarker = 99;
    if (season > 2009) {
      for (int down = 3; down <= 4; ++down) {
        for (int bucket = 6; bucket <= 7; ++bucket) {
          uint8_t& shotgun = plan.ShotgunOption[SituationCell(down, bucket)];
          shotgun = static_cast<uint8_t>(std::min(shotgun + 2, 5));
        }
      }
    }
  }

  if (plan.DepthEntriesMarker != 99) {
    plan.DepthEntriesMarker = 99;
    ClearRetiredDefensePositions(s);
  }

  // Full-house backfield by era.
  if (plan.FullHouseMarker != 99) {
    plan.FullHouseMarker = 99;
    plan.FullHouseBackfield = 0;
    if (plan.OlderFullHouseFlag == 1) plan.FullHouseBackfield = 1;
    if (season < 1940) plan.FullHouseBackfield = 2;
    if (season <= 1946 && (location == "Green Bay" || location == "Notre Dame")) plan.FullHouseBackfield = 3;
  }

  // Green Bay's home field of its early decades.
  if (location == "Green Bay" && season > 1924 && season < 1965 && plan.HistoricStadiumMarker != 199) {
    plan.HistoricStadiumMarker = 199;
    if (const int park = LastParkNamed("City Stadium"); park > 0) {
      League.SlotTeam[s].HomePark = static_cast<int16_t>(park);
    }
  }

  // Nickel and dime choices follow the front of the first flex defence.
  if (type != "D" && plan.DefenseChoicesMarker != 99) {
    plan.DefenseChoicesMarker = 99;
    if (plan.DefenseFormationChoices[1] == 2) {
      Replace(plan.DefenseFormationSlots, 5, 4);
      Replace(plan.DefenseFormationSlots, 9, 8);
    } else {
      Replace(plan.DefenseFormationSlots, 4, 5);
      Replace(plan.DefenseFormationSlots, 8, 9);
    }
  }

  // The human coach's fourth-and-long shotgun table starts empty.
  if (plan.ShotgunHumanMarker != 99) {
    plan.ShotgunHumanMarker = 99;
    plan.ShotgunHumanCoach.Fill(0);
  }

  if (plan.RankCoverMarker != 99) {
    plan.RankCoverMarker = 99;
    plan.RankCover = 2;
  }

  if (plan.CoverMinimumsMarker != 99 || plan.CoverTightEndWithCbRatingMinimum > 10 ||
      plan.CoverTightEndWithCbAverageMinimum > 20) {
    plan.CoverMinimumsMarker = 99;
    plan.CoverTightEndWithCbRatingMinimum = 8;
    plan.CoverTightEndWithCbAverageMinimum = 15;
  }

  // Uniform and coach pictures named after the team and its coach.
  if (plan.UniformNamesMarker != 33) {
    plan.UniformNamesMarker = 33;
    plan.UniformImageFiles[1] = "Uni-Road-" + location + ".jpg";
    plan.UniformImageFiles[2] = "Uni-Home-" + location + ".jpg";
  }

  if (plan.CoachPhotoMarker != 33) {
    plan.CoachPhotoMarker = 33;
    plan.CoachPhotoFile = Trim(team.CoachName) + ".jpg";
  }

  // Flex formations that name no formation get the standard ones.
  if (plan.FlexFormationsMarker != 123 || !FlexFormationsValid(plan)) {
    plan.FlexFormationsMarker = 123;
    plan.RotateFlexOffenses = 0;
    plan.RotateFlexDefenses = 0;
    for (int i = 1; i <= 3; ++i) plan.OffenseFormationChoices[i] = 3;
    plan.DefenseFormationChoices[1] = 1;
    plan.DefenseFormationChoices[2] = 2;
    // An upgrade that did not land stays unmarked on disk: the next load makes it again.
    (void)WriteGamePlan(t, plan);
  }

  if (plan.SpecialFormationMarker != 99) {
    plan.SpecialFormationMarker = 99;
    for (uint8_t& f : plan.OffenseSpecialFormation) {
      if (f == 5) f = 6;
    }
    // An upgrade that did not land stays unmarked on disk: the next load makes it again.
    (void)WriteGamePlan(t, plan);
  }

  // The defence to switch to against each offensive formation.
  const uint8_t overrideVersion = season < 1960 ? 123 : 22;
  if (plan.FormationOverrideVersion != overrideVersion) {
    plan.FormationOverrideVersion = overrideVersion;
    RebuildFormationOverrides(plan);
  }

  if (plan.OverrideFlagMarker != 177) {
    plan.OverrideFlagMarker = 177;
    plan.ApplyOverrideToHumanCoach = 1;
  }

  // Special-situation formations of the first half.
  if (plan.SpecialFormationsClippedMarker != 99) {
    plan.SpecialFormationsClippedMarker = 99;
    for (int score = 0; score <= 10; ++score) {
      if (score != 4 && score != 5) plan.OffenseSpecialFormation[SpecialSituationCell(1, score)] = 0;
      for (int time = 0; time <= 1; ++time) {
        uint8_t& f = plan.OffenseSpecialFormation[SpecialSituationCell(time, score)];
        if (f >= 5 && f <= 7) f = 4;
      }
    }
  }

  if (plan.DefenseWeightsMarker != 8) {
    plan.DefenseWeightsMarker = 8;
    OutsideGameSession outside;
    TeamLoadServices.AdjustDefenseCallWeights();
  }

  // Short-yardage situations played from the 4-2 nickel weigh the run call from the basic
  // and pass calls.
  if (plan.GoalLineWeightsMarker != 99) {
    plan.GoalLineWeightsMarker = 99;
    for (int down = 1; down <= 4; ++down) {
      const int lastBucket = 6 - down;  // down 1: buckets 1..5, down 4: buckets 1..2
      for (int bucket = 1; bucket <= lastBucket; ++bucket) {
        const int sit = SituationCell(down, bucket);
        if (plan.DefenseFormationSlots[ChoiceCell(1, sit)] != 5) continue;
        const double basic = plan.DefenseCallWeights[ChoiceCell(BasicCall, sit)];
        const double pass = plan.DefenseCallWeights[ChoiceCell(PassCall, sit)];
        plan.DefenseCallWeights[ChoiceCell(RunCall, sit)] = ToByte((2 * basic + pass) / 25);
      }
    }
    // An upgrade that did not land stays unmarked on disk: the next load makes it again.
    (void)WriteGamePlan(t, plan);
  }

  // Every load: current formations that do not exist.
  if (plan.BaseOffenseFormation == 0 || plan.BaseOffenseFormation > 12) plan.BaseOffenseFormation = 1;
  if (plan.BaseDefenseFormation == 0 || plan.BaseDefenseFormation > 15) plan.BaseDefenseFormation = 1;

  // Free-safety slot of each defensive formation with four backs or more.
  if (plan.FreeSafetyMarker != 123) {
    plan.FreeSafetyMarker = 123;
    for (int f = 1; f <= DefenseFormationCount; ++f) {
      const int front = Formations.DefenseFormationLinemen[f] + Formations.DefenseFormationLinebackers[f];
      plan.FreeSafetySlots[f] = static_cast<uint8_t>(Formations.DefenseFormationBacks[f] > 3 ? front + 4 : 0);
    }
  }

  if (plan.OtherTwoBackSetMarker != 99) {
    plan.OtherTwoBackSetMarker = 99;
    plan.OtherTwoBackSetOption.Fill(season <= 1970 ? 0 : season <= 1979 ? 1 : 2);
  }

  // Every load: no stack defence as the third choice of third and fourth down with four to
  // eleven yards to go.
  for (int down = 3; down <= 4; ++down) {
    for (int bucket = 4; bucket <= 5; ++bucket) {
      const int sit = SituationCell(down, bucket);
      uint8_t& third = plan.DefenseFormationSlots[ChoiceCell(3, sit)];
      if (third >= 11 && third <= 15) third = plan.DefenseFormationSlots[ChoiceCell(1, sit)];
    }
  }

  // Depth charts and lineups generated once for the plan.
  if (plan.DefaultLineupsMarker != 85) {
    plan.DefaultLineupsMarker = 85;
    GenerateDefaultLineups(t, s);
  }

  if (plan.RunPercentMarker != 66) {
    plan.RunPercentMarker = 66;
    RaiseRunPercentages(plan);
  }

  if (plan.CornerSwapMarker != 99) {
    plan.CornerSwapMarker = 99;
    plan.CbMatch = season < 1970 ? 1 : 0;
    const uint8_t swap = season >= 1970 ? 2 : 0;
    plan.CornerbackSwapOption.Fill(swap);
    plan.SwapDefensiveEndsOption.Fill(swap);
    plan.SwapOutsideLinebackersOption.Fill(swap);
  }

  // Every load: the five-receiver set is no base formation.
  if (plan.BaseOffenseFormation == 0 || plan.BaseOffenseFormation == 8) plan.BaseOffenseFormation = 1;

  if (plan.DefenseSpecialMarker != 33) {
    plan.DefenseSpecialMarker = 33;
    plan.DefenseSpecialAdjust[SpecialSituationCell(4, 2)] = 1;
  }

  if (plan.NextGameMarker != 22) {
    plan.NextGameMarker = 22;
    plan.NextGameOffenseRun = 5;
    plan.NextGameDefenseRun = 5;
  }

  if (plan.FourthDownMarker != 199) {
    plan.FourthDownMarker = 199;
    DefaultFourthDownTable(plan, season);
  }

  if (plan.QuickDefenseMarker != 15) {
    plan.QuickDefenseMarker = 15;
    OutsideGameSession outside;
    TeamLoadServices.SetDefaultQuickDefenses();
  }

  if (plan.LockShotgunMarker != 99) {
    plan.LockShotgunMarker = 99;
    plan.LockShotgun = season <= 1979 ? 0 : 1;
  }
}

}  // namespace gv
