#pragma once
// The editor's computer scheduler: a whole season from the "Weeks", "Games" and "Div/Opp"
// boxes (Season.WeekText, GameText, DivisionText), built in passes of division round robins,
// random pairings of teams of different divisions and a home and road balance, the weeks then
// put in a random order; and the shuffle, which exchanges teams within their divisions. Both
// replace the schedule in memory only; the editor's Save writes it.
namespace gv {

// The team-number block (1 to 18) of a team number: 1-8 block 1 ... 41-48 block 6, then
// twelve numbers a block (49-60 block 7 ... 181-192 block 18); 0 outside 1 to 192.
int TeamNumberBlock(int team);

// "Generate Schedule": runs the passes, redraws the week grid and tells the result
// ("Schedule complete" or "Schedule is missing n Games", title "Complete Schedule").
void Schedule2002();
// The fill of one pass: for every week, random pairings of the teams still free that week.
void SetBalanceByeTeams();

// "Shuffle Schedule" of the Tools menu: refused once a game is played; asks first.
void ShuffleScheduleCommand();
// The roll of a league to its next season calls this: it only redraws the week grid.
void ShuffleSchedule();

}  // namespace gv
