/*
 * Runs the commands behind the main window's buttons and menu items. A button caption or menu
 * control name is looked up in one of two tables, whose entries open a window by name or call a
 * command function. Settings for a window travel in shared global state, not in arguments, so a
 * command fills the session, game and league fields before it opens the window. When the league's
 * opening refused a damaged file, commands outside a fixed list are stopped before they run. Three
 * kinds of game launch share one function driven by a flag table, while scheduled and playoff
 * games have launch functions of their own.
 */
#include "mainwindow/MainCommands.h"
#include "reports/FileViewer.h"

#include "internet/InternetSession.h"
#include "mainwindow/GameResume.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "datatools/StatsCheck.h"
#include "draft/AgentPool.h"
#include "engine/GamePreparation.h"
#include "engine/GameSetupState.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Playoffs.h"
#include "season/PlayoffFolder.h"
#include "history/DatabaseGathering.h"
#include "league/ProgramSettings.h"
#include "league/RecordBook.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "leaguetools/ImageUtilities.h"
#include "mainwindow/GameResume.h"
#include "mainwindow/LeagueFolderChoice.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "platform/WebPages.h"
#include "platform/Texts.h"
#include "reports/LeagueAwards.h"
#include "reports/leaders/LeaderBoardScan.h"
#include "stats/LeaderBoards.h"
#include "season/ReplayVsReal.h"
#include "season/StandingsReport.h"
#include "season/LeagueRecordReports.h"
#include "season/LeagueRosterReports.h"
#include "season/StandingsReports.h"

