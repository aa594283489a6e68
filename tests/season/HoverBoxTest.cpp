// The scheduled-games window's hover box and the logos of the week display's game boxes.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "platform/Paths.h"
#include "season/AutoplayLayout.h"
#include "season/HoverBox.h"
#include "season/SeasonState.h"
#include "support/TestSupport.h"
#include "SeasonTestLeague.h"

namespace gv {
namespace {

// Sets up one played game in box 0 of the week grid, opens the hover box over it and reads back
// the captions, colours and visibility of the window's controls. The fixture fills the shared
// Schedule, AutoplaySked, settings and folder state, and a test then changes one piece of it and
// calls HoverOverGameBox again. That call takes team names, scores and records from the schedule
// entry, and the statistics or scoring lines from the game's detail entry. The setting
// HoverBoxMode picks between those two views.
constexpr const char* LogoFolder = "C:\\tolvenmark-data\\football\\TeamLogos\\";

const FormControl& C(const std::string& name, int index = 0) { return AutoplaySked.Controls.At(name, index); }

class HoverBox : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeProgramSettings();
    test::WriteSeasonLeague({{1, "Boston"}, {2, "Denver"}});
    AutoplaySked.WindowWidth = AutoplayDesignWidth;
    AutoplaySked.WindowHeight = AutoplayDesignHeight;
    ResizeAutoPlaySked();
    // The "7-3" gives the visitor, team 1, seven points and team 2 three. The returned index
    // serves both the game and its detail entry below.
    game_ = test::AddGame(3, 1, 2, "P", 1, "7-3");
    ScheduleGame& g = Schedule.ScheduleGames[game_];
    g.WinsBefore[1] = 2;
    g.LossesBefore[1] = 1;
    g.WinsBefore[2] = 1;
    g.LossesBefore[2] = 1;
    // Ties are given to side 2 alone, so one record must read "2-1" and the other "1-1-1".
    g.TiesBefore[2] = 1;
    ScheduleGameDetail& d = Schedule.ScheduleGameDetails[game_];
    d.Marker = ScheduleGameDetail::InitialisedMarker;
    for (int k = 0; k < 12; ++k) d.LeaderLines[k] = "stat line " + std::to_string(k + 1);
    // Five more than the box has room for, so the cut at twenty can be seen.
    d.ScoringLineCount = 25;
    for (int k = 1; k <= 25; ++k) d.ScoringLines[k] = "score " + std::to_string(k);
    // Entry 0 is a filler: box 0 shows the game in entry 1.
    Schedule.WeekGridGames = {0, game_};
    AutoplaySked.Controls.At("GameAutoCommand", 0).Visible = false;  // box 0 shows a played game
    MakeFolder("C:\\tolvenmark-data\\football\\TeamLogos");
    Folders.TeamLogoFolder = LogoFolder;
  }
  long game_ = 0;
};

TEST(HoverBoxScores, ScoresSplitAtTheHyphen) {
  // Blanks around a number are ignored, a missing second score counts as 0, and an empty text
  // gives 0 to both sides.
  const std::pair<const char*, std::pair<int, int>> cases[] = {
      {"7-3", {7, 3}}, {"24-17", {24, 17}}, {" 7- 3", {7, 3}}, {"101-99", {101, 99}}, {"", {0, 0}}, {"14", {14, 0}}};
  for (const auto& [text, scores] : cases) EXPECT_EQ(HoverBoxScores(text), scores) << text;
}

TEST_F(HoverBox, NamesScoresAndRecordsOfBothSides) {
  HoverOverGameBox(0);
  EXPECT_TRUE(C("MouseBox").Visible);
  EXPECT_EQ(Season.HoverGame, game_);
  EXPECT_EQ(C("MouseVisitorLabel").Caption, "Boston  7");
  EXPECT_EQ(C("MouseHomeLabel").Caption, "Denver  3");
  EXPECT_EQ(C("MouseVisitorRecord").Caption, "2-1");
  EXPECT_EQ(C("MouseHomeRecord").Caption, "1-1-1");
}

TEST_F(HoverBox, TheStatisticsViewShowsSixTopicsOfTwoLines) {
  ProgramSettings.HoverBoxMode = 0;
  HoverOverGameBox(0);
  const std::pair<const char*, int> topics[] = {{" Passing ", 5},  {" Rushing ", 1},  {" Receiving ", 3},
                                                {" Defense ", 7},  {" Injuries ", 9}, {" Misc ", 11}};
  int label = 1;
  for (const auto& [heading, line] : topics) {
    EXPECT_EQ(C("GameBoxStatLabel", label).Caption, heading);
    EXPECT_EQ(C("GameBoxStatLabel", label).BackColor, 0);
    EXPECT_EQ(C("GameBoxStatLabel", label + 1).Caption, "stat line " + std::to_string(line));
    EXPECT_EQ(C("GameBoxStatLabel", label + 2).Caption, "stat line " + std::to_string(line + 1));
    // A topic takes three labels, a heading and two lines, so six topics fill labels 1 to 18 and
    // the rest up to 23 must be hidden.
    label += 3;
  }
  for (int k = 19; k <= 23; ++k) EXPECT_FALSE(C("GameBoxStatLabel", k).Visible) << k;
}

