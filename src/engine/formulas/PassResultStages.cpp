// The five stages of the pass result that form the chances from the passer's and the
// target's records, the calls, the match-ups and the situation. C, I, K, R and D below are
// the completion, interception, sack and scramble chances and the dump-off share.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaServices.h"
#include "engine/SnapPreparation.h"
#include "engine/formulas/FormulaSides.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/FumbleChance.h"
#include "engine/formulas/PassResult.h"
#include "engine/formulas/SnapCalls.h"
#include "engine/formulas/UsageLevels.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

// Codes are compared with literals of known length: a length check first, no strlen.
using namespace std::string_view_literals;

namespace {

// An option of the offence counts on a real snap, on the bench and in the offence's own box.
bool OffenceOptionCounts() {
  // The audible, the combo routes and the no-huddle call ask this before they count. An estimate
  // made in a running session from any other box leaves those three out, so the figures shown
  // there describe the play without them.
  return Game.PlayAnalysisActive == 0 || !SessionActive() || Game.PlayboxState == "OFFENSE"sv;
}
bool Man() { return Game.CoverageType == "MAN"sv; }
bool Zone() { return Game.CoverageType == "ZONE"sv; }
bool FakeCall() { return Game.OffensePlayCall.starts_with("FAKE"sv); }
// Each depth has two spellings, SHORT or TIGHT here and DEEP or LOOSE below. NORMAL and the empty
// text match neither helper, so the depth adjustments of the stages then do nothing.
bool DepthTight(const std::string& d) { return d == "SHORT"sv || d == "TIGHT"sv; }
bool DepthDeep(const std::string& d) { return d == "DEEP"sv || d == "LOOSE"sv; }

int Target() { return InRoster(Game.BallCarrier); }
int Passer() { return InRoster(Game.PasserSlot); }

const PlayerSeasonStats& PasserLine(int set) { return LineOf(set, OffSide(), Passer()); }
const PlayerSeasonStats& TargetLine(int set) { return LineOf(set, OffSide(), Target()); }
// Player 0 stands for nobody here. He gets a shared default record, so callers can read a position
// or a rating without a test of their own. Only 0 is caught: any other index must already lie
// within the roster, which is why the callers pass slots that went through InRoster or a lineup
// read.
const PlayerIdentity& IdOf(int side, int p) {
  static const PlayerIdentity none{};
  return p == 0 ? none : League.SlotPlayerIds[side][p];
}
const PlayerRatings& RatingsOf(int side, int p) {
  static const PlayerRatings none{};
  return p == 0 ? none : League.SlotPlayerRatings[side][p];
}
const PlayerTraits& TraitsOf(int side, int p) {
  static const PlayerTraits none{};
  return p == 0 ? none : League.SlotPlayerTraits[side][p];
}
const AlternateRecord& AlternateOf(int side, int p) {
  static const AlternateRecord none{};
  return p == 0 ? none : League.AlternateRealityRatings[side][p];
}
// Season years are stored as an offset from 1850, so 156 means 2006. An unset offset of 0 gives
// 1850, which lies below the ranges passed to YearOr and is then replaced by the fallback year.
int SeasonYearOf(const PlayerSeasonStats& line) { return line.SeasonYearOffset + 1850; }
int LeagueOf(const PlayerIdentity& id) { return id.EraLeague == 0 ? 1 : id.EraLeague; }
int TargetRating() { return RatingsOf(OffSide(), Target()).ReceivingRating; }

// An index outside the tables is read as formation 1, so the counts and labels below stay within
// bounds even before a formation has been planned.
int TableIndex(int32_t index) { return index >= 1 && index <= FormationTableCount ? index : 1; }
int OffTable() { return TableIndex(Game.OffenseFormationTableIndex); }
int DefTable() { return TableIndex(Game.FormationTableIndex); }
int Linemen() { return Formations.DefenseFormationLinemen[DefTable()]; }
int Linebackers() { return Formations.DefenseFormationLinebackers[DefTable()]; }
int DefensiveBacks() { return Formations.DefenseFormationBacks[DefTable()]; }
int OffBacks() { return Formations.OffenseFormationBacks[OffTable()]; }
int OffReceivers() { return Formations.OffenseFormationReceivers[OffTable()]; }
int OffTightEnds() { return Formations.OffenseFormationTightEnds[OffTable()]; }

// The player comes from the lineup of Game.OffenseFormation, while his slot's label and the
// formation counts come from Game.OffenseFormationTableIndex. The set-up stage derives the second
// from the first, so a change of formation has to renew both or players and labels no longer
// belong together. A formation or slot out of range gives 0, nobody.
int OffenseLineupPlayer(int slot) {
  const int f = Game.OffenseFormation;
  if (f < 1 || f > OffenseFormationCount || slot < 1 || slot > LineupSlotCount) return 0;
  return League.OffenseLineups[OffSide()][f][slot];
}
int DefenseLineupPlayer(int slot) {
  const int f = Game.DefenseFormation;
  if (f < 1 || f > DefenseFormationCount || slot < 1 || slot > LineupSlotCount) return 0;
  return League.DefenseLineups[DefSide()][f][slot];
}
// The labels are read where the formation tables keep them: most callers only compare them.
const std::string& OffenseSlotLabel(int slot) {
  // The label goes out by reference, so the empty text has to be static to outlive the call.
  static const std::string none;
  return slot >= 1 && slot <= LineupSlotCount ? Formations.OffenseSlotPositions[slot][OffTable()] : none;
}
const std::string& DefenseSlotLabel(int slot) {
  static const std::string none;
  return slot >= 1 && slot <= LineupSlotCount ? Formations.DefenseSlotPositions[slot][DefTable()] : none;
}
std::string TargetLabel() { return OffenseSlotLabel(Game.BallCarrierSlot); }
// The covering defender's slot label; empty when no lineup slot holds him.
std::string CoverLabel() { return DefenseSlotLabel(Game.CoveringDefenderSlot); }
// The match-up table is indexed by the offensive player, not by the slot. With no target the
// answer is 0, so row 0 is not consulted.
int CoveringDefender() { return Target() ? InRoster(Game.CoveringDefender[Target()]) : 0; }
std::string CoverPosition() { return Trim(IdOf(DefSide(), CoveringDefender()).DefensePosition); }

// Depth is kept per lineup slot of the target, 1 to 11. Outside these the empty text comes back,
// which counts as neither tight nor deep.
std::string TargetDepth() {
  const int slot = Game.BallCarrierSlot;
  return slot >= 1 && slot <= 11 ? Game.ReceiverCoverageDepth[slot] : "";
}

bool TargetWideBack() {
  for (int i = 1; i <= 3; ++i) {
    if (Game.RbWideFlags[i] == 1 && Game.RbWidePlayers[i] == Game.BallCarrier) return true;
  }
  return false;
}
bool TargetWideEnd() {
  for (int i = 1; i <= 3; ++i) {
    if (Game.TeWideFlags[i] == 1 && Game.TeWidePlayers[i] == Game.BallCarrier) return true;
  }
  return false;
}

// The three era helpers return percentages, so 57 means 57%, while the working chances are
// fractions. Callers therefore divide by 100 before they compare or add.
double EraCompletion(int league, int year) { return EraValue(Era.EraCompletionPercent, league, year); }
double EraInterception(int league, int year) { return EraValue(Era.EraInterceptionPercent, league, year); }
double EraSack(int league, int year) { return EraValue(Era.EraSackPercent, league, year); }

// A year out of range is replaced, not pulled to the nearest limit: with 1920, 2050 and 2009, the
// year 1915 becomes 2009 and not 1920.
int YearOr(int year, int low, int high, int fallback) { return year < low || year > high ? fallback : year; }

// A league setting other than 0 overrides the park's own advantage. An unknown park gives 0, which
// turns the home-field step of the situation stage into no change.
double HomeFieldLevel() {
  if (LeagueRules.HomeField != 0) return LeagueRules.HomeField;
  const int park = Game.GameParkIndex;
  return park >= 1 && park <= MaxParks ? Stadiums.Parks[park].HomeAdvantage : 0;
}

// The player who takes the snap: the quarterback of slot 6, the direct-snap player, or the
// slot-1 player of backfield set 17.
int SnapTaker() {
  int slot = 6;
  if (Game.DirectSnapSlot > 0) slot = Game.DirectSnapSlot;
  else if (Game.BackfieldSet == 17) slot = 1;
  return OffenseLineupPlayer(slot);
}

// ---- Stage 1 helpers ----------------------------------------------------------------------

void SetTrickPassOveruse() {
  // Limits passers who seldom threw in reality. The replay rate counts the current game as one
  // more game: 4 real attempts in 16 games give 4 / 16.01 = 0.25, 3 replay attempts over 5
  // finished games give 3 / 6 = 0.5, and 0.5 / 0.251 = 1.99 makes level 2. Passers with 10 real
  // attempts, or one per game, stay at level 0.
  FormulaState& F = Formulas;
  F.TrickPlayOveruseLevel = 0;
  if (!CallIs({"RBPASS", "TEPASS", "WRPASS", "DOUBLEPASS"})) return;
  const PlayerSeasonStats& real = PasserLine(RealStatSet);
  const double realRate = real.PassAttempts / (real.Games + 0.01);
  if (!(real.PassAttempts < 10 && realRate < 1)) return;
  const PlayerSeasonStats& replay = PasserLine(ReplayStatSet);
  const PlayerSeasonStats& game = PasserLine(GameStatSet);
  const bool exhibition = SessionActive() && Session.GameType == "E"sv;
  // An exhibition counts as a single game, and the current game's line is not added to the replay
  // attempts.
  const double games = exhibition ? 1 : replay.Games + 1.0;
  const double attempts = exhibition ? replay.PassAttempts : replay.PassAttempts + game.PassAttempts;
  F.RealReplayPerGame[1] = realRate;
  F.RealReplayPerGame[2] = attempts / games;
  // A passer without any real attempt also gets in here. His divisor is then just 0.001, so one
  // replay attempt already leads to level 3, while none at all gives a ratio of 0 and leaves the
  // level at 0.
  if (F.RealReplayPerGame[2] > F.RealReplayPerGame[1] + 0.001 || F.RealReplayPerGame[1] == 0) {
    const double u = F.RealReplayPerGame[2] / (F.RealReplayPerGame[1] + 0.001);
    if (u >= 2) F.TrickPlayOveruseLevel = 3;
    else if (u >= 1.5) F.TrickPlayOveruseLevel = 2;
    else if (u >= 1) F.TrickPlayOveruseLevel = 1;
  }
}

void DrawPassDepth() {
  GameState& G = Game;
  int32_t d;
  if (CallIs({"SCREEN"})) {
    // The screen is the one call whose depth is built as a negative number, a catch behind the
    // line.
    d = -RandomRoll(3) - 3;
  } else if (CallIs({"SHORT"})) {
    if (RouteIs({"QUICK"})) {
      d = RandomRoll(5);
    } else if (RouteIs({"FLAT", "SHOVEL"})) {
      // Two rolls of the same size are subtracted, so the depth is spread evenly around 0 and may
      // fall behind the line. The branch uses up two rolls where the others use one, which matters
      // to whatever is drawn next from the same dice.
      d = RandomRoll(3);
      d -= RandomRoll(3);
    } else {
      d = RandomRoll(5) + 5;
    }
  } else if (CallIs({"SEAM", "ISOLATE"})) {
    d = RandomRoll(7) + 7;
  } else if (CallIs({"MEDIUM"})) {
    d = RandomRoll(8) + 9;
  } else if (CallIs({"LONG"})) {
    d = RandomRoll(10) + 17;
  } else if (CallIs({"BOMB"})) {
    d = RandomRoll(15) + 35;
  } else {
    d = RandomRoll(5) + 8;
  }
  // Under rules from before 1933 this lifts every depth to at least 5, a screen's negative depth
  // included.
  if (LeagueRules.RulesYear < 1933) d = std::max(d, 5);
  G.PassDepth = d;
}

void SetTeamDefaults() {
  GameState& G = Game;
  const int off = OffSide();
  // Yards per completion doubles as the mark that the offence's three defaults are already worked
  // out. Whoever wants them formed again, say after a roster change, has to set it back to 0
  // first; changing the other two alone has no effect on this test.
  if (G.TeamYardsPerCompletion[off] != 0) return;
  double completions = 0, yards = 0, rushes = 0, passes = 0, receptions = 0, weighted = 0;
  const int team = League.SlotTeamNumber[off];
  for (int p = 1; p <= RosterSize; ++p) {
    // Only players whose own team number matches the side's are summed, so borrowed or empty
    // roster places do not distort the averages. A side without a team sums nothing and ends with
    // the fallback values below.
    if (team == 0 || League.SlotPlayerIds[off][p].TeamNumber != team) continue;
    const PlayerSeasonStats& r = League.SlotPlayerStats[RealStatSet][off][p];
    completions += r.PassCompletions;
    yards += r.PassYards;
    rushes += r.RushAttempts;
    passes += r.PassAttempts + r.TimesSacked;
    receptions += r.Receptions;
    weighted += r.Receptions * static_cast<double>(League.SlotPlayerRatings[off][p].ReceivingRating);
  }
  // The added 1 keeps the division valid for a team without completions. Such a team gets 0 yards,
  // falls under 8 and is given 11.
  double ypc = yards / (completions + 1);
  if (ypc < 8) ypc = 11;
  G.TeamYardsPerCompletion[off] = ypc;
  // Sacks were counted with the passes above, since they began as pass plays. With 400 rushes and
  // 500 passes and sacks this is 400 / 901, so 44 percent; the limits keep odd rosters within 25
  // to 75.
  G.TeamRunPercent[off] =
      static_cast<int32_t>(std::clamp<long long>(RoundEven(rushes / (rushes + passes + 1) * 100), 25, 75));
  // The ratings are averaged with the catches as weights, so the men who really caught the ball
  // decide the figure. Its limits of 3.5 and 7.5 keep the later quality factor, this value divided
  // by 5, between 0.7 and 1.5.
  G.TeamReceivingQuality[off] = std::clamp(weighted / (receptions + 1), 3.5, 7.5);
}

void FindCoveringDefender() {
  GameState& G = Game;
  const int d = CoveringDefender();
  // No covering defender, or none on the field: no slot (the label checks read an empty label).
  G.CoveringDefenderSlot = 0;
  if (d != 0) {
    for (int i = 1; i <= LineupSlotCount; ++i) {
      if (DefenseLineupPlayer(i) == d) G.CoveringDefenderSlot = i;
    }
  }
}

void RateCoveringDefender() {
  GameState& G = Game;
  const int d = CoveringDefender();
  G.CoverDefenderPoints = d ? RatingsOf(DefSide(), d).PassDefense : 0;
  Lineup.PlayerDefensePosition = d ? Trim(IdOf(DefSide(), d).DefensePosition) : "";
  int slot = 0;
  for (int i = 1; i <= LineupSlotCount; ++i) {
    if (d != 0 && DefenseLineupPlayer(i) == d) slot = i;
  }
  Lineup.CurrentLineupSlot = slot;
  // A covering defender who blitzes is worth as little in coverage as none at all. The later
  // stages read these 0 points as weak coverage: the completion ceiling, for one, is multiplied by
  // 1.15.
  if (d == 0 || G.BlitzFlags[d] == 1) G.CoverDefenderPoints = 0;
  if (d != 0 && slot != 0) {
    // The position check takes no arguments. It reads the formation, slot, side, team and position
    // from these shared fields, so all of them have to be set before the call, and the answer
    // comes back in PlayingOwnPosition.
    Lineup.LineupFormationShown = G.DefenseFormation;
    League.CurrentTeamSlot = DefSide();
    League.CurrentTeamNumber = League.SlotTeamNumber[DefSide()];
    CheckDefenseSlotPosition();
    if (Lineup.PlayingOwnPosition == "N"sv) G.CoverDefenderOutOfPosition = 1;
  }
}

void RollTargetFumbleChance() {
  const PlayerSeasonStats& r = TargetLine(RealStatSet);
  double fumbles = r.Fumbles, rushes = r.RushAttempts, receptions = r.Receptions, puntReturns = r.PuntReturns,
         kickReturns = r.KickReturns, sacked = r.TimesSacked;
  RollFumble(fumbles, rushes, receptions, puntReturns, kickReturns, sacked);
}

}  // namespace

