#include "season/AutoplayRun.h"

#include <algorithm>
#include <vector>
#include <string>

#include "coaching/SnapSequencer.h"
#include "display/sideviews/NowPlayingBox.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "session/GameScreen.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/StandIns.h"
#include "engine/lineups/Lineups.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/ScheduleChanges.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "league/MainWindowCommands.h"
#include "engine/GameSetupState.h"
#include "platform/WindowOpener.h"
#include "platform/HeldMessages.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportPage.h"
#include "league/LeagueLoad.h"
#include "platform/Paths.h"
#include "engine/lineups/LineupServices.h"
#include "roster/RosterWindow.h"
#include "season/AutoplayLayout.h"
#include "season/ScheduleEditor.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "stats/GameDone.h"
#include "stats/FinishGame.h"
#include "stats/LeaderBoards.h"

namespace gv {

// Both teams of the game in slots 1 and 2 into their slots with their lineups, and the home
// team's stadium; shared by the unattended games and a game launched from the main page.
void LoadScheduledGameTeamsAndPark() {
  GameState& game = Game;
  // The teams load into a new game: nothing of the last game may steer their lineups.
  ResetGameTallies();
  for (int side = 1; side <= 2; ++side) {
    League.RestPlaysLeft[side].Fill(0);
    League.UsageTriggered[side].Fill(0);
    League.PasserUsageLevel[side].Fill(0);
    League.RunnerUsageLevel[side].Fill(0);
    League.ReceiverUsageLevel[side].Fill(0);
  }
  Session.GameType = "L";
  Session.GameSessionActive = "Y";
  // Not under way yet: the last game's mark would have the fills rate the players by their
  // energy, which is the new game's start and no reason to change a lineup.
  game.ResumedGame = "N";
  for (int side = 1; side <= 2; ++side) {
    League.CurrentTeamSlot = side;
    League.CurrentTeamNumber = League.SlotTeamNumber[side];
    LoadTeam();
    BuildTeamLineups();
    AutofillTeamLineups();
  }
  League.CurrentTeamSlot = 1;
  RosterWindow.RosterLineupSide = "O";
  game.WindowCallerContext = "GAME";
  game.GameWindowReady = game.GameOver = "N";
  game.GameParkIndex = std::max<int>(1, League.SlotTeam[2].HomePark);
  if (FileExists(ParksFileName)) {
    RecordFile parks(ParksFileName, ParkRecord::RecordLength);
    parks.ReadRecord(game.GameParkIndex, game.GamePark);
  }
  game.GameSetupAccepted = 0;
}

namespace {

constexpr long NoGameKey = 9999999;
constexpr int32_t GreyBack = 0xC0C0C0;
constexpr int32_t YellowBack = 0xC0FFFF;
constexpr int LiveTab = AutoplayLiveTab;
constexpr const char* NoGamesMarked = "No games are marked to play";
constexpr const char* AllPlayed = "All requested games have been played.";

const char* const PlayButtons[] = {"PlayAllCommand", "PlayWeekCommand", "PlayThroughWeekCommand"};
const char* const LiveButtons[] = {"ContinueCommand", "JoinGameCommand", "NextPlayCommand",
                                   "ExitCommand",     "BoxCommand",      "FinishGameCommand"};

// Set while a step runs: a command or tick that would start another does nothing.
bool g_stepRunning = false;
// The games the run under way has posted, from the command that started it.
int g_postedInRun = 0;

FormControl& Control(const char* name, int index = 0) { return AutoplaySked.Controls.At(name, index); }
FormControl& Live(const char* name) { return NowPlayingFrame.At(name); }

bool ValidGame(long game) { return game >= 1 && game <= Schedule.ScheduleGameCount && game <= MaxScheduleGames; }

int WeekdayRank(int weekday) {
  switch (weekday) {
    case 5: return 100;
    case 6: return 200;
    case 7: return 300;
    case 0:
    case 1: return 400;
    case 2: return 500;
    case 3: return 600;
    case 4: return 700;
    default: return 0;
  }
}

// The command panel and the schedule grid take commands again (or stop taking them).
void SetPanelEnabled(bool enabled) {
  Control("Frame1").Enabled = enabled;
  Live("Frame1").Enabled = enabled;
  Live("Grid").Enabled = enabled;
  Season.ScheduleGridEnabled = enabled;
}

void SetPlayButtonColors(int32_t color) {
  for (const char* name : PlayButtons) Control(name).BackColor = color;
}

void HighlightPlayButton(const char* name) {
  SetPlayButtonColors(GreyBack);
  Control(name).BackColor = YellowBack;
}

void UnmarkAll() {
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i)
    if (Schedule.ScheduleGames[i].Status == "N") Schedule.ScheduleGames[i].Status = "U";
}

bool AnyMarked() {
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i)
    if (Schedule.ScheduleGames[i].Status == "N") return true;
  return false;
}

