/*
 * Keeps the player-icon font and changes it only for a name that passes the installed font check,
 * or the printable-name test when none is installed.
 */
#include "league/CoachLoadServices.h"

namespace gv {

PlayerIconHolderState FbGenericFootballImages;

// ---- Game screen ------------------------------------------------------------------------

namespace {

bool PrintableName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    // Unsigned, so bytes above 0x7F do not count as control characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

}  // namespace

bool SetPlayerIconFont(const std::string& fontName) {
  const FontCheck known = FbGenericFootballImages.FontKnown;
  if (!(known != nullptr ? known(fontName) : PrintableName(fontName))) return false;
  FbGenericFootballImages.FontName = fontName;
  return true;
}

}  // namespace gv