// ---- Stage 1: set-up and the passer's base rates ------------------------------------------

void PassResultSetUpStage(PassResultWork& w) {
  GameState& G = Game;
  FormulaState& F = Formulas;
  const int off = OffSide();
  // 2. The analysis panel judges the pass against no key and no double, unless "Dble".
  if (SessionActive() && G.PlayAnalysisActive == 1 && GameWindow.PlayListBoxVisible) {
    // The key and the doubles are cleared in the game state itself, so every later stage of this
    // estimate sees them gone. With the check box on, the target alone is doubled, in place 1.
    G.KeyedRunner = 0;
    G.DoubledReceivers.Fill(0);
    if (GameWindow.AnalysisKeyDoubleCheck) G.DoubledReceivers[1] = G.BallCarrier;
  }
  // 3. Estimates and the bench form the match-ups themselves.
  if (!SessionActive() || G.PlayAnalysisActive == 1) Engine.SetupPrePlayMatchups();
  // 4-7.
  G.OffenseFormationTableIndex = PlannedFormation(G.OffenseFormation, off, true);
  // Reads the match-ups, so it has to follow the step above that forms them for estimates and the
  // bench. The cover label used by the later stages depends on the slot found here.
  FindCoveringDefender();
  // Forgets the former quarterback except on a first down within a running drive, so the
  // newcomer's penalty further down cannot strike on downs 2 to 4, on the opening play of a drive
  // or on the bench.
  if ((G.CurrentDown >= 2 && G.CurrentDown <= 4) || G.DrivePlays == 0 || !SessionActive()) G.PreviousQuarterback = 0;
  if (G.DirectSnapSlot > 11) G.DirectSnapSlot = 0;
  // The passer must be settled before anything reads his record. A direct snap makes its receiver
  // the passer, and a FAKEPASS then puts the punter in his place whatever the snap was.
  if (G.DirectSnapSlot > 0) G.PasserSlot = OffenseLineupPlayer(G.DirectSnapSlot);
  if (CallIs({"FAKEPASS"})) G.PasserSlot = League.Punter[off];
  // 8-10.
  SetTrickPassOveruse();
  ComputeCoverageCushion();
  Lineup.LineupFormationShown = G.DefenseFormation;
  G.FormationTableIndex = PlannedFormation(G.DefenseFormation, DefSide(), false);
  G.OffenseFormationTableIndex = PlannedFormation(G.OffenseFormation, off, true);
  // 11. Tendency penalty of a human offence.
  if (Session.CoachType[off] == "H"sv && (G.PlayAnalysisActive != 1 || G.PlayListCallActive == 1)) {
    // ComputePlayTendencyPenalty works on the call and route placed in Formulas. Level 0 is set
    // first, so an exempt offence keeps 0; the early modifier stage charges for levels from 2 up.
    F.TrackerLevel = 0;
    if (G.TrackerExempt != 1) {
      F.TrackerPlayType = G.OffensePlayCall;
      F.TrackerPassRoute = G.PassRoute;
      ComputePlayTendencyPenalty();
    }
  }
  // 12. Statistics-check totals.
  G.StatCheckPassPointsTotal += G.DefensePassPoints;
  G.StatCheckSackPointsTotal += RoundEven(G.DefenseSackPoints);
  G.StatCheckPassBlockTotal += G.OffensePassBlockPoints;
  G.DefensiveLineSackPoints += G.LineSackPoints;
  G.StatCheckReceiverTotal += TargetRating();
  G.StatCheckPassPlays += 1;
  // 13. The expected share of runs.
  {
    const int y = YearOr(League.SlotTeam[off].SeasonYear, 1920, 2050, 2006);
    const double ru = EraValue(Era.EraRushAttempts, 1, y);
    const double pa = EraValue(Era.EraPassAttempts, 1, y);
    // Sacks are added to the era's passes before the share is taken. With 30 rushes, 30 passes and
    // 7% sacks the total is 62.1 and the run share 48.3; a team that is not a draft team is then
    // averaged with its own run percentage, so 40 gives about 44.2. Many later steps use this
    // figure as their measure of how run-minded the offence is.
    const double total = ru + pa + pa / 100 * EraSack(1, y);
    double rpp = total > 0 ? ru / total * 100 : 41;
    if (League.SlotTeam[off].TeamType != "D"sv) rpp = (rpp + G.TeamRunPercent[off]) / 2;
    G.RunPlayPercent = std::clamp(rpp, 25.0, 60.0);
  }
  // 14, 15.
  DrawPassDepth();
  G.TouchdownScored = "N";
  G.YardsGained = 0;
  // Has to be cleared before the covering defender is rated, because that step can only set the
  // flag and never takes it back.
  G.CoverDefenderOutOfPosition = 0;
  if (G.DefenseSide == 0) G.DefenseSide = 1;
  // 16-19.
  SetTeamDefaults();
  const std::string offType = League.SlotTeam[off].TeamType;
  w.ReceivingQualityFactor = offType == "P"sv || offType == "C"sv ? G.TeamReceivingQuality[off] / 5 : 1;
  F.BaselineCoverageRating = 5;
  RateCoveringDefender();
  // 20, 21.
  RollTargetFumbleChance();
  if (!SessionActive() && G.PlayAnalysisActive == 1) {
    const int row = Bench.BenchPassListRows;
    if (row >= 1 && row <= BenchListRows) {
      Bench.BenchPlayListCalls[row] = G.OffensePlayCall;
      Bench.BenchPassListDirections[row] = G.RunDirection;
    }
  }
  // 22, 23. Receivers and backs kept in to block.
  w.ReceiversHeldIn = 0;
  for (int i = 1; i <= 5; ++i) {
    if (G.ExtraPassBlockerOn[off][i] == 1) w.ReceiversHeldIn += 1;
  }
  // Counts the backs who stay near the passer: each back in slots 1 to 3 who is not kept in to
  // block is taken off. Two backs with one kept in leave 1, and the sack floor of the pass rush
  // stage is then multiplied by 0.75; with none kept in it applies in full.
  G.BackfieldBlockers = OffBacks() > 3 ? 2 : OffBacks();
  for (int i = 1; i <= 3; ++i) {
    if (OffenseSlotLabel(i) == "RB"sv && G.ExtraPassBlockerOn[off][i] != 1) G.BackfieldBlockers -= 1;
  }
  G.BackfieldSackFloorFactor = G.BackfieldBlockers > 1 ? 0.5 : G.BackfieldBlockers > 0 ? 0.75 : 1;

  // 24. The passer's line.
  double& C = w.CompletionRate;
  double& I = w.InterceptionRate;
  double& K = w.SackRate;
  const int passer = Passer();
  const PlayerSeasonStats& real = PasserLine(RealStatSet);
  const PlayerIdentity& passerId = IdOf(off, passer);
  const TeamRecord& offTeam = League.SlotTeam[off];
  // Completions, interceptions and sacks start as season counts in the fields named as rates. The
  // first two become fractions in this stage; the sacks stay a count until the early modifier
  // stage divides them. Anything inserted between has to know which of the two it is handling.
  w.Attempts = real.PassAttempts;
  C = real.PassCompletions;
  I = real.PassInterceptions;
  if (LeagueRules.AlternateReality == 1) {
    C = C * AlternateOf(off, passer).CompletionRatePercent / 100;
    I = I * AlternateOf(off, passer).InterceptionRatePercent / 100;
  }
  // 25. The scramble count.
  {
    // Estimates scrambles from rushing attempts. For 10 rushes and 200 passes the start is 7.86;
    // at 2 yards a rush against an era average of 4 all three cuts apply, 7.86 x 0.343 = 2.7, and
    // the floor of 0.3 x 10 lifts it to 3. Zone coverage and fakes reduce the result after that
    // floor, so they can go below it.
    double L = real.RushAttempts;
    if (offTeam.TeamType == "C"sv && SeasonYearOf(real) >= 2000) L -= real.TimesSacked;
    L = std::max(L, 1.0);
    double& S = w.ScrambleCount;
    S = 0.786 * L;
    // More than 5 rushes are required here, which also keeps the yards per rush below from
    // dividing by 0.
    if (real.PassAttempts > 29 && real.RushAttempts > 5) {
      S = std::min(S, 0.1 * w.Attempts);
      const double s = real.RushAttempts / (real.PassAttempts + 0.1);
      const double e = EraValue(Era.EraAverageA, 1, SeasonYearOf(real));
      const double r = static_cast<double>(real.RushYards) / real.RushAttempts;
      if (s < 0.1284 && 0.9 * e > r) S *= 0.7;
      if (s < 0.0963 && 0.8 * e > r) S *= 0.7;
      if (s < 0.0749 && 0.7 * e > r) S *= 0.7;
    }
    S = std::max(S, 0.3 * real.RushAttempts);
    if (G.CoverageType == "ZONE"sv) S *= 0.5;
    if (FakeCall()) S *= 0.25;
  }
  // 26, 27. The rates.
  K = real.TimesSacked;
  // Small samples without an interception would give a chance of 0, so a value by sample size
  // takes its place: no interception in 3 attempts becomes 0.07, in 20 attempts 0.03.
  if (w.Attempts >= 1) {
    C /= w.Attempts;
    I /= w.Attempts;
    if (!FakeCall()) C = std::min(C, 0.75);
    if (I < 0.01) {
      if (w.Attempts < 5) I = 0.07;
      else if (w.Attempts < 10) I = 0.05;
      else if (w.Attempts < 30) I = 0.03;
      else if (w.Attempts < 50) I = 0.01;
    }
    if (w.Attempts >= 50 && I < 0.005) I = 0.005;
  } else {
    // A passer without attempts gets one working attempt, because later steps divide by this
    // number. His record still says 0, and tests on the record itself go on treating him as
    // someone who has not thrown.
    w.Attempts = 1;
    C = 0.25;
    I = 0.1;
  }
  // 28-30.
  if (SeasonYearOf(TargetLine(RealStatSet)) < 1976) C -= 0.02;
  // Gives back part of what a very strong pass defence takes. The coverage stage charges 0.01 for
  // each defensive point; from 45 points half of that is returned and from 50 the whole: 52 points
  // return 0.035 + 0.01 = 0.045. Poor passers, at 0.2 or less, get nothing back.
  if (C > 0.2) {
    if (G.DefensePassPoints > 44) C += (G.DefensePassPoints - 45) * 0.005;
    if (G.DefensePassPoints > 49) C += (G.DefensePassPoints - 50) * 0.005;
    if (G.DefenseSackPoints > 20) K *= 1 - (G.DefenseSackPoints - 20) * 0.012;
  }
  // The effect of the hash marks is scaled by the rules year. In 1940 the factor is 1.6, so a
  // target at an L+ or R+ end loses 0.008 completion and gains 0.008 interception chance, while a
  // target with no hash mark gains 0.016 completion.
  if (LeagueRules.Hashmarks == 1) {
    const int ry = LeagueRules.RulesYear;
    const double f = ry > 1971 ? 1 : ry >= 1945 ? 1.3 : ry >= 1935 ? 1.6 : ry >= 1932 ? 2 : 2.5;
    const int slot = G.BallCarrierSlot;
    const std::string hash = slot >= 1 && slot <= 11 ? G.SlotEndHash[slot] : "";
    if (hash == "L+"sv || hash == "R+"sv) {
      C -= 0.005 * f;
      I += 0.005 * f;
    } else if (hash == "L"sv || hash == "R"sv) {
      C -= 0.003 * f;
      I += 0.003 * f;
    } else {
      C += 0.01 * f;
      I -= 0.003 * f;
    }
  }
  // 31, 32. A new quarterback; a doubled target.
  const int qb = OffenseLineupPlayer(6);
  // Only the man in slot 6 is charged as a newcomer, not another player who throws. A chance of
  // 0.6 drops to 0.6 x 0.95 - 0.1 = 0.47.
  if (passer != 0 && passer == qb && G.PreviousQuarterback > 0 && G.PreviousQuarterback != qb) {
    C = C * 0.95 - 0.1;
    I = I * 1.1 + 0.01;
  }
  w.TargetDoubled = 0;
  // The flag is raised under man coverage only. In zone it stays 0 even if the target is in the
  // doubled list, and steps that depend on it then behave as for an undoubled target.
  if (Man()) {
    for (int i = 1; i <= 5; ++i) {
      if (G.DoubledReceivers[i] != 0 && G.DoubledReceivers[i] == G.BallCarrier) w.TargetDoubled = 1;
    }
  }
  // 33-36. Usage and overuse.
  const int N = YearOr(SeasonYearOf(real), 1920, 2050, 2009);
  const int target = Target();
  const int receiverLevel = target ? League.ReceiverUsageLevel[off][target] : 0;
  // Overuse weighs more on men who seldom caught the ball. At a run share of 42.5 the yardstick is
  // 2.5 catches a game: a quarter of that gives a factor of 1.25, half or more gives 1. Level 2 at
  // 1.25 costs 0.0875 completion and adds 0.0375 interception chance.
  if (receiverLevel > 0) {
    const double T = 2.5 + (42.5 - G.RunPlayPercent) / 20;
    const PlayerSeasonStats& tr = TargetLine(RealStatSet);
    const double W = tr.Receptions / (tr.Games + 0.1);
    const double f = std::clamp(W < T ? 1.5 - W / T : 1.0, 1.0, 1.5);
    static const double dc[] = {0, 0.03, 0.07, 0.12}, di[] = {0, 0.01, 0.03, 0.05};
    const int l = std::min(receiverLevel, 3);
    C -= dc[l] * f;
    I += di[l] * f;
  }
  const int passerLevel = passer ? League.PasserUsageLevel[off][passer] : 0;
  // The passer follows the same pattern, with a yardstick of 150 season attempts at a run share of
  // 42.5. Afterwards his chances are also held against the era: at 57% and level 2 he completes at
  // most 0.51, however good his own record is.
  if (passerLevel > 0) {
    const double T = 192.5 - G.RunPlayPercent;
    const double f = std::clamp(real.PassAttempts < T ? 1.5 - real.PassAttempts / T : 1.0, 1.0, 1.5);
    static const double dc[] = {0, 0.02, 0.05, 0.09}, di[] = {0, 0.01, 0.02, 0.03};
    const int l = std::min(passerLevel, 3);
    C -= dc[l] * f;
    I += di[l] * f;
    C = std::min(C, EraCompletion(1, N) / 100 - 0.03 * passerLevel);
    I = std::max(I, EraInterception(1, N) / 100 + 0.01 * (passerLevel - 1));
  }
  if (F.TrickPlayOveruseLevel > 0) {
    const int L = F.TrickPlayOveruseLevel;
    C -= 0.1 * L;
    // The cap tightens faster than the level grows, since the level is both the cut and the power:
    // 0.9 of the era's rate at level 1, 0.64 at level 2 and 0.343 at level 3.
    C = std::min(C, EraCompletion(1, N) / 100 * std::pow(1 - 0.1 * L, L));
  }
  // 37, 38. Fatigue and season usage.
  if (target != 0) {
    // Tiredness counts once the meter is below 79.5. It opens with a step of 0.01 and then adds
    // 0.001 per point, so a meter of 60 costs 0.0295.
    const double meter = League.FatigueMeter[off][target];
    if (meter < 79.5) C -= 0.01 + (79.5 - meter) * 0.001;
  }
  if (LeagueRules.SeasonUsage == 1) {
    // Both terms change sign at 750 real attempts. Passers below that gain some completion and
    // some interception chance: 250 attempts give 0.006 and 0.002.
    const double a = real.PassAttempts;
    C += 0.009 - a / 250 * 0.003;
    I += 0.003 - a / 250 * 0.001;
  }
  // 39. The passer's floors.
  F.EraYear = SeasonYearOf(real);
  if (passer != 0 && passer == qb && TrimView(passerId.OffensePosition) == "QB"sv) {
    // Keeps a listed quarterback in slot 6 from sinking too far below his time: with an era rate
    // of 57% and no overuse he stays at 0.44 or more. Other throwers are held at 70% of the era's
    // rate, or at 25% or 35% if they never threw.
    C = std::max(C, EraCompletion(1, F.EraYear) / 100 - 0.13 - 0.02 * passerLevel);
  } else if (passer != qb && !FakeCall()) {
    double r = 0.7;
    bool floor = true;
    if (real.PassAttempts == 0) {
      const double t = real.RushAttempts + real.Receptions;
      r = t < 10 ? 0.25 : 0.35;
      if (t < 1) {
        // With no throw, rush or catch to judge him by, his chance is set outright to 15% of the
        // era's rate, replacing whatever the steps above made of it.
        C = EraCompletion(1, F.EraYear) / 100 * 0.15;
        floor = false;
      }
    }
    if (floor) C = std::max(C, EraCompletion(1, F.EraYear) / 100 * r);
  }
  // 40. The snapshot a second throw is drawn with.
  F.CompletionSnapshot = C;
  // More than a keepsake for the second throw: on a real snap the next stage holds the
  // interception chance at 75% of this value or more, and the situation stage scales it to form
  // its own floor.
  F.InterceptionSnapshot = I;
  // 41. Audibles.
  {
    const int taker = SnapTaker();
    const double audible = TraitsOf(off, taker).QbAudible;
    if (G.AudibleCalled > 0 && OffenceOptionCounts()) {
      // What an audible costs depends on the man who takes the snap, not on the passer: a skill of
      // 10 costs 0.01, a skill of 5 costs 0.06. A called audible that does not count here gets
      // neither this charge nor the small bonus below.
      C = C - 0.01 - (10 - audible) * 0.01;
      I *= 1.1;
    } else if (LeagueRules.Audibles != 0 && G.AudibleCalled <= 0) {
      // Applied whatever the speed, so a shown game and an instant one play alike.
      C += (10 - audible) * 0.0005 + 0.001;
      I = I * 0.99 - 0.0005;
    }
  }
  // 42-47.
  w.PasserSeasonYear = YearOr(SeasonYearOf(real), 1920, 2100, 2006);
  const double u = w.PasserSeasonYear;
  const double att = w.Attempts;
  I = std::max(I, att <= 10 ? 0.05 : att <= 50 ? 0.03 : att <= 100 ? 0.01 : 0.005);
  if (att < 100 && !FakeCall()) C = std::min(C, 0.75);
  const PlayerSeasonStats& replay = PasserLine(ReplayStatSet);
  const PlayerSeasonStats& game = PasserLine(GameStatSet);
  // A thrower with under 20 real attempts has used up his season once replay and current game
  // reach that number. Someone with no real attempt fulfils this at once, since 0 is not below 0.
  // The quarterback is then kept between 0.15 and 0.05 under the era's rate, anyone else at 0.2 or
  // less.
  if (real.PassAttempts < 20 && !FakeCall() && replay.PassAttempts + game.PassAttempts >= real.PassAttempts) {
    const double era = EraCompletion(1, static_cast<int>(u)) / 100;
    I = std::max(I, 0.15);
    C = std::min(C, era - 0.05);
    if (passer != 0 && passer == qb) C = std::max(C, era - 0.15);
    else C = std::min(C, 0.2);
  }
  w.ScrambleCount = std::min(w.ScrambleCount, 0.2 * w.Attempts);
  if (real.PassAttempts < 4 && !FakeCall()) w.ScrambleCount = std::max(w.ScrambleCount, 0.15);
  if (G.RunPassOptionCall == 1) {
    const int db = DefensiveBacks();
    w.ScrambleCount *= db <= 3 ? 1.2 : db == 4 ? 1.5 : 1.8;
  }
}

