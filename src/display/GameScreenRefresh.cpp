/*
 * Brings the game window's controls into line with the game state. RefreshGameScreen is the full
 * pass: it settles the game values first, even with the window down, then sets menus, markers,
 * scoreboard, tabs, field picture and field pieces, and ends with the down markers and the small
 * boxes. RedrawField repaints just the field and the scouting grid, and RefreshInfoTabs what the
 * current tab needs. The order matters, because later steps correct what earlier ones showed and
 * several share League.CurrentTeamNumber and League.CurrentTeamSlot as working values.
 */
#include "display/GameScreenRefresh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "session/DisplayState.h"
#include "display/FieldMarkers.h"
#include "display/FieldPictures.h"
#include "display/LineupGrids.h"
#include "display/scoreboard/Scoreboard.h"
#include "display/PlayerMarkers.h"
#include "display/ScoutingGrid.h"
#include "display/SidePanelsGameStats.h"
#include "display/SidePanelsGrades.h"
#include "display/SidePanelsMatchups.h"
#include "display/SidePanelsStats.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "platform/Dice.h"
#include "engine/GameUi.h"
#include "engine/PrePlayMatchups.h"
#include "engine/ScoresTicker.h"
#include "session/GameFormModel.h"
#include "session/GameScreen.h"
#include "session/GameWindowState.h"
#include "league/CoachLoad.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Texts.h"
#include "stats/StarPlayerNotes.h"

