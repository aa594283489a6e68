/*
 * Settles a snap from the called play to the seconds it uses. ResolveSnapOutcome sends a run to
 * ResolveRun and loops over pass results until one of them ends the play; RunAfterTheSnap then
 * reads the yards, result codes and flags it left to build narration, fumble, injuries, fouls and
 * time. The steps hand data on through the shared Game and Formulas objects rather than return
 * values, so their order matters. In a shown game the formulas first run once against a baseline
 * defence, and the difference from the real run goes to the play analysis.
 */
#include "engine/SnapResolution.h"

#include <algorithm>
#include <string_view>

#include "engine/AfterSnapFouls.h"
#include "engine/InjuredPlayers.h"
#include "engine/DownAndDistance.h"
#include "engine/EngineHooks.h"
#include "engine/GameSnapshot.h"
#include "engine/PassDetail.h"
#include "engine/PlayClock.h"
#include "engine/PlayLines.h"
#include "engine/PlayLog.h"
#include "engine/SnapHelpers.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/RunFormula.h"
#include "session/GameWindowState.h"
#include "narration/NarrationLines.h"
#include "narration/PlayNarration.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"

namespace gv {

// Codes are compared with literals of known length: a length check first, no strlen.
using namespace std::string_view_literals;

using namespace snap;

namespace {

// A copy of the defence's call. A field added here must also be added to
// SaveDefenseCallForBaseline and RestoreSavedDefenseCall. QbSpy keeps just the entry of the side
// on defence, so DefenseSide has to be the same when saving and restoring.
struct SavedDefenseCall {
  int32_t DefenseFormation = 0;
  std::string DefensiveCall, CoverageType, CoverageDepth, DefensiveRunFocus, RunSupport, DefensiveStyle;
  int32_t QbSpy = 0, BlitzerCount = 0, KeyedRunner = 0, BlitzDisguiseOption = 0, CoverDeepRemainder = 0;
  int32_t RunSupportOn = 0, ShownCoverageDepth = 0;
  OneBased<int32_t, RosterSize> BlitzFlags;
  OneBased<int32_t, 5> DoubledReceivers;
  OneBased<int16_t, RosterSize> CoveringDefender;
};

// There is a single slot: a second save overwrites the first, so a save and its restore must not
// be nested inside another pair.
SavedDefenseCall& Saved() {
  static SavedDefenseCall saved;
  return saved;
}

// The play in progress is PlayCount + 1, so the first play has index 1; the clamp keeps a bad
// count inside the arrays.
int CurrentPlay() { return std::clamp(Game.PlayCount + 1, 1, MaxPlaysPerGame + 1); }
int AnalysisPlay() { return std::clamp(Game.PlayCount + 1, 1, MaxGamePlays); }

std::string LastName(int side, int p) { return ValidRosterSlot(p) && ValidSide(side) ? RTrim(League.PlayerLastNames[side][p]) : ""; }

// Runs `estimate` against the baseline defence for the play-analysis box only. A shown game
// and an instant one must play alike, so its draws come from the display's dice and every
// game and formula value is put back as it was found; `estimate` keeps what it needs in
// its own variables.
template <class Estimate>
void RunBaselineEstimate(Estimate&& estimate) {
  // Whole copies are taken before the baseline call is set, because the assignments at the end
  // undo whatever the estimate wrote, the PlayAnalysis entries in Game included.
  const GameState savedGame = Game;
  const FormulaState savedFormulas = Formulas;
  {
    DrawFromPresentationScope displayDice;
    SaveDefenseCallForBaseline();
    Engine.SetBaselineDefenseForAnalysis();
    Game.PlayAnalysisActive = 1;
    estimate();
    Game.PlayAnalysisActive = 0;
    Engine.RestoreDefenseCallAfterAnalysis();
  }
  Game = savedGame;
  Formulas = savedFormulas;
}

// A factor for the rushing average: a rating of 110 gives 1.1. With alternate reality off, or an
// invalid slot, the factor 1 leaves the average unchanged.
double MainPercent(int p) {
  if (LeagueRules.AlternateReality != 1 || !ValidRosterSlot(p)) return 1;
  return League.AlternateRealityRatings[Game.OffenseSide][p].RushAveragePercent / 100.0;
}

void ResolveRun() {
  GameState& g = Game;
  const int runner = g.BallCarrier;
  const PlayerSeasonStats& real = RealLine(g.OffenseSide, runner);
  g.FumbleResult = "N";
  if (g.TouchdownScored != "Y"sv && g.SafetyScored != "Y"sv)
    g.FumbleResult = Engine.RollFumble(real.Fumbles, real.RushAttempts, real.Receptions, real.PuntReturns,
                                       real.KickReturns, real.TimesSacked);
  if (g.YardsGained >= g.YardsToGoal || g.OffensePlayCall == "TAKESAFETY"sv || g.SafetyScored == "Y"sv) g.FumbleResult = "N";
  // Yards per attempt scaled by the runner's factor: 1000 yards on 200 attempts give 5.0, and 5.5
  // at 110 percent. A runner without attempts gets 0 instead of a division by zero.
  const auto inputs = [&] {
    g.ComputedStatValue = real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
    g.ComputedStatValue *= MainPercent(runner);
    g.PlayerSeasonLong = real.RushLong;
  };
  inputs();
  double baseAverage = 0, baseGain = 0, baseFirst = 0, baseTd = 0;
  const bool shown = !Instant();
  // The estimate comes before the real formula so that Formulas ends up holding the real play's
  // values. Its results go into locals, since Formulas is put back when the estimate ends.
  if (shown)
    RunBaselineEstimate([&] {
      ComputeRunYards(g.ComputedStatValue, g.PlayerSeasonLong);
      baseAverage = Formulas.LastRunAverageGain;
      baseGain = Formulas.RunGainPercent;
      baseFirst = Formulas.RunFirstDownPercent;
      baseTd = Formulas.TouchdownChance;
    });
  inputs();
  g.YardsGained = ComputeRunYards(g.ComputedStatValue, g.PlayerSeasonLong);
  if (shown) {
    const int n = CurrentPlay();
    // A positive difference means the run did better against the actual call than against the
    // baseline defence.
    g.PlayAnalysisAverageDiff[n] = Formulas.LastRunAverageGain - baseAverage;
    g.PlayAnalysisGainDiff[n] = Formulas.RunGainPercent - baseGain;
    g.PlayAnalysisRunTdDiff[n] = Formulas.TouchdownChance - baseTd;
    g.PlayAnalysisFirstDownDiff[n] = Formulas.RunFirstDownPercent - baseFirst;
  }
  g.TacklerRosterSlot = Engine.FindTackler(g.OffensePlayCall);
  // The second roll is drawn only when the gain reaches the threshold, so swapping the two tests
  // would change the sequence of dice. A first roll of 3 asks for at least 7 yards.
  if (g.YardsGained >= RandomRoll(5) + 4 && RandomRoll(10) < 9) Engine.PickBigHoleBlocker();
  if (g.YardsGained < 2 && RandomRoll(10) < 9) Engine.PickBadRunBlocker();
}

// Yards the ball travels before it is picked off, chosen by call. The usual pattern is pass depth
// plus one roll minus another, with a floor: on LONG, depth 20 with rolls of 7 and 2 gives 25,
// while depth 8 with the same rolls is lifted to 15.
int InterceptionAirYards() {
  GameState& g = Game;
  const std::string& c = g.OffensePlayCall;
  int air;
  bool bonus = false;
  if (c == "SCREEN"sv) {
    air = std::max(-5, RandomRoll(3) - RandomRoll(3));
    // Inside the offence's own 5 a throw of up to 5 yards backwards could land behind its goal
    // line, so the distance is fixed at 1.
    if (g.YardsToGoal > 95) air = 1;
    if (g.PassRoute == "SHOVEL"sv) air = 0;
  } else if (c == "SHORT"sv) {
    air = std::max(3, g.PassDepth + RandomRoll(6) - RandomRoll(4));
    if (g.PassRoute == "FLAT"sv) air = RandomRoll(3);
  } else if (c == "LONG"sv || c == "FLEAFLKR"sv || c == "REVERSEFLEAFLKR"sv) {
    air = std::max(15, g.PassDepth + RandomRoll(10) - RandomRoll(5));
    bonus = c == "LONG"sv;
  } else if (c == "BOMB"sv) {
    air = std::max(30, g.PassDepth + RandomRoll(10) - RandomRoll(7));
    bonus = true;
  } else if (c == "HAILMARY"sv) {
    // Aimed at the goal line instead of the pass depth: 50 yards out with rolls of 6 and 2 gives
    // 54. From 20 yards out the floor still gives 35, which ResolveInterception then cuts back to
    // the field.
    air = std::clamp(g.YardsToGoal + RandomRoll(9) - RandomRoll(4), 35, 65);
  } else if (c == "SEAM"sv || c == "ISOLATE"sv) {
    air = std::max(4, g.PassDepth + RandomRoll(6) - RandomRoll(5));
    bonus = true;
  } else {
    air = std::max(5, g.PassDepth + RandomRoll(8) - RandomRoll(6));
    bonus = true;
  }
  if (bonus && RandomRoll(4) == 1) air += RandomRoll(10);
  // Repeated after the bonus so that a shovel route stays at 0 under any call.
  if (g.PassRoute == "SHOVEL"sv) air = 0;
  return air;
}

// Order matters here: air yards, interceptor, possible lateral, return, then flags and fumble. The
// snapshot is taken first, while Game still holds the state before the turnover.
void ResolveInterception(int passer) {
  GameState& g = Game;
  if (!Instant()) {
    Game.SavedGameLabel = "TURNOVER";
    SaveGameSnapshot();
  }
  g.PassAirYards = InterceptionAirYards();
  Engine.FindInterceptor();
  // Keeps the catch near the goal line when the throw is too long. With 10 yards to go to the goal
  // and a roll of 2, anything above 12 is replaced by 10 plus a new roll.
  if (g.PassAirYards > g.YardsToGoal + RandomRoll(3)) g.PassAirYards = g.YardsToGoal + RandomRoll(6);
  // The typed distance replaces the drawn one after the cap, so the cap does not alter it.
  if (ManualEntryOn()) g.PassAirYards = static_cast<int32_t>(RoundEven(Val(ManualEntry.InterceptionAirYardsText)));
  g.InterceptionLateralPlayer = 0;
  if (RandomRoll(20) == 1 && g.PassAirYards > RandomRoll(10) + 10) {
    // Counts back from slot 11: a roll of 1 gives slot 11, a roll of 4 gives slot 8. The roll's
    // size is at least 1 even without backs, and drawing the interceptor himself means no lateral,
    // which is stored as 0.
    const int player = DefenseSlotPlayer(12 - RandomRoll(std::max(1, DefenseBacks())));
    if (player != g.InterceptorSlot) g.InterceptionLateralPlayer = player;
  }
  const int returner = g.InterceptionLateralPlayer != 0 ? g.InterceptionLateralPlayer : g.InterceptorSlot;
  const PlayerSeasonStats& line = RealLine(g.DefenseSide, returner);
  // The return average belongs to the man who ends up with the ball, so after a lateral it is the
  // second player's: 60 yards on 3 interceptions give 20.
  g.ComputedStatValue = line.Interceptions > 0 ? static_cast<double>(line.InterceptionYards) / line.Interceptions : 0;
  g.InterceptionReturnYards = Engine.ComputeInterceptionReturnYards(g.ComputedStatValue);
  // The sum tells how far behind the goal line the return ends. A catch 5 yards deep (air 15, goal
  // 10) returned 6 yards gives -1 and is downed with no return; 7 yards give -2 and the return
  // stands.
  const bool downedInEndZone = g.PassAirYards - g.YardsToGoal - g.InterceptionReturnYards >= -1;
  if (downedInEndZone) g.InterceptionReturnYards = 0;
  SetInterceptionPassFlags(passer);
  g.InterceptorName = LastName(g.DefenseSide, g.InterceptorSlot);
  g.SafetyScored = "N";
  // No fumble is rolled when the ball was downed in the end zone, nor from the fifth period on
  // under college or high school rules.
  const bool noFumble = downedInEndZone || (g.GameQuarter >= 5 && CollegeOrHighSchool());
  if (g.TouchdownScored != "Y"sv && !noFumble) {
    if ((RandomRoll(100) == 1 && g.QuarterSecondsLeft >= 30) || (line.Fumbles > 0 && RandomRoll(3) == 1)) {
      g.FumbleResult = "Y";
      g.PenaltyAllowed = 0;
    }
  }
}

// The cases run from most to least specific. Manual entry and the trick passes already carry their
// thrower in PasserSlot, so it is returned as it stands; a direct snap names its own slot, and
// otherwise slot 6 of the offence throws.
int Passer() {
  GameState& g = Game;
  const std::string& c = g.OffensePlayCall;
  if (ManualEntryOn()) return g.PasserSlot;
  if (c == "RBPASS"sv || c == "FAKEPASS"sv || c == "WRPASS"sv || c == "TEPASS"sv || c == "DOUBLEPASS"sv || c == "PASSTOQB"sv)
    return g.PasserSlot;
  if (c == "FAKEPASS-HOLDER"sv) return League.HolderPlayer[g.OffenseSide];
  if (g.DirectSnapSlot >= 1) return OffenseSlotPlayer(g.DirectSnapSlot);
  return OffenseSlotPlayer(6);
}

void ResolveCompletion(int passer) {
  GameState& g = Game;
  const PlayerSeasonStats& p = RealLine(g.OffenseSide, passer);
  // A passer without completions gets an average of 7.0, which also avoids dividing by zero.
  g.ComputedStatValue = p.PassCompletions > 0 ? static_cast<double>(p.PassYards) / p.PassCompletions : 7.0;
  if (LeagueRules.AlternateReality == 1 && ValidRosterSlot(passer))
    g.ComputedStatValue *= League.AlternateRealityRatings[g.OffenseSide][passer].PassAveragePercent / 100.0;
  // Capped after the percentage is applied, so one long completion cannot set a back's average: 40
  // yards on a single completion counts as 15.
  if (g.OffensePlayCall == "RBPASS"sv) g.ComputedStatValue = std::min(g.ComputedStatValue, 15.0);
  g.PlayerSeasonLong = RealLine(g.OffenseSide, g.BallCarrier).ReceivingLong;
  g.YardsGained = Engine.ComputePassYards(g.ComputedStatValue, g.PlayerSeasonLong);
  // The ball cannot have been thrown farther than the play gained: depth 12 on an 8-yard
  // completion becomes 8. Screens keep their depth.
  if (g.OffensePlayCall != "SCREEN"sv && g.YardsGained < g.PassDepth) g.PassDepth = g.YardsGained;
  g.TacklerRosterSlot = Engine.FindTackler(g.OffensePlayCall);
  SetCompletionPassFlags(passer);
}

void ResolveSack() {
  GameState& g = Game;
  g.YardsGained = Engine.ComputeSackYards(g.OffensePlayCall);
  Engine.FindSacker();
  Engine.PickPassPlayBlocker();
  if (RandomRoll(100) < 99) g.QbPressured = "Y";
}

// Turns a pass whose passer runs into a scramble run.
void StartScramble(int passer) {
  GameState& g = Game;
  g.BallCarrier = passer;
  // The new category and call send the next round of the loop in ResolveSnapOutcome into
  // ResolveRun, with the passer as ball carrier.
  g.PlayCategory = 1;
  g.OffensePlayCall = "SCRAMBLE";
  g.FumbleResult = "N";
  g.FumbleReturnYards = 0;
  if (RandomRoll(10) < 9) g.QbPressured = "Y";
}

}  // namespace

void SaveDefenseCallForBaseline() {
  const GameState& g = Game;
  SavedDefenseCall& s = Saved();
  s.DefenseFormation = g.DefenseFormation;
  s.DefensiveCall = g.DefensiveCall;
  s.CoverageType = g.CoverageType;
  s.CoverageDepth = g.CoverageDepth;
  s.DefensiveRunFocus = g.DefensiveRunFocus;
  s.RunSupport = g.RunSupport;
  s.DefensiveStyle = g.DefensiveStyle;
  s.QbSpy = ValidSide(g.DefenseSide) ? g.QbSpy[g.DefenseSide] : 0;
  s.BlitzerCount = g.BlitzerCount;
  s.BlitzFlags = g.BlitzFlags;
  s.KeyedRunner = g.KeyedRunner;
  s.DoubledReceivers = g.DoubledReceivers;
  s.BlitzDisguiseOption = g.BlitzDisguiseOption;
  s.CoverDeepRemainder = g.CoverDeepRemainder;
  s.RunSupportOn = g.RunSupportOn;
  s.CoveringDefender = g.CoveringDefender;
  s.ShownCoverageDepth = g.ShownCoverageDepth;
}

void RestoreSavedDefenseCall() {
  GameState& g = Game;
  const SavedDefenseCall& s = Saved();
  g.DefenseFormation = s.DefenseFormation;
  g.DefensiveCall = s.DefensiveCall;
  g.CoverageType = s.CoverageType;
  g.CoverageDepth = s.CoverageDepth;
  g.DefensiveRunFocus = s.DefensiveRunFocus;
  g.RunSupport = s.RunSupport;
  g.DefensiveStyle = s.DefensiveStyle;
  if (ValidSide(g.DefenseSide)) g.QbSpy[g.DefenseSide] = s.QbSpy;
  g.BlitzerCount = s.BlitzerCount;
  g.BlitzFlags = s.BlitzFlags;
  g.KeyedRunner = s.KeyedRunner;
  g.DoubledReceivers = s.DoubledReceivers;
  g.BlitzDisguiseOption = s.BlitzDisguiseOption;
  g.CoverDeepRemainder = s.CoverDeepRemainder;
  g.RunSupportOn = s.RunSupportOn;
  g.CoveringDefender = s.CoveringDefender;
  g.ShownCoverageDepth = s.ShownCoverageDepth;
}

// Results R and S change the play and go round again, so the pass flags are finished only for a
// throw or sack that ends the play. A code other than R, S, I, C or K counts as an incompletion.
void ResolveSnapOutcome() {
  GameState& g = Game;
  // A scramble is finished as a run, a covered first target gives a second throw; each
  // second throw is a "SECONDARY" call, so the loop ends within a few rounds.
  for (int guard = 0; guard < 20; ++guard) {
    if (IsRun()) {
      ResolveRun();
      return;
    }
    // The pass formula reads the passer from the play, at every speed.
    const int passer = Passer();
    g.PasserSlot = passer;
    const PlayerSeasonStats& p = RealLine(g.OffenseSide, passer);
    const auto passResult = [&] {
      return Engine.ComputePassResult(p.PassAttempts, p.PassCompletions, p.PassInterceptions, p.RushAttempts,
                                      p.TimesSacked, g.OffensePlayCall);
    };
    // A second throw is not analysed, so the differences stored for the first throw stay in place.
    const bool analysed = !Instant() && g.OffensePlayCall != "SECONDARY"sv;
    const int n = AnalysisPlay();
    double baseCompletion = 0, baseInterception = 0, baseTd = 0, baseSack = 0, baseAverage = 0;
    if (analysed)
      RunBaselineEstimate([&] {
        // The figures are read inside the estimate because the formula writes them into Game,
        // which is put back as soon as the estimate returns.
        passResult();
        baseCompletion = g.PlayAnalysisCompletionPct[n];
        baseInterception = g.PlayAnalysisInterceptionPct[n];
        baseTd = g.PlayAnalysisPassTdPct[n];
        baseSack = g.PlayAnalysisSackPct[n];
        baseAverage = g.PassAverageGain;
      });
    g.PassResult = passResult();
    if (analysed) {
      g.PlayAnalysisCompletionDiff[n] = g.PlayAnalysisCompletionPct[n] - baseCompletion;
      g.PlayAnalysisInterceptionDiff[n] = g.PlayAnalysisInterceptionPct[n] - baseInterception;
      g.PlayAnalysisPassTdDiff[n] = g.PlayAnalysisPassTdPct[n] - baseTd;
      g.PlayAnalysisPassAverageDiff[n] = g.PlayAnalysisPassAverage[n] - baseAverage;
      g.PlayAnalysisSackDiff[n] = g.PlayAnalysisSackPct[n] - baseSack;
    }
    if (g.PassResult == "R"sv) {
      StartScramble(passer);
      continue;
    }
    if (g.PassResult == "S"sv) {
      PickSecondaryReceiver(passer);
      continue;
    }
    if (g.PassResult == "I"sv) ResolveInterception(passer);
    else if (g.PassResult == "C"sv) ResolveCompletion(passer);
    else if (g.PassResult == "K"sv) ResolveSack();
    else {
      g.FumbleResult = "N";
      g.FumbleReturnYards = 0;
      SetIncompletionPassFlags(passer);
      g.YardsGained = 0;
    }
    FinishPassFlags(passer);
    return;
  }
}

// Each step works on what the earlier ones left in Game, so moving one changes the play. Time
// comes last, after a cancellation has cleared the scoring flags.
void RunAfterTheSnap() {
  GameState& g = Game;
  DecidePlayFlag();
  DecideOutOfBounds();
  // Done before the narration and the foul decisions, so that neither sees an encroachment on
  // these touchdowns. A typed penalty is kept.
  if (!ManualEntryOn() && g.PenaltyKindCode == "ENCROACHMENT"sv && g.TouchdownScored == "Y"sv &&
      (g.PassResult == "I"sv || g.FumbleResult == "D"sv))
    g.PenaltyKindCode.clear();
  BuildPlayNarration();
  // The yards are final by now, so a play that reached the goal or has scored loses its fumble
  // before ResolveFumble could act on it. Blocked kicks go through the same routine.
  if (g.YardsGained >= g.YardsToGoal || g.TouchdownScored == "Y"sv || g.SafetyScored == "Y"sv) g.FumbleResult = "N";
  if (g.FumbleResult == "Y"sv || g.KickResultCode == "BK"sv || g.FieldGoalResult == "BK"sv) Engine.ResolveFumble();
  g.MeasurementResult.clear();
  // Measured only when the gain matches the distance exactly, such as 4 yards on 4 to go. The
  // result is cleared beforehand so that an earlier play's measurement does not linger.
  if (g.YardsGained == g.YardsToGo) NarrateFirstDownMeasurement();
  if (g.FumbleResult == "N"sv && (IsRun() || IsPass())) Engine.AddMilestoneLines();
  CountPlayParticipation();
  Engine.UpdateFatigueMeters();
  Engine.CheckPlayInjuries();
  // Typed results stand: a canceled snap happens only outside manual entry.
  if (ManualEntryOn()) g.PlayCanceled = 0;
  if (g.PlayCanceled == 1) {
    CurrentPlayLogEntry().Summary = Abbreviation(g.OffenseSide) + " Canceled Play";
    g.SafetyScored = "N";
    g.TouchdownScored = "N";
    int line = AddNarrationLine(RandomRoll(10) <= 3 ? "the whistle blew before the play!" : "the whistle had blown the play dead!", 0);
    if (RandomRoll(10) == 1) {
      const int r = RandomRoll(10);
      line = AddNarrationLine(r <= 2 ? "we have an injured referee" : r <= 4 ? "we have a fan on the field"
                                                                             : "we have a drunk fan on the field", 0);
    }
    // The code goes on the last line added, either the whistle or the reason that followed it.
    Narration.NarrationLineCodes[line] = 99;
    static const char* const downs[] = {"1st", "2nd", "3rd", "4th"};
    AddNarrationLine(std::string("they'll replay ") + downs[std::clamp<int>(g.CurrentDown, 1, 4) - 1] + " down", 99);
  }
  ReturnTemporarilyInjuredPlayers();
  DecideRevealedFoulsAndFlagSide();
  RollPlayFight();

  g.ClockBeforePlay = g.QuarterSecondsLeft;
  ComputePlayElapsedTime();
  if (ValidSide(g.OffenseSide)) {
    const int team = League.SlotTeamNumber[g.OffenseSide];
    if (team >= 1 && team <= MaxTeamNumber) League.TeamMiscRecords[team].TimeOfPossession[1] += g.PlaySeconds;
  }
  g.DriveSecondsElapsed = ToInt16(g.DriveSecondsElapsed + g.PlaySeconds * (g.KickoffClockStep == 1 ? 2 : 1));
  const int q = g.GameQuarter;
  const bool warningPeriod = q == 2 || q == 4 || q == 5 || q == 6 || q == 7;
  // Fires when the play carries the clock across 120: 125 seconds left and a 7-second play give
  // 118. A play that starts at 120 or less fails the first clock test, so the warning is not
  // repeated later in the period.
  if (LeagueRules.TwoMinuteWarning != 0 && warningPeriod && g.PlaySeconds > 0 && g.ClockBeforePlay >= 121 &&
      g.QuarterSecondsLeft - g.PlaySeconds <= 120) {
    g.TwoMinuteWarningInPlay = 1;
    g.OffenseTempo = 0;
    AddNarrationLine("Two Minute Warning", 99);
    if (Narration.SynopsisNotes.size() < 15) Narration.SynopsisNotes += " , two minute warning";
  }
}

}  // namespace gv
