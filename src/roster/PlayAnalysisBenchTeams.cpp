// The bench's team and formation choices, the ball carrier, the blitz and spy lists and the
// coverage match-up handlers. Each sets the shared call state through the same routines a
// game uses and ends with the refresh where a user's click there would.
#include <algorithm>
#include <cstdio>

#include "coaching/DefenseCoach.h"
#include "engine/GameState.h"
#include "engine/PrePlayMatchups.h"
#include "engine/SnapPreparation.h"
#include "engine/CoverageMatchups.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Services.h"
#include "roster/CoachPassword.h"
#include "platform/Texts.h"
#include "roster/PlayAnalysisBench.h"

namespace gv {

namespace {

// The value serves both as the slot passed to PlayAnalysisLoadTeam and as the index into the
// per-slot arrays of League and Game, so the two sides must keep different slots.
constexpr int OffenseSlot = 3;
constexpr int DefenseSlot = 4;

PlayAnalysisBoardState& B() { return PlayAnalysisBoard; }

// Team numbers start at 1, and 0 stands for no team. Callers test this before they use the number
// as an index into League.GamePlans.
bool ValidTeam(int team) { return team >= 1 && team <= MaxTeamNumber; }

// Rows count from 0 and team numbers from 1, so 0 is free to mean that the row has no team. The
// answer depends on the order PlayAnalysisTeamRows last stored; while that list is empty every row
// gives 0.
int TeamOfRow(int row) {
  const std::vector<int>& teams = B().SortedTeamNumbers;
  return row >= 0 && row < static_cast<int>(teams.size()) ? teams[static_cast<size_t>(row)] : 0;
}

// The reverse of TeamOfRow, by a search of the same stored order. It gives -1 rather than 0 for a
// missing team, because 0 is a real row.
int RowOfTeam(int team) {
  const std::vector<int>& teams = B().SortedTeamNumbers;
  for (size_t i = 0; i < teams.size(); ++i)
    if (teams[i] == team) return static_cast<int>(i);
  return -1;
}

// Formations 1 and 2 of a team's plan: the formation it assigns to them, 0 none.
int PlanFlex(int slot, int f, bool offense) {
  const int team = League.SlotTeamNumber[slot];
  // Both tests come before the plan is read, since the team number indexes GamePlans. A formation
  // above 2 cannot be reassigned by a plan and gives 0, the same answer as an unassigned one.
  if (!ValidTeam(team) || (f != 1 && f != 2)) return 0;
  const TeamGamePlan& plan = League.GamePlans[team];
  return offense ? plan.OffenseFormationChoices[f] : plan.DefenseFormationChoices[f];
}

// Gives the index for the Formations tables, which can differ from Game.OffenseFormation. If
// formation 2 is chosen and the plan assigns formation 5 to it, the tables of 5 apply; with 0
// assigned, those of 2 do. The clamp turns an unset formation 0 into 1 before the plan is asked,
// so the result always lies in the tables' range.
int OffenseTable() {
  const int f = std::clamp<int>(Game.OffenseFormation, 1, OffenseFormationCount);
  const int flex = PlanFlex(OffenseSlot, f, true);
  return flex >= 1 && flex <= OffenseFormationCount ? flex : f;
}

std::string FormationRow(const std::string& name, int flex, const std::string& flexName, bool allowed) {
  // A formation the league forbids keeps its place as a row of dashes. Dropping the row would
  // shift those below it, and the click handlers take the formation number as row + 1.
  if (!allowed) return std::string(99, '-');
  // Three cases are told apart by flex: negative for a formation that a plan cannot reassign, 0
  // for a plan formation left unassigned, which shows blanks, and above 0 for an assigned one,
  // which shows the other formation's name.
  if (flex < 0) return Trim(name);
  return flex == 0 ? std::string(13, ' ') : PadField(flexName, 13);
}

}  // namespace

// What a backfield choice needs to know of the offence's formation as it stands.
PlayAnalysisBackfieldFacts PlayAnalysisCurrentBackfieldFacts() {
  PlayAnalysisBackfieldFacts facts;
  const int t = OffenseTable();
  facts.Backs = Formations.OffenseFormationBacks[t];
  // Starts from all the backs and drops one for each of the first two flagged wide: 2 backs with
  // RbWideFlags[1] set leave 1.
  facts.BacksNotWide = facts.Backs;
  for (int k = 1; k <= 2; ++k)
    if (Game.RbWideFlags[k] == 1) --facts.BacksNotWide;
  facts.Receivers = Formations.OffenseFormationReceivers[t];
  facts.TightEnds = Formations.OffenseFormationTightEnds[t];
  const int team = League.SlotTeamNumber[OffenseSlot];
  if (ValidTeam(team)) {
    facts.DefaultRbSet = League.GamePlans[team].DefaultRbSet;
    facts.FullHouseBackfield = League.GamePlans[team].FullHouseBackfield;
  }
  return facts;
}

namespace {

// The players of the formation's back slots and tight-end slots, as the wide marks name them.
void NoteWidePlayers() {
  const int t = OffenseTable();
  const int backs = Formations.OffenseFormationBacks[t];
  // Lineup slots run backs first, then receivers, then tight ends. With 2 backs and 2 receivers,
  // first is 4 and tight end 1 stands in slot 5.
  const int first = backs + Formations.OffenseFormationReceivers[t];
  for (int k = 1; k <= 3; ++k) {
    // Entries beyond the formation's count are written as 0, so a player noted under an earlier
    // formation does not linger here.
    Game.RbWidePlayers[k] = k <= backs ? PlayAnalysisOffensePlayer(k) : 0;
    Game.TeWidePlayers[k] = k <= Formations.OffenseFormationTightEnds[t] ? PlayAnalysisOffensePlayer(first + k) : 0;
  }
}

// The W marks of the formation's backs and tight ends, and a BK mark for each of the first two
// backs and tight ends who stay in: none set, each naming its player.
void SetWideAndBlockerMarks() {
  PlayAnalysisBoardState& b = B();
  const int t = OffenseTable();
  const int backs = Formations.OffenseFormationBacks[t];
  const int receivers = Formations.OffenseFormationReceivers[t];
  const int tightEnds = Formations.OffenseFormationTightEnds[t];
  for (int k = 1; k <= 2; ++k) {
    // The back who takes a direct snap cannot split wide.
    b.RbWideShown[k] = backs >= k && Game.DirectSnapSlot != k;
    b.RbWideBeside[k] = k;
  }
  for (int k = 1; k <= 3; ++k) {
    // The second tight end loses his W mark once backs and receivers fill more than three slots:
    // with 2 backs and 2 receivers he would stand in slot 6.
    b.TeWideShown[k] = tightEnds >= k && !(k == 2 && backs + receivers > 3);
    b.TeWideBeside[k] = std::min(6, backs + receivers + k);
  }
  // All five marks are cleared first because the loop below only ever switches marks on. Without
  // this, a mark from the previous formation would stay beside a player who no longer qualifies.
  for (int k = 1; k <= 5; ++k) {
    Game.ExtraPassBlockerOn[OffenseSlot][k] = 0;
    Game.ExtraPassBlockerPlayer[OffenseSlot][k] = 0;
    b.BlockerShown[k] = false;
    b.BlockerTips[k].clear();
  }
  int backsSeen = 0, endsSeen = 0;
  for (int s = 1; s <= 5; ++s) {
    const int p = PlayAnalysisOffensePlayer(s);
    if (p < 1) continue;
    const std::string role = PlayAnalysisRole(Trim(Formations.OffenseSlotPositions[s][t]),
                                              Trim(League.SlotPlayerIds[OffenseSlot][p].OffensePosition), false);
    int mark = 0;
    if (role == "RB") {
      // The count rises before the tests that may pass over this back, so mark numbers follow the
      // order of the backs. If the first back is split wide, the second still gets mark 2, not
      // mark 1.
      if (++backsSeen > 2) continue;
      if (s == 1 && (Game.BackfieldSet == 5 || Game.BackfieldSet == 7)) continue;
      bool wide = false;
      for (int k = 1; k <= 2; ++k)
        if (Game.RbWideFlags[k] == 1 && Game.RbWidePlayers[k] == p) wide = true;
      if (wide) continue;
      mark = backsSeen;
    } else if (role == "TE") {
      if (++endsSeen > 2) continue;
      bool wide = false;
      for (int k = 1; k <= 3; ++k)
        if (Game.TeWideFlags[k] == 1 && Game.TeWidePlayers[k] == p) wide = true;
      if (wide) continue;
      // Tight ends take marks 3 and 4, after the two for backs. PlayAnalysisTeWideClick (k + 2)
      // and PlayAnalysisBlockerClick (k - 2) rely on the same offset.
      mark = endsSeen + 2;
    } else {
      continue;
    }
    b.BlockerShown[mark] = true;
    b.BlockerTips[mark] = " Keep " + League.PlayerLastNames[OffenseSlot][p] +
                          " in the backfield for extra pass protection, will release if defense does not blitz. ";
    // Only the candidate is noted here. ExtraPassBlockerOn stays 0 until PlayAnalysisBlockerClick
    // turns it on.
    Game.ExtraPassBlockerPlayer[OffenseSlot][mark] = p;
  }
}

bool LineLabel(const std::string& label) { return label == "DE" || label == "DT" || label == "DL"; }

// Rebuilds the list selections from the Game fields, never the other way round. Callers run it
// after the match-up routines, so the lists show the state those routines left.
void SelectionsFollowState() {
  // The Keyed and Doubled lists show the call state.
  B().KeyRow = 0;
  for (int k = 1; k <= 6; ++k)
    if (Game.KeyedRunner != 0 && PlayAnalysisOffensePlayer(k) == Game.KeyedRunner) B().KeyRow = k;
  bool any = false;
  for (int k = 1; k <= 5; ++k) {
    const int p = PlayAnalysisOffensePlayer(k);
    // Entry k counts as doubled only when it holds the player now standing in slot k. The test for
    // p != 0 keeps an empty slot from matching an empty entry.
    B().DoubledSelected[k] = p != 0 && Game.DoubledReceivers[k] == p;
    any = any || B().DoubledSelected[k];
  }
  // Row 0 is "None", selected exactly when no receiver row is.
  B().DoubledSelected[0] = !any;
  // From here on the lists are only switched off. Switching them on again is left to the formation
  // and other handlers, so a list already disabled for its number of backs stays disabled.
  if (Game.CoverageType == "ZONE") B().DoubledEnabled = false;
  if (Game.DefensiveCall == "PASS" || Game.DefensiveCall == "PREVENT" || Game.DefensiveCall == "GOALLINE")
    B().KeyEnabled = false;
}

}  // namespace

// ---- Teams ----

std::vector<std::string> PlayAnalysisTeamRows() {
  std::vector<std::string> cities;
  // The cities go in by team number, so index 0 of the list belongs to team 1.
  for (int t = 1; t <= MaxTeamNumber; ++t) cities.push_back(League.TeamCityNames[t]);
  // The sorted order is stored, not just used for the rows: TeamOfRow and RowOfTeam translate
  // through it. This has to run before a team click or a preselection can find anything.
  B().SortedTeamNumbers = PlayAnalysisSortedTeams(cities);
  std::vector<std::string> rows;
  for (int team : B().SortedTeamNumbers) rows.push_back(League.TeamCityNames[team]);
  return rows;
}

// The team already in the slot wins, and the roster's team is used only when the slot holds none.
// A result of -1 means no row to select, which is also what comes back before PlayAnalysisTeamRows
// has filled the order.
int PlayAnalysisPreselectRow(int slot) {
  if (slot != OffenseSlot && slot != DefenseSlot) return -1;
  const int team = League.SlotTeamNumber[slot];
  if (ValidTeam(team)) return RowOfTeam(team);
  if (B().FromRoster == 1 && ValidTeam(B().RosterTeamNumber)) return RowOfTeam(B().RosterTeamNumber);
  return -1;
}

std::vector<std::string> PlayAnalysisOffenseFormationRows() {
  std::vector<std::string> rows;
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    // Only formations 1 and 2 can be reassigned. The others pass -1, not 0, because FormationRow
    // would show 0 as a blank row.
    const int flex = f <= 2 ? PlanFlex(OffenseSlot, f, true) : -1;
    const std::string flexName = flex >= 1 && flex <= OffenseFormationCount ? Formations.OffenseFormationNames[flex] : "";
    rows.push_back(FormationRow(Formations.OffenseFormationNames[f], flex, flexName,
                                LeagueRules.OffenseFormationsAllowed[f] != 0));
  }
  return rows;
}

