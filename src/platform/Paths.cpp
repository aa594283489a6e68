#include "platform/Paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <system_error>

#include "platform/FolderMappings.h"
#include "platform/HostJournal.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Texts.h"

namespace fs = std::filesystem;

namespace gv {

namespace {

struct CurrentFolders {
  char currentDrive = 'C';
  std::map<char, std::string> currentFolder;  // per drive, Windows form, no final backslash
};

CurrentFolders& Folders() {
  static CurrentFolders state = [] {
    CurrentFolders s;
    s.currentFolder['C'] = DefaultProgramFolder();
    return s;
  }();
  return state;
}

char DriveLetter(std::string_view s) {
  if (s.size() >= 2 && s[1] == ':') {
    const char c = s[0];
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return static_cast<char>(c & ~0x20);
  }
  return 0;
}

std::vector<std::string> SplitNames(std::string_view path) {
  std::vector<std::string> names;
  std::string cur;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!cur.empty()) names.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) names.push_back(cur);
  return names;
}

}  // namespace

std::string DefaultProgramFolder() { return "C:\\.gridvane"; }

std::optional<fs::path> DriveRoot(char letter) {
  letter = static_cast<char>(letter & ~0x20);
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  std::error_code ec;
  const std::string name = std::string("GRIDVANE_DRIVE_") + letter;
  if (const char* v = std::getenv(name.c_str()); v && *v && fs::is_directory(v, ec)) return fs::path(v);
  if (letter != 'C') return std::nullopt;
  if (const char* v = std::getenv("GRIDVANE_DRIVE"); v && *v) {
    fs::create_directories(v, ec);
    return fs::path(v);
  }
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home);
  return std::nullopt;
}

bool DriveReady(std::string_view drive) {
  const char letter = drive.size() == 1 ? static_cast<char>(drive[0] & ~0x20) : DriveLetter(drive);
  return letter != 0 && DriveRoot(letter).has_value();
}

std::string CurDir() {
  CurrentFolders& f = Folders();
  auto it = f.currentFolder.find(f.currentDrive);
  if (it == f.currentFolder.end()) return std::string(1, f.currentDrive) + ":\\";
  return it->second;
}

void ResetCurrentFolders() {
  CurrentFolders& f = Folders();
  f.currentFolder.clear();
  f.currentDrive = 'C';
  f.currentFolder['C'] = DefaultProgramFolder();
}

namespace {

// Appends each name of `path` to `out` as "\name", straight from the text. With `resolveDots`,
// "." is passed over and ".." drops the last name after the drive's `rootLength` characters.
void AppendNames(std::string& out, std::size_t rootLength, std::string_view path, bool resolveDots) {
  std::size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '\\' || path[i] == '/') {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < path.size() && path[end] != '\\' && path[end] != '/') ++end;
    const std::string_view name = path.substr(i, end - i);
    i = end;
    if (resolveDots && name == ".") continue;
    if (resolveDots && name == "..") {
      if (out.size() > rootLength) out.resize(out.rfind('\\'));
      continue;
    }
    out += '\\';
    out += name;
  }
}

}  // namespace

std::string AbsolutePath(std::string_view winPath) {
  char drive = DriveLetter(winPath);
  std::string_view rest = winPath;
  std::string out;
  out.reserve(64);
  if (drive) {
    rest = winPath.substr(2);
    out += drive;
    out += ':';
    if (rest.empty() || (rest[0] != '\\' && rest[0] != '/')) {
      // "D:name" is relative to that drive's current folder.
      CurrentFolders& f = Folders();
      auto it = f.currentFolder.find(drive);
      if (it != f.currentFolder.end()) AppendNames(out, 2, std::string_view(it->second).substr(2), false);
    }
  } else {
    drive = Folders().currentDrive;
    out += drive;
    out += ':';
    if (rest.empty() || (rest[0] != '\\' && rest[0] != '/')) AppendNames(out, 2, std::string_view(CurDir()).substr(2), false);
  }
  AppendNames(out, 2, rest, true);
  if (out.size() == 2) out += '\\';
  return out;
}

