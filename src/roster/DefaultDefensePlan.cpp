// The default defensive half of a game plan: it follows the era's run share rather than the
// team's own offence, and takes its blitz level from the pass rush of the team's linebackers
// and backs. With it the fourth-down reset and the one-time run-defence boost.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>
#include <string>

#include "league/Formations.h"
#include "league/GamePlanCells.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "roster/GamePlanBuilding.h"
#include "roster/GamePlanDefaults.h"

namespace gv {

namespace {

// Expected run share multiplier of each down (rows) and to-go bucket (columns).
constexpr double RunExpectationByCell[4][7] = {
    {2.06, 1.72, 1.3, 1.27, 1.08, 0.87, 0.55},
    {1.27, 1.21, 1.16, 1.08, 0.65, 0.25, 0.05},
    {1.8, 1.2, 0.3, 0.15, 0.05, 0, 0},
    {1.9, 0.7, 0.1, 0.01, 0, 0, 0},
};

// Basic-call weight of each down (1st, 2nd, 3rd and 4th) and to-go bucket.
constexpr double BasicWeightByCell[3][7] = {
    {15, 25, 55, 60, 55, 35, 20},
    {30, 35, 39, 50, 32, 17, 10},
    {35, 35, 20, 12, 7, 4, 2},
};

// Defensive adjustment code of each time bucket (rows) and score bucket (columns).
constexpr uint8_t SpecialAdjust[8][11] = {
    {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 4},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5},
    {0, 0, 0, 1, 1, 2, 0, 0, 0, 0, 4},
    {0, 0, 0, 1, 2, 2, 0, 0, 4, 4, 5},
    {0, 0, 2, 2, 3, 3, 0, 4, 5, 6, 8},
    {0, 2, 2, 7, 7, 7, 0, 4, 6, 8, 8},
    {0, 2, 7, 7, 7, 7, 0, 6, 8, 8, 8},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// The defences the plan switches to against more receivers: nickel, dime, quarter and the
// stack against heavy run situations, by the base formation and its era.
struct FormationRoles {
  uint8_t Base, Nickel, Dime, Quarter, Stack;
};

FormationRoles RolesFor(uint8_t base, int season) {
  FormationRoles r{base, 5, 8, 10, 11};
  if (base == 2) r.Nickel = 4;
  if (base == 3) r.Nickel = 6;
  if (base == 1) r.Dime = 9;
  if (base == 2) r.Stack = 12;
  if (season <= 1959) {
    r.Nickel = r.Dime = r.Quarter = r.Stack = base;
  } else if (season <= 1970) {
    r.Dime = r.Nickel;
    r.Quarter = r.Nickel;
    r.Nickel = base;
    r.Stack = base;
  } else if (season <= 1979) {
    r.Quarter = r.Dime;
    r.Dime = r.Nickel;
    r.Nickel = base;
  }
  return r;
}

int CountPuntReturnersOverNine() {
  const int s = League.CurrentTeamSlot;
  int count = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    if (plans::OwnPlayer(p) && League.SlotPlayerStats[1][s][p].PuntReturns > 9) ++count;
  }
  return count;
}

// The pass-rush strength of the players off the line, each measured in his own season.
double BlitzStrength(const std::string& type) {
  const int s = League.CurrentTeamSlot;
  double strength = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    if (!plans::OwnPlayer(p)) continue;
    const std::string pos = Trim(League.SlotPlayerIds[s][p].DefensePosition);
    if (IsOneOf(pos, {"DL", "DE", "DT"})) continue;
    const PlayerSeasonStats& real = League.SlotPlayerStats[1][s][p];
    const int passRush = League.SlotPlayerRatings[s][p].PassRush;
    const int year = real.SeasonYearOffset + 1850;
    if (year <= 1960) {
      strength += passRush * 2.5;
    } else if (year <= 1976) {
      strength += passRush * 3.0;
    } else if (year <= 1981) {
      strength += passRush * 3.5;
    } else {
      strength += real.Sacks;
    }
    if (pos == "OLB" && passRush == 0) strength += 1.5;
  }
  if (type == "D") strength *= (200 + LeagueTables.EraLeagueSizePercent) / 300;
  return strength;
}

