// The conversion of the older rating set into the current ratings, and the catch rating.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/EraTable.h"
#include "engine/formulas/FormulaState.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "program/ProgramState.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/RecordCodec.h"
#include "engine/lineups/LineupWork.h"
#include "roster/RatingConversion.h"

namespace gv {
namespace {

constexpr int Slot = 1;
constexpr int Team = 7;
// A roster index other than 1, because index 1 has a part of its own while the league converts
// free agents.
constexpr int P = 5;
constexpr int FreeAgent = 255;  // the team number of a free agent

// Puts one player into the global league state, runs the conversion on him and reads the same
// state back. The helpers are static so that the plain functions in the case tables can use them
// too.
class RatingConversionTest : public testing::Test {
 protected:
  void SetUp() override { ResetProgramStateForCase(); }
  // Each case of a table starts from the program's start-up state with the era table loaded.
  static void ResetProgramStateForCase() {
    // The reset comes first so that the era table and the selected player are set up on a fresh
    // state.
    ResetProgramState();
    LoadLeagueEraTable();
    Select(Team, P);
  }
  // Makes the player current and gives him the same team number as the slot. The two must agree,
  // as the conversion passes over a player whose number is another team's.
  static void Select(int team, int p) {
    League.CurrentTeamSlot = Slot;
    League.CurrentTeamNumber = team;
    League.CurrentPlayerIndex = p;
    League.SlotTeamNumber[Slot] = static_cast<int16_t>(team);
    League.SlotPlayerIds[Slot][p].TeamNumber = static_cast<uint8_t>(team);
    League.SlotPlayerIds[Slot][p].EraLeague = 1;
  }
  static PlayerIdentity& Id(int p = P) { return League.SlotPlayerIds[Slot][p]; }
  // The real season's statistics, from which the conversion takes the year, games, sacks,
  // receptions and carries.
  static PlayerSeasonStats& Real(int p = P) { return League.SlotPlayerStats[RealStatSet][Slot][p]; }
  static PlayerRatings& Ratings(int p = P) { return League.SlotPlayerRatings[Slot][p]; }
  static PlayerExtraStats& Extra(int set, int p = P) { return League.SlotPlayerExtraStats[set][Slot][p]; }

  // A defender with older run defense / pass rush / pass defense and no offensive code.
  static void OldDefender(int p, const std::string& defense, int year, int runDefense, int passRush, int passDefense) {
    Id(p).DefensePosition = defense;
    Id(p).OffensePosition = "";
    Id(p).RunDefenseBase = static_cast<uint8_t>(runDefense);
    Id(p).PassRushBase = static_cast<uint8_t>(passRush);
    Id(p).PassDefenseBase = static_cast<uint8_t>(passDefense);
    // The year is kept in one byte as an offset from 1850, so 1975 is stored as 125.
    Real(p).SeasonYearOffset = static_cast<uint8_t>(year - 1850);
  }
  // Games and receptions are narrowed to one byte, so a case must stay at 255 or below; carries
  // have 16 bits.
  static void Season(int p, int year, int games, int receptions = 0, int rushes = 0) {
    Real(p).SeasonYearOffset = static_cast<uint8_t>(year - 1850);
    Real(p).Games = static_cast<uint8_t>(games);
    Real(p).Receptions = static_cast<uint8_t>(receptions);
    Real(p).RushAttempts = static_cast<int16_t>(rushes);
  }

