#pragma once
// When the report style hands a report to the desktop and the desktop has no program for it,
// StatReportXXX shows the report in the report window instead, so the user always gets to read
// it; the first time in a run the user is told where the style is chosen.

namespace gv {

inline constexpr const char* NoDesktopOpenerMessage =
    "No program on this desktop opens the report, so it is shown in the report window. "
    "To choose how reports are shown, open Setup and change \"Report Style\" on the Misc tab.";

struct ReportStyleFallbackState {
  // Whether the user was told, in this run, that the desktop had no program for a report.
  bool NoDesktopOpenerTold = false;
};
extern ReportStyleFallbackState ReportStyleFallback;

}  // namespace gv
