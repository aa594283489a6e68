/*
 * Carries out the roster window's commands, which work mainly on the arrays of the current team
 * slot in memory. Commands that change a lot ask for a Yes first, and those that index the slot
 * check that it is valid before touching it. The statistics reset writes to disk itself, inside
 * one transaction, and then loads the team again. The rest-week, active-roster, auto-pull and
 * preferred-side commands edit memory and then call SaveTeamIfRosterShown. Player usage runs
 * behind the coach password gate.
 */
#include "roster/RosterToolCommands.h"

#include <string>
#include <vector>

#include "engine/lineups/GameDayRoster.h"
#include "draft/PlayerSalary.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/GamePlanCells.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/WindowOpener.h"
#include "platform/Journal.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/CoachPassword.h"
#include "roster/LineupWindows.h"
#include "roster/PlayerOperations.h"
#include "roster/RosterWindow.h"

namespace gv {

namespace {

int Slot() { return League.CurrentTeamSlot; }
// Slots count from 1. OnTeam indexes by the slot without a check of its own, so this has to hold
// before it is called.
bool SlotValid() { return Slot() >= 1 && Slot() <= TeamSlotCount; }
// Tests for a prefix: any context that starts with GAME matches, whatever follows it.
bool FromGame() { return Game.WindowCallerContext.rfind("GAME", 0) == 0; }
bool Ask(const std::string& text, const std::string& title, MsgIcon icon = MsgIcon::None) {
  return ShowMessage(text, title, MsgButtons::YesNo, icon) == MsgAnswer::Yes;
}
// A roster row can carry another team number; commands that should touch only this team's players
// filter with this.
bool OnTeam(int p) { return League.SlotPlayerIds[Slot()][p].TeamNumber == League.CurrentTeamNumber; }

// The replay-season counters of the 1000-byte team miscellany: (first offset, element size,
// elements) of each [replay, game] pair of equal halves, replay first.
struct PairField {
  int Offset, Size, Count;
};
// Built once, on first use. Offsets count from 0, and a pair covers twice Size times Count bytes:
// {103, 2, 6} spans 24 bytes, 103 to 126, and the next pair starts at 127.
const std::vector<PairField>& TeamMiscSeasonPairs() {
  static const std::vector<PairField> f = [] {
    std::vector<PairField> v;
    for (int o : {67, 71}) v.push_back({o, 2, 1});
    v.push_back({75, 2, 7});
    for (int o : {103, 127}) v.push_back({o, 2, 6});
    for (int o : {194, 196}) v.push_back({o, 1, 1});
    for (int o : {199, 223}) v.push_back({o, 2, 6});
    v.push_back({247, 2, 20});
    for (int o : {339, 343, 347}) v.push_back({o, 2, 1});
    for (int o : {351, 411}) v.push_back({o, 2, 15});
    v.push_back({471, 2, 2});
    for (int o : {479, 483, 487, 491, 495, 503, 507, 511, 515, 519}) v.push_back({o, 2, 1});
    for (int o : {575, 579, 583, 587, 591, 595, 599, 603, 607, 611}) v.push_back({o, 2, 1});
    for (int o : {615, 617, 619, 621, 623, 625}) v.push_back({o, 1, 1});
    for (int o : {631, 647}) v.push_back({o, 8, 1});
    return v;
  }();
  return f;
}

// Stops at the end of the record, so a short record is neither overrun nor lengthened.
void ZeroBytes(std::vector<uint8_t>& record, int from, int length) {
  for (int i = from; i < from + length && i < static_cast<int>(record.size()); ++i) record[static_cast<std::size_t>(i)] = 0;
}

// Steps 5 and 6: the season counters of the team's miscellany and team records, on disk.
bool ZeroTeamSeasonRecords(int team) {
  {
    RecordFile misc(LeagueFilePath(TeamMiscFileName), 1000);
    std::vector<uint8_t> r = misc.Read(team);
    // The factor 2 clears the replay half and the game half together.
    for (const PairField& f : TeamMiscSeasonPairs()) ZeroBytes(r, f.Offset, 2 * f.Size * f.Count);
    // Single bytes, not pairs: 628 and 630 between and after them keep their values.
    for (int o : {627, 629}) ZeroBytes(r, o, 1);
    ZeroBytes(r, 664, 6);
    ZeroBytes(r, 827, 3);
    // A failure here returns before the teams file is opened.
    if (!misc.Write(team, r) || !misc.Flush()) return false;
  }
  RecordFile teams(LeagueFilePath(TeamsFileName), 420);
  std::vector<uint8_t> r = teams.Read(team);
  ZeroBytes(r, 60, 3);    // wins, losses, ties
  // Eighty totals of two bytes each fill bytes 63 to 222, directly after the three one-byte
  // counts.
  ZeroBytes(r, 63, 160);  // the eighty season totals
  return teams.Write(team, r) && teams.Flush();
}

}  // namespace

void RosterResetStatsCommand() {
  if (FromGame()) {
    ShowMessage("This option is not available during a game", "Invalid Choice!");
    return;
  }
  const std::string q = "Reset all team and player stats?";
  if (!Ask(q, q) || !SlotValid()) return;
  const int s = Slot();
  const int team = League.CurrentTeamNumber;
  // The players' replay season in memory; the team's save writes it with the roster.
  for (int p = 1; p <= RosterSize; ++p) {
    League.SlotPlayerStats[ReplayStatSet][s][p] = PlayerSeasonStats{};
    League.SlotPlayerStats[GameStatSet][s][p] = PlayerSeasonStats{};
    League.SlotPlayerExtraStats[ReplayStatSet][s][p] = PlayerExtraStats{};
    League.SlotPlayerExtraStats[GameStatSet][s][p] = PlayerExtraStats{};
    League.SlotPlayerStatArrays[ReplayStatSet][s][p] = PlayerStatArrays{};
    League.SlotPlayerStatArrays[GameStatSet][s][p] = PlayerStatArrays{};
    // The traits are not replaced whole like the statistics above, since they also hold data that
    // must survive, such as InjuryKindLetter; only the counters are set to zero, in both halves.
    PlayerTraits& t = League.SlotPlayerTraits[s][p];
    for (int half = 0; half <= 1; ++half) {
      t.FieldGoalAttemptYards[half] = t.FieldGoalMadeYards[half] = 0;
      t.KickCountC[half] = t.KickCountD[half] = t.KickCountF[half] = 0;
      t.KickCounterE[half] = t.KickCounterG[half] = 0;
      t.PlaysOnOffense[half] = t.PlaysOnDefense[half] = 0;
      t.TeamOffensePlays[half] = t.TeamDefensePlays[half] = 0;
      t.StartsOnOffense[half] = t.StartsOnDefense[half] = 0;
      t.Blitzes[half] = 0;
      t.DefenseCountB[half] = t.DefenseCountC[half] = t.MissedTackles[half] = 0;
    }
  }
  // Opened before the first write, so that the team save and both zeroed records stand or fall
  // together.
  SaveTransaction save(Folders.LeagueFolder);
  // The chain stops at the first failure, so Commit runs only when both earlier steps have
  // succeeded.
  if (!SaveTeamFiles() || !ZeroTeamSeasonRecords(team) || !save.Commit()) {
    // Memory is already cleared at this point. The rollback restores the files, and the load below
    // then brings the old figures back into the slot.
    save.Rollback();
    ShowMessage("The team's statistics could not be written; nothing was reset.", "Reset Stats");
  }
  // The slot again as the files now hold it.
  LoadTeam();
}

void RosterResetSalariesCommand() {
  if (LeagueRules.SalaryCap == 0) {
    ShowMessage("Salary cap not in use!", "Salary cap not in use");
    return;
  }
  if (!Ask("Reset all salaries?", "Reset ALL player salaries?", MsgIcon::Critical)) return;
  for (int p = 1; p <= RosterSize; ++p) {
    // SetPlayerSalary takes no argument; the player is chosen through this shared index, which
    // must be set before each call.
    League.CurrentPlayerIndex = p;
    SetPlayerSalary();
  }
  DisplayRosterCountAndPayroll();
}

void RosterRestWeekCommand() {
  if (FromGame()) {
    ShowMessage("This option is not available during a game", "Invalid Choice!");
    return;
  }
  if (!Ask("Rest all players for one week?", "Rest all players one week?") || !SlotValid()) return;
  const int s = Slot();
  for (int p = 1; p <= RosterSize; ++p) {
    PlayerIdentity& id = League.SlotPlayerIds[s][p];
    // Counts down first and tests afterwards, so a player with 1 week left is cleared in this same
    // pass, while one with 3 goes to 2 and keeps his injury data. Players already at 0 are reset
    // too.
    if (id.CurrentInjury > 0) --id.CurrentInjury;
    if (id.CurrentInjury == 0) {
      PlayerSeasonStats& game = League.SlotPlayerStats[GameStatSet][s][p];
      game.InjuryLetter = " ";
      League.SlotPlayerTraits[s][p].InjuryKindLetter = " ";
      game.GamesOut = 0;
      id.Active = 0;
    }
  }
  DisplayRosterTabs();
  SaveTeamIfRosterShown();
}

void RosterSetActiveRosterCommand() {
  const std::string q = "Set Active Roster To " + Trim(std::to_string(RulesDerived.ActiveRosterLimit)) + " Players?";
  if (!Ask(q, "Set Active Roster?") || !SlotValid()) return;
  // All of the team's players get the same mark before SetGameDayActiveRoster runs, so no earlier
  // Active value of theirs reaches it.
  for (int p = 1; p <= RosterSize; ++p)
    if (OnTeam(p)) League.SlotPlayerIds[Slot()][p].Active = 99;
  SetGameDayActiveRoster();
  DisplayRosterTabs();
  DisplayTeamLineups();
  DisplayRosterCountAndPayroll();
  SaveTeamIfRosterShown();
}

void RosterClearAutoPullsCommand() {
  const std::string q = "Clear all player down and distance auto-pull settings?";
  if (!Ask(q, q) || !SlotValid()) return;
  for (int p = 1; p <= RosterSize; ++p) {
    if (!OnTeam(p)) continue;
    const PlayerIdentity& id = League.SlotPlayerIds[Slot()][p];
    PlayerUsage& u = League.SlotPlayerUsage[Slot()][p];
    // Cleared does not mean all zero: a side is filled with 1 if the player has a position there,
    // otherwise 0. With only an offensive position, the offence flags become 1 and the defence
    // flags 0.
    const uint8_t off = Trim(id.OffensePosition).empty() ? 0 : 1;
    const uint8_t def = Trim(id.DefensePosition).empty() ? 0 : 1;
    u.OffenseSlotFlags.Fill(off);
    u.DefenseSlotFlags.Fill(def);
  }
  ShowMessage("Settings cleared!", "Settings cleared!");
  SaveTeamIfRosterShown();
}

void RosterClearPreferredSidesCommand() {
  const std::string q = "Clear all player preferred side (left/right) of field settings?";
  if (!Ask(q, q) || !SlotValid()) return;
  for (int p = 1; p <= RosterSize; ++p) {
    // Rows of other teams keep their settings.
    if (!OnTeam(p)) continue;
    PlayerUsage& u = League.SlotPlayerUsage[Slot()][p];
    u.OffensePreferredSide = 0;
    u.DefensePreferredSide = 0;
  }
  ShowMessage("Settings cleared!", "Settings cleared!");
  SaveTeamIfRosterShown();
}

void RosterComputerGmCommand() {
  if (!SlotValid()) return;
  const int team = League.SlotTeamNumber[Slot()];
  if (team < 1 || team > MaxTeamNumber) return;
  TeamGamePlan& plan = League.GamePlans[team];
  // Asks only when the option is being switched on while the game-day list is in use; switching it
  // off never asks.
  if (plan.ComputerGeneralManager == 0 && plan.UseGameDayList != 0 &&
      !Ask("Are you sure? This team is also set to use Game Day Active lists. Using both is not recommended.",
           "Please confirm!", MsgIcon::Critical))
    return;
  plan.ComputerGeneralManager = plan.ComputerGeneralManager == 0 ? 1 : 0;
  // The menu item may be absent, hence the null test. Its check mark is taken from the plan after
  // the switch, so the two agree.
  if (FormControl* c = RosterWindow.Controls.Find("ComputerGmGameDayMENU")) c->Checked = plan.ComputerGeneralManager != 0;
}

void RosterGameDayLabelClick() {
  // Reacts only on the player tabs, index 0 up to RosterPlayerTabCount - 1.
  if (RosterTabIndex() < 0 || RosterTabIndex() >= RosterPlayerTabCount) return;
  OpenGameDayWindow();
}

void RosterPlayerUsageCommand() {
  // The whole command is handed to the gate as a callback, so neither the team number nor the
  // usage window is touched unless the gate runs it.
  CoachPasswordGate([] {
    // OnTeam compares with CurrentTeamNumber, so in a game session that number is first set from
    // the slot; otherwise the search below could look for another team's players.
    if (Session.GameSessionActive == "Y" && SlotValid())
      League.CurrentTeamNumber = League.SlotTeamNumber[Slot()];
    bool any = false;
    // Ends at the first player found. An invalid slot finds nobody and leads to the same message
    // as an empty team.
    for (int p = 1; p <= RosterSize && !any; ++p) any = SlotValid() && OnTeam(p);
    if (!any) {
      ShowMessage("There are no players on this team!", "No Players!");
      return;
    }
    OpenWindowByName("USAGEFORM");
    SaveTeamIfRosterShown();
  });
}

}  // namespace gv
