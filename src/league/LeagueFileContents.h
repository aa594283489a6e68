#pragma once
// What the league's writers can put in the records of the files a league's opening reads and
// writes back: a record holding anything else (random bytes of the file's own length, another
// program's file) was not written by this program, and the opening names its file instead of
// taking it in and writing over it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace gv {

// Whether a fixed-width text field (`width` bytes at `field`) holds text as the writers write
// it: characters from the blank up, the delete character and other control characters left
// out, up to its first zero byte (what follows a zero byte is never read as text).
bool StoredTextAsWritten(const uint8_t* field, std::size_t width);

// The first league file of the league folder whose records are not as the writers write them
// ("TEAMS", "FbCoaches", "FbGameplan", "TEAMMISC", the rosters, the scouting logs, "FbGameData",
// "FBNicknames" and "FBAlternate" for the teams in use; "RECORDS", "AGENTS" and the current
// layout's "SKED" for every record; "FbRules" and "DIVISION"); empty when all are. `inUse` tells the team numbers in use (from "CITY", whose names
// the opening checks as it reads them).
// The files' lengths are checked before (a record past a file's end reads as zero bytes).
std::string FirstLeagueFileNotAsWritten(const std::function<bool(int team)>& inUse);

}  // namespace gv
