// The default depth charts: the best ten players of each position by their real seasons.
#include <vector>

#include "league/EraTable.h"
#include "league/PasserRating.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupServices.h"
#include "platform/Texts.h"

namespace gv {

using namespace lineup;

namespace {

// One candidate for one chart: the roster slot and the value it is ranked by. A player can stand
// in several lists at once, with a different value in each.
struct Entry {
  int Player;
  double Value;
};

// The chart a list fills: a depth value of the player's traits.
using ChartField = uint8_t& (PlayerTraits::*)();

// The value of the games a back played: few real games count less.
double GamesFactor(int games) {
  if (games == 0) return 0.1;
  if (games <= 2) return 0.4;
  if (games <= 4) return 0.8;
  if (games <= 12) return 0.95;
  return 1;
}

// Passers are not scaled by GamesFactor; few games count against them only through the two
// per-game tests below.
double QuarterbackValue(int s, int p, const std::string& code, int year) {
  const PlayerSeasonStats& real = Real(s, p);
  const double g = real.Games, pa = real.PassAttempts, ra = real.RushAttempts;
  double v;
  if (code == "QB-RB" && year < 1936) {
    // A tailback of the early game is valued as a runner.
    v = ra * 3;
    // A back who mostly threw trades his rushing value for a larger one: 40 passes and 9 rushes
    // give 40 / 10 = 4, so 27 becomes 200 + 81 = 281.
    if (pa > 10 && pa / (ra + 1) > 3) v = 200 + 3 * v;
    if (pa < ra) v *= 0.5;
    if (real.Receptions > 4) v *= 0.5;
  } else {
    // ComputePasserRating is told whom to rate through League, so the caller's selection is saved
    // and put back around the call.
    const int savedSet = League.CurrentStatSet, savedPlayer = League.CurrentPlayerIndex;
    League.CurrentStatSet = RealStatSet;
    League.CurrentPlayerIndex = p;
    ComputePasserRating();
    League.CurrentStatSet = savedSet;
    League.CurrentPlayerIndex = savedPlayer;
    v = pa / 5;
    // The rating counts only for a regular passer. With 300 attempts in 14 games (21.3 a game) a
    // rating of 80 turns 60 into 300; the 0.1 avoids dividing by zero games.
    if (pa > 199 && pa / (g + 0.1) >= 15) v += PlayerSummary.EraPasserRating * 3;
  }
  // A year outside 1920 to 2050 is judged by the season length of 2009.
  const int eraYear = year < 1920 || year > 2050 ? 2009 : year;
  if (Traits(s, p).Durability == 10 && g < EraValue(Era.EraGamesPerSeason, 1, eraYear)) v *= 0.5;
  return v;
}

double RunningBackValue(int s, int p, const std::string& code, int year) {
  const PlayerSeasonStats& real = Real(s, p);
  const double g = real.Games, ra = real.RushAttempts, pa = real.PassAttempts;
  double v = 100 + ra / (g + 1) + Ratings(s, p).ReceivingRating / 3.0;
  // Yards per carry count only from about 12 carries a game: 280 carries for 1200 yards in 14
  // games add 42.7.
  if (ra / (g + 0.1) >= 12) v += 10 * real.RushYards / (ra + 1);
  if (code == "QB-RB" && Left(League.SlotTeam[s].TeamType, 1) != "C" && year < 1963 && pa > 10 && ra > 0.5 * pa) v *= 0.1;
  return v * GamesFactor(real.Games);
}

double BlockingBackValue(int s, int p, const std::string& code, int year) {
  const PlayerSeasonStats& real = Real(s, p);
  const double g = real.Games, ra = real.RushAttempts;
  const int blocking = Ratings(s, p).RunBlocking;
  long long b = static_cast<long long>(blocking) * 1000;
  // Blocking of 4 gives 4000, 5 gives 4015 and 6 gives 4018, so among good blockers the carries
  // and receiving added below can decide the order.
  if (b > 4000) b = static_cast<long long>(blocking) * 3 + 4000;
  if (ra / (g + 1) < 1) {
    if (year < 1970) b = Scale(b, 0.1);
    else if (year <= 1989) b = Scale(b, 0.2);
  }
  double v = ra / (g + 1) + Ratings(s, p).ReceivingRating / 2.0 + b;
  if (code == "HB" && ra <= 1) v *= 0.5;
  return v * GamesFactor(real.Games);
}

// Sorts a list highest first by exchanges; the value moved down is rounded as it moves,
// then the first ten get the depth values 10 down to 1.
void RankList(int s, std::vector<Entry>& list, ChartField field) {
  const size_t n = list.size();
  for (size_t k = 0; k < n; ++k)
    for (size_t j = k; j < n; ++j)
      if (list[j].Value > list[k].Value) {
        // The rounding can change the order, so a library sort would not give the same charts:
        // 10.4, 12, 10.2 becomes 12, 10, 10.2 after the first exchange, and the player with 10.2
        // then passes the one who had 10.4.
        std::swap(list[j], list[k]);
        list[j].Value = static_cast<double>(RoundEven(list[j].Value));
      }
  // Players past the tenth are not written, so they show 0 only because the charts were cleared
  // beforehand.
  for (size_t i = 0; i < n && i < 10; ++i) (Traits(s, list[i].Player).*field)() = static_cast<uint8_t>(10 - i);
}

}  // namespace

// Clears every roster slot, including those whose player is not on the team; an invalid team slot
// changes nothing.
void ClearDepthCharts() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  for (int p = 1; p <= RosterSize; ++p) {
    Traits(s, p).DepthRanks.Fill(0);
    Traits(s, p).DepthRanks2.Fill(0);
  }
}

