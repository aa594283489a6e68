/*
 * Fills the lists of recent and upcoming games below the standings and acts on a chosen row. While
 * filling, each grid row's schedule index is stored in a parallel row list, and the click handlers
 * go back through that list to the game. A click on a recent game opens its box score. A double
 * click on an upcoming one shows the preview and, if play is chosen, resets the game state, loads
 * teams and stadium, rolls weather, runs the set-up window and hands over to the engine.
 */
#include "mainwindow/GamesGrids.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/EngineHooks.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/StandIns.h"
#include "engine/lineups/Lineups.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "platform/Services.h"
#include "mainwindow/GameLaunch.h"
#include "engine/GameSetupState.h"
#include "mainwindow/GameTeams.h"
#include "engine/GameWeather.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/WeekReports.h"
#include "engine/lineups/LineupServices.h"
#include "roster/RosterWindow.h"
#include "season/AutoplayRun.h"
#include "season/BoxFileReport.h"

namespace gv {

namespace {

constexpr long MostListedGames = 3900;
constexpr int LastWeek = 50;

StandingsPanelState& Area() { return MainScreen.StandingsArea; }
bool KnownTeam(int t) { return t >= 1 && t <= MaxTeamNumber; }
int Rounded(double x) { return static_cast<int>(std::lround(x)); }

std::string RecordOf(int team) {
  // Checked before the number is used as an index into LeagueTeams; an unknown team shows no
  // record.
  if (!KnownTeam(team)) return {};
  const TeamRecord& r = League.LeagueTeams[team];
  if (r.Wins + r.Losses + r.Ties <= 0) return {};
  std::string s = " (" + std::to_string(r.Wins) + "-" + std::to_string(r.Losses);
  if (r.Ties != 0) s += "-" + std::to_string(r.Ties);
  return s + ")";
}

long ListedGames() { return std::min<long>(Schedule.ScheduleGameCount, MostListedGames); }

}  // namespace

std::string GamesGridWeekText(int week) {
  std::string n = std::to_string(week);
  // A blank pads one-digit weeks to the width of two-digit ones: 5 gives "Week  5".
  if (n.size() < 2) n = " " + n;
  return "Week " + n;
}

std::string GamesGridResultText(int visitor, int home, const std::string& scoreText) {
  // The score text is the visitor's points, "-" and the home team's; a score of 100 or more
  // stays whole because the text is split at its "-".
  const std::string score = Trim(scoreText);
  // "21-14" splits into 21 for the visitor and 14 for the home team. Without a dash the whole text
  // goes to the visitor and the home points stay empty.
  const std::size_t dash = score.find('-');
  const std::string visiting = Trim(score.substr(0, dash));
  const std::string homePoints = dash == std::string::npos ? std::string() : Trim(score.substr(dash + 1));
  return " " + TeamCityName(visitor) + " " + visiting + " " + TeamCityName(home) + " " + homePoints;
}

std::string GamesGridPairingText(int visitor, int home) {
  return TeamCityName(visitor) + RecordOf(visitor) + " @ " + TeamCityName(home) + RecordOf(home);
}

void GamesGridsFill() {
  StandingsPanelState& a = Area();
  if (LeagueRules.PlayoffModule == 1) return;
  const int W = a.AreaWidth, H = a.AreaHeight;
  const int rowHeight = a.Slab[1].Height;
  int lowest = 0;
  for (int i = 1; i <= a.StandingsLabelCount; ++i) lowest = std::max(lowest, a.Slab[i].Top);
  // Two rows must fit under the lowest label, else the grids and row lists stay as they were. With
  // rows of 20 and a height of 600, a lowest top of 570 needs 610 and returns.
  if (lowest + 2 * rowHeight > H) return;

  // The recent games.
  a.RecentGameRows.assign(1, 0);
  // Entry 0 stands for the heading row, so an index into the list equals the grid row.
  a.UpcomingGameRows.assign(1, 0);
  GridData& recent = a.RecentGamesGrid;
  recent = GridData(1, 2);
  const int width = static_cast<int>(0.49 * W - a.Slab[1].Left + 10);
  // The week column is as wide as the upcoming games' one, where "Week 10" shows on one line.
  recent.SetColWidth(0, Rounded(0.23 * width));
  recent.SetColWidth(1, Rounded(0.77 * width));
  recent.SetText(0, 1, "Recent Games");
  const int top = static_cast<int>(lowest + 1.8 * rowHeight);
  // With a height of 1000 and a top of 500 this gives 300; a visible scroll bar 16 high then
  // leaves 268. The floor of 200 applies before that deduction.
  int height = std::max(200, H - top - 200);
  if (a.Scroll.Visible) height -= 2 * a.Scroll.Height;
  LoadSchedule();
  const long count = ListedGames();
  // Newest week first and, within a week, the highest schedule index first. Scanning week by week
  // means the schedule need not be in week order; games outside weeks 1 to 50 are not listed.
  for (int week = LastWeek; week >= 1; --week)
    for (long i = count; i >= 1; --i) {
      const ScheduleGame& g = Schedule.ScheduleGames[i];
      if (g.Status != "P" || g.Week != week) continue;
      recent.AddItem(GamesGridWeekText(week) + "\t" + GamesGridResultText(g.VisitorTeam, g.HomeTeam, g.FinalScore));
      // Must be added together with the grid row above, or later clicks would open another game.
      a.RecentGameRows.push_back(i);
    }
  a.RecentGamesBox = PanelBox{a.Slab[1].Left, top, width, height, true};

  // The games to play.
  GridData& upcoming = a.UpcomingGamesGrid;
  upcoming = GridData(1, 2);
  upcoming.SetColWidth(0, Rounded(0.23 * width));
  upcoming.SetColWidth(1, Rounded(0.77 * width));
  upcoming.SetText(0, 1, "Upcoming Games");
  LoadSchedule();
  const long listed = ListedGames();
  // The same scan in ascending order, so the next games to play come first.
  for (int week = 1; week <= LastWeek; ++week)
    for (long i = 1; i <= listed; ++i) {
      const ScheduleGame& g = Schedule.ScheduleGames[i];
      if ((g.Status != "U" && g.Status != "N") || g.Week != week || g.Weekday > 7) continue;
      upcoming.AddItem(GamesGridWeekText(week) + "\t" + GamesGridPairingText(g.VisitorTeam, g.HomeTeam));
      a.UpcomingGameRows.push_back(i);
    }
  a.UpcomingGamesBox = PanelBox{static_cast<int>(0.51 * W), top, width, height, true};
}

void RecentGamesGridClick(int row) {
  const StandingsPanelState& a = Area();
  // Ignored while a game session is active, and for the heading or a row past the list.
  if (Session.GameSessionActive == "Y" || row <= 0 || row >= static_cast<int>(a.RecentGameRows.size())) return;
  const long game = a.RecentGameRows[static_cast<std::size_t>(row)];
  // The index dates from the last fill, so it is checked against the present game count before
  // use.
  if (game <= 0 || game > Schedule.ScheduleGameCount) return;
  Schedule.ScheduleGameIndex = game;
  ScheduleGame& g = Schedule.ScheduleGames[game];
  // The entry is a reference: a format year of 2010 becomes 2005 in the schedule held in memory,
  // not just for this report.
  if (g.BoxFormatYear > 2005) g.BoxFormatYear = 2005;
  Game.GameFileName = "Box" + std::to_string(g.BoxNumber) + ".box";
  if (BoxFileReportShow(Folders.LeagueFolder + Game.GameFileName, g.BoxFormatYear, g.VisitorTeam, g.HomeTeam))
    SharedScreen.SkipNewsRebuild = true;
}

void UpcomingGamesGridDblClick(int row) {
  const StandingsPanelState& a = Area();
  if (a.UpcomingGameRows.size() <= 1 || row <= 0 || row >= static_cast<int>(a.UpcomingGameRows.size())) return;
  const long game = a.UpcomingGameRows[static_cast<std::size_t>(row)];
  if (game <= 0 || game > Schedule.ScheduleGameCount) return;
  // A list drawn before a posting it has not shown yet may still offer the game: it is not
  // played twice, and the page is drawn afresh.
  if (ScheduledGamePosted(game)) {
    ShowMessage(GameAlreadyPlayedText, GameAlreadyPlayedTitle);
    SharedScreen.GamePostedSinceNews = true;
    return;
  }
  GameState& gs = Game;
  gs.SelectedScheduleGame = static_cast<int32_t>(game);
  // Cleared before the preview opens, since a 1 left from an earlier launch would start this game
  // without the user choosing it.
  GameSetup.PlayNowChosen = 0;
  OpenWindowByName("FbUpcomingGamePreview");
  if (GameSetup.PlayNowChosen != 1) return;

  gs.GameOver = "N";
  // From here on, a way out that starts no game has to put this back to "N"; otherwise clicks on
  // recent games would stay ignored.
  Session.GameSessionActive = "Y";
  // Cleared before the windows below open, so a 1 found after either of them belongs to this
  // launch.
  gs.GameSetupCancelled = 0;
  // Empties both sides' lineups and depth charts so that nothing of the previous game is left in
  // them when the new teams are loaded.
  for (int s = 1; s <= 2; ++s) {
    League.OffenseLineups[s] = {};
    League.DefenseLineups[s] = {};
    for (int p = 1; p <= RosterSize; ++p) {
      League.DepthCharts[s][p].Fill(0);
      League.DefenseDepthCharts[s][p].Fill(0);
    }
  }
  gs.TeamScore.Fill(0);
  (void)SaveSchedule();  // nothing here changed the schedule: the game's posting writes it whole
  gs.ZoomTarget = "N";
  Session.AutoplayChainStopped = "N";
  gs.CoinTossWinner = gs.FirstHalfReceiver = gs.FirstHalfKicker = gs.SecondHalfChooser = 0;
  SharedScreen.SkipNewsRebuild = false;
  gs.ScheduledGame = "Y";
  const ScheduleGame& g = Schedule.ScheduleGames[game];
  // Slot 1 is the visitor and slot 2 the home team. The numbers are set ahead of the loading calls
  // and serve again for the panel names.
  League.SlotTeamNumber[1] = g.VisitorTeam;
  League.SlotTeamNumber[2] = g.HomeTeam;
  Session.AutoplayNextPending = "N";
  gs.GameWindowReady = gs.GameOver = "N";
  PrepareGameTeams();
  // ResumedGame must be "N" before SetWeather below, which leaves a resumed game's weather alone.
  gs.ZoomTarget = gs.ResumedGame = "N";
  Session.CoachType[1] = Session.CoachType[2] = "H";
  gs.InstantGame = gs.QuickAutoGame = "N";
  LoadScheduledGameTeamsAndPark();
  if (League.SlotRosterRefused[1] != 0 || League.SlotRosterRefused[2] != 0) {
    // The damaged roster was named when it was refused; the game does not start.
    Session.GameSessionActive = "N";
    gs.ScheduledGame = "N";
    return;
  }
  // A team too short to fill its lineups is named; the game is played with stand-ins.
  if (const std::string text = TooShortTeamsMessage(); !text.empty())
    ShowMessage(text, TooShortTeamsTitle, MsgButtons::Ok);
  ComputePointSpread();
  // Follows the loading of the stadium, whose record the roll is based on. It does nothing if the
  // weather already counts as chosen.
  SetWeather();
  gs.GameFinished = "N";
  gs.SavedTeamLoopIndex = gs.TeamLoopIndex;
  // Covers all team slots, not just the two sides, so no player starts with plays to sit out.
  for (int s = 1; s <= TeamSlotCount; ++s)
    for (int p = 1; p <= RosterSize; ++p) League.RestPlaysLeft[s][p] = 0;
  Session.CoachType[1] = Session.CoachType[2] = "H";
  Session.GameSessionActive = "Y";
  gs.ResumedGame = "N";
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = League.SlotTeamNumber[1];
  gs.ScheduledGame = "Y";
  Session.AutoplayNextPending = "N";
  if (gs.InternetHostActive == "Y") {
    Session.CoachType[1] = Session.CoachType[2] = "H";
    OpenWindowByName("FBINTERNETCALL");
    // The session ended while the team was chosen: the launch goes no further.
    if (gs.GameSetupCancelled == 1) {
      Session.GameSessionActive = "N";
      return;
    }
  }
  OpenWindowByName("GAMESETUP");
  if (gs.GameSetupCancelled == 1) {
    Session.GameSessionActive = "N";
    return;
  }
  gs.AutoplayDelayDone = gs.InstantGame = gs.QuickAutoGame = "N";
  gs.PreGameIntroShown = 0;
  // Asked after the set-up window has closed, so it goes by the coach types in force then.
  const bool windowUsed =
      GameWindowWanted(Session.CoachType[1], Session.CoachType[2], ProgramSettings.ComputerGameSpeed);
  if (windowUsed) {
    gs.NarrationOffenseSide = 1;
    gs.NarrationDefenseSide = 2;
    PrepareGameWindowTeamPanels(TeamCityName(League.SlotTeamNumber[1]), TeamCityName(League.SlotTeamNumber[2]));
  }
  gs.AnthemPlayed = 0;
  // The panels were prepared above, before the window shows; one already visible is not opened
  // again.
  if (windowUsed && !WindowVisible("GAMEFORM")) ShowGameWindow();
  // Runs with or without a game window, once the launch state is complete.
  Engine.SetPlaybox();
}

}  // namespace gv
