/*
 * Copies players from another league folder, either from a team or from its free agents, onto the
 * roster of the team in slot 1. BeginPlayerImport notes the receiving team and its folder,
 * FillImportTeamList lists the source teams, and ChooseImportTeamRow loads a team into slot 2 or
 * the agents into SourcePool and fills the player list. ImportChosenPlayers then turns list rows
 * into records, places them in open roster slots and saves them under one transaction.
 * Folders.LeagueFolder is switched between the two leagues on the way, so the code that switches
 * it has to put it back.
 */
#include "archive/PlayerImport.h"

#include <algorithm>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/RosterWindow.h"

namespace gv {

PlayerImportState PlayerImport;

namespace {

// Source teams are read into slot 2, because slot 1 belongs to the receiving team.
constexpr int SourceSlot = 2;
constexpr int PoolTeam = 255;

// The position passes: the code tested (0 offence, 1 defence, 2 special teams) and its codes.
struct ListPass {
  int Code;
  std::vector<std::string> Codes;
};

// The order of the passes is the order of the player list. Codes are compared whole, so "RB-WR" is
// listed with the backs and "TE-WR" with the receivers. Offence comes first: a "WR" who is also
// "KR" is listed as a receiver.
const std::vector<ListPass>& ListPasses() {
  static const std::vector<ListPass> passes = {
      {0, {"QB", "QB-RB"}}, {0, {"RB", "RB-WR"}}, {0, {"WR", "TE-WR"}}, {0, {"TE"}}, {0, {"G"}}, {0, {"C"}},
      {0, {"T"}}, {0, {"OL", "G-T", "C-G", "C-T"}}, {1, {"DE"}}, {1, {"DT"}}, {1, {"DL"}}, {1, {"ILB"}},
      {1, {"OLB"}}, {1, {"DE-LB", "LB", "LB-S"}}, {1, {"CB"}}, {1, {"S"}}, {1, {"DB"}}, {2, {"K"}},
      {2, {"P"}}, {2, {"K-P"}}, {2, {"KR"}}, {2, {"PR"}}, {2, {"RET"}}};
  return passes;
}

std::string PositionCode(const PlayerIdentity& id, int code) {
  return Trim(code == 0 ? id.OffensePosition : code == 1 ? id.DefensePosition : id.SpecialTeamsPosition);
}

std::string PlayerRow(const PlayerIdentity& id) {
  // The name is cut or padded to 20 characters so that the position codes line up.
  std::string name = id.FullName.substr(0, std::min<std::size_t>(id.FullName.size(), 20));
  name.resize(20, ' ');
  // The outer trim removes the blanks of missing codes at either end: a defender with only "CB"
  // shows "CB". A missing middle code leaves two blanks, as in "WR  KR".
  const std::string codes = Trim(Trim(id.OffensePosition) + " " + Trim(id.DefensePosition) + " " +
                                 Trim(id.SpecialTeamsPosition));
  return Trim(name + " " + codes);
}

// Runs `body` with the league folder pointing at the source folder.
template <class Body>
void InSourceFolder(Body body) {
  // The readers used in the body are given no folder, so the global one is switched for the call
  // and put back after it.
  const std::string kept = Folders.LeagueFolder;
  Folders.LeagueFolder = PlayerImport.SourceFolder;
  body();
  Folders.LeagueFolder = kept;
}

void ClearPlayerList() {
  PlayerImport.PlayerRows.clear();
  PlayerImport.ImportListPlayers.clear();
}

void DisplayImportTeam(int team) {
  ClearPlayerList();
  InSourceFolder([team] {
    ReadSlotTeamRecord(team, SourceSlot);
    ReadTeamRoster(team, SourceSlot);
  });
  League.SlotTeamNumber[SourceSlot] = static_cast<int16_t>(team);
  // One longer than the roster because slots count from 1. The marks keep a player who fits
  // several passes from being listed twice.
  std::vector<bool> listed(RosterSize + 1, false);
  const auto list = [&](int p) {
    listed[static_cast<std::size_t>(p)] = true;
    PlayerImport.PlayerRows.push_back(PlayerRow(League.SlotPlayerIds[SourceSlot][p]));
    // Stores the roster slot of the row just added; the two lists must grow together, since a row
    // picked by the user is looked up here.
    PlayerImport.ImportListPlayers.push_back(p);
  };
  for (const ListPass& pass : ListPasses()) {
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[SourceSlot][p];
      if (id.TeamNumber != team || listed[static_cast<std::size_t>(p)]) continue;
      const std::string code = PositionCode(id, pass.Code);
      if (std::find(pass.Codes.begin(), pass.Codes.end(), code) != pass.Codes.end()) list(p);
    }
  }
  // Players whose codes fit none of the passes go to the end, so nobody on the team is missing
  // from the list.
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[SourceSlot][p].TeamNumber == team && !listed[static_cast<std::size_t>(p)]) list(p);
}

