// The run and receiving figures of the players of the game slots, recomputed at the end of
// every team load from the players' real seasons: the yards a keyed run loses, the workhorse
// bonus, the double-coverage figure, the run-after-catch rating and the route depth.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "league/EraTable.h"
#include "league/GameStateHooks.h"
#include "league/LeagueState.h"
#include "league/PlayerLoadContext.h"
#include "league/SessionFlags.h"
#include "league/TeamLoadRules.h"
#include "platform/Numbers.h"
#include "league/LineupWorkState.h"

namespace gv {

namespace {

// A position code of up to seven letters packed with its length into one number, so the
// figures test a player's position by number; a longer code packs to 0 and matches none.
constexpr uint64_t PackedCode(std::string_view code) {
  if (code.size() > 7) return 0;
  uint64_t v = uint64_t(code.size()) << 56;
  for (size_t i = 0; i < code.size(); ++i) v |= uint64_t(uint8_t(code[i])) << (8 * i);
  return v;
}

// The position codes the figures tell apart, read once a player from his trimmed offensive
// position.
struct OffenseKind {
  bool rb = false, qbRb = false, qb = false, wr = false, teWr = false, te = false;
  bool rbWr = false, qbWr = false, hb = false, endsWr = false;

  explicit OffenseKind(std::string_view pos) {
    const uint64_t c = PackedCode(pos);
    rb = c == PackedCode("RB");
    qbRb = c == PackedCode("QB-RB");
    qb = c == PackedCode("QB");
    wr = c == PackedCode("WR");
    teWr = c == PackedCode("TE-WR");
    te = c == PackedCode("TE");
    rbWr = c == PackedCode("RB-WR");
    qbWr = c == PackedCode("QB-WR");
    hb = c == PackedCode("HB");
    endsWr = pos.size() >= 2 && pos[pos.size() - 2] == 'W' && pos[pos.size() - 1] == 'R';
  }
};

// The era's rushing share against that of the reference era, raised to 1.2. An era year
// without pass attempts counts as the reference.
double EraRunFactor(int year) {
  if (year > 2050 || year < 1920) year = 2011;
  const double passes = EraValueNearest(Era.EraPassAttempts, 1, year);
  if (passes <= 0) return 1;
  const double f = (EraValueNearest(Era.EraRushAttempts, 1, year) / passes) / 0.7904411764705882;
  if (f <= 0) return 1;
  return std::pow(f, 1.2);
}

double KeyedCorrectly(const LoadedPlayer& pl, double rf, double cpg, const OffenseKind& pos) {
  const PlayerSeasonStats& r = pl.real;
  if (r.RushAttempts == 0) return -5;
  const double ypc = std::max(0.0, double(r.RushYards) / r.RushAttempts);
  double k = cpg / 30 - 2 / rf;
  for (int n = 1; n <= 10; ++n)
    if (n > cpg) k -= 0.1;
  double threshold = cpg - 1;
  if (pos.rb || pos.qbRb) threshold = cpg + 1;
  if (pos.qb) threshold = cpg;
  if (ypc + k <= -1) k = ypc - 1;
  if (ypc + k > threshold) k = threshold - ypc;
  double cap = -3.5;
  if (cpg >= 20) {
    cap = -1;
  } else if (cpg >= 10) {
    cap = 0.04 * (cpg - 10) - 1.4;
  } else if (cpg >= 4) {
    cap = -1.5;
  } else if (cpg >= 3) {
    cap = -2;
  } else if (cpg >= 2) {
    cap = -2.5;
  } else if (cpg >= 1) {
    cap = -3;
  }
  k = std::min(k, cap);
  if (std::abs(k) >= 5) k = std::floor(k + 0.5);
  return k;
}

int DoubleCovered(const LoadedPlayer& pl, const OffenseKind& pos) {
  const PlayerSeasonStats& r = pl.real;
  const int rating = pl.ratings.ReceivingRating;
  long long d = RoundEven((rating - 6) * 1.5 - 25);
  d = RoundEven(d + 0.4 * r.ReceivingYards / (r.Receptions + 1));
  if (rating == 0) d = -35;
  if (d >= -14) d = -15;
  double m = 1.6;
  if (pos.wr || pos.teWr) m = 1.4;
  if (pos.te) m = 1.5;
  return static_cast<int>(RoundEven(d * m));
}

double EraYardsPerCatch(int year) {
  if (year > 2050 || year < 1920) year = 2008;
  return EraValueNearest(Era.EraYardsPerCompletion, 1, year);
}

int RunAfterCatch(const LoadedPlayer& pl, const OffenseKind& pos, double e) {
  const PlayerSeasonStats& r = pl.real;
  double base = 0;
  if (pos.rb) {
    base = 0.7 * e;
  } else if (pos.rbWr || pos.qbWr) {
    base = 0.9 * e;
  } else if (pos.wr) {
    base = 1.1 * e;
  } else if (pos.te || pos.hb || pos.teWr) {
    base = 0.95 * e;
  }
  long long rating = 0;
  if (base > 0) {
    const double ypr = std::max(3.0, double(r.ReceivingYards) / (r.Receptions + 1));
    rating = RoundEven(5 * std::pow(ypr / base, 2.3));
  }
  if (r.Receptions > 0) rating = std::max<long long>(rating, 1);
  rating = std::min<long long>(rating, 10);
  if (pl.ratings.ReceivingRating < 4) rating = std::min<long long>(rating, 9);
  if (r.Receptions == 0) rating = 0;
  return static_cast<int>(std::max<long long>(rating, 0));
}

int RouteRange(const LoadedPlayer& pl, const OffenseKind& pos, double e) {
  const PlayerSeasonStats& r = pl.real;
  const int catches = r.Receptions;
  const int longest = r.ReceivingLong;
  const double at = std::max(e - 0.5, 9.0);
  const double cy = catches != 0 ? (r.ReceivingYards - 0.5 * longest) / (catches + 1) : 0;
  const double v = cy / at;
  const double td = catches >= 10 ? double(r.ReceivingTouchdowns) / catches : 0;
  int range = 1;
  if (v >= 1.2) {
    range = 4;
    if ((v >= 1.3 && td > 0.1 && longest > 49) || (v >= 1.4 && td > 0.05 && longest > 49)) range = 5;
  } else if (v >= 1) {
    range = 3;
    if (v >= 1.05 && td > 0.05 && r.ReceivingTouchdowns > 4 && longest > 49) range = 4;
  } else if (v >= 0.8) {
    range = 2;
    if (v >= 0.9 && td > 0.15 && longest > 49) range = 3;
  }
  if (pos.rb || pos.qbRb) {
    if (catches < 40 || v < 1) range = std::min(range, 3);
    if (catches < 10) range = std::min(range, 2);
    if (catches < 5) range = 1;
  }
  if (pos.wr || pos.teWr) range = std::max(range, 2);
  const bool endsWr = pos.endsWr;
  if (endsWr && range < 3 && (v > 0.85 || longest > 29)) range = 3;
  if (!pos.rb && !pos.hb && !pos.rbWr) {
    if (pos.te || pos.wr || pos.teWr) range = std::max(range, 3);
    if (endsWr && range < 4 && cy > 1.1 * at && longest > 39) range = 4;
  } else if (r.YardsAfterCatch / (catches + 0.1) > 10) {
    range = std::min(range, 3);
  }
  if (longest < 35 && v < 1.2) range = std::min(range, 3);
  if (longest < 25 && v < 1.1) range = std::min(range, 2);
  if (longest < 50) range = std::min(range, 4);
  return std::clamp(range, 1, 5);
}

}  // namespace

void ComputeRunAndReceivingFigures() {
  LeagueState& L = League;
  const int t = L.CurrentTeamNumber;
  const int s = L.CurrentTeamSlot;
  const int p0 = L.CurrentPlayerIndex;
  for (int slot = 1; slot <= TeamSlotCount; ++slot)
    for (int p = 1; p <= RosterSize; ++p) {
      L.KeyedCorrectlyRating[slot][p] = 0;
      L.DoubleCoveredPercent[slot][p] = 0;
    }
  const bool bench = L.PlayAnalysisOpening == 1 && Session.GameSessionActive != "Y" && L.PlayAnalysisBenchShown;
  const int first = bench ? 3 : 1;
  // The era figures depend on the season year alone and the era table does not change during
  // the pass; a roster's players mostly share one season, so they are worked out again only
  // when the year changes from the player before.
  int eraYear = 0;
  double rf = 0, rfPow = 0, e = 0;
  for (int slot = first; slot <= first + 1; ++slot) {
    L.CurrentTeamSlot = slot;
    for (int p = 1; p <= RosterSize; ++p) {
      LoadedPlayer pl = PlayerAt(p);
      const std::string pos = pl.Offense();
      pl.id.OffensePosition = pos;
      Lineup.PlayerOffensePosition = pos;
      const PlayerSeasonStats& r = pl.real;
      const int year = pl.Season();
      if (year != eraYear || (slot == first && p == 1)) {
        eraYear = year;
        rf = EraRunFactor(year);
        rfPow = std::pow(rf, 1.2);
        e = EraYardsPerCatch(year);
      }
      const OffenseKind kind(pos);
      const double cpg = r.Games != 0 ? double(r.RushAttempts) / r.Games : 0;
      L.WorkhorseBonus[slot][p] = cpg >= 10 ? rfPow * (cpg - 10) / 40 + 0.1 : 0;
      const double k = KeyedCorrectly(pl, rf, cpg, kind);
      L.KeyedCorrectlyRating[slot][p] = k;
      SetGameComputedStatValue(k);
      L.DoubleCoveredPercent[slot][p] = DoubleCovered(pl, kind);
      L.ReceivingRacRating[slot][p] = static_cast<uint8_t>(RunAfterCatch(pl, kind, e));
      L.ReceiverRouteRange[slot][p] = static_cast<int16_t>(RouteRange(pl, kind, e));
    }
  }
  SelectLoadedPlayer(t, s, p0);
}

}  // namespace gv
