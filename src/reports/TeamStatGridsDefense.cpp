// The defence and special views of the team reports' statistics grids: each section a grid
// of fixed-pitch lines (title, one player a row) with its totals line in a grid below it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/TeamReports.h"
#include "stats/TeamStatTables.h"

namespace gv::teamreports {

namespace {

// Every helper here works on shared state: the window through W(), the player data through League.
// Nothing is passed along, so the current team slot, team number and stat set must be right before
// a section is composed.
TeamReportsState& W() { return TeamReportsWindow; }
const FormControl& Picture() { return W().Form.At("StatPicture"); }

std::string Pic(double value, const char* picture, int w) { return Wide(Format(value, picture), w); }
// A zero divisor gives 0, so a totals line over an empty list prints an average of 0.0 instead of
// dividing by zero.
double Ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }
// Made x 100 / attempted, half up to one decimal; 0 when none attempted.
double RoundedPercent(double made, double attempted) {
  // 2 of 3 is 66.67 percent; times 10 plus 0.5 is 667.17, floored to 667, so 66.7 comes back.
  return attempted == 0 ? 0.0 : std::floor(made * 100 / attempted * 10 + 0.5) / 10;
}
std::string Name(int p, int width) { return PadField(League.PlayerShortNames[League.CurrentTeamSlot][p], width); }
// Which figures come back depends on CurrentStatSet and CurrentTeamSlot at the moment of the call,
// so changing either halfway through a section would mix two sets or teams.
const PlayerSeasonStats& Line(int p) {
  const LeagueState& L = League;
  return L.SlotPlayerStats[L.CurrentStatSet][L.CurrentTeamSlot][p];
}
const PlayerExtraStats& Extra(int p) {
  const LeagueState& L = League;
  return L.SlotPlayerExtraStats[L.CurrentStatSet][L.CurrentTeamSlot][p];
}
// The scans over all roster slots need this test: a slot whose player carries another team number
// is passed over, whatever figures it holds.
bool OfTeam(int p) {
  return League.SlotPlayerIds[League.CurrentTeamSlot][p].TeamNumber == League.CurrentTeamNumber;
}
// The element of a season/game pair the set reads: the season for Replay, the game for set 3.
int PairElement() { return League.CurrentStatSet == 3 ? 1 : 0; }

// Keeps the roster slot behind row k of a grid, so that a row can be traced back to its player.
// Row numbers outside 1 to RosterSize are dropped rather than written past the table.
void RecordRow(int k, int grid, int p) {
  if (k >= 1 && k <= RosterSize) W().StatGridRowPlayer[k][grid] = static_cast<uint8_t>(p);
}

// A one-value section: name, value; the totals line sums the listed values.
std::vector<std::string> OneValueLines(int grid, const char* title, const SectionList& list, int count,
                                       const std::function<int(const PlayerSeasonStats&)>& value) {
  std::vector<std::string> lines{title};
  long long sum = 0;
  // The section lists count from 1. The clamp keeps a stored count that is negative or above
  // RosterSize from running outside the list.
  for (int k = 1; k <= std::clamp(count, 0, RosterSize); ++k) {
    const int p = list[k];
    RecordRow(k, grid, p);
    const int v = value(Line(p));
    sum += v;
    lines.push_back(Name(p, 12) + " " + CutWidth(v, 3));
  }
  // Twelve blanks and a width of 4 end in the same column as name 12, blank and width 3, so the
  // total stands under the values with room for one more digit.
  lines.push_back(Space(12) + CutWidth(sum, 4));
  return lines;
}

// Players of the team by a value from 199 (or `top`) down to 1, equal values in slot order.
std::vector<int> ByValueDown(int top, const std::function<int(int)>& value) {
  std::vector<int> players;
  // Slots 1, 2 and 3 holding 3, 5 and 3 come out as 2, 1, 3. A player with 0, or with more than
  // `top`, is never reached, and a `top` of 0 gives an empty list.
  for (int v = top; v >= 1; --v)
    for (int p = 1; p <= RosterSize; ++p)
      if (OfTeam(p) && value(p) == v) players.push_back(p);
  return players;
}

}  // namespace

