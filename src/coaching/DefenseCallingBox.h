#pragma once
// The human defence's panel routines that fill the blitz list and tell the user about
// offensive personnel not seen before.
#include <string>

namespace gv {

// Prepares the defence's side of the game window for a human call: settles the formation
// and the coverage type, refreshes every control of the defence's panel (DefensePanel and
// the window's shared controls), shows the panel when a human calls the defence and ends
// with the new-player alert. Does nothing outside a game session.
void DisplayDefensePlayCallingBox();

// Fills the key list (offensive slots 1..6) and the double-coverage list (slots 1..5), with
// the formulas' estimates when the analysis is shown, marks the current keyed runner and
// doubled receivers and disables what the call or the formation rules out. The estimates
// draw from the display's dice and leave the offence's call as it was.
void DisplayDefenseMatchupGrid();

// Whether the defence's panels show the pre-play analysis: the league shows it, real
// statistics are not hidden and the league is not an alternate reality. The rules record
// itself is never changed for this.
bool DefenseAnalysisShown();

// The start of a key or double-coverage entry: the slot label's first two characters, a
// blank and the last name padded or cut to 10.
std::string DefenseMatchupEntryLabel(const std::string& slotLabel, const std::string& lastName);

// Fills the defence panel's blitz list with the defenders behind the down linemen of the
// current formation and cancels every blitz of the current call.
void DisplayBlitzerList();

// One blitz-list entry: position label, last name, pass-rush rating, blitz share and the
// overuse mark. `blitzes` and `teamPlays` are the defender's blitz count and his club's
// defensive plays; `fourLinebackerBase` is true when the club's base front has 4 linebackers.
std::string DefenseBlitzEntryText(const std::string& label, const std::string& lastName, int passRush,
                                  int blitzes, int teamPlays, bool fourLinebackerBase, bool* overused = nullptr);

// The estimate label's caption: "FG 41%", then "  Aud 20%" in a game that is not instant;
// no field-goal part in alternate reality.
std::string DefenseAudibleFgCaption(double fieldGoalChance, int audibleChance, bool instantGame,
                                    bool alternateReality);

// The offence's field-goal chance against a block try and the audible chance, into the
// estimate label. The kick is evaluated with the display's dice and leaves the call as it
// was; FieldGoalChance and AudibleChance carry the figures.
void DefensePanelShowEstimates();
// Its two halves: the field-goal chance into the caption (and the field-goal range marker
// hidden when the kick has a chance or the ball is inside the 21), then the audible chance
// appended in a game that is not instant.
void DefensePanelFieldGoalEstimate();
void DefensePanelAudibleEstimate();

// Fills the quarterback-spy list: "None", then each defender behind the line from
// FirstBlitzListSlot on who is no lineman or back, as "short name, blank, position", with
// his roster slot in QbSpyListPlayers. Selects the defence's spy, or "None" when he is not
// listed; the spy itself is left alone and no click handler runs here.
void DefenseFillQbSpyList();

// The personnel-mismatch warnings for the current formations (each after a carriage
// return; empty when there is nothing to say).
std::string DefenseMatchupHintText();

// Puts the warnings into the mismatch marker's tooltip and shows the marker when there are
// any and the league's mismatch-warning rule is on; hides it otherwise.
void DescribeDefensiveMatchup();

// The text of the new-player alert for the current snap (empty: nothing to tell), marking
// the offence's quarterback and skill players seen. Does not show anything.
std::string DefenseNewPlayerAlertText();

// The alert as the panel's last step: builds the text and shows it with OK under
// "New Player Alert!" unless this program is not the defence's or the game window is hidden.
void DefenseNewPlayerAlert();

}  // namespace gv
