/*
 * Reads the league's free agents into parallel tables, repairs and prices them in memory, and
 * saves removals, blankings and additions back to disk. A player has the same number, counted from
 * 1, in the tables and in both pool files. LoadAgents reads a player's records, passes them
 * through RepairAgent, and ends with FillAgentDraftValues. Repairs are not written by the load:
 * they wait as encoded records, which RepairedPoolRecord hands out by record number. Changes to
 * the files run inside a SaveTransaction, so a failed one can be rolled back. AgentsLoaded set to
 * "N" marks the tables as out of step with the files until the next load.
 */
#include "draft/AgentPool.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

#include "draft/PlayerSalary.h"
#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/RatingConversion.h"

namespace gv {

AgentPoolState AgentPool;

// The list starts empty, so both correction stages of the load change nothing until Corrections is
// given entries.
std::vector<AgentCorrection> BuiltInAgentCorrections() { return {}; }

AgentPoolState::AgentPoolState() : Corrections(BuiltInAgentCorrections()) {}

namespace {

constexpr const char* NoAgentsText = "There are no free agents!";
constexpr const char* NoAgentsTitle = "No Free Agents!";
constexpr const char* DeletePartialQuestion = "Delete partial player records?";
constexpr const char* DeletionCompleteText = "Deletion complete!";

// Season years are stored as an offset from this base so that they fit a byte: 2021 is kept as
// 171. An offset of 0 is read as "no year", not as 1850.
constexpr int SeasonYearBase = 1850;
constexpr int FirstEraYear = 1919;
constexpr int LastOldDurabilityYear = 2021;
constexpr int LastUntrackedPlaysYear = 2017;
constexpr int OneGameShortSeason = 2022;
constexpr int SalaryFloor = 500;
// A salary above this is treated as invalid and reset to 0, not cut down to the limit.
constexpr int LargestSalary = 32000;
constexpr int DefaultKickoffAverage = 40;
constexpr int DefaultKickoffAdjust = 5;
constexpr int PlaysTrackedMarker = 199;
constexpr int FreeAgentTeamAbove = 198;
constexpr int DefaultGamesPerSeason = 16;
constexpr double DefaultCompletionsPerGame = 2;
constexpr int MaxReceivingRating = 13;
constexpr int SalaryStampBeforeEdition = 166;
constexpr int SalaryStampKicker2021 = 178;

// An offset of 171 gives 2021. FillMissingSeasonYear has to run first, or a line without a year is
// rated as 1850.
int SeasonYearOf(const PlayerSeasonStats& real) { return real.SeasonYearOffset + SeasonYearBase; }

bool IsOffensiveLineCode(const std::string& code) {
  return IsOneOf(code, {"G", "T", "C", "C-G", "C-T", "OL", "G-T"});
}

// Has to name the same tables as SizePoolTables: one left out here would keep the previous pool's
// players after a load that finds no agents.
void ClearPoolTables() {
  AgentPoolState& P = AgentPool;
  P.AgentIdentities.Clear();
  for (long set = 1; set <= 2; ++set) P.AgentSeasonStats[set].Clear();
  P.AgentExtraStats.Clear();
  P.AgentStatArrays.Clear();
  P.AgentRatings.Clear();
  P.AgentTraits.Clear();
  P.AgentUsage.Clear();
  P.AgentOffenseValue.Clear();
  P.AgentDefenseValue.Clear();
  P.AgentSpecialValue.Clear();
}

// The tables are parallel, so they are sized together; a table missed here would not have an entry
// for each player number the load uses.
void SizePoolTables(int count) {
  AgentPoolState& P = AgentPool;
  P.AgentIdentities.Resize(count);
  for (long set = 1; set <= 2; ++set) P.AgentSeasonStats[set].Resize(count);
  P.AgentExtraStats.Resize(count);
  P.AgentStatArrays.Resize(count);
  P.AgentRatings.Resize(count);
  P.AgentTraits.Resize(count);
  P.AgentUsage.Resize(count);
  P.AgentOffenseValue.Resize(count);
  P.AgentDefenseValue.Resize(count);
  P.AgentSpecialValue.Resize(count);
}

// Carries the real season line (set 1) but not the replay line, so no repair step can touch set 2.
// RepairAgent never copies a group back, so its members must refer to the table entries for a
// repair to stick.
AgentGroup GroupOf(int k) {
  AgentPoolState& P = AgentPool;
  return {P.AgentIdentities[k], P.AgentSeasonStats[1][k], P.AgentRatings[k], P.AgentTraits[k], P.AgentUsage[k]};
}

// The two open pool files of a load, a removal or a blanking.
struct PoolFiles {
  // Both files use the same record length, and AgentRecordNumber turns player and record kind into
  // the position within either one.
  RecordFile Agents{LeagueFilePath(AgentsFileName), PlayerRecordLength};
  RecordFile Usage{LeagueFilePath(AgentsUsageFileName), PlayerRecordLength};

