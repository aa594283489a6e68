/*
 * Turns the called play, both lineups and the coverage into the sums, counts and ratios in Game
 * that describe the match-up before the snap. SetupPrePlayMatchups runs the steps in a fixed
 * order, from the formation tables through the ratings of blockers and defenders to pass depth and
 * coverage shares. Ratings pass through shared working fields of Lineup and League, so an answer
 * must be read before the next man is rated. A display or an analysis can run the same set-up and
 * then put the earlier values back from a copy. The play-call panels are prepared here too.
 */
#include "engine/PrePlayMatchups.h"

#include <algorithm>
#include <memory>

#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaSides.h"
#include "engine/SnapHelpers.h"
#include "engine/SnapResolution.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/SnapCalls.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/FillRoster.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

using namespace snap;

namespace {

bool ValidTable(int f) { return f >= 1 && f <= FormationTableCount; }

// Labels and codes packed into one word each, so each check of a slot is one compare.
constexpr auto P = lineup::PackedPositionCode;
using lineup::PackedCodeIsOneOf;

// Views into the formation tables, which no step of the set-up changes.
std::string_view OffenseLabel(int k, int f) { return ValidTable(f) ? TrimView(Formations.OffenseSlotPositions[k][f]) : ""; }
std::string_view DefenseLabel(int k, int f) { return ValidTable(f) ? TrimView(Formations.DefenseSlotPositions[k][f]) : ""; }

// The defence's slot labels of the formation table in use, packed, read once a set-up: three
// steps check every slot, and only a change of the table index makes them read again.
class DefenseSlotCodes {
 public:
  uint64_t At(int k) {
    if (table_ != Game.FormationTableIndex) Read();
    return codes_[k];
  }

