// The roster window's rules, headless: the team header, the header sort and its memory, the
// display options, the lineup lines, the lineup, role, base-formation and depth edits, the
// count and payroll, and when an edit is written to the league files.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "engine/lineups/GameDayRoster.h"
#include "engine/GameState.h"
#include "league/CoachFiles.h"
#include "league/Formations.h"
#include "league/GamePlanCells.h"
#include "league/LeagueRules.h"
#include "league/LeagueLoad.h"
#include "engine/lineups/Lineups.h"
#include "league/Parks.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "league/TeamPresentation.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "league/DataTree.h"
#include "engine/lineups/LineupWork.h"
#include "roster/RosterWindow.h"
#include "RosterFixture.h"
#include "season/Standings.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Looks a control up by name and, for control arrays, by index. It returns a reference, so a test
// can set an input such as ListIndex through it as well as read a caption or the list rows.
FormControl& Control(const char* name, int index = 0) { return RosterWindow.Controls.At(name, index); }

// Common ground for most groups below: one team with known names, a 1985 season and all formations
// allowed. The derived fixtures call this SetUp first and then add players or replace hooks, so
// their own values win.
class RosterWindowTest : public test::RosterFixture {
 protected:
  void SetUp() override {
    RosterFixture::SetUp();
    // Message boxes go to this object, which the fixture does not own. A test queues answers in it
    // and reads the log to see what was asked.
    messages_ = &UseHeadlessServices();
    // The city is held in two places. Both get the same text here, and the caption variants below
    // also change them together.
    League.TeamCityNames[Team] = "Boston";
    League.SlotTeam[Slot].LocationName = "Boston";
    League.SlotTeam[Slot].Nickname = "Patriots";
    League.SlotTeam[Slot].SeasonYear = 1985;
    League.RealSeasonGames[Slot] = 16;
    // Allows every formation up front, so the "(N/A)" mark appears only where a test bars one
    // itself.
    for (int f = 1; f <= OffenseFormationCount; ++f) LeagueRules.OffenseFormationsAllowed[f] = 1;
    for (int f = 1; f <= DefenseFormationCount; ++f) LeagueRules.DefenseFormationsAllowed[f] = 1;
  }
  // A player with names, on the team, with every usage flag set.
  static void Add(int p, const std::string& offense, const std::string& defense = "", const std::string& special = "") {
    AddPlayer(p, offense, defense, special);
    // Three forms of the name are kept apart: the short form "Player6,F" appears in the lineup
    // lines, the full form "Player1,First1" in the depth grids, and the first name in questions
    // such as "Use First42 Player42 out of position?".
    League.PlayerFirstNames[Slot][p] = "First" + std::to_string(p);
    League.PlayerShortNames[Slot][p] = "Player" + std::to_string(p) + ",F";
    Id(p).FullName = "Player" + std::to_string(p) + ",First" + std::to_string(p);
    // Flags 1 to 5 are filled and index 0 is left alone. Clearing one of them later is enough to
    // bring up the "!" mark in a lineup line.
    for (int i = 1; i <= 5; ++i) {
      Usage(p).OffenseSlotFlags[i] = 1;
      Usage(p).DefenseSlotFlags[i] = 1;
    }
  }
  std::vector<std::string>& List9() { return Control("List9").Items; }
  std::vector<std::string>& Special() { return Control("SpecialList").Items; }
  // Replaces the whole queue, so answers left over from an earlier step in the same test cannot
  // reach the next question.
  void Answer(std::initializer_list<MsgAnswer> answers) { messages_->answers.assign(answers.begin(), answers.end()); }
  HeadlessMessages* messages_ = nullptr;
};

// ---- Team header ----

TEST_F(RosterWindowTest, TeamCaptionCarriesYearNameAndRecord) {
  League.SlotTeam[Slot].Wins = 11;
  League.SlotTeam[Slot].Losses = 5;
  // Two blanks separate the name from the record. The window caption begins with a blank and
  // leaves the record out.
  EXPECT_EQ(RosterTeamCaption(), "1985 Boston Patriots  11-5");
  EXPECT_EQ(RosterWindowCaption(), " 1985 Boston Patriots Roster");
  // Ties add a third number.
  League.SlotTeam[Slot].Ties = 1;
  EXPECT_EQ(RosterTeamCaption(), "1985 Boston Patriots  11-5-1");
}

TEST_F(RosterWindowTest, TeamCaptionVariants) {
  struct Case {
    const char* location;
    const char* nickname;
    int wins, losses;
    const char* team;
    const char* window;
  };
  // The two captions follow different rules. "Washingtons" is dropped from the team caption
  // because it begins like the location, yet the window caption keeps it; only in the row where
  // both names are equal does the window caption lose the nickname, and the word "Roster" with it.
  // The leading digit of "49ers" removes the year from the team caption alone.
  const Case cases[] = {
      // A team that has not played shows its real season.
      {"Boston", "Patriots", 0, 0, "1985 Boston Patriots  9-7", " 1985 Boston Patriots Roster"},
      // A nickname beginning with the location's first 7 characters is left out.
      {"Boston", "Boston", 2, 1, "1985 Boston  2-1", " 1985 Boston"},
      {"Washington", "Washingtons", 2, 1, "1985 Washington  2-1", " 1985 Washington Washingtons Roster"},
      // A location beginning with a digit gets no year in front.
      {"49ers", "Gold", 2, 1, "49ers Gold  2-1", " 1985 49ers Gold Roster"},
  };
  for (const Case& c : cases) {
    League.TeamCityNames[Team] = c.location;
    League.SlotTeam[Slot].LocationName = c.location;
    League.SlotTeam[Slot].Nickname = c.nickname;
    League.SlotTeam[Slot].Wins = static_cast<int16_t>(c.wins);
    League.SlotTeam[Slot].Losses = static_cast<int16_t>(c.losses);
    // The real 9-7 record is present for every row but may show only in the 0-0 row. The 2-1 rows
    // prove that a played game takes precedence.
    League.TeamMiscRecords[Team].RealWins = 9;
    League.TeamMiscRecords[Team].RealLosses = 7;
    EXPECT_EQ(RosterTeamCaption(), c.team) << c.location << " " << c.nickname;
    EXPECT_EQ(RosterWindowCaption(), c.window) << c.location << " " << c.nickname;
  }
}

TEST_F(RosterWindowTest, StadiumShownOnlyAboveParkOne) {
  // Park 1 has a name too, so the empty label below comes from the park number and not from a
  // missing name. The name of park 2 ends in blanks to show that they are trimmed.
  Stadiums.Parks[1].ParkName = "Neutral Site";
  Stadiums.Parks[2].ParkName = "Foxboro Stadium   ";
  League.SlotTeam[Slot].HomePark = 1;
  RosterDisplayTeam();
  EXPECT_EQ(Control("StadiumLabel").Caption, "");
  League.SlotTeam[Slot].HomePark = 2;
  RosterDisplayTeam();
  EXPECT_EQ(Control("StadiumLabel").Caption, "Foxboro Stadium");
}

TEST_F(RosterWindowTest, CoachLabelTakesTwoLinesOnlyWithAnAddress) {
  League.SlotTeam[Slot].CoachName = "Rae Holm";
  // Without an "@" the text does not count as an address and the label holds the name alone. With
  // one, both lines are padded with a blank on each side and parted by a carriage return.
  League.SlotTeam[Slot].Email = "holm.example";
  RosterDisplayTeam();
  EXPECT_EQ(Control("CoachLabel").Caption, "Rae Holm");
  League.SlotTeam[Slot].Email = "rae@holm.example";
  RosterDisplayTeam();
  EXPECT_EQ(Control("CoachLabel").Caption, " Rae Holm \r rae@holm.example ");
}

