/*
 * Runs the coach-and-plan part of a team load against league files and checks what it leaves in
 * memory and on disk. A test puts records in the files or straight into the global League, runs
 * the load, validate and upgrade steps in that order, and compares fields, encoded bytes or the
 * presence of the plan file. A one-time step is held back by a marker byte in the record, so tests
 * start from an all-zero plan or settle the plan first and then clear one marker. League,
 * Schedule, Stadiums, Session, LeagueRules and Folders are shared state that the steps read, so
 * they must be set before a step runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "league/CoachFiles.h"
#include "league/CoachLoad.h"
#include "league/CoachLoadServices.h"
#include "league/DataTree.h"
#include "league/GamePlanCells.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The team number is both the index of the team-numbered arrays and the record number in the
// league files, while the slot indexes the arrays of loaded teams. The two values differ, so code
// that mixes up the two indexes reads another entry and fails here.
constexpr int kTeam = 7;
constexpr int kSlot = 1;
using Bytes = std::vector<uint8_t>;

// Joins two bytes, low byte first, and reads them as a signed 16-bit number: 0x55 0x00 gives 85,
// and 0xFE 0xFF gives -2. The at() calls throw when the offset runs past the record instead of
// reading stray memory.
int Get16(const Bytes& b, std::size_t off) {
  return static_cast<int16_t>(static_cast<uint16_t>(b.at(off) | (b.at(off + 1) << 8)));
}

// These accessors return references into the global League, not copies. Team and Player go by
// slot, while Misc, Plan and Coach go by team number. A reference taken before a load step shows
// the step's changes afterwards, so a test that needs the old values must encode or copy them
// first.
TeamRecord& Team() { return League.SlotTeam[kSlot]; }
TeamMisc& Misc() { return League.TeamMiscRecords[kTeam]; }
TeamGamePlan& Plan() { return League.GamePlans[kTeam]; }
CoachRecord& Coach() { return League.CoachRecords[kTeam]; }
PlayerIdentity& Player(int p) { return League.SlotPlayerIds[kSlot][p]; }

// The coach-and-plan steps of a team load, in the order the load runs them.
void RunLoadSteps() {
  // The load fills the records in memory from the files, so it has to come first; the other two
  // steps work on what it left in League. Run earlier, their changes to the plan would be replaced
  // by the file's contents.
  LoadTeamCoachAndGamePlan();
  ValidateGamePlanPlayerSlots();
  UpgradeTeamGamePlan();
}

// Writes the records in memory to the league files and runs the load steps on them again.
void Reload() {
  // Both records must be written before the steps run, because the load reads them back from disk
  // and a change made in memory alone would be lost. A failed ASSERT_TRUE here leaves this helper,
  // not the test that called it.
  ASSERT_TRUE(WriteGamePlan(kTeam, Plan()));
  ASSERT_TRUE(WriteCoachRecord(kTeam, Coach()));
  RunLoadSteps();
}

// Reads the team's record back from disk and encodes it, so the result has the file's offsets and
// can be indexed by byte. It uses EXPECT_TRUE because the ASSERT macros need a function returning
// void; after a failed read it goes on with whatever the plan holds.
Bytes FilePlanBytes() {
  auto plan = std::make_unique<TeamGamePlan>();
  EXPECT_TRUE(ReadGamePlan(kTeam, *plan));
  return EncodeRecord(*plan);
}

// Tests delete the plan file, run a step and call this to learn whether the step wrote the plan.
// The path is fixed, so it matches only while Folders.LeagueFolder keeps the value from SetUp.
bool PlanFileExists() { return FileExists("C:\\league\\FbGameplan"); }

// A plan that the computer coach has programmed for the team's era, so the upgrade does not
// program it again and the formation choices a test sets stay as they are.
void MarkProgrammed(TeamGamePlan& plan) {
  // The era code must agree with the team's season, or the upgrade programs the plan anyway: 1959
  // needs 179 and 1960 needs 222. SeasonYear must therefore be set before this call.
  const int season = League.SlotTeam[kSlot].SeasonYear;
  plan.EraCode = season <= 1959 ? 179 : 222;
  plan.DefaultsMarker = 177;
  plan.ReprogrammedMarker = 99;
  // A zero in the offensive choices makes the upgrade program the plan, so all of them get
  // formation 1. In the defensive choices only the zeros are replaced, which lets a test set its
  // own choices before this call and still find them afterwards.
  plan.OffenseFormationSlots.Fill(1);
  for (uint8_t& f : plan.DefenseFormationSlots) {
    if (f == 0) f = 1;
  }
}

// A pro team of 1985 in slot 1, with empty league files in C:\league.
class CoachLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeFolder("C:\\.gridvane");
    MakeFolder("C:\\league");
    Folders.ProgramFolder = "C:\\.gridvane";
    Folders.LeagueFolder = "C:\\league\\";
    League.CurrentTeamNumber = kTeam;
    League.CurrentTeamSlot = kSlot;
    League.SlotTeamNumber[kSlot] = kTeam;
    // Many expected values follow from this identity. The location goes into the uniform image
    // names and picks the nickname, the coach's name gives the photo file, and season 1985 with
    // type P leads to era code 222. A test that needs another team changes these fields before it
    // runs a step.
    Team().LocationName = "Chicago";
    Team().Nickname = "Bears";
    Team().CoachName = "Pat Quill";
    Team().Abbreviation = "CHI";
    Team().TeamType = "P";
    Team().SeasonYear = 1985;
    // With 0 here the load switches UseGameDayList off whatever the plan says, so the default of 1
    // that the first test expects depends on this line.
    LeagueRules.PreSetInjury = 1;
    // Every team number is in use, so the schedule keeps the games these tests write.
    for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t] = "City " + std::to_string(t);
    League.TeamNamesLeagueFolder = Folders.LeagueFolder;
  }

  // Runs the load once over empty files, so every marker is set; tests then change one
  // thing of the settled plan and run the step again.
  static void Settle() { RunLoadSteps(); }
};

// ---- a new plan --------------------------------------------------------------------------

TEST_F(CoachLoadTest, AllZeroPlanEndsWithBaseFormationsArialAndEveryMarkerSet) {
  // The session flag is set before the steps and compared again at the end, so a step that changes
  // it while it works has to put it back. A later test does the same with "Y".
  Session.GameSessionActive = "N";
  RunLoadSteps();

  const TeamGamePlan& plan = Plan();
  EXPECT_EQ(plan.BaseOffenseFormation, 1);
  EXPECT_EQ(plan.BaseDefenseFormation, 1);
  EXPECT_EQ(plan.TeamFontName, "Arial");
  EXPECT_EQ(FbGenericFootballImages.FontName, "Arial");

  // The markers are checked through the encoded record and not through the fields, so a marker
  // stored at a wrong offset fails as well as one that was not set. The first marker takes two
  // bytes and is read with Get16; those in the table take one byte each.
  const Bytes b = EncodeRecord(plan);
  EXPECT_EQ(Get16(b, 0), 85);
  const std::vector<std::pair<int, int>> markers = {
      {103, 199},  {1082, 99},  {2083, 123}, {2145, 15},  {2971, 22},  {3047, 33},  {3048, 177}, {3748, 99},
      {3806, 99},  {3807, 66},  {3808, 33},  {3869, 33},  {3900, 123}, {3946, 222}, {3947, 99},  {3950, 99},
      {3951, 99},  {3953, 177}, {3955, 99},  {3957, 99},  {3986, 99},  {3987, 22},  {3988, 99},  {3993, 99},
      {5005, 199}, {5007, 199}, {5008, 99},  {5030, 99},  {5032, 99},  {5033, 99},  {5034, 99},  {5036, 99},
      {5038, 99},  {5040, 123}, {5042, 99},  {5044, 99},  {5045, 99},  {5047, 8},   {5048, 123}, {5069, 'M'},
      {5071, 188}};
  for (const auto& [offset, value] : markers) EXPECT_EQ(b[static_cast<std::size_t>(offset)], value) << offset;
  // Markers of steps that do not apply to this team.
  EXPECT_EQ(b[3956], 0);  // seasons after 2017
  // The step for early Green Bay teams sets its marker only when it applies, so for Chicago the
  // byte stays 0 and the step could still run if the team's identity changed later.
  EXPECT_EQ(b[5029], 0);  // Green Bay
  const Bytes coach = EncodeRecord(Coach());
  EXPECT_EQ(coach[1373], 199);
  EXPECT_EQ(coach[1417], 99);

  // The defaults.
  EXPECT_EQ(plan.UseTeamFontForPlayerIcons, 1);
  EXPECT_EQ(plan.UseGameDayList, 1);
  EXPECT_EQ(plan.ComputerGeneralManager, 1);
  EXPECT_EQ(plan.DashboardComputerCoach, 0);
  EXPECT_EQ(plan.RankCover, 2);
  EXPECT_EQ(plan.CoverTightEndWithCbRatingMinimum, 8);
  EXPECT_EQ(plan.CoverTightEndWithCbAverageMinimum, 15);
  EXPECT_EQ(plan.ApplyOverrideToHumanCoach, 1);
  EXPECT_EQ(plan.NextGameOffenseRun, 5);
  EXPECT_EQ(plan.NextGameDefenseRun, 5);
  EXPECT_EQ(plan.LockShotgun, 1);
  EXPECT_EQ(plan.DefenseSpecialAdjust[SpecialSituationCell(4, 2)], 1);
  // These choices must lie within the known formations, 1 to 13 on offense and 1 to 16 on defense.
  // Outside that range the upgrade resets all of them, as the FlexFormations cases show.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(plan.OffenseFormationChoices[i], 3) << i;
  EXPECT_EQ(plan.DefenseFormationChoices[1], 1);
  EXPECT_EQ(plan.DefenseFormationChoices[2], 2);
  EXPECT_EQ(plan.UniformImageFiles[1], "Uni-Road-Chicago.jpg");
  EXPECT_EQ(plan.UniformImageFiles[2], "Uni-Home-Chicago.jpg");
  EXPECT_EQ(plan.CoachPhotoFile, "Pat Quill.jpg");
  // Free safety: linemen + linebackers + 4 for formations of four backs or more.
  EXPECT_EQ(plan.FreeSafetySlots[1], 11);  // 4-3, four backs
  // The two sums with fewer linemen or linebackers are 3 + 3 + 4 = 10 for the 3-3 and 3 + 1 + 4 =
  // 8 for the 3-1. The 4-4 has three backs, so its entry stays 0.
  EXPECT_EQ(plan.FreeSafetySlots[4], 10);  // 3-3 nickel
  EXPECT_EQ(plan.FreeSafetySlots[10], 8);  // 3-1 quarter
  EXPECT_EQ(plan.FreeSafetySlots[11], 0);  // 4-4 stack, three backs
  // Both values belong to the season: SeasonDefaults expects 2 for the two-back set in 1980 but 1
  // in 1975, and 2 for the swaps in 1970 but 0 in 1960.
  for (int s = 0; s < SituationCount; ++s) {
    EXPECT_EQ(plan.OtherTwoBackSetOption[s], 2) << s;
    EXPECT_EQ(plan.CornerbackSwapOption[s], 2) << s;
  }
  EXPECT_EQ(plan.CbMatch, 0);
  // The programmed plan names only formations that exist.
  for (uint8_t f : plan.OffenseFormationSlots) EXPECT_TRUE(f >= 1 && f <= 13);
  for (uint8_t f : plan.DefenseFormationSlots) EXPECT_TRUE(f >= 1 && f <= 16);

  // The plan was written as soon as it was programmed.
  const Bytes file = FilePlanBytes();
  // The test makes no write of its own, so these two markers can only have reached the file
  // through a write made by the load steps.
  EXPECT_EQ(file[3048], 177);
  EXPECT_EQ(file[3946], 222);
  EXPECT_EQ(Session.GameSessionActive, "N");
}

// ---- loading twice -----------------------------------------------------------------------

struct TeamCase {
  const char* Location;
  int Season;
  const char* Type;
};

// GoogleTest finds this function through the parameter's namespace and uses it in failure
// messages, which then name the team and season instead of dumping the bytes of the struct.
void PrintTo(const TeamCase& c, std::ostream* os) { *os << c.Location << " " << c.Season << " " << c.Type; }

class SecondLoad : public CoachLoadTest, public ::testing::WithParamInterface<TeamCase> {};

// Settles the plan so that the markers are set, then gives the fields values which a repeated step
// would alter, stores the records and loads again. Equal bytes before and after show that no
// one-time step ran twice. A new one-time step needs a field of its own in the list below, with a
// value the step would change.
TEST_P(SecondLoad, RepeatsNoOneTimeStep) {
  const TeamCase& c = GetParam();
  Team().LocationName = c.Location;
  Team().SeasonYear = static_cast<int16_t>(c.Season);
  Team().TeamType = c.Type;
  // Gives the Green Bay case of 1940 a stadium to move to at the first load. HomePark is set back
  // to 1 further down, so a second run of that step would show up as 2.
  Stadiums.ParkCount = 3;
  Stadiums.Parks[2].ParkName = "City Stadium";
  // The lineup step touches only players of the loaded team, so one player has to belong to it for
  // a repeat to leave a trace in his ratings.
  Player(3).TeamNumber = kTeam;
  Settle();

  // Give everything a one-time step sets a value that step would not leave there.
  TeamGamePlan& plan = Plan();
  plan.UseTeamFontForPlayerIcons = 0;
  const int thirdAndLong = SituationCell(3, 6);
  // A screen weight of 1 is far below 0.3 x 100 = 30, so the long-yardage step would change these
  // weights if it ran again.
  plan.PassTypeWeights[ChoiceCell(ScreenPass, thirdAndLong)] = 1;
  plan.PassTypeWeights[ChoiceCell(LongPass, thirdAndLong)] = 100;
  plan.StartingQuarterbacks[1] = 9;
  // The next values are the opposite of the season's default, so they change with the case: 2021
  // defaults to 1 and gets 0 here, while 1985 defaults to 0 and gets 1.
  plan.UseStartingQuarterback = c.Season > 2020 ? 0 : 1;
  // The largest value the load accepts. A 3 would be replaced by the season's default at each
  // load, marker or not, and the comparison would fail.
  plan.PuntOnEarlyDowns = 2;
  plan.MiddleGuard = c.Season <= 1956 ? 0 : 1;
  // Scaling trick runs again would take this cell from 100 down to 1.
  plan.RunTypeWeights[ChoiceCell(TrickRun, SituationCell(4, 7))] = 100;
  plan.DashboardComputerCoach = 1;
  plan.ComputerGeneralManager = 1 - plan.ComputerGeneralManager;
  // The older figure has no partner in the newer array, so moving the carry-over figures again
  // would turn RegularSeasonGamesMissed[1] from 0 into 5 and change the encoded plan.
  plan.OlderGamesMissed[1] = 5;
  plan.TeamColorsCopy[1] = 123;
  plan.AltBackColor = 456;
  plan.FormationOverrides[1] = 5;
  plan.FormationOverrides[2] = 9;
  // Renumbering again would turn this 5 into 6, and clipping again would clear the 3 in the next
  // line to 0.
  plan.OffenseSpecialFormation[SpecialSituationCell(2, 0)] = 5;
  plan.OffenseSpecialFormation[SpecialSituationCell(1, 0)] = 3;
  plan.ShotgunOption[SituationCell(3, 6)] = 0;
  League.SlotPlayerRatings[kSlot][3].DefenseFormationPositions[12] = 10;
  plan.FullHouseBackfield = 1;
  Team().HomePark = 1;
  // With the default flex defense 1, converting the choices again would turn the 4 into 5; the 9
  // in the next line is the value that conversion would keep.
  plan.DefenseFormationSlots[ChoiceCell(2, 0)] = 4;
  plan.DefenseFormationSlots[ChoiceCell(2, 1)] = 9;
  plan.ShotgunHumanCoach[0] = 3;
  plan.RankCover = 1;
  plan.CoverTightEndWithCbRatingMinimum = 5;
  plan.CoverTightEndWithCbAverageMinimum = 6;
  plan.UniformImageFiles[1] = "mine.jpg";
  plan.CoachPhotoFile = "me.jpg";
  plan.RotateFlexOffenses = 1;
  plan.ApplyOverrideToHumanCoach = 0;
  plan.DefenseCallWeights[ChoiceCell(RunCall, SituationCell(2, 7))] = 3;
  // A pass weight below 2 in this cell is what makes the rescaling step borrow from the next
  // distance bucket, so a 0 would not survive a repeat.
  plan.DefenseCallWeights[ChoiceCell(PassCall, SituationCell(1, 1))] = 0;
  plan.DefenseFormationSlots[ChoiceCell(1, SituationCell(1, 1))] = 5;
  plan.DefenseCallWeights[ChoiceCell(BasicCall, SituationCell(1, 1))] = 50;
  plan.DefenseCallWeights[ChoiceCell(RunCall, SituationCell(1, 1))] = 77;
  plan.FreeSafetySlots[1] = 2;
  plan.OtherTwoBackSetOption[0] = 4;
  // The chart and the rating disagree on purpose: the chart puts player 3 at position 3 in
  // formation 1 and his rating says 0. Copying the lineups again would make them equal and fail
  // the ratings comparison.
  League.DepthCharts[kSlot][3][1] = 3;
  League.SlotPlayerRatings[kSlot][3].OffenseFormationPositions[1] = 0;
  plan.RunPercent[0] = 40;
  plan.CbMatch = 1;
  plan.SwapDefensiveEndsOption[0] = 1;
  plan.DefenseSpecialAdjust[SpecialSituationCell(4, 2)] = 3;
  plan.NextGameOffenseRun = 7;
  plan.NextGameDefenseRun = 3;
  plan.FourthDownTable[5] = 0;
  plan.LockShotgun = 1 - plan.LockShotgun;
  Coach().AlternateNickname = "Custom";
  Coach().AliasCodes[1] = "ZZZ";
  // A game of the team left to the computer after the first load.
  Schedule.ScheduleGames[1] = ScheduleGame{};
  // Both sides start as computer coaches. A repeat of the step that hands the team to a human
  // would store "H" for the visitor, which the last check reads back from the schedule file.
  Schedule.ScheduleGames[1].Status = "U";
  Schedule.ScheduleGames[1].Week = 1;
  Schedule.ScheduleGames[1].VisitorTeam = kTeam;
  Schedule.ScheduleGames[1].VisitorCoach = "C";
  Schedule.ScheduleGames[1].HomeTeam = 9;
  Schedule.ScheduleGames[1].HomeCoach = "C";
  Schedule.ScheduleGameCount = 1;
  ASSERT_TRUE(SaveSchedule());

  // The copies must be taken before the load, because plan and Coach() refer to the very records
  // that the load fills again. Ratings and home park are copied apart, since they are not part of
  // the two files.
  const Bytes planBefore = EncodeRecord(plan);
  const Bytes coachBefore = EncodeRecord(Coach());
  const Bytes ratingsBefore = EncodeRecord(League.SlotPlayerRatings[kSlot][3]);
  const int16_t homeParkBefore = Team().HomePark;
  ASSERT_TRUE(WriteGamePlan(kTeam, plan));
  ASSERT_TRUE(WriteCoachRecord(kTeam, Coach()));

  LoadTeamCoachAndGamePlan();
  // The later steps write the plan only when a one-time step runs.
  ASSERT_TRUE(DeleteFile("C:\\league\\FbGameplan"));
  ValidateGamePlanPlayerSlots();
  UpgradeTeamGamePlan();

  EXPECT_EQ(EncodeRecord(Plan()), planBefore);
  EXPECT_EQ(EncodeRecord(Coach()), coachBefore);
  EXPECT_EQ(EncodeRecord(League.SlotPlayerRatings[kSlot][3]), ratingsBefore);
  EXPECT_EQ(Team().HomePark, homeParkBefore);
  EXPECT_FALSE(PlanFileExists());
  // Reads the schedule from disk again, so the check covers a change that was saved as well as one
  // made only in memory.
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGames[1].VisitorCoach, "C");
}

// The cases reach different season rules: 1985 is an ordinary pro season, Green Bay 1940 falls in
// the City Stadium years, 2021 lies past the extra programming after 2017, type D gets no era
// code, and 1955 takes the early era with a college team.
INSTANTIATE_TEST_SUITE_P(Teams, SecondLoad,
                         ::testing::Values(TeamCase{"Chicago", 1985, "P"}, TeamCase{"Green Bay", 1940, "P"},
                                           TeamCase{"Chicago", 2021, "P"}, TeamCase{"Tech", 1999, "D"},
                                           TeamCase{"Notre Dame", 1955, "C"}));

// ---- coach record ------------------------------------------------------------------------

TEST_F(CoachLoadTest, NewCoachRecordTakesAliasCodesAndNicknameFromTheTeam) {
  // The first three alias codes come from the team's abbreviation copies and the other three from
  // its abbreviation, so the copies get texts that differ from "CHI". The location is changed
  // because Chicago in 1990 would bring a period nickname in place of "Bears".
  Misc().AbbreviationCopies[1] = "CH1";
  Misc().AbbreviationCopies[2] = "CH2";
  Misc().AbbreviationCopies[3] = "CH3";
  Team().SeasonYear = 1990;  // no period nickname for Chicago's team in this test
  Team().LocationName = "Gotham";
  LoadTeamCoachAndGamePlan();
  EXPECT_EQ(Coach().AliasCodes[1], "CH1");
  EXPECT_EQ(Coach().AliasCodes[2], "CH2");
  EXPECT_EQ(Coach().AliasCodes[3], "CH3");
  for (int i = 4; i <= 6; ++i) EXPECT_EQ(Coach().AliasCodes[i], "CHI") << i;
  EXPECT_EQ(Coach().AlternateNickname, "Bears");
}

// Only the two markers separate this case from a new record: with 199 and 99 in place, the codes
// and nickname from the file come through untouched.
TEST_F(CoachLoadTest, MarkedCoachRecordKeepsItsCodesAndNickname) {
  auto coach = std::make_unique<CoachRecord>();
  coach->AliasCodesMarker = 199;
  coach->NicknameMarker = 99;
  coach->AliasCodes[1] = "ABC";
  coach->AlternateNickname = "Custom Name";
  ASSERT_TRUE(WriteCoachRecord(kTeam, *coach));
  LoadTeamCoachAndGamePlan();
  EXPECT_EQ(Coach().AliasCodes[1], "ABC");
  EXPECT_EQ(Coach().AlternateNickname, "Custom Name");
}

// The two markers work apart. The alias marker is set and the nickname marker is 0, so the stored
// name is replaced while the step sets its own marker.
TEST_F(CoachLoadTest, NicknameMarkerAloneAssignsTheDefaultNickname) {
  auto coach = std::make_unique<CoachRecord>();
  coach->AliasCodesMarker = 199;
  coach->AlternateNickname = "Custom Name";
  ASSERT_TRUE(WriteCoachRecord(kTeam, *coach));
  LoadTeamCoachAndGamePlan();
  EXPECT_EQ(Coach().AlternateNickname, "Da Bears");
  EXPECT_EQ(Coach().NicknameMarker, 99);
}

// Wins and Losses go into the team's real record, which some nicknames depend on. Expected is a
// period nickname or one of two placeholders: "Own" for the team's nickname, "Before" for an
// alternate nickname left alone.
struct NicknameCase {
  const char* Location;
  int Season;
  const char* Type;
  int Wins, Losses;
  const char* Expected;
};

class DefaultNickname : public CoachLoadTest, public ::testing::WithParamInterface<NicknameCase> {};

// Calls the assignment directly, without files or markers. The placeholders separate two outcomes
// that would otherwise look alike: a pro team with no matching period gets its own nickname "Own",
// while a team of another type is not touched and keeps "Before".
TEST_P(DefaultNickname, FollowsLocationSeasonAndRecord) {
  const NicknameCase& c = GetParam();
  Team().LocationName = c.Location;
  Team().SeasonYear = static_cast<int16_t>(c.Season);
  Team().TeamType = c.Type;
  Team().Nickname = "Own";
  Misc().RealWins = static_cast<uint8_t>(c.Wins);
  Misc().RealLosses = static_cast<uint8_t>(c.Losses);
  Coach().AlternateNickname = "Before";
  AssignDefaultTeamNickname();
  EXPECT_EQ(Coach().AlternateNickname, c.Expected) << c.Location << " " << c.Season;
}

// The cases sit in pairs on either side of a limit, such as 2 and 3 wins for Tampa Bay or 2007
// with 16 and 8 wins for New England. Blanks after the location are ignored, and New York is
// matched in several spellings. The names use the index because GoogleTest allows no blanks or
// punctuation in them.
INSTANTIATE_TEST_SUITE_P(
    Teams, DefaultNickname,
    ::testing::Values(NicknameCase{"Chicago", 1985, "P", 15, 1, "Da Bears"},
                      NicknameCase{"Chicago", 1986, "P", 14, 2, "Monsters Of The Midway"},
                      NicknameCase{"Chicago", 1939, "P", 8, 3, "Own"},
                      NicknameCase{"Chicago", 1985, "C", 15, 1, "Before"},
                      NicknameCase{"Chicago", 1985, "D", 15, 1, "Before"},
                      NicknameCase{"Chicago  ", 1985, "P", 15, 1, "Da Bears"},
                      NicknameCase{"Cleveland", 1980, "P", 11, 5, "Kardiac Kids"},
                      NicknameCase{"Cleveland", 1981, "P", 5, 11, "Own"},
                      NicknameCase{"Tampa Bay", 1986, "P", 2, 14, "Yuccs"},
                      NicknameCase{"Tampa Bay", 1986, "P", 3, 10, "Own"},
                      NicknameCase{"St.Louis", 1975, "P", 11, 3, "Cardiac Cards"},
                      NicknameCase{"St.Louis", 1999, "P", 13, 3, "Greatest Show On Turf"},
                      NicknameCase{"St.Louis", 2000, "P", 10, 6, "Own"},
                      NicknameCase{"New England", 2007, "P", 16, 0, "Evil Empire"},
                      NicknameCase{"New England", 2007, "P", 8, 8, "Own"},
                      NicknameCase{"New England", 1990, "P", 1, 15, "Patsies"},
                      NicknameCase{"Detroit", 2005, "P", 12, 4, "Cardiac Cats"},
                      NicknameCase{"Cincinnati", 1991, "P", 3, 13, "Bungles"},
                      NicknameCase{"Cincinnati", 2011, "P", 3, 13, "Own"},
                      NicknameCase{"Dallas", 1978, "P", 12, 4, "America's Team"},
                      NicknameCase{"Dallas", 1977, "P", 12, 2, "Own"},
                      NicknameCase{"New Orleans", 1980, "P", 1, 15, "Ain'ts"},
                      NicknameCase{"Green Bay", 1944, "P", 8, 2, "Big Bay Blues"},
                      NicknameCase{"Atlanta", 1998, "P", 14, 2, "Dirty Birds"},
                      NicknameCase{"Washington", 1972, "P", 11, 3, "Over-The-Hill Gang"},
                      NicknameCase{"Minnesota", 1969, "P", 12, 2, "Purple People Eaters"},
                      NicknameCase{"Seattle", 1984, "P", 12, 4, "The Blue Wave"},
                      NicknameCase{"Buffalo", 1973, "P", 9, 5, "Electric Company"},
                      NicknameCase{"Carolina", 2003, "P", 11, 5, "Cardiac Cats"},
                      NicknameCase{"New York(N)", 1990, "P", 13, 3, "G Men"},
                      NicknameCase{"New York (N)", 1930, "P", 13, 4, "G Men"},
                      NicknameCase{"New York(G)", 2011, "P", 9, 7, "G Men"},
                      NicknameCase{"New York(A)", 1968, "P", 11, 3, "Own"}),
    [](const ::testing::TestParamInfo<NicknameCase>& info) { return "Case" + std::to_string(info.index); });

// ---- colours -----------------------------------------------------------------------------

TEST_F(CoachLoadTest, ColoursOutOfRangeGetTheirDefaults) {
  // The marker is set so that the team-colors step does not run and overwrite the values under
  // test. Valid colors run from 0 to 16777216, both included. Outside that range the text color
  // becomes 16777215, which is white, and the other colors become 0.
  auto plan = std::make_unique<TeamGamePlan>();
  plan->TeamColorsMarker = 123;
  plan->AltTextColor = -5;
  plan->AltBackColor = 16777217;
  plan->TeamColorsCopy[1] = 16777216;  // the top of the range is kept
  plan->TeamColorsCopy[2] = -1;
  plan->TeamColorsCopy[3] = 20000000;
  ASSERT_TRUE(WriteGamePlan(kTeam, *plan));
  LoadTeamCoachAndGamePlan();
  EXPECT_EQ(Plan().AltTextColor, 16777215);
  EXPECT_EQ(Plan().AltBackColor, 0);
  EXPECT_EQ(Plan().TeamColorsCopy[1], 16777216);
  EXPECT_EQ(Plan().TeamColorsCopy[2], 0);
  EXPECT_EQ(Plan().TeamColorsCopy[3], 0);
}

struct ColourCase {
  int32_t HomeText, HomeBack, RoadText, RoadBack, Fifth;
  int32_t Copy1, Copy2, Copy3, ColourA, ColourB;
};

class TeamColours : public CoachLoadTest, public ::testing::WithParamInterface<ColourCase> {};

// With five different inputs 1 to 5, copy 1 is the home text 1, copy 2 the fifth color 5 and copy
// 3 the road back 4, while AltBackColor takes the fifth color and AltTextColor the home back 2.
// The other rows change one relation at a time, because equal inputs send a copy to another
// source.
TEST_P(TeamColours, ComeFromTheFranchiseColours) {
  const ColourCase& c = GetParam();
  Misc().HomeTextColor = c.HomeText;
  Misc().HomeBackColor = c.HomeBack;
  Misc().RoadTextColor = c.RoadText;
  Misc().RoadBackColor = c.RoadBack;
  Misc().BorderColor = c.Fifth;
  LoadTeamCoachAndGamePlan();
  EXPECT_EQ(Plan().TeamColorsCopy[1], c.Copy1);
  EXPECT_EQ(Plan().TeamColorsCopy[2], c.Copy2);
  EXPECT_EQ(Plan().TeamColorsCopy[3], c.Copy3);
  EXPECT_EQ(Plan().AltBackColor, c.ColourA);
  EXPECT_EQ(Plan().AltTextColor, c.ColourB);
}

INSTANTIATE_TEST_SUITE_P(Colours, TeamColours,
                         ::testing::Values(
                             // All different: plain copies.
                             ColourCase{1, 2, 3, 4, 5, 1, 5, 4, 5, 2},
                             // Home text equal to road back: copy 1 black.
                             ColourCase{4, 2, 3, 4, 5, 0, 5, 4, 5, 2},
                             // Road back equal to the fifth colour: copy 3 takes home text.
                             ColourCase{1, 2, 3, 5, 9, 1, 9, 5, 9, 2},
                             ColourCase{1, 2, 3, 9, 9, 1, 9, 1, 9, 2},
                             // Home back equal to the fifth colour.
                             ColourCase{1, 5, 3, 4, 5, 1, 5, 5, 1, 5},
                             // Copies 1 and 3 equal, road back = colour A, road text = colour B.
                             ColourCase{1, 2, 2, 5, 5, 1, 5, 2, 5, 2}));

// ---- team font ---------------------------------------------------------------------------

bool OnlyCourier(const std::string& name) { return name == "Courier New" || name == "Arial"; }

// The name is trimmed for the lookup and for the icon font, but the plan's own text stays as it
// was stored, so applying a font does not alter the record.
TEST_F(CoachLoadTest, KnownTeamFontBecomesTheIconFont) {
  FbGenericFootballImages.FontKnown = OnlyCourier;
  Plan().TeamFontName = "  Courier New ";
  ApplyTeamFont();
  EXPECT_EQ(FbGenericFootballImages.FontName, "Courier New");
  EXPECT_EQ(Plan().TeamFontName, "  Courier New ");
}

// The fallback goes into the plan only. The icon font keeps its earlier value in this call, so the
// two names can differ afterwards.
TEST_F(CoachLoadTest, UnknownTeamFontFallsBackToArial) {
  FbGenericFootballImages.FontKnown = OnlyCourier;
  FbGenericFootballImages.FontName = "Courier New";
  Plan().TeamFontName = "Blackletter Deluxe";
  ApplyTeamFont();
  EXPECT_EQ(Plan().TeamFontName, "Arial");
  EXPECT_EQ(FbGenericFootballImages.FontName, "Courier New");
}

TEST_F(CoachLoadTest, EmptyTeamFontFallsBackToArialWithoutAFontList) {
  Plan().TeamFontName = "";
  FbGenericFootballImages.FontName = "Verdana";
  ApplyTeamFont();
  EXPECT_EQ(Plan().TeamFontName, "Arial");
  EXPECT_EQ(FbGenericFootballImages.FontName, "Verdana");
}

// Team number 0 means that no team is loaded; the call returns without touching the icon font.
TEST_F(CoachLoadTest, NoTeamNoFont) {
  League.CurrentTeamNumber = 0;
  FbGenericFootballImages.FontName = "Verdana";
  ApplyTeamFont();
  EXPECT_EQ(FbGenericFootballImages.FontName, "Verdana");
}

struct FontSkipCase {
  const char* Session;
  const char* Coach1;
  const char* Coach2;
  const char* Speed;
  bool Applied;
};

class TeamFontAtLoad : public CoachLoadTest, public ::testing::WithParamInterface<FontSkipCase> {};

// The font is skipped only when all three conditions hold: a session is active, both coaches are
// "C" and the speed is "INSTANT". Each of the other rows breaks one of them and expects "Tahoma".
// In the skipped case the icon font still has "Arial", the name it had before the load.
TEST_P(TeamFontAtLoad, IsSkippedOnlyInFastComputerGames) {
  const FontSkipCase& c = GetParam();
  Session.GameSessionActive = c.Session;
  Session.CoachType[1] = c.Coach1;
  Session.CoachType[2] = c.Coach2;
  ProgramSettings.ComputerGameSpeed = c.Speed;
  auto plan = std::make_unique<TeamGamePlan>();
  plan->TeamFontName = "Tahoma";
  ASSERT_TRUE(WriteGamePlan(kTeam, *plan));
  LoadTeamCoachAndGamePlan();
  EXPECT_EQ(FbGenericFootballImages.FontName, c.Applied ? "Tahoma" : "Arial");
}

INSTANTIATE_TEST_SUITE_P(Games, TeamFontAtLoad,
                         ::testing::Values(FontSkipCase{"Y", "C", "C", "INSTANT", false},
                                           FontSkipCase{"Y", "C", "C", "REGULAR", true},
                                           FontSkipCase{"Y", "C", "H", "INSTANT", true},
                                           FontSkipCase{"Y", "H", "C", "INSTANT", true},
                                           FontSkipCase{"N", "C", "C", "INSTANT", true}));

// ---- first set of plan steps -------------------------------------------------------------

TEST_F(CoachLoadTest, LongYardageScreensAreRaisedOnce) {
  auto plan = std::make_unique<TeamGamePlan>();
  // Screen weight 11 is below 0.3 x 40 = 12, so this cell changes to 22, 32 and 20. The next
  // bucket gets exactly 12 and stays, which fixes the comparison as strictly below. The
  // second-down cell meets the weight condition too but is left alone because of its down.
  const int b6 = SituationCell(3, 6);
  const int b7 = SituationCell(3, 7);
  const int second = SituationCell(2, 6);
  for (int sit : {b6, b7, second}) {
    plan->PassTypeWeights[ChoiceCell(ScreenPass, sit)] = 11;
    plan->PassTypeWeights[ChoiceCell(ShortPass, sit)] = 21;
    plan->PassTypeWeights[ChoiceCell(LongPass, sit)] = 40;
  }
  plan->PassTypeWeights[ChoiceCell(ScreenPass, b7)] = 12;  // not below 0.3 x 40
  ASSERT_TRUE(WriteGamePlan(kTeam, *plan));
  LoadTeamCoachAndGamePlan();
  const auto& w = Plan().PassTypeWeights;
  EXPECT_EQ(w[ChoiceCell(ScreenPass, b6)], 22);
  EXPECT_EQ(w[ChoiceCell(ShortPass, b6)], 32);  // 31.5, half to even
  EXPECT_EQ(w[ChoiceCell(LongPass, b6)], 20);
  EXPECT_EQ(w[ChoiceCell(ScreenPass, b7)], 12);
  EXPECT_EQ(w[ChoiceCell(LongPass, b7)], 40);
  EXPECT_EQ(w[ChoiceCell(ScreenPass, second)], 11);
}

// A weight of 100 lets the results be read as percentages: first and bucket 1 gives 130, fourth
// and bucket 7 gives 1. The 250 at second and bucket 1 would grow past a byte and stops at 255
// instead of wrapping round. The inside-run cell shows that other kinds of run are not scaled.
TEST_F(CoachLoadTest, TrickRunsAreScaledByDownAndDistanceAndThePlanWritten) {
  auto plan = std::make_unique<TeamGamePlan>();
  for (int s = 0; s < SituationCount; ++s) plan->RunTypeWeights[ChoiceCell(TrickRun, s)] = 100;
  plan->RunTypeWeights[ChoiceCell(TrickRun, SituationCell(2, 1))] = 250;
  plan->RunTypeWeights[ChoiceCell(InsideRun, SituationCell(1, 1))] = 100;
  ASSERT_TRUE(WriteGamePlan(kTeam, *plan));
  LoadTeamCoachAndGamePlan();
  const auto& w = Plan().RunTypeWeights;
  struct Cell {
    int Down, Bucket, Weight;
  };
  for (const Cell& c : {Cell{1, 1, 130}, Cell{1, 5, 110}, Cell{1, 6, 40}, Cell{2, 4, 100}, Cell{2, 5, 10},
                        Cell{3, 1, 100}, Cell{3, 2, 20}, Cell{3, 4, 5}, Cell{4, 1, 10}, Cell{4, 2, 5}, Cell{4, 7, 1},
                        Cell{2, 1, 255}}) {
    EXPECT_EQ(w[ChoiceCell(TrickRun, SituationCell(c.Down, c.Bucket))], c.Weight) << c.Down << "/" << c.Bucket;
  }
  EXPECT_EQ(w[ChoiceCell(InsideRun, SituationCell(1, 1))], 100);
  // Byte 5007 is this step's marker and offset 278 the start of the run weights. Finding both in
  // the file shows that the scaled weights were stored together with the marker; a marker stored
  // without them would lose the change for good.
  const Bytes file = FilePlanBytes();
  EXPECT_EQ(file[5007], 199);
  EXPECT_EQ(file[278 + ChoiceCell(TrickRun, SituationCell(1, 1))], 130);
}

TEST_F(CoachLoadTest, StartingQuarterbacksAreClearedOnce) {
  auto plan = std::make_unique<TeamGamePlan>();
  plan->StartingQuarterbacks[1] = 12;
  plan->StartingQuarterbacks[20] = 14;
  ASSERT_TRUE(WriteGamePlan(kTeam, *plan));
  LoadTeamCoachAndGamePlan();
  EXPECT_EQ(Plan().StartingQuarterbacks[1], 0);
  EXPECT_EQ(Plan().StartingQuarterbacks[20], 0);
  // A starter chosen after the first load must survive the next one. Reload stores the plan with
  // its marker, so the clearing does not come back.
  Plan().StartingQuarterbacks[3] = 12;
  Reload();
  EXPECT_EQ(Plan().StartingQuarterbacks[3], 12);
}

// The marker is already set, yet the list is switched off: the league rule is applied at each load
// and is not a one-time default. The plan is written again before the second load so that both
// start from a stored value of 1.
TEST_F(CoachLoadTest, GameDayListIsOffWheneverTheLeagueDoesNotPresetActives) {
  auto plan = std::make_unique<TeamGamePlan>();
  plan->GameDayListMarker = 123;
  plan->UseGameDayList = 1;
  ASSERT_TRUE(WriteGamePlan(kTeam, *plan));
  LeagueRules.PreSetInjury = 0;
  LoadTeamCoachAndGamePlan();
  EXPECT_EQ(Plan().UseGameDayList, 0);

  LeagueRules.PreSetInjury = 1;
  ASSERT_TRUE(WriteGamePlan(kTeam, *plan));
  LoadTeamCoachAndGamePlan();
  EXPECT_EQ(Plan().UseGameDayList, 1);
}

// The set marker would normally protect the value, but a 3 is out of range and is replaced by the
// season's default. That default is 1 for 1930; from 1936 on it is 0, which a plain reset to zero
// could not be told from.
TEST_F(CoachLoadTest, EarlyDownPuntingAboveTwoIsDefaultedAgain) {
  auto plan = std::make_unique<TeamGamePlan>();
  plan->EarlyDownPuntMarker = 99;
  plan->PuntOnEarlyDowns = 3;
  Team().SeasonYear = 1930;
  ASSERT_TRUE(WriteGamePlan(kTeam, *plan));
  LoadTeamCoachAndGamePlan();
  EXPECT_EQ(Plan().PuntOnEarlyDowns, 1);
}

struct SeasonCase {
  int Season;
  const char* Type;
  int StartingQb, EarlyPunt, MiddleGuard, ComputerGm, EraCode, OverrideVersion, TwoBackSet, CbMatch, Swap, Lock;
};

class SeasonDefaults : public CoachLoadTest, public ::testing::WithParamInterface<SeasonCase> {};

// Starts from an all-zero plan, so each result is a default chosen by season and type. Situations
// 7, 8 and 9 stand for the whole arrays, as the option does not depend on the down or distance.
TEST_P(SeasonDefaults, FollowTheTeamSeasonAndType) {
  const SeasonCase& c = GetParam();
  Team().SeasonYear = static_cast<int16_t>(c.Season);
  Team().TeamType = c.Type;
  RunLoadSteps();
  const TeamGamePlan& plan = Plan();
  EXPECT_EQ(plan.UseStartingQuarterback, c.StartingQb);
  EXPECT_EQ(plan.PuntOnEarlyDowns, c.EarlyPunt);
  EXPECT_EQ(plan.MiddleGuard, c.MiddleGuard);
  EXPECT_EQ(plan.ComputerGeneralManager, c.ComputerGm);
  EXPECT_EQ(plan.EraCode, c.EraCode);
  EXPECT_EQ(plan.FormationOverrideVersion, c.OverrideVersion);
  EXPECT_EQ(plan.OtherTwoBackSetOption[7], c.TwoBackSet);
  EXPECT_EQ(plan.CbMatch, c.CbMatch);
  EXPECT_EQ(plan.SwapDefensiveEndsOption[7], c.Swap);
  EXPECT_EQ(plan.SwapOutsideLinebackersOption[8], c.Swap);
  EXPECT_EQ(plan.CornerbackSwapOption[9], c.Swap);
  EXPECT_EQ(plan.LockShotgun, c.Lock);
}

// Neighboring seasons mark the limits: early punting ends between 1935 and 1936, and the middle
// guard between 1956 and 1957. The era code is 0 for type D and for seasons from 2000 on, while
// override version 123 belongs to seasons before 1960.
INSTANTIATE_TEST_SUITE_P(Seasons, SeasonDefaults,
                         ::testing::Values(SeasonCase{1930, "P", 0, 1, 1, 1, 179, 123, 0, 1, 0, 0},
                                           SeasonCase{1935, "P", 0, 1, 1, 1, 179, 123, 0, 1, 0, 0},
                                           SeasonCase{1936, "P", 0, 0, 1, 1, 179, 123, 0, 1, 0, 0},
                                           SeasonCase{1956, "C", 0, 0, 1, 1, 179, 123, 0, 1, 0, 0},
                                           SeasonCase{1957, "P", 0, 0, 0, 1, 179, 123, 0, 1, 0, 0},
                                           SeasonCase{1960, "P", 0, 0, 0, 1, 222, 22, 0, 1, 0, 0},
                                           SeasonCase{1970, "P", 0, 0, 0, 1, 222, 22, 0, 0, 2, 0},
                                           SeasonCase{1975, "P", 0, 0, 0, 1, 222, 22, 1, 0, 2, 0},
                                           SeasonCase{1980, "P", 0, 0, 0, 1, 222, 22, 2, 0, 2, 1},
                                           SeasonCase{1999, "D", 0, 0, 0, 0, 0, 22, 2, 0, 2, 1},
                                           SeasonCase{2005, "P", 0, 0, 0, 1, 0, 22, 2, 0, 2, 1},
                                           SeasonCase{2021, "P", 1, 0, 0, 0, 0, 22, 2, 0, 2, 1},
                                           SeasonCase{2021, "C", 1, 0, 0, 1, 0, 22, 2, 0, 2, 1}));

TEST_F(CoachLoadTest, FirstLoadMakesTheTeamHumanInItsScheduledGames) {
  auto game = [](uint8_t week, uint8_t visitor, uint8_t home) {
    ScheduleGame g;
    g.Status = "U";
    g.Week = week;
    g.VisitorTeam = visitor;
    g.VisitorCoach = "C";
    g.HomeTeam = home;
    g.HomeCoach = "C";
    return g;
  };
  Schedule.ScheduleGames[1] = game(1, kTeam, 9);
  Schedule.ScheduleGames[2] = game(1, 3, kTeam);
  Schedule.ScheduleGames[3] = game(2, 3, 4);
  Schedule.ScheduleGameCount = 3;
  ASSERT_TRUE(SaveSchedule());
  // Empties the schedule in memory after saving it, so the load can find the team's games only by
  // reading the file. The same is done before the final checks, which then see what was stored.
  ResetInPlace(Schedule);
  auto plan = std::make_unique<TeamGamePlan>();
  // A computer-coached dashboard is part of the same change: the step that sets the "M" marker
  // also clears this flag, so the plan and the schedule both name a human coach.
  plan->DashboardComputerCoach = 1;
  ASSERT_TRUE(WriteGamePlan(kTeam, *plan));

  LoadTeamCoachAndGamePlan();

  EXPECT_EQ(Plan().CoachFlagMarker, "M");
  EXPECT_EQ(Plan().DashboardComputerCoach, 0);
  ResetInPlace(Schedule);
  LoadSchedule();
  ASSERT_EQ(Schedule.ScheduleLoadedCount, 3);
  EXPECT_EQ(Schedule.ScheduleGames[1].VisitorCoach, "H");
  EXPECT_EQ(Schedule.ScheduleGames[1].HomeCoach, "C");
  EXPECT_EQ(Schedule.ScheduleGames[2].VisitorCoach, "C");
  EXPECT_EQ(Schedule.ScheduleGames[2].HomeCoach, "H");
  EXPECT_EQ(Schedule.ScheduleGames[3].VisitorCoach, "C");
  EXPECT_EQ(Schedule.ScheduleGames[3].HomeCoach, "C");
}

// The older arrays end at player 75 and the newer ones at 100. Each value sits at its own index,
// with both ends 1 and 75 covered, so a shifted or swapped copy fails. The 99 of player 76 shows
// that the part beyond the older arrays is neither overwritten nor cleared.
TEST_F(CoachLoadTest, OlderCarryOverMovesToTheHundredPlayerArrays) {
  auto plan = std::make_unique<TeamGamePlan>();
  plan->OlderGamesMissed[1] = 2;
  plan->OlderRushAttempts[1] = 300;
  plan->OlderReceptions[40] = 50;
  plan->OlderPassAttempts[75] = 400;
  plan->OlderKickReturns[75] = 20;
  plan->OlderPuntReturns[10] = 21;
  plan->OlderPunts[11] = 60;
  plan->OlderFieldGoalsAttempted[12] = 30;
  plan->RegularSeasonRushAttempts[76] = 99;
  ASSERT_TRUE(WriteGamePlan(kTeam, *plan));
  LoadTeamCoachAndGamePlan();
  const TeamGamePlan& p = Plan();
  EXPECT_EQ(p.RegularSeasonGamesMissed[1], 2);
  EXPECT_EQ(p.RegularSeasonRushAttempts[1], 300);
  EXPECT_EQ(p.RegularSeasonReceptions[40], 50);
  EXPECT_EQ(p.RegularSeasonPassAttempts[75], 400);
  EXPECT_EQ(p.RegularSeasonKickReturns[75], 20);
  EXPECT_EQ(p.RegularSeasonPuntReturns[10], 21);
  EXPECT_EQ(p.RegularSeasonPunts[11], 60);
  EXPECT_EQ(p.RegularSeasonFieldGoalAttempts[12], 30);
  EXPECT_EQ(p.RegularSeasonRushAttempts[76], 99);  // players past 75 had no older figures
}

struct OverrideConversionCase {
  int FlexDefense;
  int FiveBecomes, NineBecomes;
};

class OverrideConversion : public CoachLoadTest, public ::testing::WithParamInterface<OverrideConversionCase> {};

// Overrides 5 always become 4, 9 becomes 8 only when the first flex defense has three linemen, and
// 10 stays. Only the load step runs here, because the upgrade would rebuild the overrides and hide
// the conversion.
TEST_P(OverrideConversion, FollowsTheLineOfTheFlexDefence) {
  const OverrideConversionCase& c = GetParam();
  auto plan = std::make_unique<TeamGamePlan>();
  plan->DefenseFormationChoices[1] = static_cast<uint8_t>(c.FlexDefense);
  plan->FormationOverrides[1] = 5;
  plan->FormationOverrides[2] = 9;
  plan->FormationOverrides[3] = 10;
  ASSERT_TRUE(WriteGamePlan(kTeam, *plan));
  LoadTeamCoachAndGamePlan();
  EXPECT_EQ(Plan().FormationOverrides[1], c.FiveBecomes);
  EXPECT_EQ(Plan().FormationOverrides[2], c.NineBecomes);
  EXPECT_EQ(Plan().FormationOverrides[3], 10);
}

INSTANTIATE_TEST_SUITE_P(Flex, OverrideConversion,
                         ::testing::Values(OverrideConversionCase{2, 4, 8},    // 3-4: three linemen
                                           OverrideConversionCase{4, 4, 8},    // 3-3 nickel
                                           OverrideConversionCase{1, 4, 9},    // 4-3
                                           OverrideConversionCase{0, 4, 9}));  // none

// ---- carry-over figures ------------------------------------------------------------------

struct CarryOverCase {
  const char* Kicking;
  int GamesMissed, Rushes, Passes, FieldGoals;
  bool Cleared;
};

class CarryOverCheck : public CoachLoadTest, public ::testing::WithParamInterface<CarryOverCase> {};

// One implausible figure clears all eight carry-over figures of the player, including the harmless
// ones set to fixed values here. Multiplying by kept turns each expected value into 0 or leaves
// it, so one set of checks serves both outcomes.
TEST_P(CarryOverCheck, ClearsImplausibleFigures) {
  const CarryOverCase& c = GetParam();
  constexpr int p = 42;
  Player(p).TeamNumber = kTeam;
  Player(p).SpecialTeamsPosition = c.Kicking;
  TeamGamePlan& plan = Plan();
  plan.RegularSeasonGamesMissed[p] = static_cast<uint8_t>(c.GamesMissed);
  plan.RegularSeasonRushAttempts[p] = static_cast<int16_t>(c.Rushes);
  plan.RegularSeasonReceptions[p] = 33;
  plan.RegularSeasonPassAttempts[p] = static_cast<int16_t>(c.Passes);
  plan.RegularSeasonKickReturns[p] = 4;
  plan.RegularSeasonPuntReturns[p] = 5;
  plan.RegularSeasonPunts[p] = 6;
  plan.RegularSeasonFieldGoalAttempts[p] = static_cast<uint8_t>(c.FieldGoals);

  ValidateGamePlanPlayerSlots();

  const int kept = c.Cleared ? 0 : 1;
  EXPECT_EQ(plan.RegularSeasonGamesMissed[p], c.GamesMissed * kept);
  EXPECT_EQ(plan.RegularSeasonRushAttempts[p], c.Rushes * kept);
  EXPECT_EQ(plan.RegularSeasonReceptions[p], 33 * kept);
  EXPECT_EQ(plan.RegularSeasonPassAttempts[p], c.Passes * kept);
  EXPECT_EQ(plan.RegularSeasonKickReturns[p], 4 * kept);
  EXPECT_EQ(plan.RegularSeasonPuntReturns[p], 5 * kept);
  EXPECT_EQ(plan.RegularSeasonPunts[p], 6 * kept);
  EXPECT_EQ(plan.RegularSeasonFieldGoalAttempts[p], c.FieldGoals * kept);
}

// The limits are exclusive: 500 rushes, 1000 passes and 100 missed games are kept, and one more
// clears. Field goals may reach 70 with K, K-P or ALL but only 25 otherwise. Above 50 field goals,
// 251 rushes are too many, and so are 51 rushes together with 51 passes; with 50 passes the
// figures stay.
INSTANTIATE_TEST_SUITE_P(Figures, CarryOverCheck,
                         ::testing::Values(CarryOverCase{"P", 0, 0, 0, 30, true}, CarryOverCase{"K", 0, 0, 0, 30, false},
                                           CarryOverCase{"K-P", 0, 0, 0, 30, false},
                                           CarryOverCase{"ALL", 0, 0, 0, 30, false},
                                           CarryOverCase{"", 0, 0, 0, 25, false}, CarryOverCase{"", 0, 0, 0, 26, true},
                                           CarryOverCase{"K", 0, 0, 0, 70, false}, CarryOverCase{"K", 0, 0, 0, 71, true},
                                           CarryOverCase{"", 0, 500, 0, 0, false}, CarryOverCase{"", 0, 501, 0, 0, true},
                                           CarryOverCase{"", 0, 0, 1000, 0, false},
                                           CarryOverCase{"", 0, 0, 1001, 0, true}, CarryOverCase{"", 100, 0, 0, 0, false},
                                           CarryOverCase{"", 101, 0, 0, 0, true}, CarryOverCase{"K", 0, 251, 0, 51, true},
                                           CarryOverCase{"K", 0, 250, 0, 51, false},
                                           CarryOverCase{"K", 0, 51, 51, 51, true},
                                           CarryOverCase{"K", 0, 51, 50, 51, false},
                                           CarryOverCase{"K", 0, 51, 51, 50, false}));

// 900 rushes are over the limit of 500, but the check applies only to players whose team number is
// that of the loaded team. Another team and number 0, no team, are passed over.
TEST_F(CoachLoadTest, CarryOverOfPlayersOfOtherTeamsIsLeftAlone) {
  Player(5).TeamNumber = 8;
  Player(6).TeamNumber = 0;
  Plan().RegularSeasonRushAttempts[5] = 900;
  Plan().RegularSeasonRushAttempts[6] = 900;
  ValidateGamePlanPlayerSlots();
  EXPECT_EQ(Plan().RegularSeasonRushAttempts[5], 900);
  EXPECT_EQ(Plan().RegularSeasonRushAttempts[6], 900);
}

// ---- second set of plan steps ------------------------------------------------------------

struct EraCase {
  const char* Type;
  int Season;
  int Stored;
  int Expected;
  bool Written;
};

class EraCode : public CoachLoadTest, public ::testing::WithParamInterface<EraCase> {};

// The override version is set to match the season so that the override step has nothing to
// rebuild. With the file deleted before the call, its return shows that the plan was programmed
// and stored for the new era.
TEST_P(EraCode, ProgramsThePlanWhenTheEraChanges) {
  Settle();
  const EraCase& c = GetParam();
  Team().TeamType = c.Type;
  Team().SeasonYear = static_cast<int16_t>(c.Season);
  Plan().EraCode = static_cast<uint8_t>(c.Stored);
  Plan().FormationOverrideVersion = c.Season < 1960 ? 123 : 22;
  ASSERT_TRUE(DeleteFile("C:\\league\\FbGameplan"));
  UpgradeTeamGamePlan();
  EXPECT_EQ(Plan().EraCode, c.Expected);
  EXPECT_EQ(PlanFileExists(), c.Written);
}

INSTANTIATE_TEST_SUITE_P(Eras, EraCode,
                         ::testing::Values(EraCase{"P", 1955, 222, 179, true}, EraCase{"P", 1959, 0, 179, true},
                                           EraCase{"P", 1960, 179, 222, true}, EraCase{"C", 1999, 0, 222, true},
                                           EraCase{"P", 1999, 222, 222, false}, EraCase{"P", 2000, 0, 0, false},
                                           EraCase{"D", 1985, 0, 0, false}));

// A choice naming formation 0 asks for programming. The table filled with 4 shows that it took
// place, as the cells all end at 2; a first load in 1985 ends with 1 in the lower rows, so the two
// tests expect different tables. The base formations 5 and 7 must come through unchanged.
TEST_F(CoachLoadTest, ProgrammingKeepsTheCurrentFormations) {
  Settle();
  TeamGamePlan& plan = Plan();
  plan.BaseOffenseFormation = 5;
  plan.BaseDefenseFormation = 7;
  plan.OffenseFormationSlots[ChoiceCell(2, 10)] = 0;  // a choice naming no formation
  plan.FourthDownTable.Fill(4);
  ASSERT_TRUE(DeleteFile("C:\\league\\FbGameplan"));

  UpgradeTeamGamePlan();

  EXPECT_EQ(plan.DefaultsMarker, 177);
  EXPECT_EQ(plan.BaseOffenseFormation, 5);
  EXPECT_EQ(plan.BaseDefenseFormation, 7);
  for (uint8_t f : plan.OffenseFormationSlots) EXPECT_TRUE(f >= 1 && f <= 13);
  for (uint8_t v : plan.FourthDownTable) EXPECT_EQ(v, 2);
  EXPECT_TRUE(PlanFileExists());
}

// Uses the fifth choice of the last situation, so a scan that ends one cell too early misses it.
// Programming then has to replace the 17, as all the choices must lie within 1 to 16 afterwards.
TEST_F(CoachLoadTest, DefensiveChoiceAboveSixteenAsksForProgramming) {
  Settle();
  Plan().DefenseFormationSlots[ChoiceCell(5, 27)] = 17;
  UpgradeTeamGamePlan();
  EXPECT_EQ(Plan().DefaultsMarker, 177);
  for (uint8_t f : Plan().DefenseFormationSlots) EXPECT_TRUE(f >= 1 && f <= 16);
}

// The plan was settled as 1985, so its marker for late seasons is still missing. The first upgrade
// programs it and turns the fourth-down level 4 into 2; the second finds the marker and leaves the
// 4 alone.
TEST_F(CoachLoadTest, PlansOfSeasonsAfter2017AreProgrammedOnceMore) {
  Settle();
  Team().SeasonYear = 2018;
  Plan().FourthDownTable.Fill(4);
  UpgradeTeamGamePlan();
  EXPECT_EQ(Plan().ReprogrammedMarker, 99);
  EXPECT_EQ(Plan().FourthDownTable[0], 2);
  Plan().FourthDownTable.Fill(4);
  UpgradeTeamGamePlan();
  EXPECT_EQ(Plan().FourthDownTable[0], 4);
}

TEST_F(CoachLoadTest, LateDownShotgunRaisedForSeasonsAfter2009) {
  for (int season : {2009, 2010}) {
    Settle();
    Team().SeasonYear = static_cast<int16_t>(season);
    TeamGamePlan& plan = Plan();
    plan.ReprogrammedMarker = 99;
    // Clearing this marker is what lets the step run again on a settled plan. For 2010 a stored 4
    // becomes 5 and a 1 becomes 3 in the long distances of third and fourth down, while second
    // down and bucket 5 stay.
    plan.ShotgunUpgradeMarker = 0;
    plan.ShotgunOption.Fill(1);
    plan.ShotgunOption[SituationCell(3, 6)] = 4;
    UpgradeTeamGamePlan();
    const bool raised = season > 2009;
    EXPECT_EQ(plan.ShotgunOption[SituationCell(3, 6)], raised ? 5 : 4) << season;
    EXPECT_EQ(plan.ShotgunOption[SituationCell(4, 7)], raised ? 3 : 1) << season;
    EXPECT_EQ(plan.ShotgunOption[SituationCell(3, 7)], raised ? 3 : 1) << season;
    EXPECT_EQ(plan.ShotgunOption[SituationCell(2, 7)], 1) << season;
    EXPECT_EQ(plan.ShotgunOption[SituationCell(4, 5)], 1) << season;
  }
}

// Ratings and depth chart are examined apart, each by its own value. In formations 12 and 14
// position 10 is cleared and in 15 position 7, so the rating of 10 in formation 12 goes while the
// chart's 9 there stays. A 10 in formation 13 and a 6 in formation 15 are still in use and are
// kept.
TEST_F(CoachLoadTest, RetiredDefensivePositionsAreCleared) {
  Settle();
  Plan().DepthEntriesMarker = 0;
  PlayerRatings& r = League.SlotPlayerRatings[kSlot][8];
  auto& chart = League.DefenseDepthCharts[kSlot][8];
  r.DefenseFormationPositions[12] = 10;
  r.DefenseFormationPositions[14] = 10;
  r.DefenseFormationPositions[15] = 7;
  r.DefenseFormationPositions[13] = 10;
  chart[12] = 9;
  chart[14] = 10;
  chart[15] = 6;
  League.SlotPlayerRatings[kSlot][9].DefenseFormationPositions[15] = 6;
  UpgradeTeamGamePlan();
  EXPECT_EQ(r.DefenseFormationPositions[12], 0);
  EXPECT_EQ(r.DefenseFormationPositions[14], 0);
  EXPECT_EQ(r.DefenseFormationPositions[15], 0);
  EXPECT_EQ(r.DefenseFormationPositions[13], 10);
  EXPECT_EQ(chart[12], 9);
  EXPECT_EQ(chart[14], 0);
  EXPECT_EQ(chart[15], 6);
  EXPECT_EQ(League.SlotPlayerRatings[kSlot][9].DefenseFormationPositions[15], 6);
}

struct FullHouseCase {
  const char* Location;
  int Season;
  int OlderFlag;
  int Expected;
};

class FullHouse : public CoachLoadTest, public ::testing::WithParamInterface<FullHouseCase> {};

// A carried-over flag of 1 normally gives 1, but gives 2 in 1939. Green Bay up to 1946 and Notre
// Dame in 1930 get 3 even without the flag, and the row for 1947 shows Green Bay back under the
// general rule.
TEST_P(FullHouse, DefaultFollowsTheEra) {
  const FullHouseCase& c = GetParam();
  Team().LocationName = c.Location;
  Team().SeasonYear = static_cast<int16_t>(c.Season);
  auto plan = std::make_unique<TeamGamePlan>();
  plan->OlderFullHouseFlag = static_cast<uint8_t>(c.OlderFlag);
  ASSERT_TRUE(WriteGamePlan(kTeam, *plan));
  RunLoadSteps();
  EXPECT_EQ(Plan().FullHouseBackfield, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Teams, FullHouse,
                         ::testing::Values(FullHouseCase{"Chicago", 1950, 0, 0}, FullHouseCase{"Chicago", 1950, 1, 1},
                                           FullHouseCase{"Chicago", 1939, 1, 2}, FullHouseCase{"Chicago", 1940, 0, 0},
                                           FullHouseCase{"Green Bay", 1946, 0, 3},
                                           FullHouseCase{"Notre Dame", 1930, 0, 3},
                                           FullHouseCase{"Green Bay", 1947, 1, 1}));

// The search takes the last match among the parks in use: parks 3 and 5 both match once trailing
// blanks are dropped, so 5 wins. Park 6 has a longer name and park 7 lies past ParkCount. The
// seasons that qualify run from 1925 to 1964.
TEST_F(CoachLoadTest, EarlyGreenBayPlaysAtTheLastCityStadium) {
  Stadiums.ParkCount = 6;
  Stadiums.Parks[3].ParkName = "City Stadium";
  Stadiums.Parks[5].ParkName = "City Stadium   ";
  Stadiums.Parks[6].ParkName = "City Stadium East";
  Stadiums.Parks[7].ParkName = "City Stadium";  // past the stadiums in use
  for (int season : {1924, 1925, 1964, 1965}) {
    // Clears the marker left by the previous season in the loop; with it in place the step would
    // not run again and the later seasons would prove nothing.
    ResetInPlace(Plan());
    Team().LocationName = "Green Bay";
    Team().SeasonYear = static_cast<int16_t>(season);
    Team().HomePark = 1;
    UpgradeTeamGamePlan();
    const bool historic = season > 1924 && season < 1965;
    EXPECT_EQ(Team().HomePark, historic ? 5 : 1) << season;
    EXPECT_EQ(Plan().HistoricStadiumMarker, historic ? 199 : 0) << season;
  }
  Team().LocationName = "Chicago";
  Team().SeasonYear = 1950;
  Team().HomePark = 1;
  ResetInPlace(Plan());
  UpgradeTeamGamePlan();
  EXPECT_EQ(Team().HomePark, 1);
}

TEST_F(CoachLoadTest, GreenBayWithoutACityStadiumKeepsItsPark) {
  Team().LocationName = "Green Bay";
  Team().SeasonYear = 1950;
  Team().HomePark = 4;
  Stadiums.ParkCount = 3;
  UpgradeTeamGamePlan();
  EXPECT_EQ(Team().HomePark, 4);
}

struct ChoiceConversionCase {
  const char* Type;
  int FlexDefense;
  int Four, Five, Eight, Nine;
};

class DefenseChoiceConversion : public CoachLoadTest, public ::testing::WithParamInterface<ChoiceConversionCase> {};

// The choices 4 and 5 form one pair and 8 and 9 another. Flex defense 2 turns each pair into its
// lower number, flex defense 1 into the higher one, and teams of type D keep what they have.
TEST_P(DefenseChoiceConversion, FollowsTheFlexDefence) {
  const ChoiceConversionCase& c = GetParam();
  Team().TeamType = c.Type;
  TeamGamePlan& plan = Plan();
  // The marker and valid flex choices must be in place, or the upgrade would reset the flex
  // defense to 1 and the case for defense 2 would test the wrong value.
  plan.FlexFormationsMarker = 123;
  for (int i = 1; i <= 3; ++i) plan.OffenseFormationChoices[i] = 3;
  plan.DefenseFormationChoices[1] = static_cast<uint8_t>(c.FlexDefense);
  plan.DefenseFormationChoices[2] = 1;
  plan.DefenseFormationSlots.Fill(1);
  plan.DefenseFormationSlots[ChoiceCell(2, 0)] = 4;
  plan.DefenseFormationSlots[ChoiceCell(2, 1)] = 5;
  plan.DefenseFormationSlots[ChoiceCell(2, 2)] = 8;
  plan.DefenseFormationSlots[ChoiceCell(2, 3)] = 9;
  MarkProgrammed(plan);
  UpgradeTeamGamePlan();
  EXPECT_EQ(plan.DefenseFormationSlots[ChoiceCell(2, 0)], c.Four);
  EXPECT_EQ(plan.DefenseFormationSlots[ChoiceCell(2, 1)], c.Five);
  EXPECT_EQ(plan.DefenseFormationSlots[ChoiceCell(2, 2)], c.Eight);
  EXPECT_EQ(plan.DefenseFormationSlots[ChoiceCell(2, 3)], c.Nine);
}

INSTANTIATE_TEST_SUITE_P(Flex, DefenseChoiceConversion,
                         ::testing::Values(ChoiceConversionCase{"P", 2, 4, 4, 8, 8},
                                           ChoiceConversionCase{"P", 1, 5, 5, 9, 9},
                                           ChoiceConversionCase{"D", 1, 4, 5, 8, 9}));

struct FlexCase {
  int Marker;
  int Offense1, Offense2, Offense3, Defense1, Defense2;
  bool Reset;
};

class FlexFormations : public CoachLoadTest, public ::testing::WithParamInterface<FlexCase> {};

// One bad choice, or a missing marker, resets all five choices and both rotation flags, not just
// the bad entry. When nothing is wrong the plan is not written, which the deleted file shows.
TEST_P(FlexFormations, AreResetWhenUnsetOrOutOfRange) {
  Settle();
  const FlexCase& c = GetParam();
  TeamGamePlan& plan = Plan();
  plan.FlexFormationsMarker = static_cast<uint8_t>(c.Marker);
  plan.OffenseFormationChoices[1] = static_cast<uint8_t>(c.Offense1);
  plan.OffenseFormationChoices[2] = static_cast<uint8_t>(c.Offense2);
  plan.OffenseFormationChoices[3] = static_cast<uint8_t>(c.Offense3);
  plan.DefenseFormationChoices[1] = static_cast<uint8_t>(c.Defense1);
  plan.DefenseFormationChoices[2] = static_cast<uint8_t>(c.Defense2);
  plan.RotateFlexOffenses = 1;
  plan.RotateFlexDefenses = 1;
  ASSERT_TRUE(DeleteFile("C:\\league\\FbGameplan"));
  UpgradeTeamGamePlan();
  EXPECT_EQ(plan.FlexFormationsMarker, 123);
  if (c.Reset) {
    EXPECT_EQ(plan.OffenseFormationChoices[1], 3);
    EXPECT_EQ(plan.OffenseFormationChoices[2], 3);
    EXPECT_EQ(plan.OffenseFormationChoices[3], 3);
    EXPECT_EQ(plan.DefenseFormationChoices[1], 1);
    EXPECT_EQ(plan.DefenseFormationChoices[2], 2);
    EXPECT_EQ(plan.RotateFlexOffenses, 0);
    EXPECT_EQ(plan.RotateFlexDefenses, 0);
  } else {
    EXPECT_EQ(plan.OffenseFormationChoices[2], c.Offense2);
    EXPECT_EQ(plan.DefenseFormationChoices[2], c.Defense2);
    EXPECT_EQ(plan.RotateFlexOffenses, 1);
  }
  EXPECT_EQ(PlanFileExists(), c.Reset);
}

// The first row uses the upper limits 13 and 16 and is accepted. The second has the same choices
// with no marker. The rest go wrong in one place each: 14 or 0 on offense, 0 or 17 on defense.
INSTANTIATE_TEST_SUITE_P(Choices, FlexFormations,
                         ::testing::Values(FlexCase{123, 4, 13, 9, 3, 16, false}, FlexCase{0, 4, 13, 9, 3, 16, true},
                                           FlexCase{123, 4, 14, 9, 3, 16, true}, FlexCase{123, 4, 13, 0, 3, 16, true},
                                           FlexCase{123, 4, 13, 9, 0, 16, true},
                                           FlexCase{123, 4, 13, 9, 3, 17, true}));

// Clearing both markers runs the renumbering and then the clipping, and the 5 that ends as 4 by
// way of 6 passes through both. The array starts full of 3, so the zeros expected in row 1 outside
// score buckets 4 and 5 are the work of the clipping, while row 0 keeps its 3.
TEST_F(CoachLoadTest, SpecialSituationFormationsAreRenumberedAndClipped) {
  Settle();
  TeamGamePlan& plan = Plan();
  plan.SpecialFormationMarker = 0;
  plan.SpecialFormationsClippedMarker = 0;
  plan.OffenseSpecialFormation.Fill(3);
  plan.OffenseSpecialFormation[SpecialSituationCell(3, 0)] = 5;  // becomes 6
  plan.OffenseSpecialFormation[SpecialSituationCell(0, 2)] = 5;  // 6, then 4 in the first half
  plan.OffenseSpecialFormation[SpecialSituationCell(0, 3)] = 7;
  plan.OffenseSpecialFormation[SpecialSituationCell(1, 4)] = 6;  // kept in score bucket 4, then 4
  plan.OffenseSpecialFormation[SpecialSituationCell(1, 5)] = 9;
  plan.OffenseSpecialFormation[SpecialSituationCell(2, 5)] = 7;
  UpgradeTeamGamePlan();
  const auto& f = plan.OffenseSpecialFormation;
  EXPECT_EQ(f[SpecialSituationCell(3, 0)], 6);
  EXPECT_EQ(f[SpecialSituationCell(0, 2)], 4);
  EXPECT_EQ(f[SpecialSituationCell(0, 3)], 4);
  EXPECT_EQ(f[SpecialSituationCell(0, 0)], 3);
  EXPECT_EQ(f[SpecialSituationCell(1, 4)], 4);
  EXPECT_EQ(f[SpecialSituationCell(1, 5)], 9);
  EXPECT_EQ(f[SpecialSituationCell(2, 5)], 7);
  for (int score : {0, 1, 2, 3, 6, 7, 8, 9, 10}) EXPECT_EQ(f[SpecialSituationCell(1, score)], 0) << score;
}

struct OverrideCase {
  int Season;
  int FlexDefense;
  int BaseDefense;
  int Version;
  int Expected[14];  // by offensive formation 1..13 (entry 0 unused)
};

class FormationOverrides : public CoachLoadTest, public ::testing::WithParamInterface<OverrideCase> {};

// The overrides start at 7, a value that no expected list holds, so an entry that was not rebuilt
// shows up. The stored version is left at 0, which matches neither era and starts the rebuilding.
// For flex defense 1 formations 4 and 5 get 5 and formation 6 gets 9; for flex defense 2 they get
// 4 and 8.
TEST_P(FormationOverrides, AreRebuiltByTheReceiversOfEachFormation) {
  const OverrideCase& c = GetParam();
  Team().SeasonYear = static_cast<int16_t>(c.Season);
  TeamGamePlan& plan = Plan();
  plan.FlexFormationsMarker = 123;
  for (int i = 1; i <= 3; ++i) plan.OffenseFormationChoices[i] = 3;
  plan.DefenseFormationChoices[1] = static_cast<uint8_t>(c.FlexDefense);
  plan.DefenseFormationChoices[2] = 2;
  plan.BaseDefenseFormation = static_cast<uint8_t>(c.BaseDefense);
  plan.FormationOverrides.Fill(7);
  MarkProgrammed(plan);
  UpgradeTeamGamePlan();
  EXPECT_EQ(plan.FormationOverrideVersion, c.Version);
  for (int f = 1; f <= 13; ++f) EXPECT_EQ(plan.FormationOverrides[f], c.Expected[f]) << f;
}

//                                           formation:  1  2  3  4  5  6   7   8  9 10 11 12 13
INSTANTIATE_TEST_SUITE_P(Plans, FormationOverrides,
                         ::testing::Values(OverrideCase{1985, 1, 1, 22, {0, 0, 0, 0, 5, 5, 9, 10, 10, 0, 0, 0, 0, 0}},
                                           OverrideCase{1959, 2, 3, 123, {0, 0, 0, 0, 4, 4, 8, 10, 10, 0, 0, 0, 0, 0}}));

TEST_F(CoachLoadTest, MatchingOverrideVersionKeepsTheOverrides) {
  // Programmed already: the default defence would build its own overrides.
  MarkProgrammed(Plan());
  Plan().FormationOverrideVersion = 22;
  Plan().FormationOverrides.Fill(7);
  UpgradeTeamGamePlan();
  EXPECT_EQ(Plan().FormationOverrides[4], 7);
}

// Large weights grow by a factor that falls in steps: 60 x 1.1 = 66, 50 x 1.2 = 60 and 40 x 1.3 =
// 52, with 51 and 41 already in the next band. The small ones gain 15, as in 10 to 25, but 0 stays
// 0 so that a call never used is not brought in.
TEST_F(CoachLoadTest, DefensiveRunWeightsAreRescaledOnce) {
  Settle();
  TeamGamePlan& plan = Plan();
  plan.DefenseWeightsMarker = 0;
  const int runs[] = {60, 51, 50, 41, 40, 31, 21, 15, 10, 0};
  const int scaled[] = {66, 56, 60, 49, 52, 40, 36, 30, 25, 0};
  for (int i = 0; i < 10; ++i) plan.DefenseCallWeights[ChoiceCell(RunCall, i + 4)] = static_cast<uint8_t>(runs[i]);
  plan.DefenseCallWeights[ChoiceCell(RunCall, 27)] = 200;
  // First-and-short pass weight below 2 takes 0.7 x the pass weight of the next bucket.
  plan.DefenseCallWeights[ChoiceCell(PassCall, SituationCell(1, 1))] = 1;
  plan.DefenseCallWeights[ChoiceCell(PassCall, SituationCell(1, 2))] = 30;
  plan.DefenseCallWeights[ChoiceCell(PassCall, SituationCell(2, 1))] = 2;
  plan.DefenseCallWeights[ChoiceCell(PassCall, SituationCell(2, 2))] = 30;
  UpgradeTeamGamePlan();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(plan.DefenseCallWeights[ChoiceCell(RunCall, i + 4)], scaled[i]) << runs[i];
  EXPECT_EQ(plan.DefenseCallWeights[ChoiceCell(RunCall, 27)], 220);
  EXPECT_EQ(plan.DefenseCallWeights[ChoiceCell(PassCall, SituationCell(1, 1))], 21);
  EXPECT_EQ(plan.DefenseCallWeights[ChoiceCell(PassCall, SituationCell(2, 1))], 2);
  EXPECT_EQ(plan.DefenseWeightsMarker, 8);
}

// The distance that still counts as short shrinks with the down: up to bucket 5 on first, 4 on
// second, 3 on third and 2 on fourth. The cells come in pairs on both sides of each limit. The
// step also needs 5 as the first defensive choice, so the cell with 4 keeps its 77.
TEST_F(CoachLoadTest, ShortYardageNickelRunWeightsComeFromBasicAndPass) {
  Settle();
  TeamGamePlan& plan = Plan();
  plan.GoalLineWeightsMarker = 0;
  struct Cell {
    int Down, Bucket;
    bool Changed;
  };
  const Cell cells[] = {{1, 5, true}, {1, 6, false}, {2, 4, true}, {2, 5, false},
                        {3, 3, true}, {3, 4, false}, {4, 2, true}, {4, 3, false}};
  for (const Cell& c : cells) {
    const int sit = SituationCell(c.Down, c.Bucket);
    plan.DefenseFormationSlots[ChoiceCell(1, sit)] = 5;
    plan.DefenseCallWeights[ChoiceCell(BasicCall, sit)] = 100;
    plan.DefenseCallWeights[ChoiceCell(PassCall, sit)] = 50;
    plan.DefenseCallWeights[ChoiceCell(RunCall, sit)] = 77;
  }
  // Another first choice is left alone.
  const int other = SituationCell(1, 1);
  plan.DefenseFormationSlots[ChoiceCell(1, other)] = 4;
  plan.DefenseCallWeights[ChoiceCell(RunCall, other)] = 77;
  ASSERT_TRUE(DeleteFile("C:\\league\\FbGameplan"));
  UpgradeTeamGamePlan();
  for (const Cell& c : cells) {
    EXPECT_EQ(plan.DefenseCallWeights[ChoiceCell(RunCall, SituationCell(c.Down, c.Bucket))], c.Changed ? 10 : 77)
        << c.Down << "/" << c.Bucket;
  }
  EXPECT_EQ(plan.DefenseCallWeights[ChoiceCell(RunCall, other)], 77);
  EXPECT_TRUE(PlanFileExists());
}

// The repair has no marker, so the loop can call the upgrade again and again without clearing
// anything. Not every known formation may be a base formation: offense 8 and 13 and defense 16
// fall back to 1, while offense 12 and defense 15 are kept. Each side is repaired on its own.
TEST_F(CoachLoadTest, FormationsAreRepairedOnEveryLoad) {
  Settle();
  TeamGamePlan& plan = Plan();
  struct Case {
    int Offense, Defense, OffenseAfter, DefenseAfter;
  };
  for (const Case& c : {Case{0, 0, 1, 1}, Case{13, 16, 1, 1}, Case{12, 15, 12, 15}, Case{8, 2, 1, 2}, Case{7, 3, 7, 3}}) {
    plan.BaseOffenseFormation = static_cast<uint8_t>(c.Offense);
    plan.BaseDefenseFormation = static_cast<uint8_t>(c.Defense);
    UpgradeTeamGamePlan();
    EXPECT_EQ(plan.BaseOffenseFormation, c.OffenseAfter) << c.Offense;
    EXPECT_EQ(plan.BaseDefenseFormation, c.DefenseAfter) << c.Defense;
  }
}

// The third choices 11, 12 and 15 are replaced on third and fourth down in buckets 4 and 5, and
// end as 6, the value given to the first choice. A 10 in the same range is kept, and 12 stays at
// buckets 3 and 6 and on second down.
TEST_F(CoachLoadTest, NoStackDefenceAsThirdChoiceOnLateDownsOfMediumDistance) {
  Settle();
  TeamGamePlan& plan = Plan();
  for (int down = 1; down <= 4; ++down) {
    for (int bucket = 1; bucket <= 7; ++bucket) {
      const int sit = SituationCell(down, bucket);
      plan.DefenseFormationSlots[ChoiceCell(1, sit)] = 6;
      plan.DefenseFormationSlots[ChoiceCell(3, sit)] = 12;
    }
  }
  plan.DefenseFormationSlots[ChoiceCell(3, SituationCell(3, 5))] = 11;
  plan.DefenseFormationSlots[ChoiceCell(3, SituationCell(4, 4))] = 15;
  plan.DefenseFormationSlots[ChoiceCell(3, SituationCell(4, 5))] = 10;
  UpgradeTeamGamePlan();
  auto third = [&](int down, int bucket) { return plan.DefenseFormationSlots[ChoiceCell(3, SituationCell(down, bucket))]; };
  EXPECT_EQ(third(3, 4), 6);
  EXPECT_EQ(third(3, 5), 6);
  EXPECT_EQ(third(4, 4), 6);
  EXPECT_EQ(third(4, 5), 10);
  EXPECT_EQ(third(2, 4), 12);
  EXPECT_EQ(third(3, 6), 12);
  EXPECT_EQ(third(3, 3), 12);
}

TEST_F(CoachLoadTest, NewPlanStoresTheGeneratedLineupsInThePlayersRecords) {
  Session.GameSessionActive = "Y";
  Player(3).TeamNumber = kTeam;
  Player(4).TeamNumber = kTeam;
  Player(5).TeamNumber = 8;
  // Lineups as the depth-chart routines leave them.
  for (int f = 1; f <= 13; ++f) League.DepthCharts[kSlot][3][f] = static_cast<uint8_t>(f % 12);
  for (int f = 1; f <= 16; ++f) League.DefenseDepthCharts[kSlot][4][f] = static_cast<uint8_t>(1 + f % 11);
  League.DepthCharts[kSlot][5][1] = 6;
  League.KickReturners[kSlot][2] = 3;
  League.Punter[kSlot] = 3;
  League.HolderPlayer[kSlot] = 3;
  League.PuntReturner1[kSlot] = 4;
  League.PuntReturner2[kSlot] = 4;
  League.FieldGoalKicker[kSlot] = 4;
  League.KickoffKicker[kSlot] = 4;
  League.LongSnapperPlayer[kSlot] = 4;
  // Each kicking and returning role has to be written as 0 for players who do not hold it, not
  // only as 1 for the one who does. These two leftovers remain if the step skips the zeros.
  Player(3).PlaceKickerRole = 1;  // stale
  Player(4).KickReturnerRole = 2;  // stale

  RunLoadSteps();

  EXPECT_EQ(Plan().DefaultLineupsMarker, 85);
  EXPECT_EQ(League.FreshLineupsFlag, 1);
  EXPECT_EQ(Session.GameSessionActive, "Y");
  // The records are compared with the charts as they stand after the run, not with the numbers set
  // above. Offensive formation 13 and defensive formation 16 have fields of their own outside the
  // position arrays, so they are checked apart.
  for (int p : {3, 4}) {
    const PlayerRatings& r = League.SlotPlayerRatings[kSlot][p];
    const auto& chart = League.DepthCharts[kSlot][p];
    const auto& defense = League.DefenseDepthCharts[kSlot][p];
    for (int f = 1; f <= 12; ++f) EXPECT_EQ(r.OffenseFormationPositions[f], chart[f]) << p << " " << f;
    EXPECT_EQ(r.OffenseFormation13Position, chart[13]) << p;
    for (int f = 1; f <= 15; ++f) EXPECT_EQ(r.DefenseFormationPositions[f], defense[f]) << p << " " << f;
    EXPECT_EQ(r.DefenseFormation16Position, defense[16]) << p;
    const PlayerIdentity& id = Player(p);
    // This role holds the returner's place from 1 to 3, not a plain yes or no, and 0 when the
    // player is in none of the three places.
    int returner = 0;
    for (int i = 1; i <= 3; ++i) {
      if (League.KickReturners[kSlot][i] == p) returner = i;
    }
    EXPECT_EQ(id.KickReturnerRole, returner) << p;
    EXPECT_EQ(id.PunterRole, League.Punter[kSlot] == p ? 1 : 0) << p;
    EXPECT_EQ(id.HolderRole, League.HolderPlayer[kSlot] == p ? 1 : 0) << p;
    EXPECT_EQ(id.PuntReturnerRole, League.PuntReturner1[kSlot] == p ? 1 : 0) << p;
    EXPECT_EQ(League.SlotPlayerTraits[kSlot][p].SecondPuntReturnerRole, League.PuntReturner2[kSlot] == p ? 1 : 0) << p;
    EXPECT_EQ(id.PlaceKickerRole, League.FieldGoalKicker[kSlot] == p ? 1 : 0) << p;
    EXPECT_EQ(id.KickoffRole, League.KickoffKicker[kSlot] == p ? 1 : 0) << p;
    EXPECT_EQ(id.LongSnapperRole, League.LongSnapperPlayer[kSlot] == p ? 1 : 0) << p;
  }
  // A player of another team keeps his record.
  EXPECT_EQ(League.SlotPlayerRatings[kSlot][5].OffenseFormationPositions[1], 0);
}

// The raise comes before the late downs are derived: the 60 at second and bucket 2 becomes 62, and
// 0.35 x 62 = 21.7 gives 22, where the old 60 would give 21. From bucket 3 on, third and fourth
// down also move run weight to draws: inside falls from 20 to 12 and outside from 30 to 6, and the
// 32 removed take draws from 10 to 42.
TEST_F(CoachLoadTest, RunPercentagesAreRaisedAndLateDownsTurnedToDraws) {
  Settle();
  TeamGamePlan& plan = Plan();
  plan.RunPercentMarker = 0;
  plan.RunPercent.Fill(40);
  plan.RunPercent[SituationCell(1, 1)] = 99;
  plan.RunPercent[SituationCell(2, 2)] = 60;
  for (int s = 0; s < SituationCount; ++s) {
    plan.RunTypeWeights[ChoiceCell(DrawRun, s)] = 10;
    plan.RunTypeWeights[ChoiceCell(InsideRun, s)] = 20;
    plan.RunTypeWeights[ChoiceCell(OutsideRun, s)] = 30;
    plan.RunTypeWeights[ChoiceCell(TrickRun, s)] = 40;
  }
  UpgradeTeamGamePlan();
  const auto& run = plan.RunPercent;
  EXPECT_EQ(run[SituationCell(1, 1)], 100);  // at most 100
  EXPECT_EQ(run[SituationCell(1, 2)], 41);
  EXPECT_EQ(run[SituationCell(2, 2)], 62);
  EXPECT_EQ(run[SituationCell(3, 2)], 22);  // 0.35 x 62
  EXPECT_EQ(run[SituationCell(4, 2)], 9);   // 0.15 x 62
  EXPECT_EQ(run[SituationCell(3, 1)], 41);  // bucket 1 keeps its own
  EXPECT_EQ(run[SituationCell(3, 7)], 14);  // 0.35 x 41
  const auto& kinds = plan.RunTypeWeights;
  for (int down = 1; down <= 4; ++down) {
    for (int bucket = 1; bucket <= 7; ++bucket) {
      const int sit = SituationCell(down, bucket);
      const bool shifted = down >= 3 && bucket >= 3;
      EXPECT_EQ(kinds[ChoiceCell(DrawRun, sit)], shifted ? 42 : 10) << down << "/" << bucket;
      EXPECT_EQ(kinds[ChoiceCell(InsideRun, sit)], shifted ? 12 : 20) << down << "/" << bucket;
      EXPECT_EQ(kinds[ChoiceCell(OutsideRun, sit)], shifted ? 6 : 30) << down << "/" << bucket;
      EXPECT_EQ(kinds[ChoiceCell(TrickRun, sit)], 40) << down << "/" << bucket;
    }
  }
}

struct FourthDownCase {
  int Season;
  int Row, Column;
  int Level;
};

class FourthDownDefaults : public CoachLoadTest, public ::testing::WithParamInterface<FourthDownCase> {};

// The table is stored column by column with seven rows each, so row 4, column 5 is cell 3 + 28 =
// 31. Exchanging row and column would read cell 4 + 21 = 25 instead.
TEST_P(FourthDownDefaults, GetBolderInLaterSeasons) {
  const FourthDownCase& c = GetParam();
  Team().SeasonYear = static_cast<int16_t>(c.Season);
  RunLoadSteps();
  EXPECT_EQ(Plan().FourthDownTable[(c.Row - 1) + 7 * (c.Column - 1)], c.Level);
}

// The levels fall toward higher rows and columns, and the cells stand next to such a change: in
// 2005 row 4 drops from 3 to 2 between columns 5 and 6. Row 5, column 5 rises from 2 in 2005 to 3
// in 2010, which separates the two later season groups.
INSTANTIATE_TEST_SUITE_P(
    Cells, FourthDownDefaults,
    ::testing::Values(FourthDownCase{1985, 1, 1, 2}, FourthDownCase{1985, 3, 7, 2}, FourthDownCase{1985, 4, 1, 1},
                      FourthDownCase{1985, 7, 7, 1}, FourthDownCase{2005, 1, 1, 4}, FourthDownCase{2005, 4, 5, 3},
                      FourthDownCase{2005, 4, 6, 2}, FourthDownCase{2005, 5, 5, 2}, FourthDownCase{2005, 3, 7, 2},
                      FourthDownCase{2005, 7, 7, 1}, FourthDownCase{2010, 5, 7, 2}, FourthDownCase{2010, 5, 5, 3},
                      FourthDownCase{2010, 1, 1, 4}, FourthDownCase{2010, 6, 7, 1}));

}  // namespace
}  // namespace gv
