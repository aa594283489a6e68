// The draft window's pool grid: which pool players each view lists, the line and heading
// layouts, the keys and the exact exchange sorts, the filters and Combo Search, and the
// repairs a build writes into the pool tables.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "draft/AgentPool.h"
#include "draft/DraftSettings.h"
#include "draft/DraftWindow.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {
namespace {

// Checks the pool grid from end to end in memory: agents go straight into the global pool tables,
// a build turns them into text rows, and the tests read back those rows, the row-to-agent map and
// any values the build wrote into the tables. The usual order is to fill the pool, show a view,
// then change filters or league rules and look again. The key, passer rating and route functions
// are also called directly, without a build. Settings, window and pool are shared globals, so each
// step in a test starts from what the step before left there.
enum View { Quarterbacks = 1, RunningBacks, WideReceivers, TightEnds, Centers, Guards, Tackles, KickReturners = 14,
            Punters = 17, SpecialTeams = 20, AllPlayers = 21 };

// The defaults let a test name only what it is about; an agent given just a name has no position
// code at all.
struct Agent {
  Agent(std::string n, int a = 25, std::string o = "", std::string d = "", std::string s = "", int y = 1985)
      : name(std::move(n)), age(a), off(std::move(o)), def(std::move(d)), st(std::move(s)), year(y) {}
  std::string name;
  int age;
  std::string off, def, st;
  int year;
};

class DraftPoolGridTest : public ::testing::Test {
 protected:
  // Puts the agents in the pool tables, every one available with a plain record.
  static void Pool(const std::vector<Agent>& agents) {
    const int n = static_cast<int>(agents.size());
    AgentPoolState& P = AgentPool;
    // The pool tables count agents from 1, the vector from 0, hence the k - 1 below.
    P.AgentIdentities.Resize(n);
    for (long set = 1; set <= 2; ++set) P.AgentSeasonStats[set].Resize(n);
    P.AgentRatings.Resize(n);
    P.AgentTraits.Resize(n);
    P.AgentUsage.Resize(n);
    for (int k = 1; k <= n; ++k) {
      const Agent& a = agents[static_cast<std::size_t>(k - 1)];
      PlayerIdentity& id = P.AgentIdentities[k];
      id.TeamNumber = AvailableAgentTeam;
      id.FullName = a.name;
      id.Age = static_cast<uint8_t>(a.age);
      id.OffensePosition = a.off;
      id.DefensePosition = a.def;
      id.SpecialTeamsPosition = a.st;
      // Lies within 0 to 32000, so a build leaves it as it is.
      id.Salary = 900;
      // The season is kept in one byte as years since 1850: 1985 is stored as 135.
      P.AgentSeasonStats[RealStatSet][k].SeasonYearOffset = static_cast<uint8_t>(a.year - 1850);
      // Gives each agent a different game count, so two agents with the same name still differ in
      // their season record until a test makes them equal.
      P.AgentSeasonStats[RealStatSet][k].Games = static_cast<uint8_t>(k);
      P.AgentRatings[k].OriginalTeam = "NYG";
      P.AgentTraits[k].Durability = 5;
      P.AgentUsage[k].College = "State";
    }
    // The count and the loaded mark belong to the filling: the tables were written here in memory,
    // not read from a league file.
    LeagueTables.AgentCount = n;
    P.AgentsLoaded = "Y";
  }
  // Takes the view counted from 1, while the filter setting counts from 0: AllPlayers, 21, is
  // stored as 20. The sort key is stored as given. SortAgents then rebuilds the grid, so rows can
  // be read straight afterwards.
  static void Show(int view, int sort = 2) {
    DraftFields::PoolPositionFilter() = static_cast<uint8_t>(view - 1);
    DraftWindow.PoolSortKey = sort;
    SortAgents();
  }
  // Row 0 is the heading, so the players start at row 1. A whole line sits in column 0 with the
  // name in its first 17 characters; a longer name comes back cut.
  static std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    for (int r = 1; r < DraftWindow.Grid.Rows(); ++r) names.push_back(RTrim(Left(DraftWindow.Grid.Text(r, 0), 17)));
    return names;
  }
  // Returns a reference into the table, so a test can change an agent's real season in place
  // before a build.
  static PlayerSeasonStats& Real(int k) { return AgentPool.AgentSeasonStats[RealStatSet][k]; }
};

