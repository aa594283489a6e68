/*
 * Builds one temporary drive per process, remembers its files in memory, and puts it back before
 * each input, so inputs don't affect one another. StartInput drives this: its first call sets the
 * drive up, later ones compare the disk with the remembered copy and repair the differences, and
 * both paths end by resetting the program state. The Put functions then change files for one
 * input, and ChangedOnDrive measures what the code under test did against the same remembered
 * copy. Nearly everything here reads g_drive, so StartInput has to come first.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/LeagueState.h"
#include "program/ProgramState.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"

namespace fs = std::filesystem;

namespace gv::fuzz {

namespace {

// A file's bytes with the time stamp it had when they were last known to be on disk. Size and
// stamp together let a walk skip reading files nobody touched.
struct KeptFile {
  std::string bytes;
  fs::file_time_type written;
};

struct Drive {
  std::string outer;                      // the temporary folder that holds the drive alone
  std::string host;                       // the folder standing for C:
  std::map<std::string, KeptFile> files;  // by path relative to the drive, '/' separated
  std::set<std::string> folders;
};

// Null until SetUpDrive runs, which is how StartInput tells the first call from later ones. It is
// never freed, so RemoveDrive can still read it at exit.
Drive* g_drive = nullptr;

std::string ReadHost(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteHost(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the test so that a failure while flushing the last bytes is caught too.
  out.close();
  if (!out) Fail("could not write " + p.string());
}

std::string Relative(const fs::path& p) { return fs::relative(p, g_drive->host).generic_string(); }

// The seeds are fixed so that the same input gives the same run each time, whatever ran before it
// in the process.
void FreshState(Reset reset = Reset::Everything) {
  if (reset == Reset::Everything) {
    ResetProgramState();
  } else {
    ResetCurrentFolders();
    ResetInPlace(Folders);
  }
  UseHeadlessServices();
  SetDiceSource(nullptr);
  SeedRandom(12345);
  SetPresentationDiceSource(nullptr);
  SeedPresentation(54321);
  ChDrive("C:");
  ChDir(DefaultProgramFolder());
}

void RemoveDrive() {
  if (!g_drive) return;
  std::error_code ec;
  fs::remove_all(g_drive->outer, ec);
}

void Remember() {
  g_drive->files.clear();
  g_drive->folders.clear();
  for (const auto& entry : fs::recursive_directory_iterator(g_drive->host)) {
    const std::string rel = Relative(entry.path());
    if (entry.is_directory()) {
      g_drive->folders.insert(rel);
    } else {
      g_drive->files[rel] = KeptFile{ReadHost(entry.path()), fs::last_write_time(entry.path())};
    }
  }
}

// The shipped program folder's files, from the source folder the environment names (ctest and
// fuzz.sh set it; a folder compiled in would make each clone a new file to the compiler cache).
std::string ShippedResourcesFolder() {
  const char* source = std::getenv("GRIDVANE_TEST_SOURCE_DIR");
  if (source == nullptr || *source == '\0') {
    Fail("GRIDVANE_TEST_SOURCE_DIR is not set: set it to the project's source folder (ctest and fuzz.sh do)");
  }
  return (fs::path(source) / "resources").string();
}

void SetUpDrive() {
  g_drive = new Drive;
  std::string pattern = (fs::temp_directory_path() / "gridvane-fuzz-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) Fail("no temporary folder for the fuzz drive");
  // The drive sits alone in a folder of its own, so a write that escapes it is seen beside it.
  g_drive->outer = pattern;
  g_drive->host = (fs::path(pattern) / "C").string();
  fs::create_directory(g_drive->host);
  ::setenv("GRIDVANE_DRIVE", g_drive->host.c_str(), 1);
  // Runs on a normal exit only. Fail ends in abort, which skips exit handlers, so the drive of a
  // failed run stays on disk.
  std::atexit(RemoveDrive);

  FreshState();
  PrepareProgramFolder(ShippedResourcesFolder());
  ChDir(DefaultProgramFolder());
  LoadRecentFolderList();
  if (!WriteDemoLeague(LeagueFolder, LeagueTeams)) Fail("the demo league could not be written");
  if (!PromoteRecentFolder(LeagueFolder)) Fail("the demo league could not be put on the recent list");
  // One ordinary start, so the drive holds what a league has after the program opened it.
  FreshState();
  OpenActiveLeague();
  // Taken last, since whatever is on the drive now becomes the state every later input starts
  // from.
  Remember();
}

// Works in three steps whose order matters: strays are removed, then folders are made, then
// missing files are written. A stray may occupy the name of a kept folder or file, and WriteHost
// makes no parent folders.
void RestoreDrive() {
  std::vector<fs::path> extra;
  std::set<std::string> seen;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(g_drive->host, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const std::string rel = Relative(it->path());
    // is_directory follows links, so a link to a folder has to be ruled out by itself; it is then
    // removed as a link and its target is left alone.
    const bool isFolder = it->is_directory(ec) && !it->is_symlink(ec);
    if (isFolder && g_drive->folders.count(rel)) continue;
    auto kept = g_drive->files.find(rel);
    if (kept == g_drive->files.end() || isFolder) {
      // The whole folder goes in one remove_all below, so its contents need no listing. Removal
      // waits until the walk is over so as not to pull entries from under the iterator.
      if (isFolder) it.disable_recursion_pending();
      extra.push_back(it->path());
      continue;
    }
    seen.insert(rel);
    // Equal size and stamp count as unchanged, without reading the file.
    if (it->file_size(ec) != kept->second.bytes.size() || fs::last_write_time(it->path(), ec) != kept->second.written) {
      // An input may have left the file read-only, which would make the rewrite fail.
      fs::permissions(it->path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
      WriteHost(it->path(), kept->second.bytes);
      // Rewriting gives the file a new stamp; unless it is remembered, each later input would
      // rewrite the file again.
      kept->second.written = fs::last_write_time(it->path());
    }
  }
  for (const fs::path& p : extra) fs::remove_all(p, ec);
  for (const std::string& folder : g_drive->folders) fs::create_directories(fs::path(g_drive->host) / folder, ec);
  for (auto& [rel, kept] : g_drive->files) {
    if (seen.count(rel)) continue;
    const fs::path p = fs::path(g_drive->host) / rel;
    WriteHost(p, kept.bytes);
    kept.written = fs::last_write_time(p);
  }
}

fs::path HostOf(const std::string& winPath) {
  auto p = MapPath(winPath);
  if (!p) Fail("no host path for " + winPath);
  return *p;
}

// Has to name the same folder as LeagueFolder, in the form the remembered paths take: relative to
// the drive, with '/' between names.
std::string LeagueRelative(std::string_view name) {
  return "tolvenmark-data/football/Seasons/Fuzz League/" + std::string(name);
}

// A name not remembered gives an empty string, the same as a file that was empty.
std::string Original(const std::string& rel) {
  auto it = g_drive->files.find(rel);
  return it == g_drive->files.end() ? std::string() : it->second.bytes;
}

}  // namespace

void StartInput(Reset reset) {
  // The one-time set-up usually ran in LLVMFuzzerInitialize; a program without it (the
  // corpus writer) gets it here.
  if (!g_drive) {
    SetUpDrive();
  } else {
    RestoreDrive();
  }
  // Needed after set-up as well, because that leaves the league open in the program state.
  FreshState(reset);
}

const std::string& DriveHostFolder() { return g_drive->host; }

// Compares whole names, not characters: with the drive at /t/C, /t/C/a is inside but /t/C2/a is
// not. The test is on the text of the path alone, so links are not resolved.
bool InsideDrive(const fs::path& hostPath) {
  const fs::path root = fs::path(g_drive->host).lexically_normal();
  const fs::path p = hostPath.lexically_normal();
  auto r = root.begin();
  auto q = p.begin();
  for (; r != root.end(); ++r, ++q) {
    if (r->empty()) continue;  // the empty name after a final separator
    if (q == p.end() || *q != *r) return false;
  }
  return true;
}

void PutLeagueFile(std::string_view name, std::string_view bytes) {
  WriteHost(HostOf(LeagueFolder + std::string(name)), bytes);
}

void PutProgramFile(std::string_view name, std::string_view bytes) {
  WriteHost(HostOf(DefaultProgramFolder() + "\\" + std::string(name)), bytes);
}

void RemoveLeagueFile(std::string_view name) {
  std::error_code ec;
  fs::remove(HostOf(LeagueFolder + std::string(name)), ec);
}

std::string OriginalLeagueFile(std::string_view name) { return Original(LeagueRelative(name)); }
std::string OriginalProgramFile(std::string_view name) { return Original(".gridvane/" + std::string(name)); }

// With a count of 3, an input holding one separator gives two parts and a missing third. An empty
// input still gives a first part, present but empty.
std::vector<std::optional<std::string>> SplitInput(const uint8_t* data, std::size_t size, int count) {
  std::vector<std::optional<std::string>> parts(static_cast<std::size_t>(count));
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (int i = 0; i < count; ++i) {
    const std::size_t cut = i + 1 < count ? rest.find(PartSeparator) : std::string_view::npos;
    if (cut == std::string_view::npos) {
      parts[static_cast<std::size_t>(i)] = std::string(rest);
      break;
    }
    parts[static_cast<std::size_t>(i)] = std::string(rest.substr(0, cut));
    rest.remove_prefix(cut + PartSeparator.size());
  }
  return parts;
}

std::string JoinParts(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += PartSeparator;
    out += parts[i];
  }
  return out;
}

namespace {
constexpr std::size_t MostEditedBytes = std::size_t{4} << 20;
}  // namespace

// Edits apply in order, each to the file as the previous ones left it, so an offset after a cut
// wraps at the shorter length. One to four bytes left over at the end are ignored.
std::string EditedFile(const std::string& written, const uint8_t* data, std::size_t size) {
  if (size >= 1 && data[0] == 'R') return std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string file = written;
  for (std::size_t at = 0; at + 5 <= size; at += 5) {
    const std::size_t offset = data[at] | (std::size_t{data[at + 1]} << 8) | (std::size_t{data[at + 2]} << 16);
    const uint8_t a = data[at + 3], b = data[at + 4];
    if (offset == 0xFFFFFF) {
      if (b == 0xFF) {
        // Doubled up to some megabytes: past them a reader's length checks are all there is.
        if (file.size() < MostEditedBytes / 2) file.resize(file.size() * 2, '\0');
      } else {
        // The min keeps a cut from growing the file: a fifth byte of 2 takes 10000 bytes down to
        // 8192 but leaves 5000 as they are.
        file.resize(std::min(file.size(), std::size_t{b} * 4096));
      }
      continue;
    }
    // A cut to nothing leaves no byte to edit, and the modulo below would divide by zero.
    if (file.empty()) continue;
    // Two bytes an edit: the second is put after the first, for a word in one step.
    const std::size_t o = offset % file.size();
    file[o] = static_cast<char>(a);
    if (o + 1 < file.size() && b != 0) file[o + 1] = static_cast<char>(b);
  }
  return file;
}

// Lowest offset byte first, as EditedFile reads it: 0x012345 becomes 45 23 01. Offset 0xFFFFFF
// can't be written this way, as it marks a cut or a doubling.
std::string EditAt(std::size_t offset, uint8_t value, uint8_t after) {
  return std::string{static_cast<char>(offset & 0xFF), static_cast<char>((offset >> 8) & 0xFF),
                     static_cast<char>((offset >> 16) & 0xFF), static_cast<char>(value), static_cast<char>(after)};
}

// CutTo(3) cuts to 12288 bytes; 255 gives the doubling group instead.
std::string CutTo(uint8_t pages) { return std::string{'\xFF', '\xFF', '\xFF', '\0', static_cast<char>(pages)}; }

void PutDriveFile(const std::string& winPath, std::string_view bytes) {
  const fs::path p = HostOf(winPath);
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  WriteHost(p, bytes);
}

std::vector<std::string> ChangedOnDrive() {
  std::vector<std::string> changed;
  std::error_code outsideError;
  for (const auto& entry : fs::directory_iterator(g_drive->outer, outsideError))
    if (entry.path().filename() != "C") Fail("a file was written outside the drive: " + entry.path().string());
  std::set<std::string> seen;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(g_drive->host, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const std::string rel = Relative(it->path());
    const bool isFolder = it->is_directory(ec) && !it->is_symlink(ec);
    if (isFolder) {
      if (!g_drive->folders.count(rel)) changed.push_back(rel);
      continue;
    }
    seen.insert(rel);
    auto kept = g_drive->files.find(rel);
    if (kept == g_drive->files.end()) {
      changed.push_back(rel);
    } else if (it->file_size(ec) != kept->second.bytes.size() ||
               fs::last_write_time(it->path(), ec) != kept->second.written) {
      // A new stamp alone is no change: a file rewritten with the same bytes is not reported.
      if (ReadHost(it->path()) != kept->second.bytes) changed.push_back(rel);
    }
  }
  for (const auto& [rel, kept] : g_drive->files)
    if (!seen.count(rel)) changed.push_back(rel);
  for (const std::string& folder : g_drive->folders)
    if (!fs::is_directory(fs::path(g_drive->host) / folder, ec)) changed.push_back(folder);
  std::sort(changed.begin(), changed.end());
  return changed;
}

// With the prefix "import/", both "import" and "import/game.XBX" match, while "imports/x" does
// not.
bool Under(const std::string& relative, const std::string& prefix) {
  // The folder itself counts, named without its final separator.
  if (!prefix.empty() && prefix.back() == '/' && relative == prefix.substr(0, prefix.size() - 1)) return true;
  return relative.size() >= prefix.size() && relative.compare(0, prefix.size(), prefix) == 0;
}

bool InLeagueFolder(const std::string& relative) { return Under(relative, LeagueRelative("")); }

std::string LeagueFileRelative(std::string_view name) { return LeagueRelative(name); }

void Note(const std::string& what) {
  static const bool verbose = std::getenv("GRIDVANE_FUZZ_VERBOSE") != nullptr;
  if (verbose) std::fprintf(stderr, "  %s\n", what.c_str());
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz invariant broken: %s\n", what.c_str());
  std::abort();
}

// A static inside the function exists from its first use, so harnesses can register from their own
// static initialisers whichever source file is initialised first.
std::vector<void (*)()>& SetUps() {
  static std::vector<void (*)()> setUps;
  return setUps;
}

bool AtSetUp(void (*setUp)()) {
  SetUps().push_back(setUp);
  return true;
}

}  // namespace gv::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gv::fuzz::StartInput();
  for (auto setUp : gv::fuzz::SetUps()) {
    // Each set-up starts from the restored drive, and the files it writes are gone at the next
    // StartInput, so a harness has to keep their bytes in memory.
    gv::fuzz::StartInput();
    setUp();
  }
  return 0;
}
