// The leader boards window's core: filters, the fill of the leader grids, the tabs' layouts,
// the pictures and the column widths, on boards scanned from hand-made teams.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "reports/leaders/LeaderBoardDisplay.h"
#include "reports/leaders/LeaderBoardScan.h"
#include "reports/leaders/LeaderBoardState.h"
#include "roster/TeamBoardState.h"
#include "support/TestSupport.h"
#include "LeaderBoardFixture.h"

namespace gv {
namespace {

using test::BoardPlayer;
using test::ScanBoardTeam;
using test::StartBoardTeam;

// Tab numbers as SelectTab takes them; 5 and 7 are not used here and have no name.
constexpr int Snapshot = 0, Passing = 1, Rushing = 2, Receiving = 3, Defense = 4, KickPunt = 6, Misc = 8, Mvp = 9;

// Players reach the boards in a fixed order: StartBoardTeam opens a team in scratch slot 3,
// BoardPlayer fills its roster slots, further statistics go straight into League, and
// ScanBoardTeam adds the players to the boards. Open then shows them. All teams use the same
// scratch slot, so each must be scanned before the next is started, and a statistic set after the
// scan would come too late.
class LeaderBoardDisplayTest : public ::testing::Test {
 protected:
  // The data is emptied before Load. The photo ratio is set here because it decides how many
  // pictures fit in a row, so a test that changes it must activate the window again.
  void SetUp() override {
    boards::ResetLeaderBoardData();
    RulesDerived.PhotoHeightToWidth = 1.4;
    boards::Load();
  }
  // Shows the boards as the window's activation does, with a frame W x H.
  void Open(double w = 10000, double h = 5400) {
    // The frame size comes first, since Activate lays out grids and pictures as shares of it.
    boards::SetFrameSize(w, h);
    boards::Activate();
  }
  const GridData& Grid(int g) { return LeaderBoard.Grid[g]; }
  const FormControl& Place(int g) { return LeaderBoard.Form.At("Grid", g); }
  bool Visible(int g) { return LeaderBoard.Form.At("Grid", g).Visible; }
  bool SlotShown(int s) { return LeaderBoard.Form.At("GridLeaderImage", s).Visible; }
  std::vector<std::string> Column(int g, int c) {
    std::vector<std::string> out;
    // Starts at row 1 to leave out the heading row.
    for (int r = 1; r < Grid(g).Rows(); ++r) out.push_back(Grid(g).Text(r, c));
    return out;
  }
  // A Real quarterback of team t who qualifies (20 attempts a game over 16 team games).
  void Passer(int p, const std::string& name, int attempts = 320, int interceptions = 10) {
    PlayerSeasonStats& s = BoardPlayer(p, name, "QB");
    s.PassAttempts = static_cast<int16_t>(attempts);
    // Whole-number arithmetic: 320 attempts give 192 completions, but a single attempt gives 0.
    s.PassCompletions = static_cast<int16_t>(attempts * 6 / 10);
    // The slot number is added so that passers with equal attempts still differ in yards: slot 1
    // with 320 attempts has 2241.
    s.PassYards = static_cast<int16_t>(attempts * 7 + p);
    s.PassTouchdowns = 12;
    s.PassInterceptions = static_cast<uint8_t>(interceptions);
  }
};

// ---- Filters ----

TEST_F(LeaderBoardDisplayTest, ConferencesAndDivisionsChooseTeamsByTheirBlock) {
  for (int t : {1, 9, 49, 73}) {
    // Each team gets one runner and is scanned at once, before the next pass reuses the scratch
    // slot.
    StartBoardTeam(t, 8, 8);
    BoardPlayer(1, "Team" + std::to_string(t), "RB").RushAttempts = 200;
    ScanBoardTeam();
  }
  Open();
  // Reads the shown flags anew at each call and returns the teams in scan order, which is why the
  // expected lists are ascending.
  auto shown = [&] {
    std::vector<int> teams;
    for (int e = 1; e <= LeaderBoard.LeaderBoardCount; ++e)
      if (LeaderBoard.BoardPlayerShown[static_cast<std::size_t>(e)] == 1) teams.push_back(LeaderBoard.Board[e].BoardPlayerTeam);
    return teams;
  };
  boards::SelectConference(1);
  // Choice 1 takes in teams 1 and 49, while choice 3 below is narrower and keeps only team 1. Team
  // 73 is in none of the three and comes back with choice 0.
  EXPECT_EQ(shown(), (std::vector<int>{1, 49}));
  boards::SelectConference(2);
  EXPECT_EQ(shown(), (std::vector<int>{9}));
  boards::SelectConference(3);
  EXPECT_EQ(shown(), (std::vector<int>{1}));
  EXPECT_EQ(ProgramSettings.LeaderConference, 3);
  boards::SelectConference(0);
  EXPECT_EQ(shown(), (std::vector<int>{1, 9, 49, 73}));
  EXPECT_EQ(SharedScreen.ReportTeamIncluded[73], 1);
}

TEST_F(LeaderBoardDisplayTest, PositionEntriesMatchTheirCodes) {
  struct Case {
    const char *off, *def, *spe;
    std::vector<std::string> listed;
  };
  // The expected names follow the order of the entry list, not of the code: "C-G" gives G before
  // C. A code can match several entries, but not always both ways: RET counts as KR and PR, while
  // KR does not count as PR.
  const std::vector<Case> cases{
      {"HB", "", "", {"RB", "TE", "Skill"}},
      {"", "DE-LB", "", {"DE", "DL", "OLB"}},
      {"", "", "KR", {"KR", "Ret"}},
      {"", "", "RET", {"KR", "PR", "Ret"}},
      {"", "DT", "", {"DT", "DL"}},
      {"C-G", "", "", {"G", "C", "OL"}},
      {"TE-WR", "", "", {"WR", "TE", "Skill"}},
      {"", "DB", "K-P", {"CB", "S", "DB", "K", "P"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> listed;
    for (int e = 1; e <= LeaderPositionEntries; ++e)
      if (boards::PositionEntryMatches(e, c.off, c.def, c.spe)) listed.push_back(boards::PositionEntries()[e - 1]);
    EXPECT_EQ(listed, c.listed) << c.off << c.def << c.spe;
  }
}

TEST_F(LeaderBoardDisplayTest, ClearHidesEveryGridAndAllPositionsRestoresThem) {
  StartBoardTeam(1, 8, 8);
  BoardPlayer(1, "Runner", "RB").RushAttempts = 200;
  // Set 1, scratch slot 3, player 1: the same place BoardPlayer has just filled.
  League.SlotPlayerStats[1][3][1].RushYards = 800;
  ScanBoardTeam();
  Open();
  EXPECT_TRUE(Visible(2));
  boards::ClearPositions();
  // All grids and picture slots are checked, not only those in use, so a leftover from the first
  // display would be found.
  for (int g = 1; g <= LeaderTabGridCount; ++g) EXPECT_FALSE(Visible(g)) << g;
  for (int s = 1; s <= LeaderPictureSlots; ++s) EXPECT_FALSE(SlotShown(s)) << s;
  boards::SelectAllPositions();
  EXPECT_TRUE(Visible(2));
}

TEST_F(LeaderBoardDisplayTest, NoGamesInTheChosenSetShowsOnlyTheLabel) {
  StartBoardTeam(1, 0, 0);
  BoardPlayer(1, "Runner", "RB").RushAttempts = 200;
  ScanBoardTeam();
  Open();
  // The label stays hidden under the first choice. It appears with stat kind 1, for which this
  // test has filled no statistics, and that choice is also kept in the program settings.
  EXPECT_FALSE(LeaderBoard.Form.At("NoGamesPlayedLabel").Visible);
  boards::SelectStatKind(1);
  EXPECT_TRUE(LeaderBoard.Form.At("NoGamesPlayedLabel").Visible);
  for (int g = 1; g <= LeaderTabGridCount; ++g) EXPECT_FALSE(Visible(g));
  EXPECT_EQ(ProgramSettings.LeaderStatKind, 1);
}

TEST_F(LeaderBoardDisplayTest, RedisplayLeavesTheSharedSelectorsOfAGameAlone) {
  StartBoardTeam(1, 8, 8);
  Passer(1, "Smith");
  // The same passer is also filled in set 2, which is the one stat kind 1 shows.
  BoardPlayer(1, "Smith", "QB", "", "", 2, 8).PassAttempts = 300;
  ScanBoardTeam();
  // Set 3 and team slot 1 differ from the set 2 and scratch slot 3 that the display works with, so
  // a selector that was not put back would show.
  League.CurrentStatSet = 3;
  League.CurrentTeamSlot = 1;
  Open();
  boards::SelectStatKind(1);
  boards::SelectTab(Passing);
  // Proves that the grid was really filled; otherwise the two checks below would pass without any
  // work done.
  EXPECT_GT(Grid(1).Rows(), 1);
  EXPECT_EQ(League.CurrentStatSet, 3);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
}

// ---- The fill ----

TEST_F(LeaderBoardDisplayTest, EqualValuesGetConsecutiveRanksInScanOrder) {
  StartBoardTeam(1, 8, 8);
  BoardPlayer(1, "Alpha", "", "DE").Sacks = 8;
  BoardPlayer(2, "Bravo", "", "DE").Sacks = 10;
  BoardPlayer(3, "Charlie", "", "DE").Sacks = 8;
  // Tackles of 39, 38 and 37 give the players another ranking on the same tab, one that differs
  // from the ranking by sacks.
  for (int p = 1; p <= 3; ++p) League.SlotPlayerStats[1][3][p].Tackles = static_cast<uint8_t>(40 - p);
  ScanBoardTeam();
  Open();
  boards::SelectTab(Defense);
  // Alpha and Charlie both have 8 sacks, yet they get ranks 2 and 3 and do not share one; Alpha
  // was scanned first and stays ahead.
  EXPECT_EQ(Column(2, 0), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Column(2, 1), (std::vector<std::string>{"Bravo", "Alpha", "Charlie"}));
  // A fill that left the data grid in another order changes nothing.
  boards::SelectTab(Snapshot);
  boards::SelectTab(Defense);
  EXPECT_EQ(Column(2, 1), (std::vector<std::string>{"Bravo", "Alpha", "Charlie"}));
  // Row 1 of grid 2 leads back to board entry 2: Bravo was the second player scanned.
  EXPECT_EQ(LeaderBoard.BoardRowPlayer[2][1], 2);
}

TEST_F(LeaderBoardDisplayTest, DefenseAndSpecialValuesBelowOneAreDropped) {
  StartBoardTeam(1, 8, 8);
  BoardPlayer(1, "Light", "", "LB").Tackles = 8;   // 0.5 a game
  BoardPlayer(2, "Heavy", "", "LB").Tackles = 32;  // 2.0 a game
  ScanBoardTeam();
  Open();
  boards::SelectTab(Defense);
  // Pins the statistic of grid 13, so that a change in the grid order is not mistaken for a change
  // in the filter.
  EXPECT_EQ(Grid(13).Text(0, 1), "Tackles/G");
  EXPECT_EQ(Column(13, 1), (std::vector<std::string>{"Heavy"}));
}

TEST_F(LeaderBoardDisplayTest, SnapshotPassingListsOnlyQualifiedPassersAndPicturesThem) {
  StartBoardTeam(1, 8, 8);
  Passer(1, "Starter");
  // One attempt over 16 games is far too few to qualify. The 60 yards and the touchdown set by
  // hand give him rates that would put him first if the qualifier were not applied.
  Passer(2, "Backup", 1, 0);
  League.SlotPlayerStats[1][3][2].PassCompletions = 1;
  League.SlotPlayerStats[1][3][2].PassYards = 60;
  League.SlotPlayerStats[1][3][2].PassTouchdowns = 1;
  ScanBoardTeam();
  Open();
  EXPECT_EQ(Column(1, 1), (std::vector<std::string>{"Starter"}));
  EXPECT_TRUE(SlotShown(1));
  // Slot 1 belongs to the first player of grid 1, so the caption also ties the picture to the row.
  EXPECT_EQ(LeaderBoard.Form.At("LeaderLabel", 1).Caption, "Starter");
  // A row of four pictures with fewer players leaves the rest of its slots hidden.
  for (int s : {2, 3, 4}) EXPECT_FALSE(SlotShown(s)) << s;
}

TEST_F(LeaderBoardDisplayTest, RowOfFourPicturesWithTwoPlayersLeavesSlotsThreeAndFourHidden) {
  StartBoardTeam(1, 8, 8);
  BoardPlayer(1, "Rusha", "", "DE").Sacks = 9;
  BoardPlayer(2, "Rushb", "", "DE").Sacks = 7;
  // Has tackles but no sack: he is on the boards, but must get neither a row nor a picture here.
  BoardPlayer(3, "Nosack", "", "DT").Tackles = 30;
  ScanBoardTeam();
  Open();
  boards::SelectTab(Defense);
  EXPECT_EQ(Column(2, 1), (std::vector<std::string>{"Rusha", "Rushb"}));
  // On this tab slots 5 to 8 are the picture row of grid 2, filled from the left in rank order.
  EXPECT_TRUE(SlotShown(5));
  EXPECT_TRUE(SlotShown(6));
  EXPECT_FALSE(SlotShown(7));
  EXPECT_FALSE(SlotShown(8));
  EXPECT_EQ(LeaderBoard.Form.At("LeaderLabel", 6).Caption, "Rushb");
  EXPECT_EQ(LeaderBoard.StockImage[5], "DlImage");
  // The grid stands under its first picture's team label.
  const FormControl& team = LeaderBoard.Form.At("TeamLabel", 5);
  EXPECT_EQ(Place(2).Left, team.Left);
  EXPECT_NEAR(Place(2).Top, team.Top + 1.1 * team.Height, 1);
}

TEST_F(LeaderBoardDisplayTest, MvpNamesCarryThePositionCodeAndWidenTheNameColumn) {
  StartBoardTeam(1, 8, 8);
  Passer(1, "Smith");
  ScanBoardTeam();
  Open();
  boards::SelectTab(Mvp);
  // Stops the test here if the grid has no player row, before row 1 is read.
  ASSERT_GE(Grid(1).Rows(), 2);
  EXPECT_EQ(Grid(1).Text(1, 1), "Smith - QB");
  // With a frame 10000 wide this is 0.105 of the width, against 0.09 for the name column in the
  // Snapshot grid below.
  EXPECT_EQ(Grid(1).ColWidth(1), 1050);
  boards::SelectTab(Snapshot);
  // The code is added for the Mvp tab only; going back must show the bare name again.
  EXPECT_EQ(Grid(1).Text(1, 1), "Smith");
}

TEST_F(LeaderBoardDisplayTest, ColumnWidthsAreSharesOfTheFrameWidth) {
  StartBoardTeam(1, 8, 8);
  PlayerSeasonStats& s = BoardPlayer(1, "Runner", "RB");
  s.RushAttempts = 200;
  s.RushYards = 900;
  s.RushTouchdowns = 5;
  ScanBoardTeam();
  Open(10000, 5400);
  const GridData& rushing = Grid(2);
  EXPECT_EQ(rushing.Text(0, 4), "   Yds");
  // With a width of 10000 the shares can be read off directly: 220 is 0.022, 900 is 0.09, 300 is
  // 0.03.
  EXPECT_EQ(rushing.ColWidth(0), 220);
  EXPECT_EQ(rushing.ColWidth(1), 900);
  EXPECT_EQ(rushing.ColWidth(2), 300);
  EXPECT_EQ(rushing.ColWidth(3), 280);  // "ATT"
  EXPECT_EQ(rushing.ColWidth(4), 360);
  // A single-statistic grid: no header over its statistic, 0.04 W wide.
  const GridData& total = Grid(4);
  ASSERT_EQ(total.Cols(), 4);
  EXPECT_EQ(total.Text(0, 3), "");
  EXPECT_EQ(total.ColWidth(3), 400);
  // The grid is wider than its columns: they add up to 1820 and the grid measures 1996.
  EXPECT_EQ(Place(4).Width, 176 + 220 + 900 + 300 + 400);
}

TEST_F(LeaderBoardDisplayTest, MiscGridsOfTheReplaySetOnlyShowInReplay) {
  StartBoardTeam(1, 8, 8);
  PlayerSeasonStats& real = BoardPlayer(1, "Fumbler", "RB");
  real.RushAttempts = 100;
  real.Fumbles = 4;
  // The second fill is for set 2, so that the player also has statistics under stat kind 1.
  BoardPlayer(1, "Fumbler", "RB", "", "", 2, 16).RushAttempts = 100;
  League.SlotPlayerStats[1][3][1] = real;
  // Penalties are kept in the extra statistics and are set for set 2 alone, so only that set can
  // fill grid 4.
  League.SlotPlayerExtraStats[2][3][1].Penalties = 3;
  ScanBoardTeam();
  Open();
  boards::SelectTab(Misc);
  EXPECT_TRUE(Visible(1));
  EXPECT_FALSE(Visible(4));
  // The Misc tab stays selected while the statistics change; the grids are filled again without
  // another SelectTab.
  boards::SelectStatKind(1);
  EXPECT_TRUE(Visible(4));
  EXPECT_EQ(Column(4, 1), (std::vector<std::string>{"Fumbler"}));
}

TEST_F(LeaderBoardDisplayTest, DoubleClickOpensThePlayerFromTheScratchSlot) {
  StartBoardTeam(1, 8, 8);
  // Slot 7 and not 1, so that the row number and the player's roster slot cannot be confused.
  Passer(7, "Smith");
  ScanBoardTeam();
  Open();
  // A mark in team slot 1: opening a player must use the scratch slot and leave the team there
  // untouched.
  League.SlotTeamNumber[1] = 11;
  // Drops earlier requests, so the lists below hold only what OpenPlayerAt asked for.
  ClearOpenedWindowRequests();
  boards::OpenPlayerAt(1, 0);  // the header row
  EXPECT_TRUE(OpenedWindowRequests().empty());
  boards::OpenPlayerAt(1, 1);
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{"PLAYERFORM"}));
  // The player window finds him through these three selectors: scratch slot 3 for the team and 7
  // for the player in both places.
  EXPECT_EQ(League.CurrentTeamSlot, 3);
  EXPECT_EQ(TeamBoard.SelectedPlayerSlot, 7);
  EXPECT_EQ(League.CurrentPlayerIndex, 7);
  EXPECT_EQ(League.SlotTeamNumber[1], 11);
  EXPECT_EQ(LeaderBoard.SuspendRedisplay, 1);
}

// ---- Pictures ----

class LeaderPictureTest : public LeaderBoardDisplayTest {
 protected:
  // One Real kicker of team 1 with a photo file name; the Snapshot "Pts - Kickers" grid
  // shows him with a side picture.
  int KickerSlot(const std::string& photo, const std::string& name = "Kicker") {
    StartBoardTeam(1, 8, 8);
    PlayerSeasonStats& k = BoardPlayer(1, name, "", "", "K");
    k.FieldGoalsAttempted = 20;
    k.FieldGoalsMade = 15;
    // The file name has to be in the scratch slot before the scan, like the statistics.
    League.SlotPlayerRatings[3][1].PhotoFile = photo;
    ScanBoardTeam();
    Open();
    // He is the only player on the boards, so the first visible slot is his. A result of 0 means
    // that no picture is shown, which callers check before using it as an index.
    for (int s = 1; s <= LeaderPictureSlots; ++s)
      if (SlotShown(s)) return s;
    return 0;
  }
  void WritePhoto(const std::string& name, std::size_t bytes) {
    Folders.DataDrive = "C:";
    SetPlayerPhotoFolder();
    // The folder is derived from the data drive. The host path below is the same folder written
    // without the drive and with forward slashes.
    ASSERT_EQ(Folders.PlayerPhotoFolder, "C:\\tolvenmark-data\\football\\PlayerPhotos\\");
    test::WriteHostFile("tolvenmark-data/football/PlayerPhotos/" + name, std::string(bytes, 'x'));
  }
};

TEST_F(LeaderPictureTest, PhotoLoadsOnlyAbove100Bytes) {
  WritePhoto("small.jpg", 100);
  WritePhoto("big.jpg", 101);
  const int s = KickerSlot("small.jpg");
  ASSERT_GT(s, 0);
  // Exactly one of the two is set for a shown slot: either Picture holds the path of the photo or
  // StockImage names the substitute. 100 bytes is still too small, 101 is enough.
  EXPECT_EQ(LeaderBoard.Form.At("GridLeaderImage", s).Picture, "");
  EXPECT_EQ(LeaderBoard.StockImage[s], "KickerImage");
  // Empties the boards, so that the first kicker is not listed beside the second.
  boards::ResetLeaderBoardData();
  const int t = KickerSlot("big.jpg");
  EXPECT_EQ(LeaderBoard.Form.At("GridLeaderImage", t).Picture, Folders.PlayerPhotoFolder + "big.jpg");
  EXPECT_EQ(LeaderBoard.StockImage[t], "");
  EXPECT_EQ(LeaderBoard.Form.At("GridLeaderImage", t).ToolTip, " Kicker ");
}

TEST_F(LeaderPictureTest, PhotoNamesThatAreNeverLoaded) {
  // The first three names exist on disk with 500 bytes, well over the size limit, so they are
  // refused for their name. The last two point outside the photo folder or below it.
  for (const std::string name : {"Lee_.JPG", "Lee_.jpeg", "lee.png", "..\\lee.jpg", "sub/lee.jpg"}) {
    WritePhoto("Lee_.JPG", 500);
    WritePhoto("Lee_.jpeg", 500);
    WritePhoto("lee.png", 500);
    boards::ResetLeaderBoardData();
    const int s = KickerSlot(name);
    ASSERT_GT(s, 0);
    EXPECT_EQ(LeaderBoard.Form.At("GridLeaderImage", s).Picture, "") << name;
    EXPECT_EQ(LeaderBoard.StockImage[s], "KickerImage") << name;
  }
  // The extension is accepted in mixed case, so "Lee_.jpeg" above fails because of what stands
  // before the dot and not because of its extension.
  WritePhoto("lee.JpEg", 500);
  boards::ResetLeaderBoardData();
  const int s = KickerSlot("lee.JpEg");
  EXPECT_NE(LeaderBoard.Form.At("GridLeaderImage", s).Picture, "");
}

TEST_F(LeaderPictureTest, LongLastNamesAreSetNarrow) {
  // Nine letters still get the normal font; the ten of the second name are the first length set
  // narrow. The empty photo name does not matter here.
  const int s = KickerSlot("", "Ninechars");
  EXPECT_EQ(LeaderBoard.Form.At("LeaderLabel", s).FontName, "Arial");
  boards::ResetLeaderBoardData();
  const int t = KickerSlot("", "Tencharsxy");
  EXPECT_EQ(LeaderBoard.Form.At("LeaderLabel", t).FontName, "Arial Narrow");
}

TEST_F(LeaderPictureTest, StockPicturesByPosition) {
  // In a double code the result is not simply that of the first part: DE-LB gets the linebacker
  // picture. Codes without a picture of their own, and an empty code, fall back to GenericImage.
  EXPECT_EQ(boards::StockPictureFor("DE-LB"), "LbImage");
  EXPECT_EQ(boards::StockPictureFor("QB-RUN"), "RunningQbImage");
  EXPECT_EQ(boards::StockPictureFor("HB"), "WrImage");
  EXPECT_EQ(boards::StockPictureFor("KR"), "RbImage");
  EXPECT_EQ(boards::StockPictureFor("FB"), "GenericImage");
  EXPECT_EQ(boards::StockPictureFor(""), "GenericImage");
}

// ---- The Passing, Rushing and Receiving tabs ----

class LeaderOffenseTabTest : public LeaderBoardDisplayTest {
 protected:
  // 12 qualified passers and 12 rushers and receivers over three teams.
  void FillLeague() {
    // Counts on across the teams from 0 to 11, so names and most figures differ between all
    // players of a kind.
    int n = 0;
    for (int t = 1; t <= 3; ++t) {
      StartBoardTeam(t, 8, 8);
      for (int p = 1; p <= 4; ++p, ++n) {
        // Attempts run from 320 to 331, all enough to qualify. The remainder gives 0, 1 or 2
        // interceptions in turn, so four passers have none.
        Passer(p, "Qb" + std::to_string(n), 320 + n, n % 3);
        // Slots 11 to 14 keep the runners clear of the passers in slots 1 to 4.
        PlayerSeasonStats& r = BoardPlayer(10 + p, "Rb" + std::to_string(n), "RB");
        r.RushAttempts = static_cast<int16_t>(150 + n);
        r.RushYards = static_cast<int16_t>(600 + 10 * n);
        r.Receptions = static_cast<uint8_t>(40 + n);
        r.ReceivingYards = static_cast<int16_t>(300 + n);
        r.YardsAfterCatch = 100;
      }
      // Must stay inside the team loop, as the next team overwrites the scratch slot.
      ScanBoardTeam();
    }
  }
  int PicturesShown() {
    int n = 0;
    for (int s = 1; s <= LeaderPictureSlots; ++s) n += SlotShown(s) ? 1 : 0;
    return n;
  }
};

TEST_F(LeaderOffenseTabTest, PictureRowsHoldTheWholePartOfTheRatioTimesEightOrSeven) {
  FillLeague();
  Open(16000, 8000);
  boards::SelectTab(Passing);
  // 1.4 times 8 is 11.2, so 11 pictures; for Rushing and Receiving 1.4 times 7 is 9.8, so 9. With
  // 12 players on each tab it is the ratio and not the number of players that limits the row.
  EXPECT_EQ(PicturesShown(), 11);
  boards::SelectTab(Rushing);
  EXPECT_EQ(PicturesShown(), 9);
  boards::SelectTab(Receiving);
  EXPECT_EQ(PicturesShown(), 9);
  RulesDerived.PhotoHeightToWidth = 1.1;
  // Takes in the new ratio: 1.1 times 8 is 8.8, which gives 8 pictures and is not rounded up to 9.
  boards::Activate();
  boards::SelectTab(Passing);
  EXPECT_EQ(PicturesShown(), 8);
  EXPECT_TRUE(LeaderBoard.Form.At("MainLeaderLabel").Visible);
  EXPECT_EQ(LeaderBoard.Form.At("MainLeaderLabel").Caption, "Passing");
}

TEST_F(LeaderOffenseTabTest, InterceptionRateGridRanksLowestFirstWithThePassingQualifier) {
  FillLeague();
  Open(16000, 8000);
  boards::SelectTab(Passing);
  EXPECT_EQ(Grid(9).Text(0, 1), "Passing - I%");
  const std::vector<std::string> rates = Column(9, 3);
  // All twelve passers qualify; this also keeps front() from being called on an empty list.
  ASSERT_EQ(rates.size(), 12u);
  EXPECT_EQ(rates.front(), "0.0");  // passers without interceptions stay listed
  // Equal neighbours are allowed, because four passers share the rate 0.0.
  for (std::size_t i = 1; i < rates.size(); ++i) EXPECT_LE(std::stod(rates[i - 1]), std::stod(rates[i]));
  EXPECT_EQ(Grid(2).Text(0, 1), "Passing - Cmp");
}

TEST_F(LeaderOffenseTabTest, SmallGridTitlesFollowTheColumnOrderAndTheReceivingPrefix) {
  // Set before the boards are emptied and opened, so that the tabs are filled under this order.
  // The test above, which does not set it, expects "Passing - Cmp" in the same grid.
  ProgramSettings.PassingColumnOrder = 1;
  boards::ResetLeaderBoardData();
  FillLeague();
  Open(16000, 8000);
  boards::SelectTab(Passing);
  EXPECT_EQ(Grid(2).Text(0, 1), "Passing - Att");
  boards::SelectTab(Receiving);
  // Some titles carry the short prefix "Rec" and others the full "Receiving", so both forms are
  // pinned.
  EXPECT_EQ(Grid(13).Text(0, 1), "Rec - Rac Avg");
  EXPECT_EQ(Grid(6).Text(0, 1), "Rec - Rec/G");
  EXPECT_EQ(Grid(2).Text(0, 1), "Receiving - Yds");
  boards::SelectTab(Rushing);
  // The small grids start at grid 2, so thirteen of them end at 14. Grid 15 is the first one
  // unused and must keep only its heading row, even after the two other tabs were shown.
  EXPECT_EQ(Grid(15).Rows(), 1);  // the Rushing tab fills 13 small grids
}

// No two visible grids or picture slots overlap, on the tabs with the most of both.
class LeaderLayoutTest : public LeaderOffenseTabTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Left, top, right and bottom edges in frame coordinates; the text names the grid or slot in a
// failure message.
struct Box {
  double l, t, r, b;
  std::string what;
};

// A slot counts as one box from the top of the name label to the bottom of the team label, so the
// picture between them is covered too. Its left edge and width are those of the name label.
std::vector<Box> VisibleBoxes() {
  std::vector<Box> boxes;
  for (int g = 1; g <= LeaderTabGridCount; ++g) {
    const FormControl& c = LeaderBoard.Form.At("Grid", g);
    if (c.Visible) boxes.push_back({c.Left, c.Top, c.Left + c.Width, c.Top + c.Height, "grid " + std::to_string(g)});
  }
  for (int s = 1; s <= LeaderPictureSlots; ++s) {
    const FormControl& name = LeaderBoard.Form.At("LeaderLabel", s);
    const FormControl& team = LeaderBoard.Form.At("TeamLabel", s);
    if (LeaderBoard.Form.At("GridLeaderImage", s).Visible)
      boxes.push_back({name.Left, name.Top, name.Left + name.Width, team.Top + team.Height, "slot " + std::to_string(s)});
  }
  return boxes;
}

void ExpectNoOverlap() {
  const std::vector<Box> boxes = VisibleBoxes();
  // Without any box the loops below would do nothing and the test would pass.
  ASSERT_FALSE(boxes.empty());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& a = boxes[i];
    EXPECT_LE(a.r, LeaderBoard.FrameWidth) << a.what;
    // Starts after i, so each pair is compared once and no box with itself.
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& b = boxes[j];
      // Boxes that only touch are apart: a right edge at 100 and a left edge at 100 do not
      // overlap.
      const bool apart = a.r <= b.l || b.r <= a.l || a.b <= b.t || b.b <= a.t;
      EXPECT_TRUE(apart) << a.what << " and " << b.what;
    }
  }
}

