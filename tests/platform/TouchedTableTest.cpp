#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/SpanTouchedTable.h"
#include "platform/TouchedTable.h"

namespace gv {
namespace {

struct Cell {
  int Number = 0;
  std::string Text;
  bool operator==(const Cell&) const = default;
};

// A table that does not start at 1, so an entry reached by a shifted index would show.
using Table = TouchedIndexed<Cell, 3, 10>;
constexpr long First = Table::FirstIndex;
constexpr long Last = Table::LastIndex;

// Entry by entry through the const table, which marks nothing, so the comparison does not lean
// on the marks it checks.
bool SameEntries(const Table& a, const Table& b) {
  for (long i = First; i <= Last; ++i)
    if (!(a[i] == b[i])) return false;
  return true;
}

std::vector<long> Marked(const Table& t) {
  std::vector<long> marked;
  for (long i = First; i <= Last; ++i)
    if (t.Touched(i)) marked.push_back(i);
  return marked;
}

// Writes a value into each listed entry through the non-const operator[].
void Write(Table& t, const std::vector<long>& entries, int number) {
  for (long i : entries) t[i] = Cell{number + static_cast<int>(i), "entry " + std::to_string(i)};
}

const std::vector<long> All = {3, 4, 5, 6, 7, 8, 9, 10};

TEST(TouchedTable, ANewTableHasNoMarksAndReadingItMarksNothing) {
  Table t;
  const Table& view = t;
  for (long i = First; i <= Last; ++i) EXPECT_EQ(view[i], Cell{}) << i;
  for (const Cell& c : view) EXPECT_EQ(c, Cell{});
  EXPECT_TRUE(Marked(t).empty());
}

TEST(TouchedTable, EachWayOfReachingEntriesForWritingMarksWhatItReaches) {
  struct Case {
    const char* name;
    void (*reach)(Table&);
    std::vector<long> marked;
  };
  const std::vector<Case> cases = {
      {"one entry by index", [](Table& t) { t[5].Number = 1; }, {5}},
      {"the first and the last index", [](Table& t) { t[3].Text = "a"; t[10].Text = "b"; }, {3, 10}},
      {"an entry reached but left as it was", [](Table& t) { (void)t[8]; }, {8}},
      {"a range-for over the table", [](Table& t) { for (Cell& c : t) c.Number = 2; }, All},
      {"the pointer begin() gives", [](Table& t) { t.begin()[4].Number = 3; }, All},
      {"the pointer end() gives", [](Table& t) { (t.end() - 1)->Number = 4; }, All},
      {"a fill", [](Table& t) { t.Fill(Cell{5, "filled"}); }, All},
  };
  for (const Case& c : cases) {
    Table t;
    c.reach(t);
    EXPECT_EQ(Marked(t), c.marked) << c.name;
  }
}

// After an assignment the target holds every entry of the source, whichever side had changed
// which entries, and carries the source's marks.
TEST(TouchedTable, AssignmentCopiesEveryEntryWhicheverSideChangedIt) {
  struct Case {
    const char* name;
    std::vector<long> targetWritten;
    std::vector<long> sourceWritten;
    bool sourceFilled;
  };
  const std::vector<Case> cases = {
      {"neither changed", {}, {}, false},
      {"only the target changed (a reset)", {4, 9}, {}, false},
      {"only the source changed", {}, {3, 7}, false},
      {"both changed the same entries", {5, 6}, {5, 6}, false},
      {"both changed other entries", {3, 10}, {6, 8}, false},
      {"the target changed every entry", All, {4}, false},
      {"the source was filled", {7}, {}, true},
  };
  for (const Case& c : cases) {
    Table target;
    Table source;
    Write(target, c.targetWritten, 100);
    if (c.sourceFilled) source.Fill(Cell{7, "fill"});
    Write(source, c.sourceWritten, 200);
    target = source;
    EXPECT_TRUE(SameEntries(target, source)) << c.name;
    EXPECT_EQ(Marked(target), Marked(source)) << c.name;
    // The marks taken over stay sound: the target given back to a new table is new again.
    target = Table{};
    EXPECT_TRUE(SameEntries(target, Table{})) << c.name;
    EXPECT_TRUE(Marked(target).empty()) << c.name;
  }
}

TEST(TouchedTable, RoundTripsThroughAKeptNewTableGiveANewTableEachTime) {
  const Table pristine;
  Table live;
  for (int round = 1; round <= 3; ++round) {
    Write(live, {static_cast<long>(2 + round), 10}, round);
    live[6].Text = "round " + std::to_string(round);
    if (round == 2) live.Fill(Cell{9, "everything"});
    ASSERT_FALSE(SameEntries(live, pristine)) << round;
    live = pristine;
    EXPECT_TRUE(SameEntries(live, pristine)) << round;
    EXPECT_TRUE(Marked(live).empty()) << round;
  }
  EXPECT_TRUE(Marked(pristine).empty());
}

TEST(TouchedTable, CopyAndSelfAssignmentKeepEntriesAndMarks) {
  Table t;
  Write(t, {4, 8}, 1);
  const Table copy(t);
  EXPECT_TRUE(SameEntries(copy, t));
  EXPECT_EQ(Marked(copy), (std::vector<long>{4, 8}));
  Table& same = t;
  t = same;
  EXPECT_TRUE(SameEntries(t, copy));
  EXPECT_EQ(Marked(t), (std::vector<long>{4, 8}));
}

TEST(TouchedTable, TablesCompareEqualExactlyWhenEveryEntryIsEqual) {
  struct Case {
    const char* name;
    void (*left)(Table&);
    void (*right)(Table&);
    bool equal;
  };
  const std::vector<Case> cases = {
      {"both new", [](Table&) {}, [](Table&) {}, true},
      {"an entry changed on one side", [](Table& t) { t[6].Number = 1; }, [](Table&) {}, false},
      {"an entry changed on the other side", [](Table&) {}, [](Table& t) { t[10].Text = "x"; }, false},
      {"an entry reached but left new", [](Table& t) { (void)t[6]; }, [](Table&) {}, true},
      {"the same change on both sides", [](Table& t) { t[3].Number = 4; }, [](Table& t) { t[3].Number = 4; },
       true},
      {"different changes to one entry", [](Table& t) { t[3].Number = 4; }, [](Table& t) { t[3].Number = 5; },
       false},
      {"a fill of new values", [](Table& t) { t.Fill(Cell{}); }, [](Table&) {}, true},
      {"a fill against the same writes", [](Table& t) { t.Fill(Cell{2, "f"}); },
       [](Table& t) { for (long i = First; i <= Last; ++i) t[i] = Cell{2, "f"}; }, true},
  };
  for (const Case& c : cases) {
    Table a;
    Table b;
    c.left(a);
    c.right(b);
    EXPECT_EQ(a == b, c.equal) << c.name;
    EXPECT_EQ(b == a, c.equal) << c.name;
    EXPECT_EQ(SameEntries(a, b), c.equal) << c.name;
  }
}

// ---- A table of many entries: the marks are passed over eight at a time ----

// 193 entries from 0, as the tables of every team with an extra entry: more than one word of
// marks and a last word only partly used.
using WideTable = TouchedIndexed<Cell, 0, 192>;

// The entries on either side of each eight-entry boundary, the first and the last.
const std::vector<long> WordEdges = {0, 1, 7, 8, 9, 63, 64, 65, 127, 128, 183, 184, 190, 191, 192};

bool SameEntries(const WideTable& a, const WideTable& b) {
  for (long i = WideTable::FirstIndex; i <= WideTable::LastIndex; ++i)
    if (!(a[i] == b[i])) return false;
  return true;
}

std::vector<long> Marked(const WideTable& t) {
  std::vector<long> marked;
  for (long i = WideTable::FirstIndex; i <= WideTable::LastIndex; ++i)
    if (t.Touched(i)) marked.push_back(i);
  return marked;
}

// Every pair of boundary entries, one written on the target and one on the source (or none on
// either side): the assignment copies exactly as an entry-by-entry copy would, takes the
// source's marks and compares as the entries do.
TEST(TouchedTable, AWideTableCopiesAndComparesEveryMarkedEntryAcrossWordBoundaries) {
  std::vector<long> choices = WordEdges;
  choices.push_back(-1);  // nothing written on that side
  for (const long targetEntry : choices) {
    for (const long sourceEntry : choices) {
      const std::string name = "target " + std::to_string(targetEntry) + ", source " + std::to_string(sourceEntry);
      WideTable target;
      WideTable source;
      if (targetEntry >= 0) target[targetEntry] = Cell{1, "target"};
      if (sourceEntry >= 0) source[sourceEntry] = Cell{2, "source"};
      const bool equal = SameEntries(target, source);
      ASSERT_EQ(target == source, equal) << name;
      ASSERT_EQ(source == target, equal) << name;
      target = source;
      ASSERT_TRUE(SameEntries(target, source)) << name;
      ASSERT_EQ(Marked(target), Marked(source)) << name;
      ASSERT_TRUE(target == source) << name;
      target = WideTable{};
      ASSERT_TRUE(SameEntries(target, WideTable{})) << name;
      ASSERT_TRUE(Marked(target).empty()) << name;
    }
  }
}

TEST(TouchedTable, AWideTableMarksEveryEntryAndNoMoreWhenReachedWhole) {
  std::vector<long> all;
  for (long i = WideTable::FirstIndex; i <= WideTable::LastIndex; ++i) all.push_back(i);
  const std::vector<std::pair<const char*, void (*)(WideTable&)>> cases = {
      {"a fill", [](WideTable& t) { t.Fill(Cell{3, "fill"}); }},
      {"a range-for", [](WideTable& t) { for (Cell& c : t) c.Number = 4; }},
  };
  for (const auto& [name, reach] : cases) {
    WideTable t;
    reach(t);
    EXPECT_EQ(Marked(t), all) << name;
    // Only the table's own entries are marked: an index past either end is no entry of it.
    EXPECT_FALSE(t.Touched(WideTable::FirstIndex - 1)) << name;
    EXPECT_FALSE(t.Touched(WideTable::LastIndex + 1)) << name;
    EXPECT_FALSE(t.Touched(WideTable::LastIndex + 3)) << name;
    // Every entry comes back on the way to a new table, the last word's included.
    t = WideTable{};
    EXPECT_TRUE(SameEntries(t, WideTable{})) << name;
    EXPECT_TRUE(Marked(t).empty()) << name;
  }
}

// ---- The table that keeps one span of reached entries ----

using SpanTable = SpanTouchedIndexed<double, 3, 10>;

bool SameEntries(const SpanTable& a, const SpanTable& b) {
  for (long i = First; i <= Last; ++i)
    if (!(a[i] == b[i])) return false;
  return true;
}

std::vector<long> Marked(const SpanTable& t) {
  std::vector<long> marked;
  for (long i = First; i <= Last; ++i)
    if (t.Touched(i)) marked.push_back(i);
  return marked;
}

// Every span a table can hold: none, or [low, high] for each pair of indices.
struct Span {
  long low;
  long high;
};
std::vector<Span> EverySpan() {
  std::vector<Span> spans = {{1, 0}};
  for (long low = First; low <= Last; ++low)
    for (long high = low; high <= Last; ++high) spans.push_back({low, high});
  return spans;
}

// Writes the span's two ends through operator[] (the entries between stay new), with a -0.0 at
// one end: it equals zero, yet a copy must carry its bytes.
void WriteEnds(SpanTable& t, const Span& s, double value) {
  if (s.low > s.high) return;
  t[s.low] = -0.0;
  t[s.high] = value + static_cast<double>(s.high);
}

TEST(SpanTouchedTable, ANewTableHasNoSpanAndReadingItWidensNothing) {
  SpanTable t;
  const SpanTable& view = t;
  for (long i = First; i <= Last; ++i) EXPECT_EQ(view[i], 0.0) << i;
  for (const double c : view) EXPECT_EQ(c, 0.0);
  EXPECT_TRUE(Marked(t).empty());
}

TEST(SpanTouchedTable, EachWayOfReachingEntriesForWritingWidensTheSpanToWhatItReaches) {
  struct Case {
    const char* name;
    void (*reach)(SpanTable&);
    std::vector<long> marked;
  };
  const std::vector<Case> cases = {
      {"one entry by index", [](SpanTable& t) { t[5] = 1; }, {5}},
      {"the first index", [](SpanTable& t) { t[3] = 1; }, {3}},
      {"the last index", [](SpanTable& t) { t[10] = 1; }, {10}},
      {"two entries: the span between them", [](SpanTable& t) { t[8] = 1; t[4] = 2; }, {4, 5, 6, 7, 8}},
      {"the first and the last index", [](SpanTable& t) { t[10] = 1; t[3] = 2; }, All},
      {"an entry reached but left as it was", [](SpanTable& t) { (void)t[7]; }, {7}},
      {"a range-for over the table", [](SpanTable& t) { for (double& c : t) c = 2; }, All},
      {"the pointer begin() gives", [](SpanTable& t) { t.begin()[4] = 3; }, All},
      {"the pointer end() gives", [](SpanTable& t) { *(t.end() - 1) = 4; }, All},
      {"a fill", [](SpanTable& t) { t.Fill(5); }, All},
  };
  for (const Case& c : cases) {
    SpanTable t;
    c.reach(t);
    EXPECT_EQ(Marked(t), c.marked) << c.name;
  }
}

// Every span on the target against every span on the source, so each end of the copied span is
// tried at every index, the first and the last included.
TEST(SpanTouchedTable, AssignmentCopiesEveryEntryForEveryPairOfSpans) {
  const std::vector<Span> spans = EverySpan();
  for (const Span& target : spans) {
    for (const Span& source : spans) {
      SpanTable t;
      SpanTable s;
      WriteEnds(t, target, 100);
      WriteEnds(s, source, 200);
      t = s;
      const std::string name = "target [" + std::to_string(target.low) + ", " + std::to_string(target.high) +
                               "], source [" + std::to_string(source.low) + ", " + std::to_string(source.high) + "]";
      // Read through const views, which widen no span.
      const SpanTable& targetView = t;
      const SpanTable& sourceView = s;
      ASSERT_TRUE(SameEntries(t, s)) << name;
      for (long i = First; i <= Last; ++i) ASSERT_EQ(std::signbit(targetView[i]), std::signbit(sourceView[i])) << name << " " << i;
      ASSERT_EQ(Marked(t), Marked(s)) << name;
      // Given back to a new table it is new again, whatever it took over.
      t = SpanTable{};
      ASSERT_TRUE(SameEntries(t, SpanTable{})) << name;
      for (long i = First; i <= Last; ++i) ASSERT_FALSE(std::signbit(targetView[i])) << name << " " << i;
      ASSERT_TRUE(Marked(t).empty()) << name;
    }
  }
}

TEST(SpanTouchedTable, RoundTripsThroughAKeptNewTableGiveANewTableEachTime) {
  const SpanTable pristine;
  SpanTable live;
  for (int round = 1; round <= 3; ++round) {
    live[static_cast<long>(2 + round)] = round;
    live[10] = -round;
    if (round == 2) live.Fill(9);
    ASSERT_FALSE(SameEntries(live, pristine)) << round;
    live = pristine;
    EXPECT_TRUE(SameEntries(live, pristine)) << round;
    EXPECT_TRUE(Marked(live).empty()) << round;
  }
  EXPECT_TRUE(Marked(pristine).empty());
}

TEST(SpanTouchedTable, CopyAndSelfAssignmentKeepEntriesAndSpan) {
  SpanTable t;
  t[4] = 1;
  t[8] = 2;
  const SpanTable copy(t);
  EXPECT_TRUE(SameEntries(copy, t));
  EXPECT_EQ(Marked(copy), (std::vector<long>{4, 5, 6, 7, 8}));
  SpanTable& same = t;
  t = same;
  EXPECT_TRUE(SameEntries(t, copy));
  EXPECT_EQ(Marked(t), (std::vector<long>{4, 5, 6, 7, 8}));
}

TEST(SpanTouchedTable, TablesCompareEqualExactlyWhenEveryEntryIsEqualForEveryPairOfSpans) {
  const std::vector<Span> spans = EverySpan();
  for (const Span& left : spans) {
    for (const Span& right : spans) {
      for (const bool sameValues : {false, true}) {
        SpanTable a;
        SpanTable b;
        WriteEnds(a, left, 100);
        WriteEnds(b, right, sameValues ? 100 : 300);
        const bool equal = SameEntries(a, b);
        ASSERT_EQ(a == b, equal) << left.low << " " << left.high << " " << right.low << " " << right.high;
        ASSERT_EQ(b == a, equal) << left.low << " " << left.high << " " << right.low << " " << right.high;
      }
    }
  }
}

// Clearing the span in place gives every entry its start value, as assigning a new table
// would, and clears only the entries of the span, once each; the table is then as new, and a
// second round of writes and a clear works the same.
TEST(SpanTouchedTable, ClearingTheSpanInPlaceGivesWhatAssigningANewTableGivesAndClearsOnlyTheSpan) {
  struct Case {
    const char* name;
    void (*reach)(SpanTable&);
    std::vector<long> cleared;
  };
  const std::vector<Case> cases = {
      {"nothing reached", [](SpanTable&) {}, {}},
      {"one entry", [](SpanTable& t) { t[6] = 1; }, {6}},
      {"the first index", [](SpanTable& t) { t[3] = -0.0; }, {3}},
      {"the last index", [](SpanTable& t) { t[10] = 2; }, {10}},
      {"two entries: the span between them", [](SpanTable& t) { t[9] = 1; t[4] = -0.0; }, {4, 5, 6, 7, 8, 9}},
      {"a range-for", [](SpanTable& t) { for (double& c : t) c = 3; }, All},
      {"a fill", [](SpanTable& t) { t.Fill(-0.0); }, All},
  };
  for (const Case& c : cases) {
    SpanTable t;
    SpanTable plain;
    const SpanTable& view = t;
    for (int round = 1; round <= 2; ++round) {
      c.reach(t);
      c.reach(plain);
      std::vector<long> cleared;
      t.ClearSpan([&](double& v) {
        cleared.push_back(First + (&v - &view[First]));
        v = 0;
      });
      plain = SpanTable{};
      EXPECT_EQ(cleared, c.cleared) << c.name << ", round " << round;
      EXPECT_TRUE(SameEntries(t, plain)) << c.name << ", round " << round;
      for (long i = First; i <= Last; ++i) EXPECT_FALSE(std::signbit(view[i])) << c.name << " " << i;
      EXPECT_TRUE(Marked(t).empty()) << c.name << ", round " << round;
    }
  }
}

}  // namespace
}  // namespace gv
