#pragma once
// The host's updates of the client's copies after each play: the scoreboard (SCOREBOARD), the
// kicking-game players' statistics lines (UPDATESPECIAL, built by the kick plays) and the
// statistics, usage and state of both teams after a scrimmage play (UPDATE), each followed by
// the other statistics lines the play changed (UPDATE-LINES). The client takes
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

// FINAL-BOX: what the game-over box reads that the plays' updates do not carry whole, as the
// host holds it when the game ends (sent just before GAMEDONE): the periods played, overtime
// included, the times of possession and the period scores that decide the line score, and
// every drive and scoring line with its film record; the host's box heading; whether the
// host's league posted the game, with what the host's user was told when it did not; and the
// game lines of every roster slot of both sides and the whole play log, from which the box's
// players' lines and play-by-play are printed: the plays' updates carry only the lines of the
// players each play names and the play log's last entry.
inline constexpr int32_t FinalBoxLength = 100866;
inline constexpr int FinalBoxPlayerLinesAt = 20864;
inline constexpr int FinalBoxPlayLogAt = FinalBoxPlayerLinesAt + 2 * 100 * 100 + 2;
inline constexpr int FinalBoxHeaderLines = 80;
inline constexpr int FinalBoxHeaderWidth = 120;
struct FinalBoxMessage {
  static constexpr int RecordLength = FinalBoxLength;
  std::string Kind = "FINAL-BOX";
  uint8_t GameQuarter = 0;
  std::array<double, 2> TimeOfPossession{};
  std::array<uint8_t, 14> QuarterScores{};  // side 1 periods 1 to 7, then side 2
  std::array<uint8_t, 2> TeamScore{};
  uint8_t DriveLineCount = 0;
  std::array<std::string, 50> DriveLines;
  std::array<int32_t, 50> DriveLineFilmRecord{};
  uint8_t ScoringLineCount = 0;
  std::array<std::string, 50> ScoringLines;
  std::array<int32_t, 50> ScoringLineFilmRecord{};
  // "Y" when the host's line score shows the teams' records (a league game), and each side's
  // record after this game: wins, losses, ties.
  std::string ShowsRecords;
  std::array<uint8_t, 6> Records{};
  uint8_t HeaderLineCount = 0;  // the host's box header, a line each
  std::array<std::string, FinalBoxHeaderLines> HeaderLines;
  std::string Posted;       // "Y" when the host's league holds the game, "N" when not
  std::string PostingNote;  // when not: the host's message
  // Each roster slot's game line (side 1 slots 1 to 100, then side 2), 100 bytes each.
  std::array<uint8_t, 2 * 100 * 100> PlayerLines{};
  int16_t PlayLogCount = 0;
  struct PlayLogFields {
    std::string DownAndDistance, Spot, Clock, Summary, Personnel, OffenseCall, Front, DefenseCall, Score;
  };
  std::array<PlayLogFields, 600> PlayLog;
};

template <class IO>
void Fields(IO& io, FinalBoxMessage& r) {
  io.Text(0, 20, r.Kind);
  io.U8(20, r.GameQuarter);
  io.F64(21, r.TimeOfPossession[0]);
  io.F64(29, r.TimeOfPossession[1]);
  io.Bytes(37, r.QuarterScores);
  io.Bytes(51, r.TeamScore);
  io.U8(53, r.DriveLineCount);
  for (std::size_t i = 0; i < 50; ++i) io.Text(54 + 100 * i, 100, r.DriveLines[i]);
  for (std::size_t i = 0; i < 50; ++i) io.I32(5054 + 4 * i, r.DriveLineFilmRecord[i]);
  io.U8(5254, r.ScoringLineCount);
  for (std::size_t i = 0; i < 50; ++i) io.Text(5255 + 100 * i, 100, r.ScoringLines[i]);
  for (std::size_t i = 0; i < 50; ++i) io.I32(10255 + 4 * i, r.ScoringLineFilmRecord[i]);
  io.Text(10455, 1, r.ShowsRecords);
  io.Bytes(10456, r.Records);
  io.U8(10462, r.HeaderLineCount);
  for (std::size_t i = 0; i < FinalBoxHeaderLines; ++i)
    io.Text(10463 + FinalBoxHeaderWidth * i, FinalBoxHeaderWidth, r.HeaderLines[i]);
  io.Text(20063, 1, r.Posted);
  io.Text(20064, 800, r.PostingNote);
  io.Bytes(FinalBoxPlayerLinesAt, r.PlayerLines);
  io.I16(FinalBoxPlayLogAt - 2, r.PlayLogCount);
  for (std::size_t i = 0; i < r.PlayLog.size(); ++i) {
    const std::size_t at = FinalBoxPlayLogAt + 100 * i;
    auto& e = r.PlayLog[i];
    io.Text(at, 5, e.DownAndDistance);
    io.Text(at + 5, 6, e.Spot);
    io.Text(at + 11, 6, e.Clock);
    io.Text(at + 17, 25, e.Summary);
    io.Text(at + 42, 3, e.Personnel);
    io.Text(at + 45, 21, e.OffenseCall);
    io.Text(at + 66, 7, e.Front);
    io.Text(at + 73, 21, e.DefenseCall);
    io.Text(at + 94, 6, e.Score);
  }
}

