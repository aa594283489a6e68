#pragma once
// A folder's contents replaced as one step. The new contents are built in a sibling folder
// (the target's name with ".gvnew", in the same parent), checked, and put in the target's
// place by one rename; the old contents stay whole until then. A failed or killed run leaves
// the target as it was (or, killed after the rename, whole and new); the sibling it leaves
// behind is deleted by the next run.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gv {

// The sibling a replacement of `targetWinPath` is built in, as a program path with a final
// backslash.
std::string FolderBuildPath(const std::string& targetWinPath);

// A file of a folder built aside (a host path) as the user knows it: under the first of
// `folders` (pairs of a program folder and the folder it is shown as) that holds it, named in the
// shown folder; the host path itself when none does.
std::string ShownBuildFilePath(const std::string& hostPath,
                               const std::vector<std::pair<std::string, std::string>>& folders);

// Builds the new contents of `targetWinPath`: a copy of what the target holds first when
// `startFromTarget` (save journals and temporary files left out: they belong to the folder
// they were written in), then whatever `fill` puts in the folder it is given (a program path
// with a final backslash). When `fill` returns true the new folder takes the target's place
// and the old contents are deleted; when it returns false the new folder is deleted and the
// target is left as it was. False, with `error` set when `fill` left it empty, when the
// target was not replaced; `error` then names what failed and why, and the failed write is
// noted (NoteFailedWrite).
// A target set aside by an earlier run that did not finish (see PutSetAsideFolderBack) is put
// back first; while it cannot be, nothing is built. `leftAside`, when given, tells whether a
// failure left the target's old contents set aside beside it (whole, never deleted: the next
// start puts them back), which `error` then says.
bool ReplaceFolderContents(const std::string& targetWinPath, bool startFromTarget,
                           const std::function<bool(const std::string& buildWinPath)>& fill, std::string& error,
                           bool* leftAside = nullptr);

// Puts back the contents of `targetWinPath` that a run killed between its two renames left
// set aside beside it (the target's name with ".gvold") with nothing in the target's place.
// Called by every command that writes over a folder by name, before it looks at the folder.
// False, with `error` naming the folder and why, when they are there and could not be put back
// (they stay as they are).
bool PutSetAsideFolderBack(const std::string& targetWinPath, std::string& error);

// Puts every file and folder of a finished build (a host path) on the disk. False at the first
// the disk did not take, which `failedHostPath` and `why` then name.
bool SyncFolderBuild(const std::string& buildHostPath, std::string& failedHostPath, int& why);

// Renames a folder (host paths) as the folder swaps do. False with errno set.
bool RenameFolder(const std::string& fromHostPath, const std::string& toHostPath);

// Clears what killed replacements left in `parentWinPath` (a program path with a final
// backslash): a folder whose contents were set aside with no exchange on the file system
// takes its place again when nothing took it; every other build or set-aside folder beside a
// target is deleted (it is never a folder the program uses). Called at start-up for the
// folders the program replaces folders in, so no half-built folder outlives the next start.
void RemoveLeftoverFolderBuilds(const std::string& parentWinPath);

// Copies every file of the folder `from` into the folder `to` (program paths with final
// backslashes), except a save journal and temporary files, and checks that each copy has its
// original's size. False at the first file that fails; `failed` then names it.
bool CopyFolderFiles(const std::string& from, const std::string& to, std::string& failed);

}  // namespace gv
