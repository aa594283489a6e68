// Unpacking a zip archive through libzip as the program's archive service does: listed, then
// unpacked whole, flat and one entry at a time into folders of the drive. The archive is the
// input (the seeds are archives the service itself packed, and damaged copies). Whatever it
// holds, nothing is written outside the destination folder of each unpacking, and an archive
// refused leaves its destination as it was.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "FuzzSupport.h"
#include "platform/HostPaths.h"
#include "platform/qt/LibZip.h"

namespace {

namespace fs = std::filesystem;

// Files and folders under a host folder, by relative path.
std::vector<std::string> Contents(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    names.push_back(it->path().lexically_relative(folder).generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput(fuzz::Reset::FoldersOnly);
  const std::string zipPath = "C:\\zips\\input.zip";
  fuzz::PutDriveFile(zipPath, std::string(reinterpret_cast<const char*>(data), size));
  const fs::path zipHost = *MapPath(zipPath);
  const fs::path drive = fuzz::DriveHostFolder();
  for (const char* name : {"whole", "flat", "entry"}) fs::create_directories(drive / "unpacked" / name);
  // A file already in a destination, which a refused archive must leave alone.
  fuzz::PutDriveFile("C:\\unpacked\\whole\\kept.txt", "kept");

  LibZip zip;
  const std::vector<std::string> entries = zip.List(zipHost.string());
  struct Unpacking {
    const char* folder;
    ZipResult result;
    std::vector<std::string> before;
  };
  Unpacking runs[3] = {{"whole", {}, {}}, {"flat", {}, {}}, {"entry", {}, {}}};
  for (Unpacking& run : runs) run.before = Contents(drive / "unpacked" / run.folder);
  runs[0].result = zip.Unpack(zipHost.string(), (drive / "unpacked" / "whole").string());
  runs[1].result = zip.UnpackFlat(zipHost.string(), (drive / "unpacked" / "flat").string());
  runs[2].result = zip.UnpackEntry(zipHost.string(), entries.empty() ? std::string("none") : entries.front(),
                                   (drive / "unpacked" / "entry").string());

  for (const Unpacking& run : runs) {
    const fs::path dest = drive / "unpacked" / run.folder;
    if (!run.result.ok)
      GV_FUZZ_CHECK(Contents(dest) == run.before, std::string("a refused archive changed the folder ") + run.folder);
    for (const std::string& written : run.result.files) {
      const fs::path p = fs::path(written).lexically_normal();
      const fs::path rel = p.lexically_relative(dest.lexically_normal());
      GV_FUZZ_CHECK(!rel.empty() && *rel.begin() != "..", "an entry was written outside its folder: " + written);
    }
  }
  for (const std::string& changed : fuzz::ChangedOnDrive())
    GV_FUZZ_CHECK(fuzz::Under(changed, "unpacked/") || fuzz::Under(changed, "zips/"), "unpacking changed " + changed);
  return 0;
}
