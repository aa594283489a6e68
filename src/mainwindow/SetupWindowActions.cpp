#include "mainwindow/SetupWindowActions.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/EngineHooks.h"
#include "engine/ZoomState.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "internet/GameSetupTransfer.h"
#include "internet/InternetSession.h"
#include "engine/GameSetupState.h"
#include "engine/GameWeather.h"
#include "mainwindow/LeagueFolderChoice.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/SetupPreferences.h"
#include "platform/WindowOpener.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// The settings as this showing of the window set its controls from them: a showing left
// without a change writes nothing, so the settings file and its time stay as they were.
ProgramSettingsRecord SettingsAsShown;
bool SettingsShown = false;

// The record's bytes but those of the controls that no longer exist, which every store
// writes as 0 and no reader reads.
std::vector<uint8_t> BytesBesidesRetired(const ProgramSettingsRecord& r) {
  std::vector<uint8_t> bytes = EncodeRecord(r);
  for (int offset : RetiredSetupBytes) bytes[static_cast<std::size_t>(offset)] = 0;
  return bytes;
}

// The controls into the settings, and the settings saved when the user changed any of them
// (or a choice written at once) since the window showed them.
void StoreSetupChoices() {
  SaveSettings();
  if (SettingsShown && BytesBesidesRetired(ProgramSettings) == BytesBesidesRetired(SettingsAsShown)) {
    ProgramSettings = SettingsAsShown;
    return;
  }
  SaveProgramSettings();
}

