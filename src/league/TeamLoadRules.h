#pragma once
// The repairs, one-time upgrades and derivations that loading a team applies, each group at
// its place in LoadTeam's order. A group's name lists the rules it holds: team record rules
// T, team miscellany rules M, player record rules R, usage record rules U, player
// derivations D and game-plan and lineup rules G, numbered in the order the load applies
// them. The rules are silent: they replace bad values and run missing upgrades, and their
// results reach the files with the next save of the team.
//
// All work on the team CurrentTeamNumber in slot CurrentTeamSlot. The groups called inside
// the roster loop work on the roster slot CurrentPlayerIndex, which the loader sets; every
// other group runs its own loops over the roster slots. A group whose rules are not built
// yet is empty: the load then keeps the records as read.

namespace gv {

// ---- Team record and team miscellany (TeamLoadRules.cpp) ----------------------------------

void TeamRulesT1toT3();
void TeamMiscRulesM1toM6();
void TeamMiscRulesM7toM10();
void TeamRulesT4toT9();
void TeamRulesT10andT11();
void TeamMiscRuleM11();
void TeamRulesT12toT14();
void TeamRulesT15toT19();
void TeamRuleT20();
void TeamMiscRuleM12();
void TeamRuleT21();
void TeamRuleT22();
void TeamRulesT23toT25();

// ---- Player records and usage records (PlayerLoadRules.cpp) -------------------------------

// In the roster loop, for CurrentPlayerIndex.
void PlayerRulesR1toR14();
// R15: whether the roster slot holds a valid player: a team number other than 0 and 255, a
// short name, and at least one position.
bool PlayerRuleR15IsValid();
void PlayerRuleR16();
void PlayerRulesR17toR45();

// After the roster has been read.
void PlayerRulesU1toU7();
void PlayerRuleR46();
void PlayerRulesR47toR49();
void PlayerRuleR50();
void PlayerRulesU8toU18();
void PlayerRulesR51toR53();
void PlayerRuleR54();
void PlayerRulesR55toR59();
void PlayerRulesR60toR62();
void PlayerRuleR63();
void PlayerRuleR64();
void PlayerRulesR65toR67();
void PlayerRuleR68();
void PlayerRuleR76();
void PlayerRuleR77();
void PlayerRuleR69();
void PlayerRuleR70();
void PlayerRuleR71();
void PlayerRuleR72();
void PlayerRuleR73();
void PlayerRuleR74();
void PlayerRuleR75();

// ---- Player derivations (PlayerLoadDerivations.cpp) ---------------------------------------

// The first part of D14, right after the roster has been read: the college usage reset.
void DerivationD14CollegeUsageReset();
void DerivationD9();
void DerivationD10();
void DerivationD11();
void DerivationD12();
void DerivationD13();
void DerivationD14();
void DerivationD15();
void DerivationD16();
void DerivationD17();
// D18, the players' market values (ComputePlayerMarketValue).
void DerivationD18();

// ---- Game plan and lineups (GamePlanLoadRules.cpp) ----------------------------------------

void GamePlanRuleG1();
void GamePlanRuleG2();
void GamePlanRuleG3();
void GamePlanRuleG4();
void GamePlanRuleG5();
void GamePlanRuleG6();
void GamePlanRuleG7();
void GamePlanRuleG8();

// ---- Routines the load calls directly -----------------------------------------------------

// Repairs the team record of the slot right after it has been read (TeamRecordChecks.cpp).
void ValidateTeamRecord();
// The home stadium of a college team that has none (TeamPresentation.cpp).
void AssignCollegeStadium();
// The run and receiving figures of the game slots' players (RunReceivingFigures.cpp).
void ComputeRunAndReceivingFigures();

}  // namespace gv
