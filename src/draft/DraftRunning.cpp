// The draft window's draft: opening and leaving, the team on the clock, picks by hand and by
// the computer general managers, the round-by-round run with its pauses, the player view,
// the reports and the removal of pool players.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "draft/DraftChoice.h"
#include "draft/DraftSettings.h"
#include "draft/DraftWindow.h"
#include "draft/GeneralManagerDashboard.h"
#include "draft/PlayerPlacement.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/ChangeSaves.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/WindowLook.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/Lineups.h"
#include "leaguetools/LeagueTools.h"
#include "platform/WindowOpener.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "players/PlayerWindowState.h"
#include "reports/CsvExport.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "roster/RosterWindow.h"

namespace gv {

namespace {

constexpr int DraftOpeningScreen = 5;
constexpr int32_t White = 0xFFFFFF;
constexpr int16_t ViewedRatingsMarker = 32033;
constexpr int PoolGridTwips = 13000;
constexpr int SeasonYearBase = 1850;
constexpr const char* NoMoreAgents = "There are no more available free agents!";

void Say(const std::string& text) { ShowMessage(text, text, MsgButtons::Ok); }

constexpr int LineupPlayers = 40;
constexpr uint8_t RebuildPendingMark = 123;

// The league's maximum roster, 0 when it sets none ("No Limit").
int MaximumRoster() {
  const int full = LeagueRules.RosterLimitFull;
  return full >= 20 && full < RosterSize ? full : 0;
}

// The players a team of slot `slot` may dress for a game.
int GameDayLimit(int slot) {
  const int limit = LeagueRules.RosterLimit;
  if (limit != 14) return limit;
  const int year = League.SlotTeam[slot].SeasonYear;
  return year < 1990 ? 45 : year <= 2002 ? 50 : 53;
}

// A finished draft leaves its teams ready to play, in their files. In a rolled league, whose
// rookie draft comes on top of whole rosters, a computer general manager whose roster the draft
// took past the league's maximum releases his weakest players to the pool, as the dashboard's
// reduction does. A team whose lineups the load rebuilt from its new roster is saved with them;
// one whose lineups nobody set gets the depth charts and lineups a computer general manager
// sets, whoever manages it; one with places or kicking roles left empty has them filled, the
// places its coach set staying. The user is told, once, of the teams left short of the players
// their lineups need, and in a rolled league of the rosters past what the league lets a team
// keep, with what to do.
void SetLineupsOfDraftedTeams() {
  std::vector<std::string> shortTeams, largeTeams;
  int largeLimit = 0;
  const int maximum = MaximumRoster();
  // Outside a game the team's save writes its lineups into its players' records.
  const std::string session = Session.GameSessionActive;
  Session.GameSessionActive = "N";
  bool released = false;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!LeagueTeamInUse(t)) continue;
    LoadLeagueTeamIntoSlotOne(t);
    const auto count = [t] {
      int players = 0;
      for (int p = 1; p <= RosterSize; ++p)
        if (League.SlotPlayerIds[1][p].TeamNumber == t) ++players;
      return players;
    };
    const int players = count();
    if (players < LineupPlayers) {
      shortTeams.push_back(Trim(League.TeamCityNames[t]) + " (" + std::to_string(players) + ")");
      continue;
    }
    const bool rolled = LeagueRules.LegacySeason > 0;
    const bool computer = League.GamePlans[t].ComputerGeneralManager == 1;
    const bool reduce = rolled && computer && maximum > 0 && players > maximum;
    const int kept = maximum > 0 ? maximum : GameDayLimit(1);
    if (rolled && !reduce && players > kept) {
      largeTeams.push_back(Trim(League.TeamCityNames[t]) + " (" + std::to_string(players) + ")");
      largeLimit = kept;
    }
    League.CurrentTeamSlot = 1;
    const bool rebuiltAtLoad = LineupsDifferFromRecords(1);
    if (!reduce && !CompleteTeamLineups() && !rebuiltAtLoad) continue;
    // The released players reach the pool in the same save as the team that lets them go.
    const bool saved = SaveAsOneOrTell(
        [&](std::string&) {
          if (reduce) {
            if (!ReduceRosterInSlotOne(t, maximum)) return false;
          }
          League.CurrentTeamSlot = 1;
          return SaveTeamFiles();
        },
        {.lead = "The lineups of " + Trim(League.TeamCityNames[t]) + " were not saved: ",
         .asBefore = "The team and the free agents are as they were.",
         .whoseFiles = "The files of the team and the free agents",
         .title = "File Not Saved",
         .icon = MsgIcon::Exclamation});
    if (!saved) break;
    released = released || (reduce && count() < players);
  }
  Session.GameSessionActive = session;
  if (released) AgentPool.AgentsLoaded = "N";
  const auto join = [](const std::vector<std::string>& teams) {
    std::string list;
    for (const std::string& team : teams) list += (list.empty() ? "" : ", ") + team;
    return list;
  };
  if (!shortTeams.empty())
    ShowMessage("These teams have fewer than " + std::to_string(LineupPlayers) +
                    " players, so their lineups are empty until their rosters are filled: " + join(shortTeams) + ".",
                "Lineups Not Set!", MsgButtons::Ok);
  if (largeTeams.empty()) return;
  if (maximum > 0) {
    ShowMessage("These teams have more than the " + std::to_string(largeLimit) +
                    " players the league lets a team keep: " + join(largeTeams) +
                    ". Release players in their roster windows, or use \"Reduce Rosters To MAX League Limit\" "
                    "on the Coach/GM dashboard.",
                "Roster Limit!", MsgButtons::Ok);
  } else {
    ShowMessage("These teams have more than the " + std::to_string(largeLimit) +
                    " players a team may dress for a game, and the league sets no maximum roster: " +
                    join(largeTeams) +
                    ". Choose a \"MAX Roster Limit\" on the Coach/GM dashboard: computer general managers then "
                    "keep to it after each rookie draft, and \"Reduce Rosters To MAX League Limit\" cuts the "
                    "others.",
                "Roster Limit!", MsgButtons::Ok);
  }
}

