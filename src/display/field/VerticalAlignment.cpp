/*
 * Turns plain input values into a lateral and a depth row for each lineup slot, without touching
 * the window or the game state. Both functions reset their half of the shared VerticalAlignment
 * and then run a chain of steps in which a later step overwrites or shifts what an earlier one
 * set, so the order of the steps is part of the rules. The defence copies some laterals from the
 * offence's half, so VerticalAlignOffense has to fill the same object first. Cells that no step
 * touches stay at -99.
 */
#include "display/field/VerticalAlignment.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

int RoundRow(double x) { return static_cast<int>(RoundEven(x)); }

// Away from the lane by `step`; a lateral of 0 moves to +step.
double FurtherOut(double lateral, double step) { return lateral < 0 ? lateral - step : lateral + step; }

bool ValidSlot(int s) { return s >= 1 && s <= 11; }

}  // namespace

// Filling is needed because the zeroes of the member initialisers would be real places: lateral 0
// is the ball's lane and row 0 the ball's own row.
VerticalAlignment::VerticalAlignment() {
  ResetOffense();
  ResetDefense();
}

void VerticalAlignment::ResetOffense() {
  VerticalOffenseLateral.fill(VerticalUnset);
  VerticalOffenseRow.fill(VerticalUnset);
}

void VerticalAlignment::ResetDefense() {
  VerticalDefenseLateral.fill(VerticalUnset);
  VerticalDefenseRow.fill(VerticalUnset);
}

