#include "platform/Journal.h"
#include "platform/HostJournal.h"
#include "platform/HostPaths.h"
#include "platform/JournalReset.h"
#include "platform/JournalAhead.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/FileIo.h"
#include "platform/ForcedWrites.h"
#include "platform/FolderMappings.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace gv {

namespace {

// Journal layout: a header, then entries. The header is
//   magic (8) | folder device (u64) | folder inode (u64) | nonce (16) | check (u64)
// and each entry
//   kind (1 byte) | path length (u32) | path | offset (i64) | data length (u32) | data | check (u64)
// A run of zero bytes is kept as its length alone (a 'Z' entry, whose data is the length as
// a u64): the league's tables are mostly zeros, and their bytes would cost the journal a copy,
// a check and a write each.
// Paths are relative to the journal's own folder. Every check is a keyed hash under the
// program's own secret key (kept in the program folder, readable by the user alone): a journal
// that came from anywhere else (an archive, another folder, another machine) cannot carry a
// valid header, so it is never applied. An entry's check covers the header's nonce, so
// entries cannot be moved between journals; a torn last entry (the process was killed while
// writing it, before the change it protects) fails its check and is ignored.
constexpr char kHeader[8] = {'G', 'V', 'J', 'O', 'U', 'R', 'N', '2'};
constexpr std::size_t kNonceLength = 16;
constexpr std::size_t kHeaderLength = 8 + 8 + 8 + kNonceLength + 8;
constexpr std::size_t kKeyLength = 16;
constexpr uint32_t kLongestPath = 4096;
constexpr const char* kKeyFileName = "gridvane-journal.key";
enum : uint8_t {
  kRegion = 'R',   // old bytes at an offset
  kLength = 'L',   // the file's old length (offset field)
  kCreated = 'C',  // the file did not exist
  kZeros = 'Z',    // old bytes at an offset that were all zero (data: their count, u64)
  // Links between the journals of a save that spans several folders (path: the other folder's
  // host path; data: the other journal's nonce). A primary journal names each secondary, a
  // secondary names its primary.
  kSecondary = 'S',
  kPrimary = 'P',
};

// Zero bytes of old bytes are kept as a run's length when there are at least this many in a
// row: a shorter run costs less as bytes than as the head and check of two more entries.
constexpr std::size_t kShortestZeroRun = 256;
// The longest run a zero entry may name (a larger one is damage, not a file of this program).
constexpr int64_t kLongestZeroRun = int64_t{1} << 40;

// Entries held in memory before they go to the journal file, at most (about).
constexpr std::size_t kUnwrittenLimit = 1 << 20;
// Old bytes of an entry up to this length are copied to the entries held; longer ones are
// written from where they are (a copy would cost more than the call it spares).
constexpr std::size_t kCopiedDataLimit = 16 * 1024;
// Marks a failure noted under the journal's name as an earlier save's rollback not finished.
constexpr const char* kEarlierSaveMark = "\x01" "earlier";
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
  // A change of the file was announced (not only journaled ahead): the commit puts it on the disk.
  bool changed = false;
  // An entry of the file was journaled since the journal last reached the disk: a change it
  // protects may not reach the file yet.
  bool unsynced = false;
  std::vector<Interval> saved;  // sorted, merged
};

// A change of a file held in memory until the commit (SaveTransaction::WriteAtCommit): the
// bytes over [offset, offset + size) of the file's host path.
struct HeldWrite {
  int64_t offset;
  std::string bytes;
};
// A file's held changes, with the file's identity (for the stamps of caches: platform/FileStamp.h).
struct HeldFile {
  uint64_t device = 0;
  uint64_t inode = 0;
  std::vector<HeldWrite> writes;
};

// What one stat of a file's host path found.
struct FileLook {
  bool there = false;  // something is at the path
  struct stat st {};
  bool Stat(const std::string& p) { return there = ::stat(p.c_str(), &st) == 0; }
  bool Regular() const { return there && S_ISREG(st.st_mode); }
};

// SipHash-2-4: a keyed hash, fed in pieces.
class KeyedHash {
 public:
  KeyedHash() = default;
  explicit KeyedHash(const uint8_t key[kKeyLength]) {
    uint64_t k0, k1;
    std::memcpy(&k0, key, 8);
    std::memcpy(&k1, key + 8, 8);
    v0_ = k0 ^ 0x736f6d6570736575ULL;
    v1_ = k1 ^ 0x646f72616e646f6dULL;
    v2_ = k0 ^ 0x6c7967656e657261ULL;
    v3_ = k1 ^ 0x7465646279746573ULL;
  }
  void Add(std::string_view bytes) {
    // A piece ending inside a word leaves its bytes in the word for the next piece: each
    // entry's head and old bytes meet inside a word, so the bytes on either side of that go
    // into the word at once rather than one at a time.
    std::size_t i = 0;
    if (pending_ != 0) {
      i = std::min<std::size_t>(8 - pending_, bytes.size());
      AddToWord(bytes.data(), i);
    }
    if (pending_ == 0) {
      // The state is worked on in locals: the bytes are chars, which may alias the members,
      // so the compiler would otherwise store and reload all four after every word.
      uint64_t v0 = v0_, v1 = v1_, v2 = v2_, v3 = v3_;
      for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        v3 ^= word;
        Round(v0, v1, v2, v3);
        Round(v0, v1, v2, v3);
        v0 ^= word;
      }
      v0_ = v0;
      v1_ = v1;
      v2_ = v2;
      v3_ = v3;
      AddToWord(bytes.data() + i, bytes.size() - i);
    }
    total_ += bytes.size();
  }
  void Add(const uint8_t* bytes, std::size_t n) { Add(std::string_view(reinterpret_cast<const char*>(bytes), n)); }
  uint64_t Finish() {
    const uint64_t last = word_ | (uint64_t{total_ & 0xFF} << 56);
    v3_ ^= last;
    Round();
    Round();
    v0_ ^= last;
    v2_ ^= 0xFF;
    for (int r = 0; r < 4; ++r) Round();
    return v0_ ^ v1_ ^ v2_ ^ v3_;
  }

 private:
  // Adds `n` bytes (no more than the word still has room for) to the word being filled.
  void AddToWord(const char* bytes, std::size_t n) {
    if (n == 0) return;
    uint64_t part = 0;
    std::memcpy(&part, bytes, n);
    word_ |= part << (8 * pending_);
    pending_ += static_cast<int>(n);
    if (pending_ == 8) Compress();
  }
  static uint64_t Rotl(uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }
  static void Round(uint64_t& v0, uint64_t& v1, uint64_t& v2, uint64_t& v3) {
    v0 += v1;
    v1 = Rotl(v1, 13);
    v1 ^= v0;
    v0 = Rotl(v0, 32);
    v2 += v3;
    v3 = Rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = Rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = Rotl(v1, 17);
    v1 ^= v2;
    v2 = Rotl(v2, 32);
  }
  void Round() { Round(v0_, v1_, v2_, v3_); }
  void Compress() {
    v3_ ^= word_;
    Round();
    Round();
    v0_ ^= word_;
    word_ = 0;
    pending_ = 0;
  }
  uint64_t v0_ = 0, v1_ = 0, v2_ = 0, v3_ = 0;
  uint64_t word_ = 0;
  int pending_ = 0;
  uint64_t total_ = 0;
};

// The journal of one folder of a save. A save keeps its first folder's journal (the primary)
// and one for each other folder it spans (a secondary, linked to the primary: see
// RollBackJournalFile for how the pair is decided after a kill).
struct FolderJournal {
  fs::path folder;
  // The folder as the program names it (no trailing backslash), for what the user is told.
  std::string shownFolder;
  fs::path journalPath;
  // The file (relative to the folder) whose change the journal's latest entry keeps: a journal
  // write that fails is told as that file's, the file the user knows, not the journal's.
  std::string protecting;
  int journal = -1;  // the journal file, open while the save runs
  // Entries not handed to the file yet: they go in one write when the journal is put on the
  // disk, instead of a write per few kilobytes.
  std::string unwritten;
  int64_t written = 0;  // bytes of the journal in the file
  bool unsynced = false;  // entries written since the journal last reached the disk
  bool nameUnsynced = false;  // the journal's name is not on the disk yet
  uint8_t nonce[kNonceLength] = {};
  // The journal file was made (it stays until the save is final or rolled back).
  bool begun = false;
  // The check's hash with the key and the nonce taken in: every entry's check starts there,
  // so a copy of it spares each entry the key's set-up and the nonce's words.
  KeyedHash nonced;
  std::map<std::string, TouchedFile> files;  // by path relative to the folder
};

struct TransactionState {
  int depth = 0;
  // A write of the save failed: from then on every write and sync of the save fails, and its
  // end rolls it back.
  bool failed = false;
  uint8_t key[kKeyLength] = {};
  // journals[0] is the save's own folder's; the others are the folders it spans besides.
  std::vector<FolderJournal> journals;
  std::vector<PendingWrites*> openFiles;
  // The save holds the changes whose journal entries are not on the disk yet until its commit
  // (SaveTransaction::WriteAtCommit), by host path, in the order they were made.
  bool holdWrites = false;
  std::map<std::string, HeldFile> held;
  // What failed, for the user: the files by their names in the save's folders, in the order
  // they failed, each with the system's error number.
  std::vector<std::pair<std::string, int>> failures;
  // The save found a rollback of this run unfinished in its folder and could not finish it:
  // the folder is not as before the save began either.
  bool earlierUnfinished = false;
};

// A rollback of this run that could not finish: its first folder (host path) and its journal's
// nonce. The folder's next save finishes it first.
struct UnfinishedRollback {
  std::string folder;
  std::string nonce;
  int error = 0;  // why it could not finish
};

