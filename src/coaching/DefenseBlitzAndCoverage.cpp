// The computer's blitzer choice, the count of defenders free for double coverage, the
// zone-back count of the defence panel, the headless coverage match-ups and the defence's
// timeout decision.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "coaching/DefenseCoach.h"
#include "coaching/DefenseCoachHelpers.h"
#include "coaching/MadeCode.h"
#include "league/LeagueRules.h"
#include "platform/Numbers.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

using namespace dc;

namespace {

int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

// Compares a defender's share of blitzes with a limit that grows with his pass rush. A rush of 8
// gives a minimum of 4 blitzes and a limit of 35 percent: 4 in 10 plays is over-used, 4 in 12 is
// not.
bool OverUsed(int p) {
  const int side = Def();
  const int rush = Ratings(side, p).PassRush;
  const int m = Clamp(rush / 2, 3, 5);
  const int x = Clamp(rush * 3 + 20, 20, 35);
  const int blitzes = snap::ValidSide(side) && ValidSlot(p) ? League.SlotPlayerTraits[side][p].Blitzes[1] : 0;
  // Most defenders have blitzed too few times to be over-used: their rate is not worked out.
  if (blitzes < m) return false;
  // The team's defensive plays this game: the plays the other side ran.
  const int teamPlays = snap::ValidSide(Off()) ? Game.SidePlayCount[Off()] : 0;
  // Before the other side has run a play the rate is 0, so nobody is over-used.
  const double rate = teamPlays > 0 ? static_cast<double>(blitzes) / teamPlays : 0;
  return blitzes >= m && rate * 100 > x;
}

// The defence's player in each lineup slot of its formation (0 for an empty slot, and for
// every slot of a side or formation outside the tables), as DefensePlayer reads them.
OneBased<int, LineupSlotCount> DefenseSlotPlayers() {
  OneBased<int, LineupSlotCount> players{};
  const int side = Def(), f = Game.DefenseFormation;
  // The side and formation are checked once here because both index the lineup table.
  if (!snap::ValidSide(side) || f < 1 || f > DefenseFormationCount) return players;
  const auto& lineup = League.DefenseLineups[side][f];
  for (int s = 1; s <= LineupSlotCount; ++s) players[s] = lineup[s];
  return players;
}

}  // namespace