// A draft left before its end: a computer general manager's team its picks left to have its
// lineups rebuilt at its next load (one that holds the players its lineups need) is loaded and
// saved with them now, so that its files hold them for the games played before the draft goes on.
void SaveLineupsRebuiltAtLoad() {
  const std::string session = Session.GameSessionActive;
  Session.GameSessionActive = "N";
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!LeagueTeamInUse(t) || League.GamePlans[t].RebuildLineupsPending != RebuildPendingMark) continue;
    LoadLeagueTeamIntoSlotOne(t);
    League.CurrentTeamSlot = 1;
    if (!LineupsDifferFromRecords(1)) continue;
    if (!SaveTeamFiles()) break;  // the save has told the user which file failed
  }
  Session.GameSessionActive = session;
}

std::string Location(int team) {
  return team >= 1 && team <= MaxTeamNumber ? RTrim(League.TeamCityNames[team]) : std::string();
}

// No player chosen: no row highlighted and no name shown, together.
void ClearSelection() {
  DraftRun.SelectedPlayerSlot = 0;
  DraftWindow.PlayerFrameCaption.clear();
  DraftWindow.PositionLabel.clear();
  DraftWindow.Grid.Row = 0;
}

void ShowTeamInColours(int team) {
  DraftWindowState& W = DraftWindow;
  W.TeamLabel = Location(team);
  if (team >= 1 && team <= MaxTeamNumber) {
    W.TeamLabelFore = League.TeamMiscRecords[team].HomeTextColor;
    W.TeamLabelBack = League.TeamMiscRecords[team].HomeBackColor;
  }
}

// The pool player's position codes, trimmed and joined by single blanks.
std::string PoolCodes(int k) {
  const PlayerIdentity& id = AgentPool.AgentIdentities[k];
  std::string codes;
  for (const std::string* c : {&id.OffensePosition, &id.DefensePosition, &id.SpecialTeamsPosition}) {
    const std::string t = Trim(*c);
    if (t.empty()) continue;
    if (!codes.empty()) codes += ' ';
    codes += t;
  }
  return codes;
}

bool InPool(int k) { return k >= 1 && k <= AgentPool.AgentIdentities.Size(); }

// Marks the current pick made and, round by round, stores its text.
void RecordPick(int team, int k) {
  const int s = DraftRun.CurrentPickSlot, r = DraftRun.CurrentDraftRound;
  if (s < 1 || s > DraftSlotLimit || r < 1 || r > DraftRoundLimit) return;
  DraftFields::DraftPicksMade(s, r) = 1;
  if (DraftWindow.ModeChoice != RoundByRoundDraftMode || !InPool(k)) return;
  const PlayerIdentity& id = AgentPool.AgentIdentities[k];
  SetPickText(s, r, DraftedPickText(Location(team), id.FullName, id.ShortName, id.OffensePosition, id.DefensePosition,
                                    id.SpecialTeamsPosition));
}

// The words under the team on the clock when a human general manager's pick waits for the user.
std::string HumanPickHint(int team) {
  return Location(team) + " picks (a human general manager): choose a player in the list, then \"Draft Player\".";
}

