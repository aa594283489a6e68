#pragma once
// Makes a host folder read-only for the program for the scope's life, as a folder on a
// read-only disk or one the user may not write. Under root, which may write anything, the
// thread's file-system user becomes an unprivileged one, so the folder's modes apply to it too;
// the rest of the test drive stays writable.
#include <filesystem>

namespace gv::test {

class ReadOnlyFolderScope {
 public:
  explicit ReadOnlyFolderScope(const std::filesystem::path& folder);
  ~ReadOnlyFolderScope();
  ReadOnlyFolderScope(const ReadOnlyFolderScope&) = delete;
  ReadOnlyFolderScope& operator=(const ReadOnlyFolderScope&) = delete;

 private:
  std::filesystem::path folder_;
  bool asOtherUser_ = false;
};

}  // namespace gv::test
