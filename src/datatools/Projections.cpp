// Three-season projections: a coming season's players carry, as their real-season line, the
// weighted average of their three seasons before it. The pro tool rebuilds the projection
// league's rosters from the per-team roster text files; the college tool re-weights the
// players already on the college projection league's rosters.
#include <cmath>
#include <functional>
#include <optional>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/SeasonTools.h"
#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "league/SharedScreenState.h"
#include "platform/Dice.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

// Two commands share one path. They load three season leagues into a store of player copies, match
// store entries to a target player by padded full name, sum them by season weight in
// ProjectionTotals and let FinishProjection divide by the weight found. The work runs through slot
// 1 of League, with Folders.LeagueFolder naming the league, so the folder must be set before a
// load or save. Target files are written only after a SaveTransaction is opened, and a failed step
// rolls it back.
int ProjectionYear = 0;

namespace {

// One player of one source season.
struct ProjectionSource {
  PlayerIdentity Id;
  PlayerSeasonStats Real;
  PlayerRatings Ratings;
};

using ByteStat = uint8_t PlayerSeasonStats::*;
using WordStat = int16_t PlayerSeasonStats::*;

// The projected fields of the real-season line, by width.
const std::vector<ByteStat>& ProjectedByteStats() {
  // Add and FinishProjection both walk these lists, so a field is summed and scaled together. A
  // field left out stays at its cleared value for a player the pro tool builds, and keeps the
  // roster's present value in the college tool.
  static const std::vector<ByteStat> fields = {
      &PlayerSeasonStats::RushTouchdowns,       &PlayerSeasonStats::Receptions,
      &PlayerSeasonStats::Drops,                &PlayerSeasonStats::ReceivingTouchdowns,
      &PlayerSeasonStats::TimesSacked,          &PlayerSeasonStats::PassInterceptions,
      &PlayerSeasonStats::PassTouchdowns,       &PlayerSeasonStats::Tackles,
      &PlayerSeasonStats::Sacks,                &PlayerSeasonStats::Stuffs,
      &PlayerSeasonStats::PassesDeflected,      &PlayerSeasonStats::Hurries,
      &PlayerSeasonStats::Interceptions,        &PlayerSeasonStats::InterceptionTouchdowns,
      &PlayerSeasonStats::KickReturns,          &PlayerSeasonStats::KickReturnTouchdowns,
      &PlayerSeasonStats::FairCatches,          &PlayerSeasonStats::PuntReturnTouchdowns,
      &PlayerSeasonStats::Fumbles,              &PlayerSeasonStats::FumblesRecovered,
      &PlayerSeasonStats::Punts,                &PlayerSeasonStats::PuntReturnsAllowed,
      &PlayerSeasonStats::PuntsBlocked,         &PlayerSeasonStats::FieldGoalLong,
      &PlayerSeasonStats::FieldGoalsAttempted,  &PlayerSeasonStats::FieldGoalsMade,
      &PlayerSeasonStats::ExtraPointsAttempted, &PlayerSeasonStats::ExtraPointsMade,
  };
  return fields;
}
const std::vector<WordStat>& ProjectedWordStats() {
  // The longest plays are averaged like the other fields: they come out as a weighted mean of the
  // three seasons and not as the longest of them.
  static const std::vector<WordStat> fields = {
      &PlayerSeasonStats::RushAttempts,     &PlayerSeasonStats::RushYards,
      &PlayerSeasonStats::RushLong,         &PlayerSeasonStats::ReceivingYards,
      &PlayerSeasonStats::ReceivingLong,    &PlayerSeasonStats::PassAttempts,
      &PlayerSeasonStats::PassCompletions,  &PlayerSeasonStats::PassYards,
      &PlayerSeasonStats::PassLong,         &PlayerSeasonStats::InterceptionYards,
      &PlayerSeasonStats::InterceptionLong, &PlayerSeasonStats::KickReturnYards,
      &PlayerSeasonStats::KickReturnLong,   &PlayerSeasonStats::PuntReturns,
      &PlayerSeasonStats::PuntReturnYards,  &PlayerSeasonStats::PuntReturnLong,
      &PlayerSeasonStats::PuntYards,        &PlayerSeasonStats::PuntReturnYardsAllowed,
      &PlayerSeasonStats::PuntLong,
  };
  return fields;
}
using RatingField = uint8_t PlayerRatings::*;
const std::vector<RatingField>& ProjectedRatings() {
  // ReceivingRating is not averaged; CreateProjectedPlayer works it out from the finished line
  // instead.
  static const std::vector<RatingField> fields = {&PlayerRatings::RunBlocking, &PlayerRatings::PassBlocking,
                                                  &PlayerRatings::RunDefense, &PlayerRatings::PassRush,
                                                  &PlayerRatings::PassDefense};
  return fields;
}

// The running weighted totals of one new player, each held in its field's width and rounded
// after every addition.
struct ProjectionTotals {
  PlayerSeasonStats Line;
  // Held in fifths of a weighted game, so that rounding to a whole byte costs little. One season
  // of 16 games at 0.52 gives 41.6, kept as 42, and 42 / 0.52 / 5 comes back as 16; without the
  // factor 5 it would be 8, and 8 / 0.52 only 15.
  uint8_t Games = 0;
  PlayerRatings Ratings;
  uint8_t KickoffAverage = 0;
  int16_t KickoffAdjust = 0;
  // The weight of the seasons found. Dividing by it lets a player with one or two source seasons
  // keep full-season values instead of a fraction of them.
  double WeightSum = 0;