// A pick made by hand in the manual draft counts as the team's first open pick of the draft
// order, so that the team's "Draft choices" list it and the round-by-round draft does not give
// the team that pick again. A team without an open pick keeps its order as it is.
void RecordHandPick(int team, int k) {
  if (!InPool(k)) return;
  const int rounds = DraftFields::RoundsInUse();
  for (int r = 1; r <= rounds; ++r)
    for (int s = 1; s <= DraftSlotLimit; ++s) {
      if (DraftFields::PickOwner(s, r) != team || DraftFields::DraftPicksMade(s, r) == 1) continue;
      DraftFields::DraftPicksMade(s, r) = 1;
      const PlayerIdentity& id = AgentPool.AgentIdentities[k];
      SetPickText(s, r, DraftedPickText(Location(team), id.FullName, id.ShortName, id.OffensePosition,
                                        id.DefensePosition, id.SpecialTeamsPosition));
      return;
    }
}

// Whether a slot after s in round r has an owner.
bool LaterSlotOwned(int s, int r) {
  for (int t = s + 1; t <= DraftSlotLimit; ++t)
    if (DraftFields::PickOwner(t, r) != 0) return true;
  return false;
}

// Shows the report file written from `lines`; one that could not be written is named, with why.
void ShowReport(const std::vector<std::string>& lines) {
  if (!WriteShownReportFile(lines)) return;
  Report.ReportLines = lines;
  Report.ReportKind.clear();
  StatReportXXX();
}

// Keeps out a second pick or run while one is under way (the running draft lets events run).
class BusyGuard {
 public:
  BusyGuard() : entered_(!DraftWindow.Busy) { DraftWindow.Busy = true; }
  ~BusyGuard() {
    if (entered_) DraftWindow.Busy = false;
  }
  bool Entered() const { return entered_; }

 private:
  bool entered_;
};

void RunDraft();
bool AnyAgentAvailable();
void DraftLogNotSaved();

// The draft log saved after picks were passed; one that could not be saved has told the user
// which file and why, and memory goes back to what the file holds.
bool SavePassedPicks() {
  if (SaveDraftLog()) return true;
  DraftLogNotSaved();
  return false;
}

// The picks computer general managers passed because their rosters were full, by team, since
// the draft window opened.
std::map<int, int> PassedForFullRoster;

// Marks the current pick made without a player ("<location>: pass" in the picks report) and
// saves the draft log; false when the save failed (it has told the user).
bool PassPick(int team) {
  const int s = DraftRun.CurrentPickSlot, r = DraftRun.CurrentDraftRound;
  if (s < 1 || s > DraftSlotLimit || r < 1 || r > DraftRoundLimit) return false;
  DraftFields::DraftPicksMade(s, r) = 1;
  SetPickText(s, r, (Location(team) + ": pass").substr(0, 25));
  return SavePassedPicks();
}

// Every open pick of the draft passed, for a pool that has nobody left.
bool PassOpenPicks() {
  const int rounds = DraftFields::RoundsInUse();
  for (int r = 1; r <= rounds; ++r)
    for (int s = 1; s <= DraftSlotLimit; ++s) {
      const int owner = DraftFields::PickOwner(s, r);
      if (owner == 0 || DraftFields::DraftPicksMade(s, r) == 1) continue;
      DraftFields::DraftPicksMade(s, r) = 1;
      SetPickText(s, r, (Location(owner) + ": pass").substr(0, 25));
    }
  return SavePassedPicks();
}

void TellPicksPassedForFullRosters() {
  if (PassedForFullRoster.empty()) return;
  std::string list;
  for (const auto& [team, picks] : PassedForFullRoster)
    list += (list.empty() ? "" : ", ") + Location(team) + " (" + std::to_string(picks) + (picks == 1 ? " pick)" : " picks)");
  PassedForFullRoster.clear();
  ShowMessage("These teams' rosters were full, so their general managers passed their picks: " + list + ".",
              FullRosterTitle, MsgButtons::Ok);
}

// The pool's grid drawn again from the pool file, so players the run put on teams leave it.
void RebuildPoolGrid() {
  LoadAgents();
  SortAgents();
}

// Why a round-by-round draft has no pick to make before it has made one: no rounds, or no
// team owns a pick in them. Empty when it has picks.
std::string WhyDraftCannotRun() {
  const int rounds = DraftFields::RoundsInUse();
  if (rounds < 1) return "No rounds are chosen for this draft! Choose the Rounds in Draft Order/Picks.";
  for (int r = 1; r <= rounds; ++r)
    for (int s = 1; s <= DraftSlotLimit; ++s)
      if (DraftFields::PickOwner(s, r) != 0) return {};
  return "This draft has no draft order yet! Set it in Draft Order/Picks (Tools, Set Random Draft Order).";
}

}  // namespace

