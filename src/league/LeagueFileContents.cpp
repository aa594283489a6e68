#include "league/LeagueFileContents.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "league/CoachFiles.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/Schedule.h"
#include "league/LeagueState.h"
#include "league/PlayerRecordDecode.h"
#include "league/PlayerRecords.h"
#include "league/RecordBook.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace gv {

namespace {

// A text field of a record: its place, its width and how many follow one another.
struct StoredTextField {
  std::size_t offset;
  std::size_t width;
  std::size_t count = 1;
};

// A value of one byte and the highest the writers put there.
struct StoredByteLimit {
  std::size_t offset;
  uint8_t highest;
};

// What one file's records hold as written: the text fields, the bytes of a limited range, and
// the 16-bit counts the writers only ever add to (never below 0).
struct StoredRecordLayout {
  const char* name;
  int64_t recordLength;
  std::vector<StoredTextField> texts;
  std::vector<StoredByteLimit> limits;
  std::vector<std::size_t> counts = {};
};

bool StoredRecordAsWritten(const uint8_t* bytes, const StoredRecordLayout& layout) {
  for (const StoredTextField& f : layout.texts)
    for (std::size_t k = 0; k < f.count; ++k)
      if (!StoredTextAsWritten(bytes + f.offset + k * f.width, f.width)) return false;
  for (const StoredByteLimit& l : layout.limits)
    if (bytes[l.offset] > l.highest) return false;
  for (const std::size_t at : layout.counts)
    if (static_cast<int16_t>(static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8)) < 0) return false;
  return true;
}

// Team records: the names, the type, the abbreviation and the contact details the team
// information window writes.
const StoredRecordLayout& TeamsLayout() {
  static const StoredRecordLayout layout{
      TeamsFileName,
      TeamRecord::RecordLength,
      {{0, 15}, {15, 15}, {30, 20}, {51, 1}, {52, 3}, {316, 30}, {346, 20}, {366, 2}, {368, 5}, {373, 12}, {385, 30}},
      {},
      // The games' counts added up, the team's and its opponents': the points scored and
      // allowed, penalties and their yards, fumbles, the runs, passes, completions, sacks,
      // interceptions and touchdowns, safeties, turnovers, third downs, returns, field goals and
      // punts. Each play adds to them and none takes away, so none is ever below 0.
      {71,  73,  75,  77,  79,  81,  83,  85,  89,  91,  93,  97,  99,  101, 103, 105, 125, 127, 129,
       131, 143, 145, 149, 151, 153, 157, 159, 161, 163, 165, 183, 187, 195, 197, 199, 203, 207, 215, 217}};
  return layout;
}

// Coaching records: the alias codes and the narration's nickname; whether the computer coach's
// password guards the team (0 or 1, as the roster window and the coach import write it).
const StoredRecordLayout& CoachesLayout() {
  static const StoredRecordLayout layout{"FbCoaches", CoachRecord::RecordLength, {{1374, 3, 6}, {1392, 25}}, {{985, 1}}};
  return layout;
}

// Game plans: the font and image file names and the quick defences' names; the base
// formations (offence 1 to 12, defence 1 to 15, 0 before one is chosen) and the team number the
// plan was written for.
const StoredRecordLayout& GamePlansLayout() {
  static const StoredRecordLayout layout{"FbGameplan",
                                         TeamGamePlan::RecordLength,
                                         {{1950, 20}, {1973, 30, 3}, {2146, 25, 20}, {3809, 30, 2}, {3870, 30}},
                                         {{3, 12}, {4, 15}, {1970, static_cast<uint8_t>(MaxTeamNumber)}}};
  return layout;
}

// Team miscellany: the logo, song and image file names, the messaging name and the
// abbreviation copies; the league caliber (0 standard pro, 1 lower level).
const StoredRecordLayout& TeamMiscLayout() {
  static const StoredRecordLayout layout{
      TeamMiscFileName,
      TeamMisc::RecordLength,
      {{16, 40}, {151, 18}, {179, 3, 3}, {550, 24}, {830, 30, 2}, {890, 30, 3}},
      {{527, 1}}};
  return layout;
}

// The record book's entries: the holder, his team's abbreviation and the date or season.
const StoredRecordLayout& RecordBookLayout() {
  static const StoredRecordLayout layout{RecordBookFileName, RecordBookEntry::RecordLength, {{2, 10}, {12, 3}, {15, 12}}, {}};
  return layout;
}