  // A repair is kept beside the pool, never written by the load (a window that only shows the
  // pool writes nothing); a record whose repair leaves the file's bytes keeps none.
  template <class R>
  void Write(int k, PlayerRecordKind kind, const R& r) {
    Keep(Agents, AgentRecordNumber(k, kind), r, AgentPool.RepairedAgentRecords);
  }
  void WriteUsage(int k, const PlayerUsage& u) {
    Keep(Usage, AgentRecordNumber(k, PlayerRecordKind::Usage), u, AgentPool.RepairedUsageRecords);
  }

 private:
  template <class R>
  static void Keep(RecordFile& file, int64_t n, const R& r, std::map<int64_t, std::vector<uint8_t>>& kept) {
    const auto already = kept.find(n);
    // A second repair of the same record starts from the bytes already kept, so it adds to the
    // first one. Otherwise it starts from the file's bytes, and whatever EncodeRecord does not set
    // stays as it was on disk.
    std::vector<uint8_t> bytes = already != kept.end() ? already->second : file.Read(n);
    EncodeRecord(r, bytes.data());
    // Record numbers count from 1, so record 3 is wholly on disk only when the file holds at least
    // three record lengths. A record past the end is kept even if its bytes equal what Read
    // returns for it.
    if (file.LengthBytes() >= n * PlayerRecordLength && bytes == file.Read(n)) {
      if (already != kept.end()) kept.erase(already);
      return;
    }
    kept[n] = std::move(bytes);
  }
};

// Fills one player's entries from the agents file. His usage record is in the other file and must
// be read by the caller before RepairAgent, which needs the play counts.
void ReadAgent(PoolFiles& files, int k) {
  AgentPoolState& P = AgentPool;
  RecordFile& f = files.Agents;
  f.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), P.AgentIdentities[k]);
  f.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::RealStats), P.AgentSeasonStats[1][k]);
  f.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::ReplayStats), P.AgentSeasonStats[2][k]);
  f.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::ExtraStats), P.AgentExtraStats[k]);
  f.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::StatArrays), P.AgentStatArrays[k]);
  f.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Ratings), P.AgentRatings[k]);
  f.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Traits), P.AgentTraits[k]);
  // The markers are set after the reads, which would otherwise overwrite them with the values on
  // disk. RepairAgent later puts them into the kept ratings and traits records.
  P.AgentTraits[k].RatingScaleMarker = AgentRecordReadMarker;
  P.AgentRatings[k].RatingsConvertedMarker = RatingsConvertedValue;
}

// A line without a season year is taken to be of the season of the team in slot 1.
void FillMissingSeasonYear(PlayerSeasonStats& real) {
  const int teamYear = League.SlotTeam[1].SeasonYear;
  // For a team of 2021 the offset becomes 171. With a team year of 1919 or earlier the line stays
  // without a year.
  if (real.SeasonYearOffset == 0 && teamYear > FirstEraYear) real.SeasonYearOffset = ToByte(static_cast<long long>(teamYear - SeasonYearBase));
}

// Recent seasons carry a plain durability of 4; players who play every down get their share
// of the season's games instead.
void RateRecentDurability(AgentGroup& g) {
  const int year = SeasonYearOf(g.Real);
  if (g.Traits.Durability != 4 || year <= LastOldDurabilityYear) return;
  const bool everyDown = IsOneOf(Trim(g.Id.OffensePosition), {"RB", "WR", "TE", "HB", "RB-WR", "TE-WR"}) ||
                         !Trim(g.Id.DefensePosition).empty();
  if (!everyDown) return;
  // Rates against the games of the player's own season, taken from the entry for league 1 whatever
  // league he is in.
  int games = EraValue(Era.EraGamesPerSeason, 1, year);
  // These two teams played one game fewer that year. With 17 games in the table, 16 played gives
  // Int(10 * 16 / 16 + 0.5) = 10; without this step it would be 9.
  if (year == OneGameShortSeason && IsOneOf(Trim(g.Ratings.OriginalTeam), {"Buf", "Cin"})) --games;
  // A season the era table does not hold gives no share to rate by.
  if (games < 1) return;
  // Rounds to the nearest tenth of the season: 9 games of 17 give Int(5.79) = 5. A player without
  // games gets 0 here, which FillMissingDurability then raises to 1.
  g.Traits.Durability = ToByte(Int(10.0 * g.Real.Games / games + 0.5));
}

