#include "platform/Journal.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace gv {

namespace {

// Journal layout: the 8-byte header, then entries. Each entry is
//   kind (1 byte) | path length (u32) | path | offset (i64) | data length (u32) | data | check (u64)
// where the check is a hash of everything before it in the entry, so a torn last entry
// (the process was killed while writing it, before the change it protects) is ignored.
constexpr char kHeader[8] = {'G', 'V', 'J', 'O', 'U', 'R', 'N', '1'};
enum : uint8_t {
  kRegion = 'R',   // old bytes at an offset
  kLength = 'L',   // the file's old length (offset field)
  kCreated = 'C',  // the file did not exist
};

// Files up to this length are journaled whole at their first change.
constexpr int64_t kWholeFileLimit = 256 * 1024;

struct Interval {
  int64_t from;
  int64_t to;  // one past the end
};

struct TouchedFile {
  bool existed = false;
  int64_t oldLength = 0;
  bool wholeSaved = false;
  std::vector<Interval> saved;  // sorted, merged
};

struct TransactionState {
  int depth = 0;
  bool failed = false;
  fs::path folder;
  fs::path journalPath;
  std::FILE* journal = nullptr;
  std::map<std::string, TouchedFile> files;
  std::vector<PendingWrites*> openFiles;
};

TransactionState& State() {
  static TransactionState s;
  return s;
}

int64_t g_faultCountdown = 0;
WriteFaultHandler g_faultHandler = nullptr;

// A check of an entry's bytes, eight at a time (the journal copies whole files, so a
// byte-at-a-time hash would cost more than the save it protects).
uint64_t Hash(std::string_view bytes, uint64_t seed = 1469598103934665603ULL) {
  uint64_t h = seed ^ bytes.size();
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    h = (h ^ word) * 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
  }
  for (; i < bytes.size(); ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ULL;
  return h;
}

// Buffers kept between entries: a save journals a few large files, and fresh buffers of
// that size would each cost the heap a round trip to the system.
std::string& EntryBuffer() {
  static std::string buffer;
  return buffer;
}
std::string& OldBytesBuffer() {
  static std::string buffer;
  return buffer;
}

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void PutU64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
uint64_t GetLE(const std::string& in, std::size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
  return v;
}

bool AppendEntry(uint8_t kind, const std::string& path, int64_t offset, const std::string& data) {
  TransactionState& s = State();
  if (!s.journal) {
    CountLowLevelWrite();
    s.journal = std::fopen(s.journalPath.c_str(), "wb");
    if (!s.journal) return false;
    if (std::fwrite(kHeader, 1, sizeof kHeader, s.journal) != sizeof kHeader) return false;
  }
  // The head of the entry, then its data as it is (no copy), then the check of both.
  std::string& entry = EntryBuffer();
  entry.clear();
  entry += static_cast<char>(kind);
  PutU32(entry, static_cast<uint32_t>(path.size()));
  entry += path;
  PutU64(entry, static_cast<uint64_t>(offset));
  PutU32(entry, static_cast<uint32_t>(data.size()));
  std::string check;
  PutU64(check, Hash(data, Hash(entry)));
  CountLowLevelWrite();
  if (std::fwrite(entry.data(), 1, entry.size(), s.journal) != entry.size() ||
      std::fwrite(data.data(), 1, data.size(), s.journal) != data.size() ||
      std::fwrite(check.data(), 1, check.size(), s.journal) != check.size())
    return false;
  // The entry must be in the file before the change it protects is made.
  return std::fflush(s.journal) == 0;
}

bool ReadRange(const fs::path& file, int64_t offset, int64_t length, std::string& out) {
  out.assign(static_cast<std::size_t>(length), '\0');
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return false;
  bool ok = std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0 &&
            std::fread(out.data(), 1, out.size(), f) == out.size();
  std::fclose(f);
  return ok;
}

// The parts of [from, to) not yet in `saved`.
std::vector<Interval> Uncovered(const std::vector<Interval>& saved, int64_t from, int64_t to) {
  std::vector<Interval> gaps;
  int64_t at = from;
  for (const Interval& iv : saved) {
    if (iv.to <= at) continue;
    if (iv.from >= to) break;
    if (iv.from > at) gaps.push_back({at, iv.from});
    at = std::max(at, iv.to);
    if (at >= to) break;
  }
  if (at < to) gaps.push_back({at, to});
  return gaps;
}

void AddSaved(std::vector<Interval>& saved, Interval add) {
  saved.push_back(add);
  std::sort(saved.begin(), saved.end(), [](const Interval& a, const Interval& b) { return a.from < b.from; });
  std::vector<Interval> merged;
  for (const Interval& iv : saved) {
    if (!merged.empty() && iv.from <= merged.back().to) {
      merged.back().to = std::max(merged.back().to, iv.to);
    } else {
      merged.push_back(iv);
    }
  }
  saved.swap(merged);
}

// The first touch of a file records whether it existed and its length.
TouchedFile* Touch(const fs::path& hostFile) {
  TransactionState& s = State();
  const std::string key = hostFile.string();
  auto it = s.files.find(key);
  if (it != s.files.end()) return &it->second;
  TouchedFile t;
  std::error_code ec;
  t.existed = fs::is_regular_file(hostFile, ec);
  if (t.existed) {
    const auto n = fs::file_size(hostFile, ec);
    t.oldLength = ec ? 0 : static_cast<int64_t>(n);
  }
  bool ok = t.existed ? AppendEntry(kLength, key, t.oldLength, {}) : AppendEntry(kCreated, key, 0, {});
  // A small file is kept whole at once: one journal write instead of one per record.
  if (ok && t.existed && t.oldLength > 0 && t.oldLength <= kWholeFileLimit) {
    std::string& old = OldBytesBuffer();
    ok = ReadRange(hostFile, 0, t.oldLength, old) && AppendEntry(kRegion, key, 0, old);
    t.wholeSaved = ok;
  }
  if (!ok) return nullptr;
  return &s.files.emplace(key, std::move(t)).first->second;
}

struct Entry {
  uint8_t kind;
  std::string path;
  int64_t offset;
  std::string data;
};

// The whole entries of a journal, in the order written; a torn or damaged tail is dropped.
std::vector<Entry> ReadEntries(const std::string& bytes, bool& valid) {
  std::vector<Entry> entries;
  valid = bytes.size() >= sizeof kHeader && std::memcmp(bytes.data(), kHeader, sizeof kHeader) == 0;
  if (!valid) return entries;
  std::size_t at = sizeof kHeader;
  while (true) {
    const std::size_t start = at;
    if (bytes.size() - at < 1 + 4) break;
    Entry e;
    e.kind = static_cast<uint8_t>(bytes[at]);
    const uint64_t pathLen = GetLE(bytes, at + 1, 4);
    at += 5;
    if (bytes.size() - at < pathLen + 8 + 4) break;
    e.path = bytes.substr(at, pathLen);
    at += pathLen;
    e.offset = static_cast<int64_t>(GetLE(bytes, at, 8));
    const uint64_t dataLen = GetLE(bytes, at + 8, 4);
    at += 12;
    if (bytes.size() - at < dataLen + 8) break;
    e.data = bytes.substr(at, dataLen);
    const std::string_view head = std::string_view(bytes).substr(start, at - start);
    at += dataLen;
    const uint64_t check = GetLE(bytes, at, 8);
    if (check != Hash(e.data, Hash(head))) break;
    at += 8;
    if (e.kind != kRegion && e.kind != kLength && e.kind != kCreated) break;
    entries.push_back(std::move(e));
  }
  return entries;
}

// Puts every file of the entries back, last change first. False when a file could not be
// restored (the journal must then stay for another try).
bool ApplyEntries(const std::vector<Entry>& entries) {
  bool ok = true;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const fs::path file(it->path);
    std::error_code ec;
    switch (it->kind) {
      case kRegion: {
        std::FILE* f = std::fopen(file.c_str(), "r+b");
        if (!f) f = std::fopen(file.c_str(), "w+b");
        if (!f) {
          ok = false;
          break;
        }
        if (std::fseek(f, static_cast<long>(it->offset), SEEK_SET) != 0 ||
            std::fwrite(it->data.data(), 1, it->data.size(), f) != it->data.size()) {
          ok = false;
        }
        if (std::fclose(f) != 0) ok = false;
        break;
      }
      case kLength:
        if (!fs::is_regular_file(file, ec)) {
          // Restored regions recreate the file; an empty original is recreated here.
          std::FILE* f = std::fopen(file.c_str(), "wb");
          if (!f) {
            ok = false;
            break;
          }
          std::fclose(f);
        }
        fs::resize_file(file, static_cast<std::uintmax_t>(it->offset), ec);
        if (ec) ok = false;
        break;
      case kCreated:
        if (fs::is_regular_file(file, ec)) {
          fs::remove(file, ec);
          if (ec) ok = false;
        }
        break;
      default:
        break;
    }
  }
  return ok;
}