// UPDATE-LINES: the game lines a play changed beyond those its UPDATE or UPDATESPECIAL carries
// (the blockers, the assisting tacklers, the defender who tipped a pass, ...), sent right
// after it: every roster slot whose game line differs from the one the client was last sent,
// up to UpdateLinesPerMessage a message (a play that changed more sends more messages).
inline constexpr int UpdateLinesPerMessage = 40;
inline constexpr int32_t UpdateLinesLength = 21 + 102 * UpdateLinesPerMessage;
struct UpdateLinesMessage {
  static constexpr int RecordLength = UpdateLinesLength;
  std::string Kind = "UPDATE-LINES";
  uint8_t Count = 0;
  struct Line {
    uint8_t Side = 0, Slot = 0;
    std::array<uint8_t, 100> Image{};  // the PlayerSeasonStats set 3 image
  };
  std::array<Line, UpdateLinesPerMessage> Lines;
};

template <class IO>
void Fields(IO& io, UpdateLinesMessage& r) {
  io.Text(0, 20, r.Kind);
  io.U8(20, r.Count);
  for (std::size_t i = 0; i < r.Lines.size(); ++i) {
    const std::size_t at = 21 + 102 * i;
    io.U8(at, r.Lines[i].Side);
    io.U8(at + 1, r.Lines[i].Slot);
    io.Bytes(at + 2, r.Lines[i].Image);
  }
}

inline constexpr int32_t StatsUpdateLength = 2785;

// UPDATE. Pairs are side 1 then side 2; per-player bytes are side 1 roster slots 1..100, then
// side 2.
struct StatsUpdateMessage {
  static constexpr int RecordLength = 2348;
  std::string Kind = "UPDATE";
  std::array<uint8_t, 4> SnapSidesAndFormations{};  // offense side, defense side, formations
  uint8_t OffenseSide = 0, DefenseSide = 0, OffenseFormation = 0, DefenseFormation = 0;
  std::array<uint8_t, 22> SnapLineups{};            // offence 1..11, defence 1..11
  std::array<uint8_t, 2> SeventhLine{};             // side and roster slot, zero
  uint8_t BallCarrier = 0, PasserSlot = 0, TacklerRosterSlot = 0, DeflectorSlot = 0, InterceptorSlot = 0,
          HurrierSlot = 0;
  std::array<uint8_t, 700> StatLines{};             // 7 game lines of 100: reserved, then the six players
  std::array<uint8_t, 2> TeamFirstDowns{}, TeamTurnovers{}, ThirdDownAttempts{}, ThirdDownConversions{},
      FourthDownAttempts{}, FourthDownConversions{};
  std::array<uint8_t, 14> QuarterScores{};
  std::array<uint8_t, 2> TeamKickReturns{};
  std::array<int16_t, 2> TeamKickReturnYards{};
  std::array<uint8_t, 2> TeamFumbles{}, TeamSafeties{};
  std::array<int16_t, 2> UsagePaceTypeCode{};       // 5: a double follows
  std::array<double, 2> UsagePaceFactor{};
  std::array<uint8_t, 2> TeamRushingAttempts{};
  std::array<int16_t, 2> TeamRushingYards{};
  std::array<uint8_t, 2> TeamPassAttempts{}, TeamPassCompletions{};
  std::array<int16_t, 2> TeamPassingYards{};
  std::array<uint8_t, 2> TeamRushingTouchdowns{}, TeamInterceptionsThrown{}, TeamTimesSacked{},
      TeamPassingTouchdowns{}, TeamExtraPointAttempts{}, TeamExtraPointsMade{}, TeamFieldGoalAttempts{},
      TeamFieldGoalsMade{}, TeamPunts{};
  std::array<int16_t, 2> TeamPuntYards{};
  std::array<uint8_t, 2> TeamPuntReturns{};
  std::array<int16_t, 2> TeamPuntReturnYards{}, TeamSackYardsLost{};
  std::array<uint8_t, 2> TeamPenalties{};
  std::array<int16_t, 2> TeamPenaltyYards{};
  std::array<int32_t, 2> TimeOfPossession{};
  std::array<uint8_t, 2> TimeoutsLeft{};
  int16_t PlayLogCount = 0;
  std::string PlayLogDownAndDistance, PlayLogSpot, PlayLogClock, PlayLogSummary, PlayLogPersonnel,
      PlayLogOffenseCall, PlayLogFront, PlayLogDefenseCall, PlayLogScore;
  uint8_t ScoringLineCount = 0;
  std::string ScoringLine;
  uint8_t TwoPointConversion = 0;
  std::array<uint8_t, 200> RunnerUsageLevel{}, ReceiverUsageLevel{}, PasserUsageLevel{}, RestPlaysLeft{},
      CurrentInjury{};
  std::array<int16_t, 2> AudiblesLeft{};
  int16_t ReplayChallenges = 0;
  std::array<int16_t, 2> ChallengesLeft{};
  int16_t GameTemperature = 0;
  std::string WindText, PrecipitationText;
  uint8_t RainLevel = 0, SnowLevel = 0;
  std::string ParkName, ParkCity;
  uint8_t SackAllowedBlocker = 0, BadRunBlocker = 0, BigHoleBlocker = 0, PenalizedPlayer = 0, PenalizedSide = 0;
  std::array<uint8_t, 6> CounterPairs{};            // game bytes of the three pairs, side 1, side 2 each
  std::array<uint8_t, 3> TrackerPlays{}, TrackerRuns{}, TrackerPasses{};
  std::array<uint8_t, 18> TrackerRunKinds{};        // kind k, side s at 3 k + s
  std::array<uint8_t, 108> TrackerPassDepthRoutes{};  // i, j, side at 18 i + 3 j + s
  std::array<uint8_t, 30> TrackerPassRoutes{};      // group g, side s at 3 g + s
  double TrackerFactor = 0;
};

