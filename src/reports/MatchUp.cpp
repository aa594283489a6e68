#include "reports/MatchUp.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "league/Formations.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

MatchUpState MatchUp;
MatchUpWindowHooksState MatchUpWindowHooks;

namespace matchup {

const std::array<const char*, 11> MatchRatingWords = {
    "Very Poor-", "Very Poor", "Poor",      "Fair",      "Below Average", "Average",
    "Above Average", "Good",   "Very Good", "Excellent", "Excellent+"};

std::string SuccessWord(long long success) {
  return MatchRatingWords[static_cast<std::size_t>(std::clamp<long long>(success, 0, 10))];
}

namespace {

bool ValidSlot(int side) { return side >= 1 && side <= TeamSlotCount; }
bool ValidSide(int side) { return side == 1 || side == 2; }
bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }

// A roster slot's identity and ratings; roster slot 0 (nobody) reads as the empty player.
const PlayerIdentity& Identity(int side, int p) {
  static const PlayerIdentity nobody{};
  return ValidSlot(side) && ValidPlayer(p) ? League.SlotPlayerIds[side][p] : nobody;
}
const PlayerRatings& Ratings(int side, int p) {
  static const PlayerRatings nobody{};
  return ValidSlot(side) && ValidPlayer(p) ? League.SlotPlayerRatings[side][p] : nobody;
}

// The receiver class of a player by his offensive position: 1 wide-receiver kind, 2 tight-end
// kind, 3 backs. A good receiver among the backs plays like a tight end, and one of any other
// position like a wide receiver. The quarterback who doubles as a back ("QB-RB") counts
// with the backs.
int ClassOf(const std::string& position, int receiving) {
  const bool good = receiving >= 7;
  if (IsOneOf(position, {"RB", "HB", "QB-RB", "RB-WR"})) return good ? 2 : 3;
  if (position == "WR") return 1;
  if (position == "TE") return 2;
  return good ? 1 : 2;
}

int SlotLabelPriority(const std::string& label) {
  if (label == "WR") return 300;
  if (label == "TE") return 200;
  if (label == "RB") return 100;
  return 0;
}

int ClassPriority(int cls) { return cls == 1 ? 3000 : cls == 2 ? 2000 : cls == 3 ? 1000 : 0; }

// Highest priority first: every pair of positions is compared in both orders and exchanged
// when the first holds more; equal priorities are never exchanged.
template <class Swap, class Priority>
void ExchangeSort(int n, Priority priority, Swap exchange) {
  for (int g = 1; g <= n; ++g) {
    for (int k = 1; k <= n; ++k) {
      if (priority(g) > priority(k)) exchange(g, k);
    }
  }
}

void SortList(MatchDefenderList& list) {
  ExchangeSort(
      MatchListSize, [&](int i) { return list[i].Priority; }, [&](int g, int k) { std::swap(list[g], list[k]); });
}

// A defender list with the number of entries made so far: every new entry takes the next
// place, an emptied one too. A formation with more such slots than places has no room left.
struct ListFill {
  MatchDefenderList& list;
  int count = 0;
  MatchListEntry* Append(int slot, int priority) {
    if (count >= MatchListSize) return nullptr;
    list[++count] = MatchListEntry{slot, priority};
    return &list[count];
  }
};

// Formations whose free safety is the back four slots after the linebackers: "4-3 Basic" to
// "4-1 Dime", "6-2 Stack" and "7-1 Diamond".
bool HasFreeSafetySlot(int f) { return (f >= 1 && f <= 9) || f == 14 || f == 15; }

}  // namespace

