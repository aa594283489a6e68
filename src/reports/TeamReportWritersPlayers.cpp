// The team's payroll and the replay-season analyses of its passers, receivers and runners
// by the kind of play called.
#include <cmath>
#include <utility>
#include <vector>

#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/TeamReports.h"

namespace gv {
namespace teamreports {

namespace {

// Takes the slot from its caller but the team number from the shared state, so the two must agree
// or the team's own players are filtered out.
bool OfTeam(int slot, int p) { return League.SlotPlayerIds[slot][p].TeamNumber == League.CurrentTeamNumber; }

// Roster slots 1 to 100 with their keys, largest key first by the reports' exchange sort.
std::vector<std::pair<int, double>> SortedSlots(const std::function<double(int)>& key) {
  // Every roster slot gets an entry, including slots that do not belong to the team. Callers
  // therefore have to test OfTeam again while walking the result; a low key does not remove a
  // slot.
  std::vector<std::pair<int, double>> entries;
  for (int p = 1; p <= RosterSize; ++p) entries.emplace_back(p, key(p));
  SortDescendingForward(entries);
  return entries;
}

// The dash is followed by four blanks so that it fills the same five columns as a padded code.
std::string CodeOrDash(const std::string& code) { return Trim(code).empty() ? "-    " : PadField(code, 5); }

// A ratio to one decimal, the half rounded up; 0 without a divisor.
double TenthsOf(double value, double divisor) {
  // The half goes towards the larger value, also below zero: 29 yards on 4 carries is 7.25 and
  // gives 7.3, while -29 on 4 gives -7.2.
  return divisor == 0 ? 0.0 : std::floor(value / divisor * 10 + 0.5) / 10;
}
double PercentOf(double part, double whole) {
  // Multiplying by 1000 and dividing by 10 after the floor leaves one decimal of a percentage: 2
  // of 3 becomes 667 and then 66.7.
  return whole == 0 ? 0.0 : std::floor(part / whole * 1000 + 0.5) / 10;
}

// One column of a row: the value, its format picture and the column width. The picture is a plain
// pointer that is not owned, so it must outlive the row; the rows here pass string literals.
struct Figure {
  double value;
  const char* picture;
  int width;
};

void FigureRow(LineComposer& line, const std::string& label, const std::vector<Figure>& figures) {
  line.Put(label).Tab(14);
  for (const Figure& f : figures) line.Put(Wide(Format(f.value, f.picture), f.width));
  line.EndLine();
}

}  // namespace

// Adds four terms of at most 2.375 each and scales the sum by 100/6. For 20 of 30 passes, 250
// yards, 2 touchdowns and 1 interception the terms are about 1.83, 1.33, 1.33 and 1.54, which
// gives 100.7. Four full terms give 158.3. Without attempts it returns 0 before the first
// division.
double PassTypeRating(double a, double c, double y, double t, double i) {
  if (a == 0) return 0.0;
  auto held = [](double v) { return std::clamp(v, 0.0, 2.375); };
  const double pa = held((100 * c / a - 30) / 47.5 * 2.375);
  const double pb = held((y / a - 3) / 9.5 * 2.375);
  const double pc = held(0.2 * (100 * t / a));
  // The interception term falls as interceptions rise, so it needs only a floor: none gives the
  // full 2.375, and a rate of 9.5% or more gives 0.
  const double pd = std::max(0.0, 9.5 - 100 * i / a) / 9.5 * 2.375;
  const double rating = std::floor(100 * (pa + pb + pc + pd) / 6 * 10 + 0.5) / 10;
  return std::max(0.0, rating);
}

void SALARYREPORT(ReportText& out) {
  LeagueState& L = League;
  const int slot = L.CurrentTeamSlot;
  // During a game session the team number is taken from the current slot before the first OfTeam
  // test, which compares against it. The new number stays set after the report.
  if (Session.GameSessionActive == "Y") L.CurrentTeamNumber = L.SlotTeamNumber[slot];
  const auto sorted = SortedSlots([&](int p) { return OfTeam(slot, p) ? L.SlotPlayerIds[slot][p].Salary : 0.0; });
  LineComposer line(out);
  line.Put(ReportTeamTitle(L.SlotTeam[slot]) + " Salary Report").EndLine();
  line.EndLine();
  line.Put(" Off   Def   Spe   Player").Tab(47).Put("Salary").Tab(60).Put("Contract").EndLine();
  long long total = 0;
  for (const auto& [p, key] : sorted) {
    // A player of the team without a salary has the same key, 0, as a slot of another team, so
    // this test and not the key decides who is listed and added to the payroll.
    if (!OfTeam(slot, p)) continue;
    const PlayerIdentity& id = L.SlotPlayerIds[slot][p];
    total += id.Salary;
    line.Put(" " + CodeOrDash(id.OffensePosition) + " " + CodeOrDash(id.DefensePosition) + " " +
             CodeOrDash(id.SpecialTeamsPosition) + " " + L.PlayerLastNames[slot][p] + ", " + L.PlayerFirstNames[slot][p]);
    // Salaries are held in thousands and the zeros are added as text: 1250 is shown as 1,250,000.
    // The payroll total below is summed and shown in the same way.
    line.Tab(43).Put(Wide(Format(id.Salary, "##,##0"), 6) + ",000");
    line.Tab(62).Put(L.SlotPlayerRatings[slot][p].Contract).EndLine();
  }
  line.EndLine();
  line.Put(" Total Payroll:").Tab(18).Put(Wide(Format(static_cast<double>(total), "#,###,##0"), 6) + ",000").EndLine();
}

namespace {

enum class Analysis { Passing, Receiving, Rushing };

// The order is tied to the statistics arrays, which are read from index 1: entry k - 1 here labels
// element k there. Moving a name would put it beside another type's figures.
const char* const PassTypes[] = {"Screen", "Short", "Medium", "Long", "Bomb", "Misc", "3rd Down", "4th Qtr"};
const char* const RunTypes[] = {"Dive", "Draw", "Trap", "Off Tackle", "Sweep", "Pitch", "Misc"};

// Prints one block per qualifying player from the replay set: a heading, a row for each type of
// play, and the totals. The totals come from the season line instead of being summed from the
// rows, except for the gains of the runners.
void AnalysisReport(ReportText& out, Analysis kind) {
  LeagueState& L = League;
  const int slot = L.CurrentTeamSlot;
  constexpr int set = ReplayStatSet;
  const char* title = kind == Analysis::Passing     ? " Quarterback Analysis"
                      : kind == Analysis::Receiving ? " Receiving Analysis"
                                                    : " Rushing Analysis";
  // The headings are spaced to fit the column widths in the rows below. In the passing table
  // widths 3, 4 and 6 end under Att, Cmp and C%, so a width and its heading have to be changed
  // together.
  const char* head = kind == Analysis::Passing ? "Att Cmp    C%  Yds  Ave  In    I%   Sk  TD   TD%  Rate"
                     : kind == Analysis::Receiving ? "Rec Att    C%  Yds  Ave  TD"
                                                   : "Att Yards  Ave  Gain%  TD";
  LineComposer line(out);
  line.Put(ReportTeamTitle(L.SlotTeam[slot]) + title).EndLine();
  line.EndLine();
  const auto sorted = SortedSlots([&](int p) -> double {
    const PlayerSeasonStats& s = L.SlotPlayerStats[set][slot][p];
    return kind == Analysis::Passing ? s.PassAttempts : kind == Analysis::Receiving ? s.Receptions : s.RushYards;
  });
  for (const auto& [p, key] : sorted) {
    if (!OfTeam(slot, p)) continue;
    const PlayerIdentity& id = L.SlotPlayerIds[slot][p];
    const PlayerSeasonStats& s = L.SlotPlayerStats[set][slot][p];
    // Passers qualify by position, so a QB without attempts still gets a block of zeros and
    // another player who threw a pass gets none. Receivers need a target and runners a carry; a
    // target without a catch is enough.
    const bool qualifies = kind == Analysis::Passing     ? RTrim(id.OffensePosition) == "QB"
                           : kind == Analysis::Receiving ? s.ReceivingTargets > 0
                                                         : s.RushAttempts > 0;
    if (!qualifies) continue;
    // Selects the replay set in the shared state once a player qualifies, and leaves it selected
    // afterwards. The penalty and blocking reports choose their figures by this same field.
    L.CurrentStatSet = set;
    line.Put(" " + id.ShortName).Tab(14).Put(head).EndLine();
    const PlayerExtraStats& x = L.SlotPlayerExtraStats[set][slot][p];
    const PlayerStatArrays& a = L.SlotPlayerStatArrays[set][slot][p];
    if (kind == Analysis::Passing) {
      auto row = [&](const std::string& label, double att, double cmp, double yds, double in, double sk, double td,
                     double rate) {
        FigureRow(line, label,
                  {{att, "##0", 3}, {cmp, "##0", 4}, {PercentOf(cmp, att), "##0.0", 6}, {yds, "###0", 5},
                   {TenthsOf(yds, cmp), "##0.0", 5}, {in, "#0", 4}, {PercentOf(in, att), "##0.0", 6},
                   {sk, "##0", 5}, {td, "#0", 4}, {PercentOf(td, att), "##0.0", 6}, {rate, "##0.0", 6}});
      };
      // The row and the rating take their arguments in different orders: the row wants
      // interceptions, sacks and touchdowns (E, F, D), PassTypeRating wants touchdowns before
      // interceptions (D, E).
      for (int k = 1; k <= 8; ++k)
        row(std::string(" ") + PassTypes[k - 1], x.ExtraArrayA[k], x.ExtraArrayB[k], x.ExtraArrayC[k], x.ExtraArrayE[k],
            x.ExtraArrayF[k], x.ExtraArrayD[k],
            PassTypeRating(x.ExtraArrayA[k], x.ExtraArrayB[k], x.ExtraArrayC[k], x.ExtraArrayD[k], x.ExtraArrayE[k]));
      // ComputePasserRating takes no arguments, so the player is handed over through
      // CurrentPlayerIndex and the result is read from PlayerSummary. Both steps must come before
      // the totals row.
      L.CurrentPlayerIndex = p;
      ComputePasserRating();
      row(" Totals", s.PassAttempts, s.PassCompletions, s.PassYards, s.PassInterceptions, s.TimesSacked,
          s.PassTouchdowns, PlayerSummary.PasserRating);
    } else if (kind == Analysis::Receiving) {
      auto row = [&](const std::string& label, double rec, double att, double yds, double td) {
        FigureRow(line, label,
                  {{rec, "##0", 3}, {att, "##0", 4}, {PercentOf(rec, att), "##0.0", 6}, {yds, "###0", 5},
                   {TenthsOf(yds, rec), "##0.0", 5}, {td, "#0", 4}});
      };
      for (int k = 1; k <= 8; ++k)
        row(std::string(" ") + PassTypes[k - 1], a.StatArrayB[k], a.StatArrayA[k], a.StatArrayC[k], a.StatArrayD[k]);
      row(" Totals", s.Receptions, s.ReceivingTargets, s.ReceivingYards, s.ReceivingTouchdowns);
    } else {
      auto row = [&](const std::string& label, double att, double yds, double gains, double td) {
        FigureRow(line, label,
                  {{att, "##0", 3}, {yds, "###0", 5}, {TenthsOf(yds, att), "##0.0", 6},
                   {PercentOf(gains, att), "##0.0", 7}, {td, "#0", 4}});
      };
      // Gains are added up while the rows are printed, so the totals row has to follow the loop.
      // With 4 gains on 10 carries the column shows 40.0.
      double gains = 0;
      for (int k = 1; k <= 7; ++k) {
        gains += a.StatArrayH[k];
        row(std::string(" ") + RunTypes[k - 1], a.StatArrayE[k], a.StatArrayF[k], a.StatArrayH[k], a.StatArrayG[k]);
      }
      row(" Totals", s.RushAttempts, s.RushYards, gains, s.RushTouchdowns);
    }
    line.EndLine();
  }
}

}  // namespace

void QBANALYSISREPORT(ReportText& out) { AnalysisReport(out, Analysis::Passing); }
void RecANALYSISREPORT(ReportText& out) { AnalysisReport(out, Analysis::Receiving); }
void RunAnalysisReport(ReportText& out) { AnalysisReport(out, Analysis::Rushing); }

}  // namespace teamreports
}  // namespace gv
