/*
 * Folds the names, lengths and bytes of a season's files into one 64-bit hash. Each step starts
 * from the last step's result, so the order of the files is part of the outcome. Dates in box
 * scores are blanked first and do not count.
 */
#include "stats/SeasonSignature.h"

#include <cctype>
#include <cstdio>

#include "league/DataTree.h"
#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "stats/GameFilm.h"
#include "stats/FinishGame.h"

namespace gv {

namespace {

// Does no bounds check: the caller must have made sure that at + count fits in the text.
bool Digits(const std::string& s, std::size_t at, std::size_t count) {
  for (std::size_t i = at; i < at + count; ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

// "12-11-2026" at `at`.
bool DateAt(const std::string& s, std::size_t at) {
  return at + 10 <= s.size() && Digits(s, at, 2) && s[at + 2] == '-' && Digits(s, at + 3, 2) && s[at + 5] == '-' &&
         Digits(s, at + 6, 4);
}

bool IsBoxScore(const std::string& name) {
  return name.size() > 7 && name.compare(0, 3, "BOX") == 0 && name.compare(name.size() - 4, 4, ".BOX") == 0;
}

// Takes the low byte first by shifting, so the result does not depend on the machine's byte order.
uint64_t HashNumber(uint64_t n, uint64_t hash) {
  char bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((n >> (8 * i)) & 0xff);
  return Fnv1a64(std::string_view(bytes, 8), hash);
}

}  // namespace

uint64_t Fnv1a64(std::string_view bytes, uint64_t hash) {
  for (const char c : bytes) {
    hash ^= static_cast<uint8_t>(c);
    hash *= Fnv1aPrime;
  }
  return hash;
}

std::vector<std::string> SeasonSignatureFiles(int teams) {
  std::vector<std::string> files = {"SKED", "SKED2", "SCORES"};
  const int64_t scores = FileLength(Folders.LeagueFolder + "SCORES");
  // Two score records make one game; a length of 0 or less gives no box scores.
  const int64_t games = scores > 0 ? scores / (2 * ScoreRecord::RecordLength) : 0;
  for (int64_t n = 1; n <= games; ++n) files.push_back(BoxFileName(static_cast<int>(n), "L"));
  for (const char* name : {TeamsFileName, TeamMiscFileName, Stat2000FileName}) files.emplace_back(name);
  for (int t = 1; t <= teams; ++t) files.push_back(RosterFileName(t));
  return files;
}

std::string WithoutBoxDates(std::string bytes) {
  for (std::size_t at = 0; at + 10 <= bytes.size(); ++at) {
    if (DateAt(bytes, at)) {
      // Ten blanks for ten characters keep the length, and the skip of 9 plus the loop's own step
      // lands just past the date.
      bytes.replace(at, 10, 10, ' ');
      at += 9;
    }
  }
  return bytes;
}

uint64_t SeasonSignature(int teams) {
  uint64_t hash = Fnv1aOffsetBasis;
  for (const std::string& name : SeasonSignatureFiles(teams)) {
    hash = Fnv1a64(name, hash);
    const std::optional<std::string> bytes = ReadFileBytes(Folders.LeagueFolder + name);
    if (!bytes) {
      // All ones in place of the length tells a file that could not be read from an empty one,
      // which hashes 0.
      hash = HashNumber(~uint64_t{0}, hash);
      continue;
    }
    hash = HashNumber(bytes->size(), hash);
    hash = Fnv1a64(IsBoxScore(name) ? WithoutBoxDates(*bytes) : *bytes, hash);
  }
  return hash;
}

std::string SignatureText(uint64_t signature) {
  // Room for sixteen zero-padded hex digits and the terminator.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(signature));
  return text;
}

}  // namespace gv
