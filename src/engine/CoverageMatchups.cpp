#include "engine/CoverageMatchups.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/SnapHelpers.h"
#include "league/Formations.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/OneBased.h"
#include "platform/Texts.h"

namespace gv {
namespace {

constexpr int ReceiverSlots = 5;   // offensive lineup slots 1..5 hold the eligible receivers
constexpr int CandidateSlots = 7;  // positions of each candidate list
constexpr int DontCover = 8;

bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }
bool ValidLineupSlot(int s) { return s >= 1 && s <= LineupSlotCount; }

int Off() { return Game.OffenseSide; }
int Def() { return Game.DefenseSide; }
const TeamGamePlan& OffensePlan() { return SideGamePlan(Off()); }
const TeamGamePlan& DefensePlan() { return SideGamePlan(Def()); }

// A roster slot outside the roster counts as an empty lineup slot.
int Receiver(int slot) {
  const int p = snap::OffenseSlotPlayer(slot);
  return ValidPlayer(p) ? p : 0;
}
int Defender(int slot) {
  const int p = snap::DefenseSlotPlayer(slot);
  return ValidPlayer(p) ? p : 0;
}

// The ratings read for an empty slot; made before the program starts, so the many readings
// of an assignment need no first-use check.
const PlayerRatings NoRatings{};
const PlayerRatings& Ratings(int side, int p) { return ValidPlayer(p) ? League.SlotPlayerRatings[side][p] : NoRatings; }
bool Limited(int p) { return ValidPlayer(p) && League.SlotPlayerUsage[Def()][p].LimitUseInCoverage != 0; }
const PlayerSeasonStats& RealSeason(int side, int p) { return snap::RealLine(side, p); }

int Preference(int p) { return ValidPlayer(p) ? Game.ReceiverCoverPreference[Off()][p] : 0; }
bool PreferenceSet(int pref) { return pref >= 1 && pref <= DontCover; }
bool Blitzes(int p) { return ValidPlayer(p) && Game.BlitzFlags[p] == 1; }
bool Rotates() { return Game.RotateCoverageOnBlitz[Def()] == 1; }
int ChosenZoneDbCount() { return Game.ChosenDoubleCoverageDbs; }

// Slot labels are read many times an assignment: they are views into the formation tables,
// which no step of an assignment changes, so none of them is copied.
std::string_view LabelOf(const ByFormationEntry<std::string>& byEntry, int index) {
  return index >= 0 && index <= FormationTableCount ? TrimView(byEntry[index]) : std::string_view();
}
std::string_view OffenseLabel(int slot) {
  return ValidLineupSlot(slot) ? LabelOf(Formations.OffenseSlotPositions[slot], Game.OffenseFormationTableIndex)
                               : std::string_view();
}
std::string_view DefenseLabel(int slot) {
  return ValidLineupSlot(slot) ? LabelOf(Formations.DefenseSlotPositions[slot], Game.FormationTableIndex)
                               : std::string_view();
}
int TableCount(const ByFormationEntry<int>& t, int index) {
  return index >= 0 && index <= FormationTableCount ? t[index] : 0;
}

// The slot labels an assignment tells apart, read once an assignment from the formation
// tables; any other label (and an empty one) is Other.
enum class Pos : uint8_t { Other, RB, WR, TE, CB, DB, S, LB, OLB, ILB };
// Told apart by length and letters, in place of a text compare against each label in turn.
Pos PosOf(std::string_view label) {
  switch (label.size()) {
    case 1:
      return label[0] == 'S' ? Pos::S : Pos::Other;
    case 2:
      switch (label[0] << 8 | label[1]) {
        case 'R' << 8 | 'B': return Pos::RB;
        case 'W' << 8 | 'R': return Pos::WR;
        case 'T' << 8 | 'E': return Pos::TE;
        case 'C' << 8 | 'B': return Pos::CB;
        case 'D' << 8 | 'B': return Pos::DB;
        case 'L' << 8 | 'B': return Pos::LB;
        default: return Pos::Other;
      }
    case 3:
      if (label[1] != 'L' || label[2] != 'B') return Pos::Other;
      return label[0] == 'O' ? Pos::OLB : label[0] == 'I' ? Pos::ILB : Pos::Other;
    default:
      return Pos::Other;
  }
}

// A receiver's real-season yards per catch, 0 without catches.
double ReceivingAverage(int p) {
  const PlayerSeasonStats& s = RealSeason(Off(), p);
  return s.Receptions > 0 ? static_cast<double>(s.ReceivingYards) / s.Receptions : 0.0;
}

// A tight end good enough, by the defence's thresholds, to be covered like a wide receiver.
bool TightEndPlaysWide(int p) {
  const TeamGamePlan& plan = DefensePlan();
  const PlayerSeasonStats& s = RealSeason(Off(), p);
  return Ratings(Off(), p).ReceivingRating >= plan.CoverTightEndWithCbRatingMinimum &&
         s.ReceivingYards / (s.Receptions + 0.01) >= plan.CoverTightEndWithCbAverageMinimum;
}

int RankingMethod() {
  const int r = DefensePlan().RankCover;
  return r >= 0 && r <= 4 ? r : 2;
}
// The blends' divisors of the average, by ranking method 2..4.
double BlendDivisor(int method) { return method == 3 ? 4.5 : method == 4 ? 1.5 : 3.0; }

double BasePriority(int method, int p) {
  const double rating = Ratings(Off(), p).ReceivingRating;
  const double avg = ReceivingAverage(p);
  switch (method) {
    case 0: return rating * 10 + avg / 100;
    case 1: return avg;
    default: return rating + avg / BlendDivisor(method) / 2;
  }
}

// A defender's coverage score for the rotation passes and the two-back exchange.
int CoverScore(int p) { return Ratings(Def(), p).PassDefense + (Limited(p) ? 0 : 100); }

// Exchanges every pair p, q (p and q each over positions 1..n) whose value at p is greater,
// which leaves the highest first. Not a stable sort: ties end in the order this exact
// procedure produces. The value moved out of position p is rounded half to even.
template <long N, class Key>
void ExchangeOrder(OneBased<double, N>& value, OneBased<Key, N>& key, int n = N) {
  for (int p = 1; p <= n; ++p)
    for (int q = 1; q <= n; ++q)
      if (value[p] > value[q]) {
        const double moved = value[p];
        value[p] = value[q];
        value[q] = static_cast<double>(RoundEven(moved));
        std::swap(key[p], key[q]);
      }
}

struct Candidate {
  int Slot = 0;  // defensive lineup slot, 0 empty
};
struct CandidateList {
  OneBased<double, CandidateSlots> Score;
  OneBased<Candidate, CandidateSlots> Entry;
  int Count = 0;
  void Add(int slot, double score) {
    if (Count >= CandidateSlots) return;
    ++Count;
    Entry[Count].Slot = slot;
    Score[Count] = score;
  }
  // Orders the list as the exchange over all its places would. Scores are never negative and
  // the places after the entries added hold 0, so the exchange needs the entries and one empty
  // place only: once position p has met that place it holds the lowest score, 0, and no later
  // place is lower; positions past it hold 0 and are never greater than any other.
  void Order() { ExchangeOrder(Score, Entry, std::min(Count + 1, CandidateSlots)); }
};

// The working data of one assignment.
struct Run {
  int DL = 0, LB = 0, DB = 0;  // the defence's linemen, linebackers and backs
  int RB = 0, WR = 0, TE = 0;  // the offence's backs, wide receivers and tight ends
  // The two lineups and their slot labels, read once the formations are repaired: no step of
  // an assignment changes a lineup, a formation or a formation table.
  OneBased<int, ReceiverSlots> Receivers;  // roster slots of offensive lineup slots 1..5, 0 empty
  OneBased<Pos, ReceiverSlots> ReceiverPos;
  OneBased<int, LineupSlotCount> Defenders;  // roster slots of the defence's lineup, 0 empty
  OneBased<Pos, LineupSlotCount> DefenderPos;
  // Facts of each defender read with the lineup: no step before the rotation passes changes a
  // blitz flag, a rating or a usage limit.
  OneBased<bool, LineupSlotCount> Blitzing;
  OneBased<bool, LineupSlotCount> LimitedInCoverage;
  OneBased<int, LineupSlotCount> PassDefense;
  // Cover preferences of the receivers at offensive slots 1..5 (0 for an empty slot), read
  // again after each repair of unset preferences.
  OneBased<int, ReceiverSlots> Prefs;
  int Receiver(int k) const { return Receivers[k]; }
  int Pref(int k) const { return Prefs[k]; }
  int Defender(int slot) const { return ValidLineupSlot(slot) ? Defenders[slot] : 0; }
  bool BlitzesAt(int slot) const { return ValidLineupSlot(slot) && Blitzing[slot]; }
  OneBased<int, LineupSlotCount> Deep;      // 1: the back at this slot stays deep
  OneBased<int, LineupSlotCount> Assigned;  // 1: the defender at this slot has a man
  int ManCoverNeed = 0;
  CandidateList Corners, Safeties, Linebackers;
};

int FirstBackSlot(const Run& r) { return r.DL + r.LB + 1; }
int& FreeSafety() { return Game.FreeSafetyFormationSlot; }
bool IsFreeSafety(int slot) { return slot != 0 && slot == FreeSafety(); }

void ReadPreferences(Run& r) {
  for (int k = 1; k <= ReceiverSlots; ++k) r.Prefs[k] = Preference(r.Receiver(k));
}
bool AnyReceiverUnset(const Run& r) {
  for (int k = 1; k <= ReceiverSlots; ++k)
    if (r.Receiver(k) != 0 && !PreferenceSet(r.Pref(k))) return true;
  return false;
}
void ResetUnsetPreferences(Run& r) {
  ReadPreferences(r);
  if (!AnyReceiverUnset(r)) return;
  ResetCoveragePreferences();
  ReadPreferences(r);
}

// Repairs a called formation outside its range before any table is read.
void RepairFormations() {
  if (Game.DefenseFormation < 1 || Game.DefenseFormation > DefenseFormationCount) {
    const int base = DefensePlan().BaseDefenseFormation;
    Game.DefenseFormation = base >= 1 && base <= DefenseFormationCount ? base : 1;
  }
  if (Game.OffenseFormation < 1) {
    Game.OffenseFormation = 1;
    const TeamGamePlan& plan = OffensePlan();
    const int backs = TableCount(Formations.OffenseFormationBacks, OffensePersonnelOf(plan, 1));
    Game.BackfieldSet = 0;
    if (backs == 2) Game.BackfieldSet = plan.DefaultRbSet;
    if (backs == 3 && plan.OlderFullHouseFlag == 1) Game.BackfieldSet = 8;
  }
}

void SetFormationIndexes(Run& r) {
  Game.OffenseFormationTableIndex = OffensePersonnelOf(OffensePlan(), Game.OffenseFormation);
  Game.FormationTableIndex = DefensePersonnelOf(DefensePlan(), Game.DefenseFormation);
  const int di = Game.FormationTableIndex, oi = Game.OffenseFormationTableIndex;
  r.DL = TableCount(Formations.DefenseFormationLinemen, di);
  r.LB = TableCount(Formations.DefenseFormationLinebackers, di);
  r.DB = TableCount(Formations.DefenseFormationBacks, di);
  r.RB = TableCount(Formations.OffenseFormationBacks, oi);
  r.WR = TableCount(Formations.OffenseFormationReceivers, oi);
  r.TE = TableCount(Formations.OffenseFormationTightEnds, oi);
}

void ReadLineups(Run& r) {
  for (int k = 1; k <= ReceiverSlots; ++k) {
    r.Receivers[k] = Receiver(k);
    r.ReceiverPos[k] = PosOf(OffenseLabel(k));
  }
  // The defending side, read once: filling the run's tables changes no side. A player's
  // rows are reached as Limited and Ratings reach them.
  const int def = Def();
  for (int s = 1; s <= LineupSlotCount; ++s) {
    const int d = Defender(s);
    r.Defenders[s] = d;
    r.DefenderPos[s] = PosOf(DefenseLabel(s));
    if (!ValidPlayer(d)) {
      r.Blitzing[s] = r.LimitedInCoverage[s] = false;
      r.PassDefense[s] = NoRatings.PassDefense;
      continue;
    }
    r.Blitzing[s] = Game.BlitzFlags[d] == 1;
    r.LimitedInCoverage[s] = League.SlotPlayerUsage[def][d].LimitUseInCoverage != 0;
    r.PassDefense[s] = League.SlotPlayerRatings[def][d].PassDefense;
  }
}

void CountBlitzingBacks(const Run& r) {
  Game.BlitzingBackCount = 0;
  for (int s = std::max(1, FirstBackSlot(r)); s <= LineupSlotCount; ++s)
    if (r.BlitzesAt(s)) ++Game.BlitzingBackCount;
}

void SetDeepBackLimit(const Run& r) {
  int limit = r.DB - r.WR - r.TE - Game.BlitzingBackCount;
  for (int k = 1; k <= ReceiverSlots; ++k) {
    const int pref = r.Pref(k);
    const Pos label = r.ReceiverPos[k];
    if (label == Pos::TE && (pref == 7 || pref == DontCover)) ++limit;
    if (label == Pos::RB && pref >= 4 && pref <= 6) --limit;
  }
  if (r.DL == 5) limit -= 1;
  if (r.DL == 6) limit -= 2;
  if (r.DL == 4 && r.DB == 5) limit = std::min(limit, 2);
  Game.CoverDeepBackLimit = std::max(limit, 0);
}

int ReceiversWanting(const Run& r, int low, int high) {
  int n = 0;
  for (int k = 1; k <= ReceiverSlots; ++k) {
    const int pref = r.Pref(k);
    if (pref >= low && pref <= high) ++n;
  }
  return n;
}

// The slot labelled "S" of the defender best in coverage (the lower slot on a tie).
int BestSafetySlot(const Run& r) {
  int best = 0;
  double bestValue = -1;
  for (int s = LineupSlotCount; s >= 1; --s) {
    if (r.DefenderPos[s] != Pos::S) continue;
    const int d = r.Defender(s);
    const PlayerSeasonStats& line = RealSeason(Def(), d);
    const double value = Ratings(Def(), d).PassDefense * 10.0 + line.Interceptions / 3.0 + line.PassesDeflected / 10.0;
    if (value >= bestValue) {
      bestValue = value;
      best = s;
    }
  }
  return best;
}

void ChooseFreeSafety(const Run& r) {
  const int planSlot = DefensePlan().FreeSafetySlots[Game.DefenseFormation];
  // A plan byte naming no lineup slot counts as no free safety in the plan.
  if (ValidLineupSlot(planSlot) && r.DB - Game.BlitzingBackCount >= 4) FreeSafety() = planSlot;
  if (!ValidLineupSlot(FreeSafety())) FreeSafety() = 0;
  if (r.BlitzesAt(FreeSafety()) || r.DB < 4) FreeSafety() = 0;
  const int wantSafety = ReceiversWanting(r, 4, 6);
  if (2 * wantSafety >= r.DB) FreeSafety() = 0;
  if (wantSafety >= 1 && BestSafetySlot(r) == FreeSafety()) FreeSafety() = 0;
}

void MarkDeepBacks(Run& r) {
  int deep = Game.CoverDeepRemainder + Game.CoverDeepBackLimit;
  if (r.DB == 7) deep = std::min(deep, 2);
  if (ChosenZoneDbCount() >= 0) deep = ChosenZoneDbCount();
  if (deep <= 0) return;
  if (Game.RunSupportOn != 1) {
    if (FreeSafety() != 0) r.Deep[FreeSafety()] = 1;
    --deep;
  }
  for (int n = 0; n < std::min(deep, LineupSlotCount); ++n) {
    int pick = 0, lowest = 99;
    for (int s = std::max(1, r.DL + r.LB); s <= LineupSlotCount; ++s) {
      const Pos label = r.DefenderPos[s];
      if ((label != Pos::S && label != Pos::DB) || r.Deep[s] == 1 || r.BlitzesAt(s)) continue;
      if (IsFreeSafety(s) && Game.RunSupportOn == 1) continue;
      const int pd = r.PassDefense[s];
      if (pd <= lowest) {
        lowest = pd;
        pick = s;
      }
    }
    if (pick != 0) r.Deep[pick] = 1;
  }
}

// Receivers wanting a linebacker that the zone-back choice leaves to the linebackers.
void CountLinebackerReceivers(Run& r) {
  if (Game.CoverDeepRemainder > -1) return;
  const int times = Game.CoverDeepRemainder < -ReceiverSlots ? ReceiverSlots : -Game.CoverDeepRemainder;
  OneBased<int, ReceiverSlots> taken;
  for (int n = 0; n < times; ++n) {
    int pick = 0, best = 0;
    for (int k = 1; k <= ReceiverSlots; ++k) {
      const int p = r.Receiver(k);
      if (p == 0 || taken[k] == 1 || r.Pref(k) != 7) continue;
      const int rating = Ratings(Off(), p).ReceivingRating;
      if (rating > best) {
        best = rating;
        pick = k;
      }
    }
    if (pick == 0) break;
    taken[pick] = 1;
    ++r.ManCoverNeed;
  }
}

void ClearAssignment() {
  for (int k = 1; k <= ReceiverSlots; ++k) {
    Game.ReceiverCoverPriority[k] = 0;
    Game.ReceivingLeaderOrder[k] = 0;
  }
  for (int p = 1; p <= RosterSize; ++p) Game.CoveringDefender[p] = 0;
}

// Priorities of the five receivers; false when a receiver slot is empty.
bool RankReceivers(const Run& r) {
  const int method = RankingMethod();
  for (int k = 1; k <= ReceiverSlots; ++k) {
    const int p = r.Receiver(k);
    Game.ReceivingLeaderOrder[k] = p;
    if (p == 0) return false;
    Pos label = r.ReceiverPos[k];
    if (label == Pos::TE && TightEndPlaysWide(p)) label = Pos::WR;
    double priority = BasePriority(method, p) + 8000 - 1000.0 * r.Pref(k);
    if (label == Pos::WR) priority += 2;
    else if (label == Pos::TE) priority += 1;
    Game.ReceiverCoverPriority[k] = priority;
  }
  ExchangeOrder(Game.ReceiverCoverPriority, Game.ReceivingLeaderOrder);
  return true;
}

void BuildCandidateLists(Run& r) {
  const int threeLinebackerMiddle = r.LB == 3 ? r.DL + 2 : 0;
  const bool rotates = Rotates();
  for (int s = 1; s <= LineupSlotCount; ++s) {
    if (r.Deep[s] == 1) continue;
    const int d = r.Defender(s);
    if (d == 0) continue;  // an empty lineup slot has nobody to cover with
    const Pos label = r.DefenderPos[s];
    const int pd = r.PassDefense[s];
    const int willing = r.LimitedInCoverage[s] ? 0 : 100;
    const bool dropsOut = rotates && r.Blitzing[s];
    if (label == Pos::CB || label == Pos::DB) {
      r.Corners.Add(s, pd + willing + 3000 - (IsFreeSafety(s) ? 100 : 0));
    } else if (label == Pos::S) {
      if (dropsOut) r.Safeties.Add(0, 0);
      else r.Safeties.Add(s, pd + willing + 2000 - (IsFreeSafety(s) ? 100 : 0));
    } else if (label == Pos::LB || label == Pos::OLB || label == Pos::ILB) {
      const long long cover = RoundEven(3.0 * pd - Ratings(Def(), d).PassRush / 2.0);
      const double score = 1000 + std::max(0LL, cover) + willing - (s == threeLinebackerMiddle ? 2 : 0);
      if (dropsOut) r.Linebackers.Add(0, 0);
      else r.Linebackers.Add(s, score);
    }
  }
}

void Cover(Run& r, int receiver, int slot) {
  r.Assigned[slot] = 1;
  Game.CoveringDefender[receiver] = static_cast<int16_t>(r.Defender(slot));
}

bool Usable(const Run& r, int slot) { return ValidLineupSlot(slot) && r.Deep[slot] == 0 && r.Assigned[slot] == 0; }

// Pairs the first two wide receivers with the first two defensive backs ("By L/R").
void MatchLeftAndRight(Run& r) {
  if (r.WR <= 1 || r.DB <= 3 || DefensePlan().CbMatch != 1) return;
  const int r1 = Receiver(r.RB + 1), r2 = Receiver(r.RB + 2);
  const int b1 = FirstBackSlot(r), b2 = FirstBackSlot(r) + 1;
  const int d1 = r.Defender(b1), d2 = r.Defender(b2);
  if (r1 == 0 || r2 == 0 || d1 == 0 || d2 == 0) return;
  if (Preference(r1) >= 4 || Preference(r2) >= 4) return;
  if (Limited(d1) || Limited(d2) || r.Deep[b1] == 1 || r.Deep[b2] == 1) return;
  Cover(r, r1, b1);
  Cover(r, r2, b2);
}


// Searches one list and covers the receiver with the first usable candidate that passes;
// true when one was found.
template <class Extra>
bool SearchList(Run& r, CandidateList& list, int receiver, bool backwards, Extra extra) {
  for (int n = 1; n <= CandidateSlots; ++n) {
    const int pos = backwards ? CandidateSlots + 1 - n : n;
    const int slot = list.Entry[pos].Slot;
    if (slot == 0) continue;
    const int verdict = extra(pos, slot);  // 1 take, 0 pass over, -1 end the search
    if (verdict < 0) return false;
    if (verdict == 0 || !Usable(r, slot)) continue;
    Cover(r, receiver, slot);
    return true;
  }
  return false;
}

void MatchReceiver(Run& r, int order) {
  const int p = Game.ReceivingLeaderOrder[order];
  if (p == 0 || Game.CoveringDefender[p] != 0) return;
  const int pref = Preference(p);
  if (pref == DontCover) return;
  const int spy = Game.QbSpy[Def()];
  const bool rotates = Rotates();
  auto notSpy = [&](int, int slot) { return r.Defender(slot) != spy ? 1 : 0; };
  auto notFreeSafety = [&](int, int slot) { return IsFreeSafety(slot) ? 0 : 1; };
  if (pref == 7) {
    if (SearchList(r, r.Linebackers, p, false, notSpy)) return;
    if (SearchList(r, r.Safeties, p, false, notFreeSafety)) return;
    SearchList(r, r.Corners, p, false, [&](int, int slot) { return !r.BlitzesAt(slot) && !IsFreeSafety(slot) ? 1 : 0; });
    return;
  }
  if (pref >= 4 && pref <= 6) {
    auto safetyOk = [&](int, int slot) { return !IsFreeSafety(slot) && (!r.BlitzesAt(slot) || !rotates) ? 1 : 0; };
    if (SearchList(r, r.Safeties, p, pref == 6, safetyOk)) return;
    if (SearchList(r, r.Corners, p, false, [&](int, int slot) { return r.BlitzesAt(slot) ? 0 : 1; })) return;
    SearchList(r, r.Linebackers, p, false, notSpy);
    return;
  }
  if (pref >= 1 && pref <= 3) {
    const int first = FirstBackSlot(r);
    auto cornerOk = [&](int pos, int slot) {
      if ((pos == 1 || pos == 2) && IsFreeSafety(slot)) return -1;
      if (order == 1 && pos == 1 && rotates && r.BlitzesAt(first)) return -1;
      if (order == 2 && pos == 2 && rotates && r.BlitzesAt(first + 1)) return -1;
      return !IsFreeSafety(slot) && (!r.BlitzesAt(slot) || !rotates) ? 1 : 0;
    };
    if (SearchList(r, r.Corners, p, pref == 3, cornerOk)) return;
    if (SearchList(r, r.Safeties, p, false, notFreeSafety)) return;
    SearchList(r, r.Linebackers, p, false, notSpy);
  }
}

void CountDeepChoice(const Run& r) {
  Game.CoverDeepDbLimit = std::clamp(r.DB - r.WR - Game.BlitzingBackCount, 0, 3);
  int free = 0;
  const snap::CoverMen covering;
  for (int s = std::max(1, FirstBackSlot(r)); s <= LineupSlotCount; ++s) {
    const int d = r.Defender(s);
    if (d == 0 || r.Blitzing[s] || covering.Covers(d)) continue;
    if (IsFreeSafety(s) && Game.RunSupportOn == 1) continue;
    ++free;
  }
  Game.CoverDeepChoice = ChosenZoneDbCount() >= 0 ? ChosenZoneDbCount() : free;
}

double BackValue(int method, int p) {
  const double rating = Ratings(Off(), p).ReceivingRating;
  if (method == 0) return rating;
  if (method == 1) return ReceivingAverage(p);
  return rating + ReceivingAverage(p) / BlendDivisor(method);
}

// With two backs, the better back takes the better of the two backs' defenders. The label is
// read from the tables as they stand: a human coach's zone-back panel, refreshed just before,
// sets the table indexes again.
void ExchangeBacksDefenders(const Run& r, int receiverSlot) {
  if (OffenseLabel(receiverSlot) != "RB" || r.RB != 2) return;
  const int b1 = Receiver(1), b2 = Receiver(2);
  const int d1 = Game.CoveringDefender[b1], d2 = Game.CoveringDefender[b2];
  if (d1 == 0 || d2 == 0) return;  // only two covered backs trade their men
  const int method = RankingMethod();
  if (BackValue(method, b1) > BackValue(method, b2) && CoverScore(d1) < CoverScore(d2))
    std::swap(Game.CoveringDefender[b1], Game.CoveringDefender[b2]);
}

// One rotation pass: the first uncovered receiver may get a spare, limited back.
void RotationPass(const Run& r, int pass) {
  if (!Rotates()) return;
  int target = 0;
  bool anyDontCover = false;
  for (int k = 1; k <= ReceiverSlots; ++k)
    if (Preference(r.Receiver(k)) == DontCover) anyDontCover = true;
  for (int k = 1; k <= ReceiverSlots; ++k) {
    const int p = r.Receiver(k);
    if (p == 0 || Game.CoveringDefender[p] != 0) continue;
    if (Preference(p) == DontCover) {
      if (pass == 1) break;
      continue;
    }
    target = k;
    break;
  }
  if (target == 0 || anyDontCover) return;
  int pick = 0, lowest = 99;
  const snap::CoverMen covering;
  for (int s = std::max(1, FirstBackSlot(r)); s <= LineupSlotCount; ++s) {
    const int d = r.Defender(s);
    if (d == 0 || Blitzes(d) || covering.Covers(d)) continue;
    if (pass <= 2 && IsFreeSafety(s)) continue;
    if (pass == 1 && r.Deep[s] == 1) continue;
    if (CoverScore(d) < lowest) {
      lowest = CoverScore(d);
      pick = s;
    }
  }
  if (pick == 0) return;
  --Game.CoverDeepChoice;
  if (ChosenZoneDbCount() >= 0) Game.CoverDeepChoice = ChosenZoneDbCount();
  if (RTrim(Session.CoachType[Def()]) == "H") CurrentGameUi().SetManZoneDbCount();
  Game.CoveringDefender[r.Receiver(target)] = static_cast<int16_t>(r.Defender(pick));
  ExchangeBacksDefenders(r, target);
}

}  // namespace

