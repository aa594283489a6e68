/*
 * Ranks teams inside their divisions, then seeds the wild cards and the division winners of
 * conferences 1 and 2, working on the shared Standings object. RankTeamsWithTiebreakers drives the
 * run: it reads team records and scores, turns them into numeric keys and tie-break measures, then
 * fills places one at a time through FillPlace. A lone highest key takes its place at once, while
 * equal keys go to BreakTie. PlacedFlag marks teams out of the running and is set anew for each
 * ranking. Both seedings ask who leads a division, so the division tables must be filled first.
 */
#include "season/Standings.h"

#include <algorithm>
#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/SharedScreenState.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "reports/WeekReports.h"

namespace gv {

namespace {

auto& S() { return Standings; }

bool InUse(int t) { return t >= 1 && t <= MaxTeamNumber && !Trim(League.TeamCityNames[t]).empty(); }

bool ValidTeam(int t) { return t >= 1 && t <= MaxTeamNumber; }

// Stops at 255, since one more would wrap the uint8_t count to 0.
void AddOne(uint8_t& count) {
  if (count < 255) ++count;
}

void ClearOutputs() {
  for (int p = 1; p <= MostDivisionTeams; ++p) S().DivisionStandings[p].Fill(0);
  for (int p = 1; p <= ConferenceSeedCount; ++p) {
    S().DivisionWinnerSeeds[p].Fill(0);
    S().WildCardSeeds[p].Fill(0);
  }
}

// ---- Preparation ----

void SetLeagueStructure() {
  S().DivisionTeamCount.Fill(0);
  S().ConferenceDivisionCount.Fill(0);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    // These lookup tables come before the other steps because IsDivisionWinner, the conference net
    // points and the choice of tie procedure read them.
    LeagueTables.TeamDivision[t] = DivisionOfTeamNumber(t);
    S().TeamConference[t] = ConferenceOfTeamNumber(t);
    if (InUse(t)) ++S().DivisionTeamCount[LeagueTables.TeamDivision[t]];
  }
  // A division counts toward the conference of its first team, and only when it holds a team in
  // use. The count later sets how many division-winner seeds are filled.
  for (int d = 1; d <= 8; ++d)
    if (S().DivisionTeamCount[d] > 0) ++S().ConferenceDivisionCount[ConferenceOfTeamNumber(DivisionFirstTeam(d))];
}

void ReadRankingInputs() {
  RecordFile teams(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    // Blanked first, so a number not in use does not keep the record of an earlier ranking.
    S().RankingTeams[t] = TeamRecord{};
    if (!InUse(t)) continue;
    teams.ReadRecord(TeamFileRecordNumber(t), S().RankingTeams[t]);
    ReadTeamMiscRecord(t);
  }
  // Every record of "SCORES", counted by the file's length rounded up.
  S().RankingScores = ReadLeagueScores(0.9);
  S().ScoreRecordCount = static_cast<long>(S().RankingScores.size());
}

// The record a team's key is taken from in the current phase.
struct Record {
  int W = 0, L = 0, T = 0;
};

Record PhaseRecord(int t) {
  if (S().StandingsPhase == 1) {
    const TeamMisc& m = League.TeamMiscRecords[t];
    return {m.RealWins, m.RealLosses, m.RealTies};
  }
  const TeamRecord& r = S().RankingTeams[t];
  return {r.Wins, r.Losses, r.Ties};
}

void SetPhaseAndKeys() {
  // One team in use with a single game on record moves the whole league to phase 2, so the keys of
  // one ranking never mix the two sources of records.
  S().StandingsPhase = 1;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const TeamRecord& r = S().RankingTeams[t];
    if (InUse(t) && r.Wins + r.Losses + r.Ties > 0) S().StandingsPhase = 2;
  }
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    S().StandingsKey[t] = 0;
    if (!InUse(t)) continue;
    const Record rec = PhaseRecord(t);
    S().StandingsKey[t] = StandingsKeyOf(rec.W, rec.L, rec.T, LeagueRules.RulesYear);
  }
}

// Needs the division and conference counts already rebuilt by TallyHomeDivisionConferenceRecords.
void SetSubRecordKeys() {
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const TeamMisc& m = League.TeamMiscRecords[t];
    S().DivisionKey[t] = SubRecordKey(m.DivisionWins, m.DivisionLosses, m.DivisionTies);
    S().ConferenceKey[t] = SubRecordKey(m.ConferenceWins, m.ConferenceLosses, m.ConferenceTies);
  }
}

