/*
 * Checks how narration lines reach the screen and the voice: the label, colours, pause, speech,
 * markers and injury animation for a shown line, plus the reset of the line buffer. The fixture
 * puts settings in a known state, opens sixty numbered lines and lays out the box; a test then
 * changes the globals it cares about, shows a line and reads the result back from the box view,
 * the recorded speech or the display state. Settings, game, narration and box are all shared
 * globals, so values must be in place before the line is shown, and text that changes a label's
 * height needs a new layout first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationDisplay.h"
#include "narration/NarrationLines.h"
#include "narration/Speech.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class NarrationDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramSettings.PbpLineDelay = 7;
    ProgramSettings.FieldOrientation = 0;
    ProgramSettings.ChalkboardActive = 0;
    ProgramSettings.FullPlayByPlayNarration = 0;
    ProgramSettings.NarratorVolume = 10;
    ProgramSettings.GameActionSoundOn = 1;
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "C";
    speech = HeadlessSpeech();
    speech->voices = {"Alpha"};
    // Sixty lines are more than the fifty labels that lines are shown in, so a test can also show
    // a line past the last label.
    for (int i = 1; i <= 60; ++i) OpenNarrationLine("Line " + std::to_string(i));
    // The layout comes after the lines are opened because label heights and positions depend on
    // the text.
    LayoutNarrationBox();
  }
  // The display call takes no argument: it reads the line to show from Game.NarrationLineIndex,
  // which must be set first.
  void Show(int line) {
    Game.NarrationLineIndex = line;
    DisplayNarrationLine();
  }
  // Borrowed from HeadlessSpeech() in SetUp and not freed here; it records what would have been
  // spoken.
  RecordingSpeech* speech = nullptr;
};

// The expected pauses fit 500/7 ms for each step of the delay plus a flat 100 ms with game sounds.
// Delay 7 gives 500, or 600 with sounds; delay 3 gives 214.3 + 100, kept as the whole number 314.
// The tenth in the name is therefore a tenth of a second, not ten percent.
TEST_F(NarrationDisplayTest, ALinePausesByTheDelayAndATenthMoreWithGameSounds) {
  Show(1);
  EXPECT_EQ(NarrationDisplay.LastLinePauseMs, 600);
  EXPECT_FALSE(NarrationBox().WindowEnabled) << "the owner enables the window again";
  ProgramSettings.GameActionSoundOn = 0;
  Show(2);
  EXPECT_EQ(NarrationDisplay.LastLinePauseMs, 500);
  ProgramSettings.PbpLineDelay = 3;
  ProgramSettings.GameActionSoundOn = 1;
  Show(3);
  EXPECT_EQ(NarrationDisplay.LastLinePauseMs, 314);
  // Full narration is off in the fixture, so the lines are timed but not voiced.
  EXPECT_TRUE(speech->spoken.empty());
}

TEST_F(NarrationDisplayTest, WithFullSpeechALineIsSpokenInsteadOfPausedButNotADoubleDot) {
  ProgramSettings.FullPlayByPlayNarration = 1;
  Narration.NarrationLines[2] = "..";
  Show(1);
  EXPECT_EQ(NarrationDisplay.LastLinePauseMs, 0);
  // An assertion that stops the test, since the next checks read element 0.
  ASSERT_EQ(speech->spoken.size(), 1u);
  EXPECT_EQ(speech->spoken[0].text, " Line 1");
  EXPECT_EQ(speech->spoken[0].flags, SpeakPurgeAndWait);
  // The count stays at one after the double dot, which proves that the line was skipped by the
  // voice and not spoken as an empty text.
  Show(2);
  EXPECT_EQ(speech->spoken.size(), 1u);
  EXPECT_EQ(NarrationBox().Labels[1].Caption, " ..") << "shown all the same";
}

TEST_F(NarrationDisplayTest, LinesPastFiftyAreShownInTheLastLabel) {
  Show(57);
  EXPECT_EQ(NarrationBox().Labels[49].Caption, " Line 57");
  EXPECT_TRUE(NarrationBox().Labels[49].Visible);
  EXPECT_DOUBLE_EQ(NarrationBox().Labels[50].Top, NarrationBox().Labels[49].Top + NarrationBox().Labels[1].Height - 8);
}

TEST_F(NarrationDisplayTest, TeamColoursFollowTheLineCodeAndTheColourSetting) {
  League.SlotTeamNumber[1] = 3;
  League.SlotTeamNumber[2] = 4;
  // Line code 102 leads to team slot 2, which holds team 4, so the colours are put in record 4.
  // Slot 1 has a different team, so a mix-up of the slots would show up as wrong colours.
  TeamMisc& home = League.TeamMiscRecords[4];
  home.HomeTextColor = 0x111111;
  home.HomeBackColor = 0x222222;
  home.RoadTextColor = 0x333333;
  home.RoadBackColor = 0x444444;
  ProgramSettings.PbpInTeamColors = 1;
  Narration.NarrationLineCodes[1] = 102;
  const struct {
    // For this slot, settings 0 and 2 both give the home pair and only setting 1 gives the road
    // pair.
    int setting;
    int32_t fore, back;
  } cases[] = {{0, 0x111111, 0x222222}, {1, 0x333333, 0x444444}, {2, 0x111111, 0x222222}};
  for (const auto& c : cases) {
    ProgramSettings.TeamColorPbp = static_cast<uint8_t>(c.setting);
    Show(1);
    EXPECT_EQ(NarrationBox().Labels[0].ForeColor, c.fore) << c.setting;
    EXPECT_EQ(NarrationBox().Labels[0].BackColor, c.back) << c.setting;
  }
  // Code 123 takes a fixed pair of colours, even though team colours are still switched on.
  Narration.NarrationLineCodes[2] = 123;
  Show(2);
  EXPECT_EQ(NarrationBox().Labels[1].ForeColor, 0);
  EXPECT_EQ(NarrationBox().Labels[1].BackColor, 0x00FFFF);
}

TEST_F(NarrationDisplayTest, AMarkerSitsAtTheRightEdgeJustAboveTheNextLine) {
  Narration.FlagNarrationLine = 4;
  for (int i = 1; i <= 4; ++i) Show(i);
  const NarrationBoxView& box = NarrationBox();
  const auto& flag = box.Markers[NarrationBoxView::FlagMarker];
  EXPECT_TRUE(flag.Visible);
  EXPECT_DOUBLE_EQ(flag.Top, box.Labels[4].Top - flag.Height - 20);
  EXPECT_DOUBLE_EQ(flag.Left, box.Labels[4].Left + box.BoxWidth - flag.Width - 70);
  EXPECT_FALSE(box.Markers[NarrationBoxView::TouchdownMarker].Visible);
}

TEST_F(NarrationDisplayTest, OverThePlayCallsALineIsPrintedOnTheCoverOnly) {
  ProgramSettings.PbpDisplayLocation = 1;
  // The flag is set on the very line shown, so the hidden marker below is due to the display
  // location and not to a missing flag.
  Narration.FlagNarrationLine = 1;
  Show(1);
  EXPECT_EQ(NarrationBox().CoverText, "  Line 1\r\n");
  EXPECT_EQ(NarrationBox().Labels[0].Caption, "");
  EXPECT_FALSE(NarrationBox().Markers[NarrationBoxView::FlagMarker].Visible);
}

// A plain label is 26 times the font size plus 5; the long text gets 32 times the size times 1.7.
// At size 10 that would be 265 against 544, and the label after the long one would start 536
// lower, since labels overlap by 8 and tops are rounded to whole numbers.
TEST_F(NarrationDisplayTest, ALongLineGetsATallLabelAndTheNextLabelsStartLower) {
  const double plain = NarrationBox().Labels[0].Height;
  Narration.NarrationLines[2] = std::string(300, 'w');
  LayoutNarrationBox();
  const NarrationBoxView& box = NarrationBox();
  const double s = box.Labels[0].FontSize;
  EXPECT_DOUBLE_EQ(plain, s * 26 + 5);
  EXPECT_DOUBLE_EQ(box.Labels[1].Height, s * 32 * 1.7);
  EXPECT_DOUBLE_EQ(box.Labels[2].Top, static_cast<double>(std::llround(box.Labels[1].Top + s * 32 * 1.7 - 8)));
}

// Shown one after the other, a long line's tall label is not covered by the next line's: each
// line starts under the one before, whatever its height, also once the box is full and scrolls.
TEST_F(NarrationDisplayTest, TheLineAfterALongLineIsShownUnderItNotOverIt) {
  NarrationBoxView& box = NarrationBox();
  for (int line : {2, 5, 9}) Narration.NarrationLines[line] = "he steps up and fires " + std::string(300, 'w');
  LayoutNarrationBox();
  // Room for only eight plain lines, so twelve lines with three tall ones among them must scroll.
  box.BoxHeight = 8 * box.Labels[0].Height;
  for (int line = 1; line <= 12; ++line) {
    Show(line);
    const NarrationBoxView::Label& shown = box.Labels[line - 1];
    const NarrationBoxView::Label& next = box.Labels[line];
    // Neighbours may overlap by 8, as in the layout; the 1e-6 only absorbs floating-point error.
    EXPECT_GE(next.Top + 1e-6, shown.Top + shown.Height - 8) << "line " << line;
    if (line >= 2) {
      const NarrationBoxView::Label& before = box.Labels[line - 2];
      EXPECT_GE(shown.Top + 1e-6, before.Top + before.Height - 8) << "line " << line;
    }
    // The label after the shown one must also fit in the box; the extra 1 leaves room for tops
    // rounded to whole numbers.
    EXPECT_LE(next.Top + next.Height - 8, box.BoxHeight + 1) << "line " << line;
  }
}

TEST_F(NarrationDisplayTest, WhileReviewingTheHistoryIsShownWithoutPauseSpeechOrMarkers) {
  Game.ReviewingPastPlay = "Y";
  Game.ReviewedPlay = 12;
  ProgramSettings.FullPlayByPlayNarration = 1;
  Narration.FlagNarrationLine = 1;
  NarrationDisplay.NarrationHistory = [](int line, int play) {
    return "play " + std::to_string(play) + " line " + std::to_string(line);
  };
  Show(1);
  EXPECT_EQ(NarrationBox().Labels[0].Caption, "play 12 line 1");
  EXPECT_EQ(NarrationDisplay.LastLinePauseMs, 0);
  EXPECT_TRUE(speech->spoken.empty());
  EXPECT_FALSE(NarrationBox().Markers[NarrationBoxView::FlagMarker].Visible);
}

TEST_F(NarrationDisplayTest, BadInjuryMarksAreIgnoredAndAHurtPlayerBlinks) {
  ProgramSettings.InjuredPlayersLeaveField = 1;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  // One mark has a bad side (3, where sides are 1 and 2), the other a good side with a bad slot
  // (12, where a side has eleven players). Used as indexes, either would reach outside the field
  // labels.
  Game.LineInjuredSide[1] = 3;
  Game.LineInjuredSlot[1] = 4;
  Game.LineSeriousInjurySide[1] = 1;
  Game.LineSeriousInjurySlot[1] = 12;
  Show(1);  // nothing to do, nothing out of range
  Game.LineInjuredSide[2] = 2;
  Game.LineInjuredSlot[2] = 5;
  // Hidden beforehand, so the check after the call proves that the blink ran and left the label
  // visible.
  NarrationBox().FieldLabels[2][5].Visible = false;
  Show(2);
  EXPECT_TRUE(NarrationBox().FieldLabels[2][5].Visible);
}

// The first index of FieldLabels is the role, 1 for offence and 2 for defence, not the side. Side
// 2 has the ball here, so its player is in row 1; in the blinking test side 2 defends and its
// player is in row 2.
TEST_F(NarrationDisplayTest, AHelpedOffPlayerWalksToHisSideline) {
  ProgramSettings.InjuredPlayersLeaveField = 1;
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  NarrationBoxView& box = NarrationBox();
  box.FieldTop = 0;
  box.FieldHeight = 6000;
  box.FieldLabels[1][3].Top = 2000;
  box.FieldLabels[1][3].Left = 5000;
  Game.LineSeriousInjurySide[3] = 2;
  Game.LineSeriousInjurySlot[3] = 3;
  Show(3);
  // He starts at 2000, nearer the top edge, yet ends at the bottom one: the sideline is not chosen
  // by distance. Only Top changes.
  EXPECT_DOUBLE_EQ(box.FieldLabels[1][3].Top, 6000 - box.FieldShapes[1][1].Height);
  EXPECT_DOUBLE_EQ(box.FieldLabels[1][3].Left, 5000);
  EXPECT_FALSE(box.Hourglass);
}

TEST_F(NarrationDisplayTest, ThePenaltyFlagCallTakesItsWordsFromTheDisplaysDice) {
  ProgramSettings.FullPlayByPlayNarration = 1;
  const struct {
    int roll;
    // Rolls 2 and 3, and likewise 5 and 6, lie on either side of a change of wording.
    std::string words;
  } cases[] = {{2, " flag on the play"}, {3, " flag on the field"}, {5, " penalty flag"}, {6, " penalty on the play"}};
  for (const auto& c : cases) {
    // A new scope for each case gives each its own one-roll script.
    test::ScriptedPresentationDiceScope dice;
    dice->ExpectRoll(10, c.roll);
    SpeakPenaltyFlag();
    EXPECT_EQ(speech->spoken.back().text, c.words);
    EXPECT_EQ(speech->spoken.back().flags, SpeakPurgeAndWait);
  }
  // At volume 0 nothing may be spoken; no roll is scripted for this call.
  ProgramSettings.NarratorVolume = 0;
  const std::size_t before = speech->spoken.size();
  test::ScriptedPresentationDiceScope dice;
  SpeakPenaltyFlag();
  EXPECT_EQ(speech->spoken.size(), before);
}

TEST_F(NarrationDisplayTest, TheDiagnosticListingOnlyClosesOnNoAndItsSwitchFollowsTheEnvironment) {
  // The count limits the listing: sixty lines are open but only two may appear.
  Narration.NarrationLineCount = 2;
  Game.OffensePlayCall = "DIVE";
  test::Messages().answers.push_back(MsgAnswer::No);
  DebugShowNarrationLines();
  // 7 is the number that message boxes return for No.
  EXPECT_EQ(NarrationDisplay.MessageBoxAnswer, 7);
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text, "Line 1\rLine 2\r");
  EXPECT_EQ(test::Messages().log.back().title, "DIVE ");
  ::setenv("GRIDVANE_DEVELOPER", "1", 1);
  EXPECT_EQ(DebugNarrationSwitch(), 1);
  ::setenv("GRIDVANE_DEVELOPER", "yes", 1);
  // Only the exact value "1" turns the switch on; other text counts the same as an unset variable.
  EXPECT_EQ(DebugNarrationSwitch(), 0);
  ::unsetenv("GRIDVANE_DEVELOPER");
  EXPECT_EQ(DebugNarrationSwitch(), 0);
}

// Emptying the play's lines reaches every line of the buffer, whatever the count says, and
// clears the sounds, cues and volumes with them; the line codes are kept.
TEST(NarrationLineReset, EmptiesEveryLineAndItsSoundWhateverTheCount) {
  // The counts include both ends of the range, because a reset that trusted the count would leave
  // text behind at the small ones.
  for (const int count : {0, 1, 4, 5, NarrationLineCapacity - 1, NarrationLineCapacity}) {
    SCOPED_TRACE(count);
    NarrationState& n = Narration;
    for (int i = 1; i <= NarrationLineCapacity; ++i) {
      // Short lines and lines too long for the text's own buffer, alternating.
      n.NarrationLines[i] = i % 2 ? std::string(40 + i, 'x') : std::to_string(i);
      n.NarrationLineSound[i] = static_cast<uint8_t>(i);
      n.NarrationLineCrowdCue[i] = 60;
      n.NarrationLineVolume[i] = 0.5;
      // Each line gets its own number as code, so the later check can tell kept codes from cleared
      // or shifted ones.
      n.NarrationLineCodes[i] = static_cast<int16_t>(i);
    }
    n.NarrationLineCount = static_cast<int16_t>(count);
    n.NarrationFirstLine = 7;
    ResetNarrationLines();
    EXPECT_EQ(n.NarrationLineCount, 0);
    EXPECT_EQ(n.NarrationFirstLine, 1);
    for (int i = 1; i <= NarrationLineCapacity; ++i) {
      EXPECT_TRUE(n.NarrationLines[i].empty()) << i;
      EXPECT_EQ(n.NarrationLineSound[i], 0) << i;
      EXPECT_EQ(n.NarrationLineCrowdCue[i], 0) << i;
      EXPECT_EQ(n.NarrationLineVolume[i], 0.0) << i;
      EXPECT_EQ(n.NarrationLineCodes[i], i) << i;
    }
    // The emptied lines take new text as before.
    EXPECT_EQ(OpenNarrationLine("First down"), 1);
    ExtendNarrationLine(", Gridvane");
    EXPECT_EQ(CurrentLineView(), "First down, Gridvane");
  }
}

}  // namespace
}  // namespace gv
