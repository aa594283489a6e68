/*
 * Turns the current coverage assignment into captions, colours and list selections on the game
 * form. Lineup slots become roster players through Receiver and Defender, which give 0 for an
 * unusable slot, and the text builders add names, ratings and position labels from the league and
 * formation tables. The receiver rows are filled first, then the zone backs, the free safety list
 * and the run-support toggle, which depend on where the free safety's slot falls in the formation.
 * Both formation table indexes are read here and not computed, so they must be set beforehand.
 */
#include "coaching/CoverageMatchupPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/SnapHelpers.h"
#include "engine/SnapPreparation.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Also the width of each colour band: labels 1 to 5 belong to the receivers and 11 to 15 to their
// defenders.
constexpr int ReceiverSlots = 5;
constexpr int32_t White = 0xFFFFFF;
constexpr int32_t LightYellow = 0xC0FFFF;  // red 255, green 255, blue 192 as 0xBBGGRR

bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }
int Off() { return Game.OffenseSide; }
int Def() { return Game.DefenseSide; }

// Numbers outside the roster become 0, so callers need only test for 0 before indexing player
// tables.
int Receiver(int slot) {
  const int p = snap::OffenseSlotPlayer(slot);
  return ValidPlayer(p) ? p : 0;
}
int Defender(int slot) {
  if (slot < 1 || slot > LineupSlotCount) return 0;
  const int p = snap::DefenseSlotPlayer(slot);
  return ValidPlayer(p) ? p : 0;
}

// An index outside the table counts as 0 players instead of reading past the end; index 0 itself
// is accepted.
int TableCount(const ByFormationEntry<int>& t, int index) {
  return index >= 0 && index <= FormationTableCount ? t[index] : 0;
}
std::string OffenseLabel(int slot) {
  const int t = Game.OffenseFormationTableIndex;
  return t >= 0 && t <= FormationTableCount ? Trim(Formations.OffenseSlotPositions[slot][t]) : "";
}
std::string DefenseLabel(int slot) {
  const int t = Game.FormationTableIndex;
  return slot >= 1 && slot <= LineupSlotCount && t >= 0 && t <= FormationTableCount
             ? Trim(Formations.DefenseSlotPositions[slot][t])
             : "";
}

// Indexes the name tables unchecked: the side and the player must already be valid.
std::string FullName(int side, int p) {
  return Trim(League.PlayerFirstNames[side][p]) + " " + Trim(League.PlayerLastNames[side][p]);
}
std::string LastName(int side, int p) { return Trim(League.PlayerLastNames[side][p]); }
// A rating as the panel shows it: "10+" above 10.
std::string RatingText(int rating) { return rating > 10 ? "10+" : std::to_string(rating); }

// The range test comes first because the player indexes the flag table, so 0 simply gives false.
bool Blitzes(int d) { return ValidPlayer(d) && Game.BlitzFlags[d] == 1; }
bool CoversSomeone(int d) {
  if (!ValidPlayer(d)) return false;
  for (int k = 1; k <= ReceiverSlots; ++k) {
    const int r = Receiver(k);
    // CoveringDefender is indexed by the receiver's roster number and holds the defender's.
    if (r != 0 && Game.CoveringDefender[r] == d) return true;
  }
  return false;
}
// The defensive formation slot a defender stands in (0 none).
int SlotOf(int d) {
  for (int s = 1; s <= LineupSlotCount; ++s) {
    if (Defender(s) == d) return s;
  }
  return 0;
}

void SetTeamColours(int first, int side) {
  const int team = snap::ValidSide(side) ? League.SlotTeamNumber[side] : 0;
  // An unknown team gets -1 for both colours instead of a read outside the team records.
  const bool known = team >= 1 && team <= MaxTeamNumber;
  for (int i = first; i < first + ReceiverSlots; ++i) {
    FormControl& l = GameForm.At("MatchUpLabel", i);
    l.ForeColor = known ? League.TeamMiscRecords[team].HomeTextColor : -1;
    l.BackColor = known ? League.TeamMiscRecords[team].HomeBackColor : -1;
  }
}

