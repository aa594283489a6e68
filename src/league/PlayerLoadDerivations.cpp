// Values derived from the players' statistics, the league rules and the game situation while
// a team loads: injury availability, the team's season factors, the old ten-point traits,
// durability floors and letters, salaries, usage bases, games a player may still miss, kick
// blockers and market values.
#include <algorithm>
#include <cmath>
#include <string>

#include "league/EraTable.h"
#include "league/CoachFiles.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/LoadRuleTables.h"
#include "league/PlayerLoadContext.h"
#include "league/SessionFlags.h"
#include "league/TeamLoadRules.h"
#include "league/TeamLoadServices.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

bool InSession() { return Session.GameSessionActive == "Y"; }

double EraGames(int year) { return EraValueNearest(Era.EraGamesPerSeason, 1, year); }

// Games of his real season the player missed.
double RealSeasonMisses(const LoadedPlayer& pl) { return EraGames(pl.Season()) - pl.real.Games; }

void Heal(LoadedPlayer& pl) {
  pl.id.Active = 0;
  pl.id.CurrentInjury = 0;
  pl.traits.InjuryKindLetter.clear();
}

template <class F>
void ForEachTeamPlayer(F&& f) {
  const int t = League.CurrentTeamNumber;
  const int s = League.CurrentTeamSlot;
  for (int p = 1; p <= RosterSize; ++p) {
    LoadedPlayer pl = PlayerAt(p);
    if (!pl.OfTeam()) continue;
    SelectLoadedPlayer(t, s, p);
    f(pl);
  }
  SelectLoadedPlayer(t, s, League.CurrentPlayerIndex);
}

const TeamGamePlan* PlanOfSlotTeam() {
  const int team = League.SlotTeamNumber[League.CurrentTeamSlot];
  if (team < 1 || team > MaxTeamNumber) return nullptr;
  return &League.GamePlans[team];
}

}  // namespace

// ---- In the roster loop, for a valid player -------------------------------------------------

void SetInjuryLetter() {
  LoadedPlayer pl = CurrentLoadedPlayer();
  if (pl.id.CurrentInjury != 0) {
    if (Trim(pl.traits.InjuryKindLetter).empty()) pl.traits.InjuryKindLetter = "q";
    return;
  }
  pl.traits.InjuryKindLetter.clear();
  pl.real.GamesOut = 0;
  pl.replay.GamesOut = 0;
}

void HealByRealSeasonMisses() {
  LoadedPlayer pl = CurrentLoadedPlayer();
  if (LeagueRules.LimitInjuryGames == 0 || pl.id.CurrentInjury == 0) return;
  const double realMisses = RealSeasonMisses(pl);
  const int replayMisses = std::max(0, LoadedTeamGamesPlayed() - pl.replay.Games);
  if (pl.usage.SuspensionGames != 0 || replayMisses < realMisses) return;
  Heal(pl);
  pl.game.InjuryLetter.clear();
  pl.game.GamesOut = 1;
}

void MarkEarlyPowerBacks() {
  LoadedPlayer pl = CurrentLoadedPlayer();
  if (pl.Season() <= 1940 && pl.traits.RushingStyleMarker == 0 && pl.real.RushAttempts > 9 &&
      IsOneOf(pl.Offense(), {"RB", "QB-RB"})) {
    pl.id.RushingStyle = "B";
    pl.traits.RushingStyleMarker = 1;
  }
}

void ApplyGameDayList() {
  LoadedPlayer pl = CurrentLoadedPlayer();
  const TeamGamePlan* plan = PlanOfSlotTeam();
  if (plan == nullptr || Session.PlayoffGame == "Y" || LeagueRules.PreSetInjury == 0 || plan->UseGameDayList == 0 ||
      !InSession() || Session.GameType == "E")
    return;
  League.ScheduledOffThisGame[pl.s][pl.p] = 0;
  const int g = LoadedTeamGamesPlayed() + 1;
  if (g > 20) return;
  const bool starter = plan->StartingQuarterbacks[g] == pl.p;
  if (starter) {
    pl.traits.GameDayList[g] = 0;
    pl.id.Active = 0;
  }
  if (pl.traits.GameDayList[g] == 13 && pl.id.CurrentInjury < 2 && !starter) {
    League.ScheduledOffThisGame[pl.s][pl.p] = 1;
    pl.id.CurrentInjury = 1;
    pl.id.Active = 99;
  }
}