// ---- Opening and leaving ----

namespace {

// A draft state holding what no writer of it stores was damaged on the disk: no pick is
// drawn from it. The user is told the file and what is wrong; the file stays as it is.
bool DraftStateRefused() {
  const std::string problem = DraftFields::DraftStateProblem();
  if (problem.empty()) return false;
  ShowMessage("The draft state file " + LeagueFilePath(DraftLogFileName) + " is damaged: " + problem +
                  ". No pick was drawn from it, and the file was left as it is.",
              "Draft Log", MsgButtons::Ok, MsgIcon::Exclamation);
  return true;
}

// Whether the draft log holds a draft with picks, all of them made.
bool DraftOnFileComplete() {
  const int rounds = DraftFields::RoundsInUse();
  bool owned = false;
  for (int r = 1; r <= rounds; ++r)
    for (int s = 1; s <= DraftSlotLimit; ++s) {
      if (DraftFields::PickOwner(s, r) == 0) continue;
      if (DraftFields::DraftPicksMade(s, r) != 1) return false;
      owned = true;
    }
  return owned;
}

bool AnyAgentAvailable() {
  for (int k = 1; k <= AgentPool.AgentIdentities.Size(); ++k)
    if (AgentPool.AgentIdentities[k].TeamNumber == AvailableAgentTeam) return true;
  return false;
}

}  // namespace

namespace {

// The draft state's mode byte takes the mode shown only when it reads as another: any byte but
// manual reads as round by round, so a window closed without a change leaves the file as it was.
void KeepDraftMode(int mode) {
  if ((DraftFields::DraftMode() == ManualDraftMode) != (mode == ManualDraftMode))
    DraftFields::DraftMode() = static_cast<uint8_t>(mode);
}

}  // namespace

void DraftActivate() {
  DraftWindowState& W = DraftWindow;
  DraftRunState& D = DraftRun;
  // 1.
  W.GridHeaderBack = static_cast<int32_t>(WindowLook.MainCommandBackColor);
  W.GridHeaderFore = White;
  if (Session.DraftFirstPassDone == 1) return;
  Session.DraftFirstPassDone = 1;
  PassedForFullRoster.clear();
  W.Hidden = false;
  W.ClockHint.clear();
  // 2.
  W.OpeningCheck = ProgramSettings.OpeningScreen == DraftOpeningScreen;
  // 3.
  W.RosterContext = RosterWindow.Shown;
  const bool others = !W.RosterContext;
  W.TeamListEnabled = W.ContinueEnabled = W.DraftOrderEnabled = W.GeneralManagersEnabled = others;
  W.SuggestEnabled = W.DeletePartialEnabled = others;
  if (W.RosterContext) W.ModeChoice = ManualDraftMode;
  // 4. and 5.
  if (AgentPool.AgentsLoaded != "Y") LoadAgents();
  // A pool without a player to draft leaves the window nothing to do: it is not opened. The
  // pool's load has told an empty or unreadable pool; a pool whose players have all gone is
  // told here.
  if (!AnyAgentAvailable()) {
    if (AgentPool.AgentIdentities.Size() > 0) ShowMessage("There are no free agents!", "No Free Agents!");
    W.Hidden = true;
    Session.DraftFirstPassDone = 0;
    AgentPool.AgentsLoaded = "N";
    return;
  }
  if (D.SelectedPlayerSlot > 0 && AgentPool.AgentsLoaded == "Y") return;
  if (W.SkipDraftActivation == "Y") {
    W.SkipDraftActivation = "N";
    return;
  }
  // 6.
  W.TeamLabel = D.DraftPickTeam == 0 ? std::string() : Location(D.DraftPickTeam);
  // 7.
  BuildActiveTeamNumbers();
  if (D.SharedTeamCount == 0) {
    Say("This league does not contain teams!");
    W.Hidden = true;
    Session.DraftFirstPassDone = 0;
    return;
  }
  W.TeamListItems.clear();
  for (int i = 1; i <= D.SharedTeamCount; ++i) W.TeamListItems.push_back(Location(D.ActiveTeamNumbers[i]));
  // 8.
  LoadDraftLog();
  if (DraftStateRefused()) {
    W.Hidden = true;
    Session.DraftFirstPassDone = 0;
    return;
  }
  // The pick shown is the draft's on file, not the one an earlier opening ended on: a draft
  // whose every pick is made is complete, any other waits for its next pick.
  W.PickLabel = DraftOnFileComplete() ? "Draft Complete" : "Pick";
  W.ModeChoice = DraftFields::DraftMode() == ManualDraftMode ? ManualDraftMode : RoundByRoundDraftMode;
  if (W.RosterContext) W.ModeChoice = ManualDraftMode;
  KeepDraftMode(W.ModeChoice);
  W.RoundByRoundEnabled = W.PauseFrameEnabled = W.ViewPicksEnabled = others;
  const int pause = DraftFields::PauseOption();
  W.PauseChoice = pause == 1 || pause == 2 ? pause : 3;
  // 9.
  W.DraftPlayerEnabled = false;
  if (W.RosterContext) W.ContinueEnabled = false;
  if (W.ModeChoice == ManualDraftMode) {
    W.DraftPlayerEnabled = true;
    W.ContinueEnabled = false;
  }
  if (W.RosterContext) W.DraftPlayerEnabled = true;
  // 10.
  if (AgentPool.AgentsLoaded != "Y") LoadAgents();
  if (W.PoolSortKey < 1) W.PoolSortKey = 2;
  Session.DraftFormLoading = 0;
  SortAgents();
}

