// The pages of the player window whose fill is not built yet ("Game Logs" and "History").
// Each leaves its page as designed and changes no league value.
#include "league/LeagueState.h"
#include "platform/Texts.h"
#include "players/PlayerWindowInternal.h"

namespace gv {

// Picks the default game-log category from the player's real line; the logs themselves are
// not filled yet.
void DisplayGameLogs() {
  PlayerWindowState& w = PlayerWindow;
  if (w.GameLogTabChosen == 0 && CurrentPlayerValid()) {
    const PlayerRef pl = CurrentPlayer();
    const PlayerSeasonStats& r = pl.Real;
    int tab = 0;
    if (r.RushAttempts > 0) tab = 0;
    else if (r.Receptions > r.RushAttempts) tab = 1;
    else if (r.PassAttempts > r.RushAttempts) tab = 2;
    else if (Trim(pl.Id.OffensePosition).empty() && !Trim(pl.Id.DefensePosition).empty()) tab = 3;
    else if (r.KickReturns + r.PuntReturns > 0) tab = 4;
    else if (r.Punts > 0) tab = 5;
    else if (r.FieldGoalsAttempted > 0) tab = 6;
    w.GameLogTab = tab;
    w.GameLogTabChosen = 1;
  }
}

void DisplayHistory() {}

}  // namespace gv
