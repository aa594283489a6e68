// The history collection: the player catalog's seasons grouped into careers, and each career
// big enough blended into one composite player from its best-paid seasons. The composites are
// written as the free-agent pool of a league folder of their own, with a preview list beside it.
#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/HistoryTools.h"
#include "draft/AgentPool.h"
#include "draft/PlayerSalary.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/ProgramSettings.h"
#include "league/SharedScreenState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// What the career search needs of every catalog season, kept in memory for the whole run.
struct CollectionSeasonInfo {
  // The padding keeps the name and college in fixed columns, so two keys are equal only when both
  // parts match. Name is the looser lookup key; Key then settles whether two seasons of that name
  // belong together.
  std::string Key;   // full name (20) and college (30), upper case, blanks kept
  std::string Name;  // full name trimmed, upper case
  int Year = 0;
  int Age = 0;
  int Games = 0;
  // These three and Games let the career search judge a season marginal without reading the
  // catalog again.
  int PassAttempts = 0;
  int RushAttempts = 0;
  int Receptions = 0;
  int Taken = 0;  // 0 free, 1 head of a career, 99 member or marginal
};

// Only the player's name is trimmed. The comparison is case-sensitive, so a list entry with stray
// blanks or other capitals never matches.
bool CollectionListed(const std::vector<std::string>& names, const std::string& fullName) {
  const std::string name = Trim(fullName);
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Both narrowing helpers saturate instead of wrapping: 300 becomes 255 here, not 44. They don't
// round, so callers that want the nearest whole number add 0.5 first.
uint8_t CollectionByte(double v) { return static_cast<uint8_t>(std::clamp<long long>(Int(v), 0, 255)); }
int16_t CollectionWord(double v) { return static_cast<int16_t>(std::clamp<long long>(Int(v), -32768, 32767)); }

// The blended season-line fields, by width.
constexpr uint8_t PlayerSeasonStats::*CollectionByteFields[] = {
    &PlayerSeasonStats::Games,          &PlayerSeasonStats::Fumbles,
    &PlayerSeasonStats::FumblesRecovered, &PlayerSeasonStats::FumbleTouchdowns,
    &PlayerSeasonStats::ForcedFumbles,  &PlayerSeasonStats::RushTouchdowns,
    &PlayerSeasonStats::Receptions,     &PlayerSeasonStats::ReceivingTouchdowns,
    &PlayerSeasonStats::Drops,          &PlayerSeasonStats::PassTouchdowns,
    &PlayerSeasonStats::PassInterceptions, &PlayerSeasonStats::TimesSacked,
    &PlayerSeasonStats::Tackles,        &PlayerSeasonStats::Stuffs,
    &PlayerSeasonStats::PassesDeflected, &PlayerSeasonStats::Hurries,
    &PlayerSeasonStats::Sacks,          &PlayerSeasonStats::Interceptions,
    &PlayerSeasonStats::InterceptionTouchdowns, &PlayerSeasonStats::KickReturns,
    &PlayerSeasonStats::KickReturnTouchdowns, &PlayerSeasonStats::FairCatches,
    &PlayerSeasonStats::PuntReturnTouchdowns, &PlayerSeasonStats::ExtraPointsAttempted,
    &PlayerSeasonStats::ExtraPointsMade, &PlayerSeasonStats::FieldGoalsAttempted,
    &PlayerSeasonStats::FieldGoalsMade, &PlayerSeasonStats::Punts,
    &PlayerSeasonStats::PuntTouchbacks, &PlayerSeasonStats::PuntsBlocked,
    &PlayerSeasonStats::PuntReturnsAllowed, &PlayerSeasonStats::PuntsInside20,
};
// These fields are kept as signed words, so a negative yardage total survives the blend. A field
// belongs in exactly one of the two tables, by its width; listed in neither, it is not blended at
// all.
constexpr int16_t PlayerSeasonStats::*CollectionWordFields[] = {
    &PlayerSeasonStats::RushAttempts,   &PlayerSeasonStats::RushYards,
    &PlayerSeasonStats::ReceivingYards, &PlayerSeasonStats::YardsAfterCatch,
    &PlayerSeasonStats::PassAttempts,   &PlayerSeasonStats::PassCompletions,
    &PlayerSeasonStats::PassYards,      &PlayerSeasonStats::InterceptionYards,
    &PlayerSeasonStats::KickReturnYards, &PlayerSeasonStats::PuntReturns,
    &PlayerSeasonStats::PuntReturnYards, &PlayerSeasonStats::PuntYards,
    &PlayerSeasonStats::PuntLong,       &PlayerSeasonStats::PuntReturnYardsAllowed,
};
constexpr std::size_t CollectionByteCount = std::size(CollectionByteFields);
constexpr std::size_t CollectionWordCount = std::size(CollectionWordFields);

// The "long" fields: the maximum and the weighted average over the blended seasons.
enum CollectionLong { LongRush, LongReceive, LongPass, LongInterception, LongKickReturn, LongPuntReturn, LongFieldGoal, LongCount };
// LongFieldGoal takes the default branch. It must stay the last value before LongCount, because
// LongCount sizes the sums and bounds the loop over these fields.
double CollectionLongOf(const PlayerSeasonStats& s, int which) {
  switch (which) {
    case LongRush: return s.RushLong;
    case LongReceive: return s.ReceivingLong;
    case LongPass: return s.PassLong;
    case LongInterception: return s.InterceptionLong;
    case LongKickReturn: return s.KickReturnLong;
    case LongPuntReturn: return s.PuntReturnLong;
    default: return s.FieldGoalLong;
  }
}

// This table and the trait table below share one loop and must both hold six entries; the loops
// and the sum vectors use the literal 6.
constexpr uint8_t PlayerRatings::*CollectionRatingFields[] = {
    &PlayerRatings::RunDefense,  &PlayerRatings::PassRush,     &PlayerRatings::PassDefense,
    &PlayerRatings::RunBlocking, &PlayerRatings::PassBlocking, &PlayerRatings::ReceivingRating,
};
constexpr uint8_t PlayerTraits::*CollectionTraitFields[] = {
    &PlayerTraits::ShortYardage, &PlayerTraits::Breakaway,  &PlayerTraits::Durability,
    &PlayerTraits::QbAudible,    &PlayerTraits::QbPressure, &PlayerTraits::DurabilityTrend,
};

// The order must match the vote enums below, since a vote index is used directly as an index into
// these names. It also settles ties, as the earlier slot wins.
const char* const CollectionOffenseSlots[] = {"RB", "WR", "TE", "QB", "T", "G", "C", "HB"};
const char* const CollectionDefenseSlots[] = {"DT", "DE", "ILB", "OLB", "CB", "S"};
enum { VoteRb, VoteWr, VoteTe, VoteQb, VoteT, VoteG, VoteC, VoteHb };
enum { VoteDt, VoteDe, VoteIlb, VoteOlb, VoteCb, VoteS };

// Adds a season's weight w to the slots its position code names. A combined code splits the
// weight: "RB" at 0.83 and "RB-WR" at 1 give RB 1.33 and WR 0.5. An unknown or blank code adds
// nothing, so the total can stay below the career's worth.
void CollectionOffenseVote(const std::string& code, double w, std::vector<double>& v) {
  if (code == "RB" || code == "QB-RB") v[VoteRb] += w;
  else if (code == "WR" || code == "QB-WR") v[VoteWr] += w;
  else if (code == "TE") v[VoteTe] += w;
  else if (code == "QB") v[VoteQb] += w;
  else if (code == "T") v[VoteT] += w;
  else if (code == "G") v[VoteG] += w;
  else if (code == "C") v[VoteC] += w;
  else if (code == "HB") v[VoteHb] += w;
  else if (code == "RB-WR") { v[VoteRb] += w / 2; v[VoteWr] += w / 2; }
  else if (code == "TE-WR") { v[VoteWr] += w / 2; v[VoteTe] += w / 2; }
  else if (code == "G-T") { v[VoteT] += w / 2; v[VoteG] += w / 2; }
  else if (code == "C-G") { v[VoteC] += w / 2; v[VoteG] += w / 2; }
  else if (code == "C-T") { v[VoteT] += w / 2; v[VoteC] += w / 2; }
  else if (code == "OL") { v[VoteT] += 0.333 * w; v[VoteG] += 0.333 * w; v[VoteC] += 0.333 * w; }
}

// A plain position takes the whole weight and returns. Only then are the pair codes tried, each
// giving half to two slots, so "DL" at weight 1 adds 0.5 to DT and 0.5 to DE.
void CollectionDefenseVote(const std::string& code, double w, std::vector<double>& v) {
  for (int k = 0; k < 6; ++k)
    if (code == CollectionDefenseSlots[k]) {
      v[static_cast<std::size_t>(k)] += w;
      return;
    }
  if (code == "DL") { v[VoteDt] += w / 2; v[VoteDe] += w / 2; }
  else if (code == "LB") { v[VoteIlb] += w / 2; v[VoteOlb] += w / 2; }
  else if (code == "DB") { v[VoteCb] += w / 2; v[VoteS] += w / 2; }
  else if (code == "DE-LB") { v[VoteDe] += w / 2; v[VoteOlb] += w / 2; }
  else if (code == "LB-S") { v[VoteS] += w / 2; v[VoteOlb] += w / 2; }
}

// The slot with the largest vote; a later slot must be strictly larger. -1 when all are 0.
int CollectionLargestVote(const std::vector<double>& votes) {
  int best = -1;
  // Starting at 0 with a strict comparison means an empty slot can never win.
  double top = 0;
  for (std::size_t k = 0; k < votes.size(); ++k)
    if (votes[k] > top) {
      top = votes[k];
      best = static_cast<int>(k);
    }
  return best;
}

void CollectionSetCaption(const std::string& caption) {
  ShowDataToolProgress("FBCreateFootballHistoryCommand", caption);
}

// One career: the catalog positions (from 0) of its seasons in catalog order, head first.
struct CollectionCareer {
  // The positions count from 0 while catalog seasons are read from 1, so 1 is added when the
  // records are fetched.
  std::vector<std::size_t> Seasons;
  int Games = 0;
};

// The composite built from a career, with what the preview list shows.
struct CollectionComposite {
  CatalogPlayerRecords R;
  // These are copies taken before the last adjustments of the record, so they can differ from the
  // positions stored in R.
  std::string PreviewOffense, PreviewDefense, PreviewSpecial;
  bool LeftOut = false;
};

// Expects at least one season, in career order, head first. The picked seasons are summed by
// weight and divided by W, then the rounded line is made consistent before positions, team and
// salary are drawn from it. The steps depend on each other: positions need the rounded line, and
// the salary needs positions and ratings.
CollectionComposite BuildCollectionComposite(const std::vector<CatalogPlayerRecords>& seasons, int headAge) {
  const HistoryCollectionExceptions& ex = HistoryExceptions();
  const std::size_t n = seasons.size();
  const CatalogPlayerRecords& head = seasons.front();
  const int headYear = head.Real.SeasonYearOffset + 1850;
  // When the head's age is 0 this equals the head's own year, and the age worked out later comes
  // out too small to be used; the test for 17 or less catches that.
  const int birth = headYear - headAge;

  CareerWorth worth = HistoryCareerWorth(static_cast<int>(n));
  // Capping changes only the worth; the first weight stays as worked out for n seasons. It has to
  // happen before W is read and the weights are dealt.
  if (worth.Worth > 4 && CollectionListed(ex.WorthCappedAtFour, head.Id.FullName)) worth.Worth = 4;
  const double W = worth.Worth;
  std::vector<int32_t> salaries;
  for (const CatalogPlayerRecords& s : seasons) salaries.push_back(s.Id.Salary);
  const std::vector<double> weights = HistoryPickWeights(salaries, worth);

  std::vector<double> byteSums(CollectionByteCount), wordSums(CollectionWordCount), longSums(LongCount),
      longMax(LongCount), ratingSums(6), traitSums(6), offenseVotes(8), defenseVotes(6);
  double offsetSum = 0, eraGamesSum = 0;
  // One picked season before 1995 clears these marks for the whole composite, even if the other
  // seasons are later. The figures they guard are set to 0 after the blend.
  bool defenseMark = true, dropsMark = true;
  bool longSnapper = false, holder = false;
  std::vector<std::pair<std::string, double>> teams;
  // Ends as the latest picked season in career order, not the last one chosen by salary.
  std::size_t lastPicked = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const double w = weights[k];
    // Unpicked seasons add nothing: their longs, snapper and holder flags, teams and years are all
    // ignored.
    if (w <= 0) continue;
    lastPicked = k;
    const CatalogPlayerRecords& s = seasons[k];
    const int year = s.Real.SeasonYearOffset + 1850;
    if (year < 1995) {
      defenseMark = false;
      dropsMark = false;
    }
    offsetSum += w * s.Real.SeasonYearOffset;
    eraGamesSum += w * SeasonGames(year);
    for (std::size_t f = 0; f < CollectionByteCount; ++f) {
      if (CollectionByteFields[f] == &PlayerSeasonStats::Drops && !dropsMark) continue;
      byteSums[f] += w * (s.Real.*CollectionByteFields[f]);
    }
    for (std::size_t f = 0; f < CollectionWordCount; ++f) {
      if (CollectionWordFields[f] == &PlayerSeasonStats::YardsAfterCatch && !dropsMark) continue;
      wordSums[f] += w * (s.Real.*CollectionWordFields[f]);
    }
    for (int l = 0; l < LongCount; ++l) {
      const double v = CollectionLongOf(s.Real, l);
      longSums[static_cast<std::size_t>(l)] += w * v;
      // The maximum ignores the weight, so a season picked at 0.22 can still supply the career's
      // longest play.
      longMax[static_cast<std::size_t>(l)] = std::max(longMax[static_cast<std::size_t>(l)], v);
    }
    for (std::size_t f = 0; f < 6; ++f) {
      ratingSums[f] += w * (s.Ratings.*CollectionRatingFields[f]);
      traitSums[f] += w * (s.Traits.*CollectionTraitFields[f]);
    }
    longSnapper = longSnapper || s.Id.LongSnapper == 1;
    holder = holder || s.Id.Holder == 1;
    CollectionOffenseVote(Trim(s.Id.OffensePosition), w, offenseVotes);
    CollectionDefenseVote(Trim(s.Id.DefensePosition), w, defenseVotes);
    // Upper case lets differently written codes of one team add up. The list keeps the order of
    // first appearance, which later decides ties.
    const std::string team = UCase(Trim(s.Ratings.OriginalTeam));
    auto it = std::find_if(teams.begin(), teams.end(), [&](const auto& e) { return e.first == team; });
    if (it == teams.end()) teams.push_back({team, w});
    else it->second += w;
  }

  CollectionComposite c;
  CatalogPlayerRecords& r = c.R;
  // Only the identity is copied whole from the head. The other records start new, so a field not
  // set below is not inherited from any season.
  r.Id = head.Id;

  // Year, reference season and age.
  const double averageOffset = offsetSum / W;
  // Rounds the weighted mean year to the nearest: offsets 120, 121 and 123 at equal weight average
  // 121.33, giving 121 and the year 1971.
  int offset = static_cast<int>(Int(averageOffset + 0.5));
  int year = offset + 1850;
  // The strike-shortened seasons 1982 and 1987 are never a composite's year. The year moves one
  // step toward the exact average: 1982.3 becomes 1983, while 1981.8, first rounded to 1982,
  // becomes 1981. An exact 1982 also goes to 1981.
  if (year == 1982 || year == 1987) year += averageOffset + 1850 > year ? 1 : -1;
  offset = year - 1850;
  r.Real.SeasonYearOffset = static_cast<uint8_t>(std::clamp(offset, 0, 255));
  // P is how much longer the composite year's schedule is than the average schedule of the picked
  // seasons. With 16 games against an average of 14.5, P is 1.5 and the first season becomes the
  // reference; against 15.5, P is 0.5 and the last season does. Otherwise the last picked season
  // is kept. The reference may therefore be a season with no weight in the blend.
  const double P = SeasonGames(year) - eraGamesSum / W;
  std::size_t reference = lastPicked;
  if (P > 0.3 && P < 1) reference = n - 1;
  else if (P >= 1 || P < -1) reference = 0;
  const CatalogPlayerRecords& ref = seasons[reference];
  const int referenceYear = ref.Real.SeasonYearOffset + 1850;
  int age = year - birth;
  // An age of 17 or less means the birth year can't be relied on, so the head's recorded age is
  // used, or the reference season's if the head has none.
  if (age <= 17) age = head.Id.Age != 0 ? head.Id.Age : ref.Id.Age;
  r.Id.Age = static_cast<uint8_t>(std::clamp(age, 0, 255));

  // Season line.
  PlayerSeasonStats& line = r.Real;
  for (std::size_t f = 0; f < CollectionByteCount; ++f) line.*CollectionByteFields[f] = CollectionByte(byteSums[f] / W + 0.5);
  for (std::size_t f = 0; f < CollectionWordCount; ++f) line.*CollectionWordFields[f] = CollectionWord(wordSums[f] / W + 0.5);
  // The longs lean toward the best play. With a maximum of 80 and an average of 40, halfway gives
  // 60 and quarter gives 70. Under capped, a result above 49 is replaced by the maximum itself: a
  // maximum of 95 and average of 45 give 70, so 95 is stored, while 60 and 30 give 45, which
  // stays.
  auto halfway = [&](int l) { return Int(0.5 + (longMax[static_cast<std::size_t>(l)] + longSums[static_cast<std::size_t>(l)] / W) / 2); };
  auto quarter = [&](int l) { return Int(0.5 + (3 * longMax[static_cast<std::size_t>(l)] + longSums[static_cast<std::size_t>(l)] / W) / 4); };
  auto capped = [&](int l, long long v) { return v > 49 ? static_cast<long long>(longMax[static_cast<std::size_t>(l)]) : v; };
  line.RushLong = CollectionWord(static_cast<double>(halfway(LongRush)));
  line.ReceivingLong = CollectionWord(static_cast<double>(halfway(LongReceive)));
  line.PassLong = CollectionWord(static_cast<double>(halfway(LongPass)));
  line.KickReturnLong = CollectionWord(static_cast<double>(capped(LongKickReturn, halfway(LongKickReturn))));
  line.PuntReturnLong = CollectionWord(static_cast<double>(capped(LongPuntReturn, halfway(LongPuntReturn))));
  line.InterceptionLong = CollectionWord(static_cast<double>(capped(LongInterception, quarter(LongInterception))));
  line.FieldGoalLong = CollectionByte(static_cast<double>(quarter(LongFieldGoal)));
  // Each figure is rounded on its own, so yards can outlive their attempts: one rush for 12 yards
  // over a worth of 4 gives 0.25 and 3, stored as 0 rushes and 3 yards. These tests clear such
  // leftovers, and must follow the rounding and the longs.
  if (line.RushAttempts == 0) line.RushYards = 0, line.RushTouchdowns = 0, line.RushLong = 0;
  if (line.Receptions == 0) line.ReceivingYards = 0, line.ReceivingTouchdowns = 0, line.ReceivingLong = 0;
  if (line.PassAttempts == 0)
    line.PassCompletions = 0, line.PassYards = 0, line.PassTouchdowns = 0, line.PassInterceptions = 0,
    line.PassLong = 0, line.TimesSacked = 0;
  if (line.KickReturns == 0) line.KickReturnYards = 0, line.KickReturnTouchdowns = 0, line.KickReturnLong = 0;
  if (!defenseMark) line.Tackles = 0, line.Stuffs = 0, line.StuffYards = 0, line.PassesDeflected = 0, line.Hurries = 0;
  if (!dropsMark) line.Drops = 0, line.YardsAfterCatch = 0;

  // Ratings and traits.
  for (std::size_t f = 0; f < 6; ++f) {
    r.Ratings.*CollectionRatingFields[f] = CollectionByte(ratingSums[f] / W + 0.5);
    r.Traits.*CollectionTraitFields[f] = CollectionByte(traitSums[f] / W + 0.5);
  }
  // Set before the overall defense is worked out, so the fixed value counts in it.
  if (CollectionListed(ex.RunDefenseEight, head.Id.FullName)) r.Ratings.RunDefense = 8;
  auto overallDefense = [&r] {
    const PlayerRatings& q = r.Ratings;
    // With RunDefense 6, PassDefense 2 and PassRush 8 this is 5.1 + 3.6 + 0.5, giving 9. The next
    // step keeps the result from falling below either coverage or run rating: a RunDefense of 9
    // alone would give 8 and is raised to 9.
    long long od = Int(0.85 * q.RunDefense + std::max<double>(q.PassDefense, 0.45 * q.PassRush) + 0.5);
    od = std::max<long long>({od, q.RunDefense, q.PassDefense});
    r.Ratings.OverallDefense = static_cast<uint8_t>(std::min<long long>(od, 255));
  };
  overallDefense();
  r.Usage.HeightFeet = head.Usage.HeightFeet;
  r.Usage.HeightInches = head.Usage.HeightInches;
  r.Usage.Weight = head.Usage.Weight;
  // The college comes from the reference season while height and weight come from the head, so the
  // two can stem from different seasons.
  r.Usage.College = ref.Usage.College;
  r.Usage.RunnerStyleMarker = 11;
  // The biography is the seasons' own: without its marker the first team load would wipe the
  // college, height and weight just taken.
  r.Usage.BiographyMarker = 123;
  r.Id.PenaltyLetter = " ";
  r.Id.LongSnapper = longSnapper ? 1 : 0;
  r.Id.Holder = holder ? 1 : 0;

  // Positions.
  std::string offense = HistoryOffenseFromVotes(offenseVotes);
  // The order sets the priority: the exception list overrides the votes, and 50 or more blended
  // pass attempts override both.
  if (CollectionListed(ex.AlwaysRunnerReceiver, head.Id.FullName)) offense = "RB-WR";
  if (line.PassAttempts > 49) offense = "QB";
  std::string defense = HistoryDefenseFromVotes(defenseVotes);
  const double topDefense = *std::max_element(defenseVotes.begin(), defenseVotes.end());
  // With a worth of 4, a strongest defensive vote below 0.4 is dropped, along with the defensive
  // ratings. This needs an offensive position, so the rule never leaves a player with neither, and
  // earlier reference years keep their weak defensive vote.
  if (topDefense < 0.1 * W && !offense.empty() && referenceYear >= 1970) {
    defense.clear();
    r.Ratings.RunDefense = r.Ratings.PassDefense = r.Ratings.PassRush = r.Ratings.OverallDefense = 0;
  }
  // Worked out again because the ratings may just have been cleared; otherwise it repeats the same
  // result.
  overallDefense();
  // Rounding can leave interception yards with no interception. A defensive back is given one to
  // match the yards; another player loses the yards, touchdowns and long.
  if (line.Interceptions == 0 && line.InterceptionYards > 0) {
    if (defense != "DB" && defense != "CB" && defense != "S") {
      line.InterceptionYards = 0, line.InterceptionTouchdowns = 0, line.InterceptionLong = 0;
    } else {
      line.Interceptions = 1;
    }
  }
  if (line.PuntReturns < 1)
    line.PuntReturnYards = 0, line.FairCatches = 0, line.PuntReturnTouchdowns = 0, line.PuntReturnLong = 0;
  if (line.PassAttempts < 1)
    line.PassCompletions = 0, line.PassYards = 0, line.PassTouchdowns = 0, line.PassInterceptions = 0,
    line.PassLong = 0, line.TimesSacked = 0;
  const bool kicks = line.ExtraPointsAttempted > 0 || line.FieldGoalsAttempted > 0;
  std::string special;
  // Later tests override earlier ones. A line with field goals and punts ends as "P" here, and the
  // final adjustment turns it into "K-P". Any return combined with kicking or punting gives "ALL".
  if (kicks) special = "K";
  if (line.Punts > 0) special = "P";
  if (line.KickReturns > 0) special = "KR";
  if (line.PuntReturns > 0) special = "PR";
  if (line.KickReturns > 0 && line.PuntReturns > 0) special = "RET";
  if ((line.KickReturns > 0 || line.PuntReturns > 0) && (kicks || line.Punts > 0)) special = "ALL";
  if (special.empty()) {
    const std::string own = Trim(ref.Id.SpecialTeamsPosition);
    // Reached only when the blended line has no kicking, punting or returns. The reference
    // season's own code is then accepted only if it is a kicking or punting one.
    if (own == "P" || own == "K" || own == "K-P") special = own;
  }
  r.Id.OffensePosition = offense;
  r.Id.DefensePosition = defense;
  r.Id.SpecialTeamsPosition = special;
  // The preview shows the positions as they stand here. The special-teams adjustment and the "NO"
  // exception come later, so a row can read "P" where the record holds "K-P".
  c.PreviewOffense = offense;
  c.PreviewDefense = defense;
  c.PreviewSpecial = special;

  // Team.
  std::string team;
  double top = 0;
  for (const auto& [code, total] : teams)
    if (team.empty() || total > top) {
      team = code;
      top = total;
    }
  // Applied to the winner only, after counting. The last case restores the mixed-case code that
  // the upper-casing above changed.
  if (team == "NYJ") team = "NYA";
  else if (team == "NYG") team = "NYN";
  else if (team == "ATL") team = "Atl";
  r.Ratings.OriginalTeam = team;

  // Salary and markers.
  SetPlayerSalaryOf({r.Id, r.Real, r.Ratings, r.Traits, r.Usage, false});
  // The salary is set before the exceptions below, so the fixed rushing line and the removed
  // defensive position don't enter into it.
  r.Traits.SalaryMarker = 1;
  r.Ratings.OriginalTeamMarker = 22;
  r.Id.UniformNumber = seasons[lastPicked].Id.UniformNumber;
  // The name must match exactly, but the college ignores case. The test uses the final defensive
  // position, so "DB" doesn't count as "S". The composite is still completed; the caller discards
  // it.
  for (const auto& [name, college] : ex.LeftOutSafeties)
    if (Trim(head.Id.FullName) == name && UCase(Trim(r.Usage.College)) == UCase(Trim(college)) && defense == "S")
      c.LeftOut = true;
  // The identity was copied from the head, so his team number has to be replaced for the composite
  // to belong to the free-agent pool.
  r.Id.TeamNumber = AvailableAgentTeam;
  r.Id.Active = 0;
  if (year <= 1976 && CollectionListed(ex.EarlyRushingLine, head.Id.FullName))
    line.RushAttempts = 242, line.RushYards = 919, line.RushLong = 68, line.RushTouchdowns = 8;
  if (team == "NO" && CollectionListed(ex.NoDefenseOnNewOrleans, head.Id.FullName)) {
    r.Id.DefensePosition = "";
    line.Interceptions = 0, line.PassesDeflected = 0, line.Tackles = 0;
  }
  // Runs after the exceptions, on the finished line.
  r.Id.SpecialTeamsPosition = HistorySpecialTeamsAdjusted(Trim(r.Id.SpecialTeamsPosition), line);
  r.Traits.RatingScaleMarker = AgentRecordReadMarker;
  r.Ratings.RatingsConvertedMarker = 32033;
  return c;
}

}  // namespace