// Works in four steps: a percentage from the situation, a number of blitzers, a weighted draw for
// each, and then a pass that takes some back. BlitzFlags and BlitzerCount carry the result, and
// the later steps adjust both.
void ChooseComputerBlitzers() {
  Game.BlitzDisguiseOption = 0;
  Game.BlitzerCount = 0;
  // Old flags are erased before the early return, so PREVENT and GOALLINE leave nobody blitzing.
  EraseBlitzFlags();
  if (Game.DefensiveCall == "PREVENT" || Game.DefensiveCall == "GOALLINE") return;
  Game.FormationTableIndex = DefenseIndexOf(Game.DefenseFormation);
  const int fi = Game.FormationTableIndex;
  // Slots up to n are linemen; the blitzers are drawn from the slots after them.
  const int n = DefenseLinemenOf(fi);
  const int side = Def();
  const int year = DefenseYear();
  const TeamGamePlan& plan = DefenseGamePlan();
  double P = 25;
  if (year <= 2000) P *= 1.2;
  // The defender of each lineup slot, read once: the choice reads the slots in several passes
  // (one more for each blitzer drawn) and changes no lineup, formation or side.
  const OneBased<int, LineupSlotCount> defender = DefenseSlotPlayers();
  // Over-use scan.
  OneBased<bool, LineupSlotCount> over;
  const bool blowout = Game.BlowoutFlag == "Y";
  for (int s = n + 1; s <= LineupSlotCount; ++s) {
    const int p = defender[s];
    // In a blowout nine slots in ten skip the over-use check and are not marked.
    if (blowout && RandomRoll(10) < 10) continue;
    if (Usage(side, p).LimitAutoBlitzing != 0 && RandomRoll(100) < 100) continue;
    over[s] = ValidSlot(p) && OverUsed(p);
  }
  // Percentage by situation.
  const int down = Game.CurrentDown, togo = Game.YardsToGo;
  // The down sets the roll used below to spot short yardage: 4 to 8 yards on first down, 3 to 7 on
  // second, 2 or 3 later.
  int t, o;
  if (down == 1) {
    if (togo > 10) P *= 1.6;
    t = 5; o = 3;
  } else if (down == 2) {
    if (togo >= RandomRoll(4) + 6) P *= 1.4;
    t = 5; o = 2;
  } else {
    if (togo >= RandomRoll(3) + 2) P *= 1.9;
    t = 2; o = 1;
  }
  // Short yardage halves the percentage: third and 2 is halved every time, third and 3 half the
  // time.
  if (RandomRoll(t) + o >= togo) P *= 0.5;
  // Level 2 leaves the percentage alone and level 0 brings it to zero. Third and 10 after 2000
  // gives 25 * 1.9 = 47.5; level 3 makes 71.25, which the next line cuts to 50.
  P *= Level(plan.Blitz1Option) / 2.0;
  P = std::min(P, 50.0);
  if (RandomRoll(4) == 1 && RandomRoll(100) <= P) Game.BlitzDisguiseOption = 2;
  // Number of blitzers.
  int c = 0;
  const int b2 = Level(plan.Blitz2Option), b3 = Level(plan.Blitz3Option), b4 = Level(plan.Blitz4PlusOption);
  if (RandomRoll(100) <= P) {
    c = 1;
    // A second roll at the same percentage is needed for more than one blitzer: at 50, half the
    // snaps have one and a quarter get this far.
    if (RandomRoll(100) <= P) {
      // The three tests run upward, and a later success replaces an earlier one, so the largest
      // number that passes stands.
      if (b2 >= RandomRoll(7)) c = 2;
      if (b3 >= RandomRoll(14)) c = 3;
      if (b4 >= RandomRoll(30)) c = 4;
    }
    if (down > 2 && togo > 10 && RandomRoll(2) == 1) c = 1;
    if (down * togo > 24 && c > 2 && RandomRoll(2) == 1) c = 1;
    if (togo > 14 && RandomRoll(5) == 1) c = 0;
    if (c == 4 && b4 == 0) c = 3;
    if (c == 3 && b3 == 0) c = 2;
    if (c == 2 && b2 == 0) c = 1;
  }
  // Older seasons get another chance at a blitz on long yardage, such as third and 7, which makes
  // 21.
  if (year < 1982 && c == 0 && togo * down > 20 && RandomRoll(3) == 1) {
    for (int s = 3; s <= LineupSlotCount; ++s) {
      const int p = defender[s];
      const std::string_view l = DefenseLabelView(s, fi);
      if (!ValidSlot(p) || over[s] || l == "DE" || l == "DT" || l == "DL") continue;
      // Counts every defender who passes the rush or sack test, so this path can give more than
      // four blitzers.
      if (Ratings(side, p).PassRush >= RandomRoll(5) + RandomRoll(5) || Real(side, p).Sacks >= RandomRoll(5) + 5) ++c;
    }
  }
  Game.BlitzerCount = c;
  // Choosing the blitzers: c draws, each adding at most one.
  for (int draw = 0; draw < c; ++draw) {
    // The weights are rebuilt for each draw, and a defender already flagged is passed over, so
    // nobody is drawn twice.
    OneBased<double, LineupSlotCount> w;
    for (int s = n + 1; s <= LineupSlotCount; ++s) {
      const int p = defender[s];
      if (!ValidSlot(p) || Game.BlitzFlags[p] != 0) continue;
      // An over-used defender takes part in a draw only one time in ten.
      if (over[s] && RandomRoll(10) != 1) continue;
      double u = 1;
      const PlayerSeasonStats& real = Real(side, p);
      const PlayerSeasonStats& rep = Replay(side, p);
      if (rep.Games >= RandomRoll(3)) {
        // The added 0.1 game prevents a division by zero. A replay sack rate below the real one
        // raises the weight by half, one above it halves the weight.
        const double realRate = real.Sacks / (real.Games + 0.1), repRate = rep.Sacks / (rep.Games + 0.1);
        if (realRate > 0 && repRate > 0) {
          const double q = repRate / realRate;
          if (1 - 0.1 * Rnd() > q) u = 1.5;
          else if (q > 1 + 0.1 * Rnd()) u = 0.5;
        }
      }
      w[s] = Ratings(side, p).PassRush * 20 * u;
      if (IsLinebackerLabel(DefenseLabelView(s, fi))) w[s] += 25;
      else w[s] = (w[s] + 1) * Level(plan.DbBlitzOption) / 2.0;
    }
    if (year <= 1981)
      for (int s = n + 1; s <= LineupSlotCount; ++s) w[s] *= 1.5;
    double total = 0;
    for (int s = n + 1; s <= LineupSlotCount; ++s) total += w[s];
    const int r = RandomRoll(static_cast<int32_t>(RoundEven(total)));
    double running = 0;
    for (int s = n + 1; s <= LineupSlotCount; ++s) {
      // Picks the slot in whose stretch of the running total the roll falls: with weights 145 and
      // 60, a roll of 100 takes the first and 150 the second. A slot of weight zero cannot be
      // reached.
      running += w[s];
      if (running > r) {
        Game.BlitzFlags[defender[s]] = 1;
        break;
      }
    }
  }
  // Taking blitzers back.
  int doubled = 0;
  for (int k = 1; k <= 5; ++k)
    if (Game.DoubledReceivers[k] != 0) ++doubled;
  for (int s = n + 1; s <= LineupSlotCount; ++s) {
    const int p = defender[s];
    if (!ValidSlot(p) || Game.BlitzFlags[p] == 0) continue;
    // The quarterback spy loses his blitz without a roll.
    if (snap::ValidSide(side) && Game.QbSpy[side] == p) {
      Game.BlitzFlags[p] = 0;
      c = std::max(0, c - 1);
      continue;
    }
    // Only a defender who fails both rolls can lose his blitz below; a pass rush of 10 or 15 real
    // sacks is enough to keep it.
    if (!(Ratings(side, p).PassRush < RandomRoll(10) && Real(side, p).Sacks < RandomRoll(15))) continue;
    int lastCovered = 0;
    for (int slot = 1; slot <= 5 && Game.BlitzFlags[p] != 0; ++slot) {
      const int rcv = OffensePlayer(slot);
      if (!ValidSlot(rcv) || Game.CoveringDefender[rcv] != p) continue;
      lastCovered = slot;
      const int rr = Ratings(Off(), rcv).ReceivingRating;
      // Receivers rated 4 or lower never pull their man out of the blitz. From 8 up, the second
      // test can pass and then succeeds eight times in ten.
      if ((rr >= RandomRoll(3) + 4 && RandomRoll(10) < 4) || (rr >= RandomRoll(3) + 7 && RandomRoll(10) < 9)) {
        Game.BlitzFlags[p] = 0;
        c = std::max(0, c - 1);
      }
    }
    // Otherwise a receiver chosen for double coverage would lose his own man to the rush.
    if (Game.BlitzFlags[p] != 0 && lastCovered != 0 && Game.DoubledReceivers[lastCovered] != 0) {
      Game.BlitzFlags[p] = 0;
      c = std::max(0, c - 1);
    }
    if (Game.BlitzFlags[p] != 0) {
      const std::string_view l = DefenseLabelView(s, fi);
      // With two or more doubled receivers a blitz is dropped seven times in ten; with one, only a
      // back can drop out, one time in ten.
      if ((doubled > 1 && RandomRoll(10) < 8) || (doubled > 0 && RandomRoll(10) < 2 && IsBackLabel(l))) {
        Game.BlitzFlags[p] = 0;
        c = std::max(0, c - 1);
      }
    }
  }
  // Publishes the count after the withdrawals; the value stored before the draws is out of date by
  // now.
  Game.BlitzerCount = c;
  if (c == 0) EraseBlitzFlags();
  // Replaces the disguise value 2 that may have been set earlier.
  if (RandomRoll(4) == 1) Game.BlitzDisguiseOption = 1;
  // Once the offence has no audibles left, the disguise and the shown depth are cleared.
  if (snap::ValidSide(Off()) && Game.AudiblesLeft[Off()] == 0) {
    Game.BlitzDisguiseOption = 0;
    Game.ShownCoverageDepth = 0;
  }
  // In a blowout a computer defence gives up its blitz on the first play of a drive, unless the
  // offence is at tempo 1 or in the no-huddle.
  if (Game.DrivePlays == 0 && Game.BlowoutFlag == "Y" && DefenseCoachIsComputer() && Game.OffenseTempo != 1 &&
      Game.NoHuddleOn == "N") {
    Game.BlitzerCount = 0;
    EraseBlitzFlags();
  }
}

