#pragma once
// The coach file (".coa"): one team's coaching carried to another copy of the same league.
// Record 1 at 10,000 bytes a record is the team's game plan, marked with its team number
// (byte 1970) and the edition word 2021 (5003); record 3 at 15,000 bytes a record is the
// per-player coach settings block below (file offset 30,000). A new file is 40,964 bytes.
// The import applies a file by team number and roster slot, so it is meant for a league
// whose team numbers hold the same players in the same roster slots.
#include <array>
#include <cstdint>
#include <string>

#include "platform/OneBased.h"
#include "platform/RecordCodec.h"

namespace gv {

// The edition word an exported plan carries; the import takes no other.
inline constexpr int16_t CoachFileEditionWord = 2021;
// The block's record number and length, and the length of a complete coach file.
inline constexpr int CoachBlockRecord = 3;
inline constexpr int64_t CoachFileLength = 40964;

template <class T>
using PerSlot = OneBased<T, 100>;  // roster slot s at index s (byte s - 1)
template <class T>
using PerSlotFromZero = Indexed<T, 0, 100>;  // roster slot s at index s; index 0 unused

struct CoachPlayerSettingsBlock {
  static constexpr int RecordLength = 15000;
  static constexpr int UsedLength = 10964;

  PerSlot<uint8_t> RunningBackSetting;                // 0
  std::array<uint8_t, 12> CoachPassword{};            // 184 (the export leaves it zero)
  uint8_t PasswordProtected = 0;                      // 196
  OneBased<uint8_t, 3> Gunners;                       // 197
  PerSlot<uint8_t> PullWhenOutOfPosition;             // 200
  PerSlot<uint8_t> Active;                            // 300
  OneBased<PerSlot<uint8_t>, 12> OffenseLineupPositions;  // 400: formation rows of 100
  PerSlot<uint8_t> OffenseLineupPosition13;           // 1600
  OneBased<PerSlot<uint8_t>, 15> DefenseLineupPositions;  // 1700
  PerSlot<uint8_t> DefenseLineupPosition16;           // 3200
  OneBased<uint8_t, 3> KickReturners;                 // 3300
  uint8_t PuntReturner1 = 0;                          // 3303
  uint8_t Punter = 0;                                 // 3304
  uint8_t FieldGoalKicker = 0;                        // 3305
  uint8_t KickoffKicker = 0;                          // 3306
  uint8_t LongSnapper = 0;                            // 3309
  uint8_t Holder = 0;                                 // 3310
  PerSlot<uint8_t> QuarterbackDepth;                  // 3311
  PerSlot<uint8_t> RunningBackDepth;                  // 3411
  PerSlot<uint8_t> WideReceiverDepth;                 // 3511
  PerSlot<uint8_t> TightEndDepth;                     // 3611
  PerSlot<uint8_t> BlockingBackDepth;                 // 3711
  OneBased<PerSlot<uint8_t>, 20> GameDayStatus;       // 3811: game rows of 100
  PerSlot<uint8_t> CenterDepth;                       // 5811
  PerSlot<uint8_t> GuardDepth;                        // 5911
  PerSlot<uint8_t> TackleDepth;                       // 6011
  PerSlot<uint8_t> DefensiveEndDepth;                 // 6111
  PerSlot<uint8_t> DefensiveTackleDepth;              // 6211
  PerSlot<uint8_t> OutsideLinebackerDepth;            // 6311
  PerSlot<uint8_t> InsideLinebackerDepth;             // 6411
  PerSlot<uint8_t> CornerbackDepth;                   // 6511
  PerSlot<uint8_t> SafetyDepth;                       // 6611
  // Home text, home back, road text, road back and border colours.
  OneBased<int32_t, 5> Colors;                        // 6711
  PerSlot<int16_t> TargetRushAttemptsSeason;          // 6731
  PerSlot<int16_t> TargetRushAttemptsPerGame;         // 6931
  PerSlot<int16_t> TargetReceptionsSeason;            // 7131
  PerSlot<int16_t> TargetReceptionsPerGame;           // 7331
  PerSlot<int16_t> TargetPassAttemptsSeason;          // 7531
  uint8_t PuntReturner2 = 0;                          // 7731
  OneBased<PerSlot<uint8_t>, 5> OffenseSituationUsage;  // 7732
  OneBased<PerSlot<uint8_t>, 5> DefenseSituationUsage;  // 8232
  PerSlotFromZero<uint8_t> OffensePreferredSide;      // 8732
  PerSlotFromZero<uint8_t> DefensePreferredSide;      // 8833
  PerSlotFromZero<uint8_t> RestWhenTired;             // 8934
  PerSlotFromZero<uint8_t> PlayAtCrunchTime;          // 9035
  PerSlotFromZero<uint8_t> PlayInBlowouts;            // 9136
  PerSlotFromZero<uint8_t> RbTePassBlock;             // 9237
  PerSlotFromZero<uint8_t> RbTeSplitWide;             // 9338
  OneBased<uint8_t, 3> OffenseFormationChoices;       // 9439
  uint8_t RotateFlexOffenses = 0;                     // 9442
  OneBased<uint8_t, 2> DefenseFormationChoices;       // 9443
  uint8_t RotateFlexDefenses = 0;                     // 9445
  uint8_t CoverTightEndWithCbRatingMinimum = 0;       // 9446
  uint8_t CoverTightEndWithCbAverageMinimum = 0;      // 9447
  uint8_t RankCover = 0;                              // 9448
  PerSlot<uint8_t> FirstGameAvailable;                // 9449
  PerSlot<uint8_t> LastGameAvailable;                 // 9549
  uint8_t TeamHasPlayers = 0;                         // 9649: 99 when a slot holds a player of the team
  PerSlotFromZero<int16_t> RegularSeasonRushAttempts;   // 9650
  PerSlotFromZero<uint8_t> RegularSeasonReceptions;     // 9852
  PerSlotFromZero<int16_t> RegularSeasonPassAttempts;   // 9953
  PerSlotFromZero<uint8_t> RegularSeasonKickReturns;    // 10155
  PerSlotFromZero<uint8_t> RegularSeasonPuntReturns;    // 10256
  PerSlotFromZero<uint8_t> RegularSeasonPunts;          // 10357
  PerSlotFromZero<uint8_t> RegularSeasonFieldGoalAttempts;  // 10458
  PerSlotFromZero<uint8_t> AlwaysActiveWhenHealthy;   // 10559
  PerSlotFromZero<uint8_t> OnlyPlayInEmergencies;     // 10660
  PerSlotFromZero<uint8_t> LimitUseInCoverage;        // 10761
  PerSlotFromZero<uint8_t> LimitAutoBlitzing;         // 10862
  uint8_t ExtraPointKicker = 0;                       // 10963
};

template <class IO>
void Fields(IO& io, CoachPlayerSettingsBlock& r) {
  io.U8s(0, r.RunningBackSetting);
  io.Bytes(184, r.CoachPassword);
  io.U8(196, r.PasswordProtected);
  io.U8s(197, r.Gunners);
  io.U8s(200, r.PullWhenOutOfPosition);
  io.U8s(300, r.Active);
  for (int f = 1; f <= 12; ++f) io.U8s(400 + (f - 1) * 100, r.OffenseLineupPositions[f]);
  io.U8s(1600, r.OffenseLineupPosition13);
  for (int f = 1; f <= 15; ++f) io.U8s(1700 + (f - 1) * 100, r.DefenseLineupPositions[f]);
  io.U8s(3200, r.DefenseLineupPosition16);
  io.U8s(3300, r.KickReturners);
  io.U8(3303, r.PuntReturner1);
  io.U8(3304, r.Punter);
  io.U8(3305, r.FieldGoalKicker);
  io.U8(3306, r.KickoffKicker);
  io.U8(3309, r.LongSnapper);
  io.U8(3310, r.Holder);
  io.U8s(3311, r.QuarterbackDepth);
  io.U8s(3411, r.RunningBackDepth);
  io.U8s(3511, r.WideReceiverDepth);
  io.U8s(3611, r.TightEndDepth);
  io.U8s(3711, r.BlockingBackDepth);
  for (int g = 1; g <= 20; ++g) io.U8s(3811 + (g - 1) * 100, r.GameDayStatus[g]);
  io.U8s(5811, r.CenterDepth);
  io.U8s(5911, r.GuardDepth);
  io.U8s(6011, r.TackleDepth);
  io.U8s(6111, r.DefensiveEndDepth);
  io.U8s(6211, r.DefensiveTackleDepth);
  io.U8s(6311, r.OutsideLinebackerDepth);
  io.U8s(6411, r.InsideLinebackerDepth);
  io.U8s(6511, r.CornerbackDepth);
  io.U8s(6611, r.SafetyDepth);
  io.I32s(6711, r.Colors);
  io.I16s(6731, r.TargetRushAttemptsSeason);
  io.I16s(6931, r.TargetRushAttemptsPerGame);
  io.I16s(7131, r.TargetReceptionsSeason);
  io.I16s(7331, r.TargetReceptionsPerGame);
  io.I16s(7531, r.TargetPassAttemptsSeason);
  io.U8(7731, r.PuntReturner2);
  for (int k = 1; k <= 5; ++k) io.U8s(7732 + (k - 1) * 100, r.OffenseSituationUsage[k]);
  for (int k = 1; k <= 5; ++k) io.U8s(8232 + (k - 1) * 100, r.DefenseSituationUsage[k]);
  io.U8s(8732, r.OffensePreferredSide);
  io.U8s(8833, r.DefensePreferredSide);
  io.U8s(8934, r.RestWhenTired);
  io.U8s(9035, r.PlayAtCrunchTime);
  io.U8s(9136, r.PlayInBlowouts);
  io.U8s(9237, r.RbTePassBlock);
  io.U8s(9338, r.RbTeSplitWide);
  io.U8s(9439, r.OffenseFormationChoices);
  io.U8(9442, r.RotateFlexOffenses);
  io.U8s(9443, r.DefenseFormationChoices);
  io.U8(9445, r.RotateFlexDefenses);
  io.U8(9446, r.CoverTightEndWithCbRatingMinimum);
  io.U8(9447, r.CoverTightEndWithCbAverageMinimum);
  io.U8(9448, r.RankCover);
  io.U8s(9449, r.FirstGameAvailable);
  io.U8s(9549, r.LastGameAvailable);
  io.U8(9649, r.TeamHasPlayers);
  io.I16s(9650, r.RegularSeasonRushAttempts);
  io.U8s(9852, r.RegularSeasonReceptions);
  io.I16s(9953, r.RegularSeasonPassAttempts);
  io.U8s(10155, r.RegularSeasonKickReturns);
  io.U8s(10256, r.RegularSeasonPuntReturns);
  io.U8s(10357, r.RegularSeasonPunts);
  io.U8s(10458, r.RegularSeasonFieldGoalAttempts);
  io.U8s(10559, r.AlwaysActiveWhenHealthy);
  io.U8s(10660, r.OnlyPlayInEmergencies);
  io.U8s(10761, r.LimitUseInCoverage);
  io.U8s(10862, r.LimitAutoBlitzing);
  io.U8(10963, r.ExtraPointKicker);
}

// The block of team `team` as it stands in team slot 1 and in the team's plan, colours and
// coach record in memory. Every slot gets the target usage, game-day status, availability and
// the four usage checks of whatever record it holds; the other per-slot entries only for a
// slot whose player is the team's. The password stays blank.
CoachPlayerSettingsBlock BuildCoachBlock(int team);

// Writes `block` as record 3 of the coach file at `path`. False when it could not be written.
bool WriteCoachBlock(const std::string& path, const CoachPlayerSettingsBlock& block);

// The team byte of the coach file at `path` (0 when the file cannot be read).
int CoachFileTeam(const std::string& path);

// What makes a player-settings block one the game cannot have written (a check that is not 0
// or 1, a lineup position above 11), in words; empty when there is nothing.
std::string CoachBlockProblem(const CoachPlayerSettingsBlock& block);

// Applies the coach file `folder` + `fileName` (folder with a final backslash) to the team its
// plan names, in the league folder. A file that is not a coach file's length, or whose
// player settings lie outside their ranges, is refused with a message naming the file; one of
// another edition or naming a team not in use with "Coach file is not valid with this game
// edition!". Either changes nothing. A protected team's coach is changed only after its password is given.
// The plan goes to "FbGamePlan", the players' settings, roles and lineups, the colours and
// the plan's choices to the team's files in one save. True when the file was applied; false
// (the user told, the league and the team in memory as they were) when that save failed.
bool ImportCoach(const std::string& folder, const std::string& fileName);

}  // namespace gv