 private:
  void Read() {
    table_ = Game.FormationTableIndex;
    for (int k = 1; k <= LineupSlotCount; ++k) codes_[k] = P(DefenseLabel(k, table_));
  }
  // Matches no valid table index, so the first At reads the labels.
  int table_ = -1;
  OneBased<uint64_t, LineupSlotCount> codes_;
};

// Player 0 means an empty slot, which must not match flag entries that hold no player.
bool BackSplitWide(int p) {
  if (p == 0) return false;
  for (int i = 1; i <= 3; ++i)
    if (Game.RbWideFlags[i] == 1 && Game.RbWidePlayers[i] == p) return true;
  return false;
}
bool TightEndSplitWide(int p) {
  if (p == 0) return false;
  for (int i = 1; i <= 3; ++i)
    if (Game.TeWideFlags[i] == 1 && Game.TeWidePlayers[i] == p) return true;
  return false;
}

// Whether the call splits any back or tight end wide, read once a set-up: only the play-call
// panels (and the reset of a game) set the flags, and no step of the set-up does. Without a
// flag set no player is split wide, so the searches by player are skipped.
bool AnySplitWide() {
  for (int i = 1; i <= 3; ++i)
    if (Game.RbWideFlags[i] == 1 || Game.TeWideFlags[i] == 1) return true;
  return false;
}

// The blocking ratings of offensive player p at lineup position k of formation f.
void RateBlocker(int side, int p, int k, int f) {
  // The hook takes its arguments from these shared fields and leaves its answer in Lineup's
  // Current fields, so a caller must read the answer before the next rating. CurrentTeamSlot and
  // CurrentPlayerIndex stay changed afterwards.
  League.CurrentTeamSlot = side;
  League.CurrentPlayerIndex = p;
  Lineup.CurrentLineupSlot = k;
  Lineup.LineupFormationShown = f;
  Lineup.FormationLoopIndex = f;
  LineupHooks.CalculateBlockerGameRatings();
}

void RateDefender(int side, int p, int k) {
  League.CurrentTeamSlot = side;
  League.CurrentPlayerIndex = p;
  Lineup.CurrentLineupSlot = k;
  Lineup.LineupFormationShown = Game.DefenseFormation;
  // The alternate flag holds for this one call and is cleared after it, so that later ratings
  // don't pick it up.
  Lineup.UseAlternateRealityRatings = LeagueRules.AlternateReality == 1 ? 1 : 0;
  LineupHooks.CalculateDefenderGameRatings();
  Lineup.UseAlternateRealityRatings = 0;
}

// A table index out of range counts as no linemen, so slot loops that start after the linemen then
// start at slot 1.
int DefenseLinemenCount() { return ValidTable(Game.FormationTableIndex) ? Formations.DefenseFormationLinemen[Game.FormationTableIndex] : 0; }
int DefenseLinebackerCount() {
  return ValidTable(Game.FormationTableIndex) ? Formations.DefenseFormationLinebackers[Game.FormationTableIndex] : 0;
}
int DefenseBackCount() { return ValidTable(Game.FormationTableIndex) ? Formations.DefenseFormationBacks[Game.FormationTableIndex] : 0; }

// Whether a code is empty once trimmed; the scan stops at the first letter.
bool AllBlank(std::string_view code) {
  for (const char c : code)
    if (c != ' ') return false;
  return true;
}

bool Blitzes(int p) { return p >= 1 && p <= RosterSize && Game.BlitzFlags[p] == 1; }
bool FreeSafetyInRunSupport(int k) { return Game.RunSupportOn == 1 && k == Game.FreeSafetyFormationSlot; }

// 1.
void SetFormationIndices() {
  SetPlannedFormationTables();
}

// 2. The pass defence of the free defensive backs: no blitzer, no free safety in run support
// and nobody in man coverage on a back or receiver.
void RateSecondary(DefenseSlotCodes& labels) {
  GameState& g = Game;
  // Linemen and linebackers take the first slots of a formation: with 4 and 3 of them the backs
  // start at slot 8.
  const int first = DefenseLinemenCount() + DefenseLinebackerCount() + 1;
  // The men covering the backs and receivers in man coverage (0 for nobody), read once: this
  // step changes no lineup and no assignment.
  const bool man = g.CoverageType == "MAN";
  const CoverMen covering;
  int sum = 0;
  for (int k = std::max(first, 1); k <= LineupSlotCount; ++k) {
    if (!PackedCodeIsOneOf(labels.At(k), {P("CB"), P("S"), P("DB")})) continue;
    const int p = DefenseSlotPlayer(k);
    if (!ValidRosterSlot(p) || Blitzes(p) || FreeSafetyInRunSupport(k)) continue;
    if (man && covering.Covers(p)) continue;
    sum += ReadLeague().SlotPlayerRatings[g.DefenseSide][p].PassDefense;
  }
  // Five free backs rated 3 would make 15 and are held at 12; negative ratings can't take the
  // result below 0.
  g.SecondaryCoverageRating = std::clamp(sum, 0, 12);
}

// 4.
void CountBlitzers(DefenseSlotCodes& labels) {
  GameState& g = Game;
  g.OtherBlitzers = g.LinebackerBlitzers = g.InsideLinebackerBlitzers = g.OutsideLinebackerBlitzers = 0;
  // Reads BlitzerCount as it stood before the set-up; RateDefenders resets and recounts it later.
  // With no blitzers the four counts stay 0.
  if (g.BlitzerCount <= 0) return;
  for (int k = DefenseLinemenCount() + 1; k <= LineupSlotCount; ++k) {
    if (!Blitzes(DefenseSlotPlayer(k))) continue;
    const uint64_t label = labels.At(k);
    if (!PackedCodeIsOneOf(label, {P("DE-LB"), P("LB"), P("ILB"), P("OLB")})) {
      ++g.OtherBlitzers;
      continue;
    }
    ++g.LinebackerBlitzers;
    if (label == P("OLB") || label == P("DE-LB")) ++g.OutsideLinebackerBlitzers;
    else ++g.InsideLinebackerBlitzers;
  }
}

// 5.
void ClearSums() {
  GameState& g = Game;
  g.DoubleCoverCount = 0;
  for (int i = 1; i <= 5; ++i)
    if (g.DoubledReceivers[i] != 0) ++g.DoubleCoverCount;
  // BallCarrierSlot is written only on a match, so a carrier outside slots 1 to 6, or none, leaves
  // the value it had.
  for (int k = 1; k <= 6; ++k)
    if (g.BallCarrier != 0 && OffenseSlotPlayer(k) == g.BallCarrier) g.BallCarrierSlot = k;
  // The rating steps add to these sums, so without this reset the points of the last set-up would
  // carry over.
  g.BaseBacksRunBlockPoints = g.BaseBacksPassBlockPoints = g.BacksRunBlockPoints = g.BacksPassBlockPoints = 0;
  g.OffenseRunBlockPoints = g.OffensePassBlockPoints = g.DefenseRunPoints = g.DefensePassPoints = 0;
  g.DefenseSackPoints = g.LineSackPoints = g.DefenseOverallPoints = g.CoverDefenderPoints = 0;
}

// A back split wide gives no blocking at all; a tight end keeps a third, in whole points: 7 gives
// Int(2.31), so 2, and 3 gives Int(0.99), so 0.
double SplitWideCut(bool anySplit, int p, double rating) {
  if (!anySplit) return rating;
  if (BackSplitWide(p)) return 0;
  if (TightEndSplitWide(p)) return static_cast<double>(Int(0.33 * rating));
  return rating;
}

// The blocking ratings of a slot of the called formation, as the rating left them: the
// blockers' step asks again for the backs' slots the backs' step already rated, with the same
// player, slot and formation, and nothing in between changes what the answer reads.
struct CalledSlotRating {
  bool known = false;
  double run = 0;
  bool ownPosition = false;
};
using CalledSlotRatings = OneBased<CalledSlotRating, 5>;

// 6. The backs and receivers of the standard formation and of the called one.
void RateBacks(CalledSlotRatings& called, bool anySplit) {
  GameState& g = Game;
  const int off = g.OffenseSide;
  for (int k = 1; k <= 5; ++k) {
    const std::string_view label = OffenseLabel(k, g.OffenseFormationTableIndex);
    const int base = OffensePlayerAt(off, 1, k);
    if (ValidRosterSlot(base)) {
      RateBlocker(off, base, k, 1);
      // Copies, because the WR and TE limits below apply to the standard formation's sums only;
      // the called formation uses the values as Lineup holds them.
      double run = Lineup.CurrentRunRating, pass = Lineup.CurrentPassRating;
      if (label == "WR") run = std::min(run, 1.0), pass = 0;
      if (label == "TE") run = std::max(run, 1.0);
      g.BaseBacksRunBlockPoints += std::max(run, 0.0);
      g.BaseBacksPassBlockPoints += std::max(pass, 0.0);
    }
    const int p = OffenseSlotPlayer(k);
    if (!ValidRosterSlot(p)) continue;
    // With the standard formation called, the rating just made is this one: same player, slot
    // and formation.
    if (g.OffenseFormation != 1 || p != base) RateBlocker(off, p, k, g.OffenseFormation);
    // Kept before any split-wide cut, because RateBlockers applies the cut itself.
    called[k] = {true, Lineup.CurrentRunRating, Lineup.PlayingOwnPosition != "N"};
    g.BacksRunBlockPoints += std::max(SplitWideCut(anySplit, p, Lineup.CurrentRunRating), 0.0);
    g.BacksPassBlockPoints +=
        std::max(SplitWideCut(anySplit, p, ReadLeague().SlotPlayerRatings[off][p].PassBlocking), 0.0);
  }
}

// 7. The eleven blockers of the called formation. A backs' slot rated by step 6 takes its
// kept answer, except when it is the last slot rated: the working values the last rating
// leaves behind stay those of the last slot.
void RateBlockers(const CalledSlotRatings& called, bool anySplit) {
  GameState& g = Game;
  const int off = g.OffenseSide;
  const bool alternate = LeagueRules.AlternateReality == 1;
  int lastRated = 0;
  for (int k = 1; k <= LineupSlotCount; ++k)
    if (ValidRosterSlot(OffenseSlotPlayer(k))) lastRated = k;
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int p = OffenseSlotPlayer(k);
    if (!ValidRosterSlot(p)) continue;
    double rated;
    bool ownPosition;
    if (k <= 5 && k < lastRated && called[k].known) {
      rated = called[k].run;
      ownPosition = called[k].ownPosition;
    } else {
      RateBlocker(off, p, k, g.OffenseFormation);
      rated = Lineup.CurrentRunRating;
      ownPosition = Lineup.PlayingOwnPosition != "N";
    }
    // Under the alternate reality rule the run rating is replaced, but the rating call is still
    // needed for ownPosition and the working values.
    double run = alternate ? ReadLeague().AlternateRealityRatings[off][p].RunBlocking : rated;
    if (p == g.BallCarrier || (k == 6 && g.BackfieldSet != 7)) run = 0;
    run = SplitWideCut(anySplit, p, run);
    g.OffenseRunBlockPoints += std::max(run, 0.0);

    double pass = alternate ? ReadLeague().AlternateRealityRatings[off][p].PassBlocking
                            : ReadLeague().SlotPlayerRatings[off][p].PassBlocking;
    if (p == g.BallCarrier) pass = 0;
    if (k <= 5 && g.ExtraPassBlockerOn[off][k] == 1) pass = 0;
    if (k == 6 && g.BackfieldSet != 7) pass = 0;
    if (k >= 7 && !ownPosition) {
      // Out of position a 5 becomes 3.75 and rounds to 4; in slot 9 one more comes off, leaving 3.
      pass = static_cast<double>(RoundEven(0.75 * pass));
      if (k == 9) pass -= 1;
    }
    // Stricter than SplitWideCut: here a tight end split wide loses all his pass blocking, not two
    // thirds of it.
    if (anySplit && (BackSplitWide(p) || TightEndSplitWide(p))) pass = 0;
    g.OffensePassBlockPoints += std::max(pass, 0.0);
  }
}

