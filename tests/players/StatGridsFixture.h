#pragma once
// A fictional player in team slot 1 and the statistics tab built for him, as the player window
// would ask for it: the records come straight from the league state.
#include <gtest/gtest.h>

#include <string>

#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "players/StatGrids.h"

namespace gv::test {

inline constexpr int FixtureSlot = 1;
inline constexpr int FixturePlayer = 7;
inline constexpr int FixtureTeam = 5;
inline constexpr int FixtureOpponent = 12;

// The window at the design size (twips): a tab 15,360 wide on a window 15,600 x 11,400.
inline StatGridsInput DesignWindow(StatGridsInput in) {
  in.GridFontSize = 8.25;
  in.WindowWidth = 15600;
  in.WindowHeight = 11400;
  in.TabTop = 1800;
  in.TabWidth = 15360;
  in.TabHeight = 9400;
  in.Grid0Left = 120;
  in.Grid0Top = 420;
  return in;
}

// The inputs of the player in roster slot `p` of slot `s`, read from the league state.
inline StatGridsInput InputFor(int s, int p) {
  StatGridsInput in;
  in.PlayerIndex = p;
  in.Identity = &League.SlotPlayerIds[s][p];
  for (int set = 1; set <= StatSetCount; ++set) in.Stats[set] = &League.SlotPlayerStats[set][s][p];
  in.ReplayExtras = &League.SlotPlayerExtraStats[ReplayStatSet][s][p];
  in.Traits = &League.SlotPlayerTraits[s][p];
  in.Usage = &League.SlotPlayerUsage[s][p];
  in.TeamSlot = s;
  in.TeamNumber = League.SlotTeamNumber[s];
  in.TeamGamesPlayed = League.SlotTeamGamesPlayed[s];
  in.TeamBackColor = 0x00336699;
  in.NameLabelForeColor = 0x00FFFFFF;
  in.PlayerGameData = &League.LeaguePlayerGameData;
  in.TeamCityNames = &League.TeamCityNames;
  in.GameSessionActive = Session.GameSessionActive == "Y";
  return DesignWindow(in);
}

class StatGridsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    League.SlotTeamNumber[FixtureSlot] = FixtureTeam;
    League.SlotTeamGamesPlayed[FixtureSlot] = 8;
    League.TeamCityNames[FixtureOpponent] = "Boston";
    Id().TeamNumber = FixtureTeam;
    Id().FullName = "Quarry,Tobin";
    Id().OffensePosition = "RB";
    Real().SeasonYearOffset = 170;  // 2020
  }

  PlayerIdentity& Id() { return League.SlotPlayerIds[FixtureSlot][FixturePlayer]; }
  PlayerSeasonStats& Line(int set) { return League.SlotPlayerStats[set][FixtureSlot][FixturePlayer]; }
  PlayerSeasonStats& Real() { return Line(RealStatSet); }
  PlayerSeasonStats& Replay() { return Line(ReplayStatSet); }
  PlayerSeasonStats& Game() { return Line(GameStatSet); }
  PlayerExtraStats& Extras() { return League.SlotPlayerExtraStats[ReplayStatSet][FixtureSlot][FixturePlayer]; }
  PlayerTraits& Traits() { return League.SlotPlayerTraits[FixtureSlot][FixturePlayer]; }
  PlayerUsage& Usage() { return League.SlotPlayerUsage[FixtureSlot][FixturePlayer]; }
  TeamGameData& GameData() { return League.LeaguePlayerGameData[FixturePlayer][FixtureTeam]; }

  StatGridsInput Input() { return InputFor(FixtureSlot, FixturePlayer); }
  StatGridsResult Build() { return BuildStatGrids(Input()); }
  static const GridData& Grid(const StatGridsResult& r, int g) { return r.Grids[static_cast<std::size_t>(g)]; }
  static const std::string& Cell(const StatGridsResult& r, int g, int row, int col) {
    return Grid(r, g).Text(row, col);
  }
  // The column whose header, trimmed, is `header` (the first one).
  static int Col(const StatGridsResult& r, int g, const std::string& header) {
    const GridData& grid = Grid(r, g);
    for (int c = 1; c < grid.Cols(); ++c) {
      std::string h = grid.Text(0, c);
      const auto first = h.find_first_not_of(' ');
      h = first == std::string::npos ? "" : h.substr(first);
      if (h == header) return c;
    }
    ADD_FAILURE() << "no column " << header << " in grid " << g;
    return 0;
  }
  static bool RowEmpty(const StatGridsResult& r, int g, int row) {
    const GridData& grid = Grid(r, g);
    for (int c = 1; c < grid.Cols(); ++c)
      if (!grid.Text(row, c).empty()) return false;
    return true;
  }
};

}  // namespace gv::test
