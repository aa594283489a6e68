/*
 * Builds report lines in one buffer that the composer moves into the output when a line ends, and
 * turns numbers into text padded or cut to a column width. Moving to a column only adds blanks on
 * the right, so a tab to a column already filled starts a new line. The cut forms share one helper
 * that pads on the left and keeps the last characters.
 */
#include "platform/ReportText.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

ReportState Report;

LineComposer::~LineComposer() {
  // started_ covers an open line without characters: after Put("") an empty line is still owed,
  // after EndLine nothing is.
  if (started_ || !line_.empty()) out_.push_back(std::move(line_));
}

LineComposer& LineComposer::Put(std::string_view text) {
  line_.append(text);
  started_ = true;
  return *this;
}

LineComposer& LineComposer::Tab(long c) {
  c = std::max(c, 1L);
  const auto column = static_cast<std::size_t>(c);
  // With 10 characters written, Tab(10) ends the line, while Tab(11) stays on it and adds no
  // blanks.
  if (line_.size() >= column) EndLine();
  line_.append(column - 1 - line_.size(), ' ');
  started_ = true;
  return *this;
}

LineComposer& LineComposer::RightAt(long c, std::string_view text) {
  Tab(c + 1 - static_cast<long>(text.size()));
  return Put(text);
}

LineComposer& LineComposer::NextZone() {
  constexpr std::size_t zone = 14;
  const std::size_t used = line_.size();
  // A full zone still moves on: 14 used characters grow to 28, so text continues in column 29.
  line_.append((used / zone + 1) * zone - used, ' ');
  started_ = true;
  return *this;
}

LineComposer& LineComposer::Spaces(long n) {
  if (n > 0) line_.append(static_cast<std::size_t>(n), ' ');
  started_ = true;
  return *this;
}

LineComposer& LineComposer::Number(long long n) {
  return Put((n < 0 ? "" : " ") + std::to_string(n) + " ");
}

LineComposer& LineComposer::EndLine() {
  out_.push_back(std::move(line_));
  line_.clear();
  started_ = false;
  return *this;
}

namespace {

std::string LastChars(std::string text, int w) {
  if (static_cast<int>(text.size()) < w) text.insert(0, w - text.size(), ' ');
  return Right(text, w);
}

}  // namespace

std::string CutWidth(long long n, int w) { return LastChars(Str(n), w); }

std::string CutPair(long long x, long long y, int w) { return LastChars(Str(x) + "-" + LTrim(Str(y)), w); }

std::string CutAverage(double dividend, double divisor, std::string_view pattern) {
  const double average = divisor == 0 ? 0.0 : dividend / divisor;
  return LastChars(Format(average, pattern), 5);
}

// For 2.25 the sum is 23.0, its whole part 23, the result 2.3.
double TenthsHalfUp(double x) { return static_cast<double>(Int(x * 10 + 0.5)) / 10; }

std::string OneDecimal(double x) { return Format(x, "0.0"); }

std::string RatioTenths(double dividend, double divisor) {
  return OneDecimal(divisor == 0 ? 0.0 : TenthsHalfUp(dividend / divisor));
}

std::string Wide(long long n, int w) { return RightJustify(std::to_string(n), w); }

std::string Wide(std::string_view text, int w) { return RightJustify(text, w); }

}  // namespace gv