// A tie is worth half a win: 2-1-1 gives 2.5 / 4 = 0.625. No games gives 0 instead of a division
// by zero.
double WinShare(double w, double l, double t) {
  const double games = w + l + t;
  return games == 0 ? 0 : (w + 0.5 * t) / games;
}

// Head-to-head wins, strength of victory and schedule, and the conference net points.
void SetGameMeasures() {
  for (int u = 1; u <= MaxTeamNumber; ++u) S().HeadToHeadWins[u].Fill(0);
  struct Sums {
    double vw = 0, vl = 0, vt = 0, sw = 0, sl = 0, st = 0, net = 0;
    int confGames = 0;
  };
  // The extra entry lets a team number index the sums directly; entry 0 stays unused.
  std::vector<Sums> sums(MaxTeamNumber + 1);
  for (const ScoreRecord& r : S().RankingScores) {
    const int t = r.TeamNumber, o = r.OpponentNumber;
    if (!ValidTeam(t) || !ValidTeam(o)) continue;
    Sums& s = sums[static_cast<std::size_t>(t)];
    const TeamRecord& opp = S().RankingTeams[o];
    if (r.Points > r.OpponentPoints) {
      // The first index is the beaten team, the second the winner.
      ++S().HeadToHeadWins[o][t];
      s.vw += opp.Wins;
      s.vl += opp.Losses;
      s.vt += opp.Ties;
    }
    // Added once per score record, so an opponent met twice weighs double in the strength of
    // schedule.
    if (S().StandingsPhase == 1) {
      const TeamMisc& m = League.TeamMiscRecords[o];
      s.sw += m.RealWins;
      s.sl += m.RealLosses;
      s.st += m.RealTies;
    } else {
      s.sw += opp.Wins;
      s.sl += opp.Losses;
      s.st += opp.Ties;
    }
    if (S().TeamConference[t] == S().TeamConference[o]) {
      s.net += static_cast<double>(r.Points) - r.OpponentPoints;
      ++s.confGames;
    }
  }
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const Sums& s = sums[static_cast<std::size_t>(t)];
    S().StrengthOfVictory[t] = WinShare(s.vw, s.vl, s.vt);
    S().StrengthOfSchedule[t] = WinShare(s.sw, s.sl, s.st);
    // An average per conference game: margins of +10 and -4 give 6 / 2 = 3.
    S().ConferenceNetPoints[t] = s.confGames == 0 ? 0 : s.net / s.confGames;
  }
}

// The ranks by points per game from the main screen's team grid. A team without a row ranks
// below every team with one.
void SetPointsRanks() {
  GridData& grid = SharedScreen.TeamGrid;
  const int last = grid.Rows() - 1;
  // With 28 team rows below row 0, last is 28 and a team without a row keeps rank 29.
  S().PointsRank.Fill(last + 1);
  S().PointsAllowedRank.Fill(last + 1);
  auto assign = [&](ByTeam<int>& ranks) {
    for (int row = 1; row <= last; ++row) {
      const double team = Val(grid.Text(row, 0));
      if (team >= 1 && team <= MaxTeamNumber) ranks[static_cast<long>(team)] = row;
    }
  };
  // The row number is the rank, so the ranks are assigned right after their own sort, before the
  // second one reorders the rows. Teams level on points still get different ranks.
  grid.Sort(11, GridSort::GenericDescending);
  assign(S().PointsRank);
  grid.Sort(12, GridSort::GenericAscending);
  assign(S().PointsAllowedRank);
}

void FlagNumbersNotInUse() {
  // Numbers not in use count as placed from the start; RankDivisions lets every candidate through
  // its filter and relies on this flag to leave them out.
  for (int t = 1; t <= MaxTeamNumber; ++t) S().PlacedFlag[t] = InUse(t) ? 0 : 1;
}

// ---- Ranking ----

