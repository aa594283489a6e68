/*
 * Passes the five team-change dialog classes to RegisterModalDialog, each with its class name as
 * the text it is opened by.
 */
#include "roster/windows/TeamChangeWindows.h"

#include "mainwindow/windows/ModalDialogRegistration.h"

namespace gv {

void RegisterTeamChangeWindows() {
  RegisterModalDialog<fBCreateNewTeams2021>("fBCreateNewTeams2021");
  RegisterModalDialog<FbDeleteTeams2021>("FbDeleteTeams2021");
  RegisterModalDialog<FbMoveTeams2021>("FbMoveTeams2021");
  RegisterModalDialog<FbImportTeams2021>("FbImportTeams2021");
  RegisterModalDialog<IMPORTTEAMFORM>("IMPORTTEAMFORM");
}

}  // namespace gv
