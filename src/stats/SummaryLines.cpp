#include "stats/SummaryLines.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ClosingPhase.h"
#include "engine/GameState.h"
#include "engine/PlayClock.h"
#include "engine/PlayLog.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "stats/StatLines.h"

namespace gv {

using namespace stats;

namespace {

std::string LastName(int side, int p) {
  return IsSide(side) && IsPlayer(p) ? Trim(League.PlayerLastNames[side][p]) : std::string();
}
std::string ShortName(int side, int p) {
  return IsSide(side) && IsPlayer(p) ? Trim(League.PlayerShortNames[side][p]) : std::string();
}
std::string Abbreviation(int side) { return IsSide(side) ? Trim(League.SlotTeam[side].Abbreviation) : std::string(); }
// The location name as the scoring and drive lines use it: 15 characters, blank-padded.
std::string PaddedLocation(int side) {
  return PadField(IsSide(side) ? RTrim(League.SlotTeam[side].LocationName) : std::string(), 15);
}
std::string Plain(long long n) { return Trim(Str(n)); }
int TeamPoints(int side) { return IsSide(side) ? Game.TeamScore[side] : 0; }

bool FourthDownConverted() {
  const GameState& g = Game;
  if (ProgramSettings.HighlightOptions[3] != 1 || g.CurrentDown != 4) return false;
  return g.MeasurementResult == "AUTOMATIC" || g.MeasurementResult == "GOOD" || g.YardsGained > g.YardsToGo;
}

bool IsHighlight() {
  const GameState& g = Game;
  const ProgramSettingsRecord& s = ProgramSettings;
  const int yards = g.YardsGained;
  const int rushLong = s.HighlightThresholds[1], rushLoss = s.HighlightThresholds[2], passPlay = s.HighlightThresholds[3];
  if (g.PlayCategory == 1 && rushLong != 0 && yards >= rushLong * 10 + 10) return true;
  if (g.PlayCategory == 1 && rushLoss != 0 && yards <= -rushLoss) return true;
  if (g.PlayCategory == 2 && passPlay != 0 && yards >= passPlay * 10 + 10) return true;
  if (g.PassResult == "I" && s.HighlightOptions[1] == 1) return true;
  if (g.FumbleResult == "D" && s.HighlightOptions[2] == 1) return true;
  return FourthDownConverted();
}

}  // namespace

std::string MakePlayTimeText(int quarter, int quarterSecondsLeft) {
  return PadField(std::to_string(quarter) + RightJustify(ClockText(quarterSecondsLeft), 6), 8) + " ";
}

void SetPlayTimeText() { Game.PlayTimeText = MakePlayTimeText(Game.GameQuarter, Game.QuarterSecondsLeft); }

void WriteHighlightLine() {
  GameState& g = Game;
  if (!IsHighlight()) return;
  const int off = g.OffenseSide, def = g.DefenseSide;
  const int yards = g.YardsGained;
  std::string text;
  if (g.PlayCategory == 1) {
    if (yards >= 0) text = ShortName(off, g.BallCarrier) + Str(static_cast<long long>(yards)) + " yard run";
    else
      text = ShortName(off, g.BallCarrier) + Str(static_cast<long long>(-yards)) + " yard loss, tackled by " +
             ShortName(def, g.TacklerRosterSlot);
  } else if (g.PassResult == "I") {
    text = ShortName(off, g.PasserSlot) + " pass intercepted by " + ShortName(def, g.InterceptorSlot);
  } else {
    text = ShortName(off, g.PasserSlot) + Str(static_cast<long long>(yards)) + " yard pass to " +
           ShortName(off, g.BallCarrier);
  }
  if (g.FumbleResult == "D") text += ", lost fumble";
  if (FourthDownConverted()) text += ", 4th down converted";
  const std::string clock = PadField(std::to_string(g.GameQuarter) + " " + RightJustify(ClockText(g.QuarterSecondsLeft), 5), 8);
  g.BoxHighlightCount = std::min(g.BoxHighlightCount + 1, MaxBoxHighlights);
  const int n = std::max(1, g.BoxHighlightCount);
  g.BoxHighlightLines[n] = clock + " " + PadField(Abbreviation(off), 3) + " " + text;
  g.BoxHighlightFilmRecord[n] = ToByte(static_cast<long long>(g.FilmRecordCount));
}

void WritePlaySummary() {
  const GameState& g = Game;
  const int off = g.OffenseSide, def = g.DefenseSide;
  const std::string abbreviation = Abbreviation(off);
  std::string text;
  if (g.PlayCategory == 1) {
    text = abbreviation + " R-" + LastName(off, g.BallCarrier) + " " + Plain(g.YardsGained);
  } else if (g.PlayCategory == 2) {
    if (g.OffensePlayCall == "SPIKE") {
      text = abbreviation + " " + LastName(off, g.PasserSlot) + " Spike X";
    } else if (g.PassResult == "K") {
      text = abbreviation + " Sk-" + LastName(def, g.SackerSlot) + " " + Str(static_cast<long long>(g.YardsGained));
    } else {
      text = abbreviation + " " + Left(LastName(off, g.PasserSlot), 7);
      if (g.PassResult != "I") text += "-" + Left(LastName(off, g.BallCarrier), 8);
      if (g.PassResult == "C") {
        if (g.PassRoute == "LADDER") text += "+" + Left(LastName(off, g.LateralReceiver), 7);
        text += " " + Plain(g.YardsGained);
      } else if (g.PassResult == "I") {
        text += "-INT-" + LastName(def, g.InterceptorSlot);
      } else if (g.PassResult == "X") {
        text += " X";
      }
    }
  } else {
    return;
  }
  if (g.TouchdownScored == "Y") text = RTrim(text) + "/TD";
  if (g.FumbleResult == "Y" || g.FumbleResult == "O" || g.FumbleResult == "D") {
    const int side = IsSide(g.FumbleRecovererSide) ? g.FumbleRecovererSide : def;
    text += "/F-" + LastName(side, g.FumbleRecovererSlot);
  }
  CurrentPlayLogEntry().Summary = Left(text, BoxTextLine::SummaryWidth);
}

void AppendPenaltyToPlaySummary() {
  const GameState& g = Game;
  if (g.PenaltyOnPlay != "Y" || g.PenaltyAddedToPlay != "Y" || g.PenaltyYards == 0) return;
  BoxTextLine& entry = CurrentPlayLogEntry();
  entry.Summary = Left(Trim(entry.Summary) + "/Pen " + Plain(std::abs(static_cast<int>(g.PenaltyYards))) + "(" +
                           g.PenaltyName + ")",
                       BoxTextLine::SummaryWidth);
}

void RebuildDriveLine() {
  GameState& g = Game;
  const int off = g.OffenseSide, def = g.DefenseSide;
  if (g.DrivePlays == 1) {
    g.DriveLineCount = std::min(g.DriveLineCount + 1, MaxDriveLines);
    g.DriveStartQuarter = g.GameQuarter;
    g.DriveLineFilmRecord[std::max(1, g.DriveLineCount)] = g.FilmRecordCount;
    if (g.YardsToGoal == 50) g.DriveStartSpot = "    50";
    else if (g.YardsToGoal > 50) g.DriveStartSpot = Abbreviation(off) + Str(static_cast<long long>(100 - g.YardsToGoal));
    else g.DriveStartSpot = Abbreviation(def) + Str(static_cast<long long>(g.YardsToGoal));
  }
  const int n = std::clamp(g.DriveLineCount, 1, MaxDriveLines);
  g.DriveLines[n] = " " + std::to_string(g.DriveStartQuarter) + " " + PaddedLocation(off) + " " +
                    PadField(g.DriveStartSpot, 6) + " " + RightJustify(Plain(g.DrivePlays), 2) + " plays " +
                    RightJustify(Plain(g.DriveYards), 3) + " yards ";
  // Always this drive's own time: a drive with no clock run yet reads 0:00, not the last one's.
  {
    const int seconds = std::max<int>(0, g.DriveSecondsElapsed);
    g.DriveClockText = Str(static_cast<long long>(seconds / 60)) + ":" + (seconds % 60 < 10 ? "0" : "") +
                       std::to_string(seconds % 60);
  }
  if (!g.DriveResultText.empty()) CloseDriveLine();
}

void CloseDriveLine() {
  GameState& g = Game;
  const int n = std::clamp(g.DriveLineCount, 1, MaxDriveLines);
  g.DriveLines[n] = PadField(Left(g.DriveLines[n], 44), 44) + " " + PadField(g.DriveClockText, 7) + " " +
                    PadField(g.DriveResultText, 35);
}

int OpenScoringLine(const std::string& text) {
  GameState& g = Game;
  g.ScoringLineCount = std::min(g.ScoringLineCount + 1, MaxScoringLines);
  const int n = std::max(1, g.ScoringLineCount);
  g.ScoringLines[n] = text;
  g.ScoringLineFilmRecord[n] = ToByte(static_cast<long long>(g.FilmRecordCount));
  return n;
}

std::string RushingTouchdownText(int side, const std::string& runner, int yards) {
  return PaddedLocation(side) + " TD " + runner + Str(static_cast<long long>(yards == 0 ? 1 : yards)) + " run";
}

std::string PassingTouchdownText(int side, const std::string& passer, int yards, const std::string& receiver) {
  return PaddedLocation(side) + " TD " + passer + Str(static_cast<long long>(yards == 0 ? 1 : yards)) + " pass to " +
         receiver;
}

std::string InterceptionReturnText(int side, const std::string& returner, int returnYards) {
  return PaddedLocation(side) + " TD " + returner + Str(static_cast<long long>(returnYards)) + " interception return";
}

std::string FumbleReturnText(int side, const std::string& scorer, int returnYards) {
  return PaddedLocation(side) + " TD " + scorer + " " + Plain(returnYards) + " yd fumble recovery";
}

std::string ScoreText() { return RightJustify(Plain(TeamPoints(1)), 2) + "-" + Plain(TeamPoints(2)); }

void WriteSafetyLine(int scoringSide, const std::string& defender) {
  const std::string line = Game.PlayTimeText + PaddedLocation(scoringSide) + " Safety " + defender;
  const int n = OpenScoringLine(line);
  StampPlayScore();
  Game.ScoringLines[n] = PadField(Left(line, 82), 82) + " " + ScoreText();
}

}  // namespace gv