HistoryCollectionExceptions& HistoryExceptions() {
  // One instance lives for the whole run and is handed out by reference, so entries added by a
  // caller apply to every later composite.
  static HistoryCollectionExceptions exceptions;
  return exceptions;
}

std::string HistoryCollectionFolder() {
  // The closing backslash matters: file names are appended directly, and the folder-making loop
  // creates one level per backslash.
  return std::string(SeasonFoldersRoot) + "FBHistory-Collection-" + std::to_string(EditionYear) + "\\";
}

// Up to three seasons each count fully. Beyond that the first weight grows with n and every extra
// season adds 0.8 of the step before. For n = 4, s is 0.83 and the worth 2.83 + 0.5 = 3.33; for n
// = 6, s is 0.93 and the worth 2.93 + 0.5 + 0.4 + 0.32 = 4.15. From n = 12 the limit of 5.1 holds.
CareerWorth HistoryCareerWorth(int n) {
  if (n <= 3) return {static_cast<double>(n), 1.0};
  double s = std::min(1.0, 0.05 * n + 0.63);
  if (s < 0.41) s = 0.4;
  double w = 2 + s, step = 0.5;
  for (int k = 4; k <= n; ++k) {
    w += step;
    step *= 0.8;
  }
  w = std::min({std::max(w, 2.35), static_cast<double>(n), 5.1});
  return {w, s};
}