  void Add(const ProjectionSource& e, double w) {
    // Rounding at each step makes the total depend on the order of the store. Touchdowns of 4, 7
    // and 12, oldest season first, run 0.6 to 1, 3.31 to 3 and 9.24 to 9, where the plain weighted
    // sum is 9.15.
    for (ByteStat f : ProjectedByteStats()) Line.*f = ToByte(RoundEven(Line.*f + (e.Real.*f) * w));
    for (WordStat f : ProjectedWordStats()) Line.*f = ToInt16(RoundEven(Line.*f + (e.Real.*f) * w));
    Games = ToByte(RoundEven(Games + e.Real.Games * w * 5));
    for (RatingField f : ProjectedRatings()) Ratings.*f = ToByte(RoundEven(Ratings.*f + (e.Ratings.*f) * w));
    KickoffAverage = ToByte(RoundEven(KickoffAverage + e.Id.KickoffAverage * w));
    KickoffAdjust = ToInt16(RoundEven(KickoffAdjust + e.Id.KickoffAdjust * w));
    WeightSum += w;
  }
};

// The weight of a source season by years back; a season outside the three counts nothing.
double ProjectionSeasonWeight(int projectionYear, const PlayerSeasonStats& line) {
  // SeasonYearOffset counts from 1850: for a 2005 projection an offset of 154 is 2004, one year
  // back, and weighs 0.52. The three weights add up to 1.
  switch (projectionYear - (line.SeasonYearOffset + 1850)) {
    case 1: return 0.52;
    case 2: return 0.33;
    case 3: return 0.15;
    default: return 0;
  }
}

// The finished values of a matched player: ratings and games with f, the line with fLine.
void FinishProjection(const ProjectionTotals& t, double f, double fLine, int minimumGames, PlayerIdentity& id,
                      PlayerSeasonStats& line, PlayerRatings& ratings) {
  // Ratings and games take f alone, so age and last year's workload never change them. Int drops
  // the fraction: a rating of 3 from last season only is summed as 1.56, kept as 2, and 2 / 0.52 =
  // 3.85 ends as 3 again.
  for (RatingField r : ProjectedRatings()) ratings.*r = ToByte(Int(t.Ratings.*r * f));
  for (ByteStat s : ProjectedByteStats()) line.*s = ToByte(RoundEven(t.Line.*s * fLine));
  for (WordStat s : ProjectedWordStats()) line.*s = ToInt16(RoundEven(t.Line.*s * fLine));
  // Undoes the factor 5 from Add and then applies the caller's floor, 12 games for the pro tool
  // and 8 for the college tool, so a matched player never falls below it.
  line.Games = ToByte(std::max<long long>(Int(t.Games * f / 5), minimumGames));
  id.KickoffAverage = ToByte(RoundEven(t.KickoffAverage * fLine));
  id.KickoffAdjust = ToInt16(RoundEven(t.KickoffAdjust * fLine));
}

// The tests run from oldest to youngest and the first hit decides. Only a pure QB gains for youth:
// at 22 his line grows by a fifth, at 24 by a twentieth, while at 33 any player loses 2 percent.
double ProjectionAgeFactor(int age, const std::string& offense) {
  if (age >= 35) return 0.96;
  if (age >= 33) return 0.98;
  if (age >= 31) return 1;
  if (offense == "QB" && age <= 22) return 1.2;
  if (offense == "QB" && age <= 25) return 1.05;
  return 1;
}

// Stretches the line of a player known only from last season: the less he was used, the larger the
// factor, and a full workload is cut to 0.9. An RB with 40 rushes is summed as 21, and 21 / 0.52 *
// 2.2 gives 89. Combined codes such as RB-WR match no branch and keep 1.
double ProjectionVolumeFactor(const std::string& offense, const PlayerSeasonStats& last) {
  if (offense == "RB") {
    const int n = last.RushAttempts;
    return n <= 49 ? 2.2 : n <= 99 ? 1.6 : n <= 149 ? 1.3 : n <= 199 ? 1.05 : 0.9;
  }
  if (offense == "WR" || offense == "TE") {
    const int n = last.Receptions;
    return n <= 14 ? 2.5 : n <= 29 ? 1.8 : n <= 49 ? 1.4 : n <= 69 ? 1.1 : 0.9;
  }
  if (offense == "QB") {
    const int n = last.PassAttempts;
    return n <= 49 ? 3 : n <= 99 ? 2.2 : n <= 199 ? 1.7 : n <= 299 ? 1.3 : n <= 399 ? 1.1 : 0.9;
  }
  return 1;
}

// The values a newcomer starts with, drawn in the order they are listed.
void SetNewcomerValues(const std::string& offense, const std::string& defense, const std::string& special,
                       PlayerIdentity& id, PlayerSeasonStats& line, PlayerRatings& ratings, PlayerTraits& traits) {
  // Expects records already cleared by the caller, since only some fields are set here. The
  // five-point durability is worked out again from Games afterwards, and 14 games lead to the same
  // 4.
  id.DurabilityFivePoint = 4;
  traits.Durability = 8;
  line.Games = 14;
  id.BreakawayFivePoint = 1;
  id.ShortYardageFivePoint = 1;
  id.QbAudibleFivePoint = 1;
  id.QbPressureFivePoint = 1;
  traits.ShortYardage = traits.Breakaway = traits.QbAudible = traits.QbPressure = 1;
  id.RushingStyle = "O";
  id.KickoffAverage = 50;
  id.KickoffAdjust = 0;
  if (offense == "RB") {
    id.ShortYardageFivePoint = 3;
    id.BreakawayFivePoint = 3;
    id.RushingStyle = "B";
    id.RunBlockingBase = 1;
  } else if (offense == "WR") {
    id.BreakawayFivePoint = 3;
  } else if (offense == "TE") {
    id.RunBlockingBase = 2;
  } else if (IsOneOf(offense, {"G", "T", "C"})) {
    id.RunBlockingBase = 3;
    id.PassBlockingBase = 3;
  }
  if (IsOneOf(defense, {"DE", "DT", "DL"})) {
    ratings.RunDefense = 3;
    ratings.PassRush = 1;
    // RandomRoll(n) yields 1 to n, so a lineman starts with 1 to 10 tackles, a linebacker with 11
    // to 20 and a defensive back or safety with 6 to 15.
    line.Tackles = ToByte(static_cast<long long>(RandomRoll(10)));
    if (defense == "DE") line.Sacks = 1;
  } else if (IsOneOf(defense, {"LB", "OLB", "ILB"})) {
    ratings.RunDefense = 3;
    ratings.PassDefense = 1;
    line.Tackles = ToByte(static_cast<long long>(RandomRoll(10) + 10));
  } else if (IsOneOf(defense, {"DB", "CB"})) {
    ratings.PassDefense = 3;
    line.Tackles = ToByte(static_cast<long long>(RandomRoll(10) + 5));
  } else if (defense == "S") {
    ratings.RunDefense = 1;
    ratings.PassDefense = 2;
    line.Tackles = ToByte(static_cast<long long>(RandomRoll(10) + 5));
  }
  if (special == "K") {
    id.KickoffAverage = 61;
    id.KickoffAdjust = 2;
    line.FieldGoalLong = 50;
    // From 31 to 40 extra points are tried and one or two of them missed. Field goal attempts stay
    // at zero; only the longest one is given.
    const int attempts = RandomRoll(10) + 30;
    line.ExtraPointsAttempted = ToByte(static_cast<long long>(attempts));
    line.ExtraPointsMade = ToByte(static_cast<long long>(attempts - RandomRoll(2)));
  } else if (special == "P") {
    const int punts = RandomRoll(20) + 70;
    line.Punts = ToByte(static_cast<long long>(punts));
    // Drawn in its own statement because C++ does not fix the order in which the operands of a sum
    // are evaluated; inside the expression with Rnd the sequence of random numbers could change.
    // The average comes to between 40 and 42 yards on 71 to 90 punts.
    const int roll = RandomRoll(2);
    line.PuntYards = ToInt16(RoundEven(punts * (roll + 39 + Rnd())));
    line.PuntLong = ToInt16(static_cast<long long>(RandomRoll(10) + 60));
    line.PuntReturnsAllowed = ToByte(RoundEven(punts * 0.8));
    const int returns = line.PuntReturnsAllowed;
    // Four punts in five are returned, 64 of 80 for example, at 8 to 11 yards each. The roll
    // stands apart from Rnd for the same fixed draw order.
    const int roll3 = RandomRoll(3);
    line.PuntReturnYardsAllowed = ToInt16(RoundEven(returns * (roll3 + 7 + Rnd())));
    line.PuntsBlocked = ToByte(static_cast<long long>(RandomRoll(2) - 1));
  }
}

// The receiving rating of a finished line against the projection season's era.
uint8_t ProjectionReceivingRating(const PlayerSeasonStats& line, int year) {
  if (line.Receptions <= 0 || line.Games <= 0) return 0;
  // A missing or zero era value must not reach the divisions below, so the season length falls
  // back to 16 games and the completions per game to 2.
  double n = EraValue(Era.EraGamesPerSeason, 1, year);
  if (n < 1) n = 16;
  double e = EraValue(Era.EraCompletionsPerGameScaled, 1, year) / n;
  if (e == 0) e = 2;
  const double r = static_cast<double>(line.Receptions) / line.Games / e;
  // Catches per game equal to the era figure rate 5, and above that the slope flattens from 5 to
  // 3.75 per unit, with both formulas meeting at r = 1. With e = 2, 48 catches in 16 games give r
  // = 1.5, then 6.875 + 0.5, so 7.
  long long rating = r <= 1 ? Int(5 * r + 0.5) : Int(5 * (1 + 3 * r) / 4 + 0.5);
  // A short season limits the rating: with n = 16, 4 games give 0.235 and at most 7, 8 games give
  // 0.47 and at most 8, and 9 games allow 10. Anyone with a catch gets at least 1.
  const double q = line.Games / (n + 1);
  const long long cap = q < 0.25 ? 7 : q < 0.5 ? 8 : 10;
  rating = std::min(rating, cap);
  if (rating == 0) rating = 1;
  return ToByte(rating);
}

// The players of the teams `first` to `last` in use of a league folder, appended.
void GatherProjectionSources(const std::string& folder, int lastTeam, std::vector<ProjectionSource>& store) {
  // The three records are copied into the store because slot 1 is reused for other teams. Callers
  // set the league folder again after gathering.
  ForEachRosteredPlayer(folder, lastTeam, [&store](int p) {
    store.push_back({League.SlotPlayerIds[1][p], League.SlotPlayerStats[1][1][p], League.SlotPlayerRatings[1][p]});
  });
}

// A league folder a projection can read: false (the user told which) when it holds no league.
bool ProjectionFolderUsable(const std::string& folder) {
  if (FileExists(folder + CityFileName) && FileExists(folder + "TEAMS")) return true;
  TellDataTool("The league folder " + folder + " holds no league (its CITY or TEAMS file is missing).");
  return false;
}

// A roster text file read into blocks: false (the user told which file) when it cannot be read.
// A missing file has no players.
bool ReadProjectionRosterFile(const std::string& location, std::vector<ProjectionRosterBlock>& blocks) {
  // Cleared first, so a missing file or an unusable location name returns true with no blocks.
  // Such a team then falls under the ten-player minimum of ImportRosterCommand and is not rebuilt.
  blocks.clear();
  const std::string path = ProjectionRosterPath(location);
  if (path.empty() || !FileExists(path)) {
    if (!path.empty() && FolderExists(path)) {
      TellDataTool("The roster file " + path + " is a folder.");
      return false;
    }
    return true;
  }
  const std::optional<std::string> text = ReadFileBytes(path);
  if (!text) {
    TellDataTool("The roster file " + path + " could not be read" + WhyNotRead(path) + ".");
    return false;
  }
  blocks = ReadProjectionRosterText(*text);
  return true;
}

std::string MissingPositionMessage(const ProjectionRosterBlock& b, const std::string& location) {
  return "MISSING POSITION??? OR BLANK UNIFORM! " + b.Code + "  " + location + "  " + b.FullName +
         "\r\rCould mean uniform number is blank. Replace with a zero!";
}

// The new player of roster slot p of slot 1 built from a block and the source store.
void CreateProjectedPlayer(int p, int team, int year, const ProjectionRosterBlock& block,
                           const std::vector<ProjectionSource>& store) {
  // The code must have passed this same translation beforehand: a result that is not ok would
  // leave the player without any position.
  const ProjectionPosition pos = TranslateProjectionPosition(block.Code);
  PlayerIdentity& id = League.SlotPlayerIds[1][p];
  PlayerSeasonStats& line = League.SlotPlayerStats[1][1][p];
  PlayerRatings& ratings = League.SlotPlayerRatings[1][p];
  PlayerTraits& traits = League.SlotPlayerTraits[1][p];
  PlayerUsage& usage = League.SlotPlayerUsage[1][p];
  id = PlayerIdentity{};
  line = PlayerSeasonStats{};
  League.SlotPlayerStats[2][1][p] = PlayerSeasonStats{};
  League.SlotPlayerExtraStats[2][1][p] = PlayerExtraStats{};
  League.SlotPlayerStatArrays[2][1][p] = PlayerStatArrays{};
  ratings = PlayerRatings{};
  traits = PlayerTraits{};
  // The usage record keeps only the load markers of the player who held the slot before.
  {
    // usage refers to the slot itself, so the old record has to be copied before the slot is
    // wiped.
    const PlayerUsage old = usage;
    usage = PlayerUsage{};
    usage.BiographyMarker = old.BiographyMarker;
    usage.EmergencyMarker = old.EmergencyMarker;
    usage.PositionMarker = old.PositionMarker;
    usage.PullMarker = old.PullMarker;
    usage.SlotFlagsMarker = old.SlotFlagsMarker;
    usage.CrunchTimeMarker = old.CrunchTimeMarker;
    usage.RunnerStyleMarker = old.RunnerStyleMarker;
    usage.CoverageMarker = old.CoverageMarker;
    usage.DurabilityMarker = old.DurabilityMarker;
    usage.PlaysMarker = old.PlaysMarker;
    usage.StatsExtraMarker = old.StatsExtraMarker;
  }
  League.RosterSlotKeptRecords[1][p] = 0;
  id.TeamNumber = ToByte(static_cast<long long>(team));
  std::string offense, defense, special;
  if (pos.field == 1) offense = pos.code;
  if (pos.field == 2) defense = pos.code;
  if (pos.field == 3) special = pos.code;
  id.OffensePosition = offense;
  id.DefensePosition = defense;
  id.SpecialTeamsPosition = special;
  if (pos.longSnapper) id.LongSnapper = 1;

  ProjectionTotals totals;
  // Case is ignored and both names go through the same 20-character padding. Every store entry
  // with the name is added; if one season lists it twice, its weight counts twice and the division
  // by WeightSum averages the two lines.
  const std::string wanted = UCase(PadField(block.FullName, 20));
  const ProjectionSource* lastMatch = nullptr;
  for (const ProjectionSource& e : store) {
    if (UCase(PadField(e.Id.FullName, 20)) != wanted) continue;
    totals.Add(e, ProjectionSeasonWeight(year, e.Real));
    // The store runs from the oldest season to the newest, so the style and lastMatch left after
    // the loop are those of the latest season found.
    id.RushingStyle = e.Id.RushingStyle;
    lastMatch = &e;
  }
  ratings.RatingsConvertedMarker = RatingsConvertedValue;
  if (totals.WeightSum > 0) {
    const double f = 1 / totals.WeightSum;
    double fLine = f * ProjectionAgeFactor(block.Age, offense);
    // The exact comparison holds because 0 + 0.52 is the same double as the constant. It picks out
    // a player whose whole weight is one entry from last season; 0.15 + 0.33 = 0.48 does not
    // qualify.
    if (totals.WeightSum == 0.52 && lastMatch != nullptr) fLine *= ProjectionVolumeFactor(offense, lastMatch->Real);
    FinishProjection(totals, f, fLine, 12, id, line, ratings);
  } else {
    SetNewcomerValues(offense, defense, special, id, line, ratings, traits);
  }

  const int games = line.Games;
  // A matched player has at least 12 games here, so he starts at 3; 14 games give 4 and 16 give 5.
  id.DurabilityFivePoint = games < 5 ? 1 : games < 10 ? 2 : games < 14 ? 3 : games < 16 ? 4 : 5;
  if (offense == "QB" && id.DurabilityFivePoint < 3) id.DurabilityFivePoint = 3;
  // The order matters: the last test overrides the two before it when he returned both kinds of
  // kick. A return label also replaces a position taken from the roster file.
  if (line.PuntReturns > 0) id.SpecialTeamsPosition = "PR";
  if (line.KickReturns != 0) id.SpecialTeamsPosition = "KR";
  if (line.PuntReturns > 0 && line.KickReturns != 0) id.SpecialTeamsPosition = "RET";
  // With little history the line may have been stretched, the longest plays included: an RB's long
  // run of 40 is summed as 21 and becomes 89 at factor 2.2. The limit brings it back to 65.
  if (totals.WeightSum <= 0.52) {
    line.RushLong = std::min<int16_t>(line.RushLong, 65);
    line.ReceivingLong = std::min<int16_t>(line.ReceivingLong, 65);
    line.PassLong = std::min<int16_t>(line.PassLong, 65);
  }
  id.FullName = Left(block.FullName, 20);
  id.ShortName = Left(block.Last, 10);
  id.UniformNumber = ToByte(static_cast<long long>(block.Uniform));
  id.Age = ToByte(static_cast<long long>(block.Age));
  usage.College = Left(block.College, 30);
  usage.HeightFeet = ToByte(static_cast<long long>(block.HeightFeet));
  usage.HeightInches = ToByte(static_cast<long long>(block.HeightInches));
  usage.Weight = ToInt16(static_cast<long long>(block.Weight));
  usage.FirstGameAvailable = 1;
  usage.LastGameAvailable = 99;
  for (int f = 1; f <= OffenseFormationCount; ++f) League.DepthCharts[1][p][f] = 0;
  for (int f = 1; f <= DefenseFormationCount; ++f) League.DefenseDepthCharts[1][p][f] = 0;
  // Usage levels: identity bytes 91 to 93, which the record names only as raw bytes.
  id.Raw[91] = id.Raw[92] = id.Raw[93] = 3;
  // The same level 3 goes into the league's own tables so that they agree with the identity bytes
  // just set.
  League.RunnerUsageLevel[1][p] = League.ReceiverUsageLevel[1][p] = League.PasserUsageLevel[1][p] = 3;
  line.SeasonYearOffset = ToByte(static_cast<long long>(year - 1850));
  id.EraLeague = 1;
  traits.RatingScaleMarker = 1;
  usage.OffensivePlays = 0;
  usage.DefensivePlays = 0;
  id.GamesStarted = 0;
  // Must follow the totals or newcomer step, because it reads the final Receptions and Games. A
  // newcomer has no catches and gets 0.
  ratings.ReceivingRating = ProjectionReceivingRating(line, year);
  League.PlayerFirstNames[1][p] = block.First;
  League.PlayerLastNames[1][p] = block.Last;
}

// Step 6's finishing of the pro tool: the target becomes the league to open, every player's
// game range and draft data are reset.
bool FinishProProjection(const std::string& target) {
  Folders.LeagueFolder = target;
  ProgramSettings.SavedLeagueFolder = target;
  SaveProgramSettings();
  InitializeProgramSettings();
  // Set a second time so that the target is the current folder for the loop below, whatever
  // InitializeProgramSettings put there.
  Folders.LeagueFolder = target;
  const bool saved = ForEachDataTeam(MaxTeamNumber, [](int) {
    for (int p = 1; p <= RosterSize; ++p) ClearDraftInfoAndGameRange(League.SlotPlayerUsage[1][p]);
  });
  return saved;
}

}  // namespace

