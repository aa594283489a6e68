#pragma once
// What the game, and the features around it, ask of the game screen and the game window: the
// screen's refresh and the field's redraw, the play video, the now-playing box and the
// scoreboard, the panels' fillers and clicks the call path runs, the player card, the window's
// life, and the decision windows an internet peer answers. These routines live above the game
// (the display, the players' card and the game window's logic); the game reaches them only
// through this interface, which the game window's logic implements
// (gamewindow/GameScreenRoutines.h), installed as the program loads and again by the
// composition root at every reset (InstallCoreServices). The game's call tables whose entries
// are these routines (DisplayHooks, PlayCalling, StarPlayerServices) reach them through it too.
//
// Unlike GameUi, these calls are not optional: the refresh and the panels also settle values
// of the game whether the window is shown or not, so a game without the routines installed
// stops at its first call instead of playing differently.
#include <memory>
#include <string>

#include "engine/GameUi.h"

namespace gv {

class GameScreen {
 public:
  virtual ~GameScreen() = default;

  // ---- The game screen (display/) ----
  virtual void RefreshGameScreen() = 0;
  virtual void RedrawField() = 0;
  // The play video: the play's animation, the field enlarged for it, and whether a replay
  // of the last play's video runs.
  virtual void AnimatePlay() = 0;
  virtual void ExpandShownFieldForVideo() = 0;
  virtual bool ReplayPlayVideoRunning() = 0;
  // The autoplay window's now-playing box, and its list of plays.
  virtual void UpdateNowPlayingBox() = 0;
  virtual void AddPlayToNowPlayingList() = 0;
  virtual void DisplayScoreboard() = 0;
  virtual void DisplayScoutingGrid() = 0;
  // The vertical field picture placed for the window's layout.
  virtual void SetVerticalFieldImageLocation() = 0;
  // The drawings the screen refresh hands over to (the entries of DisplayHooks): the field
  // in either orientation, the highlight box, the second-monitor window shown (true) or hidden,
  // and the panels of an information tab the refresh changed to.
  virtual void DrawHorizontalField() = 0;
  virtual void DrawVerticalField() = 0;
  virtual void DisplayHighlightBox() = 0;
  virtual void ServeSecondWindow(bool show) = 0;
  virtual void InfoTabChanged() = 0;
  // The internet cover's recent plays.
  virtual void DisplayRecentPlaysPanel() = 0;

  // ---- The play-calling panels (gamewindow/) ----
  // Clicks of the defence's panel that its filler makes for the user.
  virtual void DefensePanelPlatoonClick() = 0;
  virtual void DefensePanelQbSpyClick() = 0;
  virtual void DefensePanelKeyListClick() = 0;
  virtual void DefensePanelDoubledListClick(int row) = 0;
  // The default backfield set of the platoon the offence's panel shows.
  virtual int DefaultBackfieldSet() = 0;
  // "Poor Play Choice?" asked about the picked play: true when the play is to be called.
  virtual bool PoorPlayCallConfirmed() = 0;
  // The skill players' pictures beside the field.
  virtual void DisplaySkillPlayerImages() = 0;
  // The manual-entry panel: cleared for the next play, and the play's text built from it.
  virtual void ResetManualEntryBox() = 0;
  virtual void BuildManualEntryPlayText() = 0;
  // What the offence's panel needs of the window's handlers (entries of PlayCalling): the
  // backfield list's choice applied and the combination pass's routes shown; the mouse-over
  // box closed; the roster menu of a team logo (League.CurrentTeamSlot).
  virtual void SpecialFormationsListClick() = 0;
  virtual void DisplayComboRoutes() = 0;
  virtual void HideMouseOverBox() = 0;
  virtual void ShowGameFormRosterMenu() = 0;

  // ---- The player card (players/) ----
  // The mouse-over player box drawn for the card selection and the spotlight player.
  virtual void ShowPlayerMouseOverBox() = 0;

  // ---- The game window's life (gamewindow/) ----
  virtual void ShowGameWindow() = 0;
  virtual void SetupGameScreen() = 0;
  virtual void PreGameCleanGameScreen() = 0;
  // The shown window's activation after a modal window over it closed (nothing while no
  // window is shown).
  virtual void ActivateGameWindow() = 0;
  // The box score of the game, as its menu command shows it.
  virtual void BoxScoreView() = 0;

  // ---- The decision windows an internet peer answers (gamewindow/) ----
  virtual void RefereeIntAccept() = 0;
  virtual void RefereeIntDecline() = 0;
  virtual void CoinTossPeerChoice(CoinTossButton button) = 0;
  virtual void SecondHalfPeerChoice(SecondHalfButton button) = 0;
  virtual void ChallengePeerChallenge() = 0;
  virtual void ChallengePeerCancel() = 0;
  // The replay review's verdicts applied to the play, the challenges and the timeouts
  // (gamewindow/ReplayChallenge.h), at every speed and shown or not.
  virtual void ChallengeWin() = 0;
  virtual void ChallengeLose() = 0;
  // The peer's answer to "Defense Call Timeout?"; false when the message is not one.
  virtual bool ReceivePeerDefenseTimeout(const std::string& message) = 0;
  // The client left the host's game: every decision it was to make is this computer's now,
  // and the play-calling box is set up again for this side.
  virtual void TakeOverPeerDecisions() = 0;
};

// The routines installed (stops the program with a message while none are).
GameScreen& CurrentGameScreen();
void SetGameScreen(std::shared_ptr<GameScreen> screen);

}  // namespace gv
