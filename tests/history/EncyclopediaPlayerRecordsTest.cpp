// The player record book and the career leaders: which lines are ranked in which category,
// the replacement rule at the last place, the minor-line shortcut of large files, the filter,
// and what the record grids show.
#include <gtest/gtest.h>

#include "league/EraTable.h"
#include "history/EncyclopediaCareers.h"
#include "history/EncyclopediaGrids.h"
#include "history/EncyclopediaLayout.h"
#include "history/EncyclopediaState.h"
#include "history/EncyclopediaTestData.h"
#include "history/EncyclopediaWindow.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "players/CareerTotals.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::AppendSeasons;
using test::PlayerSeason;

// One row of a record grid as the text of its first four columns. The defaulted comparison lets
// whole lists be checked at once, and the stream operator makes gtest print them readably on a
// mismatch.
struct Entry {
  std::string Value, Name, Team, Year;
  bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Entry& e) {
  return os << "{" << e.Value << ", " << e.Name << ", " << e.Team << ", " << e.Year << "}";
}

// The entries a record grid shows under one category, names trimmed.
std::vector<Entry> Listed(const GridData& g, const std::string& category) {
  std::vector<Entry> out;
  for (int r = 1; r < g.Rows(); ++r) {
    // Headings carry a trailing blank after the category and "----" in the first column; both are
    // required, so an entry row is not taken for a heading. The entries then run until a row with
    // an empty first column or the next heading.
    if (g.Text(r, 1) != category + " " || g.Text(r, 0) != "----") continue;
    for (int k = r + 1; k < g.Rows() && !g.Text(k, 0).empty() && g.Text(k, 0) != "----"; ++k)
      out.push_back({g.Text(k, 0), Trim(g.Text(k, 1)), g.Text(k, 2), g.Text(k, 3)});
  }
  return out;
}

bool Shows(const GridData& g, const std::string& category) {
  for (int r = 1; r < g.Rows(); ++r)
    if (g.Text(r, 1) == category + " ") return true;
  return false;
}

// The category headings a record grid shows, in order.
std::vector<std::string> Headings(const GridData& g) {
  std::vector<std::string> out;
  for (int r = 1; r < g.Rows(); ++r)
    if (g.Text(r, 0) == "----") out.push_back(g.Text(r, 1));
  return out;
}

// Writes the same figures to the real and the replay set, so a test gets the same ranking from
// either unless it changes one of them.
EncyclopediaGroup Runner(const std::string& name, int year, int att, int yds, int lg = 20) {
  EncyclopediaGroup g = PlayerSeason(name, year);
  for (PlayerSeasonStats* s : {&g.Real, &g.Replay}) {
    s->RushAttempts = static_cast<int16_t>(att);
    s->RushYards = static_cast<int16_t>(yds);
    s->RushLong = static_cast<int16_t>(lg);
  }
  return g;
}

// As Runner, for a quarterback. The interceptions go into an 8-bit field, so a test must keep them
// at 255 or below.
EncyclopediaGroup Passer(const std::string& name, int year, int att, int cmp, int yds, int ints) {
  EncyclopediaGroup g = PlayerSeason(name, year);
  g.Id.OffensePosition = "QB   ";
  for (PlayerSeasonStats* s : {&g.Real, &g.Replay}) {
    s->PassAttempts = static_cast<int16_t>(att);
    s->PassCompletions = static_cast<int16_t>(cmp);
    s->PassYards = static_cast<int16_t>(yds);
    s->PassInterceptions = static_cast<uint8_t>(ints);
  }
  return g;
}

// Appends blank groups (no name) until the player file holds `groups` groups.
void PadPlayerFile(int64_t groups) {
  const std::string path = EncyclopediaFilePath("");
  auto bytes = ReadFileBytes(path);
  std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  // Resizing fills up with blanks, which form groups without a name, but would cut a file that is
  // already longer. 10000 groups make 7,000,000 bytes.
  text.resize(static_cast<std::size_t>(groups) * EncyclopediaGroupBytes, ' ');
  ASSERT_TRUE(WriteFileBytes(path, text));
}

