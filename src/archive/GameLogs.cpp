/*
 * Builds a player's game log as a text grid and turns that grid into a report. The choices, lists
 * and grid live in the shared GameLogs state, while the loaded team sits in side 1 of League.
 * Activation fills the team list, a team click loads the roster and the team's score records, and
 * a player or tab click rebuilds the grid through DisplayGameLogPlayer. That method needs the team
 * click first, since it reads both the loaded side and the score records. One tab number picks the
 * title, the game text and the totals text, so these must keep the same order.
 */
#include "archive/GameLogs.h"

#include <algorithm>
#include <array>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/TeamLoad.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "platform/Journal.h"

namespace gv {

GameLogState GameLogs;

namespace {

// Roster slots up to this one have their records in a first block of the box file; higher slots
// have theirs in a second block further on.
constexpr int FirstRegionSlots = 75;

// A whole number right-aligned in n, never cut.
std::string N(long long v, int n) { return RightJustify(std::to_string(v), n); }
// A text right-aligned in n and cut to its last n characters.
std::string Cut(const std::string& t, int n) { return Right(Space(n) + t, n); }
// Keeps the column width at the cost of leading digits: 12345 in 4 places becomes "2345".
std::string Cut(long long v, int n) { return Cut(std::to_string(v), n); }
std::string Avg(double x, int n) { return RightJustify(Format(x, "##0.0"), n); }
// Rounds halves up to one decimal: 17 yards on 4 carries are 4.25, which becomes 42.5, then 43,
// then 4.3. A zero divisor gives 0.0.
double HalfUpTenth(double num, double den) { return den == 0 ? 0.0 : static_cast<double>(Int(10.0 * num / den + 0.5)) / 10.0; }
// Guards only against a zero divisor; the rounding is left to the formatting in Avg.
double Quotient(double num, double den) { return den == 0 ? 0.0 : num / den; }
// Kicking points only: 2 field goals and 3 extra points make 9. Touchdowns are not included.
int Points(const PlayerSeasonStats& s) { return 3 * s.FieldGoalsMade + s.ExtraPointsMade; }

// The widths 4, 5, 6 and then five times 4 match the 35 characters of the "Run" title. Change a
// width only together with that title. A number too long for its place pushes the later columns
// right.
std::string RunText(const PlayerSeasonStats& s) {
  return N(s.RushAttempts, 4) + N(s.RushYards, 5) + Avg(HalfUpTenth(s.RushYards, s.RushAttempts), 6) +
         N(s.Rushes10Plus, 4) + N(s.RushFirstDowns, 4) + N(s.RushLong, 4) + N(s.RushTouchdowns, 4) + N(s.Fumbles, 4);
}

// Holds the columns from yards on, which the game and totals lines share. Both callers put 17
// characters in front, so the columns stay under the same title.
std::string RecFromYards(const PlayerSeasonStats& s) {
  return N(s.ReceivingYards, 5) + Avg(HalfUpTenth(s.ReceivingYards, s.Receptions), 6) + N(s.Receptions25Plus, 4) +
         N(s.ReceivingFirstDowns, 4) + N(s.ReceivingLong, 4) + N(s.ReceivingTouchdowns, 4) + N(s.Fumbles, 4);
}

std::string RetText(const PlayerSeasonStats& s) {
  return N(s.KickReturns, 3) + " " + N(s.KickReturnYards, 4) + Avg(Quotient(s.KickReturnYards, s.KickReturns), 5) +
         N(s.KickReturnTouchdowns, 3) + "  " + N(s.PuntReturns, 2) + N(s.FairCatches, 3) + N(s.PuntReturnYards, 4) +
         Avg(Quotient(s.PuntReturnYards, s.PuntReturns), 5) + N(s.PuntReturnTouchdowns, 3) + "  ";
}

std::string PuntText(const PlayerSeasonStats& s) {
  return N(s.Punts, 4) + "  " + N(s.PuntYards, 4) + " " + N(s.PuntLong, 3) + " " + N(s.PuntTouchbacks, 3) + " " +
         N(s.PuntsBlocked, 3) + " " + N(s.PuntsInside20, 3) + " " + Avg(Quotient(s.PuntYards, s.Punts), 6);
}

std::string PlainName(const std::string& s) { return RTrim(s); }

}  // namespace

const std::vector<std::string>& GameLogTabCaptionsOfArchive() {
  static const std::vector<std::string> captions = {"Run", "Rec", "Pass", "Def", "Ret", "Punt", "Kick", "Pen", "Plays"};
  return captions;
}

// A tab outside the range gets the nearest title, so -1 yields the first and 12 the last. The
// titles are static, so the returned reference stays valid.
const std::string& GameLogTitle(int tab) {
  static const std::array<std::string, GameLogTabCount> titles = {
      " Run  Yds   Avg  10  Fd  Lg  TD   F",
      " Rec  Dp Att  Rac  Yds   Avg  25  Fd  Lg  TD   F",
      " Att Cmp  Yds  Lg Bad  25 Int  TD  Sk    Rate",
      "  Ply Tkl  Sk Hur Stf Def Int  MT  FF Blz  Cmp-Att",
      " KR  Yds  Avg TD  PR Fc Yds  Avg TD",
      "Punts  Yds  Lg  Tb  Bk  20    Avg",
      "   XP     FG    40+    50+   Lg  Pts",
      "Pen Yards",
      " Off Start   Def Start"};
  return titles[static_cast<std::size_t>(std::clamp(tab, 0, GameLogTabCount - 1))];
}

// Visitors use records 441 to 515 and the home team 516 to 590 for slots 1 to 75. Slot 76
// continues at 2301 or 2326. The second block leaves 25 records per team, so a slot above 100 for
// the visitors would run into the home team's lines.
int64_t GameLogLineRecord(int slot, bool home) {
  if (slot <= FirstRegionSlots) return (home ? 515 : 440) + slot;
  return (home ? 2325 : 2300) + slot - FirstRegionSlots;
}

// Follows the same scheme as the game lines but counts in the longer box records: slot 10 is 410
// for visitors and 485 at home, and slot 76 is 951 or 976.
int64_t GameLogBoxRecord(int slot, bool home) {
  if (slot <= FirstRegionSlots) return (home ? 475 : 400) + slot;
  return (home ? 975 : 950) + slot - FirstRegionSlots;
}

double LogPasserRating(const PlayerSeasonStats& s) {
  if (s.PassAttempts == 0) return 0;
  const double a = s.PassAttempts;
  // Each of the four parts is held between 0 and 2.375, which limits the rating to 158.3.
  auto held = [](double x) { return std::clamp(x, 0.0, 2.375); };
  const double c = held((100.0 * s.PassCompletions / a - 30.0) / 20.0);
  const double t = held(20.0 * s.PassTouchdowns / a);
  const double i = held((9.5 - 100.0 * s.PassInterceptions / a) / 4.0);
  const double y = held((s.PassYards / a - 3.0) / 4.0);
  // For 20 of 30 passes, 250 yards, 2 touchdowns and 1 interception, the parts are about 1.833,
  // 1.333, 1.542 and 1.333. Their sum of 6.042 gives 1006.9, rounded to 1007, so 100.7.
  return static_cast<double>(Int(1000.0 * (c + t + i + y) / 6.0 + 0.5)) / 10.0;
}

std::string LogGameLine(int tab, const PlayerSeasonStats& s, const Stat2000Record& box) {
  switch (tab) {
    case 0: return RunText(s);
    case 1:
      return N(s.Receptions, 4) + N(s.Drops, 4) + N(s.ReceivingTargets, 4) + " " + N(s.YardsAfterCatch, 4) + RecFromYards(s);
    case 2:
      return N(s.PassAttempts, 4) + N(s.PassCompletions, 4) + N(s.PassYards, 5) + " " + N(s.PassLong, 3) + " " +
             N(s.BadPasses, 3) + " " + N(s.Passes25Plus, 3) + " " + N(s.PassInterceptions, 3) + " " +
             N(s.PassTouchdowns, 3) + " " + N(s.TimesSacked, 3) + "  " + Avg(LogPasserRating(s), 6);
    case 3: {
      // Counts that no game can hold are left over from an older box layout.
      int missed = box.MissedTackles, targets = box.DefenseCountB, completions = box.DefenseCountC, blitzes = box.Blitzes;
      // One impossible count clears all four, since the others come from the same box layout: 120
      // targets also blank a plausible missed-tackle count.
      if (missed > 50 || targets > 100 || completions > 100 || blitzes > 100) missed = targets = completions = blitzes = 0;
      return " " + Cut(box.PlaysOnDefense, 4) + Cut(s.Tackles, 4) + " " + Cut(s.Sacks, 3) + " " + Cut(s.Hurries, 3) + " " +
             Cut(s.Stuffs, 3) + Cut(s.PassesDeflected, 4) + Cut(s.Interceptions, 4) + " " + Cut(missed, 3) + " " +
             Cut(s.ForcedFumbles, 3) + " " + Cut(blitzes, 3) + "   " + Cut(std::to_string(completions) + "-", 3) +
             std::to_string(targets);
    }
    case 4: return RetText(s);
    case 5: return PuntText(s);
    case 6: {
      auto pair = [](int made, int attempted) { return " " + std::to_string(made) + "-" + std::to_string(attempted); };
      return " " + pair(s.ExtraPointsMade, s.ExtraPointsAttempted) + "   " + pair(s.FieldGoalsMade, s.FieldGoalsAttempted) +
             "   " + pair(s.FieldGoalsMade40s, s.FieldGoalsAttempted40s) + "   " +
             pair(s.FieldGoalsMade50Plus, s.FieldGoalsAttempted50Plus) + "  " + N(s.FieldGoalLong, 3) + "   " +
             Cut(Points(s), 2);
    }
    case 7: return Cut(box.Penalties, 3) + "  " + Cut(box.PenaltyYards, 3);
    case 8:
      // Only the value 1 marks a start; any other value shows "0".
      return Cut(box.PlaysOnOffense, 4) + "   " + (box.StartsOnOffense == 1 ? "X" : "0") + "    " +
             Cut(box.PlaysOnDefense, 4) + "   " + (box.StartsOnDefense == 1 ? "X" : "0");
    default: return "";
  }
}

// Draws the season totals from several records: most tabs use the statistics, the defence tab adds
// counts from the traits, and the penalty tab reads the extra record. The passer rating is handed
// in ready-made. The last tab, "Plays", has no case here, so its totals text is empty.
std::string LogTotalsLine(int tab, const PlayerSeasonStats& s, const PlayerTraits& t, const PlayerExtraStats& x,
                              double seasonRating) {
  switch (tab) {
    case 0: return RunText(s);
    case 1:
      return N(s.Receptions, 4) + " " + N(s.Drops, 3) + N(s.ReceivingTargets, 4) + N(s.YardsAfterCatch, 5) + RecFromYards(s);
    case 2:
      return N(s.PassAttempts, 4) + N(s.PassCompletions, 4) + N(s.PassYards, 5) + N(s.PassLong, 4) + " " +
             N(s.BadPasses, 3) + " " + N(s.Passes25Plus, 3) + " " + N(s.PassInterceptions, 3) + N(s.PassTouchdowns, 4) +
             " " + N(s.TimesSacked, 3) + "  " + Avg(seasonRating, 6);
    case 3:
      // Element 0 of these traits pairs is the season value, which DisplayGameLogPlayer also
      // compares with single games.
      return " " + Cut(t.PlaysOnDefense[0], 4) + Cut(s.Tackles, 4) + " " + Cut(s.Sacks, 3) + " " + Cut(s.Hurries, 3) + " " +
             Cut(s.Stuffs, 3) + Cut(s.PassesDeflected, 4) + Cut(s.Interceptions, 4) + " " + Cut(t.MissedTackles[0], 3) +
             " " + Cut(s.ForcedFumbles, 3) + " " + Cut(t.Blitzes[0], 3) + "  " +
             Cut(std::to_string(t.DefenseCountC[0]) + "-", 4) + std::to_string(t.DefenseCountB[0]) + " ";
    case 4: return RetText(s);
    case 5: return PuntText(s);
    case 6: {
      // Gives a fixed 7 characters, with the dash in the fourth place: 8 of 10 becomes "  8-10 ".
      auto pair = [](int made, int attempted) { return Cut(made, 3) + "-" + Left(PadField(std::to_string(attempted), 3), 3); };
      return pair(s.ExtraPointsMade, s.ExtraPointsAttempted) + pair(s.FieldGoalsMade, s.FieldGoalsAttempted) +
             pair(s.FieldGoalsMade40s, s.FieldGoalsAttempted40s) + pair(s.FieldGoalsMade50Plus, s.FieldGoalsAttempted50Plus) +
             Cut(s.FieldGoalLong, 3) + "  " + Cut(Points(s), 3);
    }
    case 7: return Cut(x.Penalties, 3) + "  " + Cut(x.PenaltyYards, 3);
    default: return "";
  }
}

// Later tests override earlier ones, so their order sets the priority. With no rushes, 5
// receptions and 1 pass attempt, the second test picks 1 and the third changes it to 2.
int LogDefaultTab(const PlayerSeasonStats& r, const PlayerIdentity& id) {
  int tab = -1;
  if (r.RushAttempts > 0) tab = 0;
  if (r.RushAttempts < r.Receptions) tab = 1;
  if (r.RushAttempts < r.PassAttempts) tab = 2;
  // A player with only a defensive position opens on the defence tab, whatever his rushing,
  // receiving or passing numbers.
  if (Trim(id.OffensePosition).empty() && !Trim(id.DefensePosition).empty()) tab = 3;
  // Reached only when nothing above matched. Field goals outrank punts, and punts outrank returns;
  // with none of them the run tab remains.
  if (tab < 0) {
    tab = 0;
    if (r.KickReturns != 0 || r.PuntReturns != 0) tab = 4;
    if (r.Punts != 0) tab = 5;
    if (r.FieldGoalsAttempted != 0) tab = 6;
  }
  return tab;
}

void ActivateGameLogs() {
  GameLogState& w = GameLogs;
  // After a report, the window keeps its team, player and grid when it is activated again.
  // GameLogViewPrint sets this flag and a player click clears it.
  if (w.LogShownInReport == 1) return;
  GridData& g = w.LogGrid;
  g = GridData(22, 2);
  g.FixedRows = 1;
  g.FixedCols = 1;
  g.SetColWidth(0, 350);
  g.SetColWidth(1, 4500);
  for (int r = 1; r <= 20; ++r) g.SetText(r, 0, std::to_string(r));
  g.SetText(0, 0, "Wk");
  w.TeamLabel.clear();
  w.PlayerLabel.clear();
  std::vector<std::pair<std::string, int>> teams;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const std::string name = RTrim(League.TeamCityNames[t]);
    if (!name.empty()) teams.emplace_back(name, t);
  }
  // Sorting by name alone with a stable sort keeps teams of the same city in team-number order.
  std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  w.TeamList.clear();
  w.ListedTeamNumbers.clear();
  for (const auto& [name, t] : teams) {
    w.TeamList.push_back(name);
    // Grows in step with TeamList, so a list index leads back to the team number after sorting.
    w.ListedTeamNumbers.push_back(t);
  }
  w.TeamIndex = -1;
  w.PlayerIndex = -1;
  w.PlayerList.clear();
  w.ListedPlayerSlots.clear();
}

