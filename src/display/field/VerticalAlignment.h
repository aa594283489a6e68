#pragma once
// Where the 22 markers of the upright field stand before a snap: a lateral offset from the
// ball's lane in marker units (minus is screen left) and a depth row (the offence's rows grow
// downward into its backfield, the defence's upward away from the ball). The rules read only
// the values handed in, so they are worked out and checked without a window; a cell no rule
// sets keeps -99.
#include <array>
#include <string>

namespace gv {

inline constexpr int VerticalUnset = -99;

struct VerticalAlignment {
  std::array<double, 12> VerticalOffenseLateral{};  // slots 1..11 (entry 0 unused)
  std::array<int, 12> VerticalOffenseRow{};
  std::array<double, 12> VerticalDefenseLateral{};
  std::array<int, 12> VerticalDefenseRow{};
  VerticalAlignment();
  void ResetOffense();
  void ResetDefense();
};

// What the offensive rules read.
struct VerticalOffenseInput {
  std::string PlayboxState;
  int Backs = 0, Receivers = 0, TightEnds = 0;  // of the offence's formation-table entry
  int OffenseTable = 0;                          // that entry
  int BackfieldSet = 0;
  std::string ShotgunFormation = "N";
  int PistolFormation = 0;
  std::string StrongSide = "R";
  std::string BallHash = "M";
  int YardsToGoal = 50;
  int DirectSnapSlot = 0;
  int VideoRunning = 0;
  std::array<int, 4> RbWideFlags{}, RbWideSlots{}, RbWidePlayers{}, TeWideFlags{}, TeWidePlayers{};  // 1..3
  std::array<int, 12> SlotPlayer{};              // the offence's roster slot in each lineup slot
  std::array<int, 3> PreferredSide{};            // slots 1 and 2: 0 none, 1 left, 2 right
  std::array<std::string, 6> SlotLabel;          // slots 1..5: "WR", "TE", "RB", ...
  std::array<std::string, 6> PlayerPosition;     // slots 1..5: the player's own trimmed position
};

// What the defensive rules read besides the offence's laterals.
struct VerticalDefenseInput {
  std::string PlayboxState;
  int Linemen = 0, Linebackers = 0, DefensiveBacks = 0;
  std::array<std::string, 12> SlotLabel;         // slots 1..11
  std::array<int, 12> SlotPlayer{};              // the defence's roster slot in each lineup slot
  bool MiddleGuard = false;                      // a pre-1960 team with the middle-guard option
  std::string DefensiveRunFocus = "NORMAL";
  std::string RunSupport = "NORMAL";
  std::string CoverageDepth = "NORMAL";
  int ShownCoverageDepth = 0;
  int RunSupportOn = 0;
  int FreeSafetyFormationSlot = 0;
  std::string StrongSide = "R";
  int OffenseBacks = 0, OffenseReceivers = 0;
  std::array<int, 6> CoveredBy{};                // offensive slots 1..5: roster slot of his man defender
  std::array<std::string, 6> OffenseSlotLabel;   // offensive slots 1..5
  int DeepPuntReturners = 1;
  bool ScrimmageView = false;                    // the close-up's shallower kick rows
  int YardsToGoal = 50;
};

// Fills the offensive half (reset first). The kick states' units replace the scrimmage
// places; near the opponent's goal no row is deeper than 5.
void VerticalAlignOffense(const VerticalOffenseInput& in, VerticalAlignment& a);
// Fills the defensive half (reset first), reading the offence's laterals of `a`; near the
// defence's own goal no row is higher than 5.
void VerticalAlignDefense(const VerticalDefenseInput& in, VerticalAlignment& a);

}  // namespace gv