std::string ProProjectionFolder(int year) {
  return std::string(SeasonFoldersRoot) + "FB" + std::to_string(year) + "Projection\\";
}
std::string CollegeSeasonFolder(int year) {
  return std::string(SeasonFoldersRoot) + "FB" + std::to_string(year) + "College\\";
}
std::string CollegeProjectionFolder(int year) {
  return std::string(SeasonFoldersRoot) + "FB" + std::to_string(year) + "CollegeProjection\\";
}

// Returns an empty path for a blank name or one holding a separator, a colon or two dots, since
// such a name could point outside the roster folder.
std::string ProjectionRosterPath(const std::string& locationName) {
  const std::string name = Trim(locationName);
  if (name.empty() || name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos)
    return "";
  return ProviderFolder(ProjectionRosterFolderName) + name + ".txt";
}

std::vector<ProjectionRosterBlock> ReadProjectionRosterText(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
      // A carriage return with a line feed counts as one break, so Windows, Unix and bare-CR files
      // split alike. A last line without a break is still kept.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += c;
    }
  }
  if (!current.empty()) lines.push_back(current);
  // Reading past the end gives an empty string, so a block cut short at the end of the file yields
  // zeros and blanks for its missing lines.
  const auto lineAt = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  const auto unquoted = [](std::string s) {
    s = Trim(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return Trim(s);
  };

  std::vector<ProjectionRosterBlock> blocks;
  std::size_t i = 0;
  while (i < lines.size()) {
    // A blank where a uniform number should stand skips two lines and reading resumes at the code
    // line. The fields then shift, the age lands in Code, and the position check rejects it; that
    // is why the message speaks of a blank uniform.
    if (Trim(lines[i]).empty()) {
      i += 2;
      continue;
    }
    ProjectionRosterBlock b;
    b.Uniform = static_cast<int>(Val(lineAt(i)));
    const std::string name = lineAt(i + 1);
    // Without a comma the whole line is the last name and the first name is empty. Quotes are
    // removed from each half, so "Last","First" becomes Last,First with no space, the form
    // compared with the stored full names.
    const std::size_t comma = name.find(',');
    b.Last = unquoted(name.substr(0, comma));
    b.First = comma == std::string::npos ? "" : unquoted(name.substr(comma + 1));
    if (b.Last.empty()) break;
    b.FullName = b.Last + "," + b.First;
    b.Code = Trim(lineAt(i + 2));
    b.Age = static_cast<int>(Val(lineAt(i + 4)));
    const std::string height = Trim(lineAt(i + 5));
    b.HeightFeet = static_cast<int>(Val(Left(height, 1)));
    b.HeightInches = static_cast<int>(Val(Right(height, 3)));
    b.Weight = static_cast<int>(Val(lineAt(i + 6)));
    b.College = Trim(lineAt(i + 7));
    blocks.push_back(std::move(b));
    // A block is 11 lines long. Offsets 0, 1, 2 and 4 to 7 are read and the others skipped, so the
    // stride must match the file layout exactly.
    i += 11;
  }
  return blocks;
}

