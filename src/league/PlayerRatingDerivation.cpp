// Per-player routines of the team load and the data tools: the record sanitising, the catch
// rating check, the runner ratings and style, the in-game durability letter and the penalty
// tendency letters. Each works on roster slot CurrentPlayerIndex of slot CurrentTeamSlot.
#include <algorithm>
#include <cmath>
#include <string>

#include "league/EraTable.h"
#include "league/GameStateHooks.h"
#include "league/LeagueState.h"
#include "league/LoadRuleTables.h"
#include "league/PlayerLoadContext.h"
#include "league/TeamLoadRules.h"
#include "league/TeamLoadServices.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "league/LineupWorkState.h"

namespace gv {

namespace {

// Team slots and roster places count from 1, so 0 is refused too. Each routine below asks this
// first and returns without any change when it fails.
bool SelectorsInRange() {
  const LeagueState& L = League;
  return L.CurrentTeamSlot >= 1 && L.CurrentTeamSlot <= TeamSlotCount && L.CurrentPlayerIndex >= 1 &&
         L.CurrentPlayerIndex <= RosterSize;
}

// One statistics line with its impossible groups cleared. The replay line is the league's own
// season, written by its postings: a short team's stand-in takes every recovery of its empty
// places, so his recoveries and their touchdowns pass what a real season holds; they clear
// nothing there, or his fumbles, tackles and sacks would go at the next load while his team's
// totals keep them.
void SanitizeStatisticsLine(PlayerSeasonStats& r, bool replayLine) {
  // All the groups are judged on the line as it came in, before anything is cleared, so that
  // clearing one group cannot change the verdict on another.
  const bool rushing = r.RushAttempts > 1000 || r.RushYards > 4000 || r.RushTouchdowns > 99 || r.RushFirstDowns > 199;
  // A touchdown catch is also a reception, so 3 receptions with 4 touchdowns contradict each other
  // and the whole receiving group goes. The passing test treats more completions than attempts the
  // same way.
  const bool receiving = r.ReceivingYards > 5000 || r.ReceivingTouchdowns > 99 || r.ReceivingFirstDowns > 199 ||
                         r.Receptions < r.ReceivingTouchdowns;
  const bool passing = r.PassAttempts > 2000 || r.PassCompletions > 1000 || r.PassTouchdowns > 199 ||
                       r.PassInterceptions > 199 || r.PassYards > 9999 || r.PassAttempts < r.PassCompletions;
  const bool kickReturns = r.KickReturnYards > 4000 || r.KickReturnTouchdowns > 29;
  const bool puntReturns = r.PuntReturns > 255 || r.PuntReturnYards > 4000 || r.PuntReturnTouchdowns > 29;
  const bool interceptions = r.InterceptionYards > 4000 || r.InterceptionTouchdowns > 10;
  const bool recoveries = !replayLine && (r.FumblesRecovered > 19 || r.FumbleTouchdowns > 9);
  const bool defense =
      r.Fumbles > 99 || recoveries || r.Sacks > 99 || r.Hurries > 99 || r.Stuffs > 99 || r.PassesDeflected > 99;
  const bool kicking = r.PuntYards > 8000 || r.PuntLong > 99 || r.PuntsBlocked > 30 || r.FieldGoalsMade50Plus > 30;
  if (rushing) {
    r.RushAttempts = 0;
    r.RushYards = 0;
    r.RushTouchdowns = 0;
    r.RushLong = 0;
    r.RushFirstDowns = 0;
    r.Rushes10Plus = 0;
  }
  if (receiving) {
    r.Receptions = 0;
    r.ReceivingYards = 0;
    r.ReceivingLong = 0;
    r.ReceivingTouchdowns = 0;
    r.ReceivingFirstDowns = 0;
    r.Receptions25Plus = 0;
    r.Drops = 0;
  }
  if (passing) {
    r.PassAttempts = 0;
    r.PassCompletions = 0;
    r.PassYards = 0;
    r.PassTouchdowns = 0;
    r.PassInterceptions = 0;
    r.PassLong = 0;
    r.TimesSacked = 0;
    r.Passes25Plus = 0;
    r.BadPasses = 0;
  }
  if (kickReturns) {
    r.KickReturns = 0;
    r.KickReturnYards = 0;
    r.KickReturnLong = 0;
    r.KickReturnTouchdowns = 0;
  }
  if (puntReturns) {
    r.PuntReturns = 0;
    r.PuntReturnYards = 0;
    r.FairCatches = 0;
    r.PuntReturnTouchdowns = 0;
    r.PuntReturnLong = 0;
  }
  if (interceptions) {
    r.Interceptions = 0;
    r.InterceptionYards = 0;
    r.InterceptionLong = 0;
    r.InterceptionTouchdowns = 0;
  }
  if (r.PassesDeflected > 99) r.PassesDeflected = 0;
  if (r.Stuffs > 99) r.Stuffs = 0;
  if (r.Hurries > 99) r.Hurries = 0;
  // A tighter second limit that clears less: 800 attempts for 3000 yards pass the test above and
  // lose attempts, yards and touchdowns here, while the longest run and the first downs stay.
  if (r.RushAttempts > 750) {
    r.RushAttempts = 0;
    r.RushYards = 0;
    r.RushTouchdowns = 0;
  }
  if (defense) {
    r.Tackles = 0;
    r.Fumbles = 0;
    r.FumblesRecovered = 0;
    r.FumbleTouchdowns = 0;
    r.Sacks = 0;
    r.Hurries = 0;
    r.Stuffs = 0;
    r.PassesDeflected = 0;
    r.ForcedFumbles = 0;
  }
  // Four punting and long field goal numbers decide for everything a kicker does, so a punt
  // average line gone wrong also takes the extra points, field goals and two-point conversions.
  if (kicking) {
    r.Punts = 0;
    r.PuntYards = 0;
    r.PuntLong = 0;
    r.PuntTouchbacks = 0;
    r.PuntsBlocked = 0;
    r.PuntReturnsAllowed = 0;
    r.PuntReturnYardsAllowed = 0;
    r.PuntsInside20 = 0;
    r.ExtraPointsAttempted = 0;
    r.ExtraPointsMade = 0;
    r.FieldGoalsAttempted = 0;
    r.FieldGoalsMade = 0;
    r.FieldGoalLong = 0;
    r.FieldGoalsMade40s = 0;
    r.FieldGoalsAttempted40s = 0;
    r.FieldGoalsMade50Plus = 0;
    r.FieldGoalsAttempted50Plus = 0;
    r.TwoPointConversions = 0;
  }
}

bool IsOffensiveLineman(const std::string& code) { return IsOneOf(code, {"G", "T", "C", "OL", "G-T", "C-G", "C-T"}); }

}  // namespace

// Repairs the record in place. The order matters: the statistics lines are cleared before the
// games are looked at, so that an impossible number does not count as proof of a game played.
void SanitizePlayerRecord() {
  if (!SelectorsInRange()) return;
  LoadedPlayer pl = CurrentLoadedPlayer();
  for (int i = 1; i <= 5; ++i)
    if (pl.traits.DepthRanks[i] > 10) pl.traits.DepthRanks[i] = 0;
  // The season is held as years since 1850, so an offset of 70 or less means 1920 or earlier and
  // is replaced by the season of the loaded team: 1985 gives 135.
  if (pl.real.SeasonYearOffset <= 70) {
    // A team season the byte cannot hold leaves the year as it was.
    const int offset = LoadedTeamSeason() - 1850;
    if (offset >= 0 && offset <= 255) pl.real.SeasonYearOffset = static_cast<uint8_t>(offset);
  }
  for (int set = RealStatSet; set <= ReplayStatSet; ++set) {
    League.CurrentStatSet = set;
    PlayerSeasonStats& line = League.SlotPlayerStats[set][pl.s][pl.p];
    // Forced fumbles are judged alone: 31 of them become 0 without costing the player his tackles
    // and sacks.
    if (line.ForcedFumbles > 30) line.ForcedFumbles = 0;
    SanitizeStatisticsLine(line, set == ReplayStatSet);
  }
  // The loop moves the shared selector, which is left on the game set whatever it was on entry.
  League.CurrentStatSet = GameStatSet;
  PlayerSeasonStats& r = pl.real;
  if (r.Games == 0 && (r.RushAttempts != 0 || r.Receptions != 0 || r.PassAttempts != 0 || r.Tackles != 0 ||
                       r.Interceptions != 0 || r.KickReturns != 0 || r.PuntReturns != 0))
    r.Games = 1;
  // A games count of 21 or more is replaced by the team's real games less an absence that depends
  // on the durability grade: with 16 team games, grade 2 gives 16 - 5 = 11. A grade outside 1 to 5
  // leaves the count alone.
  if (r.Games >= 21) {
    static constexpr int fewer[] = {0, 7, 5, 3, 1, 0};
    const int grade = pl.id.DurabilityFivePoint;
    if (grade >= 1 && grade <= 5) r.Games = ToByte(League.RealSeasonGames[pl.s] - fewer[grade]);
  }
}

// Estimates from receptions per game, measured against the era, what the catch rating should be,
// and has the rating recalculated only when the stored one differs from that estimate. Limits for
// players with very few games follow at the end in either case.
void RecalculateCatchRatings() {
  if (!SelectorsInRange()) return;
  LeagueState& L = League;
  LoadedPlayer pl = CurrentLoadedPlayer();
  PlayerRatings& ratings = pl.ratings;
  ratings.RatingsConvertedMarker = 32033;
  double sum = 0;
  for (int p = 1; p <= RosterSize; ++p)
    if (L.SlotPlayerIds[pl.s][p].TeamNumber == L.CurrentTeamNumber) sum += L.SlotPlayerStats[RealStatSet][pl.s][p].PassAttempts;
  const int year = pl.Season();
  const double eraAttempts = EraValueNearest(Era.EraPassAttempts, 1, year);
  // A roster with less than a quarter of the era's attempts says too little about the team, so the
  // era's figure stands in: with 500 for the era, a sum of 100 becomes 500. The 1 added next keeps
  // the division below defined when both are 0.
  if (sum < 0.25 * eraAttempts) sum = eraAttempts;
  sum += 1;
  L.TeamPassAttemptSum = sum;
  const std::string type = Trim(LoadedTeam().TeamType);
  // Catches count for more on a team that passes little. With 500 attempts for the era and 401 for
  // the team, f is (2.49 + 1) / 3 = 1.16, which the clamp holds at 1.1.
  double f = (2 * eraAttempts / sum + 1) / 3;
  if (pl.id.TeamNumber > 198 || type == "C") {
    f = 1;
  } else {
    f = std::clamp(f, 0.9, 1.1);
  }
  const PlayerSeasonStats& r = pl.real;
  if (r.Receptions == 0) ratings.ReceivingRating = 0;
  if (r.Receptions != 0 && type != "D") {
    double games = EraValueNearest(Era.EraGamesPerSeason, 1, year);
    if (games < 1) games = 16;
    const double completions = EraValueNearest(Era.EraCompletionsPerGameScaled, 1, year);
    const double perGame = r.Games != 0 ? double(r.Receptions) / r.Games : 0;
    double a = completions > 0 ? perGame / (completions / games) * f : 0;
    if (type == "C") a *= year <= 1949 ? 1.4 : year <= 1959 ? 1.3 : year <= 1969 ? 1.2 : year <= 1979 ? 1.1 : 1.0;
    // The era's average gives 5. Above it the scale flattens from 5 to 3.75 points per unit, and
    // both forms meet at a = 1: a = 2 gives 8.75, rounded to 9.
    long long b = a <= 1 ? Int(5 * a + 0.5) : Int(5 * (1 + 3 * a) / 4 + 0.5);
    // Each limit from here on sets b and the stored rating to the same value, so once one applies
    // the comparison below finds no difference and no recalculation runs. In a season of 16 games,
    // 4 games give 4 / 17 = 0.24 and a limit of 7.
    const double share = r.Games / (games + 1);
    if (share < 0.25 && b > 7) {
      b = 7;
      ratings.ReceivingRating = 7;
    } else if (share < 0.5 && b > 8) {
      b = 8;
      ratings.ReceivingRating = 8;
    }
    if (r.Games < 2 && b >= 5) {
      b = 5;
      ratings.ReceivingRating = 5;
    }
    if (r.Games < 3 && b >= 6) {
      b = 6;
      ratings.ReceivingRating = 6;
    }
    // A rating of 9 or more is kept as it is when the catches bear it out: 70 in 16 games give 70
    // / 17 = 4.1.
    const bool steadyStar = ratings.ReceivingRating > 8 && double(r.Receptions) / (r.Games + 1) > 4;
    if (std::abs(b - ratings.ReceivingRating) >= 0.5 && !steadyStar) {
      // The team number is kept across the service call so that the same player can be selected
      // again afterwards.
      const int t = L.CurrentTeamNumber;
      TeamLoadServices.CalculateCatchRating();
      SelectLoadedPlayer(t, pl.s, pl.p);
    }
  }
  // These limits repeat the ones above because the service may have set a new rating, and because
  // type D teams skip that block altogether.
  if (r.Games < 2 && ratings.ReceivingRating > 4) ratings.ReceivingRating = 5;
  if (r.Games < 3 && ratings.ReceivingRating > 5) ratings.ReceivingRating = 6;
}

// Builds two ratings from 1 to 10, short yardage in sy and breakaway in b. Each starts from the
// position, moves with the statistics and then passes a series of floors and caps. A later line
// overrides an earlier one, so their order is part of the result.
void CalculateRunnerRatings() {
  if (!SelectorsInRange()) return;
  LoadedPlayer pl = CurrentLoadedPlayer();
  const PlayerSeasonStats& r = pl.real;
  const std::string pos = pl.Offense();
  pl.id.OffensePosition = pos;
  Lineup.PlayerOffensePosition = pos;
  const int rushes = r.RushAttempts;
  const double td = r.RushTouchdowns / (rushes + 0.01);
  const double ypc = r.RushYards / (rushes + 0.001);
  SetGameComputedStatValue(ypc);
  // A success rate needs attempts: without them it is 0.
  const double success = (r.BadRuns == 0 || rushes <= 0) ? 0 : double(rushes - r.BadRuns) / rushes;

  int sy = 1;
  if (pos == "RB") {
    sy = 6;
  } else if (pos == "QB") {
    sy = 3;
  } else if (pos == "RB-WR") {
    sy = 2;
    // Compares rushes with receptions, the 1 avoiding a division by zero: 12 rushes and 30
    // receptions give 0.39, and with more than 9 rushes sy becomes 4. From 50 rushes on the
    // receptions no longer matter.
    const bool runs = double(rushes) / (r.Receptions + 1) > 0.2;
    if (rushes > 4 && runs) sy = 3;
    if (rushes > 9 && runs) sy = 4;
    if (rushes > 49) sy = 5;
    if (rushes > 99) sy = 6;
  }
  if (rushes > 99 && r.RushTouchdowns > 6 && (td >= 0.07 || (r.RushTouchdowns > 9 && td >= 0.04))) ++sy;
  // Without bad runs on record there is no success rate to judge, so sy does not move.
  // Quarterbacks have a lower scale: 0.5 earns them a point, where others need 0.82.
  if (r.BadRuns != 0) {
    if (pos != "QB") {
      if (success >= 0.88) {
        sy += 3;
      } else if (success >= 0.85) {
        sy += 2;
      } else if (success >= 0.82) {
        sy += 1;
      } else if (success < 0.72) {
        sy -= 3;
      } else if (success < 0.75) {
        sy -= 2;
      } else if (success < 0.78) {
        sy -= 1;
      }
    } else {
      if (success >= 0.7) {
        sy += 3;
      } else if (success >= 0.6) {
        sy += 2;
      } else if (success >= 0.5) {
        sy += 1;
      } else if (success < 0.4) {
        sy -= 3;
      }
    }
  }
  if (rushes < 30) sy = std::min(sy, 9);
  if (rushes < 10) sy = std::min(sy, 8);
  if (pos == "RB" || pos == "QB-RB") {
    sy = std::max(sy, 3);
  } else if (pos == "RB-WR") {
    sy = std::max(sy, 2);
  } else if (pos == "QB") {
    sy = std::min(sy, 5);
  } else {
    // Other positions drop what they have gathered and restart at 1, from where the raises further
    // down can still lift them.
    sy = 1;
  }
  if (td < 0.01) {
    sy = std::min(sy, 7);
  } else if (td < 0.02) {
    sy = std::min(sy, 8);
  } else if (td < 0.03) {
    sy = std::min(sy, 9);
  }
  // These two lines override the caps above, while the caps for fewer than 6 rushes still follow.
  if (success >= 0.85 && r.RushTouchdowns > 9) sy = 10;
  if (success >= 0.8 && r.RushTouchdowns > 14) sy = 10;
  if (ypc >= 4 && rushes > 19 && success >= 0.75) sy = std::max(sy, 6);
  if (rushes < 6) sy = std::min(sy, 5);
  if (rushes < 4) sy = std::min(sy, 4);
  // The success rate is also 0 when no bad runs are on record, so the touchdown rate alone then
  // decides this cap.
  if (success < 0.8 && td < 0.03) sy = std::min(sy, 5);
  // Runs after all caps and so wins over them: an RB with 3 rushes is held to 4 and ends at 5. An
  // HB, restarted at 1 above, also ends at 5 or more.
  if (Left(pos, 2) == "RB" || pos == "HB") sy = std::max(sy, 5);
  sy = std::clamp(sy, 1, 10);
  pl.traits.ShortYardage = static_cast<uint8_t>(sy);
  // Halves the rating and rounds halves up: 7 becomes 4, 6 becomes 3.
  pl.id.ShortYardageFivePoint = ToByte(Int(sy / 2.0 + 0.5));

  // Long runs weigh more. In 100 rushes, 10 of 10 yards or more, 2 of 25 and 1 of 50 give (10 + 20
  // + 20) / 100 = 0.5.
  const double aw = (r.Rushes10Plus + 10.0 * r.Rushes25Plus + 20.0 * r.Rushes50Plus) / (rushes + 0.001);
  const double era = EraValueNearest(Era.EraAverageA, 1, pl.Season());
  const int longest = r.RushLong;
  int b = pos == "RB" ? 6 : 1;
  if (ypc > 5 && rushes > 100 && longest > 49) ++b;
  if (ypc > 4.6 && rushes > 50 && longest > 49) ++b;
  if (ypc > 4.2 && rushes > 50 && longest > 29) ++b;
  if (r.RushTouchdowns != 0 && rushes > 29) {
    if (td < 0.02) --b;
    if (td > 0.06) ++b;
  }
  // An offset above 170 means the season 2021 or later. The type is compared as text, so only
  // types sorting after C qualify, and an empty type does not.
  if (r.SeasonYearOffset > 170 && Trim(LoadedTeam().TeamType) > "C") {
    if (rushes > 29) {
      if (aw >= 0.6) {
        b += 4;
      } else if (aw >= 0.5) {
        b += 3;
      } else if (aw >= 0.4) {
        b += 2;
      } else if (aw >= 0.3) {
        b += 1;
      } else if (aw >= 0.2) {
      } else if (aw >= 0.1) {
        b -= 1;
      } else {
        b -= 2;
      }
    }
    if (rushes > 24) {
      if (aw >= 0.4 && ypc >= era + 0.5) ++b;
      // Both deductions can apply: an average more than a full yard below the era's costs two
      // points.
      if (ypc < era - 0.5) --b;
      if (ypc < era - 1) --b;
      if (rushes > 99 && aw >= 0.55 && ypc >= era + 0.5) ++b;
    }
  }
  // These are floors, so the highest one reached counts: 5 rushes averaging 6.2 yards give at
  // least 7.
  if (EndsWith(pos, "WR") && rushes > 0) {
    b = std::max(b, 2);
    if (rushes > 2) b = std::max(b, 3);
    if (rushes > 4) b = std::max(b, 4);
    if (ypc >= 4) b = std::max(b, 5);
    if (ypc >= 5) b = std::max(b, 6);
    if (ypc >= 6) b = std::max(b, 7);
    if (longest > 9) {
      if (ypc >= 5) b = std::max(b, 6);
      if (ypc >= 7) b = std::max(b, 7);
      if (ypc >= 9) b = std::max(b, 9);
      if (ypc >= 12) b = std::max(b, 10);
    }
  }
  if (pos == "RB") {
    if (rushes < 20) b = std::min(b, 8);
    if (rushes < 30) b = std::min(b, 9);
    if (rushes < 6) b = std::min(b, 5);
    if (rushes < 3) b = std::min(b, 4);
    if (rushes > 9) b = std::max(b, 4);
  }
  if (rushes > 29) {
    if (aw > 0.7) {
      b = 10;
    } else if (aw > 0.6) {
      b = std::max(b, 9);
    }
  }
  if (r.Rushes10Plus > 0) b = std::max(b, 2);
  if (r.Rushes10Plus > 4) b = std::max(b, 3);
  // This cap comes after the raise to 10 and can undo it: 100 rushes with 6, 4 and 2 runs in the
  // three classes weigh 0.86, but a share of 0.06 holds b to 6.
  const double r10 = r.Rushes10Plus / (rushes + 0.001);
  if (r10 < 0.04) {
    b = std::min(b, 5);
  } else if (r10 < 0.07) {
    b = std::min(b, 6);
  }
  if (ypc >= 4.5 && longest > 29 && rushes > 9) b = std::max(b, 5);
  if (ypc >= 5 && longest > 29 && rushes > 9) b = std::max(b, 6);
  // The longest run sets a floor after the caps, so one big run still shows: 55 yards give at
  // least 6, and at least 9 with fewer than 30 rushes.
  if (longest > 49) {
    b = std::max(b, 6);
  } else if (longest > 39) {
    b = std::max(b, 5);
  } else if (longest > 29) {
    b = std::max(b, 4);
  } else if (longest > 19) {
    b = std::max(b, 3);
  }
  if (rushes < 30 && longest > 49) b = std::max(b, 9);
  pl.traits.Breakaway = static_cast<uint8_t>(std::clamp(b, 1, 10));
}

void ClassifyRunnerStyle() {
  if (!SelectorsInRange()) return;
  LoadedPlayer pl = CurrentLoadedPlayer();
  PlayerUsage& u = pl.usage;
  // Set ahead of the next test, so a player without height or weight is marked too, though he
  // keeps the style he had.
  u.RunnerStyleMarker = 11;
  if (u.HeightFeet == 0 || u.Weight == 0) return;
  const PlayerSeasonStats& r = pl.real;
  const std::string pos = pl.Offense();
  std::string letter = "O";
  if (Left(pos, 2) == "RB" && u.HeightFeet > 4 && u.Weight > 100) {
    letter = "B";
    const double y = pl.Season();
    const double h = 12.0 * u.HeightFeet + u.HeightInches;
    double w = u.Weight;
    // The limits drift apart by a quarter pound a year on each side of 1975: for 2015 they are 230
    // and 180.
    const double heavy = 220 + 0.25 * (y - 1975);
    const double light = 190 - 0.25 * (y - 1975);
    // Return work makes a back count as lighter, by up to 5 pounds for each kind: 20 punt returns
    // take off 4, and 3 take off 1 instead of 0.6. More than 10 rushes a game halve the punt
    // return part only.
    double cut = std::min(r.PuntReturns / 5.0, 5.0);
    if (r.PuntReturns > 2) cut = std::max(cut, 1.0);
    if (r.RushAttempts / (r.Games + 0.01) > 10) cut /= 2;
    w -= cut;
    cut = std::min(r.KickReturns / 5.0, 5.0);
    if (r.KickReturns > 2) cut = std::max(cut, 1.0);
    w -= cut;
    if (pl.ratings.RunBlocking > 2) w += 2.0 * pl.ratings.RunBlocking - 4;
    w -= static_cast<double>(Int(r.Receptions / 7.0));
    if ((r.KickReturns + r.PuntReturns) / 2.0 >= 5 && r.Receptions > 19 && w > 220) w -= 5;
    // Each inch of height shifts the limit by a pound: in 2015 a back of 74 inches needs an
    // adjusted 232 for I.
    if (w >= heavy + (h - 72)) letter = "I";
    if (w <= light - (h - 69)) letter = "O";
    // This looks at the recorded weight, not the adjusted one, so run blocking alone cannot make a
    // back of 225 pounds an I.
    if (letter == "I" && h >= 65 && u.Weight < 230) letter = "B";
    const std::string name = Trim(pl.id.FullName);
    // The first entry with his exact name overrides the computed letter, for backs only.
    for (const KnownRunnerStyleEntry& e : LoadRuleTables.KnownRunnerStyles)
      if (e.FullName == name) {
        letter = e.Style;
        break;
      }
  }
  if (Left(pos, 2) == "QB") {
    letter = "B";
    const double rr = r.RushAttempts / (r.PassAttempts + 0.01);
    const double yc = r.RushYards / (r.RushAttempts + 0.1);
    // The less he runs, the higher an average still counts as staying in the pocket: 30 rushes for
    // 60 yards beside 400 passes give 0.075 and 2.0, hence Q.
    if ((rr < 0.15 && yc < 2.5) || (rr < 0.1 && yc < 3) || (rr < 0.05 && yc < 3.5)) letter = "Q";
  }
  pl.id.RushingStyle = letter;
}

// Sets the letter from workload statistics first. For seasons from 2021 on, outside college, plays
// per game then replace that verdict entirely.
void DeriveInGameDurability() {
  if (!SelectorsInRange()) return;
  LoadedPlayer pl = CurrentLoadedPlayer();
  const bool college = LoadedTeamIsCollege();
  const double k = college ? 0.7 : 1;
  const PlayerSeasonStats& r = pl.real;
  uint8_t& trend = pl.traits.DurabilityTrend;
  trend = 'd';
  const int g = r.Games;
  if (g == 0) return;
  // Only the season totals shrink for college teams, 200 attempts to 140; the demands per game
  // stay. One heavy workload of the four is enough.
  if ((r.PassAttempts >= 200 * k && double(r.PassAttempts) / g >= 25) ||
      (r.RushAttempts >= 150 * k && double(r.RushAttempts) / g >= 15) ||
      (r.Receptions >= 50 * k && double(r.Receptions) / g >= 6) || (r.Tackles >= 50 * k && double(r.Tackles) / g >= 9))
    trend = 'e';
  if (!(r.SeasonYearOffset > 170 && !college)) return;
  const int games = std::max(g, 1);
  const double plays = pl.usage.OffensivePlays + pl.usage.DefensivePlays + pl.traits.SpecialTeamsPlays + 1.0;
  const double perGame = plays / games;
  SetGameComputedStatValue(perGame);
  // Starts over so that an e from the workload test does not carry into the test by plays. From 40
  // to 60 plays a game it stays d.
  trend = 'd';
  if (perGame > 60 && games >= 3) trend = 'e';
  if (perGame < 40) trend = 'c';
  pl.id.OffensePosition = pl.Offense();
  pl.id.DefensePosition = pl.Defense();
  pl.id.SpecialTeamsPosition = pl.Special();
  Lineup.PlayerOffensePosition = pl.Offense();
  Lineup.PlayerDefensePosition = pl.Defense();
  Lineup.PlayerSpecialPosition = pl.Special();
  if (pl.Offense().empty() && pl.Defense().empty()) trend = 'd';
}

void SetPlayerPenaltyTendency() {
  if (!SelectorsInRange()) return;
  LoadedPlayer pl = CurrentLoadedPlayer();
  pl.id.OffensePosition = pl.Offense();
  pl.id.DefensePosition = pl.Defense();
  pl.id.SpecialTeamsPosition = pl.Special();
  double plays = pl.usage.OffensivePlays + pl.usage.DefensivePlays + 1.0;
  // Linemen get a lower penalty rate this way and also reach the play limits sooner: 360 plays
  // count as 361 * 1.4 = 505.
  if (IsOffensiveLineman(pl.Offense())) plays *= 1.4;
  std::string letter;
  const double rate = pl.usage.Penalties / plays;
  if (plays >= 200) {
    if (rate <= 0.0015) {
      // A plus needs enough plays to mean something: 250 plays without a penalty earn no letter,
      // 300 do.
      if (plays >= 500 || (plays >= 300 && rate == 0)) letter = "+";
    } else if (rate > 0.006) {
      letter = "-";
    }
  } else if ((plays >= 100 && plays < 200) ? rate > 0.005 : rate > 0.002) {
    // With fewer than 200 plays a single penalty is enough: 1 in 150 is 0.0067, above the 0.005
    // asked for there.
    letter = "-";
  }
  // Written even when empty, so a letter from an earlier run does not survive.
  pl.id.PenaltyLetter = letter;
}

void Apply2013PenaltyTendencies() {
  if (!SelectorsInRange()) return;
  LoadedPlayer pl = CurrentLoadedPlayer();
  // Cleared first, so a player missing from the table ends without a letter.
  pl.id.PenaltyLetter.clear();
  const std::string key =
      Trim(League.PlayerFirstNames[pl.s][pl.p]) + " " + Trim(League.PlayerLastNames[pl.s][pl.p]);
  for (const PenaltyTendencyEntry& e : LoadRuleTables.PenaltyTendencies2013) {
    if (e.Key != key) continue;
    // An entry marked by position ignores its own letter: a player whose defensive position is S
    // gets a plus, anyone else of that name a minus.
    pl.id.PenaltyLetter = e.BySafetyPosition ? (pl.Defense() == "S" ? "+" : "-") : e.Letter;
    return;
  }
}

}  // namespace gv
