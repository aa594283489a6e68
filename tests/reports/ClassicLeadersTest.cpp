// The classic leaders: the load from the roster files, the qualifiers, the exchange sorts and
// their tie order, the main and secondary lines, the printed report and the custom report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainScreenState.h"
#include "reports/ReportDispatch.h"
#include "reports/leaders/ClassicLeaders.h"
#include "support/TestSupport.h"
#include "LeadersFixture.h"

namespace gv {
namespace {

using test::LeaderPlayer;

// Shorthand for the one shared state that the tests read after each call. LoadLeaders numbers the
// players and fills the candidate lists, an option routine fills List1 with the main lines, and a
// list builder fills List2 with a secondary list. Later calls build on what earlier ones left
// there, so the order of calls in a test matters.
ClassicLeadersState& C() { return ClassicLeaders; }

std::string Name(const std::string& shortName, const std::string& abbreviation) {
  return PadField(shortName, 10) + " " + abbreviation;
}

// A report that cannot be read gives no lines, so a test can check that nothing was written by
// comparing with an empty result.
std::vector<std::string> ReportLines() {
  const auto bytes = ReadFileBytes(std::string(test::LeadersLeagueFolder) + ReportFileName);
  return bytes ? SplitFileLines(*bytes) : std::vector<std::string>{};
}

// The names (first 10 characters after the rank) of List2's lines.
std::vector<std::string> ListedNames(int nameStart = 6) {
  // nameStart counts from 1. The default suits lines with a four-character rank and a blank;
  // passing, kicking and kick return lists use three and need 5. A line shorter than nameStart - 1
  // makes substr throw.
  std::vector<std::string> names;
  for (const std::string& line : C().List2) names.push_back(Trim(line.substr(static_cast<std::size_t>(nameStart - 1), 10)));
  return names;
}

// The index is zero-based into the category's secondary titles. Both fields must be set first
// because the builder takes the list to produce from them.
void Build(LeaderCategory c, int index) {
  C().List3 = SecondaryListNames(c);
  C().List3Index = index;
  RunListBuilder(c);
}

class ClassicLeaders_ : public test::LeadersLeague {
 protected:
  // Loads with the real set and all teams.
  static void LoadReal() {
    // Kind 0 is the real set and 1 the replay set; conference 0 takes in all teams. Both are set
    // ahead of LoadLeaders, which picks its data by them.
    ProgramSettings.LeaderStatKind = 0;
    ProgramSettings.LeaderConference = 0;
    LoadLeaders();
  }
};

TEST(LeaderTeamGames, RealBySeasonYearAndReplayByTheRecord) {
  struct Case {
    int year;
    int expected;
  };
  // 1959 and 1960, 1975 and 1976 stand on either side of a change in season length, so a boundary
  // moved by one year fails here.
  for (const Case& c : {Case{1975, 14}, Case{1976, 16}, Case{1959, 12}, Case{1960, 14}, Case{2001, 16}}) {
    TeamRecord team;
    team.SeasonYear = static_cast<int16_t>(c.year);
    EXPECT_EQ(LeaderTeamGamesFor(team, RealStatSet), c.expected) << c.year;
  }
  TeamRecord team;
  team.SeasonYear = 1980;
  team.Wins = 9;
  team.Losses = 6;
  team.Ties = 1;
  // The replay set counts the games on record, 9 + 6 + 1 = 16, and does not go by the year.
  EXPECT_EQ(LeaderTeamGamesFor(team, ReplayStatSet), 16);
}

TEST(LeaderPasserRating, ProfessionalFormulaRoundedHalfUpAndNeverNegative) {
  PlayerSeasonStats st;
  EXPECT_EQ(LeaderPasserRating(st), 0.0);
  st.PassAttempts = 400;
  st.PassCompletions = 260;
  st.PassYards = 3200;
  st.PassTouchdowns = 24;
  st.PassInterceptions = 10;
  // a 1.75, b 1.2, c 1.75, d 1.25: 100 x 5.95 / 6 = 99.1666 -> 99.2
  EXPECT_DOUBLE_EQ(LeaderPasserRating(st), 99.2);
  // The 400 attempts stay, so this is not the empty case. No part is above zero: the interceptions
  // alone give 2.375 - 25 * 0.25 = -3.875. The result has to stop at 0.
  st.PassCompletions = 0;
  st.PassYards = -50;
  st.PassTouchdowns = 0;
  st.PassInterceptions = 100;
  EXPECT_DOUBLE_EQ(LeaderPasserRating(st), 0.0);
}

TEST_F(ClassicLeaders_, EmptyForeignAndInsaneRosterPositionsAndTheRosterTeamWins) {
  AddTeam(1, "ELM", 1980);
  AddTeam(9, "OAK", 1980);  // division 4: outside conference 1
  AddPlayer(1, 1, With("Okafor", [](PlayerSeasonStats& s) { s.RushAttempts = 10; }));
  // Three players with carries sit at positions 2, 3 and 4, but their team numbers 0, 255 and 200
  // mark the positions as empty. They must not use up player numbers, or Tired would no longer be
  // 2.
  for (int number : {0, 255, 200}) {
    LeaderPlayer empty = With("Ghost", [](PlayerSeasonStats& s) { s.RushAttempts = 10; });
    empty.teamNumber = number;
    AddPlayer(1, number == 0 ? 2 : (number == 255 ? 3 : 4), empty);
  }
  AddPlayer(1, 5, With("Tired", [](PlayerSeasonStats& s) {
              s.Games = 31;
              s.RushAttempts = 10;
            }));
  LeaderPlayer traded = With("Traded", [](PlayerSeasonStats& s) { s.RushAttempts = 5; });
  traded.teamNumber = 17;
  AddPlayer(1, 76, traded);  // a position past 75 is read from its own records
  AddPlayer(9, 1, With("Faraway", [](PlayerSeasonStats& s) { s.RushAttempts = 10; }));

  ProgramSettings.LeaderConference = 1;
  ProgramSettings.LeaderStatKind = 0;
  LoadLeaders();
  // Numbers are given in loading order from 1, and the candidate lists hold these numbers. Tired
  // keeps number 2 although his 31 games bar him from the lists, hence {1, 3} below. Faraway gets
  // none because team 9 lies outside the conference.
  EXPECT_EQ(C().PlayerListCount, 3) << "Okafor, Tired and Traded take numbers; the empty positions none";
  EXPECT_EQ(C().LeaderNames[1], Name("Okafor", "ELM"));
  EXPECT_EQ(C().LeaderNames[2], Name("Tired", "ELM"));
  EXPECT_EQ(C().LeaderPlayers[3].TeamNumber, 1) << "the roster's team, whatever the identity held";
  EXPECT_EQ(C().CandidateOrder[0], (std::vector<int>{1, 3})) << "31 games: a number but no list";
  EXPECT_EQ(SharedScreen.ReportTeamIncluded[1], 1);
  EXPECT_EQ(SharedScreen.ReportTeamIncluded[9], 0);
  EXPECT_EQ(C().HighlightList, (std::vector<std::string>{"-----", "ELM", "OAK"}));
  EXPECT_EQ(C().LeaderTeamBackColor[1], 0x102);
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(ClassicLeaders_, AnUnreadableRosterIsSkippedAndNamed) {
  AddTeam(1, "ELM", 1980);
  AddTeam(2, "ASH", 1980);
  AddPlayer(1, 1, With("Okafor", [](PlayerSeasonStats& s) { s.RushAttempts = 10; }));
  // The folder occupies the roster's name, so reading it as a file fails. The load reports that
  // once and still keeps the player of team 1.
  MakeFolder(std::string(test::LeadersLeagueFolder) + RosterFileName(2));  // a folder in its place
  LoadReal();
  EXPECT_EQ(C().PlayerListCount, 1);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("FB3.2"), std::string::npos);
}

TEST_F(ClassicLeaders_, ReplayLoadsTheReplayLineExtrasAndTraits) {
  AddTeam(1, "ELM", 1980, 9, 6, 1);
  LeaderPlayer p = With("Okafor", [](PlayerSeasonStats& s) { s.RushAttempts = 10; });
  // With fills the replay line as well as the real one. Clearing the carries here makes the empty
  // rushing list prove that the replay line was read.
  p.replay.RushAttempts = 0;
  p.extra.Penalties = 3;
  p.traits.KickCountD[0] = 2;
  AddPlayer(1, 1, p);
  ProgramSettings.LeaderStatKind = 1;
  LoadLeaders();
  EXPECT_EQ(League.CurrentStatSet, ReplayStatSet);
  EXPECT_EQ(C().LeaderTeamGames[1], 16);
  EXPECT_TRUE(C().CandidateOrder[0].empty());
  EXPECT_EQ(C().CandidateOrder[static_cast<int>(LeaderCategory::Penalties)], std::vector<int>{1});
  EXPECT_EQ(C().CandidateOrder[static_cast<int>(LeaderCategory::Kicking)], std::vector<int>{1})
      << "kickoff touchbacks admit a kicker";
}

// Whether the first of two players ranks first in a category: he has the better rate but
// reaches the minimum only with `count`.
struct QualifierCase {
  const char* what;
  LeaderCategory category;
  int steady;  // the other player's count, qualified
  int count;
  bool qualified;
  std::function<void(PlayerSeasonStats&, int)> fill;  // (line, count)
};

TEST_F(ClassicLeaders_, QualifiersAtTheirLimitsInA16GameSeason) {
  auto passer = [](PlayerSeasonStats& s, int attempts) {
    s.PassAttempts = static_cast<int16_t>(attempts);
    s.PassCompletions = static_cast<int16_t>(attempts * 7 / 10);
    s.PassYards = static_cast<int16_t>(attempts * 9);
    s.PassTouchdowns = 30;
    s.SeasonYearOffset = 130;  // 1980
  };
  auto returner = [](PlayerSeasonStats& s, int returns) {
    s.KickReturns = static_cast<uint8_t>(returns);
    s.KickReturnYards = static_cast<int16_t>(returns * 30);
  };
  auto punter = [](PlayerSeasonStats& s, int punts) {
    s.Punts = static_cast<uint8_t>(punts);
    s.PuntYards = static_cast<int16_t>(punts * 50);
  };
  // Each limit is taken from both sides, one short of it and exactly on it. In 16 games, 32 punts
  // are 2 a game and 20 returns 1.25 a game; 224 passes, 14 a game, are still one too few.
  const std::vector<QualifierCase> cases = {
      {"passing 224", LeaderCategory::Passing, 300, 224, false, passer},
      {"passing 225", LeaderCategory::Passing, 300, 225, true, passer},
      {"kick returns 19", LeaderCategory::KickReturns, 60, 19, false, returner},
      {"kick returns 20", LeaderCategory::KickReturns, 60, 20, true, returner},
      {"punting 31", LeaderCategory::Punting, 60, 31, false, punter},
      {"punting 32", LeaderCategory::Punting, 60, 32, true, punter},
  };
  for (const QualifierCase& c : cases) {
    SetUp();
    AddTeam(1, "ELM", 1980);
    AddPlayer(1, 1, With("Steady", [&](PlayerSeasonStats& s) {
                c.fill(s, c.steady);
                // Steady gets the weaker rate in each category: 4.5 yards an attempt, 15 a return,
                // 40 a punt. Fields the case does not fill are 0 and stay 0. Better can therefore
                // be second only because he is short of the minimum, which moves him back but does
                // not remove him from the list.
                s.PassYards = static_cast<int16_t>(s.PassYards / 2);
                s.KickReturnYards = static_cast<int16_t>(s.KickReturnYards / 2);
                s.PuntYards = static_cast<int16_t>(s.PuntYards * 4 / 5);
              }));
    AddPlayer(1, 2, With("Better", [&](PlayerSeasonStats& s) { c.fill(s, c.count); }));
    LoadReal();
    RunCategoryOption(c.category);
    ASSERT_EQ(C().List1.size(), 2u) << c.what;
    EXPECT_EQ(C().List1[0].find("Better") != std::string::npos, c.qualified) << c.what;
  }
}

TEST_F(ClassicLeaders_, EqualKeysFollowEachExchangeProcedure) {
  AddTeam(1, "ELM", 1980);
  const std::vector<std::pair<std::string, int>> keys = {{"A", 5}, {"B", 3}, {"C", 3}, {"D", 1}, {"E", 4}};
  int p = 1;
  for (const auto& [name, key] : keys) {
    const int k = key;
    AddPlayer(1, p++, With(name, [k](PlayerSeasonStats& s) {
                s.Receptions = 40;  // all qualify
                s.ReceivingLong = static_cast<int16_t>(k);
                // 40 receptions make the average equal to the key, 40 * k / 40, so both lists sort
                // the same values.
                s.ReceivingYards = static_cast<int16_t>(40 * k);
              }));
  }
  LoadReal();
  Build(LeaderCategory::Receiving, 2);  // "Receiving Long", a count list
  // Trading E directly with B turns A B C D E into A E C D B, and trading D with B gives A E C B
  // D: B ends up behind C. In the rate list below the two keep their loading order. Putting
  // another sort in place of either one can change these ties.
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A", "E", "C", "B", "D"}));
  // Loading again restores the original order, so the second list does not start from the first
  // one's result.
  LoadReal();
  Build(LeaderCategory::Receiving, 1);  // "Receiving Average", a rate list
  EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A", "E", "B", "C", "D"}));
}

TEST_F(ClassicLeaders_, MainLinesOfKickReturnsRushingAndTheListLength) {
  AddTeam(1, "ELM", 1980);
  AddPlayer(1, 1, With("Okafor", [](PlayerSeasonStats& s) {
              s.KickReturns = 20;
              s.KickReturnYards = 500;
              s.KickReturnLong = 98;
              s.KickReturnTouchdowns = 1;
              s.RushAttempts = 10;
              s.RushYards = 150;
              s.RushLong = 100;
            }));
  for (int p = 2; p <= 4; ++p)
    AddPlayer(1, p, With("Back" + std::to_string(p), [p](PlayerSeasonStats& s) {
                s.RushAttempts = 5;
                s.RushYards = static_cast<int16_t>(10 * p);
                s.RushLong = 9;
              }));
  LoadReal();
  KickReturnOption();
  ASSERT_EQ(C().List1.size(), 1u);
  EXPECT_EQ(C().List1[0], "   1 Okafor     ELM   20  500 25.0  98  1");
  EXPECT_EQ(C().Label4, " No  Yds  Ave  Lg TD");

  ProgramSettings.LeaderViewPrimary = 0;  // "5": all four of four candidates
  RushingOption();
  ASSERT_EQ(C().List1.size(), 4u);
  EXPECT_EQ(C().List1[0], "   1 " + Name("Okafor", "ELM") + "   10  150 15.0 100  0");
  // Building this list clears the long in the loaded data itself. The RushingOption below runs
  // without a new load and so prints 0 where it printed 100.
  Build(LeaderCategory::Rushing, 2);  // "Rushing Long" clears a long of 100 or more
  EXPECT_EQ(ListedNames().size(), 3u) << "his long is gone, and with it his line";
  RushingOption();
  EXPECT_EQ(C().List1[0], "   1 " + Name("Okafor", "ELM") + "   10  150 15.0  0  0");
}

TEST_F(ClassicLeaders_, SacksListFewerLinesThanTheLengthWhenSomeHaveNone) {
  AddTeam(1, "ELM", 1980);
  for (int p = 1; p <= 10; ++p)
    AddPlayer(1, p, With("Rusher" + std::to_string(p), [p](PlayerSeasonStats& s) {
                // Ten players are loaded but three have no sacks. A length of 10 therefore gives 7
                // lines, and a length of 5 gives 5.
                s.Sacks = static_cast<uint8_t>(p <= 7 ? p : 0);
                s.Hurries = 1;
              }));
  LoadReal();
  ProgramSettings.LeaderViewPrimary = 1;  // "10"
  SackOption();
  EXPECT_EQ(C().List1.size(), 7u);
  ProgramSettings.LeaderViewPrimary = 0;  // "5"
  SackOption();
  EXPECT_EQ(C().List1.size(), 5u);
}

TEST_F(ClassicLeaders_, SecondaryLinesOfPuntingKickReturnsAndPenalties) {
  AddTeam(1, "ELM", 1980);
  LeaderPlayer punter = With("Punter", [](PlayerSeasonStats& s) {
    s.Punts = 40;
    s.PuntYards = 1700;
    s.PuntReturnYardsAllowed = 150;
    s.PuntTouchbacks = 4;
    s.KickReturns = 2;
  });
  AddPlayer(1, 1, punter);
  LeaderPlayer center = With("Center", [](PlayerSeasonStats&) {});
  center.offense = "C";
  center.extra.Penalties = 2;
  LeaderPlayer guard = With("Guard", [](PlayerSeasonStats&) {});
  guard.offense = "G";
  guard.extra.Penalties = 5;
  AddPlayer(1, 2, center);
  AddPlayer(1, 3, guard);
  ProgramSettings.LeaderStatKind = 1;
  LoadLeaders();

  // Net average takes off the returns and 20 yards for each touchback: 1700 - 150 - 4 * 20 = 1470,
  // over 40 punts 36.75, printed as 36.8.
  Build(LeaderCategory::Punting, 6);  // "Net Average"
  ASSERT_EQ(C().List2.size(), 1u);
  EXPECT_EQ(C().List2[0], "   1 " + Name("Punter", "ELM") + " 36.8");
  Build(LeaderCategory::KickReturns, 0);
  ASSERT_EQ(C().List2.size(), 1u);
  EXPECT_EQ(C().List2[0].substr(0, 18), "  1 " + Name("Punter", "ELM")) << "the name starts at character 5";
  PenaltyOption();
  // Index 0 picks a position group, so Guard stays out although he has more penalties. Index 13
  // takes in both; Punter, who has none, is missing.
  C().List3Index = 0;  // "Center"
  ListPenaltyLeaders();
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"Center"}) << "only the group's players";
  C().List3Index = 13;  // "Penalty Yardage"
  ListPenaltyLeaders();
  EXPECT_EQ(C().List2.size(), 2u);
  // An index outside the titles must clear List2, or the two lines of the call before would
  // remain.
  C().List3Index = 99;
  ListPenaltyLeaders();
  EXPECT_TRUE(C().List2.empty());
}

