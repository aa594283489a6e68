// The player window's "History" page: the shown player's seasons found in the encyclopedia in
// use, oldest first, then the season he is based on (copied from the statistics page) and the
// totals, in eleven grids; and the encyclopedia's player index the search runs on. The
// encyclopedia's player file is only read.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/SharedScreenState.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "players/PlayerHistory.h"
#include "players/PlayerWindowInternal.h"

namespace gv {

namespace {

// Builds the player window's page of past seasons from an encyclopedia file in which each player
// season is a group of seven consecutive records. The grids are laid out empty from the statistics
// page, an index of names and birth years is built once, matching groups are read in full, and
// their cells are sorted by year and appended row by row. After them come the player's own season,
// a totals row and the final widths. The grids are both output and working state: the totals are
// read back from their text, so the steps cannot change places.
constexpr int GroupRecords = 7;
constexpr int64_t GroupBytes = GroupRecords * PlayerRecordLength;
constexpr int MaxIndexedGroups = 500000;
constexpr int FirstListedSeason = 1920;
// Design sizes of the page's controls (twips).
constexpr double HistoryTabWidth = 12400;
constexpr double HistoryListHeight = 300;

// The grids of each sub-tab of HistoryTab.
const std::vector<std::vector<int>>& SubTabGrids() {
  // The outer position is the value of HistoryTab, so sub-tab 0 shows rushing and receiving
  // together. No sub-tab lists grid 9, which the layout skips as well.
  static const std::vector<std::vector<int>> grids = {{0, 1}, {2}, {3, 4}, {5}, {6}, {7}, {8, 10}, {11}};
  return grids;
}

// These grids get one statistic line per season and a totals row; the ratings grid is filled on
// its own path.
bool IsSeasonGrid(int i) { return i <= 8 || i == 10; }

// One player group of the encyclopedia file.
struct Group {
  PlayerIdentity Id;
  PlayerSeasonStats Real;
  PlayerSeasonStats Replay;
  PlayerExtraStats Extras;
  PlayerStatArrays Arrays;
  PlayerRatings Ratings;
  PlayerTraits Traits;
  int Season() const { return Real.SeasonYearOffset + 1850; }
};

void ReadGroupHead(RecordFile& f, int64_t g, Group& out) {
  // Groups and records both count from 1: group 1 starts at record 1, group 2 at record 8, group 3
  // at record 15.
  const int64_t first = GroupRecords * g - 6;
  f.ReadRecord(first, out.Id);
  f.ReadRecord(first + 1, out.Real);
}

void ReadGroup(RecordFile& f, int64_t g, Group& out) {
  const int64_t first = GroupRecords * g - 6;
  ReadGroupHead(f, g, out);
  // The order of these reads is the order of the records in the file and must not change.
  f.ReadRecord(first + 2, out.Replay);
  f.ReadRecord(first + 3, out.Extras);
  f.ReadRecord(first + 4, out.Arrays);
  f.ReadRecord(first + 5, out.Ratings);
  f.ReadRecord(first + 6, out.Traits);
}

// Sums the totals row needs besides the grid columns.
struct HistorySums {
  long long NoGainRushes = 0;
  long long FieldGoalAttemptYards = 0;
  long long FieldGoalMadeYards = 0;
  long long Made40s = 0, Attempted40s = 0, Made50Plus = 0, Attempted50Plus = 0;
  long long KickoffStartTotal = 0, KickoffReturns = 0, KickoffReturnYards = 0;
  long long DefensivePlays = 0;
};

std::string Q(double x) { return Format(x, "##0.0"); }
std::string Whole(long long v) { return std::to_string(v); }

// The statistic cells of one season, by grid and column (columns 0 and 1 are left out).
using SeasonCells = std::array<std::vector<std::string>, HistoryGridCount>;

// Each category writes its cells only when the line shows some activity in it, so an unused
// category stays blank instead of showing zeros. The caller must have sized the rows to the grids'
// columns. The replay flag gates the figures taken from the traits record, except the games
// started.
void FillSeasonCells(SeasonCells& cells, const PlayerSeasonStats& l, const PlayerTraits& t, bool replay) {
  auto put = [&cells](int g, int c, const std::string& text) {
    std::vector<std::string>& row = cells[static_cast<std::size_t>(g)];
    if (c < static_cast<int>(row.size())) row[static_cast<std::size_t>(c)] = text;
  };
  // Rushing.
  if (l.RushAttempts > 0 || l.RushYards > 0) {
    const double a = l.RushAttempts;
    put(0, 2, Whole(l.RushAttempts));
    put(0, 3, Whole(l.RushYards));
    put(0, 4, a != 0 ? Q(l.RushYards / a) : "0.0");
    // Share of rushes that were not bad runs: 200 attempts with 36 bad runs give 82.0.
    put(0, 5, a > 0 ? Q(100.0 * (a - l.BadRuns) / a) : "");
    put(0, 6, Whole(l.Rushes10Plus));
    put(0, 7, Whole(l.Rushes25Plus));
    put(0, 8, Whole(l.Rushes50Plus));
    put(0, 9, Whole(l.RushFirstDowns));
    put(0, 10, Whole(l.RushLong));
    put(0, 11, Whole(l.RushTouchdowns));
  }
  // Receiving.
  if (l.Receptions != 0 || l.Drops != 0 || l.ReceivingYards != 0) {
    put(1, 2, Whole(l.ReceivingTargets));
    put(1, 3, Whole(l.Drops));
    put(1, 4, Whole(l.Receptions));
    put(1, 5, Whole(l.YardsAfterCatch));
    put(1, 6, Whole(l.ReceivingYards));
    put(1, 7, l.Receptions != 0 ? Q(static_cast<double>(l.ReceivingYards) / l.Receptions) : "0.0");
    put(1, 8, Whole(l.Receptions25Plus));
    put(1, 9, Whole(l.Receptions50Plus));
    put(1, 10, Whole(l.ReceivingFirstDowns));
    put(1, 11, Whole(l.ReceivingLong));
    put(1, 12, Whole(l.ReceivingTouchdowns));
  }
  // Passing.
  if (l.PassAttempts > 0 || l.TimesSacked != 0) {
    const double a = l.PassAttempts, c = l.PassCompletions;
    put(2, 2, Whole(l.PassCompletions));
    put(2, 3, Whole(l.PassAttempts));
    put(2, 4, a != 0 ? Q(100.0 * c / a) : "0.0");
    put(2, 5, Whole(l.PassYards));
    // A line with sacks but no attempts still gets here, so the percentages guard their own
    // divisor.
    put(2, 6, c != 0 ? Q(l.PassYards / c) : "0.0");
    put(2, 7, Whole(l.PassLong));
    put(2, 8, Whole(l.BadPasses));
    put(2, 9, Whole(l.Passes25Plus));
    put(2, 10, Whole(l.Passes50Plus));
    put(2, 11, Whole(l.PassInterceptions));
    put(2, 12, a != 0 ? Q(100.0 * l.PassInterceptions / a) : "0.0");
    put(2, 13, Whole(l.PassTouchdowns));
    put(2, 14, a != 0 ? Q(100.0 * l.PassTouchdowns / a) : "0.0");
    put(2, 15, Whole(l.TimesSacked));
    put(2, 16, Q(PasserRatingOfLine(a, c, l.PassYards, l.PassTouchdowns, l.PassInterceptions, false)));
  }
  // Kick returns.
  if (l.KickReturns != 0 || l.KickReturnYards != 0) {
    put(3, 2, Whole(l.KickReturns));
    put(3, 3, Whole(l.KickReturnYards));
    put(3, 4, l.KickReturns != 0 ? Q(static_cast<double>(l.KickReturnYards) / l.KickReturns) : "0.0");
    put(3, 5, Whole(l.KickReturnLong));
    put(3, 6, Whole(l.KickReturnTouchdowns));
  }
  // Punt returns.
  if (l.PuntReturns > 0 || l.FairCatches != 0 || l.PuntReturnYards != 0) {
    put(4, 2, Whole(l.PuntReturns));
    put(4, 3, Whole(l.FairCatches));
    put(4, 4, Whole(l.PuntReturnYards));
    put(4, 5, l.PuntReturns > 0 ? Q(static_cast<double>(l.PuntReturnYards) / l.PuntReturns) : "0.0");
    put(4, 6, Whole(l.PuntReturnLong));
    put(4, 7, Whole(l.PuntReturnTouchdowns));
  }
  // Punting.
  if (l.Punts != 0 || l.PuntsBlocked != 0) {
    const double n = l.Punts;
    put(5, 2, Whole(l.Punts));
    put(5, 3, Whole(l.PuntYards));
    put(5, 4, Whole(l.PuntLong));
    put(5, 5, Whole(l.PuntTouchbacks));
    put(5, 6, Whole(l.PuntsBlocked));
    put(5, 7, Whole(l.PuntsInside20));
    put(5, 8, Whole(l.PuntReturnsAllowed));
    put(5, 9, Whole(l.PuntReturnYardsAllowed));
    // Net average: 20 yards per touchback and the return yards allowed come off first. 50 punts
    // for 2100 yards with 5 touchbacks and 200 return yards give 1800 / 50 = 36.0, against the
    // gross 42.0 in the next column.
    put(5, 10, n != 0 ? Q((l.PuntYards - 20.0 * l.PuntTouchbacks - l.PuntReturnYardsAllowed) / n) : "0.0");
    put(5, 11, n != 0 ? Q(l.PuntYards / n) : "0.0");
  }
  // Kicking.
  if (l.ExtraPointsAttempted != 0 || l.FieldGoalsAttempted != 0) {
    if (l.ExtraPointsAttempted != 0) {
      put(6, 2, Whole(l.ExtraPointsMade));
      put(6, 3, Whole(l.ExtraPointsAttempted));
      put(6, 4, Q(100.0 * l.ExtraPointsMade / l.ExtraPointsAttempted));
    }
    if (l.FieldGoalsAttempted != 0) {
      put(6, 5, Whole(l.FieldGoalsMade));
      put(6, 6, Whole(l.FieldGoalsAttempted));
      put(6, 7, Q(100.0 * l.FieldGoalsMade / l.FieldGoalsAttempted));
      // Average distances and the percentages by distance appear in the replay view only, although
      // AddToSums counts the distance kicks in both views.
      if (replay) {
        put(6, 8, Q(static_cast<double>(t.FieldGoalAttemptYards[0]) / l.FieldGoalsAttempted));
        if (l.FieldGoalsMade != 0) put(6, 9, Q(static_cast<double>(t.FieldGoalMadeYards[0]) / l.FieldGoalsMade));
        if (l.FieldGoalsAttempted40s != 0)
          put(6, 10, Q(100.0 * l.FieldGoalsMade40s / l.FieldGoalsAttempted40s));
        if (l.FieldGoalsAttempted50Plus != 0)
          put(6, 11, Q(100.0 * l.FieldGoalsMade50Plus / l.FieldGoalsAttempted50Plus));
      }
    }
    if (l.FieldGoalLong != 0) put(6, 12, Whole(l.FieldGoalLong));
    // Points: 20 field goals and 30 extra points make 90.
    put(6, 13, Whole(3 * l.FieldGoalsMade + l.ExtraPointsMade));
  }
  // Stands outside the test above, so a player who only kicked off still gets these cells.
  if (replay && t.KickCountC[0] != 0) {
    const double kickoffs = t.KickCountC[0];
    put(6, 15, Whole(t.KickCountC[0]));
    put(6, 16, Whole(t.KickCountD[0]));
    put(6, 17, Q(t.KickCounterE[0] / kickoffs));
    if (t.KickCountF[0] != 0) put(6, 18, Q(static_cast<double>(t.KickCounterG[0]) / t.KickCountF[0]));
  }
  // Defense.
  if (l.Tackles != 0 || l.Interceptions != 0 || l.Stuffs != 0 || l.PassesDeflected != 0 || l.Hurries != 0) {
    // Within defense a zero stays blank, figure by figure, where a grid such as rushing writes its
    // zeros.
    if (l.Tackles != 0) put(7, 2, Whole(l.Tackles));
    if (l.Sacks != 0) put(7, 3, Whole(l.Sacks));
    if (l.Hurries != 0) put(7, 4, Whole(l.Hurries));
    if (l.Stuffs != 0) put(7, 5, Whole(l.Stuffs));
    if (l.PassesDeflected != 0) put(7, 6, Whole(l.PassesDeflected));
    if (l.ForcedFumbles != 0) put(7, 7, Whole(l.ForcedFumbles));
    if (replay) {
      if (t.MissedTackles[0] != 0) put(7, 8, Whole(t.MissedTackles[0]));
      if (t.Blitzes[0] > 0) {
        put(7, 9, Whole(t.Blitzes[0]));
        const int plays = t.PlaysOnDefense[0];
        put(7, 10, plays > 0 ? Format(100.0 * t.Blitzes[0] / plays, "###.0") : "0");
      }
      if (t.DefenseCountB[0] != 0) {
        put(7, 12, Whole(t.DefenseCountB[0]));
        put(7, 13, Whole(t.DefenseCountC[0]));
        put(7, 14, Q(100.0 * t.DefenseCountC[0] / t.DefenseCountB[0]));
      }
    }
    if (l.Interceptions != 0) {
      put(7, 16, Whole(l.Interceptions));
      put(7, 17, Whole(l.InterceptionYards));
      put(7, 18, Q(static_cast<double>(l.InterceptionYards) / l.Interceptions));
      put(7, 19, Whole(l.InterceptionLong));
      put(7, 20, Whole(l.InterceptionTouchdowns));
    }
  }
  // Fumbles.
  if (l.Fumbles != 0 || l.FumblesRecovered != 0) {
    put(8, 2, Whole(l.Fumbles));
    put(8, 3, Whole(l.FumblesRecovered));
    put(8, 4, Whole(l.FumbleTouchdowns));
  }
  // Games.
  if (l.Games != 0) {
    put(10, 2, Whole(l.Games));
    // The larger of the two start counts is taken, not their sum: 3 starts on offense and 10 on
    // defense show 10.
    put(10, 3, Whole(std::max(t.StartsOnOffense[0], t.StartsOnDefense[0])));
    if (replay && t.PlaysOnOffense[0] > 0) {
      put(10, 4, Whole(t.PlaysOnOffense[0]));
      put(10, 5, Q(static_cast<double>(t.PlaysOnOffense[0]) / l.Games));
    }
    if (replay && t.PlaysOnDefense[0] > 0) {
      put(10, 6, Whole(t.PlaysOnDefense[0]));
      put(10, 7, Q(static_cast<double>(t.PlaysOnDefense[0]) / l.Games));
    }
  }
}

void FillRatingCells(std::vector<std::string>& row, const PlayerRatings& r, const PlayerTraits& t) {
  // The row must hold at least 14 cells, because these writes have no column check. Columns 0, 1,
  // 5, 7 and 12 are left alone: the season goes into 0 and the others have empty headers. Blocking
  // ratings of 7 and 8 average 7.5 and show 8.
  row[2] = PlayerHistoryRatingText(static_cast<int>(RoundEven((r.RunBlocking + r.PassBlocking) / 2.0)));
  row[3] = PlayerHistoryRatingText(r.RunBlocking);
  row[4] = PlayerHistoryRatingText(r.PassBlocking);
  row[6] = PlayerHistoryRatingText(r.ReceivingRating);
  row[8] = PlayerHistoryRatingText(r.OverallDefense);
  row[9] = PlayerHistoryRatingText(r.RunDefense);
  row[10] = PlayerHistoryRatingText(r.PassDefense);
  row[11] = PlayerHistoryRatingText(r.PassRush);
  row[13] = PlayerHistoryDurabilityText(t.Durability, t.DurabilityTrend);
}

// The current flag marks the season the player is based on, which DisplayHistory adds after the
// encyclopedia seasons. Call this once per season shown, with the same line the row was filled
// from, or the ratios of the totals row no longer fit its columns.
void AddToSums(HistorySums& s, const PlayerSeasonStats& l, const PlayerTraits& t, bool replay, bool current) {
  if (replay) {
    s.NoGainRushes += l.BadRuns;
    s.FieldGoalAttemptYards += t.FieldGoalAttemptYards[0];
    s.FieldGoalMadeYards += t.FieldGoalMadeYards[0];
  }
  // The distance kicks count every season shown, in either view.
  s.Made40s += l.FieldGoalsMade40s;
  s.Attempted40s += l.FieldGoalsAttempted40s;
  s.Made50Plus += l.FieldGoalsMade50Plus;
  s.Attempted50Plus += l.FieldGoalsAttempted50Plus;
  const bool kicker = l.ExtraPointsAttempted != 0 || l.FieldGoalsAttempted != 0;
  if (replay && (current || kicker)) {
    s.KickoffStartTotal += t.KickCounterE[0];
    s.KickoffReturns += t.KickCountF[0];
    s.KickoffReturnYards += t.KickCounterG[0];
  }
  if (replay || !current) s.DefensivePlays += t.PlaysOnDefense[0];
}

// ---- Layout ----

void LayOutHistory(PlayerWindowState& w) {
  // Each grid is replaced by a new one holding only a header row, so everything shown before is
  // discarded and the rows must be appended after this. Headers and widths come from the
  // statistics page, which therefore has to be filled already.
  ControlModel& c = w.Controls;
  const FormControl& statTab = c.At("STATtab");
  const double h = PlayerTabStripHeight;
  FormControl& zlist = c.At("EncyclopediaZlist");
  FormControl& seasons = c.At("HistorySeasons");
  FormControl& list = c.At("EncyclopediaList");
  FormControl& label = c.At("HistoryLabel");
  seasons.FontSize = zlist.FontSize;
  FormControl& tab = c.At("HistoryTab");
  tab.Width = HistoryTabWidth;
  tab.Height = static_cast<double>(RoundEven(statTab.Height - 5 * h));
  tab.Top = static_cast<double>(RoundEven(1.5 * h));
  tab.Left = static_cast<double>(RoundEven(statTab.Width / 2 - tab.Width / 2 - 45));
  for (auto [box, width] : {std::pair{&zlist, 2400.0}, {&seasons, 2400.0}, {&list, 3000.0}, {&label, 3000.0}}) {
    if (box->Width <= 0) box->Width = width;
    if (box->Height <= 0) box->Height = HistoryListHeight;
  }
  label.Left = tab.Left;
  label.Top = tab.Top + tab.Height + 200;
  zlist.Top = seasons.Top = list.Top = label.Top;
  zlist.Left = tab.Width - zlist.Width;
  seasons.Left = zlist.Left - 400 - seasons.Width;
  list.Left = seasons.Left - 400 - list.Width;

  const StatGridsResult& stats = w.StatGrids;
  const GridData& rushing = stats.Grids[RushingGrid];
  // A negative column width counts as 0; this width is the measure for the first column of the
  // grids.
  const double receivingCol0 = std::max(0, stats.Grids[ReceivingGrid].ColWidth(0));
  const bool passingTab = w.HistoryTab == 1;
  for (int i = 0; i < HistoryGridCount; ++i) {
    if (i == 9) continue;
    GridData& g = w.HistoryGrids[static_cast<std::size_t>(i)];
    if (i == HistoryRatingsGrid) {
      g = GridData(1, 14);
      g.SetColWidth(0, static_cast<int>(RoundEven(0.7 * receivingCol0)));
      for (int k = 1; k < 14; ++k) g.SetColWidth(k, static_cast<int>(RoundEven(0.6 * receivingCol0)));
      const char* headers[] = {"", "", "    Blk", "   Run", " Pass", "", "   Rec", "", "   Def", "   Run", " Pass",
                               "Rush", "", "   Dur"};
      for (int k = 0; k < 14; ++k) g.SetText(0, k, headers[k]);
    } else {
      const GridData& sg = stats.Grids[static_cast<std::size_t>(i)];
      // One column more than the statistics grid: the team abbreviation goes into column 1, so
      // statistic column k moves to k + 1. That is why the season cells start at column 2.
      const int cols = sg.Cols() + 1;
      g = GridData(1, cols);
      g.SetText(0, 0, sg.Text(0, 0));
      g.SetColWidth(0, static_cast<int>(RoundEven(1.2 * receivingCol0)));
      g.SetColWidth(1, static_cast<int>(RoundEven(0.035 * statTab.Width)));
      for (int k = 1; k < sg.Cols(); ++k) {
        g.SetText(0, k + 1, sg.Text(0, k));
        g.SetColWidth(k + 1, std::max(0, sg.ColWidth(k)));
      }
      for (int k = 0; k + 1 < cols; ++k) {
        const std::string header = Trim(g.Text(0, k));
        const double width = g.ColWidth(k);
        if (header == "Yds") {
          g.SetText(0, k, "  " + g.Text(0, k));
          g.SetColWidth(k, static_cast<int>(RoundEven(width * (passingTab ? 1.6 : 1.35))));
        } else if (header == "Att") {
          g.SetText(0, k, "  " + g.Text(0, k));
          g.SetColWidth(k, static_cast<int>(RoundEven(width * (passingTab ? 1.4 : 1.2))));
        } else if (header == "TD" || header == "Td") {
          g.SetColWidth(k, static_cast<int>(width + 50));
        }
      }
    }
    g.FixedRows = 1;
    g.FixedCols = 0;
    g.BackColorFixed = rushing.BackColorFixed;
    g.ForeColorFixed = rushing.ForeColorFixed;
    FormControl& place = c.At("HistoryGrid", i);
    place.FontBold = false;
    place.Height = tab.Height - 2.5 * h;
    place.Top = 1.5 * h;
    place.Left = 150;
    double sum = 0;
    for (int k = 0; k < g.Cols(); ++k) sum += std::max(0, g.ColWidth(k));
    place.Width = sum + 500;
    place.Visible = false;
  }
  for (auto [right, left] : {std::pair{1, 0}, {4, 3}, {10, 8}}) {
    // Pairs that share a sub-tab stand side by side. DisplayHistory repeats this once the final
    // widths are known.
    const FormControl& l = c.At("HistoryGrid", left);
    c.At("HistoryGrid", right).Left = l.Left + l.Width + 50;
  }
  // An index outside the list falls to the nearest sub-tab, so -1 shows the first.
  const int sub = std::clamp(w.HistoryTab, 0, static_cast<int>(SubTabGrids().size()) - 1);
  for (int i : SubTabGrids()[static_cast<std::size_t>(sub)]) c.At("HistoryGrid", i).Visible = true;
}

// ---- The player index ----

void BuildEncyclopediaIndex(PlayerWindowState& w) {
  // Marked as loaded before the file is tried, so a missing file gives an empty index and is not
  // tried again at every display. Showing another encyclopedia needs this flag set to something
  // other than 1 first.
  w.EncyclopediaIndexLoaded = 1;
  w.EncyclopediaIndexNames.clear();
  w.EncyclopediaIndexBirthYears.clear();
  w.EncyclopediaIndexCount = 0;
  const std::string path = PlayerHistoryFilePath();
  if (path.empty()) return;
  RecordFile file(path, PlayerRecordLength);
  if (!file.IsOpen()) return;
  const int64_t groups = std::min<int64_t>(PlayerHistoryGroupCount(file.LengthBytes()), MaxIndexedGroups);
  w.EncyclopediaIndexNames.resize(static_cast<std::size_t>(groups));
  w.EncyclopediaIndexBirthYears.resize(static_cast<std::size_t>(groups));
  for (int64_t g = 1; g <= groups; ++g) {
    Group head;
    ReadGroupHead(file, g, head);
    // Skipped groups keep an empty name in their place. The position must stay the group number
    // less 1, because the search turns it back into a record number; the list must not be closed
    // up.
    if (head.Id.TeamNumber < 1 || head.Id.TeamNumber > MaxTeamNumber) continue;
    const std::size_t k = static_cast<std::size_t>(g - 1);
    w.EncyclopediaIndexNames[k] = UCase(PadField(head.Id.FullName, 20));
    // An age under 15 counts as unknown and gives 0, which the search lets through whatever the
    // player's own birth year. Season 1985 at age 27 gives 1958.
    w.EncyclopediaIndexBirthYears[k] = head.Id.Age < 15 ? 0 : head.Season() - head.Id.Age;
  }
  w.EncyclopediaIndexCount = static_cast<int>(groups);
}

// ---- Totals ----

std::string TotalText(double v) {
  if (v == std::floor(v)) return Whole(static_cast<long long>(v));
  return Q(v);
}

// Adds up the text of the rows above, so all seasons must be in place before it runs. Columns that
// hold averages are summed as well, but those sums mean nothing and are overwritten in the switch
// below.
void AddTotalsRow(PlayerWindowState& w, int i, const HistorySums& s, bool replay) {
  GridData& g = w.HistoryGrids[static_cast<std::size_t>(i)];
  const int row = g.Rows();
  g.SetRows(row + 1);
  g.SetText(row, 1, "Tot");
  const int cols = g.Cols();
  // At least 21 entries, so that the fixed column numbers below stay valid on a grid with fewer
  // columns.
  std::vector<double> t(static_cast<std::size_t>(std::max(cols, 21)), 0.0);
  for (int c = 2; c < cols; ++c) {
    const bool longest = UCase(Trim(g.Text(0, c))) == "LG";
    double total = 0;
    for (int r = 1; r < row; ++r) {
      const double v = Val(g.Text(r, c));
      // A longest-play column keeps the maximum: 45 and 62 give 62, not 107.
      total = longest ? std::max(total, v) : total + v;
    }
    t[static_cast<std::size_t>(c)] = total;
  }
  auto T = [&t](int c) { return t[static_cast<std::size_t>(c)]; };
  bool goOn = true;
  if (i == 1) goOn = T(4) > 0;  // receptions: a history without targets still totals its catches
  else if (i <= 5) goOn = T(2) > 0;
  else if (i == 6) goOn = T(3) > 0 || T(5) > 0;
  // Without its leading count a grid keeps only the word Tot in the row.
  if (!goOn) return;
  for (int c = 2; c < cols; ++c) {
    if (T(c) == 0 || Trim(g.Text(0, c)).empty()) continue;
    g.SetText(row, c, TotalText(T(c)));
  }
  auto set = [&g, row](int c, const std::string& text) { g.SetText(row, c, text); };
  auto ratio = [](double num, double den, const char* pattern) {
    return den != 0 ? Format(num / den, pattern) : std::string("0.0");
  };
  switch (i) {
    // Ratios are computed anew from the totals, not averaged over the seasons: 100 rushes for 500
    // yards and 50 for 100 give 600 / 150 = 4.0, where the mean of 5.0 and 2.0 would be 3.5.
    case 0:
      set(4, ratio(T(3), T(2), "#0.0"));
      set(5, ratio(100 * (T(2) - static_cast<double>(s.NoGainRushes)), T(2), "##0.0"));
      break;
    case 1: set(7, ratio(T(6), T(4), "#0.0")); break;
    case 2:
      set(4, ratio(100 * T(2), T(3), "##0.0"));
      set(6, ratio(T(5), T(2), "##0.0"));
      set(12, ratio(100 * T(11), T(3), "##0.0"));
      set(14, ratio(100 * T(13), T(3), "##0.0"));
      set(16, Q(PasserRatingOfLine(T(3), T(2), T(5), T(13), T(11), false)));
      break;
    case 3: set(4, ratio(T(3), T(2), "#0.0")); break;
    case 4: set(5, ratio(T(4), T(2), "#0.0")); break;
    case 5:
      set(10, ratio(T(3) - 20 * T(5) - T(9), T(2), "#0.0"));
      set(11, ratio(T(3), T(2), "#0.0"));
      break;
    case 6: {
      set(4, ratio(100 * T(2), T(3), "##0.0"));
      set(7, ratio(100 * T(5), T(6), "##0.0"));
      // A ratio whose figures are missing stays empty.
      const auto guarded = [](bool ok, double num, double den) { return ok ? Q(num / den) : std::string(); };
      set(8, guarded(s.FieldGoalAttemptYards > 0 && T(6) > 0, static_cast<double>(s.FieldGoalAttemptYards), T(6)));
      set(9, guarded(s.FieldGoalMadeYards > 0 && T(5) > 0, static_cast<double>(s.FieldGoalMadeYards), T(5)));
      set(10, guarded(s.Attempted40s > 0, 100.0 * static_cast<double>(s.Made40s), static_cast<double>(s.Attempted40s)));
      set(11, guarded(s.Attempted50Plus > 0, 100.0 * static_cast<double>(s.Made50Plus),
                      static_cast<double>(s.Attempted50Plus)));
      // Kickoff ratios need the replay view; otherwise guarded returns an empty text, which clears
      // whatever the loop above wrote.
      const bool kickoffs = replay && T(15) > 0;
      set(17, guarded(kickoffs, static_cast<double>(s.KickoffStartTotal), T(15)));
      set(18, guarded(kickoffs && s.KickoffReturns > 0, static_cast<double>(s.KickoffReturnYards),
                      static_cast<double>(s.KickoffReturns)));
      break;
    }
    case 7: {
      const double plays = static_cast<double>(s.DefensivePlays);
      set(10, replay && T(9) > 0 && plays > 0 ? Format(100 * T(9) / plays, "###.0") : "");
      set(14, replay && T(12) > 0 ? Format(100 * T(13) / T(12), "###.0") : "");
      set(18, T(16) != 0 ? Q(T(17) / T(16)) : "");
      break;
    }
    // The loop above leaves a zero blank; touchdowns are written here even when the total is 0.
    case 8: set(4, TotalText(T(4))); break;
    case 10:
      if (T(2) > 0) {
        g.SetColWidth(4, 600);
        g.SetColWidth(6, 600);
        g.SetText(0, 4, "    Off");
        g.SetText(0, 6, "    Def");
        set(5, Q(T(4) / T(2)));
        set(7, Q(T(6) / T(2)));
      }
      break;
    default: break;
  }
}

// Scales the widths the grid has now, so it may run only once after each LayOutHistory; a second
// run would scale the columns again. An Att column 600 wide becomes 600 * 1.05 * 0.7 = 441.
void SetFinalWidths(PlayerWindowState& w, int i) {
  GridData& g = w.HistoryGrids[static_cast<std::size_t>(i)];
  double sum = 0;
  for (int c = 0; c < g.Cols(); ++c) {
    const std::string header = UCase(Trim(g.Text(0, c)));
    double factor = 1;
    if (header == "TD") {
      g.SetText(0, c, "  TD");
      factor = 0.9;
    } else if (header == "NO") {
      g.SetText(0, c, " No");
      factor = 0.8;
    } else if (header == "ATT") {
      g.SetText(0, c, "  Att");
      factor = 0.7;
    } else if (header == "YDS") {
      g.SetText(0, c, " Yds");
      factor = 0.65;
    } else if (header == "40+" || header == "50+") {
      factor = 1.1;
    }
    g.SetColWidth(c, static_cast<int>(RoundEven(std::max(0, g.ColWidth(c)) * 1.05 * factor)));
    sum += g.ColWidth(c);
  }
  w.Controls.At("HistoryGrid", i).Width = sum + 325;
}

// Whether a same-name rule drops a group of the shown player's name.
bool DroppedBySameName(const PlayerIdentity& id, const PlayerSeasonStats& real, const Group& g) {
  const std::string name = Trim(id.FullName);
  // The index search compares names in upper case; these rules need the trimmed name in the same
  // case, and a group that differs is kept.
  if (Trim(g.Id.FullName) != name) return false;
  for (const HistorySameName& e : PlayerHistorySameNames()) {
    if (e.FullName.empty() || Trim(e.FullName) != name) continue;
    // The first entry with this name decides and later ones are not reached. By rushing, a player
    // with 200 attempts loses groups with fewer than 10, and one with none loses groups with any.
    // By tackles, a group is dropped when one side has some and the other none.
    if (e.Kind == HistorySameName::Rule::RushAttempts)
      return (real.RushAttempts > 0 && g.Real.RushAttempts < 10) || (real.RushAttempts == 0 && g.Real.RushAttempts > 0);
    return (real.Tackles != 0 && g.Real.Tackles == 0) || (real.Tackles == 0 && g.Real.Tackles != 0);
  }
  return false;
}

}  // namespace

std::vector<HistorySameName>& PlayerHistorySameNames() {
  // Starts empty and is handed out by reference, so no same-name rule applies until a caller adds
  // entries to this one list.
  static std::vector<HistorySameName> names;
  return names;
}

std::string PlayerHistoryRatingText(int rating) { return rating > 10 ? "10+" : std::to_string(rating); }

// Only the trends e and c leave a mark: 7 with e reads 7+, with c it reads 7-, and any other trend
// gives a plain 7.
std::string PlayerHistoryDurabilityText(int durability, uint8_t trend) {
  return std::to_string(durability) + (trend == 'e' ? "+" : trend == 'c' ? "-" : "");
}

// Whole groups only: a remainder at the end of the file is cut off by the integer division, and an
// empty or negative length gives 0.
int64_t PlayerHistoryGroupCount(int64_t bytes) { return bytes <= 0 ? 0 : bytes / GroupBytes; }

std::string PlayerHistoryFilePath() {
  const int k = ProgramSettings.CurrentEncyclopedia;
  // An empty path stands for no usable encyclopedia; both the index and the season search test for
  // it.
  if (k < 1 || k > 50) return std::string();
  const std::string name = Trim(ProgramSettings.EncyclopediaNames[k]);
  // The name comes from the settings file: only a plain file name inside the folder is opened.
  if (name.empty() || name.find('\\') != std::string::npos || name.find('/') != std::string::npos ||
      name.find(':') != std::string::npos || name.find("..") != std::string::npos)
    return std::string();
  return SharedScreen.EncyclopediaFolder + "\\" + name;
}

void DisplayHistory() {
  PlayerWindowState& w = PlayerWindow;
  // The window's load selects the saved lists without filling the page.
  if (w.ListsLoading == 1) return;
  if (!CurrentPlayerValid()) return;
  const PlayerRef pl = CurrentPlayer();

  // 1. and 2.
  LayOutHistory(w);
  FormControl& zlist = w.Controls.At("EncyclopediaZlist");
  if (zlist.ListIndex != 0 && zlist.ListIndex != 1) zlist.ListIndex = 0;
  const int set = zlist.ListIndex == 1 ? ReplayStatSet : RealStatSet;
  const bool replay = set == ReplayStatSet;

  // 3. to 5.
  BusyPointerScope busy;
  HistorySums sums;
  if (w.EncyclopediaIndexLoaded != 1) BuildEncyclopediaIndex(w);
  // Built exactly as the index entries are, upper case and padded to 20, or no name would match.
  const std::string key = UCase(PadField(pl.Id.FullName, 20));
  const int ownSeason = pl.Real.SeasonYearOffset + 1850;
  const int ownBirth = ownSeason - pl.Id.Age;
  const bool previousOnly = ProgramSettings.PlayerWindowHistorySeasons == 1;
  struct SeasonRow {
    int Year = 0;
    SeasonCells Cells;
  };
  std::vector<SeasonRow> rows;
  const std::string path = PlayerHistoryFilePath();
  for (int g = 1; g <= w.EncyclopediaIndexCount; ++g) {
    const std::size_t k = static_cast<std::size_t>(g - 1);
    if (w.EncyclopediaIndexNames[k].empty() || w.EncyclopediaIndexNames[k] != key) continue;
    const int birth = w.EncyclopediaIndexBirthYears[k];
    // A birth year below 1900 counts as unknown and passes. Otherwise 3 years either way are
    // allowed: for 1958 the years 1955 to 1961 match.
    if (!(birth < 1900 || std::abs(birth - ownBirth) <= 3)) continue;
    Group group;
    {
      RecordFile file(path, PlayerRecordLength);
      // The index may date from an earlier display, so the file's present length is checked again
      // before group g is read.
      if (path.empty() || PlayerHistoryGroupCount(file.LengthBytes()) < g) continue;
      ReadGroup(file, g, group);
    }
    if (DroppedBySameName(pl.Id, pl.Real, group)) continue;
    const int season = group.Season();
    if (previousOnly) {
      if (season > ownSeason) continue;
      // Stricter than the index test: with both ages known, the birth years may differ by 1 at
      // most.
      if (pl.Id.Age != 0 && group.Id.Age != 0 && std::abs((season - group.Id.Age) - ownBirth) >= 2) continue;
    }
    const PlayerSeasonStats& line = replay ? group.Replay : group.Real;
    if (line.Games == 0) continue;
    // His own season is appended later from the statistics page and would otherwise appear twice.
    if (season == ownSeason) continue;
    if (group.Real.SeasonYearOffset + 1850 < FirstListedSeason) continue;
    SeasonRow row;
    row.Year = season;
    // FillSeasonCells drops columns beyond these sizes, so the cells take the column counts of the
    // grids just laid out.
    for (int i = 0; i < HistoryGridCount; ++i)
      row.Cells[static_cast<std::size_t>(i)].assign(static_cast<std::size_t>(w.HistoryGrids[static_cast<std::size_t>(i)].Cols()), "");
    for (int i = 0; i < HistoryGridCount; ++i) {
      if (!IsSeasonGrid(i)) continue;
      row.Cells[static_cast<std::size_t>(i)][0] = std::to_string(season) + " ";
      row.Cells[static_cast<std::size_t>(i)][1] = group.Ratings.TeamAbbreviation;
    }
    FillSeasonCells(row.Cells, line, group.Traits, replay);
    FillRatingCells(row.Cells[HistoryRatingsGrid], group.Ratings, group.Traits);
    AddToSums(sums, line, group.Traits, replay, false);
    rows.push_back(std::move(row));
  }
  // The sort is stable, so two records of the same year keep the order of the file.
  std::stable_sort(rows.begin(), rows.end(), [](const SeasonRow& a, const SeasonRow& b) { return a.Year < b.Year; });
  for (const SeasonRow& row : rows) {
    for (int i = 0; i < HistoryGridCount; ++i) {
      if (i == 9) continue;
      GridData& g = w.HistoryGrids[static_cast<std::size_t>(i)];
      // Each season adds a row to every grid filled here, blank where he did nothing, so row r
      // means the same season in all of them. The year labels of the ratings grid rely on it.
      const int r = g.Rows();
      g.SetRows(r + 1);
      const std::vector<std::string>& cells = row.Cells[static_cast<std::size_t>(i)];
      for (int c = 0; c < g.Cols() && c < static_cast<int>(cells.size()); ++c) g.SetText(r, c, cells[static_cast<std::size_t>(c)]);
    }
  }

  // 6.
  w.Controls.At("HistoryLabel").Caption = "Records Found: " + std::to_string(rows.size());

  // 7. The season he is based on, as the statistics page shows it.
  const int team = pl.Id.TeamNumber;
  const std::string abbreviation =
      team >= 1 && team <= MaxTeamNumber ? Trim(League.LeagueTeams[team].Abbreviation) : std::string("FA");
  const FormControl& statTab = w.Controls.At("STATtab");
  for (int i = 0; i < HistoryGridCount; ++i) {
    if (!IsSeasonGrid(i)) continue;
    GridData& g = w.HistoryGrids[static_cast<std::size_t>(i)];
    const GridData& sg = w.StatGrids.Grids[static_cast<std::size_t>(i)];
    const int r = g.Rows();
    g.SetRows(r + 1);
    g.SetText(r, 0, std::to_string(ownSeason) + " ");
    g.SetText(r, 1, abbreviation);
    // The value of set doubles as the row number in the statistics grids. Column c moves to c + 1
    // past the team column, and a grid without that row leaves the cells blank.
    if (set < sg.Rows())
      for (int c = 1; c < sg.Cols() && c + 1 < g.Cols(); ++c) g.SetText(r, c + 1, sg.Text(set, c));
    if (i <= 8) g.SetColWidth(0, static_cast<int>(RoundEven(0.06 * statTab.Width)));
  }
  {
    GridData& g = w.HistoryGrids[HistoryRatingsGrid];
    const int r = g.Rows();
    g.SetRows(r + 1);
    std::vector<std::string> cells(14);
    FillRatingCells(cells, pl.Ratings, pl.Traits);
    for (int c = 0; c < 14; ++c) g.SetText(r, c, cells[static_cast<std::size_t>(c)]);
    // The season years of the rushing grid label the ratings rows.
    const GridData& rushing = w.HistoryGrids[RushingGrid];
    // Rows match one to one because both grids received the same seasons in the same order; the
    // totals rows are added only later.
    for (int k = 1; k < g.Rows() && k < rushing.Rows(); ++k) g.SetText(k, 0, rushing.Text(k, 0));
  }
  // Must come before the totals, so that the ratios drawn from the sums include his own season as
  // the column sums do.
  AddToSums(sums, replay ? pl.Replay : pl.Real, pl.Traits, replay, true);

  // 8. and 9.
  for (int i = 0; i < HistoryGridCount; ++i) {
    if (!IsSeasonGrid(i)) continue;
    // Widths come second because the totals of the games grid can set two columns to 600, which
    // the scaling then turns into 630.
    AddTotalsRow(w, i, sums, replay);
    SetFinalWidths(w, i);
  }
  for (auto [right, left, gap] : {std::tuple{1, 0, 75.0}, {4, 3, 50.0}, {10, 8, 50.0}}) {
    // The left edges set by the layout no longer fit, since the widths have just changed.
    const FormControl& l = w.Controls.At("HistoryGrid", left);
    w.Controls.At("HistoryGrid", right).Left = l.Left + l.Width + gap;
  }
}

}  // namespace gv