std::vector<std::string> PlayAnalysisDefenseFormationRows() {
  std::vector<std::string> rows;
  for (int f = 1; f <= DefenseFormationCount; ++f) {
    const int flex = f <= 2 ? PlanFlex(DefenseSlot, f, false) : -1;
    const std::string flexName = flex >= 1 && flex <= DefenseFormationCount ? Formations.DefenseFormationNames[flex] : "";
    rows.push_back(FormationRow(Formations.DefenseFormationNames[f], flex, flexName,
                                LeagueRules.DefenseFormationsAllowed[f] != 0));
  }
  return rows;
}

bool PlayAnalysisOffenseTeamClick(int row) {
  B().LastTeamList = "OFFENSE";
  const int team = TeamOfRow(row);
  if (team == 0) return false;
  B().OffenseTeamRow = row;
  // The team is loaded before the formation click below, which looks up the players and the team's
  // plan through this slot.
  PlayAnalysisLoadTeam(OffenseSlot, team);
  Game.OffenseSide = OffenseSlot;
  Game.BallCarrierSlot = 1;
  PlayAnalysisOffenseFormationClick(0);
  SetupPrePlayMatchups();
  // The formation click does not set the backfield, so it starts again at 0 here. Only a formation
  // with exactly two backs takes the plan's default set; the test uses OffenseTable, so a
  // formation the plan has swapped in counts with its own backs.
  Game.BackfieldSet = 0;
  B().BackfieldRow = 0;
  if (Formations.OffenseFormationBacks[OffenseTable()] == 2) {
    Game.BackfieldSet = League.GamePlans[team].DefaultRbSet;
    // The row follows the set only from 0 to 6. Another value stays in Game.BackfieldSet while the
    // list shows row 0.
    B().BackfieldRow = Game.BackfieldSet >= 0 && Game.BackfieldSet <= 6 ? Game.BackfieldSet : 0;
  }
  PlayAnalysisDisplayGrid();
  return true;
}

