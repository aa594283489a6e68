/*
 * Records each outgoing message, then hands it to a replaceable transport; chat, raw and peer
 * sends share this one path.
 */
#include "session/InternetLink.h"

#include "engine/GameState.h"

namespace gv {

InternetLinkState InternetLink;

namespace {
// The record is for checks; a long game keeps only the newest messages.
constexpr size_t MaxKeptMessages = 10000;

void Send(const std::string& route, const std::string& text) {
  if (InternetLink.Sent.size() >= MaxKeptMessages) {
    // At 10000 kept messages the oldest 5000 go at once, so later sends need not shift the whole
    // list each time.
    InternetLink.Sent.erase(InternetLink.Sent.begin(), InternetLink.Sent.begin() + MaxKeptMessages / 2);
  }
  InternetLink.Sent.emplace_back(route, text);
  // Recording comes first, so an empty Transport still leaves the message in Sent.
  if (InternetLink.Transport) InternetLink.Transport(route, text);
}
}  // namespace

void SendChatLine(const std::string& text) { Send(ChatRoute, text); }
void SendRawMessage(const std::string& route, const std::string& text) { Send(route, text); }
void SendToPeer(const std::string& text) {
  // Without an active host the client route is taken, even when no internet game is on.
  Send(Game.InternetHostActive == "Y" ? HostSocketRoute : ClientSocketRoute, text);
}

bool InternetGameOn() { return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y"; }

}  // namespace gv
