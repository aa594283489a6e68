#pragma once
// Saves that are all-or-nothing. A save opens a SaveTransaction; from then on, before any
// file region is first changed, its old bytes go to a journal file in the transaction's
// folder (and a file's old length before it first grows or shrinks, a file that did not
// exist before it is created). Commit deletes the journal. A transaction that ends without a
// commit (a failed write) rolls every file back at once; a process killed in the middle
// leaves the journal behind, and RecoverFolder puts every file back as it was before the
// save when the folder is next opened.
//
// A save may span several folders (a league's posting and the data tree's all-time record
// book): each keeps its own journal, linked to the save's first folder's (the primary). The
// primary's journal going is the moment the whole save is final; a rollback, live or after a
// kill, takes the other folders back first and the primary last, so every folder of the save
// ends before it or with all of it.
//
// A write or a sync of the save that fails fails the whole save: every later write and sync
// of it fails too, nothing more is written in place, and its end rolls it back.
//
// The journal keeps paths relative to its own folder and is bound to that folder and to this
// program by a keyed check: a journal brought in from elsewhere, or naming anything outside
// its folder, is never applied. A save never writes over a journal it finds in its folder: a
// journal left there (refused, or not rolled back yet) fails the save until it is settled.
// Each entry reaches the disk (fsync) before the bytes it protects are changed, and every
// changed file does before the journal is deleted, so a power loss leaves the folder whole
// as well as a killed process or a failed write. Files outside the save's folders are written
// as outside any save.
//
// A rollback that cannot finish (a full disk has no room for the old bytes) leaves its journal.
// The next save of that folder in this run finishes it first, as the folder's opening would,
// and then saves; while it still cannot, that save fails too, and says why.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gv {

class SaveTransaction {
 public:
  // `folderWinPath`: the folder the journal is kept in (the league folder for league saves,
  // the program folder for the settings). A transaction opened while another is open joins
  // it; when it names another folder, that folder becomes part of the outer save (Include).
  explicit SaveTransaction(std::string_view folderWinPath);
  ~SaveTransaction();
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;

  // Makes the files of `folderWinPath` (a folder outside the first, or holding it) part of
  // this save, with a journal of their own there. A journal a killed save left in that folder
  // is settled first (rolled back, or dropped when its save was made final).
  void Include(std::string_view folderWinPath);
  // From here on the save writes its changes of bytes already in its files at its commit:
  // their old bytes go to the journals as they are made, the changes are held in memory (every
  // read of the file layer sees them), and at the commit the journals reach the disk once for
  // all of them, the changes go to the files, and the files reach the disk together. A file
  // the save creates or lengthens is written at once, its journal entry (made ahead:
  // JournalFilesAhead) on the disk first. Tests that look at the files while the save runs
  // use saves without it.
  void WriteAtCommit();
  // Makes the save final (deletes the journals). False, with every file rolled back, when a
  // write or a sync of the transaction failed, or the changed files could not be put on the
  // disk; an inner transaction's commit leaves the outer one open.
  bool Commit();
  // Rolls every file back now (a failed save). The transaction is over afterwards.
  void Rollback();
  // After a Commit that returned false, or a Rollback, of the outer transaction: true when
  // every file of the save is back as it was; false when the rollback could not finish (the
  // journals stay, and the next save of the first folder in this run, or its next
  // RecoverFolder, finishes it), or when the save found such a rollback of an earlier save
  // in its folder and could not finish it either.
  bool LeftAsBefore() const { return leftAsBefore_; }
  // After a Commit that returned false, or a Rollback, of the outer transaction: what failed,
  // as the user is told: the files whose write or sync failed, each by its program path (its
  // folder and name) with why ("C:\...\Demo League\SKED (no space is left on the disk)"); a
  // failure of the save's journal is named by the file whose change it was keeping. Empty when
  // no write or sync failed (the caller ended the save for a reason of its own).
  const std::string& FailedFiles() const { return failedFiles_; }

