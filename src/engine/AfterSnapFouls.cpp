/*
 * Decides whether a snap draws a penalty flag, which side it is against and whether a fight breaks
 * out. DecidePlayFlag turns the two teams' rates into odds and rolls for the flag;
 * DecideRevealedFoulsAndFlagSide reads those odds to choose the side, so it has to run afterwards.
 * Both may raise or lower the flag, which is the text Game.PenaltyOnPlay. Participation counts and
 * fights use the same Game state but not the odds. Many conditions roll dice and short-circuit, so
 * reordering their tests changes which rolls are made.
 */
#include "engine/AfterSnapFouls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/EngineHooks.h"
#include "engine/SnapHelpers.h"
#include "engine/formulas/SnapCalls.h"
#include "session/GameWindowState.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"

namespace gv {

using namespace snap;

namespace {

int RR(int n) { return RandomRoll(n); }
// The rates are kept as whole numbers: every stored product is rounded, a half to the even
// neighbour.
double Whole(double x) { return static_cast<double>(RoundEven(x)); }

[[gnu::always_inline]] inline bool CallIs(std::string_view call) { return SameCode(Game.OffensePlayCall, call); }
bool Touchdown() { return Game.TouchdownScored == "Y"; }
bool Safety() { return Game.SafetyScored == "Y"; }
bool Overtime() { return Game.GameQuarter >= 5; }
bool FoulsOn() { return LeagueRules.PenaltyLevel != 0; }
bool FlagUp() { return Game.PenaltyOnPlay == "Y"; }
void DropFlag() { Game.PenaltyOnPlay = "N"; }
bool TwoPointTry() { return Game.TryChoice == "TRYTWO"; }
bool PassPlayed() { return Game.PassResult == "C" || Game.PassResult == "X" || Game.PassResult == "I"; }

// An invalid side or slot gives an empty letter, which LetterSign turns into 0, so callers can
// pass empty lineup positions unchecked.
std::string Letter(int side, int p) {
  return ValidSide(side) && ValidRosterSlot(p) ? Trim(League.SlotPlayerIds[side][p].PenaltyLetter) : "";
}
// The sign is multiplied by a position weight: a "T" of weight 4 marked "-" adds 6 to the rate,
// and one marked "+" takes 6 off.
double LetterSign(const std::string& letter) { return letter == "+" ? -1.5 : letter == "-" ? 1.5 : 0; }

int TargetCoveringDefender() {
  return ValidRosterSlot(Game.BallCarrier) ? Game.CoveringDefender[Game.BallCarrier] : 0;
}

// The formation index is clamped to the table, but position is used as passed and has to be a
// valid lineup slot.
std::string OffenseLabel(int position) {
  return Formations.OffenseSlotPositions[position][std::clamp(Game.OffenseFormationTableIndex, 1, FormationTableCount)];
}

// The era adjustment of both rates by the earlier of the two teams' seasons.
int EraAdjustment() {
  const int e = Game.EarlierTeamSeason;
  // The steps below add up: 2004 gives 9, 2005 to 2009 give 8, 2010 to 2013 give 5, and 2014
  // onwards gives 9 again.
  int a = e >= 1970 && e <= 1979 ? -3 : e >= 2004 ? 9 : 0;
  if (e == 2005) a -= 1;
  if (e >= 2006) a -= 1;
  if (e >= 2010) a -= 3;
  if (e >= 2014) a += 4;
  // The limit is rolled anew for each play between 1971 and 1990. Seasons up to 1971 always get
  // the 7, those after 1990 never do, and 1975 gets it on 16 rolls of 20, for a total of 4.
  if (e <= RR(20) + 1970) a += 7;
  return a;
}

bool DraftTeam(int side) { return TrimView(Team(side).TeamType) == "D"; }

double OffenseRate(int a) {
  GameState& g = Game;
  // With a = 1 this is 24.5, kept as 24; with a = 7 it is 33.5, kept as 34.
  double o = Whole(23 + 1.5 * a);
  if (DraftTeam(g.OffenseSide)) {
    // A label not listed below keeps the weight of the slot before it, so moving this declaration
    // into the loop would change the rates.
    double weight = 0;
    for (int k = 1; k <= LineupSlotCount; ++k) {
      const std::string label = OffenseLabel(k);
      if (label == "RB") weight = 0;
      else if (label == "TE" || label == "WR" || label == "QB") weight = 1;
      else if (label == "T") weight = 4;
      else if (label == "G") weight = 3;
      else if (label == "C") weight = 2;
      const int player = OffenseSlotPlayer(k);
      // On a pass the ball carrier weighs more: a "WR" goes from 1 to 6 and an "RB" from 0 to 3.
      const double w = IsPass() && player != 0 && player == g.BallCarrier ? 3 * weight + 3 : weight;
      o = Whole(o + w * LetterSign(Letter(g.OffenseSide, player)));
    }
  }
  return Whole(o * (g.OffenseSide == 1 ? 1.1 : 0.9));
}

}  // namespace

void DecidePlayFlag() {
  GameState& g = Game;
  // Manual entry replaces the dice: a list index above 3 raises the flag, and the first three
  // letters of the entry become the foul's side. The stored odds are left as they were.
  if (ManualEntryOn()) {
    g.PenaltyOnPlay = ManualEntry.FoulListIndex > 3 ? "Y" : "N";
    if (FlagUp()) g.PreSnapFoul = UCase(Left(ManualEntry.FoulListText, 3));
    g.PenaltyYards = 0;
    return;
  }
  const int a = EraAdjustment();
  g.PenaltyEraAdjust = a;
  for (int side = 1; side <= GameSideCount; ++side)
    if (DraftTeam(side)) League.SlotTeam[side].PenaltyFrequency = 3;

  double o = OffenseRate(a);
  // With a = 0 this is 8.5, kept as 8; a pass then makes it 1.8 * 8 + 2 = 16.4, kept as 16.
  double d = Whole(8.5 + 0.5 * a);
  if (IsPass()) {
    o = Whole(o * 1.1);
    d = Whole(1.8 * d + 2);
  }
  // "LONG" and "BOMB" take a second step on top of the common one. From 16 the common step gives
  // 23, then "LONG" makes it 29 and "BOMB" 41.
  if (CallIs("LONG") || CallIs("BOMB") || (CallIs("MEDIUM") && RR(5) == 1)) {
    d = Whole(1.3 * d + 2);
    o = Whole(o * 1.1);
    if (CallIs("LONG")) d = Whole(1.2 * d + 1);
    if (CallIs("BOMB")) d = Whole(1.6 * d + 4);
  }
  const int cover = TargetCoveringDefender();
  if (!DraftTeam(g.DefenseSide)) {
    // A frequency of 3 is neutral, as 6 * 3 - 18 is 0; each step up or down moves the rate by 6.
    d = Whole(d + 6 * DefenseTeam().PenaltyFrequency - 18);
    // A covering defender marked "+" draws fewer flags, one marked "-" more.
    if (IsPass()) {
      const std::string letter = Letter(g.DefenseSide, cover);
      if (letter == "+") d = Whole(d * 0.9);
      if (letter == "-") d = Whole(d * 1.1);
    }
  } else {
    for (int k = 1; k <= LineupSlotCount; ++k) {
      const int player = DefenseSlotPlayer(k);
      const double w = IsPass() && player != 0 && player == cover ? 4 : 2;
      d = Whole(d + w * LetterSign(Letter(g.DefenseSide, player)));
    }
  }
  d = Whole(d * (g.DefenseSide == 1 ? 1.1 : 0.9));
  if (IsPass() && ValidRosterSlot(cover) && ValidRosterSlot(g.BallCarrier)) {
    const int passDefense = League.SlotPlayerRatings[g.DefenseSide][cover].PassDefense;
    const int receiving = League.SlotPlayerRatings[g.OffenseSide][g.BallCarrier].ReceivingRating;
    // The two tests are independent and can add 4 together. A PassDepth of 11 or less never
    // qualifies, and one above 20 always meets the depth part.
    if (RR(10) + 10 < g.PassDepth && RR(8) + 2 >= passDefense && receiving >= RR(7) + 3) d += 2;
    if (RR(10) + 10 < g.PassDepth && RR(2) + 3 >= passDefense && receiving >= RR(5) + 5) d += 2;
  }
  const TeamRecord& offense = OffenseTeam();
  if (Session.PlayoffGame == "Y" ||
      offense.Wins + offense.Losses + offense.Ties >= League.RealSeasonGames[g.OffenseSide]) {
    o = Whole(o * 0.7);
    d = Whole(d * 0.7);
  }
  if (LeagueRules.KickReturnChance > 9 || LeagueRules.OptionByte11 == 1) {
    o = Whole(o * 1.05);
    d = Whole(d * 1.05);
  }
  // Level 10 is neutral, 5 halves both rates and 15 raises them by half. Level 0 makes both 0, so
  // the roll below cannot raise the flag.
  const double level = 1 + 0.1 * (LeagueRules.PenaltyLevel - 10);
  o = Whole(o * level);
  d = Whole(d * level);
  if (g.DefensiveStyle == "AGGRESSIVE") d = Whole(d * 1.5);
  if (g.DefensiveStyle == "CONSERVATIVE") d = Whole(d * 0.5);
  const double total = d + o;
  // DefensePenaltyOdds holds the sum of both rates, not the defense's share. With o = 25 and d =
  // 16 the fields hold 25 and 41, and rolls 1 to 40 of 1000 raise the flag.
  g.OffensePenaltyOdds = o;
  g.DefensePenaltyOdds = total;
  g.PenaltyOnPlay = RR(1000) < total ? "Y" : "N";

  // Situations that keep the flag down (tested only while it is up).
  const auto suppress = [](bool when) {
    if (when) DropFlag();
  };
  if (FlagUp()) suppress(RR(3) == 1 && std::abs(Score(1) - Score(2)) > RR(10) + 15);
  if (FlagUp()) suppress(RR(10) < 8 && (Touchdown() || g.YardsGained > RR(29) + 20));
  // The limits stack: with 35 or more yards to go the flag faces three even chances of being
  // dropped and survives one time in eight.
  for (int toGo : {24, 29, 34})
    if (FlagUp()) suppress(RR(2) == 1 && g.YardsToGo > toGo);
  if (FlagUp()) {
    suppress(CallIs("SPIKE") || CallIs("QBKNEEL") || CallIs("FAKEPASS-HOLDER"));
    suppress(Overtime() && CollegeRules());
    if (Safety()) {
      DropFlag();
      g.OffsettingPenalties = "N";
    }
    suppress(g.YardsToGo == 0 || g.YardsGained == g.YardsToGo || g.YardsToGoal == 0);
  }
  const int q = g.GameQuarter;
  if (FlagUp() && (q == 2 || q == 4 || q == 5 || q == 6)) suppress(g.QuarterSecondsLeft < RR(20) + 30);
  if (FlagUp())
    suppress(g.PlayCanceled == 1 || TwoPointTry() || g.KickResultCode == "BK" || (Overtime() && BothComputerCoaches()) ||
             g.LooseBallOnPlay == 1);
  g.OffsettingPenalties = "N";
  if (FlagUp() && RR(30) == 1 && !Touchdown() && g.PassResult != "I" && g.FumbleResult == "N")
    g.OffsettingPenalties = "Y";
  if (!FlagUp()) {
    g.OffsettingPenalties = "N";
    g.PenaltyYards = 0;
  }
}

void CountPlayParticipation() {
  GameState& g = Game;
  // PreSnapFoul is also where a flag's side is written, so a play whose side is already set there
  // is not counted.
  if (!(IsRun() || IsPass()) || !TrimView(g.KickResultCode).empty() || g.PreSnapFoul != "N") return;
  // The two lineups and the slots' teams are read once: the counts written below change none of
  // them. A player's team is only read, so his record is reached through the const table.
  const int off = g.OffenseSide, def = g.DefenseSide;
  int offense[LineupSlotCount + 1], defense[LineupSlotCount + 1];
  for (int k = 1; k <= LineupSlotCount; ++k) {
    offense[k] = OffenseSlotPlayer(k);
    defense[k] = DefenseSlotPlayer(k);
  }
  const int firstTeam = League.SlotTeamNumber[1], secondTeam = League.SlotTeamNumber[2];
  const auto teamOfSlot = [&](int team) { return team != 0 && (team == firstTeam || team == secondTeam); };
  const auto& ids = std::as_const(League.SlotPlayerIds);
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int o = offense[k];
    if (ValidRosterSlot(o)) {
      PlayerTraits& t = League.SlotPlayerTraits[off][o];
      t.PlaysOnOffense[1] += 1;
      if (teamOfSlot(ids[off][o].TeamNumber)) t.TeamOffensePlays[1] += 1;
    }
    const int d = defense[k];
    if (ValidRosterSlot(d)) {
      PlayerTraits& t = League.SlotPlayerTraits[def][d];
      t.PlaysOnDefense[1] += 1;
      if (teamOfSlot(ids[def][d].TeamNumber)) t.TeamDefensePlays[1] += 1;
      // BlitzFlags is indexed by roster slot, not by lineup position, hence the test inside the
      // slot check.
      if (g.BlitzFlags[d] == 1) {
        g.PlayerBlitzCount[def][d] += 1;
        t.Blitzes[1] += 1;
      }
    }
  }
}

