// Importing a coach file (".coa") into the demo league as "Import Coach" does: the file is the
// export the program itself made of team 2's coaching, edited by the input (see EditedFile),
// or the input's bytes as they are. Whatever it holds, nothing is written outside the league
// folder and the coach file's folder, and a file that is refused leaves every league file as
// it was and stays where it was.
#include <string>

#include "FuzzSupport.h"
#include "archive/CoachFile.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/TeamLoad.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"
#include "roster/GamePlanCopy.h"

namespace {

constexpr const char* CoachFolder = "C:\\coaches\\";
constexpr const char* CoachName = "Fuzz.coa";

std::string& Exported() {
  static std::string bytes;
  return bytes;
}

void LoadTeamTwo() {
  using namespace gv;
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = 2;
  League.SlotTeamNumber[1] = 2;
  LoadTeam();
  BuildTeamLineups();
}

void WriteExport() {
  using namespace gv;
  OpenActiveLeague();
  LoadTeamTwo();
  MakeFolder(CoachFolder);
  CoachExchange.ExportTargetFolder = CoachFolder;
  if (!ExportOneCoach()) fuzz::Fail("the coach file could not be exported");
  Exported() = ReadFileBytes(CoachFolder + CoachExchange.ExportedFileName).value_or("");
}

const bool kSetUp = gv::fuzz::AtSetUp(WriteExport);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  OpenActiveLeague();
  LoadTeamTwo();
  const std::string path = std::string(CoachFolder) + CoachName;
  fuzz::PutDriveFile(path, fuzz::EditedFile(Exported(), data, size));

  const bool imported = ImportCoach(CoachFolder, CoachName);
  fuzz::Note(imported ? "imported" : "refused");

  for (const std::string& changed : fuzz::ChangedOnDrive()) {
    GV_FUZZ_CHECK(fuzz::InLeagueFolder(changed) || fuzz::Under(changed, "coaches/"), "the import changed " + changed);
    if (!imported) GV_FUZZ_CHECK(fuzz::Under(changed, "coaches/"), "a refused coach file changed " + changed);
  }
  if (!imported) GV_FUZZ_CHECK(FileExists(path), "a refused coach file was removed");
  return 0;
}
