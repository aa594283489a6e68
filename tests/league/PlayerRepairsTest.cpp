// The player repairs, derivations, per-player ratings and letters and the game-plan steps of
// the team load, each on a slot set up in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "league/EraTable.h"
#include "league/CoachFiles.h"
#include "league/GamePlanCells.h"
#include "league/LeagueLoadServices.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/LoadRuleTables.h"
#include "league/SessionFlags.h"
#include "league/TeamLoadRules.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Checks the load's repair and derivation routines against League, the global state they work on.
// The fixture fills one team and one player, a test changes a few fields, calls one or more
// routines and reads the results back from the same records. Most routines here are called without
// arguments and find their player through the selectors in League, so these must be set before a
// call. One-time steps are steered by marker fields, which a test lowers when it wants the step to
// run again. Two randomised tests work out the expected result by a second, simpler route and
// compare it with the routine's.
constexpr int T = 12;
constexpr int S = 1;

// Team 12 of 1990 in slot 1; roster slot 5 is a player of the team with every one-time
// marker set, so a test sees only what it sets up.
class PlayerRepairs : public ::testing::Test {
 protected:
  // Select(5) must stay in step with the accessors: they default to player 5 whatever the selector
  // says, while the routines follow the selector. A test that selects another player has to pass
  // the same index to id(), real() and the others.
  void SetUp() override {
    League.CurrentTeamNumber = T;
    League.CurrentTeamSlot = S;
    League.SlotTeamNumber[S] = T;
    League.SlotTeam[S].LocationName = "Portland";
    League.SlotTeam[S].Abbreviation = "Por";
    League.SlotTeam[S].TeamType = "P";
    League.SlotTeam[S].SeasonYear = 1990;
    Select(5);
    PlayerIdentity& i = id();
    i.TeamNumber = T;
    i.FullName = "Doe,John";
    i.ShortName = "Doe,J";
    i.OffensePosition = "RB";
    // Season years are stored as an offset from 1850, so 140 is 1990 and agrees with the team's
    // SeasonYear above.
    real().SeasonYearOffset = 140;
    PlayerUsage& u = usage();
    u.SuspensionMarker = 123;
    u.CoachSettings2019Marker = 123;
    traits().RatingScaleMarker = 22;
    traits().DurabilityTrend = 'd';
    // The two five-point grades and the two traits start at 1, so a test that expects 3, 4 or 5
    // later knows the routine raised them.
    id().ShortYardageFivePoint = 1;
    id().BreakawayFivePoint = 1;
    traits().ShortYardage = 1;
    traits().Breakaway = 1;
    id().RushingStyle = "O";
  }
  // Tests add entries for "Doe,John" or "John Doe" to the rule tables. Replacing the whole set
  // keeps such an entry from changing the result of a later test that uses the same fixture
  // player.
  void TearDown() override { LoadRuleTables = LoadRuleTableSet{}; }
  // Sets the three selectors that the argument-free routines read; the records themselves are
  // untouched.
  static void Select(int p) {
    League.CurrentTeamNumber = T;
    League.CurrentTeamSlot = S;
    League.CurrentPlayerIndex = p;
  }
  // These accessors return references into the global arrays, so an assignment through them is
  // what the routine under test will read.
  static PlayerIdentity& id(int p = 5) { return League.SlotPlayerIds[S][p]; }
  // The same player has two season lines, one in the real set and one in the replay set; real()
  // and replay() differ in nothing but the first index.
  static PlayerSeasonStats& real(int p = 5) { return League.SlotPlayerStats[RealStatSet][S][p]; }
  static PlayerSeasonStats& replay(int p = 5) { return League.SlotPlayerStats[ReplayStatSet][S][p]; }
  static PlayerRatings& ratings(int p = 5) { return League.SlotPlayerRatings[S][p]; }
  static PlayerTraits& traits(int p = 5) { return League.SlotPlayerTraits[S][p]; }
  static PlayerUsage& usage(int p = 5) { return League.SlotPlayerUsage[S][p]; }
  // Game plans are indexed by team number, not by slot as the player records are, hence T and not
  // S.
  static TeamGamePlan& plan() { return League.GamePlans[T]; }
};

// ---- The identity record ------------------------------------------------------------------

TEST_F(PlayerRepairs, DashPositionsBecomeBlankAndKickReturnerPuntReturnerARetailer) {
  id().OffensePosition = "-";
  id().DefensePosition = "-";
  id().SpecialTeamsPosition = "KR-PR";
  RepairPlayerIdentity();
  EXPECT_EQ(Trim(id().OffensePosition), "");
  EXPECT_EQ(Trim(id().DefensePosition), "");
  EXPECT_EQ(Trim(id().SpecialTeamsPosition), "RET");
  // With offence and defence both blank, the special teams code RET is by itself enough to keep
  // the record valid.
  EXPECT_TRUE(IsValidRosterPlayer());
}

TEST_F(PlayerRepairs, OffensiveCodesOutsideTheListAreDroppedAndAloneEmptyTheSlot) {
  struct Case {
    const char* code;
    const char* kept;
    bool valid;
  };
  // "XX" is no known code, and with the other two positions blank nothing remains, so the record
  // turns invalid and its team number becomes 0. "C-G-T" is rewritten to "OL", while the two
  // receiver combinations stay as they are.
  const Case cases[] = {{"XX", "", false}, {"C-G-T", "OL", true}, {"TE-WR", "TE-WR", true}, {"QB-WR", "QB-WR", true}};
  for (const Case& c : cases) {
    // The "XX" case leaves the team number at 0, so it has to be put back before the next code is
    // tried.
    id().TeamNumber = T;
    id().OffensePosition = c.code;
    id().DefensePosition.clear();
    id().SpecialTeamsPosition.clear();
    RepairPlayerIdentity();
    EXPECT_EQ(Trim(id().OffensePosition), c.kept) << c.code;
    EXPECT_EQ(IsValidRosterPlayer(), c.valid) << c.code;
    EXPECT_EQ(id().TeamNumber, c.valid ? T : 0) << c.code;
  }
}

TEST_F(PlayerRepairs, InjuriesKickoffsLettersAndFlagsOfTheIdentityRecord) {
  // Each value here lies outside what the repair accepts: an injury of 60 is dropped and the
  // player made active, a kicker's average of 40 is lifted to 55, the letter "x" is blanked, the
  // two role flags go back to 0 and league 0 becomes 1.
  id().CurrentInjury = 60;
  id().SpecialTeamsPosition = "K";
  id().KickoffAverage = 40;
  id().PenaltyLetter = "x";
  id().HolderRole = 2;
  id().LongSnapper = 3;
  id().EraLeague = 0;
  RepairPlayerIdentity();
  EXPECT_EQ(id().CurrentInjury, 0);
  EXPECT_EQ(id().Active, 0);
  EXPECT_EQ(id().KickoffAverage, 55);
  EXPECT_EQ(Trim(id().PenaltyLetter), "");
  EXPECT_EQ(id().HolderRole, 0);
  EXPECT_EQ(id().LongSnapper, 0);
  EXPECT_EQ(id().EraLeague, 1);

  // An injury of 3 is plausible, unlike the 60 above, so it stays and the repair marks the player
  // as out with Active 99.
  id().CurrentInjury = 3;
  id().InjuryBodyPart = 4;
  RepairPlayerIdentity();
  EXPECT_EQ(id().Active, 99);

  // A rival league's season by the city of team 1.
  League.TeamCityNames[1] = "Oakland";
  // The team's season alone moves to 1969; the player's own line still says 1990. League 7 is
  // invalid and, with team 1 in Oakland, is replaced by 2 and not by the 1 seen above.
  League.SlotTeam[S].SeasonYear = 1969;
  id().EraLeague = 7;
  RepairPlayerIdentity();
  EXPECT_EQ(id().EraLeague, 2);
}

