#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/PlayLog.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationDisplay.h"
#include "narration/NarrationLines.h"
#include "narration/PlayAnalysisPanel.h"
#include "narration/PlayPresentation.h"
#include "session/DisplayState.h"
#include "display/video/PlayVideo.h"
#include "session/InternetLink.h"
#include "internet/InternetSession.h"
#include "league/LeagueRules.h"
#include "league/ProgramState.h"
#include "platform/Services.h"
#include "platform/Sockets.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Records the waits instead of sleeping; a scripted reaction may run at each event point.
class RecordingEvents final : public EventService {
 public:
  // Returns at once and keeps the length in call order, so a test can compare the whole sequence
  // of waits, including waits of 0 ms.
  void Pause(int ms) override { pauses.push_back(ms); }
  // The counter goes up before the reaction runs, so a reaction that reads eventRuns already sees
  // its own call counted.
  void RunPendingEvents() override {
    ++eventRuns;
    if (onEvents) onEvents();
  }
  std::vector<int> pauses;
  int eventRuns = 0;
  // Empty by default, which is why RunPendingEvents tests it first: calling an empty std::function
  // throws.
  std::function<void()> onEvents;
};

// Puts a recorder in place of the program's event service for the life of the scope. The old
// service is kept in saved, and the shared pointer in events keeps the recorder readable for the
// test through the arrow operator.
struct RecordingEventsScope {
  RecordingEventsScope() : saved(Services().events), events(std::make_shared<RecordingEvents>()) {
    Services().events = events;
  }
  // Runs also when a failed ASSERT leaves the test early, so the recorder does not stay installed
  // for the next test.
  ~RecordingEventsScope() { Services().events = saved; }
  RecordingEvents* operator->() { return events.get(); }
  std::shared_ptr<EventService> saved;
  std::shared_ptr<RecordingEvents> events;
};

class PlayPresentationTest : public ::testing::Test {
 protected:
  // Sets a computer against a computer with side 1 on offence, calling a run. Two tests call it
  // again by hand after ResetProgramState, so it may set only what can be set repeatedly.
  void SetUp() override {
    Session.CoachType[1] = "C";
    Session.CoachType[2] = "C";
    ProgramSettings.PbpLineDelay = 0;
    // A setting of 3 is what gives the 180 ms between plays that several tests expect.
    ProgramSettings.PbpPauseBetweenPlays = 3;
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.NarrationOffenseSide = 1;
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "SWEEP";
  }
  // A new play of `lines` lines ("P<play> L<line>") of kind `kind`.
  void NewPlay(int lines, int kind = 1) {
    // Old lines are dropped first so that line numbers start at 1 again. The play number in the
    // texts is PlayCount + 1, because the play is not counted until it is presented.
    ResetNarrationLines();
    const int play = Game.PlayCount + 1;
    // The three trailing blanks are there to tell two stores apart: the film keeps them ("P1 L1
    // "), the history drops them and puts one blank in front (" P1 L1").
    for (int i = 1; i <= lines; ++i) OpenNarrationLine("P" + std::to_string(play) + " L" + std::to_string(i) + "   ");
    // Held to one slot past the limit, so a play composed when the count is already full still has
    // a place in the array for its kind.
    Game.PlayKindCode[std::min(play, MaxPlaysPerGame + 1)] = kind;
    AddPlayLogEntry();
  }
  void Present(bool instant) {
    // ShowPlayByPlay takes no argument for the speed; it reads this flag, so the flag has to be
    // set on every call or the last play's speed would carry over.
    Game.InstantGame = instant ? "Y" : "N";
    ShowPlayByPlay();
  }
};

TEST_F(PlayPresentationTest, AShownPlayOfSixtyLinesShowsFortyNineAndKeepsThirtyInTheHistory) {
  NewPlay(60);
  Present(false);
  // The count itself is cut from 60 to 49, not just the display.
  EXPECT_EQ(Narration.NarrationLineCount, 49);
  EXPECT_EQ(Game.NarrationLineIndex, 49);  // the last line shown
  EXPECT_EQ(NarrationHistoryLine(1, 1), " P1 L1");
  EXPECT_EQ(NarrationHistoryLine(1, 30), " P1 L30");
  EXPECT_EQ(NarrationHistoryLine(1, 24), "P1 L24");  // the end line: count + 2 held at 24
  EXPECT_EQ(NarrationHistoryLine(1, 31), "");
}

TEST_F(PlayPresentationTest, ALaterStageOfTheSamePlayNeitherCountsNorRewritesItsFirstLines) {
  NewPlay(8);
  Present(false);
  ASSERT_EQ(Game.PlayCount, 1);
  for (int i = 1; i <= 8; ++i) Narration.NarrationLines[i] = "stage two " + std::to_string(i);
  Narration.NarrationFirstLine = 5;
  Present(false);
  EXPECT_EQ(Game.PlayCount, 1);
  EXPECT_EQ(NarrationHistoryLine(1, 4), " P1 L4");
  EXPECT_EQ(NarrationHistoryLine(1, 5), " stage two 5");
}

