#pragma once
// The line score's view of the per-period points: the box file, the printed box and the teams'
// table of points by period keep the four quarters and one overtime column.
#include <algorithm>

#include "engine/GameState.h"

namespace gv {

// A side's points in period `period` (1 to ScorePeriods) of a line score that keeps one overtime
// column: the quarters as played, and in the last column every overtime period together, so a
// playoff game decided in its second or later overtime still adds up to its score.
inline int LineScorePoints(const GameState& g, int side, int period) {
  if (period < ScorePeriods) return g.QuarterScores[side][period];
  int overtime = 0;
  for (int p = ScorePeriods; p <= MaxScorePeriods; ++p) overtime += g.QuarterScores[side][p];
  return overtime;
}

// The periods a finished game's line score shows: the quarters played, and an overtime column
// only when the game went past regulation time and a side scored in it or the sides' possession
// (`possessionSeconds`, both together) ran past regulation's hour. A game of short quarters never
// reaches 3600 seconds of possession, so there the overtime's points alone decide.
inline int LineScorePeriodsShown(const GameState& g, int quarter, double possessionSeconds) {
  int n = quarter;
  if (n > 4) {
    n = std::max(n - 1, 1);
    if (possessionSeconds > 3600 || LineScorePoints(g, 1, ScorePeriods) + LineScorePoints(g, 2, ScorePeriods) > 0)
      n = ScorePeriods;
    // The table keeps one overtime column, the points of every overtime period together.
    n = std::min(n, ScorePeriods);
    if (n >= 5 && LineScorePoints(g, 1, n) == 0 && LineScorePoints(g, 2, n) == 0) --n;
  }
  return std::clamp(n, 1, ScorePeriods);
}

// Points scored by `side` now: its score and the period the game is in (a period past the last
// the table keeps counts in that last one).
inline void AddScoredPoints(GameState& g, int side, int points) {
  g.TeamScore[side] += points;
  g.QuarterScores[side][std::clamp<int>(g.GameQuarter, 1, MaxScorePeriods)] += points;
}

}  // namespace gv