void HideWindow() { Season.WindowHidden = true; }

// The window shows where the run stands (the week, the scores, the standings) while the run
// goes on: it is drawn from the state and its painting runs. A step is running meanwhile, so
// the step timer and the play commands start nothing (g_stepRunning).
void ShowRunProgress() {
  AutoplaySked.RepaintWindow();
  RunPendingEvents();
}

// The run is over: no marked game was left (or the run stopped, and said why itself).
void EndRun(bool allPlayed = true) {
  auto& s = Season;
  s.PlayThroughWeekCt = 0;
  Control("PlayThroughWeekCommand").Caption = "Play Through Week " + std::to_string(Game.CurrentScheduleWeek);
  Session.AutoplayNextPending = "N";
  NowPlayingBox.HighlightPauseOn = 0;
  s.BusyPointer = false;
  Session.GameSessionActive = "N";
  Game.ResumedGame = "N";
  for (const char* name : {"ContinueCommand", "JoinGameCommand", "NextPlayCommand", "BoxCommand", "FinishGameCommand"})
    Live(name).Enabled = false;
  SetPanelEnabled(true);
  if (allPlayed && s.SingleAutoGame != 1 && !s.WindowHidden) {
    // The message stands over the run's last state, not over the week the run began in.
    ShowRunProgress();
    ShowMessage(AllPlayed, AllPlayed);
  }
  for (int box = 0; box <= LastGamePanel; ++box)
    if (FormControl* b = AutoplaySked.Controls.Find("GameBoxCommand", box)) b->Enabled = true;
  s.SingleAutoGame = 0;
  Control("PlayAllCommand").BackColor = GreyBack;
  Control("PlayWeekCommand").BackColor = GreyBack;
}

// The box of the game about to be played: scrolled into view and marked "Now Playing".
void MarkPlayingBox(long game) {
  auto& s = Season;
  for (int box = 0; box < std::max(1, s.ScheduleGrid.Rows() - 1) && box <= LastGamePanel; ++box)
    for (const char* name : {"VisitorGameCoachCommand", "HomeGameCoachCommand", "GamePlayCommand", "GameAutoCommand",
                             "GameBoxCommand"})
      if (FormControl* c = AutoplaySked.Controls.Find(name, box)) c->Enabled = false;
  const ScheduleGame& g = Schedule.ScheduleGames[game];
  if (g.Week != s.DisplayedWeek) {
    ResetDrawnState();
    s.DisplayedWeek = Game.CurrentScheduleWeek = g.Week;
    DisplaySked();
  }
  const auto found = AutoplaySked.GamePanel.find(game);
  int box = found == AutoplaySked.GamePanel.end() ? 0 : found->second;
  if (box < 0 || box > LastGamePanel) box = 0;
  const int line = box / 4 + 1;
  if (line >= 5) {
    if (s.ScrollMax < line - 4) s.ScrollMax = line - 4;
    AutoPlayScrollChange(line - 4);
  }
  if (FormControl* shape = AutoplaySked.Controls.Find("GameShape", box)) {
    shape->BackColor = 0xFFFFFF;
    shape->BorderColor = 0;
    shape->BorderWidth = 1;
  }
  if (FormControl* label = AutoplaySked.Controls.Find("GameLabel", box)) {
    label->Transparent = false;
    label->FontBold = true;
    label->ForeColor = 0;
    label->BackColor = 0x99FFFF;  // light yellow, RGB(255, 255, 153)
    label->Caption = "***** Now Playing *****";
    label->Visible = true;
    if (FormControl* shape = AutoplaySked.Controls.Find("GameShape", box)) shape->BackColor = label->BackColor;
  }
  for (const char* name : {"GamePlayCommand", "GameAutoCommand", "GameBoxCommand"})
    if (FormControl* c = AutoplaySked.Controls.Find(name, box)) c->Visible = false;
}

