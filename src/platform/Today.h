#pragma once
// Today's date in the user's time zone, in the one form every dated text of the program uses.
#include <string>

namespace gv {

// Today as "mm-dd-yyyy" (box-score headings, record-book dates, export and archive names).
std::string TodayDateText();

// Holds the date at `mmddyyyy` until it is cleared (empty: the clock's date again), so a run
// that crosses midnight writes the same files as one that does not. Tests pin it.
void PinTodayDate(std::string mmddyyyy);

}  // namespace gv
