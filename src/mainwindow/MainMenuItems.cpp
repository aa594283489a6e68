// The main window's menu bar as data: its menus, submenus and items with their control names
// and captions, and the items a game session disables.
#include <string>
#include <vector>

#include "internet/InternetSession.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"

namespace gv {

// Builds the whole menu bar as one flat table. The first text of a row names the row it hangs
// under, empty for a heading on the bar itself; the second is the row's own name, the third its
// caption, and the flag is true for rows that other rows hang under. To follow one path:
// "LeagueTop1" names "LeagueRecordsMenu", which names "RecordsMenu", then "LeagueReportsMenu",
// then "ReportsMenu", whose parent is empty. Enabled states are not held here but in
// SharedScreen.MenuEnabled under the second text, so that name ties a row to its state.
const std::vector<MainMenuEntry>& MainMenuEntries() {
  // A parent's row stands before the rows that name it, so one pass from top to bottom can attach
  // each row to a menu already met; keep that order when adding rows. Children of one parent need
  // not be adjacent: "InjuriesMenu" goes back to "LeagueReportsMenu" after the record lists.
  // Captions repeat ("Top 1", "League", "Teams"), so a row is told apart by its name.
  // "PlyoffPictureMenu" and "PlayoffPictureMenu" share a caption but are two items:
  // MainPaintPrepare sets the first from the playoff module and the second from the league type.
  // In captions "&" marks the access key, as in "Dra&ft".
  static const std::vector<MainMenuEntry> entries = {
      {"", "PlayMenu", "&Play", true},
      {"PlayMenu", "EXHIBITION", "Exhibition Game", false},
      {"PlayMenu", "SCENARIOGAME", "Scenario Game", false},
      {"PlayMenu", "RESUMEmenu", "Resume Game", false},
      {"PlayMenu", "League", "Unscheduled League Game", false},
      {"PlayMenu", "AUTOPLAYGAME", "Scheduled &League Game(s)", false},
      {"PlayMenu", "PlayoffsMenu", "Playoffs", true},
      {"PlayoffsMenu", "PlayoffRegularSeasonToggleMenu", "Switch To Playoffs", false},
      {"PlayoffsMenu", "CreatePlayoffFolderMenu", "Create Playoff Folder", false},
      {"PlayoffsMenu", "ScheduledPlayoffGamesChartMenu", "Playoff Bracket", false},
      {"PlayoffsMenu", "PlayoffPictureMenu", "Playoff Picture", false},
      {"PlayoffsMenu", "UnscheduledPlayoffGamesMenu", "Unscheduled Playoff Games", false},
      {"PlayoffsMenu", "ScheduledPlayoffGamesMenu", "Scheduled Playoff Games", false},

      {"", "OrganizeMenu", "&Organize", true},
      {"OrganizeMenu", "TeamInformationMenu", "Team Information", false},
      {"OrganizeMenu", "TeamLogosMenu", "Team Graphics", false},
      {"OrganizeMenu", "TEAMS", "Teams And Rosters", false},
      {"OrganizeMenu", "LEAGUETOOLS", "League Tools", false},
      {"OrganizeMenu", "SCHEDULELEAGUE", "Schedule", false},
      {"OrganizeMenu", "RULESformdisplay", "Rules", false},
      {"OrganizeMenu", "ENCYCLOPEDIA", "Encyclopedia", false},
      {"OrganizeMenu", "PLAYERSEARCH", "Player Search", false},
      {"OrganizeMenu", "EditRecordsMenu", "Edit Records", true},
      {"EditRecordsMenu", "LeagueRecordsEdit", "League Records", false},
      {"EditRecordsMenu", "AllTimeRecordsEdit", "All-Time Records", false},
      {"OrganizeMenu", "LeagueAddressBookMenu", "League Address Book", false},
      {"OrganizeMenu", "LEAGUENOTEBOOK", "League Notebook", false},

      {"", "DraftMenu", "Dra&ft", true},
      {"DraftMenu", "DraftSubMenu(1)", "Draft Players", false},
      {"DraftMenu", "DraftSubMenu(2)", "Modify Draft Order", false},
      {"DraftMenu", "DraftSubMenu(3)", "Modify General Managers", false},
      {"DraftMenu", "DraftSubMenu(4)", "Eligible Player Rules", false},

      {"", "ReportsMenu", "&Reports", true},
      {"ReportsMenu", "TeamsReportsMenu", "Teams", true},
      {"TeamsReportsMenu", "TEAMSTATS", "Team Statistics", false},
      {"TeamsReportsMenu", "TEAMCOMPARE", "Team Comparison Charts", false},
      {"TeamsReportsMenu", "TEAMRATINGPOINTS", "Team Rating Analysis", false},
      {"ReportsMenu", "GamesReportsMenu", "Games", true},
      {"GamesReportsMenu", "BoxSearchMenu", "Box Search", false},
      {"GamesReportsMenu", "GAMEFILMS", "Game Films", false},
      {"GamesReportsMenu", "BIGGAMES", "Big Games", false},
      {"GamesReportsMenu", "GameRecapsMenu", "Game Recaps", false},
      {"ReportsMenu", "LeagueReportsMenu", "League", true},
      {"LeagueReportsMenu", "AWARDS", "Awards", false},
      {"LeagueReportsMenu", "WEEKREPORTS", "Week Reports", false},
      {"LeagueReportsMenu", "LeagueScoutingReportMenu", "League Scouting Report", false},
      {"LeagueReportsMenu", "PlayerResearch", "Player Research", false},
      {"LeagueReportsMenu", "STANDINGS", "Standings", false},
      {"LeagueReportsMenu", "POWERRANKINGS", "Power Rankings", false},
      {"LeagueReportsMenu", "HeadToHeadResults", "Head-To-Head Results", false},
      {"LeagueReportsMenu", "RecordInCommonGames", "Record In Common Games", false},
      {"LeagueReportsMenu", "OpponentRecordsMenu", "Opponents Records", false},
      {"LeagueReportsMenu", "StrengthOfVictory", "Strength Of Victory Rankings", false},
      {"LeagueReportsMenu", "RecordsMenu", "Records", true},
      {"RecordsMenu", "LeagueRecordsMenu", "League", true},
      {"LeagueRecordsMenu", "LeagueTop1", "Top 1", false},
      {"LeagueRecordsMenu", "LeagueTop5", "Top 5", false},
      {"RecordsMenu", "AllTimeRecordsMenu", "All-Time", true},
      {"AllTimeRecordsMenu", "AllTimeTop1", "Top 1", false},
      {"AllTimeRecordsMenu", "AllTimeTop5", "Top 5", false},
      {"LeagueReportsMenu", "InjuriesMenu", "Injuries", true},
      {"InjuriesMenu", "CurrentInjuriesMenu", "Current Injuries", false},
      {"InjuriesMenu", "InjuryHistoryMenu", "Injury History", false},
      {"InjuriesMenu", "AllInjuriesMenu", "All Injuries", false},
      {"LeagueReportsMenu", "SALARYCAPREPORT", "Salary Cap", false},
      {"LeagueReportsMenu", "LEAGUEDIRECTORY", "Directory", false},
      {"LeagueReportsMenu", "ReplayVsReal", "Replay vs Real", false},
      {"ReportsMenu", "PlayersReportsMenu", "Players", true},
      {"PlayersReportsMenu", "PlayerReportsSubMenu(0)", "Database", false},
      {"PlayersReportsMenu", "PlayerReportsSubMenu(1)", "Rushing", false},
      {"PlayersReportsMenu", "PlayerReportsSubMenu(2)", "Receiving", false},
      {"PlayersReportsMenu", "PlayerReportsSubMenu(3)", "Passing", false},
      {"PlayersReportsMenu", "PlayerReportsSubMenu(4)", "Punt Returns", false},
      {"PlayersReportsMenu", "PlayerReportsSubMenu(5)", "Kick Returns", false},
      {"PlayersReportsMenu", "PlayerReportsSubMenu(6)", "Punting", false},
      {"PlayersReportsMenu", "PlayerReportsSubMenu(7)", "Kicking", false},
      {"PlayersReportsMenu", "PlayerReportsSubMenu(8)", "Scoring", false},
      {"PlayersReportsMenu", "PlayerReportsSubMenu(9)", "Interceptions", false},
      {"PlayersReportsMenu", "PlayerReportsSubMenu(10)", "Sacks", false},
      {"PlayersReportsMenu", "PlayerReportsSubMenu(11)", "Defense", false},
      {"PlayersReportsMenu", "PlayerReportsSubMenu(12)", "Game Logs", false},
      {"PlayersReportsMenu", "PlayerReportsSubMenu(13)", "Leaders", false},
      {"ReportsMenu", "GAMEBOARDANAL", "Play Analysis", false},
      {"ReportsMenu", "QuickLeagueReport", "Quick League Report", false},
      {"ReportsMenu", "PlyoffPictureMenu", "Playoff Picture", false},

      {"", "InternetMenu", "I&nternet", true},
      {"InternetMenu", "CreateWebsite", "Create Website", false},
      {"InternetMenu", "CheckForGameUpdates", "Service Updates", false},
      {"InternetMenu", "ShopForFootballSeasons", "Shop For Football Seasons", false},
      {"InternetMenu", "visitTOLVENMARK", "tolvenmark.example", false},
      {"InternetMenu", "InternetSetup", "Internet Screen Name", false},
      {"InternetMenu", "HostGameSession", "Host Game Session", false},
      {"InternetMenu", "JoinGameSession", "Join Game Session", false},
      {"InternetMenu", "InternetDisconnect", "Disconnect From Internet Opponent", false},
      {"InternetMenu", "InternetChat", "Chat", false},
      {"InternetMenu", "InternetGameReports", "Live Game Reports", false},
      {"InternetMenu", "InternetHelpmenu", "Find My IP Address", false},
      {"InternetMenu", "InternetHelp", "Internet Help", false},
      {"InternetMenu", "OpenPort32019", "Open Windows Firewall Port 32019", false},
      {"InternetMenu", "ForwardPort32019", "Forward Port 32019 - Router", false},

      {"", "ImportMenu", "&Import", true},
      {"ImportMenu", "ImportSubMenu(1)", "Games", false},
      {"ImportMenu", "ImportSubMenu(2)", "Coaches", false},
      {"ImportMenu", "ImportSubMenu(3)", "Team Colors, Nicknames, Logos, Stadiums", false},
      {"ImportMenu", "ImportSubMenu(4)", "Historical Colors", false},

      {"", "ExportMenu", "&Export", true},
      {"ExportMenu", "ExportSubMenu(1)", "Games", false},
      {"ExportMenu", "ExportSubMenu(2)", "Coaches", false},
      {"ExportMenu", "ExportSubMenu(3)", "League Database", false},

      {"", "UtilitiesMenu", "&Utilities", true},
      {"UtilitiesMenu", "ZIPLEAGUEFILES", "Zip League Files", false},
      {"UtilitiesMenu", "ModelLeagueMenu", "Model League Tool", false},
      {"UtilitiesMenu", "CREATEBLANKLEAGUE", "Create B&lank League", false},
      {"UtilitiesMenu", "CreateDraftLeagueMenu", "Create New Draft League", false},
      {"UtilitiesMenu", "COPYDATABASEMENU", "Backup Current Database", false},
      {"UtilitiesMenu", "BACKUPLEAGUE", "Backup League", false},
      {"UtilitiesMenu", "DeleteLeagueFoldersMenu", "Delete League Folder(s)", false},
      {"UtilitiesMenu", "DeletUnsedPhotos", "Delete Unused Photo, Logo, Uniform, and Stadium Files", false},
      {"UtilitiesMenu", "EditYeareForAllPlayersMenu", "Edit Year For All Players", false},
      {"UtilitiesMenu", "Deletelistofrecentseasons", "Clear List Of Recent Seasons", false},
      {"UtilitiesMenu", "EditNarratorTranslationsMenu", "Edit Narrator Translations", false},
      {"UtilitiesMenu", "CleanImageFilesMenu", "Remove Blank Photo, Logo, and Stadium Images", false},
      {"UtilitiesMenu", "DeletePlayerFormOriginalTeamReference", "Delete Original Team Reference From Player Form", false},
      {"UtilitiesMenu", "AssignStadiumPhotosMenu", "Assign Stadium Default Photos", false},

      {"", "SetupMenu", "&Setup", true},
      {"SetupMenu", "SetupSubMenu(1)", "Setup", false},
      {"SetupMenu", "SetupSubMenu(2)", "Install Season", false},
      {"SetupMenu", "SetupSubMenu(3)", "Active Season", false},
      {"SetupMenu", "SetupSubMenu(4)", "Play-By-Play", false},
      {"SetupMenu", "SetupSubMenu(5)", "Stadiums", false},
      {"SetupMenu", "SetupSubMenu(6)", "Custom Sounds", false},

      {"", "InstallMenu", "Ins&tall", true},
      {"InstallMenu", "InstallSeasonMenu", "Season", false},
      {"InstallMenu", "ReinstallStadiumsPhotosMenu", "Reinstall Stadium Photos", false},
      {"InstallMenu", "ReinstallSoundFilesMenu", "Reinstall Sound Files", false},

      {"", "UserModsMenu", "User &Mods", true},
      {"UserModsMenu", "FBMTeamReferenceModTools", "FBM Team Reference Mod Tools", false},
      {"UserModsMenu", "CreateUserImageZipFilesMenu", "Create User Image Zip Files", false},
      {"UserModsMenu", "InstallUserImageZipFilesMenu", "Install User Image Zip Files", false},
      {"UserModsMenu", "PlayerPhotoAssignmentsMenu", "Player Photo Assignments", true},
      {"PlayerPhotoAssignmentsMenu", "SavePhotoAssignmentsMenu", "Save Photo Assignments", false},
      {"PlayerPhotoAssignmentsMenu", "RestorePhotoAssignmentsMenu", "Restore Photo Assignments", false},

      {"", "HelpMenu", "&Help", true},
      {"HelpMenu", "ManualMenu", "Football Manual", false},
      {"HelpMenu", "StrategyGuideMenu", "Football Strategy Guide", false},
      {"HelpMenu", "GridvaneKeyMenu", "Gridvane Key", false},
      {"HelpMenu", "FreeNewsletterMenu", "Free Newsletter!", false},
      {"HelpMenu", "AboutMenu", "About", false},
  };
  // The table is a function-local static: it is built at the first call and lives until the
  // program ends, so the reference stays valid and later calls return the same rows. It is const,
  // so locking an item never alters a row.
  return entries;
}

// The items a game session locks. Some belong to menus other parts of the program add
// (playoffs, internet play, record lists); their states are kept here all the same, so those
// menus read them when they are built.
const std::vector<std::string>& SessionLockedMenuItems() {
  // The names must be spelled exactly as in MainMenuEntries, since they serve as keys into
  // SharedScreen.MenuEnabled. Some entries are whole menus: "DraftMenu" stands for its four draft
  // items, which have no entries of their own. "ReportsMenu" itself is not listed, so its items
  // are locked one by one: "TEAMSTATS" is here, while "TEAMCOMPARE" and "BoxSearchMenu" are not
  // and keep their state. "RecordsMenu", "WEEKREPORTS" and "PlayerResearch" are listed besides
  // their parent "LeagueReportsMenu", so each also carries a state of its own. A new item that
  // must not be used during a game needs its name added here.
  static const std::vector<std::string> items = {
      "EXHIBITION",          "SCENARIOGAME",         "RESUMEmenu",
      "PlayoffsMenu",        "League",               "AUTOPLAYGAME",
      "TeamInformationMenu", "TeamLogosMenu",        "TEAMS",
      "LEAGUETOOLS",         "SCHEDULELEAGUE",       "RULESformdisplay",
      "DraftMenu",           "ENCYCLOPEDIA",         "PLAYERSEARCH",
      "EditRecordsMenu",     "LeagueAddressBookMenu", "LEAGUENOTEBOOK",
      "SetupMenu",           "LeagueReportsMenu",    "TEAMSTATS",
      "RecordsMenu",         "WEEKREPORTS",          "TEAMRATINGPOINTS",
      "GAMEBOARDANAL",       "PlayerResearch",       "GAMEFILMS",
      "CreateWebsite",       "QuickLeagueReport",    "InternetSetup",
      "HostGameSession",     "JoinGameSession",      "InternetDisconnect",
      "InternetChat",        "InternetHelpmenu",     "OpenPort32019",
      "CheckForGameUpdates", "ExportMenu",           "ImportMenu",
      "ModelLeagueMenu",     "CREATEBLANKLEAGUE",    "COPYDATABASEMENU",
      "BACKUPLEAGUE",        "ZIPLEAGUEFILES",      "EditNarratorTranslationsMenu",
  };
  // The order of the names carries no meaning: EnableMainMenu gives every one of them the same
  // value, so a name listed twice would just be written twice.
  return items;
}

// Sets the locked items in both directions despite its name: it disables them during a game
// session and enables them otherwise. The internet call has to come last, because the loop also
// writes "HostGameSession", "JoinGameSession", "InternetChat" and other internet items and would
// overwrite states set before it. The loop knows nothing of the season mode either: outside a
// session it enables "League" and "AUTOPLAYGAME" even in a playoff module, and "GAMEBOARDANAL"
// whatever the rules say. MainPaintMayDrawStandings and MainPaintPrepare set those three from the
// league rules, so whichever ran last decides.
void EnableMainMenu() {
  // Only the exact text "Y" counts as a session; "N", an empty text or a lower-case "y" leaves the
  // items enabled. The flag is read once per call and not watched: after it changes, as when
  // MainPaintPrepare sets it to "N", the states written by this loop stay as they were until this
  // function runs again.
  const bool enabled = Session.GameSessionActive != "Y";
  for (const std::string& item : SessionLockedMenuItems()) SharedScreen.MenuEnabled[item] = enabled;
  // An internet session is not a game: its own items follow the session (the client's
  // session counts as a game session for everything else).
  ApplyInternetSessionMenus();
}

}  // namespace gv
