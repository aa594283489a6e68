#pragma once
// The files of an encyclopedia: in SharedScreen.EncyclopediaFolder, for encyclopedia N (its
// slot's name without surrounding blanks) the player file N (groups of seven 100-byte
// records: identity, real and replay lines, extra statistics, statistics arrays, ratings and
// traits), the team file N + "-Team" (one 420-byte team record per team season) and the two
// career files N + "-Career-TOT" and N + "-Career-ABBREV" (500-byte career records).
// Entries are never removed: a deleted player season keeps its records with its team, name,
// positions and year cleared; a deleted team season has year 0.
#include <cstdint>
#include <string>

#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "platform/RecordFile.h"

namespace gv {

// The name of slot `slot` (1..50) without surrounding blanks; "" out of range.
std::string EncyclopediaName(int slot);
std::string CurrentEncyclopediaName();
// Whether a name may name files inside the encyclopedia folder: not empty, and no "\", "/",
// ":" or "..".
bool EncyclopediaNameUsable(const std::string& name);
// The path of a file of the named encyclopedia (`suffix` "", "-Team", "-Career-TOT" ...);
// "" when the name is not usable.
std::string EncyclopediaFilePathFor(const std::string& name, const std::string& suffix);
// The same for the current encyclopedia.
std::string EncyclopediaFilePath(const std::string& suffix);
inline constexpr const char* EncyclopediaTeamSuffix = "-Team";
std::string CareerFileSuffix(int pass);  // "-Career-TOT" (1) or "-Career-ABBREV" (2)

// Counts from a file's length: groups Int(bytes / 700 + 0.9), team records
// Int(bytes / 420 + 0.9), career records Int(bytes / 500 + 0.7).
int64_t EncyclopediaGroupCount(int64_t bytes);
int64_t EncyclopediaTeamCount(int64_t bytes);
int64_t EncyclopediaCareerCount(int64_t bytes);

// One player season as the player file stores it.
struct EncyclopediaGroup {
  PlayerIdentity Id;
  PlayerSeasonStats Real;    // set 1
  PlayerSeasonStats Replay;  // set 2
  PlayerExtraStats Extra;
  PlayerStatArrays Arrays;
  PlayerRatings Ratings;
  PlayerTraits Traits;
  int Season() const { return Real.SeasonYearOffset + 1850; }
};

// Record number of the first record of group g.
inline int64_t GroupFirstRecord(int64_t g) { return 7 * g - 6; }
void ReadEncyclopediaGroup(RecordFile& file, int64_t g, EncyclopediaGroup& group);
// Writes the seven records behind the records already in the file (Int(bytes / 100 + 0.9)).
void AppendEncyclopediaGroup(RecordFile& file, const EncyclopediaGroup& group);
// Marks group g deleted: team 0, blank name and positions, year offset 0; only its identity
// and real line are written back. Group numbers below 1 are never written.
void MarkEncyclopediaGroupDeleted(RecordFile& file, int64_t g);
// Writes the team record at Int(bytes / 420 + 0.5) + 1.
void AppendEncyclopediaTeam(RecordFile& file, const TeamRecord& team);

// Recounts the seasons of the current encyclopedia into the year tables, refills the
// seasons drop-down and the add window's list, and leaves EncyclopediaRecordTotal at the
// team file's record count.
void BuildSeasonsIncludedList();

}  // namespace gv