// A worth of 3.33 with s = 0.83 and salaries 500, 900, 700, 300 gives 900 the 0.83, 700 and 500 a
// full 1, and 300 the remaining 0.5. The result in career order is 1, 0.83, 1, 0.5.
std::vector<double> HistoryPickWeights(const std::vector<int32_t>& salaries, const CareerWorth& worth) {
  std::vector<double> weights(salaries.size(), 0.0);
  std::vector<bool> picked(salaries.size(), false);
  double remaining = worth.Worth;
  bool first = true;
  // Sums of weights like 0.93 and 0.22 leave rounding dust; what is left below it is nothing.
  constexpr double dust = 1e-9;
  // The falling threshold stands in for a sort. Salaries within the same step of 50 are taken in
  // career order, so 1010 can go before 1040, and all of 30000 or more rank alike. A salary below
  // 50 is never picked.
  for (int threshold = 30000; threshold >= 50 && remaining > dust; threshold -= 50) {
    for (std::size_t k = 0; k < salaries.size() && remaining > dust; ++k) {
      if (picked[k] || salaries[k] < threshold) continue;
      picked[k] = true;
      const double w = std::min(first ? worth.FirstWeight : 1.0, remaining);
      first = false;
      weights[k] = w;
      remaining -= w;
    }
  }
  return weights;
}

