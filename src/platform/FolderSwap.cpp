#include "platform/FolderSwap.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/HostCopy.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"

namespace gv {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderSwapBuildSuffix = ".gvnew";
constexpr const char* kFolderSwapOldSuffix = ".gvold";

std::string FolderSwapTrimmed(std::string folder) {
  while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder;
}

// A name the program writes for itself and that never belongs in another folder.
bool FolderSwapLeavesOut(const std::string& name) {
  const std::string suffix = TemporaryFileSuffix;
  return name == JournalFileName ||
         (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0);
}

void FolderSwapSync(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// One file or folder of a finished build put on the disk; false (errno set) when the disk
// says it may not be there.
bool FolderSwapSyncOne(const fs::path& path, bool folder) {
  if (FolderSyncFaultHere()) return false;
  const int fd = ::open(path.c_str(), (folder ? O_DIRECTORY : O_NOFOLLOW) | O_RDONLY | O_CLOEXEC);
  if (fd < 0) return true;  // gone or unreadable: nothing of ours to put on the disk
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  const int why = errno;
  ::close(fd);
  errno = why;
  return synced;
}
}  // namespace

bool SyncFolderBuild(const std::string& buildHostPath, std::string& failedHostPath, int& why) {
  const fs::path root(buildHostPath);
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const bool folder = it->is_directory(ec) && !it->is_symlink(ec);
    if (!folder && (!it->is_regular_file(ec) || it->is_symlink(ec))) continue;
    if (!FolderSwapSyncOne(it->path(), folder)) {
      failedHostPath = it->path().native();
      why = errno;
      return false;
    }
  }
  if (!FolderSwapSyncOne(root, true)) {
    failedHostPath = root.native();
    why = errno;
    return false;
  }
  return true;
}

bool RenameFolder(const std::string& fromHostPath, const std::string& toHostPath) {
  if (FolderRenameFaultHere()) return false;
  return ::rename(fromHostPath.c_str(), toHostPath.c_str()) == 0;
}

namespace {

// The two folders exchanged in one step; false with errno EINVAL where the file system has no
// exchange.
bool FolderSwapExchange(const fs::path& a, const fs::path& b) {
  if (FolderRenameFaultHere()) return false;
  if (!FolderExchangeAvailable()) {
    errno = EINVAL;
    return false;
  }
  return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

bool FolderSwapCopyOld(const fs::path& from, const fs::path& to, std::string& error, int& why) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(from, ec)) {
    const std::string name = entry.path().filename().string();
    if (FolderSwapLeavesOut(name)) continue;
    CountLowLevelWrite();
    int copyError = 0;
    if (!CopyHostTree(entry.path(), to / name, false, &copyError)) {
      NoteFailedWrite((to / name).native(), copyError);
      error = name;
      why = copyError;
      return false;
    }
  }
  if (ec) {
    error = from.string();
    why = ec.value();
  }
  return !ec;
}

}  // namespace

bool PutSetAsideFolderBack(const std::string& targetWinPath, std::string& error) {
  const std::string target = FolderSwapTrimmed(targetWinPath);
  const auto targetHost = MapPath(target);
  const auto oldHost = MapPath(target + kFolderSwapOldSuffix);
  if (!targetHost || !oldHost) return true;
  std::error_code ec;
  if (fs::exists(fs::symlink_status(*targetHost, ec)) || !fs::is_directory(fs::symlink_status(*oldHost, ec))) return true;
  if (RenameFolder(oldHost->native(), targetHost->native())) {
    FolderSwapSync(targetHost->parent_path());
    return true;
  }
  const int why = errno;
  NoteFailedWrite(targetHost->native(), why, FailedWrite::Kind::FolderRename);
  error = "The folder " + target + " was set aside as " + target + kFolderSwapOldSuffix +
          " by a run that did not finish, and could not be put back (" + SaveErrorText(why) + ").";
  return false;
}

std::string FolderBuildPath(const std::string& targetWinPath) {
  return FolderSwapTrimmed(targetWinPath) + kFolderSwapBuildSuffix + "\\";
}

std::string ShownBuildFilePath(const std::string& hostPath,
                               const std::vector<std::pair<std::string, std::string>>& folders) {
  const auto trimmed = [](std::string folder) {
    while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
    return folder;
  };
  for (const auto& [winFolder, shown] : folders) {
    const auto host = MapPath(trimmed(winFolder));
    if (!host) continue;
    if (hostPath == host->native()) return trimmed(shown);
    const std::string prefix = host->native() + "/";
    if (hostPath.compare(0, prefix.size(), prefix) != 0) continue;
    std::string rest = hostPath.substr(prefix.size());
    std::replace(rest.begin(), rest.end(), '/', '\\');
    return trimmed(shown) + "\\" + rest;
  }
  return hostPath;
}