TEST_F(HoverBox, TheScoringViewShowsTheFirstTwentyOfItsLines) {
  ProgramSettings.HoverBoxMode = 1;
  HoverOverGameBox(0);
  EXPECT_EQ(C("GameBoxStatLabel", 1).Caption, " Scoring Plays ");
  EXPECT_TRUE(C("GameBoxStatLabel", 1).FontBold);
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(C("GameBoxStatLabel", k + 1).Caption, " score " + std::to_string(k));
  EXPECT_FALSE(C("GameBoxStatLabel", 22).Visible);
  EXPECT_FALSE(C("GameBoxStatLabel", 23).Visible);
}

TEST_F(HoverBox, AGameWithoutItsSummaryShowsTheTeamsOnly) {
  // Without the marker the detail entry is not read, though its lines are still filled. The score
  // comes from the schedule entry and so stays.
  Schedule.ScheduleGameDetails[game_].Marker = 0;
  HoverOverGameBox(0);
  EXPECT_TRUE(C("MouseBox").Visible);
  EXPECT_EQ(C("MouseVisitorLabel").Caption, "Boston  7");
  for (int k = 1; k <= 23; ++k) EXPECT_FALSE(C("GameBoxStatLabel", k).Visible) << k;
}

TEST_F(HoverBox, TheScoringButtonIsRememberedInTheSettingsFile) {
  HoverOverGameBox(0);
  MouseBoxScoringClick();
  EXPECT_EQ(C("GameBoxStatLabel", 1).Caption, " Scoring Plays ");
  EXPECT_EQ(C("MouseBoxScoring").BackColor, 0);
  EXPECT_EQ(C("MouseBoxStats").BackColor, 0xFFFFFF);
  // Clears the value in memory, so the 1 expected below can come from nowhere but the saved
  // settings.
  ProgramSettings.HoverBoxMode = 0;
  InitializeProgramSettings();  // as the program reads it at its next start
  EXPECT_EQ(ProgramSettings.HoverBoxMode, 1);
  MouseBoxStatsClick();
  EXPECT_EQ(C("GameBoxStatLabel", 1).Caption, " Passing ");
}

TEST_F(HoverBox, NoBoxOpensUnderTheTickerRuleOrOverAnUnplayedGame) {
  LeagueRules.TenMinuteTicker = "Y";
  HoverOverGameBox(0);
  EXPECT_FALSE(C("MouseBox").Visible);
  // The ticker rule is lifted again, so the second half depends on the button alone.
  LeagueRules.TenMinuteTicker = "N";
  AutoplaySked.Controls.At("GameAutoCommand", 0).Visible = true;
  HoverOverGameBox(0);
  EXPECT_FALSE(C("MouseBox").Visible);
}

TEST_F(HoverBox, ASixCharacterLogoNameShowsInTheGameBoxButNotInTheHoverBox) {
  for (const char* file : {"ab.jpg", "abcd.jpg"})
    ASSERT_TRUE(WriteFileBytes(std::string(LogoFolder) + file, std::string(100, 'x')));
  // Same folder and a long enough name, so size is the one thing that keeps this file out of the
  // hover box.
  ASSERT_TRUE(WriteFileBytes(std::string(LogoFolder) + "tiny.jpg", std::string(20, 'x')));
  // In each pair the first value is for the game box and the second for the hover box.
  const std::pair<const char*, std::pair<bool, bool>> cases[] = {
      {"ab.jpg", {true, false}},     // short name: the game box only
      {"abcd.jpg", {true, true}},
      {"tiny.jpg", {true, false}},   // 20 bytes: too small for the hover box
      {"none.jpg", {false, false}},  // missing
      {"..\\abcd.jpg", {false, false}},
  };
  for (const auto& [file, shown] : cases) {
    League.TeamMiscRecords[1].LogoImageFile = file;
    // DisplayVisitorLogo takes no arguments: the game and the box it draws are read from these two
    // fields, which must be set first.
    AutoplaySked.ScheduleGameIndex = game_;
    AutoplaySked.PanelIndex = 0;
    DisplayVisitorLogo();
    HoverOverGameBox(0);
    if (std::string(file).find('\\') == std::string::npos) {
      EXPECT_EQ(C("GameShapeVisitorImage", 0).Visible, shown.first) << file;
    }
    EXPECT_EQ(C("MouseImage", 1).Visible, shown.second) << file;
  }
}

TEST_F(HoverBox, MovingAwayOrXHidesTheBox) {
  HoverOverGameBox(0);
  ASSERT_TRUE(C("MouseBox").Visible);
  // A reference to the live control, so its position is the one the mouse handler compares with.
  const FormControl& tab = C("StandTab");
  AutoplayFormMouseMove(tab.Left + 10, tab.Top + 10);  // over the standings: stays
  EXPECT_TRUE(C("MouseBox").Visible);
  AutoplayFormMouseMove(tab.Left - 10, tab.Top + 10);
  EXPECT_FALSE(C("MouseBox").Visible);
  // The box is opened again before each way of closing it, since a box already hidden would prove
  // nothing.
  HoverOverGameBox(0);
  AutoplayInsidePictureMouseMove(C("AutoplayOutsidePicture").Width - 1);
  EXPECT_FALSE(C("MouseBox").Visible);
  HoverOverGameBox(0);
  HideMouseBox();
  EXPECT_FALSE(C("MouseBox").Visible);
}

}  // namespace
}  // namespace gv
