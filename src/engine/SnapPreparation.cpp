#include "engine/SnapPreparation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "engine/lineups/GameDayRoster.h"
#include "engine/EngineHooks.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "engine/SnapHelpers.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/SnapCalls.h"
#include "league/Formations.h"
#include "league/PasserRating.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "session/GameWindowState.h"

namespace gv {

using namespace snap;

namespace {

bool ValidTable(int f) { return f >= 1 && f <= FormationTableCount; }
std::string_view OffenseLabelView(int k) {
  const int f = Game.OffenseFormationTableIndex;
  return ValidTable(f) && k >= 1 && k <= LineupSlotCount ? TrimView(Formations.OffenseSlotPositions[k][f]) : "";
}
std::string_view DefenseLabelView(int k) {
  const int f = Game.FormationTableIndex;
  return ValidTable(f) && k >= 1 && k <= LineupSlotCount ? TrimView(Formations.DefenseSlotPositions[k][f]) : "";
}
std::string OffenseLabel(int k) { return std::string(OffenseLabelView(k)); }
std::string DefenseLabel(int k) { return std::string(DefenseLabelView(k)); }
std::string_view LastNameView(int side, int p) {
  return ValidSide(side) && ValidRosterSlot(p) ? TrimView(League.PlayerLastNames[side][p]) : "";
}
std::string LastName(int side, int p) { return ValidSide(side) && ValidRosterSlot(p) ? Trim(League.PlayerLastNames[side][p]) : ""; }

// "#0.#" without a trailing point.
std::string OneDecimalAtMost(double x) {
  std::string text = Format(x, "#0.#");
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// 1..2.
void ClearAudiblesAndSetModes() {
  GameState& g = Game;
  g.OffenseAudibleOffered = 0;
  g.DefenseAudiblePending = 0;
  if (g.InternetHostActive == "Y" || g.InternetClientActive == "Y") g.InternetGame = "Y";
  for (int s = 1; s <= GameSideCount; ++s)
    if (RosterTally.GameActivePlayerCount[s] == 0) RosterTally.GameActivePlayerCount[s] = RosterTally.ActivePlayerCount[s];
  if (g.BackfieldSet == 17 || g.BackfieldSet == 19) {
    g.ShotgunFormation = "Y";
    g.PistolFormation = 0;
  }
  if (g.CurrentDown == 1 || g.DrivePlays == 0) g.PreviousQuarterback = 0;
}

// 6.
void ClearPerPlayValues() {
  GameState& g = Game;
  g.LateralReceiver = 0;
  g.InjuredSide = g.InjuredSlot = 0;
  Formulas.TrickPlayOveruseLevel = 0;
  g.FightSide = g.FightPlayer = g.FightFoulOnPlay = 0;
  g.PlayAnalysisActive = 0;
  g.YardsGained = 0;
  g.InjuryOnLastPlay = 0;
  g.PreviousMeasurement = g.MeasurementResult;
  g.MeasurementResult.clear();
  g.PassResult.clear();
  g.DownDistanceApplied = 0;
  g.PenaltyCarriedToKickoff = g.KickoffPenaltyYards = g.TackOnPenaltyYards = g.PuntPenaltyOption = 0;
  g.BigPlayMark = 0;
  Narration.PlayEndLine = 0;
  Narration.NarratorSynopsis.clear();
  Narration.SynopsisNotes.clear();
  g.ScoreNoteAdded = g.EndZoneHoldingSafety = g.InjuryTimeout = g.InjuryStoppageWaived = 0;
  g.InjuryStatusCode.clear();
  g.InjuryGamesOut = 0;
  g.NarratedTacklerCount = 0;
  g.NarratedTacklerSlots.Fill(0);
  g.PlayCanceled = 0;
  g.PuntHitReceiver = 0;
  g.PenaltySideCode.clear();
  g.PenaltyKindCode.clear();
  g.ThrowAwayCalled = g.TightCoverage = 0;
  Narration.NarrationLineCodes.Fill(0);
  Narration.FlagNarrationLine = 0;
  g.ChallengeableCall.clear();
  g.ClockEventStoppedPlay = g.TwoMinuteWarningBeforeSnap = g.TwoMinuteWarningInPlay = 0;
  g.PlaySeconds = 0;
  g.NoPlayClockEvent = g.PeriodEndNoteAdded = 0;

  g.PreSnapFoul = "N";
  g.InjuryOnPlay = "N";
  g.DefenseTimeoutWanted = "N";
  if (!ManualEntryOn()) g.FumbleResult = "N";
  g.YardsToGoalBeforePlay = g.YardsToGoal;
  // The sides of this snap: the film, the narration's colours and the play's pictures name the
  // team that had the ball, even after the play hands it to the other.
  g.SnapOffenseSide = g.OffenseSide;
  g.SnapDefenseSide = g.DefenseSide;
  g.NarrationOffenseSide = g.OffenseSide;
  g.ClockBeforePlay = g.PlayStartClock = g.QuarterSecondsLeft;
  if (ValidSide(g.DefenseSide)) g.SideCoverageType[g.DefenseSide] = g.CoverageType;
  if (g.DefenseFormation < 1 || g.DefenseFormation > DefenseFormationCount) g.DefenseFormation = 1;
}

bool PassCall(const std::string& c) {
  return CodeIsOneOf(c, {"SEAM", "ISOLATE", "SPIKE", "SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", "FLEAFLKR", "HAILMARY",
                   "REVERSEFLEAFLKR", "FAKEPASS", "FAKEPASS-HOLDER", "RBPASS", "PASSTOQB", "TEPASS", "WRPASS"});
}

// 8. A snap wiped out by the whistle, only with the clock stopped.
void RollCanceledSnap() {
  GameState& g = Game;
  if (g.ClockStopped != "Y") return;
  if (g.PlayCategory != 1 && g.PlayCategory != 2) return;
  if (CodeIsOneOf(g.OffensePlayCall, {"DELAY", "TIMEOUT-OFFENSE", "TIMEOUT", "NO-PLAY", "QBKNEEL"})) return;
  if (RandomRoll(2500) == 1) g.PlayCanceled = 1;
}

// The offence's sacks, rushes and passes so far in this game.
bool OffenseHasNotPlayed() {
  const int off = Game.OffenseSide;
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerSeasonStats& line = League.SlotPlayerStats[GameStatSet][off][p];
    if (line.TimesSacked != 0 || line.RushAttempts != 0 || line.PassAttempts != 0) return false;
  }
  return true;
}

void RecordOffenseStarters() {
  GameState& g = Game;
  const int off = g.OffenseSide;
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int p = OffenseSlotPlayer(k);
    if (!ValidRosterSlot(p)) continue;
    League.SlotPlayerTraits[off][p].StartsOnOffense[1] = 1;
    const std::string label = OffenseLabel(k);
    g.StartingOffenseLines[k][off] = StarterLine(label, LastName(off, p), OffenseStarterRating(off, p, k, label));
  }
  g.OffenseStartersRecorded[off] = 1;
}

void RecordDefenseStarters(bool withRatings) {
  GameState& g = Game;
  const int def = g.DefenseSide;
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int p = DefenseSlotPlayer(k);
    if (!ValidRosterSlot(p)) continue;
    League.SlotPlayerTraits[def][p].StartsOnDefense[1] = 1;
    const std::string label = DefenseLabel(k);
    g.StartingDefenseLines[k][def] =
        withRatings ? StarterLine(label, LastName(def, p), DefenseStarterRating(def, p))
                    : PadField(RightJustify(label, 5) + " " + LastName(def, p), 30);
  }
  g.DefenseStartersRecorded[def] = 1;
}

