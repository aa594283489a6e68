#pragma once
// The repairs, one-time upgrades and derivations that loading a team applies, each group at
// its place in LoadTeam's order and named by what it does. They are silent: they replace bad
// values and run missing upgrades, and their results reach the files with the next save of
// the team.
//
// All work on the team CurrentTeamNumber in slot CurrentTeamSlot. The groups called inside
// the roster loop work on the roster slot CurrentPlayerIndex, which the loader sets; every
// other group runs its own loops over the roster slots.

namespace gv {

// ---- Team record and team miscellany (TeamLoadRules.cpp) ----------------------------------

void RepairTeamAbbreviationYardsAndCoach();
void RepairTeamMiscCaliberAndRecord();
void RepairTeamMiscSongColoursAndLogo();
void RepairTeamTotalsAndOldPark();
void RenumberHomeParkAndClearOldSalaries();
void SetTeamMiscFormatWord();
void RepairTeamRatingsColoursAndPassSum();
void RepairTeamFieldPicturesLogoAndHistory();
void AssignFranchiseAbbreviationAndColours();
void RepairRedZoneCounters();
void RepairHomeParkRange();
void MoveRelocatedTeamsHomePark();
void AssignTimeZoneCanadaAndCity();

// ---- Player records and usage records (PlayerLoadRules.cpp) -------------------------------

// In the roster loop, for CurrentPlayerIndex: the identity record just read (injuries of
// exhibition games, the starting quarterback's status, position codes, kickoff average,
// penalty letter, era league, holder and long-snapper flags).
void RepairPlayerIdentity();
// Whether the roster slot holds a valid player: a team number other than 0 and 255, a short
// name, and at least one position.
bool IsValidRosterPlayer();
// A roster slot without a valid player: a former player with replay games is kept (255),
// positions and roles are cleared.
void ClearRosterSlotWithoutPlayer();
// A valid player whose records have all been read: suspensions, coach settings, special-teams
// position, season year, injuries and availability, the record sanitising, the player's
// lineup positions and roles into the slot, salary, rushing style and the ten-point traits.
void RepairValidPlayerRecords();

// After the roster has been read.
void UpgradeUsageRecords();
void MarkOriginalTeams();
void ClearCoverageAndBiography();
void NormalizeNamesAndCorrections();
void ApplySeasonPenaltyLettersAndCorrections();
void UpgradePlayerCoachSettings();
void RepairUniformsPhotosAndDurabilityGrade();
void RepairAgeAndQuarterbackGrades();
void RepairDurabilityUsageAndLongGains();
void RepairBlockingEarlyGamesAndConvertRatings();
void FillMissingRatings();
void ComputeOverallDefense();
void RepairCountersAndCollegeCatchRatings();
void RepairSeasonKickCounters();
// Fixed figures of a few players of two 2010 teams (LoadRuleTables).
void ApplyFixedRunnerRatings();
void ApplyFixedKickingFigures();
// The slot's inactive players text.
void ListInactivePlayers();
void ReadPlayerNicknames();
void ReadAlternateRealityRecords();
void ClearGameCounters();
void RepairDepthRanks();
void RepairSecondPuntReturner();
// Outside a game session: full names written with a blank after the comma.
void RepairFullNameBlanks();

// ---- Player derivations (PlayerLoadDerivations.cpp) ---------------------------------------

// In the roster loop, for a valid player (CurrentPlayerIndex), at their places inside
// RepairValidPlayerRecords.
void SetInjuryLetter();
void HealByRealSeasonMisses();
void MarkEarlyPowerBacks();
void ApplyGameDayList();
void SetTeamSeasonFactors();
void HealOneGameInjury();
// Draws RandomRoll(100) for a one-game injury of a league game whose letter gives a chance.
void DecideLeagueGameAvailability();
// The ten-point short-yardage, breakaway, durability and quarterback traits from the
// five-point grades and the real season.
void ConvertTraitsToTenPointScale();

// After the roster has been read.
// Right after the roster (raw loads too): a college team's usage bases start over, once.
void ResetCollegeUsageBases();
void RaiseWorkhorseDurability();
void RaiseCollegeDurability();
void SetCollegeRushingBase();
void SetPlayerSalaries();
void RaiseDurabilityFromGamesPlayed();
void SetUsageRateBases();
// The games the player CurrentPlayerIndex may still miss this season, after the first
// `throughStep` (1..7) of its adjustments; may draw RandomRoll(100) and RandomRoll(2).
double GamesPlayerMayMiss(int throughStep);
void SetSeasonGamesAllowed();
void RecomputeDurabilityLetters();
void MarkKickBlockers();
// The players' market values (outside a game session).
void ComputePlayerMarketValue();

// ---- Game plan and lineups (GamePlanLoadRules.cpp) ----------------------------------------

void RemoveOverusedPlayersFromLineups();
void RenumberOldPlanFormations();
void ThinOutReceiverFormations();
void DefaultTeamFont();
void RebuildOldHistoricalLineups();
void RepairStartingQuarterbackList();
void PlaceStartingQuarterback();
void RebuildLineupsOnRequest();

// ---- Per-player routines (PlayerRatingDerivation.cpp) -------------------------------------

// Each works on roster slot CurrentPlayerIndex of slot CurrentTeamSlot.
void SanitizePlayerRecord();
void RecalculateCatchRatings();
void CalculateRunnerRatings();
void ClassifyRunnerStyle();
void DeriveInGameDurability();
void SetPlayerPenaltyTendency();
void Apply2013PenaltyTendencies();

// ---- Routines the load calls directly -----------------------------------------------------

// Repairs the team record of the slot right after it has been read (TeamRecordChecks.cpp).
void ValidateTeamRecord();
// The home stadium of a college team that has none (TeamPresentation.cpp).
void AssignCollegeStadium();
// The run and receiving figures of the game slots' players (RunReceivingFigures.cpp).
void ComputeRunAndReceivingFigures();

}  // namespace gv
