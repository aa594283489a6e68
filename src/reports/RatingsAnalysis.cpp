// The team ratings analysis: gathering every team's lineup figures, the star lists, the one
// team order both grids sort, and the two grids.
#include "reports/RatingsAnalysis.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "engine/lineups/Lineups.h"
#include "league/PasserRating.h"
#include "league/SettingsHooks.h"
#include "league/TeamLoad.h"
#include "league/SharedScreenState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

// Both grids share the team order and team count kept here, so sorting one grid also changes the
// order the other starts from at its next display.
RatingsAnalysisState RatingsAnalysis;

namespace ratingsanalysis {

namespace {

RatingsAnalysisState& A() { return RatingsAnalysis; }

constexpr int TeamSlot = 1;  // every team is loaded into the visitors' slot in turn

struct Column {
  const char* head;
  int width;  // twips before the screen factor
};

// The position in this table is the grid column number. The sort cases and SetText calls of
// DisplayOffenseAnal use the same numbers, so a column moved here must be moved there too.
constexpr Column OffenseColumns[] = {{"Offense", 1800}, {"   Run", 770},  {"  Pass", 770},
                                     {"Passing", 900},  {"  Rush", 770},  {"    Avg", 770},
                                     {"    Rec", 770},  {"    Avg", 770},  {"Star Offensive Linemen", 8000}};
// Columns 1 to 6 must stay in the order of the keys array in DISPLAYDEFENSEANAL, which serves both
// sorting and filling.
constexpr Column DefenseColumns[] = {{"Defense", 1800}, {"    Tot", 700},   {"   Run", 700}, {"  Pass", 700},
                                     {" Rush", 700},    {"      Int", 700}, {"      Sk", 700},
                                     {"Star Defensive Players", 8500}};

// The empty roster entry (index 0) counts 0 everywhere.
bool RealPlayer(int p) { return p >= 1 && p <= RosterSize; }

// For an empty lineup slot this returns a shared all-zero record, so the callers can add figures
// up without testing the index. The record is static, which keeps the returned reference valid.
const PlayerSeasonStats& RealLine(int p) {
  static const PlayerSeasonStats none{};
  return RealPlayer(p) ? League.SlotPlayerStats[RealStatSet][TeamSlot][p] : none;
}
const PlayerRatings& Ratings(int p) {
  static const PlayerRatings none{};
  return RealPlayer(p) ? League.SlotPlayerRatings[TeamSlot][p] : none;
}
std::string ShortName(int p) { return RealPlayer(p) ? League.SlotPlayerIds[TeamSlot][p].ShortName : std::string(); }

// Whether team n takes part: included in league reports and in use.
bool TakesPart(int n) {
  return SharedScreen.ReportTeamIncluded[static_cast<std::size_t>(n)] == 1 && !RTrim(League.TeamCityNames[n]).empty();
}

// Loads team n into slot 1 with its lineups built and rated.
void LoadIntoSlot(int n) {
  // The calls below take no arguments and work on the shared league state, so the team and slot
  // must be set first. The lineups are then built from the loaded roster and rated last. Whatever
  // was in slot 1 is replaced.
  LeagueState& L = League;
  L.CurrentTeamNumber = n;
  L.CurrentTeamSlot = TeamSlot;
  L.SlotTeamNumber[TeamSlot] = static_cast<int16_t>(n);
  LoadTeam();
  BuildTeamLineups();
  ComputeLineupUnitRatings();
}

// Visits every team taking part, in team-number order, rebuilding the shared order.
template <class Take>
void VisitTeams(Take take) {
  // Puts the order back to team numbers, dropping any earlier sort: if teams 2, 5 and 9 take part,
  // the count is 3 and the order starts 2, 5, 9. The callback must copy what it needs, because the
  // next team is loaded into the same slot.
  RatingsAnalysisState& a = A();
  a.RatingsTeamCount = 0;
  a.RatingsTeamOrder.Fill(0);
  for (int n = 1; n <= MaxTeamNumber; ++n) {
    if (!TakesPart(n)) continue;
    a.RatingsTeamCount += 1;
    a.RatingsTeamOrder[a.RatingsTeamCount] = n;
    LoadIntoSlot(n);
    take(n);
  }
}

template <class Table>
void Empty(Table& table) {
  for (auto& byTeam : table) byTeam.Fill({});
}

// The exchange sort of the shared order from high key to low; equal keys never change places.
template <class Key>
void SortOrder(Key key) {
  // Pass i brings the greatest remaining key to place i. The strict comparison never swaps two
  // equal keys with each other, but a tie can still turn round through a third team: A 5, B 5, C 9
  // swaps C with A and ends as C, B, A.
  RatingsAnalysisState& a = A();
  for (int i = 1; i <= a.RatingsTeamCount; ++i)
    for (int j = i; j <= a.RatingsTeamCount; ++j)
      if (key(a.RatingsTeamOrder[i]) < key(a.RatingsTeamOrder[j]))
        std::swap(a.RatingsTeamOrder[i], a.RatingsTeamOrder[j]);
}

std::string Tenths(double x) { return Format(x, "##0.0"); }

// Clears the grid, gives it the heads and the widths of the table for this screen.
template <std::size_t N>
void PrepareGrid(GridData& grid, const Column (&columns)[N]) {
  // The column count comes from the size of the heading table, and the extra row holds the
  // headings. The display functions read the clicked column before they call this.
  grid.Clear();
  grid.SetCols(static_cast<int>(N));
  grid.SetRows(A().RatingsTeamCount + 1);
  grid.FixedRows = 1;
  grid.FixedCols = 0;
  const double factor = ColumnWidthFactor();
  for (std::size_t c = 0; c < N; ++c) {
    grid.SetText(0, static_cast<int>(c), columns[c].head);
    // A width of 770 becomes 847 with factor 1.1 and 1078 with factor 1.4.
    grid.SetColWidth(static_cast<int>(c), static_cast<int>(RoundEven(columns[c].width * factor)));
  }
}

int Clamped(int value, int first, int last) { return std::clamp(value, first, last); }

}  // namespace

// ---- Star players ----

std::string DefensiveStarEntry(const std::string& shortName, int r) {
  // Ratings 9 and 10 are shown as they are and 11 or more as "(10+)". The trailing blanks separate
  // the entries, since the caller joins them into one string.
  if (r < 9) return "";
  const std::string name = RTrim(shortName);
  if (r > 10) return name + " (10+)   ";
  return name + " (" + std::to_string(r) + ")   ";
}

std::string OffensiveStarEntry(const std::string& shortName, int runBlocking, int passBlocking) {
  const double average = (runBlocking + passBlocking) / 2.0;
  // The rounded average decides who is listed, but the unrounded one decides on "(10+)": 10 and 11
  // average 10.5 and print "(10+)", while 10 and 10 print "(10)".
  if (RoundEven(average) < 9) return "";
  const std::string name = RTrim(shortName);
  if (average > 10) return name + " (10+) ";
  const int sum = runBlocking + passBlocking;
  // Builds the half from whole numbers: 9 and 10 give the sum 19, so 19 / 2 = 9 with ".5" added.
  // An even sum shows no decimals.
  const std::string figure = std::to_string(sum / 2) + (sum % 2 == 0 ? "" : ".5");
  return name + " (" + figure + ") ";
}

// ---- Gathering ----

void TakeDefenseOfSlot(int n) {
  // The formation ratings are assigned, but the totals, interceptions, sacks and star texts are
  // added to. The tables must therefore be emptied before a new round, as GatherDefense does; a
  // second call for the same team would double them.
  RatingsAnalysisState& a = A();
  const LeagueState& L = League;
  for (int f = 1; f <= DefenseFormationCount; ++f) {
    a.RatingsDefRun[f][n] = static_cast<int>(RoundEven(L.DefFormationRunDefense[TeamSlot][f]));
    a.RatingsDefPass[f][n] = static_cast<int>(RoundEven(L.DefFormationPassDefense[TeamSlot][f]));
    a.RatingsDefRush[f][n] = static_cast<int>(RoundEven(L.DefFormationPassRush[TeamSlot][f]));
  }
  // Slots are walked from 1 upward, so the stars of a formation are listed in lineup order. A
  // player who stands in several formations counts in each of them.
  for (int s = 1; s <= LineupSlotCount; ++s) {
    for (int f = 1; f <= DefenseFormationCount; ++f) {
      const int p = L.DefenseLineups[TeamSlot][f][s];
      const PlayerSeasonStats& real = RealLine(p);
      a.RatingsDefInts[f][n] += real.Interceptions;
      a.RatingsDefSacks[f][n] += real.Sacks;
      const int r = Ratings(p).OverallDefense;
      a.RatingsDefTotal[f][n] += r;
      if (RealPlayer(p)) a.RatingsDefStars[f][n] += DefensiveStarEntry(ShortName(p), r);
    }
  }
}

void TakeOffenseOfSlot(int n) {
  RatingsAnalysisState& a = A();
  LeagueState& L = League;
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    long rushYards = 0, receivingYards = 0;
    for (int s = 1; s <= LineupSlotCount; ++s) {
      const int p = L.OffenseLineups[TeamSlot][f][s];
      // ComputePasserRating gets its input through these shared fields and leaves its answer in
      // PlayerSummary, so they are set before the call and the answer is copied right after it.
      // The player is the formation's quarterback whatever s is.
      L.CurrentTeamSlot = TeamSlot;
      L.CurrentPlayerIndex = L.OffenseLineups[TeamSlot][f][QuarterbackLineupSlot];
      L.CurrentStatSet = RealStatSet;
      ComputePasserRating();
      a.RatingsOffPasser[f][n] = PlayerSummary.ComputedStatValue;
      const PlayerSeasonStats& real = RealLine(p);
      a.RatingsOffRushes[f][n] += real.RushAttempts;
      a.RatingsOffCatches[f][n] += real.Receptions;
      rushYards += real.RushYards;
      receivingYards += real.ReceivingYards;
      if (RealPlayer(p))
        a.RatingsOffStars[f][n] += OffensiveStarEntry(ShortName(p), Ratings(p).RunBlocking, Ratings(p).PassBlocking);
    }
    // Must follow the slot loop, which completes the sums. The added 1 avoids a division by zero
    // and lowers the average a little: 4 rushes for 20 yards give 4.0, and none give 0.
    a.RatingsOffRushAvg[f][n] = rushYards / (a.RatingsOffRushes[f][n] + 1.0);
    a.RatingsOffCatchAvg[f][n] = receivingYards / (a.RatingsOffCatches[f][n] + 1.0);
    a.RatingsOffRun[f][n] = L.OffFormationRunBlock[TeamSlot][f];
    a.RatingsOffPass[f][n] = L.OffFormationPassBlock[TeamSlot][f];
  }
}