// The standing: the division place once the team has played, with its seed outside college
// leagues; "Playoffs" in a playoff module.
TEST_F(RosterWindowTest, TheStandingShowsThePlaceAndTheSeed) {
  BuildOrdinalTexts();
  League.CurrentTeamNumber = Team;
  Standings.DivisionPlace[Team] = 1;
  // The first index is the seed, so entry 3 gives "Seed #3".
  Standings.DivisionWinnerSeeds[3][1] = Team;
  RosterDisplayTeam();
  EXPECT_FALSE(Control("PlayoffModuleLabel").Visible) << "no game played yet";
  League.SlotTeam[Slot].Wins = 9;
  League.SlotTeam[Slot].Losses = 2;
  RosterDisplayTeam();
  EXPECT_TRUE(Control("PlayoffModuleLabel").Visible);
  EXPECT_EQ(Control("PlayoffModuleLabel").Caption, "1st Place   Seed #3");
  Standings.DivisionPlace[Team] = 2;
  // The division seed set above is still there, so the expected "Wild Card #6" shows that a team
  // in second place does not fall back on it.
  Standings.WildCardSeeds[6][2] = Team;
  RosterDisplayTeam();
  EXPECT_EQ(Control("PlayoffModuleLabel").Caption, "2nd Place   Wild Card #6");
  // Both seed tables still name the team, so it is the league type alone that cuts the text down
  // to the place.
  LeagueRules.LeagueType = "C";
  RosterDisplayTeam();
  EXPECT_EQ(Control("PlayoffModuleLabel").Caption, "2nd Place");
  LeagueRules.PlayoffModule = 1;
  RosterDisplayTeam();
  EXPECT_EQ(Control("PlayoffModuleLabel").Caption, "Playoffs");
}

// The first display replaces the stored font with Arial and sets the marker to 99. Once the marker
// is 99, a font stored later is kept, which is why the same "Courier" is lost the first time and
// shown the second.
TEST_F(RosterWindowTest, TeamFontGetsItsDefaultOnce) {
  League.GamePlans[Team].TeamFontName = "Courier";
  RosterDisplayTeam();
  EXPECT_EQ(League.GamePlans[Team].FontDefaultMarker, 99);
  EXPECT_EQ(Control("TeamButton").FontName, "Arial");
  League.GamePlans[Team].TeamFontName = "Courier";
  RosterDisplayTeam();
  EXPECT_EQ(Control("TeamButton").FontName, "Courier");
}

TEST_F(RosterWindowTest, FormationListsNameFlexChoicesAndBarredFormations) {
  Formations.OffenseFormationNames[1] = "Pro Set";
  Formations.OffenseFormationNames[5] = "Shotgun";
  Formations.OffenseFormationNames[3] = "I Form";
  // Row 1 is a flex choice that points to formation 5, so it shows that formation's name under its
  // own number. List rows count from 0 and formations from 1: items[2] is formation 3.
  League.GamePlans[Team].OffenseFormationChoices[1] = 5;
  LeagueRules.OffenseFormationsAllowed[3] = 0;
  RosterDisplayTeam();
  const auto& items = Control("OffenseList").Items;
  ASSERT_EQ(items.size(), 13u);
  EXPECT_EQ(items[0], " 1> Shotgun FLEX");
  EXPECT_EQ(items[2], " 3> I Form (N/A)");
  // The basic list uses the same flex name, but pads it and leaves out the FLEX word.
  EXPECT_EQ(Control("BasicOffenseList").Items[0], "1>  Shotgun      ");
}

// ---- Sorting and options ----

class RosterSortTest : public RosterWindowTest {
 protected:
  void SetUp() override {
    RosterWindowTest::SetUp();
    // The settings must hold their starting values before a tab is clicked, since the sort tests
    // rely on the initial column 1 and order 2.
    InitializeProgramSettings();
    Add(1, "QB");
    Add(2, "RB");
    Add(3, "WR");
  }
  // Finds a tab by its caption so that the tests do not depend on the tab order. An unknown
  // caption gives the number of tabs, one past the last valid index. The settings arrays count
  // tabs from 1, hence the "+ 1" wherever the result indexes them.
  static int Tab(const char* caption) {
    const auto& captions = RosterTabCaptions();
    return static_cast<int>(std::find(captions.begin(), captions.end(), caption) - captions.begin());
  }
};

TEST_F(RosterSortTest, SameColumnTwiceFlipsTheTabsDirection) {
  Add(4, "QB-WR");  // the QB tab lists the quarterbacks only
  RosterTabClick(Tab("QB"));
  ASSERT_EQ(ProgramSettings.RosterTabSortOrders[Tab("QB") + 1], 2);
  // Column 3 is not the current column yet, so this click only moves the sort there and the order
  // stays 2, descending. The second click finds the column unchanged and flips the order to 1.
  // "QB-WR" sorts after "QB", so it leads while descending.
  RosterGridHeaderClick(3);
  EXPECT_EQ(RosterWindow.RosterSortColumn, 3);
  EXPECT_EQ(ProgramSettings.RosterTabSortColumns[Tab("QB") + 1], 3);
  EXPECT_EQ(ProgramSettings.RosterTabSortOrders[Tab("QB") + 1], 2);
  EXPECT_EQ(RosterWindow.Grid.Text(1, 3), "QB-WR");  // descending position texts
  RosterGridHeaderClick(3);
  EXPECT_EQ(ProgramSettings.RosterTabSortOrders[Tab("QB") + 1], 1);
  EXPECT_EQ(RosterWindow.Grid.Text(1, 3), "QB");
  // Another column keeps the direction.
  RosterGridHeaderClick(4);
  EXPECT_EQ(RosterWindow.RosterSortColumn, 4);
  EXPECT_EQ(ProgramSettings.RosterTabSortOrders[Tab("QB") + 1], 1);
  // Each tab keeps its own memory.
  EXPECT_EQ(ProgramSettings.RosterTabSortColumns[Tab("RB") + 1], 1);
}

TEST_F(RosterSortTest, PositionColumnsSortByTheHiddenKeyOnSomeTabs) {
  struct Case {
    const char* tab;
    int clicked, sorted;
  };
  // A click on column 2 or 3 of the Off tab is stored as a sort on column 1, while QB and ALL keep
  // the clicked column. Skill treats its two position columns differently: 3 becomes 1, but 2
  // stays 2.
  const Case cases[] = {{"Off", 2, 1}, {"Off", 3, 1}, {"Def", 2, 1}, {"Skill", 3, 1}, {"Skill", 2, 2},
                        {"DB", 3, 1},  {"QB", 3, 3},  {"ALL", 2, 2}};
  for (const Case& c : cases) {
    RosterTabClick(Tab(c.tab));
    // Starts each row from a column that is not clicked in the table, so no click counts as a
    // repeat of the previous one.
    RosterWindow.RosterSortColumn = 4;
    RosterGridHeaderClick(c.clicked);
    EXPECT_EQ(ProgramSettings.RosterTabSortColumns[Tab(c.tab) + 1], c.sorted) << c.tab << " " << c.clicked;
  }
}

TEST_F(RosterSortTest, SortMemoryAndOptionsSurviveARestart) {
  RosterTabClick(Tab("QB"));
  RosterGridHeaderClick(3);
  // The second click on the same column brings the order to 1. That differs from the initial 2, so
  // the check after the restart cannot pass on a default value.
  RosterGridHeaderClick(3);
  RosterOptionClick(RosterOption::Age, true);
  RosterOptionClick(RosterOption::Photos, false);
  LeagueRules.HideRealStats = 1;
  // The option index counts from 0 and the stored choice from 1, so a click on 1 is stored as 2.
  StatsOptionClick(1);
  EXPECT_EQ(ProgramSettings.RosterStatsOption, 2);
  EXPECT_FALSE(Control("StatsOption", 1).Enabled);
  EXPECT_FALSE(Control("StatsOption", 2).Enabled);
  // Wipes the state in memory and reads the settings again. The values checked below can therefore
  // come only from what the clicks stored outside it.
  ResetProgramState();
  InitializeProgramSettings();
  EXPECT_EQ(ProgramSettings.RosterTabChoice, Tab("QB"));
  EXPECT_EQ(ProgramSettings.RosterTabSortColumns[Tab("QB") + 1], 3);
  EXPECT_EQ(ProgramSettings.RosterTabSortOrders[Tab("QB") + 1], 1);
  EXPECT_EQ(ProgramSettings.RosterShowAge, 1);
  EXPECT_EQ(ProgramSettings.RosterPhotos, 0);
  EXPECT_EQ(ProgramSettings.RosterStatsOption, 2);
}

