/*
 * Builds five league reports as lists of text lines and writes each to the season report file. A
 * report first empties that file, then copies what it needs of each team while the team sits in
 * slot 1, since the next load replaces it. The two table reports tally score records into a flat
 * team-by-team array and hand WriteTableBlocks a function that yields one cell. The two share
 * reports run through OpponentShares and differ in a flag and a title, while the power rankings
 * work from team records alone. The click handlers pass a builder to Show, which opens the report
 * if it was written.
 */
#include "season/StandingsReports.h"

#include <algorithm>
#include <array>
#include <functional>

#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/Numbers.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "season/SeasonReportFile.h"
#include "stats/GameFilm.h"

namespace gv {

namespace {

constexpr int TeamCount = MaxTeamNumber + 1;  // indexed by team number, 0 unused

struct TeamFacts {
  std::string Abbreviation;  // the 3 stored characters
  int Wins = 0, Losses = 0, Ties = 0;
};

// Loads every team in use into slot 1 and keeps what the reports read of it.
std::vector<TeamFacts> ReadTeamFacts() {
  std::vector<TeamFacts> facts(TeamCount);
  // Teams not in use keep a blank abbreviation and a 0-0-0 record, so adding such an opponent's
  // record to a sum changes nothing.
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!SeasonReportTeamInUse(t)) continue;
    SeasonReportLoadIntoSlotOne(t);
    const TeamRecord& r = League.SlotTeam[1];
    facts[t] = {PadField(Left(r.Abbreviation, 3), 3), r.Wins, r.Losses, r.Ties};
  }
  return facts;
}

std::vector<ScoreRecord> ReadScores() { return ReadLeagueScores(0.5); }

// Score records can carry numbers outside the team range; testing them here first keeps them from
// indexing the tables out of bounds.
bool Known(int team) { return team >= 1 && team <= MaxTeamNumber; }

// The teams in use of each group, in team-number order.
std::array<std::vector<int>, 4> TeamsByGroup(int lastGroup) {
  // Index 0 stays empty because groups count from 1. The array holds groups up to 3, so lastGroup
  // must not exceed 3; teams of a higher group than lastGroup are left out of the report.
  std::array<std::vector<int>, 4> groups;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!SeasonReportTeamInUse(t)) continue;
    const int g = StandingsReportGroup(DivisionOfTeamNumber(t));
    if (g <= lastGroup) groups[static_cast<std::size_t>(g)].push_back(t);
  }
  return groups;
}

// The blocks of a table report: for each group of rows and each group of columns that has
// teams, an empty line, the header and one row per team, an empty line after each division.
void WriteTableBlocks(std::vector<std::string>& lines, const std::vector<TeamFacts>& facts, int lastGroup, int width,
                      const std::function<std::string(int row, int column)>& cell) {
  const std::array<std::vector<int>, 4> groups = TeamsByGroup(lastGroup);
  // True for the first team of a list and wherever the division changes from the team before. It
  // works on neighbours only, so the teams of a division must stand together in the list.
  auto divisionStart = [](const std::vector<int>& list, std::size_t i) {
    return i == 0 || DivisionOfTeamNumber(list[i]) != DivisionOfTeamNumber(list[i - 1]);
  };
  for (int r = 1; r <= lastGroup; ++r) {
    const std::vector<int>& rows = groups[static_cast<std::size_t>(r)];
    if (rows.empty()) continue;
    for (int c = 1; c <= lastGroup; ++c) {
      const std::vector<int>& columns = groups[static_cast<std::size_t>(c)];
      if (columns.empty()) continue;
      lines.emplace_back();
      // Three blanks stand over the three-character abbreviation that begins every row. Header and
      // rows add the same two-blank division gaps and the same column width, which keeps them
      // aligned.
      std::string header = "   ";
      for (std::size_t i = 0; i < columns.size(); ++i) {
        if (divisionStart(columns, i)) header += "  ";
        header += RightJustify(Trim(facts[static_cast<std::size_t>(columns[i])].Abbreviation), width);
      }
      lines.push_back(header);
      for (std::size_t k = 0; k < rows.size(); ++k) {
        const int t = rows[k];
        std::string row = facts[static_cast<std::size_t>(t)].Abbreviation;
        for (std::size_t i = 0; i < columns.size(); ++i) {
          if (divisionStart(columns, i)) row += "  ";
          // A team against itself shows "-" without calling the cell function, so the callers need
          // no case for it.
          const std::string text = columns[i] == t ? "-" : cell(t, columns[i]);
          row += RightJustify(text, width);
        }
        lines.push_back(row);
        // The last-row test comes first, so rows[k + 1] is not read past the end of the list.
        if (k + 1 == rows.size() || DivisionOfTeamNumber(rows[k + 1]) != DivisionOfTeamNumber(t)) lines.emplace_back();
      }
    }
  }
}