// 8. The eleven defenders: run stop, coverage of those who stay back, pass rush.
void RateDefenders(DefenseSlotCodes& labels) {
  GameState& g = Game;
  const int def = g.DefenseSide;
  const int linemen = DefenseLinemenCount(), linebackers = DefenseLinebackerCount();
  g.SafetyBlitz = g.CornerBlitz = "N";
  // Recounted from the lineup, so a blitz flag on a player who is not in a slot doesn't count.
  g.BlitzerCount = 0;
  for (int k = 1; k <= LineupSlotCount; ++k) {
    g.PassRushPressure = 0;
    const int p = DefenseSlotPlayer(k);
    if (!ValidRosterSlot(p)) continue;
    RateDefender(def, p, k);
    const uint64_t label = labels.At(k);
    const bool lineSlot = k <= linemen;
    const bool blitzer = Blitzes(p);
    g.DefenseRunPoints += Lineup.CurrentRunRating;

    const double meter = League.FatigueMeter[def][p];
    if (!lineSlot && meter < 79.5) {
      // The running sum is rounded twice, not the man's own share, so the order of the slots
      // matters: 3.4 points and a meter of 70 give 3.2, so 3, then 2.905, so 3 again.
      g.DefensePassPoints = static_cast<double>(RoundEven(g.DefensePassPoints - 0.2));
      g.DefensePassPoints = static_cast<double>(RoundEven(g.DefensePassPoints - (79.5 - meter) / 100));
    }

    double cover = 0;
    if (!PackedCodeIsOneOf(label, {P("DL"), P("DE"), P("DT")})) {
      cover = Lineup.CurrentPassRating;
      if (FreeSafetyInRunSupport(k) || k < linemen) cover = 0;
      if (PackedCodeIsOneOf(label, {P("LB"), P("OLB"), P("ILB")})) cover *= 1.5;
      // With 4 linemen and 3 linebackers this means slots 10 and 11, past the first two backs.
      if (PackedCodeIsOneOf(label, {P("S"), P("DB")}) && k > linemen + linebackers + 2) cover *= 1.2;
      if (!lineSlot && AllBlank(ReadLeague().SlotPlayerIds[def][p].DefensePosition)) cover -= 1;
    }
    // A blitzer leaves coverage, so his points go to the rush alone. cover may be negative and
    // then lowers the sum.
    if (!blitzer) g.DefensePassPoints += cover;

    double rush = 0;
    const double rating = Lineup.CurrentPassRushRating;
    if (lineSlot) {
      rush = rating;
      // A special run focus costs a lineman two fifths of his rush, fraction dropped: 7 gives
      // Int(4.2), so 4.
      if (g.DefensiveRunFocus != "NORMAL") rush = static_cast<double>(Int(rush * 0.6));
      g.LineSackPoints += rush;
    } else if (blitzer) {
      ++g.BlitzerCount;
      g.PassRushPressure += 0.85 + 0.05 * rating;
      const double y = (rating < 1 && rating > 1) ? 1 : rating;
      // A rating of 2 gives 12.8; with rest plays left that drops to Int(10.24), so 10. A man
      // whose own position is on the line then loses a quarter in a linebacker's slot, or half in
      // a later slot with a back's label.
      rush = (y + 2) * 3.2;
      if (League.RestPlaysLeft[def][p] > 0) rush = static_cast<double>(Int(rush * 4 / 5));
      const uint64_t own = P(TrimView(ReadLeague().SlotPlayerIds[def][p].DefensePosition));
      if (PackedCodeIsOneOf(own, {P("DL"), P("DE"), P("DT")})) {
        if (k <= linemen + linebackers) rush *= 0.75;
        else if (PackedCodeIsOneOf(label, {P("DB"), P("CB"), P("S")})) rush *= 0.5;
      }
      if (label == P("CB")) g.CornerBlitz = "Y";
      if (label == P("S")) g.SafetyBlitz = "Y";
      // The fewer blockers in the backfield, the more a back's blitz is worth: plus 1.5 with one
      // blocker, minus 0.5 with three. It is added after the cuts above, so they don't scale it.
      if (PackedCodeIsOneOf(label, {P("CB"), P("S"), P("DB")})) rush += 2.5 - g.BackfieldBlockers;
    }
    g.DefenseSackPoints += static_cast<double>(Int(rush + 0.5));
    g.DefenseOverallPoints += Lineup.CurrentOverallGrade;
    // Taken straight from the rating, not from cover, so the factors above and a blitz don't touch
    // it.
    if (ValidRosterSlot(g.BallCarrier) && g.CoveringDefender[g.BallCarrier] == p) g.CoverDefenderPoints = Lineup.CurrentPassRating;
  }
}

