#include "coaching/PlayCallingServices.h"

#include "coaching/DefenseCallingBox.h"
#include "coaching/HumanPlayCall.h"
#include "coaching/OffensePlayBox.h"
#include "session/GameScreen.h"

namespace gv {

PlayCallingServices PlayCalling;

// The call path and the panels' fillers are the coaching's own routines; the window's handlers
// and the recent plays' panel are reached through the game screen's routines, looked up when
// they run.
PlayCallingServices::PlayCallingServices()
    : ProcessPlayCall(gv::ProcessPlayCall),
      DisplayOffensePlayCallingBox(gv::DisplayOffensePlayCallingBox),
      DisplayDefensePlayCallingBox(gv::DisplayDefensePlayCallingBox),
      DisplayPuntOptions(gv::DisplayPuntOptions),
      DisplayFieldGoalOptions(gv::DisplayFieldGoalOptions),
      SpecialFormationsListClick([] { CurrentGameScreen().SpecialFormationsListClick(); }),
      DisplayComboRoutes([] { CurrentGameScreen().DisplayComboRoutes(); }),
      HideMouseOverBox([] { CurrentGameScreen().HideMouseOverBox(); }),
      DisplayRecentPlaysPanel([] { CurrentGameScreen().DisplayRecentPlaysPanel(); }),
      DisplayBlitzerList(gv::DisplayBlitzerList),
      DisplayDefenseMatchupGrid(gv::DisplayDefenseMatchupGrid),
      ShowGameFormRosterMenu([] { CurrentGameScreen().ShowGameFormRosterMenu(); }) {}

}  // namespace gv
