#pragma once
// What every fuzz harness shares: a temporary drive C: holding the program folder and the
// demo league as the program itself writes them, put back between inputs by rewriting only
// the files an input changed, and the splitting of one input into several files.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gv::fuzz {

// The demo league's folder on the fuzz drive.
inline constexpr const char* LeagueFolder = "C:\\tolvenmark-data\\football\\Seasons\\Fuzz League\\";
// Teams of the demo league on the fuzz drive.
inline constexpr int LeagueTeams = 4;
// Between the files of one input: a line no league file holds.
inline constexpr std::string_view PartSeparator = "\n--GV-NEXT-FILE--\n";

// Runs once per process: a fresh temporary drive C: (GRIDVANE_DRIVE), the program folder
// filled from the shipped resources, the demo league written by the program's own writer
// and put first on the recent-league list; then remembers every file's bytes. Later calls
// only put the drive back: files changed since are rewritten, files and folders added are
// removed, files removed are written again. Every call also starts the program state afresh
// (headless services, fixed seeds, the program folder current): all of it, or for a harness
// whose code reads no league tables only the folders (the league tables are large enough
// that resetting them would cost more than the run), the harness resetting what it reads.
enum class Reset { Everything, FoldersOnly };
void StartInput(Reset reset = Reset::Everything);

// The host folder standing for drive C:.
const std::string& DriveHostFolder();
// Whether a host path, taken name by name after resolving "." and "..", is the drive's
// folder or lies inside it.
bool InsideDrive(const std::filesystem::path& hostPath);

// Replaces a file of the league folder or the program folder; nothing removes it.
void PutLeagueFile(std::string_view name, std::string_view bytes);
void PutProgramFile(std::string_view name, std::string_view bytes);
void RemoveLeagueFile(std::string_view name);

// The bytes a file of the demo league (or of the program folder) had at the start.
std::string OriginalLeagueFile(std::string_view name);
std::string OriginalProgramFile(std::string_view name);

// Cuts an input into at most `count` parts at PartSeparator; parts past those present are
// missing (nothing), and the last part takes the rest of the input, separators and all.
std::vector<std::optional<std::string>> SplitInput(const uint8_t* data, std::size_t size, int count);
// The reverse, for writing seeds.
std::string JoinParts(const std::vector<std::string>& parts);

// The input read as a script of small edits to a large file the program's writer made (so a
// seed of a few bytes stands for a file of hundreds of kilobytes): an empty input is the file
// as written; a first byte 'R' makes the rest the whole file as it is; otherwise groups of
// five bytes each give an offset (three bytes, taken modulo the file's length), a byte to put
// there and one to put after it (0: none, so one group can write a word); a group whose
// offset is 0xFFFFFF cuts the file to its fifth byte times 4096 (0: to nothing) or, with the
// fifth byte 0xFF, doubles it with zeros (while it stays under 4 MB).
std::string EditedFile(const std::string& written, const uint8_t* data, std::size_t size);
// The edit group writing `value` (and `after` behind it) at `offset`, and the one cutting the file to `pages` x 4096.
std::string EditAt(std::size_t offset, uint8_t value, uint8_t after = 0);
std::string CutTo(uint8_t pages);

// Puts a file anywhere on the drive (a program path), its folders made first.
void PutDriveFile(const std::string& winPath, std::string_view bytes);

// Every file or folder of the drive (relative to the drive, '/' separated) that differs from
// the drive as set up: bytes changed, added or removed. Fails when anything was written
// beside the drive's folder (outside the drive).
std::vector<std::string> ChangedOnDrive();
// Whether a relative path from ChangedOnDrive lies in the league folder, or under `prefix`
// ('/'-terminated: the folder itself counts).
bool InLeagueFolder(const std::string& relative);
bool Under(const std::string& relative, const std::string& prefix);
// A league file's path as ChangedOnDrive names it.
std::string LeagueFileRelative(std::string_view name);

// Prints what an input came to on stderr when GRIDVANE_FUZZ_VERBOSE is set (to see what the
// seeds reach); nothing otherwise.
void Note(const std::string& what);

// Stops the process with a message on stderr: an invariant a fault would break did not hold.
[[noreturn]] void Fail(const std::string& what);
#define GV_FUZZ_CHECK(cond, what) \
  do {                            \
    if (!(cond)) ::gv::fuzz::Fail(std::string(#cond) + ": " + (what)); \
  } while (0)

// A harness's own one-time set-up (a file its writer makes, say), run after the drive's:
//   static const bool kSetUp = gv::fuzz::AtSetUp([] { ... });
bool AtSetUp(void (*setUp)());

}  // namespace gv::fuzz

// The one-time set-up (the drive and the demo league) before the first input, outside the
// fuzzer's per-input timeout; the replay program runs it first too.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);
