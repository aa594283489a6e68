// Loading team 2 into slot 1 as every team load does, with one of its coaching files edited by
// the input: the input's first byte picks the file (0 the coach records "FbCoaches", 1 the game
// plans "FbGameplan", 2 the team miscellany "TEAMMISC"), the rest edits the file as the demo
// league wrote it (see EditedFile) or gives its bytes as they are. Whatever it holds, nothing
// outside the league folder changes and the team stays in its slot.
#include <string>

#include "FuzzSupport.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  OpenActiveLeague();
  const char* files[] = {"FbCoaches", "FbGameplan", TeamMiscFileName};
  const char* file = files[size >= 1 ? data[0] % 3 : 0];
  const std::size_t skip = size >= 1 ? 1 : 0;
  fuzz::PutLeagueFile(file, fuzz::EditedFile(fuzz::OriginalLeagueFile(file), data + skip, size - skip));

  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = 2;
  League.SlotTeamNumber[1] = 2;
  LoadTeam();
  GV_FUZZ_CHECK(League.SlotTeamNumber[1] == 2, "the load moved the slot to another team");
  for (const std::string& changed : fuzz::ChangedOnDrive())
    GV_FUZZ_CHECK(fuzz::InLeagueFolder(changed), "the team load changed " + changed);
  return 0;
}
