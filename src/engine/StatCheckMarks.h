#pragma once
// What the league statistics check needs beside the engine's own tallies: whether some of
// those tallies have ever been advanced since the program started (the check writes their
// labels alone until then), and the check's tallies that no routine advances. Kept in
// memory only, never saved.
#include <cstdint>

namespace gv {

struct StatCheckMarksState {
  // Set the first time the engine advances the tally of the same name in Game.
  bool EncroachmentAdvanced = false;
  bool RoughingPasserAdvanced = false;
  bool FacemaskTackleAdvanced = false;
  bool ManCoverInterceptionsAdvanced = false;
  bool CoverManInterceptionsAdvanced = false;
  // Tallies the check prints that nothing advances: they stay 0.
  int32_t StatCheckInjuries = 0;
  int32_t StatCheckGameEndingInjuries = 0;
  int32_t StatCheckInjuryGamesOut = 0;
  int32_t StatCheckAdjustedPassPointsTotal = 0;
};

extern StatCheckMarksState StatCheckMarks;

}  // namespace gv