TEST_F(DraftPoolGridTest, TheCentersHeadingAndAGuardLineAreLaidOutInFixedColumns) {
  Pool({{"Longname-Abernathy, Bartholomew", 27, "C-G"}});
  // Above the printed scale: 12 is expected as "10+", while the 7 below appears as itself.
  AgentPool.AgentRatings[1].RunBlocking = 12;
  AgentPool.AgentRatings[1].PassBlocking = 7;
  // The two flags together produce the mark HLS after the age.
  AgentPool.AgentIdentities[1].Holder = 1;
  AgentPool.AgentIdentities[1].LongSnapper = 1;
  AgentPool.AgentIdentities[1].Salary = 40000;  // outside 0 to 32000: shown and kept as 0
  // This trend puts the plus behind the durability of 5.
  AgentPool.AgentTraits[1].DurabilityTrend = 'e';
  Show(Centers);
  const std::string heading = DraftWindow.Grid.Text(0, 0);
  EXPECT_EQ(heading, PadField("Centers", 18) + "     Age  " + "   " + "       Run  Pass  Dur" +
                         "   College                        " + "     Salary");
  ASSERT_EQ(DraftWindow.Grid.Rows(), 2);
  const std::string line = DraftWindow.Grid.Text(1, 0);
  // The pieces add up to 97 characters: 17 of name, 14 through the mark, 24 for codes and ratings
  // with their gaps, 30 of college, one blank and 11 of salary. Comparing the whole line makes a
  // shift of any column fail.
  const std::string expected = "Longname-Abernath" + std::string(" NYG   27 HLS ") + "C-G  " + " " + " 10+" + "  " + "   7" +
                               "  " + " 5+ " + "  " + PadField("State", 30) + " " + RightJustify("0", 11);
  EXPECT_EQ(line, expected);
  EXPECT_EQ(AgentPool.AgentIdentities[1].Salary, 0);
  EXPECT_EQ(DraftWindow.AvailableLabel, "1 Centers available");
  EXPECT_EQ(DraftWindow.PoolRowAgents[1], 1);
}

TEST_F(DraftPoolGridTest, EachViewListsItsCodesAndACoveragePlayerOnlyUnderSpecialTeams) {
  Pool({{"Able, A", 25, "TE"},     {"Baker, B", 25, "TE-WR"}, {"Cole, C", 25, "HB"},  {"Dean, D", 25, "TE"},
        {"Eddy, E", 25, "TE"},     {"Ford, F", 25, "TE"},     {"Gray, G", 25, "TE"},  {"Hunt, H", 25, "WR"},
        {"Ives, I", 25, "", "", "KR"}, {"Jones, J", 25, "", "", "KR"}});
  // Jones keeps the same KR code as Ives; the coverage rating alone moves him from the kick
  // returners to special teams.
  AgentPool.AgentUsage[10].CoverageRating = 3;
  Show(TightEnds);
  // Six agents carry a TE code, Baker's TE-WR among them, and Cole's HB is the seventh. Hunt's WR
  // does not count here.
  EXPECT_EQ(DraftWindow.AvailableLabel, "7 Tight Ends available");
  Show(KickReturners);
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Ives, I"});
  Show(SpecialTeams);
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Jones, J"});
  Show(AllPlayers, 1);
  EXPECT_EQ(DraftWindow.PoolRowCount, 10);
  // A player without any position code is listed nowhere.
  AgentPool.AgentIdentities[8].OffensePosition.clear();
  Show(AllPlayers, 1);
  EXPECT_EQ(DraftWindow.PoolRowCount, 9);
}

TEST_F(DraftPoolGridTest, TheSortsFollowTheExchangeSchemes) {
  Pool({{"zeller, A", 30, "", "", "P"}, {"Young, B", 22, "", "", "P"}, {"Adams, C", 26, "", "", "P"}});
  Real(1).Punts = 31;
  Real(1).PuntYards = 1240;  // 1240 / 32 rounds to 39, + 110 for more than 30 punts: 149
  Real(2).Punts = 10;
  Real(2).PuntYards = 500;  // 500 / 11 rounds to 45
  EXPECT_EQ(PoolViewKey(Punters, 1), 149);
  EXPECT_EQ(PoolViewKey(Punters, 2), 45);
  // The divisor is one more than the punts (32 for 31, 11 for 10), so an agent without punts gets
  // 0 / 1 = 0 and no division by zero.
  EXPECT_EQ(PoolViewKey(Punters, 3), 0);
  // Sort 1 goes by name.
  Show(Punters, 1);
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Adams, C", "Young, B", "zeller, A"}));
  // Sort 2 puts the highest view key first: 149, 45, 0.
  Show(Punters, 2);
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"zeller, A", "Young, B", "Adams, C"}));
  // Sort 4 puts the youngest first: 22, 26, 30.
  Show(Punters, 4);
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Young, B", "Adams, C", "zeller, A"}));
  // Sort 3 puts the highest salary first. The other two tie at 900, so only the front row is
  // checked.
  AgentPool.AgentIdentities[3].Salary = 5000;
  Show(Punters, 3);
  EXPECT_EQ(ListedNames().front(), "Adams, C");
  // The grid rows map back to the pool numbers.
  EXPECT_EQ(DraftWindow.PoolRowAgents[1], 3);
}

