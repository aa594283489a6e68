#pragma once
// The small game of HumanOffenseFixture.h seen from the other side: Lakeport (side 2) is
// coached by the user and calls the defence, with defenders 71..81 in lineup slots 1..11 of
// every formation (named by the 4-3's slot labels: "DE", "DE", "DT", "DT", "OLB", "ILB",
// "OLB", "CB", "CB", "S", "S"), in a shown game session in the "DEFENSE" play-box state.
#include <string>

#include "coaching/DefenseCallingBox.h"
#include "coaching/HumanOffenseFixture.h"
#include "session/DefensePanelState.h"

namespace gv::test {

// The roster slot of the defender in lineup slot s.
inline int Defender(int s) { return 70 + s; }

class HumanDefenseTest : public HumanOffenseTest {
 protected:
  void SetUp() override {
    HumanOffenseTest::SetUp();
    Session.GameSessionActive = "Y";
    Game.PlayboxState = "DEFENSE";
    Game.InstantGame = "N";
    Game.SideCoverageType[2] = "MAN";
    Game.ClockStopped = "N";
    League.GamePlans[6].BaseDefenseFormation = 1;
    DefensePanel.FormationTipShown = "M";
    const char* names[] = {"Ends", "Edge", "Tackle", "Nose", "Jones", "Smith", "Webb", "Corner", "Cover", "Safe", "Deep"};
    const char* positions[] = {"DE", "DE", "DT", "DT", "OLB", "LB", "OLB", "CB", "CB", "S", "S"};
    for (int s = 1; s <= 11; ++s) {
      const int p = Defender(s);
      Player(p, "Dee", names[s - 1], "", 2);
      League.SlotPlayerIds[2][p].DefensePosition = positions[s - 1];
      League.SlotPlayerIds[2][p].ShortName = names[s - 1];
      League.SlotPlayerRatings[2][p].PassRush = 5;
      for (int f = 1; f <= 16; ++f) {
        League.DefenseLineups[2][f][s] = static_cast<uint8_t>(p);
        League.DefenseDepthCharts[2][p][f] = static_cast<uint8_t>(s);
      }
      for (int k = 1; k <= 5; ++k) League.SlotPlayerUsage[2][p].DefenseSlotFlags[k] = 1;
    }
  }
};

}  // namespace gv::test
