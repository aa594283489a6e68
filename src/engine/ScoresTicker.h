#pragma once
// The scores ticker: while a league week is played, each scheduled game leaves snapshots of
// its score in the league file "TICKER" at three moments of every quarter; a game on the
// game screen shows the snapshot of another game of the same week, quarter and moment, as a
// broadcast shows scores from around the league. What the ticker labels and the ticker
// window show lives here; the windows only draw it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

// One "TICKER" record: 200 bytes, of which the first 141 are these fields.
struct TickerGameSnapshot {
  static constexpr int RecordLength = 200;
  static constexpr int WrittenLength = 141;
  static constexpr int MaxRecords = 30000;
  uint8_t Week = 0;
  uint8_t Moment = 0;        // 1, 2 or 3
  uint8_t Quarter = 0;       // 5 and up overtime
  std::string Clock;         // 5: "10:12", left-justified
  std::string ScoreText;     // 40: "Boston 21 New York 14"
  std::string LastScore;     // 80: the game's latest scoring line
  uint8_t HomeTeam = 0;
  uint8_t VisitorTeam = 0;
  uint8_t ShownMoment = 0;
  int16_t ScheduleRow = 0;   // the game's row in the schedule
  OneBased<uint8_t, 2> Points;  // visitor, home (above 255 stored as 255)
  OneBased<uint8_t, 2> Wins;
  OneBased<uint8_t, 2> Losses;
  OneBased<uint8_t, 2> Ties;
};

template <class IO>
void Fields(IO& io, TickerGameSnapshot& r) {
  io.U8(0, r.Week);
  io.U8(1, r.Moment);
  io.U8(2, r.Quarter);
  io.Text(3, 5, r.Clock);
  io.Text(8, 40, r.ScoreText);
  io.Text(48, 80, r.LastScore);
  io.U8(128, r.HomeTeam);
  io.U8(129, r.VisitorTeam);
  io.U8(130, r.ShownMoment);
  io.I16(131, r.ScheduleRow);
  io.U8s(133, r.Points);
  io.U8s(135, r.Wins);
  io.U8s(137, r.Losses);
  io.U8s(139, r.Ties);
}

// One of the game window's three ticker labels: 1 the visitor's line, 2 the home line,
// 3 the quarter and time.
struct TickerLabelView {
  std::string Caption;
  int32_t BackColor = 0;
  int32_t ForeColor = 0;
  bool Visible = false;
};

struct ScoresTickerState {
  std::vector<TickerGameSnapshot> ScoresTicker;  // the file's records, in file order
  int32_t TickerRecordCount = 0;
  int32_t TickerMoment = 0;
  int32_t TickerShownMoment = 0;
  int32_t TickerLastGameShown = 0;                  // schedule row of the game shown
  OneBased<int32_t, 99> TickerShownHistory;         // schedule rows shown, newest at 99
  OneBased<int32_t, 3> TickerMomentShown;
  OneBased<std::string, 2> TickerLines;             // visitor line, home line
  std::string TickerTimeText;                       // "3rd 10:12"
  int32_t TickerReady = 0;
  int32_t TickerLastClock = 0;                      // the period clock at the last refresh
  OneBased<TickerLabelView, 3> TickerLabels;        // GAMEFORM.TickerLabel
  // TICKERFORM, the ten-minute ticker window.
  std::string ScoreLabel;
  std::string LastScoreLabel;
  std::string TimeLabel;
};

extern ScoresTickerState Ticker;

// Appends this game's snapshot to "TICKER" when the clock is in one of the quarter's three
// moments (two RandomRoll(45) draws widen the first two); only for a scheduled game. At
// 30000 records the last one is overwritten.
void WriteTickerSnapshot();
// Refreshes the ticker from "TICKER" when the clock has moved: hides the labels for an
// exhibition, playoff or internet game or when no schedule game is selected; otherwise
// offers another game of this week, quarter and moment (never one of this game's teams).
// Display only: its draws are presentation dice.
void ShowScoresTicker();

// The moment of the quarter the clock is in: 1 from 600 to 999 seconds left, 2 from 300 to
// 599, 3 from 0 to 299; any other clock keeps `current`.
int TickerMomentFor(int secondsLeft, int current);
// "1st ", "2nd ", "3rd ", "4th ", and "OT " for any other period.
std::string TickerQuarterPrefix(int quarter);

// " Boston(3-2)        21": a blank, the name with its record cut or padded to 18, a blank,
// the points' last two digits right-aligned in 2.
std::string TickerTeamLine(const std::string& name, int wins, int losses, int ties, int points);

}  // namespace gv
