#pragma once
// The messages that keep both computers of an internet game in step around each snap: whose
// turn it is, the play box the host sends before every snap, the client's play calls and
// penalty answers, the referee's flag and the end of the game. The host decides everything;
// the client only calls and shows.
#include <cstdint>
#include <string>

#include "session/PeerMessages.h"

namespace gv {

// What the turn status shows on the game window and the chat window.
struct InternetTurnView {
  bool MessageShapeVisible = false;
  int32_t MessageShapeColor = 0;  // RGB as 0xBBGGRR: green for this user's turn, red otherwise
  std::string HideLabelCaption;   // the cover's caption
  int HideLabelLeft = 0, HideLabelTop = 0;
  int32_t ChatShapeColor = 0;     // the chat window's copy of the turn colour
  int32_t Repaints = 0;           // times the turn shape was repainted
};
extern InternetTurnView InternetTurn;

// The turn colours TurnGreen and TurnRed: session/PeerMessages.h.

// Works out from the play-box state and this computer's team side whether its user may act
// now (LocalTurnToAct), colours the turn shape, and covers the play area and stops the play
// clock while the opponent calls.
void ShowInternetTurnStatus();
// The guard of a game-window handler: in an internet game the turn status is brought up to
// date, and false is returned while the opponent is calling (the handler then ignores the
// user's action). True outside internet games.
bool InternetTurnAllowsAction();
// The host's socket has sent everything queued: while a game session is on, the turn status
// follows the step the host has just told the client about.
void HostSendCompleted();

// ---- Host ----
// PLAYBOX: the next step, both teams' lineups and the rules the client needs. Nothing once
// the game is over.
std::string BuildPlayboxMessage();
void SendPlaybox();
// REFEREE from the game state and the referee window as its activation left them.
std::string BuildRefereeMessage();
void SendRefereeDecision();
// "GAMEDONE": once per game.
void SendGameDone();
// Copies a client's call (OFFENSE, EXTRAPOINTOFFENSE, DEFENSE, EXTRAPOINTDEFENSE, a kick
// kind, TIMEOUT) into the game state as the host's own game window would. False when a field
// is out of its range: nothing is copied.
bool CopyPeerCall(const std::string& kind, const std::string& message);

// ---- Client ----
// The offensive call as the client last sent it: the play box that offers the client's offence
// an audible carries only the play word, not the call itself, so the client puts this back.
struct OriginalPlayCallCopy {
  bool Saved = false;
  int32_t OriginalCallCategory = 0;
  std::string OriginalCallPlay;
  int32_t OriginalCallBallCarrier = 0;
  std::string OriginalCallRunDirection;
  std::string OriginalCallPassRoute;
  std::string PlayAction, ShotgunFormation, QbRollout, HeadOutOfBounds, NoDumpOff, RunCounter;
  int32_t PlaySafe = 0;
};
extern OriginalPlayCallCopy OriginalPlayCall;
// Puts the kept call back into the game state (nothing when no call was sent yet).
void RestoreOriginalPlayCall();
// Applies PLAYBOX / REFEREE (the whole message). False when dropped (out-of-range values).
bool IntSetPlaybox(const std::string& message);
bool IntReferee(const std::string& message);
std::string BuildOffenseCallMessage();
std::string BuildDefenseCallMessage();
std::string BuildKickCallMessage();
// The client's calls: each sends only while its user may act and a play box is waiting
// (the defensive audible's new call in "OFFENSE-AUDIBLE" too), then clears PlayboxState.
void SendOffensePlayCall();
void SendDefensePlayCall();
void SendSpecialTeamsPlayCall();
void SendTimeoutCall();

// ---- Either side ----
// PENALTY: the referee window's answer of the side that decides.
std::string BuildPenaltyMessage();
void SendPenaltyDecision();

// A new internet game: GAMEDONE may be sent again.
void ResetInternetPlayForNewGame();

}  // namespace gv