TEST_F(PlayPresentationTest, ThePlayCountStopsAtThreeHundred) {
  // The first play goes from 299 to 300. The second is composed as number 301 but the count stays,
  // so it is written over entry 300.
  Game.PlayCount = 299;
  NewPlay(2);
  Present(true);
  EXPECT_EQ(Game.PlayCount, 300);
  NewPlay(2);
  Present(true);
  EXPECT_EQ(Game.PlayCount, 300);
  EXPECT_EQ(NarrationHistoryLine(300, 1), " P301 L1");  // the last play's lines are kept there
}

TEST_F(PlayPresentationTest, OutOfRangePacingSettingsAreRepairedAndSetThePauseBetweenPlays) {
  // Both values lie outside their range (60 is over 50, 12 is over 10), so each goes back to its
  // default, 5 and 3, and is not cut to the limit.
  ProgramSettings.PbpLineDelay = 60;
  ProgramSettings.PbpPauseBetweenPlays = 12;
  NewPlay(2);
  Present(false);
  EXPECT_EQ(ProgramSettings.PbpLineDelay, 5);
  EXPECT_EQ(ProgramSettings.PbpPauseBetweenPlays, 3);
  // 180 ms belongs to the repaired setting of 3, so the repair has to come before the pause is
  // worked out.
  EXPECT_EQ(PlayPresentation.LastPauseBetweenPlaysMs, 180);
  // Limits: 50 and 10 are kept.
  ProgramSettings.PbpLineDelay = 50;
  ProgramSettings.PbpPauseBetweenPlays = 10;
  RepairPresentationSettings();
  EXPECT_EQ(ProgramSettings.PbpLineDelay, 50);
  EXPECT_EQ(ProgramSettings.PbpPauseBetweenPlays, 10);
  // One above each limit is the first value that is replaced, which fixes the edge between 50 and
  // 51 and between 10 and 11.
  ProgramSettings.PbpLineDelay = 51;
  ProgramSettings.PbpPauseBetweenPlays = 11;
  RepairPresentationSettings();
  EXPECT_EQ(ProgramSettings.PbpLineDelay, 5);
  EXPECT_EQ(ProgramSettings.PbpPauseBetweenPlays, 3);
}

// The visible spectator picture lengthens the pause from 180 to 330 ms, that is by 150. Manual
// entry is switched on with the picture still visible, so its 0 has to win over both.
TEST_F(PlayPresentationTest, ThePauseBetweenPlaysFollowsTheSpectatorPictureAndManualEntry) {
  ProgramSettings.PbpPauseBetweenPlays = 3;
  EXPECT_EQ(PauseBetweenPlaysMs(), 180);
  GameWindow.GameFormShown = true;
  GameForm.At("SpectatorPicture").Visible = true;
  EXPECT_EQ(PauseBetweenPlaysMs(), 330);
  ManualEntry.ManualEntryOn = 1;
  EXPECT_EQ(PauseBetweenPlaysMs(), 0);
}

TEST_F(PlayPresentationTest, AnInstantPlayKeepsTheRecordsAndShowsNothing) {
  ProgramSettings.GameActionSoundOn = 1;
  RecordingSound* sound = HeadlessSound();
  sound->calls.clear();
  NewPlay(22);
  // A marker text: an instant play must not work out a result text over it, while a shown play
  // does store one.
  Game.PlayResultText[1] = "kept";
  Game.CoverageType = "ZONE";
  test::ScriptedDiceScope gameDice;  // the presentation never draws from the game's dice
  Present(true);
  EXPECT_EQ(Game.PlayCount, 1);
  EXPECT_EQ(NarrationHistoryLine(1, 22), " P1 L22");
  EXPECT_EQ(Game.PlayResultText[1], "kept");
  EXPECT_TRUE(sound->calls.empty());
  EXPECT_EQ(Game.NarrationLineIndex, 0);  // no line was shown
  // The coverage is filed under the defending side, which SetUp made side 2.
  EXPECT_EQ(Game.SideCoverageType[2], "ZONE");
  const FilmPlayRecord* film = CurrentFilmRecord();
  ASSERT_NE(film, nullptr);
  EXPECT_EQ(film->LineCount, 22);
  // The film takes the text as composed, blanks included, unlike the history entry checked above.
  EXPECT_EQ(film->Lines[1], "P1 L1   ");
  EXPECT_EQ(film->PlayKind, 1);
  EXPECT_EQ(Game.ReviewedPlay, 1);
  EXPECT_EQ(PlayPresentation.ShownPlayNumber, 1);
}

TEST_F(PlayPresentationTest, TheFilmRecordTakesThePlayLogTextsAndTheDownOnlyForAScrimmagePlay) {
  NewPlay(3);
  BoxTextLine& entry = CurrentPlayLogEntry();
  // "---" marks a text that is not a call. For the personnel and the front it leaves the film
  // field empty; for the defence call the mark is cut off and the words after it are kept.
  entry.Personnel = "---";
  entry.OffenseCall = "Sweep Left";
  entry.Front = "---";
  entry.DefenseCall = "---Timeout Defense";
  Game.OffenseFormation = 4;
  Game.DefenseFormation = 7;
  // Set to 2 while OffenseSide is 1, so the film record shows that it takes the side from the snap
  // and not from the current offence.
  Game.SnapOffenseSide = 2;
  Game.PlayboxState = "OFFENSE";
  Game.CurrentDown = 3;
  Game.YardsToGo = 6;
  Present(true);
  const FilmPlayRecord* film = CurrentFilmRecord();
  ASSERT_NE(film, nullptr);
  EXPECT_EQ(film->OffensePersonnel, "");
  EXPECT_EQ(film->OffenseCallText, "Sweep Left");
  EXPECT_EQ(film->DefenseFormationCode, "");
  EXPECT_EQ(film->DefenseCallText, "Timeout Defense");
  EXPECT_EQ(film->OffenseFormation, 4);
  EXPECT_EQ(film->DefenseFormation, 7);
  EXPECT_EQ(film->OffenseSide, 2);
  EXPECT_EQ(film->Down, 3);
  EXPECT_EQ(film->YardsToGo, 6);

  NewPlay(3, 3);
  Game.PlayboxState = "PUNT";
  Game.PlayCategory = 3;
  Game.CurrentDown = 4;
  // 9 is no possible down, so finding it unchanged after the presentation proves that the kick did
  // not write the current down, 4, over it.
  CurrentFilmRecord()->Down = 9;
  Present(true);
  EXPECT_EQ(CurrentFilmRecord()->Down, 9);  // a kick leaves the opened record's situation
}

