/*
 * Composes two text reports, one of a chosen week and one of the league, from the league folder's
 * SCORES and box files, the schedule and the main screen's tables. Each Show function first looks
 * for damaged box files, then composes the lines, writes the report file and only then sets the
 * report kind and calls StatReportXXX. The week report reads each game's teams and box into League
 * and Game, so it holds some of that state and puts it back. The tick boxes, minimums and game
 * lists live in shared state that the Load and Fill functions must set up first.
 */
#include "reports/WeekReports.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/TeamLoad.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Journal.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "reports/LeagueReportWriters.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "season/StandingsReport.h"

namespace gv {

WeekReportsState WeekReports;
QuickLeagueReportState QuickLeagueReport;
LeagueReportWritersState LeagueReportWriters;
MainScreenTablesState MainScreenTables;

namespace {

// The figures are kept as text because they are copied into boxes that hold text. `opening` is
// what LoadWeekReports puts in, `standard` what SetDefaultWeekMinimums puts in; they differ only
// for rushing attempts, 35 against 30.
struct MinimumBox {
  const char* caption;
  const char* opening;
  const char* standard;
};

// In WeekMinimum order.
constexpr MinimumBox MinimumBoxes[WeekMinimumCount] = {
    {"Rushing Yards", "100", "100"}, {"Rushing Att", "35", "30"},    {"Rushing TD", "3", "3"},
    {"Receiving Yds", "150", "150"}, {"Receptions", "10", "10"},     {"Receiving TD", "3", "3"},
    {"Passing Yards", "300", "300"}, {"Passing Comp", "30", "30"},   {"Passing TD", "4", "4"},
    {"Tackles", "15", "15"},         {"Interceptions", "2", "2"},    {"Sacks", "3", "3"},
    {"Field Goals", "4", "4"},       {"Kick Returns", "150", "150"}, {"Punt Returns", "100", "100"},
};

// A test of a minimum box: on only when the minimum is above 0.
bool Reaches(WeekMinimum box, long long value) {
  // An emptied box reads as 0. Without the test for above 0 it would let through every player with
  // a value of 0 or more, where now it switches its test off. A box of 100 takes 100 yards and
  // refuses 99.
  const double minimum = Val(WeekReports.Minimums[static_cast<int>(box)]);
  return minimum > 0 && value >= minimum;
}

// The match is exact, upper and lower case included, so callers strip the trailing blanks of a
// position first.
bool OneOf(const std::string& text, std::initializer_list<const char*> list) {
  return std::any_of(list.begin(), list.end(), [&](const char* s) { return text == s; });
}

bool SkillPosition(const std::string& position) {
  return OneOf(position, {"QB", "RB", "WR", "TE", "RB-WR", "QB-WR", "QB-RB"});
}

// Str puts a blank before a number that is not negative; it is trimmed here for use inside joined
// text such as "21-104" and in file names.
std::string Plain(long long n) { return Trim(Str(n)); }

// The standout lists of one week: entry text and sort value.
struct Standouts {
  // These three lists carry their yards as sort value. Defence and special teams have none and
  // stay in the order they were added: by game, then side, then roster slot.
  std::vector<std::pair<std::string, double>> rushing, receiving, passing;
  std::vector<std::string> defense, special;
};

// Reads the game set of one team slot, so the game's teams and its box must have been loaded just
// before. A player can enter several lists; each list has its own minimums, upper limits and
// positions.
void AddStandouts(int side, Standouts& lists) {
  const LeagueState& L = League;
  const int team = L.SlotTeamNumber[side];
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentity& id = L.SlotPlayerIds[side][p];
    if (id.TeamNumber != team) continue;
    const PlayerSeasonStats& g = L.SlotPlayerStats[GameStatSet][side][p];
    // The tag is filled with blanks and cut to 16 characters so that the figures start in one
    // column. With a three-letter abbreviation a name of ten characters just fits; a longer one
    // loses the end of the bracket.
    const std::string tag = Left(" " + RTrim(id.ShortName) + "(" + RTrim(L.SlotTeam[side].Abbreviation) + ")" +
                                     std::string(10, ' '),
                                 16);
    const std::string offense = RTrim(id.OffensePosition);
    const std::string defense = RTrim(id.DefensePosition);
    const std::string special = RTrim(id.SpecialTeamsPosition);
    // Nothing is added for no touchdowns; for 2 the text is "  2 TD", with one blank from here and
    // one from Str.
    auto touchdowns = [](int td) { return td != 0 ? " " + Str(static_cast<long long>(td)) + " TD" : std::string(); };

    // One minimum reached is enough, but the upper limits apply whichever it was: 12 touchdowns or
    // 555 yards keep the player out altogether. The list is sorted by yards even for a player who
    // got in by touchdowns or attempts.
    if ((Reaches(WeekMinimum::RushYards, g.RushYards) || Reaches(WeekMinimum::RushTouchdowns, g.RushTouchdowns) ||
         Reaches(WeekMinimum::RushAttempts, g.RushAttempts)) &&
        g.RushTouchdowns <= 11 && g.RushYards <= 554 && SkillPosition(offense))
      lists.rushing.emplace_back(
          tag + " " + Left(Plain(g.RushAttempts), 3) + "-" + Left(Plain(g.RushYards), 3) + touchdowns(g.RushTouchdowns),
          g.RushYards);

    if ((Reaches(WeekMinimum::ReceivingYards, g.ReceivingYards) ||
         Reaches(WeekMinimum::ReceivingTouchdowns, g.ReceivingTouchdowns) ||
         Reaches(WeekMinimum::Receptions, g.Receptions)) &&
        SkillPosition(offense) && g.Receptions <= 31 && g.ReceivingTouchdowns <= 11 && g.ReceivingYards <= 554)
      lists.receiving.emplace_back(
          tag + CutWidth(g.Receptions, 3) + "-" + CutWidth(g.ReceivingYards, 3) + touchdowns(g.ReceivingTouchdowns),
          g.ReceivingYards);

    if ((Reaches(WeekMinimum::PassYards, g.PassYards) || Reaches(WeekMinimum::PassTouchdowns, g.PassTouchdowns) ||
         Reaches(WeekMinimum::PassCompletions, g.PassCompletions)) &&
        SkillPosition(offense) && g.PassTouchdowns <= 31 && g.PassYards <= 799) {
      // The figures run attempts, completions, yards, so 30-20-250 is 20 completed of 30.
      std::string text = tag + " " + CutWidth(g.PassAttempts, 2) + "-" + CutWidth(g.PassCompletions, 2) + "-" +
                         CutWidth(g.PassYards, 3) + " ";
      if (g.PassTouchdowns != 0) text += " " + CutWidth(g.PassTouchdowns, 2) + " TD";
      if (g.PassInterceptions != 0) text += " " + CutWidth(g.PassInterceptions, 2) + " Int";
      lists.passing.emplace_back(text, g.PassYards);
    }

    if ((Reaches(WeekMinimum::Tackles, g.Tackles) || Reaches(WeekMinimum::Interceptions, g.Interceptions) ||
         Reaches(WeekMinimum::Sacks, g.Sacks)) &&
        g.Sacks <= 11 && g.Interceptions <= 11 && g.Tackles <= 31 &&
        OneOf(defense, {"DT", "DE", "DL", "DE-LB", "LB", "OLB", "ILB", "DB", "S", "CB"})) {
      // Only counts other than 0 are written. A player in by 15 tackles with one interception and
      // no sack reads "1 Int 15 Tk" after the tag.
      std::string text = tag + " ";
      if (g.Interceptions != 0) text += " " + Plain(g.Interceptions) + " Int";
      if (g.Sacks != 0) text += " " + Plain(g.Sacks) + " Sk";
      if (g.Tackles != 0) text += " " + Plain(g.Tackles) + " Tk";
      lists.defense.push_back(text);
    }

    // The upper limits here are on attempts and returns, not on the made kicks and yards that the
    // minimums test.
    if ((Reaches(WeekMinimum::FieldGoals, g.FieldGoalsMade) ||
         Reaches(WeekMinimum::KickReturnYards, g.KickReturnYards) ||
         Reaches(WeekMinimum::PuntReturnYards, g.PuntReturnYards)) &&
        g.FieldGoalsAttempted <= 31 && g.KickReturns <= 31 && g.PuntReturns <= 31 &&
        OneOf(special, {"K", "P", "ALL", "K-P", "RET", "KR", "PR"})) {
      std::string text = tag;
      if (g.FieldGoalsMade != 0) text += Plain(g.FieldGoalsMade) + "-" + Plain(g.FieldGoalsAttempted) + " FG ";
      // A return part needs yards above 0, while its touchdowns are tested on their own and can be
      // written without it.
      if (g.KickReturnYards > 0) text += Plain(g.KickReturns) + "-" + Plain(g.KickReturnYards) + " Kick Ret ";
      if (g.KickReturnTouchdowns != 0) text += Str(static_cast<long long>(g.KickReturnTouchdowns)) + " TD ";
      if (g.PuntReturnYards > 0) text += Plain(g.PuntReturns) + "-" + Plain(g.PuntReturnYards) + " Punt Ret ";
      if (g.PuntReturnTouchdowns != 0) text += Str(static_cast<long long>(g.PuntReturnTouchdowns)) + " TD ";
      lists.special.push_back(text);
    }
  }
}

// Puts the two teams of a game into slots 1 and 2. LoadTeam gets no arguments, so the current slot
// and number are set before the call; they are left on the second team afterwards.
void LoadGameTeams(const ScoreRecord& r) {
  const int teams[] = {r.TeamNumber, r.OpponentNumber};
  for (int side = 1; side <= 2; ++side) {
    League.CurrentTeamSlot = side;
    League.CurrentTeamNumber = teams[side - 1];
    League.SlotTeamNumber[side] = static_cast<int16_t>(teams[side - 1]);
    // A number outside 1 to MaxTeamNumber is entered in the slot but no team is loaded for it.
    if (teams[side - 1] >= 1 && teams[side - 1] <= MaxTeamNumber) LoadTeam();
  }
}

std::string BoxFileName(int boxNumber) { return "BOX" + Plain(boxNumber) + ".BOX"; }

// A game's score line: " Avalon 21 Brixton 14" without its leading blank.
std::string ScoreLine(const ScoreRecord& r) {
  return TeamCityName(r.TeamNumber) + Str(static_cast<long long>(r.Points)) + " " + TeamCityName(r.OpponentNumber) +
         Str(static_cast<long long>(r.OpponentPoints));
}

// ---- Quick report sections ----

int LatestPlayedWeek() {
  // Loads the schedule before searching it. RecentScores and GameSummaries do not load it
  // themselves and rely on this call being made for their `week`. With no game played the answer
  // is 0, at which both add nothing.
  LoadSchedule();
  int latest = 0;
  for (int g = 1; g <= std::min<int>(Schedule.ScheduleGameCount, MaxScheduleGames); ++g) {
    const ScheduleGame& s = std::as_const(Schedule).ScheduleGames[g];
    if (s.Status == "P") latest = std::max<int>(latest, s.Week);
  }
  return latest;
}

void RecentScores(int week, std::vector<std::string>& out) {
  if (week <= 0) return;
  out.emplace_back();
  out.emplace_back("Recent Games");
  for (int g = 1; g <= std::min<int>(Schedule.ScheduleGameCount, MaxScheduleGames); ++g) {
    const ScheduleGame& s = std::as_const(Schedule).ScheduleGames[g];
    if (s.Status != "P" || s.Week != week) continue;
    // The visitors' score stands first and takes at most two characters. For "7-10" the first two
    // are "7-", which Val reads as 7.
    const long long visitors = static_cast<long long>(Val(Left(Trim(s.FinalScore), 2)));
    // The home score is the last two characters; for "21-7" they are "-7", so the dash is removed.
    std::string home = Right(RTrim(s.FinalScore), 2);
    if (!home.empty() && home[0] == '-') home.erase(0, 1);
    out.push_back(TeamCityName(s.VisitorTeam) + Str(visitors) + " " + TeamCityName(s.HomeTeam) + " " + home);
  }
}

void GameSummaries(int week, std::vector<std::string>& out) {
  if (week <= 0) return;
  const std::string rule(100, '_');
  out.emplace_back();
  out.push_back(rule);
  out.emplace_back();
  out.emplace_back("Game Summaries");
  static const char* const Topics[] = {" Rushing ", " Receiving ", " Passing ", " Defense ", " Injuries ", " Misc "};
  const auto& list = QuickLeagueReport.BoxList;
  // BoxList runs from the last game in SCORES to the first, so going through it backwards prints
  // the games in the order of the file.
  for (auto e = list.rbegin(); e != list.rend(); ++e) {
    const auto bytes = ReadFileBytes(Folders.LeagueFolder + e->BoxFile);
    if (!bytes || FolderExists(Folders.LeagueFolder + e->BoxFile)) continue;
    const std::vector<uint8_t> image(bytes->begin(), bytes->end());
    // The header is checked before it is read, because reading it fills the shared BoxHeaders.
    // Files that are missing or fail the check are passed over without a message.
    if (!BoxHeaderAsWritten(image)) continue;
    ReadBoxScoreHeader(image);
    // The week is taken from the box just read, not from the list entry.
    if (BoxHeaders.BoxExtraState.Week != week) continue;
    out.push_back(rule);
    for (int r = BoxTextFirstRecord; r < BoxTextFirstRecord + 5; ++r) {
      std::string line;
      // Text records are 100 bytes long and count from 1, so record 3 starts at byte 200. Past the
      // end of a short file blanks are filled in, and a line ends at its first zero byte.
      const std::size_t at = static_cast<std::size_t>(r - 1) * 100;
      for (std::size_t i = 0; i < 100; ++i) line += at + i < image.size() ? static_cast<char>(image[at + i]) : ' ';
      if (line.find('\0') != std::string::npos) line = line.substr(0, line.find('\0'));
      out.push_back(line);
    }
    out.emplace_back();
    int found = 0;
    for (int g = 1; g <= std::min<int>(Schedule.ScheduleGameCount, MaxScheduleGames); ++g) {
      const ScheduleGame& s = std::as_const(Schedule).ScheduleGames[g];
      if (s.Week == e->Week && s.VisitorTeam == e->FirstTeam && s.HomeTeam == e->SecondTeam) found = g;
    }
    // A game not found in the schedule by week, visitor and home team keeps its five box lines but
    // gets no leader lines.
    if (found == 0) continue;
    const ScheduleGameDetail& d = std::as_const(Schedule).ScheduleGameDetails[found];
    for (int k = 1; k <= 6; ++k) {
      out.emplace_back(Topics[k - 1]);
      for (int s = 1; s <= 2; ++s) {
        // The leader lines lie in pairs, one pair a topic: Passing is topic 3 and takes elements 4
        // and 5.
        std::string line = d.LeaderLines[2 * (k - 1) + (s - 1)];
        line.resize(100, ' ');
        out.push_back(line);
      }
    }
  }
  out.push_back(rule);
}

void UpcomingGames(std::vector<std::string>& out) {
  // Becomes the lowest week that still has an unplayed game, so one open game of an earlier week
  // holds the list at that week. With no unplayed game only the heading is written.
  int next = 99;
  const int count = std::min<int>(Schedule.ScheduleGameCount, MaxScheduleGames);
  for (int g = 1; g <= count; ++g) {
    const ScheduleGame& s = std::as_const(Schedule).ScheduleGames[g];
    if (s.Status == "U" && s.Week < next) next = s.Week;
  }
  out.emplace_back();
  out.emplace_back("Upcoming Games");
  for (int g = 1; g <= count; ++g) {
    const ScheduleGame& s = std::as_const(Schedule).ScheduleGames[g];
    if (s.Status == "U" && s.Week == next) out.push_back(TeamCityName(s.VisitorTeam) + " @ " + TeamCityName(s.HomeTeam));
  }
}

// The leader line's start: the list name (14) and at column 15 the team's abbreviation.
std::string LeaderPrefix(int index) {
  const MainScreenTablesState& T = MainScreenTables;
  // Only the upper end is tested, so the index must not be negative; the callers drop 0 and below.
  // An index past the end gives a blank name and team, not a failure.
  const std::string name = index < static_cast<int>(T.LeaguePlayerListNames.size()) ? T.LeaguePlayerListNames[index] : "";
  const int team = index < static_cast<int>(T.LeaguePlayerIds.size()) ? T.LeaguePlayerIds[index].TeamNumber : 0;
  std::string abbreviation = team >= 1 && team <= MaxTeamNumber ? T.TeamRecordCache[team].Abbreviation : "";
  abbreviation.resize(3, ' ');
  std::string prefix = Left(name, 14);
  prefix.resize(14, ' ');
  return prefix + abbreviation;
}

const PlayerSeasonStats& LeaderLine(int index) {
  // One empty line, made once and kept for the whole run, so the reference returned for an unknown
  // index stays valid.
  static const PlayerSeasonStats none;
  const auto& stats = MainScreenTables.LeaguePlayerStats;
  return index >= 0 && index < static_cast<int>(stats.size()) ? stats[index] : none;
}

std::string Average(double dividend, double divisor, int width) {
  return Wide(Format(divisor != 0 ? dividend / divisor : 0.0, "0.0"), width);
}

void LeaderRows(GridData& grid, int column, int rows, std::vector<std::string>& out,
                const std::function<std::string(const PlayerSeasonStats&)>& figures) {
  // Sorts the main screen's own grid, not a copy, and leaves it in that order. Column 0 of a row
  // holds the player's index, by which name and figures are then looked up, so they do not depend
  // on the order.
  grid.Sort(column, GridSort::NumericDescending);
  for (int row = 1; row <= rows && row < grid.Rows(); ++row) {
    const int index = static_cast<int>(Val(grid.Text(row, 0)));
    // A row without a player still uses up one of the `rows` places, so fewer lines may come out.
    if (index <= 0) continue;
    out.push_back(LeaderPrefix(index) + figures(LeaderLine(index)));
  }
}

// Expects the main screen's grids and player tables to be filled already. CurrentStatSet is
// changed on the way and not put back: it ends at 2, or at 1 when no game has been played.
void LeagueLeaders(std::vector<std::string>& out) {
  League.CurrentStatSet = 1;
  bool played = false;
  for (int team = 1; team <= MaxTeamNumber; ++team) {
    const TeamRecord& r = MainScreenTables.TeamRecordCache[team];
    // One named team with a win, loss or tie is enough. Otherwise the section is left out
    // entirely, headings included.
    if (!Trim(League.TeamCityNames[team]).empty() && r.Wins + r.Losses + r.Ties > 0) played = true;
  }
  if (!played) return;
  League.CurrentStatSet = 2;
  GridData& off = MainScreenTables.PlayerOffGrid;
  GridData& def = MainScreenTables.PlayerDefGrid;
  out.emplace_back();
  out.emplace_back("Rushing Leaders    Att  Yds  Avg   Lg   Td");
  LeaderRows(off, 16, 10, out, [](const PlayerSeasonStats& s) {
    // The widths follow the heading: 17 columns of name and team and 5 for the first figure reach
    // column 22, where "Att" ends.
    return Wide(s.RushAttempts, 5) + Wide(s.RushYards, 5) + Average(s.RushYards, s.RushAttempts, 5) +
           Wide(s.RushLong, 5) + Wide(s.RushTouchdowns, 5);
  });
  out.emplace_back();
  out.emplace_back("Receiving Leaders   No  Yds  Avg   Lg   Td");
  LeaderRows(off, 20, 10, out, [](const PlayerSeasonStats& s) {
    return Wide(s.Receptions, 5) + Wide(s.ReceivingYards, 5) + Average(s.ReceivingYards, s.Receptions, 5) +
           Wide(s.ReceivingLong, 5) + Wide(s.ReceivingTouchdowns, 5);
  });
  out.emplace_back();
  out.emplace_back("Passing Leaders    Att Comp    C%  Yds  Int   Td  Rate");
  off.Sort(5, GridSort::NumericDescending);
  int printed = 0;
  // Unlike LeaderRows this goes on down the grid until ten lines are printed, since the test for
  // attempts below drops some rows.
  for (int row = 1; row < off.Rows() && printed < 10; ++row) {
    const int index = static_cast<int>(Val(off.Text(row, 0)));
    if (index <= 0) continue;
    const PlayerSeasonStats& s = LeaderLine(index);
    // The 0.01 keeps a player with no games from dividing by zero. It also shifts the limit
    // slightly: over 10 games 150 attempts give 14.99 and are dropped, 151 give 15.08 and are
    // kept.
    if (s.PassAttempts / (s.Games + 0.01) < 15) continue;
    ++printed;
    // The rate is not worked out here; it is the grid's column 5, the one the rows were sorted by.
    out.push_back(LeaderPrefix(index) + Wide(s.PassAttempts, 5) + Wide(s.PassCompletions, 5) +
                  Wide(Format(s.PassAttempts != 0 ? 100.0 * s.PassCompletions / s.PassAttempts : 0.0, "0.0"), 6) +
                  Wide(s.PassYards, 5) + Wide(s.PassInterceptions, 5) + Wide(s.PassTouchdowns, 5) +
                  Wide(Format(Val(off.Text(row, 5)), "0.0"), 6));
  }
  // The pointer to a member lets one loop print all three lists. A new entry must name a uint8_t
  // count and the grid column that ranks it.
  const struct {
    const char* title;
    int column;
    uint8_t PlayerSeasonStats::*count;
  } defensive[] = {{"Interception Leaders", 8, &PlayerSeasonStats::Interceptions},
                   {"Sack Leaders", 7, &PlayerSeasonStats::Sacks},
                   {"Tackle Leaders", 9, &PlayerSeasonStats::Tackles}};
  for (const auto& d : defensive) {
    out.emplace_back();
    out.emplace_back(d.title);
    LeaderRows(def, d.column, 5, out, [count = d.count](const PlayerSeasonStats& s) { return Wide(s.*count, 5); });
  }
}

}  // namespace