TEST_F(PlayerRepairs, AnInvalidRecordWithReplayGamesIsKeptAsAFormerPlayer) {
  League.SlotTeam[S].Wins = 5;
  id().TeamNumber = 0;
  id().FullName = "Former,Player";
  // Four replay games are what saves the record: team number 255 then marks the former player, his
  // position stays, and his formation places and punter role are taken away.
  replay().Games = 4;
  ratings().OffenseFormationPositions[3] = 2;
  id().PunterRole = 1;
  ClearRosterSlotWithoutPlayer();
  EXPECT_EQ(id().TeamNumber, 255);
  EXPECT_EQ(Trim(id().OffensePosition), "RB");
  EXPECT_EQ(ratings().OffenseFormationPositions[3], 0);
  EXPECT_EQ(id().PunterRole, 0);

  replay().Games = 0;
  // The first call left 255 here, so the number must be 0 again for the record to count as
  // invalid. Without replay games the slot is emptied, position included.
  id().TeamNumber = 0;
  ClearRosterSlotWithoutPlayer();
  EXPECT_EQ(id().TeamNumber, 0);
  EXPECT_EQ(Trim(id().OffensePosition), "");
}

// ---- A valid player ---------------------------------------------------------------------

TEST_F(PlayerRepairs, ABackWithARealLongRunIsConvertedAgainDespiteTheMarker) {
  // The marker already holds 22, which would normally leave the traits alone, but 40 carries with
  // a long run of 35 make the conversion run anyway.
  real().RushAttempts = 40;
  real().RushLong = 35;
  RepairValidPlayerRecords();
  EXPECT_EQ(traits().Breakaway, 4);  // the long run of 35 sets the floor
  EXPECT_EQ(traits().RatingScaleMarker, 22);

  // With few carries and a short long run the marker keeps the traits as they are.
  traits().Breakaway = 1;
  // Breakaway is back at 1, so the 4 from the first call can't hide a second conversion; 20
  // carries and a long run of 25 don't trigger one.
  real().RushAttempts = 20;
  real().RushLong = 25;
  RepairValidPlayerRecords();
  EXPECT_EQ(traits().Breakaway, 1);
}

TEST_F(PlayerRepairs, ABlankSpecialPositionIsTakenFromTheRealSeason) {
  struct Case {
    int puntReturns, kickReturns, punts, fieldGoals, extraPoints;
    const char* code;
  };
  // One kind of return gives its own code and both kinds give RET. Kicks and punts together give
  // "K-P", even with a single field goal try, and a line without any of them leaves the position
  // blank.
  const Case cases[] = {{3, 0, 0, 0, 0, "PR"}, {0, 3, 0, 0, 0, "KR"}, {1, 1, 0, 0, 0, "RET"}, {0, 0, 5, 0, 0, "P"},
                        {0, 0, 0, 10, 20, "K"}, {0, 0, 3, 1, 0, "K-P"}, {0, 0, 0, 0, 0, ""}};
  for (const Case& c : cases) {
    // The position must be blanked in each pass, because the code derived for the previous case
    // would otherwise stand and the new figures would not be looked at.
    id().SpecialTeamsPosition.clear();
    real().PuntReturns = static_cast<int16_t>(c.puntReturns);
    real().KickReturns = static_cast<uint8_t>(c.kickReturns);
    real().Punts = static_cast<uint8_t>(c.punts);
    real().FieldGoalsAttempted = static_cast<uint8_t>(c.fieldGoals);
    real().ExtraPointsAttempted = static_cast<uint8_t>(c.extraPoints);
    RepairValidPlayerRecords();
    EXPECT_EQ(Trim(id().SpecialTeamsPosition), c.code);
  }
}

TEST_F(PlayerRepairs, MissingLongGainsAreEstimatedFromTheSeasonLine) {
  // Both long gains are left unset, which is what makes the repair estimate them: 60 from 100
  // carries for 450 yards and 5 touchdowns, 30 from 4 catches for 80 yards and 1 touchdown.
  real().RushAttempts = 100;
  real().RushYards = 450;
  real().RushTouchdowns = 5;
  real().Receptions = 4;
  real().ReceivingYards = 80;
  real().ReceivingTouchdowns = 1;
  RepairDurabilityUsageAndLongGains();
  EXPECT_EQ(real().RushLong, 60);
  EXPECT_EQ(real().ReceivingLong, 30);
  // A long already set is kept.
  real().RushLong = 12;
  // The stored 12 lies far below the estimate of 60 and still stays, so the estimate fills a gap
  // and does not act as a minimum.
  RepairDurabilityUsageAndLongGains();
  EXPECT_EQ(real().RushLong, 12);
}

// Only players of the team tell their names apart: a roster slot of another team with the
// same last name does not count, and three sharing a name each take their own initial.
TEST_F(PlayerRepairs, ShortNamesTellApartOnlyTheTeamsOwnPlayers) {
  for (int p : {5, 6, 7, 8, 9}) {
    id(p).TeamNumber = T;
    id(p).OffensePosition = "WR";
  }
  // With player 8 on another team, "Jones" occurs once among the team's own players, so player 7
  // must not get the initial.
  id(8).TeamNumber = T + 1;
  id(5).FullName = "Smith,Adam";
  id(6).FullName = "Smith,Bob";
  id(7).FullName = "Jones,Carl";
  id(8).FullName = "Jones,Dan";
  id(9).FullName = "Smith,Cy";
  NormalizeNamesAndCorrections();
  EXPECT_EQ(League.PlayerShortNames[S][5], "Smith,A");
  EXPECT_EQ(League.PlayerShortNames[S][6], "Smith,B");
  EXPECT_EQ(League.PlayerShortNames[S][9], "Smith,C");
  EXPECT_NE(League.PlayerShortNames[S][7], "Jones,C");
}

// Rosters drawn from a few last names (one of them blank, one a prefix of another), the team's
// players among other teams' and empty roster slots, shared names at the first, middle and
// last roster slots: a team player's short name takes his first initial exactly when another
// team player has his trimmed last name, as a test of every pair of players finds.
TEST_F(PlayerRepairs, ShortNamesTakeTheInitialExactlyWhenAnotherTeamPlayerSharesTheName) {
  const char* lastNames[] = {"Smith", "Smithe", "Lee", "  Lee", "", "Vance", "Okafor"};
  const char* firstNames[] = {"Adam", "Bo", "", "Cy"};
  // The fixed seed gives the same rosters on each run. Taking the remainder of the raw generator
  // output, and not a library distribution, also keeps them the same across standard libraries.
  std::mt19937 gen(7);
  auto pick = [&gen](int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 40; ++round) {
    for (int p = 1; p <= RosterSize; ++p) {
      // Of the five kinds, 0 to 2 belong to the team, 3 to the next team number and 4 to nobody,
      // so about three slots in five are the team's after the first round.
      const int kind = round == 0 ? 0 : pick(5);  // the first round: every slot the team's
      id(p).TeamNumber = static_cast<uint8_t>(kind <= 2 ? T : kind == 3 ? T + 1 : 0);
      id(p).OffensePosition = "WR";
      // Even rounds force "Smith" into slots 1, 50 and the last one, so a search that stops one
      // slot short at either end would miss a shared name. Odd rounds draw these slots like the
      // rest.
      const int last = round % 2 == 0 && (p == 1 || p == 50 || p == RosterSize) ? 0 : pick(7);
      id(p).FullName = std::string(lastNames[last]) + "," + firstNames[pick(4)];
      // The placeholder shows whether the routine wrote to a slot: players of other teams and
      // empty slots must still hold it afterwards.
      League.PlayerShortNames[S][p] = "Untouched";
    }
    Select(5);
    NormalizeNamesAndCorrections();
    for (int p = 1; p <= RosterSize; ++p) {
      if (id(p).TeamNumber != T) {
        EXPECT_EQ(League.PlayerShortNames[S][p], "Untouched") << round << "/" << p;
        continue;
      }
      // The comparison uses the last names as the routine split them, trimmed, so "  Lee" and
      // "Lee" count as the same name while "Smith" and "Smithe" don't.
      const std::string last = Trim(League.PlayerLastNames[S][p]);
      bool shared = false;
      for (int q = 1; q <= RosterSize; ++q)
        shared = shared || (q != p && id(q).TeamNumber == T && Trim(League.PlayerLastNames[S][q]) == last);
      // "Smith" shared by two players gives "Smith,A" for Adam. A player without a first name gets
      // "Smith," with nothing after the comma, because there is no initial to take.
      const std::string expected = shared ? last + "," + Left(Trim(League.PlayerFirstNames[S][p]), 1) : last;
      EXPECT_EQ(League.PlayerShortNames[S][p], expected) << round << "/" << p;
    }
  }
}

