/*
 * Works out where the eleven slots of both sides stand before the ball is put in play, as X across
 * the field and Y in depth, with negative Y behind a side's own line. AlignSnap copies the
 * previous picture, places the offence and then the defence, which mirrors offensive X values to
 * put defenders opposite their men. Before placing a side, the settled calls are stored in the
 * shared View, and the play-box state picks one of four layouts: scrimmage, punt, kickoff or place
 * kick. Inside a layout the numbered steps run from general to special, and a later step
 * overwrites or shifts what an earlier one set, so their order is part of the result.
 */
#include "engine/SnapAlignment.h"

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "engine/SnapHelpers.h"
#include "engine/formulas/SnapCalls.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

using namespace std::string_view_literals;

namespace {

using Cells = Indexed<double, 0, 11>;

// The settled calls of the alignment under way.
SnapView View;

bool InSlots(int slot) { return slot >= 1 && slot <= LineupSlotCount; }

// Writes to slots outside the lineup are dropped. Callers rely on this when they pass computed
// slots, such as R + 1 or the 0 that DefenderSlotOf returns for nobody.
void Put(Cells& x, Cells& y, int slot, double atX, double atY) {
  if (!InSlots(slot)) return;
  x[slot] = atX;
  y[slot] = atY;
}
void PutX(Cells& x, int slot, double atX) {
  if (InSlots(slot)) x[slot] = atX;
}
void PutY(Cells& y, int slot, double atY) {
  if (InSlots(slot)) y[slot] = atY;
}

// Keeps a formation number usable as a table index: -3 becomes 0, and a number past the last
// formation becomes the last one.
int TableIndex(int index) { return std::clamp(index, 0, FormationTableCount); }
int OffenseTable() { return TableIndex(View.OffenseTable); }
int DefenseTable() { return TableIndex(View.DefenseTable); }

// The trimmed labels in place, read for tests against literals of known length.
CodeText OffenseLabel(int slot) {
  return {InSlots(slot) ? TrimView(Formations.OffenseSlotPositions[slot][OffenseTable()]) : std::string_view()};
}
CodeText DefenseLabel(int slot) {
  return {InSlots(slot) ? TrimView(Formations.DefenseSlotPositions[slot][DefenseTable()]) : std::string_view()};
}

[[gnu::always_inline]] inline bool OneOf(CodeText value, std::initializer_list<std::string_view> set) {
  return CodeIsOneOf(value.text, set);
}

int SideSeasonYear(int side) { return snap::Team(side).SeasonYear; }

const TeamGamePlan& PlanOf(int side) { return SideGamePlan(side); }

// A strong side other than "L", an empty one included, counts as right wherever this test is used.
// Step 5 of the offence tests "L" and "R" separately instead.
bool StrongLeft() { return Game.StrongSide == "L"; }
bool Shotgun() { return View.ShotgunFormation == "Y"; }
bool Pistol() { return View.PistolFormation == 1; }
bool ManCoverage() { return Game.CoverageType == "MAN"; }

// The back's preferred side: 0 none, 1 left, 2 right.
int PreferredSide(int slot) {
  const int p = snap::OffenseSlotPlayer(slot);
  if (!snap::ValidSide(Game.OffenseSide) || !snap::ValidRosterSlot(p)) return 0;
  return League.SlotPlayerUsage[Game.OffenseSide][p].OffensePreferredSide;
}

// The defensive lineup slot of the man-coverage defender of the player in offensive slot
// `slot`, 0 when he has none (or the defender is not in the defence's lineup).
int DefenderSlotOf(int slot) {
  // Goes from offensive slot to roster player, from him to his covering defender, and then
  // searches the defensive lineup for that defender. The roster numbers are checked before they
  // are used as indexes.
  const int p = snap::OffenseSlotPlayer(slot);
  if (!snap::ValidRosterSlot(p)) return 0;
  const int defender = Game.CoveringDefender[p];
  if (!snap::ValidRosterSlot(defender)) return 0;
  for (int s = 1; s <= LineupSlotCount; ++s)
    if (snap::DefenseSlotPlayer(s) == defender) return s;
  return 0;
}

// Zero has no sign here, so a man standing exactly in the middle is left where he is by the shifts
// that multiply by this.
double Sign(double x) { return x < 0 ? -1 : x > 0 ? 1 : 0; }

// ---- The offence ----

void OffenseScrimmage(SnapAlignment& f) {
  // Slots are dealt in a fixed order: backs from 1, then receivers, tight ends up to slot 5, slot
  // 6 for the quarterback and 7 to 11 for the line.
  Cells& X = f.OffenseX;
  Cells& Y = f.OffenseY;
  const int table = OffenseTable();
  const int b = Formations.OffenseFormationBacks[table];
  const int r = Formations.OffenseFormationReceivers[table];
  const int t = Formations.OffenseFormationTightEnds[table];
  // First receiver slot. With two backs, two receivers and one tight end, the backs hold 1 and 2,
  // R is 3, the receivers hold 3 and 4, and the tight end holds 5.
  const int R = b + 1;
  const int set = View.BackfieldSet;
  const std::string& hash = View.BallHash;
  // Stops a step meant for a second or third receiver from moving the tight end who holds that
  // slot when there are fewer receivers.
  auto isReceiver = [&](int slot) { return slot >= R && slot < R + r; };

  // 1. The base: the quarterback and the line.
  for (int s = 1; s <= LineupSlotCount; ++s) Y[s] = 0;
  X[6] = 0;
  // Shotgun is tested before pistol, so it wins if both are set. The backs are later placed
  // relative to this spot.
  Y[6] = Shotgun() ? -8 : Pistol() ? -5 : -2.7;
  const double line[] = {6.4, 3.2, 0, -3.2, -6.4};
  for (int s = 7; s <= 11; ++s) X[s] = line[s - 7];

  // 2. Receivers off the line by the number of tight ends.
  if (r > 0) {
    if (t == 0) {
      for (int s : {R, R + 1})
        if (isReceiver(s)) Y[s] = -1;
    } else if (t == 1) {
      // Step 3 puts R at positive X and R + 1 at negative X, and a strong left tight end also
      // stands at positive X. The receiver picked here is therefore the one on the tight end's
      // side.
      const int s = StrongLeft() ? R : R + 1;
      if (isReceiver(s)) Y[s] = -1;
    }
  }

  // 3. Receivers by their count.
  switch (r) {
    case 1:
      X[R] = 13.6;
      if (t == 2 || t == 3) Y[R] = -1;
      if (b == 3) X[R] = 14;
      if (t == 3) X[R] = 16;
      break;
    case 2:
      X[R] = 13.5;
      Put(X, Y, R + 1, -13.5, -3);
      if (t == 2) {
        // With two tight ends both receivers play one yard back, which also replaces the -3 just
        // given to the second one.
        Y[R] = -1;
        PutY(Y, R + 1, -1);
      }
      break;
    case 3:
      Put(X, Y, R, (!hash.empty() && hash[0] == 'R') ? 11 : 11.1, -4.5);
      PutX(X, R + 1, -13.5);
      PutX(X, R + 2, 15.8);
      break;
    case 4:
      Put(X, Y, R, 11.5, -4.5);
      Put(X, Y, R + 1, b == 1 ? -9.5 : -11.5, -4.5);
      PutX(X, R + 2, 13.5);
      PutX(X, R + 3, b == 1 ? -12.8 : -15.3);
      break;
    case 5:
      PutX(X, R, 9.5);
      PutX(X, R + 1, -9.5);
      PutX(X, R + 2, 15.2);
      PutX(X, R + 3, -13.5);
      Put(X, Y, R + 4, (!hash.empty() && hash[0] == 'L') ? -15.5 : 14, -4);
      break;
    default:
      break;
  }

  // 4. Trips to one side.
  if ((set == 2 || set == 3) && r > 0) {
    // Set 2 sends the group to positive X and set 3 to negative X. With four or five receivers, R
    // + 1 stays alone on the other side; with three or fewer they line up together. Set 3 with
    // three receivers and a tight end gives (-19, 0), (-15, -4.5) and (-10, -1).
    const double s = set == 2 ? 1 : -1;
    if (r == 4) {
      Put(X, Y, R, 19 * s, 0);
      Put(X, Y, R + 1, -19 * s, t > 0 ? -3 : 0);
      Put(X, Y, R + 2, 15 * s, -4.5);
      Put(X, Y, R + 3, 10 * s, -4.5);
    } else if (r == 5) {
      Put(X, Y, R, 19 * s, 0);
      Put(X, Y, R + 1, -19 * s, 0);
      Put(X, Y, R + 2, 15 * s, -4.5);
      Put(X, Y, R + 3, 10 * s, -4.5);
      Put(X, Y, R + 4, 10 * s, -8);
    } else {
      Put(X, Y, R, 19 * s, 0);
      if (isReceiver(R + 1)) Put(X, Y, R + 1, 15 * s, -4.5);
      if (isReceiver(R + 2)) Put(X, Y, R + 2, 10 * s, t == 0 ? 0 : -1);
    }
  }

  // 5. Receivers on the tight end's side step off the line.
  if (r > 0 && t > 0) {
    int side = 0;  // +1 the receivers at X > 0, -1 those at X < 0
    if (t >= 2) side = 1;
    else if (Game.StrongSide == "L") side = 1;
    else if (Game.StrongSide == "R") side = -1;
    // The test Y > -1 spares receivers who are already a yard or more back, so nobody is moved off
    // the line twice. With one tight end and no strong side given, side stays 0 and the loop does
    // not run.
    for (int s = R; s < R + r && side != 0; ++s)
      if (InSlots(s) && Y[s] > -1 && Sign(X[s]) == side) Y[s] -= 1;
  }

  // 6. Spots beyond the hash marks: every receiver toward the wide side.
  if (hash.ends_with('+') && r > 0) {
    // Replaces the X of the receivers, including any trips spacing, while depths mostly stay. A
    // ball on the left has its wide side at negative X, so "L+" with three receivers gives -14.5,
    // -17.5 and -20.5. SettledSnapView cuts the '+' off for rules years after 1931.
    const double sg = (!hash.empty() && hash[0] == 'L') ? -1 : 1;
    static const double spots[6][5] = {{0},
                                       {14.5},
                                       {14.5, 17.5},
                                       {14.5, 17.5, 20.5},
                                       {13.5, 16.5, 19.5, 22.5},
                                       {11.5, 14.5, 17.5, 20.5, 23.5}};
    const int count = std::min(r, 5);
    for (int i = 0; i < count; ++i) PutX(X, R + i, sg * spots[count][i]);
    if (r == 2 && (t == 2 || t == 3)) {
      // The read index is clamped because Y is read directly, while PutY checks the slot for the
      // write alone.
      for (int s : {R, R + 1}) PutY(Y, s, Y[std::clamp(s, 1, 11)] - (t == 2 ? 1 : 4));
    }
    if (r == 3 && (table == 4 || table == 5)) Y[4] = 0;
    if (r >= 4) Y[4] = Y[5] = 0;
  }

  // 7. Tight ends.
  if (t == 1) {
    Put(X, Y, 5, StrongLeft() ? 9.5 : -9.5, 0);
    // A starting value, not the final spot: the loop below adds three more yards outward for set
    // 4. On strong side "R", 3 becomes 6, just outside lineman 8, whom step 9 puts at 3.
    if (set == 4) X[5] = Game.StrongSide == "R" ? 3 : -3;
  } else if (t == 2) {
    Put(X, Y, 4, 9.5, 0);
    Put(X, Y, 5, -9.5, 0);
  } else if (t >= 3) {
    Put(X, Y, 3, -9.5, 0);
    Put(X, Y, 4, 9.5, 0);
    Put(X, Y, 5, -13, -1);
  }
  if (t > 0) {
    // Tight ends hold the last slots before the quarterback, so two of them are slots 4 and 5. The
    // player number is tested against 0 so that an empty slot cannot match an empty wide entry.
    for (int s = std::max(1, 6 - t); s <= 5; ++s) {
      const int p = snap::OffenseSlotPlayer(s);
      bool wide = false;
      for (int k = 1; k <= 3; ++k)
        if (p != 0 && Game.TeWideFlags[k] == 1 && Game.TeWidePlayers[k] == p) wide = true;
      // The extra yard for a split tight end is skipped when four or more receivers are out and
      // the ball is off the middle.
      if (wide && (r < 4 || hash == "M")) X[s] += Sign(X[s]);
      if (set == 4) X[s] += 3 * Sign(X[s]);
    }
  }

  // 8. Backs.
  if (b > 0) {
    Y[1] = -7;
    // True when back 1 prefers the right, or when back 2 prefers the left and back 1 does not. Two
    // backs who both prefer the left keep their places, as do two without a preference.
    auto swapped = [&] {
      const int p1 = PreferredSide(1), p2 = PreferredSide(2);
      return (p2 == 1 && p1 != 1) || p1 == 2;
    };
    if (b == 1) {
      X[1] = 0;
      // Beside a shotgun quarterback the lone back stands at (-3.5, -7.5), half a yard ahead of
      // him. In the pistol he stands at (-3.5, -6), one yard behind him.
      if (Shotgun()) {
        X[1] = X[6] - 3.5;
        Y[1] = Y[6] + 0.5;
      } else if (Pistol()) {
        X[1] = X[6] - 3.5;
        Y[1] = Y[6] - 1;
      }
      if (Game.RbWideFlags[1] == 1) Put(X, Y, 1, -10.3, -3.5);
    } else if (b == 2) {
      X[1] = 3;
      X[2] = -3;
      Y[2] = -7;
      if (swapped()) std::swap(X[1], X[2]);
      if (Shotgun()) {
        Put(X, Y, 1, X[6] - 3.5, Y[6] + 0.5);
        Put(X, Y, 2, X[6] + 3.5, Y[6] + 0.5);
      }
      // Later tests win here. Set 1 stacks the two backs in the middle even from the shotgun, and
      // a wide flag then takes its back out of the stack.
      if (set == 1) {
        Put(X, Y, 1, 0, -10);
        Put(X, Y, 2, 0, -7);
      }
      const bool wide1 = Game.RbWideFlags[1] == 1, wide2 = Game.RbWideFlags[2] == 1;
      if (wide1) Put(X, Y, 1, 10.3, -3.5);
      if (wide2) Put(X, Y, 2, -10.3, -3.5);
      if (wide1 && wide2) {
        X[1] = -10.6;
        X[2] = 10.6;
      }
    } else if (b >= 3) {
      X[1] = -3;
      X[2] = 3;
      X[3] = 0;
      Y[2] = Y[3] = -7;
      if (swapped()) std::swap(X[1], X[2]);
      if (Shotgun()) Y[1] = Y[2] = Y[3] = -11.1;
      // Set 18 comes from the plan's full-house choice in SettledSnapView. It drops the outer
      // backs behind the middle one: -8.5 against -7, or -12.6 against -11.1 from the shotgun.
      if (set == 18) {
        Y[1] -= 1.5;
        Y[2] -= 1.5;
      }
      if (Game.RbWideFlags[1] == 1) Put(X, Y, 1, -10.6, -3.5);
      if (Game.RbWideFlags[2] == 1) Put(X, Y, 2, 10.6, -3.5);
      if (Game.RbWideFlags[3] == 1) Put(X, Y, 3, -9, -5);
    }
    if (hash.ends_with('+')) {
      for (int i = 1; i <= std::min(b, 3); ++i)
        if (OffenseLabel(i) == "RB" && Game.RbWideFlags[i] == 1) X[i] = i <= 2 ? 9 : 6.2;
    }
  }

  // 9. The unbalanced line puts a tackle on the strong side.
  if (set == 4) {
    // One tackle crosses the centre, who keeps X 0: slot 11 goes to 9 for strong left, slot 7 to
    // -9 otherwise. The other side is left with a single lineman at three yards.
    if (StrongLeft()) {
      X[11] = 9, X[7] = 6, X[8] = 3, X[9] = 0, X[10] = -3;
    } else {
      X[8] = 3, X[9] = 0, X[10] = -3, X[11] = -6, X[7] = -9;
    }
  }

  // 10. A direct snap: the taker stands where the quarterback stood, on a whole yard.
  const int direct = Game.DirectSnapSlot;
  if (direct >= 1 && direct <= 6) {
    // Swaps slot s with slot 6. The taker gets slot 6's exact spot, and slot 6 gets the taker's
    // old one rounded to whole yards. A lone back at (0, -7) with the quarterback at (0, -2.7)
    // simply trade places. The old values are saved first because both slots are overwritten.
    auto exchange = [&](int s) {
      const double x = static_cast<double>(RoundEven(X[s])), y = static_cast<double>(RoundEven(Y[s]));
      X[s] = X[6];
      Y[s] = Y[6];
      X[6] = x;
      Y[6] = y;
    };
    exchange(direct);
    // When a tight end takes the snap, this second swap makes a rotation of three: back 1 fills
    // the tight end's old spot and the quarterback moves to where back 1 stood.
    if (OffenseLabel(direct) == "TE") exchange(1);
  }

  // 11. The single wing and the Notre Dame box.
  if (set == 17 || set == 19) {
    // Runs after the direct snap step, so these two sets replace whatever that swap did to slots 1
    // to 6. The strong side end of the formation is at X 12 for left and -12 otherwise.
    const double e = StrongLeft() ? 12 : -12;
    if (StrongLeft()) {
      Put(X, Y, 1, -2, -4);
      Put(X, Y, 2, 3, -4);
    } else {
      Put(X, Y, 1, 1, -4);
      Put(X, Y, 2, -3, -4);
      Put(X, Y, 3, -12, -3);
    }
    if (set == 17) {
      Put(X, Y, 3, e, -3);
      Put(X, Y, 4, -e / 2, 0);
      Put(X, Y, 5, e, 0);
      // Three linemen stand on the strong side of the centre and one on the other. Slot 9 is not
      // written because it still holds 0 from the base line.
      if (StrongLeft()) {
        X[7] = 9, X[8] = 6, X[10] = 3, X[11] = -3;
      } else {
        X[7] = 3, X[8] = -3, X[10] = -6, X[11] = -9;
      }
    } else {
      // Reads the line's X from step 1, which set 19 leaves alone, so slot 1 stands behind the
      // lineman at 3.2 or -3.2. Slots 2 and 3 share X 8 or -8 at different depths.
      Put(X, Y, 1, X[StrongLeft() ? 8 : 10], -3.5);
      Put(X, Y, 2, e * 2 / 3, -3.5);
      Put(X, Y, 3, e * 2 / 3, -8);
      Put(X, Y, 4, -9, 0);
      Put(X, Y, 5, 9, 0);
    }
    Put(X, Y, 6, 0, -8);
    // Reached when a three-back formation is turned into set 17 by the game plan. The backs move
    // deeper and toward the strong side, while slot 3 keeps the X he was given above.
    if (set == 17 && b == 3) {
      Y[1] = -7;
      Y[2] = -5;
      Y[3] = -5;
      X[1] = StrongLeft() ? 4 : -4;
      X[2] = StrongLeft() ? 8 : -8;
    }
  }
}

void OffensePunt(SnapAlignment& f) {
  Cells& X = f.OffenseX;
  Cells& Y = f.OffenseY;
  for (int s = 1; s <= LineupSlotCount; ++s) Y[s] = 0;
  Put(X, Y, 1, 9, 0);
  Put(X, Y, 2, 17, -1);
  Put(X, Y, 3, -2, -4);
  Put(X, Y, 4, -17, 0);
  Put(X, Y, 5, -14, -1);
  const int spot = Game.YardsToGoal;
  // Near his own goal the punter has less than fifteen yards behind him. The end line is 110 -
  // spot yards back, so spot - 109 keeps him one yard inside it: -14 at 95 yards to go, -10 at 99.
  // At 94 the normal -15 gives the same margin.
  Put(X, Y, 6, 0, spot > 94 ? spot - 109 : -15);
  const double line[] = {6, 3, 0, -3, -6};
  for (int s = 7; s <= 11; ++s) X[s] = line[s - 7];
  // The free kick after a safety replaces the punt formation with one row, X from -17.5 to 17.5 in
  // steps of 3.5, and slot 6 two yards behind it.
  if (Game.SafetyScored == "Y") {
    for (int s = 1; s <= LineupSlotCount; ++s) Put(X, Y, s, 3.5 * (s - 6), -1);
    Y[6] = -3;
  }
}

void OffenseKick(SnapAlignment& f) {
  // The side on offence here is the one receiving the kick, so slots 1 to 3 are the deep men.
  Cells& X = f.OffenseX;
  Cells& Y = f.OffenseY;
  const double kickLine = Game.KickoffYardLine;
  const double K = kickLine - Game.KickoffPenaltyYards;
  for (int s = 1; s <= LineupSlotCount; ++s) Y[s] = -99;
  Put(X, Y, 1, 0, K - 55);
  Put(X, Y, 2, 7, K - 45);
  Put(X, Y, 3, -7, K - 45);
  Put(X, Y, 4, 10.5, K - 12);
  Put(X, Y, 5, 0, K - 12);
  Put(X, Y, 6, -10.5, K - 12);
  const double front[] = {14, 7, 0, -7, -14};
  for (int s = 7; s <= 11; ++s) Put(X, Y, s, front[s - 7], K);
  // Depths are laid out for a kick from the 30, where this shift is 0. From the 35 with no penalty
  // K is 35 and the shift 13.75, so slot 1 goes to -33.75 and the front row to 21.25.
  for (int s = 1; s <= LineupSlotCount; ++s) Y[s] -= (kickLine - 30) * 2.75;
  // Set-up zones overwrite the spots above, shift included. From the 35 without a penalty the two
  // deep men are at -37 and -30, and slots 3 to 11 form one row at Y 1.
  if (LeagueRules.UseKickoffSetupZones != 0) {
    Put(X, Y, 1, 0, K - 72);
    Put(X, Y, 2, 0, K - 65);
    for (int s = 3; s <= LineupSlotCount; ++s) Put(X, Y, s, 3.0 * s - 24, 36 - kickLine);
  }
}

void OffensePlaceKick(SnapAlignment& f) {
  Cells& X = f.OffenseX;
  Cells& Y = f.OffenseY;
  for (int s = 1; s <= LineupSlotCount; ++s) Y[s] = 0;
  Put(X, Y, 1, 0, -7);
  Put(X, Y, 2, 12, -1);
  Put(X, Y, 3, -6, -3);
  Put(X, Y, 4, 6, -3);
  Put(X, Y, 5, -9, -1);
  // In seasons up to 1975 the kicker starts almost straight behind slot 1's spot at (0, -7); in
  // later ones he starts off to the side. DefenseKick uses the same cut-off for slot 6.
  if (SideSeasonYear(Game.OffenseSide) <= 1975) Put(X, Y, 6, 1, -11);
  else Put(X, Y, 6, 3, -9);
  const double line[] = {6, 3, 0, -3, -6};
  for (int s = 7; s <= 11; ++s) X[s] = line[s - 7];
}

// ---- The defence ----

void DefenseScrimmage(SnapAlignment& f) {
  // Linemen hold slots 1 to l, linebackers the next k, and the backs are counted from slot 11
  // downward. Offensive X must already be final for this snap, because steps 11 to 13 copy it with
  // the sign turned.
  Cells& X = f.DefenseX;
  Cells& Y = f.DefenseY;
  const Cells& OX = f.OffenseX;
  const int table = DefenseTable();
  const int l = Formations.DefenseFormationLinemen[table];
  const int k = Formations.DefenseFormationLinebackers[table];
  const int m = Formations.DefenseFormationBacks[table];
  const int offense = OffenseTable();
  const int b = Formations.OffenseFormationBacks[offense];
  const int r = Formations.OffenseFormationReceivers[offense];
  const int R = b + 1;
  const bool man = ManCoverage();

  // 1. Depths by the coverage the defence shows.
  double dLB = -6, dCB = -4, dS = -11;
  std::string depth = Game.CoverageDepth;
  // A shown depth of 1 to 3 replaces the called one for the picture, so a "DEEP" call that shows
  // tight is drawn with the tight depths. Other values leave the call as it is.
  if (Game.ShownCoverageDepth == 1) depth = "TIGHT";
  else if (Game.ShownCoverageDepth == 2) depth = "NORMAL";
  else if (Game.ShownCoverageDepth == 3) depth = "LOOSE";
  const bool tight = depth == "TIGHT" || depth == "SHORT";
  const bool deep = depth == "DEEP" || depth == "LOOSE";
  if (tight) dLB = -5, dCB = -1, dS = -8;
  if (deep) dLB = -8, dCB = -8, dS = -17;

  // 2. Depth by position.
  for (int s = 1; s <= LineupSlotCount; ++s) {
    const CodeText label = DefenseLabel(s);
    if (OneOf(label, {"DE", "DT", "DL"})) Y[s] = 0;
    else if (OneOf(label, {"OLB", "ILB", "LB"})) Y[s] = dLB;
    else if (label == "CB") Y[s] = dCB;
    else if (label == "S" || label == "DB") Y[s] = dS;
  }
  if (man) {
    // A first depth for the men in coverage. Steps 7 and 11 to 13 give many of them a more exact
    // one.
    for (int o = 1; o <= 5; ++o) PutY(Y, DefenderSlotOf(o), -3.5);
  }

  // 3. The line.
  static const double linemen[8][7] = {{0},
                                       {0},
                                       {-5, 5},
                                       {-6.2, 6.2, 0},
                                       {-6.2, 6.2, 2.1, -2.1},
                                       {-6.7, 6.7, 0, -3.5, 3.5},
                                       {-8, 8, 1.9, -1.9, 4.9, -4.9},
                                       {-10, 10, 3, -3, 0, 6, -6}};
  if (l >= 2 && l <= 7) {
    for (int s = 1; s <= l; ++s) X[s] = linemen[l][s - 1];
    // Seven linemen are put on the line whatever their labels say, since some of these slots may
    // carry a linebacker's label and depth.
    if (l == 7)
      for (int s = 1; s <= l; ++s) Y[s] = 0;
  }
  if (l == 5 && SideSeasonYear(Game.DefenseSide) < 1960 && PlanOf(Game.DefenseSide).MiddleGuard != 0) {
    // Linebacker depths were already written in step 2, so this change reaches just slot 3, the
    // middle man of five, and the dLB used in step 13. From -6, dLB becomes -5.3 and slot 3 stands
    // at -1.325.
    dLB += 0.7;
    Y[3] = dLB / 4;
  }

  // 4. Linebackers.
  static const double backers[5][4] = {{0}, {0}, {5, -6}, {-6.5, 0, 6.5}, {-6.5, 2.7, -2.7, 6.5}};
  if (k >= 1 && k <= 4)
    for (int i = 0; i < k; ++i) PutX(X, l + 1 + i, backers[k][i]);

  // 5. Backs.
  switch (m) {
    case 2:
      Put(X, Y, 10, 11, dS);
      Put(X, Y, 11, -11, dS);
      break;
    case 3:
      Put(X, Y, 9, 14, dCB);
      Put(X, Y, 10, 0, dS);
      Put(X, Y, 11, -14, dCB);
      break;
    case 4:
      // From four backs on, X alone is set; their depths come from the labels in step 2.
      X[8] = 14, X[9] = -14, X[10] = 6, X[11] = -6;
      break;
    case 5:
      X[7] = 14, X[8] = -14, X[9] = 8, X[10] = -8, X[11] = 0;
      break;
    case 6:
      X[6] = 14, X[7] = -14, X[8] = 7, X[9] = -7, X[10] = 2, X[11] = -2;
      break;
    case 7:
      X[5] = 14, X[6] = -14, X[7] = 4, X[8] = -4, X[9] = 9, X[10] = -9, X[11] = 0;
      break;
    default:
      break;
  }
  if (m >= 4 && m <= 7) {
    // The better cover man of the two corners takes the side at X 14.
    const int c1 = 12 - m, c2 = 13 - m;
    // With m backs the two wide spots belong to slots 12 - m and 13 - m, so four backs give 8 and
    // 9. An empty slot grades 0, and equal grades keep the order of the table.
    const int p1 = snap::DefenseSlotPlayer(c1), p2 = snap::DefenseSlotPlayer(c2);
    auto grade = [](int p) {
      return snap::ValidSide(Game.DefenseSide) && snap::ValidRosterSlot(p)
                 ? League.SlotPlayerRatings[Game.DefenseSide][p].PassDefense
                 : 0;
    };
    if (grade(p1) < grade(p2)) std::swap(X[c1], X[c2]);
  }

  // 6. A free safety playing from a corner's slot.
  const int free = Game.FreeSafetyFormationSlot;
  if (InSlots(free) && DefenseLabel(free) == "CB") Put(X, Y, free, 0, dS);

  // 7. Defensive backs covering receivers man to man.
  if (man && r > 0) {
    for (int o = R; o <= std::min(b + r, 5); ++o) {
      const int d = DefenderSlotOf(o);
      // One yard closer than a corner: -3 at normal depth, 0 when tight. This replaces the safety
      // depth or the -3.5 from step 2.
      if (d != 0 && OneOf(DefenseLabel(d), {"DB", "S"})) Y[d] = dCB + 1;
    }
  }

  // 8. The line's run focus.
  const GameCode& focus = Game.DefensiveRunFocus;
  // "LEFT" and "RIGHT" slide the whole line two yards, while "INSIDE" and "OUTSIDE" squeeze or
  // spread it by one. A lineman at X 0 does not move for the last two.
  for (int s = 1; s <= std::min(l, 11); ++s) {
    if (!OneOf(DefenseLabel(s), {"DE", "DE-LB", "DT", "DL"})) continue;
    if (focus == "LEFT") X[s] += 2;
    else if (focus == "RIGHT") X[s] -= 2;
    else if (focus == "INSIDE") X[s] -= Sign(X[s]);
    else if (focus == "OUTSIDE") X[s] += Sign(X[s]);
  }

  // 9. The coverage nudge.
  for (int s = l + 1; s <= LineupSlotCount; ++s) {
    // Added on top of the depths so far: a linebacker in tight coverage goes from -5 to -4.5, and
    // a safety in deep coverage from -17 to -18. Steps that set an absolute depth later discard
    // it.
    if (!OneOf(DefenseLabel(s), {"LB", "DE-LB", "OLB", "ILB", "DB", "S", "CB"})) continue;
    if (tight) Y[s] += 0.5;
    else if (deep) Y[s] -= 1;
  }

  // 10. The free safety in run support.
  if (Game.RunSupportOn == 1 && InSlots(free)) {
    Y[free] = -0.5;
    X[free] /= 2;
  }

  // 11. Each receiver's defender lines up across from him.
  for (int o = R; o <= b + r && o <= LineupSlotCount; ++o) {
    // This step does not ask for man coverage, so a defender assigned to a receiver moves across
    // from him under other coverages too.
    const int d = DefenderSlotOf(o);
    if (d == 0) continue;
    X[d] = -OX[o];
    if (o == 4 || o == 5) Y[d] = -8;
  }

  if (man) {
    // 12. Tight ends' defenders; a man on a tight end split wide plays at least ten deep.
    for (int o = b + r + 1; o <= 5; ++o) {
      const int d = DefenderSlotOf(o);
      if (d == 0) continue;
      X[d] = -OX[o];
      const int p = snap::OffenseSlotPlayer(o);
      for (int w = 1; w <= 3; ++w)
        if (p != 0 && Game.TeWideFlags[w] == 1 && Game.TeWidePlayers[w] == p) Y[d] = std::min(Y[d], -10.0);
    }
    // 13. Backs' defenders.
    for (int o = 1; o <= std::min(b, 3); ++o) {
      const int d = DefenderSlotOf(o);
      if (d == 0) continue;
      if (Game.RbWideFlags[o] == 1) {
        Put(X, Y, d, -OX[o], dCB);
        continue;
      }
      // A back off the middle is mirrored at corner depth. For one at X 0 the defender shades to
      // one side, and his depth depends on his slot: against a lone back at (0, -7), a linebacker
      // behind four linemen stands at (-3, -3.4), while a defensive back plays at dLB.
      Y[d] = dCB;
      if (OX[o] != 0) {
        X[d] = -OX[o];
        continue;
      }
      if (o == 1) X[d] = -3;
      else if (o == 2) X[d] = 3;
      if (d <= l + k) {
        Y[d] = l > 3 ? -3.4 : -3.5;
        if (l <= 2) Put(X, Y, d, 0, -1.7);
      } else {
        Y[d] = dLB;
      }
    }
    // 14. A lone defensive back covering no one plays deep in the middle.
    int loneBack = 0, spare = 0;
    // Counts the backs who cover none of offensive slots 1 to 5. Two or more spare men stay where
    // they are; a single one drops three yards and leans one yard toward the offence's strong
    // side, which is negative X here when that is left.
    for (int s = l + k + 1; s <= LineupSlotCount; ++s) {
      bool covers = false;
      for (int o = 1; o <= 5; ++o)
        if (DefenderSlotOf(o) == s) covers = true;
      if (!covers) {
        ++spare;
        loneBack = s;
      }
    }
    if (spare == 1) {
      Y[loneBack] -= 3;
      X[loneBack] = StrongLeft() ? -1 : 1;
    }
  }

  // 15. No one deeper than nine yards past the end line.
  const double limit = Game.YardsToGoal + 9;
  for (int s = 1; s <= LineupSlotCount; ++s)
    if (-Y[s] > limit) Y[s] = -9;

  // 16. The secondary's run support.
  const GameCode& support = Game.RunSupport;
  if (support == "OUT" || support == "IN") {
    const double way = support == "OUT" ? 1 : -1;
    for (int s = 4; s <= LineupSlotCount; ++s) {
      if (!OneOf(DefenseLabel(s), {"S", "CB", "DB"})) continue;
      const double a = std::fabs(X[s]);
      // More than five yards from the middle moves a man three yards, more than one moves him one,
      // and closer men stay. With "IN" nobody crosses the middle this way: 6 becomes 3.
      const double step = a > 5 ? 3 : a > 1 ? 1 : 0;
      X[s] += way * step * Sign(X[s]);
    }
  }

  // 17. Defenders stay inside the numbers.
  for (int s = 1; s <= LineupSlotCount; ++s) X[s] = std::clamp(X[s], -14.0, 14.0);
}

void DefensePunt(SnapAlignment& f) {
  Cells& X = f.DefenseX;
  Cells& Y = f.DefenseY;
  for (int s = 1; s <= LineupSlotCount; ++s) Y[s] = 0;
  const int side = Game.OffenseSide;
  const int punter = snap::ValidSide(side) ? League.Punter[side] : 0;
  const PlayerSeasonStats& line = snap::RealLine(side, punter);
  // The punter's average sets the returner's depth. The 0.1 avoids a division by zero and barely
  // changes a real average: 1760 yards on 40 punts give 43.9. No punts give 0, which the clamp
  // raises to 30.
  const double A = std::clamp(line.PuntYards / (line.Punts + 0.1), 30.0, 50.0);
  const int spot = Game.YardsToGoal;
  // With less than 45 yards to the goal the returner waits on his own 10 instead: at 40 yards to
  // go he stands 30 deep.
  Put(X, Y, 1, 0, spot < 45 ? 10 - spot : -A);
  X[2] = -17;
  X[4] = 17;
  for (int s : {3, 5, 6, 7, 8, 9, 10, 11}) X[s] = 3.0 * s - 23;
  const bool safety = Game.SafetyScored == "Y";
  // After a safety, slots 2 to 11 form a row fourteen yards back with slot 1 alone behind them.
  // This is tested first, so the plan's two deep returners do not apply then.
  if (safety) {
    for (int s = 2; s <= LineupSlotCount; ++s) Put(X, Y, s, 3.5 * (s - 6), -14);
    X[1] = 0;
  } else if (PlanOf(Game.DefenseSide).DeepPuntReturners == 2) {
    Put(X, Y, 1, 5, -A);
    Put(X, Y, 2, -5, -A);
  }
}

void DefenseKick(SnapAlignment& f) {
  Cells& X = f.DefenseX;
  Cells& Y = f.DefenseY;
  static const double depth[12] = {0, 0, -1, -2, -3, -4, 0, -4, -3, -2, -1, 0};
  // The defence is the kicking side here. Slots run from X -15 to 15, and slot 6's place in the
  // row is overwritten below with his run-up spot.
  for (int s = 1; s <= LineupSlotCount; ++s) Put(X, Y, s, 3.0 * s - 18, depth[s]);
  if (SideSeasonYear(Game.DefenseSide) <= 1975) Put(X, Y, 6, 0, -7);
  else Put(X, Y, 6, 3, -8);
  if (LeagueRules.UseKickoffSetupZones != 0)
    for (int s = 1; s <= LineupSlotCount; ++s)
      if (s != 6) Y[s] = 35;
}

void DefensePlaceKick(SnapAlignment& f) {
  Cells& X = f.DefenseX;
  Cells& Y = f.DefenseY;
  for (int s = 1; s <= 7; ++s) Put(X, Y, s, 3.0 * s - 12, 0);
  Put(X, Y, 8, 12, -3);
  Put(X, Y, 9, -12, -3);
  Put(X, Y, 10, 7, -8);
  Put(X, Y, 11, -7, -8);
}

}  // namespace