bool ReplaceFolderContents(const std::string& targetWinPath, bool startFromTarget,
                           const std::function<bool(const std::string& buildWinPath)>& fill, std::string& error,
                           bool* leftAside) {
  if (leftAside) *leftAside = false;
  const std::string target = FolderSwapTrimmed(targetWinPath);
  const auto targetHost = MapPath(target);
  const auto buildHost = MapPath(target + kFolderSwapBuildSuffix);
  const auto oldHost = MapPath(target + kFolderSwapOldSuffix);
  if (!targetHost || !buildHost || !oldHost) {
    error = "The folder " + targetWinPath + " cannot be reached.";
    return false;
  }
  std::error_code ec;
  // A run killed while its old folder stood aside (no exchange on this file system) gets
  // that folder back, and nothing is built while it cannot come back; anything else a killed
  // run left beside the target is not part of any folder the program uses.
  if (!PutSetAsideFolderBack(targetWinPath, error)) {
    if (leftAside) *leftAside = true;
    return false;
  }
  fs::remove_all(*buildHost, ec);
  fs::remove_all(*oldHost, ec);
  ec.clear();
  CountLowLevelWrite();
  if (!fs::create_directory(*buildHost, ec) || ec) {
    const int why = ec ? ec.value() : EEXIST;
    NoteFailedWrite(buildHost->native(), why, FailedWrite::Kind::FolderMade);
    error = "The folder " + target + kFolderSwapBuildSuffix + " could not be made (" + SaveErrorText(why) + ").";
    return false;
  }
  const bool targetExists = fs::is_directory(*targetHost, ec);
  std::string failed;
  int why = 0;
  bool ok = !startFromTarget || !targetExists || FolderSwapCopyOld(*targetHost, *buildHost, failed, why);
  if (!ok) error = "The file " + failed + " of " + targetWinPath + " could not be copied (" + SaveErrorText(why) + ").";
  ok = ok && fill(target + kFolderSwapBuildSuffix + "\\");
  bool oldStaysAside = false;
  if (ok) {
    // A build that may not all be on the disk does not take the target's place.
    std::string unsynced;
    int syncError = 0;
    if (!SyncFolderBuild(buildHost->native(), unsynced, syncError)) {
      ok = false;
      NoteFailedWrite(unsynced, syncError);
      error = "The folder " + targetWinPath + " could not be replaced (" + SaveErrorText(syncError) + ").";
    }
  }
  if (ok) {
    CountLowLevelWrite();
    int renameError = 0;
    const auto renamed = [&renameError](const fs::path& from, const fs::path& to) {
      if (RenameFolder(from.native(), to.native())) return true;
      renameError = errno;
      return false;
    };
    if (!targetExists) {
      ok = renamed(*buildHost, *targetHost);
    } else if (FolderSwapExchange(*buildHost, *targetHost)) {
      // The build's name now holds the old contents.
    } else if (errno == EINVAL || errno == ENOSYS) {
      // A file system without the exchange: the old folder steps aside first.
      ok = renamed(*targetHost, *oldHost);
      if (ok) {
        CountLowLevelWrite();
        ok = renamed(*buildHost, *targetHost);
        // The old contents come back; where they cannot, they stay aside whole for the next
        // start (or the next run over this folder) to put back, and are never deleted.
        if (!ok && !RenameFolder(oldHost->native(), targetHost->native())) oldStaysAside = true;
      }
    } else {
      renameError = errno;
      ok = false;
    }
    if (!ok && error.empty()) {
      NoteFailedWrite(targetHost->native(), renameError, FailedWrite::Kind::FolderRename);
      error = "The folder " + targetWinPath + " could not be replaced (" + SaveErrorText(renameError) + ").";
      if (oldStaysAside)
        error += " Its old contents are kept as " + target + kFolderSwapOldSuffix +
                 " and are put back when the program next starts.";
    }
    if (ok) FolderSwapSync(targetHost->parent_path());
  }
  if (leftAside) *leftAside = oldStaysAside;
  // The old contents after a swap, or the unfinished build.
  fs::remove_all(*buildHost, ec);
  if (!oldStaysAside) fs::remove_all(*oldHost, ec);
  return ok;
}

void RemoveLeftoverFolderBuilds(const std::string& parentWinPath) {
  const auto parent = MapPath(parentWinPath);
  if (!parent) return;
  std::error_code ec;
  if (!fs::is_directory(*parent, ec)) return;
  const std::string build = kFolderSwapBuildSuffix, old = kFolderSwapOldSuffix;
  std::vector<fs::path> builds, olds;
  for (const auto& entry : fs::directory_iterator(*parent, ec)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory(ec) || entry.is_symlink(ec)) continue;
    const auto endsWith = [&name](const std::string& suffix) {
      return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (endsWith(build)) builds.push_back(entry.path());
    if (endsWith(old)) olds.push_back(entry.path());
  }
  for (const fs::path& p : builds) fs::remove_all(p, ec);
  for (const fs::path& p : olds) {
    // The old contents of a target a killed run left without its folder come back; while
    // they cannot, they stay as they are (the only copy of that folder). Beside a target in
    // its place they are what a finished swap replaced.
    const std::string name = p.filename().string();
    const fs::path target = p.parent_path() / name.substr(0, name.size() - old.size());
    if (!fs::exists(fs::symlink_status(target, ec)) && !RenameFolder(p.native(), target.native())) continue;
    fs::remove_all(p, ec);
  }
  FolderSwapSync(*parent);
}

bool CopyFolderFiles(const std::string& from, const std::string& to, std::string& failed) {
  for (const std::string& name : ListFiles(from)) {
    if (FolderSwapLeavesOut(name)) continue;
    if (!CopyFile(from + name, to + name) || FileLength(from + name) != FileLength(to + name)) {
      failed = from + name;
      return false;
    }
  }
  return true;
}

}  // namespace gv
