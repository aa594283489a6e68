#pragma once
// A plain text view of the report file, registered as the report window "STATREPORT" until
// the full report window takes its place.
namespace gv {

// Registers the view with the window opener under "STATREPORT".
void RegisterStatReportStandIn();

}  // namespace gv
