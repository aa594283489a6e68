/*
 * Keeps a fatigue meter from 0 to 100 for the players of both teams, where lower means more tired.
 * InitFatigueMeters sets a side's starting values from how use in the replay season compares with
 * the real one, and the start then caps the meter. UpdateFatigueMeters maps roster slots to lineup
 * slots; players on the field go through PlaySnap, which counts the snap and subtracts a drain,
 * while the others recover in Rest. The drain depends on grade, era, role and random rolls, and
 * reads the counters that CountSnap has just raised.
 */
#include "engine/formulas/FatigueMeters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/GameState.h"
#include "engine/formulas/FormulaSides.h"
#include "engine/formulas/FormulaServices.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "session/PeerMessages.h"

namespace gv {

namespace {

// The order matters: Rest uses the value as the row index into RestRules.
enum class Grade : uint8_t { Strong, Average, Weak };

// The grade of each trend letter ('e' strong, 'c' weak, any other average), looked up in one
// read: the update asks it of every player on every snap.
constexpr std::array<Grade, 256> GradeByTrend = [] {
  std::array<Grade, 256> grades{};
  // The zeroed array would read as Strong throughout, as that is value 0, so Average has to be
  // filled in before the two letters are set.
  grades.fill(Grade::Average);
  grades['e'] = Grade::Strong;
  grades['c'] = Grade::Weak;
  return grades;
}();

Grade GradeOfTrend(uint8_t trend) { return GradeByTrend[trend]; }

Grade GradeOf(int s, int p) { return GradeOfTrend(ReadLeague().SlotPlayerTraits[s][p].DurabilityTrend); }

double ByGrade(Grade g, double strong, double average, double weak) {
  return g == Grade::Strong ? strong : (g == Grade::Average ? average : weak);
}

bool OnSlotTeam(int s, int p) {
  const int team = League.SlotTeamNumber[s];
  // Team 0 means the side has no team; without this test, players whose own number is 0 would
  // match it.
  return team != 0 && ReadLeague().SlotPlayerIds[s][p].TeamNumber == team;
}

double PerGame(double count, double games, double extra) { return count / (games + extra); }

// ---- Start of the game --------------------------------------------------------------------

double StartDeduction(int s, int p, const std::string& offense, bool onOffense, double share) {
  const PlayerSeasonStats& real = ReadLeague().SlotPlayerStats[RealStatSet][s][p];
  const PlayerSeasonStats& replay = ReadLeague().SlotPlayerStats[ReplayStatSet][s][p];
  double deduction = 0;
  if (onOffense) {
    if (!IsOneOf(offense, {"RB", "WR", "TE", "RB-WR", "HB", "TE-WR"})) return 0;
    const double realTouches = real.RushAttempts + real.Receptions;
    const double replayTouches = replay.RushAttempts + replay.Receptions;
    double o = 0;
    if (realTouches > 0 && real.Games > 0 && replay.Games > 0)
      o = (replayTouches / replay.Games) / (realTouches / real.Games);
    if (realTouches >= 20 && share > 0.2 && o > 1) {
      const double used = replayTouches / realTouches;
      double factor = 1;
      // The less of the real workload is used up, the wider the thresholds. With used = 0.4 the
      // steps 0.45, 0.55 and 0.65 count, so factor is 1.45; a rate o of 1.5 then passes 1.145,
      // 1.29 and 1.435 and deducts 1 + 2 + 3 = 6.
      for (double step : {0.15, 0.25, 0.35, 0.45, 0.55, 0.65}) {
        if (step >= used) factor += 0.15;
      }
      for (int q = 1; q <= 10; ++q) {
        if (o > 1 + 0.1 * q * factor) deduction += q;
      }
    }
    return deduction;
  }
  const std::string defense = Trim(ReadLeague().SlotPlayerIds[s][p].DefensePosition);
  const Grade grade = GradeOf(s, p);
  double allowed = 99;
  if (IsOneOf(defense, {"DE", "DL", "DT"})) {
    allowed = ByGrade(grade, 99, 45, 30);
  } else if (IsOneOf(defense, {"OLB", "ILB", "LB", "DE-LB"})) {
    allowed = ByGrade(grade, 99, 55, 45);
  }
  const long year = real.SeasonYearOffset + 1850L;
  if (grade == Grade::Average) {
    if (year < 2013) allowed += 5;
    if (year < 1980) allowed += 5;
  }
  const double r = PerGame(ReadLeague().SlotPlayerUsage[s][p].DefensivePlays, real.Games, 0.1);
  // The real rate r bounds the allowance: it is at least r and, when r is above 10, at most r + 5.
  // An allowance of 55 becomes 45 for r = 40 and 60 for r = 60.
  allowed = std::max(allowed, r);
  if (r > 10) allowed = std::min(allowed, r + 5);
  const double d = PerGame(ReadLeague().SlotPlayerTraits[s][p].PlaysOnDefense[0], replay.Games, 0.1);
  const double q = d / allowed;
  if (share > 0.1 && q > 1) {
    // Passed steps add up: q = 1.25 deducts 1.1 + 1.2 = 2.3, and the nine steps together deduct
    // 13.5.
    for (int step = 11; step <= 19; ++step) {
      if (q > step / 10.0) deduction += step / 10.0;
    }
  }
  return deduction;
}

double StartMeter(int s, int p) {
  const PlayerIdentity& id = ReadLeague().SlotPlayerIds[s][p];
  const PlayerSeasonStats& real = ReadLeague().SlotPlayerStats[RealStatSet][s][p];
  const PlayerSeasonStats& replay = ReadLeague().SlotPlayerStats[ReplayStatSet][s][p];
  std::string offense = Trim(id.OffensePosition);
  const std::string defense = Trim(id.DefensePosition);
  // A quarterback with a second position counts under that one when his passes are fewer than his
  // runs and catches; substr(3) drops the "QB-".
  if (offense == "QB-RB" || offense == "QB-WR") {
    offense = real.PassAttempts < real.RushAttempts + real.Receptions ? offense.substr(3) : "QB";
  }
  const bool onOffense =
      !offense.empty() && (!defense.empty() || real.RushAttempts + real.Receptions + real.PassAttempts > 9);

  // Replayed games over real games, scaled by the two season lengths. It stays 0, which blocks a
  // deduction, when a divisor or the replay count is 0.
  double share = 0;
  if (replay.Games > 0 && real.Games > 0 && League.RealSeasonGames[s] > 0)
    share = static_cast<double>(replay.Games) / real.Games * LeagueRules.SeasonLength / League.RealSeasonGames[s];

  double meter = 100 - StartDeduction(s, p, offense, onOffense, share);
  if ((Session.GameSessionActive == "Y" && Session.GameType == "E") || LeagueRules.PlayoffModule == 1) meter = 100;
  meter = std::min(meter, 100.0);
  if (meter > 99 && meter < 100) meter = 99;
  meter = std::max(meter, 85.0);

  const double early = replay.Games / (real.Games + 1.0);
  // Early in the replay the meter is pulled toward 100: a meter of 90 becomes 95 up to a ratio of
  // 0.3, 93 up to 0.5 and 91 up to 0.7.
  if (early <= 0.3) {
    meter = (5 * meter + 500) / 10;
  } else if (early <= 0.5) {
    meter = (7 * meter + 300) / 10;
  } else if (early <= 0.7) {
    meter = (9 * meter + 100) / 10;
  }
  // Overrides the result above for pure defenders in these positions; linemen and "DE-LB" keep
  // theirs.
  if (offense.empty() && IsOneOf(defense, {"S", "DB", "CB", "OLB", "ILB", "LB"})) meter = 100;
  return meter;
}

// ---- One update ---------------------------------------------------------------------------

int ValidFormation(int formation, int count) { return formation >= 1 && formation <= count ? formation : 0; }

// The lineup slot (1..11) each roster slot of a side stands in for the snap just played, 0 off
// the field; a player entered twice counts in his first slot. Worked out once a side, not once
// a player: the update itself moves nobody.
struct FatigueFieldSlots {
  uint8_t slot[RosterSize + 2] = {};
};

[[gnu::always_inline]] inline FatigueFieldSlots FieldSlotsOf(int side) {
  const GameState& G = Game;
  FatigueFieldSlots slots;
  // Returning the empty map sends the whole side through Rest, as on a break update.
  if (G.FatigueBreakUpdate == 1 || G.PlayCategory < 0 || G.PlayCategory > 2) return slots;
  const OneBased<uint8_t, LineupSlotCount>* lineup = nullptr;
  if (side == G.OffenseSide) {
    const int f = ValidFormation(G.OffenseFormation, OffenseFormationCount);
    if (f != 0) lineup = &League.OffenseLineups[side][f];
  } else if (side == G.DefenseSide) {
    const int f = ValidFormation(G.DefenseFormation, DefenseFormationCount);
    if (f != 0) lineup = &League.DefenseLineups[side][f];
  }
  if (lineup == nullptr) return slots;
  // Walking down lets the lowest slot win: for a player in slots 3 and 9, the 9 is written first
  // and then replaced by 3.
  for (int i = LineupSlotCount; i >= 1; --i) {
    const int p = (*lineup)[i];
    if (p >= 1 && p <= RosterSize) slots.slot[p] = static_cast<uint8_t>(i);
  }
  return slots;
}

// The heat rule: a long stint in hot weather adds 0.2. Inline in the snap, which asks it of
// nearly every player on the field.
[[gnu::always_inline]] inline double HeatExtra(int side, int p) {
  // Snap thresholds run from 5 to 8 and heat thresholds from 76 to 95, so a player with fewer than
  // 5 snaps in a row gets nothing, while one with 8 at a temperature of 96 gets the extra for
  // certain.
  if (Game.ConsecutiveSnaps[side][p] >= RandomRoll(4) + 4 && Game.GameTemperature > RandomRoll(20) + 75) return 0.2;
  return 0;
}

// Must run before the drain is worked out, so that the formulas see this snap included.
// OverworkCount has two uses: a run by the carrier sets it afresh, while a pass to him adds 1 to
// whatever it holds.
void CountSnap(int side, int p) {
  GameState& G = Game;
  G.ConsecutiveSnaps[side][p] += 1;
  G.QuarterSnaps[side][p] += 1;
  const PlayerTraits& traits = ReadLeague().SlotPlayerTraits[side][p];
  G.PlayerPlayLoad[side][p] = traits.PlaysOnOffense[1] + traits.PlaysOnDefense[1] + 1;
  if (side != G.OffenseSide || p != G.BallCarrier) {
    G.ConsecutiveCarries[side][p] = 0;
    G.OverworkCount[side][p] = 0;
    return;
  }
  if (G.PlayCategory == 1) {
    G.ConsecutiveCarries[side][p] += 1;
    int count = 0;
    const PlayerSeasonStats& real = ReadLeague().SlotPlayerStats[RealStatSet][side][p];
    const PlayerSeasonStats& replay = ReadLeague().SlotPlayerStats[ReplayStatSet][side][p];
    const double gameCarries = ReadLeague().SlotPlayerStats[GameStatSet][side][p].RushAttempts;
    if (TrimView(ReadLeague().SlotPlayerIds[side][p].OffensePosition).substr(0, 2) == "RB" &&
        gameCarries >= RandomRoll(5) + 7) {
      const double realRate = PerGame(real.RushAttempts, real.Games, 0.01);
      if (gameCarries > realRate + 2) ++count;
      if (gameCarries > 0.7 * realRate && G.GameQuarter < 3) ++count;
      if (RandomRoll(3) == 1 && replay.Games >= RandomRoll(8) + 4 && count < 2 &&
          PerGame(replay.RushAttempts, replay.Games, 0.1) > PerGame(real.RushAttempts, real.Games, 0.1) + 2 * Rnd())
        ++count;
    }
    G.OverworkCount[side][p] = count;
  } else if (G.PlayCategory == 2) {
    G.OverworkCount[side][p] += 1;
    G.ConsecutiveCarries[side][p] = 0;
  }
}

double OffenseDrain(int side, int p, int slot, Grade grade, long year) {
  const GameState& G = Game;
  const PlayerSeasonStats& real = ReadLeague().SlotPlayerStats[RealStatSet][side][p];
  const PlayerSeasonStats& replay = ReadLeague().SlotPlayerStats[ReplayStatSet][side][p];
  const PlayerSeasonStats& game = ReadLeague().SlotPlayerStats[GameStatSet][side][p];
  const bool back = slot <= 5 || (slot == QuarterbackLineupSlot && G.BackfieldSet == 17);
  const bool carrier = p == G.BallCarrier;
  double drain;
  if (!back) {
    drain = ByGrade(grade, 0.01, 0.05, 0.1);
    // The threshold is 6 to 10, so the first five snaps in a row cost a non-back nothing but heat.
    if (G.ConsecutiveSnaps[side][p] < RandomRoll(5) + 5) drain = 0;
    if (slot >= 7) drain += HeatExtra(side, p);
    return drain;
  }
  drain = ByGrade(grade, 0.1, year < 2013 ? 0.4 : 0.6, 1);
  const std::string_view position = TrimView(ReadLeague().SlotPlayerIds[side][p].OffensePosition);
  const PlayerRatings& ratings = ReadLeague().SlotPlayerRatings[side][p];
  if (position == "RB" && ratings.RunBlocking < 2 && PerGame(real.RushYards, real.Games, 1) < 5 &&
      real.Receptions < 20) {
    const double perCarry = PerGame(real.RushYards, real.RushAttempts, 1);
    if (perCarry < 3) {
      drain *= 0.3;
    } else if (perCarry < 3.5) {
      drain *= 0.5;
    }
  }
  if (position == "WR" && ratings.ReceivingRating < 3 && PerGame(real.ReceivingYards, real.Receptions, 1) < 12)
    drain *= 0.5;
  drain += HeatExtra(side, p);
  if (G.PlayCategory == 1 && !carrier && slot <= 5) {
    const int f = ValidFormation(G.OffenseFormationTableIndex, FormationTableCount) != 0
                      ? G.OffenseFormationTableIndex
                      : ValidFormation(G.OffenseFormation, FormationTableCount);
    if (f != 0 && Formations.OffenseSlotPositions[slot][f] == "WR") drain *= 0.1;
  }
  // Beyond here a carrier lined up in slots 1 to 5 is charged for the ball itself; a carrier in a
  // higher slot keeps the drain so far.
  if (!carrier || slot > 5) return drain;

  const double z = year < 1960 + RandomRoll(25) ? 0.7 : 1;
  const double q = G.GameQuarter;
  if (G.PlayCategory == 1) {
    // A run replaces the drain built so far. The third carry in a row on the sixth snap in a row
    // costs 1 + 1.5 + 1.2 = 3.7; if the carry total adds nothing and the meter is below 90, that
    // grows to 3.7 * 1.5 + 1 = 6.55.
    drain = 1 + 0.5 * G.ConsecutiveCarries[side][p] + 0.2 * G.ConsecutiveSnaps[side][p];
    double c = PerGame(real.RushAttempts, real.Games, 0.1);
    if (c < 15 && replay.RushAttempts + 15 < real.RushAttempts) c = 15;
    if (game.RushAttempts >= q + RandomRoll(3) + 1 + c * q / 4) drain += 1;
    if (League.FatigueMeter[side][p] < 90) drain = drain * 1.5 + 1;
  } else if (G.PlayCategory == 2) {
    drain += ByGrade(grade, 0.1, 0.4, 0.7) * z;
    const double t = std::max(PerGame(real.Receptions, real.Games, 0.1) / 0.6, 2.0);
    int allowance = 2;
    if (t > 7 * Rnd()) allowance = 3;
    if (t > 3 + 7 * Rnd()) allowance = 4;
    // The last test wins: many targets in the game set the allowance to 3 even after it was raised
    // to 4.
    if (game.ReceivingTargets > 3 * q + RandomRoll(3)) allowance = 3;
    if (G.OverworkCount[side][p] > allowance) drain += 1;
    if (game.Receptions >= 1.3 * t * q / 4 + 2 + RandomRoll(3)) drain += 1;
    if (game.Receptions >= 1.5 * t * q / 4 + 3 + RandomRoll(3)) drain += 1;
  }
  return drain;
}

double DefenseDrain(int side, int p, int slot, Grade grade, long year) {
  const GameState& G = Game;
  const int f = ValidFormation(G.FormationTableIndex, FormationTableCount) != 0
                    ? G.FormationTableIndex
                    : ValidFormation(G.DefenseFormation, FormationTableCount);
  const int linemen = f != 0 ? Formations.DefenseFormationLinemen[f] : 4;
  const int backers = f != 0 ? Formations.DefenseFormationLinebackers[f] : 3;
  // Lineup slots run linemen first, then linebackers, then backs; with the fallback of 4 and 3
  // that is 1 to 4, 5 to 7 and 8 to 11.
  const bool lineman = slot <= linemen;
  const bool linebacker = !lineman && slot <= linemen + backers;
  const PlayerRatings& ratings = ReadLeague().SlotPlayerRatings[side][p];
  const bool run = G.PlayCategory == 1;

  double drain = lineman ? ByGrade(grade, 0.5, 1, 1.5) : (linebacker ? ByGrade(grade, 0.1, 0.5, 1) : ByGrade(grade, 0.05, 0.1, 0.2));
  if (ratings.OverallDefense <= 3) {
    drain *= 0.3;
  } else if (ratings.OverallDefense <= 4) {
    drain *= 0.5;
  }
  if (grade != Grade::Weak) {
    if (year <= 1949) {
      drain *= 0.5;
    } else if (year < 1969) {
      drain *= 0.6;
    } else if (year < 1989) {
      drain *= 0.7;
    } else if (year < 2013) {
      drain *= 0.8;
    }
  }
  // The first snaps in QuarterSnaps are free: 6 for a strong player, 4 for an average one, 2 for a
  // weak one. Heat and the stint charges below are added later and can still count.
  if (G.QuarterSnaps[side][p] < ByGrade(grade, 7, 5, 3)) drain = 0;
  if (grade != Grade::Weak && year < 1962 && ratings.RunBlocking > 4 && ratings.OverallDefense > 4) drain = 0;
  drain += HeatExtra(side, p);
  const int offense = G.OffenseSide;
  const int of = ValidFormation(G.OffenseFormation, OffenseFormationCount);
  // A run by the player in the quarterback slot tires the defence more, for certain at a gain of 7
  // or more and never at 1 or less.
  if (run && (offense == 1 || offense == 2) && of != 0 && G.BallCarrier != 0 &&
      League.OffenseLineups[offense][of][QuarterbackLineupSlot] == G.BallCarrier && RandomRoll(6) < G.YardsGained)
    drain *= 1.2;
  if (linebacker) {
    if (G.ConsecutiveSnaps[side][p] <= RandomRoll(3) + 3) drain *= 0.5;
    if (run && G.YardsGained < RandomRoll(5) && RandomRoll(3) == 1) drain = 0;
    if (RandomRoll(3) == 1) drain = 0;
  } else if (!lineman) {
    drain *= 0.2;
    if (run && G.YardsGained < RandomRoll(5) && RandomRoll(2) == 1) drain = 0;
    if (RandomRoll(2) == 1) drain = 0;
  }
  bool stintExtra = false;
  if (lineman || linebacker) {
    // Written out instead of using ByGrade, which would evaluate both rolls and use up an extra
    // random number.
    double limit = grade == Grade::Strong ? 15 : (grade == Grade::Average ? RandomRoll(3) + 5 : RandomRoll(2) + 4);
    if (grade == Grade::Average && year < 2013) limit += RandomRoll(3);
    if (lineman) limit = static_cast<double>(RoundEven(0.8 * limit));
    if (G.GameTemperature >= RandomRoll(20) + 75) limit -= 1;
    if (G.ConsecutiveSnaps[side][p] >= limit) {
      drain += 1;
      stintExtra = true;
    }
  }
  if (G.ConsecutiveSnaps[side][p] >= RandomRoll(2) + 2) {
    double limit = grade == Grade::Strong ? 99 : (grade == Grade::Average ? RandomRoll(5) + 18 : RandomRoll(5) + 13);
    if (grade == Grade::Average && year < 2013) limit += RandomRoll(3);
    if (G.GameTemperature >= RandomRoll(20) + 75) limit -= 2;
    // An average limit of 20 in quarter 2 gives 10 plus a roll of 1 to 5. stintExtra keeps one
    // snap from being charged for both a long stint and a heavy load.
    if (G.PlayerPlayLoad[side][p] > limit * G.GameQuarter / 4 + RandomRoll(5) && slot < linemen + backers &&
        !stintExtra)
      drain += 1;
  }
  return drain;
}

// The meter stays between 0 and the start of the game's meter.
double Clamped(double meter, double start) { return std::clamp(meter, 0.0, std::max(start, 0.0)); }

// A rest by grade (Strong, Average, Weak): what it adds to the meter, and the level it lifts
// the meter to at least by plays on the bench (lift[0]: fewer than 10, no lift; lift[1..11]:
// 10 to 20 and more). Lifting to each level reached in turn ends at the highest of them, since
// each is above the one before; -infinity lifts nothing, not even a meter that is not a number.
struct RestRule {
  double recovery;
  double lift[12];
};
constexpr double NoLift = -std::numeric_limits<double>::infinity();
constexpr RestRule RestRules[3] = {
    {2.1, {NoLift, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {1.4, {NoLift, 95, 95, 95, 95, 95, 100, 100, 100, 100, 100, 100}},
    {0.7, {NoLift, 85, 85, 85, 85, 85, 90, 90, 90, 90, 90, 100}},
};

// A player off the field for the snap. Most of a roster rests on every update, so this stays
// small and inline in the side's loop; the snap itself is out of line. With the side fixed at
// compile time every row lies at a fixed offset from its state, so the loop needs no pointer
// of its own for each row.
template <int Side>
void Rest(int p, Grade grade) {
  GameState& G = Game;
  LeagueState& L = League;
  G.ConsecutiveSnaps[Side][p] = 0;
  G.ConsecutiveCarries[Side][p] = 0;
  G.OverworkCount[Side][p] = 0;
  const int bench = G.BenchPlays[Side][p] += 1;
  const RestRule& rule = RestRules[static_cast<int>(grade)];
  // Nine or fewer plays out map to index 0, 15 to index 6 and 20 or more to index 11. An average
  // player at 80 with 15 plays out is lifted to 100 and then cut back to his start, say 96.
  const double meter = std::max(L.FatigueMeter[Side][p] + rule.recovery, rule.lift[std::clamp(bench, 9, 20) - 9]);
  L.FatigueMeter[Side][p] = Clamped(meter, L.FatigueMeterStart[Side][p]);
}

[[gnu::noinline]] void PlaySnap(int side, int p, int slot, Grade grade) {
  GameState& G = Game;
  double& meter = League.FatigueMeter[side][p];
  const double start = League.FatigueMeterStart[side][p];
  const long year =
      std::clamp(ReadLeague().SlotPlayerStats[RealStatSet][side][p].SeasonYearOffset + 1850L, 1920L, 2100L);
  CountSnap(side, p);
  double drain = side == G.OffenseSide ? OffenseDrain(side, p, slot, grade, year)
                                       : DefenseDrain(side, p, slot, grade, year);
  if (start < 100) {
    drain *= 1.1;
    // A player who began below 100 loses more as he sinks: at 79.5 this adds 0.5 + 10 * 0.2 = 2.5,
    // and the addition stops growing at 5.
    if (meter < 89.5) drain += std::clamp(0.5 + (89.5 - meter) * 0.2, 0.5, 5.0);
  }
  const PlayerIdentity& id = ReadLeague().SlotPlayerIds[side][p];
  if (year <= 1960 && !TrimView(id.OffensePosition).empty() && !TrimView(id.DefensePosition).empty()) drain *= 0.2;
  if (drain > 0.5) {
    // Two draws spread the drain around its value: a drain of 2 lands between 1 and 3. The first
    // is stored on its own so that the draws happen in a fixed order.
    const double up = 0.5 * drain * Rnd();
    drain = drain + up - 0.5 * drain * Rnd();
  }
  drain = std::max(drain, 0.0);
  // meter refers to the League entry, which the run formula reads, so it must not change before
  // the drain is known.
  meter -= drain;
  G.BenchPlays[side][p] = 0;
  meter = Clamped(meter, start);
}

template <int Side>
void UpdateSide(int team) {
  const FatigueFieldSlots slots = FieldSlotsOf(Side);
  const auto& ids = ReadLeague().SlotPlayerIds[Side];
  const auto& traits = ReadLeague().SlotPlayerTraits[Side];
  // Some half of the roster slots hold another team's player or none: the test of the team
  // number is the whole of their turn, so the walk is unrolled to spend little else on them
  // (clang's own hint; GCC's profile-guided build unrolls the loop by what its profile counts).
#if defined(__clang__)
#pragma clang loop unroll_count(4)
#endif
  for (int p = 1; p <= RosterSize; ++p) {
    if (ids[p].TeamNumber != team) continue;
    const Grade grade = GradeOfTrend(traits[p].DurabilityTrend);
    const int slot = slots.slot[p];
    if (slot == 0) {
      Rest<Side>(p, grade);
    } else {
      PlaySnap(Side, p, slot, grade);
    }
  }
}

}  // namespace

void InitFatigueMeters() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  // CurrentTeamSlot must be set before the call; one call fills one side.
  if (s != 1 && s != 2) return;
  for (int p = 1; p <= RosterSize; ++p) {
    L.FatigueMeter[s][p] = 100;
    L.FatigueMeterStart[s][p] = 100;
    // With the fatigue rule off, or for a player of another team, both values stay at the 100 just
    // set.
    if (LeagueRules.GameFatigueMeter != 1 || !OnSlotTeam(s, p)) continue;
    const double meter = StartMeter(s, p);
    L.FatigueMeter[s][p] = meter;
    L.FatigueMeterStart[s][p] = meter;
  }
}

void UpdateFatigueMeters() {
  if (LeagueRules.GameFatigueMeter == 1) {
    // Read once a side: an update changes meters and snap counts, never a team.
    if (const int team = League.SlotTeamNumber[1]; team != 0) UpdateSide<1>(team);
    if (const int team = League.SlotTeamNumber[2]; team != 0) UpdateSide<2>(team);
  }
  // Sent after both sides are updated, and also when the fatigue rule is off.
  if (Game.InternetHostActive == "Y") CurrentPeerMessages().SendFatigueMeter();
}

}  // namespace gv
