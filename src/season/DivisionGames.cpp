/*
 * Enters a division's games into the schedule from fixed pairing tables. SetDivisionalGames walks
 * the table for the division's size, Enter turns table positions into team numbers, and UpdateGame
 * appends the game and counts it. They share the ScheduleMaker state, so the team list and team
 * count must be set before the pass starts. Nothing here clears the marks and counts, which keep
 * adding up from call to call.
 */
#include "season/DivisionGames.h"

#include <utility>
#include <vector>

#include "league/Schedule.h"

namespace gv {

ScheduleMakerState ScheduleMaker;

namespace {

struct Pairing {
  int visitor;
  int home;
};
using Round = std::vector<Pairing>;
using Table = std::vector<Round>;

// First halves of the round-robin tables, by table size: {v, h} means the team at position v
// visits the team at position h.
const Table& TableOf(int size) {
  // No position occurs twice within a round, so no team gets two games in a week. An edited table
  // must keep this, because UpdateGame sets the busy marks without testing them.
  static const Table two = {{{2, 1}}};
  static const Table three = {{{2, 1}}, {{3, 1}}, {{3, 2}}};
  static const Table four = {{{2, 1}, {4, 3}}, {{3, 1}, {4, 2}}, {{4, 1}, {3, 2}}};
  static const Table five = {{{2, 1}, {4, 3}}, {{5, 1}, {3, 2}}, {{4, 1}, {5, 2}}, {{3, 1}, {5, 4}}, {{4, 2}, {5, 3}}};
  static const Table six = {{{2, 1}, {4, 3}, {6, 5}},
                            {{6, 1}, {4, 2}, {5, 3}},
                            {{4, 1}, {5, 2}, {6, 3}},
                            {{3, 1}, {6, 2}, {5, 4}},
                            {{5, 1}, {3, 2}, {6, 4}}};
  static const Table eight = {{{2, 1}, {4, 3}, {6, 5}, {8, 7}}, {{3, 1}, {5, 2}, {7, 4}, {8, 6}},
                              {{4, 1}, {3, 2}, {8, 5}, {7, 6}}, {{8, 1}, {7, 2}, {6, 3}, {5, 4}},
                              {{5, 1}, {6, 2}, {7, 3}, {8, 4}}, {{7, 1}, {8, 2}, {5, 3}, {6, 4}},
                              {{6, 1}, {4, 2}, {8, 3}, {7, 5}}};
  static const Table ten = {{{2, 1}, {10, 3}, {9, 4}, {8, 5}, {7, 6}}, {{3, 2}, {7, 1}, {6, 8}, {5, 9}, {4, 10}},
                            {{9, 6}, {8, 7}, {1, 3}, {2, 4}, {10, 5}}, {{6, 10}, {5, 2}, {4, 3}, {8, 1}, {7, 9}},
                            {{3, 5}, {2, 6}, {10, 7}, {9, 8}, {1, 4}}, {{9, 1}, {8, 10}, {7, 2}, {6, 3}, {5, 4}},
                            {{1, 5}, {4, 6}, {3, 7}, {2, 8}, {10, 9}}, {{6, 5}, {10, 1}, {9, 2}, {8, 3}, {7, 4}},
                            {{3, 9}, {2, 10}, {1, 6}, {5, 7}, {4, 8}}};
  static const Table twelve = {
      {{11, 12}, {5, 8}, {7, 9}, {10, 4}, {6, 2}, {3, 1}},   {{9, 10}, {6, 7}, {12, 5}, {2, 11}, {8, 3}, {1, 4}},
      {{7, 2}, {9, 1}, {5, 11}, {4, 8}, {3, 12}, {10, 6}},   {{8, 9}, {1, 6}, {7, 10}, {2, 5}, {12, 4}, {11, 3}},
      {{9, 12}, {3, 5}, {4, 11}, {10, 2}, {7, 1}, {6, 8}},   {{11, 9}, {1, 10}, {8, 7}, {12, 6}, {5, 4}, {2, 3}},
      {{9, 5}, {10, 8}, {4, 3}, {2, 1}, {7, 12}, {6, 11}},   {{4, 2}, {8, 1}, {11, 7}, {3, 9}, {12, 10}, {5, 6}},
      {{10, 11}, {6, 3}, {7, 5}, {1, 12}, {9, 4}, {2, 8}},   {{11, 1}, {5, 10}, {4, 6}, {3, 7}, {12, 8}, {9, 2}},
      {{2, 12}, {10, 3}, {6, 9}, {8, 11}, {7, 4}, {1, 5}}};
  static const Table none;
  switch (size) {
    case 2: return two;
    case 3: return three;
    case 4: return four;
    case 5: return five;
    case 6: return six;
    // An odd division from 7 up borrows the next larger table. With 7 teams position 8 holds 0, so
    // the pairing {8, 7} of round 1 is dropped by UpdateGame and the team at position 7 is idle
    // that week.
    case 7:
    case 8: return eight;
    case 9:
    case 10: return ten;
    case 11:
    case 12: return twelve;
    default: return none;
  }
}

auto& M() { return ScheduleMaker; }

// Takes the home position first, the reverse of a pairing's order.
void Enter(int week, int homePosition, int visitorPosition) {
  M().GameWeek = week;
  M().GameHome = M().DivisionTeamList[homePosition];
  M().GameVisitor = M().DivisionTeamList[visitorPosition];
  UpdateGame();
}

bool ValidTeam(int t) { return t >= 1 && t <= MaxTeamNumber; }

}  // namespace

void SetDivisionalGames() {
  if (M().DivisionOpponentGames == 0) return;
  const int n = M().SharedTeamCount;
  const Table& table = TableOf(n);
  if (table.empty()) return;
  const int rounds = static_cast<int>(table.size());
  for (int r = 1; r <= rounds; ++r)
    for (const Pairing& p : table[static_cast<std::size_t>(r - 1)]) Enter(r, p.home, p.visitor);
  // Divisions of 9 to 12 teams always meet twice.
  if (M().DivisionOpponentGames == 1 && n <= 8) return;
  // The return games start after the last round. With four teams there are 3 rounds: position 2
  // visits position 1 in week 1, and position 1 visits position 2 in week 4.
  for (int r = 1; r <= rounds; ++r)
    for (const Pairing& p : table[static_cast<std::size_t>(r - 1)]) Enter(r + rounds, p.visitor, p.home);
}

void UpdateGame() {
  int home = M().GameHome, visitor = M().GameVisitor;
  // A 0 is the empty position of an odd division, not an error.
  if (home == 0 || visitor == 0) return;
  if (!ValidTeam(home) || !ValidTeam(visitor)) return;
  if (Schedule.ScheduleGameCount >= MaxScheduleGames) return;
  // The counts do not yet include this game. A home team with 3 of 5 games at home (6 > 5) and a
  // visitor with 2 of 5 (4 < 5) trade places; teams without games never do.
  if (M().DivisionOpponentGames <= -1 && M().TeamHomeGames[home] * 2 > M().TeamGameCount[home] &&
      M().TeamHomeGames[visitor] * 2 < M().TeamGameCount[visitor])
    std::swap(home, visitor);
  const long index = ++Schedule.ScheduleGameCount;
  ScheduleGame& game = Schedule.ScheduleGames[index];
  // Clears whatever an earlier schedule left in this entry, the score included.
  game = ScheduleGame{};
  game.Status = "U";
  game.Week = static_cast<uint8_t>(M().GameWeek);
  game.HomeTeam = static_cast<uint8_t>(home);
  game.VisitorTeam = static_cast<uint8_t>(visitor);
  game.HomeCoach = "C";
  game.VisitorCoach = "C";
  M().SelectedScheduleGame = index;
  // A week outside the marks' range is still entered and counted, just not marked busy.
  if (M().GameWeek >= 1 && M().GameWeek <= GeneratorWeeks) {
    M().WeekTeamBusy[M().GameWeek][home] = 1;
    M().WeekTeamBusy[M().GameWeek][visitor] = 1;
  }
  ++M().PairMeetings[home][visitor];
  ++M().PairMeetings[visitor][home];
  ++M().TeamGameCount[home];
  ++M().TeamGameCount[visitor];
  // Counts the home team after a possible swap; GameHome and GameVisitor keep the order they came
  // in with.
  ++M().TeamHomeGames[home];
}

}  // namespace gv
