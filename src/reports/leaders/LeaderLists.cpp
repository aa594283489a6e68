// The fourteen categories' main lists and secondary lists of the classic leaders.
#include <algorithm>
#include <functional>

#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/leaders/ClassicLeaders.h"

namespace gv {

namespace {

// Builds the text lists of the classic leaders from the shared state in ClassicLeaders. Choosing a
// category runs RunCategoryOption, which sorts that category's candidates, writes the main list to
// List1 and puts the names of its secondary lists into List3 with none selected. Once List3Index
// is set, RunListBuilder clears List2 and fills it from the matching definition. Both kinds of
// list sort the same candidate vector in place, so the order left by one list is the start of the
// next. Some definitions also correct values in the shared statistics, which later lists then see.
ClassicLeadersState& L() { return ClassicLeaders; }

std::size_t At(int p) { return static_cast<std::size_t>(p); }
const PlayerSeasonStats& S(int p) { return L().LeaderStats[At(p)]; }
// Writable access to the statistics the lists read: a value changed through it stays changed for
// later sorts and lines.
PlayerSeasonStats& SMut(int p) { return L().LeaderStats[At(p)]; }
const PlayerExtraStats& X(int p) { return L().LeaderPlayerExtraStats[At(p)]; }
const PlayerTraits& T(int p) { return L().LeaderPlayerTraits[At(p)]; }
// The games of the player's team (the roster's team number).
double G(int p) {
  const int t = L().LeaderPlayers[At(p)].TeamNumber;
  // A team number out of range gives 0 games. The playing-time minimums below are multiples of
  // this figure, so at 0 games a minimum tested with >= is met even without an attempt.
  return t >= 1 && t <= MaxTeamNumber ? L().LeaderTeamGames[t] : 0;
}
// A zero divisor gives 0, so a player without attempts gets an average of 0.0 and is sorted by
// that.
double Ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }
// Returned by reference: the sorts rearrange the stored vector itself, so the order of ties in the
// next list can depend on what the last one left.
std::vector<int>& Order(LeaderCategory c) { return L().CandidateOrder[static_cast<std::size_t>(c)]; }

// A value in its pattern, right-aligned in its width (a longer text is kept whole).
std::string Col(double v, const char* pattern, int width) { return RightJustify(Format(v, pattern), width); }
// The same with one separating blank before it.
std::string PCol(double v, const char* pattern, int width) { return " " + Col(v, pattern, width); }
// Rank, a blank and the player's name and team.
std::string Head(int rank, int p, int rankWidth) {
  // Right alignment makes the names start in one column as long as the rank fits rankWidth; rank 7
  // in width 4 is three blanks and the 7.
  return RightJustify(Format(rank, "###"), rankWidth) + " " + L().LeaderNames[At(p)];
}

// The exchange sort of every leader list: for each position j and each position i up to j,
// a smaller key at i than at j exchanges the two. The key at j is looked at afresh after an
// exchange, except by the rate lists of passing, receiving and kicking, which compare with
// the key taken before the pass (`fixedPivot`). Ascending lists exchange on a larger key.
void ExchangeSort(std::vector<int>& order, const std::function<double(int)>& keyOf, bool fixedPivot = false,
                  bool ascending = false) {
  const std::size_t n = order.size();
  if (n == 0) return;
  // Sized by player index rather than by place in the list, because keys are looked up by the
  // player number held in order. Each key is worked out once, before any exchange, so keyOf must
  // not depend on the order.
  std::vector<double> keys(L().LeaderStats.size(), 0.0);
  for (int p : order) keys[At(p)] = keyOf(p);
  auto before = [&](double a, double b) { return ascending ? a > b : a < b; };
  // After pass j the places 0 to j are sorted, as in an insertion sort. With keys 3, 7, 5 in a
  // descending list, pass 1 exchanges 3 and 7, giving 7, 3, 5; in pass 2 the 5 stays behind the 7
  // and exchanges with the 3, giving 7, 5, 3.
  for (std::size_t j = 0; j < n; ++j) {
    const double pivot = keys[At(order[j])];
    for (std::size_t i = 0; i <= j; ++i) {
      // The two modes give the same sequence of keys but can order ties differently. With players
      // a and b at 3 and c at 5, the fixed key goes on exchanging after c has moved to the front
      // and ends c, a, b; the fresh key then sees a tie and ends c, b, a.
      const double k = fixedPivot ? pivot : keys[At(order[j])];
      if (before(keys[At(order[i])], k)) std::swap(order[i], order[j]);
    }
  }
}

// The main list's length: the first 5 x (k + 1) sorted entries for a setting k below 20 when
// that is fewer than the candidates, else all.
std::size_t MainListLength(std::size_t n) {
  // Setting 1 lists 10 of 60 candidates, but all 8 when there are just 8. Setting 19 stands for
  // 100 lines, and 20 or more for no limit.
  const int k = ProgramSettings.LeaderViewPrimary;
  if (k < 20 && static_cast<std::size_t>(5 * (k + 1)) < n) return static_cast<std::size_t>(5 * (k + 1));
  return n;
}

// Pass attempts per team game that a passer needs to rank among the qualified, by season. The year
// is stored as an offset from 1850, so 128 is 1978 and gives 14, or 224 attempts over 16 games;
// 127 is 1977 and gives 12.
int PassingFactor(const PlayerSeasonStats& st) {
  const int year = st.SeasonYearOffset + 1850;
  if (year >= 1978) return 14;
  if (year >= 1976) return 12;
  return 10;
}

// Passing touchdowns are not counted, as those points belong to the player who scored. Ten field
// goals, 20 extra points and one rushing touchdown make 30 + 20 + 6 = 56.
int Points(const PlayerSeasonStats& st) {
  return 2 * st.Safeties + 3 * st.FieldGoalsMade + 2 * st.TwoPointConversions + st.ExtraPointsMade +
         6 * (st.RushTouchdowns + st.ReceivingTouchdowns + st.FumbleTouchdowns + st.InterceptionTouchdowns +
              st.PuntReturnTouchdowns + st.KickReturnTouchdowns);
}

// ---- Main lists ----

struct MainList {
  const char* key;
  const char* caption;
  // A function rather than a fixed text, because the passing heading depends on a setting that can
  // change after the table is built.
  std::function<std::string()> heads;
  // Sorted highest first. Rate lists add a bonus for enough attempts, so this is not always the
  // number shown.
  std::function<double(int)> sortKey;
  // The value columns of player p's line; empty when the player gets no line.
  std::function<std::string(int)> columns;
  // Punting uses width 3 with a tail of two blanks instead of 4 and one, so names start in the
  // same column either way.
  int rankWidth = 4;
  const char* rankTail = " ";
};

// The table is built once, on the first call, and indexed by the LeaderCategory value, so the m
// numbers must follow the order of that enum. The functions in it still read statistics and
// settings afresh each time they are called.
const MainList& MainListOf(LeaderCategory c) {
  static const std::array<MainList, ClassicLeaderCategoryCount> lists = [] {
    std::array<MainList, ClassicLeaderCategoryCount> m;
    m[0] = {"RUSHING", "Rushing", [] { return std::string("Att  Yds  Ave Lg TD"); },
            [](int p) { return S(p).RushYards; },
            [](int p) {
              PlayerSeasonStats& st = SMut(p);
              // Runs while the line is written, after the sort: a player with -600 yards keeps his
              // sorted place but shows 0, and the stored value is 0 from then on. Ordinary small
              // losses stay as they are.
              if (st.RushYards < -500) st.RushYards = 0;
              if (st.RushLong < 0) st.RushLong = 0;
              return PCol(st.RushAttempts, "##0", 4) + PCol(st.RushYards, "###0", 4) +
                     Col(Ratio(st.RushYards, st.RushAttempts), "##0.0", 5) + PCol(st.RushLong, "#0", 2) +
                     PCol(st.RushTouchdowns, "#0", 2);
            }};
    // Ranks by catches, not yards; yardage is a secondary list of its own.
    m[1] = {"RECEIVING", "Receiving", [] { return std::string(" No  Yds  Ave Lg TD"); },
            [](int p) { return S(p).Receptions; },
            [](int p) {
              PlayerSeasonStats& st = SMut(p);
              if (st.ReceivingYards < -500) st.ReceivingYards = 0;
              if (st.ReceivingLong < 0) st.ReceivingLong = 0;
              return PCol(st.Receptions, "##0", 4) + PCol(st.ReceivingYards, "###0", 4) +
                     Col(Ratio(st.ReceivingYards, st.Receptions), "##0.0", 5) + PCol(st.ReceivingLong, "#0", 2) +
                     Col(st.ReceivingTouchdowns, "#0", 3);
            }};
    m[2] = {"PASSING", "Passing",
            [] {
              // This heading and the first two columns below test the same setting and must change
              // together, or the figures would stand under the wrong names.
              return std::string(ProgramSettings.PassingColumnOrder == 0
                                     ? "  Cmp Att    C% Yards  In    I%  Lg  TD   TD%  Rate"
                                     : "  Att Cmp    C% Yards  In    I%  Lg  TD   TD%  Rate");
            },
            [](int p) {
              const PlayerSeasonStats& st = S(p);
              // The bonus of 1000 lifts qualified passers above the rest, as a rating cannot
              // exceed 158.3. At 14 attempts per game over 16 games, 225 attempts with a rating of
              // 60.0 give 1060.0, ahead of an unqualified 120.0. The test is strict, so exactly
              // 224 attempts earn no bonus.
              return LeaderPasserRating(st) + (st.PassAttempts > PassingFactor(st) * G(p) ? 1000 : 0);
            },
            [](int p) {
              const PlayerSeasonStats& st = S(p);
              const bool cmpFirst = ProgramSettings.PassingColumnOrder == 0;
              // Ratio covers the three percentages at 0 attempts, and LeaderPasserRating has a
              // check of its own.
              const double a = st.PassAttempts;
              return Col(cmpFirst ? st.PassCompletions : st.PassAttempts, "##0", 6) +
                     Col(cmpFirst ? st.PassAttempts : st.PassCompletions, "##0", 4) +
                     Col(100 * Ratio(st.PassCompletions, a), "##0.0", 6) + Col(st.PassYards, "###0", 6) +
                     Col(st.PassInterceptions, "#0", 4) + Col(100 * Ratio(st.PassInterceptions, a), "##0.0", 6) +
                     Col(st.PassLong, "#0", 4) + Col(st.PassTouchdowns, "#0", 4) +
                     Col(100 * Ratio(st.PassTouchdowns, a), "##0.0", 6) + Col(LeaderPasserRating(st), "##0.0", 6);
            }};
    m[3] = {"INTERCEPTIONS", "Interceptions", [] { return std::string(" No  Yds   Ave  Lg TD"); },
            [](int p) { return S(p).Interceptions; },
            [](int p) {
              const PlayerSeasonStats& st = S(p);
              return PCol(st.Interceptions, "#0", 3) + Col(st.InterceptionYards, "###0", 5) +
                     Col(Ratio(st.InterceptionYards, st.Interceptions), "##0.0", 6) +
                     Col(st.InterceptionLong, "##0", 4) + Col(st.InterceptionTouchdowns, "#0", 3);
            }};
    // An empty text makes RunCategoryOption skip the player, so nobody is listed with 0 sacks;
    // tackles and fumbles do the same. Zero keys sort behind the positive ones, so the ranks
    // printed above them have no gaps.
    m[4] = {"SACKS", "Sacks", [] { return std::string(" "); }, [](int p) { return S(p).Sacks; },
            [](int p) { return S(p).Sacks == 0 ? std::string() : PCol(S(p).Sacks, "##0", 3); }};
    m[5] = {"TACKLES", "Tackles", [] { return std::string("  "); }, [](int p) { return S(p).Tackles; },
            [](int p) { return S(p).Tackles == 0 ? std::string() : PCol(S(p).Tackles, "##0", 4); }};
    m[6] = {"KICKRETURNS", "Kick Returns", [] { return std::string(" No  Yds  Ave  Lg TD"); },
            [](int p) {
              const PlayerSeasonStats& st = S(p);
              // At least 1.25 returns per team game, 20 over 16 games, earn 110 on top of the
              // average. A qualified 22.0 sorts as 132.0 and so beats an unqualified 60.0.
              return Ratio(st.KickReturnYards, st.KickReturns) + (st.KickReturns >= 1.25 * G(p) ? 110 : 0);
            },
            [](int p) {
              const PlayerSeasonStats& st = S(p);
              return PCol(st.KickReturns, "##0", 4) + PCol(st.KickReturnYards, "###0", 4) +
                     Col(Ratio(st.KickReturnYards, st.KickReturns), "##0.0", 5) + PCol(st.KickReturnLong, "##0", 3) +
                     Col(st.KickReturnTouchdowns, "#0", 3);
            }};
    m[7] = {"PUNTRETURNS", "Punt Returns", [] { return std::string("No Fc  Yds  Ave Lg TD"); },
            [](int p) {
              const PlayerSeasonStats& st = S(p);
              // The minimum is that of the kick returns. The bonus serves the sort alone; the
              // column shows the plain average.
              return Ratio(st.PuntReturnYards, st.PuntReturns) + (st.PuntReturns >= 1.25 * G(p) ? 1000 : 0);
            },
            [](int p) {
              const PlayerSeasonStats& st = S(p);
              return Col(st.PuntReturns, "##0", 4) + Col(st.FairCatches, "#0", 3) + Col(st.PuntReturnYards, "###0", 5) +
                     Col(Ratio(st.PuntReturnYards, st.PuntReturns), "##0.0", 5) + Col(st.PuntReturnLong, "##0", 3) +
                     Col(st.PuntReturnTouchdowns, "#0", 3);
            }};
    // Ranks by kicking points, 3 for a field goal and 1 for an extra point; touchdowns scored by a
    // kicker count in the scoring list instead.
    m[8] = {"KICKING", "Kicking", [] { return std::string(" FGA FGM   FG% 40 50 Lg Pts"); },
            [](int p) { return 3 * S(p).FieldGoalsMade + S(p).ExtraPointsMade; },
            [](int p) {
              const PlayerSeasonStats& st = S(p);
              const int points = 3 * st.FieldGoalsMade + st.ExtraPointsMade;
              return PCol(st.FieldGoalsAttempted, "#0", 4) + PCol(st.FieldGoalsMade, "#0", 3) +
                     Col(100 * Ratio(st.FieldGoalsMade, st.FieldGoalsAttempted), "##0.0", 6) +
                     Col(st.FieldGoalsMade40s, "#0", 3) + Col(st.FieldGoalsMade50Plus, "#0", 3) +
                     Col(st.FieldGoalLong, "#0", 3) + (points == 0 ? std::string(3, ' ') : Col(points, "##0", 4));
            }};
    m[9] = {"PUNTING", "Punting", [] { return std::string(" No Yards Tb 20 Lg Bk  Ave"); },
            [](int p) {
              const PlayerSeasonStats& st = S(p);
              // Two punts per team game qualify, 32 over 16 games; an average of 41.5 then sorts
              // as 141.5, out of reach of an unqualified average below 100.
              return Ratio(st.PuntYards, st.Punts) + (st.Punts >= 2 * G(p) ? 100 : 0);
            },
            [](int p) {
              const PlayerSeasonStats& st = S(p);
              return Col(st.Punts, "##0", 4) + Col(st.PuntYards, "###0", 6) + Col(st.PuntTouchbacks, "0", 3) +
                     Col(st.PuntsInside20, "0", 3) + Col(st.PuntLong, "0", 3) + Col(st.PuntsBlocked, "0", 3) +
                     Col(Ratio(st.PuntYards, st.Punts), "#0.0", 5);
            },
            3, "  "};
    m[10] = {"FUMBLES", "Fumbles", [] { return std::string(" "); }, [](int p) { return S(p).Fumbles; },
             [](int p) { return S(p).Fumbles == 0 ? std::string() : PCol(S(p).Fumbles, "#0", 3); }};
    // The sort key and the last column both come from Points, so the totals never rise from one
    // line to the next.
    m[11] = {"SCORING", "Scoring", [] { return std::string(" FG  XP 2Pt Run  Rec Int KR PR Fmb  Sf  Tot"); },
             [](int p) { return Points(S(p)); },
             [](int p) {
               const PlayerSeasonStats& st = S(p);
               return Col(st.FieldGoalsMade, "##0", 4) + Col(st.ExtraPointsMade, "##0", 4) +
                      Col(st.TwoPointConversions, "##0", 4) + Col(st.RushTouchdowns, "##0", 4) +
                      Col(st.ReceivingTouchdowns, "##0", 5) + Col(st.InterceptionTouchdowns, "##0", 4) +
                      Col(st.KickReturnTouchdowns, "##0", 3) + Col(st.PuntReturnTouchdowns, "##0", 3) +
                      Col(st.FumbleTouchdowns, "##0", 4) + Col(st.Safeties, "##0", 4) + Col(Points(st), "##0", 5);
             }};
    // Penalties and blocking read the extra statistics through X instead of the season line.
    m[12] = {"PENALTY", "PENALTY", [] { return std::string("No   Yds"); }, [](int p) { return X(p).Penalties; },
             [](int p) { return Col(X(p).Penalties, "#0", 4) + Col(X(p).PenaltyYards, "##0", 6); }};
    m[13] = {"BLOCKING", "Blocking", [] { return std::string(" Big Holes"); }, [](int p) { return X(p).BigHoles; },
             [](int p) { return Col(X(p).BigHoles, "#0", 8) + "    "; }};
    return m;
  }();
  return lists[static_cast<std::size_t>(c)];
}

// ---- Secondary lists ----

enum class Sort { Count, Rate, RateAscending };

// One selectable list of a category: key sorts it, value writes its column and keep decides who
// gets a line. The tables fill the fields by position, so their order matters, and an entry that
// sets sort or prepare has to spell out keep first.
struct SecondaryList {
  std::function<double(int)> key;
  std::function<std::string(int)> value;  // the text after the name, separating blank included
  std::function<bool(int)> keep = [](int) { return true; };
  // Rate has an effect just in the categories that pass pieceRates to BuildList, while
  // RateAscending puts the lowest key first in any case.
  Sort sort = Sort::Count;
  // Called for each candidate before the keys are taken, so a cleared value counts as cleared in
  // the sort and in keep as well.
  std::function<void(int)> prepare = nullptr;  // a clearing of the leaders data before the sort
};

using ListTable = std::vector<SecondaryList>;

bool Always(int) { return true; }

// Row numbers equal the positions of the rushing names in SecondaryListNames, since List3Index
// picks from both. A row inserted or moved here needs the same change there.
const ListTable& RushingLists() {
  // The average and the two percentages add 1000 from 6.25 attempts per team game, 100 over 16
  // games. Yards per game works the other way and takes off 1000 below half the team's games, so 7
  // of 16 games puts a player beneath those with 8 or more. Its shown figure is capped at 999.0 to
  // hold the column width.
  static const ListTable t = {
      {[](int p) { return S(p).RushAttempts; }, [](int p) { return PCol(S(p).RushAttempts, "##0", 4); }, Always},
      {[](int p) { return Ratio(S(p).RushYards, S(p).RushAttempts) + (S(p).RushAttempts >= 6.25 * G(p) ? 1000 : 0); },
       [](int p) { return Col(Ratio(S(p).RushYards, S(p).RushAttempts), "##0.0", 5); }, Always},
      {[](int p) { return S(p).RushLong; }, [](int p) { return PCol(S(p).RushLong, "#0", 3); },
       [](int p) { return S(p).RushLong > 0; }, Sort::Count,
       [](int p) {
         // A long above 99 becomes 0 in the shared data; the keep test then drops the player from
         // this list, and the main list shows 0 for him from then on.
         if (S(p).RushLong > 99) SMut(p).RushLong = 0;
       }},
      {[](int p) { return S(p).RushTouchdowns; }, [](int p) { return PCol(S(p).RushTouchdowns, "#0", 3); },
       [](int p) { return S(p).RushTouchdowns != 0; }},
      {[](int p) { return S(p).Rushes10Plus; }, [](int p) { return PCol(S(p).Rushes10Plus, "#0", 3); },
       [](int p) { return S(p).Rushes10Plus != 0; }},
      {[](int p) { return S(p).RushFirstDowns; }, [](int p) { return PCol(S(p).RushFirstDowns, "##0", 4); },
       [](int p) { return S(p).RushFirstDowns != 0; }},
      {[](int p) {
         // The key is a fraction while the column shows a percentage: 30 first downs on 120
         // attempts sort as 1000.25 and read 25.0.
         return Ratio(S(p).RushFirstDowns, S(p).RushAttempts) + (S(p).RushAttempts >= 6.25 * G(p) ? 1000 : 0);
       },
       [](int p) { return PCol(100 * Ratio(S(p).RushFirstDowns, S(p).RushAttempts), "##0.0", 5); }, Always},
      {[](int p) {
         // Uses the same minimum: 6 touchdowns on 120 attempts sort as 1000.05 and read 5.0.
         return Ratio(S(p).RushTouchdowns, S(p).RushAttempts) + (S(p).RushAttempts >= 6.25 * G(p) ? 1000 : 0);
       },
       [](int p) { return PCol(100 * Ratio(S(p).RushTouchdowns, S(p).RushAttempts), "##0.0", 5); }, Always},
      {[](int p) { return Ratio(S(p).RushYards, S(p).Games) - (S(p).Games < 0.5 * G(p) ? 1000 : 0); },
       [](int p) { return PCol(std::min(Ratio(S(p).RushYards, S(p).Games), 999.0), "##0.0", 5); },
       [](int p) { return S(p).RushAttempts > 0; }},
  };
  return t;
}

// The bonus for the per-catch rates needs 1.875 receptions per team game, 30 over 16 games. A
// qualified 10.0 average then sorts as 1010.0, above a single catch of 80 yards.
double ReceivingQ(int p) { return S(p).Receptions >= 1.875 * G(p) ? 1000 : 0; }

// Rows follow the receiving names in SecondaryListNames. The rate rows carry Sort::Rate because
// ListReceivingLeaders asks for the fixed comparison key, which decides how ties fall.
const ListTable& ReceivingLists() {
  // Yards, longest catch and the per-catch rates list every candidate. The other rows drop players
  // at zero, and the row for yards after the catch drops a negative total too, as it asks for more
  // than 0.
  static const ListTable t = {
      {[](int p) { return S(p).ReceivingYards; }, [](int p) { return PCol(S(p).ReceivingYards, "###0", 5); }, Always},
      {[](int p) { return Ratio(S(p).ReceivingYards, S(p).Receptions) + ReceivingQ(p); },
       [](int p) { return Col(Ratio(S(p).ReceivingYards, S(p).Receptions), "#0.0", 5); }, Always, Sort::Rate},
      {[](int p) { return S(p).ReceivingLong; }, [](int p) { return PCol(S(p).ReceivingLong, "#0", 4); }, Always},
      {[](int p) { return S(p).ReceivingTouchdowns; }, [](int p) { return PCol(S(p).ReceivingTouchdowns, "#0", 4); },
       [](int p) { return S(p).ReceivingTouchdowns != 0; }},
      {[](int p) { return S(p).Receptions25Plus; }, [](int p) { return PCol(S(p).Receptions25Plus, "#0", 4); },
       [](int p) { return S(p).Receptions25Plus != 0; }},
      {[](int p) { return S(p).ReceivingFirstDowns; }, [](int p) { return PCol(S(p).ReceivingFirstDowns, "##0", 4); },
       [](int p) { return S(p).ReceivingFirstDowns != 0; }},
      {[](int p) { return S(p).Drops; }, [](int p) { return PCol(S(p).Drops, "#0", 4); },
       [](int p) { return S(p).Drops != 0; }},
      {[](int p) { return S(p).ReceivingTargets; }, [](int p) { return PCol(S(p).ReceivingTargets, "##0", 4); },
       [](int p) { return S(p).ReceivingTargets > 0; }},
      {[](int p) { return Ratio(S(p).ReceivingFirstDowns, S(p).Receptions) + ReceivingQ(p); },
       [](int p) { return PCol(100 * Ratio(S(p).ReceivingFirstDowns, S(p).Receptions), "##0.0", 5); }, Always,
       Sort::Rate},
      {[](int p) { return Ratio(S(p).ReceivingTouchdowns, S(p).Receptions) + ReceivingQ(p); },
       [](int p) { return PCol(100 * Ratio(S(p).ReceivingTouchdowns, S(p).Receptions), "##0.0", 5); }, Always,
       Sort::Rate},
      {[](int p) { return S(p).YardsAfterCatch; }, [](int p) { return PCol(S(p).YardsAfterCatch, "##0", 4); },
       [](int p) { return S(p).YardsAfterCatch > 0; }},
      {[](int p) { return Ratio(S(p).YardsAfterCatch, S(p).Receptions) + ReceivingQ(p); },
       [](int p) { return Col(Ratio(S(p).YardsAfterCatch, S(p).Receptions), "#0.0", 5); }, Always, Sort::Rate},
      {[](int p) { return Ratio(S(p).ReceivingYards, S(p).Games) - (S(p).Games < 0.5 * G(p) ? 1000 : 0); },
       [](int p) { return PCol(Ratio(S(p).ReceivingYards, S(p).Games), "##0.0", 6); },
       [](int p) { return S(p).Receptions != 0; }, Sort::Rate},
  };
  return t;
}

// Reaching the minimum is enough here: at 14 attempts per game over 16 games exactly 224
// qualifies, while the main passing list asks for more than that.
bool PassQualified(int p) { return S(p).PassAttempts >= G(p) * PassingFactor(S(p)); }
// Added to keys sorted highest first and subtracted from keys sorted lowest first, so qualified
// passers lead in both directions.
double PassQ(int p) { return PassQualified(p) ? 1000 : 0; }
// Serves as a keep test: without a completion, the completion rate and the yards per completion
// would come out as lines of 0.0.
bool Completions(int p) { return S(p).PassCompletions > 0; }
double SackRatio(int p) {
  const PlayerSeasonStats& st = S(p);
  // Sacks are added to the attempts in the divisor: 20 sacks and 380 attempts give 20 / 400, shown
  // as 5.0. Without an attempt the result is 0, however often the player was sacked.
  return st.PassAttempts < 1 ? 0.0 : Ratio(st.TimesSacked, st.TimesSacked + st.PassAttempts);
}

// Rows follow the passing names in SecondaryListNames, and List3Index counts through both.
const ListTable& PassingLists() {
  // The interception and sack percentages sort ascending, as a low figure is the better one. A
  // qualified 0.03 becomes -999.97 and comes before an unqualified 0.00. Interception percentage
  // lists every candidate, so passers without an interception appear near the top of their group,
  // while sack percentage leaves out those who were not sacked.
  static const ListTable t = {
      {[](int p) { return S(p).PassAttempts; }, [](int p) { return PCol(S(p).PassAttempts, "##0", 4); }, Always},
      {[](int p) { return S(p).PassCompletions; }, [](int p) { return PCol(S(p).PassCompletions, "##0", 4); },
       Completions},
      {[](int p) { return S(p).PassYards; }, [](int p) { return PCol(S(p).PassYards, "###0", 4); },
       [](int p) { return S(p).PassYards > 0; }},
      {[](int p) { return S(p).PassInterceptions; }, [](int p) { return PCol(S(p).PassInterceptions, "#0", 4); },
       [](int p) { return S(p).PassInterceptions != 0; }},
      {[](int p) { return S(p).PassTouchdowns; }, [](int p) { return PCol(S(p).PassTouchdowns, "#0", 4); },
       [](int p) { return S(p).PassTouchdowns != 0; }},
      {[](int p) { return Ratio(S(p).PassYards, S(p).PassAttempts) + PassQ(p); },
       [](int p) {
         const PlayerSeasonStats& st = S(p);
         // Yardage below 1 shows as 0.0, but the key still uses the real total, so negative yards
         // sort beneath zero yards among passers of the same standing.
         return PCol(st.PassAttempts < 1 || st.PassYards < 1 ? 0.0 : Ratio(st.PassYards, st.PassAttempts), "#0.0", 4);
       },
       Completions, Sort::Rate},
      // Negative yards show as 0 here only; the loaded line keeps them.
      {[](int p) { return Ratio(S(p).PassYards, S(p).PassCompletions) + PassQ(p); },
       [](int p) { return PCol(Ratio(std::max<int>(S(p).PassYards, 0), S(p).PassCompletions), "#0.0", 4); },
       Completions, Sort::Rate},
      {[](int p) { return Ratio(S(p).PassCompletions, S(p).PassAttempts) + PassQ(p); },
       [](int p) { return PCol(100 * Ratio(S(p).PassCompletions, S(p).PassAttempts), "##0.0", 5); }, Completions,
       Sort::Rate},
      {[](int p) { return Ratio(S(p).PassInterceptions, S(p).PassAttempts) - PassQ(p); },
       [](int p) { return PCol(100 * Ratio(S(p).PassInterceptions, S(p).PassAttempts), "##0.0", 5); }, Always,
       Sort::RateAscending},
      {[](int p) { return Ratio(S(p).PassTouchdowns, S(p).PassAttempts) + PassQ(p); },
       [](int p) { return PCol(100 * Ratio(S(p).PassTouchdowns, S(p).PassAttempts), "##0.0", 5); }, Always,
       Sort::Rate},
      {[](int p) { return S(p).TimesSacked; }, [](int p) { return PCol(S(p).TimesSacked, "##0", 4); },
       [](int p) { return S(p).TimesSacked != 0; }},
      {[](int p) { return SackRatio(p) - PassQ(p); }, [](int p) { return PCol(100 * SackRatio(p), "##0.0", 5); },
       [](int p) { return S(p).TimesSacked != 0; }, Sort::RateAscending},
      {[](int p) { return Ratio(S(p).PassYards, S(p).Games) - (S(p).Games < 0.5 * G(p) ? 1000 : 0); },
       [](int p) { return PCol(std::min(Ratio(S(p).PassYards, S(p).Games), 999.0), "##0.0", 5); }, Completions,
       Sort::Rate},
      {[](int p) { return S(p).Passes25Plus; }, [](int p) { return PCol(S(p).Passes25Plus, "#0", 4); },
       [](int p) { return S(p).Passes25Plus != 0; }},
      {[](int p) { return S(p).BadPasses; }, [](int p) { return PCol(S(p).BadPasses, "#0", 4); },
       [](int p) { return S(p).BadPasses != 0; }},
  };
  return t;
}

// No minimum applies to the average: a single interception returned 60 yards sorts as 60.0, above
// five for 200 yards at 40.0.
const ListTable& InterceptionLists() {
  static const ListTable t = {
      {[](int p) { return S(p).InterceptionYards; }, [](int p) { return PCol(S(p).InterceptionYards, "##0", 4); },
       Always},
      {[](int p) { return Ratio(S(p).InterceptionYards, S(p).Interceptions); },
       [](int p) { return Col(Ratio(S(p).InterceptionYards, S(p).Interceptions), "##0.0", 6); }, Always},
      {[](int p) { return S(p).InterceptionLong; }, [](int p) { return PCol(S(p).InterceptionLong, "##0", 4); },
       Always},
      {[](int p) { return S(p).InterceptionTouchdowns; },
       [](int p) { return PCol(S(p).InterceptionTouchdowns, "0", 4); },
       [](int p) { return S(p).InterceptionTouchdowns != 0; }},
      {[](int p) { return S(p).PassesDeflected; }, [](int p) { return PCol(S(p).PassesDeflected, "#0", 4); },
       [](int p) { return S(p).PassesDeflected != 0; }},
  };
  return t;
}

// The sack count itself is the main list's figure; these rows add what goes with it and leave out
// players at 0.
const ListTable& SackLists() {
  static const ListTable t = {
      {[](int p) { return S(p).SackYards; }, [](int p) { return PCol(S(p).SackYards, "##0", 4); },
       [](int p) { return S(p).SackYards > 0; }},
      {[](int p) { return S(p).Hurries; }, [](int p) { return PCol(S(p).Hurries, "#0", 4); },
       [](int p) { return S(p).Hurries != 0; }},
  };
  return t;
}

// Divides by the player's own games; the team's games matter just for the minimum in the list
// below.
double TacklesPerGame(int p) { return Ratio(S(p).Tackles, S(p).Games); }

// The per-game row gives its 1000 from half the team's games: 50 tackles in 10 of 16 games sort as
// 1005.0, ahead of 8 tackles in one game. The last row reads ExtraCountC and stands under the name
// "Blocked Kicks".
const ListTable& TackleLists() {
  static const ListTable t = {
      {[](int p) { return S(p).Stuffs; }, [](int p) { return PCol(S(p).Stuffs, "#0", 4); },
       [](int p) { return S(p).Stuffs != 0; }},
      {[](int p) { return S(p).StuffYards; }, [](int p) { return PCol(S(p).StuffYards, "##0", 4); },
       [](int p) { return S(p).StuffYards > 0; }, Sort::Count,
       [](int p) {
         // Totals above 500 become 0 in the shared data before the sort, and the keep test then
         // leaves the player out of this list.
         if (S(p).StuffYards > 500) SMut(p).StuffYards = 0;
       }},
      {[](int p) { return TacklesPerGame(p) + (S(p).Games >= 0.5 * G(p) ? 1000 : 0); },
       [](int p) { return PCol(TacklesPerGame(p), "#0.0", 4); }, [](int p) { return TacklesPerGame(p) > 0; }},
      {[](int p) { return S(p).ForcedFumbles; }, [](int p) { return PCol(S(p).ForcedFumbles, "0", 4); },
       [](int p) { return S(p).ForcedFumbles != 0; }},
      {[](int p) { return S(p).Safeties; }, [](int p) { return PCol(S(p).Safeties, "0", 4); },
       [](int p) { return S(p).Safeties != 0; }},
      {[](int p) { return X(p).ExtraCountC; }, [](int p) { return PCol(X(p).ExtraCountC, "##0", 4); },
       [](int p) { return X(p).ExtraCountC != 0; }},
  };
  return t;
}

// The average is already the main list's key, so these rows cover the plain totals. Rows marked
// Always list a candidate even at 0; the touchdown row does not.
const ListTable& KickReturnLists() {
  static const ListTable t = {
      {[](int p) { return S(p).KickReturns; }, [](int p) { return PCol(S(p).KickReturns, "##0", 4); }, Always},
      {[](int p) { return S(p).KickReturnYards; }, [](int p) { return PCol(S(p).KickReturnYards, "###0", 5); }, Always},
      {[](int p) { return S(p).KickReturnLong; }, [](int p) { return PCol(S(p).KickReturnLong, "##0", 5); }, Always},
      {[](int p) { return S(p).KickReturnTouchdowns; },
       [](int p) { return PCol(S(p).KickReturnTouchdowns, "#0", 5); },
       [](int p) { return S(p).KickReturnTouchdowns != 0; }},
  };
  return t;
}

// Returns, fair catches and touchdowns each test their own column, so a player can be on one of
// these lists and absent from another.
const ListTable& PuntReturnLists() {
  static const ListTable t = {
      {[](int p) { return S(p).PuntReturns; }, [](int p) { return PCol(S(p).PuntReturns, "#0", 4); },
       [](int p) { return S(p).PuntReturns > 0; }},
      {[](int p) { return S(p).FairCatches; }, [](int p) { return PCol(S(p).FairCatches, "#0", 4); },
       [](int p) { return S(p).FairCatches != 0; }},
      {[](int p) { return S(p).PuntReturnYards; }, [](int p) { return PCol(S(p).PuntReturnYards, "###0", 4); },
       Always},
      {[](int p) { return S(p).PuntReturnLong; }, [](int p) { return PCol(S(p).PuntReturnLong, "##0", 4); }, Always},
      {[](int p) { return S(p).PuntReturnTouchdowns; },
       [](int p) { return PCol(S(p).PuntReturnTouchdowns, "0", 4); },
       [](int p) { return S(p).PuntReturnTouchdowns != 0; }},
  };
  return t;
}

// Keeps players without an attempt off the field goal rates, where Ratio would give them a line of
// 0.0.
bool FgAttempts(int p) { return S(p).FieldGoalsAttempted != 0; }

// The third row, named "Field Goal" in SecondaryListNames, is the success percentage, and the row
// that reads KickCountD[0] stands under "Touchbacks". Extra points made are filtered on attempts,
// so a kicker who missed each of his tries is still listed, with 0.
const ListTable& KickingLists() {
  static const ListTable t = {
      {[](int p) { return S(p).FieldGoalsAttempted; },
       [](int p) { return PCol(S(p).FieldGoalsAttempted, "#0", 4); }, FgAttempts},
      {[](int p) { return S(p).FieldGoalsMade; }, [](int p) { return PCol(S(p).FieldGoalsMade, "#0", 4); },
       [](int p) { return S(p).FieldGoalsMade != 0; }},
      {[](int p) {
         // One attempt per team game qualifies: 20 of 25 over 16 games sorts as 1000.8 and shows
         // 80.0, ahead of a kicker at 1 for 1, who sorts as 1.0.
         return Ratio(S(p).FieldGoalsMade, S(p).FieldGoalsAttempted) + (S(p).FieldGoalsAttempted >= G(p) ? 1000 : 0);
       },
       [](int p) { return PCol(100 * Ratio(S(p).FieldGoalsMade, S(p).FieldGoalsAttempted), "##0.0", 5); },
       FgAttempts, Sort::Rate},
      {[](int p) { return S(p).FieldGoalsMade40s; }, [](int p) { return PCol(S(p).FieldGoalsMade40s, "#0", 4); },
       [](int p) { return S(p).FieldGoalsMade40s != 0; }},
      {[](int p) { return S(p).FieldGoalsMade50Plus; },
       [](int p) { return PCol(S(p).FieldGoalsMade50Plus, "#0", 4); },
       [](int p) { return S(p).FieldGoalsMade50Plus != 0; }},
      {[](int p) { return S(p).FieldGoalLong; }, [](int p) { return PCol(S(p).FieldGoalLong, "#0", 4); },
       [](int p) { return S(p).FieldGoalLong != 0; }},
      {[](int p) { return S(p).ExtraPointsAttempted; },
       [](int p) { return PCol(S(p).ExtraPointsAttempted, "##0", 4); },
       [](int p) { return S(p).ExtraPointsAttempted != 0; }},
      {[](int p) { return S(p).ExtraPointsMade; }, [](int p) { return PCol(S(p).ExtraPointsMade, "##0", 4); },
       [](int p) { return S(p).ExtraPointsAttempted != 0; }},
      {[](int p) {
         // The minimum looks at attempts, not at kicks made, so a kicker with enough tries and
         // many misses still ranks among the qualified.
         return Ratio(S(p).ExtraPointsMade, S(p).ExtraPointsAttempted) +
                (S(p).ExtraPointsAttempted >= G(p) ? 1000 : 0);
       },
       [](int p) { return PCol(100 * Ratio(S(p).ExtraPointsMade, S(p).ExtraPointsAttempted), "##0.0", 5); },
       [](int p) { return S(p).ExtraPointsAttempted != 0; }, Sort::Rate},
      {[](int p) { return T(p).KickCountD[0]; }, [](int p) { return PCol(T(p).KickCountD[0], "#0", 4); },
       [](int p) { return T(p).KickCountD[0] != 0; }},
      {[](int p) {
         // The average length of the attempts: 640 yards over 20 attempts shows as 32.0.
         return Ratio(T(p).FieldGoalAttemptYards[0], S(p).FieldGoalsAttempted) +
                (S(p).FieldGoalsAttempted >= G(p) ? 1000 : 0);
       },
       [](int p) { return PCol(Ratio(T(p).FieldGoalAttemptYards[0], S(p).FieldGoalsAttempted), "##0.0", 5); },
       FgAttempts, Sort::Rate},
      {[](int p) {
         // Here the minimum counts made kicks, the divisor of this average, so 12 made of 20
         // attempts over 16 games do not qualify.
         return Ratio(T(p).FieldGoalMadeYards[0], S(p).FieldGoalsMade) + (S(p).FieldGoalsMade >= G(p) ? 1000 : 0);
       },
       [](int p) { return PCol(Ratio(T(p).FieldGoalMadeYards[0], S(p).FieldGoalsMade), "##0.0", 5); },
       [](int p) { return S(p).FieldGoalsMade != 0; }, Sort::Rate},
  };
  return t;
}

// Punt yards less the returns allowed and 20 for each touchback, per punt. For 50 punts, 2203
// yards, 300 returned and 5 touchbacks that is 1803 / 50 = 36.06.
double NetAverage(int p) {
  const PlayerSeasonStats& st = S(p);
  // The key is taken for each candidate before the keep test runs, so a player without punts does
  // reach this point and must not cause a division by zero.
  if (st.Punts == 0) return 0;
  const double net = (st.PuntYards - st.PuntReturnYardsAllowed - 20.0 * st.PuntTouchbacks) / st.Punts;
  // Rounds to a tenth: 36.06 * 10 + 0.5 = 361.1, cut to 361, gives 36.1. The sort uses the rounded
  // value, so 36.06 and 36.11 tie.
  return static_cast<double>(Int(net * 10 + 0.5)) / 10;
}

// The net average earns its bonus from 2 punts per team game. A negative net sorts by its real
// value but shows as 0.0.
const ListTable& PuntingLists() {
  static const ListTable t = {
      {[](int p) { return S(p).Punts; }, [](int p) { return PCol(S(p).Punts, "##0", 4); },
       [](int p) { return S(p).Punts != 0; }},
      {[](int p) { return S(p).PuntYards; }, [](int p) { return PCol(S(p).PuntYards, "###0", 4); },
       [](int p) { return S(p).PuntYards > 0; }},
      {[](int p) { return S(p).PuntsInside20; }, [](int p) { return PCol(S(p).PuntsInside20, "##0", 4); },
       [](int p) { return S(p).PuntsInside20 != 0; }},
      {[](int p) { return S(p).PuntTouchbacks; }, [](int p) { return PCol(S(p).PuntTouchbacks, "#0", 4); },
       [](int p) { return S(p).PuntTouchbacks != 0; }},
      {[](int p) { return S(p).PuntLong; }, [](int p) { return PCol(S(p).PuntLong, "##0", 4); },
       [](int p) { return S(p).PuntLong > 0; }},
      {[](int p) { return S(p).PuntsBlocked; }, [](int p) { return PCol(S(p).PuntsBlocked, "##0", 4); },
       [](int p) { return S(p).PuntsBlocked != 0; }},
      {[](int p) { return NetAverage(p) + (S(p).Punts >= 2 * G(p) ? 1000 : 0); },
       [](int p) { return PCol(std::max(NetAverage(p), 0.0), "##0.0", 4); },
       [](int p) { return S(p).Punts != 0; }},
  };
  return t;
}

// Both rows filter on recoveries, so the touchdown list also names players who recovered a fumble
// without scoring.
const ListTable& FumbleLists() {
  static const ListTable t = {
      {[](int p) { return S(p).FumblesRecovered; }, [](int p) { return PCol(S(p).FumblesRecovered, "#0", 4); },
       [](int p) { return S(p).FumblesRecovered != 0; }},
      {[](int p) { return S(p).FumbleTouchdowns; }, [](int p) { return PCol(S(p).FumbleTouchdowns, "#0", 4); },
       [](int p) { return S(p).FumblesRecovered != 0; }},
  };
  return t;
}

// The same six kinds of touchdown that Points multiplies by 6; a kind added to one belongs in the
// other.
int TotalTouchdowns(const PlayerSeasonStats& st) {
  return st.RushTouchdowns + st.ReceivingTouchdowns + st.FumbleTouchdowns + st.InterceptionTouchdowns +
         st.PuntReturnTouchdowns + st.KickReturnTouchdowns;
}

// No keep test drops anyone here, so each list is as long as the candidate order, with the zeros
// at its end.
const ListTable& ScoringLists() {
  static const ListTable t = {
      {[](int p) { return 3 * S(p).FieldGoalsMade + S(p).ExtraPointsMade; },
       [](int p) { return PCol(3 * S(p).FieldGoalsMade + S(p).ExtraPointsMade, "##0", 4); }, Always},
      {[](int p) { return TotalTouchdowns(S(p)); }, [](int p) { return PCol(TotalTouchdowns(S(p)), "##0", 4); },
       Always},
      {[](int p) { return S(p).TwoPointConversions; }, [](int p) { return PCol(S(p).TwoPointConversions, "##0", 4); },
       Always},
  };
  return t;
}

// One position choice of the penalty lists. The name has to equal its text in SecondaryListNames,
// because ListPenaltyLeaders finds the group by comparing the two; offense tells which position
// field the codes are checked against.
struct PenaltyGroup {
  const char* name;
  bool offense;
  std::vector<std::string> codes;
};

// A code may stand in several groups: "OL" counts as center, tackle and guard, "DL" as defensive
// tackle and end. Codes are compared whole, so a new combination has to be added to each group it
// belongs to.
const std::vector<PenaltyGroup>& PenaltyGroups() {
  static const std::vector<PenaltyGroup> groups = {
      {"Center", true, {"C", "C-G", "C-T", "C-G-T", "OL"}},
      {"Tackle", true, {"T", "G-T", "C-T", "C-G-T", "OL"}},
      {"Guard", true, {"G", "C-G", "G-T", "C-G-T", "OL"}},
      {"Running Back", true, {"RB", "QB-RB", "RB-WR"}},
      {"Wide Receiver", true, {"WR", "QB-WR", "TE-WR"}},
      {"Tight End", true, {"TE", "TE-WR"}},
      {"Quarterback", true, {"QB", "QB-RB"}},
      {"Defensive Tackle", false, {"DT", "DL"}},
      {"Defensive End", false, {"DE", "DL", "DE-LB"}},
      {"Inside Linebacker", false, {"ILB", "LB"}},
      {"Outside Linebacker", false, {"OLB", "LB", "DE-LB", "LB-S"}},
      {"Cornerback", false, {"CB", "DB"}},
      {"Safety", false, {"S", "DB"}},
  };
  return groups;
}

// Builds List2 from one secondary list of a category.
void BuildList(LeaderCategory c, const SecondaryList& list, int rankWidth, bool pieceRates) {
  std::vector<int>& order = Order(c);
  // Lines are appended to List2 further down, so callers clear it first. The clearing of values
  // has to finish before ExchangeSort reads the keys; otherwise the old values would still decide
  // the ranking.
  if (list.prepare)
    for (int p : order) list.prepare(p);
  // The fixed comparison key needs both a category that asks for it and a list marked as a rate.
  // It affects the order of ties, not the sequence of keys.
  const bool rate = pieceRates && list.sort != Sort::Count;
  ExchangeSort(order, list.key, rate, list.sort == Sort::RateAscending);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const int p = order[k];
    // The rank is the place in the whole sorted order, not a count of printed lines: if the second
    // player fails keep, the lines read 1, 3, 4.
    if (list.keep(p)) AddLeaderLine(Head(static_cast<int>(k) + 1, p, rankWidth) + list.value(p));
  }
}

