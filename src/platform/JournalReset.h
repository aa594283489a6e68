#pragma once
// The save journal keeps, between saves, what its last transaction left (its folder, key and
// nonce, the files it touched): nothing a later save reads, but part of the program's state.

namespace gv {

// Returns the journal's state between saves to its start-up value. A transaction still open
// is left alone (its files and journal are in use); the tally of journal costs is kept, as
// callers measure it by difference.
void ResetSaveJournal();

}  // namespace gv