// Fills `place` from the unplaced teams of [first, last] that pass `eligible`: the highest
// key alone takes it, a tie goes through `procedure` (chosen by the tie's size) step by step.
// Returns false when no team was left to place.
template <class Eligible, class Choose>
bool FillPlace(int first, int last, Eligible eligible, Choose chooseProcedure, TieTable table, int place,
               int conference, OneBased<int, 2>* seedRow, int* divisionCell) {
  double best = 0;
  int count = 0, only = 0;
  for (int t = first; t <= last; ++t) {
    if (S().PlacedFlag[t] != 0 || !eligible(t)) continue;
    // The count, not the starting 0, tells whether a best key exists yet, because keys can be
    // negative: 0-4-0 gives -4.
    if (count == 0 || S().StandingsKey[t] > best) {
      best = S().StandingsKey[t];
      count = 1;
      only = t;
    } else if (S().StandingsKey[t] == best) {
      ++count;
    }
  }
  if (count == 0) return false;
  if (count == 1) {
    // The caller passes one destination and null for the other: a seed row indexed by conference,
    // or a single cell of the division table.
    if (seedRow) (*seedRow)[conference] = only;
    if (divisionCell) *divisionCell = only;
    S().PlacedFlag[only] = 1;
    return true;
  }
  // The tied teams are gathered in a second pass, once the highest key is final.
  std::vector<int> tied;
  for (int t = first; t <= last; ++t)
    if (S().PlacedFlag[t] == 0 && eligible(t) && S().StandingsKey[t] == best) tied.push_back(t);
  const TieProcedure procedure = chooseProcedure(tied);
  // BreakTie is handed only the procedure, so the rest of the tie's description travels through
  // these fields and must be set before step 1. For a division ranking, `conference` carries the
  // division number.
  S().TiedKey = best;
  S().TieTarget = table;
  S().TiePlace = place;
  S().TieConference = conference;
  S().TieGroupFirst = first;
  S().TieGroupLast = last;
  // There is no upper limit on the steps: the loop ends only when BreakTie returns true, so a
  // procedure needs a last step that settles the place.
  for (S().TieBreakStep = 1;; ++S().TieBreakStep)
    if (BreakTie(procedure)) return true;
}

void RankDivisions() {
  for (int d = 1; d <= StandingsDivisionCount; ++d) {
    if (S().DivisionTeamCount[d] == 0) continue;
    // Stops at the table's height when a division holds more teams than that; places not filled
    // keep the 0 from ClearOutputs.
    for (int place = 1; place <= S().DivisionTeamCount[d] && place <= MostDivisionTeams; ++place) {
      if (!FillPlace(
              DivisionFirstTeam(d), DivisionLastTeam(d), [](int) { return true; },
              [](const std::vector<int>&) { return TieProcedure::Division; }, TieTable::Division, place, d, nullptr,
              &S().DivisionStandings[place][d]))
        break;
    }
  }
}

// Each team's place in its division, as the division ranking left it.
void SetDivisionPlaces() {
  // Turns the table round, from the team at a place to the place of a team; 0 means the team was
  // not placed.
  S().DivisionPlace.Fill(0);
  for (int d = 1; d <= StandingsDivisionCount; ++d)
    for (int p = 1; p <= MostDivisionTeams; ++p) {
      const int t = S().DivisionStandings[p][d];
      if (ValidTeam(t)) S().DivisionPlace[t] = p;
    }
}

bool IsDivisionWinner(int t) {
  // The range test comes first, so an empty seed (0) is answered false before it could serve as an
  // index.
  return ValidTeam(t) && S().DivisionStandings[1][LeagueTables.TeamDivision[t]] == t;
}

}  // namespace

int ConferenceOfTeamNumber(int team) {
  if (team < 1 || team > MaxTeamNumber) return 0;
  if (team > 72) return static_cast<int>(3 + Int((team - 48) / 12.0));
  const int d = DivisionOfTeamNumber(team);
  return d == 1 || d == 2 || d == 3 || d == 7 ? 1 : 2;
}

bool DivisionNamed(int d) {
  if (d < 1 || d > DivisionCount) return false;
  if (!Trim(LeagueTables.DivisionNames[d]).empty()) return true;
  // A division without a name that holds teams is still offered, by its number.
  for (int t = DivisionFirstTeam(d); t <= DivisionLastTeam(d) && t <= MaxTeamNumber; ++t)
    if (t >= 1 && !Trim(League.TeamCityNames[t]).empty()) return true;
  return false;
}

// A name borne by two divisions gets its conference added, so of two called "East" the one in
// conference 1 reads "East (Conference 1)". Case and outer blanks do not count in the comparison.
// A nameless division that holds teams is offered by its number.
std::string DivisionChoiceName(int d) {
  if (!DivisionNamed(d)) return "";
  const std::string name = Trim(LeagueTables.DivisionNames[d]);
  if (name.empty()) return std::to_string(d);
  for (int other = 1; other <= DivisionCount; ++other) {
    if (other == d || !DivisionNamed(other) || !EqualNoCase(Trim(LeagueTables.DivisionNames[other]), name)) continue;
    return name + " (Conference " + std::to_string(ConferenceOfTeamNumber(DivisionFirstTeam(d))) + ")";
  }
  return name;
}