bool PlayAnalysisDefenseTeamClick(int row) {
  B().LastTeamList = "DEFENSE";
  // The defence becomes the current side before the row is checked, so this holds even when the
  // row has no team and the handler returns false.
  League.CurrentTeamSlot = DefenseSlot;
  Game.DefenseSide = DefenseSlot;
  const int team = TeamOfRow(row);
  if (team == 0) return false;
  B().DefenseTeamRow = row;
  PlayAnalysisLoadTeam(DefenseSlot, team);
  B().HighlightedCall = 0;
  // The formation carries over from the previous team if it is in range. It must be valid here
  // because the click below ignores a row out of range and would leave the board unbuilt.
  if (Game.DefenseFormation < 1 || Game.DefenseFormation > DefenseFormationCount) Game.DefenseFormation = 1;
  PlayAnalysisDefenseFormationClick(Game.DefenseFormation - 1);
  PlayAnalysisCoverageClick(B().CoverageRow);
  // Nobody blitzes; the blitz list keeps its defenders.
  Game.BlitzerCount = 0;
  Game.BlitzFlags.Fill(0);
  Game.BlitzListSelected.Fill(0);
  PlayAnalysisDisplayGrid();
  return true;
}

// Flags, players and slots are emptied together, so no player or slot remains on record for a
// split that has been taken off.
void PlayAnalysisClearWideSplits() {
  for (auto* wide : {&Game.RbWideFlags, &Game.RbWidePlayers, &Game.RbWideSlots, &Game.TeWideFlags,
                     &Game.TeWidePlayers, &Game.TeWideSlots})
    wide->Fill(0);
}

void PlayAnalysisManMatchClick() {
  Game.FormationTableIndex = PlannedFormation(Game.DefenseFormation, DefenseSlot, false);
  Game.OffenseFormationTableIndex = PlannedFormation(Game.OffenseFormation, OffenseSlot, true);
  // A receiver without a preference among the six has the preferences worked out first.
  for (int k = 1; k <= 5; ++k) {
    const int p = PlayAnalysisOffensePlayer(k);
    // An empty slot is given preference 1, which passes the test below, so a missing receiver does
    // not set off a reset. The -1 that PlayAnalysisResetCoverCommand stores does set it off.
    const int preference = p >= 1 ? Game.ReceiverCoverPreference[OffenseSlot][p] : 1;
    if (preference < 1 || preference > 6) {
      // One call is enough for the whole group, hence the break after it.
      ResetCoveragePreferences();
      break;
    }
  }
}

void PlayAnalysisOffenseFormationClick(int row) {
  if (row < 0 || row >= OffenseFormationCount) return;
  // Set before everything else, because OffenseTable reads it and the steps below depend on that
  // table.
  Game.OffenseFormation = row + 1;
  Game.BallCarrierSlot = 1;
  Game.BallCarrier = PlayAnalysisOffensePlayer(1);
  Game.OffenseFormationTableIndex = OffenseTable();
  // The splits go before the board is rebuilt: SetWideAndBlockerMarks gives no BK mark to a player
  // flagged wide, so old flags could hide marks in the new formation.
  PlayAnalysisClearWideSplits();
  PlayAnalysisSetGameBoardOffense();
  // The key and double-cover lists go back to "None", which refreshes.
  PlayAnalysisKeyListClick(0);
  PlayAnalysisDoubledListClick(0, true);
  PlayAnalysisDisplayGrid();
}

void PlayAnalysisSetGameBoardOffense() {
  PlayAnalysisBoardState& b = B();
  Game.OffenseFormationTableIndex = OffenseTable();
  for (int k = 1; k <= 5; ++k) {
    Game.ExtraPassBlockerOn[OffenseSlot][k] = 0;
    Game.ExtraPassBlockerPlayer[OffenseSlot][k] = 0;
  }
  b.KeyRows = {"None"};
  b.DoubledRows = {"None"};
  for (int k = 1; k <= 6; ++k) {
    const int p = PlayAnalysisOffensePlayer(k);
    // An empty slot still gets a row, which keeps row k equal to lineup slot k with "None" at row
    // 0. SelectionsFollowState depends on this match. Slot 6 can be keyed but not doubled.
    const std::string row = p >= 1 ? PlayAnalysisKeyRow(k, League.PlayerShortNames[OffenseSlot][p],
                                                         League.SlotPlayerIds[OffenseSlot][p].OffensePosition)
                                   : PlayAnalysisKeyRow(k, "", "");
    b.KeyRows.push_back(row);
    if (k <= 5) b.DoubledRows.push_back(row);
  }
  b.KeyRow = 0;
  b.DoubledSelected[0] = true;
  for (int k = 1; k <= 5; ++k) b.DoubledSelected[k] = false;
  SetWideAndBlockerMarks();
}

