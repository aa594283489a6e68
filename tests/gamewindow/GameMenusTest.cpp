// The game window's menu commands without a window: the zoom's marks, start and end, the
// field view change, the presentation toggles, "Delete Last Play" and the manuals.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineHooks.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "engine/ZoomEnd.h"
#include "engine/ZoomState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameMenus.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/ReportText.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Every menu test starts from the same point: second quarter, 300 seconds left in a 15-minute
// quarter, side 1 with the ball and coached by "H", side 2 by "C". A test that needs another clock
// or quarter length overwrites these fields before its first click, because the expected marks and
// seconds are worked out from them.
class GameMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    LeagueRules.QuarterMinutes = 15;
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 300;
    Game.OffenseSide = 1;
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "C";
    ProgramSettings.ComputerGameSpeed = "REGULAR   ";
    ManualEntry.ManualEntryOn = 1;
    // The hook captures the fixture, so it must not outlive the test; TearDown replaces the whole
    // Engine object for that reason. A test that installs its own SetPlaybox stops this counter.
    Engine.SetPlaybox = [this] { ++playboxCalls; };
  }
  void TearDown() override { Engine = EngineHooks(); }

  int playboxCalls = 0;
};

// Clock marks are seconds left in the whole game. Item 1 with 15-minute quarters is three full
// quarters plus six minutes, 2700 + 360 = 3060; with 12-minute quarters it is 2160 + 360 = 2520.
// Situation items give a text that does not depend on the quarter length.
TEST_F(GameMenus, ZoomMarksFollowTheQuarterLength) {
  const struct {
    int minutes, item;
    const char* mark;
  } cases[] = {{15, 1, "3060"}, {15, 2, "2700"}, {15, 4, "1980"}, {15, 7, "1800"}, {15, 9, "900"},
               {15, 13, "60"},  {12, 1, "2520"}, {12, 7, "1440"}, {12, 10, "360"}, {15, 14, "INSIDE 50"},
               {15, 15, "RED ZONE"}, {15, 18, "4TH DOWN"}};
  for (const auto& c : cases) {
    LeagueRules.QuarterMinutes = static_cast<uint8_t>(c.minutes);
    EXPECT_EQ(ZoomMark(c.item), c.mark) << c.minutes << " " << c.item;
  }
  // Item 0 carries the side that has the ball at the moment of asking, so the offence is changed
  // before the mark is read.
  Game.OffenseSide = 2;
  EXPECT_EQ(ZoomMark(0), "DRIVE-2");
}

TEST_F(GameMenus, AZoomHandsBothSidesToTheComputerAtInstantSpeed) {
  ZoomMenuClick(4);  // "2nd Quarter - 3 Minutes"
  EXPECT_EQ(Game.ZoomTarget, "1980");
  // Two whole quarters are still to come: 300 + 2 * 900 = 2100. The mark, 1980, lies below that
  // and is therefore still ahead, which is why the coaches are handed over.
  EXPECT_EQ(Game.GameSecondsLeft, 2100);
  EXPECT_EQ(Session.CoachType[1], "C");
  EXPECT_EQ(Session.CoachType[2], "C");
  // Both coach types are kept before they are overwritten. Side 2 was "C" already, and its own
  // saved value is what stops the end of the zoom from giving it back as "H".
  EXPECT_EQ(Game.SavedCoachType[1], "H");
  EXPECT_EQ(Game.SavedCoachType[2], "C");
  // Speed names are padded with blanks to ten characters, and the comparison includes the padding.
  EXPECT_EQ(ProgramSettings.ComputerGameSpeed, "INSTANT   ");
  EXPECT_EQ(Game.SpeedBeforeZoom, "REGULAR   ");
  EXPECT_EQ(ManualEntry.ManualEntryOn, 0);
  EXPECT_EQ(playboxCalls, 1);

  // The play routines reach the mark: each side gets its own coach back, and the speed.
  Game.GameSecondsLeft = 1980;
  EndZoomAtTimeMark();
  EXPECT_EQ(Game.ZoomTarget, "N");
  EXPECT_EQ(Session.CoachType[1], "H");
  EXPECT_EQ(Session.CoachType[2], "C");
  EXPECT_EQ(ProgramSettings.ComputerGameSpeed, "REGULAR   ");
}

