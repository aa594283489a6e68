#include "session/PeerMessages.h"

#include <cstdio>
#include <cstdlib>

namespace gv {

namespace {
std::shared_ptr<PeerMessages>& Installed() {
  static std::shared_ptr<PeerMessages> messages;
  return messages;
}
}  // namespace

PeerMessages& CurrentPeerMessages() {
  if (!Installed()) {
    std::fputs("No internet message routines are installed: the program must install them at its start "
               "(InstallCoreServices).\n",
               stderr);
    std::abort();
  }
  return *Installed();
}

void SetPeerMessages(std::shared_ptr<PeerMessages> messages) { Installed() = std::move(messages); }

}  // namespace gv
