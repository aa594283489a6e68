// The database window's grid build over gathered players held in memory: the team, group,
// year, name and college filters, the optional columns and their widths, the statistics and
// rating reports with their minimums and derived figures, the table corrections and Combo
// Search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "league/EraTable.h"
#include "history/CorrectionTables.h"
#include "history/DatabaseReports.h"
#include "history/DatabaseWindow.h"
#include "league/Edition.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "history/DatabaseGathering.h"
#include "mainwindow/MainScreenState.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {
namespace {

// Report numbers as ReportIndex takes them, counted from 0 in the order of DatabaseReportTexts.
// The numbering has gaps, so each value is written out; an entry added without one would take the
// previous number plus 1.
enum Report {
  Rushing = 0,
  Receiving = 1,
  Passing = 2,
  PuntReturns = 4,
  Punting = 6,
  Kicking = 7,
  Tackles = 10,
  Scoring = 11,
  DefensiveRating = 13,
  BlockingRating = 14,
  SkillRatings = 15,
  RosterInfo = 16,
  ExpandedRushing = 17,
  ExpandedPassing = 19,
  ExpandedDefense = 20,
  Penalties = 22,
  BioInfo = 23,
};

// The team entries of the fixture's team list, in list order.
const std::vector<int> ListedTeams = {9, 17, 50};

// Tests put players in with Add, set window choices, build with Show or DatabaseRefreshClick and
// read the grid back through Listed and Cell. The state lives in globals, so SetUp has to clear
// what an earlier test changed.
class DatabaseGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessServices();
    // The passing qualifiers read the era table, so it has to be loaded before such a grid is
    // built.
    LoadLeagueEraTable();
    BuildRouteRangeCodes();
    DatabasePlayers = DatabasePlayersState{};
    Corrections.Coverage2017.clear();
    Corrections.Receiver2011.clear();
    LeagueRules = LeagueRulesRecord{};
    ProgramSettings.PassingColumnOrder = 0;
    League.CurrentStatSet = 1;
    League.CurrentTeamSlot = 1;
    League.SlotTeam[1] = TeamRecord{};
    for (int t = 1; t <= MaxTeamNumber; ++t) League.LeagueTeams[t] = TeamRecord{};
    SharedScreen.DatabaseViewState = DatabaseViewDraw;
    DatabaseWindowState& w = DatabaseWindow;
    w = DatabaseWindowState{};
    w.SkipDataBase = 0;
    w.FreeAgentCheck = true;
    // The order fixes the indexes: 0 is all teams, 1 to 3 the teams, 4 to 21 the eighteen
    // divisions and 22 the free agents. With n teams, division d is n + d and the free agents n +
    // 19.
    w.TeamList = {"All Teams", "Nine", "Seventeen", "Fifty"};
    for (int d = 1; d <= 18; ++d) w.TeamList.push_back("Div:" + std::to_string(d));
    w.TeamList.push_back("Free Agents Only");
    // Entry i of the team list, from 1, stands for TeamNumbers[i - 1], so index 2 is team 17. The
    // two lists must keep the same order.
    w.TeamNumbers = ListedTeams;
  }
  void TearDown() override {
    // The state is shared by the whole test program, so later tests must not meet these players or
    // corrections.
    DatabasePlayers = DatabasePlayersState{};
    Corrections.Coverage2017.clear();
    Corrections.Receiver2011.clear();
    LeagueRules = LeagueRulesRecord{};
    ProgramSettings.PassingColumnOrder = 0;
  }

  // Adds a gathered player and returns his entry (from 1).
  static long Add(const std::string& name, int team, const std::string& off, const std::string& def = "",
                  const std::string& spe = "", int year = 1990) {
    // Each per-player array filled here grows by one, so one entry number finds the same player in
    // all of them. Leaving one out of a call would shift its later entries against the others.
    DatabasePlayersState& d = DatabasePlayers;
    PlayerIdentity id;
    id.FullName = PadField(name, 20);
    id.TeamNumber = static_cast<uint8_t>(team);
    id.OffensePosition = PadField(off, 5);
    id.DefensePosition = PadField(def, 5);
    id.SpecialTeamsPosition = PadField(spe, 5);
    id.PenaltyLetter = "B";
    d.LeaguePlayerIds.push_back(id);
    PlayerSeasonStats real;
    real.SeasonYearOffset = static_cast<uint8_t>(year - 1850);
    real.Games = 16;
    d.RealStats.push_back(real);
    d.ReplayStats.push_back(PlayerSeasonStats{});
    d.LeaguePlayerExtraStats.push_back(PlayerExtraStats{});
    d.LeaguePlayerStatArrays.push_back(PlayerStatArrays{});
    d.LeaguePlayerRatings.push_back(PlayerRatings{});
    d.LeaguePlayerTraits.push_back(PlayerTraits{});
    d.DatabasePlayerUsage.push_back(PlayerUsage{});
    // A free agent has 255 in his record but DatabaseFreeAgentTeam in the team array; other
    // players keep their number in both. Abbreviations are made up as T9 or T17, which the prefix
    // filter test relies on.
    d.PlayerTeamAbbreviations.push_back(team == 255 ? "OLD*" : "T" + std::to_string(team));
    d.LeaguePlayerTeam.push_back(team == 255 ? DatabaseFreeAgentTeam : team);
    return d.LeaguePlayerCount();
  }
  static std::size_t E(long p) { return static_cast<std::size_t>(p - 1); }
  // These return references into arrays that Add extends, and growth may move the elements, so
  // take the reference again after an Add.
  static PlayerIdentity& Id(long p) { return DatabasePlayers.LeaguePlayerIds[E(p)]; }
  static PlayerSeasonStats& Real(long p) { return DatabasePlayers.RealStats[E(p)]; }
  static PlayerSeasonStats& Replay(long p) { return DatabasePlayers.ReplayStats[E(p)]; }
  static PlayerRatings& Ratings(long p) { return DatabasePlayers.LeaguePlayerRatings[E(p)]; }
  static PlayerTraits& Traits(long p) { return DatabasePlayers.LeaguePlayerTraits[E(p)]; }
  static PlayerUsage& Usage(long p) { return DatabasePlayers.DatabasePlayerUsage[E(p)]; }
  static PlayerExtraStats& Extra(long p) { return DatabasePlayers.LeaguePlayerExtraStats[E(p)]; }

  static GridData& G() { return DatabaseWindow.Grid; }
  static void Show(int report) {
    DatabaseWindow.ReportIndex = report;
    DisplayDatabaseGrid();
  }
  // The players listed, smallest entry first.
  static std::vector<long> Listed() {
    // The last column, of width 0, holds each row's entry number, and row 0 is the heading.
    // Sorting leaves the grid's own order out of the comparison.
    std::vector<long> out;
    for (int r = 1; r < G().Rows(); ++r) out.push_back(std::stol(G().Text(r, G().Cols() - 1)));
    std::sort(out.begin(), out.end());
    return out;
  }
  // The column whose trimmed heading is `heading` (the n-th such, from 1); -1 none.
  static int Column(const std::string& heading, int nth = 1) {
    // The count goes down only on a matching heading, because && stops before it otherwise; nth =
    // 2 passes over the first match and returns the second.
    for (int c = 0; c < G().Cols(); ++c)
      if (Trim(G().Text(0, c)) == heading && --nth == 0) return c;
    return -1;
  }
  static int RowOf(long p) {
    for (int r = 1; r < G().Rows(); ++r)
      if (G().Text(r, G().Cols() - 1) == std::to_string(p)) return r;
    return -1;
  }
  static std::string Cell(long p, const std::string& heading, int nth = 1) {
    const int r = RowOf(p), c = Column(heading, nth);
    // EXPECT is used since ASSERT cannot stand in a function that returns a value. The stand-by
    // text returned on a miss keeps G().Text from being asked for row or column -1.
    EXPECT_GE(r, 1) << "player " << p << " not listed";
    EXPECT_GE(c, 0) << "no column " << heading;
    return r >= 1 && c >= 0 ? G().Text(r, c) : std::string("<none>");
  }
};

