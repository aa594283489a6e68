// The unattended run of the scheduled-games window without a screen: the order of the marked
// games, the marking and stopping commands, the highlight-pause commands and whole instant
// games of the fixture league posted into its schedule.
#include <filesystem>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "coaching/SequencerServices.h"
#include "coaching/SnapSequencer.h"
#include "engine/GameUi.h"
#include "mainwindow/SetupWindowActions.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "stats/FinishGame.h"

#include "display/sideviews/NowPlayingBox.h"
#include "engine/GameState.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "season/AutoplayLayout.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "SeasonTestLeague.h"

namespace gv {
namespace {

using test::AddGame;
using test::Messages;

// Searches the whole message log for an exact text, so the message need not be the last one given.
bool Shown(const std::string& text) {
  for (const auto& m : Messages().log)
    if (m.text == text) return true;
  return false;
}

// Works on a small written league of sixteen teams, enough for games that share no team. Nothing
// is played here: these tests look at marks, flags and messages.
class AutoplayOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<test::SeasonTeam> teams;
    for (int t = 1; t <= 16; ++t) teams.push_back({t, "Team " + std::to_string(100 + t)});
    test::WriteSeasonLeague(teams);
    LoadAutoplaySked();
  }
  // The marked games in the order the run takes them.
  static std::vector<long> RunOrder() {
    // Takes the next marked game until 0 says none is left. Each one has to be set to "P" in
    // between, or NextAutoplayGame() would return the same game forever.
    std::vector<long> order;
    for (long g = NextAutoplayGame(); g != 0; g = NextAutoplayGame()) {
      order.push_back(g);
      Schedule.ScheduleGames[g].Status = "P";
    }
    return order;
  }
};

TEST_F(AutoplayOrder, KeysFollowTheFootballWeekAndTheHomeTimeZone) {
  League.TeamMiscRecords[2].TimeZone = 0;
  League.TeamMiscRecords[4].TimeZone = 3;
  League.TeamMiscRecords[6].TimeZone = 0;
  // Added first although it must come out last, so that the order cannot come from the index
  // alone.
  const long monday = AddGame(3, 1, 2, "N", 2);
  const long saturday = AddGame(3, 3, 4, "N", 7);
  const long none = AddGame(3, 5, 6, "N", 0);
  // The key is week * 100000 + day rank * 100 + the home team's time zone. Saturday ranks 3, a
  // game without a day 4 and Monday 5, so week 3 on Saturday in zone 3 gives 300000 + 300 + 3 =
  // 300303. Monday thus closes the week instead of opening it.
  EXPECT_EQ(AutoplayGameKey(saturday), 300303);
  EXPECT_EQ(AutoplayGameKey(none), 300400);
  EXPECT_EQ(AutoplayGameKey(monday), 300500);
  EXPECT_EQ(RunOrder(), (std::vector<long>{saturday, none, monday}));
}

TEST_F(AutoplayOrder, OnOneDayTheEasternHomeGameGoesFirstThenTheLowerIndex) {
  League.TeamMiscRecords[8].TimeZone = 1;
  League.TeamMiscRecords[10].TimeZone = 0;
  League.TeamMiscRecords[12].TimeZone = 0;
  // Has the lowest index of the three Sunday games and still goes last, since its home team's zone
  // is 1 and the others' is 0. The two games in zone 0 then go by index.
  const long central = AddGame(2, 7, 8, "N", 1);
  const long eastern = AddGame(2, 9, 10, "N", 1);
  const long easternLater = AddGame(2, 11, 12, "N", 1);
  const long thursday = AddGame(2, 13, 14, "N", 5);
  const long weekOne = AddGame(1, 15, 16, "N", 4);
  // Not marked "N", so it must be missing from the order even though it is in the earliest week.
  AddGame(1, 1, 3, "U", 1);
  EXPECT_EQ(RunOrder(), (std::vector<long>{weekOne, thursday, eastern, easternLater, central}));
}

TEST_F(AutoplayOrder, PlayWeekAsksAboutEarlierUnplayedGamesAndNoMarksNothing) {
  AddGame(2, 1, 2, "U");
  AddGame(3, 3, 4, "U");
  Game.CurrentScheduleWeek = 3;
  DisplaySked();
  // The answer has to be queued before the command, which asks its question while it runs.
  Messages().answers.push_back(MsgAnswer::No);
  PlayAutoplayWeek();
  ASSERT_FALSE(Messages().log.empty());
  EXPECT_EQ(Messages().log.back().text, "There are unplayed games prior to week 3. Continue?");
  EXPECT_EQ(Messages().log.back().title, "Continue?");
  EXPECT_EQ(Messages().log.back().buttons, MsgButtons::YesNo);
  // The refusal must leave the games of week 3 unmarked as well as the earlier one.
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) EXPECT_EQ(Schedule.ScheduleGames[i].Status, "U");
  EXPECT_EQ(Session.GameSessionActive, "N");
}

