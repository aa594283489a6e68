// The roster grid's tabs, headless: the status texts, the rows each offensive view lists and
// how they sort, the cells of the Off, QB, skill and OL views, and the column widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/lineups/GameDayRoster.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "league/CoachFiles.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainLayout.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "roster/RosterTabs.h"
#include "roster/RosterWindow.h"
#include "RosterGridFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Gives the surrounding controls fixed positions, because the grid is placed in relation to them:
// below the header, above the options frame and, when photos are shown, above the photo box.
class RosterTabsTest : public test::RosterGridFixture {
 protected:
  void SetUp() override {
    RosterGridFixture::SetUp();
    Control("RosterGridHeader").Left = 4000;
    Control("RosterGridHeader").Top = 1200;
    Control("RosterGridHeader").Height = 300;
    Control("RosterDisplayOptionsFrame").Top = 9000;
    Control("PlayerPhotoBox").Height = 1500;
  }

  // A player with a short name, on the team.
  static void Add(int p, const std::string& offense, const std::string& defense = "") {
    AddListed(p, offense, defense);
  }
  // Looks a column up by its exact header text, leading blanks included, and returns -1 when there
  // is none. Hidden columns are found as well, since they keep their text and just have width 0.
  static int ColumnHeaded(const std::string& header) {
    for (int c = 0; c < G().Cols(); ++c)
      if (G().Text(0, c) == header) return c;
    return -1;
  }
};

// ---- Status texts ----

