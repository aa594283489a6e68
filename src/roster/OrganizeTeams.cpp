// The organize-teams window: the league's locations by division, the team panel and the
// team commands.
#include "roster/OrganizeTeams.h"

#include "draft/AgentPool.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/RosterWindow.h"
#include "roster/TeamBoardState.h"
#include "roster/TeamChanges.h"
#include "roster/TeamEditingState.h"
#include "roster/TeamGraphics.h"
#include "roster/TeamTrade.h"

namespace gv {

namespace {

TeamEditingState::OrganizeControls& Controls() { return TeamEditing.Organize; }

// Grids 1 to 6 have 8 rows and grids 7 to 9 have 12, so these starts cover teams 1..84 once each,
// though not in grid order: grid 2 starts at 17 and grid 4 at 9.
constexpr int FirstTabGridFirstTeam[] = {1, 17, 33, 9, 25, 41, 49, 61, 73};

// A number outside the table counts as free, so callers refuse "nothing selected" and "no team
// here" with one test, and TeamNumberFree is asked only about valid numbers.
bool LocationFree(int t) { return t < 1 || t > MaxTeamNumber || TeamNumberFree(t); }

bool Played(const TeamRecord& team) { return team.Wins + team.Losses + team.Ties != 0; }

// LoadTeam takes no arguments, so the slot, the current number and the slot's own team number are
// all set before the call.
void LoadIntoSlotOne(int t) {
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = t;
  League.SlotTeamNumber[1] = static_cast<int16_t>(t);
  LoadTeam();
}

}  // namespace

// Grid 2, row 3 is team 17 + 3 = 20 on the first tab and 85 + 12 + 3 = 100 on the second. A cell
// outside the grids gives 0, which the commands treat as no selection. The last cell of the second
// tab is 85 + 96 + 11 = 192.
int OrganizeCellTeam(int grid, int row) {
  if (grid < 1 || grid > 9 || row < 0) return 0;
  if (Controls().CurrentTab == 0) {
    const int rows = grid <= 6 ? 8 : 12;
    return row < rows ? FirstTabGridFirstTeam[grid - 1] + row : 0;
  }
  return row < 12 ? 85 + 12 * (grid - 1) + row : 0;
}

void OpenOrganizeTeams() {
  // Nothing is selected when the window opens.
  League.CurrentTeamNumber = 0;
  OpenWindowByName("TEAMMENU");
}

void ActivateOrganizeTeams() {
  auto& c = Controls();
  c.PanelVisible = false;
  Session.GameSessionActive = "N";
  c.FolderCaption = Folders.LeagueFolder;
  c.LeagueName = Trim(LeagueRules.LeagueName);
  Game.WindowCallerContext.clear();
  RemakeTeamList();
}

void RemakeTeamList() {
  auto& c = Controls();
  for (int g = 1; g <= 9; ++g) c.Grids[g].clear();
  // All 18 boxes are filled whichever tab is showing, and only their visibility depends on the
  // tab. OrganizeExit copies every box back, so the hidden ones must hold their names too.
  for (int d = 1; d <= 18; ++d) {
    c.DivisionBoxes[d] = Left(RTrim(LeagueTables.DivisionNames[d]), 25);
    c.DivisionBoxVisible[d] = c.CurrentTab == 0 ? d <= 9 : d >= 10;
  }
  for (int g = 1; g <= 9; ++g) {
    // These row counts must agree with OrganizeCellTeam: a longer grid would get 0 for its extra
    // rows and show whatever name is stored at index 0.
    const int rows = c.CurrentTab == 0 && g <= 6 ? 8 : 12;
    for (int r = 0; r < rows; ++r) {
      const int t = OrganizeCellTeam(g, r);
      c.Grids[g].push_back(RTrim(League.TeamCityNames[t]));
    }
  }
}

void ChooseOrganizeTab(int tab) {
  auto& c = Controls();
  c.PanelVisible = false;
  // The same cell stands for another team on the other tab, so a selection is not carried over.
  League.CurrentTeamNumber = 0;
  c.CurrentTab = tab == 1 ? 1 : 0;
  RemakeTeamList();
}

// A free location can be selected as well; creating and importing a team need one.
void PressOrganizeCell(int grid, int row) { League.CurrentTeamNumber = OrganizeCellTeam(grid, row); }

void ClickOrganizeCell(int grid, int row) {
  auto& c = Controls();
  Session.GameSessionActive = "N";
  c.PressedGrid = grid;
  const int t = OrganizeCellTeam(grid, row);
  League.CurrentTeamNumber = t;
  // The panel is hidden before the test, so clicking a free location removes the previous team's
  // panel while the location stays selected.
  c.PanelVisible = false;
  if (LocationFree(t)) return;
  LoadIntoSlotOne(t);
  const TeamRecord& team = League.SlotTeam[1];
  const TeamMisc& misc = League.TeamMiscRecords[t];
  c.TeamCaption = Trim(League.TeamCityNames[t]);
  c.NicknameCaption = Trim(team.Nickname);
  c.PanelTextColor = misc.HomeTextColor;
  c.PanelBackColor = misc.HomeBackColor;
  c.CoachCaption = Trim(team.CoachName);
  c.RecordCaption.clear();
  // Three wins and one loss read "3-1", and two ties make it "3-1-2". A team that has not played
  // gets an empty caption instead of "0-0".
  if (Played(team)) {
    c.RecordCaption = std::to_string(team.Wins) + "-" + std::to_string(team.Losses);
    if (team.Ties != 0) c.RecordCaption += "-" + std::to_string(team.Ties);
  }
  // A logo shorter than 50 bytes or with a name of under six characters leaves the stock
  // picture.
  c.LogoPicture = MediaPicturePath(misc.LogoImageFile, Folders.TeamLogoFolder,
                                   {".JPG", ".BMP", ".GIF", ".WMF", ".JPEG"}, 6, 50);
  c.PanelVisible = true;
}

void DoubleClickOrganizeCell(int grid, int row) {
  AgentPool.AgentsLoaded = "N";
  // The number is set first because OrganizeTeamChosen takes its team from CurrentTeamNumber; that
  // method also refuses a free location.
  League.CurrentTeamNumber = OrganizeCellTeam(grid, row);
  OrganizeTeamChosen();
}

// The name changes in memory with each edit, but the file is not written here. The box keeps the
// text as typed, up to 25 characters, while the table gets it without outer blanks.
void ChangeOrganizeDivision(int box, const std::string& text) {
  if (box < 1 || box > 18) return;
  Controls().DivisionBoxes[box] = Left(text, 25);
  LeagueTables.DivisionNames[box] = Trim(Left(text, 25));
}

void ChangeOrganizeLeagueName(const std::string& text) { Controls().LeagueName = text; }

void OrganizeTeamChosen() {
  Game.WindowCallerContext = "ROSTER";
  Session.GameSessionActive = "N";
  const int t = League.CurrentTeamNumber;
  if (LocationFree(t)) {
    ShowMessage("You Must Select A Team To Work With!", "Teams Menu");
    return;
  }
  // Every slot loses its players and kicking assignments before the chosen team is loaded into
  // slot 1. Clearing after the load would wipe that team, and not clearing would leave the last
  // team's specialists in place.
  for (int s = 1; s <= TeamSlotCount; ++s) {
    ClearSlotPlayerRecords(s);
    League.KickoffKicker[s] = 0;
    League.FieldGoalKicker[s] = 0;
    League.Punter[s] = 0;
    League.PuntReturner1[s] = 0;
    League.KickReturners[s] = {};
    League.HolderPlayer[s] = 0;
    League.LongSnapperPlayer[s] = 0;
  }
  LoadIntoSlotOne(t);
  Game.WindowCallerContext = "ROSTER";
  OpenWindowByName("ROSTERFORM");
}

// Only an empty selection is caught here; a selected location without a team gets the message of
// OrganizeTeamChosen.
void OrganizeViewRoster() {
  if (League.CurrentTeamNumber == 0) {
    ShowMessage("You must select a team.", "Invalid choice!");
    return;
  }
  Game.WindowCallerContext = "ROSTER";
  OrganizeTeamChosen();
}

void OrganizeCreateTeam() {
  const int t = League.CurrentTeamNumber;
  if (t < 1 || t > MaxTeamNumber) {
    LeagueTables.MessageBoxAnswer =
        static_cast<int>(ShowMessage("You must select a blank location for a team.", "Invalid choice!"));
    return;
  }
  if (!TeamNumberFree(t)) {
    LeagueTables.MessageBoxAnswer = static_cast<int>(ShowMessage("There is already a team here!", "Create Team"));
    return;
  }
  // The new team starts from cleared records, as the team board creates one; the team
  // information window then names and colours it.
  TeamBoard.NewTeamNumber = t;
  // The number comes from the count of teams, not from the location: with 12 teams in the league
  // the new one is "Team13" whichever cell was chosen.
  TeamBoard.NewTeamName = "Team" + std::to_string(UsedTeamCount() + 1);
  // A team that could not be saved is not there to name: the user was told why.
  if (!CreateNewTeam()) return;
  LoadIntoSlotOne(t);
  Game.WindowCallerContext = "CREATETEAM";
  OpenWindowByName("FbModifyTeamInformation");
}

void OrganizeEraseTeam() {
  const int t = League.CurrentTeamNumber;
  if (LocationFree(t)) {
    ShowMessage("There is not a team here", "Erase Team");
    return;
  }
  // The team is loaded before the questions are asked because its win, loss and tie counts decide
  // whether it may be erased at all.
  LoadIntoSlotOne(t);
  const std::string location = Trim(League.SlotTeam[1].LocationName);
  if (Played(League.SlotTeam[1])) {
    ShowMessage(location + " has already played games and may not be deleted!", location + " may not be deleted!");
    return;
  }
  const std::string city = RTrim(League.TeamCityNames[t]);
  if (ShowMessage("Erase " + city + "?", "Erase Team", MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return;
  if (ShowMessage("Are you sure...erase " + city + "?", "Erase Team", MsgButtons::YesNo, MsgIcon::Critical) !=
      MsgAnswer::Yes)
    return;
  // The location name and the emptied roster file are one save: the team's players go with
  // the team, or neither goes.
  const auto cityNames = League.TeamCityNames;
  // Each step that fails puts its file's path in `failed` and returns false. The city name is
  // cleared in memory before the save, since SaveCityFile takes no names of its own.
  const bool erased = TeamChangeAsOneSave("The team has not been erased", [&](std::string& failed) {
    League.TeamCityNames[t].clear();
    if (!SaveCityFile()) {
      failed = LeagueFilePath(CityFileName);
      return false;
    }
    // The roster file starts anew, empty: the team's players are gone.
    if (WriteFileBytes(Folders.LeagueFolder + RosterFileName(t), "")) return true;
    failed = Folders.LeagueFolder + RosterFileName(t);
    return false;
  });
  // The name was cleared in memory even if the save failed, so the copy taken beforehand restores
  // it before the grids are rebuilt.
  if (!erased) League.TeamCityNames = cityNames;
  RemakeTeamList();
  LoadLeague();
}

void OrganizeMoveTeam() {
  const int t = League.CurrentTeamNumber;
  if (t < 1 || t > MaxTeamNumber) {
    ShowMessage("You must select a blank location for a team.", "Invalid choice!");
    return;
  }
  if (TeamNumberFree(t)) {
    ShowMessage("There is not a team here!", "Relocate Team");
    return;
  }
  // As with erasing, the record must be loaded first, because a team that has played may not be
  // moved. Nothing is moved here: the window opened below finds the chosen team loaded in slot 1.
  LoadIntoSlotOne(t);
  const std::string location = Trim(League.SlotTeam[1].LocationName);
  if (Played(League.SlotTeam[1])) {
    ShowMessage(location + " has already played games and may not be moved!", location + " may not be moved!");
    return;
  }
  // The move itself copies the team's records from its files (ONETEAM).
  Game.WindowCallerContext = "MOVETEAM";
  OpenWindowByName("ONETEAM");
}

void OrganizeModifyTeam() {
  const int t = League.CurrentTeamNumber;
  if (t < 1 || t > MaxTeamNumber) {
    ShowMessage("You must select a team to modify.", "Invalid choice!");
    return;
  }
  if (TeamNumberFree(t)) {
    ShowMessage("No Team Exists Here!", "Modify Team");
    return;
  }
  Game.WindowCallerContext = "MODIFYTEAM";
  LoadIntoSlotOne(t);
  OpenWindowByName("FbModifyTeamInformation");
  // The slot and team number are set again after the window call, because SaveTeamFiles takes no
  // arguments and other windows share these globals.
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = t;
  // The team's files with the location names, as one save.
  TeamChangeAsOneSave("The team has not been saved", [](std::string& failed) {
    if (!SaveTeamFiles()) return false;
    if (SaveCityFile()) return true;
    failed = LeagueFilePath(CityFileName);
    return false;
  });
}

void OrganizeImportTeam() {
  const int t = League.CurrentTeamNumber;
  if (t < 1 || t > MaxTeamNumber) {
    LeagueTables.MessageBoxAnswer = static_cast<int>(
        ShowMessage("You must select a location for an imported team!", "Import Team"));
    return;
  }
  if (!TeamNumberFree(t)) {
    LeagueTables.MessageBoxAnswer = static_cast<int>(ShowMessage("There is already a team here!", "Import Team"));
    return;
  }
  // The import window gets its destination through this field; the checks above ensure that it is
  // a valid, free location.
  TeamBoard.ImportTargetTeam = t;
  OpenWindowByName("IMPORTTEAMFORM");
}

void OrganizeFreeAgents() {
  LoadDraftLog();
  BusyPointerScope busy;
  Session.DraftFormLoading = 0;
  League.CurrentTeamNumber = 0;
  RosterWindow.SelectedPlayerSlot = 0;
  OpenWindowByName("FBdraft");
  // The agents' identities and statistics are emptied after the window call, and the flag is set
  // to "N" along with them so that it does not claim records that are gone.
  AgentPool.AgentIdentities.Clear();
  AgentPool.AgentSeasonStats[1].Clear();
  AgentPool.AgentSeasonStats[2].Clear();
  AgentPool.AgentsLoaded = "N";
  League.CurrentTeamSlot = 1;
}

void OrganizeExit() {
  auto& c = Controls();
  LeagueRules.LeagueName = Trim(c.LeagueName);
  // Names are copied from the boxes on both tabs, not only the visible one, and trimmed before the
  // save.
  for (int d = 1; d <= 18; ++d) LeagueTables.DivisionNames[d] = Trim(c.DivisionBoxes[d]);
  // The division names, the league's name in its rules and the location names are one save.
  const bool saved = SaveLeagueNamesWith("The league's and the divisions' names have not been saved",
                                         [] { return SaveCityFile(); }, LeagueFilePath(CityFileName));
  if (!saved) {
    // Memory follows the files (the division boxes changed the names in memory as they were typed).
    LoadLeague();
    LoadLeagueRules();
  }
}

}  // namespace gv
