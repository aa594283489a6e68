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

// Points scored by `side` now: its score and the period the game is in (a period past the last
// the table keeps counts in that last one).
inline void AddScoredPoints(GameState& g, int side, int points) {
  g.TeamScore[side] += points;
  g.QuarterScores[side][std::clamp<int>(g.GameQuarter, 1, MaxScorePeriods)] += points;
}

}  // namespace gv