  // Every record of a player as its bytes, to see whether a call changed any.
  static std::vector<std::vector<uint8_t>> PlayerBytes(int p) {
    std::vector<std::vector<uint8_t>> bytes{EncodeRecord(Id(p)), EncodeRecord(Ratings(p)),
                                            EncodeRecord(League.SlotPlayerTraits[Slot][p])};
    // The statistic sets count from 1. Encoding each record lets a test compare every stored field
    // without naming it.
    for (int set = 1; set <= StatSetCount; ++set) {
      bytes.push_back(EncodeRecord(League.SlotPlayerStats[set][Slot][p]));
      bytes.push_back(EncodeRecord(League.SlotPlayerExtraStats[set][Slot][p]));
    }
    return bytes;
  }
};

// ---- Defensive ratings ----

TEST_F(RatingConversionTest, DefendersGetRunDefensePassRushPassDefenseAndOverall) {
  struct Case {
    const char* what;
    std::string defense;
    int year, oldRun, oldRush, oldPass;
    int games, sacks, realSeasonGames;
    int run, rush, pass, overall;
  };
  // Sacks are judged by the share of the season played: 4 in 4 of 16 games is a pace of 16, and
  // gives the same pass rush of 6 as 13 in 16 games. With 3 sacks in 16 games the pass rush falls
  // to 2 and the run defense rises from 7 to 9.
  const Case cases[] = {
      {"DE 1975", "DE", 1975, 4, 3, 1, 14, 0, 14, 6, 7, 0, 8},
      {"ILB 1970", "ILB", 1970, 5, 2, 2, 14, 0, 14, 7, 2, 3, 9},
      {"DE 1990, 13 sacks", "DE", 1990, 5, 4, 0, 16, 13, 16, 7, 6, 0, 9},
      {"DE 1990, 3 sacks", "DE", 1990, 5, 4, 0, 16, 3, 16, 9, 2, 0, 9},
      {"DE 1990 without sacks keeps at most 2", "DE", 1990, 3, 5, 0, 16, 0, 16, 8, 2, 0, 8},
      {"CB 2/1/3", "CB", 1975, 2, 1, 3, 14, 0, 14, 0, 1, 6, 6},
      {"S 1980", "S", 1980, 3, 1, 5, 16, 0, 16, 4, 1, 6, 9},
      {"no defensive position", "", 1975, 4, 3, 1, 14, 0, 14, 0, 0, 0, 0},
      {"DE 1990, 4 sacks in 4 of 16 games", "DE", 1990, 5, 4, 0, 4, 4, 16, 7, 6, 0, 9},
      {"DT 1978", "DT", 1978, 5, 3, 2, 14, 0, 14, 9, 5, 0, 10},
      {"DL 1978, total 6", "DL", 1978, 3, 3, 0, 14, 0, 14, 5, 3, 0, 6},
      {"DE 1978, total 4", "DE", 1978, 2, 2, 0, 14, 0, 14, 3, 3, 0, 4},
      {"OLB 1975 without older pass rush", "OLB", 1975, 4, 0, 2, 14, 0, 14, 3, 1, 3, 6},
      {"OLB 1975, total 10", "OLB", 1975, 4, 4, 2, 14, 0, 14, 8, 5, 3, 10},
      {"LB 1978, total 5", "LB", 1978, 3, 0, 2, 14, 0, 14, 3, 0, 2, 5},
      {"LB 1978, total 4", "LB", 1978, 2, 1, 1, 14, 0, 14, 2, 1, 2, 4},
      {"DB 1978, total 3", "DB", 1978, 1, 0, 2, 14, 0, 14, 1, 0, 2, 3},
      {"S 1978, run defense above pass defense", "S", 1978, 4, 0, 1, 14, 0, 14, 1, 0, 2, 3},
  };
  for (const Case& c : cases) {
    ResetProgramStateForCase();
    OldDefender(P, c.defense, c.year, c.oldRun, c.oldRush, c.oldPass);
    Real().Games = static_cast<uint8_t>(c.games);
    Real().Sacks = static_cast<uint8_t>(c.sacks);
    // The length of the team's real season is needed to scale the sacks of a defender who missed
    // games.
    League.RealSeasonGames[Slot] = c.realSeasonGames;
    // Blocking is planted at 5 so that the zeros expected below prove it was cleared for a player
    // without an offensive position.
    Ratings().RunBlocking = 5;
    Ratings().PassBlocking = 5;
    ConvertPlayerRatings();
    const PlayerRatings& r = Ratings();
    EXPECT_EQ(r.RunDefense, c.run) << c.what;
    EXPECT_EQ(r.PassRush, c.rush) << c.what;
    EXPECT_EQ(r.PassDefense, c.pass) << c.what;
    EXPECT_EQ(r.OverallDefense, c.overall) << c.what;
    EXPECT_EQ(r.RunBlocking, 0) << c.what;
    EXPECT_EQ(r.PassBlocking, 0) << c.what;
    EXPECT_EQ(r.RatingsConvertedMarker, 0) << c.what << ": the caller writes the marker";
  }
}

TEST_F(RatingConversionTest, APlayerWithoutDefensivePositionLosesHisOlderRunDefense) {
  OldDefender(P, "", 1975, 4, 3, 1);
  Id().OffensePosition = "G";
  ConvertPlayerRatings();
  // The older run defense is cleared while the older pass rush of 3 stays, so the clearing is not
  // a general one.
  EXPECT_EQ(Id().RunDefenseBase, 0);
  EXPECT_EQ(Id().PassRushBase, 3);
  EXPECT_EQ(Ratings().OverallDefense, 0);
}

TEST_F(RatingConversionTest, OlderDefensiveRatingsAPositionDoesNotUseAreCleared) {
  struct Case {
    std::string defense;
    int oldRun, oldPass;
  };
  // Each defender starts with run defense 4 and pass defense 5. The end loses the pass defense,
  // the cornerback loses the run defense, the safety keeps both, and the inside linebacker's pass
  // defense is lowered from 5 to 3 rather than cleared.
  for (const Case& c : {Case{"DE", 4, 0}, Case{"ILB", 4, 3}, Case{"CB", 0, 5}, Case{"S", 4, 5}}) {
    ResetProgramStateForCase();
    OldDefender(P, c.defense, 1975, 4, 2, 5);
    ConvertPlayerRatings();
    EXPECT_EQ(Id().RunDefenseBase, c.oldRun) << c.defense;
    EXPECT_EQ(Id().PassDefenseBase, c.oldPass) << c.defense;
  }
}

// ---- Blocking ----

TEST_F(RatingConversionTest, BlockingRatingsByOffensivePosition) {
  struct Case {
    std::string offense;
    int oldRun, oldPass, games, receptions, rushes;
    int run, pass;
  };
  // A guard keeps his older 6 and 7 unchanged, and a quarterback or wide receiver gets 0 whatever
  // his older ratings were. Ends and backs depend on their catches and carries as well.
  const Case cases[] = {
      {"TE", 3, 7, 15, 60, 0, 4, 3},
      {"TE", 0, 0, 15, 90, 0, 2, 2},  // two lowerings, then the floor of 2
      {"G", 6, 7, 16, 0, 0, 6, 7},
      {"QB", 5, 5, 16, 0, 40, 0, 0},
      {"WR", 4, 6, 16, 50, 0, 0, 0},
      {"RB", 2, 3, 16, 40, 100, 4, 1},
      {"RB", 4, 1, 16, 20, 300, 4, 3},  // capped at 2 by the carries, then back to the older 4
      {"HB", 0, 0, 16, 5, 10, 1, 1},
  };
  for (const Case& c : cases) {
    ResetProgramStateForCase();
    Id().OffensePosition = c.offense;
    Id().RunBlockingBase = static_cast<uint8_t>(c.oldRun);
    Id().PassBlockingBase = static_cast<uint8_t>(c.oldPass);
    Season(P, 1995, c.games, c.receptions, c.rushes);
    ConvertPlayerRatings();
    EXPECT_EQ(Ratings().RunBlocking, c.run) << c.offense << " " << c.oldRun << "/" << c.oldPass;
    EXPECT_EQ(Ratings().PassBlocking, c.pass) << c.offense << " " << c.oldRun << "/" << c.oldPass;
  }
}

// ---- Catch rating in the conversion ----

TEST_F(RatingConversionTest, TheConversionsCatchRatingUsesTheTeamsPassAttempts) {
  struct Case {
    const char* what;
    int team;
    double sum, sumAfter;
    int rating;
  };
  // Every case has 36 receptions in 12 games. A team sum of 100 is too low to be used and is
  // raised to the era's 482, giving 4; 241 is kept and gives 6, as the same catches weigh more on
  // a team that passes less. For a free agent the sum does not change the rating.
  const Case cases[] = {
      {"free agent", FreeAgent, 0, 482, 4},
      {"team of 241 attempts", Team, 241, 241, 6},
      {"team of 100 attempts, raised to the era's", Team, 100, 482, 4},
      {"free agent with a team figure", FreeAgent, 241, 241, 4},
  };
  for (const Case& c : cases) {
    ResetProgramStateForCase();
    // The reset selects the ordinary team, so the case's own team has to be chosen after it.
    Select(c.team, P);
    Id().OffensePosition = "WR";
    Season(P, 1987, 12, 36);
    League.TeamPassAttemptSum = c.sum;
    ConvertPlayerRatings();
    EXPECT_EQ(Ratings().ReceivingRating, c.rating) << c.what;
    // The sum is shared state that the conversion may raise, so it is checked along with the
    // rating.
    EXPECT_DOUBLE_EQ(League.TeamPassAttemptSum, c.sumAfter) << c.what;
    EXPECT_EQ(Formulas.EraYear, 1987);
    EXPECT_EQ(Formulas.EraLeague, 1);
  }
  // A college slot's era figure counts three quarters: 3 a game against 49 x 0.75 / 12.
  ResetProgramStateForCase();
  Select(FreeAgent, P);
  League.SlotTeam[Slot].TeamType = "C";
  Id().OffensePosition = "WR";
  // The era figure is 36.75 / 12 = 3.06 a game, so the ratio is 3 / 3.06 = 0.98, and 5 * 0.98 +
  // 0.5 = 5.4 is stored as 5. Without the three quarters the same season would give 4.
  Season(P, 1987, 12, 36);
  ConvertPlayerRatings();
  EXPECT_EQ(Ratings().ReceivingRating, 5);
}

TEST_F(RatingConversionTest, NoReceptionsGiveNoCatchRatingAndAFewGivePointsUpToTheCaps) {
  Id().OffensePosition = "WR";
  Season(P, 1987, 0, 36);
  // An old rating of 9 is planted, so the 0 shows that it was replaced and that zero games caused
  // no division.
  Ratings().ReceivingRating = 9;
  ConvertPlayerRatings();
  EXPECT_EQ(Ratings().ReceivingRating, 0) << "no games";

  ResetProgramStateForCase();
  Id().OffensePosition = "WR";
  Season(P, 1987, 2, 40);  // a 12-game season: two games are below a quarter of it
  ConvertPlayerRatings();
  // Twenty catches a game would rate far higher; the small share of the season holds the rating at
  // 7.
  EXPECT_EQ(Ratings().ReceivingRating, 7);

  ResetProgramStateForCase();
  Id().OffensePosition = "WR";
  // The share is taken of the season's games plus one: 6 / 13 is 0.46, so the cap of 8 applies,
  // where 6 / 12 would be exactly half.
  Season(P, 1987, 6, 60);  // under half the season
  ConvertPlayerRatings();
  EXPECT_EQ(Ratings().ReceivingRating, 8);

  ResetProgramStateForCase();
  Id().OffensePosition = "WR";
  Season(P, 1987, 16, 1);  // rounds to 0, raised to 1
  ConvertPlayerRatings();
  EXPECT_EQ(Ratings().ReceivingRating, 1);
}

TEST_F(RatingConversionTest, AnEarlySeasonReadsTheStandInEraYearAndAnEmptyGamesEntryBecomesSixteen) {
  Id().OffensePosition = "WR";
  Season(P, 1900, 10, 30);
  ConvertPlayerRatings();
  EXPECT_EQ(Formulas.EraYear, 2007);

  // With the era row emptied the team factor is 1 and a games entry below 1 is set to 16.
  ResetProgramStateForCase();
  // Emptying these entries takes away each figure the catch rating would divide by.
  Era.EraGamesPerSeason[1][1990] = 0;
  Era.EraPassAttempts[1][1990] = 0;
  Era.EraCompletionsPerGameScaled[1][1990] = 0;
  Id().OffensePosition = "WR";
  Season(P, 1990, 16, 32);  // 2 a game against the stand-in 2 completions a game: R = 1
  League.TeamPassAttemptSum = 0;
  ConvertPlayerRatings();
  EXPECT_EQ(Era.EraGamesPerSeason[1][1990], 16);
  EXPECT_EQ(Ratings().ReceivingRating, 5);
  // With no attempts in the era row there is nothing to raise the sum to, so it stays 0.
  EXPECT_DOUBLE_EQ(League.TeamPassAttemptSum, 0);
}

// ---- What the conversion leaves alone ----

TEST_F(RatingConversionTest, PlayersTheConversionMustNotTouchKeepEveryByte) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*arrange)();
  };
  // Each case breaks one condition of an otherwise convertible player. The season offset of 156 is
  // 2006, one year past the last that is converted.
  const Case cases[] = {
      {"a 2006 season", [] { Real().SeasonYearOffset = 156; }},
      {"another team's player", [] { Id().TeamNumber = Team + 1; }},
      {"a raw model load", [] { Session.RawModelLoad = "Y"; }},
      {"already converted", [] { Ratings().RatingsConvertedMarker = RatingsConvertedValue; }},
  };
  for (const Case& c : cases) {
    ResetProgramStateForCase();
    OldDefender(P, "DE", 1975, 4, 3, 1);
    Id().OffensePosition = "TE";
    Season(P, 2005, 14, 30, 2);
    Real().SeasonYearOffset = 155;
    // These counters would be cleared by a conversion, so they are made non-zero to reveal one.
    Extra(ReplayStatSet).BadRuns = 3;
    Extra(GameStatSet).PenaltyYards = 15;
    Ratings().RunDefense = 1;
    // The change comes after the common set-up, which would otherwise overwrite it, and before the
    // bytes are recorded, so it does not count as a difference itself.
    c.arrange();
    const auto before = PlayerBytes(P);
    // A conversion that reached the catch rating would raise this low sum to the era's figure.
    League.TeamPassAttemptSum = 100;
    ConvertPlayerRatings();
    EXPECT_EQ(PlayerBytes(P), before) << c.what;
    EXPECT_DOUBLE_EQ(League.TeamPassAttemptSum, 100) << c.what;
  }
  // The same player of 2005, on the team, is converted.
  ResetProgramStateForCase();
  // Without this counterpart the cases above would also pass if the conversion did nothing at all.
  // It also places 2005 inside the converted range.
  OldDefender(P, "DE", 2005, 4, 3, 1);
  Extra(ReplayStatSet).BadRuns = 3;
  const auto before = PlayerBytes(P);
  ConvertPlayerRatings();
  EXPECT_NE(PlayerBytes(P), before);
}

