// The handlers around the field: the tab handling runs once per real tab change, the
// recent-plays buttons' modes, the field style toggle, the expand label's diagram rule and the
// play-by-play box's bounds, the scoreboard's team names and clock, the ticker and the mouse
// over the play-by-play box.
#include <gtest/gtest.h>

#include <string>

#include "session/DisplayState.h"
#include "session/SidePanels.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "engine/ScoresTicker.h"
#include "gamewindow/InfoTabHandlers.h"
#include "coaching/PlayCallingServices.h"
#include "league/LeagueState.h"
#include "gamewindow/PlayDiagrams.h"
#include "platform/WindowOpener.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationDisplay.h"
#include "platform/Services.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The label click moves the list from tab 1 to tab 4, which counts as a change, so the handling
// runs and copies the 4 into ProgramSettings. The second half selects the tab that is already
// current and expects no such copy.
TEST(InfoTabHandlers, SettingTheTabRunsTheHandlingOnlyOnAChange) {
  GameForm.At("InfoTab").ListIndex = 1;
  ProgramSettings.GameInfoTab = 1;
  InfoTabHandlersClick("MeterWarningLabel", 0);
  EXPECT_EQ(GameForm.At("InfoTab").ListIndex, 4);
  EXPECT_EQ(ProgramSettings.GameInfoTab, 4);
  EXPECT_EQ(Display.InfoTabRefreshing, 0);
  ProgramSettings.GameInfoTab = 7;  // a stale value the handling would overwrite
  // ListIndex is already 4 here. If the handling ran anyway, it would replace the planted 7 with
  // 4, so the surviving 7 proves it was skipped.
  SelectInfoTab(4);
  EXPECT_EQ(ProgramSettings.GameInfoTab, 7) << "no change of tab, no handling";
}

TEST(InfoTabHandlers, RecentPlaysButtonsSetTheMode) {
  // Indexed by button: button 0 sets mode 1, button 1 sets mode 0 and button 2 sets mode 2. The
  // first two are crossed, so a handler that stored the button index unchanged would fail.
  const int modes[3] = {1, 0, 2};
  for (int b = 0; b <= 2; ++b) {
    EXPECT_TRUE(InfoTabHandlersClick("RecentPBPCommand", b));
    EXPECT_EQ(ProgramSettings.PlayLogPrintStyle, modes[b]) << b;
    EXPECT_EQ(SidePanels.RecentPlays.FontName, "Courier New");
  }
}

TEST(InfoTabHandlers, VerticalStyleToggles) {
  const struct {
    // The row {2, 1} shows that the toggle is not plain subtraction from 1: a stored 2 becomes 1,
    // just as a stored 0 does.
    int before, after;
  } cases[] = {{0, 1}, {1, 0}, {2, 1}};
  for (const auto& c : cases) {
    ProgramSettings.VerticalFieldStyle = static_cast<uint8_t>(c.before);
    InfoTabHandlersClick("ExtraLabel", 27);
    EXPECT_EQ(ProgramSettings.VerticalFieldStyle, c.after) << c.before;
  }
}

TEST(InfoTabHandlers, GeneralPlayGroupsHaveNoDiagram) {
  int opened = 0;
  // The counter stands in for the diagram window, so an opening can be seen without a real window.
  // The callback holds a reference to the local counter, which is why the registration is removed
  // before the test ends.
  RegisterWindow(PlayDiagramsWindowName, RegisteredWindow{[&] { ++opened; }, [] { return false; }});
  GameForm.At("ExpandedLabel").Caption = "?";
  for (const char* group : {"Qb Kneel", "Short Pass", "INSIDE RUN"}) {
    GameForm.At("PlayHEADER").Caption = group;
    ExpandedLabelClick();
  }
  EXPECT_EQ(opened, 0);
  // Same "?" caption and same click as in the loop; the header text alone makes the difference.
  // The count goes from 0 to 1.
  GameForm.At("PlayHEADER").Caption = "Slant";
  ExpandedLabelClick();
  EXPECT_EQ(opened, 1);
  UnregisterWindow(PlayDiagramsWindowName);
}