// Each log text goes to the film cut at its field's width (a "---" call at the width of what
// follows the mark); the teams go by their trimmed location names.
TEST_F(PlayPresentationTest, TheFilmRecordCutsEachTextAtItsWidth) {
  // Blanks on both sides, so the trim is checked at the front and at the end.
  League.SlotTeam[1].LocationName = "  Avalon   ";
  League.SlotTeam[2].LocationName = "Brixton";
  const std::string longText = "abcdefghijklmnopqrstuvwxyz";
  // The widths are 3 for the personnel, 7 for the front and 21 for a call. A marked defence call
  // is left with 21 - 3 = 18 letters, so the alphabet ends at "r" and not at "u". In the last row
  // "----" is not the mark itself, so the personnel field keeps its first three dashes.
  const struct {
    std::string personnel, front, defense;
    std::string wantPersonnel, wantFront, wantDefense;
  } cases[] = {
      {longText, longText, longText, "abc", "abcdefg", "abcdefghijklmnopqrstu"},
      {"2W", "4-3", "Pass", "2W", "4-3", "Pass"},
      {"---", "--- ZM", "---" + longText, "", "", "abcdefghijklmnopqr"},
      {"----", "---", "---", "---", "", ""},
  };
  for (const auto& c : cases) {
    NewPlay(2);
    BoxTextLine& entry = CurrentPlayLogEntry();
    entry.Personnel = c.personnel;
    entry.OffenseCall = longText;
    entry.Front = c.front;
    entry.DefenseCall = c.defense;
    Present(true);
    const FilmPlayRecord* film = CurrentFilmRecord();
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(film->OffensePersonnel, c.wantPersonnel) << c.personnel;
    EXPECT_EQ(film->OffenseCallText, "abcdefghijklmnopqrstu");
    EXPECT_EQ(film->DefenseFormationCode, c.wantFront) << c.front;
    EXPECT_EQ(film->DefenseCallText, c.wantDefense) << c.defense;
    EXPECT_EQ(film->TeamLocationNames[1], "Avalon");
    EXPECT_EQ(film->TeamLocationNames[2], "Brixton");
  }
}

TEST_F(PlayPresentationTest, TheSnapPlayersAreTakenForARunOrPassOnly) {
  Game.OffenseFormation = 2;
  Game.DefenseFormation = 3;
  // The lineups are indexed by side, formation and slot. The numbers 17 and 44 sit only in the
  // formations set above, so reading a different side or formation would not find them.
  League.OffenseLineups[1][2][1] = 17;
  League.DefenseLineups[2][3][11] = 44;
  NewPlay(2);
  Present(true);
  EXPECT_EQ(PlayPresentation.SnapOffenseFormation, 2);
  EXPECT_EQ(PlayPresentation.SnapOffensePlayers[1], 17);
  EXPECT_EQ(PlayPresentation.SnapDefensePlayers[11], 44);
  Game.PlayCategory = 3;
  // Changed for the punt so that the 2 still found afterwards must come from the earlier run.
  Game.OffenseFormation = 5;
  NewPlay(2, 3);
  Present(true);
  EXPECT_EQ(PlayPresentation.SnapOffenseFormation, 2);
}

// Two plays are recorded first so that the reviewed play is not the latest one; a review that
// recorded itself would then show up as a change to play 2.
TEST_F(PlayPresentationTest, AReviewShowsThePastPlayWithoutRecordingOrSound) {
  NewPlay(4);
  Present(false);
  NewPlay(5);
  Present(false);
  ASSERT_EQ(Game.PlayCount, 2);
  ProgramSettings.GameActionSoundOn = 1;
  Narration.NarrationLineSound[1] = 8;
  RecordingSound* sound = HeadlessSound();
  sound->calls.clear();
  const std::string latestResult = Game.PlayResultText[2];
  Game.ReviewingPastPlay = "Y";
  Game.ReviewedPlay = 1;
  // Shows the reviewed play from its first line. The review takes its texts from the history, as
  // the narration lines still hold play 2 at this point.
  Narration.NarrationFirstLine = 1;
  Present(false);
  EXPECT_EQ(Game.PlayCount, 2);
  EXPECT_EQ(PlayPresentation.ShownPlayNumber, 1);
  EXPECT_EQ(NarrationHistoryLine(2, 1), " P2 L1");  // nothing rewritten
  EXPECT_EQ(Game.PlayResultText[2], latestResult);
  EXPECT_TRUE(sound->calls.empty());
  // The presentation ends the review by itself, so the next call shows and records a play as
  // usual.
  EXPECT_EQ(Game.ReviewingPastPlay, "N");
  EXPECT_EQ(NarrationBox().Labels[0].Caption, " P1 L1");  // the reviewed play's first line
}