TEST_F(RosterSortTest, ViewAllPlayersIsKeptApartInAGame) {
  // An injury takes the player off the list while "view all" is off: 2 of the 3 players remain.
  Id(2).CurrentInjury = 3;
  RosterOptionClick(RosterOption::ViewAllPlayers, false);
  EXPECT_EQ(ProgramSettings.RosterViewAllPlayers, 0);
  EXPECT_EQ(RosterWindowRows().size(), 2u);  // the injured back is not listed
  StartGame();
  // During a game the same option writes its own setting. The one for outside a game stays 0, so
  // the choice made here does not leak back after the game.
  RosterOptionClick(RosterOption::ViewAllPlayers, true);
  EXPECT_EQ(ProgramSettings.RosterViewAllPlayersInGame, 1);
  EXPECT_EQ(ProgramSettings.RosterViewAllPlayers, 0);
  EXPECT_EQ(RosterWindowRows().size(), 3u);
}

TEST_F(RosterSortTest, SelectionComesFromColumnZeroAndOpensThePlayerWindow) {
  RosterTabClick(Tab("ALL"));
  EXPECT_FALSE(RosterGridDoubleClick());  // nothing selected
  RosterGridClick(0);                     // the header row
  EXPECT_EQ(RosterWindow.SelectedPlayerSlot, 0);
  RosterGridClick(2);
  // The row order depends on the sort, so the expected player is read from the grid. Column 0
  // holds his roster slot as text.
  const int p = std::stoi(RosterWindow.Grid.Text(2, 0));
  EXPECT_EQ(RosterWindow.SelectedPlayerSlot, p);
  // Drops earlier requests, because the list is compared as a whole below and must hold just the
  // one window.
  ClearOpenedWindowRequests();
  EXPECT_TRUE(RosterGridDoubleClick());
  EXPECT_EQ(League.CurrentPlayerIndex, p);
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"PLAYERFORM"});
}

TEST_F(RosterSortTest, SetAllPlayersActiveOnlyOnYes) {
  // 99 marks an inactive player and 0 an active one.
  Id(1).Active = 99;
  Answer({MsgAnswer::No});
  SetAllPlayersActiveClick();
  EXPECT_EQ(Id(1).Active, 99);
  Answer({MsgAnswer::Yes});
  SetAllPlayersActiveClick();
  EXPECT_EQ(Id(1).Active, 0);
  EXPECT_EQ(messages_->log.back().title, "Set All Players Active?");
}

// ---- Lineup lines ----

class LineupLinesTest : public RosterWindowTest {
 protected:
  void SetUp() override {
    RosterWindowTest::SetUp();
    // Slots run from 1, so the first label is an unused filler. The second index is the formation:
    // only formation 1 gets these labels.
    for (int k = 1; k <= LineupSlotCount; ++k) {
      static const char* const labels[] = {"", "RB", "RB", "WR", "TE", "WR", "QB", "T", "G", "C", "G", "T"};
      Formations.OffenseSlotPositions[k][1] = labels[k];
    }
    // Two backs fill slots 1 and 2 and three receivers slots 3 to 5. With b = 2, the left side is
    // slots 3 and 5, which is why both wide receivers below are labelled "LWR".
    Formations.OffenseFormationBacks[1] = 2;
    Formations.OffenseFormationReceivers[1] = 3;
    Add(6, "QB");
    League.PlayerShortNames[Slot][6] = "Okafor,D";
    // These totals give the passer rating in the expected line. The four parts are 1.75 for
    // completions, 1.2925 for yards, 1.25 for touchdowns and 1.75 for interceptions. Their sum
    // 6.0425, divided by 6 and times 100, is 100.7.
    PlayerSeasonStats& qb = Real(6);
    qb.PassAttempts = 400;
    qb.PassCompletions = 260;
    qb.PassYards = 3268;
    qb.PassTouchdowns = 25;
    qb.PassInterceptions = 10;
    OffenseAt(1, 6) = 6;
    Add(7, "G");
    League.PlayerShortNames[Slot][7] = "Brandtmeyer,K";
    // This one cleared flag is what puts "!" behind the guard's line and fills the tooltip of the
    // list.
    Usage(7).OffenseSlotFlags[3] = 0;
    // The guard stands in slot 7, whose label is T. The number 7 is both his roster slot and his
    // lineup slot here, just as 6 is for the quarterback.
    OffenseAt(1, 7) = 7;
    // The blocker's game ratings: 7 and 8, out of position.
    LineupHooks.CalculateBlockerGameRatings = [] {
      // The line shows the mean of the two ratings, (7 + 8) / 2 = 7.5, and the "N" puts the star
      // in front. The hook returns nothing: it passes its results through these shared fields.
      Lineup.CurrentRunRating = 7;
      Lineup.CurrentPassRating = 8;
      Lineup.PlayingOwnPosition = "N";
    };
    // Fixed defender values keep the defensive lines independent of the real rating code.
    LineupHooks.CalculateDefenderGameRatings = [] {
      Lineup.CurrentOverallGrade = 6;
      Lineup.PlayingOwnPosition = "Y";
    };
  }
};

TEST_F(LineupLinesTest, OffenseLinesShowNameValueAndUsageMark) {
  DisplayTeamLineups();
  ASSERT_EQ(List9().size(), 11u);
  EXPECT_EQ(List9()[5], " QB Okafor,D          100.7");
  // The name is cut to 12 characters, so "Brandtmeyer,K" loses its last letter and the value stays
  // in its column. Row 6 is slot 7, since rows count from 0.
  EXPECT_EQ(List9()[6], " LT Brandtmeyer,       *7.5 !");
  EXPECT_EQ(List9()[7], " LG");  // an empty slot shows its label alone
  EXPECT_EQ(List9()[10], " RT");
  EXPECT_EQ(Control("List9").ToolTip, "  ! Indicates player may be removed from lineup based on usage settings.  ");
  // Receivers by side: slots b+1, b+3, b+5 are on the left.
  EXPECT_EQ(List9()[2], "LWR");
  EXPECT_EQ(List9()[4], "LWR");
}

TEST_F(LineupLinesTest, HiddenRealStatisticsLeaveTheValueColumnBlank) {
  LeagueRules.HideRealStats = 1;
  DisplayTeamLineups();
  // The name keeps its padding although no value follows. The display also switches to the replay
  // statistics, as the next check shows.
  EXPECT_EQ(List9()[5], " QB Okafor,D     ");
  EXPECT_EQ(League.CurrentStatSet, ReplayStatSet);
}

TEST_F(LineupLinesTest, NoUsageMarkLeavesTheTooltipEmpty) {
  Usage(7).OffenseSlotFlags[3] = 1;
  DisplayTeamLineups();
  // The star and the "!" are independent: he is still out of position, but his usage flag now
  // allows the place. With no "!" in any line the tooltip is emptied.
  EXPECT_EQ(List9()[6], " LT Brandtmeyer,       *7.5");
  EXPECT_EQ(Control("List9").ToolTip, "");
}

TEST_F(LineupLinesTest, SpecialTeamsLinesInTheirOrder) {
  Add(20, "", "", "K");
  League.PlayerShortNames[Slot][20] = "Lee,K";
  // 20 of 25 field goals give the 80.0 in the first line.
  Real(20).FieldGoalsMade = 20;
  Real(20).FieldGoalsAttempted = 25;
  League.FieldGoalKicker[Slot] = 20;
  Add(21, "", "", "P");
  League.PlayerShortNames[Slot][21] = "Dunn,P";
  League.LongSnapperPlayer[Slot] = 21;
  Add(22, "WR");
  League.PuntReturner2[Slot] = 22;
  League.GamePlans[Team].DeepPuntReturners = 1;
  // Tab 2 draws the special teams list. Its row order matters beyond this test, because the role
  // edits below pick a role by row: 0 is the field-goal kicker, 3 the punter, 7 the second kick
  // returner and 10 the holder.
  SSTab1Click(2);
  ASSERT_EQ(Special().size(), 14u);
  EXPECT_EQ(Special()[0], "  FG Lee,K             80.0");
  // An empty place still takes 15 blanks for the name and 5 for the value, so later columns line
  // up.
  EXPECT_EQ(Special()[1], "  KO " + std::string(15, ' ') + "  " + std::string(5, ' '));
  EXPECT_EQ(Special()[5], " PR2 Player22,F" + std::string(5 + 2 + 4, ' ') + "*");
  EXPECT_EQ(Special()[6].substr(0, 5), " KR1 ");
  EXPECT_EQ(Special()[9], "  LS Dunn,P");
  EXPECT_EQ(Special()[10], " HLD ");
  EXPECT_EQ(Special()[11], "  ST ");
}