// ---- Stage 2: early modifiers and the call table -------------------------------------------

void PassResultEarlyModifierStage(PassResultWork& w) {
  GameState& G = Game;
  FormulaState& F = Formulas;
  double& C = w.CompletionRate;
  double& I = w.InterceptionRate;
  double& K = w.SackRate;
  double& R = w.ScrambleRate;
  // The dump-off share lives in Formulas and not in the working values. The reference writes
  // straight through, so each stage goes on with what the one before left there.
  double& D = F.DumpOffShare;
  const int off = OffSide();
  const int passer = Passer();
  const PlayerSeasonStats& real = PasserLine(RealStatSet);
  const int passerLevel = passer ? League.PasserUsageLevel[off][passer] : 0;
  // 1-3. Scramble and sack rates.
  R = w.ScrambleCount / w.Attempts;
  // The sacks are still a count here, so their limits are shares of the attempts. 30 sacks in 400
  // attempts with 12 scrambles pass unchanged and become 30 / 412 = 0.073. Overuse then adds 0.02
  // per level and demands at least 0.05 per level, so level 3 ends at 0.15 rather than 0.133.
  K = std::clamp(K, 0.015 * w.Attempts, 0.35 * w.Attempts);
  if (real.PassAttempts < 4 && K < 0.05) K = 0.05;
  K = K / (w.Attempts + w.ScrambleCount) + 0.02 * passerLevel;
  if (passerLevel > 0 && 0.05 * passerLevel > K) K = 0.05 * passerLevel;
  // 4, 5. Field position.
  const int ytg = G.YardsToGoal;
  if (ytg < 1 || ytg > 20) {
    C += 0.015;
  } else {
    // The limits add up as the field gets short. From the 5 the tests for 5, 7 and 9 each cost
    // 0.01 and the line below 0.02 x 15, together 0.33; a screen pays a further 0.15.
    for (int limit : {3, 5, 7, 9}) {
      if (ytg <= limit) C -= 0.01;
    }
    C -= 0.02 * (20 - ytg);
  }
  if (CallIs({"SCREEN"}) && ytg < 20) C -= 0.01 * (20 - ytg);
  // 6, 7. Coverage preferences and combo routes.
  for (int i = 1; i <= 5; ++i) {
    const int p = OffenseLineupPlayer(i);
    if (p != 0 && G.ReceiverCoverPreference[off][p] == 6) C -= 0.01;
  }
  // Every extra route costs completion and adds interception chance, and more again if the man
  // running it is doubled. The doubles are matched by player, not by slot.
  if (G.ComboPassOn == 1 && OffenceOptionCounts()) {
    for (int i = 1; i <= 5; ++i) {
      if (G.ComboPassRoutes[i] <= 0) continue;
      C -= 0.015;
      I += 0.005;
      const int p = OffenseLineupPlayer(i);
      for (int j = 1; j <= 5; ++j) {
        if (p != 0 && G.DoubledReceivers[j] == p) C -= 0.03;
      }
    }
  }
  // 8. A battered passer.
  {
    const PlayerSeasonStats& game = PasserLine(GameStatSet);
    const int hits = passer ? G.PasserHitsThisGame[off][passer] : 0;
    if (game.TimesSacked > 3 && game.TimesSacked + hits >= 8 && game.RushAttempts + game.TimesSacked + hits >= 6) {
      // Place 1 of this pair is used again as scratch space, so the passing rate left there by the
      // overuse step is gone afterwards. With 80 real sacks and rushes in 16 games it holds 4.97
      // and the limit is 9.7, so the passer counts as worn down from 10 sacks and rushes in this
      // game.
      F.RealReplayPerGame[1] = (real.TimesSacked + real.RushAttempts) / (real.Games + 0.1);
      if (game.TimesSacked + game.RushAttempts > 1.75 * F.RealReplayPerGame[1] + 1) {
        C -= 0.04;
        I = (I + 0.01) * 1.2;
      }
    }
  }
  // 9-12.
  if (G.ComboPassOn == 1 && G.PlayAnalysisActive == 1 && !SessionActive()) {
    C -= 0.03;
    I += 0.006;
  }
  if (G.FreeSafetyFormationSlot > 0 && G.RunSupportOn == 0 &&
      TrimView(IdOf(DefSide(), DefenseLineupPlayer(G.FreeSafetyFormationSlot)).DefensePosition) == "CB"sv) {
    C -= 0.01;
  }
  if (G.BackfieldSet == 4) K = K * 1.1 + 0.02;
  if (RouteIs({"FLAT"})) C += TargetLabel() == "RB"sv ? 0.01 : -0.08;
  // 13. Shotgun balance against the era's share of shotgun snaps.
  {
    const int u = static_cast<int>(w.PasserSeasonYear);
    // The swing is built to even out over the era. With shotgun share S, a shotgun snap ends at
    // -2(1 - S)c and a snap under centre at +2Sc, which average to 0 when weighted by S. For S =
    // 0.25, c is 0.0016, giving -0.0025 and +0.0008. The two steps after the branch belong to this
    // balance; dropping either would shift all passing.
    const double S = std::max(StartupTables.ShotgunPercentByYear[u] * 40 / 31 / 100, 0.05);
    const double M = 0.5 * std::max(1.0, 4.375 * S);
    const double f = G.PistolFormation == 1 ? 0.7 : 1;
    const double c = 0.003 * M * f, d = 0.002 * M * f;
    if (G.ShotgunFormation == "Y"sv || G.PistolFormation == 1) {
      C -= c;
      I += d;
      K *= 1 - 0.08 * M * f;
    } else {
      C += c;
      I -= d;
      K *= 1 + 0.08 * M;
    }
    C += S * c - (1 - S) * c;
    I += (1 - S) * d - S * d;
    K *= 1 + (2 * S - 1) * 0.08 * f;
  }
  // 14. Rollout.
  if (G.QbRollout == "Y"sv) {
    R *= 1.2;
    K *= 0.95;
    C *= 0.95;
  }
  // 15. Replay calibration: the passer's replay completions against his real ones.
  {
    // The roll is taken ahead of the test, so it is used up even when the step does not apply.
    // Because 100 is added to it, a passer needs more than a hundred or so replay attempts to be
    // corrected, and the odds of it grow with his attempts.
    const int32_t roll = RandomRoll(100);
    const PlayerSeasonStats& replay = PasserLine(ReplayStatSet);
    const TeamRecord& o = League.SlotTeam[off];
    const TeamRecord& d = League.SlotTeam[DefSide()];
    if (G.PlayAnalysisActive == 0 && replay.PassAttempts >= roll + 100 && C > 0.25 && C < 0.85 &&
        o.SeasonYear == d.SeasonYear && o.TeamType == d.TeamType && o.TeamType != "D"sv && real.PassAttempts > 50 &&
        replay.PassAttempts > 0.1 * real.PassAttempts) {
      const double realPct = static_cast<double>(real.PassCompletions) / real.PassAttempts;
      const double replayPct = static_cast<double>(replay.PassCompletions) / replay.PassAttempts;
      if (realPct > 0 && replayPct > 0) {
        const double diff = replayPct - realPct;
        // Each test that fails draws a new number for the next one, so reordering the tests
        // changes both the outcome and the dice used. A replay rate of 0.62 against a real 0.58
        // exceeds the first limit for any Rnd() between 0 and 1 and costs 0.05.
        if (diff > 0.01 + 0.02 * Rnd()) C -= 0.05;
        else if (diff > 0.02 * Rnd()) C -= 0.03;
        else if (diff < -0.01 - 0.02 * Rnd()) C += 0.05;
        else if (diff < -0.02 * Rnd()) C += 0.03;
      }
    }
  }
  // 16, 17. Tendency penalty; a draft offence.
  if (F.TrackerLevel >= 2) {
    C -= 0.08 * (F.TrackerLevel - 1);
    I += 0.005 * (F.TrackerLevel - 1);
  }
  if (League.SlotTeam[off].TeamType == "D"sv) C -= 0.005;
  // 18. The team's record.
  {
    const int32_t roll = RandomRoll(5);
    const TeamRecord& t = League.SlotTeam[off];
    const double played = t.Wins + t.Losses + t.Ties;
    // Pulls teams towards the middle on real snaps: a 9-3 team loses 0.0125 and a 3-9 team gains
    // as much. The minimum of games played also keeps the division away from 0.
    if (G.PlayAnalysisActive == 0 && played >= roll + 4) C += 0.05 * (0.5 - (t.Wins + t.Ties / 2.0) / played);
  }
  // 19. Red-zone scoring skill of the target.
  if ((CallIs({"SHORT"}) && ytg <= 15) || (CallIs({"MEDIUM"}) && ytg <= 25) || (CallIs({"LONG"}) && ytg <= 35) ||
      (CallIs({"BOMB"}) && ytg <= 45)) {
    const PlayerSeasonStats& tr = TargetLine(RealStatSet);
    if (tr.Receptions > 14) {
      // Compares touchdowns per catch with 0.11. Ten scores on 59 catches give 0.167 / 0.11 =
      // 1.52, worth 0.0103. With less than one catch a game the bonus is held down, so a few lucky
      // scores do not make a specialist.
      double f = (static_cast<double>(tr.ReceivingTouchdowns) / (tr.Receptions + 1)) / 0.11;
      if (tr.Receptions < tr.Games) f = std::min(f, 1.2);
      if (tr.Receptions < tr.Games / 2.0) f = std::min(f, 1.0);
      f = std::clamp(f, 0.1, 3.0);
      C += 0.02 * (f - 1);
    }
  }
  // 20. Run-pass balance, 1950 and the replay adjustments.
  if (C > 0.15 && C < 0.85) {
    if (G.RunPlayPercent >= 41) C += std::min((G.RunPlayPercent - 41) * 0.005, 0.06);
    if (SeasonYearOf(real) == 1950) C -= 0.05;
    if (G.PlayAnalysisActive == 0) {
      C += G.ReplayCompletionAdjust;
      // A negative adjustment is taken only while the chance exceeds one and a half times its
      // size, so at least a third of the chance is left and it cannot turn negative.
      if (I > std::abs(1.5 * G.ReplayInterceptionAdjust)) I += G.ReplayInterceptionAdjust;
      if (K > std::abs(1.5 * G.ReplaySackAdjust)) K += G.ReplaySackAdjust;
    }
  }
  // 21, 22.
  I *= 1.07;
  K *= 1.25;
  if (SeasonYearOf(real) < 1980) K *= 0.95;
  if (SeasonYearOf(real) < 1970) K *= 0.95;
  if (G.PlayAnalysisActive == 0) I = std::max(I, 0.75 * F.InterceptionSnapshot);
  // 23. The call table.
  if (CallIs({"SCREEN"})) {
    // The table multiplies the four chances but sets the dump-off share afresh, discarding what
    // the last play left there. Longer calls trade completions for interceptions, sacks and
    // scrambles: BOMB takes 0.6 of the first and 2.1 times the second.
    C *= 1.15, I *= 0.6, K *= 0.15, R *= 0.1, D = 0;
  } else if (CallIs({"SHORT"})) {
    C *= 1.07, I *= 0.85, K *= 0.85, R *= 0.95, D = 0.15;
    if (RouteIs({"FLAT"})) K *= 0.25;
    if (RouteIs({"QUICK"})) R *= 0.1;
  } else if (CallIs({"LONG"})) {
    C *= 0.72, I *= 1.5, K *= 1.3, R *= 1.3, D = 0.25;
  } else if (CallIs({"BOMB"})) {
    C *= 0.6, I *= 2.1, K *= 1.6, R *= 1.5, D = 0.3;
  } else if (CallIs({"FLEAFLKR"})) {
    C *= 0.6, I *= 2.1, K = K * 1.4 + 0.01, R *= 1.3, D = 0.25;
  } else if (CallIs({"HAILMARY"})) {
    C *= 0.05, I = I * 5 + 0.1, K = K * 2.1 + 0.01, R = 0, D = 0;
  } else if (CallIs({"REVERSEFLEAFLKR"})) {
    C *= 0.15, I *= 1.5, K = K * 2.4 + 0.01, R = 0, D = 0;
  } else if (CallIs({"SEAM", "ISOLATE"})) {
    C *= 0.98, I *= 1.05, D = 0.2;
  } else if (CallIs({"AVERAGE"})) {
    // The route is wiped from the game state itself, so later steps that look at Game.PassRoute
    // find none. The tendency penalty has taken its copy in set-up already.
    G.PassRoute.clear();
    D = 0.2;
  } else if (CallIs({"SECONDARY"})) {
    // The coverage stage and the pass rush steps are skipped for this call, so nothing there puts
    // a sack or scramble chance back.
    K = 0, R = 0;
  } else {
    if (RouteIs({"LADDER"})) C *= 0.9;
    K *= 1.05;
    D = FakeCall() ? 0.05 : 0.2;
  }
}

