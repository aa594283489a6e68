/*
 * Decides, before a play is resolved, whether a foul replaces it and, if not, whether the snap
 * goes wrong. CheckPreSnapFoulsAndBadSnap drives the rest: it refreshes the score margin, enforces
 * a "DELAY" call, or sets one roll against two per-mille rates to pick the offence, the defence or
 * no foul. A snap that survives goes through the encroachment test and then the bad-snap roll,
 * which may rewrite the call and the ball carrier. The steps pass their results through the shared
 * Game state, so their order matters, and short-circuited conditions decide how many dice are
 * drawn.
 */
#include "engine/PreSnapFouls.h"

#include <algorithm>
#include <string>

#include "session/GameScreen.h"
#include "engine/EngineHooks.h"
#include "engine/PlayClock.h"
#include "engine/PlayLines.h"
#include "engine/PlayLog.h"
#include "engine/SnapHelpers.h"
#include "engine/formulas/SnapCalls.h"
#include "session/GameWindowState.h"
#include "league/ProgramSettings.h"
#include "narration/PlayNarration.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"

namespace gv {

using namespace snap;

namespace {

// The floor of 1 keeps a computed size of zero or less from reaching RandomRoll.
int RR(int n) { return RandomRoll(std::max(1, n)); }

// Every rate here is a whole number, so each product is rounded as it is made.
int Times(int value, double factor) { return static_cast<int>(RoundEven(value * factor)); }

// The call, read for tests against literals (each a length check and a compare in place).
CodeText Call() { return {Game.OffensePlayCall}; }
bool Hurry() { return Game.OffenseTempo == 1; }
bool NoHuddle() { return Game.NoHuddleOn == "Y"; }
// The quarters that do not end a half. Overtime periods are not among them, so the late-clock
// tests apply there too.
bool EarlyQuarter() { return Game.GameQuarter == 1 || Game.GameQuarter == 3; }

void PrepareForSnap() {
  GameState& g = Game;
  g.SafetyScored = "N";
  // Seen from the offence, so it is negative when the offence trails; DefenseJumpsOnHardCount
  // reads it later in this step.
  g.ScoreMargin = static_cast<int16_t>(OffenseScore() - DefenseScore());
  RestartNarration();
  if (g.DefensiveCall == "KEY" || g.DefensiveCall == "DOUBLE") g.DefensiveCall = "BASIC";
}

// ---- The rates ----

bool OvertimeDrawPause() {
  if (Game.GameQuarter < 5) return false;
  const int s = Game.QuarterSecondsLeft;
  // Each window is the 80 seconds after 15:00, 10:00 or 5:00 on the clock, both ends included.
  return (s >= 820 && s <= 900) || (s >= 520 && s <= 600) || (s >= 220 && s <= 300);
}

bool DrawSkippedByTheSituation() {
  GameState& g = Game;
  if (g.TakeDelayPenalty == 1) return false;
  if (g.YardsToGo == 0 && !Trim(g.PreviousMeasurement).empty()) return true;
  // The second die is rolled only if the first test passes. A season up to 1965 passes it every
  // time and one from 1980 never does, so old games skip about a fifth of their draws.
  return g.EarlierTeamSeason < RR(15) + 1965 && RR(5) == 1;
}

std::string OffenseLabel(int slot) {
  return Trim(Formations.OffenseSlotPositions[slot][std::clamp(Game.OffenseFormationTableIndex, 1, FormationTableCount)]);
}
std::string DefenseLabel(int slot) {
  return Trim(Formations.DefenseSlotPositions[slot][std::clamp(Game.FormationTableIndex, 1, FormationTableCount)]);
}

// The result is added to a foul rate, so "+" makes fouls rarer and "-" more frequent; an invalid
// side or slot counts as neutral.
double LetterSign(int side, int p) {
  if (!ValidSide(side) || !ValidRosterSlot(p)) return 0;
  const std::string l = Trim(League.SlotPlayerIds[side][p].PenaltyLetter);
  return l == "+" ? -1.5 : l == "-" ? 1.5 : 0;
}

bool DraftTeam(int side) { return Trim(Team(side).TeamType) == "D"; }
// A frequency of 3 is neutral; 5 gives 1.3 and 1 gives 0.7.
double TendencyFactor(int side) { return 1 + 0.15 * (Team(side).PenaltyFrequency - 3); }

// A draft team's tendency comes from its players' penalty letters, weighted by where they line
// up; a label without a weight of its own keeps the previous position's.
int OffenseLetterShift() {
  int shift = 0, weight = 0;
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const std::string label = OffenseLabel(k);
    if (label == "RB" || label == "QB") weight = 1;
    else if (label == "TE") weight = 2;
    else if (label == "WR") weight = 4;
    else if (label == "T") weight = 10;
    else if (label == "G") weight = 8;
    else if (label == "C") weight = 3;
    // Rounded slot by slot: a T marked "-" adds 15, a WR marked "+" takes off 6. Slots before the
    // first weighted label count nothing.
    shift += static_cast<int>(RoundEven(weight * LetterSign(Game.OffenseSide, OffenseSlotPlayer(k))));
  }
  return shift;
}

int DefenseLetterShift() {
  int shift = 0;
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int p = DefenseSlotPlayer(k);
    const std::string label = DefenseLabel(k);
    // The slot is checked first because it indexes BlitzFlags.
    const bool blitzing = ValidRosterSlot(p) && Game.BlitzFlags[p] == 1;
    const int weight = label == "DE" || label == "DT" || blitzing ? 5 : 0;
    shift += static_cast<int>(RoundEven(weight * LetterSign(Game.DefenseSide, p)));
  }
  return shift;
}

