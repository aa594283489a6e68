// The data tools' readers of provider text files. The input's first byte chooses the reader:
//   0: the provider text itself, with the second byte giving the fields a row (1 to 100);
//   1: the SIS player file, as the SIS import and corrections read it;
//   2: a category statistics file, as "CSV Look For Missing Players" reads it (and writes its
//      report beside it).
// The rest of the input is the file. Whatever it holds, rows hold their fields, nothing in
// the league changes and nothing is written outside the provider folders.
#include <string>

#include "FuzzSupport.h"
#include "datatools/DataTools.h"
#include "datatools/SisColumns.h"
#include "league/LeagueState.h"
#include "league/TeamLoad.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  const int mode = size > 0 ? data[0] % 3 : 0;
  const std::string rest = size > 1 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();

  if (mode == 0) {
    const int fields = rest.empty() ? 1 : 1 + static_cast<uint8_t>(rest[0]) % 100;
    const ProviderFile file = ReadProviderText(std::string_view(rest).substr(rest.empty() ? 0 : 1), fields);
    int line = 0;
    for (const ProviderRow& row : file.Rows) {
      GV_FUZZ_CHECK(static_cast<int>(row.Fields.size()) == fields,
                    "a row of " + std::to_string(row.Fields.size()) + " fields, not " + std::to_string(fields));
      GV_FUZZ_CHECK(row.Line >= line && row.Line >= 1, "row lines go back from " + std::to_string(line));
      line = row.Line;
    }
    return 0;
  }

  OpenActiveLeague();
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = 1;
  League.SlotTeamNumber[1] = 1;
  LoadTeam();
  ResetDataToolsState();
  if (mode == 1) {
    const std::string path = SisProviderFolder() + "NFL_PlayerStats_2025.csv";
    fuzz::PutDriveFile(path, rest);
    if (ReadSisPlayerFile(path)) {
      GV_FUZZ_CHECK(DataTools.ImportRowCount == static_cast<int>(DataTools.ImportTable.size()),
                    "the import table's rows and count differ");
      for (const auto& row : DataTools.ImportTable)
        GV_FUZZ_CHECK(row.size() == SisPlayerFields + 1, "a row of " + std::to_string(row.size()) + " cells");
    }
  } else {
    const std::string path = CsvStatisticsFolder() + "FB" + std::to_string(League.SlotTeam[1].SeasonYear) +
                             " Games Played.csv";
    fuzz::PutDriveFile(path, rest);
    CsvLookForMissingPlayers();
  }

  for (const std::string& changed : fuzz::ChangedOnDrive())
    GV_FUZZ_CHECK(fuzz::Under(changed, "tolvenmark-data/football/sources/"), "a provider file changed " + changed);
  return 0;
}