TEST_F(RatingConversionTest, WhileTheLeagueConvertsFreeAgentsRosterSlotOneIsConvertedAndItsCountersCleared) {
  Select(FreeAgent, 1);
  // The current index is moved to 9 after player 1 was selected, so the running conversion has to
  // choose index 1 by itself.
  League.CurrentPlayerIndex = 9;
  Session.RatingsConversionRunning = 1;
  OldDefender(1, "DE", 1975, 4, 3, 1);
  OldDefender(9, "DE", 1975, 4, 3, 1);
  // Player 9 is made a free agent like player 1, so a wrong team number cannot be the reason he is
  // left alone.
  Id(9).TeamNumber = FreeAgent;
  for (const int set : {ReplayStatSet, GameStatSet}) {
    PlayerExtraStats& e = Extra(set, 1);
    e.BadRuns = 1;
    e.BigHoles = 2;
    e.SacksAllowed = 3;
    e.Penalties = 4;
    // A value of 300 needs both bytes of its field, so clearing one byte alone would be noticed.
    e.PenaltyYards = 300;
    e.ExtraCountC = 6;
    e.ExtraArrayF[10] = 7;  // byte 89, not a blocking counter
  }
  Extra(ReplayStatSet, 9).BadRuns = 5;
  ConvertPlayerRatings();
  EXPECT_EQ(Ratings(1).RunDefense, 6);
  EXPECT_EQ(Ratings(1).OverallDefense, 8);
  EXPECT_EQ(Ratings(9).RunDefense, 0) << "the roster slot named is not the one converted";
  EXPECT_EQ(Extra(ReplayStatSet, 9).BadRuns, 5);
  for (const int set : {ReplayStatSet, GameStatSet}) {
    const std::vector<uint8_t> bytes = EncodeRecord(Extra(set, 1));
    // The check uses the encoded record, where the cleared counters have fixed places; byte 89,
    // just before them, must keep its 7.
    for (const int at : {90, 91, 92, 93, 94, 95, 97}) EXPECT_EQ(bytes[at], 0) << "set " << set << " byte " << at;
    EXPECT_EQ(bytes[89], 7) << "set " << set;
  }
}