void SetTeamSeasonFactors() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  int season = LoadedTeamSeason();
  if (season < 1919 || season > 2100) season = 2006;
  double games = EraGames(season);
  if (LoadedTeamIsCollege()) games = season > 1977 ? 12 : 11;
  const int played = LoadedTeamGamesPlayed();
  L.SlotTeamGamesPlayed[s] = played;
  if (LeagueRules.SeasonLength < 4) LeagueRules.SeasonLength = 4;
  if (games < 9) games = 9;
  L.RealSeasonGames[s] = games;
  double pace = LeagueRules.SeasonLength / games;
  if (LeagueRules.SeasonLength < played + 1) pace = pace * (played + 1) / games;
  L.UsagePaceFactor[s] = std::max(pace, 1.0);
}

void HealOneGameInjury() {
  LoadedPlayer pl = CurrentLoadedPlayer();
  if (LeagueRules.LimitInjuryGames == 0 || pl.id.CurrentInjury != 1) return;
  if (LoadedTeamGamesPlayed() - pl.replay.Games < RealSeasonMisses(pl)) return;
  Heal(pl);
  pl.game.GamesOut = 0;
}

void DecideLeagueGameAvailability() {
  LoadedPlayer pl = CurrentLoadedPlayer();
  if (!InSession() || Session.GameType != "L" || pl.id.CurrentInjury != 1) return;
  std::string& letter = pl.traits.InjuryKindLetter;
  if (LeagueRules.LastGameOfInjury == 0) letter = "o";
  const std::string kind = Trim(letter);
  const int chance = kind == "p" ? 76 : kind == "q" ? 51 : kind == "d" ? 26 : 0;
  if (chance == 0) {
    letter = "o";
  } else if (RandomRoll(100) < chance) {
    pl.id.CurrentInjury = 0;
    pl.id.Active = 0;
  }
  if (Session.ResumingSavedGame == "Y") pl.id.CurrentInjury = 1;
  pl.game.GamesOut = pl.id.CurrentInjury;
  if (pl.id.CurrentInjury == 1) letter = "o";
  pl.id.Active = pl.id.CurrentInjury != 0 ? 99 : 0;
}

