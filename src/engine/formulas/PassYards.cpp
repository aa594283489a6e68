/*
 * Works out how many yards a completed pass gains, in two stages that share one PassYardsWork
 * record and the global game state. The first stage runs as a fixed chain: labels and formation
 * indices, an adjusted passer rate, coverage and call effects, the receiver's average, expected
 * gain, target depth, matchups, defence, limits and touchdown chance. Each step reads what earlier
 * ones left in the record, so the order matters, and the chain ends by publishing average, maximum
 * and touchdown chance. The second stage runs outside play analysis and draws one random gain
 * around those figures, also deciding whether the pass scores. A manually entered gain, when
 * switched on, replaces the result of both stages.
 */
#include "engine/formulas/PassYards.h"
#include "engine/formulas/FormulaSides.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/SnapCalls.h"
#include "engine/formulas/FormulaState.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

namespace {

// With PlayAnalysisActive at 1 the first stage still runs and publishes its figures, but no gain
// is drawn.
bool RealSnap() { return Game.PlayAnalysisActive != 1; }

bool Man() { return Game.CoverageType == "MAN"; }
bool Zone() { return Game.CoverageType == "ZONE"; }

int Receiver() { return InRoster(Game.BallCarrier); }
int Passer() { return InRoster(Game.PasserSlot); }

const PlayerSeasonStats& ReceiverLine(int set) { return LineOf(set, OffSide(), Receiver()); }
const PlayerSeasonStats& PasserLine(int set) { return LineOf(set, OffSide(), Passer()); }

// Seasons are stored as an offset from 1850, so an offset of 156 means 2006.
int SeasonYearOf(const PlayerSeasonStats& line) { return line.SeasonYearOffset + 1850; }
// Looks up league 1 regardless of the player's own league; PassYardsReceiverAverage uses the
// passer's league instead.
double EraYardsPerCompletionOf(int year) { return EraValueNearest(Era.EraYardsPerCompletion, 1, year); }

// Lineups count from 1. A formation or slot out of range gives 0, which callers treat as an empty
// slot; slot 6 is the one they compare with the passer.
int OffenseLineupPlayer(int slot) {
  const int f = Game.OffenseFormation;
  if (f < 1 || f > OffenseFormationCount || slot < 1 || slot > LineupSlotCount) return 0;
  return League.OffenseLineups[OffSide()][f][slot];
}

// An index outside the table falls back to row 1, so the lookups below can't read past the arrays.
int TableIndex(int32_t index) { return index >= 1 && index <= FormationTableCount ? index : 1; }
int Linemen() { return Formations.DefenseFormationLinemen[TableIndex(Game.FormationTableIndex)]; }
int Linebackers() { return Formations.DefenseFormationLinebackers[TableIndex(Game.FormationTableIndex)]; }
int DefensiveBacks() { return Formations.DefenseFormationBacks[TableIndex(Game.FormationTableIndex)]; }

// A team number outside the table has caliber 0. Callers look for caliber 1, so such a team gets
// no caliber adjustment of its own.
int CaliberOf(int side) {
  const int team = League.SlotTeamNumber[side];
  return team >= 1 && team <= MaxTeamNumber ? League.TeamMiscRecords[team].TeamCaliber : 0;
}

// Without a receiver the level is 0, which leaves the value and the touchdown chance unreduced.
int ReceiverLevel() { return Receiver() ? League.ReceiverUsageLevel[OffSide()][Receiver()] : 0; }
int PasserLevel() { return Passer() ? League.PasserUsageLevel[OffSide()][Passer()] : 0; }

// The receiver's coverage depth ("SHORT", "TIGHT", "NORMAL", "DEEP", "LOOSE").
// Read in place for the tests against literals below.
CodeText ReceiverDepth() {
  // A slot outside 1 to 11 yields an empty text, so the receiver counts as neither tight nor deep.
  const int slot = Game.BallCarrierSlot;
  return {slot >= 1 && slot <= 11 ? std::string_view(Game.ReceiverCoverageDepth[slot]) : std::string_view()};
}
bool ReceiverPlayedTight() { return ReceiverDepth() == "TIGHT" || ReceiverDepth() == "SHORT"; }
bool ReceiverPlayedDeep() { return ReceiverDepth() == "DEEP" || ReceiverDepth() == "LOOSE"; }

// The covering defender is looked up by the receiver's roster number; 0 stands for no receiver or
// no defender, and callers must test for it before indexing.
int CoveringDefender() {
  const int r = Receiver();
  return r ? InRoster(Game.CoveringDefender[r]) : 0;
}

// The test for a nonzero entry keeps an empty entry from matching when BallCarrier is 0 as well.
bool ReceiverDoubled(int i) { return Game.DoubledReceivers[i] != 0 && Game.DoubledReceivers[i] == Game.BallCarrier; }

// A year outside 1920 to 2050 is replaced by 2006, because the result indexes the era and shotgun
// tables: 1919 becomes 2006, while 1920 stays.
int OffenseSeasonYear() {
  const int y = League.SlotTeam[OffSide()].SeasonYear;
  return y < 1920 || y > 2050 ? 2006 : y;
}

// Asks the lineup rules whether the player in a lineup slot plays his own position.
bool PlaysOwnPosition(int slot) {
  const int p = OffenseLineupPlayer(slot);
  // The answer comes back through this shared field, so it is preset to "Y" and only an "N" counts
  // as a refusal. The call also leaves its own slot, position and team number behind in Lineup and
  // League.
  Lineup.PlayingOwnPosition = "Y";
  Lineup.LineupFormationShown = Game.OffenseFormationTableIndex;
  Lineup.CurrentLineupSlot = slot;
  Lineup.PlayerOffensePosition = p ? Trim(League.SlotPlayerIds[OffSide()][p].OffensePosition) : "";
  League.CurrentTeamNumber = League.SlotTeamNumber[OffSide()];
  CheckOffenseSlotPosition();
  return Lineup.PlayingOwnPosition != "N";
}

bool CoverIsLinebacker(const PassYardsWork& w) {
  return CodeIsOneOf(w.CoverLabel, {"LB", "OLB", "ILB"});
}

}  // namespace

// Prepares the labels that later steps test. The formation indices must be set before the labels
// are read, since both label tables are indexed by them.
void PassYardsSetUp(PassYardsWork& w) {
  GameState& G = Game;
  // In an analysis session with the play list showing, keys and double teams are cleared first, so
  // that only the window's double check puts the receiver back as doubled.
  if (SessionActive() && G.PlayAnalysisActive == 1 && GameWindow.PlayListBoxVisible) {
    G.KeyedRunner = 0;
    G.DoubledReceivers.Fill(0);
    if (GameWindow.AnalysisKeyDoubleCheck) G.DoubledReceivers[1] = G.BallCarrier;
  }
  G.FormationTableIndex = PlannedFormation(G.DefenseFormation, DefSide(), false);
  G.OffenseFormationTableIndex = PlannedFormation(G.OffenseFormation, OffSide(), true);
  // These two calls carry no route, so the route adjustments in the later steps don't apply to
  // them.
  if (CallIs({"SEAM", "ISOLATE"})) G.PassRoute.clear();

  const int y = OffenseSeasonYear();
  const double Ru = EraValue(Era.EraRushAttempts, 1, y);
  const double Pa = EraValue(Era.EraPassAttempts, 1, y);
  const double Sk = EraValue(Era.EraSackPercent, 1, y);
  // Sacks are a percentage of pass attempts and count as plays: 30 runs, 30 passes and 10 percent
  // sacks give 63 plays and a run share of 47.6.
  const double total = Ru + Pa + Pa / 100 * Sk;
  // The fallback of 41 is the neutral share in PassYardsPasserRate, where it adds and subtracts
  // nothing.
  double rpp = total > 0 ? Ru / total * 100 : 41;
  // Teams of a type other than "D" average the era's share with their own run percentage.
  if (!SameCode(League.SlotTeam[OffSide()].TeamType, "D")) rpp = (rpp + G.TeamRunPercent[OffSide()]) / 2;
  w.RunShare = std::clamp(rpp, 25.0, 60.0);
  G.RunPlayPercent = w.RunShare;

  // The receiver's labels.
  const int slot = G.BallCarrierSlot;
  w.SlotLabel = slot >= 1 && slot <= LineupSlotCount
                    ? Formations.OffenseSlotPositions[slot][TableIndex(G.OffenseFormationTableIndex)]
                    : "";
  Lineup.PlayerOffensePosition = w.SlotLabel;
  w.Position = Receiver() ? Trim(League.SlotPlayerIds[OffSide()][Receiver()].OffensePosition) : "";
  w.SplitWide = false;
  for (int i = 1; i <= 3; ++i) {
    if (G.RbWideFlags[i] == 1 && G.RbWidePlayers[i] == G.BallCarrier) w.SplitWide = true;
  }
  // The label stays empty when there is no covering defender or he isn't in the current lineup;
  // the tests for linebackers and backs then fail and the matchup adjustments are skipped.
  w.CoverLabel.clear();
  const int d = CoveringDefender();
  const int f = G.DefenseFormation;
  if (d != 0 && f >= 1 && f <= DefenseFormationCount) {
    for (int i = 1; i <= LineupSlotCount; ++i) {
      if (League.DefenseLineups[DefSide()][f][i] == d) {
        w.CoverLabel = Formations.DefenseSlotPositions[i][TableIndex(G.FormationTableIndex)];
      }
    }
  }
  // TableIndex already read 0 as row 1 for the labels above; storing 1 makes later readers of the
  // field agree with it.
  if (G.FormationTableIndex == 0) G.FormationTableIndex = 1;
}