// ---- Star players ----

TEST_F(RatingConversionTest, AListedBlockerGetsBlockingAboveTheScaleFrom1961) {
  // A key is the season, the first name and the last name. An empty city fits any team, and a
  // given city must match the team's location.
  RatingConversion.StarPlayers.Blockers = {{"1960 Ferro Quill", ""}, {"1961 Ferro Quill", ""},
                                           {"1975 Odo Brask", "Brackenford"}};
  struct Case {
    int year;
    std::string first, last, city;
    int rating;
  };
  // A listed blocker gets 10 in 1960 and 11 from 1961 on. A case that misses the list, by season
  // or by city, keeps the older blocking of 4.
  const Case cases[] = {
      {1960, "Ferro", "Quill", "Anywhere", 10},
      {1961, "Ferro", "Quill", "Anywhere", 11},
      {1962, "Ferro", "Quill", "Anywhere", 4},  // another season of his is not listed
      {1975, "Odo", "Brask", "Brackenford ", 11},
      {1975, "Odo", "Brask", "Elsewhere", 4},
  };
  for (const Case& c : cases) {
    Select(Team, P);
    // Just the ratings are blanked between cases, so the star list set above stays in place for
    // the whole loop.
    Ratings() = PlayerRatings{};
    Id().OffensePosition = "T";
    Id().RunBlockingBase = 4;
    Id().PassBlockingBase = 4;
    Season(P, c.year, 14);
    // Blanks around the names, and one behind a city in the cases, must not prevent a match with
    // the list.
    League.PlayerFirstNames[Slot][P] = " " + c.first;
    League.PlayerLastNames[Slot][P] = c.last + " ";
    League.SlotTeam[Slot].LocationName = c.city;
    ConvertPlayerRatings();
    EXPECT_EQ(Ratings().RunBlocking, c.rating) << c.year << " " << c.last << " " << c.city;
    EXPECT_EQ(Ratings().PassBlocking, c.rating) << c.year << " " << c.last << " " << c.city;
  }
}