void ConvertTraitsToTenPointScale() {
  LoadedPlayer pl = CurrentLoadedPlayer();
  const PlayerSeasonStats& r = pl.real;
  const double y = double(r.RushYards) / (r.RushAttempts + 1);
  const double d = double(r.RushTouchdowns) / (r.RushAttempts + 1);
  const bool rb = pl.Offense() == "RB";
  const int rushes = r.RushAttempts;
  const int longest = r.RushLong;

  int b = 2 * pl.id.BreakawayFivePoint - 1;
  if (y > 6 && rushes > 100 && rb && longest > 49) ++b;
  if (y > 5 && rushes > 50 && rb && longest > 49) ++b;
  if (y > 4.5 && rushes > 50 && rb && longest > 29) ++b;
  if (y > 4.5 && rushes > 150 && rb && longest > 49 && d > 0.04) ++b;
  if (r.RushTouchdowns != 0 && rushes > 29) {
    if (d < 0.02) --b;
    if (d > 0.05) ++b;
    if (longest > 30 && d > 0.06) ++b;
  }
  const int floors[][2] = {{69, 8}, {59, 7}, {49, 6}, {39, 5}, {29, 4}, {19, 3}};
  for (const auto& f : floors)
    if (longest > f[0]) b = std::max(b, f[1]);
  if (rushes < 30 && longest > 49) b = std::max(b, 9);
  if (rushes > 99) b = std::max(b, 3);
  pl.traits.Breakaway = static_cast<uint8_t>(std::clamp(b, 1, 10));

  int sy = 2 * pl.id.ShortYardageFivePoint - 1;
  if (r.RushTouchdowns > 2 && rushes > 29) {
    if (d > 0.05 && r.RushTouchdowns > 3) ++sy;
    if (d > 0.04 && r.RushTouchdowns > 3 && y < 4) ++sy;
  }
  if (rushes < 30 && r.RushTouchdowns < 4) sy = std::min(sy, 4);
  if (rushes < 10 && r.RushTouchdowns < 4) sy = std::min(sy, 3);
  sy = std::clamp(sy, 1, 10);
  if (rushes < 30) sy = std::min(sy, 9);
  if (rushes < 10) sy = std::min(sy, 8);
  const std::string code = pl.Offense();
  if (code != "RB" && code != "QB-RB") {
    sy = std::min(sy, code == "QB" ? 5 : 1);
  } else {
    sy = std::max(sy, 3);
  }
  pl.traits.ShortYardage = static_cast<uint8_t>(sy);

  if (pl.id.DurabilityFivePoint > 10) pl.id.DurabilityFivePoint = 3;
  const double seasonGames = League.RealSeasonGames[pl.s] > 0 ? League.RealSeasonGames[pl.s] : 1;
  long long durability = std::clamp<long long>(Int(0.5 + 10.0 * r.Games / seasonGames), 1, 10);
  if (pl.id.DurabilityFivePoint == 5) durability = 10;
  pl.traits.Durability = static_cast<uint8_t>(durability);

  if (pl.id.QbPressureFivePoint > 10) pl.id.QbPressureFivePoint = 0;
  pl.traits.QbPressure = static_cast<uint8_t>(2 * pl.id.QbPressureFivePoint);
  if (pl.id.QbAudibleFivePoint > 10) pl.id.QbAudibleFivePoint = 0;
  pl.traits.QbAudible = static_cast<uint8_t>(2 * pl.id.QbAudibleFivePoint);
}

// ---- After the roster has been read ---------------------------------------------------------

void ResetCollegeUsageBases() {
  if (!LoadedTeamIsCollege()) return;
  TeamGamePlan& plan = League.GamePlans[League.CurrentTeamNumber];
  if (plan.LoadStepMarker3992 == 99) return;
  plan.LoadStepMarker3992 = 99;
  ForEachTeamPlayer([](LoadedPlayer& pl) { pl.ratings.UsageRateMarker = 0; });
}

void RaiseWorkhorseDurability() {
  if (LoadedTeamIsCollege()) return;
  ForEachTeamPlayer([](LoadedPlayer& pl) {
    const std::string code = pl.Offense();
    const bool back = IsOneOf(code, {"RB", "HB"});
    const bool receiver = IsOneOf(code, {"TE", "WR", "TE-WR"});
    if (!back && !receiver) return;
    const PlayerSeasonStats& r = pl.real;
    double value = 0;
    if (r.Games > 9) value = back ? double(r.RushAttempts) / r.Games : double(r.Receptions) / r.Games;
    const int season = pl.Season();
    double bonus = 0;
    if (receiver) bonus = season <= 1960 ? 1.5 : season <= 1980 ? 1 : season <= 2000 ? 0.5 : 0;
    uint8_t& trend = pl.traits.DurabilityTrend;
    if (value >= (back ? 15 : 4) - bonus && trend < 'd') trend = 'd';
    if (value >= (back ? 20 : 5) - bonus && trend < 'e') trend = 'e';
  });
}

void RaiseCollegeDurability() {
  if (!LoadedTeamIsCollege()) return;
  ForEachTeamPlayer([](LoadedPlayer& pl) {
    const PlayerSeasonStats& r = pl.real;
    if (r.Games >= 7) return;
    double c = std::min<int>(r.Games, 3);
    for (double v : {r.Tackles / 6.0, r.RushAttempts / 15.0, r.Receptions / 8.0, r.PassAttempts / 25.0,
                     r.KickReturns / 3.0, r.PuntReturns / 3.0, r.Punts / 5.0, r.ExtraPointsAttempted / 3.0})
      c = std::max(c, v);
    c = std::min(c, 10.0);
    if (pl.traits.Durability < c) pl.traits.Durability = ToByte(c);
  });
}