TEST_F(DatabaseGridTest, EveryReportOfTheListHasItsDefinitionWithMatchingMinimums) {
  for (int r = 0; r < DatabaseReportCount; ++r) {
    const std::string text = DatabaseReportTexts()[static_cast<std::size_t>(r)];
    SCOPED_TRACE(text);
    const DatabaseReportDefinition* d = FindDatabaseReport(UCase(text));
    ASSERT_NE(d, nullptr);
    // A list with a single entry offers no choice, so a report has a minimum test exactly when its
    // list has more than one.
    EXPECT_EQ(d->Minimum != nullptr, DatabaseMinimumList(r).size() > 1);
    const long p = Add("Every,Report", 9, "RB");
    PlayerIdentity& id = Id(p);
    DatabasePlayerView v{p,           id,        Real(p),        Real(p), Extra(p), Ratings(p), Traits(p),
                         Usage(p),    1};
    // Cells and headings are paired by position; a missing cell would put later figures under the
    // wrong heading.
    EXPECT_EQ(DatabaseReportCells(*d, v).size(), d->Headings.size());
  }
  EXPECT_EQ(FindDatabaseReport("PASSING")->Headings.size(), 12u);
  EXPECT_EQ(FindDatabaseReport("EXPANDED PASSING")->Headings.size(), 15u);
  EXPECT_EQ(FindDatabaseReport("RUSHING & RECEIVING"), nullptr);
}