void GameLogsTeamClick(int entry) {
  GameLogState& w = GameLogs;
  if (entry < 0 || entry >= static_cast<int>(w.ListedTeamNumbers.size())) return;
  w.TeamIndex = entry;
  w.PlayerLabel.clear();
  w.DefaultTabChosen = 0;
  const int team = w.ListedTeamNumbers[static_cast<std::size_t>(entry)];
  // LoadTeam takes no arguments, so the choice must be in League before the call.
  // LoadGameLogScores also filters by this team number.
  League.CurrentTeamNumber = team;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(team);
  LoadTeam();
  LoadGameLogScores();
  w.LogGrid.SetRows(1);
  w.TeamLabel = PlainName(League.TeamCityNames[team]);
  w.TextColor = League.TeamMiscRecords[team].HomeTextColor;
  w.BackColor = League.TeamMiscRecords[team].HomeBackColor;
  std::vector<std::pair<std::string, int>> players;
  for (int s = 1; s <= RosterSize; ++s)
    if (League.SlotPlayerIds[1][s].TeamNumber == team) players.emplace_back(PadField(League.SlotPlayerIds[1][s].ShortName, 10), s);
  std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  w.PlayerList.clear();
  w.ListedPlayerSlots.clear();
  for (const auto& [name, s] : players) {
    // The padding served only the sort above and is removed for display. The slot list beside it
    // maps the sorted entry back to the roster.
    w.PlayerList.push_back(RTrim(name));
    w.ListedPlayerSlots.push_back(s);
  }
  w.PlayerIndex = -1;
  // Slots belong to the loaded roster, so a slot kept from the previous team would point to a
  // different player.
  w.SelectedPlayerSlot = 0;
}

