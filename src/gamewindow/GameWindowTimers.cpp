#include "gamewindow/GameWindowTimers.h"
#include "gamewindow/ReplayChallenge.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "coaching/SequencerServices.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "coaching/PlayCallingServices.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "narration/GameSounds.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/MatchUp.h"
#include "reports/ReportPage.h"
#include "internet/InternetPlay.h"

namespace gv {

namespace {

// Calls into the play or the sequencer made by these timers that have not returned yet: a
// tick arriving meanwhile (the play lets events run) must not start another.
int g_busy = 0;
struct Busy {
  Busy() { ++g_busy; }
  ~Busy() { --g_busy; }
};
bool Running() { return g_busy > 0 || GameWindow.ActivationPlayboxCalls > 0; }

bool InternetGame() { return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y"; }
bool Visible(const char* name) {
  const FormControl* c = GameForm.Find(name);
  return c != nullptr && c->Visible;
}
FormControl& Label() { return GameForm.At("PlayClockLabel"); }

// A media player's volume: whole, within 0..100.
int PlayerVolume(double v) { return static_cast<int>(std::clamp<long>(std::lround(v), 0, 100)); }

// The windows opened over the game close in the clock's last seconds.
void CloseWindowsOverGame() {
  if (ReportWindow.ReportWindowOpen == 1) ReportWindow.ReportWindowOpen = 0;
  if (Game.SetupWindowOpen == 1) Game.SetupWindowOpen = 0;
  CurrentGameUi().CloseWindowsOverGame();
}

void CallExpiredPlay() {
  if (Game.PlayboxState == "OFFENSE") {
    Game.SpecialTeamsChoice = 1;
    ResetNarrationLines();
    Game.OffensePlayCall = "DELAY";
    Game.DefensiveCall = "DELAY";
    Game.PlayboxState = "DEFENSE";
    Busy busy;
    if (Game.InternetClientActive == "Y") {
      GameForm.At("HidePicture").Visible = true;
      SendOffensePlayCall();
    } else {
      PlayCalling.ProcessPlayCall();
    }
  } else if (Game.PlayboxState == "DEFENSE") {
    CloseWindowsOverGame();
    Game.DefensiveCall = "BASIC";
    Game.SpecialTeamsChoice = 1;
    Busy busy;
    PlayCalling.ProcessPlayCall();
  }
}

}  // namespace

std::string PlayClockCaption(int seconds) {
  const std::string digits = std::to_string(seconds);
  return " :" + std::string(seconds >= 0 && seconds < 10 ? "0" : "") + digits + " ";
}

void PlayClockTick() {
  if (Running()) return;
  // The play clock stands while a replay is reviewed.
  if (ChallengeWindow.Visible) return;
  if (Session.GameSessionActive != "Y" || Game.InstantGame == "Y" || Game.GameOver == "Y") return;
  if (Game.TimeoutJustCalled[1] == 1 || Game.TimeoutJustCalled[2] == 1) {
    Label().Visible = false;
    return;
  }
  if (InternetGame() && LeagueRules.PlayClock == 0) {
    Label().Visible = false;
    return;
  }
  if (WindowVisible("FBDefenseTimeoutQuestion") || Visible("HidePicture") || Visible("MatchupPicture") ||
      Game.PlayboxState.starts_with("KICK")) {
    return;
  }
  if ((!Visible("OffenseFrame") && !Visible("DefenseFrame")) || Game.VideoRunning == 1) {
    Label().Visible = false;
    return;
  }
  FormControl& label = Label();
  if (Game.InjuryClockPause == 1 && Game.InternetHostActive != "Y" && Game.InjuryStoppageWaived != 1) {
    label.Caption = " Injury ";
    label.ToolTip = "Clock is paused for injury replacements.";
    return;
  }
  if (Game.TimeoutClockPause == 1) {
    label.Caption = " Timeout ";
    label.ToolTip = "Clock is paused for timeout.";
    return;
  }
  label.ToolTip.clear();
  if (Game.PlayClockSeconds < 0) {
    label.Caption = " :00 ";
    return;
  }
  if (Game.PlayboxState == "EXTRAPOINT" || Game.TouchdownScored == "Y" || !label.Visible ||
      WindowVisible("REFEREE") || Game.PlayClockInUse != "Y" || Game.LocalTurnToAct == "N") {
    return;
  }
  --Game.PlayClockSeconds;
  label.Caption = PlayClockCaption(Game.PlayClockSeconds);
  label.Visible = true;
  matchup::PlayClockStep(label.Caption, Game.PlayClockSeconds);
  if (Game.PlayClockSeconds >= 1 && Game.PlayClockSeconds <= 5) CloseWindowsOverGame();
  if (Game.PlayClockSeconds == 0) CallExpiredPlay();
}

void SpectatorTick() {
  if (Running() || !Visible("SpectatorPicture")) return;
  const bool bothComputer = RTrim(Session.CoachType[1]) == "C" && RTrim(Session.CoachType[2]) == "C";
  if (!bothComputer || Game.ResumedGame != "Y" || Session.GameSessionActive != "Y") return;
  for (const char* w : {"REFEREE", "FbPreGame", "ROSTERFORM", "PLAYERFORM", "STATREPORT", "GAMESETUP", "FBScout",
                        "FBReplayChallenge", "GAMEDONEFORM"}) {
    if (WindowVisible(w)) return;
  }
  if (InternetGame() || Trim(ProgramSettings.ComputerGameSpeed) == "INSTANT") return;
  FormControl& button = GameForm.At("SpectatorPauseCommand");
  if (button.Caption == "Continue") return;
  // At the final whistle the panel goes, and the step below still runs once more: it is the
  // one that ends the game (the game-over window, the files, the window closing).
  if (Game.GameOver == "Y") GameForm.At("SpectatorPicture").Visible = false;
  if (button.Caption != "Pause") return;
  Game.SpectatorPaused = "N";
  Busy busy;
  Engine.SetPlaybox();
}

bool SpectatorWaitsForUser() {
  if (!Visible("SpectatorPicture") || Session.GameSessionActive != "Y" || Game.GameOver == "Y") return false;
  const FormControl& button = GameForm.At("SpectatorPauseCommand");
  if (!button.Visible || !button.Enabled || button.Caption != "Continue") return false;
  // Before the kickoff the rosters' "Ready!" and the coin toss are what the game waits for.
  if (IsOneOf(Game.PlayboxState, {"", "GAMESTART-1", "GAMESTART-2", "COINTOSS"})) return false;
  for (const char* w : {"REFEREE", "FbPreGame", "ROSTERFORM", "PLAYERFORM", "STATREPORT", "GAMESETUP", "FBScout",
                        "FBReplayChallenge", "GAMEDONEFORM"}) {
    if (WindowVisible(w)) return false;
  }
  return true;
}

bool SpectatorPauseHolds() {
  if (!Visible("SpectatorPicture") || GameForm.At("SpectatorPauseCommand").Caption != "Continue") return false;
  return RTrim(Session.CoachType[1]) == "H" && RTrim(Session.CoachType[2]) == "H";
}

void OpenSetupOverSpectatorPause() {
  // The pause hands both sides to human coaches only so that nothing is called while it holds;
  // the set-up would read them as the game's coaches, show "Human" for both and, on "Ok", turn
  // the watched game into one the user must call, its spectator panel gone.
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  OpenWindowByName("GAMESETUP");
  // Still the computer's on both sides at the Regular speed, the game is held as the set-up
  // holds a watched game before its first snap: the panel reads "Continue" and the next step
  // waits for it. A coach or a speed changed in the set-up plays as the set-up left it.
  const bool bothComputer = RTrim(Session.CoachType[1]) == "C" && RTrim(Session.CoachType[2]) == "C";
  if (bothComputer && Visible("SpectatorPicture") && GameForm.At("SpectatorPauseCommand").Caption == "Continue")
    Game.SpectatorPaused = "Y";
}

void SpectatorPauseCommand() {
  if (IsOneOf(Game.PlayboxState, {"EXTRAPOINT", "EXTRAPOINTOFFENSE", "EXTRAPOINTDEFENSE"})) return;
  FormControl& button = GameForm.At("SpectatorPauseCommand");
  if (button.Caption == "Pause") {
    Game.SpectatorPaused = "Y";
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    button.Caption = "Continue";
    return;
  }
  Game.SpectatorPaused = "N";
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  button.Caption = "Pause";
  if (Running()) return;
  Busy busy;
  Engine.SetPlaybox();
}

int ClockRunningTick() {
  if (Game.VideoRunning == 1 || Session.GameSessionActive != "Y" || Game.GameOver == "Y" ||
      Game.QuarterSecondsLeft <= 0 || Game.InstantGame == "Y" || Game.ClockStopped == "Y") {
    return 0;
  }
  FormControl& label = GameForm.At("ClockRunningLabel");
  const int q = Game.GameQuarter;
  if (label.BackColor != ClockRunningGreen || Game.QuarterSecondsLeft > 150 || !(q == 2 || q >= 4)) return 0;
  label.Visible = !label.Visible;
  GameForm.At("DefenseClockRunningLabel").Visible = label.Visible;
  return label.Visible ? 600 : 200;
}

void AmbienceTick() {
  if (!GameWindow.GameFormShown || Game.ResumedGame != "Y" || Game.InstantGame == "Y" ||
      Visible("MouseOverBoxPicture") || ProgramSettings.GameActionSoundOn != 1) {
    return;
  }
  const double level = CrowdLevelFactor();
  SoundService& sound = *Services().sound;
  const char* players[2] = {AmbiencePlayer0, AmbiencePlayer1};
  if (Session.GameSessionActive != "Y") {
    sound.StopChannel(players[0]);
    sound.StopChannel(players[1]);
    return;
  }
  const int volume = ProgramSettings.AmbientBackgroundVolume;
  if (volume == 0) return;

  ++Game.AmbienceTickCount;
  // The rally is the home crowd urging its defence on, so it is asked for while the visitors
  // have the ball (the only time PlayCrowdRally plays one).
  if (Game.OffenseSide == 1 && Game.AmbienceTickCount >= 10 + PresentationRoll(10)) PlayCrowdRally();

  int32_t& carrier = GameWindow.AmbienceCarrier;
  if (carrier != 0 && carrier != 1) carrier = 0;
  const char* c = players[carrier];
  const char* o = players[1 - carrier];
  const long left = sound.ChannelBusy(c) ? std::lround(sound.ChannelDuration(c) - sound.ChannelPosition(c)) : 0;
  if (left > 4) {
    sound.SetChannelVolume(c, PlayerVolume(level * volume));
    sound.StopChannel(o);
  } else if (!sound.ChannelBusy(o)) {
    const std::string name = Trim(GameSounds.AmbienceNames[PresentationRoll(4) - 1]);
    // Both volumes are set before the new sound starts, so it fades in rather than bursting in.
    sound.SetChannelVolume(c, PlayerVolume(level * volume * static_cast<double>(left) / 5));
    sound.SetChannelVolume(o, PlayerVolume(level * volume * static_cast<double>(6 - left) / 6));
    if (EndsWithNoCase(name, ".MP3") || EndsWithNoCase(name, ".WAV")) {
      sound.PlayChannelFile(o, Folders.SoundFolder + name);
    }
  }
  if (left <= 0) carrier = 1 - carrier;
}

double CrowdLevelFactor() {
  const int margin = std::abs(Game.TeamScore[2] - Game.TeamScore[1]);
  if (Game.GameQuarter == 1 || Game.TeamScore[2] <= Game.TeamScore[1]) return 0.7;
  double level = margin < 9 ? 0.7 : 0.7 * (1 + 0.005 * margin);
  if (Game.GameQuarter == 4 && margin > 10) level *= 1 + 0.005 * margin;
  if (Game.GameQuarter == 4 && Game.QuarterSecondsLeft < 300 && margin > 14) level *= 1 + 0.005 * margin;
  return level;
}

}  // namespace gv