namespace {

// Where each folder of the run was found on disk: the folder part of an absolute program
// path (under the drive root of the moment) to the host folder the name-by-name search
// picked, kept only while every name on the way was on disk. A league's files are looked
// up thousands of times a game, and the search stats every folder on the way (and reads a
// folder whose name differs in case); a kept folder costs one look at the file itself.
// The program forgets them all whenever it makes, removes or renames a folder; a folder
// changed behind its back is noticed when a name is no longer in the kept folder, and is
// then searched for again.
struct FolderMappings {
  std::map<std::string, fs::path, std::less<>> found;
};

FolderMappings& KeptFolderMappings() {
  static FolderMappings mappings;
  return mappings;
}

// What decides the drive roots: a mapping is kept for the drive settings it was found under.
void AppendDriveSettingsKey(std::string& key, char letter) {
  const std::string own = std::string("GRIDVANE_DRIVE_") + letter;
  for (const char* name : {own.c_str(), "GRIDVANE_DRIVE", "HOME"}) {
    if (const char* v = std::getenv(name)) key += v;
    key += '\n';
  }
}

// `folder / name` for a single name (no separator in it), spelled out: the general join
// copies the folder's parsed parts first, and every kept folder's file passes through here.
fs::path NameInFolder(const fs::path& folder, std::string_view name) {
  std::string joined;
  joined.reserve(folder.native().size() + 1 + name.size());
  joined = folder.native();
  if (!joined.empty() && joined.back() != '/') joined += '/';
  joined += name;
  return fs::path(std::move(joined));
}

// An on-disk name of plain ASCII reads the same in Windows-1252: no conversion needed.
bool AllAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The name in a folder on disk: as written when it is there, else the first entry (in the
// host's order) that matches it without regard to case. Nothing when no entry matches;
// `folderRead` tells whether the folder could be read at all.
std::optional<fs::path> FindNameInFolder(const fs::path& folder, const std::string& name, bool& folderRead) {
  std::error_code ec;
  fs::path asWritten = NameInFolder(folder, Cp1252ToUtf8(name));
  folderRead = true;
  if (fs::exists(asWritten, ec)) return asWritten;
  // Read straight from the folder: a league folder holds hundreds of files.
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    folderRead = false;
    return std::nullopt;
  }
  std::optional<fs::path> found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view onDiskName = entry->d_name;
    if (onDiskName == "." || onDiskName == "..") continue;
    if (EqualNoCase(AllAscii(onDiskName) ? onDiskName : std::string_view(Utf8ToCp1252(onDiskName)), name)) {
      found = NameInFolder(folder, onDiskName);
      break;
    }
  }
  ::closedir(dir);
  return found;
}

// The whole search: each name matched on disk without regard to case. `folderOnDisk` gets
// the host folder of all but the last name when every one of them is on disk.
std::optional<fs::path> SearchHostPath(const std::string& abs, std::optional<fs::path>& folderOnDisk) {
  auto root = DriveRoot(abs[0]);
  if (!root) return std::nullopt;
  const std::vector<std::string> names = SplitNames(std::string_view(abs).substr(2));
  // A path that exists exactly as written is its own match (every folder on the way exists
  // as written, so the name-by-name search below would pick the same names): one look.
  {
    fs::path exact = *root;
    for (const std::string& name : names) exact /= Cp1252ToUtf8(name);
    std::error_code ec;
    if (fs::exists(exact, ec)) {
      if (!names.empty()) folderOnDisk = exact.parent_path();
      return exact;
    }
  }
  fs::path p = *root;
  bool onDisk = true;  // while every name so far exists, look for the next one without regard to case
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (onDisk && i + 1 == names.size()) folderOnDisk = p;
    if (onDisk) {
      bool folderRead = true;
      if (std::optional<fs::path> found = FindNameInFolder(p, names[i], folderRead)) {
        p = std::move(*found);
        continue;
      }
      onDisk = false;
    }
    p /= Cp1252ToUtf8(names[i]);
  }
  return p;
}

}  // namespace

void ForgetFolderMappings() { KeptFolderMappings().found.clear(); }

