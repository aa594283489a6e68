/*
 * Connects the game's PeerMessages interface to the internet play's free functions. The class
 * holds no data of its own: nearly all its methods pass their arguments straight on to the
 * function of the same name in gv. An instance is installed as the program loads, and
 * InstallPeerMessageRoutines can put a new one in place later.
 */
#include "internet/LineupMessage.h"
#include "internet/PeerMessageRoutines.h"

#include <memory>

#include "internet/GameMessages.h"
#include "internet/GameSetupTransfer.h"
#include "internet/InternetPlay.h"
#include "internet/InternetSession.h"
#include "internet/PlayByPlayMessage.h"
#include "internet/PlayUpdates.h"
#include "session/PeerMessages.h"

namespace gv {

namespace {

// The gv:: prefix is needed wherever a method shares its name with the function it calls. Without
// it the name would resolve to the method itself, which would call itself without end.
class PeerMessageRoutines : public PeerMessages {
 public:
  void SendWeather() override { gv::SendWeather(); }
  void SendFatigueMeter() override { gv::SendFatigueMeter(); }
  void SendLineup() override { gv::SendLineup(); }

  std::string BuildKickCallMessage() override { return gv::BuildKickCallMessage(); }
  void SendOffensePlayCall() override { gv::SendOffensePlayCall(); }
  void SendDefensePlayCall() override { gv::SendDefensePlayCall(); }
  void SendSpecialTeamsPlayCall() override { gv::SendSpecialTeamsPlayCall(); }
  void SendPlaybox() override { gv::SendPlaybox(); }
  void ShowInternetTurnStatus() override { gv::ShowInternetTurnStatus(); }
  // Just stores the colour in the turn state; nothing is sent or redrawn here.
  void SetChatTurnColour(int32_t colour) override { InternetTurn.ChatShapeColor = colour; }
  void SendGameDone() override { gv::SendGameDone(); }

  void SendScoreboard() override { gv::SendScoreboard(); }
  void SendSpecialTeamsMessage(const std::string& message) override { gv::SendSpecialTeamsMessage(message); }
  void SendStatsUpdate() override { gv::SendStatsUpdate(); }

  void SendOverSessionSocket(const std::string& route, const std::string& text) override {
    gv::SendOverSessionSocket(route, text);
  }
  void SendPlayByPlay() override { gv::SendPlayByPlay(); }
  void ReleaseHeldPeerMessages() override { gv::ReleaseHeldPeerMessages(); }
  bool WaitForPeer(const std::function<bool()>& condition, int limitMs) override {
    return gv::WaitForPeer(condition, limitMs);
  }
  bool PeerConnectionOpen() override { return gv::PeerConnectionOpen(); }
  // Callers supply only the note; the reason for the end is fixed as PeerLost.
  void EndForLostPeer(const std::string& note) override { EndInternetPlay(InternetEnd::PeerLost, note); }
  void ShowSessionNote(const std::string& note) override { gv::ShowSessionNote(note); }
  void KeepSessionNote(const std::string& note) override { gv::KeepSessionNote(note); }
};

}  // namespace

// Each call installs a newly made object. As the class adds no fields, replacing an earlier one
// loses nothing.
void InstallPeerMessageRoutines() { SetPeerMessages(std::make_shared<PeerMessageRoutines>()); }

namespace {
// Installed as the program loads too, so a process that plays without ResetProgramState (a
// tool, a test's fresh child process) plays as the whole program does.
const bool InstalledAtLoad = (InstallPeerMessageRoutines(), true);
}  // namespace

}  // namespace gv
