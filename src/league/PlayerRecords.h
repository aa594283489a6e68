#pragma once
// The player record group: a player is stored as eight records of 100 bytes (identity, the
// real and replay statistics lines, extra statistics, statistics arrays, ratings, traits and
// the usage record). The roster file "FB3." + team number, the free-agent files and the
// one-player scratch files all hold players in these layouts.
//
// These files are exchanged with other users' leagues, so every record keeps the bytes no
// field names exactly as read (Raw) and writes them back unchanged.
#include <array>
#include <cstdint>
#include <string>

#include "platform/OneBased.h"
#include "platform/RecordCodec.h"

namespace gv {

inline constexpr int PlayerRecordLength = 100;

// A [season, current game] pair of a per-team or per-player tally: element 0 is the season
// (statistics set 2), element 1 the game in progress (set 3), so code reads element
// CurrentStatSet - 2.
template <class T>
using SeasonGamePair = Indexed<T, 0, 1>;

// Record 1 of the group.
struct PlayerIdentity {
  static constexpr int RecordLength = PlayerRecordLength;
  std::array<uint8_t, RecordLength> Raw{};
  uint8_t UniformNumber = 0;
  uint8_t EraLeague = 0;
  uint8_t TeamNumber = 0;  // 1..192 the roster's team; 0 empty slot; 255 kept but not on the roster
  uint8_t DurabilityFivePoint = 0;
  uint8_t CurrentInjury = 0;
  uint8_t Active = 0;  // 0 active, 99 inactive
  std::string RushingStyle;  // text 1
  uint8_t BreakawayFivePoint = 0;
  uint8_t ShortYardageFivePoint = 0;
  std::string FullName;   // text 20, "Last,First"
  std::string ShortName;  // text 10
  uint8_t Age = 0;
  uint8_t QbAudibleFivePoint = 0;
  uint8_t QbPressureFivePoint = 0;
  uint8_t KickoffRole = 0;
  uint8_t LongSnapper = 0;
  uint8_t Holder = 0;
  uint8_t LongSnapperRole = 0;
  uint8_t HolderRole = 0;
  std::string PenaltyLetter;         // text 1
  std::string OffensePosition;       // text 5
  std::string DefensePosition;       // text 5
  std::string SpecialTeamsPosition;  // text 5
  uint8_t MarketValue = 0;
  uint8_t KickReturnerRole = 0;
  uint8_t PuntReturnerRole = 0;
  uint8_t PunterRole = 0;
  uint8_t PlaceKickerRole = 0;
  uint8_t PassBlockingBase = 0;
  uint8_t RunBlockingBase = 0;
  uint8_t RunDefenseBase = 0;
  uint8_t PassDefenseBase = 0;
  uint8_t PassRushBase = 0;
  uint8_t KickoffAverage = 0;
  int16_t KickoffAdjust = 0;
  uint8_t InjuryBodyPart = 0;
  uint8_t GamesStarted = 0;
  int32_t Salary = 0;
};

// One statistics line: records 2 (set 1, "Real") and 3 (set 2, "Replay"); set 3 ("Game")
// has the same layout in memory only.
struct PlayerSeasonStats {
  static constexpr int RecordLength = PlayerRecordLength;
  std::array<uint8_t, RecordLength> Raw{};
  uint8_t Games = 0;
  uint8_t Fumbles = 0;
  uint8_t FumblesRecovered = 0;
  uint8_t FumbleTouchdowns = 0;
  int16_t RushAttempts = 0;
  int16_t RushYards = 0;
  uint8_t RushTouchdowns = 0;
  int16_t RushLong = 0;
  uint8_t Rushes10Plus = 0;
  uint8_t RushFirstDowns = 0;
  int16_t ReceivingTargets = 0;
  uint8_t Receptions = 0;
  int16_t ReceivingYards = 0;
  int16_t ReceivingLong = 0;
  uint8_t ReceivingTouchdowns = 0;
  uint8_t Receptions25Plus = 0;
  uint8_t ReceivingFirstDowns = 0;
  uint8_t Drops = 0;
  int16_t YardsAfterCatch = 0;
  int16_t PassAttempts = 0;
  int16_t PassCompletions = 0;
  int16_t PassYards = 0;
  uint8_t PassTouchdowns = 0;
  uint8_t PassInterceptions = 0;
  int16_t PassLong = 0;
  uint8_t TimesSacked = 0;
  uint8_t Passes25Plus = 0;
  uint8_t BadPasses = 0;
  uint8_t Tackles = 0;
  uint8_t Stuffs = 0;
  int16_t StuffYards = 0;
  uint8_t PassesDeflected = 0;
  uint8_t Hurries = 0;
  uint8_t Sacks = 0;
  int16_t SackYards = 0;
  uint8_t Safeties = 0;
  uint8_t Interceptions = 0;
  int16_t InterceptionYards = 0;
  int16_t InterceptionLong = 0;
  uint8_t InterceptionTouchdowns = 0;
  uint8_t KickReturns = 0;
  int16_t KickReturnYards = 0;
  int16_t KickReturnLong = 0;
  uint8_t KickReturnTouchdowns = 0;
  int16_t PuntReturns = 0;
  int16_t PuntReturnYards = 0;
  uint8_t FairCatches = 0;
  uint8_t PuntReturnTouchdowns = 0;
  int16_t PuntReturnLong = 0;
  uint8_t ExtraPointsAttempted = 0;
  uint8_t ExtraPointsMade = 0;
  uint8_t FieldGoalsAttempted = 0;
  uint8_t FieldGoalsMade = 0;
  uint8_t FieldGoalLong = 0;
  uint8_t FieldGoalsMade40s = 0;
  uint8_t FieldGoalsAttempted40s = 0;
  uint8_t FieldGoalsMade50Plus = 0;
  uint8_t FieldGoalsAttempted50Plus = 0;
  uint8_t Punts = 0;
  int16_t PuntYards = 0;
  int16_t PuntLong = 0;
  uint8_t PuntTouchbacks = 0;
  uint8_t PuntsBlocked = 0;
  uint8_t PuntReturnsAllowed = 0;
  int16_t PuntReturnYardsAllowed = 0;
  uint8_t PuntsInside20 = 0;
  uint8_t TwoPointConversions = 0;
  uint8_t GamesOut = 0;
  uint8_t SeasonYearOffset = 0;  // season year - 1850
  uint8_t BadRuns = 0;
  uint8_t Rushes25Plus = 0;
  uint8_t Rushes50Plus = 0;
  uint8_t Receptions50Plus = 0;
  uint8_t Passes50Plus = 0;
  uint8_t ForcedFumbles = 0;
  std::string InjuryLetter;  // text 1
};

// Record 4: the replay season's further statistics (set 2; set 3 in memory).
struct PlayerExtraStats {
  static constexpr int RecordLength = PlayerRecordLength;
  std::array<uint8_t, RecordLength> Raw{};
  OneBased<int16_t, 10> ExtraArrayA;
  OneBased<int16_t, 10> ExtraArrayB;
  OneBased<int16_t, 10> ExtraArrayC;
  OneBased<uint8_t, 10> ExtraArrayD;
  OneBased<uint8_t, 10> ExtraArrayE;
  OneBased<uint8_t, 10> ExtraArrayF;
  uint8_t BadRuns = 0;
  uint8_t BigHoles = 0;
  uint8_t SacksAllowed = 0;
  uint8_t Penalties = 0;
  int16_t PenaltyYards = 0;
  uint8_t ExtraCountC = 0;

