#pragma once
// The play-calling report of a team: its offensive tendencies, its run calling by down and
// distance, and its defensive tendencies, side by side, from the tallies its TeamMisc record
// keeps and its scouting logs.

namespace gv {

inline constexpr const char* PlayCallingOffenseFile = "TEMPOFF";
inline constexpr const char* PlayCallingSituationFile = "TEMPOFFSPECIAL";
inline constexpr const char* PlayCallingDefenseFile = "TEMPDEF";
inline constexpr const char* PlayCallingReportFile = "TEMPGRV.TXT";

// Reports the team in slot CurrentTeamSlot for statistics set CurrentStatSet (2 the league's
// season, 3 the game in progress): writes the three columns to their working files in the
// program folder, the merged report "TEMPGRV.TXT" to the league folder, and puts the report's
// lines into ReportLines. A situation tally outside 0..999 is set to 0 in the team's record on
// the way. Does nothing for another statistics set or slot. False (after telling the user,
// with ReportLines left as they were) when a file could not be written.
bool WritePlayCallingReport();

}  // namespace gv
