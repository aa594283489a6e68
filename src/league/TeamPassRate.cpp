/*
 * Turns five passing totals into one rating; it reads and changes no shared state.
 */
#include "league/TeamPassRate.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace gv {

double TeamPassRate(int attempts, int completions, int interceptions, int touchdowns, int passingYards) {
  if (attempts == 0) return 0.0;
  constexpr double Top = 2.375;
  const double a = attempts;
  const double completionTerm = std::clamp((completions / a * 100.0 - 30.0) / 47.5 * Top, 0.0, Top);
  const double touchdownTerm = std::min(touchdowns / a * 100.0 * 0.2, Top);
  const double interceptionTerm = std::max((9.5 - interceptions / a * 100.0) / 9.5 * Top, 0.0);
  const double yardsTerm = std::clamp((passingYards / a - 3.0) / 9.5 * Top, 0.0, Top);
  // For example, 10 attempts, 5 completions, 1 touchdown, no interceptions and 70 yards give 1 + 2
  // + 2.375 + 1 = 6.375, which times 16.666 rounds to 106.2.
  const double rating = (completionTerm + touchdownTerm + interceptionTerm + yardsTerm) * 16.666;
  return std::max(static_cast<double>(Int(rating * 10.0 + 0.5)) / 10.0, 0.0);
}

}  // namespace gv