TEST_F(DraftPoolGridTest, PasserRatingUsesTheFactor16666AndTheQuarterbackKeyAddsTwoHundredAbove200Attempts) {
  // A fresh record has no attempts; the rating must be 0 instead of a division by zero.
  PlayerSeasonStats s;
  EXPECT_EQ(PoolPasserRating(s), 0);
  // a = (60 - 30) / 20 = 1.5, b = 20 x 14 / 240 = 1.1667, c = 2.375 - 25 x 8 / 240 = 1.5417,
  // d = (7 - 3) / 4 = 1: sum 5.2083 x 16.666 = 86.80, one decimal.
  s.PassAttempts = 240;
  s.PassCompletions = 144;
  s.PassYards = 1680;
  s.PassTouchdowns = 14;
  s.PassInterceptions = 8;
  EXPECT_DOUBLE_EQ(PoolPasserRating(s), 86.8);
  Pool({{"Arm, A", 25, "QB"}, {"Bench, B", 25, "QB"}});
  // Replaces the whole record, including the games and season that Pool stored.
  Real(1) = s;
  EXPECT_EQ(PoolViewKey(Quarterbacks, 1), 104 + 200);  // 86.8 x 1.2 = 104.16
  // Exactly 200 attempts earn no bonus. The terms become 2.1 + 1.4 + 1.375 + 1.35 = 6.225, a
  // rating of 103.7, and 103.7 x 1.2 is about 124.
  Real(1).PassAttempts = 200;
  EXPECT_LT(PoolViewKey(Quarterbacks, 1), 200);
  EXPECT_EQ(PoolViewKey(Quarterbacks, 2), 0);
}

TEST_F(DraftPoolGridTest, RouteCodesFollowTheCatchAverageAgainstTheEra) {
  PlayerSeasonStats s;
  s.Receptions = 60;
  s.ReceivingYards = 1200;  // 20 a catch
  s.ReceivingLong = 70;
  s.ReceivingTouchdowns = 8;
  struct Case {
    const char* code;
    int view;
    // Yards a catch of the era, by which the player's own average is divided: 20 / 12 = 1.67. The
    // 4 below is raised to 9, giving 2.22.
    double era;
    // Higher means deeper: 3 is SML, 4 is SMLB and 5 is SMLB+.
    int route;
  } cases[] = {
      {"WR", 4, 12, 5},   // q = 1.67, t = 0.13, long 70: SMLB+
      {"WR", 4, 4, 5},    // an era below 9 counts as 9
      {"WR", 4, 30, 3},   // q = 0.67, but a receiver is at least SML with a long of 70
      {"RB", 4, 12, 5},   // a back with 40 catches or more keeps a deep code
      {"TE", 3, 12, 5},   // view 3 takes half the long off: (1200 - 35) / 60 / 12 = 1.62
  };
  for (const Case& c : cases)
    EXPECT_EQ(PoolRouteIndex(s, c.code, c.view, c.era), c.route) << c.code << " " << c.era;
  // From here the same record is changed step by step, and fields not set again keep their values.
  s.ReceivingLong = 30;  // a long under 50 caps at SMLB
  EXPECT_EQ(PoolRouteIndex(s, "WR", 4, 12), 4);
  s.Receptions = 30;  // a back with fewer than 40 catches at most SML
  // Keeps the average at 20 a catch, so the drop from 5 to 3 for a back comes from the number of
  // catches and not from shorter ones.
  s.ReceivingYards = 600;
  s.ReceivingLong = 70;
  EXPECT_EQ(PoolRouteIndex(s, "RB", 4, 12), 3);
  // Still 20 a catch, but four catches are too few for anything above code 1.
  s.Receptions = 4;
  s.ReceivingYards = 80;
  EXPECT_EQ(PoolRouteIndex(s, "RB", 4, 9), 1);
}