TEST_F(RosterTabsTest, StatusTextsFollowTheRulesInOrder) {
  // Each setup is a plain function pointer, so the lambdas capture nothing and get the player's
  // slot as an argument.
  struct Case {
    const char* name;
    void (*setup)(int p);
    const char* tab;
    const char* expected;
  };
  // The injury letter is added for a one-game injury and dropped for longer ones. Fatigue is shown
  // rounded with an "m" in front while it rounds to less than 100: 87.5 gives 88 % and 99.5 gives
  // no text.
  const Case cases[] = {
      {"injured one game with a letter", [](int p) { Id(p).CurrentInjury = 1; Traits(p).InjuryKindLetter = "q"; }, "OFF",
       "Inj-1-q"},
      {"the same in a game",
       [](int p) {
         // In a game the injured player is simply out, so the number of games disappears and the
         // letter stays.
         Id(p).CurrentInjury = 1;
         Traits(p).InjuryKindLetter = "q";
         StartGame("L");
       },
       "OFF", "Out-q"},
      {"injured two games keeps no letter", [](int p) { Id(p).CurrentInjury = 2; Traits(p).InjuryKindLetter = "q"; }, "OFF",
       "Inj-2"},
      {"suspended", [](int p) { Id(p).CurrentInjury = 2; Usage(p).SuspensionGames = 1; }, "OFF", "Sus-2"},
      {"suspended in a game",
       [](int p) {
         // The suspension outranks the injury, and during a game neither the count nor the letter
         // is added.
         Id(p).CurrentInjury = 1;
         Usage(p).SuspensionGames = 1;
         Traits(p).InjuryKindLetter = "q";
         StartGame("L");
       },
       "OFF", "Sus"},
      {"resting outside a game", [](int p) { League.RestPlaysLeft[Slot][p] = 3; }, "OFF", "Inj-?"},
      {"resting with R in a game",
       [](int p) {
         // In a game the letter R marks a temporary rest and shows the plays left; the same
         // counter outside a game gives "Inj-?".
         League.RestPlaysLeft[Slot][p] = 3;
         Traits(p).InjuryKindLetter = "R";
         StartGame("L");
       },
       "OFF", "Temp-3"},
      {"resting with p in a game",
       [](int p) {
         // P is recognised in either case and always printed as a capital here.
         League.RestPlaysLeft[Slot][p] = 2;
         Traits(p).InjuryKindLetter = "p";
         StartGame("E");
       },
       "OFF", "Inj-P"},
      {"resting with another letter",
       [](int p) {
         // A letter other than R or P is not shown for a resting player in a game.
         League.RestPlaysLeft[Slot][p] = 2;
         Traits(p).InjuryKindLetter = "x";
         StartGame("E");
       },
       "OFF", "Inj"},
      {"inactive", [](int p) { Id(p).Active = 99; }, "OFF", "IA"},
      {"fatigue rounds half up", [](int p) { League.FatigueMeter[Slot][p] = 87.5; }, "OFF", "m88%"},
      {"fatigue just under the limit", [](int p) { League.FatigueMeter[Slot][p] = 99.4; }, "OFF", "m99%"},
      {"fatigue at the limit", [](int p) { League.FatigueMeter[Slot][p] = 99.5; }, "OFF", ""},
      {"emergencies only",
       [](int p) {
         // The emergency mark is appended after the fatigue text, so the two can appear together.
         League.FatigueMeter[Slot][p] = 90;
         Usage(p).OnlyPlayInEmergencies = 1;
       },
       "OFF", "m90% E"},
      {"defensive starter injured",
       [](int p) {
         // A place in the defensive line-up puts "S " before the status on a defensive tab. The
         // next case has the same data on an offensive tab, where that place earns no mark.
         ProgramSettings.RosterStarterMark = 1;
         DefenseHome(p, 1) = 4;
         Id(p).CurrentInjury = 3;
       },
       "DEF", "S Inj-3"},
      {"defensive starter on an offensive tab",
       [](int p) {
         ProgramSettings.RosterStarterMark = 1;
         DefenseHome(p, 1) = 4;
         Id(p).CurrentInjury = 3;
       },
       "OFF", "Inj-3"},
      {"starter mark alone",
       [](int p) {
         // With nothing else to report the mark stands alone and keeps its trailing blank.
         ProgramSettings.RosterStarterMark = 1;
         OffenseHome(p, 1) = 6;
       },
       "QB", "S "},
      {"outside the availability window in a league game",
       [](int p) {
         // 5 wins and 3 losses make this the ninth game, one past the last available game, 8. The
         // text then shows the window itself.
         League.SlotTeam[Slot].Wins = 5;
         League.SlotTeam[Slot].Losses = 3;
         Usage(p).FirstGameAvailable = 1;
         Usage(p).LastGameAvailable = 8;
         StartGame("L");
       },
       "OFF", "G1-8"},
      {"the same in an exhibition",
       [](int p) {
         League.SlotTeam[Slot].Wins = 5;
         League.SlotTeam[Slot].Losses = 3;
         Usage(p).FirstGameAvailable = 1;
         Usage(p).LastGameAvailable = 8;
         StartGame("E");
       },
       "OFF", ""},
      {"kept out by the game-day list",
       [](int p) {
         // After two wins the next game is the third, so entry 3 of the player's list decides. The
         // case after this one has a list entry too, but without the injuries rule it has no
         // effect.
         LeagueRules.PreGameInjuries = 1;
         League.GamePlans[Team].UseGameDayList = 1;
         League.SlotTeam[Slot].Wins = 2;
         Traits(p).GameDayList[3] = 13;
       },
       "OFF", "Off"},
      {"game-day list without the rule", [](int p) {
         League.GamePlans[Team].UseGameDayList = 1;
         Traits(p).GameDayList[1] = 13;
       }, "OFF", ""},
      {"ejected", [](int p) {
         // The ejection is tested in a running league game.
         Game.PlayerEjected[Slot][p] = 1;
         StartGame("L");
       }, "OFF", "Eject"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins from a fresh state; otherwise a game or rule switched on by one case would
    // carry over to the next.
    ResetProgramState();
    SetUp();
    // Switched off before the case's own setup runs, so that the cases about the starter mark can
    // turn it on again.
    ProgramSettings.RosterStarterMark = 0;
    // An offensive and a defensive position together let one player serve the cases for both kinds
    // of tab.
    Add(1, "QB", "CB");
    c.setup(1);
    EXPECT_EQ(RosterStatusText(1, c.tab), c.expected);
  }
}

// With the playoff module on, a player whose last available game comes before the end of the era's
// season is "NA", although the team has played no game yet. Once his window reaches the last game
// he is available in that game.
TEST_F(RosterTabsTest, PlayoffModuleMarksPlayersWhoseSeasonEndedEarly) {
  LoadLeagueEraTable();
  LeagueRules.PlayoffModule = 1;
  Add(1, "QB");
  // The season is stored as years since 1850.
  League.SlotPlayerStats[RealStatSet][Slot][1].SeasonYearOffset = 1985 - 1850;
  const int games = EraValue(Era.EraGamesPerSeason, 1, 1985);
  // Ensures that games - 1 below is still a real game number and does not become 0.
  ASSERT_GT(games, 1);
  StartGame("L");
  Usage(1).FirstGameAvailable = 1;
  Usage(1).LastGameAvailable = static_cast<uint8_t>(games - 1);
  EXPECT_EQ(RosterStatusText(1, "OFF"), "NA");
  Usage(1).LastGameAvailable = static_cast<uint8_t>(games);
  League.SlotTeam[Slot].Wins = static_cast<uint8_t>(games - 1);
  EXPECT_EQ(RosterStatusText(1, "OFF"), "");
  // The rows judge availability by the game after the era's season.
  Session.GameSessionActive = "N";
  Show("QB");
  EXPECT_EQ(RosterWindow.ScratchIntA, games + 1);
}

// Covers the two settings that hide unavailable players, one for use outside a session and one in
// a game. At first the injured player is listed with his status; with the setting at 0 his row is
// gone, which RowOf reports as -1.
TEST_F(RosterTabsTest, StatusTextReachesTheGridAndAnOutOfSessionInjuredPlayerCanBeHidden) {
  Add(1, "QB");
  Add(2, "QB");
  Id(2).CurrentInjury = 1;
  Traits(2).InjuryKindLetter = "q";
  Show("QB");
  EXPECT_EQ(Cell(2, 2), "Inj-1-q");
  ProgramSettings.RosterViewAllPlayers = 0;
  Show("QB");
  EXPECT_EQ(RowOf(2), -1);
  EXPECT_NE(RowOf(1), -1);
  // A player outside his games is hidden too; in a game the in-game setting decides.
  Usage(1).FirstGameAvailable = 3;
  Show("QB");
  EXPECT_EQ(RowOf(1), -1);
  StartGame("E");
  ProgramSettings.RosterViewAllPlayersInGame = 0;
  Show("QB");
  EXPECT_NE(RowOf(1), -1);  // an exhibition ignores the window
  EXPECT_EQ(RowOf(2), -1);  // the injured stays out
  // Changing only the game type brings the availability window back into force and removes the
  // row.
  Session.GameType = "L";
  Show("QB");
  EXPECT_EQ(RowOf(1), -1);
}

// Eight wins make the next game the ninth, outside a window that ends at 8. The player stays
// listed here and the status column shows the window; an exhibition leaves it blank.
TEST_F(RosterTabsTest, LeagueGameListsAPlayerOutsideHisGamesWithHisWindow) {
  Add(1, "QB");
  League.SlotTeam[Slot].Wins = 8;
  Usage(1).LastGameAvailable = 8;
  StartGame("L");
  Show("QB");
  EXPECT_EQ(Cell(1, 2), "G1-8");
  StartGame("E");
  Show("QB");
  EXPECT_EQ(Cell(1, 2), "");
}

// ---- Names and positions ----

TEST_F(RosterTabsTest, NamesAreShownLastNameFirstAndAnEmptyOneBecomesNoname) {
  Add(1, "QB");
  Add(2, "QB");
  Add(3, "QB");
  // A short name is split at the dot, so "T.Back" becomes "Back,T"; "X" has no dot and is shown as
  // it is.
  League.PlayerShortNames[Slot][1] = "T.Back";
  League.PlayerShortNames[Slot][2] = "";
  League.PlayerShortNames[Slot][3] = "X";
  Show("QB");
  EXPECT_EQ(Cell(1, 4), "Back,T");
  EXPECT_EQ(Cell(2, 4), "Noname");
  EXPECT_EQ(Cell(3, 4), "X");
  // The replacement is not just for display: drawing the grid writes it back to the short name,
  // the last name and the player's own record.
  EXPECT_EQ(League.PlayerShortNames[Slot][2], "Noname");
  EXPECT_EQ(League.PlayerLastNames[Slot][2], "Noname");
  EXPECT_EQ(Id(2).ShortName, "Noname");
}

// The stored code "DE-LB" is widened to "DE-OLB" for display. Drawing also leaves the codes of the
// last player examined in the shared Lineup fields, here those of slot 2.
TEST_F(RosterTabsTest, DefensiveCodeOfAnEndLinebackerIsShownInFull) {
  Add(1, "", "DE-LB");
  Add(2, "", "");
  Show("Off");
  EXPECT_EQ(Lineup.PlayerDefensePosition, "");
  EXPECT_EQ(Lineup.PlayerSpecialPosition, "KR");  // the last player examined had no code at all
  Show("Def");
  EXPECT_EQ(Cell(1, 3), "DE-OLB");
}

// Slot 2 is given no age, and the cell stays empty instead of showing a 0.
TEST_F(RosterTabsTest, AgeIsLeftEmptyWhenUnknown) {
  Add(1, "QB");
  Add(2, "QB");
  Id(1).Age = 27;
  Show("QB");
  EXPECT_EQ(Cell(1, 5), "27");
  EXPECT_EQ(Cell(2, 5), "");
}

// ---- Off and QB views ----

class RosterPassingTest : public RosterTabsTest {
 protected:
  static PlayerSeasonStats& Line(int p) { return Real(p); }
  // The casts match the widths of the stored fields: 16 bits for attempts, completions and yards,
  // 8 bits for touchdowns and interceptions.
  static void Passer(int p, int att, int cmp, int yds, int td, int in) {
    Line(p).PassAttempts = static_cast<int16_t>(att);
    Line(p).PassCompletions = static_cast<int16_t>(cmp);
    Line(p).PassYards = static_cast<int16_t>(yds);
    Line(p).PassTouchdowns = static_cast<uint8_t>(td);
    Line(p).PassInterceptions = static_cast<uint8_t>(in);
  }
};

// The last argument chooses the college form. For 20 of 20, 300 yards and 4 touchdowns it gives
// (8.4 x 300 + 330 x 4 + 100 x 20) / 20 = 292.0, where the professional form has all four parts at
// their cap of 2.375 and gives 158.3.
TEST_F(RosterPassingTest, PasserRatingInBothForms) {
  EXPECT_DOUBLE_EQ(RosterPasserRating(20, 20, 300, 4, 0, false), 158.3);
  EXPECT_DOUBLE_EQ(RosterPasserRating(20, 20, 300, 4, 0, true), 292.0);
  EXPECT_DOUBLE_EQ(RosterPasserRating(0, 0, 0, 0, 0, false), 0);
  EXPECT_DOUBLE_EQ(RosterPasserRating(0, 0, 12, 0, 0, true), 8.4 * 12);  // attempts taken as 1
  // Every part held at 0: no negative rating.
  EXPECT_DOUBLE_EQ(RosterPasserRating(10, 0, 0, 0, 5, false), 0);
  // A line inside every cap: parts 1.5, 1.0, 1.625 and 1.0 make 85.41..., shown 85.4.
  EXPECT_DOUBLE_EQ(RosterPasserRating(100, 60, 700, 5, 3, false), 85.4);
}

// A perfect line keeps the expected values simple: 300/20 = 15.0 yards and 4/20 = 20.0 %
// touchdowns. The sack rate counts sacks among the drop-backs, 5/(20 + 5).
TEST_F(RosterPassingTest, QuarterbackTabCells) {
  Add(1, "QB");
  Passer(1, 20, 20, 300, 4, 0);
  Line(1).Games = 3;
  Line(1).TimesSacked = 5;
  Line(1).PassLong = 45;
  Traits(1).QbAudible = 7;
  Traits(1).QbPressure = 6;
  Traits(1).Durability = 8;
  // A trend above 100 adds a plus to the durability; the skill test below has 99, which adds a
  // minus.
  Traits(1).DurabilityTrend = 101;
  Show("QB");
  EXPECT_EQ(Cell(1, 6), "3");
  EXPECT_EQ(Cell(1, 7), "20");
  EXPECT_EQ(Cell(1, 9), "100.0");
  EXPECT_EQ(Cell(1, 11), "15.0");
  EXPECT_EQ(Cell(1, 13), "45");
  EXPECT_EQ(Cell(1, 15), "20.0");
  EXPECT_EQ(Cell(1, 19), "20.0");  // 5 sacks in 25 drop-backs
  EXPECT_EQ(Cell(1, 20), "158.3");
  EXPECT_EQ(Cell(1, 21), "0");
  EXPECT_EQ(Cell(1, 23), "0.0");
  EXPECT_EQ(Cell(1, 24), "");
  EXPECT_EQ(Cell(1, 25), "7");
  EXPECT_EQ(Cell(1, 26), "6");
  EXPECT_EQ(Cell(1, 27), "8+");
  League.SlotTeam[Slot].TeamType = "C";
  Show("QB");
  EXPECT_EQ(Cell(1, 20), "292.0");
}

// Attempts without a completion show 0.0, so the per-completion averages do not divide by zero. A
// player without any attempt has blank cells instead, on both tabs.
TEST_F(RosterPassingTest, NoCompletionsShowZeroRatesAndNoAttemptsShowNothing) {
  Add(1, "QB");
  Add(2, "QB-RB");
  Passer(1, 10, 0, 0, 0, 0);
  Show("QB");
  EXPECT_EQ(Cell(1, 9), "0.0");
  EXPECT_EQ(Cell(1, 11), "0.0");
  EXPECT_EQ(Cell(1, 12), "0.0");
  EXPECT_EQ(Cell(2, 7), "");
  EXPECT_EQ(Cell(2, 20), "");
  Show("Off");
  EXPECT_EQ(Cell(1, 9), "0.0");
  EXPECT_EQ(Cell(1, 12), "0.0");
  EXPECT_EQ(Cell(2, 8), "");
}

// The sort key in column 1 is a base for the kind of player plus a count: 4000 + 7 + 8 for the
// guard's blocking, 10000 + 10 rushes for the back and 11000 + 40 attempts for the dual
// quarterback. A fullback without statistics keeps the bare 1000.
TEST_F(RosterPassingTest, OffenceKeysBlockingAndFumbles) {
  Add(1, "G");
  Ratings(1).RunBlocking = 7;
  Ratings(1).PassBlocking = 8;
  Add(2, "T");
  Ratings(2).RunBlocking = 12;
  Ratings(2).PassBlocking = 9;
  Add(3, "RB");
  Real(3).RushAttempts = 10;
  Real(3).Receptions = 5;
  Real(3).KickReturns = 5;
  // Fumbles are measured against all touches: 2 in 10 rushes, 5 catches and 5 kick returns is 10.0
  // %.
  Real(3).Fumbles = 2;
  Add(4, "QB-WR");
  Passer(4, 40, 20, 200, 1, 1);
  Add(5, "FB");
  Show("Off");
  EXPECT_EQ(Cell(1, 1), "4015");
  EXPECT_EQ(Cell(1, 26), "7/8");
  EXPECT_EQ(Cell(2, 26), "10+/9");
  EXPECT_EQ(Cell(3, 1), "10010");
  EXPECT_EQ(Cell(3, 27), "10.0");
  EXPECT_EQ(Cell(4, 1), "11040");
  EXPECT_EQ(Cell(5, 1), "1000");
  EXPECT_EQ(Cell(5, 26), "");
  EXPECT_EQ(Cell(5, 27), "");
}

// With real statistics hidden the "Off" tab writes a single blank into its cells, while the cells
// checked on the "QB" tab are empty. The salary of 900 must not reach the tally either.
TEST_F(RosterPassingTest, HiddenRealStatisticsBlankTheOffenceCells) {
  Add(1, "QB");
  Passer(1, 20, 20, 300, 4, 0);
  Id(1).Salary = 900;
  LeagueRules.HideRealStats = 1;
  Show("Off");
  EXPECT_EQ(League.CurrentStatSet, ReplayStatSet);
  for (int c = 7; c <= 29; ++c) EXPECT_EQ(Cell(1, c), " ") << c;
  Show("QB");
  EXPECT_EQ(Cell(1, 27), "");
  EXPECT_EQ(Cell(1, 28), "");
  EXPECT_EQ(RosterTally.SlotPlayerSalaries[Slot][1], 0);
}

// ---- Skill and OL views ----

TEST_F(RosterTabsTest, SkillCells) {
  // Three fumbles on three catches give 100 %, written without decimals, and 40 yards on three
  // catches 13.3. The running style "X" is shown as "B".
  Add(1, "WR");
  Real(1).Receptions = 3;
  Real(1).Fumbles = 3;
  Real(1).ReceivingYards = 40;
  Id(1).RushingStyle = "X";
  Add(2, "RB");
  // Yards without an attempt still count as a rushing line, so the cells show 0 and 0.0 instead of
  // staying empty as they do for slot 1.
  Real(2).RushYards = 2;
  Id(2).RushingStyle = "I";
  Add(3, "TE");
  // One fumble in four catches and four rushes is 12.5 %. The bonus of 0.5 loses its leading zero,
  // and a rating of 11 is capped to "10+".
  Real(3).Receptions = 4;
  Real(3).Fumbles = 1;
  Real(3).RushAttempts = 4;
  Id(3).RushingStyle = "O";
  League.ReceiverRouteRange[Slot][3] = 3;
  League.WorkhorseBonus[Slot][3] = 0.5;
  League.KeyedCorrectlyRating[Slot][3] = -10;
  League.ReceivingRacRating[Slot][3] = 11;
  League.DoubleCoveredPercent[Slot][3] = 12;
  Show("Skill");
  EXPECT_EQ(Cell(1, 31), "100");
  EXPECT_EQ(Cell(1, 12), "  B");
  EXPECT_EQ(Cell(1, 22), "13.3");
  EXPECT_EQ(Cell(1, 7), "");  // no rushing line
  EXPECT_EQ(Cell(2, 7), "0");
  EXPECT_EQ(Cell(2, 9), "0.0");
  EXPECT_EQ(Cell(2, 12), "   I");
  EXPECT_EQ(Cell(2, 16), "");
  EXPECT_EQ(Cell(3, 31), "12.5");
  EXPECT_EQ(Cell(3, 26), " SML");
  EXPECT_EQ(Cell(3, 16), ".5");
  EXPECT_EQ(Cell(3, 15), "-10.0");
  EXPECT_EQ(Cell(3, 27), "10+");
  EXPECT_EQ(Cell(3, 28), "12");
  EXPECT_EQ(Cell(3, 1), "1004");
  // Hidden real statistics: the replay line, and nothing from the receiving counts on.
  Traits(3).Durability = 6;
  Traits(3).DurabilityTrend = 99;
  // Copies the real line to the replay set, so that the view with hidden real statistics has a
  // line to show.
  League.SlotPlayerStats[ReplayStatSet][Slot][3] = Real(3);
  Show("Skill");
  EXPECT_EQ(Cell(3, 33), "6-");
  LeagueRules.HideRealStats = 1;
  Show("Skill");
  EXPECT_EQ(Cell(3, 19), "4");
  for (int c = 20; c <= 34; ++c) EXPECT_EQ(Cell(3, c), "") << c;
}

// A code can belong to several tabs: "HB" is listed with the backs and the receivers, "QB-RB" with
// the backs and the quarterbacks. The plain quarterback and the guard stay off the skill tabs.
TEST_F(RosterTabsTest, SkillTabsListTheirPositions) {
  const char* const codes[] = {"RB", "RB-WR", "QB-RB", "HB", "WR", "TE", "TE-WR", "QB-WR", "QB", "G"};
  for (int i = 0; i < 10; ++i) Add(i + 1, codes[i]);
  auto listed = [&](const char* tab) {
    Show(tab);
    std::vector<std::string> out;
    for (int p : Rows()) out.push_back(Cell(p, 3));
    // Sorted by code because this test is about who is listed, not in which order.
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(listed("RB"), (std::vector<std::string>{"HB", "QB-RB", "RB", "RB-WR"}));
  EXPECT_EQ(listed("WR/TE"), (std::vector<std::string>{"HB", "QB-WR", "RB-WR", "TE", "TE-WR", "WR"}));
  EXPECT_EQ(listed("Skill"), (std::vector<std::string>{"HB", "QB-RB", "QB-WR", "RB", "RB-WR", "TE", "TE-WR", "WR"}));
  EXPECT_EQ(listed("QB"), (std::vector<std::string>{"QB", "QB-RB", "QB-WR"}));
  EXPECT_EQ(listed("OL"), (std::vector<std::string>{"G"}));
  // The dual quarterbacks sort last on the skill tabs, by the game number.
  Show("Skill");
  EXPECT_EQ(Cell(3, 1), "1");
}

// The guard's 11 + 10 gives key 3000 + 21 and a mean of 10.5, shown as "10+"; a rating of exactly
// 10 is still written "10". The "C-G" player gets the bare sum, 11, and so sorts below him.
TEST_F(RosterTabsTest, LinemenCellsAndKeys) {
  Add(1, "G");
  Ratings(1).RunBlocking = 11;
  Ratings(1).PassBlocking = 10;
  Add(2, "C-G");
  Ratings(2).RunBlocking = 6;
  Ratings(2).PassBlocking = 5;
  League.SlotPlayerExtraStats[ReplayStatSet][Slot][2].BigHoles = 4;
  Id(2).PenaltyLetter = "B";
  Show("OL");
  EXPECT_EQ(Cell(1, 6), "10+");
  EXPECT_EQ(Cell(1, 7), "10+");
  EXPECT_EQ(Cell(1, 8), "10");
  EXPECT_EQ(Cell(1, 1), "3021");
  EXPECT_EQ(Cell(2, 1), "11");
  EXPECT_EQ(Cell(2, 6), "5.5");
  EXPECT_EQ(Cell(2, 9), "B");
  EXPECT_EQ(Cell(2, 11), "4");
  EXPECT_EQ(Cell(2, 12), "");
  // Hiding the real statistics blanks the blocking ratings and the penalty letter, but the hole
  // count comes from the replay set and remains.
  LeagueRules.HideRealStats = 1;
  Show("OL");
  EXPECT_EQ(Cell(2, 6), "");
  EXPECT_EQ(Cell(2, 9), "");
  EXPECT_EQ(Cell(2, 11), "4");
}

// ---- Rows and order ----

TEST_F(RosterTabsTest, StartersComeFirstInLineupOrder) {
  ProgramSettings.RosterStarterMark = 1;
  for (int p = 1; p <= 14; ++p) Add(p, p % 2 == 0 ? "WR" : "G");
  // Formation 1: slots 1..11 hold players 14 down to 4.
  for (int k = 1; k <= 11; ++k) OffenseAt(1, k) = static_cast<uint8_t>(15 - k);
  Real(14).Receptions = 3;
  Show("Off");
  std::vector<int> expected;
  for (int k = 1; k <= 11; ++k) expected.push_back(15 - k);
  std::vector<int> rows = Rows();
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + 11), expected);
  // The first line-up slot adds 1100000 to the player's own key, here 8000 for a receiver plus 3
  // catches. That lifts starters above any of the plain keys seen in these tests.
  EXPECT_EQ(Cell(14, 1), std::to_string(1100000 + 8003));
  // Without the mark the keys are the players' own.
  ProgramSettings.RosterStarterMark = 0;
  Show("Off");
  EXPECT_EQ(Cell(14, 1), "8003");
}

