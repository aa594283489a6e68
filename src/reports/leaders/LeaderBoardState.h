#pragma once
// The leader boards window "FbLeaders2023" as plain data: the hidden data grids the league
// scan fills (one offence, defence, special-teams and miscellaneous grid per statistics set),
// the board entries (one per player and set with games), and the window values its displays
// read and write: the visible leader grids 1 to 30, the 45 picture slots, the filters, the
// fill request and the custom report. The Qt window only paints this state and passes the
// user's choices in; everything here runs and is tested without a display.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ControlModel.h"
#include "platform/Grid.h"
#include "platform/OneBased.h"
#include "platform/ReportText.h"

namespace gv {

inline constexpr int LeaderGridCount = 30;    // Grid(1)..Grid(30); the tabs use 1..20
inline constexpr int LeaderTabGridCount = 20;
inline constexpr int LeaderPictureSlots = 45;
inline constexpr int LeaderPositionEntries = 23;
inline constexpr int LeaderTabCount = 10;
inline constexpr int LeaderDataColumnsWanted = 80;  // FillColumnWanted 1..80

// Columns of the four data grids.
inline constexpr int OffGridColumns = 71;
inline constexpr int DefGridColumns = 41;
inline constexpr int SpeGridColumns = 81;
inline constexpr int MiscGridColumns = 15;

// One board entry: a player in one statistics set.
struct BoardEntry {
  std::string BoardPlayerName;  // last name
  std::string BoardFullName;    // full name, trailing blanks removed
  int BoardPlayerTeam = 0;      // team number (the filters' view)
  int BoardTeamNumber = 0;      // team number (the double-click's view)
  int BoardRosterSlot = 0;
  std::string BoardTeamAbbrev;
  std::string BoardPhotoFile;  // trimmed, up to 30 characters
  std::string BoardOffensePosition, BoardDefensePosition, BoardSpecialPosition;
  int32_t BoardTextColor = 0;  // the team's home colours
  int32_t BoardBackColor = 0;
};

struct LeaderBoardState {
  LeaderBoardState() { LeaderBoardNoGames[1] = LeaderBoardNoGames[2] = 1; }

  // ---- Filled by the league scan ----
  OneBased<GridData, 2> OffGrid;
  OneBased<GridData, 2> DefGrid;
  OneBased<GridData, 2> SpeGrid;
  OneBased<GridData, 2> MiscGrid;
  int LeaderBoardCount = 0;
  std::vector<BoardEntry> Board{1};  // entry 0 unused; 1..LeaderBoardCount
  OneBased<int, 2> LeaderBoardNoGames;
  int BoardTeamGames = 1;  // the team games of the team being scanned, at least 1

  // ---- Window values ----
  bool WindowLoaded = false;
  int SuspendRedisplay = 0;
  int BuildingReport = 0;
  int ShownTab = 0;  // the tab on show, 0 "Snapshot" .. 9 "MVP"
  int SavedTab = 0;
  std::string LeaderBoardTab = "SNAPSHOT";
  std::array<std::string, LeaderTabCount> TabCaptions{};
  int StatKindIndex = 0;  // LeaderZlist's choice: 0 Real, 1 Replay
  int ConferenceIndex = 0;
  std::vector<std::string> ConferenceItems;
  OneBased<std::string, LeaderPositionEntries> PositionItemTexts;
  OneBased<bool, LeaderPositionEntries> PositionSelected{};
  OneBased<bool, LeaderTabCount> CustomReportSelected{};
  int PrimaryIndex = 0;    // "Top": "5" .. "50", "All"
  int SecondaryIndex = 0;  // "Secondary": "None", "5" .. "50", "All"
  OneBased<uint8_t, 18> ReportDivisionSelected{};
  // Per board entry (index 0 unused).
  std::vector<uint8_t> BoardTeamChosen, BoardPositionChosen, BoardPlayerShown;

  // The leader frame's width W and height H (twips); every placement is a share of them.
  double FrameWidth = 15000;
  double FrameHeight = 10000;
  double PhotoHeightToWidth = 1.4;
  double GridFontSize = 9;
  double LeftMargin = 0, TopMargin = 0;

  // The visible leader grids: their cells, and in Form "Grid"(g) their place and visibility.
  OneBased<GridData, LeaderGridCount> Grid;
  // BoardRowPlayer[g][row]: the board entry shown in that row (0 none).
  OneBased<std::vector<int>, LeaderGridCount> BoardRowPlayer;
  // Places, captions and colours of the grids, the picture slots ("GridLeaderImage",
  // "LeaderLabel", "TeamLabel", "LeaderShape" 1..45), "MainLeaderLabel", "NoGamesPlayedLabel".
  ControlModel Form;
  // The stock picture a slot shows when it has no photo ("QbImage" ...; empty with a photo).
  OneBased<std::string, LeaderPictureSlots> StockImage;

  // ---- The fill request ----
  int FillGridNumber = 1;
  std::string FillDataKind = "OFFENSE";
  int FillSortColumn = 0;
  int FillSortOrder = 2;  // 1 ascending, 2 descending
  OneBased<uint8_t, LeaderDataColumnsWanted> FillColumnWanted{};
  int FillNeedGameQualifier = 0, FillNeedRushQualifier = 0, FillNeedCatchQualifier = 0, FillNeedPassQualifier = 0;
  int FillMaxRows = 100;
  int FillVisibleRows = 5;
  OneBased<std::vector<int>, LeaderGridCount> FillSourceColumn;

  // ---- Pictures ----
  int ImageSlot = 0;
  int ImagePlayer = 0;
  int ImagesPerGrid = 0;
  int ImagesPlaced = 0;

  // ---- The custom report ----
  int PrintRow = 0, PrintCol = 0;
  std::string PrintTx;
  int PrintWidthCt = 0;
  ReportText ReportLines;  // file 9 while the report is built
  LineComposer* ReportOut = nullptr;
};

extern LeaderBoardState LeaderBoard;

}  // namespace gv
