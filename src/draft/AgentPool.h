#pragma once
// The free-agent pool: every player of the league who is on no team, kept in the league
// folder's "AGENTS" (seven records per player, player k in records 7k - 6 to 7k) and
// "AGENTS-II" (record k his usage record), and read into the pool tables below.
//
// A pool entry's PlayerIdentity.TeamNumber tells its status: 255 available, 0 gone (deleted,
// removed as a duplicate or placed on a team; the records stay so that no other player's
// number changes), 1 to 192 only while a placement on that team is under way.
//
// The number of entries is LeagueTables.AgentCount (league/LeagueLoad.h).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "league/PlayerRecords.h"
#include "platform/OneBased.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace gv {

// A pool entry's team number while he can be drafted.
inline constexpr int AvailableAgentTeam = 255;
// The team number of an entry that has left the pool.
inline constexpr int GoneAgentTeam = 0;
// PlayerUsage.SalaryMarker once the pool load has renewed the salary.
inline constexpr int AgentSalaryRenewedMarker = 123;
// PlayerTraits.RatingScaleMarker of every pool record read.
inline constexpr int AgentRecordReadMarker = 22;

// A table indexed by pool number k from 1 to its size; sized from the pool it holds.
template <class T>
class PoolTable {
 public:
  void Resize(int count) { items_.assign(count > 0 ? static_cast<std::size_t>(count) : 0, T{}); }
  void Clear() { items_.clear(); }
  int Size() const { return static_cast<int>(items_.size()); }
  T& operator[](long k) { return items_[Offset(k)]; }
  const T& operator[](long k) const { return items_[Offset(k)]; }

 private:
  std::size_t Offset(long k) const {
    if (k < 1 || k > static_cast<long>(items_.size())) IndexOutOfRange(k, 1, static_cast<long>(items_.size()));
    return static_cast<std::size_t>(k - 1);
  }
  std::vector<T> items_;
};

// One pool player's records as the repairs and corrections work on them.
struct AgentGroup {
  PlayerIdentity& Id;
  PlayerSeasonStats& Real;
  PlayerRatings& Ratings;
  PlayerTraits& Traits;
  PlayerUsage& Usage;
};

// A fixed correction of one pool player, keyed on his trimmed full name. Those of the first
// stage run before the kicking codes are repaired, those of the second just before the
// salary renewal. An entry that changes the identity or set-1 record and must keep the
// change sets WritesIdentityAndSeason.
struct AgentCorrection {
  std::string FullName;
  int Stage = 1;  // 1 or 2
  std::function<bool(const AgentGroup&)> Applies;  // further key (season, a statistic); empty: always
  std::function<void(AgentGroup&)> Apply;
  bool WritesIdentityAndSeason = false;
};

// The correction table the program ships: empty, since its entries would be real players.
std::vector<AgentCorrection> BuiltInAgentCorrections();

struct AgentPoolState {
  AgentPoolState();

  // ---- The pool tables, by pool number k ----
  PoolTable<PlayerIdentity> AgentIdentities;
  OneBased<PoolTable<PlayerSeasonStats>, 2> AgentSeasonStats;  // [set 1 real, 2 replay][k]
  PoolTable<PlayerExtraStats> AgentExtraStats;
  PoolTable<PlayerStatArrays> AgentStatArrays;
  PoolTable<PlayerRatings> AgentRatings;
  PoolTable<PlayerTraits> AgentTraits;
  PoolTable<PlayerUsage> AgentUsage;
  // "Y" while the tables hold the current league's pool; "N" when they must be read again.
  std::string AgentsLoaded = "N";
  // The records of the pool files the last load repaired, as repaired (by record number of
  // AGENTS, and of AGENTS-II): a load only reads, so the files keep their own bytes, and the
  // readers of a pool player's records take these over them (ReadPoolRecord).
  std::map<int64_t, std::vector<uint8_t>> RepairedAgentRecords;
  std::map<int64_t, std::vector<uint8_t>> RepairedUsageRecords;

