/*
 * Turns the blocking, defence and receiving figures of older player seasons into the current
 * rating scale. ConvertPlayerRatings works from the base ratings and real season statistics: it
 * derives blocking, then pass rush, then the split of defence, then the catch rating, and lays the
 * star tables over the result before it computes overall defence. CalculateCatchRating is a
 * separate route to the catch rating alone, and it sets the marker that stops a later conversion.
 * The steps pass data through shared state, namely the current team slot, the position codes in
 * Lineup and RatingScaleFactor, so these must be set in order.
 */
#include "roster/RatingConversion.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "league/EraTable.h"
#include "engine/formulas/FormulaState.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

RatingConversionState RatingConversion;

// The star tables start out as the built-in ones and can be consulted as soon as the state exists.
RatingConversionState::RatingConversionState() : StarPlayers(BuiltInStarPlayers()) {}

namespace {

constexpr int SeasonYearBase = 1850;
constexpr int LastConvertedSeasonOffset = 155;  // 2005: later seasons carry current ratings
constexpr int LastOldSackRuleOffset = 132;      // 1982: sacks were not yet counted
// In a conversion, seasons before this year take their era figures from the row of
// EarlyYearStandIn.
constexpr int FirstEraYear = 1919;
constexpr int EarlyYearStandIn = 2007;
constexpr int FreeAgentTeamAbove = 198;
constexpr int DefaultGamesPerSeason = 16;
constexpr double DefaultCompletionsPerGame = 2;
constexpr int MaxCatchRating = 13;
constexpr int MaxConvertedRating = 10;

// Slots and players count from 1. The public functions return without any change when this fails.
bool ValidPlayer(int s, int p) { return s >= 1 && s <= TeamSlotCount && p >= 1 && p <= RosterSize; }

int SeasonYear(const PlayerSeasonStats& real) { return real.SeasonYearOffset + SeasonYearBase; }

// The era tables are read for league 1 or 2, and any other value counts as 1.
int EraLeagueOf(const PlayerIdentity& id) { return id.EraLeague == 2 ? 2 : 1; }

// A lowering step never takes a rating below 0.
void Lower(long long& rating) {
  if (rating > 0) --rating;
}

// Whole part of 0.85 x run + the larger of pass and 0.45 x rush, rounded half up.
long long OverallFormula(long long run, long long pass, long long rush) {
  // Run 6, pass 1 and rush 8 give 5.1 + 3.6 + 0.5 = 9.2, so 9. Pass coverage and pass rush do not
  // add up; only the stronger counts.
  return Int(0.85 * static_cast<double>(run) + std::max(static_cast<double>(pass), 0.45 * static_cast<double>(rush)) +
             0.5);
}

// The share by which a team's passing game lifts its receivers' catch figures: the era's
// pass attempts against the team's. An era or team figure of 0 gives no share at all.
double TeamPassFactor(double eraPassAttempts, double teamPassAttempts) {
  // A result of 1 leaves the receiver's figures as they are, and the test also prevents a division
  // by zero.
  if (eraPassAttempts <= 0 || teamPassAttempts <= 0) return 1;
  // Only two thirds of the ratio counts. With 500 attempts in the era and 250 by the team, the
  // factor is (4 + 1) / 3 = 1.67 and not 2.
  return (2 * eraPassAttempts / teamPassAttempts + 1) / 3;
}

// Brings TeamPassAttemptSum up to the era's figure when it is below a quarter of it.
void RaiseTeamPassAttemptSum(double eraPassAttempts) {
  // With an era figure of 400 the limit is 100, so a sum of 60 becomes 400. This changes the
  // shared sum, not a local copy.
  if (League.TeamPassAttemptSum < 0.25 * eraPassAttempts) League.TeamPassAttemptSum = eraPassAttempts;
}

// The era's games per season, an entry below 1 standing for (and becoming) 16.
double EraGamesPerSeasonFixed(int league, int year) {
  int32_t& games = Era.EraGamesPerSeason[league][year];
  if (games < 1) games = DefaultGamesPerSeason;
  return games;
}

// Completions per team game of the era; 2 where the table has none.
double EraCompletionsPerGame(int league, int year, double gamesPerSeason) {
  const double perGame = EraValue(Era.EraCompletionsPerGameScaled, league, year) / gamesPerSeason;
  // The result is used as a divisor, so it must not be 0.
  return perGame == 0 ? DefaultCompletionsPerGame : perGame;
}

// The catch rating from R, the receptions per game against the era's completions per game,
// with the part-time caps: P is the share of the season's games he played.
long long CatchRatingFor(double r, double seasonShare) {
  // Up to the era's average the rating grows evenly to 5. Above it the curve changes and the star
  // factor takes effect: at factor 1, R = 2 gives 5 * 7 / 4 + 0.5 = 9.25, so 9. The caller must
  // set RatingScaleFactor first, or the value of an earlier player is used.
  long long rating = r <= 1 ? Int(5 * r + 0.5) : Int(5 * (1 + 3 * r) * RatingConversion.RatingScaleFactor / 4 + 0.5);
  if (seasonShare < 0.25) {
    rating = std::min(rating, 7LL);
  } else if (seasonShare < 0.5) {
    rating = std::min(rating, 8LL);
  }
  // Callers come here only for players with a reception, and these get at least 1.
  if (rating <= 0) rating = 1;
  return rating;
}

bool IsReceiverCode(const std::string& code) { return code == "WR" || code == "TE-WR"; }

// The roster slot the conversion and its star tables work on.
int ConversionRosterSlot() { return Session.RatingsConversionRunning == 1 ? 1 : League.CurrentPlayerIndex; }

// Sets RatingScaleFactor for one player: 1 unless his full name is in the receiver table and he is
// below the age limit. Being assigned anew on each call, it cannot carry over from another player.
void ApplyStarReceiverFactorFor(int s, int p) {
  RatingConversionState& C = RatingConversion;
  C.RatingScaleFactor = 1;
  const std::string name = Trim(League.PlayerFirstNames[s][p]) + " " + Trim(League.PlayerLastNames[s][p]);
  const bool listed = std::any_of(C.StarPlayers.Receivers.begin(), C.StarPlayers.Receivers.end(),
                                  [&](const StarReceiver& star) { return star.Name == name; });
  if (listed && League.SlotPlayerIds[s][p].Age < StarReceiverAgeLimit) C.RatingScaleFactor = StarReceiverFactor;
  C.RatingScaleFactor = std::min(C.RatingScaleFactor, MaxRatingScaleFactor);
}

// Overwrites computed ratings with table values where year and name match. In a conversion it must
// run after the base ratings have been read, because it also changes some of them.
void ApplyStarPlayerRatingsFor(int s, int p) {
  LeagueState& L = League;
  PlayerIdentity& id = L.SlotPlayerIds[s][p];
  PlayerSeasonStats& real = L.SlotPlayerStats[RealStatSet][s][p];
  PlayerRatings& r = L.SlotPlayerRatings[s][p];
  const int year = SeasonYear(real);
  // The key is the year, the first name and the last name with single blanks between them, so the
  // same player in another season needs an entry of his own.
  const std::string key =
      std::to_string(year) + " " + Trim(L.PlayerFirstNames[s][p]) + " " + Trim(L.PlayerLastNames[s][p]);

  for (const StarDefender& star : RatingConversion.StarPlayers.Defenders) {
    if (star.Key != key) continue;
    r.RunDefense = star.RunDefense;
    r.PassDefense = star.PassDefense;
    r.PassRush = star.PassRush;
    // A negative entry means that the sacks of the real season stay as they are.
    if (star.RealSeasonSacks >= 0) real.Sacks = ToByte(static_cast<long long>(star.RealSeasonSacks));
    break;
  }

  // The older defensive ratings a position never uses are cleared.
  const std::string defense = Trim(id.DefensePosition);
  if (IsOneOf(defense, {"DE", "DT", "DL"})) {
    id.PassDefenseBase = 0;
  } else if (IsOneOf(defense, {"LB", "DE-LB", "ILB", "OLB"})) {
    id.PassDefenseBase = std::min<uint8_t>(id.PassDefenseBase, 3);
  } else if (defense == "CB") {
    id.RunDefenseBase = 0;
  }

  const std::string city = Trim(L.SlotTeam[s].LocationName);
  for (const StarBlocker& star : RatingConversion.StarPlayers.Blockers) {
    // An entry without a city fits any team. With one, it separates players of the same name and
    // year.
    if (star.Key != key || (!star.City.empty() && star.City != city)) continue;
    const uint8_t rating = year <= LastEarlyStarBlockerYear ? EarlyStarBlockerRating : StarBlockerRating;
    r.RunBlocking = rating;
    r.PassBlocking = rating;
    break;
  }
}

struct Blocking {
  long long run = 0, pass = 0;
};

// Positions not named below keep their two base ratings unchanged.
Blocking ConvertBlocking(const PlayerIdentity& id, const PlayerSeasonStats& real, const std::string& offense) {
  const long long oldRun = id.RunBlockingBase;
  Blocking b{oldRun, id.PassBlockingBase};
  const double games = real.Games;
  const double receptions = real.Receptions;
  const double rushes = real.RushAttempts;
  if (IsOneOf(offense, {"WR", "QB", "RB-WR"})) {
    b = {};
  } else if (offense == "TE") {
    // Tight ends gain 2 for the run and lose up to 2 again if they were mainly receivers. With an
    // old rating of 3 and 60 receptions in 14 games, 60 / 15 = 4 is above 3.5, so the run rating
    // is 3 + 2 - 1 = 4. Pass blocking takes over the old run rating.
    b.run = oldRun + 2;
    // The added game avoids a division by zero for a player who never appeared.
    const double perGame = receptions / (games + 1);
    if (perGame > 3.5) Lower(b.run);
    if (perGame > 5) Lower(b.run);
    b.pass = oldRun;
    b.run = std::max(b.run, 2LL);
    b.pass = std::max(b.pass, 2LL);
  } else if (offense == "RB" || offense == "HB") {
    // The bonus rewards backs used more as receivers than as runners. With an old rating of 1, 30
    // receptions and 40 rushes in 14 games it grows from 1 to 3, which makes the run rating 4.
    long long bonus = oldRun;
    if (receptions > 10 && 1.5 * receptions > rushes) ++bonus;
    if (receptions + rushes > 50 && receptions > 0.5 * rushes) ++bonus;
    if (rushes / (games + 1) > 15) --bonus;
    bonus = std::clamp(bonus, 0LL, 3LL);
    if (bonus > 1 && receptions + rushes < 20) bonus = 1;
    b.run = bonus + oldRun;
    if (rushes / (games + 1) > 10 && b.run > 2) b.run = 2;
    if (b.run == 0) b.run = 1;
    // Comes after the cap for busy runners, so that the cap cannot push a back below his old
    // rating: an old 3 is cut to 2 and raised to 3 again.
    if (b.run < oldRun) b.run = oldRun;
    b.pass = 1;
    if (oldRun >= 3) b.pass = 2;
    if (oldRun >= 4 && receptions < 30) b.pass = 3;
  }
  return b;
}

int SackLevel(double sacksPerGame) {
  static constexpr double Steps[] = {1.15, 0.99, 0.86, 0.74, 0.62, 0.49, 0.34, 0.17};
  int level = 9;
  for (const double step : Steps) {
    if (sacksPerGame >= step) return level;
    --level;
  }
  return sacksPerGame > 0 ? 1 : 0;
}

long long ConvertPassRush(const PlayerIdentity& id, const PlayerSeasonStats& real, const std::string& defense,
                          long long oldTotal, double realSeasonGames) {
  const long long oldRush = id.PassRushBase;
  // The small subtraction sends halves down: an old rating of 1 gives 1.49 and so 1, where 1.5
  // would round to 2.
  long long rush = RoundEven(1.5 * static_cast<double>(oldRush) - 0.01);
  // Through 1982 the old total and the position have to stand in for sack figures; later seasons
  // use the sacks themselves.
  if (real.SeasonYearOffset <= LastOldSackRuleOffset) {
    if (defense == "DL" || defense == "DT") {
      // The old total then lifts or caps the result. A tackle with rush 2 and total 9 gets
      // Int(3.1) = 3, plus 1, which is 4. With a total of 5 or less he cannot exceed 2, and with 7
      // or less not 3.
      rush = Int(1.3 * static_cast<double>(oldRush) + 0.5);
      if (oldTotal >= 9) ++rush;
      if (oldTotal <= 5 && rush > 1) rush = 2;
      if (oldTotal <= 7 && rush > 2) rush = 3;
    } else if (defense == "DE") {
      // Each threshold reached adds one point: rush 3 with a total of 9 gives 6, plus 1 for 8 and
      // 1 for 9, which is 8.
      rush = 2 * oldRush;
      for (const long long step : {8LL, 9LL, 10LL})
        if (oldTotal >= step) ++rush;
      if (oldTotal <= 5 && rush > 2) rush = 3;
    } else if (IsOneOf(defense, {"S", "DB", "CB"})) {
      rush = oldRush;
    } else if (defense == "OLB") {
      rush = RoundEven(1.25 * static_cast<double>(oldRush));
      if (rush == 0 && oldTotal >= 6) rush = 1;
      if (oldTotal >= 8) rush = std::max(rush, 2LL);
      if (oldTotal >= 9) rush = std::max(rush, 3LL);
    } else {
      rush = RoundEven(1.1 * static_cast<double>(oldRush));
      if (rush == 0 && oldTotal >= 8) rush = 1;
    }
  } else {
    // The divisor is at least 35 per cent of the season, so a few games cannot inflate the rate.
    // Three sacks in 2 games of a 16-game season are divided by 5.6, not 2.1, and reach level 4.
    const double games = std::max(real.Games + 0.1, 0.35 * realSeasonGames);
    rush = std::max<long long>(rush, SackLevel(real.Sacks / games));
    // Below 0.3 sacks per game the rush is held to 2, whatever the old rating suggests.
    const long long cap = real.Sacks / (real.Games + 0.1) < 0.3 ? 2 : MaxConvertedRating;
    rush = std::min(rush, cap);
  }
  return std::min({rush, static_cast<long long>(MaxConvertedRating), oldTotal + 2});
}

struct Defense {
  long long run = 0, pass = 0, rush = 0;
};

// Splits the old total into run, pass and rush so that OverallFormula comes out near that total
// again. The way to split depends on the position, and a player without one ends with zeros.
Defense ConvertDefense(const PlayerIdentity& id, const std::string& defense, long long oldTotal, long long rush) {
  Defense d{RoundEven(1.1 * id.RunDefenseBase + 0.45), 0, rush};
  long long total = oldTotal;
  if (!defense.empty() && total < 3) total = 3;
  const double t = static_cast<double>(total);
  if (IsOneOf(defense, {"DE", "DT", "DL"})) {
    if (d.rush == 0) d.rush = 1;
    if (total >= 8) d.rush = std::max(d.rush, 2LL);
    // OverallFormula solved for run, with rush as the deciding second part. Total 8 and rush 4
    // give 6.2 / 0.85 + 0.5 = 7.79, so 7, and the formula turns 7 and 4 back into 8.
    d.run = Int((t - 0.45 * static_cast<double>(d.rush)) / 0.85 + 0.5);
    d.run = std::max(std::min(d.run, total), 2LL);
  } else if (IsOneOf(defense, {"LB", "ILB", "DE-LB", "OLB"})) {
    d.run = std::max(d.run, 2LL);
    // Run takes at most about half of the total, and pass gets the rest: total 6 with run 5
    // becomes run 3 and pass 3. The steps below keep pass between 1 and 3 and balance each raise
    // by lowering run.
    if (0.5 * t < static_cast<double>(d.run)) d.run = Int(0.5 * t + 0.5);
    d.pass = Int(t - 0.85 * static_cast<double>(d.run) + 0.5);
    if (d.pass > 3) {
      d.run = d.run + d.pass - 3;
      d.pass = 3;
    }
    if (d.pass == 0) {
      d.pass = 1;
      Lower(d.run);
    }
    if (d.pass < 2 && total >= 5) {
      d.pass = 2;
      Lower(d.run);
    }
    if (d.run == 4 && d.pass == 1 && total == 5) {
      d.pass = 2;
      d.run = 3;
    }
    if (d.pass < 3 && total >= 7) {
      d.pass = 3;
      Lower(d.run);
    }
    if (OverallFormula(d.run, d.pass, d.rush) > total) Lower(d.run);
  } else if (IsOneOf(defense, {"DB", "S", "LB-S"})) {
    const long long floor = total >= 9 ? 2 : 1;
    const long long cap = total <= 4 ? 1 : 5;
    d.run = std::min(std::max(d.run, floor), cap);
    d.pass = Int(t - 0.85 * static_cast<double>(d.run) + 0.5);
    // Backs must be better against the pass than against the run. Total 5 with run 3 leaves pass
    // 2, which is turned into run 2 and pass 3.
    if (d.run >= d.pass) {
      d.run = d.pass;
      d.pass = d.pass + 1;
    }
  } else if (defense == "CB") {
    d.run = 0;
    d.pass = total;
  }
  d.rush = std::min(d.rush, static_cast<long long>(MaxConvertedRating));
  if (defense.empty()) d = {};
  return d;
}

// The catch rating of the conversion (the early years read the 2007 row).
long long ConvertCatchRating(int s, int p) {
  LeagueState& L = League;
  const PlayerIdentity& id = L.SlotPlayerIds[s][p];
  const PlayerSeasonStats& real = L.SlotPlayerStats[RealStatSet][s][p];
  int year = SeasonYear(real);
  if (year < FirstEraYear) year = EarlyYearStandIn;
  const int league = EraLeagueOf(id);
  Formulas.EraYear = year;
  Formulas.EraLeague = league;
  const double eraPassAttempts = EraValue(Era.EraPassAttempts, league, year);
  RaiseTeamPassAttemptSum(eraPassAttempts);
  double factor = TeamPassFactor(eraPassAttempts, L.TeamPassAttemptSum);
  // Free agents have no passing game of their own to compare with, so the team factor is dropped.
  if (id.TeamNumber > FreeAgentTeamAbove) factor = 1;

  if (real.Receptions == 0 || real.Games == 0) return 0;
  const double gamesPerSeason = EraGamesPerSeasonFixed(league, year);
  double perGame = EraValue(Era.EraCompletionsPerGameScaled, league, year) / gamesPerSeason;
  if (L.SlotTeam[s].TeamType == "C") perGame *= 0.75;
  RatingConversion.RatingScaleFactor = 1;
  if (IsReceiverCode(Lineup.PlayerOffensePosition)) ApplyStarReceiverFactorFor(s, p);
  if (perGame == 0) perGame = DefaultCompletionsPerGame;
  // Receptions per game against the era's figure. With 48 receptions in 16 games, an era figure of
  // 2 and factor 1, the result is 1.5, which CatchRatingFor turns into 7.
  const double r = static_cast<double>(real.Receptions) / real.Games / perGame * factor;
  // The added game lowers the share a little: 8 of 16 games count as 0.47, so the cap of 8
  // applies.
  return CatchRatingFor(r, real.Games / (gamesPerSeason + 1));
}

// How much a college season's receptions are worth against the era's professional figures.
double CollegeSeasonFactor(int year) {
  if (year < 1950) return 1.4;
  if (year < 1960) return 1.3;
  if (year < 1970) return 1.2;
  if (year < 1980) return 1.1;
  return 1;
}

}  // namespace