TEST_F(LineupLinesTest, DefensiveEndGunnerWithoutCoverageShowsMinusTwoMark) {
  Add(30, "", "DE");
  League.PlayerShortNames[Slot][30] = "Sacks,J";
  League.SpecialTeamsGunners[Slot][1] = 30;
  Add(31, "WR");
  Usage(31).CoverageRating = 4;
  League.SpecialTeamsGunners[Slot][2] = 31;
  // The coverage option decides only whether the receiver's rating of 4 is printed. The "-2!" of
  // the defensive end must appear with the option off as well as on.
  for (int option : {0, 1}) {
    LeagueRules.SpecialTeamsCoverage = static_cast<uint8_t>(option);
    SSTab1Click(2);
    EXPECT_EQ(Special()[11], "  ST Sacks,J" + std::string(8 + 1 + 2, ' ') + "-2!") << option;
    EXPECT_EQ(Special()[12], "  ST Player31,F" + std::string(5 + 1, ' ') + (option ? "    4" : "     ")) << option;
  }
}

TEST_F(LineupLinesTest, DrawingInAGameLeavesTheGameValues) {
  StartGame();
  // Each value is one the drawing would not leave by itself. The run rating shows it best: the
  // blocker hook writes 7 while the lines are drawn, so finding 2 afterwards means that the
  // display saved the shared game state and put it back.
  Game.FormationTableIndex = 9;
  Game.OffenseFormationTableIndex = 4;
  Lineup.CurrentLineupSlot = 3;
  League.CurrentStatSet = GameStatSet;
  Lineup.CurrentRunRating = 2;
  League.OffFormationRunBlock[Slot][1] = 77;
  League.SpecialTeamsCoverage[Slot] = 9;
  DisplayTeamLineups();
  // The defence and special teams tabs are drawn too, since they touch other shared fields than
  // the offence does.
  SSTab1Click(1);
  SSTab1Click(2);
  EXPECT_EQ(League.OffFormationRunBlock[Slot][1], 77);
  EXPECT_EQ(League.SpecialTeamsCoverage[Slot], 9);
  EXPECT_EQ(Game.FormationTableIndex, 9);
  EXPECT_EQ(Game.OffenseFormationTableIndex, 4);
  EXPECT_EQ(Lineup.CurrentLineupSlot, 3);
  EXPECT_EQ(League.CurrentStatSet, GameStatSet);
  EXPECT_EQ(Lineup.CurrentRunRating, 2);
  // Outside a game the display leaves its own values.
  Session.GameSessionActive = "N";
  DisplayTeamLineups();
  EXPECT_EQ(League.CurrentStatSet, RealStatSet);
}

TEST_F(LineupLinesTest, TeamNumberZeroDrawsNothing) {
  // With no current team the call leaves the list empty, but it does put the team number back to 1
  // for the calls that follow.
  League.CurrentTeamNumber = 0;
  DisplayTeamLineups();
  EXPECT_TRUE(List9().empty());
  EXPECT_EQ(League.CurrentTeamNumber, 1);
}

// ---- Lineup and role edits ----

class LineupEditTest : public LineupLinesTest {
 protected:
  void SetUp() override {
    LineupLinesTest::SetUp();
    // The list row is the formation less one. A double-click on a lineup row edits the formation
    // chosen here.
    Control("OffenseList").ListIndex = 0;  // formation 1 chosen
    // Replaces the hook of the parent fixture, so that blockers count as playing their own
    // position in the edit tests.
    LineupHooks.CalculateBlockerGameRatings = [] { Lineup.PlayingOwnPosition = "Y"; };
  }
};

TEST_F(LineupEditTest, KickReturnerMovesFromFirstToSecondPlace) {
  Add(40, "RB", "", "KR");
  League.KickReturners[Slot][1] = 40;
  // A return role is stored twice, in the team's list of places and on the player. An edit must
  // change both: the old place is cleared and his role goes from 1 to 2.
  Id(40).KickReturnerRole = 1;
  RosterWindow.SelectedPlayerSlot = 40;
  SpecialListClick(7);  // KR2
  // The double-click acts on the row picked by the single click before it and on the selected
  // player, so both must be set first.
  SpecialListDoubleClick();
  EXPECT_EQ(League.KickReturners[Slot][1], 0);
  EXPECT_EQ(League.KickReturners[Slot][2], 40);
  EXPECT_EQ(Id(40).KickReturnerRole, 2);
}

TEST_F(LineupEditTest, HolderAndKickerDropEachOthersRoles) {
  Add(41, "QB", "", "K");
  Id(41).Holder = 1;
  League.LongSnapperPlayer[Slot] = 41;
  Id(41).LongSnapperRole = 1;
  League.FieldGoalKicker[Slot] = 41;
  Id(41).PlaceKickerRole = 1;
  RosterWindow.SelectedPlayerSlot = 41;
  // One man cannot hold the ball for his own kick or snap it to himself. Taking the holder's place
  // therefore clears both other roles, in the team's fields and on the player, and taking the kick
  // back clears the holder again.
  SpecialListClick(10);  // holder
  SpecialListDoubleClick();
  EXPECT_EQ(League.HolderPlayer[Slot], 41);
  EXPECT_EQ(League.LongSnapperPlayer[Slot], 0);
  EXPECT_EQ(League.FieldGoalKicker[Slot], 0);
  EXPECT_EQ(Id(41).LongSnapperRole, 0);
  EXPECT_EQ(Id(41).PlaceKickerRole, 0);
  SpecialListClick(0);  // field-goal kicker
  SpecialListDoubleClick();
  EXPECT_EQ(League.FieldGoalKicker[Slot], 41);
  EXPECT_EQ(League.HolderPlayer[Slot], 0);
  EXPECT_EQ(Id(41).HolderRole, 0);
}

TEST_F(LineupEditTest, OutOfPositionRoleNeedsYes) {
  Add(42, "WR");
  RosterWindow.SelectedPlayerSlot = 42;
  SpecialListClick(3);  // punter
  Answer({MsgAnswer::No});
  // A refusal leaves the punter's place at 0 and keeps both the chosen row and the selected
  // player. The second double-click can therefore follow without choosing them again.
  SpecialListDoubleClick();
  EXPECT_EQ(League.Punter[Slot], 0);
  EXPECT_EQ(messages_->log.back().text, "Use First42 Player42 out of position?");
  Answer({MsgAnswer::Yes});
  SpecialListDoubleClick();
  EXPECT_EQ(League.Punter[Slot], 42);
}

TEST_F(LineupEditTest, LeagueGameRefusesAPlayerOutsideHisGames) {
  Add(43, "QB");
  Usage(43).FirstGameAvailable = 5;
  Usage(43).LastGameAvailable = 12;
  // The next game is wins plus losses plus one: 8 + 4 + 1 = 13, just past his last game, 12.
  League.SlotTeam[Slot].Wins = 8;
  League.SlotTeam[Slot].Losses = 4;  // game 13
  StartGame("L");
  RosterWindow.SelectedPlayerSlot = 43;
  List9DoubleClick(5);
  ASSERT_FALSE(messages_->log.empty());
  EXPECT_EQ(messages_->log.back().text, "Player43 is only available games 5 to 12");
  EXPECT_EQ(messages_->log.back().title, "Illegal Substitution");
  EXPECT_EQ(OffenseAt(1, 6), 6);
  // An exhibition skips the test.
  messages_->log.clear();
  Session.GameType = "E";
  List9DoubleClick(5);
  EXPECT_EQ(OffenseAt(1, 6), 43);
}