TEST_P(LeaderLayoutTest, NothingOverlapsOnTheScreen) {
  const auto [px, py] = GetParam();
  // The parameters are pixels and the metrics twips, 15 to a pixel: 1920 gives 28800.
  ScreenMetrics.WidthTwips = px * 15;
  ScreenMetrics.HeightTwips = py * 15;
  WindowLook.ScreenAspectRatio = static_cast<double>(px) / py;
  FillLeague();
  // Defenders, kickers and returners for the Snapshot's small grids.
  StartBoardTeam(4, 8, 8);
  for (int p = 1; p <= 6; ++p) {
    // The six players have figures for tackles, sacks, interceptions, returns, field goals and
    // punts together, so a few of them fill many grids. The added slot number makes the rankings
    // free of ties.
    PlayerSeasonStats& d = BoardPlayer(p, "Def" + std::to_string(p), "", "LB", "KR");
    d.Tackles = static_cast<uint8_t>(50 + p);
    d.Sacks = static_cast<uint8_t>(p);
    d.Interceptions = static_cast<uint8_t>(p);
    d.KickReturns = static_cast<uint8_t>(30 + p);
    d.KickReturnYards = static_cast<int16_t>(700 + p);
    d.PuntReturns = static_cast<int16_t>(20 + p);
    d.PuntReturnYards = static_cast<int16_t>(200 + p);
    d.FieldGoalsAttempted = static_cast<uint8_t>(20 + p);
    d.FieldGoalsMade = static_cast<uint8_t>(15 + p);
    d.Punts = static_cast<uint8_t>(60 + p);
    d.PuntYards = static_cast<int16_t>(2400 + p);
  }
  ScanBoardTeam();
  // Loaded again because SetUp did so before the screen size was changed. SetFrameSize is not
  // called here, so the frame is not the one Open would give.
  boards::Load();
  boards::Activate();
  ExpectNoOverlap();
  EXPECT_TRUE(SlotShown(13));  // the side pictures of the small grids
  for (int tab : {Passing, Rushing, Receiving, Defense, KickPunt, Mvp}) {
    SCOPED_TRACE(tab);
    boards::SelectTab(tab);
    ExpectNoOverlap();
  }
  // The loop ends on the Mvp tab, so Passing has to be chosen again before its spacing is
  // measured.
  boards::SelectTab(Passing);
  const double W = LeaderBoard.FrameWidth, H = LeaderBoard.FrameHeight;
  // The row has 11 pictures at the ratio 1.4, which makes ten gaps; a larger bound would reach
  // slots outside the row.
  for (int k = 1; k < 11; ++k) {
    const FormControl& a = LeaderBoard.Form.At("GridLeaderImage", k);
    const FormControl& b = LeaderBoard.Form.At("GridLeaderImage", k + 1);
    EXPECT_NEAR(b.Left - (a.Left + a.Width), 0.004 * W, 1) << k;
  }
  // Each small grid stands under the one two numbers lower, 4 under 2 and 5 under 3, so the check
  // starts at 4. The distance follows the height of the grid above, within one unit for rounding.
  for (int g = 4; g <= 16; ++g) {
    const FormControl& above = Place(g - 2);
    EXPECT_NEAR(Place(g).Top, above.Top + above.Height + 0.01 * H, 1) << g;
  }
}

// Each pair is a screen in pixels and runs the whole layout test once.
INSTANTIATE_TEST_SUITE_P(Screens, LeaderLayoutTest,
                         ::testing::Values(std::pair<int, int>{1920, 1080}, std::pair<int, int>{1366, 768}));

}  // namespace
}  // namespace gv
