/*
 * Drives the choice of two teams and the start of a game through shared state: GameSetup.TeamSides
 * holds what each side shows, League the loaded teams, and Folders.LeagueFolder the folder being
 * read. Activation loads the league and fills both lists, a folder change refills one list, and a
 * click loads a team into its slot. Play loads both slots again, opens the set-up window and goes
 * on to the game window or the engine. Several steps switch Folders.LeagueFolder for a while, so
 * the order of switching, loading and restoring matters.
 */
#include "mainwindow/GameLaunch.h"

#include <string>

#include "engine/EngineHooks.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/TeamPresentation.h"
#include "engine/GameSetupState.h"
#include "mainwindow/GameTeams.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "roster/RosterWindow.h"
#include "stats/GameDone.h"

namespace gv {

namespace {

constexpr int TeamNumbers = 192;
constexpr int CityRecordLength = 15;

// Sides are numbered 1 for the visitors and 2 for the home team, while the array starts at 0. The
// range is not checked here, so callers must pass 1 or 2.
GameSetupState::TeamChoiceSide& SideOf(int side) { return GameSetup.TeamSides[side - 1]; }
bool Exhibition() { return Session.GameType == "E"; }
std::string SideTitle(int side) { return side == 1 ? "Visiting Team" : "Home Team"; }

// The league folder without its final backslash, as a folder list shows it.
std::string FolderListPath(const std::string& leagueFolder) {
  std::string path = leagueFolder;
  while (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  return path;
}

void FillTeamList(int side, const std::function<std::string(int)>& nameOf) {
  GameSetupState::TeamChoiceSide& s = SideOf(side);
  s.ListTeamNumbers = TeamNumbersByName(nameOf);
  s.ListIndex = -1;
}

void ClearPanel(int side) {
  GameSetupState::TeamChoiceSide& s = SideOf(side);
  s.PanelLines.clear();
  s.PanelColor = 0xFFFFFF;
  s.Title = SideTitle(side);
  s.LogoVisible = false;
  s.LogoFile.clear();
}

std::string LineupName(int side, int slotPlayer) {
  if (slotPlayer < 1 || slotPlayer > RosterSize) return "";
  return League.PlayerFirstNames[side][slotPlayer] + " " + League.PlayerLastNames[side][slotPlayer];
}

// The two base lineups printed into a side's panel.
void PrintPanelLineups(int side) {
  GameSetupState::TeamChoiceSide& s = SideOf(side);
  s.PanelLines = {"", "", PadField("     Offense", 29) + "    Defense"};
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    std::string left = " " + PadField(Formations.OffenseSlotPositions[slot][1], 4) +
                       LineupName(side, League.OffenseLineups[side][1][slot]);
    // A tab to column 30 moves to the next line when the text reaches past it.
    std::string line = left.size() < 29 ? PadField(left, 29) : left;
    line += PadField(Formations.DefenseSlotPositions[slot][1], 4) + LineupName(side, League.DefenseLineups[side][1][slot]);
    s.PanelLines.push_back(line);
  }
}

void ReadFolderTeamNames(int side) {
  GameSetupState::TeamChoiceSide& s = SideOf(side);
  // One larger than the team count because teams count from 1, and blanked first so that the early
  // returns below leave no names from the former folder.
  s.FolderTeamNames.assign(TeamNumbers + 1, "");
  // A damaged league is named to the user and lists no teams; nothing in it is touched.
  const std::string active = Folders.LeagueFolder;
  // LeagueFilesUsable takes no folder, so the shared one is switched for the call and put back
  // before the result is tested. A return in between would leave the program on the wrong league.
  Folders.LeagueFolder = s.Folder + "\\";
  const bool usable = LeagueFilesUsable();
  Folders.LeagueFolder = active;
  if (!usable) return;
  const std::string city = s.Folder + "\\CITY";
  if (!FileExists(city)) return;
  RecordFile file(city, CityRecordLength);
  for (int n = 1; n <= TeamNumbers; ++n) {
    const std::vector<uint8_t> bytes = file.Read(n);
    s.FolderTeamNames[static_cast<std::size_t>(n)] = Trim(std::string(bytes.begin(), bytes.end()));
  }
}

// The three calls take no arguments and work on the current slot and team set here. SlotTeamNumber
// must already hold the choice, and the caller must have pointed Folders.LeagueFolder at the
// folder to read.
void LoadSlot(int side) {
  League.CurrentTeamSlot = side;
  League.CurrentTeamNumber = League.SlotTeamNumber[side];
  LoadTeam();
  BuildTeamLineups();
  AutofillTeamLineups();
}

}  // namespace

void ActivateGameTeams() {
  GameSetupState& g = GameSetup;
  for (int side = 1; side <= 2; ++side) {
    SideOf(side).Folder = FolderListPath(Folders.LeagueFolder);
    SideOf(side).LogoVisible = false;
  }
  Session.ReturnLeagueFolder = Folders.LeagueFolder;
  g.GameTeamsCaption = GameTeamsCaption(Session.GameType, Game.ScenarioGameActive == "Y");
  g.LeagueGamePictureVisible = Session.GameType == "L";
  for (int side = 1; side <= 2; ++side) SideOf(side).Title = SideTitle(side);
  Session.AutoplayChainStopped = "Y";
  Session.AutoplayDelayTicks = 0;
  Game.AutoplayDelayDone = "N";
  Game.ZoomTarget = "N";
  Game.GameOver = "N";
  Game.GameWindowReady = "N";
  Game.ResumedGame = "N";
  for (int side = 1; side <= 2; ++side) {
    SideOf(side).ChosenTeam = 0;
    SideOf(side).ListTeamNumbers.clear();
  }
  Session.GameTeamsWindowShown = true;
  LoadLeague();
  for (int side = 1; side <= 2; ++side) {
    FillTeamList(side, [](int n) { return League.TeamCityNames[n]; });
    // Both sides start on the active folder, so the names come from the league just loaded and not
    // from a CITY file. ClickGameTeam refuses a team whose name here is blank.
    SideOf(side).FolderTeamNames.assign(TeamNumbers + 1, "");
    for (int n = 1; n <= TeamNumbers; ++n)
      SideOf(side).FolderTeamNames[static_cast<std::size_t>(n)] = Trim(League.TeamCityNames[n]);
  }
}

// The folder is set before its names are read, and the names before the list is built from them.
// ChosenTeam goes back to 0 because the old number belonged to the former folder.
void ChangeTeamFolder(int side, const std::string& folder) {
  GameSetupState::TeamChoiceSide& s = SideOf(side);
  ClearPanel(side);
  s.Folder = FolderListPath(folder);
  s.TitleOnRed = true;
  s.ChosenTeam = 0;
  ReadFolderTeamNames(side);
  FillTeamList(side, [&s](int n) { return s.FolderTeamNames[static_cast<std::size_t>(n)]; });
}

void ClickGameTeam(int side, int row) {
  GameSetupState::TeamChoiceSide& s = SideOf(side);
  if (row < 0 || row >= static_cast<int>(s.ListTeamNumbers.size())) return;
  s.ListIndex = row;
  s.PanelLines.clear();
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  League.CurrentTeamSlot = side;
  const int team = s.ListTeamNumbers[static_cast<std::size_t>(row)];
  League.SlotTeamNumber[side] = static_cast<int16_t>(team);
  if (team < 1 || team > TeamNumbers || s.FolderTeamNames[static_cast<std::size_t>(team)].empty()) return;

  s.ChosenTeam = team;
  League.CurrentTeamNumber = team;
  Session.ReturnLeagueFolder = Folders.LeagueFolder;
  Folders.LeagueFolder = s.Folder + "\\";
  LoadTeam();
  BuildTeamLineups();
  AutofillTeamLineups();
  // An exhibition returns to the active league before the logo step, because DisplayGameTeamsLogo
  // compares the side's folder with it; left switched, the two would match for any folder. Other
  // game types stay on the chosen folder.
  if (Exhibition()) Folders.LeagueFolder = Session.ReturnLeagueFolder;

  const TeamRecord& record = League.SlotTeam[side];
  const TeamMisc& misc = League.TeamMiscRecords[team];
  s.Title = GameTeamTitle(record, !Exhibition());
  s.TitleOnRed = false;
  // Visitors take the team's road colours, the home side its home colours. The panel uses the same
  // pair reversed, so its background is the title's text colour.
  s.TitleForeColor = side == 1 ? misc.RoadTextColor : misc.HomeTextColor;
  s.TitleBackColor = side == 1 ? misc.RoadBackColor : misc.HomeBackColor;
  s.PanelColor = s.TitleForeColor;
  s.PanelTextColor = s.TitleBackColor;
  s.ThirdColor = misc.BorderColor;
  s.TitleFont = Trim(League.GamePlans[team].TeamFontName);
  PrintPanelLineups(side);

  // One retry with the default logo name for a league team whose logo will not load.
  int attempts = 0;
  // The logo is tried at most twice. A first failure sets the fallback flag, makes attempts 1 and
  // calls SelectFieldImage before the second try; a second failure makes attempts 2 and ends the
  // loop. An exhibition stops after one try, and a logo already named None.jpg is not tried again.
  for (;;) {
    DisplayGameTeamsLogo();
    if (s.LogoVisible || Exhibition()) break;
    TeamPresentation.UseFallbackLogo = 1;
    ++attempts;
    if (Trim(League.TeamMiscRecords[team].LogoImageFile) == "None.jpg" || attempts >= 2) break;
    SelectFieldImage();
  }
  TeamPresentation.UseFallbackLogo = 0;
  if (Exhibition()) Folders.LeagueFolder = Session.ReturnLeagueFolder;
}

// The side comes from League.CurrentTeamSlot, which must be set first. The logo is hidden before
// the other checks, so a return from one of them means no logo.
void DisplayGameTeamsLogo() {
  const int side = League.CurrentTeamSlot;
  if (side < 1 || side > 2) return;
  GameSetupState::TeamChoiceSide& s = SideOf(side);
  s.LogoVisible = false;
  s.LogoFile.clear();
  const int team = League.SlotTeamNumber[side];
  if (team < 1 || team > TeamNumbers) return;
  const std::string name = Trim(League.TeamMiscRecords[team].LogoImageFile);
  // The shortest name accepted has two characters before a four-character ending: ab.jpg passes,
  // a.jpg does not.
  if (name.size() < 6) return;
  // Only a bare file name inside the logo folder is used.
  if (name.find('\\') != std::string::npos || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
    return;
  const std::string end4 = UCase(Right(name, 4));
  const bool picture = end4 == ".JPG" || end4 == ".BMP" || end4 == ".GIF" || end4 == ".WMF" || UCase(Right(name, 5)) == ".JPEG";
  if (!picture) return;
  if (Exhibition() && s.Folder + "\\" != Folders.LeagueFolder) return;  // a team of another league folder
  const std::string path = Folders.TeamLogoFolder + name;
  if (!FileExists(path) || FileLength(path) < 50) return;
  s.LogoFile = path;
  s.LogoVisible = true;
}

void PrepareGameWindowTeamPanels(const std::string& visitorCaption, const std::string& homeCaption) {
  FormControl& offense = GameForm.At("OffenseLabel");
  FormControl& defense = GameForm.At("DefenseLabel");
  offense.Caption = visitorCaption;
  defense.Caption = homeCaption;
  for (int side = 1; side <= 2; ++side) {
    FormControl& label = side == 1 ? offense : defense;
    const int team = League.SlotTeamNumber[side];
    if (team < 1 || team > MaxTeamNumber) continue;
    const TeamMisc& misc = League.TeamMiscRecords[team];
    // The home background colour becomes the text colour unless it equals the label's own
    // background, where the caption would vanish; then the home text colour is used.
    label.ForeColor = misc.HomeBackColor != label.BackColor ? misc.HomeBackColor : misc.HomeTextColor;
  }
  GameForm.At("TeamAnalysisLabel", 1).Caption = offense.Caption;
  GameForm.At("TeamAnalysisLabel", 2).Caption = defense.Caption;
  GameForm.At("TeamAnalysisLabel", 3).Caption.clear();
  GameForm.At("TeamAnalysisLabel", 4).Caption.clear();
  // Labels 1 and 3 follow the offence, 2 and 4 the defence, with text and background swapped. This
  // must come after the loop above, which sets the ForeColor copied here.
  for (int label = 1; label <= 4; ++label) {
    const FormControl& from = label % 2 == 1 ? offense : defense;
    FormControl& to = GameForm.At("TeamAnalysisLabel", label);
    to.ForeColor = from.BackColor;
    to.BackColor = from.ForeColor;
  }
  GameForm.At("TeamAnalysisPlayerImage", 1).Visible = false;
  GameForm.At("TeamAnalysisPlayerImage", 2).Visible = false;
  GameForm.At("Grid").Items.clear();
  GameForm.At("ImpactGrid").Items.clear();
}

bool PlayGameTeams() {
  GameState& g = Game;
  g.PlayoffGameNumber = 0;
  InitializeProgramSettings();
  // Zeroed before a window opens, so a 1 found after the Internet or set-up window was set during
  // this launch.
  g.GameSetupCancelled = 0;
  g.CrossFolderExhibition = CrossFolderExhibitionMark(Exhibition(), SideOf(1).Folder, SideOf(2).Folder);
  g.InstantGame = "N";
  PrepareGameTeams();
  Session.GameSessionActive = "Y";
  Session.ComputerCoachesBothDefenses = "N";
  Session.ComputerCoachesBothOffenses = "N";
  g.TeamScore.Fill(0);
  for (int side = 1; side <= 2; ++side) g.QuarterScores[side].Fill(0);
  g.OffenseTempo = 0;
  g.WindowCallerContext = "GAME";
  g.GameFinished = "N";

  const int visiting = League.SlotTeamNumber[1];
  const int home = League.SlotTeamNumber[2];
  const std::string refusal =
      CheckGameTeamsChoice(visiting, home, Exhibition(), [](int n) { return League.TeamCityNames[n]; });
  if (!refusal.empty()) {
    ShowMessage(refusal, InvalidGameTitle, MsgButtons::Ok);
    return false;
  }

  Session.ReturnLeagueFolder = Folders.LeagueFolder;
  // In an exhibition each side is loaded from its own folder, so the teams can come from two
  // leagues; otherwise both come from the active one. The folder is restored once both are loaded.
  for (int side = 1; side <= 2; ++side) {
    if (Exhibition()) Folders.LeagueFolder = SideOf(side).Folder + "\\";
    LoadSlot(side);
  }
  Folders.LeagueFolder = Session.ReturnLeagueFolder;

  // The home team's park can be read only now that slot 2 is loaded.
  g.GameParkIndex = League.SlotTeam[2].HomePark;
  ComputePointSpread();
  League.CurrentTeamSlot = 1;
  RosterWindow.RosterLineupSide = "O";
  if (g.GameParkIndex < 1) g.GameParkIndex = 1;
  if (FileExists(ParksFileName)) {
    RecordFile parks(ParksFileName, ParkRecord::RecordLength);
    parks.ReadRecord(g.GameParkIndex, g.GamePark);
  }

  if (g.InternetHostActive == "Y") OpenWindowByName("FBINTERNETCALL");
  // The session ended while the team was chosen: the launch goes no further.
  if (g.GameSetupCancelled == 1) return false;
  OpenWindowByName("GAMESETUP");
  if (g.GameSetupCancelled == 1) return false;

  Session.GameTeamsWindowShown = false;
  g.AutoplayDelayDone = "N";
  g.InstantGame = "N";
  g.QuickAutoGame = "N";
  const bool wanted =
      GameWindowWanted(Session.CoachType[1], Session.CoachType[2], ProgramSettings.ComputerGameSpeed);
  if (wanted) {
    PrepareGameWindowTeamPanels(Trim(League.SlotTeam[1].LocationName), Trim(League.SlotTeam[2].LocationName));
  }
  // An abandoned game still hides the team window, but neither the game window nor the engine call
  // follows.
  if (g.GameAbandoned == 1) return true;
  if (wanted) {
    if (WindowVisible("GAMEFORM")) return true;
    // A league game runs under type E while ShowGameWindow works and gets its L back afterwards,
    // so code called from there sees an exhibition.
    const std::string type = Session.GameType;
    if (type == "L") Session.GameType = "E";
    ShowGameWindow();
    if (type == "L") Session.GameType = "L";
  } else {
    Engine.SetPlaybox();
  }
  return true;
}

void CancelGameTeams() {
  Session.GameSessionActive = "N";
  GameDone.LeagueWindowMarker = "Y";
  // The folder must be back before LoadLeague below, or the league would be read from a side's
  // folder.
  Folders.LeagueFolder = Session.ReturnLeagueFolder;
  InitializeProgramSettings();
  Session.GameTeamsWindowShown = false;
  LoadLeague();
}

}  // namespace gv
