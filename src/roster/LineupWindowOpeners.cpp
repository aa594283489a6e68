// Opening the lineup editing windows: each opener sets the shared values the window works
// on, shows it modally, and afterwards brings what depends on the lineups up to date.
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/CoverageMatchups.h"
#include "internet/LineupMessage.h"
#include "session/GameScreen.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupServices.h"
#include "roster/LineupWindows.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

using namespace lineup;

namespace {

// Slot and team number describe the same club and must change together, because the window's
// routines use both.
void SelectSide(int side) {
  League.CurrentTeamSlot = side;
  League.CurrentTeamNumber = League.SlotTeamNumber[side];
}

// After a lineup window over the game: ratings, coverage and the screen follow the lineups.
void RefreshAfterLineupChange() {
  // Runs after the window has closed, so the unit ratings and the redrawn screen use the edited
  // lineups.
  ComputeLineupUnitRatings();
  // Coverage pairs one side against the other, so it waits until both sides are set.
  if (Game.OffenseSide >= 1 && Game.DefenseSide >= 1) AssignCoverageMatchups();
  CurrentGameUi().RefreshGameScreen();
  CurrentGameScreen().ActivateGameWindow();
}

void OpenLineupsOnSide(int side, int tab) {
  // Nothing opens for a side without a club, whose team number is 0.
  if (!IsSide(side) || League.SlotTeamNumber[side] == 0) return;
  SelectSide(side);
  LineupWindows.LineupTab = tab;
  OpenWindowByName("FBLineup");
  // The side is selected again because work in the window may have moved the shared selection, and
  // the refresh should start from this side.
  SelectSide(side);
  RefreshAfterLineupChange();
}

}  // namespace

void OffenseLineupCommandClick() {
  // The formation in play is set before opening; LineupWindowActivate keeps it during a game
  // unless the roster window is shown. The other side starts at formation 1.
  LineupWindows.LineupOffenseFormation = Game.OffenseFormation;
  LineupWindows.LineupDefenseFormation = 1;
  OpenLineupsOnSide(Game.OffenseSide, 0);
}

void DefenseLineupCommandClick() {
  LineupWindows.LineupDefenseFormation = Game.DefenseFormation;
  LineupWindows.LineupOffenseFormation = 1;
  OpenLineupsOnSide(Game.DefenseSide, 1);
}

void OpenLineupsForSide(int side) { OpenLineupsOnSide(side, LineupWindows.LineupTab); }

// Finds the clicked player from the state of play: a kick returner by role, the punt returner, or
// the lineup slot in that side's current formation. If none of these applies the player is 0.
void ClickGamePlayerLabel(int side, int lineupSlot, int returnerRole) {
  if (!IsSide(side) || !InGame()) return;
  LineupWindowsState& w = LineupWindows;
  w.PickedTeam = side;
  w.PickedPositionIndex = lineupSlot;
  int player = 0;
  // A kick return click without a role from 1 to 3 falls through to the formation lookup below.
  if (Game.PlayboxState == "KICKRETURN" && returnerRole >= 1 && returnerRole <= 3) {
    Lineup.CurrentLineupSlot = returnerRole;
    player = League.KickReturners[side][returnerRole];
  } else if (Game.PlayboxState == "PUNTRETURN") {
    w.PickedPositionIndex = 1;
    player = League.PuntReturner1[side];
  } else if (lineupSlot >= 1 && lineupSlot <= LineupSlotCount) {
    if (side == Game.OffenseSide && Game.OffenseFormation >= 1 && Game.OffenseFormation <= OffenseFormationCount)
      player = League.OffenseLineups[side][Game.OffenseFormation][lineupSlot];
    else if (side == Game.DefenseSide && Game.DefenseFormation >= 1 && Game.DefenseFormation <= DefenseFormationCount)
      player = League.DefenseLineups[side][Game.DefenseFormation][lineupSlot];
  }
  w.SelectedPlayerSlot = player;
  // The flag is raised only while the window is open, so it must be cleared right after the call
  // returns.
  w.QuickSubWindowOpen = 1;
  OpenWindowByName("FbQuickSub2020");
  w.QuickSubWindowOpen = 0;
  SelectSide(side);
  RefreshAfterLineupChange();
  // Sent last, once the side is selected again and the substitutions are in the lineups.
  SendLineup();
}

void OpenUsageWindow() {
  if (RosterWindowRows().empty()) {
    ShowMessage("There are no players on this team!", "No Players!");
    return;
  }
  OpenWindowByName("USAGEFORM");
}

void OpenGameDayWindow() {
  if (RosterTabIndex() >= RosterPlayerTabCount) {
    ShowMessage("Please select a player display tab!", "Please select a player display tab!");
    return;
  }
  // The copy has to be taken before the window opens, since cancelling there restores the statuses
  // as they were.
  BackupGameDayStatuses();
  OpenWindowByName("FBScheduledGamesOff");
  SaveTeamIfRosterShown();
}

void OpenStartingQuarterbacksWindow() {
  OpenWindowByName("FbStartingQuarterbacks");
  SaveTeamIfRosterShown();
}

void OpenFlexLineupsWindow() { OpenWindowByName("FbFlexLineups"); }

}  // namespace gv