TEST_F(AutoplayOrder, AStepWithNothingMarkedSaysSoAndEndsTheSession) {
  // The only game is already played, so the step finds nothing to start.
  AddGame(1, 1, 2, "P");
  PlayGamesSelected();
  EXPECT_TRUE(Shown("No games are marked to play"));
  EXPECT_EQ(Session.GameSessionActive, "N") << "the menus must work again";
  EXPECT_FALSE(AutoplayMenusOpen() == false);
}

// The fourth quarter has just ended at 21-14. With no tie there is no more football to join, so
// the command must leave the pause, the down and the windows as they were.
TEST_F(AutoplayOrder, JoinInADecidedFourthQuarterPauseOnlyBeeps) {
  Game.GameQuarter = 4;
  Game.QuarterJustEnded = 1;
  Game.TeamScore[1] = 21;
  Game.TeamScore[2] = 14;
  Game.CurrentDown = 2;
  NowPlayingBox.HighlightPauseOn = 1;
  // The counter runs on over time, so only the difference made by this one command is checked.
  const int beeps = HeadlessSound()->beeps;
  JoinAutoplayGame();
  EXPECT_EQ(HeadlessSound()->beeps, beeps + 1);
  EXPECT_EQ(Game.JoinedAutoplayGame, 0);
  EXPECT_EQ(Game.CurrentDown, 2);
  EXPECT_EQ(NowPlayingBox.HighlightPauseOn, 1);
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

TEST_F(AutoplayOrder, ExitAbandonsTheGameUnmarksItAndHidesTheWindow) {
  const long game = AddGame(1, 1, 2, "N");
  // Marked but never begun: leaving the window must unmark the waiting games too, not just the
  // selected one.
  AddGame(2, 3, 4, "N");
  Game.SelectedScheduleGame = static_cast<int32_t>(game);
  NowPlayingBox.HighlightPauseOn = 1;
  ExitAutoplayGame();
  EXPECT_EQ(Game.AutoplayExitRequested, 1);
  EXPECT_EQ(NowPlayingBox.HighlightPauseOn, 0);
  EXPECT_TRUE(Season.WindowHidden);
  EXPECT_EQ(Session.AutoplayChainStopped, "Y");
  // The step timer does nothing while the game is abandoned.
  AutoplayStepTimerTick();
  EXPECT_EQ(Game.AutoplayExitRequested, 1);
  // Emptied in memory first, so the two games checked below can only have come from the schedule
  // file. This shows that the unmarking was saved.
  Schedule.ScheduleGameCount = 0;
  LoadSchedule();
  ASSERT_EQ(Schedule.ScheduleGameCount, 2);
  for (long i = 1; i <= 2; ++i) {
    EXPECT_EQ(Schedule.ScheduleGames[i].Status, "U");
    EXPECT_EQ(Trim(Schedule.ScheduleGames[i].FinalScore), "");
  }
}

TEST_F(AutoplayOrder, PauseCommandsEndTheHaltTheirOwnWay) {
  struct Case {
    void (*command)();
    int next, finish;
  };
  // Finish has to stay last, because the check after the loop uses the request it leaves behind.
  for (const Case c : {Case{ContinueAutoplayGame, 0, 0}, Case{NextAutoplayPlay, 1, 0}, Case{FinishAutoplayGame, 0, 1}}) {
    // Starts from a fresh state each time, or a request made by the previous command would still
    // be set and spoil the next comparison.
    NowPlayingBox = NowPlayingBoxState{};
    NowPlayingBox.HighlightPauseOn = 1;
    // Stands for the grid being locked during a halt; whichever command ends the halt has to
    // unlock it.
    Season.ScheduleGridEnabled = false;
    c.command();
    EXPECT_EQ(NowPlayingBox.HighlightPauseOn, 0);
    EXPECT_EQ(NowPlayingBox.NextPlayRequested, c.next);
    EXPECT_EQ(NowPlayingBox.FinishGameRequested, c.finish);
    EXPECT_TRUE(Season.ScheduleGridEnabled);
  }
  // After Finish the step timer starts no step.
  Session.AutoplayNextPending = "Y";
  // The finish request is still on, so the tick must leave the pending step waiting rather than
  // start it.
  AutoplayStepTimerTick();
  EXPECT_EQ(Session.AutoplayNextPending, "Y");
}

TEST_F(AutoplayOrder, TheCountdownShowsTheSecondsLeftAndStopsOffTheLiveTab) {
  NowPlayingBox.HighlightPauseOn = 1;
  NowPlayingBox.ResumeCountdownActive = 1;
  NowPlayingBox.CountdownSeconds = 2;
  ProgramSettings.AutoplayLeaderTab = 3;
  // True means the timer should go on. One tick takes the count from 2 to 1.
  EXPECT_TRUE(AutoplayCountdownTick());
  EXPECT_EQ(NowPlayingFrame.At("NowPlayingTimerLabel").Caption, ":01");
  ProgramSettings.AutoplayLeaderTab = 0;
  // This tick both brings the count to 0, which ends the halt and unlocks the grid, and finds the
  // tab changed, which stops the timer.
  EXPECT_FALSE(AutoplayCountdownTick()) << "off the Live tab the timer switches itself off";
  EXPECT_EQ(NowPlayingFrame.At("NowPlayingTimerLabel").Caption, ":00") << "the current tick still counts";
  EXPECT_EQ(NowPlayingBox.HighlightPauseOn, 0);
  EXPECT_TRUE(Season.ScheduleGridEnabled);
}

// ---- Whole instant games of the fixture league ----

class AutoplayGames : public ::testing::Test {
 protected:
  // Puts the fixture league on the disk, loads it and opens the window at week 1, whose games the
  // tests take from WeekGridGames. The instant speed lets a whole game run inside the timer's
  // steps.
  void SetUp() override {
    test::WriteFixtureLeague(4);
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    LoadSchedule();
    ASSERT_GT(Schedule.ScheduleGameCount, 0);
    ProgramSettings.ComputerGameSpeed = "INSTANT";
    LoadAutoplaySked();
    Game.CurrentScheduleWeek = 1;
    DisplaySked();
  }
  // Runs the step timer until the run waits no more (or a bound is reached).
  static int RunTimer() {
    int steps = 0;
    while (Session.AutoplayNextPending == "Y" && steps < 400) {
      AutoplayStepTimerTick();
      ++steps;
    }
    return steps;
  }
};

TEST_F(AutoplayGames, AutoOnAHumanGameMakesBothComputerPlaysItAndSaysNothing) {
  // The week's list is used from entry 1, so two entries are needed for one game. Box 0 on the
  // screen belongs to entry 1.
  ASSERT_GE(Schedule.WeekGridGames.size(), 2u);
  const long game = Schedule.WeekGridGames[1];
  ScheduleGame& g = Schedule.ScheduleGames[game];
  // Two human coaches, so the check that both become "C" cannot pass by chance.
  g.VisitorCoach = g.HomeCoach = "H";
  AutoAutoplayGameBox(0);
  RunTimer();
  const ScheduleGame& played = Schedule.ScheduleGames[game];
  EXPECT_EQ(played.VisitorCoach, "C");
  EXPECT_EQ(played.HomeCoach, "C");
  EXPECT_EQ(played.Status, "P");
  // The closing message belongs to longer runs; a single "Auto" game ends silently.
  EXPECT_FALSE(Shown("All requested games have been played."));
  EXPECT_EQ(Session.GameSessionActive, "N");
  // "Auto" must play just its own box, so no other game may have been posted.
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i)
    if (i != game) { EXPECT_NE(Schedule.ScheduleGames[i].Status, "P") << "game " << i; }
}

