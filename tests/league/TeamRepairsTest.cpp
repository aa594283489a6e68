// The repairs and one-time upgrades of the team record and the team miscellany at load.
#include <gtest/gtest.h>

#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/LoadRuleTables.h"
#include "league/Parks.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/TeamLoadRules.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Team 12 in slot 1, with every one-time marker of its miscellany already set, so that a
// test sees only the repair it sets up.
class TeamRepairs : public ::testing::Test {
 protected:
  // Each marker gets the value that its own upgrade leaves behind, and these differ: 99, 23, 22,
  // 11 and 1. A test makes one upgrade due again by setting its marker to 0. Fields not assigned
  // here are not reset, so a test has to set whatever else it relies on.
  void SetUp() override {
    League.CurrentTeamNumber = 12;
    League.CurrentTeamSlot = 1;
    League.SlotTeamNumber[1] = 12;
    team().LocationName = "Portland";
    team().Abbreviation = "Por";
    team().TeamType = "P";
    team().SeasonYear = 1990;
    TeamMisc& m = misc();
    m.CaliberMarker = 99;
    m.AbbreviationCopiesMarker = 99;
    m.StreakMarker = 99;
    m.SongMarker = 23;
    m.ParkRenumberMarker = 99;
    m.ColorsConvertedMarker = 1;
    m.OldParkMarker = 99;
    m.LogoRepairMarker = 99;
    // Needs a picture's extension, because RepairTeamMiscSongColoursAndLogo replaces any other
    // name with one built from the location.
    m.LogoImageFile = "Portland.jpg";
    m.FranchiseColorsMarker = 22;
    m.TimeZoneMarker = 99;
    m.CanadianMarker = 99;
    m.CityNormalizedMarker = 11;
  }
  // Two tests add rows to this global table, which would otherwise still be there for the tests
  // that run after them.
  void TearDown() override { LoadRuleTables = LoadRuleTableSet{}; }
  // Returns a reference into the league state, so assigning through it changes what the repairs
  // see. The team record is found by slot 1, the miscellany by team number 12.
  static TeamRecord& team() { return League.SlotTeam[1]; }
  static TeamMisc& misc() { return League.TeamMiscRecords[12]; }
};

TEST_F(TeamRepairs, AnAbbreviationWithASlashTakesTheLocationsFirstLetters) {
  struct Case {
    const char* abbreviation;
    const char* expected;
  };
  // A slash, backslash, asterisk or equals sign anywhere makes the abbreviation invalid, while a
  // hyphen is accepted. The replacement is three letters long, "New" from "New York".
  const Case cases[] = {{"N/Y", "New"}, {"NY\\", "New"}, {"*NY", "New"}, {"N=Y", "New"}, {"NYG", "NYG"}, {"N-Y", "N-Y"}};
  for (const Case& c : cases) {
    team().LocationName = "New York";
    team().Abbreviation = c.abbreviation;
    RepairTeamAbbreviationYardsAndCoach();
    EXPECT_EQ(team().Abbreviation, c.expected) << c.abbreviation;
  }
}

// PassYards decides for both yardage fields. At 10001 it clears SackYardsLost as well, although
// the same 300 is kept in the second half, where PassYards stands at the accepted limit of 10000.
TEST_F(TeamRepairs, AbsurdYardsAndACoachNameWithASlashAreCleared) {
  team().PassYards = 10001;
  team().SackYardsLost = 300;
  team().CoachName = "Smith/Jones";
  RepairTeamAbbreviationYardsAndCoach();
  EXPECT_EQ(team().PassYards, 0);
  EXPECT_EQ(team().SackYardsLost, 0);
  EXPECT_EQ(team().CoachName, "");
  team().PassYards = 10000;
  team().SackYardsLost = 300;
  team().CoachName = "Pat Smith";
  RepairTeamAbbreviationYardsAndCoach();
  EXPECT_EQ(team().PassYards, 10000);
  EXPECT_EQ(team().SackYardsLost, 300);
  EXPECT_EQ(team().CoachName, "Pat Smith");
}

