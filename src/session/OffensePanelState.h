#pragma once
// What the human offence's play-calling panel and its play box keep between the user's
// clicks: the play or player picked, the mode of the pick, the option colours of the snap and
// the photo shown. Every other value of the panel is a control of the game window's model
// (GameForm); these are the values the game logic reads back that are no control's.
#include <cstdint>
#include <string>

namespace gv {

// Colours as the league files store them (0xBBGGRR).
inline constexpr int32_t RgbColour(int red, int green, int blue) { return red | green << 8 | blue << 16; }
// An option label in this colour is off; the on colour is the offence's.
inline constexpr int32_t OptionOffBackColor = RgbColour(192, 192, 192);
inline constexpr int32_t OptionCyanBackColor = RgbColour(0, 255, 255);
inline constexpr int32_t BlackColour = RgbColour(0, 0, 0);
inline constexpr int32_t WhiteColour = RgbColour(255, 255, 255);
// The field-goal and punt buttons on fourth down, and on the other downs.
inline constexpr int32_t FourthDownKickColour = RgbColour(144, 188, 139);
inline constexpr int32_t KickButtonColour = RgbColour(224, 224, 224);
// The clock label while the clock runs (text black) and while it is stopped (text white).
inline constexpr int32_t ClockRunningColour = RgbColour(0, 255, 0);
inline constexpr int32_t ClockStoppedColour = RgbColour(255, 0, 0);

struct OffensePanelState {
  // The play picked in a play list ("Long", then its full name "Long Pass").
  std::string ChosenPlayCallText;
  // The lineup slot of the player picked on the panel (the player box's player).
  int32_t ChosenCarrierSlot = 0;
  // The play label last picked; 0 once the play box is closed.
  int32_t LastPickedLabelIndex = 0;
  // The option labels' on colours of this snap (the offence's, or cyan on black).
  int32_t OptionOnBackColor = OptionCyanBackColor;
  int32_t OptionOnForeColor = BlackColour;
  // The player box's role ("QB", "RB", "WR", "TE"): which plays it lists.
  std::string ChosenPlayerRole;
  // The path of the photo the play box shows ("" none: the image stays hidden).
  std::string PhotoPath;
  // The defence's coverage before the panel put it back to the basic call.
  std::string SavedCoverageType;
  std::string SavedCoverageDepth;
};

extern OffensePanelState OffensePanel;

}  // namespace gv