void GameLogsPlayerClick(int entry) {
  GameLogState& w = GameLogs;
  if (entry < 0 || entry >= static_cast<int>(w.ListedPlayerSlots.size())) return;
  w.PlayerIndex = entry;
  w.SelectedPlayerSlot = w.ListedPlayerSlots[static_cast<std::size_t>(entry)];
  // Makes the display choose an opening tab for the new player. A tab click does not reset this,
  // so the user's own choice then stands.
  w.DefaultTabChosen = 0;
  w.LogShownInReport = 0;
  w.LogGrid.SetRows(1);
  DisplayGameLogPlayer();
}

void GameLogsTabClick(int tab) {
  GameLogState& w = GameLogs;
  if (tab < 0 || tab >= GameLogTabCount) return;
  w.Tab = tab;
  if (w.PlayerIndex >= 0 && w.PlayerIndex < static_cast<int>(w.ListedPlayerSlots.size()))
    w.SelectedPlayerSlot = w.ListedPlayerSlots[static_cast<std::size_t>(w.PlayerIndex)];
  DisplayGameLogPlayer();
}

// Collects the current team's score records in file order, which becomes the row order of the log.
void LoadGameLogScores() {
  GameLogState& w = GameLogs;
  w.TeamScoreRecords.clear();
  RecordFile scores(Folders.LeagueFolder + "SCORES", ScoreRecord::RecordLength);
  const int64_t records = RoundEven(static_cast<double>(scores.LengthBytes()) / ScoreRecord::RecordLength);
  for (int64_t n = 1; n <= records; ++n) {
    ScoreRecord r;
    scores.ReadRecord(n, r);
    if (r.TeamNumber != League.CurrentTeamNumber) continue;
    // Two consecutive records make one game: records 1 and 2 give game 1, records 3 and 4 give
    // game 2. The number later selects the box file.
    w.TeamScoreRecords.push_back({r, static_cast<int>(Int(static_cast<double>(n) / 2.0 + 0.5))});
  }
}