TEST_F(DatabaseGridTest, TeamDivisionAndFreeAgentChoices) {
  const long nine = Add("Nine,Ned", 9, "QB");
  const long seventeen = Add("Seventeen,Sid", 17, "", "CB");
  const long fifty = Add("Fifty,Fay", 50, "", "", "K");
  const long agent = Add("Agent,Al", 255, "WR");
  Add("Nobody,Ned", 9, "", "", "");  // no position at all: never listed
  // n is 3, so division 4 is index 7 and the free agents index 22. That last choice shows the
  // agent even with the box unticked.
  const int n = static_cast<int>(ListedTeams.size());
  struct Case {
    const char* what;
    int team;
    bool freeAgents;
    std::vector<long> listed;
  };
  for (const Case& c : {Case{"all teams", 0, true, {nine, seventeen, fifty, agent}},
                        Case{"all teams without free agents", 0, false, {nine, seventeen, fifty}},
                        Case{"one team", 2, true, {seventeen}},
                        Case{"division 4 holds team 9", n + 4, true, {nine}},
                        Case{"division 2 holds team 17", n + 2, true, {seventeen}},
                        Case{"division 7 holds team 50", n + 7, true, {fifty}},
                        Case{"division 1 holds none", n + 1, true, {}},
                        Case{"free agents only, box unticked", n + 19, false, {agent}}}) {
    SCOPED_TRACE(c.what);
    DatabaseWindow.TeamIndex = c.team;
    DatabaseWindow.FreeAgentCheck = c.freeAgents;
    Show(RosterInfo);
    EXPECT_EQ(Listed(), c.listed);
  }
  // Divisions do not follow the team numbers in order: team 9 is in 4 but 17 in 2. Teams 60 and 61
  // lie on either side of a border, and 255, the free agents' number, belongs to no division.
  EXPECT_EQ(DatabaseDivisionOfTeam(8), 1);
  EXPECT_EQ(DatabaseDivisionOfTeam(48), 6);
  EXPECT_EQ(DatabaseDivisionOfTeam(60), 7);
  EXPECT_EQ(DatabaseDivisionOfTeam(61), 8);
  EXPECT_EQ(DatabaseDivisionOfTeam(192), 18);
  EXPECT_EQ(DatabaseDivisionOfTeam(255), 0);
}

TEST_F(DatabaseGridTest, GroupYearNameAbbreviationAndCollegeFilters) {
  const long p1989 = Add("Baker,Bo", 9, "RB", "", "", 1989);
  const long p1990 = Add("Baxter,Cy", 9, "G", "", "", 1990);
  // The blank after Bak matters to the name filter: Baker and Bak Ray both begin with bAK, but
  // only this one matches once the blank is typed too.
  const long p1999 = Add("Bak Ray,Al", 17, "", "DT", "", 1999);
  const long p2000 = Add("Cole,Di", 17, "", "", "KR", 2000);
  Usage(p1990).College = PadField("Tolvenmark State", 30);
  Id(p2000).LongSnapper = 1;
  struct Case {
    const char* what;
    std::string group, first, last, name, abbrev, college;
    std::vector<long> listed;
  };
  // Both year bounds include their own year, and an empty field sets no limit. The abbreviation
  // filter works on T9 and T17, so t1 finds only team 17's players.
  for (const Case& c : {
           Case{"years 1990 to 1999", "", "1990", "1999", "", "", "", {p1990, p1999}},
           Case{"1869 sets no lower bound", "", "1869", "1999", "", "", "", {p1989, p1990, p1999}},
           Case{"letters set no lower bound", "", "abc", "1990", "", "", "", {p1989, p1990}},
           Case{"2101 sets no upper bound", "", "1999", "2101", "", "", "", {p1999, p2000}},
           Case{"a surname start in other case", "", "", "", "bAK", "", "", {p1989, p1999}},
           Case{"a blank in the name text", "", "", "", "Bak ", "", "", {p1999}},
           Case{"an abbreviation prefix", "", "", "", "", "t1", "", {p2000, p1999}},
           Case{"a college in other case", "", "", "", "", "", "TOLVENMARK STATE", {p1990}},
           Case{"a college prefix finds nobody", "", "", "", "", "", "Tolvenmark", {}},
           Case{"offensive linemen", "Offensive Linemen", "", "", "", "", "", {p1990}},
           Case{"running backs", "RB", "", "", "", "", "", {p1989}},
           Case{"defensive linemen", "Defensive Linemen", "", "", "", "", "", {p1999}},
           Case{"kick returners", "KR", "", "", "", "", "", {p2000}},
           Case{"long snappers", "Long Snappers", "", "", "", "", "", {p2000}},
       }) {
    SCOPED_TRACE(c.what);
    DatabaseWindowState& w = DatabaseWindow;
    const auto& groups = DatabasePositionTexts();
    // The index is searched by text so that it follows the list's order; a text not in the list
    // would give an index one past its end.
    w.PositionIndex = c.group.empty() ? 0
                                      : static_cast<int>(std::find(groups.begin(), groups.end(), c.group) - groups.begin());
    w.FirstYearText = c.first;
    w.LastYearText = c.last;
    w.SearchText = c.name;
    w.AbbrevText = c.abbrev;
    w.CollegeText = c.college;
    Show(BioInfo);
    std::vector<long> expected = c.listed;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listed(), expected);
  }
}