std::optional<fs::path> MapPath(std::string_view winPath) {
  // A name holding NUL or another control character would be cut or misread by the host
  // (".." and a NUL reaches the folder above the drive): such a path names nothing.
  for (char c : winPath) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
  }
  const std::string abs = AbsolutePath(winPath);
  const std::size_t cut = abs.rfind('\\');
  // Only a path below a folder (not the drive's root itself, nor a name right in the root
  // folder) has a folder worth keeping.
  const bool belowFolder = cut != std::string::npos && cut > 2 && cut + 1 < abs.size();
  std::string key;
  if (belowFolder) {
    AppendDriveSettingsKey(key, abs[0]);
    key.append(abs, 0, cut);
    auto& found = KeptFolderMappings().found;
    if (const auto it = found.find(key); it != found.end()) {
      const std::string name = abs.substr(cut + 1);
      bool folderRead = true;
      if (std::optional<fs::path> inFolder = FindNameInFolder(it->second, name, folderRead)) return inFolder;
      if (folderRead) return NameInFolder(it->second, Cp1252ToUtf8(name));
      // The kept folder is gone (changed behind the program's back): the whole search decides.
      found.erase(it);
    }
  }
  std::optional<fs::path> folderOnDisk;
  std::optional<fs::path> mapped = SearchHostPath(abs, folderOnDisk);
  if (mapped && belowFolder && folderOnDisk) KeptFolderMappings().found.emplace(std::move(key), std::move(*folderOnDisk));
  return mapped;
}

bool ChDir(std::string_view winPath) {
  const std::string abs = AbsolutePath(winPath);
  if (!FolderExists(abs)) return false;
  CurrentFolders& f = Folders();
  std::string stored = abs;
  if (stored.size() > 3 && stored.back() == '\\') stored.pop_back();
  if (stored.size() == 3) stored.pop_back();  // "C:\" is kept as "C:"
  f.currentFolder[abs[0]] = stored;
  return true;
}

bool ChDrive(std::string_view drive) {
  const char letter = drive.size() == 1 ? static_cast<char>(drive[0] & ~0x20) : DriveLetter(drive);
  if (!letter || !DriveRoot(letter)) return false;
  CurrentFolders& f = Folders();
  f.currentDrive = letter;
  if (!f.currentFolder.count(letter)) f.currentFolder[letter] = std::string(1, letter) + ":";
  return true;
}

bool FileExists(std::string_view winPath) {
  auto p = MapPath(winPath);
  std::error_code ec;
  return p && fs::is_regular_file(*p, ec);
}

bool FolderExists(std::string_view winPath) {
  auto p = MapPath(winPath);
  std::error_code ec;
  return p && fs::is_directory(*p, ec);
}

