// The player editor: what a player's load shows, the statistics options, the projection
// tools, the checks of Save (one message, nothing stored) and the stores with their derived
// values, a new player's slot, and the team game totals rebuilt after a Game-line edit.
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Services.h"
#include "stats/TeamStatTables.h"
#include "roster/PlayerEditor.h"
#include "roster/PlayerEditorFields.h"
#include "roster/TeamBoardState.h"
#include "support/TestSupport.h"

namespace gv::test {
namespace {

// The three numbers differ on purpose of indexing: Slot is where the team is loaded, Team is the
// number its players carry, and P is the player's place in the roster.
constexpr int Slot = 1, Team = 7, P = 5;

// The tests act as the user would: they load the player, write texts into the named boxes, call
// Save and look at the stored records and the message log.
class PlayerEditorTest : public testing::Test {
 protected:
  // The values given here pass the checks of Save, such as a kickoff of 40-75 and a breakaway of
  // 1-10, so a test sees a refusal only for the box it spoils itself. The records must be filled
  // before the load, which copies them into the boxes.
  void SetUp() override {
    League.SlotTeamNumber[Slot] = Team;
    League.CurrentTeamSlot = Slot;
    League.CurrentTeamNumber = Team;
    Id().TeamNumber = Team;
    Id().FullName = "Smith,John";
    Id().ShortName = "Smith";
    Id().OffensePosition = "RB";
    Id().RushingStyle = "O";
    Id().KickoffAverage = 55;
    Traits().Breakaway = 5;
    Traits().ShortYardage = 5;
    Traits().Durability = 5;
    Traits().DurabilityTrend = 'd';
    TeamBoard.SelectedPlayerSlot = P;
    League.CurrentPlayerIndex = P;
    // This caller means that an existing player is edited; with "ADDPLAYER" Save looks for a free
    // slot instead.
    Game.WindowCallerContext = "FbModifyPlayer";
    PlayerEditor.EditorStatSet = 1;
    PlayerEditorLoadStats();
    // Cleared last, so that the message counts in the tests start from zero.
    Messages().log.clear();
  }
  static PlayerIdentity& Id(int p = P) { return League.SlotPlayerIds[Slot][p]; }
  static PlayerTraits& Traits(int p = P) { return League.SlotPlayerTraits[Slot][p]; }
  static PlayerRatings& Ratings(int p = P) { return League.SlotPlayerRatings[Slot][p]; }
  static PlayerUsage& Usage(int p = P) { return League.SlotPlayerUsage[Slot][p]; }
  // Set 1 is the real season, 2 the replay and 3 the current game, the same numbers as the
  // statistics options.
  static PlayerSeasonStats& Line(int set, int p = P) { return League.SlotPlayerStats[set][Slot][p]; }
  // Returns a reference, so an assignment to it stands for typing into the box.
  static std::string& Box(const char* name) { return EditorBox(name); }
  // Joins title and text of each logged message, so one comparison checks the wording and also
  // that nothing else was shown.
  static std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const auto& m : Messages().log) texts.push_back(m.title + ": " + m.text);
    return texts;
  }
};

// ---- Load ----

TEST_F(PlayerEditorTest, LoadShowsKickoffFloorDurabilityTrendAndEmptyZeroStatistics) {
  Id().KickoffAverage = 35;
  Traits().Durability = 7;
  Traits().DurabilityTrend = 'c';
  Line(1).RushAttempts = 12;
  PlayerEditorLoadStats();
  EXPECT_EQ(Box("KOAVTEXT"), "40");
  EXPECT_EQ(Box("DURABILITYTEXT"), "7-");
  EXPECT_EQ(Box("RNATText"), "12");
  EXPECT_EQ(Box("RNYDText"), "");
  EXPECT_EQ(Box("GText"), "");
  EXPECT_EQ(Box("FFText"), "0");
  EXPECT_EQ(Box("AGEText"), "0");
  EXPECT_EQ(Box("BKRTEXT"), "0");
  Traits().DurabilityTrend = 'd';
  PlayerEditorLoadStats();
  EXPECT_EQ(Box("DURABILITYTEXT"), "7");
  Traits().DurabilityTrend = 'e';
  PlayerEditorLoadStats();
  EXPECT_EQ(Box("DURABILITYTEXT"), "7+");
}

