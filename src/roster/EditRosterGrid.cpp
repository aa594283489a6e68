/*
 * Shows one page of player data for the current team in an editable grid and writes the cells back
 * to the league tables. EditGridKind picks the page: it decides the columns, the headings and the
 * routines that show and save a row. Showing fills the cells from the league, typing changes the
 * cells, and saving checks them, stores what passes and recomputes the ratings derived from them.
 * The roster window's grid tells which player stands behind a row. A save reads the cells under
 * the current kind, so a change of page must save first and redraw afterwards.
 */
#include "roster/EditRosterGrid.h"

#include <algorithm>
#include <cstdint>

#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/RosterWindow.h"

namespace gv {

EditRosterGridState EditRoster;

namespace {

// Decides when Shown leaves a cell blank. Positive matters on saving too, where SaveStatColumns
// must tell a hidden negative value from a cleared cell.
enum class Show { NonZero, Positive, Always };

using Getter = long (*)(const PlayerSeasonStats&);
using Setter = void (*)(PlayerSeasonStats&, long);

// A statistics column: its range, or an upper limit taken from an earlier column of the row
// as just saved (MaxCol > 0).
struct StatColumn {
  const char* Header;
  Getter Get;
  Setter Set;
  Show Rule;
  // Both ends are inclusive. Max is ignored when MaxCol is set, which is why those entries give 0
  // for it.
  long Min, Max;
  // A 1-based place in the same table. It must point to a column further left, because the limit
  // is read after that column has been stored.
  int MaxCol = 0;
};

// Expands to two initialisers, so one GV_STAT fills both Get and Set. The setter casts to the
// field's own type without a check, so a column's range has to fit that type.
#define GV_STAT(field)                                               \
  [](const PlayerSeasonStats& s) -> long { return s.field; },        \
      [](PlayerSeasonStats& s, long v) { s.field = static_cast<decltype(s.field)>(v); }

// The order of the entries is the order of the grid columns: entry 0 stands in column 1, because
// column 0 holds the player's name.
const std::vector<StatColumn>& OffenseColumns() {
  static const std::vector<StatColumn> c = {
      {"Rush", GV_STAT(RushAttempts), Show::NonZero, 0, 999},
      {"Yds", GV_STAT(RushYards), Show::NonZero, -999, 3999},
      {"Long", GV_STAT(RushLong), Show::NonZero, -99, 99},
      {"TD", GV_STAT(RushTouchdowns), Show::NonZero, 0, 99},
      {"Fd", GV_STAT(RushFirstDowns), Show::NonZero, 0, 255},
      {"10+", GV_STAT(Rushes10Plus), Show::NonZero, 0, 255},
      {"Rec", GV_STAT(Receptions), Show::NonZero, 0, 255},
      {"Yds", GV_STAT(ReceivingYards), Show::NonZero, -29, 3999},
      {"Long", GV_STAT(ReceivingLong), Show::NonZero, -29, 99},
      {"TD", GV_STAT(ReceivingTouchdowns), Show::NonZero, 0, 99},
      {"Fd", GV_STAT(ReceivingFirstDowns), Show::NonZero, 0, 255},
      {"25+", GV_STAT(Receptions25Plus), Show::NonZero, 0, 255},
      {"Drop", GV_STAT(Drops), Show::NonZero, 0, 255},
      {"RAC", GV_STAT(YardsAfterCatch), Show::NonZero, -99, 2999},
      {"Fum", GV_STAT(Fumbles), Show::NonZero, 0, 99},
      {"FRec", GV_STAT(FumblesRecovered), Show::NonZero, 0, 99},
      {"FTd", GV_STAT(FumbleTouchdowns), Show::NonZero, 0, 99},
  };
  return c;
}

// Completions are capped by column 1 and touchdowns by column 2. With 30 attempts stored, a Comp
// cell of 31 is refused and the earlier completions stay.
const std::vector<StatColumn>& PassingColumns() {
  static const std::vector<StatColumn> c = {
      {"Att", GV_STAT(PassAttempts), Show::NonZero, 0, 999},
      {"Comp", GV_STAT(PassCompletions), Show::NonZero, 0, 0, 1},
      {"Yds", GV_STAT(PassYards), Show::NonZero, -99, 9999},
      {"TD", GV_STAT(PassTouchdowns), Show::NonZero, 0, 0, 2},
      {"Int", GV_STAT(PassInterceptions), Show::NonZero, 0, 99},
      {"Long", GV_STAT(PassLong), Show::NonZero, 0, 99},
      {"Sack", GV_STAT(TimesSacked), Show::NonZero, 0, 199},
      {"Bad", GV_STAT(BadPasses), Show::NonZero, 0, 199},
      {"25+", GV_STAT(Passes25Plus), Show::NonZero, 0, 99},
  };
  return c;
}

// Interception yards and long may be stored down to -10 but show as blank at zero or below. The
// save keeps such a negative value as long as its cell stays blank.
const std::vector<StatColumn>& DefenseColumns() {
  static const std::vector<StatColumn> c = {
      {"Int", GV_STAT(Interceptions), Show::NonZero, 0, 99},
      {"Int Yds", GV_STAT(InterceptionYards), Show::Positive, -10, 999},
      {"Int Long", GV_STAT(InterceptionLong), Show::Positive, -10, 999},
      {"Int TD", GV_STAT(InterceptionTouchdowns), Show::NonZero, 0, 9},
      {"Tackles", GV_STAT(Tackles), Show::NonZero, 0, 255},
      {"Sacks", GV_STAT(Sacks), Show::NonZero, 0, 99},
      {"Hurry", GV_STAT(Hurries), Show::NonZero, 0, 99},
      {"Stuffs", GV_STAT(Stuffs), Show::NonZero, 0, 99},
      {"Deflect", GV_STAT(PassesDeflected), Show::NonZero, 0, 99},
      {"Safety", GV_STAT(Safeties), Show::NonZero, 0, 9},
      {"Force Fmb", GV_STAT(ForcedFumbles), Show::NonZero, 0, 19},
  };
  return c;
}

// The caps count places in this table: 1 is kick returns and 5 is punt returns. Inserting or
// moving a column means renumbering them.
const std::vector<StatColumn>& ReturnColumns() {
  static const std::vector<StatColumn> c = {
      {"Kick Ret", GV_STAT(KickReturns), Show::NonZero, 0, 255},
      {"Yards", GV_STAT(KickReturnYards), Show::Positive, -99, 2999},
      {"Long", GV_STAT(KickReturnLong), Show::Positive, -9, 109},
      {"TD", GV_STAT(KickReturnTouchdowns), Show::NonZero, 0, 0, 1},
      {"Punt Ret", GV_STAT(PuntReturns), Show::Positive, 0, 255},
      {"FC", GV_STAT(FairCatches), Show::NonZero, 0, 0, 5},
      {"Yards", GV_STAT(PuntReturnYards), Show::Positive, -99, 2999},
      {"Long", GV_STAT(PuntReturnLong), Show::Positive, -9, 109},
      {"TD", GV_STAT(PuntReturnTouchdowns), Show::NonZero, 0, 0, 5},
  };
  return c;
}

// The caps form chains: the made count in column 7 is limited by the attempts in column 6, and
// those by the field goal attempts in column 3. Columns 13 to 16 are limited by the punts in
// column 10.
const std::vector<StatColumn>& KickingColumns() {
  static const std::vector<StatColumn> c = {
      {"XPA", GV_STAT(ExtraPointsAttempted), Show::NonZero, 0, 255},
      {"XPM", GV_STAT(ExtraPointsMade), Show::NonZero, 0, 0, 1},
      {"FGA", GV_STAT(FieldGoalsAttempted), Show::NonZero, 0, 255},
      {"FGM", GV_STAT(FieldGoalsMade), Show::NonZero, 0, 0, 3},
      {"Long", GV_STAT(FieldGoalLong), Show::NonZero, 0, 99},
      {"Att40", GV_STAT(FieldGoalsAttempted40s), Show::NonZero, 0, 0, 3},
      {"Made", GV_STAT(FieldGoalsMade40s), Show::NonZero, 0, 0, 6},
      {"Att50", GV_STAT(FieldGoalsAttempted50Plus), Show::NonZero, 0, 0, 3},
      {"Made", GV_STAT(FieldGoalsMade50Plus), Show::NonZero, 0, 0, 8},
      {"Punts", GV_STAT(Punts), Show::NonZero, 0, 255},
      {"Yards", GV_STAT(PuntYards), Show::Positive, 0, 6999},
      {"Long", GV_STAT(PuntLong), Show::Positive, 0, 99},
      {"Bk", GV_STAT(PuntsBlocked), Show::NonZero, 0, 0, 10},
      {"Tb", GV_STAT(PuntTouchbacks), Show::NonZero, 0, 0, 10},
      {"In20", GV_STAT(PuntsInside20), Show::NonZero, 0, 0, 10},
      {"Ret", GV_STAT(PuntReturnsAllowed), Show::NonZero, 0, 0, 10},
      {"Yards", GV_STAT(PuntReturnYardsAllowed), Show::Positive, 0, 3999},
  };
  return c;
}
#undef GV_STAT

// Null for GENERAL and RATINGS, which have their own show and save routines, and for an unknown
// kind. Callers must sort out those cases before using the table.
const std::vector<StatColumn>* StatColumnsOf(const std::string& kind) {
  if (kind == "OFFENSE") return &OffenseColumns();
  if (kind == "PASSING") return &PassingColumns();
  if (kind == "DEFENSE") return &DefenseColumns();
  if (kind == "RETURNS") return &ReturnColumns();
  if (kind == "KICKING") return &KickingColumns();
  return nullptr;
}

// Entry c - 1 heads column c, so these 15 names must agree with the 16 columns of ColumnCountOf
// and with the column numbers written out in ShowGeneral and SaveGeneral.
const std::vector<std::string> GeneralHeaders = {"Full Name", "Short Name", "Age",  "Offense", "Defense",
                                                 "Special",   "Salary",     "Game", "Uniform", "Fum",
                                                 "Rec",       "FTD",        "LngS", "Hold",    "Contract"};
// Twelve names for columns 1 to 12, in the order that ShowRatings and SaveRatings use by number.
const std::vector<std::string> RatingsHeaders = {"Durab",   "Run Bk",  "Pass Bk",   "Run Def",
                                                 "Pass Def", "Rush",    "Rn Style",  "Sho Yds",
                                                 "Breakaway", "Audible", "Pressure", "Receiving"};

// The number at the start of a cell, rounded half to even (blank and text read as 0).
long CellNumber(const std::string& text) { return static_cast<long>(RoundEven(Val(text))); }

// A stored -5 gives "-5" under NonZero but a blank under Positive; a 0 appears only under Always.
std::string Shown(long v, Show rule) {
  if (rule == Show::NonZero && v == 0) return "";
  if (rule == Show::Positive && v <= 0) return "";
  return std::to_string(v);
}

int Grade(long n) { return static_cast<int>(Int(n / 2.0 + 0.5)); }

// The player behind grid row i: the leading number of the roster grid's column 0.
int RowPlayer(int i) {
  // The edit grid's column 0 holds a name, so the number has to come from the roster window. Row i
  // must mean the same player in both grids, and the roster rows must keep their order between
  // showing and saving. Headings, rows past the end and numbers outside the roster give 0, which
  // callers skip.
  const GridData& roster = RosterWindow.Grid;
  if (i < 1 || i >= roster.Rows()) return 0;
  const long p = static_cast<long>(Val(roster.Text(i, 0)));
  return p >= 1 && p <= RosterSize ? static_cast<int>(p) : 0;
}

int Slot() { return League.CurrentTeamSlot; }
// A set number out of range falls back to 1, so the result can index SlotPlayerStats directly.
int StatSet() { return League.CurrentStatSet >= 1 && League.CurrentStatSet <= StatSetCount ? League.CurrentStatSet : 1; }

// Counts column 0 as well, hence the + 1 for the statistics tables. An unknown kind gives 0, which
// makes the display stop after clearing the grid.
int ColumnCountOf(const std::string& kind) {
  if (kind == "GENERAL") return 16;
  if (kind == "RATINGS") return 13;
  if (const auto* cols = StatColumnsOf(kind)) return static_cast<int>(cols->size()) + 1;
  return 0;
}

// Twenty matches the length SaveGeneral keeps of a full name. Four characters are enough for the
// widest statistics limits, -999 and 9999.
int TextLimitOf(const std::string& kind) { return kind == "GENERAL" ? 20 : 4; }

// ---- Showing ----

void ShowGeneral(int i, int s, int p) {
  GridData& g = EditRoster.EDITGrid;
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  // Games and the fumble figures belong to the chosen statistics set, while the other cells of
  // this page come from the player's identity and ratings.
  const PlayerSeasonStats& st = League.SlotPlayerStats[StatSet()][s][p];
  g.SetText(i, 1, Trim(id.FullName));
  g.SetText(i, 2, Trim(id.ShortName));
  g.SetText(i, 3, Shown(id.Age, Show::NonZero));
  g.SetText(i, 4, Trim(id.OffensePosition));
  g.SetText(i, 5, Trim(id.DefensePosition));
  g.SetText(i, 6, Trim(id.SpecialTeamsPosition));
  g.SetText(i, 7, Shown(id.Salary, Show::Always));
  g.SetText(i, 8, Shown(st.Games, Show::NonZero));
  g.SetText(i, 9, Shown(id.UniformNumber, Show::Always));
  g.SetText(i, 10, Shown(st.Fumbles, Show::NonZero));
  g.SetText(i, 11, Shown(st.FumblesRecovered, Show::NonZero));
  g.SetText(i, 12, Shown(st.FumbleTouchdowns, Show::NonZero));
  g.SetText(i, 13, id.LongSnapper == 1 ? "Y" : "");
  g.SetText(i, 14, id.Holder == 1 ? "Y" : "");
  g.SetText(i, 15, PadField(League.SlotPlayerRatings[s][p].Contract, 6));
}

void ShowRatings(int i, int s, int p) {
  GridData& g = EditRoster.EDITGrid;
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  const PlayerRatings& r = League.SlotPlayerRatings[s][p];
  const PlayerTraits& t = League.SlotPlayerTraits[s][p];
  // The trend is shown as a sign after the number, so 7 with trend 'e' reads "7+". SaveRatings
  // takes the same text apart again, so the two must change together.
  std::string durability = Shown(t.Durability, Show::NonZero);
  if (t.DurabilityTrend == 'e') durability += "+";
  if (t.DurabilityTrend == 'c') durability += "-";
  g.SetText(i, 1, durability);
  g.SetText(i, 2, Shown(r.RunBlocking, Show::NonZero));
  g.SetText(i, 3, Shown(r.PassBlocking, Show::NonZero));
  g.SetText(i, 4, Shown(r.RunDefense, Show::NonZero));
  g.SetText(i, 5, Shown(r.PassDefense, Show::NonZero));
  g.SetText(i, 6, Shown(r.PassRush, Show::NonZero));
  g.SetText(i, 7, Left(id.RushingStyle, 1));
  g.SetText(i, 8, Shown(t.ShortYardage, Show::NonZero));
  g.SetText(i, 9, Shown(t.Breakaway, Show::NonZero));
  g.SetText(i, 10, Shown(t.QbAudible, Show::NonZero));
  g.SetText(i, 11, Shown(t.QbPressure, Show::NonZero));
  g.SetText(i, 12, Shown(r.ReceivingRating, Show::Always));
}

// ---- Saving ----

bool InRange(long v, long lo, long hi) { return v >= lo && v <= hi; }

// A number or position that fails its check leaves the stored value alone, without a message. A
// blank number cell reads as 0, which is in range for these fields, so clearing it stores 0.
void SaveGeneral(int i, int s, int p) {
  const GridData& g = EditRoster.EDITGrid;
  PlayerIdentity& id = League.SlotPlayerIds[s][p];
  PlayerSeasonStats& st = League.SlotPlayerStats[StatSet()][s][p];
  id.FullName = Left(Trim(g.Text(i, 1)), 20);
  id.ShortName = Left(Trim(g.Text(i, 2)), 10);
  if (long v = CellNumber(g.Text(i, 3)); InRange(v, 0, 99)) id.Age = static_cast<uint8_t>(v);
  // Blank is not among the accepted codes below, so clearing a position cell keeps the old
  // position.
  const std::string off = Trim(g.Text(i, 4)), def = Trim(g.Text(i, 5)), sp = Trim(g.Text(i, 6));
  if (IsOneOf(off, {"QB", "HB", "RB", "WR", "TE", "RB-WR", "TE-WR", "QB-WR", "QB-RB", "C", "G", "T", "C-G", "C-T",
                    "G-T", "OL"}))
    id.OffensePosition = off;
  if (IsOneOf(def, {"DL", "DE", "DT", "LB", "DE-LB", "OLB", "ILB", "DB", "S", "CB", "LB-S"})) id.DefensePosition = def;
  if (IsOneOf(sp, {"RET", "P", "ALL", "K-P", "K", "KR", "PR"})) id.SpecialTeamsPosition = sp;
  if (long v = CellNumber(g.Text(i, 7)); InRange(v, 0, 32000)) id.Salary = static_cast<int32_t>(v);
  if (long v = CellNumber(g.Text(i, 8)); InRange(v, 0, 25)) st.Games = static_cast<uint8_t>(v);
  if (long v = CellNumber(g.Text(i, 9)); InRange(v, 0, 99)) id.UniformNumber = static_cast<uint8_t>(v);
  if (long v = CellNumber(g.Text(i, 10)); InRange(v, 0, 99)) st.Fumbles = static_cast<uint8_t>(v);
  if (long v = CellNumber(g.Text(i, 11)); InRange(v, 0, 99)) st.FumblesRecovered = static_cast<uint8_t>(v);
  if (long v = CellNumber(g.Text(i, 12)); InRange(v, 0, 99)) st.FumbleTouchdowns = static_cast<uint8_t>(v);
  // Unlike the numbers, anything other than Y or y counts as an answer here and clears the mark.
  id.LongSnapper = UCase(Trim(g.Text(i, 13))) == "Y" ? 1 : 0;
  id.Holder = UCase(Trim(g.Text(i, 14))) == "Y" ? 1 : 0;
  League.SlotPlayerRatings[s][p].Contract = PadField(g.Text(i, 15), 6);
}

// Inclusive limits for the two blocking ratings. A RunHi below 0 means the position has no
// blocking rating.
struct BlockRange {
  long RunLo, RunHi, PassLo, PassHi;
};

// The limits depend on the stored positions, since this page does not show them. A position edited
// on the GENERAL page counts here because changing tabs saves that page first.
void SaveRatings(int i, int s, int p) {
  const GridData& g = EditRoster.EDITGrid;
  PlayerIdentity& id = League.SlotPlayerIds[s][p];
  PlayerRatings& r = League.SlotPlayerRatings[s][p];
  PlayerTraits& t = League.SlotPlayerTraits[s][p];
  const std::string off = Trim(id.OffensePosition), def = Trim(id.DefensePosition);
  // 1. Durability and its trend letter.
  const std::string durab = g.Text(i, 1);
  // CellNumber reads the leading number and passes over the sign, so "7+" gives 7 with grade 4.
  // Blank or 0 is out of range and keeps the old durability.
  if (long v = CellNumber(durab); InRange(v, 1, 10)) {
    t.Durability = static_cast<uint8_t>(v);
    id.DurabilityFivePoint = static_cast<uint8_t>(std::clamp(Grade(v), 1, 5));
  }
  // The trend is stored even when the number was refused; a cell without a closing sign, a blank
  // one included, sets 'd'.
  const std::string last = Right(durab, 1);
  t.DurabilityTrend = last == "-" ? 'c' : last == "+" ? 'e' : 'd';
  // 2. Blocking by offensive position.
  BlockRange block{0, -1, 0, -1};
  if (IsOneOf(off, {"RB", "RB-WR"})) block = {1, 7, 1, 5};
  else if (off == "WR") block = {1, 2, 1, 2};
  else if (IsOneOf(off, {"TE", "TE-WR", "HB"})) block = {1, 7, 1, 6};
  else if (IsOneOf(off, {"G", "T", "C", "C-G", "C-T", "G-T", "OL"})) block = {3, 11, 3, 11};
  // Quarterback codes and an empty position match no list above, so both ratings become 0 whatever
  // the cells say.
  if (block.RunHi < 0) {
    r.RunBlocking = 0;
    r.PassBlocking = 0;
  } else {
    // The lower limits are above 0, so a blank or 0 cell keeps the old rating instead of clearing
    // it.
    if (long v = CellNumber(g.Text(i, 2)); InRange(v, block.RunLo, block.RunHi)) r.RunBlocking = static_cast<uint8_t>(v);
    if (long v = CellNumber(g.Text(i, 3)); InRange(v, block.PassLo, block.PassHi))
      r.PassBlocking = static_cast<uint8_t>(v);
  }
  // 3. Defensive ratings by defensive position; a code the table does not name allows 0 only.
  long maxRun = 0, maxPass = 0, maxRush = 0;
  if (IsOneOf(def, {"DL", "DE", "DT", "DE-LB"})) maxRun = 10, maxPass = 0, maxRush = 10;
  else if (IsOneOf(def, {"LB", "OLB", "ILB"})) maxRun = 10, maxPass = 3, maxRush = 10;
  else if (def == "LB-S") maxRun = 7, maxPass = 3, maxRush = 10;
  else if (IsOneOf(def, {"DB", "CB"})) maxRun = 0, maxPass = 10, maxRush = 5;
  else if (def == "S") maxRun = 4, maxPass = 9, maxRush = 5;
  const long run = CellNumber(g.Text(i, 4)), pass = CellNumber(g.Text(i, 5)), rush = CellNumber(g.Text(i, 6));
  // The total is tested before the single limits, and a total above 25 stores none of the three.
  // For an LB, 10, 8 and 10 make 28 and nothing changes; 10, 5 and 10 make 25, so run and rush are
  // stored while the pass value, above its limit of 3, is refused.
  if (InRange(run + pass + rush, 0, 25)) {
    if (InRange(run, 0, maxRun)) r.RunDefense = static_cast<uint8_t>(run);
    if (InRange(pass, 0, maxPass)) r.PassDefense = static_cast<uint8_t>(pass);
    if (InRange(rush, 0, maxRush)) r.PassRush = static_cast<uint8_t>(rush);
  }
  // 4. Rushing style.
  const std::string style = Trim(g.Text(i, 7));
  // A valid letter wins, then a valid stored style is kept; the default by position is used only
  // when neither is valid.
  if (IsOneOf(style, {"I", "O", "B", "Q", "E"})) id.RushingStyle = style;
  else if (!IsOneOf(Trim(id.RushingStyle), {"I", "O", "B", "Q", "E"}))
    id.RushingStyle = off == "RB" ? "B" : off == "QB" ? "Q" : (off == "WR" || off == "TE") ? "E" : "O";
  // 5. Short yardage and breakaway: a rating outside 1..10 takes the position's default.
  auto rated = [&](int col, uint8_t& rating, uint8_t& grade) {
    // In contrast to the other ratings, a blank or refused cell here overwrites the stored value.
    if (long v = CellNumber(g.Text(i, col)); InRange(v, 1, 10)) {
      rating = static_cast<uint8_t>(v);
      grade = static_cast<uint8_t>(Grade(v));
    } else if (off == "RB") {
      // Only the exact code RB gets this default; RB-WR takes the 1 below. The fixed grades agree
      // with Grade: 6 gives 3 and 1 gives 1.
      rating = 6;
      grade = 3;
    } else {
      rating = 1;
      grade = 1;
    }
  };
  rated(8, t.ShortYardage, id.ShortYardageFivePoint);
  rated(9, t.Breakaway, id.BreakawayFivePoint);
  // 6. Audible and pressure.
  if (long v = CellNumber(g.Text(i, 10)); InRange(v, 0, 10)) {
    // Zero is accepted here, so a blank cell clears the rating and its grade together.
    t.QbAudible = static_cast<uint8_t>(v);
    id.QbAudibleFivePoint = static_cast<uint8_t>(Grade(v));
  }
  if (long v = CellNumber(g.Text(i, 11)); InRange(v, 0, 10)) {
    t.QbPressure = static_cast<uint8_t>(v);
    id.QbPressureFivePoint = static_cast<uint8_t>(Grade(v));
  }
  // 7. Receiving.
  if (long v = CellNumber(g.Text(i, 12)); InRange(v, 0, 11)) r.ReceivingRating = static_cast<uint8_t>(v);
}

// Columns are handled from left to right, so a limit taken from an earlier column sees the value
// just stored there. If that earlier cell was refused, its old stored value is the limit.
void SaveStatColumns(const std::vector<StatColumn>& cols, int i, int s, int p) {
  const GridData& g = EditRoster.EDITGrid;
  PlayerSeasonStats& st = League.SlotPlayerStats[StatSet()][s][p];
  for (std::size_t k = 0; k < cols.size(); ++k) {
    const StatColumn& c = cols[k];
    const std::string& text = g.Text(i, static_cast<int>(k) + 1);
    // A blank cell of a column shown only when positive stands for a stored negative value.
    if (c.Rule == Show::Positive && Trim(text).empty() && c.Get(st) < 0) continue;
    // A blank cell that gets this far reads as 0. Clearing a positive figure therefore stores 0,
    // provided 0 is in the column's range.
    const long v = CellNumber(text);
    // MaxCol counts from 1 and the vector from 0, hence the - 1. With 20 attempts stored, hi for
    // completions is 20, and a cell of 25 leaves the old completions in place.
    const long hi = c.MaxCol > 0 ? cols[static_cast<std::size_t>(c.MaxCol - 1)].Get(st) : c.Max;
    if (InRange(v, c.Min, hi)) c.Set(st, v);
  }
}

// Steps 2 to 4 of every save: the overall defensive rating and the identity's copies.
void RefreshDerivedRatings(int s, int p) {
  PlayerIdentity& id = League.SlotPlayerIds[s][p];
  PlayerRatings& r = League.SlotPlayerRatings[s][p];
  // Pass defense counts in full and pass rush at 0.45, and the better of the two is added to 0.85
  // of run defense. Run 6, pass 4 and rush 8 give max(4, 3.6) + 5.1 + 0.5 = 9.6, cut to 9.
  const double best = std::max<double>(r.PassDefense, 0.45 * r.PassRush);
  long overall = static_cast<long>(Int(best + 0.85 * r.RunDefense + 0.5));
  // The weight of 0.85 can put the result below run defense itself: run 10 with no pass or rush
  // gives 9, which this raises to 10.
  overall = std::max<long>(overall, r.RunDefense);
  overall = std::max<long>(overall, r.PassDefense);
  r.OverallDefense = ToByte(static_cast<long long>(overall));
  // A player without a defensive position has no defensive ratings. This has to come before the
  // copies below, so that they receive the zeros too.
  if (Trim(id.DefensePosition).empty()) {
    r.RunDefense = r.PassDefense = r.PassRush = r.OverallDefense = 0;
    id.RunDefenseBase = 0;
  }
  // The identity keeps copies of the ratings, so code that changes a rating on this window must
  // pass through here or the two will differ.
  id.RunDefenseBase = r.RunDefense;
  id.PassDefenseBase = r.PassDefense;
  id.PassRushBase = r.PassRush;
  id.RunBlockingBase = r.RunBlocking;
  id.PassBlockingBase = r.PassBlocking;
}

// Lays the text box over the cell at Row and Col by adding up the widths and heights before it,
// column 0 and the heading row included. Row and Col must be set before the call.
void PlaceText() {
  EditRosterGridState& e = EditRoster;
  const GridData& g = e.EDITGrid;
  int left = 0;
  for (int c = 0; c < e.Col && c < g.Cols(); ++c) left += g.ColWidth(c);
  int top = 0;
  for (int r = 0; r < e.Row && r < g.Rows(); ++r) top += g.RowHeight(r);
  e.TextLeft = left + 15 * e.Col + 135;
  e.TextTop = static_cast<int>(RoundEven(1.1 * top + EditGridTop)) + (e.Row < 16 ? 75 : 0);
  e.TextWidth = g.ColWidth(e.Col);
  e.TextHeight = g.RowHeight(e.Row);
  // Loads the box with the cell's present text, so typing starts from what the grid shows.
  e.Text1 = Trim(g.Text(e.Row, e.Col));
}

void SetEditLabel() { EditRoster.EditLabel = " Edit-" + EditRoster.EditGridKind + " "; }

}  // namespace

// The position in this list is the tab number. Both caption lists below follow the same order, so
// a new kind needs an entry at the same place in each.
const std::vector<std::string>& EditGridKinds() {
  static const std::vector<std::string> k = {"GENERAL", "RATINGS", "OFFENSE", "PASSING", "DEFENSE", "RETURNS", "KICKING"};
  return k;
}
const std::vector<std::string>& EditGridTabCaptions() {
  static const std::vector<std::string> k = {"General", "Ratings", "Offense", "Passing", "Defense", "Returns", "Kicking"};
  return k;
}
const std::vector<std::string>& EditGridMenuCaptions() {
  static const std::vector<std::string> k = {"General Information",  "Ratings", "Offense Statistics",
                                             "Passing Statistics",   "Defensive Statistics", "Returns",
                                             "Kicking/Punting"};
  return k;
}
// Needs an exact match with an entry of EditGridKinds; -1 also serves callers as the test for an
// unknown kind.
int EditGridKindTab(const std::string& kind) {
  const auto& k = EditGridKinds();
  const auto it = std::find(k.begin(), k.end(), kind);
  return it == k.end() ? -1 : static_cast<int>(it - k.begin());
}

void EditGridDisplayGrid() {
  EditRosterGridState& e = EditRoster;
  GridData& g = e.EDITGrid;
  g.Clear();
  const std::string& kind = e.EditGridKind;
  const int cols = ColumnCountOf(kind);
  if (cols == 0) return;
  g.SetCols(cols);
  // Keeps the heading row even when the roster grid is empty; otherwise the rows match the roster
  // grid one for one.
  g.SetRows(std::max(1, RosterWindow.Grid.Rows()));
  g.Clear();
  // Column widths (twips) from column 1 on.
  for (int c = 1; c < cols; ++c) {
    int w = 0;
    if (kind == "GENERAL") w = c == 1 ? 1600 : (c == 2 || c == 15) ? 1100 : (c >= 3 && c <= 7) ? 700 : 450;
    else if (kind == "RATINGS" || kind == "DEFENSE") w = 750;
    else if (kind == "OFFENSE") w = 475;
    else if (kind == "PASSING" || kind == "RETURNS") w = 575;
    else w = 485;
    g.SetColWidth(c, w);
  }
  if (kind == "GENERAL") {
    for (int c = 1; c < cols; ++c) g.SetText(0, c, GeneralHeaders[static_cast<std::size_t>(c - 1)]);
  } else if (kind == "RATINGS") {
    for (int c = 1; c < cols; ++c) g.SetText(0, c, RatingsHeaders[static_cast<std::size_t>(c - 1)]);
  } else {
    // The pointer cannot be null here: an unknown kind has already returned with no columns, and
    // GENERAL and RATINGS were taken above.
    const auto& sc = *StatColumnsOf(kind);
    for (int c = 1; c < cols; ++c) g.SetText(0, c, sc[static_cast<std::size_t>(c - 1)].Header);
  }
  const int s = Slot();
  // Without a valid team the page keeps its headings and has empty rows.
  if (s < 1 || s > TeamSlotCount) return;
  for (int i = 1; i < g.Rows(); ++i) {
    const int p = RowPlayer(i);
    if (p == 0) continue;
    // This is shared league state, so after a display it is left at the last player shown.
    League.CurrentPlayerIndex = p;
    g.SetText(i, 0, League.SlotPlayerIds[s][p].ShortName);
    if (kind == "GENERAL") ShowGeneral(i, s, p);
    else if (kind == "RATINGS") ShowRatings(i, s, p);
    else {
      const auto& sc = *StatColumnsOf(kind);
      const PlayerSeasonStats& st = League.SlotPlayerStats[StatSet()][s][p];
      for (std::size_t k = 0; k < sc.size(); ++k)
        g.SetText(i, static_cast<int>(k) + 1, Shown(sc[k].Get(st), sc[k].Rule));
    }
  }
}

// Works from the grid's cells, not from the text box, and does not redraw: a refused entry stays
// visible until the next display brings back the stored value.
void EditGridSaveStats() {
  const EditRosterGridState& e = EditRoster;
  const GridData& g = e.EDITGrid;
  const int s = Slot();
  if (s < 1 || s > TeamSlotCount) return;
  const std::string& kind = e.EditGridKind;
  // Equal counts also pass: PASSING and RETURNS both have 10 columns, OFFENSE and KICKING both 18.
  // After EditGridKind changes, the grid must therefore be redrawn before the next save.
  if (g.Cols() != ColumnCountOf(kind)) return;  // the grid shows another kind (or none)
  for (int i = 1; i < g.Rows(); ++i) {
    const int p = RowPlayer(i);
    if (p == 0) continue;
    League.CurrentPlayerIndex = p;
    if (kind == "GENERAL") SaveGeneral(i, s, p);
    else if (kind == "RATINGS") SaveRatings(i, s, p);
    else if (const auto* sc = StatColumnsOf(kind)) SaveStatColumns(*sc, i, s, p);
    // Runs after the row is saved, whatever the kind, because a new position or rating can change
    // the overall value and the copies.
    RefreshDerivedRatings(s, p);
  }
}

void EditGridActivate() {
  EditRosterGridState& e = EditRoster;
  // Set before the display, so that this window shows and saves statistics set 1.
  League.CurrentStatSet = 1;
  e.Hidden = false;
  SetEditLabel();
  e.RosterLabel = " " + RosterTabCaption() + " ";
  e.TextMaxLength = TextLimitOf(e.EditGridKind);
  // Must come before the save below: EditGridKind may have changed since the grid was last filled,
  // and this replaces the old page's cells.
  EditGridDisplayGrid();
  const int tab = EditGridKindTab(e.EditGridKind);
  if (tab >= 0 && tab != e.TabShown) {
    // Selecting the tab runs its click: a save under the kind shown, then the new kind.
    e.TabShown = tab;
    EditGridSaveStats();
    SetEditLabel();
    e.TextVisible = false;
    EditGridDisplayGrid();
  }
}

// The save comes first, while EditGridKind still names the page in the grid. Setting the new kind
// earlier would make the old cells be read with the wrong columns.
void EditGridTabClick(int tab) {
  EditRosterGridState& e = EditRoster;
  const auto& kinds = EditGridKinds();
  if (tab < 0 || tab >= static_cast<int>(kinds.size())) return;
  EditGridSaveStats();
  e.TabShown = tab;
  e.EditGridKind = kinds[static_cast<std::size_t>(tab)];
  SetEditLabel();
  e.TextVisible = false;
  e.TextMaxLength = TextLimitOf(e.EditGridKind);
  EditGridDisplayGrid();
}

void EditGridCellClick(int row, int col) {
  EditRosterGridState& e = EditRoster;
  const GridData& g = e.EDITGrid;
  // The heading row and the name column cannot be edited.
  if (row < 1 || row >= g.Rows() || col < 1 || col >= g.Cols()) return;
  e.Row = row;
  e.Col = col;
  // The edited cell is the grid's current one: a redraw highlights the cell being typed into.
  e.EDITGrid.Row = row;
  e.EDITGrid.Col = col;
  e.TextVisible = true;
  e.TextMaxLength = TextLimitOf(e.EditGridKind);
  PlaceText();
}

// Each change goes straight into the cell, so a save needs nothing from the box. The value is not
// checked until then.
void EditGridTextChange(const std::string& text) {
  EditRosterGridState& e = EditRoster;
  e.Text1 = text;
  // The grid may have been redrawn with fewer rows or columns since the cell was chosen.
  if (e.Row >= 1 && e.Row < e.EDITGrid.Rows() && e.Col >= 1 && e.Col < e.EDITGrid.Cols())
    e.EDITGrid.SetText(e.Row, e.Col, Trim(text));
}

// Moves one cell right, and from the last column to column 1 of the next row. On PASSING, with 10
// columns, row 3 column 9 leads to row 4 column 1; in the last row it goes back to column 1 of
// that same row.
void EditGridEnter() {
  EditRosterGridState& e = EditRoster;
  const GridData& g = e.EDITGrid;
  if (g.Rows() < 2 || g.Cols() < 2) return;
  if (e.Col + 1 < g.Cols()) {
    ++e.Col;
  } else {
    e.Col = 1;
    if (e.Row + 1 < g.Rows()) ++e.Row;
  }
  e.EDITGrid.Row = e.Row;
  e.EDITGrid.Col = e.Col;
  PlaceText();
}

void EditGridSaveCommand() {
  EditGridSaveStats();
  EditRoster.Text1.clear();
  EditRoster.TextVisible = false;
  EditRoster.Hidden = true;
}

// Leaves the league data as it is, but pages already saved by a tab click stay saved. The typed
// cells are dropped when EditGridActivate next refills the grid.
void EditGridCancelCommand() {
  EditRoster.Text1.clear();
  EditRoster.TextVisible = false;
  EditRoster.Hidden = true;
}

void RosterEditGridCommand(const std::string& kind) {
  // The five statistics kinds are not stopped by this test.
  if ((kind == "GENERAL" || kind == "RATINGS") && LeagueRules.HideRealStats != 0) {
    ShowMessage("Not Available When Hiding Stats!", "Not Available When Hiding Stats!");
    return;
  }
  if (EditGridKindTab(kind) < 0) return;
  // EditGridActivate reads the kind for its labels, text limit and display, so it is set before
  // the window is opened.
  EditRoster.EditGridKind = kind;
  OpenWindowByName("FBEDITGRID");
  SaveTeamIfRosterShown();
}

}  // namespace gv
