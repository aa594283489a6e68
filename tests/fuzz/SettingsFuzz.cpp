// Reading the program settings file at start, taken from the input. Whatever folder the
// settings name, the league folder the program ends with is on drive C: inside the drive.
#include "FuzzSupport.h"

#include <filesystem>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  fuzz::PutProgramFile(SettingsFileName(), std::string(reinterpret_cast<const char*>(data), size));
  InitializeProgramSettings();
  SaveProgramSettings();

  const auto host = MapPath(Folders.LeagueFolder);
  GV_FUZZ_CHECK(host.has_value(), "league folder " + Folders.LeagueFolder + " is on no drive");
  GV_FUZZ_CHECK(fuzz::InsideDrive(*host), "league folder " + host->string() + " is outside the drive");
  return 0;
}