void SetCollegeRushingBase() {
  if (!LoadedTeamIsCollege()) return;
  ForEachTeamPlayer([](LoadedPlayer& pl) {
    const PlayerSeasonStats& r = pl.real;
    double n = r.RushAttempts;
    if (pl.Offense() == "QB" && r.PassAttempts / 2.0 > r.RushAttempts) {
      const double y = double(r.RushYards) / (r.RushAttempts + 1);
      if (y < 0) {
        n *= 0.01;
      } else if (y < 1) {
        n *= 0.1;
      } else if (y < 2) {
        n *= 0.2;
      } else if (y < 3) {
        n *= 0.6;
      } else if (y < 4) {
        n *= 0.8;
      }
      n = static_cast<double>(RoundEven(n));
    }
    pl.ratings.RushAttemptsBase = ToInt16(n);
    pl.ratings.RushAttemptsPerGame = ToInt16(Int(0.5 + n / std::max<int>(r.Games, 1)));
  });
}

void SetPlayerSalaries() {
  const bool noneDue = InSession() && Session.CoachType[1] == "C" && Session.CoachType[2] == "C";
  ForEachTeamPlayer([&](LoadedPlayer& pl) {
    const int season = pl.Season();
    int target = 166;
    if (season <= 1962) target = 111;
    if (season == 2021 && (Left(pl.Special(), 1) == "K" || Left(pl.Special(), 1) == "P")) target = 178;
    if (season > 2021) target = 0;
    bool due = (pl.traits.SalaryMarker != target && (season > 2017 || season < 1980 || pl.id.Salary < 100)) ||
               season > 2021;
    if (noneDue) due = false;
    if (LeagueRules.AutoCreateSalary != 0 && (pl.id.Salary < 500 || due)) {
      const int statSet = League.CurrentStatSet;
      TeamLoadServices.SetPlayerSalary();
      SelectLoadedPlayer(pl.t, pl.s, pl.p);
      League.CurrentStatSet = statSet;
      pl.traits.SalaryMarker = static_cast<uint8_t>(target);
    }
    if (pl.id.Salary < 0) pl.id.Salary = 0;
  });
}

void RaiseDurabilityFromGamesPlayed() {
  ForEachTeamPlayer([](LoadedPlayer& pl) {
    const double seasonGames = League.RealSeasonGames[pl.s] > 0 ? League.RealSeasonGames[pl.s] : 1;
    const long long g = Int(0.5 + 10.0 * pl.real.Games / seasonGames);
    uint8_t& durability = pl.traits.Durability;
    if (g > durability + 3) {
      durability = ToByte(g);
      pl.id.DurabilityFivePoint = ToByte(Int(g / 2.0));
    }
    if (durability == 4 && pl.Season() > 2021 &&
        (IsOneOf(pl.Offense(), {"RB", "WR", "TE", "HB", "RB-WR", "TE-WR"}) || !pl.Defense().empty()))
      durability = ToByte(g);
    if (pl.Season() == 2009 && durability >= g + 2 && IsOneOf(pl.Offense(), {"T", "G", "C", "C-G", "C-T", "G-T", "OL"})) {
      durability = ToByte(g);
      pl.id.DurabilityFivePoint = ToByte(Int(g / 2.0));
    }
    if (durability > 10) durability = 10;
  });
}

void SetUsageRateBases() {
  const int t = League.CurrentTeamNumber;
  const int s = League.CurrentTeamSlot;
  for (int p = 1; p <= RosterSize; ++p) {
    LoadedPlayer pl = PlayerAt(p);
    PlayerRatings& r = pl.ratings;
    if (!pl.OfTeam()) {
      r.UsageRateMarker = 22;
      continue;
    }
    if (r.UsageRateMarker == 22) continue;
    const int games = std::max<int>(pl.real.Games, 1);
    r.RushAttemptsBase = pl.real.RushAttempts;
    r.RushAttemptsPerGame = ToInt16(Int(0.5 + double(pl.real.RushAttempts) / games));
    r.ReceptionsBase = pl.real.Receptions;
    r.ReceptionsPerGame = ToInt16(Int(0.5 + double(pl.real.Receptions) / games));
    r.PassAttemptsBase = pl.real.PassAttempts;
    r.UsageRateMarker = 22;
  }
  SelectLoadedPlayer(t, s, League.CurrentPlayerIndex);
}

