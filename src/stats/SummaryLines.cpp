/*
 * Turns the current play in the global Game into the texts that record it: highlight, play-log
 * summary, drive line, scoring line and clock. Lines go into fixed tables counted from 1; when one
 * is full, its last line is overwritten. Order matters: WritePlaySummary starts the summary
 * afresh, so AppendPenaltyToPlaySummary must follow it, and WriteSafetyLine begins with the clock
 * text that SetPlayTimeText left. RebuildDriveLine rewrites the open drive's line and calls
 * CloseDriveLine once the drive has a result.
 */
#include "stats/SummaryLines.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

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

// The game's texts rebuilt at every play (the drive line, the play's clock, the play-log
// summary) are put together in place, in the text kept for them, instead of being joined from
// many temporary texts each play.

// `text` cut or blank-padded to `width` (as PadField).
void AppendField(std::string& out, std::string_view text, std::size_t width) {
  // n is at most width, so the unsigned width - n cannot wrap round to a huge count of blanks.
  const std::size_t n = std::min(text.size(), width);
  out.append(text.data(), n);
  out.append(width - n, ' ');
}

// A whole number as Plain writes it (no blank before it), right-justified in `width` (as
// RightJustify: a longer number stands whole).
void AppendRightJustified(std::string& out, long long n, std::size_t width) {
  // A 64-bit number takes at most 20 characters with its sign, so the conversion fits and ptr
  // marks its end.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  const auto length = static_cast<std::size_t>(end - digits);
  if (length < width) out.append(width - length, ' ');
  out.append(digits, length);
}
void AppendPlain(std::string& out, long long n) { AppendRightJustified(out, n, 0); }
// A whole number as Str writes it: a blank before a figure that is not negative.
void AppendStr(std::string& out, long long n) {
  if (n >= 0) out += ' ';
  AppendPlain(out, n);
}

// The view points at the name stored in League, without a copy, so it must be used before that
// name changes.
std::string_view LastNameView(int side, int p) {
  return IsSide(side) && IsPlayer(p) ? TrimView(League.PlayerLastNames[side][p]) : std::string_view();
}
std::string_view AbbreviationView(int side) {
  return IsSide(side) ? TrimView(League.SlotTeam[side].Abbreviation) : std::string_view();
}
// At most `n` characters of `text` (as Left).
std::string_view LeftView(std::string_view text, std::size_t n) { return text.substr(0, std::min(n, text.size())); }


bool FourthDownConverted() {
  const GameState& g = Game;
  if (ProgramSettings.HighlightOptions[3] != 1 || g.CurrentDown != 4) return false;
  // With 2 yards to go, a gain of 3 converts by itself; a gain of exactly 2 counts through
  // MeasurementResult.
  return g.MeasurementResult == "AUTOMATIC" || g.MeasurementResult == "GOOD" || g.YardsGained > g.YardsToGo;
}

bool IsHighlight() {
  const GameState& g = Game;
  const ProgramSettingsRecord& s = ProgramSettings;
  const int yards = g.YardsGained;
  // A 0 switches its yardage rule off. The two settings for long plays count in tens above 10, so
  // 2 asks for 30 yards; the loss setting is in plain yards, so 5 asks for -5 or worse.
  const int rushLong = s.HighlightThresholds[1], rushLoss = s.HighlightThresholds[2], passPlay = s.HighlightThresholds[3];
  if (g.PlayCategory == 1 && rushLong != 0 && yards >= rushLong * 10 + 10) return true;
  if (g.PlayCategory == 1 && rushLoss != 0 && yards <= -rushLoss) return true;
  if (g.PlayCategory == 2 && passPlay != 0 && yards >= passPlay * 10 + 10) return true;
  if (g.PassResult == "I" && s.HighlightOptions[1] == 1) return true;
  if (g.FumbleResult == "D" && s.HighlightOptions[2] == 1) return true;
  return FourthDownConverted();
}

}  // namespace

namespace {

// "q  m:ss" cut or padded to 8 characters, and a blank (the clock right-justified in 6).
void AppendPlayTimeText(std::string& out, int quarter, int quarterSecondsLeft) {
  // The caller's string may already hold text, so the 8 characters are counted from here. Quarter
  // 2 with a clock of "7:05" gives 1 + 6 characters, one blank to reach 8, and the closing blank.
  const std::size_t start = out.size();
  AppendPlain(out, quarter);
  const std::string clock = ClockText(quarterSecondsLeft);
  if (clock.size() < 6) out.append(6 - clock.size(), ' ');
  out += clock;
  out.resize(start + 8, ' ');
  out += ' ';
}

}  // namespace

