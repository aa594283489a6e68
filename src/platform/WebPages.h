#pragma once
// Web addresses the program hands the user: the desktop's browser opens them when it can;
// otherwise the user is told, in a box he can read and copy from, which address to open.
#include <string>

namespace gv {

// The words that tell the user which address to open himself, after `lead` (a caller's own
// failure text, or empty), with the address on a line of its own at the end.
std::string WebAddressToOpenText(const std::string& lead, const std::string& address);

// Opens `address` in the desktop's browser, under the busy pointer; true when a browser took it.
// When none did, a message titled `title` (the command's own name, or "Open In A Web Browser"
// when empty) says `lead` and the address to open.
bool OpenWebPageOrSayWhere(const std::string& address, const std::string& title, const std::string& lead = "");

}  // namespace gv
