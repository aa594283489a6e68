#pragma once
// The host's updates of the client's copies after each play: the scoreboard (SCOREBOARD), the
// kicking-game players' statistics lines (UPDATESPECIAL, built by the kick plays) and the
// statistics, usage and state of both teams after a scrimmage play (UPDATE). The client takes
// what comes and computes nothing itself; a message whose sides, roster slots or formations
// are out of range is dropped whole with the user's note and changes nothing.
#include <array>
#include <cstdint>
#include <string>

#include "platform/RecordCodec.h"

namespace gv {

inline constexpr int32_t ScoreboardLength = 87;

struct ScoreboardMessage {
  static constexpr int RecordLength = 82;
  std::string Kind = "SCOREBOARD";
  uint8_t GameQuarter = 0, CurrentDown = 0, YardsToGo = 0, YardsToGoal = 0;
  int16_t QuarterSecondsLeft = 0;
  uint8_t OffenseSide = 0, DefenseSide = 0, OffenseFormation = 0, DefenseFormation = 0;
  std::array<uint8_t, 2> TeamScore{}, TimeoutsLeft{};
  uint8_t DrivePlays = 0;
  int16_t DriveYards = 0, GameSecondsElapsed = 0;
};

template <class IO>
void Fields(IO& io, ScoreboardMessage& r) {
  io.Text(0, 20, r.Kind);
  io.U8(20, r.GameQuarter);
  io.U8(21, r.CurrentDown);
  io.U8(22, r.YardsToGo);
  io.U8(23, r.YardsToGoal);
  io.I16(24, r.QuarterSecondsLeft);
  io.U8(26, r.OffenseSide);
  io.U8(27, r.DefenseSide);
  io.U8(28, r.OffenseFormation);
  io.U8(29, r.DefenseFormation);
  io.Bytes(30, r.TeamScore);
  io.Bytes(32, r.TimeoutsLeft);
  io.U8(37, r.DrivePlays);
  io.I16(38, r.DriveYards);
  io.I16(40, r.GameSecondsElapsed);
}

// ---- Host ----
// SCOREBOARD from the game state. A negative yards-to-go or yards-to-goal is sent as 0 and
// set to 0 here too.
std::string BuildScoreboardMessage();
// Sends SCOREBOARD while this program hosts an internet game; nothing once the game is over.
void SendScoreboard();
// Sends one message the kick plays built (UPDATESPECIAL, SPECIAL-INJURY) while hosting.
void SendSpecialTeamsMessage(const std::string& message);

// ---- Client ----
// Applies SCOREBOARD and refreshes the game screen. False when dropped.
bool INTScoreboardUpdate(const std::string& message);
// Puts UPDATESPECIAL's five statistics lines into this game's lines (set 3) of their players,
// in the order B, A, E, C, D; a pair naming side 0 or roster slot 0 is skipped. False when
// dropped.
bool IntUpdateSpecial(const std::string& message);

}  // namespace gv
