/*
 * Turns a team's play-calling tallies and scouting logs into three columns of percentages
 * (offence, run calling by situation, defence) and merges them row by row into one report. One
 * index chooses the season or the current game in the tallies and the logs alike. Each column is
 * laid out in a PrintedLines buffer and saved to its own working file, then split back into lines
 * for the merge. The first write that fails ends the run, so files written before it stay on disk
 * while the finished lines are not handed over.
 */
#include "reports/PlayCallingReport.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/ReportText.h"

namespace gv {


namespace {

// Lines printed the way a text file is printed with print positions: Tab(n) moves to print
// column n (1-based), or to column n of a new line when the text already reaches past it.
class PrintedLines {
 public:
  void Print(std::string_view text) { lines_.back() += text; }
  // Columns count from 1; a lower number would wrap to a huge size in the subtraction. Tab(12)
  // after "Dive" pads the line to 11 characters, so the next text starts in column 12. A label of
  // 11 characters still fits, one of 12 moves the figure to a new line.
  void Tab(int column) {
    const auto at = static_cast<std::size_t>(column - 1);
    if (lines_.back().size() > at) lines_.emplace_back();
    lines_.back().resize(at, ' ');
  }
  void EndLine() { lines_.emplace_back(); }
  void Line(std::string_view text = "") {
    Print(text);
    EndLine();
  }
  // The finished lines, each ended by CR LF.
  std::string Text() const {
    // The last element is the line still open. It is written only when it holds text, so output
    // finished with EndLine gets no extra blank line.
    std::string text;
    for (std::size_t i = 0; i + 1 < lines_.size(); ++i) text += lines_[i] + "\r\n";
    if (!lines_.back().empty()) text += lines_.back() + "\r\n";
    return text;
  }