std::vector<UnfinishedRollback>& UnfinishedRollbacks() {
  static std::vector<UnfinishedRollback> unfinished;
  return unfinished;
}

// Why the last ApplyEntries could not put a file back: the file (host path) and the error.
std::string g_applyFailedFile;
int g_applyError = 0;

TransactionState& State() {
  static TransactionState s;
  return s;
}

// Marks the open save failed: every later write and sync of it fails. False, for the caller
// to return.
bool FailSave() {
  State().failed = true;
  return false;
}

JournalTally& Tally() {
  static JournalTally tally;
  return tally;
}

int64_t g_faultCountdown = 0;
WriteFaultHandler g_faultHandler = nullptr;

// A test's fault point that fails the n-th call from its setting with a system error.
struct ErrorFaultPoint {
  int64_t countdown = 0;
  int error = 0;
  int64_t passed = 0;  // how often the point was passed, armed or not

  void Set(int64_t n, int e) {
    countdown = n;
    error = e;
  }
  // True (with errno set) when the point is reached at this call.
  bool Here() {
    ++passed;
    if (countdown <= 0 || --countdown != 0) return false;
    errno = error;
    return true;
  }
};

ErrorFaultPoint g_syncFault;
ErrorFaultPoint g_commitFault;

FolderJournal* JournalFor(const std::string& hostFile, std::string& rel);

// Notes that the write or sync of `hostFile` failed with `error`, for the save's FailedFiles:
// named as the save's folders hold it (the last part of its path when none does).
std::string ShownPathInFolder(const FolderJournal& j, std::string rel) {
  std::replace(rel.begin(), rel.end(), '/', '\\');
  return j.shownFolder + "\\" + rel;
}

// How a failed write or sync of `hostFile` is named to the user: its program path (folder and
// file). A failure of a save's journal is the failure of the change it was keeping, so it is
// named by that file; a journal that kept no change yet (or failed to go at the commit) is
// named as the save's journal in its folder.
std::string FailureName(const std::string& hostFile, bool ownJournal = false) {
  TransactionState& s = State();
  for (const FolderJournal& j : s.journals) {
    if (j.journalPath.native() != hostFile) continue;
    if (!j.protecting.empty() && !ownJournal) return ShownPathInFolder(j, j.protecting);
    return ShownPathInFolder(j, JournalFileName) + ", the save's journal";
  }
  std::string rel;
  if (const FolderJournal* j = JournalFor(hostFile, rel)) return ShownPathInFolder(*j, rel);
  return hostFile;
}

// `ownJournal`: the failure is the journal's own (its deletion at the commit), not a change's.
void NoteFailure(const std::string& hostFile, int error, bool ownJournal = false) {
  // A step the user takes as one (a season's roll) names its first failed write from here.
  NoteFailedWrite(hostFile, error);
  TransactionState& s = State();
  if (s.depth == 0 || hostFile.empty()) return;
  const std::string name = FailureName(hostFile, ownJournal);
  for (const auto& [known, e] : s.failures)
    if (known == name) return;
  s.failures.emplace_back(name, error);
}
bool g_journalDiskSync = true;

// A folder's entries need fsync; a file's bytes fdatasync.
bool SyncPath(const fs::path& path, bool folder) {
  if (!g_journalDiskSync) return true;
  return ForcePath(path.native(), folder);
}

bool ReadWhole(int fd, std::string& out) {
  out.clear();
  // Room for the whole file at once, rather than growing (and copying) as it is read.
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  while (true) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) return false;
    if (got == 0) return true;
    out.append(buffer, static_cast<std::size_t>(got));
  }
}

// The program's secret journal key, from its file in the program folder; with `create`, a
// new key is made when there is none. False when there is no usable key.
bool LoadKey(uint8_t key[kKeyLength], bool create) {
  const auto folder = MapPath("C:\\.gridvane");
  if (!folder) return false;
  const fs::path file = *folder / kKeyFileName;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
      std::string bytes;
      const bool ok = ReadWhole(fd, bytes) && bytes.size() == kKeyLength;
      ::close(fd);
      if (ok) {
        std::memcpy(key, bytes.data(), kKeyLength);
        return true;
      }
    }
    if (!create) return false;
    // A new key goes in whole under a temporary name, then takes the key's name.
    std::error_code ec;
    fs::create_directories(*folder, ec);
    ForgetFolderMappings();
    uint8_t fresh[kKeyLength];
    if (::getrandom(fresh, sizeof fresh, 0) != static_cast<ssize_t>(sizeof fresh)) return false;
    const fs::path temporary = *folder / (std::string(kKeyFileName) + TemporaryFileSuffix);
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) return false;
    const bool written = WriteAllAt(out, fresh, sizeof fresh, 0) && ForceWhole(out);
    ::close(out);
    if (!written) return false;
    // Another run that made its key first keeps it: the rename-without-replace fails then.
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) != 0) {
      if (errno != EEXIST) ::rename(temporary.c_str(), file.c_str());
      std::error_code ignored;
      fs::remove(temporary, ignored);
    }
    SyncPath(*folder, true);
  }
  return false;
}

// What a journal is bound to: its folder as the file system knows it (a copy or another
// folder has another identity).
bool FolderIdentity(const fs::path& folder, uint64_t& device, uint64_t& inode) {
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  device = static_cast<uint64_t>(st.st_dev);
  inode = static_cast<uint64_t>(st.st_ino);
  return true;
}

// Buffers kept between entries: a save journals a few large files, and fresh buffers of
// that size would each cost the heap a round trip to the system.
std::string& OldBytesBuffer() {
  static std::string buffer;
  return buffer;
}

// Writes the low `bytes` bytes of `v` at `out`, least significant first; returns the end.
char* StoreLE(char* out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return out + bytes;
}

void PutU32(std::string& out, uint32_t v) {
  char bytes[4];
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  out.append(bytes, 4);
}
void PutU64(std::string& out, uint64_t v) {
  char bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  out.append(bytes, 8);
}
uint64_t GetLE(const std::string& in, std::size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
  return v;
}

// The header of a journal of `folder` with `nonce`, check included.
bool MakeHeader(const fs::path& folder, const uint8_t key[kKeyLength], const uint8_t nonce[kNonceLength],
                std::string& out) {
  uint64_t device = 0, inode = 0;
  if (!FolderIdentity(folder, device, inode)) return false;
  out.assign(kHeader, sizeof kHeader);
  PutU64(out, device);
  PutU64(out, inode);
  out.append(reinterpret_cast<const char*>(nonce), kNonceLength);
  KeyedHash h(key);
  h.Add(out);
  PutU64(out, h.Finish());
  return true;
}

uint64_t EntryCheck(const uint8_t key[kKeyLength], const uint8_t nonce[kNonceLength], std::string_view head,
                    std::string_view data) {
  KeyedHash h(key);
  h.Add(nonce, kNonceLength);
  h.Add(head);
  h.Add(data);
  return h.Finish();
}

// Hands the entries held in memory to the journal file (what a killed process leaves behind),
// followed by `data` and `check` (the rest of an entry whose head is held): one call in all.
bool WriteOutJournal(FolderJournal& j, std::string_view data = {}, std::string_view check = {}) {
  if (j.journal < 0) return true;
  const std::string_view pieces[] = {j.unwritten, data, check};
  iovec vec[3];
  int count = 0;
  std::size_t total = 0;
  for (const std::string_view piece : pieces) {
    if (piece.empty()) continue;
    vec[count++] = iovec{const_cast<char*>(piece.data()), piece.size()};
    total += piece.size();
  }
  if (count == 0) return true;
  const ssize_t put = ::pwritev(j.journal, vec, count, static_cast<off_t>(j.written));
  bool ok = put >= 0 || errno == EINTR;
  // A short write (or an interrupted one) is finished piece by piece.
  std::size_t done = put > 0 ? static_cast<std::size_t>(put) : 0;
  int64_t at = j.written + static_cast<int64_t>(done);
  for (const std::string_view piece : pieces) {
    if (!ok || done >= total) break;
    if (done >= piece.size()) {
      done -= piece.size();
      continue;
    }
    ok = WriteAllAt(j.journal, piece.data() + done, piece.size() - done, at);
    at += static_cast<int64_t>(piece.size() - done);
    done = 0;
  }
  // Entries that did not reach the file protect no change: a change waits for its entries.
  if (ok) j.written += static_cast<int64_t>(total);
  j.unwritten.clear();
  if (!ok) {
    NoteFailure(j.journalPath.native(), errno);
    State().failed = true;
  }
  return ok;
}

// Closes the journal file, with every entry handed to it first (a rollback reads them back).
void CloseJournal(FolderJournal& j) {
  if (j.journal < 0) return;
  WriteOutJournal(j);
  ::close(j.journal);
  j.journal = -1;
}

bool SyncJournals();
bool ApplyAllHeldWrites();
bool AppendEntry(FolderJournal& j, uint8_t kind, const std::string& path, int64_t offset, std::string_view data);