// 9. The era averages of the defending team's players, each by his era league and season.
void AverageDefenseEra() {
  GameState& g = Game;
  int slot = g.DefenseSide;
  // Without an active game session the defence is taken from team slot 4 when the offence is in
  // slot 3, and from slot 3 otherwise.
  if (Session.GameSessionActive != "Y") slot = g.OffenseSide == 3 ? 4 : 3;
  double sums[9] = {};
  int count = 0;
  if (slot >= 1 && slot <= TeamSlotCount) {
    const int team = League.SlotTeamNumber[slot];
    // The order fixes which index goes to which field below; a table moved here must move there
    // too.
    const EraRealTable* tables[9] = {&Era.EraAverageA,          &Era.EraCompletionPercent, &Era.EraYardsPerCompletion,
                                     &Era.EraInterceptionPercent, &Era.EraSackPercent,     &Era.EraPuntAverage,
                                     &Era.EraPuntReturnAverage, &Era.EraKickoffReturnAverage, &Era.EraFieldGoalPercent};
    // A team's players mostly share one era league and season: the nine table values are
    // looked up again only when the pair changes from the player before. The sums still add
    // player by player, in roster order.
    long lastLeague = -1, lastYear = -1;
    double values[9] = {};
    // The slot's rows, read only: looked up once, not once a player.
    const auto& ids = ReadLeague().SlotPlayerIds[slot];
    const auto& real = ReadLeague().SlotPlayerStats[RealStatSet][slot];
    for (int p = 1; p <= RosterSize && team != 0; ++p) {
      const PlayerIdentity& id = ids[p];
      if (id.TeamNumber != team) continue;
      ++count;
      const long league = id.EraLeague == 2 ? 2 : 1;
      const long year = real[p].SeasonYearOffset + 1850;
      if (league != lastLeague || year != lastYear) {
        for (int i = 0; i < 9; ++i) values[i] = EraValueNearest(*tables[i], league, year);
        lastLeague = league;
        lastYear = year;
      }
      for (int i = 0; i < 9; ++i) sums[i] += values[i];
    }
  }
  // Without a matching player the divisor is 1 and all nine averages come out 0.
  const double n = std::max(count, 1);
  g.DefenseEraYardsPerCarry = sums[0] / n;
  g.DefenseEraCompletionPercent = sums[1] / n;
  g.DefenseEraYardsPerCompletion = sums[2] / n;
  g.DefenseEraInterceptionPercent = sums[3] / n;
  g.DefenseEraSackPercent = sums[4] / n;
  g.DefenseEraPuntAverage = sums[5] / n;
  g.DefenseEraPuntReturnAverage = sums[6] / n;
  g.DefenseEraKickoffReturnAverage = sums[7] / n;
  g.DefenseEraFieldGoalPercent = sums[8] / n;
}