void DisplayGameLogPlayer() {
  GameLogState& w = GameLogs;
  const int team = League.SlotTeamNumber[1];
  const int games = std::max(0, League.SlotTeamGamesPlayed[1]);
  GridData& g = w.LogGrid;
  // Without a chosen player the grid keeps at least 22 rows. Once one is chosen it shrinks to the
  // title, the games and the totals, so 16 games give 18 rows.
  g = GridData(games > 20 ? games + 2 : 22, 3);
  g.FixedRows = 1;
  g.FixedCols = 2;
  g.SetColWidth(0, 400);
  g.SetColWidth(1, 500);
  g.SetColWidth(2, 5000);
  if (team >= 1 && team <= MaxTeamNumber) {
    w.TextColor = League.TeamMiscRecords[team].HomeTextColor;
    w.BackColor = League.TeamMiscRecords[team].HomeBackColor;
  }
  const int p = w.SelectedPlayerSlot;
  const bool chosen = p >= 1 && p <= RosterSize;
  if (chosen) {
    w.PlayerLabel = RTrim(League.SlotPlayerIds[1][p].FullName);
    if (w.DefaultTabChosen == 0) {
      // The opening tab comes from the real-life statistics, while the totals further down come
      // from the replayed season.
      w.Tab = LogDefaultTab(League.SlotPlayerStats[RealStatSet][1][p], League.SlotPlayerIds[1][p]);
      w.DefaultTabChosen = 1;
    }
  }
  // Games played and score records may differ in number. Only rows covered by both are looked up,
  // which keeps the index within the score list.
  const int listed = std::min<int>(games, static_cast<int>(w.TeamScoreRecords.size()));
  for (int n = 1; n <= games; ++n) {
    g.SetText(n, 0, std::to_string(n));
    if (n <= listed) {
      const int opponent = w.TeamScoreRecords[static_cast<std::size_t>(n - 1)].Score.OpponentNumber;
      if (opponent >= 1 && opponent <= MaxTeamNumber) g.SetText(n, 1, LeagueTables.TeamAbbreviations[opponent]);
    }
  }
  g.SetText(games + 1, 0, " T");
  g.SetText(0, 2, GameLogTitle(w.Tab));
  if (!chosen) return;
  g.SetRows(games + 2);

  const PlayerSeasonStats& season = League.SlotPlayerStats[ReplayStatSet][1][p];
  const PlayerTraits& traits = League.SlotPlayerTraits[1][p];
  for (int n = 1; n <= listed; ++n) {
    const GameLogScore& entry = w.TeamScoreRecords[static_cast<std::size_t>(n - 1)];
    const bool home = entry.Score.HomeTeamNumber == team;
    const std::string file = Folders.LeagueFolder + "BOX" + std::to_string(entry.GameNumber) + ".BOX";
    PlayerSeasonStats line;
    Stat2000Record box;
    {
      // The same file is read twice with different record lengths, because game lines and box
      // lines are numbered in units of their own size.
      RecordFile lines(file, PlayerSeasonStats::RecordLength);
      lines.ReadRecord(GameLogLineRecord(p, home), line);
      RecordFile boxes(file, Stat2000Record::RecordLength);
      boxes.ReadRecord(GameLogBoxRecord(p, home), box);
    }
    // Dashes mean he did not play in this game. An empty text, set further down, means the line
    // does not fit his season.
    if (line.Games == 0) {
      g.SetText(n, 2, std::string(47, '-') + " ");
      continue;
    }
    // A line that the player's season could not hold belongs to whoever had his roster slot.
    const bool own = season.Games != 0 && season.RushAttempts >= line.RushAttempts &&
                     season.Receptions >= line.Receptions && season.PassAttempts >= line.PassAttempts &&
                     season.Tackles >= line.Tackles && traits.PlaysOnDefense[0] >= box.PlaysOnDefense &&
                     traits.PlaysOnOffense[0] >= box.PlaysOnOffense;
    g.SetText(n, 2, own ? LogGameLine(w.Tab, line, box) : std::string());
  }
  double rating = 0;
  if (w.Tab == 2) {
    // ComputePasserRating takes its player and statistics set from League and leaves the result in
    // PlayerSummary, so these fields must be set first. They keep the new values afterwards.
    League.CurrentTeamSlot = 1;
    League.CurrentPlayerIndex = p;
    League.CurrentStatSet = ReplayStatSet;
    ComputePasserRating();
    rating = PlayerSummary.PasserRating;
  }
  const std::string totals =
      LogTotalsLine(w.Tab, season, traits, League.SlotPlayerExtraStats[ReplayStatSet][1][p], rating);
  g.SetText(games + 1, 2, Left(totals, 48) + "   ");
}

