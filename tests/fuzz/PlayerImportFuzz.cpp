// The player import's lists of another league folder, as the import window fills them: the
// team list from the folder's "CITY" and "TEAMS", then a click on every row (the free-agent
// pool from "AGENTS" and "AGENTS-II", each team's roster from its "FB3.n"). The source folder
// is a copy of the demo league's files; the input's first byte says which of "CITY", "TEAMS",
// "FB3.1" and "AGENTS" (bits 0 to 3) are taken from the rest of the input, in that order, one
// part each. Reading changes no file anywhere.
#include <algorithm>
#include <string>

#include "FuzzSupport.h"
#include "archive/PlayerImport.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"

namespace {

constexpr const char* SourceFolder = "C:\\other\\";
const char* const kSourceFiles[] = {"CITY", "TEAMS", "FB3.1", "AGENTS", "AGENTS-II", "FB3.2"};
constexpr int kInputFiles = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  OpenActiveLeague();
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = 1;
  League.SlotTeamNumber[1] = 1;
  LoadTeam();
  const int mask = size > 0 ? data[0] : 0;
  int taken = 0;
  for (int i = 0; i < kInputFiles; ++i) taken += (mask >> i) & 1;
  const auto parts = fuzz::SplitInput(size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0, std::max(taken, 1));
  std::size_t part = 0;
  for (std::size_t i = 0; i < std::size(kSourceFiles); ++i) {
    const std::string name = kSourceFiles[i];
    std::string bytes = fuzz::OriginalLeagueFile(name);
    if (static_cast<int>(i) < kInputFiles && ((mask >> i) & 1)) bytes = parts[part++].value_or(bytes);
    fuzz::PutDriveFile(SourceFolder + name, bytes);
  }
  const auto before = fuzz::ChangedOnDrive();

  BeginPlayerImport();
  FillImportTeamList(SourceFolder);
  GV_FUZZ_CHECK(PlayerImport.TeamRows.size() == PlayerImport.ImportTeamNumbers.size() + 1,
                "the team list's rows and numbers differ");
  for (int row = 0; row < static_cast<int>(PlayerImport.TeamRows.size()) && row < 12; ++row) {
    ChooseImportTeamRow(row);
    GV_FUZZ_CHECK(PlayerImport.PlayerRows.size() == PlayerImport.ImportListPlayers.size(),
                  "the player list's rows and players differ");
  }

  GV_FUZZ_CHECK(fuzz::ChangedOnDrive() == before, "reading another league's lists changed a file");
  return 0;
}