// Turns the passer's rate into the working value and adjusts the ceiling. Rate changes come first,
// then the reductions for usage levels, then play and lineup effects on the value.
void PassYardsPasserRate(PassYardsWork& w) {
  GameState& G = Game;
  const int off = OffSide(), def = DefSide();
  const TeamRecord& offTeam = League.SlotTeam[off];
  const TeamRecord& defTeam = League.SlotTeam[def];
  double& P = w.PasserRate;
  // A rate of 7 or less skips the scaling for era and run share, but not the team type and
  // schedule adjustments below.
  if (P > 7) {
    // The team left in CurrentTeamSlot by a caller is no guide here: the offence is meant.
    if (SameCode(offTeam.TeamType, "D")) P += 0.2;
    // A rate of 12 with a run share of 45 becomes 12 * 1.22 - 4 * 0.05 = 14.44. Offences that run
    // more than the neutral 41 percent lose a little.
    P = P * 1.22 - (w.RunShare - 41) * 0.05;
    if (offTeam.SeasonYear < 1970 && defTeam.SeasonYear < 1970) P *= 1.03;
    if (offTeam.SeasonYear <= 1960) P *= 0.87;
    if (G.PlayAnalysisActive == 0) P += G.ReplayPassYardsAdjust;
  }
  const int qb = OffenseLineupPlayer(6);
  // Applies only when slot 6 holds someone other than the previous quarterback and that man is
  // throwing: a rate of 12 drops to 10.4.
  if (G.PreviousQuarterback > 0 && qb != 0 && qb != G.PreviousQuarterback && Passer() == qb) P = P * 0.95 - 1;
  if (SameCode(offTeam.TeamType, "C") && !SameCode(defTeam.TeamType, "C")) P *= 0.9;
  if (!SameCode(offTeam.TeamType, "C") && SameCode(defTeam.TeamType, "C")) P /= 0.9;
  if (SameCode(offTeam.TeamType, "P") && SameCode(defTeam.TeamType, "P") && CaliberOf(off) != CaliberOf(def)) {
    if (CaliberOf(off) == 1) P /= 1.1;
    if (CaliberOf(def) == 1) P *= 1.1;
  }
  if (SameCode(LeagueRules.LeagueType, "C")) {
    // The extra terms below 6 and below 4 stack, so weak schedules weigh more. An offence at 3
    // against a defence at 7 loses 2, then 1.5, then 0.5, or 4 in total.
    const double So = offTeam.ScheduleStrength, Sd = defTeam.ScheduleStrength;
    P += 0.5 * (So - Sd);
    if (So < 6) P -= 0.5 * (6 - So);
    if (Sd < 6) P += 0.5 * (6 - Sd);
    if (So < 4) P -= 0.5 * (4 - So);
    if (Sd < 4) P += 0.5 * (4 - Sd);
  }
  // Clears the flag from the previous play, since an analysis run never reaches the draw that
  // would reset it.
  G.TouchdownScored = "N";

  double& V = w.Value;
  const int rl = ReceiverLevel(), pl = PasserLevel();
  // Each usage level costs a yard and also lowers a cap tied to the player's era: level 1 caps the
  // value at the era average plus 4, level 2 at plus 2. The passer's level is then applied to the
  // already reduced value.
  V = P - rl;
  if (rl > 0) V = std::min(V, EraYardsPerCompletionOf(SeasonYearOf(ReceiverLine(RealStatSet))) + 6 - 2 * rl);
  V -= pl;
  if (pl > 0) V = std::min(V, EraYardsPerCompletionOf(SeasonYearOf(PasserLine(RealStatSet))) + 6 - 2 * pl);

  // The steps compound in this order. A ceiling of 40 for a receiver with a long over 29 becomes
  // 48, a safety blitz makes it 57.8, and a corner blitz as well makes it 68.58.
  double& L = w.Ceiling;
  if (ReceiverLine(RealStatSet).ReceivingLong > 29) L *= 1.2;
  if (G.SafetyBlitz == "Y") L = L * 1.1 + 5;
  if (G.CornerBlitz == "Y") L = L * 1.1 + 5;
  if (G.DefensiveCall == "GOALLINE") L = L * 1.3 + 10;
  // From 60 up the ceiling is opened to 99, so it no longer restrains a long gain.
  if (L >= 60) L = 99;

  if (G.PlaySafe == 1) V = V * 0.9 - 1;
  if (G.HeadOutOfBounds == "Y") V = V * 0.9 - 2;
  if (G.StayIn == 1) V = V * 0.9 - 1;

  const int backs = DefensiveBacks();
  // Each back beyond three costs a tenth of a yard, up to four of them: five backs cost 0.2, seven
  // or more 0.4.
  if (backs >= 4) V -= 0.1 * std::min(backs - 3, 4);
  const int team = League.SlotTeamNumber[def];
  if (Linemen() == 5 && team >= 1 && team <= MaxTeamNumber && League.GamePlans[team].MiddleGuard == 1) {
    V += G.DefensiveCall == "PASS" || G.DefensiveCall == "PREVENT" ? -0.3 : 0.1;
  }
  // The receiver's slot and slot 6 are judged separately, and two misfits compound: the ceiling
  // falls to 49 percent of what it was.
  for (int slot : {G.BallCarrierSlot, 6}) {
    if (!PlaysOwnPosition(slot)) {
      V = std::min(V * 0.75, 9.0);
      L *= 0.7;
    }
  }
  // Only teams from different seasons are brought together. An offence from 1970 gains 0.5; a
  // defence from 1960 or earlier takes away 0.75, as years before 1960 count as 1960.
  if (offTeam.SeasonYear != defTeam.SeasonYear) {
    if (offTeam.SeasonYear < 1990) V += 0.025 * (1990 - std::max<int>(offTeam.SeasonYear, 1960));
    if (defTeam.SeasonYear < 1990) V -= 0.025 * (1990 - std::max<int>(defTeam.SeasonYear, 1960));
  }
}

// Adds the defence's quality, the coverage type and the call to the value, fills in a missing
// ceiling and holds passers with few attempts near their era's average.
void PassYardsCoverageAndCall(PassYardsWork& w) {
  GameState& G = Game;
  const FormulaState& F = Formulas;
  double& V = w.Value;
  const int d = CoveringDefender();
  // Leaves the covering defender in the shared index, including 0 when there is none.
  League.CurrentPlayerIndex = d;
  // A defender who is absent or blitzing covers with rating 0, so the full baseline counts in the
  // receiver's favour.
  const double c = d == 0 || G.BlitzFlags[d] == 1
                       ? 0
                       : League.SlotPlayerRatings[DefSide()][d].PassDefense * G.PassDepthFifths / 5.0;
  // Man coverage puts 80 percent of the weight on the single defender, other coverage 80 percent
  // on the team. In man, with PassDepthFifths at 5, a defender 10 points above the baseline costs
  // 0.8 * 0.09 * 10 = 0.72 yards.
  const double wt = Man() ? 0.2 : 0.8, wi = Man() ? 0.8 : 0.2;
  V += Man() ? 0.2 : -0.3;
  V += wt * 0.09 * (F.EraTeamPassPoints - G.DefensePassPoints) +
       wi * 0.09 * G.PassDepthFifths / 5.0 * (F.BaselineCoverageRating - c);

  if (Man()) {
    double k = 0.7;
    if (CallIs({"SCREEN"})) k = 0.3;
    else if (CallIs({"SHORT"})) k = 0.6;
    else if (CallIs({"MEDIUM"})) k = 1;
    else if (CallIs({"LONG"})) k = 1.2;
    else if (CallIs({"BOMB", "FLEAFLKR", "REVERSEFLEAFLKR"})) k = 1.5;
    // A secondary rating of 2.5 is neutral, and deeper calls feel it more: a rating of 5 costs a
    // bomb 0.2 * 1.5 * 2.5 = 0.75 yards.
    V += 0.2 * k * (2.5 - G.SecondaryCoverageRating);
  }
  if (CallIs({"SEAM"})) V += Man() ? -2 : 0.5;
  if (CallIs({"ISOLATE"})) V += Man() ? 0.5 : -2;
  if (Man() && CallIs({"LONG", "BOMB"})) {
    // Negative remainders help the offence, positive ones hurt it, and 0 changes nothing. At -2 a
    // value of 10 becomes 10.7.
    const int r = G.CoverDeepRemainder;
    if (r <= -2) V = V * 1.03 + 0.4;
    else if (r == -1) V = V * 1.01 + 0.2;
    else if (r == 1) V *= 0.99;
    else if (r == 2) V = V * 0.97 - 0.2;
    else if (r >= 3) V = V * 0.95 - 0.4;
  }
  if (G.PlaySafe == 1) V -= 3;
  double& L = w.Ceiling;
  // A ceiling still at zero or below is derived from the value. The factors stack: 12 gives 18, 24
  // gives 24 * 1.5 * 2.5 = 90, and 32 runs into the limit of 99.
  if (L <= 0) {
    L = V;
    if (V > 10) L *= 1.5;
    if (V > 20) L *= 2.5;
    if (V > 30) L *= 3;
    L = std::min(L, 99.0);
  }

  const int qb = OffenseLineupPlayer(6);
  // The passer must be the man in slot 6 and also be listed as "QB". The nonzero test makes qb a
  // valid index in the position lookup.
  const bool realQuarterback = Passer() != 0 && Passer() == qb &&
                               TrimView(League.SlotPlayerIds[OffSide()][qb].OffensePosition) == "QB";
  if (realQuarterback) {
    const double E = EraYardsPerCompletionOf(SeasonYearOf(PasserLine(RealStatSet)));
    // The value stays within a band around the era average that widens with attempts. With an
    // average of 12 and 25 attempts it lies between 9 and 13; from 100 attempts there is no upper
    // limit.
    V = std::max(V, 0.75 * E);
    const int attempts = PasserLine(RealStatSet).PassAttempts;
    if (attempts <= 9) V = std::min(V, E);
    else if (attempts <= 29) V = std::min(V, E + 1);
    else if (attempts <= 49) V = std::min(V, E + 2);
    else if (attempts <= 99) V = std::min(V, E + 3);
  }
  if (CallIs({"SCREEN", "SHORT"})) {
    // Measures the receiver's catches against the era's figure: 60 catches against 40 give 1.5,
    // worth 1.5 yards against a run call and 3 against a goal line call. A figure of 5 or less is
    // too small to divide by, and k stays 1.
    double k = 1;
    const double perGame = EraValueNearest(Era.EraCompletionsPerGameScaled, std::max<int>(
                                                League.SlotPlayerIds[OffSide()][std::max(Receiver(), 1)].EraLeague, 1),
                                            SeasonYearOf(ReceiverLine(RealStatSet)));
    if (perGame > 5) k = ReceiverLine(RealStatSet).Receptions / perGame;
    if (G.DefensiveCall == "RUN") V += k;
    if (G.DefensiveCall == "GOALLINE") V += 2 * k;
  }
  // An aggressive defence raises the gain on a completed pass: a value of 12 becomes 18.
  if (G.DefensiveStyle == "AGGRESSIVE") V = V * 1.25 + 3;
  else if (G.DefensiveStyle == "CONSERVATIVE") V += 1;
  if (G.OffenseTempo == 1 || G.OffenseTempo == 3) V -= 1;
  // During a session's play analysis the no-huddle cost counts only while the play box shows the
  // offence.
  if (G.NoHuddleOn == "Y" && !(G.PlayAnalysisActive == 1 && SessionActive() && G.PlayboxState != "OFFENSE")) V -= 1.5;
  if (G.BlitzDisguiseOption != 0) V += 1;
  if (RouteIs({"SHOVEL"})) V -= 3;
  if (RouteIs({"QUICK"})) V -= 1;
  if (G.MotionCalled == "Y") V -= 0.5;
  // This floor comes after the cap for few attempts and overrides it. Unlike that cap it doesn't
  // ask whether the passer stands in slot 6.
  if (Passer() && Trim(League.SlotPlayerIds[OffSide()][Passer()].OffensePosition) == "QB" &&
      PasserLine(RealStatSet).PassAttempts < 30) {
    V = std::max(V, 8.0);
  }
  if (CallIs({"WRPASS", "DOUBLEPASS"})) V += 3;
  if (CallIs({"SCREEN"})) V += w.SlotLabel == "RB" ? -0.3 : 0.1;

  // The route value T.
  if (RouteIs({"OUT", "QUICK", "HITCH"})) V -= 0.5;
  else if (RouteIs({"FLY"})) V += 0.2;
  else if (RouteIs({"CROSS"})) V += 0.1;
  else if (RouteIs({"SLANT"})) V += 0.5;
  for (int i = 1; i <= 5; ++i) {
    const int p = OffenseLineupPlayer(i);
    if (p != 0 && G.ReceiverCoverPreference[OffSide()][p] == 6) V -= 0.25;
  }
  // Filled in last, so the passer tests above saw the empty slot while the following steps work
  // with the man from slot 6.
  if (G.PasserSlot == 0) G.PasserSlot = qb;
}