TEST_F(DatabaseGridTest, ValueContractAndFumbleColumns) {
  const long p = Add("Able,Al", 9, "QB");
  Real(p).PassAttempts = 10;
  Real(p).Fumbles = 3;
  // Salaries count in thousands here: 1250 shows as 1,250,000 under Value, while the hidden ***
  // column keeps the plain 1250.
  Id(p).Salary = 1250;
  Ratings(p).Contract = "3Y-NEG";
  const long unpaid = Add("Zero,Zed", 9, "QB");
  Real(unpaid).PassAttempts = 5;
  Id(unpaid).Salary = -40;
  DatabaseWindowState& w = DatabaseWindow;
  w.ValueCheck = true;
  w.ContractInfoCheck = true;
  w.FumbleCheck = true;
  Show(Passing);
  EXPECT_EQ(Cell(p, "Value"), "1,250,000");
  EXPECT_EQ(Cell(p, "***"), "1250");
  EXPECT_EQ(Cell(p, "Fmb"), "3");
  EXPECT_EQ(Cell(p, "Contract"), "3Y-NEG");
  EXPECT_EQ(w.ContractColumn, Column("Contract"));
  // A negative salary is set to 0 in the table, and 0 shows as 0.
  EXPECT_EQ(Cell(unpaid, "Value"), "0");
  EXPECT_EQ(Id(unpaid).Salary, 0);
  // The trailing columns in order, the index column last.
  EXPECT_EQ(Column("Fmb") + 1, Column("Contract"));
  EXPECT_EQ(Column("Contract") + 1, Column("Value"));
  EXPECT_EQ(Column("Value") + 1, Column("***"));
  // The index column has no heading, so it is found by being last; Listed and RowOf depend on
  // that.
  EXPECT_EQ(G().Text(0, G().Cols() - 1), "");
  EXPECT_EQ(G().ColWidth(Column("Contract")), 900);
  EXPECT_EQ(G().ColWidth(Column("Value")), 1050);
  EXPECT_EQ(G().ColWidth(Column("***")), 0);
  EXPECT_EQ(G().ColWidth(G().Cols() - 1), 0);

  // The widths follow the grid's width.
  w.GridWidthTwips = 6690;
  Show(Passing);
  // At 6690 twips the contract column is half its earlier width, 450 instead of 900.
  EXPECT_EQ(G().ColWidth(Column("Contract")), 450);
  EXPECT_EQ(G().ColWidth(1), 1000);
  EXPECT_EQ(G().ColWidth(Column("Int")), 295);

  // The value of the salary as entered.
  LeagueRules.SalaryValue = 1;
  // SalaryCopy is shown as it stands under rule 1, without the factor of 1,000; rule 2 leaves the
  // cell blank.
  Usage(p).SalaryCopy = 2500;
  Show(Passing);
  EXPECT_EQ(Cell(p, "Value"), "2,500");
  LeagueRules.SalaryValue = 2;
  Show(Passing);
  EXPECT_EQ(Cell(p, "Value"), "");

  Real(p).Tackles = 4;
  Show(Tackles);
  // The fumble box is still ticked, but this report has no such column, while the contract column
  // stays.
  EXPECT_EQ(Column("Fmb"), -1);
  EXPECT_GE(Column("Contract"), 0);
}

TEST_F(DatabaseGridTest, HeadingsOnlyBuildBeforeTheFirstRefresh) {
  Add("Able,Al", 9, "QB");
  DatabaseWindow.SkipDataBase = 1;
  DatabaseWindow.ContractInfoCheck = true;
  DatabaseWindow.GridWidthTwips = 6690;
  Show(Passing);
  EXPECT_EQ(G().Rows(), 1);
  EXPECT_EQ(G().Text(0, 1), "Passing");
  EXPECT_EQ(G().Text(0, 3), " Cmp");
  // Unscaled: the widths as the report states them.
  EXPECT_EQ(G().ColWidth(Column("Contract")), 900);
  // The grid is as narrow as in the test above, where widths shrink, but a build of headings alone
  // does not scale them.
  EXPECT_EQ(G().ColWidth(Column("Rate")), 530);
  EXPECT_EQ(G().ColWidth(0), 500);
  EXPECT_EQ(G().BackColorFixed, 0);
  EXPECT_EQ(G().ForeColorFixed, 0xFFFFFF);
}

TEST_F(DatabaseGridTest, RushingListsOnlyRunnersAndExpandedRushingEveryone) {
  const long none = Add("None,No", 9, "RB");
  const long many = Add("Many,Mo", 9, "RB");
  const long some = Add("Some,So", 9, "RB");
  // 999 attempts are still listed by the plain report; 1000 are left out, and so is a player with
  // none.
  Real(many).RushAttempts = 1000;
  Real(some).RushAttempts = 999;
  Real(some).RushYards = 4500;
  Show(Rushing);
  EXPECT_EQ(Listed(), (std::vector<long>{some}));
  EXPECT_EQ(Cell(some, "Avg"), "4.5");
  Show(ExpandedRushing);
  EXPECT_EQ(Listed(), (std::vector<long>{none, many, some}));
  EXPECT_EQ(Cell(none, "Avg"), "0.0");
}