// On the real season the starts come from GamesStarted and appear only where a position is filled,
// so the runner shows 9 on offense and nothing on defense. On the replay they come from the
// traits, and there the 4 shows although the defensive position is empty.
TEST_F(PlayerEditorTest, StartsShowBesideFilledPositionsOnRealAndFromTraitsOnReplay) {
  Id().GamesStarted = 9;
  Id().DefensePosition = "";
  Traits().StartsOnDefense[0] = 4;
  PlayerEditorOptionClick(1);
  EXPECT_EQ(Box("StartsOffText"), "9");
  EXPECT_EQ(Box("StartsDefText"), "");
  PlayerEditorOptionClick(2);
  EXPECT_EQ(League.CurrentStatSet, 2);
  EXPECT_EQ(Box("StartsOffText"), "");
  EXPECT_EQ(Box("StartsDefText"), "4");
}

// Outside a game the real season can be chosen; during a game the game line can, but not when this
// side is the client of an internet game.
TEST_F(PlayerEditorTest, StatisticsOptionsFollowTheSession) {
  struct Case {
    const char* session;
    int internetSide;
    bool real, game;
  };
  for (const Case c : {Case{"N", 0, true, false}, Case{"Y", 0, false, true}, Case{"Y", 2, false, false}}) {
    Session.GameSessionActive = c.session;
    Game.InternetClientTeamSide = c.internetSide;
    PlayerEditorActivate();
    EXPECT_EQ(PlayerEditor.Form.At("Option1").Enabled, c.real) << c.session << c.internetSide;
    EXPECT_EQ(PlayerEditor.Form.At("Option3").Enabled, c.game) << c.session << c.internetSide;
  }
  // The session still has the values of the last case, an internet client during a game, and in
  // that state the rating boxes are locked and the label is visible.
  PlayerEditorLoadStats();
  EXPECT_FALSE(PlayerEditor.Form.At("BKRTEXT").Enabled);
  EXPECT_TRUE(PlayerEditor.Form.At("Label58").Visible);
}

// ---- Projection ----

TEST_F(PlayerEditorTest, RushingProjectionScalesTheRowAndKeepsFumblesPerTouch) {
  Box("RNATText") = "100";
  Box("RNYDText") = "450";
  Box("RNTDText") = "3";
  Box("FMNOTEXT") = "2";
  {
    ScriptedPresentationDiceScope shown;
    ScriptedDiceScope game;  // the game's dice are not touched
    shown->ExpectUniform(0.0).ExpectUniform(0.75).ExpectUniform(0.9);
    PlayerEditorProject(0, true);
  }
  EXPECT_EQ(Box("RNATText"), "110");
  EXPECT_EQ(Box("RNYDText"), "495");
  EXPECT_EQ(Box("RNTDText"), "4");  // 3.3 + 0.75
  EXPECT_EQ(Box("FMNOTEXT"), "3");  // 0.9 + 111 x 2 / 101
  {
    ScriptedPresentationDiceScope shown;
    shown->ExpectUniform(0.1).ExpectUniform(0.1).ExpectUniform(0.1);
    // The first projection wrote its results into these boxes, so they are set back; otherwise the
    // second would scale 110 rushes instead of 100.
    Box("RNATText") = "100";
    Box("RNYDText") = "450";
    Box("RNTDText") = "3";
    Box("FMNOTEXT") = "2";
    PlayerEditorProject(0, true);
  }
  // Added fractions of 0.1 are too small to carry touchdowns or fumbles to the next whole number.
  EXPECT_EQ(Box("RNTDText"), "3");
  EXPECT_EQ(Box("FMNOTEXT"), "2");
}

