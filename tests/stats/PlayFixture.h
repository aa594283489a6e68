#pragma once
// A snap ready to be booked: "Elm Ridge" (ELM, side 1) has the ball on its own 25, first and
// ten at 12:34 of the first quarter, against "Brixton" (BRX, side 2). Offensive lineup slot k
// is roster slot k (1 Brown the runner, 2 Green the target, 3 White, 6 Smith the passer,
// 9 the center); defensive lineup slot k is roster slot 20 + k (22 the tackler).
#include <string>

#include "engine/GameState.h"
#include "engine/PlayLog.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "program/ProgramState.h"
#include "league/SessionFlags.h"

namespace gv {

inline void SetUpPlay() {
  ResetProgramState();
  const char* locations[] = {"Elm Ridge", "Brixton"};
  const char* abbreviations[] = {"ELM", "BRX"};
  for (int s = 1; s <= 2; ++s) {
    League.SlotTeamNumber[s] = static_cast<int16_t>(s);
    League.SlotTeam[s].LocationName = locations[s - 1];
    League.SlotTeam[s].Abbreviation = abbreviations[s - 1];
    Session.CoachType[s] = "C";
    for (int k = 1; k <= LineupSlotCount; ++k) {
      League.OffenseLineups[s][1][k] = static_cast<uint8_t>(k);
      League.DefenseLineups[s][1][k] = static_cast<uint8_t>(20 + k);
    }
    for (int p = 1; p <= RosterSize; ++p) {
      League.PlayerLastNames[s][p] = "Player" + std::to_string(p);
      League.PlayerShortNames[s][p] = "Player" + std::to_string(p) + ", X";
    }
  }
  const char* names[][2] = {{"Brown", "Brown, J"}, {"Green", "Green, A"}, {"White", "White, T"}};
  for (int p = 1; p <= 3; ++p) {
    League.PlayerLastNames[1][p] = names[p - 1][0];
    League.PlayerShortNames[1][p] = names[p - 1][1];
  }
  League.PlayerLastNames[1][6] = "Smith";
  League.PlayerShortNames[1][6] = "Smith, B";
  LeagueRules.LeagueType = "P";
  LeagueRules.QuarterMinutes = 15;
  ProgramSettings.HighlightThresholds[1] = 2;
  ProgramSettings.HighlightThresholds[2] = 3;
  ProgramSettings.HighlightThresholds[3] = 2;
  ProgramSettings.HighlightOptions.Fill(1);
  GameState& g = Game;
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  g.OffenseFormation = 1;
  g.DefenseFormation = 1;
  g.GameQuarter = 1;
  g.QuarterSecondsLeft = 754;
  g.CurrentDown = 1;
  g.YardsToGo = 10;
  g.YardsToGoal = 75;
  g.PlayLogCount = 2;
  g.FilmRecordCount = 1;
  g.ScoringLineCount = 1;
  g.CoverageType = "ZONE";
}

inline void SetRun(const std::string& call, int yards) {
  GameState& g = Game;
  g.PlayCategory = 1;
  g.OffensePlayCall = call;
  g.PlayedOffenseCall = call;
  g.BallCarrier = 1;
  g.PasserSlot = 6;
  g.TacklerRosterSlot = 22;
  g.YardsGained = static_cast<int16_t>(yards);
  g.PassResult.clear();
}

inline void SetPass(const std::string& call, const std::string& result, int yards) {
  GameState& g = Game;
  g.PlayCategory = 2;
  g.OffensePlayCall = call;
  g.PlayedOffenseCall = call;
  g.PassRoute = "HITCH";
  g.PlayedPassRoute = "HITCH";
  g.BallCarrier = 2;
  g.PasserSlot = 6;
  g.TacklerRosterSlot = 22;
  g.YardsGained = static_cast<int16_t>(yards);
  g.PassResult = result;
}

}  // namespace gv