TEST_F(GameMenus, SituationMarksHandOverAtAnyClockAndPassedClockMarksDoNot) {
  Game.GameQuarter = 4;
  Game.QuarterSecondsLeft = 10;
  ZoomMenuClick(15);  // "Red Zone"
  EXPECT_EQ(Game.ZoomTarget, "RED ZONE");
  EXPECT_EQ(Session.CoachType[1], "C");
  EXPECT_EQ(ZoomStart.HandedToComputer, 1);

  // The second half needs a fresh state, since the first zoom has already changed the coaches, the
  // speed and the target. What SetUp prepared is therefore set again by hand, with an empty hook
  // in place of the counting one.
  ResetProgramState();
  Engine.SetPlaybox = [] {};
  LeagueRules.QuarterMinutes = 15;
  Game.GameQuarter = 3;
  // In the third quarter 600 + 900 = 1500 seconds are left, already under the 1800 of the half.
  // The coaches stay human and HandedToComputer stays 0, yet the speed still goes to instant.
  Game.QuarterSecondsLeft = 600;
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "H";
  ProgramSettings.ComputerGameSpeed = "REGULAR   ";
  ZoomMenuClick(7);  // "Half", passed: the sequencer ends it at once
  EXPECT_EQ(Session.CoachType[1], "H");
  EXPECT_EQ(ZoomStart.HandedToComputer, 0);
  EXPECT_EQ(ProgramSettings.ComputerGameSpeed, "INSTANT   ");
}

TEST_F(GameMenus, WithTwelveMinuteQuartersHalfAimsAt1440) {
  LeagueRules.QuarterMinutes = 12;
  // A full first quarter leaves 720 + 3 * 720 = 2880 seconds, so the half at 2 * 720 = 1440 is
  // still ahead.
  Game.GameQuarter = 1;
  Game.QuarterSecondsLeft = 720;
  ZoomMenuClick(7);
  EXPECT_EQ(Game.ZoomTarget, "1440");
  EXPECT_EQ(Session.CoachType[2], "C");
}

TEST_F(GameMenus, InternetGamesAndDisabledItemsNeverZoom) {
  // Item 15 is a situation mark, which a passed clock cannot rule out, so only the internet flag
  // can be what stops this click.
  Game.InternetHostActive = "Y";
  ZoomMenuClick(15);
  EXPECT_EQ(Game.ZoomTarget, "N");
  Game.InternetHostActive = "N";
  // The menu item's Enabled flag is checked inside the click itself: calling the handler directly
  // for a disabled item still changes neither the target, the coaches nor the playbox.
  GameForm.At("ZoomMenu", 3).Enabled = false;
  ZoomMenuClick(3);
  EXPECT_EQ(Game.ZoomTarget, "N");
  EXPECT_EQ(Session.CoachType[1], "H");
  EXPECT_EQ(playboxCalls, 0);
}

TEST_F(GameMenus, TheViewAlreadyShownWritesNoSettingsAnotherIsSavedAndTheStateKept) {
  Folders.ProgramFolder = DefaultProgramFolder();
  MakeFolder(Folders.ProgramFolder);
  ProgramSettings.FieldOrientation = 0;
  FieldViewMenuClick(0);
  // A negative length means that the file does not exist, so choosing the view already shown has
  // not created a settings file.
  EXPECT_LT(FileLength(SettingsFileName()), 0);
  EXPECT_EQ(playboxCalls, 0);

  ProgramSettings.VideoChalkboardVertical = 1;
  Game.PlayboxState = "DEFENSE";
  std::string stateSeen;
  // This hook replaces the counting one and notes the state at the moment of the redraw, so a
  // change made before the call and undone afterwards would be noticed too.
  Engine.SetPlaybox = [&] { stateSeen = Game.PlayboxState; };
  FieldViewMenuClick(1);
  EXPECT_EQ(stateSeen, "DEFENSE");
  EXPECT_EQ(ProgramSettings.ChalkboardActive, 1);
  const std::string bytes = ReadFileBytes(SettingsFileName()).value_or("");
  // The size is asserted first because the next check indexes the string at 68; a missing or short
  // file ends the test here instead of reading past the end.
  ASSERT_GT(bytes.size(), 68u);
  EXPECT_EQ(bytes[68], 1);
}

