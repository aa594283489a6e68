#pragma once
// The game window's mouse-over player box: a player card drawn into a plain model that the
// window's card panel paints. It reads the league and game state, borrows the lineup
// routines' working values for the game ratings and gives them back, and writes no file.
#include <cstdint>
#include <string>

#include "players/PlayerCardContent.h"

namespace gv {

struct CardLabel {
  std::string Text;
  CardRect Rect;  // twips inside the box
  bool Visible = false;
  bool Bold = true;
  int32_t ForeColor = 0;   // 0xBBGGRR
  int32_t BackColor = -1;  // -1 transparent
  std::string FontName;    // empty: the window's face
  double FontSize = 0;     // points, 0 the designed size
};

struct PlayerCardModel {
  bool Visible = false;
  CardRect Box;  // twips of the game window
  int32_t ColourA = 0, ColourB = 0xFFFFFF;
  CardLabel Name, Nickname, Matchup, UsageWarning, RatingsBlock, Badge, CloseBadge;
  CardLabel Identity[4];  // season year, age and durability, height and weight, college
  CardLabel Stats[5];     // header, rows R C G, career line
  CardRect Photo;
  bool PhotoVisible = false;
  std::string PhotoFile, PhotoFigure, PhotoToolTip;
  CardRect RatingsPanel;
  bool RatingsPanelVisible = false;
  CardRect Logo;
  bool LogoVisible = false;
  // The player on show (team slot, roster slot), so a second hover does not redraw.
  int ShownTeamSlot = 0, ShownPlayer = 0;
};

// The card selection values the callers set, and the card panel 0 the box draws.
struct PlayerCardBoxState {
  int CardSlot = 0;  // lineup slot 1..11
  int CardOffenseFormation = 0, CardDefenseFormation = 0;
  PlayerCardModel Card;
  // Called after the model changes (the game window repaints its card panel).
  void (*Changed)() = nullptr;
};
extern PlayerCardBoxState CardBox;

// Checks the guards, draws the card of League.CurrentTeamSlot / CurrentPlayerIndex in
// CardBox.CardSlot (or the spotlight player) and places the box.
void ShowPlayerMouseOverBox();
// The photo or the role's stock figure, its tool tip and the team font; shows the box.
void ShowMouseOverPlayerPhoto();
// Hides the box and its usage warning.
void HidePlayerMouseOverBox();
// Whether a hover over the marker of this player would draw anew.
bool CardHoverRedraws(int teamSlot, int player);

}  // namespace gv