class RecordBook : public ::testing::Test {
 protected:
  void SetUp() override {
    messages_ = &UseHeadlessServices();
    test::UseEncyclopedia();
    LoadLeagueEraTable();
    // The search is global state. Clearing it keeps one test's boxes from filtering the next;
    // index 1 then selects the replay set.
    Encyclopedia.Search = EncyclopediaSearch{};
    Encyclopedia.Search.Tab = EncPlayerRecordsTab;
    Encyclopedia.Search.ZlistIndex = 1;
    Encyclopedia.CareerDataBuilt = 0;
  }
  static GridData& Grid(int i) { return Encyclopedia.RecordGrid[i]; }
  // Sets the tab each time because the display goes by it, and several tests replace the whole
  // search, tab included, between two builds.
  static void Build() {
    Encyclopedia.Search.Tab = EncPlayerRecordsTab;
    DisplayEncyclopediaGrid();
  }
  HeadlessMessages* messages_ = nullptr;
};

TEST_F(RecordBook, SeasonFactorIsTheLeaguesGamesAtLeastTen) {
  EXPECT_EQ(RecordBookGames(1918), 10);  // before the league's table begins
  EXPECT_EQ(RecordBookGames(1980), std::max(10, static_cast<int>(EraValue(Era.EraGamesPerSeason, 1, 1980))));
  // The line above passes even with an empty era table, since both sides would then fall back to
  // 10. This one fails in that case.
  EXPECT_GE(RecordBookGames(1980), 14);
}

TEST_F(RecordBook, LeaderListsFollowTheRankingRules) {
  // The minimums for rates grow with the games in a season, so the figures below are written as
  // multiples of G and not as fixed numbers.
  const int G = RecordBookGames(1980);
  struct Case {
    const char* what;
    int maxRecord;
    int zlist;  // 0 Real, 1 Replay
    std::vector<EncyclopediaGroup> seasons;
    std::string category;
    int grid;
    std::vector<Entry> expected;
  };
  EncyclopediaGroup tenPlus = Runner("Quick,Back", 1980, 150, 700);
  tenPlus.Real.Rushes10Plus = tenPlus.Replay.Rushes10Plus = 22;
  EncyclopediaGroup pick = PlayerSeason("Long,Return", 1980);
  // A blank offensive position and "CB" make this player a defender.
  pick.Id.OffensePosition = "     ";
  pick.Id.DefensePosition = "CB   ";
  pick.Replay.Interceptions = 3;
  pick.Replay.InterceptionYards = 140;
  pick.Replay.InterceptionLong = 120;
  EncyclopediaGroup punter = PlayerSeason("Big,Returner", 1980);
  punter.Replay.PuntReturns = static_cast<int16_t>(G);
  // G returns for 101 G + 5 yards average just over 101, past the limit of 100. With G at 16 that
  // would be 1621 yards, or 101.3 a return.
  punter.Replay.PuntReturnYards = static_cast<int16_t>(101 * G + 5);
  // With three places and attempts of 300, 250, 200 and 200, the second 200 pushes out the first:
  // equality is enough at the last place. The interception rate ranks the lowest first, so 0.0
  // leads and is not taken for a missing value. Its minimum is 15 G attempts, which one throw
  // fewer just misses.
  const std::vector<Case> cases = {
      {"N = 1: a later equal season takes the place", 1, 1,
       {Runner("First,Back", 1980, 200, 800), Runner("Second,Back", 1981, 200, 900)},
       "Rushing - Attempts", 0, {{"200", "Second,Back", "BOS", "1981"}}},
      {"full list: the later of two tied for the last place stays", 3, 1,
       {Runner("Top,Back", 1980, 300, 900), Runner("Next,Back", 1980, 250, 900), Runner("Tied,Early", 1980, 200, 900),
        Runner("Tied,Late", 1981, 200, 900)},
       "Rushing - Attempts", 0,
       {{"300", "Top,Back", "BOS", "1980"}, {"250", "Next,Back", "BOS", "1980"}, {"200", "Tied,Late", "BOS", "1981"}}},
      {"Real: categories the real seasons lack are never shown", 3, 0, {tenPlus}, "Rushing - 10+", 0, {}},
      {"Replay: the same category is shown", 3, 1, {tenPlus}, "Rushing - 10+", 0, {{"22", "Quick,Back", "BOS", "1980"}}},
      {"a passer without interceptions heads the interception rate", 3, 1,
       {Passer("Careful,Qb", 1980, 15 * G, 10 * G, 100 * G, 5), Passer("Clean,Qb", 1980, 15 * G, 9 * G, 90 * G, 0)},
       "Passing - Interception%", 0,
       {{"0.0", "Clean,Qb", "BOS", "1980"}, {Format(100.0 * 5 / (15 * G), "##0.0"), "Careful,Qb", "BOS", "1980"}}},
      {"a passer below the minimum is not rated", 3, 1, {Passer("Few,Throws", 1980, 15 * G - 1, 10 * G, 100 * G, 0)},
       "Passing - Interception%", 0, {}},
      {"an interception return longer than 109 yards shows 109", 3, 1, {pick}, "Interceptions - Return Long", 1,
       {{"109", "Long,Return", "BOS", "1980"}}},
      {"a punt-return average above 100 is never shown", 3, 1, {punter}, "Punt Returns - Average", 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the player file so that the seasons of the case before are not ranked along with
    // this one's.
    ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePath(""), ""));
    AppendSeasons(c.seasons);
    ProgramSettings.EncyclopediaMaxRecord = static_cast<uint8_t>(c.maxRecord);
    Encyclopedia.Search.ZlistIndex = c.zlist;
    Build();
    EXPECT_EQ(Listed(Grid(c.grid), c.category), c.expected);
    // A category without entries must lose its heading as well, not just its rows.
    EXPECT_EQ(Shows(Grid(c.grid), c.category), !c.expected.empty());
    // The list index counts from 0 and the statistics set from 1, so Real is set 1 and Replay set
    // 2.
    EXPECT_EQ(League.CurrentStatSet, c.zlist + 1);
  }
  // The punt returner's yards are still ranked.
  EXPECT_EQ(Listed(Grid(2), "Punt Returns - Yards").size(), 1u);
}

