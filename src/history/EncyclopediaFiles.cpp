/*
 * Turns an encyclopedia slot into a name, the name into file paths and a file's length into a
 * record count, then reads, appends and clears records by number. An unusable name gives an empty
 * path, which BuildSeasonsIncludedList tests before it opens a file. Record numbers start at 1,
 * and a player season is reached by its group number through GroupFirstRecord. The counts and
 * lists go into the shared Encyclopedia state and show the files as they were when
 * BuildSeasonsIncludedList last ran.
 */
#include "history/EncyclopediaFiles.h"

#include "history/EncyclopediaState.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SharedScreenState.h"
#include "platform/Texts.h"

namespace gv {

EncyclopediaState Encyclopedia;

std::string EncyclopediaName(int slot) {
  if (slot < 1 || slot > EncyclopediaSlots) return std::string();
  return Trim(ProgramSettings.EncyclopediaNames[slot]);
}

// A current slot out of range gives an empty name, and the empty name in turn gives an empty path.
std::string CurrentEncyclopediaName() { return EncyclopediaName(ProgramSettings.CurrentEncyclopedia); }

bool EncyclopediaNameUsable(const std::string& name) {
  // The name is joined straight to the folder path, so a separator, a colon or ".." could lead out
  // of that folder. A single dot is allowed.
  return !name.empty() && name.find('\\') == std::string::npos && name.find('/') == std::string::npos &&
         name.find(':') == std::string::npos && name.find("..") == std::string::npos;
}

std::string EncyclopediaFilePathFor(const std::string& name, const std::string& suffix) {
  if (!EncyclopediaNameUsable(name)) return std::string();
  return SharedScreen.EncyclopediaFolder + "\\" + name + suffix;
}

std::string EncyclopediaFilePath(const std::string& suffix) {
  return EncyclopediaFilePathFor(CurrentEncyclopediaName(), suffix);
}

// Any pass other than 2 gives the "-Career-TOT" file.
std::string CareerFileSuffix(int pass) { return pass == 2 ? "-Career-ABBREV" : "-Career-TOT"; }

// Int(bytes / length + term) worked in whole numbers, so a length of exactly the threshold
// never falls short through a rounding of the division.
static int64_t CountWithTerm(int64_t bytes, int64_t length, int64_t termTimesLength) {
  // An empty file has no records. Otherwise a tail counts as a whole record once it reaches the
  // length less the term: for groups that is 700 - 630 = 70 bytes, so 1470 bytes give 2100 / 700 =
  // 3 groups and 1469 bytes give 2.
  if (bytes <= 0) return 0;
  return (bytes + termTimesLength) / length;
}

int64_t EncyclopediaGroupCount(int64_t bytes) { return CountWithTerm(bytes, EncyclopediaGroupBytes, 630); }
int64_t EncyclopediaTeamCount(int64_t bytes) { return CountWithTerm(bytes, EncyclopediaTeamRecordLength, 378); }
int64_t EncyclopediaCareerCount(int64_t bytes) { return CountWithTerm(bytes, EncyclopediaCareerRecordLength, 350); }

void ReadEncyclopediaGroup(RecordFile& file, int64_t g, EncyclopediaGroup& group) {
  const int64_t first = GroupFirstRecord(g);
  file.ReadRecord(first, group.Id);
  file.ReadRecord(first + 1, group.Real);
  file.ReadRecord(first + 2, group.Replay);
  file.ReadRecord(first + 3, group.Extra);
  file.ReadRecord(first + 4, group.Arrays);
  file.ReadRecord(first + 5, group.Ratings);
  file.ReadRecord(first + 6, group.Traits);
}

void AppendEncyclopediaGroup(RecordFile& file, const EncyclopediaGroup& group) {
  // Counts single records, not groups. A file of 1400 bytes gives n = 14, so the new records are
  // 15 to 21, which GroupFirstRecord finds as group 3. The numbering fits only while n is a
  // multiple of seven.
  const int64_t n = CountWithTerm(file.LengthBytes(), PlayerRecordLength, 90);
  file.WriteFreshRecord(n + 1, group.Id);
  file.WriteFreshRecord(n + 2, group.Real);
  file.WriteFreshRecord(n + 3, group.Replay);
  file.WriteFreshRecord(n + 4, group.Extra);
  file.WriteFreshRecord(n + 5, group.Arrays);
  file.WriteFreshRecord(n + 6, group.Ratings);
  file.WriteFreshRecord(n + 7, group.Traits);
}

void MarkEncyclopediaGroupDeleted(RecordFile& file, int64_t g) {
  if (g < 1) return;
  const int64_t first = GroupFirstRecord(g);
  PlayerIdentity id;
  PlayerSeasonStats real;
  // Both records are read first, so that the fields not cleared below are written back unchanged.
  file.ReadRecord(first, id);
  file.ReadRecord(first + 1, real);
  id.TeamNumber = 0;
  id.FullName.clear();
  id.OffensePosition.clear();
  id.DefensePosition.clear();
  id.SpecialTeamsPosition.clear();
  real.SeasonYearOffset = 0;
  file.WriteRecord(first, id);
  file.WriteRecord(first + 1, real);
}

void AppendEncyclopediaTeam(RecordFile& file, const TeamRecord& team) {
  // Rounds to the nearest record: 840 bytes give n = 2 and the team becomes record 3. A tail
  // shorter than 210 bytes is overwritten, a longer one stays in front of the new record.
  const int64_t n = CountWithTerm(file.LengthBytes(), EncyclopediaTeamRecordLength, 210);
  file.WriteFreshRecord(n + 1, team);
}

void BuildSeasonsIncludedList() {
  EncyclopediaState& e = Encyclopedia;
  // 1.
  e.EncyclopediaPlayersPerYear.Fill(0);
  e.EncyclopediaTeamsPerYear.Fill(0);
  e.SeasonsIncludedList.clear();
  e.SeasonsIncludedText.clear();
  e.SeasonsIncludedIndex = -1;
  // 2.
  e.EncyclopediaRecordTotal = 0;
  const std::string playerPath = EncyclopediaFilePath("");
  if (!playerPath.empty()) {
    RecordFile file(playerPath, PlayerRecordLength);
    const int64_t groups = EncyclopediaGroupCount(file.LengthBytes());
    e.EncyclopediaRecordTotal = groups;
    for (int64_t g = 1; g <= groups; ++g) {
      PlayerIdentity id;
      PlayerSeasonStats real;
      file.ReadRecord(GroupFirstRecord(g), id);
      file.ReadRecord(GroupFirstRecord(g) + 1, real);
      const int year = real.SeasonYearOffset + 1850;
      // Deleted groups drop out here through their team number 0, and so do seasons without a
      // game.
      if (real.Games == 0 || id.TeamNumber < 1 || id.TeamNumber > MaxTeamNumber) continue;
      // The year is the index into the table, so it has to be checked before the count goes up.
      if (year < EncyclopediaFirstYear || year > EncyclopediaLastYear) continue;
      ++e.EncyclopediaPlayersPerYear[year];
    }
  }
  // 3.
  const std::string teamPath = EncyclopediaFilePath(EncyclopediaTeamSuffix);
  if (!teamPath.empty()) {
    RecordFile file(teamPath, EncyclopediaTeamRecordLength);
    const int64_t teams = EncyclopediaTeamCount(file.LengthBytes());
    // Replaces the group count set above; the total ends as the number of team records.
    e.EncyclopediaRecordTotal = teams;
    for (int64_t i = 1; i <= teams; ++i) {
      TeamRecord team;
      file.ReadRecord(i, team);
      if (team.SeasonYear >= EncyclopediaFirstYear && team.SeasonYear <= EncyclopediaLastYear)
        ++e.EncyclopediaTeamsPerYear[team.SeasonYear];
    }
  } else {
    e.EncyclopediaRecordTotal = 0;
  }
  // 4.
  e.IncludedList.clear();
  int years = 0;
  for (int y = EncyclopediaFirstYear; y <= EncyclopediaLastYear; ++y) {
    // A year with team records but no counted player gets no line.
    if (e.EncyclopediaPlayersPerYear[y] < 1) continue;
    const std::string line = std::to_string(y) + " (" + std::to_string(e.EncyclopediaPlayersPerYear[y]) + " Players, " +
                             std::to_string(e.EncyclopediaTeamsPerYear[y]) + " Teams)";
    e.SeasonsIncludedList.push_back(line);
    e.IncludedList.push_back(line);
    ++years;
  }
  // 5.
  if (years > 0) {
    // Only the drop-down gets this closing row; IncludedList holds the year lines alone.
    e.SeasonsIncludedList.push_back("Seasons: All " + std::to_string(years));
    e.SeasonsIncludedText = "Seasons: " + std::to_string(years);
  } else {
    e.SeasonsIncludedList.push_back("None");
  }
  e.SeasonsIncludedEnabled = true;
}

}  // namespace gv
