// Repairs and one-time upgrades of the team record (rules T) and the team miscellany (rules
// M) while a team loads. Each function is the place of its rules in the load's order; the
// rules are not built yet, so each function is empty and the records stay as read.
#include "league/TeamLoadRules.h"

namespace gv {

// T1 a bad abbreviation, T2 absurd passing and sack yards, T3 a coach name with slashes.
void TeamRulesT1toT3() {}
// M1 team caliber, M2 real-season record, M3 abbreviation copies, M4 tally, M5 season-year
// copy, M6 border colour.
void TeamMiscRulesM1toM6() {}
// M7 team song, M8 colours, M9 small codes, M10 logo file name.
void TeamMiscRulesM7toM10() {}
// T4 turnovers, T5 season year, T6 power points, T7 games played, T8 power points without
// games, T9 the old stadium number.
void TeamRulesT4toT9() {}
// T10 stadium renumbering, T11 salaries of teams with unconverted colours.
void TeamRulesT10andT11() {}
// M11 the miscellany format word.
void TeamMiscRuleM11() {}
// T12 schedule strength and penalty frequency, T13 old colour codes into colours, T14 the
// team's pass-attempt sum.
void TeamRulesT12toT14() {}
// T15 field pictures, T16 legacy logo, T17 fallback logo, T18 team-history rates, T19 old
// helmet logo.
void TeamRulesT15toT19() {}
// T20 franchise abbreviation and colours.
void TeamRuleT20() {}
// M12 red-zone and game flag counters.
void TeamMiscRuleM12() {}
// T21 home stadium range.
void TeamRuleT21() {}
// T22 home stadium of two relocated teams.
void TeamRuleT22() {}
// T23 time zone, T24 Canadian team, T25 city name.
void TeamRulesT23toT25() {}

}  // namespace gv
