/*
 * Answers the mouse on the game window: field labels, lineup grids, swap labels, the player card
 * and the team images. A handler typically passes some gates (turn, play clock, tempo, spectator),
 * derives the side from Game.PlayboxState or its arguments, and publishes team and player in
 * shared globals through SetTeam and SelectPlayer. Windows are then opened by name without
 * arguments, so the selection must be stored before the open call. Substitutions and swaps write
 * to the League lineups, after which ratings, coverage and the screen are brought up to date and
 * an internet opponent may be sent the lineup.
 */
#include "gamewindow/PlayerClicks.h"

#include <algorithm>
#include <cctype>

#include "coaching/KickingCalls.h"
#include "coaching/OffensePanelHelpers.h"
#include "coaching/OffensePlayBox.h"
#include "coaching/SequencerServices.h"
#include "engine/EngineHooks.h"
#include "engine/PrePlayMatchups.h"
#include "engine/CoverageMatchups.h"
#include "coaching/PlayCallingHelpers.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "coaching/PlayCallingServices.h"
#include "session/DisplayState.h"
#include "internet/LineupMessage.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/ProgramSettings.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "players/PlayerWindowState.h"
#include "platform/ReportText.h"
#include "platform/Services.h"
#include "reports/ReportDispatch.h"
#include "engine/lineups/LineupServices.h"
#include "roster/LineupWindows.h"
#include "engine/lineups/LineupWork.h"
#include "roster/RosterWindow.h"
#include "roster/TeamBoardState.h"
#include "players/PlayerCardBox.h"
#include "internet/InternetPlay.h"