void BuildFromTable(LeaderCategory c, const ListTable& table, int rankWidth, bool pieceRates = false) {
  // Cleared before the index is checked: with List3Index at -1, as RunCategoryOption leaves it,
  // the old lines go and the list stays empty.
  L().List2.clear();
  const int index = L().List3Index;
  if (index < 0 || index >= static_cast<int>(table.size())) return;
  BuildList(c, table[static_cast<std::size_t>(index)], rankWidth, pieceRates);
}

// Penalties and blocking find their list by name instead of by row number. An index out of range
// gives an empty text, which equals none of their names, so no list is built.
std::string SelectedName() {
  const int index = L().List3Index;
  return index >= 0 && index < static_cast<int>(L().List3.size()) ? L().List3[static_cast<std::size_t>(index)]
                                                                  : std::string();
}

}  // namespace

// ---- Shared names ----

const std::vector<std::string>& SecondaryListNames(LeaderCategory category) {
  // The inner order is binding: for the categories built from a ListTable, name i belongs to row
  // i. Penalties and blocking, the last two, compare by text, so a name changed here must change
  // in their builders or in PenaltyGroups too.
  static const std::array<std::vector<std::string>, ClassicLeaderCategoryCount> names = {{
      {"Rushing Attempts", "Rushing Average", "Rushing Long", "Rushing Touchdowns", "Rushing Gains Of 10+",
       "Rushing First Downs", "Rushing First Down%", "Rushing Touchdown%", "Yards/Game"},
      {"Receiving Yards", "Receiving Average", "Receiving Long", "Receiving Touchdowns", "Receiving Gains Of 25+",
       "Receiving First Downs", "Receiving Drops", "Receiving Targeted", "Receiving First Down%",
       "Receiving Touchdown%", "RAC Yards", "RAC Yards/Catch", "Yards/Game"},
      {"Pass Attempts", "Pass Completions", "Passing Yards", "Passing Int's", "Passing TD's", "Yards/Pass Attempt",
       "Yards/Completion", "Passing Comp%", "Passing Int%", "Passing TD%", "Times Sacked", "Sack%", "Yards/Game",
       "Passes Gains 25+", "Bad Passes"},
      {"Interception Yardage", "Interception Average", "Long Interception Ret", "Interception Touchdowns",
       "Deflections"},
      {"Sack Yards", "Hurries"},
      {"Stuffs", "Stuff Yards", "Tackle/Game", "Forced Fumbles", "Safeties", "Blocked Kicks"},
      {"Kick Returns", "Kick Return Yards", "Kick Return Long", "Kick Return Touchdowns"},
      {"Punt Returns", "Fair Catches", "Punt Return Yards", "Punt Return Long", "Punt Return Touchdowns"},
      {"Field Goal Attempts", "Field Goals Made", "Field Goal", "Field Goals 40+", "Field Goals 50+",
       "Long Field Goals", "Extra Point Attempts", "Extra Points Made", "Extra Point%", "Touchbacks",
       "Field Goal Att Ave", "Field Goal Made Ave"},
      {"Punts", "Punt Yardage", "Punts Inside 20", "Touchbacks", "Long Punt", "Punts Blocked", "Net Average"},
      {"Fumble Recoveries", "Recovery Touchdowns"},
      {"Kicking Points", "Total TDs", "Two Pointers"},
      {"Center", "Tackle", "Guard", "Running Back", "Wide Receiver", "Tight End", "Quarterback", "Defensive Tackle",
       "Defensive End", "Inside Linebacker", "Outside Linebacker", "Cornerback", "Safety", "Penalty Yardage"},
      {"Sacks Allowed", "Bad Runs"},
  }};
  return names[static_cast<std::size_t>(category)];
}