  // ---- Draft values, by pool number; 0 for an entry not available ----
  PoolTable<double> AgentOffenseValue;
  PoolTable<double> AgentDefenseValue;
  PoolTable<double> AgentSpecialValue;

  std::vector<AgentCorrection> Corrections;
};

extern AgentPoolState AgentPool;

// Reads the pool of the league folder into the tables (AgentsLoaded "Y" from the start),
// repairing and completing each record (season year, durability, kicking codes, blocking
// ratings, kickoff values, durability trend, receiving rating), renewing salaries below 500
// (and once each under the league's automatic salary rule). The load writes nothing: the
// repaired records are kept beside the tables (RepairedAgentRecords) for the readers of the
// files, and a player leaves the pool with them. Then fills the draft values. An empty or
// missing pool says "There are no free agents!" and leaves the tables empty.
void LoadAgents();

// The receiving rating (0 to 13) of pool player k from his real-season receptions per game
// against the era's completions per game. Raises League.TeamPassAttemptSum to the era's pass
// attempts when below a quarter of them, and by 1 at every call.
void FreeAgentReceiverRating(int k);

// The three draft values of every pool player (0 for one not available), from his salary and
// market value for each role his season and ratings make him fit for. Draws one to four
// uniform values per available player, in pool order.
void FillAgentDraftValues();

// Asks whether to delete partial player records; on Yes, of two pool entries with the same
// full name (any case) and age, the one with fewer real-season games is blanked (team number
// 0, names and position codes blank) and his identity record written. Marks the pool for
// reloading and says "Deletion complete!"; a write that failed leaves the pool as it was and is
// told (with the file and why) instead.
void DeletePartialRoutine();

// Takes pool player k out of the pool (team number 0, in the table and his identity record).
// False when k is not a pool number or the record could not be written (nothing changed).
bool RemoveAgent(int k);

// Empties both pool files, as one save, and loads the (empty) pool; a failure leaves both files
// as they were and is told with the file and why.
void EmptyAgentPool();

// One player's records as the pool stores them.
struct FreeAgentRecords {
  PlayerIdentity Id;
  PlayerSeasonStats Real;    // statistics set 1
  PlayerSeasonStats Replay;  // statistics set 2
  PlayerExtraStats Extra;
  PlayerStatArrays Arrays;
  PlayerRatings Ratings;
  PlayerTraits Traits;
  PlayerUsage Usage;
};

// The records of roster slot p of team slot s as the pool stores them (replay statistics as
// set 2).
FreeAgentRecords SlotPlayerAsFreeAgent(int s, int p);

// Adds a player at the end of the pool files as one save: free agent K + 1, where K is the
// count "AGENTS" holds now, gets records 7(K + 1) - 6 to 7(K + 1) of "AGENTS" and record K + 1
// of "AGENTS-II". Returns the new agent's number, or 0 (both files as they were, the user told
// which file) when a write failed. The pool in memory is not changed: AgentsLoaded is set to
// "N" so that it is read again.
int AppendFreeAgent(const FreeAgentRecords& player);
// Adds the players at the end of the pool files, in their order, as one save. False (both
// files as they were, the user told which file) when a write failed.
bool AppendFreeAgents(const std::vector<FreeAgentRecords>& players);

// The bytes of a pool file's record as the last load repaired it; nullptr when the load left
// it as the file holds it. `usage`: a record of AGENTS-II, else of AGENTS.
const uint8_t* RepairedPoolRecord(int64_t n, bool usage);
// Reads record n of the open pool file (AGENTS, or AGENTS-II with `usage`) as the pool holds
// it: the load's repair of it, else the file's bytes.
template <class R>
void ReadPoolRecord(RecordFile& file, int64_t n, R& r, bool usage = false) {
  if (const uint8_t* repaired = RepairedPoolRecord(n, usage)) {
    DecodeRecord(repaired, r);
  } else {
    file.ReadRecord(n, r);
  }
}

}  // namespace gv