bool DefenseHasStarters() {
  const int def = Game.DefenseSide;
  const int team = League.SlotTeamNumber[def];
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[def][p].TeamNumber == team && League.SlotPlayerTraits[def][p].StartsOnDefense[1] != 0)
      return true;
  return false;
}

// 12..13.
void RecordStarters() {
  GameState& g = Game;
  if ((g.PlayCategory == 1 || g.PlayCategory == 2) && OffenseHasNotPlayed()) {
    if (g.OffenseStartersRecorded[g.OffenseSide] == 0) RecordOffenseStarters();
    if (g.DefenseStartersRecorded[g.DefenseSide] == 0) RecordDefenseStarters(true);
  }
  if (!DefenseHasStarters()) RecordDefenseStarters(false);
}

}  // namespace

std::string StarterLine(const std::string& label, const std::string& lastName, const std::string& rating) {
  return PadField(RightJustify(label, 5) + " " + lastName + " " + rating, 30);
}

std::string OffenseStarterRating(int side, int p, int position, const std::string& label) {
  if (!ValidSide(side) || !ValidRosterSlot(p)) return "";
  const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][side][p];
  const PlayerRatings& r = League.SlotPlayerRatings[side][p];
  if (position <= 5) {
    if (label == "RB") return Format(real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0, "#0.0");
    return r.ReceivingRating < 11 ? Trim(Str(static_cast<long long>(r.ReceivingRating))) : "10+";
  }
  if (position == 6) {
    const int slot = League.CurrentTeamSlot, player = League.CurrentPlayerIndex, set = League.CurrentStatSet;
    League.CurrentTeamSlot = side;
    League.CurrentPlayerIndex = p;
    League.CurrentStatSet = RealStatSet;
    ComputePasserRating();
    League.CurrentTeamSlot = slot;
    League.CurrentPlayerIndex = player;
    League.CurrentStatSet = set;
    return Format(PlayerSummary.PasserRating, "##0.0");
  }
  const int sum = r.RunBlocking + r.PassBlocking;
  return sum > 20 ? "10+" : OneDecimalAtMost(sum / 2.0);
}