// Starts the journal file of `j`. A journal already in the folder is never written over: it is
// a save this program has not finished or refused (RecoverFolder's to settle). A secondary
// journal is named in the primary's, and the primary reaches the disk with that entry before
// the secondary exists; the secondary's first entry names the primary and its nonce.
bool OpenJournal(FolderJournal& j) {
  TransactionState& s = State();
  FolderJournal& primary = s.journals.front();
  const bool secondary = &j != &primary;
  CountLowLevelWrite();
  if (!LoadKey(s.key, true) || ::getrandom(j.nonce, kNonceLength, 0) != static_cast<ssize_t>(kNonceLength)) return false;
  std::string header;
  if (!MakeHeader(j.folder, s.key, j.nonce, header)) return false;
  if (secondary) {
    if (primary.journal < 0 && !OpenJournal(primary)) return false;
    // The link is in the primary's file before the secondary exists; both reach the disk
    // together (SyncJournals) before any change either protects, so a power loss before that
    // leaves journals that protect nothing yet, whichever of them it keeps.
    if (!AppendEntry(primary, kSecondary, j.folder.native(), 0,
                     std::string_view(reinterpret_cast<const char*>(j.nonce), kNonceLength)) ||
        !WriteOutJournal(primary))
      return false;
  }
  j.journal = ::open(j.journalPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (j.journal < 0) {
    NoteFailure(j.journalPath.native(), errno);
    return false;
  }
  j.begun = true;
  j.written = 0;
  // The header reaches the disk with the first entries, and the journal's name right after
  // them (SyncJournal), before any change they protect.
  j.unwritten = header;
  j.nameUnsynced = true;
  j.nonced = KeyedHash(s.key);
  j.nonced.Add(j.nonce, kNonceLength);
  if (secondary && !AppendEntry(j, kPrimary, primary.folder.native(), 0,
                                std::string_view(reinterpret_cast<const char*>(primary.nonce), kNonceLength)))
    return false;
  return true;
}

bool AppendEntry(FolderJournal& j, uint8_t kind, const std::string& path, int64_t offset, std::string_view data) {
  if (kind != kSecondary) j.protecting = path;
  if (j.journal < 0 && !OpenJournal(j)) return false;
  // The entry is laid out in place at the end of the entries held: its head, then (unless
  // they are large) its old bytes, so that one pass of the check's hash takes both at once.
  // Large old bytes go to the file from where they are instead of being copied.
  const bool copied = data.size() < kCopiedDataLimit;
  std::string& out = j.unwritten;
  const std::size_t start = out.size();
  const std::size_t headLength = 1 + 4 + path.size() + 8 + 4;
  out.resize(start + headLength + (copied ? data.size() + 8 : 0));
  char* at = out.data() + start;
  *at++ = static_cast<char>(kind);
  at = StoreLE(at, path.size(), 4);
  if (!path.empty()) std::memcpy(at, path.data(), path.size());
  at += path.size();
  at = StoreLE(at, static_cast<uint64_t>(offset), 8);
  at = StoreLE(at, data.size(), 4);
  KeyedHash h = j.nonced;
  if (copied) {
    if (!data.empty()) std::memcpy(at, data.data(), data.size());
    h.Add(std::string_view(out.data() + start, headLength + data.size()));
    StoreLE(at + data.size(), h.Finish(), 8);
  } else {
    h.Add(std::string_view(out.data() + start, headLength));
    h.Add(data);
  }
  CountLowLevelWrite();
  j.unsynced = true;
  if (!copied) {
    char check[8];
    StoreLE(check, h.Finish(), 8);
    if (!WriteOutJournal(j, data, std::string_view(check, 8))) return false;
  } else if (j.unwritten.size() >= kUnwrittenLimit && !WriteOutJournal(j)) {
    // A save that journals much hands it to the file as it goes, so the entries held stay few.
    return false;
  }
  // The entries of one call go to the file together: every change they protect waits for
  // SyncJournal, which hands them to the file first.
  return true;
}

// The scans below look at the old bytes in 8-byte words, four words a step while the step
// needs no closer look: a save journals a few hundred kilobytes, and this is every byte of them.

// The 8-byte word of `bytes` at `at`.
uint64_t WordAt(std::string_view bytes, std::size_t at) {
  uint64_t word;
  std::memcpy(&word, bytes.data() + at, 8);
  return word;
}

// The first of the 8-byte words of `bytes` from `at` on that is not zero (a partial last word
// counts as not zero), or the end of the whole words.
std::size_t FirstNonZeroWord(std::string_view bytes, std::size_t at) {
  for (; at + 32 <= bytes.size(); at += 32) {
    if ((WordAt(bytes, at) | WordAt(bytes, at + 8) | WordAt(bytes, at + 16) | WordAt(bytes, at + 24)) != 0) break;
  }
  for (; at + 8 <= bytes.size(); at += 8) {
    if (WordAt(bytes, at) != 0) return at;
  }
  return at;
}

// The first of the 8-byte words of `bytes` from `at` on that is zero, or the end of the whole
// words. Each word is tested where it lies: a step that gathered four words first and tested
// them together cost more than it spared.
std::size_t FirstZeroWord(std::string_view bytes, std::size_t at) {
  for (; at + 32 <= bytes.size(); at += 32) {
    if (WordAt(bytes, at) == 0) return at;
    if (WordAt(bytes, at + 8) == 0) return at + 8;
    if (WordAt(bytes, at + 16) == 0) return at + 16;
    if (WordAt(bytes, at + 24) == 0) return at + 24;
  }
  for (; at + 8 <= bytes.size(); at += 8) {
    if (WordAt(bytes, at) == 0) return at;
  }
  return at;
}

// Journals `old`, the old bytes of `path` from `offset`: its long runs of zero bytes as their
// length alone, the rest as bytes.
bool AppendOldBytes(FolderJournal& j, const std::string& path, int64_t offset, std::string_view old) {
  std::size_t zeros = 0;  // of them kept as runs' lengths
  std::size_t literal = 0;  // where the bytes not journaled yet begin
  std::size_t at = 0;
  while (true) {
    // A run starts at a zero word (of the words counted from the last run's end).
    at = FirstZeroWord(old, at);
    if (at + 8 > old.size()) break;
    // The run goes on over the zero words after its first and then over the zero bytes that
    // begin the word after them. Most runs are a word or two of a record's empty fields, so the
    // word after the first is looked at before any scan, and where a run ends inside a word
    // its lowest non-zero byte tells, without a look at each byte.
    std::size_t end = at + 8;
    uint64_t next = 0;
    if (end + 8 <= old.size()) {
      next = WordAt(old, end);
      if (next == 0) {
        end = FirstNonZeroWord(old, end + 8);
        if (end + 8 <= old.size()) next = WordAt(old, end);
      }
    }
    if (next != 0 && std::endian::native == std::endian::little) {
      end += static_cast<std::size_t>(std::countr_zero(next) / 8);
    } else {
      while (end < old.size() && old[end] == 0) ++end;
    }
    if (end - at < kShortestZeroRun) {
      at = end;
      continue;
    }
    if (at > literal && !AppendEntry(j, kRegion, path, offset + static_cast<int64_t>(literal), old.substr(literal, at - literal)))
      return false;
    std::string run;
    PutU64(run, static_cast<uint64_t>(end - at));
    if (!AppendEntry(j, kZeros, path, offset + static_cast<int64_t>(at), run)) return false;
    zeros += end - at;
    literal = at = end;
  }
  if (literal < old.size() && !AppendEntry(j, kRegion, path, offset + static_cast<int64_t>(literal), old.substr(literal)))
    return false;
  JournalTally& tally = Tally();
  tally.oldBytesByFile[path] += static_cast<int64_t>(old.size());
  tally.oldBytesKept += static_cast<int64_t>(old.size() - zeros);
  return true;
}

// Puts the entries written so far on the disk (a power loss after the change they protect
// must still find them), every journal of the save together: one forced write for all of them
// and the names of new ones (ForceBatch). A failed sync fails the save: the entries it held
// may not be on the disk, so no change may rely on them, then or later.
bool SyncJournals() {
  TransactionState& s = State();
  if (s.failed) return false;
  ForceBatch batch;
  std::vector<FolderJournal*> synced;
  bool ok = true;
  for (FolderJournal& j : s.journals) {
    if (!j.unsynced || j.journal < 0) continue;
    ++Tally().flushes;
    // A killed process keeps what reached the file; a power loss keeps what reached the disk.
    if (!WriteOutJournal(j)) {
      ok = false;
      break;
    }
    if (g_journalDiskSync) {
      batch.AddOpenFile(j.journal, j.journalPath.native());
      if (j.nameUnsynced) batch.AddPath(j.folder.native(), true);
    }
    synced.push_back(&j);
  }
  if (ok && !synced.empty() && g_syncFault.Here()) {
    for (const FolderJournal* j : synced) NoteFailure(j->journalPath.native(), errno);
    ok = false;
  }
  if (ok && g_journalDiskSync && !synced.empty() && !batch.Run()) {
    for (const ForceBatch::Failure& f : batch.Failures()) NoteFailure(f.hostPath, f.error);
    ok = false;
  }
  if (!ok) return FailSave();
  for (FolderJournal* j : synced) {
    j->unsynced = false;
    j->nameUnsynced = false;
    for (auto& [rel, t] : j->files) t.unsynced = false;
  }
  return true;
}

// Where a call takes the old bytes of a file's ranges from: the file's bytes as its caller has
// just read them, else the file itself, opened once for all of the call's ranges (a roster's
// changed records are many small ranges).
class OldBytesSource {
 public:
  // `held`: the file's bytes from `heldFrom` on, as they stand on the disk where the journal
  // has not kept them yet (the only bytes it reads).
  explicit OldBytesSource(const std::string& file, const std::string_view* held = nullptr, int64_t heldFrom = 0)
      : file_(file), held_(held), heldFrom_(heldFrom) {}
  ~OldBytesSource() {
    if (fd_ >= 0) ::close(fd_);
  }
  OldBytesSource(const OldBytesSource&) = delete;
  OldBytesSource& operator=(const OldBytesSource&) = delete;

  // The `length` bytes at `offset`, valid until the next read; false when the file does not
  // hold them all. Bytes the caller holds are handed on where they are, not copied.
  bool Read(int64_t offset, int64_t length, std::string_view& out) {
    if (offset < 0 || length < 0) return false;
    const auto count = static_cast<std::size_t>(length);
    if (held_ != nullptr) {
      const bool inside = offset >= heldFrom_ && static_cast<std::size_t>(offset - heldFrom_) <= held_->size() &&
                          count <= held_->size() - static_cast<std::size_t>(offset - heldFrom_);
      if (inside) {
        out = held_->substr(static_cast<std::size_t>(offset - heldFrom_), count);
        return true;
      }
      // All of the file's bytes are held when it starts at 0: the file does not hold these.
      if (heldFrom_ == 0) return false;
    }
    if (fd_ < 0) {
      fd_ = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd_ < 0) return false;
    }
    // The buffer only grows: a smaller read after a larger one would otherwise clear the
    // bytes it is about to read over when the buffer grows back.
    std::string& buffer = OldBytesBuffer();
    if (buffer.size() < count) buffer.resize(count);
    out = std::string_view(buffer.data(), count);
    return ReadUpToAt(fd_, buffer.data(), count, offset) == count;
  }

 private:
  const std::string& file_;  // the host path
  const std::string_view* held_;
  int64_t heldFrom_;
  int fd_ = -1;
};

