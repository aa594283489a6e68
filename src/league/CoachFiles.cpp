#include "league/CoachFiles.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "league/DataTree.h"
#include "platform/ConstantLengthFields.h"
#include "platform/RecordFile.h"

namespace gv {

namespace {

bool ValidRecord(int team) { return team >= 1 && team <= CoachFileLastRecord; }

template <class R>
bool ReadFrom(const std::string& path, int team, R& r) {
  if (!ValidRecord(team)) return false;
  RecordFile file(path, R::RecordLength);
  if (!file.IsOpen()) return false;
  file.ReadRecord(team, r);
  return true;
}

// Written over zeros, so the bytes after the used part of the record are zero.
template <class R>
bool WriteTo(const std::string& path, int team, const R& r) {
  if (!ValidRecord(team)) return false;
  RecordFile file(path, R::RecordLength);
  if (!file.IsOpen()) return false;
  return file.WriteFreshRecord(team, r) && !file.WriteFailed();
}

// A plan's record as the field list writes it over zeros. Every field lies in the part of the
// record its kept bytes (Used) cover, and those are put first, so a buffer kept from one plan
// to the next gives the same bytes: the part after Used is never written and stays zero.
const uint8_t* EncodedPlan(const TeamGamePlan& r) {
  static_assert(sizeof(TeamGamePlan::Used) <= TeamGamePlan::RecordLength);
  static std::vector<uint8_t> bytes(TeamGamePlan::RecordLength, 0);
  EncodeConstantLength(r, bytes.data());
  return bytes.data();
}

}  // namespace

bool HasCoachPassword(const CoachRecord& r) {
  for (uint8_t c : r.CoachPassword) {
    if (c != ' ' && c != 0) return true;
  }
  return false;
}

std::string CoachFilePath() { return Folders.LeagueFolder + "FbCoaches"; }
std::string GamePlanFilePath() { return Folders.LeagueFolder + "FbGameplan"; }

bool ReadCoachRecord(int team, CoachRecord& r) { return ReadFrom(CoachFilePath(), team, r); }
bool WriteCoachRecord(int team, const CoachRecord& r) { return WriteTo(CoachFilePath(), team, r); }
bool ReadGamePlan(int team, TeamGamePlan& r) { return ReadFrom(GamePlanFilePath(), team, r); }

namespace {

// The plan record a load read, as the file holds it: its bytes follow every write of the plan
// through WriteGamePlan until the load asks whether the plan is stored as it stands.
struct KeptPlanRecord {
  std::string path;
  int team = 0;         // 0: nothing kept
  bool inFile = false;  // the file holds the whole record
  std::vector<uint8_t> bytes;
};

KeptPlanRecord& KeptPlan() {
  static KeptPlanRecord kept;
  return kept;
}

}  // namespace

bool WriteGamePlan(int team, const TeamGamePlan& r) {
  if (!ValidRecord(team)) return false;
  const std::string path = GamePlanFilePath();
  RecordFile file(path, TeamGamePlan::RecordLength);
  if (!file.IsOpen()) return false;
  const uint8_t* encoded = EncodedPlan(r);
  const bool written = file.Write(team, encoded) && !file.WriteFailed();
  KeptPlanRecord& kept = KeptPlan();
  if (kept.team != 0 && kept.path == path) {
    // The kept record now holds what was written; any other write (or a failed one, which
    // may have left part of the record) sends the question back to the file.
    if (written && kept.team == team) {
      kept.inFile = true;
      kept.bytes.assign(encoded, encoded + TeamGamePlan::RecordLength);
    } else {
      kept.team = 0;
    }
  }
  return written;
}

bool ReadGamePlanKeepingStored(int team, TeamGamePlan& r) {
  KeptPlanRecord& kept = KeptPlan();
  kept.team = 0;
  if (!ValidRecord(team)) return false;
  std::string path = GamePlanFilePath();
  RecordFile file(path, TeamGamePlan::RecordLength);
  if (!file.IsOpen()) return false;
  kept.inFile = file.CountRecords() >= team;
  const uint8_t* bytes = file.View(team);
  DecodeRecord(bytes, r);
  if (kept.inFile) kept.bytes.assign(bytes, bytes + TeamGamePlan::RecordLength);
  kept.path = std::move(path);
  kept.team = team;
  return true;
}

bool KeptGamePlanStoredAs(int team, const TeamGamePlan& r) {
  KeptPlanRecord& kept = KeptPlan();
  const bool usable = kept.team == team && kept.path == GamePlanFilePath();
  kept.team = 0;
  if (!usable) return GamePlanStoredAs(team, r);
  if (!kept.inFile) return false;
  const uint8_t* encoded = EncodedPlan(r);
  return std::equal(encoded, encoded + TeamGamePlan::RecordLength, kept.bytes.data());
}

bool GamePlanStoredAs(int team, const TeamGamePlan& r) {
  if (!ValidRecord(team)) return false;
  RecordFile file(GamePlanFilePath(), TeamGamePlan::RecordLength);
  if (!file.IsOpen() || file.CountRecords() < team) return false;
  // The stored record is compared where the file's block holds it, not copied out first.
  const uint8_t* encoded = EncodedPlan(r);
  return std::equal(encoded, encoded + TeamGamePlan::RecordLength, file.View(team));
}

}  // namespace gv
