// The player window's frame: its Load and Activate events, the display order, the tab and
// player-list clicks and "Ok".
#include <algorithm>
#include <string>

#include "display/GameScreenRefresh.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "players/PlayerWindowInternal.h"
#include "roster/RosterWindow.h"
#include "roster/TeamBoardState.h"

namespace gv {

// Drives the player window through one shared state object, PlayerWindow, whose constructor
// supplies the fixed captions and list items. Activation loads the window if needed, records the
// shown team slot and player, prepares colours, player list and logos, and ends in DisplayPlayer.
// Clicks on the page tabs, game-log tabs and player list store their choice in that state and then
// run DisplayPlayer again. The current team and player live in League, which other windows also
// use, so the window keeps its own copy of the team slot and puts it back before drawing and on
// "Ok".
PlayerWindowState PlayerWindow;

// The position in this list is the page number kept in TabIndex, so the order must match the cases
// in DisplayPlayer: "Play Results" is 1 and "Ratings" is 5.
const std::vector<std::string>& PlayerTabCaptions() {
  static const std::vector<std::string> captions = {"Statistics", "Play Results", "Game Logs",
                                                    "History",    "Coach",        "Ratings"};
  return captions;
}

// DisplayGameLogs picks its default category by position in this list, for example 3 for "Def" and
// 5 for "Punt". The size is also the click limit: nine captions allow tabs 0 to 8.
const std::vector<std::string>& GameLogTabCaptions() {
  static const std::vector<std::string> captions = {"Run", "Rec", "Pass", "Def", "Ret", "Punt", "Kick", "Pen", "Plays"};
  return captions;
}

const std::vector<std::string>& HistoryTabCaptions() {
  static const std::vector<std::string> captions = {"Rush\\Rec", "Passing", "Returns", "Punting",
                                                    "Kicking",   "Defense", "Misc",    "Ratings"};
  return captions;
}

// Runs once, when the global PlayerWindow is built, so these texts outlast unloading and
// reopening. Places and sizes are set later, by ResizePlayerForm2016.
PlayerWindowState::PlayerWindowState() {
  ControlModel& c = Controls;
  c.At("Command1").Caption = "Ok";
  c.At("InternetCommand").Caption = "Internet";
  c.At("RatingsHelpLabel").Caption = " Ratings? ";
  c.At("RatingsHelpLabel").ToolTip = " Ratings Help";
  c.At("OriginalDraftLabel").ToolTip = " Real Draft";
  c.At("YearLabel").ToolTip = "Click here to modify the player's base year.";
  c.At("OriginalTeamLabel").ToolTip = " Click to delete reference to original team.";
  c.At("PlayoffModuleLabel").Caption = "Playoffs";
  c.At("PlayoffModuleLabel").Visible = false;
  c.At("HistoryLabel").Caption = "Replay History";
  c.At("HistorySeasons").Items = {"All Seasons", "Previous Seasons"};
  c.At("EncyclopediaZlist").Items = {"Real History", "Replay History"};
  c.At("AutomaticRemoveLabel").Caption =
      "Note: Players will automatically be removed from a lineup when they are not checked to play in the current "
      "game situation.";
  const char* situations[] = {"Obvious Passing Situations", "Likely Passing Situations", "Neutral Game Situations",
                              "Likely Running Situations", "Obvious Running Situations"};
  // The check boxes are indexed from 1 and the texts from 0, so box 1 gets "Obvious Passing
  // Situations" and box 5 "Obvious Running Situations". The layout places the same indices 1 to 5.
  for (int k = 1; k <= 5; ++k) {
    c.At("OffUsageCheck", k).Caption = situations[k - 1];
    c.At("DefUsageCheck", k).Caption = situations[k - 1];
  }
  const std::vector<std::string> often = {"Never", "Rarely", "Occasionally", "Often"};
  for (const char* n : {"RbTeSplitWideList", "RbTePassBlockList", "QbSpyList"}) c.At(n).Items = often;
  // The dash line takes item 0 in both side lists, which makes "Left" item 1 and "Right" item 2.
  c.At("OffensePreferredSideList").Items = {std::string(64, '-'), "Left", "Right"};
  c.At("DefensePreferredSideList").Items = {std::string(67, '-'), "Left", "Right"};
  c.At("OffensePreferredSideList").ToolTip = " Applicable to guards, tackles, WR #1,  and WR #2.";
  c.At("DefensePreferredSideList").ToolTip = " Applicable to defensive ends, tackles, linebackers, and corners.";
  c.At("LimitAutoBlitzingCheck").ToolTip = " Limit computer auto-blitzing";
  const std::pair<const char*, const char*> checks[] = {
      {"LimitUseInCoverageCheck", "Limit Use In Coverage"},
      {"LimitAutoBlitzingCheck", "Limit Auto-Blitzing"},
      {"RestWhenTiredCheck", "Rest When Tired"},
      {"BlowoutCheck", "Play In Blowouts"},
      {"CrunchTimeCheck", "Play At Crunch Time"},
      {"OnlyPlayInEmergenciesCheck", "Only Play In Emergencies"},
      {"AlwaysActiveWhenHealthyCheck", "Always Active When Healthy"},
      {"PullWhenOutOfPositionCheck", "Pull When Out Of Position"},
      {"ExemptFromMultiGameInjuriesCheck", "Exempt From Multi-Game Injuries"},
      {"ActiveCheck", "Active"}};
  for (const auto& [name, caption] : checks) c.At(name).Caption = caption;
  c.At("Label10").Caption = "Lineups";
  c.At("Label12").Caption = "Lineups";
  c.At("Label11").Caption = "Depth Chart";
  c.At("Label13").Caption = "Depth Chart";
  c.At("SplitWideLabel").Caption = "Split Wide";
  c.At("HoldInToPassBlockLabel").Caption = "Hold In To Pass Block";
}

// ---- Load and Activate ----

void PlayerFormLoad() {
  // Called by PlayerFormActivate while Loaded is false. The header captions are emptied so that no
  // text of an earlier player remains until the first display fills them.
  PlayerWindowState& w = PlayerWindow;
  w.Loaded = true;
  for (const char* n : {"NAMELABEL", "CITYLabel", "ContractLabel", "PlayerNicknameLabel", "AGELabel",
                        "HeightWeightLabel", "SALARYLabel", "CollegeLabel", "InjuryLabel", "SpecialLabel"})
    PlayerControl(n).Caption.clear();
  // ListsLoading is raised around the two preset selections, which marks them as made by the
  // program and not by a click. Both lists hold two items, so a stored setting above 1 is cut to
  // 1, the last item.
  w.ListsLoading = 1;
  EncyclopediaZlistClick(std::min<int>(ProgramSettings.PlayerWindowEncyclopedia, 1));
  HistorySeasonsClick(std::min<int>(ProgramSettings.PlayerWindowHistorySeasons, 1));
  w.ListsLoading = 0;
  ResizePlayerForm2016();
  w.TabIndex = 0;
}

namespace {

// The roster window's player grid: column 0 of each row below the header names the player.
void FillPlayerList() {
  // Fills two parallel lists, the visible items and the player index behind each, which
  // PlayerListClick relies on. For a single player or while the game window is visible both stay
  // empty, so a click on the list finds nothing.
  PlayerWindowState& w = PlayerWindow;
  FormControl& list = PlayerControl("PlayerList");
  list.Items.clear();
  w.PlayerListPlayers.clear();
  const bool gameShown = WindowVisible("GAMEFORM");
  if (w.PlayerFormSinglePlayer == 1 || gameShown) return;
  const int s = League.CurrentTeamSlot;
  const GridData& grid = RosterWindow.Grid;
  for (int r = 1; r < grid.Rows(); ++r) {
    // Text that does not start with a number makes stoi throw, and the row then counts as player
    // 0; "12 x" would still read as 12.
    int p = 0;
    try {
      p = std::stoi(grid.Text(r, 0));
    } catch (...) {
      p = 0;
    }
    std::string item;
    if (RosterIndex(p) && PlayerInRange(s, p)) {
      PlayerRef pl = PlayerAt(s, p);
      // The first position that is not blank wins, in the order offense, defense, special teams.
      std::string pos = Trim(pl.Id.OffensePosition);
      if (pos.empty()) pos = Trim(pl.Id.DefensePosition);
      if (pos.empty()) pos = Trim(pl.Id.SpecialTeamsPosition);
      item = Trim(pl.LastName) + " " + pos;
    }
    // A row without a usable player still adds a blank item, so item n always belongs to grid row
    // n + 1 and the two lists stay the same length.
    list.Items.push_back(item);
    w.PlayerListPlayers.push_back(p);
  }
}

// Accepts a bare file name only, so that folder plus name stays inside the logo folder.
// "team7.bmp" passes; "..\team7.bmp" and "c:team7.bmp" do not, and neither does "a..b.bmp",
// because two dots are refused anywhere.
bool SafeFileName(const std::string& name) {
  return !name.empty() && name.find('\\') == std::string::npos && name.find('/') == std::string::npos &&
         name.find(':') == std::string::npos && name.find("..") == std::string::npos;
}

void ShowLogos(int s) {
  PlayerWindowState& w = PlayerWindow;
  // Both logos are hidden and their files forgotten first, so each early return below leaves the
  // header without logos instead of with those of the previous team.
  for (int i = 1; i <= 2; ++i) {
    PlayerControl("LogoImage", i).Visible = false;
    w.LogoFiles[i].clear();
  }
  if (w.PlayerFormSinglePlayer == 1) return;
  const int team = League.SlotTeamNumber[s];
  if (team < 1 || team > MaxTeamNumber) return;
  const std::string name = Trim(League.TeamMiscRecords[team].LogoImageFile);
  std::string folder = Folders.TeamLogoFolder;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  if (!SafeFileName(name) || !FileExists(folder + name)) return;  // an error hides both
  for (int i = 1; i <= 2; ++i) {
    PlayerControl("LogoImage", i).Visible = true;
    w.LogoFiles[i] = folder + name;
  }
}

}  // namespace

// Prepares everything that depends on the player being opened. The order matters: the shown slot
// and the grid colours must be set before DisplayPlayer reads them at the end.
void PlayerFormActivate() {
  PlayerWindowState& w = PlayerWindow;
  if (!w.Loaded) PlayerFormLoad();
  // 1. The status boxes take edits only from the roster window outside a game.
  const bool edit = PlayerEditAllowed();
  for (const char* n : {"CurrentInjuryText", "ContractText", "FirstGameText", "LastGameText"})
    PlayerControl(n).Enabled = edit;
  // 2. and 3.
  PlayerControl("PlayoffModuleLabel").Visible = LeagueRules.PlayoffModule == 1;
  FormControl& encyclopedias = PlayerControl("EncyclopediaList");
  encyclopedias.Items.clear();
  for (int i = 1; i <= 10; ++i) encyclopedias.Items.push_back(Trim(ProgramSettings.EncyclopediaNames[i]));
  const int current = ProgramSettings.CurrentEncyclopedia;
  // The setting counts from 1 and the list from 0, so encyclopedia 3 selects item 2. A setting
  // outside 1 to 10 selects nothing here.
  if (current >= 1 && current <= 10) EncyclopediaListClick(current - 1);
  // 4.
  // Every caller puts the player's index in both selectors; one that set only the current
  // index (a lineup window) is read the same way.
  if (League.CurrentPlayerIndex >= 1 && League.CurrentPlayerIndex <= SparePlayerIndex)
    TeamBoard.SelectedPlayerSlot = League.CurrentPlayerIndex;
  // Zero makes DisplayGameLogs choose a category again from this player's real statistics the next
  // time that page is drawn.
  w.GameLogTabChosen = 0;
  w.ShownPlayerIndex = League.CurrentPlayerIndex;
  w.ShownTeamSlot = League.CurrentTeamSlot;
  PlayerControl("YearLabel").Caption.clear();
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  if (!PlayerInRange(s, p)) return;
  PlayerRef pl = PlayerAt(s, p);
  // 6. Header colours of the statistics grids.
  const int team = League.SlotTeamNumber[s];
  // Both the player's own team number and the slot's must be valid, though the colours come from
  // the slot's team. Otherwise the heads are white on black.
  if (pl.Id.TeamNumber >= 1 && pl.Id.TeamNumber <= MaxTeamNumber && team >= 1 && team <= MaxTeamNumber) {
    w.StatGridFixedFore = League.TeamMiscRecords[team].HomeTextColor;
    w.StatGridFixedBack = League.TeamMiscRecords[team].HomeBackColor;
  } else {
    w.StatGridFixedFore = 0xFFFFFF;
    w.StatGridFixedBack = 0;
  }
  // 7. The derived defensive rating.
  if (PlayerDisplayWritesStored()) {
    PlayerRatings& r = pl.Ratings;
    // Pass defense counts in full, or 45 % of pass rush if that is more. With run defense 60, pass
    // defense 40 and pass rush 100, this gives 45, and 51 + 45 + 0.5 is cut to 96.
    double wv = r.PassDefense;
    if (0.45 * r.PassRush > wv) wv = 0.45 * r.PassRush;
    double overall = static_cast<double>(static_cast<long long>(0.85 * r.RunDefense + wv + 0.5));
    // The result may not fall below either defensive rating: run defense 60 with no pass defense
    // or rush gives 51 and is raised to 60. The limit of 255 keeps the value within the single
    // byte it is stored in.
    overall = std::max<double>(overall, r.RunDefense);
    overall = std::max<double>(overall, r.PassDefense);
    r.OverallDefense = static_cast<uint8_t>(std::min(overall, 255.0));
  }
  // 8. and 9.
  FillPlayerList();
  if (WindowVisible("GAMEFORM") && !RosterWindow.Shown) PlayerControl("PlayerList").Items.clear();
  ShowLogos(s);
  // 10. A player on no loaded roster gets his era figures here.
  const int selected = TeamBoard.SelectedPlayerSlot;
  if (selected < 1 || selected > RosterSize) ComputeSinglePlayerEraFigures();
  // 12. and 13.
  if (PlayerInRange(s, selected)) League.CurrentPlayerIndex = selected;
  DisplayPlayer();
}

// ---- Display ----

void DisplayPlayer() {
  // Slot 0 means no team is selected, and nothing is drawn. Otherwise the slot recorded at
  // activation replaces whatever another window has left in League.
  if (League.CurrentTeamSlot == 0) return;
  PlayerWindowState& w = PlayerWindow;
  if (w.ShownTeamSlot != 0) League.CurrentTeamSlot = w.ShownTeamSlot;
  if (!CurrentPlayerValid()) return;
  // The career match comes first because the statistics page reads the matched record's index.
  // DisplayRatings precedes DisplayStatGrids, which takes over the usage grid's cells, and
  // DisplayStatGrids precedes the page fills because it hides coach frames that the coach page
  // shows again. Page 0 needs no case: DisplayStatGrids has already filled it.
  MatchCareerRecord();
  PlayerControl("InternetCommand").Caption = InternetCaption();
  DisplayPlayerHeader();
  DisplayRatings();
  DisplayStatGrids();
  switch (w.TabIndex) {
    case 5:
      DisplayOutOfPositionGrids();
      DisplayPlayResultEstimates();
      DisplayEraRatingsGrid();
      break;
    case 1: DisplayAnalGrids(); break;
    case 2: DisplayGameLogs(); break;
    case 3: DisplayHistory(); break;
    case 4: DisplayCoachTab(); break;
    default: break;
  }
}

void StatTabClick(int tab) {
  if (tab < 0 || tab >= PlayerTabCount) return;
  PlayerWindow.TabIndex = tab;
  DisplayPlayer();
}

// The chosen category survives the redraw because DisplayGameLogs sets GameLogTabChosen when it
// first picks a default and then leaves GameLogTab alone until the next activation.
void GameLogTabClick(int tab) {
  if (tab < 0 || tab >= static_cast<int>(GameLogTabCaptions().size())) return;
  PlayerWindow.GameLogTab = tab;
  DisplayPlayer();
}

void HistoryTabClick(int tab) {
  if (tab < 0 || tab >= static_cast<int>(HistoryTabCaptions().size())) return;
  PlayerWindow.HistoryTab = tab;
  DisplayHistory();
}

// Moves the window to another player without a new activation, so the logos, grid colours and
// game-log category stay as they are. All three player selectors are set together; the next
// activation and the display read different ones.
void PlayerListClick(int item) {
  PlayerWindowState& w = PlayerWindow;
  if (w.PlayerFormSinglePlayer == 1) return;
  if (item < 0 || item >= static_cast<int>(w.PlayerListPlayers.size())) return;
  const int p = w.PlayerListPlayers[static_cast<std::size_t>(item)];
  if (!RosterIndex(p)) return;
  League.CurrentPlayerIndex = p;
  TeamBoard.SelectedPlayerSlot = p;
  w.ShownPlayerIndex = p;
  PlayerControl("PlayerList").ListIndex = item;
  DisplayPlayer();
}

// ---- Closing ----

void PlayerFormOk() {
  PlayerWindowState& w = PlayerWindow;
  // Puts the shown team back as the current one, slot and team number together so that they agree.
  // A slot outside 1 to TeamSlotCount changes nothing.
  const auto restore = [&] {
    if (w.ShownTeamSlot >= 1 && w.ShownTeamSlot <= TeamSlotCount) {
      League.CurrentTeamSlot = w.ShownTeamSlot;
      League.CurrentTeamNumber = League.SlotTeamNumber[w.ShownTeamSlot];
    }
  };
  restore();
  if (Session.GameSessionActive == "Y") {
    RefreshGameScreen();
    RedrawField();
  }
  // Repeated after the game screen's redraw, so that the shown team is current on return even if
  // the redraw selected another.
  restore();
}

// Clearing Loaded makes the next activation run PlayerFormLoad again. The rest of the state, such
// as the history tab, is kept.
void PlayerFormUnload() {
  PlayerWindowState& w = PlayerWindow;
  w.Loaded = false;
  w.TabIndex = 0;
}

}  // namespace gv
