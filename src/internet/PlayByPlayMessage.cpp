/*
 * Carries one finished play from the host to the client. On the host, BuildPlayByPlayMessage
 * gathers the play from the shared game, narration, kicking, video, speech and league state into a
 * record, bringing slots, lines and formations into the range the client accepts. On the client,
 * IntGetPBP decodes and checks the whole record before it touches any state, then stores it,
 * prepares the field, files the play's entries, acknowledges the message and runs the
 * presentation. Both sides derive the play's index from PlayCount and the first narration line, so
 * they must count plays alike.
 */
#include "internet/PlayByPlayMessage.h"

#include <cmath>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "display/video/PlayVideo.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/SnapHelpers.h"
#include "engine/specialteams/KickoffState.h"
#include "engine/specialteams/PuntState.h"
#include "session/GameFormModel.h"
#include "session/InternetLink.h"
#include "internet/InternetSession.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "narration/NarrationLines.h"
#include "narration/PlayPresentation.h"
#include "narration/Speech.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

GV_RECORD_FIELDS(PlayByPlayMessage)

namespace {

constexpr int PbpMaxKickoffReturnerIndex = 7;  // 1..3 the returners, up to 7 an up-man or recoverer

bool PbpHosting() { return Game.InternetHostActive == "Y"; }
bool PbpSideOk(int side) { return side == 1 || side == 2; }
// Slot 0 passes on purpose: it means no player.
bool PbpSlotOk(int slot) { return slot >= 0 && slot <= RosterSize; }
bool PbpLineOk(int line) { return line >= 0 && line <= PlayByPlayLines; }
// Limits the value instead of letting it wrap: 300 is sent as 255, where a plain cast would give
// 44, and -4 is sent as 0.
uint8_t PbpByte(long v) { return static_cast<uint8_t>(std::clamp(v, 0L, 255L)); }
// The same for signed 16-bit fields: 40000 is sent as 32767.
int16_t PbpI16(long v) { return static_cast<int16_t>(std::clamp(v, -32768L, 32767L)); }
// A roster slot the client can take: anything else is sent as "no player".
uint8_t PbpSlot(long v) { return static_cast<uint8_t>(PbpSlotOk(static_cast<int>(v)) ? v : 0); }
// A marker line the client receives: one beyond the lines sent names nothing there.
uint8_t PbpMarker(long v) { return static_cast<uint8_t>(v >= 0 && v <= PlayByPlayLines ? v : 0); }
// Side 1 fills places 0 to 99 and side 2 places 100 to 199, so slot 5 of side 2 is at 104. Host
// and client both use this for ejections, injuries and rest.
std::size_t PbpPlayerAt(int side, int slot) { return static_cast<std::size_t>(100 * (side - 1) + slot - 1); }
// True when the roster entry's player belongs to the team now in that slot. The host leaves the
// injury and rest bytes of other entries at zero, and the client keeps its own values for them.
bool PbpPlayerOfSlot(int side, int slot) {
  return League.SlotPlayerIds[side][slot].TeamNumber == League.SlotTeamNumber[side];
}

// The play's entry in the per-play arrays: a new play is the next one, a later stage of a
// kick that stopped for a decision belongs to the play already counted.
int PbpHostPlayIndex() {
  const int play = Narration.NarrationFirstLine == 1 ? Game.PlayCount + 1 : Game.PlayCount;
  return std::clamp(play, 1, MaxGamePlays);
}

// A label the form does not have is skipped.
void PbpHideLabels() {
  for (const char* name : {"FlagLabel", "FirstDownLabel"})
    if (FormControl* label = GameForm.Find(name)) label->Visible = false;
}

// Walks the message's fields as read: every text holds only characters that are shown or the
// line breaks of the play box's multi-line call texts (no other control bytes), every real is
// a number.
class PbpShapeCheck {
 public:
  // Once a field fails this stays false, since each check is combined with the earlier result. One
  // object therefore serves one record.
  bool ok = true;
  // Integers and byte arrays have no bad shape of their own, so these do nothing. They exist
  // because Fields calls them, and PbpInRange tests the ranges separately.
  void U8(std::size_t, uint8_t&) {}
  void I16(std::size_t, int16_t&) {}
  void I32(std::size_t, int32_t&) {}
  void F32(std::size_t, float& v) { ok = ok && std::isfinite(v); }
  void F64(std::size_t, double& v) { ok = ok && std::isfinite(v); }
  void Text(std::size_t, std::size_t, std::string& v) {
    // The cast matters where char is signed: an accented letter above 0x7F would otherwise compare
    // as negative and be refused as a control character.
    for (const char c : v) ok = ok && ((static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) || c == '\r' || c == '\n');
  }
  template <class Any>
  void Bytes(std::size_t, Any&) {}
  template <class Any>
  void Bytes(std::size_t, std::size_t, Any&) {}
};

// Each value the client would refuse, checked before anything is taken.
bool PbpInRange(PlayByPlayMessage& r) {
  // Runs the record through the same Fields list the codec uses, so a text or real added there is
  // checked without further work. Nothing in the record is changed, although Fields needs a
  // reference it could write through.
  PbpShapeCheck shape;
  Fields(shape, r);
  if (!shape.ok) return false;
  if (!PbpSideOk(r.PlayOffenseSide) || !PbpSideOk(r.NarrationOffenseSide)) return false;
  for (const int slot : {static_cast<int>(r.KeyedRunner), static_cast<int>(r.PlayOffenseNotePlayer),
                         static_cast<int>(r.PlayDefenseNotePlayer), static_cast<int>(r.BallCarrier),
                         static_cast<int>(r.TacklerRosterSlot), static_cast<int>(r.InterceptorSlot),
                         static_cast<int>(r.SackerSlot), static_cast<int>(r.HurrierSlot),
                         static_cast<int>(r.PassDefenderSlot), static_cast<int>(r.MissedTackleDefender),
                         static_cast<int>(r.DeflectorSlot), static_cast<int>(r.FumbleRecovererSlot),
                         static_cast<int>(r.NarratedTacklerSlot), static_cast<int>(r.NarratedPassRushSlot),
                         static_cast<int>(r.NarratedCoverDefenderSlot), static_cast<int>(r.TippedPassDefender),
                         static_cast<int>(r.DirectSnapSlot)})
    if (!PbpSlotOk(slot)) return false;
  for (const uint8_t slot : r.DoubledReceivers)
    if (!PbpSlotOk(slot)) return false;
  // These are signed 16-bit values, so the lower limit matters here as well.
  for (const int16_t slot : r.PursuitDefenders)
    if (!PbpSlotOk(slot)) return false;
  // The host sends its full count, which may exceed the lines that fit. Only the injury marks of
  // lines that will be copied are tested, which matches the copying loop in IntGetPBP.
  const std::size_t count = std::min<std::size_t>(r.NarrationLineCount, PlayByPlayLines);
  for (std::size_t i = 0; i < count; ++i) {
    // Side 0 means nobody was hurt on that line.
    if (r.LineInjuredSide[i] > 2 || r.LineSeriousInjurySide[i] > 2) return false;
    if (!PbpSlotOk(r.LineInjuredSlot[i]) || !PbpSlotOk(r.LineSeriousInjurySlot[i])) return false;
  }
  for (const int line : {static_cast<int>(r.NarrationFirstLine), static_cast<int>(r.AudibleNarrationLine),
                         static_cast<int>(r.FlagNarrationLine), static_cast<int>(r.FirstDownNarrationLine),
                         static_cast<int>(r.FumbleNarrationLine)})
    if (!PbpLineOk(line)) return false;
  // Unlike the slots above, 0 is refused here; the host always sends at least 1.
  if (r.KickoffReturnerIndex < 1 || r.KickoffReturnerIndex > PbpMaxKickoffReturnerIndex) return false;
  return r.OffenseFormation <= OffenseFormationCount && r.DefenseFormation <= DefenseFormationCount;
}

}  // namespace