TEST_F(PlayerRepairs, ShortNamesOfSharedLastNamesAndPhotoFileNames) {
  for (int p : {5, 6, 7}) {
    id(p).TeamNumber = T;
    id(p).OffensePosition = "WR";
  }
  id(5).FullName = "Smith,Adam";
  id(6).FullName = "Smith,Bob";
  id(7).FullName = "Jones,Carl";
  NormalizeNamesAndCorrections();
  EXPECT_EQ(League.PlayerShortNames[S][5], "Smith,A");
  EXPECT_EQ(League.PlayerShortNames[S][6], "Smith,B");
  EXPECT_NE(League.PlayerShortNames[S][7], "Jones,C");

  // These names are written after the normalising call, straight into the split name arrays, so
  // the photo step sees the odd characters as they stand. The slash and the colon are dropped and
  // the parts joined with an underscore.
  League.PlayerLastNames[S][5] = "O/Brien";
  League.PlayerFirstNames[S][5] = "Pat:";
  ratings(5).PhotoMarker = 0;
  // A double quote in the name is not stripped as the slash is: the player gets the blank picture,
  // and the marker still becomes 22 so the step counts as done. Player 6 is not the selected one,
  // so the step covers more than the current player.
  League.PlayerLastNames[S][6] = "Quote\"d";
  League.PlayerFirstNames[S][6] = "Al";
  ratings(6).PhotoMarker = 0;
  RepairUniformsPhotosAndDurabilityGrade();
  EXPECT_EQ(ratings(5).PhotoFile, "OBrien_Pat.JPG");
  EXPECT_EQ(ratings(6).PhotoFile, "Blank.jpg");
  EXPECT_EQ(ratings(6).PhotoMarker, 22);
}

// ---- Derivations --------------------------------------------------------------------------

TEST_F(PlayerRepairs, ALeagueGamePlayerWithLetterDPlaysOnRollsBelow26) {
  Session.GameSessionActive = "Y";
  Session.GameType = "L";
  LeagueRules.LastGameOfInjury = 1;
  struct Case {
    const char* letter;
    int roll;
    bool plays;
  };
  // The limits are inclusive: "d" plays on 25 and sits on 26, "q" on 50 and 51, "p" on 75 and 76.
  // Each pair sits on both sides of its limit.
  const Case cases[] = {{"d", 25, true}, {"d", 26, false}, {"p", 75, true}, {"p", 76, false}, {"q", 50, true},
                        {"q", 51, false}};
  for (const Case& c : cases) {
    // A pass changes the injury, the active flag and the letter, so the three are set anew for
    // each case.
    id().CurrentInjury = 1;
    id().Active = 99;
    traits().InjuryKindLetter = c.letter;
    {
      // The scripted dice hold for the inner block, which ends before the checks. The script asks
      // for one roll on 100 and supplies its result.
      test::ScriptedDiceScope dice;
      dice->ExpectRoll(100, c.roll);
      DecideLeagueGameAvailability();
    }
    EXPECT_EQ(id().CurrentInjury, c.plays ? 0 : 1) << c.letter << c.roll;
    EXPECT_EQ(id().Active, c.plays ? 0 : 99) << c.letter << c.roll;
    if (!c.plays) {
      EXPECT_EQ(traits().InjuryKindLetter, "o");
    }
  }
  // Another letter sits without a roll.
  id().CurrentInjury = 1;
  traits().InjuryKindLetter = "x";
  {
    // Nothing is scripted here, since this letter must be settled without dice.
    test::ScriptedDiceScope dice;
    DecideLeagueGameAvailability();
  }
  EXPECT_EQ(id().CurrentInjury, 1);
  EXPECT_EQ(traits().InjuryKindLetter, "o");
}

TEST_F(PlayerRepairs, DurabilityRisesWithGamesPlayedOfTheRealSeason) {
  League.RealSeasonGames[S] = 16;
  struct Case {
    int games, stored, expected;
  };
  // Full attendance lifts 6 to 10, and 14 of 16 games lift 5 to 9. Twelve games leave 6 alone, and
  // a stored 9 survives eight games, so few games played do not pull the stored value down.
  const Case cases[] = {{16, 6, 10}, {12, 6, 6}, {14, 5, 9}, {8, 9, 9}};
  for (const Case& c : cases) {
    real().Games = static_cast<uint8_t>(c.games);
    traits().Durability = static_cast<uint8_t>(c.stored);
    RaiseDurabilityFromGamesPlayed();
    EXPECT_EQ(traits().Durability, c.expected) << c.games << "/" << c.stored;
  }
}

TEST_F(PlayerRepairs, ADurableQuarterbackMayMissFewerGames) {
  Era.EraGamesPerSeason[1][1990] = 16;
  id().OffensePosition = "QB";
  traits().Durability = 7;
  // Sixteen era games less the seven played make the nine misses. The argument then tightens the
  // limit: 2 leaves the nine, 3 brings it to 5, and 5 and 7 to 4.8. The result is not rounded to
  // whole games.
  real().Games = 7;  // nine real misses
  EXPECT_DOUBLE_EQ(GamesPlayerMayMiss(2), 9);
  EXPECT_DOUBLE_EQ(GamesPlayerMayMiss(3), 5);
  EXPECT_DOUBLE_EQ(GamesPlayerMayMiss(5), 4.8);
  EXPECT_DOUBLE_EQ(GamesPlayerMayMiss(7), 4.8);
}

TEST_F(PlayerRepairs, MarketValueByAgeAndSalary) {
  struct Case {
    int age;
    int salary;
    int value;
  };
  // Per 100 of salary the two younger ages keep 0.95 and the two older ones 0.05: 20000 at 24
  // gives 200 x 0.95 = 190, and 30000 at 40 gives 300 x 0.05 = 15. The drop falls somewhere
  // between 30 and 36. No salary gives no value.
  const Case cases[] = {{40, 30000, 15}, {24, 20000, 190}, {36, 40000, 20}, {30, 8000, 76}, {24, 0, 0}};
  for (const Case& c : cases) {
    id().Age = static_cast<uint8_t>(c.age);
    id().Salary = c.salary;
    ComputePlayerMarketValue();
    EXPECT_EQ(id().MarketValue, c.value) << c.age << " " << c.salary;
  }
}

// ---- Ratings, sanitising and letters ------------------------------------------------------

TEST_F(PlayerRepairs, RushingStyleOfQuarterbacksAndBacks) {
  usage().HeightFeet = 6;
  usage().Weight = 210;
  id().OffensePosition = "QB";
  real().PassAttempts = 400;
  real().RushAttempts = 20;
  real().RushYards = 40;
  ClassifyRunnerStyle();
  EXPECT_EQ(id().RushingStyle, "Q");
  EXPECT_EQ(usage().RunnerStyleMarker, 11);
  // The marker is already 11 from the call before, yet the style changes from "Q" to "B" with 60
  // carries for 300 yards, so the marker does not block a new classification here.
  real().RushAttempts = 60;
  real().RushYards = 300;
  ClassifyRunnerStyle();
  EXPECT_EQ(id().RushingStyle, "B");

  id().OffensePosition = "RB";
  // Clearing the whole line also clears the season offset, which would then read as 1850, so the
  // year has to be set again right after.
  real() = PlayerSeasonStats{};
  real().SeasonYearOffset = 135;  // 1985
  real().Receptions = 14;
  real().Games = 16;
  ratings().RunBlocking = 2;
  usage().HeightFeet = 5;
  usage().HeightInches = 11;
  usage().Weight = 235;
  ClassifyRunnerStyle();
  EXPECT_EQ(id().RushingStyle, "I");

  // A known runner's style wins.
  LoadRuleTables.KnownRunnerStyles.push_back({"Doe,John", "O"});
  ClassifyRunnerStyle();
  EXPECT_EQ(id().RushingStyle, "O");

  // Without a height the letter stays but the player counts as classified.
  id().RushingStyle = "B";
  // The table entry for this player still says "O", but the style stays "B": a missing height ends
  // the classification before the table gets its say.
  usage().HeightFeet = 0;
  usage().RunnerStyleMarker = 0;
  ClassifyRunnerStyle();
  EXPECT_EQ(id().RushingStyle, "B");
  EXPECT_EQ(usage().RunnerStyleMarker, 11);
}

