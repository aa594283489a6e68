// The "History" page: the shown player's seasons found in the encyclopedia's player file (which
// seasons match, their order and cells), the current-season row, the totals and the index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerWindowFixture.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainScreenState.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "players/PlayerHistory.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Checks the player's career tables against a player file that the tests write themselves. Write
// appends seasons as groups of seven records, Runner puts the matching player on the roster, and
// ShowHistory opens the page, which picks the fitting seasons through an index of names and birth
// years and fills the grids. The file has to be written before the page opens, because the index
// stays in PlayerWindow until it is marked stale. Clicks on the season range or the Real and
// Replay choice fill the grids again.
constexpr const char* EncyclopediaDir = "C:\\tolvenmark-data\\football";

// One season of a player as the encyclopedia stores it.
struct Season {
  std::string Name = "Runner,Ray";
  int Year = 2003;
  int Age = 25;  // born 1978
  int Team = 7;
  std::string Abbreviation = "NYG";
  PlayerSeasonStats Real;
  PlayerSeasonStats Replay;
  PlayerRatings Ratings;
  PlayerTraits Traits;
};

// The age matters as much as the year, since year minus age gives the birth year used for
// matching. The games go into both the Real and the Replay line, so the season is listed in either
// view.
Season SeasonOf(int year, int age, int games = 16) {
  Season s;
  s.Year = year;
  s.Age = age;
  s.Real.Games = static_cast<uint8_t>(games);
  s.Replay.Games = static_cast<uint8_t>(games);
  return s;
}

class History : public test::PlayerWindowFixture {
 protected:
  void SetUp() override {
    PlayerWindowFixture::SetUp();
    SharedScreen.EncyclopediaFolder = EncyclopediaDir;
    MakeFolder("C:\\tolvenmark-data");
    MakeFolder(EncyclopediaDir);
    ProgramSettings.EncyclopediaNames[1] = "Classic";
    ProgramSettings.CurrentEncyclopedia = 1;
    // The list of same-name rules outlives a single test, so it is emptied before and after each
    // one. A rule left behind would drop seasons in a later test.
    PlayerHistorySameNames().clear();
  }
  void TearDown() override { PlayerHistorySameNames().clear(); }

  static std::string FilePath() { return std::string(EncyclopediaDir) + "\\Classic"; }

  // Appends the seasons as player groups to the encyclopedia's player file.
  static void Write(const std::vector<Season>& seasons) {
    RecordFile f(FilePath(), PlayerRecordLength);
    // A group is seven 100-byte records. Starting from the groups already there lets a second
    // Write add seasons behind the first ones.
    int64_t group = f.LengthBytes() / 700;
    for (const Season& s : seasons) {
      ++group;
      PlayerIdentity id;
      id.FullName = s.Name;
      id.Age = static_cast<uint8_t>(s.Age);
      id.TeamNumber = static_cast<uint8_t>(s.Team);
      PlayerSeasonStats real = s.Real;
      // The year is kept in one byte as its distance from 1850, so 2003 is stored as 153 and 2105
      // is the last year that fits.
      real.SeasonYearOffset = static_cast<uint8_t>(s.Year - 1850);
      PlayerRatings ratings = s.Ratings;
      ratings.TeamAbbreviation = s.Abbreviation;
      // Record numbers start at 1: group 1 begins at record 1 and group 2 at 7 x 2 - 6 = 8. The
      // seven writes below must keep their order, because a record is known by its place in the
      // group.
      const int64_t first = 7 * group - 6;
      f.WriteFreshRecord(first, id);
      f.WriteFreshRecord(first + 1, real);
      f.WriteFreshRecord(first + 2, s.Replay);
      f.WriteFreshRecord(first + 3, PlayerExtraStats{});
      f.WriteFreshRecord(first + 4, PlayerStatArrays{});
      f.WriteFreshRecord(first + 5, ratings);
      f.WriteFreshRecord(first + 6, s.Traits);
    }
    f.Flush();
  }

  // The shown player: Boston's slot 20, real season 2005, aged 27 (born 1978).
  static PlayerRef Runner() {
    PlayerRef pl = Make(1, 20, "Runner", "Ray", "RB");
    pl.Id.FullName = "Runner,Ray";
    pl.Id.Age = 27;
    pl.Real.Games = 16;
    pl.Real.RushAttempts = 100;
    pl.Real.RushYards = 420;
    pl.Real.RushLong = 12;
    return pl;
  }