// The states are compared as views of known length: the field asks this of the play-box
// state several times a snap, and most states differ from a listed one in length already.
AlignmentGroup OffenseAlignmentGroup(std::string_view state) {
  // States must match exactly; one that is not listed falls through to the scrimmage layout.
  if (state == "FIELDGOALRETURN"sv || state == "EXTRAPOINT"sv) return AlignmentGroup::PlaceKick;
  if (state == "KICKOFF"sv || state == "KICKRETURN"sv || state == "KICKRETURN-2"sv) return AlignmentGroup::Kick;
  if (state == "PUNT"sv || state == "PUNTRETURN"sv || state == "PUNTDEFENSE"sv) return AlignmentGroup::Punt;
  return AlignmentGroup::Scrimmage;
}

// Not the same list as the offence's: "FIELDGOAL" and "FIELDGOALDEFENSE" are place kicks here but
// scrimmage there, so the group of one side cannot stand in for the other's.
AlignmentGroup DefenseAlignmentGroup(std::string_view state) {
  if (state == "KICKOFF"sv || state == "KICKRETURN"sv || state == "KICKRETURN-2"sv) return AlignmentGroup::Kick;
  if (state == "PUNT"sv || state == "PUNTRETURN"sv || state == "PUNTDEFENSE"sv) return AlignmentGroup::Punt;
  if (state == "EXTRAPOINT"sv || state == "FIELDGOAL"sv || state == "FIELDGOALRETURN"sv ||
      state == "FIELDGOALDEFENSE"sv)
    return AlignmentGroup::PlaceKick;
  return AlignmentGroup::Scrimmage;
}