// The combined winning share of the opponents in the score records of each team that pass
// the test (W + T/2 over the games of the summed records; 0 without a game).
std::vector<double> OpponentShares(const std::vector<TeamFacts>& facts, const std::vector<ScoreRecord>& scores,
                                   bool winsOnly) {
  std::vector<double> share(TeamCount, 0.0);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!SeasonReportTeamInUse(t)) continue;
    long long w = 0, l = 0, ties = 0;
    for (const ScoreRecord& s : scores) {
      // Only the team's own record of a game counts. An opponent met twice is added twice, with
      // its whole season record each time.
      if (s.TeamNumber != t || !Known(s.OpponentNumber)) continue;
      // For strength of victory, ties are dropped along with losses.
      if (winsOnly && s.Points <= s.OpponentPoints) continue;
      const TeamFacts& o = facts[s.OpponentNumber];
      w += o.Wins;
      l += o.Losses;
      ties += o.Ties;
    }
    const long long games = w + l + ties;
    // Sums are taken before dividing: opponents of 10-6 and 8-8 give 18 wins in 32 games, a share
    // of 0.5625, not an average of separate percentages.
    share[static_cast<std::size_t>(t)] = games > 0 ? (w + 0.5 * ties) / static_cast<double>(games) : 0.0;
  }
  return share;
}

std::vector<std::string> BuildShareReport(const char* title, bool winsOnly) {
  Report.ReportKind.clear();
  SeasonReportEmpty();
  const std::vector<TeamFacts> facts = ReadTeamFacts();
  const std::vector<double> share = OpponentShares(facts, ReadScores(), winsOnly);
  std::vector<std::string> lines{title, ""};
  {
    BusyPointerScope busy;
    // Sorts by scanning: each pass lists the teams whose share rounds to k thousandths, from 1000
    // down to 0. A share lies between 0 and 1, so every team in use is printed once. Shares of
    // 0.6254 and 0.6251 both fall under k = 625 and appear in team-number order.
    for (long long k = 1000; k >= 0; --k)
      for (int t = 1; t <= MaxTeamNumber; ++t) {
        if (!SeasonReportTeamInUse(t) || RoundEven(share[static_cast<std::size_t>(t)] * 1000) != k) continue;
        std::string line = RTrim(League.TeamCityNames[t]);
        SeasonReportAt(line, 20);
        lines.push_back(line + Format(share[static_cast<std::size_t>(t)], "#.##0"));
      }
  }
  SeasonReportWrite(lines);
  Report.ReportKind.clear();
  return lines;
}

// Runs a builder for its effect on the report file; the returned lines are dropped, and nothing is
// opened when the file was not written.
void Show(const std::function<std::vector<std::string>()>& build) {
  // The reports only show: the draws of the team loads behind them leave the games' dice alone.
  const DrawFromPresentationScope display;
  build();
  if (SeasonReportWritten()) StatReportXXX();
}

}  // namespace

// Every number not listed falls into group 3, including one outside the division range.
int StandingsReportGroup(int division) {
  switch (division) {
    case 1: case 2: case 3: case 7: return 1;
    case 4: case 5: case 6: case 8: return 2;
    default: return 3;
  }
}

std::string CommonGamesRecordText(int wins, int losses, int ties) {
  std::string text = std::to_string(wins) + "-" + std::to_string(losses);
  if (ties != 0) text += "-" + std::to_string(ties);
  return text;
}

std::vector<std::string> BuildHeadToHead() {
  BusyPointerScope busy;
  Report.ReportKind.clear();
  SeasonReportEmpty();
  const std::vector<TeamFacts> facts = ReadTeamFacts();
  // One flat table, row = winner and column = loser, at winner * TeamCount + loser. A game counts
  // once, because the loser's own record of it fails the points test.
  std::vector<int> wins(static_cast<std::size_t>(TeamCount * TeamCount), 0);
  for (const ScoreRecord& s : ReadScores())
    if (Known(s.TeamNumber) && Known(s.OpponentNumber) && s.Points > s.OpponentPoints)
      ++wins[static_cast<std::size_t>(s.TeamNumber * TeamCount + s.OpponentNumber)];
  std::vector<std::string> lines{"Head-To-Head Victories By Opponent"};
  WriteTableBlocks(lines, facts, 3, 4, [&](int t, int u) {
    return std::to_string(wins[static_cast<std::size_t>(t * TeamCount + u)]);
  });
  SeasonReportWrite(lines);
  return lines;
}