TEST_F(PlayerRepairs, ABackWithoutCarriesGetsTheFloorsOfHisPosition) {
  // The fixture's traits of 1 are lifted to the floors for a running back although there is no
  // carry to rate him by.
  real() = PlayerSeasonStats{};
  CalculateRunnerRatings();
  EXPECT_EQ(traits().ShortYardage, 5);
  EXPECT_EQ(id().ShortYardageFivePoint, 3);
  EXPECT_EQ(traits().Breakaway, 4);
  // Bad runs without any attempt make no division by zero.
  real().BadRuns = 3;
  CalculateRunnerRatings();
  EXPECT_EQ(traits().ShortYardage, 5);
}

TEST_F(PlayerRepairs, RunAndReceivingFiguresOfAnEmptySlotAndAReceiver) {
  // An empty slot gets defined figures, not leftovers. The -56 comes from a receiving rating of 0,
  // which sets the base to -35, times 1.6 for a position without a factor of its own; the -5 is
  // the value for no carries.
  League.SlotPlayerIds[S][9] = PlayerIdentity{};
  ComputeRunAndReceivingFigures();
  EXPECT_DOUBLE_EQ(League.KeyedCorrectlyRating[S][9], -5);
  EXPECT_DOUBLE_EQ(League.WorkhorseBonus[S][9], 0);
  EXPECT_EQ(League.DoubleCoveredPercent[S][9], -56);
  EXPECT_EQ(League.ReceivingRacRating[S][9], 0);
  EXPECT_EQ(League.ReceiverRouteRange[S][9], 1);

  id().OffensePosition = "WR";
  // Rating 10 starts at (10 - 6) x 1.5 - 25 = -19. Yards add 0.4 x 1000 / 61, about 6.6, which
  // rounds to -12. That is above the limit of -14 and becomes -15, and the receiver's factor 1.4
  // gives -21.
  ratings().ReceivingRating = 10;
  real().Receptions = 60;
  real().ReceivingYards = 1000;
  ComputeRunAndReceivingFigures();
  EXPECT_EQ(League.DoubleCoveredPercent[S][5], -21);
  // The selectors are the load's again.
  EXPECT_EQ(League.CurrentTeamSlot, S);
}

// The run and receiving figures of one player worked out the plain way: the era figures from
// the table for his own year, the position compared as text.
struct PlainRunReceivingFigures {
  double workhorse = 0, keyed = 0;
  int doubleCovered = 0, rac = 0, route = 0;
};

// Works out the expected figures from one season line, the receiving rating and a trimmed position
// code. It touches no selector and no player record; the era table is its one outside input, so
// the table must be filled before the call.
PlainRunReceivingFigures PlainFiguresOf(const PlayerSeasonStats& r, int receivingRating, const std::string& pos) {
  PlainRunReceivingFigures f;
  int year = r.SeasonYearOffset + 1850;
  // Years outside 1920 to 2050 use 2011 for the rushing factor. The receiving part further down
  // has the same range but falls back to 2008.
  int eraYear = year > 2050 || year < 1920 ? 2011 : year;
  double rf = 1;
  const double passes = EraValueNearest(Era.EraPassAttempts, 1, eraYear);
  if (passes > 0) {
    // Rushes per pass are measured against a fixed ratio, so a year with exactly that ratio gets a
    // factor of 1. Without passes, or with a quotient of 0, the factor stays at 1, which keeps the
    // later division by rf valid.
    const double q = (EraValueNearest(Era.EraRushAttempts, 1, eraYear) / passes) / 0.7904411764705882;
    if (q > 0) rf = std::pow(q, 1.2);
  }
  const double cpg = r.Games != 0 ? double(r.RushAttempts) / r.Games : 0;
  // The bonus starts at ten carries a game with 0.1 and grows from there: 20 a game with a factor
  // of 1 gives 10 / 40 + 0.1 = 0.35. A player without games has cpg 0 and gets nothing.
  f.workhorse = cpg >= 10 ? std::pow(rf, 1.2) * (cpg - 10) / 40 + 0.1 : 0;

  if (r.RushAttempts == 0) {
    f.keyed = -5;
  } else {
    const double ypc = std::max(0.0, double(r.RushYards) / r.RushAttempts);
    // k is a correction to yards per carry. Example: 160 carries for 640 yards in 16 games with rf
    // 1 give cpg 10 and ypc 4, so k = 0.33 - 2 = -1.67. Nothing is taken off in the loop, and the
    // cap of -1.4 leaves k as it is.
    double k = cpg / 30 - 2 / rf;
    // Light use costs 0.1 for each whole number up to ten above the carries per game: at 4 a game
    // the numbers 5 to 10 take off 0.6.
    for (int n = 1; n <= 10; ++n)
      if (n > cpg) k -= 0.1;
    // The corrected average, ypc + k, may not exceed a limit tied to carries per game. Backs get
    // one more than their carries, quarterbacks exactly their carries and others one less.
    double threshold = cpg - 1;
    if (pos == "RB" || pos == "QB-RB") threshold = cpg + 1;
    if (pos == "QB") threshold = cpg;
    if (ypc + k <= -1) k = ypc - 1;
    if (ypc + k > threshold) k = threshold - ypc;
    // The cap rises with use and the first matching step wins, so the order from many carries to
    // few matters. Between 10 and 20 a game it climbs evenly from -1.4 to -1, for example -1.2 at
    // 15, and meets the next step without a jump.
    double cap = -3.5;
    if (cpg >= 20) cap = -1;
    else if (cpg >= 10) cap = 0.04 * (cpg - 10) - 1.4;
    else if (cpg >= 4) cap = -1.5;
    else if (cpg >= 3) cap = -2;
    else if (cpg >= 2) cap = -2.5;
    else if (cpg >= 1) cap = -3;
    k = std::min(k, cap);
    // Large corrections become whole numbers, with halves going up: -5.3 turns into floor(-4.8) =
    // -5.
    if (std::abs(k) >= 5) k = std::floor(k + 0.5);
    f.keyed = k;
  }

  // The value is rounded before the yards are added and again after, so folding both steps into
  // one could shift the result by one. Rating 8 with 50 catches for 600 yards: -22, plus 4.7,
  // gives -17, and for a receiver -17 x 1.4 rounds to -24.
  long long d = RoundEven((receivingRating - 6) * 1.5 - 25);
  d = RoundEven(d + 0.4 * r.ReceivingYards / (r.Receptions + 1));
  // This override comes after the yards, so a rating of 0 gives -35 whatever the season line says.
  // The next line keeps the base at -15 or lower before the position factor is applied.
  if (receivingRating == 0) d = -35;
  if (d >= -14) d = -15;
  double m = 1.6;
  if (pos == "WR" || pos == "TE-WR") m = 1.4;
  if (pos == "TE") m = 1.5;
  f.doubleCovered = static_cast<int>(RoundEven(d * m));

  eraYear = year > 2050 || year < 1920 ? 2008 : year;
  const double e = EraValueNearest(Era.EraYardsPerCompletion, 1, eraYear);
  // Positions not listed keep a base of 0 and skip the power formula, which also avoids dividing
  // by zero. They can still reach 1 through the minimum for players with a catch.
  double base = 0;
  if (pos == "RB") base = 0.7 * e;
  else if (pos == "RB-WR" || pos == "QB-WR") base = 0.9 * e;
  else if (pos == "WR") base = 1.1 * e;
  else if (pos == "TE" || pos == "HB" || pos == "TE-WR") base = 0.95 * e;
  long long rac = 0;
  // A player whose yards per catch, counted with one extra catch, equal the base for his position
  // gets 5. The average is taken as at least 3, so negative yards can't reach the power function.
  if (base > 0) rac = RoundEven(5 * std::pow(std::max(3.0, double(r.ReceivingYards) / (r.Receptions + 1)) / base, 2.3));
  if (r.Receptions > 0) rac = std::max<long long>(rac, 1);
  rac = std::min<long long>(rac, 10);
  // The limits depend on their order: at least 1 with a catch, then at most 10, then at most 9 for
  // a rating below 4, and finally 0 without catches, whatever came before.
  if (receivingRating < 4) rac = std::min<long long>(rac, 9);
  if (r.Receptions == 0) rac = 0;
  f.rac = static_cast<int>(std::max<long long>(rac, 0));

  const int catches = r.Receptions;
  const int longest = r.ReceivingLong;
  // The yardstick is the era's yards per completion less a half, but not below 9, so v can be
  // formed even when the era figure is 0.
  const double at = std::max(e - 0.5, 9.0);
  // Half of the longest catch is left out so that one long play doesn't carry the average.
  // Example: 60 catches for 1000 yards, longest 50, give 975 / 61 = 15.98; in an era of 12 yards
  // that is 15.98 / 11.5 = 1.39.
  const double cy = catches != 0 ? (r.ReceivingYards - 0.5 * longest) / (catches + 1) : 0;
  const double v = cy / at;
  // The touchdown rate counts from ten catches on; below that, one lucky score would look like a
  // high rate.
  const double td = catches >= 10 ? double(r.ReceivingTouchdowns) / catches : 0;
  int range = 1;
  if (v >= 1.2) {
    range = 4;
    // The example above has v 1.39 and a longest catch of 50, so 7 touchdowns on 60 catches, a
    // rate of 0.117, lift it from 4 to 5. With 6 touchdowns the rate is exactly 0.1 and the range
    // stays 4.
    if ((v >= 1.3 && td > 0.1 && longest > 49) || (v >= 1.4 && td > 0.05 && longest > 49)) range = 5;
  } else if (v >= 1) {
    range = 3;
    if (v >= 1.05 && td > 0.05 && r.ReceivingTouchdowns > 4 && longest > 49) range = 4;
  } else if (v >= 0.8) {
    range = 2;
    if (v >= 0.9 && td > 0.15 && longest > 49) range = 3;
  }
  // Backs are held down by how often they catch, with the tighter limits later: fewer than 40
  // catches allow 3, fewer than 10 allow 2, and fewer than 5 set the range to 1.
  if (pos == "RB" || pos == "QB-RB") {
    if (catches < 40 || v < 1) range = std::min(range, 3);
    if (catches < 10) range = std::min(range, 2);
    if (catches < 5) range = 1;
  }
  if (pos == "WR" || pos == "TE-WR") range = std::max(range, 2);
  // This tests the ending alone, so "RB-WR", "QB-WR" and even codes such as "SWR" pass, while the
  // exact comparisons around it do not accept them as "WR".
  const bool endsWr = pos.size() >= 2 && pos.compare(pos.size() - 2, 2, "WR") == 0;
  if (endsWr && range < 3 && (v > 0.85 || longest > 29)) range = 3;
  if (pos != "RB" && pos != "HB" && pos != "RB-WR") {
    if (pos == "TE" || pos == "WR" || pos == "TE-WR") range = std::max(range, 3);
    // "QB-RB" also enters this branch, since only the three codes in the condition are kept out,
    // but no line inside applies to it.
    if (endsWr && range < 4 && cy > 1.1 * at && longest > 39) range = 4;
  } else if (r.YardsAfterCatch / (catches + 0.1) > 10) {
    range = std::min(range, 3);
  }
  // The limits by longest catch come last on purpose, as they may undo the minimums set above: a
  // receiver with a longest catch of 20 and v below 1.1 ends at 2 although he was just lifted to
  // 3.
  if (longest < 35 && v < 1.2) range = std::min(range, 3);
  if (longest < 25 && v < 1.1) range = std::min(range, 2);
  if (longest < 50) range = std::min(range, 4);
  f.route = std::clamp(range, 1, 5);
  return f;
}

