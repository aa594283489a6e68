// The SIS weekly as-played import: each week's inactive players and starting quarterback of
// every team, from the provider's weekly player summary.
#include "datatools/DataTools.h"
#include "datatools/SisColumns.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueState.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// The import reads cells up to number 10, the starter mark, so this count may not drop below that.
inline constexpr int WeeklyFields = 10;
inline constexpr int WeeksKept = 20;
inline constexpr uint8_t InactiveForWeek = 13;

// One row of the weekly file as the matching reads it.
struct WeeklyRow {
  int Week = 0;  // 0 when field 2 is not a week number
  std::string Name;
  std::string Team;
  bool Starter = false;
};

}  // namespace

void ImportSisWeekly() {
  if (!AskDataTool("Import SIS Weekly and Starting QBs?", true)) return;
  BusyPointerScope busy;
  // The file asked for is one year behind the edition: an EditionYear of 2021 reads the file
  // ending in _2020.csv.
  const int seasonYear = EditionYear - 1;
  const std::string path =
      SisProviderFolder() + "NFL_WeeklyPlayerSummary_" + std::to_string(seasonYear) + ".csv";
  // The table is emptied before the file is read, so a failed import leaves it empty and not
  // filled with rows of an earlier one.
  DataTools.ImportTable.clear();
  DataTools.ImportRowCount = 0;
  const std::optional<std::string> text = FolderExists(path) ? std::nullopt : ReadFileBytes(path);
  if (!text) {
    ShowMessage("The SIS weekly file " + path + " could not be read" + WhyNotRead(path) + ".", "", MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  const ProviderFile file = ReadProviderText(*text, WeeklyFields);
  if (static_cast<int>(file.Rows.size()) >= ImportTableRows) {
    ShowMessage("The SIS weekly file " + path + " holds more than " + std::to_string(ImportTableRows - 1) + " rows.",
                "", MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  std::vector<WeeklyRow> rows;
  DataTools.ImportTable.emplace_back();  // rows are counted from 1
  for (const ProviderRow& row : file.Rows) {
    // An empty cell goes in front so that cell numbers equal field numbers counted from 1:
    // cells[2] is field 2.
    std::vector<std::string> cells(1);
    cells.insert(cells.end(), row.Fields.begin(), row.Fields.end());
    cells[6] = SisRenamedTeam(cells[6]);
    WeeklyRow w;
    double week = 0, start = 0;
    // A row with a blank or unreadable week stays in ImportTable with Week 0. The week loop below
    // starts at 1, so it matches no player.
    if (ProviderNumber(cells[2], false, week) && !Trim(cells[2]).empty()) w.Week = static_cast<int>(RoundEven(week));
    w.Name = cells[4];
    w.Team = cells[6];
    w.Starter = ProviderNumber(cells[10], false, start) && start > 0;
    rows.push_back(std::move(w));
    DataTools.ImportTable.push_back(std::move(cells));
  }
  DataTools.ImportRowCount = static_cast<int>(rows.size());

  SaveTransaction save(Folders.LeagueFolder);
  const bool saved = ForEachDataTeam(MaxTeamNumber, [&](int t) {
    LeagueState& L = League;
    // Clearing all 20 weeks first removes marks beyond the season's end and marks of players the
    // loop below skips.
    for (int p = 1; p <= RosterSize; ++p)
      for (int w = 1; w <= WeeksKept; ++w) L.SlotPlayerTraits[1][p].GameDayList[w] = 0;
    for (int w = 1; w <= WeeksKept; ++w) L.GamePlans[t].StartingQuarterbacks[w] = 0;
    // The cap keeps w inside the 20 weeks the lists are cleared for; a season of 17 games leaves
    // weeks 18 to 20 at 0.
    const int seasonGames = std::min(SeasonGames(L.SlotTeam[1].SeasonYear), WeeksKept);
    const std::string city = RTrim(L.TeamCityNames[t]);
    for (int j = 1; j <= RosterSize; ++j) {
      if (L.SlotPlayerIds[1][j].TeamNumber != t || L.SlotPlayerStats[RealStatSet][1][j].Games == 0) continue;
      const std::string first = L.PlayerFirstNames[1][j];
      const std::string last = L.PlayerLastNames[1][j];
      const std::string fullName = first + " " + last;
      // A roster first name of initials may end in a full stop the provider leaves out.
      const std::string shortened = (first.empty() ? first : first.substr(0, first.size() - 1)) + " " + last;
      for (int w = 1; w <= seasonGames; ++w) {
        // A player counts as inactive until a row proves otherwise: if weeks 1 to 17 are checked
        // and he has rows for 15 of them, the other two keep 13.
        L.SlotPlayerTraits[1][j].GameDayList[w] = InactiveForWeek;
        for (const WeeklyRow& row : rows) {
          if (row.Week != w || row.Team.compare(0, city.size(), city) != 0) continue;
          if (row.Name != fullName && row.Name != shortened) continue;
          L.SlotPlayerTraits[1][j].GameDayList[w] = 0;
          // The value stored is the roster slot j. With two matching starters in a week the later
          // slot wins, and a week without one keeps 0.
          if (row.Starter) L.GamePlans[t].StartingQuarterbacks[w] = static_cast<uint8_t>(j);
        }
      }
    }
  });
  if (!saved) {
    save.Rollback();
    return;
  }
  if (!save.Commit()) return;
  ShowMessage("DONE");
}

}  // namespace gv
