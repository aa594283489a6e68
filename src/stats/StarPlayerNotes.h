#pragma once
// The star-player notes of a game on screen: after each counted play, one notable figure the
// play produced for a player (a milestone of the day or the season, a season high, the
// season's longest gain, a poor day) puts that player in the spotlight, and the game
// window's player box shows him with the note.
//
// The notes run only in shown games, so every draw they make comes from the presentation's
// dice: they never change the game's own sequence of draws.
#include <functional>
#include <string>

namespace gv {

// What the game window's player box shows next; the box reads these when it draws.
struct PlayerBoxState {
  int CardPanelIndex = 0;          // 0: the game screen's box
  int StarCardPlayer = 0;          // roster slot of the spotlight player, 0 none
  int StarCardTeamSlot = 0;        // his side
  std::string StarCardPlatoon;     // "O" or "D", empty: the box decides
  int StarCardOffenseFormation = 0;
  int StarCardDefenseFormation = 0;
  // The caption of the box's rating label (the note) and the pin marker over the box's name
  // label; while the pin is visible the game window keeps the box on screen.
  std::string RatingLabelCaption;
  bool PinMarkerVisible = false;
};
extern PlayerBoxState PlayerBox;

// Where the pin marker sits over the name label, all in the same units.
struct PinMarkerPlacement {
  double Left = 0, Top = 0, Width = 0, Height = 0, FontSize = 0;
};
PinMarkerPlacement PlacePinMarker(double nameLeft, double nameTop, double nameWidth, double nameHeight,
                                  double nameFontSize);

// The call into the player card box (players/PlayerCardBox.h), through the game screen's
// routines (session/GameScreen.h); tests replace it to count the drawings.
struct StarPlayerHooks {
  std::function<void()> ShowPlayerMouseOverBox;
  StarPlayerHooks();
};
extern StarPlayerHooks StarPlayerServices;

// Applies the twenty rules to the play just booked and leaves the spotlight player, side and
// note in the game state (nothing is shown; the spotlight is cleared first).
void DecideStarPlayerNote();

// Clears the spotlight, decides the note, shows the panel when a note results in a shown
// game on this computer alone, and clears the spotlight again.
void BuildStarPlayerNotes();

// Fills the player box from the spotlight player, his side and the note.
void ShowStarPlayerPanel();

}  // namespace gv
