// The program's call tables as the start-up leaves them: every call of the game flow, the
// snap sequencer, the end of the game, the presentation and the display runs its real
// routine: none stands in for an owner any more.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "coaching/SequencerServices.h"
#include "session/DisplayState.h"
#include "display/sideviews/NowPlayingBox.h"
#include "engine/EngineHooks.h"
#include "coaching/PlayCallingServices.h"
#include "mainwindow/ProgramStart.h"
#include "narration/PlayPresentation.h"
#include "platform/Seams.h"
#include "session/GameEndServices.h"
#include "session/GameScreen.h"
#include "session/PeerMessages.h"
#include "stats/FinishGame.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using Call = std::pair<std::string, const std::function<void()>*>;

// Pairs a printable name with the address of each listed entry in the live tables, so the caller
// tests what a table holds at that moment. The element type admits std::function<void()> entries
// and nothing else; calls that return something are checked by hand in the first test. A new plain
// call is covered once it has its own row here.
std::vector<Call> ProgramCalls() {
  // These must stay references to the globals. The returned pointers outlive this function, so
  // binding to local copies would leave them dangling.
  const EngineHooks& e = Engine;
  const SequencerServices& s = Sequencer;
  const PlayCallingServices& c = PlayCalling;
  // The table name is part of each label because DisplayScoreboard occurs in both Engine and
  // DisplayHooks. The test below gathers labels in a set, where two equal ones would merge into
  // one.
  return {
      {"Engine.SetPlaybox", &e.SetPlaybox},
      {"Engine.StartGamePlaybox", &e.StartGamePlaybox},
      {"Engine.ClassifyDefenderPosition", &e.ClassifyDefenderPosition},
      {"Engine.UpdateFatigueMeters", &e.UpdateFatigueMeters},
      {"Engine.CheckZoomComplete", &e.CheckZoomComplete},
      {"Engine.PrepareScrimmageSnap", &e.PrepareScrimmageSnap},
      {"Engine.TakeDefenseTimeoutBeforeSnap", &e.TakeDefenseTimeoutBeforeSnap},
      {"Engine.TakeOffenseTimeoutBeforeSnap", &e.TakeOffenseTimeoutBeforeSnap},
      {"Engine.RecordPlayFormationNames", &e.RecordPlayFormationNames},
      {"Engine.SetupPrePlayMatchups", &e.SetupPrePlayMatchups},
      {"Engine.FindInterceptor", &e.FindInterceptor},
      {"Engine.FindSacker", &e.FindSacker},
      {"Engine.PickBigHoleBlocker", &e.PickBigHoleBlocker},
      {"Engine.PickBadRunBlocker", &e.PickBadRunBlocker},
      {"Engine.PickPassPlayBlocker", &e.PickPassPlayBlocker},
      {"Engine.PickTippedPassDefender", &e.PickTippedPassDefender},
      {"Engine.PickPassRushers", &e.PickPassRushers},
      {"Engine.FindPassDeflector", &e.FindPassDeflector},
      {"Engine.ResolveFumble", &e.ResolveFumble},
      {"Engine.ShowPlayByPlay", &e.ShowPlayByPlay},
      {"Engine.DisplayScoreboard", &e.DisplayScoreboard},
      {"Engine.AssignCoverageMatchups", &e.AssignCoverageMatchups},
      {"Engine.SetBaselineDefenseForAnalysis", &e.SetBaselineDefenseForAnalysis},
      {"Engine.RestoreDefenseCallAfterAnalysis", &e.RestoreDefenseCallAfterAnalysis},
      {"Engine.AddMilestoneLines", &e.AddMilestoneLines},
      {"Engine.CheckPlayInjuries", &e.CheckPlayInjuries},
      {"Engine.MarkBigPlayAndFlagLine", &e.MarkBigPlayAndFlagLine},
      {"Engine.BuildPlayPlayerNotes", &e.BuildPlayPlayerNotes},
      {"Engine.BuildNarratorSynopsis", &e.BuildNarratorSynopsis},
      {"Engine.CheckPlayPenalties", &e.CheckPlayPenalties},
      {"Engine.SetChallengeableCall", &e.SetChallengeableCall},
      {"Engine.RecordChallengeOutcome", &e.RecordChallengeOutcome},
      {"Engine.WriteTickerSnapshot", &e.WriteTickerSnapshot},
      {"Engine.EndZoomAtTimeMark", &e.EndZoomAtTimeMark},
      {"Engine.OfferDefenseTimeoutOption", &e.OfferDefenseTimeoutOption},
      {"Engine.ChangeGameWeather", &e.ChangeGameWeather},
      {"Engine.RemoveInjuredPlayer", &e.RemoveInjuredPlayer},
      {"Engine.WriteInjuryHistory", &e.WriteInjuryHistory},
      {"Engine.RollFightEjections", &e.RollFightEjections},
      {"Sequencer.ChooseComputerOffensePlay", &s.ChooseComputerOffensePlay},
      {"Sequencer.ChooseComputerDefensePlay", &s.ChooseComputerDefensePlay},
      {"Sequencer.ChooseComputerKickReturnSetup", &s.ChooseComputerKickReturnSetup},
      {"Sequencer.ChooseComputerPuntReturnSetup", &s.ChooseComputerPuntReturnSetup},
      {"Sequencer.ChooseComputerKickoffCall", &s.ChooseComputerKickoffCall},
      {"Sequencer.ChooseComputerOnsideWatch", &s.ChooseComputerOnsideWatch},
      {"Sequencer.ChooseComputerPuntCall", &s.ChooseComputerPuntCall},
      {"Sequencer.ChooseComputerFakePuntCall", &s.ChooseComputerFakePuntCall},
      {"Sequencer.ChooseComputerPuntReturnCall", &s.ChooseComputerPuntReturnCall},
      {"Sequencer.ChooseComputerTryChoice", &s.ChooseComputerTryChoice},
      {"Sequencer.SubstituteDefenseForSnap", &s.SubstituteDefenseForSnap},
      {"Sequencer.BuildTeamLineups", &s.BuildTeamLineups},
      {"Sequencer.AutofillTeamLineups", &s.AutofillTeamLineups},
      {"Sequencer.TallyTeamRoster", &s.TallyTeamRoster},
      {"Sequencer.SetGameDayActiveRoster", &s.SetGameDayActiveRoster},
      {"Sequencer.RunScrimmagePlay", &s.RunScrimmagePlay},
      {"Sequencer.RunKickoffPlay", &s.RunKickoffPlay},
      {"Sequencer.RunPuntPlay", &s.RunPuntPlay},
      {"Sequencer.RunFieldGoalPlay", &s.RunFieldGoalPlay},
      {"Sequencer.RunExtraPointPlay", &s.RunExtraPointPlay},
      {"Sequencer.TossCoin", &s.TossCoin},
      {"Sequencer.ResolveCoinTossChoice", &s.ResolveCoinTossChoice},
      {"Sequencer.FinishGame", &s.FinishGame},
      {"Sequencer.PlayCrowdRally", &s.PlayCrowdRally},
      {"PlayCalling.ProcessPlayCall", &c.ProcessPlayCall},
      {"PlayCalling.DisplayOffensePlayCallingBox", &c.DisplayOffensePlayCallingBox},
      {"PlayCalling.DisplayDefensePlayCallingBox", &c.DisplayDefensePlayCallingBox},
      {"PlayCalling.DisplayPuntOptions", &c.DisplayPuntOptions},
      {"PlayCalling.DisplayFieldGoalOptions", &c.DisplayFieldGoalOptions},
      {"PlayCalling.SpecialFormationsListClick", &c.SpecialFormationsListClick},
      {"PlayCalling.DisplayComboRoutes", &c.DisplayComboRoutes},
      {"PlayCalling.HideMouseOverBox", &c.HideMouseOverBox},
      {"PlayCalling.DisplayRecentPlaysPanel", &c.DisplayRecentPlaysPanel},
      {"PlayCalling.DisplayBlitzerList", &c.DisplayBlitzerList},
      {"PlayCalling.DisplayDefenseMatchupGrid", &c.DisplayDefenseMatchupGrid},
      {"PlayCalling.ShowGameFormRosterMenu", &c.ShowGameFormRosterMenu},
      {"EndOfGameServices.ShowGameOver", &EndOfGameServices.ShowGameOver},
      {"DisplayHooks.DisplayScoreboard", &DisplayHooks.DisplayScoreboard},
      {"DisplayHooks.DisplayHighlightBox", &DisplayHooks.DisplayHighlightBox},
      {"DisplayHooks.ShowScoresTicker", &DisplayHooks.ShowScoresTicker},
      {"DisplayHooks.SendScoreboard", &DisplayHooks.SendScoreboard},
      {"DisplayHooks.InfoTabChanged", &DisplayHooks.InfoTabChanged},
      {"DisplayHooks.DrawHorizontalField", &DisplayHooks.DrawHorizontalField},
      {"DisplayHooks.DrawVerticalField", &DisplayHooks.DrawVerticalField},
      {"NowPlayingHooks.WaitWhileHalted", &NowPlayingHooks.WaitWhileHalted},
  };
}