std::vector<std::string> PlayAnalysisPlayerCaptions() {
  std::vector<std::string> captions;
  const int table = OffenseTable();
  for (int k = 1; k <= 6; ++k) {
    const int p = PlayAnalysisOffensePlayer(k);
    if (p < 1) {
      // An empty caption holds the place of a missing player, so the list always has six entries
      // and entry k - 1 belongs to slot k.
      captions.push_back("");
      continue;
    }
    const bool forced = Game.RestingPlayerForcedIn[OffenseSlot][p] != 0;
    captions.push_back(PlayAnalysisPlayerCaption(League.PlayerLastNames[OffenseSlot][p],
                                                 Formations.OffenseSlotPositions[k][table], forced));
  }
  return captions;
}

// Makes the player in slot k the ball carrier. The result is 0 when the slot is labelled RB or QB,
// 1 for another label, and -1 when k is out of range and nothing has changed.
int PlayAnalysisPlayerLabelClick(int k) {
  if (k < 1 || k > 6) return -1;
  Game.BallCarrierSlot = k;
  Game.BallCarrier = PlayAnalysisOffensePlayer(k);
  const std::string label = Formations.OffenseSlotPositions[k][OffenseTable()];
  PlayAnalysisDisplayGrid();
  return label == "RB" || label == "QB" ? 0 : 1;
}

// ---- Wide and blocking marks ----

void PlayAnalysisRbWideClick(int k) {
  if (k < 1 || k > 2 || !ValidTeam(League.SlotTeamNumber[OffenseSlot])) return;
  // Backfield set 1 is given up for set 0 before a back's split is changed. This goes through the
  // normal backfield click, so the other state that depends on the set follows.
  if (Game.BackfieldSet == 1) PlayAnalysisBackfieldClick(0, PlayAnalysisCurrentBackfieldFacts());
  // This rewrites every wide-player entry, so it must come before the branch that clears entry k;
  // run afterwards, it would put the player back.
  NoteWidePlayers();
  if (Game.RbWideFlags[k] == 1) {
    Game.RbWideFlags[k] = 0;
    Game.RbWidePlayers[k] = 0;
    B().BlockerShown[k] = true;
  } else {
    Game.RbWideFlags[k] = 1;
  }
  // Splitting wide and staying in to block exclude each other, so any change of the split drops
  // the block. PlayAnalysisBlockerClick does the reverse.
  Game.ExtraPassBlockerOn[OffenseSlot][k] = 0;
  PlayAnalysisDisplayGrid();
}

void PlayAnalysisTeWideClick(int k) {
  if (k < 1 || k > 3 || !ValidTeam(League.SlotTeamNumber[OffenseSlot])) return;
  NoteWidePlayers();
  Game.TeWideFlags[k] = Game.TeWideFlags[k] == 1 ? 0 : 1;
  Game.ExtraPassBlockerOn[OffenseSlot][k + 2] = 0;
  // The flag changes in any case, but the grid is redrawn only when the formation has a k-th tight
  // end.
  if (Formations.OffenseFormationTightEnds[OffenseTable()] >= k) PlayAnalysisDisplayGrid();
}

void PlayAnalysisBlockerClick(int k) {
  if (k < 1 || k > 5 || !ValidTeam(League.SlotTeamNumber[OffenseSlot])) return;
  int32_t& on = Game.ExtraPassBlockerOn[OffenseSlot][k];
  if (on == 1) {
    on = 0;
  } else {
    on = 1;
    // A player kept in to block is no longer split wide.
    if (k > Formations.OffenseFormationBacks[OffenseTable()]) {
      // Marks from 3 up belong to tight ends: mark 3 clears TeWideFlags[1]. With a single back,
      // mark 2 lies beyond the backs but names no tight end, so no flag is touched.
      if (k >= 3) Game.TeWideFlags[k - 2] = 0;
    } else {
      Game.RbWideFlags[k] = 0;
    }
  }
  PlayAnalysisDisplayGrid();
}

// ---- Defence ----

void PlayAnalysisDefenseFormationClick(int row) {
  if (row < 0 || row >= DefenseFormationCount) return;
  Game.DefenseFormation = row + 1;
  B().HighlightedCall = 0;
  PlayAnalysisSetGameBoardDefense();
  // Empty KeyRows mean that PlayAnalysisSetGameBoardOffense has not yet filled the lists. The
  // defence board is built by now, but there is no selection to reset, and the grid is not
  // refreshed.
  if (B().KeyRows.empty()) return;
  B().KeyRow = 0;
  B().DoubledSelected[0] = true;
  for (int k = 1; k <= 5; ++k) B().DoubledSelected[k] = false;
  Game.KeyedRunner = 0;
  for (int k = 1; k <= 5; ++k) Game.DoubledReceivers[k] = 0;
  // The number of backs decides what may be chosen. With 5 or more, doubling is open, keying is
  // closed and a RUN call falls back to BASIC; with 3 or fewer it is the other way round and PASS
  // falls back. With 4, both lists are open and the call stands.
  const int backs = PlayAnalysisDefenseBacks();
  if (backs >= 5) {
    B().KeyEnabled = false;
    B().DoubledEnabled = true;
    if (Game.DefensiveCall == "RUN" || Game.DefensiveCall == "GOALLINE") Game.DefensiveCall = "BASIC";
  } else if (backs <= 3) {
    B().KeyEnabled = true;
    B().DoubledEnabled = false;
    if (Game.DefensiveCall == "PASS" || Game.DefensiveCall == "PREVENT") Game.DefensiveCall = "BASIC";
  } else {
    B().KeyEnabled = B().DoubledEnabled = true;
  }
  PlayAnalysisDisplayGrid();
}