TEST_F(DatabaseGridTest, PassingQualifiersFollowTheEraGamesOrTheTeamRecord) {
  // The games come from the same table the report reads, so the thresholds below hold whatever it
  // contains.
  const int games1977 = EraValue(Era.EraGamesPerSeason, 1, 1977);
  const int games1978 = EraValue(Era.EraGamesPerSeason, 1, 1978);
  ASSERT_GT(games1977, 0);
  ASSERT_GT(games1978, 0);
  const long at1977 = Add("At,Seventy", 9, "QB", "", "", 1977);
  const long short1977 = Add("Short,Seventy", 9, "QB", "", "", 1977);
  const long at1978 = Add("At,Eighty", 9, "QB", "", "", 1978);
  const long short1978 = Add("Short,Eighty", 9, "QB", "", "", 1978);
  // Twelve attempts a game qualify in 1977 and fourteen in 1978; each short player is one attempt
  // below, which pins the comparison as "at least".
  Real(at1977).PassAttempts = static_cast<int16_t>(12 * games1977);
  Real(short1977).PassAttempts = static_cast<int16_t>(12 * games1977 - 1);
  Real(at1978).PassAttempts = static_cast<int16_t>(14 * games1978);
  Real(short1978).PassAttempts = static_cast<int16_t>(14 * games1978 - 1);
  DatabaseWindow.MinIndex = 1;  // "Qualifiers"
  Show(Passing);
  EXPECT_EQ(Listed(), (std::vector<long>{at1977, at1978}));

  // "Replay": the games of his team's record, 14 a game from 1978 on.
  League.LeagueTeams[9].Wins = 6;
  // 6 + 3 + 1 = 10 games, times 14 gives 140, so 140 qualifies and 139 does not. The 1977 players
  // have no replay attempts and drop out.
  League.LeagueTeams[9].Losses = 3;
  League.LeagueTeams[9].Ties = 1;
  Replay(at1978).PassAttempts = 140;
  Replay(short1978).PassAttempts = 139;
  const long agent = Add("Agent,Al", 255, "QB", "", "", 1978);
  Replay(agent).PassAttempts = 1;  // a free agent is measured against no games
  League.CurrentStatSet = 2;
  Show(Passing);
  EXPECT_EQ(Listed(), (std::vector<long>{at1978, agent}));

  // A season before the era table's first year takes that year's games.
  League.CurrentStatSet = 1;
  const long early = Add("Early,Ed", 9, "QB", "", "", 1910);
  // The rate is 10 attempts a game for this early season, not the 12 of 1977.
  Real(early).PassAttempts = static_cast<int16_t>(10 * EraValue(Era.EraGamesPerSeason, 1, 1919));
  const long earlyShort = Add("Early,Short", 9, "QB", "", "", 1910);
  Real(earlyShort).PassAttempts = Real(early).PassAttempts - 1;
  Show(Passing);
  // The agent has attempts only in the replay set, so he is gone again.
  EXPECT_EQ(Listed(), (std::vector<long>{at1977, at1978, early}));

  // The numbered entries demand the number they name.
  DatabaseWindow.MinIndex = 3;  // "100 Attempts"
  Real(short1977).PassAttempts = 100;
  Real(short1978).PassAttempts = 99;
  Show(Passing);
  const auto listed = Listed();
  EXPECT_TRUE(std::find(listed.begin(), listed.end(), short1977) != listed.end());
  EXPECT_TRUE(std::find(listed.begin(), listed.end(), short1978) == listed.end());
}

TEST_F(DatabaseGridTest, PasserRatingAndRatios) {
  const long perfect = Add("Ten,Ten", 9, "QB");
  // Ten of ten for no yards: the completion and interception parts are both held at their most,
  // 2.375, the yards part is held at 0, and touchdowns give 0. 4.75 / 6 x 100 = 79.2.
  Real(perfect).PassAttempts = 10;
  Real(perfect).PassCompletions = 10;
  const long typical = Add("Typical,Ty", 9, "QB");
  auto& t = Real(typical);
  // The four parts of the rating are 1.5, 1.0, 1.0 and 1.625, together 5.125; 5.125 / 6 x 100 =
  // 85.4.
  t.PassAttempts = 100;
  t.PassCompletions = 60;
  t.PassYards = 700;
  t.PassTouchdowns = 5;
  t.PassInterceptions = 3;
  const long missed = Add("Missed,Mo", 9, "QB");
  Real(missed).PassAttempts = 7;
  Real(missed).PassYards = 30;  // a damaged line: yards without a completion
  Show(Passing);
  EXPECT_EQ(Cell(perfect, "Rate"), "79.2");
  EXPECT_EQ(Cell(typical, "Rate"), "85.4");
  EXPECT_EQ(Cell(typical, "C%"), "60.0");
  EXPECT_EQ(Cell(typical, "Int%"), "3.0");
  // 30 yards on 7 attempts would be 4.3, but without a completion both averages are shown as 0.0.
  EXPECT_EQ(Cell(missed, "Yd/A"), "0.0");
  EXPECT_EQ(Cell(missed, "Yd/C"), "0.0");
  EXPECT_EQ(G().ColWidth(4), 650);  // the second passing column

  // A college team's passer is rated by the efficiency formula.
  League.LeagueTeams[9].TeamType = "C";
  Show(Passing);
  // (8.4 x 700 + 330 x 5 + 100 x 60 - 200 x 3) / 100 = 129.3.
  EXPECT_EQ(Cell(typical, "Rate"), "129.3");

  // Attempts before completions.
  ProgramSettings.PassingColumnOrder = 1;
  Show(Passing);
  EXPECT_EQ(G().Text(0, 3), "    Att");
  EXPECT_EQ(G().Text(0, 4), " Cmp");
  EXPECT_EQ(Cell(typical, "Att"), "100");
  // The figures have to move with their headings; column 3 held the completions before.
  EXPECT_EQ(G().Text(RowOf(typical), 3), "100");
}

