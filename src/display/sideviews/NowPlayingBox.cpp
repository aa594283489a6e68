/*
 * Shows the running game's situation in NowPlayingFrame after each play and decides whether the
 * run stops there. UpdateNowPlayingBox refreshes the frame, asks KeyPlayHalts, applies the
 * overrides and then blocks in WaitWhileHalted. HighlightPauseOn is the shared signal: the buttons
 * and the countdown end a halt by clearing it, after which UpdateNowPlayingBox restores the
 * controls. Pictures are checked before use, and a passer without a usable photo gets the stock
 * one.
 */
#include "display/sideviews/NowPlayingBox.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "display/DisplayHelpers.h"
#include "display/FieldPictures.h"
#include "display/scoreboard/Scoreboard.h"
#include "engine/GameState.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "season/AutoplayLayout.h"
#include "season/ScheduledGames.h"

namespace gv {

NowPlayingBoxState NowPlayingBox;
ControlModel NowPlayingFrame;

// The stock picture a passer without a usable photo shows.
inline constexpr const char* StockQuarterbackPicture = "QbImage.jpg";

namespace {
std::function<void()>& Waiter() {
  // A local static is built on first use, so the waiter can be installed at any point of program
  // start.
  static std::function<void()> wait;
  return wait;
}
}  // namespace

void SetNowPlayingWaiter(std::function<void()> wait) { Waiter() = std::move(wait); }

NowPlayingServices::NowPlayingServices()
    : WaitWhileHalted([] {
        // The waiter is looked up at each halt, not when this object is built, so one installed
        // later still takes effect. Without one, the flag is cleared here just as
        // NowPlayingContinue does.
        if (Waiter()) Waiter()();
        else NowPlayingBox.HighlightPauseOn = 0;
      }) {}
NowPlayingServices NowPlayingHooks;

namespace {

const char* const HaltButtons[] = {"ContinueCommand", "JoinGameCommand", "NextPlayCommand",
                                   "ExitCommand",     "BoxCommand",      "FinishGameCommand"};

// A threshold is reached when it is set and the value is at least it.
bool Reaches(int value, int threshold) { return threshold != 0 && value >= threshold; }

// Gives 0 for a bad side, which callers that index by team must test for themselves.
int SideTeam(int side) { return ValidSide(side) ? League.SlotTeamNumber[side] : 0; }

// A negative length counts as 0, so such a file fails the minimum size tests below.
int64_t SizeOf(const std::string& path) { return std::max<int64_t>(0, FileLength(path)); }

bool BareName(const std::string& name) {
  return name.find_first_of("\\/:") == std::string::npos && name.find("..") == std::string::npos;
}

std::string Clock(int seconds) { return ScoreboardClock(seconds); }

void SetEnabled(std::initializer_list<const char*> names, bool enabled) {
  for (const char* n : names) NowPlayingFrame.At(n).Enabled = enabled;
}

}  // namespace

// Each rule adds to one result and none returns early, because the fourth-quarter block has to
// update CloseGameHighlightShown even when another rule has already fired. With PauseRushingPlays
// at 20, a run of 23 yards halts and one of 19 does not.
bool KeyPlayHalts() {
  const GameState& g = Game;
  const LeagueRulesRecord& r = LeagueRules;
  bool halt = false;
  auto test = [&halt](bool holds) { halt = halt || holds; };
  test(g.PlayCategory == 1 && g.YardsGained > 0 && Reaches(g.YardsGained, r.PauseRushingPlays));
  test(g.PlayCategory == 2 && g.YardsGained > 0 && Reaches(g.YardsGained, r.PausePassingPlays));
  test(g.PlayCategory == 3 && g.KickReturnYards > 0 && Reaches(g.YardsGained, r.PausePuntReturn));
  test(g.PlayCategory == 4 && ((g.FieldGoalResult == "G" && Reaches(g.FieldGoalDistance, r.PauseFieldGoal)) ||
                               r.PauseAllScoringPlays != 0));
  test(g.PlayCategory == 5 && g.YardsGained > 0 && Reaches(g.YardsGained, r.PauseKickReturn));
  // Fires only on the play that crosses the 20: from 25 yards out a gain of 8 leaves 17 and halts,
  // while a play starting at 20 or closer does not.
  test(r.PauseEnteredRedZone != 0 && g.YardsToGoalBeforePlay > 20 && g.YardsToGoalBeforePlay - g.YardsGained <= 20);
  // The touchdown rules wait until the extra point is done, so they read the Touchdown fields kept
  // from the scoring play instead of the current play's own fields.
  if (g.ExtraPointDone == 1) {
    test(g.TouchdownPlayCategory <= 2 && Reaches(g.TouchdownYardsGained, r.PauseOffensiveTDs) &&
         g.TouchdownPassResult != "I" && g.TouchdownFumbleResult != "D");
    test(r.PauseDefensiveTouchdown != 0 &&
         ((g.TouchdownPlayCategory == 2 && g.TouchdownPassResult == "I" && g.TouchdownFumbleResult != "O") ||
          (g.TouchdownPlayCategory == 1 && g.TouchdownFumbleResult == "D")));
    test(r.PauseAllScoringPlays != 0);
  }
  test(g.SafetyScored == "Y" && r.PauseAllScoringPlays != 0);
  test(Reaches(g.InjuryGamesOut, r.PauseInjury));
  if (g.GameQuarter == 4) {
    // A made field goal or a touchdown arms the close-game rule again; otherwise it fires once and
    // stays quiet.
    if ((g.PlayCategory == 4 && g.FieldGoalResult == "G") || g.TouchdownScored == "Y") Game.CloseGameHighlightShown = 0;
    if (Game.CloseGameHighlightShown == 0 && r.Pause4thQuarterTime != 0 &&
        r.Pause4thQuarterTime >= g.QuarterSecondsLeft / 60.0 &&
        r.Pause4thQuarterScore >= std::abs(g.TeamScore[1] - g.TeamScore[2])) {
      Game.CloseGameHighlightShown = 1;
      halt = true;
    }
  }
  test(r.PauseEndOfGame != 0 && g.GameQuarter > 3 && g.GameFinishedForAutoplay == 1 && g.GameOver == "Y");
  test(r.PauseEndOfQuarter != 0 && g.QuarterJustEnded == 1 && g.GameQuarter < 4);
  return halt;
}

// The assignments to HighlightPauseOn run from weakest to strongest, and a later one overrides
// those before it. Changing their order changes which button or setting wins.
void UpdateNowPlayingBox() {
  if (GameWindow.GameFormShown || !NowPlaying.NowPlayingView) return;
  NowPlayingBoxState& n = NowPlayingBox;
  n.HighlightPauseOn = 0;
  n.ResumeCountdownActive = 0;
  RefreshNowPlayingFrame();
  // After "Finish" the frame keeps up with the game, but no rule is tested while the game is still
  // running.
  if (n.FinishGameRequested == 1 && Game.GameOver != "Y") return;

  if (KeyPlayHalts()) n.HighlightPauseOn = 1;
  // A team counts when its PauseTeams entry is 255, and one such team in the game is enough. The
  // range test guards the array index.
  auto wanted = [](int side) {
    const int team = SideTeam(side);
    return team >= 0 && team <= 199 && LeagueRules.PauseTeams[team] == 255;
  };
  if (!wanted(1) && !wanted(2)) n.HighlightPauseOn = 0;
  // A touchdown play in quarters 1 to 4 does not halt by itself, as KeyPlayHalts tests the
  // touchdown rules once ExtraPointDone is 1.
  if (Game.TouchdownScored == "Y" && Game.GameQuarter < 5) n.HighlightPauseOn = 0;
  // Placed after the team and touchdown overrides, so "Next" halts even if neither team is chosen.
  // The request is then cleared and serves for one call only.
  if (n.NextPlayRequested == 1) n.HighlightPauseOn = 1;
  n.NextPlayRequested = 0;
  if (n.FinishGameRequested == 1) n.HighlightPauseOn = 0;
  // A halt waits for the Live tab's buttons. Off that tab the frame and its "Continue" are out of
  // sight, so the run would stand still with every other control greyed: the user is not
  // watching the game there, and the unattended run goes on.
  if (ProgramSettings.AutoplayLeaderTab != AutoplayLiveTab) n.HighlightPauseOn = 0;
  if (n.HighlightPauseOn != 1) return;

  // The halt. The pending down and distance are not applied here: the game applies them
  // itself after the play, so a halted game plays on exactly as one that is not halted.
  ++n.HaltCount;
  // The schedule and standings are redrawn before the wait, since nothing below it runs until the
  // halt ends.
  if (Game.GameFinishedForAutoplay == 1) {
    DisplaySked();
    DisplayAutoplayStandings();
  }
  FormControl& timer = NowPlayingFrame.At("NowPlayingTimerLabel");
  // With a pause time of 0 no countdown starts, and ticks of the timer are ignored. With 8 the
  // label starts at ":08".
  if (LeagueRules.KeyPlayPauseTime != 0) {
    n.CountdownSeconds = LeagueRules.KeyPlayPauseTime;
    const int s = n.CountdownSeconds;
    timer.Caption = std::string(":") + (s < 10 ? "0" : "") + std::to_string(s);
    n.ResumeCountdownActive = 1;
    timer.Visible = true;
  }
  NowPlayingFrame.At("ScoreboardFB").Visible = true;
  for (const char* b : HaltButtons) NowPlayingFrame.At(b).Enabled = true;
  SetEnabled({"Frame1", "Grid"}, false);
  n.BusyPointer = false;
  Session.AutoplayNextPending = "N";
  // Must follow the loop that enables all the buttons. Once the fourth quarter or a later one has
  // ended with unequal scores there is no play left to join, so just Continue, Box and Finish stay
  // enabled.
  if (Game.GameQuarter > 3 && Game.QuarterJustEnded == 1 && Game.TeamScore[1] != Game.TeamScore[2])
    SetEnabled({"JoinGameCommand", "NextPlayCommand", "ExitCommand"}, false);

  NowPlayingHooks.WaitWhileHalted();

  // Cleared again here because a waiter may return with the flag still set. The lines below undo
  // the halt's changes to the controls.
  n.HighlightPauseOn = 0;
  n.ResumeCountdownActive = 0;
  timer.Visible = false;
  for (const char* b : HaltButtons) NowPlayingFrame.At(b).Enabled = false;
  SetEnabled({"Frame1", "Grid"}, true);
  // The busy pointer comes back only if the game goes on.
  n.BusyPointer = Game.GameOver != "Y";
  Session.AutoplayNextPending = "Y";
}

void AddPlayToNowPlayingList() {
  if (GameWindow.GameFormShown || !NowPlaying.NowPlayingView) return;
  // The play is skipped only when the frame is not yet set up and another tab is showing.
  if (NowPlayingBox.NowPlayingShown != 1 && ProgramSettings.AutoplayLeaderTab != 3) return;
  for (int g = 0; g <= 7; ++g) AutoplaySked.Controls.At("LeaderGrid", g).Visible = false;
  FormControl& list = NowPlayingFrame.At("PbpList");
  // Narration lines start at 1, and the cap keeps the loop inside the array if the count exceeds
  // its capacity.
  const int last = std::min<int>(Narration.NarrationLineCount, NarrationLineCapacity);
  for (int line = 1; line <= last; ++line) list.Items.push_back(Narration.NarrationLines[line]);
  list.Items.push_back(std::string(99, '-'));
  // The index starts at 0, so a list of 12 entries selects 11.
  list.ListIndex = static_cast<int>(list.Items.size()) - 1;
  // This is the control of that name in the scheduled-games window's own set, not the
  // NowPlayingFrame model.
  AutoplaySked.Controls.At("NowPlayingFrame").Visible = true;
}

// NowPlayingShown separates the one-time setup, which empties the list and loads colors, uniforms
// and logos, from the part repeated on every call. The photo folder is resolved first because the
// passer's picture is read from it further down.
void RefreshNowPlayingFrame() {
  NowPlayingBoxState& n = NowPlayingBox;
  ResolvePlayerPhotoFolder();
  if (n.NowPlayingShown == 0) {
    n.NowPlayingShown = 1;
    NowPlayingFrame.At("PbpList").Items.clear();
    for (int side = 1; side <= 2; ++side) {
      for (const char* name : {"TeamLabel", "ScoreLabel"}) {
        FormControl& c = NowPlayingFrame.At(name, side);
        c.BackColor = SideTeamMisc(side).HomeBackColor;
        c.ForeColor = SideTeamMisc(side).HomeTextColor;
        c.Visible = true;
      }
      DisplayNowPlayingUniform(side);
      DisplayNowPlayingLogo(side);
    }
    NowPlayingFrame.At("NowPlayingFrame").Visible = true;
    SetEnabled({"ContinueCommand", "JoinGameCommand", "ExitCommand"}, false);
  }
  for (int side = 1; side <= 2; ++side) {
    const int team = SideTeam(side);
    if (Game.GameQuarter >= 1 && Game.GameQuarter <= 3 && team >= 1 && team <= MaxTeamNumber)
      NowPlayingFrame.At("TeamLabel", side).Caption = " " + Trim(LeagueTables.TeamNameList[team]);
    NowPlayingFrame.At("ScoreLabel", side).Caption = std::to_string(Game.TeamScore[side]) + " ";
  }
  // Quarter 5 without overtime means the game has ended and shows "F"; in overtime it shows " 5 ".
  NowPlayingFrame.At("QUARTERLABEL").Caption = Game.GameQuarter == 5 && Game.OvertimeGame != "Y"
                                                   ? "F"
                                                   : " " + std::to_string(Game.GameQuarter) + " ";
  NowPlayingFrame.At("ClockLabel").Caption = Clock(Game.QuarterSecondsLeft);
  FormControl& down = NowPlayingFrame.At("DownLabel");
  down.Caption = DownAndDistanceText(Game.CurrentDown, Game.YardsToGo, Game.YardsToGoal, Game.PlayboxState);
  if (!down.Caption.empty()) down.Caption += " ";
  if (Game.YardsToGo == 0 && Game.CurrentDown == 0) down.Caption.clear();
  const int line = Game.YardsToGoal < 51 ? Game.YardsToGoal : 100 - Game.YardsToGoal;
  FormControl& on = NowPlayingFrame.At("OnLabel");
  on.Caption = " On:  " + std::to_string(line);
  on.Visible = down.Visible = true;

  // The passer's picture, loaded again only when the passer changes.
  const int side = Game.OffenseSide == 2 ? 2 : 1;
  const int formation = Game.OffenseFormation;
  // Slot 6 of the formation's lineup supplies the passer. An unknown formation gives 0, which
  // leaves the picture as it is.
  const int player =
      formation >= 1 && formation <= OffenseFormationCount ? League.OffenseLineups[side][formation][6] : 0;
  if (player >= 1 && player <= RosterSize) {
    const std::string name = League.PlayerFirstNames[side][player] + " " + League.PlayerLastNames[side][player];
    if (name != n.NowPlayingQbName[side]) {
      n.NowPlayingQbName[side] = name;
      DisplayNowPlayingQbPhoto(side, player);
    }
  }
  // The ball beside the offence's name: centred on its height, its centre on its left edge.
  const FormControl& team = NowPlayingFrame.At("TeamLabel", side);
  FormControl& ball = NowPlayingFrame.At("ScoreboardFB");
  // For a label at 100 with height 40 and a ball 20 high, the top is 100 + 20 - 10 = 110.
  ball.Top = team.Top + team.Height / 2 - ball.Height / 2;
  ball.Left = team.Left - ball.Width / 2;
}

void DisplayNowPlayingLogo(int side) {
  if (!ValidSide(side)) return;
  FormControl& image = NowPlayingFrame.At("TeamImage", side);
  const std::string name = Trim(SideTeamMisc(side).LogoImageFile);
  const std::string path = InFolder(Folders.TeamLogoFolder, name);
  // The cheap tests on name and size come first, so the picture itself is examined only when they
  // pass.
  const bool usable = name.size() >= 6 && HasLogoEnding(name, true) && SizeOf(path) >= 50 && PictureReadable(path);
  image.Picture = usable ? path : "";
  image.Visible = usable;
}

void DisplayNowPlayingUniform(int side) {
  if (!ValidSide(side)) return;
  FormControl& image = NowPlayingFrame.At("UniformImage", side);
  // Hidden and emptied before the tests, so that an early return leaves no uniform of another team
  // behind.
  image.Visible = false;
  image.Picture.clear();
  const int team = SideTeam(side);
  if (team < 1 || team > MaxTeamNumber) return;
  const std::string name = Trim(League.GamePlans[team].UniformImageFiles[side]);
  const std::string path = InFolder(Folders.UniformFolder, name);
  if (name.size() >= 6 && HasLogoEnding(name, true) && SizeOf(path) >= 50 && PictureReadable(path)) {
    image.Picture = path;
    image.Visible = true;
  }
}

void DisplayNowPlayingQbPhoto(int side, int player) {
  if (!ValidSide(side)) return;
  FormControl& image = NowPlayingFrame.At("QbImage", side);
  image.Visible = false;
  image.Picture.clear();
  const std::string name =
      player >= 1 && player <= RosterSize ? Trim(League.SlotPlayerRatings[side][player].PhotoFile) : "";
  const std::string path = Folders.PlayerPhotoFolder + name;
  // The last four characters are compared, which is why "JPEG" stands without its dot. An empty
  // name matches no ending and leads to the stock picture.
  if (BareName(name) && IsOneOf(UCase(Right(name, 4)), {".BMP", ".GIF", ".JPG", "JPEG"}) && SizeOf(path) > 50 &&
      PictureReadable(path)) {
    image.Picture = path;
    image.Visible = true;
  }
  if (!image.Visible) {
    image.Picture = StockPicturePrefix + std::string(StockQuarterbackPicture);
    image.Visible = true;
  }
}

void NowPlayingContinue() { NowPlayingBox.HighlightPauseOn = 0; }

void NowPlayingNext() {
  // The request outlives this halt and is used up by the next UpdateNowPlayingBox that gets past
  // its early returns.
  NowPlayingBox.NextPlayRequested = 1;
  NowPlayingBox.HighlightPauseOn = 0;
}

void NowPlayingFinish() {
  // UpdateNowPlayingBox does not clear this request, unlike the one for the next play, so it holds
  // for the plays that follow.
  NowPlayingBox.FinishGameRequested = 1;
  NowPlayingBox.HighlightPauseOn = 0;
}

void NowPlayingTimerTick() {
  NowPlayingBoxState& n = NowPlayingBox;
  // Ticks arriving outside a countdown must not touch the label or end a halt that has no time
  // limit.
  if (n.ResumeCountdownActive != 1) return;
  n.CountdownSeconds = std::max(0, n.CountdownSeconds - 1);
  const int s = n.CountdownSeconds;
  NowPlayingFrame.At("NowPlayingTimerLabel").Caption = std::string(":") + (s < 10 ? "0" : "") + std::to_string(s);
  // From 1 second the next tick shows ":00" and ends the halt at once.
  if (s == 0) {
    n.ResumeCountdownActive = 0;
    n.HighlightPauseOn = 0;
  }
}

}  // namespace gv