TEST_F(RatingConversionTest, AListedDefenderGetsHisTripleWhateverHisPosition) {
  // The numbers are run defense, pass defense, pass rush and sacks, with pass defense before pass
  // rush. Sacks of -1 leave the player's own figure alone.
  RatingConversion.StarPlayers.Defenders = {{"1978 Tamsin Okoro", 9, 3, 1, -1}, {"1984 Vell Garrow", 8, 0, 10, 26}};
  OldDefender(P, "DT", 1978, 2, 2, 2);
  League.PlayerFirstNames[Slot][P] = "Tamsin";
  League.PlayerLastNames[Slot][P] = "Okoro";
  ConvertPlayerRatings();
  EXPECT_EQ(Ratings().RunDefense, 9);
  EXPECT_EQ(Ratings().PassDefense, 3);
  EXPECT_EQ(Ratings().PassRush, 1);
  // The sum is 11.15, stored as 11. The older ratings of 2, 2 and 2 play no part.
  EXPECT_EQ(Ratings().OverallDefense, 11);  // 7.65 + 3 + 0.5
  EXPECT_EQ(Real().Sacks, 0);

  // Another listed defender, whose entry also sets his real-season sacks.
  OldDefender(P, "DE", 1984, 3, 3, 0);
  Real().Games = 16;
  // The 11 is planted to be replaced: this entry carries 26 sacks, which go into the real season's
  // statistics.
  Real().Sacks = 11;
  League.PlayerFirstNames[Slot][P] = "Vell";
  League.PlayerLastNames[Slot][P] = "Garrow";
  ConvertPlayerRatings();
  EXPECT_EQ(Ratings().RunDefense, 8);
  EXPECT_EQ(Ratings().PassDefense, 0);
  EXPECT_EQ(Ratings().PassRush, 10);
  EXPECT_EQ(Real().Sacks, 26);
}