// Whether the records of the teams in use (or every record present, for the record book) are as
// written. A file that is not there is as written: its readers take it as empty.
bool StoredFileAsWritten(const StoredRecordLayout& layout, const std::function<bool(int)>& inUse, bool everyRecord) {
  const std::string path = LeagueFilePath(layout.name);
  if (!FileExists(path)) return true;
  RecordFile file(path, layout.recordLength);
  if (!file.IsOpen()) return true;  // told apart by the check of the files' kinds and lengths
  const int64_t present = file.LengthBytes() / layout.recordLength;
  std::vector<uint8_t> bytes(static_cast<std::size_t>(layout.recordLength));
  const auto check = [&](int64_t n) {
    if (n > present) return true;  // read as zero bytes: an empty record
    file.Read(n, bytes.data());
    return StoredRecordAsWritten(bytes.data(), layout);
  };
  if (everyRecord) {
    for (int64_t n = 1; n <= present; ++n)
      if (!check(n)) return false;
    return true;
  }
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (inUse(t) && !check(TeamFileRecordNumber(t))) return false;
  return true;
}

// A player's identity record: his names and positions.
const StoredRecordLayout& PlayerIdentityLayout() {
  static const StoredRecordLayout layout{"", PlayerRecordLength, {{10, 20}, {30, 10}, {50, 5}, {55, 5}, {60, 5}}, {}};
  return layout;
}

// A player's season statistics of the games this league played: the runs, passes, completions
// and punt returns are counts each play adds to (16 bits, never below 0).
bool ReplayStatLineAsWritten(const uint8_t* line) {
  for (const int at : {4, 26, 28, 61})
    if (record_bytes::I16(line, at) < 0) return false;
  return true;
}

// Whether the records of `players` players of a roster hold what `asWritten` takes as written;
// `recordOf` gives the player's record of the kind. A record past the file's end reads as zero
// bytes.
bool PlayerRecordsAsWritten(const std::string& path, int players, const std::function<int64_t(int)>& recordOf,
                            const std::function<bool(const uint8_t*)>& asWritten) {
  if (!FileExists(path)) return true;
  RecordFile file(path, PlayerRecordLength);
  if (!file.IsOpen()) return true;
  const int64_t present = file.LengthBytes() / PlayerRecordLength;
  std::array<uint8_t, PlayerRecordLength> bytes{};
  for (int p = 1; p <= players; ++p) {
    const int64_t n = recordOf(p);
    if (n < 1 || n > present) continue;
    file.Read(n, bytes.data());
    if (!asWritten(bytes.data())) return false;
  }
  return true;
}

// Whether the identity records of `players` players of a roster are as written.
bool PlayerFileAsWritten(const std::string& path, int players, const std::function<int64_t(int)>& recordOf) {
  return PlayerRecordsAsWritten(path, players, recordOf,
                                [](const uint8_t* bytes) { return StoredRecordAsWritten(bytes, PlayerIdentityLayout()); });
}

// ---- Files whose records are read for each player, or as a whole ----

// Whether the records `numbers` names of a file of `recordLength`-byte records hold what
// `asWritten` takes; a record cut off by the file's end reads zero-filled after its bytes, and
// one past the end is not read. A file that is not there is as written.
bool RecordsAsWritten(const std::string& name, int64_t recordLength, const std::vector<int64_t>& numbers,
                      const std::function<bool(const uint8_t*)>& asWritten) {
  const std::string path = LeagueFilePath(name);
  if (!FileExists(path)) return true;
  RecordFile file(path, static_cast<int>(recordLength));
  if (!file.IsOpen()) return true;
  const int64_t present = (file.LengthBytes() + recordLength - 1) / recordLength;
  std::vector<uint8_t> bytes(static_cast<std::size_t>(recordLength));
  for (const int64_t n : numbers) {
    if (n < 1 || n > present) continue;
    file.Read(n, bytes.data());
    if (!asWritten(bytes.data())) return false;
  }
  return true;
}

// Record numbers 1 to the file's last (a cut-off last record included).
std::vector<int64_t> EveryRecord(const std::string& name, int64_t recordLength) {
  std::vector<int64_t> numbers;
  const int64_t length = FileLength(LeagueFilePath(name));
  for (int64_t n = 1; (n - 1) * recordLength < length; ++n) numbers.push_back(n);
  return numbers;
}

