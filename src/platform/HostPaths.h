#pragma once
// Program paths on the host's file system (see platform/Paths.h for how they are mapped). Kept
// apart from Paths.h so that only the files that touch host paths parse <filesystem>.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Paths.h"

namespace gv {

// The host folder that stands for a drive letter, or nothing when the drive is not ready.
std::optional<std::filesystem::path> DriveRoot(char letter);
// The host path of a program path, or nothing when its drive is not ready.
std::optional<std::filesystem::path> MapPath(std::string_view winPath);

// A first guess at MapPath's answer for a caller about to open or stat the file anyway: in a
// folder already found, the name as written, without a look of its own at the disk (the
// caller's own call tells whether the name is there). `searched` is true when the answer is
// MapPath's own (the folder was not found yet), and nothing is left to check.
std::optional<std::filesystem::path> GuessHostPath(std::string_view winPath, bool& searched);
// MapPath for a caller that has just looked at GuessHostPath's answer (a name in a folder
// already found) and found nothing there: that name is not looked at again.
std::optional<std::filesystem::path> MapPathAfterMissedGuess(std::string_view winPath);

// What one look at the host path of a program path found.
struct HostEntry {
  bool There = false;    // something is at the path
  bool Regular = false;  // a regular file
  bool Folder = false;
  int64_t Size = 0;  // bytes of a regular file
};
// The host path of a program path, as MapPath maps it, and what is there, found with one
// stat for a name on disk as written (see TouchHostPath); nothing (and `found` says nothing
// is there) when the drive is not ready or the path names nothing.
std::optional<std::filesystem::path> StatHostEntry(std::string_view winPath, HostEntry& found);

// For tests: how many times FolderWritable has made a file to find its answer.
int FolderWriteProbesForTests();

namespace host_detail {
inline const std::string& HostText(const std::filesystem::path& p) { return p.native(); }
inline const std::string& HostText(const std::string& s) { return s; }

// TouchHostPath's steps over a host path kept as `Host` (a path object or its text).
template <class Host, class Guess, class Map, class Touch>
std::optional<Host> TouchHost(std::string_view winPath, Guess&& guessPath, Map&& mapAfterMiss, Touch& touch) {
  bool searched = true;
  std::optional<Host> guess = guessPath(winPath, searched);
  if (!guess || touch(*guess) || searched) return guess;
  std::optional<Host> mapped = mapAfterMiss(winPath);
  if (!mapped || HostText(*mapped) == HostText(*guess)) return guess;
  touch(*mapped);
  return mapped;
}
}  // namespace host_detail

// Runs `touch` on the host path of a program path, as MapPath maps it, with one system call
// fewer for a name that is on disk as written. `touch(hostPath)` opens or stats the file (it
// must not create or change anything) and returns whether it found a file there. It is tried
// first on GuessHostPath's answer; when it finds nothing there, MapPath decides (it also looks
// for the name in another letter case), and `touch` runs again when MapPath's path differs.
// Returns the path `touch` last ran on, or nothing (and `touch` never runs) when the drive is
// not ready or the path names nothing.
template <class Touch>
std::optional<std::filesystem::path> TouchHostPath(std::string_view winPath, Touch&& touch) {
  return host_detail::TouchHost<std::filesystem::path>(
      winPath, [](std::string_view w, bool& searched) { return GuessHostPath(w, searched); },
      [](std::string_view w) { return MapPathAfterMissedGuess(w); }, touch);
}

// GuessHostPath, MapPathAfterMissedGuess and TouchHostPath for a caller that only hands the
// host path to the system: the same path as text, without the parse of its names into a path
// object (which costs more than the rest of a guess). `touch(const std::string&)`.
std::optional<std::string> GuessHostText(std::string_view winPath, bool& searched);
std::optional<std::string> MapTextAfterMissedGuess(std::string_view winPath);

template <class Touch>
std::optional<std::string> TouchHostText(std::string_view winPath, Touch&& touch) {
  return host_detail::TouchHost<std::string>(
      winPath, [](std::string_view w, bool& searched) { return GuessHostText(w, searched); },
      [](std::string_view w) { return MapTextAfterMissedGuess(w); }, touch);
}

}  // namespace gv