// Decodes the first RecordLength bytes and ignores what follows them. A shorter message returns
// false and leaves r as it was. Ranges are not tested here; that is left to PbpInRange.
bool ReadPlayByPlayMessage(const std::string& message, PlayByPlayMessage& r) {
  if (message.size() < static_cast<std::size_t>(PlayByPlayMessage::RecordLength)) return false;
  const std::vector<uint8_t> bytes(message.begin(), message.begin() + PlayByPlayMessage::RecordLength);
  DecodeRecord(bytes.data(), r);
  return true;
}

// ---- Host ----

std::string BuildPlayByPlayMessage() {
  GameState& g = Game;
  NarrationState& n = Narration;
  // The call is left as it was after a scramble until the next play box sets it: the try and
  // the kicks that follow a scrambled touchdown still read "SCRAMBLE", and are no scramble.
  const bool scramble = g.OffensePlayCall == "SCRAMBLE" && (g.PlayCategory == 1 || g.PlayCategory == 2);
  // Building the message also changes the host's own state: here the category of a delay, below
  // the returner index, the line count and, for a scramble, the category again. The delay must be
  // handled before PlayCategory is copied to the record.
  if (g.OffensePlayCall == "DELAY") g.PlayCategory = 0;
  // The client refuses an index of 0, so a play without a returner counts as the first one.
  if (Kickoff.KickoffReturnerIndex == 0) Kickoff.KickoffReturnerIndex = 1;
  // Taken once, before the copying, so that all the per-play entries below come from the same
  // play.
  const int play = PbpHostPlayIndex();

  PlayByPlayMessage r;
  // The count as the play counted it; the host itself keeps only the lines it sends.
  r.NarrationLineCount = PbpByte(n.NarrationLineCount);
  // The record already holds the uncut count. The client limits it to PlayByPlayLines in the same
  // way, so both sides end with the same number of lines.
  if (n.NarrationLineCount > PlayByPlayLines) n.NarrationLineCount = PlayByPlayLines;
  // A negative count is treated as no lines.
  const int count = std::max<int>(n.NarrationLineCount, 0);
  r.NarrationFirstLine = static_cast<uint8_t>(std::clamp<int>(n.NarrationFirstLine, 0, PlayByPlayLines));
  for (int line = 1; line <= PlayByPlayLines; ++line) {
    const std::size_t i = static_cast<std::size_t>(line - 1);
    // Texts past the count may be left over from an earlier play, so those places go out empty.
    // Sounds, cues, volumes and codes are sent for all lines.
    if (line <= count) r.NarrationLines[i] = n.NarrationLines[line];
    r.NarrationLineSound[i] = n.NarrationLineSound[line];
    r.NarrationLineCrowdCue[i] = n.NarrationLineCrowdCue[line];
    r.NarrationLineVolume[i] = n.NarrationLineVolume[line];
    r.NarrationLineCodes[i] = PbpByte(n.NarrationLineCodes[line]);
    // A side outside 0 to 2 is sent as nobody, because a single bad mark would make the client
    // refuse the entire play.
    const auto side = [](int v) { return static_cast<uint8_t>(v >= 0 && v <= 2 ? v : 0); };
    r.LineInjuredSide[i] = side(g.LineInjuredSide[line]);
    r.LineInjuredSlot[i] = PbpSlot(g.LineInjuredSlot[line]);
    r.LineSeriousInjurySide[i] = side(g.LineSeriousInjurySide[line]);
    r.LineSeriousInjurySlot[i] = PbpSlot(g.LineSeriousInjurySlot[line]);
  }
  r.AudibleNarrationLine = PbpMarker(n.AudibleNarrationLine);
  r.FlagNarrationLine = PbpMarker(n.FlagNarrationLine);
  r.FirstDownNarrationLine = PbpMarker(n.FirstDownNarrationLine);
  r.FumbleNarrationLine = PbpMarker(n.FumbleNarrationLine);

  r.DefensiveCall = g.DefensiveCall;
  r.CoverageType = g.CoverageType;
  r.CoverageDepth = g.CoverageDepth;
  r.DefensiveRunFocus = g.DefensiveRunFocus;
  r.PlayCategory = PbpByte(g.PlayCategory);
  r.KeyedRunner = PbpSlot(g.KeyedRunner);
  for (int k = 1; k <= 5; ++k) r.DoubledReceivers[static_cast<std::size_t>(k - 1)] = PbpSlot(g.DoubledReceivers[k]);
  r.RunSupport = g.RunSupport;
  r.DefensiveStyle = g.DefensiveStyle;
  // A scramble is filed as kind 2 even when the category is 1. The category itself travels
  // separately, as it stood before the end of this function sets the host's to 1.
  r.PlayKindCode = scramble ? 2 : PbpByte(g.PlayCategory);

  // ---- The play's own entries ----
  r.PlayOffenseCallText = g.PlayOffenseCallText[play];
  r.PlayDefenseCallText = g.PlayDefenseCallText[play];
  const int offense = g.PlayOffenseSide[play];
  // Tries the play's own entry, then the side now on offence, then side 1. The client accepts
  // nothing but 1 or 2 and uses the value as an array index.
  r.PlayOffenseSide = static_cast<uint8_t>(PbpSideOk(offense) ? offense : PbpSideOk(g.OffenseSide) ? g.OffenseSide : 1);
  r.PlayAnalysisRunAverage = g.PlayAnalysisRunAverage[play];
  r.PlayAnalysisGainPct = PbpI16(g.PlayAnalysisGainPct[play]);
  // A negative percentage is sent as 0.
  r.PlayAnalysisFirstDownPct = PbpI16(std::max(0, g.PlayAnalysisFirstDownPct[play]));
  r.PlayAnalysisRunTdPct = g.PlayAnalysisRunTdPct[play];
  r.PlayAnalysisFumblePct = g.PlayAnalysisFumblePct[play];
  r.PlayOffenseNotePlayer = PbpSlot(g.PlayOffenseNotePlayer[play]);
  r.PlayDefenseNotePlayer = PbpSlot(g.PlayDefenseNotePlayer[play]);
  r.PlayOffenseNote = g.PlayOffenseNote[play];
  r.PlayDefenseNote = g.PlayDefenseNote[play];
  r.PlayResultText = g.PlayResultText[play];
  // These eleven figures carry no labels. IntGetPBP takes them back by position, a[0] to a[10], so
  // the two lists must change together.
  r.PassAnalysis = {g.PlayAnalysisCompletionPct[play], g.PlayAnalysisPassSpare[play],
                    g.PlayAnalysisInterceptionPct[play], g.PlayAnalysisPassTdPct[play],
                    g.PlayAnalysisSackPct[play], g.PlayAnalysisQbRunPct[play],
                    g.PlayAnalysisAttemptPct[play], g.PlayAnalysisQbRunPctB[play],
                    g.PlayAnalysisPassAverage[play], g.PlayAnalysisRouteDepth[play],
                    g.PlayAnalysisDumpPct[play]};
  // Travels as text, unlike its neighbours; the client turns it back into a number with Val.
  r.PlayAnalysisDumpPctB = Trim(Str(g.PlayAnalysisDumpPctB[play]));
  // Seven figures in the order the client reads as k[0] to k[6]. The first three live in the punt
  // state, the rest in the game state.
  r.KickAnalysis = {Punt.PlayAnalysisPuntDistance[play], Punt.PlayAnalysisPuntReturn[play],
                    Punt.PlayAnalysisPuntBlockChance[play], g.PlayAnalysisKickoffDistance[play],
                    g.PlayAnalysisKickoffReturn[play], g.PlayAnalysisFieldGoalPct[play],
                    g.PlayAnalysisExtraPointChance[play]};
  // Nine figures, read back by the client as d[0] to d[8].
  r.AnalysisDiffs = {g.PlayAnalysisAverageDiff[play], g.PlayAnalysisGainDiff[play],
                     g.PlayAnalysisFirstDownDiff[play], g.PlayAnalysisRunTdDiff[play],
                     g.PlayAnalysisCompletionDiff[play], g.PlayAnalysisInterceptionDiff[play],
                     g.PlayAnalysisPassTdDiff[play], g.PlayAnalysisPassAverageDiff[play],
                     g.PlayAnalysisSackDiff[play]};

  // ---- The result and what the video reads ----
  r.BadSnapOdds = ToInt16(g.BadSnapOdds);
  r.BustedPlayOdds = PbpI16(g.BustedPlayOdds);
  r.YardsGained = g.YardsGained;
  r.PassRoute = Trim(g.PassRoute);
  r.OffensePlayCall = Trim(g.OffensePlayCall);
  r.RunDirection = g.RunDirection;
  r.ShotgunFormation = g.ShotgunFormation;
  r.PistolFormation = PbpByte(g.PistolFormation);
  r.QbRollout = g.QbRollout;
  for (int p = 1; p <= RosterSize; ++p) r.BlitzFlags[static_cast<std::size_t>(p - 1)] = PbpByte(g.BlitzFlags[p]);
  r.BallCarrier = PbpSlot(g.BallCarrier);
  r.TacklerRosterSlot = PbpSlot(g.TacklerRosterSlot);
  r.BackfieldSet = PbpByte(g.BackfieldSet);
  r.KickDistance = g.KickDistance;
  r.PassResult = Trim(g.PassResult);
  r.KickResultCode = Trim(g.KickResultCode);
  r.PlayboxState = Trim(g.PlayboxState);
  r.YardsToGoal = PbpByte(g.YardsToGoal);
  r.InterceptorSlot = PbpSlot(g.InterceptorSlot);
  r.PassArrivalFrame = PbpByte(Video.PassArrivalFrame);
  // A formation outside its table is sent as 0, which the client takes as none and so keeps its
  // own.
  const auto formation = [](int f, int last) { return static_cast<uint8_t>(f >= 0 && f <= last ? f : 0); };
  r.OffenseFormation = formation(g.OffenseFormation, OffenseFormationCount);
  r.DefenseFormation = formation(g.DefenseFormation, DefenseFormationCount);
  r.ShortKickLength = PbpByte(g.ShortKickLength);
  // Limits the index to the 1 to 7 that PbpInRange accepts.
  r.KickoffReturnerIndex = static_cast<uint8_t>(std::clamp(Kickoff.KickoffReturnerIndex, 1, PbpMaxKickoffReturnerIndex));
  r.SackerSlot = PbpSlot(g.SackerSlot);
  r.HurrierSlot = PbpSlot(g.HurrierSlot);
  r.KickReturnYards = g.KickReturnYards;
  r.ClockStopped = g.ClockStopped;
  r.InjuryOnLastPlay = PbpByte(g.InjuryOnLastPlay);
  for (int k = 1; k <= 5; ++k) r.OffenseMatchupTexts[static_cast<std::size_t>(k - 1)] = g.OffenseMatchupTexts[k];
  r.PlayStartClock = PbpI16(g.PlayStartClock);
  // One character travels; an empty choice stays empty.
  r.TryChoice = g.TryChoice.substr(0, 1);
  r.PreSnapFoulPlay = PbpByte(g.PreSnapFoulPlay);
  // The presentation takes a side outside 1-2 as side 1: the client is sent that side.
  r.NarrationOffenseSide = static_cast<uint8_t>(PbpSideOk(g.NarrationOffenseSide) ? g.NarrationOffenseSide : 1);
  r.PreSnapFoul = Trim(g.PreSnapFoul);
  for (int s = 1; s <= 2; ++s) r.SideCoverageType[static_cast<std::size_t>(s - 1)] = g.SideCoverageType[s].substr(0, 2);
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= RosterSize; ++p) {
      const std::size_t i = PbpPlayerAt(s, p);
      // Stands before the team test on purpose: ejections travel for all roster slots, injuries
      // and rest only for the slot team's own players.
      r.PlayerEjected[i] = PbpByte(g.PlayerEjected[s][p]);
      if (!PbpPlayerOfSlot(s, p)) continue;
      const std::string& letter = League.SlotPlayerTraits[s][p].InjuryKindLetter;
      // An empty letter is sent as a blank, so an entry that was filled in differs from one that
      // was skipped, whose byte is zero.
      r.InjuryKindLetter[i] = static_cast<uint8_t>(letter.empty() ? ' ' : letter[0]);
      r.RestPlaysLeft[i] = PbpByte(League.RestPlaysLeft[s][p]);
    }
  r.NoSnapPlay = PbpByte(g.NoSnapPlay);
  r.NarratorSynopsis = Trim(n.NarratorSynopsis);
  r.SynopsisNotes = Trim(n.SynopsisNotes);
  r.LastPlayOutOfBounds = g.LastPlayOutOfBounds;
  r.OptionPlay = PbpByte(g.OptionPlay);
  r.RunPassOptionCall = PbpByte(g.RunPassOptionCall);
  r.TripleOptionCall = PbpByte(g.TripleOptionCall);
  r.PlayEndLine = PbpByte(n.PlayEndLine);
  r.KickSpeechLine = PbpByte(g.KickSpeechLine);
  r.FlagPickedUp = PbpByte(g.FlagPickedUp);
  for (int s = 1; s <= 2; ++s) {
    r.LastOffenseFormation[static_cast<std::size_t>(s - 1)] = PbpByte(g.LastOffenseFormation[s]);
    r.LastDefenseFormation[static_cast<std::size_t>(s - 1)] = PbpByte(g.LastDefenseFormation[s]);
  }
  // The four separate fields become one array here and are split again by position on the client.
  r.PursuitDefenders = {PbpSlot(g.PursuitDefender1), PbpSlot(g.PursuitDefender2), PbpSlot(g.PursuitDefender3),
                        PbpSlot(g.PursuitDefender4)};
  r.PassArrivalLine = PbpByte(g.PassArrivalLine);
  r.PassDefenderSlot = PbpSlot(g.PassDefenderSlot);
  r.MissedTackleLine = PbpByte(g.MissedTackleLine);
  r.MissedTackleDefender = PbpSlot(g.MissedTackleDefender);
  r.DeflectorSlot = PbpSlot(g.DeflectorSlot);
  r.FumbleRecovererSlot = PbpSlot(g.FumbleRecovererSlot);
  r.RunTypeSpeechLine = PbpByte(g.RunTypeSpeechLine);
  r.VideoCommentLine = PbpByte(g.VideoCommentLine);
  r.PassTypeSpeechLine = PbpByte(Speech.PassTypeSpeechLine);
  r.PasserName = Trim(n.PasserName);
  r.BallCarrierName = Trim(n.BallCarrierName);
  r.DivingCatch = PbpByte(g.DivingCatch);
  r.LeapingCatch = PbpByte(g.LeapingCatch);
  r.PassDepth = PbpI16(g.PassDepth);
  r.FumbleResult = g.FumbleResult;
  r.FumbleReturnYards = PbpI16(g.FumbleReturnYards);
  r.InterceptionReturnYards = PbpI16(g.InterceptionReturnYards);
  r.PasserScrambled = g.PasserScrambled;
  r.QbPressured = g.QbPressured;
  r.ReturnerName = g.ReturnerName;
  r.PenaltyKindCode = Trim(g.PenaltyKindCode);
  r.PenaltyOnPlay = g.PenaltyOnPlay;
  r.TacklerName = Trim(g.TacklerName);
  r.PlayCoverageType = Trim(g.PlayCoverageType);
  for (int k = 1; k <= EventNarrationKinds; ++k)
    r.EventNarrationLines[static_cast<std::size_t>(k - 1)] = n.EventNarrationLines[k];
  r.CatchLineWritten = PbpByte(g.CatchLineWritten);
  r.SidelineFinish = PbpByte(g.SidelineFinish);
  r.EndedOutOfBounds = g.EndedOutOfBounds;
  r.RunnerInOpenField = g.RunnerInOpenField;
  r.NarratedTacklerSlot = PbpSlot(g.NarratedTacklerSlot);
  r.NarratedPassRushSlot = PbpSlot(g.NarratedPassRushSlot);
  r.NarratedCoverDefenderSlot = PbpSlot(g.NarratedCoverDefenderSlot);
  r.CompletionNarrated = PbpByte(g.CompletionNarrated);
  r.PasserHit = PbpByte(g.PasserHit);
  r.TippedPassDefender = PbpSlot(g.TippedPassDefender);
  r.DirectSnapSlot = PbpSlot(g.DirectSnapSlot);
  // Has to wait until the record is filled: the client gets the category the play had, while the
  // host goes on with 1.
  if (scramble) g.PlayCategory = 1;

  // Starts from zeros, so bytes that no field writes have a fixed value.
  std::vector<uint8_t> bytes(PlayByPlayMessage::RecordLength, 0);
  EncodeRecord(r, bytes.data());
  std::string text(bytes.begin(), bytes.end());
  // The blanks between the quarterback's pressure and the returner, and before the ejections.
  text.replace(5668, 5, 5, ' ');
  text[7048] = ' ';
  // Brings the message to its fixed length with blanks. The client reads no further than
  // RecordLength.
  text.resize(static_cast<std::size_t>(PlayByPlayLength), ' ');
  return text;
}