TEST_F(TeamRepairs, AnEarlyProTeamOfARivalLeaguesFolderGetsTheOtherCaliber) {
  struct Case {
    const char* folder;
    int year;
    int commonYear;
    const char* type;
    int caliber;
  };
  // The first four rows match in every respect, and each later row breaks one condition: a season
  // after 1984, no common season year (-99), a college team, or a folder that is not listed. "wfl"
  // shows that a folder in small letters is recognised.
  const Case cases[] = {
      {"C:\\Seasons\\1962A\\", 1984, 1984, "P", 1},  {"C:\\Seasons\\wfl\\", 1974, 1974, "P", 1},
      {"C:\\Seasons\\1984U\\", 1984, 1984, "P", 1},  {"C:\\Seasons\\AAFC\\", 1947, 1947, "P", 1},
      {"C:\\Seasons\\1962A\\", 1985, 1985, "P", 0},  {"C:\\Seasons\\1962A\\", 1984, -99, "P", 0},
      {"C:\\Seasons\\1962A\\", 1984, 1984, "C", 0},  {"C:\\Seasons\\1962B\\", 1984, 1984, "P", 0},
      {"C:\\Seasons\\1986U\\", 1984, 1984, "P", 0},
  };
  for (const Case& c : cases) {
    Folders.LeagueFolder = c.folder;
    LeagueTables.LeagueCommonSeasonYear = c.commonYear;
    team().SeasonYear = static_cast<int16_t>(c.year);
    team().TeamType = c.type;
    misc().CaliberMarker = 0;
    // Neither expected value is 7, so a result of 0 shows that the repair wrote the ordinary
    // caliber and did not just skip the team.
    misc().TeamCaliber = 7;
    RepairTeamMiscCaliberAndRecord();
    EXPECT_EQ(misc().TeamCaliber, c.caliber) << c.folder << " " << c.year << " " << c.commonYear << c.type;
    EXPECT_EQ(misc().CaliberMarker, 99);
  }
  // Once marked, the caliber is left alone.
  misc().TeamCaliber = 5;
  RepairTeamMiscCaliberAndRecord();
  EXPECT_EQ(misc().TeamCaliber, 5);
}

TEST_F(TeamRepairs, TheMiscellanyRepairsItsRecordCopiesAndColours) {
  // Thirty wins are too many for a season, and the whole real record goes with them: the 2 losses
  // and the figure of 100 are cleared too, though the losses alone are plausible. The 10 wins and
  // 6 losses further down are kept.
  misc().RealWins = 30;
  misc().RealLosses = 2;
  misc().RealSeasonFigureA = 100;
  misc().AbbreviationCopiesMarker = 0;
  misc().StreakMarker = 0;
  misc().Streak = 44;
  // One more than 16777215, the largest 24-bit colour, so it is cleared to 0; the largest value
  // itself is accepted below.
  misc().BorderColor = 16777216;
  RepairTeamMiscCaliberAndRecord();
  EXPECT_EQ(misc().RealWins, 0);
  EXPECT_EQ(misc().RealLosses, 0);
  EXPECT_EQ(misc().RealSeasonFigureA, 0);
  EXPECT_EQ(misc().AbbreviationCopies[3], "Por");
  EXPECT_EQ(misc().Streak, 0);
  EXPECT_EQ(misc().SeasonYearCopy, 1990);
  EXPECT_EQ(misc().BorderColor, 0);

  misc().RealWins = 10;
  misc().RealLosses = 6;
  misc().BorderColor = 16777215;
  RepairTeamMiscCaliberAndRecord();
  EXPECT_EQ(misc().RealWins, 10);
  EXPECT_EQ(misc().BorderColor, 16777215);
}