ProjectionPosition TranslateProjectionPosition(const std::string& rosterCode) {
  const std::string code = Trim(rosterCode);
  struct Entry {
    std::initializer_list<const char*> from;
    const char* to;
  };
  // Reached only by codes that are not already a plain position. OG/C, for example, becomes C-G,
  // which the grouping below files under offense.
  static const Entry table[] = {
      {{"WR/CB", "WR/TE", "WR/RB", "WR/RS"}, "WR"},
      {{"OC", "OLC"}, "C"},
      {{"OG", "OLG"}, "G"},
      {{"OT", "OLT", "OT/TE", "OT/DE"}, "T"},
      {{"OC/OG", "OG/OC", "OG/C"}, "C-G"},
      {{"OT/OC", "OT/C"}, "C-T"},
      {{"OG/OT"}, "G-T"},
      {{"OT/OG"}, "OL"},
      {{"PT"}, "P"},
      {{"PK"}, "K"},
      {{"QB/WR", "QB/TE", "WR/QB", "TE/QB"}, "QB"},
      {{"FB/TE"}, "HB"},
      {{"HB"}, "TE"},
      {{"FB", "RBF", "RBH", "TE/FB", "FB/IL", "IB/FB", "RB/FB"}, "RB"},
      {{"RB/WR"}, "RB-WR"},
      {{"TE/WR"}, "TE-WR"},
      {{"DE/DT"}, "DL"},
      {{"NT", "DLT"}, "DT"},
      {{"DLE", "DE/OB", "DE/OL", "DE/FB"}, "DE"},
      {{"MLB", "IB", "LBI"}, "ILB"},
      {{"LBO", "OB", "OLB/D", "OB/DE"}, "OLB"},
      {{"LB/DE", "IB/OB", "LB/FB"}, "LB"},
      {{"S/LB"}, "LB-S"},
      {{"FS", "SS", "DBF", "DBS"}, "S"},
      {{"FS/CB", "SS/CB"}, "DB"},
      {{"DBC", "CB/WR"}, "CB"},
  };
  ProjectionPosition pos;
  std::string to;
  if (code == "LS") {
    to = "C";
    pos.longSnapper = true;
  } else if (IsOneOf(code, {"QB", "RB", "TE", "WR", "C", "G", "T", "OL", "DE", "DT", "DL", "LB", "ILB", "OLB", "DB",
                            "S", "CB", "P", "K"})) {
    to = code;
  } else {
    for (const Entry& e : table)
      for (const char* from : e.from)
        if (code == from) to = e.to;
  }
  // An unknown code returns here without ok set, which the import takes as a reason to stop before
  // writing.
  if (to.empty()) return pos;
  pos.ok = true;
  pos.code = to;
  if (IsOneOf(to, {"QB", "RB", "HB", "WR", "TE", "C", "G", "T", "G-T", "C-T", "C-G", "OL", "RB-WR", "TE-WR"}))
    pos.field = 1;
  else if (IsOneOf(to, {"DE", "DL", "DT", "OLB", "LB", "ILB", "CB", "S", "DB", "LB-S"}))
    pos.field = 2;
  else
    pos.field = 3;
  return pos;
}

