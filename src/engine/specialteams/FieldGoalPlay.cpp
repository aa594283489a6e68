/*
 * Plays one place kick from the waiting clock to the situation after it. RunFieldGoalPlay fills a
 * Snap with the sides, the kicking unit and the length, and hands it to steps that otherwise share
 * state through Game, League and Narration. The play can end early at four points: no snap, a
 * pre-snap foul, a fake or broken snap, or an enforced penalty. A kick that gets through is
 * settled by the result letter of ComputeFieldGoalResult, which the narration, the statistics and
 * the scoring all read. Points and attempts are booked late, in ApplyResult, so that a penalty can
 * still wipe the kick out.
 */
#include "engine/specialteams/FieldGoalPlay.h"
#include "engine/LineScore.h"

#include <algorithm>
#include <string>

#include "session/GameScreen.h"
#include "coaching/SnapOptionsSettle.h"
#include "engine/ClosingPhase.h"
#include "engine/DownAndDistance.h"
#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/FilmRecord.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "engine/InjuredPlayers.h"
#include "engine/InjuryTexts.h"
#include "engine/PlayClock.h"
#include "engine/PlayInjuries.h"
#include "engine/PlayLog.h"
#include "engine/Quarters.h"
#include "engine/formulas/FormulaSides.h"
#include "engine/specialteams/FieldGoalFormula.h"
#include "engine/specialteams/KickPlayHelpers.h"
#include "engine/specialteams/KickoffInjuries.h"
#include "engine/specialteams/KickoffServices.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/StandIns.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/KickNarration.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "stats/SummaryLines.h"