// Blitz level 0..4 of a blitz strength; a strength between two bands takes the lower level.
uint8_t BlitzLevel(double strength, int season) {
  double level = 4;
  if (strength < 3) {
    level = 0;
  } else if (strength < 11) {
    level = 1;
  } else if (strength < 18) {
    level = 2;
  } else if (strength <= 23) {
    level = 3;
  }
  if (season <= 1960) {
    level *= 0.8;
  } else if (season <= 1970) {
    level *= 0.85;
  } else if (season <= 1980) {
    level *= 0.9;
  }
  return ToByte(std::min(level, 4.0));
}

double RunExponent(int eraPercent) {
  if (eraPercent <= 42) return 1.35;
  if (eraPercent <= 44) return 1.15;
  if (eraPercent >= 48) return 0.85;
  if (eraPercent >= 46) return 0.95;
  return 1;
}

// The five formation choices of a cell by its pass and run weights.
void StoreFormationSlots(TeamGamePlan& plan, const FormationRoles& r, double pass, double run, int d, int b,
                         int cell) {
  const uint8_t G = r.Base, N = r.Nickel, D = r.Dime, Q = r.Quarter, S = r.Stack;
  std::array<uint8_t, 5> slots{G, G, G, G, G};
  const bool wide = (d >= 3 && b >= 5) || d == 2;
  const bool veryLong = d >= 3 && b == 7;
  if (pass >= 80) {
    slots = veryLong ? std::array<uint8_t, 5>{Q, Q, Q, Q, Q}
            : wide   ? std::array<uint8_t, 5>{N, D, D, Q, Q}
                     : std::array<uint8_t, 5>{N, N, N, D, D};
  } else if (pass >= 70) {
    slots = veryLong ? std::array<uint8_t, 5>{D, Q, Q, D, Q}
            : wide   ? std::array<uint8_t, 5>{N, N, D, D, Q}
                     : std::array<uint8_t, 5>{G, N, N, N, D};
  } else if (pass >= 60) {
    slots = veryLong ? std::array<uint8_t, 5>{N, N, D, N, D}
            : wide   ? std::array<uint8_t, 5>{N, N, N, N, D}
                     : std::array<uint8_t, 5>{G, G, N, N, N};
  } else if (pass >= 5) {
    if ((run >= 40 && d >= 3 && b <= 3) || (run >= 30 && d >= 3 && b <= 2) || (run >= 60 && d >= 2 && b <= 4) ||
        (run >= 50 && d >= 2 && b <= 3)) {
      slots[4] = S;
    }
    if (run < 35 && b >= 6) slots[4] = N;
  } else if (pass == 0) {
    if ((run >= 30 && d >= 3 && b <= 3) || (run >= 20 && d >= 3 && b <= 2) || (run >= 50 && d >= 2 && b <= 4) ||
        (run >= 40 && d >= 2 && b <= 3)) {
      slots[4] = S;
    }
    if ((run >= 70 && d >= 3 && b <= 3) || (run >= 60 && d >= 3 && b <= 2) || (run >= 80 && d >= 2 && b <= 4) ||
        (run >= 70 && d >= 2 && b <= 3)) {
      slots[3] = S;
    }
  }
  auto isSpread = [](uint8_t f) { return f >= 4 && f <= 10; };
  if (run > 0 && isSpread(slots[0])) slots[0] = G;
  if (run > 5 && isSpread(slots[1])) slots[1] = G;
  for (int k = 1; k <= 5; ++k) plan.DefenseFormationSlots[ChoiceCell(k, cell)] = slots[static_cast<std::size_t>(k - 1)];
}