// Converts one player of the current team slot: roster slot 1 while a ratings conversion is
// running, the current player otherwise.
void ConvertPlayerRatings() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  const int p = ConversionRosterSlot();
  if (!ValidPlayer(s, p)) return;
  PlayerIdentity& id = L.SlotPlayerIds[s][p];
  const PlayerSeasonStats& real = L.SlotPlayerStats[RealStatSet][s][p];
  PlayerRatings& r = L.SlotPlayerRatings[s][p];
  // The marker is set by CalculateCatchRating, so that function must not run first, or this one
  // returns with nothing converted.
  if (r.RatingsConvertedMarker == RatingsConvertedValue || Session.RawModelLoad == "Y" ||
      real.SeasonYearOffset > LastConvertedSeasonOffset || id.TeamNumber != L.CurrentTeamNumber) {
    return;
  }

  // The blocking counters of the replay season and the current game were kept on the older
  // scale; they start again.
  for (const int set : {ReplayStatSet, GameStatSet}) {
    PlayerExtraStats& extra = L.SlotPlayerExtraStats[set][s][p];
    extra.BadRuns = 0;
    extra.BigHoles = 0;
    extra.SacksAllowed = 0;
    extra.Penalties = 0;
    extra.PenaltyYards = 0;
    extra.ExtraCountC = 0;
  }

  const std::string offense = Trim(id.OffensePosition);
  const std::string defense = Trim(id.DefensePosition);
  // ConvertCatchRating reads the offence code from here to decide on the star factor, so it has to
  // be set before that call.
  Lineup.PlayerOffensePosition = offense;
  Lineup.PlayerDefensePosition = defense;

  const Blocking blocking = ConvertBlocking(id, real, offense);
  // Taken before the star step, which clears or caps some of these base ratings.
  const long long oldTotal = id.RunDefenseBase + id.PassRushBase + id.PassDefenseBase;
  const long long rush = ConvertPassRush(id, real, defense, oldTotal, L.RealSeasonGames[s]);
  const Defense d = ConvertDefense(id, defense, oldTotal, rush);
  r.RunBlocking = ToByte(blocking.run);
  r.PassBlocking = ToByte(blocking.pass);
  r.RunDefense = ToByte(d.run);
  r.PassDefense = ToByte(d.pass);
  r.PassRush = ToByte(d.rush);
  r.ReceivingRating = ToByte(ConvertCatchRating(s, p));

  // Runs after the computed ratings, which would otherwise overwrite the table values, and before
  // the overall rating, which has to include them.
  ApplyStarPlayerRatingsFor(s, p);

  // Comes after the star step, so a player without a defence position ends at 0 even if a table
  // entry matched.
  if (Lineup.PlayerDefensePosition.empty()) {
    r.RunDefense = 0;
    r.PassRush = 0;
    r.PassDefense = 0;
    id.RunDefenseBase = 0;
  }
  if (Lineup.PlayerOffensePosition.empty()) {
    r.RunBlocking = 0;
    r.PassBlocking = 0;
  }
  // Overall is never below the run or pass rating alone. Run 9 with nothing else gives only 8 by
  // the formula, so 9 is used.
  const long long overall = std::max({OverallFormula(r.RunDefense, r.PassDefense, r.PassRush),
                                      static_cast<long long>(r.RunDefense), static_cast<long long>(r.PassDefense)});
  r.OverallDefense = ToByte(overall);
}

