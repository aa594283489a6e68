// Copying another team's saved offence or defence into the edited plan, the team lists of
// the copy, the coach file's name and export, and the football manual entry.
#include <gtest/gtest.h>

#include <string>

#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/GamePlanCopy.h"
#include "roster/RosterEntries.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "platform/Today.h"

namespace gv::test {
namespace {

constexpr int Team = 2;
constexpr int Source = 3;

// Every test starts from a freshly written and loaded league with team 2 as the edited team; the
// copy tests then use team 3 as the source.
class GamePlanCopyTest : public testing::Test {
 protected:
  // The order matters: the league files must exist before they are loaded, and the team lists are
  // built last because RowOf searches them. Clearing the log after loading lets a test count only
  // the messages its own command raised.
  void SetUp() override {
    WriteFixtureLeague();
    LoadLeague();
    LoadTeamInto(Team, 1);
    League.CurrentTeamSlot = 1;
    League.CurrentTeamNumber = Team;
    Messages().log.clear();
    GamePlanBuildTeamLists();
  }
  // The import functions take a row in the sorted team list, not a team number, so tests translate
  // here. A team that is not listed gives -1.
  static int RowOf(int team) {
    const auto& n = CoachExchange.SortedTeamNumbers;
    for (std::size_t i = 0; i < n.size(); ++i)
      if (n[i] == team) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(GamePlanCopyTest, ImportOffenseCopiesFiveLayersAndLeavesTheRest) {
  TeamGamePlan source;
  ASSERT_TRUE(ReadGamePlan(Source, source));
  // The source gets 7 where the edited plan gets 2, so each weight checked below shows which plan
  // it came from.
  for (int i = 0; i <= 167; ++i) source.PassTypeWeights[i] = 7;
  for (int i = 0; i <= 27; ++i) {
    source.RunPercent[i] = 61;
    source.PistolOption[i] = 4;
    source.HardCountOption[i] = 4;
    source.QbOptionPlays[i] = 4;
  }
  // The import reads the source team's plan from the file, so the changed values have to be stored
  // before the call.
  ASSERT_TRUE(WriteGamePlan(Source, source));
  TeamGamePlan& plan = League.GamePlans[Team];
  for (int i = 0; i <= 167; ++i) plan.PassTypeWeights[i] = 2;
  for (int i = 0; i <= 27; ++i) plan.PistolOption[i] = plan.HardCountOption[i] = plan.QbOptionPlays[i] = 1;
  Messages().answers = {MsgAnswer::Yes};
  ASSERT_TRUE(GamePlanImportOffense(RowOf(Source)));
  EXPECT_EQ(Messages().log.back().text, "Import Offense From " + League.TeamCityNames[Source] + "?");
  // A layer holds 28 weights, so five layers fill indexes 0 to 139 and the sixth takes 140 to 167.
  for (int i = 0; i < 140; ++i) EXPECT_EQ(plan.PassTypeWeights[i], 7) << i;
  // The trick layer (bytes 586 to 613 of the record) stays.
  for (int i = 140; i <= 167; ++i) EXPECT_EQ(plan.PassTypeWeights[i], 2) << i;
  // Of these per-situation settings only the run percentage follows the source; the other three
  // keep 1 although the source record holds 4.
  for (int i = 0; i <= 27; ++i) {
    EXPECT_EQ(plan.RunPercent[i], 61);
    EXPECT_EQ(plan.PistolOption[i], 1);
    EXPECT_EQ(plan.HardCountOption[i], 1);
    EXPECT_EQ(plan.QbOptionPlays[i], 1);
  }
}

TEST_F(GamePlanCopyTest, NoCopiesNothingAndAnUnreadableSourceIsReported) {
  TeamGamePlan& plan = League.GamePlans[Team];
  plan.Blitz1Option[0] = 3;
  Messages().answers = {MsgAnswer::No};
  EXPECT_FALSE(GamePlanImportDefense(RowOf(Source)));
  EXPECT_EQ(plan.Blitz1Option[0], 3);
  // A plan file too short for the source's record.
  ASSERT_TRUE(WriteFileBytes(GamePlanFilePath(), std::string(100, '\x05')));
  // If a failed read were ignored and this slot copied anyway, the edited plan would show 4
  // instead of its own 3.
  League.GamePlans[CoachFileLastRecord].Blitz1Option[0] = 4;  // a stale scratch plan
  Messages().answers = {MsgAnswer::Yes};
  EXPECT_FALSE(GamePlanImportDefense(RowOf(Source)));
  EXPECT_EQ(plan.Blitz1Option[0], 3);
  EXPECT_NE(Messages().log.back().text.find("could not be read"), std::string::npos);
}

TEST_F(GamePlanCopyTest, TeamListsCompareByCode) {
  // Teams with an empty name are left out of the lists, so only the three named below remain.
  for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t].clear();
  League.TeamCityNames[5] = "abbey";
  League.TeamCityNames[9] = "Zurich  ";
  League.TeamCityNames[2] = "Boston";
  GamePlanBuildTeamLists();
  // Capitals sort before small letters by character code (B is 66, Z is 90, a is 97), which puts
  // "abbey" last. The blanks after "Zurich" are trimmed.
  EXPECT_EQ(CoachExchange.SortedTeamNames, (std::vector<std::string>{"Boston", "Zurich", "abbey"}));
  // The numbers run parallel to the names: row 1 is "Zurich" and team 9.
  EXPECT_EQ(CoachExchange.SortedTeamNumbers, (std::vector<int>{2, 9, 5}));
}

TEST_F(GamePlanCopyTest, CoachFileNamesStayInTheirFolder) {
  RulesDerived.LeagueFolderName = "My..League";
  League.TeamCityNames[Team] = "Boston/East:1";
  // The two dots collapse into one underscore, while the slash and the colon each become one. Only
  // the team name is put in capitals.
  EXPECT_EQ(CoachFileName(Team, "03-04-2026"), "My_League BOSTON_EAST_1 Coach 03-04-2026.coa");
  const std::string date = TodayDateText();
  // Stops the test before the characters at 2 and 5 are read from a text that is too short.
  ASSERT_EQ(date.size(), 10u);
  EXPECT_EQ(date[2], '-');
  EXPECT_EQ(date[5], '-');
}

TEST_F(GamePlanCopyTest, ExportWritesThePlanWithItsTeamNumber) {
  RulesDerived.LeagueFolderName = "Fixture League";
  League.TeamCityNames[Team] = "Boston";
  // Starting from zero proves that the export itself sets the team number found in both files
  // below.
  League.GamePlans[Team].TeamNumber = 0;
  CoachExportCommand();
  const std::string name = "Fixture League BOSTON Coach " + TodayDateText() + ".coa";
  ASSERT_EQ(Messages().log.size(), 1u);
  EXPECT_EQ(Messages().log[0].title, "Manager Saved!");
  EXPECT_EQ(Messages().log[0].text,
            "The file " + name + " has been saved in the folder:\r\r" + Folders.LeagueFolder);
  // A missing file becomes empty text here and fails the size check, which also guards the read at
  // offset 1970.
  const std::string bytes = ReadFileBytes(Folders.LeagueFolder + name).value_or("");
  ASSERT_GE(bytes.size(), 1971u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[1970]), Team);
  // The league's plan file carries the mark too.
  TeamGamePlan saved;
  ASSERT_TRUE(ReadGamePlan(Team, saved));
  EXPECT_EQ(saved.TeamNumber, Team);
}

TEST_F(GamePlanCopyTest, CancelledExportWritesNoCoachFileAndSaysNothing) {
  RulesDerived.LeagueFolderName = "Fixture League";
  RegisterWindow("FBExportOneCoach", RegisteredWindow{[] { CoachExchange.ExportTargetFolder = "CANCEL"; }, {}});
  CoachExportCommand();
  // Removed again so that later tests do not meet this cancelling window.
  UnregisterWindow("FBExportOneCoach");
  EXPECT_TRUE(Messages().log.empty());
  const std::string name = "Fixture League " + UCase(League.TeamCityNames[Team]) + " Coach " + TodayDateText() + ".coa";
  EXPECT_FALSE(FileExists(Folders.LeagueFolder + name));
  TeamGamePlan saved;
  ASSERT_TRUE(ReadGamePlan(Team, saved));
  EXPECT_EQ(saved.TeamNumber, Team);
}

TEST_F(GamePlanCopyTest, AManualUnderOneHundredBytesIsMissing) {
  // The file exists but is one byte under the limit, so its size alone causes the message.
  ASSERT_TRUE(WriteFileBytes(Folders.ProgramFolder + "\\" + FootballManualFileName(), std::string(99, 'x')));
  RunRosterEntry("FootballManualMenu");
  ASSERT_FALSE(Messages().log.empty());
  EXPECT_EQ(Messages().log.back().text, "Unable to locate " + FootballManualFileName() + " in " + Folders.ProgramFolder);
}

}  // namespace
}  // namespace gv::test
