#pragma once
// Changing the stored seasons of the current encyclopedia in place: deleting a year, the
// player seasons of the last search or everything, correcting names and abbreviations, and
// renaming the 50 encyclopedias. None of them touches the career files. Every command that
// changes the seasons marks the player window's encyclopedia index stale.
#include <string>

#include "platform/OneBased.h"

namespace gv {

enum class MaintenanceResult { Refused, Declined, Done };

// The delete button's caption for the year box's text: "Delete 1985?".
std::string DeleteYearCaption(const std::string& yearText);
// "Delete": the year (1876 to 2050) is checked, asked twice, then every player season and
// team season of that year is marked deleted and the seasons recounted.
MaintenanceResult DeleteYear(const std::string& yearText);
// "Delete Found Records": the groups of the last player season search.
MaintenanceResult DeleteFoundRecords();
// "Delete Current Encyclopedia": the player and team files cut to nothing.
MaintenanceResult EraseEncyclopedia();
// "Make Changes" of the player-name editor (names compared case included).
MaintenanceResult EditEncyclopediaPlayerNames(const std::string& currentFirst, const std::string& currentLast,
                                              const std::string& newFirst, const std::string& newLast);
// "Make Changes" of the abbreviation editor: seasons from the first to the last year (both 0:
// every season).
MaintenanceResult EditEncyclopediaTeamAbbreviations(const std::string& oldText, const std::string& newText,
                                                    const std::string& firstYearText, const std::string& lastYearText);
// The names editor: its opening remembers the names, "Save" stores the boxes' texts.
void BeginEditEncyclopediaNames();
MaintenanceResult SaveEncyclopediaNames(const OneBased<std::string, 50>& boxes);

}  // namespace gv
