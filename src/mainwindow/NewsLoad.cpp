/*
 * Reads the active league's files and turns them into the tables behind the news page: a panel
 * list, one grid of teams and three grids of players. LoadNewsTables drives it in a fixed order,
 * because each stage needs the one before: the teams in use, the phase (before or after the first
 * result), the team records, then the rosters. Its results go into shared state in League,
 * MainScreen, SharedScreen and MainScreenTables, which each run refills. The row helpers write
 * figures as text and put 0 where a player falls short of a qualifying minimum or a divisor is
 * zero. Implausible team figures are corrected in memory, and only the real-life season records
 * are also written back to disk.
 */
#include "mainwindow/NewsLoad.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainScreenState.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/LeagueReportWriters.h"
#include "league/TeamPassRate.h"

namespace gv {

namespace {

// These fill entries 0 to 6 of the panel list, so the first team's entry is number 7.
constexpr const char* FixedPanels[] = {"Snapshot", "Passing", "Rushing", "Receiving",
                                       "Defense",  "Special Teams", "Team Statistics"};
constexpr int TeamMiscRecordLength = TeamMisc::RecordLength;
// Identity, statistics, ratings and traits records are all read from the roster file at this one
// length; the record number alone selects the kind.
constexpr int RosterRecordLength = 100;
// A season of at most this many games (fewer than the limit) shows per-game figures.
constexpr int PerGameLimit = 40;

// A blank city name marks a team number as free. Row counts, grid sizes and player indexes all
// rest on this test, so the scans must agree on it.
bool InUse(int t) { return !Trim(League.TeamCityNames[t]).empty(); }

std::string Num(double value, const char* pattern) { return Format(value, pattern); }
// The parameters are doubles, so whole-number totals keep their fraction (7 over 2 gives 3.5), and
// a zero divisor gives 0.
std::string Ratio(double a, double b, const char* pattern) { return Format(b == 0 ? 0 : a / b, pattern); }

// The numbers must match the columns WritePerGameColumns and WriteYardsPerPlay fill. Columns 21 to
// 27 hold the team's own figures and 31 to 37 the same figures for its opponents, ten columns
// further on.
void WriteTeamGridTitles(GridData& grid) {
  const std::pair<int, const char*> titles[] = {
      {0, "TEAM-ID"},           {1, "TEAM-NAME"},          {2, "WINS"},
      {3, "LOSSES"},            {4, "TIES"},               {5, "PCT"},
      {6, "DIVISION"},          {7, "DIVISION WINS"},      {8, "DIVISION LOSSES"},
      {9, "DIVISION TIES"},     {11, "PTS/Game"},          {12, "OPP/Game"},
      {13, "YARDS/Game"},       {14, "OPPONENT YARDS/Game"}, {15, "POWER"},
      {16, "YARDS/PLAY"},       {17, "OPP YARDS/PLAY"},    {21, "RUSH/GAME"},
      {22, "PASS/GAME"},        {23, "RUSH AVG"},          {24, "PASS RATE"},
      {25, "TOTAL TOUCHDOWNS"}, {26, "TURNOVERS/GAME"},    {27, "3RD%"},
      {31, "RUSH/GAME"},        {32, "PASS/GAME"},         {33, "RUSH AVG"},
      {34, "PASS RATE"},        {35, "TOTAL TOUCHDOWNS"},  {36, "TURNOVERS/GAME"},
      {37, "3RD%"},             {41, "KICK RETURN AVG"},   {42, "PUNT RETURN AVG"},
      {43, "FIELD GOAL%"},      {44, "PUNTING GROSS"}};
  for (const auto& [c, text] : titles) grid.SetText(0, c, text);
}

// The per-game columns of a team with 1 to 39 games.
void WritePerGameColumns(GridData& grid, int row, const TeamRecord& r, double g) {
  // The caller passes only game counts above 0, so g needs no check here. Being a double, it keeps
  // the fraction: 350 points in 16 games give 21.875, shown as 21.9.
  grid.SetText(row, 11, Num(r.PointsFor / g, "####.#"));
  grid.SetText(row, 12, Num(r.PointsAgainst / g, "####.#"));
  // Yards lost to sacks come off the passing yards, here and in the passing column. The cast makes
  // the whole sum run in floating point.
  grid.SetText(row, 13, Num((static_cast<double>(r.RushYards) + r.PassYards - r.SackYardsLost) / g, "####.####"));
  grid.SetText(row, 14,
               Num((static_cast<double>(r.RushYardsOpp) + r.PassYardsOpp - r.SackYardsLostOpp) / g, "####.####"));
  grid.SetText(row, 15, Num(r.PowerPoints / g, "####.####"));
  grid.SetText(row, 21, Num(r.RushYards / g, "####.####"));
  grid.SetText(row, 22, Num((static_cast<double>(r.PassYards) - r.SackYardsLost) / g, "####.####"));
  // Averages per attempt go through Ratio because a team with games may still have no attempts of
  // a kind.
  grid.SetText(row, 23, Ratio(r.RushYards, r.RushAttempts, "##.#####"));
  grid.SetText(row, 24, Num(TeamPassRate(r.PassAttempts, r.PassCompletions, r.InterceptionsThrown, r.PassTouchdowns,
                                         r.PassYards),
                            "###.#####"));
  grid.SetText(row, 25, std::to_string(r.RushTouchdowns + r.PassTouchdowns));
  grid.SetText(row, 26, Num(r.Fumbles / g, "###.###"));
  // This is a share from 0 to 1, not a percentage: 80 conversions in 200 attempts give 0.4. The
  // field goal column works the same way.
  grid.SetText(row, 27, Ratio(r.ThirdDownConversions, r.ThirdDownAttempts, "###.#####"));
  grid.SetText(row, 31, Format(r.RushYardsOpp / g, ""));
  grid.SetText(row, 32, Format((static_cast<double>(r.PassYardsOpp) - r.SackYardsLostOpp) / g, ""));
  grid.SetText(row, 33, Ratio(r.RushYardsOpp, r.RushAttemptsOpp, "##.#####"));
  grid.SetText(row, 34, Num(TeamPassRate(r.PassAttemptsOpp, r.PassCompletionsOpp, r.InterceptionsThrownOpp,
                                         r.PassTouchdownsOpp, r.PassYardsOpp),
                            "###.#####"));
  grid.SetText(row, 35, std::to_string(r.RushTouchdownsOpp + r.PassTouchdownsOpp));
  grid.SetText(row, 36, Num(r.FumblesOpp / g, "###.###"));
  grid.SetText(row, 37, Ratio(r.ThirdDownConversionsOpp, r.ThirdDownAttemptsOpp, "###.#####"));
  grid.SetText(row, 41, Ratio(r.KickReturnYards, r.KickReturns, "###.#####"));
  grid.SetText(row, 42, Ratio(r.PuntReturnYards, r.PuntReturns, "###.#####"));
  grid.SetText(row, 43, Ratio(r.FieldGoalsMade, r.FieldGoalsAttempted, "###.#####"));
  grid.SetText(row, 44, Ratio(r.PuntYards, r.Punts, "###.#####"));
}

// Yards per play of the team's own offence and of its opponents; implausible totals are
// cleaned in memory first.
void WriteYardsPerPlay(GridData& grid, int row, TeamRecord& r, int games) {
  // Totals this far out leave both columns empty instead of showing a misleading average. The test
  // comes before the corrections below, so such a record is left unchanged.
  if (games > PerGameLimit || r.RushAttempts > 3000 || r.RushYards > 10000 || r.PassYards > 15000 ||
      r.PassYardsOpp > 10000 || r.TimesSacked < 0)
    return;
  // A season has no more than a few thousand passes or sacks; anything outside that is damage.
  if (r.PassAttempts < 0 || r.PassAttempts > 3000) r.PassAttempts = 0;
  // r refers to the record in League.LeagueTeams, so these corrections also reach the copy
  // LoadNewsTables makes afterwards. The team file is not changed.
  if (r.TimesSacked > 1000) r.TimesSacked = 0;
  if (r.SackYardsLost < 0) r.SackYardsLost = 0;
  // Net yardage can be below zero, so a moderate negative total is kept and only one under -1111
  // is dropped.
  if (r.PassYards < -1111) r.PassYards = 0;
  if (r.RushYards < -1111) r.RushYards = 0;
  // A sack counts as a play. With 400 rushes, 500 passes and 30 sacks there are 930 plays; 1800
  // rushing and 3500 passing yards less 200 sack yards make 5100, or 5.48387 a play.
  const double plays = static_cast<double>(r.RushAttempts) + r.PassAttempts + r.TimesSacked;
  grid.SetText(row, 16,
               Num(plays == 0 ? 0 : (static_cast<double>(r.RushYards) + r.PassYards - r.SackYardsLost) / plays,
                   "###.#####"));
  // One count beyond the limit discards all three, so oppPlays becomes 0 and column 17 shows 0.
  if (r.TimesSackedOpp > 20000 || r.PassAttemptsOpp > 20000 || r.RushAttemptsOpp > 20000)
    r.TimesSackedOpp = r.PassAttemptsOpp = r.RushAttemptsOpp = r.RushYardsOpp = 0;
  const double oppPlays = static_cast<double>(r.RushAttemptsOpp) + r.PassAttemptsOpp + r.TimesSackedOpp;
  grid.SetText(row, 17,
               Num(oppPlays == 0 ? 0
                                 : (static_cast<double>(r.RushYardsOpp) + r.PassYardsOpp - r.SackYardsLostOpp) / oppPlays,
                   "###.#####"));
}

// Surname (before the first comma) and given name (after it, further commas dropped).
std::pair<std::string, std::string> SplitName(const std::string& fullName) {
  // "Doe, John" gives "Doe" and " John": the blank after the comma stays, since only commas are
  // dropped. A name without a comma is all surname.
  const std::string name = Trim(fullName);
  const auto comma = name.find(',');
  if (comma == std::string::npos) return {name, ""};
  std::string given;
  for (char ch : name.substr(comma + 1))
    if (ch != ',') given += ch;
  return {name.substr(0, comma), given};
}

// Number of games that the qualifying minimums are multiplied by. Once results exist it is the
// games the player's team has played, which can be 0, so callers test for that; before, it is the
// season length of the player's real-life year. StandingsPhase must be set first.
int QualifyingGames(const PlayerSeasonStats& real, int team) {
  if (MainScreen.StandingsPhase == 2) {
    const TeamRecord& r = League.LeagueTeams[team];
    return r.Wins + r.Losses + r.Ties;
  }
  // The year is stored as an offset from 1850, so 122 means 1972. The range is checked before the
  // year indexes the era table; a year outside it, or one with no length entered, counts as 16
  // games.
  const int year = real.SeasonYearOffset + 1850;
  if (year >= 1910 && year <= 2050 && year <= EraLastYear) {
    const int games = Era.EraGamesPerSeason[1][year];
    if (games > 0) return games;
  }
  return 16;
}

// Adds the player's index as a small fraction so that equal figures still sort in a definite
// order. With the default scale, 57 for player 1234 becomes 57.01234; the whole part stays correct
// while the index is below the scale.
std::string Plus(double value, long index, double scale = 100000) { return Format(value + index / scale, "######.#####"); }

// What the three player grids have in common for one row. The surname is only pointed to, so the
// string must outlive the call that writes the row.
struct PlayerRow {
  long index;
  int team;
  int games;
  const std::string* surname;
  std::string photo;
};

// Moves on before writing, so row 0 stays unused and `last` ends as the number of rows written.
// The grid grows by one row when the starting size was too small.
void StartRow(GridData& grid, int& last, const PlayerRow& p) {
  ++last;
  if (last >= grid.Rows()) grid.SetRows(last + 1);
  grid.SetText(last, 0, std::to_string(p.index));
  grid.SetText(last, 1, std::to_string(p.team));
  grid.SetText(last, 2, *p.surname);
  grid.SetText(last, 3, std::to_string(p.games));
  grid.SetText(last, 4, p.photo);
}

// Passing fills columns 5 to 12, rushing 14 to 18 and receiving 20 to 25. A group without figures
// is left unwritten, so an empty cell differs from a zero.
void AddOffenseRow(GridData& grid, int& last, const PlayerRow& p, const PlayerSeasonStats& s, bool college) {
  StartRow(grid, last, p);
  const int r = last;
  const long i = p.index;
  if (s.PassAttempts > 0) {
    const int seasonYear = League.LeagueTeams[p.team].SeasonYear;
    // The minimum grows with the games: in a 1990 season of 16 games it is 16 x 14 = 224 attempts,
    // and a passer with fewer is rated 0.
    grid.SetText(r, 5, Format(NewsPasserRating(s.PassAttempts, s.PassCompletions, s.PassYards, s.PassTouchdowns,
                                               s.PassInterceptions, college,
                                               p.games * NewsPassAttemptsPerGame(seasonYear)),
                              "###.000"));
    grid.SetText(r, 6, Plus(s.PassAttempts, i));
    grid.SetText(r, 7, Plus(s.PassCompletions, i));
    grid.SetText(r, 8, Plus(s.PassInterceptions, i));
    grid.SetText(r, 9, Plus(s.PassTouchdowns, i));
    grid.SetText(r, 10, Plus(s.PassYards, i));
    grid.SetText(r, 11, Plus(s.TimesSacked, i));
    grid.SetText(r, 12, Format(static_cast<double>(s.PassInterceptions) / s.PassAttempts, "###.000"));
  }
  if (s.RushAttempts > 0) {
    grid.SetText(r, 14, Format(static_cast<double>(s.RushYards) / s.RushAttempts, "##0.000"));
    grid.SetText(r, 15, Plus(s.RushAttempts, i));
    grid.SetText(r, 16, Plus(s.RushYards, i));
    grid.SetText(r, 17, Plus(s.RushTouchdowns, i));
    grid.SetText(r, 18, Plus(s.RushLong, i));
  }
  // A fumble touchdown count of 20 or more suppresses the receiving columns here and every
  // touchdown in the points below.
  if ((s.Receptions != 0 || s.Drops != 0) && s.FumbleTouchdowns < 20) {
    grid.SetText(r, 20, Plus(s.Receptions, i));
    grid.SetText(r, 21, Plus(s.Drops, i));
    grid.SetText(r, 22, Plus(s.ReceivingYards, i));
    grid.SetText(r, 23, Plus(s.ReceivingLong, i));
    grid.SetText(r, 24, Plus(s.ReceivingTouchdowns, i));
    // The average needs 1.875 catches a game, which is 30 over 16 games. The other receiving
    // columns have no minimum.
    const bool qualifies = p.games > 0 && s.Receptions >= 1.875 * p.games;
    grid.SetText(r, 25,
                 Format(qualifies && s.Receptions > 0 ? static_cast<double>(s.ReceivingYards) / s.Receptions : 0, "###.000"));
  }
  grid.SetText(r, 26, Plus(s.Fumbles, i));
  // Touchdown passes are left out, as the catcher is credited with the score. Five rushing and two
  // receiving touchdowns with one two-point conversion give 42 + 2 = 44. Kicking points are in the
  // special teams grid.
  double points = 2.0 * s.TwoPointConversions;
  if (s.FumbleTouchdowns < 20)
    points += 6.0 * (s.RushTouchdowns + s.ReceivingTouchdowns + s.KickReturnTouchdowns + s.PuntReturnTouchdowns +
                     s.InterceptionTouchdowns + s.FumbleTouchdowns);
  grid.SetText(r, 28, Plus(points, i, 1000000));
}

void AddDefenseRow(GridData& grid, int& last, const PlayerRow& p, const PlayerSeasonStats& s) {
  StartRow(grid, last, p);
  const int r = last;
  const long i = p.index;
  grid.SetText(r, 7, Plus(s.Sacks, i));
  grid.SetText(r, 8, Plus(s.Interceptions, i));
  grid.SetText(r, 9, Plus(s.Tackles, i));
  grid.SetText(r, 10, Plus(s.Stuffs, i));
  grid.SetText(r, 11, Plus(s.PassesDeflected, i));
  grid.SetText(r, 12, Plus(s.Hurries, i));
  grid.SetText(r, 13, Plus(s.FumblesRecovered, i));
  grid.SetText(r, 14, Plus(s.ForcedFumbles, i));
  // Stands for "no completion ratio" and is far above any real ratio, so it cannot be mistaken for
  // a low one. LoadNewsTables overwrites it for defensive backs who qualify.
  grid.SetText(r, 15, "9999");
}

// Return averages have no minimum, but punting and field goal averages do, so that a single kick
// cannot lead the list.
void AddSpecialRow(GridData& grid, int& last, const PlayerRow& p, PlayerSeasonStats& s) {
  StartRow(grid, last, p);
  const int r = last;
  const long i = p.index;
  grid.SetText(r, 5, Format(s.KickReturns == 0 ? 0 : static_cast<double>(s.KickReturnYards) / s.KickReturns, "##0.000"));
  grid.SetText(r, 6, Format(s.PuntReturns > 0 ? static_cast<double>(s.PuntReturnYards) / s.PuntReturns : 0, "##0.000"));
  grid.SetText(r, 7, Format(static_cast<double>(s.KickReturnYards) + s.PuntReturnYards + i / 100000.0, "#####.######"));
  // Two punts a game are needed, 32 over 16 games. As p.games is above 0, this also guarantees a
  // divisor above 0 in both punting averages.
  const bool punter = p.games > 0 && s.Punts >= 2 * p.games;
  grid.SetText(r, 9, Format(punter ? static_cast<double>(s.PuntYards) / s.Punts : 0, "##0.000"));
  // Net average: return yards and 20 yards for each touchback come off. 60 punts for 2600 yards
  // with 300 returned and 5 touchbacks give 2200 / 60 = 36.667.
  grid.SetText(r, 10, Format(punter ? (static_cast<double>(s.PuntYards) - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks) / s.Punts
                                    : 0,
                             "##0.000"));
  grid.SetText(r, 11, Plus(s.FieldGoalsMade, i));
  // Written only from the league's own statistics; before any result the column stays empty.
  if (MainScreen.StandingsPhase == 2) grid.SetText(r, 12, Plus(s.FieldGoalsMade50Plus, i));
  // One attempt a game qualifies; the result is a share from 0 to 1.
  const bool kicker = p.games > 0 && s.FieldGoalsAttempted >= p.games;
  grid.SetText(r, 13,
               Format(kicker && s.FieldGoalsAttempted > 0 ? static_cast<double>(s.FieldGoalsMade) / s.FieldGoalsAttempted : 0,
                      "##0.000"));
  // Kicking points only: 25 field goals and 40 extra points give 115, plus the index fraction that
  // separates ties.
  grid.SetText(r, 19, Format(3.0 * s.FieldGoalsMade + s.ExtraPointsMade + i / 100000.0, "######.######"));
}

}  // namespace

// Gives other callers the same row the load writes, with an empty photo cell. The surname is used
// only during the call.
void AddNewsOffenseRow(GridData& grid, int& last, long index, int team, int games, const std::string& surname,
                       const PlayerSeasonStats& stats, bool college) {
  AddOffenseRow(grid, last, PlayerRow{index, team, games, &surname, ""}, stats, college);
}

// A tie counts as half a win. Team 7 at 10-5-1 under 1980 rules has a share of 10.5 / 16 =
// 0.65625, so the key is 656250 + 2000 - 1000 + 100 + 0.9993 = 657350.9993. A team without games
// gets only the team fraction.
double NewsStandingsKey(int wins, int losses, int ties, int team, int rulesYear) {
  const int games = wins + losses + ties;
  double pct = games == 0 ? 0 : (wins + ties / 2.0) / games;
  // The old rule divides by decided games only, so 10-5-1 has a share of 10 / 15. The 100 points
  // for each tie are still added below.
  if (rulesYear <= 1971) pct = wins + losses == 0 ? 0 : static_cast<double>(wins) / (wins + losses);
  return 1000000.0 * pct + 200.0 * wins - 200.0 * losses + 100.0 * ties + (10000.0 - team) / 10000.0;
}

int NewsPassAttemptsPerGame(int seasonYear) {
  if (seasonYear <= 1930) return 3;
  if (seasonYear <= 1975) return 10;
  if (seasonYear <= 1977) return 12;
  return 14;
}

double NewsPasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions, bool college,
                        int minimumAttempts) {
  // The second test matters when the minimum is 0, as for a team without games: it keeps a passer
  // with no attempts away from the divisions below.
  if (attempts < minimumAttempts || attempts <= 0) return 0;
  const double a = attempts;
  if (college)
    return (8.4 * yards + 330.0 * touchdowns + 100.0 * completions - 200.0 * interceptions) / std::max(1.0, a);
  // Example: 20 of 30 for 250 yards, 2 touchdowns and 1 interception give terms of 1.8333, 1.3333,
  // 1.5417 and 1.3333. Their sum of 6.0417 x 100 / 6 is 100.69, rounded to 100.7.
  const double p1 = std::clamp((100.0 * completions / a - 30) / 20, 0.0, 2.375);
  const double p2 = std::clamp(100.0 * touchdowns / a * 0.2, 0.0, 2.375);
  // No upper limit is needed: without interceptions the term is 9.5 / 4 = 2.375, the same ceiling
  // as the others.
  const double p3 = std::max(0.0, (9.5 - 100.0 * interceptions / a) / 4);
  const double p4 = std::clamp((yards / a - 3) / 4, 0.0, 2.375);
  return std::max(0.0, std::floor(100 * (p1 + p2 + p3 + p4) / 6 * 10 + 0.5) / 10);
}

