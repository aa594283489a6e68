#pragma once
// The play as the host ran it, for the client to show (PLAYBYPLAY): the narration lines with
// their sounds, crowd cues, volumes and injury marks, the markers, everything the video reads
// (carrier, tackler, pursuers, pass and kick figures), both calls as the play log shows them,
// the analysis figures of the play and each player's injury letter, rest and ejection. The
// client never computes a play: it copies these values into its own game state, answers
// "CLIENT-RECEIVED-PBP", runs the same presentation and answers "CLIENT-VIEWED-PBP" at its end.
//
// Per-player bytes run side 1 roster slots 1..100, then side 2. A message whose sides, roster
// slots, injury sides, marker lines, kickoff returner or formations are out of range is
// dropped whole with the user's note and changes nothing.
#include <array>
#include <cstdint>
#include <string>

#include "platform/RecordCodec.h"

namespace gv {

inline constexpr int32_t PlayByPlayLength = 9177;
inline constexpr int PlayByPlayLines = 50;  // narration lines the message carries

struct PlayByPlayMessage {
  static constexpr int RecordLength = 7457;  // the rest is blank filler
  std::string Kind = "PLAYBYPLAY";
  uint8_t NarrationLineCount = 0, NarrationFirstLine = 0;
  std::array<std::string, PlayByPlayLines> NarrationLines;
  uint8_t AudibleNarrationLine = 0, FlagNarrationLine = 0, FirstDownNarrationLine = 0, FumbleNarrationLine = 0;
  std::array<uint8_t, PlayByPlayLines> NarrationLineSound{}, NarrationLineCrowdCue{};
  std::array<double, PlayByPlayLines> NarrationLineVolume{};
  std::string DefensiveCall, CoverageType, CoverageDepth, DefensiveRunFocus;
  uint8_t PlayCategory = 0, KeyedRunner = 0;
  std::array<uint8_t, 5> DoubledReceivers{};
  std::string RunSupport, DefensiveStyle;
  uint8_t PlayKindCode = 0;  // the play log's category: a scramble is a pass (2)
  std::string PlayOffenseCallText, PlayDefenseCallText;
  uint8_t PlayOffenseSide = 0;
  double PlayAnalysisRunAverage = 0;
  int16_t PlayAnalysisGainPct = 0, PlayAnalysisFirstDownPct = 0;
  double PlayAnalysisRunTdPct = 0, PlayAnalysisFumblePct = 0;
  uint8_t PlayOffenseNotePlayer = 0, PlayDefenseNotePlayer = 0;
  std::string PlayOffenseNote, PlayDefenseNote, PlayResultText;
  // Completion, spare, interception, touchdown, sack, quarterback run, attempt, second
  // quarterback run, average, route depth, dump-off: 3930 on, 8 bytes each.
  std::array<double, 11> PassAnalysis{};
  std::string PlayAnalysisDumpPctB;  // a number as text
  // Punt distance, punt return, punt block, kickoff distance, kickoff return, field goal,
  // extra point: 4048 on.
  std::array<double, 7> KickAnalysis{};
  int16_t BadSnapOdds = 0, BustedPlayOdds = 0, YardsGained = 0;
  std::string PassRoute, OffensePlayCall, RunDirection, ShotgunFormation;
  uint8_t PistolFormation = 0;
  std::string QbRollout;
  std::array<uint8_t, 100> BlitzFlags{};
  uint8_t BallCarrier = 0, TacklerRosterSlot = 0, BackfieldSet = 0;
  int16_t KickDistance = 0;
  std::string PassResult, KickResultCode, PlayboxState;
  uint8_t YardsToGoal = 0, InterceptorSlot = 0, PassArrivalFrame = 0, OffenseFormation = 0, DefenseFormation = 0,
          ShortKickLength = 0, KickoffReturnerIndex = 0, SackerSlot = 0, HurrierSlot = 0;
  int16_t KickReturnYards = 0;
  std::string ClockStopped;
  uint8_t InjuryOnLastPlay = 0;
  std::array<uint8_t, PlayByPlayLines> NarrationLineCodes{};
  std::array<std::string, 5> OffenseMatchupTexts;
  int16_t PlayStartClock = 0;
  std::string TryChoice;  // its first letter
  uint8_t PreSnapFoulPlay = 0, RelayedPlayValue = 0, NarrationOffenseSide = 0;
  std::string PreSnapFoul;
  std::array<std::string, 2> SideCoverageType;  // first two letters, side 1 then side 2
  std::array<uint8_t, 200> InjuryKindLetter{};  // the letter's character; zero for another team's player
  std::array<uint8_t, 200> RestPlaysLeft{};
  uint8_t NoSnapPlay = 0;
  // Average, gain, first down, run touchdown, completion, interception, pass touchdown, pass
  // average and sack differences: 5064 on.
  std::array<double, 9> AnalysisDiffs{};
  std::string NarratorSynopsis, SynopsisNotes, LastPlayOutOfBounds;
  uint8_t OptionPlay = 0, RunPassOptionCall = 0, TripleOptionCall = 0, PlayEndLine = 0, KickSpeechLine = 0,
          FlagPickedUp = 0;
  std::array<uint8_t, 2> LastOffenseFormation{}, LastDefenseFormation{};
  std::array<uint8_t, PlayByPlayLines> LineInjuredSide{}, LineInjuredSlot{}, LineSeriousInjurySide{},
      LineSeriousInjurySlot{};
  std::array<int16_t, 4> PursuitDefenders{};
  uint8_t PassArrivalLine = 0, PassDefenderSlot = 0, MissedTackleLine = 0, MissedTackleDefender = 0,
          DeflectorSlot = 0, FumbleRecovererSlot = 0, RunTypeSpeechLine = 0, VideoCommentLine = 0,
          SpareSpeechLine = 0, PassTypeSpeechLine = 0;
  std::string PasserName, BallCarrierName;
  uint8_t DivingCatch = 0, LeapingCatch = 0;
  int16_t PassDepth = 0;
  std::string FumbleResult;
  int16_t FumbleReturnYards = 0, InterceptionReturnYards = 0;
  std::string PasserScrambled, QbPressured, ReturnerName, PenaltyKindCode, PenaltyOnPlay, TacklerName,
      PlayCoverageType;
  std::array<std::string, 25> EventNarrationLines;  // 1..25; element 0 of the message stays zero
  uint8_t CatchLineWritten = 0, SidelineFinish = 0;
  std::string EndedOutOfBounds, RunnerInOpenField;
  std::array<uint8_t, 200> PlayerEjected{};
  uint8_t NarratedTacklerSlot = 0, NarratedPassRushSlot = 0, NarratedCoverDefenderSlot = 0, CompletionNarrated = 0,
          PasserHit = 0, TippedPassDefender = 0, DirectSnapSlot = 0;
};

template <class IO>
void Fields(IO& io, PlayByPlayMessage& r) {
  io.Text(0, 20, r.Kind);
  io.U8(20, r.NarrationLineCount);
  io.U8(21, r.NarrationFirstLine);
  for (std::size_t i = 0; i < PlayByPlayLines; ++i) {
    io.Text(22 + 60 * i, 60, r.NarrationLines[i]);
    io.F64(3126 + 8 * i, r.NarrationLineVolume[i]);
  }
  io.U8(3022, r.AudibleNarrationLine);
  io.U8(3023, r.FlagNarrationLine);
  io.U8(3024, r.FirstDownNarrationLine);
  io.U8(3025, r.FumbleNarrationLine);
  io.Bytes(3026, r.NarrationLineSound);
  io.Bytes(3076, r.NarrationLineCrowdCue);
  io.Text(3526, 10, r.DefensiveCall);
  io.Text(3536, 4, r.CoverageType);
  io.Text(3540, 10, r.CoverageDepth);
  io.Text(3550, 12, r.DefensiveRunFocus);
  io.U8(3562, r.PlayCategory);
  io.U8(3563, r.KeyedRunner);
  io.Bytes(3564, r.DoubledReceivers);
  io.Text(3569, 7, r.RunSupport);
  io.Text(3576, 12, r.DefensiveStyle);
  io.U8(3588, r.PlayKindCode);
  io.Text(3589, 120, r.PlayOffenseCallText);
  io.Text(3709, 120, r.PlayDefenseCallText);
  io.U8(3829, r.PlayOffenseSide);
  io.F64(3830, r.PlayAnalysisRunAverage);
  io.I16(3838, r.PlayAnalysisGainPct);
  io.I16(3840, r.PlayAnalysisFirstDownPct);
  io.F64(3842, r.PlayAnalysisRunTdPct);
  io.F64(3850, r.PlayAnalysisFumblePct);
  io.U8(3858, r.PlayOffenseNotePlayer);
  io.U8(3859, r.PlayDefenseNotePlayer);
  io.Text(3860, 20, r.PlayOffenseNote);
  io.Text(3880, 20, r.PlayDefenseNote);
  io.Text(3900, 30, r.PlayResultText);
  for (std::size_t i = 0; i < r.PassAnalysis.size(); ++i) io.F64(3930 + 8 * i, r.PassAnalysis[i]);
  io.Text(4018, 30, r.PlayAnalysisDumpPctB);
  for (std::size_t i = 0; i < r.KickAnalysis.size(); ++i) io.F64(4048 + 8 * i, r.KickAnalysis[i]);
  io.I16(4104, r.BadSnapOdds);
  io.I16(4106, r.BustedPlayOdds);
  io.I16(4108, r.YardsGained);
  io.Text(4110, 12, r.PassRoute);
  io.Text(4122, 20, r.OffensePlayCall);
  io.Text(4142, 1, r.RunDirection);
  io.Text(4143, 1, r.ShotgunFormation);
  io.U8(4144, r.PistolFormation);
  io.Text(4145, 1, r.QbRollout);
  io.Bytes(4146, r.BlitzFlags);
  io.U8(4246, r.BallCarrier);
  io.U8(4247, r.TacklerRosterSlot);
  io.U8(4248, r.BackfieldSet);
  io.I16(4249, r.KickDistance);
  io.Text(4251, 2, r.PassResult);
  io.Text(4253, 3, r.KickResultCode);
  io.Text(4256, 20, r.PlayboxState);
  io.U8(4276, r.YardsToGoal);
  io.U8(4277, r.InterceptorSlot);
  io.U8(4278, r.PassArrivalFrame);
  io.U8(4279, r.OffenseFormation);
  io.U8(4280, r.DefenseFormation);
  io.U8(4281, r.ShortKickLength);
  io.U8(4282, r.KickoffReturnerIndex);
  io.U8(4283, r.SackerSlot);
  io.U8(4284, r.HurrierSlot);
  io.I16(4285, r.KickReturnYards);
  io.Text(4341, 1, r.ClockStopped);
  io.U8(4342, r.InjuryOnLastPlay);
  io.Bytes(4343, r.NarrationLineCodes);
  for (std::size_t i = 0; i < 5; ++i) io.Text(4393 + 50 * i, 50, r.OffenseMatchupTexts[i]);
  io.I16(4643, r.PlayStartClock);
  io.Text(4645, 1, r.TryChoice);
  io.U8(4646, r.PreSnapFoulPlay);
  io.U8(4647, r.RelayedPlayValue);
  io.U8(4648, r.NarrationOffenseSide);
  io.Text(4649, 10, r.PreSnapFoul);
  io.Text(4659, 2, r.SideCoverageType[0]);
  io.Text(4661, 2, r.SideCoverageType[1]);
  io.Bytes(4663, r.InjuryKindLetter);
  io.Bytes(4863, r.RestPlaysLeft);
  io.U8(5063, r.NoSnapPlay);
  for (std::size_t i = 0; i < r.AnalysisDiffs.size(); ++i) io.F64(5064 + 8 * i, r.AnalysisDiffs[i]);
  io.Text(5136, 100, r.NarratorSynopsis);
  io.Text(5236, 150, r.SynopsisNotes);
  io.Text(5386, 1, r.LastPlayOutOfBounds);
  io.U8(5387, r.OptionPlay);
  io.U8(5388, r.RunPassOptionCall);
  io.U8(5389, r.TripleOptionCall);
  io.U8(5390, r.PlayEndLine);
  io.U8(5391, r.KickSpeechLine);
  io.U8(5392, r.FlagPickedUp);
  io.Bytes(5393, r.LastOffenseFormation);
  io.Bytes(5395, r.LastDefenseFormation);
  io.Bytes(5397, r.LineInjuredSide);
  io.Bytes(5447, r.LineInjuredSlot);
  io.Bytes(5497, r.LineSeriousInjurySide);
  io.Bytes(5547, r.LineSeriousInjurySlot);
  for (std::size_t i = 0; i < 4; ++i) io.I16(5597 + 2 * i, r.PursuitDefenders[i]);
  io.U8(5605, r.PassArrivalLine);
  io.U8(5606, r.PassDefenderSlot);
  io.U8(5607, r.MissedTackleLine);
  io.U8(5608, r.MissedTackleDefender);
  io.U8(5609, r.DeflectorSlot);
  io.U8(5611, r.FumbleRecovererSlot);
  io.U8(5612, r.RunTypeSpeechLine);
  io.U8(5613, r.VideoCommentLine);
  io.U8(5614, r.SpareSpeechLine);
  io.U8(5615, r.PassTypeSpeechLine);
  io.Text(5617, 20, r.PasserName);
  io.Text(5637, 20, r.BallCarrierName);
  io.U8(5657, r.DivingCatch);
  io.U8(5658, r.LeapingCatch);
  io.I16(5659, r.PassDepth);
  io.Text(5661, 1, r.FumbleResult);
  io.I16(5662, r.FumbleReturnYards);
  io.I16(5664, r.InterceptionReturnYards);
  io.Text(5666, 1, r.PasserScrambled);
  io.Text(5667, 1, r.QbPressured);
  io.Text(5673, 20, r.ReturnerName);
  io.Text(5693, 25, r.PenaltyKindCode);
  io.Text(5718, 1, r.PenaltyOnPlay);
  io.Text(5719, 15, r.TacklerName);
  io.Text(5734, 10, r.PlayCoverageType);
  for (std::size_t i = 0; i < 25; ++i) io.Text(5744 + 50 * (i + 1), 50, r.EventNarrationLines[i]);
  io.U8(7044, r.CatchLineWritten);
  io.U8(7045, r.SidelineFinish);
  io.Text(7046, 1, r.EndedOutOfBounds);
  io.Text(7047, 1, r.RunnerInOpenField);
  io.Bytes(7049, r.PlayerEjected);
  io.U8(7449, r.NarratedTacklerSlot);
  io.U8(7450, r.NarratedPassRushSlot);
  io.U8(7451, r.NarratedCoverDefenderSlot);
  io.U8(7452, r.CompletionNarrated);
  io.U8(7453, r.PasserHit);
  io.U8(7454, r.TippedPassDefender);
  io.U8(7456, r.DirectSnapSlot);
}

// ---- Host ----
// PLAYBYPLAY from the game state of the play about to be shown. Building it changes the host's
// state as the client will see it: a narration count above 50 becomes 50, a kickoff returner
// index of 0 becomes 1, a "DELAY" call's category 0 and a "SCRAMBLE" call's category 1.
std::string BuildPlayByPlayMessage();
// Sends PLAYBYPLAY on the host's socket while this program hosts an internet game.
void SendPlayByPlay();

// ---- Client ----
// Applies PLAYBYPLAY (the whole message), answers "CLIENT-RECEIVED-PBP", presents the play
// and restores the field. False when dropped: nothing changes and nothing is answered.
bool IntGetPBP(const std::string& message);
// The message the client takes is the one the host built: the decoded record (for tests and
// the range checks). False when the message is too short.
bool ReadPlayByPlayMessage(const std::string& message, PlayByPlayMessage& r);

}  // namespace gv
