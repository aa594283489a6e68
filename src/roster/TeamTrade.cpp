// The single-team window: moving a team to a free location and trading a player to another
// team, and the roster window's commands that open it and the team graphics window.
#include "roster/TeamTrade.h"

#include <cstdint>
#include <string>

#include "engine/GameState.h"
#include "league/ChangeSaves.h"
#include "league/LeagueLoad.h"
#include "engine/lineups/LineupServices.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/RosterWindow.h"
#include "roster/TeamChanges.h"
#include "roster/TeamEditingState.h"

namespace gv {

namespace {

TeamEditingState::OneTeamControls& Controls() { return TeamEditing.OneTeam; }

bool Trading() { return Game.WindowCallerContext == "TRADEPLAYER"; }

// Set once a trade has run its save of both teams (whole or rolled back and told): the roster
// window then has nothing of its own left to save.
bool g_tradeSaved = false;

// A number as the lists print it: a sign position, then the digits (" 7").
std::string Numbered(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

int ChosenDivision() { return Controls().ChosenDivision < 1 ? 1 : Controls().ChosenDivision; }

int DivisionSize(int d) { return d <= 6 ? 8 : 12; }

void DisplayDivision() {
  auto& c = Controls();
  c.LocationList.clear();
  const int d = ChosenDivision();
  const int first = FirstTeamOfDivision(d);
  for (int k = 0; k < DivisionSize(d); ++k)
    c.LocationList.push_back(Numbered(first + k) + " " + League.TeamCityNames[first + k]);
}

void LoadIntoSlot(int slot, int team) {
  League.CurrentTeamSlot = slot;
  League.CurrentTeamNumber = team;
  League.SlotTeamNumber[slot] = static_cast<int16_t>(team);
  LoadTeam();
}

template <class T>
void EmptyRole(T& holder, int p) {
  if (static_cast<int>(holder) == p) holder = 0;
}

// Moves every record of the player at position p of slot `from` to position q of slot `to`.
void MovePlayerRecords(int from, int p, int to, int q) {
  LeagueState& L = League;
  L.SlotPlayerIds[to][q] = L.SlotPlayerIds[from][p];
  for (int set = RealStatSet; set <= ReplayStatSet; ++set) L.SlotPlayerStats[set][to][q] = L.SlotPlayerStats[set][from][p];
  L.SlotPlayerExtraStats[ReplayStatSet][to][q] = L.SlotPlayerExtraStats[ReplayStatSet][from][p];
  L.SlotPlayerStatArrays[ReplayStatSet][to][q] = L.SlotPlayerStatArrays[ReplayStatSet][from][p];
  L.SlotPlayerRatings[to][q] = L.SlotPlayerRatings[from][p];
  L.SlotPlayerTraits[to][q] = L.SlotPlayerTraits[from][p];
  L.SlotPlayerUsage[to][q] = L.SlotPlayerUsage[from][p];
  L.AlternateRealityRatings[to][q] = L.AlternateRealityRatings[from][p];
  L.PlayerNicknames[to][q] = L.PlayerNicknames[from][p];
  L.PlayerFirstNames[to][q] = L.PlayerFirstNames[from][p];
  L.PlayerLastNames[to][q] = L.PlayerLastNames[from][p];
  L.PlayerShortNames[to][q] = L.PlayerShortNames[from][p];
  // The whole player is written from his fields at the new place.
  L.RosterSlotKeptRecords[to][q] = 0;
}

}  // namespace

int FirstTeamOfDivision(int d) {
  static const int firsts[] = {1, 17, 33, 9, 25, 41};
  if (d >= 1 && d <= 6) return firsts[d - 1];
  return 49 + 12 * (d - 7);
}

void ActivateOneTeam() {
  auto& c = Controls();
  c.DivisionList.clear();
  for (int d = 1; d <= 18; ++d) c.DivisionList.push_back(Numbered(d) + " " + LeagueTables.DivisionNames[d]);
  if (c.ChosenDivision < 1) c.ChosenDivision = 1;
  DisplayDivision();
  if (Trading()) {
    const int p = League.CurrentPlayerIndex;
    const std::string name =
        p >= 1 && p <= RosterSize ? RTrim(League.SlotPlayerIds[1][p].ShortName) : std::string();
    c.Caption = "Choose a new team for " + name;
    c.ButtonCaption = "&Trade Player";
  } else {
    const int t = League.CurrentTeamNumber;
    const std::string city = t >= 1 && t <= MaxTeamNumber ? RTrim(League.TeamCityNames[t]) : std::string();
    c.Caption = "Choose A New Location For " + city;
    c.ButtonCaption = "&Relocate Team";
  }
}

void ChooseOneTeamDivision(int index) {
  if (index < 0 || index >= 18) return;
  Controls().ChosenDivision = index + 1;
  DisplayDivision();
}

bool OneTeamCommand(int index) {
  const int d = ChosenDivision();
  if (index < 0 || index >= DivisionSize(d)) {
    ShowMessage("You must select a location.", "You must select a location.");
    return false;
  }
  const int destination = FirstTeamOfDivision(d) + index;
  return Trading() ? TradePlayerTo(destination) : RelocateTeamTo(destination);
}

bool RelocateTeamTo(int destination) {
  if (!TeamNumberFree(destination)) {
    ShowMessage("A team already exists here!", "Move Team");
    return false;
  }
  const int old = League.CurrentTeamNumber;
  if (old < 1 || old > MaxTeamNumber || TeamNumberFree(old)) return false;
  if (!MoveTeam(old, destination)) return false;
  // The caller still holds the old number, which is now free.
  League.CurrentTeamNumber = old;
  return true;
}

bool TradePlayerTo(int destination) {
  LeagueState& L = League;
  const int p = L.CurrentPlayerIndex;
  const int own = L.CurrentTeamNumber;
  if (TeamNumberFree(destination)) {
    ShowMessage("There isn't a team here!", "Trade Player");
    return false;
  }
  if (destination == own) {
    ShowMessage("This player is already on this team!", "Trade Player");
    return false;
  }
  if (p < 1 || p > RosterSize) return false;
  const std::string shortName = RTrim(L.SlotPlayerIds[1][p].ShortName);
  const std::string question = "Trade " + shortName + " to " + RTrim(L.TeamCityNames[destination]) + "?";
  if (ShowMessage(question, question, MsgButtons::YesNo) == MsgAnswer::No) return false;

  LoadIntoSlot(2, destination);
  int players = 0, traded = 0, landing = 0;
  for (int q = 1; q <= RosterSize; ++q) {
    const int owner = L.SlotPlayerIds[2][q].TeamNumber;
    if (owner == destination) ++players;
    else if (owner == 255) ++traded;
    else if (landing == 0) landing = q;
  }
  if (landing == 0) {
    const std::string text = Trim(L.SlotTeam[2].LocationName) + " has no roster openings! - " +
                             std::to_string(players) + " players + " + std::to_string(traded) +
                             " traded free agents with stats.";
    ShowMessage(text, text);
    L.CurrentTeamNumber = L.SlotTeamNumber[1];
    L.CurrentTeamSlot = 1;
    return false;
  }
  L.CurrentTeamSlot = 1;
  const std::string reset = "Reset " + shortName + " stats with his new team?";
  const bool resetStats = ShowMessage(reset, reset, MsgButtons::YesNo) == MsgAnswer::Yes;
  ClearPlayerRoles(1, p);

  // The player moves in memory to the opening of slot 2, which holds the destination.
  MovePlayerRecords(1, p, 2, landing);
  L.SlotPlayerIds[2][landing].TeamNumber = static_cast<uint8_t>(destination);
  TeamGameData& gameData = L.LeaguePlayerGameData[landing][destination];
  if (resetStats) {
    L.SlotPlayerStats[ReplayStatSet][2][landing] = PlayerSeasonStats{};
    L.SlotPlayerExtraStats[ReplayStatSet][2][landing] = PlayerExtraStats{};
    L.SlotPlayerStatArrays[ReplayStatSet][2][landing] = PlayerStatArrays{};
    // The next load clears his last-game figures at the new place.
    gameData.GameDataMarker = 0;
  } else {
    gameData = L.LeaguePlayerGameData[p][own];
  }
  L.SlotPlayerUsage[2][landing].SlotFlagsMarker = 0;
  ClearPlayerRoles(2, landing);
  // He stays on the old roster for his statistics only when he played for the old team.
  const uint8_t leftBehind = L.SlotPlayerStats[ReplayStatSet][1][p].Games > 0 ? 255 : 0;

  // Both teams are one save: the player is on the new roster and off the old one, or both
  // teams' files are as they were; the saves inside tell nothing, the trade tells once.
  g_tradeSaved = true;
  const bool saved = SaveAsOneOrTell(
      [&](std::string&) {
        L.CurrentTeamNumber = destination;
        L.CurrentTeamSlot = 2;
        if (!SaveTeamFiles()) return false;
        L.SlotPlayerIds[1][p].TeamNumber = leftBehind;
        L.CurrentTeamNumber = own;
        L.CurrentTeamSlot = 1;
        // The places and roles he held on his old team are filled by his former teammates.
        CompleteTeamLineups();
        L.CurrentTeamSlot = 1;
        return SaveTeamFiles();
      },
      {.lead = "The trade was not made: ",
       .asBefore = shortName + " is still on his team: both teams are as they were.",
       .whoseFiles = "The files of both teams",
       .title = "Trade Player",
       .icon = MsgIcon::Exclamation});

  L.CurrentTeamNumber = L.SlotTeamNumber[1];
  L.CurrentTeamSlot = 1;
  if (saved) return true;
  // Memory follows the files: both teams as they were, the player where he was.
  LoadIntoSlot(2, destination);
  LoadIntoSlot(1, own);
  L.CurrentTeamSlot = 1;
  return false;
}

void ClearPlayerRoles(int s, int p) {
  LeagueState& L = League;
  PlayerIdentity& id = L.SlotPlayerIds[s][p];
  PlayerRatings& ratings = L.SlotPlayerRatings[s][p];
  PlayerTraits& traits = L.SlotPlayerTraits[s][p];
  ratings.OffenseFormationPositions.Fill(0);
  ratings.DefenseFormationPositions.Fill(0);
  for (int k = 1; k <= 3; ++k) EmptyRole(L.KickReturners[s][k], p);
  EmptyRole(L.PuntReturner1[s], p);
  EmptyRole(L.PuntReturner2[s], p);
  EmptyRole(L.FieldGoalKicker[s], p);
  EmptyRole(L.Punter[s], p);
  EmptyRole(L.KickoffKicker[s], p);
  EmptyRole(L.HolderPlayer[s], p);
  EmptyRole(L.LongSnapperPlayer[s], p);
  id.PuntReturnerRole = 0;
  traits.SecondPuntReturnerRole = 0;
  id.PlaceKickerRole = 0;
  id.PunterRole = 0;
  id.KickoffRole = 0;
  id.HolderRole = 0;
  id.LongSnapperRole = 0;
  id.KickReturnerRole = 0;
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    for (int k = 1; k <= LineupSlotCount; ++k) EmptyRole(L.OffenseLineups[s][f][k], p);
    L.DepthCharts[s][p][f] = 0;
  }
  for (int f = 1; f <= DefenseFormationCount; ++f) {
    for (int k = 1; k <= LineupSlotCount; ++k) EmptyRole(L.DefenseLineups[s][f][k], p);
    L.DefenseDepthCharts[s][p][f] = 0;
  }
  traits.DepthRanks.Fill(0);
  L.SlotPlayerUsage[s][p].CoachSettingsMarker = 0;
  L.SlotPlayerUsage[s][p].CrunchTimeMarker = 0;
}

void RosterTradePlayerCommand() {
  // Only a player of the roster can be traded.
  const int p = RosterWindow.SelectedPlayerSlot;
  // A trade loads the other team into the game's own team slots and saves both teams: never
  // while a game holds them.
  if (Session.GameSessionActive == "Y") {
    ShowMessage("This option is not available during a game", "Invalid Choice!");
    return;
  }
  if (p < 1 || p > RosterSize) {
    ShowMessage("You must select a player to trade", "Trade a player");
  } else {
    Game.WindowCallerContext = "TRADEPLAYER";
    League.CurrentPlayerIndex = RosterWindow.SelectedPlayerSlot;
    g_tradeSaved = false;
    OpenWindowByName("ONETEAM");
    DisplayRosterTabs();
    DisplayTeamLineups();
  }
  DisplayRosterCountAndPayroll();
  // A trade saved both teams as one, or told once why it could not: a second save of the old
  // team would only repeat it.
  if (g_tradeSaved) {
    g_tradeSaved = false;
    return;
  }
  SaveTeamIfRosterShown();
}

void RosterGraphicsCommand() {
  if (Game.WindowCallerContext == "GAME") League.CurrentTeamNumber = League.SlotTeamNumber[League.CurrentTeamSlot];
  OpenWindowByName("FbModifyTeamLogos");
  DisplayRosterTabs();
}

}  // namespace gv