// Expresses the receiver's yards per catch on a scale where 12.5 is normal, so that receivers from
// different teams and eras can share the formulas in PassYardsExpectedGain.
void PassYardsReceiverAverage(PassYardsWork& w) {
  GameState& G = Game;
  const PlayerSeasonStats& real = ReceiverLine(RealStatSet);
  // A receiver without catches gets 7 yards, which also avoids a division by zero.
  double R = real.Receptions > 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 7;
  if (LeagueRules.AlternateReality == 1 && Receiver()) {
    R *= League.AlternateRealityRatings[OffSide()][Receiver()].ReceivingAveragePercent / 100.0;
  }
  // The era year and league must be set before the lookup further down, which reads them back from
  // the shared state.
  Formulas.EraYear = real.SeasonYearOffset == 0 ? 2007 : SeasonYearOf(real);
  Formulas.EraLeague = Passer() ? std::max<int>(League.SlotPlayerIds[OffSide()][Passer()].EraLeague, 1) : 1;
  if (!SameCode(League.SlotTeam[OffSide()].TeamType, "D")) {
    const double team = G.TeamYardsPerCompletion[OffSide()] > 0 ? G.TeamYardsPerCompletion[OffSide()] : 12.5;
    // 15 yards a catch on a team averaging 10 becomes 18.75; twice the team's average, here 20, is
    // the limit.
    R = std::min(R * 12.5 / team, 2 * team);
  } else {
    const double era = EraValueNearest(Era.EraYardsPerCompletion, Formulas.EraLeague, Formulas.EraYear);
    R = std::min(era > 0 ? R * 12.5 / era : R, 25.0);
  }
  w.ReceiverAverage = R;
}

// Each call has its own baseline for the receiver's average and its own multiplier for the value.
// A medium pass with value 12 and average 15.5 gives v = 1 and 1.15 * 12 + 0.7 = 14.5; the slot
// and the bonus above 14 then make it 14.375 for a "WR".
void PassYardsExpectedGain(PassYardsWork& w) {
  const double R = w.ReceiverAverage, T = w.Value;
  const double ytg = Game.YardsToGoal;
  double v = 0, G = 0;
  if (CallIs({"DEFLECTL", "DEFLECTQB"})) {
    G = 5;
  } else if (CallIs({"SCREEN"})) {
    v = (R - 8) / 10;
    G = std::max(0.6 * T + 0.7 * v, 3.0);
  } else if (CallIs({"SHORT"})) {
    v = (R - 11) / 5;
    G = 0.75 * T + 0.7 * v;
  } else if (CallIs({"LONG"})) {
    v = (R - 14) / 1.5;
    G = 1.75 * T + 0.7 * v + 2;
  } else if (CallIs({"BOMB"})) {
    v = (R - 15) / 0.9;
    G = 3.9 * T + 0.7 * v + 2;
  } else if (CallIs({"FLEAFLKR", "REVERSEFLEAFLKR"})) {
    G = 2 * T + (R - 14) / 1.5;
  } else if (CallIs({"HAILMARY"})) {
    // The expected gain follows the distance to the goal: 50 yards stay 50, 52 give 51.48 and 60
    // give 58.2.
    G = ytg <= 50 ? ytg : ytg > 55 ? ytg * 0.97 : ytg * 0.99;
  } else if (CallIs({"SECONDARY"})) {
    v = (R - 8) / 3;
    G = 0.55 * T + 0.7 * v;
  } else if (CallIs({"SEAM", "ISOLATE"})) {
    v = (R - 12) / 3;
    G = 0.97 * T + 0.7 * v;
  } else {
    v = (R - 13) / 2.5;
    G = 1.15 * T + 0.7 * v;
  }
  if (SameCode(w.SlotLabel, "RB")) G += 0.7;
  if (SameCode(w.SlotLabel, "WR")) G -= 0.5;
  if (SameCode(w.SlotLabel, "TE")) G -= 0.4;
  if (R >= 14) {
    if (CallIs({"SHORT"})) G += (R - 14) * 0.1;
    if (CallIs({"MEDIUM"})) G += (R - 14) * 0.25;
    if (CallIs({"LONG"})) G += (R - 14) * 0.4;
    if (CallIs({"BOMB"})) G += (R - 14) * 0.5;
  }
  if (CallIs({"BOMB"})) {
    const PlayerSeasonStats& real = ReceiverLine(RealStatSet);
    // Adding one catch avoids a division by zero and damps small samples. 400 yards on 19 catches
    // cap a bomb at 54; a receiver without catches or yards is capped at 30.
    G = std::min(G, 30 + 1.2 * (real.ReceivingYards / (real.Receptions + 1.0)));
  }
  // Kept apart from the gain because PassYardsTargetDepth takes a positive receiver term out again
  // when it places the catch.
  w.ReceiverTerm = v;
  w.Gain = G;
}