void ClassifyDefenderPosition() {
  Game.DoubleCoverBacks = 0;
  Game.DoubleCoverLinebackers = 0;
  // A formation outside 1..16 is replaced by the plan's base formation, or by 1 if that is out of
  // range too, and the players are substituted to match before anyone is counted.
  if (Game.DefenseFormation > 16 || Game.DefenseFormation < 1) {
    const int base = DefenseGamePlan().BaseDefenseFormation;
    Game.DefenseFormation = base >= 1 && base <= 16 ? base : 1;
    if (snap::ValidSide(Def())) League.CurrentTeamSlot = Def();
    SubstituteDefenseForSnap();
  }
  const int f = Game.DefenseFormation;
  const int fi = DefenseIndexOf(f);
  Game.FormationTableIndex = fi;
  // A zone, or a front of more than four linemen past the first formations, frees no one for
  // double coverage whoever is free: the defenders are not counted then.
  if ((DefenseLinemenOf(f) > 4 && f > 3) || Game.CoverageType == "ZONE") return;
  // The men covering the offence's players of slots 1 to 5, read once for all the defenders
  // checked against them, as a set of roster slots: bit p of the two words is roster slot p.
  // Only a roster slot can be a defender found covering, so a coverer outside 1..100 (0 for
  // an empty slot) is left out.
  static_assert(RosterSize < 128);
  uint64_t covering[2] = {0, 0};
  for (int slot = 1; slot <= 5; ++slot) {
    const int rcv = OffensePlayer(slot);
    if (!ValidSlot(rcv)) continue;
    const int c = Game.CoveringDefender[rcv];
    // Defender 70 goes into word 1 as bit 6.
    if (ValidSlot(c)) covering[c >> 6] |= uint64_t{1} << (c & 63);
  }
  const bool safetySupports = Game.RunSupportOn == 1;
  const OneBased<int, LineupSlotCount> defender = DefenseSlotPlayers();
  for (int s = DefenseLinemenOf(f) + 1; s <= LineupSlotCount; ++s) {
    const int p = defender[s];
    if (ValidSlot(p) && (Game.BlitzFlags[p] != 0 || ((covering[p >> 6] >> (p & 63)) & 1) != 0)) continue;
    // A safety called up for run support is not free to double a receiver.
    if (s == Game.FreeSafetyFormationSlot && safetySupports) continue;
    const std::string_view l = DefenseLabelView(s, fi);
    if (IsBackLabel(l)) ++Game.DoubleCoverBacks;
    else if (IsLinebackerLabel(l)) ++Game.DoubleCoverLinebackers;
  }
  // Backs are preferred: three free backs count as two, and two backs leave no linebackers
  // counted.
  if (Game.DoubleCoverBacks > 2) Game.DoubleCoverBacks = 2;
  if (Game.DoubleCoverLinebackers + Game.DoubleCoverBacks > 2) --Game.DoubleCoverLinebackers;
  if (Game.DoubleCoverBacks == 2) Game.DoubleCoverLinebackers = 0;
}

