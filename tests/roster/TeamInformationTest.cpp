/*
 * Drives the Team Information window without a screen: tests put text in the boxes held in
 * TeamBoard.Info, call the same functions the controls call, then compare the boxes, the league
 * records in memory and the team file. Questions and refusals are read from a message log, and
 * answers are queued before the call that asks. DisplayTeam goes from record to boxes and
 * SaveDisplayedTeam from boxes to record, so an edit made before DisplayTeam is lost unless it was
 * saved. All of it works on global state, so the league has to be loaded and the window activated
 * before a box is touched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>
#include <string>

#include "engine/GameState.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/TeamFiles.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "roster/TeamBoardState.h"
#include "roster/TeamInformation.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

auto& Info() { return TeamBoard.Info; }
TeamRecord& SlotTeam() { return League.SlotTeam[1]; }
// Looked up by the current team number at each call, as Plan() is, so after another team is chosen
// the same expression names that team's record.
TeamMisc& Misc() { return League.TeamMiscRecords[League.CurrentTeamNumber]; }
TeamGamePlan& Plan() { return League.GamePlans[League.CurrentTeamNumber]; }

// Reads the record back from the team file and not from League, so a test using it proves that a
// save reached the disk and not only memory.
TeamRecord StoredTeam(int t) {
  RecordFile file(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  TeamRecord team;
  file.ReadRecord(t, team);
  return team;
}

// The window opened from a menu for every team: the first team by name is shown in slot 1.
class TeamInformationTest : public test::LeagueFixture {
 protected:
  // The league must be loaded and the caller context set before the window is activated, since
  // activation picks the team to show. The log is cleared last so that each test counts only its
  // own messages.
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadLeague();
    Game.WindowCallerContext = "MODIFY-ALL";
    ActivateTeamInformation();
    ASSERT_GT(League.CurrentTeamNumber, 0);
    test::Messages().log.clear();
  }
};

TEST_F(TeamInformationTest, TheListHoldsTheTeamsByNameAndShowsTheFirst) {
  const auto& c = Info();
  ASSERT_EQ(c.TeamList.size(), 4u);
  // Strictly less, so the check also fails if a team is listed twice.
  for (std::size_t i = 1; i < c.TeamList.size(); ++i) EXPECT_LT(c.TeamList[i - 1], c.TeamList[i]);
  EXPECT_TRUE(c.TeamListEnabled);
  EXPECT_EQ(League.CurrentTeamNumber, c.TeamListNumbers[0]);
  EXPECT_EQ(c.City, RTrim(SlotTeam().LocationName));
  EXPECT_EQ(c.PreviewCaption, Trim(SlotTeam().LocationName));
  // Choosing another team saves the shown one first.
  Info().Nickname = "Changed";
  // The click moves CurrentTeamNumber on, so the saved record is found below through
  // TeamListNumbers[0], the team that was shown before.
  ClickTeamInformationList(2);
  EXPECT_EQ(League.CurrentTeamNumber, c.TeamListNumbers[2]);
  EXPECT_EQ(Trim(StoredTeam(c.TeamListNumbers[0]).Nickname), "Changed");
}

TEST_F(TeamInformationTest, AForbiddenAbbreviationCharacterRevertsToTheLocation) {
  // A refused text is replaced by the first three letters of the location, not by the abbreviation
  // held before. One bad character anywhere is enough, as "AB?" shows, while the hyphen in "N-Y"
  // is accepted.
  const std::string expected = Left(Trim(SlotTeam().LocationName), 3);
  for (const char* text : {"/", "A/B", "\\", "*X", "!", "@", "AB?", "#", "="}) {
    SCOPED_TRACE(text);
    test::Messages().log.clear();
    ChangeAbbreviation(text);
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "Invalid abbreviation!");
    EXPECT_EQ(Info().Abbreviation, expected);
  }
  test::Messages().log.clear();
  ChangeAbbreviation("N-Y");
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_EQ(Info().Abbreviation, "N-Y");
}

TEST_F(TeamInformationTest, AChangedYearAsksAndYesRewritesEveryRealYear) {
  const int before = SlotTeam().SeasonYear;
  // The question comes only when the year differs from the stored one, so a fixture already at
  // 1975 would leave the queued Yes unused.
  ASSERT_NE(before, 1975);
  Info().YearText = "1975";
  test::Messages().answers.push_back(MsgAnswer::Yes);
  ASSERT_TRUE(TeamInformationOk());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, ChangeYearQuestion);
  EXPECT_EQ(test::Messages().log[0].title, ChangeYearQuestion);
  EXPECT_EQ(SlotTeam().SeasonYear, 1975);
  // The player's year is kept as an offset from 1850: 1975 - 1850 = 125.
  for (int p = 1; p <= RosterSize; ++p) EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset, 125) << p;
  EXPECT_EQ(StoredTeam(League.CurrentTeamNumber).SeasonYear, 1975);
}

// Years from 1919 to 2099 are accepted. 1918, 2100 and a blank box leave the stored year alone
// without a message. Answering No still changes the team's year; it only leaves the players'
// offsets as they were.
TEST_F(TeamInformationTest, NoKeepsThePlayersAndAnUnchangedOrOutOfRangeYearAsksNothing) {
  const int t = League.CurrentTeamNumber;
  const int year = SlotTeam().SeasonYear;
  const uint8_t offset = League.SlotPlayerStats[RealStatSet][1][1].SeasonYearOffset;
  const std::string same = std::to_string(year);
  for (const std::string& text : {std::string("1918"), std::string("2100"), std::string(""), same}) {
    SCOPED_TRACE(text);
    Info().YearText = text;
    test::Messages().log.clear();
    ASSERT_TRUE(SaveDisplayedTeam());
    EXPECT_TRUE(test::Messages().log.empty());
    EXPECT_EQ(SlotTeam().SeasonYear, year);
  }
  for (const int edge : {1919, 2099}) {
    Info().YearText = std::to_string(edge);
    test::Messages().log.clear();
    test::Messages().answers.push_back(MsgAnswer::No);
    ASSERT_TRUE(SaveDisplayedTeam());
    EXPECT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(SlotTeam().SeasonYear, edge);
    EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][1].SeasonYearOffset, offset);
  }
  // A stored year outside the range is shown as 2006 but stays in the record.
  SlotTeam().SeasonYear = 1800;
  // Unlike the colours, which are corrected in the record when shown, an odd year is replaced only
  // in the box.
  DisplayTeam();
  EXPECT_EQ(Info().YearText, "2006");
  EXPECT_EQ(SlotTeam().SeasonYear, 1800);
  EXPECT_EQ(League.CurrentTeamNumber, t);
}

// The list begins with park 1, goes on with every park by name, park 1 among them again, and ends
// with an empty entry numbered 0. With these names that is 1, then Alpha (2), Neutral (1), Zeta
// (3), then 0.
TEST_F(TeamInformationTest, TheHomeParkIsSelectedAtItsPlaceInNameOrder) {
  Stadiums.ParkCount = 3;
  Stadiums.Parks[1].ParkName = "Neutral Park";
  Stadiums.Parks[1].ParkCity = "Anywhere";
  Stadiums.Parks[2].ParkName = "Alpha Stadium";
  Stadiums.Parks[2].ParkCity = "Alphaville";
  Stadiums.Parks[3].ParkName = "Zeta Field";
  Stadiums.Parks[3].ParkCity = "Zeta";
  const struct {
    int homePark;
    // Park 1 is selected at its place by name, index 2, and not at the head of the list. A home
    // park of 0 selects the same entry as park 1.
    int index;
  } cases[] = {{1, 2}, {2, 1}, {3, 3}, {0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.homePark);
    SlotTeam().HomePark = static_cast<int16_t>(c.homePark);
    DisplayTeam();
    EXPECT_EQ(Info().ParkOrder, (std::vector<int>{1, 2, 1, 3, 0}));
    ASSERT_EQ(Info().ParkList.size(), 5u);
    EXPECT_EQ(Info().ParkList[0], "Neutral Park Anywhere");
    EXPECT_EQ(Info().ParkList[1], "Alpha Stadium Alphaville");
    EXPECT_EQ(Info().ParkList[4], "");
    EXPECT_EQ(Info().ParkListIndex, c.index);
  }
  // Choosing a park stores it; the empty last entry keeps the park.
  Info().ParkListIndex = 3;
  ASSERT_TRUE(SaveDisplayedTeam());
  EXPECT_EQ(SlotTeam().HomePark, 3);
  Info().ParkListIndex = 4;
  ASSERT_TRUE(SaveDisplayedTeam());
  EXPECT_EQ(SlotTeam().HomePark, 3);
}

TEST_F(TeamInformationTest, ReversingHomeAndRoadTwiceRestoresTheColours) {
  Misc().HomeTextColor = 0x111111;
  Misc().HomeBackColor = 0x222222;
  Misc().RoadTextColor = 0x333333;
  Misc().RoadBackColor = 0x444444;
  // Text and back colours change sides together, in the record and in the window's preview alike,
  // so neither may be swapped alone.
  ReverseHomeRoadColors();
  EXPECT_EQ(Misc().HomeTextColor, 0x333333);
  EXPECT_EQ(Misc().HomeBackColor, 0x444444);
  EXPECT_EQ(Info().HomeBack, 0x444444);
  EXPECT_EQ(Info().RoadText, 0x111111);
  ReverseHomeRoadColors();
  EXPECT_EQ(Misc().HomeTextColor, 0x111111);
  EXPECT_EQ(Misc().HomeBackColor, 0x222222);
  EXPECT_EQ(Misc().RoadTextColor, 0x333333);
  EXPECT_EQ(Misc().RoadBackColor, 0x444444);
}

// Moving the bar writes the short caption and DisplayTeam the long one, so the wording depends on
// which ran last.
TEST_F(TeamInformationTest, ThePenaltyBarReadsShortUntilTheTeamIsShownAgain) {
  MovePenaltyScroll(4);
  EXPECT_EQ(Info().PenaltyLabel, "Pen: 4");
  ASSERT_TRUE(SaveDisplayedTeam());
  DisplayTeam();
  EXPECT_EQ(Info().PenaltyLabel, "Penalty Frequency: 4");
  MoveScheduleScroll(7);
  EXPECT_EQ(Info().SkedLabel, "Sked: 7");
  // The schedule bar writes to the team record as it moves; no save comes between the move and
  // this check.
  EXPECT_EQ(SlotTeam().ScheduleStrength, 7);
}

// Type 1 shows the penalty bar and allows a caliber, type 2 shows neither bar, and type 3 shows
// both but has no caliber. Leaving type 1 sets the caliber to 0, and coming back does not restore
// it.
TEST_F(TeamInformationTest, TeamTypesShowTheirBarsAndClearTheCaliber) {
  ChooseTeamType(1);
  ChooseTeamCaliber(1);
  EXPECT_EQ(Misc().TeamCaliber, 1);
  ChooseTeamType(3);
  EXPECT_EQ(Misc().TeamCaliber, 0);
  EXPECT_TRUE(Info().PenaltyVisible);
  EXPECT_TRUE(Info().SkedVisible);
  EXPECT_FALSE(Info().CaliberEnabled);
  EXPECT_EQ(Info().CaliberText, "Not Applicable");
  ChooseTeamType(1);
  EXPECT_EQ(Misc().TeamCaliber, 0);
  EXPECT_TRUE(Info().PenaltyVisible);
  EXPECT_FALSE(Info().SkedVisible);
  EXPECT_TRUE(Info().CaliberEnabled);
  MovePenaltyScroll(5);
  ChooseTeamType(2);
  EXPECT_FALSE(Info().PenaltyVisible);
  EXPECT_FALSE(Info().SkedVisible);
  ASSERT_TRUE(SaveDisplayedTeam());
  // The 5 set under type 1 does not survive the change to type 2: with the bar hidden, the save
  // stores 3.
  EXPECT_EQ(SlotTeam().PenaltyFrequency, 3);
  EXPECT_EQ(SlotTeam().TeamType, "D");
}

// The limits are those of the stored fields: wins up to 255, points up to 32767, nothing negative.
// The nickname is edited in each case to show that a refusal comes before any box is copied to the
// record.
TEST_F(TeamInformationTest, ABlankCityOrARealFigureOutOfRangeIsRefused) {
  const int t = League.CurrentTeamNumber;
  const std::string city = League.TeamCityNames[t];
  const struct {
    const char* name;
    std::function<void()> edit;
  } cases[] = {
      {"blank city", [] { Info().City = "   "; }},
      {"256 wins", [] { Info().RealStatsText[1] = "256"; }},
      {"negative ties", [] { Info().RealStatsText[3] = "-1"; }},
      {"32768 points", [] { Info().RealStatsText[4] = "32768"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Refills the boxes from the record, so the bad value of the case before cannot be what causes
    // this refusal.
    DisplayTeam();
    Info().Nickname = "Refused";
    c.edit();
    test::Messages().log.clear();
    // False means the input was refused. A save that fails for want of disk space returns true, so
    // the result alone does not say that the team was stored.
    EXPECT_FALSE(TeamInformationOk());
    EXPECT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(League.TeamCityNames[t], city);
    EXPECT_NE(Trim(SlotTeam().Nickname), "Refused");
  }
  DisplayTeam();
  // A blank figure is accepted and stored as 0, which the losses and the second season figure show
  // below.
  for (int i = 1; i <= 5; ++i) Info().RealStatsText[i] = "";
  Info().RealStatsText[1] = "255";
  Info().RealStatsText[4] = "32767";
  ASSERT_TRUE(SaveDisplayedTeam());
  EXPECT_EQ(Misc().RealWins, 255);
  EXPECT_EQ(Misc().RealLosses, 0);
  EXPECT_EQ(Misc().RealSeasonFigureA, 32767);
  EXPECT_EQ(Misc().RealSeasonFigureB, 0);
}

TEST_F(TeamInformationTest, ColourButtonsStoreTheChosenColourAndCancelKeepsIt) {
  std::optional<int32_t> answer = 0x123456;
  int32_t offered = -1;
  // Captures by reference, so a new value given to answer decides what the next click receives,
  // and offered tells which colour the chooser was opened with.
  TeamBoard.ChooseColor = [&](int32_t current) {
    offered = current;
    return answer;
  };
  const int32_t backBefore = Plan().AltBackColor;
  ClickTeamColorButton(TeamColorButton::AltText);
  EXPECT_EQ(Plan().AltTextColor, 0x123456);
  // The alternate text colour is also the border colour; the alternate back colour leaves the
  // border alone.
  EXPECT_EQ(Misc().BorderColor, 0x123456);
  EXPECT_EQ(Plan().AltBackColor, backBefore);
  EXPECT_EQ(Info().AltText, 0x123456);
  const int32_t border = Misc().BorderColor;
  answer = 0x654321;
  ClickTeamColorButton(TeamColorButton::AltBack);
  EXPECT_EQ(Plan().AltBackColor, 0x654321);
  EXPECT_EQ(Misc().BorderColor, border);
  // An empty answer stands for Cancel: the chooser was offered the current colour, and the record
  // keeps it.
  answer = std::nullopt;
  const int32_t home = Misc().HomeTextColor;
  ClickTeamColorButton(TeamColorButton::HomeText);
  EXPECT_EQ(offered, home);
  EXPECT_EQ(Misc().HomeTextColor, home);
  answer = 0x00FF00;
  ClickTeamColorButton(TeamColorButton::HomeTrim);
  EXPECT_EQ(Plan().TeamColorsCopy[2], 0x00FF00);
  EXPECT_EQ(Info().Trim[2], 0x00FF00);
}

// The highest colour is 16777215 (0xFFFFFF). One above it is brought down to that limit for the
// alternate text but becomes 0 in the trim colours, so the two corrections are not
// interchangeable. The limit itself is left as it is.
TEST_F(TeamInformationTest, ColoursNoColourNumberCanBeAreCorrectedWhenShown) {
  Plan().AltTextColor = 16777216;
  Plan().AltBackColor = -5;
  Plan().TeamColorsCopy[1] = 16777216;
  Plan().TeamColorsCopy[3] = 16777215;
  DisplayTeam();
  EXPECT_EQ(Plan().AltTextColor, 16777215);
  EXPECT_EQ(Plan().AltBackColor, 0);
  EXPECT_EQ(Plan().TeamColorsCopy[1], 0);
  EXPECT_EQ(Plan().TeamColorsCopy[3], 16777215);
}

TEST_F(TeamInformationTest, TheFontChooserSetsTheTeamFontAndCancelKeepsIt) {
  Plan().TeamFontName = "Arial";
  TeamBoard.ChooseFont = [](const std::string&) { return std::optional<std::string>(); };
  ClickTeamFontButton();
  EXPECT_EQ(Trim(Plan().TeamFontName), "Arial");
  std::string offered;
  TeamBoard.ChooseFont = [&](const std::string& current) {
    offered = current;
    return std::optional<std::string>("A Font Name Longer Than Twenty");
  };
  ClickTeamFontButton();
  EXPECT_EQ(offered, "Arial");
  // The chosen name has 30 characters and the record keeps at most 20. The window must show the
  // name as stored, not as chosen.
  EXPECT_LE(Plan().TeamFontName.size(), 20u);
  EXPECT_EQ(Info().TeamFontName, Trim(Plan().TeamFontName));
}

TEST(TeamInformationNewTeam, ANewTeamStartsFromItsDefaultsAndKeepsAChosenColour) {
  test::WriteFixtureLeague(2);
  LoadLeague();
  // The team number, the slot and the slot's team number are all set before activation, which
  // fills in the defaults for that team. Misc() and Plan() below then refer to team 5.
  League.CurrentTeamNumber = 5;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = 5;
  Game.WindowCallerContext = "CREATETEAM";
  ActivateTeamInformation();
  EXPECT_FALSE(Info().TeamListEnabled);
  EXPECT_EQ(Info().City, "Anycity");
  EXPECT_EQ(Info().Nickname, "Team");
  EXPECT_EQ(Info().Abbreviation, "Xx");
  EXPECT_EQ(Info().TeamTypeOption, 1);
  EXPECT_EQ(Misc().HomeBackColor, 16777215);
  EXPECT_EQ(Plan().TeamColorsMarker, 123);
  EXPECT_EQ(Trim(Plan().TeamFontName), "Arial");
  TeamBoard.ChooseColor = [](int32_t) { return std::optional<int32_t>(0x0000FF); };
  Info().City = "Newtown";
  ClickTeamColorButton(TeamColorButton::HomeBack);
  EXPECT_EQ(Misc().HomeBackColor, 0x0000FF);
  // The colour click must not refill the boxes from the record, or the city typed just before
  // would go back to "Anycity".
  EXPECT_EQ(Info().City, "Newtown");
  ASSERT_TRUE(TeamInformationOk());
  // Loads the league again from its files, so the names checked next come from disk: the location
  // is kept both in the city names and in the team's own record, and the two must agree.
  LoadLeague();
  EXPECT_EQ(Trim(League.TeamCityNames[5]), "Newtown");
  EXPECT_EQ(Trim(StoredTeam(5).LocationName), "Newtown");
}

}  // namespace
}  // namespace gv