  static void ShowHistory(int s, int p) {
    Show(s, p);
    StatTabClick(3);
  }

  static const GridData& Grid(int i) { return PlayerWindow.HistoryGrids[static_cast<std::size_t>(i)]; }
  static std::vector<std::string> Years() {
    std::vector<std::string> years;
    // Leaves out the heading and the totals row. The current season stays in, as the last year of
    // the list.
    for (int r = 1; r < Grid(0).Rows() - 1; ++r) years.push_back(Trim(Grid(0).Text(r, 0)));
    return years;
  }
};

TEST_F(History, WithoutAFileEachGridHoldsTheCurrentSeasonAndTotals) {
  Runner();
  ShowHistory(1, 20);
  EXPECT_EQ(Caption("HistoryLabel"), "Records Found: 0");
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}) {
    ASSERT_EQ(Grid(i).Rows(), 3) << i;
    EXPECT_EQ(Grid(i).Text(1, 0), "2005 ") << i;
    EXPECT_EQ(Grid(i).Text(1, 1), "BOS") << i;
    EXPECT_EQ(Grid(i).Text(2, 1), "Tot") << i;
  }
  EXPECT_EQ(Grid(0).Text(0, 0), "Rushing");
  EXPECT_EQ(Trim(Grid(0).Text(0, 2)), "Att");
  EXPECT_EQ(Grid(0).Text(1, 2), "100") << "copied from the statistics page's Real row";
  EXPECT_EQ(Grid(0).Text(2, 2), "100");
  // The ratings grid has no totals row, which leaves the heading and the current season.
  EXPECT_EQ(Grid(11).Rows(), 2);
  EXPECT_EQ(Grid(11).Text(1, 0), "2005 ");
  EXPECT_EQ(Grid(11).Text(0, 13), "   Dur");
}

TEST_F(History, SeasonsMatchByNameBirthYearAndSeason) {
  Runner();
  Season listed = SeasonOf(2003, 25);
  listed.Real.RushAttempts = 80;
  Season early = SeasonOf(1919, 25);
  Season own = SeasonOf(2005, 27);
  Season olderMan = SeasonOf(2001, 27);  // born 1974: four years apart
  Season stranger = SeasonOf(2002, 24);
  stranger.Name = "Walker,Wes";
  Season emptySlot = SeasonOf(2000, 22);
  emptySlot.Team = 0;
  Season noAge = SeasonOf(1999, 0);  // birth year unknown: the name decides
  Season noGames = SeasonOf(1998, 20, 0);
  // The file is out of order on purpose; the page sorts by year. Kept are 2003 (born 1978, like
  // the player) and 1999, whose age is unknown. The file's own 2005 season is not counted as
  // found, because the current season already has its row from the roster.
  Write({listed, early, own, olderMan, stranger, emptySlot, noAge, noGames});
  ShowHistory(1, 20);
  EXPECT_EQ(Caption("HistoryLabel"), "Records Found: 2");
  EXPECT_EQ(Years(), (std::vector<std::string>{"1999", "2003", "2005"}));
  EXPECT_EQ(Grid(0).Text(2, 1), "NYG");
  EXPECT_EQ(Grid(0).Text(2, 2), "80");
}

TEST_F(History, PreviousSeasonsDropLaterSeasonsAndBirthYearsTwoApart) {
  Runner();
  Season later = SeasonOf(2007, 29);
  Season twoApart = SeasonOf(2001, 25);  // born 1976
  Season threeApart = SeasonOf(2000, 25);  // born 1975
  Season same = SeasonOf(2002, 24);
  // With all seasons shown, birth years up to three apart still match, so 1975 and 1976 pass
  // beside 1978. Restricted to previous seasons, the page drops both of them as well as 2007, and
  // 2002 alone is left.
  Write({later, twoApart, threeApart, same});
  ShowHistory(1, 20);
  EXPECT_EQ(Years(), (std::vector<std::string>{"2000", "2001", "2002", "2007", "2005"}))
      << "all seasons: a later season stands above the current one";
  HistorySeasonsClick(1);
  EXPECT_EQ(ProgramSettings.PlayerWindowHistorySeasons, 1);
  EXPECT_EQ(Years(), (std::vector<std::string>{"2002", "2005"}));
  EXPECT_EQ(Caption("HistoryLabel"), "Records Found: 1");
}

