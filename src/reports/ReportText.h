#pragma once
// The report text the report windows pick up: the lines of the last report a routine made and
// the file it was made in.
#include <string>
#include <vector>

namespace gv {

struct ReportTextState {
  std::vector<std::string> ReportLines;  // line 1 of the report first
  std::string ReportFilePath;
};

extern ReportTextState ReportText;

}  // namespace gv
