/*
 * Turns the text in the scenario boxes into a game situation in the global game state.
 * ActivateScenario takes the labels and the possession list from the two team slots, so the slots
 * must be filled first. Typed and random situations both end in ScenarioOk, the one place that
 * checks ranges; the random path fills the boxes and lets it read them back. Closing runs that
 * same function with QuietChecks set.
 */
#include "mainwindow/ScenarioSetup.h"

#include <string>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "engine/GameSetupState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

namespace {

// Index of "Random" in PossessionItems, after the fixed choices 0 to 3; list and constant must
// stay in step.
constexpr int RandomEntry = 4;

int WholeValue(const std::string& text) { return static_cast<int>(RoundEven(Val(text))); }

// While the window is cancelled its checks still apply what they read, but ask and tell nothing:
// the user has left the window and is starting no game.
bool QuietChecks = false;

// Returning false in every case lets a failed check report and leave in one statement.
bool Refuse(const char* message) {
  if (!QuietChecks) ShowMessage(message, message, MsgButtons::Ok);
  return false;
}

void ReloadSlotsAsLeagueGame() {
  // A letter assigned as a character: GCC 12 warns wrongly (-Wrestrict) on a one-letter literal copied in here.
  Session.GameType.assign(1, 'L');
  Game.ScenarioGameActive = "N";
  ReloadGameTeamsWithLineups();
}

}  // namespace

void ActivateScenario() {
  GameSetupState::ScenarioBoxes& b = GameSetup.Scenario;
  const std::string visiting = RTrim(Trim(League.SlotTeam[1].LocationName));
  const std::string home = RTrim(Trim(League.SlotTeam[2].LocationName));
  b.VisitorLabel = visiting + " 0";
  b.HomeLabel = home + " 0";
  b.PossessionItems = {visiting + " with possession", home + " with possession", visiting + " kicking off",
                       home + " kicking off", "Random"};
  b.PossessionIndex = 0;
}

bool ScenarioOk() {
  GameState& g = Game;
  GameSetupState::ScenarioBoxes& b = GameSetup.Scenario;
  g.GameQuarter = WholeValue(b.Quarter);
  if (g.GameQuarter < 1 || g.GameQuarter > 5) return Refuse("Invalid Quarter!");
  static constexpr const char* PeriodLabels[] = {"", "", "2nd Quarter", "3rd Quarter", "4th Quarter"};
  if (g.GameQuarter >= 2 && g.GameQuarter <= 4) g.PlayLog[1].OffenseCall = PeriodLabels[g.GameQuarter];

  const int quarterLength = LeagueRules.QuarterMinutes * 60;
  // Minutes and seconds are added before rounding, so 2 and 30 give 150. The full quarter length
  // is accepted, zero is not.
  g.QuarterSecondsLeft = static_cast<int32_t>(RoundEven(Val(b.Minutes) * 60 + Val(b.Seconds)));
  if (g.QuarterSecondsLeft <= 0 || g.QuarterSecondsLeft > quarterLength) return Refuse("Invalid Time!");
  g.CurrentDown = WholeValue(b.Down);
  if (g.CurrentDown < 1 || g.CurrentDown > 4) return Refuse("Invalid Down!");
  g.YardsToGo = WholeValue(b.ToGo);
  if (g.YardsToGo < 0 || g.YardsToGo > 99) return Refuse("Invalid To Go Distance!");
  g.YardsToGoal = WholeValue(b.YardsToGoal);
  if (g.YardsToGoal < 0 || g.YardsToGoal > 99) return Refuse("Invalid To Goal Distance!");
  // The distance cannot reach past the goal line: 10 to go with 6 yards to goal becomes 6 to go.
  if (g.YardsToGoal < g.YardsToGo) g.YardsToGo = g.YardsToGoal;

  int entry = b.PossessionIndex;
  if (entry == RandomEntry || entry < 0) entry = RandomRoll(4) - 1;
  // Indexed by the possession entry. The kicking team defends, so entry 2, the visitor kicking
  // off, puts side 2 on offense, and 3 - 2 leaves side 1 on defense.
  static constexpr int Offense[4] = {1, 2, 2, 1};
  g.OffenseSide = static_cast<uint16_t>(Offense[entry]);
  g.DefenseSide = static_cast<uint16_t>(3 - Offense[entry]);
  g.PlayboxState = entry <= 1 ? "OFFENSE" : "KICKOFF";

  g.TeamScore[1] = WholeValue(b.VisitorScore);
  g.TeamScore[2] = WholeValue(b.HomeScore);
  // Quarters 1 to 4 have a two-minute warning; an overtime scenario sets none.
  if (g.QuarterSecondsLeft < 120 && g.GameQuarter <= 4) g.TwoMinuteWarningGiven[g.GameQuarter] = "Y";

  if (g.GameQuarter == 1 && g.QuarterSecondsLeft == quarterLength && !QuietChecks) {
    const MsgAnswer answer =
        ShowMessage("You have selected a full game...would you like to change to a 'League' game?",
                    "Change to league game?", MsgButtons::YesNo);
    if (answer == MsgAnswer::Yes) ReloadSlotsAsLeagueGame();
  }
  return true;
}