// Does nothing unless this program is the host, so a client can call it without sending a play
// back.
void SendPlayByPlay() {
  if (PbpHosting()) SendRawMessage(HostSocketRoute, BuildPlayByPlayMessage());
}

// ---- Client ----

bool IntGetPBP(const std::string& message) {
  // Everything is decoded into this local record first. If it is too short or holds a refused
  // value, the function returns false before it has changed the game or narration state.
  PlayByPlayMessage r;
  // The order matters: the ranges are tested only when decoding succeeded, as r otherwise holds
  // nothing but its defaults.
  if (!ReadPlayByPlayMessage(message, r) || !PbpInRange(r)) {
    EndForBadMessage("PLAYBYPLAY");
    return false;
  }
  GameState& g = Game;
  NarrationState& n = Narration;
  // 1.
  g.ReviewingPastPlay = "N";
  g.PreSnapFoul.clear();
  // 2. The lines, their sounds and injury marks.
  const int count = std::min<int>(r.NarrationLineCount, PlayByPlayLines);
  // The stored count never exceeds PlayByPlayLines, which also bounds the loop below. Lines past
  // it keep their old text, so readers must respect the count.
  n.NarrationLineCount = static_cast<int16_t>(count);
  n.NarrationFirstLine = r.NarrationFirstLine;
  for (int line = 1; line <= count; ++line) {
    const std::size_t i = static_cast<std::size_t>(line - 1);
    // Takes off trailing blanks only; an indent at the start of the line is kept.
    n.NarrationLines[line] = RTrim(r.NarrationLines[i]);
    n.NarrationLineSound[line] = r.NarrationLineSound[i];
    n.NarrationLineCrowdCue[line] = r.NarrationLineCrowdCue[i];
    n.NarrationLineVolume[line] = r.NarrationLineVolume[i];
    g.LineInjuredSide[line] = r.LineInjuredSide[i];
    g.LineInjuredSlot[line] = r.LineInjuredSlot[i];
    g.LineSeriousInjurySide[line] = r.LineSeriousInjurySide[i];
    g.LineSeriousInjurySlot[line] = r.LineSeriousInjurySlot[i];
  }
  // Codes are copied for all lines, not just the counted ones, so a short play leaves none behind
  // from a longer one before it.
  for (int line = 1; line <= PlayByPlayLines; ++line)
    n.NarrationLineCodes[line] = r.NarrationLineCodes[static_cast<std::size_t>(line - 1)];
  // 3. The markers, the calls and the result.
  n.AudibleNarrationLine = r.AudibleNarrationLine;
  n.FlagNarrationLine = r.FlagNarrationLine;
  n.FirstDownNarrationLine = r.FirstDownNarrationLine;
  n.FumbleNarrationLine = r.FumbleNarrationLine;
  g.DefensiveCall = RTrim(r.DefensiveCall);
  g.CoverageType = RTrim(r.CoverageType);
  if (PbpSideOk(g.DefenseSide)) g.SideCoverageType[g.DefenseSide] = g.CoverageType;
  g.CoverageDepth = RTrim(r.CoverageDepth);
  g.DefensiveRunFocus = RTrim(r.DefensiveRunFocus);
  g.PlayCategory = r.PlayCategory;
  g.KeyedRunner = r.KeyedRunner;
  // The client's panel shows two doubled receivers.
  g.DoubledReceivers[1] = r.DoubledReceivers[0];
  g.DoubledReceivers[2] = r.DoubledReceivers[1];
  g.RunSupport = RTrim(r.RunSupport);
  g.DefensiveStyle = RTrim(r.DefensiveStyle);
  g.BadSnapOdds = r.BadSnapOdds;
  g.BustedPlayOdds = r.BustedPlayOdds;
  g.YardsGained = r.YardsGained;
  g.PassRoute = Trim(r.PassRoute);
  g.OffensePlayCall = Trim(r.OffensePlayCall);
  g.RunDirection = r.RunDirection;
  g.ShotgunFormation = r.ShotgunFormation;
  g.PistolFormation = r.PistolFormation;
  g.QbRollout = r.QbRollout;
  // The number of blitzers does not travel, so it is counted again from the flags: flags on slots
  // 52 and 57 give 2. The count must be reset here, or it would grow with each play.
  g.BlitzFlags.Fill(0);
  g.BlitzerCount = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    g.BlitzFlags[p] = r.BlitzFlags[static_cast<std::size_t>(p - 1)];
    if (g.BlitzFlags[p] != 0) ++g.BlitzerCount;
  }
  g.BallCarrier = r.BallCarrier;
  g.TacklerRosterSlot = r.TacklerRosterSlot;
  g.BackfieldSet = r.BackfieldSet;
  g.KickDistance = r.KickDistance;
  g.PassResult = PeerCode(r.PassResult);
  g.KickResultCode = PeerCode(r.KickResultCode);
  g.PlayboxState = PeerCode(r.PlayboxState);
  g.YardsToGoal = r.YardsToGoal;
  g.InterceptorSlot = r.InterceptorSlot;
  Video.PassArrivalFrame = r.PassArrivalFrame;
  // Before the first snap a side may have no formation yet: the client's stays.
  if (r.OffenseFormation >= 1) g.OffenseFormation = r.OffenseFormation;
  if (r.DefenseFormation >= 1) g.DefenseFormation = r.DefenseFormation;
  // The header over the play names the target's cover depth as the host worked it out (the
  // client runs no snap of its own): the target's place among the offence's first six, and
  // the depth the defence's call, audible included, gave him.
  {
    // This block depends on the ball carrier, the formation, the coverage type and the depth
    // stored above, so it cannot move ahead of them.
    const int off = r.PlayOffenseSide;
    // The test for 0 keeps a play without a ball carrier from matching a lineup place that holds
    // no player.
    for (int k = 1; k <= 6; ++k)
      if (g.BallCarrier != 0 && snap::OffensePlayerAt(off, g.OffenseFormation, k) == g.BallCarrier) g.BallCarrierSlot = k;
    const int target = g.BallCarrierSlot;
    // The target is used as an array index below, so anything outside the lineup positions is
    // passed over.
    if (target >= 1 && target <= LineupSlotCount) {
      std::string depth(g.CoverageDepth.view());
      // CUSTOM is no depth in itself: in man coverage each receiver has a setting of his own,
      // which supplies the word. For zone coverage the text stays CUSTOM.
      if (depth == "CUSTOM" && g.CoverageType == "MAN" && snap::ValidRosterSlot(g.BallCarrier) &&
          PbpSideOk(off)) {
        static const char* const names[] = {"NORMAL", "TIGHT", "LOOSE"};
        // Setting 1 gives TIGHT; the limits turn a stray 5 into 2, which is LOOSE, instead of
        // reading past the three names.
        depth = names[std::clamp(g.PlayerCoverageSetting[off][g.BallCarrier], 0, 2)];
      }
      g.ReceiverCoverageDepth[target] = depth;
    }
  }
  g.ShortKickLength = r.ShortKickLength;
  Kickoff.KickoffReturnerIndex = r.KickoffReturnerIndex;
  g.SackerSlot = r.SackerSlot;
  g.HurrierSlot = r.HurrierSlot;
  g.KickReturnYards = r.KickReturnYards;
  g.ClockStopped = r.ClockStopped;
  g.InjuryOnLastPlay = r.InjuryOnLastPlay;
  for (int k = 1; k <= 5; ++k) g.OffenseMatchupTexts[k] = Trim(r.OffenseMatchupTexts[static_cast<std::size_t>(k - 1)]);
  g.PlayStartClock = r.PlayStartClock;
  g.TryChoice = Trim(r.TryChoice);
  g.NarrationOffenseSide = r.NarrationOffenseSide;
  g.PreSnapFoul = Trim(r.PreSnapFoul);
  g.NoSnapPlay = r.NoSnapPlay;
  g.LastPlayOutOfBounds = r.LastPlayOutOfBounds;
  g.OptionPlay = r.OptionPlay;
  g.RunPassOptionCall = r.RunPassOptionCall;
  g.TripleOptionCall = r.TripleOptionCall;
  n.PlayEndLine = r.PlayEndLine;
  g.KickSpeechLine = r.KickSpeechLine;
  g.FlagPickedUp = r.FlagPickedUp;
  g.PursuitDefender1 = r.PursuitDefenders[0];
  g.PursuitDefender2 = r.PursuitDefenders[1];
  g.PursuitDefender3 = r.PursuitDefenders[2];
  g.PursuitDefender4 = r.PursuitDefenders[3];
  g.PassArrivalLine = r.PassArrivalLine;
  g.PassDefenderSlot = r.PassDefenderSlot;
  g.MissedTackleLine = r.MissedTackleLine;
  g.MissedTackleDefender = r.MissedTackleDefender;
  g.DeflectorSlot = r.DeflectorSlot;
  g.FumbleRecovererSlot = r.FumbleRecovererSlot;
  g.RunTypeSpeechLine = r.RunTypeSpeechLine;
  g.VideoCommentLine = r.VideoCommentLine;
  Speech.PassTypeSpeechLine = r.PassTypeSpeechLine;
  n.PasserName = Trim(r.PasserName);
  n.BallCarrierName = Trim(r.BallCarrierName);
  g.DivingCatch = r.DivingCatch;
  g.LeapingCatch = r.LeapingCatch;
  g.PassDepth = r.PassDepth;
  g.FumbleResult = r.FumbleResult;
  g.FumbleReturnYards = r.FumbleReturnYards;
  g.InterceptionReturnYards = r.InterceptionReturnYards;
  g.PasserScrambled = r.PasserScrambled;
  g.QbPressured = r.QbPressured;
  // Kept at its full width of 20, as the host's copy travels untrimmed, while most other names are
  // trimmed.
  g.ReturnerName = PadField(r.ReturnerName, 20);
  g.PenaltyKindCode = PeerCode(r.PenaltyKindCode);
  g.PenaltyOnPlay = r.PenaltyOnPlay;
  g.TacklerName = Trim(r.TacklerName);
  g.PlayCoverageType = Trim(r.PlayCoverageType);
  g.CatchLineWritten = r.CatchLineWritten;
  g.SidelineFinish = r.SidelineFinish;
  g.EndedOutOfBounds = r.EndedOutOfBounds;
  g.RunnerInOpenField = r.RunnerInOpenField;
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= RosterSize; ++p) g.PlayerEjected[s][p] = r.PlayerEjected[PbpPlayerAt(s, p)];
  g.NarratedTacklerSlot = r.NarratedTacklerSlot;
  g.NarratedPassRushSlot = r.NarratedPassRushSlot;
  g.NarratedCoverDefenderSlot = r.NarratedCoverDefenderSlot;
  g.CompletionNarrated = r.CompletionNarrated;
  g.PasserHit = r.PasserHit;
  g.TippedPassDefender = r.TippedPassDefender;
  g.DirectSnapSlot = r.DirectSnapSlot;
  // Clears the flag and first-down marks of the previous play before the field is drawn; they are
  // hidden again just before the presentation.
  PbpHideLabels();

  // 4. The field before the play: redrawn, and expanded for the video when that is on.
  GameUi& ui = CurrentGameUi();
  // An instant game skips this first drawing and its pause.
  if (g.InstantGame != "Y") {
    ui.RedrawField();
    Pause(250);
  }
  // Cleared first, so that a 1 found afterwards can only come from the expansion for this play.
  g.FieldExpandedForVideo = 0;
  // Noted before the expansion, so it holds the orientation as it was before the video.
  Video.SavedFieldOrientation = ProgramSettings.FieldOrientation;
  ExpandShownFieldForVideo();
  // Reads the flag anew at each call, which is why it also gives the right answer after the
  // presentation.
  const auto expanded = [] { return Game.FieldExpandedForVideo == 1; };
  if (!expanded()) ui.RedrawField();
  Pause(250);
  if (!expanded()) ui.RedrawField();

  // 5. The play's entries, under the host's count: a later stage of the same play is not
  // counted again.
  if (n.NarrationFirstLine == 1) g.PlayCount = std::min(g.PlayCount + 1, MaxGamePlays);
  const int play = std::clamp(g.PlayCount, 1, MaxGamePlays);
  // The kind is filed with the play, while PlayCategory above describes the current state. For a
  // scramble the two can differ.
  g.PlayKindCode[play] = r.PlayKindCode;
  g.PlayOffenseCallText[play] = Trim(r.PlayOffenseCallText);
  g.PlayDefenseCallText[play] = Trim(r.PlayDefenseCallText);
  g.PlayOffenseSide[play] = r.PlayOffenseSide;
  g.PlayAnalysisRunAverage[play] = r.PlayAnalysisRunAverage;
  g.PlayAnalysisGainPct[play] = r.PlayAnalysisGainPct;
  g.PlayAnalysisFirstDownPct[play] = r.PlayAnalysisFirstDownPct;
  g.PlayAnalysisRunTdPct[play] = r.PlayAnalysisRunTdPct;
  g.PlayAnalysisFumblePct[play] = r.PlayAnalysisFumblePct;
  g.PlayOffenseNotePlayer[play] = r.PlayOffenseNotePlayer;
  g.PlayDefenseNotePlayer[play] = r.PlayDefenseNotePlayer;
  g.PlayOffenseNote[play] = Trim(r.PlayOffenseNote);
  g.PlayDefenseNote[play] = Trim(r.PlayDefenseNote);
  g.PlayResultText[play] = r.PlayResultText;
  // Positions follow the order in which the host filled PassAnalysis.
  const auto& a = r.PassAnalysis;
  g.PlayAnalysisCompletionPct[play] = a[0];
  g.PlayAnalysisPassSpare[play] = a[1];
  g.PlayAnalysisInterceptionPct[play] = a[2];
  g.PlayAnalysisPassTdPct[play] = a[3];
  g.PlayAnalysisSackPct[play] = a[4];
  g.PlayAnalysisQbRunPct[play] = a[5];
  g.PlayAnalysisAttemptPct[play] = a[6];
  g.PlayAnalysisQbRunPctB[play] = a[7];
  g.PlayAnalysisPassAverage[play] = a[8];
  g.PlayAnalysisRouteDepth[play] = a[9];
  g.PlayAnalysisDumpPct[play] = a[10];
  g.PlayAnalysisDumpPctB[play] = Val(r.PlayAnalysisDumpPctB);
  // Positions follow KickAnalysis, with the punt figures first.
  const auto& k = r.KickAnalysis;
  Punt.PlayAnalysisPuntDistance[play] = k[0];
  Punt.PlayAnalysisPuntReturn[play] = k[1];
  Punt.PlayAnalysisPuntBlockChance[play] = k[2];
  g.PlayAnalysisKickoffDistance[play] = k[3];
  g.PlayAnalysisKickoffReturn[play] = k[4];
  g.PlayAnalysisFieldGoalPct[play] = k[5];
  g.PlayAnalysisExtraPointChance[play] = k[6];
  g.PreSnapFoulPlay = r.PreSnapFoulPlay;

  // 6. Only the coverages' first letters travel: both sides read "MAN" until the next play box.
  for (int s = 1; s <= 2; ++s) {
    const std::string kind = Trim(r.SideCoverageType[static_cast<std::size_t>(s - 1)]);
    g.SideCoverageType[s] = kind == "MAN" || kind == "ZONE" ? kind : "MAN";
  }
  // 7. Injury letters and rest of each side's own players.
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= RosterSize; ++p) {
      // Tested against the client's own roster tables, so a slot whose player is not on the team
      // keeps its present injury letter and rest.
      if (!PbpPlayerOfSlot(s, p)) continue;
      const std::size_t i = PbpPlayerAt(s, p);
      const char letter = static_cast<char>(r.InjuryKindLetter[i]);
      // A zero byte becomes an empty string, never a string holding a zero character. A blank
      // stays a one-character string.
      League.SlotPlayerTraits[s][p].InjuryKindLetter = letter == 0 ? std::string() : std::string(1, letter);
      League.RestPlaysLeft[s][p] = r.RestPlaysLeft[i];
    }
  // 8. The defence's impact, the synopsis and the event lines.
  const auto& d = r.AnalysisDiffs;
  g.PlayAnalysisAverageDiff[play] = d[0];
  g.PlayAnalysisGainDiff[play] = d[1];
  g.PlayAnalysisFirstDownDiff[play] = d[2];
  g.PlayAnalysisRunTdDiff[play] = d[3];
  g.PlayAnalysisCompletionDiff[play] = d[4];
  g.PlayAnalysisInterceptionDiff[play] = d[5];
  g.PlayAnalysisPassTdDiff[play] = d[6];
  g.PlayAnalysisPassAverageDiff[play] = d[7];
  g.PlayAnalysisSackDiff[play] = d[8];
  n.NarratorSynopsis = Trim(r.NarratorSynopsis);
  n.SynopsisNotes = Trim(r.SynopsisNotes);
  for (int e = 1; e <= EventNarrationKinds; ++e) n.EventNarrationLines[e] = r.EventNarrationLines[static_cast<std::size_t>(e - 1)];
  PbpHideLabels();
  g.ReviewingPastPlay = "N";

  // 9.-10. Taken: the host may present too; then the same presentation here, which answers
  // "CLIENT-VIEWED-PBP" at its end.
  SendRawMessage(ClientSocketRoute, "CLIENT-RECEIVED-PBP ");
  // Comes after all the storing above because it takes no arguments and has to find the play in
  // the shared state.
  ShowPlayByPlay();
  // 11.
  if (expanded()) Pause(250);
  // Runs whether or not the field was expanded; only the pause before it depends on that.
  ui.RestoreFieldAfterVideo();
  return true;
}

}  // namespace gv
