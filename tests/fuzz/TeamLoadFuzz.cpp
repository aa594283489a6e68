// Loading team 1 into slot 1 with its roster file "FB3.1" taken from the input and the team
// record's format word from the input's first two bytes (2004: the eight-record layout,
// anything else the old three-record one), then saving it back.
#include "FuzzSupport.h"

#include "league/DataTree.h"
#include "platform/Paths.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"

namespace {
// The format word's place in a team record.
constexpr std::size_t FormatWordOffset = 416;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  Folders.LeagueFolder = fuzz::LeagueFolder;
  Folders.ProgramFolder = DefaultProgramFolder();

  std::string teams = fuzz::OriginalLeagueFile(TeamsFileName);
  if (size >= 2 && teams.size() >= FormatWordOffset + 2) {
    teams[FormatWordOffset] = static_cast<char>(data[0]);
    teams[FormatWordOffset + 1] = static_cast<char>(data[1]);
    fuzz::PutLeagueFile(TeamsFileName, teams);
  }
  const std::size_t skip = size >= 2 ? 2 : size;
  fuzz::PutLeagueFile(RosterFileName(1), std::string(reinterpret_cast<const char*>(data) + skip, size - skip));

  League.CurrentTeamNumber = 1;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = 1;
  LoadTeam();
  GV_FUZZ_CHECK(League.SlotTeamNumber[1] == 1, "the load moved the slot to another team");
  if (SaveTeamFiles()) {
    // A save writes the roster whole in the eight-record layout and says so in the team record.
    const int64_t rosterLength = FileLength(LeagueFilePath(RosterFileName(1)));
    GV_FUZZ_CHECK(rosterLength == int64_t{RosterFileRecords} * PlayerRecordLength,
                  "the saved roster holds " + std::to_string(rosterLength) + " bytes");
    const std::string saved = ReadFileBytes(LeagueFilePath(TeamsFileName)).value_or("");
    GV_FUZZ_CHECK(saved.size() >= FormatWordOffset + 2 && static_cast<uint8_t>(saved[FormatWordOffset]) == (2004 & 0xFF) &&
                      static_cast<uint8_t>(saved[FormatWordOffset + 1]) == (2004 >> 8),
                  "the saved team record does not name the eight-record layout");
  }
  return 0;
}