// The chosen delay: the defence jumps only now and then (less against a trailing offence and
// on fourth down), and otherwise the offence takes its delay.
int DefenseJumpsOnHardCount() {
  const GameState& g = Game;
  int d = 10 * g.BlitzerCount + 30;
  if (g.DefensiveStyle == "AGGRESSIVE") d *= 2;
  if (g.DefensiveStyle == "CONSERVATIVE") d = 1;
  // The two margin cuts stack: with 2 blitzers an aggressive defence starts at 100, drops to 30
  // against an offence 8 behind and to 9 against one 15 behind.
  if (g.ScoreMargin < -7) d = Times(d, 0.3);
  if (g.ScoreMargin < -14) d = Times(d, 0.3);
  if (g.CurrentDown == 4) d = Times(d, 0.5);
  return std::max(d, 1);
}

}  // namespace

bool PreSnapCheckRuns() {
  const GameState& g = Game;
  // Tested ahead of the exclusions below, so manual entry and a chosen delay get the check even on
  // a canceled play or in the last minute.
  if (ManualEntryOn() || g.TakeDelayPenalty == 1) return true;
  if (g.PlayCanceled == 1) return false;
  if (g.GameQuarter >= 5 && CollegeRules()) return false;
  if (!(g.QuarterSecondsLeft > 59 || EarlyQuarter())) return false;
  const CodeText call = Call();
  return call != "QBKNEEL" && call != "FUMBLEPUNT" && call != "FUMBLEPUNT-RUN";
}

