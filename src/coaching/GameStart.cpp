/*
 * Starts a new game's first play box and arms the play clock for the decision at hand, both
 * through the shared Game state. StartGamePlaybox settles the sides and the opening state.
 * SetupPlayClock then works from the play-box state, the two calls and the clock settings: it
 * finds whether a clock is in use, notes a timeout, and last picks the seconds and the caption.
 */
#include "coaching/GameStart.h"

#include "coaching/SequencerServices.h"
#include "engine/GameState.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"

namespace gv {

namespace {

bool InternetGame() { return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y"; }
bool Shown() { return Game.InstantGame != "Y"; }
bool StartsWithTime(const std::string& call) { return call.rfind("TIME", 0) == 0; }

}  // namespace

void StartGamePlaybox() {
  Game.ComputerRosterSet.Fill(0);
  if (Game.ScenarioGameActive == "Y") return;
  for (int side = 1; side <= GameSideCount; ++side) {
    // TallyTeamRoster takes no argument, so the side to count has to be in CurrentTeamSlot before
    // the call.
    League.CurrentTeamSlot = side;
    Sequencer.TallyTeamRoster();
  }
  Game.OffenseSide = 2;
  if (Game.InternetHostActive == "Y" && (Game.InternetHostTeamSide == 1 || Game.InternetHostTeamSide == 2))
    Game.OffenseSide = static_cast<uint16_t>(Game.InternetHostTeamSide);
  // The sides are numbered 1 and 2, so 3 minus one gives the other.
  Game.DefenseSide = static_cast<uint16_t>(3 - Game.OffenseSide);
  Game.PlayboxState = "GAMESTART-1";
}

std::string PlayClockCaptionOf(int seconds) {
  return std::string(" ") + (seconds < 10 ? ":0" : ":") + std::to_string(seconds) + " ";
}

void SetupPlayClock() {
  GameState& g = Game;
  if (g.DefenseFormationChanging == 1) return;
  if (GameWindow.HidePictureVisible) g.PlayClockLabelVisible = false;

  if (g.InternetClientActive != "Y") g.PlayClockInUse = ProgramSettings.UsePlayClock == 1 ? "Y" : "N";
  // In an internet game the league's rule replaces the local setting, so this has to follow the
  // line above.
  if (InternetGame()) g.PlayClockInUse = LeagueRules.PlayClock != 0 ? "Y" : "N";

  // A timeout called for this snap is noticed before the clock is decided.
  if (Shown() && (StartsWithTime(g.OffensePlayCall) || StartsWithTime(g.DefensiveCall))) {
    g.TimeoutCalledThisSnap = "Y";
    g.PlayClockLabelVisible = false;
  }

  const bool decisionState = g.PlayboxState == "OFFENSE" || g.PlayboxState == "DEFENSE";
  // 999 lies above an ordinary limit, so the next offensive decision starts from the full time.
  if (!decisionState) g.PlayClockSeconds = 999;
  const bool runs = g.PlayClockInUse == "Y" && Shown() && g.TouchdownScored != "Y" &&
                    g.TimeoutCalledThisSnap != "Y" && decisionState &&
                    !(InternetGame() && LeagueRules.PlayClock == 0);

  g.PlayClockLabelVisible = false;
  if (!runs) return;

  g.PlayClockLabelVisible = true;
  if (g.PlayboxState == "OFFENSE") {
    const int limit = (InternetGame() ? LeagueRules.OffensePlayClock : ProgramSettings.OffensePlayClock) + 5;
    // With a setting of 25 the limit is 30: a clock at 12 goes on from 12, while 0 or 999 becomes
    // 30.
    if (g.PlayClockSeconds <= 0 || g.PlayClockSeconds > limit) g.PlayClockSeconds = limit;
  } else {
    g.PlayClockSeconds = (InternetGame() ? LeagueRules.DefensePlayClock : ProgramSettings.DefensePlayClock) + 5;
    g.DefenseCallStarted = 1;
  }
  g.PlayClockCaption = PlayClockCaptionOf(g.PlayClockSeconds);
}

}  // namespace gv