std::string HistoryOffenseFromVotes(const std::vector<double>& v) {
  const int best = CollectionLargestVote(v);
  if (best < 0) return "";
  std::string position = CollectionOffenseSlots[best];
  const double top = v[static_cast<std::size_t>(best)];
  if (position == "RB") {
    if (v[VoteWr] > 0.2 * top) position = "RB-WR";
  } else if (position == "WR") {
    if (v[VoteRb] > 0.2 * top) {
      position = "RB-WR";
      if (v[VoteTe] > 0.2 * top) position = "TE-WR";
    }
  } else if (position == "TE") {
    if (v[VoteWr] > 0.2 * top) position = "TE-WR";
  }
  return position;
}

std::string HistoryDefenseFromVotes(const std::vector<double>& v) {
  const int best = CollectionLargestVote(v);
  if (best < 0) return "";
  const double top = v[static_cast<std::size_t>(best)];
  // The other position of the pair, and the pair's code.
  static const int partner[] = {VoteDe, VoteDt, VoteOlb, VoteIlb, VoteS, VoteCb};
  static const char* const pair[] = {"DL", "DL", "LB", "LB", "DB", "DB"};
  // With DT 2 and DE 0.6 the partner exceeds a quarter of the top, 0.5, so the result is "DL";
  // with DE at exactly 0.5 it stays "DT".
  if (v[static_cast<std::size_t>(partner[best])] > 0.25 * top) return pair[best];
  return CollectionDefenseSlots[best];
}