// Unlike the conversion, this always works on CurrentPlayerIndex. It relies on the caller for
// Lineup.PlayerOffensePosition, which decides whether the star receiver factor is considered.
void CalculateCatchRating() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  const int p = L.CurrentPlayerIndex;
  if (!ValidPlayer(s, p)) return;
  const PlayerIdentity& id = L.SlotPlayerIds[s][p];
  const PlayerSeasonStats& real = L.SlotPlayerStats[RealStatSet][s][p];
  PlayerRatings& r = L.SlotPlayerRatings[s][p];
  r.RatingsConvertedMarker = RatingsConvertedValue;

  const int year = SeasonYear(real);
  const int league = EraLeagueOf(id);
  Formulas.EraYear = year;
  Formulas.EraLeague = league;
  const double eraPassAttempts = EraValue(Era.EraPassAttempts, league, year);
  RaiseTeamPassAttemptSum(eraPassAttempts);
  L.TeamPassAttemptSum += 1;
  const bool college = L.SlotTeam[s].TeamType == "C";
  double factor = TeamPassFactor(eraPassAttempts, L.TeamPassAttemptSum);
  if (L.TeamPassAttemptSum > 1000 || id.TeamNumber > FreeAgentTeamAbove || college) factor = 1;

  long long rating = 0;
  if (real.Receptions != 0 && real.Games != 0) {
    const double gamesPerSeason = EraGamesPerSeasonFixed(league, year);
    double rr = static_cast<double>(real.Receptions) / real.Games /
                EraCompletionsPerGame(league, year, gamesPerSeason) * factor;
    // College receptions are weighted by decade before the rating curve is applied, and the share
    // of games is raised as well, which eases the part-time caps.
    if (college) rr *= CollegeSeasonFactor(year);
    RatingConversion.RatingScaleFactor = 1;
    if (IsReceiverCode(Lineup.PlayerOffensePosition)) ApplyStarReceiverFactorFor(s, p);
    double seasonShare = real.Games / (gamesPerSeason + 1);
    if (college) seasonShare *= 1.33;
    rating = CatchRatingFor(rr, seasonShare);
  }
  // Backs who catch often in relation to their rushes gain 1 or 2 points: 40 receptions with 100
  // rushes are a share of 0.40 and add 1, while 70 are 0.69 and add 2.
  if (Trim(id.OffensePosition) == "RB" && real.Receptions > 9) {
    const double share = real.Receptions / (real.RushAttempts + 1.0);
    if (share > 0.6) {
      rating += 2;
    } else if (share > 0.3) {
      rating += 1;
    }
  }
  // The limit comes after the bonus for backs, so that the bonus cannot carry a rating past 13.
  r.ReceivingRating = ToByte(std::min(rating, static_cast<long long>(MaxCatchRating)));
}

void ApplyStarPlayerRatings() {
  const int s = League.CurrentTeamSlot;
  const int p = ConversionRosterSlot();
  if (ValidPlayer(s, p)) ApplyStarPlayerRatingsFor(s, p);
}

void ApplyStarReceiverFactor() {
  const int s = League.CurrentTeamSlot;
  const int p = ConversionRosterSlot();
  if (ValidPlayer(s, p)) ApplyStarReceiverFactorFor(s, p);
}

void FillMissingPlayerRatings() {}

}  // namespace gv