// Divisions 1 to 6 do not follow the order of team numbers (division 2 starts at 17, division 4 at
// 9), hence the table. From division 9 on, blocks of 12 run from 73, so division 10 starts at 85.
int DivisionFirstTeam(int d) {
  static constexpr int firsts[] = {0, 1, 17, 33, 9, 25, 41, 49, 61};
  if (d >= 1 && d <= 8) return firsts[d];
  return 73 + 12 * (d - 9);
}

// Divisions 1 to 6 span 8 numbers and later ones 12: division 7 runs from 49 to 60.
int DivisionLastTeam(int d) {
  if (d >= 1 && d <= 6) return DivisionFirstTeam(d) + 7;
  return DivisionFirstTeam(d) + 11;
}

// The percentage dominates, and wins minus losses separates equal percentages: 2-0-0 gives 100002,
// 1-0-0 gives 100001. Ties count as half a win after 1971 and are left out of the percentage up to
// then, so 3-1-1 gives 70002 under later rules and 75002 under earlier ones.
double StandingsKeyOf(int wins, int losses, int ties, int rulesYear) {
  const int games = wins + losses + ties;
  if (games == 0 || games > MostSeasonGames) return 0.5;
  double pct = (wins + 0.5 * ties) / games;
  if (rulesYear <= 1971) pct = wins + losses == 0 ? 0 : static_cast<double>(wins) / (wins + losses);
  return pct * 100000 + wins - losses;
}

// 3-1-0 gives 7500 + 3 - 1 = 7502. No games gives 5000, level with 1-1-0, so a team without such
// games sits in the middle.
double SubRecordKey(int wins, int losses, int ties) {
  const int games = wins + losses + ties;
  const double pct = games == 0 ? 0.5 : (wins + 0.5 * ties) / games;
  return 10000 * pct + (wins + 0.5 * ties) - losses;
}

void TallyHomeDivisionConferenceRecords(const std::vector<ScoreRecord>& scores) {
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    TeamMisc& m = League.TeamMiscRecords[t];
    // Cleared before counting, so ranking again does not add the same games twice.
    m.HomeWins = m.HomeLosses = m.HomeTies = 0;
    m.DivisionWins = m.DivisionLosses = m.DivisionTies = 0;
    m.ConferenceWins = m.ConferenceLosses = m.ConferenceTies = 0;
  }
  for (const ScoreRecord& r : scores) {
    const int home = r.TeamNumber, opp = r.OpponentNumber;
    // Only a record written from the home team's side counts, and it books the division and
    // conference result for both teams, so a record of the same game from the visitor's side adds
    // nothing.
    if (home != r.HomeTeamNumber || !ValidTeam(home) || !ValidTeam(opp)) continue;
    TeamMisc& h = League.TeamMiscRecords[home];
    TeamMisc& o = League.TeamMiscRecords[opp];
    const bool division = DivisionOfTeamNumber(home) == DivisionOfTeamNumber(opp);
    const bool conference = ConferenceOfTeamNumber(home) == ConferenceOfTeamNumber(opp);
    if (r.Points > r.OpponentPoints) {
      AddOne(h.HomeWins);
      if (division) AddOne(h.DivisionWins), AddOne(o.DivisionLosses);
      if (conference) AddOne(h.ConferenceWins), AddOne(o.ConferenceLosses);
    } else if (r.Points == r.OpponentPoints) {
      AddOne(h.HomeTies);
      if (division) AddOne(h.DivisionTies), AddOne(o.DivisionTies);
      if (conference) AddOne(h.ConferenceTies), AddOne(o.ConferenceTies);
    } else {
      AddOne(h.HomeLosses);
      if (division) AddOne(h.DivisionLosses), AddOne(o.DivisionWins);
      if (conference) AddOne(h.ConferenceLosses), AddOne(o.ConferenceWins);
    }
  }
}

void RankTeamsWithTiebreakers() {
  // Cleared ahead of the grid check, so an early return leaves empty tables instead of the
  // previous standings.
  ClearOutputs();
  S().DivisionPlace.Fill(0);
  if (SharedScreen.TeamGrid.Cols() < 10) return;
  SetLeagueStructure();
  ReadRankingInputs();
  SetPhaseAndKeys();
  TallyHomeDivisionConferenceRecords(S().RankingScores);
  SetSubRecordKeys();
  SetGameMeasures();
  SetPointsRanks();
  FlagNumbersNotInUse();
  RankDivisions();
  // The wild-card tie-breaks compare places inside a division, so those are known first.
  SetDivisionPlaces();
  SeedWildCards();
  SeedDivisionWinners();
}

