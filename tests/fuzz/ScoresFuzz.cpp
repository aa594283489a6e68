// Reading the league's game lines ("SCORES") as the team reports' game list does, for every
// team of the demo league: the file is the one the end of two games wrote, edited by the input
// (see EditedFile), or the input's bytes as they are. The list holds the team's games and
// nothing else, and the reader writes nothing.
#include <string>

#include "FuzzSupport.h"
#include "LeagueGames.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"
#include "reports/TeamReports.h"

namespace {

std::string& Written() {
  static std::string bytes;
  return bytes;
}

void WriteScores() {
  gv::fuzz::WriteTwoLeagueGames();
  Written() = gv::ReadFileBytes(std::string(gv::fuzz::LeagueFolder) + "SCORES").value_or("");
}

const bool kSetUp = gv::fuzz::AtSetUp(WriteScores);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  OpenActiveLeague();
  const std::string scores = fuzz::EditedFile(Written(), data, size);
  fuzz::PutLeagueFile("SCORES", scores);

  for (int team = 1; team <= fuzz::LeagueTeams + 1; ++team) {
    League.CurrentTeamNumber = team;
    teamreports::LoadGameScores();
    const TeamReportsState& w = TeamReportsWindow;
    GV_FUZZ_CHECK(w.TeamGameCount == static_cast<int>(w.TeamGameScores.size()), "the game count is not the list's");
    GV_FUZZ_CHECK(w.BoxScoreItems.size() == w.TeamGameScores.size(), "a game line is missing");
    for (const ScoreRecord& game : w.TeamGameScores) {
      GV_FUZZ_CHECK(game.TeamNumber == team, "a game of another team is listed");
      GV_FUZZ_CHECK(game.BoxNumber >= 1, "a game without its box number");
    }
  }
  GV_FUZZ_CHECK(ReadFileBytes(std::string(fuzz::LeagueFolder) + "SCORES").value_or("") == scores,
                "the reader changed SCORES");
  return 0;
}