TEST_F(DatabaseGridTest, StatisticsReportCells) {
  const long p = Add("Many,Stats", 9, "K", "", "K");
  auto& s = Real(p);
  // The expected points are 20 x 3 + 30 = 90 for kicking; Scoring adds 6 for the touchdown and 2
  // each for the safety and the conversion, giving 100.
  s.FieldGoalsMade = 20;
  s.FieldGoalsAttempted = 25;
  s.ExtraPointsMade = 30;
  s.ExtraPointsAttempted = 32;
  s.RushTouchdowns = 1;
  s.Safeties = 1;
  s.TwoPointConversions = 1;
  // The average is 180 / 4 = 45.0. Net takes off the 20 return yards and 20 for the touchback: 140
  // / 4 = 35.0.
  s.Punts = 4;
  s.PuntYards = 180;
  s.PuntReturnYardsAllowed = 20;
  s.PuntTouchbacks = 1;
  s.Tackles = 2;
  struct Case {
    int report;
    const char* heading;
    std::string cell;
  };
  // Ply, Blz% and Pen are expected blank, not 0, under the real statistics; their counts appear
  // after the switch to the replay set below.
  for (const Case& c : {Case{Kicking, "Pts", "90"}, Case{Kicking, "FG%", "80.0"}, Case{Kicking, "XP%", "93.8"},
                        Case{Kicking, "40%", "0.0"}, Case{Scoring, "Pts", "100"}, Case{Scoring, "TD", "1"},
                        Case{Punting, "Avg", "45.0"}, Case{Punting, "Net", "35.0"},
                        Case{ExpandedDefense, "Tkl", "2"}, Case{ExpandedDefense, "Ply", ""},
                        Case{ExpandedDefense, "Blz%", ""}, Case{Penalties, "Pen", ""}}) {
    SCOPED_TRACE(std::to_string(c.report) + " " + c.heading);
    Show(c.report);
    EXPECT_EQ(Cell(p, c.heading), c.cell);
  }
  // The league-season counts show under "Replay".
  League.CurrentStatSet = 2;
  Traits(p).PlaysOnDefense[0] = 40;
  Traits(p).Blitzes[0] = 10;
  Extra(p).Penalties = 2;
  Show(ExpandedDefense);
  EXPECT_EQ(Cell(p, "Ply"), "40");
  EXPECT_EQ(Cell(p, "Blz%"), "25.0");
  Show(Penalties);
  EXPECT_EQ(Cell(p, "Pen"), "2");
  // The punt-return statistics test reads the chosen set.
  Show(PuntReturns);
  EXPECT_EQ(Listed(), (std::vector<long>{}));
}

TEST_F(DatabaseGridTest, RatingReportsTenPlusAndBlockingAverages) {
  const long d = Add("Big,Dee", 9, "", "DT");
  auto& r = Ratings(d);
  // An 11 is shown as 10+ in the total, run and pass columns but as 11 under Rush; Roster Info
  // shortens only the total.
  r.OverallDefense = r.RunDefense = r.PassDefense = r.PassRush = 11;
  Traits(d).Durability = 7;
  Traits(d).DurabilityTrend = 'e';
  Show(DefensiveRating);
  EXPECT_EQ(Cell(d, "Tot"), "10+");
  EXPECT_EQ(Cell(d, "Run"), "10+");
  EXPECT_EQ(Cell(d, "Pass"), "10+");
  EXPECT_EQ(Cell(d, "Rush"), "11");
  EXPECT_EQ(Cell(d, "Dur"), "7+ ");
  EXPECT_EQ(Cell(d, "Pen"), "   B");
  Show(RosterInfo);
  EXPECT_EQ(Cell(d, "Def", 2), "10+");
  EXPECT_EQ(Cell(d, "Run"), "11");
  EXPECT_EQ(Cell(d, "Pass"), "11");
  EXPECT_EQ(Cell(d, "Rush"), "11");

  const long up = Add("Up,Ward", 9, "G");
  // The total is the mean, with halves going to the even number: 7.5 gives 8, 6.5 gives 6. A
  // minimum of 7 therefore keeps this player and the one with 7 and 7.
  Ratings(up).RunBlocking = 7;
  Ratings(up).PassBlocking = 8;
  const long down = Add("Down,Ward", 9, "G");
  Ratings(down).RunBlocking = 6;
  Ratings(down).PassBlocking = 7;
  const long split = Add("Split,Sam", 9, "T");
  Ratings(split).RunBlocking = 7;
  Ratings(split).PassBlocking = 6;
  const long even = Add("Even,Ev", 9, "T");
  Ratings(even).RunBlocking = 7;
  Ratings(even).PassBlocking = 7;
  Show(BlockingRating);
  EXPECT_EQ(Cell(up, "Tot"), "8");
  EXPECT_EQ(Cell(down, "Tot"), "6");
  DatabaseWindow.MinIndex = 7;  // "7 Points"
  Show(BlockingRating);
  EXPECT_EQ(Listed(), (std::vector<long>{up, even}));

  // Hidden real statistics list nobody in the rating reports.
  LeagueRules.HideRealStats = 1;
  // The minimum is taken off again so that it cannot be what empties the grids below.
  DatabaseWindow.MinIndex = 0;
  for (int report : {BlockingRating, DefensiveRating, SkillRatings, RosterInfo}) {
    Show(report);
    EXPECT_EQ(G().Rows(), 1) << report;
  }
}

