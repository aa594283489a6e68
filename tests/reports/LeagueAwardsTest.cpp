// The league awards: the point formulas, the ranked insertion with its tie order, the coin
// flips of combined codes (display dice only), and the report layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "mainwindow/MainScreenState.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/LeagueAwards.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Checks how award candidates are scored, ranked and printed, mostly on one team built in memory
// in slot 3. The fixture clears the lists and names the team, a test adds players through Player,
// and ScoreAwardCandidates turns the slot's data into ranked lists that Place reads back. Scoring
// adds to what the lists already hold, so a test that scores twice must decide whether to clear
// them in between. The last test goes the whole way from league files on disk to the written
// report.
constexpr int Slot = 3;

class Awards : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    ClearAwardLists();
    League.CurrentTeamSlot = Slot;
    League.SlotTeamNumber[Slot] = 7;
    League.SlotTeam[Slot].Abbreviation = "ELM";
    League.SlotTeam[Slot].CoachName = "Hale";
  }

  // Player p of the slot's team with positions and replay line.
  static PlayerSeasonStats& Player(int p, const std::string& shortName, const std::string& offense,
                                   const std::string& defense = "", const std::string& special = "") {
    // The result is a reference into the replay statistics, so a test fills in the player's line
    // after this call and before scoring. The identity's team number must match the slot's 7; a
    // test that renumbers the slot changes both.
    PlayerIdentity& id = League.SlotPlayerIds[Slot][p];
    id.TeamNumber = 7;
    id.ShortName = shortName;
    id.OffensePosition = offense;
    id.DefensePosition = defense;
    id.SpecialTeamsPosition = special;
    PlayerSeasonStats& st = League.SlotPlayerStats[ReplayStatSet][Slot][p];
    st.Games = 16;
    return st;
  }

  // Places count from 1 here and from 0 in the list, so place 1 reads Places[0]. Place 0 would
  // wrap round to a huge index.
  static const AwardList::Place& Place(AwardListId id, int place) {
    return AwardListOf(id).Places[static_cast<std::size_t>(place - 1)];
  }
};

TEST(AwardFormulas, CoachOfTheYear) {
  EXPECT_EQ(CoachAwardScore(10, 6, 0, 350, 300), 1630);
  EXPECT_EQ(CoachAwardScore(0, 0, 0, 0, 0), 1000 - 50) << "no games counts one";
}

TEST(AwardLists, RankedInsertionKeepsTheEarlierOfEqualScoresAndNeverTakesZero) {
  ResetProgramState();
  ClearAwardLists();
  AwardList& qb = AwardListOf(AwardListId::QB);
  qb.Insert(0, "zero");
  qb.Insert(-5, "negative");
  EXPECT_EQ(qb.Places[0].Text, "");
  qb.Insert(50, "a");
  qb.Insert(30, "b");
  qb.Insert(50, "c");  // equal to the first: after it
  qb.Insert(30, "d");  // equal to the last place: does not enter
  ASSERT_EQ(qb.Places.size(), 3u);
  EXPECT_EQ(qb.Places[0].Text, "a");
  EXPECT_EQ(qb.Places[1].Text, "c");
  EXPECT_EQ(qb.Places[2].Text, "b");
  // The list is full with a, c, b at 50, 50, 30, so 40 enters third and b falls off.
  qb.Insert(40, "e");
  EXPECT_EQ(qb.Places[2].Text, "e") << "b is pushed out";
}

TEST_F(Awards, KickerScoresWithTheAccuracyBonusFromTenFieldGoals) {
  PlayerSeasonStats& k = Player(1, "Boot", "", "", "K");
  k.FieldGoalsAttempted = 12;
  k.FieldGoalsMade = 10;
  k.ExtraPointsMade = 30;
  k.FieldGoalsMade40s = 2;
  PlayerSeasonStats& nine = Player(2, "Nine", "", "", "K-P");
  nine.FieldGoalsAttempted = 12;
  nine.FieldGoalsMade = 9;
  ScoreAwardCandidates();
  EXPECT_EQ(Place(AwardListId::K, 1).Score, 1331);
  EXPECT_EQ(Place(AwardListId::K, 1).Text, "Boot ELM");
  EXPECT_EQ(Place(AwardListId::K, 2).Score, 1000 + 135) << "nine made: no bonus";
  // Nine's code holds a P as well, but without punts no score above zero reaches this list, and
  // the empty place reads 0.
  EXPECT_EQ(Place(AwardListId::P, 1).Score, 0) << "no punts: never listed";
  EXPECT_EQ(Place(AwardListId::CoachOfTheYear, 1).Text, "Hale ELM");
}

