#pragma once
// Cell numbers of the game plan's situation tables: a situation is a down (1..4) and a
// to-go bucket (1..7), numbered with the down varying fastest; a choice table holds one
// block of 28 situations per choice; a special-situation cell is a time bucket (0..7) and a
// score bucket (0..10).

namespace gv {

inline constexpr int SituationCount = 28;

inline int SituationCell(int down, int bucket) { return (bucket - 1) * 4 + (down - 1); }
inline int ChoiceCell(int choice, int situation) { return (choice - 1) * SituationCount + situation; }
inline int SpecialSituationCell(int timeBucket, int scoreBucket) { return timeBucket + 8 * scoreBucket; }

// Choice numbers of the kind tables.
enum RunKind { DrawRun = 1, InsideRun = 2, OutsideRun = 3, TrickRun = 4 };
enum PassKind { ScreenPass = 1, ShortPass = 2, MediumPass = 3, LongPass = 4, BombPass = 5, TrickPass = 6 };
enum DefenseCall { BasicCall = 1, RunCall = 2, PassCall = 3, PreventCall = 4, GoalLineCall = 5 };

}  // namespace gv