std::string DefenseStarterRating(int side, int p) {
  if (!ValidSide(side) || !ValidRosterSlot(p)) return "";
  const PlayerRatings& r = League.SlotPlayerRatings[side][p];
  double x = r.PassDefense;
  if (x < 0.45 * r.PassRush) x = 0.45 * r.PassRush;
  long long rating = Int(0.85 * r.RunDefense + x + 0.5);
  rating = std::max<long long>({rating, r.RunDefense, r.PassDefense});
  return rating <= 10 ? OneDecimalAtMost(static_cast<double>(rating)) : "10+";
}

void RecordPlayFormationNames() {
  GameState& g = Game;
  SetPlannedFormationTables();
  const int n = std::clamp(g.PlayCount + 1, 1, MaxPlaysPerGame + 1);
  g.PlayOffenseCallText[n] = ValidTable(g.OffenseFormationTableIndex) ? Formations.OffenseFormationNames[g.OffenseFormationTableIndex] : "";
  g.PlayDefenseCallText[n] = ValidTable(g.FormationTableIndex) ? Formations.DefenseFormationNames[g.FormationTableIndex] : "";
}

namespace {

// Writes a matchup caption: `join` hands each of its pieces, views into the tables, to the
// writer it is given. A caption of ordinary length is put together in a local buffer and
// written with a single assign (the caption keeps its room from the play before, so nothing
// allocates); a longer one is joined again, appended piece by piece.
// Copies a piece of a caption. The pieces (labels, last names, a depth) are short: up to 16
// letters are copied by two loads and two stores of a fixed size each, overlapping in the
// middle, instead of a call that copies a length it learns when it runs.
template <class Word>
[[gnu::always_inline]] inline void CopyEnds(char* to, const char* from, std::size_t n) {
  Word head, tail;
  std::memcpy(&head, from, sizeof(Word));
  std::memcpy(&tail, from + n - sizeof(Word), sizeof(Word));
  std::memcpy(to, &head, sizeof(Word));
  std::memcpy(to + n - sizeof(Word), &tail, sizeof(Word));
}
[[gnu::always_inline]] inline void CopyPiece(char* to, const char* from, std::size_t n) {
  if (n >= 8 && n <= 16) CopyEnds<uint64_t>(to, from, n);
  else if (n >= 4 && n < 8) CopyEnds<uint32_t>(to, from, n);
  else if (n >= 2 && n < 4) CopyEnds<uint16_t>(to, from, n);
  else if (n == 1) *to = *from;
  else if (n > 16) std::memcpy(to, from, n);
}

template <class Join>
void WriteCaption(std::string& caption, const Join& join) {
  std::array<char, 96> text;
  std::size_t size = 0;
  // Inlined at every piece, so a literal's copy is a store of its known bytes.
  join([&](std::string_view piece) __attribute__((always_inline)) {
    if (size + piece.size() <= text.size()) CopyPiece(text.data() + size, piece.data(), piece.size());
    size += piece.size();
  });
  if (size <= text.size()) {
    // The cushion is worked out three times a snap, and from one snap to the next the same
    // players mostly face each other: a caption already holding the text is left as it is.
    if (caption.size() == size && std::memcmp(caption.data(), text.data(), size) == 0) return;
    caption.assign(text.data(), size);
    return;
  }
  caption.clear();
  join([&](std::string_view piece) { caption.append(piece); });
}

}  // namespace

