/*
 * Turns dashboard clicks into changes of the league's files and rebuilds the grid from those files
 * afterwards. A batch walks the team numbers, skips those not in use, loads a team into slot 1,
 * changes its records in memory and saves before the next load takes the slot over. Changes that
 * span several files, such as a general manager's kind in the team files and the draft log, run
 * inside one joint save so that they hold together. League, Session, RosterTally and GmDashboard
 * are shared globals, so the current slot, the session flag and the reduction target are set just
 * before the calls that depend on them.
 */
#include "draft/GeneralManagerDashboard.h"

#include <functional>
#include <string>

#include "draft/AgentPool.h"
#include "draft/DraftSettings.h"
#include "league/DataTree.h"
#include "engine/lineups/GameDayRoster.h"
#include "league/ChangeSaves.h"
#include "league/CoachFiles.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "leaguetools/LeagueTools.h"
#include "leaguetools/LegacyRoll.h"
#include "platform/Journal.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/GamePlanDefaults.h"
#include "engine/lineups/LineupServices.h"
#include "platform/Dice.h"

namespace gv {

GmDashboardState GmDashboard;

namespace {

// Stored in PlayerIdentity.Active, where 0 means active.
constexpr int InactiveStatus = 99;
// One below the smallest limit the list offers: index 1 is 14 + 1 = 15 players and index 86 is
// 100.
constexpr int LowestActiveLimit = 14;
// One below the smallest full limit: index 1 is 19 + 1 = 20 players and index 81 is 100.
constexpr int LowestFullLimit = 19;
// Row 0 holds the headings and row 1 is a thin spacer, so the teams begin at row 2.
constexpr int FirstTeamRow = 2;


// Membership rests on the record's TeamNumber alone, so changing that number is what takes a
// player off the team.
bool RosterPlayer(int t, int p) { return League.SlotPlayerIds[1][p].TeamNumber == t; }

void Say(const std::string& text) { ShowMessage(text, text, MsgButtons::Ok); }

// Sets the schedule's coach letter of team t (every team when t is 0) in every game it plays.
bool SetScheduleCoachLetters(int t, const std::string& letter) {
  LoadSchedule();
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    // The two sides are tested separately: when t is 5, a game of team 5 at team 8 changes the
    // visitor's letter and leaves the home letter alone.
    if (t == 0 || g.VisitorTeam == t) g.VisitorCoach = letter;
    if (t == 0 || g.HomeTeam == t) g.HomeCoach = letter;
  }
  return SaveSchedule();
}

// Runs the saves of one dashboard change as one save: the saves inside tell nothing
// themselves; a failure leaves the teams, the schedule and the draft log as they were, and
// one message names the file and why. Memory then follows the files.
bool SaveDashboardChange(const std::function<bool()>& write) {
  if (SaveAsOneOrTell([&](std::string&) { return write(); },
                      {.lead = "The change was not saved: ",
                       .asBefore = "The teams, the schedule and the draft log are as they were.",
                       .whoseFiles = "The league's files",
                       .title = "File Not Saved",
                       .icon = MsgIcon::Exclamation,
                       .heldWarningSays = false}))
    return true;
  // Only the schedule and the draft log are read again here. The callers redraw the grid next,
  // which loads the league and its listed teams anew.
  LoadSchedule();
  LoadDraftLog();
  return false;
}

// Takes player p of the team in slot 1 off every lineup place, depth chart and role.
void ClearPlayerFromTeam(int p) {
  LeagueState& L = League;
  // Lineup places hold player numbers, so a place is emptied only where it names p. The depth
  // charts further down are indexed by player, so his whole entry is cleared.
  for (auto& formation : L.OffenseLineups[1])
    for (auto& place : formation)
      if (place == p) place = 0;
  for (auto& formation : L.DefenseLineups[1])
    for (auto& place : formation)
      if (place == p) place = 0;
  for (auto& v : L.DepthCharts[1][p]) v = 0;
  for (auto& v : L.DefenseDepthCharts[1][p]) v = 0;
  PlayerRatings& ratings = L.SlotPlayerRatings[1][p];
  for (auto& v : ratings.OffenseFormationPositions) v = 0;
  for (auto& v : ratings.DefenseFormationPositions) v = 0;
  ratings.OffenseFormation13Position = 0;
  ratings.DefenseFormation16Position = 0;
  PlayerUsage& usage = L.SlotPlayerUsage[1][p];
  usage.AvailabilityMarker = 0;
  // His range spans games 1 to 99 again, so a limit set by his old team does not stay on his
  // record.
  usage.FirstGameAvailable = 1;
  usage.LastGameAvailable = 99;
  PlayerIdentity& id = L.SlotPlayerIds[1][p];
  id.KickReturnerRole = id.PuntReturnerRole = id.PunterRole = id.PlaceKickerRole = id.KickoffRole = 0;
  PlayerTraits& traits = L.SlotPlayerTraits[1][p];
  traits.QbDepth() = traits.RbDepth() = traits.BlockingBackDepth() = traits.WrDepth() = traits.TeDepth() = 0;
  traits.DeDepth() = traits.DtDepth() = traits.IlbDepth() = traits.OlbDepth() = traits.CbDepth() = 0;
  traits.SafetyDepth() = 0;
  // The pool receives him as active, because ReduceRosterInSlotOne marks the slot's record 99 only
  // after the append.
  id.Active = 0;
}

// A value other than 0 or 1 matches only choice 0: with value 2, choices 1 and 2 both leave the
// team out.
bool Selected(int choice, int value) { return choice == 0 || (choice == 1 ? value == 1 : value == 0); }

}  // namespace

