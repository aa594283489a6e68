// The team's formation analysis: every offensive formation's blocking (line and whole unit)
// and every defensive formation's run defence, pass rush and coverage as its lineup stands,
// with players out of position counting for less, as they would in a game.
#include <algorithm>
#include <string>

#include "engine/formulas/GameRatings.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/TeamReports.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"

namespace gv::teamreports {

namespace {

// A figure reduced for playing out of position: three quarters, a half to the even number.
long long Reduce(long long x) { return RoundEven(0.75 * static_cast<double>(x)); }

bool IsLineman(const std::string& code) { return IsOneOf(code, {"DL", "DE", "DT"}); }
bool IsLinebacker(const std::string& code) { return IsOneOf(code, {"DE-LB", "ILB", "OLB", "LB"}); }
bool IsBack(const std::string& code) { return IsOneOf(code, {"S", "CB", "DB"}); }

// A team number outside 1..MaxTeamNumber gets a default plan, static so that the returned
// reference stays valid.
const TeamGamePlan& PlanOf(int team) {
  static const TeamGamePlan none{};
  return team >= 1 && team <= MaxTeamNumber ? League.GamePlans[team] : none;
}

// The sums of one offensive formation: run and pass blocking of the line and of the unit.
struct BlockingSums {
  long long lineRun = 0, unitRun = 0, linePass = 0, unitPass = 0;
};

// CalculateBlockerGameRatings takes its player, slot and formation from League and Lineup and
// leaves its result in Lineup's two current ratings, so these fields must be set anew for every
// slot.
BlockingSums RateBlocking(int slot, int f) {
  BlockingSums sums;
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int p = League.OffenseLineups[slot][f][k];
    League.CurrentPlayerIndex = p;
    Lineup.CurrentLineupSlot = k;
    Lineup.LineupFormationShown = f;
    Lineup.FormationLoopIndex = f;
    // An empty slot is the empty roster entry: it blocks for nothing.
    Lineup.CurrentRunRating = 0;
    Lineup.CurrentPassRating = 0;
    CalculateBlockerGameRatings();
    // Fractions are dropped for each blocker before adding, not once on the total.
    const long long run = Int(Lineup.CurrentRunRating), pass = Int(Lineup.CurrentPassRating);
    sums.unitRun += run;
    sums.unitPass += pass;
    // Slots from 7 up are the line. Their figures are in the unit's sums too, so the line's sum is
    // a part of the unit's and not an addition to it.
    if (k >= 7) {
      sums.lineRun += run;
      sums.linePass += pass;
    }
  }
  return sums;
}

struct DefenseSums {
  long long run = 0, frontRush = 0, unitRush = 0, coverage = 0, unitPass = 0;
};

// `f` picks the lineup and `entry` the personnel's row in the formation tables. With 4 linemen and
// 3 linebackers in that row, slots 1 to 4 are the line, 5 to 7 the linebackers and 8 onward the
// backs.
DefenseSums RateDefense(int slot, int f, int entry) {
  DefenseSums sums;
  const int linemen = Formations.DefenseFormationLinemen[entry];
  const int lastLinebacker = linemen + Formations.DefenseFormationLinebackers[entry];
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int p = League.DefenseLineups[slot][f][k];
    const bool player = p >= 1 && p <= RosterSize;
    const std::string code = player ? Trim(League.SlotPlayerIds[slot][p].DefensePosition) : std::string();
    League.CurrentPlayerIndex = p;
    Lineup.CurrentLineupSlot = k;
    Lineup.LineupFormationShown = f;
    Lineup.FormationLoopIndex = f;
    Lineup.PlayerDefensePosition = code;
    League.CurrentTeamNumber = League.SlotTeamNumber[slot];
    CheckDefenseSlotPosition();
    const bool out = Lineup.PlayingOwnPosition == "N";
    // An empty slot has no valid roster index, so default ratings stand in for the player's.
    const PlayerRatings none{};
    const PlayerRatings& r = player ? League.SlotPlayerRatings[slot][p] : none;
    const bool inLine = k <= linemen, pastLine = k > linemen, pastLinebackers = k > lastLinebacker;

    // Out of position, everyone loses a quarter once, and linemen and linebackers lose more the
    // further they stand from home. A lineman rated 12 in a back's slot goes 12, 9, 7, 5 and is
    // then capped at 2; a linebacker there goes 9, 7 and is capped at 3.
    long long run = r.RunDefense;
    if (out) {
      run = Reduce(run);
      if (IsLineman(code)) {
        if (pastLine) run = Reduce(run);
        if (pastLinebackers) run = std::min(Reduce(run), 2LL);
      } else if (IsLinebacker(code)) {
        if (pastLinebackers) run = std::min(Reduce(run), 3LL);
        if (inLine) run = Reduce(run);
      }
    }
    sums.run += run;

    // Rush has no general reduction: only linemen behind the line and linebackers among the backs
    // lose any. A lineman rated 8 keeps 6 in a linebacker's slot; in a back's slot 6 becomes 4 and
    // the cap makes it 2.
    long long rush = r.PassRush;
    if (out) {
      if (IsLineman(code)) {
        if (pastLine) rush = Reduce(rush);
        if (pastLinebackers) rush = std::min(Reduce(rush), 2LL);
      } else if (IsLinebacker(code) && pastLinebackers) {
        rush = std::min(Reduce(rush), 3LL);
      }
    }
    if (inLine) sums.frontRush += rush;
    sums.unitRush += rush;

    long long pass = r.PassDefense;
    if (out) {
      pass = Reduce(pass);
      // The slot's position decides here, not the player's: someone out of position in a line slot
      // covers for nothing. Elsewhere a back rated 10 in a linebacker's slot goes 10, 8, 6.
      if (IsOneOf(Trim(Formations.DefenseSlotPositions[k][entry]), {"DE", "DT", "DL"})) pass = 0;
      if (!IsLineman(code)) {
        if (IsLinebacker(code) && pastLinebackers) pass = Reduce(pass);
        if (IsBack(code) && !pastLinebackers) pass = Reduce(pass);
      }
    }
    // Coverage takes the backs' slots plus any player whose unreduced pass rush is 0, wherever he
    // stands; the unit's figure takes every slot behind the line.
    if (pastLinebackers || r.PassRush == 0) sums.coverage += pass;
    if (pastLine) sums.unitPass += pass;
  }
  return sums;
}

