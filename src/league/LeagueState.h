#pragma once
// The league's teams and players in memory: four team slots, each holding one team with its
// whole roster, and the tables by team number that hold every team of the league at once.
// Every subsystem reads and writes these tables directly; the selectors say which team,
// slot, player and statistics set the shared routines work on.
//
// Index order: set (where there is one), then team slot, then roster slot, then the
// element's own index; tables by team number are indexed [team], and the per-player game
// data [roster slot][team]. Team slot 1 is the visiting team, 2 the home team, 3 the scratch
// slot of league-wide scans, 4 the defence of the play-analysis bench; side 1 and side 2 of
// every game-time table are slots 1 and 2.
//
// The instance is large: it lives in static storage and is never copied or built on the stack.
// A reset assigns it a state constructed once; the tables by team number and the big tables by
// slot and player copy back only the entries reached since the last reset.
#include <cstdint>
#include <string>

#include "league/CoachFiles.h"
#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "platform/OneBased.h"
#include "platform/TouchedTable.h"

namespace gv {

inline constexpr int MaxTeamNumber = 192;
// The game-plan table's extra entry, a scratch plan for imports.
inline constexpr int ImportGamePlanEntry = 193;
inline constexpr int TeamSlotCount = 4;
inline constexpr int RosterSize = 100;
inline constexpr int StatSetCount = 3;
inline constexpr int RealStatSet = 1;    // "Real": the real-life season the player is based on
inline constexpr int ReplayStatSet = 2;  // "Replay": the league's replay season
inline constexpr int GameStatSet = 3;    // "Game": the game in progress, memory only
inline constexpr int OffenseFormationCount = 13;
inline constexpr int DefenseFormationCount = 16;
inline constexpr int LineupSlotCount = 11;  // players of a formation's lineup

// One player position beyond the roster of every slot: the draft, free-agent and database
// windows read a player without a loaded roster into it before they show him.
inline constexpr int SparePlayerIndex = RosterSize + 1;

template <class T>
using BySlot = OneBased<T, TeamSlotCount>;
// One element per player of every slot: [slot][roster slot].
template <class T>
using BySlotPlayer = OneBased<OneBased<T, RosterSize>, TeamSlotCount>;
// One element per statistics set and player: [set][slot][roster slot].
template <class T>
using BySetSlotPlayer = OneBased<BySlotPlayer<T>, StatSetCount>;
template <class T>
using ByTeam = OneBased<T, MaxTeamNumber>;
// A table by team number that knows which teams' entries were reached since it was last
// assigned (TouchedTable.h): the big tables of every team, of which a game changes a few.
template <class T>
using ByTeamTouched = TouchedOneBased<T, MaxTeamNumber>;
// The per-player tables of records, whose slots a game reaches only in part (slots 1 and 2;
// slots 3 and 4 serve league scans and the play-analysis bench), know which slots were reached
// since they were last assigned: [slot][roster slot] and [set][slot][roster slot].
template <class T>
using BySlotPlayerTouched = TouchedOneBased<OneBased<T, RosterSize>, TeamSlotCount>;
template <class T>
using BySetSlotPlayerTouched = OneBased<BySlotPlayerTouched<T>, StatSetCount>;

// The records of the spare player position of a slot: the same record group and per-player
// figures a roster slot has, for one player who is on no loaded roster.
struct SparePlayerGroup {
  PlayerIdentity Id;
  OneBased<PlayerSeasonStats, StatSetCount> Stats;
  PlayerRatings Ratings;
  PlayerTraits Traits;
  PlayerUsage Usage;
  std::string Nickname, FirstName, LastName;
  OneBased<uint8_t, OffenseFormationCount> DepthCharts{};
  OneBased<uint8_t, DefenseFormationCount> DefenseDepthCharts{};
  double WorkhorseBonus = 0;
  double KeyedCorrectlyRating = 0;
  int32_t DoubleCoveredPercent = 0;
  uint8_t ReceivingRacRating = 0;
  int16_t ReceiverRouteRange = 0;
};

struct LeagueState {
  // ---- Flags of the tools that work on whole rosters ----

  // ---- Selectors ----
  int CurrentTeamNumber = 0;   // 1..192: the team LoadTeam and SaveTeam read or write
  int CurrentTeamSlot = 0;     // 1..4: the slot they fill or save
  int CurrentPlayerIndex = 0;  // 1..100: the roster slot the per-player routines work on
  int CurrentStatSet = 0;      // 1..3: the statistics set the per-set routines work on
  // The sum of the team's real-season pass attempts, read by the ratings conversion (0 for
  // a free agent).
  double TeamPassAttemptSum = 0;

  // 1 when lineups were just generated from scratch, so the formation renumbering of the
  // next team load must not shift the players' positions; that renumbering clears it.
  int FreshLineupsFlag = 0;

