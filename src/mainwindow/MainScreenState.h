#pragma once
// State of the main window that only the main window's logic sets and reads: the news page's
// load and panels, the main buttons' guard, the start-up values and the command hooks. The
// values the core also sets and reads (the news page's rebuild mark, the buttons' and menus'
// enabled states, the report teams, the message label) are in league/SharedScreenState.h.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/SharedScreenState.h"
#include "league/TeamFiles.h"
#include "mainwindow/LeaderPanelEvents.h"
#include "mainwindow/StandingsPanelState.h"
#include "platform/Grid.h"
#include "platform/OneBased.h"
#include "roster/TeamColors.h"

namespace gv {


// The main buttons' captions, by index; a click is dispatched by its button's caption.
inline constexpr std::array<const char*, MainCommandCount> MainCommandCaptions = {
    "Play",     "Exhibition", "Rosters",  "Coach/GM", "Draft",        "Standings",
    "Compare",  "Team Stats", "Leaders",  "Database", "Encyclopedia", "Rules",
    "League Tools", "Legacy", "Setup",    "Season",   "Exit"};

struct MainScreenState {
  // ---- The news page's league load ----
  // The panel list: the seven fixed panels, then one entry per team in use by city name.
  std::vector<std::string> LeaderPictureItems;
  // The teams in use ordered by city name (character-code order), entries from 0.
  std::vector<int> TeamsByCityName;
  ByTeamTouched<TeamMisc> TeamMiscCache;           // "TEAMMISC", as this load read it
  OneBased<int, 18> DivisionUsed{};                // 1 when a team in use plays in the division
  OneBased<int, 18> DivisionTeamCount{};           // the division's teams in use
  int StandingsPhase = 1;                          // 1 before any result, 2 afterwards
  int NewsStatSet = 1;                             // the statistics set the player tables hold
  GridData PlayerSpeGrid{1, 20};                   // kickers, punters and returners
  // By league player index, beside the shown line the load keeps (entry 0 unused): the
  // real-life line (set 1), the photo name as stored (30 characters, untrimmed), the given
  // names (after the full name's comma) and the traits record.
  std::vector<PlayerSeasonStats> LeaguePlayerRealStats;
  std::vector<std::string> LeaguePlayerPhotoFiles;
  std::vector<std::string> LeaguePlayerGivenNames;
  std::vector<PlayerTraits> NewsPlayerTraits;

  // ---- The snapshot panel's shared drawing state ----
  // Index of the last panel label placed (every placement adds 1 first); the labels of the
  // row being finished; the row within the section (1 = its leader); the section's picture;
  // the frames taken; the overlap of neighbouring labels in twips.
  int LeaderLabelCount = 0;
  int EntryLabelCount = 0;
  int PanelRowNumber = 0;
  int LeaderImageIndex = 0;
  int LeaderBorderCount = 0;
  int LabelOverlap = 7;
  // What a click on panel label i opens: kind 1 the roster of team LabelLinkTarget[i], kind 2
  // the player window of league player LabelLinkTarget[i], 0 nothing. Entry 0 unused.
  std::array<int, 1001> LabelLinkKind{};
  std::array<long, 1001> LabelLinkTarget{};

  // ---- Main buttons and menus ----
  // 1 while a main button's click is handled; a click arriving meanwhile is ignored.
  int MainCommandBusy = 0;

  // ---- Start-up, activation and exit ----
  // The speech engine's voices as the set-up window lists them, in the engine's order.
  std::vector<std::string> SpeechVoices;
  // The data tree's play-diagram folder, with its final backslash.
  std::string PlayDiagramFolder;
  // The edition label's text (" 2026 Edition ") and the main screen's grid back colour.
  std::string YearCaption;
  uint32_t GridBackColor = 0;
  // "Y" while a run of games plays without display.
  std::string BareSimulationMode = "N";
  // "Y" when the author's projection button is shown (the player editor then offers its tools).
  std::string ProjectionToolsShown = "N";
  bool ProjectionCommandVisible = false;  // the window says whether that button is shown
  // The league folder's name as the main screen shows it.
  std::string LeagueFolderCaption;
  // Once-per-run marks: the season list filled, the news page's first full paint, the
  // opening window opened.
  bool OpeningSeasonListSet = false;
  bool NewsPaintedOnce = false;
  bool StartupWindowOpened = false;
  // Set once the program leaves through its exit (button "Exit", Esc): closing the window
  // afterwards is no close-box close and cleans nothing up.
  bool ExitStarted = false;
  // ---- Commands and menus: results and the routines of later windows ----
  // Routines of windows and reports built later that a command runs before (or instead of)
  // its window. Until they are built they do nothing and set no mark of their own.
  struct CommandHooks {
    std::function<void()> BuildLeaders = [] { gv::BuildLeaders(); };  // rebuilds the news page's leaders
    std::function<void()> ApplyHistoricalTeamColors = [] { gv::ApplyHistoricalTeamColors(); };
  } Hooks;
  // ---- The standings area, the games grids and the player database's requests ----
  StandingsPanelState StandingsArea;
};

extern MainScreenState MainScreen;

}  // namespace gv