std::string ReceiverText(int slot, int r) {
  const PlayerSeasonStats& s = snap::RealLine(Off(), r);
  // A receiver without catches shows 0.0 rather than dividing by zero; 600 yards on 40 catches
  // show 15.0.
  const double average = s.Receptions > 0 ? static_cast<double>(s.ReceivingYards) / s.Receptions : 0.0;
  return OffenseLabel(slot) + "   " + FullName(Off(), r) + "   " +
         RatingText(League.SlotPlayerRatings[Off()][r].ReceivingRating) + "\n" + "Avg " + Format(average, "#0.0") +
         "  Dbl " + Format(League.DoubleCoveredPercent[Off()][r], "##0") + "%";
}

// The cases are ranked: no valid defender, then a blitzing one, and only then the ratings and the
// mismatch test. The receiver must be a valid roster number.
std::string DefenderText(int r) {
  const int d = Game.CoveringDefender[r];
  if (!ValidPlayer(d)) return "*** UNCOVERED ***";
  // A coverer who is not in the lineup gives slot 0, which DefenseLabel turns into an empty label.
  const std::string label = DefenseLabel(SlotOf(d));
  if (Blitzes(d)) return label + "  " + FullName(Def(), d) + "\n" + "*** BLITZING ***";
  const int passDefense = League.SlotPlayerRatings[Def()][d].PassDefense;
  std::string text = label + "  " + FullName(Def(), d) + "  " + RatingText(passDefense);
  const bool wideReceiver = Trim(League.SlotPlayerIds[Off()][r].OffensePosition) == "WR";
  const std::string position = Trim(League.SlotPlayerIds[Def()][d].DefensePosition);
  // A wide receiver is judged by his defender's position alone, other receivers by rating. Pass
  // defence 3 against receiving 9 is a mismatch, as 8 is below 9; against receiving 8 it is not.
  const bool mismatch = wideReceiver ? !IsOneOf(position, {"DB", "CB", "S"})
                                     : passDefense + 5 < League.SlotPlayerRatings[Off()][r].ReceivingRating;
  if (mismatch) text += "\n*** MISMATCH ***";
  return text;
}

}  // namespace