// The kind picks which field is read. A run or a pass looks at the pass result and otherwise gives
// the yards, a punt gives its code or the return yards, a field goal and a try give their own
// text, and a kickoff gives the yards. Kind 0 has no text of its own and hands back the one passed
// in, "old".
TEST_F(PlayPresentationTest, ThePlayResultTextFollowsTheKind) {
  const struct {
    int kind;
    std::string call, pass, kickCode, fieldGoal, tryChoice;
    int yards, returnYards;
    std::string expected;
  } cases[] = {
      {1, "SWEEP", "", "", "", "", 7, 0, "7"},
      {1, "SCRAMBLE", "I", "", "", "", 0, 0, " Int"},
      {2, "PASS", "I", "", "", "", 0, 0, " Int"},
      {2, "PASS", "X", "", "", "", 0, 0, " Inc"},
      {2, "PASS", "K", "", "", "", -7, 0, "-7 Sack"},
      {2, "PASS", "C", "", "", "", 12, 0, "12"},
      {3, "PUNT", "", "TB", "", "", 0, 0, " Tb"},
      {3, "PUNT", "", "OB", "", "", 0, 0, " Ob"},
      {3, "PUNT", "", "BK", "", "", 0, 0, " Bk"},
      {3, "PUNT", "", "RT", "", "", 0, 11, "11"},
      {4, "FG", "", "", "GOOD", "", 0, 0, "GOOD"},
      {5, "KICKOFF", "", "", "", "", 23, 0, "23"},
      {6, "TRY", "", "", "", "TRYONE", 0, 0, "TRYONE"},
      {0, "NO-PLAY", "", "", "", "", 0, 0, "old"},
  };
  // Every field is set again for each row, because a code left from the row before could otherwise
  // decide the next text.
  for (const auto& c : cases) {
    Game.OffensePlayCall = c.call;
    Game.PassResult = c.pass;
    Game.KickResultCode = c.kickCode;
    Game.FieldGoalResult = c.fieldGoal;
    Game.TryChoice = c.tryChoice;
    // For the sack the yards are -7 and go before the word, giving "-7 Sack"; an interception or
    // an incompletion leaves the number out and keeps only the blank and the word.
    Game.YardsGained = static_cast<int16_t>(c.yards);
    Game.KickReturnYards = static_cast<int16_t>(c.returnYards);
    EXPECT_EQ(PlayResultTextFor(c.kind, "old"), c.expected) << c.kind << " " << c.call;
  }
}

TEST_F(PlayPresentationTest, AShownSackStoresItsResultTextUnderThePlay) {
  NewPlay(3, 2);
  Game.PlayCategory = 2;
  Game.PassResult = "K";
  Game.YardsGained = -7;
  Present(false);
  // The text is filed under play 1, the number the play gets during this same presentation.
  EXPECT_EQ(Game.PlayResultText[1], "-7 Sack");
}

TEST_F(PlayPresentationTest, AKickoffWithoutReturnGivesTheMiddleHashAndARunEndsTheFakePuntWatch) {
  // Both speeds run one after the other on the same state, so each block sets the hash, the
  // kickoff flag and the watch it depends on before presenting.
  for (bool instant : {true, false}) {
    NewPlay(2, 5);
    Game.PlayCategory = 5;
    Game.KickoffNoReturn = "Y";
    Game.NextBallHash = "L+";
    Present(instant);
    EXPECT_EQ(Game.NextBallHash, "M") << instant;

    NewPlay(2, 1);
    Game.PlayCategory = 1;
    Game.KickoffNoReturn = "N";
    Game.NextBallHash = "R";
    Game.WatchFakePunt = "Y";
    Present(instant);
    EXPECT_EQ(Game.WatchFakePunt, "N") << instant;
    EXPECT_EQ(Game.NextBallHash, "R") << instant;  // the play routine's hash stands

    NewPlay(2, 3);
    Game.PlayCategory = 3;
    Game.WatchFakePunt = "Y";
    Present(instant);
    EXPECT_EQ(Game.WatchFakePunt, "Y") << instant;  // a punt keeps it
  }
}

TEST_F(PlayPresentationTest, LinesAfterTheSnapGetABlockSoundFromTheDisplayDice) {
  NewPlay(6);
  Narration.NarrationLineSound[2] = 11;  // the snap
  Narration.NarrationLineSound[4] = 8;
  Narration.NarrationLineCrowdCue[5] = 60;
  test::ScriptedDiceScope gameDice;
  // Sounds are drawn from a second set of dice. The game's own dice are scripted with nothing, so
  // drawing from them here would fail the test and, in a game, would shift the results that
  // follow.
  test::ScriptedPresentationDiceScope dice;
  dice->ExpectRoll(2, 1).ExpectRoll(2, 2);  // lines 3 and 6
  Game.InstantGame = "Y";
  ShowPlayByPlay();
  // An instant game keeps the codes it drew until the next play is composed.
  EXPECT_EQ(Narration.NarrationLineSound[3], 2);
  EXPECT_EQ(Narration.NarrationLineSound[6], 3);
  EXPECT_EQ(Narration.NarrationLineSound[1], 0);
  EXPECT_EQ(Narration.NarrationLineSound[5], 0);
}

