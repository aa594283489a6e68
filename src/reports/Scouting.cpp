/*
 * Counts the log entries that pass a filter and turns the finished counts into grid text. Each
 * tally function walks the used part of one log, tests an entry against the filter and the counter
 * limits, and only then adds it to a tally the caller owns. Because tallies are added to and never
 * cleared here, several logs can go into one before it is written. The grid writers set only the
 * cells they need, so ClearScoutGrid comes before them.
 */
#include "reports/Scouting.h"

#include <cmath>

#include "league/Formations.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr int ScoutGridRows = 99;

bool Open(int chosen, int last) { return chosen < 1 || chosen > last; }

// Whether an entry's codes all fit the counters they index.
bool CountableOffense(const ScoutingEntry& e) {
  // These limits are the upper bounds of the arrays in OffenseScoutTally, so one can't change
  // without the other. The run side is tested on passes too, although only runs count it.
  return e.Formation <= 16 && e.Codes[4] <= 99 && e.Codes[5] <= 99 && e.Codes[6] <= 2;
}

// Codes[6] has no limit here because on defence it is added to a sum and is not used as an index.
bool CountableDefense(const ScoutingEntry& e) { return e.Formation <= 16 && e.Codes[4] <= 99 && e.Codes[5] <= 99; }

// Two forms of a percentage, kept apart because they can round differently at a half:
// the share of all plays, (part / total) x 100, and the count over its base, (part x 100) / base.
std::string ShareOfAll(double part, double total) { return ScoutFigure(part / total * 100); }
// The base must not be zero; the grid writers make sure of that before they call this or
// ShareOfAll.
std::string Percent(double part, double base) { return ScoutFigure(part * 100 / base); }

// The name is padded to 16 characters so that the figures line up below each other: 12 plays of 48
// put " 25.0" after the name.
std::string FormationCell(const std::string& name, int count, int total) {
  return PadField(name, 16) + ShareOfAll(count, total);
}

std::string TotalCell(int total) { return "Total Plays: " + std::to_string(total); }

}  // namespace

// Entries after a gap are not reached: downs 1, 2, 0, 3 give a length of 2, and a bad first entry
// gives 0.
int ScoutingLogLength(const ScoutingRecord& log) {
  for (int i = 1; i <= ScoutingRecord::EntryCount; ++i) {
    const int down = log.Entries[i].Down;
    if (down == 0 || down > 4) return i - 1;
  }
  return ScoutingRecord::EntryCount;
}

bool ScoutEntryMatches(const ScoutingEntry& e, const ScoutFilter& filter, bool offensiveLog) {
  // The mark sits further along in a defensive entry because bytes 7 and 8 there hold the keyed or
  // doubled mark and the aggressive or conservative one.
  const int blowout = offensiveLog ? e.Codes[7] : e.Codes[9];
  if (!filter.IncludeBlowouts && blowout == 1) return false;
  if (!Open(filter.Down, 4) && filter.Down != e.Down) return false;
  if (!Open(filter.ToGo, 5) && filter.ToGo != e.ToGoRange) return false;
  if (!Open(filter.Zone, 3) && filter.Zone != e.GoalZone) return false;
  // The range decides what counts as open: position 15 filters on defence but leaves the formation
  // open on offence.
  const int formations = offensiveLog ? ScoutOffenseFormations : ScoutDefenseFormations;
  if (!Open(filter.Formation, formations) && filter.Formation != e.Formation) return false;
  return true;
}

void TallyOffenseScouting(const ScoutingRecord& log, const ScoutFilter& filter, OffenseScoutTally& tally) {
  const int length = ScoutingLogLength(log);
  for (int i = 1; i <= length; ++i) {
    const ScoutingEntry& e = log.Entries[i];
    // Both tests come before the first counter, so a skipped entry can't leave the total out of
    // step with the other counts.
    if (!ScoutEntryMatches(e, filter, true) || !CountableOffense(e)) continue;
    const int code = e.Codes[4];
    ++tally.TotalPlays;
    ++tally.FormationCount[e.Formation];
    ++tally.PlayCodeCount[code];
    // Any code outside 1 to 10 counts as a pass, since PassPlays is the total less the runs.
    if (code >= 1 && code <= 10) {
      ++tally.RunPlays;
      ++tally.RunSideCount[e.Codes[6]];
    }
    ++tally.PatternCount[e.Codes[5]];
  }
}

