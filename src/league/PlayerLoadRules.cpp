// Repairs and one-time upgrades of the player records (rules R) and the usage records
// (rules U) while a team loads. Each function is the place of its rules in the load's order.
// Built so far: the validity test, and the rules that bring into the slot what the save
// writes back from it (the players' lineup positions and special-team roles, nicknames and
// alternate-reality percentages), without which a load followed by a save would lose them.
// The other rules are not built yet, so their functions are empty and the records stay as
// read.
#include "league/TeamLoadRules.h"

#include <optional>
#include <string>

#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoadServices.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"

namespace gv {

// R1 to R14 on the identity record just read: injuries of exhibition games, the starting
// quarterback's status, inactive injured players, position codes, kickoff average, penalty
// letter, era league, holder and long-snapper flags.
void PlayerRulesR1toR14() {}

bool PlayerRuleR15IsValid() {
  const LeagueState& L = League;
  const PlayerIdentity& id = L.SlotPlayerIds[L.CurrentTeamSlot][L.CurrentPlayerIndex];
  if (id.TeamNumber == 0 || id.TeamNumber == 255) return false;
  if (Trim(id.ShortName).empty()) return false;
  return !(Trim(id.OffensePosition).empty() && Trim(id.DefensePosition).empty() &&
           Trim(id.SpecialTeamsPosition).empty());
}

// R16: a roster slot without a valid player: kept-record marking, positions and roles
// cleared.
void PlayerRuleR16() {}
namespace {

// R38: the player's formation positions and special-team roles into the slot's tables, unless
// he is injured for a league game in a session or sits this game by the game-day list. A
// later player with the same role replaces an earlier one.
void PlayerRuleR38() {
  LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  const int p = L.CurrentPlayerIndex;
  PlayerIdentity& id = L.SlotPlayerIds[s][p];
  const bool injuredForLeagueGame =
      Session.GameSessionActive == "Y" && Session.GameType == "L" && id.CurrentInjury != 0;
  if (injuredForLeagueGame || L.ScheduledOffThisGame[s][p] == 1) return;

  PlayerRatings& ratings = L.SlotPlayerRatings[s][p];
  auto& offense = L.DepthCharts[s][p];
  auto& defense = L.DefenseDepthCharts[s][p];
  for (int f = 1; f <= 12; ++f) {
    uint8_t& at = ratings.OffenseFormationPositions[f];
    if (at > 11) at = 0;
    offense[f] = at;
  }
  for (int f = 1; f <= 15; ++f) {
    uint8_t& at = ratings.DefenseFormationPositions[f];
    if (at > 11) at = 0;
    defense[f] = at;
  }
  offense[13] = ratings.OffenseFormation13Position;
  defense[16] = ratings.DefenseFormation16Position;

  if (id.KickReturnerRole > 3) id.KickReturnerRole = 0;
  if (id.KickReturnerRole >= 1) L.KickReturners[s][id.KickReturnerRole] = static_cast<uint8_t>(p);
  if (id.PuntReturnerRole == 1) L.PuntReturner1[s] = p;
  if (L.SlotPlayerTraits[s][p].SecondPuntReturnerRole == 1) L.PuntReturner2[s] = p;
  if (id.PunterRole == 1) L.Punter[s] = p;
  if (id.PlaceKickerRole == 1) L.FieldGoalKicker[s] = p;
  if (id.KickoffRole == 1) L.KickoffKicker[s] = static_cast<uint8_t>(p);
  if (id.HolderRole == 1) L.HolderPlayer[s] = p;
  if (id.LongSnapperRole == 1) L.LongSnapperPlayer[s] = p;
}

}  // namespace

// R17 to R45 on a valid player whose records have all been read: suspensions, coach
// settings, positions, special-teams position, traits counters, season year, team number
// and abbreviation, the record sanitising, injuries and availability, roles and formation
// positions into the slot (R38, built), salary, rushing style and the 1-to-10 ratings.
void PlayerRulesR17toR45() { PlayerRuleR38(); }

// U1 extra-point kicker, U2 old position code, U3 cleared statistics bytes, U4 usage
// defaults, U5 fictional players, U6 real-season plays, U7 availability window.
void PlayerRulesU1toU7() {}
// R46 the original team.
void PlayerRuleR46() {}
// R47 names, R48 short names of shared last names, R49 data corrections and college names.
void PlayerRulesR47toR49() {}
// R50 penalty tendencies of one season and corrections of another.
void PlayerRuleR50() {}
// U8 to U18: draft teams' sides, emergency use, in-game durability, coverage, runner style,
// biography, coach settings, crunch time, pulling, usage slot flags.
void PlayerRulesU8toU18() {}
// R51 uniform numbers, R52 photo file names, R53 five-point durability.
void PlayerRulesR51toR53() {}
// R54 age and quarterback grades.
void PlayerRuleR54() {}
// R55 durability of quarterbacks, R56 usage triggers, R57 forced fumbles, R58 and R59
// missing long runs and receptions.
void PlayerRulesR55toR59() {}
// R60 linemen's blocking, R61 early-era games, R62 the ratings conversion.
void PlayerRulesR60toR62() {}
// R63 missing ratings.
void PlayerRuleR63() {}
// R64 overall defence.
void PlayerRuleR64() {}
// R65 extra statistics counters, R66 kicking and defence counters, R67 college catch ratings.
void PlayerRulesR65toR67() {}
// R68 season kicking counters.
void PlayerRuleR68() {}
// R76 and R77: fixed figures of a few players of two teams.
void PlayerRuleR76() {}
void PlayerRuleR77() {}
// R69 the slot's inactive players text.
void PlayerRuleR69() {}
// R70: the narration nicknames of the team's players from "FBNicknames"; a player whose
// record lacks the marker gets his nickname from the nickname table. Other roster slots have
// none. A missing file reads as empty records (and is not created by the load).
void PlayerRuleR70() {
  LeagueState& L = League;
  const int t = L.CurrentTeamNumber;
  const int s = L.CurrentTeamSlot;
  const std::string path = LeagueFilePath(NicknamesFileName);
  std::optional<RecordFile> file;
  if (FileExists(path)) file.emplace(path, NicknameRecord::RecordLength);
  for (int p = 1; p <= RosterSize; ++p) {
    L.PlayerNicknames[s][p].clear();
    L.NicknameAwaitingTable[s][p] = 0;
    L.NicknameMarkersAsRead[s][p] = 0;
    if (L.SlotPlayerIds[s][p].TeamNumber != t) continue;
    const NicknameRecord r = file ? ReadNicknameRecord(*file, t, p) : NicknameRecord{};
    L.PlayerNicknames[s][p] = Trim(Left(r.Nickname, 20));
    L.NicknameMarkersAsRead[s][p] = r.NicknameMarker;
    if (r.NicknameMarker != 22) {
      L.CurrentTeamNumber = t;
      L.CurrentTeamSlot = s;
      L.CurrentPlayerIndex = p;
      AssignPlayerNicknames();
    }
  }
  L.CurrentTeamNumber = t;
  L.CurrentTeamSlot = s;
}

// R71: the alternate-reality percentages of the team's players from "FBAlternate"; a player
// without replay games gets new ones when the league plays in the alternate-reality mode.
void PlayerRuleR71() {
  LeagueState& L = League;
  const int t = L.CurrentTeamNumber;
  const int s = L.CurrentTeamSlot;
  const std::string path = LeagueFilePath(AlternateFileName);
  std::optional<RecordFile> file;
  if (FileExists(path)) file.emplace(path, AlternateRecord::RecordLength);
  for (int p = 1; p <= RosterSize; ++p) {
    if (L.SlotPlayerIds[s][p].TeamNumber != t) continue;
    if (file) {
      ReadSlotAlternate(*file, t, s, p);
    } else {
      L.AlternateRealityRatings[s][p] = AlternateRecord{};
    }
    if (L.SlotPlayerStats[ReplayStatSet][s][p].Games == 0 && LeagueRules.AlternateReality == 1) {
      L.CurrentTeamNumber = t;
      L.CurrentTeamSlot = s;
      L.CurrentPlayerIndex = p;
      BuildAlternateRealityRatings();
    }
  }
  L.CurrentTeamNumber = t;
  L.CurrentTeamSlot = s;
}
// R72 the game elements of the traits counters.
void PlayerRuleR72() {}
// R73 depth ranks.
void PlayerRuleR73() {}
// R74 a first punt returner who is also the second.
void PlayerRuleR74() {}
// R75 full names written with a blank after the comma (outside a game session).
void PlayerRuleR75() {}

}  // namespace gv
