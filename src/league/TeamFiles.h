#pragma once
// The per-team league files besides the roster: the team record ("TEAMS"), the team
// miscellany ("TEAMMISC"), the scouting logs ("FbScoutOffense", "FbScoutDefense"), the
// players' last-game data ("FbGameData"), narration nicknames ("FBNicknames"),
// alternate-reality percentages ("FBAlternate") and the statistics blocks of old rosters
// ("STAT2000"). Their record lengths, record numbering and field layouts, and the
// record-level reading and writing of one team that loading and saving a team are built on.
//
// These files are exchanged with other users' leagues: every byte no field names is kept as
// read and written back unchanged (Raw).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "league/PlayerRecords.h"
#include "platform/OneBased.h"
#include "platform/RecordCodec.h"

namespace gv {

class RecordFile;

// ---- File names and record lengths --------------------------------------------------------

inline constexpr const char* TeamsFileName = "TEAMS";
inline constexpr const char* TeamMiscFileName = "TEAMMISC";
inline constexpr const char* OffenseScoutingFileName = "FbScoutOffense";
inline constexpr const char* DefenseScoutingFileName = "FbScoutDefense";
inline constexpr const char* GameDataFileName = "FbGameData";
inline constexpr const char* NicknamesFileName = "FBNicknames";
inline constexpr const char* AlternateFileName = "FBAlternate";
inline constexpr const char* Stat2000FileName = "STAT2000";

// ---- Records ------------------------------------------------------------------------------

// "TEAMS", record = team number.
struct TeamRecord {
  static constexpr int RecordLength = 420;
  std::array<uint8_t, RecordLength> Raw{};
  std::string LocationName;  // text 15
  std::string Nickname;      // text 15
  std::string CoachName;     // text 20
  uint8_t PenaltyFrequency = 0;
  std::string TeamType;      // text 1: "P" pro, "D" draft, "C" college
  std::string Abbreviation;  // text 3
  uint8_t OldParkNumber = 0;
  int16_t SeasonYear = 0;
  uint8_t OldTextColorCode = 0;
  uint8_t OldBackColorCode = 0;
  uint8_t Wins = 0;
  uint8_t Losses = 0;
  uint8_t Ties = 0;
  int16_t SackYardsLost = 0;
  int16_t SackYardsLostOpp = 0;
  int16_t Penalties = 0;
  int16_t PenaltiesOpp = 0;
  int16_t PenaltyYards = 0;
  int16_t PenaltyYardsOpp = 0;
  int16_t PointsFor = 0;
  int16_t PointsAgainst = 0;
  int16_t Fumbles = 0;
  int16_t RushAttempts = 0;
  int16_t RushYards = 0;
  int16_t RushTouchdowns = 0;
  int16_t PassAttempts = 0;
  int16_t PassCompletions = 0;
  int16_t PassYards = 0;
  int16_t TimesSacked = 0;
  int16_t InterceptionsThrown = 0;
  int16_t PassTouchdowns = 0;
  int16_t Safeties = 0;
  int16_t Turnovers = 0;
  int16_t ThirdDownConversions = 0;
  int16_t ThirdDownAttempts = 0;
  int16_t ThirdDownConversionsOpp = 0;
  int16_t ThirdDownAttemptsOpp = 0;
  int16_t FumblesOpp = 0;
  int16_t RushAttemptsOpp = 0;
  int16_t RushYardsOpp = 0;
  int16_t RushTouchdownsOpp = 0;
  int16_t PassAttemptsOpp = 0;
  int16_t PassCompletionsOpp = 0;
  int16_t PassYardsOpp = 0;
  int16_t TimesSackedOpp = 0;
  int16_t InterceptionsThrownOpp = 0;
  int16_t PassTouchdownsOpp = 0;
  int16_t SafetiesOpp = 0;
  int16_t TurnoversOpp = 0;
  int16_t PuntReturns = 0;
  int16_t PuntReturnYards = 0;
  int16_t KickReturns = 0;
  int16_t KickReturnYards = 0;
  int16_t FieldGoalsAttempted = 0;
  int16_t FieldGoalsMade = 0;
  int16_t Punts = 0;
  int16_t PuntYards = 0;
  int16_t PuntReturnsOpp = 0;
  int16_t PuntReturnYardsOpp = 0;
  int16_t KickReturnsOpp = 0;
  int16_t KickReturnYardsOpp = 0;
  int16_t FieldGoalsAttemptedOpp = 0;
  int16_t FieldGoalsMadeOpp = 0;
  int16_t PuntsOpp = 0;
  int16_t PuntYardsOpp = 0;
  uint8_t ScheduleStrength = 0;
  int16_t PowerPoints = 0;
  std::string Address;      // text 30
  std::string CityAddress;  // text 20
  std::string State;        // text 2
  std::string Zip;          // text 5
  std::string Phone;        // text 12
  std::string Email;        // text 30
  uint8_t ContactDataMarker = 0;
  int16_t FormatWord = 0;  // 2004: the roster uses the seven-record numbering
  int16_t HomePark = 0;

