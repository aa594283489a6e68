/*
 * Keeps the installed internet message routines; the default transport of InternetLink fetches
 * them here at each send.
 */
#include "session/PeerMessages.h"

#include <utility>

#include "platform/InstalledService.h"

namespace gv {

namespace {
// Constant initialisation precedes all dynamic initialisation, so an installer running at load
// finds the slot built.
constinit InstalledService<PeerMessages> PeerMessagesInstalled{
    "No internet message routines are installed: the program must install them at its start "
    "(InstallCoreServices)."};
}  // namespace

PeerMessages& CurrentPeerMessages() { return PeerMessagesInstalled.Get(); }

void SetPeerMessages(std::shared_ptr<PeerMessages> messages) { PeerMessagesInstalled.Set(std::move(messages)); }

}  // namespace gv
