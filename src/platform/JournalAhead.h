#pragma once
// A save that knows which files it is about to change journals them all at its start, so the
// journal reaches the disk once for all of them instead of once before each file's first
// change (see platform/Journal.h for the journal itself).
#include <string>
#include <vector>

namespace gv {

struct FileAhead {
  std::string winPath;      // in the program's form
  bool appendOnly = false;  // the save only adds to its end: its old length is all it needs
};
// Inside a SaveTransaction, before any of these files changes: records the state of each as
// its first change would (its length or its absence, a small file whole unless it is only
// appended to) and puts the journal on the disk once. A file that is never changed afterwards is
// only put back as it was by a rollback. A path outside the transaction's folder, or with a
// folder in its place, is passed over. False, with the save marked as failed, when the journal
// could not be written. Outside a transaction it does nothing.
bool JournalFilesAhead(const std::vector<FileAhead>& files);

}  // namespace gv
