// The four run and receiving figures of one player shown without a loaded roster behind him.
// Its own computation, not the team load's: one ceiling for the keyed-correctly figure, 0.85
// for receivers listed "RB-WR" or "QB-WR", and a run-after-catch cap of 11.
#include <cmath>
#include <string>

#include "league/EraTable.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "players/PlayerWindowInternal.h"

namespace gv {

namespace {

int EraYearOr(int offset, int fallback) {
  const int y = offset + 1850;
  return y > 2050 || y < 1920 ? fallback : y;
}

}  // namespace

void ComputeSinglePlayerEraFigures() {
  if (!CurrentPlayerValid()) return;
  PlayerRef pl = CurrentPlayer();
  const PlayerSeasonStats& r = pl.Real;
  const double G = r.Games, A = r.RushAttempts, Y = r.RushYards, C = r.Receptions, RY = r.ReceivingYards;
  const double RR = pl.Ratings.ReceivingRating;
  const std::string O = Trim(pl.Id.OffensePosition);

  // 1. and 2. The era factor of the season's rushing share.
  const int y1 = EraYearOr(r.SeasonYearOffset, 2011);
  const double rushes = EraValue(Era.EraRushAttempts, 1, y1), passes = EraValue(Era.EraPassAttempts, 1, y1);
  const double share = passes > 0 ? rushes / passes / (215.0 / 272.0) : 1.0;
  const double q = std::pow(share, 1.2);

  // 3. to 5. Carries a game and the workhorse bonus.
  pl.WorkhorseBonus = 0;
  const double n = G != 0 ? A / G : 0;
  if (n >= 10) pl.WorkhorseBonus = std::pow(q, 1.2) * (n - 10) / 40 + 0.1;

  // 6. to 14. Keyed correctly.
  double k = n / 30 - (q != 0 ? 2 / q : 0);
  for (int t = 10; t >= 1; --t)
    if (n < t) k -= 0.1;
  double v = A >= 1 ? Y / A : 0;
  if (v < 0) v = 0;
  const double f = (O == "RB" || O == "QB-RB") ? n + 1 : O == "QB" ? n : n - 1;
  if (v + k <= -1) k = v - 1;
  if (v + k > f) k = f - v;
  if (k > -1.5) k = -1.5;
  if (A == 0) k = -5;
  if (std::fabs(k) >= 5) k = static_cast<double>(Int(k + 0.5));
  pl.KeyedCorrectlyRating = k;

  // 15. to 17. Double covered.
  double d = static_cast<double>(RoundEven((RR - 6) * 1.5 - 25));
  d = static_cast<double>(RoundEven(d + 0.4 * RY / (C + 1)));
  if (RR == 0) d = -35;
  if (d >= -14) d = -15;
  const double factor = (O == "WR" || O == "TE-WR") ? 1.4 : O == "TE" ? 1.5 : 1.6;
  pl.DoubleCoveredPercent = static_cast<int32_t>(RoundEven(d * factor));

  // 18. to 22. Run after the catch.
  const double e = EraValue(Era.EraYardsPerCompletion, 1, EraYearOr(r.SeasonYearOffset, 2008));
  double b = 0;
  if (O == "RB") b = 0.7 * e;
  else if (O == "RB-WR" || O == "QB-WR") b = 0.85 * e;
  else if (O == "WR") b = 1.1 * e;
  else if (O == "TE" || O == "HB" || O == "TE-WR") b = 0.95 * e;
  long long rac = 0;
  if (b > 0) {
    double a = RY / (C + 1);
    if (a < 3) a = 3;
    rac = RoundEven(std::pow(a / b, 2.3) * 5);
  }
  if (rac < 1 && C != 0) rac = 1;
  if (rac > 11) rac = 11;
  if (RR < 4 && rac > 8) rac = 9;
  if (C == 0) rac = 0;
  if (rac < 0) rac = 0;
  pl.ReceivingRacRating = static_cast<uint8_t>(rac);
}

}  // namespace gv