// The parts of [from, to) not yet in `saved`, into `gaps`.
void Uncovered(const std::vector<Interval>& saved, int64_t from, int64_t to, std::vector<Interval>& gaps) {
  gaps.clear();
  int64_t at = from;
  // The intervals that end at or before `from` come first (they are sorted and apart).
  const auto first = std::upper_bound(saved.begin(), saved.end(), from,
                                      [](int64_t f, const Interval& iv) { return f < iv.to; });
  for (auto it = first; it != saved.end(); ++it) {
    const Interval& iv = *it;
    if (iv.to <= at) continue;
    if (iv.from >= to) break;
    if (iv.from > at) gaps.push_back({at, iv.from});
    at = std::max(at, iv.to);
    if (at >= to) break;
  }
  if (at < to) gaps.push_back({at, to});
}

// Adds `add` to the sorted, merged intervals, merging it with those it overlaps or touches.
// A roster's changed records come in order, so this is mostly an append.
void AddSaved(std::vector<Interval>& saved, Interval add) {
  // The first interval that reaches `add` (ends at or after its start), then all it touches.
  auto first = std::lower_bound(saved.begin(), saved.end(), add.from,
                                [](const Interval& iv, int64_t from) { return iv.to < from; });
  auto last = first;
  for (; last != saved.end() && last->from <= add.to; ++last) {
    add.from = std::min(add.from, last->from);
    add.to = std::max(add.to, last->to);
  }
  if (first == last) {
    saved.insert(first, add);
  } else {
    *first = add;
    saved.erase(first + 1, last);
  }
}

// `hostFile`'s path inside the transaction's folder, in the journal's form; nothing when
// the file lies outside it.
// Nearly every file a save touches is a plain name right inside the folder: that name is its
// path, found without normalising both paths. False when the file is not such a name.
bool PlainNameInFolder(const fs::path& folder, const std::string& fileText, std::optional<std::string>& rel) {
  const std::string& folderText = folder.native();
  if (!folderText.empty() && folderText.back() != '/' && fileText.size() > folderText.size() + 1 &&
      fileText.compare(0, folderText.size(), folderText) == 0 && fileText[folderText.size()] == '/') {
    const std::string_view name = std::string_view(fileText).substr(folderText.size() + 1);
    if (name.find('/') == std::string_view::npos && name != "." && name != "..") {
      rel = std::string(name);
      return true;
    }
  }
  return false;
}

std::optional<std::string> PathInFolder(const fs::path& folder, const fs::path& hostFile) {
  if (std::optional<std::string> rel; PlainNameInFolder(folder, hostFile.native(), rel)) return rel;
  const fs::path rel = hostFile.lexically_normal().lexically_relative(folder.lexically_normal());
  if (rel.empty() || rel.is_absolute()) return std::nullopt;
  for (const fs::path& part : rel) {
    const std::string name = part.string();
    if (name.empty() || name == "." || name == "..") return std::nullopt;
  }
  return rel.generic_string();
}

// PathInFolder of a host path given as text.
std::optional<std::string> PathInFolder(const fs::path& folder, const std::string& hostFile) {
  if (std::optional<std::string> rel; PlainNameInFolder(folder, hostFile, rel)) return rel;
  return PathInFolder(folder, fs::path(hostFile));
}

// The journal of the save that keeps `hostFile` (the one of the deepest folder holding it, as a
// league folder may lie inside another folder of the save), and the file's path in its folder;
// nothing when the save spans no folder holding the file.
FolderJournal* JournalFor(const std::string& hostFile, std::string& rel) {
  FolderJournal* best = nullptr;
  for (FolderJournal& j : State().journals) {
    if (best != nullptr && j.folder.native().size() <= best->folder.native().size()) continue;
    if (std::optional<std::string> inside = PathInFolder(j.folder, hostFile)) {
      best = &j;
      rel = std::move(*inside);
    }
  }
  return best;
}

// The first touch of a file records whether it existed and its length; a small file is kept
// whole then, unless the change starts at or past its end (an append, which the old length
// alone undoes).
// `looked`, when given, is what a stat of the file has just found (the caller's own look spares
// another).
TouchedFile* Touch(FolderJournal& j, const std::string& hostFile, OldBytesSource& source, const std::string& rel,
                   int64_t firstChangeAt, const FileLook* looked = nullptr) {
  auto it = j.files.find(rel);
  if (it != j.files.end()) return &it->second;
  TouchedFile t;
  FileLook own;
  if (looked == nullptr) {
    own.Stat(hostFile);
    looked = &own;
  }
  t.existed = looked->Regular();
  if (t.existed) t.oldLength = static_cast<int64_t>(looked->st.st_size);
  bool ok = t.existed ? AppendEntry(j, kLength, rel, t.oldLength, {}) : AppendEntry(j, kCreated, rel, 0, {});
  // A small file is kept whole at once: one journal write instead of one per record.
  if (ok && t.existed && t.oldLength > 0 && t.oldLength <= kWholeFileLimit && firstChangeAt < t.oldLength) {
    std::string_view old;
    ok = source.Read(0, t.oldLength, old) && AppendOldBytes(j, rel, 0, old);
    t.wholeSaved = ok;
  }
  if (!ok) return nullptr;
  t.unsynced = true;
  return &j.files.emplace(rel, std::move(t)).first->second;
}

// Journals the old bytes of [offset, offset + length) of a touched file that are not in the
// journal yet (the journal is not put on the disk here). Bytes past the old end need no copy:
// the old length cuts them off again.
bool JournalOldBytes(FolderJournal& j, TouchedFile& t, OldBytesSource& source, const std::string& rel, int64_t offset,
                     int64_t length) {
  if (t.wholeSaved || !t.existed || length <= 0) return true;
  const int64_t to = std::min(offset + length, t.oldLength);
  if (offset >= to) return true;
  // Kept between calls for its room: nothing below comes back here.
  static std::vector<Interval> gaps;
  Uncovered(t.saved, offset, to, gaps);
  for (const Interval& gap : gaps) {
    std::string_view old;
    if (!source.Read(gap.from, gap.to - gap.from, old) || !AppendOldBytes(j, rel, gap.from, old))
      return false;
    AddSaved(t.saved, gap);
    t.unsynced = true;
  }
  return true;
}

struct Entry {
  uint8_t kind;
  std::string path;
  int64_t offset;
  std::string data;
};

enum class JournalState {
  Unfinished,  // cut before its header was whole: it protects no change yet
  Valid,
  Foreign,  // not a journal of this folder made by this program
};

// The whole entries of a journal, in the order written; a torn or damaged tail is dropped.
JournalState ReadEntries(const std::string& bytes, const fs::path& folder, const uint8_t* key,
                         std::vector<Entry>& entries) {
  entries.clear();
  if (bytes.size() < kHeaderLength) {
    const std::size_t n = std::min(bytes.size(), sizeof kHeader);
    return std::memcmp(bytes.data(), kHeader, n) == 0 ? JournalState::Unfinished : JournalState::Foreign;
  }
  if (!key) return JournalState::Foreign;
  uint8_t nonce[kNonceLength];
  std::memcpy(nonce, bytes.data() + 24, kNonceLength);
  std::string expected;
  if (!MakeHeader(folder, key, nonce, expected) || bytes.compare(0, kHeaderLength, expected) != 0)
    return JournalState::Foreign;
  std::size_t at = kHeaderLength;
  while (true) {
    const std::size_t start = at;
    if (bytes.size() - at < 1 + 4) break;
    Entry e;
    e.kind = static_cast<uint8_t>(bytes[at]);
    const uint64_t pathLen = GetLE(bytes, at + 1, 4);
    at += 5;
    if (pathLen > kLongestPath || bytes.size() - at < pathLen + 8 + 4) break;
    e.path = bytes.substr(at, pathLen);
    at += pathLen;
    e.offset = static_cast<int64_t>(GetLE(bytes, at, 8));
    const uint64_t dataLen = GetLE(bytes, at + 8, 4);
    at += 12;
    if (bytes.size() - at < dataLen + 8) break;
    const std::string_view head = std::string_view(bytes).substr(start, at - start);
    const std::string_view data = std::string_view(bytes).substr(at, dataLen);
    at += dataLen;
    if (GetLE(bytes, at, 8) != EntryCheck(key, nonce, head, data)) break;
    at += 8;
    if (e.kind != kRegion && e.kind != kLength && e.kind != kCreated && e.kind != kZeros && e.kind != kSecondary &&
        e.kind != kPrimary)
      break;
    if (e.offset < 0) break;
    e.data.assign(data);
    if (e.kind == kZeros) {
      const int64_t run = e.data.size() == 8 ? static_cast<int64_t>(GetLE(e.data, 0, 8)) : -1;
      if (run < 0 || run > kLongestZeroRun || e.offset > INT64_MAX - run) break;
    }
    entries.push_back(std::move(e));
  }
  return JournalState::Valid;
}