void RemoveTemporaries(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  std::vector<fs::path> stray;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    const std::string suffix = TemporaryFileSuffix;
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
        entry.is_regular_file(ec)) {
      stray.push_back(entry.path());
    }
  }
  for (const fs::path& p : stray) fs::remove(p, ec);
}

// Rolls back from the journal file on disk and deletes it; true when nothing is left to do.
bool RollBackJournalFile(const fs::path& journalPath) {
  std::error_code ec;
  if (!fs::exists(journalPath, ec)) return true;
  std::string bytes;
  {
    std::FILE* f = std::fopen(journalPath.c_str(), "rb");
    if (!f) return false;
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, got);
    std::fclose(f);
  }
  bool valid = false;
  const std::vector<Entry> entries = ReadEntries(bytes, valid);
  // A journal cut before its header was complete protects no change yet.
  if (!ApplyEntries(entries)) return false;
  fs::remove(journalPath, ec);
  return !ec;
}

// Writes out what the open files still buffer; false when a write failed.
bool FlushOpenFiles() {
  bool ok = true;
  // A copy: putting the writes never opens or closes files, but stay safe if it did.
  const std::vector<PendingWrites*> open = State().openFiles;
  for (PendingWrites* f : open) {
    if (!f->PutPendingWrites()) ok = false;
  }
  return ok;
}