// The records of roster slots 1 to 100 of each team in use, in a file of one record per player
// numbered (t - 1) x `stride` + p.
std::vector<int64_t> PlayerRecordsOfTeamsInUse(const std::function<bool(int)>& inUse, int64_t stride) {
  std::vector<int64_t> numbers;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (inUse(t))
      for (int p = 1; p <= RosterSize; ++p) numbers.push_back(int64_t{t - 1} * stride + p);
  return numbers;
}

std::vector<int64_t> TeamRecordsInUse(const std::function<bool(int)>& inUse) {
  std::vector<int64_t> numbers;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (inUse(t)) numbers.push_back(TeamFileRecordNumber(t));
  return numbers;
}

// The league's rules: the goalpost and miss-line texts, the league type, the ticker choice,
// the league's name, the regular season's folder and the logo file.
bool RulesAsWritten(const uint8_t* r) {
  static const StoredRecordLayout layout{
      "FbRules", LeagueRulesRecord::RecordLength, {{33, 20}, {53, 20}, {73, 1}, {74, 1}, {80, 50}, {380, 100}, {841, 50}}, {}};
  return StoredRecordAsWritten(r, layout);
}

// A scheduled game of the current layout: its status ("U", "P", "N", "E", "D", or blank in a
// record not filled yet), the two team numbers the league can hold, and its texts (the coach
// letters, the final score, the five summary lines and the note).
// The first eleven bytes, of the same layout in an older schedule's records.
bool ScheduledGameHeadAsWritten(const uint8_t* g) {
  const uint8_t status = g[0];
  if (status != 0 && status != ' ' && std::string_view("UPNED").find(static_cast<char>(status)) == std::string_view::npos)
    return false;
  if (g[2] > MaxTeamNumber || g[4] > MaxTeamNumber) return false;
  static const StoredRecordLayout layout{"SKED", OldScheduleGame::RecordLength, {{3, 1}, {5, 1}, {6, 5}}, {}};
  return StoredRecordAsWritten(g, layout);
}

bool ScheduledGameAsWritten(const uint8_t* g) {
  static const StoredRecordLayout layout{"SKED", ScheduleGame::RecordLength, {{13, 40, 5}, {224, 118}}, {}};
  return ScheduledGameHeadAsWritten(g) && StoredRecordAsWritten(g, layout);
}

// Whether "SKED" is there with the current layout's format word in its first game.
bool ScheduleOfTheCurrentLayout() {
  const std::string path = LeagueFilePath("SKED");
  if (!FileExists(path)) return false;
  RecordFile file(path, ScheduleGame::RecordLength);
  if (!file.IsOpen() || file.LengthBytes() < 13) return false;
  std::array<uint8_t, ScheduleGame::RecordLength> first{};
  file.Read(1, first.data());
  return static_cast<int16_t>(static_cast<uint16_t>(first[11] | first[12] << 8)) == ScheduleFormatWord;
}

// A scouting log: every logged play's down is 1 to 4, or 0 where the list ends.
bool ScoutingLogAsWritten(const uint8_t* log) {
  for (int k = 0; k < ScoutingRecord::EntryCount; ++k)
    if (log[10 * k] > 4) return false;
  return true;
}

// A player's last-game data: marked 99 once the team load has set it up (0 before), and the
// opponents of his season highs and of his last game team numbers the league can hold.
bool GameDataAsWritten(const uint8_t* d) {
  if (d[0] != 0 && d[0] != 99) return false;
  for (int k = 0; k < 30; ++k)
    if (d[61 + k] > MaxTeamNumber) return false;
  return d[151] <= MaxTeamNumber;
}

// A narration nickname: marked 22 once assigned (0 before), of characters a name holds.
bool NicknameAsWritten(const uint8_t* n) { return (n[0] == 0 || n[0] == 22) && StoredTextAsWritten(n + 1, 24); }

// The alternate-reality percentages drawn from a player's rates: 0 to 250.
bool AlternateAsWritten(const uint8_t* a) {
  for (const int at : {1, 2, 4, 5, 6, 7, 8})
    if (a[at] > 250) return false;
  return true;
}

// The division names: quoted lines of the names' characters.
bool DivisionFileAsWritten() {
  const std::string path = LeagueFilePath(DivisionFileName);
  if (!FileExists(path)) return true;
  const std::optional<std::string> text = ReadFileBytes(path);
  if (!text) return true;
  for (const char c : *text) {
    const auto b = static_cast<uint8_t>(c);
    if (b == '\r' || b == '\n') continue;
    if (b < 0x20 || b == 0x7F) return false;
  }
  return true;
}

