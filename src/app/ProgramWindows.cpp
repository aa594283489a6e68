#include "app/ProgramWindows.h"

#include <QCoreApplication>
#include <filesystem>
#include "mainwindow/ProgramStart.h"
#include "program/ProgramState.h"

#include <QGuiApplication>
#include <QScreen>

#include "archive/windows/GameExportWindow.h"
#include "archive/windows/GameImportWindow.h"
#include "archive/windows/CoachWindows.h"
#include "archive/windows/LeagueDataExportWindow.h"
#include "archive/windows/PlayerImportWindow.h"
#include "datatools/windows/FBTamselsToolForm.h"
#include "display/windows/SideViewWindows.h"
#include "draft/windows/NewDraftLeagueWindow.h"
#include "gamewindow/windows/FbAudible.h"
#include "gamewindow/windows/FbStupidCallWarning.h"
#include "gamewindow/windows/GameTimeoutWindows.h"
#include "gamewindow/windows/GameOfficialsWindows.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "archive/windows/ArchiveWindows.h"
#include "history/windows/DatabaseWindows.h"
#include "history/windows/EncyclopediaWindows.h"
#include "internet/windows/InternetChatWindows.h"
#include "internet/windows/InternetWindows.h"
#include "players/PlayerCardBox.h"
#include "league/SettingsHooks.h"
#include "draft/windows/DraftWindows.h"
#include "leaguetools/windows/FBLEAGUETOOLS.h"
#include "leaguetools/windows/FbLegacyLeague.h"
#include "leaguetools/windows/FBMODEL.h"
#include "leaguetools/windows/LeagueFolderWindows.h"
#include "leaguetools/windows/PackageWindowKit.h"
#include "leaguetools/windows/RULESMENU.h"
#include "mainwindow/windows/FBabout.h"
#include "mainwindow/windows/FbTamselSaveFile.h"
#include "mainwindow/windows/FbHelpWindow.h"
#include "mainwindow/windows/GameLaunchWindows.h"
#include "mainwindow/windows/RESUMECHOICES.h"
#include "mainwindow/windows/SETUPFORM.h"
#include "narration/windows/NarrationEditors.h"
#include "platform/Services.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/ScreenFit.h"
#include "reports/windows/FbCsv.h"
#include "season/windows/AUTOPLAYSKED.h"
#include "season/windows/FBPLAYOFFS.h"
#include "season/windows/PlayoffPictureWindows.h"
#include "season/windows/ScheduleWindows.h"
#include "reports/windows/FbLeaders2023.h"
#include "reports/windows/TEAMREPORTS.h"
#include "reports/windows/LeagueReportWindows.h"
#include "reports/windows/LeaderWindows.h"
#include "reports/windows/ReportOutputDialogs.h"
#include "reports/windows/STATREPORT.h"
#include "reports/windows/TEAMCOMPAREFORM.h"
#include "reports/windows/FBScout.h"
#include "reports/windows/FBTeamRatingsAnalysis.h"
#include "reports/windows/FBMATCH.h"
#include "roster/windows/FbModifyTeamInformation.h"
#include "roster/windows/FbRosters2021.h"
#include "roster/windows/FbGameBoard2013.h"
#include "roster/windows/TeamChangeWindows.h"
#include "roster/windows/LineupEditingWindows.h"
#include "roster/windows/ROSTERFORM.h"
#include "gamewindow/windows/FbChangePuntStrategyForm.h"
#include "gamewindow/windows/FbPlayDiagrams.h"
#include "roster/windows/RARuvur2007.h"
#include "roster/windows/PlayerEditingWindows.h"
#include "players/windows/PLAYERFORM.h"
#include "players/windows/FbPlayerCardsALL.h"
#include "players/windows/FBPrintPlayerCards.h"
#include "reports/windows/FBEDITRECORDS.h"
#include "roster/windows/RosterToolWindows.h"
#include "roster/windows/FBEDITGRID.h"
#include "roster/windows/TeamEditingWindows.h"
#include "stats/windows/QtGameDoneWindows.h"

