/*
 * Saves score snapshots of the running game to the league's ticker file and picks other games'
 * snapshots out of it for the ticker labels. Writing and showing meet only through the file: the
 * in-memory list is emptied on writing and reloaded by each refresh that gets past the hide
 * checks. A candidate has to pass a chain of filters and then a dice roll, so a refresh may leave
 * the captions as they were. Writing draws from RandomRoll, showing only from PresentationRoll.
 */
#include "engine/ScoresTicker.h"

#include <algorithm>

#include "engine/GameState.h"
#include "engine/PlayClock.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "platform/Dice.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"

namespace gv {

ScoresTickerState Ticker;

namespace {

constexpr const char* TickerFileName = "TICKER";

bool ValidTeamNumber(int t) { return t >= 1 && t <= MaxTeamNumber; }

uint8_t Byte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// Adding 0.9 before the cut counts a mostly missing last record as a whole one: with 200-byte
// records, 450 bytes give 2.25 + 0.9, so 3, while 410 bytes give 2.05 + 0.9, so 2.
int64_t RecordCountOf(const RecordFile& f) {
  return static_cast<int64_t>(static_cast<double>(f.LengthBytes()) / TickerGameSnapshot::RecordLength + 0.9);
}

// Null stands for no schedule game selected; callers must test it. The pointer leads into the
// schedule table itself, not to a copy.
const ScheduleGame* CurrentScheduleGame() {
  const int row = Game.SelectedScheduleGame;
  if (row < 1 || row > MaxScheduleGames) return nullptr;
  const auto& games = Schedule.ScheduleGames;
  return &games[row];
}

std::string PeriodClock() { return Trim(ClockText(Game.QuarterSecondsLeft)); }

// The list counts from 0 and the file from 1, so entry i holds record i + 1.
void ReadAllRecords() {
  Ticker.ScoresTicker.clear();
  RecordFile f(LeagueFilePath(TickerFileName), TickerGameSnapshot::RecordLength);
  const int64_t count = std::min<int64_t>(RecordCountOf(f), TickerGameSnapshot::MaxRecords);
  Ticker.TickerRecordCount = static_cast<int32_t>(count);
  for (int64_t n = 1; n <= count; ++n) {
    TickerGameSnapshot r;
    f.ReadRecord(n, r);
    Ticker.ScoresTicker.push_back(r);
  }
}

void HideLabels() {
  for (int i = 1; i <= 3; ++i) Ticker.TickerLabels[i].Visible = false;
}

bool IsThisGamesTeam(int t) { return t == League.SlotTeamNumber[1] || t == League.SlotTeamNumber[2]; }

// Compares with the neighbour in file order, even if that one was itself filtered out. Of two
// neighbours at the same moment with the same home team the second is dropped; so is one whose
// last scoring line matches, which includes two games that both have none yet.
bool RepeatOfPrevious(std::size_t i) {
  if (i == 0) return false;
  const TickerGameSnapshot& r = Ticker.ScoresTicker[i];
  const TickerGameSnapshot& before = Ticker.ScoresTicker[i - 1];
  return r.ShownMoment == before.ShownMoment && (r.LastScore == before.LastScore || r.HomeTeam == before.HomeTeam);
}

// Only the newest nine entries are searched, so a row counts as fresh again once nine more have
// been remembered after it.
bool RecentlyShown(int row) {
  for (int k = 91; k <= 99; ++k)
    if (Ticker.TickerShownHistory[k] == row) return true;
  return false;
}

TeamMisc ReadTeamColours(int t) {
  TeamMisc misc;
  RecordFile f(LeagueFilePath(TeamMiscFileName), TeamMisc::RecordLength);
  f.ReadRecord(TeamFileRecordNumber(t), misc);
  return misc;
}

// Moves the entries down from the low end, so each is copied before it is overwritten; the oldest
// drops out.
void RememberShown(int row) {
  for (int k = 1; k < 99; ++k) Ticker.TickerShownHistory[k] = Ticker.TickerShownHistory[k + 1];
  Ticker.TickerShownHistory[99] = row;
}

}  // namespace

int TickerMomentFor(int secondsLeft, int current) {
  if (secondsLeft >= 600 && secondsLeft <= 999) return 1;
  if (secondsLeft >= 300 && secondsLeft <= 599) return 2;
  if (secondsLeft >= 0 && secondsLeft <= 299) return 3;
  return current;
}

std::string TickerQuarterPrefix(int quarter) {
  switch (quarter) {
    case 1: return "1st ";
    case 2: return "2nd ";
    case 3: return "3rd ";
    case 4: return "4th ";
    default: return "OT ";
  }
}

// A team with no decided game gets no brackets, and ties appear only when there are some: "(3-2)"
// but "(3-2-1)". Negative points show as 0, and 107 points show as "07".
std::string TickerTeamLine(const std::string& name, int wins, int losses, int ties, int points) {
  std::string text = RTrim(name);
  if (wins + losses + ties > 0) {
    text += "(" + std::to_string(wins) + "-" + std::to_string(losses);
    if (ties > 0) text += "-" + std::to_string(ties);
    text += ")";
  }
  return " " + PadField(text, 18) + " " + Right("  " + std::to_string(std::max(0, points)), 2);
}

void WriteTickerSnapshot() {
  if (Game.ScheduledGame != "Y") return;
  Ticker.ScoresTicker.clear();
  RecordFile f(LeagueFilePath(TickerFileName), TickerGameSnapshot::RecordLength);
  Ticker.TickerRecordCount = static_cast<int32_t>(RecordCountOf(f));

  const int left = Game.QuarterSecondsLeft;
  // Both rolls are made before the clock is looked at, so each call for a scheduled game uses up
  // two draws whether or not it writes a snapshot.
  const int firstWidth = RandomRoll(45);
  const int secondWidth = RandomRoll(45);
  int moment = 0;
  // With a first width of 20 the first window is 600 to 650 seconds left; the last one is fixed at
  // 0 to 30. Between the windows, at 500 seconds for example, nothing is written.
  if (left >= 600 && left <= 630 + firstWidth) moment = 1;
  else if (left >= 300 && left <= 330 + secondWidth) moment = 2;
  else if (left >= 0 && left <= 30) moment = 3;
  if (moment == 0) return;

  const int64_t n = std::min<int64_t>(Ticker.TickerRecordCount + 1, TickerGameSnapshot::MaxRecords);
  TickerGameSnapshot r;
  const ScheduleGame* game = CurrentScheduleGame();
  r.Week = game ? game->Week : 0;
  r.Moment = static_cast<uint8_t>(moment);
  r.Quarter = Byte(Game.GameQuarter);
  r.Clock = PeriodClock();
  const int visitor = League.SlotTeamNumber[1], home = League.SlotTeamNumber[2];
  r.ScoreText = Trim(League.SlotTeam[1].LocationName) + " " + std::to_string(Game.TeamScore[1]) + " " +
                Trim(League.SlotTeam[2].LocationName) + " " + std::to_string(Game.TeamScore[2]);
  // The text stays empty until the game has a scoring line.
  if (Game.ScoringLineCount >= 1 && Game.ScoringLineCount <= MaxScoringLines)
    r.LastScore = Game.ScoringLines[Game.ScoringLineCount];
  r.HomeTeam = Byte(home);
  r.VisitorTeam = Byte(visitor);
  r.ShownMoment = r.Moment;
  // Held within the 16-bit field of the record.
  r.ScheduleRow = static_cast<int16_t>(std::clamp(Game.SelectedScheduleGame, 0, 32767));
  for (int side = 1; side <= 2; ++side) {
    const int t = side == 1 ? visitor : home;
    r.Points[side] = Byte(Game.TeamScore[side]);
    // The team table is read only for a valid number; otherwise the record stays 0-0.
    if (ValidTeamNumber(t)) {
      r.Wins[side] = League.LeagueTeams[t].Wins;
      r.Losses[side] = League.LeagueTeams[t].Losses;
      r.Ties[side] = League.LeagueTeams[t].Ties;
    }
  }
  f.WriteRecord(n, r);
  f.Flush();
}

void ShowScoresTicker() {
  const int clock = Game.QuarterSecondsLeft;
  // Zero is also the starting value of the stored clock, so it never counts as unchanged: a
  // refresh at 0:00 runs through every time.
  if (Ticker.TickerLastClock != 0 && Ticker.TickerLastClock == clock) return;
  Ticker.TickerLastClock = clock;

  for (int i = 1; i <= 3; ++i) Ticker.TickerLabels[i].Visible = true;
  const ScheduleGame* game = CurrentScheduleGame();
  if (Session.GameType == "E" || Session.GameType == "P" || Game.PlayoffGameNumber > 0 ||
      Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y" || game == nullptr) {
    HideLabels();
    return;
  }

  Ticker.TickerReady = 1;
  ReadAllRecords();
  Ticker.TickerMoment = TickerMomentFor(clock, Ticker.TickerMoment);
  Ticker.TickerShownMoment = Ticker.TickerMoment;
  // Until a game is accepted below, this zero also makes the loop skip snapshots whose schedule
  // row is 0.
  Ticker.TickerLastGameShown = 0;

  for (std::size_t i = 0; i < Ticker.ScoresTicker.size(); ++i) {
    const TickerGameSnapshot& r = Ticker.ScoresTicker[i];
    if (r.Week != game->Week || r.Quarter != Game.GameQuarter || r.ShownMoment != Ticker.TickerMoment) continue;
    if (!ValidTeamNumber(r.HomeTeam) || !ValidTeamNumber(r.VisitorTeam)) continue;
    if (IsThisGamesTeam(r.HomeTeam) || IsThisGamesTeam(r.VisitorTeam)) continue;
    if (r.ScheduleRow == Ticker.TickerLastGameShown) continue;
    if (RepeatOfPrevious(i)) continue;
    if (StartsWithNoCase(Trim(r.Clock), "15:00")) continue;
    // The roll comes first, so a draw is used even for a row that was shown recently.
    if (PresentationRoll(16) <= 8 || RecentlyShown(r.ScheduleRow)) continue;

    Ticker.ScoreLabel = Trim(r.ScoreText);
    Ticker.LastScoreLabel = Right(r.LastScore, 79);
    const std::string timeText = TickerQuarterPrefix(r.Quarter) + Trim(r.Clock);
    const std::string visitorLine = TickerTeamLine(LeagueTables.TeamNameList[r.VisitorTeam], r.Wins[1], r.Losses[1],
                                                   r.Ties[1], r.Points[1]);
    const std::string homeLine =
        TickerTeamLine(LeagueTables.TeamNameList[r.HomeTeam], r.Wins[2], r.Losses[2], r.Ties[2], r.Points[2]);
    Ticker.TickerLines[1] = visitorLine;
    Ticker.TickerLines[2] = homeLine;
    // Looks at both labels, so a team already on screen with the same record and points rules the
    // game out, whether it stands on the visitor's or the home line.
    const auto showing = [&](const std::string& line) {
      return Ticker.TickerLabels[1].Caption == line || Ticker.TickerLabels[2].Caption == line;
    };
    if (showing(visitorLine) || showing(homeLine)) continue;

    Ticker.TickerTimeText = timeText;
    const TeamMisc visitorColours = ReadTeamColours(r.VisitorTeam);
    const TeamMisc homeColours = ReadTeamColours(r.HomeTeam);
    // Both teams are drawn in their home colours, the visitor included.
    Ticker.TickerLabels[1] = {visitorLine, visitorColours.HomeBackColor, visitorColours.HomeTextColor, true};
    Ticker.TickerLabels[2] = {homeLine, homeColours.HomeBackColor, homeColours.HomeTextColor, true};
    Ticker.TickerLabels[3].Caption = timeText;
    Ticker.TimeLabel = timeText;

    // On a 1 the walk stops with this game on the labels. Otherwise the game enters the shown
    // history and the walk goes on, so a later candidate can still replace it in the same refresh.
    if (PresentationRoll(2) == 1) break;
    Ticker.TickerReady = 1;
    Ticker.TickerMomentShown[Ticker.TickerMoment] = 1;
    Ticker.TickerLastGameShown = r.ScheduleRow;
    RememberShown(r.ScheduleRow);
  }
}

}  // namespace gv