  // ---- Season totals the end of game adds to ----
  int16_t FirstDowns = 0;
  int16_t FirstDownsOpp = 0;
  int16_t ExtraPointsAttempted = 0;
  int16_t ExtraPointsMade = 0;
  int16_t ExtraPointsAttemptedOpp = 0;
  int16_t ExtraPointsMadeOpp = 0;
};

// "TEAMMISC", record = team number. Pairs hold [season, current game]; longer tallies keep
// their season elements first and their game elements after them.
struct TeamMisc {
  static constexpr int RecordLength = 1000;
  std::array<uint8_t, RecordLength> Raw{};
  int32_t HomeTextColor = 0;
  int32_t HomeBackColor = 0;
  int32_t RoadTextColor = 0;
  int32_t RoadBackColor = 0;
  std::string LogoImageFile;  // text 40
  uint8_t LogoRepairMarker = 0;
  uint8_t ParkRenumberMarker = 0;
  uint8_t ColorsConvertedMarker = 0;
  SeasonGamePair<int16_t> RunPlays;
  SeasonGamePair<int16_t> PassPlays;
  OneBased<int16_t, 14> RunKindCounts;    // 1..7 season, 8..14 game
  OneBased<int16_t, 12> PassDepthCounts;  // 1..6 season, 7..12 game
  OneBased<int16_t, 12> RouteCounts;      // 1..6 season, 7..12 game
  std::string InstantMessage;             // text 18
  uint8_t RealWins = 0;
  uint8_t RealLosses = 0;
  uint8_t RealTies = 0;
  int16_t RealSeasonFigureA = 0;
  int16_t RealSeasonFigureB = 0;
  uint8_t TimeZoneMarker = 0;
  uint8_t TimeZone = 0;
  uint8_t AbbreviationCopiesMarker = 0;
  OneBased<std::string, 3> AbbreviationCopies;  // 3 x text 3
  uint8_t StreakMarker = 0;
  int16_t Streak = 0;  // +n: n straight wins, -n: n straight losses
  uint8_t CityNormalizedMarker = 0;
  uint8_t GameOffensivePlays = 0;
  SeasonGamePair<uint8_t> GameByteA;  // replay challenges made
  SeasonGamePair<uint8_t> GameByteB;  // replay challenges won
  uint8_t OldParkMarker = 0;
  OneBased<int16_t, 12> SplitTableA;          // 1..6 season, 7..12 game
  OneBased<int16_t, 12> SplitTableB;          // 1..6 season, 7..12 game
  OneBased<int16_t, 40> DefenseOptionCounts;  // 1..20 season, 21..40 game
  SeasonGamePair<int16_t> BlitzOtherCalls;
  SeasonGamePair<int16_t> BlitzRunCalls;
  SeasonGamePair<int16_t> BlitzPassCalls;
  OneBased<int16_t, 30> RunSituationCounts;   // 1..15 season, 16..30 game
  OneBased<int16_t, 30> PassSituationCounts;  // 1..15 season, 16..30 game
  OneBased<int16_t, 4> DirectionalRuns;       // left, right of the season; then of the game
  SeasonGamePair<int16_t> DefenseCallBasic;
  SeasonGamePair<int16_t> DefenseCallRun;
  SeasonGamePair<int16_t> DefenseCallPass;
  SeasonGamePair<int16_t> DefenseCallPrevent;
  SeasonGamePair<int16_t> DefenseCallGoalline;
  SeasonGamePair<int16_t> ExtraDefenseCallCount;  // calls of the defence's extra kind
  SeasonGamePair<int16_t> ManCoverageCalls;
  SeasonGamePair<int16_t> ZoneCoverageCalls;
  SeasonGamePair<int16_t> TightCoverageCalls;
  SeasonGamePair<int16_t> NormalCoverageCalls;
  SeasonGamePair<int16_t> LooseCoverageCalls;
  uint8_t CaliberMarker = 0;
  uint8_t TeamCaliber = 0;
  uint8_t CanadianMarker = 0;
  uint8_t AnthemChoice = 0;
  uint8_t DraftPrioritiesMarker = 0;
  OneBased<uint8_t, 11> DraftPriorities;
  uint8_t FranchiseColorsMarker = 0;
  int32_t BorderColor = 0;
  int16_t SeasonYearCopy = 0;
  std::string SongFile;  // text 24
  uint8_t SongMarker = 0;
  SeasonGamePair<int16_t> FirstDownsRushing;
  SeasonGamePair<int16_t> FirstDownsPassing;
  SeasonGamePair<int16_t> FirstDownsPenalty;
  SeasonGamePair<int16_t> GameStatD;
  SeasonGamePair<int16_t> GameStatE;
  SeasonGamePair<int16_t> GameStatF;
  SeasonGamePair<int16_t> GameStatG;
  SeasonGamePair<int16_t> FourthDownsMade;
  SeasonGamePair<int16_t> GameStatI;
  SeasonGamePair<int16_t> GameStatJ;
  SeasonGamePair<uint8_t> RedZoneTrips;
  SeasonGamePair<uint8_t> GameFlagB;  // red-zone trips ending in a touchdown
  SeasonGamePair<uint8_t> RedZoneFieldGoals;  // red-zone trips ending in a field goal
  SeasonGamePair<uint8_t> RedZoneTripsAllowed;
  SeasonGamePair<uint8_t> GameFlagE;
  SeasonGamePair<uint8_t> RedZoneFieldGoalsAllowed;  // the opponents' red-zone field goals
  SeasonGamePair<uint8_t> GameFlagG;
  SeasonGamePair<uint8_t> GameFlagH;
  SeasonGamePair<double> TimeOfPossession;  // seconds
  SeasonGamePair<double> GameRateB;
  int16_t MiscFormatWord = 0;
  OneBased<std::string, 2> SpareImageFiles;  // 2 x text 30
  OneBased<std::string, 3> FieldImageFiles;  // 3 x text 30: dry, rain, snow