TEST_F(TeamRepairs, SongColoursCodesAndALogoThatIsNoPicture) {
  misc().SongMarker = 0;
  // One bad colour resets its whole pair to a back of 0 and a text of 16777215. Here the road pair
  // has a bad back and the home pair a bad text, and both end up the same.
  misc().RoadBackColor = 20000001;
  misc().HomeTextColor = 20000001;
  // Conference counts are judged one by one with 20 as the highest accepted value, so 21 losses
  // become 0 while 20 ties stay.
  misc().ConferenceLosses = 21;
  misc().ConferenceTies = 20;
  misc().LogoImageFile = "logo.txt";
  team().LocationName = "St. Louis: A/B";
  RepairTeamMiscSongColoursAndLogo();
  EXPECT_EQ(misc().SongFile, "Grv Cheer 4");
  EXPECT_EQ(misc().RoadBackColor, 0);
  EXPECT_EQ(misc().RoadTextColor, 16777215);
  EXPECT_EQ(misc().HomeBackColor, 0);
  EXPECT_EQ(misc().HomeTextColor, 16777215);
  EXPECT_EQ(misc().ConferenceLosses, 0);
  EXPECT_EQ(misc().ConferenceTies, 20);
  // What would make a path of the file name is dropped.
  EXPECT_EQ(misc().LogoImageFile, "St. Louis AB.jpg");
  // The extension is compared without regard to case, and a name that passes is kept exactly as it
  // was written.
  for (const char* kept : {"a.jpg", "B.BMP", "c.wmf", "d.Gif", "e.jpeg"}) {
    misc().LogoImageFile = kept;
    RepairTeamMiscSongColoursAndLogo();
    EXPECT_EQ(misc().LogoImageFile, kept);
  }
}

TEST_F(TeamRepairs, TotalsSeasonYearPowerPointsAndRecord) {
  // Interceptions are part of the turnovers, so a total of 3 with 5 interceptions is impossible
  // and is raised to 5.
  team().Turnovers = 3;
  team().InterceptionsThrown = 5;
  team().SeasonYear = 1918;
  team().PowerPoints = 2000;
  team().Wins = 30;
  RepairTeamTotalsAndOldPark();
  EXPECT_EQ(team().Turnovers, 5);
  EXPECT_EQ(team().SeasonYear, 2006);
  EXPECT_EQ(team().PowerPoints, 0);
  EXPECT_EQ(team().Wins, 0);

  team().Wins = 10;
  team().PowerPoints = 500;
  RepairTeamTotalsAndOldPark();
  EXPECT_EQ(team().PowerPoints, 500);
  // The same 500 power points that were kept with 10 wins are cleared here: a team without wins in
  // this test may not keep them.
  team().Wins = 0;
  RepairTeamTotalsAndOldPark();
  EXPECT_EQ(team().PowerPoints, 0);

  // With its marker at 0, the old park number is copied over HomePark. The marker then becomes 99,
  // so a later load does not overwrite a home park chosen since.
  misc().OldParkMarker = 0;
  team().OldParkNumber = 17;
  RepairTeamTotalsAndOldPark();
  EXPECT_EQ(team().HomePark, 17);
  EXPECT_EQ(misc().OldParkMarker, 99);
}

TEST_F(TeamRepairs, ParkNumbersAreRenumberedOnce) {
  struct Case {
    int from, to;
  };
  // Old numbers may share a new one, as 243 and 244 both become 54, and a number without an entry,
  // such as 245, stays. The marker matters because a new number could itself be an old one, and a
  // second pass would then move the team again.
  const Case cases[] = {{117, 11}, {246, 139}, {110, 251}, {247, 55}, {210, 65}, {255, 72}, {243, 54}, {244, 54}, {245, 245}};
  for (const Case& c : cases) {
    misc().ParkRenumberMarker = 0;
    team().HomePark = static_cast<int16_t>(c.from);
    RenumberHomeParkAndClearOldSalaries();
    EXPECT_EQ(team().HomePark, c.to) << c.from;
    EXPECT_EQ(misc().ParkRenumberMarker, 99);
    // A second pass renumbers nothing: 110 became 251, which is not renumbered again.
    team().HomePark = 117;
    RenumberHomeParkAndClearOldSalaries();
    EXPECT_EQ(team().HomePark, 117);
  }
}

