#pragma once
// The main page's standings area as the core lays it out: the pool of small labels with what
// a click on each opens, the division frames and leaders' logos, the scroll bar, the two games
// grids with the schedule game behind each row, and the standings' text form. The main window
// shows this state; its clicks come back to mainwindow/StandingsPanel.h.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Grid.h"
#include "platform/OneBased.h"

namespace gv {

inline constexpr int StandingsLabelPool = 500;
inline constexpr int StandingsFrames = 20;
inline constexpr int StandingsLogos = 18;
// What a click on a standings label opens.
inline constexpr int StandingsLinkTeam = 1;         // the team's roster
inline constexpr int StandingsLinkPlayoffGame = 3;  // the playoff game's box score

// A rectangle of the area, in twips from its top left corner.
struct PanelBox {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
};

struct PanelLabel : PanelBox {
  std::string Caption;
  int32_t BackColor = 0xFFFFFF;  // as the league files store colours (red in the low byte)
  int32_t ForeColor = 0;
  bool Bold = false;
  bool RightAligned = false;
  int FontSize = 8;
};

struct PanelImage : PanelBox {
  std::string File;  // the picture's path on this computer; empty: none
};

struct StandingsPanelState {
  // The area's size and its scroll bar's, in twips, as the window last laid them out.
  int AreaWidth = 9000, AreaHeight = 8000, ScrollWidth = 6300, ScrollHeight = 264;

  OneBased<PanelLabel, StandingsLabelPool> Slab;
  int StandingsLabelCount = 0;  // the last label placed
  OneBased<int, StandingsLabelPool> StandingsLinkKind{};
  OneBased<int, StandingsLabelPool> StandingsLinkTarget{};
  OneBased<PanelBox, StandingsFrames> StandingsBorder;
  OneBased<PanelImage, StandingsLogos> DivisionLeaderImage;
  int DivisionLeaderTeam = 0;
  PanelBox Scroll;
  int ScrollMax = 0;
  int ScrollValue = 0;
  // The playoff games' labels wait to be shown until the panel beside them is drawn.
  bool PlayoffListPending = false;

  // ---- The games grids ----
  GridData RecentGamesGrid{1, 2};
  GridData UpcomingGamesGrid{1, 2};
  PanelBox RecentGamesBox, UpcomingGamesBox;
  // The schedule game (record number) of each grid row; row 0, the heading, holds 0.
  std::vector<long> RecentGameRows = std::vector<long>(1, 0);
  std::vector<long> UpcomingGameRows = std::vector<long>(1, 0);

  // ---- The standings as text ----
  std::vector<std::string> StandingsLines;  // every run's lines, appended
  // By line number of a run's text (from 1): the team of each team line.
  std::vector<int> StandingsLineTeams = std::vector<int>(1, 0);
  // By line number of the playoff games' text: each game's box file and its two teams.
  std::vector<std::string> PanelGameBoxFiles = std::vector<std::string>(1);
  std::vector<std::array<int, 2>> PanelGameTeams = std::vector<std::array<int, 2>>(1, {0, 0});

  // ---- The player database ----
  int RequestedDatabaseReport = 0;  // the report the menu asked for; 0 none
};

}  // namespace gv