// Both game slots filled with players of every position code the figures tell apart (and
// codes close to them), seasons that change from player to player, run in blocks and leave
// the era table's years, and stats across the formulas' limits: each player's figures are
// the plain ones.
TEST_F(PlayerRepairs, RunAndReceivingFiguresMatchThePlainFormulasForEveryPositionAndSeason) {
  // Era is shared by the other tests, so the whole table is copied first and written back at the
  // end. The checks are EXPECT ones, which carry on after a failure and so let the restoring line
  // run.
  const auto savedEra = std::make_unique<EraTableState>(Era);
  // The list holds both edges of the valid range, the year just outside it, and the fallback years
  // 2008 and 2011. Each gets its own figures, so a wrong year shows up: 1990 has 350 passes, 232
  // rushes and 10.5 yards per completion.
  for (int y : {1919, 1920, 1950, 1985, 1990, 2008, 2011, 2050}) {
    Era.EraPassAttempts[1][y] = 300 + y % 97;
    Era.EraRushAttempts[1][y] = 200 + y % 89;
    Era.EraYardsPerCompletion[1][y] = 9 + (y % 7) * 0.75;
  }
  Era.EraPassAttempts[1][1950] = 0;  // a year without passes counts as the reference
  Era.EraYardsPerCompletion[1][1985] = 0;
  // Besides the real codes there are padded ones and near misses such as "RBX" or "TE-W". A
  // shortcut that looks at only part of the text would sort some of these wrongly.
  const std::vector<std::string> positions = {"RB",    "QB-RB",  "QB",       "WR", "TE-WR", "TE",   "RB-WR",
                                              "QB-WR", "HB",     "WR   ",    " RB", "K",     "",     "FB",
                                              "SWR",   "RBX",    "QB-WRX",   "W",  "TE-W",  "RB-QB", "LONGERWR"};
  // Repeated years make neighbouring players share a season, and 2105 is the largest year the
  // one-byte offset can hold (1850 + 255). Along with 1919, 1900 and 2051 it falls outside the
  // table's range and has to use the fallback.
  const std::vector<int> years = {1990, 1990, 1990, 1985, 1985, 2011, 1919, 1900, 2051, 2105, 1950, 2008, 1920, 2050};
  // The distribution's algorithm is left to the standard library, so the drawn seasons may differ
  // between platforms. That does no harm, because the expected figures are worked out from the
  // same draw.
  std::mt19937 gen(20261217);
  auto pick = [&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
  std::vector<PlainRunReceivingFigures> want(2 * RosterSize + 2);
  for (int round = 0; round < 12; ++round) {
    for (int slot = 1; slot <= 2; ++slot)
      for (int p = 1; p <= RosterSize; ++p) {
        PlayerSeasonStats& r = League.SlotPlayerStats[RealStatSet][slot][p];
        r = PlayerSeasonStats{};
        // Numbers the players of both slots in one row from 1, which is why the vector has room
        // beyond 2 * RosterSize. Dividing n by 7 below gives blocks of players with the same year,
        // and the round shifts the blocks.
        const int n = (slot - 1) * RosterSize + p;
        r.SeasonYearOffset = static_cast<uint8_t>(years[size_t(n / 7 + round) % years.size()] - 1850);
        r.Games = static_cast<uint8_t>(pick(0, 17));
        // About one player in four gets no carries, so the special value for that case is met
        // often. The yards are drawn apart from the carries and may be negative.
        r.RushAttempts = static_cast<int16_t>(pick(0, 3) == 0 ? 0 : pick(1, 420));
        r.RushYards = static_cast<int16_t>(pick(-60, 2100));
        r.Receptions = static_cast<uint8_t>(pick(0, 3) == 0 ? pick(0, 12) : pick(0, 130));
        r.ReceivingYards = static_cast<int16_t>(pick(-20, 1900));
        r.ReceivingLong = static_cast<int16_t>(pick(0, 99));
        r.ReceivingTouchdowns = static_cast<uint8_t>(pick(0, 20));
        r.YardsAfterCatch = static_cast<int16_t>(pick(0, 900));
        League.SlotPlayerRatings[slot][p].ReceivingRating = static_cast<uint8_t>(pick(0, 10));
        const std::string& pos = positions[size_t(pick(0, int(positions.size()) - 1))];
        League.SlotPlayerIds[slot][p].OffensePosition = pos;
        // The record keeps the code with its padding while the plain formulas get it trimmed, so
        // the routine has to treat "WR   " as "WR" to agree.
        want[size_t(n)] = PlainFiguresOf(r, League.SlotPlayerRatings[slot][p].ReceivingRating, Trim(pos));
      }
    // One call fills both slots, whichever is selected, so the expected figures for the two must
    // be ready before it.
    ComputeRunAndReceivingFigures();
    for (int slot = 1; slot <= 2; ++slot)
      for (int p = 1; p <= RosterSize; ++p) {
        SCOPED_TRACE(testing::Message() << "round " << round << " slot " << slot << " player " << p << " at "
                                        << League.SlotPlayerIds[slot][p].OffensePosition);
        const PlainRunReceivingFigures& w = want[size_t((slot - 1) * RosterSize + p)];
        // The doubles are compared exactly, not within a tolerance. Reordering the arithmetic on
        // either side can change the last bit and fail the test even if the formula is
        // mathematically the same.
        EXPECT_EQ(League.WorkhorseBonus[slot][p], w.workhorse);
        EXPECT_EQ(League.KeyedCorrectlyRating[slot][p], w.keyed);
        EXPECT_EQ(League.DoubleCoveredPercent[slot][p], w.doubleCovered);
        EXPECT_EQ(League.ReceivingRacRating[slot][p], w.rac);
        EXPECT_EQ(League.ReceiverRouteRange[slot][p], w.route);
      }
  }
  Era = *savedEra;
}

TEST_F(PlayerRepairs, TheTeamRecordGetsAnAbbreviationATypeAndLosesUnsavedContacts) {
  League.TeamCityNames[T] = "Portland";
  // A blank abbreviation is filled from the city, "Portland" giving "Por", and a blank type
  // becomes "P".
  League.SlotTeam[S].Abbreviation = "   ";
  League.SlotTeam[S].TeamType = " ";
  League.SlotTeam[S].Email = "coach@example.org";
  ValidateTeamRecord();
  EXPECT_EQ(League.SlotTeam[S].TeamType, "P");
  EXPECT_EQ(League.SlotTeam[S].Abbreviation, "Por");
  EXPECT_EQ(League.SlotTeam[S].Email, "");
  // The e-mail address survives only once the contact marker is set; before that the same text was
  // cleared.
  League.SlotTeam[S].ContactDataMarker = 1;
  League.SlotTeam[S].Email = "coach@example.org";
  ValidateTeamRecord();
  EXPECT_EQ(League.SlotTeam[S].Email, "coach@example.org");
}

TEST_F(PlayerRepairs, SanitisingClearsImpossibleGroupsAndRepairsGames) {
  // 800 carries are impossible for a real season, so carries, yards and touchdowns go, while the
  // long run and the runs of ten or more stay. The catches go for another reason: 5 touchdowns
  // don't fit 3 receptions.
  real().RushAttempts = 800;
  real().RushYards = 3000;
  real().RushTouchdowns = 20;
  real().RushLong = 70;
  real().Rushes10Plus = 40;
  real().Receptions = 3;
  real().ReceivingTouchdowns = 5;
  real().ReceivingYards = 50;
  // In the replay line, 1001 carries also wipe the long run, which the real line above keeps.
  replay().RushAttempts = 1001;
  replay().RushLong = 30;
  SanitizePlayerRecord();
  EXPECT_EQ(real().RushAttempts, 0);
  EXPECT_EQ(real().RushYards, 0);
  EXPECT_EQ(real().RushTouchdowns, 0);
  EXPECT_EQ(real().RushLong, 70);
  EXPECT_EQ(real().Rushes10Plus, 40);
  EXPECT_EQ(real().Receptions, 0);
  EXPECT_EQ(real().ReceivingYards, 0);
  EXPECT_EQ(replay().RushLong, 0);
  // The routine leaves the stat set selector at 3, so code that runs afterwards must not count on
  // its earlier value.
  EXPECT_EQ(League.CurrentStatSet, 3);

  League.RealSeasonGames[S] = 16;
  struct Case {
    int grade, expected;
  };
  // 25 games don't fit a season of 16, so the count is rebuilt from the durability grade: 1 gives
  // 9, 3 gives 13 and 5 the full 16. Grade 0 offers nothing to go by and the 25 stays.
  for (const Case& c : {Case{3, 13}, Case{1, 9}, Case{5, 16}, Case{0, 25}}) {
    // The repair overwrites the count, so the impossible value has to be set again for each grade.
    real().Games = 25;
    id().DurabilityFivePoint = static_cast<uint8_t>(c.grade);
    SanitizePlayerRecord();
    EXPECT_EQ(real().Games, c.expected) << c.grade;
  }
  // A missing year is filled from the team's season: 1990 - 1850 = 140.
  real().SeasonYearOffset = 0;
  SanitizePlayerRecord();
  EXPECT_EQ(real().SeasonYearOffset, 140);
}

// The league's own season line keeps a stand-in's recoveries, however many a short team's
// empty places left him, with the rest of his defence and fumbles; a real line of as many
// recoveries is no real season and loses the group.
TEST_F(PlayerRepairs, AReplayLineKeepsMoreRecoveriesThanARealSeasonHolds) {
  // Both lines get identical figures, so the different outcome can come only from the stat set
  // they belong to.
  for (PlayerSeasonStats* line : {&real(), &replay()}) {
    line->FumblesRecovered = 27;
    line->FumbleTouchdowns = 10;
    line->Fumbles = 14;
    line->Tackles = 40;
    line->Sacks = 3;
  }
  SanitizePlayerRecord();
  EXPECT_EQ(replay().FumblesRecovered, 27);
  EXPECT_EQ(replay().FumbleTouchdowns, 10);
  EXPECT_EQ(replay().Fumbles, 14);
  EXPECT_EQ(replay().Tackles, 40);
  EXPECT_EQ(replay().Sacks, 3);
  EXPECT_EQ(real().FumblesRecovered, 0);
  EXPECT_EQ(real().Fumbles, 0);
  EXPECT_EQ(real().Tackles, 0);
  // The replay line's other limits hold as they do for the real one.
  replay().Fumbles = 100;
  SanitizePlayerRecord();
  EXPECT_EQ(replay().Fumbles, 0);
  EXPECT_EQ(replay().FumblesRecovered, 0);
}

TEST_F(PlayerRepairs, PenaltyLettersFromPenaltiesPerPlay) {
  id().OffensePosition = "G";
  usage().OffensivePlays = 400;
  usage().Penalties = 0;
  SetPlayerPenaltyTendency();
  EXPECT_EQ(id().PenaltyLetter, "+");

  // The offensive position has to go first, so that the 150 defensive plays are what the one
  // penalty is measured against. That share earns a "-", while the guard's 400 plays without a
  // penalty earned a "+".
  id().OffensePosition.clear();
  id().DefensePosition = "LB";
  usage().OffensivePlays = 0;
  usage().DefensivePlays = 150;
  usage().Penalties = 1;
  SetPlayerPenaltyTendency();
  EXPECT_EQ(id().PenaltyLetter, "-");

  // A 2013 player takes his letter from the table, blank when it does not know him.
  real().SeasonYearOffset = 163;
  League.PlayerFirstNames[S][5] = "John";
  League.PlayerLastNames[S][5] = "Doe";
  Apply2013PenaltyTendencies();
  EXPECT_EQ(id().PenaltyLetter, "");
  // This table is keyed by "First Last", built from the split name arrays, whereas the runner
  // styles are keyed by the full name "Doe,John". An entry in the wrong form would simply not be
  // found.
  LoadRuleTables.PenaltyTendencies2013.push_back({"John Doe", "", true});
  id().DefensePosition = "S";
  Apply2013PenaltyTendencies();
  EXPECT_EQ(id().PenaltyLetter, "+");
}

TEST_F(PlayerRepairs, InGameDurabilityOfRecentSeasonsComesFromSnaps) {
  League.SlotTeam[S].SeasonYear = 2022;
  real().SeasonYearOffset = 172;
  real().Games = 16;
  id().OffensePosition = "T";
  struct Case {
    int plays;
    uint8_t letter;
  };
  // Over 16 games these are 62.5, 50 and 18.75 plays a game, giving the letters "e", "d" and "c".
  for (const Case& c : {Case{1000, 'e'}, Case{800, 'd'}, Case{300, 'c'}}) {
    usage().OffensivePlays = static_cast<int16_t>(c.plays);
    DeriveInGameDurability();
    EXPECT_EQ(traits().DurabilityTrend, c.letter) << c.plays;
  }
  // Before 2021 the workload per game decides.
  real().SeasonYearOffset = 140;
  id().OffensePosition = "RB";
  real().RushAttempts = 300;
  DeriveInGameDurability();
  EXPECT_EQ(traits().DurabilityTrend, 'e');
  real().RushAttempts = 200;
  DeriveInGameDurability();
  EXPECT_EQ(traits().DurabilityTrend, 'd');
}

// ---- Game plans ---------------------------------------------------------------------------

int Cell(int choice, int down, int bucket) { return (choice - 1) * 28 + (bucket - 1) * 4 + (down - 1); }

TEST_F(PlayerRepairs, FormationRenumberingByTheMarker) {
  // Marker 123 means the plan is already in the current numbering, so code 12 must stay. Running
  // the change twice would turn valid codes into others.
  plan().FormationRenumberMarker = 123;
  plan().OffenseFormationSlots[Cell(1, 1, 1)] = 12;
  RenumberOldPlanFormations();
  EXPECT_EQ(plan().OffenseFormationSlots[Cell(1, 1, 1)], 12);

  plan().FormationRenumberMarker = 55;
  // A plan cell's index is built from choice, distance bucket and down, with 4 downs to a bucket
  // and 28 cells to a choice: Cell(2, 3, 6) is 28 + 20 + 2 = 50, and Cell(5, 4, 5) is 112 + 16 + 3
  // = 131.
  plan().OffenseFormationSlots[Cell(2, 3, 6)] = 12;
  plan().OffenseFormationSlots[Cell(2, 3, 7)] = 12;
  plan().OffenseFormationSlots[Cell(5, 4, 5)] = 9;
  RenumberOldPlanFormations();
  // From marker 55 the result depends on the cell as well as the code: the same 12 becomes 7 in
  // the first cell but stays 12 in two cells of choice 2. The 12 in the first cell is left from
  // the step above.
  EXPECT_EQ(plan().OffenseFormationSlots[Cell(1, 1, 1)], 7);
  EXPECT_EQ(plan().OffenseFormationSlots[Cell(2, 3, 6)], 12);
  EXPECT_EQ(plan().OffenseFormationSlots[Cell(2, 3, 7)], 12);
  EXPECT_EQ(plan().OffenseFormationSlots[Cell(5, 4, 5)], 10);
  EXPECT_EQ(plan().FormationRenumberMarker, 123);

  // Marker 0 takes a different route from 55: the 12 in the first cell now ends as 1, and the
  // defensive codes change too, 14 to 1 and 4 to 5.
  plan().FormationRenumberMarker = 0;
  plan().OffenseFormationSlots[Cell(1, 1, 1)] = 12;
  plan().DefenseFormationSlots[Cell(1, 2, 2)] = 14;
  plan().DefenseFormationSlots[Cell(3, 2, 2)] = 4;
  RenumberOldPlanFormations();
  EXPECT_EQ(plan().OffenseFormationSlots[Cell(1, 1, 1)], 1);
  EXPECT_EQ(plan().DefenseFormationSlots[Cell(1, 2, 2)], 1);
  EXPECT_EQ(plan().DefenseFormationSlots[Cell(3, 2, 2)], 5);
}

TEST_F(PlayerRepairs, FreshLineupsAreNotShiftedAndTheFlagIsCleared) {
  plan().FormationRenumberMarker = 0;
  ratings().OffenseFormationPositions[7] = 3;
  // The flag holds back the shift of lineup places for one run and is used up by it. The second
  // run, with the marker at 0 again, moves the place from formation 7 to 8.
  League.FreshLineupsFlag = 1;
  RenumberOldPlanFormations();
  EXPECT_EQ(ratings().OffenseFormationPositions[8], 0);
  EXPECT_EQ(League.FreshLineupsFlag, 0);
  plan().FormationRenumberMarker = 0;
  RenumberOldPlanFormations();
  EXPECT_EQ(ratings().OffenseFormationPositions[8], 3);
}

TEST_F(PlayerRepairs, ATeamShortOfReceiversLosesItsMultiReceiverFormations) {
  // Six receivers with 8 catches apiece are too few productive ones, which is what makes the step
  // thin out the formations.
  for (int p = 10; p <= 15; ++p) {
    id(p).TeamNumber = T;
    id(p).OffensePosition = "WR";
    real(p).Receptions = 8;
  }
  auto& cells = plan().OffenseFormationSlots;
  // Fills the 140 cells with the codes 1 to 13 in turn, so the formations to be removed occur
  // under each of the five choices before the call.
  for (int i = 0; i <= 139; ++i) cells[i] = static_cast<uint8_t>(i % 13 + 1);
  plan().ReceivingCorpsMarker = 0;
  ThinOutReceiverFormations();
  for (int choice = 1; choice <= 5; ++choice)
    for (int down = 1; down <= 4; ++down)
      for (int bucket = 1; bucket <= 7; ++bucket) {
        const int f = cells[Cell(choice, down, bucket)];
        EXPECT_NE(f, 6);
        EXPECT_NE(f, 7);
        EXPECT_NE(f, 8);
        // Formation 4 is checked for the first three choices only, and choice 3 must end with
        // formation 1 in all of its cells, a stricter result than for the others.
        if (choice <= 3) {
          EXPECT_NE(f, 4);
        }
        if (choice == 3) {
          EXPECT_EQ(f, 1);
        }
      }
  EXPECT_EQ(plan().ReceivingCorpsMarker, 99);
}

TEST_F(PlayerRepairs, ALineupRebuildWaitsForFortyPlayers) {
  plan().RebuildLineupsPending = 123;
  // The loop includes the fixture's own player 5, so the team has exactly 39 players, one short.
  // The request stays at 123 and can be met by a later load.
  for (int p = 1; p <= 39; ++p) {
    id(p).TeamNumber = T;
    id(p).OffensePosition = "WR";
  }
  RebuildLineupsOnRequest();
  EXPECT_EQ(plan().RebuildLineupsPending, 123);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// ---- More of the load's player steps -------------------------------------------------------

TEST_F(PlayerRepairs, UntilRatingsConvertTheMarkerStaysAsRead) {
  // An old-layout team before 2004 asks for a conversion; with no conversion routine in place
  // the marker keeps its stored value, so the conversion still runs once there is one.
  League.SlotTeam[S].FormatWord = 0;
  LeagueLoadHooks.ConvertPlayerRatings = nullptr;
  ratings().RatingsConvertedMarker = 5;
  ratings().PassBlocking = 13;  // out of the current scale: a conversion is due
  RepairBlockingEarlyGamesAndConvertRatings();
  EXPECT_EQ(ratings().RatingsConvertedMarker, 5);

  int conversions = 0;
  // The hook captures a local counter by reference, so it has to be taken out before the test
  // ends; a later call would write to a variable that no longer exists.
  LeagueLoadHooks.ConvertPlayerRatings = [&] { ++conversions; };
  RepairBlockingEarlyGamesAndConvertRatings();
  LeagueLoadHooks.ConvertPlayerRatings = nullptr;
  EXPECT_EQ(conversions, 1);
  // Only a conversion that really ran sets the marker to 32033, which is how later loads know not
  // to repeat it.
  EXPECT_EQ(ratings().RatingsConvertedMarker, 32033);
}

TEST_F(PlayerRepairs, LinemenBlockAtLeastThreeAndOverallDefenseFollowsTheRatings) {
  id().OffensePosition = "G";
  // Both blocking ratings end at 3, including the pass blocking that this test never sets.
  ratings().RunBlocking = 1;
  RepairBlockingEarlyGamesAndConvertRatings();
  EXPECT_EQ(ratings().RunBlocking, 3);
  EXPECT_EQ(ratings().PassBlocking, 3);

  id().DefensePosition = "LB";
  ratings().RunDefense = 6;
  ratings().PassDefense = 4;
  ratings().PassRush = 2;
  ComputeOverallDefense();
  // Run defence counts 0.85 (6 x 0.85 = 5.1) and pass defence in full, making 9.6 with the half
  // added. The pass rush of 2 has no part in the sum.
  EXPECT_EQ(ratings().OverallDefense, 9);  // floor(5.1 + 4 + 0.5)
  id().DefensePosition.clear();
  ComputeOverallDefense();
  EXPECT_EQ(ratings().OverallDefense, 0);
  EXPECT_EQ(ratings().RunDefense, 0);
}

TEST_F(PlayerRepairs, UsageDefaultsSpyAndAvailabilityWindow) {
  usage().UsageDefaultsMarker = 0;
  id().DefensePosition = "LB";
  ratings().RunDefense = 5;
  ratings().PassDefense = 1;
  ratings().PassRush = 1;
  usage().AvailabilityMarker = 199;
  // A window that opens at game 5 and closes at game 3 admits no game, so it is widened to 1
  // through 99.
  usage().FirstGameAvailable = 5;
  usage().LastGameAvailable = 3;
  UpgradeUsageRecords();
  EXPECT_EQ(usage().QbSpy, 3);
  EXPECT_EQ(usage().UsageDefaultsMarker, 77);
  EXPECT_EQ(usage().FirstGameAvailable, 1);
  EXPECT_EQ(usage().LastGameAvailable, 99);
}

TEST_F(PlayerRepairs, InactivePlayersLeaveOutThoseWhoSitByTheGameDayList) {
  for (int p : {5, 6, 7}) {
    id(p).TeamNumber = T;
    id(p).CurrentInjury = 2;
  }
  League.PlayerLastNames[S][5] = "Doe";
  League.PlayerLastNames[S][6] = "Roe";
  League.PlayerLastNames[S][7] = "Poe";
  // Player 7 is still injured, so he is missing from the text because of the game-day list and not
  // because he is fit. The others appear by last name in roster order.
  id(7).CurrentInjury = 1;
  League.ScheduledOffThisGame[S][7] = 1;
  ListInactivePlayers();
  EXPECT_EQ(League.InactivePlayersText[S], "Doe, Roe");
}

TEST_F(PlayerRepairs, StartingQuarterbackListAndTheCominGamesStarter) {
  id(3).TeamNumber = T;
  id(3).OffensePosition = "QB";
  id(4).TeamNumber = 9;
  id(4).OffensePosition = "QB";
  auto& list = plan().StartingQuarterbacks;
  // Player 3 is the one entry that qualifies; player 4 plays for team 9. Rejected entries become 0
  // in place, and the list does not close up.
  list[1] = 3;
  list[2] = 4;
  list[3] = 5;  // a back without passes
  list[4] = 120;
  RepairStartingQuarterbackList();
  EXPECT_EQ(list[1], 3);
  EXPECT_EQ(list[2], 0);
  EXPECT_EQ(list[3], 0);
  EXPECT_EQ(list[4], 0);

  Session.GameSessionActive = "Y";
  Session.GameType = "L";
  plan().UseStartingQuarterback = 1;
  // Player 6 holds place 6 in formation 2. The depth chart stores this by player and formation,
  // the lineup by formation and place, so moving the starter in must change both tables and clear
  // the old player's entry to keep them in agreement.
  ratings(6).OffenseFormationPositions[2] = 6;
  id(6).TeamNumber = T;
  League.DepthCharts[S][6][2] = 6;
  PlaceStartingQuarterback();
  EXPECT_EQ(League.DepthCharts[S][3][2], 6);
  EXPECT_EQ(League.OffenseLineups[S][2][6], 3);
  EXPECT_EQ(League.DepthCharts[S][6][2], 0);
}

TEST_F(PlayerRepairs, KickBlockersFromTheListOfNames) {
  // The list holds capitals while the name arrays hold "John" and "Doe", so the match must ignore
  // case.
  LoadRuleTables.KickBlockers = {"JOHN DOE"};
  id().DefensePosition = "DT";
  League.PlayerFirstNames[S][5] = "John";
  League.PlayerLastNames[S][5] = "Doe";
  MarkKickBlockers();
  EXPECT_EQ(League.KickBlockerFlags[S][5], 1);
  EXPECT_EQ(League.KickBlockerCount[S], 1);
  id().DefensePosition.clear();
  // The count drops back to 0 and does not stay at 1, so it is worked out afresh on each call and
  // not added to.
  MarkKickBlockers();
  EXPECT_EQ(League.KickBlockerCount[S], 0);
}

TEST_F(PlayerRepairs, SeasonGamesAllowedDrawsForADurableQuarterback) {
  Era.EraGamesPerSeason[1][1990] = 16;
  // Ten wins stand for ten games played by the team; with four replay games the quarterback has
  // missed six of them.
  League.SlotTeam[S].Wins = 10;
  id().OffensePosition = "QB";
  traits().Durability = 10;
  real().Games = 14;
  real().PassAttempts = 300;
  replay().Games = 4;
  {
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(100, 50);  // 300 passes fall short of 450: no ruling out yet
    SetSeasonGamesAllowed();
  }
  // Allowed 0 after the quarterback cap of durability 10: the result is 0.
  EXPECT_EQ(League.SeasonGamesAllowed[S][5], 0);

  traits().Durability = 6;
  SetSeasonGamesAllowed();
  // Two real misses, capped at six and at 6.4: six replay misses less two.
  EXPECT_EQ(League.SeasonGamesAllowed[S][5], 4);
}

TEST_F(PlayerRepairs, SecondPuntReturnerAndFullNamesWithABlank) {
  // The same player can't hold both return places: he keeps the first, and the second is cleared
  // together with his role flag.
  League.PuntReturner1[S] = 5;
  League.PuntReturner2[S] = 5;
  traits().SecondPuntReturnerRole = 1;
  RepairSecondPuntReturner();
  EXPECT_EQ(League.PuntReturner2[S], 0);
  EXPECT_EQ(traits().SecondPuntReturnerRole, 0);

  id().FullName = "Doe, John";
  League.PlayerLastNames[S][5] = "Doe";
  League.PlayerFirstNames[S][5] = "John";
  RepairFullNameBlanks();
  EXPECT_EQ(id().FullName, "Doe,John");
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST_F(PlayerRepairs, SalariesAreRecomputedWhenDueAndTheMarkerIsSet) {
  LoadLeagueEraTable();
  LeagueRules.AutoCreateSalary = 1;
  // The salary of 800 is already above the minimum of 500, so it is the marker that makes the new
  // calculation due.
  real().SeasonYearOffset = 170;  // 2020: due when the marker differs
  id().Salary = 800;
  traits().SalaryMarker = 0;
  SetPlayerSalaries();
  EXPECT_EQ(traits().SalaryMarker, 166);
  EXPECT_GE(id().Salary, 500);
  EXPECT_NE(id().Salary, 800);
  // With the marker set and a salary of at least 500 nothing is due.
  id().Salary = 800;
  SetPlayerSalaries();
  EXPECT_EQ(id().Salary, 800);
  // A negative salary is set to 0 even with automatic salaries turned off.
  id().Salary = -5;
  LeagueRules.AutoCreateSalary = 0;
  SetPlayerSalaries();
  EXPECT_EQ(id().Salary, 0);
}

TEST_F(PlayerRepairs, ALoadedTeamsSeasonLengthComesFromItsEra) {
  Era.EraGamesPerSeason[1][1990] = 16;
  // A season length of 2 doesn't suit a 16-game era and is changed to 4. The games played come
  // from the record, here three wins.
  LeagueRules.SeasonLength = 2;
  League.SlotTeam[S].Wins = 3;
  SetTeamSeasonFactors();
  EXPECT_EQ(League.RealSeasonGames[S], 16);
  EXPECT_EQ(LeagueRules.SeasonLength, 4);
  EXPECT_EQ(League.SlotTeamGamesPlayed[S], 3);
  EXPECT_DOUBLE_EQ(League.UsagePaceFactor[S], 1);
  // The era table still says 16 for 1990, but a team of type "C" gets 12, so the type outranks the
  // era.
  League.SlotTeam[S].TeamType = "C";
  SetTeamSeasonFactors();
  EXPECT_EQ(League.RealSeasonGames[S], 12);
}

}  // namespace
}  // namespace gv