namespace {

// Sets a kept depth text; one that already holds it (the cushion is worked out more than once
// a snap) is not copied again.
void SetDepthText(std::string& kept, std::string_view text) {
  if (kept.size() == text.size() && std::memcmp(kept.data(), text.data(), text.size()) == 0) return;
  kept.assign(text);
}

}  // namespace

void ComputeCoverageCushion() {
  GameState& g = Game;
  const GameCode& depth = g.CoverageDepth;
  int cushion = 0;
  if (depth == "SHORT" || depth == "TIGHT") cushion = -5;
  if (depth == "DEEP" || depth == "LOOSE") cushion = 5;
  const int target = g.BallCarrierSlot;
  const bool targetSlot = target >= 1 && target <= LineupSlotCount;
  if (targetSlot) SetDepthText(g.ReceiverCoverageDepth[target], depth);
  const int off = g.OffenseSide;
  if (g.CoverageType == "MAN" && depth == "CUSTOM" && ValidSide(off)) {
    static const char* const names[] = {"NORMAL", "TIGHT", "LOOSE"};
    if (targetSlot && ValidRosterSlot(g.BallCarrier))
      SetDepthText(g.ReceiverCoverageDepth[target], names[std::clamp(g.PlayerCoverageSetting[off][g.BallCarrier], 0, 2)]);
    bool anySet = false;
    for (int k = 1; k <= 5; ++k) {
      const int p = OffenseSlotPlayer(k);
      if (!ValidRosterSlot(p)) continue;
      const int setting = g.PlayerCoverageSetting[off][p];
      if (setting == 1) cushion -= 1, anySet = true;
      if (setting == 2) cushion += 1, anySet = true;
    }
    if (!anySet) {
      g.CoverageDepth = "NORMAL";
      if (targetSlot) SetDepthText(g.ReceiverCoverageDepth[target], "NORMAL");
    }
  }
  g.CoverageCushion = std::clamp(cushion, -5, 5);

  g.PlayCoverageType = g.CoverageType;
  // Every caption is emptied unless it is written below; one that is written is not emptied
  // first, so a caption that stays the same is not copied again.
  if (!ValidSide(off) || !ValidSide(g.DefenseSide)) {
    for (int i = 1; i <= 5; ++i) g.OffenseMatchupTexts[i].clear();
    return;
  }
  // The defence on the field, read once for the five searches below (the captions written
  // in between touch no lineup).
  int defenders[LineupSlotCount + 1];
  for (int k = 1; k <= LineupSlotCount; ++k) defenders[k] = DefenseSlotPlayer(k);
  const bool man = g.CoverageType == "MAN";
  for (int i = 1; i <= 5; ++i) {
    const int r = OffenseSlotPlayer(i);
    if (!ValidRosterSlot(r)) {
      g.OffenseMatchupTexts[i].clear();
      continue;
    }
    const int d = g.CoveringDefender[r];
    // The cover man's slot: the last slot he holds, so the search runs from the back.
    int j = 0;
    for (int k = LineupSlotCount; k >= 1 && d != 0; --k)
      if (defenders[k] == d) {
        j = k;
        break;
      }
    if (j == 0) SetDepthText(g.ReceiverCoverageDepth[i], "0");
    WriteCaption(g.OffenseMatchupTexts[i], [&](const auto& put) {
      put(OffenseLabelView(i));
      put(" ");
      put(LastNameView(off, r));
      if (j != 0) {
        put(" vs ");
        put(DefenseLabelView(j));
        put(" ");
        put(LastNameView(g.DefenseSide, d));
      } else {
        put(" UNCOVERED! ");
      }
      if (man) {
        put(" - ");
        put(g.ReceiverCoverageDepth[i]);
      }
    });
  }
}