void PlayAnalysisSetGameBoardDefense() {
  if (Game.DefenseFormation < 1) Game.DefenseFormation = 1;
  // Called for more than its result: it also sets Game.FormationTableIndex, which the spy list
  // below reads.
  const int backs = PlayAnalysisDefenseBacks();
  if (Game.DefensiveCall.empty()) Game.DefensiveCall = "BASIC";
  static const char* const calls[] = {"BASIC", "RUN", "PASS", "PREVENT", "GOALLINE"};
  for (int k = 0; k < 5; ++k)
    if (Game.DefensiveCall == calls[k]) B().HighlightedCall = k;
  if (backs > 4) {
    Game.KeyedRunner = 0;
    B().KeyEnabled = false;
  }
  if (backs <= 3) {
    for (int k = 1; k <= 5; ++k) Game.DoubledReceivers[k] = 0;
    B().DoubledEnabled = false;
  }
  // The match-ups pair players of both sides, so they wait until both slots hold a team.
  if (ValidTeam(League.SlotTeamNumber[OffenseSlot]) && ValidTeam(League.SlotTeamNumber[DefenseSlot]))
    AssignCoverageMatchups();
  PlayAnalysisResetCoverDeepLabels();
  PlayAnalysisBuildBlitzList();
  // Runs after the match-ups and the blitz list, so the selections reflect whatever those steps
  // changed.
  SelectionsFollowState();
  if (Game.FreeSafetyFormationSlot == 0) Game.RunSupportOn = 0;
  // The spy list: every defender behind the line who is no lineman or back.
  PlayAnalysisBoardState& b = B();
  b.SpyRows = {"None"};
  // SpyPlayers runs parallel to SpyRows, with player 0 behind "None". PlayAnalysisSpyListClick
  // uses the row as an index here, so every push to one needs a push to the other.
  b.SpyPlayers = {0};
  b.SpyRow = 0;
  const int f = Game.FormationTableIndex;
  const int team = League.SlotTeamNumber[DefenseSlot];
  // The first slot behind the line: 4 linemen give slot 5. Slots count from 1.
  const int first = std::max(1, Formations.DefenseFormationLinemen[f] + 1);
  for (int k = first; k <= LineupSlotCount && ValidTeam(team); ++k) {
    const int p = League.DefenseLineups[DefenseSlot][Game.DefenseFormation][k];
    if (p < 1) continue;
    const std::string position = RTrim(League.SlotPlayerIds[DefenseSlot][p].DefensePosition);
    // This goes by the player's own position, not the label of his slot, so a cornerback lined up
    // as a linebacker is still left out.
    if (position == "DE" || position == "DT" || position == "DL" || position == "CB" || position == "S" ||
        position == "DB")
      continue;
    b.SpyRows.push_back(position + " " + Trim(League.SlotPlayerIds[DefenseSlot][p].ShortName));
    b.SpyPlayers.push_back(p);
    // The row just added is the last one, hence size - 1. If the current spy is not listed, "None"
    // is shown, but Game.QbSpy keeps its value.
    if (Game.QbSpy[DefenseSlot] == p) b.SpyRow = static_cast<int>(b.SpyPlayers.size()) - 1;
  }
}

std::vector<std::string> PlayAnalysisCallTips(int backs) {
  // The tips follow the order RUN, PASS, PREVENT, GOALLINE and have none for BASIC, so each sits
  // one place below its call's HighlightedCall number. The tests below overwrite single tips: 3
  // backs change PASS and PREVENT, 6 backs change RUN and GOALLINE.
  std::vector<std::string> tips = {" Anticipate a Run. ", " Anticipate a Pass. ", " Attempt to Prevent Long Plays. ",
                                   " Play Close To Line To Stop Short Yardage Plays. "};
  if (backs < 4) tips[2] = " Not Available With Fewer Than 4 Defensive Backs. ";
  if (backs > 4) tips[3] = " Not Available With 5 Or More Defensive Backs. ";
  if (backs <= 2) tips[1] = " Not Available With Fewer Than 3 Defensive Backs. ";
  if (backs == 3) tips[1] = " Anticipate a Pass. Less Effective With Only 3 Defensive Backs! ";
  if (backs == 5) tips[0] = " Anticipate a Run. Less Effective With 5 Defensive Backs! ";
  if (backs > 5) tips[0] = " Not Available With 6 Or More Defensive Backs. ";
  return tips;
}

void PlayAnalysisBuildBlitzList() {
  PlayAnalysisBoardState& b = B();
  b.BlitzRows.clear();
  b.BlitzRowEntries.clear();
  if (Game.DefenseFormation < 1 || Game.DefenseFormation > DefenseFormationCount) {
    const int team = League.SlotTeamNumber[DefenseSlot];
    // Without a usable formation the team's base formation is taken, and a base of 0 becomes 1.
    // The cast gives std::max two arguments of the same type.
    Game.DefenseFormation = ValidTeam(team) ? std::max(1, static_cast<int>(League.GamePlans[team].BaseDefenseFormation)) : 1;
  }
  PlayAnalysisClearBlitzers();
  PlayAnalysisDefenseBacks();  // sets FormationTableIndex
  const int f = Game.FormationTableIndex;
  const int first = Formations.DefenseFormationLinemen[f] + 1;
  Game.PlayCallPanels.FirstBlitzListSlot = first;
  int entry = 0;
  for (int k = first; k <= LineupSlotCount; ++k) {
    // Entries number the slots behind the line from 1, so with 4 linemen slot 5 is entry 1. Nine
    // entries are the most that are filled.
    if (++entry > 9) break;
    const int p = League.DefenseLineups[DefenseSlot][Game.DefenseFormation][k];
    // Stored before the slot can be skipped, so entry numbers keep their gaps. BlitzRowEntries
    // then maps a visible row to its entry: if entry 2 is skipped, row 1 leads to entry 3.
    Game.BlitzListPlayers[entry] = p;
    const std::string label = k == Game.FreeSafetyFormationSlot ? "FS" : Formations.DefenseSlotPositions[k][f];
    if (LineLabel(label) || p < 1) continue;
    PlayAnalysisBlitzer blitzer;
    blitzer.Label = label;
    blitzer.LastName = League.PlayerLastNames[DefenseSlot][p];
    blitzer.PassRush = League.SlotPlayerRatings[DefenseSlot][p].PassRush;
    blitzer.Blitzes = Game.PlayerBlitzCount[DefenseSlot][p];
    blitzer.DefensiveSnaps = League.SlotPlayerTraits[DefenseSlot][p].PlaysOnDefense[1];
    b.BlitzRows.push_back(PlayAnalysisBlitzRow(blitzer, false));
    b.BlitzRowEntries.push_back(entry);
  }
  // A new list starts with no blitzer; the entries keep their defenders.
  Game.BlitzerCount = 0;
  Game.BlitzListSelected.Fill(0);
  Game.BlitzFlags.Fill(0);
}