void SetManZoneDbCount() {
  Game.FormationTableIndex = DefenseIndexOf(Game.DefenseFormation);
  Game.OffenseFormationTableIndex = OffenseIndexOf(Game.OffenseFormation);
  const int fi = Game.FormationTableIndex;
  // Backs beyond those needed for the receivers and the blitz. Five backs against three receivers
  // with none blitzing leave 2; a fifth lineman lowers that to 1 and a sixth to 0.
  int limit = DefenseBacksOf(fi) - OffenseReceiversOf(Game.OffenseFormationTableIndex) - Game.BlitzingBackCount;
  const int linemen = DefenseLinemenOf(fi);
  if (linemen == 5) limit -= 1;
  if (linemen == 6) limit -= 2;
  if (linemen == 4 && limit > 2) limit = 2;
  Game.CoverDeepDbLimit = limit;
  // The choice indexes the four labels below, so it is held to 0..3.
  Game.CoverDeepChoice = std::clamp(Game.CoverDeepChoice, 0, 3);
  auto& labels = Game.CoverDeepLabels;
  if (Game.CoverageType != "MAN") {
    Game.ZoneBackCaption = "Zone DB(NA)";
    Game.ZoneBackTooltip = "  Not available when playing zone.  ";
    Game.CoverDeepChoice = 0;
    labels[0] = {true, false, "0"};
    for (int k = 1; k <= 3; ++k) labels[k].Shown = false, labels[k].On = false;
    return;
  }
  Game.ZoneBackShown = true;
  Game.ZoneBackCaption = "Zone DBs";
  Game.ZoneBackTooltip = "  Select the number of defensive backs to assign in man coverage.  ";
  for (int k = 0; k <= 3; ++k) {
    labels[k].Shown = limit >= k;
    labels[k].On = false;
  }
  // The limit can be negative, which would hide every label; the choice of 0 stays on offer
  // regardless.
  labels[0].Shown = true;
  labels[0].Caption = "0";
  labels[Game.CoverDeepChoice].On = true;
}

