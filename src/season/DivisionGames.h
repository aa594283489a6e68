#pragma once
// The computer schedule generator's first pass: every division's games among its own teams,
// from fixed round-robin tables, and the entry of a generated game into the schedule with the
// busy marks and counts the generator's fill pass works from.
#include <cstdint>

#include "league/LeagueState.h"
#include "platform/OneBased.h"

namespace gv {

// Weeks the generator's marks cover (a season has at most 50).
inline constexpr int GeneratorWeeks = 50;

struct ScheduleMakerState {
  // The division being entered: positions 1 to SharedTeamCount hold its team numbers in use in
  // ascending order, the rest 0.
  OneBased<int, 12> DivisionTeamList;
  int SharedTeamCount = 0;
  // The "Div/Opp" box: 0 no division games, 1 each opponent once, any other value twice
  // (divisions of 9 to 12 teams always meet twice). Shown as "2" when the window opens.
  double DivisionOpponentGames = 2;
  // The game UpdateGame enters next.
  int GameWeek = 0;
  int GameHome = 0;
  int GameVisitor = 0;
  // Marks and counts of the attempt: a team busy in a week, meetings of a pair (both orders),
  // games and home games of a team.
  OneBased<ByTeam<uint8_t>, GeneratorWeeks> WeekTeamBusy;
  ByTeam<ByTeam<int>> PairMeetings;
  ByTeam<int> TeamGameCount;
  ByTeam<int> TeamHomeGames;
  long SelectedScheduleGame = 0;
};

extern ScheduleMakerState ScheduleMaker;

// Enters the division held in DivisionTeamList: round r of the table for its size in week r,
// and with two meetings the same rounds again with home and visitor exchanged in weeks
// R + 1 to 2R. Nothing for a "Div/Opp" value of 0 or fewer than two teams.
void SetDivisionalGames();

// Appends the game of GameWeek, GameHome and GameVisitor to the schedule (status "U", both
// coaches "C", no score) and counts it in the marks. Nothing when either team is 0 or the
// schedule is full. While "Div/Opp" is -1 or less, a home team with more than half its games
// at home swaps with a visitor that has fewer than half.
void UpdateGame();

}  // namespace gv