TEST_F(DatabaseGridTest, SkillFiguresRouteRangeAndEraYears) {
  const long back = Add("Back,Bo", 9, "RB");
  // 100 yards a catch and a rating of 9 still leave the back at S, while the receiver without a
  // catch gets SM, so the code does not follow the figures alone.
  Real(back).Receptions = 4;
  Real(back).ReceivingYards = 400;
  Real(back).ReceivingLong = 90;
  Ratings(back).ReceivingRating = 9;
  const long wide = Add("Wide,Wy", 9, "WR");
  DatabaseWindow.PositionIndex = 3;  // "Skill Players"
  Show(SkillRatings);
  EXPECT_EQ(Cell(back, "Route"), " S");
  EXPECT_EQ(Cell(wide, "Route"), " SM");
  EXPECT_EQ(Cell(wide, "RAC"), "0");
  EXPECT_EQ(Cell(wide, "Avg", 2), "0.0");

  // Carries a game decide the workload and bound the key.
  PlayerIdentity rb;
  rb.OffensePosition = "RB";
  PlayerRatings ratings;
  PlayerSeasonStats heavy;
  heavy.SeasonYearOffset = 2000 - 1850;
  heavy.Games = 10;
  // 20 carries a game against 5 in the lighter copy, which is otherwise the same; only the heavier
  // load gives a workload above 0.
  heavy.RushAttempts = 200;
  const SkillFigures h = ComputeSkillFigures(rb, heavy, ratings);
  EXPECT_GT(h.Workload, 0.1);
  EXPECT_GE(h.RushKey, -3.0);
  EXPECT_LE(h.RushKey, -0.5);
  PlayerSeasonStats light = heavy;
  light.RushAttempts = 50;
  const SkillFigures l = ComputeSkillFigures(rb, light, ratings);
  EXPECT_EQ(l.Workload, 0);
  EXPECT_LE(l.RushKey, -2.5);

  // A season outside 1920-2050 reads 2011 for the rushing figures and 2008 for the catches.
  PlayerIdentity wr;
  wr.OffensePosition = "WR";
  PlayerRatings catcher;
  catcher.ReceivingRating = 8;
  PlayerSeasonStats line;
  line.Games = 10;
  line.RushAttempts = 120;
  line.Receptions = 50;
  line.ReceivingYards = 700;
  line.ReceivingLong = 45;
  line.ReceivingTouchdowns = 6;
  // The lambda captures by reference, so the changes to catcher's rating further down take effect
  // in later calls.
  const auto at = [&](int year, const PlayerIdentity& id) {
    PlayerSeasonStats s = line;
    s.SeasonYearOffset = static_cast<uint8_t>(year - 1850);
    return ComputeSkillFigures(id, s, catcher);
  };
  const SkillFigures old = at(1900, rb), y2011 = at(2011, rb), y1950 = at(1950, rb);
  EXPECT_DOUBLE_EQ(old.RushKey, y2011.RushKey);
  EXPECT_DOUBLE_EQ(old.Workload, y2011.Workload);
  // 1950 must differ, or the equalities above would hold even if the year were ignored.
  EXPECT_NE(old.Workload, y1950.Workload);
  const SkillFigures oldWr = at(1900, wr), y2008 = at(2008, wr);
  EXPECT_EQ(oldWr.AfterCatch, y2008.AfterCatch);
  EXPECT_EQ(oldWr.RouteRange, y2008.RouteRange);
  // 1919 and 2051 are the nearest years outside the range; 1920 and 2050 are its ends and stand
  // for themselves.
  EXPECT_EQ(SkillRushEraYear(1919), 2011);
  EXPECT_EQ(SkillRushEraYear(1920), 1920);
  EXPECT_EQ(SkillCatchEraYear(2051), 2008);
  EXPECT_EQ(SkillCatchEraYear(2050), 2050);
  // Double coverage: (8 - 6) x 1.5 - 25 + 0.4 x 700 / 51 = -16.5, down to -17; a better
  // receiver is held at -15, one without a rating at -25.
  EXPECT_EQ(at(2000, wr).DoubleCoverage, -17);
  // (10 - 6) x 1.5 - 25 + 5.5 = -13.5 lies above the limit of -15 and is held there.
  catcher.ReceivingRating = 10;
  EXPECT_EQ(at(2000, wr).DoubleCoverage, -15);
  catcher.ReceivingRating = 0;
  EXPECT_EQ(at(2000, wr).DoubleCoverage, -25);
}

