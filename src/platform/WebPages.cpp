#include "platform/WebPages.h"

#include "platform/Services.h"

namespace gv {

std::string WebAddressToOpenText(const std::string& lead, const std::string& address) {
  std::string text = lead;
  if (!text.empty()) text += "\n\n";
  return text + "No web browser could be opened here. To read this page, open this address in a web browser:\n\n" +
         address;
}

bool OpenWebPageOrSayWhere(const std::string& address, const std::string& lead, const std::string& title) {
  const auto& desktop = Services().desktop;
  if (desktop && desktop->Open(address)) return true;
  ShowMessage(WebAddressToOpenText(lead, address), title.empty() ? std::string("Open In A Web Browser") : title,
              MsgButtons::Ok, MsgIcon::Information);
  return false;
}

}  // namespace gv