// Empty boxes count as zero, and a draw of 0.5 on top of zero is cut back to 0. The number of
// scripted draws has to match what this row takes, so a new box in the row needs another one.
TEST_F(PlayerEditorTest, ProjectionOfEmptyBoxesWritesZeros) {
  ScriptedPresentationDiceScope shown;
  for (int i = 0; i < 11; ++i) shown->ExpectUniform(0.5);
  PlayerEditorProject(5, false);
  EXPECT_EQ(Box("TKText"), "0");
  EXPECT_EQ(Box("STUFYDSTEXT"), "0");
  EXPECT_EQ(Box("FMNOTEXT"), "0");
}

// ---- Checks ----

TEST_F(PlayerEditorTest, OnlyTheLastFailingCheckIsShownAndNothingIsStored) {
  Box("StCoverageText") = "5";
  Box("FTEXT") = "";
  Box("AGEText") = "30";
  EXPECT_FALSE(PlayerEditorSave());
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_EQ(Messages().log[0].text, "A Full Name Must Be Entered");
  EXPECT_EQ(Messages().log[0].title, DataEntryErrorTitle);
  EXPECT_EQ(Usage().CoverageRating, 0);
  EXPECT_EQ(Id().Age, 0);
  EXPECT_EQ(Id().FullName, "Smith,John");
}

TEST_F(PlayerEditorTest, EachCheckRefusesWithItsMessage) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> boxes;
    const char* message;
  };
  // Several cases sit just past a limit. Completions and interceptions count together, so 8 and 3
  // are too many for 10 attempts. Style and position letters are compared exactly, which refuses
  // "o", " O" and "qb", and a short name of blanks counts as empty. The 256 touchdowns and the
  // weight of 40000 would not fit their fields.
  const std::vector<Case> cases = {
      {{{"PAATTEXT", "10"}, {"PACMText", "12"}}, "Invalid passing stats"},
      {{{"PAATTEXT", "10"}, {"PACMText", "8"}, {"PAINTEXT", "3"}}, "Invalid passing stats"},
      {{{"POText", "QB"}, {"BKRTEXT", "3"}}, "QB's must have a run block rating from 0-2"},
      {{{"POText", "WR"}, {"BKRTEXT", "2"}}, "Receivers must have run block ratings from 0-1"},
      {{{"POText", "TE"}, {"BKRTEXT", "0"}}, "Tight Ends must have run block ratings from 1-7"},
      {{{"POText", "G"}, {"BKPTEXT", "12"}}, "Lineman must have a pass block rating from 0-11"},
      {{{"STYLETEXT", "o"}}, "Rushing style must be B,O,I, or Q"},
      {{{"STYLETEXT", " O"}}, "Rushing style must be B,O,I, or Q"},
      {{{"KOAVTEXT", "76"}}, "Kickoff distance must be 40-75"},
      {{{"BREAKTEXT", "0"}}, "Breakaway rating must be 1-10"},
      {{{"PSText", "XX"}}, "Invalid Special Teams Position"},
      {{{"PDText", "qb"}}, "Invalid Defensive Position"},
      {{{"POText", ""}}, "Every Player Must Have At Least One Position"},
      {{{"STEXT", "  "}}, "A Short Name Must Be Entered"},
      {{{"RecRateText", "14"}}, "Catch rating must be 0-13"},
      {{{"WeightText", "40000"}}, "Weight must be 0-32767"},
      {{{"RNTDText", "256"}}, "Invalid Rushing stats: 0 to 255"},
  };
  for (const Case& c : cases) {
    // Loading again replaces the bad text of the previous case with the stored values, so each
    // case fails for its own reason.
    PlayerEditorLoadStats();
    Messages().log.clear();
    for (const auto& [name, text] : c.boxes) Box(name) = text;
    EXPECT_FALSE(PlayerEditorSave()) << c.message;
    ASSERT_EQ(Messages().log.size(), 1u) << c.message;
    EXPECT_EQ(Messages().log[0].text, c.message);
    EXPECT_EQ(Messages().log[0].icon, MsgIcon::Critical);
  }
  // After all the refusals the stored position and rating are still the old ones, although the
  // boxes held others.
  EXPECT_EQ(Id().OffensePosition, "RB");
  EXPECT_EQ(Ratings().ReceivingRating, 0);
}

