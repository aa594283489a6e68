/*
 * Exercises two steps of the game: BuildTeamLineups, which turns the positions and roles stored
 * with each player into lineups per formation, and SelectPlayFormations, which settles formations,
 * backfield set and coverage for a snap. The tests write straight into the shared globals League,
 * Game, Session and LeagueRules, call one of the two functions without arguments and read the
 * result back from the same globals. The fixtures set a handful of fields and leave the others at
 * their defaults, so a test states just what differs from an idle, all-zero program. Parameterized
 * suites carry the rules that depend on numbers, with one row for each side of a limit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/SessionFlags.h"
#include "program/ProgramState.h"

namespace gv {
namespace {

// Slot and team number differ on purpose: rosters, depth charts and lineups are indexed by the
// slot, while game plans are indexed by the team number.
constexpr int Slot = 1;
constexpr int Team = 7;

class BuildTeamLineupsTest : public testing::Test {
 protected:
  // One test also calls this by hand, because ResetProgramState wipes the slot binding made here.
  void SetUp() override {
    League.CurrentTeamSlot = Slot;
    League.SlotTeamNumber[Slot] = Team;
  }

  // A healthy player of the team, free to play every game of the season.
  static void AddPlayer(int p) {
    // The team number is what puts a record on the roster; records marked 0 or 255 are passed over
    // by the build.
    League.SlotPlayerIds[Slot][p].TeamNumber = Team;
    // With no results recorded the next game is number 1, so this window has to start at 1 for the
    // player to count as available in a session.
    League.SlotPlayerUsage[Slot][p].FirstGameAvailable = 1;
    League.SlotPlayerUsage[Slot][p].LastGameAvailable = 99;
  }
  // Depth charts map player and formation to a position, and the lineups below hold the inverse,
  // formation and position to player. The reference lets a test both store a position and see
  // whether the build rewrote it.
  static uint8_t& Offense(int p, int f) { return League.DepthCharts[Slot][p][f]; }
  static uint8_t& Defense(int p, int f) { return League.DefenseDepthCharts[Slot][p][f]; }
  static int OffenseAt(int f, int k) { return League.OffenseLineups[Slot][f][k]; }
  static int DefenseAt(int f, int k) { return League.DefenseLineups[Slot][f][k]; }

  // Resets PlayoffGame to "N", so a playoff test has to set its own value after this call.
  static void StartGame(const char* type) {
    Session.GameSessionActive = "Y";
    Session.GameType = type;
    Session.PlayoffGame = "N";
  }
  // All three counts add up to the games played; the game about to start is that sum plus one.
  static void SetGamesPlayed(int wins, int losses, int ties) {
    League.SlotTeam[Slot].Wins = static_cast<uint8_t>(wins);
    League.SlotTeam[Slot].Losses = static_cast<uint8_t>(losses);
    League.SlotTeam[Slot].Ties = static_cast<uint8_t>(ties);
  }
};

// ---- Positions into lineups ----

TEST_F(BuildTeamLineupsTest, OfTwoPlayersWithTheSamePositionTheHigherRosterSlotTakesIt) {
  // Both players claim the same place on each side of the ball: formation 4 slot 3 and formation 9
  // slot 10. One place can hold one player, so the lineup and the depth chart of player 12
  // disagree after the build.
  AddPlayer(12);
  AddPlayer(40);
  Offense(12, 4) = 3;
  Offense(40, 4) = 3;
  Defense(12, 9) = 10;
  Defense(40, 9) = 10;
  BuildTeamLineups();
  EXPECT_EQ(OffenseAt(4, 3), 40);
  EXPECT_EQ(DefenseAt(9, 10), 40);
  // The player who lost the slot keeps his stored position.
  EXPECT_EQ(Offense(12, 4), 3);
}

// Formations 13 and 16 are the last of offence and defence, and slot 11 is the last place, so a
// loop that stops one short fails here.
TEST_F(BuildTeamLineupsTest, EveryFormationIsFilledFromEachPlayersOwnPositions) {
  AddPlayer(5);
  Offense(5, 1) = 8;
  Offense(5, 13) = 9;
  Defense(5, 16) = 2;
  Defense(5, 3) = 11;
  BuildTeamLineups();
  EXPECT_EQ(OffenseAt(1, 8), 5);
  EXPECT_EQ(OffenseAt(13, 9), 5);
  EXPECT_EQ(DefenseAt(16, 2), 5);
  EXPECT_EQ(DefenseAt(3, 11), 5);
  EXPECT_EQ(OffenseAt(2, 8), 5);  // the line gap of formation 2 takes him too
}

// 12 is the first value past the eleven places and 200 lies far beyond. Both are set back to 0 in
// the depth chart itself, so a later build no longer meets them. The loop over every slot also
// rules out that the value was clamped to 11.
TEST_F(BuildTeamLineupsTest, APositionBeyondTheElevenSlotsIsDroppedAndPlacesNobody) {
  AddPlayer(3);
  Offense(3, 4) = 12;
  Defense(3, 5) = 200;
  BuildTeamLineups();
  EXPECT_EQ(Offense(3, 4), 0);
  EXPECT_EQ(Defense(3, 5), 0);
  for (int k = 1; k <= 11; ++k) {
    EXPECT_EQ(OffenseAt(4, k), 0);
    EXPECT_EQ(DefenseAt(5, k), 0);
  }
}

// Player 55 is not on the roster here, so the build has no reason to write him and a 0 can come
// only from clearing. The 9 in slot 2 shows that the clearing stops at the current team slot.
TEST_F(BuildTeamLineupsTest, EarlierLineupsAndRolesAreClearedBeforeTheRebuild) {
  League.OffenseLineups[Slot][4][3] = 55;  // nobody of the team has these places any more
  League.DefenseLineups[Slot][16][11] = 55;
  League.Punter[Slot] = 55;
  League.SpecialTeamsGunners[Slot][2] = 55;
  League.OffenseLineups[2][4][3] = 9;  // another slot's lineups stay
  BuildTeamLineups();
  EXPECT_EQ(OffenseAt(4, 3), 0);
  EXPECT_EQ(DefenseAt(16, 11), 0);
  EXPECT_EQ(League.Punter[Slot], 0);
  EXPECT_EQ(League.SpecialTeamsGunners[Slot][2], 0);
  EXPECT_EQ(League.OffenseLineups[2][4][3], 9);
}

TEST_F(BuildTeamLineupsTest, NothingChangesWhileALeagueToolRewritesAllTeams) {
  AddPlayer(5);
  Offense(5, 4) = 3;
  // 60 is neither the 5 that a build would place nor the 0 that clearing would leave, so keeping
  // it proves that the early return comes before both steps.
  League.OffenseLineups[Slot][4][3] = 60;
  Session.BulkTeamEditRunning = 1;
  BuildTeamLineups();
  EXPECT_EQ(OffenseAt(4, 3), 60);
}

// ---- Who is left out ----

TEST_F(BuildTeamLineupsTest, RecordsNotOnTheRosterAreNeverPlaced) {
  // Both marks mean that the record belongs to nobody on this team. The record still carries
  // positions and a role, as leftovers might, and the team number alone has to keep it out.
  for (int mark : {0, 255}) {
    League.SlotPlayerIds[Slot][8].TeamNumber = static_cast<uint8_t>(mark);
    Offense(8, 4) = 3;
    Defense(8, 1) = 1;
    League.SlotPlayerIds[Slot][8].PunterRole = 1;
    BuildTeamLineups();
    EXPECT_EQ(OffenseAt(4, 3), 0) << mark;
    EXPECT_EQ(DefenseAt(1, 1), 0) << mark;
    EXPECT_EQ(League.Punter[Slot], 0) << mark;
  }
}

struct UnfitCase {
  // Why becomes the suffix of the generated test name, where GoogleTest accepts only letters,
  // digits and underscores. Make applies one reason to the given roster slot.
  const char* Why;
  std::function<void(int)> Make;
};

class LeftOutDuringAGame : public BuildTeamLineupsTest,
                           public testing::WithParamInterface<UnfitCase> {};

// The same data is built twice. The first pass proves that the reason alone does not keep the
// player out; the second differs only by the running session, and must also clear the places that
// the first pass filled.
TEST_P(LeftOutDuringAGame, OnlyDuringAGameSession) {
  constexpr int starter = 21;
  AddPlayer(starter);
  Offense(starter, 4) = 3;
  Defense(starter, 2) = 4;
  League.SlotPlayerIds[Slot][starter].PlaceKickerRole = 1;
  GetParam().Make(starter);

  BuildTeamLineups();  // outside a session he plays
  EXPECT_EQ(OffenseAt(4, 3), starter);
  EXPECT_EQ(DefenseAt(2, 4), starter);
  EXPECT_EQ(League.FieldGoalKicker[Slot], starter);

  StartGame("L");
  BuildTeamLineups();
  EXPECT_EQ(OffenseAt(4, 3), 0);
  EXPECT_EQ(DefenseAt(2, 4), 0);
  EXPECT_EQ(League.FieldGoalKicker[Slot], 0);
}

// Each case touches a single field, so every reason has to be sufficient by itself for offence,
// defence and kicking roles alike.
INSTANTIATE_TEST_SUITE_P(
    Reasons, LeftOutDuringAGame,
    testing::Values(
        UnfitCase{"Injured", [](int p) { League.SlotPlayerIds[Slot][p].CurrentInjury = 1; }},
        UnfitCase{"Inactive", [](int p) { League.SlotPlayerIds[Slot][p].Active = 99; }},
        UnfitCase{"ScheduledOff", [](int p) { League.ScheduledOffThisGame[Slot][p] = 1; }},
        UnfitCase{"Resting", [](int p) { League.RestPlaysLeft[Slot][p] = 2; }},
        UnfitCase{"EmergencyOnly",
                  [](int p) { League.SlotPlayerUsage[Slot][p].OnlyPlayInEmergencies = 1; }}),
    [](const testing::TestParamInfo<UnfitCase>& info) { return std::string(info.param.Why); });

TEST_F(BuildTeamLineupsTest, ARestingPlayerPutBackInByTheUserPlays) {
  AddPlayer(21);
  Offense(21, 4) = 3;
  // Rest plays left would keep him out during a session, as the Resting case shows. The forced-in
  // flag, kept in Game under the same slot and player, outweighs them.
  League.RestPlaysLeft[Slot][21] = 3;
  Game.RestingPlayerForcedIn[Slot][21] = 1;
  StartGame("L");
  BuildTeamLineups();
  EXPECT_EQ(OffenseAt(4, 3), 21);
}

TEST_F(BuildTeamLineupsTest, WhileRosterToolsAreAppliedAnInactivePlayerStaysOnOffenseOnly) {
  AddPlayer(21);
  Offense(21, 4) = 3;
  Defense(21, 2) = 4;
  League.SlotPlayerIds[Slot][21].PunterRole = 1;
  League.SlotPlayerIds[Slot][21].Active = 99;
  // This flag lifts the inactive check for offence alone; the defensive place and the punter role
  // stay empty for the same player in the same build.
  Session.ApplyingRosterTools = 1;
  StartGame("L");
  BuildTeamLineups();
  EXPECT_EQ(OffenseAt(4, 3), 21);
  EXPECT_EQ(DefenseAt(2, 4), 0);
  EXPECT_EQ(League.Punter[Slot], 0);
}

struct WindowCase {
  const char* GameType;
  const char* Playoff;
  // GamesPlayed counts finished games, so a value of 5 means that game 6 is being played. Offence
  // and defence have separate results because exhibitions treat them differently.
  int GamesPlayed;
  bool OnOffense, OnDefense;
};

class GamesWindow : public BuildTeamLineupsTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(GamesWindow, PlayerWithGamesThreeToSix) {
  const WindowCase& c = GetParam();
  AddPlayer(30);
  League.SlotPlayerUsage[Slot][30].FirstGameAvailable = 3;
  League.SlotPlayerUsage[Slot][30].LastGameAvailable = 6;
  League.SlotPlayerIds[Slot][30].PunterRole = 1;
  Offense(30, 4) = 3;
  Defense(30, 2) = 4;
  // Spreads the total over wins, losses and ties without changing it: 6 becomes 3, 2 and 1, and 5
  // becomes 3, 1 and 1. A count that forgot ties would take the first case for game 6, inside the
  // window, and fail.
  SetGamesPlayed(c.GamesPlayed - c.GamesPlayed / 2, c.GamesPlayed / 2 - c.GamesPlayed / 4,
                 c.GamesPlayed / 4);
  StartGame(c.GameType);
  // Has to follow StartGame, which writes "N" here.
  Session.PlayoffGame = c.Playoff;
  BuildTeamLineups();
  EXPECT_EQ(OffenseAt(4, 3) == 30, c.OnOffense);
  EXPECT_EQ(DefenseAt(2, 4) == 30, c.OnDefense);
  EXPECT_EQ(League.Punter[Slot], 30);  // the kicking roles do not look at the window
}

// The window includes both of its ends: games 3 and 6 are allowed, 2 and 7 are not.
INSTANTIATE_TEST_SUITE_P(
    Cases, GamesWindow,
    testing::Values(WindowCase{"L", "N", 6, false, false},  // game 7: past his last game
                    WindowCase{"L", "N", 5, true, true},    // game 6: his last game
                    WindowCase{"L", "N", 2, true, true},    // game 3: his first game
                    WindowCase{"L", "N", 1, false, false},  // game 2: before his first
                    WindowCase{"E", "N", 6, true, false},   // exhibitions spare only the offence
                    WindowCase{"L", "Y", 6, true, true}));  // playoffs spare both

TEST_F(BuildTeamLineupsTest, TheGamesWindowCountsOnlyDuringAGameSession) {
  AddPlayer(30);
  League.SlotPlayerUsage[Slot][30].FirstGameAvailable = 3;
  League.SlotPlayerUsage[Slot][30].LastGameAvailable = 6;
  Offense(30, 4) = 3;
  // Ten wins make the next game number 11, well past 6, yet he is placed because no session was
  // started.
  SetGamesPlayed(10, 0, 0);
  BuildTeamLineups();
  EXPECT_EQ(OffenseAt(4, 3), 30);
}

// ---- Quarterback usage of a computer-coached side ----

struct UsageCase {
  const char* Why;
  // ReplayAttempts are the passes thrown in the replayed season, RealAttempts those of the real
  // one, and TargetAttempts the base figure from his ratings.
  int UsageLevel, ReplayAttempts, TargetAttempts, RealAttempts;
  bool KeptOut;
};

class QuarterbackUsage : public BuildTeamLineupsTest,
                         public testing::WithParamInterface<UsageCase> {
 protected:
  static void AddQuarterback(const UsageCase& c) {
    AddPlayer(2);
    // Slot 6 is the quarterback's place. Storing it for all 13 formations lets the test check that
    // each of them is emptied, not just the first.
    for (int f = 1; f <= 13; ++f) Offense(2, f) = 6;
    League.PasserUsageLevel[Slot][2] = static_cast<uint8_t>(c.UsageLevel);
    League.SlotPlayerStats[ReplayStatSet][Slot][2].PassAttempts = static_cast<int16_t>(c.ReplayAttempts);
    League.SlotPlayerStats[RealStatSet][Slot][2].PassAttempts = static_cast<int16_t>(c.RealAttempts);
    League.SlotPlayerRatings[Slot][2].PassAttemptsBase = static_cast<int16_t>(c.TargetAttempts);
  }
};

TEST_P(QuarterbackUsage, ComputerCoachInALeagueGame) {
  const UsageCase& c = GetParam();
  AddQuarterback(c);
  StartGame("L");
  Session.CoachType[Slot] = "C";
  BuildTeamLineups();
  for (int f = 1; f <= 13; ++f) {
    EXPECT_EQ(OffenseAt(f, 6), c.KeptOut ? 0 : 2) << f;
    // Keeping him out also zeroes his stored positions. That goes further than losing a contested
    // place, which leaves the depth chart alone.
    EXPECT_EQ(Offense(2, f), c.KeptOut ? 0 : 6) << f;
  }
}

// A usage level of 1 is enough without any statistics. Otherwise 150 attempts against 120 real
// ones are too many, as 120 plus five percent plus ten is 136, while 134 real ones give 150.7 and
// he stays. A target of 151, not yet reached, keeps him in although he is far above his 100 real
// attempts, and 99 attempts are too few for the comparison to matter.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuarterbackUsage,
    testing::Values(UsageCase{"FlaggedByUsageCode", 1, 0, 0, 0, true},
                    UsageCase{"WellPastHisSeason", 0, 150, 140, 120, true},
                    UsageCase{"WithinFivePercentAndTen", 0, 150, 140, 134, false},
                    UsageCase{"BelowHisTargetSeason", 0, 150, 151, 100, false},
                    UsageCase{"FewerThanAHundredAttempts", 0, 99, 0, 0, false}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.Why); });

TEST_F(BuildTeamLineupsTest, QuarterbackUsageIsCheckedOnlyForAComputerCoachInALeagueGame) {
  struct Case {
    const char* GameType;
    const char* Coach;
    bool InSession;
  };
  // Each case breaks exactly one of the three conditions: computer coach, league game, running
  // session. The state is wiped between cases so that no lineup or stored position carries over.
  for (const Case& c : {Case{"L", "H", true}, Case{"E", "C", true}, Case{"L", "C", false}}) {
    ResetProgramState();
    SetUp();
    AddPlayer(2);
    Offense(2, 1) = 6;
    League.PasserUsageLevel[Slot][2] = 2;
    StartGame(c.GameType);
    // StartGame always opens the session, so the case without one has to undo that afterwards.
    if (!c.InSession) Session.GameSessionActive = "N";
    Session.CoachType[Slot] = c.Coach;
    BuildTeamLineups();
    EXPECT_EQ(OffenseAt(1, 6), 2) << c.GameType << c.Coach << c.InSession;
  }
}

TEST_F(BuildTeamLineupsTest, AnOverusedQuarterbackLeavesTheFormationsAlreadyFilledToo) {
  // He lines up as a receiver in formation 1 and at quarterback from formation 2 on.
  AddPlayer(2);
  // Formation 1 does not show him as a quarterback, so he can already be placed there when
  // formation 2 reveals him. Removing him therefore has to reach back to earlier formations.
  Offense(2, 1) = 3;
  Offense(2, 2) = 6;
  Offense(2, 3) = 6;
  League.PasserUsageLevel[Slot][2] = 1;
  StartGame("L");
  Session.CoachType[Slot] = "C";
  BuildTeamLineups();
  // Checks every place, because a receiver of formation 1 can also be lent to other formations; he
  // must not return by that route.
  for (int f = 1; f <= 13; ++f)
    for (int k = 1; k <= 11; ++k) EXPECT_NE(OffenseAt(f, k), 2) << f << "/" << k;
  EXPECT_EQ(Offense(2, 1), 0);
}

// ---- Gaps filled from formation 1 ----

TEST_F(BuildTeamLineupsTest, AFormationOneTackleWithoutAPlaceInFormationNineFillsItsEmptySlot) {
  // A copied lineman also gets the position written to his depth chart, so the next build finds it
  // as his own. Receivers lent from formation 1 are treated differently and keep a stored 0.
  AddPlayer(70);
  Offense(70, 1) = 7;
  BuildTeamLineups();
  EXPECT_EQ(OffenseAt(9, 7), 70);
  EXPECT_EQ(Offense(70, 9), 7);
  // Formation 13 is left as it is.
  EXPECT_EQ(OffenseAt(13, 7), 0);
}

// Two conditions guard each copy: the target slot must be empty, and the player must have no place
// in that formation. The second keeps tackle 70 from standing in both slot 5 and slot 7 of
// formation 5.
TEST_F(BuildTeamLineupsTest, OffensiveGapsAreNotFilledOverAStarterOrAPlayerPlacedElsewhere) {
  AddPlayer(70);
  AddPlayer(71);
  AddPlayer(25);
  Offense(70, 1) = 7;
  Offense(71, 9) = 7;   // formation 9 has its own tackle
  Offense(70, 5) = 5;   // in formation 5 the tackle lines up elsewhere
  Offense(25, 1) = 1;   // a back of formation 1: backs and receivers are not copied
  BuildTeamLineups();
  EXPECT_EQ(OffenseAt(9, 7), 71);
  EXPECT_EQ(Offense(70, 9), 0);
  EXPECT_EQ(OffenseAt(5, 7), 0);
  EXPECT_EQ(OffenseAt(5, 5), 70);
  EXPECT_EQ(OffenseAt(4, 1), 0);
}

TEST_F(BuildTeamLineupsTest, FormationOnesReceiversFillTheReceiverSlotsOfItsFlexPersonnel) {
  // Formation 1 plays as formation 4 (one back, three receivers): its first two receivers
  // stand in slots 2 and 3.
  League.GamePlans[Team].OffenseFormationChoices[1] = 4;
  AddPlayer(80);
  AddPlayer(81);
  AddPlayer(88);
  Offense(80, 1) = 2;
  Offense(81, 1) = 3;
  Offense(88, 6) = 3;  // formation 6 has its own second receiver
  // His place at slot 4 blocks the copy into slot 3, which stays empty rather than listing him
  // twice.
  Offense(81, 9) = 4;  // and in formation 9 the second receiver is already in the lineup
  BuildTeamLineups();
  // Formation 8 (no back): receiver slots 1 and 2.
  EXPECT_EQ(OffenseAt(8, 1), 80);
  EXPECT_EQ(OffenseAt(8, 2), 81);
  // Formation 6 (one back): slot 2 filled, slot 3 kept.
  EXPECT_EQ(OffenseAt(6, 2), 80);
  EXPECT_EQ(OffenseAt(6, 3), 88);
  // Formation 9 (one back, two receivers): 81 is already there at slot 4.
  EXPECT_EQ(OffenseAt(9, 2), 80);
  EXPECT_EQ(OffenseAt(9, 3), 0);
  // Formation 10 (one receiver) and formation 12 (one receiver) are left alone.
  EXPECT_EQ(OffenseAt(10, 3), 0);
  EXPECT_EQ(OffenseAt(12, 4), 0);
  // The stand-ins keep their stored positions.
  EXPECT_EQ(Offense(80, 8), 0);
}

// With choice 0, formation 1 is read by its own layout, where the first two receivers stand in
// slots 3 and 4. They land in slots 1 and 2 of formation 7, which has no back.
TEST_F(BuildTeamLineupsTest, WithoutAFlexChoiceFormationOneKeepsItsOwnReceiverSlots) {
  AddPlayer(80);
  AddPlayer(81);
  Offense(80, 1) = 3;
  Offense(81, 1) = 4;
  BuildTeamLineups();
  EXPECT_EQ(OffenseAt(7, 1), 80);  // formation 7: no back
  EXPECT_EQ(OffenseAt(7, 2), 81);
}

TEST_F(BuildTeamLineupsTest, AFlexPersonnelWithOneReceiverLendsNoReceivers) {
  League.GamePlans[Team].OffenseFormationChoices[1] = 12;  // full house
  AddPlayer(80);
  // Slot 4 is the single receiver place of the full house. One receiver is not enough to lend, so
  // all five slots checked below stay empty.
  Offense(80, 1) = 4;
  BuildTeamLineups();
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(OffenseAt(8, k), 0) << k;
}

// The target slots follow from the counts of the formation: linemen come first, then linebackers,
// then backs. In the 2-4 the linebackers fill 3 to 6, so the outer ones are 3 and 6 and the
// corners follow at 7 and 8. In the 4-4 they fill 5 to 8, which moves player 57 from slot 7 to 8.
TEST_F(BuildTeamLineupsTest, DefensiveGapsTakeTheFormationOneFrontLinebackersAndCorners) {
  // Formation 1 (4-3): ends 1, 2, tackle 3, outside linebackers 5 and 7, corners 8 and 9.
  const int front[] = {0, 41, 42, 43};
  // k is both the slot number and the index into front, whose element 0 is filler.
  for (int k = 1; k <= 3; ++k) {
    AddPlayer(front[k]);
    Defense(front[k], 1) = static_cast<uint8_t>(k);
  }
  AddPlayer(55);
  Defense(55, 1) = 5;
  AddPlayer(57);
  Defense(57, 1) = 7;
  AddPlayer(21);
  Defense(21, 1) = 8;
  AddPlayer(22);
  Defense(22, 1) = 9;
  BuildTeamLineups();

  // 4-4 stack: front and both outside linebackers; three backs take no corner.
  EXPECT_EQ(DefenseAt(11, 1), 41);
  EXPECT_EQ(DefenseAt(11, 3), 43);
  EXPECT_EQ(DefenseAt(11, 5), 55);
  EXPECT_EQ(DefenseAt(11, 8), 57);
  EXPECT_EQ(DefenseAt(11, 9), 0);
  // The depth chart receives the slot of the new formation, 8, and not the 7 he has in formation
  // 1.
  EXPECT_EQ(Defense(57, 11), 8);
  // 3-2 dime: front and corners, two linebackers take nobody.
  EXPECT_EQ(DefenseAt(8, 2), 42);
  EXPECT_EQ(DefenseAt(8, 4), 0);
  EXPECT_EQ(DefenseAt(8, 6), 21);
  EXPECT_EQ(DefenseAt(8, 7), 22);
  EXPECT_EQ(Defense(22, 8), 7);
  // 2-4 nickel: no front copies behind a two-man line; linebackers 3 and 6, corners 7 and 8.
  EXPECT_EQ(DefenseAt(7, 1), 0);
  EXPECT_EQ(DefenseAt(7, 3), 55);
  EXPECT_EQ(DefenseAt(7, 6), 57);
  EXPECT_EQ(DefenseAt(7, 7), 21);
  EXPECT_EQ(DefenseAt(7, 8), 22);
  // Formation 16 is left as it is.
  EXPECT_EQ(DefenseAt(16, 1), 0);
}

// The same two guards as on offence: end 41 neither displaces 90 in formation 5 nor gets a second
// place in formation 3, whose slot 1 stays empty.
TEST_F(BuildTeamLineupsTest, DefensiveGapsSkipAFilledSlotAndAPlayerPlacedElsewhere) {
  AddPlayer(41);
  Defense(41, 1) = 1;
  AddPlayer(90);
  Defense(90, 5) = 1;  // formation 5 has its own end
  Defense(41, 3) = 9;  // in formation 3 the end plays elsewhere
  BuildTeamLineups();
  EXPECT_EQ(DefenseAt(5, 1), 90);
  EXPECT_EQ(DefenseAt(3, 1), 0);
  EXPECT_EQ(DefenseAt(3, 9), 41);
}

// ---- Special teams ----

TEST_F(BuildTeamLineupsTest, SpecialTeamRolesComeFromThePlayersFlags) {
  // The flags are spread over three record tables: ids, usage and traits. One player may hold
  // several roles, as 3 does with all three kicks.
  for (int p : {3, 4, 5, 6}) AddPlayer(p);
  League.SlotPlayerIds[Slot][3].PlaceKickerRole = 1;
  League.SlotPlayerIds[Slot][3].KickoffRole = 1;
  League.SlotPlayerUsage[Slot][3].ExtraPointKickerRole = 1;
  League.SlotPlayerIds[Slot][4].PunterRole = 1;
  League.SlotPlayerIds[Slot][4].HolderRole = 1;
  League.SlotPlayerIds[Slot][5].PuntReturnerRole = 1;
  // For kick returners and gunners the stored number picks the place, so this 2 puts player 5 in
  // the second one. A place that no player names stays 0.
  League.SlotPlayerIds[Slot][5].KickReturnerRole = 2;
  League.SlotPlayerTraits[Slot][6].SecondPuntReturnerRole = 1;
  League.SlotPlayerIds[Slot][6].KickReturnerRole = 3;
  League.SlotPlayerIds[Slot][6].LongSnapperRole = 1;
  League.SlotPlayerUsage[Slot][6].GunnerNumber = 1;
  League.SlotPlayerUsage[Slot][5].GunnerNumber = 3;
  League.SlotPlayerIds[Slot][4].LongSnapper = 1;  // able to snap is not the team's snapper
  BuildTeamLineups();
  EXPECT_EQ(League.FieldGoalKicker[Slot], 3);
  EXPECT_EQ(League.KickoffKicker[Slot], 3);
  EXPECT_EQ(League.ExtraPointKicker[Slot], 3);
  EXPECT_EQ(League.Punter[Slot], 4);
  EXPECT_EQ(League.HolderPlayer[Slot], 4);
  EXPECT_EQ(League.PuntReturner1[Slot], 5);
  EXPECT_EQ(League.PuntReturner2[Slot], 6);
  EXPECT_EQ(League.LongSnapperPlayer[Slot], 6);
  EXPECT_EQ(League.KickReturners[Slot][1], 0);
  EXPECT_EQ(League.KickReturners[Slot][2], 5);
  EXPECT_EQ(League.KickReturners[Slot][3], 6);
  EXPECT_EQ(League.SpecialTeamsGunners[Slot][1], 6);
  EXPECT_EQ(League.SpecialTeamsGunners[Slot][2], 0);
  EXPECT_EQ(League.SpecialTeamsGunners[Slot][3], 5);
}

// Roles settle a tie as positions do: the higher roster slot, 60, wins, both for a plain flag and
// for a numbered place.
TEST_F(BuildTeamLineupsTest, OfTwoPlayersWithTheSameRoleTheLaterRosterSlotHoldsIt) {
  for (int p : {10, 60}) {
    AddPlayer(p);
    League.SlotPlayerIds[Slot][p].PunterRole = 1;
    League.SlotPlayerIds[Slot][p].KickReturnerRole = 1;
  }
  BuildTeamLineups();
  EXPECT_EQ(League.Punter[Slot], 60);
  EXPECT_EQ(League.KickReturners[Slot][1], 60);
}

// Values past 3 are ignored, not clamped; otherwise player 10 would turn up in place 3.
TEST_F(BuildTeamLineupsTest, NumbersOutsideOneToThreeHoldNoReturnOrGunnerPlace) {
  AddPlayer(10);
  League.SlotPlayerIds[Slot][10].KickReturnerRole = 4;
  League.SlotPlayerUsage[Slot][10].GunnerNumber = 9;
  BuildTeamLineups();
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(League.KickReturners[Slot][i], 0);
    EXPECT_EQ(League.SpecialTeamsGunners[Slot][i], 0);
  }
}

// ---- Formations of the snap ----

class SelectPlayFormationsTest : public testing::Test {
 protected:
  // Every formation starts out allowed, so a test of the league rules needs to clear just one
  // entry. Team numbers 11 and 12 differ from sides 1 and 2 because a plan is found through the
  // team number of the side's slot.
  void SetUp() override {
    for (int f = 1; f <= 13; ++f) LeagueRules.OffenseFormationsAllowed[f] = 1;
    for (int f = 1; f <= 16; ++f) LeagueRules.DefenseFormationsAllowed[f] = 1;
    League.SlotTeamNumber[1] = 11;
    League.SlotTeamNumber[2] = 12;
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.PlayboxState = "OFFENSE";
  }
  static TeamGamePlan& OffensePlan() { return League.GamePlans[11]; }
  static TeamGamePlan& DefensePlan() { return League.GamePlans[12]; }
};

TEST_F(SelectPlayFormationsTest, TakesEachPlansFormationAndResetsTheDefensiveCall) {
  OffensePlan().BaseOffenseFormation = 4;
  DefensePlan().BaseDefenseFormation = 9;
  // From here on each field gets a value unlike its reset value, so that the checks cannot pass on
  // untouched state.
  Game.SelectedQuickDefense = 5;
  Game.ChosenDoubleCoverageDbs = 2;
  Game.QbSpy[2] = 3;
  Game.QbSpy[1] = 1;
  Game.IdlePlayFlagA = Game.IdlePlayFlagB = Game.BlitzDisguiseOption = 1;
  Game.ShownCoverageDepth = 2;
  Game.DefensiveCall = Game.PreviousDefensiveCall = "BLITZ";
  Game.CoverageDepth = Game.PreviousCoverageDepth = Game.PreviousRunFocus = "DEEP";
  Game.PreviousCoverageType = "ZONE";
  Game.StrongSide = "L";
  SelectPlayFormations();
  EXPECT_EQ(Game.OffenseFormation, 4);
  EXPECT_EQ(Game.DefenseFormation, 9);
  // The "previous" formations already hold the new choice when the call returns, so they cannot
  // tell a later step what the snap before used.
  EXPECT_EQ(Game.PreviousOffenseFormation, 4);
  EXPECT_EQ(Game.PreviousDefenseFormation, 9);
  EXPECT_EQ(Game.StrongSide, "R");
  EXPECT_EQ(Game.SelectedQuickDefense, 0);
  // No choice is stored as -1 here, unlike the other options, which go back to 0.
  EXPECT_EQ(Game.ChosenDoubleCoverageDbs, -1);
  EXPECT_EQ(Game.QbSpy[2], 0);
  EXPECT_EQ(Game.QbSpy[1], 1);  // only the defence's spy is dropped
  EXPECT_EQ(Game.IdlePlayFlagA, 0);
  EXPECT_EQ(Game.IdlePlayFlagB, 0);
  EXPECT_EQ(Game.BlitzDisguiseOption, 0);
  EXPECT_EQ(Game.ShownCoverageDepth, 0);
  EXPECT_EQ(Game.DefensiveCall, "BASIC");
  EXPECT_EQ(Game.PreviousDefensiveCall, "BASIC");
  EXPECT_EQ(Game.PreviousCoverageType, "MAN");
  EXPECT_EQ(Game.CoverageDepth, "NORMAL");
  EXPECT_EQ(Game.PreviousCoverageDepth, "NORMAL");
  EXPECT_EQ(Game.PreviousRunFocus, "NORMAL");
}

TEST_F(SelectPlayFormationsTest, FormationsTheLeagueDoesNotAllowBecomeFormationOne) {
  OffensePlan().BaseOffenseFormation = 5;
  DefensePlan().BaseDefenseFormation = 14;
  LeagueRules.OffenseFormationsAllowed[5] = 0;
  LeagueRules.DefenseFormationsAllowed[14] = 0;
  SelectPlayFormations();
  EXPECT_EQ(Game.OffenseFormation, 1);
  EXPECT_EQ(Game.DefenseFormation, 1);
}

// A base formation of 0 is not a formation, and ends up as formation 1 on both sides.
TEST_F(SelectPlayFormationsTest, AllZeroGamePlansPlayFormationsOneAndOne) {
  SelectPlayFormations();
  EXPECT_EQ(Game.OffenseFormation, 1);
  EXPECT_EQ(Game.DefenseFormation, 1);
  EXPECT_EQ(Game.BackfieldSet, 0);
}

struct RotationCase {
  int Base;
  bool Rotate;
  int Last;
  int Played;
};

class FlexRotation : public SelectPlayFormationsTest,
                     public testing::WithParamInterface<RotationCase> {};

TEST_P(FlexRotation, OffenceAndDefenceAlike) {
  const RotationCase& c = GetParam();
  OffensePlan().BaseOffenseFormation = static_cast<uint8_t>(c.Base);
  OffensePlan().RotateFlexOffenses = c.Rotate;
  DefensePlan().BaseDefenseFormation = static_cast<uint8_t>(c.Base);
  DefensePlan().RotateFlexDefenses = c.Rotate;
  Game.LastOffenseFormation[1] = c.Last;
  Game.LastDefenseFormation[2] = c.Last;
  // 7 minus 0, 1 or 2 gives 7, 6 or 5, which never matches a flex formation. Reading the wrong
  // side's memory would therefore miss the alternation and fail.
  Game.LastOffenseFormation[2] = 7 - c.Last;  // the other side's memory plays no part
  Game.LastDefenseFormation[1] = 7 - c.Last;
  SelectPlayFormations();
  EXPECT_EQ(Game.OffenseFormation, c.Played);
  EXPECT_EQ(Game.DefenseFormation, c.Played);
}

// Rotation alternates formations 1 and 2: after 1 comes 2, after 2 comes 1, and with nothing
// played yet (0) base 1 stands. Formation 3 is outside the pair and ignores the switch.
INSTANTIATE_TEST_SUITE_P(Cases, FlexRotation,
                         testing::Values(RotationCase{1, true, 0, 1}, RotationCase{1, true, 1, 2},
                                         RotationCase{2, true, 2, 1}, RotationCase{2, true, 1, 2},
                                         RotationCase{2, false, 1, 2},
                                         RotationCase{1, false, 1, 1},
                                         RotationCase{3, true, 1, 3}));

TEST_F(SelectPlayFormationsTest, TheDefencesOverrideAnswersTheFormationTheOffenceShows) {
  DefensePlan().ApplyOverrideToHumanCoach = 1;
  DefensePlan().BaseDefenseFormation = 1;
  // The index is the formation the offence shows and the value is the defence's answer, so a shown
  // 4 turns base formation 1 into 11.
  DefensePlan().FormationOverrides[4] = 11;
  DefensePlan().FormationOverrides[9] = 3;
  OffensePlan().BaseOffenseFormation = 4;
  SelectPlayFormations();
  EXPECT_EQ(Game.OffenseFormationTableIndex, 4);
  EXPECT_EQ(Game.DefenseFormation, 11);

  // A flex formation shows the personnel its plan names for it.
  OffensePlan().BaseOffenseFormation = 2;
  // The plan's choice for formation 2 is 9, so the defence looks up entry 9 and plays 3, while the
  // offence still counts as being in formation 2.
  OffensePlan().OffenseFormationChoices[2] = 9;
  SelectPlayFormations();
  EXPECT_EQ(Game.OffenseFormation, 2);
  EXPECT_EQ(Game.OffenseFormationTableIndex, 9);
  EXPECT_EQ(Game.DefenseFormation, 3);

  // An override into a formation the league does not allow still ends in formation 1.
  LeagueRules.DefenseFormationsAllowed[3] = 0;
  SelectPlayFormations();
  EXPECT_EQ(Game.DefenseFormation, 1);
}

TEST_F(SelectPlayFormationsTest, OverridesApplyOnlyWhenTheDefencePlanSaysSoAndOnlyUpToFifteen) {
  DefensePlan().BaseDefenseFormation = 2;
  DefensePlan().FormationOverrides[4] = 11;
  OffensePlan().BaseOffenseFormation = 4;
  // Set in advance to show that the table index is left alone while overrides are off; a lookup
  // would have changed it to 4.
  Game.OffenseFormationTableIndex = 13;
  SelectPlayFormations();
  EXPECT_EQ(Game.DefenseFormation, 2);
  EXPECT_EQ(Game.OffenseFormationTableIndex, 13);

  DefensePlan().ApplyOverrideToHumanCoach = 1;
  // Formation 16 is allowed by SetUp, so it is the limit of fifteen on overrides that rejects it
  // and leaves base formation 2.
  DefensePlan().FormationOverrides[4] = 16;
  SelectPlayFormations();
  EXPECT_EQ(Game.DefenseFormation, 2);
}

struct BackfieldCase {
  const char* Why;
  int Formation, FlexChoice, DefaultRbSet, SeventhSet, FullHouse;
  int Expected;
};

class BackfieldSet : public SelectPlayFormationsTest,
                     public testing::WithParamInterface<BackfieldCase> {};

TEST_P(BackfieldSet, FromThePersonnelTheOffencePlays) {
  const BackfieldCase& c = GetParam();
  OffensePlan().BaseOffenseFormation = static_cast<uint8_t>(c.Formation);
  OffensePlan().OffenseFormationChoices[1] = static_cast<uint8_t>(c.FlexChoice);
  OffensePlan().DefaultRbSet = static_cast<uint8_t>(c.DefaultRbSet);
  OffensePlan().QbSlotIsBack = static_cast<uint8_t>(c.SeventhSet);
  OffensePlan().FullHouseBackfield = static_cast<uint8_t>(c.FullHouse);
  // 99 is no expected result, so the cases that expect 0 prove that the field is written and not
  // merely left alone.
  Game.BackfieldSet = 99;
  Game.FormationTableIndex = 12;  // a defensive index left from an earlier snap plays no part
  SelectPlayFormations();
  EXPECT_EQ(Game.BackfieldSet, c.Expected);
}

// Two backs use the default set unless the seventh set is switched on, which gives 7. One back
// gives 0 whatever the plan holds. The full house setting maps 1, 2 and 3 to sets 8, 7 and 9 and
// ignores the seventh-set switch. A flex formation follows its chosen personnel: formation 1 with
// choice 12 and setting 3 gives 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackfieldSet,
    testing::Values(BackfieldCase{"TwoBacksDefaultSet", 3, 0, 4, 0, 0, 4},
                    BackfieldCase{"TwoBacksSeventhSet", 3, 0, 4, 1, 0, 7},
                    BackfieldCase{"OneBack", 4, 0, 4, 1, 3, 0},
                    BackfieldCase{"FullHouseFirst", 12, 0, 4, 1, 1, 8},
                    BackfieldCase{"FullHouseSecond", 12, 0, 0, 0, 2, 7},
                    BackfieldCase{"FullHouseThird", 12, 0, 0, 0, 3, 9},
                    BackfieldCase{"FullHouseNone", 12, 0, 4, 0, 0, 0},
                    BackfieldCase{"FlexAsFullHouse", 1, 12, 4, 0, 3, 9},
                    BackfieldCase{"FlexAsOneBack", 1, 4, 4, 0, 0, 0}),
    [](const testing::TestParamInfo<BackfieldCase>& info) { return std::string(info.param.Why); });

TEST_F(SelectPlayFormationsTest, CoverageIsTheDefencesOwnWhenManOrZoneOtherwiseMan) {
  struct Case {
    const char* Chosen;
    const char* Played;
  };
  for (const Case& c : {Case{"ZONE", "ZONE"}, Case{"MAN", "MAN"}, Case{"", "MAN"},
                        Case{"PREVENT", "MAN"}}) {
    Game.SideCoverageType[2] = c.Chosen;
    // The offence's own side says "ZONE" throughout, so the cases that expect "MAN" fail if the
    // wrong side is read.
    Game.SideCoverageType[1] = "ZONE";
    SelectPlayFormations();
    EXPECT_EQ(Game.CoverageType, c.Played) << c.Chosen;
  }
}

// A full run would leave formation 4 and the call "BASIC". Keeping 8 and "BLITZ" shows that the
// function returns before it chooses or resets anything.
TEST_F(SelectPlayFormationsTest, NothingChangesWhileTheTryDefenceIsBeingCalled) {
  Game.PlayboxState = "EXTRAPOINTDEFENSE";
  OffensePlan().BaseOffenseFormation = 4;
  Game.OffenseFormation = 8;
  Game.DefensiveCall = "BLITZ";
  SelectPlayFormations();
  EXPECT_EQ(Game.OffenseFormation, 8);
  EXPECT_EQ(Game.DefensiveCall, "BLITZ");
}

TEST_F(SelectPlayFormationsTest, NothingChangesBeforeTheSidesAreKnown) {
  // Side 0 stands for not yet known, so there is no plan to look up and the earlier formation has
  // to survive.
  Game.OffenseSide = 0;
  Game.DefenseSide = 0;
  Game.OffenseFormation = 8;
  SelectPlayFormations();
  EXPECT_EQ(Game.OffenseFormation, 8);
}

}  // namespace
}  // namespace gv
