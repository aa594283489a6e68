/*
 * Derives a player's usage targets and default coaching settings from his real-life statistics,
 * positions and ratings, for the player under the shared League cursor. SetPlayerUsageTargets
 * writes workload figures into his ratings; SetPlayerCoachSettings reads other fields of those
 * ratings and writes his usage record, so the two don't depend on each other's order. The defence,
 * blocking and receiving ratings must be in place before the coach settings are made. An invalid
 * cursor leaves everything unchanged.
 */
#include "league/PlayerCoachSettings.h"

#include <algorithm>
#include <string>

#include "league/EraTable.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

bool ValidPlayer() {
  const int s = League.CurrentTeamSlot;
  const int p = League.CurrentPlayerIndex;
  return s >= 1 && s <= TeamSlotCount && p >= 1 && p <= RosterSize;
}

// A college quarterback's season rushes counted toward his target, by his yards a carry.
double CollegeQuarterbackRushes(double rushes, double yards) {
  // The added 1 avoids a division by zero. 50 rushes for 120 yards give 2.35 a carry, so 40
  // percent, or 20 rushes, count.
  const double perCarry = yards / (rushes + 1);
  if (perCarry < 1) return static_cast<double>(RoundEven(rushes * 0.05));
  if (perCarry < 2) return static_cast<double>(RoundEven(rushes * 0.2));
  if (perCarry < 3) return static_cast<double>(RoundEven(rushes * 0.4));
  if (perCarry < 4) return static_cast<double>(RoundEven(rushes * 0.7));
  return rushes;
}

bool IsLinebacker(const std::string& pos) { return pos == "LB" || pos == "DE-LB" || pos == "ILB" || pos == "OLB"; }

// Quarterback-spy level 0..3 of a linebacker: run defence beyond his pass skills.
uint8_t SpyLevel(int runDefense, int passDefense, int passRush) {
  // Ratings of 5 against the run, 1 against the pass and 1 in pass rush give 3. With 2, 2 and 0
  // the difference is 0, but the next test raises it to 1.
  int v = std::clamp(runDefense - passDefense - passRush, 0, 3);
  if (v < 1 && runDefense > 1 && passDefense < 3) v = 1;
  return static_cast<uint8_t>(v);
}

// Any one test is enough. In an era of 16 games the first needs 13 games, as 0.8 * 16 is 12.8.
bool AlwaysActive(const PlayerSeasonStats& real, const PlayerRatings& ratings) {
  const int year = std::min(real.SeasonYearOffset + 1850, 2050);
  const double eraGames = EraValue(Era.EraGamesPerSeason, 1, year);
  return real.Games >= 0.8 * eraGames || real.PassAttempts > 49 || real.RushAttempts > 49 || real.Receptions > 29 ||
         ratings.OverallDefense > 4 || ratings.RunBlocking > 4;
}

// "Split Wide" level 0..3 of a back by his catching, less in earlier seasons.
uint8_t SplitWideLevel(int rating, double yardsPerCatch, int year) {
  int level = 0;
  if (rating > 2 || yardsPerCatch >= 9) {
    const double blend = rating + yardsPerCatch;
    // A rating of 6 with 12 yards a catch blends to 18, level 2.
    level = blend > 20 ? 3 : blend > 17 ? 2 : blend > 14 ? 1 : 0;
  }
  // Lifts a back who is strong in one measure alone: rating 1 with 10 yards a catch blends to only
  // 11, yet gets level 1.
  if (level < 1 && yardsPerCatch >= 10) level = 1;
  if (level < 1 && rating > 6) level = 1;
  // The year steps add up, so a season before 1960 loses three levels. The level may go negative
  // here, hence the signed int and the final clamp.
  if (year < 2000) --level;
  if (year < 1980) --level;
  if (year < 1960) --level;
  return static_cast<uint8_t>(std::clamp(level, 0, 3));
}

}  // namespace

