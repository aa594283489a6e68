// The computer defence's run focus (line slant and run guess), its quarterback spy and the
// end and outside-linebacker swaps that change the defence's lineup for a formation.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "coaching/DefenseCoach.h"
#include "coaching/DefenseCoachHelpers.h"
#include "coaching/MadeCode.h"
#include "league/LeagueRules.h"

namespace gv {

using namespace dc;

namespace {

double U() { return Rnd(); }

// Run-blocking strengths of the offence's formation toward the inside, left and right, and
// the defence formation's strengths against those runs.
struct RunStrengths {
  double offInside = 0, offLeft = 0, offRight = 0;
  double defInside = 0, defLeft = 0, defRight = 0;
};
RunStrengths ReadRunStrengths() {
  RunStrengths s;
  const int o = Off(), d = Def(), of = Game.OffenseFormation, df = Game.DefenseFormation;
  if (snap::ValidSide(o) && of >= 1 && of <= OffenseFormationCount) {
    s.offInside = League.OffFormationInsideRunBlock[o][of];
    s.offLeft = League.OffFormationLeftRunBlock[o][of];
    s.offRight = League.OffFormationRightRunBlock[o][of];
  }
  if (snap::ValidSide(d) && df >= 1 && df <= DefenseFormationCount) {
    s.defInside = League.DefFormationVsInsideRun[d][df];
    s.defLeft = League.DefFormationVsLeftRun[d][df];
    s.defRight = League.DefFormationVsRightRun[d][df];
  }
  return s;
}

// A view into the runner's identity record: the style is only compared.
std::string_view RushingStyleOf(int p) { return TrimView(Identity(Off(), p).RushingStyle); }

// A slant read from the blocking strengths, the strong side and the hash mark.
void GuessSideFromStrengths(const RunStrengths& s) {
  GameCode& f = Game.DefensiveRunFocus;
  if (RandomRoll(10) == 1) f = RandomRoll(2) == 1 ? "LEFT" : "RIGHT";
  auto right = [&](int sign) {
    if (s.offRight + sign * RandomRoll(3) > s.defRight) f = MadeCode<"RIGHT">;
  };
  auto left = [&](int sign) {
    if (s.offLeft + sign * RandomRoll(3) > s.defLeft) f = MadeCode<"LEFT">;
  };
  if (Game.StrongSide == "L") {
    if (RandomRoll(5) == 1) f = MadeCode<"LEFT">;
    if (RandomRoll(2) == 1) {
      right(+1);
      left(-1);
    } else {
      left(-1);
      right(+1);
    }
  } else if (Game.StrongSide == "R") {
    if (RandomRoll(5) == 1) f = MadeCode<"RIGHT">;
    if (RandomRoll(2) == 1) {
      right(-1);
      left(+1);
    } else {
      left(+1);
      right(-1);
    }
  }
  if (LeagueRules.Hashmarks != 0) {
    const GameCode& h = Game.BallHash;
    if (h == "L+" && RandomRoll(10) <= 3) f = MadeCode<"RIGHT">;
    if (h == "R+" && RandomRoll(10) <= 3) f = MadeCode<"LEFT">;
    if (h == "L" && RandomRoll(10) == 1) f = MadeCode<"RIGHT">;
    if (h == "R" && RandomRoll(10) == 1) f = MadeCode<"LEFT">;
  }
  if ((f == "LEFT" || f == "RIGHT") && RandomRoll(5) == 1) f = MadeCode<"OUTSIDE">;
  if (RandomRoll(3) == 1 && s.offInside > s.defInside + RandomRoll(7)) f = MadeCode<"INSIDE">;
}

void ChooseFocusWithSlant(int backs) {
  GameCode& f = Game.DefensiveRunFocus;
  const RunStrengths s = ReadRunStrengths();
  const int t = RandomRoll(3);
  if (t <= 2) {
    if (s.offInside > s.defInside) f = MadeCode<"INSIDE">;
  } else if (RandomRoll(10) < 8 || (RandomRoll(2) == 1 && LeagueRules.Hashmarks != 0)) {
    GuessSideFromStrengths(s);
  }
  // A read of the offence's actual call.
  if (RandomRoll(3) == 1) {
    if (Game.RunDirection == "L" || Game.RunDirection == "R") {
      f = Game.RunDirection == "L" ? "RIGHT" : "LEFT";
      if (RandomRoll(3) == 1) f = MadeCode<"OUTSIDE">;
    }
    const std::string_view call = TrimView(Game.OffensePlayCall);
    if (call == "DIVE" || call == "DRAW" || call == "TRAP") f = MadeCode<"INSIDE">;
  }
  if (Game.BackfieldSet == 4 && RandomRoll(10) < 9) {
    if (Game.StrongSide == "L") f = MadeCode<"RIGHT">;
    else if (Game.StrongSide == "R") f = MadeCode<"LEFT">;
  }
  if (RandomRoll(10) == 1) {
    f = MadeCode<"INSIDE">;
    if (RandomRoll(2) == 1) {
      f = MadeCode<"OUTSIDE">;
      if (RandomRoll(3) == 1) {
        f = MadeCode<"LEFT">;
        if (RandomRoll(2) == 1) f = MadeCode<"RIGHT">;
      }
    }
  }
  if (backs > 0) {
    const int p = OffensePlayer(RandomRoll(backs));
    const PlayerSeasonStats& real = Real(Off(), p);
    if (ValidSlot(p) && real.RushAttempts / (real.Games + 0.1) > 15 * U()) {
      const std::string_view style = RushingStyleOf(p);
      if (style == "I") f = MadeCode<"INSIDE">;
      else if (style == "O") f = MadeCode<"OUTSIDE">;
    }
  }
}

// This game's runs of the offence: inside (dives and draws) and outside (sweeps and pitches).
// The game set's first run-type array counts the runs by type 1..7.
void FocusOnThisGamesRunMix(const DefenseCoachEntry& e) {
  const double l = OffenseRushesThisGame(e);
  if (!(l > RandomRoll(5) + 5 && RandomRoll(10) < 10)) return;
  const int o = Off();
  const int team = League.SlotTeamNumber[o];
  // Whole counts, summed as whole numbers: the totals are far below where a double stops
  // being exact, so they equal the sums taken as doubles.
  const auto& gameArrays = std::as_const(League.SlotPlayerStatArrays)[3][o];
  int insideRuns = 0, outsideRuns = 0;
  // Most slots have no run of either kind and add nothing whatever their team, so the team
  // (a read of another large record) is asked only of a slot with runs. Whether a slot has
  // any is one test of the counts' first eight bytes read as one word, masked to the bytes of
  // counts 1, 2, 5 and 6.
  static_assert(sizeof(OneBased<uint8_t, 10>) == 10);
  constexpr uint64_t kRunTypeBytes =
      std::bit_cast<uint64_t>(std::array<uint8_t, 8>{0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0});
#pragma GCC unroll 4
  for (int p = 1; p <= RosterSize; ++p) {
    const OneBased<uint8_t, 10>& runs = gameArrays[p].StatArrayE;
    uint64_t firstEight;
    std::memcpy(&firstEight, runs.begin(), sizeof firstEight);
    if ((firstEight & kRunTypeBytes) == 0) continue;
    const int in = runs[1] + runs[2], out = runs[5] + runs[6];
    if (Identity(o, p).TeamNumber != team) continue;
    insideRuns += in;
    outsideRuns += out;
  }
  const double inside = insideRuns, outside = outsideRuns;
  GameCode& f = Game.DefensiveRunFocus;
  auto test = [&] {
    if (inside / l > 0.7 + 0.2 * U()) f = MadeCode<"INSIDE">;
    if (outside / l > 0.7 + 0.2 * U()) f = MadeCode<"OUTSIDE">;
  };
  test();
  if (l > RandomRoll(10) + 15) test();
  if (f != "NORMAL" && (f == "INSIDE" ? inside : outside) / l < 0.2 * U()) f = MadeCode<"NORMAL">;
}

}  // namespace

void ChooseRunFocus(DefenseCoachEntry& e) {
  Game.DefensiveRunFocus = MadeCode<"NORMAL">;
  if (Game.DefenseFormation < 1) Game.DefenseFormation = e.BaseFormation;
  if (!snap::ValidSide(Off())) return;
  const int S = Level(DefenseGamePlan().LineSlantOption);
  const int backs = OffenseBacksOf(Game.OffenseFormationTableIndex);
  bool slant = S >= RandomRoll(4);
  for (int slot = 1; slot <= backs; ++slot) {
    const int p = OffensePlayer(slot);
    if (RandomRoll(3) == 1 && RandomRoll(200) < Real(Off(), p).RushAttempts) {
      const std::string_view style = RushingStyleOf(p);
      if ((style == "I" || style == "O") && S >= RandomRoll(4)) slant = true;
    }
  }
  if (S == 0) slant = false;
  if (slant) ChooseFocusWithSlant(backs);
  FocusOnThisGamesRunMix(e);
}

void ChooseQbSpy() {
  const int side = Def();
  if (!snap::ValidSide(side) || !snap::ValidSide(Off())) return;
  const PlayerSeasonStats& real = Real(Off(), OffensePlayer(6));
  const double q = real.RushYards / (real.RushAttempts + 1.0);
  const double c = real.RushAttempts / (real.Games + 1.0);
  const int S = Level(DefenseGamePlan().QbSpyOption);
  bool wish = false;
  if (S != 0 && q > 3 + 2 * U() && c > 2 + 3 * U()) {
    if (S >= RandomRoll(4)) wish = true;
    else if (q > 4 + 3 * U() && S >= RandomRoll(4)) wish = true;
    else if (q > 4 + 3 * U() && c > 2 + 3 * U() && S >= RandomRoll(4)) wish = true;
  }
  const int fi = Game.FormationTableIndex;
  const bool look = (wish || S >= RandomRoll(4)) && RandomRoll(3) >= Game.BlitzerCount &&
                    DefenseLinebackersOf(fi) > 1 && DefenseBacksOf(fi) > 3 &&
                    (wish || Game.DefensiveCall != "RUN" || RandomRoll(2) == 1) &&
                    (RandomRoll(7) + 3 < q || (c > RandomRoll(4) + 3 && q > RandomRoll(4) + 3));
  if (!look) return;
  // Draw lineup slots until a linebacker who does not blitz is taken by his spy rating
  // (3 always, 2 with 8/27, 1 with 1/27, 0 never); each draw gives up with 1/20.
  for (;;) {
    const int slot = RandomRoll(11);
    const int p = DefensePlayer(slot);
    if (IsLinebackerLabel(DefenseLabelView(slot, fi)) && ValidSlot(p) && Game.BlitzFlags[p] == 0) {
      const int r = Usage(side, p).QbSpy;
      if (r * r * r >= RandomRoll(27)) {
        Game.QbSpy[side] = p;
        return;
      }
    }
    if (RandomRoll(20) == 1) return;
  }
}

namespace {

// Exchanges the players of two lineup slots of the defence's current formation; each
// player's home slot follows him.
void ExchangeDefenseSlots(int x, int y) {
  const int side = Def(), f = Game.DefenseFormation;
  auto& lineup = League.DefenseLineups[side][f];
  const int px = lineup[x], py = lineup[y];
  lineup[x] = static_cast<uint8_t>(py);
  lineup[y] = static_cast<uint8_t>(px);
  if (ValidSlot(px)) League.DefenseDepthCharts[side][px][f] = static_cast<uint8_t>(y);
  if (ValidSlot(py)) League.DefenseDepthCharts[side][py][f] = static_cast<uint8_t>(x);
}

// The imbalance weight after the rating tests of two defenders a and b.
double WeighRatings(double W, int a, int b) {
  const int Ra = Ratings(Def(), a).OverallDefense, Rb = Ratings(Def(), b).OverallDefense;
  if (Ra + RandomRoll(2) == Rb) W *= 0.5;
  if (Ra == Rb + RandomRoll(2)) W *= 0.5;
  if (Ra == Rb) W *= 0.2;
  if (Ra + RandomRoll(2) + 2 < Rb) W *= 2;
  if (Rb + RandomRoll(2) + 2 < Ra) W *= 2;
  return W;
}

bool SwapsFrozen() { return Game.OffenseTempo == 1 || Game.NoHuddleOn != "N" || Game.BlowoutFlag == "Y"; }

}  // namespace

void ChooseLineAndLinebackerSwaps() {
  const int side = Def(), f = Game.DefenseFormation;
  if (!snap::ValidSide(side) || !snap::ValidSide(Off()) || f < 1 || f > DefenseFormationCount) return;
  const TeamGamePlan& plan = DefenseGamePlan();
  // How unevenly the offence's line blocks for the run: 10 to 40.
  auto block = [](int slot) { return static_cast<int>(Ratings(Off(), OffensePlayer(slot)).RunBlocking); };
  const int L = block(7) + block(8), R = block(11) + block(10);
  double W = 10;
  if (L > R + RandomRoll(3)) W += 10;
  if (L > R + 3 + RandomRoll(3)) W += 10;
  if (L > R + 6 + RandomRoll(3)) W += 10;
  if (R > L + RandomRoll(3)) W += 10;
  if (R > L + 3 + RandomRoll(3)) W += 10;
  if (R > L + 6 + RandomRoll(3)) W += 10;
  // The ends.
  if (Level(plan.SwapDefensiveEndsOption) >= RandomRoll(10) && !SwapsFrozen()) {
    int32_t& flag = Game.DefenseLineSwapFlags[side][f];
    if (flag == 1) {
      if (RandomRoll(3) == 1) {
        Game.ComputerDefenseAdjusted = 1;
        flag = 0;
        ExchangeDefenseSlots(1, 2);
      }
    } else if (flag == 0) {
      W = WeighRatings(W, DefensePlayer(1), DefensePlayer(2));
      if (RandomRoll(100) <= W) {
        Game.ComputerDefenseAdjusted = 1;
        flag = 1;
        ExchangeDefenseSlots(1, 2);
      }
    }
  }
  // The outside linebackers: the first and the last linebacker slot.
  Game.FormationTableIndex = DefenseIndexOf(f);
  const int n = DefenseLinemenOf(Game.FormationTableIndex), k = DefenseLinebackersOf(Game.FormationTableIndex);
  if (k < 1 || n + k > LineupSlotCount) return;
  if (Level(plan.SwapOutsideLinebackersOption) >= RandomRoll(10) && !SwapsFrozen()) {
    int32_t& flag = Game.LinebackerSwapFlags[side][f];
    if (flag != 1) {
      W = WeighRatings(W, DefensePlayer(n + 1), DefensePlayer(n + k));
      if (RandomRoll(100) <= W) {
        Game.ComputerDefenseAdjusted = 1;
        flag = 1;
        ExchangeDefenseSlots(n + 1, n + k);
      }
    } else if (RandomRoll(3) == 1) {
      Game.ComputerDefenseAdjusted = 1;
      flag = 0;
      ExchangeDefenseSlots(n + 1, n + k);
    }
  }
}

}  // namespace gv