const std::array<const char*, ClassicLeaderCategoryCount>& LeaderTabCaptions() {
  // Ordered like LeaderCategory, as are the other arrays with one element per category.
  static const std::array<const char*, ClassicLeaderCategoryCount> captions = {
      "Rushing", "Receiving", "Passing", "Ints",    "Sacks",   "Tackles",   "Kick Ret",
      "Punt Ret", "Kicking",  "Punting", "Fumbles", "Scoring", "Penalties", "Block"};
  return captions;
}

// The NFL passer rating: four parts, each from 0 to 2.375, are added, multiplied by 100 and
// divided by 6. For 250 of 400, 3000 yards, 20 touchdowns and 10 interceptions the parts are
// 1.625, 1.0, 1.75 and 1.125; their sum of 5.5 gives 91.67, returned as 91.7.
double LeaderPasserRating(const PlayerSeasonStats& st) {
  const double A = st.PassAttempts;
  if (A == 0) return 0;
  auto clamp = [](double v) { return std::clamp(v, 0.0, 2.375); };
  // The completion part: 62.5 percent gives 32.5 / 47.5 * 2.375 = 1.625. At 30 percent or less it
  // is 0, and from 77.5 percent it stays at 2.375.
  const double a = clamp((100.0 * st.PassCompletions / A - 30) / 47.5 * 2.375);
  const double b = std::min(0.2 * 100.0 * st.PassTouchdowns / A, 2.375);
  // Works downwards: no interceptions give the full 2.375, and 9.5 percent or more gives 0. A
  // passer at 0 of 10 without yards or interceptions therefore still rates 39.6.
  const double c = std::max(9.5 - 100.0 * st.PassInterceptions / A, 0.0) / 9.5 * 2.375;
  // Yards per attempt count from 3 up to 12.5; the clamp also turns negative yardage into 0
  // instead of lowering the other parts.
  const double d = clamp((st.PassYards / A - 3) / 9.5 * 2.375);
  // Adding 0.5 before the cut rounds to a tenth. Four full parts give 950 / 6, hence the highest
  // rating of 158.3.
  const double rating = static_cast<double>(Int(100 * (a + b + c + d) / 6 * 10 + 0.5)) / 10;
  return std::max(rating, 0.0);
}