// "Play" on a game of two computer coaches hands it to the user and opens the set-up; "Cancel"
// there gives the game back to the computer, on the screen and in the schedule file.
TEST_F(AutoplayGames, CancellingTheSetUpOfAGamesPlayLeavesItsComputerCoaches) {
  ASSERT_GE(Schedule.WeekGridGames.size(), 2u);
  const long game = Schedule.WeekGridGames[1];
  Schedule.ScheduleGames[game].VisitorCoach = Schedule.ScheduleGames[game].HomeCoach = "C";
  // Saved so that the file starts with the computer coaches too; the reload at the end is compared
  // with this state.
  ASSERT_TRUE(SaveSchedule());
  int opened = 0;
  // Replaces the set-up window with one that counts its opening and cancels at once, as a user
  // would.
  RegisterWindow("GAMESETUP", {[&opened] {
                                 ++opened;
                                 GameSetupCancel();
                               },
                               nullptr});
  RunAutoplayCommand("GamePlayCommand", 0);
  // The registered function refers to the local counter, so it has to go before the test returns.
  ClearRegisteredWindows();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Schedule.ScheduleGames[game].VisitorCoach, "C");
  EXPECT_EQ(Schedule.ScheduleGames[game].HomeCoach, "C");
  EXPECT_NE(Schedule.ScheduleGames[game].Status, "P");
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(AutoplaySked.Controls.At("VisitorGameCoachCommand", 0).Caption, "C");
  EXPECT_EQ(AutoplaySked.Controls.At("HomeGameCoachCommand", 0).Caption, "C");
  // Reads the file back over the schedule in memory, so the last two checks are about what was
  // saved.
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGames[game].VisitorCoach, "C");
  EXPECT_EQ(Schedule.ScheduleGames[game].HomeCoach, "C");
}