// Splits the gain into the point of the catch and the run after it. The depth starts from the
// expected gain, is shaped by slot, route, call and coverage, and is then limited so that room to
// run remains.
void PassYardsTargetDepth(PassYardsWork& w) {
  GameState& G = Game;
  const double ytg = G.YardsToGoal;
  double& gain = w.Gain;
  double D0 = gain - std::max(w.ReceiverTerm, 0.0);
  if (CallIs({"LONG"})) D0 -= 3.5;
  if (CallIs({"BOMB"})) D0 -= 6;
  // The gain without the receiver term weighs 70 percent, the full gain 30. A gain of 14 with a
  // term of 1 on a medium pass gives (45.5 + 21) / 5 = 13.3, less 3.7 is 9.6, and finally 8.62.
  double depth = ((3.5 * D0 + 1.5 * gain) / 5 - 3.7) * 0.95 - 0.5;
  if (SameCode(w.SlotLabel, "WR")) depth += 0.75;
  if (RouteIs({"FLAT"})) depth = -4;
  else if (RouteIs({"OUT", "SLANT"})) depth -= 1.5;
  else if (RouteIs({"CROSS"})) depth -= 1;
  const bool tightBack = SameCode(w.SlotLabel, "RB") && !w.SplitWide;
  if (SameCode(w.SlotLabel, "RB")) {
    depth = w.SplitWide ? depth * 0.95 : depth * 0.7 - 3;
    double s = 2;
    if (CallIs({"SCREEN"})) s = 0;
    else if (CallIs({"SHORT"})) s = 0.5;
    else if (CallIs({"LONG"})) s = 3.5;
    else if (CallIs({"BOMB"})) s = 4.5;
    // Backs lose gain as well as depth, and 1.4 times as much when not split wide: on a long pass
    // 4.9 yards instead of 3.5.
    gain -= w.SplitWide ? s : s * 1.4;
  }
  if (CallIs({"DEFLECTL", "DEFLECTQB"})) {
    depth = 0;
  } else if (CallIs({"SCREEN"})) {
    depth = tightBack ? -5 : -3;
  } else if (CallIs({"SHORT"})) {
    depth += 1;
    if (tightBack) depth -= 3;
    if (SameCode(w.SlotLabel, "TE")) depth -= 1;
    if (RouteIs({"QUICK"})) {
      depth = 0;
      if (ReceiverPlayedTight()) depth = -1;
      if (ReceiverPlayedDeep()) depth = 1;
      if (G.DefensiveCall == "PREVENT") depth = 1.5;
    }
    // Set again because the adjustments for short passes above have just moved the flat route's
    // -4.
    if (RouteIs({"FLAT"})) depth = -4;
  } else if (CallIs({"LONG"})) {
    depth = depth * 0.95 - 1;
    if (!SameCode(w.SlotLabel, "WR")) depth -= 2;
  } else if (CallIs({"BOMB"})) {
    depth += 1;
    if (!SameCode(w.SlotLabel, "WR")) depth -= 3;
  } else if (CallIs({"FLEAFLKR", "REVERSEFLEAFLKR"})) {
    depth = gain - 3;
  } else if (CallIs({"SECONDARY"})) {
    // This depth is rolled in the first stage, so repeated analysis of the same play can give
    // different targets.
    depth = RandomRoll(7);
  } else if (CallIs({"SEAM", "ISOLATE"})) {
    depth -= 1;
  } else {
    depth = depth * 0.9 - 1;
    if (!SameCode(w.SlotLabel, "WR")) depth -= 1;
    if (tightBack) depth -= 3;
  }
  if (Man()) depth *= 1.05;
  if (Zone()) depth *= 0.95;
  // Only the part beyond the limit is compressed: a long pass aimed at 45 yards becomes 35 + 0.3 *
  // 10 = 38.
  if (CallIs({"LONG"}) && depth > 35) depth = 35 + 0.3 * (depth - 35);
  if (CallIs({"BOMB"}) && depth > 45) depth = 45 + 0.3 * (depth - 45);
  for (int i = 1; i <= 5; ++i) {
    if (!ReceiverDoubled(i)) continue;
    depth -= CallIs({"MEDIUM"}) ? 2 : CallIs({"LONG"}) ? 3 : CallIs({"BOMB"}) ? 4 : 1.5;
  }
  // The same amount goes on depth and gain, so the run after the catch doesn't change.
  if (G.RoutePlusOption == 1) {
    const double a = CallIs({"SHORT"}) ? 0.5 : CallIs({"MEDIUM"}) ? 1.5 : CallIs({"LONG"}) ? 2.5 : CallIs({"BOMB"}) ? 3.5 : 0;
    depth += a;
    gain += a;
  }
  // A fade is aimed five yards beyond the goal line, which the next line makes the deepest target
  // for the other routes too.
  if (RouteIs({"FADE"})) depth = ytg + 5;
  depth = std::min(depth, ytg + 5);
  // When the gain ends short of the goal, the catch must come before it. A long pass leaves at
  // least 5 yards to run and a bomb between 4 and 7: a bomb gaining 40 with a depth of 30 is moved
  // to 33.
  if (gain < ytg) {
    depth = std::min(depth, gain);
    if (!CallIs({"SCREEN", "SHORT"})) {
      if (CallIs({"LONG"})) {
        depth = std::min(depth, gain - 5);
      } else if (CallIs({"BOMB"})) {
        depth = std::max(std::min(depth, gain - 4), gain - 7);
      } else if (!CallIs({"SECONDARY"})) {
        depth = std::min(depth, gain - 3);
      }
    }
  }
  // Replaces whatever depth the steps above gave a screen. With more than 94 yards to go it is 0,
  // since a catch four yards back would be at or near the own goal line.
  if (CallIs({"SCREEN"})) depth = ytg > 94 ? 0 : -4;
  // Comes last, so for rules before 1933 it lifts even a screen or a flat route to 5 yards.
  if (LeagueRules.RulesYear < 1933) depth = std::max(depth, 5.0);
  w.Depth = depth;
  // The depth is published twice: unrounded for DrawPassGain, and as a whole number for the
  // comparisons that read PassDepth.
  Formulas.PassTargetDepth = depth;
  G.PassDepth = static_cast<int32_t>(RoundEven(depth));
}

// Multiplies or shifts the gain according to who covers the receiver, the backfield set and the
// depth of coverage. It relies on the labels from PassYardsSetUp.
void PassYardsMatchups(PassYardsWork& w) {
  GameState& G = Game;
  double& g = w.Gain;
  // G: who covers him.
  if (SameCode(w.SlotLabel, "WR") && CoverIsLinebacker(w)) g *= Man() ? 1.3 : 1.15;
  // Stacks with the line above: in man coverage a "WR" against a linebacker on a bomb gets 1.3 *
  // 1.1 = 1.43 times the gain.
  if ((w.SplitWide || !SameCode(w.SlotLabel, "RB")) && CoverIsLinebacker(w)) {
    if (CallIs({"LONG"})) g *= Man() ? 1.05 : 1.04;
    if (CallIs({"BOMB"})) g *= Man() ? 1.1 : 1.08;
  }
  if (SameCode(w.SlotLabel, "RB") &&
      (SameCode(w.CoverLabel, "DB") || SameCode(w.CoverLabel, "S") || SameCode(w.CoverLabel, "CB"))) {
    if (Man()) g *= CallIs({"LONG"}) ? 0.94 : CallIs({"BOMB"}) ? 0.9 : 0.97;
    else g *= CallIs({"LONG"}) ? 0.96 : CallIs({"BOMB"}) ? 0.2 : 0.98;
  }
  if (G.PlayAction == "Y") {
    g *= G.DefensiveCall == "RUN" ? 1.1 : (G.DefensiveCall == "PASS" || G.DefensiveCall == "PREVENT") ? 0.95 : 0.98;
  }
  if (G.QbRollout == "Y") g -= 0.4;

  // H: shotgun.
  const double B = std::max(StartupTables.ShotgunPercentByYear[OffenseSeasonYear()] * 40 / 31 / 100, 0.05);
  const double s = std::max(3.5 * B / 0.8, 1.0) * 0.5;
  double X = 0.2 * s;
  if (G.PistolFormation == 1) X *= 0.7;
  // The two effects balance over an average mix. With B = 0.4, X is 0.175: shotgun plays lose
  // 0.21, the others gain 0.14, and 0.4 * 0.21 equals 0.6 * 0.14.
  if (G.ShotgunFormation == "Y" || G.PistolFormation == 1) g -= 2 * X * (1 - B);
  else g += 2 * X * B;

  // I: coverage depth on the receiver.
  if (ReceiverPlayedTight()) {
    if (CallIs({"SCREEN"})) g -= 2;
    else if (CallIs({"SHORT"})) g -= 1;
    else if (CallIs({"LONG"})) g += 6;
    else if (CallIs({"BOMB"})) g += 8;
  } else if (ReceiverPlayedDeep()) {
    if (CallIs({"SCREEN"})) g += 3;
    else if (CallIs({"SHORT"})) g += 2;
    else if (CallIs({"LONG", "BOMB"})) g -= 2;
  }
  // Here the cushion works in proportion: a cushion of 3 adds 0.6 to a screen and takes 1.2 from a
  // bomb. Cushions of 5 or more in either direction are ignored.
  if (G.CoverageDepth == "CUSTOM" && std::abs(G.CoverageCushion) < 5) {
    const double c = G.CoverageCushion;
    if (CallIs({"SCREEN"})) g += 0.2 * c;
    else if (CallIs({"SHORT"})) g += 0.1 * c;
    else if (CallIs({"LONG"})) g -= 0.2 * c;
    else if (CallIs({"BOMB"})) g -= 0.4 * c;
  }
}