TEST_F(RatingConversionTest, TheShippedStarTablesAreEmpty) {
  // With empty tables a player's name does not affect his ratings, so the star tests fill the
  // tables themselves.
  const StarPlayerTables tables = BuiltInStarPlayers();
  EXPECT_TRUE(tables.Defenders.empty());
  EXPECT_TRUE(tables.Blockers.empty());
  EXPECT_TRUE(tables.Receivers.empty());
  EXPECT_TRUE(RatingConversion.StarPlayers.Receivers.empty());
}

// ---- CalculateCatchRating ----

class CatchRatingTest : public RatingConversionTest {
 protected:
  // Prepares a direct call of CalculateCatchRating, without the conversion around it. The position
  // goes into the lineup work as well as the identity, so both agree during the call.
  static void Receiver(const std::string& position, int year, int games, int receptions, int rushes = 0) {
    Id().OffensePosition = position;
    Lineup.PlayerOffensePosition = position;
    Season(P, year, games, receptions, rushes);
  }
};

TEST_F(CatchRatingTest, RatingFromReceptionsPerGameAgainstTheEraAndTheTeamsPassing) {
  struct Case {
    const char* what;
    std::string position;
    int team, games, receptions, rushes;
    double sum;
    int rating;
  };
  // The two teams at 435 and 544 attempts share a receiver with 51 catches in 17 games, 3 a game,
  // and the team that passes less gives the higher rating. Forty catches in 3 games is over 13 a
  // game, but so short a season is capped at 7.
  const Case cases[] = {
      {"WR, team of 435 attempts", "WR", Team, 17, 51, 0, 435, 6},
      {"WR, team of 544 attempts", "WR", Team, 17, 51, 0, 544, 5},
      {"free-agent RB catching out of the backfield", "RB", FreeAgent, 17, 34, 40, 0, 6},
      {"40 receptions in 3 games", "WR", Team, 3, 40, 0, 544, 7},
      {"no receptions", "WR", Team, 17, 0, 0, 544, 0},
      {"a team above 1000 attempts has factor 1", "WR", Team, 17, 51, 0, 1001, 5},
  };
  for (const Case& c : cases) {
    ResetProgramStateForCase();
    Select(c.team, P);
    Receiver(c.position, 2025, c.games, c.receptions, c.rushes);
    League.TeamPassAttemptSum = c.sum;
    CalculateCatchRating();
    EXPECT_EQ(Ratings().ReceivingRating, c.rating) << c.what;
  }
}

