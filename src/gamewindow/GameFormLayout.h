#pragma once
// The game window's proportional layout. The window has one design, drawn for 16800 x 11400
// twips; every resize scales each control's place, size and font from that design and then
// arranges the large regions (top strip, field, play-by-play, play-calling panel, tabs) for
// the field view and the side the settings choose. Everything is arithmetic on the control
// model GameForm, in twips of the window's outer size (GameWindow.GameFormWidthTwips and
// GameFormHeightTwips), so it runs and is tested without a screen.
#include <string>

namespace gv {

// The scales of the last layout: across W / 16800, down H / 11400 x 0.95 (every font size is a
// design size in points times the second). Written to WindowLook.LayoutScaleX / LayoutScaleY.
struct GameFormScales {
  double X = 1, Y = 0.95;
};
GameFormScales GameFormLayoutScales();

// The resize: the scales, then (for a window at least 1000 twips each way) every control's
// size, font and place, the regions, the offence's panel refilled in the "OFFENSE" state and
// the play-by-play shown once the game is under way. The mouse-over card goes back to the
// game screen's own (CardPanelIndex 0) on every call.
void ResizeGameForm();

// The placement of the large regions for FieldOrientation and GameScreenOrientation (nothing
// for a window under 1000 twips either way). Ends with FieldImageLeft / FieldImageTop at the
// field image's place.
void PlaceGameScreenRegions();

// The vertical field's height and scroll: the whole field squeezed into the window for "Full
// Field", kicks, punts, the coin toss and the game's start; otherwise the picture's own shape,
// scrolled so the line of scrimmage stays in view. Leaves the new top (rounded) in
// Display.ScratchTop and moves FieldImage and FieldPicture to it.
void SetVerticalFieldImageLocation();

// The inner layouts of the play-calling panels and of the display panels (steps of the resize,
// in this order); each reads the sizes the steps before it have set.
void LayOutTopStripAndCard();
void LayOutSpecialTeamsPanel(bool buttonsOnly);
void LayOutBand();
void LayOutOffensePanel();
void LayOutDefensePanel();
void LayOutComboPassFrame();
void LayOutMatchupPanel();
void LayOutInfoPanels();

// The frame or picture a control stands in when the layout places it inside one ("" the
// window), for the controls whose container the layout fixes; `known` says whether it does.
std::string GameFormLayoutParent(const std::string& name, int index, bool* known);

}  // namespace gv
