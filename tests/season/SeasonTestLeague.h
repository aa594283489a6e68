/*
 * Fills the shared league globals and the TEAMS file from one list of teams, then lets a test
 * build its schedule game by game in memory. WriteSeasonLeague does not touch the schedule, so
 * games already counted there stay and AddGame numbers on from them. AddGame saves nothing to
 * disk.
 */
#pragma once
// A league folder with named teams and their TEAMS records, for the schedule windows' tests.
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace gv::test {

inline constexpr const char* SeasonTestFolder = "C:\\tolvenmark-data\\football\\Seasons\\Test League\\";

struct SeasonTeam {
  int number;
  std::string name;
  int w = 0, l = 0, t = 0;
};

// Writes TEAMS for the teams, names them and makes the folder the league folder.
inline void WriteSeasonLeague(const std::vector<SeasonTeam>& teams) {
  // Parents come first, so each folder is made inside one that already exists.
  for (const char* f : {"C:\\tolvenmark-data", "C:\\tolvenmark-data\\football", "C:\\tolvenmark-data\\football\\Seasons"})
    MakeFolder(f);
  MakeFolder(SeasonTestFolder);
  Folders.LeagueFolder = SeasonTestFolder;
  League.TeamNamesLeagueFolder = SeasonTestFolder;
  LeagueRules.LeagueName = "Test League";
  LeagueRules.RulesYear = 2000;
  LeagueRules.TenMinuteTicker = "N";
  RecordFile file(std::string(SeasonTestFolder) + TeamsFileName, TeamRecord::RecordLength);
  for (const SeasonTeam& team : teams) {
    League.TeamCityNames[team.number] = team.name;
    LeagueTables.TeamNameList[team.number] = team.name;
    // Teams 1 to 48 fall into divisions of eight, later ones into divisions of twelve from
    // division 7 on: 48 gives 47 / 8 + 1 = 6, 49 gives 7 and 61 gives 8.
    LeagueTables.TeamDivision[team.number] = team.number <= 48 ? (team.number - 1) / 8 + 1 : (team.number - 49) / 12 + 7;
    TeamRecord r;
    r.LocationName = team.name;
    r.Wins = static_cast<uint8_t>(team.w);
    r.Losses = static_cast<uint8_t>(team.l);
    r.Ties = static_cast<uint8_t>(team.t);
    file.WriteRecord(team.number, r);
  }
  file.Flush();
}

// Appends a game to the schedule in memory.
inline long AddGame(int week, int visitor, int home, const std::string& status = "U", uint8_t weekday = 1,
                    const std::string& score = "") {
  // Counting up first makes the new count the game's own index, so from an empty schedule the
  // first game is 1.
  const long i = ++Schedule.ScheduleGameCount;
  ScheduleGame& g = Schedule.ScheduleGames[i];
  // Clears whatever an earlier schedule left in this slot, since only some fields are set below.
  g = ScheduleGame{};
  g.Status = status;
  g.Week = static_cast<uint8_t>(week);
  g.VisitorTeam = static_cast<uint8_t>(visitor);
  g.HomeTeam = static_cast<uint8_t>(home);
  g.VisitorCoach = g.HomeCoach = "C";
  g.Weekday = weekday;
  g.FinalScore = score;
  return i;
}

}  // namespace gv::test