TEST_F(ClassicLeaders_, PassingReceivingAndKickingLineLayouts) {
  AddTeam(1, "ELM", 1980, 10, 6, 0);
  // With the replay set the games come from the record: 16 for ELM, one for ASH. That single game
  // is what makes Short's yards per game so large.
  AddTeam(2, "ASH", 1980, 1, 0, 0);  // one game played
  AddPlayer(1, 1, With("Arm", [](PlayerSeasonStats& s) {
              s.PassAttempts = 500;
              s.PassCompletions = 300;
              s.PassYards = 4802;
              s.PassInterceptions = 5;
              s.SeasonYearOffset = 130;
            }));
  // Short plays for team 2 (below) and so is loaded after team 1's players.
  AddPlayer(2, 1, With("Short", [](PlayerSeasonStats& s) {  // unqualified, better ratios
              s.Games = 1;
              s.PassAttempts = 10;
              s.PassCompletions = 10;
              s.PassYards = 1500;
              s.SeasonYearOffset = 130;
            }));
  // Picked throws 30 interceptions in 300 attempts, 10 percent, against Arm's 1 percent. Short has
  // none, yet is listed last because he does not reach the minimum.
  AddPlayer(1, 3, With("Picked", [](PlayerSeasonStats& s) {
              s.PassAttempts = 300;
              s.PassCompletions = 150;
              s.PassYards = 1000;
              s.PassInterceptions = 30;
              s.SeasonYearOffset = 130;
            }));
  for (int p = 4; p <= 6; ++p)
    AddPlayer(1, p, With("Kicker" + std::to_string(p), [p](PlayerSeasonStats& s) {
                s.FieldGoalsAttempted = 7;
                s.FieldGoalsMade = static_cast<uint8_t>(p == 6 ? 6 : 7);
                s.ExtraPointsAttempted = 1;
              }));
  for (int p = 10; p <= 21; ++p)
    AddPlayer(1, p, With("Catch" + std::to_string(p), [p](PlayerSeasonStats& s) {
                s.Receptions = 40;
                s.ReceivingYards = static_cast<int16_t>(p == 21 ? 610 : 700 + p);  // 15.25 a catch last
              }));
  ProgramSettings.LeaderStatKind = 1;
  LoadLeaders();

  Build(LeaderCategory::Passing, 2);  // "Passing Yards"
  EXPECT_EQ(C().List2[0], "  1 " + Name("Arm", "ELM") + " 4802");
  Build(LeaderCategory::Passing, 5);  // "Yards/Pass Attempt"
  EXPECT_EQ(ListedNames(5).back(), "Short") << "below every qualified passer";
  Build(LeaderCategory::Passing, 8);  // "Passing Int%", lowest qualified first
  EXPECT_EQ(ListedNames(5), (std::vector<std::string>{"Arm", "Picked", "Short"}));
  Build(LeaderCategory::Passing, 12);  // "Yards/Game": 1500 in his team's one game
  // 1500 yards in one game are cut to 999.0. Short leads here although he stands behind the
  // qualified passers in the rate lists above.
  EXPECT_EQ(C().List2[0], "  1 " + Name("Short", "ASH") + " 999.0");
  Build(LeaderCategory::Receiving, 1);  // "Receiving Average"
  ASSERT_EQ(C().List2.size(), 12u);
  EXPECT_EQ(C().List2[11], "  12 " + Name("Catch21", "ELM") + " 15.3");
  Build(LeaderCategory::Kicking, 2);  // "Field Goal" percentage
  ASSERT_EQ(C().List2.size(), 3u);
  EXPECT_EQ(C().List2[2], "  3 " + Name("Kicker6", "ELM") + "  85.7");
  C().List3Index = -1;
  ListKickingLeaders();
  EXPECT_TRUE(C().List2.empty());
}