void LoadImportFreeAgents() {
  PlayerImport.SourcePool.clear();
  RecordFile agents(PlayerImport.SourceFolder + "AGENTS", PlayerRecordLength);
  RecordFile usage(PlayerImport.SourceFolder + "AGENTS-II", PlayerRecordLength);
  // A file that does not open counts as no agents, so the pool stays empty and the message
  // appears.
  const int count = agents.IsOpen() ? AgentCountOfLength(agents.LengthBytes()) : 0;
  if (count <= 0) {
    ShowMessage("There are no free agents!", "No Free Agents!");
    return;
  }
  PlayerImport.SourcePool.resize(static_cast<std::size_t>(count));
  for (int k = 1; k <= count; ++k) {
    FreeAgentRecords& r = PlayerImport.SourcePool[static_cast<std::size_t>(k - 1)];
    // The usage file holds one record per player, numbered k; the other file holds several, and
    // AgentRecordNumber finds the one of each kind. Player k lands at index k - 1.
    usage.ReadRecord(k, r.Usage);
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), r.Id);
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::RealStats), r.Real);
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::ReplayStats), r.Replay);
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::ExtraStats), r.Extra);
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::StatArrays), r.Arrays);
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Ratings), r.Ratings);
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Traits), r.Traits);
    if (Trim(r.Id.OffensePosition) == "OL") r.Id.OffensePosition = "OL";
  }
}

void DisplayImportFreeAgents() {
  ClearPlayerList();
  {
    BusyPointerScope busy;
    LoadImportFreeAgents();
  }
  std::vector<int> order;
  // Sorts entry numbers and leaves SourcePool in file order, because the list keeps these numbers
  // to find the player again at import.
  for (int k = 1; k <= static_cast<int>(PlayerImport.SourcePool.size()); ++k) order.push_back(k);
  std::stable_sort(order.begin(), order.end(), [](int a, int b) {
    return PlayerImport.SourcePool[static_cast<std::size_t>(a - 1)].Id.FullName <
           PlayerImport.SourcePool[static_cast<std::size_t>(b - 1)].Id.FullName;
  });
  for (int k : order) {
    const PlayerIdentity& id = PlayerImport.SourcePool[static_cast<std::size_t>(k - 1)].Id;
    // Checked here and not while loading, since dropping entries from the pool would shift the
    // numbers.
    if (id.TeamNumber != PoolTeam) continue;
    PlayerImport.PlayerRows.push_back(PlayerRow(id));
    PlayerImport.ImportListPlayers.push_back(k);
  }
}