// Slot layout the steps rely on: backs from 1, receivers right after them, tight ends up to 5, the
// quarterback in 6 and the line in 7 to 11 with the centre in 9.
void VerticalAlignOffense(const VerticalOffenseInput& in, VerticalAlignment& a) {
  a.ResetOffense();
  auto& lat = a.VerticalOffenseLateral;
  auto& row = a.VerticalOffenseRow;
  // The clamps keep each count within the five skill slots, but the sum may still pass 5; the
  // setSkill helpers drop such writes.
  const int nB = std::clamp(in.Backs, 0, 5), nR = std::clamp(in.Receivers, 0, 5), nT = std::clamp(in.TightEnds, 0, 5);
  const int ytg = in.YardsToGoal;
  const bool shotgun = in.ShotgunFormation == "Y";
  const bool strongLeft = in.StrongSide == "L";
  const int r1 = nB + 1;
  // Receiver and tight-end places never reach past the five skill slots.
  auto setSkill = [&](int s, double l, int r) {
    if (s < 1 || s > 5) return;
    lat[s] = l;
    row[s] = r;
  };
  auto setSkillRow = [&](int s, int r) {
    if (s >= 1 && s <= 5) row[s] = r;
  };
  auto setSkillLat = [&](int s, double l) {
    if (s >= 1 && s <= 5) lat[s] = l;
  };

  // A: the line.
  const double line[] = {-2.01, -1.0, 0, 1.0, 2.01};
  const int lineRows[] = {1, 1, 0, 1, 1};
  for (int i = 0; i < 5; ++i) {
    lat[7 + i] = line[i];
    row[7 + i] = lineRows[i];
  }

  // B: the quarterback.
  lat[6] = 0;
  row[6] = 2;
  // Above 94 yards to go the line is near the picture's bottom, and the offence's rows grow that
  // way, so the shotgun depth shrinks from 5 to 3. The pistol test comes after it and wins over
  // both.
  if (shotgun) row[6] = ytg > 94 ? 3 : 5;
  if (in.PistolFormation == 1) row[6] = 3;
  const int q = row[6];

  // C: rows of the backs.
  for (int b = 1; b <= nB; ++b) {
    row[b] = ytg > 96 ? 3 : 5;
    // Rows hang on the quarterback's final row q, so his row must be settled first: in the shotgun
    // with q = 5 the first two backs stand in row 4, beside and just ahead of him.
    if (shotgun) row[b] = b == 3 ? RoundRow(q + 1.5) : q - 1;
    if (in.VideoRunning == 1) {
      if ((in.RbWideFlags[1] == 1 && in.RbWideSlots[1] == b) || (in.RbWideFlags[2] == 1 && in.RbWideSlots[2] == b))
        row[b] = 4;
      for (int t = 1; t <= 3; ++t)
        if (in.RbWideFlags[t] == 1 && in.RbWidePlayers[t] == in.SlotPlayer[b]) {
          lat[b] = -3.0;
          if (nR == 4) row[b] = 6;
        }
      if (in.RbWideFlags[1] == 1 && in.RbWideFlags[2] == 1 && nR == 3 && b != 3) row[nB] = 6;
      if (in.RbWideFlags[3] == 1 && in.RbWideSlots[3] == b) {
        row[b] = 5;
        lat[b] += 1;
      }
    }
  }

  // D: laterals of the backs.
  const bool wide1 = in.RbWideFlags[1] == 1, wide2 = in.RbWideFlags[2] == 1;
  const bool teWide = in.TeWideFlags[1] == 1 || in.TeWideFlags[2] == 1;
  if (nB == 1) {
    lat[1] = shotgun ? -1.5 : 0;
    if (wide1) {
      // More than two receivers or a wide tight end keep the split back at -2.2 instead of -3.2.
      // The test for more than 94 yards to go comes last and puts him at -1.5 in either case.
      lat[1] = (nR > 2 || teWide) ? -2.2 : -3.2;
      row[1] += 1;
    }
    if (ytg > 94) lat[1] = -1.5;
  } else if (nB == 2) {
    lat[1] = -1.0;
    lat[2] = 1.0;
    // Slot 1 starts on the left and his wish goes first: when both prefer the left he keeps -1.0,
    // and when he prefers the right slot 2 goes left whatever he prefers. Shotgun and pistol then
    // replace the preferences with fixed places.
    if (in.PreferredSide[2] == 1 && in.PreferredSide[1] != 1) std::swap(lat[1], lat[2]);
    if (in.PreferredSide[1] == 2) {
      lat[1] = 1.0;
      lat[2] = -1.0;
    }
    if (shotgun || in.PistolFormation == 1) {
      lat[1] = -1.5;
      lat[2] = 1.5;
    }
    if (wide1 && !wide2) {
      lat[1] = nR > 2 ? -2.2 : -3.2;
      row[1] += 1;
    }
    if (wide2 && !wide1) {
      lat[2] = nR > 2 ? -2.2 : -3.2;
      row[2] += 1;
    }
    if (wide1 && wide2) {
      const double w = (nR > 2 || teWide) ? 2.2 : 3.2;
      lat[1] = -w;
      lat[2] = w;
      row[1] += 1;
      row[2] += 1;
    }
    if (in.BackfieldSet == 1) {
      lat[1] = lat[2] = 0;
      // Both backs stack behind the quarterback, slot 2 nearer: with q = 2 the rows are 6 and 4,
      // or 4 and 3 beyond 96 yards to go. Beyond 94 the next test spreads their laterals again but
      // keeps these rows.
      row[1] = q + (ytg > 96 ? 2 : 4);
      row[2] = q + (ytg > 96 ? 1 : 2);
    }
    if (ytg > 94) {
      lat[1] = -1.5;
      lat[2] = 1.5;
    }
  } else if (nB == 3) {
    lat[1] = -1.5;
    lat[2] = 1.5;
    if (in.PreferredSide[2] == 1 && in.PreferredSide[1] != 1) std::swap(lat[1], lat[2]);
    if (in.PreferredSide[1] == 2) {
      lat[1] = 1.5;
      lat[2] = -1.5;
    }
    lat[3] = 0;
    if (shotgun) {
      lat[1] = -1.5;
      lat[2] = 1.5;
    }
    if (in.BackfieldSet == 18) {
      row[3] = RoundRow(q + 1.5);
      row[1] = row[2] = row[3] + 1;
    }
    if (wide1 && !wide2) {
      lat[1] = -3.2;
      // The row is whole, so adding 0.5 always makes a tie and RoundEven's tie rule decides the
      // result; writing += 1 as in the two-back case could give another row.
      row[1] = RoundRow(row[1] + 0.5);
      lat[2] = -1.0;
      lat[3] = 1.0;
    }
    if (wide2 && !wide1) {
      lat[1] = -1.0;
      lat[2] = 3.2;
      row[2] = RoundRow(row[2] + 0.5);
      lat[3] = 1.0;
    }
    if (wide1 && wide2) {
      lat[1] = -3.2;
      lat[2] = 3.2;
      row[1] = RoundRow(row[1] + 0.5);
      row[2] = RoundRow(row[2] + 0.5);
      lat[3] = 0;
    }
    if (in.RbWideFlags[3] == 1) {
      lat[3] = -3.2;
      row[3] = 4;
    }
    if (in.BackfieldSet == 1) {
      lat[1] = 0, lat[2] = -1.0, lat[3] = 1.0;
      row[1] = 7, row[2] = 5, row[3] = 5;
    }
    if (ytg > 94) lat[1] = -1.5, lat[2] = 1.5, lat[3] = 3.0;
  }

  // E: receivers.
  if (nR > 0) {
    for (int s = r1; s < r1 + nR; ++s) setSkillRow(s, 2);
    // Football wants seven men on the line: five linemen, the tight ends and k receivers. No tight
    // end gives k = 2, one gives 1, two or more give 0. The cases below that set rows themselves
    // replace this choice.
    const int k = std::clamp(2 - nT, 0, 2);
    if (k == 1) setSkillRow(strongLeft ? r1 + 1 : r1, 1);
    if (k == 2) setSkillRow(r1, 1), setSkillRow(r1 + 1, 1);
    switch (nR) {
      case 1:
        setSkill(r1, nT == 3 ? -11 : 11, 2);
        break;
      case 2:
        setSkill(r1, -11, 1);
        setSkill(r1 + 1, 11, 1);
        if (nT == 1) setSkillRow(r1 + 1, 2);
        if (nT == 2) setSkillRow(r1, 2), setSkillRow(r1 + 1, 2);
        break;
      case 3:
        // Only the laterals are set, so the two outside men keep the rows chosen through k above.
        setSkillLat(r1, -11);
        setSkillLat(r1 + 1, 11);
        setSkill(r1 + 2, -3.0, ytg > 94 ? 3 : 2);
        break;
      case 4:
        // These slots are written directly, not counted from r1: table 7 has its four receivers in
        // slots 1 to 4, the other tables in 2 to 5.
        if (in.OffenseTable == 7) {
          lat[1] = -11, lat[2] = 11, lat[3] = -2.5, lat[4] = 4.0;
          row[3] = row[4] = 2;
        } else {
          lat[2] = -11, lat[3] = 11, lat[4] = -3.0, lat[5] = 3.5;
          row[4] = row[5] = 2;
        }
        if (ytg > 94) row[3] = row[4] = 3;
        break;
      case 5:
        setSkill(1, -11, 1);
        setSkill(2, 11, 1);
        setSkill(3, -3.0, 2);
        setSkill(4, 3.0, 2);
        row[5] = 3;
        if (ytg > 94) row[3] = row[4] = 3, row[5] = 4;
        break;
      default:
        break;
    }
    // Row 0 is not final: step G, which runs for the same set, moves each slot labelled WR one row
    // deeper, so such a receiver ends in row 1.
    if (in.BackfieldSet == 4) setSkillRow(strongLeft ? r1 : r1 + 1, 0);
    if (in.BackfieldSet == 2 || in.BackfieldSet == 3) {
      // Three receivers share one sideline lateral and differ only by row: 1, 4 and 7. A fourth
      // and fifth go to the opposite side.
      const double side = in.BackfieldSet == 2 ? -11 : 11;
      setSkill(r1, side, 1);
      setSkill(r1 + 1, side, 4);
      setSkill(r1 + 2, side, 7);
      if (nR > 3) setSkill(r1 + 3, -side, 1);
      if (nR > 4) setSkill(r1 + 4, -side, 4);
    }
  }

  // F: tight ends.
  if (nT > 0) {
    if (nT == 1) {
      row[5] = 1;
      lat[5] = strongLeft ? -3.02 : 3.02;
      // The tight end takes the place of the tackle whom step G moves across: with strong side R
      // slot 7 goes to 3.0, leaving -2.0 free for him.
      if (in.BackfieldSet == 4) lat[5] = in.StrongSide == "R" ? -2.0 : 2.0;
    } else if (nT == 2) {
      row[4] = row[5] = 1;
      lat[4] = -3.02, lat[5] = 3.02;
    } else if (nT == 3) {
      row[3] = row[4] = 1;
      lat[3] = 3.02, lat[4] = -3.02;
      row[5] = 2, lat[5] = 4.03;
    }
    for (int s = nB + nR + 1; s <= 5; ++s) {
      bool wide = false;
      for (int t = 1; t <= 3; ++t)
        if (in.TeWideFlags[t] == 1 && in.TeWidePlayers[t] == in.SlotPlayer[s] && in.SlotPlayer[s] != 0) wide = true;
      if (!wide) continue;
      // With more than two receivers or the ball off the middle he moves out only a little, 3.02
      // to 3.22. Otherwise he goes to 3.82 and onto the line.
      if (nR > 2 || in.BallHash != "M") {
        lat[s] = FurtherOut(lat[s], 0.2);
      } else {
        row[s] = 1;
        lat[s] = FurtherOut(lat[s], 0.8);
      }
    }
  }

  auto receiversDeeper = [&] {
    for (int s = 1; s <= 5; ++s)
      if (Trim(in.SlotLabel[s]) == "WR") row[s] += 1;
  };
  // G: the unbalanced line.
  if (in.BackfieldSet == 4) {
    receiversDeeper();
    const double right[] = {3.0, -1.0, 0, 1.0, 2.0}, left[] = {-2.0, -1.0, 0, 1.0, -3.0};
    for (int i = 0; i < 5; ++i) lat[7 + i] = strongLeft ? left[i] : right[i];
  }

  // H: single wing and box.
  if (in.BackfieldSet == 17 || in.BackfieldSet == 19) {
    receiversDeeper();
    const int qr = row[6];
    if (in.BackfieldSet == 17 && !strongLeft) {
      lat[1] = 1.5, row[1] = qr - 1;
      lat[2] = 2.5, row[2] = 3;
      lat[3] = 3.5, row[3] = 3;
      const double l[] = {-1.0, 1.0, 0, 2.0, 3.0};
      for (int i = 0; i < 5; ++i) lat[7 + i] = l[i];
    } else if (in.BackfieldSet == 17) {
      lat[1] = -1.5, row[1] = qr - 1;
      lat[2] = -2.5, row[2] = 3;
      lat[3] = -3.5, row[3] = 3;
      lat[4] = -4.0, row[4] = RoundRow(row[11] + 0.5);
      lat[5] = 2.0, row[5] = row[11];
      const double l[] = {-3.0, -2.0, 0, -1.0, 1.0};
      for (int i = 0; i < 5; ++i) lat[7 + i] = l[i];
    } else {
      // The backs are hung on a guard's place. With the strong side left, slot 8 stands at -1.0 in
      // row 1, so back 1 gets -1.0 and back 2 -2.2, both in row 3, and back 3 stands at -2.2 in
      // the quarterback's row.
      const int anchor = strongLeft ? 8 : 10;
      lat[1] = lat[anchor], row[1] = row[anchor] + 2;
      lat[2] = lat[1] + (strongLeft ? -1.2 : 1.2), row[2] = row[1];
      lat[3] = lat[2], row[3] = qr;
    }
  }

  // I: a direct snap to a skill player; the quarterback steps aside.
  if (ValidSlot(in.DirectSnapSlot)) {
    const int d = in.DirectSnapSlot;
    // The old place is saved before it is overwritten. A back at 1.0 in row 5 with the quarterback
    // in row 2 takes lateral 0 and row 2; the quarterback goes to row 4 and lateral 2. A rounded
    // lateral of 0 stays 0, since FurtherOut would send it to +1.
    const double dl = lat[d];
    const int dr = row[d];
    lat[d] = lat[6];
    row[d] = row[6];
    row[6] = dr - 1;
    const double l = static_cast<double>(RoundEven(dl));
    lat[6] = l == 0 ? 0 : FurtherOut(l, 1);
  }

  // J: formation 12's two wing slots.
  if (in.OffenseTable == 12) {
    row[4] = row[5] = 1;
    lat[4] = -3.4, lat[5] = 3.4;
    if (Trim(in.PlayerPosition[4]) == "WR") row[4] = 2, lat[4] = 11;
    if (Trim(in.PlayerPosition[5]) == "WR") row[5] = 2, lat[5] = -11;
  }

  // K: the kicking units.
  const std::string& st = in.PlayboxState;
  // Slot 1 is the kicker and slot 6 the holder, matching the captions KickCaptions writes. The
  // line keeps the places it already has.
  if (st == "FIELDGOAL" || st == "FIELDGOALRETURN") {
    row[1] = 5, lat[1] = 0;
    row[6] = 3, lat[6] = 1.0;
    row[2] = row[3] = 1, lat[2] = 3.0, lat[3] = -3.0;
    row[4] = row[5] = 2, lat[4] = 4.0, lat[5] = -4.0;
  } else if (st == "KICKOFF" || st == "KICKRETURN") {
    // The table is indexed by slot, so its first two entries are padding and slot 1, the kicker,
    // is placed separately.
    const double l[] = {0, 0, 1.0, 2.0, 3.0, -1.0, -2.0, -3.0, -2.5, 2.5, -3.5, 3.5};
    for (int s = 2; s <= 11; ++s) lat[s] = l[s], row[s] = s <= 7 ? 0 : 1;
    row[1] = 4, lat[1] = 0;
  } else if (st == "PUNT" || st == "PUNTRETURN") {
    row[6] = 2;
    row[1] = 6, lat[1] = 0;
    row[2] = 2, lat[2] = -11;
    lat[3] = 11;
    row[4] = row[5] = 3, lat[4] = 2.0, lat[5] = -2.0;
  }

  // Close to the goal the backfield has no room.
  if (ytg > 95)
    for (int s = 1; s <= 11; ++s) row[s] = std::min(row[s], 5);
}

