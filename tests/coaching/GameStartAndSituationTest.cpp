// The game start, the play clock and the game situation.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "coaching/GameSituation.h"
#include "coaching/GameStart.h"
#include "coaching/MadeCode.h"
#include "coaching/SequencerServices.h"
#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

TEST(StartGamePlaybox, HomeSideReceivesAfterBothRostersAreCounted) {
  std::vector<int> tallied;
  Sequencer.TallyTeamRoster = [&] { tallied.push_back(League.CurrentTeamSlot); };
  StartGamePlaybox();
  EXPECT_EQ(tallied, (std::vector<int>{1, 2}));
  EXPECT_EQ(Game.PlayboxState, "GAMESTART-1");
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(Game.DefenseSide, 1);

  Game.InternetHostActive = "Y";
  Game.InternetHostTeamSide = 1;
  StartGamePlaybox();
  EXPECT_EQ(Game.OffenseSide, 1);
  EXPECT_EQ(Game.DefenseSide, 2);

  // A scenario keeps what it set up.
  Game.ScenarioGameActive = "Y";
  Game.PlayboxState = "OFFENSE";
  tallied.clear();
  StartGamePlaybox();
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  EXPECT_TRUE(tallied.empty());
}

void ShownOffenseClock(int index, int seconds) {
  ProgramSettings.UsePlayClock = 1;
  ProgramSettings.OffensePlayClock = static_cast<int16_t>(index);
  Game.InstantGame = "N";
  Game.PlayboxState = "OFFENSE";
  Game.PlayClockSeconds = seconds;
}

TEST(PlayClock, OffenseClockKeepsCountingWithinItsLimit) {
  struct Case { int index, before, after; const char* caption; };
  for (const Case& c : {Case{20, 0, 25, " :25 "}, Case{3, 0, 8, " :08 "}, Case{20, 31, 25, " :25 "},
                        Case{20, 12, 12, " :12 "}, Case{20, 25, 25, " :25 "}, Case{20, 26, 25, " :25 "},
                        Case{175, 0, 180, " :180 "}}) {
    ShownOffenseClock(c.index, c.before);
    SetupPlayClock();
    EXPECT_EQ(Game.PlayClockSeconds, c.after) << c.index << " " << c.before;
    EXPECT_EQ(Game.PlayClockCaption, c.caption);
    EXPECT_TRUE(Game.PlayClockLabelVisible);
  }
}

TEST(PlayClock, DefenseClockAlwaysRestarts) {
  ProgramSettings.UsePlayClock = 1;
  ProgramSettings.DefensePlayClock = 15;
  Game.PlayboxState = "DEFENSE";
  Game.PlayClockSeconds = 12;
  SetupPlayClock();
  EXPECT_EQ(Game.PlayClockSeconds, 20);
  EXPECT_EQ(Game.DefenseCallStarted, 1);
}

TEST(PlayClock, NoClockAfterTouchdownTimeoutOrOutsideDecisions) {
  ShownOffenseClock(20, 12);
  Game.TouchdownScored = "Y";
  SetupPlayClock();
  EXPECT_FALSE(Game.PlayClockLabelVisible);
  EXPECT_EQ(Game.PlayClockSeconds, 12);

  ShownOffenseClock(20, 12);
  Game.TimeoutCalledThisSnap = "Y";
  SetupPlayClock();
  EXPECT_FALSE(Game.PlayClockLabelVisible);
  EXPECT_EQ(Game.PlayClockSeconds, 12);

  // A timeout call is noticed before the clock is decided.
  ShownOffenseClock(20, 12);
  Game.OffensePlayCall = "TIME-OFFENSE";
  SetupPlayClock();
  EXPECT_EQ(Game.TimeoutCalledThisSnap, "Y");
  EXPECT_FALSE(Game.PlayClockLabelVisible);

  ShownOffenseClock(20, 12);
  Game.InstantGame = "Y";
  SetupPlayClock();
  EXPECT_FALSE(Game.PlayClockLabelVisible);

  ShownOffenseClock(20, 12);
  Game.PlayboxState = "KICKOFF";
  SetupPlayClock();
  EXPECT_EQ(Game.PlayClockSeconds, 999);
  EXPECT_FALSE(Game.PlayClockLabelVisible);
}