namespace gv {

// The panels go first: ShowInfoTabPanels hides the tired lists on tabs other than "Use", and
// DisplayMeterWarningLists then decides for itself whether they show.
void ShowChangedInfoTab() {
  ShowInfoTabPanels(GameForm.At("InfoTab").ListIndex);
  DisplayMeterWarningLists();
}

namespace {

bool Instant() { return Game.InstantGame == "Y"; }
bool Shown() { return GameWindow.GameFormShown; }
bool InternetGame() { return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y"; }
int Orientation() { return ProgramSettings.FieldOrientation; }
bool Horizontal() { return Orientation() == 0; }
bool Vertical() { return Orientation() == 1; }

void SetVisible(const char* name, int index, bool visible) { GameForm.At(name, index).Visible = visible; }

// The panels each information tab shows (the tired lists of "Use" show themselves).
struct TabPanel {
  const char* name;
  int index;
};
// Indexed by tab number; a number outside 0 to 8 gets the first tab's panels. Tab 7 has none here
// because its grids are handled by RefreshInfoTabs.
const std::vector<TabPanel>& PanelsOfTab(int tab) {
  static const std::vector<TabPanel> panels[9] = {
      {{"AnalysisPicture", 0}, {"OffenseLabel", 0}, {"DefenseLabel", 0}, {"PlayAnalysisLabel", 0}},
      {{"LineupGrid", 1}, {"LineupGrid", 2}, {"TeamRatingLabel", 1}, {"TeamRatingLabel", 2}},
      {{"GameStatsPicture", 0}},
      {{"ScreenTabTeamLabel", 1}, {"ScreenTabTeamLabel", 2}, {"ScreenTabStatsPicture", 1}, {"ScreenTabStatsPicture", 2}},
      {{"UsageGrid", 1}, {"UsageGrid", 2}},
      {{"OutGrid", 1}, {"OutGrid", 2}},
      {{"OffenseMatchUpPicture", 0}},
      {},
      {{"ScoutDownAndDistanceLabel", 0}, {"ScoutGrid", 0}},
  };
  return panels[tab >= 0 && tab <= 8 ? tab : 0];
}

// Stops at tab 6 because ShowInfoTabPanels sets the two scouting controls of tab 8 directly.
void HideTabPanels() {
  for (int tab = 0; tab <= 6; ++tab) {
    for (const TabPanel& p : PanelsOfTab(tab)) SetVisible(p.name, p.index, false);
  }
}

void EnsureInfoTabCaptions() {
  FormControl& tabs = GameForm.At("InfoTab");
  if (tabs.Items.size() == 9) return;
  tabs.Items.assign(std::begin(InfoTabCaptions), std::end(InfoTabCaptions));
}

// ---- The game values the refresh settles, at every speed ----

void SettleDownAndSides() {
  if (Game.CurrentDown > 4) Game.CurrentDown = 4;
  // Side 0 means no offence has been set yet: side 1 gets the ball, and both teams start in the
  // base formations of their plans.
  if (Game.OffenseSide == 0) {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.DefenseFormation = SideGamePlan(2).BaseDefenseFormation;
    Game.OffenseFormation = SideGamePlan(1).BaseOffenseFormation;
    const int f = Game.OffenseFormation;
    // The formation number is checked against the table before it is used as an index; a formation
    // without exactly two backs leaves the backfield set at 0.
    const bool twoBacks = f >= 0 && f <= FormationTableCount && Formations.OffenseFormationBacks[f] == 2;
    Game.BackfieldSet = twoBacks ? SideGamePlan(1).DefaultRbSet : 0;
  }
}

// A base formation 1 or 2 stands for the plan's own choice at that number, when it has one.
int PlanFormation(int formation, const Indexed<uint8_t, 0, 20>& choices) {
  // With 7 stored at choice 1, formation 1 becomes 7; with 0 stored there it stays 1. Formations
  // above 2 pass through unchanged.
  if (formation >= 0 && formation <= 2 && choices[formation] != 0) return choices[formation];
  return formation;
}

void SettleFormationTableIndexes() {
  // A side that is not 1 or 2 is read as 2 for the defence and 1 for the offence, so a plan can
  // always be looked up.
  const int def = Game.DefenseSide >= 1 && Game.DefenseSide <= 2 ? Game.DefenseSide : 2;
  const int off = Game.OffenseSide >= 1 && Game.OffenseSide <= 2 ? Game.OffenseSide : 1;
  Game.FormationTableIndex = PlanFormation(Game.DefenseFormation, SideGamePlan(def).DefenseFormationChoices);
  Game.OffenseFormationTableIndex =
      PlanFormation(Game.OffenseFormation, SideGamePlan(off).OffenseFormationChoices);
}

// ---- The menus ----

void SetOptionMenus() {
  GameForm.At("GameMenuOptionsSUB", 7).Enabled = !InternetGame() && LeagueRules.DeleteLastPlay == 1;
  // The three view items act as one choice: only the item whose number is the current orientation
  // is ticked.
  for (int i = 0; i <= 2; ++i) GameForm.At("GameScreenMenuSUB", i).Checked = i == Orientation();
  GameForm.At("PlayerIconTextMENU").Enabled = Horizontal();
  // The markers' caption in use is ticked: before the kickoff no marker shows it yet.
  for (int i = 0; i <= 3; ++i)
    GameForm.At("PlayerIconTextSUBMENU", i).Checked = i == ProgramSettings.HorizontalPlayerDisplay;
  GameForm.At("ExtraDisplayBox", 0).Checked = ProgramSettings.PlayingFieldStatBox != 0;
  GameForm.At("ExtraDisplayBox", 1).Checked = ProgramSettings.ManMatchupBox != 0;
  const char* menus[2] = {"VistorColorSchemeMENU", "HomeColorSchemeMENU"};
  const char* items[2] = {"VistorColorSchemeSubMENU", "HomeColorSchemeSubMENU"};
  for (int side = 1; side <= 2; ++side) {
    GameForm.At(menus[side - 1]).Caption = Trim(League.SlotTeam[side].LocationName) + " Color Scheme";
    for (int i = 1; i <= 3; ++i) GameForm.At(items[side - 1], i).Checked = i == Game.SideColorScheme[side];
  }
}

void SetPresentationMenus() {
  FormControl& expanded = GameForm.At("ExpandedFieldDuringVideoMenu");
  expanded.Checked = ProgramSettings.ExpandFieldForChalkboard != 0;
  // Outside the horizontal view, with the vertical chalkboard on, the item shows as ticked and
  // greyed whatever the saved setting says.
  if (!Horizontal() && ProgramSettings.VideoChalkboardVertical != 0) {
    expanded.Enabled = false;
    expanded.Checked = true;
  } else {
    // A game of two computer coaches never expands the horizontal field, whatever the
    // setting: the item cannot act there and is greyed, its check still the saved choice.
    const bool watched = Session.CoachType[1] == "C" && Session.CoachType[2] == "C";
    expanded.Enabled = !(Horizontal() && watched);
  }
  // A replay needs the horizontal field and at least one recorded frame.
  GameForm.At("VideoReplayMenu").Enabled = Horizontal() && Display.RecordedFrameCount >= 1;
  GameForm.At("NarratorOnOff").Checked = ProgramSettings.FullPlayByPlayNarration != 0;
  GameForm.At("NarratorSynopsisMenu").Checked = ProgramSettings.PlaySynopsis != 0;
  GameForm.At("SoundEffectsMenu").Checked = ProgramSettings.GameActionSoundOn != 0;
  GameForm.At("RefereeAnnouncementsMenu").Checked = ProgramSettings.RefereeAnnouncementsOn != 0;
  FormControl& chalk = GameForm.At("ChalkboardOnOff");
  chalk.Enabled = true;
  // The tick follows the setting of the view in use; the scrimmage view shares the vertical one.
  chalk.Checked = (Horizontal() ? ProgramSettings.VideoChalkboardHorizontal : ProgramSettings.VideoChalkboardVertical) != 0;
}

// Whether zoom item `item` (1..13) is out of reach at this point of regulation.
bool ZoomItemPassed(int item, int quarter, int seconds) {
  struct Mark {
    int quarter;  // the quarter the mark lies in
    int seconds;  // the clock at the mark (0 the quarter's end)
  };
  static const Mark marks[14] = {{0, 0},   {1, 360}, {1, 0},   {2, 360}, {2, 180}, {2, 120}, {2, 60},
                                 {2, 0},   {3, 360}, {3, 0},   {4, 360}, {4, 180}, {4, 120}, {4, 60}};
  // Entry 0 of the table is only a filler, so that item numbers can index it directly.
  const Mark m = marks[item];
  // From the fifth quarter on no item counts as passed, so all of them stay open in overtime.
  if (quarter >= 5) return false;
  if (quarter > m.quarter) return true;
  // Item 4 stands at 180 seconds of the second quarter: with 180 left it is still open, with 179
  // it has passed. A mark at 0 seconds passes only when the next quarter begins.
  return quarter == m.quarter && m.seconds > 0 && seconds < m.seconds;
}

void SetZoomMenu() {
  static const char* captions[19] = {"Finish Current Drive",    "1st Quarter - 6 Minutes", "1st Quarter - End",
                                     "2nd Quarter - 6 Minutes", "2nd Quarter - 3 Minutes", "2nd Quarter - 2 Minutes",
                                     "2nd Quarter - 1 Minute",  "Half",                    "3rd Quarter - 6 Minutes",
                                     "3rd Quarter - End",       "4th Quarter - 6 Minutes", "4th Quarter - 3 Minutes",
                                     "4th Quarter - 2 Minutes", "4th Quarter - 1 Minute",  "Inside 50",
                                     "Red Zone",                "Inside 10",               "3rd Down",
                                     "4th Down"};
  // An internet game never zooms: a zoom would hand the peer's side to the computer.
  const bool internet = InternetGame();
  // Items 0 and 14 to 18 name a situation rather than a clock time, so outside an internet game
  // they are always enabled.
  for (int i = 0; i <= 18; ++i) {
    FormControl& item = GameForm.At("ZoomMenu", i);
    item.Caption = captions[i];
    if (internet) {
      item.Enabled = false;
    } else if (i >= 1 && i <= 13) {
      item.Enabled = !ZoomItemPassed(i, Game.GameQuarter, Game.QuarterSecondsLeft);
    } else {
      item.Enabled = true;
    }
  }
}

// ---- The screen's pieces ----

void NormaliseLogoFolder() {
  // Taken by reference, so the corrected folder stays in Folders for later logo loads.
  std::string& folder = Folders.TeamLogoFolder;
  if (folder.empty()) return;  // no folder chosen: leave it so, never the drive's root
  if (!EndsWith(folder, "\\")) folder += "\\";
  // Takes off one backslash when the folder ends in two.
  if (EndsWith(folder, "\\\\")) folder.pop_back();
}

void SendFieldImageToBack() {
  int32_t lowest = 0;
  // The smallest order among all controls is found first, so that one below it puts the field
  // behind everything. The first-down line and the range band are later set one above the field,
  // so this has to run before DisplayDownAndDistanceMarkers.
  for (const auto& [key, c] : GameForm.Controls()) lowest = std::min(lowest, c.ZOrder);
  GameForm.At("FieldImage").ZOrder = lowest - 1;
}

// Sets only the line's top and height; its place along the field comes from the down-marker
// layout.
void StretchFirstDownLine() {
  const FormControl image = GameForm.At("FieldImage");
  FormControl& line = GameForm.At("FirstDownLine");
  line.Top = image.Top + 0.01 * image.Height;
  line.Height = 0.97 * image.Height;
}

void SetTicker() {
  // Cleared before the tests below, so a game without a ticker returns with the three labels empty
  // and hidden.
  for (int i = 1; i <= 3; ++i) {
    FormControl& l = GameForm.At("TickerLabel", i);
    l.Caption.clear();
    l.Visible = false;
  }
  if (Trim(LeagueRules.TenMinuteTicker) != "Y" || Trim(Session.GameType) != "L") return;
  DisplayHooks.ShowScoresTicker();
  if (Ticker.TickerReady == 1) {
    GameForm.At("TickerLabel", 1).Caption = Ticker.TickerLines[1];
    GameForm.At("TickerLabel", 2).Caption = Ticker.TickerLines[2];
    GameForm.At("TickerLabel", 3).Caption = Ticker.TickerTimeText;
    for (int i = 1; i <= 3; ++i) GameForm.At("TickerLabel", i).Visible = true;
  }
  // An empty first line means there is nothing to report: the second line and the time are cleared
  // with it.
  if (Trim(GameForm.At("TickerLabel", 1).Caption).empty()) {
    for (int i = 1; i <= 3; ++i) {
      FormControl& l = GameForm.At("TickerLabel", i);
      l.Caption.clear();
      l.Visible = false;
    }
  }
}

void SetLineupSidebars() {
  // Each view has its own setting; the scrimmage view has none here and so never gets sidebars
  // from this routine.
  bool wanted = (Horizontal() && ProgramSettings.HorizontalLineupSidebar != 0) ||
                (Vertical() && ProgramSettings.VerticalLineupSidebar != 0);
  if (IsOneOf(Game.PlayboxState, {"KICKOFF", "KICKRETURN", "KICKRETURN-2", "PUNT", "PUNTRETURN", "FIELDGOAL"})) {
    wanted = false;
  }
  // The expanded video field spans the window until it is restored: a refresh meanwhile (the
  // next play lined up after the kickoff's video) leaves the sidebars hidden, or they would stand
  // over the field's ends under the video's players.
  if (Game.FieldExpandedForVideo == 1) wanted = false;
  if (wanted) {
    DisplayInsetLineups();
    // On the vertical field the visibility of grids 1 and 2 is not touched here after
    // DisplayInsetLineups has run.
    if (!Vertical()) {
      SetVisible("InsetLineupGrid", 1, true);
      SetVisible("InsetLineupGrid", 2, true);
    }
  } else {
    SetVisible("InsetLineupGrid", 1, false);
    SetVisible("InsetLineupGrid", 2, false);
  }
}

// Each view has its own ball control, "OldFB" on the vertical field and "Fball" on the horizontal
// one, and the down markers measure from the same one. The scrimmage view changes nothing here.
void SetFieldPieces() {
  if (Vertical()) {
    SetVisible("FieldImage", 0, true);
    SetVisible("MidFieldImage", 0, false);
    SetVisible("OldFB", 0, true);
    SetVisible("Fball", 0, false);
    SetVisible("FirstDownLine", 0, false);
  } else if (Horizontal()) {
    if (ProgramSettings.ShowMidfieldLogo != 0) {
      // This sets League.CurrentTeamSlot to 2; RefreshGameScreen puts the defence's side there
      // afterwards.
      DisplayMidfieldLogo();
      SetVisible("MidFieldImage", 0, true);
    } else {
      SetVisible("MidFieldImage", 0, false);
    }
    SetVisible("FieldImage", 0, true);
    SetVisible("OldFB", 0, false);
    SetVisible("Fball", 0, true);
    SetVisible("DownMarker", 1, true);
  }
}

bool PreGameState() { return IsOneOf(Game.PlayboxState, {"GAMESTART-1", "GAMESTART-2", "COINTOSS"}); }

// Has to run after SetFieldPieces, which turns on the ball and the lower down marker that are
// hidden again here.
void EmptyPreGameField() {
  for (int i = 1; i <= 2; ++i) GameForm.At("ScreenTabStatsPicture", i).Caption.clear();
  for (const char* n : {"GoalPostLeft", "GoalPostRight", "FirstDownLabel", "FirstDownLine", "Fball"}) {
    SetVisible(n, 0, false);
  }
  for (int i = 1; i <= 4; ++i) SetVisible("InsetLineupGrid", i, false);
  for (int i = 0; i <= 1; ++i) SetVisible("DownMarker", i, false);
  for (int i = 0; i <= 11; ++i) SetVisible("OLab", i, false);
  for (int i = 1; i <= 11; ++i) SetVisible("DLab", i, false);
  for (int i = 1; i <= 6; ++i) {
    SetVisible("Ostat", i, false);
    SetVisible("SkillImage", i, false);
  }
  for (int i = 1; i <= 11; ++i) SetVisible("Dstat", i, false);
}

bool SideHasTiredPlayer(int side) {
  for (int p = 1; p <= RosterSize; ++p) {
    if (IsTiredPlayer(side, p)) return true;
  }
  return false;
}

void SetMeterWarningLabels(bool shown) {
  SetVisible("MeterWarningLabel", 0, shown);
  SetVisible("MeterWarningLabel", 1, shown);
}

}  // namespace

bool IsTiredPlayer(int side, int player) {
  if (side < 1 || side > 2 || player < 1 || player > RosterSize) return false;
  // A setting of 0 turns the tired marks off altogether.
  if (ProgramSettings.MeterDisplay == 0) return false;
  const PlayerIdentity& id = League.SlotPlayerIds[side][player];
  // An empty roster place, or a player whose team number is not the one in the slot, is passed
  // over.
  if (id.TeamNumber == 0 || id.TeamNumber != League.SlotTeamNumber[side]) return false;
  // Injured players are left out, whether the injury is on the player's record or marked by a
  // letter in the game's statistics.
  if (id.CurrentInjury != 0) return false;
  if (!Trim(League.SlotPlayerStats[GameStatSet][side][player].InjuryLetter).empty()) return false;
  // The half point matches the rounding of the list's percentages. With a setting of 30 the limit
  // is 70.5: a meter of 70.4 is tired and reads 70%, while 70.5 is not and would read 71%.
  return League.FatigueMeter[side][player] < (101.0 - ProgramSettings.MeterDisplay) - 0.5;
}

std::string CurrentInfoTabCaption() {
  const int tab = GameForm.At("InfoTab").ListIndex;
  return tab >= 0 && tab <= 8 ? InfoTabCaptions[tab] : "";
}

void ShowInfoTabPanels(int tab) {
  // Everything is hidden first, so panels of the tab shown before cannot remain; the chosen tab's
  // panels are then turned on.
  HideTabPanels();
  const bool scout = tab == 8;
  SetVisible("ScoutDownAndDistanceLabel", 0, scout);
  SetVisible("ScoutGrid", 0, scout);
  // Grids 3 and 4 are the tired lists. They are only hidden here, never shown, since an empty list
  // must stay out of sight on "Use" as well.
  if (tab != 4) {
    SetVisible("InsetLineupGrid", 3, false);
    SetVisible("InsetLineupGrid", 4, false);
  }
  if (tab >= 0 && tab <= 6) {
    for (const TabPanel& p : PanelsOfTab(tab)) SetVisible(p.name, p.index, true);
  }
}

void DisplayMeterWarningLists() {
  if (ProgramSettings.MeterDisplay == 0 || CurrentInfoTabCaption() != "Use") {
    SetVisible("InsetLineupGrid", 3, false);
    SetVisible("InsetLineupGrid", 4, false);
    return;
  }
  for (int side = 1; side <= 2; ++side) {
    // Side 1 uses grid 3 and side 2 grid 4, because 1 and 2 are the lineup sidebars.
    FormControl& g = GameForm.At("InsetLineupGrid", side + 2);
    GridData& list = Display.TiredPlayerLists[side];
    const FormControl usage1 = GameForm.At("UsageGrid", 1);
    const FormControl usage = GameForm.At("UsageGrid", side);
    g.FontSize = usage1.FontSize;
    g.Visible = false;
    // The list starts again at each call with its heading row alone, so players who have recovered
    // drop out.
    list = GridData(1, 3);
    list.FixedRows = 1;
    list.FixedCols = 0;
    list.SetColWidth(0, static_cast<int>(std::lround(0.5 * g.Width)));
    list.SetColWidth(1, static_cast<int>(std::lround(0.35 * g.Width)));
    list.SetText(0, 0, Trim(League.SlotTeam[side].Abbreviation));
    list.SetText(0, 1, "");
    for (int p = 1; p <= RosterSize; ++p) {
      if (!IsTiredPlayer(side, p)) continue;
      // Rounded to the nearest whole percent: 64.5 reads 65%.
      const long long meter = static_cast<long long>(std::floor(League.FatigueMeter[side][p] + 0.5));
      list.AddItem(Trim(League.PlayerLastNames[side][p]) + "\t" + std::to_string(meter) + "%");
      // The warning labels are only turned on here; the full refresh sets them again later by the
      // defence's players alone.
      SetMeterWarningLabels(true);
    }
    g.Height = usage1.Height;
    g.Width = 0.53 * usage1.Width;
    g.ForeColor = usage.ForeColor;
    g.BackColor = usage.BackColor;
    list.Sort(1, GridSort::GenericAscending);
    GameForm.BringToFront("InsetLineupGrid", side + 2);
    g.Left = usage.Left + usage.Width + 60;
    g.Top = usage.Top;
    // A list with nothing but its heading row stays hidden.
    g.Visible = list.Rows() > 1;
  }
  GameForm.BringToFront("InsetLineupGrid", 3);
  GameForm.BringToFront("InsetLineupGrid", 4);
}

void RefreshGameScreen() {
  for (int side = 1; side <= 2; ++side) {
    // An unset scheme becomes the side's own number. This comes before the uniforms are loaded and
    // the colour menus ticked, since both read the scheme and 0 fits no entry.
    if (Game.SideColorScheme[side] == 0) Game.SideColorScheme[side] = side;
  }
  // The game values the screen relies on are settled whether or not it is shown, so a game
  // plays alike with the window up or not.
  SettleDownAndSides();
  SettleFormationTableIndexes();
  if (!Shown()) return;

  EnsureInfoTabCaptions();
  // Compares the last seven characters, so "OFFENSE-AUDIBLE", which ends in "AUDIBLE", is not
  // counted as a play state.
  const bool playState = IsOneOf(Right(Game.PlayboxState, 7), {"OFFENSE", "DEFENSE"});
  // The lineup sidebars' grades stay hidden with the sidebars while the expanded video field
  // spans the window (SetLineupSidebars).
  const bool sidebarGrades = Horizontal() && playState && Game.FieldExpandedForVideo != 1;
  SetVisible("TeamRatingLabel", 3, sidebarGrades);
  SetVisible("TeamRatingLabel", 4, sidebarGrades);
  PlayerBox.CardPanelIndex = 0;
  SetPlayerPhotoFolder();
  if (!Horizontal()) {
    SetVisible("TeamRatingLabel", 1, false);
    SetVisible("TeamRatingLabel", 2, false);
  }
  NormaliseLogoFolder();
  if (Game.GameUniformsLoaded != 1) DisplayHiddenGameUniforms();
  if (IsOneOf(Game.PlayboxState, {"KICKOFF", "KICKRETURN"})) SetVisible("FieldGoalRangeShape", 0, false);
  // The steps above run for any shown window; those below need an active game session.
  if (Session.GameSessionActive != "Y") return;
  if (!Instant() && GameWindow.GameScreenCleaned == 0) CurrentGameScreen().PreGameCleanGameScreen();
  SetOptionMenus();
  if (Horizontal()) StretchFirstDownLine();
  SendFieldImageToBack();
  for (int side = 1; side <= 2; ++side) {
    // ApplyTeamFont is given no argument, so this number is what makes the two passes differ.
    League.CurrentTeamNumber = League.SlotTeamNumber[side];
    ApplyTeamFont();
  }
  SetupPlayerMarkers();
  // Raised after the markers are set up, so that no marker covers the ball.
  GameForm.BringToFront("Fball");
  SetPresentationMenus();
  SetZoomMenu();
  DisplayHooks.DisplayScoreboard();
  DisplayHooks.DisplayHighlightBox();
  DisplayMeterWarningLists();
  if (!Instant()) DisplayScoutingGrid();
  const bool bothComputer = RTrim(Session.CoachType[1]) == "C" && RTrim(Session.CoachType[2]) == "C";
  // Worked out anew at each refresh: "Y" only for two computer coaches at the "INSTANT" speed. The
  // tests above still see the value from before this refresh, those below the new one.
  Game.InstantGame = bothComputer && Trim(ProgramSettings.ComputerGameSpeed) == "INSTANT" ? "Y" : "N";
  if (!Instant() && Game.GameOver != "Y") {
    if (ProgramSettings.SecondWindowOn != 0) {
      Display.SecondWindowShown = 1;
      DisplayHooks.ServeSecondWindow(true);
    } else if (Display.SecondWindowShown == 1) {
      DisplayHooks.ServeSecondWindow(false);
      Display.SecondWindowShown = 0;
    }
  }
  const int table = Game.OffenseFormationTableIndex;
  // The index is checked before the table is read; an index outside it counts as not having three
  // backs, so the list stays visible.
  const bool threeBacks = table >= 0 && table <= FormationTableCount && Formations.OffenseFormationBacks[table] == 3;
  SetVisible("SpecialFormationsList", 0, !threeBacks);

  // Kept so that the tab wanted by the settings can be compared with it further down; until then
  // the panels follow the old tab.
  const int tabBefore = GameForm.At("InfoTab").ListIndex;
  ShowInfoTabPanels(tabBefore);
  // The expanded video field takes the tabs' place until it is restored: a refresh meanwhile (a
  // score, the try) leaves the tabs hidden, or the video's players would move over their rows.
  GameForm.At("InfoTab").Visible = Game.FieldExpandedForVideo != 1;
  SetTicker();
  if (Game.InternetHostActive == "Y" && Display.InfoTabRefreshing != 1) DisplayHooks.SendScoreboard();
  SetLineupSidebars();
  DisplayUsageMeters();
  DisplayOutOfGameLists();
  for (int i = 1; i <= 5; ++i) {
    // Before a drive's first play the labels are blank, whatever match-up texts the game still
    // holds.
    GameForm.At("OffenseMatchUpLabel", i).Caption = Game.DrivePlays == 0 ? "" : Game.OffenseMatchupTexts[i];
  }
  // A setting above 8 opens the first tab.
  const int wantedTab = ProgramSettings.GameInfoTab <= 8 ? ProgramSettings.GameInfoTab : 0;
  GameForm.At("InfoTab").ListIndex = wantedTab;
  // The panels shown above belong to the old tab, so a change has to be handed on; without one
  // they are already right.
  if (wantedTab != tabBefore) DisplayHooks.InfoTabChanged();
  LoadFieldSurfaceImage();
  DisplayLineupGrids();
  SetFieldPieces();
  RefreshInfoTabs();
  // Set here because drawing the midfield logo may have left the home slot behind; the warning
  // labels below are judged for this side.
  League.CurrentTeamSlot = Game.DefenseSide;
  if (PreGameState()) EmptyPreGameField();
  GameForm.BringToFront("PlayerPictureBox", PlayerBox.CardPanelIndex);
  SetMeterWarningLabels(ProgramSettings.MeterDisplay != 0 && SideHasTiredPlayer(League.CurrentTeamSlot));
  DisplayDownAndDistanceMarkers();
  DisplayLivePlayerStatsBox();
  DisplayManMatchupBox();
  // Comes last, when the controls hold their final values for this refresh.
  CurrentGameUi().ScreenDrawn();
}

void RedrawField() {
  if (Instant() || !Shown() || Session.GameSessionActive != "Y") return;
  if (IsOneOf(Game.PlayboxState, {"KICKRETURN-2", "PUNTRETURN-2", "GAMESTART-1", "GAMESTART-2", "COINTOSS"})) return;
  // At most 60 narration lines are searched for an injury, however large the count is.
  const int lines = std::min<int>(Narration.NarrationLineCount, 60);
  for (int n = 1; n <= lines; ++n) {
    if (Game.LineInjuredSlot[n] != 0) return;  // the field waits for the substitution
  }
  // The field is drawn as often as messages, windows and the machine's speed make it, and also
  // while a play runs: the match-ups it shows take the display's dice, and the game's own
  // match-ups (the pass depth the play reads among them) are as they were once it is drawn.
  ShowPrePlayMatchups([] {
    // The scrimmage view takes the horizontal branch, as only orientation 1 counts as vertical.
    if (Vertical()) {
      DisplayHooks.DrawVerticalField();
    } else {
      DisplayHooks.DrawHorizontalField();
    }
    DisplayScoutingGrid();
    CurrentGameUi().ScreenDrawn();
  });
}

void RefreshInfoTabs() {
  if (Instant() || !Shown()) return;
  const int tab = GameForm.At("InfoTab").ListIndex;
  if (tab == 2) DisplayGameStatsComparison();
  if (tab == 3) DisplayPlayerStatLines();
  // Hidden before the tab is tested, so the season grids do not stay behind when another tab is
  // current.
  SetVisible("YtdGrid", 1, false);
  SetVisible("YtdGrid", 2, false);
  if (tab == 7) DisplaySeasonComparisonGrids();
  if (Game.ResumedGame != "Y") SetupPlayerMarkers();
  // The teams' grade boxes belong to the "Line" tab: on any other they would stand over its rows
  // (before the first snap the usage meters, which show them with their tab, are not run).
  SetVisible("TeamRatingLabel", 1, Horizontal() && tab == 1);
  SetVisible("TeamRatingLabel", 2, Horizontal() && tab == 1);
  // The reviewed play is kept at 1 or more before the usage meters are drawn.
  if (Game.ReviewedPlay < 1) Game.ReviewedPlay = 1;
  DisplayUsageMeters();
}

}  // namespace gv
