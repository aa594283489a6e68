#pragma once
// A fingerprint of what a league's played games left in its files: the schedule, the scores,
// every box score and the teams' files with their season lines, read in a fixed order and
// hashed with 64-bit FNV-1a. Two runs that play the same games to the same results give the
// same signature; any change of a result, a statistic or a posted byte changes it. The date
// a box score was written on is left out, so the signature does not depend on the day.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gv {

inline constexpr uint64_t Fnv1aOffsetBasis = 0xcbf29ce484222325ULL;
inline constexpr uint64_t Fnv1aPrime = 0x100000001b3ULL;

// 64-bit FNV-1a of `bytes`, continuing from `hash` (the offset basis for a fresh hash).
uint64_t Fnv1a64(std::string_view bytes, uint64_t hash = Fnv1aOffsetBasis);

// The league files the signature reads, in its order: "SKED", "SKED2", "SCORES", the box
// scores "BOX1.BOX" to "BOXn.BOX" for the n games "SCORES" counts, "TEAMS", "TEAMMISC",
// "STAT2000" and the rosters of teams 1 to `teams`.
std::vector<std::string> SeasonSignatureFiles(int teams);

// The bytes of a box score with every date of the form "12-11-2026" blanked, the only
// bytes of a box score that depend on the day it was written.
std::string WithoutBoxDates(std::string bytes);

// The signature of the league folder (Folders.LeagueFolder) with teams 1 to `teams`: each
// file of SeasonSignatureFiles hashed as its name, its length and its bytes; a missing file
// as its name and a mark of its own, so a missing file and an empty one differ.
uint64_t SeasonSignature(int teams);

// The signature as 16 lower-case hexadecimal digits.
std::string SignatureText(uint64_t signature);

}  // namespace gv
