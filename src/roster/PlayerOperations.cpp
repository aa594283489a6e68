/*
 * Runs the roster window's player commands on the team in the current slot: each checks the
 * selection, asks its questions, changes the slot in memory, then redraws and saves. Player, slot
 * and team number are read from shared state, which is also how they reach the windows opened
 * here, so commands that open the draft or import window set that state again afterwards. The two
 * release commands copy what they will change, clean the players up, and write the free agents and
 * the team as one save. When that save fails, the copy goes back into the slot.
 */
#include "internet/LineupMessage.h"
#include "roster/PlayerOperations.h"

#include <string>
#include <type_traits>
#include <vector>

#include "draft/AgentPool.h"
#include "draft/DraftSettings.h"
#include "engine/GameState.h"
#include "league/ChangeSaves.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "platform/WindowOpener.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "roster/RosterWindow.h"

namespace gv {

namespace {

constexpr MsgAnswer No = MsgAnswer::No;

int Slot() { return League.CurrentTeamSlot; }
bool SlotValid() { return Slot() >= 1 && Slot() <= TeamSlotCount; }
// 0 stands for no usable selection; roster slots start at 1, so callers test for 0 before they
// index a table.
int Selected() {
  const int p = RosterWindow.SelectedPlayerSlot;
  return p >= 1 && p <= RosterSize ? p : 0;
}

// The league-change warning: false when the user answered No.
bool LeagueChangeAllowed() {
  // The answer comes back through LeagueTables.MessageBoxAnswer. Only a stored No stops the
  // command; any other value lets it go on.
  WarnLeagueFileChange();
  return LeagueTables.MessageBoxAnswer != static_cast<int>(No);
}

bool InGameOrInternet() {
  // The caller context is tested by its beginning, so "GAMELINEUP" counts as a game just as "GAME"
  // does.
  return Session.GameSessionActive == "Y" || Game.WindowCallerContext.rfind("GAME", 0) == 0 ||
         Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y";
}

bool RefusedInGame() {
  if (!InGameOrInternet()) return false;
  ShowMessage("This option is not available during a game", "Invalid Choice!");
  return true;
}

// Indexes the tables with the current slot unchecked, so SlotValid() must have passed before the
// call.
int TeamPlayerCount() {
  int n = 0;
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[Slot()][p].TeamNumber == League.CurrentTeamNumber) ++n;
  return n;
}

std::string ShortNameOf(int p) { return RTrim(League.SlotPlayerIds[Slot()][p].ShortName); }

// Everything of roster slot p that a release may change, to put back when the save fails.
struct PlayerKeep {
  PlayerIdentity Id;
  // Every statistics set is kept, while the extra statistics and the arrays are kept for
  // ReplayStatSet only.
  OneBased<PlayerSeasonStats, StatSetCount> Stats;
  PlayerExtraStats Extra;
  PlayerStatArrays Arrays;
  PlayerRatings Ratings;
  PlayerTraits Traits;
  PlayerUsage Usage;
  OneBased<uint8_t, OffenseFormationCount> Depth;
  OneBased<uint8_t, DefenseFormationCount> DefenseDepth;
};

// Must run before the player is changed. Keep and PutBack copy the same list of records, so a
// record that a release starts to change has to be added to PlayerKeep and to both functions, or a
// failed save would leave it changed.
PlayerKeep Keep(int s, int p) {
  PlayerKeep k;
  k.Id = League.SlotPlayerIds[s][p];
  for (int set = 1; set <= StatSetCount; ++set) k.Stats[set] = League.SlotPlayerStats[set][s][p];
  k.Extra = League.SlotPlayerExtraStats[ReplayStatSet][s][p];
  k.Arrays = League.SlotPlayerStatArrays[ReplayStatSet][s][p];
  k.Ratings = League.SlotPlayerRatings[s][p];
  k.Traits = League.SlotPlayerTraits[s][p];
  k.Usage = League.SlotPlayerUsage[s][p];
  k.Depth = League.DepthCharts[s][p];
  k.DefenseDepth = League.DefenseDepthCharts[s][p];
  return k;
}

void PutBack(int s, int p, const PlayerKeep& k) {
  League.SlotPlayerIds[s][p] = k.Id;
  for (int set = 1; set <= StatSetCount; ++set) League.SlotPlayerStats[set][s][p] = k.Stats[set];
  League.SlotPlayerExtraStats[ReplayStatSet][s][p] = k.Extra;
  League.SlotPlayerStatArrays[ReplayStatSet][s][p] = k.Arrays;
  League.SlotPlayerRatings[s][p] = k.Ratings;
  League.SlotPlayerTraits[s][p] = k.Traits;
  League.SlotPlayerUsage[s][p] = k.Usage;
  League.DepthCharts[s][p] = k.Depth;
  League.DefenseDepthCharts[s][p] = k.DefenseDepth;
}

// Lineups belong to the team and not to one player, so PlayerKeep can't restore the places that
// ClearLineupPlaces sets to 0. This holds all formations of one slot.
struct LineupKeep {
  OneBased<OneBased<uint8_t, LineupSlotCount>, OffenseFormationCount> Offense;
  OneBased<OneBased<uint8_t, LineupSlotCount>, DefenseFormationCount> Defense;
};
LineupKeep KeepLineups(int s) { return {League.OffenseLineups[s], League.DefenseLineups[s]}; }
void PutBackLineups(int s, const LineupKeep& k) {
  League.OffenseLineups[s] = k.Offense;
  League.DefenseLineups[s] = k.Defense;
}

// The whole slot as a release found it: every player's records and home slots, the lineups and
// the special-team role holders, for a release whose save fails after the team's lineups were
// filled again.
template <class T>
using Plain = std::remove_cvref_t<T>;
struct SlotKeep {
  std::vector<PlayerKeep> Players;
  LineupKeep Lineups;
  // The type is taken from the league table itself, so the copy follows if the table's element
  // type changes. Indexing yields a reference, and Plain strips it so that the member holds its
  // own copy instead of pointing at the value about to change.
  Plain<decltype(League.KickoffKicker[1])> KickoffKicker{};
  Plain<decltype(League.FieldGoalKicker[1])> FieldGoalKicker{};
  Plain<decltype(League.Punter[1])> Punter{};
  Plain<decltype(League.PuntReturner1[1])> PuntReturner1{};
  Plain<decltype(League.PuntReturner2[1])> PuntReturner2{};
  Plain<decltype(League.KickReturners[1])> KickReturners{};
  Plain<decltype(League.HolderPlayer[1])> HolderPlayer{};
  Plain<decltype(League.LongSnapperPlayer[1])> LongSnapperPlayer{};
  Plain<decltype(League.SpecialTeamsGunners[1])> SpecialTeamsGunners{};
};
// Take this copy before the first change to the slot. It covers the teammates as well, because
// filling the lineups again can give them new places and roles.
SlotKeep KeepSlot(int s) {
  SlotKeep k;
  k.Lineups = KeepLineups(s);
  // Player 1 lands at index 0, which is why PutBackSlot reads entry p - 1.
  for (int p = 1; p <= RosterSize; ++p) k.Players.push_back(Keep(s, p));
  k.KickoffKicker = League.KickoffKicker[s];
  k.FieldGoalKicker = League.FieldGoalKicker[s];
  k.Punter = League.Punter[s];
  k.PuntReturner1 = League.PuntReturner1[s];
  k.PuntReturner2 = League.PuntReturner2[s];
  k.KickReturners = League.KickReturners[s];
  k.HolderPlayer = League.HolderPlayer[s];
  k.LongSnapperPlayer = League.LongSnapperPlayer[s];
  k.SpecialTeamsGunners = League.SpecialTeamsGunners[s];
  return k;
}
void PutBackSlot(int s, const SlotKeep& k) {
  for (int p = 1; p <= RosterSize; ++p) PutBack(s, p, k.Players[static_cast<std::size_t>(p - 1)]);
  PutBackLineups(s, k.Lineups);
  League.KickoffKicker[s] = k.KickoffKicker;
  League.FieldGoalKicker[s] = k.FieldGoalKicker;
  League.Punter[s] = k.Punter;
  League.PuntReturner1[s] = k.PuntReturner1;
  League.PuntReturner2[s] = k.PuntReturner2;
  League.KickReturners[s] = k.KickReturners;
  League.HolderPlayer[s] = k.HolderPlayer;
  League.LongSnapperPlayer[s] = k.LongSnapperPlayer;
  League.SpecialTeamsGunners[s] = k.SpecialTeamsGunners;
}

// Out of every lineup, with every formation position 0 (tables and stored ratings).
void ClearLineupPlaces(int s, int p) {
  // The search goes through every place of every formation and doesn't stop at the first match, so
  // a player listed several times is removed everywhere.
  for (int f = 1; f <= OffenseFormationCount; ++f)
    for (int k = 1; k <= LineupSlotCount; ++k)
      if (League.OffenseLineups[s][f][k] == p) League.OffenseLineups[s][f][k] = 0;
  for (int f = 1; f <= DefenseFormationCount; ++f)
    for (int k = 1; k <= LineupSlotCount; ++k)
      if (League.DefenseLineups[s][f][k] == p) League.DefenseLineups[s][f][k] = 0;
  League.DepthCharts[s][p].Fill(0);
  League.DefenseDepthCharts[s][p].Fill(0);
  PlayerRatings& r = League.SlotPlayerRatings[s][p];
  // The formation positions are held both in the depth tables and in the ratings record. Both are
  // cleared, so the record that goes to the free agents carries no place from this team.
  r.OffenseFormationPositions.Fill(0);
  r.DefenseFormationPositions.Fill(0);
  r.OffenseFormation13Position = 0;
  r.DefenseFormation16Position = 0;
}

void ClearReleasedRoles(PlayerIdentity& id) {
  id.KickReturnerRole = 0;
  id.PuntReturnerRole = 0;
  id.PunterRole = 0;
  id.PlaceKickerRole = 0;
  id.KickoffRole = 0;
}

// A released player: team number 255, out of every lineup and role, free to play every game,
// off the skill and defensive charts (the three line charts keep his places).
void ReleaseCleanUp(int s, int p) {
  // A reference into the slot: the cleanup changes the team in memory at once, so callers take
  // their copy first and build the free-agent record afterwards.
  PlayerIdentity& id = League.SlotPlayerIds[s][p];
  id.TeamNumber = 255;
  ClearLineupPlaces(s, p);
  PlayerUsage& u = League.SlotPlayerUsage[s][p];
  u.AvailabilityMarker = 0;
  u.FirstGameAvailable = 1;
  u.LastGameAvailable = 99;
  ClearReleasedRoles(id);
  PlayerTraits& t = League.SlotPlayerTraits[s][p];
  t.QbDepth() = t.RbDepth() = t.BlockingBackDepth() = t.WrDepth() = t.TeDepth() = 0;
  t.DeDepth() = t.DtDepth() = t.IlbDepth() = t.OlbDepth() = t.CbDepth() = t.SafetyDepth() = 0;
}

// After a release the free-agent files hold more players than the tables in memory. The tables are
// emptied and marked as not loaded, so the old contents don't pass for the current pool. Call it
// only once the save has succeeded.
void DiscardPoolInMemory() {
  AgentPool.AgentsLoaded = "N";
  AgentPool.AgentIdentities.Clear();
  for (int set = 1; set <= 2; ++set) AgentPool.AgentSeasonStats[set].Clear();
  AgentPool.AgentExtraStats.Clear();
  AgentPool.AgentStatArrays.Clear();
  AgentPool.AgentRatings.Clear();
  AgentPool.AgentTraits.Clear();
  AgentPool.AgentUsage.Clear();
}

// The team's save inside an open transaction, when the roster window would save it.
bool SaveTeamInTransaction() {
  // True here means there is nothing to save. False would make the surrounding save fail and undo
  // the free-agent append as well.
  if (!RosterWindow.Shown) return true;
  // The slot must really hold the current team; otherwise the save would pair one team's number
  // with another team's players.
  if (League.SlotTeamNumber[Slot()] != League.CurrentTeamNumber || League.CurrentTeamNumber <= 0) return true;
  return SaveTeamFiles();
}

}  // namespace