  // ---- Game MVP ----
  uint8_t MvpAwards = 0;  // games the player was named MVP, at most 100
};

// Record 5 (set 2 on disk, set 3 in memory): a plain 100-byte image, every byte named; Raw
// holds the image as read, like every record of the group.
struct PlayerStatArrays {
  static constexpr int RecordLength = PlayerRecordLength;
  std::array<uint8_t, RecordLength> Raw{};
  OneBased<uint8_t, 10> StatArrayA;
  OneBased<uint8_t, 10> StatArrayB;
  OneBased<int16_t, 10> StatArrayC;
  OneBased<uint8_t, 10> StatArrayD;
  OneBased<uint8_t, 10> StatArrayE;
  OneBased<int16_t, 10> StatArrayF;
  OneBased<uint8_t, 10> StatArrayG;
  OneBased<uint8_t, 10> StatArrayH;
};

// Record 6.
struct PlayerRatings {
  static constexpr int RecordLength = PlayerRecordLength;
  std::array<uint8_t, RecordLength> Raw{};
  std::string PhotoFile;     // text 30
  std::string OriginalTeam;  // text 3
  uint8_t OriginalTeamMarker = 0;
  uint8_t OffenseFormation13Position = 0;
  uint8_t DefenseFormation16Position = 0;
  std::string TeamAbbreviation;  // text 3
  std::string Contract;          // text 6
  uint8_t PhotoMarker = 0;
  uint8_t RunDefense = 0;
  uint8_t PassRush = 0;
  uint8_t PassDefense = 0;
  uint8_t RunBlocking = 0;
  uint8_t PassBlocking = 0;
  uint8_t OverallDefense = 0;
  uint8_t ReceivingRating = 0;
  OneBased<uint8_t, 12> OffenseFormationPositions;
  OneBased<uint8_t, 15> DefenseFormationPositions;
  int16_t RatingsConvertedMarker = 0;
  uint8_t CatchRatingMarker = 0;
  uint8_t UsageRateMarker = 0;
  int16_t RushAttemptsBase = 0;
  int16_t RushAttemptsPerGame = 0;
  int16_t ReceptionsBase = 0;
  int16_t ReceptionsPerGame = 0;
  int16_t PassAttemptsBase = 0;
};

// Record 7. Pairs hold [season, current game]; the game element is zeroed at every load.
struct PlayerTraits {
  static constexpr int RecordLength = PlayerRecordLength;
  std::array<uint8_t, RecordLength> Raw{};
  OneBased<uint8_t, 5> DepthRanks;
  uint8_t SalaryMarker = 0;
  uint8_t DurabilityFivePointMarker = 0;
  uint8_t RatingScaleMarker = 0;
  uint8_t ShortYardage = 0;
  uint8_t Breakaway = 0;
  uint8_t Durability = 0;
  uint8_t QbAudible = 0;
  uint8_t QbPressure = 0;
  std::string InjuryKindLetter;  // text 1: "p", "q", "d", "o" or blank
  SeasonGamePair<int16_t> FieldGoalAttemptYards;  // summed distance of the field-goal attempts
  SeasonGamePair<int16_t> FieldGoalMadeYards;     // of the good ones
  SeasonGamePair<uint8_t> KickCountC;
  SeasonGamePair<uint8_t> KickCountD;
  SeasonGamePair<int16_t> KickCounterE;
  SeasonGamePair<uint8_t> KickCountF;
  SeasonGamePair<int16_t> KickCounterG;
  OneBased<uint8_t, 20> GameDayList;
  OneBased<uint8_t, 9> DepthRanks2;
  SeasonGamePair<int16_t> PlaysOnOffense;
  SeasonGamePair<int16_t> PlaysOnDefense;
  SeasonGamePair<int16_t> TeamOffensePlays;
  SeasonGamePair<int16_t> TeamDefensePlays;
  SeasonGamePair<uint8_t> StartsOnOffense;
  SeasonGamePair<uint8_t> StartsOnDefense;
  uint8_t DurabilityTrend = 0;  // character code of the letter: 'e', 'd', 'c' ('b')
  uint8_t ReceivingBumpMarker = 0;
  SeasonGamePair<int16_t> Blitzes;
  SeasonGamePair<uint8_t> DefenseCountB;
  SeasonGamePair<uint8_t> DefenseCountC;
  SeasonGamePair<uint8_t> MissedTackles;
  uint8_t SecondPuntReturnerRole = 0;
  uint8_t RushingStyleMarker = 0;
  uint8_t SpecialTeamsPlays = 0;

