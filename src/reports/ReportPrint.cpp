// Printing the report the window holds: line by line in the report face at 10 points, with
// the emphasis of the report's kind.
#include <algorithm>

#include "league/ProgramSettings.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportPage.h"
#include "platform/ReportText.h"

namespace gv {

namespace {

constexpr const char* ReportFace = "Courier New";

// Comparing from position 0 is valid even for an empty text; a text shorter than the head simply
// fails to match.
bool Begins(const std::string& text, std::string_view head) { return text.compare(0, head.size(), head) == 0; }

bool BeginsAny(const std::string& text, std::initializer_list<std::string_view> heads) {
  for (std::string_view h : heads)
    if (Begins(text, h)) return true;
  return false;
}

// The length limit keeps longer lines that happen to start with the same letters from being
// enlarged. Case is ignored but indentation is not: a heading has to start in the first column.
bool IsPositionHeading(const std::string& line) {
  return RTrim(line).size() < 20 &&
         IsOneOf(UCase(Left(line, 4)), {"QUAR", "RUNN", "WIDE", "TIGH", "CENT", "TACK", "GUAR", "DEF ", "OUTS", "INSI",
                                        "CORN", "SAFE", "KICK", "PUNT", "DEFE"});
}

// Sets the emphasis of line i (its text `line`, followed by `next`) under `kind`.
void Emphasise(PrintedLine& out, const std::string& kind, int i, const std::string& line, const std::string& next) {
  // Three views of the line serve the tests below: `lead` ignores indentation, `right` lets
  // endings match despite trailing blanks, and `line` itself is used where the text must start in
  // the first column.
  const std::string lead = LTrim(line);
  const std::string right = RTrim(line);
  // Bold is only ever added: big(false) enlarges a line without clearing bold that an earlier rule
  // set, so the rules of one kind can stack on the same line.
  auto big = [&](bool bold) {
    out.points = 14;
    out.bold = out.bold || bold;
  };
  auto strong = [&] { out.bold = out.underline = true; };
  // Only the branch of the current kind runs. A kind named in no branch leaves the line as it
  // came, plain at 10 points.
  if (kind == "DATABASE") {
    if (i == 1) out.underline = true;
  } else if (kind == "WEEK") {
    if (i == 1) big(false);
    if (BeginsAny(lead, {"Game ", "Rushi", "Recei", "Passi", "Defen", "Speci"})) strong();
  } else if (IsOneOf(kind, {"DEPTH", ".DEPTH"})) {
    if (BeginsAny(lead, {"Bas", "Tot"})) out.bold = true;
    if (BeginsAny(lead, {"Off", "Def"})) strong();
  } else if (IsOneOf(kind, {"QBANALYSIS", ".QBANALYSIS"})) {
    if (i == 2) big(true);
    if (EndsWith(right, "Rate")) strong();
  } else if (IsOneOf(kind, {"RECANALYSIS", ".RECANALYSIS", "RUNANALYSIS", ".RUNANALYSIS"})) {
    if (i == 2) big(true);
    if (EndsWith(right, "TD")) strong();
  } else if (kind == "ENC") {
    if (i == 1) big(true);
    if (i == 3) out.bold = true;
  } else if (IsOneOf(kind, {"SCHEDULE", "POWER", "TEAMCOMPARE", "SALARY", ".SALARY"})) {
    if (i == 1) big(true);
  } else if (kind == "PLAYTEXT") {
    if (Begins(line, "*")) {
      out.bold = true;
      if (i == 1) big(true);
    }
  } else if (kind == "FREEAGENTLIST") {
    if (UCase(Left(line, 6)) == "FREE A") out.underline = true;
    if (IsPositionHeading(line)) big(false);
  } else if (kind == "LEADERS") {
    if (i == 1 || UCase(Left(line, 14)) == "LEAGUE LEADERS") big(false);
    if (i == 3) out.underline = true;
  } else if (IsOneOf(kind, {"TEAMSTATS", ".TEAMSTATS"})) {
    if (BeginsAny(lead, {"Team", "Scor"})) strong();
    if ((kind == "TEAMSTATS" && i == 1) || (kind == ".TEAMSTATS" && i == 2)) big(true);
  } else if (kind == "BIGGAME") {
    if (i == 1) big(true);
    if (i == 3) out.bold = true;
  } else if (IsOneOf(kind, {"ROSTER", ".ROSTER"})) {
    if (i == 1) out.bold = true;
    if (BeginsAny(lead, {"Run", "Off", "Def", "Spe", "Lin", "Qua", "Ski"})) strong();
  } else if (kind == "STANDINGS") {
    if (i == 1) big(true);
    if (EndsWith(right, "rnet") || EndsWith(right, "ence") || EndsWith(right, "Conf")) strong();
  } else if (IsOneOf(kind, {"BOXSCORE", ".BOXSCORE", "BOXSCORE--xxx", "TEAMREPORT", ".TEAMREPORT"})) {
    if (i == 3 && kind != "TEAMREPORT") out.bold = true;
    if (i == 1 && kind == "TEAMREPORT") big(true);
    if (BeginsAny(lead, {"Drive Su", "Scoring ", "Overtim", "Injury R"})) strong();
    // These headings are the only lines whose text changes: they print without their indentation.
    if (BeginsAny(lead, {"1st Quar", "2nd Quar", "3rd Quar", "4th Quar", "Overtime"})) {
      out.text = lead;
      strong();
    }
    // Here the first seven characters must equal an entry exactly, so the blanks in "Sacks  "
    // count, and the shorter "Sacks" matches only a line holding just that word.
    if (IsOneOf(Left(line, 7), {"Recover", "Receivi", "Fumbles", "Ints   ", "Sacks  ", "Interce", "Passing", "Tackles",
                                "Sacks", "Rushing", "Att Cmp", "XPA XPM", "Punts Y", "Defense", "Kick Re", "Kicking",
                                "Punting", "Punt Re", "Play-By"}))
      strong();
    // This looks one line ahead: the line directly above one that begins with "First" becomes
    // bold.
    if (Begins(LTrim(next), "First")) out.bold = true;
  } else if (IsOneOf(kind, {"FINEPRINT", "TENDENCIES", "RECORDS"})) {
    if (i == 1) big(false);
  }
}

}  // namespace

// Runs once through the stored lines, carrying the current kind along. With header "H", footer "F"
// and the lines "a" and "b", the result is "H", "", "a", "b", "", "F", "".
std::vector<PrintedLine> ComposePrintedReport() {
  std::vector<PrintedLine> out;
  const std::string& header = Report.ReportHeaderText;
  const std::string& footer = Report.ReportFooterText;
  auto plain = [&](const std::string& text) { out.push_back(PrintedLine{text, 10, false, false}); };
  auto closeWithFooter = [&] {
    if (footer.empty()) return;
    plain("");
    plain(footer);
  };
  if (!header.empty()) {
    plain(header);
    plain("");
  }
  const auto& lines = Report.ReportLines;
  // The smaller of the stored count and the real size keeps the indexing below inside the vector.
  const int count = std::min<int>(Report.ReportLineCount, static_cast<int>(lines.size()));
  std::string kind = Report.ReportKind;
  for (int i = 1; i <= count; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i - 1)];
    // This test comes before any kind switch, so it uses the kind in force so far. Only a line
    // that is nothing but "1st Quarter" stops the printing, and all lines after it are left out.
    if (IsBoxReportKind(kind) && ProgramSettings.IncludePlayByPlayInBox == 0 && Trim(line) == "1st Quarter") {
      // A box score printed without its play-by-play still closes with the footer.
      closeWithFooter();
      plain("");
      break;
    }
    // The marker is kept with its dot, which is why Emphasise lists dotted names beside the plain
    // ones.
    if (IsKindMarkerLine(line)) kind = line;
    // Any line starting with a dot is dropped and ends the section before it with the footer. A
    // lone "." does so too, but leaves the kind unchanged.
    if (!line.empty() && line[0] == '.') {
      closeWithFooter();
      continue;
    }
    PrintedLine printed{line, 10, false, false};
    // Since i counts from 1, index i is already the following line; the last line gets an empty
    // text instead.
    Emphasise(printed, kind, i, line, i < count ? lines[static_cast<std::size_t>(i)] : std::string());
    out.push_back(printed);
    if (i == count) {
      closeWithFooter();
      plain("");
    }
  }
  // Composing is not read-only: the last marker's kind stays in the report, and the next call
  // starts from it.
  Report.ReportKind = kind;
  return out;
}

bool PrintReport(const std::string& /*argument*/) {
  // Composing comes before the printer check, so the report's kind is updated even when there is
  // no printer and the result is false.
  const std::vector<PrintedLine> lines = ComposePrintedReport();
  if (!Services().printer) return false;
  return Services().printer->Print("Report", ReportFace, lines);
}

}  // namespace gv
