// The path mapping with any names: whatever a program path holds, the host path it is
// mapped to is inside the folder of its drive, and every file operation on it stays there.
#include "FuzzSupport.h"

#include "league/ProgramState.h"

#include "platform/HostPaths.h"
#include "platform/Paths.h"

namespace {

void CheckMapping(const std::string& winPath) {
  using namespace gv;
  const std::string abs = AbsolutePath(winPath);
  GV_FUZZ_CHECK(abs.size() >= 3 && abs[1] == ':' && abs[2] == '\\', "AbsolutePath gave " + abs);
  const auto host = MapPath(winPath);
  if (!host) return;
  GV_FUZZ_CHECK(fuzz::InsideDrive(*host), "\"" + winPath + "\" maps to " + host->string());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput(fuzz::Reset::FoldersOnly);
  const auto parts = fuzz::SplitInput(data, size, 3);
  const std::string a = parts[0].value_or("");
  const std::string b = parts[1].value_or("*");
  const std::string c = parts[2].value_or("");

  CheckMapping(a);
  CheckMapping(b);
  MatchesPattern(a, b);
  FileExists(a);
  FolderExists(a);
  FileLength(a);
  ReadFileBytes(a);
  ListFiles(a, b);
  ListFolders(a);

  // Changes, each inside the drive, undone before the next input.
  MakeFolder(a);
  WriteFileBytes(b, "x");
  AppendFileBytes(b, "y");
  CopyFile(b, a);
  RenameFile(a, b);
  DeleteFile(a);

  // A current folder taken from the input: relative names are then resolved against it.
  if (ChDir(a)) {
    const std::string cur = CurDir();
    GV_FUZZ_CHECK(cur.size() >= 2 && cur[1] == ':', "CurDir gave " + cur);
    CheckMapping(c);
    CheckMapping(cur);
  }
  ChDrive(c);
  CheckMapping(c);
  return 0;
}