class PrintedLeaders : public ClassicLeaders_ {
 protected:
  void SetUp() override {
    ClassicLeaders_::SetUp();
    // The outer blanks are trimmed, as the titles show: one blank before the name and one after.
    // With no name both blanks remain, which is why the tests further down expect "  Rushing
    // Leaders".
    LeagueRules.LeagueName = "  Fixture League  ";
    AddTeam(1, "ELM", 1980);
    AddPlayer(1, 1, With("Boot", [](PlayerSeasonStats& s) {
                s.FieldGoalsAttempted = 10;
                s.FieldGoalsMade = 8;
                s.ExtraPointsAttempted = 20;
                s.ExtraPointsMade = 20;
                s.PassAttempts = 5;
                s.PassCompletions = 3;
                s.PassYards = 40;
                s.Receptions = 2;
                s.ReceivingYards = 30;
                s.ReceivingFirstDowns = 2;
              }));
    LoadReal();
  }
};

TEST_F(PrintedLeaders, TitleHeadPrimaryLinesAndClosingWithoutSecondaryLists) {
  // The option has to run before printing: it picks the category and supplies the head in Label4
  // and the lines in List1 that the report repeats.
  KickingOption();
  C().LeaderReportPrimaryCount = 5;
  C().LeaderReportSecondaryCount = 0;
  PrintLeagueLeaders();
  const std::vector<std::string> lines = ReportLines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], " Fixture League Kicking Leaders");
  EXPECT_EQ(lines[1], std::string(20, ' ') + C().Label4);
  EXPECT_EQ(lines[2], C().List1[0]) << "the count is cut to the one candidate";
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "");
}