std::string Pair(long long a, long long b) { return std::to_string(a) + "-" + std::to_string(b); }

}  // namespace

void FormationAnalysisReport(ReportText& out) {
  LeagueState& L = League;
  const int slot = L.CurrentTeamSlot;
  if (slot < 1 || slot > TeamSlotCount) return;
  // Runs before the loops below because both rating functions read the lineup tables.
  BuildTeamLineups();
  const TeamGamePlan& plan = PlanOf(L.CurrentTeamNumber);
  LineComposer line(out);
  line.Put(ReportTeamTitle(L.SlotTeam[slot]) + " Formation Analysis").EndLine();
  line.EndLine();

  line.Put("Offense").Tab(17).Put("Run Block  Pass Block").EndLine();
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    const std::string name = Formations.OffenseFormationNames[OffensePersonnelOf(plan, f)];
    const BlockingSums sums = RateBlocking(slot, f);
    line.Put(name).Tab(19).Put(Pair(sums.lineRun, sums.unitRun));
    line.Tab(31).Put(Pair(sums.linePass, sums.unitPass)).EndLine();
  }

  line.EndLine();
  line.Put("Defense").Tab(17).Put("   Run    Sack     Pass").EndLine();
  for (int f = 1; f <= DefenseFormationCount; ++f) {
    const int entry = DefensePersonnelOf(plan, f);
    const DefenseSums sums = RateDefense(slot, f, entry);
    std::string sack = Pair(sums.frontRush, sums.unitRush);
    // Right-aligns the pair in 6 columns: "8-21" gets two leading blanks, and a longer text keeps
    // its last 6 characters.
    sack = sack.size() > 6 ? sack.substr(sack.size() - 6) : std::string(6 - sack.size(), ' ') + sack;
    line.Put(Formations.DefenseFormationNames[entry]).Tab(21).Put(std::to_string(sums.run));
    line.Tab(25).Put(sack).Tab(34).Put(" " + Pair(sums.coverage, sums.unitPass)).EndLine();
  }
}

}  // namespace gv::teamreports