// The first matching rule decides, and codes such as "ALL" or an empty one pass through unchanged.
std::string HistorySpecialTeamsAdjusted(const std::string& position, const PlayerSeasonStats& line) {
  if (position == "K-P" && line.Punts == 0) return "K";
  if (position == "K" && line.Punts > 0) return "K-P";
  if (position == "P" && (line.FieldGoalsAttempted > 0 || line.ExtraPointsAttempted > 0)) return "K-P";
  if ((position == "PR" || position == "KR") && line.PuntReturns >= 1 && line.KickReturns >= 1) return "RET";
  return position;
}

// Reads the whole catalog into a light index, groups it into careers, then writes each composite
// inside one transaction. The saved league setting and the window change only after the commit
// succeeds.
void CreateHistoryCollection() {
  if (!AskDataToolQuestion("Create FBHistory-Collection?")) return;
  const std::string catalogPath = CatalogFilePath();
  if (FileLength(catalogPath) <= 0) {
    TellDataTool("The player catalog " + catalogPath + " is missing or empty: create it first.");
    return;
  }
  BusyPointerScope busy;

  // Every season's key and the figures the career search reads.
  RecordFile catalog(catalogPath, PlayerRecordLength);
  const int64_t count = CatalogSeasonCount(catalog.LengthBytes());
  std::vector<CollectionSeasonInfo> info(static_cast<std::size_t>(std::max<int64_t>(count, 0)));
  std::unordered_map<std::string, std::vector<std::size_t>> byName;
  for (int64_t k = 1; k <= count; ++k) {
    CatalogPlayerRecords r;
    if (!ReadCatalogSeason(catalog, k, r)) {
      // A last season cut short by the rounded count is no season.
      info.resize(static_cast<std::size_t>(k - 1));
      break;
    }
    CollectionSeasonInfo& s = info[static_cast<std::size_t>(k - 1)];
    s.Key = PadField(UCase(r.Id.FullName), 20) + PadField(UCase(r.Usage.College), 30);
    s.Name = UCase(Trim(r.Id.FullName));
    s.Year = r.Real.SeasonYearOffset + 1850;
    s.Age = r.Id.Age;
    s.Games = r.Real.Games;
    s.PassAttempts = r.Real.PassAttempts;
    s.RushAttempts = r.Real.RushAttempts;
    s.Receptions = r.Real.Receptions;
    // Positions are added in ascending order and only after a successful read, so each list
    // follows the catalog and none points past the shortened info.
    byName[s.Name].push_back(static_cast<std::size_t>(k - 1));
  }

  // The output league: its folder, an empty pool and the preview list's heading.
  const std::string folder = HistoryCollectionFolder();
  // The search starts after the drive's own backslash, then makes one level at a time: for
  // "C:\a\b\" first "C:\a\", then "C:\a\b\".
  for (std::size_t at = folder.find('\\', 3); at != std::string::npos; at = folder.find('\\', at + 1)) {
    Folders.FolderToMake = folder.substr(0, at + 1);
    MakeFolderQuietly();
  }
  const std::string agentsPath = folder + "AGENTS";
  const std::string usagePath = folder + "AGENTS-II";
  const std::string previewPath = folder + std::to_string(EditionYear) + " History-Collection PREVIEW.csv";
  // The collection's pool and its preview list are written as one save of its folder: a
  // collection is never left half made over the one before it.
  bool written = false;
  {
    SaveTransaction save(folder);
    // The record files live inside this lambda, so they are destroyed on every return path before
    // the transaction is committed or rolled back.
    written = [&] {
      std::string preview = "Last,First,Team,College,Offense,Defense,Special\r\n";
      // Emptying the files first keeps records of a longer earlier pool from remaining behind the
      // new ones. It also means a failure shows before any career is built.
      if (!WriteFileBytes(agentsPath, "") || !WriteFileBytes(usagePath, "") || !WriteFileBytes(previewPath, preview))
        return false;
      // The collection is the current league from here on.
      Folders.LeagueFolder = folder;
      LeagueTables.AgentCount = 0;
      AgentPool.AgentsLoaded = "N";
      RecordFile agents(agentsPath, PlayerRecordLength);
      RecordFile agentUsage(usagePath, PlayerRecordLength);
      const std::vector<uint8_t> zeroRecord(PlayerRecordLength, 0);

      int careers = 0;
      for (std::size_t i = 0; i < info.size(); ++i) {
        CollectionSeasonInfo& head = info[i];
        // A season already placed in a career or marked marginal can't start one. Seasons before
        // 1940 are skipped, and so is a 1982 season of 6 games or fewer, though such a season can
        // still join an earlier head.
        if (head.Year < 1940 || head.Taken != 0 || (head.Games <= 6 && head.Year == 1982)) continue;
        head.Taken = 1;
        CollectionCareer career{{i}, head.Games};
        const int birth = head.Year - head.Age;
        for (std::size_t j : byName[head.Name]) {
          if (j <= i) continue;
          CollectionSeasonInfo& other = info[j];
          // Birth years worked out from year and age may differ by up to 4; an age of 0 on the
          // other season is accepted as unknown.
          const bool sameMan = other.Age == 0 || std::abs((other.Year - other.Age) - birth) < 5;
          // All four limits must hold. With 16 scheduled games the first is 2.4, so a season of 2
          // games counts as marginal unless its attempts or receptions reach their limit.
          const bool marginal = other.Games <= 0.15 * SeasonGames(other.Year) && other.PassAttempts < 30 &&
                                other.RushAttempts < 100 && other.Receptions < 30;
          const bool takenBefore = other.Taken != 0;
          // The mark is set before the birth year and college are compared, so it applies to any
          // later season of that name.
          if (marginal) other.Taken = 99;
          if (sameMan && !marginal && !takenBefore && other.Key == head.Key && other.Year > 1939) {
            other.Taken = 99;
            career.Seasons.push_back(j);
            career.Games += other.Games;
          }
        }
        const std::size_t n = career.Seasons.size();
        // Two seasons need 20 games in total, three or more need 9. A rejected career's seasons
        // stay marked, so they are not tried again from a later head.
        if (!((n >= 2 && career.Games >= 20) || (n >= 3 && career.Games >= 9))) continue;

        ++careers;
        if (PresentationRoll(100) == 1) CollectionSetCaption(Str(static_cast<long long>(careers)) + " Players");
        std::vector<CatalogPlayerRecords> seasons(n);
        for (std::size_t k = 0; k < n; ++k) ReadCatalogSeason(catalog, static_cast<int64_t>(career.Seasons[k]) + 1, seasons[k]);
        const CollectionComposite c = BuildCollectionComposite(seasons, head.Age);
        if (c.LeftOut) continue;
        // Counted only after the left-out test, so the pool's numbering has no gaps.
        const int a = ++LeagueTables.AgentCount;
        // Each player takes seven consecutive records: player 1 has 1 to 7, player 2 has 8 to 14.
        // The three middle ones are zero-filled, and the usage record goes to the second file
        // under the player's own number.
        const int64_t first = 7LL * a - 6;
        bool ok = agents.WriteFreshRecord(first, c.R.Id);
        // The write stands before "&& ok" so that it still runs after an earlier failure; the
        // result is checked once per player.
        ok = agents.WriteFreshRecord(first + 1, c.R.Real) && ok;
        for (int64_t z = 2; z <= 4; ++z) ok = agents.Write(first + z, zeroRecord) && ok;
        ok = agents.WriteFreshRecord(first + 5, c.R.Ratings) && ok;
        ok = agents.WriteFreshRecord(first + 6, c.R.Traits) && ok;
        ok = agentUsage.WriteFreshRecord(a, c.R.Usage) && ok;
        preview += Trim(c.R.Id.FullName) + "," + Trim(c.R.Ratings.OriginalTeam) + "," + Trim(c.R.Usage.College) + "," +
                   c.PreviewOffense + "," + c.PreviewDefense + "," + c.PreviewSpecial + "\r\n";
        if (!ok) return false;
      }
      // The preview is gathered in memory and replaces the heading-only file after both pool files
      // have been flushed.
      return agents.Flush() && agentUsage.Flush() && WriteFileBytes(previewPath, preview);
    }();
    // A failed commit clears the flag too, and so takes the same path as a failed write.
    if (written) written = save.Commit();
    else save.Rollback();
  }
  if (!written) {
    // The count was raised while writing, so it must go back to 0 once those players are
    // discarded.
    LeagueTables.AgentCount = 0;
    TellDataTool("The history collection " + folder +
                 " could not be written. Nothing of it was kept: the collection is as it was before.");
    return;
  }

  ProgramSettings.SavedLeagueFolder = folder;
  SaveProgramSettings();
  MainWindowHooks.SetNews();
  MainWindowHooks.PaintNews();
  ShowMessage("FbHistoryCollectionCt:" + Str(static_cast<long long>(LeagueTables.AgentCount)) + " Players!");
}

}  // namespace gv