TEST_F(Awards, CombinedDefensiveCodesSplitOnTheDisplayDice) {
  test::ScriptedPresentationDiceScope presentation;
  test::ScriptedDiceScope game;  // nothing may be drawn from the game's dice
  League.SlotPlayerRatings[Slot][1].OverallDefense = 5;
  League.SlotPlayerRatings[Slot][2].OverallDefense = 4;
  League.SlotTeam[Slot].Wins = 10;  // 20 points each
  Player(1, "One", "", "DL");
  Player(2, "Two", "", "DL");
  // Each "DL" player takes one two-sided roll, in player order: 1 files him under DE, 2 under DT.
  // The rolls must be scripted before scoring starts.
  presentation->ExpectRoll(2, 1).ExpectRoll(2, 2);
  ScoreAwardCandidates();
  EXPECT_EQ(Place(AwardListId::DE, 1).Text, "One ELM");
  EXPECT_EQ(Place(AwardListId::DT, 1).Text, "Two ELM");
  EXPECT_EQ(Place(AwardListId::DefensiveMvp, 1).Text, "One ELM");
}

TEST_F(Awards, GuardGamesScaleWithPlaysPerGame) {
  League.SlotPlayerRatings[Slot][1].RunBlocking = 3;
  League.SlotPlayerRatings[Slot][1].PassBlocking = 2;
  Player(1, "Wall", "G");
  League.SlotPlayerTraits[Slot][1].PlaysOnOffense[0] = 800;  // 50 a game: all 16 count
  ScoreAwardCandidates();
  EXPECT_EQ(Place(AwardListId::G, 1).Score, 1000 + 16 * 5);
  // Without this the 1080 of the first run would keep first place and hide the lower second score.
  ClearAwardLists();
  // The 13 counted games times the ratings 3 + 2 give 65 points over the base of 1000.
  League.SlotPlayerTraits[Slot][1].PlaysOnOffense[0] = 790;  // 49.4 a game: 12.8 -> 13
  ScoreAwardCandidates();
  EXPECT_EQ(Place(AwardListId::G, 1).Score, 1000 + 13 * 5);
}

TEST_F(Awards, EqualScoresRankTheLowerTeamNumberFirst) {
  Player(1, "First", "WR");
  ScoreAwardCandidates();
  // The same slot is scored again as team 8 with the lists left uncleared. The equal score is
  // inserted later and so ranks second, which means the tie order rests on teams being scored in
  // ascending number.
  League.SlotTeamNumber[Slot] = 8;
  League.SlotPlayerIds[Slot][1].TeamNumber = 8;
  League.SlotPlayerIds[Slot][1].ShortName = "Second";
  ScoreAwardCandidates();
  EXPECT_EQ(Place(AwardListId::WR, 1).Text, "First ELM");
  EXPECT_EQ(Place(AwardListId::WR, 2).Text, "Second ELM");
}

TEST_F(Awards, WithNoTeamTheReportStillPrintsEveryHeadingAndRank) {
  ClearAwardLists();
  const std::vector<std::string> lines = PrintAwardsReport();
  // The terms follow the blocks of the page and come to 55 lines. The headings of the last block
  // are therefore at index 34, and its ranks 1 to 20 fill 35 to 54.
  ASSERT_EQ(lines.size(), 2u + 12u + 1u + 12u + 1u + 5u + 1u + 1u + 20u);
  EXPECT_EQ(lines[0], " League Awards");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], " Offense-1st Team       " " Offense-2nd Team        " " Offense-3rd Team");
  EXPECT_EQ(lines[3], std::string(" RB ") + std::string(20, ' ') + " RB " + std::string(21, ' ') + " RB " +
                          std::string(21, ' '));
  EXPECT_EQ(lines[34], "  Offensive MVP          Defensive MVP            Coach of the Year");
  // The two printed columns take 24 and 25 characters, so a coach's name would begin at column 49.
  EXPECT_EQ(lines[35], "  1 " + std::string(20, ' ') + "  1 " + std::string(21, ' ')) << "no coach column";
  EXPECT_EQ(lines.back().substr(0, 4), " 20 ");
}

TEST(AwardsRun, ScansTheIncludedTeamsInTheScratchSlotAndWritesTheReport) {
  test::WriteFixtureLeague(2);
  ResetProgramState();
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  LoadLeague();
  test::LoadTeamInto(1, 1);
  const std::string visitors = League.SlotTeam[1].Abbreviation;
  // A loaded team sits in slot 1 before the run. The scan has to use slot 3 instead, where team 2,
  // the last one included, is still found afterwards.
  League.CurrentTeamSlot = 1;
  SharedScreen.ReportTeamIncluded[1] = 1;
  SharedScreen.ReportTeamIncluded[2] = 1;
  RunLeagueAwards();
  EXPECT_EQ(Report.ReportKind, "AWARDS");
  EXPECT_EQ(League.SlotTeam[1].Abbreviation, visitors) << "a game's team is never overwritten";
  EXPECT_EQ(League.SlotTeamNumber[3], 2);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  const auto bytes = ReadFileBytes(std::string(test::FixtureLeagueFolder) + ReportFileName);
  ASSERT_TRUE(bytes.has_value());
  const std::vector<std::string> lines = SplitFileLines(*bytes);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], " League Awards");
  EXPECT_NE(lines[35].find("  1 "), std::string::npos);
  // Column 49 is where the coach column starts, after the 24 and 25 characters of the two player
  // columns.
  EXPECT_FALSE(Trim(lines[35].substr(49)).empty()) << "two coaches scored";
}

}  // namespace
}  // namespace gv