TEST_F(GameMenus, TogglesSwitchOnlyBetweenZeroAndOne) {
  // Each row pairs a menu item with a pointer to its settings field, so one loop can test all
  // four. A new toggle that follows the same 0 and 1 rule needs only another row.
  const struct {
    const char* item;
    uint8_t ProgramSettingsRecord::*field;
  } toggles[] = {{"NarratorOnOff", &ProgramSettingsRecord::FullPlayByPlayNarration},
                 {"NarratorSynopsisMenu", &ProgramSettingsRecord::PlaySynopsis},
                 {"RefereeAnnouncementsMenu", &ProgramSettingsRecord::RefereeAnnouncementsOn},
                 {"SoundEffectsMenu", &ProgramSettingsRecord::GameActionSoundOn}};
  for (const auto& t : toggles) {
    ProgramSettings.*t.field = 0;
    QuickToggleClick(t.item);
    EXPECT_EQ(ProgramSettings.*t.field, 1) << t.item;
    EXPECT_TRUE(GameForm.At(t.item).Checked) << t.item;
    QuickToggleClick(t.item);
    EXPECT_EQ(ProgramSettings.*t.field, 0) << t.item;
    // A value that is neither 0 nor 1 must survive the click. A toggle written as "zero or not"
    // would turn 5 into 0 and fail here.
    ProgramSettings.*t.field = 5;
    QuickToggleClick(t.item);
    EXPECT_EQ(ProgramSettings.*t.field, 5) << t.item;
  }
  // "Expanded Field During Video": 2 counts as on.
  ProgramSettings.ExpandFieldForChalkboard = 2;
  QuickToggleClick("ExpandedFieldDuringVideoMenu");
  EXPECT_EQ(ProgramSettings.ExpandFieldForChalkboard, 0);
}

TEST_F(GameMenus, ChalkboardOnTheVerticalFieldTurnsTheExpandedFieldOff) {
  // The orientation decides which of the two chalkboard flags is switched: with 1 the vertical
  // flag goes on and the horizontal one stays 0. Switching it on also clears the expanded field,
  // which was on before the click.
  ProgramSettings.FieldOrientation = 1;
  ProgramSettings.ExpandFieldForChalkboard = 1;
  QuickToggleClick("ChalkboardOnOff");
  EXPECT_EQ(ProgramSettings.VideoChalkboardVertical, 1);
  EXPECT_EQ(ProgramSettings.VideoChalkboardHorizontal, 0);
  EXPECT_EQ(ProgramSettings.ExpandFieldForChalkboard, 0);
  EXPECT_EQ(ProgramSettings.ChalkboardActive, 1);
  EXPECT_TRUE(GameForm.At("ChalkboardOnOff").Checked);
}

class DeleteLastPlay : public GameMenus {
 protected:
  void SetUp() override {
    // The base SetUp is hidden by this override and must be called explicitly, or the counting
    // hook and the clock would not be prepared.
    GameMenus::SetUp();
    Folders.LeagueFolder = "C:\\League\\";
    MakeFolder("C:\\League");
    League.SlotTeamNumber[1] = 1;
    League.SlotTeamNumber[2] = 2;
    League.TeamCityNames[1] = "Avalon";
    League.TeamCityNames[2] = "Brixton";
    // The record adds up to 8 + 3 + 0 = 11 games, and the expected file name says Week 12.
    // Changing these counts means changing the name below as well.
    League.SlotTeam[2].Wins = 8;
    League.SlotTeam[2].Losses = 3;
    League.SlotTeam[2].Ties = 0;
  }
  const std::string name = "Week 12 Avalon at Brixton Previous Play.HAL";
};

