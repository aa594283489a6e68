// The save journal's reader with any journal in the league folder: a journal of this folder
// built from the input's entries (any kinds, paths, offsets and bytes), or after a first '!'
// the input's bytes as they are. Whatever it holds, opening the folder changes nothing
// outside the league folder (no file written, created or removed elsewhere on the drive,
// nothing through a link in the folder), and a journal it does not apply is left where it
// was and named.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "FuzzSupport.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* JournalFuzzOutsideName = "outside-the-league.txt";
constexpr const char* JournalFuzzOutsideBytes = "a file no journal of the league may change";
constexpr const char* JournalFuzzKeyName = "gridvane-journal.key";

// Every file of the drive outside the league folder, by path, with its bytes; links as
// their targets' names. The journal's key is the program's own and comes and goes with it.
std::map<std::string, std::string> JournalFuzzOutsideFiles(const fs::path& drive, const fs::path& league) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(drive, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path& p = it->path();
    if (!it->is_symlink(ec) && it->is_directory(ec) && fs::equivalent(p, league, ec)) {
      it.disable_recursion_pending();
      continue;
    }
    if (p.filename() == JournalFuzzKeyName) continue;
    std::string bytes;
    if (it->is_symlink(ec)) {
      bytes = "link to " + fs::read_symlink(p, ec).string();
    } else if (it->is_regular_file(ec)) {
      std::ifstream in(p, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
      bytes = "folder";
    }
    files[p.lexically_relative(drive).generic_string()] = bytes;
  }
  return files;
}

// The input read as journal entries: kind, path length, path, offset (two bytes), data
// length, data; a kind byte of 'X' ends the entries and the rest is cut from the journal's end.
std::string JournalFromEntries(const std::string& input) {
  std::vector<gv::JournalRecord> records;
  std::size_t at = 0, cut = 0;
  auto next = [&]() -> int { return at < input.size() ? static_cast<unsigned char>(input[at++]) : -1; };
  while (at < input.size()) {
    const int kind = next();
    if (kind == 'X') {
      cut = at < input.size() ? static_cast<unsigned char>(input[at]) : 0;
      break;
    }
    gv::JournalRecord r;
    r.kind = static_cast<char>(kind);
    const int pathLength = next();
    if (pathLength < 0) break;
    r.path = input.substr(at, static_cast<std::size_t>(pathLength));
    at += r.path.size();
    const int lo = next(), hi = next();
    r.offset = (lo < 0 ? 0 : lo) + 256 * (hi < 0 ? 0 : hi);
    const int dataLength = next();
    if (dataLength > 0) {
      r.data = input.substr(std::min(at, input.size()), static_cast<std::size_t>(dataLength));
      at += r.data.size();
    }
    records.push_back(std::move(r));
  }
  std::string bytes = gv::BuildJournalBytes(gv::fuzz::LeagueFolder, records);
  bytes.resize(bytes.size() - std::min(bytes.size(), cut));
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput(fuzz::Reset::FoldersOnly);
  const std::string input(reinterpret_cast<const char*>(data), size);
  const fs::path drive = fuzz::DriveHostFolder();
  const fs::path league = *MapPath(fuzz::LeagueFolder);

  // A file outside the folder, reached from inside it through a link and a linked folder.
  WriteFileBytes(std::string("C:\\") + JournalFuzzOutsideName, JournalFuzzOutsideBytes);
  std::error_code ec;
  fs::create_symlink(drive / JournalFuzzOutsideName, league / "LINK", ec);
  fs::create_directory_symlink(drive, league / "UP", ec);

  // Raw bytes when the input starts with '!' (no entry's kind, so an input of entries may start
  // with any of them, 'R' too); else a journal this program could have written.
  const std::string journal = !input.empty() && input[0] == '!' ? input.substr(1) : JournalFromEntries(input);
  const auto before = JournalFuzzOutsideFiles(drive, league);
  fuzz::PutLeagueFile(JournalFileName, journal);

  std::string problem;
  const bool recovered = RecoverFolder(fuzz::LeagueFolder, &problem);

  const auto after = JournalFuzzOutsideFiles(drive, league);
  GV_FUZZ_CHECK(after == before, "a file outside the league folder changed");
  GV_FUZZ_CHECK(ReadFileBytes(std::string("C:\\") + JournalFuzzOutsideName).value_or("") == JournalFuzzOutsideBytes,
                "the file behind the league's link changed");
  GV_FUZZ_CHECK(fs::is_symlink(league / "LINK") && fs::is_symlink(league / "UP"), "a link of the folder was replaced");
  if (recovered) {
    GV_FUZZ_CHECK(!fs::exists(league / JournalFileName), "an applied journal was left behind");
  } else {
    GV_FUZZ_CHECK(fs::exists(league / JournalFileName), "a journal not applied was removed");
    GV_FUZZ_CHECK(problem.find(JournalFileName) != std::string::npos, "the journal not applied is not named: " + problem);
  }
  return 0;
}
