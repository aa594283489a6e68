#pragma once
// Cell numbers of the game plan's situation tables: a situation is a down (1..4) and a
// to-go bucket (1..7), numbered with the down varying fastest; a choice table holds one
// block of 28 situations per choice; a special-situation cell is a time bucket (0..7) and a
// score bucket (0..10). The computer coaches, the default-plan builders, the load-time
// upgrade and the editors all number the cells through these helpers.
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace gv {

inline constexpr int SituationCount = 28;
inline constexpr int FourthDownCellCount = 49;

inline int SituationCell(int down, int bucket) { return (bucket - 1) * 4 + (down - 1); }
inline int ChoiceCell(int choice, int situation) { return (choice - 1) * SituationCount + situation; }
inline int SpecialSituationCell(int timeBucket, int scoreBucket) { return timeBucket + 8 * scoreBucket; }

// The to-go bucket 1..7 of a distance of 0 or more yards (0-1, 2-3, 4-5, 6-8, 9-11, 12-15,
// 16 and more).
inline int ToGoBucketOf(int yardsToGo) {
  if (yardsToGo <= 1) return 1;
  if (yardsToGo <= 3) return 2;
  if (yardsToGo <= 5) return 3;
  if (yardsToGo <= 8) return 4;
  if (yardsToGo <= 11) return 5;
  if (yardsToGo <= 15) return 6;
  return 7;
}

// The situation cell 0..27 of a down 1..4 and a distance in yards.
inline int CellIndex(int down, int yardsToGo) { return SituationCell(down, ToGoBucketOf(yardsToGo)); }

// Rows of the fourth-down table: the to-go row 0..6 (0, 1, 2, 3, 4-5, 6-9, 10 and more
// yards) and the field-position row 0..6 by the ball spot, the yards to the opponent's goal
// (1 or less, 2-9, 10-19, 20-29, 30-39, 40-49, 50 and more).
inline int FourthDownToGoRow(int yardsToGo) {
  if (yardsToGo <= 3) return yardsToGo < 0 ? 0 : yardsToGo;
  if (yardsToGo <= 5) return 4;
  if (yardsToGo <= 9) return 5;
  return 6;
}
inline int FourthDownFieldRow(int ballSpot) {
  if (ballSpot <= 1) return 0;
  if (ballSpot <= 9) return 1;
  if (ballSpot >= 50) return 6;
  return ballSpot / 10 + 1;
}
// The fourth-down cell 0..48 of a distance and a ball spot.
inline int FourthDownCell(int yardsToGo, int ballSpot) {
  return FourthDownToGoRow(yardsToGo) + 7 * FourthDownFieldRow(ballSpot);
}

// The field-position band 0..5 of a ball spot: 0 from the own goal to the 9 (91 and more),
// 1 from the own 10 to midfield (50-90), 2 the defence's 49 to 20, 3 its 19 to 10, 4 its 9
// to 2, 5 its 1 (1 or less).
inline int FieldPositionBand(int ballSpot) {
  if (ballSpot >= 91) return 0;
  if (ballSpot >= 50) return 1;
  if (ballSpot >= 20) return 2;
  if (ballSpot >= 10) return 3;
  if (ballSpot >= 2) return 4;
  return 5;
}

// The field-position run adjustment every default offensive plan carries, by band 0..5 (the
// plan's codes: 1 ten points more runs, 2 twenty more): a team runs more backed up against
// its own goal, inside the defence's 19 and its 9, and most at its 1.
inline constexpr uint8_t DefaultFieldPositionRunAdjust[6] = {1, 0, 0, 1, 1, 2};

// The share of each weight of a layer as a whole percentage, as the editors show it: a
// weight over the layer's sum times 100, a half rounded up; a layer summing to 0 shows 0
// everywhere.
inline std::vector<int> WeightPercents(std::span<const int> weights) {
  long long sum = 0;
  for (int w : weights) sum += w;
  const double divisor = sum == 0 ? 1.0 : static_cast<double>(sum);
  std::vector<int> shares;
  shares.reserve(weights.size());
  for (int w : weights) {
    shares.push_back(static_cast<int>(std::floor(static_cast<double>(w) / divisor * 100 + 0.5)));
  }
  return shares;
}

// Choice numbers of the kind tables.
enum RunKind { DrawRun = 1, InsideRun = 2, OutsideRun = 3, TrickRun = 4 };
enum PassKind { ScreenPass = 1, ShortPass = 2, MediumPass = 3, LongPass = 4, BombPass = 5, TrickPass = 6 };
enum DefenseCall { BasicCall = 1, RunCall = 2, PassCall = 3, PreventCall = 4, GoalLineCall = 5 };

}  // namespace gv