namespace gv {
namespace {

// A set of hooks separate from MainWindowHooks, which the commands here use to paint the news
// page.
auto& Hooks() { return MainScreen.Hooks; }

bool InternetClient() { return Game.InternetClientActive == "Y"; }
bool GameSessionOn() { return Session.GameSessionActive == "Y"; }

void SetInstantGame(const std::string& value) { Game.InstantGame = value; }

// Every team slot's player tables emptied; the slot's team record and number stay.
void EmptySlotPlayerTables() {
  for (int s = 1; s <= TeamSlotCount; ++s) ClearSlotPlayerRecords(s);
}
void EmptySlotTeamNumbers() {
  for (int s = 1; s <= TeamSlotCount; ++s) League.SlotTeamNumber[s] = 0;
}
// The slot team records with their players: nothing of a team held before stays in a slot.
void EmptySlotTeams() {
  for (int s = 1; s <= TeamSlotCount; ++s) {
    League.SlotTeam[s] = TeamRecord{};
    ClearSlotPlayerRecords(s);
  }
}

// The inclusion marks are shared between reports, and AwardsCommand leaves them narrowed to chosen
// divisions. A command that wants the whole league therefore sets them again first.
void IncludeAllTeamsInReports() {
  for (int t = 1; t <= MaxTeamNumber; ++t) SharedScreen.ReportTeamIncluded[static_cast<size_t>(t)] = 1;
}

// A team number counts as used when its city name is not blank.
bool TeamNumberInUse(int t) { return !Trim(League.TeamCityNames[t]).empty(); }

// ---- Game launches, as a table ----

enum class TossSides { AllFour, WinnerOnly, Kept };

// Holds just what differs between the launches; the resets they share are written out in
// LaunchGame. The toss choice says whether all four coin-toss fields, the winner alone or none of
// them are cleared.
struct LaunchFlags {
  const char* gameType;
  const char* scenario;
  bool endsSession;        // GameSessionActive "N"
  bool clearsSnapshot;     // SavingGameSnapshot "N"
  bool clearsAnthem;       // AnthemPlayed 0
  TossSides toss;
  bool setsReturnFolder;   // ReturnLeagueFolder = the league folder
  bool emptiesSlotTeams;   // slot team numbers emptied
  bool enablesMenusAfter;  // EnableMainMenu once the team-choice window closed
};

// The lookup throws std::out_of_range for a kind without a row, so a new GameLaunch value needs
// its row here before it is launched.
const LaunchFlags& FlagsOf(GameLaunch kind) {
  static const std::map<GameLaunch, LaunchFlags> table = {
      {GameLaunch::Exhibition, {"E", "N", true, true, true, TossSides::AllFour, false, false, true}},
      {GameLaunch::UnscheduledLeague, {"L", "N", false, false, true, TossSides::Kept, true, true, false}},
      {GameLaunch::Scenario, {"E", "Y", false, true, false, TossSides::WinnerOnly, true, true, false}},
  };
  return table.at(kind);
}

// ---- Main buttons ----

void PlayCommand() {
  // Asked before anything is changed, so answering No leaves the game state as it was.
  if (!ConfirmLegacyRosters()) return;
  Game.AnthemPlayed = 0;
  if (LeagueRules.PlayoffModule == 1) {
    PlayoffPlayCommand();
    return;
  }
  if (InternetClient()) return;
  // The roster question is put again in there, but a Yes above has already set the confirmed flag,
  // so the user sees it once.
  ScheduledLeagueGamesCommand();
}

void CompareCommand() {
  IncludeAllTeamsInReports();
  OpenWindowByName("TEAMCOMPAREFORM");
}

void TeamStatisticsCommand() {
  // Returns silently during a game session. The button captions that lead here first set the
  // session to "N"; the TEAMSTATS menu item does not.
  if (GameSessionOn()) return;
  // The team reports only show: the draws of the team loads behind them leave the games' dice alone.
  const DrawFromPresentationScope display;
  LoadSchedule();
  League.CurrentTeamSlot = 1;
  // Teams are numbered from 1, so 0 means that no team is current when the window opens.
  League.CurrentTeamNumber = 0;
  Game.WindowCallerContext = "TEAMREPORT";
  OpenWindowByName("TEAMREPORTS");
}

// The seed of the preferences' own draws outside a game.
constexpr uint64_t PreferencesDiceSeed = 20040915;

void SetupCommand() {
  // The preferences only show and set the settings. Outside a game the set-up they show (its
  // month and weather drawn, its choices taken as accepted) is no game's: its draws come from
  // a source of their own, the same at every opening, so they show it alike each time, and the
  // games' set-up is put back as they found it, so the next game sets itself up and draws as
  // without them. During a game their draws are the display's, never the game's.
  const bool outsideGame = Session.GameSessionActive != "Y";
  // One of the two dice scopes is created below, and being declared out here it lasts until the
  // command returns. Declared inside the branch, it would end before the window opened.
  std::optional<DrawFromSourceScope> own;
  std::optional<DrawFromPresentationScope> display;
  std::unique_ptr<GameState> game;
  std::unique_ptr<GameSetupState> setup;
  if (outsideGame) {
    own.emplace(std::make_shared<GeneratorDice>(PreferencesDiceSeed));
    game = std::make_unique<GameState>(Game);
    setup = std::make_unique<GameSetupState>(GameSetup);
  } else {
    display.emplace();
  }
  OpenWindowByName("GAMESETUP");
  // Read before the restore, which overwrites the whole set-up, tab included. During a game
  // nothing is put back, so changes made in the window stay in the running game.
  if (outsideGame) {
    // The page the user left the window on is kept: it opens there again.
    const int tab = GameSetup.CurrentTab;
    Game = *game;
    GameSetup = *setup;
    GameSetup.CurrentTab = tab;
  }
  // The preferences may have changed which leaders are shown, so the lines are rebuilt before the
  // page that shows them is painted.
  Hooks().BuildLeaders();
  MainWindowHooks.PaintNews();
}

void ScheduleCommand() {
  Session.ScheduleShownWeek = 1;
  // ScheduleEditingConfirmed looks through the schedule in memory, so the load has to come first.
  LoadSchedule();
  if (!ScheduleEditingConfirmed()) return;
  OpenWindowByName("SCHEDULEMENU");
}

void AwardsCommand() {
  // The answer is preset to No, so a window that closes without storing another answer ends the
  // command below instead of leaving an old answer to be read.
  LeagueTables.MessageBoxAnswer = static_cast<int>(MsgAnswer::No);
  OpenWindowByName("FbValidAwards");
  if (LeagueTables.MessageBoxAnswer == static_cast<int>(MsgAnswer::No)) return;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    // The range test comes before the flag lookup, so a team with division 0 or one above 18 never
    // indexes the flags and is left out. Marks are written for unused team numbers as well, which
    // clears what an earlier report left.
    const int division = LeagueTables.TeamDivision[t];
    const bool marked = division >= 1 && division <= 18 && ProgramSettings.AwardDivisionFlags[division] == 1;
    SharedScreen.ReportTeamIncluded[static_cast<size_t>(t)] = marked ? 1 : 0;
  }
  RunLeagueAwards();
}

void TeamRatingAnalysisCommand() {
  if (LeagueRules.HideRealStats == 1) {
    ShowMessage("Not Available When Hiding Stats!", "", MsgButtons::Ok);
    return;
  }
  // The analysis only shows: the draws of the team loads behind it leave the games' dice alone.
  const DrawFromPresentationScope display;
  IncludeAllTeamsInReports();
  OpenWindowByName("FBTeamRatingsAnalysis");
}

void LeagueScoutingReportCommand() {
  // Scouting data is read for the teams in use before the window opens; unused numbers have no
  // team to read.
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (TeamNumberInUse(t)) ReadTeamScouting(t);
  OpenWindowByName("FBLeagueScoutingReport");
}

void ExportGamesCommand() {
  // A league game leaves records of 40 bytes in "SCORES"; less than one means none was played.
  if (FileLength(LeagueFilePath("SCORES")) >= 40) {
    OpenWindowByName("EXPORTGAMESFORM");
    return;
  }
  ShowMessage("There are no games to export!", "No games available!", MsgButtons::Ok);
}

void ImportHistoricalColorsCommand() {
  // Answering No ends the command before the colors are touched.
  if (ShowMessage("Import historical team colors from 'FbHistoricalColors.txt'?", "Import Colors?",
                  MsgButtons::YesNo) == MsgAnswer::No)
    return;
  Hooks().ApplyHistoricalTeamColors();
}

void ZipLeagueFilesCommand() {
  // The zip window reads the league; nothing is left behind in the current folder for it.
  OpenWindowByName("FBZIPLEAGUEFILES");
}

// The league's own records and the all-time records share one window, and this folder tells it
// which book to edit. It stays set afterwards, which is why LaunchAutoplay points it back to the
// league.
void EditRecordsCommand(const std::string& folder) {
  RecordBooks.RecordBookFolder = folder;
  OpenWindowByName("FBEDITRECORDS");
}

// The all-time book lies at a fixed path on the program's drive. A program folder beginning "D:"
// gives drive D, and an empty one falls back to drive C.
std::string AllTimeRecordsFolder() {
  const std::string drive = Folders.ProgramFolder.empty() ? "C" : Folders.ProgramFolder.substr(0, 1);
  return drive + ":\\tolvenmark-data\\football\\";
}

// The draft order and general manager windows are opened on a draft log read just before, not on
// whatever an earlier command left in memory.
void OpenWindowAfterDraftLog(const char* name) {
  LoadDraftLog();
  OpenWindowByName(name);
}

// ---- Web pages and documents: OpenProgramDocument is in reports/ProgramDocuments.cpp ----

using Command = std::function<void()>;

// Keys are the menu's control names, matched exactly, so the odd spellings must stay as they are
// or the item stops working. The table is built at the first call and kept. A repeated key would
// be dropped silently, because the map keeps its first entry.
const std::map<std::string, Command>& MenuCommands() {
  static const std::map<std::string, Command> commands = {
      // Play
      {"EXHIBITION", [] { LaunchExhibitionGame(); }},
      {"SCENARIOGAME", [] { LaunchGame(GameLaunch::Scenario); }},
      {"RESUMEmenu", [] { ResumeGame2026(); }},
      {"League", [] { LaunchGame(GameLaunch::UnscheduledLeague); }},
      {"AUTOPLAYGAME", [] { ScheduledLeagueGamesCommand(); }},
      // Play > Playoffs
      {"PlayoffRegularSeasonToggleMenu", [] { SeasonModeLabelClick(); }},
      {"CreatePlayoffFolderMenu", [] { CreatePlayoffFolderMenuClick(); }},
      {"ScheduledPlayoffGamesChartMenu", [] { PlayoffBracketMenuClick(); }},
      {"PlayoffPictureMenu", [] { PlayoffPictureMenuClick(); }},
      {"UnscheduledPlayoffGamesMenu", [] { UnscheduledPlayoffGamesMenuClick(); }},
      {"ScheduledPlayoffGamesMenu", [] { ScheduledPlayoffGamesMenuClick(); }},
      {"PlyoffPictureMenu", [] { ReportsPlayoffPictureMenuClick(); }},
      // Organize
      {"TeamInformationMenu",
       [] {
         League.CurrentTeamNumber = 0;
         Game.WindowCallerContext = "MODIFY-ALL";
         OpenWindowByName("FbModifyTeamInformation");
         // The league is read again once the window call returns, so the tables in memory match
         // what the window may have written.
         LoadLeague();
       }},
      {"TeamLogosMenu",
       [] {
         League.CurrentTeamNumber = 0;
         Game.WindowCallerContext = "MODIFY-ALL";
         OpenWindowByName("FbModifyTeamLogos");
       }},
      {"TEAMS", [] { TeamsAndRostersCommand(); }},
      {"LEAGUETOOLS", [] { OpenWindowByName("FBLEAGUETOOLS"); }},
      {"SCHEDULELEAGUE", [] { ScheduleCommand(); }},
      {"RULESformdisplay",
       [] {
         // Rules are read again first, so the window starts from the stored ones and not from
         // values changed in memory.
         LoadLeagueRules();
         OpenWindowByName("RULESMENU");
       }},
      {"ENCYCLOPEDIA", [] { OpenWindowByName("FBENCYCLOPEDIA"); }},
      {"PLAYERSEARCH", [] { OpenWindowByName("searchform"); }},
      {"LeagueRecordsEdit", [] { EditRecordsCommand(Folders.LeagueFolder); }},
      {"AllTimeRecordsEdit", [] { EditRecordsCommand(AllTimeRecordsFolder()); }},
      {"LEAGUENOTEBOOK", [] { OpenWindowByName("FBLEAGUENOTEBOOK"); }},
      // Draft
      {"DraftSubMenu(1)", [] { DraftPlayersCommand(); }},
      {"DraftSubMenu(2)", [] { OpenWindowAfterDraftLog("FBDRAFTORDER"); }},
      {"DraftSubMenu(3)", [] { OpenWindowAfterDraftLog("FBDRAFTGENERALMANAGERS"); }},
      {"DraftSubMenu(4)", [] { OpenWindowByName("FbDraftEligibility"); }},
      // Reports
      {"TEAMSTATS", [] { TeamStatisticsCommand(); }},
      {"STANDINGS", [] { StandingsClick(); }},
      {"POWERRANKINGS", [] { PowerRankingsClick(); }},
      {"HeadToHeadResults", [] { HeadToHeadResultsClick(); }},
      {"RecordInCommonGames", [] { RecordInCommonGamesClick(); }},
      {"OpponentRecordsMenu", [] { OpponentRecordsClick(); }},
      {"StrengthOfVictory", [] { StrengthOfVictoryClick(); }},
      {"LeagueTop1", [] { LeagueTop1Click(); }},
      {"LeagueTop5", [] { LeagueTop5Click(); }},
      {"AllTimeTop1", [] { AllTimeTop1Click(); }},
      {"AllTimeTop5", [] { AllTimeTop5Click(); }},
      {"CurrentInjuriesMenu", [] { CurrentInjuriesClick(); }},
      {"InjuryHistoryMenu", [] { InjuryHistoryClick(); }},
      {"AllInjuriesMenu", [] { AllInjuriesClick(); }},
      {"SALARYCAPREPORT", [] { SalaryCapReportClick(); }},
      {"LEAGUEDIRECTORY", [] { LeagueDirectoryClick(); }},
      {"ReplayVsReal", [] { ReplayVsRealClick(); }},
      {"TEAMCOMPARE", [] { CompareCommand(); }},
      {"TEAMRATINGPOINTS", [] { TeamRatingAnalysisCommand(); }},
      {"BoxSearchMenu", [] { OpenWindowByName("FbBoxSearch"); }},
      {"GAMEFILMS", [] { OpenWindowByName("FbGameFilmList"); }},
      {"BIGGAMES", [] { OpenWindowByName("BIGGAMEFORM"); }},
      {"GameRecapsMenu", [] { OpenWindowByName("FbGameRecaps"); }},
      {"AWARDS", [] { AwardsCommand(); }},
      {"WEEKREPORTS",
       [] {
         Session.AutoplayNextPending = "N";
         OpenWindowByName("FBWEEKREPORTS");
       }},
      {"LeagueScoutingReportMenu", [] { LeagueScoutingReportCommand(); }},
      {"PlayerResearch",
       [] {
         OpenWindowByName("FbPlayerResearch");
         // Both the settings and the league are read again after the window, replacing what was in
         // memory while it was open.
         InitializeProgramSettings();
         LoadLeague();
       }},
      {"GAMEBOARDANAL",
       [] {
         // Raised before the league load so that both the load and the window see it, and lowered
         // afterwards so that later loads do not.
         League.PlayAnalysisOpening = 1;
         LoadLeague();
         OpenWindowByName("FbGameBoard2013");
         League.PlayAnalysisOpening = 0;
       }},
      {"QuickLeagueReport", [] { OpenWindowByName("FbQuickLeagueReport"); }},
      // Internet
      {"CreateWebsite", [] { OpenWindowByName("FBCREATEWEBSITE"); }},
      {"CheckForGameUpdates", [] { OpenMakerPage(MakerPage::ServiceUpdates); }},
      {"ShopForFootballSeasons", [] { OpenMakerPage(MakerPage::ShopForSeasons); }},
      {"visitTOLVENMARK", [] { OpenMakerPage(MakerPage::HomePage); }},
      {"InternetSetup", [] { OpenWindowByName("FBInternetSettings"); }},
      {"HostGameSession", [] { ShowHostWindow(); }},
      {"JoinGameSession", [] { ShowClientWindow(); }},
      {"InternetDisconnect", [] { InternetDisconnectCommand(); }},
      {"InternetChat", [] { InternetChatCommand(); }},
      {"InternetGameReports", [] { LiveGameReportsCommand(); }},
      {"InternetHelpmenu", [] { FindMyIpAddressCommand(); }},
      {"InternetHelp", [] { InternetHelpCommand(); }},
      {"OpenPort32019", [] { OpenPortCommand(); }},
      {"ForwardPort32019", [] { ForwardPortCommand(); }},
      {"LeagueAddressBookMenu", [] { OpenWindowByName("FBADDRESSBOOK"); }},
      // Import
      {"ImportSubMenu(1)", [] { OpenWindowByName("IMPORTGAMESFORM"); }},
      {"ImportSubMenu(2)", [] { OpenWindowByName("IMPORTCOACHESFORM"); }},
      {"ImportSubMenu(3)", [] { OpenWindowByName("FbImportTeamColorsNicknamesLogos"); }},
      {"ImportSubMenu(4)", [] { ImportHistoricalColorsCommand(); }},
      // Export
      {"ExportSubMenu(1)", [] { ExportGamesCommand(); }},
      {"ExportSubMenu(2)", [] { OpenWindowByName("EXPORTCOACHESFORM"); }},
      {"ExportSubMenu(3)",
       [] {
         League.CurrentTeamNumber = 0;
         OpenWindowByName("FbExportLeagueData");
       }},
      // Utilities
      {"ZIPLEAGUEFILES", [] { ZipLeagueFilesCommand(); }},
      {"ModelLeagueMenu",
       [] {
         LoadLeague();
         OpenWindowByName("FBMODEL");
       }},
      {"CREATEBLANKLEAGUE", [] { OpenWindowByName("BLANKLEAGUE"); }},
      {"CreateDraftLeagueMenu", [] { OpenWindowByName("FbCreateNewDraftLeague"); }},
      {"COPYDATABASEMENU", [] { OpenWindowByName("FBCOPYDATABASE"); }},
      {"BACKUPLEAGUE", [] { OpenWindowByName("BACKUPLEAGUEFORM"); }},
      {"DeleteLeagueFoldersMenu", [] { OpenWindowByName("FbDeleteLeagueFolder"); }},
      {"DeletUnsedPhotos", [] { OpenWindowByName("FbCleanFolders"); }},
      {"EditYeareForAllPlayersMenu", [] { OpenWindowByName("FbEditPlayerYear"); }},
      {"Deletelistofrecentseasons", [] { ClearRecentSeasonList(); }},
      {"EditNarratorTranslationsMenu", [] { OpenWindowByName("FbTranslationEditor"); }},
      {"CleanImageFilesMenu", [] { CleanImageFilesCommand(); }},
      {"DeletePlayerFormOriginalTeamReference", [] { DeleteOriginalTeamReferenceCommand(); }},
      {"AssignStadiumPhotosMenu", [] { AssignStadiumPhotosCommand(); }},
      // Setup and Install
      {"SetupSubMenu(1)", [] { SetupCommand(); }},
      {"SetupSubMenu(2)", [] { OpenWindowByName("FBInstallSeasonFromZip"); }},
      {"SetupSubMenu(3)", [] { OpenWindowByName("SETUPFORM"); }},
      {"SetupSubMenu(4)", [] { OpenWindowByName("DESCRIP"); }},
      {"SetupSubMenu(5)", [] { OpenWindowByName("PARKFORM"); }},
      {"SetupSubMenu(6)", [] { OpenWindowByName("FbCustomSound"); }},
      {"InstallSeasonMenu", [] { OpenWindowByName("FBInstallSeasonFromZip"); }},
      {"ReinstallStadiumsPhotosMenu", [] { ReinstallStadiumPhotosCommand(); }},
      {"ReinstallSoundFilesMenu", [] { ReinstallSoundFilesCommand(); }},
      // User Mods
      {"FBMTeamReferenceModTools", [] { OpenWindowByName("FBModTools"); }},
      {"CreateUserImageZipFilesMenu", [] { OpenWindowByName("FBModToolCreateZips"); }},
      {"InstallUserImageZipFilesMenu", [] { OpenWindowByName("FBModToolInstallZips"); }},
      {"SavePhotoAssignmentsMenu", [] { SavePhotoAssignmentsCommand(); }},
      {"RestorePhotoAssignmentsMenu", [] { RestorePhotoAssignmentsCommand(); }},
      // Help
      {"ManualMenu", [] { OpenFootballManual(); }},
      {"StrategyGuideMenu", [] { OpenStrategyGuide(); }},
      {"GridvaneKeyMenu", [] { OpenWindowByName("FbAboutKEY"); }},
      {"FreeNewsletterMenu", [] { FreeNewsletter(); }},
      {"AboutMenu", [] { OpenWindowByName("FBabout"); }},
  };
  return commands;
}

const std::map<std::string, Command>& CaptionCommands() {
  // Keys are button captions, a separate set of names from the menu's. Several captions may lead
  // to one command, as "Compare", "Team Compare" and "Team Charts" do, so a button can be
  // relabelled among them without new code. Like the menu names they are matched exactly, letter
  // case included.
  static const std::map<std::string, Command> commands = {
      {"Play", [] { PlayCommand(); }},
      {"Exhibition",
       [] {
         Game.AnthemPlayed = 0;
         LaunchExhibitionGame();
       }},
      {"Rosters", [] { TeamsAndRostersCommand(); }},
      {"Coach/GM", [] { OpenWindowByName("FBGeneralManagerDashboard"); }},
      {"Draft",
       [] {
         Session.DraftFormLoading = 0;
         OpenWindowByName("FBdraft");
       }},
      {"Standings", [] { StandingsClick(); }},
      {"Compare", [] { CompareCommand(); }},
      {"Team Compare", [] { CompareCommand(); }},
      {"Team Charts", [] { CompareCommand(); }},
      {"Team Stats",
       [] {
         // TeamStatisticsCommand does nothing while a session is on, so the session is ended
         // first.
         Session.GameSessionActive = "N";
         TeamStatisticsCommand();
       }},
      {"Stats",
       [] {
         Session.GameSessionActive = "N";
         TeamStatisticsCommand();
       }},
      {"Team Reports",
       [] {
         Session.GameSessionActive = "N";
         TeamStatisticsCommand();
       }},
      {"Leaders",
       [] {
         boards::LoadLeaderBoards();
         OpenWindowByName("FbLeaders2023");
       }},
      {"Database", [] { DatabaseCommand(); }},
      {"Encyclopedia", [] { RunMenuCommand("ENCYCLOPEDIA"); }},
      {"Rules", [] { RunMenuCommand("RULESformdisplay"); }},
      {"League Tools", [] { OpenWindowByName("FBLEAGUETOOLS"); }},
      {"Tools", [] { OpenWindowByName("FBLEAGUETOOLS"); }},
      {"Reset Tools", [] { OpenWindowByName("FBLEAGUETOOLS"); }},
      {"Legacy", [] { OpenWindowByName("FbLegacyLeague"); }},
      {"Setup", [] { SetupCommand(); }},
      {"Preferences", [] { SetupCommand(); }},
      {"Season", [] { OpenWindowByName("SETUPFORM"); }},
      {"Active", [] { OpenWindowByName("SETUPFORM"); }},
      {"Active Season", [] { OpenWindowByName("SETUPFORM"); }},
      {"Exit", [] { ExitTheProgram(); }},
  };
  return commands;
}

}  // namespace