bool PlayAnalysisBlitzListClick(int row) {
  PlayAnalysisBoardState& b = B();
  if (row < 0 || row >= static_cast<int>(b.BlitzRowEntries.size())) return false;
  // The row is translated to its entry first, because the marks and players are kept by entry.
  // BlitzFlags, in contrast, is indexed by player number.
  const int e = b.BlitzRowEntries[static_cast<size_t>(row)];
  const int p = Game.BlitzListPlayers[e];
  if (Game.BlitzListSelected[e] == 1) {
    Game.BlitzListSelected[e] = 0;
    Game.BlitzerCount -= 1;
    if (p >= 1) Game.BlitzFlags[p] = 0;
  } else {
    if (Game.BlitzDisguiseOption == 2) Game.BlitzDisguiseOption = 0;
    Game.BlitzListSelected[e] = 1;
    Game.BlitzerCount += 1;
    if (p >= 1) Game.BlitzFlags[p] = 1;
  }
  if (Game.BlitzerCount > 0 && Game.BlitzDisguiseOption == 2) Game.BlitzDisguiseOption = 0;
  Game.CoverDeepRemainder = 0;
  // The changed blitz alters who is free to cover, so the match-ups are redone before the lists
  // and deep labels are brought up to date.
  AssignCoverageMatchups();
  ClassifyDefenderPosition();
  SelectionsFollowState();
  PlayAnalysisResetCoverDeepLabels();
  PlayAnalysisDisplayGrid();
  return true;
}

void PlayAnalysisSpyListClick(int row) {
  const PlayAnalysisBoardState& b = B();
  if (row < 0 || row >= static_cast<int>(b.SpyPlayers.size())) return;
  B().SpyRow = row;
  // Row 0 stores player 0, which clears the spy.
  Game.QbSpy[DefenseSlot] = b.SpyPlayers[static_cast<size_t>(row)];
  AssignCoverageMatchups();
  ComputeCoverageCushion();
  PlayAnalysisDisplayGrid();
}

// ---- Coverage match-ups ----

namespace {

int Receiver(int k) { return PlayAnalysisOffensePlayer(k); }

void AfterCoverChange() {
  Game.CoverDeepRemainder = 0;
  // The carrier is kept aside across the match-up routines and put back before the redraw, so a
  // coverage change leaves the user's chosen ball carrier in place.
  const int carrier = Game.BallCarrier;
  AssignCoverageMatchups();
  PlayAnalysisResetCoverDeepLabels();
  ComputeCoverageCushion();
  Game.BallCarrier = carrier;
  PlayAnalysisDisplayGrid();
}

}  // namespace

bool PlayAnalysisCoverPrefClick(int k, int row) {
  const int p = Receiver(k);
  if (k < 1 || k > 5 || row < 0 || row > 7 || p < 1) return false;
  // Stored counting from 1, so row 2 becomes preference 3, the value PlayAnalysisCoverDeepLimits
  // treats as "vs Worst CB".
  Game.ReceiverCoverPreference[OffenseSlot][p] = row + 1;
  AfterCoverChange();
  return true;
}

bool PlayAnalysisCustomDepthClick(int k, int row) {
  const int p = Receiver(k);
  if (k < 1 || k > 5 || row < 0 || row > 2 || p < 1) return false;
  // The depth turns to CUSTOM only under coverage row 3, but the player's own setting is stored
  // under any coverage. Unlike the preference, it is stored as the row itself, 0 to 2.
  if (B().CoverageRow == 3) Game.CoverageDepth = "CUSTOM";
  Game.PlayerCoverageSetting[OffenseSlot][p] = row;
  AfterCoverChange();
  return true;
}

void PlayAnalysisResetCoverCommand() {
  for (int k = 1; k <= 5; ++k) {
    const int p = Receiver(k);
    // A value outside 1 to 6 means no preference, so PlayAnalysisManMatchClick will have the
    // preferences worked out again.
    if (p >= 1) Game.ReceiverCoverPreference[OffenseSlot][p] = -1;
  }
  const int team = League.SlotTeamNumber[DefenseSlot];
  const int f = Game.DefenseFormation;
  if (ValidTeam(team) && f >= 1 && f <= DefenseFormationCount) {
    // Must precede the next line, because this call sets the table index read there.
    const int backs = PlayAnalysisDefenseBacks();
    const int t = Game.FormationTableIndex;
    // The defending team's plan changes: a locked coach asks for his password first.
    League.CurrentTeamSlot = DefenseSlot;
    CoachPasswordGate([&] {
      // The default free safety is the fourth back: 4 linemen and 3 linebackers give slot 4 + 3 +
      // 4 = 11. With 3 backs or fewer there is no such slot, and 0 is stored.
      League.GamePlans[team].FreeSafetySlots[f] =
          backs > 3 ? static_cast<uint8_t>(Formations.DefenseFormationLinemen[t] + Formations.DefenseFormationLinebackers[t] + 4)
                    : 0;
    });
  }
  // The blitz marks and count go with the flags, so the list never shows a blitzer who is not.
  PlayAnalysisClearBlitzers();
  Game.RunSupportOn = 0;
  Game.CoverDeepRemainder = 0;
  AssignCoverageMatchups();
  PlayAnalysisDisplayGrid();
}

void PlayAnalysisSwapClick() {
  int& swap = Game.CoverageSwap[DefenseSlot];
  swap = swap == 1 ? 0 : 1;
  AssignCoverageMatchups();
  // Rebuilding the defence board also rebuilds the blitz list, so a swap clears any blitzers
  // already chosen.
  PlayAnalysisSetGameBoardDefense();
  PlayAnalysisDisplayGrid();
}

void PlayAnalysisRotateClick(bool on) {
  Game.RotateCoverageOnBlitz[DefenseSlot] = on ? 1 : 0;
  AssignCoverageMatchups();
  SelectionsFollowState();
}

void PlayAnalysisRunSupportClick() {
  Game.RunSupportOn = Game.RunSupportOn == 1 ? 0 : 1;
  AssignCoverageMatchups();
  ClassifyDefenderPosition();
  SelectionsFollowState();
  PlayAnalysisDisplayGrid();
}