// A durability of 0 becomes the share of the season's games he played, 1 to 10.
bool FillMissingDurability(AgentGroup& g) {
  if (g.Traits.Durability != 0) return false;
  int games = EraValue(Era.EraGamesPerSeason, 1, SeasonYearOf(g.Real));
  // Fewer than 10 games in the table counts as no usable entry, and 16 is used instead, so the
  // division below cannot be by zero.
  if (games < 10) games = DefaultGamesPerSeason;
  const long long d = Int(10.0 * g.Real.Games / games + 0.5);
  // 8 games of 16 give Int(5.5) = 5. The lower bound matters most: a result of 0 would again mean
  // "missing".
  g.Traits.Durability = ToByte(std::clamp(d, 1LL, 10LL));
  return true;
}

// Returns whether an entry asks for the identity and set-1 records to be written.
bool ApplyCorrections(int stage, AgentGroup& g) {
  bool write = false;
  // The name is taken once, before the loop, so an entry that changes it does not alter which
  // later entries match. The comparison is exact, case included, and an entry without Applies goes
  // by stage and name alone.
  const std::string name = Trim(g.Id.FullName);
  for (const AgentCorrection& c : AgentPool.Corrections) {
    if (c.Stage != stage || c.FullName != name) continue;
    if (c.Applies && !c.Applies(g)) continue;
    if (c.Apply) c.Apply(g);
    write = write || c.WritesIdentityAndSeason;
  }
  return write;
}

// A kicker who punted, or a punter who kicked, is both; a "K-P" who never punted is a kicker.
void RepairKickingCode(AgentGroup& g) {
  // The tests form one chain, so a code changed by one branch is not tested again by the next in
  // the same call.
  const std::string code = Trim(g.Id.SpecialTeamsPosition);
  const PlayerSeasonStats& s = g.Real;
  if (code == "K" && s.Punts > 0) {
    g.Id.SpecialTeamsPosition = "K-P";
  } else if (code == "P" && (s.FieldGoalsAttempted > 0 || s.ExtraPointsAttempted > 0)) {
    g.Id.SpecialTeamsPosition = "K-P";
  } else if (code == "K-P" && s.Punts == 0) {
    g.Id.SpecialTeamsPosition = "K";
  }
}

// Lifts both blocking ratings to at least 3. OffenseScore relies on it: (1.02 * 3 + 3) / 2 * 10 is
// 30.3, so its random part of less than 5 either way cannot bring a lineman down to 0.
void RaiseLinemenBlocking(AgentGroup& g) {
  if (!IsOffensiveLineCode(Trim(g.Id.OffensePosition))) return;
  g.Ratings.RunBlocking = std::max<uint8_t>(g.Ratings.RunBlocking, 3);
  g.Ratings.PassBlocking = std::max<uint8_t>(g.Ratings.PassBlocking, 3);
}

// The 0 left here is below SalaryFloor, so SalaryDue then asks for a new salary: 40000 becomes 0
// and is computed afresh. That is why this step must come before SalaryDue.
void ClearSalaryOutOfRange(PlayerIdentity& id) {
  if (id.Salary > LargestSalary || id.Salary < 0) id.Salary = 0;
}

// Players with a kicking code keep their own kickoff values; the rest, returners included, get 40
// and 5.
void SetDefaultKickoffValues(PlayerIdentity& id) {
  if (IsOneOf(Trim(id.SpecialTeamsPosition), {"K", "P", "K-P", "ALL"})) return;
  id.KickoffAverage = DefaultKickoffAverage;
  id.KickoffAdjust = DefaultKickoffAdjust;
}

// From the plays he was on the field for per game: 'e' an every-down player, 'c' a part-timer.
void SetDurabilityTrend(AgentGroup& g) {
  const PlayerSeasonStats& s = g.Real;
  const int plays = g.Usage.OffensivePlays + g.Usage.DefensivePlays;
  // Leaves the trend as read unless the season is after 2017, he has at least 10 plays on offense
  // or on defense, and he has games to divide by.
  if (SeasonYearOf(s) <= LastUntrackedPlaysYear || (g.Usage.OffensivePlays <= 9 && g.Usage.DefensivePlays <= 9) ||
      s.Games == 0) {
    return;
  }
  g.Usage.DurabilityMarker = PlaysTrackedMarker;
  // 1000 plays from scrimmage and 50 on special teams in 16 games give 1051 / 16 = 65.7, an 'e';
  // with 900 it is 59.4, which stays 'd'. Below 40 it becomes 'c'.
  const double perGame = static_cast<double>(plays + g.Traits.SpecialTeamsPlays + 1) / s.Games;
  char trend = 'd';
  if (perGame > 60 && s.Games >= 3) {
    trend = 'e';
  } else if (perGame < 40) {
    trend = 'c';
  }
  // A player with neither an offensive nor a defensive position is put back to 'd' whatever his
  // count says.
  if (Trim(g.Id.OffensePosition).empty() && Trim(g.Id.DefensePosition).empty()) trend = 'd';
  g.Traits.DurabilityTrend = static_cast<uint8_t>(trend);
}

