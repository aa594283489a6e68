// A projection league completed from outside lists: its schedule from a comma-separated
// schedule list, and its players' uniform numbers, ages, heights, weights and colleges from
// the per-team roster text files.
#include <optional>

#include "datatools/DataTools.h"
#include "datatools/SeasonTools.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// The list's team names that differ from the league's location names.
std::string ProjectionListTeamName(const std::string& listName) {
  // These names are compared exactly, case included. Two teams share each of these cities, so the
  // city alone would not tell them apart; the league marks them (A) and (N).
  const std::string name = Trim(listName);
  if (name == "New York Jets") return "New York (A)";
  if (name == "New York Giants") return "New York (N)";
  if (name == "Los Angeles Rams") return "Los Angeles (N)";
  if (name == "Los Angeles Chargers") return "Los Angeles (A)";
  return name;
}

// The last team 1 to 80 whose location name begins the list name; 0 none.
int ProjectionListTeam(const std::string& listName) {
  // The location needs to be only the start of the list name: "Dallas" fits "Dallas Cowboys". The
  // loop runs on after a match, so the highest team number wins.
  const std::string wanted = UCase(ProjectionListTeamName(listName));
  int found = 0;
  for (int t = 1; t <= 80; ++t) {
    const std::string location = UCase(Trim(League.TeamCityNames[t]));
    // An empty location would be the beginning of any name and so match every game.
    if (location.empty()) continue;
    if (UCase(Left(wanted, static_cast<long>(location.size()))) == location) found = t;
  }
  return found;
}

// The first three letters decide, in any case: "Sunday" gives 1 and "Sat" gives 7. Blank or
// unknown text keeps the previous game's day, so a list may name a day just once for several
// games.
int ProjectionWeekday(const std::string& item, int previous) {
  const std::string day = Trim(UCase(Left(Trim(item), 3)));
  static const char* const names[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  for (int d = 0; d < 7; ++d)
    if (day == names[d]) return d + 1;
  return previous;
}

}  // namespace

void ProjectionScheduleImportCommand() {
  // Teams are looked up by location name, so the names must be in memory first.
  if (!LeagueTeamNamesInMemory()) LoadLeague();
  const std::string path = Folders.LeagueFolder + "FB" + std::to_string(EditionYear) + "ProjectionSked.csv";
  // A folder of that name counts as an unreadable file.
  const std::optional<std::string> text = FolderExists(path) ? std::nullopt : ReadFileBytes(path);
  if (!text) {
    TellDataTool("The schedule list " + path + " could not be read" + WhyNotRead(path) + ".");
    return;
  }
  const ProviderFile list = ReadProviderText(*text, 6);
  // Rows are cut six items at a time, so a remainder means the items may have slipped out of their
  // places.
  if (list.EndsWithinRow) {
    TellDataTool("The schedule list " + path + " ends within a game of six items.");
    return;
  }
  // Every game is built and every team found before the schedule files are touched.
  std::vector<ScheduleGame> games;
  // Carried from row to row; games before the first named day fall on Sunday.
  int weekday = 1;
  // Row 0 is the heading. The number in the messages therefore counts games and not rows of the
  // file.
  for (std::size_t r = 1; r < list.Rows.size(); ++r) {
    const std::vector<std::string>& item = list.Rows[r].Fields;
    const int number = static_cast<int>(r);
    ScheduleGame g;
    g.Status = "U";
    // Text without a number gives week 0.
    g.Week = ToByte(RoundEven(Val(item[0])));
    weekday = ProjectionWeekday(item[1], weekday);
    g.Weekday = ToByte(static_cast<long long>(weekday));
    // Item 3 is the visitor and item 4 the home team; items 2 and 5 are not used. One unknown team
    // ends the import with the schedule still unchanged.
    const int road = ProjectionListTeam(item[3]);
    if (road == 0) {
      ChDir(Folders.ProgramFolder);
      TellDataTool(Trim(item[3]) + " Missing ROAD: " + std::to_string(number));
      return;
    }
    const int home = ProjectionListTeam(item[4]);
    if (home == 0) {
      ChDir(Folders.ProgramFolder);
      TellDataTool(Trim(item[4]) + " Missing HOME: " + std::to_string(number));
      return;
    }
    g.VisitorTeam = ToByte(static_cast<long long>(road));
    g.HomeTeam = ToByte(static_cast<long long>(home));
    g.VisitorCoach = g.HomeCoach = "C";
    g.BoxFormatYear = 2005;
    games.push_back(std::move(g));
  }
  if (static_cast<long>(games.size()) > MaxScheduleGames) {
    TellDataTool("The schedule list " + path + " holds more than " + std::to_string(MaxScheduleGames) + " games.");
    return;
  }
  // Only the first game carries this marker, and an empty list has no game to carry it.
  if (!games.empty()) games[0].WeekdayMarker = 99;

  // Begun before the two files are emptied, so that Rollback can bring back their contents.
  SaveTransaction save(Folders.LeagueFolder);
  bool ok = WriteFileBytes(Folders.LeagueFolder + "SKED", "") && WriteFileBytes(Folders.LeagueFolder + "SKED2", "");
  Schedule.ScheduleGames.ClearFrom(1);
  Schedule.ScheduleGameDetails.ClearFrom(1);
  // The schedule counts from 1, so games[0] goes to place 1.
  for (std::size_t i = 0; i < games.size(); ++i) Schedule.ScheduleGames[static_cast<long>(i) + 1] = games[i];
  Schedule.ScheduleGameCount = static_cast<int32_t>(games.size());
  Schedule.ScheduleLoadedCount = Schedule.ScheduleGameCount;
  ok = ok && SaveSchedule();
  // After a rollback no commit is tried; a commit that itself fails leads to the same message.
  if (!ok) save.Rollback();
  if (!ok || !save.Commit()) {
    TellDataTool("The league's schedule files could not be written; they are as they were.");
    return;
  }
  ShowMessage(std::to_string(games.size()));
}