// ---- One game at both speeds ----

// The game's dice, every draw kept in order: a roll as its range and value, a real as 0.
class KeptDice final : public DiceSource {
 public:
  // Passes on the generator's numbers unchanged, so keeping the draws has no effect on the game.
  explicit KeptDice(uint64_t seed) : generator_(seed) {}
  double Uniform() override {
    const double u = generator_.Uniform();
    // The range 0 marks a real number. Keeping the range with the value means that a 3 rolled out
    // of 6 and a 3 rolled out of 100 count as different draws.
    draws.emplace_back(0, u);
    return u;
  }
  int32_t Roll(int32_t n) override {
    const int32_t v = generator_.Roll(n);
    draws.emplace_back(n, v);
    return v;
  }
  std::vector<std::pair<int32_t, double>> draws;

 private:
  GeneratorDice generator_;
};

// A stand-in game window for a spectator: it presses "Ready!" and "Coin Toss" as a user would
// and lets the sequencer play on until the game is done.
class SpectatorUi final : public HeadlessGameUi {
 public:
  // Only notes which box is showing. The answer is given later from Press(), after SetPlaybox()
  // has returned, and not from inside the call that shows the box.
  void SetFbPlayCallingBox() override {
    HeadlessGameUi::SetFbPlayCallingBox();
    pending_ = Game.PlayboxState;
  }
  void Press() {
    // Copied and cleared before acting, because SetPlaybox() below can bring up the next box and
    // note it in pending_; clearing afterwards would lose that one.
    const std::string state = pending_;
    pending_.clear();
    if (state == "GAMESTART-1") {
      Game.PlayboxState = "GAMESTART-2";
      Game.OffenseSide = 2;
      Game.DefenseSide = 1;
      SetPlaybox();
    } else if (state == "GAMESTART-2") {
      Game.PlayboxState = "COINTOSS";
      SetPlaybox();
    } else if (state == "COINTOSS") {
      // The toss comes before the choice that depends on it, and the kickoff box is set up only
      // when both are settled.
      Sequencer.TossCoin();
      Sequencer.ResolveCoinTossChoice();
      Game.PlayboxState = "KICKOFF";
      RedrawField();
      SetPlaybox();
    }
  }

 private:
  std::string pending_;
};

// What one round leaves behind, gathered so that two rounds can be compared after the second has
// replaced the league of the first. The saved records are held as raw bytes.
struct PlayedGame {
  int visitor = 0, home = 0, snaps = 0;
  std::string scores, sked;
  std::vector<std::pair<int32_t, double>> draws;
  std::string status;
  int boxNumber = 0;
  int storedMarker = 0;
};