TEST_F(History, TheReplayViewListsSeasonsWithReplayGamesOnly) {
  Runner();
  Season played = SeasonOf(2003, 25);
  played.Replay.RushAttempts = 60;
  Season unplayed = SeasonOf(2002, 24);
  unplayed.Replay.Games = 0;
  Write({played, unplayed});
  ShowHistory(1, 20);
  EXPECT_EQ(Years().size(), 3u);
  // The view needs a statistics set of its own while it fills the grids, so a value set here must
  // be back when the click returns.
  League.CurrentStatSet = 3;
  EncyclopediaZlistClick(1);
  EXPECT_EQ(ProgramSettings.PlayerWindowEncyclopedia, 1);
  EXPECT_EQ(Years(), (std::vector<std::string>{"2003", "2005"}));
  EXPECT_EQ(Grid(0).Text(1, 2), "60");
  EXPECT_EQ(League.CurrentStatSet, 3) << "the shared statistics set is left as it was";
}

TEST_F(History, TotalsTakeTheLargestLongAndSumTheRest) {
  PlayerRef pl = Runner();
  Season a = SeasonOf(2003, 25);
  a.Real.RushAttempts = 10;
  a.Real.RushYards = 40;
  a.Real.RushLong = 9;
  Season b = SeasonOf(2004, 26);
  b.Real.RushAttempts = 30;
  b.Real.RushYards = 200;
  b.Real.RushLong = 45;
  Write({a, b});
  ShowHistory(1, 20);
  // Row 4 holds the totals of 2003, 2004 and the current season: 10 + 30 + 100 = 140 carries and
  // 40 + 200 + 420 = 660 yards. The average is worked out from these sums, 660 / 140 = 4.7, and
  // the longest run is the largest of 9, 45 and 12.
  const GridData& g = Grid(0);
  ASSERT_EQ(g.Rows(), 5);
  int lg = -1, yds = -1, avg = -1;
  for (int c = 0; c < g.Cols(); ++c) {
    const std::string h = Trim(g.Text(0, c));
    if (h == "Lg") lg = c;
    if (h == "Yds") yds = c;
    if (h == "Avg") avg = c;
  }
  ASSERT_GT(lg, 0);
  EXPECT_EQ(g.Text(3, lg), "12");
  EXPECT_EQ(g.Text(4, lg), "45");
  EXPECT_EQ(g.Text(4, 2), "140");
  EXPECT_EQ(g.Text(4, yds), "660");
  EXPECT_EQ(g.Text(4, avg), "4.7");
  EXPECT_EQ(g.Text(0, 2), "  Att") << "the final widths rename the header";
  (void)pl;
}

TEST_F(History, AFreeAgentAndTheRatingTexts) {
  PlayerRef pl = Runner();
  pl.Id.TeamNumber = 0;
  // A rating above 10 becomes "10+", while 10 itself stays "10". Durability keeps its number, with
  // the trend letter adding a sign: 'e' gives "+", 'c' gives "-" and 'b' gives none.
  pl.Ratings.RunBlocking = 11;
  pl.Ratings.PassBlocking = 4;
  pl.Traits.Durability = 12;
  pl.Traits.DurabilityTrend = 'e';
  ShowHistory(1, 20);
  EXPECT_EQ(Grid(0).Text(1, 1), "FA");
  const GridData& r = Grid(11);
  EXPECT_EQ(r.Text(1, 3), "10+");
  EXPECT_EQ(r.Text(1, 4), "4");
  EXPECT_EQ(r.Text(1, 2), "8") << "the mean 7.5 goes to the even neighbour";
  EXPECT_EQ(r.Text(1, 13), "12+");
  EXPECT_EQ(PlayerHistoryDurabilityText(6, 'c'), "6-");
  EXPECT_EQ(PlayerHistoryDurabilityText(6, 'b'), "6");
  EXPECT_EQ(PlayerHistoryRatingText(10), "10");
}

