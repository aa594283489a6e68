/*
 * Turns one player's real season into randomly varied ratings for an alternate one. The player is
 * the one League's current slot and index point to, and only his record in AlternateRealityRatings
 * is written. Rates are pulled towards bounds around the era average, while usage shares wait in a
 * local array until the new number of games is known. The order of steps counts: catches need the
 * new receiving rating, and the final scaling needs the new games.
 */
#include "league/AlternateReality.h"

#include <algorithm>
#include <string>

#include "league/EraTable.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

int Spread(int a) {
  // Subtracting two rolls of the same size gives a change centred on zero, small changes being
  // likelier than large ones. Storing the first fixes the order of the rolls.
  const int first = RandomRoll(a);
  return first - RandomRoll(a);
}

bool OneIn(int n) { return RandomRoll(n) == 1; }

// A mixed code is settled by the real season: an RB-WR with 10 carries and 30 catches counts as
// WR, with equal numbers as RB. Unlisted codes come back trimmed but otherwise unchanged, as QB
// and WR do.
std::string OffenseClass(const PlayerIdentity& id, const PlayerSeasonStats& real) {
  const std::string code = Trim(id.OffensePosition);
  const bool fewerCarries = real.RushAttempts < real.Receptions;
  if (code == "RB-WR") return fewerCarries ? "WR" : "RB";
  if (code == "HB") return fewerCarries ? "TE" : "RB";
  if (code == "TE-WR") return "WR";
  for (const char* line : {"G", "T", "C", "C-G-T", "C-G", "C-T", "G-T"}) {
    if (code == line) return "OL";
  }
  return code;
}

std::string DefenseClass(const PlayerIdentity& id) {
  const std::string code = Trim(id.DefensePosition);
  if (code == "DE" || code == "DT" || code == "DL") return "DL";
  if (code == "LB" || code == "OLB" || code == "ILB" || code == "DE-OLB") return "LB";
  if (code == "S" || code == "CB" || code == "DB") return "DB";
  return code;
}

// One rate percentage: pulls a rate beyond its bounds back to the bound, then spreads it.
// `lowerApplies` false skips the lower bound. The extra spread runs in 1 game of 10.
template <class Extra>
uint8_t RatePercent(double rate, double era, double upper, bool lowerApplies, double lower, int spread,
                    Extra extra) {
  double v = 100;
  // The percentage is chosen so that rate times percentage lands on the bound. With era 4.0 and
  // upper 1.15, a rate of 5.0 is over 4.6 and gets 4 / 5 * 100 * 1.15 = 92. The rate must not be
  // zero, hence the small amounts the callers add.
  if (rate > upper * era) {
    v = static_cast<double>(RoundEven(era / rate * 100 * upper));
  } else if (lowerApplies && rate < lower * era) {
    v = static_cast<double>(RoundEven(era / rate * 100 * lower));
  }
  v += Spread(spread);
  if (OneIn(10)) v += extra();
  // Kept within a byte before the cast. A back without carries has a rate of 0.1; with era 4.0 and
  // lower 0.7 the bound alone would give 2800.
  return static_cast<uint8_t>(std::clamp(v, 0.0, 250.0));
}

// The usage share of a runner (c carries a game) or a passer (c attempts a game).
int UsageShare(double c, double busyThreshold, int capRoll, int capBase, double capTarget) {
  double v = 100;
  int m, e;
  // A busy player risks losing up to 30, while a lighter one first gains up to 20, so heavy use
  // tends to fall and light use to rise.
  if (c >= busyThreshold + 3 * Rnd()) {
    m = 30;
    e = 5;
  } else {
    v += RandomRoll(20);
    m = 10;
    e = 10;
  }
  v = v + RandomRoll(10) - RandomRoll(m);
  if (OneIn(10)) v = v + RandomRoll(e) - RandomRoll(10);
  // Three more chances for rarely used players. At 4 a game the bases 5 and 10 pass whatever Rnd()
  // gives, at 20 none does; a pass still needs the one-in-three roll.
  for (double base : {5.0, 10.0, 3.0}) {
    const double width = base == 3.0 ? 5.0 : 7.0;
    if (base + width * Rnd() > c && OneIn(3)) v += RandomRoll(50);
  }
  // Limits the load per game. A runner with c = 20 and v = 150 would reach 30, over the highest
  // limit of 23, so v becomes 22 / 20 * 100 = 110. Callers ensure c is above zero.
  if (v / 100 * c > RandomRoll(capRoll) + capBase) v = static_cast<double>(RoundEven(capTarget / c * 100));
  return static_cast<int>(v);
}

