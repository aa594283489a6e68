#pragma once
// A save that knows which files it is about to change journals them all at its start, so the
// journal reaches the disk once for all of them instead of once before each file's first
// change (see platform/Journal.h for the journal itself).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Journal.h"

namespace gv {

struct FileAhead {
  FileAhead(std::string path, bool onlyAppended = false) : winPath(std::move(path)), appendOnly(onlyAppended) {}

  std::string winPath;      // in the program's form
  bool appendOnly = false;  // the save only adds to its end: its old length is all it needs
  // A file the save changes only in these ranges (the records it rewrites): their old bytes
  // are journaled now, so writing them later costs the journal nothing more. A write outside
  // them is still journaled, at its own cost.
  std::vector<ByteRange> ranges;
  // A file the save rewrites record by record, journaling the records it overwrites as it
  // writes them (RewriteChangedRecords): only its old length is kept now.
  bool recordsLater = false;
  // The ranges are all the save changes in the file: only they are journaled, however small
  // the file is (otherwise a small file is kept whole, as its first change would keep it).
  // A table of one record a team changes two records of hundreds, and keeping it whole
  // would copy, check and put on the disk the whole table for them.
  bool rangesOnly = false;
};
// The bytes of `count` records of `length` bytes from record `first` (counted from 1).
inline ByteRange RecordRange(int64_t first, int64_t count, int64_t length) {
  return ByteRange{(first - 1) * length, count * length};
}
// A file of which the save changes only `ranges`: only their old bytes are journaled.
inline FileAhead RangesOnly(std::string path, std::vector<ByteRange> ranges) {
  FileAhead file{std::move(path)};
  file.ranges = std::move(ranges);
  file.rangesOnly = true;
  return file;
}
// A roster file and its temporary copy, as a save that rewrites the roster names them: the
// roster journals its changed records as they are written.
inline void AddRosterFilesAhead(std::vector<FileAhead>& files, const std::string& rosterWinPath) {
  FileAhead roster{rosterWinPath};
  roster.recordsLater = true;
  files.push_back(roster);
  files.push_back({rosterWinPath + TemporaryFileSuffix});
}
// Inside a SaveTransaction, before any of these files changes: records the state of each as
// its first change would (its length or its absence; a small file whole unless it is only
// appended to, rewritten record by record or changed in its listed ranges only; the old bytes
// of its listed ranges) and puts the
// journal on the disk once. A file that is never changed afterwards is only put back as it was
// by a rollback. A path outside the transaction's folder, or with a folder in its place, is
// passed over. False, with the save marked as failed, when the journal could not be written.
// Outside a transaction it does nothing.
bool JournalFilesAhead(const std::vector<FileAhead>& files);

}  // namespace gv