void DecideRevealedFoulsAndFlagSide() {
  GameState& g = Game;
  if (!ManualEntryOn() && FoulsOn() && TrimView(g.PenaltyKindCode).empty()) {
    // A later reveal overwrites an earlier one: when several fouls fit, the facemask wins over the
    // late hit, and that over interference.
    const auto reveal = [&](const char* side, const char* kind) {
      g.PenaltyOnPlay = "Y";
      g.PenaltySideCode = side;
      g.PenaltyKindCode = kind;
    };
    const int q = g.GameQuarter;
    const bool lateInHalf = g.QuarterSecondsLeft < 61 && q != 1 && q != 3;
    const bool throughEndZone = g.PassDepth > g.YardsToGoal;
    if (g.PassResult == "X" && g.PassThrownAway == 1 && !throughEndZone && !lateInHalf) {
      const int qb = OffenseSlotPlayer(6);
      const std::string letter = Letter(g.OffenseSide, qb);
      // The quarterback's letter sets the chance: 1 in 20 for "+", 10 in 20 for "-" and 5 in 20
      // otherwise.
      if (RR(20) <= (letter == "+" ? 1 : letter == "-" ? 10 : 5)) reveal("OFF", "INTENTIONAL GROUNDING");
    }
    if (IsPass() && PassPlayed() && g.TightCoverage == 1 && RR(100) < 36) reveal("DEF", "INTERFERENCE");
    if (IsPass() && g.PasserHit == 1 && g.PasserSlot != 0 && g.PasserSlot == OffenseSlotPlayer(6) && PassPlayed() &&
        !TrimView(g.HurrierName).empty() && RR(3) == 1)
      reveal("DEF", "LATE HIT ON QB");
    if (g.FacemaskLineIndex > 0 && g.FacemaskNotCalled != 1 && (IsRun() || g.PassResult == "C") &&
        g.YardsToGoal - g.YardsGained > 1 && g.FumbleResult == "N" && !Touchdown() && !Safety())
      reveal("DEF", "FACEMASK TACKLE");
  }

  // The second pass of situations that keep the flag down.
  if (FlagUp() && !ManualEntryOn()) {
    // Fouls revealed above face these tests too. DropFlag lowers only the flag, so PenaltyKindCode
    // keeps its text.
    if (g.FacemaskNotCalled == 1) DropFlag();
    if (FlagUp() && RR(3) < 3 && (Touchdown() || g.YardsGained > RR(99))) DropFlag();
    if (FlagUp() && RR(30) == 1 && !Touchdown() && g.PassResult != "I" && g.FumbleResult == "N")
      g.OffsettingPenalties = "Y";
    if ((Overtime() && CollegeRules()) || Safety() || g.YardsToGo == 0 || (g.YardsGained == g.YardsToGo && !Touchdown()) ||
        CallIs("QBKNEEL") || TwoPointTry() || !g.MeasurementResult.empty() || g.PlayerReturnAnnounced == 1 || !FoulsOn())
      DropFlag();
    if (g.KickResultCode == "BK") {
      DropFlag();
      Narration.FlagNarrationLine = 0;
    }
  }

  // The side the flag is against.
  if (FlagUp()) {
    if (!ManualEntryOn()) {
      // With odds of 25 and 41, rolls 1 to 25 go against the offense and 26 to 41 against the
      // defense. A revealed foul can raise the flag while the odds are 0, so the die gets at least
      // one side; its known side then replaces the roll.
      const int r = RR(std::max(1, static_cast<int>(g.DefensePenaltyOdds)));
      g.PreSnapFoul = r <= g.OffensePenaltyOdds ? "OFF" : "DEF";
      if (!TrimView(g.PenaltySideCode).empty()) g.PreSnapFoul = Trim(g.PenaltySideCode);
    }
    if (g.PenaltyAllowed == 0) DropFlag();
  }
  if (!FlagUp()) {
    Narration.FlagNarrationLine = 0;
    g.OffsettingPenalties = "N";
  } else {
    Engine.MarkBigPlayAndFlagLine();
  }
}

