/*
 * Runs whole punts through RunPuntPlay and checks what they leave behind: statistics, log line,
 * score, possession and the next state of the play box. The fixture replaces the surrounding steps
 * with small hooks, some of which count their calls, so a test can see whether control went to the
 * scrimmage driver or to the penalty check. Tests that need an exact result dictate it through
 * manual entry, while tests of odds and limits repeat the punt over many fixed seeds. A human
 * receiving coach can split a punt into two calls, with the state of the first kept for the
 * second. The last tests check the text helpers directly, without playing a punt.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/PlayLog.h"
#include "engine/specialteams/KickoffServices.h"
#include "engine/specialteams/PuntPlay.h"
#include "engine/specialteams/PuntState.h"
#include "engine/specialteams/PuntTexts.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// These index each side's list of forty players. They differ from one another, so a statistic
// booked to the wrong role shows up as missing.
constexpr int Punter = 7;
constexpr int Returner = 20;
constexpr int Snapper = 3;

// Kicking team in slot 1 (offence), receiving team in slot 2, both computer coached; forty
// players each. The steps other parts of the program own are scripted to do nothing, the
// loose ball stays with the receiving side.
class PuntPlayTest : public ::testing::Test {
 protected:
  // Counts of the hook calls. SetUp does not clear them, so a loop that needs the count of a
  // single punt sets it to zero itself.
  int scrimmagePlays = 0;
  int penaltyChecks = 0;

  // Writes just the fields listed and is no full reset: when a loop calls it again, the statistics
  // of the game so far stay. A test that expects exact totals for each case has to clear them.
  void SetUp() override {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "PUNTDEEP";
    Game.PuntReturnCall = "RETURN";
    Game.PlayboxState = "PUNTRETURN";
    Game.CurrentDown = 4;
    Game.YardsToGo = 8;
    // Yards are counted to the goal the offence attacks, so a 40-yard punt from here comes down at
    // the receivers' 20.
    Game.YardsToGoal = 60;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 600;
    Game.PlayLogCount = 1;  // the log keeps entry 1 for its heading
    Game.FilmRecordCount = 0;
    Game.PlayCount = 0;
    Game.ClockStopped = "Y";
    Game.GameTemperature = 70;
    Game.InstantGame = "Y";
    LeagueRules.QuarterMinutes = 15;
    LeagueRules.PenaltyLevel = 10;
    LeagueRules.RulesYear = 2020;
    Session.CoachType[1] = "C";
    Session.CoachType[2] = "C";
    for (int side = 1; side <= 2; ++side) {
      League.SlotTeamNumber[side] = static_cast<int16_t>(side);
      League.SlotTeam[side].SeasonYear = 2000;
      League.SlotTeam[side].TeamType = "P";
      League.SlotTeam[side].LocationName = side == 1 ? "Riverton" : "Lakeside";
      League.SlotTeam[side].Abbreviation = side == 1 ? "RIV" : "LAK";
      for (int p = 1; p <= 40; ++p) {
        League.SlotPlayerIds[side][p].TeamNumber = static_cast<uint8_t>(side);
        League.PlayerLastNames[side][p] = "Player" + std::to_string(p);
        League.SlotPlayerStats[RealStatSet][side][p].SeasonYearOffset = 150;
      }
      League.Punter[side] = Punter;
      League.PuntReturner1[side] = Returner;
      League.LongSnapperPlayer[side] = Snapper;
      // A proper long snapper with middling blocking; the bad snap test takes these qualities away
      // to make bad snaps frequent enough to count.
      League.SlotPlayerIds[side][Snapper].LongSnapper = 1;
      League.SlotPlayerIds[side][Snapper].RunBlockingBase = 5;
      League.SlotPlayerIds[side][Snapper].PassBlockingBase = 5;
    }
    League.PlayerLastNames[1][Punter] = "Boot";
    League.PlayerLastNames[2][Returner] = "Swift";
    // The real-season statistics are the input for the punter and the returner: 3400 / 80 = 42.5
    // yards a punt and 300 / 30 = 10 yards a return. What a punt produces is booked in the
    // separate game set.
    PlayerSeasonStats& k = League.SlotPlayerStats[RealStatSet][1][Punter];
    k.Punts = 80;
    k.PuntYards = 3400;
    PlayerSeasonStats& r = League.SlotPlayerStats[RealStatSet][2][Returner];
    r.PuntReturns = 30;
    r.PuntReturnYards = 300;
    r.PuntReturnLong = 45;
    r.Fumbles = 0;
    Engine.ShowPlayByPlay = [] {};
    Engine.SetPlaybox = [] {};
    Engine.UpdateFatigueMeters = [] {};
    Engine.FindTackler = [](const std::string&) { return 11; };
    Engine.RollFumble = [](double, double, double, double, double, double) { return std::string("N"); };
    // The hook holds the current fixture object, and gtest creates a new one for each test, so it
    // has to be installed anew here every time.
    Engine.CheckPlayPenalties = [this] { ++penaltyChecks; };
    Engine.ResolveFumble = [] {
      Game.FumbleResult = "D";
      Game.FumbleRecovererSide = 2;
      Game.FumbleRecovererSlot = 15;
    };
    // Player 30 is thereby the defender who gets the credit when a blocked punt ends in a safety.
    Engine.FindSacker = [] { Game.SackerSlot = 30; };
    SpecialTeams.RunScrimmagePlay = [this] { ++scrimmagePlays; };
  }

  // Manual entry with the chosen result, distance and return; no flag.
  void Manual(const std::string& selection, int distance, int returnYards) {
    // The panel fields hold text, so the numbers are converted first: field 8 is the distance of
    // the punt, field 9 the return. A blocked punt has a negative distance.
    ManualEntry.ManualEntryOn = 1;
    Punt.ManualEntryPuntSelection = selection;
    ManualEntry.METext[8] = std::to_string(distance);
    ManualEntry.METext[9] = std::to_string(returnYards);
  }

  const PlayerSeasonStats& KickerGame() { return League.SlotPlayerStats[GameStatSet][1][Punter]; }
  const PlayerSeasonStats& ReturnerGame() { return League.SlotPlayerStats[GameStatSet][2][Returner]; }
};

// The limit differs by one yard with the way the punt ends: a ball that is dead at the 20 counts
// as inside, but a return has to end at the 19 or closer. Each pair of rows sits on either side of
// such a limit.
TEST_F(PuntPlayTest, InsideTheTwentyCountsDownedAndFairCaughtPuntsAtTheTwentyButNotReturnedOnes) {
  struct Case {
    const char* selection;
    const char* keptCode;
    int distance, returnYards;
    int inside;
  } cases[] = {
      {"FC", "", 40, 0, 1},        // fair caught at the 20
      {"", "RD", 40, 0, 1},        // downed at the 20
      {"Return", "", 50, 10, 0},   // returned to the 20
      {"Return", "", 50, 9, 1},    // returned to the 19
      {"FC", "", 39, 0, 0},        // fair caught at the 21
  };
  for (const Case& c : cases) {
    SetUp();
    // The counts of the previous case would otherwise add up, and exactly one punt is expected
    // each time.
    League.SlotPlayerStats[GameStatSet][1][Punter] = PlayerSeasonStats{};
    // Written for every case, the empty ones included, so that the "RD" of one row cannot carry
    // over to the next.
    Punt.ManualEntryPuntResult = c.keptCode;
    Manual(c.selection, c.distance, c.returnYards);
    SeedRandom(4);
    RunPuntPlay();
    EXPECT_EQ(KickerGame().PuntsInside20, c.inside) << c.selection << c.keptCode << c.distance << "/" << c.returnYards;
    EXPECT_EQ(KickerGame().Punts, 1);
    EXPECT_EQ(KickerGame().PuntYards, c.distance);
  }
}

TEST_F(PuntPlayTest, AReturnedPuntCountsForBothSidesAndTheReceiversTakeOverAtTheEndOfTheReturn) {
  Manual("Return", 45, 12);
  SeedRandom(8);
  RunPuntPlay();
  EXPECT_EQ(ReturnerGame().PuntReturns, 1);
  EXPECT_EQ(ReturnerGame().PuntReturnYards, 12);
  // The longest return is kept for each statistics set: the game set shows 12, although the
  // season's best in the real set is 45.
  EXPECT_EQ(ReturnerGame().PuntReturnLong, 12);
  EXPECT_EQ(KickerGame().PuntReturnsAllowed, 1);
  EXPECT_EQ(KickerGame().PuntReturnYardsAllowed, 12);
  EXPECT_EQ(Game.TeamPunts[1], 1);
  EXPECT_EQ(Game.TeamPuntYards[1], 45);
  EXPECT_EQ(Game.TeamPuntReturns[2], 1);
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(Game.DefenseSide, 1);
  // The punt comes down 60 - 45 = 15 yards from the receivers' own goal, which is 85 yards from
  // the one they now attack; the return takes off 12.
  EXPECT_EQ(Game.YardsToGoal, 45 - 60 - 12 + 100);  // the receiving 27: 73 to go
  EXPECT_EQ(Game.CurrentDown, 1);
  EXPECT_EQ(Game.YardsToGo, 10);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  EXPECT_EQ(Trim(CurrentPlayLogEntry().Summary), "RIV Boot 45,Swift 12");
  EXPECT_EQ(Trim(CurrentPlayLogEntry().OffenseCall), "Pt-deep");
}

TEST_F(PuntPlayTest, APuntThatReachesTheGoalLineIsATouchbackAtTheTwenty) {
  Manual("Touchback", 60, 0);
  SeedRandom(9);
  RunPuntPlay();
  EXPECT_EQ(Trim(CurrentPlayLogEntry().Summary), "RIV Boot 60, Tb");
  EXPECT_EQ(KickerGame().PuntTouchbacks, 1);
  EXPECT_EQ(KickerGame().PuntsInside20, 0);
  // A touchback puts the receivers on their own 20, hence 100 - 20 = 80 yards to go.
  EXPECT_EQ(Game.YardsToGoal, 80);
  EXPECT_EQ(Game.OffenseSide, 2);
}

TEST_F(PuntPlayTest, ABlockedPuntCountsOnlyAsABlock) {
  Manual("Blocked", -8, 0);
  SeedRandom(10);
  RunPuntPlay();
  // Tests only how the line begins, because the blocker's name follows the slash.
  EXPECT_EQ(Trim(CurrentPlayLogEntry().Summary).rfind("RIV Punt blk/", 0), 0u);
  EXPECT_EQ(KickerGame().PuntsBlocked, 1);
  EXPECT_EQ(KickerGame().Punts, 0);
  EXPECT_EQ(KickerGame().PuntYards, 0);
  EXPECT_EQ(Game.TeamPunts[1], 0);
  EXPECT_EQ(Game.OffenseSide, 2);  // recovered by the receiving side
}

TEST_F(PuntPlayTest, APuntEndingInASafetyIsNoPuntForTheKickerAndScoresForTheReceivers) {
  Manual("Blocked", -8, 0);
  ManualEntry.BlockedPuntSafety = 1;
  // The kicking side must keep the ball for a safety, so the fixture's recovery by the receivers
  // is replaced.
  Engine.ResolveFumble = [] { Game.FumbleResult = "O"; };
  // The kickers stand on their own 5; losing 8 yards from there ends behind their goal line, as a
  // safety requires.
  Game.YardsToGoal = 95;
  SeedRandom(12);
  RunPuntPlay();
  EXPECT_EQ(KickerGame().Punts, 0);
  EXPECT_EQ(Game.TeamScore[2], 2);
  EXPECT_EQ(Game.TeamScore[1], 0);
  EXPECT_EQ(Game.TeamSafeties[2], 1);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][30].Safeties, 1);
  EXPECT_EQ(Game.SafetyScored, "Y");  // the free kick follows
  ASSERT_GE(Game.ScoringLineCount, 1);
  EXPECT_NE(Game.ScoringLines[Game.ScoringLineCount].find("Lakeside        Safety Player30"), std::string::npos);
}

// The hook names the blocker, and the punt then books the block in both the replay and the game
// set. One in each shows that neither set is credited twice.
TEST_F(PuntPlayTest, TheBlockerOfABlockThatStandsIsCreditedOnce) {
  Manual("Blocked", -8, 0);
  SpecialTeams.DescribePuntCatch = [] {
    Game.KickBlockerPlayer = 14;
    Game.KickBlockerName = "Player14";
  };
  SeedRandom(10);
  RunPuntPlay();
  EXPECT_EQ(League.SlotPlayerExtraStats[ReplayStatSet][2][14].ExtraCountC, 1);
  EXPECT_EQ(League.SlotPlayerExtraStats[GameStatSet][2][14].ExtraCountC, 1);
}

// The punter has had 20 punts blocked and the receivers call a block, so an ordinary punt would be
// at clear risk. With 300 seeds, a free kick that took the ordinary path would very likely show up
// in one of the counts.
TEST_F(PuntPlayTest, TheFreeKickAfterASafetyIsNeverBlockedNorSnappedBadly) {
  League.SlotPlayerStats[RealStatSet][1][Punter].PuntsBlocked = 20;
  Game.PuntReturnCall = "BLOCK";
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    SetUp();
    League.SlotPlayerStats[RealStatSet][1][Punter].PuntsBlocked = 20;
    // SetUp has just put the call back to RETURN, so the block is ordered again for each seed.
    Game.PuntReturnCall = "BLOCK";
    Game.SafetyScored = "Y";
    Game.YardsToGoal = 80;
    SeedRandom(seed);
    RunPuntPlay();
    EXPECT_EQ(KickerGame().PuntsBlocked, 0);
    EXPECT_EQ(scrimmagePlays, 0);
    // The kick uses up the safety flag; left at "Y", it would turn the next punt into a free kick
    // as well.
    EXPECT_EQ(Game.SafetyScored, "N");
    EXPECT_EQ(penaltyChecks, 0);
  }
}

// The free kick after a safety is no down: its log line reads "KO" where a snap shows its
// down and distance, as a kickoff's does, whatever down the safety left; a punt shows its own.
TEST_F(PuntPlayTest, TheFreeKickAfterASafetyIsLoggedAsAKickAndAPuntWithItsDown) {
  struct Case {
    bool safety;
    int down, toGo;
    const char* logged;
  };
  for (const Case& c : {Case{true, 1, 0, "  KO"}, Case{true, 4, 10, "  KO"}, Case{false, 4, 8, "4  8"}, Case{false, 4, 0, "4 in"}}) {
    SetUp();
    Game.SafetyScored = c.safety ? "Y" : "N";
    Game.CurrentDown = static_cast<int16_t>(c.down);
    Game.YardsToGo = static_cast<int16_t>(c.toGo);
    if (c.safety) Game.YardsToGoal = 80;
    SeedRandom(3);
    const int before = Game.PlayLogCount;
    RunPuntPlay();
    ASSERT_GT(Game.PlayLogCount, before);
    // Looks at the first entry this punt added instead of the current one, so later entries do not
    // matter. The field is four characters wide, and no yards to go on a real down is shown as
    // "in".
    EXPECT_EQ(Game.PlayLog[before + 1].DownAndDistance, c.logged) << c.down << " " << c.toGo;
    EXPECT_EQ(Trim(Game.PlayLog[before + 1].OffenseCall), "Pt-deep");
  }
}

TEST_F(PuntPlayTest, AFakeOrABadSnapGoesToTheScrimmageDriverWithOnlyItsOwnLogEntry) {
  Game.OffensePlayCall = "FAKEPASS";
  SeedRandom(1);
  const int before = Game.PlayLogCount;
  RunPuntPlay();
  EXPECT_EQ(scrimmagePlays, 1);
  EXPECT_EQ(Game.PlayCategory, 2);
  EXPECT_EQ(Game.PasserSlot, Punter);
  // The scrimmage driver writes the entry of its own play, and here it is a hook that does
  // nothing. An entry added by the punt code would therefore become a second one in a real game.
  EXPECT_EQ(Game.PlayLogCount, before);

  // A snapper who is no long snapper and no lineman snaps badly now and then.
  int badSnaps = 0;
  for (uint64_t seed = 1; seed <= 1500; ++seed) {
    SetUp();
    League.SlotTeam[1].SeasonYear = 2010;
    // Clears all the snapper's qualities at once; the team number goes with them and is put back
    // on the next line.
    League.SlotPlayerIds[1][Snapper] = PlayerIdentity{};
    League.SlotPlayerIds[1][Snapper].TeamNumber = 1;
    const int logBefore = Game.PlayLogCount, filmBefore = Game.FilmRecordCount;
    scrimmagePlays = 0;
    SeedRandom(seed);
    RunPuntPlay();
    if (scrimmagePlays == 0) continue;
    ++badSnaps;
    EXPECT_TRUE(Game.OffensePlayCall == "FUMBLEPUNT" || Game.OffensePlayCall == "FUMBLEPUNT-RUN");
    // The bad snap overwrites the offensive call, so the punt that was ordered is kept in a field
    // of its own.
    EXPECT_EQ(Game.PuntPlayCall, "PUNTDEEP");
    EXPECT_EQ(Game.PlayCategory, 1);
    EXPECT_EQ(Game.BallCarrier, Punter);
    EXPECT_EQ(Game.PlayLogCount, logBefore);
    EXPECT_EQ(Game.FilmRecordCount, filmBefore);
  }
  // At one in 43, about 35 of the 1500 snaps go wrong. The wide limits let the odds shift a little
  // but catch bad snaps that have vanished or become common.
  EXPECT_GT(badSnaps, 10);  // one snap in about 43
  EXPECT_LT(badSnaps, 90);
}

TEST_F(PuntPlayTest, ComputerPuntsKeepTheBallInsideTheFieldAndHandItOver) {
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    SetUp();
    // Walks through every starting spot from 40 to 99 yards to the goal, the kickers' own 1
    // included.
    Game.YardsToGoal = static_cast<int16_t>(40 + seed % 60);
    const int ytg = Game.YardsToGoal;
    SeedRandom(seed);
    RunPuntPlay();
    if (scrimmagePlays != 0) continue;
    EXPECT_GE(Game.YardsToGoal, 0);
    EXPECT_LE(Game.YardsToGoal, 99);
    EXPECT_LE(Game.KickDistance, ytg);
    EXPECT_EQ(CurrentPlayLogEntry().Summary.rfind("RIV ", 0), 0u) << CurrentPlayLogEntry().Summary;
    // A punt returned for a touchdown is followed by the try; after any other punt the receivers
    // start on offence.
    if (Game.TouchdownScored == "Y") EXPECT_EQ(Game.PlayboxState, "EXTRAPOINT");
    else EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  }
}

// RunPuntPlay stops halfway when the coach has to decide, leaves "PUNTRETURN-2" as the marker, and
// finishes the same punt when it is called again. Not every punt comes down where the question is
// asked, so seeds are tried until one does.
TEST_F(PuntPlayTest, AHumanReceivingCoachIsAskedWhenThePuntShouldLandInsideTheTwenty) {
  Session.CoachType[2] = "H";
  Game.YardsToGoal = 50;
  Game.PuntReturnCall = "RETURN";
  int asked = 0;
  for (uint64_t seed = 1; seed <= 300 && asked == 0; ++seed) {
    SetUp();
    Session.CoachType[2] = "H";
    Game.YardsToGoal = 50;
    SeedRandom(seed);
    RunPuntPlay();
    if (Game.PlayboxState != "PUNTRETURN-2") continue;
    ++asked;
    EXPECT_EQ(Game.KickReturnYards, 0);
    EXPECT_EQ(CurrentLineText(), "return, fair catch or let roll?");
    EXPECT_GE(Game.BallSpotYardLine, 5);
    EXPECT_LE(Game.BallSpotYardLine, 20);
    // The answer: a return.
    const int lines = Narration.NarrationLineCount;
    // No SetUp before the second call: the punt in the air lives in the shared state, and a reset
    // would lose it.
    Game.PuntReturnCall = "RETURN";
    RunPuntPlay();
    EXPECT_NE(Game.PlayboxState, "PUNTRETURN-2");
    // The second half may take back the line with the question, but no other narration may
    // disappear.
    EXPECT_GE(Narration.NarrationLineCount, lines - 1);
    EXPECT_EQ(Game.OffenseSide, 2);  // the receivers have the ball after their return
  }
  EXPECT_EQ(asked, 1);
}

// Durability runs from fragile at 0 to unbreakable at 10. The low rating must cause some injuries
// over 1500 punts, but fewer than 60, which is below 4 per cent.
TEST_F(PuntPlayTest, APunterWithDurabilityTenIsNeverHurtAFragileOneSometimes) {
  LoadLeagueEraTable();
  auto injuries = [&](int durability) {
    int applied = 0;
    SpecialTeams.ApplyPlayerInjury = [&] { ++applied; };
    for (uint64_t seed = 1; seed <= 1500; ++seed) {
      SetUp();
      LeagueRules.InjuryRate = 1;
      LeagueRules.MultiGameInjuries = 1;
      League.RealSeasonGames[1] = 16;
      League.SlotPlayerStats[RealStatSet][1][Punter].Games = 0;
      League.SlotPlayerTraits[1][Punter].Durability = static_cast<uint8_t>(durability);
      SeedRandom(seed);
      RunPuntPlay();
    }
    return applied;
  };
  EXPECT_EQ(injuries(10), 0);
  const int fragile = injuries(0);
  EXPECT_GT(fragile, 0);
  EXPECT_LT(fragile, 60);
}

// ---- Texts ----

TEST(PuntTexts, TheLogCallFieldNamesTheKind) {
  EXPECT_EQ(PuntLogCallText("PUNTSIDELINE"), "Pt-side");
  EXPECT_EQ(PuntLogCallText("PUNTPOOCH"), "Pt-pooch");
  EXPECT_EQ(PuntLogCallText("PUNTQUICK"), "Pt-quick");
  EXPECT_EQ(PuntLogCallText("PUNTDEEP"), "Pt-deep");
  // An unknown call is logged as a deep punt instead of leaving the field empty.
  EXPECT_EQ(PuntLogCallText("ANYTHING"), "Pt-deep");
  EXPECT_EQ(PuntReturnCallText("LETROLL", true), "LetRoll");
  // The second argument decides whether the watch for fakes is revealed; without it the text reads
  // like a plain return.
  EXPECT_EQ(PuntReturnCallText("WATCHFAKES", true), "watchfakes");
  EXPECT_EQ(PuntReturnCallText("WATCHFAKES", false), "Return");
  EXPECT_EQ(PuntNoteText(4, 180), "4/180  45.0");
}

TEST(PuntTexts, TheLogSummaryOfEachOutcome) {
  PuntSummaryFacts f;
  f.KickingAbbreviation = "RIV";
  f.ReceivingAbbreviation = "LAK";
  f.KickerName = "Boot";
  // Long names are cut to nine characters in the summary, so this one becomes "Swiftsure" and the
  // results still fit behind it.
  f.ReturnerName = "Swiftsure-Long";
  f.Distance = 44;
  f.Code = "FC";
  EXPECT_EQ(Trim(PuntLogSummary(f)), "RIV Boot 44,Swiftsure FC");
  f.Code = "TB";
  EXPECT_EQ(Trim(PuntLogSummary(f)), "RIV Boot 44, Tb");
  f.Code = "RD";
  EXPECT_EQ(Trim(PuntLogSummary(f)), "RIV Boot 44, dead");
  f.Code = "BK";
  f.BlockerName = "Wall";
  EXPECT_EQ(Trim(PuntLogSummary(f)), "RIV Punt blk/Wall");
  f.Code = "RET";
  f.ReturnYards = 12;
  f.Touchdown = true;
  // The summary has a fixed width of 25 characters, which is why the other checks trim it. "RIV
  // Boot 44,Swiftsure 12" already takes 24, so the touchdown has to be shown without making the
  // field longer.
  EXPECT_EQ(PuntLogSummary(f).size(), 25u);
  f.Touchdown = false;
  f.ReturnYards = -3;
  // A loss takes the place of the space before the yards, so the minus sign follows the name
  // directly.
  EXPECT_EQ(Trim(PuntLogSummary(f)), "RIV Boot 44,Swiftsure-3");
}

}  // namespace
}  // namespace gv
