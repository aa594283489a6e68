// The bench's play lists and the tallies and report of a test run.
#include <cstdio>

#include "league/DataTree.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "roster/PlayAnalysisBench.h"

namespace gv {

namespace {

// Supplies the plays a player can be tested with, counts the outcomes of a test run and lays them
// out as a report. PlayAnalysisRole turns a lineup slot into the role that selects the run and
// pass rows. During a run each play goes to a tally's Add, which updates the totals and appends
// one short text. The report functions then read the finished tally, print its rates and set those
// texts in a grid, and PlayAnalysisShowReport writes the lines out.
PlayAnalysisRow RunRow(const char* label, const char* call, const std::string& side, bool keep = false) {
  return PlayAnalysisRow{label, call, side, true, keep};
}
// The route takes the place that the side has in a run row; the first flag, false here and true in
// RunRow, tells the two kinds apart.
PlayAnalysisRow PassRow(const char* label, const char* call, const char* route) {
  return PlayAnalysisRow{label, call, route, false, false};
}

}  // namespace

// A T/W slot is settled by the player's position, so TE-WR gives TE and other positions give WR. A
// label without a rule here comes back unchanged.
std::string PlayAnalysisRole(const std::string& slotLabel, const std::string& offensePosition, bool backSplitWide) {
  if (slotLabel == "T/W") {
    const std::string position = Trim(offensePosition);
    return position == "TE" || position == "TE-WR" ? "TE" : "WR";
  }
  if (slotLabel == "RB" && backSplitWide) return "WR";
  return slotLabel;
}

std::vector<PlayAnalysisRow> PlayAnalysisRunRows(const std::string& role, const std::string& strongSide) {
  if (role == "WR" || role == "TE")
    return {RunRow(" End Around ", "ENDAROUND", "", true), RunRow(" Jet Sweep  ", "JETSWEEP", "", true),
            RunRow(" Reverse    ", "REVERSE", "", true), RunRow(" Double Rev ", "DOUBLEREV", "", true)};
  // QB Option shares the SWEEP call with the two sweeps, and only its empty side sets it apart.
  if (role == "QB")
    return {RunRow(" Draw       ", "DRAW", ""),     RunRow(" Dive       ", "DIVE", ""),
            RunRow(" Sweep-L    ", "SWEEP", "L"),   RunRow(" Sweep-R    ", "SWEEP", "R"),
            RunRow(" Bootleg    ", "BOOTLEG", ""),  RunRow(" Sneak      ", "SNEAK", ""),
            RunRow(" QB Option  ", "SWEEP", "")};
  // Stretch and Quick Pitch have no left and right rows; they take the strong side passed in.
  if (role == "RB")
    return {RunRow(" Draw       ", "DRAW", ""),          RunRow(" Dive       ", "DIVE", ""),
            RunRow(" Trap-L     ", "TRAP", "L"),         RunRow(" Trap-R     ", "TRAP", "R"),
            RunRow(" Off Tkle-L ", "OFFTACKLE", "L"),    RunRow(" Off Tkle-R ", "OFFTACKLE", "R"),
            RunRow(" Stretch    ", "STRETCH", strongSide), RunRow(" Quick Pitch", "QUICK", strongSide),
            RunRow(" Sweep-L    ", "SWEEP", "L"),        RunRow(" Sweep-R    ", "SWEEP", "R"),
            RunRow(" Pitch-L    ", "PITCH", "L"),        RunRow(" Pitch-R    ", "PITCH", "R")};
  return {};
}

// For WR and TE the distance decides the deeper routes: Fade up to 20 yards, Long from 20, Bomb
// from 30. At exactly 20 both Fade and Long are listed. A QB gets no rows, while a role other than
// QB, WR, TE or RB gets just the last two.
std::vector<PlayAnalysisRow> PlayAnalysisPassRows(const std::string& role, int yardsToGoal, int rulesYear) {
  std::vector<PlayAnalysisRow> rows;
  if (role == "QB") return rows;
  if (role == "WR" || role == "TE") {
    rows = {PassRow(" Screen     ", "SCREEN", ""),    PassRow(" Sho-Quick  ", "SHORT", "QUICK"),
            PassRow(" Sho-Cross  ", "SHORT", "CROSS"), PassRow(" Sho-Slant  ", "SHORT", "SLANT"),
            PassRow(" Sho-Hitch  ", "SHORT", "HITCH"), PassRow(" Sho-Out    ", "SHORT", "OUT"),
            PassRow(" Med-Cross  ", "MEDIUM", "CROSS"), PassRow(" Med-Slant  ", "MEDIUM", "SLANT"),
            PassRow(" Med-Hitch  ", "MEDIUM", "HITCH"), PassRow(" Med-Out    ", "MEDIUM", "OUT"),
            PassRow(" Med-Fly    ", "MEDIUM", "FLY")};
    if (yardsToGoal <= 20) rows.push_back(PassRow(" Med-Fade   ", "MEDIUM", "FADE"));
    if (yardsToGoal > 19)
      for (const PlayAnalysisRow& r :
           {PassRow(" Long-Cross ", "LONG", "CROSS"), PassRow(" Long-Slant ", "LONG", "SLANT"),
            PassRow(" Long-Hitch ", "LONG", "HITCH"), PassRow(" Long-Out   ", "LONG", "OUT"),
            PassRow(" Long-Fly   ", "LONG", "FLY"), PassRow(" Long-Slugo ", "LONG", "SLUGO")})
        rows.push_back(r);
    if (yardsToGoal > 29) {
      rows.push_back(PassRow(" Bomb-Post  ", "BOMB", "POST"));
      rows.push_back(PassRow(" Bomb-Fly   ", "BOMB", "FLY"));
    }
  } else if (role == "RB") {
    // The test is strict, so in the limit year itself a back still gets only four rows, against
    // seven later.
    if (rulesYear > 1932) {
      rows.push_back(PassRow(" Screen     ", "SCREEN", ""));
      rows.push_back(PassRow(" Short-Flat ", "SHORT", "FLAT"));
      rows.push_back(PassRow(" S-Quick    ", "SHORT", "QUICK"));
    }
    rows.push_back(PassRow(" Sho-Hitch  ", "SHORT", "HITCH"));
    rows.push_back(PassRow(" Shovel     ", "SHOVEL", "SHOVEL"));
  }
  rows.push_back(PassRow(" Zone Seam  ", "SEAM", ""));
  rows.push_back(PassRow(" Iso Man    ", "ISOLATE", ""));
  return rows;
}

// ---- Tallies ----

void PlayAnalysisRunTally::Add(int yards, int yardsToGo, bool touchdown, bool fumble) {
  ++Attempts;
  Yards += yards;
  std::string text = std::to_string(yards);
  if (yards > Longest) Longest = yards;
  // Gaining exactly the distance counts, so 4 yards on 4 to go is a first down, while a gain needs
  // more than 0 yards.
  if (yards >= yardsToGo) ++FirstDowns;
  if (yards > 0) ++Gains;
  if (touchdown) {
    text += " Td";
    ++Touchdowns;
  }
  if (fumble) {
    ++Fumbles;
    text += " Fmb";
  }
  Texts.push_back(text);
}

// Only a completion adds to the yards; for a sack they go into the text alone, so -7 reads Sack-7.
// The touchdown mark is added after the result, as in 12 Td.
void PlayAnalysisPassTally::Add(const std::string& result, int yards, bool touchdown) {
  std::string text;
  if (result == "X") {
    ++Incompletions;
    text = "X";
  } else if (result == "K") {
    ++Sacks;
    text = "Sack" + std::to_string(yards);
  } else if (result == "S") {
    ++Dumps;
    text = "Dump";
  } else if (result == "R") {
    ++QbRuns;
    text = "QB Run";
  } else if (result == "C") {
    ++Completions;
    CompletionYards += yards;
    text = std::to_string(yards);
  } else if (result == "I") {
    ++Interceptions;
    text = "Int";
  } else {
    // An outcome the bench does not know: counted as a play, told as unknown rather than
    // repeating the play before it.
    text = "?";
  }
  if (touchdown) {
    text += " Td";
    ++Touchdowns;
  }
  Texts.push_back(text);
}

// ---- The report ----

namespace {

// A base of 0 gives 0.0 instead of dividing by zero. Width 5 just holds 100.0, which keeps the
// figures aligned.
std::string Percent5(int part, int base) { return RightJustify(OneDecimal(base > 0 ? part * 100.0 / base : 0.0), 5); }
std::vector<std::string> Opening(const std::string& name, const char* head, const std::string& row) {
  return {"Test Results: " + name, head, row, ""};
}

}  // namespace

// Sets ten texts to a line, each right-justified to 7 characters. The first starts in column 1 and
// the others in columns 10, 20 and so on to 90, so the gap after the first is one narrower than
// the rest.
std::vector<std::string> PlayAnalysisResultGrid(const std::vector<std::string>& texts) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < texts.size(); ++i) {
    const size_t n = i % 10;
    const size_t column = n == 0 ? 1 : 10 * n;  // print columns, 1-based
    if (line.size() < column - 1) line += Space(static_cast<long>(column - 1 - line.size()));
    line += RightJustify(texts[i], 7);
    if (n == 9) {
      lines.push_back(line);
      line.clear();
    }
  }
  // Keeps a last line of fewer than ten texts: 23 texts give three lines, while 20 give two with
  // no blank one after them.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> PlayAnalysisRunReport(const std::string& name, const std::string& row,
                                               const PlayAnalysisRunTally& t) {
  std::vector<std::string> lines = Opening(name, PlayAnalysisRunHead, row);
  const double base = t.Attempts > 0 ? t.Attempts : 1;  // no play run: the rates read 0.0
  lines.push_back("Attempts:" + Str(static_cast<long long>(t.Attempts)));
  lines.push_back("   Yards:" + Str(static_cast<long long>(t.Yards)));
  lines.push_back("     Avg: " + OneDecimal(t.Yards / base));
  lines.push_back("1st Down: " + OneDecimal(t.FirstDowns * 100.0 / base));
  lines.push_back("   Gain%: " + OneDecimal(t.Gains * 100.0 / base));
  lines.push_back("    Long:" + Str(static_cast<long long>(t.Longest)));
  // This is a rate per attempt like the two above, not a count: 2 touchdowns in 40 attempts read
  // 5.0. Fumbles below are a plain count.
  lines.push_back("      Td:" + OneDecimal(t.Touchdowns * 100.0 / base));
  lines.push_back(" Fumbles:" + Str(static_cast<long long>(t.Fumbles)));
  lines.push_back("");
  for (const std::string& l : PlayAnalysisResultGrid(t.Texts)) lines.push_back(l);
  return lines;
}

