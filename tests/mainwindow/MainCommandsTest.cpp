/*
 * Runs the main window's buttons and menu items and checks the state they leave, the windows they
 * ask for and the questions they put to the user. Buttons go through ClickMainCommand, which does
 * nothing during a game session or while another click is handled; menu items go through
 * RunMenuCommand. Windows are not really shown: each request is recorded, and a test can register
 * a handler that runs at the moment the window would open. This matters because much of the state
 * is prepared before the window opens and changes again after it closes. Message boxes take their
 * answers from a queue, so an answer must be queued before the command that asks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "history/DatabaseGathering.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/RecordBook.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/ReportText.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "stats/LeaderBoards.h"
#include "platform/HostPaths.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using Requests = std::vector<std::string>;

// Looks the button up by its caption, so the tests do not depend on the order of the buttons. An
// unknown caption records a failure without stopping the test, and -1 is returned.
int CaptionIndex(const std::string& caption) {
  for (int i = 0; i < MainCommandCount; ++i)
    if (caption == MainCommandCaptions[static_cast<size_t>(i)]) return i;
  ADD_FAILURE() << "no main button " << caption;
  return -1;
}
void Click(const std::string& caption) { ClickMainCommand(CaptionIndex(caption)); }

// A league folder and the program folder on drive C:, every team number in use.
class MainCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // With every number named, the commands that first check for teams go ahead. Tests that need a
    // league without teams empty the names themselves.
    for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t] = "City " + std::to_string(t);
    MakeFolder("C:\\.gridvane");
    MakeFolder("C:\\league");
    Folders.ProgramFolder = "C:\\.gridvane";
    Folders.LeagueFolder = "C:\\league\\";
    // The team names are marked as those of the open folder, so that the names above count as this
    // league's own.
    League.TeamNamesLeagueFolder = Folders.LeagueFolder;
    ClearOpenedWindowRequests();
  }
  static const std::vector<HeadlessMessages::Shown>& Shown() { return test::Messages().log; }
};

// ---- Game launches ----

struct LaunchState {
  // The order of the members matters: Capture and the expected values in the launch table fill
  // this struct by position. A member added or moved here must be added or moved in both of them.
  std::string gameType, scenario, session, instant, scheduled, quickAuto, playoff, nextPending, delayDone;
  std::string snapshot, caller, coach1, coach2, returnFolder;
  int anthem, tossWinner, receiver, kicker, chooser, slot1, slot2, secondWindow, abandoned;
};

LaunchState Capture() {
  return {Session.GameType, Game.ScenarioGameActive, Session.GameSessionActive, Game.InstantGame,
          Game.ScheduledGame, Game.QuickAutoGame, Session.PlayoffGame, Session.AutoplayNextPending,
          Game.AutoplayDelayDone, Session.SavingGameSnapshot, Game.WindowCallerContext, Session.CoachType[1],
          Session.CoachType[2], Session.ReturnLeagueFolder, Game.AnthemPlayed, Game.CoinTossWinner,
          Game.FirstHalfReceiver, Game.FirstHalfKicker, Game.SecondHalfChooser, League.SlotTeamNumber[1],
          League.SlotTeamNumber[2], Session.SecondWindowShown, Game.GameAbandoned};
}

// Every flag a launch may touch set to a value no launch gives it.
void DirtyLaunchState() {
  Session.GameType = "S";
  Game.ScenarioGameActive = "Q";
  Session.GameSessionActive = "Q";
  Game.InstantGame = "Y";
  Game.ScheduledGame = Game.QuickAutoGame = Session.PlayoffGame = "Y";
  Session.AutoplayNextPending = Game.AutoplayDelayDone = "Y";
  Session.SavingGameSnapshot = "Y";
  Game.WindowCallerContext = "TEAMMENU";
  Session.CoachType[1] = Session.CoachType[2] = "C";
  Session.ReturnLeagueFolder = "C:\\old\\";
  Game.AnthemPlayed = 1;
  Game.CoinTossWinner = 1;
  Game.FirstHalfReceiver = 2;
  Game.FirstHalfKicker = 1;
  Game.SecondHalfChooser = 2;
  League.SlotTeamNumber[1] = 7;
  League.SlotTeamNumber[2] = 8;
  Session.SecondWindowShown = 1;
  Game.GameAbandoned = 1;
}

TEST_F(MainCommands, EachLaunchPreparesItsFlagsBeforeTheTeamChoiceWindowOpens) {
  struct Case {
    const char* control;
    LaunchState expected;
  };
  const std::string folder = "C:\\league\\";
  // The exhibition clears the coin toss fields and the session but keeps the two team slots and
  // the return folder. The league and scenario launches do the reverse: they empty the slots, set
  // the return folder and leave the session at "Q". The league launch also keeps the snapshot flag
  // and all the toss fields, while the scenario resets just the toss winner and keeps the anthem
  // mark.
  const Case cases[] = {
      {"EXHIBITION", {"E", "N", "N", "N", "N", "N", "N", "N", "N", "N", "GAME", "H", "H", "C:\\old\\",
                      0, 0, 0, 0, 0, 7, 8, 0, 0}},
      {"League", {"L", "N", "Q", "N", "N", "N", "N", "N", "N", "Y", "GAME", "H", "H", folder,
                  0, 1, 2, 1, 2, 0, 0, 0, 0}},
      {"SCENARIOGAME", {"E", "Y", "Q", "N", "N", "N", "N", "N", "N", "N", "GAME", "H", "H", folder,
                        1, 0, 2, 1, 2, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    DirtyLaunchState();
    League.SlotPlayerIds[1][5].TeamNumber = 7;
    LaunchState seen{};
    bool slotPlayersEmpty = false;
    // The state is captured inside the window's handler. Checking it after the command would not
    // show whether the flags were ready in time for the window.
    RegisterWindow("FbGameTeams", {[&] {
                                     seen = Capture();
                                     slotPlayersEmpty = League.SlotPlayerIds[1][5].TeamNumber == 0;
                                   },
                                   nullptr});
    ClearOpenedWindowRequests();
    RunMenuCommand(c.control);
    // Exactly one request is expected, so a launch that opened a second window, or the same one
    // twice, would fail here.
    EXPECT_EQ(OpenedWindowRequests(), Requests{"FbGameTeams"});
    EXPECT_TRUE(slotPlayersEmpty);
    const LaunchState& e = c.expected;
    EXPECT_EQ(seen.gameType, e.gameType);
    EXPECT_EQ(seen.scenario, e.scenario);
    EXPECT_EQ(seen.session, e.session);
    EXPECT_EQ(seen.instant, e.instant);
    EXPECT_EQ(Game.InstantGame, "N");
    EXPECT_EQ(seen.scheduled, e.scheduled);
    EXPECT_EQ(seen.quickAuto, e.quickAuto);
    EXPECT_EQ(seen.playoff, e.playoff);
    EXPECT_EQ(seen.nextPending, e.nextPending);
    EXPECT_EQ(seen.delayDone, e.delayDone);
    EXPECT_EQ(seen.snapshot, e.snapshot);
    EXPECT_EQ(seen.caller, e.caller);
    EXPECT_EQ(seen.coach1, e.coach1);
    EXPECT_EQ(seen.coach2, e.coach2);
    EXPECT_EQ(seen.returnFolder, e.returnFolder);
    EXPECT_EQ(seen.anthem, e.anthem);
    EXPECT_EQ(seen.tossWinner, e.tossWinner);
    EXPECT_EQ(seen.receiver, e.receiver);
    EXPECT_EQ(seen.kicker, e.kicker);
    EXPECT_EQ(seen.chooser, e.chooser);
    EXPECT_EQ(seen.slot1, e.slot1);
    EXPECT_EQ(seen.slot2, e.slot2);
    EXPECT_EQ(seen.secondWindow, e.secondWindow);
    EXPECT_EQ(seen.abandoned, e.abandoned);
  }
}

TEST_F(MainCommands, TheExhibitionButtonClearsTheAnthemAndEnablesTheMenusAfterTheWindowCloses) {
  Game.AnthemPlayed = 1;
  // The team-choice window starts a game session: the menus lock as it closes.
  RegisterWindow("FbGameTeams", {[] { Session.GameSessionActive = "Y"; }, nullptr});
  // The handler above turns the session on while the window is open. The menus are worked out
  // after it closes, so they see that session and lock the exhibition item.
  Click("Exhibition");
  EXPECT_EQ(Game.AnthemPlayed, 0);
  EXPECT_FALSE(MenuItemEnabled("EXHIBITION"));
  EXPECT_EQ(MainScreen.MainCommandBusy, 0);

  // The league launch leaves the menus alone.
  SharedScreen.MenuEnabled.clear();
  RunMenuCommand("League");
  EXPECT_TRUE(SharedScreen.MenuEnabled.empty());
}

// ---- The main buttons' guard ----

TEST_F(MainCommands, NoButtonActsDuringAGameSessionOrWhileAnotherClickIsHandled) {
  // A known content in this file shows whether any of the refused clicks wrote to it.
  test::WriteHostFile("Football-Status", "\"Open\"\r\n");
  Session.GameSessionActive = "Y";
  for (int i = 0; i < MainCommandCount; ++i) ClickMainCommand(i);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_EQ(Session.GameSessionActive, "Y");  // "Team Stats" would have cleared it
  EXPECT_EQ(test::ReadHostFile("Football-Status"), "\"Open\"\r\n");

  Session.GameSessionActive = "N";
  // This is the state in which a button finds itself when it is clicked from inside another
  // button's window.
  MainScreen.MainCommandBusy = 1;
  Click("Compare");
  EXPECT_TRUE(OpenedWindowRequests().empty());

  MainScreen.MainCommandBusy = 0;
  // It starts at -1, a value the flag does not take here, so a handler that never ran cannot be
  // mistaken for one that saw 0.
  int busyWhileShown = -1;
  RegisterWindow("TEAMCOMPAREFORM", {[&] { busyWhileShown = MainScreen.MainCommandBusy; }, nullptr});
  Session.DatabaseDataLoaded = 1;
  Click("Compare");
  EXPECT_EQ(busyWhileShown, 1);
  EXPECT_EQ(MainScreen.MainCommandBusy, 0);
  EXPECT_EQ(Session.DatabaseDataLoaded, 0);
  // The first and the last team number stand for the whole range: Compare marks all teams as
  // included before its window opens.
  EXPECT_EQ(SharedScreen.ReportTeamIncluded[1], 1);
  EXPECT_EQ(SharedScreen.ReportTeamIncluded[192], 1);
}

// All the buttons run one after another on the same fixture, so state left by one is still there
// for the next. The busy mark must be back at 0 after each, otherwise the following click would be
// ignored.
TEST_F(MainCommands, EveryButtonOpensItsWindow) {
  struct Case {
    const char* caption;
    Requests windows;
  };
  const Case cases[] = {
      {"Rosters", {"FbRosters2021"}},     {"Coach/GM", {"FBGeneralManagerDashboard"}},
      {"Draft", {"FBdraft"}},             {"Compare", {"TEAMCOMPAREFORM"}},
      {"Team Stats", {"TEAMREPORTS"}},    {"Leaders", {"FbLeaders2023"}},
      {"Encyclopedia", {"FBENCYCLOPEDIA"}},
      {"Rules", {"RULESMENU"}},           {"League Tools", {"FBLEAGUETOOLS"}},
      {"Legacy", {"FbLegacyLeague"}},     {"Setup", {"GAMESETUP"}},
      {"Season", {"SETUPFORM"}},
      // Last: its gathering finds the fixture's league folder empty, says so and forgets the
      // 192 names the fixture holds, opening no window.
      {"Database", {}},
  };
  for (const Case& c : cases) {
    ClearOpenedWindowRequests();
    Click(c.caption);
    EXPECT_EQ(OpenedWindowRequests(), c.windows) << c.caption;
    EXPECT_EQ(MainScreen.MainCommandBusy, 0) << c.caption;
  }
}

// The order counts: the leaders are rebuilt only after the window has closed, and the page is
// painted last, so it shows the new lines.
TEST_F(MainCommands, SetupRebuildsTheLeadersAndRepaintsTheNewsAfterItsWindow) {
  std::vector<std::string> order;
  RegisterWindow("GAMESETUP", {[&] { order.push_back("GAMESETUP"); }, nullptr});
  MainScreen.Hooks.BuildLeaders = [&] { order.push_back("BuildLeaders"); };
  MainWindowHooks.PaintNews = [&] { order.push_back("PaintNews"); };
  RunMenuCommand("SetupSubMenu(1)");
  EXPECT_EQ(order, (std::vector<std::string>{"GAMESETUP", "BuildLeaders", "PaintNews"}));
}

TEST_F(MainCommands, WindowsOpenOnTheStateTheyRead) {
  // This mark, the session value and the target team are leftovers that must be gone when the
  // roster window opens. A session of "Q" does not block the button, because only "Y" counts as a
  // running game.
  League.ScheduledOffThisGame[2][40] = 1;
  Session.GameSessionActive = "Q";
  Session.SingleTeamTarget = 9;
  int offWhileShown = -1;
  RegisterWindow("FbRosters2021", {[&] { offWhileShown = League.ScheduledOffThisGame[2][40]; }, nullptr});
  Click("Rosters");
  EXPECT_EQ(offWhileShown, 0);
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(Game.WindowCallerContext, "TEAMMENU");
  EXPECT_EQ(Session.SingleTeamTarget, 0);

  // The slot and the team left by earlier work are put back to slot 1 and no team, so the team
  // reports do not open on the last team used.
  League.CurrentTeamSlot = 3;
  League.CurrentTeamNumber = 5;
  RunMenuCommand("TEAMSTATS");
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(League.CurrentTeamNumber, 0);
  EXPECT_EQ(Game.WindowCallerContext, "TEAMREPORT");

  Session.AutoplayNextPending = "Y";
  RunMenuCommand("WEEKREPORTS");
  EXPECT_EQ(Session.AutoplayNextPending, "N");
  EXPECT_EQ(OpenedWindowRequests(), (Requests{"FbRosters2021", "TEAMREPORTS", "FBWEEKREPORTS"}));

  // "Team Statistics" does nothing while a game session runs; "Team Stats" ends the session
  // first, but no button acts during one.
  ClearOpenedWindowRequests();
  // Both commands are refused here for different reasons: the menu item checks the session itself,
  // while the button is stopped by the guard that all the buttons share.
  Session.GameSessionActive = "Y";
  RunMenuCommand("TEAMSTATS");
  Click("Team Stats");
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_EQ(Session.GameSessionActive, "Y");
}

// ---- "Play" ----

std::string RulesByte(std::size_t offset) {
  // An offset past the end gives an empty string, which differs from a string holding one zero
  // byte. A test that expects the zero byte therefore also proves that the file reaches that far.
  const std::string rules = test::ReadHostFile("league/FbRules");
  return offset < rules.size() ? rules.substr(offset, 1) : std::string();
}

// The question is asked when the legacy season is past 1 and the rosters are not yet confirmed.
// The answer "Yes" is stored in the rules file, at byte 1005, so it still holds when the league is
// opened again.
TEST_F(MainCommands, PlayInARolledLegacyLeagueAsksFirstAndYesSavesTheConfirmation) {
  LeagueRules.LegacySeason = 2;
  LeagueRules.LegacyRostersConfirmed = 0;
  ASSERT_TRUE(SaveLeagueRules());
  test::Messages().answers.push_back(MsgAnswer::Yes);
  Click("Play");
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, "Please Confirm!");
  EXPECT_EQ(Shown()[0].text,
            "Roster changes have not been made since creating this Legacy League. Rosters and depth may not be "
            "complete!\r\n\r\nContinue?");
  EXPECT_EQ(Shown()[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(RulesByte(1005), std::string(1, '\x01'));
  EXPECT_EQ(OpenedWindowRequests(), Requests{"AUTOPLAYSKED"});
  EXPECT_EQ(MainScreen.MainCommandBusy, 0);

  // Confirmed once: the next "Play" asks nothing.
  ClearOpenedWindowRequests();
  // No answer is queued for this click. The message count staying at 1 shows that the stored
  // confirmation was used and nothing was asked.
  Click("Play");
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests(), Requests{"AUTOPLAYSKED"});
}

TEST_F(MainCommands, PlayAnsweredNoOpensNothingAndSavesNothing) {
  LeagueRules.LegacySeason = 2;
  ASSERT_TRUE(SaveLeagueRules());
  test::Messages().answers.push_back(MsgAnswer::No);
  // The launch would clear this mark. Finding it still at 1 shows that the question comes before
  // any of the preparation, so a "No" leaves the game state untouched.
  Game.AnthemPlayed = 1;
  Click("Play");
  EXPECT_EQ(Shown().size(), 1u);
  // The rules were saved without a confirmation, so the byte is a real zero in the file and must
  // not change.
  EXPECT_EQ(RulesByte(1005), std::string(1, '\0'));
  EXPECT_EQ(LeagueRules.LegacyRostersConfirmed, 0);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_EQ(Game.AnthemPlayed, 1);
  EXPECT_EQ(MainScreen.MainCommandBusy, 0);
}

// Season 1 is the limit below which nothing is asked: the other tests use 2 and 3, and both of
// those ask.
TEST_F(MainCommands, LegacySeasonOneAsksNothing) {
  LeagueRules.LegacySeason = 1;
  Click("Play");
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(OpenedWindowRequests(), Requests{"AUTOPLAYSKED"});
}

TEST_F(MainCommands, PlayInAPlayoffFolderPreparesAPlayoffGameAfterTheLegacyQuestion) {
  LeagueRules.PlayoffModule = 1;
  LeagueRules.LegacySeason = 3;
  ASSERT_TRUE(SaveLeagueRules());
  test::Messages().answers.push_back(MsgAnswer::Yes);
  DirtyLaunchState();
  // The session is put to "N" so that the click is let through and the "Y" seen by the window can
  // only come from the launch. The other values stay as DirtyLaunchState left them.
  Session.GameSessionActive = "N";
  Game.PlayoffGameNumber = 9;
  std::string sessionWhileShown;
  RegisterWindow("FBPLAYOFFS", {[&] { sessionWhileShown = Session.GameSessionActive; }, nullptr});
  Click("Play");
  // The playoff path opens a different window, but the roster question still comes first and is
  // saved in the same way.
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_EQ(RulesByte(1005), std::string(1, '\x01'));
  EXPECT_EQ(OpenedWindowRequests(), Requests{"FBPLAYOFFS"});
  EXPECT_EQ(sessionWhileShown, "Y");
  EXPECT_EQ(Session.GameType, "E");
  EXPECT_EQ(Session.PlayoffGame, "Y");
  EXPECT_EQ(Game.PlayoffGameNumber, 0);
  EXPECT_EQ(Game.ScenarioGameActive, "N");
  EXPECT_EQ(Game.QuickAutoGame, "N");
  EXPECT_EQ(Game.ScheduledGame, "N");
  EXPECT_EQ(Session.SavingGameSnapshot, "N");
  EXPECT_EQ(Game.WindowCallerContext, "GAME");
  EXPECT_EQ(Session.SecondWindowShown, 0);
  EXPECT_EQ(Game.AnthemPlayed, 0);
  EXPECT_EQ(MainScreen.MainCommandBusy, 0);
}

// The refusal comes after the click was accepted, so it must also release the busy mark. The click
// on Compare proves this: it would be ignored if the mark were still set.
TEST_F(MainCommands, PlayAsAnInternetClientInARegularLeagueDoesNothing) {
  Game.InternetClientActive = "Y";
  Click("Play");
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_EQ(MainScreen.MainCommandBusy, 0);
  Game.InternetClientActive = "N";
  Click("Compare");
  EXPECT_EQ(OpenedWindowRequests(), Requests{"TEAMCOMPAREFORM"});
}

TEST_F(MainCommands, ScheduledGamesEmptyTheSlotsAndLoadTheBoardsBeforeTheirWindow) {
  // Fills a slot with a team and a player as an earlier game would have left them, to show that
  // both are emptied for the scheduled games.
  League.SlotTeam[2].FormatWord = 2004;
  League.SlotPlayerIds[2][3].TeamNumber = 4;
  Game.GameAbandoned = 1;
  Session.ComputerCoachesBothOffenses = "Y";
  Session.ScheduleShownWeek = 5;
  Session.ScheduleShownStatus = "UP";
  RunMenuCommand("AUTOPLAYGAME");
  EXPECT_EQ(OpenedWindowRequests(), Requests{"AUTOPLAYSKED"});
  EXPECT_EQ(League.SlotTeam[2].FormatWord, 0);
  EXPECT_EQ(League.SlotPlayerIds[2][3].TeamNumber, 0);
  // The boards remember which league folder they were loaded from. A match with the open league
  // shows that they were read for this command.
  EXPECT_EQ(Leaders.LoadedLeagueFolder, Folders.LeagueFolder);
  EXPECT_EQ(Session.ComputerCoachesBothOffenses, "N");
  EXPECT_EQ(Session.ScheduleShownWeek, 0);
  EXPECT_EQ(Session.ScheduleShownStatus, "");
  EXPECT_EQ(Game.GameAbandoned, 0);
}

// ---- Menu items with a question or a condition ----

TEST_F(MainCommands, ExportGamesNeedsOneWholeScoreRecord) {
  struct Case {
    int bytes;  // -1: no file
    bool opens;
  };
  // The limit is one record of 40 bytes: 39 bytes count as no games, and 40 or 80 open the window.
  // A missing file is treated like one that is too short.
  for (const Case c : {Case{-1, false}, Case{39, false}, Case{40, true}, Case{80, true}}) {
    SCOPED_TRACE(c.bytes);
    // Each case starts without the file, so the -1 case does not find the one written by a case
    // before it.
    DeleteFile("C:\\league\\SCORES");
    if (c.bytes >= 0) test::WriteHostFile("league/SCORES", std::string(static_cast<size_t>(c.bytes), 'x'));
    ClearOpenedWindowRequests();
    test::Messages().log.clear();
    RunMenuCommand("ExportSubMenu(1)");
    if (c.opens) {
      EXPECT_EQ(OpenedWindowRequests(), Requests{"EXPORTGAMESFORM"});
      EXPECT_TRUE(Shown().empty());
    } else {
      EXPECT_TRUE(OpenedWindowRequests().empty());
      ASSERT_EQ(Shown().size(), 1u);
      EXPECT_EQ(Shown()[0].text, "There are no games to export!");
      EXPECT_EQ(Shown()[0].title, "No games available!");
    }
  }
}

void WriteScheduleWithStatus(const std::string& status) {
  ScheduleGame game;
  game.Status = status;
  game.Week = 1;
  game.VisitorTeam = 1;
  game.VisitorCoach = "C";
  game.HomeTeam = 2;
  game.HomeCoach = "C";
  game.BoxFormatYear = ScheduleFormatWord;
  // The game is written with the program's own record encoding, so the file is a schedule of
  // exactly one game and has the length the reader expects.
  const auto bytes = EncodeRecord(game);
  test::WriteHostFile("league/SKED", std::string(bytes.begin(), bytes.end()));
}

TEST_F(MainCommands, ScheduleWarnsOnlyWhenAGameWasPlayed) {
  // "U" is a game still to be played and "P" a played one. Only the status differs between the two
  // parts of this test, so it alone decides about the warning.
  WriteScheduleWithStatus("U");
  RunMenuCommand("SCHEDULELEAGUE");
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(OpenedWindowRequests(), Requests{"SCHEDULEMENU"});
  EXPECT_EQ(Session.ScheduleShownWeek, 1);

  WriteScheduleWithStatus("P");
  ClearOpenedWindowRequests();
  test::Messages().answers.push_back(MsgAnswer::No);
  RunMenuCommand("SCHEDULELEAGUE");
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Warning: Games have already been played! Continue?");
  EXPECT_EQ(Shown()[0].title, "Warning: Games have already been played! Continue?");
  EXPECT_EQ(Shown()[0].buttons, MsgButtons::YesNo);
  EXPECT_TRUE(OpenedWindowRequests().empty());

  // The log still holds the earlier message, so the window request is what tells the "Yes" from
  // the "No".
  test::Messages().answers.push_back(MsgAnswer::Yes);
  RunMenuCommand("SCHEDULELEAGUE");
  EXPECT_EQ(OpenedWindowRequests(), Requests{"SCHEDULEMENU"});
}

TEST_F(MainCommands, TeamRatingAnalysisWithHiddenStatsOnlyShowsTheMessage) {
  LeagueRules.HideRealStats = 1;
  RunMenuCommand("TEAMRATINGPOINTS");
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Not Available When Hiding Stats!");
  EXPECT_EQ(Shown()[0].title, "");
  EXPECT_TRUE(OpenedWindowRequests().empty());
  // The refusal comes before the teams are marked as included, so the marks that other reports
  // share are not changed by a command that opens nothing.
  EXPECT_EQ(SharedScreen.ReportTeamIncluded[1], 0);

  LeagueRules.HideRealStats = 0;
  RunMenuCommand("TEAMRATINGPOINTS");
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests(), Requests{"FBTeamRatingsAnalysis"});
  for (int t : {1, 96, 192}) EXPECT_EQ(SharedScreen.ReportTeamIncluded[static_cast<size_t>(t)], 1) << t;
}

TEST_F(MainCommands, TheDraftButtonSkipsTheTeamCheckAndTheDraftLogThatDraftPlayersRun) {
  for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t] = "";
  // A marker in the draft settings: if the draft log is read again, this byte is replaced. It lets
  // the test tell a command that reads the log from one that does not.
  DraftLog.DraftSettings.Image[5] = 42;
  Session.DraftFormLoading = 1;
  Click("Draft");
  EXPECT_EQ(OpenedWindowRequests(), Requests{"FBdraft"});
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(DraftLog.DraftSettings.Image[5], 42);
  EXPECT_EQ(Session.DraftFormLoading, 0);

  ClearOpenedWindowRequests();
  // With no team named, this item is refused before it reads the log, so the marker is still
  // there. The button above opened the same window without that check.
  RunMenuCommand("DraftSubMenu(1)");
  EXPECT_TRUE(OpenedWindowRequests().empty());
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "This league does not contain teams!");
  EXPECT_EQ(Shown()[0].title, "This league does not contain teams!");
  EXPECT_EQ(DraftLog.DraftSettings.Image[5], 42);

  // One named team is enough for the league to count as having teams, whatever its number.
  League.TeamCityNames[12] = "Harbor City";
  AgentPool.AgentsLoaded = "Y";
  League.CurrentTeamSlot = 3;
  Session.DraftSelectedPlayer = 17;
  // The selected player is looked at while the window opens, because the window must start with no
  // player chosen rather than with the 17 left over from before.
  int selectedWhileShown = -1;
  RegisterWindow("FBdraft", {[&] { selectedWhileShown = Session.DraftSelectedPlayer; }, nullptr});
  RunMenuCommand("DraftSubMenu(1)");
  EXPECT_EQ(OpenedWindowRequests(), Requests{"FBdraft"});
  EXPECT_EQ(selectedWhileShown, 0);
  EXPECT_NE(DraftLog.DraftSettings.Image[5], 42);  // the log was read again
  EXPECT_EQ(AgentPool.AgentsLoaded, "N");
  EXPECT_EQ(League.CurrentTeamSlot, 1);
}

TEST_F(MainCommands, AwardsRunOnlyWhenTheDivisionWindowConfirmsAndForTheMarkedDivisions) {
  // The awards report names its kind once it has run.
  Report.ReportKind.clear();
  // A "Yes" left over from some earlier question. The command has to clear it before it opens the
  // window; otherwise closing the window without confirming would count as a confirmation.
  LeagueTables.MessageBoxAnswer = static_cast<int>(MsgAnswer::Yes);
  RunMenuCommand("AWARDS");  // closed without confirming
  EXPECT_EQ(OpenedWindowRequests(), Requests{"FbValidAwards"});
  EXPECT_EQ(Report.ReportKind, "");

  // Only division 2 is marked, so team 2 is included. Team 1 belongs to division 1 and loses the
  // mark it is given below, and team 3 has no division and stays out.
  LeagueTables.TeamDivision[1] = 1;
  LeagueTables.TeamDivision[2] = 2;
  LeagueTables.TeamDivision[3] = 0;
  ProgramSettings.AwardDivisionFlags[2] = 1;
  SharedScreen.ReportTeamIncluded[1] = 1;
  // The handler acts as a user who confirms: it sets the answer while the window is open, which is
  // when the command expects it to change.
  RegisterWindow("FbValidAwards",
                 {[] { LeagueTables.MessageBoxAnswer = static_cast<int>(MsgAnswer::Yes); }, nullptr});
  RunMenuCommand("AWARDS");
  EXPECT_EQ(Report.ReportKind, "AWARDS");
  EXPECT_EQ(SharedScreen.ReportTeamIncluded[1], 0);
  EXPECT_EQ(SharedScreen.ReportTeamIncluded[2], 1);
  EXPECT_EQ(SharedScreen.ReportTeamIncluded[3], 0);
}

TEST_F(MainCommands, HistoricalColorsAreImportedUnlessTheAnswerIsNo) {
  int applied = 0;
  // The import itself is a hook, so the test counts how often it is called and needs no color
  // file.
  MainScreen.Hooks.ApplyHistoricalTeamColors = [&] { ++applied; };
  test::Messages().answers.push_back(MsgAnswer::No);
  RunMenuCommand("ImportSubMenu(4)");
  EXPECT_EQ(applied, 0);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Import historical team colors from 'FbHistoricalColors.txt'?");
  EXPECT_EQ(Shown()[0].title, "Import Colors?");
  test::Messages().answers.push_back(MsgAnswer::Yes);
  RunMenuCommand("ImportSubMenu(4)");
  EXPECT_EQ(applied, 1);
}

// Both items open the same window, so the folder is the only thing that tells the editor which
// book to work on. It must be set each time, or the second editor would open on the first one's
// book.
TEST_F(MainCommands, RecordEditorsWorkOnTheLeagueOrTheAllTimeBook) {
  RunMenuCommand("LeagueRecordsEdit");
  EXPECT_EQ(RecordBooks.RecordBookFolder, "C:\\league\\");
  RunMenuCommand("AllTimeRecordsEdit");
  EXPECT_EQ(RecordBooks.RecordBookFolder, "C:\\tolvenmark-data\\football\\");
  EXPECT_EQ(OpenedWindowRequests(), (Requests{"FBEDITRECORDS", "FBEDITRECORDS"}));
}

TEST_F(MainCommands, ZipLeagueFilesOpensItsWindowAndLeavesNoFileInTheCurrentFolder) {
  RunMenuCommand("ZIPLEAGUEFILES");
  EXPECT_FALSE(FileExists(CurDir() + "\\GAMEPSECS"));
  EXPECT_EQ(OpenedWindowRequests(), Requests{"FBZIPLEAGUEFILES"});
}

// ---- Web pages and documents ----

TEST_F(MainCommands, TheManualNeedsAHundredBytes) {
  // The desktop service is replaced by one that records what it is asked to open. The test keeps
  // its own pointer to it so it can read the record afterwards.
  auto desktop = std::make_shared<test::OpeningDesktop>();
  Services().desktop = desktop;
  const std::string manual = "C:\\.gridvane\\2026 Gridvane Football Manual.pdf";

  RunMenuCommand("ManualMenu");  // missing: reported, and no empty file is left behind
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Unable to locate 2026 Gridvane Football Manual.pdf in C:\\.gridvane");
  EXPECT_EQ(Shown()[0].title, Shown()[0].text);
  EXPECT_FALSE(FileExists(manual));
  EXPECT_TRUE(desktop->opened.empty());

  // One byte below the limit: the manual is reported as missing just as if there were no file. At
  // 100 bytes it is opened, and the message count stays at 2.
  test::WriteHostFile(".gridvane/2026 Gridvane Football Manual.pdf", std::string(99, 'm'));
  RunMenuCommand("ManualMenu");
  EXPECT_EQ(Shown().size(), 2u);
  EXPECT_TRUE(desktop->opened.empty());

  test::WriteHostFile(".gridvane/2026 Gridvane Football Manual.pdf", std::string(100, 'm'));
  RunMenuCommand("ManualMenu");
  EXPECT_EQ(Shown().size(), 2u);
  EXPECT_EQ(desktop->opened, std::vector<std::string>{manual});
  EXPECT_EQ(SharedScreen.ShellOpenResult, 1);

  RunMenuCommand("StrategyGuideMenu");
  ASSERT_EQ(Shown().size(), 3u);
  EXPECT_EQ(Shown()[2].text, "Unable to locate 'GridvaneZO Daredizo Strategy Guide.pdf' in C:\\.gridvane");
}

TEST_F(MainCommands, MakerPagesOpenTheirAddressAndReportAFailure) {
  auto desktop = std::make_shared<test::OpeningDesktop>();
  Services().desktop = desktop;
  int paints = 0;
  MainWindowHooks.PaintNews = [&] { ++paints; };
  RunMenuCommand("CheckForGameUpdates");
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(desktop->opened, std::vector<std::string>{MakerPageAddress(MakerPage::ServiceUpdates)});
  EXPECT_EQ(SharedScreen.ShellOpenResult, 1);
  EXPECT_EQ(paints, 1);

  // From here on the desktop reports that nothing could be opened. Each of the three items must
  // then show its own message.
  desktop->answer = false;
  RunMenuCommand("CheckForGameUpdates");
  RunMenuCommand("ShopForFootballSeasons");
  RunMenuCommand("visitTOLVENMARK");
  // Without a browser each item says the page's failure words and the address the user can open
  // himself, under the item's own name.
  ASSERT_EQ(Shown().size(), 3u);
  struct Told {
    MakerPage page;
    const char* title;
    const char* failure;
  };
  const Told told[] = {{MakerPage::ServiceUpdates, "Service Updates", "Unable To Find Find Page!"},
                       {MakerPage::ShopForSeasons, "Shop For Football Seasons", "Unable To Connect To Page!"},
                       {MakerPage::HomePage, "tolvenmark.example", "Unable To Find Find Page!"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Shown()[i].title, told[i].title);
    const std::string& text = Shown()[i].text;
    // A search that may only begin at position 0 succeeds just when the text starts with the
    // failure words.
    EXPECT_EQ(text.rfind(told[i].failure, 0), 0u) << text;
    // The text has to end with two carriage returns and the address, so the tail compared is the
    // length of the address plus 2.
    EXPECT_EQ(text.substr(text.size() - MakerPageAddress(told[i].page).size() - 2),
              "\r\r" + MakerPageAddress(told[i].page));
    EXPECT_NE(text.find("open this address in a web browser"), std::string::npos) << text;
  }
  EXPECT_EQ(SharedScreen.ShellOpenResult, 0);
  // One successful opening and three failed ones: the desktop records a request even when it
  // answers that it failed.
  EXPECT_EQ(desktop->opened.size(), 4u);
}

// ---- Menu states ----

TEST_F(MainCommands, AGameSessionDisablesTheGameAndLeagueItemsOnly) {
  Session.GameSessionActive = "Y";
  // Setting the session does not change the menus by itself. EnableMainMenu works the states out
  // again, so it is called after each change.
  EnableMainMenu();
  for (const char* item : {"EXHIBITION", "AUTOPLAYGAME", "DraftMenu", "SetupMenu", "LeagueReportsMenu", "ExportMenu",
                           "ImportMenu", "EditNarratorTranslationsMenu", "CheckForGameUpdates", "InternetChat"})
    EXPECT_FALSE(MenuItemEnabled(item)) << item;
  for (const char* item : {"AboutMenu", "BoxSearchMenu", "ShopForFootballSeasons", "ManualMenu", "InstallSeasonMenu"})
    EXPECT_TRUE(MenuItemEnabled(item)) << item;
  Session.GameSessionActive = "N";
  EnableMainMenu();
  // The whole list of lockable items is checked on the way back, so an item that is locked for a
  // session but never released would be found here.
  for (const std::string& item : SessionLockedMenuItems()) EXPECT_TRUE(MenuItemEnabled(item)) << item;
}

TEST_F(MainCommands, TheMenuBarListsEachControlOnceUnderAMenuListedBeforeIt) {
  std::set<std::string> seenMenus, controls;
  // insert reports whether the name was new, so a control listed twice fails at the second entry.
  // An empty parent means the entry stands on the menu bar itself. Otherwise the parent must
  // already have been met as a menu, which lets a menu be built in one pass through the list.
  for (const MainMenuEntry& e : MainMenuEntries()) {
    EXPECT_TRUE(controls.insert(e.control).second) << e.control;
    if (*e.parent != '\0') { EXPECT_TRUE(seenMenus.count(e.parent)) << e.control; }
    if (e.isMenu) seenMenus.insert(e.control);
  }
  EXPECT_EQ(controls.size(), MainMenuEntries().size());
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// The league's files taken away while it is open (a drive gone, the folder emptied by hand):
// "Database" writes nothing into the folder, which no longer holds the teams whose names the
// program still has, and the user is told which file is missing; with the files back, it
// gathers the league's players and opens.
TEST(MainCommandsEmptiedLeague, TheDatabaseWritesNoTeamFilesIntoAFolderThatNoLongerHoldsTheTeams) {
  test::WriteFixtureLeague(4);
  LoadLeague();
  // The names must be in memory before the files go, since the point of the test is what the
  // program does with names whose league has vanished.
  ASSERT_TRUE(LeagueTeamNamesInMemory());
  // MapPath turns the program's drive path into the host folder, which is what the file system
  // calls here need.
  const auto folder = *MapPath(Folders.LeagueFolder);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
  test::Messages().log.clear();
  ClearOpenedWindowRequests();
  Click("Database");
  // The names of leftover files are collected into one string, so a failure shows which files were
  // written and not just that there were some.
  std::string left;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) left += " " + entry.path().filename().string();
  EXPECT_EQ(left, "") << "written into the emptied league folder";
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("The league file " + Folders.LeagueFolder + "CITY is missing"), std::string::npos) << test::Messages().log[0].text;
  EXPECT_TRUE(OpenedWindowRequests().empty());
  // The names are forgotten along with the refused command, so a later command cannot write them
  // into the emptied folder either.
  EXPECT_FALSE(LeagueTeamNamesInMemory());
  EXPECT_EQ(DatabasePlayers.LeaguePlayerCount(), 0);

  // The league's files back: the database gathers its players and opens.
  test::WriteFixtureLeague(4);
  // Putting the files back is not enough, because the names were dropped. The league is loaded
  // again before the database can gather its players.
  LoadLeague();
  test::Messages().log.clear();
  Click("Database");
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_EQ(OpenedWindowRequests(), Requests{"FBDATABASE"});
  EXPECT_GT(DatabasePlayers.LeaguePlayerCount(), 40);
}

}  // namespace
}  // namespace gv
