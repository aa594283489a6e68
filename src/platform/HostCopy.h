#pragma once
// Copies of host files and folders that never take a short transfer for the whole file. The
// kernel may move fewer bytes than asked in one call (a signal, memory pressure on a memory
// file system); a copy goes on from where the last call stopped until every byte is there, and
// a failure carries the system's own error number.
#include <cstddef>
#include <filesystem>

namespace gv {

// Copies the regular file `from` to `to` (its permission bits with it). `overwrite`: an
// existing `to` is replaced in place; otherwise an existing `to` fails with EEXIST. False, with
// `*error` set to the system's error number, when any of it failed.
bool CopyHostFile(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite, int* error);

// Copies `from` to `to`: a file as CopyHostFile does, a folder with everything in it (folders
// made as needed, symbolic links copied as links). `overwrite` as for CopyHostFile.
bool CopyHostTree(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite, int* error);

// Tests: each transfer of a copy moves at most `bytes` (0: as many as the kernel takes), as a
// kernel that moves fewer bytes than asked would.
void LimitCopyTransfersForTests(std::size_t bytes);

}  // namespace gv