  // ---- Season standings tallies kept by the end of game ----
  uint8_t HomeWins = 0, HomeLosses = 0, HomeTies = 0;
  uint8_t DivisionWins = 0, DivisionLosses = 0, DivisionTies = 0;
  uint8_t InternetWins = 0, InternetLosses = 0, InternetTies = 0;
  uint8_t ConferenceWins = 0, ConferenceLosses = 0, ConferenceTies = 0;
};

// One logged play of a scouting log. Bytes 0 to 3 mean the same in both logs; bytes 4 to 9
// hold the play and coverage codes, indexed here by their byte number (Codes[7] is byte 7).
struct ScoutingEntry {
  uint8_t Down = 0;  // 1..4; 0 ends the list
  uint8_t ToGoRange = 0;
  uint8_t GoalZone = 0;
  uint8_t Formation = 0;
  Indexed<uint8_t, 4, 9> Codes;
};

// "FbScoutOffense" and "FbScoutDefense", record = team number: 3000 entries of 10 bytes.
struct ScoutingRecord {
  static constexpr int RecordLength = 30000;
  static constexpr int EntryCount = 3000;
  OneBased<ScoutingEntry, EntryCount> Entries;
};

// "FbGameData": one record per player, 352 bytes used of 500.
struct TeamGameData {
  static constexpr int RecordLength = 500;
  std::array<uint8_t, RecordLength> Raw{};
  uint8_t GameDataMarker = 0;  // 99 once initialised
  OneBased<int16_t, 30> GameFiguresA;
  OneBased<uint8_t, 30> GameFiguresB;
  OneBased<int16_t, 30> GameFiguresC;
  uint8_t GameFiguresCount = 0;
};

// "FBNicknames": one record per player.
struct NicknameRecord {
  static constexpr int RecordLength = 25;
  std::array<uint8_t, RecordLength> Raw{};
  uint8_t NicknameMarker = 0;  // 22 once the nickname has been assigned
  std::string Nickname;        // text 24, only the first 20 characters are used
};

// "FBAlternate": one record per player, 39 bytes used of 50. The percentages multiply the
// player's real figures in the alternate-reality mode (100 = unchanged).
struct AlternateRecord {
  static constexpr int RecordLength = 50;
  std::array<uint8_t, RecordLength> Raw{};
  uint8_t Games = 0;
  uint8_t RushAveragePercent = 0;  // the main percentage
  uint8_t ReceivingAveragePercent = 0;
  uint8_t CompletionRatePercent = 0;
  uint8_t InterceptionRatePercent = 0;
  uint8_t TouchdownRatePercent = 0;
  uint8_t PassAveragePercent = 0;
  uint8_t KickReturnPercent = 0;
  uint8_t PuntReturnPercent = 0;
  uint8_t SparePercent1 = 0;
  uint8_t SparePercent2 = 0;
  uint8_t Fumbles = 0;
  int16_t RushAttemptsPercent = 0;
  int16_t ReceptionsPercent = 0;
  int16_t PassAttemptsPercent = 0;
  int16_t SpareUsagePercent1 = 0;
  int16_t SpareUsagePercent2 = 0;
  int16_t SpareUsagePercent3 = 0;
  uint8_t FieldGoalPercent = 0;
  int16_t RushLong = 0;
  int16_t ReceivingLong = 0;
  int16_t PassLong = 0;
  int16_t InterceptionLong = 0;
  uint8_t RunDefense = 0;
  uint8_t PassDefense = 0;
  uint8_t PassRush = 0;
  uint8_t RunBlocking = 0;
  uint8_t PassBlocking = 0;
  uint8_t ReceivingRating = 0;
};

// "STAT2000": the per-player statistics block of an old roster, 218 bytes used of 250.
// Its fourteen arrays are named after the arrays they are copied into.
struct Stat2000Record {
  static constexpr int RecordLength = 250;
  std::array<uint8_t, RecordLength> Raw{};
  uint8_t Stat2000Set = 0;     // must be 1 or 2
  uint8_t Stat2000Player = 0;  // roster slot 1..100
  OneBased<int16_t, 10> ExtraArrayA;
  OneBased<uint8_t, 10> ExtraArrayB;
  OneBased<int16_t, 10> ExtraArrayC;
  OneBased<uint8_t, 10> ExtraArrayD;
  OneBased<uint8_t, 10> ExtraArrayE;
  OneBased<uint8_t, 10> ExtraArrayF;
  OneBased<uint8_t, 10> StatArrayA;
  OneBased<uint8_t, 10> StatArrayB;
  OneBased<int16_t, 10> StatArrayC;
  OneBased<uint8_t, 10> StatArrayD;
  OneBased<uint8_t, 10> StatArrayE;
  OneBased<int16_t, 10> StatArrayF;
  OneBased<uint8_t, 10> StatArrayG;
  OneBased<uint8_t, 10> StatArrayH;
  // Game-only counters a box-score file keeps for each player (zero in "STAT2000").
  uint8_t BadRuns = 0, BigHoles = 0, SacksAllowed = 0, Penalties = 0;
  int16_t PenaltyYards = 0;
  uint8_t ExtraByte97 = 0, ExtraByte96 = 0;  // bytes 97 and 96 of the extra statistics
  int16_t FieldGoalAttemptYards = 0, FieldGoalMadeYards = 0;
  uint8_t KickCountC = 0, KickCountD = 0;
  int16_t KickCounterE = 0;
  uint8_t KickCountF = 0;
  int16_t KickCounterG = 0;
  int16_t PlaysOnOffense = 0, PlaysOnDefense = 0, TeamOffensePlays = 0, TeamDefensePlays = 0;
  uint8_t StartsOnOffense = 0, StartsOnDefense = 0;
  uint8_t Blitzes = 0;  // stored as one byte
  uint8_t DefenseCountB = 0, DefenseCountC = 0, MissedTackles = 0;
  uint8_t CurrentInjury = 0;
  uint8_t RestPlaysLeft = 0;  // stored as one byte
  uint8_t Active = 0;
};

template <class IO> void Fields(IO& io, TeamRecord& r);
template <class IO> void Fields(IO& io, TeamMisc& r);
template <class IO> void Fields(IO& io, ScoutingRecord& r);
template <class IO> void Fields(IO& io, TeamGameData& r);
template <class IO> void Fields(IO& io, NicknameRecord& r);
template <class IO> void Fields(IO& io, AlternateRecord& r);
template <class IO> void Fields(IO& io, Stat2000Record& r);

// ---- Record numbering (t = team number 1..192, p = roster slot 1..100) --------------------

// "TEAMS", "TEAMMISC", "FbScoutOffense", "FbScoutDefense": the team number.
inline int64_t TeamFileRecordNumber(int t) { return t; }
// "FbGameData": (t - 1) x 100 + p.
inline int64_t GameDataRecordNumber(int t, int p) { return int64_t{t - 1} * 100 + p; }
// "FBNicknames" and "FBAlternate": (t - 1) x 192 + p; records 101 to 192 of each team's
// block are unused.
inline int64_t NicknameRecordNumber(int t, int p) { return int64_t{t - 1} * 192 + p; }
inline int64_t AlternateRecordNumber(int t, int p) { return int64_t{t - 1} * 192 + p; }
// "STAT2000": (t - 1) x 30 + r for the team's records r = 1 to 30.
inline constexpr int Stat2000RecordsPerTeam = 30;
inline int64_t Stat2000RecordNumber(int t, int r) { return int64_t{t - 1} * Stat2000RecordsPerTeam + r; }

// A league file's path: the league folder joined with the file name.
std::string LeagueFilePath(std::string_view fileName);

// ---- Reading and writing one team ---------------------------------------------------------
// Each opens its file in the league folder, reads or writes, and closes it. The writers
// return false when a write failed.

// TEAMS record t <-> SlotTeam[s].
void ReadSlotTeamRecord(int t, int s);
bool WriteSlotTeamRecord(int t, int s);
// TEAMMISC record t <-> TeamMiscRecords[t].
void ReadTeamMiscRecord(int t);
[[nodiscard]] bool WriteTeamMiscRecord(int t);
// Both scouting logs of team t <-> TeamOffenseScouting[t], TeamDefenseScouting[t].
void ReadTeamScouting(int t);
bool WriteTeamScouting(int t);
// The FbGameData records of the team's roster slots 1..100 <-> LeaguePlayerGameData[p][t].
void ReadTeamGameData(int t);
bool WriteTeamGameData(int t);

// One player's nickname and alternate-reality records, on a file the caller holds open
// ("FBNicknames" with NicknameRecord::RecordLength, "FBAlternate" with
// AlternateRecord::RecordLength).
NicknameRecord ReadNicknameRecord(RecordFile& nicknames, int t, int p);
// Writes marker 22 and PlayerNicknames[s][p] (at most 20 characters, blank-padded to 24).
bool WriteSlotNickname(RecordFile& nicknames, int t, int s, int p);
void ReadSlotAlternate(RecordFile& alternates, int t, int s, int p);
bool WriteSlotAlternate(RecordFile& alternates, int t, int s, int p);

// ---- The roster of one team ---------------------------------------------------------------

// Clears the player records of slot s (identity, statistics lines of sets 1 and 2, extra
// statistics and arrays of set 2, ratings, traits, usage, statistics blocks, nicknames,
// alternate-reality records), so nothing of the team held before survives a load in records
// the load does not read. The current game's set 3 and the game-time tables are left alone.
void ClearSlotPlayerRecords(int s);

// Reads every record roster slot p has under the format word (eight in a format-2004 file,
// the first three in an old one) into slot s's tables, whatever the identity record holds.
// A roster slot whose player is not the team's (TeamNumber other than t: empty, kept but not
// on the roster, or another team's) is marked so that its records go back to the file
// exactly as read (RosterSlotKeptRecords).
void ReadRosterPlayer(RecordFile& roster, int formatWord, int t, int s, int p);
// Writes the eight records of roster slot p at the numbers of the 2004 layout. A roster slot
// marked at load whose player is still not the team's writes the records it was read from
// byte for byte, whatever has been changed in memory since.
bool WriteRosterPlayer(RecordFile& roster, int t, int s, int p);
// The same eight records put into `image`, the bytes of a roster file being built in memory,
// at their places (the image grows with zero bytes as a file would).
void EncodeRosterPlayer(std::vector<uint8_t>& image, int t, int s, int p);

// The whole roster file "FB3." + t: cleared slot, then all 100 roster slots read under
// SlotTeam[s].FormatWord; and all 100 roster slots written in the 2004 layout.
void ReadTeamRoster(int t, int s);
bool WriteTeamRoster(int t, int s);

// ---- Procedures working on the selectors --------------------------------------------------

// Old rosters only: reads the team's 30 STAT2000 records (team CurrentTeamNumber, slot
// CurrentTeamSlot) into the set-2 statistics blocks, zeroes a block with a value out of its
// limits, and copies every roster slot's set-2 block into its set-2 extra statistics and
// statistics arrays.
void LoadTeamStat2000();
// Sets CurrentStatSet to 3 and clears the game elements of the TEAMMISC record of the team
// in CurrentTeamSlot (through SlotTeamNumber).
void ResetTeamGameTotals();

}  // namespace gv
