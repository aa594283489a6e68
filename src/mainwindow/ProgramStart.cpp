#include "mainwindow/ProgramStart.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "display/video/PlayVideo.h"
#include "engine/formulas/FumbleChance.h"
#include "engine/GameState.h"
#include "league/AddressBook.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueState.h"
#include "league/MediaPacks.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/LeagueLoad.h"
#include "leaguetools/LeagueFolders.h"
#include "leaguetools/LegacyRoll.h"
#include "leaguetools/SeasonInstall.h"
#include "platform/HostCopy.h"
#include "league/LeagueRules.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/SeasonFolderList.h"
#include "mainwindow/LeagueFolderChoice.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "narration/PhraseTable.h"
#include "narration/Speech.h"
#include "season/PlayoffFolder.h"
#include "platform/Dice.h"
#include "platform/RecordFile.h"
#include "platform/HostPaths.h"
#include "platform/FolderSwap.h"
#include "platform/Journal.h"
#include "platform/FolderMappings.h"
#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "platform/Texts.h"
#include "platform/Services.h"
#include "platform/WebPages.h"

namespace gv {

namespace {

// The manual and the strategy guide belong to the program, not to the user: a copy that
// differs from the one shipped (an older edition's, or one cut short) is replaced.
bool ProgramDocumentShipped(const std::filesystem::path& relative) {
  const std::string name = relative.string();
  return name == FootballManualFileName() || name == StrategyGuideFileName();
}

bool ProgramFilesDiffer(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  const auto sizeA = std::filesystem::file_size(a, ec);
  if (ec) return true;
  const auto sizeB = std::filesystem::file_size(b, ec);
  if (ec || sizeA != sizeB) return true;
  std::ifstream inA(a, std::ios::binary);
  std::ifstream inB(b, std::ios::binary);
  if (!inA || !inB) return true;
  const std::string bytesA((std::istreambuf_iterator<char>(inA)), std::istreambuf_iterator<char>());
  const std::string bytesB((std::istreambuf_iterator<char>(inB)), std::istreambuf_iterator<char>());
  return bytesA != bytesB;
}

}  // namespace

void PrepareProgramFolder(const std::filesystem::path& shippedResources) {
  const std::string programFolder = DefaultProgramFolder();
  MakeFolder(programFolder);
  auto host = MapPath(programFolder);
  std::error_code ec;
  if (!host || !std::filesystem::is_directory(shippedResources, ec)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(shippedResources, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    // Placeholder and other hidden files of the source tree (".gitkeep") are no program data.
    if (entry.path().filename().string().starts_with('.')) continue;
    const auto relative = std::filesystem::relative(entry.path(), shippedResources, ec);
    if (ec) continue;
    const auto target = *host / relative;
    if (std::filesystem::exists(target, ec)) {
      if (!ProgramDocumentShipped(relative) || !std::filesystem::is_regular_file(target, ec) ||
          !ProgramFilesDiffer(entry.path(), target))
        continue;
      CopyHostFile(entry.path(), target, true, nullptr);
      continue;
    }
    std::filesystem::create_directories(target.parent_path(), ec);
    ForgetFolderMappings();
    CopyHostFile(entry.path(), target, false, nullptr);
  }
}

std::string ShutdownMarkerPath() { return Left(CurDir(), 2) + "\\Football-Status"; }

void WriteShutdownMarker(const std::string& state) { WriteFileBytes(ShutdownMarkerPath(), QuotedLine({state})); }

// ---- Start ----

void InitializeProgram() {
  // The data tree on the current drive; folders already there stay as they are.
  for (const char* folder :
       {"\\tolvenmark-data\\", "\\tolvenmark-data\\football", "\\tolvenmark-data\\football\\PlayerPhotos\\",
        "\\tolvenmark-data\\football\\TeamLogos\\", "\\tolvenmark-data\\football\\Stadiums\\",
        "\\tolvenmark-data\\football\\Sounds\\", "\\tolvenmark-data\\football\\Seasons\\",
        "\\tolvenmark-data\\football\\PlayDiagrams\\", "\\tolvenmark-data\\football\\Uniforms\\"}) {
    MakeFolder(folder);
  }
  // The tree's folder settings (with their drive) and its edition files.
  CreateDataFolders();
  MainScreen.PlayDiagramFolder = Folders.DataDrive + DataTreeRoot + "\\PlayDiagrams\\";
  RepairDefaultPhraseFile();
}

void RepairDefaultPhraseFile() {
  const std::string folder = CurDir() + "\\";
  const std::string phrases = folder + DefaultPhraseFileName;
  const std::string backup = folder + "FBpbp";
  // Taking a length creates the file empty when it is missing.
  const auto lengthOf = [](const std::string& file) -> int64_t {
    if (FolderExists(file)) return -1;
    if (!FileExists(file)) AppendFileBytes(file, "");
    return FileLength(file);
  };
  if (lengthOf(phrases) >= 1000) return;
  if (lengthOf(backup) > 1000) CopyFile(backup, phrases);
}

void ListSpeechVoices() {
  const auto& speech = Services().speech;
  if (!speech || !speech->Available()) return;
  MainScreen.SpeechVoices = speech->Voices();
}

namespace {

// Nothing of a previous game is left in the four team slots.
void EmptyTeamSlots() {
  for (int s = 1; s <= TeamSlotCount; ++s) {
    League.SlotTeamNumber[s] = 0;
    League.SlotTeam[s] = TeamRecord{};
    ClearSlotPlayerRecords(s);
  }
}

// The program's own files before the league: settings, division names, rules, stadiums and
// phrases. False when the league folder holds a damaged file: nothing of it is then read.
bool LoadStartupFiles() {
  // Saves a killed program left unfinished are rolled back before anything is read; a journal
  // the program refuses is named once and stays until the user decides (a save never writes
  // over it).
  SettleSaveJournal(Folders.ProgramFolder.empty() ? DefaultProgramFolder() : Folders.ProgramFolder);
  InitializeProgramSettings();
  // A league whose journal stays is not opened: nothing of it is read or written.
  const bool journalSettled = Trim(Folders.LeagueFolder).size() < 5 || SettleSaveJournal(Folders.LeagueFolder);
  LoadFumbleProneDefenses();
  // A league with a damaged file is not opened: nothing of it is read or written.
  const bool leagueUsable = journalSettled && LeagueFilesUsable();
  if (leagueUsable) {
    EnsureDivisionFile();
    LoadLeagueRules();
  }
  LoadParksFile();
  LoadPlayByPlayPhrases();
  return leagueUsable;
}

}  // namespace

void ClearUnfinishedFolderBuilds() {
  // A league install or a season roll killed part-way left its half-built folder beside the
  // seasons: it goes before any league is opened. A roll whose new season was already in place
  // is taken back first (its old league's rules as before, the folder it replaced back).
  const std::string seasons = SeasonsFolderOn(Folders.DataDrive.size() >= 2 ? Folders.DataDrive : "C:");
  RemoveUnfinishedRolls(seasons);
  RemoveLeftoverFolderBuilds(seasons);
  RemoveUnfinishedPlayoffFolders(seasons);
  // A new league is also made in another drive's seasons folder (a model league): a build a
  // kill left there goes as well.
  for (const std::string& drive : ReadyDrives()) {
    const std::string other = SeasonsFolderOn(drive);
    if (!EqualNoCase(other, seasons)) RemoveLeftoverFolderBuilds(other);
  }
  RemoveUnfinishedFolderCopies();
  // A league kept elsewhere rolls beside itself.
  const std::string active = RTrim(Folders.LeagueFolder);
  if (active.size() > 4) {
    std::string parent = active;
    while (EndsWith(parent, "\\")) parent.pop_back();
    const std::size_t cut = parent.find_last_of('\\');
    parent = cut == std::string::npos ? std::string() : parent.substr(0, cut + 1);
    if (parent.size() > 3 && !EqualNoCase(parent, seasons)) {
      RemoveUnfinishedRolls(parent);
      RemoveLeftoverFolderBuilds(parent);
      RemoveUnfinishedPlayoffFolders(parent);
    }
  }
}

void StartProgram(const std::filesystem::path& shippedResources) {
  // The league opened is the one the recent-league list names first, or none.
  CloseLeagueFolder();
  PrepareProgramFolder(shippedResources);
  ChDrive("C:");
  ChDir(DefaultProgramFolder());
  InitializeProgram();
  ClearUnfinishedFolderBuilds();
  WriteShutdownMarker("Open");
  SeedRandomFromClock();
  LoadNarratorTranslations();
  Game.ResumedGame = "N";
  Session.GameSessionActive = "N";
  Game.GameWindowReady = "N";
  EmptyTeamSlots();
  // The voices do not depend on the files, so they are listed first and the settings and the
  // league are read once (a missing league folder is asked about once).
  ListSpeechVoices();
  OpenActiveLeague();
}

void OpenActiveLeague() {
  if (LoadStartupFiles()) LoadLeague();
}

void FinishProgram() {
  // A play video still running ends at its next pause, so the program does not wait for it.
  Video.StopRequested = true;
  WriteShutdownMarker("Closed");
}

// ---- Activation ----

namespace {

constexpr const char* TopMenus[] = {"InstallMenu", "PlayMenu",      "OrganizeMenu", "SetupMenu", "ReportsMenu",
                                    "InternetMenu", "UtilitiesMenu", "DraftMenu",   "ExportMenu", "ImportMenu"};

void EnableTopMenus(bool enabled) {
  for (const char* menu : TopMenus) SharedScreen.MenuEnabled[menu] = enabled;
}

bool Yes(const std::string& flag) { return flag == "Y"; }

}  // namespace

void ActivateMainScreen(bool offersMayOpen) {
  // Whether the user has seen the news page before this activation (its paint below would
  // otherwise count as seen while nothing has reached the screen yet).
  const bool newsSeen = MainScreen.NewsPaintedOnce;
  MainScreen.YearCaption = " " + std::to_string(EditionYear) + " Edition ";
  MainScreen.GridBackColor = MainGridBackColor;
  if (WindowVisible("TEAMREPORTS")) return;

  SharedScreen.EncyclopediaFolder = Left(Folders.ProgramFolder, 1) + ":\\tolvenmark-data\\football";
  EnableTopMenus(true);
  EnableMainMenu();
  const bool sessionOn = Yes(Session.GameSessionActive);
  EnableTopMenus(!(sessionOn && (WindowVisible("GAMEFORM") || WindowVisible("AUTOPLAYSKED"))));
  SharedScreen.MenuEnabled["InternetChat"] = Yes(Game.InternetHostActive) || Yes(Game.InternetClientActive);
  MainScreen.BareSimulationMode = "N";
  for (int i = 0; i <= 13; ++i) SharedScreen.MainCommandEnabled[static_cast<size_t>(i)] = !sessionOn;
  // The end of the last game played here frees the main buttons. A caller's session is no
  // game of this program's: it holds them until it ends, also when it began after a game here
  // had ended.
  if (Yes(Game.GameOver) && !Yes(Game.InternetClientActive)) {
    Session.GameSessionActive = "N";
    for (int i = 0; i <= 13; ++i) SharedScreen.MainCommandEnabled[static_cast<size_t>(i)] = true;
  }
  if (Yes(Game.InstantGame) || Yes(Session.GameSessionActive) ||
      Yes(Game.InternetClientActive))
    return;

  MainScreen.ProjectionToolsShown = MainScreen.ProjectionCommandVisible ? "Y" : "N";
  MainWindowHooks.SetNews();
  Session.AutoplayNextPending = "N";
  if (!Yes(Session.GameSessionActive)) {
    LoadAddressBook();
    InitializeProgramSettings();
    if (!LeagueRefusalStillHolds() && LeagueFilesUsable()) LoadLeagueRules();
  }
  InstallMediaPacksAtFirstStart();
  // A window opened before the first full paint would cover a main window never yet seen:
  // the main window activates again once its news page is on the screen.
  if (newsSeen && offersMayOpen) OfferSeasonInstallAtFirstStart();
}

namespace {

// Whether the league folder holds a league with teams, sound enough to open.
bool LeagueToOpenAtFirstStart() {
  if (NoLeagueOpen() || !FileExists(LeagueFilePath(CityFileName)) || LeagueRefusalStillHolds() || !LeagueFilesUsable())
    return false;
  RecordFile city(LeagueFilePath(CityFileName), CityRecord::RecordLength);
  const int64_t records = std::min<int64_t>(city.CountRecords(), MaxTeamNumber);
  for (int64_t t = 1; t <= records; ++t) {
    CityRecord record;
    city.ReadRecord(t, record);
    if (!Trim(record.LocationName).empty()) return true;
  }
  return false;
}

}  // namespace

bool OfferSeasonInstallAtFirstStart() {
  if (ProgramSettings.SeasonInstallPromptMarker == SeasonInstallOfferedMarker) return false;
  // A first start that already has a league to open (the demo league, one copied in) shows
  // that league: the offer of a season to install would only cover the main window the user
  // has just been given. The offer counts as made; "Install" > "Season" stays at hand.
  if (LeagueToOpenAtFirstStart()) {
    ProgramSettings.SeasonInstallPromptMarker = SeasonInstallOfferedMarker;
    SaveProgramSettings();
    return false;
  }
  // Without the window nothing was offered: the marker waits for a run that can show it.
  if (!OpenWindowByName("FBInstallSeasonFromZip")) return false;
  ProgramSettings.SeasonInstallPromptMarker = SeasonInstallOfferedMarker;
  SaveProgramSettings();
  return true;
}

// ---- News page at start-up ----

std::string LeagueFolderShownName(const std::string& leagueFolder) {
  // Without a league the main screen says so, where the league's name would be.
  if (Trim(leagueFolder).empty()) return NoLeagueOpenCaption;
  const std::string seasons = Folders.DataDrive + DataTreeRoot + "\\Seasons\\";
  std::string name = leagueFolder;
  if (name.size() > seasons.size() && StartsWithNoCase(name, seasons)) name = name.substr(seasons.size());
  if (name.size() > 1 && name.back() == '\\') name.pop_back();
  return name;
}

bool PrepareNewsPage() {
  // A posting changes the lists of games to play: the host of an internet game, back on its
  // page between games, and a window that would keep the page as drawn see them anew.
  const bool posted = SharedScreen.GamePostedSinceNews;
  if (Yes(Game.InternetClientActive) || Yes(Session.GameSessionActive)) return false;
  if (Yes(Game.InternetHostActive) && !posted) return false;
  if (SharedScreen.SkipNewsRebuild && !posted) {
    SharedScreen.SkipNewsRebuild = false;
    return false;
  }
  // The paint that follows clears the posting's mark once the page is drawn.
  SharedScreen.SkipNewsRebuild = false;
  NormalizeLeagueFolderPath();
  MainScreen.LeagueFolderCaption = LeagueFolderShownName(Folders.LeagueFolder);
  if (!MainScreen.OpeningSeasonListSet) {
    MainScreen.OpeningSeasonListSet = true;
    SetOpeningSeasonList();
  }
  return true;
}

namespace {
bool ShownInRecentList(const std::string& folder) { return folder.size() > 3; }
}  // namespace

std::vector<std::string> RecentListEntries() {
  std::vector<std::string> entries;
  for (const std::string& folder : Folders.RecentLeagueFolders) {
    if (!ShownInRecentList(folder)) continue;
    std::string trimmed = folder;
    while (!trimmed.empty() && trimmed.back() == '\\') trimmed.pop_back();
    const auto cut = trimmed.find_last_of('\\');
    const std::string last = cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
    entries.push_back(Left(folder, 3) + "..." + last);
  }
  return entries;
}

int RecentEntryAtRow(int row) {
  if (row < 0) return 0;
  int shown = 0;
  for (long k = 1; k <= RecentListSize; ++k) {
    if (!ShownInRecentList(Folders.RecentLeagueFolders[k])) continue;
    if (shown++ == row) return static_cast<int>(k);
  }
  return 0;
}

bool TakeFirstFullPaint() {
  if (MainScreen.NewsPaintedOnce) return false;
  MainScreen.NewsPaintedOnce = true;
  return true;
}

void OpenStartupWindow() {
  if (MainScreen.StartupWindowOpened) return;
  MainScreen.StartupWindowOpened = true;
  switch (ProgramSettings.OpeningScreen) {
    case 1:
      if (LeagueRules.PlayoffModule == 1)
        PlayoffPlayCommand();
      else
        ScheduledLeagueGamesCommand();
      break;
    case 2: TeamsAndRostersCommand(); break;
    case 3: DatabaseCommand(); break;
    case 5: DraftPlayersCommand(); break;
    case 6:
      OpenWindowByName("FBENCYCLOPEDIA");
      // The encyclopedia may leave the current directory in its own folder.
      ChDir(Folders.ProgramFolder);
      break;
    case 7: OpenWindowByName("SETUPFORM"); break;
    default: break;  // 0, 4 and unknown values: the main screen itself
  }
}

// ---- Ways out ----

void ExitTheProgram() {
  MainScreen.ExitStarted = true;
  FinishProgram();
  // The question is asked once per settings file; its marker is saved before it is asked.
  const bool ask = ProgramSettings.NewsletterPromptMarker != NewsletterAskedMarker;
  if (ask) {
    BusyPointerScope busy;
    ProgramSettings.NewsletterPromptMarker = NewsletterAskedMarker;
    SaveProgramSettings();
  }
  if (ask && ShowMessage("Would you like to receive our FREE newsletters?", "FREE Newsletter!", MsgButtons::YesNo,
                         MsgIcon::Question) == MsgAnswer::Yes)
    FreeNewsletter();
  MainWindowHooks.EndRun();
}

void FreeNewsletter() {
  // Without a browser the user is told the page's address.
  SharedScreen.ShellOpenResult = OpenWebPageOrSayWhere(NewsletterPageAddress, "FREE Newsletter!") ? 1 : 0;
}

void DeleteEmptyPictureFiles() {
  for (const std::string* folder : {&Folders.PlayerPhotoFolder, &Folders.TeamLogoFolder, &Folders.StadiumFolder}) {
    if (Trim(*folder).empty()) continue;
    std::string base = *folder;
    if (!EndsWith(base, "\\")) base += "\\";
    for (const char* pattern : {"*.jpeg*", "*.jpg*", "*.bmp*"}) {
      for (const std::string& name : ListFiles(*folder, pattern)) {
        const std::string file = base + name;
        if (FileLength(file) == 0) DeleteFile(file);
      }
    }
  }
}

void CloseMainWindow() {
  if (MainScreen.ExitStarted) return;
  FinishProgram();
  BusyPointerScope busy;
  DeleteEmptyPictureFiles();
}

}  // namespace gv