TEST_F(TeamRepairs, UnconvertedColoursClearSalariesAndTakeThePalette) {
  League.SlotPlayerIds[1][5].Salary = 900;
  // Salaries are cleared while the colours count as unconverted. The colour conversion sets this
  // same marker to 1, so the salary step has to come before it.
  misc().ColorsConvertedMarker = 0;
  RenumberHomeParkAndClearOldSalaries();
  EXPECT_EQ(League.SlotPlayerIds[1][5].Salary, 0);

  struct Case {
    int text, back;
    int32_t textColour, backColour;
  };
  // Several old codes lead to one colour: 4, 12 and 20 all give 255, and 7, 15 and 16 all give
  // 16777215. A code sets both the home and the road colour, so the two start out equal.
  const Case cases[] = {{9, 20, 16711680, 255}, {0, 8, 0, 0}, {7, 15, 16777215, 16777215}, {12, 4, 255, 255},
                        {16, 3, 16777215, 16776960}, {6, 14, 65535, 65535}};
  for (const Case& c : cases) {
    misc().ColorsConvertedMarker = 0;
    // The conversion also replaces the logo, so the name is put back in each round to make that
    // change visible every time.
    misc().LogoImageFile = "Portland.jpg";
    team().OldTextColorCode = static_cast<uint8_t>(c.text);
    team().OldBackColorCode = static_cast<uint8_t>(c.back);
    RepairTeamRatingsColoursAndPassSum();
    EXPECT_EQ(misc().HomeTextColor, c.textColour) << c.text;
    EXPECT_EQ(misc().RoadTextColor, c.textColour) << c.text;
    EXPECT_EQ(misc().HomeBackColor, c.backColour) << c.back;
    EXPECT_EQ(misc().RoadBackColor, c.backColour) << c.back;
    EXPECT_EQ(misc().LogoImageFile, "GRVHELM5.WMF");
    EXPECT_EQ(misc().ColorsConvertedMarker, 1);
  }
  // The last round left the marker at 1, so this colour has to survive the call although the old
  // codes are still in the team record.
  misc().HomeTextColor = 1;
  RepairTeamRatingsColoursAndPassSum();
  EXPECT_EQ(misc().HomeTextColor, 1);
}

TEST_F(TeamRepairs, ScheduleStrengthPenaltyFrequencyAndThePassAttemptSum) {
  team().ScheduleStrength = 11;
  team().PenaltyFrequency = 0;
  League.SlotPlayerIds[1][1].TeamNumber = 12;
  League.SlotPlayerStats[RealStatSet][1][1].PassAttempts = 300;
  // Player 2 is not on team 12, so his 50 attempts are left out and the sum is 300 + 20 = 320.
  League.SlotPlayerIds[1][2].TeamNumber = 255;
  League.SlotPlayerStats[RealStatSet][1][2].PassAttempts = 50;
  League.SlotPlayerIds[1][3].TeamNumber = 12;
  League.SlotPlayerStats[RealStatSet][1][3].PassAttempts = 20;
  RepairTeamRatingsColoursAndPassSum();
  EXPECT_EQ(team().ScheduleStrength, 5);
  EXPECT_EQ(team().PenaltyFrequency, 3);
  EXPECT_EQ(League.TeamPassAttemptSum, 320);
  // 10 is the highest accepted schedule strength and is kept, whereas 11 became 5. A penalty
  // frequency of 6 is out of range just as 0 was, and both become 3.
  team().ScheduleStrength = 10;
  team().PenaltyFrequency = 6;
  RepairTeamRatingsColoursAndPassSum();
  EXPECT_EQ(team().ScheduleStrength, 10);
  EXPECT_EQ(team().PenaltyFrequency, 3);
}