TEST_F(RecordBook, EmptyEncyclopediaShowsOnlyTheThreeHeadings) {
  Build();
  const char* headings[] = {"Offense", "Defense", "Special"};
  for (int i = 0; i < 3; ++i) {
    // With nothing to rank, each grid shrinks to its heading row but keeps its five columns.
    EXPECT_EQ(Grid(i).Rows(), 1);
    EXPECT_EQ(Grid(i).Cols(), 5);
    EXPECT_EQ(Grid(i).Text(0, 1), headings[i]);
  }
  EXPECT_EQ(Encyclopedia.MatchesLabel, " Record Book ");
  // An empty record book is a normal result, so the label is not red and printing stays possible.
  EXPECT_FALSE(Encyclopedia.MatchesLabelRed);
  EXPECT_TRUE(Encyclopedia.ViewPrintEnabled);
}

TEST_F(RecordBook, GridsGroupCategoriesWithHeadingsAndBlankRowsBetween) {
  EncyclopediaGroup g = Runner("Only,Back", 1980, 100, 450, 30);
  // Tackles are set on the replay set alone, the one shown here, and give the defensive grid its
  // single category.
  g.Replay.Tackles = 3;
  AppendSeasons({g});
  Build();
  const GridData& offense = Grid(0);
  EXPECT_EQ(Headings(offense), (std::vector<std::string>{"Rushing - Attempts ", "Rushing - Yards ", "Rushing - Long ",
                                                         "Total Offense "}));
  // Row 1 heads the first category; a blank row separates the next.
  EXPECT_EQ(offense.Text(1, 0), "----");
  EXPECT_EQ(offense.Text(1, 2), std::string(99, '-'));
  EXPECT_EQ(offense.Text(1, 3), std::string(99, '-'));
  // Names are padded to 20 characters and followed by a blank, which is why Listed trims them.
  EXPECT_EQ(offense.Text(2, 1), PadField("Only,Back", 20) + " ");
  EXPECT_EQ(offense.Text(3, 0), "");
  EXPECT_EQ(offense.Text(3, 1), "");
  EXPECT_EQ(offense.Text(4, 1), "Rushing - Yards ");
  // "Rushing - Average" needs 10 G attempts; 100 are too few for a 1980 season.
  EXPECT_FALSE(Shows(offense, "Rushing - Average"));
  EXPECT_EQ(Headings(Grid(1)), (std::vector<std::string>{"Tackles "}));
  // A runner without returns or kicks reaches only the last special category, at 0.
  EXPECT_EQ(Grid(2).Rows(), 1);
}

