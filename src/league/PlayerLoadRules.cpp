// Repairs and one-time upgrades of the player records (rules R) and the usage records
// (rules U) while a team loads. Each function is the place of its rules in the load's order.
// Built so far: the validity test and the rule that puts the players' lineup positions and
// special-team roles into the slot (without it a load followed by a save would clear every
// lineup and role of the team). The other rules are not built yet, so their functions are
// empty and the records stay as read.
#include "league/TeamLoadRules.h"

#include "league/LeagueState.h"
#include "league/SessionFlags.h"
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
// R17 to R45 on a valid player whose records have all been read: suspensions, coach
// settings, positions, special-teams position, traits counters, season year, team number
// and abbreviation, the record sanitising, injuries and availability, roles and formation
// positions into the slot, salary, rushing style and the 1-to-10 ratings.
void PlayerRulesR17toR45() {}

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
// R70 narration nicknames.
void PlayerRuleR70() {}
// R71 alternate-reality percentages.
void PlayerRuleR71() {}
// R72 the game elements of the traits counters.
void PlayerRuleR72() {}
// R73 depth ranks.
void PlayerRuleR73() {}
// R74 a first punt returner who is also the second.
void PlayerRuleR74() {}
// R75 full names written with a blank after the comma (outside a game session).
void PlayerRuleR75() {}

}  // namespace gv