void SetPlayerUsageTargets() {
  if (!ValidPlayer()) return;
  const int s = League.CurrentTeamSlot;
  const int p = League.CurrentPlayerIndex;
  const PlayerSeasonStats& real = League.SlotPlayerStats[1][s][p];
  PlayerRatings& ratings = League.SlotPlayerRatings[s][p];
  // A season without games counts as one, which keeps the per-game divisions valid.
  const double games = std::max<int>(real.Games, 1);
  double rushes = real.RushAttempts;
  if (Trim(League.SlotTeam[s].TeamType) == "C" && Trim(League.SlotPlayerIds[s][p].OffensePosition) == "QB") {
    rushes = CollegeQuarterbackRushes(rushes, real.RushYards);
  }
  ratings.RushAttemptsBase = ToInt16(rushes);
  // Rounds a half up: 200 rushes in 16 games are 12.5, stored as 13. A college quarterback's
  // reduced rushes are used here too.
  ratings.RushAttemptsPerGame = ToInt16(Int(0.5 + rushes / games));
  ratings.ReceptionsBase = real.Receptions;
  ratings.ReceptionsPerGame = ToInt16(Int(0.5 + real.Receptions / games));
  ratings.PassAttemptsBase = real.PassAttempts;
  ratings.UsageRateMarker = 22;
}

void SetPlayerCoachSettings() {
  if (!ValidPlayer()) return;
  const int s = League.CurrentTeamSlot;
  const int p = League.CurrentPlayerIndex;
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  const PlayerSeasonStats& real = League.SlotPlayerStats[1][s][p];
  const PlayerRatings& ratings = League.SlotPlayerRatings[s][p];
  PlayerUsage& usage = League.SlotPlayerUsage[s][p];
  const std::string offense = Trim(id.OffensePosition);
  const std::string defense = Trim(id.DefensePosition);
  const bool playsDefense = !defense.empty();

  usage.UsageDefaultsMarker = 77;

  // Limits, the spy level and who stays active.
  const int passRush = ratings.PassRush;
  const int passDefense = ratings.PassDefense;
  usage.LimitAutoBlitzing = playsDefense && passRush == 0 ? 1 : 0;
  // A pass rusher is limited when his coverage is below 2 or at least 3 lower than his rush: 6
  // against 3 is limited, 5 against 3 is not.
  usage.LimitUseInCoverage = playsDefense && passRush > 2 && (passDefense < 2 || passRush >= passDefense + 3) ? 1 : 0;
  usage.QbSpy = IsLinebacker(defense) ? SpyLevel(ratings.RunDefense, passDefense, passRush) : 0;
  usage.OnlyPlayInEmergencies = 0;
  usage.FullSeasonFlag = AlwaysActive(real, ratings) ? 1 : 0;

  // Situational usage, rest and sides.
  usage.OffenseSlotFlags.Fill(offense.empty() ? 0 : 1);
  usage.DefenseSlotFlags.Fill(playsDefense ? 1 : 0);
  usage.RestWhenTired = 1;
  auto namesSide = [](uint8_t side) { return side == 1 || side == 2; };
  // Sides are reset only when neither field holds 1 or 2; one valid side leaves both fields as
  // they are.
  if (!namesSide(usage.OffensePreferredSide) && !namesSide(usage.DefensePreferredSide)) {
    usage.OffensePreferredSide = 0;
    usage.DefensePreferredSide = 0;
  }

  // A back's pass blocking and split-wide use.
  usage.RbTePassBlock = 0;
  usage.RbTeSplitWide = 0;
  const bool back = offense == "RB" || offense == "RB-WR" || offense == "RB-RB" ||
                    (offense == "HB" && real.Receptions < real.RushAttempts);
  if (back) {
    // The added 0.1 avoids a division by zero and lowers the average a little: 10 catches for 100
    // yards give 9.90, just short of the 10-yard tests.
    const double perCatch = real.ReceivingYards / (real.Receptions + 0.1);
    const int rating = ratings.ReceivingRating;
    usage.RbTeSplitWide = SplitWideLevel(rating, perCatch, real.SeasonYearOffset + 1850);
    // Rating 3 with 11 yards a catch gives 1, with 8 yards 2; players who are not backs keep 0.
    usage.RbTePassBlock = rating > 4 || (rating > 2 && perCatch > 10) ? 1 : 2;
  }
}

}  // namespace gv