std::string MakePlayTimeText(int quarter, int quarterSecondsLeft) {
  std::string text;
  AppendPlayTimeText(text, quarter, quarterSecondsLeft);
  return text;
}

void SetPlayTimeText() {
  Game.PlayTimeText.clear();
  AppendPlayTimeText(Game.PlayTimeText, Game.GameQuarter, Game.QuarterSecondsLeft);
}

void WriteHighlightLine() {
  GameState& g = Game;
  if (!IsHighlight()) return;
  const int off = g.OffenseSide, def = g.DefenseSide;
  const int yards = g.YardsGained;
  std::string text;
  if (g.PlayCategory == 1) {
    // Str brings its own leading blank, so none is added after the name: "Smith 34 yard run". A
    // loss is negated first, so -6 reads "6 yard loss".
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
  if (g.PlayCategory != 1 && g.PlayCategory != 2) return;
  const int off = g.OffenseSide, def = g.DefenseSide;
  std::string& text = CurrentPlayLogEntry().Summary;
  // Replaces whatever the entry held. A run for 7 yards then reads "ABC R-Smith 7".
  text.assign(AbbreviationView(off));
  if (g.PlayCategory == 1) {
    text += " R-";
    text += LastNameView(off, g.BallCarrier);
    text += ' ';
    AppendPlain(text, g.YardsGained);
  } else if (g.OffensePlayCall == "SPIKE") {
    // The spike is tested before the pass results, so it gets this text whatever result was
    // booked.
    text += ' ';
    text += LastNameView(off, g.PasserSlot);
    text += " Spike X";
  } else if (g.PassResult == "K") {
    text += " Sk-";
    text += LastNameView(def, g.SackerSlot);
    text += ' ';
    AppendStr(text, g.YardsGained);
  } else {
    text += ' ';
    // Passer and receiver are cut to 7 and 8 letters to save room in the fixed summary width, as
    // in "ABC Johnson-Williams 12".
    text += LeftView(LastNameView(off, g.PasserSlot), 7);
    if (g.PassResult != "I") {
      text += '-';
      text += LeftView(LastNameView(off, g.BallCarrier), 8);
    }
    if (g.PassResult == "C") {
      if (g.PassRoute == "LADDER") {
        text += '+';
        text += LeftView(LastNameView(off, g.LateralReceiver), 7);
      }
      text += ' ';
      AppendPlain(text, g.YardsGained);
    } else if (g.PassResult == "I") {
      text += "-INT-";
      text += LastNameView(def, g.InterceptorSlot);
    } else if (g.PassResult == "X") {
      text += " X";
    }
  }
  if (g.TouchdownScored == "Y") {
    text.resize(RTrimView(text).size());
    text += "/TD";
  }
  if (g.FumbleResult == "Y" || g.FumbleResult == "O" || g.FumbleResult == "D") {
    // When no valid recovering side is recorded, the name is looked up on the defence.
    const int side = IsSide(g.FumbleRecovererSide) ? g.FumbleRecovererSide : def;
    text += "/F-";
    text += LastNameView(side, g.FumbleRecovererSlot);
  }
  // Cut last, after the touchdown and fumble parts, so the whole text keeps to the width.
  if (text.size() > static_cast<std::size_t>(BoxTextLine::SummaryWidth)) text.resize(BoxTextLine::SummaryWidth);
}

void AppendPenaltyToPlaySummary() {
  const GameState& g = Game;
  if (g.PenaltyOnPlay != "Y" || g.PenaltyAddedToPlay != "Y" || g.PenaltyYards == 0) return;
  BoxTextLine& entry = CurrentPlayLogEntry();
  // The sign of the yards is dropped, so -10 for Holding adds "/Pen 10(Holding)". Each call adds
  // another such part, so call it once per play.
  entry.Summary = Left(Trim(entry.Summary) + "/Pen " + Plain(std::abs(static_cast<int>(g.PenaltyYards))) + "(" +
                           g.PenaltyName + ")",
                       BoxTextLine::SummaryWidth);
}

void RebuildDriveLine() {
  GameState& g = Game;
  const int off = g.OffenseSide, def = g.DefenseSide;
  // The first play of a drive opens a new line and fixes its start; later plays rewrite that line.
  // A second call while DrivePlays is still 1 would open another one.
  if (g.DrivePlays == 1) {
    g.DriveLineCount = std::min(g.DriveLineCount + 1, MaxDriveLines);
    g.DriveStartQuarter = g.GameQuarter;
    g.DriveLineFilmRecord[std::max(1, g.DriveLineCount)] = g.FilmRecordCount;
    // The spot names the half of the field the ball is in: 75 yards to go is the offense's own 25,
    // 30 to go the defense's 30.
    if (g.YardsToGoal == 50) g.DriveStartSpot = "    50";
    else if (g.YardsToGoal > 50) g.DriveStartSpot = Abbreviation(off) + Str(static_cast<long long>(100 - g.YardsToGoal));
    else g.DriveStartSpot = Abbreviation(def) + Str(static_cast<long long>(g.YardsToGoal));
  }
  const int n = std::clamp(g.DriveLineCount, 1, MaxDriveLines);
  // " q location(15) spot(6) pp plays yyy yards ", written over the line's old text.
  std::string& line = g.DriveLines[n];
  line.clear();
  line += ' ';
  AppendRightJustified(line, g.DriveStartQuarter, 0);
  line += ' ';
  AppendField(line, IsSide(off) ? RTrimView(League.SlotTeam[off].LocationName) : std::string_view(), 15);
  line += ' ';
  AppendField(line, g.DriveStartSpot, 6);
  line += ' ';
  AppendRightJustified(line, g.DrivePlays, 2);
  line += " plays ";
  AppendRightJustified(line, g.DriveYards, 3);
  line += " yards ";
  // Always this drive's own time: a drive with no clock run yet reads 0:00, not the last one's.
  {
    const int seconds = std::max<int>(0, g.DriveSecondsElapsed);
    std::string& clock = g.DriveClockText;
    clock.assign(1, ' ');  // the blank Str puts before a figure that is not negative
    AppendRightJustified(clock, seconds / 60, 0);
    // The extra 0 keeps two digits for the seconds: 125 seconds give " 2:05".
    clock += seconds % 60 < 10 ? ":0" : ":";
    AppendRightJustified(clock, seconds % 60, 0);
  }
  // Comes after the clock text is rebuilt, because CloseDriveLine copies it into the line.
  if (!g.DriveResultText.empty()) CloseDriveLine();
}

void CloseDriveLine() {
  GameState& g = Game;
  const int n = std::clamp(g.DriveLineCount, 1, MaxDriveLines);
  std::string& line = g.DriveLines[n];
  // The open line normally has 45 characters, the last a blank. Cutting to 44 drops that blank and
  // also the clock and result of an earlier close, so closing twice does not add them twice.
  line.resize(44, ' ');  // the drive's figures, cut or blank-padded to 44 characters
  line += ' ';
  AppendField(line, g.DriveClockText, 7);
  line += ' ';
  AppendField(line, g.DriveResultText, 35);
}

// Returns the index used, so the caller can rewrite the same line once the score is known.
int OpenScoringLine(const std::string& text) {
  GameState& g = Game;
  g.ScoringLineCount = std::min(g.ScoringLineCount + 1, MaxScoringLines);
  const int n = std::max(1, g.ScoringLineCount);
  g.ScoringLines[n] = text;
  g.ScoringLineFilmRecord[n] = ToByte(static_cast<long long>(g.FilmRecordCount));
  return n;
}

std::string RushingTouchdownText(int side, const std::string& runner, int yards) {
  // A touchdown from 0 yards is written as 1 yard; other distances stand as given.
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

// Side 1 comes first, right-justified in 2, so 7 against 14 reads " 7-14".
std::string ScoreText() { return RightJustify(Plain(TeamPoints(1)), 2) + "-" + Plain(TeamPoints(2)); }

void WriteSafetyLine(int scoringSide, const std::string& defender) {
  const std::string line = Game.PlayTimeText + PaddedLocation(scoringSide) + " Safety " + defender;
  const int n = OpenScoringLine(line);
  StampPlayScore();
  // The line was opened before StampPlayScore ran and is rewritten here with the score behind it;
  // n keeps both writes on one line. Cutting and padding to 82 puts the score in the same column
  // whatever the defender's name.
  Game.ScoringLines[n] = PadField(Left(line, 82), 82) + " " + ScoreText();
}

}  // namespace gv