void PickFightParticipant() {
  GameState& g = Game;
  g.FightSide = 0;
  g.FightPlayer = 0;
  // The candidate is stored before his letter is tested, so after 100 draws without acceptance the
  // last one stands. FightPlayer stays 0 only if no draw found a valid player.
  for (int draw = 1; draw <= 100; ++draw) {
    g.PenaltyKindCode.clear();
    const bool offense = RR(4) == 1;
    int player;
    if (offense) {
      // Gives positions 7 to 11, or 1 to 5 one time in six; position 6, read as the quarterback
      // elsewhere, is never drawn.
      int position = RR(5) + 6;
      if (RR(6) == 1) position = RR(5);
      player = OffenseSlotPlayer(position);
    } else {
      player = DefenseSlotPlayer(RR(11));
    }
    // An empty lineup position never fights.
    if (!ValidRosterSlot(player)) continue;
    const int side = offense ? g.OffenseSide : g.DefenseSide;
    g.FightSide = side;
    g.FightPlayer = player;
    const std::string letter = Letter(side, player);
    // A "+" player is accepted on one roll in 1000, an unmarked one on half of them, and one with
    // another letter at once.
    if (letter == "+") {
      if (RR(1000) == 1000) return;
    } else if (!letter.empty()) {
      return;
    } else if (RR(1000) > 500) {
      return;
    }
  }
}

void RollPlayFight() {
  GameState& g = Game;
  // Cleared ahead of the early returns, so that no fight from a former play remains.
  g.ReviewingPastPlay = "N";
  g.FightFoulOnPlay = 0;
  g.FightSide = 0;
  g.FightPlayer = 0;
  if (LeagueRules.Ejections == 0 || g.QuarterSecondsLeft <= 90 || g.CurrentDown >= 4 || g.YardsGained >= g.YardsToGo ||
      g.InjuryOnPlay == "Y" || g.PlayerReturnAnnounced == 1 || Safety() || Touchdown() || !(IsRun() || IsPass()) ||
      g.FumbleResult != "N" || g.PassResult == "I" || Overtime() || ManualEntryOn())
    return;
  // The quarter roll follows only a 1 in 1000 hit: the first quarter passes it one time in four,
  // the fourth always.
  if (!(RR(1000) == 1 && g.GameQuarter >= RR(4))) return;
  PickFightParticipant();
  if (g.FightPlayer == 0) return;
  g.FightFoulOnPlay = 1;
  Engine.RollFightEjections();
}

}  // namespace gv
