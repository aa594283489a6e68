#include "program/ProgramState.h"

#include <sys/mman.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#include <sanitizer/lsan_interface.h>
#define GRIDVANE_LEAK_CHECKED 1
#endif
#endif
#if !defined(GRIDVANE_LEAK_CHECKED) && defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define GRIDVANE_LEAK_CHECKED 1
#endif

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <type_traits>

#include "coaching/SequencerServices.h"
#include "draft/TeamLoadRoutines.h"
#include "engine/TeamLoadRoutines.h"
#include "history/TeamLoadRoutines.h"
#include "league/PreferredSides.h"
#include "roster/TeamLoadRoutines.h"
#include "datatools/DataTools.h"
#include "draft/AgentPool.h"
#include "engine/StatCheckMarks.h"
#include "draft/DraftOrderWindow.h"
#include "draft/DraftSettings.h"
#include "draft/DraftWindow.h"
#include "draft/GeneralManagerDashboard.h"
#include "draft/GeneralManagersWindow.h"
#include "engine/lineups/GameDayRoster.h"
#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/formulas/FormulaState.h"
#include "engine/specialteams/KickoffServices.h"
#include "engine/specialteams/KickoffState.h"
#include "engine/specialteams/PuntState.h"
#include "session/DisplayState.h"
#include "session/SidePanels.h"
#include "display/video/PlayVideo.h"
#include "session/GameFormModel.h"
#include "league/FictionNames.h"
#include "leaguetools/LegacyRoll.h"
#include "leaguetools/LeagueFolders.h"
#include "leaguetools/LeagueTools.h"
#include "leaguetools/LeagueToolsWindow.h"
#include "leaguetools/RulesWindowState.h"
#include "coaching/PlayCallingServices.h"
#include "session/GameWindowState.h"
#include "gamewindow/manualentry/ManualEntryEdit.h"
#include "gamewindow/OffenseAudible.h"
#include "session/OffensePanelState.h"
#include "session/DefensePanelState.h"
#include "gamewindow/GameOfficials.h"
#include "gamewindow/KickoffChoiceWindows.h"
#include "gamewindow/ReplayChallenge.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/InternetLink.h"
#include "internet/InternetPlay.h"
#include "internet/AddressBookEditing.h"
#include "internet/Chat.h"
#include "internet/GameMessages.h"
#include "internet/InternetSettingsEditing.h"
#include "internet/InternetSession.h"
#include "roster/CoachPassword.h"
#include "roster/EditRosterGrid.h"
#include "roster/GamePlanCopy.h"
#include "roster/RosterEntries.h"
#include "roster/GamePlanEditor.h"
#include "roster/OffenseSpreadsheet.h"
#include "roster/PlayAnalysisBench.h"
#include "roster/QuickDefenseEditor.h"
#include "roster/TeamBoardState.h"
#include "roster/TeamEditingState.h"
#include "roster/LineupWindows.h"
#include "roster/RosterWindow.h"
#include "roster/RosterStatPanels.h"
#include "roster/RosterHistoryGrid.h"
#include "roster/PlayerEditor.h"
#include "roster/PlayerGroupTools.h"
#include "roster/PlayerNames.h"
#include "roster/PlayerPhotos.h"
#include "history/CorrectionTables.h"
#include "archive/BigGameChart.h"
#include "archive/BoxSearch.h"
#include "archive/GameLogs.h"
#include "archive/GameRecaps.h"
#include "history/DatabaseWindow.h"
#include "history/EncyclopediaState.h"
#include "league/CoachLoadServices.h"
#include "engine/ZoomState.h"
#include "gamewindow/GameMenus.h"
#include "gamewindow/GameReports.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "engine/lineups/LineupServices.h"
#include "players/PlayerWindowState.h"
#include "players/PlayerCardPrint.h"
#include "reports/RecordEditor.h"
#include "stats/PlayStatsState.h"
#include "league/Parks.h"
#include "league/Schedule.h"
#include "league/SeasonFolderList.h"
#include "league/LeagueLoad.h"
#include "league/LeagueLoadServices.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "league/TeamPresentation.h"
#include "display/scoreboard/Scoreboard.h"
#include "display/sideviews/DualMonitor.h"
#include "display/sideviews/FilmViewer.h"
#include "display/sideviews/NowPlayingBox.h"
#include "display/sideviews/TickerView.h"
#include "league/AddressBook.h"
#include "league/DraftLog.h"
#include "league/Playoffs.h"
#include "league/RecordBook.h"
#include "league/LeagueRules.h"
#include "league/PasserRating.h"
#include "league/RulesHooks.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/AboutWindow.h"
#include "mainwindow/SaveFileChoice.h"
#include "mainwindow/LeagueFolderChoice.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/MainWindowCommandRoutines.h"
#include "mainwindow/MainPaint.h"
#include "mainwindow/LeaderPanelEvents.h"
#include "mainwindow/SnapshotPanels.h"
#include "platform/WindowOpener.h"
#include "narration/AnnouncerRemarks.h"
#include "narration/NarrationLines.h"
#include "reports/LeagueAwards.h"
#include "narration/PhraseEditor.h"
#include "league/PlayerNicknames.h"
#include "narration/SoundEditor.h"
#include "narration/TranslationEditor.h"
#include "reports/LeagueReportWriters.h"
#include "reports/SymbolKey.h"
#include "reports/TeamCompare.h"
#include "reports/ScoutingWindows.h"
#include "reports/leaders/ClassicLeaders.h"
#include "reports/LeagueWebsite.h"
#include "reports/WeekReports.h"
#include "engine/FilmRecord.h"
#include "stats/GameFilm.h"
#include "narration/GameSounds.h"
#include "narration/NarrationDisplay.h"
#include "narration/PlayAnalysisPanel.h"
#include "narration/PlayPresentation.h"
#include "narration/Speech.h"
#include "narration/PhraseTable.h"
#include "narration/RunNarration.h"
#include "platform/FolderMappings.h"
#include "platform/JournalReset.h"
#include "platform/Paths.h"
#include "league/ScheduleChanges.h"
#include "leaguetools/ImageUtilities.h"
#include "leaguetools/LeagueNotebook.h"
#include "leaguetools/LeagueZip.h"
#include "leaguetools/SeasonInstall.h"
#include "leaguetools/TeamMods.h"
#include "reports/BoxScoreFile.h"
#include "reports/BoxView.h"
#include "reports/FileViewer.h"
#include "reports/ReportStyleFallback.h"
#include "platform/ReportText.h"
#include "reports/ReportPage.h"
#include "reports/TeamReports.h"
#include "reports/RatingsAnalysis.h"
#include "reports/MatchUp.h"
#include "reports/CsvExport.h"
#include "stats/TeamStatTables.h"
#include "reports/leaders/LeaderBoardState.h"
#include "engine/lineups/LineupWork.h"
#include "stats/FinishGame.h"
#include "engine/InjuryTexts.h"
#include "stats/SeasonUpdate.h"
#include "stats/GameDone.h"
#include "stats/StarPlayerNotes.h"
#include "engine/lineups/LineupServices.h"
#include "roster/RatingConversion.h"
#include "draft/PlayerSalary.h"
#include "engine/ScoresTicker.h"
#include "stats/LeaderBoards.h"
#include "stats/RecordBookUpdate.h"
#include "engine/GameSetupState.h"
#include "season/AutoplayLayout.h"
#include "season/DivisionGames.h"
#include "season/Standings.h"
#include "players/CareerRecords.h"
#include "players/PlayerCardBox.h"
#include "players/PlayerCardScreen.h"
#include "players/PlayerAnalysis.h"
#include "roster/RosterTools.h"
#include "season/SeasonState.h"
#include "gamewindow/GameScreenRoutines.h"
#include "reports/GameEndRoutines.h"
#include "internet/PeerMessageRoutines.h"
#include "program/DemoLeague.h"