TEST(PlayClock, InternetGamesFollowTheLeagueRule) {
  ShownOffenseClock(20, 0);
  Game.InternetClientActive = "Y";
  LeagueRules.PlayClock = 0;
  SetupPlayClock();
  EXPECT_EQ(Game.PlayClockInUse, "N");
  EXPECT_FALSE(Game.PlayClockLabelVisible);

  ShownOffenseClock(20, 0);
  ProgramSettings.UsePlayClock = 0;
  Game.InternetHostActive = "Y";
  LeagueRules.PlayClock = 1;
  LeagueRules.OffensePlayClock = 15;
  SetupPlayClock();
  EXPECT_EQ(Game.PlayClockSeconds, 20);
}

// Answers every draw with the same uniform value.
class SameDraws final : public DiceSource {
 public:
  explicit SameDraws(double u) : u_(u) {}
  double Uniform() override { return u_; }

 private:
  double u_;
};

struct DiceInstall {
  explicit DiceInstall(double u) { SetDiceSource(std::make_shared<SameDraws>(u)); }
  ~DiceInstall() { SetDiceSource(nullptr); }
};

void Situation(int quarter, int seconds, int offensePoints, int defensePoints) {
  Session.GameSessionActive = "Y";
  League.SlotTeam[2].SeasonYear = 1990;
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  Game.GameQuarter = quarter;
  Game.QuarterSecondsLeft = seconds;
  Game.TeamScore[2] = offensePoints;
  Game.TeamScore[1] = defensePoints;
  Game.YardsToGoal = 50;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.TimeoutsLeft[2] = 3;
  LeagueRules.QuarterMinutes = 15;
}

// A made code must be the very code the word would make: same bytes over the whole room
// (the padding is compared too, since codes compare and are written whole), whatever the
// code held before, for the empty word, a short one and one that fills the room.
template <CodeWord Word>
void ExpectMadeLikeAssigned(std::string_view word, std::string_view before) {
  GameCode assigned(before), made(before);
  assigned = word;
  made = MadeCode<Word>;
  EXPECT_EQ(std::memcmp(&assigned, &made, sizeof(GameCode)), 0) << word << " over " << before;
  EXPECT_EQ(made.size(), word.size());
  EXPECT_EQ(made.view(), word);
  EXPECT_TRUE(made == assigned);
}

TEST(MadeCode, SameBytesAsTheAssignedWord) {
  for (std::string_view before : {"", "N", "MUST-PASS", "EXTRAPOINTOFFENSE", "ABCDEFGHIJKLMNOPQRSTUV"}) {
    ExpectMadeLikeAssigned<"">("", before);
    ExpectMadeLikeAssigned<"Y">("Y", before);
    ExpectMadeLikeAssigned<"PASS+">("PASS+", before);
    ExpectMadeLikeAssigned<"OFFENSE-AUDIBLE">("OFFENSE-AUDIBLE", before);
    // 21 and 22 letters: one below the room and the whole room.
    ExpectMadeLikeAssigned<"ABCDEFGHIJKLMNOPQRSTU">("ABCDEFGHIJKLMNOPQRSTU", before);
    ExpectMadeLikeAssigned<"ZYXWVUTSRQPONMLKJIHGFE">("ZYXWVUTSRQPONMLKJIHGFE", before);
  }
  static_assert(sizeof("ZYXWVUTSRQPONMLKJIHGFE") - 1 == GameCode::Capacity);
}

// The situation sets its flags from made codes: the flags read back as the words.
TEST(MadeCode, SituationFlagsReadAsTheirWords) {
  SeedRandom(7);
  const GameCode y("Y"), n("N");
  Situation(4, 100, 40, 0);
  SetGameSituation();
  EXPECT_EQ(std::memcmp(&Game.BlowoutFlag, &y, sizeof(GameCode)), 0);
  EXPECT_EQ(std::memcmp(&Game.CloseGameLate, &n, sizeof(GameCode)), 0);
  Situation(4, 100, 10, 12);
  SetGameSituation();
  EXPECT_EQ(std::memcmp(&Game.CloseGameLate, &y, sizeof(GameCode)), 0);
  EXPECT_EQ(std::memcmp(&Game.BlowoutFlag, &n, sizeof(GameCode)), 0);
  Session.GameSessionActive = "N";
  SetGameSituation();
  EXPECT_EQ(std::memcmp(&Game.CloseGameLate, &n, sizeof(GameCode)), 0);
}