// ---- Category procedures ----

void RunCategoryOption(LeaderCategory category) {
  ClassicLeadersState& s = L();
  const MainList& m = MainListOf(category);
  s.StatCategoryKey = m.key;
  s.Label3 = m.caption;
  s.Label4 = m.heads();
  std::vector<int>& order = Order(category);
  // Sorted before any line is written, because the columns functions of rushing and receiving may
  // change stored values. Main lists leave fixedPivot off, even those that rank by a rate.
  ExchangeSort(order, m.sortKey);
  s.List1.clear();
  // The limit counts sorted places, not lines, so players skipped below for empty columns use up
  // places and the list can come out shorter.
  const std::size_t n = MainListLength(order.size());
  for (std::size_t k = 0; k < n; ++k) {
    const int p = order[k];
    const std::string columns = m.columns(p);
    if (columns.empty()) continue;
    s.List1.push_back(RightJustify(Format(static_cast<double>(k + 1), "###"), m.rankWidth) + m.rankTail +
                      s.LeaderNames[At(p)] + columns);
  }
  s.List3 = SecondaryListNames(category);
  // An index kept from the former category would point at an unrelated name in the new list, so
  // the choice is dropped. List2 is not touched here; the list builders clear it.
  s.List3Index = -1;
}

// One entry point per category; what sets them apart is held in the table of MainListOf.
void RushingOption() { RunCategoryOption(LeaderCategory::Rushing); }
void ReceivingOption() { RunCategoryOption(LeaderCategory::Receiving); }
void PassingOption() { RunCategoryOption(LeaderCategory::Passing); }
void InterceptionOption() { RunCategoryOption(LeaderCategory::Interceptions); }
void SackOption() { RunCategoryOption(LeaderCategory::Sacks); }
void TackleOption() { RunCategoryOption(LeaderCategory::Tackles); }
void KickReturnOption() { RunCategoryOption(LeaderCategory::KickReturns); }
void PuntReturnOption() { RunCategoryOption(LeaderCategory::PuntReturns); }
void KickingOption() { RunCategoryOption(LeaderCategory::Kicking); }
void PuntingOption() { RunCategoryOption(LeaderCategory::Punting); }
void FumbleOption() { RunCategoryOption(LeaderCategory::Fumbles); }
void ScoringOption() { RunCategoryOption(LeaderCategory::Scoring); }
void PenaltyOption() { RunCategoryOption(LeaderCategory::Penalties); }
void BlockOption() { RunCategoryOption(LeaderCategory::Blocking); }