 private:
  bool outer_ = false;
  bool done_ = false;
  bool leftAsBefore_ = true;
  std::string failedFiles_;
};

// A failed save's tale once it is rolled back, after the step's own words ("The pick was not
// made: "): what stopped it (the files whose write or sync failed and why, else `stepSaid`, a
// step's own word on a failure that was not a write), then a blank line and what the rollback
// left: `asBefore` when every file is back, else that `whoseFiles` ("The league's files") are
// put back at the next save that finds room or the league's next opening.
std::string FailedSaveTale(const SaveTransaction& save, const std::string& stepSaid, const std::string& asBefore,
                           const std::string& whoseFiles);
// The same from what the ended save said: its FailedFiles and its LeftAsBefore.
std::string FailedSaveTale(const std::string& failedFiles, bool leftAsBefore, const std::string& stepSaid,
                           const std::string& asBefore, const std::string& whoseFiles);

// Why a write failed, as the user is told, from the system's error number: "no space is left
// on the disk" for ENOSPC. Every message that says why a write failed takes its words from
// here, so a full disk reads the same in each.
std::string SaveErrorText(int error);

// True while a transaction is open.
bool InSaveTransaction();

// The file layer's calls before it changes a host file are in platform/HostJournal.h.
// A run of bytes of a file: `length` bytes from `offset`.
struct ByteRange {
  int64_t offset = 0;
  int64_t length = 0;
};
// A write of the transaction failed: every later write of it fails, and the commit rolls
// back instead.
void MarkSaveFailed();
// The same, naming the file (its host path) whose write failed and the system's error number,
// for the save's FailedFiles.
void MarkSaveFailedAt(const std::string& hostFile, int error);
// The first write that failed since ForgetFailedWrite: the host file and the system's error
// number (0 when not known). A step the user takes as one (a season's roll) that runs many
// saves names the file and the reason once, from here.
struct FailedWrite {
  std::string hostPath;
  int error = 0;
  // What failed at hostPath: a file's write, a folder's rename (or its making).
  enum class Kind { FileWrite, FolderRename, FolderMade } kind = Kind::FileWrite;
};
// Notes a failed write (only the first is kept until ForgetFailedWrite).
void NoteFailedWrite(std::string_view hostPath, int error, FailedWrite::Kind kind = FailedWrite::Kind::FileWrite);
// What failed, as the user reads it after "the ": "file C:\...\TEAMS could not be written",
// "folder C:\...\Demo League-002 could not be renamed", with `shownPath` for the host path.
std::string FailedWriteWords(const FailedWrite& failure, const std::string& shownPath);
// The first failed write noted; an empty hostPath when none was.
FailedWrite FirstFailedWrite();
void ForgetFailedWrite();
// How many failed writes were noted in this run, whatever forgot them since: a step made of many
// saves (a league built) compares it before and after to know that one of them failed, even
// where a save inside it has started its own tale afresh (ForgetFailedWrite).
int64_t FailedWritesNoted();
// The failed write noted last (an empty hostPath when none was).
FailedWrite LatestFailedWrite();
// The first failed write as the user reads it: "the file <path> could not be written (<why>)",
// the path a program path under `folderWinPath` when the file lies in that folder (else the
// host path); empty when no write failed.
std::string FailedWriteText(std::string_view folderWinPath);
// Why the first failed write failed, as " (no space is left on the disk)" for a message that
// names its file itself; empty when no write failed.
std::string WhyNotWritten();
// A file of the file layer that may hold writes in memory. A commit puts them all in their
// files before it deletes the journal; a rollback fails the save first, so what they hold is
// dropped rather than written, and no gathered write lands after either.
class PendingWrites {
 public:
  // Puts the writes held in memory into the file; false when a write failed.
  virtual bool PutPendingWrites() = 0;