TEST(InfoTabHandlers, ExpandSwitchesOnlyTheTwoListSettings) {
  // With "-" on the label the click changes the list setting, where "?" in the test above leads to
  // the diagrams. Values 0 and 1 swap, while 3 belongs to neither list and must come through
  // unchanged.
  GameForm.At("ExpandedLabel").Caption = "-";
  const struct {
    int before, after;
  } cases[] = {{0, 1}, {1, 0}, {3, 3}};
  for (const auto& c : cases) {
    ProgramSettings.ExpandedFieldChoice = static_cast<uint8_t>(c.before);
    ExpandedLabelClick();
    EXPECT_EQ(ProgramSettings.ExpandedFieldChoice, c.after) << c.before;
  }
}

TEST(InfoTabHandlers, ReviewedPlayStaysWithinThePlays) {
  // With no plays both bounds meet at 0, so a step in either direction has to leave 0.
  Game.PlayCount = 0;
  Game.ReviewedPlay = 0;
  PreviousPlayClick();
  NextPlayClick();
  EXPECT_EQ(Game.ReviewedPlay, 0) << "nothing before the first play";
  Game.PlayCount = 3;
  Game.ReviewedPlay = 3;
  // Disabled beforehand so that the check below proves the click enabled it. The click cannot
  // advance, since play 3 of 3 is the last, yet it still restores the window and ends the review.
  NarrationBox().WindowEnabled = false;
  NextPlayClick();
  EXPECT_EQ(Game.ReviewedPlay, 3);
  EXPECT_TRUE(NarrationBox().WindowEnabled) << "the window takes clicks again";
  EXPECT_EQ(Game.ReviewingPastPlay, "N");
  EXPECT_TRUE(GameForm.At("PbpLabel", 30).Visible);
  Game.ReviewedPlay = 1;
  PreviousPlayClick();
  EXPECT_EQ(Game.ReviewedPlay, 1);
  // A repeated click at play 1 tests the lower bound once more; the step from 2 to 1 afterwards
  // shows that the button does move when there is room.
  PreviousPlayClick();
  Game.ReviewedPlay = 2;
  PreviousPlayClick();
  EXPECT_EQ(Game.ReviewedPlay, 1);
}

TEST(InfoTabHandlers, ReplayOnlyOnTheHorizontalFieldWithAVideo) {
  int replays = 0;
  InfoTabHandlerHooks.ReplayPlayVideo = [&] {
    ++replays;
    // The flag has to be up while the replay hook runs, and the check after the last click expects
    // it to be 0 again, so it brackets the call.
    EXPECT_EQ(SidePanels.ReplayingPreviousPlay, 1);
  };
  // Each condition is broken by itself first: orientation 1 with 5 recorded frames, then
  // orientation 0 with none. The third click, with orientation 0 and 5 frames, is the one that
  // replays.
  ProgramSettings.FieldOrientation = 1;
  Display.RecordedFrameCount = 5;
  InfoTabHandlersClick("PreviousCommand", 1);
  ProgramSettings.FieldOrientation = 0;
  Display.RecordedFrameCount = 0;
  InfoTabHandlersClick("PreviousCommand", 1);
  EXPECT_EQ(replays, 0);
  Display.RecordedFrameCount = 5;
  InfoTabHandlersClick("PreviousCommand", 1);
  EXPECT_EQ(replays, 1);
  EXPECT_EQ(SidePanels.ReplayingPreviousPlay, 0);
  // The hook refers to a local counter, so it must be put back before the test returns; a later
  // call would otherwise write to a variable that no longer exists.
  InfoTabHandlerHooks = InfoTabHandlerServices();
}

TEST(InfoTabHandlers, ExtraBoxesSwitchBackAndForth) {
  // The first click must give 1, so the test depends on both box settings being off at its start.
  // Box 1 switches ManMatchupBox and box 0 switches PlayingFieldStatBox.
  ExtraDisplayBoxClick(1);
  EXPECT_EQ(ProgramSettings.ManMatchupBox, 1);
  ExtraDisplayBoxClick(1);
  EXPECT_EQ(ProgramSettings.ManMatchupBox, 0);
  ExtraDisplayBoxClick(0);
  EXPECT_EQ(ProgramSettings.PlayingFieldStatBox, 1);
  // A click on the statistics label is a second way to switch off what box 0 switched on; it also
  // hides the picture.
  InfoTabHandlersClick("LiveGameStatsLabel", 0);
  EXPECT_EQ(ProgramSettings.PlayingFieldStatBox, 0);
  EXPECT_FALSE(GameForm.At("LiveGameStatsPicture", 0).Visible);
  EXPECT_FALSE(InfoTabHandlersClick("ScoreboardLabel", 3)) << "only the two team names answer clicks";
}