std::vector<std::string> PlayAnalysisPassReport(const std::string& name, const std::string& row,
                                                const PlayAnalysisPassTally& t) {
  std::vector<std::string> lines = Opening(name, PlayAnalysisPassHead, row);
  // Sacks, quarterback runs, dumps and unknown outcomes are no attempts and do not lower the
  // rates. With 12 completions, 7 incompletions and 1 interception the base is 20, so Comp% is
  // 60.0 and Int% 5.0.
  const int attempts = t.Completions + t.Incompletions + t.Interceptions;
  lines.push_back("  Att:" + Str(static_cast<long long>(attempts)));
  lines.push_back("Comp%:" + Percent5(t.Completions, attempts));
  lines.push_back(" Int%:" + Percent5(t.Interceptions, attempts));
  lines.push_back("  Td%:" + Percent5(t.Touchdowns, attempts));
  // The average is per completion, not per attempt, and has its own guard because attempts can
  // exist without a completion.
  lines.push_back("  Avg:" +
                  RightJustify(OneDecimal(t.Completions > 0 ? static_cast<double>(t.CompletionYards) / t.Completions : 0.0), 5));
  lines.push_back("Sacked:" + Str(static_cast<long long>(t.Sacks)));
  lines.push_back("QB Run:" + Str(static_cast<long long>(t.QbRuns)));
  lines.push_back("Dumped:" + Str(static_cast<long long>(t.Dumps)));
  lines.push_back("");
  for (const std::string& l : PlayAnalysisResultGrid(t.Texts)) lines.push_back(l);
  return lines;
}

bool PlayAnalysisShowReport(const std::vector<std::string>& lines) {
  // When writing fails, the user is told, and the function returns before the report kind is
  // changed or the report is started.
  if (!WriteReportFile(lines)) {
    ShowMessage("The test report could not be written to " + Folders.LeagueFolder + ReportFileName + ".",
                "Play Analysis", MsgButtons::Ok);
    return false;
  }
  Report.ReportKind = "PLAY-TEST";
  StatReportXXX();
  return true;
}

}  // namespace gv