void EndTransaction(bool rollBack) {
  TransactionState& s = State();
  // Before a rollback, what the files still buffer is written out first, so it cannot land
  // over the restored bytes later.
  if (rollBack) FlushOpenFiles();
  if (s.journal) {
    std::fclose(s.journal);
    s.journal = nullptr;
  }
  std::error_code ec;
  if (rollBack) {
    RollBackJournalFile(s.journalPath);
  } else {
    fs::remove(s.journalPath, ec);
  }
  s.depth = 0;
  s.failed = false;
  s.files.clear();
}

}  // namespace

SaveTransaction::SaveTransaction(std::string_view folderWinPath) {
  TransactionState& s = State();
  if (s.depth++ > 0) return;
  outer_ = true;
  s.failed = false;
  s.files.clear();
  auto host = MapPath(folderWinPath);
  if (!host) {
    // No folder to keep the journal in: every write of the transaction fails.
    s.failed = true;
    s.folder.clear();
    s.journalPath.clear();
    return;
  }
  s.folder = *host;
  s.journalPath = *host / JournalFileName;
}

SaveTransaction::~SaveTransaction() {
  if (done_) return;
  if (outer_) {
    // Ended without a commit: the save did not finish, so nothing of it stays.
    Rollback();
  } else {
    --State().depth;
  }
}

bool SaveTransaction::Commit() {
  if (done_) return false;
  done_ = true;
  TransactionState& s = State();
  if (!outer_) {
    --s.depth;
    return !s.failed;
  }
  if (s.failed || !FlushOpenFiles()) {
    EndTransaction(true);
    return false;
  }
  EndTransaction(false);
  return true;
}

void SaveTransaction::Rollback() {
  if (done_) return;
  done_ = true;
  if (!outer_) {
    MarkSaveFailed();
    --State().depth;
    return;
  }
  EndTransaction(true);
}

bool InSaveTransaction() { return State().depth > 0; }

void RegisterOpenFile(PendingWrites* file) { State().openFiles.push_back(file); }

void UnregisterOpenFile(PendingWrites* file) {
  auto& open = State().openFiles;
  open.erase(std::remove(open.begin(), open.end(), file), open.end());
}

void MarkSaveFailed() {
  if (State().depth > 0) State().failed = true;
}

bool JournalBeforeWrite(const fs::path& hostFile, int64_t offset, int64_t length) {
  TransactionState& s = State();
  if (s.depth == 0) return true;
  if (s.journalPath.empty()) return false;
  TouchedFile* t = Touch(hostFile);
  if (!t) {
    s.failed = true;
    return false;
  }
  if (t->wholeSaved || !t->existed || length <= 0) return true;
  // Bytes past the old end need no copy: the old length cuts them off again.
  const int64_t to = std::min(offset + length, t->oldLength);
  if (offset >= to) return true;
  for (const Interval& gap : Uncovered(t->saved, offset, to)) {
    std::string& old = OldBytesBuffer();
    if (!ReadRange(hostFile, gap.from, gap.to - gap.from, old) ||
        !AppendEntry(kRegion, hostFile.string(), gap.from, old)) {
      s.failed = true;
      return false;
    }
    AddSaved(t->saved, gap);
  }
  return true;
}

bool JournalBeforeReplace(const fs::path& hostFile) {
  TransactionState& s = State();
  if (s.depth == 0) return true;
  if (s.journalPath.empty()) return false;
  TouchedFile* t = Touch(hostFile);
  if (!t) {
    s.failed = true;
    return false;
  }
  if (t->wholeSaved || !t->existed) return true;
  if (!JournalBeforeWrite(hostFile, 0, t->oldLength)) return false;
  t->wholeSaved = true;
  return true;
}

bool RecoverFolder(std::string_view folderWinPath) {
  auto host = MapPath(folderWinPath);
  if (!host) return true;
  std::error_code ec;
  if (!fs::is_directory(*host, ec)) return true;
  if (!RollBackJournalFile(*host / JournalFileName)) return false;
  RemoveTemporaries(*host);
  return true;
}

void SetWriteFaultPoint(int64_t n, WriteFaultHandler handler) {
  g_faultCountdown = n;
  g_faultHandler = handler;
}

void CountLowLevelWrite() {
  if (g_faultCountdown <= 0) return;
  if (--g_faultCountdown == 0 && g_faultHandler) g_faultHandler();
}

}  // namespace gv