// Shows eight sections in two rows of four. The players and their order come from the section
// lists in TeamStats, which must already be filled for the same team and stat set; only the
// figures are looked up here.
void TeamreportsStatsDisplayDefense() {
  TeamReportsState& w = W();
  LeagueState& L = League;
  // Set 4 is swapped for the replay set before any line is read, since Line() goes by
  // CurrentStatSet. The change is made in League itself and stays after the method returns.
  if (L.CurrentStatSet == 4) L.CurrentStatSet = ReplayStatSet;
  const TeamStatsState& t = TeamStats;
  const double pw = Picture().Width, ph = Picture().Height;

  struct Section {
    const char* title;
    const SectionList* list;
    int count;
    std::function<int(const PlayerSeasonStats&)> value;
  };
  // The place in the table decides the grid: entry i - 1 goes to grid i. The empty fourth entry
  // only holds the place for grid 4; sent through OneValueLines it would dereference a null list,
  // so the branch for i == 4 must stay.
  const Section sections[] = {
      {"Tackles", &t.TackleSectionSlots, t.TackleListCount, [](const PlayerSeasonStats& l) { return l.Tackles; }},
      {"Sacks", &t.SackSectionSlots, t.SackSectionCount, [](const PlayerSeasonStats& l) { return l.Sacks; }},
      {"Stuffs", &t.StuffSectionSlots, t.StuffSectionCount, [](const PlayerSeasonStats& l) { return l.Stuffs; }},
      {nullptr, nullptr, 0, nullptr},  // interceptions, below
      {"Hurries", &t.HurrySectionSlots, t.HurrySectionCount, [](const PlayerSeasonStats& l) { return l.Hurries; }},
      {"Forced Fumbles", &t.ForcedFumbleSectionSlots, t.ForcedFumbleSectionCount,
       [](const PlayerSeasonStats& l) { return l.ForcedFumbles; }},
      {"Fumble Recoveries", &t.FumbleRecoverySectionSlots, t.FumbleRecoverySectionCount,
       [](const PlayerSeasonStats& l) { return l.FumblesRecovered; }},
      {"Deflections", &t.DeflectionSectionSlots, t.DeflectionSectionCount,
       [](const PlayerSeasonStats& l) { return l.PassesDeflected; }},
  };
  w.StatGrid[1].Grid.SetCols(1);
  for (int i = 1; i <= 8; ++i) {
    w.StatGridIndex = i;
    const bool firstRow = i <= 4;
    const int shown = firstRow ? 15 : 11;
    const double width = i == 4 ? 0.32 * pw : 0.17 * pw;
    double left = 0.005 * pw, top = firstRow ? 0.01 * ph : 0.48 * ph;
    // Grids 1 and 5 start a row. Each of the others is placed from the position its left neighbour
    // holds by now, so the loop must run upwards and ShowSection must be done with grid i - 1
    // first.
    if (i != 1 && i != 5) {
      const StatGridView& before = w.StatGrid[i - 1];
      left = before.Left + before.Width + 0.015 * pw;
      top = before.Top;
    }
    std::vector<std::string> lines;
    // Interceptions need five figures a player, so this section composes its own lines; the other
    // seven have one value each and share OneValueLines.
    if (i == 4) {
      lines.push_back("Interceptions No  Yds   Avg  Lg TD");
      long long no = 0, yards = 0, longest = 0, td = 0;
      for (int k = 1; k <= std::clamp<int>(t.InterceptionSectionCount, 0, RosterSize); ++k) {
        const int p = t.InterceptionSectionSlots[k];
        RecordRow(k, 4, p);
        const PlayerSeasonStats& l = Line(p);
        no += l.Interceptions;
        yards += l.InterceptionYards;
        // The longest return is the one figure of the totals line that is a maximum and not a sum.
        longest = std::max<long long>(longest, l.InterceptionLong);
        td += l.InterceptionTouchdowns;
        // Five blanks put before the average and the last five characters kept make it
        // right-aligned: 39 yards on 6 interceptions give "6.5", printed as "  6.5".
        lines.push_back(Name(p, 13) + " " + CutWidth(l.Interceptions, 2) + " " + CutWidth(l.InterceptionYards, 4) + " " +
                        Right(Space(5) + Format(Ratio(l.InterceptionYards, l.Interceptions), "##0.0"), 5) + " " +
                        CutWidth(l.InterceptionLong, 3) + " " + CutWidth(l.InterceptionTouchdowns, 2));
      }
      // The team average is total yards over total interceptions, not the mean of the players'
      // averages: 1 for 30 and 3 for 10 make 40 / 4 = 10.0.
      lines.push_back(Space(13) + CutWidth(no, 3) + " " + CutWidth(yards, 4) + " " +
                      Right(Space(5) + Format(Ratio(static_cast<double>(yards), static_cast<double>(no)), "##0.0"), 5) +
                      " " + CutWidth(longest, 3) + " " + CutWidth(td, 2));
    } else {
      const Section& s = sections[i - 1];
      lines = OneValueLines(i, s.title, *s.list, s.count, s.value);
    }
    ShowSection(i, lines, shown, left, top, width);
  }
}

