#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxFixture.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Texts.h"
#include "reports/ReportText.h"
#include "reports/TeamReports.h"

namespace gv {
namespace {

using namespace teamreports;
using test::At;
using test::FindLine;

class PlayerReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetTwoTeams();
    League.CurrentTeamSlot = 1;
    League.CurrentTeamNumber = 1;
    Session.GameSessionActive = "N";
  }
  static PlayerIdentity& Player(int p, const char* last, const char* off, const char* def = "", const char* spe = "") {
    PlayerIdentity& id = League.SlotPlayerIds[1][p];
    id.TeamNumber = 1;
    id.OffensePosition = off;
    id.DefensePosition = def;
    id.SpecialTeamsPosition = spe;
    id.ShortName = PadField(last, 10);
    League.PlayerLastNames[1][p] = last;
    League.PlayerFirstNames[1][p] = "Al";
    return id;
  }
};

TEST_F(PlayerReportsTest, SalariesRunFromHighestWithTheirColumnsAndThePayroll) {
  Player(3, "Low", "QB").Salary = 1250;
  Player(90, "High", "", "CB").Salary = 90000;
  Player(5, "Free", "WR").Salary = 0;
  League.SlotPlayerRatings[1][90].Contract = "2y    ";
  League.SlotPlayerIds[1][7].TeamNumber = 2;  // another team's player
  League.SlotPlayerIds[1][7].Salary = 99999;
  ReportText out;
  SALARYREPORT(out);
  ASSERT_EQ(out.size(), 8u);
  EXPECT_EQ(out[0], "2021 Riverton Salary Report");
  EXPECT_EQ(out[2], " Off   Def   Spe   Player" + std::string(21, ' ') + "Salary" + std::string(7, ' ') + "Contract");
  EXPECT_EQ(out[3].substr(0, 24), " -     CB    -     High,");
  EXPECT_EQ(At(out[3], 43, 10), "90,000,000");
  EXPECT_EQ(At(out[3], 62, 6), "2y    ");
  EXPECT_EQ(At(out[4], 20, 4), "Low,");
  EXPECT_EQ(At(out[4], 43, 10), " 1,250,000");
  EXPECT_EQ(At(out[5], 20, 5), "Free,") << "an unpaid player still comes, last";
  EXPECT_EQ(out[6], "");
  EXPECT_EQ(out[7], " Total Payroll:  91,250,000");
  League.SlotPlayerIds[1][5].Salary = 10000;
  out.clear();
  SALARYREPORT(out);
  EXPECT_EQ(out.back(), " Total Payroll:  101,250,000") << "a wide payroll starts at column 18";
}

TEST_F(PlayerReportsTest, PassTypeRatingsFollowTheFourTermsAndTheirBounds) {
  EXPECT_DOUBLE_EQ(PassTypeRating(10, 7, 40, 0, 0), 77.1);
  EXPECT_DOUBLE_EQ(PassTypeRating(20, 12, 200, 2, 1), 106.3);
  EXPECT_DOUBLE_EQ(PassTypeRating(0, 0, 0, 0, 0), 0.0);
  EXPECT_DOUBLE_EQ(PassTypeRating(10, 10, 300, 5, 0), 158.3) << "each term held at 2.375";
  EXPECT_DOUBLE_EQ(PassTypeRating(10, 0, 0, 0, 5), 0.0) << "never below 0";
}

TEST_F(PlayerReportsTest, TheQuarterbackBlockShowsEachPassTypeAndOnlyExactQuarterbacks) {
  Player(80, "Starter", "QB");
  Player(2, "Backup", "QB-WR");
  PlayerExtraStats& x = League.SlotPlayerExtraStats[ReplayStatSet][1][80];
  x.ExtraArrayA[1] = 10;
  x.ExtraArrayB[1] = 7;
  x.ExtraArrayC[1] = 40;
  x.ExtraArrayA[2] = 20;
  x.ExtraArrayB[2] = 12;
  x.ExtraArrayC[2] = 200;
  x.ExtraArrayD[2] = 2;
  x.ExtraArrayE[2] = 1;
  League.SlotPlayerStats[ReplayStatSet][1][80].PassAttempts = 30;
  League.SlotPlayerStats[ReplayStatSet][1][2].PassAttempts = 50;
  League.CurrentStatSet = 1;
  ReportText out;
  QBANALYSISREPORT(out);
  EXPECT_EQ(out[0], "2021 Riverton Quarterback Analysis");
  ASSERT_EQ(FindLine(out, " Backup"), -1) << "a QB-WR gets no block";
  const int name = FindLine(out, " Starter");
  ASSERT_EQ(name, 2);
  EXPECT_EQ(At(out[2], 14, 10), "Att Cmp   ");
  EXPECT_EQ(out[3], " Screen       10   7  70.0   40  5.7   0   0.0    0   0   0.0  77.1");
  EXPECT_EQ(out[4], " Short        20  12  60.0  200 16.7   1   5.0    0   2  10.0 106.3");
  EXPECT_EQ(out[5], " Medium        0   0   0.0    0  0.0   0   0.0    0   0   0.0   0.0");
  EXPECT_EQ(out[10].substr(0, 13), " 4th Qtr     ");
  EXPECT_EQ(out[11].substr(0, 7), " Totals");
  EXPECT_EQ(out[12], "");
  EXPECT_EQ(League.CurrentStatSet, ReplayStatSet);
}

TEST_F(PlayerReportsTest, ReceiversAndRunnersNeedReplayFiguresAndTotalGainsSpanAllRunTypes) {
  Player(4, "Catcher", "WR");
  Player(6, "Runner", "RB");
  League.SlotPlayerStats[1][1][4].ReceivingTargets = 9;  // real-life targets only
  ReportText out;
  RecANALYSISREPORT(out);
  EXPECT_EQ(out, (ReportText{"2021 Riverton Receiving Analysis", ""}));
  PlayerStatArrays& a = League.SlotPlayerStatArrays[ReplayStatSet][1][6];
  a.StatArrayE[1] = 4;
  a.StatArrayF[1] = 10;
  a.StatArrayH[1] = 3;
  a.StatArrayE[7] = 4;
  a.StatArrayH[7] = 1;
  PlayerSeasonStats& s = League.SlotPlayerStats[ReplayStatSet][1][6];
  s.RushAttempts = 8;
  s.RushYards = 10;
  out.clear();
  RunAnalysisReport(out);
  ASSERT_EQ(out.size(), 2u + 1u + 7u + 1u + 1u);
  EXPECT_EQ(out[3], " Dive          4   10   2.5   75.0   0");
  EXPECT_EQ(out[10], " Totals        8   10   1.3   50.0   0");
}

}  // namespace
}  // namespace gv