TEST_F(DraftPoolGridTest, YearFiltersKeepOnlyTheirSeasonsAndIgnoreTextsOutsideTheRange) {
  // The seasons lie on and just outside the bounds 1960 and 1969, both of which are inclusive.
  Pool({{"Fifties, A", 25, "QB", "", "", 1958}, {"Sixties, B", 25, "QB", "", "", 1960},
        {"Sixties, C", 25, "QB", "", "", 1969}, {"Seventies, D", 25, "QB", "", "", 1970}});
  Show(Quarterbacks, 1);
  DraftFilterChanged(PoolFilter::FirstYear, "1960");
  DraftFilterChanged(PoolFilter::LastYear, "1969");
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Sixties, B", "Sixties, C"}));
  // A text outside the range lifts only its own bound: 1969 still holds, so 1958, 1960 and 1969
  // remain.
  DraftFilterChanged(PoolFilter::FirstYear, "19");
  EXPECT_EQ(DraftWindow.PoolRowCount, 3);
  DraftFilterChanged(PoolFilter::LastYear, "abc");
  EXPECT_EQ(DraftWindow.PoolRowCount, 4);
}

TEST_F(DraftPoolGridTest, TextFiltersArePrefixesWithoutRegardToCaseAndTheBoxesKeepTheTrimmedText) {
  Pool({{"Smith, A", 25, "QB"}, {"Smithers, B", 25, "QB"}, {"Jones, C", 25, "QB"}});
  AgentPool.AgentRatings[3].OriginalTeam = "CHI";
  AgentPool.AgentUsage[2].College = "Tech";
  Show(Quarterbacks, 1);
  DraftFilterChanged(PoolFilter::RealTeam, " ny ");
  EXPECT_EQ(DraftWindow.OriginalTeamText, "ny");
  EXPECT_EQ(DraftWindow.PoolRowCount, 2);
  // The stored team must begin with the typed text, not the other way round, so one letter too
  // many matches nobody. The heading row stays.
  DraftFilterChanged(PoolFilter::RealTeam, "NYGX");
  EXPECT_EQ(DraftWindow.PoolRowCount, 0);
  EXPECT_EQ(DraftWindow.Grid.Rows(), 1);
  EXPECT_EQ(DraftWindow.AvailableLabel, "0 Quarterbacks available");
  // Filters combine; without clearing, the unmatched team text would keep the next list empty too.
  DraftClearFilter();
  // "State" also contains "te", but only "Tech" starts with it.
  DraftFilterChanged(PoolFilter::College, "te");
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Smithers, B"});
  DraftClearFilter();
  DraftFilterChanged(PoolFilter::Search, "smith");
  EXPECT_EQ(DraftWindow.PoolRowCount, 2);
}

TEST_F(DraftPoolGridTest, ComboSearchAddsUpSearchesUntilAViewIsChosen) {
  Pool({{"Smith, A", 25, "QB"}, {"Jones, B", 25, "QB"}, {"Brown, C", 25, "QB"}});
  Show(Quarterbacks, 1);
  DraftFilterChanged(PoolFilter::Search, "Smith");
  EXPECT_EQ(DraftWindow.PoolRowCount, 1);
  DraftComboSearchClick(true);
  const int builds = DraftWindow.GridBuilds;
  DraftFilterChanged(PoolFilter::Search, "Jones");
  EXPECT_EQ(DraftWindow.GridBuilds, builds);  // typing does not rebuild
  EXPECT_EQ(DraftWindow.PoolRowCount, 1);
  // The rebuild adds the match for Jones to the row kept from the search for Smith.
  DraftRefresh();
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Jones, B", "Smith, A"}));
  // Choosing a view, even the same one, drops the kept rows and applies only the current search
  // text.
  DraftChooseView(Quarterbacks - 1);
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Jones, B"});
  DraftComboSearchClick(false);
  DraftFilterChanged(PoolFilter::Search, "Brown");
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Brown, C"});
}

TEST_F(DraftPoolGridTest, AKeptComboMatchStaysListedPastALaterEligibilityBound) {
  Pool({{"Young, A", 20, "QB"}, {"Older, B", 24, "QB"}});
  Show(Quarterbacks, 1);
  DraftComboSearchClick(true);
  // Raised after both agents were listed: at 20, Young is now too young, yet the refresh keeps his
  // row.
  LeagueRules.DraftAgeMinimum = 21;
  DraftRefresh();
  EXPECT_EQ(DraftWindow.PoolRowCount, 2);
  // Choosing a sort starts the list afresh, and the age bound now removes him.
  DraftChooseSort(0);
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Older, B"});
}

