/*
 * Makes the computer coach's kicking-game choices and decides whether the offence is offered an
 * audible. The functions read the score, clock, game plans and player statistics and leave their
 * results in the shared Game state, often with the next play-box state. Most start from a default
 * that later rules overwrite, so the order of the statements is their priority. The dice are
 * rolled inside the conditions, so moving a test also changes which rolls are drawn and in what
 * order.
 */
#include "coaching/KickingCalls.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/GameState.h"
#include "league/CoachFiles.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

namespace {

bool IsSide(int s) { return s >= 1 && s <= SideCount; }
bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }
// The coach kind and the team kind are read as views of the stored texts: the calls only
// compare them.
std::string_view Coach(int s) { return IsSide(s) ? RTrimView(Session.CoachType[s]) : std::string_view(); }
std::string_view TeamKind(int s) { return TrimView(League.SlotTeam[s].TeamType).substr(0, 1); }
int Year(int s) { return League.SlotTeam[s].SeasonYear; }
int Score(int s) { return Game.TeamScore[s]; }
int Quarter() { return Game.GameQuarter; }
int Seconds() { return Game.QuarterSecondsLeft; }
// Serves as a number in the score limits: 3 * t + 21 is 24 points with the two-point try and 21
// without it.
int TwoPt() { return LeagueRules.TwoPointConversion != 0 ? 1 : 0; }

// An invalid side or player, such as an empty lineup slot holding 0, gets a shared line of zeros.
// Callers can therefore read the counts without a check of their own, but they still have to test
// a count before dividing by it.
const PlayerSeasonStats& StatLine(int set, int side, int p) {
  static const PlayerSeasonStats none{};
  if (!IsSide(side) || !ValidPlayer(p)) return none;
  return League.SlotPlayerStats[set][side][p];
}
const PlayerSeasonStats& Real(int side, int p) { return StatLine(RealStatSet, side, p); }
const PlayerSeasonStats& Replay(int side, int p) { return StatLine(ReplayStatSet, side, p); }

