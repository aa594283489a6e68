// The offensive views of the roster grid: Off, QB, the three skill-position tabs (Skill, RB,
// WR/TE) and OL, with their rows, sort keys, passer rating and fumble percentage.
#include <algorithm>

#include "engine/lineups/GameDayRoster.h"
#include "engine/GameState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupHelpers.h"
#include "roster/RosterTabs.h"

namespace gv {

using namespace lineup;

namespace {

using namespace rostercell;

// Hands the season passing totals to RosterPasserRating and picks the college formula when the
// trimmed team type is exactly "C". Both callers ask for it only after checking that the player
// has pass attempts.
double Rating(const RosterRowContext& row) {
  const PlayerSeasonStats& st = *row.Stats;
  return RosterPasserRating(st.PassAttempts, st.PassCompletions, st.PassYards, st.PassTouchdowns,
                            st.PassInterceptions, Trim(League.SlotTeam[row.Slot].TeamType) == "C");
}

// Two zeros give an empty cell, but a single zero still prints. Ratings of 12 and 0 read "10+/0"
// when tenPlus is set and "12/0" when it is not.
std::string Blocking(int run, int pass, bool tenPlus) {
  if (run == 0 && pass == 0) return "";
  return tenPlus ? TenPlus(run) + "/" + TenPlus(pass) : N(run) + "/" + N(pass);
}

// The lineup slot (1..11) the player holds in the formation the starters are taken from;
// 0 when the starters are not marked or he does not start.
int StarterSlot(const RosterRowContext& row) {
  if (ProgramSettings.RosterStarterMark == 0) return 0;
  // Formation 1 stands unless a game is under way and the row's team has the ball; then the
  // formation now on the field decides, so the marks follow the play.
  int formation = 1;
  if (InGame() && UnderWay() && IsOneOf(Game.PlayboxState, {"OFFENSE", "DEFENSE"}) && Game.OffenseSide == row.Slot)
    formation = Game.OffenseFormation;
  // The formation can come from the game state, so it is checked before it indexes the lineup
  // table.
  if (formation < 1 || formation > OffenseFormationCount) return 0;
  for (int k = 1; k <= LineupSlotCount; ++k)
    if (League.OffenseLineups[row.Slot][formation][k] == row.Player) return k;
  return 0;
}

// ---- Off ----

bool FillOffense(const RosterRowContext& row, RosterViewRow& out) {
  const std::string pos = row.OffensePosition;
  if (pos.empty()) return false;
  const PlayerSeasonStats& st = *row.Stats;
  const PlayerRatings& r = Ratings(row.Slot, row.Player);
  const PlayerTraits& t = Traits(row.Slot, row.Player);
  const int blocking = r.RunBlocking + r.PassBlocking;
  const std::string u = UCase(pos);
  long long key = blocking + 1000;
  // Position bases lie 1000 apart and the usage count or blocking sum orders players within a
  // position, which holds while that figure stays below 1000. An RB with 150 carries gets 10150
  // and a WR with 80 catches 8080. A position not named here keeps the base of 1000 set above.
  if (u == "QB") key = st.PassAttempts + 12000;
  else if (IsOneOf(u, {"QB-RB", "QB-WR"})) key = st.PassAttempts + 11000;
  else if (u == "RB") key = st.RushAttempts + 10000;
  else if (u == "RB-WR") key = st.RushAttempts + 9000;
  else if (u == "WR") key = st.Receptions + 8000;
  else if (u == "TE-WR") key = st.Receptions + 7000;
  else if (u == "TE") key = st.Receptions + 6000;
  else if (u == "HB") key = st.Receptions + 5000;
  else if (u == "G") key = blocking + 4000;
  else if (u == "C") key = blocking + 3000;
  else if (u == "T") key = blocking + 2000;
  // A starter outranks the position bands. Slot 1 adds 1,100,000 and slot 11 adds 100,000, still
  // more than a non-starting QB's 12000 plus attempts, so starters sort among themselves by lineup
  // slot.
  if (const int k = StarterSlot(row); k > 0) key += 100000LL * (12 - k);
  out.Key = key;
  out.Position = pos;
  auto& c = out.Cells;
  c[6] = NonZero(st.Games);
  // Without a pass attempt the passing cells are left as they came, so the row shows no line of
  // zero percentages.
  if (st.PassAttempts > 0) {
    const double a = st.PassAttempts;
    c[8] = N(st.PassAttempts);
    c[9] = Ratio(st.PassCompletions, a, "##0.0", 100);
    c[10] = Ratio(st.PassTouchdowns, a, "##0.0", 100);
    c[11] = Ratio(st.PassInterceptions, a, "##0.0", 100);
    // Yards per completion divides by completions, which can be 0 here although attempts are not;
    // Ratio then formats 0.
    c[12] = Ratio(st.PassYards, st.PassCompletions, "#0.0");
    c[13] = Format(Rating(row), "##0.0");
  }
  if (st.RushAttempts > 0) {
    c[15] = N(st.RushAttempts);
    c[16] = Ratio(st.RushYards, st.RushAttempts, "#0.0");
    c[17] = N(st.RushLong);
    c[18] = N(t.ShortYardage);
    c[19] = N(t.Breakaway);
  }
  if (st.Receptions != 0) {
    c[21] = N(st.Receptions);
    c[22] = Ratio(st.ReceivingYards, st.Receptions, "#0.0");
    c[23] = N(st.ReceivingLong);
    c[24] = TenPlus(r.ReceivingRating);
  }
  c[26] = Blocking(r.RunBlocking, r.PassBlocking, true);
  // Fumbles are measured against touches, not carries: 3 fumbles on 150 touches give 2.0. With no
  // touches the cell is left alone.
  if (const int touches = RosterTouches(st); touches > 0) c[27] = Ratio(st.Fumbles, touches, "#0.0", 100);
  c[28] = Durability(row);
  c[29] = Salary(row);
  // This has to run after the cells are filled, because it overwrites them. Games in cell 6, the
  // position and the sort key remain.
  if (row.HideRealStats)
    for (std::size_t i = 7; i < c.size(); ++i) c[i] = " ";
  return true;
}

// ---- QB ----

bool FillQuarterback(const RosterRowContext& row, RosterViewRow& out) {
  const std::string pos = row.OffensePosition;
  if (!IsOneOf(UCase(pos), {"QB", "QB-RB", "QB-WR"})) return false;
  const PlayerSeasonStats& st = *row.Stats;
  const PlayerTraits& t = Traits(row.Slot, row.Player);
  // This view holds only passers, so plain attempts are enough for the key and no position base is
  // added.
  out.Key = st.PassAttempts;
  out.Position = pos;
  auto& c = out.Cells;
  c[6] = NonZero(st.Games);
  if (st.PassAttempts > 0) {
    const double a = st.PassAttempts;
    const int cmp = st.PassCompletions;
    c[7] = N(cmp);
    c[8] = N(st.PassAttempts);
    c[9] = Ratio(cmp, a, "##0.0", 100);
    c[10] = N(st.PassYards);
    // The divisor is a double, so the average keeps its fraction. A passer with no completion
    // shows zero here whatever his yards.
    c[11] = Format(cmp == 0 ? 0 : st.PassYards / a, "#0.0");
    c[12] = Ratio(st.PassYards, cmp, "#0.0");
    c[13] = N(st.PassLong);
    c[14] = N(st.PassTouchdowns);
    c[15] = Ratio(st.PassTouchdowns, a, "##0.0", 100);
    c[16] = N(st.PassInterceptions);
    c[17] = Ratio(st.PassInterceptions, a, "##0.0", 100);
    c[18] = N(st.TimesSacked);
    // Sacks are not counted in pass attempts, so the base is both together: 3 sacks and 97
    // attempts give 3.0.
    c[19] = Ratio(st.TimesSacked, st.TimesSacked + a, "##0.0", 100);
    c[20] = Format(Rating(row), "##0.0");
  }
  // Rushing stands outside the attempts check, so a quarterback who has not thrown still shows his
  // runs; Ratio covers zero carries.
  c[21] = N(st.RushAttempts);
  c[22] = N(st.RushYards);
  c[23] = Ratio(st.RushYards, st.RushAttempts, "##0.0");
  c[24] = NonZero(st.Fumbles);
  c[25] = N(t.QbAudible);
  c[26] = N(t.QbPressure);
  c[27] = row.HideRealStats ? "" : Durability(row);
  c[28] = row.HideRealStats ? "" : Salary(row);
  return true;
}

// ---- Skill, RB, WR/TE ----

bool FillSkill(const RosterRowContext& row, RosterViewRow& out) {
  const std::string pos = row.OffensePosition;
  const std::string u = UCase(pos);
  // One function serves three tabs and the tab name picks the positions. RB-WR and HB pass on both
  // narrow tabs, QB-RB only on RB and QB-WR only on WR/TE; another tab name gets the full list.
  if (row.Tab == "RB") {
    if (!IsOneOf(u, {"RB", "RB-WR", "QB-RB", "HB"})) return false;
  } else if (row.Tab == "WR/TE") {
    if (!IsOneOf(u, {"WR", "TE", "RB-WR", "TE-WR", "QB-WR", "HB"})) return false;
  } else if (!IsOneOf(u, {"RB", "WR", "TE", "RB-WR", "TE-WR", "QB-RB", "QB-WR", "HB"})) {
    return false;
  }
  const int s = row.Slot, p = row.Player;
  const PlayerSeasonStats& st = *row.Stats;
  const PlayerTraits& t = Traits(s, p);
  const PlayerRatings& r = Ratings(s, p);
  long long key = 0;
  // The same banding as in FillOffense with smaller bases. An HB starts at 500, so his band holds
  // only while his receptions stay below 500: 60 catches give 560, under a TE's 1000.
  if (u == "RB") key = st.RushAttempts + 5000;
  else if (u == "RB-WR") key = st.RushAttempts + 4000;
  else if (u == "WR") key = st.Receptions + 3000;
  else if (u == "TE-WR") key = st.Receptions + 2000;
  else if (u == "TE") key = st.Receptions + 1000;
  else if (u == "HB") key = st.Receptions + 500;
  else key = row.GameNumber;  // QB-RB, QB-WR: below every other key
  out.Key = key;
  out.Position = pos;
  auto& c = out.Cells;
  c[6] = NonZero(st.Games);
  if (st.RushAttempts > 0 || st.RushYards != 0) {
    c[7] = N(st.RushAttempts);
    c[8] = N(st.RushYards);
    c[9] = Ratio(st.RushYards, st.RushAttempts, "##0.0");
    c[10] = N(st.RushLong);
    c[11] = N(st.RushTouchdowns);
  }
  const std::string style = Id(s, p).RushingStyle;
  // The leading blanks shift the letter within its narrow column. A style other than I, O, Q or E,
  // an empty one included, shows as B.
  c[12] = style == "I" ? "   I" : style == "O" ? "  O" : style == "Q" ? "  Q" : style == "E" ? "  E" : "  B";
  c[13] = N(t.ShortYardage);
  c[14] = N(t.Breakaway);
  c[15] = Format(League.KeyedCorrectlyRating[s][p], "#0.0");
  if (League.WorkhorseBonus[s][p] != 0) c[16] = Format(League.WorkhorseBonus[s][p], "#.0");
  // A player who was targeted or dropped a ball without a catch still gets his receiving cells;
  // his average then comes out as 0 through Ratio.
  if (st.Receptions != 0 || st.Drops != 0 || st.ReceivingTargets > 0) {
    if (st.ReceivingTargets > 0) c[18] = N(st.ReceivingTargets);
    c[19] = N(st.Receptions);
    c[20] = N(st.Drops);
    c[21] = N(st.ReceivingYards);
    c[22] = Ratio(st.ReceivingYards, st.Receptions, "##0.0");
    c[23] = N(st.ReceivingLong);
    c[24] = N(st.ReceivingTouchdowns);
  }
  c[25] = TenPlus(r.ReceivingRating);
  // The code table is read only for ranges 1 to 5; another value leaves a single blank.
  const int range = League.ReceiverRouteRange[s][p];
  c[26] = " " + (range >= 1 && range <= 5 ? StartupTables.RouteRangeCodes[range] : std::string());
  c[27] = TenPlus(League.ReceivingRacRating[s][p]);
  c[28] = Format(League.DoubleCoveredPercent[s][p], "#0");
  if (st.Fumbles != 0) {
    const int touches = RosterTouches(st);
    c[30] = N(st.Fumbles);
    // When each touch was a fumble the cell reads "100" without a decimal. Otherwise 4 fumbles on
    // 200 touches give 2.0.
    c[31] = st.Fumbles == touches ? "100" : Ratio(st.Fumbles, touches, "#0.0", 100);
  }
  c[32] = Blocking(r.RunBlocking, r.PassBlocking, false);
  c[33] = Durability(row);
  c[34] = Salary(row);
  // Clearing comes last and runs from cell 20 to the end of the row, so games, rushing, targets
  // and receptions stay while drops, receiving yards and the cells after them go blank.
  if (row.HideRealStats) {
    c[33].clear();
    c[34].clear();
    for (std::size_t i = 20; i < c.size(); ++i) c[i].clear();
  }
  return true;
}

// ---- OL ----

bool FillLine(const RosterRowContext& row, RosterViewRow& out) {
  const std::string pos = row.OffensePosition;
  const std::string u = UCase(pos);
  if (!IsOneOf(u, {"G", "C", "T", "G-T", "C-G", "C-T", "OL"})) return false;
  const int s = row.Slot, p = row.Player;
  const PlayerRatings& r = Ratings(s, p);
  // Holes, bad runs and sacks allowed come from the ReplayStatSet set of the extra statistics, not
  // from row.Stats, which supplies only the games here.
  const PlayerExtraStats& line = League.SlotPlayerExtraStats[ReplayStatSet][s][p];
  const int sum = r.RunBlocking + r.PassBlocking;
  // Guards, centers and tackles are grouped by base, with the blocking sum ordering each group: a
  // G rated 8 and 9 gets 3017. Combined positions and "OL" keep the bare sum and fall below them.
  out.Key = sum + (u == "G" ? 3000 : u == "C" ? 2000 : u == "T" ? 1000 : 0);
  out.Position = pos;
  auto& c = out.Cells;
  // The cell is the mean of the two ratings. A sum of 20 still prints as 10.0, and 21 is the first
  // to become "10+".
  c[6] = sum > 20 ? "10+" : Format(sum / 2.0, "#0.0");
  c[7] = TenPlus(r.RunBlocking);
  c[8] = TenPlus(r.PassBlocking);
  c[9] = Id(s, p).PenaltyLetter;
  c[10] = NonZero(row.Stats->Games);
  c[11] = NonZero(line.BigHoles);
  c[12] = NonZero(line.BadRuns);
  c[13] = NonZero(line.SacksAllowed);
  c[14] = Durability(row);
  c[15] = Salary(row);
  if (row.HideRealStats) {
    // Games, holes and bad runs (cells 10 to 12) stay visible; the ratings, penalty letter, sacks,
    // durability and salary are blanked.
    for (int i = 6; i <= 14; ++i)
      if (i != 10 && i != 11 && i != 12) c[static_cast<std::size_t>(i)].clear();
    c[15].clear();
  }
  return true;
}

// The first heading belongs to cell 6, so these 29 headings label cells 6 to 34, and the empty
// ones are spacer columns. The list must stay defined above Views, whose initializers read it at
// startup.
const std::vector<const char*> SkillHeaders = {
    "  G", "Run", " Yds", " Avg", " Lg", "Td", "Sty", " S", "B", "Key", "Wrk", "", "Tgt", "Rec", "Dp",
    " Yds", " Avg", " Lg", "Td", "Rate", "Route", "Rac", "Dbl", "", " F", "  F%", "Blk", "Dur", " Value"};

// The number is the column count: six leading columns plus the headings, such as 6 + 24 = 30 for
// OFF. A new column needs its heading, this count and the cell indexes of the fill function
// changed together.
const RosterView Views[] = {
    {"OFF", 30,
     {"  G", "", "Pass", "  C%", " Td%", " Int%", " Y/C", "Rate", "", "Rush", "Avg", "Lg", " S", "B", "", "Rec",
      "Avg", "Lg", "Rate", "", " Blk", "  F%", "Dur", " Value"},
     &FillOffense},
    {"QB", 29,
     {"  G", "Cmp", " Att", "  C%", " Yds", " Y/A", " Y/C", " Lg", "Td", " Td%", " Int", "Int%", "Sack", " Sk%", "Rate",
      "Run", " Yds", " Avg", " F", "Aud", "Pre", "Dur", " Value"},
     &FillQuarterback},
    {"SKILL", 35, SkillHeaders, &FillSkill},
    {"RB", 35, SkillHeaders, &FillSkill},
    {"WR/TE", 35, SkillHeaders, &FillSkill},
    {"OL", 16, {" Blk", "Run", "Pass", "Pen", "  G", "Holes", "  Bad", "Sacks", "Dur", " Value"}, &FillLine},
};

}  // namespace

// Captions are compared exactly, case included. The offensive table is tried first, then the
// defense and kicking views, and the usage views give the final answer. Pointers from this table
// refer to static data that callers must not free.
const RosterView* RosterViewOf(const std::string& caption) {
  for (const RosterView& v : Views)
    if (caption == v.Caption) return &v;
  if (const RosterView* v = DefenseAndKickingViewOf(caption)) return v;
  return UsageViewOf(caption);
}

namespace rostercell {

std::string N(long long n) { return std::to_string(n); }
std::string NonZero(long long n) { return n == 0 ? "" : N(n); }
std::string Durability(const RosterRowContext& row) {
  return N(Traits(row.Slot, row.Player).Durability) + row.DurabilityMark;
}
std::string Salary(const RosterRowContext& row) { return N(RosterTally.SlotPlayerSalaries[row.Slot][row.Player]); }
// A zero divisor formats 0, so callers need no check of their own. With a scale of 100 the result
// is a percentage: 30 of 50 gives 60.
std::string Ratio(double part, double whole, const char* picture, double scale) {
  return Format(whole == 0 ? 0 : scale * part / whole, picture);
}

}  // namespace rostercell

// The college rating has no upper or lower limit: 10 attempts, 6 completions, 80 yards and 1
// touchdown give (672 + 330 + 600) / 10 = 160.2. The other formula caps its four parts and rounds
// the result.
double RosterPasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions, bool college) {
  if (college) {
    const double a = std::max(attempts, 1);
    return (8.4 * yards + 330.0 * touchdowns + 100.0 * completions - 200.0 * interceptions) / a;
  }
  if (attempts == 0) return 0;
  const double a = attempts;
  // Each part is held between 0 and 2.375, so one extreme figure can't outweigh the rest.
  // Completions reach the cap at 77.5 percent and yards at 12.5 per attempt.
  auto part = [](double x) { return std::clamp(x, 0.0, 2.375); };
  const double pa = part((100.0 * completions / a - 30) / 47.5 * 2.375);
  const double pb = part(100.0 * touchdowns / a * 0.2);
  const double pc = part(std::max(9.5 - 100.0 * interceptions / a, 0.0) / 9.5 * 2.375);
  const double pd = part((yards / a - 3) / 9.5 * 2.375);
  // Adding 0.5 before Int rounds to one decimal. Four full parts sum to 9.5, which gives 1583.83,
  // then 1583, then 158.3.
  const double rating = static_cast<double>(Int(100 * (pa + pb + pc + pd) / 6 * 10 + 0.5)) / 10;
  return std::max(rating, 0.0);
}

// Sacks, interceptions and returns count as touches beside runs and catches, since this is the
// base of the fumble percentages.
int RosterTouches(const PlayerSeasonStats& s) {
  return s.RushAttempts + s.TimesSacked + s.Receptions + s.Interceptions + s.KickReturns + s.PuntReturns;
}

// Only ratings above 10 are shortened: 10 prints as "10" and 11 as "10+".
std::string TenPlus(int rating) { return rating > 10 ? "10+" : std::to_string(rating); }

}  // namespace gv