bool DraftCloseBox() {
  Beep();
  return false;
}

namespace {

// The mode buttons' effect on the window's other controls.
void ShowDraftMode(int mode) {
  DraftWindowState& W = DraftWindow;
  W.TeamListEnabled = mode == ManualDraftMode && !RosterWindow.Shown;
  W.DraftPlayerEnabled = mode == ManualDraftMode;
  W.ContinueEnabled = !W.DraftPlayerEnabled;
}

// A save of the draft log that failed has told the user which file and why: memory and the
// window's mode and pause buttons follow the file, so the window shows what the league holds.
void DraftLogNotSaved() {
  DraftWindowState& W = DraftWindow;
  LoadDraftLog();
  if (!W.RosterContext) W.ModeChoice = DraftFields::DraftMode() == ManualDraftMode ? ManualDraftMode : RoundByRoundDraftMode;
  const int pause = DraftFields::PauseOption();
  W.PauseChoice = pause == 1 || pause == 2 ? pause : 3;
}

}  // namespace

void DraftExit() {
  DraftWindowState& W = DraftWindow;
  SaveLineupsRebuiltAtLoad();
  Session.DraftFirstPassDone = 0;
  AgentPool.AgentsLoaded = "N";
  KeepDraftMode(W.ModeChoice);
  // A failed save has named its file and why.
  if (!SaveDraftLog()) DraftLogNotSaved();
  ClearSelection();
  // A player viewed during this opening must not cost the next opening its set-up.
  W.SkipDraftActivation = "N";
  W.Hidden = true;
}

// ---- The team on the clock, the selected player ----

void DraftTeamListClick(int row) {
  DraftWindowState& W = DraftWindow;
  DraftRunState& D = DraftRun;
  if (W.RosterContext) {
    ShowMessage("You can't switch draft teams from the roster screen!", "Invalid Choice!", MsgButtons::Ok);
    W.TeamLabel = Location(D.DraftPickTeam);
    return;
  }
  if (row < 0 || row >= D.SharedTeamCount) return;
  D.DraftPickTeam = D.ActiveTeamNumbers[row + 1];
  ShowTeamInColours(D.DraftPickTeam);
  LoadTeamIntoSlotOne(D.DraftPickTeam);
}

void DraftDisplayPlayer() {
  const int k = DraftRun.SelectedPlayerSlot;
  // No player (the heading row was pressed): the caption does not go on naming the last one.
  if (!InPool(k)) {
    DraftWindow.PlayerFrameCaption.clear();
    DraftWindow.PositionLabel.clear();
    return;
  }
  DraftWindow.PlayerFrameCaption = Trim(AgentPool.AgentIdentities[k].FullName);
  DraftWindow.PositionLabel = PoolCodes(k);
}