// 10.
void ApplyCoverageOfCall() {
  GameState& g = Game;
  if (g.DefensiveCall == "GOALLINE") g.CoverageDepth = g.CoverageType == "ZONE" ? "SHORT" : "TIGHT";
  if (g.DefensiveCall == "PREVENT") {
    g.CoverageDepth = "DEEP";
    g.CoverageType = "ZONE";
  }
}

// 11.
void SetPassDepthAndShares() {
  GameState& g = Game;
  g.PassDepthFifths = PassDepthFifthsFor(g.OffensePlayCall);
  const int f = g.OffenseFormationTableIndex;
  g.FormationBackCount = ValidTable(f) ? Formations.OffenseFormationBacks[f] : 0;
  g.FirstBackPlayer = OffenseSlotPlayer(1);
  g.LastBackPlayer = g.FormationBackCount >= 1 ? OffenseSlotPlayer(std::min(g.FormationBackCount, LineupSlotCount)) : 0;
  // A roll of 1 leaves the target depth as it is and a 3 takes two off. This is the set-up's own
  // die roll, so running the set-up twice can give two depths.
  g.PassDepth = ToInt32(static_cast<double>(RoundEven(Formulas.PassTargetDepth + 1 - RandomRoll(3))));
  if (g.DefenseFormation == 0) g.DefenseFormation = 1;
  const double backs = DefenseBackCount(), linebackers = DefenseLinebackerCount();
  // The share of the men behind the line who still cover, with 1 added above and below: 4 backs, 3
  // linebackers and 2 blitzers give 6 / 8, or 0.75.
  g.CoverageShare = (backs + linebackers - g.BlitzerCount + 1) / (backs + linebackers + 1);
  const double free = backs - g.OtherBlitzers + 1;
  // Above 1 when backs blitz: 4 backs with 1 gone give 5 / 4, or 1.25. free is 0 when the other
  // blitzers outnumber the backs by one, and the guard then avoids the division.
  g.SecondaryCoverageRatio = free != 0 ? (backs + 1) / free : backs + 1;
  if (ValidSide(g.OffenseSide)) League.CurrentTeamSlot = g.OffenseSide;
}

// The match-up values the restore puts back without running the set-up again.
struct MatchupValues {
  // MatchupsOf fills these by position, so a field added or moved here must be added or moved at
  // the same place there, and PutMatchups needs a line for it too.
  int32_t OffenseFormationTableIndex, FormationTableIndex, SecondaryCoverageRating, LinebackerBlitzers;
  int32_t InsideLinebackerBlitzers, OutsideLinebackerBlitzers, OtherBlitzers, DoubleCoverCount, BallCarrierSlot;
  double BaseBacksRunBlockPoints, BaseBacksPassBlockPoints, BacksRunBlockPoints, BacksPassBlockPoints;
  double OffenseRunBlockPoints, OffensePassBlockPoints, DefenseRunPoints, DefensePassPoints, DefenseSackPoints;
  double LineSackPoints, DefenseOverallPoints, CoverDefenderPoints, PassRushPressure, DefenseEraPassFactor;
  int32_t BlitzerCount;
  std::string SafetyBlitz, CornerBlitz;
  double EraYpc, EraCmp, EraYpComp, EraInt, EraSack, EraPunt, EraPr, EraKr, EraFg;
  int32_t PassDepthFifths, FormationBackCount, FirstBackPlayer, LastBackPlayer, PassDepth;
  double CoverageShare, SecondaryCoverageRatio;
  OneBased<int32_t, DefenseFormationCount> LineSwap, LinebackerSwap;
};