 private:
  // Starts with one empty line and never shrinks, which keeps back() valid in the methods above.
  std::vector<std::string> lines_{std::string()};
};

// A total below 1 is replaced by 1, so an empty tally prints 0.0 instead of dividing by zero. 3 of
// 8 gives 37.5.
double Share(double part, double total) { return part / (total < 1 ? 1 : total) * 100; }

std::string Figure(double value) { return RightJustify(Format(value, "##0.0"), 7); }

// The figure takes columns 12 to 18. The longest labels passed in, such as "Line Slants", have 11
// characters and just fit.
void FigureLine(PrintedLines& out, std::string_view label, double value) {
  out.Print(label);
  out.Tab(12);
  out.Print(Figure(value));
  out.EndLine();
}

// A name of up to 14 characters keeps its figure beside it; a longer one sends the figure to the
// next line and moves the rest of that column down a row in the merged report.
void FormationLine(PrintedLines& out, const std::string& name, double value) {
  out.Print(name);
  out.Tab(15);
  out.Print(Figure(value));
  out.EndLine();
}

// Undoes PrintedLines::Text. Empty lines inside the text are kept, because the merge pairs lines
// by row number, and the closing line break adds no extra line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The formation (byte 3) of each logged play of a side: the season log for the league's
// season, this game's log for the game.
std::vector<int> LoggedFormations(const ScoutingRecord& season, const BySide<OneBased<ScoutingEntry, GameScoutingEntries>>& game,
                                  const BySide<int32_t>& gameCount, int slot, int block) {
  std::vector<int> formations;
  if (block == 0) {
    // An entry with Down 0 marks the end of the season log; nothing after it is read.
    for (const ScoutingEntry& e : season.Entries) {
      if (e.Down == 0) break;
      formations.push_back(e.Formation);
    }
  } else if (slot >= 1 && slot <= SideCount) {
    // The cap keeps the index inside the table even if the count is larger. A slot outside
    // 1..SideCount leaves the list empty, and the shares then come out as 0.
    const int n = std::min(gameCount[slot], GameScoutingEntries);
    for (int k = 1; k <= n; ++k) formations.push_back(game[slot][k].Formation);
  }
  return formations;
}

double FormationShare(const std::vector<int>& formations, int f) {
  // The divisor is the number of logged plays, including those with a formation number that is not
  // printed, so the printed shares can add up to less than 100.
  double uses = 0;
  for (int x : formations)
    if (x == f) ++uses;
  return Share(uses, static_cast<double>(formations.size()));
}

bool WriteWorkingFile(const std::string& path, const std::string& text) {
  // Set before the write, so after a failure the path names the file that could not be written.
  Report.ReportFilePath = path;
  if (WriteFileBytes(path, text)) return true;
  ShowMessage("The report file " + path + " could not be written. The play-calling report was not made.",
              "Play-Calling Report", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

}  // namespace

bool WritePlayCallingReport() {
  const int s = League.CurrentTeamSlot;
  const int set = League.CurrentStatSet;
  // A refusal here returns false without a message, unlike the write failures below.
  if (s < 1 || s > TeamSlotCount || (set != ReplayStatSet && set != GameStatSet)) return false;
  const int t = League.SlotTeamNumber[s];
  if (t < 1 || t > MaxTeamNumber) return false;
  // The season (set 2) gives 0, the game (set 3) gives 1. A table with n entries per set is read
  // at entry + n * i: run kind 2 is element 2 for the season and element 9 for the game.
  const int i = set - 2;  // element of a pair, block of a table
  // A reference, because the tally check further down corrects the record itself.
  TeamMisc& m = League.TeamMiscRecords[t];
  const std::string folder = Folders.ProgramFolder + "\\";

  // ---- Offence ----
  PrintedLines off;
  off.Line("Offense");
  const std::vector<int> offenseFormations = LoggedFormations(League.TeamOffenseScouting[t], Game.GameOffenseScouting,
                                                              Game.GameOffenseScoutingCount, s, i);
  for (int f = 1; f <= OffenseFormationCount; ++f)
    FormationLine(off, Formations.OffenseFormationNames[f], FormationShare(offenseFormations, f));
  off.Line();
  const double runs = m.RunPlays[i];
  const double passes = m.PassPlays[i];
  off.Line("Rushing");
  struct Labelled {
    const char* label;
    int entry;
  };
  // Print order differs from storage order: Trap is entry 3 but is printed after Off Tkl, entry 4.
  for (const Labelled& k : {Labelled{"Dive", 1}, Labelled{"Draw", 2}, Labelled{"Off Tkl", 4}, Labelled{"Trap", 3},
                            Labelled{"Sweep", 5}, Labelled{"Pitch", 6}, Labelled{"Misc", 7}})
    FigureLine(off, k.label, Share(m.RunKindCounts[k.entry + 7 * i], runs));
  off.Line();
  off.Line();
  off.Line("Pass Plays");
  const char* depths[] = {"Screen", "Short", "Medium", "Long", "Bomb", "Misc"};
  for (int e = 1; e <= 6; ++e) FigureLine(off, depths[e - 1], Share(m.PassDepthCounts[e + 6 * i], passes));
  off.Line();
  const char* routes[] = {"Cross", "Out", "Slant", "Hitch", "Fly", "Misc"};
  for (int e = 1; e <= 6; ++e) FigureLine(off, routes[e - 1], Share(m.RouteCounts[e + 6 * i], passes));
  off.Line();
  off.Line("Offense");
  FigureLine(off, "Run%", Share(runs, runs + passes));
  FigureLine(off, "Pass%", Share(passes, runs + passes));
  off.Line();
  if (!WriteWorkingFile(folder + PlayCallingOffenseFile, off.Text())) return false;

  // ---- Run calling by down and distance ----
  PrintedLines special;
  special.Line("Run Calling%");
  const char* downs[] = {"1st ", "2nd ", "3rd "};
  const char* buckets[] = {"(0-1)", "(2-4)", "(5-8)", "(9-13)", "(14+)"};
  for (int down = 1; down <= 3; ++down) {
    for (int bucket = 1; bucket <= 5; ++bucket) {
      // Three downs lie side by side within each distance bucket, 15 cells per set. 3rd down with
      // (5-8) is (3-1)*3 + 2 + 1 = 9 for the season and 24 for the game.
      const int cell = (bucket - 1) * 3 + (down - 1) + 1 + 15 * i;
      // Both tallies are checked before either is read: 1200 runs and 30 passes become 0 and 30,
      // and the line prints 0.0.
      for (int16_t* tally : {&m.RunSituationCounts[cell], &m.PassSituationCounts[cell]})
        if (*tally > 999 || *tally < 0) *tally = 0;
      const double run = m.RunSituationCounts[cell];
      const double pass = m.PassSituationCounts[cell];
      FigureLine(special, std::string(downs[down - 1]) + buckets[bucket - 1], Share(run, run + pass));
    }
    special.Line(" ");
  }
  // These lines divide by runs directly rather than through Share, so they need at least one run
  // and are left out otherwise. Inside is the remainder: 40 runs with 10 left and 6 right give
  // 60.0, 25.0 and 15.0.
  if (runs > 0) {
    const double left = m.DirectionalRuns[1 + 2 * i];
    const double right = m.DirectionalRuns[2 + 2 * i];
    special.Line();
    special.Line();
    FigureLine(special, "Run Inside", (runs - left - right) / runs * 100);
    FigureLine(special, "Run Left", left * 100 / runs);
    FigureLine(special, "Run Right", right * 100 / runs);
  }
  if (!WriteWorkingFile(folder + PlayCallingSituationFile, special.Text())) return false;

  // ---- Defence ----
  PrintedLines def;
  def.Line("Defense");
  const std::vector<int> defenseFormations = LoggedFormations(League.TeamDefenseScouting[t], Game.GameDefenseScouting,
                                                              Game.GameDefenseScoutingCount, s, i);
  for (int f = 1; f <= DefenseFormationCount; ++f)
    FormationLine(def, Formations.DefenseFormationNames[f], FormationShare(defenseFormations, f));
  def.Line();
  def.Line("Defense");
  // The total is made of the five call tallies only. The three blitz lines are measured against it
  // without being part of it, so the eight shares need not add up to 100.
  const double calls = static_cast<double>(m.DefenseCallBasic[i]) + m.DefenseCallRun[i] + m.DefenseCallPass[i] +
                       m.DefenseCallPrevent[i] + m.DefenseCallGoalline[i];
  FigureLine(def, "Basic", Share(m.DefenseCallBasic[i], calls));
  FigureLine(def, "Run", Share(m.DefenseCallRun[i], calls));
  FigureLine(def, "Pass", Share(m.DefenseCallPass[i], calls));
  FigureLine(def, "Prevent", Share(m.DefenseCallPrevent[i], calls));
  FigureLine(def, "Goal Line", Share(m.DefenseCallGoalline[i], calls));
  FigureLine(def, "Basic Blitz", Share(m.BlitzOtherCalls[i], calls));
  FigureLine(def, "Run Blitz", Share(m.BlitzRunCalls[i], calls));
  FigureLine(def, "Pass Blitz", Share(m.BlitzPassCalls[i], calls));
  def.Line();
  def.Line("Coverage");
  // Man plus zone calls are also the base for the depth lines and the three option lines below.
  const double coverage = static_cast<double>(m.ManCoverageCalls[i]) + m.ZoneCoverageCalls[i];
  FigureLine(def, "Man", Share(m.ManCoverageCalls[i], coverage));
  FigureLine(def, "Zone", Share(m.ZoneCoverageCalls[i], coverage));
  def.Line();
  def.Line();
  FigureLine(def, "Short", Share(m.TightCoverageCalls[i], coverage));
  FigureLine(def, "Normal", Share(m.NormalCoverageCalls[i], coverage));
  FigureLine(def, "Deep", Share(m.LooseCoverageCalls[i], coverage));
  def.Line();
  FigureLine(def, "Line Slants", Share(m.DefenseOptionCounts[1 + 20 * i], coverage));
  FigureLine(def, "Aggress", Share(m.DefenseOptionCounts[2 + 20 * i], coverage));
  FigureLine(def, "Conserv", Share(m.DefenseOptionCounts[3 + 20 * i], coverage));
  if (!WriteWorkingFile(folder + PlayCallingDefenseFile, def.Text())) return false;

  // ---- The three columns side by side ----
  const std::vector<std::string> columns[3] = {SplitLines(off.Text()), SplitLines(special.Text()),
                                               SplitLines(def.Text())};
  // A column that has run out of lines yields empty text, so the columns may differ in length.
  auto lineOf = [&](int c, std::size_t row) { return row < columns[c].size() ? columns[c][row] : std::string(); };
  PrintedLines report;
  report.Line(RTrim(League.SlotTeam[s].LocationName) + " Scouting Report");
  report.Line();
  // Lines past the 50th row would reach the working files but not the merged report. With 13 and
  // 16 formations whose names fit, the columns have at most 44, 24 and 40 lines.
  for (std::size_t row = 0; row < 50; ++row) {
    report.Print(lineOf(0, row));
    report.Tab(29);
    report.Print(lineOf(1, row));
    report.Tab(53);
    report.Print(lineOf(2, row));
    report.EndLine();
  }
  const std::string reportPath = LeagueFilePath(PlayCallingReportFile);
  const std::string reportText = report.Text();
  if (!WriteFileBytes(reportPath, reportText)) {
    ShowMessage("The report file " + reportPath + " could not be written. The play-calling report was not made.",
                "Play-Calling Report", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  Report.ReportFilePath = folder + PlayCallingDefenseFile;
  // Reached only after the four writes succeeded; an earlier return leaves the previous lines in
  // place.
  Report.ReportLines = SplitLines(reportText);
  return true;
}

}  // namespace gv