// Applies the defensive call, double teams, run support and blitzes. Factors and additions
// alternate, so moving a step changes the result.
void PassYardsDefence(PassYardsWork& w) {
  GameState& G = Game;
  double& g = w.Gain;
  // J: the defensive call, keys and double coverage.
  const GameCode& call = G.DefensiveCall;
  if (call == "BASIC" || call == "RUN") {
    g *= 1.05;
  } else if (call == "GOALLINE") {
    g *= 1.3;
  } else if (call == "PREVENT") {
    g *= 0.95;
    if (CallIs({"BOMB"})) g = std::min(g, 40.0);
    if (CallIs({"LONG"})) g = std::min(g, 30.0);
    if (CallIs({"MEDIUM"})) g = std::min(g, 20.0);
  } else if (call == "PASS") {
    g *= DefensiveBacks() == 3 ? 0.99 : 0.98;
  }
  if (CallIs({"SCREEN"}) && G.KeyedRunner != 0 && G.KeyedRunner == G.BallCarrier) g -= 2;
  // Each filled entry counts. From a gain of 15, doubling this receiver leaves 11.5, while
  // doubling someone else gives him 16.75.
  for (int i = 1; i <= 5; ++i) {
    if (G.DoubledReceivers[i] == 0) continue;
    g = ReceiverDoubled(i) ? g * 0.9 - 2 : g * 1.05 + 1;
  }
  if (G.DoubleCoverCount > 1) g += G.DoubleCoverCount - 1;
  // Attention on a keyed runner opens space for the others. A flat pass to that runner himself
  // gets nothing on the calls listed here.
  if (G.KeyedRunner > 0) {
    if (!CallIs({"SHORT", "MEDIUM", "PASS", "SEAM", "ISOLATE"})) {
      g += 1;
    } else if (!RouteIs({"FLAT"})) {
      g += 1.5;
    } else if (G.KeyedRunner != G.BallCarrier) {
      g += 2.5;
    }
  }
  if (Linemen() == 5) g *= 1.1;
  if (Linemen() == 6) g *= 1.15;

  // K: run support, trick plays and blitzes.
  if (G.RunSupport == "IN") {
    if (RouteIs({"SLANT", "CROSS"})) g *= 0.85;
    if (RouteIs({"OUT", "FLY", "FLAT"})) g *= 1.15;
  } else if (G.RunSupport == "OUT") {
    if (RouteIs({"SLANT", "CROSS"})) g *= 1.15;
    if (RouteIs({"OUT", "FLY", "FLAT"})) g *= 0.85;
  }
  if (CallIs({"FLEAFLKR", "REVERSEFLEAFLKR"})) {
    g *= call == "RUN" ? 1.28 : (call == "PASS" || call == "PREVENT") ? 0.81 : 0.9;
  }
  if (w.Position == "RB" && !CallIs({"SCREEN"})) g -= 0.7;
  if (G.BackfieldSet == 2 || G.BackfieldSet == 3) g *= 0.9;
  // A direct snap turns 20 into 16, and each flag that is on takes off another tenth, so one flag
  // gives 14.4.
  if (G.DirectSnapSlot > 0) {
    g = g * 0.85 - 1;
    for (int flag : {G.OptionPlay, G.TripleOptionCall, G.RunPassOptionCall}) {
      if (flag == 1) g *= 0.9;
    }
  }
  const double realLong = ReceiverLine(RealStatSet).ReceivingLong;
  // A receiver with a longest catch of 20 is held to 16 here; the minimum by call in
  // PassYardsFloorsAndCaps is applied later and may raise the gain again.
  if (CallIs({"BOMB", "FLEAFLKR"}) && realLong < 30) g = std::min(g, 0.8 * realLong);
  if (CallIs({"LONG"}) && realLong < 20) g = std::min(g, 20.0);
  // The ceiling is applied before the blitz bonuses, so those can still lift the expected gain
  // above it.
  g = std::min(g, w.Ceiling);
  // Four linemen add half a yard to a screen and three take half a yard away.
  if (CallIs({"SCREEN"})) g += Linemen() - 3.5;

  const int n = G.BlitzerCount;
  if (n == 0) {
    g -= 0.3 * G.DefenseEraPassFactor;
  } else {
    const int lbs = Linebackers(), backs = DefensiveBacks();
    // The paired tests add up. With four linebackers and four backs, seven blitzers add 5 yards
    // and eight add 10; the pair for OtherBlitzers works the same way against the backs alone.
    if (n >= lbs + backs) g += 5;
    if (n >= lbs + backs - 1) g += 5;
    if (G.OtherBlitzers >= backs) g += 5;
    if (G.OtherBlitzers >= backs - 1) g += 5;
    g += 0.25 * n;
    if (Linemen() <= 3) g -= 0.1;
    const int d = CoveringDefender();
    if (d != 0 && G.BlitzFlags[d] == 1) {
      g *= 1.1;
      if (Man()) g *= 1.1;
    }
    const bool corner = G.CornerBlitz == "Y", safety = G.SafetyBlitz == "Y";
    if (CallIs({"SCREEN", "SHORT"})) {
      // Screens profit twice from each blitzer: two of them, with no corner or safety blitz, add
      // 0.7 + 2.4 and then 0.6, or 3.7 yards.
      if (CallIs({"SCREEN"})) g += 0.7 + 1.2 * n;
      if (!corner && !safety) g += 0.3 * n;
      if (corner) g += 1;
      if (safety) g += 2;
    } else if (CallIs({"MEDIUM"})) {
      g += 0.5 + (corner ? 2 : 0) + (safety ? 3 : 0);
    } else if (CallIs({"LONG"})) {
      g += 1.5 + (corner ? 3.5 : 0) + (safety ? 4 : 0);
    } else if (CallIs({"BOMB"})) {
      g += 2.5 + (corner ? 4.5 : 0) + (safety ? 5 : 0);
    }
  }
  if (call == "GOALLINE") g += 10;
  if (G.RunSupportOn == 1) {
    if (CallIs({"LONG"})) g += 3;
    if (CallIs({"BOMB"})) g += 5;
  }
}

void PassYardsFloorsAndCaps(PassYardsWork& w) {
  double& M = w.Gain;
  double& L = w.Ceiling;
  const double ytg = Game.YardsToGoal;
  // The empty branch keeps this call out of the final else, so it gets no minimum gain and no
  // raised ceiling.
  if (CallIs({"SECONDARY"})) {
  } else if (CallIs({"SCREEN"})) {
    M = std::max(M, 3.0);
    L = std::max(L, 10.0);
  } else if (CallIs({"SHORT"})) {
    M = std::max(M, 4.0);
    L = std::max(L, 10.0);
  } else if (CallIs({"LONG", "FLEAFLKR", "REVERSEFLEAFLKR"})) {
    M = std::max(M, 15.0);
    L = std::max(L, 30.0);
  } else if (CallIs({"BOMB"})) {
    M = std::max(M, 25.0);
    // Near the goal the bomb's range narrows: from 42 yards out it is 25 to 40, from 38 yards 25
    // to 35.
    if (ytg < 45) M = std::min(M, 40.0);
    if (ytg < 40) M = std::min(M, 35.0);
    L = std::max(L, 50.0);
  } else if (CallIs({"HAILMARY"})) {
    M = std::clamp(M, 45.0, 60.0);
    L = std::max(L, 50.0);
  } else if (CallIs({"SEAM", "ISOLATE"})) {
    M = std::max(M, 6.5);
    L = std::max(L, 15.0);
  } else {
    M = std::max(M, 8.0);
    L = std::max(L, 20.0);
  }
  // Comes after the minimums and wins over them: a short pass from the 2 has an expected gain of
  // 2, not 4.
  M = std::min({M, 60.0, ytg});
  if (CallIs({"RBPASS", "WRPASS", "TEPASS"})) M = std::min(M, 15.0);
}