TEST_F(DatabaseGridTest, RosterInfoSpecialTeamsAndTheCoverageCorrection) {
  const long returner = Add("Return,Ray", 9, "WR", "", "KR");
  Id(returner).LongSnapper = 1;
  Id(returner).Holder = 1;
  Usage(returner).CoverageRating = 2;
  const long cover = Add("Cover,Cal", 9, "", "LB");
  Usage(cover).CoverageRating = 3;
  // The same name three times: the entry must reach the 2017 safety but neither the cornerback of
  // that year nor the safety of 2016.
  const long safety = Add("Invented,Sam", 9, "", "S", "", 2017);
  const long corner = Add("Invented,Sam", 17, "", "CB", "", 2017);
  const long elsewhen = Add("Invented,Sam", 17, "", "S", "", 2016);
  Corrections.Coverage2017 = {{"Invented,Sam", 2, true}};
  Show(RosterInfo);
  EXPECT_EQ(Cell(returner, "Spe"), "KR LS HLD ST-2");
  EXPECT_EQ(Cell(cover, "Spe"), "ST-3");
  EXPECT_EQ(Cell(safety, "Spe"), "ST-2");
  // The build writes the corrected rating into the gathered table, not just into the cell.
  EXPECT_EQ(Usage(safety).CoverageRating, 2);
  EXPECT_EQ(Usage(corner).CoverageRating, 0);
  EXPECT_EQ(Usage(elsewhen).CoverageRating, 0);
  EXPECT_EQ(Cell(corner, "Off"), "     ");
  // Roster Info never shows the position or games leading columns; its spacers are narrow.
  DatabaseWindow.PositionCheck = DatabaseWindow.GamesCheck = true;
  Show(RosterInfo);
  EXPECT_EQ(Column("Pos"), -1);
  EXPECT_EQ(Column("G"), 3);
  EXPECT_EQ(G().ColWidth(7), 150);
  // The change stays in the table: the next build's "Special Teams" group holds the safety.
  DatabaseWindow.PositionIndex = 28;
  Show(BioInfo);
  // The cornerback and the 2016 safety still have a coverage rating of 0 and stay out.
  EXPECT_EQ(Listed(), (std::vector<long>{returner, cover, safety}));
}

TEST_F(DatabaseGridTest, TableCorrectionsAndTheBioColumns) {
  const long unset = Add("Unset,Year", 9, "QB");
  // An unset season, offset 0, is shown as the year before the edition year, not as 1850.
  Real(unset).SeasonYearOffset = 0;
  Usage(unset).HeightFeet = 6;
  Usage(unset).HeightInches = 2;
  Usage(unset).Weight = 215;
  Ratings(unset).OriginalTeam = "AB";
  Id(unset).UniformNumber = 12;
  Id(unset).Age = 31;
  const long receiver = Add("Catcher,Invented", 9, "WR", "", "", 2011);
  Real(receiver).Receptions = 70;
  Ratings(receiver).ReceivingRating = 4;
  const long other = Add("Catcher,Invented", 17, "WR", "", "", 2011);
  // One catch short of the 70 in the table entry, so name and year alone do not bring the
  // correction.
  Real(other).Receptions = 69;
  Ratings(other).ReceivingRating = 4;
  // 161 is 2011 - 1850, the season as the records store it; 70 is the number of receptions to
  // match and 7 the new rating.
  Corrections.Receiver2011 = {{"Catcher,Invented", 161, 70, 7}};
  Show(BioInfo);
  EXPECT_EQ(Cell(unset, "Year"), std::to_string(EditionYear - 1));
  EXPECT_EQ(Cell(unset, "Pos"), "  QB");
  EXPECT_EQ(Cell(unset, "Uni"), "12");
  EXPECT_EQ(Cell(unset, "Age"), "31");
  EXPECT_EQ(Cell(unset, "Ht"), "6-2");
  EXPECT_EQ(Cell(unset, "Wt"), "215");
  EXPECT_EQ(Cell(unset, "Real"), " AB ");
  EXPECT_EQ(Cell(unset, "College").size(), 30u);
  EXPECT_EQ(G().ColWidth(Column("Pos")), 600);
  EXPECT_EQ(G().ColWidth(Column("College")), 2500);
  EXPECT_EQ(Ratings(receiver).ReceivingRating, 7);
  EXPECT_EQ(Ratings(other).ReceivingRating, 4);
  EXPECT_EQ(Cell(unset, "Bio Info").size(), 20u);
}

TEST_F(DatabaseGridTest, ComboSearchAddsTheNewMatchesToTheOldList) {
  const long able = Add("Able,Al", 9, "QB");
  const long baker = Add("Baker,Bo", 9, "QB");
  Add("Cole,Cy", 9, "QB");
  DatabaseWindowState& w = DatabaseWindow;
  w.SearchText = "Able";
  Show(BioInfo);
  EXPECT_EQ(Listed(), (std::vector<long>{able}));
  w.ComboSearchCheck = true;
  w.SearchText = "Baker";
  Show(BioInfo);  // not from Refresh: nothing is built
  EXPECT_EQ(Listed(), (std::vector<long>{able}));
  DatabaseRefreshClick();
  EXPECT_EQ(Listed(), (std::vector<long>{able, baker}));
  // The count covers players only; the heading row is not in it.
  EXPECT_EQ(w.DatabaseRowCount, 2);
  DatabaseRefreshClick();  // each player once
  EXPECT_EQ(Listed(), (std::vector<long>{able, baker}));
  // The old players stay even when the new report has nothing of theirs.
  w.ReportIndex = Passing;
  // No one has a pass attempt, so this report adds nobody and the two rows come from the old list.
  DatabaseRefreshClick();
  EXPECT_EQ(Listed(), (std::vector<long>{able, baker}));
  w.ComboSearchCheck = false;
  // With Combo Search off, Show builds at once and replaces the list; the search text is still
  // Baker.
  Show(BioInfo);
  EXPECT_EQ(Listed(), (std::vector<long>{baker}));
}

}  // namespace
}  // namespace gv