TEST_F(LineupEditTest, NoHuddleIgnoresTheDoubleClickOnlyInAGame) {
  Add(44, "QB");
  Game.NoHuddleOn = "Y";
  RosterWindow.SelectedPlayerSlot = 44;
  List9DoubleClick(5);
  EXPECT_EQ(OffenseAt(1, 6), 44);  // outside a game the flag is a leftover
  messages_->log.clear();
  StartGame();
  // Puts the starter back, since the first double-click replaced him. Otherwise an ignored click
  // and a successful one would look the same.
  OffenseAt(1, 6) = 6;
  List9DoubleClick(5);
  EXPECT_EQ(OffenseAt(1, 6), 6);
  // The click is dropped silently, without even a message to explain it.
  EXPECT_TRUE(messages_->log.empty());
}

TEST_F(LineupEditTest, FormationOneQuarterbackLeadsFormationsOneToEleven) {
  Add(45, "QB");
  // OffenseHome(p, f) is the slot player p owns in formation f, while OffenseAt(f, s) is the
  // player standing in slot s. Here the first 6 is the player and the second the quarterback's
  // slot. BuildTeamLineups below turns the owned slots into lineups.
  for (int f = 1; f <= OffenseFormationCount; ++f) OffenseHome(6, f) = 6;
  BuildTeamLineups();
  RosterWindow.SelectedPlayerSlot = 45;
  List9DoubleClick(5);
  for (int f = 1; f <= 11; ++f) {
    EXPECT_EQ(OffenseHome(45, f), 6) << f;
    EXPECT_EQ(OffenseHome(6, f), 0) << f;
  }
  // Formations 12 and 13 keep their own quarterback, both as owned slot and in the lineup.
  for (int f : {12, 13}) {
    EXPECT_EQ(OffenseHome(6, f), 6) << f;
    EXPECT_EQ(OffenseAt(f, 6), 6) << f;
  }
}

TEST_F(LineupEditTest, InAGameTheOriginalStarterMayStay) {
  Add(46, "QB");
  Add(47, "QB");
  // The owned slot still names player 6 as the starter while 47 stands in the lineup. The question
  // therefore concerns player 6, not the man who is being replaced.
  OffenseHome(6, 1) = 6;
  OffenseAt(1, 6) = 47;  // a substitute stands in for the starter
  StartGame();
  RosterWindow.SelectedPlayerSlot = 46;
  Answer({MsgAnswer::No});
  List9DoubleClick(5);
  ASSERT_FALSE(messages_->log.empty());
  EXPECT_EQ(messages_->log.back().text,
            "Also replace the original starter (Player6) in this lineup for the remainder of the game?");
  // After No, the newcomer plays but gets no owned slot. Player 6 keeps his, so the original
  // assignment is not lost.
  EXPECT_EQ(OffenseAt(1, 6), 46);
  EXPECT_EQ(OffenseHome(6, 1), 6);
  EXPECT_EQ(OffenseHome(46, 1), 0);
}

TEST_F(LineupEditTest, BaseDefenseChangeRewritesThePlanOnYes) {
  TeamGamePlan& plan = League.GamePlans[Team];
  plan.BaseDefenseFormation = 1;
  plan.DefenseFormationSlots.Fill(3);
  // Entry 0 is the only cell that holds the old base formation 1; the others hold 3. This makes it
  // visible which cells a change rewrites because they matched.
  plan.DefenseFormationSlots[0] = 1;
  plan.FormationOverrides[4] = 1;
  // A real copy, whereas plan is a reference into the league. It keeps the cells as they were
  // before the click.
  TeamGamePlan before = plan;
  Answer({MsgAnswer::No});
  // The list counts from 0, so row 1 chooses formation 2. After No the base formation still
  // changes; only the plan cells are left alone.
  BasicDefenseListClick(1);
  EXPECT_EQ(plan.BaseDefenseFormation, 2);
  EXPECT_EQ(messages_->log.back().title, "Change Computer Game Plan?");
  before.BaseDefenseFormation = 2;
  EXPECT_TRUE(plan.DefenseFormationSlots == before.DefenseFormationSlots);
  EXPECT_TRUE(plan.FormationOverrides == before.FormationOverrides);
  // Yes: the cell for first down, to-go bucket 4 of every choice (bytes 1235, 1263, 1291,
  // 1319 and 1347 of the record), then every old entry.
  plan.BaseDefenseFormation = 1;
  Answer({MsgAnswer::Yes});
  BasicDefenseListClick(1);
  // The cells begin at byte 1223 of the record, so byte 1235 is index 12 and the other four follow
  // in steps of 28. They held 3, not the old base, and still become 2.
  for (int byte : {1235, 1263, 1291, 1319, 1347}) EXPECT_EQ(plan.DefenseFormationSlots[byte - 1223], 2) << byte;
  EXPECT_EQ(plan.DefenseFormationSlots[0], 2);
  EXPECT_EQ(plan.DefenseFormationSlots[1], 3);
  EXPECT_EQ(plan.FormationOverrides[4], 2);
  // While the window sets the list itself nothing is asked.
  messages_->log.clear();
  // Marks the change as coming from the window itself. The click still stores formation 5, row 4
  // plus one, but must not ask the user or rewrite the plan.
  RosterWindow.BaseFormationLoading = 1;
  BasicDefenseListClick(4);
  EXPECT_EQ(plan.BaseDefenseFormation, 5);
  EXPECT_TRUE(messages_->log.empty());
}

TEST_F(LineupEditTest, ClearOffenseTabEmptiesOwnPositionsAndLineups) {
  // Formation 3 is used although formation 1 is the chosen one, to show that the command clears
  // more than the formation on display.
  OffenseHome(6, 3) = 6;
  Ratings(6).OffenseFormationPositions[3] = 6;
  ClearTabCommand();
  EXPECT_EQ(OffenseHome(6, 3), 0);
  EXPECT_EQ(Ratings(6).OffenseFormationPositions[3], 0);
  EXPECT_EQ(OffenseAt(1, 6), 0);
}

// ---- Depth charts ----

TEST_F(RosterWindowTest, DepthPlaceReplacesTheHolderAndMovesThePlayer) {
  Add(1, "QB");
  Add(2, "QB");
  // A depth value is 11 less the grid row: 10 is row 1, 8 is row 3 and 1 is row 10. Zero means
  // that the player is not on the chart.
  Traits(2).QbDepth() = 10;
  RosterWindow.SelectedPlayerSlot = 1;
  DepthGridClick(DepthGrid::Skill, 1, 1);
  EXPECT_EQ(Traits(1).QbDepth(), 10);
  EXPECT_EQ(Traits(2).QbDepth(), 0);
  EXPECT_TRUE(messages_->log.empty());
  // The redraw ends the selection: the player is highlighted again.
  EXPECT_EQ(RosterWindow.SelectedPlayerSlot, 0);
  RosterWindow.SelectedPlayerSlot = 1;
  DepthGridClick(DepthGrid::Skill, 3, 1);
  EXPECT_EQ(Traits(1).QbDepth(), 8);
  // A player has one value for each chart, so entering row 3 empties row 1 without a separate
  // removal.
  EXPECT_EQ(RosterWindow.SkillDepthGrid.Text(1, 1), "");
  EXPECT_EQ(RosterWindow.SkillDepthGrid.Text(3, 1).substr(0, 16), "Player1,First1  ");
  // A header cell changes nothing.
  RosterWindow.SelectedPlayerSlot = 1;
  // Row 0 would work out as depth 11, outside the chart, so header clicks must stop before any
  // value is stored.
  DepthGridClick(DepthGrid::Skill, 0, 1);
  EXPECT_EQ(Traits(1).QbDepth(), 8);
}

