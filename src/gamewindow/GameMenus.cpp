/*
 * Turns clicks on the game window's menus into changes of game state, program settings and opened
 * windows. GameMenuChoice takes a menu name and an index and passes the click to one handler; the
 * team, options and internet handlers then look up the clicked item and choose by its caption, not
 * by its index. The handlers share their state through globals such as Game, Session,
 * ProgramSettings, League and GameForm, so values must be set before the call that reads them.
 * Where play has to go on, a handler redraws first and ends with RunSetPlaybox. UpdateStateMenus
 * greys items out, and several handlers test the same conditions again when clicked.
 */
#include "gamewindow/GameMenus.h"

#include <cctype>
#include <string>

#include "display/FieldMarkers.h"
#include "display/FieldPictures.h"
#include "display/GameScreenRefresh.h"
#include "session/DisplayState.h"
#include "display/InfoTabs.h"
#include "display/PlayerMarkers.h"
#include "display/SkillPlayerImages.h"
#include "display/video/PlayVideo.h"
#include "engine/EngineHooks.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "engine/ZoomState.h"
#include "engine/PrePlayMatchups.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameReports.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "gamewindow/InfoTabHandlers.h"
#include "session/InternetLink.h"
#include "internet/Chat.h"
#include "internet/InternetSession.h"
#include "gamewindow/OffensePlayLists.h"
#include "coaching/PlayCallingServices.h"
#include "gamewindow/PlayerClicks.h"
#include "gamewindow/manualentry/ManualEntryPanel.h"
#include "internet/LineupMessage.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "mainwindow/GameResume.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "narration/GameSounds.h"
#include "narration/PlayPresentation.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/ReportText.h"
#include "roster/LineupWindows.h"
#include "roster/RosterWindow.h"
#include "players/PlayerCardBox.h"

