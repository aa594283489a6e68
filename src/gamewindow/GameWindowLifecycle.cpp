// The game window's activation, panel set-up and clean-up, the close in mid-game, the menu
// gate and the "Reset Display" and "Game Setup" commands.
#include "internet/InternetPlay.h"
#include "internet/InternetSession.h"
#include "gamewindow/GameWindowLifecycle.h"

#include <cctype>

#include "coaching/OffensePlayBox.h"
#include "coaching/SequencerServices.h"
#include "display/PlayerMarkers.h"
#include "engine/EngineHooks.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "engine/InjuryTexts.h"
#include "display/InfoTabs.h"
#include "engine/GameUi.h"
#include "engine/PrePlayMatchups.h"
#include "display/SkillPlayerImages.h"
#include "gamewindow/GameFormLayout.h"
#include "gamewindow/GameWindowTimers.h"
#include "session/DisplayState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "session/InternetLink.h"
#include "gamewindow/manualentry/ManualEntryPanel.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/Playoffs.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "narration/GameSounds.h"
#include "narration/NarrationDisplay.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"
#include "engine/lineups/LineupServices.h"
#include "stats/StarPlayerNotes.h"
#include "internet/InternetPlay.h"

namespace gv {

GameWindowServices GameWindowHooks;

GameWindowServices::GameWindowServices()
    : ResizeGameForm([] { gv::ResizeGameForm(); }),
      PlaceGamePanels([] { PlaceGameScreenRegions(); }),
      RefreshInfoTabs([] { gv::RefreshInfoTabs(); }),
      DisplaySkillPlayerImages([] { gv::DisplaySkillPlayerImages(); }),
      HidePlayerCallBox(gv::HidePlayerCallBox),
      ActivateWindow([] {}) {}

namespace {

constexpr int ManualEntryItem = 6;  // the manual-entry switch of the options menu

bool BothComputer() { return RTrim(Session.CoachType[1]) == "C" && RTrim(Session.CoachType[2]) == "C"; }

bool InstantSpeed() { return Trim(ProgramSettings.ComputerGameSpeed) == "INSTANT"; }

// A colour of the main screen (0xRRGGBB) as the control model keeps it (0xBBGGRR).
int32_t ModelColor(uint32_t rgb) {
  return static_cast<int32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

// Calls the snap sequencer from the activation, counted while it runs.
void RunPlayboxFromActivation() {
  struct Counted {
    Counted() { ++GameWindow.ActivationPlayboxCalls; }
    ~Counted() { --GameWindow.ActivationPlayboxCalls; }
  } counted;
  Engine.SetPlaybox();
}

void RedrawField() { CurrentGameUi().RedrawField(); }
void RefreshGameScreen() { CurrentGameUi().RefreshGameScreen(); }

// ---- Activation ----

void SetManualEntrySwitch() {
  FormControl& item = GameForm.At("GameMenuOptionsSUB", ManualEntryItem);
  const bool allowed = LeagueRules.AllowManualEntry == 1;
  const bool openingSecond =
      Game.GameQuarter == 1 && Game.QuarterSecondsLeft == static_cast<int32_t>(LeagueRules.QuarterMinutes) * 60;
  if (Game.ManualEntryDismissed != 1 && openingSecond && allowed && LeagueRules.ManualEntryDefaultStartGames == 1) {
    ManualEntry.ManualEntryOn = 1;
    item.Caption = "Manual Entry: ON";
  }
  if (Session.ResumingSavedGame == "Y" && allowed) ManualEntry.ManualEntryOn = 1;
  if (InternetGameOn()) {
    ManualEntry.ManualEntryOn = 0;
    item.Caption = "Manual Entry: OFF";
    item.Enabled = false;
  }
  if (allowed) {
    item.Enabled = true;
    item.Caption = ManualEntry.ManualEntryOn == 1 ? "Manual Entry: ON" : "Manual Entry: OFF";
  } else {
    item.Enabled = false;
    item.Caption = "Manual Entry";
    ManualEntry.ManualEntryOn = 0;
  }
  if (ManualEntry.ManualEntryOn == 1) {
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    item.Caption = "Manual Entry: ON";
    item.Enabled = true;
    ResetManualEntryBox();
    GameForm.At("MEPicture").Visible = true;
  } else {
    GameForm.At("MEPicture").Visible = false;
  }
}

void StartAmbienceOnce() {
  if (!GameSounds.AmbienceTimerEnabled && ProgramSettings.AmbientBackgroundVolume > 0 &&
      ProgramSettings.GameActionSoundOn == 1) {
    GameSounds.AmbienceTimerEnabled = true;
    StartCrowdAmbience();
  }
}

void PaintListColours() {
  const int32_t back = ModelColor(MainScreen.GridBackColor);
  GameForm.At("LiveGameStatsPicture", 0).BackColor = back;
  GameForm.At("LiveGameStatsPicture", 1).BackColor = back;
  for (const char* n : {"OffensePlatoonList", "DefensePlatoonList", "SpecialFormationsList", "KeyList", "DoubledList",
                        "BlitzList", "CoverageList", "OffenseSpecialsPicture"}) {
    GameForm.At(n).BackColor = back;
  }
  GameForm.At("PlayListBox").BackColor = (209 << 16) | (204 << 8) | 201;  // RGB(201, 204, 209)
  GameForm.At("Grid").BackColor = 0xFFFFFF;
  GameForm.At("ImpactGrid").BackColor = 0xFFFFFF;
}

void SetPlayoffTeams() {
  if (Session.PlayoffGame != "Y" || Game.PlayoffGameNumber <= 0 || Game.PlayoffGameNumber > 15) return;
  if (!decltype(Playoffs.PlayoffBrackets)::Contains(Playoffs.CurrentPlayoffIndex)) return;
  const PlayoffBracket& bracket = Playoffs.PlayoffBrackets[Playoffs.CurrentPlayoffIndex];
  League.SlotTeamNumber[1] = bracket.VisitingTeams[Game.PlayoffGameNumber];
  League.SlotTeamNumber[2] = bracket.HomeTeams[Game.PlayoffGameNumber];
}

// The opening of a playoff game: both teams come fresh from the league files. Only before the
// game is under way and outside a running first snap, so that later activations never throw
// away the roster changes made since.
void ReloadPlayoffTeams() {
  const bool openingSecond =
      Game.GameQuarter == 1 && Game.QuarterSecondsLeft == static_cast<int32_t>(LeagueRules.QuarterMinutes) * 60;
  if (Session.PlayoffGame != "Y" || !openingSecond || Game.ResumedGame == "Y" ||
      GameWindow.ActivationPlayboxCalls > 0) {
    return;
  }
  for (int slot = 1; slot <= 2; ++slot) {
    TeamStats.TeamPassAttempts[slot] = 0;
    TeamStats.TeamPassCompletions[slot] = 0;
    TeamStats.TeamPassingYards[slot] = 0;
    TeamStats.TeamTimesSacked[slot] = 0;
    TeamStats.TeamPassingTouchdowns[slot] = 0;
    TeamStats.TeamInterceptionsThrown[slot] = 0;
    TeamStats.TeamLongestPass[slot] = 0;
    TeamStats.TeamBadPasses[slot] = 0;
    TeamStats.TeamPasses25Plus[slot] = 0;
  }
  Session.GameType = "L";
  Session.GameSessionActive = "Y";
  ReloadGameTeamsWithLineups();
}

void SetGameSecondsLeft() {
  Game.GameSecondsLeft = Game.GameQuarter >= 4 ? Game.QuarterSecondsLeft
                                               : static_cast<int32_t>(LeagueRules.QuarterMinutes) * 60 *
                                                         (4 - Game.GameQuarter) +
                                                     Game.QuarterSecondsLeft;
}

// The zoom marks: seconds left in regulation, by the quarter's length.
bool IsZoomMark(const std::string& target, int quarterSeconds) {
  const int q = quarterSeconds;
  for (int mark : {3 * q + 360, 3 * q, 2 * q + 360, 2 * q + 180, 2 * q + 120, 2 * q + 60, 2 * q, q + 360, q, 360, 180,
                   120, 60}) {
    if (target == std::to_string(mark)) return true;
  }
  return false;
}

void StartZoom() {
  const std::string target = Trim(Game.ZoomTarget);
  if (!IsZoomMark(target, static_cast<int>(LeagueRules.QuarterMinutes) * 60)) return;
  if (Val(target) >= Game.GameSecondsLeft) return;
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  Game.TeamLoopIndex = 0;
  Game.InstantGame = "Y";
}

void ContinueResumedGame() {
  if (Session.ResumingSavedGame != "Y") return;
  Session.ResumingSavedGame = "N";
  RedrawField();
  RefreshGameScreen();
  Game.ResumedGame = "Y";
  Game.GameWindowReady = "Y";
  PreparePlayCallPanels();
  RunPlayboxFromActivation();
}

void PrepareScheduledGame() {
  if (Game.ScheduledGame != "Y" || Game.ResumedGame != "N") return;
  Game.GameOver = "N";
  Game.GameFinished = "N";
  Game.QuickAutoGame = "N";
  if (!BothComputer()) {
    Game.InstantGame = "N";
    RedrawField();
    RefreshGameScreen();
    Game.TeamLoopIndex = Game.SavedTeamLoopIndex;
    return;
  }
  if (InstantSpeed()) {
    Game.InstantGame = "Y";
    Game.QuickAutoGame = "Y";
    Game.TeamLoopIndex = 0;
  }
  if (Game.InstantGame != "Y") {
    RedrawField();
    GameWindowHooks.RefreshInfoTabs();
  }
  RefreshGameScreen();
}

// The first snap of a new game: the sequencer works through the game-day rosters and the
// coin toss up to the opening kickoff. A modal window closing inside it activates the window
// again; that activation must not start the game a second time.
void StartFirstSnap() {
  if (Game.ResumedGame == "Y" || GameWindow.ActivationPlayboxCalls > 0) return;
  const int32_t closes = GameWindow.GameFormCloseCount;
  ResetPlayState();
  RunPlayboxFromActivation();
  // A game the user closed meanwhile stays closed, not under way.
  if (GameWindow.GameFormCloseCount == closes) Game.ResumedGame = "Y";
}

// ---- The menu gate ----

// The play clock shows five seconds or fewer: a caption ending in two digits below 06.
bool PlayClockNearlyOut() {
  if (!Game.PlayClockLabelVisible) return false;
  const std::string caption = Trim(Game.PlayClockCaption);
  if (caption.size() < 2) return false;
  const std::string last = Right(caption, 2);
  if (!std::isdigit(static_cast<unsigned char>(last[0])) || !std::isdigit(static_cast<unsigned char>(last[1]))) {
    return false;
  }
  return Val(last) < 6;
}

// In an internet game, whether it is this computer's turn.
bool LocalTurn() {
  if (!InternetGameOn()) return true;
  ShowInternetTurnStatus();
  return Game.LocalTurnToAct != "N";
}

template <class Table>
void EmptyEach(Table& table) {
  for (auto& item : table) item = {};
}

}  // namespace

void ActivateGameForm() {
  if (!GameWindow.GameFormLoaded) LoadGameForm();
  SetManualEntrySwitch();
  PlayerBox.CardPanelIndex = 0;
  if (WindowVisible("REFEREE") || WindowVisible("ROSTERFORM")) return;
  if (Game.CurrentDown > 4) Game.CurrentDown = 4;
  GameForm.At("SpectatorPicture").ZOrder = -1;
  if (Game.InternetClientActive == "Y") GameForm.At("PbpPicture").Visible = true;
  StartAmbienceOnce();
  PaintListColours();
  GameForm.At("InternetGameMenu").Enabled = InternetGameOn();
  if (Game.ResumedGame != "Y") GameForm.At("ClockRunningTimeoutCommand").Visible = false;
  const FormControl& offenseFrame = GameForm.At("OffenseFrame");
  GameForm.At("PlayerLabel", 1).FontSize = offenseFrame.Height > 1000 ? offenseFrame.Height / 5572 * 10 : 8;
  SetPlayoffTeams();
  GameForm.At("Picture1").Visible = true;
  ReloadPlayoffTeams();
  GameForm.At("MainMenuVisitor").Caption = Trim(League.SlotTeam[1].LocationName);
  GameForm.At("MainMenuHome").Caption = Trim(League.SlotTeam[2].LocationName);
  Game.SetupWindowOpen = 0;
  GameForm.At("PbpPicture").Visible = true;
  if (Game.InternetClientActive == "Y") {
    // The host drives the client's game. Until its first play-box step reaches this window
    // there is nothing to call: before the kickoff no calling panel is offered.
    if (IsOneOf(Game.PlayboxState, {"", "GAMESTART-1", "GAMESTART-2", "COINTOSS"})) {
      GameForm.At("OffenseFrame").Visible = false;
      GameForm.At("DefenseFrame").Visible = false;
    }
    RedrawField();
    RefreshGameScreen();
    GameWindowHooks.RefreshInfoTabs();
    return;
  }
  if (BothComputer() && InstantSpeed()) Game.InstantGame = "Y";
  SetGameSecondsLeft();
  StartZoom();
  ContinueResumedGame();
  PrepareScheduledGame();
  Session.GameSessionActive = "Y";
  StartFirstSnap();
  GameForm.At("PbpPicture").Visible = true;
}

void SetupGameScreen() {
  if (GameWindow.GameFormHeightTwips < 1000) return;  // minimised
  GameWindow.GameFormHourglass = true;
  const GameCode& state = Game.PlayboxState;
  if (state.empty() || state.rfind("GAME", 0) == 0 || state.rfind("COIN", 0) == 0) {
    for (const char* n : {"OLab", "DLab", "OShape", "DShape"}) {
      for (int i = 1; i <= 11; ++i) GameForm.At(n, i).Visible = false;
    }
  }
  // The play-by-play box's texture, from the program folder, only when the picture is there.
  if (ProgramSettings.BackgroundTurfTexture == 0) {
    GameWindow.PbpTexturePicture.clear();
  } else {
    const std::string name = Game.GameTemperature > 34 ? "pbp texture warm.jpg" : "pbp texture cold.jpg";
    const std::string path = Folders.ProgramFolder + "\\" + name;
    if (FileExists(path)) GameWindow.PbpTexturePicture = path;
  }
  FormControl& pbp = GameForm.At("PbpPicture");
  pbp.Visible = false;
  GameWindowHooks.PlaceGamePanels();
  if (Game.InternetClientActive == "Y") pbp.Visible = true;
  GameForm.At("InfoTab").Visible = false;
  GameForm.At("Picture1").Visible = true;
  const FormControl& fieldImage = GameForm.At("FieldImage");
  GameWindow.FieldImageLeft = fieldImage.Left;
  GameWindow.FieldImageTop = fieldImage.Top;
  const FormControl offense = GameForm.At("OffenseFrame");
  for (const char* n : {"DefenseFrame", "SpecialTeamsFrame", "HidePicture", "SpectatorPicture"}) {
    FormControl& c = GameForm.At(n);
    c.Left = offense.Left;
    c.Top = offense.Top;
    c.Width = offense.Width;
    c.Height = offense.Height;
  }
  FormControl& manualEntry = GameForm.At("MEPicture");
  manualEntry.Left = offense.Left;
  manualEntry.Top = offense.Top;
  manualEntry.Width = offense.Width;
  manualEntry.Height = offense.Height;
  if (ManualEntry.ManualEntryOn == 1) {
    manualEntry.Visible = true;
    ResetManualEntryBox();
  } else {
    manualEntry.Visible = false;
  }
  RedrawField();
  RefreshGameScreen();
  GameForm.At("FieldPicture").Visible = false;
  if (Game.InstantGame == "Y") Game.GameFormPainted = 0;
  GameWindow.GameFormHourglass = false;
}

void PreGameCleanGameScreen() {
  GameWindow.GameScreenCleaned = 1;
  if (Game.InstantGame == "Y") return;
  GameForm.At("HidePicture").Visible = false;
  // The play panel's heading (the last call) and its first line are the last game's too: both
  // are emptied and take no room until this game's first play writes them.
  FormControl& heading = GameForm.At("PbpDefenseLabel");
  heading.Caption.clear();
  heading.BackColor = -1;
  for (int i = 0; i <= 30; ++i) {
    FormControl& line = GameForm.At("PbpLabel", i);
    line.Caption.clear();
    line.Width = 0;
    line.Visible = true;
  }
  for (int i = 1; i <= 8; ++i) GameForm.At("SpecialCommand", i).Visible = false;
  // The window as one opened for this game shows it. The players' markers and statistics lines
  // of the last game's last play go back off the field, with the view buttons that come with
  // them (this game's first drawing of its players brings them all back); the cover over the
  // calling panels says nothing of that game, nor does the play panel's running clock; and the
  // upright field is drawn whole again, as every step before the kickoff shows it, not scrolled
  // to where the last game ended.
  for (const auto& [name, last] : {std::pair{"OLab", 11}, std::pair{"DLab", 11}, std::pair{"Ostat", 6}, std::pair{"Dstat", 11}})
    for (int i = 1; i <= last; ++i) {
      FormControl& c = GameForm.At(name, i);
      c.Visible = false;
      c.Caption.clear();
      // Wholly left of the field, however wide the last game sized it (its marker is centred on it).
      c.Left = -999 - 2 * c.Width;
    }
  for (const char* name : {"OShape", "DShape"})
    for (int i = 1; i <= 11; ++i) GameForm.At(name, i).Visible = false;
  for (int i = 27; i <= 30; ++i) GameForm.At("ExtraLabel", i).Visible = false;
  GameForm.At("HideLabel").Caption.clear();
  // Nor is the last game's running clock of its last minutes this game's.
  for (const char* name : {"ClockRunningLabel", "DefenseClockRunningLabel"}) {
    FormControl& clock = GameForm.At(name);
    clock.Visible = false;
    clock.Caption.clear();
  }
  if (ProgramSettings.FieldOrientation == 1) {
    DisplayHooks.DrawVerticalField();
    const FormControl& image = GameForm.At("FieldImage");
    GameWindow.FieldImageLeft = image.Left;
    GameWindow.FieldImageTop = image.Top;
  }
  // The scrimmage view's close-up is drawn at each snap: its frame, its yard ruler with the
  // ball's place on it, and the tall picture scrolled to the last game's ball. Before this
  // game's first snap none of them is this game's: the ruler and its frame go, and the picture
  // stands where the window's layout put it, as it stood before the first game's kickoff. The
  // bands masking the picture above and below the close-up stay.
  if (ProgramSettings.FieldOrientation == 2) {
    for (int i = 0; i <= 30; ++i) GameForm.At("AccentShape", i).Visible = false;
    for (int i = 2; i <= 26; ++i) GameForm.At("ExtraLabel", i).Visible = false;
    FormControl& image = GameForm.At("FieldImage");
    const FormControl& picture = GameForm.At("FieldPicture");
    image.Left = picture.Left;
    image.Top = picture.Top;
    GameWindow.FieldImageLeft = image.Left;
    GameWindow.FieldImageTop = image.Top;
  }
  // The play panel wears the user's play-by-play colours from the start, not only from the first
  // play on: without them it shows whatever lies behind it (in the scrimmage view the black mask
  // under the close-up, its outline lost in it).
  ColourNarrationBox();
  FormControl& playPanel = GameForm.At("PbpPicture");
  playPanel.ForeColor = NarrationBox().BoxForeColor;
  playPanel.BackColor = NarrationBox().BoxBackColor;
  Game.SafeReturnCall = 0;
  GameForm.At("ClockRunningTimeoutCommand").Visible = false;
  FormControl& offenseLabel = GameForm.At("OffenseLabel");
  FormControl& defenseLabel = GameForm.At("DefenseLabel");
  offenseLabel.BackColor = 0xFFFFFF;
  defenseLabel.BackColor = 0xFFFFFF;
  offenseLabel.Caption.clear();
  defenseLabel.Caption.clear();
  auto misc = [](int slot) -> const TeamMisc& { return League.TeamMiscRecords[League.SlotTeamNumber[slot]]; };
  const bool teamsLoaded = League.SlotTeamNumber[1] >= 1 && League.SlotTeamNumber[1] <= MaxTeamNumber &&
                           League.SlotTeamNumber[2] >= 1 && League.SlotTeamNumber[2] <= MaxTeamNumber;
  if (teamsLoaded) {
    offenseLabel.ForeColor = static_cast<int32_t>(misc(1).HomeBackColor);
    defenseLabel.ForeColor = static_cast<int32_t>(misc(2).HomeBackColor);
  }
  GameForm.At("ClockRunningFrame").Caption = "Clock Stopped";
  GameForm.At("HurryCheck").Enabled = false;
  GameForm.At("SlowCheck").Enabled = false;
  for (int slot = 1; slot <= 2; ++slot) {
    GameForm.At("TeamAnalysisLabel", slot).Caption = Trim(League.SlotTeam[slot].Nickname);
    GameForm.At("TeamAnalysisLabel", slot + 2).Caption.clear();
    if (!teamsLoaded) continue;
    for (int label : {slot, slot + 2}) {
      FormControl& c = GameForm.At("TeamAnalysisLabel", label);
      c.BackColor = static_cast<int32_t>(misc(slot).HomeBackColor);
      c.ForeColor = static_cast<int32_t>(misc(slot).HomeTextColor);
    }
  }
  // The offence and defence labels are repainted at once (the window paints the model).
}

bool GameFormQueryUnload() {
  SoundService& sound = *Services().sound;
  if (sound.ChannelBusy(RefereeAnnouncementPlayer) || sound.ChannelBusy(CrowdPlayer)) {
    Beep();
    return false;
  }
  if (Game.PlayboxState.rfind("EXTRAPOINT", 0) == 0) {
    const std::string text = "You must kick the extra point before exiting the game!";
    ShowMessage(text, text, MsgButtons::Ok);
    Beep();
    return false;
  }
  // A game that is over has nothing left to play, save or resume: its window closes without
  // a question, also when two computer coaches played it.
  const bool over = Game.GameOver == "Y";
  if (BothComputer() && !over) {
    Beep();
    return false;
  }
  std::string text = "Exit Current Game?\r\rYou can resume the game later by selecting play/resume game from the opening screen.";
  if (Game.CrossFolderExhibition == "Y") text += " Exhibition games between teams from different folders can not be saved.";
  if (!over &&
      ShowMessage(text, "End The Game In Progress?", MsgButtons::YesNo, MsgIcon::Exclamation) != MsgAnswer::Yes) {
    return false;
  }
  if (InternetGameOn() && !over) {
    if (Game.InternetClientActive == "Y") InternetSession.ClientLeftGame = true;
    SendChatLine("Your opponent has disconnected!");
    // A host that leaves its game leaves the session: the connection closes behind the line,
    // the port with it, and the user is told, as by the game window's Disconnect. (A client's
    // leaving reaches the host, whose ending closes the connection.)
    if (Game.InternetHostActive == "Y") EndInternetPlay(InternetEnd::LocalDisconnect);
  }
  if (Session.GameType != "E" && !over) SaveGameSnapshot();
  // A game left unfinished keeps the injury history lines it wrote (a snapshot took them
  // already, unless the league keeps none or the game is an exhibition).
  SavePendingInjuryHistory();
  for (int slot = 1; slot <= 2; ++slot) {
    for (int set = 1; set <= 3; ++set) {
      EmptyEach(League.SlotTeamStatBlocks[set][slot]);
      EmptyEach(League.SlotPlayerStats[set][slot]);
    }
    EmptyEach(League.SlotPlayerIds[slot]);
    League.SlotTeam[slot] = {};
  }
  if (Session.SecondWindowShown == 1) Session.SecondWindowShown = 0;
  Game.PreGameIntroShown = 0;
  Game.ScheduledGame = "N";
  Game.InternetClientActive = "N";
  Game.InternetHostActive = "N";
  Session.GameSessionActive = "N";
  Game.ResumedGame = "N";
  Game.InternetHostTeamSide = 0;
  Game.InternetClientTeamSide = 0;
  Game.InternetMessage.clear();
  Game.InternetPendingLength = 0;
  SharedScreen.MessageLabelCaption.clear();
  SharedScreen.MessageLabelVisible = false;
  SaveProgramSettings();
  if (!over) Game.GameAbandoned = 1;
  // Hidden, then unloaded: the next game builds the window afresh.
  ++GameWindow.GameFormCloseCount;
  GameWindow.GameFormShown = false;
  GameWindow.GameFormLoaded = false;
  return true;
}

void CheckValidGameMenuChoice() {
  GameWindow.GameMenuChoiceValid = 1;
  GameWindowHooks.HidePlayerCallBox();
  GameForm.At("MouseOverBoxPicture").Visible = false;
  if (PlayClockNearlyOut()) GameWindow.GameMenuChoiceValid = 0;
  if (!LocalTurn()) GameWindow.GameMenuChoiceValid = 0;
  // Hurry-up and no-huddle leave no time for a menu, as for a player click; a measurement or
  // an injury on the last play stops the clock and allows it.
  const bool hurry = Game.OffenseTempo == 1 || Game.NoHuddleOn == "Y";
  const bool stoppage =
      Game.MeasurementResult == "GOOD" || Game.MeasurementResult == "SHORT" || Game.InjuryOnLastPlay == 1;
  if (hurry && !stoppage) {
    Beep();
    GameWindow.GameMenuChoiceValid = 0;
  }
  if (IsOneOf(Game.PlayboxState, {"KICKRETURN-2", "PUNTRETURN-2", "OFFENSE-AUDIBLE"})) {
    Beep();
    GameWindow.GameMenuChoiceValid = 0;
  }
}

void ScreenResetCommand() {
  RedrawField();
  GameWindowHooks.RefreshInfoTabs();
  RefreshGameScreen();
  if (Game.InternetHostActive == "Y") SendPlaybox();
}

void RulesMenuCommand() {
  OpenWindowByName("RULESMENU");
  GameWindowHooks.ActivateWindow();  // the modal window over the game window has closed
  if (LeagueRules.AllowManualEntry == 1) ResetManualEntryBox();
}

void SetupCommand() {
  if (!IsOneOf(Game.PlayboxState, {"OFFENSE", "DEFENSE", "EXTRAPOINT", "PUNT", "KICKOFF"})) return;
  if (!LocalTurn()) return;
  if (PlayClockNearlyOut()) return;
  if (SpectatorPauseHolds()) OpenSetupOverSpectatorPause();
  else OpenWindowByName("GAMESETUP");
  GameWindowHooks.ActivateWindow();  // the modal window over the game window has closed
  Game.SetupWindowOpen = 0;
  if (!InternetGameOn() && Game.PlayboxState == "DEFENSE") Game.PlayboxState = "OFFENSE";
  SetupPlayerMarkers();
  RedrawField();
  RefreshGameScreen();
  GameWindowHooks.DisplaySkillPlayerImages();
  Engine.SetPlaybox();
}

void ShowGameWindow() { OpenWindowByName("GAMEFORM"); }

}  // namespace gv