// Looks for two different gaps: an entry that holds no function at all, and one still holding the
// Nothing placeholder. Both checks are needed because IsNothing answers false for an empty
// std::function, so an empty entry would slip past the second check alone.
TEST(ProgramWiring, AfterStartUpNoCallStandsInForItsOwner) {
  // Has to come before the entries are examined, since this test is about what the start-up leaves
  // in the tables.
  StartProgram(test::DriveC() / "none");
  // Names are collected instead of failing inside the loop, so one run reports the whole list of
  // placeholders still in place.
  std::set<std::string> idle;
  for (const auto& [name, call] : ProgramCalls()) {
    EXPECT_TRUE(static_cast<bool>(*call)) << name << " holds no routine";
    if (IsNothing(*call)) idle.insert(name);
  }
  // Comparing with an empty set, not testing empty(), makes the failure output print the names
  // that were left over.
  EXPECT_EQ(idle, std::set<std::string>{});
  // The calls with answers hold routines too.
  EXPECT_TRUE(Engine.RollFumble && Engine.ComputePassResult && Engine.ComputePassYards && Engine.ComputeSackYards &&
              Engine.ComputeInterceptionReturnYards && Engine.FindTackler && Engine.WriteBoxScoreFile &&
              Engine.AnnouncePlayerAvailable);
  // Presence is all that is tested for these calls. They have no row in ProgramCalls, so the
  // placeholder check above does not reach them.
  EXPECT_TRUE(Sequencer.DecideAudible && Sequencer.ComputeFieldGoalResult && Sequencer.PlayGameSound);
  EXPECT_TRUE(DisplayHooks.ServeSecondWindow);
}