TEST_F(DeleteLastPlay, TheSnapshotIsNamedByTheWeekAndTheTwoCities) {
  EXPECT_EQ(PreviousPlaySnapshotPath(), "C:\\League\\" + name);
}

// The same length rule as the resume's: a snapshot cut short, or with a byte added, is not
// offered.
TEST_F(DeleteLastPlay, ASnapshotNotOfTheWrittenLengthIsNotOfferedAndTheItemIsDisabled) {
  // The three cases are no file at all, one byte too few and one byte too many around the accepted
  // 510000. Log, item and file are put back at the top of each round, because the round before
  // leaves a message, a disabled item and a file behind.
  for (const long long length : {-1LL, 509999LL, 510001LL}) {
    test::Messages().log.clear();
    GameForm.At("GameMenuOptionsSUB", 7).Enabled = true;
    DeleteFile(PreviousPlaySnapshotPath());
    if (length > 0) WriteFileBytes(PreviousPlaySnapshotPath(), std::string(static_cast<size_t>(length), 'x'));
    DeleteLastPlayCommand();
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "Previous Play Not Available:\r\r" + name);
    EXPECT_FALSE(GameForm.At("GameMenuOptionsSUB", 7).Enabled);
    // The path measures 0 afterwards in all three cases, even where no file was written, which
    // differs from the negative length of a file that does not exist.
    EXPECT_EQ(FileLength(PreviousPlaySnapshotPath()), 0) << length;
  }
}

TEST_F(DeleteLastPlay, ACompleteSnapshotIsOfferedAndNoKeepsTheGame) {
  // Only the length is right; the content is filler. That is enough to reach the question, and
  // answering No must leave both the file and the playbox untouched.
  WriteFileBytes(PreviousPlaySnapshotPath(), std::string(510000, 'x'));
  test::Messages().answers.push_back(MsgAnswer::No);
  DeleteLastPlayCommand();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Delete Last Play?");
  EXPECT_EQ(test::Messages().log[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(playboxCalls, 0);
  EXPECT_EQ(FileLength(PreviousPlaySnapshotPath()), 510000);
}

TEST_F(GameMenus, TheManualOpensOnlyWhenItHoldsAHundredBytes) {
  Folders.ProgramFolder = DefaultProgramFolder();
  MakeFolder(Folders.ProgramFolder);
  auto desktop = std::make_shared<test::OpeningDesktop>();
  Services().desktop = desktop;
  const std::string manual = Folders.ProgramFolder + "\\2026 Gridvane Football Manual.pdf";
  // The limit is tested from both sides: 99 bytes count as missing and give the message, 100 bytes
  // are opened.
  WriteFileBytes(manual, std::string(99, 'x'));
  FootballManualClick();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text,
            "Unable to locate 2026 Gridvane Football Manual.pdf' in " + Folders.ProgramFolder);
  EXPECT_TRUE(desktop->opened.empty());

  WriteFileBytes(manual, std::string(100, 'x'));
  FootballManualClick();
  // The log still holds the one message from the first click, so the second click added none.
  EXPECT_EQ(test::Messages().log.size(), 1u);
  ASSERT_EQ(desktop->opened.size(), 1u);
  EXPECT_EQ(desktop->opened[0], manual);
  EXPECT_EQ(Report.ShellOpenResult, 1);
}

TEST_F(GameMenus, TheStrategyGuideNamesItsFileWhenMissing) {
  Folders.ProgramFolder = DefaultProgramFolder();
  StrategyGuideClick();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text,
            "Unable to locate 'GridvaneZO Daredizo Strategy Guide.pdf' in " + Folders.ProgramFolder);
}

}  // namespace
}  // namespace gv