TEST_F(TeamRepairs, EarlyTeamsPlayOnFieldsWithoutHashMarksOnce) {
  League.TeamCityNames[12] = "Portland";
  team().SeasonYear = 1925;
  team().Wins = 12;  // no new field picture: an old season with a full record
  misc().FieldImageFiles[1] = "Grass.jpg";
  TeamGamePlan& plan = League.GamePlans[12];
  RepairTeamFieldPicturesLogoAndHistory();
  EXPECT_EQ(misc().FieldImageFiles[2], "h-NoHashmarks-Rain.jpg");
  EXPECT_EQ(plan.VerticalFieldImageFiles[3], "v-NoHashmarks-Snow.jpg");
  EXPECT_EQ(plan.LoadStepMarker5043, 133);
  EXPECT_EQ(plan.StadiumImagesYear, 1925);
  // The team's own picture ("h" and the city's first four letters) is left as it is.
  misc().FieldImageFiles[1] = "hPortStadium.jpg";
  // Makes the step due again. That the marker is still 0 afterwards shows that a team with its own
  // picture skips the whole step, and not only the change of the file name.
  plan.LoadStepMarker5043 = 0;
  RepairTeamFieldPicturesLogoAndHistory();
  EXPECT_EQ(misc().FieldImageFiles[1], "hPortStadium.jpg");
  EXPECT_EQ(plan.LoadStepMarker5043, 0);
}

TEST_F(TeamRepairs, ALegacyLogoAndTheOldHelmetAreRenamedAndHistoryRatesCleared) {
  // The row is in capitals and the team's logo in mixed case, so the match must ignore case.
  LoadRuleTables.LegacyLogos.push_back({"OLDPATS.GIF"});
  misc().LogoImageFile = "OldPats.gif";
  League.TeamHistoryRate3[1] = 4.5;
  League.TeamCityNames[12] = "Portland";
  misc().FieldImageFiles[1] = "hPortStadium.jpg";
  RepairTeamFieldPicturesLogoAndHistory();
  EXPECT_EQ(misc().LogoImageFile, "NewEngland2.jpg");
  EXPECT_EQ(League.TeamHistoryRate3[1], 0);
  misc().LogoImageFile = "GRVHELM3.WMF";
  RepairTeamFieldPicturesLogoAndHistory();
  EXPECT_EQ(misc().LogoImageFile, "GRVHELM5.WMF");
}

TEST_F(TeamRepairs, RedZoneCountersStartOverWhenAbsurdOrWithoutGames) {
  team().Wins = 3;
  misc().RedZoneTrips[0] = 10;
  // 250 is accepted for this counter, while 201 in RedZoneFieldGoalsAllowed is too much, so the
  // counters do not share one limit. A single absurd counter clears the whole set, including this
  // one.
  misc().GameFlagH[0] = 250;
  RepairRedZoneCounters();
  EXPECT_EQ(misc().GameFlagH[0], 250);
  misc().RedZoneFieldGoalsAllowed[0] = 201;
  RepairRedZoneCounters();
  EXPECT_EQ(misc().RedZoneTrips[0], 0);
  EXPECT_EQ(misc().GameFlagH[0], 0);
  misc().RedZoneTrips[0] = 10;
  misc().RedZoneTrips[1] = 2;
  // Without games the counters at index 0 cannot be right and are cleared, but those at index 1
  // are left alone.
  team().Wins = 0;
  RepairRedZoneCounters();
  EXPECT_EQ(misc().RedZoneTrips[0], 0);
  EXPECT_EQ(misc().RedZoneTrips[1], 2);
}