TEST(InfoTabHandlers, ScoreboardTeamNameOpensTheRosterMenuOnlyWhenSubstitutionIsAllowed) {
  int menus = 0;
  PlayCalling.ShowGameFormRosterMenu = [&] { ++menus; };
  const struct {
    int tempo;
    const char* noHuddle;
    int injury;
    bool coverShown;
    bool opens;
  } cases[] = {
      {0, "N", 0, false, true},  // a normal huddle
      {1, "N", 0, false, false},  // hurry-up: only a beep
      {0, "Y", 0, false, false},  // no huddle: only a beep
      {1, "Y", 1, false, true},   // an injury on the last play always allows it
      {0, "N", 0, true, false},   // the cover is up: nothing at all
  };
  for (const auto& c : cases) {
    menus = 0;
    // Slot 0 is neither team, so a change to 2 shows that the click selected the team, and a
    // remaining 0 shows that a refused click left the selection alone.
    League.CurrentTeamSlot = 0;
    Game.OffenseTempo = c.tempo;
    Game.NoHuddleOn = c.noHuddle;
    Game.InjuryOnLastPlay = c.injury;
    GameForm.At("HidePicture").Visible = c.coverShown;
    // Shown again for each row, because the click is expected to hide it in all five, including
    // the one where the cover is up.
    GameForm.At("MouseOverBoxPicture").Visible = true;
    // The beep counter keeps running from row to row, so each row compares the difference and not
    // the total.
    const int beeps = HeadlessSound()->beeps;
    EXPECT_TRUE(InfoTabHandlersClick("ScoreboardLabel", 2));
    EXPECT_FALSE(GameForm.At("MouseOverBoxPicture").Visible);
    EXPECT_EQ(menus, c.opens ? 1 : 0) << c.tempo << c.noHuddle << c.injury << c.coverShown;
    EXPECT_EQ(League.CurrentTeamSlot, c.opens ? 2 : 0);
    // A beep marks a refusal while the cover is down. Rows two and three give 1; the covered row
    // opens no menu either but stays silent, giving 0.
    EXPECT_EQ(HeadlessSound()->beeps - beeps, !c.opens && !c.coverShown ? 1 : 0);
  }
  PlayCalling = PlayCallingServices();
}

TEST(InfoTabHandlers, ClockShowsTheBoxScoreUnlessTheOpponentIsAwaited) {
  int shown = 0;
  InfoTabHandlerHooks.ShowMouseOverBoxScore = [&] { ++shown; };
  EXPECT_FALSE(InfoTabHandlersMouseMove("ScoreboardLabel", 1));
  EXPECT_EQ(shown, 0) << "only the clock";
  InfoTabHandlersMouseMove("ScoreboardLabel", 3);
  EXPECT_EQ(shown, 1);
  Game.InternetHostActive = "Y";
  // The low byte holds red, so 0x0000FF is red and 0x00FF00 further down is green. The host flag
  // stays "Y" for both, which shows that the colour decides whether the box score is held back.
  GameForm.At("MessageShape").BackColor = 0x0000FF;  // red: waiting for the opponent
  InfoTabHandlersMouseMove("ScoreboardLabel", 3);
  EXPECT_EQ(shown, 1);
  GameForm.At("MessageShape").BackColor = 0x00FF00;
  InfoTabHandlersMouseMove("ScoreboardLabel", 3);
  EXPECT_EQ(shown, 2);
  InfoTabHandlerHooks = InfoTabHandlerServices();
}

TEST(InfoTabHandlers, PlayByPlayClosesTheCardUnlessPinnedAndTheBoxScore) {
  int closed = 0;
  PlayCalling.HideMouseOverBox = [&] { ++closed; };
  const struct {
    bool pinned;
    bool cardAfter;
  } cases[] = {{false, false}, {true, true}};
  // Hidden during both rows so that moving over the text cannot also close a box score; the count
  // of 0 after the loop depends on this.
  GameForm.At("MouseOverBoxPicture").Visible = false;
  for (const auto& c : cases) {
    GameForm.At("PlayerPictureBox", 0).Visible = true;
    GameForm.At("MouseOverUsageWarningLabel", 0).Visible = true;
    // The visibility of this rating label is what marks the card as pinned: when it shows, the
    // card and its usage warning both stay up.
    GameForm.At("PlayerRatingLabel", 10).Visible = c.pinned;
    EXPECT_TRUE(InfoTabHandlersMouseMove("PbpLabel", 7));
    EXPECT_EQ(GameForm.At("PlayerPictureBox", 0).Visible, c.cardAfter) << c.pinned;
    EXPECT_EQ(GameForm.At("MouseOverUsageWarningLabel", 0).Visible, c.cardAfter) << c.pinned;
  }
  EXPECT_EQ(closed, 0) << "no box score up";
  GameForm.At("MouseOverBoxPicture").Visible = true;
  InfoTabHandlersMouseMove("PbpPicture", 0);
  EXPECT_EQ(closed, 1);
  PlayCalling = PlayCallingServices();
}