void ImportRosterCommand() {
  const int year = EditionYear;
  ProjectionYear = year;
  if (!AskDataToolQuestion("Create Projection?")) return;
  const std::string lastSeason = SeasonFolderOfYear(year - 1);
  const std::string target = ProProjectionFolder(year);
  for (const std::string& folder : {SeasonFolderOfYear(year - 3), SeasonFolderOfYear(year - 2), lastSeason, target})
    if (!ProjectionFolderUsable(folder)) return;
  const std::string before = Folders.LeagueFolder;
  std::optional<BusyPointerScope> busy(std::in_place);
  Folders.LeagueFolder = lastSeason;
  Session.ReturnLeagueFolder = lastSeason;

  std::vector<ProjectionSource> store;
  // Oldest season first: CreateProjectedPlayer relies on this order for the latest style and for
  // lastMatch.
  for (int y = year - 3; y <= year - 1; ++y) GatherProjectionSources(SeasonFolderOfYear(y), 80, store);

  // The last season's league names the target's teams; every roster text file is read and
  // every position checked before anything is written.
  Folders.LeagueFolder = lastSeason;
  LoadLeague();
  // A copy is needed because the names must outlast the later load of the target league; they are
  // then written to its city file and read back.
  ByTeam<std::string> names = League.TeamCityNames;
  // Indexed by team number from 1 to 80, so entry 0 stays unused.
  std::vector<std::vector<ProjectionRosterBlock>> rosters(81);
  for (int t = 1; t <= 80; ++t) {
    const std::string location = Trim(names[t]);
    if (location.empty()) continue;
    if (!ReadProjectionRosterFile(location, rosters[t])) {
      Folders.LeagueFolder = before;
      return;
    }
    if (rosters[t].size() > RosterSize) rosters[t].resize(RosterSize);
    for (const ProjectionRosterBlock& b : rosters[t]) {
      if (!TranslateProjectionPosition(b.Code).ok) {
        ChDir(Folders.ProgramFolder);
        TellDataTool(MissingPositionMessage(b, location));
        Folders.LeagueFolder = before;
        return;
      }
    }
  }

  SaveTransaction save(target);
  Folders.LeagueFolder = target;
  League.TeamCityNames = names;
  bool ok = SaveCityFile();
  LoadLeague();
  ok = ok && ForEachDataTeam(80, [](int t) {
    League.TeamMiscRecords[t].LogoImageFile = Trim(League.TeamCityNames[t]) + ".jpg";
    League.SlotTeam[1].Wins = League.SlotTeam[1].Losses = League.SlotTeam[1].Ties = 0;
  });
  LoadLeague();
  for (int t = 1; ok && t <= 80; ++t) {
    if (!DataTeamInUse(t)) continue;
    const std::string location = Trim(League.TeamCityNames[t]);
    if (DataToolButton* button = FindDataToolButton("ImportRosterCommand")) button->Caption = location;
    ShowDataToolWindowCaption(location);
    const std::vector<ProjectionRosterBlock>& blocks = rosters[t];
    // A team with fewer than ten players in its file keeps the roster it has in the target league;
    // only its record and logo name were changed above.
    if (blocks.size() < 10) continue;
    // The team record starts from last season's league, while the folder is switched to the target
    // before saving. Zeroing each TeamNumber in between frees the slots that the new roster does
    // not fill.
    Folders.LeagueFolder = lastSeason;
    LoadTeamIntoSlotOne(t);
    for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerIds[1][p].TeamNumber = 0;
    Folders.LeagueFolder = target;
    for (std::size_t i = 0; i < blocks.size(); ++i) CreateProjectedPlayer(static_cast<int>(i) + 1, t, year, blocks[i], store);
    TeamRecord& team = League.SlotTeam[1];
    team.SeasonYear = ToInt16(static_cast<long long>(year));
    team.LocationName = location;
    TeamMisc& misc = League.TeamMiscRecords[t];
    misc.RealWins = misc.RealLosses = misc.RealTies = 0;
    League.CurrentTeamSlot = 1;
    // The loaded lineups and depth charts refer to last season's players by slot, and those slots
    // now hold other men.
    ClearLineups();
    ClearDepthCharts();
    for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerUsage[1][p].CoachSettingsMarker = 0;
    ok = SaveSlotOneTeam();
  }
  // Ends the busy pointer before any message is shown; on the early returns the destructor does
  // it.
  busy.reset();
  ok = ok && FinishProProjection(target);
  if (!ok) save.Rollback();
  // Commit is tried only when every step succeeded, and a failed commit ends in the same message
  // as a rollback.
  if (!ok || !save.Commit()) {
    TellDataTool("The projection league " + target + " could not be written; its files are as they were.");
    return;
  }
  MainWindowHooks.SetNews();
  MainWindowHooks.PaintNews();
  ShowMessage("Complete!!!!!");
}