PreSnapRates ComputePreSnapFoulRates() {
  GameState& g = Game;
  PreSnapRates none;
  // Tells the caller not to roll at all; two zero rates without this flag still use up the roll.
  none.skipped = true;
  if (g.TryChoice == "TRYTWO") return none;
  if (OvertimeDrawPause()) return none;
  if (DrawSkippedByTheSituation()) return none;

  const int off = g.OffenseSide, def = g.DefenseSide;
  const int left = g.QuarterSecondsLeft;
  int o = 335, d = 60;
  if (Team(off).SeasonYear < RR(20) + 1970 || Team(def).SeasonYear < RR(20) + 1970) {
    o = Times(o, 1.2);
    d = Times(d, 1.2);
  }

  if (Hurry()) o += 58;
  if (g.OffenseTempo == 3) o += 20;
  // Outside quarters 1 and 3 the cut-off is random, from 181 to 380 seconds: above 380 the
  // addition is certain, at 181 or less it never comes.
  if (Hurry() && (EarlyQuarter() || RR(200) + 180 < left)) o += 40;
  if (NoHuddle()) o += 30;
  if ((left > 300 || EarlyQuarter()) && (Hurry() || NoHuddle())) o += 20;

  d += 15 * g.BlitzerCount;

  if (g.HardCountOn == 1) {
    o += 5;
    d += DefenseLinemen() + 5 * g.BlitzerCount;
    if (g.DefensiveStyle == "AGGRESSIVE") d += 20;
    if (g.DefensiveStyle == "NORMAL") d += 15;
  }

  if (g.CurrentDown == 4 && g.YardsToGo >= 2 && g.YardsToGo <= 5 && g.YardsToGoal >= 11 && g.YardsToGoal <= 49 &&
      g.GameSecondsLeft > 120) {
    o += 5;
    d += 10;
  }

  if (DraftTeam(off)) o += OffenseLetterShift();
  else o = Times(o, TendencyFactor(off));
  if (DraftTeam(def)) d += DefenseLetterShift();
  else d = Times(d, TendencyFactor(def));

  // The sums above are on a larger scale than per mille. At level 20 the factor is 0.1, so a plain
  // 335 and 60 become 34 and 6, and with the visitors on offence the next step makes them 36 and
  // 6.
  const double level = LeagueRules.PenaltyLevel / 20.0 * 0.1;
  o = Times(o, level);
  d = Times(d, level);

  const bool visitorHasBall = off == 1;
  o = Times(o, visitorHasBall ? 1.05 : 0.95);
  d = Times(d, visitorHasBall ? 0.95 : 1.05);

  // Must come before the two overrides below, which would otherwise be wiped out late in a half.
  if ((g.GameQuarter == 2 || g.GameQuarter == 4) && left < 61) o = d = 0;

  if (g.TakeDelayPenalty == 1) {
    d = DefenseJumpsOnHardCount();
    o = 1000 - d;
  }

  // Comes last so that the panel's choice beats every computed rate: 1000 makes the chosen foul
  // certain, any other text gives none.
  if (ManualEntryOn()) {
    o = d = 0;
    const std::string chosen = Trim(ManualEntry.FoulListText);
    if (chosen == "Off Pre-Snap 5") o = 1000;
    if (chosen == "Def Pre-Snap 5") d = 1000;
  }
  return PreSnapRates{false, o, d};
}

// A larger result means a rarer bad snap, so factors below 1 raise the risk.
int ComputeBadSnapOdds() {
  const GameState& g = Game;
  const int off = g.OffenseSide;
  const double footing = g.FootingModifier;
  int odds = footing < -0.7 ? 150 : footing < -0.4 ? 225 : footing < 0 ? 300 : 450;
  if (Hurry() || NoHuddle()) odds = Times(odds, 0.7);

  const int centre = OffenseSlotPlayer(9);
  const int snapping = ValidSide(off) && ValidRosterSlot(centre) ? League.SlotPlayerIds[off][centre].RunBlockingBase : 0;
  // A rating of 5 is neutral, 8 gives 1.3 and 3 gives 0.8; a missing centre counts as 0 and takes
  // the 0.7.
  odds = Times(odds, snapping < 3 ? 0.7 : (snapping + 5) / 10.0);

  if (g.BackfieldSet == 17) {
    const int back = OffenseSlotPlayer(1);
    if (ValidSide(off) && ValidRosterSlot(back)) {
      const std::string pos = Trim(League.SlotPlayerIds[off][back].OffensePosition);
      if ((pos == "RB" || pos == "RB-WR" || pos == "QB-RB") && RealLine(off, back).PassAttempts < 10)
        odds = Times(odds, 0.8);
    }
  }

  if (Call() == "QBKNEEL") odds = odds * 3 + 500;
  if (g.DirectSnapSlot >= 1) odds = Times(odds, 0.7);
  odds = std::max(odds, 120);

  int year = Team(off).SeasonYear;
  if (year < 1920 || year > 2050) year = 2006;
  // A table value of 62 gives p = 0.8 and q = 1.25. Odds of 450 then become 169 from the shotgun
  // or 731 without it, and the last factor, 1.3, makes them 220 or 950.
  const double p = std::max(StartupTables.ShotgunPercentByYear[year] * 40 / 31 / 100, 0.05);
  const double q = std::max(1.0, p / 0.8 * 2.5) / 2;
  const double f = g.PistolFormation != 0 ? 0.7 : 1;
  if (g.ShotgunFormation == "Y" || g.PistolFormation != 0) odds = Times(odds, 1 - 0.5 * q * f);
  else odds = Times(odds, (1 + 0.5 * q) * f);
  odds = Times(odds, 1 + (2 * p - 1) * 0.5 * f);
  return std::clamp(odds, 100, 30000);
}