// A pass block rating that the position does not use is stored as 0 without a message, as with the
// quarterback's 4 and the receiver's 3. Without an offensive position both ratings become 0.
// Linemen and backs keep what was typed.
TEST_F(PlayerEditorTest, BlockingRulesByPosition) {
  struct Case {
    const char* position;
    const char* run;
    const char* pass;
    bool saved;
    int runStored, passStored;
  };
  for (const Case c : {Case{"QB", "0", "4", true, 0, 0}, Case{"WR", "1", "3", true, 1, 0}, Case{"", "5", "5", true, 0, 0},
                       Case{"C", "11", "11", true, 11, 11}, Case{"RB", "7", "5", true, 7, 5}}) {
    PlayerEditorLoadStats();
    Messages().log.clear();
    Box("POText") = c.position;
    Box("PSText") = "KR";  // a position, so the empty offensive one is allowed
    Box("BKRTEXT") = c.run;
    Box("BKPTEXT") = c.pass;
    EXPECT_EQ(PlayerEditorSave(), c.saved) << c.position;
    EXPECT_TRUE(Messages().log.empty()) << c.position;
    EXPECT_EQ(Ratings().RunBlocking, c.runStored) << c.position;
    EXPECT_EQ(Ratings().PassBlocking, c.passStored) << c.position;
  }
}

// ---- Stores ----

TEST_F(PlayerEditorTest, PassDefenseFollowsTheDefensivePosition) {
  struct Case {
    const char* position;
    const char* value;
    int stored;
  };
  for (const Case c : {Case{"DE", "5", 0}, Case{"LB", "6", 3}, Case{"ILB", "6", 3}, Case{"CB", "6", 6},
                       Case{"DE-LB", "6", 6}}) {
    PlayerEditorLoadStats();
    Box("PDText") = c.position;
    Box("DFPSTEXT") = c.value;
    ASSERT_TRUE(PlayerEditorSave()) << c.position;
    EXPECT_EQ(Ratings().PassDefense, c.stored) << c.position;
  }
}

TEST_F(PlayerEditorTest, DurabilityTrendAndOldGrades) {
  Box("DURABILITYTEXT") = "8+";
  Box("BREAKTEXT") = "1";
  Box("SHORTTEXT") = "10";
  ASSERT_TRUE(PlayerEditorSave());
  EXPECT_EQ(Traits().Durability, 8);
  EXPECT_EQ(Traits().DurabilityTrend, 'e');
  // The old five-point grades are half of the ten-point ones, rounded up: 8 gives 4, 9 gives 5, 1
  // gives 1 and 10 gives 5.
  EXPECT_EQ(Id().DurabilityFivePoint, 4);
  EXPECT_EQ(Id().BreakawayFivePoint, 1);
  EXPECT_EQ(Id().ShortYardageFivePoint, 5);
  // Save marks the statistics as no longer loaded, so each further edit begins with a new load.
  PlayerEditorLoadStats();
  Box("DURABILITYTEXT") = "9";
  ASSERT_TRUE(PlayerEditorSave());
  // A number without a sign puts the trend back to d, even though the save before had stored e.
  EXPECT_EQ(Traits().DurabilityTrend, 'd');
  EXPECT_EQ(Id().DurabilityFivePoint, 5);
  PlayerEditorLoadStats();
  Box("DURABILITYTEXT") = "6-";
  ASSERT_TRUE(PlayerEditorSave());
  EXPECT_EQ(Traits().DurabilityTrend, 'c');
}