TEST_F(History, AReceiverWithoutTargetsStillGetsReceivingTotals) {
  PlayerRef pl = Runner();
  pl.Real.Receptions = 20;
  pl.Real.ReceivingYards = 180;
  Season s = SeasonOf(2003, 25);
  s.Real.Receptions = 30;
  s.Real.ReceivingYards = 300;
  Write({s});
  ShowHistory(1, 20);
  const GridData& g = Grid(1);
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Text(3, 1), "Tot");
  // Catches add up to 20 + 30 = 50 and the yards to 480, so the average is 9.6 even though neither
  // season has targets.
  EXPECT_EQ(g.Text(3, 4), "50");
  EXPECT_EQ(g.Text(3, 7), "9.6");
}

TEST_F(History, KickingTotalsCountDistanceKicksInBothViewsAndLeaveFailedRatiosEmpty) {
  PlayerRef pl = Make(1, 3, "Boot", "Barry", "", "", "K");
  // Age 30 in 2005 means born 1975, the same as age 28 in the 2003 season below. Without that the
  // season might not match and the totals would cover one year.
  pl.Id.Age = 30;
  pl.Real.Games = 16;
  pl.Real.FieldGoalsAttempted = 10;
  pl.Real.FieldGoalsMade = 8;
  pl.Real.FieldGoalsAttempted40s = 2;
  pl.Real.FieldGoalsMade40s = 1;
  Season s = SeasonOf(2003, 28);
  s.Name = "Boot,Barry";
  s.Real.FieldGoalsAttempted = 20;
  s.Real.FieldGoalsMade = 15;
  s.Real.FieldGoalsAttempted40s = 4;
  s.Real.FieldGoalsMade40s = 3;
  Write({s});
  ShowHistory(1, 3);
  const GridData& g = Grid(6);
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Text(3, 5), "23");
  EXPECT_EQ(g.Text(3, 10), "66.7") << "4 of 6 from 40 to 49 over both seasons";
  EXPECT_EQ(g.Text(3, 11), "") << "no attempts from 50 on";
  EXPECT_EQ(g.Text(3, 8), "") << "no distances in the real view";
  EXPECT_EQ(g.Text(3, 17), "");
}

TEST_F(History, DefenceTotalsInTheReplayViewUseTheSummedDefensivePlays) {
  PlayerRef pl = Make(1, 55, "Backer", "Bo", "", "LB");
  pl.Id.Age = 27;
  pl.Real.Games = 16;
  pl.Replay.Games = 16;
  pl.Replay.Tackles = 50;
  pl.Traits.Blitzes[0] = 10;
  pl.Traits.PlaysOnDefense[0] = 500;
  Season s = SeasonOf(2003, 25);
  s.Name = "Backer,Bo";
  s.Replay.Tackles = 40;
  s.Traits.Blitzes[0] = 30;
  s.Traits.PlaysOnDefense[0] = 500;
  Write({s});
  ShowHistory(1, 55);
  EncyclopediaZlistClick(1);
  // The share is blitzes per 100 defensive plays: 30 of 500 is 6.0 for 2003. The totals divide the
  // summed blitzes by the summed plays, and a ratio with nothing to divide by stays empty.
  const GridData& g = Grid(7);
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Text(1, 9), "30");
  EXPECT_EQ(g.Text(1, 10), "6.0");
  EXPECT_EQ(g.Text(3, 2), "90");
  EXPECT_EQ(g.Text(3, 9), "40");
  EXPECT_EQ(g.Text(3, 10), "4.0") << "40 blitzes in 1000 defensive plays";
  EXPECT_EQ(g.Text(3, 14), "") << "no coverage targets: the ratio stays empty";
  EXPECT_EQ(g.Text(3, 18), "");
}

TEST_F(History, TheIndexIsReadOnceUntilItIsMarkedStale) {
  Runner();
  Write({SeasonOf(2003, 25)});
  ShowHistory(1, 20);
  EXPECT_EQ(PlayerWindow.EncyclopediaIndexCount, 1);
  EXPECT_EQ(PlayerWindow.EncyclopediaIndexNames[0], "RUNNER,RAY          ");
  EXPECT_EQ(PlayerWindow.EncyclopediaIndexBirthYears[0], 1978);
  // The new season is in the file, but the page goes on using the index it loaded before, so the
  // count stays at 1. Whoever changes the player file has to clear EncyclopediaIndexLoaded, as
  // done below, to make it visible.
  Write({SeasonOf(2002, 24)});
  DisplayHistory();
  EXPECT_EQ(Caption("HistoryLabel"), "Records Found: 1");
  PlayerWindow.EncyclopediaIndexLoaded = 0;
  DisplayHistory();
  EXPECT_EQ(Caption("HistoryLabel"), "Records Found: 2");
  EXPECT_EQ(PlayerWindow.EncyclopediaIndexCount, 2);
}

