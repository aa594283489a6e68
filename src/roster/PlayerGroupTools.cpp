#include "roster/PlayerGroupTools.h"

#include <string>

#include "draft/AgentPool.h"
#include "engine/GameState.h"
#include "league/ChangeSaves.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/RosterWindow.h"

namespace gv {

MultiplePlayersState MultiplePlayers;

namespace {

bool SlotOk(int s) { return s >= 1 && s <= TeamSlotCount; }

// Set once a release has saved the team with the pool (or told why it could not), and no
// other change of the window has followed: the roster window then has nothing left to save.
bool g_releaseSavedTeam = false;

// Takes roster slot p out of every formation of the team's lineups.
void RemoveFromLineups(int s, int p) {
  for (int f = 1; f <= OffenseFormationCount; ++f)
    for (int k = 1; k <= LineupSlotCount; ++k)
      if (League.OffenseLineups[s][f][k] == p) League.OffenseLineups[s][f][k] = 0;
  for (int f = 1; f <= DefenseFormationCount; ++f)
    for (int k = 1; k <= LineupSlotCount; ++k)
      if (League.DefenseLineups[s][f][k] == p) League.DefenseLineups[s][f][k] = 0;
  League.DepthCharts[s][p].Fill(0);
  League.DefenseDepthCharts[s][p].Fill(0);
}

// "Make 1 Player Active?" or "Make 3 Players Active?": the texts of the confirmations.
std::string Counted(const std::string& verb, int n, const std::string& rest) {
  return verb + " " + std::to_string(n) + (n == 1 ? " Player" : " Players") + rest;
}

bool Confirm(const std::string& text, MsgIcon icon) {
  return ShowMessage(text, text, MsgButtons::YesNo, icon) == MsgAnswer::Yes;
}

}  // namespace

void MultiplePlayersActivate() {
  MultiplePlayersState& m = MultiplePlayers;
  const int team = League.CurrentTeamNumber;
  m.TeamLabel = team >= 1 && team <= MaxTeamNumber ? "  " + Trim(LeagueTables.TeamNameList[team]) + "  " : "";
  if (team >= 1 && team <= MaxTeamNumber) {
    m.TeamBackColor = League.TeamMiscRecords[team].HomeBackColor;
    m.TeamTextColor = League.TeamMiscRecords[team].HomeTextColor;
  }
  m.Hidden = false;
  MultiplePlayersDisplayPlayers();
}

void MultiplePlayersDisplayPlayers() {
  MultiplePlayersState& m = MultiplePlayers;
  m.ListedPlayerCount = 0;
  m.ListedPlayerSlots.clear();
  m.Items.clear();
  m.Selected.clear();
  const int s = League.CurrentTeamSlot;
  RosterWindow.RosterRowCount = RosterWindow.Grid.Rows() - 1;
  if (!SlotOk(s)) return;
  for (int r = 1; r <= RosterWindow.RosterRowCount; ++r) {
    const int p = static_cast<int>(Val(RosterWindow.Grid.Text(r, 0)));
    if (p < 1 || p > RosterSize) continue;
    if (League.SlotPlayerIds[s][p].TeamNumber != League.CurrentTeamNumber) continue;
    ++m.ListedPlayerCount;
    m.ListedPlayerSlots.push_back(p);
    m.Items.push_back(League.PlayerLastNames[s][p] + "," + League.PlayerFirstNames[s][p]);
    m.Selected.push_back(false);
  }
}

void MultiplePlayersSelectAll(bool selected) { MultiplePlayers.Selected.assign(MultiplePlayers.Items.size(), selected); }

void RosterMoveMultiplePlayersCommand() {
  if (Session.GameSessionActive == "Y") {
    ShowMessage("This option is not available during a game", "Invalid Choice!");
    return;
  }
  g_releaseSavedTeam = false;
  OpenWindowByName("FBMoveMultiplePlayers");
  RosterDisplayTeam();
  RosterWindow.SelectedPlayerSlot = 0;
  // A release saved the team with the pool, or told once why it could not: a second save would
  // only repeat it. The window's other changes are saved here.
  if (g_releaseSavedTeam) {
    g_releaseSavedTeam = false;
    return;
  }
  SaveTeamIfRosterShown();
}

void ClearPlayerGroup(int s, int p) {
  League.SlotPlayerIds[s][p] = PlayerIdentity{};
  for (int set = 1; set <= StatSetCount; ++set) {
    League.SlotPlayerStats[set][s][p] = PlayerSeasonStats{};
    League.SlotPlayerExtraStats[set][s][p] = PlayerExtraStats{};
    League.SlotPlayerStatArrays[set][s][p] = PlayerStatArrays{};
  }
  League.SlotPlayerRatings[s][p] = PlayerRatings{};
  League.SlotPlayerTraits[s][p] = PlayerTraits{};
  League.SlotPlayerUsage[s][p] = PlayerUsage{};
  League.PlayerNicknames[s][p].clear();
  League.PlayerFirstNames[s][p].clear();
  League.PlayerLastNames[s][p].clear();
  League.PlayerShortNames[s][p].clear();
  League.RosterSlotKeptRecords[s][p] = 0;
}

void DeletePlayerFromSlot(int s, int p) {
  // The whole group is cleared in memory, as a new player's starts, so nothing of the deleted
  // player is left behind for the next player who takes the slot.
  ClearPlayerGroup(s, p);
  RemoveFromLineups(s, p);
}

bool ReleasePlayerFromSlot(int s, int p) {
  // The pool's copy is written first, so a failed write leaves the player as he was.
  FreeAgentRecords agent = SlotPlayerAsFreeAgent(s, p);
  // 1., 3. and 4. on the pool's copy.
  agent.Id.TeamNumber = AvailableAgentTeam;
  agent.Ratings.OffenseFormationPositions.Fill(0);
  agent.Ratings.DefenseFormationPositions.Fill(0);
  agent.Ratings.OffenseFormation13Position = 0;
  agent.Ratings.DefenseFormation16Position = 0;
  PlayerIdentity& a = agent.Id;
  a.KickReturnerRole = a.PuntReturnerRole = a.PunterRole = a.PlaceKickerRole = a.KickoffRole = 0;
  // 6. and 7.
  if (AppendFreeAgent(agent) == 0) return false;
  // 1. to 5. on the team slot.
  League.SlotPlayerIds[s][p] = agent.Id;
  League.SlotPlayerRatings[s][p] = agent.Ratings;
  RemoveFromLineups(s, p);
  // 8. The draft window reads the pool afresh.
  AgentPool.AgentsLoaded = "N";
  AgentPool.AgentIdentities.Clear();
  for (int set = 1; set <= 2; ++set) AgentPool.AgentSeasonStats[set].Clear();
  AgentPool.AgentExtraStats.Clear();
  AgentPool.AgentStatArrays.Clear();
  AgentPool.AgentRatings.Clear();
  AgentPool.AgentTraits.Clear();
  AgentPool.AgentUsage.Clear();
  return true;
}

namespace {

// The release of every chosen player: the pool's copies and the team's save are one save, so
// no player is left both in the pool and on the team. A failure is told once, and the team in
// memory is put back as it was.
void ReleaseSelectedAsOneSave(int s) {
  MultiplePlayersState& m = MultiplePlayers;
  LeagueState& L = League;
  const auto ids = L.SlotPlayerIds[s];
  const auto ratings = L.SlotPlayerRatings[s];
  const auto offense = L.OffenseLineups[s];
  const auto defense = L.DefenseLineups[s];
  const auto depth = L.DepthCharts[s];
  const auto defenseDepth = L.DefenseDepthCharts[s];
  // The team is saved with them when it is the team the roster window shows.
  const bool saveTeam = L.CurrentTeamNumber > 0 && L.SlotTeamNumber[s] == L.CurrentTeamNumber;
  g_releaseSavedTeam = saveTeam;
  const bool saved = SaveAsOneOrTell(
      [&](std::string&) {
        for (std::size_t k = 0; k < m.Selected.size(); ++k)
          if (m.Selected[k] && !ReleasePlayerFromSlot(s, m.ListedPlayerSlots[k])) return false;
        return !saveTeam || SaveTeamFiles();
      },
      {.lead = "The players were not released: ",
       .asBefore = "The team and the free agents are as they were.",
       .whoseFiles = "The files of the team and the free agents",
       .title = "File Not Saved",
       .icon = MsgIcon::Exclamation});
  if (saved) return;
  L.SlotPlayerIds[s] = ids;
  L.SlotPlayerRatings[s] = ratings;
  L.OffenseLineups[s] = offense;
  L.DefenseLineups[s] = defense;
  L.DepthCharts[s] = depth;
  L.DefenseDepthCharts[s] = defenseDepth;
}

}  // namespace

bool MultiplePlayersOperate(PlayerGroupOperation operation) {
  MultiplePlayersState& m = MultiplePlayers;
  if (m.Items.empty()) return false;
  int n = 0;
  for (bool on : m.Selected) n += on ? 1 : 0;
  if (n == 0) {
    ShowMessage("No Players Selected!", "No Players Selected!");
    return false;
  }
  switch (operation) {
    case PlayerGroupOperation::Activate:
      if (!Confirm(Counted("Make", n, " Active?"), MsgIcon::Critical)) return false;
      break;
    case PlayerGroupOperation::Deactivate:
      if (!Confirm(Counted("Make", n, " Inactive?"), MsgIcon::Critical)) return false;
      break;
    case PlayerGroupOperation::Delete:
      if (!Confirm(Counted("Delete", n, " From The League Folder?"), MsgIcon::Critical)) return false;
      if (!Confirm(Counted("Please confirm. Delete", n, " From The League Folder?"), MsgIcon::Critical)) return false;
      break;
    case PlayerGroupOperation::Release:
      // The internet opponent holds the team as it was set up.
      if (Game.InternetHostTeamSide > 0 || Game.InternetClientTeamSide > 0) {
        ShowMessage("This option is not available during an internet game", "Invalid Choice!");
        return false;
      }
      if (!Confirm(Counted("Release", n, " To The Free Agent Pool?"), MsgIcon::None)) return false;
      break;
  }
  const int s = League.CurrentTeamSlot;
  if (SlotOk(s) && operation == PlayerGroupOperation::Release) {
    ReleaseSelectedAsOneSave(s);
  } else if (SlotOk(s)) {
    g_releaseSavedTeam = false;  // this change is the roster window's to save
    for (std::size_t k = 0; k < m.Selected.size(); ++k) {
      if (!m.Selected[k]) continue;
      const int p = m.ListedPlayerSlots[k];
      if (operation == PlayerGroupOperation::Activate) League.SlotPlayerIds[s][p].Active = 0;
      if (operation == PlayerGroupOperation::Deactivate) League.SlotPlayerIds[s][p].Active = 99;
      if (operation == PlayerGroupOperation::Delete) DeletePlayerFromSlot(s, p);
    }
  }
  m.Hidden = true;
  return true;
}

}  // namespace gv
