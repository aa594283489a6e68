// The tabbed box view: drawing a whole "Complete" box (every section over a long play-by-play)
// and a play-by-play search, as a click on a section button or "Search" does. The goal is a
// drawing well under the 100 ms a click may take on the user's machine.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "league/ProgramSettings.h"
#include "reports/BoxView.h"
#include "reports/ReportPage.h"
#include "platform/ReportText.h"

namespace {

std::string At(int column, const std::string& text, std::string line = {}) {
  if (line.size() < static_cast<std::size_t>(column - 1) + text.size())
    line.resize(static_cast<std::size_t>(column - 1) + text.size(), ' ');
  line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return line;
}

// A box text of the printed layout's size: summaries, player tables and 180 plays.
std::vector<std::string> BoxText() {
  std::vector<std::string> lines = {"Avalon 24 at Brixton 27", "", "Scoring Summary"};
  for (int n = 1; n <= 8; ++n) lines.push_back(At(29, "Touchdown run", At(26, "TD", At(8, "Avalon", "1 10:00"))));
  lines.insert(lines.end(), {"", "Drive Summary"});
  for (int n = 1; n <= 20; ++n) lines.push_back(At(52, "Punt", At(24, " 25", At(20, "AVL", At(3, "Avalon", " 1")))));
  lines.insert(lines.end(), {"", "", At(23, "21", "First Downs")});
  for (int n = 1; n <= 20; ++n) lines.push_back(At(25, "   18-77", At(14, "  31-142", "Rushes")));
  lines.push_back(At(22, "402", "Net Offense"));
  for (const char* category : {"Passing", "Rushing", "Receiving", "Defense"}) {
    lines.push_back("");
    lines.push_back(At(45, category, category));
    for (int n = 1; n <= 12; ++n) lines.push_back(At(57, "  3  40", At(45, "B. Player", At(12, "  4  52", "A. Player"))));
  }
  lines.insert(lines.end(), {"", "1st Quarter"});
  for (int n = 1; n <= 180; ++n)
    lines.push_back(At(75, "Cover 2", At(72, "MZ", At(47, "HB Dive", At(21, "Run for 4 yards", At(18, "AVL", "1 10 AVL25 14:22"))))));
  lines.push_back("Starting Lineups");
  return lines;
}

void Prepare(const std::string& section) {
  gv::Report.ReportLines = BoxText();
  gv::Report.ReportLineCount = static_cast<int>(gv::Report.ReportLines.size());
  gv::ReportWindow.WindowWidth = 14000 + gv::ReportScrollBarWidth;
  gv::ReportWindow.WindowHeight = 12000;
  gv::ReportWindow.HeaderBandHeight = 1400;
  for (int i = 1; i <= gv::BoxButtonCount; ++i)
    if (section == gv::BoxButtonCaptions[i - 1]) gv::ProgramSettings.BoxScoreViewButton = static_cast<uint8_t>(i);
  gv::SetupBoxScore2014();
}

void BM_DrawCompleteBox(benchmark::State& state) {
  Prepare("Complete");
  for (auto _ : state) {
    gv::DisplayBoxScore2014();
    benchmark::DoNotOptimize(gv::BoxView.BoxLabelCount);
  }
  state.counters["cells"] = gv::BoxView.BoxLabelCount;
}
BENCHMARK(BM_DrawCompleteBox)->Unit(benchmark::kMillisecond);

void BM_SearchPlayByPlay(benchmark::State& state) {
  Prepare("Search");
  gv::BoxView.BoxSearchText[1] = "run";
  gv::BoxView.BoxSearchText[14] = "3";
  for (auto _ : state) {
    gv::DisplayBoxScore2014();
    benchmark::DoNotOptimize(gv::BoxView.BoxLabelCount);
  }
}
BENCHMARK(BM_SearchPlayByPlay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