// Copies the grid as it stands, so the report shows the tab last displayed. Padding to 3 and then
// 7 characters makes the statistics start in the eighth column on each row, title included, as
// long as the first two texts fit.
std::vector<std::string> GameLogReportLines() {
  const GameLogState& w = GameLogs;
  const int p = w.SelectedPlayerSlot;
  std::vector<std::string> lines;
  const std::string first = p >= 1 && p <= RosterSize ? League.PlayerFirstNames[1][p] : std::string();
  const std::string last = p >= 1 && p <= RosterSize ? League.PlayerLastNames[1][p] : std::string();
  lines.push_back(first + " " + last + " Game Logs");
  lines.push_back("");
  const GridData& g = w.LogGrid;
  for (int r = 0; r < g.Rows(); ++r) {
    std::string line = g.Text(r, 0);
    if (line.size() < 3) line.append(3 - line.size(), ' ');
    line += g.Cols() > 1 ? g.Text(r, 1) : "";
    if (line.size() < 7) line.append(7 - line.size(), ' ');
    line += g.Cols() > 2 ? g.Text(r, 2) : "";
    lines.push_back(line);
  }
  return lines;
}

void GameLogViewPrint() {
  GameLogs.LogShownInReport = 1;
  ForgetFailedWrite();
  // On failure the method leaves before the report kind is changed or the report is opened.
  if (!WriteReportFile(GameLogReportLines())) {
    ShowMessage("Unable to write " + Folders.LeagueFolder + ReportFileName + WhyNotWritten(), "Game Logs");
    return;
  }
  Report.ReportKind = "GAMELOGS";
  StatReportXXX();
}

}  // namespace gv