TEST_F(PlayPresentationTest, AShownPlayClearsTheLineSoundsAndLeavesTheClosingState) {
  NewPlay(3);
  // The sound, volume, flag line and direct snap slot are all given values first, so the zeros
  // checked below must come from the presentation clearing them.
  Narration.NarrationLineSound[1] = 8;
  Narration.NarrationLineVolume[1] = 0.5;
  Narration.FlagNarrationLine = 2;
  Game.PreSnapFoul = "Y";
  Game.DirectSnapSlot = 4;
  Present(false);
  EXPECT_EQ(Narration.NarrationLineSound[1], 0);
  EXPECT_EQ(Narration.NarrationLineVolume[1], 0);
  EXPECT_EQ(Narration.NarrationLines[1], "P1 L1   ");  // texts stay
  EXPECT_EQ(Narration.FlagNarrationLine, 0);
  EXPECT_EQ(Game.VideoRunning, 0);
  EXPECT_EQ(Game.DirectSnapSlot, 0);
  EXPECT_TRUE(NarrationBox().WindowEnabled);
}

TEST_F(PlayPresentationTest, ACallDuringAPresentationChangesNothing) {
  NewPlay(3);
  // Imitates a call that arrives while a play is still being shown, for example from an event
  // handled during a pause. The call has to return before it counts or records anything.
  PlayPresentation.Presenting = true;
  Present(false);
  EXPECT_EQ(Game.PlayCount, 0);
  EXPECT_TRUE(Game.NarrationHistory.empty());
  PlayPresentation.Presenting = false;
  Present(false);
  EXPECT_EQ(Game.PlayCount, 1);
  // The flag is dropped again at the end; if it stayed set, each later play would be ignored.
  EXPECT_FALSE(PlayPresentation.Presenting);
}

TEST_F(PlayPresentationTest, TheHeaderTellsTheDefensesSetUp) {
  Formations.DefenseFormationNames[3] = "4-3 Basic";
  Game.DefenseFormation = 3;
  Game.PlayKindCode[1] = 2;
  Game.DefensiveCall = "PASS";
  Game.CoverageType = "MAN";
  // The header describes the coverage on the ball carrier's slot, so this selects the depth entry
  // for slot 2 set on the next line.
  Game.BallCarrierSlot = 2;
  Game.ReceiverCoverageDepth[2] = "TIGHT";
  Game.RunSupport = "IN";
  Game.BlitzerCount = 2;
  Game.PlayCount = 1;
  PlayPresentation.ShownPlayNumber = 1;
  DefenseCallCaption();
  // Built from left to right: formation name, quoted call, depth word, coverage letter (M for
  // man), run support and number of blitzers.
  EXPECT_EQ(NarrationBox().Header.Caption, " 4-3 Basic  'PASS' Tight-M/In  2 Bz");
  EXPECT_EQ(NarrationBox().Header.ForeColor, 0xFFFFFF);
  EXPECT_EQ(NarrationBox().Header.BackColor, 0);

  Game.BlitzerCount = 1;
  // NORMAL support adds no word, and a depth of "DEEP" adds none either. "CUSTOM" puts a C before
  // the coverage letter, and a KEY call is shown as 'BASIC' with the keyed runner's name behind
  // it.
  Game.RunSupport = "NORMAL";
  Game.ReceiverCoverageDepth[2] = "DEEP";  // four letters: no word
  Game.CoverageDepth = "CUSTOM";
  Game.DefensiveCall = "KEY";
  Game.KeyedRunner = 21;
  League.PlayerLastNames[1][21] = "Ruiz";
  DefenseCallCaption();
  EXPECT_EQ(NarrationBox().Header.Caption, " 4-3 Basic  'BASIC' /C-M Key:Ruiz1 Bz");

  // On a kneel-down the header stops after the formation name, although the call, coverage and
  // blitzers are still set.
  Game.OffensePlayCall = "QBKNEEL";
  DefenseCallCaption();
  EXPECT_EQ(NarrationBox().Header.Caption, " 4-3 Basic");
}

TEST_F(PlayPresentationTest, TheHeaderNamesKicksTriesReviewsAndTheFakePuntWatch) {
  // The rows settle which condition wins. A review comes before the kind, the fake punt watch
  // counts for a punt but not for a kickoff, and a broken kick's call renames a run but not a try
  // or a kickoff.
  const struct {
    int kind;
    std::string tryChoice, reviewing, watch, call, expected;
  } cases[] = {
      {3, "", "N", "N", "", " Punt"},
      {4, "", "N", "N", "", " Field Goal"},
      {5, "", "N", "Y", "", " Kick Off"},
      {6, "TRYONE", "N", "N", "", " Extra Point Attempt"},
      {1, "TRYTWO", "N", "N", "", " Extra Point Attempt"},
      {3, "", "N", "Y", "", " Watch-Fake"},
      {2, "", "Y", "N", "", " Replay.."},
      // A broken kick is run as a run and headed as the kick it was.
      {1, "", "N", "N", "FUMBLEPUNT-RUN", " Punt"},
      {1, "", "N", "N", "BADSNAP-HOLDERRUN", " Field Goal"},
      // The try and the kickoff after a touchdown scored on one still carry its call.
      {6, "G", "N", "N", "BADSNAP-HOLDERRUN", " Extra Point Attempt"},
      {6, "G", "N", "N", "FUMBLEPUNT", " Extra Point Attempt"},
      {5, "", "N", "N", "BADSNAP-KICKERRUN", " Kick Off"},
  };
  Game.PlayCount = 1;
  PlayPresentation.ShownPlayNumber = 1;
  for (const auto& c : cases) {
    Game.PlayKindCode[1] = c.kind;
    Game.TryChoice = c.tryChoice;
    Game.ReviewingPastPlay = c.reviewing;
    Game.WatchFakePunt = c.watch;
    Game.OffensePlayCall = c.call;
    DefenseCallCaption();
    EXPECT_EQ(NarrationBox().Header.Caption, c.expected) << c.kind << " " << c.call;
  }
}

