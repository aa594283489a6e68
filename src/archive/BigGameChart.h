#pragma once
// The big-game chart (BIGGAMEFORM, "Big Game Chart"): the league's outstanding single-game
// performances of one category from "BIGGAME", best first, as a text report.
#include <string>
#include <vector>

namespace gv {

inline constexpr int BigGameReportCount = 8;

struct BigGameReportKind {
  const char* Caption;  // the option button
  const char* Code;     // the category code in the file
  const char* Title;    // the report's title
};
// Options 1 to 8, element option - 1.
const BigGameReportKind& BigGameReport(int option);

struct BigGameChartState {
  int BigGameChoice = 0;  // the option last found chosen (1 to 8); 0 none yet
  std::string ViewQuantity = "40";  // Text1
};

extern BigGameChartState BigGameChart;

// The report's lines for an option and a "View Quantity" text, from the league's "BIGGAME".
std::vector<std::string> BigGameChartLines(int option, const std::string& quantity);
// "View Report": the chosen option (0: the earlier choice stays) becomes the choice; writes
// the report file and shows it under "BIGGAME". False (and told) when the file could not be
// written.
bool ViewBigGameReport(int chosenOption);

}  // namespace gv