// The free agents' identity records: their names and positions, as a roster's.
bool AgentsAsWritten() {
  const std::string path = LeagueFilePath(AgentsFileName);
  if (!FileExists(path)) return true;
  const int agents = AgentCountOfLength(FileLength(path));
  return PlayerFileAsWritten(path, agents, [](int k) { return AgentRecordNumber(k, PlayerRecordKind::Identity); });
}

}  // namespace

bool StoredTextAsWritten(const uint8_t* field, std::size_t width) {
  // Eight bytes at a time while none of them is below the blank (a zero byte included) or the
  // delete character: a summaries file is megabytes of such text, checked whole when read.
  constexpr uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
  std::size_t i = 0;
  for (; i + 8 <= width; i += 8) {
    uint64_t word;
    std::memcpy(&word, field + i, sizeof word);
    const uint64_t belowBlank = (word - 0x20 * ones) & ~word & highs;
    const uint64_t del = word ^ (0x7F * ones);
    const uint64_t isDel = (del - ones) & ~del & highs;
    if ((belowBlank | isDel) != 0) break;
  }
  for (; i < width; ++i) {
    const uint8_t c = field[i];
    if (c == 0) return true;
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

std::string FirstLeagueFileNotAsWritten(const std::function<bool(int team)>& inUse) {
  for (const StoredRecordLayout* layout : {&TeamsLayout(), &CoachesLayout(), &GamePlansLayout(), &TeamMiscLayout()})
    if (!StoredFileAsWritten(*layout, inUse, false)) return layout->name;
  if (!StoredFileAsWritten(RecordBookLayout(), inUse, true)) return RecordBookLayout().name;
  // The players of each team in use, in the layout its team record names.
  {
    RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
    std::array<uint8_t, TeamRecord::RecordLength> team{};
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (!inUse(t)) continue;
      teams.Read(TeamFileRecordNumber(t), team.data());
      const auto formatWord = static_cast<int16_t>(static_cast<uint16_t>(team[416] | team[417] << 8));
      const std::string roster = RosterFileName(t);
      if (!PlayerFileAsWritten(LeagueFilePath(roster), RosterSize,
                               [&](int p) { return RosterRecordNumber(formatWord, p, PlayerRecordKind::Identity); }))
        return roster;
      if (!PlayerRecordsAsWritten(LeagueFilePath(roster), RosterSize,
                                  [&](int p) { return RosterRecordNumber(formatWord, p, PlayerRecordKind::ReplayStats); },
                                  ReplayStatLineAsWritten))
        return roster;
    }
  }
  if (!RecordsAsWritten("FbRules", LeagueRulesRecord::RecordLength, {1}, RulesAsWritten)) return "FbRules";
  if (!DivisionFileAsWritten()) return DivisionFileName;
  {
    // An older schedule's records are of another layout, converted when the schedule is read:
    // only the part both layouts share is checked in them.
    const bool current = ScheduleOfTheCurrentLayout();
    const int64_t length = current ? ScheduleGame::RecordLength : OldScheduleGame::RecordLength;
    if (!RecordsAsWritten("SKED", length, EveryRecord("SKED", length),
                          current ? ScheduledGameAsWritten : ScheduledGameHeadAsWritten))
      return "SKED";
  }
  if (!AgentsAsWritten()) return AgentsFileName;
  for (const char* log : {OffenseScoutingFileName, DefenseScoutingFileName})
    if (!RecordsAsWritten(log, ScoutingRecord::RecordLength, TeamRecordsInUse(inUse), ScoutingLogAsWritten)) return log;
  if (!RecordsAsWritten(GameDataFileName, TeamGameData::RecordLength, PlayerRecordsOfTeamsInUse(inUse, 100),
                        GameDataAsWritten))
    return GameDataFileName;
  if (!RecordsAsWritten(NicknamesFileName, NicknameRecord::RecordLength, PlayerRecordsOfTeamsInUse(inUse, 192),
                        NicknameAsWritten))
    return NicknamesFileName;
  if (!RecordsAsWritten(AlternateFileName, AlternateRecord::RecordLength, PlayerRecordsOfTeamsInUse(inUse, 192),
                        AlternateAsWritten))
    return AlternateFileName;
  return {};
}

}  // namespace gv