// Builds the chance, in percent, that a completed pass scores. Player records and the situation
// scale it first; then the share of the distance covered by the expected gain sets minimums, and
// the ceiling can rule a score out.
void PassYardsTouchdownChance(PassYardsWork& w) {
  GameState& G = Game;
  const double ytg = G.YardsToGoal;
  const PlayerSeasonStats& passer = PasserLine(RealStatSet);
  const PlayerSeasonStats& rec = ReceiverLine(RealStatSet);
  // Touchdowns per completion: 20 on 200 completions give 10 percent. A passer without completions
  // starts at 1.
  double TD = passer.PassCompletions > 0 ? 100.0 * passer.PassTouchdowns / passer.PassCompletions : 1;
  if (RealSnap() && SeasonYearOf(passer) < 1969) TD *= 1.2;
  TD *= 1 - 0.15 * PasserLevel();
  if (Formulas.PassCompletionChance > 0) TD /= Formulas.PassCompletionChance;
  TD *= 0.7;
  if (LeagueRules.AlternateReality == 1 && Passer()) {
    TD *= League.AlternateRealityRatings[OffSide()][Passer()].PassAveragePercent / 100.0;
  }
  if (ytg <= 5) TD *= 7;
  else if (ytg <= 10) TD *= 5;
  else if (ytg <= 15) TD *= 3;
  else if (ytg <= 20) TD *= 1.5;
  if (SeasonYearOf(rec) <= 1975) {
    TD *= 1.3;
    if (ytg <= 30) TD *= 1.3;
  }
  if (SameCode(w.SlotLabel, "RB") && ytg > 10 && !w.SplitWide) TD *= 0.7;
  TD *= 1 - 0.2 * ReceiverLevel();
  // Compares the receiver's touchdowns per catch with 0.11: 10 touchdowns on 69 catches give 1.30.
  // Few catches per game limit how much a good rate may help, and the clamp keeps a receiver
  // without touchdowns at a tenth.
  double h = rec.ReceivingTouchdowns / (rec.Receptions + 1.0) / 0.11;
  if (rec.Receptions < rec.Games) h = std::min(h, 1.2);
  if (rec.Receptions < rec.Games / 2.0) h = std::min(h, 1.0);
  h = std::clamp(h, 0.1, 3.0);
  // The distance takes off 0.95 percent per yard, so 40 yards leave 62 percent; the factor stays
  // positive even from 99.
  TD = TD * h * (1 - 0.0095 * ytg);
  if (CallIs({"SEAM"})) TD *= 0.4;
  else if (CallIs({"SCREEN"})) TD *= 0.6;
  else if (CallIs({"SHORT"})) TD *= 0.7;
  else if (CallIs({"MEDIUM"})) TD *= 0.9;
  else if (CallIs({"LONG"})) TD *= 1.4;
  else if (CallIs({"BOMB"})) TD *= 1.7;
  // Each step the distance lies beyond the receiver's long costs 30 percent. With a long of 35 and
  // 70 yards to go, the steps 10, 20 and 30 apply and leave 34.3 percent.
  for (int k : {10, 20, 30, 40, 50}) {
    if (rec.ReceivingLong + k < ytg) TD *= 0.7;
  }
  if (RouteIs({"FLAT"})) TD *= 0.4;
  else if (RouteIs({"CROSS"})) TD *= 0.9;
  else if (RouteIs({"HITCH"})) TD *= 0.7;
  else if (RouteIs({"OUT"})) TD *= 0.3;
  else if (RouteIs({"SLANT"})) TD *= 1.2;
  else if (RouteIs({"POST"})) TD *= 0.95;
  else if (RouteIs({"FLY"})) TD *= 1.05;
  else if (RouteIs({"LADDER"})) TD *= 1.5;
  // A hail mary starts from nothing: only the closing floors below give it a chance.
  if (CallIs({"HAILMARY"})) TD = 0;
  if (Linemen() == 5) TD *= 1.2;
  if (Linemen() == 6) TD *= 1.4;
  if (G.RunSupportOn == 1) TD *= 1.3;
  if (G.HeadOutOfBounds == "Y") TD *= 0.1;
  if (G.PlaySafe == 1) TD *= 0.5;
  for (int i = 1; i <= 5; ++i) {
    if (ReceiverDoubled(i)) TD *= 0.5;
    else if (G.DoubledReceivers[i] != 0) TD *= 1.25;
  }
  if (G.KeyedRunner > 0 && CallIs({"SHORT", "MEDIUM", "PASS"})) {
    if (RouteIs({"SLANT", "HITCH", "CROSS", "IN"})) TD *= 1.3;
    else if (RouteIs({"FLAT"})) TD *= G.KeyedRunner != G.BallCarrier ? 1.3 : 1;
    else if (RouteIs({"FLY", "POST"})) TD *= 1.01;
    else TD *= 1.1;
  }
  if (G.DefensiveStyle == "AGGRESSIVE") TD *= 1.3;
  else if (G.DefensiveStyle == "CONSERVATIVE") TD *= 0.7;
  const int df = G.DefenseFormation >= 1 && G.DefenseFormation <= DefenseFormationCount ? G.DefenseFormation : 1;
  // A formation rating of 30 is neutral, and 40 leaves 80 percent. An invalid formation is read as
  // formation 1 here, while the blitz loop below skips it.
  TD *= 1 - 0.02 * (League.DefFormationPassDefense[DefSide()][df] - 30);
  if (G.BackfieldSet == 2 || G.BackfieldSet == 3) TD *= 0.5;
  if (G.BlitzerCount > 0) {
    TD *= 1 + 0.05 * G.BlitzerCount;
    const int f = G.DefenseFormation;
    if (f >= 1 && f <= DefenseFormationCount) {
      for (int i = 4; i <= LineupSlotCount; ++i) {
        const int d = League.DefenseLineups[DefSide()][f][i];
        if (d == 0 || G.BlitzFlags[d] != 1) continue;
        // Each blitzing back from slot 4 on leaves space behind him and multiplies the chance by
        // 1.2, so two make it 1.44.
        const std::string pos = Trim(League.SlotPlayerIds[DefSide()][d].DefensePosition);
        if (SameCode(pos, "DB") || SameCode(pos, "S") || SameCode(pos, "CB")) TD *= 1.2;
      }
    }
    const int cover = CoveringDefender();
    if (cover != 0 && G.BlitzFlags[cover] == 1) TD *= 1.5;
  }
  if (G.DefensiveCall == "PASS" || G.DefensiveCall == "PREVENT") TD *= 0.9;
  if (G.DefensiveCall == "RUN" || G.DefensiveCall == "GOALLINE") TD *= 1.2;
  if (Man()) {
    TD *= 1.4 * 1.1;
    const int r = G.CoverDeepRemainder;
    if (r <= -2) TD *= 1.3;
    else if (r == -1) TD *= 1.2;
    else if (r == 1) TD *= 0.9;
    else if (r == 2) TD *= 0.8;
    else if (r >= 3) TD *= 0.7;
    const int s = G.SecondaryCoverageRating;
    if (s == 0) TD *= G.PistolFormation == 1 ? 0.91 : 1.3;
    else if (s >= 1 && s <= 3) TD *= 1.1;
    else if (s >= 7 && s <= 10) TD *= 0.9;
    else if (s >= 11) TD *= 0.7;
  } else if (Zone()) {
    TD *= 0.6 * 0.8;
  }
  if (ReceiverPlayedTight()) {
    TD *= 1.2;
  } else if (ReceiverPlayedDeep()) {
    TD *= 0.7;
    if (CallIs({"SCREEN"})) TD *= 0.1;
    else if (CallIs({"SHORT"})) TD *= 0.2;
    else if (CallIs({"MEDIUM"})) TD *= 0.3;
  }
  if (G.CoverageDepth == "CUSTOM" && std::abs(G.CoverageCushion) < 5) TD *= 1 - 0.03 * G.CoverageCushion;
  // Discards the product built so far; the steps after this can still change the 1.
  if (CallIs({"SECONDARY"})) TD = 1;

  double& L = w.Ceiling;
  const double M = w.Gain;
  // From here the ceiling never exceeds the distance to the goal, which the comparisons of L with
  // ytg below rely on.
  L = std::min(L, ytg);
  const double q = M / std::max(ytg, 1.0);
  // Cubing keeps the minimum small until the gain nears the goal: half the distance gives 12.5
  // percent. The divisor is at least 1 in case the distance is 0.
  TD = std::clamp(std::max(TD, 100 * q * q * q), 0.0, 100.0);
  // At 0.96 of the distance the cube gives 88.5, and this step lifts it to 90.
  if (q > 0.95) TD = std::max(TD, 90.0);
  else if (q > 0.9) TD = std::max(TD, 70.0);
  else if (q > 0.85) TD = std::max(TD, 60.0);
  else if (q > 0.8) TD = std::max(TD, 50.0);
  else if (q > 0.75) TD = std::max(TD, 40.0);
  else if (q > 0.7) TD = std::max(TD, 30.0);
  // Chances of 70 and more are left alone, so coverage doesn't disturb plays that nearly reach the
  // goal.
  if (TD < 70) {
    if (Man()) TD *= 1.1;
    if (Zone()) TD *= 0.8;
  }
  if (G.DefensiveCall == "PREVENT" && ytg > 30) TD *= 0.5;
  // Only a ceiling within a yard of the goal lets the close-range rules make the score certain.
  // The distance reduction after this applies to that 100 too, though only from beyond 50 yards.
  if (L + 1 >= ytg) {
    if ((CallIs({"HAILMARY"}) && ytg <= 50) || (CallIs({"BOMB"}) && ytg <= 35) || (CallIs({"LONG"}) && ytg <= 20) ||
        (CallIs({"MEDIUM"}) && ytg <= 10) || (CallIs({"SHORT", "SEAM"}) && ytg <= 6) || M >= ytg) {
      TD = 100;
    }
  }
  if (ytg > 50) TD *= 1 - 0.01 * (ytg - 50);
  if (L < ytg) TD = 0;
  // With no chance of a score, the ceiling is pulled back to 90 percent of the distance so that
  // the drawn gain stays short of the goal.
  if (TD == 0 && L + 1 >= ytg) L = 0.9 * ytg;
  const double realLong = rec.ReceivingLong;
  // These minimums follow the zeroing by the ceiling, so a receiver with a long of 75 keeps 5
  // percent on a bomb even then.
  if (CallIs({"BOMB"})) {
    if (realLong > 69) TD = std::max(TD, 5.0);
    else if (realLong > 59) TD = std::max(TD, 4.0);
    else if (realLong > 49) TD = std::max(TD, 3.0);
    else if (realLong > 39) TD = std::max(TD, 2.0);
  } else if (CallIs({"LONG"})) {
    if (realLong > 59) TD = std::max(TD, 3.0);
    else if (realLong > 49) TD = std::max(TD, 2.0);
    else if (realLong > 39) TD = std::max(TD, 1.0);
  }
  if (CallIs({"HAILMARY"}) && ytg < 61) TD = std::max(TD, 0.15);
  if (SameCode(w.SlotLabel, "TE") && ytg < 4) TD = 100;
  w.Touchdown = TD;
}

// Lets a fade override gain and chance, then copies the record to the shared state, which is where
// an analysis run leaves its findings.
void PassYardsFirstStageEnd(PassYardsWork& w) {
  if (RouteIs({"FADE"})) w.Gain = Game.YardsToGoal;
  if (!RealSnap() && Game.PassRoute.empty() && CallIs({"SHORT", "MEDIUM"})) w.Gain -= 0.2;
  if (RouteIs({"FADE"})) w.Touchdown = 100;
  Game.PassAverageGain = w.Gain;
  Formulas.PassMaximumGain = w.Ceiling;
  Formulas.TouchdownChance = w.Touchdown;
}