  // ---- Scratch values the formulas leave ----
  int32_t ScratchYardage = 0;  // a run's yards after a real snap

  // ---- By team slot ----
  BySlot<int16_t> SlotTeamNumber;  // team number loaded in the slot
  BySlot<TeamRecord> SlotTeam;
  BySlot<int32_t> SlotTeamGamesPlayed;  // wins + losses + ties
  BySlot<double> RealSeasonGames;       // games of the team's real season
  BySlot<double> UsagePaceFactor;
  BySlot<std::string> InactivePlayersText;  // ", "-separated last names of players out
  BySlot<int32_t> KickBlockerCount;
  BySlot<double> TeamHistoryRate1;
  BySlot<double> TeamHistoryRate2;
  BySlot<double> TeamHistoryRate3;
  BySlot<double> TeamHistoryRate4;
  BySlot<double> TeamHistoryRate5;
  // Special-team role holders: roster slots, 0 = none.
  BySlot<uint8_t> KickoffKicker;
  BySlot<uint8_t> ExtraPointKicker;
  BySlot<int32_t> FieldGoalKicker;
  BySlot<int32_t> Punter;
  BySlot<int32_t> PuntReturner1;
  BySlot<int32_t> PuntReturner2;
  BySlot<int32_t> HolderPlayer;
  BySlot<int32_t> LongSnapperPlayer;
  BySlot<OneBased<uint8_t, 3>> KickReturners;        // [slot][returner 1..3]
  BySlot<OneBased<int32_t, 3>> SpecialTeamsGunners;  // [slot][gunner 1..3]
  // Lineups: the roster slot playing each lineup slot of each formation, 0 = empty;
  // [slot][formation][lineup slot 1..11].
  BySlot<OneBased<OneBased<uint8_t, LineupSlotCount>, OffenseFormationCount>> OffenseLineups;
  BySlot<OneBased<OneBased<uint8_t, LineupSlotCount>, DefenseFormationCount>> DefenseLineups;
  // ---- Unit ratings of the lineups (recomputed after every fill and lineup change) ----
  // Offence by formation: run and pass blocking of the line (and backs), and the run
  // blocking toward the left, the right and inside: [slot][formation 1..13].
  BySlot<OneBased<int16_t, OffenseFormationCount>> OffFormationRunBlock;
  BySlot<OneBased<int16_t, OffenseFormationCount>> OffFormationPassBlock;
  BySlot<OneBased<int16_t, OffenseFormationCount>> OffFormationLeftRunBlock;
  BySlot<OneBased<int16_t, OffenseFormationCount>> OffFormationRightRunBlock;
  BySlot<OneBased<int16_t, OffenseFormationCount>> OffFormationInsideRunBlock;
  // Defence by formation: run defence, pass defence, pass rush, the run defence against
  // runs to the left, right and inside, the coverage at three depths (each -10..10) and the
  // total of the first three: [slot][formation 1..16].
  BySlot<OneBased<double, DefenseFormationCount>> DefFormationRunDefense;
  BySlot<OneBased<double, DefenseFormationCount>> DefFormationPassDefense;
  BySlot<OneBased<double, DefenseFormationCount>> DefFormationPassRush;
  BySlot<OneBased<double, DefenseFormationCount>> DefFormationVsLeftRun;
  BySlot<OneBased<double, DefenseFormationCount>> DefFormationVsRightRun;
  BySlot<OneBased<double, DefenseFormationCount>> DefFormationVsInsideRun;
  BySlot<OneBased<double, DefenseFormationCount>> DefFormationShortCoverage;
  BySlot<OneBased<double, DefenseFormationCount>> DefFormationMediumCoverage;
  BySlot<OneBased<double, DefenseFormationCount>> DefFormationDeepCoverage;
  BySlot<OneBased<double, DefenseFormationCount>> DefFormationTotal;
  // The coverage unit: the gunners' summed coverage ratings and their last names joined
  // by "-".
  BySlot<int32_t> SpecialTeamsCoverage;
  BySlot<std::string> SpecialTeamsCoverageNames;