// ---- Stage 3: coverage, personnel and era ---------------------------------------------------

namespace {

// The rank of the target among the formation's wide receivers by receiving rating, highest
// first (0 when he is not among them).
int TargetReceiverRank() {
  // The receivers' slots follow those of the backs: two backs and three receivers make slots 3, 4
  // and 5. They are sorted by rating and the target's slot is looked up, so the rank depends on
  // who plays and not on where he lines up.
  const int first = OffBacks() + 1, last = OffBacks() + OffReceivers();
  int slots[12] = {};
  int n = 0;
  for (int s = first; s <= last && s <= LineupSlotCount && n < 12; ++s) slots[n++] = s;
  const int off = OffSide();
  const auto rating = [&](int s) { return static_cast<int>(RatingsOf(off, OffenseLineupPlayer(s)).ReceivingRating); };
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (rating(slots[j]) > rating(slots[i])) std::swap(slots[i], slots[j]);
    }
  }
  for (int i = 0; i < n; ++i) {
    if (slots[i] == Game.BallCarrierSlot) return i + 1;
  }
  return 0;
}

bool CoveredFromLinebacker() { return CodeIsOneOf(CoverLabel(), {"LB", "OLB", "ILB"}); }

}  // namespace

void PassResultCoverageStage(PassResultWork& w) {
  if (CallIs({"SECONDARY"})) return;
  GameState& G = Game;
  FormulaState& F = Formulas;
  double& C = w.CompletionRate;
  double& I = w.InterceptionRate;
  double& K = w.SackRate;
  double& R = w.ScrambleRate;
  double& D = F.DumpOffShare;
  const int off = OffSide(), def = DefSide();
  const int target = Target();
  const TeamRecord& offTeam = League.SlotTeam[off];
  const TeamRecord& defTeam = League.SlotTeam[def];
  const bool bothDraft = offTeam.TeamType == "D"sv && defTeam.TeamType == "D"sv;
  const double rating = TargetRating();
  const double rqf = w.ReceivingQualityFactor;
  const std::string label = TargetLabel();
  const std::string depth = TargetDepth();
  const int DB = DefensiveBacks(), DL = Linemen(), LB = Linebackers();
  // 1. Predictable routes.
  {
    const int range = target ? League.ReceiverRouteRange[off][target] : 0;
    const double targets = TargetLine(ReplayStatSet).ReceivingTargets + TargetLine(GameStatSet).ReceivingTargets;
    if (range >= 3 && targets > 29) {
      double shortTargets = 0;
      for (int set : {ReplayStatSet, GameStatSet}) {
        const PlayerStatArrays& a = League.SlotPlayerStatArrays[set][off][target];
        shortTargets += a.StatArrayA[1] + a.StatArrayA[2];
      }
      const double s = shortTargets / targets;
      // A wide-ranging receiver is expected to see a mix of throws. The lower limit falls with his
      // range, 0.15 at 3, 0.08 at 4 and 0.01 at 5: if fewer of his targets were short, the deeper
      // calls are read by the defence. Above 0.85 the short call is.
      if ((s < 0.15 - 0.07 * (range - 3) && CallIs({"MEDIUM", "LONG", "BOMB"})) || (s > 0.85 && CallIs({"SHORT"}))) {
        C -= 0.1;
        I += 0.01;
      }
    }
  }
  // 2. Protection against the rush.
  if (G.YardsToGoal > 10 && C > 0.06 && !FakeCall()) {
    // Writes 1 back into the game state, because the ratio below divides by these points.
    if (G.OffensePassBlockPoints == 0) G.OffensePassBlockPoints = 1;
    // A team that is not a draft team has its blocking averaged with 34, which dampens extremes.
    // Rush points of 15 against blocking of 36 give 15 / 14 = 1.07 and cost just 0.002. The limit
    // of 0.01 to 0.03 by the defence's season keeps this a minor correction.
    double r = offTeam.TeamType == "D"sv ? G.DefenseSackPoints / (0.4 * G.OffensePassBlockPoints)
                                       : G.DefenseSackPoints / (0.4 * (G.OffensePassBlockPoints + 34) / 2);
    if (bothDraft) r *= 1.3;
    r = 0.03 * r - 0.03;
    double b = defTeam.SeasonYear <= 1975 ? 0.01 : defTeam.SeasonYear <= 1990 ? 0.02 : 0.03;
    if (bothDraft) b *= 1.5;
    r = std::clamp(r, -b, b);
    C -= r;
    I += r / 10;
  }
  // 3, 4. The target's usage and rating.
  {
    const int level = target ? League.ReceiverUsageLevel[off][target] : 0;
    if (level == 1) D *= 1.05;
    else if (level == 2) D *= 1.2;
    else if (level >= 3) D *= 1.4;
  }
  if (!FakeCall()) {
    // The target is measured against his own team's receiving level: a rating of 8 where the
    // factor is 1.2 stands 2 above par and adds 0.024. A rating of 0 counts as 5 below par,
    // whatever the alternate rating says.
    double q = rating - 5 * rqf;
    if (LeagueRules.AlternateReality == 1) q = AlternateOf(off, target).ReceivingRating - 5.0;
    if (q > 10) q = 10 + (q - 10) / 2;
    if (rating == 0) q = -5;
    C += 0.012 * q;
  }
  // 5.
  if (Man()) {
    G.StatCheckManCoverTotal += G.CoverDefenderPoints;
    G.StatCheckManCoverCount += 1;
  }
  // 6-14 (not for fakes).
  if (!FakeCall()) {
    if (offTeam.SeasonYear != defTeam.SeasonYear) {
      const int yo = offTeam.SeasonYear, yd = defTeam.SeasonYear;
      if (yo < 1990 && yo >= 1960) {
        C += 0.0015 * (1990 - yo);
        I -= 0.0003 * (1990 - yo);
      }
      if (yd < 1990 && yd >= 1960) {
        C -= 0.0015 * (1990 - yd);
        I += 0.0003 * (1990 - yd);
      }
    }
    const int yo = offTeam.SeasonYear;
    F.EraTeamPassPoints = yo <= 1949 ? 23 : yo <= 1970 ? 29.5 : yo <= 1980 ? 30 : yo <= 2005 ? 32.5 : yo <= 2010 ? 34 : 34.5;
    // The points expected of a defence grow with its defensive backs, so a nickel back brings no
    // free gain. For an offence of 1985 facing five backs the par is 32.5 + 4.5 = 37, and a
    // defence of 40 costs 0.03.
    double e = F.EraTeamPassPoints;
    if (DB <= 3) e -= 4.5;
    else if (DB == 5) e += 4.5;
    else if (DB == 6) e += 8.6;
    else if (DB == 7) e += 12.3;
    C += 0.01 * (e - G.DefensePassPoints);
    if (yo > 1979 && DB < 4) C += 0.05;
    // Only wide receivers who really caught a pass at least every fourth game are counted. Three
    // of them against five backs are even; against four they add 0.02.
    int n = 0;
    for (int i = 1; i <= 5; ++i) {
      const int p = OffenseLineupPlayer(i);
      const PlayerSeasonStats& l = LineOf(RealStatSet, off, p);
      if (OffenseSlotLabel(i) == "WR"sv && p != 0 && l.Receptions / (l.Games + 0.1) >= 0.25) n += 1;
    }
    C += 0.02 * (2 + n - DB);
    const int wr = OffReceivers();
    if (wr == 0) C -= 0.01;
    else if (wr == 1) C -= 0.005;
    else if (wr >= 3 && wr <= 5) C += 0.005;
    // The coverage rating expected on this target: the best two receivers draw the best defenders,
    // later ones weaker men. For the third, par is 3.3, so a defender of 5 costs 0.0255 in man and
    // a third of that in zone.
    double E = F.BaselineCoverageRating;
    if (label == "RB"sv) {
      E = 2.5;
    } else if (label == "TE"sv) {
      E = 3.5;
    } else if (label == "WR"sv) {
      static const double byRank[] = {5, 6, 6, 3.3, 2.3, 1.8};
      const int rank = TargetReceiverRank();
      if (rank >= 1 && rank <= 5) E = byRank[rank];
    }
    if (CallIs({"SEAM"})) C += Man() ? -0.15 : Zone() ? 0.07 : 0;
    if (CallIs({"ISOLATE"})) C += Man() ? 0.05 : Zone() ? -0.2 : 0;
    if (Man()) {
      C += 0.015 * (E - G.CoverDefenderPoints);
      const std::string pos = CoverPosition();
      const bool covered = CoveringDefender() != 0;
      if (label == "WR"sv) {
        if (!covered) C += 0.06;
        else if (pos != "CB"sv && pos != "DB"sv) C += 0.03;
      } else if (label == "TE"sv) {
        if (!covered) {
          C += 0.06;
        } else if (!CodeIsOneOf(pos, {"S", "DB", "CB"})) {
          C += 0.04;
        } else if (CoverLabel() == "S"sv && rating > 7) {
          C += 0.01 * (rating - 7);
        }
      }
    } else if (Zone()) {
      C += 0.005 * (E - G.CoverDefenderPoints);
    }
  }
  // 15. Era normalisation.
  const int targetLeague = LeagueOf(IdOf(off, target));
  F.EraLeague = targetLeague;
  const int ey = F.EraYear;
  double fC, fI, fK;
  if (LeagueRules.GameEra == 0) {
    // The chances are moved by the gap between the era of this game and the passer's own. If his
    // era completed 51% and the defence's 57%, the meeting point is 54 and he gains 0.03. Other
    // settings name a fixed era: value 2 stands for 1935, and from 11 on 2025 is used.
    fC = (EraCompletion(targetLeague, ey) + G.DefenseEraCompletionPercent) / 2;
    fI = (EraInterception(targetLeague, ey) + G.DefenseEraInterceptionPercent) / 2;
    fK = (G.DefenseEraSackPercent + EraSack(targetLeague, offTeam.SeasonYear)) / 2;
  } else if (LeagueRules.GameEra == 1) {
    fC = 57, fI = 3.2, fK = 7.5;
  } else {
    const int y = 1915 + 10 * std::min<int>(LeagueRules.GameEra, 11);
    fC = EraCompletion(1, y), fI = EraInterception(1, y), fK = EraSack(1, y);
  }
  C = fC / 100 + C - EraCompletion(targetLeague, ey) / 100;
  I = fI / 100 + I - EraInterception(targetLeague, ey) / 100;
  K = fK / 100 + K - EraSack(targetLeague, ey) / 100;
  // Both targets are kept for later: the completion one forms the quarterback's floor in the
  // situation stage, the sack one steadies draft teams further down here.
  w.EraCompletionTarget = fC / 100;
  w.EraSackTarget = fK / 100;
  // 16. The completion ceiling.
  {
    double& ceiling = F.CompletionCeiling;
    const PlayerSeasonStats& real = PasserLine(RealStatSet);
    const double later = PasserLine(ReplayStatSet).PassAttempts + PasserLine(GameStatSet).PassAttempts;
    if (CallIs({"SCREEN"})) ceiling = 0.95;
    else if (CallIs({"SHORT"})) ceiling = 0.91;
    else if (CallIs({"MEDIUM", "AVERAGE"})) ceiling = 0.86;
    else if (CallIs({"LONG"})) ceiling = 0.7;
    else if (CallIs({"BOMB"})) ceiling = 0.6;
    else if (CallIs({"FAKEPASS-HOLDER"})) ceiling = 0.21;
    else if (CallIs({"FAKEPASS"})) {
      ceiling = 0.9;
      // The order counts, since the second test may overrule the first. A punter who has already
      // reached his real number of throws is held at 0.25, and one beyond it at 0.15.
      if (PasserLine(GameStatSet).PassAttempts > 0 || later >= real.PassAttempts) ceiling = 0.25;
      if (real.PassAttempts < later) ceiling = 0.15;
    } else ceiling = 0.92;
    if (G.RoutePlusOption == 1) {
      if (CallIs({"SHORT"})) ceiling -= 0.01;
      else if (CallIs({"MEDIUM", "AVERAGE"})) ceiling -= 0.02;
      else if (CallIs({"LONG"})) ceiling -= 0.03;
      else if (CallIs({"BOMB"})) ceiling -= 0.04;
    }
    // Weak or missing coverage lifts the ceiling: 0 points multiply it by 1.15, which takes SHORT
    // from 0.91 to 1.05. The limit of 0.97 below is needed for such cases.
    if (G.CoverDefenderPoints <= 2) ceiling *= 1 + 0.05 * (3 - G.CoverDefenderPoints);
    if (G.CoverDefenderOutOfPosition == 1) ceiling *= 1.1;
    for (int i = DL + LB + 1; i <= 11; ++i) {
      if (i < 1) continue;
      const std::string_view pos = TrimView(IdOf(def, DefenseLineupPlayer(i)).DefensePosition);
      if (!CodeIsOneOf(pos, {"CB", "S", "DB"})) ceiling *= 1.05;
    }
    ceiling = std::min(ceiling, 0.97);
    C = std::min(C, ceiling);
  }
  // 17, 18. Delayed blitz; the dump-off share.
  if (G.BlitzDisguiseOption == 1) K *= 0.9;
  if (G.DirectSnapSlot > 0) D *= 0.7;
  if (RouteIs({"LADDER", "SHOVEL"})) D = 0;
  // Kept before the defence has its say. The pass rush stage allows the share no more than twice
  // this value, so a route that set it to 0 ends at 0 there, although the minimum of 0.01 below
  // lifts it for now.
  w.DumpOffSnapshot = D;
  if (CodeIsOneOf(G.DefensiveCall, {"PASS", "PREVENT"})) D *= 1.05;
  else if (G.DefensiveCall == "RUN"sv) D *= 0.8;
  if (G.DefensiveStyle == "AGGRESSIVE"sv) {
    K *= 1.1;
    D *= 1.05;
  } else if (G.DefensiveStyle == "CONSERVATIVE"sv) {
    K *= 0.8;
    D *= 0.8;
  }
  // Close to the goal the dump-off is sought more often: the factor is 1.4 from the 10 and 1.02
  // from the 29.
  D *= G.YardsToGoal > 29 ? 0.95 : 1 + 0.02 * (30 - G.YardsToGoal);
  if (RouteIs({"QUICK"})) D *= 0.2;
  else if (RouteIs({"SLANT"})) D *= 0.95;
  if (Man() && D > 0.05) {
    for (int i = 1; i <= 5; ++i) {
      if (G.DoubledReceivers[i] == 0) continue;
      D *= G.DoubledReceivers[i] == G.BallCarrier ? 1.4 : 0.8;
      D = std::max(D, 0.0);
    }
  }
  if (DepthTight(depth)) {
    if (CallIs({"SHORT"})) D *= 1 + 0.1 * G.CoverageShare;
    else if (CallIs({"LONG", "BOMB"})) D *= 1 - 0.15 * G.CoverageShare;
  } else if (DepthDeep(depth)) {
    if (CallIs({"SHORT"})) D *= 1 - 0.15 * G.SecondaryCoverageRatio;
    else if (CallIs({"LONG", "BOMB"})) D *= 1 + 0.1 * G.SecondaryCoverageRatio;
  }
  if (D < 0.01 && !CallIs({"SCREEN"})) D = 0.01;
  if (CallIs({"PASSTOQB"})) D = 0;
  // 19, 20. Doubled receivers.
  for (int i = 1; i <= 5; ++i) {
    const int p = G.DoubledReceivers[i];
    if (p == 0) continue;
    if (p == G.BallCarrier) {
      // The percentage is added with its own sign, so a figure of -12 takes 0.12 away. Doubling
      // someone else helps the target only while he is not doubled himself.
      C += (target ? League.DoubleCoveredPercent[off][target] : 0) / 100.0;
      C *= 1 - 0.04 * (target ? League.ReceiverUsageLevel[off][target] : 0);
    } else if (w.TargetDoubled == 0) {
      C += 0.045;
      if (G.RunPlayPercent > 50) C += 0.01 * (G.RunPlayPercent - 50);
    }
  }
  if (G.DoubleCoverCount > 1) C += 0.03 * (G.DoubleCoverCount - 1);
  if (G.DoubleCoverBacks < G.DoubleCoverCount) {
    if (CallIs({"SHORT"})) C += 0.06;
    else if (CallIs({"MEDIUM"})) C += 0.02;
  }
  // 21. A keyed player.
  if (G.KeyedRunner > 0) {
    // Keying means less against a run-minded offence: at a run share of 50 the weight is 0.85 to
    // the power 1.5, about 0.78.
    const double k = G.RunPlayPercent > 42.5 ? std::pow(42.5 / G.RunPlayPercent, 1.5) : 1;
    const bool flat = RouteIs({"FLAT"});
    if (!CallIs({"SCREEN", "SHORT", "MEDIUM", "PASS"})) {
      C += 0.005 * k;
      I -= 0.005 * k;
    } else if (!flat) {
      C += 0.02 * k;
      I -= 0.01 * k;
    } else {
      if (G.KeyedRunner != G.BallCarrier) {
        C += 0.05 * k;
        I -= 0.01 * k;
      }
      C += 0.01 * k;
      I -= 0.003 * k;
    }
    if (CallIs({"SCREEN"}) || flat) {
      // Short throws to the keyed man himself are hit hardest. With the steps above, a screen to
      // him nets -0.23 and a flat route -0.19 of full weight, while a flat route to someone else
      // nets +0.09.
      if (G.KeyedRunner == G.BallCarrier) {
        C -= 0.2 * k;
        if (CallIs({"SCREEN"})) C -= 0.05 * k;
        I += 0.05 * k;
      } else {
        C += 0.03 * k;
        I -= 0.005 * k;
      }
    }
  }
  // 22-39 (not for fakes).
  if (!FakeCall()) {
    if (Man()) I *= 1.1;
    else if (Zone()) I *= 0.7;
    const bool motion = G.MotionCalled == "Y"sv;
    if (Man()) {
      C -= 0.01;
      if (motion) C += 0.01;
      if (CallIs({"LONG"})) C += 0.02;
      else if (CallIs({"BOMB"})) C += 0.03;
      else if (!CallIs({"SCREEN", "MEDIUM"})) C -= 0.002;
      if (RouteIs({"POST", "SLANT"})) C -= 0.01;
      else if (RouteIs({"FLY", "CROSS", "HITCH"})) C += 0.01;
    } else if (Zone()) {
      C += 0.01;
      if (motion) C -= 0.03;
      if (CallIs({"SCREEN"})) C -= 0.04;
      else if (CallIs({"LONG"})) C -= 0.03;
      else if (CallIs({"BOMB"})) C -= 0.04;
      else if (CallIs({"MEDIUM"})) C += 0.002;
      else C += 0.02;
      if (RouteIs({"POST"})) C += 0.01;
      else if (RouteIs({"FLY", "CROSS"})) C -= 0.01;
      else if (RouteIs({"SLANT"})) C += 0.015;
      else if (RouteIs({"HITCH"})) C -= 0.015;
    }
    if (Man() && CallIs({"LONG", "BOMB"})) {
      // Deep calls against man coverage run from +0.03 when the remainder is -2 or less down to
      // -0.03 when it is 3 or more.
      const int r = G.CoverDeepRemainder;
      C += r <= -2 ? 0.03 : r == -1 ? 0.02 : r == 0 ? 0 : r == 1 ? -0.01 : r == 2 ? -0.02 : -0.03;
    }
    if (offTeam.TeamType == "D"sv) K = std::max((K + w.EraSackTarget) / 2, 0.01);
    if (G.HardCountOn == 1) {
      C *= 0.98;
      if (DL <= 3) C *= 0.99;
      if (G.BlitzerCount == 0) C *= 0.99;
    }
    if (G.PlaySafe == 1) {
      // All five chances shrink together, so what is left over, the incomplete pass, becomes by
      // far the likeliest end.
      I *= 0.2, C *= 0.4, K *= 0.1, R *= 0.1, D *= 0.1;
    }
    // 29. The label of the slot 1..6 that holds the target.
    {
      std::string held;
      for (int i = 1; i <= 6; ++i) {
        if (target != 0 && OffenseLineupPlayer(i) == target) held = OffenseSlotLabel(i);
      }
      // The receiver styles below and the coverage par in the pass rush stage both read this
      // label. It has to be stored before the position checks there overwrite the field.
      Lineup.PlayerOffensePosition = held;
    }
    // 30. Receivers out on the route.
    {
      const int ys = offTeam.SeasonYear;
      const double w0 = ys <= 1939 ? 1 : ys <= 1949 ? 0.75 : ys <= 1959 ? 0.5 : 0;
      int heldEnds = 0;
      for (int i = 1; i <= 5; ++i) {
        if (OffenseSlotLabel(i) == "TE"sv && G.ExtraPassBlockerOn[off][i] == 1) heldEnds += 1;
      }
      // Older offences sent other men out on routes, so they get a credit in place of wide
      // receivers. One receiver in 1945 counts as 1.75 and costs nothing; in 1965 he counts as 1
      // and a BOMB loses 0.09.
      const double U = OffReceivers() + w0 - heldEnds;
      const auto by = [](double screen, double shortCall, double longCall, double bomb, double other) {
        if (CallIs({"SCREEN"})) return screen;
        if (CallIs({"SHORT"})) return shortCall;
        if (CallIs({"LONG"})) return longCall;
        if (CallIs({"BOMB"})) return bomb;
        return other;
      };
      if (U <= 0) C -= by(0.02, 0.05, 0.09, 0.12, 0.08);
      else if (U == 1) C -= by(0.01, 0.03, 0.06, 0.09, 0.05);
    }
    const int yo = offTeam.SeasonYear;
    if (yo > 1949 && OffBacks() == 3) {
      C -= 0.05;
      I += 0.01;
      if (CallIs({"LONG"})) C -= 0.03;
      else if (CallIs({"BOMB"})) C -= 0.09;
    }
    if (OffBacks() + OffTightEnds() > 3) {
      if (CallIs({"LONG", "BOMB"})) {
        C -= 0.03;
        I += 0.005;
      }
      // Heavy sets fit modern passing least. An offence of 2012 throwing LONG from one loses 0.03
      // + 0.06 completion and gains 0.02 interception chance.
      if (yo >= 2010) {
        C -= 0.06;
        I += 0.015;
      } else if (yo >= 1995) {
        C -= 0.04;
        I += 0.01;
      } else if (yo >= 1980) {
        C -= 0.02;
        I += 0.005;
      }
    }
    if (F.TrickPlayOveruseLevel == 1) {
      C *= 0.5;
      I = I * 1.5 + 0.03;
    }
    if (G.RunSupportOn == 1) {
      if (CallIs({"LONG"})) {
        C += 0.05;
        I -= 0.01;
      } else if (CallIs({"BOMB"})) {
        C += 0.11;
        I -= 0.02;
      }
    }
    if (Man()) {
      double v = 0.7;
      if (CallIs({"SCREEN"})) v = 0.3;
      else if (CallIs({"SHORT"})) v = 0.6;
      else if (CallIs({"MEDIUM"})) v = 1;
      else if (CallIs({"LONG"})) v = 1.2;
      else if (CallIs({"BOMB", "FLEAFLKR", "REVERSEFLEAFLKR"})) v = 1.5;
      C += 0.0025 * v * (3.5 - G.SecondaryCoverageRating);
    }
    // 36. The covering defender's slot against the target.
    const std::string cover = CoverLabel();
    const bool fromLinebacker = CoveredFromLinebacker();
    if (label == "WR"sv && fromLinebacker) {
      if (Man()) C += 0.18, D *= 0.4;
      else if (Zone()) C += 0.05, D *= 0.8;
    }
    if (label == "RB"sv && CodeIsOneOf(cover, {"DB", "S", "CB"})) {
      if (Man()) C -= 0.04, D *= 1.2;
      else if (Zone()) C -= 0.02, D *= 1.1;
    }
    if (label == "TE"sv && CallIs({"LONG", "BOMB"})) {
      if (cover == "S"sv && Man() && rating > 7) C += 0.01 * (rating - 7);
      if (fromLinebacker) {
        if (Man()) C += 0.06, D *= 0.8;
        else if (Zone()) C += 0.02, D *= 0.95;
      }
    }
    // Comes on top of the step for the target's position. A wide receiver covered by a linebacker
    // in man on a BOMB gains 0.18 above and 0.12 here.
    if (fromLinebacker) {
      if (Man()) C += CallIs({"LONG"}) ? 0.06 : CallIs({"BOMB"}) ? 0.12 : 0;
      else if (Zone()) C += CallIs({"LONG"}) ? 0.03 : CallIs({"BOMB"}) ? 0.06 : 0;
    }
    // 37. Receiver styles.
    {
      const PlayerSeasonStats& tr = TargetLine(RealStatSet);
      const double y = tr.ReceivingYards / (tr.Receptions + 0.1);
      G.ComputedStatValue = y;
      // Sorts the target into 1 (stretches the field), 2 or 3 (short gains), the later tests
      // winning. A rating of 5 at 12.5 yards a catch gives 1, and under 8 yards gives 3 at any
      // rating. The class only scales the losses of backs and ends split wide: a back of class 3
      // keeps 0.94 on LONG.
      int c = 2;
      if (rating > 4 && y >= 12) c = 1;
      if (rating > 6 && y >= 11) c = 1;
      if (rating < 7 && y < 10) c = 3;
      if (y < 8) c = 3;
      const std::string pos = Lineup.PlayerOffensePosition;
      if (pos == "RB"sv) {
        if (TargetWideBack()) {
          if (RouteIs({"FLAT"})) C -= 0.06;
          if (CallIs({"SCREEN"})) C *= 0.8;
          else if (CallIs({"SHORT"})) C *= 0.95;
          else if (CallIs({"MEDIUM"})) C *= 1 - 0.01 * c;
          else if (CallIs({"LONG"})) C *= 1 - 0.02 * c;
        } else {
          if (CallIs({"SHORT"})) C *= 0.95;
          else if (CallIs({"LONG"})) C *= 0.9;
          else if (CallIs({"BOMB", "FLEAFLKR", "HAILMARY", "REVERSEFLEAFLKR"})) C *= 0.8;
          else if (!CallIs({"SCREEN"})) C *= 0.95;
        }
      } else if (pos == "WR"sv) {
        if (CallIs({"SCREEN"})) {
          C *= 0.8;
          I = I * 1.2 + 0.005;
        }
      } else if (pos == "TE"sv) {
        if (TargetWideEnd()) {
          if (CallIs({"SCREEN"})) C *= 0.8;
          else if (CallIs({"MEDIUM"})) C *= 1 - 0.01 * c;
          else if (CallIs({"LONG"})) C *= 1 - 0.025 * c;
          else if (CallIs({"BOMB", "FLEAFLKR", "HAILMARY", "REVERSEFLEAFLKR"})) C *= 1 - 0.03 * c;
        } else {
          if (CallIs({"SCREEN"})) {
            C *= 0.82;
            I = I * 1.15 + 0.005;
          } else if (CallIs({"SHORT"})) {
            C *= 1.01;
            if (RouteIs({"OUT"})) C *= 0.96;
          } else if (CallIs({"MEDIUM"})) {
            C *= 0.96;
          } else if (CallIs({"LONG"})) {
            C *= 0.91;
          } else if (CallIs({"BOMB", "FLEAFLKR", "REVERSEFLEAFLKR", "HAILMARY"})) {
            C *= 0.85;
          }
        }
      }
    }
    // 38, 39. The interception expectation and the defenders' own interceptions.
    {
      const int yt = SeasonYearOf(TargetLine(RealStatSet));
      double& X = F.ExpectedTeamInterceptions;
      // The era's interceptions for a team, held between 9 and 20 and then adjusted by team type.
      // Even at its smallest it stays well above 0, so the division by it at the end of this block
      // holds.
      X = std::clamp(EraInterception(1, yt) / 100 * EraValue(Era.EraPassAttempts, 1, yt), 9.0, 20.0);
      if (defTeam.TeamType == "C"sv) X *= 0.6;
      else if (defTeam.TeamType == "D"sv) X *= 0.95;
      X *= 1.1;
      double scale = X / 3.2;
      const int yd = defTeam.SeasonYear;
      if (yd <= 1970) scale *= 1.1;
      if (yd <= 1980) scale *= 1.1;
      if (yd <= 1990) scale *= 1.1;
      if (yd > 2009) scale *= 0.9;
      w.InterceptionScale = scale;
      const double seasonGames = League.RealSeasonGames[def];
      double Dint = 0;
      for (int i = 4; i <= 11; ++i) {
        const int p = DefenseLineupPlayer(i);
        if (p == 0) continue;
        const PlayerSeasonStats& l = LineOf(RealStatSet, def, p);
        // Each defender's interceptions are projected to a full season: 5 in 10 games become 8
        // over 16. In man coverage someone who covers none of the offence's slots 1 to 5 adds
        // about 30% more, being free to play the ball.
        if (l.Games > 0) Dint += seasonGames * l.Interceptions / l.Games;
        if (Man()) {
          bool covers = false;
          for (int s = 1; s <= 5; ++s) {
            const int o = OffenseLineupPlayer(s);
            if (o != 0 && G.CoveringDefender[o] == p) covers = true;
          }
          if (!covers) Dint += seasonGames * l.Interceptions / (l.Games + 0.1) * 0.3;
        }
      }
      const int cd = CoveringDefender();
      const PlayerSeasonStats& cl = LineOf(RealStatSet, def, cd);
      if (cd != 0 && cl.Games > 0) {
        const double p = seasonGames * cl.Interceptions / cl.Games;
        // The defender on the target weighs in twice, here through his own interceptions and below
        // through his coverage against the target's rating. In zone just two thirds of either
        // effect count, because others share the job.
        double f = std::clamp(1 + (p + 0.1) / scale * 0.1, 0.1, 1.5);
        if (Zone()) f = (1 + 2 * f) / 3;
        Dint *= f;
        double g = std::clamp(1 + (G.CoverDefenderPoints - rating * rqf) * 0.1, 0.8, 1.2);
        if (Zone()) g = (1 + 2 * g) / 3;
        Dint *= g;
      }
      if (defTeam.TeamType == "C"sv) Dint *= 0.6;
      // When the target's and the defence's seasons lie five or more years apart, totals are less
      // comparable and are held to 2.5 times the expectation. The floor after it means a defence
      // without interceptions still leaves a tenth of the chance.
      if (std::abs(yt - yd) >= 5) Dint = std::clamp(Dint, 0.25, 2.5 * X);
      Dint = std::max(Dint, 0.1 * X);
      w.DefenderInterceptions = Dint;
      I *= Dint / X;
    }
  }
  // 40. The target's hands against interceptions.
  F.EraLeague = targetLeague;
  // Good hands reduce interceptions. At a quality factor of 1 a rating of 5 is neutral, 9 gives
  // 0.75, and 0 would give 1.71 and is held at 1.3.
  double h = LeagueRules.AlternateReality == 1 ? 7 / (AlternateOf(off, target).ReceivingRating + 2.0)
                                                : 12 / (7 + rating * rqf);
  I *= std::clamp(h, 0.7, 1.3);
}