// Both teams into their slots with their lineups, the spread, the stadium, and the game's
// pre-game draws, made once here for every speed: the teams' preparation, the weather of the
// month and, with two computer coaches, the opening coin toss.
void PrepareScheduledGame() {
  GameState& game = Game;
  LoadScheduledGameTeamsAndPark();
  InitGameState();
  // Two computer coaches had their opening coin toss drawn here; the set-up keeps it.
  GameSetup.OpeningDrawsMade = Session.CoachType[1] == "C" && Session.CoachType[2] == "C";
  game.GameFinished = "N";
}

// The game-screen branch: the set-up window, then the game window; the run ends here. True when
// the set-up left both sides to the computer at instant speed: no window is used and the game,
// not begun, is the caller's to play as an instant game.
bool PlayOnGameScreen() {
  GameState& g = Game;
  Session.GameSessionActive = "Y";
  g.ResumedGame = "N";
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = League.SlotTeamNumber[1];
  g.ScheduledGame = "Y";
  Session.AutoplayNextPending = "N";
  if (g.InternetHostActive == "Y") {
    Session.CoachType[1] = Session.CoachType[2] = "H";
    OpenWindowByName("FBINTERNETCALL");
  }
  // A session that ended while the team was chosen takes the launch with it.
  if (g.GameSetupCancelled != 1) OpenWindowByName("GAMESETUP");
  GameSetup.OpeningDrawsMade = false;
  if (g.GameSetupCancelled == 1) {
    Session.GameSessionActive = "N";
    return false;
  }
  const bool windowUsed =
      GameWindowWanted(Session.CoachType[1], Session.CoachType[2], ProgramSettings.ComputerGameSpeed);
  if (!windowUsed && g.AutoplayExitRequested != 1) return true;
  NowPlayingBox.NextPlayRequested = 0;
  SetPanelEnabled(true);
  Season.BusyPointer = false;
  NowPlayingBox.HighlightPauseOn = 0;
  HideWindow();
  g.InstantGame = g.QuickAutoGame = "N";
  g.PreGameIntroShown = 0;
  if (g.AutoplayExitRequested == 1) return false;
  CurrentMainWindowCommands().PrepareGameWindowTeamPanels(Trim(LeagueTables.TeamNameList[League.SlotTeamNumber[1]]),
                                                          Trim(LeagueTables.TeamNameList[League.SlotTeamNumber[2]]));
  if (g.GameAbandoned == 1) return false;
  g.AnthemPlayed = 0;
  if (!WindowVisible("GAMEFORM")) CurrentGameScreen().ShowGameWindow();
  else Engine.SetPlaybox();
  return false;
}

// The teams of the marked games too short to fill a lineup are named once, before the run;
// their games are played with stand-ins.
void NameShortTeamsOfMarkedGames() {
  std::vector<int> teams;
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    const ScheduleGame& g = Schedule.ScheduleGames[i];
    if (g.Status != "N") continue;
    for (const int t : {static_cast<int>(g.VisitorTeam), static_cast<int>(g.HomeTeam)})
      if (std::find(teams.begin(), teams.end(), t) == teams.end()) teams.push_back(t);
  }
  std::sort(teams.begin(), teams.end());
  const std::string text = TooShortTeamsMessage(teams);
  if (!text.empty()) ShowMessage(text, TooShortTeamsTitle, MsgButtons::Ok);
}

void StartMarkedRun() {
  g_postedInRun = 0;
  ResetDrawnState();
  NameShortTeamsOfMarkedGames();
  PlayGamesSelected();
}

// Whether the game just played reached its posting and the posting failed: the league was
// left without it (the posting set it back to unplayed).
bool PostingFailed() {
  return Game.GameFinishedForAutoplay == 1 && !EndOfGame.FilesNotWritten.empty();
}

// What the posting of game `game` says, should it fail, about the run it stops.
std::string RunStopNote(long game) {
  const ScheduleGame& e = Schedule.ScheduleGames[game];
  const int games = g_postedInRun;
  std::string text = "\n\nThe run was stopped at this game (" + Trim(LeagueTables.TeamNameList[e.VisitorTeam]) + " at " +
                     Trim(LeagueTables.TeamNameList[e.HomeTeam]) + "). ";
  if (games == 0) text += "No game of the run was posted before it.";
  else
    text += std::to_string(games) + (games == 1 ? " game" : " games") + " of the run " + (games == 1 ? "was" : "were") +
            " posted before it, and the league holds " + (games == 1 ? "it." : "them.");
  return text + " Once space is freed on the disk, the same command plays on from this game.";
}

