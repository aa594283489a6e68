/*
 * Runs one field goal attempt after another through RunFieldGoalPlay and checks what it leaves in
 * the shared Game, League and Narration state. SetUp fills that state with a fixed game situation
 * and swaps the engine and special teams hooks for stubs, and a dice object decides each outcome
 * by the size of the roll asked for. A test changes the situation or the dice answers after SetUp,
 * runs the play, then reads the result, the log entry, the counters and the next play's setup. The
 * state is global, so tests that loop over cases call SetUp again before each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/PlayLog.h"
#include "engine/specialteams/FieldGoalPlay.h"
#include "engine/specialteams/KickoffServices.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "narration/PlayNarration.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Roster slots, used as indexes into the per-side League arrays. Kicker, Holder and Snapper matter
// on side 1, Blocker on side 2; slot 20 is the first kick returner of both sides.
constexpr int Kicker = 3, Holder = 4, Snapper = 5, Blocker = 12, Returner = 20;

// Answers every roll with the highest value (no flag, no fake, no injury, no fumbled hold)
// unless the test names another answer for that n; records the n of every roll.
class RuleDice final : public DiceSource {
 public:
  // Maps the size of a roll to its answer. All rolls of one size share that answer, so a test
  // cannot give two rolls out of 10 different results.
  std::map<int32_t, int32_t> answers;
  std::vector<int32_t> asked;
  double Uniform() override { return 0.5; }
  int32_t Roll(int32_t n) override {
    asked.push_back(n);
    auto it = answers.find(n);
    // An answer above n is cut down to n, so a too-large entry still gives a legal roll. There is
    // no lower bound: an entry of 0 would be returned as 0.
    return it == answers.end() ? n : std::min(it->second, n);
  }
};

// Records the rolls of the seeded generator.
class RecordingDice final : public DiceSource {
 public:
  explicit RecordingDice(uint64_t seed) : inner_(seed) {}
  std::vector<int32_t> asked;
  // Passed through without being noted, so asked compares the Roll calls alone.
  double Uniform() override { return inner_.Uniform(); }
  int32_t Roll(int32_t n) override {
    asked.push_back(n);
    return inner_.Roll(n);
  }

 private:
  GeneratorDice inner_;
};

// Chicago (side 1, visitors) kicks against Detroit (side 2); both computer coached, an
// instant game, a 2021 kicker with 34 of 40 real kicks, longest 60. The composition of the
// play's narration (with the kick's own lines) and the loose ball are scripted.
class FieldGoalPlayTest : public ::testing::Test {
 protected:
  // Shared with the engine through SetDiceSource, so a test can still change the answers after
  // SetUp has installed it.
  std::shared_ptr<RuleDice> dice = std::make_shared<RuleDice>();
  int scrimmagePlays = 0;
  // Stands in for the narration step. The BuildPlayNarration stub looks it up when the play runs,
  // so a test may assign it after SetUp. SetUp does not put the empty one back.
  std::function<void()> placeKick = [] {};

  void SetUp() override {
    LoadLeagueEraTable();
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "FG";
    Game.KickDefenseCall = "BLOCK";
    Game.PlayboxState = "FIELDGOALRETURN";
    Game.CurrentDown = 4;
    Game.YardsToGo = 5;
    // With the end-line posts and the 2005 rules set below, 17 yards are added to this, so the
    // standard kick is 10 + 17 = 27 yards. Many expected texts contain that 27.
    Game.YardsToGoal = 10;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 600;
    Game.GameSecondsLeft = 3300;
    // One entry already stands in the log, so the attempt is written to entry 2.
    Game.PlayLogCount = 1;
    Game.ClockStopped = "Y";
    Game.GameTemperature = 60;
    Game.WindDirection = "+";
    Game.BallHash = "M";
    Game.InstantGame = "Y";
    // The plays before this kick. The attempt adds itself, which is why the scoring line shows 8
    // plays while the 65 yards stay as they are.
    Game.DrivePlays = 7;
    Game.DriveYards = 65;
    Game.DriveSecondsElapsed = 200;
    LeagueRules.QuarterMinutes = 15;
    LeagueRules.PenaltyLevel = 10;
    LeagueRules.RulesYear = 2005;
    LeagueRules.GameEra = 1;
    LeagueRules.GoalpostLocation = "ENDLINE";
    LeagueRules.FieldGoalMissLine = "LINE+7";
    LeagueRules.SeasonLength = 17;
    LeagueRules.InjuryRate = 1;
    Session.CoachType[1] = "C";
    Session.CoachType[2] = "C";
    for (int side = 1; side <= 2; ++side) {
      League.SlotTeamNumber[side] = static_cast<int16_t>(side);
      League.SlotTeam[side].SeasonYear = 2021;
      League.SlotTeam[side].LocationName = side == 1 ? "Chicago" : "Detroit";
      League.SlotTeam[side].Abbreviation = side == 1 ? "CHI" : "DET";
      for (int p = 1; p <= 40; ++p) {
        League.SlotPlayerIds[side][p].TeamNumber = static_cast<uint8_t>(side);
        League.PlayerLastNames[side][p] = "Player" + std::to_string(p);
      }
      League.KickReturners[side][1] = Returner;
    }
    League.FieldGoalKicker[1] = Kicker;
    League.HolderPlayer[1] = Holder;
    League.LongSnapperPlayer[1] = Snapper;
    League.PlayerLastNames[1][Kicker] = "Smith";
    League.PlayerLastNames[2][Blocker] = "Wall";
    League.SlotPlayerIds[1][Kicker].SpecialTeamsPosition = "K";
    League.SlotPlayerIds[1][Holder].Holder = 1;
    League.SlotPlayerIds[1][Holder].OffensePosition = "QB";
    League.SlotPlayerIds[1][Snapper].LongSnapper = 1;
    League.SlotPlayerIds[1][Snapper].OffensePosition = "C";
    // The real-season set is input to the play. What the attempt produces is counted in
    // GameStatSet, which SetUp leaves alone, so a looping test that checks totals must clear it
    // itself.
    PlayerSeasonStats& k = League.SlotPlayerStats[RealStatSet][1][Kicker];
    // The season is held as years since 1850, so 2021 becomes 171.
    k.SeasonYearOffset = 2021 - 1850;
    k.FieldGoalsAttempted = 40;
    k.FieldGoalsMade = 34;
    k.FieldGoalLong = 60;
    League.SlotPlayerTraits[1][Kicker].Durability = 10;
    Engine.ShowPlayByPlay = [] {};
    Engine.SetPlaybox = [] {};
    Engine.UpdateFatigueMeters = [] {};
    Engine.CheckPlayPenalties = [] {};
    // A fixed outcome for a loose ball: the defence, side 2, recovers it with slot 15.
    Engine.ResolveFumble = [] {
      Game.FumbleResult = "D";
      Game.FumbleRecovererSide = 2;
      Game.FumbleRecovererSlot = 15;
    };
    SpecialTeams.AddWindComment = [] {};
    // The hooks live in global state but hold this fixture's pointer, so every SetUp has to
    // install them anew.
    SpecialTeams.BuildPlayNarration = [this] { placeKick(); };
    SpecialTeams.RunScrimmagePlay = [this] { ++scrimmagePlays; };
    SetDiceSource(dice);
  }
  void TearDown() override { SetDiceSource(nullptr); }

  // The kick is decided by a roll out of 1000, where low is good: 1 makes it and 1000 misses it.
  // Call this before RunFieldGoalPlay.
  void Good() { dice->answers[1000] = 1; }
  void Missed() { dice->answers[1000] = 1000; }

  static PlayerSeasonStats& KickerGame() { return League.SlotPlayerStats[GameStatSet][1][Kicker]; }
  static std::string Summary() { return RTrim(CurrentPlayLogEntry().Summary); }
};

TEST_F(FieldGoalPlayTest, AttemptLengthFollowsTheGoalpostsAndTheRulesYear) {
  struct Case {
    int ytg, year;
    const char* posts;
    int length;
  } cases[] = {{10, 2007, "ENDLINE", 27}, {10, 2008, "ENDLINE", 28}, {10, 2008, "GOALLINE", 18},
               {25, 2010, "ENDLINE", 43}, {25, 2010, "GOALLINE", 33}, {25, 2005, "ENDLINE", 42},
               {25, 2005, "GOALLINE", 32}};
  // The end line adds 17 yards through 2007 and 18 from 2008; posts on the goal line take ten off.
  // From the 25 in 2010 that is 25 + 18 = 43, or 25 + 8 = 33.
  for (const Case& c : cases) {
    LeagueRules.RulesYear = c.year;
    LeagueRules.GoalpostLocation = c.posts;
    EXPECT_EQ(FieldGoalLength(c.ytg), c.length) << c.ytg << " " << c.year << " " << c.posts;
  }
}

TEST_F(FieldGoalPlayTest, MissedKickSpotFollowsTheLeagueRule) {
  struct Case {
    int ytg, year;
    const char* rule;
    int spot;
  } cases[] = {{45, 2007, "LINE+7", 48}, {45, 2008, "LINE+7", 47}, {45, 2008, "LINE", 55}, {45, 2008, "20", 80},
               {35, 2007, "LINE+7", 58}, {35, 2010, "LINE+7", 57}, {35, 2010, "LINE", 65}, {3, 2010, "LINE+7", 80},
               {3, 2010, "LINE", 80},    {3, 2010, "20", 80},     {80, 2010, "LINE+7", 20}, {99, 2010, "LINE", 1}};
  // The spot is the other side's distance to its goal. LINE gives 100 - 45 = 55; LINE+7 takes off
  // 7 more, or 8 from 2008, giving 48 or 47. Near the goal the result is capped at 80: 100 - 3 =
  // 97 becomes 80. From 80 yards out LINE+7 is expected to give 20, not 12.
  for (const Case& c : cases) {
    LeagueRules.RulesYear = c.year;
    LeagueRules.FieldGoalMissLine = c.rule;
    EXPECT_EQ(MissedFieldGoalSpot(c.ytg), c.spot) << c.ytg << " " << c.year << " " << c.rule;
  }
}

TEST_F(FieldGoalPlayTest, AMissGivesTheOtherSideTheBallAtTheRuleSpot) {
  struct Case {
    const char* rule;
    int year, yardsToGoal;
  } cases[] = {{"LINE+7", 2005, 48}, {"LINE+7", 2008, 47}, {"LINE", 2005, 55}, {"20", 2005, 80}};
  for (const Case& c : cases) {
    // The previous case handed the ball to side 2 and moved it, so the whole situation is rebuilt.
    // Without this the second case would start with the wrong side on offence.
    SetUp();
    LeagueRules.FieldGoalMissLine = c.rule;
    LeagueRules.RulesYear = c.year;
    Game.YardsToGoal = 45;
    // SetUp does not reset the game counters; left alone, the second case would show two attempts.
    League.SlotPlayerStats[GameStatSet][1][Kicker] = PlayerSeasonStats{};
    Missed();
    RunFieldGoalPlay();
    EXPECT_EQ(Game.FieldGoalResult, "M") << c.rule;
    EXPECT_EQ(Game.YardsToGoal, c.yardsToGoal) << c.rule << " " << c.year;
    EXPECT_EQ(Game.OffenseSide, 2);
    EXPECT_EQ(Game.PlayboxState, "OFFENSE");
    EXPECT_EQ(Game.CurrentDown, 1);
    EXPECT_EQ(KickerGame().FieldGoalsAttempted, 1);
    EXPECT_EQ(KickerGame().FieldGoalsMade, 0);
    EXPECT_EQ(Game.TeamScore[1], 0);
  }
}

TEST_F(FieldGoalPlayTest, AMakeLogsTellsAndScoresThreeForTheKicker) {
  dice->answers[10] = 1;  // the synopsis "is good from ... yards"
  Good();
  RunFieldGoalPlay();
  EXPECT_EQ(Game.FieldGoalResult, "G");
  EXPECT_EQ(Summary(), "CHI FG Smith 27/G");
  EXPECT_EQ(CurrentPlayLogEntry().OffenseCall, "FG");
  // The two blanks before the number belong to the expected text.
  EXPECT_EQ(Narration.NarratorSynopsis, "Smith is good from  27 yards");
  EXPECT_EQ(Game.TeamScore[1], 3);
  EXPECT_EQ(Game.QuarterScores[1][1], 3);
  EXPECT_EQ(Game.PlayboxState, "KICKOFF");
  EXPECT_EQ(Game.OffenseSide, 2);  // the other side receives
  EXPECT_EQ(KickerGame().FieldGoalsAttempted, 1);
  EXPECT_EQ(KickerGame().FieldGoalsMade, 1);
  EXPECT_EQ(KickerGame().FieldGoalLong, 27);
  EXPECT_EQ(KickerGame().FieldGoalsAttempted40s, 0);
  EXPECT_EQ(League.SlotPlayerTraits[1][Kicker].FieldGoalAttemptYards[1], 27);
  EXPECT_EQ(League.SlotPlayerTraits[1][Kicker].FieldGoalMadeYards[1], 27);
  EXPECT_EQ(Game.TeamFieldGoalAttempts[1], 1);
  EXPECT_EQ(Game.TeamFieldGoalsMade[1], 1);
  // The red zone: the drive's arrival and the field goal from it, for both teams.
  EXPECT_EQ(League.TeamMiscRecords[1].RedZoneTrips[1], 1);
  EXPECT_EQ(League.TeamMiscRecords[2].RedZoneTripsAllowed[1], 1);
  // One field goal raises both entry 0 and entry 1 of this list.
  EXPECT_EQ(League.TeamMiscRecords[1].RedZoneFieldGoals[0], 1);
  EXPECT_EQ(League.TeamMiscRecords[1].RedZoneFieldGoals[1], 1);
  EXPECT_EQ(League.TeamMiscRecords[2].RedZoneFieldGoalsAllowed[1], 1);
  // The scoring line: the kick, the drive (8 plays, 65 yards, 3:20) and the score.
  const std::string line = Game.ScoringLines[Game.ScoringLineCount];
  EXPECT_NE(line.find("Chicago         FG Smith 27 (8-65-3:20)"), std::string::npos) << line;
  // The score starts at column 83. On a shorter line substr throws, which also fails the test.
  EXPECT_EQ(line.substr(83), " 3-0");
}

TEST_F(FieldGoalPlayTest, TheSynopsisWordsTheResultByItsRoll) {
  struct Case {
    bool good;
    int roll;
    const char* synopsis;
  } cases[] = {{true, 2, "Smith is good from  27 yards"},       {true, 3, "Smith connects from  27 yards"},
               {true, 7, "Smith made the  27 yard field goal"}, {true, 8, "Smith is good from  27"},
               {false, 2, "Smith missed the  27 yard field goal"}, {false, 4, "Smith missed the  27 yard kick"},
               {false, 6, "Smith missed the  27 yard attempt"},    {false, 8, "Smith missed from  27 yards"},
               {false, 9, "Smith missed from  27"}};
  // The same roll picks from different wordings for a make and a miss: 8 drops the word yards from
  // a make, while a miss drops it at 9. The log summary must not change with the roll.
  for (const Case& c : cases) {
    SetUp();
    dice->answers[10] = c.roll;
    if (c.good) Good();
    else Missed();
    RunFieldGoalPlay();
    EXPECT_EQ(Narration.NarratorSynopsis, c.synopsis) << c.roll;
    EXPECT_EQ(Summary(), c.good ? "CHI FG Smith 27/G" : "CHI FG Smith 27/M");
  }
}

TEST_F(FieldGoalPlayTest, AFiftyFiveYardMakeCountsInTheFortyAndFiftyBuckets) {
  LeagueRules.RulesYear = 2008;
  // Under the 2008 rules this is 37 + 18 = 55 yards. The 40s counters take in longer kicks too, so
  // one make raises both pairs.
  Game.YardsToGoal = 37;
  Good();
  RunFieldGoalPlay();
  // Stops here if the length or result is off, since the bucket counts would then say nothing.
  ASSERT_EQ(Game.FieldGoalDistance, 55);
  ASSERT_EQ(Game.FieldGoalResult, "G");
  EXPECT_EQ(KickerGame().FieldGoalsMade40s, 1);
  EXPECT_EQ(KickerGame().FieldGoalsAttempted40s, 1);
  EXPECT_EQ(KickerGame().FieldGoalsMade50Plus, 1);
  EXPECT_EQ(KickerGame().FieldGoalsAttempted50Plus, 1);
  EXPECT_EQ(KickerGame().FieldGoalLong, 55);
  EXPECT_EQ(League.TeamMiscRecords[1].RedZoneTrips[1], 0);  // never in the red zone
  EXPECT_EQ(League.TeamMiscRecords[1].RedZoneFieldGoals[1], 0);
}

TEST_F(FieldGoalPlayTest, AMissCountsInTheBucketsAsAnAttemptOnly) {
  struct Case {
    int ytg, att40, att50;
  } cases[] = {{22, 0, 0}, {23, 1, 0}, {32, 1, 0}, {33, 1, 1}};  // 39, 40, 49, 50 yards
  // With 17 yards added, 23 to go is the first distance to reach the 40 bucket and 33 the first to
  // reach the 50 bucket. Both limits are inclusive, and a 50-yard miss counts in both.
  for (const Case& c : cases) {
    SetUp();
    League.SlotPlayerStats[GameStatSet][1][Kicker] = PlayerSeasonStats{};
    Game.YardsToGoal = static_cast<int16_t>(c.ytg);
    Missed();
    RunFieldGoalPlay();
    EXPECT_EQ(KickerGame().FieldGoalsAttempted40s, c.att40) << c.ytg;
    EXPECT_EQ(KickerGame().FieldGoalsAttempted50Plus, c.att50) << c.ytg;
    EXPECT_EQ(KickerGame().FieldGoalsMade40s + KickerGame().FieldGoalsMade50Plus, 0);
  }
}

TEST_F(FieldGoalPlayTest, AMissReturnedForATouchdownLeavesTheTryToTheReturningSide) {
  Game.YardsToGoal = 40;
  Game.QuarterSecondsLeft = 400;
  Missed();
  // Scripts the return: caught 105 yards from the goal and run back 105, which leaves 0 yards to
  // go. The touchdown flag then has to give side 2 its six points and the extra point.
  placeKick = [] {
    Game.MissedFieldGoalReturned = 1;
    Game.MissedFieldGoalCatchSpot = 105;
    Game.MissedFieldGoalReturnYards = 105;
    Game.TouchdownScored = "Y";
  };
  RunFieldGoalPlay();
  EXPECT_EQ(Game.PlayboxState, "EXTRAPOINT");
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(Game.TeamScore[2], 6);
  EXPECT_EQ(Game.YardsToGoal, 0);
  // A returned miss is logged in its own form, without the kicker's name or the distance.
  EXPECT_EQ(Summary(), "CHI FG/M Return 105/TD");
  const PlayerSeasonStats& r = League.SlotPlayerStats[GameStatSet][2][Returner];
  EXPECT_EQ(r.KickReturns, 1);
  EXPECT_EQ(r.KickReturnYards, 105);
  EXPECT_EQ(r.KickReturnTouchdowns, 1);
  EXPECT_EQ(KickerGame().FieldGoalsAttempted, 1);
}

TEST_F(FieldGoalPlayTest, ABlockStandsAsAnAttemptAndCreditsTheBlockerOnce) {
  // A block starts as a miss: the 1000 roll must fail first, then the roll out of 20 turns the
  // miss into a block.
  Missed();
  dice->answers[20] = 1;  // the miss is blocked
  placeKick = [] {
    Game.KickBlockerPlayer = Blocker;
    Game.KickBlockerName = "Wall";
  };
  RunFieldGoalPlay();
  EXPECT_EQ(Game.FieldGoalResult, "BK");
  EXPECT_EQ(Game.YardsGained, -11);  // 6 + RR(5) lost
  EXPECT_EQ(Summary(), "CHI FG blk/Wall");
  EXPECT_EQ(KickerGame().FieldGoalsAttempted, 1);
  EXPECT_EQ(KickerGame().FieldGoalsAttempted40s, 0);
  // The credit goes to two stat sets, and each must show exactly 1.
  EXPECT_EQ(League.SlotPlayerExtraStats[ReplayStatSet][2][Blocker].ExtraCountC, 1);
  EXPECT_EQ(League.SlotPlayerExtraStats[GameStatSet][2][Blocker].ExtraCountC, 1);
}

TEST_F(FieldGoalPlayTest, ABlockWipedOutByAnEnforcedPenaltyCreditsNobody) {
  Missed();
  dice->answers[20] = 1;
  dice->answers[300] = 1;  // the in-play flag
  Game.QuarterSecondsLeft = 900;
  placeKick = [] {
    Game.KickBlockerPlayer = Blocker;
    Game.KickBlockerName = "Wall";
  };
  // Replaces the empty stub from SetUp. The flag roll alone brings no penalty here; this hook
  // marks it as enforced, and that wipes out the block, the attempt and the blocker's credit.
  Engine.CheckPlayPenalties = [] { Game.PenaltyEnforced = "Y"; };
  RunFieldGoalPlay();
  // The result is cleared to blank, so it is trimmed before comparing.
  EXPECT_EQ(Trim(Game.FieldGoalResult), "");
  EXPECT_EQ(Summary(), "CHI Pen:DET");
  EXPECT_EQ(KickerGame().FieldGoalsAttempted, 0);
  EXPECT_EQ(League.SlotPlayerExtraStats[GameStatSet][2][Blocker].ExtraCountC, 0);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
}

TEST_F(FieldGoalPlayTest, AFakeGoesToTheScrimmageDriverWithoutAKick) {
  // The ending of the call picks the runner: HOLDER makes the side's holder, slot 4, the ball
  // carrier.
  Game.OffensePlayCall = "FAKERUN-HOLDER";
  RunFieldGoalPlay();
  EXPECT_EQ(scrimmagePlays, 1);
  EXPECT_EQ(Game.BallCarrier, Holder);
  EXPECT_EQ(Game.PlayCategory, 1);
  EXPECT_EQ(KickerGame().FieldGoalsAttempted, 0);
  for (int32_t n : dice->asked) EXPECT_NE(n, 1000) << "no kick is drawn";
}

TEST_F(FieldGoalPlayTest, AClockThatRunsOutBeforeTheSnapLogsNoPlay) {
  // The clock must be running for the runoff to count. Thirty seconds come off the five left, so
  // the quarter ends before the snap.
  Game.ClockStopped = "N";
  Game.QuarterSecondsLeft = 5;
  Game.PreSnapRunoff[0] = 30;
  Game.GameQuarter = 1;
  RunFieldGoalPlay();
  // Read by index, because Summary() looks at the current entry, which is no longer this one.
  EXPECT_EQ(RTrim(Game.PlayLog[2].Summary), "CHI No Play");  // the quarter's end is logged after it
  EXPECT_EQ(Game.NoSnapPlay, 1);
  EXPECT_EQ(KickerGame().FieldGoalsAttempted, 0);
  EXPECT_EQ(Game.TeamScore[1], 0);
}

TEST_F(FieldGoalPlayTest, AKickerHurtOnTheKickIsOutForTheGamesHisRealSeasonMissed) {
  // A fragile kicker who played 10 of his team's 16 real games; the late fourth-quarter roll
  // hurts him whatever the other checks said.
  League.SlotPlayerTraits[1][Kicker].Durability = 5;
  League.SlotPlayerStats[RealStatSet][1][Kicker].Games = 10;
  League.RealSeasonGames[1] = 16;
  League.PlayerShortNames[1][Kicker] = "Smith,J";
  Game.GameQuarter = 4;
  Game.QuarterSecondsLeft = 600;
  dice->answers[10000] = 1;
  Good();
  int applied = 0;
  // Checks at the moment of the call that the team and player indexes already point at the kicker;
  // the hook takes no arguments and could find him no other way.
  SpecialTeams.ApplyPlayerInjury = [&] {
    ++applied;
    EXPECT_EQ(League.CurrentTeamSlot, 1);
    EXPECT_EQ(League.CurrentPlayerIndex, Kicker);
  };
  RunFieldGoalPlay();
  EXPECT_EQ(Game.KickerInjuredOnKick, 1);
  EXPECT_EQ(Game.InjuredSide, 1);
  EXPECT_EQ(Game.InjuredSlot, Kicker);
  const int out = Game.InjuryGamesOut;
  // The count includes the present game and the texts below subtract it: 4 would read as this game
  // plus 3. A count of 1 would leave no further games to name.
  ASSERT_GT(out, 1);  // the real season's missed games, drawn with the highest roll
  EXPECT_EQ(Game.InjuryNarrationText, "Smith out this game plus " + std::to_string(out - 1) + " game(s).");
  EXPECT_EQ(KickerGame().GamesOut, out);
  EXPECT_EQ(League.SlotPlayerTraits[1][Kicker].InjuryKindLetter, "o");
  EXPECT_NE(Game.GameInjuryList.find("Smith(CHI-" + std::to_string(out - 1) + ")"), std::string::npos);
  ASSERT_EQ(Game.TeamInjuryReportCount[1], 1);
  EXPECT_EQ(Game.TeamInjuryReport[1][1].substr(25), "Out " + std::to_string(out - 1) + " Weeks");
  EXPECT_EQ(applied, 1);
}

TEST_F(FieldGoalPlayTest, InstantAndShownAttemptsMakeTheSameDraws) {
  auto play = [&](const char* instant, uint64_t seed) {
    SetUp();
    Game.InstantGame = instant;
    Game.YardsToGoal = 30;
    auto recording = std::make_shared<RecordingDice>(seed);
    // Must follow SetUp, which installs the fixture's own dice.
    SetDiceSource(recording);
    // The real narration step replaces the stub, so its draws are compared too and placeKick is
    // not run.
    SpecialTeams.BuildPlayNarration = BuildPlayNarration;  // the whole composition, kick included
    RunFieldGoalPlay();
    return std::make_pair(recording->asked, Game.FieldGoalResult);
  };
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    const auto instant = play("Y", seed);
    const auto shown = play("N", seed);
    // Compares the sizes of the rolls in order. A roll made in one mode alone would shift the rest
    // of the seeded sequence and could change the outcome of the kick.
    EXPECT_EQ(instant.first, shown.first) << seed;
    EXPECT_EQ(instant.second, shown.second) << seed;
    // Two empty lists would also be equal, so this proves that rolls were recorded at all.
    EXPECT_FALSE(instant.first.empty());
  }
}

}  // namespace
}  // namespace gv