TEST_F(RosterWindowTest, DualCodeEntersItsChartsUnasked) {
  Add(1, "", "DE-LB");
  RosterWindow.SelectedPlayerSlot = 1;
  // Tabs 0, 1 and 3 are the end, tackle and outside linebacker charts. The code DE-LB enters them
  // without a question, and row 2 gives 11 - 2 = 9 in each. The inside linebacker chart on tab 2
  // does ask.
  for (int tab : {0, 1, 3}) {
    Control("DefenseDepthTab").ListIndex = tab;
    // Each placement redraws the grids and ends the selection, so the player must be selected
    // again before every click.
    RosterWindow.SelectedPlayerSlot = 1;
    DepthGridClick(DepthGrid::Defense, 2, 1);
  }
  EXPECT_TRUE(messages_->log.empty());
  EXPECT_EQ(Traits(1).DeDepth(), 9);
  EXPECT_EQ(Traits(1).DtDepth(), 9);
  EXPECT_EQ(Traits(1).OlbDepth(), 9);
  Control("DefenseDepthTab").ListIndex = 2;
  Answer({MsgAnswer::No});
  RosterWindow.SelectedPlayerSlot = 1;
  DepthGridClick(DepthGrid::Defense, 2, 1);
  EXPECT_EQ(Traits(1).IlbDepth(), 0);
  EXPECT_EQ(messages_->log.back().text, "Use First1 Player1 out of position?");
  Answer({MsgAnswer::Yes});
  RosterWindow.SelectedPlayerSlot = 1;
  DepthGridClick(DepthGrid::Defense, 2, 1);
  EXPECT_EQ(Traits(1).IlbDepth(), 9);
}

TEST_F(RosterWindowTest, DepthClickWithoutAPlayerAsksForOne) {
  DepthGridClick(DepthGrid::Line, 1, 1);
  ASSERT_EQ(messages_->log.size(), 1u);
  EXPECT_EQ(messages_->log[0].text, "You must highlight a player to enter!");
}

TEST_F(RosterWindowTest, DepthGridPlacesByValueAndSkipsOtherTeams) {
  Add(1, "WR");
  Add(2, "WR");
  Add(3, "WR");
  Traits(1).WrDepth() = 10;
  // Depth 1 belongs to row 10. Players 2 and 3 both claim it and the cell has room for one, so the
  // later roster slot is the one seen.
  Traits(2).WrDepth() = 1;
  Traits(3).WrDepth() = 1;  // the higher roster slot shows
  Add(4, "WR");
  Traits(4).WrDepth() = 5;
  // He sits in this roster but belongs to another team, so row 6, where his depth of 5 would put
  // him, must stay empty.
  Id(4).TeamNumber = Team + 1;
  Ratings(1).ReceivingRating = 12;
  Real(1).ReceivingYards = 100;
  Real(1).Receptions = 8;
  Control("SkillDepthTab").ListIndex = 3;
  DisplayDepthChartGrids();
  const GridData& g = RosterWindow.SkillDepthGrid;
  EXPECT_EQ(g.Text(0, 1), "Wide Receiver");
  // The receiving rating of 12 is shown as "10+", and 100 yards on 8 catches make 12.5 a catch.
  EXPECT_EQ(g.Text(1, 1), "Player1,First1  " "  " "10+ 12.5");
  EXPECT_EQ(g.Text(10, 1).substr(0, 8), "Player3,");
  EXPECT_EQ(g.Text(6, 1), "");
  EXPECT_EQ(g.Text(4, 0), "4");
}

TEST_F(RosterWindowTest, DepthQuarterbackWithoutAttemptsRatesZero) {
  Add(1, "QB");
  Traits(1).QbDepth() = 10;
  DisplayDepthChartGrids();
  // With no attempts there is nothing to divide by, so the passer rating is given as 0.0.
  EXPECT_EQ(RosterWindow.SkillDepthGrid.Text(1, 1), "Player1,First1  " "  " "  0.0");
}

// ---- Count, payroll ----

TEST_F(RosterWindowTest, CountShowsTheLimitInRedWhenOver) {
  for (int p = 1; p <= 53; ++p) {
    Add(p, "WR");
    // Players 1 to 46 are active and the remaining 7 are not, which gives both numbers in the
    // label.
    Id(p).Active = p <= 46 ? 0 : 99;
  }
  struct Case {
    int limit;
    const char* text;
    int32_t colour;
  };
  // The limit is printed from 15 upwards but not at 100. Red needs a printed limit and more active
  // players than it: 46 over 45 is red, 46 of 46 is not, and a limit of 14 gives neither text nor
  // colour. The colour value keeps red in its lowest byte.
  const Case cases[] = {{45, "53 Players - 46 Active (45)", 0x0000FF},
                        {46, "53 Players - 46 Active (46)", 0},
                        {0, "53 Players - 46 Active", 0},
                        {100, "53 Players - 46 Active", 0},
                        {15, "53 Players - 46 Active (15)", 0x0000FF},
                        {14, "53 Players - 46 Active", 0}};
  for (const Case& c : cases) {
    RulesDerived.ActiveRosterLimit = c.limit;
    DisplayRosterCountAndPayroll();
    EXPECT_EQ(Control("PlayerCountLabel").Caption, c.text) << c.limit;
    EXPECT_EQ(Control("PlayerCountLabel").ForeColor, c.colour) << c.limit;
  }
  // 53 players and 47 open places make 100; inactive players take up a place as well.
  EXPECT_EQ(RosterWindow.OpenRosterSlots, 47);
}

TEST_F(RosterWindowTest, PayrollInThousandsOrDollars) {
  Add(1, "QB");
  Id(1).Salary = 1250;
  Usage(1).SalaryCopy = 1250;
  struct Case {
    int cap, value;
    const char* text;
  };
  // With the salary value 0 the stored 1250 counts in thousands, with 1 in plain dollars. Without
  // a salary cap the label is empty in both cases.
  const Case cases[] = {{1, 0, "$1,250,000"}, {1, 1, "$1,250"}, {0, 0, ""}, {0, 1, ""}};
  for (const Case& c : cases) {
    LeagueRules.SalaryCap = static_cast<uint8_t>(c.cap);
    LeagueRules.SalaryValue = static_cast<uint8_t>(c.value);
    DisplayRosterCountAndPayroll();
    EXPECT_EQ(Control("SALARYLabel").Caption, c.text) << c.cap << c.value;
  }
}

TEST_F(RosterWindowTest, ScratchSlotLeavesTheLabels) {
  Control("PlayerCountLabel").Caption = "Players";
  // Slot 3 is neither of the two team slots, so the call must leave the label as it was.
  League.CurrentTeamSlot = 3;
  DisplayRosterCountAndPayroll();
  EXPECT_EQ(Control("PlayerCountLabel").Caption, "Players");
}

// ---- Saving after edits, with the league on disk ----

class RosterSaveTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    messages_ = &UseHeadlessServices();
    test::LoadTeamInto(1, 1);
    RosterWindow.Shown = true;
  }
  HeadlessMessages* messages_ = nullptr;
};

TEST_F(RosterSaveTest, EditsAreWrittenOnlyWhenTheRosterIsShownOutsideAGame) {
  const auto before = test::LeagueFolderFiles();
  // Changes one flag in memory first. Without a pending change, a save that should not have
  // happened could write the same bytes and go unnoticed.
  League.SlotPlayerIds[1][1].Active = League.SlotPlayerIds[1][1].Active == 99 ? 0 : 99;
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"in a game", [] { Session.GameSessionActive = "Y"; }},
      {"hidden", [] { RosterWindow.Shown = false; }},
      {"another team", [] { League.CurrentTeamNumber = 2; }},
      {"internet host", [] { Game.InternetHostActive = "Y"; }},
  };
  for (const Case& c : cases) {
    // All four conditions are set right before each case breaks one of them, so a failure points
    // to a single rule.
    Session.GameSessionActive = "N";
    RosterWindow.Shown = true;
    League.CurrentTeamNumber = 1;
    Game.InternetHostActive = "N";
    c.arrange();
    SaveTeamIfRosterShown();
    EXPECT_TRUE(test::LeagueFolderFiles() == before) << c.what;
  }
  Session.GameSessionActive = "N";
  RosterWindow.Shown = true;
  League.CurrentTeamNumber = 1;
  Game.InternetHostActive = "N";
  // With the conditions met again, the change that was held back through all the cases now reaches
  // the files.
  SaveTeamIfRosterShown();
  EXPECT_FALSE(test::LeagueFolderFiles() == before);
}

