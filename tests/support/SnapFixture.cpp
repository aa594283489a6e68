/*
 * Writes a complete game situation straight into the global League, Session, Game and LeagueRules
 * state. The reset comes first, so whatever a test set before the call is lost and its own changes
 * belong after it. Team slots and players count from 1, while the arrays of the setup struct count
 * from 0.
 */
#include "support/SnapFixture.h"

#include <cstdint>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "program/ProgramState.h"
#include "league/SessionFlags.h"

namespace gv::test {

void SetUpMidfieldSnap(const SnapTeamsSetup& teams) {
  ResetProgramState();
  for (int s = 1; s <= 2; ++s) {
    League.SlotTeamNumber[s] = static_cast<int16_t>(s);
    League.SlotTeam[s].LocationName = teams.Towns[s - 1];
    League.SlotTeam[s].Abbreviation = teams.Abbreviations[s - 1];
    League.SlotTeam[s].SeasonYear = 1995;
    League.SlotTeam[s].TeamType = "P";
    League.SlotTeam[s].PenaltyFrequency = 3;
    // Matches the 16 games given to each player below, so the players have a full season behind
    // them.
    League.RealSeasonGames[s] = 16;
    Session.CoachType[s] = teams.CoachType;
    Game.TimeoutsLeft[s] = 3;
    Game.SideCoverageType[s] = "ZONE";
    for (int k = 1; k <= LineupSlotCount; ++k) {
      // Slot k holds player k on offence and 20 + k on defence, so no player is in both units.
      League.OffenseLineups[s][1][k] = static_cast<uint8_t>(k);
      League.DefenseLineups[s][1][k] = static_cast<uint8_t>(20 + k);
    }
    for (int p = 1; p <= 40; ++p) {
      // With the default prefixes both sides have a "Player7"; the team number below tells them
      // apart.
      League.PlayerLastNames[s][p] = teams.LastNamePrefixes[s - 1] + std::to_string(p);
      League.SlotPlayerIds[s][p].TeamNumber = static_cast<uint8_t>(s);
      auto& real = League.SlotPlayerStats[RealStatSet][s][p];
      // These totals give round averages: 900 / 200 = 4.5 yards a rush, 300 / 30 = 10 a catch,
      // 2800 / 400 = 7 a pass attempt and 240 / 400 = 60 percent complete.
      real.Games = 16;
      real.RushAttempts = 200;
      real.RushYards = 900;
      real.RushLong = 50;
      real.Receptions = 30;
      real.ReceivingYards = 300;
      real.ReceivingLong = 40;
      real.PassAttempts = 400;
      real.PassCompletions = 240;
      real.PassYards = 2800;
      real.PassInterceptions = 12;
      real.TimesSacked = 25;
    }
  }
  LeagueRules.QuarterMinutes = 15;
  LeagueRules.RulesYear = 2000;
  LeagueRules.LeagueType = "P";
  LeagueRules.PenaltyLevel = 10;
  LeagueRules.TwoMinuteWarning = 1;
  Game.EarlierTeamSeason = 1995;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.OffenseFormation = 1;
  Game.DefenseFormation = 1;
  Game.OffenseFormationTableIndex = 1;
  Game.FormationTableIndex = 1;
  Game.GameQuarter = 1;
  Game.QuarterSecondsLeft = 600;
  // Equal to the seconds left, so no time has run off yet.
  Game.ClockBeforePlay = 600;
  Game.PlayClockLength = 40;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 50;
  Game.ClockStopped = "Y";
  Game.InstantGame = "Y";
  Game.PlayboxState = "OFFENSE";
  Game.DefensiveCall = "BASIC";
  Game.CoverageType = "ZONE";
}

}  // namespace gv::test
