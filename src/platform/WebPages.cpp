/*
 * Tries the desktop's browser first and falls back to a message box carrying the address; the
 * result tells the caller which of the two happened.
 */
#include "platform/WebPages.h"

#include "platform/Services.h"

namespace gv {

std::string WebAddressToOpenText(const std::string& lead, const std::string& address) {
  std::string text = lead;
  if (!text.empty()) text += "\r\r";
  return text + "No web browser could be opened on this computer. To see this page, open this address in a web browser:\r\r" +
         address;
}

bool OpenWebPageOrSayWhere(const std::string& address, const std::string& title, const std::string& lead) {
  bool opened = false;
  {
    // The inner block ends the busy pointer before the message box below can appear.
    BusyPointerScope busy;
    const auto& desktop = Services().desktop;
    // Without a desktop service the page counts as not opened, and the user gets the message.
    opened = desktop && desktop->Open(address);
  }
  if (!opened) {
    ShowMessage(WebAddressToOpenText(lead, address), title.empty() ? std::string("Open In A Web Browser") : title,
                MsgButtons::Ok, MsgIcon::Information);
  }
  return opened;
}

}  // namespace gv