void GatherDefense() {
  RatingsAnalysisState& a = A();
  a.DefTabCaptions.clear();
  // Tab t stands for formation t + 1; the first two captions get the "/Flex" ending.
  for (int t = 0; t < DefenseTabCount; ++t)
    a.DefTabCaptions.push_back(Formations.DefenseFormationNames[t + 1] + (t <= 1 ? "/Flex" : ""));
  a.DEFgrid.Clear();
  // Changes the game's own formation choice, which the display functions read, so a fresh
  // gathering opens on formation 1.
  Game.OffenseFormation = 1;
  Game.DefenseFormation = 1;
  for (auto* table : {&a.RatingsDefRun, &a.RatingsDefPass, &a.RatingsDefRush, &a.RatingsDefInts, &a.RatingsDefSacks,
                      &a.RatingsDefTotal})
    Empty(*table);
  Empty(a.RatingsDefStars);
  // This clears the offence's star texts too. GatherOffense has to run afterwards to fill them
  // again, as it does in Activate.
  Empty(a.RatingsOffStars);
  VisitTeams(TakeDefenseOfSlot);
  DISPLAYDEFENSEANAL();
}

void GatherOffense() {
  RatingsAnalysisState& a = A();
  a.OffTabCaptions.clear();
  for (int t = 0; t < OffenseTabCount; ++t)
    a.OffTabCaptions.push_back(Formations.OffenseFormationNames[t + 1] + (t <= 1 ? "/Flex" : ""));
  Game.OffenseFormation = 1;
  Game.DefenseFormation = 1;
  // The whole-number tables and the tables with fractions need separate loops, because one braced
  // list can hold pointers of only one type.
  for (auto* table : {&a.RatingsOffRun, &a.RatingsOffPass, &a.RatingsOffRushes, &a.RatingsOffCatches}) Empty(*table);
  for (auto* table : {&a.RatingsOffPasser, &a.RatingsOffRushAvg, &a.RatingsOffCatchAvg}) Empty(*table);
  Empty(a.RatingsOffStars);
  VisitTeams(TakeOffenseOfSlot);
  // TakeOffenseOfSlot sets the same value, but it does not run when no team takes part; this line
  // leaves the set alike in both cases.
  League.CurrentStatSet = RealStatSet;
  DisplayOffenseAnal();
}

