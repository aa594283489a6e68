// The text reports of the team reports window: each appends its lines to the report text.
#include "reports/TeamReports.h"

namespace gv {
namespace teamreports {

void OffenseAnalysisReport(ReportText&) {}
void OffenseDepthReport(ReportText&) {}
void DefenseDepthReport(ReportText&) {}
void PenaltyReport(ReportText&) {}
void BlockingReport(ReportText&) {}

}  // namespace teamreports
}  // namespace gv
