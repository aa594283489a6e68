// The defensive and kicking-game views of the roster grid: Def, DL, LB and DB (with the
// refresh of the overall defensive rating), Spe, Kicking, Returns and Special, and the Play
// and ALL tabs that list every player.
#include <algorithm>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupHelpers.h"
#include "roster/RosterTabs.h"
#include "roster/RosterWindow.h"

namespace gv {

using namespace lineup;

namespace {

using namespace rostercell;

// Reads the real-season line directly from League, whichever set row.Stats points to. The result
// is a reference into League, not a copy.
const PlayerSeasonStats& RealLine(const RosterRowContext& row) {
  return League.SlotPlayerStats[RealStatSet][row.Slot][row.Player];
}

bool CoverageOn() { return LeagueRules.SpecialTeamsCoverage != 0; }
// With the coverage rule off this is 0 for everyone, so callers need only test for 0. A player
// whose coverage rating is his sole reason to be listed then drops out of SPE and SPECIAL.
int Coverage(const RosterRowContext& row) { return CoverageOn() ? Usage(row.Slot, row.Player).CoverageRating : 0; }

// The position codes joined by single blanks.
std::string JoinedCodes(const std::string& a, const std::string& b, const std::string& c) {
  // Codes are trimmed before the empty test, so a code of blanks adds no separator: "WR ", " " and
  // "KR" give "WR KR".
  std::string out;
  for (const std::string* code : {&a, &b, &c}) {
    const std::string t = Trim(*code);
    if (t.empty()) continue;
    if (!out.empty()) out += " ";
    out += t;
  }
  return out;
}

// ---- Def, DL, LB, DB ----

// The lineup slot (1..11) of the player in the defensive formation the starters are taken
// from; 0 when starters are not marked or he does not start.
int DefenseStarterSlot(const RosterRowContext& row) {
  if (ProgramSettings.RosterStarterMark == 0) return 0;
  // Formation 1 stands in unless this team is on defense in a game under way; only then is the
  // formation now on the field used.
  int formation = 1;
  if (InGame() && UnderWay() && IsOneOf(Game.PlayboxState, {"OFFENSE", "DEFENSE"}) && Game.DefenseSide == row.Slot)
    formation = Game.DefenseFormation;
  // The formation is an index into DefenseLineups, so a value outside the table has to stop here,
  // before the loop reads with it.
  if (formation < 1 || formation > DefenseFormationCount) return 0;
  for (int k = 1; k <= LineupSlotCount; ++k)
    if (League.DefenseLineups[row.Slot][formation][k] == row.Player) return k;
  return 0;
}

// Expects tab and position in upper case. A position missing from the tab's table earns 0:
// FillDefense lists a "DE-LB" under DL, but he gets no bonus there and sorts by rating and tackles
// alone.
int PositionBonus(const std::string& tab, const std::string& pos) {
  struct Bonus {
    const char* pos;
    int bonus;
  };
  // Steps of 1000 keep the positions in separate groups, as long as overall rating plus tackles
  // stays under 1000. A DE with rating 7 and 60 tackles gets 10067, a DT with the same figures
  // 9067.
  static const Bonus def[] = {{"DE", 10000}, {"DT", 9000}, {"DL", 8000}, {"ILB", 7000}, {"OLB", 6000},
                              {"LB", 5000},  {"LB-S", 4000}, {"CB", 3000}, {"S", 2000},   {"DB", 1000}};
  static const Bonus dl[] = {{"DE", 3000}, {"DT", 2000}};
  static const Bonus lb[] = {{"ILB", 3000}, {"OLB", 2000}, {"LB", 1000}};
  static const Bonus db[] = {{"CB", 3000}, {"S", 2000}, {"DB", 1000}};
  auto find = [&](const auto& table) {
    for (const Bonus& b : table)
      if (pos == b.pos) return b.bonus;
    return 0;
  };
  if (tab == "DEF") return find(def);
  if (tab == "DL") return find(dl);
  if (tab == "LB") return find(lb);
  // Any tab other than the three tested above falls through to the defensive back table.
  return find(db);
}

// Serves four tabs, told apart by row.Tab, and returns false before writing to the row when the
// player does not belong. Combined codes can qualify twice: "DE-LB" and "DE-OLB" appear under DL
// and LB, "LB-S" under LB and DB. Besides filling cells, it stores the refreshed overall rating in
// League when no game is on.
bool FillDefense(const RosterRowContext& row, RosterViewRow& out) {
  const std::string pos = row.DefensePosition;
  const std::string u = UCase(pos);
  if (row.Tab == "DEF") {
    if (u.empty()) return false;
  } else if (row.Tab == "DL") {
    if (!IsOneOf(u, {"DT", "DE", "DL", "DE-LB", "DE-OLB"})) return false;
  } else if (row.Tab == "LB") {
    if (!IsOneOf(u, {"DE-LB", "LB", "OLB", "ILB", "LB-S", "DE-OLB"})) return false;
  } else if (!IsOneOf(u, {"DB", "S", "CB", "LB-S"})) {
    return false;
  }
  const int s = row.Slot, p = row.Player;
  PlayerRatings& r = League.SlotPlayerRatings[s][p];
  // OverallDefense enters the key as it stood before the refresh further down, so moving this line
  // changes the sort value.
  long long key = r.OverallDefense + RealLine(row).Tackles + PositionBonus(row.Tab, u);
  if (row.Tab == "DEF")
    if (const int k = DefenseStarterSlot(row); k > 0) key += 100000LL * (12 - k);
  out.Key = key;
  out.Position = pos;
  // The overall rating: run defence with the better of pass defence and part of the rush.
  const double v = std::max<double>(r.PassDefense, 0.45 * r.PassRush);
  // Adding 0.5 before the cast rounds to nearest. Run 8, pass 5, rush 10: the rush part is 4.5, so
  // pass defense 5 wins, and 6.8 + 5 + 0.5 = 12.3 becomes 12.
  int overall = static_cast<int>(0.85 * r.RunDefense + v + 0.5);
  // The overall never falls below either single rating. Run 9 with no pass defense or rush gives
  // 7.65 + 0.5, cut to 8, and is raised here to 9.
  overall = std::max<int>({overall, r.RunDefense, r.PassDefense});
  // In a game the window only shows the refreshed rating; the game's values stay as found.
  if (!InGame()) r.OverallDefense = static_cast<uint8_t>(std::min(overall, 255));
  const PlayerSeasonStats& st = *row.Stats;
  auto& c = out.Cells;
  // The cell shows 10 as a plain number and turns to "10+" from 11, while the stored rating keeps
  // the exact value.
  c[6] = overall >= 11 ? "10+" : N(overall);
  c[7] = TenPlus(r.RunDefense);
  c[8] = TenPlus(r.PassDefense);
  c[9] = N(r.PassRush);
  c[11] = NonZero(st.Games);
  c[12] = NonZero(st.Tackles);
  c[13] = NonZero(st.Sacks);
  c[14] = NonZero(st.Stuffs);
  c[15] = NonZero(st.Hurries);
  c[16] = NonZero(st.PassesDeflected);
  c[17] = NonZero(st.ForcedFumbles);
  c[19] = NonZero(st.Interceptions);
  // The count is the divisor of the average, so these cells are filled only when there is an
  // interception.
  if (st.Interceptions != 0) {
    if (st.InterceptionYards > 0) c[20] = N(st.InterceptionYards);
    c[21] = Ratio(st.InterceptionYards, st.Interceptions, "##0.0");
    c[22] = N(st.InterceptionLong);
    c[23] = N(st.InterceptionTouchdowns);
  }
  c[24] = Id(s, p).PenaltyLetter;
  c[25] = Durability(row);
  c[26] = Salary(row);
  // Hiding removes the ratings, penalty letter, durability and value, but the season figures in
  // cells 11 to 23 remain. The rating refresh above has already taken place by then.
  if (row.HideRealStats) {
    for (int i = 6; i <= 10; ++i) c[static_cast<std::size_t>(i)].clear();
    for (int i = 24; i <= 26; ++i) c[static_cast<std::size_t>(i)].clear();
  }
  return true;
}

// ---- Spe, Kicking, Returns, Special ----

std::string FumblePercent(const PlayerSeasonStats& st) {
  // No touches gives an empty text, which also keeps a zero divisor out of the ratio.
  const int touches = RosterTouches(st);
  return touches > 0 ? Ratio(st.Fumbles, touches, "#0.0", 100) : "";
}

// A player is listed for a special-teams position, for being the team's long snapper or holder, or
// for a coverage rating. The kicking and return cells come from the real season, while the sort
// key, games and fumble percentage use row.Stats.
bool FillSpecialTeams(const RosterRowContext& row, RosterViewRow& out) {
  const int s = row.Slot, p = row.Player;
  const std::string pos = row.SpecialPosition;
  const bool snapper = League.LongSnapperPlayer[s] == p;
  const bool holder = League.HolderPlayer[s] == p;
  const int coverage = Coverage(row);
  if (Trim(pos).empty() && !snapper && !holder && coverage == 0) return false;
  const PlayerSeasonStats& st = *row.Stats;
  const PlayerSeasonStats& real = RealLine(row);
  const std::string u = UCase(pos);
  // Coverage remains the key for a player with none of the codes below. The others get a base per
  // role, 1000 apart: a K with 25 field goals gets 10025, a P with 60 punts 9060, so the roles
  // stay grouped while the counts are under 1000.
  long long key = coverage;
  if (u == "K") key = st.FieldGoalsMade + 10000;
  else if (u == "P") key = st.Punts + 9000;
  else if (u == "K-P") key = st.Punts + st.FieldGoalsMade + 8000;
  else if (u == "KR") key = st.KickReturns + 7000;
  else if (u == "PR") key = st.PuntReturns + 6000;
  else if (u == "RET") key = st.KickReturns + st.PuntReturns + 5000;
  out.Key = key;
  out.Position = pos;
  auto& c = out.Cells;
  c[6] = NonZero(st.Games);
  if (real.FieldGoalsAttempted != 0) {
    c[8] = N(real.FieldGoalsAttempted);
    c[9] = Ratio(real.FieldGoalsMade, real.FieldGoalsAttempted, "##0.0", 100);
    c[10] = N(real.FieldGoalLong);
  }
  if (real.ExtraPointsAttempted != 0) {
    c[11] = N(real.ExtraPointsAttempted);
    c[12] = Ratio(real.ExtraPointsMade, real.ExtraPointsAttempted, "##0.0", 100);
  }
  if (real.Punts != 0) {
    c[13] = N(real.Punts);
    c[14] = Ratio(real.PuntYards, real.Punts, "##0.0");
  }
  if (real.KickReturns != 0) {
    c[15] = N(real.KickReturns);
    c[16] = Ratio(real.KickReturnYards, real.KickReturns, "##0.0");
    c[17] = N(real.KickReturnLong);
  }
  if (real.PuntReturns > 0) {
    c[18] = N(real.PuntReturns);
    c[19] = Ratio(real.PuntReturnYards, real.PuntReturns, "##0.0");
    c[20] = N(real.PuntReturnLong);
  }
  c[21] = FumblePercent(st);
  std::string misc;
  if (snapper) misc += "Long Snapper ";
  if (holder) misc += "Holder ";
  if (coverage != 0) misc += "ST +" + N(coverage);
  c[22] = misc;
  c[23] = Durability(row);
  c[24] = Salary(row);
  // Here hidden cells are overwritten with "0" instead of being cleared, from cell 8 to the end,
  // so misc, durability and value go too. It must come after all the cells are filled.
  if (row.HideRealStats)
    for (std::size_t i = 8; i < c.size(); ++i) c[i] = "0";
  return true;
}

bool FillKicking(const RosterRowContext& row, RosterViewRow& out) {
  const std::string pos = row.SpecialPosition;
  const std::string u = UCase(pos);
  if (!IsOneOf(u, {"K", "P", "ALL", "K-P"})) return false;
  const int s = row.Slot, p = row.Player;
  const PlayerSeasonStats& st = *row.Stats;
  // Only pure kickers and punters get a base: 20 field goals give 3020, 70 punts 1070. "K-P" and
  // "ALL" sort by game number.
  out.Key = u == "K" ? st.FieldGoalsMade + 3000 : u == "P" ? st.Punts + 1000 : row.GameNumber;
  out.Position = pos;
  auto& c = out.Cells;
  c[6] = NonZero(st.Games);
  if (st.FieldGoalsAttempted != 0) {
    c[7] = N(st.FieldGoalsMade);
    c[8] = N(st.FieldGoalsAttempted);
    c[9] = Ratio(st.FieldGoalsMade, st.FieldGoalsAttempted, "##0.0", 100);
    c[10] = N(st.FieldGoalLong);
  }
  if (st.ExtraPointsAttempted != 0) {
    c[11] = N(st.ExtraPointsMade);
    c[12] = N(st.ExtraPointsAttempted);
    c[13] = Ratio(st.ExtraPointsMade, st.ExtraPointsAttempted, "##0.0", 100);
  }
  const PlayerIdentity& id = Id(s, p);
  // Of the codes let through above, the first-letter test admits "K" and "K-P", so punters and
  // "ALL" show no kickoff figures.
  if (id.KickoffAverage != 0 && !row.HideRealStats && !u.empty() && u[0] == 'K') {
    c[14] = N(id.KickoffAverage);
    c[15] = N(id.KickoffAdjust);
  }
  if (st.Punts != 0) {
    c[16] = N(st.Punts);
    c[17] = N(st.PuntYards);
    c[18] = N(st.PuntLong);
    c[19] = N(st.PuntTouchbacks);
    c[20] = N(st.PuntsBlocked);
    c[21] = Ratio(st.PuntYards, st.Punts, "#0.0");
  }
  if (!row.HideRealStats) {
    c[22] = Durability(row);
    c[23] = Salary(row);
  }
  return true;
}

bool FillReturns(const RosterRowContext& row, RosterViewRow& out) {
  const std::string pos = row.SpecialPosition;
  const std::string u = UCase(pos);
  if (!IsOneOf(u, {"KR", "PR", "ALL", "RET"})) return false;
  const PlayerSeasonStats& st = *row.Stats;
  // This plain count stays the key for "ALL". With 30 kick returns a KR gets 3030 and a RET 2030;
  // a PR is ranked by punt returns on a base of 1000.
  long long key = st.KickReturns;
  if (u == "KR") key = st.KickReturns + 3000;
  else if (u == "RET") key = st.KickReturns + 2000;
  else if (u == "PR") key = st.PuntReturns + 1000;
  out.Key = key;
  out.Position = pos;
  auto& c = out.Cells;
  c[6] = NonZero(st.Games);
  if (st.KickReturns != 0) {
    c[7] = N(st.KickReturns);
    c[8] = N(st.KickReturnYards);
    c[9] = N(st.KickReturnLong);
    c[10] = Ratio(st.KickReturnYards, st.KickReturns, "##0.0");
    c[11] = N(st.KickReturnTouchdowns);
  }
  // Fair catches count too, so a player who only ever signalled for one still gets his punt return
  // cells.
  if (st.FairCatches + st.PuntReturns > 0) {
    c[12] = N(st.PuntReturns);
    c[13] = N(st.FairCatches);
    c[14] = N(st.PuntReturnYards);
    c[15] = N(st.PuntReturnLong);
    c[16] = Ratio(st.PuntReturnYards, st.PuntReturns, "##0.0");
    c[17] = N(st.PuntReturnTouchdowns);
  }
  c[18] = FumblePercent(st);
  if (!row.HideRealStats) {
    c[19] = Durability(row);
    c[20] = Salary(row);
  }
  return true;
}

bool FillSpecialRoles(const RosterRowContext& row, RosterViewRow& out) {
  const int s = row.Slot, p = row.Player;
  const PlayerIdentity& id = Id(s, p);
  const int coverage = Coverage(row);
  // The roles are read from the identity record's flags here, whereas FillSpecialTeams compares
  // the player with the team's LongSnapperPlayer and HolderPlayer. A change of role has to reach
  // both places for the two tabs to agree.
  if (id.LongSnapper != 1 && id.Holder != 1 && coverage == 0) return false;
  out.Key = row.GameNumber;
  out.Position = JoinedCodes(row.OffensePosition, row.DefensePosition, row.SpecialPosition);
  auto& c = out.Cells;
  c[6] = NonZero(row.Stats->Games);
  if (id.LongSnapper == 1) c[7] = "Yes";
  if (id.Holder == 1) c[8] = "Yes";
  if (coverage != 0) c[9] = "ST-" + N(coverage);
  // This view tests the ValueCheck box itself before asking for the salary.
  if (RosterWindow.Controls.At("ValueCheck").Checked) c[10] = Salary(row);
  return true;
}

// ---- Play, ALL ----

std::string SnapShare(int snaps, int teamSnaps) {
  // The floor of 1 avoids dividing by zero when the team has no plays, and 100.0 forces
  // floating-point arithmetic: 33 of 60 snaps gives 55.0.
  return Format(100.0 * snaps / std::max(teamSnaps, 1), "##0.0");
}

// Returns true for everyone, so players without a snap are listed as well, with their share cells
// left unset.
bool FillPlay(const RosterRowContext& row, RosterViewRow& out) {
  const int s = row.Slot, p = row.Player;
  const PlayerTraits& t = Traits(s, p);
  out.Key = row.GameNumber;
  out.Position = JoinedCodes(row.OffensePosition, row.DefensePosition, row.SpecialPosition);
  auto& c = out.Cells;
  if (const int n = t.PlaysOnOffense[0]; n > 0) {
    c[6] = N(n);
    c[7] = SnapShare(n, t.TeamOffensePlays[0]);
  }
  if (const int n = t.PlaysOnDefense[0]; n > 0) {
    c[8] = N(n);
    c[9] = SnapShare(n, t.TeamDefensePlays[0]);
  }
  const PlayerSeasonStats& real = RealLine(row);
  const PlayerSeasonStats& replay = League.SlotPlayerStats[ReplayStatSet][s][p];
  // Season years are stored as an offset from 1850, so 135 means 1985. The year and the player's
  // league pick the length of his season from the era table.
  const int seasonGames = EraValue(Era.EraGamesPerSeason, Id(s, p).EraLeague, real.SeasonYearOffset + 1850);
  const TeamRecord& team = League.SlotTeam[s];
  c[11] = N(real.Games);
  c[12] = N(replay.Games);
  // Floored at 0 for a player whose real games exceed the era's season length: 14 of 16 games
  // gives 2 missed, 17 of 16 gives 0.
  c[13] = N(std::max(seasonGames - real.Games, 0));
  // Games the team has played in the replay come from its record: 10-5-1 makes 16, so a player
  // with 13 games missed 3.
  c[14] = N(team.Wins + team.Losses + team.Ties - replay.Games);
  c[16] = Durability(row);
  if (row.HideRealStats) {
    c[11].clear();
    c[14].clear();
    c[16].clear();
  }
  return true;
}

// Lists every player. The position codes are taken from the identity record, not from the row as
// in the other views, and the row carries its own name in the form "Last,First".
bool FillAll(const RosterRowContext& row, RosterViewRow& out) {
  const int s = row.Slot, p = row.Player;
  const PlayerIdentity& id = Id(s, p);
  const PlayerUsage& u = Usage(s, p);
  out.Key = row.GameNumber;
  out.Position = JoinedCodes(id.OffensePosition, id.DefensePosition, id.SpecialTeamsPosition);
  out.OwnName = true;
  out.Name = League.PlayerLastNames[s][p] + "," + League.PlayerFirstNames[s][p];
  auto& c = out.Cells;
  c[6] = NonZero(row.Stats->Games);
  c[8] = NonZero(id.UniformNumber);
  if (u.HeightFeet != 0) c[9] = N(u.HeightFeet) + "-" + N(u.HeightInches);
  if (u.Weight > 0) c[10] = N(u.Weight);
  c[11] = "   " + u.College;
  c[12] = "   " + Ratings(s, p).Contract;
  if (!row.HideRealStats) {
    c[13] = Durability(row);
    c[14] = Salary(row);
  }
  return true;
}

// The first header belongs to cell 6, so the 21 entries cover cells 6 to 26 and must stay in step
// with the indexes in FillDefense. The list has to be defined above Views, which uses it during
// static initialization.
const std::vector<const char*> DefenseHeaders = {"Def", "Run", "Pass", "Rush", "",    "  G",  "Tkle",
                                                 " Sks", "Stf", "Hur",  "Defl", " FF", "",     " Int",
                                                 " Yds", " Avg", "Lg",  "Td",   "Pen", "Dur",  " Value"};

// The number after each caption is 6 plus the count of headers, as in SPECIAL with 5 headers and
// 11. Adding a column means changing that number, the header list and the cell indexes in the fill
// function together.
const RosterView Views[] = {
    {"DEF", 27, DefenseHeaders, &FillDefense},
    {"DL", 27, DefenseHeaders, &FillDefense},
    {"LB", 27, DefenseHeaders, &FillDefense},
    {"DB", 27, DefenseHeaders, &FillDefense},
    {"SPE", 25,
     {"  G", "", "FGA", "FG%", " Lg", " XPA", "XP%", "  Pt", " Avg", " KR", " Avg", " Lg", " PR", " Avg", " Lg",
      " F%", "Misc", "Dur", " Value"},
     &FillSpecialTeams},
    {"KICKING", 24,
     {"  G", "FGM", "FGA", "FG%", " Lg", "XPM", " XPA", "XP%", " KO", "Ret", "  Pt", " Yds", " Lg", "Tb", "Bk", " Avg",
      "Dur", " Value"},
     &FillKicking},
    {"RETURNS", 21,
     {"  G", " KR", " Yds", " Lg", " Avg", "TD", " PR", " FC", " Yds", " Lg", " Avg", "Td", " F%", "Dur", " Value"},
     &FillReturns},
    {"SPECIAL", 11, {"  G", "Long Snapper", "Holder", "ST Coverage", " Value"}, &FillSpecialRoles},
    {"PLAY", 17,
     {"Offense", "     %", "Defense", "     %", "     ", "Games Real", "Replay", "Missed Real", "Replay", "", "Dur"},
     &FillPlay,
     {650, 450, 690, 450, 150, 950, 550, 1000, 550}},
    {"ALL", 15,
     {"  G", "", "Uniform", "   Ht", "   Wt", "   College", " Contract", "Dur", " Value"},
     &FillAll,
     {-1, -1, 640, 450, 450, 1800, 1200}},
};

}  // namespace

// The comparison is exact and the captions are upper case, so "Def" finds nothing. The result
// points into the static table and must not be freed; nullptr means the tab is not one of those
// listed here.
const RosterView* DefenseAndKickingViewOf(const std::string& caption) {
  for (const RosterView& v : Views)
    if (caption == v.Caption) return &v;
  return nullptr;
}

}  // namespace gv