void DisplayCoverageMatchups() {
  // Both sides index tables throughout, so an invalid one leaves the panel as it was.
  if (!snap::ValidSide(Off()) || !snap::ValidSide(Def())) return;
  SetTeamColours(1, Off());
  SetTeamColours(11, Def());

  for (int k = 1; k <= ReceiverSlots; ++k) {
    const int r = Receiver(k);
    FormControl& pref = GameForm.At("CoverPrefList", k);
    FormControl& depth = GameForm.At("CustomDepthList", k);
    FormControl& receiver = GameForm.At("MatchUpLabel", k);
    FormControl& defender = GameForm.At("MatchUpLabel", k + 10);
    if (r == 0) {  // an empty receiver slot: nothing to show on its row
      pref.ListIndex = -1;
      depth.ListIndex = -1;
      depth.BackColor = White;
      receiver.Caption.clear();
      defender.Caption.clear();
      continue;
    }
    const int preference = Game.ReceiverCoverPreference[Off()][r];
    // Preferences 1 to 8 map to list entries 0 to 7; other values select nothing.
    pref.ListIndex = preference >= 1 && preference <= 8 ? preference - 1 : -1;
    const int setting = Game.PlayerCoverageSetting[Off()][r];
    // A setting outside 0..2 is shown as entry 0, which also keeps the white background.
    depth.ListIndex = setting >= 0 && setting <= 2 ? setting : 0;
    depth.BackColor = depth.ListIndex != 0 ? LightYellow : White;
    receiver.Caption = ReceiverText(k, r);
    defender.Caption = DefenderText(r);
  }

  // Any coverage type other than ZONE counts as man here, an empty one included.
  const bool man = Trim(Game.CoverageType) != "ZONE";
  GameForm.At("MiscLabel", 11).Visible = man;
  GameForm.At("MiscLabel", 12).Visible = man;
  FormControl& freeSafetyList = GameForm.At("FreeSafetySlotList");
  freeSafetyList.Visible = man;

  const int t = Game.FormationTableIndex;
  // Backs follow the linemen and linebackers, so 4 and 3 of them put the first back in slot 8.
  const int firstBack = TableCount(Formations.DefenseFormationLinemen, t) +
                        TableCount(Formations.DefenseFormationLinebackers, t) + 1;
  const int backs = TableCount(Formations.DefenseFormationBacks, t);
  const int fsSlot = Game.FreeSafetyFormationSlot;
  // The free safety counts only when his slot lies among the backs; otherwise he is treated as
  // absent below.
  const bool fsInBacks = fsSlot >= firstBack && fsSlot <= LineupSlotCount;
  const int freeSafety = fsInBacks ? Defender(fsSlot) : 0;

  std::vector<std::string> zone;
  for (int s = 1; s <= LineupSlotCount; ++s) {
    const int d = Defender(s);
    if (d == 0 || !IsOneOf(DefenseLabel(s), {"S", "CB", "DB"})) continue;
    // A back is left for the zone when he neither blitzes nor covers one of the five receivers.
    if (Blitzes(d) || CoversSomeone(d)) continue;
    // Clearing RunSupportOn further down cannot change this list: that happens when the safety is
    // absent, blitzing or covering, and those cases are already left out.
    if (Game.RunSupportOn == 1 && d == freeSafety) continue;
    zone.push_back(LastName(Def(), d));
  }
  std::string zoneText = "Zone DB(s): ";
  if (zone.empty()) zoneText += "NONE";
  for (std::size_t i = 0; i < zone.size(); ++i) zoneText += (i > 0 ? ", " : "") + zone[i];
  GameForm.At("MiscLabel", 11).Caption = zoneText;

  freeSafetyList.Enabled = backs > 3;
  freeSafetyList.Items.clear();
  for (int s = std::max(firstBack, 1); s <= LineupSlotCount; ++s) {
    const int d = Defender(s);
    std::string label = DefenseLabel(s);
    // Pads a one-letter label to two characters, "S" to " S", so that the names line up.
    if (label.size() < 2) label.insert(0, 2 - label.size(), ' ');
    // An empty slot still gets an entry, because the list position is converted to and from the
    // slot by counting from the first back.
    freeSafetyList.Items.push_back(label + " " + (d != 0 ? FullName(Def(), d) : ""));
  }
  // With the first back in slot 8, a free safety in slot 10 is entry 2.
  const int fsEntry = fsInBacks ? fsSlot - std::max(firstBack, 1) : -1;
  freeSafetyList.ListIndex = fsEntry >= 0 && fsEntry < static_cast<int>(freeSafetyList.Items.size()) ? fsEntry : -1;
  freeSafetyList.Caption = freeSafetyList.ListIndex >= 0 ? freeSafetyList.Items[freeSafetyList.ListIndex] : "None";

  FormControl& runSupport = GameForm.At("RunSupportCheck");
  // Run support is offered only for a free safety who has no blitz or receiver of his own.
  if (freeSafety != 0 && !Blitzes(freeSafety) && !CoversSomeone(freeSafety)) {
    runSupport.Caption = " " + LastName(Def(), freeSafety) + " ";
  } else {
    // Only the user's own defence loses its run support here; a computer defence's call
    // stands as its coach made it.
    if (RTrim(Session.CoachType[Def()]) == "H") Game.RunSupportOn = 0;
    runSupport.Caption = " N/A ";
  }
  // Read after the branch above, which may just have cleared the flag.
  runSupport.Checked = Game.RunSupportOn == 1;
  runSupport.Visible = true;

  FormControl& cbMatch = GameForm.At("CbMatchList");
  if (cbMatch.Items.empty()) cbMatch.Items = {"By Rate", "By L/R"};
  // The guard is raised only while the selection is set from the plan, marking that change as the
  // panel's own and not the user's.
  GameWindow.CbMatchDisplayGuard = 1;
  cbMatch.ListIndex = SideGamePlan(Def()).CbMatch == 1 ? 1 : 0;
  GameWindow.CbMatchDisplayGuard = 0;

  ComputeCoverageCushion();
}

}  // namespace gv
