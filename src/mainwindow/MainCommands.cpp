#include "mainwindow/MainCommands.h"

namespace gv {

// Stand-ins until the commands are built: nothing runs.
void ClickMainCommand(int) {}
void RunMenuCommand(const std::string&) {}
void EnableMainMenu() {}
void ScheduledLeagueGamesCommand() {}
void TeamsAndRostersCommand() {}
void DatabaseCommand() {}
void DraftPlayersCommand() {}
void PlayoffPlayCommand() {}

}  // namespace gv
