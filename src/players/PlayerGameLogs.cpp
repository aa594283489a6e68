// The player window's "Game Logs" page: one row per game his team has played this season (the
// result and his line of the chosen category, read from the game's box-score file), his season
// line of that category, and beside it his injury history. Every file is only read.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/TeamFiles.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "players/PlayerHistory.h"
#include "players/PlayerWindowInternal.h"
#include "roster/TeamBoardState.h"
#include "stats/GameFilm.h"

namespace gv {

namespace {

constexpr int FirstSlots = 75;     // roster slots 1..75 lie in the first regions of a box file
// Room for the heading, 20 games and the total row. DisplayGameLogs relies on this and enlarges
// the grid beforehand only above 20 games.
constexpr int InitialLogRows = 22;
// Design sizes of the page's controls (twips).
constexpr double GameLogTabsWidth = 8600;
// 200 less than the tab control, which leaves 100 free on either side once the grid is centred.
constexpr double LogGridWidth = 8400;
constexpr double LogGridNumberWidth = 400;

// The rows are plain text in a fixed-pitch font, so columns line up only because numbers are
// padded to a set width.
std::string N(long long v, int width) { return RightJustify(std::to_string(v), width); }

// One decimal.
std::string D1(double x) { return Format(x, "0.0"); }

// A quotient rounded to the nearest tenth, a half rounding up; 0.0 without a divisor.
std::string HalfUpTenth(double num, double den) {
  if (den == 0) return "0.0";
  // Adding 0.5 before Int does the rounding: 5 yards on 4 runs give 12.5 + 0.5 = 13, shown as 1.3.
  return D1(static_cast<double>(Int(10.0 * num / den + 0.5)) / 10.0);
}

// Unlike HalfUpTenth, this leaves the rounding to Format. The return and punt averages use it, the
// run and catch averages the other.
std::string Quotient(double num, double den) { return den == 0 ? "0.0" : D1(num / den); }

// "made-attempted" of a game row.
std::string GamePair(int made, int attempted) {
  return " " + std::to_string(made) + "-" + std::to_string(attempted);
}

// "made-attempted" of the season row: made right-aligned in 3, attempts left-aligned in 3.
std::string SeasonPair(int made, int attempted) {
  return N(made, 3) + "-" + PadField(std::to_string(attempted), 3);
}

// The widths add up to the 35 characters of the run heading in GameLogHeading. Change a width or
// the order here and the heading must change with it.
std::string RunLine(const PlayerSeasonStats& l) {
  return N(l.RushAttempts, 4) + N(l.RushYards, 5) + RightJustify(HalfUpTenth(l.RushYards, l.RushAttempts), 6) +
         N(l.Rushes10Plus, 4) + N(l.RushFirstDowns, 4) + N(l.RushLong, 4) + N(l.RushTouchdowns, 4) + N(l.Fumbles, 4);
}

// Follows the 43 characters of the receiving heading column by column.
std::string RecLine(const PlayerSeasonStats& l) {
  return N(l.Receptions, 4) + N(l.Drops, 3) + N(l.ReceivingTargets, 4) + N(l.YardsAfterCatch, 5) +
         N(l.ReceivingYards, 5) + RightJustify(HalfUpTenth(l.ReceivingYards, l.Receptions), 6) +
         N(l.Receptions25Plus, 3) + N(l.ReceivingFirstDowns, 3) + N(l.ReceivingLong, 4) +
         N(l.ReceivingTouchdowns, 3) + N(l.Fumbles, 3);
}

// The rating is passed in because game rows and the season row compute it with different
// functions.
std::string PassLine(const PlayerSeasonStats& l, double rating) {
  return N(l.PassAttempts, 4) + N(l.PassCompletions, 4) + N(l.PassYards, 5) + N(l.PassLong, 4) + N(l.BadPasses, 4) +
         N(l.Passes25Plus, 4) + N(l.PassInterceptions, 4) + N(l.PassTouchdowns, 4) + N(l.TimesSacked, 4) +
         RightJustify(D1(rating), 8);
}

// Kick returns come first, then punt returns with the fair catches between count and yards, as the
// heading has them.
std::string RetLine(const PlayerSeasonStats& l) {
  return N(l.KickReturns, 3) + " " + N(l.KickReturnYards, 4) + RightJustify(Quotient(l.KickReturnYards, l.KickReturns), 5) +
         N(l.KickReturnTouchdowns, 3) + "  " + N(l.PuntReturns, 2) + N(l.FairCatches, 3) + N(l.PuntReturnYards, 4) +
         RightJustify(Quotient(l.PuntReturnYards, l.PuntReturns), 5) + N(l.PuntReturnTouchdowns, 3) + "  ";
}

std::string PuntLine(const PlayerSeasonStats& l) {
  return N(l.Punts, 4) + "  " + N(l.PuntYards, 4) + " " + N(l.PuntLong, 3) + " " + N(l.PuntTouchbacks, 3) + " " +
         N(l.PuntsBlocked, 3) + " " + N(l.PuntsInside20, 3) + " " + RightJustify(Quotient(l.PuntYards, l.Punts), 6);
}

// Three points a field goal and one an extra point: 2 and 3 of them make 9.
int KickPoints(const PlayerSeasonStats& l) { return 3 * l.FieldGoalsMade + l.ExtraPointsMade; }

}  // namespace

// The tab number is the index into the table, so the order must agree with the GameLog constants.
// A number outside the table gets a static empty string, since the function returns a reference
// that has to outlive the call.
const std::string& GameLogHeading(int tab) {
  static const std::array<std::string, 9> headings = {
      " Run  Yds   Ave  10  Fd  Lg  TD   F",
      " Rec Dp Att  Rac  Yds   Ave 25 Fd  Lg TD  F",
      " Att Cmp  Yds  Lg Bad  25 Int  TD  Sk    Rate",
      "  Ply Tkl Sk Hur Stf Def Int MT  FF Blz Att-Cmp",
      " KR  Yds  Ave TD  PR Fc Yds  Ave TD",
      "Punts  Yds  Lg  Tb  Bk  20    Ave",
      "   XP     FG    40+    50+   Lg  Pts",
      "Pen Yards",
      "  Off Start    Def Start"};
  static const std::string none;
  return tab >= 0 && tab < static_cast<int>(headings.size()) ? headings[static_cast<std::size_t>(tab)] : none;
}

// Finds the stat line, counted in records of PlayerSeasonStats. For slots 1 to 75 the away team
// fills records 441 to 515 and the home team 516 to 590. Higher slots lie in a later region where
// the two teams are 25 records apart: slot 76 is record 2301 away and 2326 at home.
int64_t GameLogStatLineRecord(int slot, bool home) {
  if (slot <= FirstSlots) return slot + (home ? 515 : 440);
  return slot + (home ? 2250 : 2225);
}

// The same split for the second kind of record, counted in units of Stat2000Record. Slots 1 to 75
// are at 401 to 475 away and 476 to 550 at home; slot 76 is at 951 or 976.
int64_t GameLogBlockRecord(int slot, bool home) {
  if (slot <= FirstSlots) return slot + (home ? 475 : 400);
  return slot + (home ? 900 : 875);
}

// A 24 to 17 win away from home reads "W  24 @" followed by the opponent's city and 17. At home a
// space takes the place of the "@", so the cities stay aligned.
std::string GameLogResultText(const PlayerWindowState::GameLogGame& g, const ByTeam<std::string>& cities) {
  const char* letter = g.Points > g.OpponentPoints ? "W" : g.Points < g.OpponentPoints ? "L" : "T";
  // An opponent number outside the table leaves the city blank instead of reading past the array.
  const std::string city = g.OpponentNumber >= 1 && g.OpponentNumber <= MaxTeamNumber ? Trim(cities[g.OpponentNumber]) : "";
  return std::string(letter) + "  " + Right(N(g.Points, 2), 2) + " " + (g.HomeTeamNumber == g.TeamNumber ? " " : "@") +
         city + " " + std::to_string(g.OpponentPoints);
}

// Later tests override earlier ones, so their order sets the priority. With 10 runs, 30 catches
// and 12 passes the result is passing, because passes are compared with the runs and not with the
// catches. A player with a defensive position alone gets defense whatever his other numbers are.
int GameLogDefaultTab(const PlayerIdentity& id, const PlayerSeasonStats& r) {
  int tab = -1;
  if (r.RushAttempts > 0) tab = GameLogRun;
  if (r.RushAttempts < r.Receptions) tab = GameLogRec;
  if (r.RushAttempts < r.PassAttempts) tab = GameLogPass;
  if (Trim(id.OffensePosition).empty() && !Trim(id.DefensePosition).empty()) tab = GameLogDef;
  if (tab >= 0) return tab;
  // Reached only when nothing above matched. Here too the last match wins: field goal attempts
  // beat punts, punts beat returns, and running is left for a player with none of them.
  tab = GameLogRun;
  if (r.KickReturns > 0 || r.PuntReturns > 0) tab = GameLogRet;
  if (r.Punts > 0) tab = GameLogPunt;
  if (r.FieldGoalsAttempted > 0) tab = GameLogKick;
  return tab;
}

// The NFL passer rating: four parts, each held between 0 and 2.375, summed and scaled. For 20 of
// 30, 240 yards, 2 touchdowns and 1 interception the parts are 1.833, 1.333, 1.542 and 1.25; their
// sum of 5.958 gives 99.3. The highest possible result is 158.3. Without an attempt it is 0, which
// also avoids the division.
double GameLogPasserRating(double a, double c, double y, double t, double i) {
  if (a <= 0) return 0;
  const auto held = [](double x) { return std::clamp(x, 0.0, 2.375); };
  const double sum = held((100.0 * c / a - 30.0) / 20.0) + held(20.0 * t / a) + held(2.375 - 25.0 * i / a) +
                     held((y / a - 3.0) / 4.0);
  return static_cast<double>(Int(10.0 * (100.0 * sum / 6.0) + 0.5)) / 10.0;
}

// Box files are read by roster slot, not by name, so a line may have been made by someone else in
// that slot. A single game can't exceed the season: a line with 25 runs is turned down if his
// season shows 18. Equal numbers pass, as they must after one game. The test can rule a line out
// but can't prove that it is his.
bool GameLogLineBelongs(const PlayerSeasonStats& game, const Stat2000Record& block, const PlayerSeasonStats& replay,
                        const PlayerTraits& traits) {
  if (game.Games == 0 || replay.Games == 0) return false;
  if (game.RushAttempts > replay.RushAttempts || game.Receptions > replay.Receptions ||
      game.PassAttempts > replay.PassAttempts || game.Tackles > replay.Tackles)
    return false;
  // Element 0 of the play counters serves as the season total here, as it does in the season row.
  if (block.PlaysOnDefense > traits.PlaysOnDefense[0] || block.PlaysOnOffense > traits.PlaysOnOffense[0]) return false;
  return true;
}

// Builds a game row from two sources: the stat line l and the block b, which supplies plays,
// starts, penalties and part of the defensive numbers. An unknown tab gives an empty string.
std::string GameLogGameLine(int tab, const PlayerSeasonStats& l, const Stat2000Record& b) {
  switch (tab) {
    case GameLogRun: return RunLine(l);
    case GameLogRec: return RecLine(l);
    case GameLogPass:
      return PassLine(l, GameLogPasserRating(l.PassAttempts, l.PassCompletions, l.PassYards, l.PassTouchdowns,
                                             l.PassInterceptions));
    case GameLogDef: {
      int missed = b.MissedTackles, targets = b.DefenseCountB, allowed = b.DefenseCountC, blitzes = b.Blitzes;
      // Counters beyond any game's reach are damaged: none of them is shown.
      if (missed > 50 || targets > 100 || allowed > 100 || blitzes > 100) missed = targets = allowed = blitzes = 0;
      return " " + N(b.PlaysOnDefense, 4) + N(l.Tackles, 4) + " " + N(l.Sacks, 2) + " " + N(l.Hurries, 3) + " " +
             N(l.Stuffs, 3) + N(l.PassesDeflected, 4) + N(l.Interceptions, 4) + " " + N(missed, 2) + " " +
             N(l.ForcedFumbles, 3) + " " + N(blitzes, 3) + "  " + RightJustify(std::to_string(targets) + "-", 3) +
             std::to_string(allowed);
    }
    case GameLogRet: return RetLine(l);
    case GameLogPunt: return PuntLine(l);
    case GameLogKick:
      return " " + GamePair(l.ExtraPointsMade, l.ExtraPointsAttempted) + "   " +
             GamePair(l.FieldGoalsMade, l.FieldGoalsAttempted) + "   " +
             GamePair(l.FieldGoalsMade40s, l.FieldGoalsAttempted40s) + "   " +
             GamePair(l.FieldGoalsMade50Plus, l.FieldGoalsAttempted50Plus) + "  " + N(l.FieldGoalLong, 3) + "   " +
             N(KickPoints(l), 2);
    case GameLogPen: return N(b.Penalties, 3) + "  " + N(b.PenaltyYards, 3);
    case GameLogPlays:
      // A start is marked "X" only if the flag is exactly 1; any other value shows "0".
      return " " + N(b.PlaysOnOffense, 4) + "   " + (b.StartsOnOffense == 1 ? "X" : "0") + "     " +
             N(b.PlaysOnDefense, 4) + "   " + (b.StartsOnDefense == 1 ? "X" : "0");
    default: return std::string();
  }
}

// The season counterpart of GameLogGameLine, under the same headings. Plays, starts and part of
// the defensive numbers come from element 0 of the traits, penalties from the extra stats.
std::string GameLogSeasonLine(int tab, const PlayerSeasonStats& l, const PlayerTraits& t, const PlayerExtraStats& x,
                              bool college) {
  switch (tab) {
    case GameLogRun: return RunLine(l);
    case GameLogRec: return RecLine(l);
    case GameLogPass:
      // The season rating depends on whether this is a college team, whereas the game rows always
      // use GameLogPasserRating.
      return PassLine(l, PasserRatingOfLine(l.PassAttempts, l.PassCompletions, l.PassYards, l.PassTouchdowns,
                                            l.PassInterceptions, college));
    case GameLogDef:
      return " " + N(t.PlaysOnDefense[0], 4) + N(l.Tackles, 4) + " " + N(l.Sacks, 2) + " " + N(l.Hurries, 3) + " " +
             N(l.Stuffs, 3) + N(l.PassesDeflected, 4) + N(l.Interceptions, 4) + " " + N(t.MissedTackles[0], 2) + " " +
             N(l.ForcedFumbles, 3) + " " + N(t.Blitzes[0], 3) + " " +
             RightJustify(std::to_string(t.DefenseCountB[0]) + "-", 4) + std::to_string(t.DefenseCountC[0]) + " ";
    case GameLogRet: return RetLine(l);
    case GameLogPunt: return PuntLine(l);
    case GameLogKick:
      return " " + SeasonPair(l.ExtraPointsMade, l.ExtraPointsAttempted) + "   " +
             SeasonPair(l.FieldGoalsMade, l.FieldGoalsAttempted) + "   " +
             SeasonPair(l.FieldGoalsMade40s, l.FieldGoalsAttempted40s) + "   " +
             SeasonPair(l.FieldGoalsMade50Plus, l.FieldGoalsAttempted50Plus) + "  " + N(l.FieldGoalLong, 3) + "  " +
             N(KickPoints(l), 3);
    case GameLogPen: return N(x.Penalties, 3) + "  " + N(x.PenaltyYards, 3);
    case GameLogPlays:
      // Starts are totals here, not the "X" or "0" of a single game.
      return N(t.PlaysOnOffense[0], 5) + N(t.StartsOnOffense[0], 4) + "    " + N(t.PlaysOnDefense[0], 5) +
             N(t.StartsOnDefense[0], 4);
    default: return std::string();
  }
}

namespace {

// The team's games in the order of "SCORES".
void ReadGameList(int team) {
  std::vector<PlayerWindowState::GameLogGame>& list = PlayerWindow.GameList;
  // Emptied before the team number is checked, so a bad number leaves an empty list and not the
  // games of the team shown before.
  list.clear();
  if (team < 1 || team > MaxTeamNumber) return;
  RecordFile scores(Folders.LeagueFolder + "SCORES", ScoreRecord::RecordLength);
  const int64_t count = RoundEven(static_cast<double>(scores.LengthBytes()) / ScoreRecord::RecordLength);
  for (int64_t n = 1; n <= count; ++n) {
    ScoreRecord r;
    scores.ReadRecord(n, r);
    if (r.TeamNumber < 1 || r.TeamNumber > MaxTeamNumber || r.TeamNumber != team) continue;
    PlayerWindowState::GameLogGame g;
    // Two consecutive records belong to one game: records 1 and 2 give game 1, records 3 and 4
    // give game 2. The number names the box file that ReadGameLine opens.
    g.GameNumber = static_cast<int>((n + 1) / 2);
    g.TeamNumber = r.TeamNumber;
    g.OpponentNumber = r.OpponentNumber;
    g.HomeTeamNumber = r.HomeTeamNumber;
    g.Points = r.Points;
    g.OpponentPoints = r.OpponentPoints;
    list.push_back(g);
  }
}

// The player's line and block of one game; false when the box file is missing or too short.
bool ReadGameLine(const PlayerWindowState::GameLogGame& g, int slot, PlayerSeasonStats& line, Stat2000Record& block) {
  const std::string path = Folders.LeagueFolder + "BOX" + std::to_string(g.GameNumber) + ".BOX";
  const bool home = g.HomeTeamNumber == g.TeamNumber;
  const int64_t lineRecord = GameLogStatLineRecord(slot, home);
  const int64_t blockRecord = GameLogBlockRecord(slot, home);
  RecordFile lines(path, PlayerSeasonStats::RecordLength);
  // Records count from 1, so record n ends at byte n times its length. The two kinds differ in
  // length, which is why the larger end of the two is needed before either is read.
  const int64_t need = std::max(lineRecord * PlayerSeasonStats::RecordLength, blockRecord * Stat2000Record::RecordLength);
  if (!lines.IsOpen() || lines.LengthBytes() < need) return false;
  lines.ReadRecord(lineRecord, line);
  // The same file is opened a second time because a record number is turned into a position with
  // the length given at opening.
  RecordFile blocks(path, Stat2000Record::RecordLength);
  blocks.ReadRecord(blockRecord, block);
  return true;
}

// Places the tab control and the grid, and replaces the grid with an empty one. It must therefore
// run before any text is set, and before FillInjuryHistory, which takes its position from
// "SSTab1".
void LayOutGameLogs() {
  PlayerWindowState& w = PlayerWindow;
  const FormControl& statTab = w.Controls.At("STATtab");
  const double h = PlayerTabStripHeight;
  FormControl& tabs = w.Controls.At("SSTab1");
  tabs.Left = 0.5 * h;
  tabs.Top = 1.5 * h;
  tabs.Width = GameLogTabsWidth;
  tabs.Height = statTab.Height - 2.5 * h;
  tabs.Visible = true;
  FormControl& log = w.Controls.At("LogGrid");
  log.Width = LogGridWidth;
  // What remains of the tab control below its strip, less 40 above the grid and 60 below it.
  log.Height = tabs.Height - h - 40 - 60;
  log.Left = tabs.Left + std::abs(tabs.Width - log.Width) / 2;
  log.Top = tabs.Top + h + 40;
  log.FontName = "Courier New";
  log.FixedPitch = true;
  GridData& grid = w.LogGrid;
  grid = GridData(InitialLogRows, 3);
  grid.FixedRows = 1;
  grid.FixedCols = 1;
  grid.SetColWidth(0, static_cast<int>(LogGridNumberWidth));
  grid.SetColWidth(1, static_cast<int>(RoundEven(log.Width * 0.33)));
  // The last column takes the rest: 8400 - 400 - 2772 = 5228 for the stat line.
  grid.SetColWidth(2, static_cast<int>(log.Width - LogGridNumberWidth - RoundEven(log.Width * 0.33)));
}

// Lays out the injury grid; with a player, lists his entries of the league's injury history.
void FillInjuryHistory(int team, const PlayerIdentity* id) {
  PlayerWindowState& w = PlayerWindow;
  const FormControl& statTab = w.Controls.At("STATtab");
  const FormControl& tabs = w.Controls.At("SSTab1");
  FormControl& box = w.Controls.At("InjuryHistoryGrid");
  box.Left = tabs.Left + tabs.Width + 100;
  box.Top = tabs.Top;
  // Uses the width left over to the right of the game log. In a narrow window this can turn
  // negative, so the column width below is held at 0 or more.
  box.Width = statTab.Width - PlayerTabStripHeight - tabs.Width - tabs.Left - 100;
  box.Height = tabs.Height;
  box.Visible = true;
  GridData& grid = w.InjuryHistoryGrid;
  grid = GridData(1, 1);
  grid.FixedRows = 1;
  grid.FixedCols = 0;
  grid.SetColWidth(0, static_cast<int>(std::max(0.0, box.Width)));
  const GridData& colours = w.StatGrids.Grids[ReceivingGrid];
  grid.BackColorFixed = colours.BackColorFixed;
  grid.ForeColorFixed = colours.ForeColorFixed;
  grid.SetText(0, 0, "Injury History");
  // Without a player the grid keeps just its heading; the layout above has been done by then.
  if (id == nullptr || team < 1 || team > MaxTeamNumber) return;
  // The history is kept by the game routines; a league without one has none to show.
  auto text = ReadFileBytes(Folders.LeagueFolder + "FBInjuryHistory.txt");
  if (!text) return;
  const std::string city = Trim(League.TeamCityNames[team]);
  const std::string teamName = Trim(LeagueTables.TeamNameList[team]);
  const long n = static_cast<long>(teamName.size());
  const std::string name = Trim(id->FullName);
  QuotedItemReader reader(std::move(*text));
  std::string entry;
  while (reader.Next(entry)) {
    std::string row;
    // Entries have fixed columns counted from 1: 17 characters of lead text, the city at 18, the
    // name at 34 and the injury text at 55. City and name must both match, so a player of the same
    // name elsewhere is left out.
    if (Trim(Mid(entry, 18, 15)) == city && Trim(Mid(entry, 34, 20)) == name) {
      row = Left(entry, 17) + " " + Trim(Mid(entry, 55, 20));
    } else if (Trim(Mid(entry, 18, n)) == teamName && Trim(Mid(entry, n + 19, 20)) == name) {
      row = Left(entry, 17) + " " + Trim(Mid(entry, n + 34, 20));
    } else {
      continue;
    }
    // The grid grows by a row per match, which keeps the order of the file.
    grid.SetRows(grid.Rows() + 1);
    grid.SetText(grid.Rows() - 1, 0, row);
  }
}

}  // namespace

// Fills the page in a fixed order: layout, choice of category, game list, rows, injuries. Results
// and headings appear for any valid team; the stat column needs a roster player. Nothing happens
// unless tab 2 is open.
void DisplayGameLogs() {
  PlayerWindowState& w = PlayerWindow;
  if (w.TabIndex != 2) return;
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  const int team = League.SlotTeamNumber[s];
  const int p = TeamBoard.SelectedPlayerSlot;
  LayOutGameLogs();

  // The category opens on the player's main kind of line; once chosen it stays until the
  // window is activated again.
  if (w.GameLogTabChosen == 0 && PlayerInRange(s, p)) {
    const PlayerRef pl = PlayerAt(s, p);
    // The choice rests on his Real numbers, whereas the rows below show the Replay ones.
    w.GameLogTab = GameLogDefaultTab(pl.Id, pl.Real);
    w.GameLogTabChosen = 1;
  }
  const int tab = w.GameLogTab;

  ReadGameList(team);
  GridData& grid = w.LogGrid;
  const int games = std::max(0, static_cast<int>(League.SlotTeamGamesPlayed[s]));
  // Up to 20 games fit the rows made by the layout. From 21 on the grid must grow before text is
  // set: 21 games need 23 rows, with heading and total.
  if (games > 20) grid.SetRows(games + 2);
  const auto& list = w.GameList;
  for (int k = 1; k <= games; ++k) {
    grid.SetText(k, 0, std::to_string(k));
    // The games played and the score list come from different places, so the list may be shorter;
    // such a row keeps its number and an empty result.
    if (k <= static_cast<int>(list.size()))
      grid.SetText(k, 1, GameLogResultText(list[static_cast<std::size_t>(k - 1)], League.TeamCityNames));
  }
  grid.SetText(games + 1, 0, " T");
  grid.SetText(0, 2, GameLogHeading(tab));

  // Only a player on the roster has lines in the box files.
  const bool player = p >= 1 && p <= RosterSize && PlayerInRange(s, p);
  if (player) {
    // Cuts the grid to heading, games and total, so the spare rows of the layout disappear when a
    // player is shown.
    grid.SetRows(games + 2);
    const PlayerRef pl = PlayerAt(s, p);
    for (int k = 1; k <= games; ++k) {
      PlayerSeasonStats line;
      Stat2000Record block;
      // Row k shows entry k - 1 of the list. A game missing from the list, a box file that can't
      // be read and a line that can't be his all end in the same dash line.
      const bool read = k <= static_cast<int>(list.size()) &&
                        ReadGameLine(list[static_cast<std::size_t>(k - 1)], p, line, block);
      grid.SetText(k, 2, read && GameLogLineBelongs(line, block, pl.Replay, pl.Traits) ? GameLogGameLine(tab, line, block)
                                                                                       : DashLine());
    }
    const bool college = UCase(Trim(League.SlotTeam[s].TeamType)) == "C";
    const PlayerExtraStats& extras = League.SlotPlayerExtraStats[ReplayStatSet][s][p];
    // The season line is cut to 48 characters and followed by three blanks, so a long one can't
    // run on past that.
    grid.SetText(games + 1, 2, Left(GameLogSeasonLine(tab, pl.Replay, pl.Traits, extras, college), 48) + "   ");
  }

  // Without a roster player the null pointer makes the call lay out an empty injury grid, which
  // replaces the entries of the player shown before.
  FillInjuryHistory(team, player ? &PlayerAt(s, p).Id : nullptr);
}

}  // namespace gv