namespace gv {

GameMenuState GameMenus;

namespace {

// rfind with start position 0 can match only at the very front, so the text is not searched
// further. A string shorter than head gives false.
bool BeginsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

bool MenusInternetGame() { return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y"; }

// Compares whole strings: "OFFENSE" in the list does not match a state such as "OFFENSE-2".
// BeginsWith is the one to use for a family of states.
bool InState(const std::string& state, std::initializer_list<const char*> states) {
  for (const char* s : states) {
    if (state == s) return true;
  }
  return false;
}

// The menu gate; true when the choice may go ahead.
bool MenuGateOpen() {
  // The check leaves its answer in GameWindow.GameMenuChoiceValid, so it has to run before that
  // field is read. Each call of the gate works the answer out anew.
  CheckValidGameMenuChoice();
  return GameWindow.GameMenuChoiceValid != 0;
}

void RunSetPlaybox() {
  // The hook may be unset, and the call then does nothing. Handlers call this last, after
  // PlayboxState and the redraws are in place, because it continues the game from that state.
  if (Engine.SetPlaybox) Engine.SetPlaybox();
}

// The mouse-over card and its usage warning come down before a window opens over the game.
void HideCard() {
  GameForm.At("PlayerPictureBox", 0).Visible = false;
  GameForm.At("MouseOverUsageWarningLabel", 0).Visible = false;
}

void ShowPbpPicture() { GameForm.At("PbpPicture").Visible = true; }

// A setting that switches between 0 and 1; any other stored value stays as it is.
void Toggle(uint8_t& value) {
  // With 2 stored, neither branch applies and 2 stays; the callers test for "not 0", so such an
  // item still shows as checked.
  if (value == 0) value = 1;
  else if (value == 1) value = 0;
}

void StopBackgroundPlayers() {
  SoundService& sound = *Services().sound;
  sound.StopChannel(AmbiencePlayer0);
  sound.StopChannel(AmbiencePlayer1);
}

// Whether the set-up window can open at this point of the game: only while a side is to call
// a play, a try or a kick, and not while the try waits to be kicked.
bool SetupStateAllows() {
  // Has is asked before At, so a window without this control goes straight on to the state list.
  if (GameForm.Has("SpecialCommand", 1) && GameForm.At("SpecialCommand", 1).Caption == "Continue With Extra Point")
    return false;
  return InState(Game.PlayboxState, {"OFFENSE", "DEFENSE", "EXTRAPOINT", "PUNT", "KICKOFF"});
}

// "Game Setup" and the quick menu's "Setup" share their state check: a beep in the punt
// return's second step, nothing outside the calling states or while the try waits.
bool SetupAllowed() {
  // The list in SetupStateAllows has no "PUNTRETURN-2" and would refuse it as well; this branch
  // exists for the beep.
  if (Game.PlayboxState == "PUNTRETURN-2") {
    Beep();
    return false;
  }
  return SetupStateAllows();
}

bool BothCoachesComputer() { return Session.CoachType[1] == "C" && Session.CoachType[2] == "C"; }

// The order matters: the card is hidden before the set-up window opens, and the screen is rebuilt
// after SetupCommand so that it shows the settings as they are then.
void RunSetupWindow() {
  HideCard();
  SetupCommand();
  SetupGameScreen();
  DisplaySkillPlayerImages();
}

void RedisplayCallingPanel() {
  // Matches by prefix, so numbered steps of a calling state redraw their panel too. In all other
  // states nothing is drawn.
  if (BeginsWith(Game.PlayboxState, "OFFENSE")) PlayCalling.DisplayOffensePlayCallingBox();
  else if (BeginsWith(Game.PlayboxState, "DEFENSE")) PlayCalling.DisplayDefensePlayCallingBox();
}

}  // namespace

// ---- The menu bar ----

namespace {

// One menu item as the form model knows it: control name, index within a control array (0 for a
// single control) and default caption.
struct ModelItem {
  const char* name;
  int index;
  const char* caption;
};

// Names must match the strings tested in GameMenuChoice and QuickToggleClick letter for letter.
// "ExtraDisplayBox" appears twice because its two entries are one control array, told apart by the
// index.
const ModelItem ModelItems[] = {
    {"GAMEREPORTS", 0, "Reports"},
    {"BoxScoreReport", 0, "Box Score"},
    {"PbpReport", 0, "Play-By-Play"},
    {"GameInjuryReport", 0, "Injuries"},
    {"TenMinuteTickerMenu", 0, "Ten Minute Ticker"},
    {"QuickMenu", 0, "Quick"},
    {"HorizontalVerticalSwitchMenu", 0, "Field Display"},
    {"ChalkboardOnOff", 0, "Chalkboard"},
    {"ExpandedFieldDuringVideoMenu", 0, "Expanded Field During Video"},
    {"NarratorOnOff", 0, "Narrator Full Pbp"},
    {"NarratorSynopsisMenu", 0, "Narrator Synopsis"},
    {"SoundEffectsMenu", 0, "Sound Effects"},
    {"RefereeAnnouncementsMenu", 0, "Referee Announcements"},
    {"VideoReplayMenu", 0, "Video Replay"},
    {"CardsMenu", 0, "Football Cards"},
    {"ExtraDisplayBox", 0, "Live Stats Box"},
    {"ExtraDisplayBox", 1, "Match-Up Box"},
    {"QuickGamePreferenceMenu", 0, "Setup"},
    {"QuickBoxScore", 0, "Box"},
    {"HelpMenu", 0, "Help"},
    {"FootballManualMenu", 0, "Football Manual"},
    {"StrategyGuideMenu", 0, "Football Strategy Guide"},
    {"GridvaneKeyMenu", 0, "Gridvane Key"},
};

}  // namespace

// Can be called again without harm, since a caption that has text is left alone and only empty
// ones are filled.
void LoadGameMenuModel() {
  for (const ModelItem& item : ModelItems) {
    FormControl& c = GameForm.At(item.name, item.index);
    // A caption another part of the window already set (the display's own) is kept.
    if (c.Caption.empty()) c.Caption = item.caption;
  }
}

// Looks at the name alone, not the index, and also answers true for the headings in the table,
// such as "HelpMenu", which have no action of their own.
bool IsGameMenuModelName(const std::string& name) {
  for (const ModelItem& item : ModelItems) {
    if (name == item.name) return true;
  }
  return false;
}

// The visitor's menus pass side 1 and the home team's side 2, the numbering used for team slots
// and coach types. Names not listed here fall through to QuickToggleClick, which ignores those it
// does not know, so a click on a heading changes nothing. A new menu with its own action needs a
// branch before that last one.
void GameMenuChoice(const std::string& menu, int index) {
  if (menu == "GameMenuOptionsSUB") OptionsMenuClick(index);
  else if (menu == "MainMenuVisitorSUB") TeamMenuClick(1, index);
  else if (menu == "MainMenuHomeSUB") TeamMenuClick(2, index);
  else if (menu == "GameMenuInternetSUB") InternetMenuClick(index);
  else if (menu == "GameScreenMenuSUB") FieldViewMenuClick(index);
  else if (menu == "ZoomMenu") ZoomMenuClick(index);
  else if (menu == "PlayerIconTextSUBMENU") PlayerIconTextClick(index);
  else if (menu == "VistorColorSchemeSubMENU") ColorSchemeClick(1, index);
  else if (menu == "HomeColorSchemeSubMENU") ColorSchemeClick(2, index);
  else if (menu == "ExtraDisplayBox") ExtraDisplayBoxClick(index);
  else if (menu == "BoxScoreReport" || menu == "QuickBoxScore") BoxScoreMenuClick();
  else if (menu == "PbpReport") PbpMenuClick();
  else if (menu == "GameInjuryReport") GameInjuryReport();
  else if (menu == "TenMinuteTickerMenu") TenMinuteTickerMenuClick();
  else if (menu == "VideoReplayMenu") VideoReplayMenuClick();
  else if (menu == "CardsMenu") CardsMenuClick();
  else if (menu == "QuickGamePreferenceMenu") QuickGamePreferenceClick();
  else if (menu == "FootballManualMenu") FootballManualClick();
  else if (menu == "StrategyGuideMenu") StrategyGuideClick();
  else if (menu == "GridvaneKeyMenu") GridvaneKeyMenuClick();
  else QuickToggleClick(menu);
}

// ---- Field view and zoom ----

int ZoomGameSecondsLeft() {
  // From the fourth quarter on, overtime included, just the current period's clock counts. Without
  // this, quarter 5 would make the factor 4 - 5 negative and take a whole quarter off the result.
  if (Game.GameQuarter >= 4) return Game.QuarterSecondsLeft;
  // Full quarters still to come plus the rest of this one. With 15-minute quarters, 5:00 left in
  // the second gives 15 * 60 * 2 + 300 = 2100 seconds.
  return static_cast<int>(LeagueRules.QuarterMinutes) * 60 * (4 - Game.GameQuarter) + Game.QuarterSecondsLeft;
}

// Turns a zoom item into the text that Game.ZoomTarget holds: item 0 is the current drive, 1 to 13
// are clock marks in game seconds left, 14 to 18 are situations, and anything else gives "N".
std::string ZoomMark(int item) {
  struct Clock {
    int quarter, minutes;
  };
  // Entry 0 is a filler so that the menu index can be used directly. Each other pair is a quarter
  // and the minutes left in it.
  static const Clock clocks[14] = {{0, 0}, {1, 6}, {1, 0}, {2, 6}, {2, 3}, {2, 2}, {2, 1},
                                   {2, 0}, {3, 6}, {3, 0}, {4, 6}, {4, 3}, {4, 2}, {4, 1}};
  static const char* situations[5] = {"INSIDE 50", "RED ZONE", "INSIDE 10", "3RD DOWN", "4TH DOWN"};
  if (item == 0) return "DRIVE-" + std::to_string(Game.OffenseSide);
  if (item >= 1 && item <= 13) {
    const Clock c = clocks[item];
    const int quarter = static_cast<int>(LeagueRules.QuarterMinutes) * 60;
    // Same scale as ZoomGameSecondsLeft, so the two can be compared. With 15-minute quarters, item
    // 8 is {3, 6}: 900 * (4 - 3) + 60 * 6 = 1260 seconds left in the game.
    return std::to_string(quarter * (4 - c.quarter) + 60 * c.minutes);
  }
  if (item >= 14 && item <= 18) return situations[item - 14];
  return "N";
}

void FieldViewMenuClick(int index) {
  if (index < 0 || index > 2) return;
  // 1.
  if (ProgramSettings.FieldOrientation == index) return;
  // 2-4.
  ProgramSettings.FieldOrientation = static_cast<uint8_t>(index);
  GameForm.At("FieldImage").Picture.clear();
  // A new layout: the field picture of the new view is loaded below, not left empty (a grey
  // field) until something else reloads it.
  Display.FieldImageLoaded = 0;
  // Each view keeps its own chalkboard setting, so the active value must be taken over again
  // whenever the view changes; 0 is the horizontal view.
  ProgramSettings.ChalkboardActive =
      index == 0 ? ProgramSettings.VideoChalkboardHorizontal : ProgramSettings.VideoChalkboardVertical;
  SaveProgramSettings();
  // 5.
  const std::string savedState = Game.PlayboxState;
  Game.FieldExpandedForVideo = 0;
  // 6.
  LoadFieldSurfaceImage();
  SetupGameScreen();
  RedrawField();
  RefreshInfoTabs();
  SetupPlayerMarkers();
  DisplaySkillPlayerImages();
  PlayCalling.DisplayDefensePlayCallingBox();
  ShowPbpPicture();
  // 7.
  Game.PlayboxState = savedState;
  RunSetPlaybox();
}

void ZoomMenuClick(int index) {
  if (index < 0 || index > 18) return;
  // A zoom hands both sides to this computer, the remote one too: never in an internet game.
  if (MenusInternetGame()) return;
  // An item that is not in the model does not stop the zoom; one that is there but disabled does.
  const FormControl* item = GameForm.Find("ZoomMenu", index);
  if (item != nullptr && !item->Enabled) return;
  // 1-2.
  const std::string mark = ZoomMark(index);
  Game.ZoomTarget = mark;
  Game.GameSecondsLeft = ZoomGameSecondsLeft();
  // 3.
  const bool situation = index >= 14;
  // A drive or situation has no clock value and counts as 0; the other marks are digits that Val
  // turns back into seconds.
  const double value = BeginsWith(mark, "DRIVE-") || situation ? 0 : Val(mark);
  // A clock mark takes effect only while it lies ahead. With 15-minute quarters and 10:00 left in
  // the third, 1500 seconds remain: the mark for the end of the second quarter (1800) leaves the
  // coaches alone, while 1260 hands both sides over. A situation needs no clock test.
  if (Game.GameSecondsLeft > value || situation) {
    // The coach types and loop index are saved before they are overwritten below; after that the
    // user's own choice would be lost.
    Game.SavedCoachType = Session.CoachType;
    Game.SavedTeamLoopIndex = Game.TeamLoopIndex;
    ZoomStart.HandedToComputer = 1;
    Session.CoachType[1] = "C";
    Session.CoachType[2] = "C";
    Game.TeamLoopIndex = 0;
  }
  // 4-5.
  ManualEntry.ManualEntryOn = 0;
  // The current speed must be stored before the next line replaces it. Both values are padded to
  // 10 characters, so code comparing the speed has to allow for the padding.
  Game.SpeedBeforeZoom = PadField(ProgramSettings.ComputerGameSpeed, 10);
  ProgramSettings.ComputerGameSpeed = PadField("INSTANT", 10);
  // 6. A zoom picked while a play is shown (its video, or the enlarged field before it) ends
  // that play's running video at its next pause, and the sequencer that runs the play goes on at
  // the zoom's speed once it is over; starting the sequencer here would play the rest of the
  // game inside that play, whose field would never go back to its place.
  if (PlayPresentation.Presenting || Game.VideoRunning == 1 || Game.FieldExpandedForVideo == 1) {
    Video.StopRequested = true;
    return;
  }
  RunSetPlaybox();
}

// ---- Team menus ----

void GameMenuGamePlan() {
  if (!MenuGateOpen()) return;
  OpenWindowByName("RARuvur2007");
  GameWindowHooks.ActivateWindow();
}

void ScoutTeamMenu() {
  if (MenusInternetGame()) {
    ShowMessage("This feature is not available during online games!",
                "This feature is not available during online games!");
    return;
  }
  if (!MenuGateOpen()) return;
  OpenWindowByName("FBScout");
  GameWindowHooks.ActivateWindow();
}

// Works on League.CurrentTeamSlot, which the caller must have set; TeamMenuClick does so before it
// gets here.
void GameFormRosterMenu() {
  // 1.
  if (!MenuGateOpen()) return;
  // 2.
  if (ProgramSettings.QuickSubAdviceShown != 1) {
    ProgramSettings.QuickSubAdviceShown = 1;
    SaveProgramSettings();
    ShowMessage("For quicker subbing click the player name!", "Quick Sub Form Available!", MsgButtons::Ok,
                MsgIcon::Information);
  }
  // 3.
  const int slot = League.CurrentTeamSlot;
  Game.WindowCallerContext = "GAMELINEUP";
  // The window opens on the unit the chosen team has on the field: if OffenseSide is 1, slot 1
  // opens with "O" and slot 2 with "D".
  RosterWindow.RosterLineupSide = slot == Game.OffenseSide ? "O" : "D";
  RosterWindow.RosterWindowOpen = 1;
  OpenWindowByName("ROSTERFORM");
  RosterWindow.RosterWindowOpen = 0;
  GameWindowHooks.ActivateWindow();
  // 4.
  RedrawField();
  RefreshGameScreen();
  // A copy, taken after the window and the redraws. The changes to Game.PlayboxState further down
  // do not affect the tests on it.
  const std::string state = Game.PlayboxState;
  if (state == "OFFENSE" || state == "EXTRAPOINTOFFENSE") {
    PlayCalling.DisplayOffensePlayCallingBox();
    PreparePlayCallPanels();
  } else if (state == "DEFENSE" || state == "EXTRAPOINTDEFENSE") {
    PlayCalling.DisplayDefensePlayCallingBox();
  }
  // 5-6.
  if (!MenusInternetGame()) return;
  // In an internet game a lineup changed during a return goes to the other computer first, and
  // then the state steps back, KICKRETURN to KICKOFF and PUNTRETURN to OFFENSE. The client also
  // sends a reset message so that its peer steps back as well. A local game has already returned
  // above.
  if (state == "KICKRETURN") {
    SendLineup();
    Game.PlayboxState = "KICKOFF";
    if (Game.InternetClientActive == "Y") SendToPeer(PadField("RESET-KICKOFF", 20));
    RunSetPlaybox();
  } else if (state == "PUNTRETURN") {
    SendLineup();
    Game.PlayboxState = "OFFENSE";
    if (Game.InternetClientActive == "Y") SendToPeer(PadField("RESET-OFFENSE", 20));
    RunSetPlaybox();
  }
}

void TeamMenuClick(int side, int index) {
  if (side != 1 && side != 2) return;
  // Set before the gate and the handlers below, which work on the current slot. It stays on this
  // side even when the gate refuses the choice.
  League.CurrentTeamSlot = side;
  if (!MenuGateOpen()) {
    Beep();
    return;
  }
  const FormControl* item = GameForm.Find(side == 1 ? "MainMenuVisitorSUB" : "MainMenuHomeSUB", index);
  const std::string caption = item != nullptr ? item->Caption : "";
  if (caption == "Lineups") {
    if (!MenuGateOpen()) return;
    // OpenLineupsForSide gets the side, but the team number is a separate global and is set from
    // the same slot to keep the two in step.
    League.CurrentTeamNumber = League.SlotTeamNumber[side];
    OpenLineupsForSide(side);
    RefreshGameScreen();
    RedrawField();
    RedisplayCallingPanel();
  } else if (caption == "Roster") {
    GameFormRosterMenu();
  } else if (caption == "Game Plan") {
    GameMenuGamePlan();
  } else if (caption == "Player Usage") {
    ShowUsageReport();
  } else if (caption == "Scout Opponent") {
    // The opponent's slot is the other of 1 and 2, and it remains the current one after the
    // scouting window has been opened.
    League.CurrentTeamSlot = side == 1 ? 2 : 1;
    ScoutTeamMenu();
  }
  // Both windows can change who is on the field, so the manual entry box is built again when that
  // mode is on in a running game.
  if ((caption == "Lineups" || caption == "Roster") && ManualEntry.ManualEntryOn == 1 &&
      Session.GameSessionActive == "Y")
    ResetManualEntryBox();
}

// ---- Options ----

std::string PreviousPlaySnapshotPath() { return Folders.LeagueFolder + SnapshotBaseName("PREVIOUS") + ".HAL"; }

// Goes back one play by resuming the "PREVIOUS" snapshot. It refuses when the game is over or the
// snapshot does not have its written length, and asks the user before anything is changed.
void DeleteLastPlayCommand() {
  FormControl& item = GameForm.At("GameMenuOptionsSUB", 7);
  // After Game Over the game is posted and its teams have left the slots: going back a play
  // would play and post it again, and no snapshot of it is named any more.
  if (Game.GameOver == "Y" || Game.GameFinished == "Y") {
    const char* text = "The game is over: its last play can no longer be deleted.";
    ShowMessage(text, "Delete Last Play", MsgButtons::Ok);
    item.Enabled = false;
    return;
  }
  const std::string path = PreviousPlaySnapshotPath();
  const std::string name = SnapshotBaseName("PREVIOUS") + ".HAL";
  // A snapshot the resume would refuse as cut or added to is not offered: the same rule for both.
  if (!SnapshotLengthAsWritten(path)) {
    const std::string text = "Previous Play Not Available:\r\r" + name;
    ShowMessage(text, text, MsgButtons::Ok);
    item.Enabled = false;
    // The refused snapshot is overwritten with nothing, so its contents cannot be used later.
    WriteFileBytes(path, "");
    return;
  }
  if (ShowMessage("Delete Last Play?", "Delete Last Play?", MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes)
    return;
  // ResumeGame2026 takes no argument; the file to load is named through this global, without the
  // folder.
  Game.GameFileName = name;
  ResumeGame2026();
  DisplaySkillPlayerImages();
  SetupPlayerMarkers();
  RedrawField();
  RefreshGameScreen();
  DisplaySkillPlayerImages();
  RunSetPlaybox();
  // The snapshot is used up: with the item off, a second click cannot resume the same play again.
  item.Enabled = false;
  if (ManualEntry.ManualEntryOn == 1) ResetManualEntryBox();
}

void OptionsMenuClick(int index) {
  if (!MenuGateOpen()) {
    Beep();
    return;
  }
  const FormControl* item = GameForm.Find("GameMenuOptionsSUB", index);
  const std::string caption = item != nullptr ? item->Caption : "";
  if (caption == "Game Setup") {
    if (SetupAllowed()) RunSetupWindow();
  } else if (caption == "Pause Clock") {
    // Set before UpdatePauseClockMenu, which reads this flag and PlayClockLabelVisible; with both
    // changed, the item goes grey and the clock cannot be paused twice.
    Game.TimeoutCalledThisSnap = "Y";
    HideCard();
    GameForm.At("PlayClockLabel").Visible = false;
    Game.PlayClockLabelVisible = false;
    UpdatePauseClockMenu();
    if (MenusInternetGame()) SendChatLine("Your opponent has paused the play clock.");
  } else if (caption == "Reset Display") {
    ScreenResetCommand();
  } else if (caption == "Rules") {
    RulesMenuCommand();
  } else if (caption == "Edit Narrator Translations") {
    OpenWindowByName("FbTranslationEditor");
    GameWindowHooks.ActivateWindow();
  } else if (caption == "Manual Entry" || caption == "Manual Entry: OFF" || caption == "Manual Entry: ON") {
    ToggleManualEntryMode();
    SetupPlayerMarkers();
    DisplaySkillPlayerImages();
    ShowPbpPicture();
  } else if (caption == "Delete Last Play") {
    DeleteLastPlayCommand();
  } else {
    Beep();
  }
}

// ---- Internet ----

void InternetMenuClick(int index) {
  // Unlike the team and options menus, this one does not pass through the menu gate. An unknown
  // index yields an empty caption, which matches nothing.
  const FormControl* item = GameForm.Find("GameMenuInternetSUB", index);
  const std::string caption = item != nullptr ? item->Caption : "";
  if (caption == "Chat") {
    OpenWindowByName("FbInternetChat");
  } else if (caption == "Internet Setup") {
    OpenWindowByName("FBInternetSettings");
  } else if (caption == "League Address Book") {
    OpenWindowByName("FBADDRESSBOOK");
  } else if (caption == "Verify Team Data") {
    OpenWindowByName("FbVerifyTeamDataForm");
  } else if (caption == "Verify Opponent Gridvane Game File Date") {
    SendToPeer(PadField("REQUEST-EXE-DATE", 20));
  } else if (caption == "Disconnect") {
    // Disconnecting needs a team side on both ends; while either is still 0 the click just beeps.
    if (Game.InternetHostTeamSide == 0 || Game.InternetClientTeamSide == 0) {
      Beep();
      return;
    }
    if (ShowMessage("Disconnect?", "Disconnect?", MsgButtons::YesNo) != MsgAnswer::Yes) return;
    if (MenusInternetGame()) {
      Game.ChatPendingText = "Your opponent has disconnected!";
      SendChat();
    }
    // The game goes on as a local one; the connection closes behind the chat line.
    EndInternetPlay(InternetEnd::LocalDisconnect);
  }
}

// ---- The "Quick" menu's items ----

void QuickToggleClick(const std::string& item) {
  // Each branch changes its setting and sets the check mark from the stored value. Known items
  // share the save at the end; an unknown name returns before it, so nothing is written.
  ProgramSettingsRecord& s = ProgramSettings;
  FormControl& control = GameForm.At(item);
  if (item == "NarratorOnOff") {
    Toggle(s.FullPlayByPlayNarration);
    control.Checked = s.FullPlayByPlayNarration != 0;
  } else if (item == "NarratorSynopsisMenu") {
    Toggle(s.PlaySynopsis);
    control.Checked = s.PlaySynopsis != 0;
  } else if (item == "RefereeAnnouncementsMenu") {
    Toggle(s.RefereeAnnouncementsOn);
    control.Checked = s.RefereeAnnouncementsOn != 0;
  } else if (item == "SoundEffectsMenu") {
    Toggle(s.GameActionSoundOn);
    control.Checked = s.GameActionSoundOn != 0;
    // The crowd starts only if a background volume is set; switching the effects off stops both
    // ambience channels, whatever the volume.
    if (s.GameActionSoundOn == 1 && s.AmbientBackgroundVolume != 0) StartCrowdAmbience();
    if (s.GameActionSoundOn == 0) StopBackgroundPlayers();
  } else if (item == "ExpandedFieldDuringVideoMenu") {
    // Any value other than 0 becomes 0 here, whereas Toggle would leave a 2 unchanged.
    s.ExpandFieldForChalkboard = s.ExpandFieldForChalkboard == 0 ? 1 : 0;
    control.Checked = s.ExpandFieldForChalkboard != 0;
  } else if (item == "ChalkboardOnOff") {
    if (ProgramSettings.FieldOrientation == 0) {
      Toggle(s.VideoChalkboardHorizontal);
      s.ChalkboardActive = s.VideoChalkboardHorizontal;
    } else {
      Toggle(s.VideoChalkboardVertical);
      // Turning the chalkboard on in the vertical view switches the expanded field off; in the
      // horizontal view the two settings are independent.
      if (s.VideoChalkboardVertical == 1) s.ExpandFieldForChalkboard = 0;
      s.ChalkboardActive = s.VideoChalkboardVertical;
    }
    control.Checked = s.ChalkboardActive != 0;
  } else {
    return;
  }
  SaveProgramSettings();
}

void UpdatePauseClockMenu() {
  if (!GameForm.Has("GameMenuOptionsSUB", 2)) return;
  // The clock can be paused only while its label is visible and no pause or timeout has been taken
  // in this snap.
  GameForm.At("GameMenuOptionsSUB", 2).Enabled = Game.PlayClockLabelVisible && Game.TimeoutCalledThisSnap != "Y";
}

void UpdateStateMenus() {
  UpdatePauseClockMenu();
  const bool setup = SetupStateAllows();
  // The caption is checked as well as the index, so another item standing at position 1 keeps its
  // own enabled state.
  if (GameForm.Has("GameMenuOptionsSUB", 1) && GameForm.At("GameMenuOptionsSUB", 1).Caption == "Game Setup")
    GameForm.At("GameMenuOptionsSUB", 1).Enabled = setup;
  if (GameForm.Has("QuickGamePreferenceMenu")) GameForm.At("QuickGamePreferenceMenu").Enabled = setup;
  // The box score and the play log have nothing to show before the game's first snap.
  for (const char* report : {"BoxScoreReport", "QuickBoxScore", "PbpReport"})
    if (GameForm.Has(report)) GameForm.At(report).Enabled = !BeforeFirstSnap();
  if (GameForm.Has("TenMinuteTickerMenu")) GameForm.At("TenMinuteTickerMenu").Enabled = TenMinuteTickerOffered();
  if (GameForm.Has("CardsMenu"))
    GameForm.At("CardsMenu").Enabled =
        !BothCoachesComputer() && Game.VideoRunning != 1 && Game.FieldExpandedForVideo != 1;
}

void VideoReplayMenuClick() {
  // Needs at least one recorded frame and the horizontal view (orientation 0); otherwise the click
  // is silently ignored.
  if (Display.RecordedFrameCount < 1 || ProgramSettings.FieldOrientation != 0) return;
  InfoTabHandlerHooks.ReplayPlayVideo();
}

void CardsMenuClick() {
  // These two tests mirror the Enabled rule for CardsMenu in UpdateStateMenus, so a click is
  // refused even if the menu has not been updated yet. Change both places together.
  if (Session.CoachType[1] == "C" && Session.CoachType[2] == "C") return;
  if (Game.VideoRunning == 1 || Game.FieldExpandedForVideo == 1) return;
  if (Game.PlayboxState == "DEFENSE") {
    CardBox.CardPlatoon = "D";
    League.CurrentTeamSlot = Game.DefenseSide;
  } else {
    CardBox.CardPlatoon = "O";
    League.CurrentTeamSlot = Game.OffenseSide;
  }
  CardBox.CardScreenSettingUp = 0;
  OpenWindowByName("FbPlayerCardsALL");
  GameWindowHooks.ActivateWindow();
}

void PlayerIconTextClick(int index) {
  if (index < 0 || index > 3) return;
  ProgramSettings.HorizontalPlayerDisplay = static_cast<uint8_t>(index);
  SaveProgramSettings();
  SetupPlayerMarkers();
  RedrawField();
  RefreshGameScreen();
}

void ColorSchemeClick(int side, int index) {
  if ((side != 1 && side != 2) || index < 1 || index > 3) return;
  // Kept with the game, not in the program settings, so nothing is saved here. Schemes run from 1
  // to 3, and 0 is refused.
  Game.SideColorScheme[side] = index;
  DisplayHiddenGameUniforms();
  SetupPlayerMarkers();
  RedrawField();
  RefreshGameScreen();
  DisplaySkillPlayerImages();
}

void QuickGamePreferenceClick() {
  if (!SetupAllowed()) return;
  // The product is the volume that can be heard: 0 if either the volume or the effects are off.
  // With volume 40 and effects on it is 40.
  const int before = ProgramSettings.AmbientBackgroundVolume * ProgramSettings.GameActionSoundOn;
  RunSetupWindow();
  const int after = ProgramSettings.AmbientBackgroundVolume * ProgramSettings.GameActionSoundOn;
  // An unchanged product leaves the crowd playing without a break. Going from 0 to 60 starts it,
  // and going from 40 to 60 stops both channels and starts them again.
  if (after == before) return;
  if (before == 0) {
    StartCrowdAmbience();
  } else if (ProgramSettings.AmbientBackgroundVolume == 0) {
    Services().sound->StopChannel(AmbiencePlayer0);
  } else if (after != 0) {
    StopBackgroundPlayers();
    StartCrowdAmbience();
  }
}

// ---- Help ----

// The game window's own wording of the messages; the file names are the main window's, so an
// edition renames both windows' documents together.
void GameWindowOpenDocument(const std::string& fileName, const std::string& missingMessage) {
  const std::string path = Folders.ProgramFolder + "\\" + fileName;
  // Called before the file checks, so the missing-file message it is given can still be shown for
  // a document that is then left out of the report fields.
  const bool opened = OpenProgramDocument(fileName, missingMessage);
  // A refused document was never handed to the desktop: the last report's answer stands.
  if (!FileExists(path) || FileLength(path) < 100) return;
  Report.ShellOpenTarget = path;
  Report.ShellOpenResult = opened ? 1 : 0;
}

void FootballManualClick() {
  GameWindowOpenDocument(FootballManualFileName(),
                         "Unable to locate " + FootballManualFileName() + "' in " + Folders.ProgramFolder);
}

void StrategyGuideClick() {
  GameWindowOpenDocument(StrategyGuideFileName(),
                         "Unable to locate '" + StrategyGuideFileName() + "' in " + Folders.ProgramFolder);
}

}  // namespace gv