// The entry is a pool number or a roster slot of slot 2, both counted from 1, as stored in
// ImportListPlayers. It returns a copy, so loading the receiving team afterwards cannot change the
// player.
FreeAgentRecords SourcePlayer(bool fromPool, int entry) {
  if (fromPool) return PlayerImport.SourcePool.at(static_cast<std::size_t>(entry - 1));
  FreeAgentRecords r;
  r.Id = League.SlotPlayerIds[SourceSlot][entry];
  r.Real = League.SlotPlayerStats[RealStatSet][SourceSlot][entry];
  r.Replay = League.SlotPlayerStats[ReplayStatSet][SourceSlot][entry];
  r.Extra = League.SlotPlayerExtraStats[ReplayStatSet][SourceSlot][entry];
  r.Arrays = League.SlotPlayerStatArrays[ReplayStatSet][SourceSlot][entry];
  r.Ratings = League.SlotPlayerRatings[SourceSlot][entry];
  r.Traits = League.SlotPlayerTraits[SourceSlot][entry];
  r.Usage = League.SlotPlayerUsage[SourceSlot][entry];
  return r;
}

// Steps 4 and 5: the copy in roster slot p of the receiving team, reset for his new team.
void PlaceCopy(const FreeAgentRecords& r, int team, int p) {
  League.SlotPlayerIds[1][p] = r.Id;
  League.SlotPlayerStats[RealStatSet][1][p] = r.Real;
  League.SlotPlayerStats[ReplayStatSet][1][p] = r.Replay;
  League.SlotPlayerExtraStats[ReplayStatSet][1][p] = r.Extra;
  League.SlotPlayerStatArrays[ReplayStatSet][1][p] = r.Arrays;
  League.SlotPlayerRatings[1][p] = r.Ratings;
  League.SlotPlayerTraits[1][p] = r.Traits;
  League.SlotPlayerUsage[1][p] = r.Usage;
  // The slot is written from these records, not from the bytes it was loaded with.
  League.RosterSlotKeptRecords[1][p] = 0;

  PlayerIdentity& id = League.SlotPlayerIds[1][p];
  PlayerRatings& ratings = League.SlotPlayerRatings[1][p];
  PlayerTraits& traits = League.SlotPlayerTraits[1][p];
  PlayerUsage& usage = League.SlotPlayerUsage[1][p];
  // The record still carries the source team's number or 255. Left so, the slot would look open to
  // ImportChosenPlayers and the next player would overwrite this one.
  id.TeamNumber = static_cast<uint8_t>(team);
  // The game data is kept by roster slot and team, so an entry here belonged to the slot's former
  // player.
  League.LeaguePlayerGameData[p][team].GameDataMarker = 0;
  id.Active = 0;
  id.Raw[91] = id.Raw[92] = id.Raw[93] = 3;  // running back, receiver and quarterback settings
  for (int k = 1; k <= 5; ++k) traits.DepthRanks[k] = 0;
  for (int k = 1; k <= 9; ++k) traits.DepthRanks2[k] = 0;
  // Every lineup position, formations 13 and 16 too: positions from another team's lineups
  // would put him into this team's lineups.
  for (int f = 1; f <= 12; ++f) ratings.OffenseFormationPositions[f] = 0;
  for (int f = 1; f <= 15; ++f) ratings.DefenseFormationPositions[f] = 0;
  ratings.OffenseFormation13Position = 0;
  ratings.DefenseFormation16Position = 0;
  for (int f = 1; f <= OffenseFormationCount; ++f) League.DepthCharts[1][p][f] = 0;
  for (int f = 1; f <= DefenseFormationCount; ++f) League.DefenseDepthCharts[1][p][f] = 0;
  id.KickoffRole = 0;
  id.KickReturnerRole = 0;
  id.PuntReturnerRole = 0;
  id.PunterRole = 0;
  id.PlaceKickerRole = 0;
  id.HolderRole = 0;
  id.LongSnapperRole = 0;
  traits.SecondPuntReturnerRole = 0;
  usage.UsageDefaultsMarker = 0;
  for (int k = 1; k <= 5; ++k) {
    usage.OffenseSlotFlags[k] = 0;
    usage.DefenseSlotFlags[k] = 0;
  }
  // The slot's roles were another record's: the save must not hand them to the new player.
  const auto drop = [p](auto& holder) {
    if (static_cast<int>(holder) == p) holder = 0;
  };
  drop(League.KickoffKicker[1]);
  drop(League.ExtraPointKicker[1]);
  drop(League.FieldGoalKicker[1]);
  drop(League.Punter[1]);
  drop(League.PuntReturner1[1]);
  drop(League.PuntReturner2[1]);
  drop(League.HolderPlayer[1]);
  drop(League.LongSnapperPlayer[1]);
  for (int k = 1; k <= 3; ++k) {
    drop(League.KickReturners[1][k]);
    drop(League.SpecialTeamsGunners[1][k]);
  }
}