// Cuts team t in slot 1 to `target` players (0: the ordinary active limit); false when the pool
// could not be written (the tool's one save then stops and leaves every team and the pool as
// they were).
bool ReduceRosterInSlotOne(int t, int target) {
  LeagueState& L = League;
  // Old inactive marks are wiped before the selection, because a non-zero mark found after it
  // means the player is released.
  for (int p = 1; p <= RosterSize; ++p)
    if (RosterPlayer(t, p)) L.SlotPlayerIds[1][p].Active = 0;
  // The target reaches the selection through shared state and is set back to 0 right after it, so
  // that a later ordinary selection does not run under this cut's limit.
  RosterTally.RosterReductionTarget = target;
  L.CurrentTeamSlot = 1;
  SetGameDayActiveRoster();
  RosterTally.RosterReductionTarget = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    // Players kept have Active 0. If the selection marks 7 of 60 players, those 7 are released and
    // 53 stay.
    if (!RosterPlayer(t, p) || L.SlotPlayerIds[1][p].Active == 0) continue;
    ClearPlayerFromTeam(p);
    // The number changes before the record is built for the pool, so the pool's record already
    // carries the free agents' number.
    L.SlotPlayerIds[1][p].TeamNumber = AvailableAgentTeam;
    // The pool holds him before his team lets him go.
    if (AppendFreeAgent(SlotPlayerAsFreeAgent(1, p)) == 0) {
      // Only the team number is given back. The lineup places and roles cleared above stay cleared
      // in memory, so slot 1 must not be saved after a false result.
      L.SlotPlayerIds[1][p].TeamNumber = static_cast<uint8_t>(t);
      return false;
    }
    L.SlotPlayerIds[1][p].Active = InactiveStatus;
  }
  // The places and roles the released players held are filled by the players kept.
  L.CurrentTeamSlot = 1;
  CompleteTeamLineups();
  // Set again so that the caller finds slot 1 current whatever the completion left there.
  L.CurrentTeamSlot = 1;
  return true;
}

// The list is built once, on the first call. Its first number must stay LowestActiveLimit + 1,
// since the click and activation routines convert between index and limit by that offset.
const std::vector<std::string>& RosterLimitItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> v = {"No limit"};
    for (int n = 15; n <= 100; ++n) v.push_back(std::to_string(n) + " players");
    return v;
  }();
  return items;
}