double GamesPlayerMayMiss(int throughStep) {
  LoadedPlayer pl = CurrentLoadedPlayer();
  const int durability = pl.traits.Durability;
  const bool strong = pl.traits.DurabilityTrend == 'e';
  const bool quarterback = Left(pl.Offense(), 2) == "QB";
  double allowed = RealSeasonMisses(pl);
  if (throughStep >= 1 && durability == 10 && strong) allowed = 0;
  if (throughStep >= 2 && quarterback) {
    if (durability == 10 && pl.real.PassAttempts >= RandomRoll(100) + 400) {
      allowed = 0;
    } else if (strong) {
      allowed = 0;
    }
  }
  if (throughStep >= 3 && quarterback && pl.Defense().empty()) {
    static constexpr double caps[] = {-1, -1, -1, 11, 10, 8, 6, 5, 3, 2, 0};  // by durability 0..10
    if (durability >= 3 && durability <= 10) allowed = std::min(allowed, caps[durability]);
  }
  if (throughStep >= 4 && allowed > 0 && durability == 10) allowed = RandomRoll(2) == 1 ? 1 : 0;
  if (throughStep >= 5) allowed = std::min(allowed, (10 - durability) * 1.6);
  if (throughStep >= 6 && LeagueRules.AlternateReality == 1)
    allowed = League.RealSeasonGames[pl.s] - League.AlternateRealityRatings[pl.s][pl.p].Games;
  if (throughStep >= 7 && allowed < 0) allowed = 0;
  return allowed;
}

void SetSeasonGamesAllowed() {
  LeagueState& L = League;
  const int t = L.CurrentTeamNumber;
  const int s = L.CurrentTeamSlot;
  const int played = LoadedTeamGamesPlayed();
  const TeamGamePlan* plan = PlanOfSlotTeam();
  const bool gameDayList = LeagueRules.PreSetInjury != 0 && plan != nullptr && plan->UseGameDayList != 0;
  const int lastGame = std::clamp<int>(LeagueRules.SeasonLength, 10, 20);
  for (int p = 1; p <= RosterSize; ++p) {
    SelectLoadedPlayer(t, s, p);
    LoadedPlayer pl = PlayerAt(p);
    const int missed = std::max(0, played - pl.replay.Games);
    const double allowed = GamesPlayerMayMiss(7);
    long long result = RoundEven(missed - allowed);
    if (gameDayList)
      for (int g = played + 1; g <= lastGame; ++g)
        if (pl.traits.GameDayList[g] == 13) --result;
    if (result < 0 || allowed == 0) result = 0;
    L.SeasonGamesAllowed[s][p] = ToInt16(result);
  }
  SelectLoadedPlayer(t, s, L.CurrentPlayerIndex);
}

