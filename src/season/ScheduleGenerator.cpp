/*
 * Builds a whole schedule by trial: each pass empties the tables, enters the division games, fills
 * the weeks with random pairs from different blocks and evens out home and road games. Passes
 * repeat until enough games are listed or the pass limit is reached, and then the weeks are
 * shuffled. The tallies in ScheduleMaker carry the state from step to step and are valid only
 * within one pass. A separate command trades the places of teams within a division in a finished
 * schedule.
 */
#include "season/ScheduleGenerator.h"

#include <algorithm>
#include <vector>

#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "engine/GameState.h"
#include "league/Schedule.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "season/DivisionGames.h"
#include "season/ScheduleEditor.h"
#include "season/SeasonState.h"

namespace gv {

namespace {

// Some settings can never be met, such as more games than weeks, so the number of passes needs a
// limit.
constexpr int MaxPasses = 1000;
// Until this pass, two teams of different divisions meet at most once.
constexpr int RematchPass = 100;
constexpr int DrawsPerWeek = 5000;
constexpr int BalanceSweeps = 10;
constexpr int WeekRedraws = 1000;
constexpr int ShuffleDraws = 25000;
constexpr int BlockCount = 18;

auto& M() { return ScheduleMaker; }

// Drops a fraction and caps the value, so "16.5" gives 16. There is no lower limit, so callers
// have to cope with 0 and less.
int CappedBox(const std::string& text) {
  const long value = static_cast<long>(Int(Val(text)));
  return static_cast<int>(std::min(value, static_cast<long>(LastScheduleWeek)));
}

// Games and tallies must be cleared together: a tally left from the last pass would keep a team
// busy in a week or at its game limit without a game to show for it.
void ClearPassTables() {
  Schedule.ScheduleGames.ClearFrom(1);
  Schedule.ScheduleGameDetails.ClearFrom(1);
  Schedule.ScheduleGameCount = 0;
  ResetInPlace(M().WeekTeamBusy);
  ResetInPlace(M().PairMeetings);
  ResetInPlace(M().TeamGameCount);
  ResetInPlace(M().TeamHomeGames);
}

void EnterDivisionGames(double rounds) {
  if (rounds == 0) return;
  for (int block = 1; block <= BlockCount; ++block) {
    // Emptied for each block, so a small block does not keep teams of a larger one before it. The
    // teams then stand at 1 to SharedTeamCount.
    ResetInPlace(M().DivisionTeamList);
    int count = 0;
    for (int t = 1; t <= MaxTeamNumber; ++t)
      if (TeamNumberBlock(t) == block && ScheduleTeamInUse(t)) M().DivisionTeamList[++count] = t;
    M().SharedTeamCount = count;
    if (count == 0) continue;
    if (rounds > 0) SetDivisionalGames();
  }
}

// Ten sweeps that turn round games between divisions whose home team has more home games.
void BalanceHomeAndRoad() {
  for (int sweep = 1; sweep <= BalanceSweeps; ++sweep)
    for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
      ScheduleGame& g = Schedule.ScheduleGames[i];
      // Games within a block keep the home side they were entered with.
      if (TeamNumberBlock(g.HomeTeam) == TeamNumberBlock(g.VisitorTeam)) continue;
      if (M().TeamHomeGames[g.HomeTeam] <= M().TeamHomeGames[g.VisitorTeam]) continue;
      // The tallies move before the swap, while HomeTeam still names the old host. Home counts of
      // 9 and 7 become 8 and 8; 8 and 7 become 7 and 8, which a later game or sweep may turn back.
      --M().TeamHomeGames[g.HomeTeam];
      ++M().TeamHomeGames[g.VisitorTeam];
      std::swap(g.HomeTeam, g.VisitorTeam);
    }
}

long ListedGames() {
  long count = 0;
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    const std::string& s = Schedule.ScheduleGames[i].Status;
    if (s == "P" || s == "U" || s == "N") ++count;
  }
  return count;
}

// A random order of the weeks: week w of the passes becomes order[w]. A taken week is drawn
// again at most WeekRedraws times; then the lowest free week is taken.
void ShuffleWeeks(int weeks) {
  // The week setting has no lower limit, and there is nothing to draw from when it is below 1.
  if (weeks < 1) return;
  std::vector<int> order(static_cast<std::size_t>(weeks) + 1, 0);
  std::vector<bool> taken(static_cast<std::size_t>(weeks) + 1, false);
  for (int w = 1; w <= weeks; ++w) {
    int drawn = RandomRoll(weeks);
    for (int redraw = 0; taken[static_cast<std::size_t>(drawn)] && redraw < WeekRedraws; ++redraw)
      drawn = RandomRoll(weeks);
    if (taken[static_cast<std::size_t>(drawn)]) {
      // Fewer than `weeks` weeks are taken at this point, so the search always ends at a free one.
      drawn = 1;
      while (taken[static_cast<std::size_t>(drawn)]) ++drawn;
    }
    taken[static_cast<std::size_t>(drawn)] = true;
    order[static_cast<std::size_t>(w)] = drawn;
  }
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    // All games of a week move together, so a team with one game in each week still has one
    // afterwards. With order[3] at 7, the third week's games go to week 7. A week outside the
    // range becomes 0, which the week grid does not show.
    g.Week = g.Week >= 1 && g.Week <= weeks ? static_cast<uint8_t>(order[g.Week]) : 0;
  }
}

}  // namespace

