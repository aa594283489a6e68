#pragma once
// What the client's play-call senders put on the wire, named by the sender that builds each
// message, so a test can follow the calls a click sends to the host.
#include <string>

#include "platform/Texts.h"

namespace gv::test {

inline std::string PeerCallSender(const std::string& message) {
  const std::string kind = RTrim(message.substr(0, 20));
  if (kind == "OFFENSE" || kind == "EXTRAPOINTOFFENSE") return "SendOffensePlayCall";
  if (message.size() == 1649) return "SendDefensePlayCall";
  if (message.size() == 99) return "SendSpecialTeamsPlayCall";
  if (kind == "TIMEOUT") return "SendTimeoutCall";
  return kind;
}

}  // namespace gv::test