// The overall value uses 0.85 of the run defense and 1.8 of the pass defense, rounded: 5 and 2
// give 8.35, cut to 8. The pass rush of 8 has no part in the sum for this safety.
TEST_F(PlayerEditorTest, OverallDefenseStartsNamesAndKickoffFloor) {
  Id().KickoffAverage = 35;
  PlayerEditorLoadStats();
  Box("PDText") = "S";
  Box("DFRNTEXT") = "5";
  Box("DFPSTEXT") = "2";
  Box("DFRHTEXT") = "8";
  Box("StartsOffText") = "12";
  Box("StartsDefText") = "14";
  Box("FTEXT") = "Smith, John";
  ASSERT_TRUE(PlayerEditorSave());
  EXPECT_EQ(Ratings().OverallDefense, 8);  // Int(4.25 + 3.6 + 0.5)
  EXPECT_EQ(Id().RunDefenseBase, 5);
  EXPECT_EQ(Id().GamesStarted, 14);
  // The load showed 40 for the stored 35, and Save writes back what the box shows, so an edit of
  // anything else raises the stored value as well.
  EXPECT_EQ(Id().KickoffAverage, 40);
  // The full name is split at the comma and nothing is trimmed, so the blank stays in front of the
  // first name.
  EXPECT_EQ(League.PlayerLastNames[Slot][P], "Smith");
  EXPECT_EQ(League.PlayerFirstNames[Slot][P], " John");
  EXPECT_EQ(PlayerEditor.EditorStatsLoaded, "N");
  EXPECT_TRUE(PlayerEditor.Hidden);
  // No defensive position: the defensive ratings are 0 whatever the boxes hold.
  PlayerEditorLoadStats();
  Box("PDText") = "";
  Box("DFRNTEXT") = "5";
  ASSERT_TRUE(PlayerEditorSave());
  EXPECT_EQ(Ratings().RunDefense, 0);
  EXPECT_EQ(Ratings().OverallDefense, 0);
}

// With SalaryValue 1 the salary goes to the usage record, which takes 40000. With 0 it goes to the
// identity record, where the limit is 32000 and a refused entry leaves the old 500. An empty box
// is stored as 100.
TEST_F(PlayerEditorTest, SalaryFollowsTheRuleAndIsRefusedBeyondItsField) {
  LeagueRules.SalaryValue = 1;
  PlayerEditorLoadStats();
  Box("SalaryText") = "40000";
  ASSERT_TRUE(PlayerEditorSave());
  EXPECT_EQ(Usage().SalaryCopy, 40000);
  LeagueRules.SalaryValue = 0;
  Id().Salary = 500;
  PlayerEditorLoadStats();
  Box("SalaryText") = "40000";
  EXPECT_FALSE(PlayerEditorSave());
  EXPECT_EQ(Shown(), std::vector<std::string>{"Data entry error!: Salary must be 0-32000"});
  EXPECT_EQ(Id().Salary, 500);
  Messages().log.clear();
  Box("SalaryText") = "";
  ASSERT_TRUE(PlayerEditorSave());
  EXPECT_EQ(Id().Salary, 100);
}

// Unlike the other checks this one does not stop the save: the message appears, the old penalty
// letter stays, the age is stored and the result is true.
TEST_F(PlayerEditorTest, AWrongPenaltyIsReportedAndTheRestIsSaved) {
  Id().PenaltyLetter = "+";
  PlayerEditorLoadStats();
  Box("PenaltyText") = "x";
  Box("AGEText") = "27";
  EXPECT_TRUE(PlayerEditorSave());
  EXPECT_EQ(Shown(), std::vector<std::string>{"Invalid Rating!: Invalid Penalty Rating. Must be +, - or blank"});
  EXPECT_EQ(Id().PenaltyLetter, "+");
  EXPECT_EQ(Id().Age, 27);
}

// The one scripted answer is used up by the first save. The second gets the default answer, which
// agrees, and stores the 30 that is still in the box.
TEST_F(PlayerEditorTest, ReplayEditsAskFirstAndNoChangesNothing) {
  PlayerEditorOptionClick(2);
  Box("RNATText") = "30";
  Messages().answers = {MsgAnswer::No};
  EXPECT_FALSE(PlayerEditorSave());
  EXPECT_EQ(Messages().log.at(0).text, "Edit REPLAY stats?");
  EXPECT_EQ(Line(2).RushAttempts, 0);
  EXPECT_TRUE(PlayerEditorSave());
  EXPECT_EQ(Line(2).RushAttempts, 30);
}

