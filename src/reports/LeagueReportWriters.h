#pragma once
// The league reports that the quick league report and the league website gather but that
// other windows of the program write (the record book, a team's report), and the main
// screen's league-wide tables they read. Tests may script the lines. A team's page comes
// from the team reports' custom report; the record book's from the league record reports.
#include <functional>
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "platform/Grid.h"
#include "reports/TeamReports.h"
#include "season/LeagueRecordReports.h"

namespace gv {

struct LeagueReportWritersState {
  // The record book of `folder`, listing `holders` holders per record.
  std::function<std::vector<std::string>(int holders, const std::string& folder)> BuildRecords = RecordBookReportFor;
  // The replay-season report of the team in slot 1 (player statistics, roster, team statistics).
  std::function<std::vector<std::string>(int team)> BuildTeamReport = teamreports::WebsiteTeamReport;
};
extern LeagueReportWritersState LeagueReportWriters;

// The main screen's league-wide tables (filled when the news page is built).
struct MainScreenTablesState {
  // Offensive leaders: column 0 the league player index, 5 the passer rating, 16 rushing
  // yards, 20 receiving yards. Defensive leaders: column 0 the index, 7 sacks, 8
  // interceptions, 9 tackles.
  GridData PlayerOffGrid{1, 21};
  GridData PlayerDefGrid{1, 15};
  // By league player index (entry 0 unused): identity, replay-season line, list name (the
  // full name up to its first comma).
  std::vector<PlayerIdentity> LeaguePlayerIds;
  std::vector<PlayerSeasonStats> LeaguePlayerStats;
  std::vector<std::string> LeaguePlayerListNames;
  ByTeamTouched<TeamRecord> TeamRecordCache;
};
extern MainScreenTablesState MainScreenTables;

}  // namespace gv