// A game of the run could not be posted, and its posting said so and why, with the run's
// note: the games after it would fail the same way (a full disk stays full), so the run stops
// here. The game stays unplayed and unmarked, like every game the run had still to play: the
// same command once space is freed plays on from it.
void StopRunAtUnpostedGame() {
  UnmarkAll();
  {
    // The marks only queue the run's games: a mark the full disk keeps in the schedule file
    // is what a paused run leaves, and the posting's message said that the run is over.
    MessagesHeld quiet;
    (void)SaveScheduleChanges();  // a mark left in the file is what a paused run leaves
  }
  DisplaySked();
  DisplayAutoplayStandings();
  EndRun(false);
}

}  // namespace

long AutoplayGameKey(long game) {
  if (!ValidGame(game)) return NoGameKey;
  const ScheduleGame& g = Schedule.ScheduleGames[game];
  int zone = 0;
  if (g.HomeTeam >= 1 && g.HomeTeam <= MaxTeamNumber) zone = League.TeamMiscRecords[g.HomeTeam].TimeZone;
  return static_cast<long>(g.Week) * 100000 + WeekdayRank(g.Weekday) + zone;
}

long NextAutoplayGame() {
  long best = NoGameKey, chosen = 0;
  for (long i = Schedule.ScheduleGameCount; i >= 1; --i) {
    if (Schedule.ScheduleGames[i].Status != "N") continue;
    const long key = AutoplayGameKey(i);
    if (key <= best) {
      best = key;
      chosen = i;
    }
  }
  return chosen;
}

bool AutoplayStepRunning() { return g_stepRunning; }

void PlayGamesSelected() {
  if (g_stepRunning) return;
  GameState& g = Game;
  auto& s = Season;
  if (g.JoinedAutoplayGame == 1) {
    g.JoinedAutoplayGame = 0;
    return;
  }
  struct Running {
    Running() { g_stepRunning = true; }
    ~Running() { g_stepRunning = false; }
  } running;
  // The league folder's opening refused a damaged file since the games were marked: the run
  // ends here, its marks dropped in memory, and nothing of it is written.
  if (RefusedInDamagedLeague()) {
    UnmarkAll();
    Session.AutoplayChainStopped = "Y";
    EndRun(false);
    return;
  }

  g.GameOver = "N";
  Session.GameSessionActive = "Y";
  g.GameSetupCancelled = 0;
  for (int side = 1; side <= 2; ++side) {
    League.OffenseLineups[side] = {};
    League.DefenseLineups[side] = {};
    for (int p = 1; p <= RosterSize; ++p) {
      League.DepthCharts[side][p].Fill(0);
      League.DefenseDepthCharts[side][p].Fill(0);
    }
  }
  g.TeamScore.Fill(0);
  // Once a game: only the games that changed since the last save (the marks of the run,
  // the game just played) are written.
  (void)SaveScheduleChanges();  // the posting saved the result; marks left are redone at the next save
  g.ZoomTarget = "N";
  Session.AutoplayChainStopped = "N";
  g.CoinTossWinner = g.FirstHalfReceiver = g.FirstHalfKicker = g.SecondHalfChooser = 0;

  if (s.TimerStarted != "Y" && !AnyMarked()) {
    Control("PlayAllCommand").BackColor = GreyBack;
    Control("PlayWeekCommand").BackColor = GreyBack;
    // The menus must work again afterwards, so the session is over.
    Session.GameSessionActive = "N";
    ShowMessage(NoGamesMarked, NoGamesMarked);
    return;
  }
  Session.AutoplayNextPending = "Y";
  g.ScheduledGame = "N";
  g.SelectedScheduleGame = NextAutoplayGame();
  const long game = g.SelectedScheduleGame;
  if (game == 0) {
    EndRun();
    return;
  }

  MarkPlayingBox(game);
  ScheduleGame& e = Schedule.ScheduleGames[game];
  g.ScheduledGame = "Y";
  League.SlotTeamNumber[1] = e.VisitorTeam;
  League.SlotTeamNumber[2] = e.HomeTeam;
  Session.AutoplayNextPending = "N";
  g.GameWindowReady = g.GameOver = "N";
  g.QuickAutoGame = g.InstantGame = "N";
  g.AutoplayExitRequested = g.JoinedAutoplayGame = g.GameFinishedForAutoplay = 0;
  g.ZoomTarget = "N";
  g.ResumedGame = "N";
  if (g.InternetHostActive == "Y") e.VisitorCoach = e.HomeCoach = "H";
  Session.CoachType[1] = UCase(e.VisitorCoach);
  Session.CoachType[2] = UCase(e.HomeCoach);
  const bool quick = Session.CoachType[1] == "C" && Session.CoachType[2] == "C" &&
                     Trim(ProgramSettings.ComputerGameSpeed) != "REGULAR";
  PrepareScheduledGame();
  if (League.SlotRosterRefused[1] != 0 || League.SlotRosterRefused[2] != 0) {
    // A team whose roster could not be loaded has no players to play with: the game stays
    // unplayed, off the run, and the run goes on with the next one.
    e.Status = "U";
    Session.GameSessionActive = "N";
    g.ScheduledGame = "N";
    ShowMessage("The game " + LeagueTables.TeamNameList[e.VisitorTeam] + " at " +
                    LeagueTables.TeamNameList[e.HomeTeam] +
                    " was skipped: a roster file of these teams is damaged and could not be loaded.",
                "Autoplay", MsgButtons::Ok, MsgIcon::Exclamation);
    Session.AutoplayNextPending = "Y";
    DisplaySked();
    return;
  }
  g.QuickAutoGame = quick ? "Y" : "N";
  Session.AutoplayNextPending = "Y";
  // A game the set-up leaves to the computer at instant speed is played at once too, and the
  // run goes on: played with no window, it would wait for a screen that never comes.
  if (quick || PlayOnGameScreen()) {
    EndOfGame.UnpostedGameNote = RunStopNote(game);
    QuickAutoLoadAndPlay();
    EndOfGame.UnpostedGameNote.clear();
    if (PostingFailed()) {
      StopRunAtUnpostedGame();
      return;
    }
    if (Game.GameFinishedForAutoplay == 1) ++g_postedInRun;
  }
  DisplaySked();
  DisplayAutoplayStandings();
  ShowRunProgress();
}