// ---- Display ----

double ColumnWidthFactor() {
  // The width is tested first, so metrics still at 0 cause no division and get 1.4.
  const double width = ScreenMetrics.WidthTwips, height = ScreenMetrics.HeightTwips;
  return width > 0 && height / width >= 1.6 ? 1.1 : 1.4;
}

void DisplayOffenseAnal() {
  RatingsAnalysisState& a = A();
  // The formation is shared game state, so it is forced into the table range before it is used as
  // an index.
  const int f = Clamped(Game.OffenseFormation, 1, OffenseFormationCount);
  // Sorts by the column clicked last. With column 0 or 8 the order stays as the last sort in
  // either grid left it: after a sort by run defence, the offence grid can list the teams in that
  // order.
  switch (a.OFFgrid.Col) {
    case 1: SortOrder([&](int n) { return double(a.RatingsOffRun[f][n]); }); break;
    case 2: SortOrder([&](int n) { return double(a.RatingsOffPass[f][n]); }); break;
    case 3: SortOrder([&](int n) { return a.RatingsOffPasser[f][n]; }); break;
    case 4: SortOrder([&](int n) { return double(a.RatingsOffRushes[f][n]); }); break;
    case 5: SortOrder([&](int n) { return a.RatingsOffRushAvg[f][n]; }); break;
    case 6: SortOrder([&](int n) { return double(a.RatingsOffCatches[f][n]); }); break;
    case 7: SortOrder([&](int n) { return a.RatingsOffCatchAvg[f][n]; }); break;
    default: break;  // the name and star columns keep the order
  }
  GridData& g = a.OFFgrid;
  PrepareGrid(g, OffenseColumns);
  for (int r = 1; r <= a.RatingsTeamCount; ++r) {
    const int n = a.RatingsTeamOrder[r];
    g.SetText(r, 0, League.TeamCityNames[n]);
    g.SetText(r, 1, std::to_string(a.RatingsOffRun[f][n]));
    g.SetText(r, 2, std::to_string(a.RatingsOffPass[f][n]));
    g.SetText(r, 3, Tenths(a.RatingsOffPasser[f][n]));
    g.SetText(r, 4, std::to_string(a.RatingsOffRushes[f][n]));
    g.SetText(r, 5, Tenths(a.RatingsOffRushAvg[f][n]));
    g.SetText(r, 6, std::to_string(a.RatingsOffCatches[f][n]));
    g.SetText(r, 7, Tenths(a.RatingsOffCatchAvg[f][n]));
    g.SetText(r, 8, a.RatingsOffStars[f][n]);
  }
}