// Wins over games played plus one.
double WinShare(int s) {
  // The extra one keeps the divisor above zero before the first game and holds short records down:
  // 3 wins and 1 loss give 3 / 5 = 0.6, and no games give 0. Ties count as games but not as wins.
  const TeamRecord& t = League.SlotTeam[s];
  return static_cast<double>(t.Wins) / (t.Wins + t.Losses + t.Ties + 1);
}
int GamesPlayed(int s) {
  const TeamRecord& t = League.SlotTeam[s];
  return t.Wins + t.Losses + t.Ties;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Audibles
// ---------------------------------------------------------------------------------------

void ComputeAudibleChance() {
  // Builds a percentage from 5 upwards by adding points for what the defence shows, then lets a
  // few rules replace the sum. The result stays in Game.AudibleChance, where the two deciding
  // functions below roll against it.
  const int def = Game.DefenseSide;
  const int defFormation = Game.DefenseFormation;
  // A side or formation out of range leaves its entry at 0 and switches off the lineup and swap
  // checks, which would otherwise index with it.
  const bool defValid = IsSide(def) && defFormation >= 1 && defFormation <= DefenseFormationCount;
  const int defEntry = defValid ? DefensePersonnelOf(SideGamePlan(def), defFormation) : 0;
  const int offEntry = IsSide(Game.OffenseSide) && Game.OffenseFormation >= 1 && Game.OffenseFormation <= OffenseFormationCount
                           ? OffensePersonnelOf(SideGamePlan(Game.OffenseSide), Game.OffenseFormation)
                           : 0;
  auto tableValue = [](const ByFormationEntry<int>& t, int i) { return i >= 0 && i <= FormationTableCount ? t[i] : 0; };
  const int linemen = tableValue(Formations.DefenseFormationLinemen, defEntry);
  const std::string_view depth = TrimView(Game.CoverageDepth);
  const bool shortTight = depth == "SHORT" || depth == "TIGHT";
  const bool deepLoose = depth == "DEEP" || depth == "LOOSE";

  int chance = 5;
  // Field position multiplies the coverage signs. At 25 yards from the goal two limits are passed;
  // SHORT coverage with 12 to go gives two signs, so 5 * 2 * 2 = 20 is added and the chance is 25.
  // Within 10 yards of the goal this part adds nothing.
  if (Game.ShownCoverageDepth != 2) {
    int thresholds = 0;
    for (int t : {10, 20, 30})
      if (Game.YardsToGoal > t) ++thresholds;
    int lines = 0;
    if (shortTight) ++lines;
    if (shortTight && Game.YardsToGo > 10) ++lines;
    if (shortTight && Game.YardsToGo >= 15) ++lines;
    if (deepLoose) ++lines;
    if (deepLoose && Game.YardsToGo <= 3) ++lines;
    chance += 5 * thresholds * lines;
  }
  if (Game.BlitzDisguiseOption == 0 && defValid) {
    // The linemen fill the first slots, so the search for blitzers starts after them. A blitzing
    // linebacker adds 10 and another blitzer, such as a back, adds 15.
    for (int slot = std::max(1, linemen + 1); slot <= LineupSlotCount; ++slot) {
      const int p = League.DefenseLineups[def][defFormation][slot];
      if (!ValidPlayer(p) || Game.BlitzFlags[p] != 1) continue;
      const std::string_view label = TrimView(Formations.DefenseSlotPositions[slot][defEntry]);
      chance += (label == "LB" || label == "OLB") ? 10 : 15;
    }
    if (Game.BlitzerCount > 0 && linemen == 3) chance -= 5;
  }
  const bool called = depth == "TIGHT" || depth == "SHORT" || depth == "LOOSE" || depth == "DEEP";
  // The heaviest single sign. A called depth with a shown value of 2 has skipped the
  // field-position part above, so the base of 5 becomes 70 from this alone.
  if ((called && Game.ShownCoverageDepth == 2) ||
      (!called && (Game.ShownCoverageDepth == 1 || Game.ShownCoverageDepth == 3)))
    chance += 65;
  if (Game.RunSupportOn == 1) chance += 10;
  const int backs = tableValue(Formations.DefenseFormationBacks, defEntry);
  const int receivers = tableValue(Formations.OffenseFormationReceivers, offEntry);
  // The two tests add up: 4 backs against 5 receivers give 10, and 4 against 6 give 20.
  if (backs < receivers) chance += 10;
  if (backs <= receivers - 2) chance += 10;
  if (defValid && Game.DefenseLineSwapFlags[def][defFormation] == 1) chance += 10;
  if (defValid && Game.LinebackerSwapFlags[def][defFormation] == 1) chance += 10;
  if (Game.YardsToGoal > 10 && TrimView(Game.DefensiveCall) == "GOALLINE") chance = 100;
  const std::string_view call = TrimView(Game.OffensePlayCall);
  // From here the order decides. This veto cancels even the 100 of the goal-line rule, disguise
  // option 2 brings the chance back to 100, and DELAY, NO-PLAY and SPIKE end at 0 whatever came
  // before.
  if (Session.ComputerCoachesBothDefenses == "Y" || LeagueRules.Audibles == 0 || Game.OffenseTempo != 0 ||
      call == "QBKNEEL" || Game.NoHuddleOn == "Y")
    chance = 0;
  if (Game.BlitzDisguiseOption == 2) chance = 100;
  chance = std::min(chance, 100);
  if (IsOneOf(call, {"DELAY", "NO-PLAY", "SPIKE"})) chance = 0;
  Game.AudibleChance = chance;
}

namespace {

bool OffenseHasAudibles() { return IsSide(Game.OffenseSide) && Game.AudiblesLeft[Game.OffenseSide] > 0; }
// Has to follow ComputeAudibleChance, which would overwrite the bonus. A vetoed chance of 0 stays
// 0. The sum is not capped again, so 90 becomes 115.
void AddMotionBonus() {
  if (Game.MotionCalled == "Y" && Game.AudibleChance > 0) Game.AudibleChance += 25;
}
bool BackfieldForbidsAudible() { return Game.BackfieldSet > 4 && Game.BackfieldSet != 8; }

}  // namespace

// Collects reasons to grant the audible first and applies the vetoes last, so a veto beats even a
// pending free play. The chance is worked out anew for an "H" offence or with the audible option
// on; otherwise the roll uses the value already in Game.
bool DecideAudibleAfterComputerDefense() {
  Game.AudibleCalled = 0;
  const std::string_view call = TrimView(Game.OffensePlayCall);
  if (call == "SPIKE") Game.AudibleOptionOn = 0;
  if (OffenseHasAudibles() && call != "TIME-OFFENSE") {
    if (Coach(Game.OffenseSide) == "H" || Game.AudibleOptionOn == 1) ComputeAudibleChance();
    AddMotionBonus();
    if (Game.FreePlayPending == 1) Game.AudibleCalled = 1;
    if (RandomRoll(100) <= Game.AudibleChance) Game.AudibleCalled = 1;
    if (Game.AudibleOptionOn == 1) Game.AudibleCalled = 1;
  }
  if (Coach(Game.OffenseSide) == "C" || call == "SPIKE" || BackfieldForbidsAudible() || Game.DirectSnapSlot > 0 ||
      Game.OffenseAudibleOffered == 1)
    Game.AudibleCalled = 0;
  return Game.AudibleCalled == 1;
}

// Called when a person has set the defence. In contrast to the function above it does not reset
// AudibleCalled: a value of 1 set earlier stands and skips the new chance, though the vetoes can
// still clear it. It can also start a free play itself, before fourth down and with penalties in
// use.
bool DecideAudibleAfterHumanDefense() {
  const std::string_view call = TrimView(Game.OffensePlayCall);
  if (Coach(Game.OffenseSide) == "H" && OffenseHasAudibles() && call != "TIME-OFFENSE") {
    if (RandomRoll(150) == 1 && Game.CurrentDown < 4 && LeagueRules.PenaltyLevel != 0) Game.FreePlayPending = 1;
    if (Game.AudibleCalled == 0) {
      ComputeAudibleChance();
      AddMotionBonus();
      if (Game.FreePlayPending == 1) Game.AudibleCalled = 1;
    }
    if (Game.AudibleOptionOn == 1) Game.AudibleCalled = 1;
    if (RandomRoll(100) <= Game.AudibleChance) Game.AudibleCalled = 1;
  }
  // The DEFENSE-AUDIBLE state and the offered flag stop the two sides from answering each other's
  // changes without end.
  if (Coach(Game.OffenseSide) == "C" || IsOneOf(call, {"NO-PLAY", "SPIKE", "QBKNEEL", "DELAY"}) ||
      BackfieldForbidsAudible() || Game.DirectSnapSlot > 0 || Game.PlayboxState == "DEFENSE-AUDIBLE" ||
      Game.OffenseAudibleOffered == 1)
    Game.AudibleCalled = 0;
  return Game.AudibleCalled == 1;
}

// ---------------------------------------------------------------------------------------
// Return set-ups
// ---------------------------------------------------------------------------------------

void ChooseComputerKickReturnSetup() {
  // On a kickoff the receiving side is the offence. An invalid side has an empty coach type and
  // leaves here, before its number is used as an index. Teams of kind "D" keep their returners;
  // for the others the three slots are emptied before the automatic fill, which finds its team
  // through CurrentTeamSlot.
  const int r = Game.OffenseSide;
  if (Coach(r) != "C") return;
  Game.KickReturnLineupChanged = 0;
  if (TeamKind(r) == "D") return;
  Game.KickReturnLineupChanged = 1;
  for (int k = 1; k <= 3; ++k) League.KickReturners[r][k] = 0;
  League.CurrentTeamSlot = r;
  AutofillSpecialTeams();
}

// Here the returning side is the defence, the reverse of a kickoff. The first half decides whether
// the returners are to be replaced, and the lineup is touched only when the flag ends at 1.
void ChooseComputerPuntReturnSetup() {
  const int r = Game.DefenseSide, o = Game.OffenseSide;
  if (Coach(r) != "C" || !IsSide(o)) return;
  Game.PuntReturnLineupChanged = 0;
  const double u = Rnd();
  const int returner = League.PuntReturner1[r];
  const int punter = League.Punter[o];
  // Rests a returner who has used up his real workload: with 20 real returns and u at 0.5 the
  // limit is 20, so the 21st replayed return opens the way. The test on the punter confines this
  // to the time before his first punt of the game.
  if (Replay(r, returner).PuntReturns > (0.8 + 0.4 * u) * Real(r, returner).PuntReturns &&
      StatLine(GameStatSet, o, punter).Punts == 0 && RandomRoll(3) == 1)
    Game.PuntReturnLineupChanged = 1;
  if (Year(r) <= RandomRoll(10) + 1925 && RandomRoll(2) == 1) Game.PuntReturnLineupChanged = 1;
  if (TeamKind(r) != "D") Game.PuntReturnLineupChanged = 1;
  if (Game.PuntReturnLineupChanged != 1) return;
  League.PuntReturner1[r] = 0;
  League.PuntReturner2[r] = 0;
  League.CurrentTeamSlot = r;
  AutofillSpecialTeams();
}

// ---------------------------------------------------------------------------------------
// Kickoffs
// ---------------------------------------------------------------------------------------

void ChooseComputerKickoffCall() {
  // The defence side kicks and the offence side receives, so k is the kicker and r the returning
  // team. The rules below overwrite one another from top to bottom, and the last one that applies
  // sets the call.
  const int k = Game.DefenseSide, r = Game.OffenseSide;
  if (!IsSide(k) || !IsSide(r)) return;
  std::string& call = Game.OffensePlayCall;
  const int a = SideGamePlan(k).OnsideKick;
  const int t = TwoPt();
  const int q = Quarter(), s = Seconds();
  const int d = std::abs(Score(k) - Score(r));
  const bool trails = Score(k) < Score(r), leads = Score(k) > Score(r);
  const int returner = League.KickReturners[r][1];
  const PlayerSeasonStats& ret = Real(r, returner);

  call = "KICKDEEP";
  // A dangerous returner is kicked away from more often. Three touchdowns on 40 returns make
  // 0.075, which falls in the top group, where a roll of 6 or less out of 10 angles the kick. Both
  // counts have to be above zero, which also guards the division.
  if (ret.KickReturnTouchdowns > 0 && ret.KickReturns > 0) {
    const double rate = static_cast<double>(ret.KickReturnTouchdowns) / ret.KickReturns;
    if (rate >= 0.06) {
      if (RandomRoll(10) <= 6) call = "KICKANGLE";
      if (trails && q > 3 && RandomRoll(2) == 1) call = "KICKANGLE";
    } else if (rate >= 0.03) {
      if (RandomRoll(10) <= 4) call = "KICKANGLE";
      if (q == 2 && s < 30 && RandomRoll(2) == 1) call = "KICKDEEP";
    } else {
      if (RandomRoll(10) <= 2) call = "KICKANGLE";
      if (q == 2 && s < 30) call = "KICKDEEP";
    }
  }
  if (q == 2 && s < 10) call = "KICKSQUIB";
  if (q == 4) {
    const int m = Score(k) - Score(r);
    Game.ScoreMargin = static_cast<int16_t>(m);
    // The game plan's onside value widens the window. With a at 2 and the two-point try in use it
    // covers the last 240 seconds when behind by 9 or more; the kick is angled, and goes onside
    // when 32 reaches the roll.
    if (s < 30 * a + 180 && m < -t - 7) {
      call = "KICKANGLE";
      if (16 * a >= RandomRoll(100)) call = "KICKONSIDE";
      if (s < 30) call = "KICKONSIDE";
    }
    if (m < 0 && s < 15 * a + RandomRoll(15 * a + 30) + 90) call = "KICKONSIDE";
    if (m > 0) {
      if (s < 120 && RandomRoll(2) == 1) call = "KICKSQUIB";
      if (s < RandomRoll(10) + 10) call = "KICKSQUIB";
    }
    // A lopsided score late in the game takes the squib or onside kick back. The timeout rules
    // that follow can still bring the onside kick back for a trailing side.
    if (s < RandomRoll(30) + 120 && std::abs(m) > 3 * t + 21) call = "KICKDEEP";
    if (m < 0) {
      const int timeouts = Game.TimeoutsLeft[k];
      // The fewer timeouts are left, the earlier the onside kick comes: the base window is 150
      // seconds with none, 120 with one, 90 with two and 60 regardless of timeouts.
      if (s < RandomRoll(30) + 150 && timeouts == 0) call = "KICKONSIDE";
      if (s < RandomRoll(30) + 120 && timeouts < 2) call = "KICKONSIDE";
      if (s < RandomRoll(30) + 90 && timeouts < 3) call = "KICKONSIDE";
      if (s < RandomRoll(30) + 60) call = "KICKONSIDE";
    }
  }
  if (a >= RandomRoll(2) + 1 && trails && q >= RandomRoll(3) + 1 && (d >= RandomRoll(20) || RandomRoll(3) == 1) &&
      RandomRoll(10) == 1)
    call = "KICKONSIDE";
  if (RandomRoll(6) == 1 && a >= RandomRoll(4)) {
    bool yes = false;
    // A clear underdog may try a surprise. Records of 6-0 for the receivers and 2-4 for the
    // kickers give 0.857 and 0.286; the gap of 0.571 beats the first limit, which stays near 0.5
    // at most. More than four games each are needed, since early records say little.
    if (GamesPlayed(r) > 4 && GamesPlayed(k) > 4) {
      if (RandomRoll(7) >= d && WinShare(r) > WinShare(k) + 0.301 + 0.201 * Rnd()) yes = true;
      if (d < 8 && WinShare(r) > WinShare(k) + 0.401 + 0.201 * Rnd()) yes = true;
    }
    if (q >= RandomRoll(4) && (q > 1 || s < 600) && RandomRoll(7) >= d && trails && (k == 1 || RandomRoll(5) == 1))
      yes = true;
    // Comes after the grants so that a side protecting a late lead does not take the risk.
    if (leads && (q == 4 || (q == 3 && s < 420))) yes = false;
    if (yes) call = "KICKONSIDE";
  }
  Game.KickoffToGoalLine = 0;
  // Concerns a plain deep kick, so it has to wait until the rules above have settled the call. The
  // season year phases it in: a 2010 team passes when the roll of 20 is 10 or less.
  if (call == "KICKDEEP" && Year(k) >= RandomRoll(20) + 2000) {
    if ((RandomRoll(2) == 1 && d < RandomRoll(10) && q >= RandomRoll(3) + 1) ||
        (RandomRoll(3) == 1 && RandomRoll(3) >= q))
      Game.KickoffToGoalLine = 1;
  }
  // With setup zones in use the call worked out above is dropped and the choice is between a deep
  // kick and KICK-10. A returner averaging 8 yards is below the first limit of at least 10, so the
  // short kick is cancelled when the next roll is under 8.
  if (LeagueRules.UseKickoffSetupZones != 0) {
    call = "KICKDEEP";
    bool shortKick = RandomRoll(10) <= 3 || (q == 4 && trails && RandomRoll(10) < 10);
    if (ret.KickReturns > 0) {
      const double avg = static_cast<double>(ret.KickReturnYards) / ret.KickReturns;
      if (10 + 10 * Rnd() > avg && RandomRoll(10) < 8) shortKick = false;
      if (7 + 7 * Rnd() > avg && RandomRoll(10) < 8) shortKick = false;
    }
    const int behind = Score(r) - Score(k);
    if (behind > 10 || (behind > 7 && q == 4 && s < 360)) shortKick = false;
    if (shortKick) call = "KICK-10";
  }
  Game.PlayboxState = "KICKRETURN";
}

// The receiving side's guess at an onside kick. The first rule covers roughly the last two to
// three minutes with the kickers behind by less than 20. The second can apply much earlier in the
// fourth quarter: with 700 seconds left, a roll of 800 out of 900 passes its time test.
void ChooseComputerOnsideWatch() {
  const int k = Game.DefenseSide, r = Game.OffenseSide;
  Game.WatchOnsideKick = "N";
  if (!IsSide(k) || !IsSide(r)) return;
  const bool trails = Score(k) < Score(r);
  const int d = std::abs(Score(k) - Score(r));
  if (Quarter() == 4 && Seconds() < RandomRoll(60) + 120 && trails && d < 20) Game.WatchOnsideKick = "Y";
  if (RandomRoll(3) == 1 && Quarter() == 4 && Seconds() < RandomRoll(900) && trails && d <= RandomRoll(15))
    Game.WatchOnsideKick = "Y";
}

// ---------------------------------------------------------------------------------------
// Punts
// ---------------------------------------------------------------------------------------

namespace {

// Fourth quarter, under three minutes, the punting side ahead by 1 to 8.
bool ProtectLateLead() {
  const int o = Game.OffenseSide, d = Game.DefenseSide;
  const int lead = Score(o) - Score(d);
  return Quarter() == 4 && Seconds() < 180 && lead > 0 && lead < 9;
}

// The fake punt after a computer "PT", or "" for none.
std::string FakePunt() {
  // Works as a series of gates: the punter's ability, reasons for a fake, vetoes, field position
  // and time, and last how often he has already done it. Failing a gate returns an empty text,
  // which the caller takes as a normal punt.
  const int o = Game.OffenseSide, d = Game.DefenseSide;
  const int y = Game.YardsToGoal, toGo = Game.YardsToGo, q = Quarter(), s = Seconds();
  const int punter = League.Punter[o];
  const PlayerSeasonStats& real = Real(o, punter);
  const PlayerSeasonStats& replay = Replay(o, punter);
  if (RandomRoll(2) != 1) return {};
  if (!(GamesPlayed(o) >= RandomRoll(5) || RandomRoll(3) == 1)) return {};
  // The punter needs some real record as a passer or runner. Four runs for 12 yards give 12 / 4.1
  // = 2.93, compared with a random limit of up to 3, so he nearly passes for certain.
  const bool canFake = real.PassCompletions > 0 ||
                       (real.RushAttempts > 0 && real.RushYards / (real.RushAttempts + 0.1) >= 3 * Rnd()) ||
                       (real.PassAttempts > 0 && RandomRoll(4) == 1);
  if (!canFake) return {};
  const int delta = std::abs(Score(o) - Score(d));
  const bool leads = Score(o) > Score(d), trails = Score(o) < Score(d);
  bool fake = false;
  if (GamesPlayed(o) > 3 && GamesPlayed(d) > 3) {
    if (RandomRoll(7) >= delta && WinShare(d) > WinShare(o) + 0.301 + 0.151 * Rnd()) fake = true;
    if (delta < 8 && WinShare(d) > WinShare(o) + 0.351 + 0.151 * Rnd()) fake = true;
    if (RandomRoll(14) >= delta && RandomRoll(5) >= toGo && WinShare(d) > WinShare(o) + 0.301 + 0.151 * Rnd())
      fake = true;
    if (RandomRoll(7) >= delta && RoundEven(WinShare(o) + 0.201 + 0.101 * Rnd()) != 0 &&
        (RandomRoll(5) == 1 || WinShare(d) > 0))
      fake = true;
  }
  if (q >= RandomRoll(4) && (q > 1 || s < 600) && RandomRoll(7) >= delta && trails && (o == 1 || RandomRoll(3) == 1))
    fake = true;
  // From here rules only take the fake away, so they have to follow the reasons above. A side
  // behind by 7 in the third quarter can keep its fake, while one behind by 10 loses it.
  if (leads && q > 1) fake = false;
  if (!trails && q > 2) fake = false;
  if (delta > 13) fake = false;
  if (delta > 7 && q > 2) fake = false;
  if (y < RandomRoll(10) + 30) fake = false;
  if (RandomRoll(10) + 55 < y && RandomRoll(7) + 3 < toGo) fake = false;
  if (!fake) return {};
  // The last gate on spot, clock and distance. At 52 yards from the goal with 5 to go it needs a
  // roll of 18 or less out of 20 and of 2 or more out of 6, besides enough time on the clock.
  if (!(70 - RandomRoll(20) >= y && (s > RandomRoll(90) + 120 || q == 1 || q == 3) &&
        (RandomRoll(6) + 3 >= toGo || (RandomRoll(10) >= toGo && y < RandomRoll(10) + 40 && RandomRoll(3) == 1))))
    return {};
  std::string kind = "FAKERUN";
  // A pass needs real attempts by the punter, and his real runs must be none or already exceeded
  // in the replay. Otherwise the fake stays a run.
  if (real.PassAttempts > 0 && (replay.PassAttempts < real.PassAttempts || RandomRoll(2) == 1) &&
      (real.RushAttempts == 0 || real.RushAttempts < replay.RushAttempts))
    kind = "FAKEPASS";
  const int realTries = kind == "FAKEPASS" ? real.PassAttempts : real.RushAttempts;
  const int replayTries = kind == "FAKEPASS" ? replay.PassAttempts : replay.RushAttempts;
  // Holds the replayed tries close to the real ones. With 2 real passes and 1 replayed the fake
  // goes through; with 2 replayed a roll of 9 or 10 is needed here.
  if (replayTries >= realTries && RandomRoll(10) < 9) return {};
  if (replayTries >= realTries + 1 && RandomRoll(10) < 10) return {};
  if (replayTries >= realTries + RandomRoll(3) && RandomRoll(10) < 10) return {};
  return kind;
}

}  // namespace

// The simple choice, made without the game plan or a fake. At 53 yards from the goal the first
// test needs a roll of 3 or more out of 5 to aim for the sideline; a narrow late lead does so from
// anywhere.
void ChooseComputerPuntCall() {
  const int y = Game.YardsToGoal;
  std::string& call = Game.OffensePlayCall;
  call = "PUNTDEEP";
  if (RandomRoll(5) + 50 >= y) call = "PUNTSIDELINE";
  if (RandomRoll(5) == 1 && RandomRoll(5) + 50 >= y) call = "PUNTSIDELINE";
  if (ProtectLateLead()) call = "PUNTSIDELINE";
  Game.PlayboxState = "PUNTRETURN";
}

// The fuller choice, in which the plan's sideline value p moves the limits. Even with an invalid
// side the state goes on to PUNTRETURN with a deep punt, so the game does not stop here.
void ChooseComputerFakePuntCall() {
  const int o = Game.OffenseSide, d = Game.DefenseSide;
  std::string& call = Game.OffensePlayCall;
  call = "PUNTDEEP";
  if (!IsSide(o) || !IsSide(d)) {
    Game.PlayboxState = "PUNTRETURN";
    return;
  }
  const int y = Game.YardsToGoal;
  const int p = SideGamePlan(o).SidelinePunt;
  // With p at 2 and a roll of 3 the sum is 4 + 3 + 46 = 53, so the sideline is chosen from 53
  // yards or closer.
  if (2 * p + RandomRoll(p + 1) + 46 >= y) call = "PUNTSIDELINE";
  if (12 * p >= RandomRoll(100) && RandomRoll(2 * p + 1) + 47 >= y) call = "PUNTSIDELINE";
  const PlayerSeasonStats& ret = Real(d, League.PuntReturner1[d]);
  if (ret.PuntReturnTouchdowns > 0 && ret.PuntReturns > 0) {
    const double rate = static_cast<double>(ret.PuntReturnTouchdowns) / ret.PuntReturns;
    // The better the returner's touchdown rate, the farther out the punt is kept from him. One
    // touchdown on 25 returns makes 0.04, the middle group, whose limit is 75 less a roll of 20.
    if (rate >= 0.06) {
      if (y < 80 - RandomRoll(20) && 3 * p >= RandomRoll(10)) call = "PUNTSIDELINE";
    } else if (rate >= 0.03) {
      if (y < 75 - RandomRoll(20) && 2 * p >= RandomRoll(10)) call = "PUNTSIDELINE";
    } else {
      if (y < 70 - RandomRoll(20) && p >= RandomRoll(10)) call = "PUNTSIDELINE";
    }
  }
  if (ProtectLateLead()) call = "PUNTSIDELINE";
  const std::string fake = FakePunt();
  // Taken last, so a fake replaces both the deep and the sideline punt, even when a late lead is
  // being protected.
  if (!fake.empty()) call = fake;
  Game.PlayboxState = "PUNTRETURN";
}

// The return is the default, short punts are left to roll, and a block comes last and wins. The
// plan's block value b both lowers the distance limit and raises the odds: at 0 a block needs y
// above 91 and a roll of 10 or less out of 100; at 2 it needs y above 81 to 85 and a roll of 50 or
// less.
void ChooseComputerPuntReturnCall() {
  const int d = Game.DefenseSide;
  const int y = Game.YardsToGoal;
  const int b = IsSide(d) ? SideGamePlan(d).BlockPunts : 0;
  Game.PuntReturnCall = "RETURN";
  if (y < RandomRoll(15) + 35) Game.PuntReturnCall = "LETROLL";
  if (RandomRoll(2 * b + 1) - 5 * b + 90 < y && 20 * b + 10 >= RandomRoll(100)) Game.PuntReturnCall = "BLOCK";
  Game.WatchFakePunt = "N";
}

// ---------------------------------------------------------------------------------------
// Try
// ---------------------------------------------------------------------------------------

void ChooseComputerTryChoice() {
  // Starts from the kick and looks for a reason to go for two. With an invalid side it returns at
  // once with choice 1 and leaves TryChoice as it was.
  const int o = Game.OffenseSide, d = Game.DefenseSide;
  Game.SpecialTeamsChoice = 1;
  if (!IsSide(o) || !IsSide(d)) return;
  const int q = Quarter(), s = Seconds();
  if (LeagueRules.TwoPointConversion != 0) {
    const int m = Score(o) - Score(d);
    Game.ScoreMargin = static_cast<int16_t>(m);
    auto in = [m](std::initializer_list<int> list) {
      for (int v : list)
        if (m == v) return true;
      return false;
    };
    if (q == 3 && m == -2) Game.SpecialTeamsChoice = 2;
    // The fourth quarter has two lists with a gap between them. This one needs more than eight
    // minutes left, the next less than four. Behind by 8 the side goes for two early but not late;
    // behind by 6 it does so late but not early.
    if (q == 4 && s >= RandomRoll(120) + 480) {
      if (in({-2, -4, -5, -8, -10, -11, -13, -14, -15})) Game.SpecialTeamsChoice = 2;
      if (m == -12 && RandomRoll(2) == 1) Game.SpecialTeamsChoice = 2;
    }
    if (q == 4 && s < 240) {
      if (in({-2, -4, -5, -6, -10, -12, -18})) Game.SpecialTeamsChoice = 2;
      if (m == -14 && RandomRoll(3) == 1) Game.SpecialTeamsChoice = 2;
      if (m == -1 && o == 1 && s < RandomRoll(60) + 60 && RandomRoll(3) == 1) Game.SpecialTeamsChoice = 2;
    }
    if (q == 4 && m >= 0) Game.SpecialTeamsChoice = 1;
  }
  // Overtime rules replace the choice made from the score, and they apply even if the league has
  // the two-point try switched off. The third possession forces it, or the second from rules year
  // 2021 on.
  if (q > 4 && (LeagueRules.LeagueType == "C" || LeagueRules.HighSchool != 0)) {
    const int possessions = Game.OvertimePossessionCount[o];
    if (possessions > 2) Game.SpecialTeamsChoice = 2;
    if (LeagueRules.RulesYear >= 2021 && possessions > 1) Game.SpecialTeamsChoice = 2;
  }
  Game.TryChoice = Game.SpecialTeamsChoice == 2 ? "TRYTWO" : "TRYONE";
}

}  // namespace gv