// ---- List builders ----

void AddLeaderLine(const std::string& line) { L().List2.push_back(line); }

void ListRushingLeaders() { BuildFromTable(LeaderCategory::Rushing, RushingLists(), 4); }
// The final true lets the rows marked as rates sort with the fixed comparison key; passing and
// kicking pass it too.
void ListReceivingLeaders() { BuildFromTable(LeaderCategory::Receiving, ReceivingLists(), 4, true); }
void ListPassingLeaders() { BuildFromTable(LeaderCategory::Passing, PassingLists(), 3, true); }
void ListInterceptionLeaders() { BuildFromTable(LeaderCategory::Interceptions, InterceptionLists(), 4); }
void ListSackLeaders() { BuildFromTable(LeaderCategory::Sacks, SackLists(), 4); }
void ListTackleLeaders() { BuildFromTable(LeaderCategory::Tackles, TackleLists(), 4); }
void ListKickReturnLeaders() { BuildFromTable(LeaderCategory::KickReturns, KickReturnLists(), 3); }
void ListPuntReturnLeaders() { BuildFromTable(LeaderCategory::PuntReturns, PuntReturnLists(), 3); }
void ListKickingLeaders() { BuildFromTable(LeaderCategory::Kicking, KickingLists(), 3, true); }
void ListPuntingLeaders() { BuildFromTable(LeaderCategory::Punting, PuntingLists(), 4); }
void ListFumbleLeaders() { BuildFromTable(LeaderCategory::Fumbles, FumbleLists(), 3); }
void ListScoringLeaders() { BuildFromTable(LeaderCategory::Scoring, ScoringLists(), 4); }

