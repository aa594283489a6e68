// The defence panel's blitz list: the defenders behind the down linemen, their pass-rush
// rating, how often they have blitzed and whether they are being overused.
#include <algorithm>
#include <cmath>

#include "coaching/DefenseCallingBox.h"
#include "coaching/DefenseCoachHelpers.h"
#include "session/DefensePanelState.h"
#include "platform/Numbers.h"

namespace gv {

using namespace dc;

namespace {

const char* const BlitzersCaption = "Blitzers";
const char* const OverusedBlitzerTip = " (!)Indicates overused blitzer. ";

void ClearBlitzCall() {
  EraseBlitzFlags();
  for (int e = 1; e <= LineupSlotCount; ++e) Game.BlitzListSelected[e] = 0;
  Game.BlitzerCount = 0;
  DefensePanel.BlitzList.ClearChosen();
}

// Right-aligned in `width` characters (a longer text is kept whole).
std::string RightAligned(const std::string& s, size_t width) {
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

bool ValidDefenseFormation(int f) { return f >= 1 && f <= DefenseFormationCount; }

}  // namespace

std::string DefenseBlitzEntryText(const std::string& label, const std::string& lastName, int passRush,
                                  int blitzes, int teamPlays, bool fourLinebackerBase, bool* overused) {
  // Fewest blitzes before overuse counts: half the rating, 3 to 5.
  const double minimum = std::clamp(passRush / 2.0, 3.0, 5.0);
  // Share limit in percent: 3 per rating point over 20, 20 to 40; a 4-linebacker base
  // blitzes more by design.
  double limit = std::clamp(3 * passRush + 20, 20, 40);
  if (fourLinebackerBase) limit *= 1.2;
  const double share = teamPlays > 0 ? 100.0 * blitzes / teamPlays : 0.0;
  const bool over = share > limit && blitzes >= minimum;
  if (overused != nullptr) *overused = over;

  std::string text = RightAligned(label, 2) + " " + PadField(Left(lastName, 10), 10) + " ";
  // Right-aligned in 2; a two-digit rating keeps both digits.
  text += RightAligned(std::to_string(passRush), 2);
  if (blitzes > 0) text += " " + Format(share, "##0") + "%";
  if (over) text += "!";
  return text;
}

void DisplayBlitzerList() {
  DefensePanelState& panel = DefensePanel;
  const int side = Def();
  if (!ValidDefenseFormation(Game.DefenseFormation)) {
    const int base = snap::ValidSide(side) ? SideGamePlan(side).BaseDefenseFormation : 1;
    Game.DefenseFormation = ValidDefenseFormation(base) ? base : 1;
  }
  ClearBlitzCall();
  for (int e = 1; e <= 9; ++e) Game.BlitzListPlayers[e] = 0;
  auto& firstSlot = Game.PlayCallPanels.FirstBlitzListSlot;
  firstSlot = 4;

  panel.BlitzList.Items.clear();
  panel.BlitzList.Selected = -1;
  panel.BlitzList.Caption = BlitzersCaption;
  panel.BlitzList.Tooltip.clear();
  // The header, in the colours the team label has at this moment.
  panel.BlitzHeader.Caption = BlitzersCaption;
  panel.BlitzHeader.Visible = true;
  panel.BlitzHeader.BackColor = panel.DefPlayCallTeamLabel.BackColor;
  panel.BlitzHeader.ForeColor = panel.DefPlayCallTeamLabel.ForeColor;

  Game.FormationTableIndex = DefenseIndexOf(Game.DefenseFormation);
  const int index = Game.FormationTableIndex;
  firstSlot = DefenseLinemenOf(index) + 1;

  bool fourLinebackerBase = false;
  if (snap::ValidSide(side)) {
    const int base = SideGamePlan(side).BaseDefenseFormation;
    if (ValidDefenseFormation(base)) fourLinebackerBase = DefenseLinebackersOf(DefenseIndexOf(base)) == 4;
  }

  int n = 0;
  for (int s = std::max(1, firstSlot); s <= LineupSlotCount; ++s) {
    ++n;
    // The list holds at most 9 entries; a longer list ends here as it stands.
    if (n > 9) return;
    const int p = DefensePlayer(s);
    Game.BlitzListPlayers[n] = p;
    const std::string label = s == Game.FreeSafetyFormationSlot ? "FS" : DefenseLabel(s, index);
    if (IsOneOf(label, {"DE", "DT", "DL"})) continue;
    const bool valid = snap::ValidSide(side) && ValidSlot(p);
    const int blitzes = valid ? League.SlotPlayerTraits[side][p].Blitzes[1] : 0;
    const int teamPlays = valid ? League.SlotPlayerTraits[side][p].TeamDefensePlays[1] : 0;
    const std::string lastName = valid ? Trim(League.PlayerLastNames[side][p]) : "";
    bool over = false;
    panel.BlitzList.Items.push_back(DefenseBlitzEntryText(label, lastName, Ratings(side, p).PassRush, blitzes,
                                                          teamPlays, fourLinebackerBase, &over));
    if (over) panel.BlitzList.Tooltip = OverusedBlitzerTip;
  }
  ClearBlitzCall();
}

}  // namespace gv