void LoadReceivingTeam() {
  // Leaves the league folder on the receiving league, which the save after it needs; the caller
  // puts the former folder back.
  Folders.LeagueFolder = PlayerImport.ReturnLeagueFolder;
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = PlayerImport.RosterTeamNumber;
  League.SlotTeamNumber[1] = static_cast<int16_t>(PlayerImport.RosterTeamNumber);
  LoadTeam();
}

}  // namespace

std::string PlayerImportCaption() {
  const int team = PlayerImport.RosterTeamNumber;
  // A team number out of range gives a caption ending in 15 blanks.
  std::string name = team >= 1 && team <= MaxTeamNumber ? League.SlotTeam[1].LocationName : std::string();
  name = name.substr(0, std::min<std::size_t>(name.size(), 15));
  name.resize(15, ' ');
  return "Import A Player To " + name;
}

std::string PlayerImportSlotsLabel() {
  return Trim(League.SlotTeam[1].LocationName) + " Open Roster Slots: " + std::to_string(PlayerImport.OpenRosterSlots);
}

void BeginPlayerImport() {
  // The team is taken from slot 1, so the receiving team must be loaded there before the import
  // starts.
  PlayerImport.RosterTeamNumber = League.SlotTeamNumber[1];
  PlayerImport.ReturnLeagueFolder =
      Session.ReturnLeagueFolder.empty() ? Folders.LeagueFolder : Session.ReturnLeagueFolder;
  PlayerImport.OpenRosterSlots = RosterWindow.OpenRosterSlots;
  PlayerImport.ChosenTeamRow = -1;
  ClearPlayerList();
}

void FillImportTeamList(const std::string& folder) {
  PlayerImport.SourceFolder = folder;
  // File names are appended directly to the folder, so it has to end in a backslash.
  if (!EndsWith(PlayerImport.SourceFolder, "\\")) PlayerImport.SourceFolder += "\\";
  PlayerImport.TeamRows = {"Free Agents"};
  PlayerImport.ImportTeamNumbers.clear();
  // The loop below reads team records into slot 2. Clearing the choice and the player list first
  // keeps old rows from pointing at a slot that no longer holds their team.
  PlayerImport.ChosenTeamRow = -1;
  ClearPlayerList();
  struct Row {
    std::string Name;
    int Team;
    int Year;
  };
  std::vector<Row> rows;
  RecordFile city(PlayerImport.SourceFolder + "CITY", CityRecord::RecordLength);
  // If the CITY file does not open, no team is read and the list holds "Free Agents" alone.
  for (int t = 1; t <= MaxTeamNumber && city.IsOpen(); ++t) {
    CityRecord r;
    city.ReadRecord(t, r);
    const std::string name = Trim(r.LocationName);
    if (name.empty()) continue;
    // The year is in the team's own record, not in the CITY record, so that record is read through
    // slot 2.
    InSourceFolder([t] { ReadSlotTeamRecord(t, SourceSlot); });
    rows.push_back({name, t, League.SlotTeam[SourceSlot].SeasonYear});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.Name < b.Name; });
  for (const Row& r : rows) {
    PlayerImport.TeamRows.push_back(r.Name + " " + std::to_string(r.Year));
    // Filled in the sorted order of the rows: row 3 of the list is ImportTeamNumbers[2], as row 0
    // is the free agents.
    PlayerImport.ImportTeamNumbers.push_back(r.Team);
  }
}

