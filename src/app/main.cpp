#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

#include "display/windows/SideViewWindows.h"
#include "gamewindow/windows/FbAudible.h"
#include "gamewindow/windows/FbStupidCallWarning.h"
#include "gamewindow/windows/GameTimeoutWindows.h"
#include "gamewindow/windows/GameOfficialsWindows.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "history/windows/EncyclopediaWindows.h"
#include "players/PlayerCardBox.h"
#include "league/SettingsHooks.h"
#include "draft/windows/DraftWindows.h"
#include "leaguetools/windows/FBLEAGUETOOLS.h"
#include "leaguetools/windows/FbLegacyLeague.h"
#include "leaguetools/windows/FBMODEL.h"
#include "leaguetools/windows/LeagueFolderWindows.h"
#include "leaguetools/windows/PackageWindowKit.h"
#include "leaguetools/windows/RULESMENU.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/FBabout.h"
#include "mainwindow/windows/FbTamselSaveFile.h"
#include "mainwindow/windows/GameLaunchWindows.h"
#include "mainwindow/windows/MAINMENU.h"
#include "mainwindow/windows/RESUMECHOICES.h"
#include "mainwindow/windows/SETUPFORM.h"
#include "narration/windows/NarrationEditors.h"
#include "platform/Services.h"
#include "platform/qt/QtServices.h"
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

namespace {

bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

}  // namespace

int main(int argc, char** argv) {
  // Without a display Qt would abort with a message about platform plugins; say plainly
  // what is missing instead, before anything is written.
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
    std::fprintf(stderr,
                 "gridvane: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "The program's windows need a graphical desktop; start it from one, or over ssh -X.\n"
                 "Nothing was changed.\n");
    return 1;
  }
  QApplication app(argc, argv);
  gv::InstallQtServices();
  // Window positions are kept in twips: 15 to a pixel of the screen's logical size.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    gv::ScreenMetrics.WidthTwips = static_cast<int>(screen->size().width() * gv::TwipsPerPixel);
    gv::ScreenMetrics.HeightTwips = static_cast<int>(screen->size().height() * gv::TwipsPerPixel);
  }
  const std::filesystem::path resources =
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "resources";
  gv::StartProgram(resources);
  // The windows the core shows at the end of a game.
  gv::InstallGameDoneWindows();
  gv::RegisterSetupForm();
  gv::RegisterFbCsv();
  gv::RegisterScheduleWindows();
  gv::RegisterPlayoffBracketsWindow();
  gv::RegisterPlayoffPictureAndImportWindows();
  gv::RegisterAutoplaySked();
  gv::RegisterFbLeaders2023();
  gv::RegisterTeamReportsWindow();
  gv::RegisterStatReportWindow();
  gv::RegisterAboutWindow();
  gv::RegisterResumeChoices();
  gv::RegisterLeagueReportWindows();
  gv::RegisterLeaderWindows();
  gv::RegisterTeamCompareWindow();
  gv::RegisterScoutingWindows();
  gv::RegisterTeamRatingsAnalysisWindow();
  gv::RegisterMatchUpWindow();
  gv::RegisterSaveFileWindow();
  gv::RegisterReportOutputDialogs();
  // The windows that create, delete, move and import teams.
  gv::RegisterTeamChangeWindows();
  gv::RegisterGameForm();
  // The game window's mouse-over player box, also drawn by the star-player spotlight.
  // The game launch: team choice, set-up and preferences, scenario, pre-game and preview.
  gv::RegisterGameLaunchWindows();
  // The play-calling box's poor-play warning.
  gv::RegisterFbStupidCallWarning();
  // The punt-strategy choice of internet games and the play-diagram viewer.
  gv::RegisterFbChangePuntStrategyForm();
  gv::RegisterFbPlayDiagrams();
  // The timeout windows and the offence's audible window.
  gv::RegisterGameTimeoutWindows();
  gv::RegisterFbAudible();
  gv::RegisterGameOfficialsWindows();
  // The team board and the team information window.
  gv::RegisterFbRosters2021();
  gv::RegisterFbGameBoard2013();
  gv::RegisterFbModifyTeamInformation();
  gv::RegisterLineupEditingWindows();
  gv::RegisterRosterWindow();
  gv::RegisterGamePlanEditorWindows();
  gv::RegisterPlayerEditingWindows();
  gv::RegisterPlayerWindow();
  gv::RegisterFbPlayerCardsALL();
  gv::RegisterPrintPlayerCardsWindow();
  gv::RegisterEditRecordsWindow();
  gv::RegisterRosterToolWindows();
  gv::RegisterEncyclopediaWindows();
  gv::RegisterEditRosterWindow();
  gv::RegisterTeamEditingWindows();
  // The league rules window.
  gv::RegisterRulesWindow();
  // The notebook, MOD tools, image packs, season installation and league zipping windows.
  gv::RegisterLeaguePackageWindows();
  gv::RegisterLeagueToolsWindow();
  gv::RegisterLegacyRollWindow();
  gv::RegisterDraftWindows();
  gv::RegisterModelLeagueWindow();
  gv::RegisterLeagueFolderWindows();
  // The sound, narrator-translation and phrase editors.
  gv::RegisterNarrationEditors();
  // The game films, the second monitor, the ten-minute ticker and the highlight settings.
  gv::RegisterSideViewWindows();
  gv::MAINMENU window;
  window.show();
  return app.exec();
}