void PlayAnalysisBuildFreeSafetyList() {
  PlayAnalysisBoardState& b = B();
  b.FreeSafetyRows.clear();
  b.FreeSafetyRowSlots.clear();
  // The list is left empty, disabled and without a selection before the checks, so an early return
  // shows no slots from another formation.
  b.FreeSafetyRow = -1;
  b.FreeSafetyEnabled = false;
  const int f = Game.DefenseFormation;
  if (!ValidTeam(League.SlotTeamNumber[DefenseSlot]) || f < 1 || f > DefenseFormationCount) return;
  const int backs = PlayAnalysisDefenseBacks();
  const int t = Game.FormationTableIndex;
  const int first = Formations.DefenseFormationLinemen[t] + Formations.DefenseFormationLinebackers[t] + 1;
  for (int s = std::max(1, first); s <= LineupSlotCount; ++s) {
    const int d = League.DefenseLineups[DefenseSlot][f][s];
    std::string label = Trim(Formations.DefenseSlotPositions[s][t]);
    // One-letter labels are padded on the left, so "S" becomes " S" and the names start in the
    // same column.
    if (label.size() < 2) label = std::string(2 - label.size(), ' ') + label;
    const std::string name = d >= 1 ? Trim(League.PlayerFirstNames[DefenseSlot][d]) + " " +
                                          Trim(League.PlayerLastNames[DefenseSlot][d])
                                    : " ";
    b.FreeSafetyRows.push_back(label + " " + name);
    b.FreeSafetyRowSlots.push_back(s);
    if (s == Game.FreeSafetyFormationSlot) b.FreeSafetyRow = static_cast<int>(b.FreeSafetyRows.size()) - 1;
  }
  // The backs are listed in any case, but a choice needs at least 4 of them;
  // PlayAnalysisFreeSafetyClick refuses while this is false.
  b.FreeSafetyEnabled = backs > 3;
}

bool PlayAnalysisFreeSafetyClick(int row) {
  const PlayAnalysisBoardState& b = B();
  const int team = League.SlotTeamNumber[DefenseSlot];
  const int f = Game.DefenseFormation;
  if (!ValidTeam(team) || f < 1 || f > DefenseFormationCount || !b.FreeSafetyEnabled || row < 0 ||
      row >= static_cast<int>(b.FreeSafetyRowSlots.size()))
    return false;
  const int slot = b.FreeSafetyRowSlots[static_cast<size_t>(row)];
  // The defending team's plan changes: a locked coach asks for his password first.
  League.CurrentTeamSlot = DefenseSlot;
  // Set only inside the gated function, so it tells the caller whether the plan was really
  // written. The steps after the gate run either way.
  bool changed = false;
  CoachPasswordGate([&] {
    League.GamePlans[team].FreeSafetySlots[f] = static_cast<uint8_t>(slot);
    changed = true;
  });
  // The match-ups come before the list is rebuilt, because the list selects
  // Game.FreeSafetyFormationSlot rather than the row clicked.
  AssignCoverageMatchups();
  PlayAnalysisBuildFreeSafetyList();
  PlayAnalysisDisplayGrid();
  return changed;
}

std::string PlayAnalysisReceiverText(const std::string& slotLabel, const std::string& lastName, int receivingRating,
                                     int catches, int receivingYards, int doubledPercent) {
  const std::string rating = receivingRating > 10 ? "10+" : std::to_string(receivingRating);
  char average[32];
  // The cast keeps the fraction: 50 yards on 4 catches show 12.5, not 12. No catches give 0.0
  // instead of a division by zero.
  std::snprintf(average, sizeof average, "%.1f", catches > 0 ? static_cast<double>(receivingYards) / catches : 0.0);
  return Trim(slotLabel) + "   " + Trim(lastName) + "   " + rating + "\n" + "Avg " + average + "  Dbl " +
         std::to_string(doubledPercent) + "%";
}

std::vector<std::string> PlayAnalysisReceiverTexts() {
  std::vector<std::string> texts;
  const int table = OffenseTable();
  for (int k = 1; k <= 5; ++k) {
    const int p = Receiver(k);
    if (p < 1) {
      texts.push_back("");
      continue;
    }
    const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][OffenseSlot][p];
    texts.push_back(PlayAnalysisReceiverText(Formations.OffenseSlotPositions[k][table], League.PlayerLastNames[OffenseSlot][p],
                                             League.SlotPlayerRatings[OffenseSlot][p].ReceivingRating, real.Receptions,
                                             real.ReceivingYards, League.DoubleCoveredPercent[OffenseSlot][p]));
  }
  return texts;
}

PlayAnalysisDeepLimits PlayAnalysisCoverDeepLimits(int backs, int linemen, int receivers, int tightEnds,
                                                   int blitzingBacks,
                                                   const std::vector<PlayAnalysisReceiverSlot>& receiverSlots) {
  // "vs Worst CB": a tight end so marked frees a back, a back not so marked takes one.
  constexpr int WorstCorner = 3;
  PlayAnalysisDeepLimits l;
  // DbLimit leaves tight ends out of account and can fall below 0. With 4 backs, 2 receivers, no
  // blitzing back and 4 linemen it is 2, which the cap for 4 linemen leaves alone; with 5 linemen
  // it would be 1.
  l.DbLimit = backs - receivers - blitzingBacks;
  if (linemen == 5) l.DbLimit -= 1;
  if (linemen == 6) l.DbLimit -= 2;
  if (linemen == 4) l.DbLimit = std::min(l.DbLimit, 2);
  int limit = backs - receivers - tightEnds - blitzingBacks;
  for (const PlayAnalysisReceiverSlot& r : receiverSlots) {
    const std::string label = Trim(r.Label);
    // Tight ends were all subtracted above, so one marked for the worst corner is added back.
    // Running backs were not, so one without that mark is taken off here. With 4 backs, 2
    // receivers and 1 tight end the limit starts at 1; marking the tight end makes it 2, and an
    // unmarked RB brings it back to 1.
    if (label == "TE" && r.Preference == WorstCorner) ++limit;
    if (label == "RB" && r.Preference != WorstCorner) --limit;
  }
  if (linemen == 5) limit -= 1;
  if (linemen == 6) limit -= 2;
  if (linemen == 4 && backs == 5) limit = std::min(limit, 2);
  // Raised to 0 only after all the adjustments. Doing it earlier would let a later addition start
  // from too high a number.
  l.BackLimit = std::max(limit, 0);
  return l;
}

