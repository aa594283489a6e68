#pragma once
// The game window's design data that the layout scales from: the play labels' places, sizes
// and fonts on the play-label panel, that panel's design size, and the sizes the layout
// leaves as designed ("kept"). All in twips at the design size 16800 x 11400.
namespace gv {

// Design size of the play-label panel OffLabelPicture.
inline constexpr double OffLabelPictureDesignWidth = 3886;
inline constexpr double OffLabelPictureDesignHeight = 5143;

// Writes the design values into the control model: play labels 0 to 64 and their panel, and
// every kept size. Controls the model does not have yet are made hidden. Runs at load, before
// the play labels' design is captured.
void ApplyGameFormDesign();

}  // namespace gv