// Tied to LowestFullLimit in the same way: the first number must stay one above it, or the index
// would name another limit than the one stored.
const std::vector<std::string>& RosterLimitFullItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> v = {"No Limit"};
    for (int n = 20; n <= 100; ++n) v.push_back(std::to_string(n) + " Players");
    return v;
  }();
  return items;
}

// The order carries meaning: the chosen index goes to Selected as its choice, so 1 must stay the
// computer's teams and 2 the human ones.
const std::vector<std::string>& ApplyRosterToolsItems() {
  static const std::vector<std::string> items = {"All Teams", "Computer GM Teams", "Human GM Teams"};
  return items;
}

// Keeps the same order as the roster list, but its index is tested against DashboardComputerCoach
// instead of ComputerGeneralManager.
const std::vector<std::string>& ApplyCoachingToolsItems() {
  static const std::vector<std::string> items = {"All Teams", "Computer Coached Teams", "Human Coached Teams"};
  return items;
}

// Every listed team passes through slot 1, so unsaved changes there are lost and the slot ends on
// the last team listed. Callers that change a team save it before they redraw.
void DisplayGeneralManagerDashboardTeams() {
  GmDashboardState& W = GmDashboard;
  // The teams are loaded only to be shown: their loads' draws leave the games' dice alone.
  const DrawFromPresentationScope display;
  LoadLeague();
  BuildActiveTeamNumbers();
  const int n = DraftRun.SharedTeamCount;
  GridData& g = W.Grid;
  // With 32 teams the grid has 34 rows, and the teams fill rows 2 to 33.
  g = GridData(FirstTeamRow + n, 7);
  g.FixedRows = 1;
  g.FixedCols = 0;
  const int widths[] = {1700, 2350, 1000, 720, 720, 1060, 1060};
  const char* headings[] = {" Team", " Coach", " Next", "Roster", "Active", "GM", "Coach"};
  for (int c = 0; c < 7; ++c) {
    g.SetColWidth(c, widths[c]);
    g.SetText(0, c, headings[c]);
  }
  g.SetRowHeight(1, 10);
  W.GridTeams.clear();
  for (int i = 1; i <= n; ++i) {
    const int t = DraftRun.ActiveTeamNumbers[i];
    // Kept in step with the rows, so grid row r belongs to GridTeams[r - 2]. The double-click
    // finds its team this way.
    W.GridTeams.push_back(t);
    Session.GameSessionActive = "N";
    LoadLeagueTeamIntoSlotOne(t);
    TallyTeamRoster();
    const TeamRecord& team = League.SlotTeam[1];
    const int row = FirstTeamRow + i - 1;
    g.SetText(row, 0, " " + PadField(League.TeamCityNames[t], 15));
    g.SetText(row, 1, " " + PadField(team.CoachName, 20));
    // The next game is the number of games played plus one: 5 wins, 3 losses and 1 tie show
    // "Game10".
    g.SetText(row, 2, "Game" + Str(static_cast<long long>(team.Wins) + team.Losses + team.Ties + 1));
    g.SetText(row, 3, std::to_string(RosterTally.PlayerListCount));
    g.SetText(row, 4, std::to_string(RosterTally.ActivePlayerCount[1]));
    // Any stored value other than 1 shows as "Human", here and in the coach column.
    g.SetText(row, 5, League.GamePlans[t].ComputerGeneralManager == 1 ? "Computer" : "Human");
    g.SetText(row, 6, League.GamePlans[t].DashboardComputerCoach == 1 ? "Computer" : "Human");
  }
}

void DashboardLoad() {
  // Only the load resets the two apply lists, so the user's choice in them survives later
  // activations.
  GmDashboard.ApplyRosterToolsIndex = 0;
  GmDashboard.ApplyCoachingToolsIndex = 0;
  DisplayGeneralManagerDashboardTeams();
}