// ---- New player ----

TEST_F(PlayerEditorTest, ANewPlayerTakesTheLowestFreeSlotClearedFirst) {
  for (int p = 1; p <= 40; ++p) Id(p).TeamNumber = Team;
  Id(41).TeamNumber = 255;  // kept for his statistics
  Id(42).TeamNumber = 0;
  Id(42).FullName = "Old,Name";
  League.SlotPlayerStats[1][Slot][42].RushYards = 900;
  League.SlotPlayerRatings[Slot][42].PhotoFile = "old.jpg";
  RosterCreatePlayerCommand();  // no window is registered: the boxes get the defaults only
  EXPECT_EQ(PlayerEditor.Caption, NewPlayerEditorCaption);
  EXPECT_EQ(Box("KOAVTEXT"), "55");
  Box("FTEXT") = "New,Guy";
  Box("STEXT") = "New";
  Box("POText") = "WR";
  Box("RecRateText") = "9";
  ASSERT_TRUE(PlayerEditorSave());
  EXPECT_EQ(League.CurrentPlayerIndex, 42);
  EXPECT_EQ(Id(42).TeamNumber, Team);
  EXPECT_EQ(Id(42).FullName, "New,Guy");
  EXPECT_EQ(Id(42).Raw[91], 3);
  EXPECT_EQ(League.SlotPlayerStats[1][Slot][42].RushYards, 0);
  EXPECT_EQ(League.SlotPlayerRatings[Slot][42].PhotoFile, "");
  EXPECT_EQ(League.SlotPlayerRatings[Slot][42].ReceivingRating, 9);
  EXPECT_EQ(Id(41).TeamNumber, 255);
}

TEST_F(PlayerEditorTest, ANewPlayerWithoutAFreeSlotIsRefused) {
  // No slot has team number 0: the first 99 belong to the team and the others hold 255, which does
  // not count as free even when nothing else is left.
  for (int p = 1; p <= RosterSize; ++p) Id(p).TeamNumber = p <= 99 ? Team : 255;
  Game.WindowCallerContext = "ADDPLAYER";
  EXPECT_FALSE(PlayerEditorSave());
  EXPECT_EQ(Messages().log.at(0).title, "Full Roster!");
  EXPECT_EQ(Id(100).TeamNumber, 255);
}

// ---- Team game totals ----

TEST_F(PlayerEditorTest, AGameLineEditRebuildsTheSideTotalsFromEveryPlayerOfTheTeam) {
  Session.GameSessionActive = "Y";
  Id(6).TeamNumber = Team;
  Line(3, 6).RushAttempts = 4;
  Line(3, 6).RushLong = 30;
  Line(3, 6).Punts = 2;
  Line(3, 6).ReceivingTargets = 5;
  Id(7).TeamNumber = 0;  // not on the team
  Line(3, 7).RushAttempts = 50;
  TeamStats.TeamRushingAttempts[Slot] = 999;
  PlayerEditorOptionClick(3);
  Box("RNATText") = "10";
  Box("RNLGTEXT") = "12";
  ASSERT_TRUE(PlayerEditorSave());
  EXPECT_EQ(Messages().log.at(0).title, "Edit GAME stats?");
  EXPECT_EQ(TeamStats.TeamRushingAttempts[Slot], 14);
  EXPECT_EQ(TeamStats.TeamLongestRun[Slot], 30);
  EXPECT_EQ(TeamStats.TeamPassTargets[Slot], 5);
  // Punts are rebuilt in the same pass but are kept in Game, not in TeamStats with the other
  // totals.
  EXPECT_EQ(Game.TeamPunts[Slot], 2);
}

}  // namespace
}  // namespace gv::test