TEST_F(PlayPresentationTest, AnInstantAndAShownPlayLeaveTheGameAlike) {
  // The same play presented at both speeds: the game's dice are never drawn, and what the
  // next snap, the statistics and the film read comes out the same.
  auto play = [this](bool instant) {
    // The reset also wipes what the fixture prepared, so SetUp has to follow it; the second run
    // then starts from the same state as the first.
    ResetProgramState();
    SetUp();
    Formations.DefenseFormationNames[3] = "4-3 Basic";
    Game.DefenseFormation = 3;
    Game.DefensiveCall = "PASS";
    Game.CoverageType = "ZONE";
    Game.WatchFakePunt = "Y";
    Game.NextBallHash = "L";
    NewPlay(12);
    Narration.NarrationLineSound[2] = 11;
    test::ScriptedDiceScope gameDice;  // any draw from the game's dice fails the test
    Present(instant);
    const FilmPlayRecord* film = CurrentFilmRecord();
    // An EXPECT does not stop the lambda, and an ASSERT cannot be used in one that returns a
    // value. The null checks in the tuple below keep a missing film from being read.
    EXPECT_NE(film, nullptr);
    return std::make_tuple(Game.PlayCount, Game.NextBallHash, Game.WatchFakePunt, Game.SideCoverageType[2],
                           film ? film->Lines[FilmLineCount] : "", film ? film->Lines[3] : "",
                           NarrationHistoryLine(1, 12));
  };
  const auto instant = play(true);
  const auto shown = play(false);
  EXPECT_EQ(instant, shown);
  EXPECT_EQ(std::get<4>(instant), "4-3 Basic 'PASS'   zone");  // line 20: the defence line
  EXPECT_EQ(std::get<2>(instant), "N");
}

TEST_F(PlayPresentationTest, AReviewAfterTwoPlaysShowsTheFirstUnderAReplayHeader) {
  NewPlay(3);
  Present(false);
  NewPlay(4);
  Present(false);
  // A copy, not a reference, so that the history can be compared with its own state from before
  // the review.
  const auto history = Game.NarrationHistory;
  Game.ReviewingPastPlay = "Y";
  Game.ReviewedPlay = 1;
  Narration.NarrationFirstLine = 1;
  Present(false);
  const NarrationBoxView& box = NarrationBox();
  EXPECT_EQ(box.Header.Caption, " Replay..");
  EXPECT_EQ(box.Header.ForeColor, 0xFFFFFF);
  EXPECT_EQ(box.Header.BackColor, 0);
  EXPECT_EQ(box.Labels[0].Caption, " P1 L1");
  EXPECT_EQ(box.Labels[2].Caption, " P1 L3");
  EXPECT_EQ(Game.NarrationHistory, history);
  EXPECT_EQ(Game.PlayCount, 2);
  EXPECT_EQ(Game.ReviewedPlay, 1);
  EXPECT_EQ(Game.ReviewingPastPlay, "N");
}

TEST_F(PlayPresentationTest, TheVideoNeverMovesTheNextHash) {
  LeagueRules.Hashmarks = 1;
  ProgramSettings.VideoChalkboardHorizontal = 1;
  // Stays at 1 through all three plays only if a play without a video leaves no recorded frames
  // behind, since countVideo would count a leftover recording a second time.
  int videos = 0;
  // The video's steps are recorded: a play with a recording had its video.
  auto countVideo = [&videos] { videos += Display.RecordedFrameCount > 0 ? 1 : 0; };
  // Moves the ball to 0.8 of the field's height on each frame, far from the "L" hash, so a hash
  // taken from the picture would not come out as "L".
  VideoHooks.FrameShown = [] {
    GameForm.At("Fball").Top = 0.8 * GameForm.At("FieldImage").Height;  // the ball ends low on the field
  };
  GameForm.At("FieldImage").Height = 6000;
  NewPlay(3, 2);
  Game.PlayCategory = 2;
  Game.PassResult = "C";
  Game.NextBallHash = "L";
  Present(false);
  countVideo();
  EXPECT_EQ(videos, 1);
  EXPECT_EQ(Game.NextBallHash, "L");
  // An instant game runs no video; manual entry neither.
  NewPlay(3, 2);
  Present(true);
  countVideo();
  ManualEntry.ManualEntryOn = 1;
  NewPlay(3, 2);
  Present(false);
  countVideo();
  EXPECT_EQ(videos, 1);
}