void TallyDefenseScouting(const ScoutingRecord& log, const ScoutFilter& filter, DefenseScoutTally& tally) {
  const int length = ScoutingLogLength(log);
  for (int i = 1; i <= length; ++i) {
    const ScoutingEntry& e = log.Entries[i];
    if (!ScoutEntryMatches(e, filter, false) || !CountableDefense(e)) continue;
    ++tally.TotalPlays;
    ++tally.FormationCount[e.Formation];
    ++tally.CallCount[e.Codes[4]];
    ++tally.CoverageCount[e.Codes[5]];
    // The average is taken over blitzing plays only: entries with 0, 5 and 6 blitzers give a sum
    // of 11 over 2 plays, so 5.5.
    const int blitzers = e.Codes[6];
    tally.BlitzerSum += blitzers;
    if (blitzers != 0) ++tally.BlitzPlays;
    // One byte holds either mark, so a play is never counted as both keyed and doubled. The same
    // goes for aggressive and conservative below.
    if (e.Codes[7] == 1) ++tally.KeyedPlays;
    if (e.Codes[7] == 2) ++tally.DoubledPlays;
    if (e.Codes[8] == 1) ++tally.AggressivePlays;
    if (e.Codes[8] == 2) ++tally.ConservativePlays;
  }
}

// The fixed width keeps the decimal points in line: a third gives " 33.3", while 100 fills all
// five places.
std::string ScoutFigure(double value) { return RightJustify(Format(value, "##0.0"), 5); }

void ClearScoutGrid(GridData& grid, double gridWidthTwips) {
  grid.Clear();
  if (grid.Cols() < 3) grid.SetCols(3);
  // A grid 7300 twips wide gets columns of 2555.
  const int width = static_cast<int>(std::nearbyint(0.35 * gridWidthTwips));
  for (int c = 0; c <= 2; ++c) grid.SetColWidth(c, width);
}

void WriteOffenseScoutGrid(GridData& grid, const OffenseScoutTally& t) {
  grid.SetRows(ScoutGridRows);
  // Leaving here also keeps the percentages below from dividing by zero.
  if (t.TotalPlays == 0) {
    grid.SetRows(1);
    grid.SetText(0, 0, "No Matching Plays");
    return;
  }
  // With no runs the base becomes 1, so the run rows read 0.0 where they would otherwise divide by
  // zero. The pass base works the same way.
  const double runBase = t.RunPlays != 0 ? t.RunPlays : 1;
  const double passBase = t.PassPlays() != 0 ? t.PassPlays() : 1;
  grid.SetText(0, 0, "Formation");
  for (int f = 1; f <= ScoutOffenseFormations; ++f)
    grid.SetText(f, 0, FormationCell(Formations.OffenseFormationNames[f], t.FormationCount[f], t.TotalPlays));
  grid.SetText(16, 0, TotalCell(t.TotalPlays));

  grid.SetText(0, 1, "     Rushing " + ShareOfAll(t.RunPlays, t.TotalPlays));
  grid.SetText(0, 2, "    Passing " + ShareOfAll(t.PassPlays(), t.TotalPlays));
  // The row and the code are separate because they don't always agree: "Misc" is on row 8 but
  // shows code 9.
  struct Row {
    int row;
    const char* label;
    int code;
  };
  // Codes 8 and 10 count as runs but have no row, so these figures can add up to less than 100.
  static constexpr Row RunKinds[] = {{1, "        Draw ", 1}, {2, "        Dive ", 2},  {3, "        Trap ", 3},
                                     {4, "  Off Tackle ", 4}, {5, "       Sweep ", 5},  {6, "       Pitch ", 6},
                                     {7, "       Trick ", 7}, {8, "        Misc ", 9}};
  for (const Row& r : RunKinds) grid.SetText(r.row, 1, r.label + Percent(t.PlayCodeCount[r.code], runBase));
  grid.SetText(10, 1, "   Direction");
  static constexpr Row Sides[] = {{11, "      Inside ", 0}, {12, "        Left ", 1}, {13, "       Right ", 2}};
  for (const Row& r : Sides) grid.SetText(r.row, 1, r.label + Percent(t.RunSideCount[r.code], runBase));

  static constexpr Row PassKinds[] = {{1, "     Screen ", 21}, {2, "      Short ", 22}, {3, "     Medium ", 23},
                                      {4, "       Long ", 24}, {5, "       Bomb ", 25}, {6, "      Trick ", 26},
                                      {7, "       Misc ", 29}};
  for (const Row& r : PassKinds) grid.SetText(r.row, 2, r.label + Percent(t.PlayCodeCount[r.code], passBase));
  grid.SetText(9, 2, "    Pattern ");
  static constexpr Row Patterns[] = {{10, "      Hitch ", 1}, {11, "      Slant ", 2}, {12, "        Out ", 3},
                                     {13, "      Cross ", 4}, {14, "       Flat ", 5}, {15, "        Fly ", 7},
                                     {16, "       Misc ", 9}};
  for (const Row& r : Patterns) grid.SetText(r.row, 2, r.label + Percent(t.PatternCount[r.code], passBase));
}

