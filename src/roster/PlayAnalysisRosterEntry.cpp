// The roster window's way into the play-analysis bench: its team is saved first, offered to
// the bench when slots 3 and 4 hold none, and loaded back into slot 1 when the bench closes.
#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "platform/ReportText.h"
#include "roster/PlayAnalysisBench.h"

namespace gv {

void RosterPlayAnalysisCommand() {
  if (Session.GameSessionActive == "Y") {
    Beep();
    return;
  }
  League.PlayAnalysisOpening = 1;
  (void)SaveTeam();  // a failed save tells the user itself; the board claims nothing of it
  Report.RosterTeamNumber = League.CurrentTeamNumber;
  PlayAnalysisBoard.FromRoster = 1;
  PlayAnalysisBoard.RosterTeamNumber = League.CurrentTeamNumber;
  OpenWindowByName("FbGameBoard2013");
  PlayAnalysisBoard.FromRoster = 0;
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = Report.RosterTeamNumber;
  League.SlotTeamNumber[1] = static_cast<int16_t>(Report.RosterTeamNumber);
  LoadTeam();
  League.PlayAnalysisOpening = 0;
}

}  // namespace gv
