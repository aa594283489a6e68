#pragma once
// Fixed-column report text: the lines a report writer composes in memory, the line
// composer with its tab and alignment rules, the number forms of the box scores and the
// exchange sorts whose order of equal keys the printed lists depend on.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gv {

// The lines of a report, without line ends, in order.
using ReportText = std::vector<std::string>;

// The report being written and the choices its writers read.
struct ReportState {
  std::string ReportKind;    // "TEAMREPORT", a box-score kind ...
  int OnScreenBoxPrint = 0;  // 1 while a box score is written for the game window's views
  // The last report made, for the report windows: its lines (line 1 first) and its file.
  std::vector<std::string> ReportLines;
  std::string ReportFilePath;
  // A file the report window shows in place of the report file (a recap, a page handed to a
  // desktop without an opener); empty for the report file.
  std::string ViewedFile;

  // ---- Report dispatch and output ----
  int ReportLineCount = 0;       // the lines of ReportLines the output covers
  std::string ReportHeaderText;  // optional header and footer of the output; empty when unused
  std::string ReportFooterText;
  std::string ShellOpenTarget;   // the file last handed to the desktop, and whether it opened
  long ShellOpenResult = 0;
  int HtmlLineCount = 0;         // the report lines the HTML page writes
  int SavedTeamSlot = 0;         // the team slot and number in force when a report was shown
  int RosterTeamNumber = 0;

  // ---- Saving a copy of the report ----
  // The answer of the existing-file dialog: "OUTPUT" (replace), "APPEND" or "CANCEL".
  std::string ExistingFileChoice;
};

extern ReportState Report;

// Composes one line at a time and appends each finished line to the report text.
// Columns are numbered from 1.
class LineComposer {
 public:
  explicit LineComposer(ReportText& out) : out_(out) {}
  // A line still open is ended, so a writer that stops early loses nothing.
  ~LineComposer();
  LineComposer(const LineComposer&) = delete;
  LineComposer& operator=(const LineComposer&) = delete;

  // Appends text to the open line.
  LineComposer& Put(std::string_view text);
  // Moves to column c of the open line; when the line already reaches past column c, ends
  // it and continues at column c of the next one. A column below 1 is column 1.
  LineComposer& Tab(long c);
  // The text ending at column c (a tab to c + 1 - its length, then the text).
  LineComposer& RightAt(long c, std::string_view text);
  // Moves to the start of the next print zone (zones start every 14 columns: 1, 15, 29 ...),
  // always past the current column.
  LineComposer& NextZone();
  // Writes n blanks.
  LineComposer& Spaces(long n);
  // A number as a text item: a leading blank when not negative (else its minus sign), the
  // digits and one trailing blank.
  LineComposer& Number(long long n);
  // Ends the open line (an empty line when nothing was written on it).
  LineComposer& EndLine();
  // The open line so far.
  const std::string& Open() const { return line_; }

 private:
  ReportText& out_;
  std::string line_;
  bool started_ = false;
};

// ---- Number forms ----

// A number in width w, cut: the number with a leading blank (or its minus sign), padded on
// the left with blanks, of which the last w characters are kept, so a number too wide for
// its column loses its first digits.
std::string CutWidth(long long n, int w);
// Two numbers joined by "-" (the second without leading blank), cut to width w the same way.
std::string CutPair(long long x, long long y, int w);
// A quotient in the pattern ("#0.0" or "##0.0"), padded on the left and cut to its last 5
// characters; 0.0 when the divisor is 0.
std::string CutAverage(double dividend, double divisor, std::string_view pattern);
// A value rounded half up to tenths: the whole part of x x 10 + 0.5, divided by 10.
double TenthsHalfUp(double x);
// A value with one decimal and at least one digit before the point ("0.0", "-2.4").
std::string OneDecimal(double x);
// A ratio rounded half up to tenths with one decimal; 0.0 when the divisor is 0.
std::string RatioTenths(double dividend, double divisor);
// Right-aligned in w characters; a longer value is printed whole.
std::string Wide(long long n, int w);
std::string Wide(std::string_view text, int w);

// ---- Exchange sorts ----
// Each sorts entries (an item and its key) from high key to low. The two loops differ and so
// leave equal keys in different orders; each list is sorted by the loop its report names.

// For each position o and each later position i (from o on), the entries change places
// when the key at i is greater than the key at o.
template <class Item>
void SortDescendingForward(std::vector<std::pair<Item, double>>& entries) {
  const std::size_t n = entries.size();
  for (std::size_t o = 0; o < n; ++o)
    for (std::size_t i = o; i < n; ++i)
      if (entries[i].second > entries[o].second) std::swap(entries[i], entries[o]);
}

// For each position o and each position i of the whole list, the entries change places
// when the key at i is smaller than the key at o.
template <class Item>
void SortDescendingFullPass(std::vector<std::pair<Item, double>>& entries) {
  const std::size_t n = entries.size();
  for (std::size_t o = 0; o < n; ++o)
    for (std::size_t i = 0; i < n; ++i)
      if (entries[i].second < entries[o].second) std::swap(entries[i], entries[o]);
}

}  // namespace gv