void QuickAutoLoadAndPlay() {
  GameState& g = Game;
  if (g.SelectedScheduleGame == 0) return;
  // No kickoff for a team whose roster was refused: it has no players.
  if (League.SlotRosterRefused[1] != 0 || League.SlotRosterRefused[2] != 0) return;
  NowPlayingBox.NowPlayingShown = 0;
  NowPlayingBox.FinishGameRequested = 0;
  Season.BusyPointer = true;
  Session.AutoplayNextPending = "Y";
  g.GameOver = g.GameFinished = "N";
  g.QuickAutoGame = g.InstantGame = g.ScheduledGame = "Y";
  g.TeamLoopIndex = 0;
  Session.CoachType[1] = Session.CoachType[2] = "C";
  Session.GameSessionActive = "Y";
  // The step made the game's pre-game draws already; the game starts from them.
  ResetPlayState();
  Engine.StartGamePlaybox();
  Engine.SetPlaybox();
  g.ResumedGame = "Y";
  Game.CurrentScheduleWeek = Schedule.ScheduleGames[g.SelectedScheduleGame].Week;
  Season.BusyPointer = false;
}

void UnloadAutoPlayStuff() {
  FormControl& wait = Control("PleaseWaitLabel");
  wait.Caption = "Please Wait..";
  wait.Visible = true;
  Season.WindowEnabled = false;
  // A league whose opening was refused is left as it is on the disk.
  if (LeagueOpenRefusedFile().empty()) {
    (void)SaveSchedule();  // only the run's marks are new here: a mark left in the file is a paused run
    // A failure names the file and why itself, and nothing after it says the boards were saved.
    (void)SaveLeaderBoards();
  }
  Season.WindowEnabled = true;
  wait.Visible = false;
}

void AutoplayStepTimerTick() {
  if (NowPlayingBox.HighlightPauseOn == 1 || NowPlayingBox.FinishGameRequested == 1) return;
  if (Session.AutoplayNextPending != "Y" || Game.AutoplayExitRequested == 1 || g_stepRunning) return;
  Session.AutoplayNextPending = "N";
  if (Session.AutoplayChainStopped == "Y") return;
  Season.TimerStarted = "Y";
  PlayGamesSelected();
}