  // ---- By team slot and roster slot ----
  BySlotPlayerTouched<PlayerIdentity> SlotPlayerIds;
  BySetSlotPlayerTouched<PlayerSeasonStats> SlotPlayerStats;  // sets 1, 2 from the file; 3 the game
  BySetSlotPlayerTouched<PlayerExtraStats> SlotPlayerExtraStats;  // set 2 from the file; 3 the game
  BySetSlotPlayerTouched<PlayerStatArrays> SlotPlayerStatArrays;  // set 2 from the file; 3 the game
  BySlotPlayerTouched<PlayerRatings> SlotPlayerRatings;
  BySlotPlayerTouched<PlayerTraits> SlotPlayerTraits;
  BySlotPlayerTouched<PlayerUsage> SlotPlayerUsage;
  BySlotPlayerTouched<AlternateRecord> AlternateRealityRatings;  // FBAlternate
  BySlotPlayer<std::string> PlayerNicknames;              // FBNicknames, 20 characters
  BySlotPlayer<std::string> PlayerFirstNames;
  BySlotPlayer<std::string> PlayerLastNames;
  BySlotPlayer<std::string> PlayerShortNames;  // last name, a comma and the first initial
  BySetSlotPlayerTouched<Stat2000Record> SlotTeamStatBlocks;  // STAT2000 of old rosters (set 2)
  BySlotPlayer<OneBased<uint8_t, OffenseFormationCount>> DepthCharts;  // lineup position 1..11, 0 none
  BySlotPlayer<OneBased<uint8_t, DefenseFormationCount>> DefenseDepthCharts;
  BySlotPlayer<int16_t> ScheduledOffThisGame;  // 1 = sits this game by the game-day list
  BySlotPlayer<int16_t> SeasonGamesAllowed;
  BySlotPlayer<int32_t> UsageTriggered;
  BySlotPlayer<uint8_t> PasserUsageLevel;
  BySlotPlayer<uint8_t> RunnerUsageLevel;
  BySlotPlayer<uint8_t> ReceiverUsageLevel;
  BySlotPlayer<int32_t> KickBlockerFlags;
  BySlotPlayer<int16_t> RestPlaysLeft;
  // Fatigue meters of the game's players, 0..100 (90 and up full strength, below 80
  // fatigued), and the meter each began the game with, which the meter never exceeds.
  BySlotPlayer<double> FatigueMeter;
  BySlotPlayer<double> FatigueMeterStart;
  // ---- Run figures from the real season line ----
  // Yards a workhorse back (10 or more carries a game) adds against a defence keyed on
  // someone else, and the yards a run loses when the defence keys on the runner (negative).
  // 0 until the figures are computed for the game.
  BySlotPlayer<double> WorkhorseBonus;
  BySlotPlayer<double> KeyedCorrectlyRating;
  // ---- Receiving figures from the real season line ----
  // The receiver's double-coverage figure, his run-after-catch rating (0..10) and his route
  // depth (1..5, an index into RouteRangeCodes). Never stored; recomputed at every load.
  BySlotPlayer<int32_t> DoubleCoveredPercent;
  BySlotPlayer<uint8_t> ReceivingRacRating;
  BySlotPlayer<int16_t> ReceiverRouteRange;
  // 1 while the play-analysis bench opens and its window is shown: the run and receiving
  // figures are then computed for its slots 3 and 4 instead of the game's slots 1 and 2.
  int PlayAnalysisOpening = 0;
  bool PlayAnalysisBenchShown = false;
  // Set when the roster slot was loaded with a record that is not a player of the team: the
  // number of its leading records (3 from an old roster, 8 from a format-2004 one) that are
  // written back exactly as read; 0 for a roster slot written from its fields.
  BySlotPlayer<uint8_t> RosterSlotKeptRecords;
  // The spare player position (SparePlayerIndex) of each slot.
  BySlot<SparePlayerGroup> SparePlayers;

  // ---- By team number (shared by slots holding the same team) ----
  // The tables that hold every team there can be keep track of the entries reached since the
  // last reset, which copies back only those.
  ByTeamTouched<TeamMisc> TeamMiscRecords;
  ByTeamTouched<ScoutingRecord> TeamOffenseScouting;
  ByTeamTouched<ScoutingRecord> TeamDefenseScouting;
  OneBased<ByTeamTouched<TeamGameData>, RosterSize> LeaguePlayerGameData;  // [roster slot][team]
  ByTeamTouched<TeamRecord> LeagueTeams;  // TEAMS, all teams, loaded with the league
  ByTeam<std::string> TeamCityNames;
  // Coach records and computer game plans; entry 193 is the scratch entry of an import.
  TouchedOneBased<CoachRecord, MaxTeamNumber + 1> CoachRecords;
  TouchedOneBased<TeamGamePlan, MaxTeamNumber + 1> GamePlans;

  // ---- Which league the team names belong to ----
  // The league folder whose "CITY" names TeamCityNames holds; empty until a league's names
  // are read. The schedule is only loaded or saved against the names of its own league.
  std::string TeamNamesLeagueFolder;
  // The team whose roster file a load into the slot refused as damaged (0 none): the slot
  // does not hold that team, so a save of it from the slot writes nothing.
  BySlot<int32_t> SlotRosterRefused;
};

extern LeagueState League;
// The league's tables for reading: a read through a const table leaves the entry's mark of
// change alone (platform/TouchedTable.h), which only writes need.
inline const LeagueState& ReadLeague() { return League; }

}  // namespace gv