// While the team is on offence in a resumed game, the first slot of formation 5 earns the bonus:
// 1100000 + 12000. When the other side has the ball, formation 1 counts again and player 1 gets
// it.
TEST_F(RosterTabsTest, InAGameUnderWayTheStartersOfTheCurrentFormationCount) {
  ProgramSettings.RosterStarterMark = 1;
  Add(1, "QB");
  Add(2, "QB");
  OffenseAt(1, 1) = 1;
  OffenseAt(5, 1) = 2;
  StartGame("E");
  Game.ResumedGame = "Y";
  Game.PlayboxState = "OFFENSE";
  Game.OffenseSide = Slot;
  Game.OffenseFormation = 5;
  Show("Off");
  EXPECT_EQ(Cell(2, 1), "1112000");
  EXPECT_EQ(Cell(1, 1), "12000");
  Game.OffenseSide = 2;
  Show("Off");
  EXPECT_EQ(Cell(1, 1), "1112000");
}

// The sort settings are kept per tab, counted from 1, with 2 meaning highest first and 1 lowest
// first. The keys rise with the attempts, so 300, 40 and 5 give the order 2, 3, 1.
TEST_F(RosterTabsTest, InitialSettingsSortEveryTabByTheKeyHighestFirst) {
  Add(1, "QB");
  Add(2, "QB");
  Add(3, "QB");
  Real(1).PassAttempts = 5;
  Real(2).PassAttempts = 300;
  Real(3).PassAttempts = 40;
  for (int t = 0; t < RosterTabCount; ++t) {
    EXPECT_EQ(ProgramSettings.RosterTabSortColumns[t + 1], 1) << t;
    EXPECT_EQ(ProgramSettings.RosterTabSortOrders[t + 1], 2) << t;
  }
  Show("QB");
  EXPECT_EQ(Rows(), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(RosterWindow.RosterSortColumn, 1);
  EXPECT_EQ(G().Col, 1);
  // The grid's own header row has no height, because the separate header grid shows the captions.
  EXPECT_EQ(G().RowHeight(0), 0);
  // Header click on the shown column flips the direction; the new order holds after a redraw.
  RosterGridHeaderClick(1);
  EXPECT_EQ(ProgramSettings.RosterTabSortOrders[TabOf("QB") + 1], 1);
  EXPECT_EQ(Rows(), (std::vector<int>{1, 3, 2}));
}

TEST_F(RosterTabsTest, TeamStatsAndHistoryTabsDrawNoRows) {
  Add(1, "QB");
  int stats = 0, history = 0, team = 0;
  // The three hooks are replaced by counters, which shows that each of these tabs hands over to
  // its own routine exactly once.
  RosterWindow.PrepareRosterStatView = [&] { ++stats; };
  RosterWindow.DisplayTeamHistoryGrid = [&] { ++history; };
  RosterWindow.DisplayTeamScheduleAndRanks = [&] { ++team; };
  // Drawing the "QB" tab first leaves a header and one player, so a tab that touched the rows
  // would be noticed.
  Show("QB");
  ASSERT_EQ(G().Rows(), 2);
  Show("Stats");
  EXPECT_EQ(stats, 1);
  EXPECT_EQ(G().Rows(), 2);  // left as it was
  Show("History");
  EXPECT_EQ(history, 1);
  EXPECT_EQ(G().Rows(), 2);
  Show("Team");
  EXPECT_EQ(team, 1);
  // Unlike the other two, the "Team" tab cuts the grid down to its header row and sets its own 14
  // columns.
  EXPECT_EQ(G().Rows(), 1);
  EXPECT_EQ(G().Cols(), 14);
  EXPECT_FALSE(Control("Grid").Visible);
  EXPECT_FALSE(Control("RosterGridHeader").Visible);
  EXPECT_FALSE(Control("PlayerPhotoBox").Visible);
}

TEST_F(RosterTabsTest, NothingIsDrawnWithoutARealSeasonOrATeam) {
  Add(1, "QB");
  Show("QB");
  const int rows = G().Rows();
  // A second player is added before the checks, so any redraw would change the number of rows.
  Add(2, "QB");
  League.RealSeasonGames[Slot] = 0;
  Show("QB");
  EXPECT_EQ(G().Rows(), rows);
  League.RealSeasonGames[Slot] = 16;
  League.SlotTeamNumber[Slot] = 193;
  Show("QB");
  EXPECT_EQ(G().Rows(), rows);
}

// ---- Widths ----

TEST_F(RosterTabsTest, QuarterbackTabWidthsAndHeaders) {
  // The status column is 710 wide while both Age and Value are off and shrinks to 450 when either
  // is shown. A switched-off column keeps its place with width 0, so column numbers do not shift.
  Add(1, "QB");
  Show("QB");
  EXPECT_EQ(G().Cols(), 29);
  EXPECT_EQ(G().ColWidth(4), 800);
  EXPECT_EQ(G().ColWidth(2), 710);
  EXPECT_EQ(G().ColWidth(5), 0);  // Age off
  EXPECT_EQ(G().ColWidth(28), 0);  // Value off
  EXPECT_EQ(G().Text(0, 28), " Value");
  ProgramSettings.RosterShowAge = 1;
  Show("QB");
  EXPECT_EQ(G().ColWidth(2), 450);
  EXPECT_EQ(G().ColWidth(5), 360);
  ProgramSettings.RosterShowAge = 0;
  ProgramSettings.RosterShowValue = 1;
  Show("QB");
  EXPECT_EQ(G().ColWidth(2), 450);
  EXPECT_EQ(G().Text(0, 28), "Value");
  EXPECT_EQ(G().ColWidth(28), 500);
  // A narrow screen: 680 for the name before the screen fit.
  WindowLook.ScreenAspectRatio = 1.25;
  Show("QB");
  // A narrower screen gives a divisor below 1 and so widens the columns: here about 0.947, which
  // turns 680 into 718 and 480 into 507.
  const double f = (1.25 / 1.77 + 2) / 3 * 1.05;
  EXPECT_EQ(G().ColWidth(4), static_cast<int>(RoundEven(680 / f)));
  EXPECT_EQ(G().ColWidth(28), static_cast<int>(RoundEven(480 / f)));
}

// Columns whose counts exist in the replay set alone get width 0 with the real set and their
// normal width once option 2 selects the replay set.
TEST_F(RosterTabsTest, ReplayOnlyColumnsAreHiddenWithTheRealSet) {
  Add(1, "G");
  Add(2, "WR");
  Show("OL");
  for (const char* h : {"Holes", "  Bad", "Sacks"}) EXPECT_EQ(G().ColWidth(ColumnHeaded(h)), 0) << h;
  Show("Skill");
  EXPECT_EQ(G().ColWidth(ColumnHeaded("Tgt")), 0);
  ProgramSettings.RosterStatsOption = 2;
  Show("OL");
  for (const char* h : {"Holes", "  Bad", "Sacks"}) EXPECT_EQ(G().ColWidth(ColumnHeaded(h)), 490) << h;
  Show("Skill");
  EXPECT_EQ(G().ColWidth(ColumnHeaded("Tgt")), 350);
}

TEST_F(RosterTabsTest, WindowAndScreenScaleTheColumns) {
  Add(1, "QB");
  // The name column is 1100 at 14400; a narrower window makes it 1000.
  RosterWindow.WindowWidth = 14400.0 * 1000 / 1100;
  Show("Off");
  EXPECT_EQ(G().ColWidth(4), 1000);
  WindowLook.ScreenAspectRatio = 1.33;
  Show("Off");
  // The divisor is (1.33 / 1.77 + 2) / 3, about 0.917, and 1000 / 0.917 gives 1090.
  EXPECT_EQ(G().ColWidth(4), 1090);
  // The header grid is a copy of the grid's header row.
  EXPECT_EQ(RosterWindow.RosterGridHeader.Cols(), G().Cols());
  for (int c = 0; c < G().Cols(); ++c) {
    EXPECT_EQ(RosterWindow.RosterGridHeader.ColWidth(c), G().ColWidth(c)) << c;
    EXPECT_EQ(RosterWindow.RosterGridHeader.Text(0, c), G().Text(0, c)) << c;
  }
}

// Column 3 receives the grid width less the other columns and a margin of 100, held between 500
// and 1080. The cases stand on and just beyond both limits: 499 is raised to 500 and 1081 lowered
// to 1080.
TEST_F(RosterTabsTest, PositionColumnTakesTheRestWithinItsLimits) {
  Add(1, "QB");
  struct Case {
    double gridWidth;
    int expected;
  };
  Show("QB");
  double others = 0;
  for (int c = 0; c < G().Cols(); ++c)
    if (c != 3) others += G().ColWidth(c);
  const Case cases[] = {{others + 100 + 800, 800}, {others + 100 + 499, 500}, {others + 100 + 500, 500},
                        {others + 100 + 1080, 1080}, {others + 100 + 1081, 1080}};
  for (const Case& c : cases) {
    Control("Grid").Width = c.gridWidth;
    Show("QB");
    EXPECT_EQ(G().ColWidth(3), c.expected) << c.gridWidth;
  }
}

// The "RB", "WR/TE" and "Skill" tabs share these headers, and each hides the ones it does not need
// by width. Durability also depends on a setting of its own.
TEST_F(RosterTabsTest, OptionalColumnsHideByTabAndSetting) {
  Add(1, "WR");
  Show("Skill");
  for (const char* h : {"  F%", "Key", "Wrk", "Route"}) EXPECT_EQ(G().ColWidth(ColumnHeaded(h)), 0) << h;
  EXPECT_GT(G().ColWidth(ColumnHeaded("Sty")), 0);
  Show("WR/TE");
  for (const char* h : {"  F%", "Sty", " S", "B", "Key", "Wrk"}) EXPECT_EQ(G().ColWidth(ColumnHeaded(h)), 0) << h;
  EXPECT_GT(G().ColWidth(ColumnHeaded("Route")), 0);
  Show("RB");
  for (const char* h : {"Dbl", "Rac", "Route"}) EXPECT_EQ(G().ColWidth(ColumnHeaded(h)), 0) << h;
  EXPECT_GT(G().ColWidth(ColumnHeaded("Dur")), 0);
  ProgramSettings.RosterShowDurability = 0;
  Show("RB");
  EXPECT_EQ(G().ColWidth(ColumnHeaded("Dur")), 0);
}

TEST_F(RosterTabsTest, HiddenRealStatisticsForceTheReplaySetAndNoSalaries) {
  Add(1, "QB");
  Id(1).Salary = 750;
  // With the salary value rule on, the figure comes from this field in thousands, cut and not
  // rounded: 2'345'678 shows 2345.
  Usage(1).SalaryCopy = 2'345'678;
  ProgramSettings.RosterShowValue = 1;
  Show("QB");
  EXPECT_EQ(Cell(1, 28), "750");
  LeagueRules.SalaryValue = 1;
  Show("QB");
  EXPECT_EQ(Cell(1, 28), "2345");
  LeagueRules.HideRealStats = 1;
  // Asks for the real set explicitly, to show that the hide rule wins over the setting.
  ProgramSettings.RosterStatsOption = 1;
  Show("QB");
  EXPECT_EQ(League.CurrentStatSet, ReplayStatSet);
  EXPECT_EQ(RosterTally.SlotPlayerSalaries[Slot][1], 0);
}

// The header ends at 1200 + 300 = 1500, where the grid begins. Its bottom edge keeps 100 above the
// options frame at 9000, and the photo box takes another 1500 when it is shown.
TEST_F(RosterTabsTest, GridStandsUnderItsHeaderAndEndsAboveTheOptions) {
  Add(1, "QB");
  ProgramSettings.RosterPhotos = 0;
  Show("QB");
  const FormControl& grid = Control("Grid");
  EXPECT_EQ(grid.Left, 4000);
  EXPECT_EQ(grid.Top, 1500);
  EXPECT_EQ(grid.Top + grid.Height, 9000 - 100);
  EXPECT_FALSE(Control("PlayerPhotoBox").Visible);
  ProgramSettings.RosterPhotos = 1;
  Show("QB");
  EXPECT_TRUE(Control("PlayerPhotoBox").Visible);
  EXPECT_EQ(grid.Top + grid.Height, 9000 - 100 - 1500);
  Show("Usage-O");  // beyond the Special tab: no photos
  EXPECT_FALSE(Control("PlayerPhotoBox").Visible);
  EXPECT_EQ(grid.Top + grid.Height, 9000 - 100);
}

// The colours are read from the team's own record, and the separate header grid must receive the
// same background or it would stand out from the grid.
TEST_F(RosterTabsTest, FixedCellsTakeTheTeamsHomeColours) {
  Add(1, "QB");
  League.TeamMiscRecords[Team].HomeBackColor = 0x112233;
  League.TeamMiscRecords[Team].HomeTextColor = 0x445566;
  Show("QB");
  EXPECT_EQ(G().BackColorFixed, 0x112233);
  EXPECT_EQ(G().ForeColorFixed, 0x445566);
  EXPECT_EQ(RosterWindow.RosterGridHeader.BackColorFixed, 0x112233);
}

// Drawing uses the same shared fields as a running game, so they must be put back afterwards. The
// values set here differ from what drawing a quarterback would leave behind.
TEST_F(RosterTabsTest, InAGameTheRedrawLeavesTheGamesWorkingValues) {
  Add(1, "QB");
  StartGame("L");
  League.CurrentStatSet = 3;
  League.CurrentPlayerIndex = 17;
  Lineup.PlayerOffensePosition = "TE";
  Lineup.PlayerSpecialPosition = "P";
  Show("QB");
  // Confirms that the grid was really drawn; without a redraw the checks below would pass for
  // nothing.
  ASSERT_NE(RowOf(1), -1);
  EXPECT_EQ(League.CurrentStatSet, 3);
  EXPECT_EQ(League.CurrentPlayerIndex, 17);
  EXPECT_EQ(Lineup.PlayerOffensePosition, "TE");
  EXPECT_EQ(Lineup.PlayerSpecialPosition, "P");
}

}  // namespace
}  // namespace gv