bool PlayAnalysisCoverDeepClick(int k) {
  if (k < 0 || k > 3) return false;
  if (Game.CoverDeepChoice == k) {
    Beep();
    return false;
  }
  // Called for its effect on Game.FormationTableIndex, read on the next line; the result is not
  // needed.
  PlayAnalysisDefenseBacks();
  const int t = Game.FormationTableIndex;
  const int f = Game.DefenseFormation;
  const int linemen = Formations.DefenseFormationLinemen[t];
  const int first = linemen + Formations.DefenseFormationLinebackers[t] + 1;
  Game.BlitzingBackCount = 0;
  if (f >= 1 && f <= DefenseFormationCount)
    for (int s = std::max(1, first); s <= LineupSlotCount; ++s) {
      const int d = League.DefenseLineups[DefenseSlot][f][s];
      if (d >= 1 && d <= RosterSize && Game.BlitzFlags[d] == 1) ++Game.BlitzingBackCount;
    }
  const int o = OffenseTable();
  std::vector<PlayAnalysisReceiverSlot> slots;
  for (int r = 1; r <= 5; ++r) {
    const int p = Receiver(r);
    // An empty slot still passes its label, with preference -1, so an RB slot without a player
    // counts as one that takes a back.
    slots.push_back({Formations.OffenseSlotPositions[r][o], p >= 1 ? Game.ReceiverCoverPreference[OffenseSlot][p] : -1});
  }
  const PlayAnalysisDeepLimits l =
      PlayAnalysisCoverDeepLimits(Formations.DefenseFormationBacks[t], linemen, Formations.OffenseFormationReceivers[o],
                                  Formations.OffenseFormationTightEnds[o], Game.BlitzingBackCount, slots);
  Game.CoverDeepDbLimit = l.DbLimit;
  Game.CoverDeepBackLimit = l.BackLimit;
  Game.RunSupportOn = 0;
  // What remains of the limit after the choice: a limit of 2 with 1 deep back chosen leaves 1. The
  // other coverage handlers put this back to 0.
  Game.CoverDeepRemainder = l.BackLimit - k;
  Game.CoverDeepChoice = k;
  // The match-ups keep the user's count of deep backs rather than counting the free ones.
  Game.ChosenDoubleCoverageDbs = k;
  // The match-ups recount the blitzers and both limits by their own rules.
  AssignCoverageMatchups();
  PlayAnalysisDisplayGrid();
  return true;
}

std::vector<std::string> PlayAnalysisCoverRows() {
  std::vector<std::string> rows;
  if (!ValidTeam(League.SlotTeamNumber[OffenseSlot]) || !ValidTeam(League.SlotTeamNumber[DefenseSlot])) return rows;
  // The match-ups are worked out afresh, so the rows do not depend on an earlier handler having
  // done so.
  AssignCoverageMatchups();
  for (int k = 1; k <= 5; ++k) {
    const int p = Receiver(k);
    // Empty slots are left out, so a row number here need not equal the receiver's slot; the text
    // lists keep a blank entry instead.
    if (p < 1) continue;
    const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][OffenseSlot][p];
    const int c = Game.CoveringDefender[p];
    PlayAnalysisCoverMan man;
    std::string coverName;
    // A receiver with no valid defender keeps a default cover man and an empty name but still gets
    // his row.
    if (c >= 1 && c <= RosterSize) {
      man.Defender = c;
      man.PassDefense = League.SlotPlayerRatings[DefenseSlot][c].PassDefense;
      man.DefensePosition = League.SlotPlayerIds[DefenseSlot][c].DefensePosition;
      coverName = League.SlotPlayerIds[DefenseSlot][c].ShortName;
    }
    rows.push_back(PlayAnalysisCoverRow(League.SlotPlayerIds[OffenseSlot][p].ShortName, real.Receptions,
                                        real.ReceivingYards, &man, coverName));
  }
  return rows;
}

std::vector<std::string> PlayAnalysisMatchupTexts() {
  std::vector<std::string> texts;
  const int table = OffenseTable();
  const int f = Game.FormationTableIndex;
  for (int k = 1; k <= 5; ++k) {
    const int p = Receiver(k);
    if (p < 1) {
      texts.push_back("");
      continue;
    }
    // Reads the match-ups as they stand, without working them out again, so the texts are only as
    // current as the last AssignCoverageMatchups.
    const int c = Game.CoveringDefender[p];
    PlayAnalysisCoverMan man;
    if (c >= 1 && c <= RosterSize) {
      man.Defender = c;
      man.Blitzing = Game.BlitzFlags[c] == 1;
      man.LastName = League.PlayerLastNames[DefenseSlot][c];
      man.DefensePosition = League.SlotPlayerIds[DefenseSlot][c].DefensePosition;
      man.PassDefense = League.SlotPlayerRatings[DefenseSlot][c].PassDefense;
      // The cover man's label is found by looking for him in the lineup. The lineup is indexed by
      // the chosen formation, the labels by FormationTableIndex, which can differ when a plan
      // reassigns formations.
      for (int s = 1; s <= LineupSlotCount; ++s)
        if (League.DefenseLineups[DefenseSlot][Game.DefenseFormation][s] == c) man.SlotLabel = Formations.DefenseSlotPositions[s][f];
    }
    (void)table;
    texts.push_back(PlayAnalysisCoverManText(man, League.SlotPlayerRatings[OffenseSlot][p].ReceivingRating,
                                             League.SlotPlayerIds[OffenseSlot][p].OffensePosition));
  }
  return texts;
}

// Names the defensive backs left with no receiver. A slot labelled S, CB or DB drops out when it
// is empty, when its man blitzes, when he is the free safety giving run support, or when he covers
// one of the five receivers.
std::string PlayAnalysisZoneBacksLine() {
  std::vector<std::string> names;
  const int f = Game.FormationTableIndex;
  for (int s = 1; s <= LineupSlotCount; ++s) {
    const std::string label = Trim(Formations.DefenseSlotPositions[s][f]);
    if (label != "S" && label != "CB" && label != "DB") continue;
    const int d = League.DefenseLineups[DefenseSlot][Game.DefenseFormation][s];
    if (d < 1 || Game.BlitzFlags[d] == 1) continue;
    if (Game.RunSupportOn == 1 && s == Game.FreeSafetyFormationSlot) continue;
    bool covers = false;
    for (int k = 1; k <= 5; ++k) {
      const int p = Receiver(k);
      // The test on p comes first, so an empty receiver slot is never used as an index into
      // CoveringDefender.
      if (p >= 1 && Game.CoveringDefender[p] == d) covers = true;
    }
    if (!covers) names.push_back(League.PlayerLastNames[DefenseSlot][d]);
  }
  return PlayAnalysisZoneBacksText(names);
}

}  // namespace gv