// Works on the schedule already in memory and stops at the first game with status "P". An empty or
// unplayed schedule is accepted without a question.
bool ScheduleEditingConfirmed() {
  bool played = false;
  for (int i = 1; i <= Schedule.ScheduleGameCount && !played; ++i)
    played = Trim(Schedule.ScheduleGames[i].Status) == "P";
  if (!played) return true;
  const char* warning = "Warning: Games have already been played! Continue?";
  return ShowMessage(warning, warning, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::No;
}

// ---- Main buttons ----

void ClickMainCommand(int index) {
  if (index < 0 || index >= MainCommandCount) return;
  // The busy mark turns away a second click that arrives while the first command is still running,
  // for instance with its window open. A game session blocks the buttons too; the menu route
  // through RunMenuCommand makes neither test.
  if (MainScreen.MainCommandBusy == 1 || GameSessionOn()) return;
  MainScreen.MainCommandBusy = 1;
  // Cleared at each accepted click, whichever button it was, so database data loaded earlier no
  // longer counts as loaded.
  Session.DatabaseDataLoaded = 0;
  RunMainCaption(MainCommandCaptions[static_cast<size_t>(index)]);
  MainScreen.MainCommandBusy = 0;
}

namespace {

// The commands that neither read nor write the league folder, or that lead out of a league
// whose opening was refused (another league chosen, made or installed, a backup, the program's
// own setup, its help and web pages): the only ones such a league lets run.
bool RunsBesideARefusedLeague(const std::string& command) {
  // Button captions and menu control names share this one set. A command added to either table is
  // refused in a damaged league until its name is listed here, so forgetting it errs towards
  // blocking.
  static const std::set<std::string> commands = {
      // The menu items
      "CheckForGameUpdates", "ShopForFootballSeasons", "visitTOLVENMARK", "InternetSetup", "InternetHelpmenu",
      "InternetHelp", "OpenPort32019", "ForwardPort32019", "CREATEBLANKLEAGUE", "CreateDraftLeagueMenu",
      "BACKUPLEAGUE", "DeleteLeagueFoldersMenu", "Deletelistofrecentseasons", "EditNarratorTranslationsMenu",
      "SetupSubMenu(1)", "SetupSubMenu(2)", "SetupSubMenu(3)", "SetupSubMenu(4)", "SetupSubMenu(5)",
      "SetupSubMenu(6)", "InstallSeasonMenu", "ReinstallStadiumsPhotosMenu", "ReinstallSoundFilesMenu",
      "ManualMenu", "StrategyGuideMenu", "GridvaneKeyMenu", "FreeNewsletterMenu", "AboutMenu",
      // The main buttons
      "Setup", "Preferences", "Season", "Active", "Active Season", "Exit"};
  return commands.count(command) != 0;
}

// A league command in a league whose opening refused a damaged file is not carried out: it
// would read the damaged file as the league's and write over it, or post into the league
// around it. The user is told once which file it is.
bool RefusedBesideADamagedFile(const std::string& command) {
  // The order matters: RefusedInDamagedLeague may show a message, so it is not asked for commands
  // that are allowed to run anyway.
  return !RunsBesideARefusedLeague(command) && RefusedInDamagedLeague();
}

}  // namespace

void RunMainCaption(const std::string& caption) {
  const auto& commands = CaptionCommands();
  const auto found = commands.find(caption);
  // An unknown caption drops out before the damaged-file test, so a button without a command does
  // not bring up the refusal message.
  if (found == commands.end() || RefusedBesideADamagedFile(caption)) return;
  found->second();
}

void RunMenuCommand(const std::string& control) {
  const auto& commands = MenuCommands();
  const auto found = commands.find(control);
  // Tests whether the name begins with this text. Such items have no row in the command table, so
  // they are recognised by prefix, and "PlayerReportsSubMenu(2)" is looked up further down among
  // the menu entries.
  const bool playerReport = control.rfind("PlayerReportsSubMenu(", 0) == 0;
  // The refusal is considered only for names that lead somewhere; an unknown control does nothing
  // and says nothing.
  if ((found != commands.end() || playerReport) && RefusedBesideADamagedFile(control)) return;
  if (found != commands.end()) {
    found->second();
    return;
  }
  // The player reports submenu goes by its entries' captions.
  if (playerReport)
    for (const MainMenuEntry& entry : MainMenuEntries())
      if (control == entry.control) PlayerReportsSubMenuClick(entry.caption);
}

bool ConfirmLegacyRosters() {
  // The question concerns legacy leagues in season 2 or later whose rosters are still unconfirmed.
  // Seasons 0 and 1 pass without it, as does a league already confirmed.
  if (LeagueRules.LegacySeason <= 1 || LeagueRules.LegacyRostersConfirmed != 0) return true;
  const std::string question =
      "Roster changes have not been made since creating this Legacy League. Rosters and depth may not be "
      "complete!\r\n\r\nContinue?";
  if (ShowMessage(question, "Please Confirm!", MsgButtons::YesNo, MsgIcon::Critical) == MsgAnswer::No) return false;
  LeagueRules.LegacyRostersConfirmed = 1;
  // Not saved (told): the question comes again at the next command, which is no harm.
  (void)SaveLeagueRulesChange();
  return true;
}

void ScheduledLeagueGamesCommand() {
  // These tests are made here as well as in PlayCommand because the AUTOPLAYGAME menu item comes
  // here directly.
  if (InternetClient()) return;
  if (!ConfirmLegacyRosters()) {
    // Frees the main buttons at once when the user declines; ClickMainCommand clears the mark
    // again on its way out, which changes nothing.
    MainScreen.MainCommandBusy = 0;
    return;
  }
  LaunchAutoplay();
}

void TeamsAndRostersCommand() {
  // Clears the marks for every roster place in every team slot, so none left from an earlier game
  // reaches the rosters window.
  for (int s = 1; s <= TeamSlotCount; ++s)
    for (int p = 1; p <= RosterSize; ++p) League.ScheduledOffThisGame[s][p] = 0;
  Session.GameSessionActive = "N";
  Game.WindowCallerContext = "TEAMMENU";
  Session.SingleTeamTarget = 0;
  OpenWindowByName("FbRosters2021");
}

void DatabaseCommand() {
  // Set before the load, so no report requested earlier is still pending when the window opens.
  Session.RequestedDatabaseReport = 0;
  if (!LoadDataForDatabaseReports()) return;  // the folder lost its league: told there
  OpenWindowByName("FBDATABASE");
}

void DraftPlayersCommand() {
  // The search stops at the first team in use. A league without one gets the message and no draft
  // state is touched.
  bool anyTeam = false;
  for (int t = 1; t <= MaxTeamNumber && !anyTeam; ++t) anyTeam = TeamNumberInUse(t);
  if (!anyTeam) {
    const char* none = "This league does not contain teams!";
    ShowMessage(none, none, MsgButtons::Ok);
    return;
  }
  LoadDraftLog();
  {
    // The braces limit the busy pointer: it lasts through the window call and the clean-up after
    // it, then ends with the block.
    BusyPointerScope hourglass;
    // Leftovers of an earlier draft are cleared so that the window starts with no team on the
    // clock and no player selected.
    Session.DraftTeamOnClock = 0;
    Session.DraftCurrentTeam = 0;
    Session.DraftFirstPassDone = 0;
    Session.DraftSelectedPlayer = 0;
    Session.DraftFormLoading = 0;
    OpenWindowByName("FBdraft");
    // The draft changed the pool: it is read again when next needed.
    AgentPool.AgentsLoaded = "N";
    League.CurrentTeamSlot = 1;
  }
}

// Sets up the state for a playoff game and then opens the playoff window. It shares game type "E"
// with exhibitions and scenarios, so PlayoffGame "Y" is what tells it apart; LaunchGame sets that
// field back to "N". The session is marked as on before the window opens, which also blocks the
// main buttons through ClickMainCommand.
void PlayoffPlayCommand() {
  EmptySlotPlayerTables();
  Session.SecondWindowShown = 0;
  Session.GameSessionActive = "Y";
  Session.SavingGameSnapshot = "N";
  Game.ScheduledGame = "N";
  Game.WindowCallerContext = "GAME";
  Session.GameType = "E";
  Game.ScenarioGameActive = "N";
  Game.QuickAutoGame = "N";
  Session.PlayoffGame = "Y";
  Game.PlayoffGameNumber = 0;
  // The playoffs are loaded before their window opens, so it does not start on data from another
  // league.
  LoadPlayoffs();
  OpenWindowByName("FBPLAYOFFS");
}

// ---- Game launches ----

void LaunchGame(GameLaunch kind) {
  // The flags for the kind of game are fetched first, then the shared resets run with the kind's
  // own ones mixed in. The window comes last, since it takes what it needs from the fields set
  // here. An exhibition, for example, ends the session and clears all four toss fields but keeps
  // the slot team numbers, while an unscheduled league game empties the numbers and leaves the
  // toss and the session alone.
  const LaunchFlags& launch = FlagsOf(kind);
  EmptySlotPlayerTables();
  if (launch.emptiesSlotTeams) EmptySlotTeamNumbers();
  Session.GameType = launch.gameType;
  Game.ScenarioGameActive = launch.scenario;
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "H";
  if (launch.endsSession) Session.GameSessionActive = "N";
  SetInstantGame("N");
  // These marks may still hold the values of a scheduled, automatic or playoff game, and would
  // make this one be treated as such.
  Game.ScheduledGame = "N";
  Game.QuickAutoGame = "N";
  Session.PlayoffGame = "N";
  Session.AutoplayNextPending = "N";
  Game.AutoplayDelayDone = "N";
  if (launch.clearsSnapshot) Session.SavingGameSnapshot = "N";
  Game.WindowCallerContext = "GAME";
  if (launch.clearsAnthem) Game.AnthemPlayed = 0;
  switch (launch.toss) {
    case TossSides::AllFour:
      Game.CoinTossWinner = 0;
      Game.FirstHalfReceiver = 0;
      Game.FirstHalfKicker = 0;
      Game.SecondHalfChooser = 0;
      break;
    case TossSides::WinnerOnly:
      Game.CoinTossWinner = 0;
      break;
    case TossSides::Kept:
      break;
  }
  // Notes the league folder as it is at launch; for an exhibition the earlier value stays.
  if (launch.setsReturnFolder) Session.ReturnLeagueFolder = Folders.LeagueFolder;
  Session.SecondWindowShown = 0;
  Game.GameAbandoned = 0;
  OpenWindowByName("FbGameTeams");
  // Runs after the window call has returned, and of the three kinds only for an exhibition.
  if (launch.enablesMenusAfter) EnableMainMenu();
}

void LaunchExhibitionGame() { LaunchGame(GameLaunch::Exhibition); }

// Starts the scheduled games: empties the slots, clears the marks of earlier games, prepares the
// teams, loads boards and schedule and then opens the schedule window. Unlike LaunchGame it also
// empties the slot team records, not just their players.
void LaunchAutoplay() {
  EmptySlotTeams();
  // The records editor may have left this on the all-time folder; without the reset the games
  // would work with that book instead of the league's.
  RecordBooks.RecordBookFolder = Folders.LeagueFolder;
  Game.GameAbandoned = 0;
  Session.SecondWindowShown = 0;
  SetInstantGame("N");
  Session.ComputerCoachesBothDefenses = "N";
  Session.ComputerCoachesBothOffenses = "N";
  Game.AutoplayDelayDone = "N";
  PrepareGameTeams();
  LoadLeaderBoards();
  LoadSchedule();
  // Week 0 with an empty status means no week has been picked yet, whereas ScheduleCommand starts
  // its editor at week 1.
  Session.ScheduleShownWeek = 0;
  Session.ScheduleShownStatus.clear();
  OpenWindowByName("AUTOPLAYSKED");
}

// ---- Web pages and documents ----

std::string MakerPageAddress(MakerPage page) {
  switch (page) {
    case MakerPage::ServiceUpdates: return "https://tolvenmark.example/gridvane/updates";
    case MakerPage::ShopForSeasons: return "https://tolvenmark.example/gridvane/seasons";
    case MakerPage::HomePage: return "https://tolvenmark.example/";
    case MakerPage::Newsletter: return "https://tolvenmark.example/newsletter";
    case MakerPage::SocialMedia: return "https://tolvenmark.example/social";
  }
  // Reached only by a value outside the listed pages, which gets an empty address.
  return {};
}

namespace {
// The name of the command that opens the page: the caption of the box that says where the page is.
const char* MakerPageTitle(MakerPage page) {
  switch (page) {
    case MakerPage::ServiceUpdates: return "Service Updates";
    case MakerPage::ShopForSeasons: return "Shop For Football Seasons";
    case MakerPage::HomePage: return "tolvenmark.example";
    case MakerPage::Newsletter: return "Free Newsletter!";
    case MakerPage::SocialMedia: return "Social Media";
  }
  return "";
}
}  // namespace

void OpenMakerPage(MakerPage page) {
  // The page's own failure words lead, under the command's name as a caption a user can read.
  const char* failure =
      page == MakerPage::ShopForSeasons ? "Unable To Connect To Page!" : "Unable To Find Find Page!";
  const bool opened = OpenWebPageOrSayWhere(MakerPageAddress(page), MakerPageTitle(page), failure);
  // The outcome is kept as 1 or 0 for others to read, and the news page is painted again whether
  // or not the page opened.
  SharedScreen.ShellOpenResult = opened ? 1 : 0;
  MainWindowHooks.PaintNews();
}

// ---- The author's tools ----

void RunAuthorToolsCommand() { OpenWindowByName("FBTamselsToolForm"); }
void RunAuthorDataToolCommand() { RunLeagueStatCheck(); }
void RunProjectionCommand() {
  // A league that is a projection already keeps its teams; the button then hides itself.
  if (!AdvanceProjectionYear()) MainScreen.ProjectionCommandVisible = false;
}

}  // namespace gv
