#pragma once
// Paths inside the program keep their Windows form ("C:\tolvenmark-data\football\Seasons\X\"),
// so every rule that cuts, joins or compares paths works on them as written. They are mapped
// to the host's file system only at the moment a file or folder is touched:
//   - drive C: is the folder in GRIDVANE_DRIVE, else "gridvane" in the user's data folder
//     ($XDG_DATA_HOME, else ~/.local/share), made when first asked for;
//     another letter is ready only when GRIDVANE_DRIVE_<LETTER> names a folder;
//   - "\" and "/" both separate names, and a doubled separator counts as one;
//   - each name is matched without regard to letter case against what is on disk;
//     a name not found is used as written (so a new file is created as written).
// No code changes the process's working folder: the program's current folder is kept here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gv {

// DriveRoot and MapPath, which give host paths, are in platform/HostPaths.h: the host's path
// type is a heavy header that most files of the program never need.
bool DriveReady(std::string_view drive);  // "C:" or "C"

// The program's current folder, Windows form without a final backslash ("C:\.gridvane").
std::string CurDir();
// Makes a folder current; false (and nothing changes) when it does not exist.
bool ChDir(std::string_view winPath);
// Makes a drive current (its own current folder, the root at first); false when not ready.
bool ChDrive(std::string_view drive);
// Back to start-up: drive C: current, its current folder the program folder.
void ResetCurrentFolders();
// The program folder, "C:\.gridvane".
std::string DefaultProgramFolder();

// A program path made absolute: a relative name is joined to the current folder, a path
// starting with "\" to the current drive's root. Separators are single backslashes.
std::string AbsolutePath(std::string_view winPath);
bool FileExists(std::string_view winPath);
bool FolderExists(std::string_view winPath);
// Whether the program may make files in the folder (a read-only disk or a folder the user may
// not write answers false); found by making and removing a probe file.
bool FolderWritable(std::string_view winPath);
// Why the last look of FolderWritable found the folder not writable: the system's error
// number (EROFS for a read-only disk, EACCES where the user may not write); 0 after a look that
// found it writable.
int FolderWriteRefusal();
// Creates one folder (not its parents); false when it could not be created or exists.
bool MakeFolder(std::string_view winPath);
bool DeleteFile(std::string_view winPath);
// Moves a file over another; the target is replaced as one step.
bool RenameFile(std::string_view from, std::string_view to);
// Puts the file `from` in the place of the file `to` in one step, as RenameFile does; the
// old `to` is gone afterwards. Where the file system can swap the two names, it does so and
// removes the old file, which spares the forced write-out some file systems start when a
// rename replaces a file.
bool ReplaceFile(std::string_view from, std::string_view to);
bool CopyFile(std::string_view from, std::string_view to);
// Length in bytes, or -1 when the file does not exist.
int64_t FileLength(std::string_view winPath);
// The names (as on disk) of the files in a folder whose names match `pattern` ("*.FBp", "*").
std::vector<std::string> ListFiles(std::string_view folderWinPath, std::string_view pattern = "*");
std::vector<std::string> ListFolders(std::string_view folderWinPath);

// Whole text files, bytes as stored. Reading a missing file gives nothing.
std::optional<std::string> ReadFileBytes(std::string_view winPath);
// Why a file the program could not read is not readable, as the user is told after its path:
// " (is a folder)", " (it is not there)", " (the program may not read it)", or the system's
// words; empty when nothing is wrong with the file itself (its contents are what failed).
std::string WhyNotRead(std::string_view winPath);
// Writes a whole file through a temporary beside it and a rename, so a failed write never
// leaves half a file in place of the old one.
bool WriteFileBytes(std::string_view winPath, std::string_view bytes);
bool AppendFileBytes(std::string_view winPath, std::string_view bytes);

// Matches a file name against a pattern with '*' and '?', without regard to case.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace gv
