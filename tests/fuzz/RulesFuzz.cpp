// Loading the league rules file "FbRules", taken from the input, and saving it back.
#include "FuzzSupport.h"

#include "league/ProgramState.h"

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Paths.h"

// Plants the input as the league's rules file, loads it, and checks the file's length only when
// the load reports success; a refused input passes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput(fuzz::Reset::FoldersOnly);
  // Globals outlive a call, so one input's rules could otherwise leak into the next.
  ResetInPlace(LeagueRules);
  ResetInPlace(RulesDerived);
  Folders.LeagueFolder = fuzz::LeagueFolder;
  Folders.ProgramFolder = DefaultProgramFolder();
  fuzz::PutLeagueFile("FbRules", std::string(reinterpret_cast<const char*>(data), size));
  if (LoadLeagueRules()) {
    // Measured after the load: an accepted input shorter than RecordLength must have grown on disk
    // by now.
    const int64_t length = FileLength(LeagueRulesPath());
    GV_FUZZ_CHECK(length >= LeagueRulesRecord::RecordLength, "the saved rules file holds " + std::to_string(length) +
                                                                 " bytes");
  }
  return 0;
}
