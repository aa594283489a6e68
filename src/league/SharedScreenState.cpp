#include "league/SharedScreenState.h"

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "platform/Texts.h"

namespace gv {

SharedScreenState SharedScreen;
MainWindowHooksState MainWindowHooks;

bool SnapshotPictureNameAccepted(const std::string& stored) {
  const std::string name = Trim(stored);
  if (name.size() < 6 || stored.empty() || stored[0] == ' ') return false;
  const char first = stored[0];
  const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  if (!letter && !(first >= '1' && first <= '9')) return false;
  // One plain file name inside its folder: nothing that reaches another folder or drive.
  if (name.find_first_of("/\\:") != std::string::npos || name.find("..") != std::string::npos) return false;
  const std::string tail = UCase(Right(name, 4));
  return tail == ".JPG" || tail == ".BMP" || tail == ".GIF" || tail == ".WMF" || UCase(Right(name, 5)) == ".JPEG";
}

std::string MainPaintLeagueLogoFile() {
  const std::string name = Trim(LeagueRules.LeagueLogoFile);
  // One plain picture file name inside the logo folder, nothing that reaches elsewhere.
  if (!SnapshotPictureNameAccepted(name)) return {};
  std::string folder = Folders.TeamLogoFolder;
  if (!EndsWith(folder, "\\")) folder += "\\";
  return folder + name;
}

}  // namespace gv