void DashboardActivate() {
  GmDashboardState& W = GmDashboard;
  // The stored limits are shown as they are; only a choice of the user stores one.
  const int active = LeagueRules.RosterLimit;
  // A stored 53 gives index 53 - 14 = 39. A value of 14 or less, or above 100, falls back to index
  // 0, "No limit".
  W.RosterLimitIndex = active > LowestActiveLimit && active <= 100 ? active - LowestActiveLimit : 0;
  const int full = LeagueRules.RosterLimitFull;
  W.RosterLimitFullIndex = full > LowestFullLimit && full <= 100 ? full - LowestFullLimit : 0;
  // DepthChartsCheck, AUTOFILLCheck and DEFAULTCOACHCheck are not among the boxes cleared, so they
  // keep their state.
  W.ClearGameDayStatusCheck = W.ClearGamesAvailableCheck = W.ClearLineupsCheck = W.ClearDepthCheck = false;
  W.ACTIVECheck = W.USAGECheck = W.ReduceRostersToFULLimitCheck = W.SetAllRostersToLeagueLimitCheck = false;
  DisplayGeneralManagerDashboardTeams();
}

void DashboardRosterLimitClick(int index) {
  if (index < 0 || index >= static_cast<int>(RosterLimitItems().size())) return;
  GmDashboard.RosterLimitIndex = index;
  // Index 0 is stored as 14, which DashboardActivate reads back as "No limit". The range check
  // above keeps the sum at 100 or less, so the cast loses nothing.
  LeagueRules.RosterLimit = static_cast<uint8_t>(index + LowestActiveLimit);
  // A limit that could not be saved is told, and the list shows the file's limit again.
  if (!SaveLeagueRulesChange()) {
    const int active = LeagueRules.RosterLimit;
    GmDashboard.RosterLimitIndex = active > LowestActiveLimit && active <= 100 ? active - LowestActiveLimit : 0;
  }
}

void DashboardRosterLimitFullClick(int index) {
  if (index < 0 || index >= static_cast<int>(RosterLimitFullItems().size())) return;
  GmDashboard.RosterLimitFullIndex = index;
  // Here "No Limit" is stored as 0 and not as the offset 19; index 34 is stored as 53.
  LeagueRules.RosterLimitFull = static_cast<uint8_t>(index == 0 ? 0 : index + LowestFullLimit);
  // A limit that could not be saved is told, and the list shows the file's limit again.
  if (!SaveLeagueRulesChange()) {
    const int full = LeagueRules.RosterLimitFull;
    GmDashboard.RosterLimitFullIndex = full > LowestFullLimit && full <= 100 ? full - LowestFullLimit : 0;
  }
}

void DashboardGridDoubleClick(int row, int col) {
  GmDashboardState& W = GmDashboard;
  Session.GameSessionActive = "N";
  // Clicks on the headings, the spacer or below the last team end here, before a team is loaded.
  if (row < FirstTeamRow || row - FirstTeamRow >= static_cast<int>(W.GridTeams.size())) return;
  BusyPointerScope hourglass;
  const int t = W.GridTeams[static_cast<std::size_t>(row - FirstTeamRow)];
  LoadLeagueTeamIntoSlotOne(t);
  TeamGamePlan& plan = League.GamePlans[t];
  switch (col) {
    case 0:
      OpenWindowByName("ROSTERFORM");
      DisplayGeneralManagerDashboardTeams();
      break;
    case 5:
      // The log is read before the kind is set, since a later load would replace the new entry.
      LoadDraftLog();
      // Switches between 0 and 1; a kind above 1 is left as it is.
      if (plan.ComputerGeneralManager <= 1) plan.ComputerGeneralManager = plan.ComputerGeneralManager == 1 ? 0 : 1;
      DraftFields::DraftGmTypes(t) = plan.ComputerGeneralManager;
      (void)SaveDashboardChange([] { return SaveTeamFiles() && SaveDraftLog(); });
      DisplayGeneralManagerDashboardTeams();
      break;
    case 6: {
      if (plan.DashboardComputerCoach <= 1) plan.DashboardComputerCoach = plan.DashboardComputerCoach == 1 ? 0 : 1;
      // The schedule keeps its own letter for each side's coach, so it is saved together with the
      // team's plan or the two would disagree.
      const std::string letter = plan.DashboardComputerCoach == 1 ? "C" : "H";
      (void)SaveDashboardChange([&] { return SaveTeamFiles() && SetScheduleCoachLetters(t, letter); });
      DisplayGeneralManagerDashboardTeams();
      break;
    }
    default:
      break;
  }
}