template <class IO>
void Fields(IO& io, StatsUpdateMessage& r) {
  io.Text(0, 20, r.Kind);
  io.Bytes(20, r.SnapSidesAndFormations);
  io.U8(24, r.OffenseSide);
  io.U8(25, r.DefenseSide);
  io.U8(26, r.OffenseFormation);
  io.U8(27, r.DefenseFormation);
  io.Bytes(28, r.SnapLineups);
  io.Bytes(50, r.SeventhLine);
  io.U8(52, r.BallCarrier);
  io.U8(53, r.PasserSlot);
  io.U8(54, r.TacklerRosterSlot);
  io.U8(55, r.DeflectorSlot);
  io.U8(56, r.InterceptorSlot);
  io.U8(57, r.HurrierSlot);
  io.Bytes(58, r.StatLines);
  io.Bytes(758, r.TeamFirstDowns);
  io.Bytes(760, r.TeamTurnovers);
  io.Bytes(762, r.ThirdDownAttempts);
  io.Bytes(764, r.ThirdDownConversions);
  io.Bytes(766, r.FourthDownAttempts);
  io.Bytes(768, r.FourthDownConversions);
  io.Bytes(770, r.QuarterScores);
  io.Bytes(784, r.TeamKickReturns);
  for (std::size_t i = 0; i < 2; ++i) {
    io.I16(786 + 2 * i, r.TeamKickReturnYards[i]);
    io.I16(794 + 10 * i, r.UsagePaceTypeCode[i]);
    io.F64(796 + 10 * i, r.UsagePaceFactor[i]);
    io.I16(816 + 2 * i, r.TeamRushingYards[i]);
    io.I16(824 + 2 * i, r.TeamPassingYards[i]);
    io.I16(846 + 2 * i, r.TeamPuntYards[i]);
    io.I16(852 + 2 * i, r.TeamPuntReturnYards[i]);
    io.I16(856 + 2 * i, r.TeamSackYardsLost[i]);
    io.I16(862 + 2 * i, r.TeamPenaltyYards[i]);
    io.I32(866 + 4 * i, r.TimeOfPossession[i]);
    io.I16(2060 + 2 * i, r.AudiblesLeft[i]);
    io.I16(2066 + 2 * i, r.ChallengesLeft[i]);
  }
  io.Bytes(790, r.TeamFumbles);
  io.Bytes(792, r.TeamSafeties);
  io.Bytes(814, r.TeamRushingAttempts);
  io.Bytes(820, r.TeamPassAttempts);
  io.Bytes(822, r.TeamPassCompletions);
  io.Bytes(828, r.TeamRushingTouchdowns);
  io.Bytes(830, r.TeamInterceptionsThrown);
  io.Bytes(832, r.TeamTimesSacked);
  io.Bytes(834, r.TeamPassingTouchdowns);
  io.Bytes(836, r.TeamExtraPointAttempts);
  io.Bytes(838, r.TeamExtraPointsMade);
  io.Bytes(840, r.TeamFieldGoalAttempts);
  io.Bytes(842, r.TeamFieldGoalsMade);
  io.Bytes(844, r.TeamPunts);
  io.Bytes(850, r.TeamPuntReturns);
  io.Bytes(860, r.TeamPenalties);
  io.Bytes(874, r.TimeoutsLeft);
  io.I16(876, r.PlayLogCount);
  io.Text(878, 5, r.PlayLogDownAndDistance);
  io.Text(883, 6, r.PlayLogSpot);
  io.Text(889, 6, r.PlayLogClock);
  io.Text(895, 25, r.PlayLogSummary);
  io.Text(920, 3, r.PlayLogPersonnel);
  io.Text(923, 21, r.PlayLogOffenseCall);
  io.Text(944, 7, r.PlayLogFront);
  io.Text(951, 21, r.PlayLogDefenseCall);
  io.Text(972, 6, r.PlayLogScore);
  io.U8(978, r.ScoringLineCount);
  io.Text(979, 80, r.ScoringLine);
  io.U8(1059, r.TwoPointConversion);
  io.Bytes(1060, r.RunnerUsageLevel);
  io.Bytes(1260, r.ReceiverUsageLevel);
  io.Bytes(1460, r.PasserUsageLevel);
  io.Bytes(1660, r.RestPlaysLeft);
  io.Bytes(1860, r.CurrentInjury);
  io.I16(2064, r.ReplayChallenges);
  io.I16(2070, r.GameTemperature);
  io.Text(2072, 10, r.WindText);
  io.Text(2082, 20, r.PrecipitationText);
  io.U8(2102, r.RainLevel);
  io.U8(2103, r.SnowLevel);
  io.Text(2104, 30, r.ParkName);
  io.Text(2134, 30, r.ParkCity);
  io.U8(2164, r.SackAllowedBlocker);
  io.U8(2165, r.BadRunBlocker);
  io.U8(2166, r.BigHoleBlocker);
  io.U8(2167, r.PenalizedPlayer);
  io.U8(2168, r.PenalizedSide);
  io.Bytes(2169, r.CounterPairs);
  io.Bytes(2175, r.TrackerPlays);
  io.Bytes(2178, r.TrackerRuns);
  io.Bytes(2181, r.TrackerPasses);
  io.Bytes(2184, r.TrackerRunKinds);
  io.Bytes(2202, r.TrackerPassDepthRoutes);
  io.Bytes(2310, r.TrackerPassRoutes);
  io.F64(2340, r.TrackerFactor);
}

