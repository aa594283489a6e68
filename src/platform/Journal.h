#pragma once
// Saves that are all-or-nothing. A save opens a SaveTransaction; from then on, before any
// file region is first changed, its old bytes go to a journal file in the transaction's
// folder (and a file's old length before it first grows or shrinks, a file that did not
// exist before it is created). Commit deletes the journal. A transaction that ends without a
// commit (a failed write) rolls every file back at once; a process killed in the middle
// leaves the journal behind, and RecoverFolder puts every file back as it was before the
// save when the folder is next opened.
//
// The journal keeps paths relative to its own folder and is bound to that folder and to this
// program by a keyed check: a journal brought in from elsewhere, or naming anything outside
// its folder, is never applied. Each entry reaches the disk (fsync) before the bytes it
// protects are changed, and every changed file does before the journal is deleted, so a
// power loss leaves the folder whole as well as a killed process or a failed write.
// Files outside the transaction's folder are written as outside any save.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gv {

class SaveTransaction {
 public:
  // `folderWinPath`: the folder the journal is kept in (the league folder for league saves,
  // the program folder for the settings). Nested transactions join the outer one.
  explicit SaveTransaction(std::string_view folderWinPath);
  ~SaveTransaction();
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;

  // Makes the save final (deletes the journal). False, with every file rolled back, when a
  // write of the transaction failed; an inner transaction's commit leaves the outer one open.
  bool Commit();
  // Rolls every file back now (a failed save). The transaction is over afterwards.
  void Rollback();

 private:
  bool outer_ = false;
  bool done_ = false;
};

// True while a transaction is open.
bool InSaveTransaction();

// The file layer's calls before it changes a host file are in platform/HostJournal.h.
// A run of bytes of a file: `length` bytes from `offset`.
struct ByteRange {
  int64_t offset = 0;
  int64_t length = 0;
};
// A write of the transaction failed: the commit will roll back instead.
void MarkSaveFailed();
// A file of the file layer that may hold writes in memory. A commit puts them all in their
// files before it deletes the journal, and a rollback does so before it puts the old bytes
// back, so no gathered write lands after either.
class PendingWrites {
 public:
  // Puts the writes held in memory into the file; false when a write failed.
  virtual bool PutPendingWrites() = 0;

 protected:
  ~PendingWrites() = default;
};
void RegisterOpenFile(PendingWrites* file);
void UnregisterOpenFile(PendingWrites* file);

// Rolls back a journal left in the folder by a killed save, and deletes temporary files a
// killed save left beside their targets. True when the folder is now consistent (no journal
// left); false when a journal was found but could not be applied, or is not this folder's own
// (the files are left as they are, and so is the journal); `problem` then gets a message
// naming the journal.
bool RecoverFolder(std::string_view folderWinPath, std::string* problem = nullptr);

// The journal's name inside its folder.
inline constexpr const char* JournalFileName = "gridvane-save.journal";
// The suffix of the temporary files whole-file writes go through.
inline constexpr const char* TemporaryFileSuffix = ".gvtmp";

// One change a journal records: kind 'R' (old bytes at an offset), 'Z' (old bytes at an
// offset that were all zero: data is their count, 8 bytes little-endian), 'L' (the file's old
// length, in offset) or 'C' (the file did not exist); path relative to the journal's folder.
struct JournalRecord {
  char kind = 'R';
  std::string path;
  int64_t offset = 0;
  std::string data;
};
// A journal of `folderWinPath` holding `records`, as this program writes one (empty when the
// folder or the key is not there). Tests and the reader's fuzzing make journals with it.
std::string BuildJournalBytes(std::string_view folderWinPath, const std::vector<JournalRecord>& records);

// What the save journals of this run have cost so far (counted whether or not the flush to
// the disk is turned off): how often a journal was put on the disk, the old bytes each
// file (by its path relative to the journal's folder) has put into journals, and of all those
// the bytes the journals hold as they are (a run of zero bytes is held as its length alone).
struct JournalTally {
  int64_t flushes = 0;
  std::map<std::string, int64_t> oldBytesByFile;
  int64_t oldBytesKept = 0;
};
JournalTally JournalTallySoFar();

// Failure injection for tests: the n-th low-level write from now (journal or file; n >= 1)
// calls the installed handler first (a crash test ends the process there). 0 turns it off.
using WriteFaultHandler = void (*)();
void SetWriteFaultPoint(int64_t n, WriteFaultHandler handler);
// For tests of killed processes only: the journal's writes skip fsync (what a killed
// process wrote is kept by the system; only a power loss needs the flush). On by default.
void SetDiskSync(bool on);
// Called by the file layer before every low-level write.
void CountLowLevelWrite();

}  // namespace gv