// There is one keeping place: a second KeepMatchups overwrites the first, so a baseline must be
// restored before another is set.
MatchupValues& KeptMatchups() {
  static MatchupValues kept{};
  return kept;
}

MatchupValues MatchupsOf(const GameState& g) {
  MatchupValues m = MatchupValues{g.OffenseFormationTableIndex, g.FormationTableIndex, g.SecondaryCoverageRating, g.LinebackerBlitzers,
                    g.InsideLinebackerBlitzers, g.OutsideLinebackerBlitzers, g.OtherBlitzers, g.DoubleCoverCount,
                    g.BallCarrierSlot, g.BaseBacksRunBlockPoints, g.BaseBacksPassBlockPoints, g.BacksRunBlockPoints,
                    g.BacksPassBlockPoints, g.OffenseRunBlockPoints, g.OffensePassBlockPoints, g.DefenseRunPoints,
                    g.DefensePassPoints, g.DefenseSackPoints, g.LineSackPoints, g.DefenseOverallPoints,
                    g.CoverDefenderPoints, g.PassRushPressure, g.DefenseEraPassFactor, g.BlitzerCount, g.SafetyBlitz,
                    g.CornerBlitz, g.DefenseEraYardsPerCarry, g.DefenseEraCompletionPercent,
                    g.DefenseEraYardsPerCompletion, g.DefenseEraInterceptionPercent, g.DefenseEraSackPercent,
                    g.DefenseEraPuntAverage, g.DefenseEraPuntReturnAverage, g.DefenseEraKickoffReturnAverage,
                    g.DefenseEraFieldGoalPercent, g.PassDepthFifths, g.FormationBackCount, g.FirstBackPlayer,
                    g.LastBackPlayer, g.PassDepth, g.CoverageShare, g.SecondaryCoverageRatio, {}, {}};
  // The swap flags are kept for the defending side only, and PutMatchups writes them to whichever
  // side defends at that time, so the sides must not change in between.
  if (ValidSide(g.DefenseSide)) {
    m.LineSwap = g.DefenseLineSwapFlags[g.DefenseSide];
    m.LinebackerSwap = g.LinebackerSwapFlags[g.DefenseSide];
  }
  return m;
}

void KeepMatchups() { KeptMatchups() = MatchupsOf(Game); }

void PutMatchups(const MatchupValues& m) {
  GameState& g = Game;
  g.OffenseFormationTableIndex = m.OffenseFormationTableIndex;
  g.FormationTableIndex = m.FormationTableIndex;
  g.SecondaryCoverageRating = m.SecondaryCoverageRating;
  g.LinebackerBlitzers = m.LinebackerBlitzers;
  g.InsideLinebackerBlitzers = m.InsideLinebackerBlitzers;
  g.OutsideLinebackerBlitzers = m.OutsideLinebackerBlitzers;
  g.OtherBlitzers = m.OtherBlitzers;
  g.DoubleCoverCount = m.DoubleCoverCount;
  g.BallCarrierSlot = m.BallCarrierSlot;
  g.BaseBacksRunBlockPoints = m.BaseBacksRunBlockPoints;
  g.BaseBacksPassBlockPoints = m.BaseBacksPassBlockPoints;
  g.BacksRunBlockPoints = m.BacksRunBlockPoints;
  g.BacksPassBlockPoints = m.BacksPassBlockPoints;
  g.OffenseRunBlockPoints = m.OffenseRunBlockPoints;
  g.OffensePassBlockPoints = m.OffensePassBlockPoints;
  g.DefenseRunPoints = m.DefenseRunPoints;
  g.DefensePassPoints = m.DefensePassPoints;
  g.DefenseSackPoints = m.DefenseSackPoints;
  g.LineSackPoints = m.LineSackPoints;
  g.DefenseOverallPoints = m.DefenseOverallPoints;
  g.CoverDefenderPoints = m.CoverDefenderPoints;
  g.PassRushPressure = m.PassRushPressure;
  g.DefenseEraPassFactor = m.DefenseEraPassFactor;
  g.BlitzerCount = m.BlitzerCount;
  g.SafetyBlitz = m.SafetyBlitz;
  g.CornerBlitz = m.CornerBlitz;
  g.DefenseEraYardsPerCarry = m.EraYpc;
  g.DefenseEraCompletionPercent = m.EraCmp;
  g.DefenseEraYardsPerCompletion = m.EraYpComp;
  g.DefenseEraInterceptionPercent = m.EraInt;
  g.DefenseEraSackPercent = m.EraSack;
  g.DefenseEraPuntAverage = m.EraPunt;
  g.DefenseEraPuntReturnAverage = m.EraPr;
  g.DefenseEraKickoffReturnAverage = m.EraKr;
  g.DefenseEraFieldGoalPercent = m.EraFg;
  g.PassDepthFifths = m.PassDepthFifths;
  g.FormationBackCount = m.FormationBackCount;
  g.FirstBackPlayer = m.FirstBackPlayer;
  g.LastBackPlayer = m.LastBackPlayer;
  g.PassDepth = m.PassDepth;
  g.CoverageShare = m.CoverageShare;
  g.SecondaryCoverageRatio = m.SecondaryCoverageRatio;
  if (ValidSide(g.DefenseSide)) {
    g.DefenseLineSwapFlags[g.DefenseSide] = m.LineSwap;
    g.LinebackerSwapFlags[g.DefenseSide] = m.LinebackerSwap;
  }
}