 protected:
  ~PendingWrites() = default;
};
void RegisterOpenFile(PendingWrites* file);
void UnregisterOpenFile(PendingWrites* file);

// The changes a save that writes at its commit holds (SaveTransaction::WriteAtCommit), as the
// readers of the file layer see them (the file layer's own calls are in HostJournal.h).
// Puts the held changes of the file over `out`, the file's bytes [at, at + count) as read from
// the disk, so every read of the save sees the file as its changes have made it.
void OverlayHeldWrites(const std::string& hostFile, int64_t at, uint8_t* out, int64_t count);
// How many changes are held for the file (0 when none).
int64_t HeldWritesOf(const std::string& hostFile);
// The same for the file of that identity (device and inode).
int64_t HeldWritesOfFile(uint64_t device, uint64_t inode);
// True while the open save holds changes until its commit.
bool HoldingWrites();
// Rolls back a journal left in the folder by a killed save, and deletes temporary files a
// killed save left beside their targets. True when the folder is now consistent (no journal
// left); false when a journal was found but could not be applied, or is not this folder's own
// (the files are left as they are, and so is the journal); `problem` then gets a message
// naming the journal.
bool RecoverFolder(std::string_view folderWinPath, std::string* problem = nullptr);
// The same, telling a journal that could not be applied (NotApplied: an error, try again)
// from one the program refuses (Refused: forged, from another folder or naming files outside
// it; it stays until the user sets it aside).
enum class JournalRecovery { Clean, NotApplied, Refused };
JournalRecovery RecoverFolderJournal(std::string_view folderWinPath, std::string* problem = nullptr);
// Renames the journal of `folderWinPath` to a name of its own beside it (never over another
// file), so the folder can be saved again while the journal is kept for the user. The new
// name as a program path; empty when it could not be renamed.
std::string SetJournalAside(std::string_view folderWinPath);
// The journal of `folderWinPath` as a program path (for messages).
std::string JournalWinPath(std::string_view folderWinPath);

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
// Failure injection for tests: the n-th time from now (n >= 1) that a save puts its journal or
// its changed files on the disk (a sync, after the writes it covers succeeded) fails with the
// system's error `error`, as a disk reporting a lost write would. Counted whether or not the
// flush itself is on (SetDiskSync). 0 turns it off.
void SetSyncFaultPoint(int64_t n, int error);
// How many of those syncs this process has made so far (a test walks them from the last).
int64_t SyncFaultPointsPassed();
// The same for the commit itself: the n-th commit from now whose files have all reached the
// disk fails to delete its first folder's journal (the step that makes the save final).
void SetCommitFaultPoint(int64_t n, int error);
// Failure injection for tests: from the n-th rename a folder swap makes from now (n >= 1; the
// exchange of two folders counts as one), `count` renames fail with the system's error `error`,
// as a disk that stops taking changes would; `handler`, when given, is called first at the n-th
// (a crash test ends the process there, between two renames). 0 turns it off.
void SetRenameFaultPoint(int64_t n, int error, int64_t count = 1, WriteFaultHandler handler = nullptr);
// The same for the syncs that put a finished folder build on the disk before it takes its
// target's place: the n-th from now fails with `error`.
void SetFolderSyncFaultPoint(int64_t n, int error);
// For tests: whether the file system may exchange two folders in one step (on by default);
// off, a folder swap sets the old folder aside and renames the new one in, as on a file system
// without the exchange.
void SetFolderExchange(bool available);
// Called by the folder swaps before each rename (and exchange) and each sync of a build: true,
// with errno set, when the test's fault point fails it.
bool FolderRenameFaultHere();
bool FolderSyncFaultHere();
bool FolderExchangeAvailable();
// For tests of killed processes only: the journal's writes skip fsync (what a killed
// process wrote is kept by the system; only a power loss needs the flush). On by default.
void SetDiskSync(bool on);
// Called by the file layer before every low-level write.
void CountLowLevelWrite();

}  // namespace gv