// ---- Shared ----

std::vector<ScoreRecord> ReadLeagueScores(double roundingTerm) {
  std::vector<ScoreRecord> scores;
  const std::string path = Folders.LeagueFolder + "SCORES";
  // A league without a SCORES file, or with a folder of that name, gives an empty list and no
  // error.
  if (!FileExists(path) || FolderExists(path)) return scores;
  RecordFile file(path, ScoreRecord::RecordLength);
  const int64_t count = file.CountRecords(roundingTerm);
  // A negative count becomes 0 here, as it would otherwise turn into a huge size. Record n lands
  // at index n - 1, so the first record of each game's pair has an even index.
  scores.resize(static_cast<std::size_t>(std::max<int64_t>(count, 0)));
  for (int64_t n = 1; n <= count; ++n) file.ReadRecord(n, scores[static_cast<std::size_t>(n - 1)]);
  return scores;
}

std::string TeamCityName(int team) {
  // A number outside the league gives an empty name, so a report line is still composed for it.
  return team >= 1 && team <= MaxTeamNumber ? Trim(League.TeamCityNames[team]) : std::string();
}

bool WriteReportFile(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return WriteFileBytes(Folders.LeagueFolder + ReportFileName, text);
}

bool WriteShownReportFile(const std::vector<std::string>& lines) {
  // An earlier failure is cleared first, so that WhyNotWritten in the message speaks of this
  // write.
  ForgetFailedWrite();
  if (WriteReportFile(lines)) return true;
  ShowMessage("The report file " + LeagueFilePath(ReportFileName) + " could not be written" + WhyNotWritten() +
                  ". The report is not shown.",
              "Report Not Shown", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

// ---- Week reports ----

void LoadWeekReports() {
  // Minimums counts from 1 and the table from 0, hence the shift by one here and in the functions
  // below.
  for (int box = 1; box <= WeekMinimumCount; ++box) WeekReports.Minimums[box] = MinimumBoxes[box - 1].opening;
  WeekReports.Loaded = true;
}

const char* WeekMinimumCaption(int box) { return box >= 1 && box <= WeekMinimumCount ? MinimumBoxes[box - 1].caption : ""; }

void SetDefaultWeekMinimums() {
  for (int box = 1; box <= WeekMinimumCount; ++box) WeekReports.Minimums[box] = MinimumBoxes[box - 1].standard;
}

// Empty boxes count as 0, which switches every test off: a week report made then has its scores
// but no standouts.
void ClearWeekMinimums() {
  for (int box = 1; box <= WeekMinimumCount; ++box) WeekReports.Minimums[box].clear();
}

void FillWeekList() {
  OneBased<bool, 255> played;
  const std::vector<ScoreRecord> scores = ReadLeagueScores(0.0);
  // SCORES holds two records in a row for each game, one for each side; a step of 2 takes each
  // game once.
  for (std::size_t i = 0; i < scores.size(); i += 2)
    if (scores[i].Week >= 1) played[scores[i].Week] = true;
  WeekReports.WeekItems.clear();
  // The items come out in week order, each week once, whatever the order of the file.
  // ComposeWeekReport gets the number back with Val, which stops at the dash: " 3-Week" gives 3.
  for (int week = 1; week <= MaxReportedWeek; ++week)
    if (played[week]) WeekReports.WeekItems.push_back(Str(static_cast<long long>(week)) + "-Week");
}

// Goes through the scores twice: first for the score lines, then to load each game's teams and box
// and collect the standouts. Team slots 1 and 2 are overwritten and keep the last game's teams.
std::vector<std::string> ComposeWeekReport(const std::string& item) {
  const int week = static_cast<int>(Val(item));
  ReportText text;
  LineComposer line(text);
  line.Put(" " + item).EndLine();
  line.EndLine();
  line.Put(" Game Scores").EndLine();
  const std::vector<ScoreRecord> scores = ReadLeagueScores(0.0);
  for (std::size_t i = 0; i < scores.size(); i += 2) {
    const ScoreRecord& r = scores[i];
    if (r.Week != week) continue;
    line.Put(" " + ScoreLine(r));
    line.Tab(45).Put(Str(static_cast<long long>(r.Temperature)));
    std::string wind = Left(r.WindText, 6);
    wind.resize(6, ' ');
    line.Tab(49).Put(wind);
    // Precipitation is left out when the text is "none" in any case; the wind is always written,
    // cut or filled to 6 characters.
    if (UCase(RTrim(r.PrecipitationText)) != "NONE") {
      std::string precipitation = Left(r.PrecipitationText, 15);
      precipitation.resize(15, ' ');
      line.Put(precipitation);
    }
    line.EndLine();
  }

  Standouts lists;
  // The name of the current game file is held, because it is overwritten below with each box's
  // name before LoadBoxScoreFile, which gets no argument.
  const std::string savedGame = Game.GameFileName;
  // A box reads its teams' counters as they stood at its game's end into the league's records:
  // the league's own are held and put back, or the next save of those teams would write them.
  const auto heldMisc = League.TeamMiscRecords;
  for (std::size_t i = 0; i < scores.size(); i += 2) {
    const ScoreRecord& r = scores[i];
    if (r.Week != week) continue;
    LoadGameTeams(r);
    Game.GameFileName = BoxFileName(r.BoxNumber);
    LoadBoxScoreFile();
    // Both sides must be collected before the loop goes on, as the next game is loaded into the
    // same two slots.
    for (int side = 1; side <= 2; ++side) AddStandouts(side, lists);
  }
  League.TeamMiscRecords = heldMisc;
  Game.GameFileName = savedGame;
  SortDescendingForward(lists.rushing);
  SortDescendingForward(lists.receiving);
  SortDescendingForward(lists.passing);
  auto section = [&](const char* title, const std::vector<std::string>& entries) {
    line.EndLine();
    line.Put(title).EndLine();
    for (const std::string& e : entries) line.Put(e).EndLine();
  };
  // Drops the sort values once the lists are in order, so that all five sections can be printed
  // the same way.
  auto texts = [](const std::vector<std::pair<std::string, double>>& list) {
    std::vector<std::string> t;
    for (const auto& e : list) t.push_back(e.first);
    return t;
  };
  section(" Rushing Leaders", texts(lists.rushing));
  section(" Receiving Leaders", texts(lists.receiving));
  section(" Passing Leaders", texts(lists.passing));
  section(" Defensive Standouts", lists.defense);
  section(" Special Teams", lists.special);
  return text;
}

namespace {

// The first box file of the games of `week` (0: of every game the quick report lists) that no
// game wrote, or "": a report is made of none of it, and the report file is left as it was.
std::string FirstDamagedBoxOfWeek(int week) {
  const std::vector<ScoreRecord> scores = ReadLeagueScores(0.0);
  for (std::size_t i = 0; i < scores.size(); i += 2) {
    if (scores[i].Week != week) continue;
    const std::string path = Folders.LeagueFolder + BoxFileName(scores[i].BoxNumber);
    if (BoxFileDamaged(path)) return path;
  }
  return {};
}

// Tests every listed game, not just those of the latest week. An empty answer means that no
// damaged file was found.
std::string FirstDamagedQuickReportBox() {
  for (const QuickReportEntry& e : QuickLeagueReport.BoxList)
    if (BoxFileDamaged(Folders.LeagueFolder + e.BoxFile)) return Folders.LeagueFolder + e.BoxFile;
  return {};
}

}  // namespace

void ShowWeekReport(const std::string& item) {
  // The check comes before anything is composed or written, so a damaged box leaves the last
  // report file untouched.
  if (const std::string damaged = FirstDamagedBoxOfWeek(static_cast<int>(Val(item))); !damaged.empty()) {
    ShowMessage(DamagedBoxFileText(damaged, "no report of the week was made"), "Report Not Shown", MsgButtons::Ok,
                MsgIcon::Exclamation);
    return;
  }
  std::vector<std::string> lines;
  {
    // The inner block ends the busy pointer before the file is written, so it is not up while a
    // message about a failed write waits for an answer.
    BusyPointerScope busy;
    lines = ComposeWeekReport(item);
  }
  if (!WriteShownReportFile(lines)) return;
  // StatReportXXX gets no argument, so the kind is set first, and only once the new file is in
  // place.
  Report.ReportKind = "WEEK";
  StatReportXXX();
}

// ---- Quick league report ----

void LoadQuickLeagueReport() {
  for (int s = 1; s <= QuickSectionCount; ++s) QuickLeagueReport.Ticked[s] = s != static_cast<int>(QuickSection::TeamRankings);
  QuickLeagueReport.Loaded = true;
}

const char* QuickSectionCaption(int section) {
  static const char* const Captions[] = {"Standings",      "Recent Scores",   "Recent Game Summaries",
                                         "Upcoming Games", "League Leaders", "Team Rankings"};
  return section >= 1 && section <= QuickSectionCount ? Captions[section - 1] : "";
}

void FillQuickReportGames() {
  QuickLeagueReportState& Q = QuickLeagueReport;
  Q.Scores = ReadLeagueScores(0.99);
  Q.BoxList.clear();
  const int count = static_cast<int>(Q.Scores.size());
  // The first records of the pairs have odd numbers, so the loop starts at the last odd one and
  // steps back: 6 records give 5, 3, 1. With none it starts at -1 and does nothing.
  for (int n = count % 2 == 1 ? count : count - 1; n >= 1; n -= 2) {
    const ScoreRecord& r = Q.Scores[static_cast<std::size_t>(n - 1)];
    QuickReportEntry e;
    e.Text = "Week" + Str(static_cast<long long>(r.Week)) + " " + ScoreLine(r);
    e.BoxFile = BoxFileName(r.BoxNumber);
    // Week and teams are kept with the entry because GameSummaries finds the game in the schedule
    // by them, the first team as visitor.
    e.Week = r.Week;
    e.FirstTeam = r.TeamNumber;
    e.SecondTeam = r.OpponentNumber;
    Q.BoxList.push_back(e);
  }
}

std::vector<std::string> ComposeQuickLeagueReport() {
  const auto& ticked = QuickLeagueReport.Ticked;
  std::vector<std::string> out;
  // The standings replace the whole of `out` where the other sections add to it, so they must stay
  // first.
  if (ticked[static_cast<int>(QuickSection::Standings)]) out = BuildStandings();
  const bool recent = ticked[static_cast<int>(QuickSection::RecentScores)];
  const bool summaries = ticked[static_cast<int>(QuickSection::Summaries)];
  if (recent) RecentScores(LatestPlayedWeek(), out);
  if (summaries) GameSummaries(LatestPlayedWeek(), out);
  if (ticked[static_cast<int>(QuickSection::UpcomingGames)]) UpcomingGames(out);
  if (ticked[static_cast<int>(QuickSection::Leaders)]) LeagueLeaders(out);
  return out;
}

void ShowQuickLeagueReport() {
  // Of the sections only the game summaries read box files, so a damaged one stops the report only
  // when they are ticked.
  if (QuickLeagueReport.Ticked[static_cast<int>(QuickSection::Summaries)])
    if (const std::string damaged = FirstDamagedQuickReportBox(); !damaged.empty()) {
      ShowMessage(DamagedBoxFileText(damaged, "no league report was made"), "Report Not Shown", MsgButtons::Ok,
                  MsgIcon::Exclamation);
      return;
    }
  std::vector<std::string> lines;
  {
    BusyPointerScope busy;
    lines = ComposeQuickLeagueReport();
  }
  if (!WriteShownReportFile(lines)) return;
  Report.ReportKind = "QUICKLEAGUE";
  StatReportXXX();
}

}  // namespace gv