bool DuringGame() { return Session.GameSessionActive == "Y"; }
bool GameUnderWay() { return Game.ResumedGame == "Y"; }
bool InternetGameHere() { return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y"; }

// A logo file is shown when its name has a picture's ending and the file holds at least 50
// bytes; the name is a bare file name inside the logo folder.
std::string UsableLogo(const std::string& stored) {
  const std::string name = Trim(stored);
  if (name.size() < 6) return "";
  if (name.find('\\') != std::string::npos || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
    return "";
  const std::string end4 = UCase(Right(name, 4));
  const bool picture = end4 == ".JPG" || end4 == ".BMP" || end4 == ".GIF" || end4 == ".WMF" || UCase(Right(name, 5)) == ".JPEG";
  if (!picture) return "";
  const std::string path = Folders.TeamLogoFolder + name;
  if (!FileExists(path) || FileLength(path) < 50) return "";
  return path;
}

void ShowTeamPictures() {
  GameSetupState& s = GameSetup;
  for (int side = 1; side <= 2; ++side) {
    s.TeamPictureVisible[side - 1] = false;
    s.TeamPictureFile[side - 1].clear();
  }
  if (!DuringGame()) return;
  for (int side = 1; side <= 2; ++side) {
    const int team = League.SlotTeamNumber[side];
    if (team < 1 || team > MaxTeamNumber) continue;
    TeamMisc misc = League.TeamMiscRecords[team];
    const std::string& folder = s.TeamSides[side - 1].Folder;
    if (Session.GameType == "E" && !GameUnderWay() && !folder.empty()) {
      // An exhibition side may come from another league folder: its own miscellany.
      const std::string file = folder + "\\" + TeamMiscFileName;
      if (FileExists(file)) {
        RecordFile in(file, TeamMisc::RecordLength);
        in.ReadRecord(team, misc);
      }
    }
    s.TeamPictureFile[side - 1] = UsableLogo(misc.LogoImageFile);  // empty: the stock helmet
    s.TeamPictureVisible[side - 1] = true;
  }
}

void FillZoomList() {
  // "None" is chosen: the list shows the choice that zooms nowhere rather than a blank.
  GameSetup.ZoomListIndex = 0;
  GameSetup.ZoomListEnabled = Game.InternetHostTeamSide < 1 && !InternetGameHere();
}

void SetBothChecksForCoaches() {
  GameSetupState& s = GameSetup;
  s.BothOffenseChecked = Session.ComputerCoachesBothOffenses == "Y";
  s.BothDefenseChecked = Session.ComputerCoachesBothDefenses == "Y";
  s.BothChecksEnabled = true;
  s.BothChecksReason.clear();
  if (Session.CoachType[1] == "C" || Session.CoachType[2] == "C") {
    s.BothOffenseChecked = false;
    s.BothDefenseChecked = false;
    s.BothChecksEnabled = false;
  }
  // In an internet game each side's calls are its own user's, made on his own computer: the
  // computer coaches neither side's offence or defence for both users, and the checks say so.
  if (Game.InternetHostTeamSide >= 1 || InternetGameHere()) {
    s.BothOffenseChecked = false;
    s.BothDefenseChecked = false;
    s.BothChecksEnabled = false;
    s.BothChecksReason = std::string(InternetBothCoachingReason);
  }
}

// The seconds left in the game, as the zoom compares them.
int GameSecondsLeftForZoom() {
  const int quarter = LeagueRules.QuarterMinutes * 60;
  if (Game.GameQuarter >= 4) return Game.QuarterSecondsLeft;
  return quarter * (4 - Game.GameQuarter) + Game.QuarterSecondsLeft;
}

void SetNewGameOpeningState() {
  GameState& g = Game;
  SelectPlayFormations();
  g.TeamScore.Fill(0);
  g.QuarterSecondsLeft = LeagueRules.QuarterMinutes * 60;
  g.GameQuarter = 1;
  g.CurrentDown = 1;
  g.YardsToGo = 10;
  g.YardsToGoal = 100 - LeagueRules.KickoffLine;
  SelectPlayFormations();
  g.OffensePlayCall = "KICKOFF";
  for (int side = 1; side <= 2; ++side) {
    g.TimeoutsLeft[side] = LeagueRules.Timeouts;
    g.TeamTurnovers[side] = 0;
    g.TeamFirstDowns[side] = 0;
    g.TeamSackYardsLost[side] = 0;
    g.TeamPenalties[side] = 0;
    g.TeamPenaltyYards[side] = 0;
  }
  // Two computer coaches draw the opening kickoff once, at every speed; a game whose pre-game
  // draws were made before the window opened keeps them.
  const bool bothComputer = Session.CoachType[1] == "C" && Session.CoachType[2] == "C";
  if ((g.QuickAutoGame == "Y" || bothComputer) && !GameSetup.OpeningDrawsMade) {
    const bool visitorKicks = RandomRoll(2) == 1;
    g.OffenseSide = visitorKicks ? 1 : 2;
    g.DefenseSide = visitorKicks ? 2 : 1;
    g.FirstHalfKicker = static_cast<int16_t>(visitorKicks ? 1 : 2);
    g.FirstHalfReceiver = static_cast<int16_t>(visitorKicks ? 2 : 1);
  }
  g.BlowoutFlag = "N";
  g.TwoMinuteWarningGiven[2] = "N";
  g.TwoMinuteWarningGiven[4] = "N";
  for (int side = 1; side <= 2; ++side) g.QuarterScores[side].Fill(0);
  const int defense = g.DefenseSide >= 1 && g.DefenseSide <= 2 ? g.DefenseSide : 2;
  g.CoverageType = g.SideCoverageType[defense];
  if (g.CoverageType != "MAN" && g.CoverageType != "ZONE") g.CoverageType = "MAN";
  g.CoverageDepth = "NORMAL";
  SelectPlayFormations();
  Engine.StartGamePlaybox();
}

}  // namespace

std::string ZoomCode(int entry, int quarterMinutes, int offenseSide) {
  const int q = quarterMinutes * 60;
  switch (entry) {
    case 1: return "DRIVE-" + std::to_string(offenseSide);
    case 2: return std::to_string(3 * q + 360);
    case 3: return std::to_string(3 * q);
    case 4: return std::to_string(2 * q + 360);
    case 5: return std::to_string(2 * q + 180);
    case 6: return std::to_string(2 * q + 120);
    case 7: return std::to_string(2 * q + 60);
    case 8: return std::to_string(2 * q);
    case 9: return std::to_string(q + 360);
    case 10: return std::to_string(q);
    case 11: return "360";
    case 12: return "180";
    case 13: return "120";
    case 14: return "60";
    case 15: return "INSIDE 50";
    case 16: return "RED ZONE";
    case 17: return "INSIDE 10";
    case 18: return "3RD DOWN";
    case 19: return "4TH DOWN";
    default: return "N";
  }
}

std::string PointSpreadCaption() {
  if (Game.InternetClientActive == "Y") return GameSetup.InternetSpreadCaption;
  const int favorite = Game.PointSpreadFavorite;
  if (Game.PointSpread == 0 || (favorite != 1 && favorite != 2)) return "Line: Even";
  return "Line: " + Trim(League.SlotTeam[favorite].LocationName) + " by" + Str(static_cast<long long>(Game.PointSpread));
}

std::string CoachFrameCaption(int side) {
  const TeamRecord& team = League.SlotTeam[side];
  const std::string location = Trim(team.LocationName);
  if (Val(location) != 0) return location;
  return std::to_string(team.SeasonYear) + " " + location;
}

namespace {

// The data drive becomes `drive`: the drive file is written and read back (a drive that is not
// ready falls back to the program's drive), the data folders are made on it and the
// recent-league list is written to its data tree.
void ApplyDataDrive(const std::string& drive) {
  Folders.DataDrive = Left(drive, 2);
  SaveDataDriveFile();
  LoadDataDrive();
  CreateDataFolders();
  SaveRecentFolderList();
  GameSetup.DriveShown = Folders.DataDrive;
}

// Fills the drive list and sets it to the data drive. When that moves the list off the drive it
// showed (the first showing, on a data drive other than the current one), the drive is applied
// as if the user had chosen it, once.
void ShowDataDriveInList() {
  GameSetupState& s = GameSetup;
  s.DriveItems = ReadyDrives();
  if (s.DriveShown.empty()) s.DriveShown = Left(CurDir(), 2);
  if (!EqualNoCase(s.DriveShown, Folders.DataDrive) && s.DriveFrameEnabled) ApplyDataDrive(Folders.DataDrive);
  s.DriveListIndex = -1;
  for (size_t i = 0; i < s.DriveItems.size(); ++i)
    if (EqualNoCase(s.DriveItems[i], s.DriveShown)) s.DriveListIndex = static_cast<int>(i);
}

}  // namespace

void ActivateGameSetup() {
  GameSetupState& s = GameSetup;
  GameState& g = Game;
  if (!DuringGame()) g.WeatherImageIndex = 0;
  s.DriveFrameEnabled = !DuringGame();
  if (s.HighlightReturnFlag) return;
  DisplayWeatherImage();
  s.GameFolderCaption = "Game Folder: " + Folders.ProgramFolder;
  InitializeProgramSettings();
  s.ZoomFrameEnabled = true;
  LoadPreferenceControls();
  ChooseSetupTab(s.CurrentTab);
  ShowTeamPictures();
  s.GameFrameEnabled = DuringGame();
  PrepareWeatherForActivation();
  s.CoachFramesEnabled = DuringGame() && !InternetGameHere();
  g.SetupWindowOpen = 1;
  s.PlayClockFrameEnabled = g.InternetClientActive != "Y";
  g.GameWindowReady = "Y";
  if (League.SlotTeam[2].HomePark < 1) League.SlotTeam[2].HomePark = 1;
  s.SpreadCaption = PointSpreadCaption();
  s.HomeFieldEnabled = !GameUnderWay();
  RebuildHomeFieldCaption();
  g.InstantGame = "N";
  FillZoomList();
  ChooseGameTypeOption(Session.GameType == "L");
  s.GameTypeFrameEnabled = false;
  if (DuringGame()) {
    s.VisitorCoachCaption = CoachFrameCaption(1);
    s.HomeCoachCaption = CoachFrameCaption(2);
  } else {
    s.VisitorCoachCaption = "Visitor";
    s.HomeCoachCaption = "Home";
  }
  s.VisitorComputer = Session.CoachType[1] == "C";
  s.HomeComputer = Session.CoachType[2] == "C";
  s.RegularSpeedChosen = Trim(ProgramSettings.ComputerGameSpeed) == "REGULAR";
  if (DuringGame() && !GameUnderWay()) {
    FillParkList();
  } else if (DuringGame()) {
    s.ParkLabelCaption = " " + RTrim(g.GamePark.ParkName) + " ";
  }
  SetBothChecksForCoaches();
  ShowDataDriveInList();
  SettingsAsShown = ProgramSettings;
  SettingsShown = true;
}

void ChooseSetupDataDrive(const std::string& drive) {
  if (!GameSetup.DriveFrameEnabled || drive.size() < 2) return;
  ApplyDataDrive(drive);
  ShowDataDriveInList();
}

void ChooseCoachOption(int side, bool computer) {
  GameSetupState& s = GameSetup;
  (side == 1 ? s.VisitorComputer : s.HomeComputer) = computer;
  s.BothOffenseChecked = false;
  s.BothDefenseChecked = false;
  const bool otherComputer = side == 1 ? s.HomeComputer : s.VisitorComputer;
  s.BothChecksEnabled = !computer && !otherComputer && s.BothChecksReason.empty();
}

void TickBothCheck(bool offense, bool ticked) {
  GameSetupState& s = GameSetup;
  if (!s.BothChecksEnabled) return;
  (offense ? s.BothOffenseChecked : s.BothDefenseChecked) = ticked;
  if (ticked) (offense ? s.BothDefenseChecked : s.BothOffenseChecked) = false;
}

void ChooseGameTypeOption(bool league) {
  GameSetup.GameTypeLeague = league;
  // A letter assigned as a character: GCC 12 warns wrongly (-Wrestrict) on a one-letter literal copied in here.
  Session.GameType.assign(1, league ? 'L' : 'E');
}

void GameSetupOk() {
  GameSetupState& s = GameSetup;
  GameState& g = Game;
  SharedScreen.SkipNewsRebuild = false;
  s.HighlightReturnFlag = false;
  g.GameSetupAccepted = 1;
  s.ParkListEnabled = false;
  ChDir(Folders.ProgramFolder);
  if (s.Preferences.empty()) return;  // the preference controls were never loaded
  StoreSetupChoices();
  if (DuringGame()) {
    Session.CoachType[1] = s.VisitorComputer ? "C" : "H";
    Session.CoachType[2] = s.HomeComputer ? "C" : "H";
    if (g.InternetHostActive == "Y") Session.CoachType[1] = Session.CoachType[2] = "H";
    if (Session.GameType == "L") g.ScenarioGameActive = "N";
    Session.ComputerCoachesBothDefenses = s.BothDefenseChecked ? "Y" : "N";
    Session.ComputerCoachesBothOffenses = s.BothOffenseChecked ? "Y" : "N";
    g.ZoomTarget = ZoomCode(s.ZoomListIndex, LeagueRules.QuarterMinutes, g.OffenseSide);
    if (g.ZoomTarget != "N") ManualEntry.ManualEntryOn = 0;
    const bool bothComputer = Session.CoachType[1] == "C" && Session.CoachType[2] == "C";
    if (g.ScenarioGameActive == "Y" && !GameUnderWay() && bothComputer) {
      Session.CoachType[1] = Session.CoachType[2] = "H";
      g.ResumedGame = "Y";
    }
    if (!GameUnderWay()) SetNewGameOpeningState();
    if (g.ZoomTarget != "N" && GameSecondsLeftForZoom() > Val(g.ZoomTarget)) {
      // Every zoom end gives the sides back to their coaches and the speed back.
      g.SavedCoachType = Session.CoachType;
      g.SpeedBeforeZoom = ProgramSettings.ComputerGameSpeed;
      g.SavedTeamLoopIndex = g.TeamLoopIndex;
      ZoomStart.HandedToComputer = 1;
      Session.CoachType[1] = Session.CoachType[2] = "C";
    }
    const bool computerOnly = Session.CoachType[1] == "C" && Session.CoachType[2] == "C";
    if (computerOnly && Trim(ProgramSettings.ComputerGameSpeed) == "INSTANT") g.InstantGame = "Y";
    g.GameWindowReady = "Y";
    const int delay = PreferenceValue("HScroll1");
    if (delay >= 0) ProgramSettings.PbpLineDelay = static_cast<uint8_t>(delay);
    SaveProgramSettings();
    g.SetupWindowOpen = 0;
    if (g.ScenarioGameActive == "Y" && !GameUnderWay()) OpenWindowByName("SCENARIOFORM");
    if (g.InternetHostActive == "Y") SendWeather();
    // The game window's controls are loaded at their first use, so what is set here is what
    // the window shows when it opens.
    if (!GameWindow.GameFormLoaded) LoadGameForm();
    GameForm.At("MouseOverUsageWarningLabel", 0).Visible = false;
    const bool regular = Trim(ProgramSettings.ComputerGameSpeed) == "REGULAR";
    if (g.ZoomTarget == "N" && !regular) GameForm.At("FieldPicture").Visible = false;
    g.SpectatorPaused = "N";
    FormControl& spectator = GameForm.At("SpectatorPicture");
    if (Session.CoachType[1] == "C" && Session.CoachType[2] == "C" && regular) {
      spectator.Visible = true;
      GameForm.BringToFront("SpectatorPicture");
      FormControl& pause = GameForm.At("SpectatorPauseCommand");
      pause.Enabled = true;
      pause.Caption = "Continue";
      GameForm.BringToFront("SpectatorPauseCommand");
      g.SpectatorPaused = "Y";
    } else {
      spectator.Visible = false;
    }
  }
}

void GameSetupClose() {
  GameSetup.HighlightReturnFlag = false;
  // The choices written at once are saved first (nothing when none changed).
  if (!SettingsShown || EncodeRecord(ProgramSettings) != EncodeRecord(SettingsAsShown)) SaveProgramSettings();
  GameSetupOk();
}

void GameSetupCancel() {
  ChDir(Folders.ProgramFolder);
  GameSetup.HighlightReturnFlag = false;
  if (!DuringGame()) return;
  if (!GameUnderWay()) Game.GameSetupCancelled = 1;
  else Game.SetupWindowOpen = 0;
  // A hosted game already sent to the client is not played: the client would be left with a
  // game that never starts, so the session ends with it.
  if (Game.GameSetupCancelled == 1 && Game.InternetHostActive == "Y" && Game.InternetClientTeamSide != 0)
    EndInternetPlay(InternetEnd::LocalDisconnect);
}

void OpenCustomSounds() {
  SaveSettings();
  OpenWindowByName("FbCustomSound");
  GameSetup.HighlightReturnFlag = false;
  ActivateGameSetup();
}

void OpenHighlightSettings() {
  GameSetup.HighlightReturnFlag = true;
  OpenWindowByName("FbHighlightSettings");
}

}  // namespace gv