TEST_F(TeamRepairs, HomeParkRangeAndARelocatedTeamsNewStadium) {
  for (int bad : {0, -3, 3001}) {
    team().HomePark = static_cast<int16_t>(bad);
    RepairHomeParkRange();
    EXPECT_EQ(team().HomePark, 1) << bad;
  }
  team().HomePark = 3000;
  RepairHomeParkRange();
  EXPECT_EQ(team().HomePark, 3000);

  Stadiums.ParkCount = 4;
  Stadiums.Parks[2].ParkName = "Oldbowl Field";
  Stadiums.Parks[3].ParkName = "Newdome Arena";
  Stadiums.Parks[4].ParkName = "Newdome Park";
  // The three texts are the start of the location, of the old park's name and of the new park's
  // name. "Gotham City" in park 2 therefore moves, and as parks 3 and 4 both begin with "Newdome",
  // the last one is taken. Metropolis, in the same park, stays.
  LoadRuleTables.RelocatedParks.push_back({"Gotham", "Oldbow", "Newdome"});
  team().LocationName = "Gotham City";
  team().HomePark = 2;
  MoveRelocatedTeamsHomePark();
  EXPECT_EQ(team().HomePark, 4);
  team().LocationName = "Metropolis";
  team().HomePark = 2;
  MoveRelocatedTeamsHomePark();
  EXPECT_EQ(team().HomePark, 2);
}

TEST_F(TeamRepairs, CanadianTeamsAreMarkedOnce) {
  struct Case {
    const char* location;
    int canadian;
  };
  // The whole name has to match, so "Torontos" is not taken for Toronto. The marker is set for the
  // other teams as well, so they are not examined again.
  const Case cases[] = {{"Toronto", 1}, {"Calgary", 1}, {"Canada", 1}, {"Portland", 0}, {"Torontos", 0}};
  for (const Case& c : cases) {
    team().LocationName = c.location;
    misc().CanadianMarker = 0;
    AssignTimeZoneCanadaAndCity();
    EXPECT_EQ(misc().AnthemChoice, c.canadian) << c.location;
    EXPECT_EQ(misc().CanadianMarker, 99);
  }
}

// ---- Through the load and the save -------------------------------------------------------

class TeamRepairsAtLoad : public test::LeagueFixture {};

TEST_F(TeamRepairsAtLoad, RenumberedParkReachesTheFileAndAReloadKeepsIt) {
  for (int old : {243, 244}) {
    test::RestoreFixtureLeague();
    ReadTeamMiscRecord(2);
    // The marker must reach the file as 0, since the load reads the miscellany from there and
    // would otherwise take the renumbering as done.
    League.TeamMiscRecords[2].ParkRenumberMarker = 0;
    ASSERT_TRUE(WriteTeamMiscRecord(2));
    {
      // Puts the old number straight into the team file, so that it is the load that meets it. The
      // inner block ends the life of this RecordFile before the team is loaded.
      RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
      TeamRecord r;
      teams.ReadRecord(TeamFileRecordNumber(2), r);
      r.HomePark = static_cast<int16_t>(old);
      teams.WriteRecord(TeamFileRecordNumber(2), r);
      teams.Flush();
    }
    test::LoadTeamInto(2, 1);
    EXPECT_EQ(League.SlotTeam[1].HomePark, 54) << old;
    test::SaveTeamFrom(2, 1);
    {
      RecordFile misc(LeagueFilePath(TeamMiscFileName), TeamMisc::RecordLength);
      const std::vector<uint8_t> bytes = misc.Read(TeamFileRecordNumber(2));
      ASSERT_EQ(bytes.size(), static_cast<std::size_t>(TeamMisc::RecordLength));
      // Byte 65, counted from 0, holds the renumbering marker. It has to be saved along with the
      // new park number, or the next load would find the renumbering due again.
      EXPECT_EQ(bytes[65], 99);
    }
    test::LoadTeamInto(2, 1);
    EXPECT_EQ(League.SlotTeam[1].HomePark, 54);
  }
}

}  // namespace
}  // namespace gv