TEST_F(PrintedLeaders, PenaltiesAreTitledByTheirKey) {
  PenaltyOption();
  C().LeaderReportPrimaryCount = 5;
  C().LeaderReportSecondaryCount = 5;
  PrintLeagueLeaders();
  const std::vector<std::string> lines = ReportLines();
  ASSERT_EQ(lines.size(), 5u) << "no candidates: title, head and three empty lines";
  EXPECT_EQ(lines[0], " Fixture League PENALTY Leaders");
  EXPECT_EQ(lines[1], std::string(21, ' ') + "No   Yds");
}

TEST_F(PrintedLeaders, SecondaryBlocksStandInTheirColumns) {
  PassingOption();
  C().LeaderReportPrimaryCount = 5;
  C().LeaderReportSecondaryCount = 5;
  PrintLeagueLeaders();
  const std::vector<std::string> lines = ReportLines();
  // title, head, one main line, empty, then the first triple block's titles and its row.
  ASSERT_GE(lines.size(), 6u);
  // A block is 25 characters wide, and its title stands five in: 5 + 13 + 12 = 30 puts the second
  // at character 31 and the third at 56, over rows that start at 26 and 51.
  EXPECT_EQ(lines[4], std::string(5, ' ') + "Pass Attempts" + std::string(12, ' ') + "Pass Completions" +
                         std::string(9, ' ') + PadField("Passing Yards", 20));
  const std::string& row = lines[5];
  EXPECT_EQ(row.substr(0, 23), "  1 " + Name("Boot", "ELM") + "    5");
  EXPECT_EQ(row.substr(23, 2), "  ");
  EXPECT_EQ(row.substr(25, 4), "  1 ") << "the second list from column 26";
  EXPECT_EQ(row.substr(50, 4), "  1 ") << "the third from column 51";

  ReceivingOption();
  C().LeaderReportSecondaryCount = 5;
  PrintLeagueLeaders();
  bool cut = false, whole = false;
  for (const std::string& line : ReportLines()) {
    cut = cut || EndsWith(line, "Receiving First Down");
    whole = whole || line.find("Receiving First Downs") != std::string::npos;
  }
  EXPECT_TRUE(cut);
  EXPECT_FALSE(whole) << "\"Receiving First Downs\" prints as its first 20 characters";
}

