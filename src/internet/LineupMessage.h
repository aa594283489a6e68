#pragma once
// LINEUP: the whole lineup state of one team (the lineups of every formation, the
// special-team roles, the depth charts and each player's usage switches). Each user's
// program sends it for its own team whenever that team's lineups change, and the other
// program applies it to that team, never to its own.
#include <array>
#include <cstdint>
#include <string>

#include "platform/RecordCodec.h"

namespace gv {

inline constexpr int32_t LineupMessageLength = 6577;

struct LineupMessage {
  static constexpr int RecordLength = 5458;
  std::string Kind = "LINEUP";
  std::array<uint8_t, 143> OffenseLineups{};  // position p of formation f at (p-1) + 11 (f-1)
  std::array<uint8_t, 176> DefenseLineups{};
  std::array<uint8_t, 3> KickReturners{};
  uint8_t PuntReturner1 = 0, PuntReturner2 = 0, DeepPuntReturners = 0;
  uint8_t KickoffKicker = 0, FieldGoalKicker = 0, Punter = 0, ExtraPointKicker = 0;
  uint8_t HolderPlayer = 0, LongSnapperPlayer = 0, OffenseFormation = 0;
  std::array<uint8_t, 1300> DepthCharts{};         // roster slot r of formation f at (r-1) + 100 (f-1)
  std::array<uint8_t, 1600> DefenseDepthCharts{};
  std::array<uint8_t, 500> OffenseSlotFlags{};     // switch k of roster slot r at (r-1) + 100 (k-1)
  std::array<uint8_t, 500> DefenseSlotFlags{};
  std::array<uint8_t, 100> RestWhenTired{}, PullWhenOutOfPosition{}, Blowout{}, CrunchTime{}, Active{},
      FullSeasonFlag{}, OnlyPlayInEmergencies{}, LimitUseInCoverage{}, LimitAutoBlitzing{};
  std::array<uint8_t, 3> SpecialTeamsGunners{};
};

template <class IO>
void Fields(IO& io, LineupMessage& r) {
  io.Text(0, 20, r.Kind);
  io.Bytes(20, r.OffenseLineups);
  io.Bytes(163, r.DefenseLineups);
  io.Bytes(339, r.KickReturners);
  io.U8(342, r.PuntReturner1);
  io.U8(343, r.PuntReturner2);
  io.U8(344, r.DeepPuntReturners);
  io.U8(345, r.KickoffKicker);
  io.U8(346, r.FieldGoalKicker);
  io.U8(347, r.Punter);
  io.U8(348, r.ExtraPointKicker);
  io.U8(351, r.HolderPlayer);
  io.U8(352, r.LongSnapperPlayer);
  io.U8(353, r.OffenseFormation);
  io.Bytes(354, r.DepthCharts);
  io.Bytes(1954, r.DefenseDepthCharts);
  io.Bytes(3554, r.OffenseSlotFlags);
  io.Bytes(4054, r.DefenseSlotFlags);
  io.Bytes(4554, r.RestWhenTired);
  io.Bytes(4654, r.PullWhenOutOfPosition);
  io.Bytes(4754, r.Blowout);
  io.Bytes(4854, r.CrunchTime);
  io.Bytes(4954, r.Active);
  io.Bytes(5054, r.FullSeasonFlag);
  io.Bytes(5154, r.OnlyPlayInEmergencies);
  io.Bytes(5254, r.LimitUseInCoverage);
  io.Bytes(5354, r.LimitAutoBlitzing);
  io.Bytes(5455, r.SpecialTeamsGunners);
}

// The message of the team in slot `side` (1 or 2): the record's image with its unwritten
// bytes zero, then blank filler to 6577 characters.
std::string BuildLineupMessage(int side);

// Sends the lineup state of this user's team: through the host's socket while this program
// hosts an internet game, through the client's while it is the client. Nothing outside an
// internet game, nor while this user's side is not 1 or 2.
void SendLineup();

// Applies a LINEUP to the other user's team and recomputes that team's unit ratings, then
// redraws. Nothing is applied when the other user's side is not 1 or 2, and a message whose
// roster slots, formation or lineup positions are out of range is dropped whole with a note.
// False when nothing was applied.
bool ReceiveLineup(const std::string& message);

}  // namespace gv
