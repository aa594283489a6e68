/*
 * Takes write permission from a folder tree and gives it back at the scope's end. When the process
 * is root, the thread also changes its file-system user, and the destructor must undo that before
 * it touches modes again.
 */
#include "support/ReadOnlyFolder.h"

#include <sys/fsuid.h>
#include <unistd.h>

#include "support/TestSupport.h"

namespace gv::test {

namespace fs = std::filesystem;

namespace {
constexpr uid_t UnprivilegedUser = 65534;

void SetTreeModes(const fs::path& folder, fs::perms folderModes, fs::perms fileModes) {
  // The iterator yields what is under the folder but not the folder itself, so the last line sets
  // that one apart.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    fs::permissions(entry.path(), entry.is_directory() ? folderModes : fileModes, fs::perm_options::replace);
  }
  fs::permissions(folder, folderModes, fs::perm_options::replace);
}
}  // namespace

ReadOnlyFolderScope::ReadOnlyFolderScope(const fs::path& folder) : folder_(folder) {
  const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms searchable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  // Folders become 0555 and files 0444: without the search bits a folder's files could not even be
  // opened for reading.
  SetTreeModes(folder_, readable | searchable, readable);
  if (::geteuid() == 0) {
    // Everything else on the test drive stays writable for the unprivileged user.
    for (const auto& entry : fs::recursive_directory_iterator(DriveC())) {
      // The added "/" keeps a sibling whose name merely starts the same, such as Seasons2 beside
      // Seasons, out of the skipped tree.
      if (entry.path() == folder_ || entry.path().string().starts_with(folder_.string() + "/")) continue;
      fs::permissions(entry.path(), fs::perms::all, fs::perm_options::replace);
    }
    fs::permissions(DriveC(), fs::perms::all, fs::perm_options::replace);
    ::setfsuid(UnprivilegedUser);
    asOtherUser_ = true;
  }
}

ReadOnlyFolderScope::~ReadOnlyFolderScope() {
  // Back to root first: the unprivileged user may not change the modes of files that root owns.
  if (asOtherUser_) ::setfsuid(0);
  std::error_code ec;
  // The earlier modes are not remembered: folders end as 0755 and files as 0644.
  SetTreeModes(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec,
               fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace gv::test