void PutBackMatchups() { PutMatchups(KeptMatchups()); }

}  // namespace

// Rises by 0.1 a season between two fixed ends: 1970 gives 1.5 + 1.1 = 2.6, 1979 gives 3.5, and
// from 1980 on it is 4.2.
double DefenseEraPassFactorFor(int seasonYear) {
  if (seasonYear <= 1959) return 1.5;
  if (seasonYear >= 1980) return 4.2;
  return 1.5 + 0.1 * (seasonYear - 1959);
}

// A call other than the four named ones gets the middle value 5.
int PassDepthFifthsFor(const std::string& call) {
  const CodeText code{call};
  if (code == "SCREEN") return 2;
  if (code == "SHORT") return 3;
  if (code == "LONG") return 7;
  if (code == "BOMB") return 8;
  return 5;
}

// The table index comes first because the labels and line counts hang on it. The blitz and
// defender steps must precede the last step, which reads OtherBlitzers and BlitzerCount. With an
// invalid side the rating steps are skipped and their sums keep the values they had.
void SetupPrePlayMatchups() {
  GameState& g = Game;
  SetFormationIndices();
  DefenseSlotCodes labels;
  RateSecondary(labels);
  g.DefenseEraPassFactor = DefenseEraPassFactorFor(DefenseTeam().SeasonYear);
  CountBlitzers(labels);
  if (ValidSide(g.OffenseSide) && ValidSide(g.DefenseSide)) {
    ClearSums();
    CalledSlotRatings called;
    const bool anySplit = AnySplitWide();
    RateBacks(called, anySplit);
    RateBlockers(called, anySplit);
    RateDefenders(labels);
  }
  AverageDefenseEra();
  ApplyCoverageOfCall();
  SetPassDepthAndShares();
}

// Runs the set-up for display: show reads the results straight from Game, so the values are put
// back only after it returns. An empty show is allowed.
void ShowPrePlayMatchups(const std::function<void()>& show) {
  GameState& g = Game;
  // A local copy, not KeptMatchups, so a display in the middle of an analysis doesn't lose the
  // kept values.
  const MatchupValues game = MatchupsOf(g);
  // These are not part of MatchupValues, but the set-up changes them too: the coverage for
  // GOALLINE and PREVENT, the formation when it is 0, and the team and player with each rating.
  const std::string coverageType = g.CoverageType, coverageDepth = g.CoverageDepth;
  const int32_t defenseFormation = g.DefenseFormation;
  const auto teamSlot = League.CurrentTeamSlot;
  const auto playerIndex = League.CurrentPlayerIndex;
  {
    const DrawFromPresentationScope display;
    SetupPrePlayMatchups();
    if (show) show();
  }
  PutMatchups(game);
  g.CoverageType = coverageType;
  g.CoverageDepth = coverageDepth;
  g.DefenseFormation = defenseFormation;
  League.CurrentTeamSlot = teamSlot;
  League.CurrentPlayerIndex = playerIndex;
}

void SetBaselineDefenseForAnalysis() {
  GameState& g = Game;
  // Must come first, since the set-up below overwrites the match-ups. The call itself isn't kept
  // here, so it has to be saved elsewhere before this runs for RestoreSavedDefenseCall to bring it
  // back.
  KeepMatchups();
  g.DefenseFormation = 1;
  if (SideGamePlan(g.DefenseSide).BaseDefenseFormation == 2) g.DefenseFormation = 2;
  g.DefensiveCall = "BASIC";
  g.CoverageType = g.CoverageDepth = g.DefensiveRunFocus = g.RunSupport = g.DefensiveStyle = "NORMAL";
  if (ValidSide(g.DefenseSide)) {
    g.QbSpy[g.DefenseSide] = 0;
    g.DefenseLineSwapFlags[g.DefenseSide][1] = 0;
    g.LinebackerSwapFlags[g.DefenseSide][1] = 0;
  }
  g.BlitzFlags.Fill(0);
  g.BlitzerCount = 0;
  g.KeyedRunner = 0;
  g.DoubledReceivers.Fill(0);
  g.BlitzDisguiseOption = 0;
  g.RunSupportOn = 0;
  g.ShownCoverageDepth = 0;
  // Comes after the resets, so that coverage and match-ups are worked out from the plain defence.
  Engine.AssignCoverageMatchups();
  SetupPrePlayMatchups();
}