// With automatic salaries on, the usage marker limits the renewal to once per record, provided the
// kept records are saved. A salary under the floor is renewed whatever the marker or the rule
// says.
bool SalaryDue(const AgentGroup& g) {
  return (g.Usage.SalaryMarker != AgentSalaryRenewedMarker && LeagueRules.AutoCreateSalary != 0) ||
         g.Id.Salary < SalaryFloor;
}

// The salary routine on a scratch copy of the player's records, valued as a player of the team
// in slot 1; only the salary comes back.
void RenewSalary(AgentGroup& g) {
  PlayerIdentity id = g.Id;
  PlayerSeasonStats real = g.Real;
  PlayerRatings ratings = g.Ratings;
  const PlayerTraits traits = g.Traits;
  const PlayerUsage usage = g.Usage;
  SetPlayerSalaryOf({id, real, ratings, traits, usage, Trim(League.SlotTeam[1].TeamType) == "C"});
  // The routine leaves its result in the shared Salaries state, so it must be read before another
  // salary is computed. Raising it to the floor also keeps the player from being due again for a
  // low salary.
  const double salary = std::max<double>(Salaries.ComputedSalary, SalaryFloor);
  g.Id.Salary = static_cast<int32_t>(Int(salary));

  const int year = SeasonYearOf(g.Real);
  const std::string special = Trim(g.Id.SpecialTeamsPosition);
  int stamp = SalaryStampBeforeEdition;
  if (year == LastOldDurabilityYear && (Left(special, 1) == "K" || Left(special, 1) == "P")) {
    stamp = SalaryStampKicker2021;
  }
  if (year > LastOldDurabilityYear) stamp = EditionYear - LastOldDurabilityYear;
  g.Traits.SalaryMarker = ToByte(static_cast<long long>(stamp));
  // The traits record takes the edition stamp and the usage record the renewed marker, so
  // RepairAgent must keep identity, traits and usage after this call.
  g.Usage.SalaryMarker = AgentSalaryRenewedMarker;
}

// Steps of the load for pool player k, his records read and marked.
void RepairAgent(PoolFiles& files, int k) {
  // The order counts: the year comes before the steps that look up the season, and the salary
  // comes after the corrections and rating repairs it is computed from. Repairs made after a
  // record was last kept live only in the tables and are made again at the next load.
  AgentGroup g = GroupOf(k);
  FillMissingSeasonYear(g.Real);
  RateRecentDurability(g);
  files.Write(k, PlayerRecordKind::Ratings, g.Ratings);
  files.Write(k, PlayerRecordKind::Traits, g.Traits);
  if (FillMissingDurability(g)) files.Write(k, PlayerRecordKind::Traits, g.Traits);
  if (ApplyCorrections(1, g)) {
    files.Write(k, PlayerRecordKind::Identity, g.Id);
    files.Write(k, PlayerRecordKind::RealStats, g.Real);
  }
  RepairKickingCode(g);
  RaiseLinemenBlocking(g);
  ClearSalaryOutOfRange(g.Id);
  SetDefaultKickoffValues(g.Id);
  SetDurabilityTrend(g);
  if (ApplyCorrections(2, g)) {
    files.Write(k, PlayerRecordKind::Identity, g.Id);
    files.Write(k, PlayerRecordKind::RealStats, g.Real);
  }
  if (SalaryDue(g)) {
    RenewSalary(g);
    files.Write(k, PlayerRecordKind::Identity, g.Id);
    files.Write(k, PlayerRecordKind::Traits, g.Traits);
    files.WriteUsage(k, g.Usage);
  }
  // Runs last, since it reads the repaired position and season line from the tables by number.
  // Only a player with catches and no rating is rated, so an existing rating stands.
  if (g.Real.Receptions > 0 && g.Ratings.ReceivingRating == 0) FreeAgentReceiverRating(k);
}

// ---- Draft values ----

double OffenseScore(const PlayerIdentity& id, const PlayerSeasonStats& s, const PlayerRatings& r,
                    const PlayerTraits& t) {
  // FillAgentDraftValues looks only at whether the score is above 0. Backs, receivers, ends and
  // passers get a flat 1 without using the dice; other codes are scored on blocking and
  // durability.
  const std::string code = RTrim(id.OffensePosition);
  if (Trim(code).empty()) return 0;
  if (IsOneOf(code, {"QB", "QB-WR", "QB-RB", "RB", "WR", "TE-WR", "TE", "HB"})) return 1;
  if (code == "RB-WR" && s.Receptions > 50 && s.RushAttempts < 30) return 1;
  // The two draws sit in separate statements because C++ does not fix the order in which operands
  // of one expression are evaluated.
  const double u1 = Rnd();
  const double u2 = Rnd();
  return (1.02 * r.RunBlocking + r.PassBlocking) / 2 * 10 + t.Durability / 2.0 + 5 * u1 - 5 * u2;
}

