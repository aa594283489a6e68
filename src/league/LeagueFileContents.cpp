#include "league/LeagueFileContents.h"

#include <array>
#include <cstring>
#include <vector>

#include "league/CoachFiles.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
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

// What one file's records hold as written: the text fields, and the bytes of a limited range.
struct StoredRecordLayout {
  const char* name;
  int64_t recordLength;
  std::vector<StoredTextField> texts;
  std::vector<StoredByteLimit> limits;
};

bool StoredRecordAsWritten(const uint8_t* bytes, const StoredRecordLayout& layout) {
  for (const StoredTextField& f : layout.texts)
    for (std::size_t k = 0; k < f.count; ++k)
      if (!StoredTextAsWritten(bytes + f.offset + k * f.width, f.width)) return false;
  for (const StoredByteLimit& l : layout.limits)
    if (bytes[l.offset] > l.highest) return false;
  return true;
}

// Team records: the names, the type, the abbreviation and the contact details the team
// information window writes.
const StoredRecordLayout& TeamsLayout() {
  static const StoredRecordLayout layout{
      TeamsFileName,
      TeamRecord::RecordLength,
      {{0, 15}, {15, 15}, {30, 20}, {51, 1}, {52, 3}, {316, 30}, {346, 20}, {366, 2}, {368, 5}, {373, 12}, {385, 30}},
      {}};
  return layout;
}

// Coaching records: the alias codes and the narration's nickname.
const StoredRecordLayout& CoachesLayout() {
  static const StoredRecordLayout layout{"FbCoaches", CoachRecord::RecordLength, {{1374, 3, 6}, {1392, 25}}, {}};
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

// Whether the identity records of `players` players of a roster are as written; `recordOf` gives a player's identity record. A record past the
// file's end reads as zero bytes.
bool PlayerFileAsWritten(const std::string& path, int players, const std::function<int64_t(int)>& recordOf) {
  if (!FileExists(path)) return true;
  RecordFile file(path, PlayerRecordLength);
  if (!file.IsOpen()) return true;
  const int64_t present = file.LengthBytes() / PlayerRecordLength;
  std::array<uint8_t, PlayerRecordLength> bytes{};
  for (int p = 1; p <= players; ++p) {
    const int64_t n = recordOf(p);
    if (n < 1 || n > present) continue;
    file.Read(n, bytes.data());
    if (!StoredRecordAsWritten(bytes.data(), PlayerIdentityLayout())) return false;
  }
  return true;
}

}  // namespace

bool StoredTextAsWritten(const uint8_t* field, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) {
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
    }
  }
  return {};
}

}  // namespace gv