void ListPenaltyLeaders() {
  // Cleared first, so a name that matches nothing leaves an empty list.
  L().List2.clear();
  const std::string name = SelectedName();
  if (name == "Penalty Yardage") {
    BuildList(LeaderCategory::Penalties,
              {[](int p) { return X(p).PenaltyYards; }, [](int p) { return PCol(X(p).PenaltyYards, "##0", 4); }}, 4,
              false);
    return;
  }
  // Players outside the group get key 0 and no line, yet they keep their places in the order.
  // Among members with 0 penalties the printed ranks can therefore jump.
  for (const PenaltyGroup& group : PenaltyGroups()) {
    if (name != group.name) continue;
    // The lambda holds a reference to group, which stays valid because PenaltyGroups returns a
    // static table.
    auto inGroup = [&group](int p) {
      const PlayerIdentity& id = L().LeaderPlayers[At(p)];
      // Trimmed because the codes are compared whole: a padded "C " would otherwise miss "C".
      const std::string code = Trim(group.offense ? id.OffensePosition : id.DefensePosition);
      return std::find(group.codes.begin(), group.codes.end(), code) != group.codes.end();
    };
    // Only the group's players are listed, by their penalties.
    BuildList(LeaderCategory::Penalties,
              {[inGroup](int p) { return inGroup(p) ? X(p).Penalties : 0; },
               [](int p) { return PCol(X(p).Penalties, "##0", 4); }, inGroup},
              4, false);
    return;
  }
}

