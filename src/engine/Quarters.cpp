#include "engine/Quarters.h"

#include <algorithm>
#include <cstdlib>

#include "session/GameScreen.h"
#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/FilmRecord.h"
#include "engine/GameUi.h"
#include "engine/PlayClock.h"
#include "engine/PlayLines.h"
#include "engine/PlayLog.h"
#include "engine/formulas/FormulaServices.h"
#include "engine/SnapHelpers.h"
#include "session/GameWindowState.h"
#include "session/InternetLink.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "session/PeerMessages.h"

namespace gv {

using namespace snap;

namespace {

bool ScoresEqual() { return Score(1) == Score(2); }
int Coached(int side, const char* kind) { return ValidSide(side) && RTrim(Session.CoachType[side]) == kind; }

// Shows `clock` on the current play-log entry and on the play's film record.
void ShowClockOnPlay(int seconds) {
  CurrentPlayLogEntry().Clock = ClockText(seconds);
  if (FilmPlayRecord* film = CurrentFilmRecord()) film->QuarterSecondsLeft = static_cast<int16_t>(seconds);
}

// "<period><clock right-aligned in 6>" cut or padded to 8, then a blank.
std::string PeriodClockText() {
  return PadField(std::to_string(Game.GameQuarter) + RightJustify(ClockText(Game.QuarterSecondsLeft), 6), 8) + " ";
}

void FatigueRecovery(int endedPeriod) {
  for (int s = 1; s <= GameSideCount; ++s) {
    Game.ConsecutiveSnaps[s].Fill(0);
    Game.QuarterSnaps[s].Fill(0);
  }
  const int steps = endedPeriod == 2 ? 15 : endedPeriod == 4 ? 7 : 5;
  Game.FatigueBreakUpdate = 1;
  for (int i = 0; i < steps; ++i) Engine.UpdateFatigueMeters();
  Game.FatigueBreakUpdate = 0;
  if (Game.InternetHostActive == "Y") CurrentPeerMessages().SendFatigueMeter();
}

void CompleteDriveLine(int endedPeriod) {
  GameState& g = Game;
  if (Trim(g.DriveResultText).empty()) g.DriveResultText = "End Half";
  if (endedPeriod >= 4 && !ScoresEqual()) g.DriveResultText = "Game Over";
  const int n = g.DriveLineCount;
  if (n < 1 || n > MaxDriveLines) return;
  std::string& line = g.DriveLines[n];
  line = PadField(Left(line, 44), 44) + " " + PadField(g.DriveClockText, 7) + " " + PadField(g.DriveResultText, 35);
}

// The game clock that has run by the end of a period: the regulation quarters, then each
// overtime period at the overtime length (college-style overtime runs no game clock).
double GameClockPlayed(int endedPeriod) {
  const double quarter = LeagueRules.QuarterMinutes * 60.0;
  if (endedPeriod <= 4) return endedPeriod * quarter;
  const double overtime = Game.CollegeStyleOvertime == 1 ? 0.0 : LeagueRules.OvertimeLength * 60.0;
  return 4 * quarter + (endedPeriod - 4) * overtime;
}

void SplitTimeOfPossession(int endedPeriod) {
  const int visitor = League.SlotTeamNumber[1], home = League.SlotTeamNumber[2];
  if (visitor < 1 || visitor > MaxTeamNumber || home < 1 || home > MaxTeamNumber) return;
  League.TeamMiscRecords[visitor].TimeOfPossession[1] =
      GameClockPlayed(endedPeriod) - League.TeamMiscRecords[home].TimeOfPossession[1];
}

// Players sitting out a rest may be back after the break: a tired player by chance, one
// resting by the coach's letter "R" by a fixed count (more at halftime).
void ShortenRests(int endedPeriod) {
  const bool halftime = endedPeriod == 2;
  for (int side = 1; side <= GameSideCount; ++side) {
    for (int p = 1; p <= RosterSize; ++p) {
      int16_t& rest = League.RestPlaysLeft[side][p];
      const PlayerTraits& traits = League.SlotPlayerTraits[side][p];
      const bool played = League.SlotPlayerStats[GameStatSet][side][p].Games == 1;
      const bool injured =
          League.SlotPlayerIds[side][p].CurrentInjury != 0 || League.SlotPlayerStats[GameStatSet][side][p].GamesOut != 0;
      const bool counted = traits.PlaysOnOffense[1] > 0 || traits.PlaysOnDefense[1] > 0;
      if (!played || rest <= 0 || injured || !counted) continue;
      if (Trim(traits.InjuryKindLetter) != "R") {
        if (RandomRoll(rest) == 1) rest = 0;
        for (int i = 0; halftime && i < 5 && rest > 0; ++i)
          if (RandomRoll(rest) == 1) rest = 0;
      } else {
        rest = static_cast<int16_t>(rest - 5 - (halftime ? 20 : 0));
      }
      if (rest < 1) {
        rest = 0;
        Engine.AnnouncePlayerAvailable(side, p);
        RestartNarration();
      }
    }
  }
}

void AddMarkerEntry(const char* offenseCall) {
  AddPlayLogEntry();
  CurrentPlayLogEntry().OffenseCall = offenseCall;
}

int KickoffSpot() {
  const int line = LeagueRules.KickoffLine;
  if (line == 30) return 70;
  if (line == 35) return 65;
  if (line == 40) return 60;
  return 100 - line;
}

// The second half's sides by the chooser's answer in the second-half window.
void ApplySecondHalfChoice(SecondHalfButton button, int chooser) {
  if (button == SecondHalfButton::Keep) return;
  const int receiver = button == SecondHalfButton::Receive ? chooser : OtherSide(chooser);
  Game.OffenseSide = static_cast<uint16_t>(receiver);
  Game.DefenseSide = static_cast<uint16_t>(OtherSide(receiver));
}

void StartSecondHalf() {
  GameState& g = Game;
  g.TimeoutWanted.Fill("");
  g.OffenseTempo = 0;
  g.TimeoutsLeft.Fill(LeagueRules.Timeouts);
  g.LastDefenseFormation.Fill(0);
  g.LastOffenseFormation.Fill(0);
  g.AudiblesLeft.Fill(LeagueRules.Audibles);
  g.OffenseSide = static_cast<uint16_t>(g.SecondHalfReceiver);
  g.DefenseSide = static_cast<uint16_t>(g.SecondHalfKicker);
  g.OffensePlayCall = "STARTHALF";
  const int chooser = g.SecondHalfChooser;
  if (Coached(chooser, "H")) {
    if (g.InternetHostActive == "Y") {
      // The client's second-half window opens from this message.
      const std::string digit = std::to_string(chooser);
      g.SecondHalfFormText = PadField("SECONDHALF", 20) + digit + digit + PadField("Second Half Choice", 50);
      SendToPeer(g.SecondHalfFormText);
    }
    ApplySecondHalfChoice(CurrentGameUi().ShowSecondHalfChoice(), chooser);
  }
  g.PlayboxState = "KICKOFF";
  const std::string last = ValidSide(g.DefenseSide) ? g.SideCoverageType[g.DefenseSide] : "";
  g.CoverageType = last == "MAN" || last == "ZONE" ? last : "MAN";
  g.YardsToGoal = static_cast<int16_t>(KickoffSpot());
  g.CurrentDown = 1;
  g.YardsToGo = 10;
  // The half's heading line opens the second half: it carries the kickoff's situation, not
  // what the first half's last snap left (after a touchdown on the half's last play, the try's).
  AddMarkerEntry("3rd Quarter");
  CurrentGameScreen().RefreshGameScreen();
}

// A yes/no question of the overtime start. Headless, without a scripted answer, it is
// answered as an instant game would be.
bool AskOvertime(const std::string& text, const std::string& title, bool instantAnswer) {
  if (auto* headless = dynamic_cast<HeadlessMessages*>(Services().messages.get()); headless && headless->answers.empty())
    headless->answers.push_back(instantAnswer ? MsgAnswer::Yes : MsgAnswer::No);
  return ShowMessage(text, title, MsgButtons::YesNo) == MsgAnswer::Yes;
}

bool OvertimeWanted(int period) {
  const bool playoff = !RegularSeasonOvertime();
  const bool ruleOn = LeagueRules.PlayOvertime != 0;
  const bool instantAnswer = (playoff || ruleOn) && (playoff || period <= 5);
  if (Session.GameType == "E") {
    const bool yes = AskOvertime("Play Overtime?", "Play Overtime?", instantAnswer);
    if (period <= 5) Game.PlayboxState = "KICKOFF";
    return yes;
  }
  if (period == 5) Game.PlayboxState = "KICKOFF";
  if (Instant()) return instantAnswer;
  if (playoff) return true;
  if (ruleOn) return period == 5;
  const std::string text = "Overtime?\n\nLeague rules are set to NO overtime.";
  if (!AskOvertime(text, "Overtime?", instantAnswer)) return false;
  return AskOvertime("Please confirm! " + text, "Please confirm. Overtime?", instantAnswer);
}

void EndGame() {
  Game.GameOver = "Y";
  Game.PlayCallBoxOpen = 0;
}

void StartOvertimePeriod(int period) {
  GameState& g = Game;
  if (!Instant() && Coached(g.OffenseSide, "H")) CurrentGameUi().ShowPlayCallFrames(true, false, false);
  if (!OvertimeWanted(period)) {
    EndGame();
    return;
  }
  AddPlayLogEntry();
  CurrentPlayLogEntry().Summary = "    Overtime";
  AddPlayLogEntry();
  g.TimeoutsLeft.Fill(LeagueRules.OvertimeTimeouts);
  if (period == 5) {
    g.CurrentDown = 1;
    g.YardsToGo = 10;
    const int first = RandomRoll(2);
    g.OffenseSide = static_cast<uint16_t>(first);
    g.DefenseSide = static_cast<uint16_t>(OtherSide(first));
    g.SecondHalfReceiver = static_cast<int16_t>(g.DefenseSide);
    g.SecondHalfKicker = static_cast<int16_t>(g.OffenseSide);
    if (!Instant())
      CurrentGameUi().ShowNotice(Location(first) + (CollegeRules() ? " will receive the ball first." : " will receive the overtime kick."),
                                 "Overtime Coin Toss Winner");
    if (CollegeRules()) {
      g.YardsToGoal = 25;
      g.PlayboxState = "OFFENSE";
    } else {
      g.YardsToGoal = 65;
      g.PlayboxState = "KICKOFF";
    }
    if (LeagueRules.HighSchool != 0) {
      g.YardsToGoal = 10;
      g.PlayboxState = "OFFENSE";
    }
  }
  g.OvertimeGame = "Y";
  if (!Instant()) Engine.DisplayScoreboard();
  CurrentGameScreen().RedrawField();
  CurrentGameScreen().RefreshGameScreen();
}

// Returns true when the routine ends with the period change.
bool EndPeriod() {
  GameState& g = Game;
  const int ended = g.GameQuarter;
  g.QuarterJustEnded = 1;
  if (NowPlaying.NowPlayingView) CurrentGameScreen().UpdateNowPlayingBox();
  FatigueRecovery(ended);
  g.KickoffPenaltyYards = 0;
  g.PenaltyCarriedToKickoff = 0;
  g.SavedOffenseTempo = 0;
  g.ClockStopped = "Y";
  CompleteDriveLine(ended);
  SplitTimeOfPossession(ended);
  ShortenRests(ended);
  Engine.DisplayScoreboard();
  if (ended <= 4) {
    AddPlayLogEntry();
    CurrentPlayLogEntry().DownAndDistance = "Qtr";
  }
  g.TimeoutWanted.Fill("");
  g.OffenseTempo = 0;
  g.NoHuddleOn = "N";
  if (ended >= 4 && ScoresEqual()) g.CollegeStyleOvertime = CollegeOrHighSchool() ? 1 : 0;
  if (ended == 2) g.FieldPositionSpoken.Fill(0);

  const int period = ended + 1;
  g.GameQuarter = period;
  g.QuarterSecondsLeft = period > 4 && ScoresEqual() ? LeagueRules.OvertimeLength * 60 : QuarterLength();
  if (period == 2 || period == 4) {
    if (!Instant()) CurrentGameUi().ShowNotice("End Of The Quarter.", "");
    CurrentGameScreen().RefreshGameScreen();
    AddMarkerEntry(period == 2 ? "2nd Quarter" : "4th Quarter");
  }
  if (period == 3) StartSecondHalf();
  if (period > 4 && !ScoresEqual()) {
    EndGame();
    return true;
  }
  if (period > 4) {
    StartOvertimePeriod(period);
    return true;
  }
  return false;
}


// A game ended by a touchdown whose try is not played: the scoring line gets its time and
// the final score. The line may already carry its time (the period's end work puts it there
// first on a return touchdown), and it gets it only once.
void FinishScoringLineWithoutTry() {
  GameState& g = Game;
  if (g.GameOver != "Y" || g.PlayboxState != "EXTRAPOINT") return;
  g.PlayTimeText = PeriodClockText();
  const int n = g.ScoringLineCount;
  if (n < 1 || n > MaxScoringLines) return;
  const std::string trimmed = Trim(g.ScoringLines[n]);
  // A line timed already keeps its time: a touchdown made as an overtime period's clock ran out
  // carries that period's time, which the clock no longer shows once the period has ended.
  const std::string line =
      trimmed.rfind(Trim(g.PlayTimeText), 0) == 0 || StartsWithPeriodClock(trimmed) ? trimmed : g.PlayTimeText + trimmed;
  const std::string score = RightJustify(std::to_string(Score(1)), 2) + "-" + std::to_string(Score(2));
  g.ScoringLines[n] = PadField(Left(line, 82), 82) + " " + score;
}

// An overtime touchdown as the period's clock runs out (a return touchdown on the period's last
// play): its scoring line takes the period's time now, before the period's end moves the clock
// on to the next period; when the game ends on it, the end of the game puts the final score on
// the line, as no try is played.
void TimeOvertimeTouchdownAtPeriodEnd() {
  GameState& g = Game;
  if (g.GameQuarter <= 4 || ScoresEqual() || g.PlayboxState != "EXTRAPOINT") return;
  const int n = g.ScoringLineCount;
  if (n < 1 || n > MaxScoringLines) return;
  if (StartsWithPeriodClock(Trim(g.ScoringLines[n]))) return;
  const std::string time =
      PadField(std::to_string(g.GameQuarter) + RightJustify(ClockText(std::max(0, g.QuarterSecondsLeft)), 6), 8) + " ";
  g.ScoringLines[n] = time + Trim(g.ScoringLines[n]);
}

// Returns true when the routine ends here.
bool OvertimeWithScoresApart() {
  GameState& g = Game;
  if (g.GameQuarter <= 4 || ScoresEqual()) return false;
  g.PlayTimeText = PeriodClockText();
  const int n = g.ScoringLineCount;
  if (n >= 1 && n <= MaxScoringLines) {
    const std::string& line = g.ScoringLines[n];
    if (line.empty() || line[0] < '1' || line[0] > '5') g.ScoringLines[n] = g.PlayTimeText + line;
  }
  if (g.CollegeStyleOvertime != 1) {
    // A touchdown that has already decided the game (a return touchdown reaches here, not the
    // overtime check after the play) leaves no try to put the final score on its line.
    FinishScoringLineWithoutTry();
    return true;
  }
  if (g.PlayboxState == "EXTRAPOINT") g.GameOver = "N";
  const int a = g.OvertimePossessionCount[1], b = g.OvertimePossessionCount[2];
  if (a == 0 && b == 0) {
    g.CurrentDown = 1;
    g.YardsToGo = 10;
    g.YardsToGoal = LeagueRules.HighSchool != 0 ? 10 : 25;
    g.DrivePlays = 0;
    g.DriveSecondsElapsed = 0;
    g.DriveYards = 0;
    g.PossessionChanged = "Y";
    g.OffenseTempo = 0;
    CurrentGameScreen().RefreshGameScreen();
  }
  if (a == b && (a == 0 || b == 0)) g.GameOver = "N";
  if (a != b) {
    g.GameOver = "N";
    CurrentGameScreen().RedrawField();
    CurrentGameScreen().RefreshGameScreen();
  }
  return true;
}

void ProfessionalOvertimeEnd() {
  GameState& g = Game;
  const bool regular = RegularSeasonOvertime();
  const int rule = regular ? LeagueRules.ProOvertime : LeagueRules.ProPlayoffOvertime;
  const bool bothHadBall = g.SidePossessedInOvertime[1] == 1 && g.SidePossessedInOvertime[2] == 1;
  const int period = std::clamp(g.GameQuarter, 1, MaxScorePeriods);
  const auto overByPossession = [&] {
    g.GameOver = "Y";
    if (!regular) g.PlayCallBoxOpen = 0;
  };
  if (rule == 1) {
    EndGame();
  } else if (rule == 2) {
    if (std::abs(Score(1) - Score(2)) == 6) EndGame();
    if (bothHadBall) overByPossession();
    if (g.QuarterScores[1][period] > 0 && g.QuarterScores[2][period] > 0) g.GameOver = "Y";
  } else if (rule == 3) {
    if (bothHadBall && g.OvertimeStillOpen != 1) overByPossession();
  }
}

void CollegeOvertimeEnd() {
  GameState& g = Game;
  const int a = g.OvertimePossessionCount[1], b = g.OvertimePossessionCount[2];
  const int diff = std::abs(Score(1) - Score(2));
  const bool tryPending = g.PlayboxState == "EXTRAPOINT";
  if (a == b && diff != 0 && a + b > 1) g.GameOver = "Y";
  if (tryPending || diff == 6 || diff == 1) g.GameOver = "N";
  if (diff != 0 && (a + b == 0 || (a + b) % 2 == 1)) g.GameOver = "N";
  if (diff == 6 && !tryPending && a == b && a > 0) g.GameOver = "Y";
  if (tryPending && diff == 6 && std::abs(a - b) == 1) g.GameOver = "N";
  if (diff == 1 && a == b && a > 0) g.GameOver = "Y";
  // The clock stands still at 5:00 in college overtime.
  g.QuarterSecondsLeft = 300;
  CurrentGameScreen().RefreshGameScreen();
  ShowClockOnPlay(300);
}

}  // namespace

bool StartsWithPeriodClock(const std::string& line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
  if (i == 0 || i > 2) return false;
  while (i < line.size() && line[i] == ' ') ++i;
  const std::size_t colon = line.find(':', i);
  if (colon == std::string::npos || colon == i || colon - i > 2 || colon + 2 >= line.size()) return false;
  for (std::size_t k = i; k < colon + 3; ++k)
    if (k != colon && (line[k] < '0' || line[k] > '9')) return false;
  return true;
}

bool RegularSeasonOvertime() {
  const TeamRecord& home = Team(2);
  int year = home.SeasonYear;
  if (year < 1920 || year > 2050) year = 2009;
  const int played = home.Wins + home.Losses + home.Ties;
  return played < EraValueNearest(Era.EraGamesPerSeason, 1, year) && Session.PlayoffGame != "Y";
}

void AdvanceQuarter() {
  GameState& g = Game;
  if (g.GameQuarter == 2 && g.TouchdownScored == "Y" && g.QuarterSecondsLeft == 0 && Coached(g.OffenseSide, "C")) {
    g.QuarterSecondsLeft = 1;
    ShowClockOnPlay(1);
  }
  if (g.QuarterSecondsLeft < 1) {
    TimeOvertimeTouchdownAtPeriodEnd();
    if (EndPeriod()) return;
  }
  if (OvertimeWithScoresApart()) return;
  if (g.ScheduledGame == "Y" && LeagueRules.TenMinuteTicker == "Y") Engine.WriteTickerSnapshot();
  g.TimeoutWanted.Fill("");
}

void CheckOvertimeGameOver() {
  GameState& g = Game;
  const bool overtime = g.GameQuarter >= 5;
  if (overtime && !CollegeRules() && !ScoresEqual()) ProfessionalOvertimeEnd();
  if (overtime && g.CollegeStyleOvertime == 1) {
    CollegeOvertimeEnd();
    return;
  }
  FinishScoringLineWithoutTry();
}

}  // namespace gv