double ScaleFactorOnce(double v) {
  // The factor lies between 0.7 and 1.3: 0.2 up and 0.1 down turn 10 into 11. Zero stays zero.
  const double up = 0.3 * Rnd();
  return static_cast<double>(RoundEven(v * (1 + up - 0.3 * Rnd())));
}

}  // namespace

void BuildAlternateRealityRatings() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  const int p = L.CurrentPlayerIndex;
  // The caller sets slot and index first; outside these 1-based ranges nothing is written.
  if (s < 1 || s > TeamSlotCount || p < 1 || p > RosterSize) return;
  const PlayerIdentity& id = L.SlotPlayerIds[s][p];
  const PlayerSeasonStats& real = L.SlotPlayerStats[RealStatSet][s][p];
  const PlayerRatings& ratings = L.SlotPlayerRatings[s][p];
  const double teamGames = L.RealSeasonGames[s];
  AlternateRecord& a = L.AlternateRealityRatings[s][p];

  // 1. Defaults and copies (the unnamed bytes of the stored record are kept).
  a.Games = real.Games;
  // 100 means no change. Later steps replace all of these but SparePercent1.
  for (uint8_t* percent : {&a.RushAveragePercent, &a.ReceivingAveragePercent, &a.CompletionRatePercent,
                           &a.InterceptionRatePercent, &a.TouchdownRatePercent, &a.PassAveragePercent,
                           &a.KickReturnPercent, &a.PuntReturnPercent, &a.SparePercent1, &a.SparePercent2,
                           &a.FieldGoalPercent})
    *percent = 100;
  // Held as int until step 15, since a share may reach 10000 before it is scaled by games.
  int usage[6] = {100, 100, 100, 100, 100, 100};  // rush, receptions, passes, three spares
  a.RushLong = real.RushLong;
  a.ReceivingLong = real.ReceivingLong;
  a.PassLong = real.PassLong;
  a.InterceptionLong = real.InterceptionLong;
  a.RunDefense = ratings.RunDefense;
  a.PassDefense = ratings.PassDefense;
  a.PassRush = ratings.PassRush;
  a.RunBlocking = ratings.RunBlocking;
  a.PassBlocking = ratings.PassBlocking;
  a.ReceivingRating = ratings.ReceivingRating;

  // 2. Position classes.
  const std::string offense = OffenseClass(id, real);
  const std::string defense = DefenseClass(id);

  // 3. Era year.
  long year = real.SeasonYearOffset + 1850L;
  // The offset counts from 1850, so 135 is 1985. An offset of 0 gives 1850 and falls back to 2011,
  // as does any year outside 1920 to 2050.
  if (year < 1920 || year > 2050) year = 2011;
  const double eraRush = EraValue(Era.EraAverageA, 1, year);
  const double eraCompletionYards = EraValue(Era.EraYardsPerCompletion, 1, year);
  const double eraCompletion = EraValue(Era.EraCompletionPercent, 1, year);
  const double eraInterception = EraValue(Era.EraInterceptionPercent, 1, year);

  // 4. Rate percentages.
  auto spread20 = [] { return static_cast<double>(Spread(20)); };
  auto spread35 = [] { return static_cast<double>(Spread(35)); };
  const bool weakBlocker = ratings.RunBlocking < 3 && ratings.PassBlocking < 3;
  // Only a back is lifted to a lower bound, and one who hardly blocks is lifted further, to 0.85
  // of the era average.
  a.RushAveragePercent = RatePercent(real.RushYards / (real.RushAttempts + 0.1) + 0.1, eraRush, 1.15,
                                     offense == "RB", weakBlocker ? 0.85 : 0.7, 20, spread20);
  const double receivingUpper = offense == "WR" ? 1.4 : (offense == "RB" ? 1.0 : 1.2);
  a.ReceivingAveragePercent = RatePercent(real.ReceivingYards / (real.Receptions + 0.1) + 0.1, eraCompletionYards,
                                          receivingUpper, offense == "WR", 1.0, 20, spread20);
  a.PassAveragePercent = RatePercent(real.PassYards / (real.PassCompletions + 0.1) + 0.1, eraCompletionYards, 1.3,
                                     true, 0.8, 20, spread20);
  const double attempts = real.PassAttempts + 0.1;
  a.CompletionRatePercent =
      RatePercent(100 * (real.PassCompletions / attempts + 0.01), eraCompletion, 1.15, true, 0.9, 10, [] {
        double extra = Spread(5);
        if (OneIn(10)) extra += Spread(5);
        return extra;
      });
  a.InterceptionRatePercent = RatePercent(100 * (real.PassInterceptions / attempts + 0.01), eraInterception, 2,
                                          true, 0.5, 50, spread35);
  a.TouchdownRatePercent = RatePercent(100 * (real.PassTouchdowns / attempts + 0.01), eraInterception, 2, true,
                                       0.7, 50, spread35);

  // 5. Receiving rating.
  const int receiving = ratings.ReceivingRating;
  if (receiving != 0) {
    int v = receiving + Spread(3);
    if (offense == "WR" && RandomRoll(3) >= receiving && OneIn(3)) v += RandomRoll(3);
    if (receiving >= RandomRoll(5) + 2 && OneIn(3)) v += Spread(3);
    if (offense != "WR") v = std::min(v, 10);
    a.ReceivingRating = static_cast<uint8_t>(std::clamp(v, 1, 12));
  }

  // 6. Defensive ratings.
  if (!defense.empty()) {
    // The higher the real rating, the likelier a further spread. With t1 = 1, a rating of 1 never
    // gets the second spread and one of 5 always does.
    auto draw = [](int d, int t1, int k) {
      int v = d + Spread(2);
      if (d >= RandomRoll(4) + t1) v += Spread(2);
      if (OneIn(5) && d >= RandomRoll(k) + 2) v += Spread(4);
      return v;
    };
    int d = ratings.RunDefense;
    int v = draw(d, 1, 4);
    if (defense == "DL") v = std::max(v, 3);
    if (defense == "DB") v = std::min(v, 1);
    v = std::max(v, 0);
    if (d != 0) v = std::max(v, 1);
    a.RunDefense = ToByte(static_cast<long long>(v));

    d = ratings.PassDefense;
    v = draw(d, 2, 4);
    if (defense == "DL") v = 0;
    v = std::max(v, 0);
    if (d != 0) v = std::max(v, 1);
    if (defense == "DB") v = std::max(v, 3);
    // Needed again because the d != 0 line may just have raised the zero to 1.
    if (defense == "DL") v = 0;
    a.PassDefense = ToByte(static_cast<long long>(v));

    d = ratings.PassRush;
    v = draw(d, 1, 5);
    if (defense == "DL") v = std::max(v, 1);
    if (defense == "DB") v = std::min(v, 1);
    v = std::max(v, 0);
    if (d != 0) v = std::max(v, 1);
    a.PassRush = ToByte(static_cast<long long>(v));
  }

  // 7. Blocking ratings of a lineman: the two keep their real difference inside the limits.
  if (offense == "OL") {
    const int run = ratings.RunBlocking;
    int v = run + Spread(2);
    if (run >= RandomRoll(4) + 3) v += Spread(3);
    v = std::clamp(v, 3, 11);
    a.RunBlocking = static_cast<uint8_t>(v);
    // Run 6 and pass 8 with a new run rating of 5 give pass 7.
    a.PassBlocking = static_cast<uint8_t>(std::clamp(v + ratings.PassBlocking - run, 3, 11));
  }

  // 8. The spare percentage and the field-goal percentage.
  for (uint8_t* percent : {&a.SparePercent2, &a.FieldGoalPercent}) {
    int v = 100 + Spread(7);
    if (OneIn(10)) v += Spread(7);
    *percent = ToByte(static_cast<long long>(v));
  }

  // 9. Returns.
  const double kickReturnEra = EraValue(Era.EraKickoffReturnAverage, 1, year);
  const double puntReturnEra = EraValue(Era.EraPuntReturnAverage, 1, year);
  a.KickReturnPercent = RatePercent(real.KickReturnYards / (real.KickReturns + 0.1) + 0.1, kickReturnEra, 1.4,
                                    real.KickReturns > 2, 0.8, 20, spread20);
  a.PuntReturnPercent = RatePercent(real.PuntReturnYards / (real.PuntReturns + 0.1) + 0.1, puntReturnEra, 1.4,
                                    real.PuntReturns > 2, 0.8, 20, spread20);

  // 10. Share of catches (a player without a receiving rating keeps 100).
  if (real.Receptions > 0 && receiving != 0) {
    // Uses the rating drawn in step 5: a change from 4 to 5 gives 125 before the spread.
    const long long v = RoundEven(static_cast<double>(a.ReceivingRating) / receiving * 100) + Spread(10);
    usage[1] = static_cast<int>(std::clamp<long long>(v, 30, 10000));
  }

  // 11. Share of carries of a back.
  if (offense == "RB" && real.RushAttempts > 4) {
    const double c = real.RushAttempts / (real.Games + 0.1);
    int v = UsageShare(c, 17, 3, 20, 22);
    if (ratings.RunBlocking > 2 || ratings.PassBlocking > 2) v = std::min(v, 200);
    usage[0] = std::clamp(v, 30, 10000);
  }

  // 12. Share of pass attempts of a passer.
  if (offense == "QB" && real.PassAttempts > 4) {
    const double c = real.PassAttempts / (real.Games + 0.1);
    usage[2] = std::clamp(UsageShare(c, 25, 4, 38, 40), 30, 10000);
  }

  // 13. Games.
  {
    double v = real.Games;
    if (OneIn(2)) v += Spread(3);
    if (OneIn(5) && real.Games > 5) v = teamGames;
    if (OneIn(7)) v = static_cast<double>(Int(Rnd() * v));
    if (OneIn(10) && v >= RandomRoll(3) + 3) v = teamGames;
    v = std::min(v, teamGames);
    // The floor of 3 comes last, so it also holds for a player with no games and outranks the
    // team's number.
    v = std::max(v, 3.0);
    a.Games = ToByte(v);
  }

  // 14. Fumbles.
  double fumbles = ScaleFactorOnce(real.Fumbles);
  if (OneIn(5)) fumbles = ScaleFactorOnce(fumbles);
  if (OneIn(5)) fumbles = ScaleFactorOnce(fumbles);
  fumbles = std::clamp(fumbles, 0.0, 20.0);

  // 15. Scaling by games: a player without real games keeps his figures.
  const double g = real.Games == 0 ? 1.0 : a.Games / (real.Games + 0.01);
  // The pointers must stay in the order of usage. A share of 110 with 8 real games and 16 new ones
  // gives g of about 1.998 and a stored 220.
  int16_t* fields[6] = {&a.RushAttemptsPercent, &a.ReceptionsPercent,  &a.PassAttemptsPercent,
                        &a.SpareUsagePercent1,  &a.SpareUsagePercent2, &a.SpareUsagePercent3};
  for (int i = 0; i < 6; ++i) *fields[i] = ToInt16(static_cast<double>(RoundEven(usage[i] * g)));
  a.Fumbles = ToByte(static_cast<double>(Int(fumbles * g + 0.5)));
}

}  // namespace gv
