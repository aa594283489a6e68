#pragma once
// What the game window hands to the internet connection: chat lines and raw fixed-length
// messages to the peer. Every message is recorded in order, whatever carries it, so the
// game window's sends can be checked without a connection; the transport writes them to the
// internet session's socket.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "session/PeerMessages.h"

namespace gv {

// The routes a message takes: the chat window's send, the host's socket, the client's.
inline constexpr const char* ChatRoute = "chat";
inline constexpr const char* HostSocketRoute = "server";
inline constexpr const char* ClientSocketRoute = "client";

struct InternetLinkState {
  // Every message handed over, as (route, text), oldest first.
  std::vector<std::pair<std::string, std::string>> Sent;
  // Carries a message to the peer. Default: the session's socket of the route (chat lines as
  // CHAT messages); nothing leaves without a connection.
  std::function<void(const std::string& route, const std::string& text)> Transport =
      [](const std::string& route, const std::string& text) {
        CurrentPeerMessages().SendOverSessionSocket(route, text);
      };
};
extern InternetLinkState InternetLink;

// Sends `text` to the opponent as a chat line.
void SendChatLine(const std::string& text);
// Sends a raw message on the route (HostSocketRoute or ClientSocketRoute).
void SendRawMessage(const std::string& route, const std::string& text);
// Sends a raw message through this program's own socket: the host's, or else the client's.
void SendToPeer(const std::string& text);

// An internet game is on: this program is its host or its client.
bool InternetGameOn();

}  // namespace gv