void AssignCoverageMatchups() {
  if (!snap::ValidSide(Off()) || !snap::ValidSide(Def())) return;
  RepairFormations();
  Run r;
  SetFormationIndexes(r);
  ReadLineups(r);
  ResetUnsetPreferences(r);
  CountBlitzingBacks(r);
  SetDeepBackLimit(r);
  if (Game.CoverageType == "ZONE") Game.CoverDeepRemainder = 0;
  ResetUnsetPreferences(r);
  r.ManCoverNeed = ReceiversWanting(r, 1, 6);
  if (Game.CoverDeepRemainder > 0) r.ManCoverNeed -= Game.CoverDeepRemainder;
  ChooseFreeSafety(r);
  MarkDeepBacks(r);
  CountLinebackerReceivers(r);
  ClearAssignment();
  if (!RankReceivers(r)) return;
  if (r.ManCoverNeed >= r.DB - Game.BlitzingBackCount) FreeSafety() = 0;
  BuildCandidateLists(r);
  if ((FreeSafety() == LineupSlotCount && Game.CoverDeepRemainder <= -1) || r.ManCoverNeed >= r.DB) FreeSafety() = 0;
  r.Corners.Order();
  r.Safeties.Order();
  r.Linebackers.Order();
  if (Game.CoverageSwap[Def()] == 1 && Game.DefenseFormation != 13 && Game.DefenseFormation != 16)
    std::swap(r.Corners.Entry[1], r.Corners.Entry[2]), std::swap(r.Corners.Score[1], r.Corners.Score[2]);
  MatchLeftAndRight(r);
  for (int order = 1; order <= ReceiverSlots; ++order) MatchReceiver(r, order);
  CountDeepChoice(r);
  for (int pass = 1; pass <= 3; ++pass) RotationPass(r, pass);
}