  // ---- The fourteen depth values by position: 10 first on the chart down to 1 tenth, 0 not
  // listed ----
  uint8_t& QbDepth() { return DepthRanks[1]; }
  uint8_t QbDepth() const { return DepthRanks[1]; }
  uint8_t& RbDepth() { return DepthRanks[2]; }
  uint8_t RbDepth() const { return DepthRanks[2]; }
  uint8_t& BlockingBackDepth() { return DepthRanks[3]; }
  uint8_t BlockingBackDepth() const { return DepthRanks[3]; }
  uint8_t& WrDepth() { return DepthRanks[4]; }
  uint8_t WrDepth() const { return DepthRanks[4]; }
  uint8_t& TeDepth() { return DepthRanks[5]; }
  uint8_t TeDepth() const { return DepthRanks[5]; }
  uint8_t& GuardDepth() { return DepthRanks2[1]; }
  uint8_t GuardDepth() const { return DepthRanks2[1]; }
  uint8_t& CenterDepth() { return DepthRanks2[2]; }
  uint8_t CenterDepth() const { return DepthRanks2[2]; }
  uint8_t& TackleDepth() { return DepthRanks2[3]; }
  uint8_t TackleDepth() const { return DepthRanks2[3]; }
  uint8_t& DeDepth() { return DepthRanks2[4]; }
  uint8_t DeDepth() const { return DepthRanks2[4]; }
  uint8_t& DtDepth() { return DepthRanks2[5]; }
  uint8_t DtDepth() const { return DepthRanks2[5]; }
  uint8_t& IlbDepth() { return DepthRanks2[6]; }
  uint8_t IlbDepth() const { return DepthRanks2[6]; }
  uint8_t& OlbDepth() { return DepthRanks2[7]; }
  uint8_t OlbDepth() const { return DepthRanks2[7]; }
  uint8_t& CbDepth() { return DepthRanks2[8]; }
  uint8_t CbDepth() const { return DepthRanks2[8]; }
  uint8_t& SafetyDepth() { return DepthRanks2[9]; }
  uint8_t SafetyDepth() const { return DepthRanks2[9]; }
};

// The usage record, stored after the players in the roster file.
struct PlayerUsage {
  static constexpr int RecordLength = PlayerRecordLength;
  std::array<uint8_t, RecordLength> Raw{};
  uint8_t BiographyMarker = 0;
  std::string College;  // text 30
  uint8_t HeightFeet = 0;
  uint8_t HeightInches = 0;
  int16_t Weight = 0;
  OneBased<uint8_t, 5> OffenseSlotFlags;
  uint8_t FullSeasonFlag = 0;
  uint8_t OnlyPlayInEmergencies = 0;
  uint8_t EmergencyMarker = 0;
  uint8_t DraftTeamMarker = 0;
  uint8_t SalaryMarker = 0;  // 123 once the pool loader has renewed the salary
  OneBased<uint8_t, 5> DefenseSlotFlags;
  uint8_t LimitUseInCoverage = 0;
  uint8_t LimitAutoBlitzing = 0;
  uint8_t QbSpy = 0;
  uint8_t PositionMarker = 0;
  uint8_t OffensePreferredSide = 0;
  uint8_t DefensePreferredSide = 0;
  uint8_t RestWhenTired = 0;
  uint8_t CrunchTime = 0;
  uint8_t Blowout = 0;
  uint8_t RbTePassBlock = 0;
  uint8_t RbTeSplitWide = 0;
  uint8_t CoachSettingsMarker = 0;
  uint8_t PullMarker = 0;
  uint8_t PullWhenOutOfPosition = 0;
  uint8_t SlotFlagsMarker = 0;
  uint8_t CrunchTimeMarker = 0;
  uint8_t RunnerStyleMarker = 0;
  uint8_t CoverageMarker = 0;
  uint8_t CoverageRating = 0;
  uint8_t DurabilityMarker = 0;
  uint8_t NameCorrectionMark = 0;  // 177 once the name and college canonicalisation ran
  uint8_t PlaysMarker = 0;
  int32_t SalaryCopy = 0;
  int16_t OffensivePlays = 0;
  int16_t DefensivePlays = 0;
  uint8_t Penalties = 0;
  int16_t DraftYear = 0;
  uint8_t DraftRound = 0;
  uint8_t DraftSlot = 0;
  uint8_t AvailabilityMarker = 0;
  uint8_t FirstGameAvailable = 0;
  uint8_t LastGameAvailable = 0;
  uint8_t FictionMarker = 0;
  uint8_t FictionalPlayer = 0;
  uint8_t SuspensionMarker = 0;
  uint8_t SuspensionGames = 0;
  uint8_t PlayRateMarker = 0;  // 99 once the plays-per-game durability letter was set
  uint8_t StatsExtraMarker = 0;
  uint8_t GunnerNumber = 0;  // 1..3 = the team's special-teams gunner of that number; 0 none
  uint8_t ExemptFromMultiGameInjuries = 0;
  uint8_t CoachSettings2019Marker = 0;
  uint8_t ExtraPointKickerRole = 0;
  uint8_t UsageDefaultsMarker = 0;
};

// Field lists (defined with the reader and writer instantiations in PlayerRecords.cpp).
template <class IO> void Fields(IO& io, PlayerIdentity& r);
template <class IO> void Fields(IO& io, PlayerSeasonStats& r);
template <class IO> void Fields(IO& io, PlayerExtraStats& r);
template <class IO> void Fields(IO& io, PlayerStatArrays& r);
template <class IO> void Fields(IO& io, PlayerRatings& r);
template <class IO> void Fields(IO& io, PlayerTraits& r);
template <class IO> void Fields(IO& io, PlayerUsage& r);

// ---- The roster file ----------------------------------------------------------------------

// The format word of a team record whose roster uses the seven-record numbering; any other
// value marks an old roster with three records a player.
inline constexpr int16_t RosterFormat2004 = 2004;

// The records of a player in the order the group stores them.
enum class PlayerRecordKind {
  Identity = 1,
  RealStats = 2,    // statistics line of set 1
  ReplayStats = 3,  // statistics line of set 2
  ExtraStats = 4,   // set 2
  StatArrays = 5,   // set 2
  Ratings = 6,
  Traits = 7,
  Usage = 8,
};
inline constexpr int PlayerRecordKinds = 8;
// Records a player has in an old roster file (identity and the two statistics lines).
inline constexpr int OldRosterRecordsPerPlayer = 3;
// Records of a format-2004 roster file.
inline constexpr int RosterFileRecords = 800;

// "FB3." followed by the team number ("FB3.7").
std::string RosterFileName(int teamNumber);

// Record number of one record of roster slot p (1..100) under a team's format word; 0 when
// that numbering does not store the record (an old roster has no records past the set-2 line).
int64_t RosterRecordNumber(int formatWord, int p, PlayerRecordKind kind);

}  // namespace gv