TEST(InfoTabHandlers, TickerClickRefreshesAtTheSameClock) {
  int refreshes = 0;
  DisplayHooks.ShowScoresTicker = [&] {
    // The ticker skips a clock it has already shown; the click clears that mark first.
    EXPECT_EQ(Ticker.TickerLastClock, 0);
    ++refreshes;
    Ticker.TickerLastClock = 640;
    for (int i = 1; i <= 3; ++i) Ticker.TickerLabels[i].Visible = true;
  };
  // The mark is put at 640 so that the hook's own check for 0 means something: the click must have
  // cleared it before asking for the refresh.
  Ticker.TickerLastClock = 640;
  Ticker.TickerReady = 0;
  InfoTabHandlersClick("TickerLabel", 2);
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(GameForm.At("TickerLabel", 1).Visible);
  EXPECT_EQ(GameForm.At("TickerLabel", 1).Caption, "") << "nothing ready to show";
  Ticker.TickerReady = 1;
  Ticker.TickerLines[1] = " Boston(3-2)        21";
  Ticker.TickerLines[2] = " Denver(1-4)        14";
  Ticker.TickerTimeText = "3rd 10:12";
  InfoTabHandlersClick("TickerLabel", 3);
  EXPECT_EQ(refreshes, 2);
  EXPECT_EQ(GameForm.At("TickerLabel", 1).Caption, " Boston(3-2)        21");
  EXPECT_EQ(GameForm.At("TickerLabel", 2).Caption, " Denver(1-4)        14");
  EXPECT_EQ(GameForm.At("TickerLabel", 3).Caption, "3rd 10:12");
  DisplayHooks = DisplayServices();
}


TEST(InfoTabHandlers, FieldViewLabelsSetTheViewAndKeepThePlayBoxState) {
  Session.GameSessionActive = "Y";
  Game.PlayboxState = "OFFENSE";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  // The two views get different chalkboard settings so the source can be told apart: views 1 and 2
  // take the vertical 1, view 0 takes the horizontal 0.
  ProgramSettings.VideoChalkboardHorizontal = 0;
  ProgramSettings.VideoChalkboardVertical = 1;
  // A drawing that leaves the play-box state changed behind it.
  int drawings = 0;
  DisplayHooks.DrawVerticalField = [&] {
    ++drawings;
    // Changed on purpose: the handler must put "OFFENSE" back after drawing, or the check in the
    // loop fails.
    Game.PlayboxState = "DEFENSE";
  };
  const struct {
    int label;
    const char* caption;
    int view, chalkboard;
  } cases[] = {{29, " V ", 1, 1}, {30, " S ", 2, 1}, {28, " H ", 0, 0}};
  for (const auto& c : cases) {
    GameForm.At("ExtraLabel", c.label).Caption = c.caption;
    GameForm.At("FieldImage").Picture = "C:\\field.jpg";
    // The controls start each pass in the opposite state to the expected one, so a pass cannot
    // succeed on what the previous pass left behind.
    GameForm.At("LineupGrid", 1).Visible = true;
    GameForm.At("OLab", 4).Visible = true;
    GameForm.At("PbpPicture").Visible = false;
    EXPECT_TRUE(InfoTabHandlersClick("ExtraLabel", c.label));
    EXPECT_EQ(ProgramSettings.FieldOrientation, c.view) << c.caption;
    EXPECT_EQ(ProgramSettings.ChalkboardActive, c.chalkboard) << c.caption;
    EXPECT_EQ(Game.PlayboxState, "OFFENSE") << c.caption;
    EXPECT_FALSE(GameForm.At("LineupGrid", 1).Visible);
    EXPECT_TRUE(GameForm.At("PbpPicture").Visible);
  }
  EXPECT_GE(drawings, 1) << "the vertical view was drawn";
  DisplayHooks = DisplayServices();
}

}  // namespace
}  // namespace gv