namespace gv {

namespace {

using namespace kick;

// Keeps the two sides as they stood at the snap, because SwapSides exchanges OffenseSide and
// DefenseSide while the result is still being booked. A player slot of 0 means the role is empty.
struct Snap {
  int kick = 1, def = 2;
  int kicker = 0, holder = 0, snapper = 0;
  int distance = 0;
};

bool Overtime() { return Game.GameQuarter > 4; }
bool CollegeOvertime() { return Overtime() && Trim(LeagueRules.LeagueType) == "C"; }
bool HighSchoolOvertime() { return Overtime() && LeagueRules.HighSchool != 0; }
bool CollegeOrHighSchoolOvertime() { return CollegeOvertime() || HighSchoolOvertime(); }
bool IsFake(const std::string& call) {
  return call == "FAKERUN-HOLDER" || call == "FAKERUN-KICKER" || call == "FAKEPASS-HOLDER";
}

std::string LastName(int side, int p) { return InRoster(p) ? RTrim(League.PlayerLastNames[side][p]) : ""; }
std::string TeamAbbreviation(int side) { return Trim(League.SlotTeam[side].Abbreviation); }
std::string Location(int side) { return Trim(League.SlotTeam[side].LocationName); }
std::string Location15(int side) { return PadField(League.SlotTeam[side].LocationName, 15); }
std::string Signed(long long n) { return Str(n); }
std::string Plain(long long n) { return std::to_string(n); }
int SeasonYear(int side) { return League.SlotTeam[side].SeasonYear; }
const PlayerSeasonStats& Real(int side, int p) { return LineOf(RealStatSet, side, InRoster(p)); }
int PlayRow() { return Game.PlayCount + 1; }
// PlayRow is one past the plays counted so far and indexes the analysis arrays directly, so
// writers must test this first; once the game outgrows the rows, the play goes unrecorded there.
bool RowKept() { return PlayRow() >= 1 && PlayRow() <= MaxPlaysPerGame + 1; }
// The league's penalty level as a factor: 0 for "None", 1 for "Realistic".
double PenaltyFactor() { return 1 + 0.1 * (LeagueRules.PenaltyLevel - 10.0); }

// Both counts [season, game] of a team's tally.
template <class Field>
void RaiseTeamTally(int side, Field field) {
  const int team = League.SlotTeamNumber[side];
  if (team < 1 || team > MaxTeamNumber) return;
  auto& pair = League.TeamMiscRecords[team].*field;
  for (int e = 0; e <= 1; ++e) pair[e] = ToByte(static_cast<long long>(pair[e]) + 1);
}

void AddPoints(int side, int points) { AddScoredPoints(Game, side, points); }

// Each call flips possession, so two calls cancel out. In college or high-school overtime a make
// swaps once in ApplyMake, and SetNextSituation swaps back when both sides have had equally many
// possessions: the side that kicked last then opens the next round.
void SwapSides() { std::swap(Game.OffenseSide, Game.DefenseSide); }

void FirstAndTenAt(int yardsToGoal) {
  Game.PlayboxState = "OFFENSE";
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = static_cast<int16_t>(yardsToGoal);
}

// College and high-school overtime start every possession at a fixed spot.
bool OvertimeSeries() {
  // Overwrites PlayboxState, down and distance, so a caller that wants another state must set it
  // afterwards. Other games are left untouched and get false.
  if (CollegeOvertime()) FirstAndTenAt(25);
  else if (HighSchoolOvertime()) FirstAndTenAt(10);
  else return false;
  return true;
}

// The ball lies on the opposite hash for the side now facing the other way; a value that names
// neither side comes back unchanged.
std::string MirrorHash(const std::string& h) {
  if (h == "L+") return "R+";
  if (h == "R+") return "L+";
  if (h == "L") return "R";
  if (h == "R") return "L";
  return h;
}

// Replaces the whole summary of the current log entry, so the last call in a play wins. Without an
// entry, or on an internet client, nothing is written.
void SetSummary(const std::string& text) {
  if (Game.PlayLogCount < 1 || Game.InternetClientActive == "Y") return;
  CurrentPlayLogEntry().Summary = PadField(Left(text, BoxTextLine::SummaryWidth), BoxTextLine::SummaryWidth);
}

// ---- 1. Preparation ----

void CountRedZoneArrival(const Snap& s) {
  // RedZonePlays doubles as the mark that the trip is already counted, and ApplyMake reads it to
  // credit a red-zone field goal. A ball on the 20 counts, one on the 21 does not.
  if (Game.YardsToGoal >= 21 || Game.RedZonePlays != 0) return;
  Game.RedZonePlays = 1;
  RaiseTeamTally(s.kick, &TeamMisc::RedZoneTrips);
  RaiseTeamTally(s.def, &TeamMisc::RedZoneTripsAllowed);
}

// Clears what the previous play left. Later steps test these fields without setting them first: a
// stale ScratchIndex and InjuredSide would make SetNextSituation apply an old injury again, and a
// stale PenaltyEnforced would wipe out a kick that had no foul.
void ResetForSnap(const Snap& s) {
  GameState& G = Game;
  Narration.NarratorSynopsis.clear();
  Narration.SynopsisNotes.clear();
  G.DirectSnapSlot = 0;
  G.KickoffAssessChoice = 0;
  G.PenaltyCarriedToKickoff = 0;
  G.KickoffPenaltyYards = 0;
  Narration.PlayEndLine = 0;
  G.KickerInjuredOnKick = 0;
  G.ScratchIndex = 0;
  G.InjuredSide = 0;
  G.InjuredSlot = 0;
  ResetNarrationLines();
  G.TimeoutRunoffSeconds = 0;
  G.NarrationOffenseSide = static_cast<uint16_t>(s.kick);
  G.InjuryOnLastPlay = 0;
  G.TwoMinuteWarningBeforeSnap = 0;
  G.TwoMinuteWarningInPlay = 0;
  G.PlayStartClock = G.QuarterSecondsLeft;
  G.DefenseTimeoutWanted = "N";
  G.PenaltyEnforced = "N";
  G.PlayCategory = 4;
  G.MissedFieldGoalReturned = 0;
  G.MissedFieldGoalReturnYards = 0;
  G.MissedFieldGoalCatchSpot = 0;
  G.KickBlockerPlayer = 0;
  G.KickBlockerName.clear();
  G.FumbleResult = "N";
  G.TouchdownScored = "N";
  G.SafetyScored = "N";
  G.YardsGained = 0;
}

void NameTheKickingUnit(const Snap& s) {
  Narration.KickerName = LastName(s.kick, s.kicker);
  Narration.HolderName = Trim(LastName(s.kick, s.holder));
  Narration.SnapperName = Trim(LastName(s.kick, s.snapper));
}

// A kicker's yard counts of the game start afresh until he has an attempt (or a make).
void ZeroKickerYardCounts(const Snap& s) {
  if (s.kicker == 0) return;
  const PlayerSeasonStats& game = GameLine(s.kick, s.kicker);
  PlayerTraits& t = League.SlotPlayerTraits[s.kick][s.kicker];
  // CountAttempt adds to element 1, so yards left from an earlier game would be carried into this
  // one if they were not zeroed before the first attempt.
  if (game.FieldGoalsAttempted == 0) t.FieldGoalAttemptYards[1] = 0;
  if (game.FieldGoalsMade == 0) t.FieldGoalMadeYards[1] = 0;
}

void WriteAnalysisEntries(const Snap& s) {
  if (!RowKept()) return;
  GameState& G = Game;
  G.PlayOffenseSide[PlayRow()] = static_cast<uint16_t>(s.kick);
  G.PlayOffenseNotePlayer[PlayRow()] = s.kicker;
  G.PlayOffenseCallText[PlayRow()] = "Field Goal";
  G.PlayDefenseCallText[PlayRow()] = G.KickDefenseCall;
}

// ---- 2. Opening narration ----

void TellOpening(const Snap& s) {
  if (ProgramSettings.ShortPbp != 0) return;
  const GameState& G = Game;
  const std::string& k = Narration.KickerName;
  const std::string d = Plain(s.distance);
  const int r = RandomRoll(10);
  if (r == 1) OpenNarrationLine(d + " yard attempt for " + k);
  else if (r == 2) OpenNarrationLine(k + " will try from " + d + " yards");
  else if (r == 3) OpenNarrationLine(d + " yard try for " + k);
  else OpenNarrationLine(d + " " + Phrase(106) + " " + k);
  // The empty slot is tested first so that no flags are looked up for slot 0. From the 2002 season
  // on, such a holder is named on every kick told here; otherwise the mention is a one-in-three
  // roll.
  const bool unflaggedHolder = s.holder == 0 || League.SlotPlayerIds[s.kick][s.holder].Holder != 1;
  if (RandomRoll(3) == 1 || (SeasonYear(s.kick) > 2001 && unflaggedHolder)) OpenNarrationLine(Narration.HolderName + " to hold");
  SpecialTeams.AddWindComment();
  const int margin = G.TeamScore[s.kick] - G.TeamScore[s.def];
  // Three points take the lead only from level or from one or two behind: at -2 the kick makes it
  // +1, while at -3 it would merely tie.
  if (margin <= 0 && margin >= -2) {
    const bool lastKick = G.GameQuarter == 4 && G.GameSecondsLeft < 30;
    OpenNarrationLine(lastKick ? "he'll try for a game winner" : Phrase(107));
  }
  // Both limits are rolled, so the remark is not tied to a fixed length. A 25-yard kick gets the
  // first phrase when the roll of 20 is above 15; a 50-yard kick gets the second when the roll of
  // 3 is below 2.
  if (RandomRoll(2) == 1) {
    if (s.distance < RandomRoll(20) + 10) OpenNarrationLine(Phrase(108));
    else if (RandomRoll(3) + 48 < s.distance) OpenNarrationLine(Phrase(109));
  }
}

// ---- 3. Pre-snap clock ----

bool TwoMinuteWarningQuarter() {
  // Besides the second and fourth quarters, the warning applies to overtime periods 5 to 7, but
  // not beyond.
  const int q = Game.GameQuarter;
  return LeagueRules.TwoMinuteWarning != 0 && (q == 2 || (q >= 4 && q <= 7));
}

// Closes a play whose clock ran out, or reached the warning, before the snap. It adds its own log
// entry because SetUpSnap, which adds the usual one, is not reached. The sides are not swapped
// here and no down is used.
void EndWithoutSnap(const Snap& s, bool warning) {
  GameState& G = Game;
  OpenNarrationLine(Location(s.kick) + " won't get the kick off");
  if (warning) {
    OpenNarrationLine("Two Minute Warning");
    SetCurrentLineCode(99);
    Narration.SynopsisNotes += " , two minute warning";
  }
  if (G.InternetClientActive != "Y") {
    AddPlayLogEntry();
    BoxTextLine& e = CurrentPlayLogEntry();
    e.Summary = PadField(TeamAbbreviation(s.kick) + (warning ? " Two Minute Warning" : " No Play"), BoxTextLine::SummaryWidth);
    e.Personnel.clear();
    e.Front.clear();
  }
  ReturnTemporarilyInjuredPlayers();
  Call(Engine.ShowPlayByPlay);
  G.PlayboxState = "OFFENSE";
  DecideClockStoppage();
  AdvanceQuarter();
  Call(Engine.SetPlaybox);
}

// The blank test comes first so that an empty box is not taken for a typed time of zero.
bool TypedPlayTime() { return ManualEntryOn() && !Trim(Game.ManualPlayTimeText).empty() && Val(Game.ManualPlayTimeText) >= 0; }

// False when the kick never gets off.
bool RunPreSnapClock(const Snap& s) {
  GameState& G = Game;
  // Taken before any time runs off; RunPlayClock compares it with the clock after the kick to see
  // whether the two-minute mark was crossed.
  G.ClockBeforePlay = G.QuarterSecondsLeft;
  // With the clock stopped no time passes before the snap, so neither of the two early endings
  // below can occur.
  if (G.ClockStopped == "Y") return true;
  G.PlayStartClock = G.QuarterSecondsLeft;
  const int tempo = std::clamp(G.OffenseTempo, 0, LastTempo);
  double run = G.PreSnapRunoff[tempo];
  if (G.OffenseTempo == 1) run += 3 + RandomRoll(3);
  // Keeps the run-off within the time left but at one second or more. A run-off of 25 with 18
  // seconds left becomes 18, which empties the clock and ends the play without a snap.
  run = std::max(1.0, std::min(run, static_cast<double>(G.QuarterSecondsLeft)));
  // A typed time replaces the tempo's run-off and may be longer than the clock, which is why the
  // subtraction below stops at zero. The table is zeroed so that no tempo time remains in it.
  if (TypedPlayTime()) {
    run = Val(G.ManualPlayTimeText);
    G.PreSnapRunoff.Fill(0);
  }
  // Cuts the run-off so the clock stops exactly at 120. With 130 left and a run-off of 25 the
  // clock would reach 105, so only 10 seconds run and the warning comes before the kick.
  if (TwoMinuteWarningQuarter() && G.QuarterSecondsLeft > 120 && G.QuarterSecondsLeft - run <= 120) {
    run = G.QuarterSecondsLeft - 120;
    G.TwoMinuteWarningBeforeSnap = 1;
  }
  G.PlaySeconds = run;
  G.QuarterSecondsLeft = std::max(0, static_cast<int32_t>(G.QuarterSecondsLeft - run));
  PossessionSeconds(s.kick) += run;
  if (G.DrivePlays == 1) G.DriveSecondsElapsed = static_cast<int16_t>(run);
  else if (G.DrivePlays > 1) G.DriveSecondsElapsed = static_cast<int16_t>(G.DriveSecondsElapsed + run);
  if (G.TwoMinuteWarningBeforeSnap == 1) {
    // The flag is up just for this call, so that the update counts as a break in play; the
    // ordinary update in NoteScoreAndShow runs with it down.
    G.FatigueBreakUpdate = 1;
    Call(Engine.UpdateFatigueMeters);
    G.FatigueBreakUpdate = 0;
    G.ClockStopped = "Y";
    G.NoSnapPlay = 1;
    EndWithoutSnap(s, true);
    return false;
  }
  // Manual entry goes on with an empty clock, so a kick at the end of a half can still be entered;
  // ApplyResult and SetNextSituation test for that case.
  if (!ManualEntryOn() && G.QuarterSecondsLeft <= 0) {
    G.QuarterSecondsLeft = 0;
    G.NoSnapPlay = 1;
    EndWithoutSnap(s, false);
    return false;
  }
  return true;
}

// ---- 4. Snap set-up ----

void SetUpSnap(const Snap& s) {
  GameState& G = Game;
  G.FumbleLateralPlayer = 0;
  G.NoHuddleOn = "N";
  // Assigned rather than added, so a second kick in the same game does not count as another game
  // played. Empty roles are skipped.
  for (int p : {s.snapper, s.holder, s.kicker})
    if (p != 0) GameLine(s.kick, p).Games = 1;
  G.BackfieldSet = 0;
  Narration.FlagNarrationLine = 0;
  Narration.FirstDownNarrationLine = 0;
  if (CollegeOrHighSchoolOvertime()) {
    // The possession is counted at the snap. SetNextSituation compares the two sides' counts, so
    // this must come before every path that leads there.
    ++G.OvertimePossessionCount[s.kick];
    G.DrivePlays = 0;
    G.DriveSecondsElapsed = 0;
    G.DriveYards = 0;
  }
  // The call is changed just for the redraw, so a fake is drawn like a real kick, and then put
  // back because HandOverFakeOrBrokenPlay needs it.
  if (!Instant()) {
    const std::string call = G.OffensePlayCall;
    G.OffensePlayCall = "FIELDGOAL";
    CurrentGameScreen().RedrawField();
    G.OffensePlayCall = call;
  }
  // A fake gets no kick entry here, as it goes on to the scrimmage driver.
  if (!IsFake(G.OffensePlayCall) && G.InternetClientActive != "Y") {
    AddPlayLogEntry();
    BoxTextLine& e = CurrentPlayLogEntry();
    e.OffenseCall = "FG";
    e.Personnel = "---";
    e.Front = "---";
    // Keeps the first letter and lowers the rest, so "BLOCK" would be shown as "Block".
    e.DefenseCall = G.KickDefenseCall.empty() ? "" : Left(G.KickDefenseCall, 1) + LCase(Mid(G.KickDefenseCall, 2));
  }
  G.FieldRedrawPending = "Y";
}

// ---- 5. Pre-snap foul ----

// True when a pre-snap foul stops the kick.
bool PreSnapFoul(const Snap& s) {
  GameState& G = Game;
  const double f = PenaltyFactor();
  G.PenaltyOnPlay = "N";
  G.PreSnapFoul = "N";
  // At penalty level 10 the factor is 1 and the chance is about 15 in 656, a little over 2
  // percent; at level 5 the factor is 0.5 and the chance half of that.
  bool flag = 15 * f >= RandomRoll(656);
  // In-play flags are decided alike at every speed, so shown and instant games play alike.
  if (RandomRoll(200) == 1) G.PenaltyOnPlay = "Y";
  if (G.LooseBallOnPlay == 1) G.PenaltyOnPlay = "N";
  if (ManualEntryOn()) {
    G.PenaltyOnPlay = "N";
    flag = false;
  }
  if (flag) ResetNarrationLines();
  if (G.PenaltyAllowed == 0) G.PenaltyOnPlay = "N";
  if (Overtime()) {
    G.PenaltyOnPlay = "N";
    flag = false;
  }
  const std::string coverage = G.SideCoverageType[s.def];
  G.CoverageType = coverage == "ZONE" ? "ZONE" : "MAN";
  // Set whether or not a foul follows, so a kick that goes ahead also counts as having a stopped
  // clock.
  G.ClockStopped = "Y";
  Narration.KickerName = LastName(s.kick, s.kicker);
  // The order of these tests matters. A delay penalty taken on purpose comes after the
  // manual-entry and overtime tests, so it stands even there; penalty level 0 comes last and
  // cancels it too.
  if (G.TakeDelayPenalty == 1) flag = true;
  if (LeagueRules.PenaltyLevel == 0) flag = false;
  if (!flag) return false;
  G.PenaltyOnPlay = "Y";
  // About 5 in 100 of these fouls fall on the defence. The side must be chosen before
  // CheckPlayPenalties runs, and the summary written after it, since that reads the penalty's
  // yards and name.
  G.PreSnapFoul = RandomRoll(100) > 95 ? "DEFPRE" : "OFFPRE";
  Call(Engine.CheckPlayPenalties);
  const int fouling = G.PreSnapFoul == "DEFPRE" ? s.def : s.kick;
  SetSummary(TeamAbbreviation(s.kick) + " " + TeamAbbreviation(fouling) + " Pen " +
             Plain(std::abs(static_cast<long long>(G.PenaltyYards))) + "(" + G.PenaltyName + ")");
  G.PlayboxState = "OFFENSE";
  return true;
}

// ---- 6. Fakes and broken plays ----

// True when the snap went to the scrimmage driver.
bool HandOverFakeOrBrokenPlay(const Snap& s) {
  GameState& G = Game;
  std::string& call = G.OffensePlayCall;
  // Noted now because call is a reference to the play call itself, and a broken snap below
  // overwrites it.
  const bool fake = IsFake(call);
  if (call == "FAKEPASS-HOLDER") SetSummary(TeamAbbreviation(s.kick) + " ");
  if (call == "FAKERUN-HOLDER") {
    G.PlayCategory = 1;
    G.BallCarrier = s.holder;
  } else if (call == "FAKERUN-KICKER") {
    G.PlayCategory = 1;
    G.BallCarrier = s.kicker;
  } else if (call == "FAKEPASS-HOLDER") {
    G.PlayCategory = 2;
    const int f = std::clamp<int>(G.OffenseFormation, 1, OffenseFormationCount);
    G.BallCarrier = InRoster(League.OffenseLineups[s.kick][f][5]);
  }
  bool broken = false;
  // Neither kind of broken snap happens in college overtime. Elsewhere the holder's roll comes
  // second, so if both hit, the holder runs. A player with real rushing attempts gets an extra
  // roll: 1 in 50 for the kicker, 1 in 250 for the holder.
  if (!CollegeOvertime()) {
    if (RandomRoll(1500) == 1 || (Real(s.kick, s.kicker).RushAttempts > 0 && RandomRoll(50) == 1)) {
      call = "BADSNAP-KICKERRUN";
      G.PenaltyOnPlay = "N";
      G.BallCarrier = s.kicker;
      broken = true;
    }
    if (RandomRoll(400) == 1 || (Real(s.kick, s.holder).RushAttempts > 0 && RandomRoll(250) == 1)) {
      call = "BADSNAP-HOLDERRUN";
      G.PenaltyOnPlay = "N";
      G.BallCarrier = s.holder;
      broken = true;
    }
  }
  if (!broken && !fake) return false;
  // Needed for a fake pass whose snap goes wrong: it was marked 2 above and has now become a run.
  if (broken) G.PlayCategory = 1;
  G.PlayboxState = "OFFENSE";
  SpecialTeams.RunScrimmagePlay();
  return true;
}

// ---- 7. The kick ----

void Kick(const Snap& s) {
  GameState& G = Game;
  League.CurrentPlayerIndex = s.kicker;
  const PlayerSeasonStats& real = Real(s.kick, s.kicker);
  // One real attempt is too few to rate him: 1 of 1 would give 1.0, so he gets 0.2 instead. 18 of
  // 24 gives 0.75.
  double p = real.FieldGoalsAttempted > 1 ? static_cast<double>(real.FieldGoalsMade) / real.FieldGoalsAttempted : 0.2;
  // Stored before the formula is called, because the formula changes p. Both p and q are local
  // copies, so the kicker's real statistics stay as they are.
  G.ComputedStatValue = p;
  double q = real.FieldGoalLong;
  G.FieldGoalResult = ComputeFieldGoalResult(p, q);
  if (G.FieldGoalResult == "BK" || G.FieldGoalResult == "F") {
    // Sets the play up as a loose ball for ResolveFumble, which NarrateKick calls later.
    // FumbleResult "Y" means the ball is loose; ApplyLooseBall afterwards reads "D" as recovered
    // by the defence.
    G.OffensePlayCall = "FUMBLE-FG";
    G.FumbleResult = "Y";
    G.BallCarrier = s.holder;
    G.YardsGained = static_cast<int16_t>(-(6 + RandomRoll(5)));
    // 100 - YardsToGoal is the distance to the kicking side's own goal line. With 92 yards to go
    // that is 8, so a loss of 9 is a safety and a loss of 7 is not.
    if (-G.YardsGained >= 100 - G.YardsToGoal) G.SafetyScored = "Y";
  }
}

// ---- 8. In-play penalty flag ----

void DecideInPlayFlag(const Snap& s) {
  GameState& G = Game;
  // The flag may already be up from the one-in-200 roll in PreSnapFoul; this can add one, about 1
  // in 100 at penalty level 10. The tests that follow take it away again, more often on short
  // kicks and late in a quarter.
  if (3 * PenaltyFactor() >= RandomRoll(300)) G.PenaltyOnPlay = "Y";
  if (s.distance < RandomRoll(20) + 15 && RandomRoll(2) == 1) G.PenaltyOnPlay = "N";
  if (G.QuarterSecondsLeft < RandomRoll(20) + 20) G.PenaltyOnPlay = "N";
  if (G.PenaltyAllowed == 0 || CollegeOvertime()) G.PenaltyOnPlay = "N";
  if (ManualEntryOn()) {
    G.PenaltyOnPlay = "N";
    G.PenaltyYards = 0;
    // The first three letters of the chosen foul become the side code, "OFF" or "DEF", that
    // PenaltyAfterPlay compares. That step does not roll a side in manual entry, so this choice
    // stands.
    if (ManualEntry.FoulListIndex > 3) {
      G.PenaltyOnPlay = "Y";
      G.PreSnapFoul = UCase(Left(ManualEntry.FoulListText, 3));
    }
  }
}

// ---- 9. Narration and synopsis ----

void BuildSynopsis(const Snap& s) {
  // Must run after BuildPlayNarration, since the blocked text uses the blocker's name set there. A
  // fumbled snap or hold gets no sentence, and the synopsis stays empty as ResetForSnap left it.
  const std::string& k = Narration.KickerName;
  const std::string d = Signed(s.distance);
  const GameCode& r = Game.FieldGoalResult;
  std::string& out = Narration.NarratorSynopsis;
  if (r == "G") {
    const int v = RandomRoll(10);
    if (v <= 2) out = k + " is good from " + d + " yards";
    else if (v <= 4) out = k + " connects from " + d + " yards";
    else if (v <= 7) out = k + " made the " + d + " yard field goal";
    else out = k + " is good from " + d;
  } else if (r == "M") {
    const int v = RandomRoll(10);
    if (v <= 2) out = k + " missed the " + d + " yard field goal";
    else if (v <= 4) out = k + " missed the " + d + " yard kick";
    else if (v <= 6) out = k + " missed the " + d + " yard attempt";
    else if (v <= 8) out = k + " missed from " + d + " yards";
    else out = k + " missed from " + d;
  } else if (r == "BK") {
    out = "the kick by " + k + " is blocked by " + Game.KickBlockerName;
  }
}

void NarrateKick(const Snap& s) {
  GameState& G = Game;
  Narration.NarrationLineSound = {};
  G.PlayCategory = 4;
  // The composition tells the snap, hold, flight and block and any run-back of a miss
  // (DescribePlaceKick), and names the blocker and the run-back's values.
  SpecialTeams.BuildPlayNarration();
  if (G.FieldGoalResult == "BK" || G.FieldGoalResult == "F") Call(Engine.ResolveFumble);
  Narration.KickerName = LastName(s.kick, s.kicker);
  // Marks the last line of the kick itself; the score, injury and warning lines are opened after
  // it.
  Narration.PlayEndLine = static_cast<int16_t>(Narration.NarrationLineCount);
  BuildSynopsis(s);
}

// ---- 10. The score after a make ----

void TellScoreAfterMake(const Snap& s) {
  if (Game.FieldGoalResult != "G") return;
  // The three points are added to a copy, because TeamScore is not raised until ApplyMake and a
  // penalty may still cancel the kick. When level, side 1 is named first.
  int score[3] = {0, Game.TeamScore[1], Game.TeamScore[2]};
  score[s.kick] += 3;
  const int lead = score[2] > score[1] ? 2 : 1;
  const int other = lead == 1 ? 2 : 1;
  OpenNarrationLine("");
  OpenNarrationLine(Location(lead) + " " + Plain(score[lead]) + " " + Location(other) + " " + Plain(score[other]));
}

// ---- 11. Kicker injury ----

void RollKickerInjury(const Snap& s) {
  GameState& G = Game;
  const int kick = s.kick, kicker = s.kicker;
  if (kicker == 0) return;
  const double games = League.SlotTeamGamesPlayed[kick];
  const PlayerSeasonStats& real = Real(kick, kicker);
  const double durability = League.SlotPlayerTraits[kick][kicker].Durability;
  // Years are stored as an offset from 1850, so an offset of 150 looks up the games per season of
  // 2000.
  const double perSeason = EraValue(Era.EraGamesPerSeason, 1, real.SeasonYearOffset + 1850);
  const double missed = std::max(0.0, games - LineOf(ReplayStatSet, kick, kicker).Games);
  // The roll rests on how many games he missed in his real season against those already missed in
  // the replay. A kicker who played at least as many games as his team's season had counts as
  // missing none.
  double realMissed = real.Games < League.RealSeasonGames[kick] ? perSeason - real.Games : 0;
  // Durability limits the absence: at 7 the cap is 3 * 1.6 = 4.8 games. Alternate reality ignores
  // his real absences and uses durability alone, again 4.8 at 7 in a 16-game season.
  realMissed = std::min(realMissed, (10 - durability) * 1.6);
  if (LeagueRules.AlternateReality == 1) realMissed = (10 - durability) * perSeason / 10;
  bool hurt = durability < 10 && missed < realMissed && RandomRoll(100) == 1;
  if (realMissed >= 1 && RandomRoll(100) == 1) hurt = true;
  // Spares about half of the injuries early in the season; once the team has played more than
  // three games, the roll of 3 cannot reach the count.
  if (RandomRoll(3) >= games && RandomRoll(2) == 1) hurt = false;
  if (LeagueRules.InjuryRate == 0 || G.FumbleResult != "N" || G.SafetyScored == "Y" || G.TouchdownScored == "Y" ||
      G.PenaltyOnPlay == "Y" || G.InternetClientActive == "Y" || G.InternetHostActive == "Y" || durability >= 10 ||
      KickerCannotBeSpared(kick, kicker, true))
    hurt = false;
  if (G.GameQuarter == 4 && RandomRoll(10000) == 1 && G.QuarterSecondsLeft < RandomRoll(900)) hurt = true;
  G.KickerInjuredOnKick = hurt ? 1 : 0;
  // In manual entry KickerInjuredOnKick keeps the rolled value, but no absence is booked or told.
  if (!hurt || ManualEntryOn()) return;

  const std::string name = LastName(kick, kicker);
  G.KickPlayInjuryFlag = 1;
  G.InjuredSide = kick;
  G.InjuredSlot = kicker;
  G.ScratchIndex = kicker;
  G.PenaltyName = name;
  OpenNarrationLine(name + " was injured on the play");
  // At least one game even if he has already missed his share. With 4.8 real games missed and 1
  // already served, 3.8 rounds to 4 and the absence is rolled from 4. The count includes this
  // game, so an n of 3 is told as this game plus 2.
  const long long span = std::max(1LL, RoundEven(realMissed - missed));
  const int n = RandomRoll(static_cast<int32_t>(std::min(span, 32000LL)));
  G.InjuryGamesOut = n;
  PickInjuryType();
  const std::string more = Signed(n - 1);
  if (n == 1) {
    OpenNarrationLine("Out this game.");
    G.InjuryNarrationText = name + " out this game.";
  } else {
    OpenNarrationLine("Out this game plus" + more + " game(s).");
    G.InjuryNarrationText = name + " out this game plus" + more + " game(s).";
    League.SlotPlayerTraits[kick][kicker].InjuryKindLetter = "o";
  }
  if (!G.GameInjuryList.empty()) G.GameInjuryList += ", ";
  G.GameInjuryList += name + "(" + TeamAbbreviation(kick) + "-" + Plain(n - 1) + ")";
  GameLine(kick, kicker).GamesOut = ToByte(static_cast<long long>(n));
  const int secs = std::max(0, G.QuarterSecondsLeft);
  G.PlayTimeText = Plain(secs / 60) + ":" + (secs % 60 < 10 ? "0" : "") + Plain(secs % 60);
  // A full report drops the line but not the injury. The count is raised before it is used as an
  // index, so lines start at 1.
  if (G.TeamInjuryReportCount[kick] < MaxInjuryReportLines) {
    ++G.TeamInjuryReportCount[kick];
    G.TeamInjuryReport[kick][G.TeamInjuryReportCount[kick]] =
        PadField(Quarter() + Clock6() + " " + TeamAbbreviation(kick) + " " + Trim(League.PlayerShortNames[kick][kicker]), 25) +
        (n == 1 ? "Out 1 Week" : "Out " + Plain(n - 1) + " Weeks");
  }
  League.CurrentTeamSlot = kick;
  League.CurrentPlayerIndex = kicker;
  WriteInjuryHistory();
}

// ---- 12. Clock ----

void RunPlayClock(const Snap& s) {
  GameState& G = Game;
  if (!Instant() && G.PenaltyOnPlay == "Y") SpecialTeams.DecideInstantReplay();
  G.ReviewingPastPlay = "N";
  ComputePlayElapsedTime();
  G.PlaySeconds = std::min<double>(G.PlaySeconds, std::max(0, G.QuarterSecondsLeft));
  PossessionSeconds(s.kick) += G.PlaySeconds;
  // Catches a warning passed during the play, for example 128 seconds before it and 118 after. A
  // warning reached before the snap has already ended the play in RunPreSnapClock.
  if (TwoMinuteWarningQuarter() && G.QuarterSecondsLeft < 121 && G.ClockBeforePlay >= 121) {
    G.FatigueBreakUpdate = 1;
    Call(Engine.UpdateFatigueMeters);
    G.FatigueBreakUpdate = 0;
    G.ClockStopped = "Y";
    G.TwoMinuteWarningInPlay = 1;
    OpenNarrationLine("Two Minute Warning");
    SetCurrentLineCode(99);
    Narration.SynopsisNotes += " , two minute warning";
  }
}

// ---- 13. The score note and the presentation ----

void NoteScoreAndShow(const Snap& s) {
  GameState& G = Game;
  if (G.FieldGoalResult == "G") {
    int score[3] = {0, G.TeamScore[1], G.TeamScore[2]};
    score[s.kick] += 3;
    // The leader is named first, and when level the side that kicked, unlike TellScoreAfterMake.
    // The points are again added to a copy.
    int first = score[1] > score[2] ? 1 : score[2] > score[1] ? 2 : s.kick;
    const int second = first == 1 ? 2 : 1;
    Narration.SynopsisNotes += " , " + Location(first) + Signed(score[first]) + ", " + Location(second) + Signed(score[second]);
  }
  Call(Engine.UpdateFatigueMeters);
  ReturnTemporarilyInjuredPlayers();
  Call(Engine.ShowPlayByPlay);
}

// ---- 14. Penalty after the play ----

// True when an enforced penalty wipes the kick out (the routine ends).
bool PenaltyAfterPlay(const Snap& s) {
  GameState& G = Game;
  // A miss that was run back, or penalty level 0, drops the flag before it can be enforced.
  if (G.MissedFieldGoalReturned == 1 || LeagueRules.PenaltyLevel == 0) G.PenaltyOnPlay = "N";
  if (G.PenaltyOnPlay == "Y") {
    if (!ManualEntryOn()) G.PreSnapFoul = RandomRoll(100) <= 75 ? "OFF" : "DEF";
    Call(Engine.CheckPlayPenalties);
  }
  const GameCode& r = G.FieldGoalResult;
  const std::string head = TeamAbbreviation(s.kick);
  if (r == "G" || r == "M" || r == "BK")
    SetSummary(head + " FG " + Narration.KickerName + Signed(s.distance) + "/" + r);
  else
    SetSummary(head);
  // A flag alone does not end the play: if the penalty was not enforced, the kick stands and goes
  // on to ApplyResult.
  if (G.PenaltyEnforced != "Y") return false;
  G.FieldGoalResult.clear();
  if (G.PreSnapFoul == "OFF" || G.PreSnapFoul == "DEF") {
    const int fouling = G.PreSnapFoul == "DEF" ? s.def : s.kick;
    SetSummary(head + " Pen:" + TeamAbbreviation(fouling));
  }
  // Everything the cancelled play gained or scored is cleared before the down is worked out, so
  // none of it counts. No attempt is booked either, because the routine ends before CountAttempt.
  G.FumbleReturnYards = 0;
  G.YardsGained = 0;
  G.FumbleResult = "N";
  G.TouchdownScored = "N";
  G.SafetyScored = "N";
  UpdateDownAndDistance();
  DecideClockStoppage();
  ResetPlayState();
  G.PlayboxState = "OFFENSE";
  OvertimeSeries();
  G.PenaltyOnPlay = "N";
  if (!Instant()) SaveGameSnapshot();
  return true;
}

// ---- 15. The result ----

void CountAttempt(const Snap& s, bool made) {
  GameState& G = Game;
  const int d = s.distance;
  ++G.TeamFieldGoalAttempts[s.kick];
  if (made) ++G.TeamFieldGoalsMade[s.kick];
  // Without a player to book, the team's totals above are still counted; only the player's line is
  // skipped.
  const int kicker = BookedPlayer(s.kick, s.kicker);
  if (kicker == 0) return;
  PlayerSeasonStats& k = GameLine(s.kick, kicker);
  PlayerTraits& t = League.SlotPlayerTraits[s.kick][kicker];
  auto up = [](uint8_t& v) { v = ToByte(static_cast<long long>(v) + 1); };
  up(k.FieldGoalsAttempted);
  t.FieldGoalAttemptYards[1] = ToInt16(static_cast<long long>(t.FieldGoalAttemptYards[1]) + d);
  if (made) {
    up(k.FieldGoalsMade);
    t.FieldGoalMadeYards[1] = ToInt16(static_cast<long long>(t.FieldGoalMadeYards[1]) + d);
    if (d > k.FieldGoalLong) k.FieldGoalLong = static_cast<decltype(k.FieldGoalLong)>(d);
  }
  // A blocked kick is an attempt but no miss: it is not counted by length.
  if (G.FieldGoalResult == "BK") return;
  // The first group has no upper limit, so a 52-yard kick is counted in both groups and a 45-yard
  // kick in the first alone.
  if (d > 39) {
    up(k.FieldGoalsAttempted40s);
    if (made) up(k.FieldGoalsMade40s);
  }
  if (d > 49) {
    up(k.FieldGoalsAttempted50Plus);
    if (made) up(k.FieldGoalsMade50Plus);
  }
}

// Has to run before ApplyMiss or ApplyMake swaps the sides, since overtime possession is marked
// for the current OffenseSide.
void CountDrivePlay() {
  GameState& G = Game;
  if (Overtime()) G.SidePossessedInOvertime[G.OffenseSide] = 1;
  ++G.DrivePlays;
  G.DriveResultText.clear();
  RebuildDriveLine();
}

// The result text must be in place before the line is closed, and callers zero the drive's plays,
// time and yards only afterwards.
void CloseDrive(const std::string& result) {
  Game.DriveResultText = result;
  CloseDriveLine();
}

void ApplyMiss(const Snap& s) {
  GameState& G = Game;
  CountAttempt(s, false);
  G.CurrentDown = 1;
  G.YardsToGo = 10;
  // Turns the spot round to the view of the side taking over. A run-back replaces it below: caught
  // with 95 yards to go and returned 30, the ball is 65 yards from the goal.
  G.YardsToGoal = static_cast<int16_t>(MissedFieldGoalSpot(G.YardsToGoal));
  if (G.MissedFieldGoalReturned == 1) {
    const int ret = G.MissedFieldGoalReturnYards;
    const bool td = G.TouchdownScored == "Y";
    SetSummary(Left(TeamAbbreviation(s.kick) + " ", 4) + "FG/M Return" + Signed(ret) + (td ? "/TD" : ""));
    G.YardsToGoal = static_cast<int16_t>(std::clamp(G.MissedFieldGoalCatchSpot - ret, 0, 99));
    const int returner = BookedPlayer(s.def, InRoster(League.KickReturners[s.def][1]));
    G.BallCarrier = returner;
    if (returner != 0) {
      PlayerSeasonStats& r = GameLine(s.def, returner);
      r.KickReturns = ToByte(static_cast<long long>(r.KickReturns) + 1);
      r.KickReturnYards = ToInt16(static_cast<long long>(r.KickReturnYards) + ret);
      if (td) r.KickReturnTouchdowns = ToByte(static_cast<long long>(r.KickReturnTouchdowns) + 1);
    }
    // The team's return line counts the run-back too, so the box's team and player lines agree.
    G.TeamKickReturns[s.def] += 1;
    G.TeamKickReturnYards[s.def] += ret;
    if (td) {
      AddPoints(s.def, 6);
      OpenScoringLine(Location15(s.def) + " TD " + LastName(s.def, returner) + Signed(ret) + " field goal return");
      StampPlayScore();
      G.PlayboxState = "EXTRAPOINT";
    }
  }
  CloseDrive("Missed Field Goal");
  DecideClockStoppage();
  G.DrivePlays = 0;
  G.DriveSecondsElapsed = 0;
  G.DriveYards = 0;
  SwapSides();
  // A run-back for a touchdown has already chosen the try, which must survive this reset.
  if (G.PlayboxState != "EXTRAPOINT") G.PlayboxState = "OFFENSE";
  if (LeagueRules.Hashmarks != 0) G.BallHash = MirrorHash(G.NextBallHash);
}

void ApplyMake(const Snap& s) {
  GameState& G = Game;
  CountAttempt(s, true);
  if (G.RedZonePlays > 0) {
    RaiseTeamTally(s.kick, &TeamMisc::RedZoneFieldGoals);
    RaiseTeamTally(s.def, &TeamMisc::RedZoneFieldGoalsAllowed);
  }
  // Points go in before the drive and scoring texts are built, as those print the score from
  // TeamScore.
  AddPoints(s.kick, 3);
  const std::string visitor = TeamAbbreviation(1) + Signed(G.TeamScore[1]);
  const std::string home = TeamAbbreviation(2) + Signed(G.TeamScore[2]);
  DecideClockStoppage();
  CloseDrive("Field Goal, " + visitor + " " + home);
  const int secs = std::max<int>(0, G.DriveSecondsElapsed);
  // Plays, yards and time: 8 plays for 45 yards in 187 seconds read "8-45-3:07". The added zero
  // keeps the seconds at two digits.
  const std::string drive = Plain(G.DrivePlays) + "-" + Plain(G.DriveYards) + "-" + Plain(secs / 60) + ":" +
                            (secs % 60 < 10 ? "0" : "") + Plain(secs % 60);
  const std::string text = MakePlayTimeText(G.GameQuarter, G.QuarterSecondsLeft) + Location15(s.kick) + " FG " +
                           Narration.KickerName + Signed(s.distance) + " (" + drive + ")";
  const int n = OpenScoringLine(text);
  // Cut and padded to 82 characters before the score is added, so the scores line up in one
  // column.
  G.ScoringLines[n] = PadField(Left(text, 82), 82) + " " + ScoreText();
  SwapSides();
  StampPlayScore();
  G.PlayboxState = "KICKOFF";
  G.CurrentDown = 1;
  G.YardsToGo = 10;
  // Comes after the kickoff is chosen, because college and high-school overtime replace it with a
  // new series from the fixed spot.
  OvertimeSeries();
}

// A blocked or fumbled kick: the loose ball's end as the fumble routine left it.
void ApplyLooseBall(const Snap& s) {
  GameState& G = Game;
  const bool blocked = G.FieldGoalResult == "BK";
  if (blocked) {
    CountAttempt(s, false);
    SetSummary(TeamAbbreviation(s.kick) + " FG blk/" + G.KickBlockerName);
  } else {
    SetSummary(TeamAbbreviation(s.kick) + " FG fumbled");
  }
  // The recovery is read into locals before the down is updated, so the scoring text rests on the
  // fumble as it was resolved.
  const bool defenseBall = G.FumbleResult == "D";
  const int recoverer = InRoster(G.FumbleRecovererSlot);
  const int recoverSide = defenseBall ? s.def : s.kick;
  UpdateDownAndDistance();
  DecideClockStoppage();
  CloseDrive(blocked ? "Blocked Field Goal" : "Fumbled FG Attempt");
  if (G.TouchdownScored == "Y") {
    AddPoints(recoverSide, 6);
    OpenScoringLine(FumbleReturnText(recoverSide, LastName(recoverSide, recoverer), G.FumbleReturnYards));
    StampPlayScore();
    // The scoring side becomes the offence whichever side recovered, so that it is the one to
    // attempt the try.
    G.OffenseSide = static_cast<uint16_t>(recoverSide);
    G.DefenseSide = static_cast<uint16_t>(recoverSide == 1 ? 2 : 1);
  } else if (G.SafetyScored == "Y") {
    // The kicking side lost the ball behind its own goal line: two points for the defence
    // and a free kick by the kicking side from its 20.
    AddPoints(s.def, 2);
    ++G.TeamSafeties[s.def];
    G.PlayTimeText = MakePlayTimeText(G.GameQuarter, G.QuarterSecondsLeft);
    WriteSafetyLine(s.def, defenseBall ? LastName(s.def, recoverer) : "");
    G.OffenseSide = static_cast<uint16_t>(s.kick);
    G.DefenseSide = static_cast<uint16_t>(s.def);
    G.YardsToGoal = 80;
    G.PlayboxState = "PUNT";
  }
  G.DrivePlays = 0;
  G.DriveSecondsElapsed = 0;
  G.DriveYards = 0;
}

void ApplyResult(const Snap& s) {
  GameState& G = Game;
  // SetNextSituation makes the same test again after AdvanceQuarter, so whether a second swap
  // follows depends on the quarter and clock which that call leaves.
  if (ManualEntryOn() && G.QuarterSecondsLeft == 0 && (G.GameQuarter == 2 || G.GameQuarter >= 4)) SwapSides();
  CountDrivePlay();
  const GameCode& r = G.FieldGoalResult;
  G.PlayboxState = "OFFENSE";
  if (r == "M") ApplyMiss(s);
  else if (r == "G") ApplyMake(s);
  else if (r == "BK" || r == "F") ApplyLooseBall(s);
  if (r == "BK") CreditKickBlock(s.def);
}

// ---- 16. Next situation ----

void SetNextSituation(const Snap& s) {
  GameState& G = Game;
  G.NewSeriesFlag = "Y";
  // Placed first because it sets a normal series; the half-time kickoff and the try after a
  // touchdown below must be able to override it.
  OvertimeSeries();
  if (G.OffensePlayCall == "STARTHALF") {
    G.PlayboxState = "KICKOFF";
    G.CurrentDown = 1;
    G.YardsToGo = 10;
    // The side that received in the first half now kicks off. If the stored sides are unusable,
    // SideOr is given 1 and 2 to fall back on.
    G.OffenseSide = static_cast<uint16_t>(SideOr(G.FirstHalfReceiver, 1));
    G.DefenseSide = static_cast<uint16_t>(SideOr(G.FirstHalfKicker, 2));
  }
  if (G.TouchdownScored == "Y") G.PlayboxState = "EXTRAPOINT";
  G.PenaltyOnPlay = "N";
  G.PenaltyYards = 0;
  SelectPlayFormations();
  if (Overtime() || G.QuarterSecondsLeft < 165) AdvanceQuarter();
  if (FilmPlayRecord* film = CurrentFilmRecord()) {
    film->Scores[1] = ToByte(static_cast<long long>(G.TeamScore[1]));
    film->Scores[2] = ToByte(static_cast<long long>(G.TeamScore[2]));
  }
  // Carries out the injury RollKickerInjury noted. ResetForSnap clears both fields at the start of
  // a play, so this does nothing unless someone was hurt.
  if (G.ScratchIndex > 0 && G.InjuredSide > 0) {
    G.KickPlayInjuryFlag = 1;
    League.CurrentTeamSlot = G.InjuredSide;
    League.CurrentPlayerIndex = G.InjuredSlot;
    SpecialTeams.ApplyPlayerInjury();
  }
  if (ManualEntryOn() && G.QuarterSecondsLeft == 0 && (G.GameQuarter == 2 || G.GameQuarter >= 4)) SwapSides();
  if (CollegeOrHighSchoolOvertime() && G.OvertimePossessionCount[1] == G.OvertimePossessionCount[2]) SwapSides();
  if (!Instant()) SaveGameSnapshot();
  if (Session.CoachType[1] == "C" && Session.CoachType[2] == "C" && !Instant()) SpecialTeams.UpdateNowPlayingBox();
  (void)s;
}

}  // namespace

// From 30 yards out the kick is 47 yards, or 48 under rules after 2007; with the posts on the goal
// line it is 37 or 38.
int FieldGoalLength(int yardsToGoal) {
  int d = yardsToGoal + (Trim(LeagueRules.GoalpostLocation) == "GOALLINE" ? 7 : 17);
  if (LeagueRules.RulesYear > 2007) ++d;
  return d;
}

// Answers in yards to goal for the side taking over. From 30 yards out "LINE" gives 70 and "20"
// gives 80; the remaining rule gives 63, or 62 after 2007. The limit of 80 brings a miss from 10
// yards out, 82 by that last sum, back to the new offence's own 20.
int MissedFieldGoalSpot(int yardsToGoal) {
  const std::string rule = Trim(LeagueRules.FieldGoalMissLine);
  int spot;
  if (rule == "LINE") spot = 100 - yardsToGoal;
  else if (rule == "20") spot = 80;
  else spot = std::max(20, 100 - yardsToGoal - (LeagueRules.RulesYear > 2007 ? 8 : 7));
  return std::clamp(spot, 0, 80);
}

void RunFieldGoalPlay() {
  SettleSnapOptions();
  GameState& G = Game;
  Snap s;
  s.kick = OffSide();
  s.def = DefSide();
  s.kicker = InRoster(League.FieldGoalKicker[s.kick]);
  s.holder = InRoster(League.HolderPlayer[s.kick]);
  s.snapper = InRoster(League.LongSnapperPlayer[s.kick]);
  // 1. Preparation.
  if (!Instant()) {
    AutoSaveGameSnapshots();
    CurrentGameScreen().ExpandShownFieldForVideo();
  }
  CountRedZoneArrival(s);
  ResetForSnap(s);
  NameTheKickingUnit(s);
  s.distance = FieldGoalLength(G.YardsToGoal);
  G.FieldGoalDistance = s.distance;
  ZeroKickerYardCounts(s);
  WriteAnalysisEntries(s);
  // 2. Opening narration.
  TellOpening(s);
  // 3. Pre-snap clock.
  if (!RunPreSnapClock(s)) return;
  // 4. Snap set-up.
  SetUpSnap(s);
  // 5. Pre-snap foul: no kick, the foul enforced, the next situation set.
  if (PreSnapFoul(s)) {
    SetNextSituation(s);
    return;
  }
  // 6. Fakes and broken plays go to the scrimmage driver.
  if (HandOverFakeOrBrokenPlay(s)) return;
  // 7 to 9. The kick, the flag, the narration.
  Kick(s);
  // The formula works the distance out anew, so the copy is refreshed before the narration,
  // summaries and statistics use it.
  s.distance = G.FieldGoalDistance;
  DecideInPlayFlag(s);
  NarrateKick(s);
  TellScoreAfterMake(s);
  // 11. Kicker injury.
  RollKickerInjury(s);
  // 12, 13. Clock and presentation.
  RunPlayClock(s);
  NoteScoreAndShow(s);
  // 14. Penalty after the play.
  if (PenaltyAfterPlay(s)) return;
  // 15, 16. The result and the next situation.
  ApplyResult(s);
  SetNextSituation(s);
}

}  // namespace gv
