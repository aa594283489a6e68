/*
 * Takes a finished play through its closing steps, all on the shared Game state and Narration
 * notes. RunClosingFromStart does the period ends and the presentation, then passes to
 * RunClosingFromClockAndPenalty, which goes on to RunClosingFromNextState unless the game is
 * already over. Entering further down skips the earlier steps. The order carries meaning:
 * penalties come before the review because a penalized play loses its challenge, and statistics
 * and downs are booked only once the ruling is final. Period and score notes can be asked for from
 * several places, since flags in Game let each through once per play.
 */
#include "engine/ClosingPhase.h"
#include "engine/LineScore.h"

#include <algorithm>
#include <string_view>

#include "session/GameScreen.h"
#include "engine/DownAndDistance.h"
#include "engine/InjuryEvents.h"
#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/FilmRecord.h"
#include "engine/GameSnapshot.h"
#include "engine/GameUi.h"
#include "engine/HashMark.h"
#include "engine/PlayClock.h"
#include "engine/PlayLines.h"
#include "engine/PlayLog.h"
#include "engine/Quarters.h"
#include "engine/SnapHelpers.h"
#include "engine/formulas/SnapCalls.h"
#include "session/PeerMessages.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "stats/PlayStatistics.h"

namespace gv {

using namespace snap;

namespace {

std::string Points(int side) { return Str(static_cast<long long>(Score(side))); }

// The call lists are views, so each call is matched on its length before its bytes.
using namespace std::string_view_literals;

// FUMBLE-FG is not in this list, though the tempo reset in PeriodEndsAndPresentation does include
// it. The answer decides whether WrapUpScrimmagePlay sends the play box back to OFFENSE.
bool FakeKickCall() {
  return CodeIsOneOf(Game.OffensePlayCall,
                 {"FAKERUN"sv, "FAKEPASS"sv, "FAKERUN-HOLDER"sv, "FAKEPASS-HOLDER"sv, "FAKERUN-KICKER"sv});
}

// Gaining exactly the distance is not short: fourth and 3 with 3 yards gives false.
// ClockAndPenalties tests that tie separately, together with the measurement.
bool ShortOfLineOnFourth() { return Game.CurrentDown == 4 && Game.YardsGained < Game.YardsToGo; }

// Adds the seconds to the offence's possession time and to the current drive. An invalid side
// books neither; a team number outside the table skips the possession time but still lengthens the
// drive.
void ChargeSeconds(double seconds) {
  if (!ValidSide(Game.OffenseSide)) return;
  const int team = League.SlotTeamNumber[Game.OffenseSide];
  if (team >= 1 && team <= MaxTeamNumber) League.TeamMiscRecords[team].TimeOfPossession[1] += seconds;
  Game.DriveSecondsElapsed = ToInt16(Game.DriveSecondsElapsed + seconds);
}

// ---- Period ends and presentation ----

void RunOutEarlyQuarter() {
  const int q = Game.GameQuarter, left = Game.QuarterSecondsLeft;
  if ((q != 1 && q != 3) || Game.PlayCategory >= 2 || left <= 0) return;
  // The limit is drawn from 8 to 14 seconds, so 8 or fewer left passes this test whatever the roll
  // and 15 or more never does. With 11 left, a roll of 4 or higher lets the quarter run out.
  if (left > RandomRoll(7) + 7) return;
  // A failed fourth down, a flag, a pre-snap foul or an injury whose stoppage was not waived keeps
  // the remaining time on the clock.
  if (ShortOfLineOnFourth() || Game.PenaltyOnPlay == "Y" || Game.PreSnapFoul != "N" ||
      (Game.InjuryOnPlay == "Y" && Game.InjuryStoppageWaived != 1))
    return;
  // The play is made to use up the whole remainder. With 9 left this leaves PlaySeconds 9 and the
  // clock at 0, so the caller's later clock tests (0 - 9 <= 1 and 9 >= 0) both treat the period as
  // finished.
  Game.PlaySeconds = left;
  ChargeSeconds(left);
  Game.QuarterSecondsLeft = 0;
  AddNarrationLine("end of the quarter", 0);
  AddPeriodEndNote();
  AppendScoreLine();
}

bool ClockEventOrNoPlay() { return Game.ClockEventStoppedPlay == 1 || Game.OffensePlayCall == "NO-PLAY"; }

// RunOutEarlyQuarter has to come first because the tests after it read the clock and the play
// length it may change. Narration lines and notes are added before ShowPlayByPlay.
void PeriodEndsAndPresentation() {
  RunOutEarlyQuarter();
  // With at most one second remaining after the play, the flag is dropped before ClockAndPenalties
  // would enforce it. Only a fight foul can raise PenaltyOnPlay again there, ahead of its penalty
  // check.
  if (Game.QuarterSecondsLeft - Game.PlaySeconds <= 1) {
    Game.PenaltyOnPlay = "N";
    Narration.FlagNarrationLine = 0;
  }
  if (Game.GameQuarter == 2 && Game.QuarterSecondsLeft == 0 && !ClockEventOrNoPlay()) {
    AddNarrationLine("end of the first half", 99);
    AddPeriodEndNote();
    // AddPeriodEndNote normally adds the score itself, and this call then does nothing. It matters
    // when that note was refused: with 25 characters of notes the period text is over its limit of
    // 20, but the score still fits under its limit of 30.
    AppendScoreLine();
  }
  // A tied fourth quarter gets no closing line, since play can go on into overtime.
  if (Game.GameQuarter == 4 && Game.QuarterSecondsLeft == 0 && Score(1) != Score(2) && !ClockEventOrNoPlay()) {
    AddNarrationLine("Game Over", 99);
    Narration.SynopsisNotes += " , game over";
    AppendScoreLine();
  }
  if (CodeIsOneOf(Game.OffensePlayCall,
              {"FAKEPASS-HOLDER"sv, "FAKERUN-KICKER"sv, "FAKERUN-HOLDER"sv, "FUMBLE-FG"sv, "FAKERUN"sv, "FAKEPASS"sv})) {
    // Both copies are cleared; resetting only one would leave the earlier pace in the other.
    Game.OffenseTempo = 0;
    Game.SavedOffenseTempo = 0;
  }
  if (Game.FacemaskLineIndex > 0 && Game.PenaltyOnPlay != "Y") {
    Game.FacemaskNotCalled = 1;
    // One roll picks the wording: 1 or 2 the first, 3 or 4 the second, and 5 to 10 the third, so
    // the last comes up six times in ten.
    const int r = RandomRoll(10);
    AddNarrationLine(r <= 2 ? "no facemask flag" : r <= 4 ? "no flag on the facemask" : "the refs missed that facemask", 0);
    if (RandomRoll(2) == 1) AddNarrationLine("the " + Location(Game.OffenseSide) + " bench is furious!", 0);
  }
  // This also prepares the picked-up flag further down, which requires FlagNarrationLine to be 0.
  if (Game.PreSnapFoul == "N") Narration.FlagNarrationLine = 0;
  if (!Instant()) {
    Engine.BuildPlayPlayerNotes();
    Engine.BuildNarratorSynopsis();
  }
  if (Game.PlaySeconds >= Game.QuarterSecondsLeft) {
    AddPeriodEndNote();
    AppendScoreLine();
  }
  // Copied now because ClockAndPenalties may set EndedOutOfBounds to "N" for a penalty.
  Game.LastPlayOutOfBounds = Game.EndedOutOfBounds;
  if (RandomRoll(20) == 1) RuleInjuredPlayerOut();
  // Counted after the injury ruling. The picked-up flag needs 4 to 14 lines, and its one-in-300
  // roll stands first in the condition, so it is drawn on each pass; moving it behind the other
  // tests would shift the later dice.
  const int lines = Narration.NarrationLineCount;
  if (RandomRoll(300) == 1 && Game.PreSnapFoul == "N" && Game.PenaltyOnPlay != "Y" && Narration.FlagNarrationLine == 0 &&
      lines > 3 && lines < 15)
    AddPickedUpFlagLine();
  // The hash mark of the next snap is a game value: it is set at every speed.
  SetBallHashMark();
  // Read while OffenseSide still names the team that ran the play; AfterReview can swap the sides.
  Game.PreviousQuarterback = OffenseSlotPlayer(6);
  Engine.ShowPlayByPlay();
  // The display above still had this play's own hash mark and picked-up flag, so both are replaced
  // only after it.
  Game.BallHash = Game.NextBallHash;
  Game.FlagPickedUp = 0;
  if (SameCode(Game.OffensePlayCall, "QBKNEEL")) {
    Game.OffenseTempo = 3;
    Game.SavedOffenseTempo = 3;
  }
}

// ---- Clock, penalties and the end-zone safety ----

std::string PenaltySummary(int penalizedSide) {
  // The offence's abbreviation comes first, then the penalized side's, so a foul by the offence
  // shows the same one twice. The sign of the yards is dropped: -10 for holding reads "AAA AAA Pen
  // 10(Holding)".
  return Abbreviation(Game.OffenseSide) + " " + Abbreviation(penalizedSide) + " Pen " +
         Trim(Str(static_cast<long long>(std::abs(Game.PenaltyYards)))) + "(" + Game.PenaltyName + ")";
}

// The points are added first because StampPlayScore and the end of the scoring line both read the
// new total. The summary field receives the score separately from the scoring list.
void EndZoneHoldingSafety() {
  const int def = Game.DefenseSide;
  AddScoredPoints(Game, def, 2);
  // At least 1, so the roll has a range and names a real lineup slot even when the formation
  // counts no linemen. If that slot holds no valid player, the team safety still counts but no
  // player is credited and the name stays blank.
  const int linemen = std::max(1, DefenseLinemen());
  const int player = DefenseSlotPlayer(RandomRoll(linemen));
  if (ValidRosterSlot(player)) League.SlotPlayerStats[GameStatSet][def][player].Safeties += 1;
  Game.TeamSafeties[def] += 1;
  // Once the list is full the count stops growing, so a further score overwrites the last line
  // instead of writing past the array.
  if (Game.ScoringLineCount < MaxScoringLines) Game.ScoringLineCount += 1;
  const int n = std::max(1, Game.ScoringLineCount);
  Game.ScoringLineFilmRecord[n] = Game.FilmRecordCount;
  Game.PlayTimeText = PadField(Str(static_cast<long long>(Game.GameQuarter)) + RightJustify(ClockText(Game.QuarterSecondsLeft), 6), 8) + " ";
  const std::string last = ValidRosterSlot(player) ? RTrim(League.PlayerLastNames[def][player]) : "";
  std::string line = Game.PlayTimeText + Location(def) + " Safety " + last + " (" + Game.PenaltyKindText + ")";
  StampPlayScore();
  const std::string score = RightJustify(Trim(Str(static_cast<long long>(Score(1)))), 2) + "-" + Trim(Points(2));
  // Cutting and then padding the text to 82 starts the score in the same column on each line,
  // however long the name or penalty is.
  Game.ScoringLines[n] = PadField(Left(line, 82), 82) + " " + score;
}

// Expects PreSnapFoul to be OFFPRE or DEFPRE, as the caller checks; anything but OFFPRE is charged
// to the defence. The two film lines replace what the record would show, while the log summary is
// written even without a film record.
void PreSnapFoulFilmAndSummary() {
  const bool offense = Game.PreSnapFoul == "OFFPRE";
  const int penalized = offense ? Game.OffenseSide : Game.DefenseSide;
  if (FilmPlayRecord* film = CurrentFilmRecord()) {
    film->LineCount = 2;
    film->Lines[1] = "Penalty " + Location(penalized);
    film->Lines[2] = Game.PenaltyName + " " + Str(static_cast<long long>(std::abs(Game.PenaltyYards))) + " yards";
  }
  CurrentPlayLogEntry().Summary = PenaltySummary(penalized);
}

void ClockAndPenalties() {
  if (Game.PlayerReturnAnnounced == 1) {
    CurrentGameScreen().RedrawField();
    CurrentGameScreen().RefreshGameScreen();
    // The returned player's match-ups are the game's (the next snap's coaches read them),
    // so they are rebuilt at every speed; only the drawing waits for a shown game.
    Engine.AssignCoverageMatchups();
  }
  // A fight becomes an ordinary penalty before the clock and penalty steps read these fields. Its
  // codes have three letters, which keeps them apart from OFFPRE and DEFPRE in the length test
  // below.
  if (Game.FightFoulOnPlay == 1) {
    Game.PenaltyOnPlay = "Y";
    Game.PreSnapFoul = Game.FightSide == Game.DefenseSide ? "DEF" : "OFF";
  }
  // A gain of exactly the distance stops the clock unless the measurement was "GOOD": third and 4
  // with 4 yards stops it, with 5 yards this line leaves it alone.
  if (ShortOfLineOnFourth() || (Game.YardsGained == Game.YardsToGo && Game.MeasurementResult != "GOOD"))
    Game.ClockStopped = "Y";
  DecideClockStoppage();
  if (Game.PenaltyOnPlay == "Y") Engine.CheckPlayPenalties();
  // A foul before the snap replaced the play: there was no run, pass or catch to book, and no
  // result to challenge. The foul's choosers start each draw from a standing play, so this is
  // settled once they are done.
  if (Game.PreSnapFoul == "OFFPRE" || Game.PreSnapFoul == "DEFPRE") Game.PlayStands = "N";
  if (ManualEntryOn() && (Game.PreSnapFoul.size() > 3 || Game.PenaltyOnPlay == "Y")) Engine.ShowPlayByPlay();
  if (Game.EndZoneHoldingSafety == 1) EndZoneHoldingSafety();
  if (Game.PreSnapFoul == "OFFPRE" || Game.PreSnapFoul == "DEFPRE") PreSnapFoulFilmAndSummary();
  // A penalty added to a play that gained at least a yard keeps the play's own summary. Otherwise
  // the sign tells whose foul it was: -10 is the offence's, 5 the defence's, and 0 is shown as
  // offsetting.
  if (Game.PenaltyOnPlay == "Y" && (Game.PenaltyAddedToPlay != "Y" || Game.YardsGained < 1)) {
    Game.EndedOutOfBounds = "N";
    if (Game.PenaltyYards < 0) CurrentPlayLogEntry().Summary = PenaltySummary(Game.OffenseSide);
    else if (Game.PenaltyYards > 0) CurrentPlayLogEntry().Summary = PenaltySummary(Game.DefenseSide);
    else CurrentPlayLogEntry().Summary = Abbreviation(Game.OffenseSide) + " Pen/Offset";
  }
}

// ---- Review, statistics and down and distance ----

void RecordPlay() {
  // A play that does not stand books no statistics, yet the down and distance are still updated.
  if (Game.PlayStands == "Y") UpdatePlayStats();
  UpdateDownAndDistance();
}

// Starts from yes and lets later rules overrule earlier ones, so their order matters. It is more
// than a question: it may replace ChallengeSuccessChance, which the review then rolls against, so
// calling it twice for one play would change the odds.
bool ComputerWantsChallenge() {
  GameState& g = Game;
  const bool offenseChallenges = g.ChallengingSide == g.OffenseSide;
  bool yes = true;
  // The bar is drawn from 11 to 25: a chance of 10 or less fails it, 25 or more passes.
  if (g.ChallengeSuccessChance < RandomRoll(15) + 10) yes = false;
  // An offence that lost the ball challenges even on a poor chance, except on fourth down short of
  // the line, where winning the ball back would not earn a first down.
  if (offenseChallenges && g.FumbleResult == "D" && (g.YardsGained >= g.YardsToGo || g.CurrentDown < 4)) yes = true;
  if (offenseChallenges && g.PassResult == "I") yes = true;
  // Eight times in ten the chance is redrawn as 1 to 20 for these plays, whatever it was. A spot
  // challenge on first or second down is then refused below, where the bar is at least 71.
  if (RandomRoll(10) < 9 && (g.BoothReview == "Y" || g.TouchdownScored == "Y" || g.PassResult == "I" || g.FumbleResult != "N"))
    g.ChallengeSuccessChance = RandomRoll(20);
  const bool spot = g.ChallengeableCall == "FIRSTDOWN-BALL-SPOT";
  if (spot && g.CurrentDown < 3 && g.ChallengeSuccessChance < RandomRoll(20) + 70) yes = false;
  // Before the fourth quarter the bar rises to between 91 and 100. A chance of 85 on second down
  // is refused in the third quarter, but in the fourth it passes the previous line on rolls up to
  // 15.
  if (spot && g.GameQuarter < 4 && g.CurrentDown < 3 && g.ChallengeSuccessChance < RandomRoll(10) + 90) yes = false;
  if (offenseChallenges && (g.ChallengeableCall == "CATCH-NOT-DROPPED" || g.ChallengeableCall == "CATCH-NOT-TRAPPED") &&
      g.FumbleResult != "N" && g.TouchdownScored != "Y" && g.CurrentDown >= 3 && g.PassDepth < g.YardsToGo)
    yes = false;
  return yes;
}

// ChallengeableCall steers the method: filters empty it step by step, and a call still standing
// goes to review. Each path reaches RecordPlay exactly once: with no call, after a computer coach
// declines, or after the verdict. A new path must keep to that or the play is booked twice or not
// at all.
void ReviewAndRecord() {
  GameState& g = Game;
  if (LeagueRules.ReplayChallenges != 0 && !ManualEntryOn()) Engine.SetChallengeableCall();
  // Any earlier value is discarded here; the booth flag is decided again from the clock and the
  // league rules below.
  g.BoothReview = "N";
  const std::string& c = g.OffensePlayCall;
  if (g.PreSnapFoul != "N" || g.QuarterSecondsLeft < 30 || g.PlayCanceled == 1 || g.PenaltyOnPlay == "Y" ||
      g.GameQuarter >= 5 ||
      CodeIsOneOf(c, {"BADSNAP"sv, "FUMBLEPUNT"sv, "FUMBLEPUNT-RUN"sv, "NO-PLAY"sv, "QBKNEEL"sv, "SPIKE"sv}))
    g.ChallengeableCall.clear();
  if (!g.ChallengeableCall.empty()) {
    if ((g.QuarterSecondsLeft < 121 && g.GameQuarter == 2) || g.GameQuarter >= 4) g.BoothReview = "Y";
    if (LeagueRules.ScoringPlaysBoothReplay != 0 && g.TouchdownScored == "Y") g.BoothReview = "Y";
    if (LeagueRules.TurnoverPlaysBoothReplay != 0 && (g.FumbleResult == "D" || g.PassResult == "I")) g.BoothReview = "Y";
  }
  if (SameCode(c, "TIME-OFFENSE") || g.DefensiveCall == "TIME-DEFENSE" || g.EndZoneHoldingSafety == 1)
    g.ChallengeableCall.clear();
  if (g.ChallengeableCall.empty()) g.BoothReview = "N";
  // Set before RecordPlay reads PlayStands, so a canceled play adds no statistics.
  if (g.PlayCanceled == 1) g.PlayStands = "N";
  if (g.ChallengeableCall.empty()) RecordPlay();
  // Saved ahead of the DELAY branch, which sets the tempo to 0; otherwise the saved pace would be
  // lost with it.
  if (g.ClockStopped == "Y") g.SavedOffenseTempo = g.OffenseTempo;
  if (SameCode(c, "DELAY")) {
    g.OffenseTempo = 0;
    g.NoHuddleOn = "N";
    g.ClockStopped = "Y";
  }
  const bool computerChallenger = ValidSide(g.ChallengingSide) && RTrimView(Session.CoachType[g.ChallengingSide]) == "C"sv;
  // ComputerWantsChallenge stands last because it draws dice and may change the success chance,
  // which must happen only for a live call by a computer coach.
  if (!g.ChallengeableCall.empty() && computerChallenger && !ManualEntryOn() && !ComputerWantsChallenge()) {
    RecordPlay();
    g.ChallengeableCall.clear();
  }
  if (!g.ChallengeableCall.empty()) {
    GameUi& ui = CurrentGameUi();
    // The possible interceptor is named before the question, at every speed.
    if (SameCode(g.ChallengeableCall, "POSSIBLE-INTERCEPTION")) {
      Engine.FindInterceptor();
      const int d = g.InterceptorSlot;
      g.InterceptorName = ValidRosterSlot(d) && ValidSide(g.DefenseSide) ? RTrim(League.PlayerLastNames[g.DefenseSide][d]) : "";
    }
    if (!BothComputerCoaches()) {
      // The window settles the review itself (or the challenge is cancelled); a headless
      // answer is applied here.
      const ReplayVerdict verdict = ui.ShowReplayChallenge();
      if (verdict == ReplayVerdict::Won) CurrentGameScreen().ChallengeWin();
      else if (verdict == ReplayVerdict::Lost) CurrentGameScreen().ChallengeLose();
      CurrentGameScreen().RedrawField();
    } else {
      // With a chance of 60, rolls 1 to 60 win and 61 to 100 lose.
      if (RandomRoll(100) > g.ChallengeSuccessChance) CurrentGameScreen().ChallengeLose();
      else CurrentGameScreen().ChallengeWin();
    }
    // Booked after the verdict, so the statistics and downs follow the ruling as it now stands.
    RecordPlay();
  }
  if (!g.ChallengeableCall.empty()) Engine.RecordChallengeOutcome();
}

// False means the game is over, and the caller then skips the next play-box state.
bool AfterReview() {
  GameState& g = Game;
  if (g.GameOver == "Y") return false;
  // Both sides are exchanged together because WrapUpScrimmagePlay derives OffenseSide from
  // DefenseSide; changing the offence alone would be undone there.
  if (g.SafetyScored == "Y" && g.KickResultCode == "BK") std::swap(g.OffenseSide, g.DefenseSide);
  if (g.InjuryOnPlay == "Y") {
    CurrentGameScreen().RedrawField();
    CurrentGameScreen().RefreshGameScreen();
    g.InjuryOnPlay = "N";
    g.InjuredSlot = 0;
    g.InjuredSide = 0;
    g.InjuryGamesOut = 0;
  }
  if (g.InternetHostActive == "Y") CurrentPeerMessages().SendStatsUpdate();
  return true;
}

// ---- Next play-box state ----

void WriteSafetyDriveLine() {
  GameState& g = Game;
  // Set even when the drive count names no valid row, in which case only the table line is
  // skipped.
  g.DriveResultText = "Safety, " + Abbreviation(1) + Points(1) + " " + Abbreviation(2) + Points(2);
  const int n = g.DriveLineCount;
  if (n < 1 || n > MaxDriveLines) return;
  std::string head = " " + std::to_string(g.DriveStartQuarter) + " " +
                     PadField(OffenseTeam().LocationName, 15) + " " + PadField(g.DriveStartSpot, 6) + " " +
                     RightJustify(Trim(Str(static_cast<long long>(g.DrivePlays))), 2) + " plays " + "-" +
                     RightJustify(Trim(Str(static_cast<long long>(g.DriveYards))), 3) + " yds ";
  // The head's fields add up to exactly 44 characters with a one-digit quarter, two-digit plays
  // and three-character yards; anything longer is cut so the clock and result columns stay in
  // line.
  g.DriveLines[n] = PadField(Left(head, 44), 44) + " " + PadField(g.DriveClockText, 7) + " " + PadField(g.DriveResultText, 35);
}

// Applies only under overtime rule 3 and leaves the field alone after a touchdown. It opens the
// overtime, then closes it when the play decided matters: the offence leads 23-20 on a run or pass
// after both sides had the ball, or it trails 20-23 and throws an interception.
void OvertimeStillOpenCheck() {
  GameState& g = Game;
  if (g.TouchdownScored == "Y" || g.GameQuarter < 5 || CollegeRules()) return;
  const int rule = RegularSeasonOvertime() ? LeagueRules.ProOvertime : LeagueRules.ProPlayoffOvertime;
  if (rule != 3) return;
  g.OvertimeStillOpen = 1;
  const bool bothHadBall = g.SidePossessedInOvertime[1] == 1 && g.SidePossessedInOvertime[2] == 1;
  const int lead = OffenseScore() - DefenseScore();
  if ((bothHadBall && (IsRun() || IsPass()) && lead > 0) || (g.PassResult == "I" && lead < 0) ||
      ((IsRun() || IsPass()) && g.FumbleResult == "D" && lead < 0) || (g.PlayCategory == 3 && lead < 0))
    g.OvertimeStillOpen = 0;
}

}  // namespace

void AddPeriodEndNote() {
  if (Game.PlayboxState.rfind("EXTRA", 0) == 0 || Narration.SynopsisNotes.size() > 20 || Game.PeriodEndNoteAdded == 1) return;
  // Marked before the quarter is looked at, so in the fourth quarter or overtime only the score is
  // added, and the note still counts as given.
  Game.PeriodEndNoteAdded = 1;
  if (Game.GameQuarter == 1) Narration.SynopsisNotes += " , end of the first quarter";
  if (Game.GameQuarter == 2) Narration.SynopsisNotes += " , end of the first half";
  if (Game.GameQuarter == 3) Narration.SynopsisNotes += " , end of the third quarter";
  AppendScoreLine();
}

void AppendScoreLine() {
  if (Game.ScoreNoteAdded == 1) return;
  // Marked before the length test, so notes that are too long use up this play's turn and a later
  // call adds nothing.
  Game.ScoreNoteAdded = 1;
  if (Narration.SynopsisNotes.size() > 30) return;
  const int leader = Score(2) > Score(1) ? 2 : 1;
  const int other = OtherSide(leader);
  Narration.SynopsisNotes += " , " + Location(leader) + Points(leader) + ", " + Location(other) + Points(other);
}

void AddPickedUpFlagLine() {
  Game.FlagPickedUp = 1;
  // Drawn before the message is added, so the flag belongs to one of the lines already there; the
  // minimum of 1 covers an empty narration.
  Narration.FlagNarrationLine = static_cast<int16_t>(RandomRoll(std::max<int>(1, Narration.NarrationLineCount)));
  AddNarrationLine("they'll pick up the flag, no penalty", 99);
}

void StampPlayScore() {
  int entry = Game.PlayLogCount;
  // With 12 entries and a full clock the score goes to entry 11. The clamp keeps an empty log at
  // entry 1.
  if (Game.QuarterSecondsLeft == QuarterLength()) entry -= 1;
  entry = std::clamp(entry, 1, MaxPlayLogEntries);
  Game.PlayLog[entry].Score = Trim(Points(1)) + "-" + Trim(Points(2));
}

void WrapUpScrimmagePlay() {
  GameState& g = Game;
  // A fake kick that scores keeps the try it earned.
  if (FakeKickCall() && g.TouchdownScored != "Y") g.PlayboxState = "OFFENSE";
  if (ValidSide(g.DefenseSide)) g.OffenseSide = static_cast<uint16_t>(OtherSide(g.DefenseSide));
  Engine.OfferDefenseTimeoutOption();
  ResetPlayState();
  if (!Instant()) {
    // The snapshot follows ResetPlayState, so it holds the state between plays.
    Game.SavedGameLabel.clear();
    SaveGameSnapshot();
  }
  if (BothComputerCoaches()) {
    CurrentGameScreen().RedrawField();
    if (g.QuarterSecondsLeft > 850) CurrentGameScreen().RefreshGameScreen();
  }
  // Only a pending kickoff is replaced by a first down at the 25 or the 10; under the remaining
  // rules it stays a kickoff.
  if (g.GameQuarter >= 5 && g.PlayboxState == "KICKOFF") {
    if (CollegeRules()) {
      g.CurrentDown = 1;
      g.YardsToGo = 10;
      g.YardsToGoal = 25;
      g.PlayboxState = "OFFENSE";
    } else if (LeagueRules.HighSchool != 0) {
      g.CurrentDown = 1;
      g.YardsToGo = 10;
      g.YardsToGoal = 10;
      g.PlayboxState = "OFFENSE";
    }
  }
  if (!g.ChallengeableCall.empty() && g.InternetHostActive == "Y") Engine.SetPlaybox();
}

void RunClosingFromStart() {
  PeriodEndsAndPresentation();
  RunClosingFromClockAndPenalty();
}

void RunClosingFromClockAndPenalty() {
  ClockAndPenalties();
  ReviewAndRecord();
  if (!AfterReview()) {
    WrapUpScrimmagePlay();
    return;
  }
  RunClosingFromNextState();
}

void RunClosingFromNextState() {
  GameState& g = Game;
  const bool safety = g.SafetyScored == "Y";
  // Ends the game at once, without the drive line or the wrap-up.
  if (safety && g.GameQuarter >= 5) {
    g.GameOver = "Y";
    return;
  }
  if (!safety) {
    const std::string& c = g.OffensePlayCall;
    g.PlayboxState = SameCode(c, "STARTHALF") ? "KICKOFF" : SameCode(c, "KICKOFF") ? "KICKRETURN" : "OFFENSE";
  } else {
    WriteSafetyDriveLine();
    // Eighty yards to go is the kicking team's own 20, where the free kick after a safety is
    // taken.
    g.YardsToGoal = 80;
    g.PlayboxState = "PUNT";
  }
  OvertimeStillOpenCheck();
  const bool touchdown = g.TouchdownScored == "Y";
  // Overrides the state chosen above, and WrapUpScrimmagePlay leaves it in place when the
  // touchdown came on a fake kick.
  if (touchdown) g.PlayboxState = "EXTRAPOINT";
  // The quarter is not advanced while a try is owed. This must precede the overtime tests below,
  // which read the quarter number and QuarterJustEnded.
  if (!touchdown && (g.GameQuarter >= 5 || g.QuarterSecondsLeft < 150)) AdvanceQuarter();
  if (g.GameQuarter >= 5) CheckOvertimeGameOver();
  // Overtime opens with a kickoff when this very play ended regulation. A clock that merely
  // reads a full quarter later in overtime (the two-minute warning at 2:00 with two-minute
  // quarters, or a play that runs no time at the overtime's first snap) is no new period:
  // kicking off there took the ball from the offence in the middle of its drive.
  if (g.OvertimeGame == "Y" && !CollegeRules() && g.GameQuarter == 5 && g.QuarterJustEnded == 1)
    g.PlayboxState = "KICKOFF";
  WrapUpScrimmagePlay();
}

}  // namespace gv
