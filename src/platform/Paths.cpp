#include "platform/Paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <system_error>

#include "platform/FileIo.h"
#include "platform/FileStamp.h"
#include "platform/HostCopy.h"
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

namespace {

// Drive C: of a user who names no folder for it: the program's own folder in the user's data
// folder ($XDG_DATA_HOME, else ~/.local/share), where desktop programs keep what they write,
// so nothing lands directly in the home folder. It is made the first time it is asked for.
std::optional<fs::path> UserDataDrive() {
  fs::path base;
  // A relative XDG_DATA_HOME is not valid and is passed over, as other desktop programs do.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
    base = data;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = fs::path(home) / ".local" / "share";
  } else {
    return std::nullopt;
  }
  fs::path drive = base / "gridvane";
  std::error_code ec;
  fs::create_directories(drive, ec);
  return drive;
}

}  // namespace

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
  return UserDataDrive();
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
  // What decided each drive's root when its folders were found (see DriveSettingsNow).
  std::map<char, std::string> settings;
  // Keyed by the folder's absolute program path ("C:\league"); each drive's under the
  // settings kept for it.
  std::map<std::string, fs::path, std::less<>> found;
};

FolderMappings& KeptFolderMappings() {
  static FolderMappings mappings;
  return mappings;
}

// The kept folders of a drive stand only under the settings they were found under: other
// settings forget them (another root may hold other folders).
void KeepFoldersUnderSettingsNow(FolderMappings& kept, char letter) {
  thread_local std::string now;
  DriveSettingsNow(now, letter);
  std::string& settings = kept.settings[letter];
  if (settings == now) return;
  settings = now;
  const char prefix[] = {letter, ':'};
  auto it = kept.found.lower_bound(std::string_view(prefix, 2));
  while (it != kept.found.end() && it->first.size() >= 2 && it->first[0] == letter && it->first[1] == ':')
    it = kept.found.erase(it);
}