// Call weights and formations of one down and distance (step 10).
void BuildCell(TeamGamePlan& plan, const FormationRoles& roles, int eraPercent, int d, int b) {
  const int cell = SituationCell(d, b);
  double r = std::clamp(eraPercent * RunExpectationByCell[d - 1][b - 1], 0.0, 100.0);
  if ((d >= 3 && b >= 5) || (d == 2 && b == 7)) r = 0;
  double k = BasicWeightByCell[std::min(d, 3) - 1][b - 1];
  if (d == 4) k *= 0.9;
  k = std::clamp(k, 0.0, 100.0);
  if (d >= 3 && b == 1) r *= 1.7;
  if (d == 2 && (b == 4 || b == 5)) r *= 0.7;
  if (d == 1 && b >= 5) r *= 0.6;

  const double open = 100 - k;
  const double u = std::clamp(open * std::pow(r / 100, RunExponent(eraPercent)), 0.0, open);
  const double p = static_cast<double>(RoundEven(open - u));
  const double basic = std::clamp(100 - u - p, 0.0, 100.0);

  auto weight = [&plan, cell](int call) -> uint8_t& { return plan.DefenseCallWeights[ChoiceCell(call, cell)]; };
  weight(BasicCall) = ToByte(basic);
  weight(RunCall) = ToByte(u);
  weight(PassCall) = b == 1 ? 0 : ToByte(p);
  weight(PreventCall) = 0;
  weight(GoalLineCall) = 0;

  StoreFormationSlots(plan, roles, p, u, d, b, cell);

  const double run = weight(RunCall);
  if (b == 1) weight(GoalLineCall) = ToByte(1.5 * run);
  if (b == 2) weight(GoalLineCall) = ToByte(0.75 * run);

  const double pass = weight(PassCall);
  double prevent = 0;
  if (d == 1 && b >= 6) prevent = 0.1 * pass;
  if (d == 2 && b >= 6) prevent = 0.2 * pass;
  if (d >= 3 && b >= 5) prevent = 0.3 * pass;
  if (d >= 3 && b >= 6) prevent = 0.5 * pass;
  weight(PreventCall) = ToByte(std::min(prevent, 50.0));

  if (roles.Base >= 4 && roles.Base <= 10) {
    weight(RunCall) = 0;
    weight(GoalLineCall) = 0;
  } else if (roles.Base >= 11 && roles.Base <= 15) {
    weight(PassCall) = ToByte(0.5 * pass);
    weight(PreventCall) = 0;
  }
}

void StoreSpecialSituations(TeamGamePlan& plan, int season) {
  for (int t = 0; t <= 7; ++t) {
    for (int s = 0; s <= 10; ++s) {
      const uint8_t code = SpecialAdjust[t][s];
      uint8_t formation = 0;
      if (code >= 4 && code <= 6) formation = 4;
      if (code == 8) formation = 8;
      if (season < 1970) formation = 0;
      plan.DefenseSpecialAdjust[SpecialSituationCell(t, s)] = code;
      plan.DefenseSpecialFormation[SpecialSituationCell(t, s)] = formation;
    }
  }
}

}  // namespace