TEST_F(PrintedLeaders, AZeroMainCountOutsideTheExportWritesNothing) {
  KickingOption();
  ProgramSettings.LeaderPrimaryList = 2;
  C().LeaderReportPrimaryCount = 0;
  PrintLeagueLeaders();
  EXPECT_TRUE(ReportLines().empty());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "You must print more than zero leaders!");
  EXPECT_EQ(test::Messages().log[0].title, "Invalid request");
  EXPECT_EQ(C().LeaderReportPrimaryCount, 15) << "the counts come back from the settings";

  C().LeaderReportPrimaryCount = 0;
  C().ExportRunning = 1;
  PrintLeagueLeaders();
  EXPECT_FALSE(ReportLines().empty()) << "the export prints five";
}

TEST_F(ClassicLeaders_, AllPrintsEveryPassingCandidate) {
  for (int t = 1; t <= 3; ++t) {
    AddTeam(t, "T" + std::to_string(t) + " ", 1980);
    for (int p = 1; p <= 100; ++p)
      AddPlayer(t, p, With("P" + std::to_string(p), [p](PlayerSeasonStats& s) {
                  s.PassAttempts = static_cast<int16_t>(p);
                  s.PassCompletions = 1;
                }));
  }
  LoadReal();
  ASSERT_EQ(C().CandidateOrder[2].size(), 300u);
  ProgramSettings.LeaderViewPrimary = 0;  // the window lists five
  PassingOption();
  ProgramSettings.LeaderPrimaryList = 10;   // "All"
  ProgramSettings.LeaderSecondaryList = 0;  // "None"
  // The setting "All" becomes a count of 999, which printing cuts to the 300 candidates. Only the
  // first five have text, as the window lists no more, yet the others still take a line each: 2 +
  // 300 + 3 = 305.
  SetLeaderReportCounts();
  EXPECT_EQ(C().LeaderReportPrimaryCount, 999);
  EXPECT_EQ(C().LeaderReportSecondaryCount, 0);
  PrintLeagueLeaders();
  EXPECT_EQ(ReportLines().size(), 2u + 300u + 3u) << "300 main lines, empty ones past the window's five";
}

