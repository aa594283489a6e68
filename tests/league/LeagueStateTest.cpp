#include <gtest/gtest.h>

#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/TeamFiles.h"

namespace gv {
namespace {

TEST(LeagueState, ProgramResetReturnsSelectorsSlotsAndTeamTablesToStartUp) {
  League.CurrentTeamNumber = 192;
  League.CurrentStatSet = 3;
  League.SlotTeamNumber[4] = 12;
  League.SlotTeam[4].FormatWord = 2004;
  League.SlotPlayerIds[4][100].TeamNumber = 12;
  League.SlotPlayerStats[3][4][100].Games = 1;
  League.KickReturners[4][3] = 100;
  League.TeamMiscRecords[192].MiscFormatWord = 2000;
  League.LeaguePlayerGameData[100][192].GameDataMarker = 99;
  League.TeamOffenseScouting[192].Entries[3000].Down = 4;
  League.TeamCityNames[192] = "Port Haleby";
  ResetProgramState();
  EXPECT_EQ(League.CurrentTeamNumber, 0);
  EXPECT_EQ(League.CurrentStatSet, 0);
  EXPECT_EQ(League.SlotTeamNumber[4], 0);
  EXPECT_EQ(League.SlotTeam[4].FormatWord, 0);
  EXPECT_EQ(League.SlotPlayerIds[4][100].TeamNumber, 0);
  EXPECT_EQ(League.SlotPlayerStats[3][4][100].Games, 0);
  EXPECT_EQ(League.KickReturners[4][3], 0);
  EXPECT_EQ(League.TeamMiscRecords[192].MiscFormatWord, 0);
  EXPECT_EQ(League.LeaguePlayerGameData[100][192].GameDataMarker, 0);
  EXPECT_EQ(League.TeamOffenseScouting[192].Entries[3000].Down, 0);
  EXPECT_EQ(League.TeamCityNames[192], "");
}

TEST(LeagueState, ClearingASlotsPlayerRecordsLeavesOtherSlotsAndTheCurrentGameAlone) {
  for (int s : {1, 2}) {
    League.SlotPlayerIds[s][7].TeamNumber = 3;
    League.SlotPlayerStats[1][s][7].Games = 16;
    League.SlotPlayerStats[2][s][7].Games = 4;
    League.SlotPlayerStats[3][s][7].Games = 1;
    League.SlotPlayerExtraStats[2][s][7].Penalties = 2;
    League.SlotPlayerStatArrays[2][s][7].StatArrayA[1] = 5;
    League.SlotPlayerRatings[s][7].RunDefense = 9;
    League.SlotPlayerTraits[s][7].Durability = 8;
    League.SlotPlayerUsage[s][7].QbSpy = 2;
    League.AlternateRealityRatings[s][7].Games = 3;
    League.PlayerNicknames[s][7] = "Hammer";
    League.SlotTeamStatBlocks[2][s][7].Stat2000Player = 7;
    League.RosterSlotKeptRecords[s][7] = 8;
    League.RestPlaysLeft[s][7] = 2;
  }
  ClearSlotPlayerRecords(1);
  EXPECT_EQ(League.SlotPlayerIds[1][7].TeamNumber, 0);
  EXPECT_EQ(League.SlotPlayerStats[1][1][7].Games, 0);
  EXPECT_EQ(League.SlotPlayerStats[2][1][7].Games, 0);
  EXPECT_EQ(League.SlotPlayerExtraStats[2][1][7].Penalties, 0);
  EXPECT_EQ(League.SlotPlayerStatArrays[2][1][7].StatArrayA[1], 0);
  EXPECT_EQ(League.SlotPlayerRatings[1][7].RunDefense, 0);
  EXPECT_EQ(League.SlotPlayerTraits[1][7].Durability, 0);
  EXPECT_EQ(League.SlotPlayerUsage[1][7].QbSpy, 0);
  EXPECT_EQ(League.AlternateRealityRatings[1][7].Games, 0);
  EXPECT_EQ(League.PlayerNicknames[1][7], "");
  EXPECT_EQ(League.SlotTeamStatBlocks[2][1][7].Stat2000Player, 0);
  EXPECT_EQ(League.RosterSlotKeptRecords[1][7], 0);
  // The game in progress and its tables are not the load's to clear.
  EXPECT_EQ(League.SlotPlayerStats[3][1][7].Games, 1);
  EXPECT_EQ(League.RestPlaysLeft[1][7], 2);
  // Slot 2 holds its team still.
  EXPECT_EQ(League.SlotPlayerIds[2][7].TeamNumber, 3);
  EXPECT_EQ(League.SlotPlayerStats[1][2][7].Games, 16);
  EXPECT_EQ(League.PlayerNicknames[2][7], "Hammer");
}

}  // namespace
}  // namespace gv