TEST_F(PlayPresentationTest, TheShownPlayFillsTheAnalysisPanelAndADelayEmptiesItsKind) {
  GameWindow.GameFormShown = true;
  GameForm.At("Grid").Width = 3000;
  GameForm.At("Grid").Height = 2280;
  NewPlay(3, 1);
  Game.PlayOffenseCallText[1] = "Sweep";
  Game.PlayResultText[1] = "";
  Game.YardsGained = 6;
  Present(false);
  EXPECT_EQ(PlayAnalysisPanel.Grid.Text(0, 0), " Average");
  EXPECT_EQ(PlayAnalysisPanel.Grid.Text(10, 1), "    6");
  EXPECT_EQ(GameForm.At("OffenseLabel").Caption, "Sweep");
  EXPECT_TRUE(PlayAnalysisPanel.ImpactGridVisible);

  NewPlay(3, 1);
  // A "Delay" call turns the play's kind from 1 to 0, and kind 0 empties the grid that the first
  // play filled.
  Game.PlayOffenseCallText[2] = "Delay";
  Present(false);
  EXPECT_EQ(Game.PlayKindCode[2], 0);
  EXPECT_EQ(PlayAnalysisPanel.Grid.Text(0, 0), "");
  EXPECT_FALSE(PlayAnalysisPanel.ImpactGridVisible);
}

TEST_F(PlayPresentationTest, ThePausesFollowTheCoachesTheVideoAndManualEntry) {
  ProgramSettings.PbpLineDelay = 5;
  ProgramSettings.PauseScrimmagePlays = 2;
  ProgramSettings.PauseSpecialPlays = 4;
  GameWindow.GameFormShown = true;
  // With a line delay of 5 each line waits 5000 / 14 = 357 ms and a human coach adds 5 x 40 = 200
  // ms before the first. The opening wait is 2 x 500 ms for scrimmage plays and 4 x 500 ms for
  // special ones. Manual entry has no waits, and with the video on the line waits are gone.
  const struct {
    std::string coach;
    int category;
    int manual, video;
    std::vector<int> pauses;
  } cases[] = {
      // before the lines (half seconds), before the first line (x 40 ms), each line's own
      // pause (5 / 14 s), between plays
      {"H", 1, 0, 0, {1000, 200, 357, 357, 180}},
      {"C", 1, 0, 0, {1000, 357, 357, 180}},
      {"H", 5, 0, 0, {2000, 200, 357, 357, 180}},
      {"H", 1, 1, 0, {}},
      // the video's own pause after the snap (250), then the closing pause: video frame
      // delay 0 x 30
      {"C", 1, 0, 1, {1000, 250, 180, 0}},
  };
  for (const auto& c : cases) {
    Session.CoachType[1] = c.coach;
    Game.PlayCategory = c.category;
    ManualEntry.ManualEntryOn = c.manual;
    ProgramSettings.VideoChalkboardHorizontal = static_cast<uint8_t>(c.video);
    NewPlay(2, c.category == 5 ? 5 : 1);
    // Created inside the loop, so each case starts with an empty list and the old service is back
    // before the next one.
    RecordingEventsScope events;
    Present(false);
    EXPECT_EQ(events->pauses, c.pauses) << c.coach << " " << c.category << " " << c.manual << " " << c.video;
  }
}

TEST_F(PlayPresentationTest, TheHostWaitsForTheClientAndEndsInternetPlayWhenItStaysSilent) {
  // A client on the host's socket; the session clock moves a second each time it is read.
  int64_t now = 0;
  const auto host = [this, &now] {
    ResetProgramState();
    SetUp();
    ShowHostWindow();
    FakePeerSocket* sock = HeadlessPeers()->Last();
    sock->Call();
    HostAccept();
    // Drops what was sent while the connection was set up, so that the one message counted later
    // is the play itself.
    sock->sent.clear();
    Game.InternetHostTeamSide = 1;
    Game.InternetClientTeamSide = 2;
    now = 0;
    // Time moves only when it is read. A wait of many seconds therefore ends after as many reads,
    // and now ends up as the number of milliseconds the host believes it waited.
    InternetSession.Clock = [&now] { return now += 1000; };
    return sock;
  };
  {
    // The client answers at once: no note, and the game goes on hosted.
    FakePeerSocket* sock = host();
    RecordingEventsScope events;
    // The host handles events while it waits, so the answer is given from there. Both marks are
    // set, because receiving the play and having shown it are waited for separately.
    events->onEvents = [] {
      PlayPresentation.PeerReceivedPlayByPlay = 1;
      PlayPresentation.PeerViewedPlayByPlay = 1;
    };
    NewPlay(2);
    Present(false);
    ASSERT_EQ(sock->sent.size(), 1u);
    EXPECT_EQ(sock->sent[0].substr(0, 10), "PLAYBYPLAY");
    EXPECT_TRUE(InternetSession.Notes.empty());
    EXPECT_EQ(Game.InternetHostActive, "Y");
    EXPECT_TRUE(NarrationBox().WindowEnabled);
  }
  // The upper bound allows 3000 ms, three clock reads, on top of the limit. In the second row the
  // play is received but never viewed, so only the second wait runs out.
  const struct {
    bool receives, connected;
    std::string failure;
    int64_t least, most;
  } cases[] = {
      {false, true, "received the play", PeerReceivedWaitMs, PeerReceivedWaitMs + 3000},
      {true, true, "has shown the play", PeerViewedWaitMs, PeerViewedWaitMs + 3000},
      {false, false, "received the play", 0, 3000},  // a closed connection ends the wait at once
  };
  for (const auto& c : cases) {
    FakePeerSocket* sock = host();
    if (!c.connected) sock->PeerCloses();
    Game.InternetHostActive = "Y";  // the close is not noticed before the play
    RecordingEventsScope events;
    if (c.receives) events->onEvents = [] { PlayPresentation.PeerReceivedPlayByPlay = 1; };
    NewPlay(2);
    Present(false);
    // The user is told once, internet play is over and the game can go on.
    ASSERT_EQ(InternetSession.Notes.size(), 1u) << c.failure;
    EXPECT_NE(InternetSession.Notes.front().find("did not confirm that it " + c.failure), std::string::npos);
    EXPECT_EQ(PlayPresentation.LastPeerWaitFailure, c.failure);
    if (c.connected) EXPECT_EQ(Game.InternetHostActive, "N") << c.failure;
    EXPECT_TRUE(NarrationBox().WindowEnabled);
    EXPECT_GE(now, c.least) << c.failure;
    EXPECT_LE(now, c.most) << c.failure;
  }
}

