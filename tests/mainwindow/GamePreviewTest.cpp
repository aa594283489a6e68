/*
 * Checks what is shown before a game, from single figures up to the whole screen. The first tests
 * call formatting functions with plain values; the upcoming game preview is filled from schedule,
 * team and park records set by hand; the last group uses the fixture league. There the settings
 * come first, then a team is loaded and its lineups are built and filled, and only then is the
 * screen set up or a grid clicked. Output is read from GameSetup, the window requests and the
 * recorded sound calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <string>

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/Schedule.h"
#include "mainwindow/GamePreview.h"
#include "engine/GameSetupState.h"
#include "league/DataTree.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "engine/lineups/LineupServices.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The figure is half of run plus pass, with a decimal only for an odd sum: 7 and 8 give "7.5", 6
// and 6 give "6". Anything above 10 reads "10+", as 10 and 11 do with 10.5. A lineman out of
// position gets a star and a deduction: 9 drops to 7, or to 6 at center.
TEST(PreGameFigures, LinemenShowHalfTheirBlockingSum) {
  const struct {
    int run, pass;
    bool out, center;
    const char* figure;
  } cases[] = {
      {9, 10, false, false, "9.5"}, {6, 6, false, false, "6"},  {7, 8, false, false, "7.5"},
      {7, 7, false, false, "7"},    {10, 10, false, false, "10"}, {10, 11, false, false, "10+"},
      {9, 9, true, false, "*7"},    {9, 9, true, true, "*6"},    {0, 1, false, false, "0.5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BlockingFigure(c.run, c.pass, c.out, c.center), c.figure) << c.run << "/" << c.pass << c.out << c.center;
}

TEST(PreGameFigures, DefendersOutOfPositionLoseByWhereTheyPlay) {
  const struct {
    int run, pass, rush;
    bool out;
    int slot;
    const char *label, *own;
    const char* grade;
  } cases[] = {
      {4, 8, 2, true, 2, "DE", "CB", "*3"},      // a corner on the line: no pass grade
      {2, 5, 1, false, 9, "CB", "CB", "7"},      // in his place: 5 + 0.85 x 2 + 0.5
      {4, 8, 2, false, 9, "CB", "CB", "10+"},    // 8 + 3.4 + 0.5
      {9, 9, 9, false, 1, "DE", "DE", "10+"},
      {8, 2, 9, true, 10, "S", "DE", "*4"},      // a lineman deep: run and rush held to 2, 2 + 1.7 + 0.5
      {8, 6, 8, true, 9, "CB", "LB", "*6"},      // a linebacker deep: held to 3, 3 + 2.55 + 0.5
      {6, 2, 4, true, 1, "DT", "LB", "*4"},      // on the line: run 3, rush 4 counts 1.8
      {5, 5, 5, false, 5, "LB", "LB", "9"},      // 5 + 4.25 + 0.5
  };
  // The sum is cut and not rounded: 5 + 4.25 + 0.5 is 9.75 and shows "9". A star marks a player
  // out of position, whose ratings are reduced before they are added.
  for (const auto& c : cases)
    EXPECT_EQ(DefenseGradeText(c.run, c.pass, c.rush, c.out, c.slot, c.label, c.own, 4, 3), c.grade)
        << c.own << " in " << c.label << " slot " << c.slot;
}

TEST(PreGameFigures, StatisticsLines) {
  EXPECT_EQ(DefenseStatsText(2, 3), " Int-2   Sk-3");
  EXPECT_EQ(DefenseStatsText(0, 3), " Sk-3");
  EXPECT_EQ(DefenseStatsText(2, 0), " Int-2");
  // Zero counts are left out, and with both at zero a single blank remains, not an empty string.
  EXPECT_EQ(DefenseStatsText(0, 0), " ");
  EXPECT_EQ(RushingFigure(20, 88, 2), "20-88  4.4  2 Td");
  EXPECT_EQ(RushingFigure(20, 88, 0), "20-88  4.4");
  // With no carries there is no average to work out, so the text is empty and nothing is divided
  // by zero; receiving follows the same rule. Otherwise the average has one decimal: 88 / 20 is
  // 4.4.
  EXPECT_EQ(RushingFigure(0, 0, 0), "");
  EXPECT_EQ(ReceivingFigure(5, 60), "5-60  12.0");
  EXPECT_EQ(ReceivingFigure(0, 0), "");
}

TEST(PreGameFigures, TheStatisticsSetIsTheReplayOnlyForALeagueTeamThatHasPlayed) {
  TeamRecord played;
  played.Wins = 1;
  TeamRecord fresh;
  EXPECT_EQ(PreGameStatSet(true, played), 1);
  // Set 2 takes both a first argument of false and a game played. The line above fails the first
  // condition, the line below the second.
  EXPECT_EQ(PreGameStatSet(false, played), 2);
  EXPECT_EQ(PreGameStatSet(false, fresh), 1);
}

TEST(PreGameTexts, TheWeatherLineReadsDomeAsNothingOnItsOwnCopy) {
  // \xB0 is the degree sign as one byte, not UTF-8, and the blank after it ends the hex escape.
  // "NONE" is printed as Clear and "Calm" as No Wind, while a dome leaves the sky blank.
  EXPECT_EQ(PreGameWeatherText(70, "Calm", "NONE"), " 70\xB0 Clear   No Wind ");
  EXPECT_EQ(PreGameWeatherText(40, "10+", "Snow"), " 40\xB0 Snow Wind: 10+ mph ");
  EXPECT_EQ(PreGameWeatherText(71, "Dome", "Dome"), " 71\xB0    No Wind ");
}

TEST(PreGameTexts, TeamCaptionShowsTheRecordOnlyAfterGames) {
  TeamRecord t;
  // The name is padded with blanks, and the caption keeps just one of them. The record follows
  // once games are played, and ties appear only when there are some: 9-7, then 9-7-1.
  t.LocationName = "Brixton        ";
  EXPECT_EQ(PreGameTeamCaption(t), "Brixton ");
  t.Wins = 9;
  t.Losses = 7;
  EXPECT_EQ(PreGameTeamCaption(t), "Brixton  9-7");
  t.Ties = 1;
  EXPECT_EQ(PreGameTeamCaption(t), "Brixton  9-7-1");
}

TEST(UpcomingPreview, LabelsAndWeek) {
  EXPECT_EQ(PreviewTeamLabel("Brixton", 9, 7, 1), "Brixton (9-7-1)");
  EXPECT_EQ(PreviewTeamLabel("Brixton", 9, 7, 0), "Brixton (9-7)");
  EXPECT_EQ(PreviewTeamLabel("Brixton ", 0, 0, 0), "Brixton");
  EXPECT_EQ(PreviewDateCaption(12), "  Week 12  ");
}

TEST(UpcomingPreview, ActivationFillsFromTheChosenGameOrHidesTheWindow) {
  // Schedule games count from 1, so 0 means that none is chosen and activation returns false.
  Game.SelectedScheduleGame = 0;
  EXPECT_FALSE(ActivateUpcomingGamePreview());
  Schedule.ScheduleGameCount = 1;
  ScheduleGame& game = Schedule.ScheduleGames[1];
  game.Week = 12;
  game.VisitorTeam = 3;
  game.HomeTeam = 5;
  League.TeamCityNames[3] = "Aville";
  League.TeamCityNames[5] = "Brixton";
  League.LeagueTeams[5].Wins = 9;
  League.LeagueTeams[5].Losses = 7;
  League.LeagueTeams[5].Ties = 1;
  // HomePark is an index into Parks, so ParkCount is raised to 2 to cover it.
  League.LeagueTeams[5].HomePark = 2;
  Stadiums.ParkCount = 2;
  Stadiums.Parks[2].ParkName = "Brixton Bowl";
  Game.SelectedScheduleGame = 1;
  // Set beforehand to show that activation clears a "play now" choice left from an earlier
  // preview.
  GameSetup.PlayNowChosen = 1;
  ASSERT_TRUE(ActivateUpcomingGamePreview());
  EXPECT_EQ(GameSetup.PlayNowChosen, 0);
  // Team 3 was given no wins, losses or ties, so its label is the bare name without brackets.
  EXPECT_EQ(GameSetup.PreviewTeamLabels[0], "Aville");
  EXPECT_EQ(GameSetup.PreviewTeamLabels[1], "Brixton (9-7-1)");
  EXPECT_EQ(GameSetup.PreviewArenaCaption, "  Brixton Bowl  ");
  EXPECT_EQ(GameSetup.PreviewDateCaption, "  Week 12  ");
  EXPECT_EQ(League.SlotTeamNumber[2], 5);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

class PreGameScreenTest : public test::LeagueFixture {};

TEST_F(PreGameScreenTest, OpeningTextFillsBothSidesGridsAndMarksTheScreenShown) {
  std::filesystem::create_directories(test::DriveC() / ".gridvane");
  InitializeProgramSettings();  // the formation tables
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  for (int side = 1; side <= 2; ++side) {
    // The two lineup calls take no side and work on the current team, so they follow the load for
    // each side in turn instead of running after both loads.
    test::LoadTeamInto(side, side);
    BuildTeamLineups();
    AutofillTeamLineups();
  }
  Session.GameType = "E";
  Game.GameTemperature = 71;
  Game.WindText = "Dome";
  Game.PrecipitationText = "Dome";
  // Starts at 0 so that the 1 found below must come from OpeningTextSetup.
  Game.PreGameIntroShown = 0;
  OpeningTextSetup();
  const GameSetupState& s = GameSetup;
  EXPECT_EQ(s.PreGameCaption,
            Trim(League.SlotTeam[1].LocationName) + " @ " + Trim(League.SlotTeam[2].LocationName) + " Preview");
  EXPECT_EQ(s.PreGameWeatherCaption, " 71\xB0    No Wind ");
  EXPECT_EQ(Game.WindText, "Dome");  // the game's own texts keep it
  EXPECT_EQ(Game.PreGameIntroShown, 1);
  for (int side = 0; side < 2; ++side) {
    const auto& p = s.PreGameSides[side];
    // Row 0 is the heading and rows 1 to 11 are the lineup slots; column 1 holds the name and
    // column 2 the figure.
    ASSERT_EQ(p.OffenseGrid.size(), 12u);
    ASSERT_EQ(p.DefenseGrid.size(), 12u);
    EXPECT_EQ(p.OffenseGrid[0][1], "Offense");
    EXPECT_EQ(p.DefenseGrid[0][1], "Defense");
    int named = 0;
    for (int row = 1; row <= 11; ++row) named += p.OffenseGrid[static_cast<std::size_t>(row)][1].empty() ? 0 : 1;
    EXPECT_EQ(named, 11) << side;
    EXPECT_FALSE(p.QbCaption.empty());
    for (int row = 7; row <= 11; ++row) EXPECT_FALSE(p.OffenseGrid[static_cast<std::size_t>(row)][2].empty()) << row;
    for (int row = 1; row <= 11; ++row) EXPECT_FALSE(p.DefenseGrid[static_cast<std::size_t>(row)][2].empty()) << row;
  }
}

TEST_F(PreGameScreenTest, AGridClickOpensThePlayerOfThatSlot) {
  std::filesystem::create_directories(test::DriveC() / ".gridvane");
  InitializeProgramSettings();
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  test::LoadTeamInto(2, 2);
  BuildTeamLineups();
  AutofillTeamLineups();
  ClearOpenedWindowRequests();
  ClickPreGameGrid(2, true, 0);  // the heading row
  EXPECT_TRUE(OpenedWindowRequests().empty());
  // The defence grid shows the team's base formation, so the expected player is looked up in that
  // lineup. The clamp keeps the index between 1 and 16, and grid row 3 is slot 3.
  const int base = League.GamePlans[League.SlotTeamNumber[2]].BaseDefenseFormation;
  ClickPreGameGrid(2, false, 3);
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "PLAYERFORM");
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(League.CurrentPlayerIndex, League.DefenseLineups[2][std::clamp(base, 1, 16)][3]);
  EXPECT_EQ(League.CurrentTeamNumber, League.SlotTeamNumber[2]);
}

TEST_F(PreGameScreenTest, PregameMusicPlaysOnTheCrowdPlayerOnlyWhenOnAndASoundFile) {
  const struct {
    int on;
    // The extension is matched without regard to case, so "Band.WAV" plays. A name with a folder
    // part is turned down even though it ends in .mp3.
    const char* file;
    bool plays;
  } cases[] = {{1, "GRV Cheer 7.mp3", true}, {1, "Band.WAV", true}, {0, "Band.wav", false},
               {1, "Notes.txt", false},      {1, "..\\x.mp3", false}};
  for (const auto& c : cases) {
    // The recorder keeps adding calls, so it is emptied for each case; a case that plays nothing
    // must not even set the volume.
    HeadlessSound()->calls.clear();
    ProgramSettings.PregameMusicOn = static_cast<uint8_t>(c.on);
    ProgramSettings.PregameMusicFile = c.file;
    OpeningTextSetup();
    const auto& calls = HeadlessSound()->calls;
    if (!c.plays) {
      EXPECT_TRUE(calls.empty()) << c.file;
      continue;
    }
    // The volume has to be set before the music starts, so the order of the two calls is checked
    // as well as their content.
    ASSERT_EQ(calls.size(), 2u) << c.file;
    EXPECT_EQ(calls[0].what, "volume");
    EXPECT_EQ(calls[0].volume, 100);
    EXPECT_EQ(calls[1].what, "play");
    EXPECT_EQ(calls[1].channel, "crowd");
    // Folder and file name are joined without a separator, so SoundFolder has to bring its own at
    // the end.
    EXPECT_EQ(calls[1].path, Folders.SoundFolder + c.file);
  }
}

}  // namespace
}  // namespace gv