void ChooseImportTeamRow(int row) {
  if (row < 0 || row >= static_cast<int>(PlayerImport.TeamRows.size())) return;
  // Kept because ImportChosenPlayers uses it to tell whether the listed numbers are pool entries
  // or roster slots.
  PlayerImport.ChosenTeamRow = row;
  if (row == 0)
    DisplayImportFreeAgents();
  else
    DisplayImportTeam(PlayerImport.ImportTeamNumbers[static_cast<std::size_t>(row - 1)]);
}

bool ImportChosenPlayers(const std::vector<int>& rows) {
  const int n = static_cast<int>(rows.size());
  if (n == 0) {
    ShowMessage("You Must Select Players To Import!", "You Must Select Players To Import!", MsgButtons::YesNo);
    return false;
  }
  if (n > PlayerImport.OpenRosterSlots) {
    const std::string text = Trim(League.SlotTeam[1].LocationName) + " Only Has " +
                             std::to_string(PlayerImport.OpenRosterSlots) + " Open Slots!";
    ShowMessage(text, text, MsgButtons::YesNo);
    return false;
  }
  const std::string question = "Import " + std::to_string(n) + (n == 1 ? " Player?" : " Players?");
  if (ShowMessage(question, "Confirm Import!", MsgButtons::YesNo) != MsgAnswer::Yes) return false;
  const bool fromPool = PlayerImport.ChosenTeamRow == 0;
  const int team = PlayerImport.RosterTeamNumber;
  const std::string sourceFolder = Folders.LeagueFolder;
  // The count goes down with each player placed, before the save is known to succeed, so a failure
  // needs the old value.
  const int openBefore = PlayerImport.OpenRosterSlots;
  bool imported = false;
  bool full = false;
  bool saved = true;
  {
    // The players chosen go onto the roster in one save: all of them, or none when a file of
    // the team cannot be written.
    SaveTransaction save(PlayerImport.ReturnLeagueFolder);
    for (int row : rows) {
      if (row < 0 || row >= static_cast<int>(PlayerImport.ImportListPlayers.size())) continue;
      // The list row is turned into the pool entry or roster slot stored for it, and the player is
      // copied before slot 1 is loaded again.
      const FreeAgentRecords player = SourcePlayer(fromPool, PlayerImport.ImportListPlayers[static_cast<std::size_t>(row)]);
      LoadReceivingTeam();
      int target = 0;
      for (int p = 1; p <= RosterSize && target == 0; ++p)
        if (League.SlotPlayerIds[1][p].TeamNumber != team) target = p;
      if (target == 0) {
        ShowMessage("This team is full!", "This team is full!");
        // Running out of slots is not a failed save: saved stays true, so the players placed
        // before this one are committed.
        full = true;
        break;
      }
      PlaceCopy(player, team, target);
      --PlayerImport.OpenRosterSlots;
      if (!SaveTeamFiles()) {
        saved = false;
        break;
      }
      imported = true;
    }
    // A commit that fails counts like a failed save and leads to the same restoring below.
    if (saved) saved = save.Commit();
    else save.Rollback();
  }
  if (!saved) {
    // The team's files are as they were before the import; so are its slot and open slots.
    PlayerImport.OpenRosterSlots = openBefore;
    // The slot still holds the players placed in memory, so the team is read again from its files.
    // This sets the league folder, which is why the source folder is put back after it.
    LoadReceivingTeam();
    Folders.LeagueFolder = sourceFolder;
    ShowMessage("The players were not imported: the files of " + Trim(League.SlotTeam[1].LocationName) +
                    " could not be written. The team is as it was before the import.",
                "Import Failed!", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  Folders.LeagueFolder = sourceFolder;
  if (!full) ShowMessage("Import Complete!", "Import Complete!");
  // False when the roster was full before the first player or no chosen row was in range.
  return imported;
}

}  // namespace gv
