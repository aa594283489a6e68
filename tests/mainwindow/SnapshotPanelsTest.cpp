// The main page's snapshot panels as data: pictures and row starts, the role class of the
// stock picture, the leader panels' headings, minimums and limits, the team panels' figures
// and one team's page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "league/SharedScreenState.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/NewsLoad.h"
#include "mainwindow/SnapshotDrawing.h"
#include "mainwindow/SnapshotPanels.h"
#include "platform/HostPaths.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "reports/LeagueReportWriters.h"
#include "season/Standings.h"
#include "support/SnapshotLeague.h"

namespace gv {
namespace {

using test::SnapshotLeague;

// ---- Pictures and row starts ----

TEST(SnapshotPictures, OnlyOnePlainPictureNameIsTried) {
  // The endings jpg, jpeg, gif and wmf pass in either case, while png does not. A leading 0 or
  // space is refused although a leading 9 is accepted, and so are a one-letter stem, slashes, a
  // drive colon and a double dot. Trailing spaces do no harm, as in a name padded to a fixed
  // width.
  struct Case {
    const char* name;
    bool accepted;
  };
  const Case cases[] = {{"Smith.jpg", true},    {"smith1.JPEG", true},  {"9Jones.gif", true}, {"Brown.WMF", true},
                        {"Smith.png", false},   {"0Smith.jpg", false},  {" Smith.jpg", false}, {"A.jpg", false},
                        {"ab/cd.jpg", false},   {"ab\\cd.jpg", false},  {"C:cd.jpg", false},  {"a..b.jpg", false},
                        {"", false},            {"Smith.jpg   ", true}};
  for (const Case& c : cases) EXPECT_EQ(SnapshotPictureNameAccepted(c.name), c.accepted) << '"' << c.name << '"';
}

// Base of the panel fixtures below: it gives a test a fresh three-team league and the two picture
// folders. The folder names end in a backslash because file names are appended to them directly.
class SnapshotRows : public ::testing::Test {
 protected:
  void SetUp() override {
    league.SetUpTeams(3);
    Folders.PlayerPhotoFolder = "C:\\photos\\";
    Folders.TeamLogoFolder = "C:\\logos\\";
  }
  // Writes `bytes` bytes as file `name` of the data-tree folder `folder`.
  static void WriteFile(const std::string& folder, const std::string& name, int bytes) {
    const auto path = MapPath(folder + name);
    // A failed assertion leaves just this helper, not the calling test, which would go on without
    // the file.
    ASSERT_TRUE(path);
    std::filesystem::create_directories(path->parent_path());
    // Opening the stream truncates an older file, so writing 19 bytes over 20 really leaves 19.
    // The temporary stream closes at the end of the statement, which puts the full size on disk
    // before a panel looks at it.
    std::ofstream(*path, std::ios::binary) << std::string(static_cast<std::size_t>(bytes), 'x');
  }
  SnapshotLeague league;
};

TEST_F(SnapshotRows, APhotoOfTwentyBytesShowsAndOneOfNineteenStaysHidden) {
  PlayerSeasonStats s;
  s.Games = 16;
  s.RushAttempts = 200;
  s.RushYards = 900;
  const long a = league.AddOffence(1, "Able", s, "RB", "Able.jpg");
  WriteFile(Folders.PlayerPhotoFolder, "Able.jpg", 20);
  league.Build();
  DisplayOpeningRushing(league.Geometry);
  const SnapshotPicture& picture = SnapshotPanel.Pictures[1];
  EXPECT_TRUE(picture.Visible);
  EXPECT_EQ(picture.File, "C:\\photos\\Able.jpg");
  EXPECT_EQ(picture.ToolTip, " Tom Able ");
  (void)a;

  // Changing the file does not touch the panel data already drawn, so the league is built and the
  // panel drawn again before the picture is checked.
  WriteFile(Folders.PlayerPhotoFolder, "Able.jpg", 19);
  league.Build();
  DisplayOpeningRushing(league.Geometry);
  EXPECT_FALSE(SnapshotPanel.Pictures[1].Visible) << "19 bytes";
  EXPECT_TRUE(SnapshotPanel.Pictures[1].File.empty());
}

// The first row's photo stands in its place column, over the place's number: the number is not
// written under a photo that shows, and stays where no photo shows.
TEST_F(SnapshotRows, APhotoThatShowsStandsInThePlaceOfItsRowsNumber) {
  PlayerSeasonStats s;
  s.Games = 16;
  s.RushAttempts = 200;
  s.RushYards = 900;
  league.AddOffence(1, "Able", s, "RB", "Able.jpg");
  for (const int bytes : {20, 19}) {
    SCOPED_TRACE(bytes);
    WriteFile(Folders.PlayerPhotoFolder, "Able.jpg", bytes);
    league.Build();
    DisplayOpeningRushing(league.Geometry);
    // Find gives the label's index, with 0 for no match. The place number is the label just before
    // the surname, so the index must be above 1 for surname - 1 to be a real label.
    const int surname = league.Find("     Able");
    ASSERT_GT(surname, 1);
    EXPECT_EQ(SnapshotPanel.Pictures[1].Visible, bytes == 20);
    EXPECT_EQ(SnapshotPanel.Labels[static_cast<std::size_t>(surname - 1)].Caption, bytes == 20 ? "" : "1");
  }
}

TEST_F(SnapshotRows, RefusedNamesAreNeverLoadedAndTheStockFigureStandsInWhenAsked) {
  for (const char* name : {"0Smith.jpg", " Smith.jpg", "A.jpg", "Smith.png", "ab/cd.jpg"}) {
    for (const int generic : {0, 1}) {
      SCOPED_TRACE(std::string(name) + (generic ? " generic" : ""));
      ProgramSettings.DisplayGeneric = static_cast<uint8_t>(generic);
      // A fresh league drops the passer of the previous round, who would otherwise compete for the
      // same first row.
      league = SnapshotLeague{};
      league.SetUpTeams(3);
      PlayerSeasonStats s;
      s.Games = 16;
      s.PassAttempts = 400;
      s.PassCompletions = 250;
      s.PassYards = 3000;
      s.SeasonYearOffset = 150;
      league.AddOffence(1, "Passer", s, "QB", name);
      // A file of 500 bytes is there in each round, so neither a missing nor a tiny file can
      // explain the refusal. " Smith.jpg" is stored without its space and "ab/cd.jpg" as cd.jpg,
      // where a loader that tidied the name would find it.
      WriteFile(Folders.PlayerPhotoFolder, Trim(name).find('/') == std::string::npos ? Trim(name) : "cd.jpg", 500);
      league.Build();
      DisplayOpeningPassing(league.Geometry);
      const SnapshotPicture& picture = SnapshotPanel.Pictures[1];
      EXPECT_TRUE(picture.File.empty());
      // The stock name is filled in with the setting on or off; DisplayGeneric decides just
      // whether the picture is visible.
      EXPECT_EQ(picture.StockName, "QbImage");
      EXPECT_EQ(picture.Visible, generic == 1);
    }
  }
}

TEST_F(SnapshotRows, AFreeAgentShowsFAAndStaysWhiteWithLeadersHighlighted) {
  ProgramSettings.HighlightPlayerLeaders = 1;
  MainScreen.TeamMiscCache[1].HomeBackColor = 0x123456;
  MainScreen.TeamMiscCache[1].HomeTextColor = 0x00FFFF;
  PlayerSeasonStats s;
  s.Games = 16;
  s.RushAttempts = 200;
  s.RushYards = 1500;
  // Team 255 marks a free agent. His 1500 yards put him above the 1000 of the second player, so he
  // takes the first row, the one a leader highlight would colour.
  const long agent = league.AddOffence(255, "Loose", s, "RB");
  s.RushYards = 1000;
  league.AddOffence(1, "Kept", s, "RB");
  league.Build();
  DisplayOpeningRushing(league.Geometry);
  const int name = league.Find("     Loose");
  ASSERT_GT(name, 0);
  const SnapshotLabel& team = SnapshotPanel.Labels[static_cast<std::size_t>(name + 1)];
  EXPECT_EQ(team.Caption, " FA ");
  EXPECT_EQ(SnapshotPanel.Labels[static_cast<std::size_t>(name - 1)].Caption, "1");
  // The ten labels run from the place number, one before the name, to eight after it. They share
  // link kind 2 and the number AddOffence returned, so a click on one of them leads to the same
  // player.
  for (int i = name - 1; i <= name + 8; ++i) {
    const SnapshotLabel& l = SnapshotPanel.Labels[static_cast<std::size_t>(i)];
    EXPECT_EQ(l.BackColor, SnapshotWhite) << i;
    EXPECT_EQ(l.ForeColor, SnapshotBlack) << i;
    EXPECT_FALSE(l.Bold) << i;
    EXPECT_EQ(MainScreen.LabelLinkKind[static_cast<std::size_t>(i)], 2);
    EXPECT_EQ(MainScreen.LabelLinkTarget[static_cast<std::size_t>(i)], agent);
  }
  // The second row's player has a team: coloured only as a favourite team's player.
  const int kept = league.Find("     Kept");
  EXPECT_EQ(SnapshotPanel.Labels[static_cast<std::size_t>(kept + 1)].Caption, "AA1 ");
  EXPECT_EQ(SnapshotPanel.Labels[static_cast<std::size_t>(kept)].BackColor, SnapshotWhite);
  // Marking team 1 as a favourite is the sole change before the redraw, so the colour 0x123456 and
  // the bold type can be put down to it.
  LeagueRules.FavoriteTeams[1] = 1;
  league.Build();
  DisplayOpeningRushing(league.Geometry);
  EXPECT_EQ(SnapshotPanel.Labels[static_cast<std::size_t>(league.Find("     Kept"))].BackColor, 0x123456u);
  EXPECT_TRUE(SnapshotPanel.Labels[static_cast<std::size_t>(league.Find("     Kept"))].Bold);
}

TEST_F(SnapshotRows, ATeamRowReadsItsPlaceAndCity) {
  league.SetTeamGames(1, 10, 6, 0, 400, 300);
  league.SetTeamGames(2, 8, 8, 0, 300, 300);
  league.Build();
  DisplayOpeningTeamStatistics(league.Geometry);
  // Labels are numbered from 1, so a count above 7 guarantees that label 8, the last one read
  // below, has been drawn.
  ASSERT_GT(MainScreen.LeaderLabelCount, 7);
  EXPECT_EQ(SnapshotPanel.Labels[6].Caption, " 1");
  EXPECT_EQ(SnapshotPanel.Labels[7].Caption, "      Alpha City ");
  // Team rows carry link kind 1 with the team number as target, where player rows carry kind 2.
  EXPECT_EQ(MainScreen.LabelLinkKind[6], 1);
  EXPECT_EQ(MainScreen.LabelLinkTarget[7], 1);
  EXPECT_EQ(SnapshotPanel.Labels[8].Caption, " 100.1") << "rushing yards a game";
}

// ---- Role class ----

TEST(SnapshotRoleClass, FromPositionsAndTheRealLine) {
  struct Case {
    const char *offence, *defence, *kicking;
    int rushes, passes, receptions, tackles, extraPoints, fieldGoals, punts;
    const char* role;
  };
  // Most rows come in pairs on either side of a limit. For "K-P" with 10 + 10 = 20 kicks tried, 41
  // punts make a punter and 40 a kicker. A "QB" with 150 passes becomes a runner at 20 rushes. At
  // equal rushes and catches "RB-WR" stays RB, while "HB" goes to WR. For "WR" with "CB", 2 + 2 =
  // 4 plays against 3 tackles give DB, and 3 + 2 = 5 give WR.
  const Case cases[] = {
      {"", "", "K-P", 0, 0, 0, 0, 10, 10, 41, "P"},
      {"", "", "K-P", 0, 0, 0, 0, 10, 10, 40, "K"},
      {"", "", "P", 0, 0, 0, 0, 0, 0, 0, "P"},
      {"QB", "", "", 20, 150, 0, 0, 0, 0, 0, "QB-RUN"},
      {"QB", "", "", 19, 150, 0, 0, 0, 0, 0, "QB"},
      {"QB-RB", "", "", 31, 150, 0, 0, 0, 0, 0, "QB-RUN"},
      {"QB-RB", "", "", 61, 150, 0, 0, 0, 0, 0, "RB"},
      {"RB-WR", "", "", 10, 0, 11, 0, 0, 0, 0, "WR"},
      {"RB-WR", "", "", 11, 0, 11, 0, 0, 0, 0, "RB"},
      {"HB", "", "", 5, 0, 5, 0, 0, 0, 0, "WR"},
      {"TE", "", "", 0, 0, 40, 0, 0, 0, 0, "WR"},
      {"", "DE-LB", "", 0, 0, 0, 50, 0, 0, 0, "LB"},
      {"", "DT", "", 0, 0, 0, 50, 0, 0, 0, "DL"},
      {"", "CB", "", 0, 0, 0, 50, 0, 0, 0, "DB"},
      {"G", "DT", "", 0, 0, 0, 5, 0, 0, 0, "DL"},
      {"G", "DT", "", 0, 0, 0, 4, 0, 0, 0, "OL"},
      {"WR", "CB", "", 2, 0, 2, 3, 0, 0, 0, "DB"},
      {"WR", "CB", "", 3, 0, 2, 3, 0, 0, 0, "WR"},
      {"QB-WR", "", "", 0, 10, 10, 0, 0, 0, 0, "QB-WR"},
      {"", "", "", 0, 0, 0, 0, 0, 0, 0, "GENERIC"},
  };
  for (const Case& c : cases) {
    PlayerIdentity id;
    id.OffensePosition = c.offence;
    id.DefensePosition = c.defence;
    id.SpecialTeamsPosition = c.kicking;
    PlayerSeasonStats s;
    s.RushAttempts = static_cast<int16_t>(c.rushes);
    s.PassAttempts = static_cast<int16_t>(c.passes);
    s.Receptions = static_cast<int16_t>(c.receptions);
    // The cast follows the field's own type, so these lines stay right if a counter's width
    // changes.
    s.Tackles = static_cast<decltype(s.Tackles)>(c.tackles);
    s.ExtraPointsAttempted = static_cast<decltype(s.ExtraPointsAttempted)>(c.extraPoints);
    s.FieldGoalsAttempted = static_cast<decltype(s.FieldGoalsAttempted)>(c.fieldGoals);
    s.Punts = static_cast<decltype(s.Punts)>(c.punts);
    EXPECT_EQ(SnapshotRoleClass(id, s), c.role) << c.offence << "/" << c.defence << "/" << c.kicking << " rushes "
                                                << c.rushes << " punts " << c.punts;
  }
}

// ---- Offence panels ----

class SnapshotOffence : public SnapshotRows {};

TEST_F(SnapshotOffence, AttemptsFirstHeadingsAndThePassingMinimumOfTheSeason) {
  ProgramSettings.PassingColumnOrder = 1;
  PlayerSeasonStats s;
  s.Games = 16;
  s.SeasonYearOffset = 1977 - 1850;
  // 192 attempts in 16 games are exactly 12 a game, and 191 fall just below. The second passer
  // gets more yards, 1500 against 1400, so a list by yards alone would not leave him out.
  s.PassAttempts = 192;
  s.PassCompletions = 110;
  s.PassYards = 1400;
  league.AddOffence(1, "Enough", s, "QB");
  s.PassAttempts = 191;
  s.PassYards = 1500;
  league.AddOffence(2, "Short", s, "QB");
  league.Build();
  DisplayOpeningPassing(league.Geometry);
  std::vector<std::string> headings;
  // Label 1 is not a column heading, so the fourteen headings start at 2.
  for (int i = 2; i <= 15; ++i) headings.push_back(SnapshotPanel.Labels[static_cast<std::size_t>(i)].Caption);
  EXPECT_EQ(headings, (std::vector<std::string>{"Att", "Cmp", "C%", "Yds", "Avg", "Lg", "Bad", "25+", "In", "I%", "TD",
                                                "TD%", "Sk", "Rate"}));
  const auto main = league.SectionCaptions(1);
  EXPECT_NE(std::find(main.begin(), main.end(), "     Enough"), main.end());
  EXPECT_EQ(std::find(main.begin(), main.end(), "     Short"), main.end()) << "191 attempts in 16 games";
  // From the surname, the figures start two labels on, after the team. Attempts are therefore at
  // +2 and "Avg", the fifth heading, at +6: 1400 yards / 110 completions = 12.7.
  const int enough = league.Find("     Enough");
  EXPECT_EQ(SnapshotPanel.Labels[static_cast<std::size_t>(enough + 2)].Caption, " 192") << "attempts first";
  EXPECT_EQ(SnapshotPanel.Labels[static_cast<std::size_t>(enough + 6)].Caption, "12.7") << "yards per completion";
  EXPECT_NE(league.FindIn(2, "     Short"), 0) << "the yards list has no minimum";
  ProgramSettings.PassingColumnOrder = 0;
  league.Build();
  DisplayOpeningPassing(league.Geometry);
  EXPECT_EQ(SnapshotPanel.Labels[2].Caption, "Cmp");
  // The expected width goes through Int as well, since comparing with the raw 5 percent of the
  // panel would fail wherever that is not a whole number.
  EXPECT_EQ(SnapshotPanel.Labels[2].Width, static_cast<double>(Int(0.05 * league.Geometry.Width)));
}

TEST_F(SnapshotOffence, AverageListsTakeTheirMinimumsAndShortListsStopAtFive) {
  PlayerSeasonStats s;
  s.Games = 16;
  for (int i = 0; i < 7; ++i) {
    // Runner0 averages 600 / 100 = 6.00 and Runner1 599 / 99 = 6.05, so Runner1 can be missing
    // from the average list just because of the attempt minimum. Touchdowns run from 5 to 11 and
    // yards from 600 down to 594.
    s.RushAttempts = static_cast<int16_t>(i == 0 ? 100 : 99);
    s.RushYards = static_cast<int16_t>(600 - i);
    s.RushTouchdowns = static_cast<int16_t>(5 + i);
    league.AddOffence(1 + i % 3, "Runner" + std::to_string(i), s, "RB");
  }
  league.Build();
  DisplayOpeningRushing(league.Geometry);
  const auto average = league.SectionCaptions(3);
  EXPECT_NE(std::find(average.begin(), average.end(), "     Runner0"), average.end());
  EXPECT_EQ(std::find(average.begin(), average.end(), "     Runner1"), average.end()) << "99 attempts in 16 games";
  const auto touchdowns = league.SectionCaptions(4);
  // The five rows hold 11, 10, 9, 8 and 7 touchdowns. The runners with 5 and 6 are cut off, so a
  // caption "5" can be nothing but the fifth place number and no "6" may appear.
  EXPECT_EQ(std::count(touchdowns.begin(), touchdowns.end(), "5"), 1);
  EXPECT_EQ(std::count(touchdowns.begin(), touchdowns.end(), "6"), 0) << "a five-row list";

  // Receiving "Average": catches per game of his own games, whatever his team played.
  league = SnapshotLeague{};
  league.SetUpTeams(3);
  s = PlayerSeasonStats{};
  s.Games = 16;
  // 30 catches in 16 games are 1.875 a game and pass; 29 are 1.8125 and do not, even with 100 more
  // yards.
  s.Receptions = 30;
  s.ReceivingYards = 400;
  league.AddOffence(1, "Catcher", s, "WR", "", 10);
  s.Receptions = 29;
  s.ReceivingYards = 500;
  league.AddOffence(2, "Dropper", s, "WR", "", 10);
  // With no games of his own there is nothing to divide by, so 40 catches do not bring this player
  // into the list.
  s.Games = 0;
  s.Receptions = 40;
  league.AddOffence(3, "Nogames", s, "WR", "", 10);
  league.Build();
  DisplayOpeningReceiving(league.Geometry);
  const auto receiving = league.SectionCaptions(3);
  EXPECT_NE(std::find(receiving.begin(), receiving.end(), "     Catcher"), receiving.end());
  EXPECT_EQ(std::find(receiving.begin(), receiving.end(), "     Dropper"), receiving.end());
  EXPECT_EQ(std::find(receiving.begin(), receiving.end(), "     Nogames"), receiving.end()) << "no games: no quotient";
}

// ---- Defence, kicking units and team panels ----

TEST_F(SnapshotOffence, KickingFiguresAndTheCoverageListsEnd) {
  PlayerSeasonStats s;
  s.Games = 16;
  s.Punts = 70;
  s.PuntYards = 3000;
  s.PuntReturnYardsAllowed = 300;
  s.PuntTouchbacks = 5;
  league.AddSpecial(1, "Punter", s, "", "", "P");
  // Cleared so that the kicker does not inherit the punter's 70 punts.
  s = PlayerSeasonStats{};
  s.Games = 16;
  s.FieldGoalsMade = 20;
  s.FieldGoalsAttempted = 25;
  s.ExtraPointsMade = 30;
  s.ExtraPointsAttempted = 30;
  league.AddSpecial(2, "Kicker", s, "", "", "K");
  league.Build();
  DisplayOpeningSpecial(league.Geometry);
  // Net punting takes off the return yards and 20 yards for each touchback: (3000 - 300 - 5 x 20)
  // / 70 = 37.1. The kicker scores 20 x 3 + 30 = 90 points and makes 20 of 25 field goals, 80.0
  // percent.
  EXPECT_EQ(league.CaptionAfter(league.FindIn(7, "     Punter"), 2), "37.1") << "net punting";
  EXPECT_EQ(league.CaptionAfter(league.FindIn(5, "     Kicker"), 2), " 90") << "scoring kickers";
  EXPECT_EQ(league.CaptionAfter(league.FindIn(8, "     Kicker"), 2), "80.0") << "field-goal rate";

  // "Opponent Comp%": lowest first, ends at the first player who is no back.
  league = SnapshotLeague{};
  league.SetUpTeams(3);
  League.CurrentStatSet = 2;
  const auto defender = [&](int team, const char* name, const char* position, int targets, int completions) {
    PlayerSeasonStats d;
    d.Games = 16;
    d.Tackles = 50;
    PlayerTraits t;
    // The B counter holds the passes thrown at the defender and the C counter those completed, so
    // the corner's 10 of 40 gives the 25.0 looked for below.
    t.DefenseCountB[0] = static_cast<uint8_t>(targets);
    t.DefenseCountC[0] = static_cast<uint8_t>(completions);
    league.AddDefence(team, name, d, position, t);
  };
  // The rates are 25.0, 27.5 and 30.0, which puts the linebacker between the two backs. The safety
  // is a back too, but his row comes after the point where the list ends.
  defender(1, "Corner", "CB", 40, 10);
  defender(2, "Backer", "LB", 40, 11);
  defender(3, "Safety", "S", 40, 12);
  league.Build();
  DisplayOpeningDefense(league.Geometry);
  const auto coverage = league.SectionCaptions(9);
  EXPECT_NE(std::find(coverage.begin(), coverage.end(), "     Corner"), coverage.end());
  EXPECT_NE(std::find(coverage.begin(), coverage.end(), "25.0"), coverage.end());
  EXPECT_EQ(std::find(coverage.begin(), coverage.end(), "     Safety"), coverage.end()) << "ends at the linebacker";
}

TEST_F(SnapshotOffence, TeamPanelsWaitForGamesAndFormatPoints) {
  // No team has been given a result yet, so the four team panels must shrink to a single label
  // instead of dividing by zero games.
  League.CurrentStatSet = 1;
  league.Build();
  for (const char* panel : {"Team Statistics", "Team Offense", "Team Defense", "Team Special"}) {
    ResetSnapshotPanel(league.Geometry);
    ASSERT_TRUE(BuildSnapshotPanelByName(panel, league.Geometry));
    EXPECT_EQ(MainScreen.LeaderLabelCount, 1) << panel;
    EXPECT_EQ(SnapshotPanel.Labels[1].Caption, "No Games Played") << panel;
  }
  League.CurrentStatSet = 2;
  league.SetTeamGames(1, 1, 1, 0, 15, 15);  // 7.5 points a game for and against
  league.SetTeamGames(2, 2, 0, 0, 60, 10);
  league.Build();
  ResetSnapshotPanel(league.Geometry);
  DisplayOpeningTeamOffense(league.Geometry);
  // The same 15 / 2 = 7.5 is written with a leading zero on the offense panel and without one on
  // the defense panel, so the two expected texts differ on purpose.
  EXPECT_EQ(league.CaptionAfter(league.FindIn(10, "      Alpha City "), 1), " 07.5");
  ResetSnapshotPanel(league.Geometry);
  DisplayOpeningTeamDefense(league.Geometry);
  EXPECT_EQ(league.CaptionAfter(league.FindIn(10, "      Alpha City "), 1), " 7.5");
  EXPECT_EQ(league.FindIn(10, "      Gamma City "), 0) << "a team without games takes no row";
  // The row is looked up by the team number in column 0, since the grid's order need not follow
  // team numbers; row 0 is skipped. A "0" in column 27 takes away the third-down tries. The panel
  // is then redrawn without another Build, so that the edited cell is what it reads.
  for (int row = 1; row < SharedScreen.TeamGrid.Rows(); ++row)
    if (SharedScreen.TeamGrid.Text(row, 0) == "1") SharedScreen.TeamGrid.SetText(row, 27, "0");
  ResetSnapshotPanel(league.Geometry);
  DisplayOpeningTeamOffense(league.Geometry);
  EXPECT_EQ(league.CaptionAfter(league.FindIn(9, "      Alpha City "), 1), "0.0 ") << "no third-down rate";
}

// ---- One team's page ----

class SnapshotTeamPage : public SnapshotRows {
 protected:
  // Builds the league first and then selects the team and slot 1, so the tests put their team and
  // player data into the slot 1 arrays before calling it. The panel is reset between drawings,
  // which keeps labels of an earlier page out of the search.
  void Draw(int team) {
    league.Build();
    League.CurrentTeamNumber = team;
    League.CurrentTeamSlot = 1;
    ResetSnapshotPanel(league.Geometry);
    DisplaySnapShotFavoriteTeam(league.Geometry);
  }
};

TEST_F(SnapshotTeamPage, TitlePlaceAndSeed) {
  // The three numbers after the team are wins, losses and ties, which the title repeats as 10-5-1;
  // the last two are points for and against.
  league.SetTeamGames(1, 10, 5, 1, 300, 200);
  league.WriteTeamsFile();
  TeamRecord& r = League.SlotTeam[1];
  League.TeamCityNames[1] = "Boston";
  r.LocationName = "Boston";
  r.Nickname = "Bears";
  r.SeasonYear = 1985;
  MainScreen.StandingsPhase = 2;
  MainScreen.NewsStatSet = 2;
  // The place texts such as "3rd" come from this table, so it has to be filled before the page is
  // drawn.
  BuildOrdinalTexts();
  Standings.TeamConference[1] = 1;
  Standings.DivisionPlace[1] = 3;
  // The first subscript is the seed shown on the page: an entry in row 3 gives "Wild Card #3".
  Standings.WildCardSeeds[3][1] = 1;
  Draw(1);
  EXPECT_EQ(SnapshotPanel.TeamLabel.Caption, "1985 Boston Bears 10-5-1");
  EXPECT_TRUE(SnapshotPanel.PlayoffModuleLabel.Visible);
  EXPECT_EQ(SnapshotPanel.PlayoffModuleLabel.Caption, "3rd Place   Wild Card #3");
  EXPECT_EQ(League.CurrentStatSet, 2);

  LeagueRules.LeagueType = "C";
  Draw(1);
  EXPECT_EQ(SnapshotPanel.PlayoffModuleLabel.Caption, "3rd Place") << "a college league has no seeds";
  LeagueRules.LeagueType = "P";
  // Place and seed are still stored, yet the playoff text replaces both of them while this flag is
  // on.
  LeagueRules.PlayoffModule = 1;
  Draw(1);
  EXPECT_EQ(SnapshotPanel.PlayoffModuleLabel.Caption, "Playoffs");
  EXPECT_EQ(SnapshotPanel.PlayoffModuleLabel.BackColor, SnapshotRed);
}

TEST_F(SnapshotTeamPage, InjuredOutlookAndShortPassers) {
  league.SetTeamGames(1, 2, 0, 0, 40, 10);
  league.WriteTeamsFile();
  MainScreen.StandingsPhase = 2;
  MainScreen.NewsStatSet = 2;
  PlayerSeasonStats s;
  s.Games = 2;
  s.PassAttempts = 3;
  s.PassCompletions = 2;
  s.PassYards = 20;
  // Both players get the same line of 3 attempts in 2 games and differ just in position, so the
  // position has to decide who is listed as a passer.
  league.AddOffence(1, "Quarter", s, "QB");
  league.AddOffence(1, "Runback", s, "RB");
  auto& ids = League.SlotPlayerIds[1];
  ids[1].TeamNumber = 1;
  // The injured are stored shortest first, 1 before 12, so finding Longout above Hurt proves that
  // the page sorts them. The kind letter follows the number, giving "1q", and without a letter a
  // blank stands there.
  ids[1].CurrentInjury = 1;
  League.PlayerLastNames[1][1] = "Hurt";
  League.SlotPlayerTraits[1][1].InjuryKindLetter = "q";
  ids[2].TeamNumber = 1;
  ids[2].CurrentInjury = 12;
  League.PlayerLastNames[1][2] = "Longout";
  Draw(1);
  EXPECT_NE(league.Find(" Quarter"), 0) << "a quarterback with 3 attempts";
  EXPECT_EQ(league.Find(" Runback"), 0) << "a back with 3 attempts";
  const int longout = league.Find(" Longout");
  const int hurt = league.Find(" Hurt");
  ASSERT_GT(longout, 0);
  ASSERT_GT(hurt, longout) << "longest out first";
  EXPECT_EQ(league.CaptionAfter(hurt, 1), "  1q ");
  EXPECT_EQ(league.CaptionAfter(longout, 1), " 12 ");
  EXPECT_EQ(MainScreen.LabelLinkKind[static_cast<std::size_t>(hurt)], 0) << "injured rows open nothing";
}

TEST_F(SnapshotTeamPage, TitleFormsAndAPageWaitingForItsFirstGame) {
  struct Case {
    const char *city, *location, *nickname;
    int wins, losses, ties;
    const char* title;
  };
  // A nickname equal to the city is not repeated, a city that begins with a digit drops the year,
  // and a record without ties shows just two numbers, even at 0-0.
  const Case cases[] = {{"Boston", "Boston", "Boston", 3, 1, 0, "1985 Boston 3-1"},
                        {"49ers Town", "49ers Town", "Niners", 3, 1, 0, "49ers Town Niners 3-1"},
                        {"Boston", "Boston", "Bears", 0, 0, 0, "1985 Boston Bears 0-0"}};
  BuildOrdinalTexts();
  Standings.TeamConference[1] = 1;
  Standings.DivisionPlace[1] = 1;
  // Row 2 of the division winners gives "Seed #2", with no "Wild Card" in front.
  Standings.DivisionWinnerSeeds[2][1] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    league.SetTeamGames(1, c.wins, c.losses, c.ties, 30, 20);
    league.WriteTeamsFile();
    League.TeamCityNames[1] = c.city;
    League.SlotTeam[1].LocationName = c.location;
    League.SlotTeam[1].Nickname = c.nickname;
    League.SlotTeam[1].SeasonYear = 1985;
    MainScreen.StandingsPhase = 2;
    MainScreen.NewsStatSet = 2;
    Draw(1);
    EXPECT_EQ(SnapshotPanel.TeamLabel.Caption, c.title);
    if (c.wins > 0) {
      EXPECT_EQ(SnapshotPanel.PlayoffModuleLabel.Caption, "1st Place   Seed #2");
    } else {
      // Place and seed are set for this case as well, so it must be the 0-0 record that hides
      // them. The page also ends on stat set 1 although NewsStatSet asks for 2.
      EXPECT_FALSE(SnapshotPanel.PlayoffModuleLabel.Visible) << "no result, no place";
      EXPECT_EQ(MainScreen.LeaderLabelCount, 1);
      EXPECT_EQ(SnapshotPanel.Labels[1].Caption, "No Games Played");
      EXPECT_EQ(League.CurrentStatSet, 1);
    }
  }
}

TEST_F(SnapshotTeamPage, TheLogoNeedsItsEndingAndMoreThanTenBytes) {
  struct Case {
    const char* name;
    int bytes;
    bool shown;
  };
  // The same name is written with 11 bytes and then with 10, so size alone separates the first two
  // cases. The path with ".." has an accepted ending and 500 bytes, so it must fail on its form. A
  // size of 0 means that no file is written.
  const Case cases[] = {{"Club.jpeg", 11, true}, {"Club.jpeg", 10, false}, {"Club.gif", 500, true},
                        {"Club.png", 500, false}, {"..\\Club.jpg", 500, false}, {"Missing.jpg", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = Trim(c.name);
    if (c.bytes > 0) WriteFile(Folders.TeamLogoFolder, file, c.bytes);
    League.TeamMiscRecords[1].LogoImageFile = c.name;
    League.CurrentTeamNumber = 1;
    DisplayLogo(league.Geometry);
    EXPECT_EQ(SnapshotPanel.TeamImage.Visible, c.shown);
    // The picture's box is square even when no logo shows, and its right edge lies 40 short of the
    // panel's: left + width = panel width - 40.
    EXPECT_EQ(SnapshotPanel.TeamImage.Width, SnapshotPanel.TeamImage.Height);
    EXPECT_DOUBLE_EQ(SnapshotPanel.TeamImage.Left, league.Geometry.Width - SnapshotPanel.TeamImage.Width - 40);
    const auto missing = MapPath(Folders.TeamLogoFolder + "Missing.jpg");
    EXPECT_FALSE(missing && std::filesystem::exists(*missing)) << "a size check creates no file";
  }
}

// ---- The pools' ends ----

TEST(SnapshotPools, APanelStopsAtTheLastLabelFrameAndPicture) {
  SnapshotLeague league;
  league.SetUpTeams(2);
  league.Build();
  SnapshotDrawing d(league.Geometry);
  // Place returns the index of the label it used, counting from 1, and 0 when none is left.
  // Filling the last label does not yet raise PoolFull; the first refused call does, and the count
  // stays at the limit.
  for (int i = 1; i <= SnapshotLabelPool; ++i) ASSERT_EQ(d.Place("x", 0, 0, 10, SnapshotLeft), i);
  EXPECT_FALSE(SnapshotPanel.PoolFull);
  EXPECT_EQ(d.Place("one too many", 0, 0, 10, SnapshotLeft), 0);
  EXPECT_TRUE(SnapshotPanel.PoolFull);
  EXPECT_EQ(MainScreen.LeaderLabelCount, SnapshotLabelPool);

  // Resetting clears PoolFull and the counts, so the frames are tested on their own. The same
  // drawing object can go on because the labels and counts live in the shared panel state.
  ResetSnapshotPanel(league.Geometry);
  d.Place("heading", 0, 0, 10, SnapshotLeft);
  for (int i = 1; i <= SnapshotFramePool; ++i) d.SetLeaderBorderSTART();
  EXPECT_FALSE(SnapshotPanel.PoolFull);
  d.SetLeaderBorderSTART();
  EXPECT_TRUE(SnapshotPanel.PoolFull) << "a 31st frame";
  EXPECT_EQ(MainScreen.LeaderBorderCount, SnapshotFramePool);

  ResetSnapshotPanel(league.Geometry);
  d.Place("heading", 0, 0, 10, SnapshotLeft);
  // Sets the index straight past the last picture instead of drawing the pool full, so the next
  // picture asked for must be refused.
  MainScreen.LeaderImageIndex = SnapshotPictureLast + 1;
  MainScreen.PanelRowNumber = 1;
  d.DisplayOpeningSnapshotTeamOnly(1);
  MainScreen.EntryLabelCount = 2;
  d.DisplayOpeningTeamLogo(1);
  EXPECT_TRUE(SnapshotPanel.PoolFull) << "a 17th picture";
}

// ---- Geometry of every panel ----

TEST(SnapshotGeometry, LabelsOfARowOverlapBySevenTwipsAndSectionsNoMore) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    SnapshotLeague league;
    league.SetUpTeams(3);
    league.FillSample();
    // The geometry is given in twips, 15 to a pixel at 96 dots an inch: 1280 pixels are 19200.
    const SnapshotGeometry g = SnapshotGeometryFor(width * 15.0, height * 15.0);
    league.WriteTeamsFile();
    // Indexes 0 to 7 go through the list of panels, and 8 to 10 pick the three team panels by
    // name, eleven in total.
    for (int index = 0; index < 7 + 4; ++index) {
      SCOPED_TRACE(std::to_string(width) + " panel " + std::to_string(index));
      league.Build();
      ResetSnapshotPanel(g);
      if (index < 8)
        ASSERT_TRUE(BuildSnapshotPanelForListIndex(index, g));
      else
        ASSERT_TRUE(BuildSnapshotPanelByName(index == 8 ? "Team Offense" : index == 9 ? "Team Defense" : "Team Special", g));
      // A panel that has nothing to show holds a single label and would pass the overlap check
      // without testing a row, so more than ten are required first.
      ASSERT_GT(MainScreen.LeaderLabelCount, 10);
      test::ExpectRowOverlaps(index == 0);
    }
  }
}

}  // namespace
}  // namespace gv
