#pragma once
// A file rewritten record by record in place: only the records whose bytes change are written,
// and the save's journal (platform/Journal.h) keeps only the old bytes of those records, so a
// save that changes a few records of a large file costs a few records, not the file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gv {

enum class RecordRewrite {
  Written,     // the file holds the new bytes (or held them already)
  Failed,      // a write or the journal failed: the save is marked as failed
  NotInPlace,  // the file may not be written in place (read-only, or not a plain file): nothing changed
};

// Makes the file `winPath` hold exactly `bytes`, as writing it whole would, but writes over its
// old bytes in place only the records of `recordLength` bytes that differ, and cuts or extends
// it to the new length. Inside a SaveTransaction the journal first takes the old bytes of
// those records (and of any cut tail) and reaches the disk once for all of them; a missing
// file is created. Outside a transaction the records are simply written.
RecordRewrite RewriteChangedRecords(std::string_view winPath, int recordLength, std::string_view bytes);

// The same in two steps, for a caller that needs the file's bytes as they stand to build the
// new ones: the file is opened and read once, at the start, and its bytes are offered until
// the rewrite. Nothing else may write the file in between.
class RecordRewriter {
 public:
  RecordRewriter(std::string_view winPath, int recordLength);
  ~RecordRewriter();
  RecordRewriter(const RecordRewriter&) = delete;
  RecordRewriter& operator=(const RecordRewriter&) = delete;

  // The file's bytes as they stand (none for a missing file); nothing when the file could not
  // be read (the rewrite then reports why).
  const std::string* OldBytes() const { return read_ ? &old_ : nullptr; }
  // As RewriteChangedRecords; once only.
  RecordRewrite Rewrite(std::string_view bytes);

 private:
  // Rewrite in a save that writes at its commit, the file's length unchanged.
  RecordRewrite RewriteAtCommit(int fd, std::string_view bytes);

  std::string path_;
  int recordLength_;
  int fd_ = -1;
  bool missing_ = false;
  bool read_ = false;
  std::optional<RecordRewrite> early_;  // the outcome settled before the rewrite
  std::string& old_;
};

}  // namespace gv