// An empty position scores 0 before any dice are drawn. Otherwise the defense rating dominates: 3
// with durability 8 gives 34 before sacks, interceptions and up to 5 from the dice.
double DefenseScore(const PlayerIdentity& id, const PlayerSeasonStats& s, const PlayerRatings& r,
                    const PlayerTraits& t) {
  if (Trim(id.DefensePosition).empty()) return 0;
  return r.OverallDefense * 10.0 + t.Durability / 2.0 + s.Interceptions / 5.0 + s.Sacks / 20.0 + 5 * Rnd();
}

// The added 1 in the divisors avoids division by zero and weighs small samples down. A kicker with
// 20 of 24 field goals, 30 of 30 extra points and a long of 52 gets 48 + 14.5 + 2 = 64.5. A kicker
// without attempts or a punter without punts scores 0 and so gets no special value.
double SpecialScore(const PlayerIdentity& id, const PlayerSeasonStats& s) {
  const std::string code = RTrim(id.SpecialTeamsPosition);
  if (code == "K") {
    double score = static_cast<double>(s.FieldGoalsMade) / (s.FieldGoalsAttempted + 1) * 60 +
                   static_cast<double>(s.ExtraPointsMade) / (s.ExtraPointsAttempted + 1) * 15;
    if (s.FieldGoalLong > 50) score += s.FieldGoalLong - 50;
    if (s.FieldGoalsAttempted < 20) score *= s.FieldGoalsAttempted / 20.0;
    return score;
  }
  if (code == "P") {
    double score = static_cast<double>(s.PuntYards) / (s.Punts + 1) * 1.4;
    if (s.Punts < 20) score *= s.Punts / 20.0;
    return score;
  }
  if (code == "PR") {
    double average = static_cast<double>(s.PuntReturnYards) / (s.PuntReturns + 1) * 5;
    if (s.PuntReturns < 16) average *= s.PuntReturns / 20.0;
    // The cap of 80 applies before the random part, so a returner can end slightly above it.
    const double score = std::min(average + s.PuntReturnTouchdowns * 10.0 + s.KickReturnYards * 0.01, 80.0);
    return score + Rnd();
  }
  if (code == "KR") {
    double average = static_cast<double>(s.KickReturnYards) / (s.KickReturns + 1) * 2.2;
    if (s.KickReturns < 16) average *= s.KickReturns / 20.0;
    const double score = std::min(average + s.KickReturnTouchdowns * 10.0 + s.PuntReturnYards * 0.01, 80.0);
    return score + Rnd();
  }
  return 0;
}

// Only the first two letters count, so "RB-WR" is weighed as "RB": a worth of 1000 becomes 850,
// while a "QB" gets 1100.
double OffenseCodeFactor(const std::string& code) {
  const std::string head = Left(code, 2);
  if (head == "RB") return 0.85;
  if (head == "WR") return 0.9;
  if (head == "QB") return 1.1;
  return 1;
}

// ---- Writing identity records ----

// Writes the identity records of the given pool players as one save; false (both files as
// they were) when a write failed.
bool WriteIdentities(const std::vector<int>& players) {
  // With nothing to write no save is opened, and the caller goes on as after a successful one.
  if (players.empty()) return true;
  // Drops any earlier failure, so that the reason ShowNotWritten gives belongs to this save.
  ForgetFailedWrite();
  SaveTransaction save(Folders.LeagueFolder);
  {
    RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
    for (int k : players) {
      // Writes the identity as the table holds it, with the load's repairs included; the player's
      // other records are left alone.
      agents.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), AgentPool.AgentIdentities[k]);
    }
    if (!agents.Flush()) {
      save.Rollback();
      return false;
    }
  }
  return save.Commit();
}

// Something that is not a readable file stands where the pool file belongs (a folder, a file
// that cannot be opened): a missing file or folder is only an empty pool.
bool PoolFileInTheWay(const std::string& winPath) {
  const auto host = MapPath(winPath);
  std::error_code ec;
  // The error_code form reports a failed lookup as "does not exist" where the other form would
  // throw. A path that cannot be mapped also counts as nothing in the way.
  return host && std::filesystem::exists(*host, ec);
}

