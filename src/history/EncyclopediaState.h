#pragma once
// The encyclopedia's program-wide state: the season counts of the encyclopedia in use, the
// rows of the last search, the career build's bookkeeping and everything the encyclopedia
// window shows or reads (its filters, choices, grids and labels). The window is a view of
// this state: it writes the user's choices here and draws what the routines leave here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "platform/Grid.h"
#include "platform/OneBased.h"

namespace gv {

inline constexpr int EncyclopediaSlots = 50;
inline constexpr int EncyclopediaNameWidth = 25;
// The years the seasons list counts.
inline constexpr int EncyclopediaFirstYear = 1920;
inline constexpr int EncyclopediaLastYear = 2100;
inline constexpr int EncyclopediaGroupRecords = 7;
inline constexpr int EncyclopediaGroupBytes = 700;
inline constexpr int EncyclopediaTeamRecordLength = 420;
inline constexpr int EncyclopediaCareerRecordLength = 500;
// The team search keeps at most this many rows.
inline constexpr int EncyclopediaTeamRowLimit = 7999;
inline constexpr int HiddenGridCount = 200;
inline constexpr int EncyclopediaRecordGrids = 7;  // RecordGrid(0) to (6)

// The window's tabs.
enum EncyclopediaTabNumber : int {
  EncPlayersTab = 0,
  EncTeamsTab = 1,
  EncPlayerRecordsTab = 2,
  EncTeamRecordsTab = 3,
  EncCareerLeadersTab = 4,
};

// The 17 minimum boxes of the search filter, in the order the window lists them.
enum EncyclopediaMinimum : int {
  MinRushAtt = 0,  // RNATTEXT "Rush Att"
  MinRushYds,      // RNYDText "Rush Yds"
  MinReceptions,   // CANOTEXT "Receptions"
  MinRecYds,       // CAYDTEXT "Rec Yds"
  MinPassAtt,      // PAATTEXT "Pass Att"
  MinPassYds,      // PAYDText "Pass Yds"
  MinInts,         // INNOTEXT "Ints"
  MinPunts,        // PTNOTEXT "Punts"
  MinFumbles,      // FMNOTEXT "Fumbles"
  MinPuntRet,      // PRNOTEXT "Punt Ret"
  MinKickRet,      // KRNOTEXT "Kick Ret"
  MinTackles,      // TKText "Tackles"
  MinSacks,        // SKText "Sacks"
  MinDefRating,    // DEFText "Def Rating"
  MinBlocking,     // BLOCKText "Blocking"
  MinFg,           // FGMText "FG"
  MinPoints,       // PointsText "Points"
  MinimumBoxCount
};

// The search filter and the choices of the encyclopedia window.
struct EncyclopediaSearch {
  int Tab = EncPlayersTab;            // EncTab
  int ReportIndex = 0;                // ReportList, 0 "Rushing"
  int TeamReportIndex = -1;           // TeamReportList; -1 none chosen
  int ZlistIndex = 1;                 // 0 "Real", 1 "Replay"
  bool ZlistEnabled = true;
  int SeasonCareerIndex = 0;          // 0 "Season", 1 "Career"
  bool ComboSearch = false;
  // The "Display" frame's ticks.
  bool AgeCheck = false, PositionCheck = false, DurabilityCheck = false, FumbleCheck = false;
  // Where the grid set-up put the optional columns (0: not shown).
  int PositionColumn = 0, AgeColumn = 0, FumbleColumn = 0, DurabilityColumn = 0;
  std::string NameText;
  OneBased<std::string, 6> AbbrevText;
  bool AbbrevEnabled = true;
  std::string PoText, PdText, PsText;
  std::string FirstYearText, LastYearText;
  bool YearBoxesEnabled = true;
  std::array<std::string, MinimumBoxCount> Minimums{};
  bool DefBlockEnabled = true;  // the Def Rating and Blocking boxes
};

struct EncyclopediaState {
  // ---- The season counts of the current encyclopedia (by year 1920 to 2100) ----
  Indexed<int32_t, EncyclopediaFirstYear, EncyclopediaLastYear> EncyclopediaPlayersPerYear{};
  Indexed<int32_t, EncyclopediaFirstYear, EncyclopediaLastYear> EncyclopediaTeamsPerYear{};
  // The encyclopedia window's drop-down: its lines and its text.
  std::vector<std::string> SeasonsIncludedList;
  std::string SeasonsIncludedText;
  int SeasonsIncludedIndex = -1;  // the line chosen last
  bool SeasonsIncludedEnabled = true;
  // The add window's list of years already present.
  std::vector<std::string> IncludedList;
  // The number of records of the file searched or counted last.
  int64_t EncyclopediaRecordTotal = 0;