TEST_F(RosterSaveTest, QuarterbackEnteredInFormationOneIsStoredForFormationsOneToEleven) {
  BuildTeamLineups();
  int qb = 0;
  // Looks for the first quarterback of the team who does not already stand in slot 6 of formation
  // 1. The loop ends as soon as one is found, and a result of 0 stops the test below.
  for (int p = 1; p <= RosterSize && qb == 0; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == 1 && Trim(League.SlotPlayerIds[1][p].OffensePosition) == "QB" &&
        League.OffenseLineups[1][1][6] != p)
      qb = p;
  ASSERT_NE(qb, 0) << "the fixture team has a second quarterback";
  const int starter12 = League.OffenseLineups[1][12][6];
  RosterWindow.Controls.At("SSTab1").ListIndex = 0;
  RosterWindow.Controls.At("OffenseList").ListIndex = 0;
  RosterWindow.SelectedPlayerSlot = qb;
  // Keeps Yes ready for any question the edit may raise.
  messages_->answers.assign({MsgAnswer::Yes, MsgAnswer::Yes});
  List9DoubleClick(5);
  const std::string roster = *ReadFileBytes(Folders.LeagueFolder + RosterFileName(1));
  // Record numbers count from 1, so the byte position is (record - 1) times the record length plus
  // the offset. Offsets 59 to 69 are formations 1 to 11, and each must hold 6, the quarterback's
  // slot.
  const int64_t record = RosterRecordNumber(RosterFormat2004, qb, PlayerRecordKind::Ratings);
  for (int offset = 59; offset <= 69; ++offset)
    EXPECT_EQ(static_cast<uint8_t>(roster[static_cast<std::size_t>((record - 1) * PlayerRecordLength + offset)]), 6)
        << offset;
  // If the new man already led formation 12, the next check could not tell an untouched lineup
  // from an overwritten one.
  ASSERT_NE(starter12, qb);
  EXPECT_EQ(League.OffenseLineups[1][12][6], starter12);
  EXPECT_EQ(League.OffenseLineups[1][1][6], qb);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// ---- Layout ----

class RosterLayoutTest : public ::testing::Test {
 protected:
  // Sets the same screen in twips and in pixels, at 15 twips to the pixel, because the layout has
  // both to read. The cast keeps the ratio from being an integer division.
  static void Screen(int width, int height) {
    ScreenMetrics.WidthTwips = width * 15;
    ScreenMetrics.HeightTwips = height * 15;
    WindowLook.ScreenPixelWidth = width;
    WindowLook.ScreenPixelHeight = height;
    WindowLook.ScreenAspectRatio = static_cast<double>(width) / height;
  }
  static const FormControl& At(const char* name) { return RosterWindow.Controls.At(name); }
  static double Bottom(const FormControl& c) { return c.Top + c.Height; }
};

TEST_F(RosterLayoutTest, AtLowScreenTheWindowTakesNinetyPercent) {
  Screen(1280, 768);
  ResizeRoster2012();
  // 1280 pixels are 19200 twips, and 90 percent of that is 17280. Divided by the fixed shape of
  // 1.6624 this makes a window about 10394 twips high.
  EXPECT_NEAR(RosterWindow.WindowWidth, 0.9 * 1280 * 15, 1.0);
  EXPECT_NEAR(WindowLook.LayoutScaleX, WindowLook.LayoutScaleY, 0.001);
  EXPECT_NEAR(RosterWindow.WindowHeight, RosterWindow.WindowWidth / 1.6624113475177305, 1.0);
  // The lineup lists stand one below another.
  EXPECT_LE(Bottom(At("LineupLabel")), At("List9").Top + 0.5);
  EXPECT_LT(Bottom(At("List9")), At("OffenseList").Top);
  EXPECT_LT(Bottom(At("OffenseList")), At("OffHelpLabel").Top);
  EXPECT_LT(Bottom(At("OffHelpLabel")), At("OffenseBaseLabel").Top);
  EXPECT_LT(Bottom(At("DefenseList")), At("DefHelpLabel").Top);
  // Compared with the picture's height and not its bottom edge: the lists lie inside the picture,
  // so their positions count from its top.
  EXPECT_LE(Bottom(At("DefaultRbsetList")), At("LineupPicture").Height);
  // Each depth grid is centred on its strip, below its tab row.
  for (const auto& [strip, grid] : {std::pair{"SkillDepthTab", "SkillDepthGrid"}, std::pair{"LineDepthTab", "LineDepthGrid"},
                                    std::pair{"DefenseDepthTab", "DefenseDepthGrid"}}) {
    EXPECT_NEAR(At(strip).Left + At(strip).Width / 2, At(grid).Left + At(grid).Width / 2, 0.5) << grid;
    EXPECT_GT(At(grid).Top, At(strip).Top) << grid;
  }
  // The options frame sits inside the roster tabs, 100 scaled above their bottom.
  EXPECT_NEAR(Bottom(At("RosterDisplayOptionsFrame")), Bottom(At("ROSTERTAB")) - 100 * WindowLook.LayoutScaleY, 0.5);
}

TEST_F(RosterLayoutTest, ScreenShapesLimitTheWindow) {
  struct Case {
    int width, height;
    double share;  // of the screen width; 0: limited by the height
  };
  // The first screen is wider than the window's shape, so its share shrinks to 1.6624 / 1.7778 *
  // 0.9, about 0.84. The second is narrower and gets the full 0.9. On the very wide third one the
  // height decides: 720 * 15 * 0.95 * 1.63 is about 16724 twips.
  const Case cases[] = {{1920, 1080, 1.6624113475177305 / (1920.0 / 1080) * 0.9}, {1024, 768, 0.9}, {2560, 720, 0}};
  for (const Case& c : cases) {
    Screen(c.width, c.height);
    ResizeRoster2012();
    const double width = RosterWindow.WindowWidth;
    if (c.share > 0) EXPECT_NEAR(width, c.width * 15 * c.share, 1.0) << c.width;
    else EXPECT_NEAR(width, c.height * 15 * 0.95 * 1.63, 1.0) << c.width;
    EXPECT_LE(RosterWindow.PhotosPerRow, 20);
    EXPECT_GE(RosterWindow.PhotosPerRow, 1);
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// ---- Pictures ----

class RosterPictureTest : public test::RosterFixture {
 protected:
  void SetUp() override {
    RosterFixture::SetUp();
    UseHeadlessServices();
    League.SlotTeam[Slot].LocationName = "Harbor City";
    // This folder has no closing backslash while the other two do. The logo must be found all the
    // same.
    Folders.TeamLogoFolder = "C:\\pictures\\logos";
    Folders.UniformFolder = "C:\\pictures\\uniforms\\";
    Folders.PlayerPhotoFolder = "C:\\pictures\\photos\\";
    // The files hold no picture data, only a chosen number of bytes. What is tested is the name,
    // the ending and the size: 60 and 49 bytes lie on either side of the logo limit, 101 and 100
    // on either side of the coach limit.
    test::WriteHostFile("pictures/logos/harbor.jpg", std::string(60, 'x'));
    test::WriteHostFile("pictures/logos/short.jpg", std::string(49, 'x'));
    test::WriteHostFile("pictures/logos/harbor.wmf", std::string(60, 'x'));
    test::WriteHostFile("pictures/uniforms/road.gif", std::string(60, 'x'));
    test::WriteHostFile("pictures/photos/coach1.jpg", std::string(101, 'x'));
    test::WriteHostFile("pictures/photos/coach2.jpg", std::string(100, 'x'));
  }
  // Runs one display with the given file name and returns the picture that was accepted, or an
  // empty text if it was refused.
  static std::string LogoFor(const std::string& name) {
    League.TeamMiscRecords[Team].LogoImageFile = name;
    RosterDisplayTeamLogo();
    return RosterWindow.LogoPicture;
  }
};

TEST_F(RosterPictureTest, LogoNeedsAKnownEndingALengthAndABareName) {
  EXPECT_NE(LogoFor("harbor.jpg"), "");
  EXPECT_TRUE(RosterWindow.Controls.At("LogoImage2").Visible);
  EXPECT_EQ(LogoFor("short.jpg"), "");      // under 50 bytes
  EXPECT_EQ(LogoFor("harbor.wmf"), "");     // no reader for metafiles
  EXPECT_EQ(LogoFor("..\\harbor.jpg"), "");  // reaches out of the folder
  EXPECT_EQ(LogoFor("a.jpg"), "");          // shorter than 7 characters
  EXPECT_FALSE(RosterWindow.Controls.At("LogoImage").Visible);
  EXPECT_FALSE(RosterWindow.Controls.At("LogoImage2").Visible);
}

TEST_F(RosterPictureTest, OnlyAFailedLogoOtherThanNoneIsRetried) {
  LogoFor("None.jpg");
  EXPECT_EQ(RosterWindow.LogoLoadAttempts, 1);
  // The display adds to this counter, so it is cleared between the two names. A missing file then
  // counts 2, the first attempt and one retry, while "None.jpg" stops at 1.
  RosterWindow.LogoLoadAttempts = 0;
  LogoFor("missing.jpg");
  EXPECT_EQ(RosterWindow.LogoLoadAttempts, 2);
  EXPECT_EQ(TeamPresentation.UseFallbackLogo, 0);
}

TEST_F(RosterPictureTest, UniformAndCoachPicturesByTheirOwnLimits) {
  TeamGamePlan& plan = League.GamePlans[Team];
  plan.UniformImageFiles[1] = "road.gif";
  // No file of this name was written, so the second control of the array stays hidden while the
  // first one shows its picture.
  plan.UniformImageFiles[2] = "home.gif";
  RosterDisplayUniformImage(1);
  RosterDisplayUniformImage(2);
  EXPECT_TRUE(RosterWindow.Controls.At("UniformImage", 1).Visible);
  EXPECT_FALSE(RosterWindow.Controls.At("UniformImage", 2).Visible);
  plan.CoachPhotoFile = "coach1.jpg";
  RosterDisplayCoachImage();
  EXPECT_TRUE(RosterWindow.Controls.At("CoachImage").Visible);
  EXPECT_EQ(RosterWindow.Controls.At("CoachImage").ToolTip, " Coach Image Format: coach1.jpg");
  plan.CoachPhotoFile = "coach2.jpg";  // exactly 100 bytes
  RosterDisplayCoachImage();
  EXPECT_FALSE(RosterWindow.Controls.At("CoachImage").Visible);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// ---- Activation, switching teams and leaving ----

TEST_F(RosterSaveTest, ActivationSetsTheMenusByTheGameAndLeagueSituation) {
  RulesDerived.ActiveRosterLimit = 45;
  Game.WindowCallerContext = "ROSTER";
  RosterWindowActivate();
  // The limit from the league rules is written into the menu text on activation, so the caption
  // follows a change of rules.
  EXPECT_EQ(RosterWindow.Controls.At("SetActiveRosterMENU").Caption, "Set Active Roster To 45 Players");
  EXPECT_TRUE(RosterWindow.Controls.At("CreatePlayerMENU").Enabled);
  EXPECT_TRUE(RosterWindow.Controls.At("TeamList").Visible);
  EXPECT_TRUE(RosterWindow.Controls.At("Command1").Enabled);
  // Opened from the game, in an internet game, with real statistics hidden.
  Session.GameSessionActive = "Y";
  Session.GameType = "E";
  // The caller context tells activation where the window was opened from. The game, the internet
  // host and the hidden statistics are all switched on together here, so the checks cover their
  // combined effect.
  Game.WindowCallerContext = "GAMELINEUP";
  Game.InternetHostActive = "Y";
  LeagueRules.HideRealStats = 1;
  RosterWindowActivate();
  for (const char* name : {"CreatePlayerMENU", "StatsCommand", "EditRosterMENU", "PlayAnalysisMENU", "Command1",
                           "Command2", "SkillDepthTab", "DepthChartsMENU", "InformationMENU", "ImportPlayersMENU"})
    EXPECT_FALSE(RosterWindow.Controls.At(name).Enabled) << name;
  EXPECT_FALSE(RosterWindow.Controls.At("TeamList").Visible);
  EXPECT_FALSE(RosterWindow.Controls.At("ExportCoachMENU").Enabled);
}

TEST_F(RosterSaveTest, SwitchingTeamsSavesTheShownTeamFirst) {
  LoadLeague();
  // Points the league folder at the fixture again after the load and before the team is read, so
  // the save checked below lands in the folder that is being compared.
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  test::LoadTeamInto(1, 1);
  RosterWindowActivate();
  const auto& numbers = RosterWindow.TeamListNumbers;
  // A list row is not a team number, so the row of team 2 is looked up. If the team were missing,
  // the result would equal the list size, which the assertion catches.
  const auto row = std::find(numbers.begin(), numbers.end(), 2) - numbers.begin();
  ASSERT_LT(static_cast<std::size_t>(row), numbers.size());
  const auto before = test::LeagueFolderFiles();
  // In a game the list does nothing.
  Session.GameSessionActive = "Y";
  TeamListClick(static_cast<int>(row));
  EXPECT_EQ(League.SlotTeamNumber[1], 1);
  Session.GameSessionActive = "N";
  // Leaves an unsaved change on team 1. Its roster file can differ below only if the switch wrote
  // it before team 2 took over slot 1.
  League.SlotPlayerIds[1][1].Active = League.SlotPlayerIds[1][1].Active == 99 ? 0 : 99;
  TeamListClick(static_cast<int>(row));
  EXPECT_EQ(League.SlotTeamNumber[1], 2);
  EXPECT_EQ(League.CurrentTeamNumber, 2);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_NE(test::LeagueFolderFiles().at(RosterFileName(1)), before.at(RosterFileName(1)));
  EXPECT_EQ(RosterWindow.Caption, RosterWindowCaption());
}

TEST_F(RosterSaveTest, LeavingAGameFillsBothTeamsAndShowsTheGameWindowAgain) {
  test::LoadTeamInto(2, 2);
  // Empties formation 1 for both slots. Leaving must fill them again, also for slot 2, which is
  // not the current one, and then return to slot 1.
  League.OffenseLineups[1][1].Fill(0);
  League.OffenseLineups[2][1].Fill(0);
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = 1;
  Session.GameSessionActive = "Y";
  Session.GameType = "E";
  Game.WindowCallerContext = "GAMELINEUP";
  const auto before = test::LeagueFolderFiles();
  ClearOpenedWindowRequests();
  LeaveRosterWindow();
  EXPECT_NE(League.OffenseLineups[1][1][6], 0);
  EXPECT_NE(League.OffenseLineups[2][1][6], 0);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"GAMEFORM"});
  EXPECT_EQ(Game.WindowCallerContext, "GAME");
  EXPECT_FALSE(RosterWindow.Shown);
  // In a game the lineups are rebuilt in memory only; leaving must not write the league files.
  EXPECT_TRUE(test::LeagueFolderFiles() == before);
}

TEST_F(RosterSaveTest, LeavingOutsideAGameSavesTheTeam) {
  Game.WindowCallerContext = "ROSTER";
  const auto before = test::LeagueFolderFiles();
  League.SlotPlayerIds[1][1].Active = League.SlotPlayerIds[1][1].Active == 99 ? 0 : 99;
  // A save needs the current team to be the one shown. Leaving has to restore the number from 0 to
  // 1 first, or the change made above would be lost.
  League.CurrentTeamNumber = 0;
  ClearOpenedWindowRequests();
  LeaveRosterWindow();
  EXPECT_EQ(League.CurrentTeamNumber, 1);
  EXPECT_NE(test::LeagueFolderFiles().at(RosterFileName(1)), before.at(RosterFileName(1)));
  // Nothing waits behind the window when it was not opened from a game, so no other window is
  // requested.
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

}  // namespace
}  // namespace gv