// Collects every player of the current team into a list for each position his codes allow, then
// ranks the lists. With team number 0 the lists stay empty and the charts stay cleared.
void GenerateDefaultDepthCharts() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  ClearDepthCharts();
  const int team = League.SlotTeamNumber[s];
  std::vector<Entry> qb, rb, bb, te, wr, tackle, guard, center, de, dt, olb, ilb, cb, safety;
  for (int p = 1; p <= RosterSize; ++p) {
    if (team == 0 || Id(s, p).TeamNumber != team) continue;
    const std::string offense = OffenseCode(s, p), defense = DefenseCode(s, p);
    const PlayerSeasonStats& real = Real(s, p);
    const PlayerRatings& ratings = Ratings(s, p);
    const int year = 1850 + real.SeasonYearOffset;
    const double noGames = real.Games == 0 ? 0.1 : 1;
    if (IsOneOf(offense, {"QB", "QB-RB", "QB-WR"})) qb.push_back({p, QuarterbackValue(s, p, offense, year)});
    if (IsOneOf(offense, {"RB", "HB", "RB-WR", "QB-RB"})) {
      rb.push_back({p, RunningBackValue(s, p, offense, year)});
      bb.push_back({p, BlockingBackValue(s, p, offense, year)});
    }
    if (IsOneOf(offense, {"TE", "TE-WR", "HB"}))
      te.push_back({p, (ratings.ReceivingRating * 20.0 + ratings.RunBlocking * 4.0) * noGames});
    if (IsOneOf(offense, {"WR", "TE-WR", "RB-WR", "QB-WR"})) {
      double v = ratings.ReceivingRating * 10.0;
      if (real.Receptions < 10) v *= 0.25;
      if (offense == "QB-WR") v += real.RushAttempts / 3.0;
      wr.push_back({p, v * noGames});
    }
    const double blocking = static_cast<double>(ratings.RunBlocking) + ratings.PassBlocking;
    // A player whose code is not the position's own loses one point, so a "T" with 12 beats an
    // "OL" with 12 and ties one with 13.
    auto line = [&](std::vector<Entry>& list, std::initializer_list<const char*> codes, const char* own) {
      if (IsOneOf(offense, codes)) list.push_back({p, (blocking - (offense == own ? 0 : 1)) * noGames});
    };
    line(tackle, {"T", "OL", "G-T", "C-T"}, "T");
    line(guard, {"G", "OL", "G-T", "C-G"}, "G");
    line(center, {"C", "OL", "C-G", "C-T"}, "C");
    const double overall = ratings.OverallDefense * 10.0;
    // Ratings are multiplied by ten first, so the point taken from lessCode separates equal
    // ratings without outweighing a full rating step: at 7, a "DL" has 69 as an end against 70 for
    // a "DE".
    auto front = [&](std::vector<Entry>& list, std::initializer_list<const char*> codes, const char* lessCode) {
      if (IsOneOf(defense, codes)) list.push_back({p, (overall - (defense == lessCode ? 1 : 0)) * noGames});
    };
    front(de, {"DE", "DL", "DE-LB"}, "DL");
    front(dt, {"DT", "DL"}, "DL");
    front(olb, {"DE-LB", "OLB", "LB", "LB-S"}, "LB");
    front(ilb, {"ILB", "LB"}, "LB");
    front(cb, {"DB", "CB"}, "DB");
    front(safety, {"DB", "S", "LB-S"}, "S");
  }
  RankList(s, qb, &PlayerTraits::QbDepth);
  RankList(s, rb, &PlayerTraits::RbDepth);
  RankList(s, bb, &PlayerTraits::BlockingBackDepth);
  RankList(s, te, &PlayerTraits::TeDepth);
  RankList(s, wr, &PlayerTraits::WrDepth);
  RankList(s, tackle, &PlayerTraits::TackleDepth);
  RankList(s, guard, &PlayerTraits::GuardDepth);
  RankList(s, center, &PlayerTraits::CenterDepth);
  RankList(s, de, &PlayerTraits::DeDepth);
  RankList(s, dt, &PlayerTraits::DtDepth);
  RankList(s, olb, &PlayerTraits::OlbDepth);
  RankList(s, ilb, &PlayerTraits::IlbDepth);
  RankList(s, cb, &PlayerTraits::CbDepth);
  RankList(s, safety, &PlayerTraits::SafetyDepth);
  // Players without a real game keep only their quarterback rank.
  for (int p = 1; p <= RosterSize; ++p) {
    // This must follow the ranking, and nobody moves up: if the third tackle has no games, the
    // chart reads 10, 9, 0, 7.
    if (team == 0 || Id(s, p).TeamNumber != team || Real(s, p).Games != 0) continue;
    // Read before the fills, which would otherwise wipe the rank that is put back afterwards.
    const uint8_t qbDepth = Traits(s, p).QbDepth();
    Traits(s, p).DepthRanks.Fill(0);
    Traits(s, p).DepthRanks2.Fill(0);
    Traits(s, p).QbDepth() = qbDepth;
  }
  // The real statistics stay selected on return, whichever set the caller had chosen.
  League.CurrentStatSet = RealStatSet;
}

}  // namespace gv
