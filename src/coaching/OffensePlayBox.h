#pragma once
// The human offence's play calling in the game window: the panel prepared for each snap, the
// play box opened for a play, a player or a kick, and the pick from that box that makes the
// call. Everything that is offered, refused, asked or warned is decided here and written to
// the window's control model (GameForm) and to OffensePanel; the window only paints them and
// passes on the user's pick.
//
// The panel and the boxes never change the game through their display: the formulas they run
// for their estimates draw from the display's dice (PresentationRoll). Only the draws that
// make the call (the routes and sides of a picked play, the Hail Mary's receiver, the
// run-pass option) take the game's dice.
#include <string>
#include <vector>

namespace gv {

// ---- The panel ----
// Prepares the offence's panel for the snap: per-snap resets, the field-goal chance, the
// backfield list, the clock and tempo controls, the option labels, the heading, the skill
// players' rows and the six play lists.
void DisplayOffensePlayCallingBox();
// The to-go bucket of the panel: 0..1 1, 2..3 2, 4..5 3, 6..8 4, 9..11 5, 12..15 6, 16 or
// more 7; a negative distance 5.
int PanelToGoBucket(int yardsToGo);
// The entries of play list 1..6 in the current situation (rules, field position, clock).
std::vector<std::string> OffensePlayListEntries(int list);
// The pre-play analysis is shown: the league's rule is on and alternate reality is off.
bool AnalysisShown();

// ---- The play box ----
// Opens the box for the play picked (OffensePanel.ChosenPlayCallText): one row per skill
// slot with the play's estimate for him, and "7 COMPUTER"; "Combo Pass" opens the
// combination frame instead.
void SetPlayNameLabels();
// Recomputes both sides' unit ratings and the pre-play match-ups.
void RefreshAnalysisMatchups();
// Places the "Vs:" frame and its three lists in the play box.
void LayoutAnalysisVsFrame();
// Fills the first "Vs:" list with the defensive formations and selects the defence's choices.
void FillAnalysisVsLists();
// Opens the box for the player in lineup slot OffensePanel.ChosenCarrierSlot.
void DisplayPlayerCallBox();
// Closes the box (nothing else changes when it is not up).
void HidePlayerCallBox();
// The photo rule: the host path of the photo of roster slot `player` of `side`, or "" when
// he has none (a name with an underscore before its extension, another extension, a name
// that is not a plain file name, a missing file or one of 50 bytes or less).
std::string PlayerPhotoPath(int side, int player);
// The field-goal box (field goal, holder run, kicker run, holder pass) and the punt box
// (deep, sideline and pooch punts, fake run, fake pass).
void DisplayFieldGoalOptions();
void DisplayPuntOptions();

// ---- The pick ----
// Turns the selected row of the play box into the snap's call, asks and refuses what
// belongs to it, and hands the call on.
void SelectPlayFromList();

}  // namespace gv