void TempCover() {
  MatchUpState& m = MatchUp;
  // A fresh start.
  m.MatchReceivers = {};
  m.MatchDefenderOf = {};
  m.ReceiverClass = {};
  m.MatchReceiverPriority = {};
  m.CornerList = {};
  m.SafetyList = {};
  m.LinebackerList = {};
  m.DefenderTaken = {};
  // Formations outside the tables would index past them.
  m.MatchOffenseFormation = std::clamp(m.MatchOffenseFormation, 1, OffenseFormationCount);
  m.MatchDefenseFormation = std::clamp(m.MatchDefenseFormation, 1, DefenseFormationCount);
  const int off = m.MatchOffenseSide, def = m.MatchDefenseSide;
  if (!ValidSide(off) || !ValidSide(def)) return;
  const int of = m.MatchOffenseFormation, df = m.MatchDefenseFormation;

  // The receivers' classes, each player once.
  for (int i = 1; i <= MatchReceiverCount; ++i) {
    const int p = League.OffenseLineups[off][of][i];
    if (!ValidPlayer(p) || m.ReceiverClass[off][p] != 0) continue;
    m.ReceiverClass[off][p] = ClassOf(Trim(Identity(off, p).OffensePosition), Ratings(off, p).ReceivingRating);
  }

  // Priorities by the slot's label and the player's class; an empty slot has none.
  for (int i = 1; i <= MatchReceiverCount; ++i) {
    const int p = League.OffenseLineups[off][of][i];
    m.MatchReceivers[i] = p;
    if (!ValidPlayer(p)) continue;
    // The slot's label, not the player's position, decides; a rating counts only for the
    // receiver labels.
    const int byLabel = SlotLabelPriority(Trim(Formations.OffenseSlotPositions[i][of]));
    m.MatchReceiverPriority[i] =
        (byLabel > 0 ? Ratings(off, p).ReceivingRating + byLabel : 0) + ClassPriority(m.ReceiverClass[off][p]);
  }

  // Best receiver first.
  ExchangeSort(
      MatchReceiverCount, [&](int i) { return m.MatchReceiverPriority[i]; },
      [&](int g, int k) {
        std::swap(m.MatchReceivers[g], m.MatchReceivers[k]);
        std::swap(m.MatchReceiverPriority[g], m.MatchReceiverPriority[k]);
      });

  // The defenders in their three groups.
  const int linemen = Formations.DefenseFormationLinemen[df];
  const int linebackers = Formations.DefenseFormationLinebackers[df];
  const bool rotate = Game.RotateCoverageOnBlitz[def] == 1;
  ListFill corners{m.CornerList}, safeties{m.SafetyList}, linebackerList{m.LinebackerList};
  for (int i = 1; i <= LineupSlotCount; ++i) {
    const int d = League.DefenseLineups[def][df][i];
    std::string label = Trim(Formations.DefenseSlotPositions[i][df]);
    if (Formations.DefenseFormationBacks[df] > 4 && i == linemen + linebackers + 5) label = "S";
    const int coverage = Ratings(def, d).PassDefense;
    MatchListEntry* added = nullptr;
    if (label == "CB" || label == "DB") {
      corners.Append(i, coverage + 3000);
      continue;
    }
    if (label == "S") {
      const bool freeSafety = HasFreeSafetySlot(df) && i == linemen + linebackers + 4;
      added = safeties.Append(i, coverage + (freeSafety ? 1900 : 2000));
    } else if (IsOneOf(label, {"LB", "OLB", "ILB"})) {
      added = linebackerList.Append(i, coverage + 1000);
    }
    // A blitzer rushes instead of covering when the defence rotates its coverage.
    if (added != nullptr && rotate && ValidPlayer(d) && Game.BlitzFlags[d] == 1) *added = MatchListEntry{};
  }

  // Each group best first; the swap option trades the two best corners.
  SortList(m.CornerList);
  if (Game.CoverageSwap[def] == 1 && df != 13 && df != 16) std::swap(m.CornerList[1], m.CornerList[2]);
  SortList(m.SafetyList);
  SortList(m.LinebackerList);

  // Each receiver, best first, takes the best free defender of the groups that suit him.
  for (int i = 1; i <= MatchReceiverCount; ++i) {
    const int r = m.MatchReceivers[i];
    if (!ValidPlayer(r)) continue;
    const int pr = m.MatchReceiverPriority[i];
    std::array<MatchDefenderList*, 3> order{};
    if (pr >= 3000) order = {&m.CornerList, &m.SafetyList, &m.LinebackerList};
    else if (pr >= 2000) order = {&m.SafetyList, &m.CornerList, &m.LinebackerList};
    else if (pr >= 1000) order = {&m.LinebackerList, &m.SafetyList, &m.CornerList};
    else continue;
    bool found = false;
    for (MatchDefenderList* list : order) {
      for (int e = 1; e <= MatchListSize && !found; ++e) {
        const int slot = (*list)[e].Slot;
        if (slot < 1 || slot > LineupSlotCount || m.DefenderTaken[slot] == 1) continue;
        m.DefenderTaken[slot] = 1;
        m.MatchDefenderOf[r] = League.DefenseLineups[def][df][slot];
        found = true;
      }
      if (found) break;
    }
  }
}