void ProjectionRosterDetailsCommand() {
  // The whole table is read before any team changes.
  std::vector<ProjectionRosterBlock> table;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!DataTeamInUse(t)) continue;
    const std::string path = ProjectionRosterPath(League.TeamCityNames[t]);
    // A team without a roster file is passed over and its players can still be found in other
    // teams' files. A folder in the file's place stops the command.
    if (path.empty() || !FileExists(path)) {
      if (!path.empty() && FolderExists(path)) {
        TellDataTool("The roster file " + path + " is a folder.");
        return;
      }
      continue;
    }
    const std::optional<std::string> text = ReadFileBytes(path);
    if (!text) {
      TellDataTool("The roster file " + path + " could not be read" + WhyNotRead(path) + ".");
      return;
    }
    for (ProjectionRosterBlock& b : ReadProjectionRosterText(*text)) table.push_back(std::move(b));
  }
  BusyPointerScope busy;
  SaveTransaction save(Folders.LeagueFolder);
  bool ok = ForEachDataTeam(MaxTeamNumber, [&](int t) {
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerUsage& usage = League.SlotPlayerUsage[1][p];
      // Cleared in every slot, used or not, before the team is checked. A player without a
      // matching row thus ends with no height, weight or college but keeps his uniform number and
      // age.
      usage.HeightFeet = usage.HeightInches = 0;
      usage.Weight = 0;
      usage.College = "";
      PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.TeamNumber != t) continue;
      const std::string name = Trim(id.FullName);
      // Rows of all teams are searched, and the search does not stop at a match, so the last
      // fitting row stands.
      for (const ProjectionRosterBlock& row : table) {
        const std::string key = row.Last + "," + row.First;
        // The row must begin with the league's name for the player, which allows for shortened
        // names: "Smith,Jo" fits the row "Smith,John", but "Smith,John" does not fit "Smith,Jo".
        if (key.compare(0, name.size(), name) != 0) continue;
        id.UniformNumber = ToByte(static_cast<long long>(row.Uniform));
        id.Age = ToByte(static_cast<long long>(row.Age));
        usage.HeightFeet = ToByte(static_cast<long long>(row.HeightFeet));
        usage.HeightInches = ToByte(static_cast<long long>(row.HeightInches));
        usage.Weight = ToInt16(static_cast<long long>(row.Weight));
        // Cut to 30 characters at most.
        usage.College = Left(row.College, 30);
      }
    }
  });
  // One team that fails undoes all of them, so the details go in for the whole league or not at
  // all.
  if (!ok) save.Rollback();
  if (!ok || !save.Commit()) {
    TellDataTool("The league's team files could not be written; the league is as it was.");
    return;
  }
  ShowMessage("Done!");
}

}  // namespace gv