// The match-ups are copied back as kept, without a new set-up, so PassDepth keeps the value of its
// first roll.
void RestoreDefenseCallAfterAnalysis() {
  RestoreSavedDefenseCall();
  PutBackMatchups();
}

}  // namespace gv

namespace gv {

// Fills the panels for the side now to call and resets choices of that side; a state other than
// the four named changes nothing.
void PreparePlayCallPanels() {
  GameState& g = Game;
  auto& panels = g.PlayCallPanels;
  const GameCode& state = g.PlayboxState;
  if (state == "OFFENSE" || state == "EXTRAPOINTOFFENSE") {
    static const std::pair<int, const char*> options[] = {{8, "Motion"}, {2, "Play Act"}, {1, "SG"},
                                                          {3, "PL"},     {15, "Rollout"}, {4, "Run Ctr"},
                                                          {14, "No Huddle"}, {16, "Route +"}};
    panels.OffenseOptions.clear();
    for (const auto& [index, caption] : options) panels.OffenseOptions.push_back({index, caption, false});
    // No Huddle starts switched on only when the drive has had a play and the clock isn't stopped.
    // The entry is found by its Index 14, not by its place in the list.
    if (g.NoHuddleOn == "Y" && g.DrivePlays > 0 && g.ClockStopped != "Y")
      for (auto& option : panels.OffenseOptions)
        if (option.Index == 14) option.On = true;
    // Both the panel's switches and the game's flags are cleared, or an earlier split would still
    // cut a back's blocking in the set-up.
    panels.RbWideOn.Fill(0);
    panels.TeWideOn.Fill(0);
    g.RbWideFlags.Fill(0);
    g.RbWidePlayers.Fill(0);
    g.TeWideFlags.Fill(0);
    g.TeWidePlayers.Fill(0);
    return;
  }
  if (state != "DEFENSE" && state != "EXTRAPOINTDEFENSE") return;
  panels.CoverageRow = g.CoverageType == "ZONE" ? 4 : 0;
  g.CoverageDepth = "NORMAL";
  Engine.AssignCoverageMatchups();
  g.DefensiveRunFocus = "NORMAL";
  g.RunSupport = "NORMAL";
  // The style lasts through a drive, unlike the coverage depth, run focus and run support, which
  // go back to normal each time.
  if (g.DrivePlays == 0) g.DefensiveStyle = "NORMAL";

  const int def = g.DefenseSide;
  const int f = g.FormationTableIndex;
  panels.FirstBlitzListSlot = LineupSlotCount;
  for (int k = 4; k <= LineupSlotCount; ++k)
    if (!IsOneOf(DefenseLabel(k, f), {"DE", "DT", "DL"})) {
      panels.FirstBlitzListSlot = k;
      break;
    }
  // "None" takes place 0, so entry n of this list is element n - 1 of QbSpyListPlayers; the size
  // after adding a player is thus his place here.
  panels.QbSpyList.assign(1, "None");
  panels.QbSpyListPlayers.clear();
  panels.QbSpySelected = 0;
  if (!ValidSide(def)) return;
  for (int k = panels.FirstBlitzListSlot; k <= LineupSlotCount && panels.QbSpyListPlayers.size() < 11; ++k) {
    const int p = DefenseSlotPlayer(k);
    if (!ValidRosterSlot(p)) continue;
    const std::string own = Trim(ReadLeague().SlotPlayerIds[def][p].DefensePosition);
    // Linemen and backs by their own position are left out, whatever slot they play; the others
    // can be picked as spy.
    if (IsOneOf(own, {"DE", "DT", "DL", "CB", "S", "DB"})) continue;
    panels.QbSpyList.push_back(own + " " + Trim(League.PlayerShortNames[def][p]));
    panels.QbSpyListPlayers.push_back(p);
    if (g.QbSpy[def] == p) panels.QbSpySelected = static_cast<int32_t>(panels.QbSpyListPlayers.size());
  }
}

void ClearPrePlayMatchups() {
  // The values a program that has played no game yet holds.
  static const std::unique_ptr<const GameState> fresh = std::make_unique<const GameState>();
  // The kept values are reset as well, so a later restore can't bring back match-ups of an earlier
  // game.
  KeptMatchups() = MatchupsOf(*fresh);
  PutMatchups(KeptMatchups());
}

}  // namespace gv