// ---- Seeding ----

void SeedWildCards() {
  S().ConferenceWildCardCount.Fill(0);
  for (int c = 1; c <= 2; ++c)
    for (int t = 1; t <= MaxTeamNumber; ++t)
      if (InUse(t) && S().TeamConference[t] == c && !IsDivisionWinner(t)) ++S().ConferenceWildCardCount[c];
  for (int c = 1; c <= 2; ++c) {
    const int count = S().ConferenceWildCardCount[c];
    if (count == 0) continue;
    // Other conferences, division winners and numbers not in use are flagged as placed, which lets
    // FillPlace search all team numbers with an open filter. The flags are rebuilt for each
    // conference.
    for (int t = 1; t <= MaxTeamNumber; ++t)
      S().PlacedFlag[t] = !InUse(t) || S().TeamConference[t] != c || IsDivisionWinner(t) ? 1 : 0;
    const int places = std::min(count, ConferenceSeedCount);
    for (int place = 1; place <= places; ++place) {
      const bool filled = FillPlace(
          1, MaxTeamNumber, [](int) { return true; },
          [](const std::vector<int>& tied) {
            // FillPlace asks only when at least two teams are level, so tied[1] exists. A pair
            // from one division is settled by a different procedure than a pair from two.
            if (tied.size() >= 3) return TieProcedure::WildCardGroup;
            return LeagueTables.TeamDivision[tied[0]] == LeagueTables.TeamDivision[tied[1]]
                       ? TieProcedure::WildCardDivisionPair
                       : TieProcedure::WildCardPair;
          },
          TieTable::WildCard, place, c, &S().WildCardSeeds[place], nullptr);
      if (!filled) break;
    }
    for (int p = 1; p < places; ++p) {
      int& upper = S().WildCardSeeds[p][c];
      int& lower = S().WildCardSeeds[p + 1][c];
      // Only a strictly lower key moves down; teams on equal keys keep the order the tie-break
      // gave them.
      if (ValidTeam(upper) && ValidTeam(lower) && S().StandingsKey[upper] < S().StandingsKey[lower])
        std::swap(upper, lower);
    }
  }
}

void SeedDivisionWinners() {
  // Here the filter narrows the candidates, so the flags start clear and only keep a seeded winner
  // from being taken again.
  S().PlacedFlag.Fill(0);
  for (int c = 1; c <= 2; ++c) {
    for (int seed = 1; seed <= S().ConferenceDivisionCount[c]; ++seed) {
      const bool filled = FillPlace(
          1, MaxTeamNumber, [c](int t) { return S().TeamConference[t] == c && IsDivisionWinner(t); },
          [](const std::vector<int>& tied) {
            return tied.size() >= 3 ? TieProcedure::DivisionWinnerGroup : TieProcedure::DivisionWinnerPair;
          },
          TieTable::DivisionWinner, seed, c, &S().DivisionWinnerSeeds[seed], nullptr);
      if (!filled) break;
    }
  }
  SetDivisionPlaces();
  RecordFile teams(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (InUse(t)) teams.ReadRecord(TeamFileRecordNumber(t), S().RankingTeams[t]);
  // Two division winners level on key whose lower seed won their meetings change places.
  for (int c = 1; c <= 2; ++c)
    for (int p = 2; p <= 18; ++p) {
      // Both are references into the seed table, so the swap below moves the seeds themselves.
      int& above = S().DivisionWinnerSeeds[p - 1][c];
      int& at = S().DivisionWinnerSeeds[p][c];
      const int below = S().DivisionWinnerSeeds[p + 1][c];
      if (!IsDivisionWinner(above) || !IsDivisionWinner(at)) continue;
      const double key = S().StandingsKey[at];
      if (key != S().StandingsKey[above] || key <= 0) continue;
      if (S().RankingTeams[at].Wins < 1 || S().RankingTeams[above].Wins < 1) continue;
      // The place below must be empty or hold a winner with a lower key, so a swap happens only
      // between the last two of a group level on key.
      if (below != 0 && !(IsDivisionWinner(below) && S().StandingsKey[below] < key)) continue;
      // With seeds 2 and 3 level and seed 3 the winner of their only meeting, 1 > 0 swaps them; a
      // 1-1 split leaves the order alone.
      if (S().HeadToHeadWins[above][at] > S().HeadToHeadWins[at][above]) std::swap(above, at);
    }
}

}  // namespace gv
