/*
 * Settles a foul that has already been chosen: it fits the yards to the field, decides whether the
 * foul is taken, and rewrites the play to match. The choosers call one of the two Settle functions
 * last, and all data passes through the shared Game state. The order matters: the rules compare
 * yards, the referee window reads the forced flags those rules raise, manual entry then overrides
 * both, and only after that does PlayDecisionCode drive the team charge and the changes to the
 * play. Offsetting fouls leave before anything is charged.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/Penalties.h"
#include "engine/PenaltyWork.h"
#include "engine/SnapHelpers.h"
#include "session/GameWindowState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"

namespace gv {

using namespace snap;

namespace penalty {

namespace {

// Raises only its own flag. It neither clears the opposite flag nor touches PlayDecisionCode, so
// both flags can be "Y" together and the settling steps must say which one wins.
void Accept() { Game.PenaltyAutoAccepted = "Y"; }
void Decline() { Game.PenaltyAutoDeclined = "Y"; }
void Code(const char* c) { Game.PlayDecisionCode = c; }
bool DefenseRecovered() { return Game.FumbleResult == "D"; }
bool OffenseRecovered() { return Game.FumbleResult == "O"; }
// An empty result counts as no fumble, the same as the "N" that ClearResults writes.
bool NoFumble() { return Game.FumbleResult == "N" || Game.FumbleResult.empty(); }
bool ComputerOffense() {
  return RTrim(Session.CoachType[Game.OffenseSide]) == "C" || Session.ComputerCoachesBothOffenses == "Y";
}
bool ComputerDefense() {
  return RTrim(Session.CoachType[Game.DefenseSide]) == "C" || Session.ComputerCoachesBothDefenses == "Y";
}

// Wipes the play's own outcome so that only the foul remains. Kick distances, touchdowns and
// safeties are not reset here; the callers clear those themselves.
void ClearResults() {
  Game.YardsGained = 0;
  Game.PassResult.clear();
  Game.FumbleResult = "N";
  Game.PlayStands = "N";
}

// Only the displayed text gets the player's name. PenaltyKindText stays without it, which is why
// the rules compare that field. Offsetting fouls keep the text set by Offset.
void PrefixName() {
  if (!Yes(Game.OffsettingPenalties)) Game.PenaltyFoulText = Game.PenaltyName + "-" + Game.PenaltyFoulText;
}

// Takes the form of an accepted foul of zero yards that is not enforced, on a play that does not
// stand. The callers return early on offsetting fouls, so neither team is charged.
void Offset() {
  GameState& g = Game;
  g.PenaltyFoulText = "Offsetting Penalties";
  g.PenaltyYards = 0;
  Code("A");
  g.PenaltyAutoAccepted = "Y";
  g.PenaltyEnforced = "N";
  g.TouchdownScored = "N";
  g.PlayStands = "N";
  g.PenaltyLossOfDown = "N";
  g.PenaltyAutoFirstDown = "N";
  g.PenaltyAddedToPlay = "N";
}

// A foul can be the first event of a drive, so the drive line must exist before yards are booked
// on it. YardsToGoal 70 is the offence's own 30, and 30 is the defence's 30. At MaxDriveLines the
// count stays put while the start fields are still overwritten.
void OpenDriveLineOnFirstPlay() {
  GameState& g = Game;
  if (g.DrivePlays != 0) return;
  if (g.DriveLineCount < MaxDriveLines) g.DriveLineCount += 1;
  g.DriveStartQuarter = g.GameQuarter;
  if (g.YardsToGoal == 50) {
    g.DriveStartSpot = "    50";
  } else {
    const int side = g.YardsToGoal > 50 ? g.OffenseSide : g.DefenseSide;
    const int line = g.YardsToGoal > 50 ? 100 - g.YardsToGoal : g.YardsToGoal;
    g.DriveStartSpot = Abbreviation(side) + Str(static_cast<long long>(line));
  }
}

// Offensive fouls carry negative yards, hence the absolute value. Call it before PenaltyYards is
// zeroed, or the team is charged a penalty without its yards.
void ChargeTeam(int side) {
  if (!ValidSide(side)) return;
  Game.TeamPenalties[side] += 1;
  Game.TeamPenaltyYards[side] += std::abs(Game.PenaltyYards);
}

// A computer offence weighs a defensive foul against the play's own result.
void ComputerOffenseDecides() {
  GameState& g = Game;
  // G, T and P are fixed on entry. The tests below run in sequence and a later one does not lower
  // a flag raised earlier; SettleDefensiveFoul turns a remaining acceptance into decision "A"
  // after the window.
  const int G = g.YardsGained, T = g.YardsToGo, P = g.PenaltyYards;
  const bool fd = Yes(g.PenaltyAutoFirstDown), added = Yes(g.PenaltyAddedToPlay);
  if (G < T) {
    Code("A");
    if (g.CurrentDown == 1 && T > 19 && P == 5 && G > 11) Decline();
    if (added || fd) Accept();
  }
  if (P < G && !fd && !added) {
    Decline();
    if (g.CurrentDown == 3 && G < T) Accept();
  }
  // Short of the marker, the foul is taken when the gain beats it by two yards at most. With 10 to
  // go, a gain of 6 and a 5-yard foul leave 1, so it is accepted.
  if (G < T) {
    if (G - P <= 2) Accept();
    if (T - G > 4 && G < 3 * P) Accept();
  }
  // An automatic first down is worth having even when the foul's own yards would not reach the
  // marker.
  if (fd && P < T) Accept();
  if (P >= G) Accept();
  if (P < G && !added) {
    Code("D");
    Decline();
  }
  if (g.PenaltyKindText == "Pass Interference-Defense" && g.PassResult == "C" && G > T) {
    Decline();
    g.PenaltyAutoFirstDown = "N";
  }
  // Fourth down, behind, under two minutes left and short of the marker: refusing the foul would
  // end the drive.
  if (g.CurrentDown == 4 && RunOrPass() && !fd && G < T && OffenseScore() < DefenseScore() && g.GameQuarter == 4 &&
      g.QuarterSecondsLeft < 120)
    Accept();
  if (Yes(g.PenaltyAutoAccepted) && !added && RunOrPass() && G > T && P < G) Decline();
  if (GoodFieldGoal()) {
    const int q = g.GameQuarter;
    // Before the fourth quarter the full quarter length stands in for the time left, so the choice
    // there depends on the quarter length and not on the clock.
    const int left = q < 4 ? QuarterLength() : g.QuarterSecondsLeft;
    const int margin = OffenseScore() - DefenseScore();
    if (left <= 180) {
      if (fd && g.QuarterSecondsLeft > 30) Code("A");
      if (!fd && P < T) Code("D");
    } else {
      Code("D");
      Decline();
      if (q < 4 || (g.QuarterSecondsLeft > 90 && T < P)) Code("A");
      if (fd && (g.QuarterSecondsLeft > 90 || q < 4)) Code("A");
      if (q == 2 && g.QuarterSecondsLeft < 30) {
        Code("D");
        Decline();
      }
      if (!fd && P < T && (g.QuarterSecondsLeft > 10 || q < 4)) Code("D");
    }
    // This comes after the clock rules so that it overrides them: when level or up to three points
    // behind, the kick is kept.
    if (margin <= 0 && margin >= -3) {
      Code("D");
      Decline();
    }
    // An "A" that survived the tests above becomes a forced acceptance. The check for quarter 5
    // and later follows it and puts the decision back to "D".
    if (g.PlayDecisionCode == "A") Accept();
    if (q >= 5) {
      Code("D");
      Decline();
    }
  }
}

void DefensiveAutomaticRules() {
  GameState& g = Game;
  const int G = g.YardsGained, T = g.YardsToGo, P = g.PenaltyYards;
  const std::string& kind = g.PenaltyKindText;
  if (kind == "Pass Interference-Defense") {
    // Interference is taken when it is worth more than the gain. A completion past the marker that
    // gained at least as much is kept, and the automatic first down goes with the refused foul.
    if (G < P) Accept();
    if (g.PassResult == "C" && G > T && G >= P) {
      Decline();
      g.PenaltyAutoFirstDown = "N";
    }
  }
  if (kind == "Holding-Defense") {
    if (G < P || G < T) {
      Accept();
      Decline();
    }
    if (G >= T && G >= P) Decline();
  }
  // Before the fourth quarter 999 stands for plenty of time, so the test for more than 60 seconds
  // passes.
  const int gameLeft = g.GameQuarter >= 4 ? g.QuarterSecondsLeft : 999;
  if (GoodFieldGoal() && ComputerOffense() && gameLeft > 60) Decline();
  // A foul added to the play leaves the gain in place, so the offence gives up nothing by taking
  // it. A made field goal is left out because its points are at stake.
  if (Yes(g.PenaltyAddedToPlay) && !GoodFieldGoal()) Accept();
  if (ComputerOffense()) ComputerOffenseDecides();
  // A human coach must weigh points against yards himself, so both forced flags are lowered before
  // the window appears.
  if (GoodFieldGoal() && !ComputerOffense()) {
    g.PenaltyAutoAccepted = "N";
    g.PenaltyAutoDeclined = "N";
  }
  if (g.PassResult == "I") Accept();
  if (OffenseRecovered() && Yes(g.TouchdownScored)) {
    Code("D");
    Decline();
  } else if (NoFumble() && Yes(g.TouchdownScored)) {
    if (g.PassResult == "I") Accept();
    else {
      Code("D");
      Decline();
    }
  } else if (DefenseRecovered()) {
    // Accepting the foul cancels the turnover; ApplyAcceptedDefensiveFoul then resets the fumble.
    Accept();
  }
  if (g.PlayCategory == 3) {
    // A punt returned for a touchdown or for more than 15 yards is worth kicking again, unless the
    // defence recovered a fumble.
    if ((Yes(g.TouchdownScored) || g.KickReturnYards > 15) && !DefenseRecovered()) {
      Code("A");
      Accept();
    }
    if (ComputerOffense()) {
      if (P < 6 && T > 5 && g.YardsToGoal > 49) {
        Code("D");
        Decline();
      }
      // A punt of 50 yards with a 10-yard return nets 40, which is under 45, so the foul is taken.
      // This test can replace the "D" set just above.
      if (g.KickDistance - g.KickReturnYards < 45) {
        Code("A");
        Accept();
      }
      if (DefenseRecovered()) {
        Code("D");
        Decline();
      }
      // The foul's yards alone reach the marker, so the offence keeps the ball instead of punting.
      if (P >= T && NoFumble()) {
        Code("A");
        Accept();
      }
    }
  }
}

void ApplyAcceptedDefensiveFoul(bool carried) {
  GameState& g = Game;
  // The charge and the drive yards are booked first because the carried branch sets PenaltyYards
  // to zero.
  ChargeTeam(g.DefenseSide);
  OpenDriveLineOnFirstPlay();
  g.DrivePlays = static_cast<int16_t>(g.DrivePlays + 1);
  g.DriveYards = static_cast<int16_t>(g.DriveYards + g.PenaltyYards);
  // A foul carried to the kickoff leaves the touchdown or field goal alone: the play stands and no
  // yards are applied to it.
  if (carried) {
    g.PenaltyAddedToPlay = "AssessPenaltyOnKickoff";
    g.PlayStands = "Y";
    g.PenaltyEnforced = "N";
    g.PenaltyYards = 0;
    return;
  }
  g.PenaltyEnforced = "Y";
  g.KickDistance = 0;
  g.KickReturnYards = 0;
  g.SafetyScored = "N";
  g.TouchdownScored = "N";
  // Zeroing the gain here also matters below: an added foul on a play with a lost fumble then
  // falls into the branch for gains under one yard and the play is wiped.
  if (DefenseRecovered()) {
    g.FumbleResult = "N";
    g.FumbleReturnYards = 0;
    g.YardsGained = 0;
  }
  if (g.PassResult == "I") {
    g.PassResult.clear();
    g.PlayStands = "N";
  }
  if (!Yes(g.PenaltyAddedToPlay)) {
    ClearResults();
  } else if (g.YardsGained < 1) {
    // With no gain there is nothing to add the foul to, so the play is cleared and the play
    // counted above is taken back.
    ClearResults();
    g.DrivePlays = static_cast<int16_t>(g.DrivePlays - 1);
  } else {
    g.PlayStands = "Y";
  }
}

// The entry panel's defensive foul replaces the one drawn: accepted, with the typed yards; an
// entry ending in "+FD" or "nce" gives a first down.
void TakeManualDefensiveFoul() {
  GameState& g = Game;
  const std::string entry = Trim(ManualEntry.FoulListText);
  const bool interference = entry == "Def Interference";
  FlagManualEntryPlayer(g.DefenseSide);
  g.PenaltyFoulText = g.PenaltyName + "-Defense";
  g.PenaltyAutoAccepted = "Y";
  const bool firstDown = EndsWith(entry, "+FD") || EndsWith(entry, "nce");
  g.PenaltyAutoFirstDown = firstDown ? "Y" : "N";
  int yards = ManualPenaltyYards();
  // A first-down foul is added only when the play gained yards. A 15-yard foul is added whatever
  // the gain, except interference.
  bool added = (firstDown && g.YardsGained > 0) || (yards == 15 && !interference);
  if (added && !interference) yards = AddedDefensiveFoulYards(yards, g.YardsToGoal, g.YardsGained);
  if (g.PlayCategory == 3) added = false;
  g.PenaltyAddedToPlay = added ? "Y" : "N";
  g.PenaltyYards = static_cast<int16_t>(yards);
}

// The entry panel's offensive foul: accepted, the typed yards with half the distance, and
// intentional grounding costs the down.
void TakeManualOffensiveFoul() {
  GameState& g = Game;
  FlagManualEntryPlayer(g.OffenseSide);
  g.PenaltyFoulText = g.PenaltyName + "-Offense";
  g.PenaltyYards = static_cast<int16_t>(OffensiveFoulYards(ManualPenaltyYards(), g.YardsToGoal));
  g.PenaltyAutoAccepted = "Y";
  Code("A");
  if (Trim(ManualEntry.FoulListText) == "Off Grounding") g.PenaltyLossOfDown = "Y";
}

}  // namespace

void SettleDefensiveFoul(bool) {
  GameState& g = Game;
  // P keeps the full yards for the whole function, while Game.PenaltyYards may be halved below;
  // the later tests for 15 depend on this.
  const int P = g.PenaltyYards;
  bool carried = false;
  // The touchdown must be the offence's own, so interceptions and fumbles recovered by the defence
  // are excluded. Such a foul is moved to the kickoff instead of replacing the score.
  if (P == 15 && RoughFoul(g.PenaltyFoulText) && Yes(g.TouchdownScored) && g.PlayCategory != 5 && g.PlayCategory != 6 &&
      LeagueRules.PenaltyLevel != 0 && SpecialSituation(1) && g.QuarterSecondsLeft > 30 && g.PassResult != "I" &&
      !DefenseRecovered()) {
    carried = true;
    g.PenaltyCarriedToKickoff = 1;
    g.KickoffPenaltyYards = P;
  }
  if (P == 15 && GoodFieldGoal() && SpecialSituation(3)) g.KickoffPenaltyYards = 15;
  if (carried) {
    Accept();
    g.PenaltyAddedToPlay = "N";
    g.PenaltyAutoFirstDown = "N";
    g.PenaltyEnforced = "N";
  } else {
    // After a made field goal the yards stay in full at this point; the reduction for a short
    // field waits for KickoffAssessChoice 1 below.
    if (!GoodFieldGoal()) {
      const int yards = Yes(g.PenaltyAddedToPlay) ? AddedDefensiveFoulYards(P, g.YardsToGoal, g.YardsGained)
                                                  : DefensiveFoulYards(P, g.YardsToGoal);
      g.PenaltyYards = static_cast<int16_t>(yards);
    }
    DefensiveAutomaticRules();
  }
  // This runs after the automatic rules so that its values replace whatever they decided.
  if (Yes(g.OffsettingPenalties)) Offset();
  if (carried) Accept();
  if (Yes(g.PenaltyAutoAccepted)) g.PenaltyEnforced = "Y";
  if (g.PlayCategory == 6) Flag(g.TryKickDefender, g.TryKickDefenderName);
  PrefixName();
  ShowRefereeWindow();
  // The kickoff marker replaces "Y" only after the window, which works from the forced flags.
  if (carried && (RunOrPass() || g.PlayCategory == 3)) g.PenaltyAutoAccepted = "AssessPenaltyOnKickoff";
  if (P == 15 && GoodFieldGoal() && SpecialSituation(3)) {
    if (g.KickoffAssessChoice == 2) {
      carried = true;
      g.PenaltyCarriedToKickoff = 1;
      g.PenaltyAutoAccepted = "AssessPenaltyOnKickoff";
    } else if (g.KickoffAssessChoice == 1) {
      g.PenaltyYards = static_cast<int16_t>(DefensiveFoulYards(P, g.YardsToGoal));
    }
  }
  if (ManualEntryOn()) TakeManualDefensiveFoul();
  if (g.PenaltyAutoAccepted == "AssessPenaltyOnKickoff") {
    Code("A");
  } else if (Yes(g.PenaltyAutoAccepted)) {
    Code("A");
  }
  if (Yes(g.OffsettingPenalties)) return;
  const std::string decision = UCase(g.PlayDecisionCode);
  if (decision == "A") {
    ApplyAcceptedDefensiveFoul(carried);
  } else if (decision == "D") {
    // A refused foul must leave neither yards nor a first down behind for later steps.
    g.PenaltyAutoFirstDown = "N";
    g.PenaltyYards = 0;
  }
  ConsiderEjection();
}

namespace {

// A computer defence weighs an offensive foul against the play's own result.
void ComputerDefenseDecides() {
  GameState& g = Game;
  // Offensive yards are already negative here, so the size is taken for the comparisons.
  const int G = g.YardsGained, T = g.YardsToGo, P = std::abs(g.PenaltyYards);
  const bool punt = g.PlayCategory == 3;
  if (punt) {
    const int ret = NoFumble() ? g.KickReturnYards : g.FumbleReturnYards;
    // A net punt longer than roughly 36 to 40 yards, varying by the draw, is worth making the
    // offence kick again.
    if (RR(5) + 35 < g.KickDistance - ret) Code("A");
    if (Yes(g.TouchdownScored) && ret > 20 && NoFumble()) Code("D");
  }
  if (Yes(g.PenaltyLossOfDown)) Code("A");
  // A miss is kept by refusing the foul, while a made kick is taken off the board by accepting it.
  if (g.PlayCategory == 4) {
    const std::string fg = Trim(g.FieldGoalResult);
    if (fg == "M") {
      Code("D");
      Decline();
    } else if (fg == "G") {
      Code("A");
      Accept();
    }
  }
  if (Yes(g.SafetyScored)) {
    Code("D");
    Decline();
  }
  if (Yes(g.PenaltyAutoAccepted)) Code("A");
  if (G < -2) {
    Code("D");
    Decline();
  } else if (G < T) {
    // The code and the flag differ on purpose of the later tests: on second and 10 with a gain of
    // 4, "A" survives to the end, where it becomes an acceptance and the decline flag is cleared.
    Code("A");
    Decline();
  } else {
    Code("A");
    Accept();
  }
  // A third or fourth down that fell short is better left as it is, since accepting would give the
  // down back.
  if ((g.CurrentDown == 3 || g.CurrentDown == 4) && G < T) {
    Code("D");
    Decline();
  }
  if (punt) {
    // The sum is the receiving team's distance from its own goal: 60 to go, a 55-yard kick and a
    // 3-yard return leave it on the 8, so a new kick is wanted.
    if (g.YardsToGoal + g.KickReturnYards - g.KickDistance < RR(5) + 10) Accept();
    if (g.KickResultCode == "TB" && P < 6) Decline();
  }
  // Pushing the offence out of field-goal range is worth a declined-looking foul.
  if (Yes(g.PenaltyAutoDeclined) && g.YardsToGoal > 40) {
    // On third and 10 from 45 yards out, a gain of 5 gives 45 + 17 - 5 = 57 with end-line posts
    // and rules up to 2007. A kicker with a long of 58 can try that; 10 penalty yards make it 67,
    // so the foul is accepted.
    int distance = g.YardsToGoal + 17;
    if (Trim(LeagueRules.GoalpostLocation) == "GOALLINE") distance -= 10;
    if (LeagueRules.RulesYear > 2007) distance += 1;
    distance -= G;
    const int side = g.OffenseSide;
    const int kicker = ValidSide(side) ? League.FieldGoalKicker[side] : 0;
    const int longest = RealLine(side, kicker).FieldGoalLong;
    if (g.CurrentDown < 4 && distance < longest + RR(3) && distance + P > longest) {
      Code("A");
      Accept();
    }
  }
  if (g.EndZoneHoldingSafety == 1) Code("A");
  if (g.PlayDecisionCode == "A") {
    Accept();
    g.PenaltyAutoDeclined = "N";
  }
}

// Rules every defence follows, computer or human.
void OffensiveAutomaticRules() {
  GameState& g = Game;
  const bool td = Yes(g.TouchdownScored);
  // Refusing the foul keeps the ball the defence has just recovered.
  if (g.FumbleResult == "D") Decline();
  if ((OffenseRecovered() && td) || (NoFumble() && td)) Accept();
  if (g.PlayCategory == 3) {
    if ((NoFumble() && td) || OffenseRecovered()) Accept();
    if (g.FumbleResult == "D" && !td) Decline();
  }
  if (g.PassResult == "I") {
    Code("D");
    Decline();
  }
  if (GoodFieldGoal() && ComputerDefense()) Accept();
  if (KickPlay() && td && NoFumble()) {
    if (g.PlayCategory == 3) Decline();
    else Accept();
  }
  if (td && RunOrPass() && g.PenaltyCarriedToKickoff == 1) {
    Accept();
    g.PenaltyYards = -15;
    g.KickoffPenaltyYards = -15;
    g.PlayStands = "Y";
  }
  // When the rules raised both flags, acceptance wins, whatever order they fired in.
  if (Yes(g.PenaltyAutoAccepted)) g.PenaltyAutoDeclined = "N";
}

}  // namespace

void SettleOffensiveFoul() {
  GameState& g = Game;
  // With this option on, a punt foul keeps its full yards until the decision is known, because it
  // may be assessed on the next play instead of from this spot.
  const bool puntOption = g.PlayCategory == 3 && SpecialSituation(0);
  if (Yes(g.OffsettingPenalties)) {
    Offset();
    g.EndZoneHoldingSafety = 0;
    g.FightFoulOnPlay = 0;
  }
  if (g.EndZoneHoldingSafety == 1) {
    // One yard past the goal line: with 95 yards to go, 95 - 101 gives -6 from the offence's own
    // 5.
    g.PenaltyYards = static_cast<int16_t>(g.YardsToGoal - 101);
  } else if (!puntOption) {
    g.PenaltyYards = static_cast<int16_t>(OffensiveFoulYards(g.PenaltyYards, g.YardsToGoal));
  }
  // A forced foul worth a yard at most, on a play that gained nothing, loses its force so that it
  // can still be refused.
  if (Yes(g.PenaltyAutoAccepted) && g.YardsGained < 1 && (g.PenaltyYards == 0 || g.PenaltyYards == -1) &&
      !Yes(g.SafetyScored))
    g.PenaltyAutoAccepted = "N";
  // The switch for both defences does not count on punts here, unlike in ComputerDefense.
  const bool computer =
      RTrim(Session.CoachType[g.DefenseSide]) == "C" || (Session.ComputerCoachesBothDefenses == "Y" && g.PlayCategory != 3);
  if (computer) ComputerDefenseDecides();
  OffensiveAutomaticRules();
  PrefixName();
  ShowRefereeWindow();
  // The window may have taken a refusal, so the fouls that cannot be refused are forced again
  // after it.
  if (g.EndZoneHoldingSafety == 1) g.PenaltyAutoAccepted = "Y";
  if (Trim(g.PenaltyKindCode) == "INTENTIONAL GROUNDING" && g.PenaltyKindText == "Intentional Grounding-Offense") {
    g.PenaltyAutoAccepted = "Y";
    Code("A");
  }
  if (Yes(g.PenaltyAutoAccepted)) Code("A");
  const bool carried = g.PenaltyCarriedToKickoff == 1;
  if (carried && Yes(g.PenaltyAutoAccepted)) {
    g.PenaltyEnforced = "Y";
    g.PlayStands = "N";
    g.YardsGained = 0;
    Code("A");
  }
  // These two codes must follow every step that writes "A", or the special handling would be lost.
  if (carried && Yes(g.TouchdownScored) && RunOrPass()) Code("Assess On Kickoff");
  if (g.PlayCategory == 3 && g.PuntPenaltyOption == 2 && !Yes(g.PenaltyAutoDeclined)) Code("Tack-On Next Play");
  if (ManualEntryOn()) TakeManualOffensiveFoul();
  if (Yes(g.OffsettingPenalties)) return;
  const std::string decision = g.PlayDecisionCode;
  const int off = g.OffenseSide;
  if (decision == "Tack-On Next Play") {
    g.PlayStands = "Y";
    ChargeTeam(off);
    g.PenaltyEnforced = "Y";
    // The yards are saved for the next play while this punt stands.
    g.TackOnPenaltyYards = g.PenaltyYards;
  } else if (decision == "Assess On Kickoff") {
    g.PlayStands = "Y";
    ChargeTeam(off);
    g.PenaltyEnforced = "N";
  } else if (UCase(decision) == "A") {
    // The foul is now enforced from this spot, so the half-distance limit postponed above applies.
    if (puntOption) g.PenaltyYards = static_cast<int16_t>(OffensiveFoulYards(g.PenaltyYards, g.YardsToGoal));
    if (g.OffensePlayCall == "FIELDGOAL") g.OffensePlayCall.clear();
    if (g.PlayCategory == 4) g.FieldGoalResult = "N";
    if (OffenseRecovered()) g.FumbleReturnYards = 0;
    g.PenaltyEnforced = "Y";
    // Any other safety is erased with the play; only the one the foul itself causes survives.
    g.SafetyScored = g.EndZoneHoldingSafety == 1 ? "Y" : "N";
    g.TouchdownScored = "N";
    ChargeTeam(off);
    g.DriveYards = static_cast<int16_t>(g.DriveYards + g.PenaltyYards);
    g.KickDistance = 0;
    g.KickReturnYards = 0;
    if (!Yes(g.PenaltyLossOfDown)) {
      ClearResults();
    } else {
      // The gain has to be read before the next line zeroes it.
      g.PlayStands = g.YardsGained < 1 ? "Y" : "N";
      g.YardsGained = 0;
    }
  } else if (UCase(decision) == "D") {
    g.TackOnPenaltyYards = 0;
    g.PenaltyLossOfDown = "N";
    g.PenaltyYards = 0;
  }
  ConsiderEjection();
}

}  // namespace penalty
}  // namespace gv