void SetAllGeneralManagers(int index) {
  if (index != 1 && index != 2) return;
  const uint8_t value = index == 1 ? 1 : 0;
  // Read once before the loop: the loop gathers every team's entry in memory and the log is
  // written once at its end.
  LoadDraftLog();
  (void)SaveDashboardChange([&] {
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (!LeagueTeamInUse(t)) continue;
      LoadLeagueTeamIntoSlotOne(t);
      League.GamePlans[t].ComputerGeneralManager = value;
      DraftFields::DraftGmTypes(t) = value;
      // The team must be saved before the next load takes slot 1. Returning false ends the loop
      // and fails the joint save.
      if (!SaveTeamFiles()) return false;
    }
    return SaveDraftLog();
  });
  DisplayGeneralManagerDashboardTeams();
}

void SetAllCoaches(int index) {
  if (index != 1 && index != 2) return;
  const uint8_t value = index == 1 ? 1 : 0;
  (void)SaveDashboardChange([&] {
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (!LeagueTeamInUse(t)) continue;
      LoadLeagueTeamIntoSlotOne(t);
      League.GamePlans[t].DashboardComputerCoach = value;
      if (!SaveTeamFiles()) return false;
    }
    // Team 0 stands for every team, so the schedule is loaded and written once instead of once per
    // team.
    return SetScheduleCoachLetters(0, value == 1 ? "C" : "H");
  });
  DisplayGeneralManagerDashboardTeams();
}

void ExecuteRosterManagerTools() {
  GmDashboardState& W = GmDashboard;
  Session.GameSessionActive = "N";
  int guarded = 0;
  {
    BusyPointerScope hourglass;
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (!LeagueTeamInUse(t)) continue;
      LoadLeagueTeamIntoSlotOne(t);
      // Handed to the save at the end of the loop. Tools run in a fixed order and the last to set
      // it decides: with USAGECheck and ClearLineupsCheck both ticked it ends false.
      bool bulk = false;
      if (Selected(W.ApplyCoachingToolsIndex, League.GamePlans[t].DashboardComputerCoach)) {
        LoadLeagueTeamIntoSlotOne(t);
        if (W.ACTIVECheck) {
          SetTeamPlayersActive();
          bulk = true;
        }
        if (W.ClearGameDayStatusCheck) ClearTeamGameDayStatus(t);
        if (W.USAGECheck) {
          ResetTeamUsage(t);
          bulk = true;
        }
        if (W.ClearDepthCheck) {
          // Clearing comes before generating, so with both boxes ticked the team ends with default
          // charts and not with empty ones.
          ClearDepthCharts();
          bulk = true;
        }
        if (W.DepthChartsCheck) {
          GenerateDefaultDepthCharts();
          bulk = true;
        }
        // The lineup tools keep the save that writes the lineups into the player records.
        if (W.ClearLineupsCheck) {
          ClearLineups();
          bulk = false;
        }
        if (W.AUTOFILLCheck) {
          Session.GameSessionActive = "N";
          Session.GameType.clear();
          LoadLeagueTeamIntoSlotOne(t);
          BuildTeamLineups();
          AutofillTeamLineups();
          bulk = false;
        }
        if (W.ClearGamesAvailableCheck) ClearTeamGamesAvailable();
        if (W.DEFAULTCOACHCheck) {
          // A plan its coach guards with a password is left as it is.
          if (TeamPlanGuarded(t)) {
            // Guarded plans are only counted here, so that one message after the loop covers them
            // all.
            ++guarded;
          } else {
            League.CurrentTeamSlot = 1;
            ProgramComputerOffense();
            ProgramComputerDefense();
          }
        }
      }
      if (!SaveLeagueTeamInSlotOne(bulk)) break;
    }
    DisplayGeneralManagerDashboardTeams();
  }
  // Shown after the block above has ended, when the busy pointer's scope is over.
  if (guarded > 0)
    ShowMessage(std::to_string(guarded) + (guarded == 1 ? " game plan is" : " game plans are") +
                    " protected by a coach password and kept as it was.",
                "Protected Game Plans", MsgButtons::Ok, MsgIcon::Information);
  Say("Complete!");
}

