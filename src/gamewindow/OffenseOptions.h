#pragma once
// The offence panel's pre-snap options, tempo and personnel: the sixteen option labels, the
// hurry-up and slow boxes, the "W" and "BK" toggles beside the skill players, the platoon
// list, the backfield list and the lineup button. Each handler writes the call's options
// (the game state) and the panel's controls (GameForm), refreshes what depends on them and
// then settles the snap's options (SettleSnapOptions). A check box's value or a list's
// selection is set in the model before its handler is called; a handler that sets another
// control's value from code calls that control's handler itself.
#include <string>

namespace gv {

// An option label is on unless painted grey with black text; a click decides by the painting.
bool OptionLabelOn(int index);
// Paints option label `index` on (the offence's colours, bold) or off (grey, black, plain).
void PaintOptionLabel(int index, bool on);
// The option a caption stands for ("SG", "Shotgun" and "Shot" all give "SG"; "" none).
std::string OptionKind(const std::string& caption);

void OffOptionClick(int index);
void HurryCheckClick();
void SlowCheckClick();
void RbWideCheckClick(int back);
void TeWideCheckClick(int tightEnd);
void ExtraPassBlockerLabelClick(int receiver);
void OffensePlatoonListClick();
void SpecialFormationsListClick();
// "L": the lineups window (OffenseLineupCommandClick), then the panel follows the lineup.
void OffenseLineupButtonClick();

// The default backfield set of the platoon: 0, or the game plan's two-back set for a platoon
// with exactly two backs.
int DefaultBackfieldSet();

}  // namespace gv
