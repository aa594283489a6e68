/*
 * Fills the shared PlayCalling object with the program's real panel and play-call functions, so
 * the box and its buttons reach them through replaceable entries.
 */
#include "coaching/PlayCallingServices.h"

#include "coaching/DefenseCallingBox.h"
#include "coaching/HumanPlayCall.h"
#include "coaching/OffensePlayBox.h"
#include "display/SidePanelsRecentPlays.h"
#include "gamewindow/GameReports.h"
#include "gamewindow/OffenseOptions.h"
#include "gamewindow/OffensePlayLists.h"
#include "league/LeagueState.h"
#include "platform/Seams.h"

namespace gv {

PlayCallingServices PlayCalling;

// The gv:: prefix is needed because the members of the same names hide the free functions here.
// The roster menu's lambda reads CurrentTeamSlot when called, not when built.
PlayCallingServices::PlayCallingServices()
    : ProcessPlayCall(gv::ProcessPlayCall),
      DisplayOffensePlayCallingBox(gv::DisplayOffensePlayCallingBox),
      DisplayDefensePlayCallingBox(gv::DisplayDefensePlayCallingBox),
      DisplayPuntOptions(gv::DisplayPuntOptions),
      DisplayFieldGoalOptions(gv::DisplayFieldGoalOptions),
      SpecialFormationsListClick(gv::SpecialFormationsListClick),
      DisplayComboRoutes(gv::DisplayAllComboRoutes),
      HideMouseOverBox(gv::HideMouseOverBoxPicture),
      DisplayRecentPlaysPanel([] { gv::DisplayRecentPlaysPanel(); }),
      DisplayBlitzerList(gv::DisplayBlitzerList),
      DisplayDefenseMatchupGrid(gv::DisplayDefenseMatchupGrid),
      ShowGameFormRosterMenu([] { GameReportHooks.PopUpTeamMenu(League.CurrentTeamSlot); }) {}

}  // namespace gv