TEST_F(CatchRatingTest, EveryCallMarksThePlayerAndRaisesTheTeamSumByOne) {
  struct Case {
    double sum, after;
  };
  // A sum of 100 or 0 is first raised to the era's 545 and then by one, giving 546. At 137 the sum
  // is accepted as it stands, though far below the era's, and becomes 138.
  for (const Case c : {Case{435, 436}, Case{100, 546}, Case{0, 546}, Case{137, 138}}) {
    ResetProgramStateForCase();
    Receiver("WR", 2025, 17, 51);
    League.TeamPassAttemptSum = c.sum;
    CalculateCatchRating();
    // The marker is stored low byte first: 33 in byte 86 and 125 in byte 87, and 125 * 256 + 33 =
    // 32033.
    EXPECT_EQ(EncodeRecord(Ratings())[86] | (EncodeRecord(Ratings())[87] << 8), 32033) << c.sum;
    EXPECT_DOUBLE_EQ(League.TeamPassAttemptSum, c.after) << c.sum;
    EXPECT_EQ(Formulas.EraYear, 2025);
  }
  // A player of no season still gets the marker and a rating of 0.
  ResetProgramStateForCase();
  // The year 1850 is an offset of 0, which stands for no season. The marker must still be written,
  // or the player would be taken for unconverted again.
  Receiver("WR", 1850, 0, 0);
  CalculateCatchRating();
  EXPECT_EQ(Ratings().RatingsConvertedMarker, RatingsConvertedValue);
  EXPECT_EQ(Ratings().ReceivingRating, 0);
}

TEST_F(CatchRatingTest, RunningBacksGainForCatchingAndTheRatingStopsAtThirteen) {
  struct Case {
    int receptions, rushes, gain;
  };
  // Against the same back with the position "FB", who gets no gain.
  for (const Case c : {Case{34, 40, 2}, Case{34, 56, 1}, Case{34, 112, 1}, Case{34, 113, 0}, Case{10, 0, 2},
                       Case{9, 0, 0}}) {
    ResetProgramStateForCase();
    // A free agent is used because his rating does not depend on the team sum, which the first of
    // the two calls changes.
    Select(FreeAgent, P);
    Receiver("FB", 2025, 17, c.receptions, c.rushes);
    CalculateCatchRating();
    const int base = Ratings().ReceivingRating;
    // The same player is rated again with nothing but the position changed, in both places where
    // it is kept, so the difference is the back's gain alone.
    Id().OffensePosition = "RB";
    Lineup.PlayerOffensePosition = "RB";
    CalculateCatchRating();
    EXPECT_EQ(Ratings().ReceivingRating, base + c.gain) << c.receptions << " receptions, " << c.rushes << " rushes";
  }
  ResetProgramStateForCase();
  Select(FreeAgent, P);
  // With 250 catches in 17 games, nearly 15 a game, the formula would pass the top of the scale;
  // 13 is the ceiling.
  Receiver("RB", 2025, 17, 250, 10);
  CalculateCatchRating();
  EXPECT_EQ(Ratings().ReceivingRating, 13);
}