// A save of the pool files that failed: which file, why, and what the rollback left.
void ShowNotWritten() {
  // A rollback the full disk did not let finish leaves the save's journal behind it.
  const bool asBefore = !FileExists(JournalWinPath(Folders.LeagueFolder));
  ShowMessage("The free-agent file " + LeagueFilePath(AgentsFileName) + " could not be written" + WhyNotWritten() +
                  (asBefore ? ". The free agents are as they were."
                            : ". The free agents could not all be put back yet: that is done at the next save that "
                              "finds room, or when the league is next opened."),
              NoAgentsTitle, MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace

// Compares his catches per game with the era's completions per game and stores the result as his
// receiving rating. It also advances the shared TeamPassAttemptSum, so calls made while that sum
// is in use affect the ratings that follow.
void FreeAgentReceiverRating(int k) {
  LeagueState& L = League;
  const PlayerIdentity& id = AgentPool.AgentIdentities[k];
  const PlayerSeasonStats& s = AgentPool.AgentSeasonStats[1][k];
  const int year = SeasonYearOf(s);
  const int league = id.EraLeague == 2 ? 2 : 1;

  const double eraAttempts = EraValue(Era.EraPassAttempts, league, year);
  // A sum under a quarter of the era's attempts is taken as not yet filled and starts at the era's
  // own figure. The 1 added next keeps the divisor above zero even when the table holds 0.
  if (L.TeamPassAttemptSum < eraAttempts / 4) L.TeamPassAttemptSum = eraAttempts;
  L.TeamPassAttemptSum += 1;
  const int slot = L.CurrentTeamSlot;
  const bool college = slot >= 1 && slot <= TeamSlotCount && Trim(L.SlotTeam[slot].TeamType) == "C";
  // A sum equal to the era's attempts gives about 1, and twice as many gives (1 + 1) / 3 = 0.67,
  // so the same catches count for less on a team that throws more.
  double factor = (2 * eraAttempts / L.TeamPassAttemptSum + 1) / 3;
  if (L.TeamPassAttemptSum > 1000 || id.TeamNumber > FreeAgentTeamAbove || college) factor = 1;

  long long rating = 0;
  if (s.Receptions > 0 && s.Games > 0) {
    // This is a reference, so a missing number of games is filled with 16 in the era table itself
    // and stays there for later readers.
    int32_t& eraGames = Era.EraGamesPerSeason[league][year];
    if (eraGames < 1) eraGames = DefaultGamesPerSeason;
    double perGame = EraValue(Era.EraCompletionsPerGameScaled, league, year) / static_cast<double>(eraGames);
    if (perGame == 0) perGame = DefaultCompletionsPerGame;
    double w = static_cast<double>(s.Receptions) / s.Games / perGame * factor;
    if (college) {
      if (year < 1950) {
        w *= 1.4;
      } else if (year < 1960) {
        w *= 1.3;
      } else if (year < 1970) {
        w *= 1.2;
      } else if (year < 1980) {
        w *= 1.1;
      }
    }
    RatingConversion.RatingScaleFactor = 1;
    // 48 catches in 16 games against 2 per game give w = 1.5 and Int(6.875 + 0.5) = 7. Above 1 the
    // slope drops from 5 to 3.75, and both formulas give 5 at w = 1, so there is no jump.
    rating = w <= 1 ? Int(5 * w + 0.5) : Int(5 * (1 + 3 * w) / 4 + 0.5);
    double share = s.Games / (eraGames + 1.0);
    if (college) share *= 1.33;
    // Few games limit the rating: 3 of 16 is 3 / 17 = 0.18 of a season and allows at most 7; under
    // half a season allows at most 8.
    if (share < 0.25) {
      rating = std::min(rating, 7LL);
    } else if (share < 0.5) {
      rating = std::min(rating, 8LL);
    }
    // A player with catches and games gets at least 1, because 0 is what RepairAgent takes as
    // unrated.
    if (rating == 0) rating = 1;
  }
  // The bonus comes after the limits for few games and can exceed them. 40 catches and 60 rushes
  // give 40 / 61 = 0.66, which adds 2.
  if (Trim(id.OffensePosition) == "RB" && s.Receptions > 9) {
    const double c = s.Receptions / (s.RushAttempts + 1.0);
    if (c > 0.6) {
      rating += 2;
    } else if (c > 0.3) {
      rating += 1;
    }
  }
  AgentPool.AgentRatings[k].ReceivingRating = ToByte(std::min<long long>(rating, MaxReceivingRating));
}

void FillAgentDraftValues() {
  AgentPoolState& P = AgentPool;
  const int count = P.AgentIdentities.Size();
  P.AgentOffenseValue.Resize(count);
  P.AgentDefenseValue.Resize(count);
  P.AgentSpecialValue.Resize(count);
  for (int k = 1; k <= count; ++k) {
    const PlayerIdentity& id = P.AgentIdentities[k];
    // Values are set only for players who can still be signed; the load calls this after the
    // repairs, since it needs their final salaries and positions.
    if (id.TeamNumber != AvailableAgentTeam) continue;
    const PlayerSeasonStats& s = P.AgentSeasonStats[1][k];
    // The scores only decide whether a player counts in a category; his value there is salary plus
    // market value, so one player can have up to three values.
    const double worth = static_cast<double>(id.Salary) + id.MarketValue;
    if (OffenseScore(id, s, P.AgentRatings[k], P.AgentTraits[k]) > 0) {
      P.AgentOffenseValue[k] = worth * OffenseCodeFactor(RTrim(id.OffensePosition));
    }
    if (DefenseScore(id, s, P.AgentRatings[k], P.AgentTraits[k]) > 0) P.AgentDefenseValue[k] = worth;
    if (SpecialScore(id, s) > 0) P.AgentSpecialValue[k] = worth;
  }
}

void LoadAgents() {
  AgentPoolState& P = AgentPool;
  // Set before anything is read, so an empty or unreadable pool also counts as loaded and callers
  // that test it do not repeat the message.
  P.AgentsLoaded = "Y";
  ClearPoolTables();
  // Kept repairs go by record number only, so those of the previous pool must go before the early
  // returns, or they would be handed out for other players.
  P.RepairedAgentRecords.clear();
  P.RepairedUsageRecords.clear();
  LeagueTables.AgentCount = 0;
  BusyPointerScope busy;
  {
    PoolFiles files;
    if (!files.Agents.IsOpen() && PoolFileInTheWay(files.Agents.Path())) {
      ShowMessage("The free-agent file " + files.Agents.Path() + " cannot be read.", NoAgentsTitle, MsgButtons::Ok,
                  MsgIcon::Critical);
      return;
    }
    const int count = AgentCountOfLength(files.Agents.LengthBytes());
    if (count == 0) {
      ShowMessage(NoAgentsText, NoAgentsTitle, MsgButtons::Ok);
      return;
    }
    LeagueTables.AgentCount = count;
    SizePoolTables(count);
    // The usage records are read first because RepairAgent needs the play counts and the salary
    // marker.
    for (int k = 1; k <= count; ++k) files.Usage.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Usage), P.AgentUsage[k]);
    for (int k = 1; k <= count; ++k) {
      ReadAgent(files, k);
      RepairAgent(files, k);
    }
  }
  FillAgentDraftValues();
}

