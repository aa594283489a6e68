#pragma once
// The first formation-table entry with the given personnel, for tests that need a formation
// by its make-up rather than by its number (0 when no entry has it).
#include "league/Formations.h"

namespace gv::test {

inline int OffenseTableWith(int backs, int receivers, int tightEnds) {
  for (int f = 1; f <= FormationTableCount; ++f)
    if (Formations.OffenseFormationBacks[f] == backs && Formations.OffenseFormationReceivers[f] == receivers &&
        Formations.OffenseFormationTightEnds[f] == tightEnds)
      return f;
  return 0;
}

inline int DefenseTableWith(int linemen, int linebackers, int backs) {
  for (int f = 1; f <= FormationTableCount; ++f)
    if (Formations.DefenseFormationLinemen[f] == linemen && Formations.DefenseFormationLinebackers[f] == linebackers &&
        Formations.DefenseFormationBacks[f] == backs)
      return f;
  return 0;
}

}  // namespace gv::test