bool AutoplayCountdownTick() {
  NowPlayingBoxState& n = NowPlayingBox;
  const bool stays = ProgramSettings.AutoplayLeaderTab == LiveTab;
  FormControl& label = Live("NowPlayingTimerLabel");
  if (n.ResumeCountdownActive != 1 || n.CountdownSeconds <= 0) {
    label.Visible = false;
    return stays;
  }
  NowPlayingTimerTick();
  if (n.HighlightPauseOn == 0) {
    SetPanelEnabled(true);
    Season.BusyPointer = false;
    return false;
  }
  return stays;
}

// ---- Marking ----

// A play command while a game of the run is being played (the run lets the window's events run
// between games) would mark games under the running one: it is refused.
namespace {
bool RefusedDuringStep() {
  if (!g_stepRunning) return false;
  Beep();
  return true;
}

// A league whose opening refused a damaged file is not played in: a game would write over that
// file and post into the league around it. The command marks no game and writes nothing; the
// user is told once which file it is.
bool RefusedInRefusedLeague() {
  if (!RefusedInDamagedLeague()) return false;
  SetPlayButtonColors(GreyBack);
  return true;
}
}  // namespace

void PlayAllAutoplayGames() {
  if (RefusedDuringStep()) return;
  if (RefusedInRefusedLeague()) return;
  HighlightPlayButton("PlayAllCommand");
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i)
    if (Schedule.ScheduleGames[i].Status == "U") Schedule.ScheduleGames[i].Status = "N";
  Season.SingleAutoGame = 0;
  Season.PlayThroughWeekCt = 0;
  StartMarkedRun();
}

void PlayAutoplayWeek() {
  if (RefusedDuringStep()) return;
  if (RefusedInRefusedLeague()) return;
  const int week = Game.CurrentScheduleWeek;
  bool earlier = false;
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    const ScheduleGame& g = Schedule.ScheduleGames[i];
    if (g.Status == "U" && g.Week < week) earlier = true;
  }
  if (earlier &&
      ShowMessage("There are unplayed games prior to week " + std::to_string(week) + ". Continue?", "Continue?",
                  MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  HighlightPlayButton("PlayWeekCommand");
  for (std::size_t r = 1; r < Schedule.WeekGridGames.size(); ++r) {
    const long game = Schedule.WeekGridGames[r];
    if (ValidGame(game) && Schedule.ScheduleGames[game].Status == "U") Schedule.ScheduleGames[game].Status = "N";
  }
  Season.SingleAutoGame = 0;
  Season.PlayThroughWeekCt = 0;
  StartMarkedRun();
}

void PlayThroughAutoplayWeek() {
  if (RefusedDuringStep()) return;
  if (RefusedInRefusedLeague()) return;
  HighlightPlayButton("PlayThroughWeekCommand");
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    if (g.Status == "U" && g.Week <= Game.CurrentScheduleWeek) g.Status = "N";
  }
  Season.SingleAutoGame = 0;
  Season.PlayThroughWeekCt = Game.CurrentScheduleWeek;
  StartMarkedRun();
}