TEST_F(ClassicLeaders_, CustomReportRunsTheTickedCategoriesAndPenaltiesOnlyWithReplay) {
  AddTeam(1, "ELM", 1980, 1, 0, 0);
  LeaderPlayer p = With("Flag", [](PlayerSeasonStats& s) { s.RushAttempts = 3; });
  p.extra.Penalties = 2;
  p.extra.BigHoles = 1;
  AddPlayer(1, 1, p);
  LoadReal();
  C().CategoryChecks.fill(0);
  // 0 is rushing, 12 penalties and 13 blocking. The ticks stay set for both runs, so the statistic
  // set alone decides whether the last two are printed.
  C().CategoryChecks[0] = 1;
  C().CategoryChecks[12] = 1;
  C().CategoryChecks[13] = 1;
  ViewCommandRoutine();
  std::vector<std::string> titles;
  for (const std::string& line : ReportLines())
    if (line.find(" Leaders") != std::string::npos) titles.push_back(line);
  EXPECT_EQ(titles, std::vector<std::string>{"  Rushing Leaders"});

  DisplayLeaders();
  ProgramSettings.LeaderStatKind = 1;
  LoadLeaders();
  ViewCommandRoutine();
  titles.clear();
  for (const std::string& line : ReportLines())
    if (line.find(" Leaders") != std::string::npos) titles.push_back(line);
  EXPECT_EQ(titles, (std::vector<std::string>{"  Rushing Leaders", "  PENALTY Leaders", "  Blocking Leaders"}));
}