void WriteDefenseScoutGrid(GridData& grid, const DefenseScoutTally& t) {
  grid.SetRows(ScoutGridRows);
  if (t.TotalPlays == 0) {
    grid.SetRows(1);
    grid.SetText(0, 0, "No Matching Plays");
    return;
  }
  // Unlike the run and pass figures on offence, every defensive percentage is taken of all counted
  // plays.
  const double total = t.TotalPlays;
  grid.SetText(0, 0, "Formation");
  for (int f = 1; f <= ScoutDefenseFormations; ++f)
    grid.SetText(f, 0, FormationCell(Formations.DefenseFormationNames[f], t.FormationCount[f], t.TotalPlays));
  // One row lower than on offence, because the 16 defensive formations fill rows 1 to 16.
  grid.SetText(17, 0, TotalCell(t.TotalPlays));

  struct Row {
    int row;
    const char* label;
    int code;
  };
  static constexpr Row Calls[] = {{1, "        Basic ", 1}, {2, "          Run ", 2}, {3, "         Pass ", 3},
                                  {4, "      Prevent ", 4}, {5, "     Goalline ", 5}};
  for (const Row& r : Calls) grid.SetText(r.row, 1, r.label + Percent(t.CallCount[r.code], total));
  grid.SetText(7, 1, "     Coverage ");
  static constexpr Row Coverages[] = {{8, "  Zone-Normal ", 1}, {9, "   Zone-Short ", 2}, {10, "    Zone-Deep ", 3},
                                      {11, "   Man-Normal ", 4}, {12, "    Man-Tight ", 5}, {13, "    Man-Loose ", 6},
                                      {14, "       Custom ", 7}};
  for (const Row& r : Coverages) grid.SetText(r.row, 1, r.label + Percent(t.CoverageCount[r.code], total));

  grid.SetText(1, 2, "        Blitz% " + Percent(t.BlitzPlays, total));
  // Without a blitz there is no average to divide out, and the cell stays empty.
  if (t.BlitzPlays >= 1)
    grid.SetText(2, 2, "  Ave Blitzers " + ScoutFigure(static_cast<double>(t.BlitzerSum) / t.BlitzPlays));
  grid.SetText(3, 2, "        Keyed% " + Percent(t.KeyedPlays, total));
  grid.SetText(4, 2, "      Doubled% " + Percent(t.DoubledPlays, total));
  grid.SetText(5, 2, "   Aggressive% " + Percent(t.AggressivePlays, total));
  grid.SetText(6, 2, " Conservative% " + Percent(t.ConservativePlays, total));
}

}  // namespace gv
