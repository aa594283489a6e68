// The schedule entry's texts of an imported game: the rushing, receiving and passing leaders
// and the star note, with ties kept by the first player found (visitor first) and texts that
// are not stored keeping the entry's old value.
#include <gtest/gtest.h>

#include "archive/GameImport.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class ImportedLeaders : public ::testing::Test {
 protected:
  void SetUp() override {
    League.SlotTeamNumber[1] = 5;
    League.SlotTeamNumber[2] = 6;
    Schedule.ScheduleGames[3].SummaryText1 = "old rush";
    Schedule.ScheduleGames[3].SummaryText2 = "old catch";
    Schedule.ScheduleGames[3].SummaryText3 = "old pass";
    Schedule.ScheduleGames[3].SummaryText5 = "old note";
  }
  static PlayerSeasonStats& Player(int side, int p, const char* name) {
    League.SlotPlayerIds[side][p].TeamNumber = static_cast<uint8_t>(side == 1 ? 5 : 6);
    League.SlotPlayerIds[side][p].ShortName = name;
    return League.SlotPlayerStats[3][side][p];
  }
  static const ScheduleGame& Entry() { return Schedule.ScheduleGames[3]; }
};

TEST_F(ImportedLeaders, LeadersAndTheirTexts) {
  PlayerSeasonStats& a = Player(1, 4, "Okafor,J");
  a.RushAttempts = 18;
  a.RushYards = 97;
  a.RushTouchdowns = 2;
  PlayerSeasonStats& b = Player(2, 1, "Lind,K");
  b.RushAttempts = 20;
  b.RushYards = 97;  // a tie keeps the visitor's runner
  b.Receptions = 7;
  b.ReceivingYards = 121;
  PlayerSeasonStats& c = Player(2, 9, "Brown,T");
  c.PassAttempts = 31;
  c.PassCompletions = 19;
  c.PassYards = 244;
  c.PassInterceptions = 2;
  GameLeaders2005(3);
  EXPECT_EQ(Entry().SummaryText1, "Okafor,J 18-97 2 Td");
  EXPECT_EQ(Entry().SummaryText2, "Lind,K 7-121");
  EXPECT_EQ(Entry().SummaryText3, "Brown,T 31-19-244 2 Int");
  EXPECT_EQ(Entry().SummaryText5, "old note");  // nothing notable: the note stays
}

TEST_F(ImportedLeaders, TheStarNoteTakesTheHighestScoreFirstFoundOnATie) {
  struct Case {
    void (*set)(PlayerSeasonStats&);
    const char* note;
  };
  const Case cases[] = {
      {[](PlayerSeasonStats& g) { g.Sacks = 3; }, "Ames,B 3 sacks"},  // 13.5 rounds to 14
      {[](PlayerSeasonStats& g) { g.Tackles = 12; }, "Ames,B 12 tackles"},
      {[](PlayerSeasonStats& g) { g.KickReturnLong = 100; }, "Ames,B 100 yd KR"},  // 16, at most 12
      {[](PlayerSeasonStats& g) { g.PassTouchdowns = 4; }, "Ames,B 4 TD passes"},
      {[](PlayerSeasonStats& g) {  // 2 ints (14) beat 2 fumbles (10)
         g.Fumbles = 2;
         g.Interceptions = 2;
       }, "Ames,B 2 ints"},
      {[](PlayerSeasonStats& g) {  // 14 sacks score and 14 for 15 tackles: the earlier stays
         g.Sacks = 3;
         g.Tackles = 15;
       }, "Ames,B 3 sacks"},
  };
  for (const Case& c : cases) {
    League.SlotPlayerStats[3][1][2] = PlayerSeasonStats{};
    c.set(Player(1, 2, "Ames,B"));
    GameLeaders2005(3);
    EXPECT_EQ(Entry().SummaryText5, c.note);
  }
  // A second player needs a strictly higher score.
  League.SlotPlayerStats[3][1][2] = PlayerSeasonStats{};
  Player(1, 2, "Ames,B").Tackles = 12;  // 11
  Player(2, 3, "Cole,D").Receptions = 14;  // 11
  GameLeaders2005(3);
  EXPECT_EQ(Entry().SummaryText5, "Ames,B 12 tackles");
}

}  // namespace
}  // namespace gv
