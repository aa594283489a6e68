#pragma once
// The file layer's side of a save's journal (see platform/Journal.h): the calls made before a
// host file changes. Apart from Journal.h so that only the file layer parses <filesystem>.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Journal.h"

namespace gv {

// Called by the file layer before it changes a host file: journals the old bytes of
// [offset, offset + length) (those not journaled yet), and the file's old length or its
// absence the first time the file is touched. False when the journal could not be written,
// or any write of the save has failed before: the caller must then not change the file.
// Outside a transaction, or for a file in none of the save's folders, it does nothing.
bool JournalBeforeWrite(const std::filesystem::path& hostFile, int64_t offset, int64_t length);
// Before several ranges of a file change in place: journals the old bytes of each (those not
// journaled yet; bytes past the file's old end need none) and puts the journal on the disk
// once for all of them. Unlike JournalBeforeWrite, a small file is not kept whole: the journal
// holds only the bytes these ranges overwrite (and the file's old length, or its absence).
bool JournalBeforeWrites(const std::filesystem::path& hostFile, const std::vector<ByteRange>& ranges);
// The same for a caller that has just read the whole file (`current`, its bytes as they stand
// on the disk now): the old bytes are taken from it instead of being read again.
bool JournalBeforeWrites(const std::filesystem::path& hostFile, const std::vector<ByteRange>& ranges,
                         std::string_view current);
// Before a file is replaced whole (a rename over it, a truncation, an append): the whole old
// file is journaled once.
// Changes held for the file (see JournalOrHoldWrite) reach it first.
bool JournalBeforeReplace(const std::filesystem::path& hostFile);

// Before `size` bytes of a file change in place, all of them inside the file as it stands on
// the disk, of which only `changed` (ranges of the file inside them) differ from what the file
// holds: journals the old bytes of those ranges (those not journaled yet; never the whole
// file: the other bytes are written over themselves). In a save that writes at its commit
// (SaveTransaction::WriteAtCommit), a change whose journal entries are not on the disk yet, or
// of a file with changes held already, is kept here (Held) and goes to the file at the commit,
// once the journals have reached the disk for all of them; the caller writes the others itself
// (Now). Outside such a save this is JournalBeforeWrite. Failed: the journal could not be
// written (the save is failed).
enum class WriteTiming { Now, Held, Failed };
// `current`: the `size` bytes the file holds there now, as the file layer reads them.
WriteTiming JournalOrHoldWrite(const std::filesystem::path& hostFile, const std::vector<ByteRange>& changed,
                               int64_t offset, const uint8_t* bytes, int64_t size, const uint8_t* current);
// Puts the file's held changes into it now (the journals reach the disk first); false when
// that failed (the save is failed).
bool SettleHeldWrites(const std::filesystem::path& hostFile);

}  // namespace gv
