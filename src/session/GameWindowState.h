#pragma once
// What the game logic reads of the game window and its manual-entry panel. The window writes
// these when the user acts and reads them when it draws; the formulas read only these values,
// never a control, so a game plays alike with the window shown or not.
#include <cstdint>
#include <string>

#include "platform/OneBased.h"

namespace gv {

// The game window's design size, in twips (the layouts scale by the shown size against it).
inline constexpr double GameFormDesignWidth = 16800;
inline constexpr double GameFormDesignHeight = 11400;

inline constexpr int MaxAnalysisRows = 100;
// Positions of a manual-entry player list (every roster slot of a side).
inline constexpr int ManualEntryListSize = 100;

struct GameWindowState {
  // The play-analysis panel is shown.
  bool PlayListBoxVisible = false;
  // "Dble": the analysis treats the runner as keyed on and the target as double covered.
  bool AnalysisKeyDoubleCheck = false;
  // Rows of the play-analysis list, and one note per row (shown when the row is clicked);
  // a note past the last row is dropped.
  int32_t PlayListRowCount = 0;
  OneBased<std::string, MaxAnalysisRows> AnalysisRowNotes;

  // ---- What the snap sequencer sets on the game window ----
  // The eight kicking-game buttons: caption, shown, enabled, bold type.
  struct KickingButton {
    std::string Caption;
    bool Visible = false;
    bool Enabled = true;
    bool Bold = false;
  };
  OneBased<KickingButton, 8> SpecialCommand;
  std::string SpecialTeamPlayCallLabel;  // the caption over the kicking buttons
  bool AudibleWindowVisible = false;     // the audible window is open over the game
  bool HidePictureVisible = false;       // the cover shown while the internet peer decides

  // ---- Scoreboard labels the play routines rewrite ----
  // 3 the quarter clock ("m:ss"), 9 the drive ("Drive: plays-yards  m:ss", empty before the
  // drive's first play).
  OneBased<std::string, 12> ScoreboardLabel;

  // ---- The window's life: load, activation, close and the menu gate ----
  // The offensive play labels' design place, size and font size, kept at load before any
  // resizing, and the design size of the picture they stand on: the layout scales the labels
  // by the picture's size against this one.
  struct DesignGeometry {
    double Left = 0, Top = 0, Width = 0, Height = 0, FontSize = 0;
  };
  Indexed<DesignGeometry, 0, 64> OffLabelDesignGeometry;
  double OffLabelPictureDesignHeight = 0;
  double OffLabelPictureDesignWidth = 0;
  // The menu gate's answer: 1 the choice may go ahead, 0 it must not.
  int32_t GameMenuChoiceValid = 1;
  // 1 once the pre-game clean-up ran (once a program run, at the first screen refresh).
  int32_t GameScreenCleaned = 0;
  // The window's controls are built (load ran since the last close), and the window is shown.
  bool GameFormLoaded = false;
  bool GameFormShown = false;
  // 1 while the game screen is refreshed only because a play-panel option changed: the
  // scoreboard strip and the out-of-game lists are left as they are.
  int PanelRefreshOnly = 0;
  // The window's drawing area in twips (the window writes it; the design size until shown).
  double GameFormWidthTwips = 16800;
  double GameFormHeightTwips = 11400;
  // The mouse pointer is the hourglass (the panel set-up runs).
  bool GameFormHourglass = false;
  // SetPlaybox calls made by the activation that have not returned yet: a modal window that
  // closes inside one activates the window again, and the first snap must not start twice.
  int32_t ActivationPlayboxCalls = 0;
  // Closes of the window in mid-game this run (a first snap that returns after a close does
  // not mark the closed game as started).
  int32_t GameFormCloseCount = 0;
  // The texture picture of the play-by-play box ("" none), as the panel set-up chose it.
  std::string PbpTexturePicture;
  // The origin of all field drawing: the field image's Left and Top in the window, twips.
  double FieldImageLeft = 0;
  double FieldImageTop = 0;
  // The crowd ambience's background player (0 or 1) now carrying the sound.
  int32_t AmbienceCarrier = 0;
  // 1 while the match-up panel sets CbMatchList, so that its click handling ignores the change.
  int32_t CbMatchDisplayGuard = 0;
  // (end of the window's life block)