  // ---- The rows of the last search ----
  // [row 1..] the group number (player search) or team record number (team search).
  std::vector<int64_t> EncyclopediaMatchRecords;  // element 0 is row 1
  int32_t EncyclopediaMatchCount = 0;
  // True while every grid row comes from the last player season search.
  bool MatchesFromPlayerSearch = false;
  std::vector<TeamRecord> EncyclopediaTeamRows;  // element 0 is row 1
  int32_t EncyclopediaFilterGiven = 0;
  int32_t EncyclopediaFiltersAdjusted = 0;
  int32_t EncyclopediaRowLimit = 15000;
  // The team search stopped at its row limit; its words stay in the label.
  bool TeamSearchStopped = false;
  // The seasons the last player season search kept, element k-1 for kept season k: the
  // window's own copies, apart from the league's gathered players.
  std::vector<PlayerIdentity> LeaguePlayerIds;
  std::array<std::vector<PlayerSeasonStats>, 2> LeaguePlayerStats;  // [set - 1]
  std::vector<PlayerRatings> LeaguePlayerRatings;
  std::vector<PlayerTraits> NewsPlayerTraits;
  std::vector<std::string> PlayerTeamAbbreviations;

  // ---- Careers ----
  int32_t CareerPass = 1;        // 1 all-teams table, 2 per-team table
  int32_t CareerDataBuilt = 0;   // 1 while both tables of the current encyclopedia are in memory
  std::string CareerFileKind = "TOT";
  bool CareerBuildRunning = false;  // the window's commands are refused meanwhile

  // ---- The window ----
  int32_t EncyclopediaLoading = 0;
  // The window's outer width in twips, set by its layout at load; the grid's columns scale
  // with it.
  int32_t WindowWidthTwips = 16000;
  int32_t EncyclopediaRefreshRequested = 0;
  std::string EncyclopediaReportName;
  EncyclopediaSearch Search;
  GridData Grid{1, 4};
  Indexed<GridData, 0, EncyclopediaRecordGrids - 1> RecordGrid{};
  OneBased<GridData, HiddenGridCount> HiddenGrid{};
  std::string MatchesLabel;
  bool MatchesLabelVisible = false;
  bool MatchesLabelRed = false;
  bool ViewPrintEnabled = false;
  int LastSortedColumn = -1;  // -1 none yet
  int LastSortOrder = 0;      // 1 ascending, 2 descending
  // The names as they were when the names editor opened.
  OneBased<std::string, EncyclopediaSlots> EncyclopediaNamesBeforeEdit;
  // Set when the window handed the screen to the report or CSV window.
  bool ReportShown = false;

  // ---- The add window ----
  std::string AddFolder;                  // Dir1: the folder whose subfolders are offered
  std::vector<std::string> AddFolders;    // the folder table, in the order of FolderList
  std::vector<bool> AddFolderSelected;
  bool AddPlayerDataChecked = false;
  bool AddTeamDataChecked = false;
  bool DeleteBeforeAddingChecked = false;
};

extern EncyclopediaState Encyclopedia;

}  // namespace gv