TEST_F(RecordBook, SeasonsOutsideTheYearsOrWithoutGamesAreNeverListed) {
  // The accepted years run from 1918 to 2100, both included. The two seasons just outside have the
  // most attempts, so they would head the list if they were let in.
  AppendSeasons({Runner("Early,Back", 1917, 400, 900), Runner("Late,Back", 2101, 390, 900),
                 Runner("Edge,Early", 1918, 100, 300), Runner("Edge,Late", 2100, 110, 300)});
  EncyclopediaGroup idle = Runner("Idle,Back", 1980, 380, 900);
  // Only the replay games are cleared. His 380 attempts would otherwise put him ahead of the two
  // listed below.
  idle.Replay.Games = 0;
  AppendSeasons({idle});
  Build();
  std::vector<std::string> names;
  for (const Entry& e : Listed(Grid(0), "Rushing - Attempts")) names.push_back(e.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Edge,Late", "Edge,Early"}));
  // The idle season counts on the set where it has games.
  Encyclopedia.Search.ZlistIndex = 0;
  Build();
  // With the real set chosen, the same season has games again and its 380 attempts lead over 110
  // and 100.
  EXPECT_EQ(Listed(Grid(0), "Rushing - Attempts").front().Name, "Idle,Back");
}

TEST_F(RecordBook, MinorSeasonsArePassedOverFromTenThousandGroupsWithoutAFilter) {
  // The two sizes stand on either side of the limit: at 9999 groups the minor season is still read
  // and shown, at 10000 it is skipped. The padding has no names, so this runner is the sole
  // candidate in both.
  for (const int64_t groups : {9999, 10000}) {
    SCOPED_TRACE(groups);
    ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePath(""), ""));
    AppendSeasons({Runner("Minor,Back", 1980, 49, 199, 49)});
    PadPlayerFile(groups);
    Encyclopedia.Search = EncyclopediaSearch{};
    Build();
    EXPECT_EQ(Shows(Grid(0), "Rushing - Attempts"), groups < 10000);
    // A filter (a name box) reads every season again.
    Encyclopedia.Search.NameText = "MINOR";
    // The name box matches without regard to case, and being filled is enough to end the shortcut
    // even at 10000 groups.
    Build();
    EXPECT_TRUE(Shows(Grid(0), "Rushing - Attempts"));
  }
}

TEST_F(RecordBook, OnlyTheFgDefensiveAndBlockingBoxesLeaveTheFilterOff) {
  AppendSeasons({Runner("Plain,Back", 1980, 120, 500)});
  struct Case { EncyclopediaMinimum box; bool listed; };
  // 500 is more than the runner's 120 attempts, so the rushing box removes him. The same text in
  // the other three boxes leaves the filter off, and he stays listed.
  for (const Case& c : {Case{MinDefRating, true}, Case{MinBlocking, true}, Case{MinFg, true}, Case{MinRushAtt, false}}) {
    SCOPED_TRACE(static_cast<int>(c.box));
    Encyclopedia.Search = EncyclopediaSearch{};
    Encyclopedia.Search.Minimums[c.box] = "500";
    EXPECT_EQ(EncyclopediaSearchFilterOn(), !c.listed);
    Build();
    EXPECT_EQ(Shows(Grid(0), "Rushing - Attempts"), c.listed);
  }
  // The filter's own tests: the name box and the team boxes.
  Encyclopedia.Search = EncyclopediaSearch{};
  // The runner plays for BOS, so a single team box naming another team hides him.
  Encyclopedia.Search.AbbrevText[3] = "nyg";
  Build();
  EXPECT_FALSE(Shows(Grid(0), "Rushing - Attempts"));
  // Matching one of the filled team boxes is enough: "nyg" still stands in box 3. Case and the
  // leading blank do not matter.
  Encyclopedia.Search.AbbrevText[4] = " bos";
  Build();
  EXPECT_TRUE(Shows(Grid(0), "Rushing - Attempts"));
}