TEST_F(ClassicLeaders_, TheExportLoadsTheWindowStateOnceAndTicksEveryCategory) {
  AddTeam(1, "ELM", 1980, 1, 0, 0);
  LeaderPlayer p = With("Flag", [](PlayerSeasonStats& s) { s.RushAttempts = 3; });
  p.extra.Penalties = 2;
  AddPlayer(1, 1, p);
  ProgramSettings.LeaderStatKind = 1;
  ProgramSettings.LeaderConference = 0;
  ProgramSettings.LeaderPrimaryList = 0;
  ProgramSettings.LeaderSecondaryList = 1;
  const std::vector<std::string> report = BuildLeadersReport();
  EXPECT_EQ(C().FillingLeaderControls, 1);
  EXPECT_EQ(C().WindowLoaded, 1);
  EXPECT_EQ(C().ConferenceListItems.size(), 21u);
  EXPECT_EQ(C().ConferenceListItems[3].rfind("Div:", 0), 0u);
  int sections = 0;
  for (const std::string& line : report) sections += line.find(" Leaders") != std::string::npos ? 1 : 0;
  // One section for each category index from 0 to 13. The player has only carries and penalties,
  // so the count also shows that categories without candidates still print their title.
  EXPECT_EQ(sections, 14);
}

}  // namespace
}  // namespace gv