// True when `rel` names a plain file inside `folder` (or a file not there yet), reached
// through real folders only: no absolute path, no "..", no link anywhere on the way.
bool SafeEntryPath(const fs::path& folder, const std::string& rel, uint8_t kind) {
  if (rel.empty() || rel.find('\0') != std::string::npos) return false;
  const fs::path p(rel);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  std::vector<std::string> parts;
  for (const fs::path& part : p) parts.push_back(part.string());
  fs::path at = folder;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& name = parts[i];
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return false;
    at /= name;
    struct stat st;
    if (::lstat(at.c_str(), &st) != 0) {
      if (errno != ENOENT) return false;
      continue;  // not there: a file the save created, or a folder it is in
    }
    const bool last = i + 1 == parts.size();
    // A folder that now stands where a save created nothing is left alone by the rollback.
    const bool fits = last ? S_ISREG(st.st_mode) || (kind == kCreated && S_ISDIR(st.st_mode)) : S_ISDIR(st.st_mode);
    if (!fits) return false;
  }
  return true;
}

// Writes `count` zero bytes at `offset`.
bool WriteZerosAt(int fd, int64_t count, int64_t offset) {
  static const char zeros[64 * 1024] = {};
  while (count > 0) {
    const int64_t n = std::min<int64_t>(count, static_cast<int64_t>(sizeof zeros));
    if (!WriteAllAt(fd, zeros, static_cast<std::size_t>(n), offset)) return false;
    count -= n;
    offset += n;
  }
  return true;
}

void NoteApplyFailure(const fs::path& file, int error) {
  g_applyFailedFile = file.native();
  g_applyError = error != 0 ? error : EIO;
}

// Puts every file of the entries back, last change first, and puts the restored files on the
// disk. False when a file could not be restored (the journal must then stay for another try).
bool ApplyEntries(const fs::path& folder, const std::vector<Entry>& entries) {
  bool ok = true;
  std::set<std::string> restored;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const fs::path file = folder / it->path;
    switch (it->kind) {
      case kRegion:
      case kZeros:
      case kLength: {
        // A file that is gone is recreated; an empty original by its length entry.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
          if (ok) NoteApplyFailure(file, errno);
          ok = false;
          break;
        }
        bool done;
        if (it->kind == kRegion) {
          done = WriteAllAt(fd, it->data.data(), it->data.size(), it->offset);
        } else if (it->kind == kZeros) {
          done = WriteZerosAt(fd, static_cast<int64_t>(GetLE(it->data, 0, 8)), it->offset);
        } else {
          done = ::ftruncate(fd, static_cast<off_t>(it->offset)) == 0;
        }
        if (!done && ok) NoteApplyFailure(file, errno);
        if (!done) ok = false;
        if (::close(fd) != 0) {
          if (ok) NoteApplyFailure(file, errno);
          ok = false;
        }
        restored.insert(it->path);
        break;
      }
      case kCreated: {
        struct stat st;
        if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(file.c_str()) != 0) {
          if (ok) NoteApplyFailure(file, errno);
          ok = false;
        }
        restored.insert(it->path);
        break;
      }
      default:
        break;
    }
  }
  std::set<fs::path> folders{folder};
  for (const std::string& rel : restored) {
    const fs::path file = folder / rel;
    folders.insert(file.parent_path());
    std::error_code ec;
    if (fs::is_regular_file(file, ec) && !SyncPath(file, false)) {
      if (ok) NoteApplyFailure(file, errno);
      ok = false;
    }
  }
  for (const fs::path& f : folders) SyncPath(f, true);
  return ok;
}

void RemoveTemporaries(const fs::path& folder) {
  // Every league opening lists the folder: the names are looked at as the system hands them
  // over, and only one with the suffix costs a path and a stat.
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const std::string_view suffix = TemporaryFileSuffix;
  std::vector<fs::path> stray;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() <= suffix.size() || name.substr(name.size() - suffix.size()) != suffix) continue;
    fs::path p = folder / name;
    struct stat st;
    if (::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode)) stray.push_back(std::move(p));
  }
  ::closedir(dir);
  std::error_code ec;
  for (const fs::path& p : stray) fs::remove(p, ec);
}

enum class Rollback { Done, NotApplied, Refused };

// A folder's journal file as read and checked.
struct JournalFile {
  bool present = false;
  std::string nonce;  // from the header, as bytes
  std::vector<Entry> entries;
};

