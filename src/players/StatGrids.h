#pragma once
// The statistics tab of the player window, built without a window: fourteen grids of a player's
// statistics lines (Real, Replay, Game and Career rows), his replay extras, his game highs and the
// note on his last game, each with its size and place on the tab, from the player's records and
// the tab's and window's sizes. The builder reads only what it is given and changes nothing: no
// shared selector, scratch value or league table is touched, so a player can be shown in the
// middle of a game without the game noticing.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "league/LeagueState.h"
#include "platform/Grid.h"
#include "players/CareerRecords.h"

namespace gv {

inline constexpr int PlayerStatGridCount = 14;  // STATgrid(0) .. STATgrid(13)

// The grids by number.
enum StatGridNumber : int {
  RushingGrid = 0,
  ReceivingGrid = 1,
  PassingGrid = 2,
  KickReturnGrid = 3,
  PuntReturnGrid = 4,
  PuntingGrid = 5,
  KickingGrid = 6,
  DefenseGrid = 7,
  FumblesGrid = 8,
  ReplayExtrasGrid = 9,
  GamesGrid = 10,
  PlayingTimeGrid = 11,
  UsageGrid = 12,
  GameHighsGrid = 13,
};

// The fix of one real-life line that mixes the figures of two players of the same name and
// season: the shown player is told apart by his college. It corrects only what is shown.
struct StatLineCorrection {
  std::string FullName;  // trimmed
  std::string College;   // the college of the player of that name whose line is right as read
  int SeasonYear = 0;
  // Player of another college: his real games and real defensive plays.
  int OtherGames = 0;
  int OtherDefensivePlays = 0;
  // Player of that college whose real defensive plays exceed the limit: his line as it should be.
  int DefensivePlaysLimit = 0;
  int Games = 0;
  int GamesStarted = 0;
  int DefensivePlays = 0;
};

// The corrections the program ships (none: the entry would name a real player).
std::span<const StatLineCorrection> ShippedStatLineCorrections();

// The player window's tab currently shown (0 the statistics tab).
inline constexpr int StatisticsTab = 0;

struct StatGridsInput {
  // ---- The player: his records as the league state keeps them ----
  int PlayerIndex = 0;  // roster slot 1..100, or 101 for the spare group of pool players
  const PlayerIdentity* Identity = nullptr;
  OneBased<const PlayerSeasonStats*, StatSetCount> Stats{};  // [set] Real, Replay, Game
  const PlayerExtraStats* ReplayExtras = nullptr;             // set 2
  const PlayerTraits* Traits = nullptr;
  const PlayerUsage* Usage = nullptr;
  const CareerRecord* Career = nullptr;  // the matched career record, or nullptr for none

  // ---- His team ----
  int TeamSlot = 0;     // the slot shown; 0 lays out and fills the season grids only
  int TeamNumber = 0;   // SlotTeamNumber of the slot: the team of the game highs and last game
  int TeamGamesPlayed = 0;
  bool CollegeTeam = false;       // the slot's team is a college team (its passer rating)
  int32_t TeamBackColor = 0;      // TeamMisc.HomeBackColor of the slot's team
  int32_t NameLabelForeColor = 0; // the text colour the header gave the name label
  const OneBased<ByTeamTouched<TeamGameData>, RosterSize>* PlayerGameData = nullptr;  // by [slot][team]
  const ByTeam<std::string>* TeamCityNames = nullptr;

  // ---- League and session ----
  bool HideRealStats = false;
  bool GameSessionActive = false;
  std::span<const StatLineCorrection> Corrections = ShippedStatLineCorrections();

  // ---- The window (twips) ----
  double GridFontSize = 8.25;  // points
  double WindowWidth = 0;
  double WindowHeight = 0;
  double TabTop = 0;
  double TabWidth = 0;
  double TabHeight = 0;
  double Grid0Left = 0;  // the rushing grid's designed place on the tab
  double Grid0Top = 0;
  int CurrentTab = StatisticsTab;

  // The usage grid as the ratings filler left it (its cells are kept), or nullptr.
  const GridData* UsageCells = nullptr;
  // The last-game label as it was: kept when the player's game data is not looked at.
  std::string PreviousNoteCaption;
  bool PreviousNoteVisible = false;
};

// Where a grid stands on the tab (twips). A grid that was not moved keeps its place.
struct StatGridPlace {
  bool Moved = false;
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  bool Visible = true;
};

struct LastGameNote {
  std::string Caption;
  int32_t BackColor = -1;
  int32_t ForeColor = -1;
  bool Visible = false;
};

struct StatGridsResult {
  int RowUnit = 0;       // U: the height of every row and the measure of the widths and gaps
  double TabHeight = 0;  // the tab's height after fitting it into the window
  std::string HeaderPrefix;
  std::array<GridData, PlayerStatGridCount> Grids;
  std::array<StatGridPlace, PlayerStatGridCount> Places;
  int32_t GridBackColor = 0;  // the colour around the cells of every grid
  LastGameNote Note;
  // The usage frames of the coach tab are hidden by every rebuild.
  bool UsageFramesVisible = false;
  // The usage target boxes and the rating frames: false when "Hide Real Stats" is on. Only set
  // (Changed) when a team slot is shown.
  bool RealStatControlsChanged = false;
  bool RealStatControlsVisible = true;
};

// Builds the statistics tab for one player.
StatGridsResult BuildStatGrids(const StatGridsInput& in);

// The width factor of a column by its header (trimmed, in capitals), 1 for any other header.
double StatColumnWidthFactor(std::string_view header);

// The career passer rating of the totals (0 without attempts).
double CareerPasserRating(double attempts, double completions, double yards, double touchdowns,
                          double interceptions);

}  // namespace gv