void RecomputeDurabilityLetters() {
  LeagueState& L = League;
  const bool college = LoadedTeamIsCollege();
  const int season = LoadedTeamSeason();
  TeamGamePlan& plan = L.GamePlans[L.CurrentTeamNumber];
  const int target = college ? 77 : 99;
  if (season > 2010 || LeagueRules.PlayoffModule == 1) plan.DurabilityMarker = 99;
  if (plan.DurabilityMarker == target) return;
  plan.DurabilityMarker = static_cast<uint8_t>(target);
  if (season >= 2011 && !college) return;
  const double f = college ? 0.65 : 1;
  ForEachTeamPlayer([&](LoadedPlayer& pl) {
    if (pl.Season() >= 2011 && !college) return;
    const PlayerSeasonStats& r = pl.real;
    const double per = r.Games + 0.1;
    const double tackles = r.Tackles / per * f;
    const double catches = r.Receptions / per * f;
    const double rushes = r.RushAttempts / per * f;
    const int overall = pl.ratings.OverallDefense;
    const std::string d = pl.Defense();
    const std::string o = pl.Offense();
    const bool lineman = IsOneOf(d, {"DT", "DE", "DL"});
    const bool linebacker = IsOneOf(d, {"DE-LB", "LB", "OLB", "ILB"});
    const bool back = IsOneOf(d, {"S", "CB", "DB", "LB-S"});
    int level = 100;
    if (!d.empty() && r.Tackles > 0) {
      if (lineman) {
        if (tackles >= 2.5 || (tackles >= 2 && overall > 8)) level = 101;
        if (tackles < 1) level = 99;
      } else if (linebacker) {
        if (tackles >= 8 || (tackles >= 6.5 && overall > 8)) level = 101;
        if (tackles < 2) level = 99;
      } else if (back) {
        if (tackles >= 2.5) level = 101;
        if (tackles < 1) level = 99;
      }
    } else if (!d.empty()) {
      if (lineman) {
        if (overall > 8) level = 101;
        if (overall <= 4) level = 99;
      } else if (linebacker) {
        if (overall > 7) level = 101;
        if (overall <= 4) level = 99;
      } else if (back) {
        if (overall > 6) level = 101;
        if (overall <= 3) level = 99;
      }
    }
    if (IsOneOf(o, {"RB", "RB-WR"})) {
      if (rushes > 20) level = 101;
      if (rushes < 10 && (rushes < 2 * catches || rushes < 3)) level = 99;
    } else if (IsOneOf(o, {"WR", "TE-WR", "TE"})) {
      if (catches >= 5) level = 101;
      if (catches < 2) level = 99;
    } else if (o == "QB") {
      if (r.PassAttempts > 30 * r.Games) level = 101;
      if (d.empty() && level < 100) level = 100;
    } else if (IsOneOf(o, {"C", "G", "T", "C-G", "C-T", "C-G-T", "G-T"})) {
      if (pl.ratings.RunBlocking > 6) level = 101;
      if (pl.ratings.RunBlocking <= 4) level = 99;
    }
    if (level > 100 && r.Games < f * L.RealSeasonGames[pl.s] - 1) level = 100;
    level = std::clamp(level, 99, 101);
    pl.traits.DurabilityTrend = level == 99 ? 'c' : level == 100 ? 'd' : 'e';
  });
}

void MarkKickBlockers() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  L.KickBlockerCount[s] = 0;
  for (int p = 1; p <= RosterSize; ++p) L.KickBlockerFlags[s][p] = 0;
  ForEachTeamPlayer([&](LoadedPlayer& pl) {
    if (pl.Defense().empty()) return;
    const std::string key = UCase(Trim(L.PlayerFirstNames[s][pl.p])) + " " + UCase(Trim(L.PlayerLastNames[s][pl.p]));
    for (const std::string& name : LoadRuleTables.KickBlockers)
      if (name == key) {
        L.KickBlockerFlags[s][pl.p] = 1;
        ++L.KickBlockerCount[s];
        break;
      }
  });
}

void ComputePlayerMarketValue() {
  ForEachTeamPlayer([](LoadedPlayer& pl) {
    const double thousands = pl.id.Salary / 1000.0;
    const long long k = RoundEven(thousands);
    double v = std::min<double>(static_cast<double>(RoundEven(k * 9.5)), 250);
    const int age = pl.id.Age;
    double cap = 250;
    if (age >= 25 && age <= 34) cap = 250 * std::pow(age / 24.0, 9);
    if (age > 34) cap = thousands * 0.5;
    cap = std::clamp(cap, 0.0, 250.0);
    if (v > cap) v = static_cast<double>(RoundEven(cap));
    const double floorValue = std::min<double>(static_cast<double>(Int(thousands * 0.5)), 100);
    if (v < floorValue) v = floorValue;
    pl.id.MarketValue = ToByte(v);
  });
}

}  // namespace gv