// Shows up to ten grids. Kick returns, punt returns, kicking and punting are composed first,
// because the later grids are placed from their positions; a section moved ahead of the one it is
// placed from would read a position not yet set.
void TeamReportsStatsDisplaySpecial() {
  TeamReportsState& w = W();
  const LeagueState& L = League;
  const TeamStatsState& t = TeamStats;
  const double pw = Picture().Width, ph = Picture().Height, rh = StatRowHeight();
  const int slot = L.CurrentTeamSlot;
  w.StatGrid[1].Grid.SetCols(1);

  // Kick returns.
  w.StatGridIndex = 1;
  {
    std::vector<std::string> lines{"Kick Returns No   Yds   Avg  Lg TD"};
    long long no = 0, yards = 0, longest = 0, td = 0;
    for (int k = 1; k <= std::clamp<int>(t.KickReturnSectionCount, 0, RosterSize); ++k) {
      const int p = t.KickReturnSectionSlots[k];
      RecordRow(k, 1, p);
      const PlayerSeasonStats& l = Line(p);
      no += l.KickReturns;
      yards += l.KickReturnYards;
      longest = std::max<long long>(longest, l.KickReturnLong);
      td += l.KickReturnTouchdowns;
      lines.push_back(Name(p, 12) + " " + CutWidth(l.KickReturns, 3) + " " + CutWidth(l.KickReturnYards, 4) + " " +
                      Right(Space(5) + Format(Ratio(l.KickReturnYards, l.KickReturns), "##0.0"), 5) +
                      " " + CutWidth(l.KickReturnLong, 3) + " " + CutWidth(l.KickReturnTouchdowns, 2));
    }
    lines.push_back(Space(12) + CutWidth(no, 3) + "  " + CutWidth(yards, 4) + " " +
                    Right(Space(5) + Format(Ratio(static_cast<double>(yards), static_cast<double>(no)), "##0.0"), 5) +
                    " " + CutWidth(longest, 3) + " " + CutWidth(td, 2));
    ShowSection(1, lines, 7, 0.005 * pw, 0.01 * ph, 0.32 * pw);
  }
  // This reference is read only after ShowSection(1), as the punt return and kicking grids take
  // their place from it. The same holds for `punts`, `kicking` and `punting` below.
  const StatGridView& kick = w.StatGrid[1];

  // Punt returns.
  w.StatGridIndex = 2;
  {
    std::vector<std::string> lines{"Punt Returns  No FC  Yds   Avg  Lg TD"};
    long long no = 0, fc = 0, yards = 0, longest = 0, td = 0;
    for (int k = 1; k <= std::clamp<int>(t.PuntReturnSectionCount, 0, RosterSize); ++k) {
      const int p = t.PuntReturnSectionSlots[k];
      RecordRow(k, 2, p);
      const PlayerSeasonStats& l = Line(p);
      no += l.PuntReturns;
      fc += l.FairCatches;
      yards += l.PuntReturnYards;
      longest = std::max<long long>(longest, l.PuntReturnLong);
      td += l.PuntReturnTouchdowns;
      // Fair catches have a column of their own but do not enter the average, which is yards over
      // returns.
      lines.push_back(Name(p, 12) + " " + CutWidth(l.PuntReturns, 3) + " " + CutWidth(l.FairCatches, 2) + " " +
                      CutWidth(l.PuntReturnYards, 4) + " " +
                      Right(Space(5) + Format(Ratio(l.PuntReturnYards, l.PuntReturns), "##0.0"), 5) + " " +
                      CutWidth(l.PuntReturnLong, 3) + " " + CutWidth(l.PuntReturnTouchdowns, 2));
    }
    lines.push_back(Space(13) + CutWidth(no, 3) + CutWidth(fc, 3) + " " + CutWidth(yards, 4) + " " +
                    Right(Space(5) + Format(Ratio(static_cast<double>(yards), static_cast<double>(no)), "##0.0"), 5) +
                    " " + CutWidth(longest, 3) + " " + CutWidth(td, 2));
    ShowSection(2, lines, 7, kick.Left + kick.Width + 0.01 * pw, 0.01 * ph, 0.34 * pw);
  }
  const StatGridView& punts = w.StatGrid[2];

  // Kicking: every kicker of the team in slot order; no totals.
  w.StatGridIndex = 3;
  {
    std::vector<std::string> lines{
        "Kicking      XPM XPA   XP%  FGM FGA   FG%  Ave/A Ave/G    40+   50+   Lg   Pts"};
    int k = 0;
    for (int p = 1; p <= RosterSize; ++p) {
      if (!OfTeam(p)) continue;
      const PlayerSeasonStats& l = Line(p);
      const int tries = l.ExtraPointsAttempted + l.FieldGoalsAttempted;
      // In set 3, the single game, a line with more than 20 tries is left out: 20 is still listed,
      // 21 is not. The other sets have no such limit.
      if (tries == 0 || (L.CurrentStatSet == 3 && tries > 20)) continue;
      // The row number goes up only after the tests above, so players passed over leave no gap
      // between the rows and the lines.
      RecordRow(++k, 3, p);
      const PlayerTraits& traits = L.SlotPlayerTraits[slot][p];
      // PairElement has no element for the real set and would answer with the season one, dividing
      // yards of one set by counts of another. Both average lengths are therefore 0 for it.
      const bool real = L.CurrentStatSet == RealStatSet;
      const double attemptLength = real ? 0.0 : Ratio(traits.FieldGoalAttemptYards[PairElement()], l.FieldGoalsAttempted);
      const double madeLength = real ? 0.0 : Ratio(traits.FieldGoalMadeYards[PairElement()], l.FieldGoalsMade);
      // The 40+ and 50+ columns are percentages, 0.0 when nothing was tried from there. Points are
      // worked out here: 2 extra points and 3 field goals make 2 + 3 x 3 = 11.
      lines.push_back(Name(p, 12) + " " + CutWidth(l.ExtraPointsMade, 3) + " " + CutWidth(l.ExtraPointsAttempted, 3) +
                      " " + Pic(RoundedPercent(l.ExtraPointsMade, l.ExtraPointsAttempted), "##0.0", 5) + "  " +
                      CutWidth(l.FieldGoalsMade, 3) + " " + CutWidth(l.FieldGoalsAttempted, 3) + " " +
                      Pic(RoundedPercent(l.FieldGoalsMade, l.FieldGoalsAttempted), "##0.0", 5) + "   " +
                      Format(attemptLength, "##0.0") + " " + Pic(madeLength, "##0.0", 5) + "  " +
                      Pic(RoundedPercent(l.FieldGoalsMade40s, l.FieldGoalsAttempted40s), "##0.0", 5) + " " +
                      Pic(RoundedPercent(l.FieldGoalsMade50Plus, l.FieldGoalsAttempted50Plus), "##0.0", 5) + "  " +
                      CutWidth(l.FieldGoalLong, 3) + "  " + CutWidth(l.ExtraPointsMade + 3 * l.FieldGoalsMade, 4));
    }
    // The closing false goes with the sections that have no totals line; kicking, punting and the
    // snaps pass it.
    ShowSection(3, lines, 4, 0.005 * pw, kick.Top + 9.5 * rh, 0.67 * pw, false);
  }
  const StatGridView& kicking = w.StatGrid[3];

  // Punting: every punter of the team in slot order; no totals.
  w.StatGridIndex = 4;
  {
    std::vector<std::string> lines{std::string("Punting      ") + " No   Yds  Lg TB BK 20   Ret  Yds    Net   Gross"};
    int k = 0;
    for (int p = 1; p <= RosterSize; ++p) {
      if (!OfTeam(p)) continue;
      const PlayerSeasonStats& l = Line(p);
      // Besides leaving out players who never punted, this keeps the two divisions by Punts below
      // from dividing by zero.
      if (l.Punts == 0) continue;
      RecordRow(++k, 4, p);
      // Net takes the return yards and 20 yards a touchback off the distance: 5 punts for 220
      // yards with 30 returned and 1 touchback give (220 - 30 - 20) / 5 = 34.0, against a gross of
      // 44.0.
      const double net = std::floor((l.PuntYards - l.PuntReturnYardsAllowed - 20.0 * l.PuntTouchbacks) / l.Punts * 10 + 0.5) / 10;
      // Without the cast this could be a whole-number division: 223 yards on 5 punts would give 44
      // and not 44.6.
      const double gross = std::floor(static_cast<double>(l.PuntYards) / l.Punts * 10 + 0.5) / 10;
      lines.push_back(Name(p, 12) + " " + CutWidth(l.Punts, 3) + "  " + CutWidth(l.PuntYards, 4) + "  " +
                      CutWidth(l.PuntLong, 2) + " " + CutWidth(l.PuntTouchbacks, 2) + " " + CutWidth(l.PuntsBlocked, 2) +
                      " " + CutWidth(l.PuntsInside20, 2) + "   " + CutWidth(l.PuntReturnsAllowed, 3) + " " +
                      CutWidth(l.PuntReturnYardsAllowed, 4) + "  " + Pic(net, "#0.0", 5) + "   " + Pic(gross, "#0.0", 5));
    }
    ShowSection(4, lines, 5, 0.005 * pw, kicking.Top + 4.5 * rh, 0.55 * pw, false);
  }
  const StatGridView& punting = w.StatGrid[4];
  // For the real set the method ends here: grids 5 to 10 are not touched and StatGridIndex stays
  // at 4.
  if (L.CurrentStatSet == RealStatSet) return;

  // Blocking and penalties, largest value first; values above 199 are not listed.
  struct Count {
    const char* title;
    std::function<int(int)> value;
  };
  const Count counts[] = {
      {"Big Holes", [](int p) { return Extra(p).BigHoles; }},
      {"Bad Runs", [](int p) { return Extra(p).BadRuns; }},
      {"Sacks Allowed", [](int p) { return Extra(p).SacksAllowed; }},
  };
  for (int i = 5; i <= 7; ++i) {
    w.StatGridIndex = i;
    const Count& c = counts[i - 5];
    std::vector<std::string> lines{c.title};
    long long sum = 0;
    int k = 0;
    // The list holds only players with 1 to 199, and the sum runs over that list, so the total
    // always agrees with the rows above it.
    for (int p : ByValueDown(199, c.value)) {
      RecordRow(++k, i, p);
      sum += c.value(p);
      lines.push_back(Name(p, 12) + " " + CutWidth(c.value(p), 3));
    }
    lines.push_back(Space(15) + CutWidth(sum, 4));
    double left = 0.005 * pw, top = punting.Top + 4.5 * rh;
    // Grid 5 starts below punting; 6 and 7 continue to the right of the grid before them.
    if (i > 5) {
      left = w.StatGrid[i - 1].Left + w.StatGrid[i - 1].Width + 0.01 * pw;
      top = w.StatGrid[i - 1].Top;
    }
    ShowSection(i, lines, 10, left, top, 0.16 * pw);
  }
  w.StatGridIndex = 8;
  {
    std::vector<std::string> lines{"Penalties"};
    long long count = 0, yards = 0;
    int k = 0;
    // Order and listing go by the number of penalties alone. The yards follow the dash without
    // padding, so 5 penalties for 40 yards end in "5-40".
    for (int p : ByValueDown(199, [](int q) { return Extra(q).Penalties; })) {
      RecordRow(++k, 8, p);
      count += Extra(p).Penalties;
      yards += Extra(p).PenaltyYards;
      lines.push_back(Name(p, 10) + " " + CutWidth(Extra(p).Penalties, 3) + "-" + std::to_string(Extra(p).PenaltyYards));
    }
    lines.push_back(Space(11) + CutWidth(count, 4) + "-" + std::to_string(yards));
    // Penalties stand in the top row, to the right of the punt returns, and not beside grids 5 to
    // 7.
    ShowSection(8, lines, 10, punts.Left + punts.Width + 0.01 * pw, punts.Top, 0.18 * pw);
  }

  // Snaps on offence and defence, most first; no totals.
  for (int i = 9; i <= 10; ++i) {
    w.StatGridIndex = i;
    const bool offense = i == 9;
    auto snaps = [&](int p) {
      const PlayerTraits& traits = L.SlotPlayerTraits[slot][p];
      return static_cast<int>(offense ? traits.PlaysOnOffense[PairElement()] : traits.PlaysOnDefense[PairElement()]);
    };
    // Snap counts get no fixed limit of 199. The highest count on the team is found first and used
    // as the start of the countdown, so nobody with a snap is missed; if it is 0, only the title
    // is shown.
    int most = 0;
    for (int p = 1; p <= RosterSize; ++p)
      if (OfTeam(p)) most = std::max(most, snaps(p));
    std::vector<std::string> lines{offense ? "Snaps-Offense" : "Snaps-Defense"};
    int k = 0;
    for (int p : ByValueDown(most, snaps)) {
      RecordRow(++k, i, p);
      const PlayerIdentity& id = L.SlotPlayerIds[slot][p];
      lines.push_back(PadField(offense ? id.OffensePosition : id.DefensePosition, 5) + " " + Name(p, 11) + " " +
                      CutWidth(snaps(p), 4));
    }
    // Defence stands beside offence, so grid 9 has to be shown before this is worked out for grid
    // 10.
    const double left = offense ? punting.Left + punting.Width + 0.01 * pw
                                : w.StatGrid[9].Left + w.StatGrid[9].Width + 0.002 * pw;
    ShowSection(i, lines, 20, left, punting.Top, 0.21 * pw, false);
  }
}

}  // namespace gv::teamreports