// Reads the journal of `folder` into `out` (not present when there is none, or when it was cut
// before its header was whole). Refused when it is not this folder's own journal, or not a
// file; NotApplied when it could not be read.
Rollback ReadJournalOf(const fs::path& folder, JournalFile& out) {
  out = JournalFile{};
  const fs::path journalPath = folder / JournalFileName;
  struct stat st;
  if (::lstat(journalPath.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? Rollback::Done : Rollback::NotApplied;
  if (!S_ISREG(st.st_mode)) return Rollback::Refused;
  std::string bytes;
  {
    const int fd = ::open(journalPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return Rollback::NotApplied;
    const bool read = ReadWhole(fd, bytes);
    ::close(fd);
    if (!read) return Rollback::NotApplied;
  }
  out.present = true;
  uint8_t key[kKeyLength];
  const bool haveKey = LoadKey(key, false);
  const JournalState state = ReadEntries(bytes, folder, haveKey ? key : nullptr, out.entries);
  if (state == JournalState::Foreign) return Rollback::Refused;
  if (state == JournalState::Valid) out.nonce = bytes.substr(24, kNonceLength);
  return Rollback::Done;
}

// A link entry names another folder by its whole host path and that journal's nonce.
bool LinkUsable(const Entry& e) {
  return e.data.size() == kNonceLength && !e.path.empty() && e.path.front() == '/' &&
         e.path.find('\0') == std::string::npos && fs::path(e.path).lexically_normal() == fs::path(e.path);
}

// True when the journal's entries name only files inside `folder` (links aside).
bool EntriesSafe(const fs::path& folder, const JournalFile& file) {
  for (const Entry& e : file.entries) {
    if (e.kind == kPrimary || e.kind == kSecondary) {
      if (!LinkUsable(e)) return false;
    } else if (!SafeEntryPath(folder, e.path, e.kind)) {
      return false;
    }
  }
  return true;
}

// Puts the files of `folder` back from its journal, then deletes the journal.
Rollback ApplyAndDelete(const fs::path& folder, const JournalFile& file) {
  if (!ApplyEntries(folder, file.entries)) return Rollback::NotApplied;
  if (::unlink((folder / JournalFileName).c_str()) != 0) return Rollback::NotApplied;
  SyncPath(folder, true);
  return Rollback::Done;
}

// Whether the primary a secondary journal names has not been made final: its journal, with
// the nonce the link names, is still in its folder (or the folder is gone, with whatever
// journal it took along). Nothing when that cannot be told.
std::optional<bool> PrimaryStillOpen(const Entry& link) {
  const fs::path folder(link.path);
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
  const fs::path journal = folder / JournalFileName;
  const int fd = ::open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return false;
    return std::nullopt;
  }
  // Only the nonce is compared: a journal that now sits there unchecked (its folder copied
  // over) still tells that the save was not made final, and rolling back is the safe way.
  char nonce[kNonceLength];
  const bool read = ReadUpToAt(fd, nonce, kNonceLength, 24) == kNonceLength;
  ::close(fd);
  return read && std::string_view(nonce, kNonceLength) == link.data;
}

// Rolls back from the journal file of `folder` and deletes it. A journal that is not this
// folder's own, or names anything outside it, is left as it is and changes nothing.
// A save that spanned several folders is decided by its primary journal: the primary rolls
// back every secondary still linked to it before itself, so its journal is deleted either by
// the commit (the save is final) or after all of them. A secondary whose primary journal is
// gone was therefore made final: it is deleted unapplied.
Rollback RollBackJournalFile(const fs::path& folder) {
  JournalFile file;
  if (const Rollback read = ReadJournalOf(folder, file); read != Rollback::Done) return read;
  if (!file.present) return Rollback::Done;
  if (!EntriesSafe(folder, file)) return Rollback::Refused;
  std::vector<const Entry*> secondaries;
  for (const Entry& e : file.entries) {
    if (e.kind == kSecondary) secondaries.push_back(&e);
    if (e.kind != kPrimary) continue;
    const std::optional<bool> open = PrimaryStillOpen(e);
    if (!open) return Rollback::NotApplied;
    if (!*open) {
      if (::unlink((folder / JournalFileName).c_str()) != 0) return Rollback::NotApplied;
      SyncPath(folder, true);
      return Rollback::Done;
    }
  }
  for (const Entry* link : secondaries) {
    const fs::path other(link->path);
    JournalFile theirs;
    const Rollback read = ReadJournalOf(other, theirs);
    if (read == Rollback::NotApplied) return Rollback::NotApplied;
    // A journal there without even its header is this save's, killed as it was begun (the
    // link reached the disk before the journal was made): it holds nothing to put back, and
    // goes with the save rather than stay behind it.
    if (read == Rollback::Done && theirs.present && theirs.nonce.empty() && theirs.entries.empty()) {
      if (::unlink((other / JournalFileName).c_str()) != 0) return Rollback::NotApplied;
      SyncPath(other, true);
      continue;
    }
    // Gone (rolled back or never begun), or another save's: nothing of this save is there.
    if (read == Rollback::Refused || !theirs.present || theirs.nonce != link->data) continue;
    bool linkedHere = false;
    for (const Entry& e : theirs.entries)
      if (e.kind == kPrimary && e.path == folder.native() && e.data == file.nonce) linkedHere = true;
    // Its nonce is the link's: one killed before its first entry (the link back) is this save's too.
    if (!linkedHere && !theirs.entries.empty()) continue;
    if (!EntriesSafe(other, theirs)) return Rollback::NotApplied;
    if (ApplyAndDelete(other, theirs) != Rollback::Done) return Rollback::NotApplied;
  }
  return ApplyAndDelete(folder, file);
}

// Puts every file the save changed, in every folder of the save, on the disk, so the journals
// may go: one batch for all of them and their folders (one forced write for each file system
// they are on, ForceBatch), instead of one round trip per file.
bool SyncTouchedFiles() {
  if (g_syncFault.Here()) {
    const int error = errno;
    bool named = false;
    for (const FolderJournal& j : State().journals)
      for (const auto& [rel, touched] : j.files)
        if (touched.changed) {
          NoteFailure((j.folder / rel).native(), error);
          named = true;
        }
    // A save that changed no file still failed: it is named by its journal, so that no step
    // takes it for a save that succeeded.
    if (!named && !State().journals.empty()) NoteFailure(State().journals.front().journalPath.native(), error, true);
    return false;
  }
  if (!g_journalDiskSync) return true;
  ForceBatch batch;
  std::set<std::string> folders;
  std::string file;
  for (const FolderJournal& j : State().journals) {
    if (j.files.empty()) continue;
    // Host paths as plain text: a save touches a few dozen files, nearly all right in the
    // folder, and a path object a file would split every one of them into its names.
    const std::string& folderText = j.folder.native();
    folders.insert(folderText);
    for (const auto& [rel, touched] : j.files) {
      // A file only journaled ahead, never changed, has nothing to put on the disk.
      if (!touched.changed) continue;
      file = folderText;
      if (!file.empty() && file.back() != '/') file += '/';
      file += rel;
      // The file's folder: the journal's own, or one inside it.
      const std::size_t cut = rel.rfind('/');
      folders.insert(cut == std::string::npos ? folderText : file.substr(0, file.size() - (rel.size() - cut)));
      // Gone: a temporary renamed away or a file rolled off (the batch passes it over).
      batch.AddPath(file, false);
    }
  }
  for (const std::string& f : folders) batch.AddPath(f, true);
  if (batch.Run()) return true;
  for (const ForceBatch::Failure& f : batch.Failures()) NoteFailure(f.hostPath, f.error);
  return false;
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

// Closes every journal of the save; true when any was begun (made, whether or not it was
// closed before: a commit that failed after closing them rolls back from them).
bool CloseJournals() {
  bool begun = false;
  for (FolderJournal& j : State().journals) {
    begun = begun || j.begun;
    CloseJournal(j);
  }
  return begun;
}

void ForgetTransaction() {
  TransactionState& s = State();
  s.depth = 0;
  s.failed = false;
  s.journals.clear();
  s.holdWrites = false;
  s.held.clear();
  s.failures.clear();
  s.earlierUnfinished = false;
}

// Ends the save without its commit. True when every file is back as it was; otherwise the
// rollback is remembered, so the folder's next save finishes it.
bool EndWithRollback() {
  TransactionState& s = State();
  // The save is failed from here: what the files still buffer is dropped rather than written
  // (a write landing after the restored bytes would undo them).
  s.failed = true;
  FlushOpenFiles();
  // Held changes never reached their files: there is nothing of them to undo.
  s.held.clear();
  const bool begun = CloseJournals();
  bool restored = true;
  if (begun) {
    FolderJournal& primary = s.journals.front();
    g_applyFailedFile.clear();
    g_applyError = 0;
    restored = RollBackJournalFile(primary.folder) == Rollback::Done;
    if (!restored) {
      std::vector<UnfinishedRollback>& unfinished = UnfinishedRollbacks();
      std::erase_if(unfinished, [&](const UnfinishedRollback& u) { return u.folder == primary.folder.native(); });
      unfinished.push_back(
          {primary.folder.native(), std::string(reinterpret_cast<const char*>(primary.nonce), kNonceLength),
           g_applyError});
      if (!g_applyFailedFile.empty()) NoteFailure(g_applyFailedFile, g_applyError);
    }
  }
  return restored;
}

// Makes the save final; false (with the save rolled back) when any part of it failed.
bool EndWithCommit() {
  TransactionState& s = State();
  if (s.failed || !FlushOpenFiles()) return false;
  // The changes held until now: the journals reach the disk once for all of them, then they
  // go to their files.
  if (!ApplyAllHeldWrites()) return false;
  const bool begun = CloseJournals();
  if (s.failed) return false;
  if (begun) {
    // The journals go only once every change they protect is on the disk.
    if (!SyncTouchedFiles()) return false;
    // The primary's journal going is the moment the save is final; the secondaries' go after
    // it is on the disk. A secondary's own going need not reach the disk: one found again
    // after a power loss names a primary that is gone, so it is deleted unapplied.
    FolderJournal& primary = s.journals.front();
    if (g_commitFault.Here() || (::unlink(primary.journalPath.c_str()) != 0 && errno != ENOENT)) {
      NoteFailure(primary.journalPath.native(), errno, true);
      return false;
    }
    SyncPath(primary.folder, true);
    for (std::size_t i = 1; i < s.journals.size(); ++i) ::unlink(s.journals[i].journalPath.c_str());
  }
  ForgetTransaction();
  return true;
}

// Adds `folderWinPath` to the open save (nothing when it is one of its folders already).
void IncludeFolder(std::string_view folderWinPath) {
  TransactionState& s = State();
  auto host = MapPath(folderWinPath);
  if (!host) {
    // No folder to keep the journal in: every write of the transaction fails.
    s.failed = true;
    return;
  }
  fs::path folder = host->lexically_normal();
  if (folder.native().size() > 1 && folder.native().back() == '/') folder = folder.parent_path();
  for (const FolderJournal& j : s.journals)
    if (j.folder == folder) return;
  FolderJournal j;
  j.folder = folder;
  j.shownFolder = std::string(folderWinPath);
  while (j.shownFolder.size() > 3 && j.shownFolder.back() == '\\') j.shownFolder.pop_back();
  j.journalPath = folder / JournalFileName;
  // A journal a killed save of this folder left behind is settled before this save keeps one
  // there (its primary decides it). One of the save's own first folder is never settled here:
  // it is the league's, opened with it.
  if (!s.journals.empty()) {
    struct stat st;
    if (::lstat(j.journalPath.c_str(), &st) == 0) RollBackJournalFile(folder);
  }
  s.journals.push_back(std::move(j));
}

// Finishes a rollback of this run that could not finish in `folder` (its journal is still
// there, with its nonce), as the folder's opening would. False (the save is failed, and says
// why) when it still cannot.
bool FinishOwnRollback(const fs::path& folder) {
  std::vector<UnfinishedRollback>& unfinished = UnfinishedRollbacks();
  const auto it = std::find_if(unfinished.begin(), unfinished.end(),
                               [&](const UnfinishedRollback& u) { return u.folder == folder.native(); });
  if (it == unfinished.end()) return true;
  const fs::path journal = folder / JournalFileName;
  bool ours = false;
  if (const int fd = ::open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC); fd >= 0) {
    char nonce[kNonceLength];
    ours = ReadUpToAt(fd, nonce, kNonceLength, 24) == kNonceLength && std::string_view(nonce, kNonceLength) == it->nonce;
    ::close(fd);
  }
  // Gone, or another journal now (the folder was opened again and settled it): nothing of ours
  // is left to finish, and a journal not ours is the opening's to settle.
  if (!ours) {
    unfinished.erase(it);
    return true;
  }
  g_applyFailedFile.clear();
  g_applyError = 0;
  if (RollBackJournalFile(folder) == Rollback::Done) {
    RemoveTemporaries(folder);
    unfinished.erase(it);
    return true;
  }
  if (g_applyError != 0) it->error = g_applyError;
  TransactionState& s = State();
  s.failed = true;
  s.earlierUnfinished = true;
  s.failures.emplace_back(FailureName(s.journals.front().journalPath.native(), true) + kEarlierSaveMark, it->error);
  return false;
}

// The failures of the save as the user is told them (see SaveTransaction::FailedFiles).
std::string FailureText() {
  std::string text;
  for (const auto& [name, error] : State().failures) {
    if (!text.empty()) text += ", ";
    const std::size_t mark = name.find(kEarlierSaveMark);
    if (mark != std::string::npos) {
      text += name.substr(0, mark) + " (an earlier save could not be rolled back yet: " + SaveErrorText(error) + ")";
    } else {
      text += name + " (" + SaveErrorText(error) + ")";
    }
  }
  return text;
}

}  // namespace

std::string FailedSaveTale(const SaveTransaction& save, const std::string& stepSaid, const std::string& asBefore,
                           const std::string& whoseFiles) {
  return FailedSaveTale(save.FailedFiles(), save.LeftAsBefore(), stepSaid, asBefore, whoseFiles);
}

std::string FailedSaveTale(const std::string& failedFiles, bool leftAsBefore, const std::string& stepSaid,
                           const std::string& asBefore, const std::string& whoseFiles) {
  const std::string what = !failedFiles.empty() ? "these files could not be written: " + failedFiles + "."
                           : !stepSaid.empty()  ? stepSaid
                                                : "the league's files could not be written.";
  return what + "\r\n\r\n" +
         (leftAsBefore ? asBefore
                       : whoseFiles + " could not all be put back yet: that is done at the next save that finds "
                                      "room, or when the league is next opened.");
}

std::string SaveErrorText(int error) {
  switch (error) {
    case 0: return "the reason is not known";
    case ENOSPC: return "no space is left on the disk";
    case EDQUOT: return "the disk quota is used up";
    case EIO: return "the disk reported an error";
    case EROFS: return "the disk is read-only";
    case EACCES:
    case EPERM: return "the program may not write there";
    case EEXIST: return "the journal of a save not finished yet is in its place";
    case EISDIR: return "is a folder";
    case EFBIG: return "the file would grow too large";
    default: {
      std::string text = std::strerror(error);
      if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
      return text;
    }
  }
}

SaveTransaction::SaveTransaction(std::string_view folderWinPath) {
  TransactionState& s = State();
  if (s.depth++ > 0) {
    // A save of another folder inside this one becomes part of it.
    IncludeFolder(folderWinPath);
    return;
  }
  outer_ = true;
  s.failed = false;
  s.failures.clear();
  s.journals.clear();
  IncludeFolder(folderWinPath);
  // A rollback of this run that the disk left unfinished in the folder is finished first.
  if (!s.journals.empty()) FinishOwnRollback(s.journals.front().folder);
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

void SaveTransaction::Include(std::string_view folderWinPath) {
  if (!done_ && State().depth > 0) IncludeFolder(folderWinPath);
}

void SaveTransaction::WriteAtCommit() {
  if (!done_ && State().depth > 0) State().holdWrites = true;
}

bool SaveTransaction::Commit() {
  if (done_) return false;
  done_ = true;
  TransactionState& s = State();
  if (!outer_) {
    --s.depth;
    return !s.failed;
  }
  if (EndWithCommit()) return true;
  leftAsBefore_ = EndWithRollback() && !State().earlierUnfinished;
  failedFiles_ = FailureText();
  ForgetTransaction();
  return false;
}

void SaveTransaction::Rollback() {
  if (done_) return;
  done_ = true;
  if (!outer_) {
    MarkSaveFailed();
    --State().depth;
    return;
  }
  leftAsBefore_ = EndWithRollback() && !State().earlierUnfinished;
  failedFiles_ = FailureText();
  ForgetTransaction();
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

void MarkSaveFailedAt(const std::string& hostFile, int error) {
  NoteFailedWrite(hostFile, error);
  if (State().depth == 0) return;
  // Once the save has failed every later write fails for that alone: the first is the cause.
  if (!State().failed) NoteFailure(hostFile, error);
  State().failed = true;
}

namespace {
FailedWrite& FirstFailure() {
  static FailedWrite failure;
  return failure;
}
}  // namespace

namespace {
int64_t g_failedWritesNoted = 0;
FailedWrite g_latestFailure;
}  // namespace

int64_t FailedWritesNoted() { return g_failedWritesNoted; }

FailedWrite LatestFailedWrite() { return g_latestFailure; }

void NoteFailedWrite(std::string_view hostPath, int error, FailedWrite::Kind kind) {
  if (!hostPath.empty()) {
    ++g_failedWritesNoted;
    g_latestFailure = FailedWrite{std::string(hostPath), error, kind};
  }
  FailedWrite& f = FirstFailure();
  if (!f.hostPath.empty() || hostPath.empty()) return;
  f.hostPath = std::string(hostPath);
  f.error = error;
  f.kind = kind;
}

std::string FailedWriteWords(const FailedWrite& failure, const std::string& shownPath) {
  switch (failure.kind) {
    case FailedWrite::Kind::FolderRename: return "folder " + shownPath + " could not be renamed";
    case FailedWrite::Kind::FolderMade: return "folder " + shownPath + " could not be made";
    case FailedWrite::Kind::FileWrite: break;
  }
  return "file " + shownPath + " could not be written";
}

FailedWrite FirstFailedWrite() { return FirstFailure(); }

void ForgetFailedWrite() { FirstFailure() = FailedWrite{}; }

std::string WhyNotWritten() {
  const FailedWrite& f = FirstFailure();
  return f.hostPath.empty() ? std::string() : " (" + SaveErrorText(f.error) + ")";
}

std::string FailedWriteText(std::string_view folderWinPath) {
  const FailedWrite& f = FirstFailure();
  if (f.hostPath.empty()) return {};
  std::string shown = f.hostPath;
  std::string folder(folderWinPath);
  while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  if (const auto host = MapPath(folder)) {
    const std::string prefix = host->native() + "/";
    if (f.hostPath.compare(0, prefix.size(), prefix) == 0) {
      std::string rest = f.hostPath.substr(prefix.size());
      std::replace(rest.begin(), rest.end(), '/', '\\');
      shown = folder + "\\" + rest;
    }
  }
  return "the file " + shown + " could not be written (" + SaveErrorText(f.error) + ")";
}

namespace {

// The journal of the open save that keeps `hostFile`, with the file's path in its folder.
// Null when the change is journalled nowhere: with `writeNow` set when no save is open or no
// folder of the save holds the file (it is written as outside any save), without when the save
// has failed (nothing may be written in place any more).
FolderJournal* JournalForWrite(const fs::path& hostFile, std::string& rel, bool& writeNow) {
  const TransactionState& s = State();
  writeNow = s.depth == 0;
  if (writeNow || s.failed) return nullptr;
  FolderJournal* j = JournalFor(hostFile.native(), rel);
  writeNow = j == nullptr;
  return j;
}

// Journals the old bytes of every range of a file the save has touched (`t`, null when it could
// not be touched). False when `t` is null or a range's old bytes could not be kept.
bool JournalRanges(FolderJournal& j, TouchedFile* t, OldBytesSource& source, const std::string& rel,
                   const std::vector<ByteRange>& ranges) {
  if (t == nullptr) return false;
  for (const ByteRange& r : ranges)
    if (!JournalOldBytes(j, *t, source, rel, r.offset, r.length)) return false;
  return true;
}

// Puts the journal on the disk when a change of `t` about to reach its file needs it: always,
// unless the save holds its changes until the commit, and then only when an entry of the file
// itself is not on the disk yet (entries of files whose changes are held wait for the commit).
bool SyncBefore(const TouchedFile& t) { return (State().holdWrites && !t.unsynced) || SyncJournals(); }

// Writes the held changes of `host` into the file, in the order they were made, and forgets
// them. Their journal entries must be on the disk. False (the save failed) when a write failed.
bool ApplyHeldWrites(const std::string& host, HeldFile& file) {
  std::vector<HeldWrite>& writes = file.writes;
  bool ok = true;
  const int fd = ::open(host.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) ok = false;
  for (const HeldWrite& w : writes) {
    if (!ok) break;
    CountLowLevelWrite();
    ok = WriteAllAt(fd, w.bytes.data(), w.bytes.size(), w.offset);
  }
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  writes.clear();
  if (!ok) {
    NoteFailure(host, errno);
    State().failed = true;
  }
  return ok;
}

// Every held change into its file, once the journals that protect them are on the disk.
bool ApplyAllHeldWrites() {
  TransactionState& s = State();
  if (s.held.empty()) return true;
  bool ok = SyncJournals();
  for (auto& [host, writes] : s.held)
    if (ok) ok = ApplyHeldWrites(host, writes);
  s.held.clear();
  return ok;
}

}  // namespace

bool SettleHeldWrites(const fs::path& hostFile) {
  TransactionState& s = State();
  const auto it = s.held.find(hostFile.native());
  if (it == s.held.end()) return true;
  bool ok = SyncJournals() && ApplyHeldWrites(it->first, it->second);
  s.held.erase(it);
  return ok;
}

WriteTiming JournalOrHoldWrite(const fs::path& hostFile, const std::vector<ByteRange>& changed, int64_t offset,
                               const uint8_t* bytes, int64_t size, const uint8_t* current) {
  TransactionState& s = State();
  std::string rel;
  bool writeNow = false;
  FolderJournal* j = JournalForWrite(hostFile, rel, writeNow);
  if (!j) return writeNow ? WriteTiming::Now : WriteTiming::Failed;
  if (!s.holdWrites) return JournalBeforeWrite(hostFile, offset, size) ? WriteTiming::Now : WriteTiming::Failed;
  // The bytes the journal needs are those the caller read: where the journal has not kept them
  // yet, no change is held over them.
  const std::string_view now(reinterpret_cast<const char*>(current), static_cast<std::size_t>(size));
  OldBytesSource source(hostFile.native(), &now, offset);
  // Only the bytes this change overwrites: never the whole file.
  TouchedFile* t = Touch(*j, hostFile.native(), source, rel, INT64_MAX);
  if (!JournalRanges(*j, t, source, rel, changed)) {
    FailSave();
    return WriteTiming::Failed;
  }
  t->changed = true;
  auto it = s.held.find(hostFile.native());
  // A file with changes held keeps every later one held too, so they reach it in their order.
  if (!t->unsynced && it == s.held.end()) return WriteTiming::Now;
  if (it == s.held.end()) {
    HeldFile file;
    struct stat st {};
    if (::stat(hostFile.c_str(), &st) == 0) {
      file.device = static_cast<uint64_t>(st.st_dev);
      file.inode = static_cast<uint64_t>(st.st_ino);
    }
    it = s.held.emplace(hostFile.native(), std::move(file)).first;
  }
  it->second.writes.push_back({offset, std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))});
  return WriteTiming::Held;
}

void OverlayHeldWrites(const std::string& hostFile, int64_t at, uint8_t* out, int64_t count) {
  const TransactionState& s = State();
  if (s.held.empty()) return;
  const auto it = s.held.find(hostFile);
  if (it == s.held.end()) return;
  for (const HeldWrite& w : it->second.writes) {
    const int64_t from = std::max(at, w.offset);
    const int64_t to = std::min(at + count, w.offset + static_cast<int64_t>(w.bytes.size()));
    if (from < to) std::memcpy(out + (from - at), w.bytes.data() + (from - w.offset), static_cast<std::size_t>(to - from));
  }
}

bool HoldingWrites() { return State().depth > 0 && State().holdWrites && !State().failed; }

int64_t HeldWritesOf(const std::string& hostFile) {
  const TransactionState& s = State();
  if (s.held.empty()) return 0;
  const auto it = s.held.find(hostFile);
  return it == s.held.end() ? 0 : static_cast<int64_t>(it->second.writes.size());
}

int64_t HeldWritesOfFile(uint64_t device, uint64_t inode) {
  for (const auto& [host, file] : State().held)
    if (file.device == device && file.inode == inode) return static_cast<int64_t>(file.writes.size());
  return 0;
}

bool JournalBeforeWrite(const fs::path& hostFile, int64_t offset, int64_t length) {
  std::string rel;
  bool writeNow = false;
  FolderJournal* j = JournalForWrite(hostFile, rel, writeNow);
  if (!j) return writeNow;
  OldBytesSource source(hostFile.native());
  TouchedFile* t = Touch(*j, hostFile.native(), source, rel, length > 0 ? offset : INT64_MAX);
  if (!t) return FailSave();
  t->changed = true;
  if (!JournalOldBytes(*j, *t, source, rel, offset, length) || !SyncBefore(*t)) return FailSave();
  return true;
}

bool JournalBeforeReplace(const fs::path& hostFile) {
  std::string rel;
  bool writeNow = false;
  FolderJournal* j = JournalForWrite(hostFile, rel, writeNow);
  if (!j) return writeNow;
  // Changes held for the file reach it first: it is replaced (or cut) as it stands.
  if (!SettleHeldWrites(hostFile)) return false;
  OldBytesSource source(hostFile.native());
  TouchedFile* t = Touch(*j, hostFile.native(), source, rel, 0);
  if (!t) return FailSave();
  t->changed = true;
  if (!t->wholeSaved && t->existed) {
    if (!JournalBeforeWrite(hostFile, 0, t->oldLength)) return false;
    t->wholeSaved = true;
  }
  if (!SyncBefore(*t)) return FailSave();
  return true;
}

namespace {

bool JournalRangesFrom(const fs::path& hostFile, const std::vector<ByteRange>& ranges, const std::string_view* held) {
  std::string rel;
  bool writeNow = false;
  FolderJournal* j = JournalForWrite(hostFile, rel, writeNow);
  if (!j) return writeNow;
  // Never kept whole here: the point of naming the ranges is that the journal holds only them.
  OldBytesSource source(hostFile.native(), held);
  TouchedFile* t = Touch(*j, hostFile.native(), source, rel, INT64_MAX);
  if (t != nullptr) t->changed = true;
  if (!JournalRanges(*j, t, source, rel, ranges) || !SyncBefore(*t)) return FailSave();
  return true;
}

}  // namespace

bool JournalBeforeWrites(const fs::path& hostFile, const std::vector<ByteRange>& ranges) {
  return JournalRangesFrom(hostFile, ranges, nullptr);
}

bool JournalBeforeWrites(const fs::path& hostFile, const std::vector<ByteRange>& ranges, std::string_view current) {
  return JournalRangesFrom(hostFile, ranges, &current);
}

bool JournalFilesAhead(const std::vector<FileAhead>& files) {
  TransactionState& s = State();
  if (s.depth == 0) return true;
  if (s.failed) return false;
  for (const FileAhead& file : files) {
    FileLook look;
    const auto host = TouchHostText(file.winPath, [&look](const std::string& p) { return look.Stat(p); });
    if (!host) continue;
    // A folder or anything else in a file's place is left to the writer, which reports it.
    if (look.there && !look.Regular()) continue;
    std::string rel;
    FolderJournal* j = JournalFor(*host, rel);
    if (!j) continue;
    // A file changed only in named ranges is kept whole only when it is small and a range
    // lies inside it, as its first change would keep it, and never when its ranges are all the
    // save changes in it.
    int64_t firstChangeAt = 0;
    if (file.appendOnly || file.recordsLater || file.rangesOnly) {
      firstChangeAt = INT64_MAX;
    } else if (!file.ranges.empty()) {
      firstChangeAt = INT64_MAX;
      for (const ByteRange& r : file.ranges)
        if (r.length > 0) firstChangeAt = std::min(firstChangeAt, r.offset);
    }
    OldBytesSource source(*host);
    TouchedFile* t = Touch(*j, *host, source, rel, firstChangeAt, &look);
    if (!JournalRanges(*j, t, source, rel, file.ranges)) return FailSave();
  }
  if (!SyncJournals()) return FailSave();
  return true;
}

JournalRecovery RecoverFolderJournal(std::string_view folderWinPath, std::string* problem) {
  auto host = MapPath(folderWinPath);
  if (!host) return JournalRecovery::Clean;
  std::error_code ec;
  if (!fs::is_directory(*host, ec)) return JournalRecovery::Clean;
  fs::path folder = host->lexically_normal();
  if (folder.native().size() > 1 && folder.native().back() == '/') folder = folder.parent_path();
  // A folder of the save open in this run (a step of one save that opens the league again on
  // its way) holds that save's own journal: it is the live save's to commit or roll back, not
  // a killed one's to settle.
  for (const FolderJournal& j : State().journals) {
    fs::path open = j.folder.lexically_normal();
    if (open.native().size() > 1 && open.native().back() == '/') open = open.parent_path();
    if (State().depth > 0 && open == folder) return JournalRecovery::Clean;
  }
  const Rollback result = RollBackJournalFile(folder);
  if (result != Rollback::Done) {
    if (problem) {
      const std::string name = JournalWinPath(folderWinPath);
      *problem = result == Rollback::Refused
                     ? "The save journal " + name +
                           " does not belong to this folder or names files outside it. It was not applied and has "
                           "been left as it is."
                     : "The unfinished save recorded in " + name +
                           " could not be rolled back. The files were left as they are.";
    }
    return result == Rollback::Refused ? JournalRecovery::Refused : JournalRecovery::NotApplied;
  }
  RemoveTemporaries(folder);
  return JournalRecovery::Clean;
}

bool RecoverFolder(std::string_view folderWinPath, std::string* problem) {
  return RecoverFolderJournal(folderWinPath, problem) == JournalRecovery::Clean;
}

std::string JournalWinPath(std::string_view folderWinPath) {
  std::string name(folderWinPath);
  if (name.empty() || name.back() != '\\') name += '\\';
  return name + JournalFileName;
}

std::string SetJournalAside(std::string_view folderWinPath) {
  auto host = MapPath(folderWinPath);
  if (!host) return {};
  const fs::path journal = *host / JournalFileName;
  for (int n = 1; n <= 999; ++n) {
    const std::string name = std::string(JournalFileName) + ".set-aside-" + std::to_string(n);
    const fs::path aside = *host / name;
    if (::renameat2(AT_FDCWD, journal.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      SyncPath(*host, true);
      std::string winPath = JournalWinPath(folderWinPath);
      return winPath.substr(0, winPath.size() - std::strlen(JournalFileName)) + name;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

std::string BuildJournalBytes(std::string_view folderWinPath, const std::vector<JournalRecord>& records) {
  auto host = MapPath(folderWinPath);
  uint8_t key[kKeyLength];
  uint8_t nonce[kNonceLength];
  std::string out;
  if (!host || !LoadKey(key, true) || ::getrandom(nonce, kNonceLength, 0) != static_cast<ssize_t>(kNonceLength) ||
      !MakeHeader(*host, key, nonce, out))
    return {};
  for (const JournalRecord& r : records) {
    std::string head;
    head += r.kind;
    PutU32(head, static_cast<uint32_t>(r.path.size()));
    head += r.path;
    PutU64(head, static_cast<uint64_t>(r.offset));
    PutU32(head, static_cast<uint32_t>(r.data.size()));
    out += head;
    out += r.data;
    PutU64(out, EntryCheck(key, nonce, head, r.data));
  }
  return out;
}

JournalTally JournalTallySoFar() { return Tally(); }

void ResetSaveJournal() {
  TransactionState& s = State();
  if (s.depth > 0) return;
  CloseJournals();
  // The files the file layer has open stay registered: they unregister themselves.
  std::vector<PendingWrites*> open = std::move(s.openFiles);
  s = TransactionState{};
  s.openFiles = std::move(open);
  UnfinishedRollbacks().clear();
}

void SetDiskSync(bool on) { g_journalDiskSync = on; }

void SetSyncFaultPoint(int64_t n, int error) { g_syncFault.Set(n, error); }

int64_t SyncFaultPointsPassed() { return g_syncFault.passed; }

void SetCommitFaultPoint(int64_t n, int error) { g_commitFault.Set(n, error); }

namespace {
int64_t g_renameFaultCountdown = 0;
int64_t g_renameFaultsLeft = 0;
int g_renameFaultError = 0;
WriteFaultHandler g_renameFaultHandler = nullptr;
ErrorFaultPoint g_folderSyncFault;
bool g_folderExchange = true;
}  // namespace

void SetRenameFaultPoint(int64_t n, int error, int64_t count, WriteFaultHandler handler) {
  g_renameFaultCountdown = n;
  g_renameFaultsLeft = n > 0 ? count : 0;
  g_renameFaultError = error;
  g_renameFaultHandler = handler;
}

void SetFolderSyncFaultPoint(int64_t n, int error) { g_folderSyncFault.Set(n, error); }

void SetFolderExchange(bool available) { g_folderExchange = available; }

bool FolderRenameFaultHere() {
  if (g_renameFaultCountdown > 0) {
    if (--g_renameFaultCountdown > 0) return false;
    if (g_renameFaultHandler) g_renameFaultHandler();
  }
  if (g_renameFaultsLeft <= 0) return false;
  --g_renameFaultsLeft;
  errno = g_renameFaultError;
  return true;
}

bool FolderSyncFaultHere() { return g_folderSyncFault.Here(); }

bool FolderExchangeAvailable() { return g_folderExchange; }

void SetWriteFaultPoint(int64_t n, WriteFaultHandler handler) {
  g_faultCountdown = n;
  g_faultHandler = handler;
}

void CountLowLevelWrite() {
  if (g_faultCountdown <= 0) return;
  if (--g_faultCountdown == 0 && g_faultHandler) g_faultHandler();
}

}  // namespace gv
