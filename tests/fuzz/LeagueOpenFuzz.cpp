// Opening the active league as the program does at start, with "CITY", "TEAMS" and
// "DIVISION" taken from the input (a part left out of the input is a missing file), and the
// demo league's own "RECORDS", "FbGameplan", "TEAMMISC", "SCORES", "SKED", "FbRules", "AGENTS",
// the two scouting logs, "FbGameData", "FBNicknames" and "FBAlternate" edited by the input's
// next parts (see EditedFile; a part left out leaves the file as the demo league has it). A
// league the opening refuses keeps every file byte for byte, through the opening and through
// the next game's team load and save and its schedule save, which are refused too.
#include <iterator>
#include <map>
#include <string>

#include "FuzzSupport.h"

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  const char* names[] = {CityFileName,     TeamsFileName,    DivisionFileName,        "RECORDS",
                         "FbGameplan",     TeamMiscFileName, GameLinesFileName,       "SKED",
                         "FbRules",        AgentsFileName,   OffenseScoutingFileName, DefenseScoutingFileName,
                         GameDataFileName, NicknamesFileName, AlternateFileName};
  const auto parts = fuzz::SplitInput(data, size, static_cast<int>(std::size(names)));
  std::map<std::string, std::string> put;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i >= 3) {
      const std::string original = fuzz::OriginalLeagueFile(names[i]);
      const std::string& part = parts[i].value_or("");
      const std::string bytes =
          fuzz::EditedFile(original, reinterpret_cast<const uint8_t*>(part.data()), part.size());
      if (original.empty() && bytes.empty()) {
        fuzz::RemoveLeagueFile(names[i]);
      } else {
        fuzz::PutLeagueFile(names[i], bytes);
        put[names[i]] = bytes;
      }
    } else if (parts[i]) {
      fuzz::PutLeagueFile(names[i], *parts[i]);
      put[names[i]] = *parts[i];
    } else {
      fuzz::RemoveLeagueFile(names[i]);
    }
  }

  OpenActiveLeague();

  for (int t = 1; t <= 192; ++t) {
    const int games = LeagueTables.LeagueTeamGames[t];
    GV_FUZZ_CHECK(games >= 0 && games <= 50, "team " + std::to_string(t) + " has " + std::to_string(games) + " games");
    const int division = LeagueTables.TeamDivision[t];
    GV_FUZZ_CHECK(division >= 0 && division <= DivisionCount, "team " + std::to_string(t) + " in division " +
                                                                   std::to_string(division));
  }

  const std::string refused = LeagueOpenRefusedFile();
  fuzz::Note(refused.empty() ? "opened" : "refused");
  if (!refused.empty()) {
    const auto unchanged = [&](const char* when) {
      for (const auto& [name, bytes] : put)
        GV_FUZZ_CHECK(ReadFileBytes(LeagueFilePath(name)).value_or("") == bytes,
                      std::string(when) + " changed " + name + " of a league refused for " + refused);
    };
    unchanged("the opening");
    // The next game loads its teams and saves them after it: neither goes through.
    League.CurrentTeamNumber = 1;
    League.CurrentTeamSlot = 1;
    League.SlotTeamNumber[1] = 1;
    LoadTeam();
    GV_FUZZ_CHECK(League.SlotRosterRefused[1] == 1, "a team of a league refused for " + refused + " was loaded");
    // What the files hold afterwards is the check, not what the saves return.
    (void)SaveTeamFiles();
    (void)SaveSchedule();
    unchanged("the next game");
  }
  return 0;
}
