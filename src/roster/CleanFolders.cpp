// Removing empty and copied pictures from the shared media folders.
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "roster/RosterTools.h"

namespace gv {

namespace {

std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '\\' ? folder + name : folder + "\\" + name;
}

// A copy a file manager made: "Copy" after a separator (" - Copy", "-Copy", " Copy") and
// before ".jpg", with or without a number "(2)" to "(4)". A name that merely ends in "Copy"
// ("McCopy.jpg") is a photo of its own.
bool CopiedPhotoName(const std::string& name) {
  for (const char* number : {"", "(2)", "(3)", "(4)"}) {
    const std::string tail = std::string("Copy") + number + ".jpg";
    if (!EndsWith(name, tail)) continue;
    const std::string before = name.substr(0, name.size() - tail.size());
    if (!before.empty() && (before.back() == ' ' || before.back() == '-')) return true;
  }
  return false;
}

}  // namespace

bool CleanFoldersPhotoDeleted(const std::string& name, long long length) {
  if (name.size() <= 4) return false;
  return CopiedPhotoName(name) || length < 10;
}

std::vector<std::string> CleanUnusedImageFiles() {
  std::vector<std::string> deleted;
  // Every file is listed before any is deleted, so a deletion never shifts the listing.
  for (const std::string* folder : {&Folders.TeamLogoFolder, &Folders.UniformFolder, &Folders.StadiumFolder}) {
    if (folder->empty() || !FolderExists(*folder)) continue;
    const std::vector<std::string> names = ListFiles(*folder);
    for (const std::string& name : names) {
      const std::string path = InFolder(*folder, name);
      const long long length = FileLength(path);
      if (length >= 0 && length <= 10 && DeleteFile(path)) deleted.push_back(path);
    }
  }
  const std::string& photos = Folders.PlayerPhotoFolder;
  if (!photos.empty() && FolderExists(photos)) {
    const std::vector<std::string> names = ListFiles(photos);
    for (const std::string& name : names) {
      const std::string path = InFolder(photos, name);
      const long long length = FileLength(path);
      if (length < 0) continue;  // gone or unreadable: left alone
      if (CleanFoldersPhotoDeleted(name, length) && DeleteFile(path)) deleted.push_back(path);
    }
  }
  return deleted;
}

}  // namespace gv