void DISPLAYDEFENSEANAL() {
  RatingsAnalysisState& a = A();
  const int f = Clamped(Game.DefenseFormation, 1, DefenseFormationCount);
  // The index is the grid column. Column 0 holds the team name and has no table, hence the null
  // entry.
  const ByDefenseFormation<int>* keys[] = {nullptr,           &a.RatingsDefTotal, &a.RatingsDefRun,  &a.RatingsDefPass,
                                           &a.RatingsDefRush, &a.RatingsDefInts,  &a.RatingsDefSacks};
  const int c = a.DEFgrid.Col;
  // The range check keeps the null entry and the star column, 7, out of the sort.
  if (c >= 1 && c <= 6) SortOrder([&](int n) { return (*keys[c])[f][n]; });
  GridData& g = a.DEFgrid;
  PrepareGrid(g, DefenseColumns);
  for (int r = 1; r <= a.RatingsTeamCount; ++r) {
    const int n = a.RatingsTeamOrder[r];
    g.SetText(r, 0, League.TeamCityNames[n]);
    for (int k = 1; k <= 6; ++k) g.SetText(r, k, std::to_string((*keys[k])[f][n]));
    g.SetText(r, 7, a.RatingsDefStars[f][n]);
  }
}

// ---- Events ----

void Activate() {
  RatingsAnalysisState& a = A();
  // Loading happens only on the first opening, while the figures are gathered anew on each one.
  if (!a.Loaded) Load();
  a.Busy = true;
  // The formations shown start at 1 again, so the tab rows do too.
  a.OffTabIndex = 0;
  a.DefTabIndex = 0;
  // The defence goes first because its gathering empties the offence's star texts. The second
  // gathering rebuilds the shared order, but the defence grid keeps its rows, since its cells
  // already hold finished text.
  GatherDefense();
  GatherOffense();
  a.Busy = false;
}

void ClickOffTab(int tab) {
  // A tab outside the row is brought to the nearest end, and tab 0 means formation 1. No team is
  // loaded again: the display sorts and shows the figures already gathered for that formation.
  A().OffTabIndex = Clamped(tab, 0, OffenseTabCount - 1);
  Game.OffenseFormation = A().OffTabIndex + 1;
  DisplayOffenseAnal();
}

void ClickDefTab(int tab) {
  A().DefTabIndex = Clamped(tab, 0, DefenseTabCount - 1);
  Game.DefenseFormation = A().DefTabIndex + 1;
  DISPLAYDEFENSEANAL();
}

void ClickOffGrid(int col) {
  // Only the column is stored here; the display sorts by it, and it stays in force for later tab
  // clicks.
  A().OFFgrid.Col = Clamped(col, 0, A().OFFgrid.Cols() - 1);
  DisplayOffenseAnal();
}

void ClickDefGrid(int col) {
  A().DEFgrid.Col = Clamped(col, 0, A().DEFgrid.Cols() - 1);
  DISPLAYDEFENSEANAL();
}

// Needs no redraw, because both grids are kept filled whichever side is chosen.
void ClickOffenseDefenseTab(int tab) { A().OffenseDefenseTabIndex = Clamped(tab, 0, 1); }

}  // namespace ratingsanalysis

}  // namespace gv
