#pragma once
// A season's weeks played as the user plays them unattended: the league opened as the program
// opens it, then "Play Through" in the scheduled-games window, instant, with the dice seeded.
#include <cstdint>

namespace gv::test {

// The league of the league folder opened as the program opens it (an unfinished save rolled
// back first, the era table, the rules and the schedule), at instant speed, then the
// scheduled-games window. Use under ASSERT_NO_FATAL_FAILURE.
void OpenLeagueAtTheScheduledGames();
// "Play Through" week `week` with the dice seeded, then the window's step timer until the run ends.
void PlayThroughWeek(int week, uint64_t seed);
// The schedule's games of weeks 1 to `weeks`.
int GamesOfWeeks(int weeks);

}  // namespace gv::test