namespace {

// A rating as the man-coverage grid shows it: digits, "10+" from 11 up.
std::string RatingText(int r) { return r >= 11 ? "10+" : std::to_string(r); }

void FillCoverGrid(int off, int def, int df) {
  MatchUpState& m = MatchUp;
  GridData& g = m.CoverGrid;
  g = GridData(7, 2);
  g.FixedRows = 1;
  g.FixedCols = 0;
  g.SetColWidth(0, 2800);
  g.SetColWidth(1, 1400);
  g.SetText(0, 0, "Matchup");
  g.SetText(0, 1, "Success");
  const long long p = RoundEven(League.DefFormationPassDefense[def][df]);
  g.SetText(1, 0, "Average Man Def");
  g.SetText(1, 1, SuccessWord(RoundEven(5 - (p - 30) / 4.0)));
  for (int i = 1; i <= MatchReceiverCount; ++i) {
    const int r = m.MatchReceivers[i];
    const int d = ValidPlayer(r) ? m.MatchDefenderOf[r] : 0;
    const int a = Ratings(off, r).ReceivingRating;
    const int b = Ratings(def, d).PassDefense;
    g.SetText(i + 1, 0,
              Trim(Identity(off, r).ShortName) + " (" + RatingText(a) + ") vs " + Trim(Identity(def, d).ShortName) +
                  " (" + RatingText(b) + ")");
    g.SetText(i + 1, 1, SuccessWord(5 + a - b));
  }
}

void FillZoneGrid(int def, int df) {
  GridData& g = MatchUp.ZoneGrid;
  g = GridData(5, 2);
  g.FixedRows = 1;
  g.FixedCols = 0;
  g.SetColWidth(0, 1400);
  g.SetColWidth(1, 1400);
  g.SetText(0, 0, "Zone");
  g.SetText(0, 1, "Success");
  const double q = League.DefFormationPassDefense[def][df];
  g.SetText(1, 0, "Average Zone");
  g.SetText(1, 1, SuccessWord(RoundEven((35 - q) / 4 + 5)));
  const std::pair<const char*, double> depths[] = {
      {"Short Zone", League.DefFormationShortCoverage[def][df]},
      {"Medium Zone", League.DefFormationMediumCoverage[def][df]},
      {"Long Zone", League.DefFormationDeepCoverage[def][df]},
  };
  int row = 2;
  for (const auto& [label, coverage] : depths) {
    const long long u = RoundEven(q + coverage);
    g.SetText(row, 0, label);
    g.SetText(row, 1, SuccessWord(RoundEven(5 + (35 - u) / 4.0)));
    ++row;
  }
}

void FillRunGrid(int off, int of, int def, int df) {
  GridData& g = MatchUp.RunGrid;
  g = GridData(11, 3);
  g.FixedRows = 1;
  g.FixedCols = 0;
  g.SetColWidth(0, 1400);
  g.SetColWidth(1, 400);
  g.SetColWidth(2, 1400);
  g.SetText(0, 0, "Play");
  g.SetText(0, 1, "Adj");
  g.SetText(0, 2, "Success");
  // Every term in real numbers, left to right.
  const double b = League.OffFormationRunBlock[off][of] + 28.0 - League.DefFormationRunDefense[def][df];
  const double io = League.OffFormationInsideRunBlock[off][of];
  const double lo = League.OffFormationLeftRunBlock[off][of];
  const double ro = League.OffFormationRightRunBlock[off][of];
  const double id = League.DefFormationVsInsideRun[def][df];
  const double ld = League.DefFormationVsLeftRun[def][df];
  const double rd = League.DefFormationVsRightRun[def][df];
  const double rb = static_cast<double>(RoundEven(b));
  const double t = static_cast<double>(RoundEven(b + 0.05 * io - 0.05 * id));
  const double u = static_cast<double>(RoundEven(b + 0.04 * io - 0.04 * id));
  const double v = static_cast<double>(RoundEven(b + 0.5 * io - 0.5 * id));
  // The off-tackle rows weigh their terms apart from the rest: 0.05 against 0.5 to the left,
  // 0.5 inside and 0.7 to the right.
  const std::pair<const char*, double> rows[] = {
      {"Average Run", b},
      {"Draw/Dive", b + 0.08 * io - 0.08 * id},
      {"Trap-Left", t + 0.03 * lo - 0.03 * ld},
      {"Trap-Right", t + 0.03 * ro - 0.03 * rd},
      {"Off Tackle-L", u + 0.05 * lo - 0.5 * ld},
      {"Off Tackle-R", v + 0.7 * ro - 0.7 * rd},
      {"Sweep-L", rb + 0.07 * lo - 0.07 * ld},
      {"Sweep-R", rb + 0.07 * ro - 0.07 * rd},
      {"Pitch-L", rb + 0.09 * lo - 0.09 * ld},
      {"Pitch-R", rb + 0.09 * ro - 0.09 * rd},
  };
  int row = 1;
  for (const auto& [label, value] : rows) {
    const long long s = RoundEven(value);
    g.SetText(row, 0, label);
    g.SetText(row, 1, Format(0.1 * (s - 34.5), "#0.0"));
    g.SetText(row, 2, SuccessWord(RoundEven(5 + (s - 34.5) / 4)));
    ++row;
  }
}

}  // namespace