// Linemen fill the slots from 1, linebackers follow them, and the backs are counted down from 11.
// Steps G to M then adjust single men, and a kick state replaces the whole set.
void VerticalAlignDefense(const VerticalDefenseInput& in, VerticalAlignment& a) {
  a.ResetDefense();
  auto& lat = a.VerticalDefenseLateral;
  auto& row = a.VerticalDefenseRow;
  const auto& olat = a.VerticalOffenseLateral;
  const int nDL = std::clamp(in.Linemen, 0, 11), nLB = std::clamp(in.Linebackers, 0, 11);
  const int nDB = std::clamp(in.DefensiveBacks, 0, 11);
  auto label = [&](int j) { return Trim(in.SlotLabel[j]); };

  // A.
  for (int j = 1; j <= 4; ++j) row[j] = 1;

  // C: linemen.
  switch (nDL) {
    case 2: lat[1] = -1.0, lat[2] = 1.0; break;
    case 3: lat[1] = -1.0, lat[2] = 1.0, lat[3] = 0; break;
    case 4:
      lat[1] = -1.7, lat[2] = 1.7, lat[3] = 0.5, lat[4] = -0.5;
      row[4] = 1;
      break;
    case 5:
      lat[1] = -2.0, lat[2] = 2.0, lat[3] = 0, lat[4] = -1.0, lat[5] = 1.0;
      row[5] = 1;
      // The middle guard stands one row off the line, and step E puts the linebackers in row 4
      // instead of 3 to stay behind him.
      if (in.MiddleGuard) row[3] = 2;
      break;
    case 6: {
      const double l[] = {-3.5, 3.5, 0.5, -0.5, 2.2, -2.2};
      for (int j = 1; j <= 6; ++j) lat[j] = l[j - 1];
      for (int j = 4; j <= 6; ++j) row[j] = 1;
      break;
    }
    case 7: {
      const double l[] = {-3.0, 3.0, 1.0, -1.0, 0, -2.0, 2.0};
      for (int j = 1; j <= 7; ++j) lat[j] = l[j - 1];
      for (int j = 4; j <= 7; ++j) row[j] = 1;
      break;
    }
    default: break;
  }

  // D: run focus.
  for (int j = 1; j <= std::min(nDL, 11); ++j) {
    double& l = lat[j];
    // Plus is screen right, which is the left hand of a defence facing down the screen. OUTSIDE
    // turns a front of -1.7, 1.7, 0.5, -0.5 into -2.2, 2.2, 0.75, -0.75; INSIDE moves only the men
    // beyond 1, to -1.6 and 1.6.
    if (in.DefensiveRunFocus == "LEFT") l += 0.5;
    else if (in.DefensiveRunFocus == "RIGHT") l -= 0.5;
    else if (in.DefensiveRunFocus == "OUTSIDE") {
      if (l < -1) l -= 0.5;
      else if (l < 0) l -= 0.25;
      else if (l > 1) l += 0.5;
      else if (l > 0) l += 0.25;
    } else if (in.DefensiveRunFocus == "INSIDE") {
      if (l < -1) l += 0.1;
      else if (l > 1) l -= 0.1;
    }
  }

  // E: linebackers.
  {
    const int r = nDL == 5 && in.MiddleGuard ? 4 : 3;
    // Indexed by the number of linebackers, then by their order. The table ends at four, which is
    // why the lateral is read only up to that count.
    static const double tables[5][4] = {{}, {0}, {-1.0, 1.0}, {-1.25, 0, 1.25}, {-2.0, 0.7, -0.7, 2.0}};
    for (int i = 0; i < nLB && nDL + 1 + i <= 11; ++i) {
      const int j = nDL + 1 + i;
      row[j] = r;
      if (nLB <= 4) lat[j] = tables[nLB][i];
    }
  }

  // F: defensive backs.
  {
    struct Place { int slot; double lateral; int row; };
    // Indexed by the number of backs, whose slots end at 11: three backs take 9, 10 and 11. The
    // check on nDB below keeps the index inside the table.
    static const std::vector<Place> byCount[8] = {
        {},
        {},
        {{10, 2.0, 6}, {11, -2.0, 6}},
        {{9, 11, 5}, {10, -11, 5}, {11, 0, 7}},
        {{8, 11, 1}, {9, -11, 1}, {10, 1.4, 6}, {11, -1.4, 6}},
        {{7, 11, 1}, {8, -11, 1}, {9, 1.4, 5}, {10, -1.4, 5}, {11, 0, 7}},
        {{6, 11, 1}, {7, -11, 1}, {8, 2.0, 4}, {9, -2.0, 5}, {10, 1.0, 7}, {11, -1.0, 7}},
        {{5, 11, 1}, {6, -11, 1}, {7, 2.0, 4}, {8, -2.0, 5}, {9, 1.0, 6}, {10, -1.0, 7}, {11, 0, 7}},
    };
    if (nDB < 8)
      for (const Place& p : byCount[nDB]) lat[p.slot] = p.lateral, row[p.slot] = p.row;
  }

  // G: a free safety on a corner's slot.
  const int fs = in.FreeSafetyFormationSlot;
  if (ValidSlot(fs) && label(fs) == "CB") row[fs] = 6, lat[fs] = 0;

  const int nB = in.OffenseBacks, nR = in.OffenseReceivers;
  // H: defenders pressing the receivers they cover.
  if (nR > 0)
    for (int r = nB + 1; r <= std::min(nB + nR, 5); ++r) {
      // A 0 means nobody covers him; without the skip it would match a defender slot that is empty
      // and also holds 0.
      if (in.CoveredBy[r] == 0) continue;
      for (int j = 1; j <= std::min(nDL + nLB + 4, 11); ++j)
        if ((label(j) == "DB" || label(j) == "S") && in.SlotPlayer[j] == in.CoveredBy[r]) row[j] -= 1;
    }

  // I: lining up on the covered man.
  if (nR > 0 && nDB >= nR)
    for (int s = std::max(nB + 1, 1); s <= 5; ++s) {
      int j = 0;
      if (in.CoveredBy[s] != 0)
        for (int k = 1; k <= 11; ++k)
          if (in.SlotPlayer[k] == in.CoveredBy[s]) j = k;
      if (j == 0) continue;
      const std::string l = label(j);
      // Linemen never follow a man. Backs take over the lateral of the man they cover, so a corner
      // at 11 whose receiver stands at -11 crosses over, while a linebacker only steps one row
      // back, and only for a tight end.
      if (IsOneOf(l, {"DE", "DL", "DT"})) continue;
      if (!IsOneOf(l, {"ILB", "OLB", "LB"})) lat[j] = olat[s];
      else if (Trim(in.OffenseSlotLabel[s]) == "TE") row[j] += 1;
    }

  // J: wide defenders stacked down each sideline.
  if (nDB > 3) {
    // Several backs may have followed their men to the same sideline, so each side counts its own
    // rows: the first gets 1, the next 3, then 5.
    int left = 1, right = 1;
    for (int j = nDL + nLB + 1; j <= 11; ++j) {
      if (j < 1) continue;
      if (lat[j] <= -3) row[j] = left, left += 2;
      else if (lat[j] >= 3) row[j] = right, right += 2;
    }
  }

  // K: run support of the backs.
  for (int j = 4; j <= 11; ++j) {
    // A man at lateral 0 has no side to move to and is left alone. For the others OUT takes 2.0 to
    // 3.0 and IN takes it to 1.0.
    if (!IsOneOf(label(j), {"S", "CB", "DB"}) || lat[j] == 0) continue;
    if (in.RunSupport == "OUT") lat[j] = FurtherOut(lat[j], 1);
    else if (in.RunSupport == "IN") lat[j] += lat[j] < 0 ? 1 : -1;
  }

  // L: the depth the defence shows.
  std::string depth = in.CoverageDepth;
  // A shown depth of 1 to 3 replaces the called one; other values leave the call in force.
  if (in.ShownCoverageDepth == 1) depth = "TIGHT";
  else if (in.ShownCoverageDepth == 2) depth = "NORMAL";
  else if (in.ShownCoverageDepth == 3) depth = "LOOSE";
  for (int j = std::max(nDL + 1, 1); j <= 11; ++j) {
    if (!IsOneOf(label(j), {"LB", "OLB", "ILB", "DB", "S", "CB"})) continue;
    if (depth == "TIGHT" || depth == "SHORT") row[j] -= 1;
    else if (depth == "DEEP" || depth == "LOOSE") row[j] += 1;
  }

  // M: the free safety comes up in run support.
  if (in.RunSupportOn == 1 && ValidSlot(fs)) row[fs] = 2, lat[fs] = in.StrongSide == "L" ? -2.0 : 2.0;

  // N: the units facing a kick.
  const std::string& st = in.PlayboxState;
  if (IsOneOf(st, {"KICKOFF", "KICKRETURN", "KICKRETURN-2"})) {
    const double l[] = {0, -2.0, -1.0, 0, 1.0, 2.0, -1.5, 0, 1.5, -1.0, 1.0, 0};
    for (int j = 1; j <= 11; ++j) lat[j] = l[j];
    const bool close = in.ScrimmageView;
    for (int j = 1; j <= 5; ++j) row[j] = close ? 1 : 7;
    // Reads row[1], so the loop above must run first: 7 + 2 gives row 9 outside the close-up.
    for (int j = 6; j <= 8; ++j) row[j] = close ? 2 : row[1] + 2;
    row[9] = row[10] = close ? 4 : 15;
    row[11] = close ? 6 : 33;
  } else if (IsOneOf(st, {"PUNT", "PUNTRETURN", "FIELDGOAL", "FIELDGOALRETURN", "FIELDGOALDEFENSE"})) {
    row[1] = row[2] = 2, lat[1] = -11, lat[2] = 11;
    const double l[] = {2.0, 1.0, 0, -1.0, -2.0};
    for (int j = 3; j <= 7; ++j) row[j] = 1, lat[j] = l[j - 3];
    row[8] = row[9] = 5, lat[8] = -2.0, lat[9] = 2.0;
    row[10] = 7, lat[10] = 0;
    row[11] = 18, lat[11] = 0;
    if (in.DeepPuntReturners == 2) row[10] = 18, lat[10] = 1.0, lat[11] = -1.0;
    // Placed after the two-returner rule so that in the close-up slot 10 stands in row 3 even when
    // that rule sent him to 18.
    if (in.ScrimmageView) row[10] = 3;
  }

  // The defence's rows grow towards the goal behind it, so the cap comes after all other steps;
  // even a returner in row 18 ends in row 5.
  if (in.YardsToGoal < 5)
    for (int j = 1; j <= 11; ++j) row[j] = std::min(row[j], 5);
}

}  // namespace gv
