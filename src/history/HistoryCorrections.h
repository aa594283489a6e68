#pragma once
// The historical data corrections that run while a team loads: consistency rules and the
// built-in correction tables (history/CorrectionTables.h), applied to one player's records in
// memory. Like the rest of the team load they take no arguments: they work on roster slot
// CurrentPlayerIndex of team slot CurrentTeamSlot, with the player's records in the slot
// tables. What they change reaches the league files only when the team is saved.
// Each can be called on its own (the data tools do).
#include <string>
#include <utility>
#include <vector>

namespace gv {

// The whole per-player pass: the general consistency rules (kick-return long, durability
// letters, kickoff values, plays per game, running-back blocking, kicker and punter codes),
// the correction table in its groups, the coverage lists and their salaries, the name and
// college canonicalisation (real seasons up to 2016), the season-specific corrections and the
// built-in college rows. It does not test the player's team number; callers do.
void ApplyPlayerDataCorrections();

// The five keyed repairs of single players' seasons (a name, a cornerback's body data, two
// 1945 players' games and durability, a kick returner's seasons). A step with an empty key
// never acts.
void ApplySpecialPlayerCorrections();

// The 1955 season's times sacked by surname (the player's last-name entry). A surname the
// table does not hold leaves the count as it is. The caller runs it only for a 1955 team.
void ApplySeason1955Corrections();

// Canonical full name, short name and college of the player, once per record: the pass sets
// NameCorrectionMark to 177 first and returns at once on a record already marked. It ends
// with CorrectPlayerNameSpelling and AssignCollegeByPlayerName.
void CorrectPlayerNameAndCollege();
// The name variant table on the player (first key match decides); stores the full name.
void CorrectPlayerNameSpelling();
// The college-by-player table on the player (first key match decides); stores the full name.
void AssignCollegeByPlayerName();

// One spelling of the player's college: a text ending "St." ends " State" instead, then a
// known variant becomes its canonical form. Normalising again changes nothing.
void NormalizeCollegeName();

// The two college rules on a text (no blanks at either end): the "St." ending, then the given
// variant rows. Exposed for the tests and the data tools.
std::string CollegeWithStateSuffix(const std::string& college);
std::string CanonicalCollegeName(const std::string& college);
// Every variant of the table with its canonical text, in the table's order.
std::vector<std::pair<std::string, std::string>> CollegeVariants();

}  // namespace gv
