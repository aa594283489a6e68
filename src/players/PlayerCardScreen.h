#pragma once
// The all-cards window's model: the eleven cards of one platoon of one team, sized from the
// window's width and laid out in the shape of the shown formation. Everything here is plain
// data in twips that the window paints; the platoon, formations and per-card values it works
// from are the card box's (players/PlayerCardBox.h). It reads the league and game state,
// borrows the lineup routines' working values and gives them back, and writes no file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "players/PlayerCardBox.h"

namespace gv {

inline constexpr int CardScreenCardCount = 11;  // boxes 0..10 show lineup slots 1..11

// ---- Fitting the window to the screen ----

// The window's designed size and the designed sizes of its buttons and list (twips, points).
struct CardScreenDesign {
  double Width = 15360, Height = 11520;
  double CloseWidth = 1215, CloseHeight = 375;
  double TeamWidth = 2775, TeamHeight = 375;
  double ListWidth = 2775, ListHeight = 315;
  double FontSize = 9;
};

struct CardScreenControl {
  double Left = 0, Top = 0, Width = 0, Height = 0, FontSize = 0;
};

struct CardScreenFit {
  double Width = 0, Height = 0;  // W and H
  double Factor = 1;              // f
  CardScreenControl Close, Offense, Defense, List;
};

// The window at 0.995 x the screen's width and 0.92 x its height, its buttons scaled by the
// design's aspect over the screen's and placed along the bottom edge.
CardScreenFit FitCardScreen(double screenWidth, double screenHeight, double screenAspect,
                            const CardScreenDesign& design = {});

// ---- Sizing the boxes (every rebuild) ----

struct CardScreenSizes {
  std::array<double, CardScreenCardCount> Width{};  // by box 0..10
  double Height = 0;                                 // every box: 0.217 x W
  double Scale = 0;                                  // s = box height / 4974
  double NameFontSize = 0, NameHeight = 0;           // the name line
  double LineFontSize = 0, LineHeight = 0;           // rating and statistics lines
};
CardScreenSizes SizeCardScreenBoxes(double W, bool defense);

// ---- The formation's shape ----

struct CardScreenPoint {
  double Left = 0, Top = 0;  // rounded to whole twips
};
using CardScreenPlacement = std::array<CardScreenPoint, CardScreenCardCount>;

// Offence: b backs, r receivers and t tight ends (b + r + t = 5) in card slots 1..5, the
// quarterback in 6 and the line in 7..11. A combination the tables do not hold leaves that
// box where the line's rules put nothing (its point stays at the off-window corner).
CardScreenPlacement PlaceOffenseCards(double W, double H, const CardScreenSizes& sizes, int backs, int receivers,
                                      int tightEnds);
// Defence: l linemen, m linebackers and the rest defensive backs.
CardScreenPlacement PlaceDefenseCards(double W, double H, const CardScreenSizes& sizes, int linemen,
                                      int linebackers);
// Where a box the tables do not place stands: off the window.
inline constexpr double CardScreenOffWindow = -9999;

// ---- The window's state ----

// One card: the box's content, and what the all-cards card adds to it.
struct CardScreenCard {
  PlayerCardModel Card;
  int32_t BackColor = 0xDAEEF5;      // the grid colour RGB 245, 238, 218
  int32_t PhotoFrameColor = 0;       // the second of the team's plan colours
  bool PhotoFrameVisible = false;
  // The uniform-number badge over the role figure.
  bool IconVisible = false;
  CardRect IconShape;
  int IconBorder = 0;
  int32_t IconFill = 0;
  CardLabel IconLabel;
  std::string LogoFile;  // the team logo on show (a picture path), empty when none
  bool Filled = false;   // drawn at least once
};

struct PlayerCardScreenState {
  std::string Caption;
  std::vector<std::string> PlatoonItems;
  int PlatoonIndex = -1;
  std::string OffenseButton, DefenseButton;
  CardScreenFit Fit;  // from the load; W and H of every layout
  bool Fitted = false;
  CardScreenSizes Sizes;
  std::array<CardScreenCard, CardScreenCardCount> Cards;
  // The selectors a showing changes, given back when it closes.
  bool Open = false;
  int KeptTeamSlot = 0, KeptPlayerIndex = 0, KeptTeamNumber = 0, KeptCardSlot = 0, KeptSelectedPlayer = 0;
  // Called after the model changes (the window repaints).
  void (*Changed)() = nullptr;
};
extern PlayerCardScreenState CardScreen;

// The window's load: fits it once to the screen (ScreenMetrics, WindowLook.ScreenAspectRatio).
void FitPlayerCardScreen();
// Every activation: the formations and team buttons from the roster window or the game, then
// the whole screen.
void ActivatePlayerCardScreen();
// Caption, formation list, sizes, the eleven cards and their placement.
void SetupPlayerCardScreen();
// Fills the card of PlayerBox.CardPanelIndex / CardBox.CardSlot for League.CurrentPlayerIndex
// of League.CurrentTeamSlot; a card outside 0..10 / 1..11 is left alone.
void FillPlayerCardScreenCard();
// The photo or the role figure with the uniform-number badge, the tool tip and the team font.
void ShowPlayerCardScreenPhoto();

// The window's events.
void CardScreenTeamClick(int button);      // 1 offence, 2 defence
void CardScreenPlatoonClick(int listIndex);  // ignored while CardScreenSettingUp is 1
// Opens the player window for the card's player (box 0..10); an empty card does nothing.
void CardScreenNameClick(int box);
// Remembers the selectors before a showing, and gives them back when it closes.
void CardScreenOpening();
void CardScreenClosing();

// The formation-list text of formation f (1-based) for a team's plan: flex formations 1 and 2
// show the plan's choice, cut to 13 characters, then "*" and the flex number.
std::string CardScreenPlatoonItem(bool defense, int f, int planChoice);
// The uniform-number badge's text: "00" for 0.
std::string CardScreenUniformBadge(int uniform);

}  // namespace gv