void ExecuteRosterLimitTools() {
  GmDashboardState& W = GmDashboard;
  if (!W.ReduceRostersToFULLimitCheck && !W.SetAllRostersToLeagueLimitCheck) {
    Say(NoRosterToolsMessage);
    return;
  }
  // Only the reduction asks first, because it takes players off their teams; setting the active
  // marks moves nobody.
  if (W.ReduceRostersToFULLimitCheck &&
      ShowMessage(std::string(ReduceRostersQuestion) + "\r\n\r\nPlease confirm!", "Please Confirm!",
                  MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  bool saved = false;
  {
    BusyPointerScope hourglass;
    // Every team's cut players go to the pool and every team is saved as one save: a failure
    // leaves all the teams and the pool as they were, told once, and nothing is said complete.
    saved = SaveAsOneOrTell(
        [&](std::string&) {
          for (int t = 1; t <= MaxTeamNumber; ++t) {
            if (!LeagueTeamInUse(t)) continue;
            // Stays set while the teams are worked on and is cleared after the joint save, whether
            // that succeeded or failed.
            Session.ApplyingRosterTools = 1;
            // The team's game plan, which names its kind of general manager, comes with the load.
            Session.GameSessionActive = "N";
            LoadLeagueTeamIntoSlotOne(t);
            // The kind can be tested only after the load. A team left out is neither changed nor
            // saved.
            if (!Selected(W.ApplyRosterToolsIndex, League.GamePlans[t].ComputerGeneralManager)) continue;
            // The cut runs before the active selection, so the latter chooses among the players
            // kept. A full limit of 0 makes the cut go by the ordinary active limit.
            if (W.ReduceRostersToFULLimitCheck && !ReduceRosterInSlotOne(t, LeagueRules.RosterLimitFull)) return false;
            if (W.SetAllRostersToLeagueLimitCheck) {
              // All start as inactive, so whoever the selection does not pick stays at 99.
              for (int p = 1; p <= RosterSize; ++p)
                if (RosterPlayer(t, p)) League.SlotPlayerIds[1][p].Active = InactiveStatus;
              League.CurrentTeamSlot = 1;
              SetGameDayActiveRoster();
            }
            Session.GameSessionActive = "N";
            const bool teamSaved = SaveLeagueTeamInSlotOne(false);
            Session.GameSessionActive = "Y";
            if (!teamSaved) return false;
          }
          return true;
        },
        {.lead = "The roster tools were not applied: ",
         .asBefore = "No team was changed: the teams and the free agents are as they were.",
         .whoseFiles = "The files of the teams and the free agents",
         .title = "File Not Saved",
         .icon = MsgIcon::Exclamation});
    RosterTally.RosterReductionTarget = 0;
    Session.ApplyingRosterTools = 0;
    // The pool's files may have grown or been put back, so the agents in memory are marked as not
    // loaded.
    AgentPool.AgentsLoaded = "N";
    DisplayGeneralManagerDashboardTeams();
    Session.GameSessionActive = "N";
  }
  if (saved) Say("Complete!");
}

void DashboardLegacyLog(const std::string& fileName) { ShowLegacyLog(fileName); }

void DashboardDraftCommand() {
  Session.DraftFormLoading = 0;
  Session.DraftFirstPassDone = 0;
  OpenWindowByName("FBdraft");
  // Activation rebuilds the grid, since the draft may have changed the rosters it counts.
  DashboardActivate();
}

void DashboardRostersCommand() {
  OpenWindowByName("FbRosters2021");
  // The same refresh as after the draft; it also clears the boxes that activation resets.
  DashboardActivate();
}

}  // namespace gv