// ---- Stage 4: pass rush, shares and positions ------------------------------------------------

namespace {

// Asks the lineup rules whether the offensive player in `slot` plays his own position there.
bool PlaysOwnOffensePosition(int player, int slot) {
  // Overwrites the shared position, formation, slot and team fields that the lineup check reads.
  // Callers must be done with the old position label by then. The answer is set to Y first, so the
  // check needs to report only a misplacement.
  Lineup.PlayerOffensePosition = Trim(IdOf(OffSide(), player).OffensePosition);
  Lineup.LineupFormationShown = Game.OffenseFormationTableIndex;
  Lineup.CurrentLineupSlot = slot;
  League.CurrentTeamSlot = OffSide();
  League.CurrentTeamNumber = League.SlotTeamNumber[OffSide()];
  Lineup.PlayingOwnPosition = "Y";
  CheckOffenseSlotPosition();
  return Lineup.PlayingOwnPosition != "N"sv;
}

}  // namespace

void PassResultPassRushStage(PassResultWork& w) {
  GameState& G = Game;
  FormulaState& F = Formulas;
  double& C = w.CompletionRate;
  double& I = w.InterceptionRate;
  double& K = w.SackRate;
  double& R = w.ScrambleRate;
  double& D = F.DumpOffShare;
  const int off = OffSide();
  const std::string offType = League.SlotTeam[off].TeamType;
  const double rating = TargetRating();
  const double rqf = w.ReceivingQualityFactor;
  const std::string depth = TargetDepth();
  if (!CallIs({"SECONDARY"})) {
    // 1-3. The pass rush against the protection.
    const double P = G.DefenseSackPoints;
    // Flattens the extremes of the rush: 4 points count as 3.9 and 23 as 22. Sacks are unchanged
    // at 12; at 18 they grow by 1.3, but on a screen by only 1.13 because of the smaller power.
    // The lower limit of 0 matters, as a negative base has no real value under a fractional power.
    const double t = P < 6 ? 3.5 + (P - 3.5) * 0.8 : P <= 18 ? P : 18 + (P - 18) * 0.8;
    K *= std::pow(std::max(t, 0.0) / 12, CallIs({"SCREEN"}) ? 0.3 : 0.65);
    if (offType == "P"sv || offType == "C"sv) K -= 0.003 * (G.BacksPassBlockPoints - G.BaseBacksPassBlockPoints);
    else if (offType == "D"sv) K -= 0.005 * (G.OffensePassBlockPoints - 33.5);
    // The same rush also pushes the passer to dump off or run, but far more gently: 14.5 is
    // neutral and the factor stays within 0.7 and 1.3. For draft teams poor blocking adds to it.
    const double p = (t + 29) / 3;
    double f = 1;
    if (offType == "P"sv || offType == "C"sv) f = 1 + (p - 14.5) * 0.02;
    else if (offType == "D"sv) f = 1 + (p - 14.5) * 0.03 + (37 - (G.OffensePassBlockPoints + 37) / 2) * 0.03;
    f = std::clamp(f, 0.7, 1.3);
    D *= f;
    R *= f;
    // 4-7. Dump-offs and the coverage on the target.
    if (RouteIs({"FADE"})) D = 0;
    // The coverage that would match this target. A rating of 7 at factor 1 gives 5.9, and a
    // defender of 4 is then held at 0.7, so the passer looks elsewhere less often. The minimum of
    // 2 keeps the quotient tame for poor targets.
    double b = std::max(5 + (rating * rqf - 0.2 - 5) / 2, 2.0);
    if (Lineup.PlayerOffensePosition == "WR"sv) b = std::max(b, 3.5);
    if (Man() || Zone()) D *= std::clamp(G.CoverDefenderPoints / b, 0.7, 1.3);
    if (Man()) K += 0.005 * G.CoverDefenderPoints - 0.005 * rating * rqf;
    if (DepthTight(depth)) {
      if (CallIs({"SCREEN", "SHORT"})) K += 0.01;
      else if (CallIs({"LONG", "FLEAFLKR", "BOMB", "HAILMARY"})) K -= 0.02;
    } else if (DepthDeep(depth)) {
      if (CallIs({"SCREEN", "SHORT"})) K -= 0.02;
      else if (CallIs({"LONG", "FLEAFLKR"})) K += 0.015;
      else if (CallIs({"BOMB", "HAILMARY"})) K += 0.03;
    }
    // 8. Receivers held in to block.
    for (int i = 1; i <= 5; ++i) {
      // Help in protection pays off in sacks and costs targets: two men kept in leave 0.5625 of
      // the sack chance. The loss in completion doubles when a blitz comes.
      if (G.ExtraPassBlockerOn[off][i] != 1) continue;
      K *= 0.75;
      if (G.BlitzerCount > 0) {
        C -= 0.02;
        I += 0.005;
      } else {
        C -= 0.01;
        I += 0.003;
      }
    }
    // 9-13.
    if (G.MustPass == "Y"sv) {
      R = 0, D = 0;
      K += 0.05;
      I += 0.03;
      C -= 0.06;
    }
    if (G.DefensiveCall == "BASIC"sv) K *= 0.93;
    else if (CodeIsOneOf(G.DefensiveCall, {"PASS", "PREVENT"})) K *= 1.03;
    else if (CodeIsOneOf(G.DefensiveCall, {"RUN", "GOALLINE"})) K *= 0.88;
    if (CallIs({"WRPASS", "RBPASS", "TEPASS", "DOUBLEPASS", "PASSTOQB"})) {
      // Trick throws get fixed scramble and dump-off values, so the rush and coverage factors
      // worked out above are dropped for them.
      R = CallIs({"RBPASS"}) ? 0.2 : 0.05;
      D = 0.15;
    } else if (CallIs({"HAILMARY"})) {
      K = 0, R = 0, D = 0;
    }
    if (G.RbWideFlags[1] == 1) K *= 1.2;
    if (G.RbWideFlags[2] == 1) K *= 1.2;
    if (G.PlayAction == "Y"sv) {
      if (CodeIsOneOf(G.DefensiveCall, {"PASS", "PREVENT"})) K *= 1.15;
      else if (!CodeIsOneOf(G.DefensiveCall, {"RUN", "GOALLINE"})) K *= 1.05;
    }
    // 14, 15. The sack floor and the share limits.
    double floor = 0.015;
    if (CallIs({"SCREEN"})) floor = 0.001;
    else if (CallIs({"SHORT"})) floor = 0.01;
    else if (CallIs({"LONG"})) floor = 0.02;
    else if (CallIs({"BOMB", "FLEAFLKR", "HAILMARY"})) floor = 0.025;
    // The floor depends on the call and on the backs who stay in. On a BOMB it is 0.025 with no
    // back blocking and 0.0125 with two. It comes before the line for ODDPASS, whose zeros must
    // stand.
    K = std::min(std::max(K, G.BackfieldSackFloorFactor * floor), 0.35);
    D = std::clamp(D, 0.0, std::max(2 * w.DumpOffSnapshot, 0.0));
    if (CallIs({"ODDPASS"})) K = R = D = 0;
    if (CallIs({"TRICKPASS", "HAILMARY"})) R = D = 0;
  }
  // 16. Position checks of the target and the quarterback.
  const int target = Target();
  if (!CallIs({"DEFLECTL", "DEFLECTQB", "FAKEPASS"})) {
    // The target is checked first and the man in slot 6 second, even if someone else throws. These
    // checks also run for a SECONDARY throw, which skipped everything above.
    if (!PlaysOwnOffensePosition(target, G.BallCarrierSlot)) {
      C *= 0.8;
      I *= 2;
    }
    if (!PlaysOwnOffensePosition(OffenseLineupPlayer(6), 6)) {
      C = std::min(C * 0.8, 0.45);
      I = std::max(I * 2, 0.15);
    }
  }
  const PlayerSeasonStats& tr = TargetLine(RealStatSet);
  // 17. A goal-line fade by a scorer.
  {
    bool doubled = false;
    for (int i = 1; i <= 5; ++i) {
      if (G.DoubledReceivers[i] != 0 && G.DoubledReceivers[i] == G.BallCarrier) doubled = true;
    }
    if (G.YardsToGoal < 4 && !doubled && tr.Receptions > 1 && tr.ReceivingTouchdowns > 1) {
      // The number is drawn only if all tests before it hold, so the dice used depend on the
      // situation. A man with 8 scores on 20 catches gets the bonus when Rnd() falls below 0.4,
      // and only if he averages under 5 yards a catch.
      if (static_cast<double>(tr.ReceivingTouchdowns) / tr.Receptions > Rnd() &&
          static_cast<double>(tr.ReceivingYards) / tr.Receptions < 5) {
        C = std::min(C + 0.5, 0.9);
      }
    }
  }
  // 18-22.
  const int DB = DefensiveBacks();
  // The fake works on defences that expect a run: three backs and a RUN call add 0.13 together.
  // Five backs with a PASS call lose 0.12.
  if (G.PlayAction == "Y"sv) {
    if (G.KeyedRunner > 0) C += 0.05;
    if (w.TargetDoubled == 1) C -= 0.045;
    if (DB == 3) C += 0.04;
    else if (DB == 4) C += 0.01;
    else if (DB > 4) C -= 0.05 * (DB - 4);
    if (G.DefensiveCall == "RUN"sv) C += 0.09;
    else if (CodeIsOneOf(G.DefensiveCall, {"PASS", "PREVENT"})) C -= 0.07;
  }
  if (CallIs({"FLEAFLKR", "REVERSEFLEAFLKR"})) {
    if (G.DefensiveCall == "RUN"sv) C *= 1.2;
    else if (CodeIsOneOf(G.DefensiveCall, {"PASS", "PREVENT"})) C *= 0.8;
    else C *= 0.9;
  }
  if (G.PlayedPassRoute == "LADDER"sv) {
    I *= 1.15;
    C *= 0.9;
  }
  const int passer = Passer();
  if (CallIs({"FAKEPASS-HOLDER"}) && IdOf(off, passer).Holder != 1) {
    C *= 0.7;
    I += 0.1;
  }
  if (CallIs({"WRPASS", "DOUBLEPASS", "RBPASS", "TEPASS", "PASSTOQB"})) {
    C *= 0.9;
    I = std::max(I, 0.15);
  }
  // 23. A target who is no receiver.
  if (!CodeIsOneOf(TrimView(IdOf(off, target).OffensePosition), {"RB", "WR", "TE", "TE-WR", "RB-WR", "QB-WR", "QB-RB"}) &&
      !G.PlayboxState.starts_with("FAKE"sv)) {
    C *= 0.7;
    I *= 1.1;
    if (tr.Receptions == 0) {
      C *= 0.7;
      I *= 1.5;
    }
  }
  // 24-27. Backfield sets and direct snaps.
  if (G.BackfieldSet == 4) C -= 0.05;
  if (G.BackfieldSet == 2 || G.BackfieldSet == 3) {
    C += 0.02;
    I *= 1.25;
    if (Man()) C -= 0.05, I *= 1.3;
    else if (Zone()) C += 0.03, I *= 1.15;
  }
  if (G.DirectSnapSlot > 0) {
    C = C * 0.85 - 0.05;
    if (G.OptionPlay == 1) C -= 0.05;
    if (G.TripleOptionCall == 1) C -= 0.05;
    if (G.RunPassOptionCall == 1) C -= 0.06;
  }
  if (G.BackfieldSet == 1 && TargetLabel() == "RB"sv) C -= 0.05;
  if (G.BackfieldSet == 17) {
    const int first = OffenseLineupPlayer(1);
    if (first != 0 && SeasonYearOf(LineOf(RealStatSet, off, first)) <= 1935) C += 0.08;
    const std::string own = Trim(IdOf(off, target).OffensePosition);
    if (target != 0 && target == first && !CodeIsOneOf(own, {"RB", "RB-WR", "QB-RB"})) C *= 0.9;
    if (target != 0 && target == OffenseLineupPlayer(6) && !CodeIsOneOf(own, {"QB", "QB-WR", "QB-RB"})) C *= 0.9;
  }
  // 28. A quarterback spy.
  const int spy = G.QbSpy[DefSide()];
  // The spy watches the passer and is missing in coverage. If he is also the man on the target,
  // the factors multiply to about 1.64 in man coverage.
  if (spy > 0) {
    C *= 1.05;
    if (CoveringDefender() == spy) {
      C *= 1.25;
      if (Man()) C *= 1.25;
    }
  }
  // 29. A passer who is not the quarterback.
  if (passer != OffenseLineupPlayer(6) && !FakeCall()) {
    if (CodeIsOneOf(depth, {"NORMAL", "DEEP", "LOOSE"})) C *= 0.8;
    else if (DepthTight(depth)) C *= 1.2;
    if (G.DefensiveStyle == "AGGRESSIVE"sv) C *= 1.25;
    else if (G.DefensiveStyle == "CONSERVATIVE"sv) C *= 0.5;
    else if (G.DefensiveStyle == "NORMAL"sv) C *= 0.8;
    if (G.BlitzerCount > 1) C *= 1.1;
  }
  // 30, 31. Shovels and fakes.
  if (RouteIs({"SHOVEL"})) I = 0;
  if (CallIs({"FAKEPASS"})) {
    I = std::max(I, 0.2);
    // A defence watching for the fake leaves at most 0.05 completion and at least 0.6 interception
    // chance. The cap by call in the situation stage then brings the latter down to 0.35.
    if (G.WatchFakePunt == "Y"sv) {
      C = std::min(C * 0.2, 0.05);
      I *= 3;
    }
  } else if (CallIs({"FAKEPASS-HOLDER"})) {
    C = std::clamp(C, 0.15, 0.4);
    I = std::max(I, 0.15);
    if (G.KickDefenseCall == "WATCHFAKES"sv) {
      C = std::min(C * 0.5, 0.05);
      I = std::max(I, 0.2);
    }
  }
}