void ListBlockingLeaders() {
  L().List2.clear();
  const std::string name = SelectedName();
  // Neither blocking list sets a keep test, so every candidate gets a line, including those at 0.
  if (name == "Sacks Allowed") {
    BuildList(LeaderCategory::Blocking,
              {[](int p) { return X(p).SacksAllowed; }, [](int p) { return PCol(X(p).SacksAllowed, "##0", 4); }}, 4,
              false);
  } else if (name == "Bad Runs") {
    BuildList(LeaderCategory::Blocking,
              {[](int p) { return X(p).BadRuns; }, [](int p) { return PCol(X(p).BadRuns, "##0", 4); }}, 4, false);
  }
}

// The builders stand in LeaderCategory order and the value is used as an index without a check, so
// category must be one of the real categories. The builder then reads List3Index itself.
void RunListBuilder(LeaderCategory category) {
  static const std::array<void (*)(), ClassicLeaderCategoryCount> builders = {
      ListRushingLeaders,  ListReceivingLeaders,  ListPassingLeaders,    ListInterceptionLeaders, ListSackLeaders,
      ListTackleLeaders,   ListKickReturnLeaders, ListPuntReturnLeaders, ListKickingLeaders,      ListPuntingLeaders,
      ListFumbleLeaders,   ListScoringLeaders,    ListPenaltyLeaders,    ListBlockingLeaders};
  builders[static_cast<std::size_t>(category)]();
}

}  // namespace gv