const uint8_t* RepairedPoolRecord(int64_t n, bool usage) {
  // Repairs of a pool read since, or of another league's, are not this pool's.
  if (AgentPool.AgentsLoaded != "Y") return nullptr;
  // The result points into the kept map and lasts only until that record is changed or dropped or
  // the pool is loaded again. Null means the file's own record stands.
  const auto& kept = usage ? AgentPool.RepairedUsageRecords : AgentPool.RepairedAgentRecords;
  const auto it = kept.find(n);
  return it == kept.end() ? nullptr : it->second.data();
}

void DeletePartialRoutine() {
  if (ShowMessage(DeletePartialQuestion, DeletePartialQuestion, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  AgentPoolState& P = AgentPool;
  if (P.AgentsLoaded != "Y") LoadAgents();
  const int count = P.AgentIdentities.Size();
  // One entry more than the count, so that names can be indexed by player number from 1.
  std::vector<std::string> names(static_cast<std::size_t>(count) + 1);
  for (int k = 1; k <= count; ++k) names[k] = UCase(Trim(P.AgentIdentities[k].FullName));

  std::vector<int> blanked;
  for (int i = 1; i <= count; ++i) {
    for (int j = 1; j <= count; ++j) {
      if (i == j || names[i] != names[j]) continue;
      const PlayerIdentity& a = P.AgentIdentities[i];
      PlayerIdentity& b = P.AgentIdentities[j];
      // Of two records with the same name and age, the one with fewer games is blanked; equal
      // games leave both. With 16, 9 and 9 games, both nines go.
      if (a.Age != b.Age || P.AgentSeasonStats[1][j].Games >= P.AgentSeasonStats[1][i].Games) continue;
      b.TeamNumber = GoneAgentTeam;
      b.FullName = Space(20);
      b.ShortName = Space(10);
      b.OffensePosition = Space(5);
      b.DefensePosition = Space(5);
      b.SpecialTeamsPosition = Space(5);
      // Keeps the blanked record from matching the player's name again, either as the fuller
      // record or as the partial one.
      names[j].clear();
      // A record blanked earlier can still match another without a name, so the search keeps its
      // number from being listed twice.
      if (std::find(blanked.begin(), blanked.end(), j) == blanked.end()) blanked.push_back(j);
    }
  }
  // Set before the write, so the next use reads the files again whether the save succeeds or
  // fails.
  P.AgentsLoaded = "N";
  // Not written: told, and never that the deletion is complete; the pool is read again from
  // the file.
  if (!WriteIdentities(blanked)) {
    ShowNotWritten();
    return;
  }
  ShowMessage(DeletionCompleteText, DeletePartialQuestion, MsgButtons::Ok);
}

bool RemoveAgent(int k) {
  AgentPoolState& P = AgentPool;
  // A number outside the pool is refused without a message; a false after a failed write comes
  // with one.
  if (k < 1 || k > P.AgentIdentities.Size()) return false;
  const uint8_t before = P.AgentIdentities[k].TeamNumber;
  P.AgentIdentities[k].TeamNumber = GoneAgentTeam;
  if (WriteIdentities({k})) return true;
  // Puts the old team back so that the table again agrees with the file, which the failed save
  // left in place.
  P.AgentIdentities[k].TeamNumber = before;
  ShowNotWritten();
  return false;
}

void EmptyAgentPool() {
  ForgetFailedWrite();
  bool emptied = false;
  {
    SaveTransaction save(Folders.LeagueFolder);
    {
      RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
      RecordFile usage(LeagueFilePath(AgentsUsageFileName), PlayerRecordLength);
      // Both files are cut within one save, so the pool cannot be emptied while its usage records
      // stay. The inner block closes them before the save is committed or rolled back.
      emptied = agents.Truncate(0) && usage.Truncate(0);
    }
    if (!emptied) {
      save.Rollback();
    } else {
      emptied = save.Commit();
    }
  }
  // Not emptied: told, and the pool as the files hold it is shown.
  if (!emptied) ShowNotWritten();
  // After a successful emptying this finds no players, clears the tables and shows the "no free
  // agents" message.
  LoadAgents();
}

int AppendFreeAgent(const FreeAgentRecords& player) {
  // Counts the same way as AppendFreeAgents, so the number returned is the one the player was
  // written under: after 12 players he is 13. 0 means failure, as numbers start at 1.
  const int before = AgentCountOfLength(std::max<int64_t>(FileLength(LeagueFilePath(AgentsFileName)), 0));
  return AppendFreeAgents({player}) ? before + 1 : 0;
}

bool AppendFreeAgents(const std::vector<FreeAgentRecords>& players) {
  // The tables do not get the new players, so they are marked stale first; from then on
  // RepairedPoolRecord also returns null until the next load.
  AgentPool.AgentsLoaded = "N";
  SaveTransaction save(Folders.LeagueFolder);
  RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  RecordFile usage(LeagueFilePath(AgentsUsageFileName), PlayerRecordLength);
  if (!agents.IsOpen() || !usage.IsOpen()) {
    save.Rollback();
    ShowNotWritten();
    return false;
  }
  int k = AgentCountOfLength(agents.LengthBytes());
  for (const FreeAgentRecords& player : players) {
    ++k;
    // Over zero bytes: a partial group the count rounded up is replaced, not merged.
    agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), player.Id);
    agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::RealStats), player.Real);
    agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::ReplayStats), player.Replay);
    agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::ExtraStats), player.Extra);
    agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::StatArrays), player.Arrays);
    agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Ratings), player.Ratings);
    agents.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Traits), player.Traits);
    usage.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Usage), player.Usage);
  }
  // The single writes are not checked one by one; the two flushes decide whether the whole group
  // is committed.
  const bool written = agents.Flush() && usage.Flush();
  if (!written) {
    save.Rollback();
    ShowNotWritten();
    return false;
  }
  if (!save.Commit()) {
    ShowNotWritten();
    return false;
  }
  return true;
}

// Copies the records without changing the slot, and the identity goes over as it stands, team
// number included. A free agent has just one extra-stats and one stat-arrays record, and both come
// from the replay set.
FreeAgentRecords SlotPlayerAsFreeAgent(int s, int p) {
  FreeAgentRecords a;
  a.Id = League.SlotPlayerIds[s][p];
  a.Real = League.SlotPlayerStats[RealStatSet][s][p];
  a.Replay = League.SlotPlayerStats[ReplayStatSet][s][p];
  a.Extra = League.SlotPlayerExtraStats[ReplayStatSet][s][p];
  a.Arrays = League.SlotPlayerStatArrays[ReplayStatSet][s][p];
  a.Ratings = League.SlotPlayerRatings[s][p];
  a.Traits = League.SlotPlayerTraits[s][p];
  a.Usage = League.SlotPlayerUsage[s][p];
  return a;
}

}  // namespace gv