void ResetCoveragePreferences() {
  const int off = Off();
  if (!snap::ValidSide(off) || !snap::ValidSide(Def())) return;
  const int oi = OffensePersonnelOf(OffensePlan(), Game.OffenseFormation);
  for (int k = 1; k <= ReceiverSlots; ++k) {
    const int p = Receiver(k);
    if (p == 0 || PreferenceSet(Preference(p))) continue;
    const int rating = Ratings(off, p).ReceivingRating;
    const PlayerSeasonStats& s = RealSeason(off, p);
    const double adjusted = static_cast<double>(s.ReceivingYards) / (s.Receptions + 1);
    const bool weak = rating < 3 && adjusted < 9;
    const std::string_view label =
        ValidLineupSlot(k) ? LabelOf(Formations.OffenseSlotPositions[k], oi) : std::string_view();
    int pref = 5;
    if (label == "RB") {
      pref = 7;
      if (rating >= RandomRoll(4) + 6) pref = 5;
      if (rating >= RandomRoll(6) + 4 && adjusted > 9 + 4 * Rnd()) pref = 5;
      const int down = Game.CurrentDown, togo = Game.YardsToGo;
      const bool passingDown = togo > 10 || (down >= 2 && togo > 9) || (down >= 3 && togo > 4);
      if (passingDown && !(adjusted >= 10 + 3 * Rnd())) pref = 7;
    } else if (label == "WR") {
      pref = 2;
      if ((rating > 9 && adjusted >= 10) || (rating > 8 && adjusted >= 12) || (rating > 7 && adjusted >= 14)) pref = 1;
      if (weak) pref = 3;
    } else if (label == "TE") {
      pref = 5;
      if (TightEndPlaysWide(p)) pref = 2;
      if (weak) pref = 7;
    } else {
      pref = rating >= 7 ? 2 : 5;
    }
    Game.ReceiverCoverPreference[off][p] = pref;
  }
}

}  // namespace gv