void CollegeProjectionCommand() {
  // The year is fixed here and not taken from the edition, so the source seasons are 2017 to 2019.
  const int year = 2020;
  ProjectionYear = year;
  if (!AskDataToolQuestion("Create Projection?")) return;
  const std::string target = CollegeProjectionFolder(year);
  for (const std::string& folder :
       {CollegeSeasonFolder(year - 3), CollegeSeasonFolder(year - 2), CollegeSeasonFolder(year - 1), target})
    if (!ProjectionFolderUsable(folder)) return;
  std::optional<BusyPointerScope> busy(std::in_place);
  Folders.LeagueFolder = target;
  Session.ReturnLeagueFolder = target;
  std::vector<ProjectionSource> store;
  for (int y = year - 3; y <= year - 1; ++y) GatherProjectionSources(CollegeSeasonFolder(y), MaxTeamNumber, store);
  Folders.LeagueFolder = target;
  LoadLeague();

  SaveTransaction save(target);
  bool ok = ForEachDataTeam(MaxTeamNumber, [&](int t) {
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerIdentity& id = League.SlotPlayerIds[1][p];
      // Skips roster slots that do not belong to the team being processed.
      if (id.TeamNumber != t) continue;
      ProjectionTotals totals;
      for (const ProjectionSource& e : store) {
        // Unlike the pro tool, this comparison keeps upper and lower case apart.
        if (PadField(e.Id.FullName, 20) != PadField(id.FullName, 20)) continue;
        totals.Add(e, ProjectionSeasonWeight(year, e.Real));
        id.RushingStyle = e.Id.RushingStyle;
        League.SlotPlayerRatings[1][p].RatingsConvertedMarker = RatingsConvertedValue;
      }
      // A player without a weighted season keeps his present line, games and durability.
      if (totals.WeightSum <= 0) continue;
      const double f = 1 / totals.WeightSum;
      PlayerSeasonStats& line = League.SlotPlayerStats[1][1][p];
      // The same factor is passed twice, so neither age nor workload alters a college line.
      FinishProjection(totals, f, f, 8, id, line, League.SlotPlayerRatings[1][p]);
      const double seasonGames = League.RealSeasonGames[1];
      if (seasonGames > 0) {
        // Share of the season played, in tenths and rounded: 8 of 12 games give 6.67 + 0.5, so 7.
        // The result is held between 1 and 10, as the floor of 8 games can exceed a short season.
        long long durability = Int(0.5 + 10.0 * line.Games / seasonGames);
        if (durability > 10) durability = 10;
        if (durability == 0) durability = 1;
        League.SlotPlayerTraits[1][p].Durability = ToByte(durability);
      }
    }
  });
  if (!ok) save.Rollback();
  if (!ok || !save.Commit()) {
    TellDataTool("The projection league " + target + " could not be written; its files are as they were.");
    return;
  }
  busy.reset();
  ShowMessage("DONE!");
}

}  // namespace gv
