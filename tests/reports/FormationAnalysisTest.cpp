#include <gtest/gtest.h>

#include <string>

#include "BoxFixture.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Texts.h"
#include "platform/ReportText.h"
#include "reports/TeamReports.h"

namespace gv {
namespace {

using test::FindLine;

class FormationAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetTwoTeams();
    League.CurrentTeamSlot = 1;
    League.CurrentTeamNumber = 1;
    Session.GameSessionActive = "N";
  }
  // A defender of team 1 in roster slot p, standing in lineup slot k of defensive formation 1.
  static PlayerRatings& Defender(int p, const char* code, int k) {
    PlayerIdentity& id = League.SlotPlayerIds[1][p];
    id.TeamNumber = 1;
    id.DefensePosition = code;
    League.DefenseDepthCharts[1][p][1] = static_cast<uint8_t>(k);
    return League.SlotPlayerRatings[1][p];
  }
  static PlayerRatings& Blocker(int p, const char* code, int k) {
    PlayerIdentity& id = League.SlotPlayerIds[1][p];
    id.TeamNumber = 1;
    id.OffensePosition = code;
    League.DepthCharts[1][p][1] = static_cast<uint8_t>(k);
    return League.SlotPlayerRatings[1][p];
  }
  static ReportText Report() {
    ReportText out;
    teamreports::FormationAnalysisReport(out);
    return out;
  }
  // The line of defensive formation 1 as the report lays it out.
  static std::string DefenseLine(const std::string& name, long run, const std::string& sack, const std::string& pass) {
    std::string line = PadField(name, 20) + std::to_string(run);
    line = PadField(line, 24) + std::string(6 - sack.size(), ' ') + sack;
    return PadField(line, 33) + " " + pass;
  }
};

TEST_F(FormationAnalysisTest, TheReportHasItsTitleHeadsAndOneLinePerFormation) {
  const ReportText out = Report();
  EXPECT_EQ(out[0], "2021 Riverton Formation Analysis");
  EXPECT_EQ(out[1], "");
  EXPECT_EQ(out[2], PadField("Offense", 16) + "Run Block  Pass Block");
  EXPECT_EQ(out[3], PadField("2 WR - 2 RB", 18) + "0-0" + std::string(9, ' ') + "0-0");
  EXPECT_EQ(out[15].substr(0, 7), "Blowout");
  EXPECT_EQ(out[16], "");
  EXPECT_EQ(out[17], PadField("Defense", 16) + "   Run    Sack     Pass");
  EXPECT_EQ(out[18], DefenseLine("4-3 Basic", 0, "0-0", "0-0"));
  EXPECT_EQ(out[33].substr(0, 7), "Blowout");
  EXPECT_EQ(out.size(), 34u);
}

// Each case: one defender placed in formation 1 (4-3: slots 1-4 line, 5-7 linebackers,
// 8-11 backs) and the figures of the formation's line.
struct DefenderCase {
  const char* what;
  const char* code;
  int slot, runDefense, passRush, passDefense;
  long run;
  const char* sack;
  const char* pass;
};

TEST_F(FormationAnalysisTest, PlayersOutOfPositionCountForLessByWhereTheyStand) {
  const DefenderCase cases[] = {
      // 8 gives 6, then 4 past the line; his rush is reduced once and counts in the unit only.
      {"DE in a linebacker slot", "DE", 5, 8, 6, 4, 4, "0-4", "0-3"},
      // Pass defence 9 gives 7, then 0 in a slot labelled DE; rush 0 puts him in coverage.
      {"CB in a line slot", "CB", 1, 5, 0, 9, 4, "0-0", "0-0"},
      // Run defence 10: 8, 6, 4, held at 2; rush 7: 5, then 4 held at 2.
      {"DL in a back slot", "DL", 8, 10, 7, 6, 2, "0-2", "4-4"},
      // A linebacker in the secondary is held at 3; in a line slot he is reduced twice.
      {"LB in a back slot", "LB", 9, 8, 8, 8, 3, "0-3", "4-4"},
      {"LB in a line slot", "ILB", 2, 8, 6, 8, 4, "6-6", "0-0"},
      // In his own position a defensive end counts in full, and not in coverage.
      {"DE at home", "DE", 1, 7, 8, 5, 7, "8-8", "0-0"},
  };
  for (const DefenderCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerIds[1][p] = PlayerIdentity{};
    PlayerRatings& r = Defender(1, c.code, c.slot);
    r.RunDefense = static_cast<uint8_t>(c.runDefense);
    r.PassRush = static_cast<uint8_t>(c.passRush);
    r.PassDefense = static_cast<uint8_t>(c.passDefense);
    const ReportText out = Report();
    EXPECT_EQ(out[18], DefenseLine("4-3 Basic", c.run, c.sack, c.pass));
  }
}

TEST_F(FormationAnalysisTest, BlockersCountOnTheLineAndInTheUnit) {
  PlayerRatings& tackle = Blocker(1, "T", 7);
  tackle.RunBlocking = 8;
  tackle.PassBlocking = 6;
  PlayerRatings& quarterback = Blocker(2, "QB", 6);
  quarterback.RunBlocking = 3;
  quarterback.PassBlocking = 2;
  const ReportText out = Report();
  EXPECT_EQ(out[3], PadField("2 WR - 2 RB", 18) + "8-11" + std::string(8, ' ') + "6-8");
}

TEST_F(FormationAnalysisTest, AGamePlanThatReplacesAFormationGivesItsNameToTheFirstLine) {
  League.GamePlans[1].DefenseFormationChoices[1] = 3;
  League.GamePlans[1].OffenseFormationChoices[2] = 12;
  PlayerRatings& r = Defender(1, "DE", 1);
  r.RunDefense = 6;
  const ReportText out = Report();
  EXPECT_EQ(out[4].substr(0, 10), "Full House");
  EXPECT_EQ(out[18], DefenseLine("5-2 Basic", 6, "0-0", "0-0")) << "rated with formation 1's lineup";
  EXPECT_EQ(out[19].substr(0, 9), "3-4 Basic");
}

TEST_F(FormationAnalysisTest, TheTeamReportsTabWritesTheRealReport) {
  ReportText out;
  TeamReportHooks.FormationAnalysisReport(out);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[0], "2021 Riverton Formation Analysis");
}

}  // namespace
}  // namespace gv
