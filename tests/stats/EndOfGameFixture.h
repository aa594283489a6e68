#pragma once
// Two team slots for the end-of-game summaries and scores: "Elm Ridge" (ELM, team 12) visits
// "Brixton" (BRX, team 30), with the league folder C:\League\ and players put in by the test.
#include <filesystem>
#include <string>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "support/TestSupport.h"

namespace gv::test {

class EndOfGameSlots : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(DriveC() / "League");
    Folders.LeagueFolder = "C:\\League\\";
    const char* names[] = {"Elm Ridge", "Brixton"};
    const char* abbreviations[] = {"ELM", "BRX"};
    for (int s : {1, 2}) {
      League.SlotTeamNumber[s] = static_cast<int16_t>(s == 1 ? 12 : 30);
      League.SlotTeam[s].LocationName = names[s - 1];
      League.SlotTeam[s].Abbreviation = abbreviations[s - 1];
      League.SlotTeam[s].SeasonYear = 2025;
    }
  }
  // Puts a player on side s's roster in slot p and returns his game line (statistics set 3).
  static PlayerSeasonStats& Player(int s, int p, const std::string& last, const std::string& offense = "",
                                   const std::string& defense = "") {
    PlayerIdentity& id = League.SlotPlayerIds[s][p];
    id.TeamNumber = static_cast<uint8_t>(League.SlotTeamNumber[s]);
    id.OffensePosition = offense;
    id.DefensePosition = defense;
    id.ShortName = last + "," + (s == 1 ? "K" : "J");
    League.PlayerLastNames[s][p] = last + "   ";  // names are kept blank-padded
    League.PlayerShortNames[s][p] = id.ShortName;
    PlayerSeasonStats& g = League.SlotPlayerStats[3][s][p];
    g = PlayerSeasonStats{};
    g.Games = 1;
    return g;
  }
};

}  // namespace gv::test
