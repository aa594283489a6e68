// Opening a game's box from the team reports' game list as the box viewer does: "SCORES" and
// the second game's box are as the end of the games wrote them, the first game's box
// ("BOX1.BOX") is edited by the input (see EditedFile) or the input's bytes as they are.
// Whatever it holds, nothing outside the league folder changes and the box file stays as it
// was.
#include <string>

#include "FuzzSupport.h"
#include "LeagueGames.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"
#include "reports/TeamReports.h"

namespace {

struct Written {
  std::string scores, box1, box2;
};

Written& Files() {
  static Written files;
  return files;
}

void WriteGames() {
  using namespace gv;
  fuzz::WriteTwoLeagueGames();
  const std::string folder = fuzz::LeagueFolder;
  Files().scores = ReadFileBytes(folder + "SCORES").value_or("");
  Files().box1 = ReadFileBytes(folder + "BOX1.BOX").value_or("");
  Files().box2 = ReadFileBytes(folder + "BOX2.BOX").value_or("");
}

const bool kSetUp = gv::fuzz::AtSetUp(WriteGames);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  OpenActiveLeague();
  const std::string box = fuzz::EditedFile(Files().box1, data, size);
  fuzz::PutLeagueFile("SCORES", Files().scores);
  fuzz::PutLeagueFile("BOX1.BOX", box);
  fuzz::PutLeagueFile("BOX2.BOX", Files().box2);

  Session.GameSessionActive = "N";
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = 1;
  League.SlotTeamNumber[1] = 1;
  teamreports::LoadGameScores();
  GV_FUZZ_CHECK(TeamReportsWindow.TeamGameCount == 2, "team 1 has " + std::to_string(TeamReportsWindow.TeamGameCount) +
                                                          " games listed");
  teamreports::ClickBoxScoreList(0);
  GV_FUZZ_CHECK(League.SlotTeamNumber[1] == 1, "the viewer left another team in slot 1");

  for (const std::string& changed : fuzz::ChangedOnDrive())
    GV_FUZZ_CHECK(fuzz::InLeagueFolder(changed), "the box viewer changed " + changed);
  GV_FUZZ_CHECK(ReadFileBytes(std::string(fuzz::LeagueFolder) + "BOX1.BOX").value_or("") == box,
                "the viewer changed the box file");
  return 0;
}
