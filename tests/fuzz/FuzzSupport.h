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

// Stops the process with a message on stderr: an invariant a fault would break did not hold.
[[noreturn]] void Fail(const std::string& what);
#define GV_FUZZ_CHECK(cond, what) \
  do {                            \
    if (!(cond)) ::gv::fuzz::Fail(std::string(#cond) + ": " + (what)); \
  } while (0)

}  // namespace gv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);