TEST_F(RecordBook, AnUnreadablePlayerFileIsNamedAndTheGridsKept) {
  AppendSeasons({Runner("Kept,Back", 1980, 150, 600)});
  Build();
  ASSERT_TRUE(Shows(Grid(0), "Rushing - Attempts"));
  const int rows = Grid(0).Rows();
  const std::string path = EncyclopediaFilePath("");
  ASSERT_TRUE(DeleteFile(path));
  // A folder with the file's name makes opening fail on purpose. The file has to be deleted first,
  // as both cannot hold the same path.
  ASSERT_TRUE(MakeFolder(path));
  Build();
  ASSERT_FALSE(messages_->log.empty());
  EXPECT_NE(messages_->log.back().text.find(path), std::string::npos);
  // The failed build must leave the earlier grid on screen and not a cleared or half-filled one.
  EXPECT_EQ(Grid(0).Rows(), rows);
  EXPECT_TRUE(Shows(Grid(0), "Rushing - Attempts"));
}

// ---- Career leaders ----

class CareerLeaders : public RecordBook {
 protected:
  // The base setup has to run first: it resets the search and would otherwise put the player
  // records tab back.
  void SetUp() override {
    RecordBook::SetUp();
    Encyclopedia.Search.Tab = EncCareerLeadersTab;
  }
  static void Leaders() { DisplayCareerLeaders(); }
  static GridData& G6() { return Encyclopedia.RecordGrid[6]; }
};

TEST_F(CareerLeaders, RateMinimumsUseTenGamesForEveryCareer) {
  // 99 and 100 attempts over two seasons each.
  AppendSeasons({Runner("Short,Career", 1980, 50, 495), Runner("Short,Career", 1981, 49, 495),
                 Runner("Long,Career", 1980, 50, 250), Runner("Long,Career", 1981, 50, 250)});
  Leaders();
  // Career entries leave the team and year columns empty, as a career can span several of both.
  EXPECT_EQ(Listed(G6(), "Rushing - Average"), (std::vector<Entry>{{"5.0", "Long,Career", "", ""}}));
  EXPECT_EQ(Listed(G6(), "Rushing - Attempts"),
            (std::vector<Entry>{{"100", "Long,Career", "", ""}, {"99", "Short,Career", "", ""}}));
  EXPECT_EQ(G6().Text(0, 1), "Career Leaders");
  EXPECT_EQ(G6().Text(0, 2), "");
  EXPECT_EQ(Encyclopedia.MatchesLabel, " Record Book ");
  EXPECT_TRUE(Encyclopedia.ViewPrintEnabled);
  // The five columns share the grid's width.
  const double width = EncyclopediaLayout.Controls.count("RecordGrid(6)") ? EncyclopediaLayout.Controls["RecordGrid(6)"].Width
                                                                           : 0.3 * 15720;
  const double shares[] = {0.12, 0.57, 0.11, 0.12, 0.5};
  // The tolerance of half a unit allows for column widths rounded to whole numbers.
  for (int c = 0; c < 5; ++c) EXPECT_NEAR(G6().ColWidth(c), shares[c] * width, 0.5) << c;
}

TEST_F(CareerLeaders, ATeamInTheSecondBoxUsesPerTeamCareersWithoutAHeading) {
  {
    // One player with 300 attempts for NYG and 200 for BOS: 500 in his full career, but two
    // separate careers when counted by team.
    std::vector<EncyclopediaGroup> seasons = {Runner("Two,Teams", 1980, 300, 900), Runner("Two,Teams", 1981, 200, 900)};
    seasons[0].Ratings.TeamAbbreviation = "NYG";
    seasons[1].Ratings.TeamAbbreviation = "BOS";
    ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePath(""), ""));
    AppendSeasons(seasons);
  }
  Leaders();
  EXPECT_EQ(Listed(G6(), "Rushing - Attempts").front().Value, "500");
  Encyclopedia.Search.AbbrevText[2] = "nyg";
  Leaders();
  // A filled team box switches from the full careers to those kept per team, so the 300 for NYG
  // stand alone.
  EXPECT_EQ(Encyclopedia.CareerFileKind, "ABBREV");
  EXPECT_EQ(Encyclopedia.CareerPass, 2);
  EXPECT_EQ(Listed(G6(), "Rushing - Attempts"), (std::vector<Entry>{{"300", "Two,Teams", "", ""}}));
  // The heading is taken from the first team box, so a team in the second one filters without
  // being named.
  EXPECT_EQ(G6().Text(0, 2), "");
  Encyclopedia.Search.AbbrevText[1] = "BOS";
  Leaders();
  // Box 1 now supplies the heading, while box 2 still holds "nyg".
  EXPECT_EQ(G6().Text(0, 2), "BOS");
  // Both of his team careers are ranked.
  EXPECT_EQ(Listed(G6(), "Rushing - Attempts").size(), 2u);
}