// The interfaces through which the game reaches the layers above it: a program that installed
// no routines stops at the first call with a message naming what is missing, instead of
// playing or posting a game without its screen, its box-score file or its peer.
TEST(ProgramWiring, AGameInterfaceWithoutRoutinesStopsTheProgramWithAMessage) {
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  // The call is a plain function pointer, which the lambdas below can convert to because they
  // capture nothing. State needed by a case must therefore be set inside its own lambda.
  struct Case {
    const char* name;
    void (*leaveEmptyAndCall)();
    // EXPECT_DEATH searches the dying process's error output for this text as a regular
    // expression. Part of the message is enough, but a character with a special meaning in such
    // expressions would have to be escaped.
    const char* message;
  };
  const Case cases[] = {
      {"GameScreen",
       [] {
         // Passing null takes away whatever was installed before, so the next line meets an
         // interface without routines. A bare null-pointer crash would end the process too;
         // matching the message is what tells the intended stop from such a crash.
         SetGameScreen(nullptr);
         CurrentGameScreen().RefreshGameScreen();
       },
       "No game screen routines are installed"},
      {"GameEndServices",
       [] {
         // The box-score routine stands for the whole interface here. The same message is expected
         // again at the end of this test, where the call goes through the Engine table instead.
         SetGameEndServices(nullptr);
         CurrentGameEndServices().WriteBoxScoreFile();
       },
       "No box-score file and report routines are installed"},
      {"PeerMessages",
       [] {
         SetPeerMessages(nullptr);
         CurrentPeerMessages().SendScoreboard();
       },
       "No internet message routines are installed"},
  };
  for (const Case& c : cases) {
    // All cases fail on the same source line, so the trace adds the interface name to the output.
    SCOPED_TRACE(c.name);
    // The statement runs in a child process. The null installed there does not reach the parent,
    // so the cases do not disturb one another or later tests, and nothing has to be put back
    // afterwards.
    EXPECT_DEATH(c.leaveEmptyAndCall(), c.message);
  }
  // The tables' entries reach them the same way: an engine save without the reports' routines
  // stops too.
  EXPECT_DEATH(
      {
        SetGameEndServices(nullptr);
        Engine.WriteBoxScoreFile();
      },
      "No box-score file and report routines are installed");
}

// Pins down what IsNothing recognises: a std::function wrapping Nothing itself. A lambda with an
// empty body does just as little but counts as a real routine, so the answer depends on which
// function is stored and not on its effect. An entry holding no function is not the placeholder
// either, which is why the wiring test checks for that separately. Code that wants an idle call to
// be found by that test must store Nothing, not a lambda of its own.
TEST(ProgramWiring, TheStandInIsRecognisedAndARoutineIsNot) {
  EXPECT_TRUE(IsNothing(std::function<void()>(Nothing)));
  EXPECT_FALSE(IsNothing(std::function<void()>([] {})));
  EXPECT_FALSE(IsNothing(std::function<void()>()));
  EXPECT_FALSE(IsNothing(Engine.SetPlaybox));
}

}  // namespace
}  // namespace gv
