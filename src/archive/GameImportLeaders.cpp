// The schedule entry's texts of an imported game: its rushing, receiving and passing leaders
// and one note on its most remarkable performance, from the game lines of both rosters.
#include <algorithm>

#include "archive/GameImport.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Keeps the best offer seen so far. An equal value does not replace it, so in a tie the player met
// first wins: side 1 before side 2, then the lower roster slot.
struct Leader {
  int value = 0;  // only a value above 0 makes a leader
  std::string text;
  void Offer(int v, const std::string& t) {
    if (v > value) {
      value = v;
      text = t;
    }
  }
};

std::string N(long long n) { return std::to_string(n); }

// Returns nothing for zero, so a runner with 95 yards on 20 carries reads "20-95" and, with two
// scores, "20-95 2 Td".
std::string Touchdowns(int td, const char* label) { return td > 0 ? " " + N(td) + label : std::string(); }

}  // namespace

void GameLeaders2005(int scheduleIndex) {
  if (scheduleIndex < 1 || scheduleIndex > MaxScheduleGames) return;
  Leader rushing, receiving, passing, note;
  for (int side = 1; side <= 2; ++side) {
    const int team = League.SlotTeamNumber[side];
    for (int p = 1; p <= RosterSize; ++p) {
      // The test for a team below 1 keeps an empty side from matching roster slots whose team
      // number is also 0.
      if (team < 1 || League.SlotPlayerIds[side][p].TeamNumber != team) continue;
      const PlayerSeasonStats& g = League.SlotPlayerStats[3][side][p];
      const std::string name = Trim(League.SlotPlayerIds[side][p].ShortName);
      rushing.Offer(g.RushYards, name + " " + N(g.RushAttempts) + "-" + N(g.RushYards) +
                                     Touchdowns(g.RushTouchdowns, " Td"));
      receiving.Offer(g.ReceivingYards, name + " " + N(g.Receptions) + "-" + N(g.ReceivingYards) +
                                            Touchdowns(g.ReceivingTouchdowns, " Td"));
      passing.Offer(g.PassYards, name + " " + N(g.PassAttempts) + "-" + N(g.PassCompletions) + "-" + N(g.PassYards) +
                                     Touchdowns(g.PassTouchdowns, " Td") + Touchdowns(g.PassInterceptions, " Int"));
      // The notable performances, in this order; a later one replaces the note only with a
      // strictly higher score.
      auto offer = [&](bool counts, long long score, long long number, const char* label) {
        if (counts) note.Offer(static_cast<int>(score), name + Str(number) + label);
      };
      // The scores put unlike feats on one scale: 2 fumbles give 10, 2 interceptions 14, 10
      // tackles 9, and 4 touchdown passes 9.
      offer(g.Fumbles > 1, g.Fumbles * 5LL, g.Fumbles, " fumbles");
      offer(g.Interceptions > 1, g.Interceptions * 7LL, g.Interceptions, " ints");
      offer(g.Sacks > 1, RoundEven(g.Sacks * 4.5), g.Sacks, " sacks");
      offer(g.Tackles > 9, g.Tackles - 1LL, g.Tackles, " tackles");
      // The long plays count from just above their threshold, so an 80-yard run scores 1 and a
      // 95-yard run 16.
      offer(g.RushLong > 79, g.RushLong - 79LL, g.RushLong, " yd run");
      offer(g.PassLong > 79, g.PassLong - 79LL, g.PassLong, " yd pass");
      offer(g.InterceptionLong > 79, g.InterceptionLong - 79LL, g.InterceptionLong, " yd Int");
      // Return scores stop at 12, reached by a kick return of 96 yards or a punt return of 61, so
      // a longer one gains nothing more.
      offer(g.KickReturnLong > 84, std::min(g.KickReturnLong - 84LL, 12LL), g.KickReturnLong, " yd KR");
      offer(g.PuntReturnLong > 49, std::min(g.PuntReturnLong - 49LL, 12LL), g.PuntReturnLong, " yd PR");
      offer(g.Receptions > 9, g.Receptions - 3LL, g.Receptions, " catches");
      offer(g.PassTouchdowns > 3, g.PassTouchdowns * 3LL - 3, g.PassTouchdowns, " TD passes");
    }
  }
  ScheduleGame& e = Schedule.ScheduleGames[scheduleIndex];
  // A category without a leader leaves the entry's present text untouched; it is not blanked.
  if (rushing.value > 0) e.SummaryText1 = Left(rushing.text, 40);
  if (receiving.value > 0) e.SummaryText2 = Left(receiving.text, 40);
  if (passing.value > 0) e.SummaryText3 = Left(passing.text, 40);
  if (note.value > 0) e.SummaryText5 = Left(note.text, 40);
}

}  // namespace gv
