#pragma once
// Readings shared by the human offence's panel, its play boxes and the pick: the offence's
// side, team, lineup, players and colours, and small writes to the window's controls.
#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/OffensePanelState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupHelpers.h"

namespace gv::panel {

inline int Side() { return Game.OffenseSide; }
inline bool SideValid() { return lineup::IsSide(Side()); }
inline int TeamNumberOf(int side) { return lineup::IsSide(side) ? League.SlotTeamNumber[side] : 0; }
inline const TeamMisc& MiscOf(int side) {
  static const TeamMisc none{};
  const int t = TeamNumberOf(side);
  return t >= 1 && t <= MaxTeamNumber ? League.TeamMiscRecords[t] : none;
}
inline int32_t TextColour(int side = Side()) { return MiscOf(side).HomeTextColor; }
inline int32_t BackColour(int side = Side()) { return MiscOf(side).HomeBackColor; }
inline std::string LocationOf(int side = Side()) {
  return lineup::IsSide(side) ? Trim(League.SlotTeam[side].LocationName) : std::string();
}

// The formation-table entry of the snap's formation: a flex formation takes its plan choice.
inline int TableIndex() {
  const int f = SideValid() ? PlannedFormation(Game.OffenseFormation, Side(), true) : Game.OffenseFormation;
  return std::clamp(f, 0, FormationTableCount);
}
inline int Backs() { return Formations.OffenseFormationBacks[TableIndex()]; }
inline int Receivers() { return Formations.OffenseFormationReceivers[TableIndex()]; }
inline int TightEnds() { return Formations.OffenseFormationTightEnds[TableIndex()]; }
// The slot label of lineup slot s ("QB", "RB", "WR", "TE", "T/W" ...).
inline std::string Label(int s) {
  if (s < 1 || s > LineupSlotCount) return "";
  return Trim(Formations.OffenseSlotPositions[s][TableIndex()]);
}
// The roster slot in lineup slot s of the snap's formation (0 none).
inline int SlotPlayer(int s) {
  const int f = Game.OffenseFormation;
  if (!SideValid() || f < 1 || f > OffenseFormationCount || s < 1 || s > LineupSlotCount) return 0;
  return League.OffenseLineups[Side()][f][s];
}
inline bool IsPlayer(int p) { return SideValid() && p >= 1 && p <= RosterSize; }
inline std::string LastName(int p) { return IsPlayer(p) ? Trim(League.PlayerLastNames[Side()][p]) : ""; }
inline std::string FirstName(int p) { return IsPlayer(p) ? Trim(League.PlayerFirstNames[Side()][p]) : ""; }
inline const PlayerSeasonStats& Real(int p) {
  static const PlayerSeasonStats none{};
  return IsPlayer(p) ? lineup::Real(Side(), p) : none;
}
inline const PlayerSeasonStats& StatsOf(int set, int p) {
  static const PlayerSeasonStats none{};
  return IsPlayer(p) ? League.SlotPlayerStats[set][Side()][p] : none;
}
// "T/W" resolved by the player's position: "TE" for a listed tight end, "WR" otherwise.
inline std::string ResolvedLabel(int s) {
  std::string label = Label(s);
  if (label == "T/W") {
    const int p = SlotPlayer(s);
    label = IsPlayer(p) && lineup::OffenseCode(Side(), p) == "TE" ? "TE" : "WR";
  }
  return label;
}
// A back or tight end the panel split wide.
inline bool SplitWideBack(int p) {
  for (int i = 1; i <= 3; ++i)
    if (p != 0 && Game.RbWideFlags[i] == 1 && Game.RbWidePlayers[i] == p) return true;
  return false;
}
inline bool SplitWideTightEnd(int p) {
  for (int i = 1; i <= 3; ++i)
    if (p != 0 && Game.TeWideFlags[i] == 1 && Game.TeWidePlayers[i] == p) return true;
  return false;
}
// A per-attempt average, 0 without attempts.
inline double Per(double total, double count) { return count > 0 ? total / count : 0.0; }
// A figure in format "#0.0" right-aligned in 4 characters.
inline std::string Figure4(double x) { return RightJustify(Format(x, "#0.0"), 4); }

// ---- Controls ----
inline FormControl& Control(const char* name, int index = 0) { return GameForm.At(name, index); }
inline void Show(const char* name, bool visible, int index = 0) { GameForm.At(name, index).Visible = visible; }
inline void Paint(FormControl& c, int32_t back, int32_t fore) {
  c.BackColor = back;
  c.ForeColor = fore;
}
inline bool Visible(const char* name, int index = 0) {
  const FormControl* c = GameForm.Find(name, index);
  return c != nullptr && c->Visible;
}
inline bool Checked(const char* name) {
  const FormControl* c = GameForm.Find(name);
  return c != nullptr && c->Checked;
}
// The play clock is shown (no question or warning is asked then).
inline bool PlayClockShown() { return Game.PlayClockLabelVisible; }

// OffenseTempo from the hurry and slow boxes: slow wins when both are ticked.
inline void TempoFromChecks() {
  Game.OffenseTempo = 0;
  if (Checked("HurryCheck")) Game.OffenseTempo = 1;
  if (Checked("SlowCheck")) Game.OffenseTempo = 3;
}

}  // namespace gv::panel