// Teams 1 to 48 form six blocks of 8 and teams 49 to 192 twelve blocks of 12: team 48 is in block
// 6, 49 in block 7 and 192 in block 18. Block 0 means a number outside the range.
int TeamNumberBlock(int team) {
  if (team < 1 || team > MaxTeamNumber) return 0;
  if (team <= 48) return (team - 1) / 8 + 1;
  return (team - 49) / 12 + 7;
}

void SetBalanceByeTeams() {
  auto& s = Season;
  for (int week = 1; week <= s.GeneratorWeeks; ++week) {
    M().GameWeek = week;
    std::vector<int> free(1, 0);
    for (int t = 1; t <= MaxTeamNumber; ++t)
      if (ScheduleTeamInUse(t) && M().WeekTeamBusy[week][t] == 0) free.push_back(t);
    const int n = static_cast<int>(free.size()) - 1;
    if (n < 2) continue;
    // Teams that are paired become 0 in the list instead of being taken out, so the draw range
    // stays n and draws that hit a used place are simply skipped.
    for (int draw = 0; draw < DrawsPerWeek; ++draw) {
      const int i = RandomRoll(n), j = RandomRoll(n);
      int home = free[static_cast<std::size_t>(i)], visitor = free[static_cast<std::size_t>(j)];
      if (home == 0 || visitor == 0 || home == visitor) continue;
      // The team with fewer home games so far becomes the host, before the limits below are
      // tested.
      if (M().TeamHomeGames[home] > M().TeamHomeGames[visitor]) std::swap(home, visitor);
      if (M().TeamGameCount[home] >= s.GeneratorGames || M().TeamGameCount[visitor] >= s.GeneratorGames) continue;
      if (M().TeamHomeGames[home] > s.HomeGameLimit) continue;
      if (TeamNumberBlock(home) == TeamNumberBlock(visitor)) continue;
      if (M().PairMeetings[home][visitor] != 0 && s.GeneratorPass < RematchPass) continue;
      // UpdateGame takes no arguments, so the pair is handed over in ScheduleMaker, with the week
      // set at the top of the loop.
      M().GameHome = home;
      M().GameVisitor = visitor;
      UpdateGame();
      free[static_cast<std::size_t>(i)] = 0;
      free[static_cast<std::size_t>(j)] = 0;
    }
  }
}

void Schedule2002() {
  auto& s = Season;
  s.GeneratorPass = 0;
  int teams = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (ScheduleTeamInUse(t)) ++teams;
  s.GeneratorWeeks = CappedBox(s.WeekText);
  s.GeneratorGames = CappedBox(s.GameText);
  // Half the games, rounded up for an odd number: 17 games give 9, 16 give 8.
  s.HomeGameLimit = static_cast<int>(Int(s.GeneratorGames / 2.0 + 0.5));
  // A whole number of games: an odd number of teams with an odd Games value cannot make up
  // the half game, so it is not asked for.
  s.GamesNeeded = static_cast<long>(Int(static_cast<double>(teams) * s.GeneratorGames / 2.0));
  {
    // The inner block ends the busy pointer before the closing message waits for the user.
    BusyPointerScope busy;
    // Each pass starts from nothing, so when the limit is reached the last pass is what remains,
    // even if an earlier one had placed more games.
    do {
      ++s.GeneratorPass;
      const double rounds = Val(s.DivisionText);
      M().DivisionOpponentGames = rounds;
      ClearPassTables();
      EnterDivisionGames(rounds);
      SetBalanceByeTeams();
      BalanceHomeAndRoad();
    } while (s.GeneratorPass < MaxPasses && ListedGames() < s.GamesNeeded);
    // The passes fill the weeks from the first on, so teams reach their game count early and gaps
    // gather in the late weeks; the shuffle spreads them.
    ShuffleWeeks(s.GeneratorWeeks);
    DisplayEditorSked();
  }
  const std::string text = Schedule.ScheduleGameCount < s.GamesNeeded
                               ? "Schedule is missing " + std::to_string(s.GamesNeeded - Schedule.ScheduleGameCount) + " Games"
                               : "Schedule complete";
  ShowMessage(text, "Complete Schedule");
}

void ShuffleScheduleCommand() {
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i)
    if (Schedule.ScheduleGames[i].Status == "P") {
      const char* text = "Games have already been played! Shuffle not available.";
      ShowMessage(text, text);
      return;
    }
  const char* question = "Shuffle The Schedule?";
  if (ShowMessage(question, question, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  // Each draw that names two teams of one division trades their places throughout the season. The
  // pattern of weeks and pairings stays as it was, and draws of unused, equal or unrelated teams
  // are passed over.
  for (int draw = 0; draw < ShuffleDraws; ++draw) {
    const int a = RandomRoll(MaxTeamNumber), b = RandomRoll(MaxTeamNumber);
    if (a == b || !ScheduleTeamInUse(a) || !ScheduleTeamInUse(b)) continue;
    if (LeagueTables.TeamDivision[a] != LeagueTables.TeamDivision[b]) continue;
    for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
      uint8_t& v = Schedule.ScheduleGames[i].VisitorTeam;
      // The "else" matters: without it a team just changed from a to b would be changed straight
      // back.
      if (v == a) v = static_cast<uint8_t>(b);
      else if (v == b) v = static_cast<uint8_t>(a);
    }
    for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
      uint8_t& h = Schedule.ScheduleGames[i].HomeTeam;
      if (h == a) h = static_cast<uint8_t>(b);
      else if (h == b) h = static_cast<uint8_t>(a);
    }
  }
  DisplayEditorSked();
  ShowMessage("Shuffle Complete!", "Shuffle Complete!");
}

void ShuffleSchedule() { DisplayEditorSked(); }

}  // namespace gv