void LoadTeamDataSpecs() {
  ForgetFailedWrite();
  RecordFile misc(Folders.LeagueFolder + TeamMiscFileName, TeamMiscRecordLength);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!InUse(t)) continue;
    TeamMisc& m = League.TeamMiscRecords[t];
    misc.ReadRecord(t, m);
    // One figure out of range condemns the whole record: all five are zeroed together, since a
    // partly kept record would give a false standing.
    const bool damaged = m.RealWins >= 100 || m.RealLosses >= 100 || m.RealTies >= 100 || m.RealSeasonFigureA < 0 ||
                         m.RealSeasonFigureA >= 2000 || m.RealSeasonFigureB < 0 || m.RealSeasonFigureB >= 2000;
    if (!damaged) continue;
    m.RealWins = m.RealLosses = m.RealTies = 0;
    m.RealSeasonFigureA = m.RealSeasonFigureB = 0;
    if (!misc.WriteRecord(t, m)) {
      // The first failed write ends the run, so the user sees one message and not one for each
      // damaged team.
      ShowMessage("The file " + Folders.LeagueFolder + TeamMiscFileName + " could not be written" + WhyNotWritten() + ".",
                  "Team Records");
      return;
    }
  }
  misc.Flush();
}

void LoadNewsTables() {
  // The load replaces the team records and sets the current statistics set and team slot in
  // League, so it must not run while one of these activities is on.
  if (Session.RatingsConversionRunning == 1 || Session.GameSessionActive == "Y" || Game.InstantGame == "Y" ||
      Game.InternetClientActive == "Y")
    return;
  MainScreenState& m = MainScreen;
  // Steps 7 and 8: the panel list, the teams by city name.
  m.LeaderPictureItems.assign(std::begin(FixedPanels), std::end(FixedPanels));
  // A league refused for a file that is still damaged is not opened again at each paint: the
  // user was told, and the page shows no team of it.
  if (!LeagueRefusalStillHolds()) LoadLeague();
  m.TeamsByCityName.clear();
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (InUse(t)) m.TeamsByCityName.push_back(t);
  // A simple exchange sort by character code, enough for a list this short. It compares the names
  // as stored; trimming happens only for display.
  auto& order = m.TeamsByCityName;
  for (std::size_t g = 0; g < order.size(); ++g)
    for (std::size_t i = g; i < order.size(); ++i)
      if (League.TeamCityNames[order[i]] < League.TeamCityNames[order[g]]) std::swap(order[g], order[i]);
  // Panel entry 7 + g belongs to team order[g], so the two lists must be filled in the same order.
  for (int t : order) m.LeaderPictureItems.push_back(Trim(League.TeamCityNames[t]));

  // Step 10: the division tables.
  m.DivisionUsed.Fill(0);
  m.DivisionTeamCount.Fill(0);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    // Every team number is cleared, used or not, so nothing of a previously loaded league remains
    // in either table.
    League.LeagueTeams[t] = TeamRecord{};
    m.TeamMiscCache[t] = TeamMisc{};
    if (!InUse(t)) continue;
    const int d = DivisionOfTeamNumber(t);
    // A division outside 1 to 18 is not counted, which keeps the index within the two tables.
    if (d >= 1 && d <= 18) {
      m.DivisionUsed[d] = 1;
      ++m.DivisionTeamCount[d];
    }
  }
  // Step 11: the team grid's frame.
  int teams = 0;
  // The count sizes the team grid and, further down, the three player grids. Row 0 of the team
  // grid holds the titles, hence the extra row.
  for (int t = 1; t <= MaxTeamNumber; ++t) teams += InUse(t) ? 1 : 0;
  GridData& grid = SharedScreen.TeamGrid;
  grid = GridData(teams + 1, TeamGridCols);
  WriteTeamGridTitles(grid);

  BusyPointerScope busy;
  RecordFile teamFile(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
  // Step 13: the phase.
  m.StandingsPhase = 1;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    TeamRecord r;
    teamFile.ReadRecord(TeamFileRecordNumber(t), r);
    // An impossible record must not decide the phase. Only this local copy is changed; the team
    // scan reads the file again.
    if (r.Wins > 50 || r.Losses > 50 || r.Ties > 50) r.Wins = r.Losses = r.Ties = 0;
    if (r.Wins + r.Losses + r.Ties > 0) {
      // One team with a result moves the whole league to phase 2, so the scan can stop.
      m.StandingsPhase = 2;
      break;
    }
  }
  // Step 14.
  if (m.StandingsPhase == 1) LoadTeamDataSpecs();

  // Step 15: the team scan.
  RecordFile miscFile(Folders.LeagueFolder + TeamMiscFileName, TeamMiscRecordLength);
  int row = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!InUse(t)) continue;
    // Rows count only teams in use, so a row number is not a team number; column 0 keeps the team
    // number.
    ++row;
    TeamRecord& r = League.LeagueTeams[t];
    teamFile.ReadRecord(TeamFileRecordNumber(t), r);
    if (r.Wins + r.Losses + r.Ties > PerGameLimit) r.Wins = r.Losses = r.Ties = 0;
    int w = r.Wins, l = r.Losses, ti = r.Ties;
    // Before any result the standings show the real-life season. Those records were read and
    // cleaned by LoadTeamDataSpecs just above, so that call has to come first.
    if (m.StandingsPhase == 1) {
      const TeamMisc& real = League.TeamMiscRecords[t];
      w = real.RealWins;
      l = real.RealLosses;
      ti = real.RealTies;
    }
    grid.SetText(row, 0, std::to_string(t));
    grid.SetText(row, 1, PadField(r.LocationName, 15));
    grid.SetText(row, 2, std::to_string(w));
    grid.SetText(row, 3, std::to_string(l));
    grid.SetText(row, 4, std::to_string(ti));
    grid.SetText(row, 5, Format(NewsStandingsKey(w, l, ti, t, LeagueRules.RulesYear), "#######.#######"));
    grid.SetText(row, 6, std::to_string(DivisionOfTeamNumber(t)));
    TeamMisc& misc = m.TeamMiscCache[t];
    miscFile.ReadRecord(t, misc);
    grid.SetText(row, 7, std::to_string(misc.DivisionWins));
    grid.SetText(row, 8, std::to_string(misc.DivisionLosses));
    grid.SetText(row, 9, std::to_string(misc.DivisionTies));
    // Counts the league's own games, not the real-life record shown in phase 1, so a team that has
    // not played gets no per-game columns.
    const int games = r.Wins + r.Losses + r.Ties;
    if (games > 0 && games < PerGameLimit) WritePerGameColumns(grid, row, r, games);
    WriteYardsPerPlay(grid, row, r, games);
  }
  // Copied after the scan so that the cache receives the corrected records.
  for (int t = 1; t <= MaxTeamNumber; ++t) MainScreenTables.TeamRecordCache[t] = League.LeagueTeams[t];

  // Step 16: the statistics set.
  League.CurrentStatSet = 1;
  League.CurrentTeamSlot = 1;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const TeamRecord& r = League.LeagueTeams[t];
    if (InUse(t) && r.Wins + r.Losses + r.Ties > 0) League.CurrentStatSet = 2;
  }
  m.NewsStatSet = League.CurrentStatSet;

  // Steps 17 to 19: the player tables and grids.
  GridData& off = MainScreenTables.PlayerOffGrid;
  GridData& def = MainScreenTables.PlayerDefGrid;
  GridData& spe = m.PlayerSpeGrid;
  // Starting sizes by expected players per team, with row 0 spare. StartRow extends a grid that
  // proves too small, and the unused rows are cut at the end.
  off = GridData(50 * teams + 1, 30);
  def = GridData(40 * teams + 1, 20);
  spe = GridData(40 * teams + 1, 20);
  for (GridData* g : {&off, &def, &spe}) g->FixedRows = g->FixedCols = 0;
  auto& ids = MainScreenTables.LeaguePlayerIds;
  auto& stats = MainScreenTables.LeaguePlayerStats;
  auto& names = MainScreenTables.LeaguePlayerListNames;
  // Entry 0 is a blank in all seven lists, so player indexes start at 1 and the same index fits
  // every list.
  ids.assign(1, PlayerIdentity{});
  stats.assign(1, PlayerSeasonStats{});
  names.assign(1, std::string());
  m.LeaguePlayerRealStats.assign(1, PlayerSeasonStats{});
  m.LeaguePlayerPhotoFiles.assign(1, std::string());
  m.LeaguePlayerGivenNames.assign(1, std::string());
  m.NewsPlayerTraits.assign(1, PlayerTraits{});
  int offLast = 0, defLast = 0, speLast = 0;
  const PlayerRecordKind setKind = m.StandingsPhase == 1 ? PlayerRecordKind::RealStats : PlayerRecordKind::ReplayStats;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!InUse(t)) continue;
    // The record layout of a roster file depends on this word, so the team scan must already have
    // filled LeagueTeams.
    const int format = League.LeagueTeams[t].FormatWord;
    const bool college = Trim(League.LeagueTeams[t].TeamType) == "C";
    RecordFile roster(Folders.LeagueFolder + RosterFileName(t), RosterRecordLength);
    for (int slot = 1; slot <= RosterSize; ++slot) {
      // Each slot takes an index even when it is empty: slot s of the k-th team in use is player
      // (k - 1) x RosterSize + s. All lists must therefore grow once per slot.
      const long i = static_cast<long>(ids.size());
      PlayerIdentity id;
      roster.ReadRecord(RosterRecordNumber(format, slot, PlayerRecordKind::Identity), id);
      PlayerSeasonStats line, real;
      PlayerRatings ratings;
      // A slot whose identity names another team is not this team's player. Its other records are
      // not read and stay at their defaults, but it still takes its place in the lists.
      const bool own = id.TeamNumber == t;
      if (own) {
        // A record number of 0 or less means there is nothing to read for that kind, and the
        // default record stands.
        if (const int64_t n = RosterRecordNumber(format, slot, setKind); n > 0) roster.ReadRecord(n, line);
        if (const int64_t n = RosterRecordNumber(format, slot, PlayerRecordKind::RealStats); n > 0) roster.ReadRecord(n, real);
        if (const int64_t n = RosterRecordNumber(format, slot, PlayerRecordKind::Ratings); n > 0) roster.ReadRecord(n, ratings);
      }
      PlayerTraits traits;
      if (own)
        if (const int64_t n = RosterRecordNumber(format, slot, PlayerRecordKind::Traits); n > 0) roster.ReadRecord(n, traits);
      const auto [surname, given] = SplitName(id.FullName);
      ids.push_back(id);
      stats.push_back(line);
      names.push_back(surname);
      m.LeaguePlayerRealStats.push_back(real);
      m.LeaguePlayerPhotoFiles.push_back(ratings.PhotoFile);
      m.LeaguePlayerGivenNames.push_back(given);
      m.NewsPlayerTraits.push_back(traits);
      // A player without games keeps his list entries but gets no grid row.
      if (!own || line.Games == 0) continue;
      // Pointing into the lists is sound here because they do not grow again until the next slot.
      const PlayerRow p{i, t, QualifyingGames(real, t), &names.back(), Trim(ratings.PhotoFile)};
      PlayerSeasonStats& s = stats.back();
      // Corrected in the stored line itself, before the net punting average subtracts it; a
      // negative value would raise that average.
      if (s.PuntReturnYardsAllowed < 0) s.PuntReturnYardsAllowed = 0;
      // One figure of a group is enough, and the groups do not exclude each other: a player who
      // rushes, tackles and returns kicks gets a row in all three grids.
      const bool offence = s.PassAttempts > 0 || s.RushAttempts > 0 || s.Receptions != 0 || s.Fumbles != 0 ||
                           s.FumbleTouchdowns != 0 || s.InterceptionTouchdowns != 0 || s.KickReturnTouchdowns != 0 ||
                           s.PuntReturnTouchdowns != 0 || s.ReceivingTouchdowns != 0 || s.RushTouchdowns != 0 ||
                           s.TwoPointConversions != 0;
      const bool defence = s.Hurries != 0 || s.Tackles != 0 || s.PassesDeflected != 0 || s.Stuffs != 0 ||
                           s.Sacks != 0 || s.Interceptions != 0 || s.FumblesRecovered != 0;
      const bool special = s.ExtraPointsAttempted != 0 || s.KickReturns != 0 || s.FieldGoalsAttempted != 0 ||
                           s.Punts != 0 || s.PuntReturns > 0;
      if (offence) AddOffenseRow(off, offLast, p, s, college);
      if (defence) {
        AddDefenseRow(def, defLast, p, s);
        // Backs covering enough passes in the league's own season get their completion ratio.
        const int targets = traits.DefenseCountB[0];
        // More than two passes a game are needed, so at least 33 over 16 games. The ratio replaces
        // the "9999" in the row just added, which is why this must follow AddDefenseRow directly.
        if (m.StandingsPhase == 2 && IsOneOf(Trim(id.DefensePosition), {"CB", "DB", "S"}) && targets > 2 * p.games)
          def.SetText(defLast, 15, Format(static_cast<double>(traits.DefenseCountC[0]) / targets, "###.000"));
      }
      if (special) AddSpecialRow(spe, speLast, p, s);
    }
  }
  // The counters hold the last row written, so one more row keeps row 0. A grid without players
  // shrinks to that single row.
  off.SetRows(offLast + 1);
  def.SetRows(defLast + 1);
  spe.SetRows(speLast + 1);
}

}  // namespace gv