class AutoplayAtBothSpeeds : public AutoplayGames {
 protected:
  PlayedGame Play(const char* speed) {
    // A fresh program, as it starts: its settings and tables first. Each round plays on a
    // league written afresh, without the game the round before posted.
    ResetProgramState();
    InitializeProgramSettings();
    std::filesystem::remove_all(test::DriveC() / "tolvenmark-data/football/Seasons/Fixture League");
    // The framework has already run this once, but the reset and the deleted league folder undo
    // it, so the league is written and loaded again.
    SetUp();
    // Set after SetUp(), which chooses the instant speed itself.
    ProgramSettings.ComputerGameSpeed = speed;
    EndOfGameServices.ShowGameOver = [] {};
    PlayedGame result;
    // The original function is copied into the capture before the assignment replaces it, so the
    // wrapper counts a snap and then calls the real play rather than itself.
    Sequencer.RunScrimmagePlay = [&result, real = Sequencer.RunScrimmagePlay] {
      ++result.snaps;
      real();
    };
    // Both rounds start from the same seed, which is what makes their draws comparable.
    auto dice = std::make_shared<KeptDice>(77);
    SetDiceSource(dice);
    auto ui = std::make_shared<SpectatorUi>();
    RegisteredWindow setup;
    setup.ShowModal = [] {
      ActivateGameSetup();
      GameSetupOk();
    };
    RegisterWindow("GAMESETUP", setup);
    RegisteredWindow form;
    // Takes the place of the game window: it shows the play box and presses the button it asks for
    // until the game is done. The bound of 5000 keeps a stuck game from looping forever, and the
    // status check then reports it.
    form.ShowModal = [ui] {
      SetGameUi(ui);
      for (int calls = 0; Game.PlayboxState != "GAMEDONE" && calls < 5000; ++calls) {
        Game.SpectatorPaused = "N";
        SetPlaybox();
        ui->Press();
      }
      SetGameUi(nullptr);
    };
    RegisterWindow("GAMEFORM", form);

    const long game = Schedule.WeekGridGames[1];
    Schedule.ScheduleGames[game].VisitorCoach = Schedule.ScheduleGames[game].HomeCoach = "C";
    Schedule.ScheduleGames[game].Status = "N";
    Season.SingleAutoGame = 1;
    PlayGamesSelected();
    SetDiceSource(nullptr);
    result.visitor = Game.TeamScore[1];
    result.home = Game.TeamScore[2];
    result.draws = dice->draws;
    // A file that cannot be read becomes an empty text, which the test rejects, so two missing
    // files do not pass as equal.
    result.scores = ReadFileBytes(Folders.LeagueFolder + "SCORES").value_or("");
    const ScheduleGame& g = Schedule.ScheduleGames[game];
    result.status = g.Status;
    result.boxNumber = g.BoxNumber;
    // The game's record as saved, found by its teams and week.
    RecordFile sked(Folders.LeagueFolder + "SKED", ScheduleGame::RecordLength);
    for (long r = 1; r <= Schedule.ScheduleGameCount; ++r) {
      const std::vector<uint8_t> bytes = sked.Read(r);
      // The length is checked first because byte 217, which holds the marker, is read as well.
      // Bytes 1, 2 and 4 hold the week, the visitor and the home team.
      if (bytes.size() > 217 && bytes[1] == g.Week && bytes[2] == g.VisitorTeam && bytes[4] == g.HomeTeam) {
        result.sked.assign(bytes.begin(), bytes.end());
        result.storedMarker = bytes[217];
      }
    }
    UnregisterWindow("GAMESETUP");
    UnregisterWindow("GAMEFORM");
    return result;
  }
};

// The speed may change how a game is shown but not how it goes. One extra draw at either speed
// would shift those after it, so the dice are compared along with the score and the saved files.
TEST_F(AutoplayAtBothSpeeds, InstantAndRegularPlayTheSameGameAndPostTheSameRecords) {
  const PlayedGame instant = Play("INSTANT");
  const PlayedGame regular = Play("REGULAR");
  EXPECT_EQ(instant.status, "P");
  EXPECT_EQ(regular.status, "P");
  // Rules out two games that agree merely because both broke off early.
  EXPECT_GT(instant.snaps, 60);
  EXPECT_EQ(instant.visitor, regular.visitor);
  EXPECT_EQ(instant.home, regular.home);
  EXPECT_EQ(instant.snaps, regular.snaps);
  std::size_t first = 0;
  // Stops at the first draw that differs. Equal games reach the end of both lists together, and
  // otherwise the message tells where they part.
  while (first < instant.draws.size() && first < regular.draws.size() && instant.draws[first] == regular.draws[first])
    ++first;
  EXPECT_TRUE(first == instant.draws.size() && first == regular.draws.size())
      << "the draws part at " << first << " of " << instant.draws.size() << " / " << regular.draws.size();
  EXPECT_FALSE(instant.scores.empty());
  // Compared inside EXPECT_TRUE so that a failure prints a short message instead of two long
  // binary texts.
  EXPECT_TRUE(instant.scores == regular.scores) << "the SCORES records differ";
  ASSERT_FALSE(instant.sked.empty());
  EXPECT_TRUE(instant.sked == regular.sked) << "the SKED records differ";
  EXPECT_EQ(instant.storedMarker, 99);
  EXPECT_EQ(instant.sked[0], 'P');
  // The score is stored visitor first, as text inside the record, so 24 to 10 is searched for as
  // "24-10".
  const std::string score = std::to_string(instant.visitor) + "-" + std::to_string(instant.home);
  EXPECT_NE(instant.sked.find(score), std::string::npos) << score;
  ASSERT_GT(instant.boxNumber, 0);
  // The box score's file is named after the number in the schedule, so box 7 would be BOX7.BOX.
  EXPECT_TRUE(FileExists(Folders.LeagueFolder + "BOX" + std::to_string(instant.boxNumber) + ".BOX"));
}

}  // namespace
}  // namespace gv