// Draws the actual gain for one completed pass. It picks a score or a gain around the mean of the
// non-scoring catches, passes it through special cases that each work on the current yardage, and
// rounds it before settling the touchdown flag. It reads the target depth from the shared state,
// so PassYardsTargetDepth must have run for this play.
int16_t DrawPassGain(PassYardsWork& w) {
  GameState& G = Game;
  const int off = OffSide(), def = DefSide();
  const double ytg = G.YardsToGoal, togo = G.YardsToGo;
  const double depth = Formulas.PassTargetDepth;
  const double L = w.Ceiling;
  double M = w.Gain, TD = w.Touchdown;
  const PlayerSeasonStats& rec1 = ReceiverLine(RealStatSet);
  const PlayerSeasonStats& rec3 = ReceiverLine(GameStatSet);
  const PlayerSeasonStats& passer1 = PasserLine(RealStatSet);
  const TeamRecord& offTeam = League.SlotTeam[off];

  // O1, O2: the offence's form in the replay season; a blowout.
  const int played = offTeam.Wins + offTeam.Losses;
  // The tests run from left to right and stop at the first failure, so later rolls are made only
  // if needed. Reordering them changes which random numbers the rest of the draw receives.
  if (SessionActive() && played >= RandomRoll(5) && PasserLine(ReplayStatSet).PassAttempts > RandomRoll(20) + 20 &&
      ytg > RandomRoll(20) + 10) {
    const double p = static_cast<double>(offTeam.PointsFor - offTeam.PointsAgainst) / played;
    if (p >= RandomRoll(21)) M *= 1.05;
    else if (p <= -RandomRoll(21)) M *= 0.95;
  }
  if (G.GameQuarter < 1) G.GameQuarter = 1;
  const int lead = G.TeamScore[off] - G.TeamScore[def];
  const bool blowout = (G.GameQuarter > 3 && lead > 20) || (G.GameQuarter > 1 && lead > 25);
  if (SessionActive() && blowout && M > 5 && ytg > RandomRoll(20) + 10) {
    M *= 0.9;
    if (ytg > 20) TD *= 0.25;
  }
  // O3, O4: the mean of the catches that do not score, and its floor by call.
  double N = TD <= 99 ? (100 * M - TD * ytg) / (100 - TD) : 0;
  double S = (N * (100 - TD) + TD * ytg) / 100;
  double floor = 4;
  if (CallIs({"HAILMARY"})) floor = 45;
  else if (CallIs({"BOMB", "FLEAFLKR"})) floor = 30;
  else if (CallIs({"LONG"})) floor = 15;
  else if (CallIs({"SCREEN"})) floor = 1;
  else if (CallIs({"MEDIUM"})) floor = 8;
  S = std::max(S, floor);
  // The mean may not exceed the overall average nor fall short of the point of the catch.
  N = std::max(std::min(N, S), depth);
  // O5: a receiver already having a big day; the comparison value is 0, so only targets
  // behind the line are cut.
  if (rec3.ReceivingYards > RandomRoll(100) + 150 && 0 > depth) TD *= 0.3;

  double Y = 0;
  // The chance is compared in tenths of a percent: 12.5 percent becomes 125 against a roll of
  // 1000.
  if (RandomRoll(1000) <= Int(10 * TD)) {
    Y = ytg;
  } else {
    // W is the room between the mean and a yard short of the goal. The rare branch spreads gains
    // over it; the usual one starts W / 29 lower. With 61 yards to go and a mean of 10, W is 50
    // and the usual start is 8.28.
    const double W = ytg - 1 - N;
    if (RandomRoll(30) == 1) {
      Y = std::max(N + Rnd() * W, depth);
    } else {
      Y = std::max(N - W / 29, depth);
      // The spread grows with the distance between catch and mean, up to 8 yards; when both are
      // equal there is none.
      const double s = std::clamp(N - depth, 0.0, 8.0);
      // Drawn into a variable first, because C++ doesn't fix the order in which two calls within
      // one expression are made.
      const double r1 = Rnd();
      Y += r1 * s - Rnd() * s;
      Y = std::max(Y, depth);
      if (RandomRoll(10) == 1 || (RandomRoll(2) == 1 && ReceiverPlayedTight())) {
        if (RandomRoll(15) == 1) Y += 14 * Rnd();
        else Y -= Rnd();
      }
    }
    if (RouteIs({"SLANT"}) || (RouteIs({"CROSS"}) && RandomRoll(5) == 1) || RandomRoll(10) == 1) {
      if (Y > 7 && RandomRoll(2) == 1) {
        if (RandomRoll(10) == 1) Y += 19 * Rnd();
        else Y -= 2 * Rnd();
      }
    }
    if (CallIs({"SCREEN"}) && RandomRoll(3) == 1) {
      if (RandomRoll(4) == 1) Y += 15 * Rnd();
      else Y -= 5 * Rnd();
    }
    if ((CallIs({"SHORT"}) && RouteIs({"FLAT", "SHOVEL"})) || (CallIs({"MEDIUM"}) && RouteIs({"LADDER"}))) {
      if (Y > 10 && RandomRoll(5) == 1) {
        if (RandomRoll(4) == 1) Y += 12 * Rnd();
        else Y -= 4 * Rnd();
      }
    }
    if (rec3.ReceivingYards > RandomRoll(100) + 150 && Y > depth && RandomRoll(2) == 1) Y = depth;
    // A catch that wasn't drawn as a score stays a yard below the ceiling and short of the goal,
    // though later steps may still carry it in.
    Y = std::min(Y, L - 1);
    if (Y >= ytg) Y = ytg - RandomRoll(3);
  }

  // O13: stopped at the marker by a double-covered receiver's second man.
  {
    const double r = Rnd();
    // Concerns gains that only just pass the marker after a run of more than a yard. With 10 to
    // go, a gain of 11 can be cut to 9 less a fraction.
    if (togo <= Y && Y < ytg && Y > G.PassDepth + 1 && togo > Y - 3 * r) {
      for (int i = 1; i <= 5; ++i) {
        if (ReceiverDoubled(i) && RandomRoll(2) == 1) Y = togo - 1 - Rnd();
      }
    }
  }
  // O14: early football.
  if (RandomRoll(2) == 1 && TD > 0 && RandomRoll(12) >= ytg && RandomRoll(10) + 1926 >= offTeam.SeasonYear) Y = ytg;
  // O15: the big-play limit on a receiver who has had his day.
  {
    const double r1 = Rnd();
    if ((RandomRoll(2) == 1 && Y > 50) || (Y > 50 + 20 * r1 && RandomRoll(2) == 1) ||
        (RandomRoll(2) == 1 && Y > 40 && rec3.ReceivingLong > 50)) {
      const double r2 = Rnd();
      if (rec3.ReceivingYards > RandomRoll(100) + 100 || (G.GameQuarter < 3 && rec3.ReceivingYards > RandomRoll(50) + 100) ||
          rec3.ReceivingLong > 20 + 30 * r2) {
        // The long gain is replaced by one close to the point of the catch, not merely shortened.
        Y = depth + 3 * Rnd();
      }
    }
  }
  // O16: a receiver with a scoring habit.
  {
    const double r1 = Rnd(), r2 = Rnd();
    const int k = RandomRoll(7);
    if (rec1.ReceivingTouchdowns >= RandomRoll(10) + 2 && rec1.ReceivingTouchdowns / (rec1.Receptions + 1.0) > 0.2 * r1 &&
        passer1.PassTouchdowns / (passer1.PassAttempts + 1.0) > 0.1 * r2 && Y + 3 + k >= ytg && RandomRoll(3) == 1) {
      Y = ytg;
    }
  }
  // O17: breakaways.
  {
    // b is a weight set against a roll of 500. A receiver passing the three tests below has 1 + 1
    // + 2 + 3 = 7; a goal line call makes it 35, and a safety blitz on top 105.
    int b = 1;
    if (S > 20 * Rnd()) b += 1;
    if (RandomRoll(10) < rec1.Receptions) b += 2;
    if (RandomRoll(50) < rec1.RushLong || RandomRoll(50) < rec1.ReceivingLong || RandomRoll(50) < rec1.InterceptionLong ||
        RandomRoll(90) < rec1.KickReturnLong || RandomRoll(50) < rec1.PuntReturnLong) {
      b += 3;
    }
    if (G.DefensiveCall == "GOALLINE") b *= 5;
    if (ReceiverPlayedTight()) b = static_cast<int>(RoundEven(b * 1.5));
    if (G.RunSupportOn == 1) b = static_cast<int>(RoundEven(b * 1.6));
    if (G.SafetyBlitz == "Y") b *= 3;
    if (G.CornerBlitz == "Y") b *= 3;
    if (G.BlitzerCount >= RandomRoll(5)) b *= 2;
    if (G.FootingModifier < -2 * Rnd()) b *= 2;
    // A receiver with at most one recorded touch can't break away, whatever the defence does.
    if (rec1.KickReturns + rec1.PuntReturns + rec1.Receptions + rec1.RushAttempts <= 1) b = 0;
    if (RandomRoll(2) == 1 && ytg > RandomRoll(40) + 60) b = 0;
    if (b >= RandomRoll(500)) {
      Y = depth + RandomRoll(20) + RandomRoll(80);
      if (RandomRoll(2) == 1) Y = ytg;
      Y = std::min(Y, ytg);
    }
  }
  // O18: floors by call.
  if (CallIs({"FAKEPASS", "FAKEPASS-HOLDER"})) {
    if (Y >= ytg) Y = ytg - RandomRoll(5);
  } else if (CallIs({"SHORT"})) {
    Y = std::max(Y, 0.0);
    if (RouteIs({"SLANT", "CROSS", "HITCH"}) && Y < 3) Y = RandomRoll(2) + 2;
    // The losses for quick, flat and screen passes are allowed only within 90 yards of the goal,
    // away from the own end zone.
    if (RouteIs({"QUICK"}) && RandomRoll(50) == 1 && ytg < 90) Y = 1 - RandomRoll(2);
    if (RouteIs({"FLAT"}) && RandomRoll(30) == 1 && ytg < 90) Y = -RandomRoll(4);
  } else if (CallIs({"LONG"})) {
    if (Y < 15) Y = 15 + RandomRoll(3) - RandomRoll(3);
  } else if (CallIs({"BOMB"})) {
    if (Y < 30) Y = 30 + RandomRoll(3) - RandomRoll(3);
  } else if (CallIs({"HAILMARY"})) {
    if (Y < ytg - 3) Y = ytg - RandomRoll(3);
  } else if (CallIs({"SCREEN"})) {
    if (SameCode(w.Position, "WR") || SameCode(w.Position, "TE-WR") || SameCode(w.Position, "RB-WR") ||
        SameCode(w.Position, "TE"))
      Y = std::max(Y, -1.0);
    if (RandomRoll(20) == 1 && ytg < 90) Y = -RandomRoll(4);
  } else if (CallIs({"MEDIUM"})) {
    Y = std::max(Y, 4.0);
  } else {
    Y = std::max(Y, 3.0);
  }
  // O19, O20: small variations.
  if (RandomRoll(5) == 1 && Y >= 3 && Y <= 15 && Y < ytg - 5) {
    const double r1 = Rnd();
    Y += 2 * r1 - 2 * Rnd();
  }
  if (SameCode(w.SlotLabel, "RB") && RandomRoll(3) == 1 && Y > 5 + 10 * Rnd()) Y += 6 * Rnd();
  // O21: pulls to the first-down marker.
  const bool computerOffence = SameCode(Session.CoachType[off], "C");
  if (offTeam.SeasonYear <= 1969) {
    const double r = Rnd();
    if (RandomRoll(3) + 3 < ytg && Y < ytg && Y < togo && togo <= Y + 4 + 4 * r && RandomRoll(3) <= 2) Y = togo + 2 * Rnd();
  }
  if (computerOffence) {
    const double r = Rnd();
    if (RandomRoll(5) + 5 < ytg && Y < ytg && Y < togo && togo <= Y + 3 + 3 * r && RandomRoll(2) == 1) Y = togo + 2 * Rnd();
  }
  if (computerOffence && G.CurrentDown == 4) {
    const double r = Rnd();
    if (Y < togo && togo <= Y + 2 + 3 * r && RandomRoll(2) == 1) Y = togo + 2 * Rnd();
  }
  // O22: pulls to the goal line.
  {
    const double r = Rnd();
    if (Y < ytg && ytg <= Y + 2 + 3 * r && RandomRoll(2) == 1) Y = ytg;
  }
  {
    const int k = RandomRoll(10);
    const double r = Rnd();
    if (SameCode(w.SlotLabel, "RB") && Y > G.PassDepth && Y > k + 5 && Y < ytg && ytg <= Y + 5 * r &&
        RandomRoll(3) == 1)
      Y = ytg;
  }
  if (SameCode(w.SlotLabel, "TE") && ytg <= RandomRoll(10) + 5) {
    const double r = Rnd();
    if (RandomRoll(2) == 1 && Y >= 5 + 5 * r) Y = ytg;
  }
  // O23.
  if (RandomRoll(3) == 1 && Y < ytg) {
    if (!CallIs({"LONG"})) {
      const double r = Rnd();
      // Gains between roughly 17 and 27 move up by 8 and others down by 4, but not below the
      // catch. Long passes have their own shift, without that lower limit.
      Y = 17 + 3 * r < Y && Y < 27 ? Y + 8 : Y - 4;
      Y = std::max(Y, depth);
    } else {
      Y = Y < 25 ? Y + 6 : Y - 2;
    }
  }
  // O24: routes and calls with their own gains.
  if (RouteIs({"FADE"})) Y = 99;
  if (CallIs({"SECONDARY"})) Y += G.QbScrambleYards;
  if (CallIs({"DEFLECTL"})) {
    Y = RandomRoll(10) + RandomRoll(5) - RandomRoll(10);
    if (RandomRoll(1000) == 1) Y = RandomRoll(100);
  }
  if (CallIs({"DEFLECTQB"})) {
    Y = RandomRoll(10) - RandomRoll(10);
    if (RandomRoll(50) == 1) Y = RandomRoll(100);
  }
  // O25: never back into the own end zone, never past the ceiling.
  if (ytg - Y >= 100) Y = 0;
  if (ytg > 90 && Y < 0) Y = 0;
  Y = std::min(Y, L);
  if (TD == 0 && Y >= ytg) Y = ytg - RandomRoll(3);
  {
    const int k = RandomRoll(20);
    // A long gain that would end one yard short is moved by another roll, so big plays don't pile
    // up at the 1.
    if (Y > 20 + k && ytg - Int(Y + 0.5) == 1) Y = ytg - RandomRoll(5);
  }
  // O26, O27: random rounding, and the goal line.
  long long g = Int(Y + Rnd());
  League.ScratchYardage = static_cast<int32_t>(g);
  G.TouchdownScored = "N";
  if (g >= ytg) {
    g = static_cast<long long>(ytg);
    // With the hold in force the gain still equals the full distance, but the touchdown flag stays
    // "N".
    if (!SameCode(G.HoldShortOfGoal, "Y")) {
      G.TouchdownScored = "Y";
      const int k = RandomRoll(3);
      // A deep target near the goal line is occasionally denied; the two lines after it restore
      // the score for gains under 7 yards, except on screens and flat routes, and for fades.
      if (depth + k > g && g < RandomRoll(50) + 20 && RandomRoll(10) == 1) G.TouchdownScored = "N";
      if (!CallIs({"SCREEN"}) && !RouteIs({"FLAT"}) && g < 7) G.TouchdownScored = "Y";
      if (RouteIs({"FADE"})) G.TouchdownScored = "Y";
    }
  }
  // O28: a long pass becomes a hook-and-lateral.
  if (CallIs({"LONG"}) && RandomRoll(200) == 1 && ytg > 59) {
    // Call and route are changed in the shared state for whatever reads them next. This has to
    // follow the steps above, which still test for a long pass.
    G.OffensePlayCall = "MEDIUM";
    G.PassRoute = "LADDER";
    const int slot = RandomRoll(4);
    G.LateralReceiver = OffenseLineupPlayer(slot);
    // The receiver can't lateral to himself, so slot 5 takes over if the roll picked him.
    if (G.LateralReceiver == G.BallCarrier) G.LateralReceiver = OffenseLineupPlayer(5);
  }
  // O29: a receiver held in to block only leaks out for a short gain.
  if (G.BallCarrierSlot < 6) {
    bool heldIn = false;
    for (int i = 1; i <= 5; ++i) {
      if (G.ExtraPassBlockerOn[off][i] == 1 && G.ExtraPassBlockerPlayer[off][i] == G.BallCarrier) heldIn = true;
    }
    if (heldIn && RandomRoll(2) == 1) {
      g = RandomRoll(5) - RandomRoll(3);
      // Never past the goal line: a short leak-out that reaches it is stopped there.
      g = std::min<long long>(g, static_cast<long long>(ytg));
    }
  }
  // O30, O31.
  if (g < ytg) G.TouchdownScored = "N";
  if (ytg - g > 99) g = 0;
  // For a result other than "C" the stored yards and the flag are cleared, but the drawn gain is
  // still returned.
  if (G.PassResult != "C") {
    G.YardsGained = 0;
    G.TouchdownScored = "N";
  }
  // Limits a loss to three yards, so the -4 possible on a flat or screen pass comes out as -3.
  g = std::max<long long>(g, -3);
  if (G.TouchdownScored == "Y") {
    // The lower two counters overlap: a 7-yard touchdown adds to entries 1 and 2, a 15-yard one
    // only to entry 2.
    if (g >= 20) G.StatCheckPassTdByDistance[3] += 1;
    if (g < 20) G.StatCheckPassTdByDistance[2] += 1;
    if (g < 10) G.StatCheckPassTdByDistance[1] += 1;
  }
  return ToInt16(g);
}

