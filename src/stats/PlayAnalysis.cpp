/*
 * Turns the play held in the shared Game state into counts by kind of call. CountSnapInTracker
 * works on the offence's tracker and the stat-check counters and touches no player line.
 * BookAnalysisRows picks a row from the call's name and books it for the replay season and then
 * for the game, through BookRunRow or BookPassRow. Calls are matched by their exact upper-case
 * text, and an unlisted name falls into a catch-all row. Game is only read here, so its fields
 * must be settled before the booking.
 */
#include "stats/PlayAnalysis.h"

#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/UsageLevels.h"
#include "league/StandIns.h"
#include "platform/Texts.h"
#include "stats/StatLines.h"

namespace gv {

using namespace stats;

namespace {

// Tracker depth of the played pass call: 1 screen .. 5 bomb, 0 none.
int TrackerDepth(const std::string& call) {
  if (call == "SCREEN") return 1;
  if (call == "SHORT") return 2;
  if (call == "MEDIUM") return 3;
  if (call == "LONG") return 4;
  if (call == "BOMB") return 5;
  return 0;
}

bool HookAndLateral() { return Game.OffensePlayCall == "MEDIUM" && Game.PassRoute == "LADDER"; }
bool TouchdownWithoutFumble() { return Game.TouchdownScored == "Y" && Game.FumbleResult == "N"; }

// The rows of a short team's empty place go to its stand-in, as its game line does.
void BookRunRow(int set, int side, int runner, int row) {
  PlayerStatArrays& a = ArrayLine(set, side, BookedPlayer(side, runner));
  const int yards = Game.YardsGained;
  // A count of 251 is set back to 250 and raised to 251 again, so further runs add yards but no
  // longer move the count.
  if (a.StatArrayE[row] > 250) a.StatArrayE[row] = 250;  // runs of the row stop at 251
  Add(a.StatArrayE[row], 1);
  Add(a.StatArrayF[row], yards);
  if (yards > 0 && a.StatArrayH[row] != 255) a.StatArrayH[row] += 1;
  if (TouchdownWithoutFumble()) Add(a.StatArrayG[row], 1);
}

// One pass row of the passer and the target; `holdAttempts` caps the attempts of the depth
// rows at 251 (the third-down and fourth-quarter rows have no cap).
void BookPassRow(int set, int side, int row, bool holdAttempts) {
  const GameState& g = Game;
  PlayerExtraStats& passer = ExtraLine(set, side, BookedPlayer(side, g.PasserSlot));
  PlayerStatArrays& target = ArrayLine(set, side, BookedPlayer(side, g.BallCarrier));
  auto attempt = [&] {
    if (holdAttempts && passer.ExtraArrayA[row] > 250) passer.ExtraArrayA[row] = 250;
    Add(passer.ExtraArrayA[row], 1);
  };
  const GameCode& r = g.PassResult;
  // A sack raises only this count: it is neither an attempt nor a target.
  if (r == "K") {
    Add(passer.ExtraArrayF[row], 1);
  } else if (r == "X") {
    attempt();
    // A spiked ball is thrown to nobody: the passer's attempt, but no receiver's target.
    if (g.OffensePlayCall != "SPIKE") Add(target.StatArrayA[row], 1);
  } else if (r == "C") {
    attempt();
    Add(passer.ExtraArrayB[row], 1);
    Add(passer.ExtraArrayC[row], g.YardsGained);
    if (TouchdownWithoutFumble()) Add(passer.ExtraArrayD[row], 1);
    Add(target.StatArrayA[row], 1);
    Add(target.StatArrayB[row], 1);
    Add(target.StatArrayC[row], g.YardsGained);
    if (TouchdownWithoutFumble()) {
      // After a lateral the catch and its yards stay with the first receiver; only the touchdown
      // moves to the player who took the lateral.
      const int scorer = HookAndLateral() && g.LateralReceiver > 0 ? g.LateralReceiver : g.BallCarrier;
      Add(ArrayLine(set, side, BookedPlayer(side, scorer)).StatArrayD[row], 1);
    }
  } else if (r == "I") {
    attempt();
    Add(passer.ExtraArrayE[row], 1);
  }
}

}  // namespace

int RunAnalysisRow(const std::string& call) {
  if (call == "DIVE") return 1;
  if (call == "DRAW" || call == "DELAYDRAW") return 2;
  if (call == "TRAP") return 3;
  if (call == "OFFTACKLE") return 4;
  if (call == "SWEEP") return 5;
  if (call == "PITCH") return 6;
  return RunRowOther;
}

int PassAnalysisRow(const std::string& call) {
  // Depth 0 becomes row 6, so an unlisted call such as SPIKE still has a row.
  const int depth = TrackerDepth(call);
  return depth > 0 ? depth : 6;
}

void CountSnapInTracker() {
  const GameState& g = Game;
  // A scramble has the run category but counts as a pass in the tracker and in the stat-check
  // counters.
  const bool scramble = g.PlayCategory == 1 && g.OffensePlayCall == "SCRAMBLE";
  const bool passLike = g.PlayCategory == 2 || scramble;
  if (IsSide(g.OffenseSide)) {
    PlayTracker& t = Formulas.Trackers[g.OffenseSide];
    t.TrackerPlays += 1;
    // An exempt snap still raises the play, run and pass totals; only the counts by run kind and
    // by route leave it out.
    const bool counted = g.TrackerExempt != 1;
    if (g.PlayCategory == 1 && !scramble) {
      t.TrackerRuns += 1;
      const int kind = TrackerRunKind(g.OffensePlayCall);
      if (kind > 0 && counted) t.TrackerRunKinds[kind] += 1;
    }
    if (passLike) {
      t.TrackerPasses += 1;
      const int depth = TrackerDepth(g.PlayedOffenseCall);
      const int group = TrackerRouteGroup(UCase(g.PlayedPassRoute));
      if (counted && group > 0) {
        t.TrackerPassRoutes[group] += 1;
        if (depth > 0) t.TrackerPassDepthRoutes[group][depth] += 1;
      }
    }
  }
  PlayStatsState& s = PlayStats;
  const bool shotgun = g.ShotgunFormation == "Y" || g.PistolFormation == 1;
  s.StatCheckPlays += 1;
  if (shotgun) s.StatCheckShotgunPlays += 1;
  if (passLike) {
    s.StatCheckPasses += 1;
    if (shotgun) s.StatCheckShotgunPasses += 1;
  } else {
    // Whatever is no pass or scramble lands here, kicks included, so each snap raises exactly one
    // of the two counters.
    s.StatCheckRuns += 1;
    if (shotgun) s.StatCheckShotgunRuns += 1;
  }
}

void BookAnalysisRows() {
  const GameState& g = Game;
  const int off = g.OffenseSide;
  for (int set : {ReplayStatSet, GameStatSet}) {
    if (g.PlayCategory == 1) {
      BookRunRow(set, off, g.BallCarrier, RunAnalysisRow(g.OffensePlayCall));
    } else if (g.PlayCategory == 2) {
      if (g.PassResult == "R") {
        BookRunRow(set, off, g.BallCarrier, RunRowOther);
        continue;
      }
      // One pass can fill three rows: a SHORT completion on third down in the fourth quarter goes
      // to rows 2, 7 and 8. Adding up all eight rows would count it three times.
      BookPassRow(set, off, PassAnalysisRow(g.OffensePlayCall), true);
      if (g.CurrentDown == 3) BookPassRow(set, off, PassRowThirdDown, false);
      if (g.GameQuarter == 4) BookPassRow(set, off, PassRowFourthQuarter, false);
    }
  }
}

}  // namespace gv