// ---- Stage 5: situation, weather and blitz ----------------------------------------------------

void PassResultSituationStage(PassResultWork& w) {
  GameState& G = Game;
  FormulaState& F = Formulas;
  double& C = w.CompletionRate;
  double& I = w.InterceptionRate;
  double& K = w.SackRate;
  double& R = w.ScrambleRate;
  double& D = F.DumpOffShare;
  const int off = OffSide(), def = DefSide();
  const int passer = Passer(), target = Target();
  const std::string label = TargetLabel();
  const std::string depth = TargetDepth();
  const double CS = G.CoverageShare, SR = G.SecondaryCoverageRatio;
  const int DL = Linemen(), LB = Linebackers(), DB = DefensiveBacks();
  // 1. Late-game pressure on the passer.
  {
    // Pressure runs from 1 to 4. Fourth down with 200 seconds left in the fourth quarter gives 2 +
    // 1 + 1; a passer rated 8 then gains 0.029 completion, and his interception and sack chances
    // are multiplied by 0.71. Without pressure the sign turns round, so the rating shifts success
    // between situations.
    int U = 0;
    if (G.CurrentDown == 3 || G.CurrentDown == 4) {
      U = G.CurrentDown - 2;
      if (G.GameQuarter > 2 || (G.GameQuarter == 2 && G.QuarterSecondsLeft < 180)) U += 1;
      if (G.GameQuarter > 3 && G.QuarterSecondsLeft < 301) U += 1;
    }
    const double P = TraitsOf(off, passer).QbPressure;
    if (U >= 1) {
      C += (P - 6.5) * 0.01 * U / 2.1;
      const double f = 1 + (6.5 - P) * 0.1 * U / 2.1;
      I *= f;
      K *= f;
    } else {
      C += 0.00333 * (6.5 - P);
      const double f = 1 + 0.0333 * (P - 6.5);
      I *= f;
      K *= f;
    }
  }
  // 2. The zone's strength at the depth of the call.
  if (Zone() && G.DefenseFormation >= 1 && G.DefenseFormation <= DefenseFormationCount) {
    const int f = G.DefenseFormation;
    if (CallIs({"SCREEN", "SHORT"})) C -= 0.002 * League.DefFormationShortCoverage[def][f];
    else if (CallIs({"MEDIUM", "AVERAGE"})) C -= 0.002 * League.DefFormationMediumCoverage[def][f];
    else if (CallIs({"LONG", "BOMB"})) C -= 0.002 * League.DefFormationDeepCoverage[def][f];
  }
  // 3. The front.
  {
    const int team = League.SlotTeamNumber[def];
    const bool middleGuard = team >= 1 && team <= MaxTeamNumber && League.GamePlans[team].MiddleGuard != 0;
    const bool passCall = CodeIsOneOf(G.DefensiveCall, {"PASS", "PREVENT"});
    int n = DL;
    // With a middle guard, five linemen in a pass call count as four for the screen below, worth
    // 0.01 rather than 0.03.
    if (DL == 5 && middleGuard && passCall) n -= 1;
    if (CallIs({"SCREEN"})) C += (n - 3.5) * 0.02;
    if (DL == 5 && middleGuard) C -= passCall ? 0.01 : 0.005;
  }
  // 4, 5. Run support and the defensive style.
  if (G.RunSupport == "OUT") {
    if (RouteIs({"SLANT", "CROSS"})) C *= 1.19, I *= 0.7;
    else if (RouteIs({"OUT", "FLY", "FLAT"})) C *= 0.92, I *= 1.2;
  } else if (G.RunSupport == "IN") {
    if (RouteIs({"SLANT", "CROSS"})) {
      C *= 0.92, I *= 1.1;
      if (RouteIs({"SLANT"})) I *= 1.1;
    } else if (RouteIs({"OUT", "FLY", "FLAT"})) {
      C *= 1.19, I *= 0.7;
    }
  }
  if (G.DefensiveStyle == "AGGRESSIVE") {
    C *= 0.98;
    I = I * 1.1 + 0.005;
  } else if (G.DefensiveStyle == "CONSERVATIVE") {
    C *= 1.1;
    I *= 0.5;
  }
  // 6. Wind.
  {
    if (!SessionActive()) G.WindDirection = Bench.BenchWindDirection;
    const std::string dir = SessionActive() && G.CrossWind == 1 ? "X" : G.WindDirection;
    // The wind divisor falls as throws get longer, so 20 units cost a SCREEN 0.04, a SHORT 0.057
    // and other calls 0.1 when blowing against them. LONG pays a further 0.16. With the wind
    // behind, a LONG keeps a gain of 0.02 and a BOMB still loses 0.06.
    const double V = CallIs({"SCREEN"}) ? 500 : CallIs({"SHORT"}) ? 350 : 200;
    const double W = G.WindSpeed;
    const double longMore = CallIs({"LONG"}) ? 1 : 0, bombMore = CallIs({"BOMB"}) ? 1 : 0;
    if (SameCode(dir, "X")) {
      C -= W / V * 0.5;
      C -= longMore * W / 250 + bombMore * 2 * W / 250;
    } else if (SameCode(dir, "+")) {
      C += W / V;
      C -= longMore * W / 250 + bombMore * 2 * W / 250;
    } else if (SameCode(dir, "-")) {
      C -= W / V;
      C -= longMore * 2 * W / 250 + bombMore * 4 * W / 250;
    }
  }
  // 7. College schedules.
  if (SameCode(LeagueRules.LeagueType, "C")) {
    const double So = League.SlotTeam[off].ScheduleStrength, Sd = League.SlotTeam[def].ScheduleStrength;
    C += 0.03 * (So - Sd);
    I += 0.015 * (So - Sd);
    // The thresholds add up: a strength of 3 meets all three and loses 0.15 + 0.09 + 0.03. The
    // same steps run the other way for the defence, so equal schedules cancel out.
    for (int t : {7, 5, 3}) {
      if (So <= t) {
        C -= (t + 1 - So) * 0.03;
        I -= (t + 1 - So) * 0.003;
      }
      if (Sd <= t) {
        C += (t + 1 - Sd) * 0.03;
        I += (t + 1 - Sd) * 0.003;
      }
    }
  }
  // 8-11. Tempo, no huddle, rest and footing.
  if (G.OffenseTempo == 1) {
    I = I * 1.25 + 0.01;
    C -= 0.06;
  } else if (G.OffenseTempo == 3) {
    I = I * 1.15 + 0.01;
    C -= 0.03;
  }
  if (G.NoHuddleOn == "Y" && OffenceOptionCounts()) {
    I = I * 1.05 + 0.005;
    C -= 0.05;
  }
  for (int p : {passer, target}) {
    if (p != 0 && League.RestPlaysLeft[off][p] > 0) {
      C *= 0.9;
      I *= 1.2;
    }
  }
  C += G.FootingModifier / 15;
  // 12. Home field.
  {
    const double h = HomeFieldLevel();
    if (!SessionActive()) {
      if (Bench.BenchOffenseAtHome == 0) C -= h / 3 * 0.01;
      else if (Bench.BenchOffenseAtHome == 1) C += h / 3 * 0.01;
    } else if (LeagueRules.HomeFieldAdvantage != 0) {
      // Side 2 is the home side. A level of 3 moves each side by 0.01, a gap of 0.02 between them;
      // playoff games, and league games past the real season's length, double that.
      const bool home = off == 2;
      C += (home ? 1 : -1) * h / 3 * 0.01;
      const TeamRecord& t = League.SlotTeam[off];
      const double played = t.Wins + t.Losses + t.Ties;
      if (SameCode(Session.PlayoffGame, "Y") ||
          (SameCode(Session.GameType, "L") && played + 1 > League.RealSeasonGames[off])) {
        if (home) C += 0.01, I *= 0.9;
        else C -= 0.01, I *= 1.1;
      }
    }
  }
  // 13. The fade.
  Lineup.PlayerOffensePosition = label;
  if (RouteIs({"FADE"})) {
    C *= 0.8;
    if (SameCode(label, "RB")) C *= 0.8;
    // The fade fits a short field only. From the 5, a chance of 0.6 becomes 0.6 x 0.8 - 0.05 =
    // 0.43, before support and coverage are applied.
    C -= 0.01 * G.YardsToGoal;
    if (G.RunSupport == "OUT") C *= 0.7;
    else if (G.RunSupport == "IN") C *= 1.2;
    if (Man()) C *= 1.1;
    else if (Zone()) C *= 0.8;
  }
  // 14, 15. Disguise; screens against the front.
  if (G.BlitzDisguiseOption == 2) C += 0.02;
  else if (G.BlitzDisguiseOption == 1) C += 0.01;
  if (G.ShownCoverageDepth != 0) C += 0.04;
  if (CallIs({"SCREEN"})) {
    if (DL == 3) C -= 0.03;
    else if (DL == 4) C += 0.03;
  }
  // 16. The blitz and its answers.
  {
    const int B = G.BlitzerCount, LBB = G.LinebackerBlitzers, OLB = G.OutsideLinebackerBlitzers,
              ILB = G.InsideLinebackerBlitzers;
    if (B <= 0) {
      C += G.DefenseEraPassFactor * 0.003;
      I -= G.DefenseEraPassFactor * 0.001;
    } else {
      I += 0.007 * B;
      C -= 0.017 * G.PassRushPressure;
      if (CallIs({"SCREEN"})) {
        C += 0.06 * LBB;
        if (SameCode(label, "WR")) C += 0.05 * OLB;
      } else if (CallIs({"SHORT"})) {
        C += 0.01 * B;
        if (RouteIs({"SHOVEL"})) C += 0.02 * LBB;
        else if (RouteIs({"FLAT"})) C += 0.04 * OLB;
        else if (RouteIs({"QUICK"})) {
          C += 0.03 * OLB;
          if (G.CornerBlitz == "Y") C += 0.05;
        }
      } else if (CallIs({"MEDIUM"})) {
        C -= 0.03 * B;
      } else if (CallIs({"LONG"})) {
        C -= 0.04 * B;
      } else if (CallIs({"BOMB"})) {
        C -= 0.06 * B;
      }
      const int ytg = G.YardsToGoal;
      const double g = ytg <= 9 ? 0.3 : ytg <= 19 ? 0.5 : ytg <= 29 ? 0.7 : 1;
      // Runs once for a safety blitz and again for a corner blitz. With no back left to pick the
      // blitzer up and nobody kept in, each costs 0.07 away from the goal; near it the second part
      // shrinks to 0.3.
      const auto backBlitz = [&] {
        if (w.ReceiversHeldIn == 0) {
          C -= 0.01;
          I += 0.005;
        }
        C -= 0.03 * g * (2 - G.BackfieldBlockers);
        I += 0.005 * g * (2 - G.BackfieldBlockers);
      };
      if (G.SafetyBlitz == "Y") backBlitz();
      if (G.CornerBlitz == "Y") backBlitz();
      const int cd = CoveringDefender();
      // If the man on the target is the one blitzing, the target is open. His coverage points were
      // already 0 from set-up; this adds the gain for the free receiver.
      if (cd != 0 && G.BlitzFlags[cd] == 1) {
        if (Man()) C += 0.15, I *= 0.2;
        else if (Zone()) C += 0.05, I *= 0.5;
      }
      if (!CallIs({"SCREEN"})) {
        // These halvings stack. When everyone behind the line comes, the first two both apply and
        // leave a quarter, since few are left to catch the ball.
        if (B >= LB + DB) I *= 0.5;
        if (B >= LB + DB - 1) I *= 0.5;
        if (G.OtherBlitzers >= DB) I *= 0.5;
        if (G.OtherBlitzers >= DB - 1) I *= 0.5;
      }
      if (CallIs({"MEDIUM", "SHORT", "AVERAGE"})) {
        if (RouteIs({"OUT", "FLY", "FLAT"})) {
          C += 0.02 * OLB;
        } else if (RouteIs({"IN", "CROSS", "SLANT"})) {
          C += 0.02 * ILB;
        } else if (RouteIs({"HITCH"})) {
          if (SameCode(label, "WR") || (SameCode(label, "TE") && TargetWideEnd())) C += 0.01 * OLB;
          else if (SameCode(label, "TE")) C += 0.01 * ILB;
          else if (SameCode(label, "RB") && TargetWideBack()) C += 0.02 * OLB;
          else if (SameCode(label, "RB")) C += 0.02 * ILB;
        }
      }
    }
  }
  // 17, 18.
  if (!FakeCall() && DepthTight(depth)) {
    if (G.CurrentDown == 3) C -= 0.01;
    else if (G.CurrentDown == 4) C -= 0.05;
  }
  if (SameCode(label, "RB")) {
    if (TargetWideBack()) G.CoverageShare *= 0.9;
    else if (CallIs({"SCREEN", "SHORT"})) G.CoverageShare *= 0.5;
    else if (CallIs({"LONG", "BOMB"})) G.CoverageShare *= 0.7;
  }
  // 19. Coverage depth against the depth of the call.
  {
    const bool tight = DepthTight(depth), deep = DepthDeep(depth), plus = G.RoutePlusOption == 1;
    // The first pair applies whenever the depth fits, the second pair only with the route option
    // on. A SHORT into tight coverage at full share loses 0.09, and the option gives back 0.06.
    const auto apply = [&](double c, double i, double pc, double pi) {
      C += c;
      I *= i;
      if (plus) {
        C += pc;
        I *= pi;
      }
    };
    if (CallIs({"SCREEN"})) {
      if (tight) apply(-0.15 * CS, 1 + 0.1 * CS, 0, 1);
      else if (deep) apply(0.05 * CS, 1 - 0.3 * CS, 0, 1);
    } else if (CallIs({"SHORT"})) {
      if (tight) apply(-0.09 * CS, 1 + 0.05 * CS, 0.06 * CS, 1 - 0.015 * CS);
      else if (deep) apply(0.15 * CS, 1 - 0.5 * CS, 0, 1);
    } else if (CallIs({"LONG"})) {
      if (tight) apply(0.11 * SR, 1 - 0.1 * SR, 0.02 * SR, 1 - 0.025 * SR);
      else if (deep) apply(-0.11 * SR, 1 + 0.4 * SR, -0.03 * SR, 1 + 0.13 * SR);
    } else if (CallIs({"BOMB", "FLEAFLKR", "HAILMARY"})) {
      if (tight) apply(0.14 * SR, 1 - 0.3 * SR, 0.0225 * SR, 1 - 0.075 * SR);
      else if (deep) apply(-0.17 * SR, 1 + 0.5 * SR, -0.045 * SR, 1 + 0.125 * SR);
    } else if (CallIs({"MEDIUM"})) {
      if (tight) apply(0, 1, 0.028 * SR, 1 - 0.025 * SR);
      else if (deep) apply(0, 1, -0.03 * SR, 1 + 0.1 * SR);
    }
  }
  // 20-23.
  if (RouteIs({"SLUGO"})) {
    C -= 0.08;
    I += 0.01;
    if (DepthTight(depth)) C += 0.1 * SR, I -= 0.01;
    else if (DepthDeep(depth)) C -= 0.15 * SR, I += 0.025;
  }
  if (RouteIs({"QUICK"})) {
    // Quick throws depend heavily on the cushion: tight coverage takes up to three times what
    // loose coverage gives.
    if (DepthTight(depth)) C -= 0.45 * CS, I += 0.02;
    else if (DepthDeep(depth)) C += 0.15 * CS, I -= 0.015;
  }
  if (DL == 2) {
    K *= 0.7;
    if (CallIs({"SHORT"})) C -= 0.01;
    else if (CallIs({"LONG"})) C += 0.03;
    else if (CallIs({"BOMB"})) C += 0.04;
    else if (!CallIs({"SCREEN"})) C += 0.02;
  }
  if (DL < 4 && G.BlitzerCount == 0 && !FakeCall()) {
    if (G.DefenseSackPoints <= 3) C += 0.03, I *= 0.7;
    else if (G.DefenseSackPoints == 4) C += 0.02, I *= 0.8;
    else if (G.DefenseSackPoints == 5) C += 0.01, I *= 0.9;
  }
  // 24. The defensive call against the call.
  if (!CallIs({"FAKEPASS"})) {
    const bool screen = CallIs({"SCREEN"});
    const GameCode& dc = G.DefensiveCall;
    if (SameCode(dc, "BASIC")) {
      if (screen) C -= 0.06, I *= 1.05;
      else C += 0.01, I *= 0.95;
    } else if (SameCode(dc, "PASS") || SameCode(dc, "PREVENT")) {
      if (screen) {
        C += 0.04, I *= 0.6;
      } else {
        // With just three backs on the field a PASS call has little to work with, so only a fifth
        // of its completion loss is charged.
        const double d = DB == 3 ? 0.2 : 1;
        C -= 0.06 * d;
        I = I * 1.25 + 0.005 * d;
      }
    } else if (SameCode(dc, "RUN")) {
      if (screen) C -= 0.18, I = I * 1.2 + 0.01;
      else C += 0.05, I = I * 0.7 - 0.005;
    } else if (SameCode(dc, "GOALLINE")) {
      if (screen) C -= 0.18, I = I * 1.2 + 0.01;
      else if (CallIs({"SHORT"})) C -= 0.05;
      else if (CallIs({"BOMB", "HAILMARY", "FLEAFLKR", "REVERSEFLEAFLKR"})) C += 0.09;
      else C += 0.08;
    }
  }
  // 25, 26. Floors of the interception chance.
  R = std::max(R, 0.0);
  C = std::max(C, 0.0);
  if (G.BlitzerCount < LB + DB) {
    if (RouteIs({"QUICK"})) I *= 0.8;
    else if (RouteIs({"FLAT"})) C -= 0.01, I *= 0.8;
    else if (RouteIs({"OUT"})) C -= 0.015, I *= 0.9;
    else if (RouteIs({"FLY"})) I *= 1.05;
    else if (RouteIs({"HITCH"})) I *= 0.95;
    else if (RouteIs({"CROSS", "POST"})) C += 0.01, I *= 1.03;
    else if (RouteIs({"SLANT"})) I *= 1.08;
    if (G.DefensiveStyle == "CONSERVATIVE") F.InterceptionSnapshot *= 0.2;
    if (G.CoverDefenderOutOfPosition == 1) {
      if (Zone()) F.InterceptionSnapshot *= 0.8;
      else if (Man()) F.InterceptionSnapshot *= 0.4;
    }
    // The expectation is worked out only in the coverage stage and not for fakes or SECONDARY
    // throws. A value below 1 is replaced so that the next line can divide; with no defender total
    // the floor then comes out at 0.
    if (F.ExpectedTeamInterceptions < 1) F.ExpectedTeamInterceptions = 9;
    const double r = w.DefenderInterceptions / F.ExpectedTeamInterceptions;
    double k = 0.2;
    if (CallIs({"SCREEN"})) k = 0.05;
    else if (CallIs({"SHORT"})) k = 0.1;
    else if (CallIs({"LONG"})) k = 0.3;
    else if (CallIs({"BOMB"})) k = 0.4;
    // The floor ties the chance to the passer's own early rate and to this defence: a snapshot of
    // 0.03, a ratio of 1.2 and LONG give 0.3 x 0.03 x 1.2 = 0.0108. The snapshot was scaled in
    // place above, so its original value is no longer available.
    I = std::max(I, k * F.InterceptionSnapshot * r);
  }
  // 27. Caps and clamps.
  F.CompletionCeiling = std::min(F.CompletionCeiling * 1.2, 0.95);
  C = std::min(C, F.CompletionCeiling);
  C = std::max(C, 0.0);
  I = std::max(I, 0.0);
  K = std::max(K, 0.0);
  R = std::clamp(R, 0.0, 0.2);
  D = std::min(D, 0.8);
  K = std::min(K, 0.35);
  // The dump-off gives way when the three shares exceed 0.9. It cannot become negative by this,
  // since scrambles are at most 0.2 and sacks at most 0.35, which leaves it 0.35 or more.
  if (R + D + K > 0.9) D = 0.9 - R - K;
  // 28, 29. The target's route range.
  const PlayerSeasonStats& tr = TargetLine(RealStatSet);
  // From here on the era year is the target's, with 2007 where no season is stored.
  F.EraYear = tr.SeasonYearOffset == 0 ? 2007 : SeasonYearOf(tr);
  F.EraLeague = LeagueOf(IdOf(off, passer));
  {
    const int range = target ? League.ReceiverRouteRange[off][target] : 0;
    // A range team load has not set (0) is not judged.
    if (CallIs({"SHORT"}) && tr.ReceivingLong < 10) C *= 0.9;
    if (range >= 1 && range <= 5) {
      if (CallIs({"MEDIUM"}) && range < 2) C -= 0.06;
      if (CallIs({"LONG"})) {
        // Each step of range missing for the depth costs 0.06: a receiver of range 1 loses 0.12 on
        // LONG and 0.18 on BOMB.
        if (range < 3) C -= 0.06 * (3 - range);
        if (range == 5) C += 0.03;
      }
      if (CallIs({"BOMB", "FLEAFLKR", "HAILMARY"})) {
        if (range < 4) C -= 0.06 * (4 - range);
        if (range == 5) C += 0.03;
      }
    }
  }
  // 30-34.
  double cap = 0.35;
  if (CallIs({"SCREEN"})) cap = 0.1;
  else if (CallIs({"SHORT"})) cap = 0.15;
  else if (CallIs({"MEDIUM"})) cap = 0.2;
  else if (CallIs({"LONG"})) cap = 0.25;
  else if (CallIs({"BOMB", "HAILMARY", "FLEAFLKR"})) cap = 0.3;
  I = std::min(I, cap);
  if (CallIs({"HAILMARY"})) {
    C = std::max(C, 0.002);
    I = std::max(I, 0.05);
  }
  if (passer != 0 && passer == OffenseLineupPlayer(6) && TrimView(IdOf(off, passer).OffensePosition) == "QB"sv) {
    double k = 0.02;
    if (CallIs({"SCREEN"})) k = 0.45;
    else if (CallIs({"SHORT"})) k = 0.35;
    else if (CallIs({"MEDIUM"})) k = 0.25;
    else if (CallIs({"LONG"})) k = 0.15;
    else if (CallIs({"BOMB"})) k = 0.05;
    // However bad the match-up, a listed quarterback in slot 6 keeps a share of the era's rate:
    // with 57% and a SHORT call at least 0.2.
    C = std::max({C, w.EraCompletionTarget * k, 0.01});
  }
  if (RouteIs({"FADE"})) C = std::min(C, G.YardsToGoal <= 5 ? 0.5 : G.YardsToGoal <= 10 ? 0.55 : 0.6);
  C = std::clamp(C, 0.0, 0.95);
  // Completion yields to interception, so at least 0.05 stays for the incomplete pass.
  if (C + I > 0.95) C = 0.95 - I;
  // 35-37.
  if (CallIs({"DEFLECTL", "DEFLECTQB"})) {
    R = D = K = 0;
    C = 0.1;
    I = 0.1;
  } else if (CallIs({"SPIKE"})) {
    // With all chances at 0 only the incomplete pass is left, which is what a spike is.
    R = D = K = C = I = 0;
  } else if (CallIs({"PASSTOQB"})) {
    D = 0;
  }
  if (G.RoutePlusOption == 1) {
    if (CallIs({"SHORT"})) C -= 0.02, I += 0.001;
    else if (CallIs({"MEDIUM"})) C -= 0.02, I += 0.01;
    else if (CallIs({"LONG"})) C -= 0.02, I += 0.003;
    else if (CallIs({"BOMB"})) C -= 0.02, I += 0.004;
  }
  for (int i = 1; i <= 5; ++i) {
    const int p = G.DoubledReceivers[i];
    if (p == 0) continue;
    // Doubling the target raises the interception chance by the size of the percentage, sign
    // ignored: 25 gives a factor of 1.3. Someone else being doubled lowers it by a quarter if the
    // target is free.
    if (p == G.BallCarrier) I *= 1 + 0.3 * std::abs(target ? League.DoubleCoveredPercent[off][target] : 0) / 25.0;
    else if (w.TargetDoubled == 0) I *= 0.75;
  }
  // 38. An era entry with no completions per game.
  F.EraLeague = LeagueOf(IdOf(off, target));
  const int year = SeasonYearOf(tr);
  // The range tests guard the table index. The entry is changed in the shared era table, so the 40
  // remains for all later readers and not just for this play.
  if (F.EraLeague >= 1 && F.EraLeague <= EraLastLeague && year >= 0 && year <= EraLastYear &&
      Era.EraCompletionsPerGameScaled[F.EraLeague][year] < 1) {
    Era.EraCompletionsPerGameScaled[F.EraLeague][year] = 40;
  }
}

}  // namespace gv
