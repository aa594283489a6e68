#pragma once
// The smaller controls around the offence's play lists: the play labels and the label area,
// the special-plays box, the combination pass's routes, the analysis against a chosen
// defence, the kicking-game buttons, the defence's style labels and keyed list, the "not
// running a play" label and the symbol key. The window sets a list's chosen row (or a box's
// value) in GameForm first and then calls these.
namespace gv {

// ---- Play labels ----
void OffLabelClick(int index);
void OffLabelMouseMove(int index);
void OffLabelPictureClick();  // and the panel itself (OffenseFrame)

// ---- Special plays ----
void SpecialsPlayLabelClick();
void XOffenseSpecialsLabelClick();

// ---- Combination pass ----
void ComboPassLabelClick();
// Route buttons of receiver row i: 1 "S", 2 "M", 3 "L", 4 "B".
void ComboRouteClick(int row, int route);
// Paints receiver row i of the frame (and drops a route the field position or a back in the
// backfield cannot run).
void DisplayComboRoutes(int row);
void DisplayAllComboRoutes();
// 0 "Cancel", 1 "Clear", 2 "Ok".
void ComboPassCommandClick(int index);

// ---- The analysis against a chosen defence ----
// The "Vs:" lists and the "Key"/"Dble" box: the analysis is redone against the chosen
// defence; every defensive value is put back afterwards.
void AnalysisVsListClick(int index);
void AnalysisKeyDoubleCheckClick();

// ---- Kicking-game buttons, the defence's small controls, the symbol key ----
void SpecialCommandClick(int index);
void StyleLabelClick(int index);  // 1 "A", 2 "C"
void KeyedOffenseListClick();
void OffenseNotRunningPlayLabelClick();
void GridvaneKeyMenuClick();

}  // namespace gv
