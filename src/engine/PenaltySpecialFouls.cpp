/*
 * Chooses and applies the fouls that lie outside the live play: pre-snap fouls by either side,
 * fouls by the team returning a kick, and a kickoff out of bounds. Each chooser clears the penalty
 * flags, flags a player and a foul text in Game, and calls NameAndShow before it settles the
 * decision and its effects. The picked players and the ball position must already be in Game. The
 * pre-snap and kickoff fouls move the ball here, while a return foul changes the return and
 * records the spot and yards.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Penalties.h"
#include "engine/PenaltyWork.h"
#include "engine/SnapHelpers.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"

namespace gv {

using namespace snap;
using namespace penalty;

namespace {

void OffLineman() { Flag(Game.PickedOffensiveLineman, Game.PickedOffensiveLinemanName); }
void Skill() { Flag(Game.PickedSkillPlayer, Game.PickedSkillPlayerName); }
void Quarterback() { Flag(Game.PickedQuarterback, Game.QuarterbackName); }

bool PlayClockInUse() { return ProgramSettings.UsePlayClock != 0 || LeagueRules.PlayClock != 0; }
bool FourthOrLater() { return Game.GameQuarter >= 4; }

// Changes the text alone. After DelayOfGame the team stays flagged until a player is flagged
// again, which the offense chooser does once the foul is final.
void FalseStart() { Game.PenaltyFoulText = "False Start-Offense"; }
void DelayOfGame() {
  Game.PenaltyFoulText = "Delay Of Game-Offense";
  FlagTeam();
}
// The foul text is the only record of the choice, so this string must match the one in
// DelayOfGame, and the test works only before NameAndShow puts the name in front.
bool IsDelay() { return Game.PenaltyFoulText == "Delay Of Game-Offense"; }

void ChargeTeam(int side, int yards) {
  if (!ValidSide(side)) return;
  Game.TeamPenalties[side] += 1;
  // Callers pass either sign, since yards against the offense are negative; the total counts their
  // size.
  Game.TeamPenaltyYards[side] += std::abs(yards);
}

void NameAndShow() {
  GameState& g = Game;
  // Keep the bare text before the name goes in front: "Team" and "Delay Of Game-Offense" become
  // "Team-Delay Of Game-Offense", while ConsiderEjection tests PenaltyKindText without a name.
  g.PenaltyKindText = g.PenaltyFoulText;
  g.PenaltyFoulText = g.PenaltyName + "-" + g.PenaltyFoulText;
  ShowRefereeWindow();
}

TeamMisc* MiscOf(int side) {
  if (!ValidSide(side)) return nullptr;
  const int team = League.SlotTeamNumber[side];
  return team >= 1 && team <= MaxTeamNumber ? &League.TeamMiscRecords[team] : nullptr;
}

}  // namespace

// Later steps overwrite earlier ones, so their order sets the priority: random draw, play clock
// rule, a delay the offense asked for, hurry-up, then manual entry.
void ChooseOffensePreSnapFoul() {
  GameState& g = Game;
  ResetPenaltyFlags();
  g.PlayDecisionCode = "A";
  g.PenaltyAutoAccepted = "Y";
  g.PenaltyEnforced = "Y";
  const int who = RR(100);
  if (who <= 4) Quarterback();
  else if (who <= 35) Skill();
  else OffLineman();
  const bool hurry = g.OffenseTempo == 1, letRun = g.OffenseTempo == 3;
  if (RR(20) == 1) {
    if (hurry) {
      FalseStart();
    } else {
      DelayOfGame();
      const int lead = OffenseScore() - DefenseScore();
      // A delay drawn here survives only at tempo 0 with no play clock, no pre-snap movement and
      // no late lead. A lead of 8 beats every RR(7) roll, a lead of 2 just the lowest.
      if ((FourthOrLater() && lead > RR(7) && g.QuarterSecondsLeft < RR(360) + 360) || g.OffenseTempo != 0 ||
          g.PreSnapMovementCalled != 0 || PlayClockInUse())
        FalseStart();
    }
  } else if (letRun) {
    FalseStart();
    if (g.GameQuarter < 4) DelayOfGame();
    if (PlayClockInUse() || g.PreSnapMovementCalled != 0) FalseStart();
  } else {
    FalseStart();
  }
  if (RR(5) == 1) {
    if (hurry) {
      FalseStart();
      OffLineman();
    } else if (letRun) {
      DelayOfGame();
      // At tempo 3 the delay survives this roll 3 times in 10; from the fourth quarter on the next
      // roll cuts that to about 3 in 100.
      if (RR(10) <= 7) {
        FalseStart();
        OffLineman();
      }
      if (FourthOrLater() && RR(10) <= 9) {
        FalseStart();
        OffLineman();
      }
      if (PlayClockInUse() || g.PreSnapMovementCalled != 0) {
        FalseStart();
        OffLineman();
      }
    }
  }
  // Must come before the requested delays below, which stand even when the league uses a play
  // clock.
  if (IsDelay() && LeagueRules.PlayClock != 0) FalseStart();
  bool chosenDelay = false;
  if (g.OffensePlayCall == "DELAY") {
    DelayOfGame();
    chosenDelay = true;
  }
  if (g.TakeDelayPenalty == 1) {
    g.OffensePlayCall = "DELAY";
    DelayOfGame();
    chosenDelay = true;
  }
  // Hurry-up and no-huddle override even a requested delay, which is why the next line tests the
  // text again.
  if (hurry || Yes(g.NoHuddleOn)) FalseStart();
  if (chosenDelay && IsDelay()) g.PenaltyAutoAccepted = "N";
  // A false start belongs to a player: the skill player or a lineman, now and then the passer.
  if (!IsDelay()) {
    if (RR(100) <= 30) Skill();
    else OffLineman();
    const std::string l = Letter(g.OffenseSide, g.PickedQuarterback);
    // Out of 50 rolls the passer is flagged on 1 with letter "+", 5 with "-" and 3 otherwise; a
    // kicking play then hands the foul to a lineman.
    const int limit = l == "+" ? 1 : l == "-" ? 5 : 3;
    if (RR(50) <= limit) Quarterback();
    if (KickPlay()) OffLineman();
  }
  if (ManualEntryOn()) {
    g.PenaltyFoulText = "Offense";
    FlagManualEntryPlayer(g.OffenseSide);
  }
  const int toGoal = g.YardsToGoal;
  int yards = 5;
  if (toGoal >= 99) yards = 0;
  else if (toGoal >= 91) yards = static_cast<int>(Int((100 - toGoal) / 2.0 + 0.5));
  g.PenaltyYards = static_cast<int16_t>(-yards);
  NameAndShow();
  if (ManualEntryOn()) g.PlayDecisionCode = "A";
  // A declined foul leaves before the team totals, ball position and distance change.
  if (UCase(g.PlayDecisionCode) != "A") {
    g.PenaltyEnforced = "N";
    g.PenaltyYards = 0;
    return;
  }
  ChargeTeam(g.OffenseSide, yards);
  // The down is not touched, so it is replayed from the new spot with a longer distance to go.
  g.YardsToGoal = static_cast<int16_t>(std::max(0, toGoal + yards));
  g.YardsToGo = static_cast<int16_t>(g.YardsToGo + yards);
  g.DriveYards = static_cast<int16_t>(g.DriveYards - yards);
  g.PenaltyOnPlay = "N";
}

void ChooseDefensePreSnapFoul() {
  GameState& g = Game;
  ResetPenaltyFlags();
  g.PlayDecisionCode = "A";
  g.PenaltyAutoAccepted = "Y";
  g.PenaltyEnforced = "Y";
  if (RR(100) <= 5) Flag(g.PickedLinebacker, g.PickedLinebackerName);
  else Flag(g.PickedDefensiveLineman, g.PickedDefensiveLinemanName);
  g.PenaltyFoulText = "Encroachment-Defense";
  if (RR(5) == 1) g.PenaltyFoulText = "Neutral Zone Infraction-Defense";
  // Needs rules after 2006 and a shotgun snap. The chance is 1 in 10, or about 28 in 100 with a
  // blitzer.
  if (LeagueRules.RulesYear > 2006 && g.ShotgunFormation == "Y" && (RR(10) == 1 || (g.BlitzerCount > 0 && RR(5) == 1)))
    g.PenaltyFoulText = "Unabated To The QB-Defense";
  if (ManualEntryOn()) {
    g.PenaltyFoulText = "Defense";
    FlagManualEntryPlayer(g.DefenseSide);
  }
  const int toGoal = g.YardsToGoal;
  int yards = 5;
  if (toGoal <= 1) yards = 0;
  else if (toGoal <= 9) yards = static_cast<int>(Int(toGoal / 2.0 + 0.5));
  g.PenaltyYards = static_cast<int16_t>(yards);
  NameAndShow();
  g.PlayDecisionCode = "A";
  ChargeTeam(g.DefenseSide, yards);
  g.YardsToGoal = static_cast<int16_t>(std::max(0, toGoal - yards));
  g.YardsToGo = static_cast<int16_t>(g.YardsToGo - yards);
  // With 3 to go, 5 yards leave -2 and earn a first down; exactly 5 to go also counts.
  if (g.YardsToGo <= 0) {
    g.CurrentDown = 1;
    g.YardsToGo = 10;
    if (ValidSide(g.OffenseSide)) g.TeamFirstDowns[g.OffenseSide] += 1;
    if (TeamMisc* misc = MiscOf(g.OffenseSide)) misc->FirstDownsPenalty[1] += 1;
  }
  // Goal to go: the distance can't exceed what is left to the goal line, so this must follow the
  // new YardsToGoal.
  if (g.YardsToGo > g.YardsToGoal) g.YardsToGo = g.YardsToGoal;
  g.DriveYards = static_cast<int16_t>(g.DriveYards + yards);
  g.PenaltyOnPlay = "N";
}

void ChooseReturnTeamFoul() {
  GameState& g = Game;
  ResetPenaltyFlags();
  g.PenaltyAutoAccepted = "Y";
  g.ReturnTeamFoul = "Y";
  g.FoulSpotYards = 0;
  g.ReturnFoulSpotLine = 0;
  g.PenaltyEnforced = "N";
  g.PlayStands = "Y";
  const bool kickoff = g.PlayCategory == 5;
  // The receiving side on a kickoff is the offence, on a punt the defence.
  const int returnSide = kickoff ? g.OffenseSide : g.DefenseSide;
  const std::string returner = Trim(g.ReturnerName);
  // Redraws while the flagged name is the returner's own, since the foul belongs to a teammate;
  // after 20 tries the last draw stands.
  for (int draw = 1; draw <= 20; ++draw) {
    const int r = RR(10);
    if (kickoff) {
      const int f = RR(13) + 2;
      const int lm = Formations.DefenseFormationLinemen[f];
      const int others = Formations.DefenseFormationLinebackers[f] + Formations.DefenseFormationBacks[f];
      int p = 0;
      // Slots after the linemen hold the linebackers and backs, so the offset lm skips the line.
      if (r <= 7) p = DefensePlayerAt(returnSide, f, lm + RR(others));
      else if (r <= 9) p = DefensePlayerAt(returnSide, f, RR(4));
      if (r == 10) Flag(g.PickedOffensiveLineman, g.PickedOffensiveLinemanName);
      else Flag(p, LastName(returnSide, p));
    } else {
      if (r == 1) Flag(g.PickedDefensiveLineman, g.PickedDefensiveLinemanName);
      else if (r <= 5) Flag(g.PickedLinebacker, g.PickedLinebackerName);
      else Flag(g.PickedDefensiveBack, g.PickedDefensiveBackName);
    }
    // A blank name (a team foul) never matches the returner.
    const std::string name = g.PenaltyName == "Team" ? "" : g.PenaltyName;
    if (name.empty() || name != returner) break;
  }
  const bool hasResult = !Trim(g.KickResultCode).empty();
  if (hasResult) {
    // The foul is placed at most 5 yards into the return, and the return is cut back to it: 30
    // yards with a roll of 0.5 gives 15, held to 5.
    const int spot = std::clamp(static_cast<int>(Int(Rnd() * g.KickReturnYards)), 0, 5);
    g.KickReturnYards = static_cast<int16_t>(std::min<int>(g.KickReturnYards, spot));
    g.FoulSpotYards = spot;
  }
  g.PenaltyFoulText = RR(10) >= 6 ? "Illegal Block-Receiving Team" : "Holding-Receiving Team";
  const int full = Option(5) == 1 ? 15 : 10;
  int yards = 0;
  if (hasResult) {
    yards = full;
    const int distance = g.YardsToGoal - g.KickDistance + g.FoulSpotYards;
    if (distance < 29) yards = static_cast<int>(Int(distance / 2.0 + 0.5));
  } else {
    // Yard line where the play ended, counted from the offense's own goal: a gain of 40 with 75 to
    // go ends at 65. The spot is drawn at or behind it and kept below midfield, with a floor of 15
    // to 19 applied last.
    const int end = g.YardsGained - g.YardsToGoal + 100;
    int spot = g.YardsGained - g.YardsToGoal - RR(5) + 100;
    if (RR(2) == 1) spot = static_cast<int>(Int(g.YardsGained * (0.7 + 0.3 * Rnd()))) - g.YardsToGoal - RR(5) + 100;
    if (RR(2) == 1) spot = static_cast<int>(Int(g.YardsGained * (0.5 + 0.5 * Rnd()))) - g.YardsToGoal - RR(5) + 100;
    if (spot >= 50) spot = RR(9) + 40;
    spot = std::min(spot, end);
    spot = std::max(spot, 20 - RR(5));
    yards = -full;
    // Near the goal the penalty is half the distance: a spot of 16 costs 8 yards.
    if (spot < 2 * full) yards = -static_cast<int>(Int(spot / 2.0));
    // The yards (half the distance near the goal line) are measured from this spot, so the
    // ball is placed from it too.
    g.ReturnFoulSpotLine = spot;
  }
  g.PenaltyYards = static_cast<int16_t>(yards);
  NameAndShow();
  const bool puntCall = g.OffensePlayCall == "PUNTDEEP" || g.OffensePlayCall == "PUNTSIDELINE" ||
                        g.OffensePlayCall == "PUNTPOOCH" || g.OffensePlayCall == "PUNTQUICK";
  // The kicking team is the offense on a punt and the defense on a kickoff. If it recovered a
  // fumble it keeps the ball, so the foul is declined.
  const bool kickersRecovered = puntCall ? g.FumbleResult == "O" : g.FumbleResult == "D";
  g.PlayDecisionCode = kickersRecovered ? "D" : "A";
  if (g.PlayCategory == 3 && Yes(g.TouchdownScored) && (g.FumbleResult == "N" || g.FumbleResult.empty()))
    g.PlayDecisionCode = "A";
  if (g.PlayDecisionCode == "D") {
    g.PenaltyAutoFirstDown = "N";
    g.PenaltyYards = 0;
    g.ReturnFoulSpotLine = 0;
  } else {
    if (hasResult) {
      g.KickReturnYards = static_cast<int16_t>(g.FoulSpotYards);
    } else {
      const int old = g.YardsGained;
      int r = RR(old) + static_cast<int>(Int(0.3 * old));
      if (r > 50) r = RR(35) + 10;
      else if (r > 40) r = RR(25) + 10;
      else if (r > 30) r = RR(15) + 10;
      else if (r > 20) r = RR(10) + 10;
      // The shortened gain ends at least 8 yards below the old one: a roll giving 35 from an old
      // gain of 40 is redrawn as 11 to 25.
      if (r + 8 > old) r = old - 8;
      g.YardsGained = static_cast<int16_t>(r);
    }
    g.PenaltyEnforced = "Y";
    // An accepted foul wipes out the score and any fumble, so this must come after the decision
    // above has read FumbleResult.
    g.TouchdownScored = "N";
    g.FumbleResult = "N";
    g.FumbleReturnYards = 0;
    ChargeTeam(returnSide, g.PenaltyYards);
  }
  if (g.YardsToGoal >= 100) g.YardsToGoal = 99;
}

void ApplyKickOutOfBounds() {
  GameState& g = Game;
  ResetPenaltyFlags();
  g.PenaltyAutoAccepted = "Y";
  g.PenaltyEnforced = "Y";
  g.PlayDecisionCode = "A";
  const int kicking = g.DefenseSide;
  const int kicker = ValidSide(kicking) ? League.KickoffKicker[kicking] : 0;
  Flag(kicker, LastName(kicking, kicker));
  g.PenaltyFoulText = "Kick out of bounds-Kicking Team";
  g.PenaltyYards = 0;
  NameAndShow();
  g.PlayDecisionCode = "A";
  // Counts the foul without adding yards; the penalty is the new ball position set below.
  if (ValidSide(kicking)) g.TeamPenalties[kicking] += 1;
  const int option = Option(11);
  if (option == 1) {
    g.YardsToGoal = 65;
  } else if (option == 2) {
    g.YardsToGoal = 60;
  } else {
    // Usually 66 to 80 yards from the goal, and one time in ten anywhere from 46 to 80.
    const int spot = 81 - RR(15);
    g.YardsToGoal = static_cast<int16_t>(RR(10) == 1 ? 81 - RR(35) : spot);
  }
  g.CurrentDown = 1;
  g.YardsToGo = 10;
  g.DriveYards = 0;
  g.PenaltyOnPlay = "N";
}

}  // namespace gv