// Sends only when the current slot is the host's or the client's side.
void RosterLineupBroadcast() {
  if (Slot() == Game.InternetHostTeamSide || Slot() == Game.InternetClientTeamSide) SendLineup();
}

void RosterFullRefresh() {
  DisplayRosterTabs();
  DisplayTeamLineups();
  DisplayRosterCountAndPayroll();
  SaveTeamIfRosterShown();
}

void RosterViewPlayerCommand() {
  const int p = Selected();
  if (p == 0) {
    ShowMessage("You must select a player to view!", "You must select a player to view!");
    return;
  }
  // The player window gets its player through this shared index, so it is set before the window
  // opens.
  League.CurrentPlayerIndex = p;
  OpenWindowByName("PLAYERFORM");
}

void RosterActiveInactiveCommand() {
  const int p = Selected();
  if (p == 0 || !SlotValid()) {
    ShowMessage("You must select a player!", "You must select a player!");
  } else {
    uint8_t& active = League.SlotPlayerIds[Slot()][p].Active;
    // 99 becomes 0, and any other value becomes 99.
    active = active == 99 ? 0 : 99;
  }
  // Redraw, save and broadcast also run after the "must select" message.
  RosterFullRefresh();
  RosterLineupBroadcast();
}

void RosterClearInjuryCommand() {
  const int p = Selected();
  if (p == 0 || !SlotValid()) {
    ShowMessage("You must select a player to clear!", "You must select a player to clear!");
    return;
  }
  const int s = Slot();
  PlayerIdentity& id = League.SlotPlayerIds[s][p];
  const std::string last = RTrim(League.PlayerLastNames[s][p]);
  // An injury can show in three places, and the player counts as healthy only when all three are
  // 0. With no current injury and no rest plays but GamesOut at 2, the question is still asked.
  if (id.CurrentInjury == 0 && League.RestPlaysLeft[s][p] == 0 &&
      League.SlotPlayerStats[ReplayStatSet][s][p].GamesOut == 0) {
    ShowMessage(last + " is not injured!");
    return;
  }
  const std::string q = "Clear injury for " + last + "?";
  if (ShowMessage(q, q, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return;
  League.RestPlaysLeft[s][p] = 0;
  id.CurrentInjury = 0;
  League.SlotPlayerStats[ReplayStatSet][s][p].GamesOut = 0;
  // The game statistics carry their own GamesOut, which is cleared along with the replay set
  // although the test above doesn't look at it.
  League.SlotPlayerStats[GameStatSet][s][p].GamesOut = 0;
  RosterFullRefresh();
  RosterLineupBroadcast();
}

void RosterReleasePlayerCommand() {
  if (!LeagueChangeAllowed()) return;
  if (RefusedInGame()) return;
  const int p = Selected();
  const int s = Slot();
  if (p == 0 || !SlotValid()) {
    ShowMessage("You must highlight a player to release.", "Erase Player");
  } else {
    const std::string name = ShortNameOf(p);
    if (ShowMessage("Are you sure you want to release " + name + "?", "Release " + name, MsgButtons::YesNo,
                    MsgIcon::Critical) == MsgAnswer::Yes) {
      // The whole slot is copied before the cleanup, because CompleteTeamLineups below works on
      // the team and not just on this player.
      const SlotKeep kept = KeepSlot(s);
      // Comes before the append: the free-agent record is built from the slot and must already
      // show team 255 and no lineup places or roles.
      ReleaseCleanUp(s, p);
      // The places and roles he held are filled by his teammates, in the same save.
      CompleteTeamLineups();
      // The pool and the team are one save: he is in the pool and off the team, or both are as
      // they were; the saves inside tell nothing, the release tells once.
      const bool saved = SaveAsOneOrTell(
          [&](std::string&) { return AppendFreeAgent(SlotPlayerAsFreeAgent(s, p)) != 0 && SaveTeamInTransaction(); },
          {.lead = "The player was not released: ",
           .asBefore = name + " is still on the team: the team and the free agents are as they were.",
           .whoseFiles = "The files of the team and the free agents",
           .title = "File Not Saved",
           .icon = MsgIcon::Exclamation});
      DisplayRosterCountAndPayroll();
      if (!saved) {
        PutBackSlot(s, kept);
      } else {
        DiscardPoolInMemory();
        DisplayRosterTabs();
      }
      // The release saved the team itself, or told once why it could not.
      return;
    }
  }
  // Reached when nobody was selected or the question was answered No; a confirmed release has
  // returned above.
  DisplayRosterCountAndPayroll();
  SaveTeamIfRosterShown();
}

void RosterDeletePlayerCommand() {
  if (!LeagueChangeAllowed()) return;
  if (RefusedInGame()) return;
  const int p = Selected();
  const int s = Slot();
  if (p == 0 || !SlotValid()) {
    ShowMessage("You must highlight a player to erase.", "Erase Player");
  } else {
    const std::string name = ShortNameOf(p);
    auto ask = [](const std::string& text, const std::string& title) {
      return ShowMessage(text, title, MsgButtons::YesNo, MsgIcon::Critical) == MsgAnswer::Yes;
    };
    // A player with games in the replay statistics takes three confirmations, any other player
    // one. A No to either extra question leaves at once, while a No to the last one still goes on
    // to the redraw and save below.
    if (League.SlotPlayerStats[ReplayStatSet][s][p].Games > 0) {
      // A No to either question ends the operation.
      const std::string played = name + " has already played! Please confirm!";
      if (!ask(played, played)) return;
      const std::string confirm = "Confirm deleting " + name + "?";
      if (!ask(confirm, confirm)) return;
    }
    if (ask("PLEASE CONFIRM! Are you sure you want to delete " + name + "?", "Erase " + name + "?")) {
      PlayerIdentity& id = League.SlotPlayerIds[s][p];
      // An erased slot gets team number 0, unlike a released player's 255. Neither kind of slot is
      // counted as the team's player.
      id.TeamNumber = 0;
      const int team = League.CurrentTeamNumber;
      // The team number is used as an index here, so it is checked against the table's range
      // first.
      if (team >= 1 && team <= MaxTeamNumber) League.LeaguePlayerGameData[p][team].GameDataMarker = 0;
      // The names and positions are filled with blanks to widths of 10, 20 and 5 characters and
      // not left empty.
      id.ShortName = Space(10);
      id.FullName = Space(20);
      id.OffensePosition = id.DefensePosition = id.SpecialTeamsPosition = Space(5);
      // Every record but the ratings is blanked in memory.
      for (int set = 1; set <= StatSetCount; ++set) League.SlotPlayerStats[set][s][p] = PlayerSeasonStats{};
      League.SlotPlayerTraits[s][p] = PlayerTraits{};
      League.SlotPlayerExtraStats[ReplayStatSet][s][p] = PlayerExtraStats{};
      League.SlotPlayerStatArrays[ReplayStatSet][s][p] = PlayerStatArrays{};
      League.SlotPlayerUsage[s][p] = PlayerUsage{};
    }
  }
  DisplayRosterCountAndPayroll();
  DisplayRosterTabs();
  DisplayTeamLineups();
  SaveTeamIfRosterShown();
}

void RosterDraftPlayersCommand() {
  if (!LeagueChangeAllowed()) return;
  if (!SlotValid()) return;
  if (TeamPlayerCount() >= RosterSize) {
    ShowMessage("This team is full or all 100 roster slots have been used during the season!", "100 players!");
    return;
  }
  // Refused in a game before anything of the team changes.
  if (Game.WindowCallerContext == "GAME" || Game.WindowCallerContext == "GAMELINEUP") {
    ShowMessage("You can't draft during a game!", "Invalid Choice!");
    return;
  }
  // A reference into the slot, so a Yes changes the loaded team and the SaveTeam below stores it.
  // A No leaves the type alone and the draft still goes on.
  TeamRecord& team = League.SlotTeam[Slot()];
  if (team.TeamType != "D") {
    if (ShowMessage("WARNING! This is not a 'Draft' team! Would you like to make it a draft team?",
                    "Not a draft team!", MsgButtons::YesNo, MsgIcon::Critical) == MsgAnswer::Yes)
      team.TeamType = "D";
  }
  // Kept in a local because the current team number is shared state that may be different once the
  // draft window has run.
  const int rosterTeam = League.CurrentTeamNumber;
  LoadDraftLog();
  (void)SaveTeam();  // a failed save tells the user itself; the draft window claims nothing of it
  RosterWindow.SelectedPlayerSlot = 0;
  // The draft window serves only this team.
  DraftRun.DraftPickTeam = rosterTeam;
  Session.DraftFormLoading = 0;
  Session.DraftFirstPassDone = 0;
  OpenWindowByName("FBdraft");
  // The team is read again into slot 1 so that the roster shows what the draft wrote. LoadTeam
  // takes no arguments, so slot and team numbers are set first.
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = rosterTeam;
  League.SlotTeamNumber[1] = static_cast<int16_t>(rosterTeam);
  LoadTeam();
  RosterFullRefresh();
}

void RosterImportPlayersCommand() {
  if (!LeagueChangeAllowed()) return;
  if (RosterWindow.OpenRosterSlots == 0) {
    ShowMessage("Roster Is Full!", "Roster Is Full!");
    return;
  }
  League.CurrentTeamSlot = 1;
  (void)SaveTeam();  // a failed save tells the user itself; the import window claims nothing of it
  const std::string leagueFolder = Folders.LeagueFolder;
  // The import window may work in another league's folder. The folder to come back to travels
  // through Session and is read from there after the window closes.
  Session.ReturnLeagueFolder = leagueFolder;
  const int rosterTeam = League.CurrentTeamNumber;
  OpenWindowByName("FbImportPlayer");
  League.CurrentTeamSlot = 1;
  Folders.LeagueFolder = Session.ReturnLeagueFolder;
  // The league is loaded before the team, since the folder has just been set back and the team
  // belongs to that league.
  LoadLeague();
  League.CurrentTeamNumber = rosterTeam;
  League.SlotTeamNumber[1] = static_cast<int16_t>(rosterTeam);
  LoadTeam();
  DisplayRosterTabs();
  SaveTeamIfRosterShown();
}

void RosterReleaseAllPlayersCommand() {
  if (RefusedInGame()) return;
  if (!SlotValid()) return;
  if (!LeagueChangeAllowed()) return;
  const std::string title = "Release All Players?";
  if (ShowMessage("Release ALL players to become free agents?", title, MsgButtons::YesNo, MsgIcon::Critical) !=
      MsgAnswer::Yes)
    return;
  if (ShowMessage("Please confirm releasing all players!", title, MsgButtons::YesNo, MsgIcon::Critical) !=
      MsgAnswer::Yes)
    return;
  const int s = Slot();
  const int team = League.CurrentTeamNumber;
  // Declared outside the save function so that it outlives a failure. It lists only the players
  // already handled: if the append of the third player fails, it holds three entries, and just
  // those three are put back.
  std::vector<std::pair<int, PlayerKeep>> kept;
  // Copied once for the whole team, before the first cleanup takes a player out of the lineups.
  const LineupKeep lineups = KeepLineups(s);
  // Only the team's own players go to the pool: empty, deleted and released slots stay. The
  // pool and the team are one save, told once when it fails.
  const bool ok = SaveAsOneOrTell(
      [&](std::string&) {
        for (int p = 1; p <= RosterSize; ++p) {
          if (League.SlotPlayerIds[s][p].TeamNumber != team) continue;
          // Copy, cleanup and append must stay in this order: the copy needs the untouched player,
          // the append the cleaned one.
          kept.emplace_back(p, Keep(s, p));
          ReleaseCleanUp(s, p);
          if (AppendFreeAgent(SlotPlayerAsFreeAgent(s, p)) == 0) return false;
        }
        return SaveTeamFiles();
      },
      {.lead = "The players were not released: ",
       .asBefore = "The team and the free agents are as they were.",
       .whoseFiles = "The files of the team and the free agents",
       .title = "File Not Saved",
       .icon = MsgIcon::Exclamation});
  if (!ok) {
    for (const auto& [p, k] : kept) PutBack(s, p, k);
    PutBackLineups(s, lineups);
    return;
  }
  // Reads back the team just saved, so memory and the redraw below match the files.
  LoadTeam();
  DiscardPoolInMemory();
  DisplayRosterTabs();
  DisplayRosterCountAndPayroll();
  SaveTeamIfRosterShown();
}

}  // namespace gv