TEST(GameSituation, LateBlowoutWhateverTheRolls) {
  for (double u : {0.0, 0.3, 0.7, 0.999}) {
    DiceInstall dice(u);
    Situation(4, 120, 7, 40);
    SetGameSituation();
    EXPECT_EQ(Game.PlayUrgency, "RUN+") << u;
    EXPECT_EQ(Game.SituationLevel, 4);
    EXPECT_EQ(Game.ScoreBucket, 5);
    EXPECT_EQ(Game.TimeBucket, 5);
    EXPECT_EQ(Game.GameSecondsLeft, 120);
    EXPECT_EQ(Game.SecondsLeftInHalf, 901);
    EXPECT_EQ(Game.BlowoutFlag, "Y");
    EXPECT_EQ(Game.CrunchTime, 0);
    EXPECT_EQ(Game.ScoreMargin, -33);
  }
}

TEST(GameSituation, CrunchTimeGrowsWithTheTwoPointRule) {
  DiceInstall dice(0.5);
  struct Case { int twoPoint, crunch; };
  for (const Case& c : {Case{0, 0}, Case{1, 1}}) {
    LeagueRules.TwoPointConversion = static_cast<uint8_t>(c.twoPoint);
    Situation(4, 100, 10, 26);
    SetGameSituation();
    EXPECT_EQ(Game.BlowoutFlag, "N");
    EXPECT_EQ(Game.CrunchTime, c.crunch) << c.twoPoint;
  }
}

TEST(GameSituation, TimeBucketsAtTheirLimits) {
  DiceInstall dice(0.5);
  struct Case { int quarter, seconds, bucket; };
  for (const Case& c : {Case{1, 900, 0}, Case{2, 181, 0}, Case{2, 180, 1}, Case{3, 100, 2}, Case{4, 361, 3},
                        Case{4, 360, 4}, Case{4, 181, 4}, Case{4, 180, 5}, Case{4, 61, 5}, Case{4, 60, 6},
                        Case{5, 500, 7}}) {
    Situation(c.quarter, c.seconds, 0, 0);
    SetGameSituation();
    EXPECT_EQ(Game.TimeBucket, c.bucket) << c.quarter << " " << c.seconds;
  }
}

TEST(GameSituation, ScoreBucketsAndTheKeptBucket) {
  DiceInstall dice(0.5);
  struct Case { int margin, bucket; };
  for (const Case& c : {Case{0, 0}, Case{-1, 1}, Case{-3, 1}, Case{-4, 2}, Case{-22, 5}, Case{-99, 5},
                        Case{1, 6}, Case{7, 7}, Case{8, 8}, Case{21, 9}, Case{22, 10}, Case{99, 10}}) {
    Situation(1, 900, c.margin > 0 ? c.margin : 0, c.margin < 0 ? -c.margin : 0);
    SetGameSituation();
    EXPECT_EQ(Game.ScoreBucket, c.bucket) << c.margin;
  }
  for (int margin : {100, -100}) {
    Game.ScoreBucket = 8;
    Situation(1, 900, margin > 0 ? margin : 0, margin < 0 ? -margin : 0);
    SetGameSituation();
    EXPECT_EQ(Game.ScoreBucket, 8) << margin;
  }
}

TEST(GameSituation, OutsideAGameNoBlowoutOrCloseGame) {
  DiceInstall dice(0.5);
  Situation(4, 100, 0, 40);
  Session.GameSessionActive = "N";
  SetGameSituation();
  EXPECT_EQ(Game.BlowoutFlag, "N");
  EXPECT_EQ(Game.CloseGameLate, "N");
  // A negative distance keeps the previous bucket.
  Game.ToGoBucket = 3;
  Game.YardsToGo = -2;
  SetGameSituation();
  EXPECT_EQ(Game.ToGoBucket, 3);
}

TEST(GameSituation, EarlyEraSoftensThePassingUrgency) {
  // Trailing by 10 with 50 seconds left must pass; a 1931 coach softens it on R(2) = 1.
  Situation(4, 50, 0, 10);
  League.SlotTeam[2].SeasonYear = 1931;
  {
    DiceInstall dice(0.0);  // every roll 1
    SetGameSituation();
    EXPECT_EQ(Game.PlayUrgency, "PASS++");
    EXPECT_EQ(Game.SituationLevel, 1);
  }
  {
    DiceInstall dice(0.999);  // R(10) + 1930 = 1940 still reaches 1931; R(2) = 2 keeps it
    SetGameSituation();
    EXPECT_EQ(Game.PlayUrgency, "MUST-PASS");
  }
}

}  // namespace
}  // namespace gv