TEST_F(CatchRatingTest, CollegeReceiversUseTheSeasonsFactorAndTheLongerPartTimeMeasure) {
  // A college team has factor 1 whatever its attempts; its receivers' rate is lifted by the
  // season's factor.
  struct Case {
    int year;
    double factor;
  };
  for (const Case c : {Case{1949, 1.4}, Case{1955, 1.3}, Case{1965, 1.2}, Case{1975, 1.1}, Case{1985, 1.0}}) {
    ResetProgramStateForCase();
    Receiver("WR", c.year, 10, 20);
    // A sum above 1000 gives the pro team a factor of 1 as well, so the two ratings can be
    // compared directly.
    League.TeamPassAttemptSum = 5000;
    CalculateCatchRating();
    const int pro = Ratings().ReceivingRating;
    ResetProgramStateForCase();
    League.SlotTeam[Slot].TeamType = "C";
    Receiver("WR", c.year, 10, 20);
    League.TeamPassAttemptSum = 5000;
    CalculateCatchRating();
    const double games = EraValue(Era.EraGamesPerSeason, 1, c.year);
    // Twenty catches in 10 games are 2 a game, divided by the era's completions per game and then
    // lifted by the season's factor.
    const double r = 2.0 / (EraValue(Era.EraCompletionsPerGameScaled, 1, c.year) / games) * c.factor;
    // Both branches give 5 at a ratio of 1, and above it the rating climbs more slowly: a ratio of
    // 2 gives 5 * 7 / 4 + 0.5 = 9.25, so 9 instead of 10.
    const long long expected = r <= 1 ? Int(5 * r + 0.5) : Int(5 * (1 + 3 * r) / 4 + 0.5);
    EXPECT_EQ(Ratings().ReceivingRating, std::min<long long>(std::max<long long>(expected, 1), 13)) << c.year;
    // In a season whose factor is 1 the college rating must equal the pro rating.
    if (c.factor == 1.0) {
      EXPECT_EQ(Ratings().ReceivingRating, pro) << c.year;
    }
  }
  // Four games of a 16-game season: a pro receiver is capped at 7 (under a quarter) ...
  ResetProgramStateForCase();
  Receiver("WR", 1990, 4, 40);
  League.TeamPassAttemptSum = 5000;
  CalculateCatchRating();
  EXPECT_EQ(Ratings().ReceivingRating, 7);  // 4/17
  // ... while a college receiver's games count a third more: 4/17 x 1.33 is above a quarter,
  // so he is capped at 8 (under half).
  ResetProgramStateForCase();
  League.SlotTeam[Slot].TeamType = "C";
  Receiver("WR", 1990, 4, 40);
  CalculateCatchRating();
  // The share becomes 0.31, and the same 40 catches that gave the pro receiver 7 now give 8.
  EXPECT_EQ(Ratings().ReceivingRating, 8);
}

TEST_F(CatchRatingTest, AListedStarReceiverBelowThirtyThreeIsRatedHigher) {
  RatingConversion.StarPlayers.Receivers = {{"Dace Holloway"}};
  struct Case {
    std::string first;
    int age, rating;
  };
  // Six catches a game rate 10 without the list and 11 with it. Age 32 is the last that gains, and
  // "Dane" shows that one different letter is enough to miss the entry.
  for (const Case& c : {Case{"Dace", 30, 11}, Case{"Dace", 32, 11}, Case{"Dace", 33, 10}, Case{"Dane", 30, 10}}) {
    Select(FreeAgent, P);
    Receiver("WR", 2025, 17, 102);
    Id().Age = static_cast<uint8_t>(c.age);
    League.PlayerFirstNames[Slot][P] = c.first;
    League.PlayerLastNames[Slot][P] = "Holloway";
    CalculateCatchRating();
    EXPECT_EQ(Ratings().ReceivingRating, c.rating) << c.first << " aged " << c.age;
  }
  // Only a receiver's position runs the check.
  Receiver("TE", 2025, 17, 102);
  Id().Age = 30;
  League.PlayerFirstNames[Slot][P] = "Dace";
  CalculateCatchRating();
  EXPECT_EQ(Ratings().ReceivingRating, 10);
  // The scale factor has to be back at 1 after the calls, or a star's raise would carry over to
  // the next player rated.
  EXPECT_DOUBLE_EQ(RatingConversion.RatingScaleFactor, 1);
}

TEST_F(RatingConversionTest, FillMissingPlayerRatingsChangesNothing) {
  // Older ratings of zero make him a player with something to fill in, and still no byte of his
  // records may change.
  OldDefender(P, "DE", 1975, 0, 0, 0);
  Ratings().RunDefense = 3;
  const auto before = PlayerBytes(P);
  FillMissingPlayerRatings();
  EXPECT_EQ(PlayerBytes(P), before);
}

}  // namespace
}  // namespace gv
