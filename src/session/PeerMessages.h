#pragma once
// What the game sends to the internet peer and asks of the internet session while it plays:
// the weather of the game's set-up, the calls and the play box, the scoreboard, the statistics
// and the play-by-play, the game's end, and the waits for the peer's answer. The internet play implements it
// (internet/PeerMessageRoutines.h), installed as the program loads and again by the composition
// root at every reset (InstallCoreServices). Outside an internet game the routines send
// nothing, as they decide themselves.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace gv {

// The turn light's colours (0xBBGGRR): this computer's user may act, or the peer's.
inline constexpr int32_t TurnGreen = 0x00FF00;
inline constexpr int32_t TurnRed = 0x0000FF;

class PeerMessages {
 public:
  virtual ~PeerMessages() = default;

  // ---- The game's set-up (internet/GameSetupTransfer.h) ----
  // The host's weather, rolled or chosen, to the client.
  virtual void SendWeather() = 0;
  // The host's fatigue meters of both sides (METER), after each play and period.
  virtual void SendFatigueMeter() = 0;
  // This user's team's lineup state (LINEUP), when the game changes it (an injury, a substitution).
  virtual void SendLineup() = 0;

  // ---- The calls, the play box and the turn (internet/InternetPlay.h) ----
  virtual std::string BuildKickCallMessage() = 0;
  virtual void SendOffensePlayCall() = 0;
  virtual void SendDefensePlayCall() = 0;
  virtual void SendSpecialTeamsPlayCall() = 0;
  virtual void SendPlaybox() = 0;
  virtual void ShowInternetTurnStatus() = 0;
  // The chat window's copy of the turn colour.
  virtual void SetChatTurnColour(int32_t colour) = 0;
  virtual void SendGameDone() = 0;

  // ---- What a play changed (internet/PlayUpdates.h) ----
  virtual void SendScoreboard() = 0;
  virtual void SendSpecialTeamsMessage(const std::string& message) = 0;
  virtual void SendStatsUpdate() = 0;

  // ---- The play-by-play and the waits for the peer (internet/PlayByPlayMessage.h,
  // GameMessages.h, InternetSession.h) ----
  // Writes a message of the route (session/InternetLink.h) to the session's socket.
  virtual void SendOverSessionSocket(const std::string& route, const std::string& text) = 0;
  virtual void SendPlayByPlay() = 0;
  virtual void ReleaseHeldPeerMessages() = 0;
  virtual bool WaitForPeer(const std::function<bool()>& condition, int limitMs) = 0;
  virtual bool PeerConnectionOpen() = 0;
  // The peer went silent: internet play ends, and the user is told `note`.
  virtual void EndForLostPeer(const std::string& note) = 0;
  virtual void ShowSessionNote(const std::string& note) = 0;
  virtual void KeepSessionNote(const std::string& note) = 0;
};

// The routines installed (stops the program with a message while none are).
PeerMessages& CurrentPeerMessages();
void SetPeerMessages(std::shared_ptr<PeerMessages> messages);

}  // namespace gv
