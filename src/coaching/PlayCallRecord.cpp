/*
 * Clears parts of the shared Game record when a side's turn to call begins or a timeout replaces
 * the play. Whatever a routine does not clear carries over from the previous snap. The drive-long
 * options are reset only while DrivePlays is still 0.
 */
#include "coaching/PlayCallRecord.h"

#include "engine/GameState.h"

namespace gv {

namespace {
bool DriveStarting() { return Game.DrivePlays == 0; }
}  // namespace

void BeginOffenseTurn() {
  Game.OffensePlayCall.clear();
  Game.RunCounter = "N";
  Game.QbRollout = "N";
  Game.PlayAction = "N";
  Game.AudibleCalled = 0;
  Game.RunSupportOn = 0;
  Game.ShownCoverageDepth = 0;
  Game.BlitzDisguiseOption = 0;
  if (DriveStarting()) {
    Game.HeadOutOfBounds = "N";
    Game.MustPass = "N";
    Game.PlaySafe = 0;
    Game.StayIn = 0;
  }
}

void BeginDefenseTurn() {
  const int off = Game.OffenseSide;
  // An offence side outside 1 to SideCount stores zeros, so the table is not read out of range and
  // no old flags stay behind.
  for (int k = 1; k <= 5; ++k)
    Game.SavedExtraPassBlockerOn[k] = (off >= 1 && off <= SideCount) ? Game.ExtraPassBlockerOn[off][k] : 0;
  for (int k = 1; k <= 3; ++k) {
    Game.SavedRbWideFlags[k] = Game.RbWideFlags[k];
    Game.SavedTeWideFlags[k] = Game.TeWideFlags[k];
  }
  Game.KeyedRunner = 0;
  Game.BlitzerCount = 0;
  Game.RunSupportOn = 0;
  Game.ShownCoverageDepth = 0;
  Game.BlitzDisguiseOption = 0;
  Game.DoubledReceivers.Fill(0);
  Game.BlitzListSelected.Fill(0);
  Game.BlitzFlags.Fill(0);
  Game.CoverageDepth = "NORMAL";
  Game.RunSupport = "NORMAL";
  if (DriveStarting()) Game.DefensiveStyle = "NORMAL";
}

void ClearDefenseForTimeout() {
  Game.DefensiveCall.clear();
  Game.BlitzerCount = 0;
  Game.KeyedRunner = 0;
  Game.DoubledReceivers.Fill(0);
  Game.BlitzFlags.Fill(0);
}

}  // namespace gv