// `folder / name` for a single name (no separator in it), spelled out as text: the general
// join copies the folder's parsed parts first, and every kept folder's file passes through here.
std::string NameOnDiskInFolderText(const fs::path& folder, std::string_view name) {
  std::string joined;
  joined.reserve(folder.native().size() + 1 + name.size());
  joined = folder.native();
  if (!joined.empty() && joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

fs::path NameOnDiskInFolder(const fs::path& folder, std::string_view name) {
  return fs::path(NameOnDiskInFolderText(folder, name));
}

// An on-disk name of plain ASCII reads the same in Windows-1252: no conversion needed.
bool AllAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// `folder / name` for a single name as the program spells it (Windows-1252), as text.
std::string NameInFolderText(const fs::path& folder, std::string_view name) {
  return AllAscii(name) ? NameOnDiskInFolderText(folder, name) : NameOnDiskInFolderText(folder, Cp1252ToUtf8(name));
}

fs::path NameInFolder(const fs::path& folder, std::string_view name) { return fs::path(NameInFolderText(folder, name)); }

// The names of a folder as one reading of it found them, in the host's order: each as on disk
// and as the program spells it. A name not on disk as written is looked for in every name of
// its folder, and the files a league lacks (a missing stadium or nickname file) are looked for
// several times a game: the names are read once and kept with the folder's stamp, taken before
// they were read. They stand while the folder shows the same stamp, and only a settled stamp
// is trusted to show a later change (see FileStamp); a folder changed since, by the program or
// behind its back, is read again.
struct FolderNames {
  FileStamp Stamp;
  // Every name as on disk and as the program spells it, one after another in Text.
  struct Name {
    std::size_t OnDisk, OnDiskLength, Spelled, SpelledLength;
  };
  std::string Text;
  std::vector<Name> Names;

  std::string_view OnDisk(const Name& n) const { return std::string_view(Text).substr(n.OnDisk, n.OnDiskLength); }
  std::string_view Spelled(const Name& n) const { return std::string_view(Text).substr(n.Spelled, n.SpelledLength); }
};

std::map<std::string, FolderNames, std::less<>>& KeptFolderNames() {
  static std::map<std::string, FolderNames, std::less<>> kept;
  return kept;
}

// The names of the folder as they are now; nothing when it cannot be read.
const FolderNames* NamesOfFolder(const fs::path& folder) {
  const FileStamp now = StampHostFolder(folder.c_str());
  FolderNames& names = KeptFolderNames()[folder.native()];
  if (now.Exists && names.Stamp.Settled && names.Stamp.SameState(now)) return &names;
  // Read straight from the folder (a league folder holds hundreds of files), into the room
  // the last reading left.
  names.Stamp = FileStamp{};
  names.Text.clear();
  names.Names.clear();
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return nullptr;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view onDiskName = entry->d_name;
    if (onDiskName == "." || onDiskName == "..") continue;
    FolderNames::Name& n = names.Names.emplace_back();
    n.OnDisk = names.Text.size();
    n.OnDiskLength = onDiskName.size();
    names.Text += onDiskName;
    // An on-disk name of plain ASCII reads the same in Windows-1252.
    if (AllAscii(onDiskName)) {
      n.Spelled = n.OnDisk;
      n.SpelledLength = n.OnDiskLength;
    } else {
      const std::string spelled = Utf8ToCp1252(onDiskName);
      n.Spelled = names.Text.size();
      n.SpelledLength = spelled.size();
      names.Text += spelled;
    }
  }
  ::closedir(dir);
  // Names read under a stamp not settled (or none) are read again next time.
  names.Stamp = now;
  return &names;
}

// The name in a folder on disk: as written when it is there, else the first entry (in the
// host's order) that matches it without regard to case. Nothing when no entry matches;
// `folderRead` tells whether the folder could be read at all. With `missingAsWritten` the
// caller has just looked for the name as written and not found it.
std::optional<fs::path> FindNameInFolder(const fs::path& folder, const std::string& name, bool& folderRead,
                                         bool missingAsWritten = false) {
  folderRead = true;
  if (!missingAsWritten) {
    std::error_code ec;
    fs::path asWritten = NameInFolder(folder, name);
    if (fs::exists(asWritten, ec)) return asWritten;
  }
  const FolderNames* names = NamesOfFolder(folder);
  if (names == nullptr) {
    folderRead = false;
    return std::nullopt;
  }
  for (const FolderNames::Name& n : names->Names) {
    if (EqualNoCase(names->Spelled(n), name)) return NameOnDiskInFolder(folder, names->OnDisk(n));
  }
  return std::nullopt;
}

// The file a temporary name stands in for ("X" for "X.gvtmp"), or nothing for any other name.
std::optional<std::string> TemporaryBase(const std::string& name) {
  const std::string_view suffix = TemporaryFileSuffix;
  if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return std::nullopt;
  return name.substr(0, name.size() - suffix.size());
}

// The last name of a path in its folder on disk, as FindNameInFolder finds it, except that a
// temporary name not on disk as written is the name of the file it stands in for plus the
// suffix: a temporary is made beside its file under that name, so the folder (which grows by
// a file or two a game) need not be read to look for it in another letter case.
std::optional<fs::path> FindFileInFolder(const fs::path& folder, const std::string& name, bool& folderRead,
                                         bool missingAsWritten = false) {
  const std::optional<std::string> base = TemporaryBase(name);
  if (!base) return FindNameInFolder(folder, name, folderRead, missingAsWritten);
  folderRead = true;
  if (!missingAsWritten) {
    std::error_code ec;
    fs::path asWritten = NameInFolder(folder, name);
    if (fs::exists(asWritten, ec)) return asWritten;
  }
  fs::path beside = FindNameInFolder(folder, *base, folderRead).value_or(NameInFolder(folder, *base));
  if (!folderRead) return std::nullopt;
  beside += TemporaryFileSuffix;
  return beside;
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
      const bool last = i + 1 == names.size();
      if (std::optional<fs::path> found =
              last ? FindFileInFolder(p, names[i], folderRead) : FindNameInFolder(p, names[i], folderRead)) {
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

void DriveSettingsNow(std::string& settings, char letter) {
  // One pass over the environment for the four names instead of a search for each: every
  // mapping of a path asks. The first entry of a name counts, as for getenv.
  constexpr std::string_view drives = "GRIDVANE_DRIVE";
  const char* own = nullptr;
  const char* all = nullptr;
  const char* home = nullptr;
  const char* data = nullptr;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const char* e = *entry;
    if (e[0] == 'H') {
      if (home == nullptr && std::strncmp(e, "HOME=", 5) == 0) home = e + 5;
    } else if (e[0] == 'X') {
      if (data == nullptr && std::strncmp(e, "XDG_DATA_HOME=", 14) == 0) data = e + 14;
    } else if (e[0] == 'G' && std::strncmp(e, drives.data(), drives.size()) == 0) {
      const char* rest = e + drives.size();
      if (rest[0] == '=') {
        if (all == nullptr) all = rest + 1;
      } else if (rest[0] == '_' && rest[1] == letter && rest[2] == '=') {
        if (own == nullptr) own = rest + 3;
      }
    }
  }
  settings.clear();
  for (const char* v : {own, all, home, data}) {
    if (v != nullptr) settings += v;
    settings += '\n';
  }
}

void ForgetFolderMappings() {
  KeptFolderMappings().found.clear();
  KeptFolderMappings().settings.clear();
}

namespace {

// What MapHostPath gives: MapPath's answer, GuessHostPath's cheaper first guess, or MapPath's
// answer for a caller that found nothing at that guess.
enum class MapKind { Map, Guess, AfterMissedGuess };

// A host path as a path object, or as its text alone (for callers that only hand it to the
// system: a path object parses its names, which costs more than the rest of a guess).
fs::path HostPathOf(std::string&& text, fs::path*) { return fs::path(std::move(text)); }
fs::path HostPathOf(fs::path&& path, fs::path*) { return std::move(path); }
std::string HostPathOf(std::string&& text, std::string*) { return std::move(text); }
std::string HostPathOf(fs::path&& path, std::string*) { return path.native(); }

// MapPath or GuessHostPath (`searched` then tells which of the two answers was given), as a
// path object or as text (`Host`).
template <class Host>
std::optional<Host> MapHostPath(std::string_view winPath, MapKind kind, bool& searched) {
  constexpr Host* as = nullptr;
  searched = true;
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
  const std::string_view folder = std::string_view(abs).substr(0, belowFolder ? cut : 0);
  if (belowFolder) {
    FolderMappings& kept = KeptFolderMappings();
    KeepFoldersUnderSettingsNow(kept, abs[0]);
    auto& found = kept.found;
    if (const auto it = found.find(folder); it != found.end()) {
      const std::string name = abs.substr(cut + 1);
      if (kind == MapKind::Guess) {
        searched = false;
        return HostPathOf(NameInFolderText(it->second, name), as);
      }
      // The guess was this folder's name as written: a caller that found nothing there need
      // not look again.
      bool folderRead = true;
      if (std::optional<fs::path> inFolder =
              FindFileInFolder(it->second, name, folderRead, kind == MapKind::AfterMissedGuess))
        return HostPathOf(std::move(*inFolder), as);
      if (folderRead) return HostPathOf(NameInFolderText(it->second, name), as);
      // The kept folder is gone (changed behind the program's back): the whole search decides.
      found.erase(it);
    }
  }
  std::optional<fs::path> folderOnDisk;
  std::optional<fs::path> mapped = SearchHostPath(abs, folderOnDisk);
  if (mapped && belowFolder && folderOnDisk) KeptFolderMappings().found.emplace(folder, std::move(*folderOnDisk));
  if (!mapped) return std::nullopt;
  return HostPathOf(std::move(*mapped), as);
}

}  // namespace

std::optional<fs::path> MapPath(std::string_view winPath) {
  bool searched = true;
  return MapHostPath<fs::path>(winPath, MapKind::Map, searched);
}

std::optional<fs::path> GuessHostPath(std::string_view winPath, bool& searched) {
  return MapHostPath<fs::path>(winPath, MapKind::Guess, searched);
}

std::optional<fs::path> MapPathAfterMissedGuess(std::string_view winPath) {
  bool searched = true;
  return MapHostPath<fs::path>(winPath, MapKind::AfterMissedGuess, searched);
}

std::optional<std::string> GuessHostText(std::string_view winPath, bool& searched) {
  return MapHostPath<std::string>(winPath, MapKind::Guess, searched);
}

std::optional<std::string> MapTextAfterMissedGuess(std::string_view winPath) {
  bool searched = true;
  return MapHostPath<std::string>(winPath, MapKind::AfterMissedGuess, searched);
}

bool ChDir(std::string_view winPath) {
  // No path names no folder (not the current one): a league folder left empty is never
  // taken for the folder the program is in.
  if (winPath.empty()) return false;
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

namespace {

// What one stat of a file's host path found.
struct HostStat {
  bool there = false;  // something is at the path
  struct stat st {};
  bool Regular() const { return there && S_ISREG(st.st_mode); }
  bool Folder() const { return there && S_ISDIR(st.st_mode); }
};

// The host path of a program path (as text) and what is there, for one stat of a name on disk
// as written (see TouchHostText).
std::optional<std::string> StatHostText(std::string_view winPath, HostStat& found) {
  return TouchHostText(winPath, [&found](const std::string& p) {
    found.there = ::stat(p.c_str(), &found.st) == 0;
    return found.there;
  });
}

// StatHostText for a caller that goes on with the host path.
std::optional<fs::path> StatHostPath(std::string_view winPath, HostStat& found) {
  std::optional<std::string> text = StatHostText(winPath, found);
  if (!text) return std::nullopt;
  return fs::path(std::move(*text));
}

}  // namespace

std::optional<fs::path> StatHostEntry(std::string_view winPath, HostEntry& found) {
  HostStat st;
  std::optional<fs::path> host = StatHostPath(winPath, st);
  found = HostEntry{};
  if (!host || !st.there) return host;
  found.There = true;
  found.Regular = st.Regular();
  found.Folder = st.Folder();
  if (found.Regular) found.Size = static_cast<int64_t>(st.st.st_size);
  return host;
}

bool FileExists(std::string_view winPath) {
  HostStat found;
  return StatHostText(winPath, found) && found.Regular();
}

bool FolderExists(std::string_view winPath) {
  HostStat found;
  return StatHostText(winPath, found) && found.Folder();
}

namespace {

// Everything the kernel weighs when this process makes a file in a folder, as far as a look
// can tell without making one: which folder it is, its owner, group, modes, access list and
// immutable flag, whether its mount is read-only and its file system full, and whom the
// process acts as on the file system (a test changes that; the program never does). While
// all of these stand, a folder that took a file takes one again.
// Which folder it is takes more than its inode number: a file system may give a new folder
// the number of one just removed (ext4 does, for a folder removed and made again under the
// same name). Its birth time, to the nanosecond, and the file system's own handle of it (which
// carries the inode's generation, new at each reuse) tell the two apart where the file system
// keeps them.
struct FolderWriteRights {
  std::string HostPath;
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t BirthSeconds = 0;
  uint32_t BirthNanoseconds = 0;
  std::string Handle;  // empty where the file system gives none
  uint32_t Mode = 0;
  uint32_t Owner = 0;
  uint32_t Group = 0;
  uint64_t Attributes = 0;  // immutable and append-only
  bool ReadOnlyMount = false;
  bool NoBlocksLeft = false;
  bool NoInodesLeft = false;
  uint32_t FsUser = 0;
  uint32_t FsGroup = 0;
  int AccessListError = 0;  // errno of reading the access list, 0 when read
  std::string AccessList;

  bool operator==(const FolderWriteRights&) const = default;
};

// The file system's handle of the folder at a host path, as bytes (its type first); empty
// when the file system gives none.
std::string FolderHandle(const fs::path& host) {
  struct {
    file_handle head;
    unsigned char bytes[MAX_HANDLE_SZ];
  } handle{};
  handle.head.handle_bytes = MAX_HANDLE_SZ;
  int mount = 0;
  if (::name_to_handle_at(AT_FDCWD, host.c_str(), &handle.head, &mount, 0) != 0) return {};
  std::string out(reinterpret_cast<const char*>(&handle.head.handle_type), sizeof handle.head.handle_type);
  out.append(reinterpret_cast<const char*>(handle.head.f_handle), handle.head.handle_bytes);
  return out;
}

// The rights of the folder at a host path; nothing when no folder is there.
std::optional<FolderWriteRights> LookAtFolderRights(const fs::path& host) {
  struct statx sx {};
  if (::statx(AT_FDCWD, host.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0 || !S_ISDIR(sx.stx_mode))
    return std::nullopt;
  FolderWriteRights r;
  r.HostPath = host.native();
  r.Device = (static_cast<uint64_t>(sx.stx_dev_major) << 32) | sx.stx_dev_minor;
  r.Inode = sx.stx_ino;
  if ((sx.stx_mask & STATX_BTIME) != 0) {
    r.BirthSeconds = sx.stx_btime.tv_sec;
    r.BirthNanoseconds = sx.stx_btime.tv_nsec;
  }
  r.Handle = FolderHandle(host);
  r.Mode = sx.stx_mode;
  r.Owner = sx.stx_uid;
  r.Group = sx.stx_gid;
  r.Attributes = sx.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND);
  struct statvfs vfs {};
  if (::statvfs(host.c_str(), &vfs) != 0) return std::nullopt;
  r.ReadOnlyMount = (vfs.f_flag & ST_RDONLY) != 0;
  r.NoBlocksLeft = vfs.f_bavail == 0;
  r.NoInodesLeft = vfs.f_files != 0 && vfs.f_favail == 0;
  // An id no user has asks for the current one and changes nothing.
  r.FsUser = static_cast<uint32_t>(::setfsuid(static_cast<uid_t>(-1)));
  r.FsGroup = static_cast<uint32_t>(::setfsgid(static_cast<gid_t>(-1)));
  const char* const accessList = "system.posix_acl_access";
  const ssize_t length = ::getxattr(host.c_str(), accessList, nullptr, 0);
  if (length < 0) {
    r.AccessListError = errno;
  } else if (length > 0) {
    r.AccessList.resize(static_cast<std::size_t>(length));
    const ssize_t read = ::getxattr(host.c_str(), accessList, r.AccessList.data(), r.AccessList.size());
    if (read < 0) {
      r.AccessListError = errno;
      r.AccessList.clear();
    } else {
      r.AccessList.resize(static_cast<std::size_t>(read));
    }
  }
  return r;
}

// The rights of the folder the last probe that made a file found, so that the league
// folder, probed at every opening, is not given a new file each time. A failed probe is not
// kept: it may have failed for a passing reason.
std::optional<FolderWriteRights>& LastWritableFolder() {
  static std::optional<FolderWriteRights> last;
  return last;
}

int WriteProbes = 0;
int LastWriteRefusal = 0;

// Whether a file can be made in the folder at a host path, found by making one.
bool ProbeFolderWrite(const fs::path& folder) {
  ++WriteProbes;
  // An unnamed file asks the same right without a name ever entering the folder, so the
  // folder's own times, and with them its kept listing, stand. A file system that makes no
  // unnamed files is probed with a named one.
  const int unnamed = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (unnamed >= 0) {
    ::close(unnamed);
    return true;
  }
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    LastWriteRefusal = errno;
    return false;
  }
  const fs::path probe = folder / (".gridvane-write-probe-" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    LastWriteRefusal = errno;
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace

int FolderWriteProbesForTests() { return WriteProbes; }

int FolderWriteRefusal() { return LastWriteRefusal; }

bool FolderWritable(std::string_view winPath) {
  LastWriteRefusal = ENOENT;
  auto p = MapPath(winPath);
  if (!p) return false;
  std::optional<FolderWriteRights> rights = LookAtFolderRights(*p);
  if (!rights) return false;
  LastWriteRefusal = 0;
  std::optional<FolderWriteRights>& last = LastWritableFolder();
  if (last && *last == *rights) return true;
  // The rights are taken before the probe: a change while it runs shows at the next look.
  if (!ProbeFolderWrite(*p)) {
    last.reset();
    return false;
  }
  last = std::move(rights);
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
  HostStat found;
  auto p = StatHostPath(winPath, found);
  if (!p || !found.Regular()) return false;
  if (!JournalBeforeReplace(*p)) return false;
  CountLowLevelWrite();
  std::error_code ec;
  return fs::remove(*p, ec);
}

bool RenameFile(std::string_view from, std::string_view to) {
  HostStat fromFound, toFound;
  auto a = StatHostPath(from, fromFound);
  auto b = StatHostPath(to, toFound);
  if (!a || !b) return false;
  // Files only: a folder (or a drive's root) is never moved, and never replaced by a file.
  if (!fromFound.Regular() || toFound.Folder()) return false;
  if (!JournalBeforeReplace(*a) || !JournalBeforeReplace(*b)) return false;
  CountLowLevelWrite();
  std::error_code ec;
  fs::rename(*a, *b, ec);
  if (ec) MarkSaveFailedAt(b->native(), ec.value());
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
  if (ec) MarkSaveFailedAt(b->native(), ec.value());
  return !ec;
}

bool CopyFile(std::string_view from, std::string_view to) {
  auto a = MapPath(from);
  auto b = MapPath(to);
  if (!a || !b) return false;
  // The copy takes the file as the save has made it.
  if (!SettleHeldWrites(*a) || !JournalBeforeReplace(*b)) return false;
  CountLowLevelWrite();
  int why = 0;
  if (CopyHostFile(*a, *b, true, &why)) return true;
  MarkSaveFailedAt(b->native(), why);
  return false;
}

int64_t FileLength(std::string_view winPath) {
  HostStat found;
  if (!StatHostText(winPath, found) || !found.Regular()) return -1;
  return static_cast<int64_t>(found.st.st_size);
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
// The folder's entries are read straight from the directory, each name looked at as it comes:
// a league folder gains files with every game played (its box scores and films), and is
// listed at every posting, so an entry that does not match costs its name alone, not a path
// of its own. A link counts as what it leads to; an entry whose kind the directory does not
// tell is looked up.
// A pattern of "*" and then a fixed ending of characters below 0x80 and '?' ("*.HA?"): a
// name matches it by its last characters alone.
bool EndingPattern(std::string_view pattern) {
  if (pattern.size() < 2 || pattern[0] != '*') return false;
  return std::all_of(pattern.begin() + 1, pattern.end(),
                     [](char c) { return c != '*' && static_cast<unsigned char>(c) < 0x80; });
}

bool MatchesEnding(std::string_view name, std::string_view ending) {
  if (name.size() < ending.size()) return false;
  const std::string_view tail = name.substr(name.size() - ending.size());
  for (std::size_t i = 0; i < ending.size(); ++i)
    if (ending[i] != '?' && !EqualNoCase(tail.substr(i, 1), ending.substr(i, 1))) return false;
  return true;
}

std::vector<std::string> ListEntries(std::string_view folder, std::string_view pattern, bool folders) {
  std::vector<std::string> out;
  auto p = MapPath(folder);
  if (!p) return out;
  const bool byEnding = EndingPattern(pattern);
  auto matches = [&](std::string_view name) {
    return byEnding ? MatchesEnding(name, pattern.substr(1)) : MatchesPattern(name, pattern);
  };
  DIR* dir = ::opendir(p->c_str());
  if (dir == nullptr) return out;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const char* raw = entry->d_name;
    if (std::strcmp(raw, ".") == 0 || std::strcmp(raw, "..") == 0) continue;
    bool isDir = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      struct stat st {};
      isDir = ::fstatat(dirFd, raw, &st, 0) == 0 && S_ISDIR(st.st_mode);
    }
    if (isDir != folders) continue;
    // A name of characters below 0x80 is its own code-page form: it is converted only when
    // it is kept.
    const std::string_view bytes(raw);
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
      if (matches(bytes)) out.emplace_back(bytes);
      continue;
    }
    std::string name = Utf8ToCp1252(bytes);
    if (matches(name)) out.push_back(std::move(name));
  }
  ::closedir(dir);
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

namespace {
std::string SystemWords(int error) {
  std::string text = std::strerror(error);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return " (" + text + ")";
}
}  // namespace

std::string WhyNotRead(std::string_view winPath) {
  const auto host = MapPath(winPath);
  if (!host) return " (its drive is not ready)";
  struct stat st {};
  if (::stat(host->c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return " (it is not there)";
    return SystemWords(errno);
  }
  if (S_ISDIR(st.st_mode)) return " (is a folder)";
  if (!S_ISREG(st.st_mode)) return " (is not a file)";
  const int fd = ::open(host->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == EACCES || errno == EPERM) return " (the program may not read it)";
    return SystemWords(errno);
  }
  ::close(fd);
  return {};
}

std::optional<std::string> ReadFileBytes(std::string_view winPath) {
  int fd = -1;
  // Opened without waiting, so a pipe or device where a file is expected cannot hold the
  // program up; a regular file reads the same either way.
  const auto p = TouchHostText(winPath, [&fd](const std::string& host) {
    fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    return fd >= 0;
  });
  if (!p || fd < 0) return std::nullopt;
  // A folder or a device where a file is expected reads as no file.
  struct stat st {};
  std::optional<std::string> data;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    data.emplace();
    // Room for the whole file at once; a file that grows meanwhile is still read to its end.
    data->reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    while (true) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        data.reset();
        break;
      }
      if (n == 0) break;
      data->append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  // The file as the open save has made it (changes it holds until its commit).
  if (data && !data->empty())
    OverlayHeldWrites(*p, 0, reinterpret_cast<uint8_t*>(data->data()), static_cast<int64_t>(data->size()));
  return data;
}

namespace {

// A file the open save creates, when the save writes at its commit: written once where it
// belongs (its journal entry says it was not there, so a rollback deletes it), its runs of
// zero bytes left as holes. False (the save failed) when it could not be written.
bool WriteNewFileOfSave(const fs::path& p, std::string_view bytes) {
  if (!JournalBeforeWrite(p, 0, 0)) return false;
  CountLowLevelWrite();
  const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    MarkSaveFailedAt(p.native(), errno);
    return false;
  }
  const auto size = static_cast<int64_t>(bytes.size());
  bool ok = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
  int error = ok ? 0 : errno;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  ForEachNonZeroRun(data, size, kShortestHole, [&](int64_t at, int64_t length) {
    if (!ok) return;
    CountLowLevelWrite();
    ok = WriteAllAt(fd, data + at, static_cast<std::size_t>(length), at);
    if (!ok) error = errno;
  });
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) MarkSaveFailedAt(p.native(), error);
  return ok;
}

}  // namespace

bool WriteFileBytes(std::string_view winPath, std::string_view bytes) {
  auto p = MapPath(winPath);
  if (!p) return false;
  if (HoldingWrites()) {
    struct stat st {};
    if (::lstat(p->c_str(), &st) != 0 && errno == ENOENT) return WriteNewFileOfSave(*p, bytes);
  }
  fs::path tmp = *p;
  tmp += TemporaryFileSuffix;
  {
    CountLowLevelWrite();
    errno = 0;
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      MarkSaveFailedAt(p->native(), errno);
      return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      const int error = errno;
      std::error_code ec;
      fs::remove(tmp, ec);
      MarkSaveFailedAt(p->native(), error);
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
    NoteFailedWrite(p->native(), ec.value());
    // Cleaning up must not clear the rename's error: the write failed.
    std::error_code removeError;
    fs::remove(tmp, removeError);
    MarkSaveFailedAt(p->native(), ec.value());
  }
  return !ec;
}

bool AppendFileBytes(std::string_view winPath, std::string_view bytes) {
  HostStat found;
  auto p = StatHostPath(winPath, found);
  if (!p) return false;
  if (found.there && !found.Regular()) return false;
  // Only the old length needs keeping: a rollback cuts the appended bytes off again.
  const int64_t oldLength = found.Regular() ? static_cast<int64_t>(found.st.st_size) : 0;
  if (!JournalBeforeWrite(*p, oldLength, static_cast<int64_t>(bytes.size()))) return false;
  CountLowLevelWrite();
  const int fd = ::open(p->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) {
    MarkSaveFailedAt(p->native(), errno);
    return false;
  }
  bool ok = true;
  int error = 0;
  for (std::size_t put = 0; put < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      NoteFailedWrite(p->native(), n < 0 ? errno : ENOSPC);
      ok = false;
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    put += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) MarkSaveFailedAt(p->native(), error);
  return ok;
}

}  // namespace gv