TEST_F(History, AFolderInPlaceOfThePlayerFileListsNothing) {
  Runner();
  MakeFolder(FilePath());
  ShowHistory(1, 20);
  EXPECT_EQ(Caption("HistoryLabel"), "Records Found: 0");
  EXPECT_EQ(Grid(0).Rows(), 3);
}

// An unfinished group at the end of the file is left out: 1399 bytes hold one whole group and 699
// bytes of a second.
TEST_F(History, GroupsAreWholeSevenRecordGroups) {
  EXPECT_EQ(PlayerHistoryGroupCount(0), 0);
  EXPECT_EQ(PlayerHistoryGroupCount(699), 0);
  EXPECT_EQ(PlayerHistoryGroupCount(700), 1);
  EXPECT_EQ(PlayerHistoryGroupCount(1399), 1);
  EXPECT_EQ(PlayerHistoryGroupCount(1400), 2);
}

TEST_F(History, OnlyABareEncyclopediaNameIsOpened) {
  EXPECT_EQ(PlayerHistoryFilePath(), std::string(EncyclopediaDir) + "\\Classic");
  // A name with a separator, a drive colon or leading dots could lead out of the folder, and a
  // blank one names no file. Each gives an empty path, as does encyclopedia number 0.
  for (const char* name : {"..\\Classic", "a/b", "C:Classic", "   ", "..x"}) {
    ProgramSettings.EncyclopediaNames[1] = name;
    EXPECT_EQ(PlayerHistoryFilePath(), "") << name;
  }
  ProgramSettings.CurrentEncyclopedia = 0;
  EXPECT_EQ(PlayerHistoryFilePath(), "");
}

TEST_F(History, SameNameRulesTellTwoPlayersApart) {
  Runner();  // 100 real rushes
  Season fewRushes = SeasonOf(2003, 25);
  fewRushes.Real.RushAttempts = 5;
  Season manyRushes = SeasonOf(2002, 24);
  manyRushes.Real.RushAttempts = 40;
  Write({fewRushes, manyRushes});
  // The rule drops the season with 5 carries and keeps the one with 40, though name and birth year
  // fit both. Under the tackles rule neither season has a count to judge by, so both stay.
  PlayerHistorySameNames().push_back({"Runner,Ray", HistorySameName::Rule::RushAttempts});
  ShowHistory(1, 20);
  EXPECT_EQ(Years(), (std::vector<std::string>{"2002", "2005"}));
  PlayerHistorySameNames().front().Kind = HistorySameName::Rule::Tackles;
  DisplayHistory();
  EXPECT_EQ(Years(), (std::vector<std::string>{"2002", "2003", "2005"})) << "neither has tackles";
}

TEST_F(History, TheLoadDoesNotFillAndTheSubTabsShowTheirGrids) {
  Runner();
  // While the lists are loading, DisplayHistory sets the plain caption and goes no further, so no
  // search has been counted yet.
  PlayerWindow.ListsLoading = 1;
  DisplayHistory();
  EXPECT_EQ(Caption("HistoryLabel"), "Replay History");
  PlayerWindow.ListsLoading = 0;
  ShowHistory(1, 20);
  EXPECT_TRUE(Control("HistoryGrid", 0).Visible);
  EXPECT_TRUE(Control("HistoryGrid", 1).Visible);
  EXPECT_FALSE(Control("HistoryGrid", 2).Visible);
  const FormControl& g0 = Control("HistoryGrid", 0);
  // The second grid is placed from the first one's right edge with a gap of 75, so its position
  // depends on the width the first has after filling.
  EXPECT_DOUBLE_EQ(Control("HistoryGrid", 1).Left, g0.Left + g0.Width + 75);
  HistoryTabClick(6);
  EXPECT_TRUE(Control("HistoryGrid", 8).Visible);
  EXPECT_TRUE(Control("HistoryGrid", 10).Visible);
  EXPECT_FALSE(Control("HistoryGrid", 0).Visible);
  const FormControl& g8 = Control("HistoryGrid", 8);
  EXPECT_GE(Control("HistoryGrid", 10).Left, g8.Left + g8.Width);
}

}  // namespace
}  // namespace gv