void DecideComputerDefenseTimeout() {
  if (Game.CpuCallRequested == 1) return;
  const int side = Def();
  if (!snap::ValidSide(side) || !snap::ValidSide(Off())) return;
  // The tempo indexes the run-off table, so it is held to the table's range.
  const int tempo = std::clamp(Game.OffenseTempo, 0, LastTempo);
  // With the clock running, the time is what would be left after the longest run-off: 200 seconds
  // less 35 is 165, already inside the 180-second test below.
  const double t = Game.ClockStopped != "Y" ? Game.QuarterSecondsLeft - Game.PreSnapRunoffMax[tempo]
                                            : Game.QuarterSecondsLeft;
  const int m = OffensePoints() - DefensePoints();
  const int P = LeagueRules.TwoPointConversion != 0 ? 1 : 0;
  const int T = Game.TimeoutsLeft[side];
  // A reference, so the rules below change the side's stored wish. When none of them applies, the
  // value from before this call stands.
  GameCode& W = Game.TimeoutWanted[side];
  Game.DefenseTimeoutWanted = MadeCode<"N">;
  // Held to the range of a 16-bit integer before the narrowing cast.
  Game.ScoreMargin = static_cast<int16_t>(std::clamp(m, -32768, 32767));
  const int down = Game.CurrentDown, togo = Game.YardsToGo, goal = Game.YardsToGoal;
  if (Game.GameQuarter == 2) {
    // Late in the second quarter the defence wants the clock stopped when the offence faces third
    // or fourth and long in its own half.
    if (t > 10 && t < 180 && down >= 3 && togo > 4 && goal > 50 && T > 0) W = "Y";
    if (t < 30 && goal > 50 && down == 4 && togo > 2 && T > 0) W = "Y";
  } else if (Game.GameQuarter == 4 && m >= 1 && m <= 14 + 2 * P) {
    // The defence does not spend a timeout when the offence already wants one.
    const bool offenseWants = Game.TimeoutWanted[Off()] == "Y";
    if (Game.GameSecondsLeft < 90 && !offenseWants && T > 0) W = "Y";
    // The earlier window, under 120 seconds, needs two timeouts, so that one is left for the last
    // 90.
    if (Game.GameSecondsLeft < 120 && !offenseWants && T > 1) W = "Y";
  }
  if (Game.GameQuarter > 3 && m < 0) W = "N";
  // Too far behind to save time: more than 16 points, or 18 with the two-point conversion.
  if (m > 16 + 2 * P) W = "N";
  // Comes after the margin rule and can turn its "N" back to "Y". The closer the offence is to its
  // own goal line, the less yardage is needed; from 90 yards out any third down will do.
  if (Game.GameQuarter == 2 && Game.QuarterSecondsLeft < 120 && !(m <= -15)) {
    if ((goal >= 70 && down > 2 && togo > 9) || (goal > 74 && down > 1 && togo > 14) ||
        (goal >= 80 && down > 2 && togo > 6) || (goal >= 80 && down > 1 && togo > 8) || (goal >= 90 && down > 2) ||
        (goal >= 90 && down > 1 && togo > 4))
      W = "Y";
  }
  // Placed after all the other rules so that an injury timeout overrides every "Y" above.
  if (Game.InjuryTimeout == 1) W = "N";
  Game.DefenseTimeoutWanted = W;
}

}  // namespace gv