// ---- Host ----
// SCOREBOARD from the game state. A negative yards-to-go or yards-to-goal is sent as 0 and
// set to 0 here too.
std::string BuildScoreboardMessage();
// FINAL-BOX from the game as it ended; the client takes it into its game for the box.
std::string BuildFinalBoxMessage();
bool IntFinalBox(const std::string& message);
// Sends SCOREBOARD while this program hosts an internet game; nothing once the game is over.
void SendScoreboard();
// Sends one message the kick plays built (UPDATESPECIAL, SPECIAL-INJURY) while hosting.
void SendSpecialTeamsMessage(const std::string& message);
// UPDATE from the game state: the snap fields as the play statistics wrote them at the snap
// (PlayStats.UpdateMessage), everything else as it is now.
std::string BuildStatsUpdateMessage();
// Sends UPDATE while this program hosts an internet game, then UPDATE-LINES for the other
// lines the play changed.
void SendStatsUpdate();
// The game lines the client holds now: every roster slot's, as GAME-COMING carried them.
void NoteGameLinesSent();
// Sends UPDATE-LINES with every game line that changed since the client was last sent it;
// nothing when none did or this program does not host.
void SendChangedGameLines();
// Puts UPDATE-LINES' lines into this game's lines of their players. False when dropped (a
// count above the message's room, a side or roster slot out of range).
bool IntUpdateLines(const std::string& message);

// ---- Client ----
// Applies SCOREBOARD and refreshes the game screen. False when dropped.
bool INTScoreboardUpdate(const std::string& message);
// Puts UPDATESPECIAL's five statistics lines into this game's lines (set 3) of their players,
// in the order B, A, E, C, D; a pair naming side 0 or roster slot 0 is skipped. False when
// dropped.
bool IntUpdateSpecial(const std::string& message);
// Applies UPDATE: the six players' lines, both teams' totals, usage, rest and injuries (a
// player newly out leaves that side's lineups, depth charts and roles, and the side's
// lineups are refilled), the weather and park, the newest play-log entry and scoring line
// (only when the host's log is longer), the timeouts and rules. False when dropped.
bool IntUpdateStats(const std::string& message);

}  // namespace gv