namespace gv {

using namespace playbox;

namespace {

// A control that does not exist counts as hidden, so the handlers can ask about optional controls
// without a null test.
bool Is(const char* name, int index = 0) {
  const FormControl* c = GameForm.Find(name, index);
  return c != nullptr && c->Visible;
}

std::string Caption(const char* name, int index = 0) {
  const FormControl* c = GameForm.Find(name, index);
  return c == nullptr ? std::string() : c->Caption;
}

void HideCard() {
  SetVisible("PlayerPictureBox", false, 0);
  SetVisible("MouseOverUsageWarningLabel", false, 0);
}

// Slot and number are written together so they cannot disagree. An invalid side still goes into
// the slot, but its number becomes 0 instead of indexing SlotTeamNumber out of range.
void SetTeam(int side) {
  League.CurrentTeamSlot = side;
  League.CurrentTeamNumber = ValidSide(side) ? League.SlotTeamNumber[side] : 0;
}

// The player windows' shared pick: the quick sub and the statistics window read it.
void SelectPlayer(int p) {
  // Three globals hold the same pick for different readers. Setting just one would leave another
  // window on the previous player.
  LineupWindows.SelectedPlayerSlot = p;
  TeamBoard.SelectedPlayerSlot = p;
  League.CurrentPlayerIndex = p;
}

void OpenPlayerForm(int side, int p) {
  SetTeam(side);
  SelectPlayer(p);
  OpenWindowByName("PLAYERFORM");
}

// The rating and matchup calls take no side, so the current team is set before them. SendLineup
// comes last, and only when an internet side is set for host or client.
void AfterLineupChange(int side) {
  SetTeam(side);
  ComputeLineupUnitRatings();
  AssignCoverageMatchups();
  if (Game.InternetHostTeamSide > 0 || Game.InternetClientTeamSide > 0) SendLineup();
}

void OpenQuickSub() { OpenWindowByName("FbQuickSub2020"); }

int Platoon(const char* list, int count) {
  const FormControl* c = GameForm.Find(list);
  // ListIndex counts from 0 and is -1 with nothing selected, while formations count from 1. Row 2
  // gives formation 3; -1 gives 0, which the clamp lifts to 1, as it does for a missing list.
  const int f = c == nullptr ? 0 : c->ListIndex + 1;
  return std::clamp(f, 1, count);
}

// Rebuilds the spy choices from the defenders now on the field. "None" has no player, so list row
// n belongs to QbSpyListPlayers[n - 1]; both vectors must grow together. The caller has to make
// sure DefenseSide is valid, because it indexes the roster here.
void RebuildQbSpyList() {
  const int def = Game.DefenseSide;
  auto& panel = Game.PlayCallPanels;
  panel.QbSpyList = {"None"};
  panel.QbSpyListPlayers.clear();
  panel.QbSpySelected = 0;
  for (int s = std::max(1, panel.FirstBlitzListSlot); s <= LineupSlotCount; ++s) {
    const int p = snap::DefenseSlotPlayer(s);
    if (!snap::ValidRosterSlot(p)) continue;
    const std::string pos = Trim(League.SlotPlayerIds[def][p].DefensePosition);
    if (IsOneOf(pos, {"DE", "DT", "DL", "CB", "S", "DB"})) continue;
    panel.QbSpyList.push_back(pos + " " + Trim(League.SlotPlayerIds[def][p].ShortName));
    panel.QbSpyListPlayers.push_back(p);
    // Taken after the push, so size minus one is this player's row: the first defender listed
    // makes the size 2 and gets row 1. If the former spy is no longer listed, the selection stays
    // on "None".
    if (Game.QbSpy[def] == p) panel.QbSpySelected = static_cast<int>(panel.QbSpyList.size()) - 1;
  }
  FormControl& list = GameForm.At("QBspyList");
  list.Items = panel.QbSpyList;
  list.ListIndex = panel.QbSpySelected;
}

// A lineup maps slot to player and the depth chart maps player to slot. Both are changed here,
// since swapping only the lineup would leave the charts naming the old slots. Empty slots are
// swapped too but have no chart entry to write.
void SwapDefenders(int side, int formation, int a, int b) {
  auto& lineup = League.DefenseLineups[side][formation];
  std::swap(lineup[a], lineup[b]);
  for (int s : {a, b}) {
    const int p = lineup[s];
    if (snap::ValidRosterSlot(p)) League.DefenseDepthCharts[side][p][formation] = static_cast<uint8_t>(s);
  }
}

bool InPlayingStates() {
  return IsOneOf(Game.PlayboxState, {"OFFENSE", "DEFENSE", "EXTRAPOINTOFFENSE", "EXTRAPOINTDEFENSE"});
}

// Reports a position in print column `column` (1-based) of the line, blank-padded.
void PrintAt(std::string& line, int column, const std::string& text) {
  // Column 7 means six characters in front: "QB" is padded with four blanks first. A line already
  // longer is not cut; the text simply follows on.
  if (static_cast<int>(line.size()) < column - 1) line.resize(column - 1, ' ');
  line += text;
}

}  // namespace

// Not a pure test: in an internet game it also shows the turn status, even when the click is then
// refused. Values of LocalTurnToAct other than "N" let the click through.
bool PlayerClickTurnGateOpen() {
  if (!InternetGame()) return true;
  ShowInternetTurnStatus();
  return Game.LocalTurnToAct != "N";
}

bool PlayClockGateOpen() {
  if (!Is("PlayClockLabel")) return true;
  const std::string shown = Trim(Caption("PlayClockLabel"));
  // Only a count counts: " Timeout " and " Injury " let the click through.
  if (shown.size() < 2 || !std::isdigit(static_cast<unsigned char>(shown[shown.size() - 1])) ||
      !std::isdigit(static_cast<unsigned char>(shown[shown.size() - 2])))
    return true;
  // Only the last two digits are read, so "0:12" gives 12 and passes, while "0:05" gives 5 and
  // blocks. The digit tests above keep std::stoi from throwing.
  return std::stoi(shown.substr(shown.size() - 2)) >= 6;
}

bool SpectatorGateOpen() { return !(Is("SpectatorPicture") && Caption("SpectatorPauseCommand") == "Pause"); }

// Blocks substitutions in a hurry-up or no-huddle offense, unless the last play brought an injury.
// It beeps on refusal, so call it only for a real click.
bool TempoGateOpen() {
  if ((Game.OffenseTempo == 1 || Game.NoHuddleOn == "Y") && Game.InjuryOnLastPlay == 0) {
    Beep();
    return false;
  }
  return true;
}

// A click on an offensive label. The right button gets no further than hiding the card and call
// box; the left one opens the quick sub if a human coaches the offense and the state allows
// changes. Refusals with a message still fall through to the redraw at the end.
void OLabMouseDown(int index, bool leftButton) {
  if (Caption("SpecialCommand", 1) == "Continue With Extra Point") return;
  if (!PlayerClickTurnGateOpen() || !SpectatorGateOpen() || !PlayClockGateOpen() || !TempoGateOpen()) return;
  HideCard();
  if (GameWindowHooks.HidePlayerCallBox) GameWindowHooks.HidePlayerCallBox();
  if (!leftButton) return;
  const int off = Game.OffenseSide;
  const std::string state = Game.PlayboxState;
  if (Coach(off, "C")) {
    ShowMessage("You can only change your team!", "Illegal choice");
  } else if (!IsOneOf(state, {"OFFENSE", "EXTRAPOINTOFFENSE", "KICKRETURN"})) {
    ShowMessage("You can't change the offense!", "Invalid choice!");
  } else if (ValidSide(off)) {
    Game.OffenseFormation = Platoon("OffensePlatoonList", OffenseFormationCount);
    // The formation must be stored first, because the label index is resolved to a player within
    // that formation.
    SelectPlayer(snap::OffensePlayerAt(off, Game.OffenseFormation, index));
    LineupWindows.PickedTeam = off;
    LineupWindows.PickedPositionIndex = index;
    bool open = true;
    if (state == "KICKRETURN") {
      int number = index;
      // With orientation 0 the return men stand on labels 11, 10 and 9, which become returners 1,
      // 2 and 3; other labels become 99 and are dropped below. In the other orientations the label
      // index is itself the returner number.
      if (ProgramSettings.FieldOrientation == 0) number = index == 11 ? 1 : index == 10 ? 2 : index == 9 ? 3 : 99;
      if (number < 1 || number > 3) return;
      Lineup.CurrentLineupSlot = number;
      SelectPlayer(League.KickReturners[off][number]);
    }
    if (open) {
      OpenQuickSub();
      AfterLineupChange(off);
    }
  }
  RefreshGameScreen();
  RedrawField();
  PlayCalling.DisplayOffensePlayCallingBox();
  PreparePlayCallPanels();
}

// A click on a defensive label. During a kick return these labels stand for the offense's return
// men, so the side changes with the state. The local copy of the state decides the branch, while
// the internet steps read Game.PlayboxState again after the quick sub call, in case it has changed
// meanwhile.
void DLabMouseDown(int index, bool leftButton) {
  if (!PlayerClickTurnGateOpen() || !PlayClockGateOpen() || !TempoGateOpen() || !SpectatorGateOpen()) return;
  HideCard();
  if (!leftButton) return;
  const std::string state = Game.PlayboxState;
  const int side = state == "KICKRETURN" ? Game.OffenseSide : Game.DefenseSide;
  const auto redraw = [] {
    RefreshGameScreen();
    RedrawField();
    PlayCalling.DisplayDefensePlayCallingBox();
  };
  if (Coach(side, "C")) {
    ShowMessage("You can only change your team!", "Illegal choice");
    return redraw();
  }
  if (state == "KICKRETURN") {
    if (index < 9 || index > 11) {
      ShowMessage("You may only change your return men.", "Invalid choice");
      return redraw();
    }
    // Labels 9 to 11 count against the returner numbers: 11 is returner 1, 10 is 2 and 9 is 3.
    const int number = 12 - index;
    const int off = Game.OffenseSide;
    LineupWindows.PickedTeam = off;
    Lineup.CurrentLineupSlot = number;
    SelectPlayer(ValidSide(off) ? League.KickReturners[off][number] : 0);
    OpenQuickSub();
    if (InternetGame() && Game.PlayboxState == "KICKRETURN") {
      SetTeam(off);
      SendLineup();
      // After the lineup has gone out, the state steps back to KICKOFF and SetPlaybox runs on it.
      // Only the client also sends the reset message to the peer.
      Game.PlayboxState = "KICKOFF";
      if (InternetClient()) SendToPeer(PadField("RESET-KICKOFF", 20));
      Engine.SetPlaybox();
    }
    RefreshGameScreen();
    RedrawField();
    return;
  }
  if (state == "PUNTRETURN") {
    const int view = ProgramSettings.FieldOrientation;
    // Which label is the punt returner depends on the view: label 1 in orientation 0, label 11 in
    // orientation 1, and any label in orientation 2.
    const bool returner = view == 2 || (view == 0 && index == 1) || (view == 1 && index == 11);
    if (!returner) {
      ShowMessage("You may only change your return man.", "Invalid choice!");
      return redraw();
    }
  } else if (state != "DEFENSE" && state != "EXTRAPOINTDEFENSE") {
    ShowMessage("You can't change the defense!", "Invalid choice!");
    return redraw();
  }
  const int def = Game.DefenseSide;
  if (!ValidSide(def)) return redraw();
  Game.DefenseFormation = Platoon("DefensePlatoonList", DefenseFormationCount);
  SelectPlayer(snap::DefensePlayerAt(def, Game.DefenseFormation, index));
  LineupWindows.PickedTeam = def;
  LineupWindows.PickedPositionIndex = index;
  if (state == "PUNTRETURN") {
    // Replaces the player just found by label: on a punt return the man to change is the first
    // punt returner, whatever the formation has at that index.
    SelectPlayer(League.PuntReturner1[def]);
    LineupWindows.PickedPositionIndex = 1;
  }
  OpenQuickSub();
  if (state == "PUNTRETURN") {
    if (InternetGame() && Game.PlayboxState == "PUNTRETURN") {
      SetTeam(def);
      SendLineup();
      Game.PlayboxState = "OFFENSE";
      SendToPeer(PadField("RESET-OFFENSE", 20));
      SetVisible("HidePicture", true);
      GameWindow.HidePictureVisible = true;
      GameForm.At("HidePicture").Caption = " Your internet opponent is viewing the play. ";
    }
    return redraw();
  }
  PlayCalling.DisplayBlitzerList();
  RebuildQbSpyList();
  AfterLineupChange(def);
  redraw();
}

// Label 0 swaps the first two linemen, 1 the outer linebackers and 2 the coverage. The flags
// toggle between 0 and 1, so a second click undoes the first.
void SwapLabelClick(int index) {
  if (GameWindow.GameFormHourglass || Game.VideoRunning == 1 || !PlayerClickTurnGateOpen()) return;
  if (Game.InternetSetupDone != "Y" && Game.InternetHostTeamSide != 0) return;
  SetVisible("MatchupPicture", false);
  const int def = Game.DefenseSide;
  const int f = Game.DefenseFormation;
  if (!ValidSide(def) || f < 1 || f > DefenseFormationCount) return;
  int table = f;
  // Formations 1 and 2 can be replaced by a choice in the game plan, which changes how many
  // linemen and linebackers there are. The lineup itself is still stored under f; only the counts
  // come from table.
  if ((f == 1 || f == 2) && SideGamePlan(def).DefenseFormationChoices[f] != 0)
    table = std::clamp<int>(SideGamePlan(def).DefenseFormationChoices[f], 1, FormationTableCount);
  if (index == 0) {
    SwapDefenders(def, f, 1, 2);
    Game.DefenseLineSwapFlags[def][f] = Game.DefenseLineSwapFlags[def][f] == 0 ? 1 : 0;
  } else if (index == 1) {
    const int lines = Formations.DefenseFormationLinemen[table];
    const int backers = Formations.DefenseFormationLinebackers[table];
    // Linebackers follow the linemen in slot order. With 4 linemen and 3 linebackers, slots 5 and
    // 7 change places and 6 stays. Fewer than two linebackers leave nothing to swap.
    if (backers >= 2 && lines + backers <= LineupSlotCount) SwapDefenders(def, f, lines + 1, lines + backers);
    Game.LinebackerSwapFlags[def][f] = Game.LinebackerSwapFlags[def][f] == 0 ? 1 : 0;
  } else if (index == 2) {
    Game.CoverageSwap[def] = Game.CoverageSwap[def] == 1 ? 0 : 1;
    AssignCoverageMatchups();
    RedrawField();
    PlayCalling.DisplayDefensePlayCallingBox();
    if (GameWindow.KeyedListsFilling != 1) PlayCalling.DisplayDefenseMatchupGrid();
  }
  RefreshGameScreen();
  RedrawField();
  ComputeAudibleChance();
}

void LineupGridDblClick(int k, int row) {
  if (!InPlayingStates() || !SpectatorGateOpen() || !PlayClockGateOpen() || !PlayerClickTurnGateOpen()) return;
  if (!ValidSide(k)) return;
  Session.GameSessionActive = "Y";
  SetTeam(k);
  // Rows outside the lineup are pulled to the nearest slot, so a double click on row 0 opens the
  // player in slot 1.
  const int slot = std::clamp(row, 1, LineupSlotCount);
  const int of = Game.OffenseFormation, df = Game.DefenseFormation;
  if (of < 1 || of > OffenseFormationCount || df < 1 || df > DefenseFormationCount) return;
  const bool offense = k == Game.OffenseSide;
  const int p = offense ? snap::OffensePlayerAt(k, of, slot) : snap::DefensePlayerAt(k, df, slot);
  int tab = 0;
  if (offense) {
    // Picks the roster tab for the player: slot 6 gives tab 0, slots 1 to 5 tab 1 and slots 7 to
    // 11 tab 4.
    tab = slot == 6 ? 0 : slot <= 5 ? 1 : 4;
  } else {
    const int lines = Formations.DefenseFormationLinemen[df];
    const int backers = Formations.DefenseFormationLinebackers[df];
    // With 4 linemen and 3 linebackers, slots 1 to 4 give tab 5, slots 5 to 7 tab 6 and the rest
    // tab 7.
    tab = slot <= lines ? 5 : slot <= lines + backers ? 6 : 7;
  }
  RosterWindow.Controls.At("ROSTERTAB").ListIndex = tab;
  OpenPlayerForm(k, p);
}

// Here k names the grid, not the team: 1 is the defense and 2 the offense, whichever side holds
// that role at the moment.
void InsetLineupGridDblClick(int k, int row) {
  if (k != 1 && k != 2) return;
  if (!PlayClockGateOpen() || !PlayerClickTurnGateOpen()) return;
  // The heading row is no lineup slot: it opens nothing.
  if (row < 1 || row > LineupSlotCount) return;
  Session.GameSessionActive = "Y";
  const int side = k == 1 ? Game.DefenseSide : Game.OffenseSide;
  const int p = k == 1 ? snap::DefenseSlotPlayer(row) : snap::OffenseSlotPlayer(row);
  OpenPlayerForm(side, p);
}

void OutGridDblClick(int k, int row) {
  if (!ValidSide(k) || row < 1 || row > 100) return;
  const int p = Display.OutGridPlayers[k][row];
  if (p < 1 || p > RosterSize) return;
  // Raised only around the open call and lowered again, so player forms opened from the other
  // handlers do not inherit it.
  PlayerWindow.PlayerFormSinglePlayer = 1;
  OpenPlayerForm(k, p);
  PlayerWindow.PlayerFormSinglePlayer = 0;
}

void GamePlayerImageClick() {
  if (!InPlayingStates()) return;
  League.CurrentTeamNumber = ValidSide(League.CurrentTeamSlot) ? League.SlotTeamNumber[League.CurrentTeamSlot] : 0;
  const int p = League.CurrentPlayerIndex;
  if (!PlayClockGateOpen() || !PlayerClickTurnGateOpen()) return;
  // The index is already current; selecting it again copies it to the lineup and team board picks,
  // which may still hold someone else.
  SelectPlayer(p);
  OpenWindowByName("PLAYERFORM");
  RefreshGameScreen();
}

void PlayerNameLabelClick() {
  if (Is("PlayerRatingLabel", 10)) return;
  CheckValidGameMenuChoice();
  if (GameWindow.GameMenuChoiceValid == 0) return;
  const bool defense = CardBox.CardPlatoon == "D";
  const int side = defense ? Game.DefenseSide : Game.OffenseSide;
  if (!ValidSide(side) || Coach(side, "C")) return;
  if (Game.PlayboxState != (defense ? "DEFENSE" : "OFFENSE")) return;
  // In an internet game each end may open the lineup only for its own team, even when the other
  // side is also coached by a human.
  if (InternetClient() && side != Game.InternetClientTeamSide) return;
  if (InternetHost() && side != Game.InternetHostTeamSide) return;
  SetTeam(side);
  OpenWindowByName("FBLineup");
}

void PlayerRatingLabelClick(int index) {
  if (index == 10) SetVisible("PlayerPictureBox", false, 0);
}

void PlayerPictureBoxClick() {
  if (Is("PlayerRatingLabel", 10)) SetVisible("PlayerPictureBox", false, 0);
}

namespace {
// Shared by click and mouse-over picking. It stores both the slot and the player in it, then
// redraws the call box from them.
void PickCarrierLabel(int index) {
  GameWindow.CallPickMode = "PLAYER";
  OffensePanel.ChosenCarrierSlot = index;
  OffensePanel.LastPickedLabelIndex = index;
  Game.BallCarrierSlot = index;
  Game.BallCarrier = snap::OffenseSlotPlayer(index);
  DisplayPlayerCallBox();
}
}  // namespace

void PlayerLabelClick(int index) {
  if (index < 1 || index > 6) return;
  SetVisible("PlayerPictureBox", false, 0);
  SetVisible("ComboPassFrame", false);
  SetVisible("OffenseSpecialsPicture", false);
  GameForm.At("ExpandedLabel").ToolTip = " Expand/collapse play call list. ";
  // The play box setting decides how a carrier is picked: 0 by click, 1 by mouse-over. The card
  // and frames above are closed in either case.
  if (ProgramSettings.OffensePlayBoxDisplay != 0) return;
  if (WindowVisible("FbPreGame")) GameForm.At("FbPreGame").Visible = false;
  PickCarrierLabel(index);
}

void PlayerLabelMouseMove(int index) {
  if (index < 1 || index > 6 || Is("PlayerRatingLabel", 10)) return;
  const bool mouseOver = ProgramSettings.OffensePlayBoxDisplay == 1;
  if (Is("PlayerPictureBox", 0) && mouseOver) {
    HideCard();
    if (ProgramSettings.FieldOrientation == 0) RedrawField();
  }
  // Mouse moves arrive continuously, so the last picked label is remembered and the call box is
  // rebuilt only on entering a different one.
  if (mouseOver && index != OffensePanel.LastPickedLabelIndex) PickCarrierLabel(index);
}

void TeamImageClick(int k) {
  SetVisible("MouseOverBoxPicture", false);
  if (Is("HidePicture") || !SpectatorGateOpen()) return;
  // The same condition as TempoGateOpen, written the other way round, with the beep in the else
  // branch.
  if ((Game.OffenseTempo != 1 && Game.NoHuddleOn != "Y") || Game.InjuryOnLastPlay != 0) {
    if (GameWindowHooks.HidePlayerCallBox) GameWindowHooks.HidePlayerCallBox();
    League.CurrentTeamSlot = k;
    PlayCalling.ShowGameFormRosterMenu();
  } else {
    Beep();
  }
}

void ShowUsageReport() {
  CheckValidGameMenuChoice();
  if (GameWindow.GameMenuChoiceValid == 0) return;
  const int side = League.CurrentTeamSlot;
  if (!ValidSide(side)) return;
  const int team = League.SlotTeamNumber[side];
  if (team < 1 || team > MaxTeamNumber) return;  // no team in the slot: no report
  League.CurrentTeamNumber = team;
  // The report is read back from the roster grid, so tab 12 has to be selected and drawn before
  // the rows are collected.
  RosterWindow.Controls.At("ROSTERTAB").ListIndex = 12;
  DisplayRosterTabs();
  const std::string name = team >= 1 && team <= MaxTeamNumber ? Trim(LeagueTables.TeamNameList[team]) : "";
  std::string text = name + " Usage Report\r\n";
  const GridData& grid = RosterWindow.Grid;
  // With AgeCheck ticked the three usage columns start one further right, at 6 instead of 5.
  const int first = RosterWindow.Controls.At("AgeCheck").Checked ? 6 : 5;
  for (int r = 0; r < grid.Rows(); ++r) {
    std::string line = grid.Text(r, 3);
    PrintAt(line, 7, grid.Text(r, 4));
    PrintAt(line, 21, grid.Text(r, first));
    PrintAt(line, 53, grid.Text(r, first + 1));
    PrintAt(line, 85, grid.Text(r, first + 2));
    text += line + "\r\n";
  }
  // The report window is started only after the file has been written; on failure the message
  // names the path and ReportKind stays unchanged.
  if (!WriteFileBytes(Folders.LeagueFolder + ReportFileName, text)) {
    ShowMessage("The usage report could not be written to " + Folders.LeagueFolder + ReportFileName + ".",
                "Usage Report");
    return;
  }
  Report.ReportKind = "USAGE";
  StatReportXXX();
}

}  // namespace gv