std::vector<std::string> BuildCommonGames() {
  BusyPointerScope busy;
  Report.ReportKind.clear();
  SeasonReportEmpty();
  const std::vector<TeamFacts> facts = ReadTeamFacts();
  // Each team's wins, losses and ties against each opponent, from its own score records.
  struct Versus {
    int w = 0, l = 0, t = 0;
    bool played = false;
  };
  // Indexed like a matrix, team * TeamCount + opponent. The played flag tells a pair that never
  // met from one with a record.
  std::vector<Versus> versus(static_cast<std::size_t>(TeamCount * TeamCount));
  for (const ScoreRecord& s : ReadScores()) {
    if (!Known(s.TeamNumber) || !Known(s.OpponentNumber)) continue;
    Versus& v = versus[static_cast<std::size_t>(s.TeamNumber * TeamCount + s.OpponentNumber)];
    v.played = true;
    if (s.Points > s.OpponentPoints) ++v.w;
    else if (s.Points == s.OpponentPoints) ++v.t;
    else ++v.l;
  }
  auto at = [&](int a, int b) -> const Versus& { return versus[static_cast<std::size_t>(a * TeamCount + b)]; };
  std::vector<std::string> lines{"Record In Common Games"};
  // Stops at group 2, so teams of group 3 get no rows or columns, though they still count as
  // common opponents below.
  WriteTableBlocks(lines, facts, 2, 6, [&](int t, int u) {
    // The cell holds the row team's record against the opponents it shares with the column team,
    // so the two mirrored cells usually differ. If t went 1-1 and 2-0 against two shared
    // opponents, its cell reads 3-1.
    int w = 0, l = 0, ties = 0;
    bool common = false;
    for (int o = 1; o <= MaxTeamNumber; ++o) {
      // The two teams themselves drop out unless a team has a record against itself, since one of
      // the played tests then looks at that pair.
      if (!SeasonReportTeamInUse(o) || !at(t, o).played || !at(u, o).played) continue;
      common = true;
      w += at(t, o).w;
      l += at(t, o).l;
      ties += at(t, o).t;
    }
    // "-" means no shared opponent at all.
    return common ? CommonGamesRecordText(w, l, ties) : std::string("-");
  });
  SeasonReportWrite(lines);
  return lines;
}

std::vector<std::string> BuildStrengthOfVictory() { return BuildShareReport("Strength Of Victory Percentage", true); }

std::vector<std::string> BuildOpponentsRecords() { return BuildShareReport("Opponents Records", false); }

// Ranks on power points per game and needs no score records. The file is written once, after all
// teams are loaded and sorted.
std::vector<std::string> BuildPowerRankings() {
  struct Entry {
    int team = 0;
    double power = 0, difference = 0;
    std::string record;
  };
  std::vector<Entry> entries;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!SeasonReportTeamInUse(t)) continue;
    SeasonReportLoadIntoSlotOne(t);
    const TeamRecord& r = League.SlotTeam[1];
    // A team without games keeps power 0 and an empty record, so it ranks above teams whose power
    // is negative.
    Entry e{t, 0, 0, ""};
    const int games = r.Wins + r.Losses + r.Ties;
    if (games != 0) {
      e.power = static_cast<double>(r.PowerPoints) / games;
      // For type "C" the schedule shifts the power around a strength of 8: strength 10 adds 4,
      // strength 8 adds nothing and strength 5 takes off 6.
      if (Trim(r.TeamType) == "C") e.power += 2.0 * r.ScheduleStrength - 16;
      e.difference = (static_cast<double>(r.PointsFor) - r.PointsAgainst) / games;
      // A blank before one-digit wins and two blanks in place of absent ties keep the records
      // lined up, as in " 9-7  " beside "10-5-1".
      e.record = (r.Wins < 10 ? " " : "") + std::to_string(r.Wins) + "-" + std::to_string(r.Losses) +
                 (r.Ties != 0 ? "-" + std::to_string(r.Ties) : std::string("  "));
    }
    entries.push_back(e);
  }
  // Highest power first; equal powers keep team-number order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.power > b.power; });
  std::vector<std::string> lines{"Power Rankings", "", Space(23) + "           Power   Point Diff"};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    std::string line = RightJustify(std::to_string(i + 1), 3) + " " + RTrim(League.TeamCityNames[e.team]) + " ";
    SeasonReportAt(line, 25);
    line += e.record;
    SeasonReportAt(line, 34);
    line += RightJustify(Format(e.power, "##0.0"), 6) + "    " + RightJustify(Format(e.difference, "##0.0"), 6);
    lines.push_back(line);
  }
  SeasonReportWrite(lines);
  Report.ReportKind = PowerRankingsReportKind;
  return lines;
}

void HeadToHeadResultsClick() { Show(BuildHeadToHead); }
void RecordInCommonGamesClick() { Show(BuildCommonGames); }
void StrengthOfVictoryClick() { Show(BuildStrengthOfVictory); }
void OpponentRecordsClick() { Show(BuildOpponentsRecords); }
void PowerRankingsClick() { Show(BuildPowerRankings); }

}  // namespace gv
