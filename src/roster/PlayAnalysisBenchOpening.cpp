// Opening and leaving the bench, and loading its two teams.
#include <memory>
#include <utility>

#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "engine/lineups/Lineups.h"
#include "league/TeamLoad.h"
#include "engine/lineups/LineupServices.h"
#include "roster/PlayAnalysisBench.h"

namespace gv {

namespace {

// The game state the bench does not own while it is open (the program's), and the bench's
// own while it is closed. Both live here, so a game can never see the bench's values.
std::unique_ptr<GameState>& ProgramGameAside() {
  static std::unique_ptr<GameState> aside;
  return aside;
}
std::unique_ptr<GameState>& BenchGameKept() {
  static std::unique_ptr<GameState> kept;
  return kept;
}

}  // namespace

void PlayAnalysisOpen() {
  if (ProgramGameAside()) return;  // already open
  ProgramGameAside() = std::make_unique<GameState>(std::move(Game));
  if (BenchGameKept()) {
    Game = std::move(*BenchGameKept());
    BenchGameKept().reset();
  } else {
    ResetInPlace(Game);
  }
  League.PlayAnalysisBenchShown = true;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.OffenseFormation = 0;
  Game.DefenseFormation = 0;
  Bench.BenchOffenseAtHome = 0;
}

void PlayAnalysisExit() {
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = League.SlotTeamNumber[1];
  League.PlayAnalysisBenchShown = false;
  if (!ProgramGameAside()) return;
  BenchGameKept() = std::make_unique<GameState>(std::move(Game));
  Game = std::move(*ProgramGameAside());
  ProgramGameAside().reset();
}

bool PlayAnalysisLoadTeam(int slot, int team) {
  if ((slot != 3 && slot != 4) || team < 1 || team > 192) return false;
  for (int p = 1; p <= RosterSize; ++p) {
    League.SlotPlayerIds[slot][p] = PlayerIdentity{};
    for (int set = 1; set <= StatSetCount; ++set) League.SlotPlayerStats[set][slot][p] = PlayerSeasonStats{};
  }
  League.CurrentTeamSlot = slot;
  League.CurrentTeamNumber = team;
  League.SlotTeamNumber[slot] = team;
  LoadTeam();
  BuildTeamLineups();
  AutofillTeamLineups();
  return true;
}

}  // namespace gv