void DraftGridMouseDown(int row, bool rightButton) {
  DraftWindowState& W = DraftWindow;
  const int k = row >= 1 && row <= W.PoolRowCount ? W.PoolRowAgents[row] : 0;
  DraftRun.SelectedPlayerSlot = k;
  // The pressed row is the grid's current row: the one highlighted, the one "Draft Player" takes.
  W.Grid.Row = k != 0 ? row : 0;
  W.Grid.Col = 0;
  DraftDisplayPlayer();
  if (!rightButton || k == 0) return;
  const std::string question = "Delete " + Trim(AgentPool.AgentIdentities[k].FullName) + "?";
  if (ShowMessage(question, question, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return;
  RemoveAgent(k);
  ClearSelection();
  SortAgents();
}

// ---- The draft ----

void DraftPlayerCommand() {
  DraftWindowState& W = DraftWindow;
  DraftRunState& D = DraftRun;
  BusyGuard guard;
  if (!guard.Entered()) return;
  if (D.DraftPickTeam == 0) {
    Say("You must specify a team!");
    return;
  }
  if (D.SelectedPlayerSlot == 0) {
    Say("You must specify a player!");
    return;
  }
  const int k = D.SelectedPlayerSlot;
  const int team = D.DraftPickTeam;
  const bool roundByRound = DraftFields::RoundByRound();
  // The pick goes into the draft log in the same save as the roster and the pool.
  const bool placed = PutPlayerOnTeam([&] {
    if (roundByRound) {
      RecordPick(team, k);
    } else if (!W.RosterContext) {
      RecordHandPick(team, k);
    }
  });
  if (placed) {
    W.ClockHint.clear();
    if (roundByRound) W.DraftPlayerEnabled = false;
  }
  SortAgents();
  // A pick that could not be placed stays open: the user may choose another player.
  if (!placed) return;
  D.ChosenAgentIndex = 0;
  ClearSelection();
  W.ContinueEnabled = false;
  if (roundByRound) {
    W.ContinueEnabled = true;
    RunDraft();
  }
}

void ContinueDraft() {
  BusyGuard guard;
  if (!guard.Entered()) return;
  RunDraft();
}

namespace {

void RunDraft() {
  DraftWindowState& W = DraftWindow;
  DraftRunState& D = DraftRun;
  if (DraftStateRefused()) return;
  bool pause = false;
  int lastRound = 0;
  for (;;) {
    // 1. The first open pick.
    D.DraftPickTeam = 0;
    const int rounds = DraftFields::RoundsInUse();
    int r = 1, s = 0;
    for (; r <= rounds && D.DraftPickTeam == 0; ++r) {
      RunPendingEvents();
      for (s = 1; s <= DraftSlotLimit; ++s) {
        ClearSelection();
        const int owner = DraftFields::PickOwner(s, r);
        if (owner == 0 || DraftFields::DraftPicksMade(s, r) == 1) continue;
        D.CurrentDraftRound = r;
        D.CurrentPickSlot = s;
        D.DraftPickTeam = owner;
        break;
      }
      if (D.DraftPickTeam != 0) break;
    }
    if (D.DraftPickTeam != 0) {
      const int pauseOption = DraftFields::PauseOption();
      if (pauseOption == 1 && pause) {
        W.PickLabel = "Round:" + Str(static_cast<long long>(r));
        W.TeamLabel = Location(D.DraftPickTeam);
        RebuildPoolGrid();
        return;
      }
      if (pauseOption == 2 && pause && r == lastRound + 1) {
        W.PickLabel = "Round:" + Str(static_cast<long long>(r));
        ShowTeamInColours(D.DraftPickTeam);
        Say("Round" + Str(static_cast<long long>(r - 1)) + " is complete!");
        ClearSelection();
        RebuildPoolGrid();
        return;
      }
    }
    // 2. A finished draft shows no round past its last and no team on the clock.
    if (D.DraftPickTeam == 0) {
      // A draft without picks is not complete: the user is told what it lacks.
      if (const std::string why = WhyDraftCannotRun(); !why.empty()) {
        ShowMessage(why, "Draft Cannot Run!", MsgButtons::Ok);
        return;
      }
      W.PickLabel = "Draft Complete";
      W.TeamLabel.clear();
      W.TeamLabelFore = W.TeamLabelBack = -1;
      W.ClockHint.clear();
      W.DraftPlayerEnabled = false;
      Say("Round-By-Round Draft Is Complete!");
      TellPicksPassedForFullRosters();
      SetLineupsOfDraftedTeams();
      RebuildPoolGrid();
      return;
    }
    W.PickLabel = "Round:" + Str(static_cast<long long>(r));
    // 3.
    const int team = D.DraftPickTeam;
    ShowTeamInColours(team);
    const int gm = DraftFields::DraftGmTypes(team);
    if (gm == 0) {
      LoadAgents();
      SortAgents();
      W.DraftPlayerEnabled = true;
      W.ClockHint = HumanPickHint(team);
      return;
    }
    if (gm != 1) return;
    // 4.
    W.ClockHint.clear();
    W.DraftPlayerEnabled = false;
    League.CurrentTeamSlot = 1;
    FindFreeAgent();
    if (D.ChosenAgentIndex == 0) {
      // A pool with nobody left to draft ends the draft: no later pick could be made either.
      if (!AnyAgentAvailable()) {
        Say(NoMoreAgents);
        if (!PassOpenPicks()) return;
        continue;
      }
      // Nobody left in the pool this general manager would take: he passes the pick.
      if (!PassPick(team)) return;
    } else {
      // 5. A pick that could not be saved stays open and ends the run; a computer general
      // manager whose roster is full passes the pick, told once when the draft is over.
      const int k = D.ChosenAgentIndex;
      D.SelectedPlayerSlot = k;
      if (!PutPlayerOnTeam([&] { RecordPick(team, k); }, false)) {
        const bool full = D.SavedPlayerIndex == 0;
        D.SelectedPlayerSlot = 0;
        if (!full || !PassPick(team)) {
          SortAgents();
          return;
        }
        ++PassedForFullRoster[team];
      }
    }
    // 6.
    if (W.PauseChoice == 1) {
      pause = true;
    } else if (W.PauseChoice == 2) {
      lastRound = D.CurrentDraftRound;
      pause = !LaterSlotOwned(D.CurrentPickSlot, D.CurrentDraftRound);
    }
  }
}

}  // namespace

void ComputerSuggest() {
  DraftWindowState& W = DraftWindow;
  DraftRunState& D = DraftRun;
  BusyGuard guard;
  if (!guard.Entered()) return;
  const int team = D.DraftPickTeam;
  if (team == 0) {
    ShowMessage("You must select a drafting team!", "No team selected!", MsgButtons::Ok);
    return;
  }
  if (DraftFields::DraftGmTypes(team) == 1) {
    const std::string q = Location(team) + " has a computer general manager! Would you like to switch it to human?";
    if (ShowMessage(q, q, MsgButtons::YesNo) == MsgAnswer::Yes) DraftFields::DraftGmTypes(team) = 0;
  }
  FindFreeAgent();
  const int k = D.ChosenAgentIndex;
  if (k == 0) {
    Say(NoMoreAgents);
    return;
  }
  D.SelectedPlayerSlot = k;
  DraftDisplayPlayer();
  D.SelectedPlayerSlot = 0;
  const std::string question = "Select " + Trim(AgentPool.AgentIdentities[k].FullName) + " " + PoolCodes(k);
  if (ShowMessage(question, "Computer choice for " + Trim(Location(team)), MsgButtons::YesNo) != MsgAnswer::Yes) return;
  D.SelectedPlayerSlot = k;
  if (!PutPlayerOnTeam([&] { RecordPick(team, k); })) {
    SortAgents();
    return;
  }
  if (W.ModeChoice == RoundByRoundDraftMode) {
    RunDraft();
  } else {
    ClearSelection();
    SortAgents();
  }
}

void DraftChooseMode(int index) {
  DraftWindowState& W = DraftWindow;
  if (index != ManualDraftMode && index != RoundByRoundDraftMode) return;
  W.ModeChoice = index;
  DraftFields::DraftMode() = static_cast<uint8_t>(index);
  ShowDraftMode(index);
  // A failed save has named its file and why: the window goes back to the mode the file holds.
  if (!SaveDraftLog()) {
    DraftLogNotSaved();
    ShowDraftMode(W.ModeChoice);
  }
}

void DraftChoosePause(int index) {
  if (index < 1 || index > 3) return;
  DraftWindow.PauseChoice = index;
  DraftFields::PauseOption() = static_cast<uint8_t>(index);
}

void DraftOrderCommand() {
  // The order window shows the draft log as it is on disk: a failed save has named its file.
  if (!SaveDraftLog()) DraftLogNotSaved();
  OpenWindowByName("FBDRAFTORDER");
  LoadDraftLog();
}

void DraftGeneralManagersCommand() {
  if (!SaveDraftLog()) DraftLogNotSaved();
  OpenWindowByName("FBDRAFTGENERALMANAGERS");
}

// ---- Looking at a player, reports, removing ----

void DraftViewPlayer(bool doubleClick) {
  DraftRunState& D = DraftRun;
  const int saved = D.SelectedPlayerSlot;
  if (!InPool(saved)) {
    Say("You must highlight a free agent to view!");
    return;
  }
  const int k = saved;
  const int savedIndex = League.CurrentPlayerIndex;
  if (League.CurrentTeamSlot < 1 || League.CurrentTeamSlot > TeamSlotCount) League.CurrentTeamSlot = 1;
  SparePlayerGroup& spare = League.SparePlayers[League.CurrentTeamSlot];
  spare = SparePlayerGroup{};
  RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  RecordFile usage(LeagueFilePath(AgentsUsageFileName), PlayerRecordLength);
  ReadPoolRecord(agents, AgentRecordNumber(k, PlayerRecordKind::Identity), spare.Id);
  ReadPoolRecord(agents, AgentRecordNumber(k, PlayerRecordKind::RealStats), spare.Stats[RealStatSet]);
  ReadPoolRecord(agents, AgentRecordNumber(k, PlayerRecordKind::ReplayStats), spare.Stats[ReplayStatSet]);
  ReadPoolRecord(agents, AgentRecordNumber(k, PlayerRecordKind::Ratings), spare.Ratings);
  ReadPoolRecord(agents, AgentRecordNumber(k, PlayerRecordKind::Traits), spare.Traits);
  ReadPoolRecord(usage, AgentRecordNumber(k, PlayerRecordKind::Usage), spare.Usage, true);
  spare.Traits.RatingScaleMarker = AgentRecordReadMarker;
  spare.Ratings.RatingsConvertedMarker = ViewedRatingsMarker;
  const int year = spare.Stats[RealStatSet].SeasonYearOffset + SeasonYearBase;
  const auto& corrections = doubleClick ? DraftWindow.DoubleClickCorrections : DraftWindow.ViewPlayerCorrections;
  for (const PoolViewCorrection& c : corrections)
    if (c.FullName == Trim(spare.Id.FullName) && c.SeasonYear == year && c.Apply) c.Apply(spare);
  League.CurrentPlayerIndex = SparePlayerIndex;
  D.SelectedPlayerSlot = SparePlayerIndex;
  PlayerWindow.PlayerFormSinglePlayer = 1;
  OpenWindowByName("PLAYERFORM");
  PlayerWindow.PlayerFormSinglePlayer = 0;
  D.SelectedPlayerSlot = saved;
  if (!doubleClick) League.CurrentPlayerIndex = savedIndex;
  DraftWindow.SkipDraftActivation = "Y";
}

void DraftViewPicks(int row) {
  DraftRunState& D = DraftRun;
  if (row < 0 || row >= D.SharedTeamCount) {
    Say("You must specify a team!");
    return;
  }
  const int team = D.ActiveTeamNumbers[row + 1];
  std::vector<std::string> lines = {Location(team) + " Draft choices", ""};
  const int rounds = DraftFields::RoundsInUse();
  for (int r = 1; r <= rounds; ++r)
    for (int s = 1; s <= DraftSlotLimit; ++s) {
      if (DraftFields::PickOwner(s, r) != team) continue;
      // A slot of 100 or more is written whole.
      std::string line = RightJustify(std::to_string(r), 2) + "-" + RightJustify(std::to_string(s), 2) + "  ";
      line += DraftFields::DraftPicksMade(s, r) == 1 ? PickText(s, r) : std::string(" ");
      lines.push_back(line);
    }
  DraftWindow.DraftPlayerEnabled = false;
  ShowReport(lines);
}

void DraftPrintList() {
  // A failed save has named its file and why; the list is not printed on a disk that has no
  // room for its report either.
  if (!SaveDraftLog()) {
    DraftLogNotSaved();
    return;
  }
  const GridData& g = DraftWindow.Grid;
  if (DraftWindow.PoolRowCount == 0 || g.Rows() < 2) {
    Beep();
    return;
  }
  std::vector<std::string> lines;
  for (int r = 0; r < g.Rows(); ++r) lines.push_back(g.Text(r, 0));
  ShowReport(lines);
}

void DraftPrintAll() {
  const uint8_t chosen = DraftFields::PoolPositionFilter();
  std::vector<std::string> lines = {"Free Agents", ""};
  for (int v = 0; v < PoolViewCount - 1; ++v) {
    DraftFields::PoolPositionFilter() = static_cast<uint8_t>(v);
    SortAgents();
    const GridData& g = DraftWindow.Grid;
    for (int r = 0; r < g.Rows(); ++r) lines.push_back(g.Text(r, 0));
    lines.emplace_back();
  }
  DraftFields::PoolPositionFilter() = chosen;
  SortAgents();
  ShowReport(lines);
}

void DraftCsv() {
  const GridData& g = DraftWindow.Grid;
  GridData& out = CsvExport.Grid;
  out = GridData(g.Rows(), 1);
  out.FixedRows = 0;
  out.FixedCols = 0;
  out.SetColWidth(0, g.ColWidth(0) > 0 ? g.ColWidth(0) : PoolGridTwips);
  for (int r = 0; r < g.Rows(); ++r) out.SetText(r, 0, g.Text(r, 0));
  OpenWindowByName("FbCsv");
}

void DraftDeletePartial() {
  DeletePartialRoutine();
  if (AgentPool.AgentsLoaded != "Y") LoadAgents();
  SortAgents();
}

void DraftDeleteAllFreeAgents() {
  const std::string q = "Delete ALL Free Agents?";
  if (ShowMessage(q, q, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return;
  if (ShowMessage("Please confirm! " + q, q, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return;
  EmptyAgentPool();
  ClearSelection();
  SortAgents();
}

}  // namespace gv