namespace {

void EnforceDelayOfGame() {
  GameState& g = Game;
  g.ClockStopped = "Y";
  g.OffenseTempo = 0;
  g.PreSnapFoul = "OFFPRE";
  Engine.CheckPlayPenalties();
  CurrentGameScreen().RedrawField();
  CurrentPlayLogEntry().Summary = PadField(Team(g.OffenseSide).Abbreviation, 3) + " Delay";
}

void ShowPreSnapFoulOnScoreboard() {
  const GameState& g = Game;
  GameWindow.ScoreboardLabel[3] = ClockText(g.QuarterSecondsLeft);
  GameWindow.ScoreboardLabel[9] =
      g.DrivePlays > 0 ? "Drive: " + std::to_string(g.DrivePlays) + "-" + std::to_string(g.DriveYards) + "  " +
                             ClockText(g.DriveSecondsElapsed)
                       : "";
}

void ReplacePlayWithFoul(const char* code) {
  GameState& g = Game;
  g.PreSnapFoul = code;
  g.PreSnapFoulPlay = 1;
  g.PlaySeconds = 0;
  g.ClockStopped = "Y";
  g.OffenseTempo = 0;
  g.PenaltyOnPlay = "Y";
  if (!Instant()) ShowPreSnapFoulOnScoreboard();
  BuildPlayNarration();
  g.PlayStands = "N";
}

void CheckEncroachment() {
  GameState& g = Game;
  // The manual-entry panel says every foul itself; nothing is drawn.
  if (LeagueRules.PenaltyLevel == 0 || ManualEntryOn()) return;
  // A pending free play counts as a jump without a roll. The extra hard-count chance needs more
  // time left than a random 61 to 180 seconds.
  const bool jumped = g.FreePlayPending == 1 || RR(100) == 1 ||
                      (g.HardCountOn == 1 && RR(100) == 1 && RR(120) + 60 < g.QuarterSecondsLeft);
  const bool directSnapToLine = g.DirectSnapSlot >= 5 && g.DirectSnapSlot <= 9;
  if (!jumped || directSnapToLine || !Trim(g.PenaltyKindCode).empty()) return;
  g.PenaltyOnPlay = "Y";
  g.PenaltySideCode = "DEF";
  g.PenaltyKindCode = "ENCROACHMENT";
  g.PreSnapMovementCalled = 1;
}

void RollBadSnap() {
  GameState& g = Game;
  g.BadSnapOdds = ComputeBadSnapOdds();
  if (!ManualEntryOn() && RR(static_cast<int>(g.BadSnapOdds)) == 1) {
    g.FumbleResult = "Y";
    g.OffensePlayCall = "BADSNAP";
    const int slot = g.DirectSnapSlot >= 1 && g.DirectSnapSlot <= LineupSlotCount ? g.DirectSnapSlot : 6;
    g.BallCarrier = OffenseSlotPlayer(slot);
    g.BallCarrierSlot = slot;
    g.PlayCategory = 1;
  }
  // Read after the roll, so a call just changed to "BADSNAP" loses its run direction as well.
  const CodeText call = Call();
  if (call != "TRAP" && call != "SWEEP" && call != "OFFTACKLE" && call != "PITCH" && call != "STRETCH" &&
      call != "FAKEREVERSE" && call != "QUICK")
    g.RunDirection.clear();
}

}  // namespace

PreSnapOutcome CheckPreSnapFoulsAndBadSnap() {
  GameState& g = Game;
  PrepareForSnap();
  if (PreSnapCheckRuns()) {
    if (Call() == "DELAY") {
      EnforceDelayOfGame();
      return PreSnapOutcome::DelayOfGame;
    }
    g.PreSnapFoul = "N";
    const PreSnapRates rates = ComputePreSnapFoulRates();
    if (!rates.skipped) {
      // One roll serves both sides, so at most one foul is drawn: with rates 36 and 6, 1 to 36 is
      // the offence, 37 to 42 the defence, and the rest lets the snap go ahead.
      const int r = RR(1000);
      if (r <= rates.offense) {
        ReplacePlayWithFoul("OFFPRE");
        return PreSnapOutcome::FoulDrawn;
      }
      if (r <= rates.offense + rates.defense) {
        ReplacePlayWithFoul("DEFPRE");
        return PreSnapOutcome::FoulDrawn;
      }
    }
  }
  CheckEncroachment();
  RollBadSnap();
  return PreSnapOutcome::SnapGoesAhead;
}

}  // namespace gv