void ProgramComputerDefense() {
  TeamGamePlan* found = plans::SlotPlan();
  if (found == nullptr) return;
  TeamGamePlan& plan = *found;
  plans::SituationKeysScope keys;
  const TeamRecord& team = League.SlotTeam[League.CurrentTeamSlot];
  const int season = team.SeasonYear;
  const std::string type = Trim(team.TeamType);

  // 1, 2. Fixed settings and the special teams.
  plan.CoverTightEndWithCbRatingMinimum = 8;
  plan.CoverTightEndWithCbAverageMinimum = 15;
  plan.OnsideKick = 2;
  plan.SidelinePunt = 2;
  plan.EndZoneKickReturn = 2;
  plan.BlockPunts = 2;
  plan.AttemptLongFieldGoals = 2;
  plan.DeepPuntReturners = season <= 1985 && CountPuntReturnersOverNine() > 1 ? 2 : 1;
  plan.NextGameDefenseRun = 5;
  plan.CbMatch = 0;
  plan.ApplyOverrideToHumanCoach = 1;

  // 3. Base formation by era.
  uint8_t base = plan.BaseDefenseFormation;
  if (base == 0 || base > 14) base = 1;
  if (season >= 1920 && season <= 1933) {
    base = 15;
  } else if (season >= 1934 && season <= 1949) {
    base = 14;
  } else if (season >= 1950 && season <= 1956) {
    base = 3;
  } else if (season >= 1957 && season <= 1965) {
    base = 1;
  }
  plan.BaseDefenseFormation = base;
  if (season <= 1965) {
    plan.DefenseFormationChoices[1] = base;
    plan.DefenseFormationChoices[2] = base;
  }
  const FormationRoles roles = RolesFor(base, season);

  // 4, 5. Blitz levels.
  const uint8_t blitz = BlitzLevel(BlitzStrength(type), season);
  plan.Blitz1Option.Fill(blitz);
  plan.Blitz2Option.Fill(blitz);
  plan.Blitz3Option.Fill(blitz);
  plan.Blitz4PlusOption.Fill(blitz);
  plan.DbBlitzOption.Fill(2);

  // 6, 7. Options of every cell and the goal line.
  for (SituationTable* option :
       {&plan.ManCoverageOption, &plan.VaryCoverDepthOption, &plan.LineSlantOption, &plan.KeyRunnersOption,
        &plan.DoubleReceiverOption, &plan.DoubleTwoReceiversOption, &plan.RunVsThreeBacksOption, &plan.QbSpyOption,
        &plan.AggressiveOption, &plan.ConservativeOption}) {
    option->Fill(2);
  }
  plan.CornerbackSwapOption.Fill(1);
  plan.SwapDefensiveEndsOption.Fill(0);
  plan.SwapOutsideLinebackersOption.Fill(0);
  if (plans::EraYearOr2016(season, 1920, 2050) < 1970) {
    plan.CornerbackSwapOption.Fill(0);
    plan.CbMatch = 1;
  }
  plan.Goalline = 10;

  // 8. The defence to switch to against three, four and five receivers.
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    uint8_t override = 0;
    switch (Formations.OffenseFormationReceivers[f]) {
      case 3:
        override = roles.Nickel;
        break;
      case 4:
        override = Formations.OffenseFormationTightEnds[f] == 1 ? roles.Quarter : roles.Dime;
        break;
      case 5:
        override = roles.Quarter;
        break;
      default:
        break;
    }
    // A role that is the base formation itself (the early eras) is no switch at all.
    plan.FormationOverrides[f] = override == roles.Base ? 0 : override;
  }

  // 9, 10. Call weights and formations of every down and distance.
  plan.DefenseCallWeights.Fill(0);
  const int eraPercent =
      static_cast<int>(Int(plans::EraRunShare(plans::EraYearOr2016(season, 1920, 2100)) * 100 + 0.5));
  for (int down = 1; down <= 4; ++down) {
    for (int bucket = 1; bucket <= 7; ++bucket) {
      Game.PlanDown = down;
      Game.ToGoBucket = bucket;
      BuildCell(plan, roles, eraPercent, down, bucket);
    }
  }

  // 11, 12. Field position and special situations.
  plan.DefenseFieldPositionAdjust.Fill(0);
  plan.DefenseFieldPositionAdjust[0] = 1;
  plan.DefenseFieldPositionAdjust[3] = 1;
  plan.DefenseFieldPositionAdjust[4] = 1;
  plan.DefenseFieldPositionAdjust[5] = 2;
  StoreSpecialSituations(plan, season);

  // 13. The one-time run-defence boost of a plan built for the first time.
  keys.Restore();
  if (plan.DefenseWeightsMarker != 8) {
    plan.DefenseWeightsMarker = 8;
    AdjustDefenseCallWeights();
  }
}

void ResetFourthDownTable() {
  if (TeamGamePlan* plan = plans::SlotPlan()) plan->FourthDownTable.Fill(2);
}

void AdjustDefenseCallWeights() {
  TeamGamePlan* plan = plans::SlotPlan();
  if (plan == nullptr) return;
  for (int s = 0; s < SituationCount; ++s) {
    uint8_t& run = plan->DefenseCallWeights[ChoiceCell(RunCall, s)];
    double factor = 2.5;
    if (run > 50) {
      factor = 1.1;
    } else if (run > 40) {
      factor = 1.2;
    } else if (run > 30) {
      factor = 1.3;
    } else if (run > 20) {
      factor = 1.7;
    } else if (run > 10) {
      factor = 2;
    }
    run = ToByte(run * factor);
  }
  for (int down = 1; down <= 4; ++down) {
    uint8_t& pass = plan->DefenseCallWeights[ChoiceCell(PassCall, SituationCell(down, 1))];
    if (pass < 2) pass = ToByte(0.7 * plan->DefenseCallWeights[ChoiceCell(PassCall, SituationCell(down, 2))]);
  }
}

}  // namespace gv
