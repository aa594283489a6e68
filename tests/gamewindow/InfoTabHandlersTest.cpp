// The handlers around the field: the tab handling runs once per real tab change, the
// recent-plays buttons' modes, the field style toggle, the expand label's diagram rule and the
// play-by-play box's bounds.
#include <gtest/gtest.h>

#include <string>

#include "display/DisplayState.h"
#include "display/SidePanels.h"
#include "engine/GameState.h"
#include "gamewindow/GameFormModel.h"
#include "gamewindow/InfoTabHandlers.h"
#include "gamewindow/PlayDiagrams.h"
#include "mainwindow/WindowOpener.h"
#include "league/ProgramSettings.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

TEST(InfoTabHandlers, SettingTheTabRunsTheHandlingOnlyOnAChange) {
  GameForm.At("InfoTab").ListIndex = 1;
  ProgramSettings.GameInfoTab = 1;
  InfoTabHandlersClick("MeterWarningLabel", 0);
  EXPECT_EQ(GameForm.At("InfoTab").ListIndex, 4);
  EXPECT_EQ(ProgramSettings.GameInfoTab, 4);
  EXPECT_EQ(Display.InfoTabRefreshing, 0);
  ProgramSettings.GameInfoTab = 7;  // a stale value the handling would overwrite
  SelectInfoTab(4);
  EXPECT_EQ(ProgramSettings.GameInfoTab, 7) << "no change of tab, no handling";
}

TEST(InfoTabHandlers, RecentPlaysButtonsSetTheMode) {
  const int modes[3] = {1, 0, 2};
  for (int b = 0; b <= 2; ++b) {
    EXPECT_TRUE(InfoTabHandlersClick("RecentPBPCommand", b));
    EXPECT_EQ(ProgramSettings.PlayLogPrintStyle, modes[b]) << b;
    EXPECT_EQ(SidePanels.RecentPlays.FontName, "Courier New");
  }
}

TEST(InfoTabHandlers, VerticalStyleToggles) {
  const struct {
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
  RegisterWindow(PlayDiagramsWindowName, RegisteredWindow{[&] { ++opened; }, [] { return false; }});
  GameForm.At("ExpandedLabel").Caption = "?";
  for (const char* group : {"Qb Kneel", "Short Pass", "INSIDE RUN"}) {
    GameForm.At("PlayHEADER").Caption = group;
    ExpandedLabelClick();
  }
  EXPECT_EQ(opened, 0);
  GameForm.At("PlayHEADER").Caption = "Slant";
  ExpandedLabelClick();
  EXPECT_EQ(opened, 1);
  UnregisterWindow(PlayDiagramsWindowName);
}

TEST(InfoTabHandlers, ExpandSwitchesOnlyTheTwoListSettings) {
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
  Game.PlayCount = 0;
  Game.ReviewedPlay = 0;
  PreviousPlayClick();
  NextPlayClick();
  EXPECT_EQ(Game.ReviewedPlay, 0) << "nothing before the first play";
  Game.PlayCount = 3;
  Game.ReviewedPlay = 3;
  NextPlayClick();
  EXPECT_EQ(Game.ReviewedPlay, 3);
  EXPECT_EQ(Game.ReviewingPastPlay, "N");
  EXPECT_TRUE(GameForm.At("PbpLabel", 30).Visible);
  Game.ReviewedPlay = 1;
  PreviousPlayClick();
  EXPECT_EQ(Game.ReviewedPlay, 1);
  PreviousPlayClick();
  Game.ReviewedPlay = 2;
  PreviousPlayClick();
  EXPECT_EQ(Game.ReviewedPlay, 1);
}

TEST(InfoTabHandlers, ReplayOnlyOnTheHorizontalFieldWithAVideo) {
  int replays = 0;
  InfoTabHandlerHooks.ReplayPlayVideo = [&] {
    ++replays;
    EXPECT_EQ(SidePanels.ReplayingPreviousPlay, 1);
  };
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
  InfoTabHandlerHooks = InfoTabHandlerServices();
}

TEST(InfoTabHandlers, ExtraBoxesSwitchBackAndForth) {
  ExtraDisplayBoxClick(1);
  EXPECT_EQ(ProgramSettings.ManMatchupBox, 1);
  ExtraDisplayBoxClick(1);
  EXPECT_EQ(ProgramSettings.ManMatchupBox, 0);
  ExtraDisplayBoxClick(0);
  EXPECT_EQ(ProgramSettings.PlayingFieldStatBox, 1);
  InfoTabHandlersClick("LiveGameStatsLabel", 0);
  EXPECT_EQ(ProgramSettings.PlayingFieldStatBox, 0);
  EXPECT_FALSE(GameForm.At("LiveGameStatsPicture", 0).Visible);
  EXPECT_FALSE(InfoTabHandlersClick("ScoreboardLabel", 1));
}

}  // namespace
}  // namespace gv
