#pragma once
// The game window's mouse-over player box: a player card drawn into a plain model that the
// window's card panel paints. It reads the league and game state, borrows the lineup
// routines' working values for the game ratings and gives them back, and writes no file.
#include <cstdint>
#include <string>

#include "platform/OneBased.h"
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

// The card selection values the callers set, and the card panel 0 the box draws. The
// all-cards window shares them: one platoon and one pair of formations for every card.
struct PlayerCardBoxState {
  int CardSlot = 0;  // lineup slot 1..11
  int CardOffenseFormation = 0, CardDefenseFormation = 0;
  std::string CardPlatoon = "O";  // "O" offence shown, "D" defence
  // 1 while the all-cards window rebuilds its formation list: a selection set by code then
  // runs no handler.
  int CardScreenSettingUp = 0;
  // The roster slot on each all-cards card by lineup slot (0 an empty slot).
  OneBased<int, 11> CardSlotPlayer{};
  // 1 while the all-cards card being filled shows the role figure instead of a photo.
  int CardShowsGenericFigure = 0;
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

// What other card views share with the box: a player's statistics line by set (1 real,
// 2 replay, 3 game), the career match (sets Careers.CareerRecordIndex), the career totals of
// the matched record (false without one or without games), and a run of work that borrows the
// engine's working values and gives them back when it ends.
CardStatLine CardStatLineOf(int set, int teamSlot, int player);
void MatchCardCareer(int teamSlot, int player);
bool CardCareerTotalsOf(int teamSlot, int player, CardCareerTotals& out);
void WithBorrowedCardScratch(void (*work)(void*), void* context);
// Puts the card's parts on the layout's places in the team's colours: photo, nickname,
// match-up line, identity lines, ratings block and panel, badge colours, statistics lines,
// usage warning and logo. Which of them show, their fonts and the badge's place are each
// view's own.
void PlaceCardParts(PlayerCardModel& card, const CardLayout& at, int teamSlot);

}  // namespace gv