bool FolderWritable(std::string_view winPath) {
  auto p = MapPath(winPath);
  std::error_code ec;
  if (!p || !fs::is_directory(*p, ec)) return false;
  const fs::path probe = *p / (".gridvane-write-probe-" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

bool MakeFolder(std::string_view winPath) {
  auto p = MapPath(winPath);
  std::error_code ec;
  const bool made = p && fs::create_directory(*p, ec);
  // A new folder may be the one a name now matches exactly.
  if (made) ForgetFolderMappings();
  return made;
}

bool DeleteFile(std::string_view winPath) {
  auto p = MapPath(winPath);
  std::error_code ec;
  if (!p || !fs::is_regular_file(*p, ec)) return false;
  if (!JournalBeforeReplace(*p)) return false;
  CountLowLevelWrite();
  return fs::remove(*p, ec);
}

bool RenameFile(std::string_view from, std::string_view to) {
  auto a = MapPath(from);
  auto b = MapPath(to);
  if (!a || !b) return false;
  std::error_code ec;
  // Files only: a folder (or a drive's root) is never moved, and never replaced by a file.
  if (!fs::is_regular_file(*a, ec) || fs::is_directory(*b, ec)) return false;
  if (!JournalBeforeReplace(*a) || !JournalBeforeReplace(*b)) return false;
  CountLowLevelWrite();
  fs::rename(*a, *b, ec);
  if (ec) MarkSaveFailed();
  return !ec;
}

bool ReplaceFile(std::string_view from, std::string_view to) {
  auto a = MapPath(from);
  auto b = MapPath(to);
  if (!a || !b) return false;
  std::error_code ec;
  if (!JournalBeforeReplace(*a) || !JournalBeforeReplace(*b)) return false;
  CountLowLevelWrite();
  if (fs::is_regular_file(*b, ec) && fs::is_regular_file(*a, ec) &&
      ::renameat2(AT_FDCWD, a->c_str(), AT_FDCWD, b->c_str(), RENAME_EXCHANGE) == 0) {
    // `from` now names the old file.
    fs::remove(*a, ec);
    return true;
  }
  fs::rename(*a, *b, ec);
  if (ec) MarkSaveFailed();
  return !ec;
}

bool CopyFile(std::string_view from, std::string_view to) {
  auto a = MapPath(from);
  auto b = MapPath(to);
  if (!a || !b) return false;
  std::error_code ec;
  if (!JournalBeforeReplace(*b)) return false;
  CountLowLevelWrite();
  fs::copy_file(*a, *b, fs::copy_options::overwrite_existing, ec);
  if (ec) MarkSaveFailed();
  return !ec;
}

int64_t FileLength(std::string_view winPath) {
  auto p = MapPath(winPath);
  std::error_code ec;
  if (!p || !fs::is_regular_file(*p, ec)) return -1;
  const auto n = fs::file_size(*p, ec);
  return ec ? -1 : static_cast<int64_t>(n);
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // Iterative wildcard match with backtracking on the last '*'.
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || EqualNoCase(name.substr(n, 1), pattern.substr(p, 1)))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

namespace {
std::vector<std::string> ListEntries(std::string_view folder, std::string_view pattern, bool folders) {
  std::vector<std::string> out;
  auto p = MapPath(folder);
  std::error_code ec;
  if (!p || !fs::is_directory(*p, ec)) return out;
  for (const auto& entry : fs::directory_iterator(*p, ec)) {
    const bool isDir = entry.is_directory(ec);
    if (isDir != folders) continue;
    const std::string name = Utf8ToCp1252(entry.path().filename().string());
    if (MatchesPattern(name, pattern)) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

std::vector<std::string> ListFiles(std::string_view folderWinPath, std::string_view pattern) {
  return ListEntries(folderWinPath, pattern, false);
}

std::vector<std::string> ListFolders(std::string_view folderWinPath) {
  return ListEntries(folderWinPath, "*", true);
}

std::optional<std::string> ReadFileBytes(std::string_view winPath) {
  auto p = MapPath(winPath);
  if (!p) return std::nullopt;
  // A folder or a device where a file is expected reads as no file; the stream's read
  // errors never leave this function as exceptions.
  std::error_code ec;
  if (!fs::is_regular_file(*p, ec)) return std::nullopt;
  std::ifstream in(*p, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    data.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  return data;
}

bool WriteFileBytes(std::string_view winPath, std::string_view bytes) {
  auto p = MapPath(winPath);
  if (!p) return false;
  fs::path tmp = *p;
  tmp += TemporaryFileSuffix;
  {
    CountLowLevelWrite();
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      MarkSaveFailed();
      return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      std::error_code ec;
      fs::remove(tmp, ec);
      MarkSaveFailed();
      return false;
    }
  }
  std::error_code ec;
  if (!JournalBeforeReplace(*p)) {
    fs::remove(tmp, ec);
    return false;
  }
  CountLowLevelWrite();
  fs::rename(tmp, *p, ec);
  if (ec) {
    // Cleaning up must not clear the rename's error: the write failed.
    std::error_code removeError;
    fs::remove(tmp, removeError);
    MarkSaveFailed();
  }
  return !ec;
}

bool AppendFileBytes(std::string_view winPath, std::string_view bytes) {
  auto p = MapPath(winPath);
  if (!p) return false;
  std::error_code ec;
  if (fs::exists(*p, ec) && !fs::is_regular_file(*p, ec)) return false;
  // Only the old length needs keeping: a rollback cuts the appended bytes off again.
  const auto oldLength = fs::is_regular_file(*p, ec) ? static_cast<int64_t>(fs::file_size(*p, ec)) : 0;
  if (!JournalBeforeWrite(*p, oldLength, static_cast<int64_t>(bytes.size()))) return false;
  CountLowLevelWrite();
  std::ofstream out(*p, std::ios::binary | std::ios::app);
  if (!out) {
    MarkSaveFailed();
    return false;
  }
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  const bool ok = static_cast<bool>(out.flush());
  if (!ok) MarkSaveFailed();
  return ok;
}

}  // namespace gv