SnapView SettledSnapView() {
  SnapView v;
  // The plan pointers are null for a side that is not valid. Each use below is guarded by the
  // matching flag, and the formation number is then taken from the game state unchanged.
  const int off = Game.OffenseSide, def = Game.DefenseSide;
  const bool offenseValid = snap::ValidSide(off), defenseValid = snap::ValidSide(def);
  // Each side's plan is looked up once; nothing here changes which plan a side plays.
  const TeamGamePlan* offensePlan = offenseValid ? &SideGamePlan(off) : nullptr;
  const TeamGamePlan* defensePlan = defenseValid ? &SideGamePlan(def) : nullptr;
  v.OffenseTable = offenseValid ? OffensePersonnelOf(*offensePlan, Game.OffenseFormation) : Game.OffenseFormation;
  v.DefenseTable = defenseValid ? DefensePersonnelOf(*defensePlan, Game.DefenseFormation) : Game.DefenseFormation;
  // A defence with no formation of the tables is pictured in its plan's base formation.
  if ((v.DefenseTable < 1 || v.DefenseTable > FormationTableCount) && defenseValid)
    v.DefenseTable = defensePlan->BaseDefenseFormation;
  std::string_view shotgun = Game.ShotgunFormation.view();
  v.PistolFormation = Game.PistolFormation;
  v.BackfieldSet = Game.BackfieldSet;
  // A "PUSH" clears shotgun, pistol and backfield set, but this comes before the full-house
  // choice. With three backs the plan can still set 17, 18 or 19 again, and 17 or 19 also bring
  // the shotgun back.
  if (Game.OffensePlayCall == "PUSH"sv) {
    shotgun = "N"sv;
    v.PistolFormation = 0;
    v.BackfieldSet = 0;
  }
  // The hash is settled as a view of the game's and stored once.
  std::string_view hash = Game.BallHash.view();
  // Without hash marks the ball counts as in the middle. Otherwise rules years after 1931 shorten
  // "L+" to "L", which switches off the steps that look for '+'. Kickoff-type and pre-game states
  // are set to the middle as well.
  if (LeagueRules.Hashmarks == 0) {
    hash = "M"sv;
  } else {
    if (LeagueRules.RulesYear > 1931 && hash.size() > 1) hash = hash.substr(0, 1);
    if (CodeIsOneOf(Game.PlayboxState.view(), {"KICKRETURN"sv, "KICK"sv, "KICKRETURN-2"sv, "EXTRAPOINT"sv, "KICKOFF"sv,
                                           "GAMESTART-1"sv, "GAMESTART-2"sv, "COINTOSS"sv}))
      hash = "M"sv;
  }
  if (hash.empty()) hash = "M"sv;
  v.BallHash.assign(hash);
  if (Formations.OffenseFormationBacks[TableIndex(v.OffenseTable)] == 3 && offenseValid) {
    switch (offensePlan->FullHouseBackfield) {
      case 1: v.BackfieldSet = 18; break;
      case 2: v.BackfieldSet = 17; break;
      case 3: v.BackfieldSet = 19; break;
      default: break;
    }
  }
  if (v.BackfieldSet == 17 || v.BackfieldSet == 19) {
    // These two sets need a deep snap, so they override the called shotgun and pistol. The test
    // must come after the full-house switch, which can choose them.
    shotgun = "Y"sv;
    v.PistolFormation = 0;
  }
  v.ShotgunFormation.assign(shotgun);
  return v;
}

