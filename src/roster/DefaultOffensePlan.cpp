// The default offensive half of a game plan, built from the team's own real season (how
// often it ran, how its quarterbacks scrambled, its tight ends and receivers) and its era.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <array>
#include <string>

#include "league/Formations.h"
#include "league/GamePlanCells.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "roster/GamePlanBuilding.h"
#include "roster/GamePlanDefaults.h"

namespace gv {

namespace {

// Run-share multiplier of each down (rows) and to-go bucket (columns).
constexpr double RunShareByCell[4][7] = {
    {2.06, 1.72, 1.3, 1.27, 1.08, 0.87, 0.55},
    {1.37, 1.31, 1.26, 1.08, 0.81, 0.61, 0.25},
    {1.74, 0.7, 0.3, 0.47, 0.38, 0.25, 0.07},
    {1.96, 0.71, 0.45, 0.06, 0, 0, 0},
};

// Long-yardage damping: a run share above the threshold is multiplied by the factor once.
struct Damping {
  double Above, Factor;
};
constexpr Damping NoDamping{1000, 1};
constexpr Damping DampingByCell[4][7] = {
    {NoDamping, NoDamping, NoDamping, NoDamping, NoDamping, {60, 0.7}, {55, 0.6}},
    {NoDamping, NoDamping, NoDamping, {40, 0.7}, {35, 0.7}, {30, 0.6}, {25, 0.6}},
    {NoDamping, NoDamping, {25, 0.7}, {20, 0.7}, {15, 0.6}, {10, 0.6}, {5, 0.5}},
    {NoDamping, NoDamping, {25, 0.7}, {20, 0.7}, {15, 0.6}, {10, 0.6}, {5, 0.5}},
};

// The cap of the run share by bucket for the seasons up to 1935, times the era's run share.
constexpr double EarlySeasonCap[7] = {1.25, 1.2, 1.15, 1.1, 1.05, 0.75, 0.6};

// Base kind weights of a cell: Draw, Inside, Outside; Screen, Short, Medium, Long, Bomb.
// Rows: 1st down, 2nd down, 3rd and 4th down; columns the to-go buckets.
struct KindWeights {
  double Draw, Inside, Outside, Screen, Short, Medium, Long, Bomb;
};
constexpr KindWeights BaseKindWeights[3][7] = {
    {{0, 77, 2, 0, 14, 7, 0, 0},
     {4, 64, 2, 0, 20, 10, 0, 0},
     {4, 53, 5, 1, 20, 16, 2, 1},
     {3, 43, 7, 2, 19, 22, 3, 1},
     {2, 36, 7, 4, 17, 22, 10, 2},
     {4, 20, 10, 9, 19, 29, 7, 1},
     {6, 10, 3, 19, 19, 29, 12, 5}},
    {{2, 50, 2, 3, 15, 18, 8, 1.2},
     {2, 44, 7, 3, 21, 16, 6, 1},
     {2, 38, 9, 4, 21, 21, 5, 1},
     {2, 32, 11, 5, 21, 25, 4, 1},
     {3, 23, 12, 7, 17, 32, 4, 1},
     {5, 15, 8, 10, 14, 37, 8, 1},
     {8, 10, 6, 15, 12, 39, 10, 2}},
    {{2, 61, 4, 2, 13, 14, 3, 1},
     {3, 30, 7, 10, 26, 20, 3, 1},
     {3, 19, 7, 15, 28, 32, 3, 1},
     {3, 8, 6, 16, 26, 44, 3, 1},
     {3, 5, 4, 11, 12, 58, 8, 1},
     {4, 4, 36, 6, 6, 45, 28, 2},
     {8, 3, 2, 10, 5, 45, 32, 3}},
};

// The trick-run weight's factor by down and bucket.
constexpr double TrickRunByCell[4][7] = {
    {1.3, 1.3, 1.3, 1.3, 1.1, 0.2, 0.2},
    {1.2, 1.2, 1.2, 1, 0.1, 0.1, 0.1},
    {1, 0.2, 0.2, 0.05, 0.05, 0.05, 0.05},
    {0.1, 0.05, 0.05, 0.01, 0.01, 0.01, 0.01},
};

// Offensive adjustment code of each time bucket (rows) and score bucket (columns).
constexpr uint8_t SpecialAdjust[8][11] = {
    {0, 0, 0, 0, 0, 4, 0, 0, 0, 1, 1},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {0, 0, 0, 0, 4, 5, 0, 0, 1, 2, 2},
    {0, 0, 0, 4, 4, 5, 0, 1, 2, 2, 2},
    {0, 0, 5, 5, 8, 8, 1, 2, 2, 2, 2},
    {0, 5, 5, 8, 8, 8, 2, 3, 3, 7, 7},
    {0, 5, 8, 8, 8, 8, 2, 3, 7, 7, 7},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// The team's real-season totals the plan is built from (its own players only).
struct TeamTotals {
  double Rushes = 0;          // R: quarterbacks' rushes at 20 %
  double PassPlays = 0;       // P: attempts, sacks and 80 % of the quarterbacks' rushes
  double QbRushes = 0;        // Q
  double QbPasses = 0;        // QP
  double ReceiverRuns = 0;    // V
  double OtherPasses = 0;     // N: passes of receivers and backs, times 1.1
  int TightEnds = 0;          // T
  int Catches10 = 0;          // C10: receivers with more than 9 receptions
  int Catches20 = 0;          // C20: receivers with more than 19
};

TeamTotals GatherTeamTotals() {
  TeamTotals t;
  const int s = League.CurrentTeamSlot;
  for (int p = 1; p <= RosterSize; ++p) {
    if (!plans::OwnPlayer(p)) continue;
    const std::string pos = Trim(League.SlotPlayerIds[s][p].OffensePosition);
    const PlayerSeasonStats& real = League.SlotPlayerStats[1][s][p];
    const double rushes = real.RushAttempts;
    const double catches = real.Receptions;
    const double passes = real.PassAttempts;
    const bool quarterback = pos == "QB";
    t.Rushes += quarterback ? 0.2 * rushes : rushes;
    t.PassPlays += passes + real.TimesSacked + (quarterback ? 0.8 * rushes : 0);
    if (quarterback) {
      t.QbRushes += rushes;
      t.QbPasses += passes;
    }
    if (IsOneOf(pos, {"WR", "TE-WR", "TE"})) t.ReceiverRuns += 3 * rushes;
    if (pos == "RB-WR" && rushes > catches / 2) t.ReceiverRuns += rushes / 2;
    if (IsOneOf(pos, {"WR", "TE-WR", "TE", "RB", "RB-WR"})) t.OtherPasses += 1.1 * passes;
    if (IsOneOf(pos, {"TE", "TE-WR"}) || (pos == "HB" && rushes < catches)) ++t.TightEnds;
    if (IsOneOf(pos, {"WR", "RB-WR", "TE-WR"}) && catches > 2) {
      if (catches > 9) ++t.Catches10;
      if (catches > 19) ++t.Catches20;
    }
  }
  return t;
}

// The base run share B of the team, before the down and distance (steps 3 to 5).
double BaseRunShare(TeamTotals& t, const std::string& type, int season, double eraShare) {
  double x = t.Rushes / (t.PassPlays + t.Rushes + 0.1) * 100;
  if (x <= 10) {
    x = 25;
    t.Rushes = 25;
  }
  if (type != "C" && x > 90) x = 90;
  if (t.Rushes < 1) t.Rushes = 1;
  if (x > eraShare + 12) x = eraShare + 12;
  x = (2 * x + 42) / 3;
  if (season <= 1933) return 1.35 * x + 4;
  if (season <= 1950) return 1.15 * x + 4;
  if (season <= 1959) return 1.12 * x + 3;
  if (season <= 1969) return 1.08 * x + 2;
  if (season <= 1978) return 1.04 * x + 1;
  return x;
}

// The run share of one cell (step 6.1 to 6.3), before it is clamped and stored.
double CellRunShare(double base, double eraShare, int down, int bucket, int season) {
  double x = std::min(base * RunShareByCell[down - 1][bucket - 1], 95.0);
  if (eraShare > 54) x *= 1.03;
  if (eraShare > 48) x *= 1.03;
  if (eraShare < 43) x *= 0.94;
  if (bucket > 1) x = std::min(x, 90.0);
  const Damping& damp = DampingByCell[down - 1][bucket - 1];
  if (x > damp.Above) x *= damp.Factor;
  if (season <= 1935) x = std::min(x, EarlySeasonCap[bucket - 1] * eraShare);
  return std::clamp(x, 0.0, 99.0);
}

void StoreKindWeights(TeamGamePlan& plan, const TeamTotals& t, int down, int bucket, int cell) {
  KindWeights w = BaseKindWeights[std::min(down, 3) - 1][bucket - 1];
  if (down == 4) {
    if (bucket == 1) {
      w.Inside *= 2;
    } else {
      w.Draw *= 0.3;
      w.Inside *= 0.2;
      w.Outside *= 0.2;
      if (bucket >= 5) {
        w.Medium *= 1.2;
        w.Long *= 1.2;
      }
    }
  }
  w.Draw *= 0.45;
  w.Outside *= 1.25;
  w.Screen *= 1.75;
  w.Short *= 0.9;

  double trickPass = t.OtherPasses / (1 + 1.9 * t.PassPlays) * 100;
  w.Medium -= trickPass;
  if (w.Screen > w.Short) w.Screen = w.Short;
  for (double* v : {&w.Draw, &w.Inside, &w.Outside, &w.Screen, &w.Short, &w.Medium, &w.Long, &w.Bomb, &trickPass}) {
    *v = std::min(*v, 100.0);
  }
  const double trickRun =
      std::min(7.0, t.ReceiverRuns / (1 + t.Rushes) * 100) * TrickRunByCell[down - 1][bucket - 1];
  for (double* v : {&w.Screen, &w.Short, &w.Medium, &w.Long, &w.Bomb}) *v = std::max(*v, 0.0);

  plan.RunTypeWeights[ChoiceCell(DrawRun, cell)] = ToByte(w.Draw);
  plan.RunTypeWeights[ChoiceCell(InsideRun, cell)] = ToByte(w.Inside);
  plan.RunTypeWeights[ChoiceCell(OutsideRun, cell)] = ToByte(w.Outside);
  plan.RunTypeWeights[ChoiceCell(TrickRun, cell)] = ToByte(trickRun);
  plan.PassTypeWeights[ChoiceCell(ScreenPass, cell)] = ToByte(w.Screen);
  plan.PassTypeWeights[ChoiceCell(ShortPass, cell)] = ToByte(w.Short);
  plan.PassTypeWeights[ChoiceCell(MediumPass, cell)] = ToByte(w.Medium);
  plan.PassTypeWeights[ChoiceCell(LongPass, cell)] = ToByte(w.Long);
  plan.PassTypeWeights[ChoiceCell(BombPass, cell)] = ToByte(w.Bomb);
  plan.PassTypeWeights[ChoiceCell(TrickPass, cell)] = ToByte(trickPass);
}

// The five formation choices of a cell (step 6.9). Counts fill the slots from slot 5 down.
void StoreFormationSlots(TeamGamePlan& plan, double runShare, int tightEnds, int season, int cell) {
  OneBased<uint8_t, 5> slots;
  for (int k = 1; k <= 5; ++k) slots[k] = plan.BaseOffenseFormation;
  auto fillFromTop = [&slots](double count, uint8_t formation) {
    const int n = static_cast<int>(std::clamp<long long>(Int(count), 0, 5));
    for (int i = 0; i < n; ++i) slots[5 - i] = formation;
  };
  fillFromTop(0.5 + (43 - runShare) / 8, 4);
  if (Formations.OffenseFormationReceivers[plan.BaseOffenseFormation] > 2) fillFromTop(0.5 + (runShare - 20) / 10, 1);
  fillFromTop(0.5 + (runShare - 50) / 17, season <= 1949 ? 12 : 9);

  if (season <= 1972) {
    const uint8_t eraFormation = season <= 1949 ? 12 : 1;
    for (int k = 1; k <= 5; ++k) slots[k] = eraFormation;
    plan.OffenseFormationChoices[1] = eraFormation;
    plan.OffenseFormationChoices[2] = eraFormation;
    plan.BaseOffenseFormation = eraFormation;
  }

  for (int k = 1; k <= 5; ++k) {
    uint8_t& f = slots[k];
    if ((f <= 4 || f == 12) && tightEnds == 0) {
      f = 6;
    } else if (f == 8 || f == 9) {
      if (tightEnds <= 1) f = tightEnds == 0 ? 6 : 4;
    } else if (f == 10 && tightEnds <= 2) {
      f = tightEnds == 0 ? 6 : tightEnds == 1 ? 4 : 9;
    }
    plan.OffenseFormationSlots[ChoiceCell(k, cell)] = f;
  }
}

uint8_t ShotgunLevel(int season, double base, const std::string& type, const std::string& city) {
  if (season <= 1964) return 0;
  if (season <= 1974) return city == "Dallas" ? 1 : 0;
  if (season <= 1999) return 1;
  int level = 2;
  if (base <= 39) ++level;
  if (base <= 36) ++level;
  if (base >= 42) --level;
  if (type == "D") level = std::min(level, 3);
  return static_cast<uint8_t>(level);
}

uint8_t QbOptionLevel(const TeamTotals& t, const std::string& type, int season) {
  if (t.QbRushes <= 30 || t.QbPasses <= 100) return 0;
  const double ratio = t.QbRushes / t.QbPasses;
  if (type == "C") return ratio > 0.4 ? 2 : ratio > 0.2 ? 1 : 0;
  return season > 2009 && ratio > 0.2 ? 1 : 0;
}

void StoreSpecialSituations(TeamGamePlan& plan, int season) {
  for (int t = 0; t <= 7; ++t) {
    for (int s = 0; s <= 10; ++s) {
      const uint8_t code = SpecialAdjust[t][s];
      uint8_t formation = 0;
      if (code >= 4 && code <= 6) {
        formation = (t <= 1 && s != 3 && s != 4) ? 0 : 5;
      } else if (code == 8) {
        formation = 6;
      }
      if (formation == 5 && t >= 3) formation = 6;
      if (season <= 1977) formation = 0;
      plan.OffenseSpecialAdjust[SpecialSituationCell(t, s)] = code;
      plan.OffenseSpecialFormation[SpecialSituationCell(t, s)] = formation;
    }
  }
}

// Fewer formations of three, four and five receivers for a team without the receivers.
void FitFormationsToReceivers(TeamGamePlan& plan, const TeamTotals& t) {
  for (int cell = 0; cell < SituationCount; ++cell) {
    for (int k = 1; k <= 5; ++k) {
      uint8_t& f = plan.OffenseFormationSlots[ChoiceCell(k, cell)];
      if (t.Catches10 < 5 && f == 8) f = 6;
      if (t.Catches10 < 4 || t.Catches20 < 3) {
        if (f == 6 || f == 7) f = 4;
        if (k == 3 && t.Catches20 < 2) f = 1;
      }
      if (t.Catches10 < 3 || t.Catches20 < 2) {
        if (f == 4) f = 1;
        if (k == 3 && t.Catches20 < 1) f = 1;
      }
    }
  }
}

// The run-percentage raise with late downs made pass downs and the late-down runs shifted
// toward draws, and the third-and-long screens (steps 10 to 13).
void RaiseRunPercentagesAndLateDownPasses(TeamGamePlan& plan) {
  for (uint8_t& run : plan.RunPercent) run = ToByte(std::min(run * 1.03, 100.0));
  for (int bucket = 2; bucket <= 7; ++bucket) {
    const double second = plan.RunPercent[SituationCell(2, bucket)];
    plan.RunPercent[SituationCell(3, bucket)] = ToByte(0.35 * second);
    plan.RunPercent[SituationCell(4, bucket)] = ToByte(0.15 * second);
  }
  for (int bucket = 3; bucket <= 7; ++bucket) {
    for (int down = 3; down <= 4; ++down) {
      const int cell = SituationCell(down, bucket);
      uint8_t& draw = plan.RunTypeWeights[ChoiceCell(DrawRun, cell)];
      uint8_t& inside = plan.RunTypeWeights[ChoiceCell(InsideRun, cell)];
      uint8_t& outside = plan.RunTypeWeights[ChoiceCell(OutsideRun, cell)];
      const double sum = draw + inside + outside;
      draw = ToByte(0.7 * sum);
      inside = ToByte(0.2 * sum);
      outside = ToByte(0.1 * sum);
    }
  }
  plan.ScreenUpgradeMarker = 99;
  for (int bucket = 6; bucket <= 7; ++bucket) {
    const int cell = SituationCell(3, bucket);
    uint8_t& screen = plan.PassTypeWeights[ChoiceCell(ScreenPass, cell)];
    uint8_t& shortPass = plan.PassTypeWeights[ChoiceCell(ShortPass, cell)];
    uint8_t& longPass = plan.PassTypeWeights[ChoiceCell(LongPass, cell)];
    if (screen < 0.3 * longPass) {
      screen = ToByte(screen * 2.0);
      shortPass = ToByte(shortPass * 1.5);
      longPass = ToByte(longPass * 0.5);
    }
  }
}

}  // namespace

void ProgramComputerOffense() {
  TeamGamePlan* found = plans::SlotPlan();
  if (found == nullptr) return;
  TeamGamePlan& plan = *found;
  plans::SituationKeysScope keys;
  const int slot = League.CurrentTeamSlot;
  const TeamRecord& team = League.SlotTeam[slot];
  const int season = team.SeasonYear;
  const std::string type = Trim(team.TeamType);
  const int teamNumber = League.SlotTeamNumber[slot];
  const std::string city = teamNumber <= MaxTeamNumber ? Trim(League.TeamCityNames[teamNumber]) : "";
  TeamTotals totals = GatherTeamTotals();
  const double eraShare = plans::EraRunShare(plans::EraYearOr2016(season, 1920, 2050)) * 100;

  // 1, 2. Base formation, next-game setting and the two-back set.
  if (plan.BaseOffenseFormation == 0 || plan.BaseOffenseFormation > OffenseFormationCount) plan.BaseOffenseFormation = 1;
  plan.NextGameOffenseRun = 5;
  plan.DefaultRbSet = 0;
  if (season > 1999) {
    plan.DefaultRbSet = 1;
    plan.OtherTwoBackSetOption.Fill(1);
  }

  // 3 to 5. The team's base run share.
  const double base = BaseRunShare(totals, type, season, eraShare);

  // 6. Every down and distance.
  for (int down = 1; down <= 4; ++down) {
    for (int bucket = 1; bucket <= 7; ++bucket) {
      Game.PlanDown = down;
      Game.ToGoBucket = bucket;
      const int cell = SituationCell(down, bucket);
      const double runShare = CellRunShare(base, eraShare, down, bucket, season);
      plan.RunPercent[cell] = ToByte(runShare);
      StoreKindWeights(plan, totals, down, bucket, cell);
      StoreFormationSlots(plan, runShare, totals.TightEnds, season, cell);
      plan.ShotgunOption[cell] = ShotgunLevel(season, base, type, city);
      plan.PistolOption[cell] = season > 2009 ? 1 : 0;
      plan.HardCountOption[cell] = 2;
      plan.PlayActionOption[cell] = 2;
      plan.RunCounterOption[cell] = 2;
      plan.RunWeakOption[cell] = 2;
      plan.ExtraPassBlockersOption[cell] = 2;
      plan.ReservedOffenseOption[cell] = 2;
      plan.QbOptionPlays[cell] = QbOptionLevel(totals, type, season);
    }
  }

  // 7. More runs near both goal lines.
  plan.OffenseFieldPositionAdjust.Fill(0);
  for (int band = 0; band <= 5; ++band) plan.OffenseFieldPositionAdjust[band] = DefaultFieldPositionRunAdjust[band];

  // 8, 9. Special situations and the receivers on hand.
  StoreSpecialSituations(plan, season);
  FitFormationsToReceivers(plan, totals);

  // 10 to 14. The one-time plan upgrades this plan already includes.
  RaiseRunPercentagesAndLateDownPasses(plan);
  plan.ShotgunUpgradeMarker = 99;
  plan.RunPercentMarker = 66;
}

}  // namespace gv