void DecideQuarterbackScramble() {
  GameState& g = Game;
  if (g.YardsToGoal <= 20 || g.PlayCategory != 2) return;
  if (CodeIsOneOf(g.OffensePlayCall, {"RBPASS", "QBPASS", "PASSTOQB", "WRPASS", "TEPASS", "FAKEPASS", "FAKEPASS-HOLDER",
                                "FLEAFLKR", "HAILMARY", "REVERSEFLEAFLKR", "DEFLECTQB", "DEFLECTL"}))
    return;
  const int qb = OffenseSlotPlayer(6);
  const PlayerSeasonStats& real = RealLine(g.OffenseSide, qb);
  const double rushes = real.RushAttempts, attempts = real.PassAttempts;
  double m = rushes / (attempts + 1);
  const double o = real.RushYards / (rushes + 1);
  if (OffenseTeam().TeamType == "C") m *= 0.5;
  if (m < 0.03 + 0.03 * Rnd()) m *= 0.3;
  if (o < 3 + 1.5 * Rnd()) m *= 0.3;
  if (o < 1 + 1.5 * Rnd()) m *= 0.1;
  if (o < 4 + 2 * Rnd()) m *= 2;
  if (o < 5 + 3 * Rnd()) m *= 2;
  if (o > 4 + 2 * Rnd() && rushes >= 30 + 20 * Rnd() && real.PassTouchdowns >= RandomRoll(15) + 25 &&
      real.PassTouchdowns / (attempts + 1) > 0.05 + 0.03 * Rnd())
    m *= 1.5;
  long long odds = 2 * Int(1000 * m + 0.5);
  if (rushes / (attempts + 1) < 0.04 + 0.04 * Rnd()) odds = std::min<long long>(odds, 100);
  if (o < 1 + 2 * Rnd()) odds = std::min<long long>(odds, 100);
  odds = std::min<long long>(odds, 1000);
  const int x = RandomRoll(1000);
  if (x <= Int(0.5 + odds / 10.0)) {
    double yards = RandomRoll(35) + RandomRoll(15);
    if (g.YardsToGoal >= 40 && RandomRoll(5) == 1) yards += RandomRoll(20) - RandomRoll(20);
    if (RandomRoll(5) == 1) {
      if (RandomRoll(10) == 1) yards += RandomRoll(18);
      else yards -= 2;
    }
    g.QbScrambleYards = yards;
  } else if (x <= odds) {
    g.QbScrambleYards = -RandomRoll(3);
  }
}

void PrepareScrimmageSnap() {
  GameState& g = Game;
  ClearAudiblesAndSetModes();
  // 3.
  ComputeCoverageCushion();
  if (g.InstantGame != "Y") AutoSaveGameSnapshots();
  // 4.
  if (RandomRoll(100) == 1 && g.WeatherChangeCount <= RandomRoll(10)) Engine.ChangeGameWeather();
  // 5.
  for (int k = 1; k <= 6; ++k)
    if (g.BallCarrier != 0 && OffenseSlotPlayer(k) == g.BallCarrier) g.BallCarrierSlot = k;
  ClearPerPlayValues();
  // 7.
  // A delay of game stays category 0: it is logged and tallied as no run or pass.
  g.PlayCategory = PassCall(g.OffensePlayCall) ? 2 : SameCode(g.OffensePlayCall, "DELAY") ? 0 : 1;
  RollCanceledSnap();
  // 9.
  const std::string& c = g.OffensePlayCall;
  if (CodeIsOneOf(c, {"SPIKE", "QBKNEEL", "FAKEPASS", "FAKERUN"})) g.AudibleOptionOn = 0;
  if (g.BackfieldSet == 17) g.ShotgunFormation = "Y";
  if (SameCode(c, "SPIKE")) g.OffenseTempo = 1;
  // 10.
  const int f = g.OffenseFormationTableIndex;
  if (ValidTable(f) && Formations.OffenseFormationBacks[f] == 3) {
    int tightEnds = 0;
    for (int k = 4; k <= 5; ++k) {
      const int p = OffenseSlotPlayer(k);
      if (ValidRosterSlot(p) && TrimView(League.SlotPlayerIds[g.OffenseSide][p].OffensePosition) == "TE") ++tightEnds;
    }
    Formations.OffenseFormationTightEnds[f] = tightEnds;
  }
  // 11.
  if (g.PlayCategory == 2) DecideQuarterbackScramble();
  RecordStarters();
}

}  // namespace gv