namespace gv {

namespace {
std::size_t PageSize() {
  const long size = ::sysconf(_SC_PAGESIZE);
  return size > 0 ? static_cast<std::size_t>(size) : 4096;
}

// Gives back to the system the whole pages from `begin` to `end` whose bytes are all zeros. The
// range must lie in private anonymous memory, which the system serves again as zeros when a
// page given back is read (sharing one page of zeros among them) or written: the bytes stay
// what they were, only the memory goes. Runs of zero pages go back in one call each.
void GiveBackZeroPages(unsigned char* begin, unsigned char* end) {
  const std::size_t page = PageSize();
  const auto first = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
  const auto last = reinterpret_cast<std::uintptr_t>(end) / page * page;
  static const unsigned char zeros[4096] = {};
  auto isZero = [&](const unsigned char* at) {
    for (std::size_t k = 0; k < page; k += sizeof zeros)
      if (std::memcmp(at + k, zeros, std::min(sizeof zeros, page - k)) != 0) return false;
    return true;
  };
  unsigned char* runFrom = nullptr;
  for (std::uintptr_t at = first; at <= last; at += page) {
    auto* bytes = reinterpret_cast<unsigned char*>(at);
    const bool zero = at < last && isZero(bytes);
    if (zero && runFrom == nullptr) runFrom = bytes;
    if (!zero && runFrom != nullptr) {
      ::madvise(runFrom, static_cast<std::size_t>(bytes - runFrom), MADV_DONTNEED);
      runFrom = nullptr;
    }
  }
}

// A state constructed once and kept for the resets to copy from; it is never written after it
// is built and never destroyed. Most of a kept state is blank tables whose bytes are all zeros
// (nine pages in ten of the league's 29 MB), so it is built in a mapping of its own, which then
// gives those pages back: the kept copy holds memory only for the pages that hold something,
// instead of doubling the league's tables for the whole run.
template <class T>
const T* KeptStartState() {
  const std::size_t page = PageSize();
  const std::size_t size = (sizeof(T) + page - 1) / page * page;
  void* room = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (room == MAP_FAILED) return new T;
  const T* state = new (room) T;
#ifdef GRIDVANE_LEAK_CHECKED
  // The leak checker looks for the blocks a state's texts and lists own only in memory it knows
  // of; the mapping is shown to it, or every one of them would be reported as leaked.
  __lsan_register_root_region(room, size);
#endif
  GiveBackZeroPages(static_cast<unsigned char*>(room), static_cast<unsigned char*>(room) + size);
  return state;
}

// Whether the bytes from `begin` to `end` lie in one private anonymous mapping of the process
// (no file behind it), as read from the system's list of the process's mappings.
bool InPrivateAnonymousMapping(const void* begin, const void* end) {
  std::FILE* maps = std::fopen("/proc/self/maps", "r");
  if (maps == nullptr) return false;
  const auto from = reinterpret_cast<std::uintptr_t>(begin);
  const auto to = reinterpret_cast<std::uintptr_t>(end);
  bool inside = false;
  char line[512];
  while (std::fgets(line, sizeof line, maps) != nullptr) {
    unsigned long low = 0, high = 0, offset = 0, inode = 0;
    char rights[8] = {};
    char device[32] = {};
    int pathAt = 0;
    if (std::sscanf(line, "%lx-%lx %7s %lx %31s %lu %n", &low, &high, rights, &offset, device, &inode, &pathAt) < 6)
      continue;
    if (from < low || to > high) continue;
    const char* path = line + pathAt;
    inside = inode == 0 && rights[3] == 'p' && (path[0] == '\n' || path[0] == '\0');
    break;
  }
  std::fclose(maps);
  return inside;
}

// The league's tables (some 29 MB) start from their own member initializers: every member of
// LeagueState has one, and every table zeroes its items. Value-initializing it zero-filled the
// whole block first and then every table again; a reset before each game paid for both.
// Constructing it still runs every record's initializers one record at a time (the scouting
// logs alone are over a million of them), so a reset copies a state constructed once: its
// tables of plain records copy as whole blocks. Every member is a value, so the copy is the
// same state as a new one.
//
// The league's own tables are built when the program starts, which writes every page of them,
// while a league of a few dozen teams reaches a fraction of the tables by team number in a run.
// At the first reset, their pages that hold only zeros are given back as well, before the kept
// copy is built, so the two are never held whole at once; a page a later game reaches is taken
// again when it is written.
void ResetLeagueState() {
  static const bool leagueZerosGivenBack = [] {
    auto* begin = reinterpret_cast<unsigned char*>(&League);
    auto* end = begin + sizeof(LeagueState);
    if (InPrivateAnonymousMapping(begin, end)) GiveBackZeroPages(begin, end);
    return true;
  }();
  (void)leagueZerosGivenBack;
  static const LeagueState* const pristine = KeptStartState<LeagueState>();
  League = *pristine;
}

// The same for the states that hold grids, control lists, phrase tables or cell pools: assigning
// a state constructed once keeps their strings' and vectors' memory instead of freeing every
// block and allocating it again, which was most of a reset's time. Only states whose start-up
// value depends on nothing but constants (no other state, no settings) and that hold no pointer
// into themselves are reset this way, so the copy is the same state as a new one.
template <class T>
void ResetStateFromPristineCopy(T& state) {
  static const T* const pristine = KeptStartState<T>();
  state = *pristine;
}

// Gives back the entries of a large table of records that differ from a new table's and leaves
// the others: most entries of the record book stay blank from one reset to the next, and
// comparing an entry of empty texts costs less than assigning each text again. The entries
// compare member by member with their own operator==, so they must hold no floating point
// member: a -0.0 would compare equal to a new 0.0 and be kept.
template <class Table>
void RestoreDifferingEntries(Table& live, const Table& pristine) {
  const auto* from = pristine.begin();
  for (auto& entry : live) {
    if (!(entry == *from)) entry = *from;
    ++from;
  }
}

// Whether a park record is blank, as a new one is: every member is named, so one added to the
// record does not compile until it is tested here.
bool IsBlankPark(const ParkRecord& r) {
  const auto& [name, city, surface, precipitation, wind, homeAdvantage, august, september, october, november,
               december, january, code] = r;
  const unsigned bytes = surface | precipitation | wind | homeAdvantage | august | september | october | november |
                         december | january;
  return bytes == 0 && name.empty() && city.empty() && code.empty();
}

// The stadium table's 3000 records, of which a league's park file fills a few hundred. A new
// table's records are all blank, so a record still blank is left as it is (a few length and
// byte tests, where assigning it would give back each of its texts again or comparing it
// would test each text against the new one's) and any other is given back whole.
void ResetStadiums() {
  static const StadiumState* const pristine = KeptStartState<StadiumState>();
  static const bool allBlank = std::all_of(pristine->Parks.begin(), pristine->Parks.end(), IsBlankPark);
  auto& [parks, parkCount] = Stadiums;
  if (allBlank) {
    const auto* from = pristine->Parks.begin();
    for (ParkRecord& park : parks) {
      if (!IsBlankPark(park)) park = *from;
      ++from;
    }
  } else {
    RestoreDifferingEntries(parks, pristine->Parks);
  }
  parkCount = pristine->ParkCount;
}

// The record book's 2000 entries, of which a league's book fills those it has records for.
// Every member is named here, so one added to the state does not compile until it is reset.
void ResetRecordBooks() {
  static const RecordBookState* const pristine = KeptStartState<RecordBookState>();
  auto& [book, categoryNames, folder] = RecordBooks;
  for (long category = 1; category <= RecordCategoryCount; ++category)
    RestoreDifferingEntries(book[category], pristine->RecordBook[category]);
  categoryNames = pristine->RecordCategoryNames;
  folder = pristine->RecordBookFolder;
}

// Copies a block of plain values only where it differs, in pieces of a few kilobytes: comparing
// a piece that already equals the source reads it once, where copying it would also write it.
template <class Block>
void CopyWhereDifferent(Block& live, const Block& source) {
  static_assert(std::is_trivially_copyable_v<Block>);
  constexpr std::size_t Piece = 4096;
  auto* to = reinterpret_cast<unsigned char*>(&live);
  const auto* from = reinterpret_cast<const unsigned char*>(&source);
  for (std::size_t at = 0; at < sizeof(Block); at += Piece) {
    const std::size_t size = std::min(Piece, sizeof(Block) - at);
    if (std::memcmp(to + at, from + at, size) != 0) std::memcpy(to + at, from + at, size);
  }
}

// A state of plain values only, constructed once and copied back where it differs. The schedule
// generator's marks (192 by 192 meeting counts among them) are all zeros at the start and stay
// so between two games that made no schedule: comparing them reads them once, where building
// them again wrote them whole.
template <class T>
void RestoreFromPristineWhereDifferent(T& state) {
  static const T* const pristine = KeptStartState<T>();
  CopyWhereDifferent(state, *pristine);
}

// The standings are worked out only when asked for, so between two games their head-to-head
// table (192 by 192 counts) is most often still new; every other member is copied as it is.
// Every member is named here, so one added to the state does not compile until it is reset.
void ResetStandings() {
  static const StandingsState* const pristine = KeptStartState<StandingsState>();
  const StandingsState& p = *pristine;
  auto& [teamConference, divisionTeamCount, conferenceDivisionCount, conferenceWildCardCount, rankingTeams,
         rankingScores, scoreRecordCount, standingsPhase, standingsKey, divisionKey, conferenceKey, headToHeadWins,
         strengthOfVictory, strengthOfSchedule, conferenceNetPoints, pointsRank, pointsAllowedRank, placedFlag,
         divisionPlace, divisionStandings, divisionWinnerSeeds, wildCardSeeds, tiedKey, tieBreakStep, tieTarget,
         tiePlace, tieConference, tieGroupFirst, tieGroupLast] = Standings;
  teamConference = p.TeamConference;
  divisionTeamCount = p.DivisionTeamCount;
  conferenceDivisionCount = p.ConferenceDivisionCount;
  conferenceWildCardCount = p.ConferenceWildCardCount;
  rankingTeams = p.RankingTeams;
  rankingScores = p.RankingScores;
  scoreRecordCount = p.ScoreRecordCount;
  standingsPhase = p.StandingsPhase;
  standingsKey = p.StandingsKey;
  divisionKey = p.DivisionKey;
  conferenceKey = p.ConferenceKey;
  CopyWhereDifferent(headToHeadWins, p.HeadToHeadWins);
  strengthOfVictory = p.StrengthOfVictory;
  strengthOfSchedule = p.StrengthOfSchedule;
  conferenceNetPoints = p.ConferenceNetPoints;
  pointsRank = p.PointsRank;
  pointsAllowedRank = p.PointsAllowedRank;
  placedFlag = p.PlacedFlag;
  divisionPlace = p.DivisionPlace;
  divisionStandings = p.DivisionStandings;
  divisionWinnerSeeds = p.DivisionWinnerSeeds;
  wildCardSeeds = p.WildCardSeeds;
  tiedKey = p.TiedKey;
  tieBreakStep = p.TieBreakStep;
  tieTarget = p.TieTarget;
  tiePlace = p.TiePlace;
  tieConference = p.TieConference;
  tieGroupFirst = p.TieGroupFirst;
  tieGroupLast = p.TieGroupLast;
}

// Rebuilds a large state whose every member starts from its own initializer (or is a class
// that starts itself): default-initializing it gives the same state value-initializing does,
// without first zero-filling the whole block only for its constructor to write it all again.
// Only states that keep that rule are rebuilt this way; a member without an initializer would
// keep the old state's value.
template <class T>
void RebuildFromInitializers(T& state) {
  state.~T();
  new (&state) T;
}
}  // namespace

void InstallCoreServices() {
  InstallGameScreenRoutines();
  InstallGameEndRoutines();
  InstallPeerMessageRoutines();
  InstallMainWindowCommandRoutines();
  InstallGameStateHooks();
  InstallGameLoadRoutines();
  InstallRosterLoadRoutines();
  InstallDraftLoadRoutines();
  InstallHistoryLoadRoutines();
  // The rookie catalog the roll writes when none is there is made of the demo league's players.
  LegacyRollServices.FictionalSeasonPlayers = DemoSeasonPlayers;
}

void ResetProgramState() {
  ResetCurrentFolders();
  // What the file layer remembers of the last saves and folders: a state left by one league
  // must not decide how the next one is written.
  ForgetFolderMappings();
  ResetSaveJournal();
  ForgetSnapshotNotSavedTold();
  ForgetSavedSchedule();
  ResetInPlace(Folders);
  ResetLeagueState();
  ResetStateFromPristineCopy(LeagueTables);
  ResetInPlace(LeagueLoadHooks);
  ResetInPlace(Session);
  ResetInPlace(ZoomStart);
  ResetInPlace(GameMenus);
  ResetInPlace(MouseCard);
  ResetInPlace(GameReportHooks);
  ResetStateFromPristineCopy(SharedScreen);
  ResetStateFromPristineCopy(MainScreen);
  ResetInPlace(MainPaint);
  ResetInPlace(LeaderPanel);
  ResetInPlace(MainWindowHooks);
  ResetStateFromPristineCopy(SnapshotPanel);
  // ---- The league-folder choice and the season folder names ----
  RebuildFromInitializers(LeagueFolderChoice);
  RebuildFromInitializers(SeasonFolderList);
  ClearRegisteredWindows();
  // The main window's layout and screen measures.
  ResetInPlace(WindowLook);
  ResetInPlace(MainLayout);
  // ---- The About and save-file windows ----
  ResetInPlace(AboutWindow);
  ResetInPlace(SaveFileChoice);
  RebuildFromInitializers(ProgramSettings);
  RebuildFromInitializers(StartupTables);
  ResetInPlace(SettingsSave);
  RebuildFromInitializers(SoundTable);
  ResetInPlace(GameSounds);
  ResetInPlace(Speech);
  ResetInPlace(NarrationDisplay);
  ResetInPlace(PlayPresentation);
  ResetInPlace(Announcer);
  ResetInPlace(NicknameSet);
  // The sound, translation and phrase editors.
  ResetInPlace(SoundEditor);
  ResetInPlace(TranslationEditor);
  ResetInPlace(PhraseEditor);
  ResetInPlace(PlayAnalysisPanel);
  ResetInPlace(ScreenMetrics);
  ResetInPlace(Schedule);
  ResetStadiums();
  ResetInPlace(Formations);
  RebuildFromInitializers(Game);
  ForgetPendingInjuryHistory();
  ResetInPlace(StatCheckMarks);
  ResetInPlace(Kickoff);
  // The punt play's own values.
  RebuildFromInitializers(Punt);
  ResetInPlace(SpecialTeams);
  SetGameUi(nullptr);
  InstallCoreServices();
  ResetInPlace(Engine);
  ResetInPlace(Sequencer);
  RebuildFromInitializers(RosterTally);
  ResetStateFromPristineCopy(RosterWindow);
  ResetInPlace(GamePlanEditor);
  GamePlanEditorHideRequested = false;
  ResetInPlace(OffenseSpreadsheet);
  ResetInPlace(QuickDefenseEditor);
  ResetInPlace(CoachPassword);
  ResetInPlace(EditRoster);
  ResetInPlace(CoachExchange);
  ResetInPlace(RosterEntries);
  ResetInPlace(PlayAnalysisBoard);
  ResetInPlace(RosterStatPanels);
  ResetInPlace(RosterHistory);
  ResetInPlace(PlayerEditor);
  ResetInPlace(MultiplePlayers);
  ResetInPlace(PlayerNames);
  ResetDataToolsState();
  ResetInPlace(TeamPhotos);
  ResetInPlace(PlayerPhoto);
  ResetStateFromPristineCopy(PlayerWindow);
  ResetInPlace(PlayerCardPrint);
  ResetInPlace(RecordEditor);
  ResetInPlace(Salaries);
  ResetInPlace(AgentPool);
  ResetInPlace(DraftWindow);
  ResetInPlace(GmDashboard);
  ResetInPlace(LeagueTools);
  ResetInPlace(FictionNames);
  ResetInPlace(BlankLeague);
  ResetInPlace(LeagueToolsWindow);
  ResetStateFromPristineCopy(Era);
  ResetInPlace(LeagueRules);
  ResetInPlace(RulesDerived);
  // League archives, MOD files, image packs, the notebook and the image utilities.
  ResetInPlace(TeamMods);
  ResetInPlace(ImageUtilities);
  ResetInPlace(SeasonInstall);
  ResetInPlace(ZipLeague);
  ResetInPlace(ImagePacks);
  ResetInPlace(PackageFolders);
  ResetInPlace(LeagueNotebook);
  ResetInPlace(RulesHooks);
  ResetInPlace(PlayerSummary);
  ResetInPlace(FbGenericFootballImages);
  ResetInPlace(TeamLoadObserver);
  ResetInPlace(Formulas);
  ResetInPlace(HistoricalSides);
  RebuildFromInitializers(Bench);
  RebuildFromInitializers(GameWindow);
  GameForm.Clear();
  ResetInPlace(GameWindowHooks);
  // The game screen's display state and its drawing hooks.
  RebuildFromInitializers(Display);
  ResetInPlace(SidePanels);
  ResetInPlace(DisplayHooks);
  ResetStateFromPristineCopy(Video);
  ResetInPlace(VideoHooks);
  ResetInPlace(ScoreboardView);
  ResetInPlace(NowPlayingBox);
  NowPlayingFrame.Clear();
  ResetInPlace(NowPlayingHooks);
  ResetInPlace(FilmViewer);
  ResetInPlace(TickerView);
  ResetInPlace(DualMonitor);
  DualMonitorForm.Clear();
  ResetInPlace(InternetLink);
  ResetInPlace(InternetSession);
  ResetInPlace(InternetTurn);
  ResetInternetPlayForNewGame();
  ResetInPlace(InternetChat);
  ResetInPlace(AddressBookWindow);
  ResetInPlace(InternetSettingsWindow);
  // The play-calling box's services.
  ResetInPlace(PlayCalling);
  ResetInPlace(ManualEntry);
  ResetInPlace(ManualEntryEdit);
  ManualEntryEditForm.Clear();
  ResetInPlace(OffensePanel);
  ResetInPlace(AudibleWindow);
  ResetStateFromPristineCopy(DefensePanel);
  ResetInPlace(RefereeWindow);
  ResetInPlace(ChallengeWindow);
  ResetInPlace(CoinTossWindow);
  ResetInPlace(SecondHalfWindow);
  ResetInPlace(DefenseAudibleWindow);
  ResetInPlace(NowPlaying);
  // Six hundred film records, each with some two dozen texts: emptied in place, their texts keep
  // their memory instead of being freed and built again. Emptying writes less than copying a
  // new record over each would: the texts are cleared, not compared and assigned. Only the
  // records reached since the film was last emptied can hold anything.
  ClearFilmRecords();
  ResetInPlace(Ticker);
  ResetInPlace(GameRecords);
  ResetInPlace(Report);
  ResetInPlace(ReportStyleFallback);
  ResetInPlace(HelpView);
  // The report window's page.
  RebuildFromInitializers(ReportWindow);
  ResetStateFromPristineCopy(TeamReportsWindow);
  ResetInPlace(TeamReportHooks);
  ResetStateFromPristineCopy(RatingsAnalysis);
  ResetStateFromPristineCopy(MatchUp);
  ResetInPlace(MatchUpWindowHooks);
  ResetStateFromPristineCopy(BoxView);
  // The CSV export window.
  ResetInPlace(CsvExport);
  // The week reports, the quick league report and the writers and tables they gather from.
  ResetInPlace(WeekReports);
  ResetInPlace(QuickLeagueReport);
  ResetInPlace(LeagueReportWriters);
  RebuildFromInitializers(ClassicLeaders);
  ResetInPlace(LeagueAwards);
  ResetInPlace(SymbolKey);
  ResetStateFromPristineCopy(TeamCompare);
  ResetInPlace(ScoutWindows);
  ResetStateFromPristineCopy(MainScreenTables);
  // The standings and their tie-breaks.
  ResetStandings();
  RestoreFromPristineWhereDifferent(ScheduleMaker);
  ResetInPlace(AutoplaySked);
  ResetStateFromPristineCopy(Season);
  ResetInPlace(Website);
  ResetInPlace(TeamStats);
  // The leader boards window's data grids, board entries and window values.
  ResetStateFromPristineCopy(LeaderBoard);
  ResetInPlace(BoxHeaders);
  // Per-play statistics.
  ResetInPlace(PlayStats);
  ResetInPlace(StatsServices);
  // End of game and season update.
  ResetInPlace(EndOfGame);
  ResetInPlace(EndOfGameServices);
  ResetInPlace(SeasonUpdate);
  // Record book update and leader boards.
  ResetInPlace(RecordBookUpdate);
  RebuildFromInitializers(Leaders);
  // Star-player notes and the player box.
  ResetInPlace(PlayerBox);
  // The game-over windows.
  ResetInPlace(GameDone);
  SetGameDoneWindows(nullptr);
  ResetInPlace(StarPlayerServices);
  ResetInPlace(CardBox);
  RebuildFromInitializers(CardScreen);
  RebuildFromInitializers(Narration);
  ResetStateFromPristineCopy(Phrases);
  ResetInPlace(Run);
  ResetInPlace(TeamPresentation);
  RebuildFromInitializers(Lineup);
  ResetInPlace(LineupHooks);
  ResetStateFromPristineCopy(LineupWindows);
  RebuildFromInitializers(Playoffs);
  ResetRecordBooks();
  ResetStateFromPristineCopy(DraftLog);
  ResetInPlace(DraftRun);
  ResetInPlace(DraftOrderWindow);
  ResetInPlace(GeneralManagersWindow);
  RebuildFromInitializers(AddressBooks);
  ResetInPlace(RatingConversion);
  // Historical correction tables.
  ResetInPlace(Corrections);
  // The team board and its windows.
  RebuildFromInitializers(TeamBoard);
  ResetInPlace(TeamEditing);
  // The league rules window.
  ResetInPlace(RulesWindow);
  RulesForm.Clear();
  // The game set-up window's own values.
  ResetStateFromPristineCopy(GameSetup);
  // The career totals the player window reads.
  ResetInPlace(Careers);
  // The encyclopedia's counts, searches and window state.
  ResetStateFromPristineCopy(Encyclopedia);
  ResetInPlace(DatabaseWindow);
  // The archive's box-score search, game logs, recaps and big-game chart.
  ResetInPlace(BoxSearch);
  ResetStateFromPristineCopy(GameLogs);
  ResetInPlace(GameRecaps);
  ResetInPlace(BigGameChart);
  // The player window's analysis pages and the roster tools' windows.
  ResetStateFromPristineCopy(PlayerAnalysis);
  ResetInPlace(RosterTools);
}

}  // namespace gv
