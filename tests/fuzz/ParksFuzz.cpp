// Loading the stadiums file "FBPARKS" of the program folder, taken from the input.
#include "FuzzSupport.h"

#include "league/ProgramState.h"

#include "league/Parks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput(fuzz::Reset::FoldersOnly);
  ResetInPlace(Stadiums);
  fuzz::PutProgramFile(ParksFileName, std::string(reinterpret_cast<const char*>(data), size));
  LoadParksFile();
  GV_FUZZ_CHECK(Stadiums.ParkCount >= 0 && Stadiums.ParkCount <= MaxParks,
                std::to_string(Stadiums.ParkCount) + " stadiums");
  (void)SaveParksFile();  // what it read is written back as the editor would; a failure is the editor's to tell
  return 0;
}
