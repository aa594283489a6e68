#include "league/EraTable.h"

#include <memory>

#include "platform/Numbers.h"

namespace gv {

EraTableState Era;

namespace {

// The twelve stored columns in table order; columns 1, 3 and 7 hold whole numbers.
constexpr int ColumnCount = 12;

bool IsWholeColumn(int column) { return column == 1 || column == 3 || column == 7; }

EraWholeTable* WholeColumn(EraTableState& era, int column) {
  switch (column) {
    case 1: return &era.EraGamesPerSeason;
    case 3: return &era.EraRushAttempts;
    case 7: return &era.EraPassAttempts;
    default: return nullptr;
  }
}

EraRealTable* RealColumn(EraTableState& era, int column) {
  switch (column) {
    case 2: return &era.EraAverageA;
    case 4: return &era.EraCompletionPercent;
    case 5: return &era.EraInterceptionPercent;
    case 6: return &era.EraYardsPerCompletion;
    case 8: return &era.EraSackPercent;
    case 9: return &era.EraPuntReturnAverage;
    case 10: return &era.EraKickoffReturnAverage;
    case 11: return &era.EraPuntAverage;
    case 12: return &era.EraFieldGoalPercent;
    default: return nullptr;
  }
}

double Get(EraTableState& era, int column, long league, long year) {
  if (IsWholeColumn(column)) return (*WholeColumn(era, column))[league][year];
  return (*RealColumn(era, column))[league][year];
}

// A value stored into a whole-number column is rounded, a half to the even neighbour.
void Set(EraTableState& era, int column, long league, long year, double value) {
  if (IsWholeColumn(column)) {
    (*WholeColumn(era, column))[league][year] = ToInt32(value);
  } else {
    (*RealColumn(era, column))[league][year] = value;
  }
}

void CopyRow(EraTableState& era, long fromLeague, long fromYear, long toLeague, long toYear) {
  for (int c = 1; c <= ColumnCount; ++c) Set(era, c, toLeague, toYear, Get(era, c, fromLeague, fromYear));
}

// Fills a table of zeros from the built-in rows and the fill rules.
void Build(EraTableState& era) {
  // The built-in rows, each into its league and year.
  for (const BuiltInEraRow& row : BuiltInEraRows()) {
    const long league = (row.Code[0] == 'N') ? 1 : 2;
    for (int c = 1; c <= ColumnCount; ++c) Set(era, c, league, row.Year, row.Columns[c - 1]);
  }

  // Seventeen-game seasons from 2021, in both leagues.
  era.EraGamesPerSeason[1][2021] = 17;
  era.EraGamesPerSeason[2][2021] = 17;

  // League 1 forward: a year without a row carries the year before.
  for (long y = 2006; y <= 2300; ++y) {
    if (era.EraGamesPerSeason[1][y] == 0) CopyRow(era, 1, y - 1, 1, y);
  }

  // League 1 backward: an empty cell takes the following year's figure; before 1933 the
  // rushing average grows and the passing volume shrinks by 7 % a year.
  for (long y = 2005; y >= 1919; --y) {
    const double f = (y < 1933) ? 1.07 : 1.0;
    for (int c = 1; c <= ColumnCount; ++c) {
      if (Get(era, c, 1, y) != 0) continue;
      double value = Get(era, c, 1, y + 1);
      if (c == 2) value *= f;
      if (c == 7) value /= f;
      Set(era, c, 1, y, value);
    }
  }

  // League 2 takes league 1's year wherever it has no season of its own.
  for (long y = 1900; y <= 2100; ++y) {
    if (era.EraGamesPerSeason[2][y] == 0) CopyRow(era, 1, y, 2, y);
  }

  // Seasons before sacks were counted play at 8 sacks per 100 passes.
  for (long y = 2005; y >= 1919; --y) {
    for (long league = 1; league <= 2; ++league) {
      if (era.EraSackPercent[league][y] == 0) era.EraSackPercent[league][y] = 8;
    }
  }

  // The two derived columns.
  for (long league = 1; league <= 2; ++league) {
    for (long y = 1919; y <= 2100; ++y) {
      const double games = era.EraGamesPerSeason[league][y];
      if (games == 0) continue;  // a season without games derives nothing
      const double passes = era.EraPassAttempts[league][y];
      double scaled = static_cast<double>(RoundEven(era.EraCompletionPercent[league][y] / 100 * passes / games * (42.0 / 19.0)));
      if (y == 1982) scaled = static_cast<double>(RoundEven(scaled * 0.5625));
      era.EraCompletionsPerGameScaled[league][y] = ToInt32(scaled);
      const long long plays = RoundEven(era.EraRushAttempts[league][y] + passes + passes / 100 * era.EraSackPercent[league][y]);
      era.EraPlaysPerGame[league][y] = static_cast<double>(plays) / games;
    }
  }
  era.EraPlaysPerGame[1][1987] = 62;
}

// The table the fill rules make, built once: it depends on nothing but the built-in rows.
const EraTableState& Built() {
  static const std::unique_ptr<const EraTableState> built = [] {
    auto b = std::make_unique<EraTableState>();
    Build(*b);
    return std::unique_ptr<const EraTableState>(std::move(b));
  }();
  return *built;
}

}  // namespace

void LoadLeagueEraTable() {
  // Any cell may have been written since the last load: each row copies the years reached on
  // either side, and every other year is zero on both.
  Era = Built();
}

namespace {
bool EraCell(long& league, long year) {
  if (league == 0) league = 1;
  return league >= 1 && league <= EraLastLeague && year >= 0 && year <= EraLastYear;
}
}  // namespace

int32_t EraValue(const EraWholeTable& table, long league, long year) {
  return EraCell(league, year) ? table[league][year] : 0;
}

double EraValue(const EraRealTable& table, long league, long year) {
  return EraCell(league, year) ? table[league][year] : 0.0;
}

long EraNearestRowYear(long year) {
  return year < EraFirstRowYear ? EraFirstRowYear : year > EraLastRowYear ? EraLastRowYear : year;
}

int32_t EraValueNearest(const EraWholeTable& table, long league, long year) {
  return EraValue(table, league, EraNearestRowYear(year));
}

double EraValueNearest(const EraRealTable& table, long league, long year) {
  return EraValue(table, league, EraNearestRowYear(year));
}

}  // namespace gv