namespace gv {

void InstallProgramServices() {
  InstallCoreServices();
  InstallQtServices();
  // Every window opens inside the screen's free area, frame and title bar included.
  InstallScreenFit();
  // Window positions are kept in twips: 15 to a pixel of the screen's logical size. The windows
  // size themselves from the part of the screen the desktop's panels leave free.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    ScreenMetrics.WidthTwips = static_cast<int>(area.width() * TwipsPerPixel);
    ScreenMetrics.HeightTwips = static_cast<int>(area.height() * TwipsPerPixel);
    SetScreenAreaOrigin(area.topLeft());
  }
}

void RegisterProgramWindows() {
  // The windows the core shows at the end of a game.
  InstallGameDoneWindows();
  RegisterSetupForm();
  RegisterFbCsv();
  RegisterScheduleWindows();
  RegisterPlayoffBracketsWindow();
  RegisterPlayoffPictureAndImportWindows();
  RegisterAutoplaySked();
  RegisterFbLeaders2023();
  RegisterTeamReportsWindow();
  RegisterStatReportWindow();
  RegisterHelpWindow();
  RegisterAboutWindow();
  RegisterResumeChoices();
  RegisterLeagueReportWindows();
  RegisterLeaderWindows();
  RegisterTeamCompareWindow();
  RegisterScoutingWindows();
  RegisterTeamRatingsAnalysisWindow();
  RegisterMatchUpWindow();
  RegisterSaveFileWindow();
  RegisterReportOutputDialogs();
  // The windows that create, delete, move and import teams.
  RegisterTeamChangeWindows();
  RegisterGameForm();
  // The game window's mouse-over player box, also drawn by the star-player spotlight.
  // The game launch: team choice, set-up and preferences, scenario, pre-game and preview.
  RegisterGameLaunchWindows();
  // The play-calling box's poor-play warning.
  RegisterFbStupidCallWarning();
  // The punt-strategy choice of internet games and the play-diagram viewer.
  RegisterFbChangePuntStrategyForm();
  RegisterFbPlayDiagrams();
  // The timeout windows and the offence's audible window.
  RegisterGameTimeoutWindows();
  RegisterFbAudible();
  RegisterGameOfficialsWindows();
  // The team board and the team information window.
  RegisterFbRosters2021();
  RegisterFbGameBoard2013();
  RegisterFbModifyTeamInformation();
  RegisterLineupEditingWindows();
  RegisterRosterWindow();
  RegisterGamePlanEditorWindows();
  RegisterPlayerEditingWindows();
  RegisterPlayerWindow();
  RegisterFbPlayerCardsALL();
  RegisterPrintPlayerCardsWindow();
  RegisterEditRecordsWindow();
  RegisterRosterToolWindows();
  RegisterEncyclopediaWindows();
  // The database window and the game archive's searches and reports.
  RegisterDatabaseWindow();
  RegisterArchiveWindows();
  RegisterEditRosterWindow();
  RegisterTeamEditingWindows();
  // The league rules window.
  RegisterRulesWindow();
  // The notebook, MOD tools, image packs, season installation and league zipping windows.
  RegisterLeaguePackageWindows();
  RegisterLeagueToolsWindow();
  RegisterLegacyRollWindow();
  RegisterDraftWindows();
  RegisterNewDraftLeagueWindow();
  // The coach files, the player import and the league data export.
  RegisterCoachWindows();
  RegisterPlayerImportWindow();
  RegisterLeagueDataExportWindow();
  RegisterModelLeagueWindow();
  RegisterLeagueFolderWindows();
  // The sound, narrator-translation and phrase editors.
  RegisterNarrationEditors();
  // The game films, the second monitor, the ten-minute ticker and the highlight settings.
  RegisterSideViewWindows();
  // The game export and import windows.
  RegisterExportGamesWindow();
  RegisterImportGamesWindow();
  // The author's data-production tools.
  RegisterDataToolsWindow();
  // The internet session's host, client and team-choice windows.
  RegisterInternetWindows();
  // The chat window, the league address book and the internet settings.
  RegisterInternetChatWindows();
}

std::filesystem::path ShippedResourcesFolder() {
  std::error_code ec;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  if (std::filesystem::is_directory(binary / "resources", ec)) return binary / "resources";
  const std::filesystem::path installed = binary.parent_path() / "share" / "gridvane" / "resources";
  if (std::filesystem::is_directory(installed, ec)) return installed;
  return binary / "resources";
}

void StartProgramWithWindows() {
  InstallProgramServices();
  StartProgram(ShippedResourcesFolder());
  RegisterProgramWindows();
}

}  // namespace gv