TEST_F(CareerLeaders, ACareerWithoutGamesInTheSetIsNeverListed) {
  EncyclopediaGroup g = Runner("Real,Only", 1980, 300, 900);
  g.Replay.Games = 0;
  AppendSeasons({g});
  Leaders();
  // The replay set is shown and he has no games in it, so his 300 attempts there do not count and
  // the heading row is left alone.
  EXPECT_EQ(G6().Rows(), 1);
  Encyclopedia.Search.ZlistIndex = 0;
  Leaders();
  EXPECT_EQ(Listed(G6(), "Rushing - Attempts").size(), 1u);
}

TEST_F(CareerLeaders, AYearBoxNarrowsNothingButEndsTheMinorCareerShortcut) {
  // A career file of 10,000 records, one of them a minor career.
  CareerRecord minor;
  minor.FullName = PadField("Minor,Career", 20);
  minor.ShortName = PadField("Minor", 10);
  minor.OffensePosition = "RB   ";
  minor.DefensePosition = minor.SpecialTeamsPosition = "     ";
  minor.TeamAbbreviation = "   ";
  // Index 2 of the sums is the replay set, the one shown under list index 1.
  minor.Sums[2].Games = 5;
  minor.Sums[2].RushAttempts = 40;
  minor.Sums[2].RushYards = 150;
  std::vector<uint8_t> bytes = EncodeCareerTotalsRecord(minor);
  std::string text(bytes.begin(), bytes.end());
  // A career record takes 500 bytes, so the blank padding brings the file to 10000 records, enough
  // for minor careers to be passed over.
  text.resize(10000 * 500, ' ');
  ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePath("-Career-TOT"), text));
  Leaders();
  // Confirms that the prepared file was read as it stands; otherwise the missing category below
  // would prove nothing about the shortcut.
  EXPECT_EQ(Careers.CareerRecordCount[1], 10000);
  EXPECT_FALSE(Shows(G6(), "Rushing - Attempts"));
  Encyclopedia.Search.FirstYearText = "2050";
  Encyclopedia.Search.LastYearText = "2051";
  Encyclopedia.Search.Minimums[MinDefRating] = "9";
  Leaders();
  // No career could fall in 2050 to 2051, and he has no rating of 9, yet he is listed: the boxes
  // make the small careers be read without testing them.
  EXPECT_EQ(Listed(G6(), "Rushing - Attempts"), (std::vector<Entry>{{"40", "Minor,Career", "", ""}}));
}

TEST_F(CareerLeaders, AnUnreadableCareerFileIsNamedAndTheGridKept) {
  AppendSeasons({Runner("Some,Back", 1980, 300, 900)});
  Leaders();
  // A copy is needed, since G6 returns a reference to the grid that the next call may redraw.
  const GridData before = G6();
  ASSERT_GT(before.Rows(), 1);
  Encyclopedia.CareerDataBuilt = 0;
  const std::string path = EncyclopediaFilePath("-Career-ABBREV");
  ASSERT_TRUE(DeleteFile(path));
  ASSERT_TRUE(MakeFolder(path));
  // The team box makes the display turn to the per-team career file, which is the one replaced by
  // a folder.
  Encyclopedia.Search.AbbrevText[1] = "BOS";
  Leaders();
  ASSERT_FALSE(messages_->log.empty());
  EXPECT_NE(messages_->log.back().text.find(path), std::string::npos);
  // Stops the test if the row counts differ, so the loop below does not read rows the grid lacks.
  ASSERT_EQ(G6().Rows(), before.Rows());
  for (int r = 0; r < before.Rows(); ++r) EXPECT_EQ(G6().Text(r, 1), before.Text(r, 1));
}

}  // namespace
}  // namespace gv
