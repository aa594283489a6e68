/*
 * Gives roster tests a known team in the global League and Session tables and short ways to reach
 * its records. SetUp names the team and makes it current, AddPlayer fills in players, and the
 * accessors return references into the same tables the program code reads, so a test's write takes
 * effect at once. Lineups and game state are changed through the remaining helpers.
 */
#pragma once
// A small team in slot 1 built in code: players are added one by one with their position
// codes, healthy, active and free to play every game.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"

namespace gv::test {

class RosterFixture : public testing::Test {
 protected:
  static constexpr int Slot = 1;
  static constexpr int Team = 7;

  // Clears nothing itself. A derived fixture that resets the program state must do so before
  // calling this, or the slot, team number and season set here would be lost.
  void SetUp() override {
    // A fixed seed makes random draws repeat from run to run.
    SeedRandom(26);
    League.SlotTeamNumber[Slot] = Team;
    League.CurrentTeamSlot = Slot;
    League.CurrentTeamNumber = Team;
    League.SlotTeam[Slot].SeasonYear = 2000;
  }

  // Sets just the fields below, so ratings, traits and statistics keep what the slot held. Games 1
  // to 99 leave the player available all season.
  static void AddPlayer(int p, const std::string& offense, const std::string& defense = "",
                        const std::string& special = "") {
    PlayerIdentity& id = League.SlotPlayerIds[Slot][p];
    id.TeamNumber = Team;
    id.OffensePosition = offense;
    id.DefensePosition = defense;
    id.SpecialTeamsPosition = special;
    League.SlotPlayerUsage[Slot][p].FirstGameAvailable = 1;
    League.SlotPlayerUsage[Slot][p].LastGameAvailable = 99;
    League.PlayerLastNames[Slot][p] = "Player" + std::to_string(p);
  }
  static PlayerIdentity& Id(int p) { return League.SlotPlayerIds[Slot][p]; }
  static PlayerTraits& Traits(int p) { return League.SlotPlayerTraits[Slot][p]; }
  static PlayerRatings& Ratings(int p) { return League.SlotPlayerRatings[Slot][p]; }
  static PlayerUsage& Usage(int p) { return League.SlotPlayerUsage[Slot][p]; }
  static PlayerSeasonStats& Real(int p) { return League.SlotPlayerStats[RealStatSet][Slot][p]; }
  static uint8_t& OffenseAt(int f, int k) { return League.OffenseLineups[Slot][f][k]; }
  static uint8_t& DefenseAt(int f, int k) { return League.DefenseLineups[Slot][f][k]; }
  // The depth charts are indexed by player first and then f, the reverse of the lineups above.
  static uint8_t& OffenseHome(int p, int f) { return League.DepthCharts[Slot][p][f]; }
  static uint8_t& DefenseHome(int p, int f) { return League.DefenseDepthCharts[Slot][p][f]; }

  static bool InOffenseFormation(int f, int p) {
    // Lineup positions count from 1, so the last one is included.
    for (int k = 1; k <= LineupSlotCount; ++k)
      if (OffenseAt(f, k) == p) return true;
    return false;
  }
  // Empties the slot's players, lineups and roles and leaves any game (the team stays).
  void ResetLineups() {
    // Ratings, usage, traits and statistics are not emptied by this loop, so a player added again
    // in the same slot can still carry them.
    for (int p = 1; p <= RosterSize; ++p) {
      League.SlotPlayerIds[Slot][p] = PlayerIdentity{};
      League.DepthCharts[Slot][p].Fill(0);
      League.DefenseDepthCharts[Slot][p].Fill(0);
    }
    ClearLineups();
    Session.GameSessionActive = "N";
  }
  static void StartGame(const char* type = "E") {
    Session.GameSessionActive = "Y";
    Session.GameType = type;
    Session.PlayoffGame = "N";
  }
};

}  // namespace gv::test