// Runs the steps in their required order on a fresh record. While the analysis lists are busy the
// formula is skipped and the result is 0, unless a manual entry supplies one.
int16_t ComputePassYards(double passerRate, double ceiling) {
  GameState& G = Game;
  int16_t result = 0;
  if (G.AnalysisListsBusy != 1) {
    PassYardsWork w;
    w.PasserRate = passerRate;
    w.Ceiling = ceiling;
    PassYardsSetUp(w);
    PassYardsPasserRate(w);
    PassYardsCoverageAndCall(w);
    PassYardsReceiverAverage(w);
    PassYardsExpectedGain(w);
    PassYardsTargetDepth(w);
    PassYardsMatchups(w);
    PassYardsDefence(w);
    PassYardsFloorsAndCaps(w);
    PassYardsTouchdownChance(w);
    PassYardsFirstStageEnd(w);
    if (RealSnap()) result = DrawPassGain(w);
  }
  // Placed after the draw so the entered gain and its flags replace the drawn ones. The changes
  // the steps made to other shared state remain.
  if (ManualEntry.ManualEntryOn == 1) {
    G.TouchdownScored = "N";
    G.SafetyScored = "N";
    result = ToInt16(static_cast<long long>(ManualEntry.ManualYardsGained));
    if (ManualEntry.ManualYardsGained >= G.YardsToGoal) G.TouchdownScored = "Y";
    // A loss that reaches the own goal line is a safety unless there was a fumble: from 95 yards
    // out, an entry of -5 gives exactly 100.
    if (G.YardsToGoal - ManualEntry.ManualYardsGained >= 100 && G.FumbleResult != "Y") G.SafetyScored = "Y";
  }
  return result;
}

}  // namespace gv