bool ScenarioRandom() {
  GameState& g = Game;
  GameSetupState::ScenarioBoxes& b = GameSetup.Scenario;
  const int quarter = RandomRoll(4);
  const int minutes = RandomRoll(15);
  const int seconds = RandomRoll(60) - 1;
  b.Quarter = std::to_string(quarter);
  b.Minutes = std::to_string(minutes);
  // At 15 minutes the drawn seconds are dropped, so the clock cannot pass 15:00.
  b.Seconds = minutes == 15 ? "" : std::to_string(seconds);
  b.Down = std::to_string(RandomRoll(4));
  const int r = RandomRoll(10);
  int toGo = 10;
  if (r <= 3) toGo = RandomRoll(10);
  else if (r == 4) toGo = RandomRoll(30);
  b.ToGo = std::to_string(toGo);
  int toGoal = RandomRoll(99);
  // Four draws in five replace the first spot, 1 to 99, with one from 21 to 80.
  if (RandomRoll(5) < 5) toGoal = RandomRoll(60) + 20;
  b.YardsToGoal = std::to_string(toGoal);
  b.PossessionIndex = RandomRoll(4) - 1;

  g.GameQuarter = WholeValue(b.Quarter);
  g.QuarterSecondsLeft = static_cast<int32_t>(RoundEven(Val(b.Minutes) * 60 + Val(b.Seconds)));
  g.GameSecondsLeft = g.QuarterSecondsLeft + (4 - g.GameQuarter) * LeagueRules.QuarterMinutes * 60;

  int score[3] = {0, 0, 0};
  // One possession for every 90 seconds already played. With 15-minute quarters, 10:00 left in the
  // third quarter means 1500 seconds remain, and 2100 / 90 rounds to 23.
  const long possessions = static_cast<long>(RoundEven((3600.0 - g.GameSecondsLeft) / 90.0));
  for (long k = 0; k < possessions; ++k) {
    const int side = RandomRoll(2);
    const int d = RandomRoll(100);
    // Of 100 rolls, 12 score a touchdown and 6 a field goal; a 19 needs a further one in ten to
    // give two points.
    if (d <= 12) {
      score[side] += 7;
      if (RandomRoll(30) == 1) score[side] -= 1;
    } else if (d <= 18) {
      score[side] += 3;
    } else if (d == 19) {
      if (RandomRoll(10) == 1) score[side] += 2;
    }
  }
  g.TeamScore[1] = score[1];
  g.TeamScore[2] = score[2];
  b.VisitorScore = std::to_string(score[1]);
  b.HomeScore = std::to_string(score[2]);
  return ScenarioOk();
}

void CloseScenario() {
  Session.GameSessionActive = "N";
  Game.GameSetupCancelled = 1;
  QuietChecks = true;
  // The result does not matter here, but the call must come before the boxes are replaced, because
  // it reads them.
  ScenarioOk();
  QuietChecks = false;
  GameSetup.Scenario = GameSetupState::ScenarioBoxes{};
}

}  // namespace gv