TEST_F(PlayPresentationTest, TheClientTellsTheHostItHasShownThePlayAndNeverCountsIt) {
  Game.InternetClientActive = "Y";
  Game.InternetClientTeamSide = 2;
  // Seven plays are already counted, so the composed play is number 8; the client leaves the count
  // at 7 because it only shows the play.
  Game.PlayCount = 7;
  NewPlay(2);
  InternetLink.Sent.clear();
  Present(false);
  EXPECT_EQ(Game.PlayCount, 7);
  ASSERT_EQ(InternetLink.Sent.size(), 1u);
  EXPECT_EQ(InternetLink.Sent[0].first, ClientSocketRoute);
  // The trailing blanks are part of the message and are compared as well.
  EXPECT_EQ(InternetLink.Sent[0].second, "CLIENT-VIEWED-PBP   ");
  EXPECT_FALSE(NarrationBox().WindowEnabled);  // until the host's next message
}

TEST_F(PlayPresentationTest, ManualEntryClearsTheAnalysisOfThePlayAboutToBeCounted) {
  ManualEntry.ManualEntryOn = 1;
  Game.PlayAnalysisRunAverage[1] = 4;
  Game.PlayAnalysisCompletionPct[1] = 55;
  Game.PlayAnalysisFieldGoalPct[1] = 80;
  Game.PlayAnalysisGainDiff[1] = 3;  // the defence's impact is kept
  Game.SafetyScored = "Y";
  // SafetyScored was set to "Y" above, so an item other than the first has to take it back to "N".
  ManualEntry.MECombo[20] = 1;  // an item beyond the first: no safety
  NewPlay(2, 0);  // a kind without a result text of its own
  Present(false);
  // The play's lines are the manual account, closed by its tag.
  EXPECT_EQ(Narration.NarrationLines[Narration.NarrationLineCount], "[ME]");
  EXPECT_EQ(Game.PlayAnalysisRunAverage[1], 0);
  EXPECT_EQ(Game.PlayAnalysisCompletionPct[1], 0);
  EXPECT_EQ(Game.PlayAnalysisFieldGoalPct[1], 0);
  EXPECT_EQ(Game.PlayAnalysisGainDiff[1], 3);
  EXPECT_EQ(Game.SafetyScored, "N");
  EXPECT_EQ(Game.PlayResultText[1], "0");
  EXPECT_EQ(GameForm.At("PbpLabel", 0).FontName, "Consolas");
  ManualEntry.ManualEntryOn = 0;
  NewPlay(2);
  Present(false);
  // The font follows the mode on each play, so it returns to Arial with the first play after
  // manual entry is switched off.
  EXPECT_EQ(GameForm.At("PbpLabel", 0).FontName, "Arial");
  // With the mode off the engine's own lines stay.
  EXPECT_NE(Narration.NarrationLines[Narration.NarrationLineCount], "[ME]");
}

TEST_F(PlayPresentationTest, TheCoverReadsViewingPlayWhileThePlayIsShownAndIsTakenAwayAfter) {
  GameWindow.GameFormShown = true;
  ProgramSettings.PauseScrimmagePlays = 1;
  RecordingEventsScope events;
  NewPlay(2);
  // Made visible after the play is composed, so finding it hidden shows that the presentation
  // covered it.
  GameForm.At("DefenseFrame").Visible = true;
  Present(false);
  // The caption stays readable after the cover is gone, so the text can be checked even though the
  // picture is hidden again.
  EXPECT_EQ(GameForm.At("HideLabel").Caption, " Viewing Play.. ");
  EXPECT_FALSE(GameForm.At("DefenseFrame").Visible);
  EXPECT_FALSE(GameForm.At("HidePicture").Visible);  // taken away at the end
  EXPECT_FALSE(NarrationBox().Hourglass);
  ASSERT_FALSE(events->pauses.empty());
  // One half second from PauseScrimmagePlays = 1, and it is the first wait, before any line.
  EXPECT_EQ(events->pauses.front(), 500);
}

}  // namespace
}  // namespace gv