void AlignOffense(SnapAlignment& frame) {
  // The label and formation helpers read View, so it has to be refreshed before a layout runs. It
  // is one shared variable, so two alignments must not run at the same time.
  View = SettledSnapView();
  switch (OffenseAlignmentGroup(Game.PlayboxState)) {
    case AlignmentGroup::Scrimmage: return OffenseScrimmage(frame);
    case AlignmentGroup::Punt: return OffensePunt(frame);
    case AlignmentGroup::Kick: return OffenseKick(frame);
    case AlignmentGroup::PlaceKick: return OffensePlaceKick(frame);
  }
}

void AlignDefense(SnapAlignment& frame) {
  View = SettledSnapView();
  switch (DefenseAlignmentGroup(Game.PlayboxState)) {
    case AlignmentGroup::Scrimmage: return DefenseScrimmage(frame);
    case AlignmentGroup::Punt: return DefensePunt(frame);
    case AlignmentGroup::Kick: return DefenseKick(frame);
    case AlignmentGroup::PlaceKick: return DefensePlaceKick(frame);
  }
}

SnapAlignment AlignSnap(const SnapAlignment& previous) {
  // Starting from the old picture matters: a slot whose X or Y is not written by the chosen layout
  // keeps its previous value, as with the X of a lone lineman.
  SnapAlignment frame = previous;
  // The offence goes first because the scrimmage defence reads its X values from this same frame.
  // In the opposite order defenders would line up against the previous snap's receivers.
  AlignOffense(frame);
  AlignDefense(frame);
  return frame;
}

}  // namespace gv