  // ---- The play-calling box and the computer's calls ----
  // What the play list box shows: "PLAY" after the punt or field-goal button.
  std::string CallPickMode;

  // (end of the play-calling block)

  // ---- The offence's calling controls and the defence's small controls ----
  // 1 while the defence's keyed lists are filled from code (their handlers then stay quiet).
  int32_t KeyedListsFilling = 0;
  // 1 once "The Offense Is Not Running A Play" was clicked.
  int32_t NoPlayContinueClicked = 0;
  // 1 once the coin toss of this game is done.
  int32_t CoinTossDone = 0;
  // (the player card's platoon is CardBox.CardPlatoon)
  // (end of the calling-controls block)
};

// The manual-entry panel: the user types each play's result and the play routines take it.
struct ManualEntryState {
  int32_t ManualEntryOn = 0;      // 1 while manual entry is on
  int32_t ManualYardsGained = 0;  // the typed yards of the play

  // ---- Values of the panel the scrimmage play reads ----
  std::string ManualPassResult;          // typed pass result ("C", "X", "I", "K")
  std::string InterceptionAirYardsText;  // typed air yards of an interception
  int32_t FoulListIndex = 0;             // the foul list: above 3 a flag
  std::string FoulListText;              // its chosen text ("Def 5 +FD" ...)
  int32_t FumbleListIndex = 0;           // the fumble list: 1 or 2 a fumble
  int32_t OutOfBoundsListIndex = 0;      // 1 in bounds, 2 out of bounds, else computed
  bool MeasurementCheckVisible = false;  // the measurement check box is shown
  bool MeasurementChecked = false;       // checked: the measurement found a first down

  // ---- Further typed values the pass and kick formulas read ----
  int32_t BlockedPuntSafety = 0;         // 1: a blocked punt ended in a safety
  // The roster slot of each position of the panel's player lists [side][list position].
  OneBased<Indexed<int32_t, 0, ManualEntryListSize>, 2> ManualEntryPlayerSlots;
  // The panel's controls as the play routines read them. Text boxes: 8 the kick, punt or
  // onside distance, 9 the yards of the play or return, 23 the fumble return, 30 the play
  // time. Lists: 7 the tackler, sacker or interceptor (0 none), 20 the penalty, 24 the
  // recovering lineup slot, 28 the onside recoverer; the fumble choice (element 23) is
  // FumbleListIndex above. Check 0: the lists show all active players. Result lists: 0 the
  // kickoff or try list, 4 the punt result list.
  Indexed<std::string, 0, 30> METext;
  Indexed<int32_t, 0, 28> MECombo;
  Indexed<int32_t, 0, 0> MECheck;
  Indexed<int32_t, 0, 4> MEList;

  // ---- The panel's foul as the penalty routines read it ----
  std::string PenaltyYardsText;    // the typed penalty yards
  int32_t PenaltyPlayerIndex = 0;  // the flagged player's lineup slot (1..11), 0 none

  // ---- The place kick's typed result ----
  std::string ManualKickResult = "G";  // "G", "M" or "BK": the field goal as entered

  // ---- The panel's own shared values ----
  OneBased<int32_t, 2> ManualEntryPlayerCount;  // listed players of each side
  double ManualEntryFontSize = 0;               // the panel's base font size ("GO" less 3)
  std::string ManualPenaltyChoice;              // the penalty item last picked
  int32_t OnsideRecoverySide = 0;               // the side that recovered an onside kick
};

// The autoplay window's now-playing view is up (a play's down and distance is then applied
// once only, whoever asks first).
struct NowPlayingState {
  bool NowPlayingView = false;
};
extern NowPlayingState NowPlaying;

extern GameWindowState GameWindow;

// The game window's own scales, from its own size against the design: across W / 16800, down
// H / 11400 x 0.95. Other windows' layouts set the shared layout scales to theirs when they
// resize, so what the game window lays out after another window was opened or resized reads
// these, never the shared ones.
inline double GameFormScaleX() { return GameWindow.GameFormWidthTwips / GameFormDesignWidth; }
inline double GameFormScaleY() { return GameWindow.GameFormHeightTwips / GameFormDesignHeight * 0.95; }
extern ManualEntryState ManualEntry;

// Manual entry is on: the play routines take the panel's values instead of drawing them.
inline bool ManualEntryOn() { return ManualEntry.ManualEntryOn == 1; }

}  // namespace gv