void DisplayData() {
  MatchUpState& m = MatchUp;
  // The offence's unit figures from its current lineups; the defence's stand as last
  // computed for its slot. The figures are those of the team in the slot.
  if (ValidSide(Game.OffenseSide)) {
    League.CurrentTeamSlot = Game.OffenseSide;
    League.CurrentTeamNumber = League.SlotTeamNumber[Game.OffenseSide];
    ComputeLineupUnitRatings();
  }
  // The defence is always the other slot.
  if (!ValidSide(m.MatchOffenseSide)) m.MatchOffenseSide = 1;
  m.MatchDefenseSide = m.MatchOffenseSide == 1 ? 2 : 1;
  // Who covers whom (this also brings the formations into their ranges).
  TempCover();
  const int off = m.MatchOffenseSide, def = m.MatchDefenseSide;
  const int of = m.MatchOffenseFormation, df = m.MatchDefenseFormation;
  FillCoverGrid(off, def, df);
  FillZoneGrid(def, df);
  FillRunGrid(off, of, def, df);
}

void Activate() {
  MatchUpState& m = MatchUp;
  const int side = Game.OffenseSide;
  m.OffensiveTeamCaption = ValidSide(side) ? Trim(League.SlotTeam[side].LocationName) : std::string();
  const FormControl* clock = GameForm.Find("PlayClockLabel");
  m.PlayClockCaption = Game.PlayClockInUse != "Y" ? "N/A" : clock != nullptr ? clock->Caption : std::string();
  m.MatchOffenseSide = side;
  m.MatchDefenseSide = Game.DefenseSide;
  m.MatchOffenseFormation = Game.OffenseFormation;
  m.MatchDefenseFormation = Game.DefenseFormation;
  m.OffenseFormationItems.clear();
  m.DefenseFormationItems.clear();
  for (int f = 1; f <= OffenseFormationCount; ++f) m.OffenseFormationItems.push_back(Formations.OffenseFormationNames[f]);
  for (int f = 1; f <= DefenseFormationCount; ++f) m.DefenseFormationItems.push_back(Formations.DefenseFormationNames[f]);
  m.OffenseListIndex = -1;
  m.DefenseListIndex = -1;
  // Choosing the game's formation in each refilled list displays at once, as a click does.
  const int of = m.MatchOffenseFormation - 1, df = m.MatchDefenseFormation - 1;
  if (of >= 0 && of < OffenseFormationCount) ClickOffenseList(of);
  if (df >= 0 && df < DefenseFormationCount) ClickDefenseList(df);
  DisplayData();
}

void ClickOffenseList(int position) {
  if (position < 0 || position >= OffenseFormationCount) return;
  MatchUp.OffenseListIndex = position;
  MatchUp.MatchOffenseFormation = position + 1;
  DisplayData();
}

void ClickDefenseList(int position) {
  if (position < 0 || position >= DefenseFormationCount) return;
  MatchUp.DefenseListIndex = position;
  MatchUp.MatchDefenseFormation = position + 1;
  DisplayData();
}

void PlayClockStep(const std::string& caption, int secondsLeft) {
  if (!WindowVisible(WindowName)) return;
  MatchUp.PlayClockCaption = caption;
  if (MatchUpWindowHooks.ClockChanged) MatchUpWindowHooks.ClockChanged();
  if (secondsLeft < LeastClockSeconds && MatchUpWindowHooks.Hide) MatchUpWindowHooks.Hide();
}

}  // namespace matchup

}  // namespace gv