TEST_F(DraftPoolGridTest, ADuplicateIsWithdrawnAndTheSecondCopyListedFromTheNextBuild) {
  Pool({{"Twin, A", 25, "QB"}, {"Other, B", 25, "QB"}, {"Twin, A", 25, "QB"}});
  // Pool gave the copies 1 and 3 games; they must be equal to count as the same player.
  Real(1).Games = Real(3).Games = 12;
  Show(Quarterbacks, 1);
  EXPECT_EQ(AgentPool.AgentIdentities[1].TeamNumber, GoneAgentTeam);
  EXPECT_EQ(AgentPool.AgentIdentities[3].TeamNumber, AvailableAgentTeam);
  EXPECT_EQ(DraftWindow.PoolRowCount, 2);  // the first copy keeps the row he got
  DraftRefresh();
  ASSERT_EQ(DraftWindow.PoolRowCount, 2);
  // By name Other comes first, so the remaining Twin is in row 2 and maps to pool number 3.
  EXPECT_EQ(DraftWindow.PoolRowAgents[2], 3);
}

TEST_F(DraftPoolGridTest, TheBuildRepairsDerivedValuesInThePoolTables) {
  Pool({{"Rusher, A", 25, "", "DE"}, {"Passer, B", 25, "QB"}, {"Kicker, C", 25, "", "", "K"}});
  // Refers to the table's own record, so the check after the build sees the value written there.
  PlayerRatings& de = AgentPool.AgentRatings[1];
  de.RunDefense = 6;
  de.PassDefense = 2;
  de.PassRush = 10;
  AgentPool.AgentRatings[2].RunDefense = 5;
  AgentPool.AgentRatings[2].OriginalTeam = "xx ";
  AgentPool.AgentTraits[2].DurabilityTrend = 'c';
  AgentPool.AgentTraits[3].DurabilityTrend = 'c';
  Real(3).SeasonYearOffset = 0;
  Show(AllPlayers, 1);
  // The added 0.5 makes the cut to a whole number a rounding: 9.6 becomes 10.1 and then 10.
  EXPECT_EQ(de.OverallDefense, 10);  // Int(5.1 + 4.5 + 0.5)
  EXPECT_EQ(AgentPool.AgentRatings[2].RunDefense, 0);  // no defensive code
  EXPECT_EQ(AgentPool.AgentRatings[2].OriginalTeam, "");
  EXPECT_EQ(AgentPool.AgentTraits[2].DurabilityTrend, 'd');
  EXPECT_EQ(AgentPool.AgentTraits[3].DurabilityTrend, 'd');
  // An offset of 0 would mean 1850; the build replaces it with the season before the edition year.
  EXPECT_EQ(Real(3).SeasonYearOffset + 1850, EditionYear - 1);
}

TEST_F(DraftPoolGridTest, TheGreenBayNameTableBlanksOnlyItsPlayersRealTeam) {
  Pool({{"Listed, A", 25, "QB"}, {"Other, B", 25, "QB"}});
  AgentPool.AgentRatings[1].OriginalTeam = "GB";
  AgentPool.AgentRatings[2].OriginalTeam = "GB";
  // Both agents have the same team, so only the name in this table can make the difference.
  DraftWindow.BlankedGreenBayNames = {"Listed, A"};
  Show(Quarterbacks, 1);
  EXPECT_EQ(AgentPool.AgentRatings[1].OriginalTeam, "");
  EXPECT_EQ(AgentPool.AgentRatings[2].OriginalTeam, "GB");
  // The name takes 17 characters and a blank follows, so the team stands at characters 19 to 21.
  EXPECT_EQ(Mid(DraftWindow.Grid.Text(1, 0), 19, 3), "   ");
}

TEST_F(DraftPoolGridTest, NothingIsBuiltWhileTheWindowLoads) {
  Pool({{"Arm, A", 25, "QB"}});
  // With this flag set, the build request from Show must leave the grid with its heading row
  // alone.
  Session.DraftFormLoading = 1;
  Show(Quarterbacks);
  EXPECT_EQ(DraftWindow.GridBuilds, 0);
  EXPECT_EQ(DraftWindow.Grid.Rows(), 1);
}

}  // namespace
}  // namespace gv