void PlayAutoplayTeamGames(int entry) {
  if (RefusedDuringStep()) return;
  if (RefusedInRefusedLeague()) return;
  if (NowPlayingBox.HighlightPauseOn == 1 || Session.GameSessionActive == "Y") {
    Beep();
    return;
  }
  const auto& order = Season.TeamListOrder;
  if (entry < 1 || entry >= static_cast<int>(order.size())) return;
  const int team = order[static_cast<std::size_t>(entry)];
  const std::string name = Season.SelectTeamListNames[static_cast<std::size_t>(entry - 1)];
  const std::string question = "Play All " + name + " Games?";
  if (ShowMessage(question, question, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    if (g.Status == "U" && (g.HomeTeam == team || g.VisitorTeam == team)) g.Status = "N";
  }
  Season.PlayThroughWeekCt = 0;
  StartMarkedRun();
}

// ---- Stopping ----

void AutoplayStopReset() {
  GameState& g = Game;
  g.ScheduledGame = g.QuickAutoGame = g.InstantGame = "N";
  Session.AutoplayNextPending = Session.GameSessionActive = Session.SavingGameSnapshot = "N";
  g.ScenarioGameActive = "N";
  Session.PlayoffGame = "N";
  g.ResumedGame = "N";
  Session.AutoplayDelayTicks = 0;
  Session.AutoplayChainStopped = "Y";
}

namespace {

// Box r's game alone is marked, the others unmarked and the schedule saved.
long MarkBoxGameOnly(int box) {
  const std::size_t row = static_cast<std::size_t>(box) + 1;
  const long game = row < Schedule.WeekGridGames.size() ? Schedule.WeekGridGames[row] : 0;
  if (ValidGame(game) && ScheduledGamePosted(game)) {
    ShowMessage(GameAlreadyPlayedText, GameAlreadyPlayedTitle);
    return 0;
  }
  AutoplayStopReset();
  UnmarkAll();
  (void)SaveSchedule();  // unmarking only: a mark left in the file is what a paused run leaves
  Session.GameSessionActive = "N";
  if (!ValidGame(game)) return 0;
  Schedule.ScheduleGames[game].Status = "N";
  return game;
}

}  // namespace

void PlayAutoplayGameBox(int box) {
  if (RefusedInRefusedLeague()) return;
  const long game = MarkBoxGameOnly(box);
  if (game == 0) return;
  ScheduleGame& g = Schedule.ScheduleGames[game];
  const bool handedToUser = g.VisitorCoach == "C" && g.HomeCoach == "C";
  if (handedToUser) {
    g.VisitorCoach = g.HomeCoach = "H";
    // The game's posting writes the letters with its result, and a posting that fails says so.
    (void)SaveSchedule();
  }
  Season.PlayThroughWeekCt = 0;
  StartMarkedRun();
  // A set-up cancelled before the game started leaves the game as it was: its coaches go
  // back to the computer.
  if (handedToUser && Game.GameSetupCancelled == 1) {
    ScheduleGame& left = Schedule.ScheduleGames[game];
    left.VisitorCoach = left.HomeCoach = "C";
    // Nor is it left queued for a run: a mark in the file is what a paused run leaves.
    if (left.Status == "N") left.Status = "U";
    // Told when not saved, with the letters the file holds: the hand-over before the set-up may
    // have reached it or not. The window then shows the file's letters.
    (void)SaveScheduleChange([game] {
      const ScheduleGame& held = Schedule.ScheduleGames[game];
      return held.VisitorCoach == "C" && held.HomeCoach == "C"
                 ? std::string("The game's coaches are the computer's, as the schedule held them.")
                 : std::string("The game's coaches could not be given back to the computer: the schedule holds the "
                               "human coach for its teams.");
    });
    ResetDrawnState();
    DisplaySked();
  }
}

void AutoAutoplayGameBox(int box) {
  if (RefusedInRefusedLeague()) return;
  const long game = MarkBoxGameOnly(box);
  if (game == 0) return;
  ScheduleGame& g = Schedule.ScheduleGames[game];
  g.VisitorCoach = g.HomeCoach = "C";
  // The game's posting writes the letters with its result, and a posting that fails says so.
  (void)SaveSchedule();
  Season.SingleAutoGame = 1;
  Season.PlayThroughWeekCt = 0;
  StartMarkedRun();
  for (int b = 0; b <= LastGamePanel; ++b)
    for (const char* name : {"GamePlayCommand", "GameAutoCommand"})
      if (FormControl* c = AutoplaySked.Controls.Find(name, b)) c->Enabled = true;
}

void PauseAutoplay() {
  SetPlayButtonColors(GreyBack);
  AutoplayStopReset();
  UnmarkAll();
  (void)SaveSchedule();  // unmarking only: a mark left in the file is what a paused run leaves
  Session.GameSessionActive = "N";
  ResetDrawnState();
  DisplaySked();
  for (int b = 0; b <= LastGamePanel; ++b)
    if (FormControl* c = AutoplaySked.Controls.Find("GameBoxCommand", b); c != nullptr && c->Visible) c->Enabled = true;
}

void CancelAutoplay() {
  Season.SingleAutoGame = 0;
  if (ProgramSettings.AutoplayLeaderTab == LiveTab && Live("ExitCommand").Enabled) {
    Beep();
    return;
  }
  Control("PlayAllCommand").BackColor = GreyBack;
  Control("PlayWeekCommand").BackColor = GreyBack;
  Control("MouseBox").Visible = false;
  Control("NowPlayingFrame").Visible = false;
  Game.InstantGame = "N";
  NowPlayingBox.HighlightPauseOn = 0;
  NowPlayingBox.FinishGameRequested = 0;
  Session.GameSessionActive = Session.AutoplayNextPending = "N";
  UnmarkAll();
  (void)SaveSchedule();  // unmarking only: a mark left in the file is what a paused run leaves
  Game.ScheduledGame = "N";
  Season.AutoplayScreenSet = 0;
  UnloadAutoPlayStuff();
  NowPlayingBox.NextPlayRequested = 0;
  SetPanelEnabled(true);
  Season.BusyPointer = false;
  HideWindow();
}

// ---- The highlight pause ----

void ContinueAutoplayGame() {
  SetPanelEnabled(true);
  Season.BusyPointer = false;
  NowPlayingContinue();
}

void NextAutoplayPlay() {
  NowPlayingBox.NextPlayRequested = 1;
  ContinueAutoplayGame();
}

void FinishAutoplayGame() {
  NowPlayingBox.FinishGameRequested = 1;
  ContinueAutoplayGame();
}

void ExitAutoplayGame() {
  GameState& g = Game;
  g.AutoplayExitRequested = 1;
  SetPanelEnabled(true);
  Session.GameSessionActive = "N";
  Session.AutoplayNextPending = "Y";
  g.ScheduledGame = "N";
  Season.TimerStarted = "N";
  Session.AutoplayChainStopped = "Y";
  NowPlayingBox.ResumeCountdownActive = 0;
  g.WindowCallerContext.clear();
  UnmarkAll();
  (void)SaveSchedule();  // unmarking only: a mark left in the file is what a paused run leaves
  NowPlayingBox.HighlightPauseOn = 0;
  HideWindow();
}

void JoinAutoplayGame() {
  GameState& g = Game;
  if (g.GameQuarter >= 4 && g.QuarterJustEnded == 1 && g.TeamScore[1] != g.TeamScore[2]) {
    Beep();
    return;
  }
  Session.AutoplayNextPending = "N";
  SetPanelEnabled(true);
  Season.BusyPointer = false;
  g.JoinedAutoplayGame = 1;
  g.GameWindowReady = "Y";
  Session.CoachType[1] = Session.CoachType[2] = "H";
  if (ValidGame(g.SelectedScheduleGame)) {
    ScheduleGame& e = Schedule.ScheduleGames[g.SelectedScheduleGame];
    e.VisitorCoach = e.HomeCoach = "H";
  }
  g.InstantGame = g.QuickAutoGame = "N";
  g.ResumedGame = "Y";
  g.VideoRunning = 0;
  g.CurrentDown = static_cast<decltype(g.CurrentDown)>(g.CurrentDown - 1);
  if (WindowVisible("GAMEFORM")) return;
  HideWindow();
  g.GameAbandoned = 0;
  NowPlayingBox.HighlightPauseOn = 0;
  CurrentGameScreen().ShowGameWindow();
}

void AutoplayLiveBox() {
  ReportWindow.ReportWindowOpen = 1;
  GameDone.FilmOpenedFromReport = 0;
  GameDone.ReportScrollRedraw = 0;
  CurrentGameScreen().BoxScoreView();
}

void RunAutoplayCommand(const std::string& name, int index) {
  if (name == "PlayAllCommand") PlayAllAutoplayGames();
  else if (name == "PlayWeekCommand") PlayAutoplayWeek();
  else if (name == "PlayThroughWeekCommand") PlayThroughAutoplayWeek();
  else if (name == "SelectTeamList") PlayAutoplayTeamGames(index);
  else if (name == "GamePlayCommand") PlayAutoplayGameBox(index);
  else if (name == "GameAutoCommand") AutoAutoplayGameBox(index);
  else if (name == "PauseCommand") PauseAutoplay();
  else if (name == "CancelCommand") CancelAutoplay();
  else if (name == "ContinueCommand") ContinueAutoplayGame();
  else if (name == "NextPlayCommand") NextAutoplayPlay();
  else if (name == "FinishGameCommand") FinishAutoplayGame();
  else if (name == "ExitCommand") ExitAutoplayGame();
  else if (name == "JoinGameCommand") JoinAutoplayGame();
  else if (name == "BoxCommand") AutoplayLiveBox();
}

}  // namespace gv
