/*
 * Settles a loose ball from the moment it is out until the play is over: which side gets it, which
 * man, how far he runs and whether that scores. ResolveFumble drives the rest in a fixed order,
 * and the steps pass their results on through the shared Game state rather than through arguments.
 * Recoverer and return must be settled before any text is written, because the narration reads
 * them. The Narrate functions are more than text: some of them also book fumbles, turnovers, a
 * lateral and possession flags. Nearly every rule rolls dice, and a later rule usually overwrites
 * an earlier one, so the order of the statements sets the odds.
 */
#include "engine/formulas/FumbleRecovery.h"
#include "engine/formulas/FormulaSides.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/GameState.h"
#include "engine/PlayLines.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/StandIns.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "stats/TeamStatTables.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// True with a chance of 1 in n. Each call uses up a roll, so in a condition the position of OneIn
// decides whether the dice are thrown at all.
bool OneIn(int32_t n) { return RandomRoll(n) == 1; }
bool RunOrPass() { return Game.PlayCategory == 1 || Game.PlayCategory == 2; }

// Reads a player's statistics and gives an all-zero line for an invalid side or player, so an
// empty lineup slot (player 0) simply counts as a man without records. The set is not checked.
// Code that writes must do its own range check, as BumpStat does.
const PlayerSeasonStats& Line(int set, int side, int player) {
  static const PlayerSeasonStats none{};
  if ((side != 1 && side != 2) || player < 1 || player > RosterSize) return none;
  return League.SlotPlayerStats[set][side][player];
}

const PlayerIdentity& Identity(int side, int player) {
  static const PlayerIdentity none{};
  if ((side != 1 && side != 2) || player < 1 || player > RosterSize) return none;
  return League.SlotPlayerIds[side][player];
}

// Linemen and quarterbacks: slow men with the ball in open field.
bool BigMan(const PlayerIdentity& id) {
  // Either position is enough: a man listed as a lineman on one side of the ball is big even if
  // his other position is not in the list.
  return IsOneOf(TrimView(id.DefensePosition), {"DE", "DT", "DL"}) ||
         IsOneOf(TrimView(id.OffensePosition), {"C", "G", "T", "OL", "C-G", "C-T", "G-T", "C-G-T", "QB"});
}

// The return of a man who picks the ball up in open field.
double OpenFieldReturn(double b, bool scoredBefore, bool bigMan) {
  const GameState& G = Game;
  double R = 50 * Rnd();
  if (OneIn(20)) R = 100 * Rnd();
  if (OneIn(20) && scoredBefore) R = 100 * Rnd();
  if (OneIn(20)) R = 30 + 70 * Rnd();
  if (bigMan) {
    // For a big man the base is a random share of his longest gain b. One time in five the product
    // of two random numbers replaces it, which favours short runs. The two tests after that send
    // him all the way.
    R = Rnd() * b;
    if (OneIn(5)) R = 100 * Rnd() * Rnd();
    if (OneIn(2) && scoredBefore) R = 100;
    if (OneIn(100)) R = 100;
  } else {
    // From here each test may replace the result of the one before, so moving a line changes the
    // odds. A return of 100 stands for going the distance; SettleFumbleReturn cuts it at the goal
    // line.
    R = 100 * Rnd();
    // Short returns are the likeliest to be thrown again. With R at 10, 30 * Rnd() beats it two
    // times in three, so together with OneIn(2) the chance of a new throw is one in three.
    if (OneIn(2) && 30 * Rnd() > R) R = 100 * Rnd();
    if (OneIn(2) && 40 * Rnd() > R) R = Rnd() * b;
    if (OneIn(4) && R < 30) R = 100 * Rnd();
    if (OneIn(3)) R = 100;
    if (OneIn(2)) {
      // The gain must reach the first roll and the second must be a 1. A gain of 2 passes with 2/3
      // * 1/3 = 2/9, and a play without a gain cannot pass.
      const int32_t first = RandomRoll(3);
      if (RandomRoll(3) == 1 && G.YardsGained >= first) R = 100;
    }
    if (OneIn(2) && scoredBefore) R = 100;
    // Applies when the offence started deep in its own end: 85 or more yards to go always meets
    // the distance test, 70 or fewer never does.
    if (G.YardsToGoal > 70 + 15 * Rnd() && OneIn(3)) R = 100;
  }
  // In a runaway game, such as 35 to 3, half of the returns beyond 10 yards are cut to between 1
  // and 10.
  if (R > 10 && std::abs(G.TeamScore[1] - G.TeamScore[2]) > 29 && RandomRoll(10) < 6) R = RandomRoll(10);
  return R;
}

// The cases in which a loose ball is never advanced.
bool ReturnNotAllowed() {
  // One true condition is enough. The caller applies this after all the dice, so a return of 100
  // drawn earlier is wiped out as well.
  const GameState& G = Game;
  return G.PlayCategory > 2 || G.PassResult == "I" ||
         (LeagueRules.LeagueType == "C" && RulesDerived.DefaultSeasonYear < 1970) || G.QuarterSecondsLeft < 30 ||
         G.GameQuarter == 1 || G.GameQuarter == 3 ||
         (G.GameQuarter > 4 && League.SlotTeam[OffSide()].TeamType == "C") ||
         (G.GameQuarter > 4 && LeagueRules.ProPlayoffOvertime > 1) || G.PuntHitReceiver == 1;
}

}  // namespace

// Builds the return in steps that each rescale or replace R, then applies the bans and last of all
// the typed value. It changes nothing in Game; SettleFumbleReturn stores the result and judges the
// score.
int32_t ComputeFumbleReturnYards() {
  const GameState& G = Game;
  const int side = G.FumbleRecovererSide, player = G.FumbleRecovererSlot;
  const PlayerSeasonStats& s1 = Line(RealStatSet, side, player);
  const PlayerSeasonStats& s2 = Line(ReplayStatSet, side, player);
  const PlayerSeasonStats& s3 = Line(GameStatSet, side, player);
  // The season is stored as an offset from 1850, so 120 means 1970.
  const int year = s1.SeasonYearOffset + 1850;
  const int ft1 = s1.FumbleTouchdowns, ft2 = s2.FumbleTouchdowns, ft3 = s3.FumbleTouchdowns;
  const bool defence = G.FumbleResult == "D", offence = G.FumbleResult == "O";

  // 1, 2: his longest gain and his touchdown chance.
  double b = std::max({25, static_cast<int>(s1.RushLong), static_cast<int>(s1.ReceivingLong),
                       static_cast<int>(s1.KickReturnLong), static_cast<int>(s1.PuntReturnLong),
                       static_cast<int>(s1.InterceptionLong)});
  double T = 15.0 * ft1;
  if (ft1 >= ft2) T = 0;
  if (s2.Games >= RandomRoll(15) && ft2 < ft1) T += 15;
  T = std::min(T, 30.0);
  // 3: the game of earlier decades was a scramble.
  if (OneIn(2) && RandomRoll(10) + 1965 >= year) {
    // The test above compares the season with 1966 to 1975. Up to 1966 it always passes, 1975
    // needs a roll of 10, and later seasons never pass; OneIn(2) then halves the chance.
    b *= Rnd() * Rnd() * Rnd();
    T *= Rnd() * Rnd();
  }
  // 4: falls on it, runs in open field, or picks his way.
  const int32_t F = RandomRoll(100);
  // T may be a fraction after the scaling above, so it is rounded before it shifts the limits of
  // the 1 to 100 roll.
  const double Tw = static_cast<double>(RoundEven(T));
  double R;
  // Tw moves both limits down together. At 0, rolls 1 to 25 fall on the ball, 26 to 52 pick their
  // way and 53 to 100 run in open field. At 15 the ranges are 1 to 10, 11 to 37 and 38 to 100. At
  // the cap of 30 nobody just falls on it.
  if (F <= 25 - Tw) {
    R = 0;
  } else if (F > 52 - Tw) {
    R = OpenFieldReturn(b, ft1 > 0, BigMan(Identity(side, player)));
  } else {
    // The careful return is below 6 yards unless a defender or a fumbled pitch stretches it.
    R = 6 * Rnd();
    if (defence && OneIn(10)) {
      R = 20 * Rnd();
      if (OneIn(5)) R = 50 * Rnd();
    }
    if (G.FumbledPitch == "Y" && OneIn(3)) R = 100 * Rnd();
  }
  // 5 .. 12.
  if (G.YardsGained > RandomRoll(20) + 3 && R > 30 + 30 * Rnd() && OneIn(3)) R *= Rnd();
  // A man with one real fumble touchdown passes the second test half the time, one with two or
  // more always does. He then goes the distance whatever was drawn before.
  if (OneIn(3) && ft1 >= RandomRoll(2)) R = 100;
  // Favours a defender whose real touchdowns are still ahead of those he has in the replay and in
  // this game together.
  if (defence && OneIn(5) && ft1 > ft2 + ft3) R = 100;
  if (offence) {
    // An offence recovery rarely gains: three random factors shrink it, nine in ten become 0, and
    // a man without a real rushing attempt gets nothing. This has to follow the steps that set R
    // to 100, or they would undo it.
    R *= Rnd() * Rnd() * Rnd();
    if (RandomRoll(10) < 10) R = 0;
    if (Line(RealStatSet, OffSide(), player).RushAttempts == 0) R = 0;
  }
  // A bad snap that lost no more than a yard is simply covered nine times in ten.
  if (G.OffensePlayCall == "BADSNAP" && RunOrPass() && G.YardsGained > -2 && RandomRoll(10) < 10) R = 0;
  if (OneIn(2) && RandomRoll(10) + 1965 >= year) R *= Rnd() * Rnd();
  // After a pass that was not a sack the return may be shortened twice, the second time mostly on
  // short throws. A depth of 20 or more is never below the roll and escapes that cut.
  if (G.PlayCategory == 2 && G.PassResult != "K") {
    if (RandomRoll(10) <= 7) R *= Rnd();
    if (G.PassDepth < RandomRoll(20) && RandomRoll(10) < 8) R *= Rnd();
  }
  if (R > 30 + 30 * Rnd()) {
    const TeamRecord& team = League.SlotTeam[OffSide()];
    // Long returns are trimmed only early in the offence's season: with 2 decided games seven of
    // the eight rolls qualify, with more than 8 none does. Ties are not counted.
    if (RandomRoll(8) >= team.Wins + team.Losses && RandomRoll(10) < 5) R *= Rnd();
  }
  // 13 .. 15.
  if (ReturnNotAllowed()) R = 0;
  // Comes after the bans on purpose, so a typed return counts even where the rules above would
  // give 0.
  if (ManualEntryOn()) R = Val(ManualEntry.METext[23]);
  // The typed field can hold any number, so the value is limited while it is still wide and only
  // then narrowed to 32 bits.
  return static_cast<int32_t>(std::clamp<long long>(Int(R), -32000, 32000));
}

// Needs FumbleResult and the recoverer already set. Any result other than "O" or "D" stores the
// return without judging a score.
void SettleFumbleReturn() {
  GameState& G = Game;
  long long R = ComputeFumbleReturnYards();
  // An unset mark cancels the run, but the goal line tests below still take place with a return of
  // 0.
  if (G.UnsetFumbleMark == "Y") R = 0;
  const long long ytg = G.YardsToGoal, kickReturn = G.KickReturnYards, kick = G.KickDistance, gain = G.YardsGained;
  if (G.FumbleResult == "O") {
    // n is the distance left to the goal after the return. With 60 to go, a gain of 5 and a return
    // of 10, 45 remain. With 95 to go, a loss of 6 and no return it is 101, which is behind the
    // own goal line and a safety.
    const long long n = ytg + kickReturn - kick - R - gain;
    if (n > 99) G.SafetyScored = "Y";
    if (n < 1) {
      G.TouchdownScored = "Y";
      R = ytg + kickReturn - kick - gain;
    }
  } else if (G.FumbleResult == "D") {
    // Here n is what the defender still has to run to the offence's goal line. With 60 to go, a
    // gain of 5 and a return of 20 on a play without a kick, 5 - 60 - 20 + 100 leaves 25.
    const long long n = kick + kickReturn + gain - ytg - R + 100;
    if (n <= 0) {
      G.TouchdownScored = "Y";
      R = kick + gain - ytg - kickReturn + 101;
    }
  }
  G.FumbleReturnYards = static_cast<int32_t>(R);
  // With "Y" here NarrateAfterTheReturn gives the length of the return even when it is 0.
  G.BlockedKickLooseBall = G.KickResultCode == "BK" || G.FieldGoalResult == "BK" ? "Y" : "N";
}

}  // namespace gv

namespace gv {

namespace {

// On a pass play the result "K" marks a sack, "C" a completion, "I" an interception and "X" an
// incomplete pass.
bool IsSack() { return Game.PlayCategory == 2 && Game.PassResult == "K"; }
bool KickPlay() { return Game.PlayCategory > 2; }
bool Blank(const std::string& text) { return Trim(text).empty(); }

// Returns 0 for an unknown formation or slot. Callers may pass that 0 on, since Line, NameOf,
// Blitzing and BumpStat all accept it as nobody.
int OffensePlayerIn(int slot) {
  const int f = Game.OffenseFormation;
  if (f < 1 || f > OffenseFormationCount || slot < 1 || slot > LineupSlotCount) return 0;
  return League.OffenseLineups[OffSide()][f][slot];
}
int DefensePlayerIn(int slot) {
  const int f = Game.DefenseFormation;
  if (f < 1 || f > DefenseFormationCount || slot < 1 || slot > LineupSlotCount) return 0;
  return League.DefenseLineups[DefSide()][f][slot];
}
// A side that is not the offence is taken as the defence, without a check.
int PlayerIn(int side, int slot) { return side == OffSide() ? OffensePlayerIn(slot) : DefensePlayerIn(slot); }

int RecoveriesOf(int side, int player) { return Line(RealStatSet, side, player).FumblesRecovered; }

// The range test must come first, because it keeps player 0 and other bad numbers from indexing
// the flags.
bool Blitzing(int defender) { return defender >= 1 && defender <= RosterSize && Game.BlitzFlags[defender] == 1; }

int TableCount(const ByFormationEntry<int>& table, int formation) {
  return formation >= 0 && formation <= FormationTableCount ? table[formation] : 0;
}

// The outcome of one attempt to name a recoverer, handed back to the loop in DrawFumbleRecoverer.
struct RecoveryDraw {
  // Stays 0 when the attempt was rejected or the slot was empty; the caller then falls back on
  // lastDrawn.
  int recoverer = 0;
  // The man drawn even if he was rejected, so that the loop still has someone to name when its
  // attempts run out.
  int lastDrawn = 0;
  // Asks for a new attempt with a fresh slot.
  bool restart = false;
};

// Takes a random slot k, moves it to suit the play, then accepts or rejects the man found there.
// It also leaves League.CurrentTeamNumber and Game.FormationTableIndex set for the defence.
RecoveryDraw DrawDefensiveRecoverer(int k) {
  GameState& G = Game;
  RecoveryDraw d;
  const int def = DefSide();
  League.CurrentTeamNumber = League.SlotTeamNumber[def];
  G.FormationTableIndex = PlannedFormation(G.DefenseFormation, def, false);
  const int f = G.FormationTableIndex;
  const int linemen = TableCount(Formations.DefenseFormationLinemen, f);
  const int backers = TableCount(Formations.DefenseFormationLinebackers, f);
  const int backs = TableCount(Formations.DefenseFormationBacks, f);
  const int YG = G.YardsGained;
  if (RunOrPass()) {
    // The longer the gain, the further downfield the man who picks it up.
    if (YG >= RandomRoll(5) + 5 && RandomRoll(10) < 10) k = linemen + RandomRoll(backers + backs);
    // Slots are counted as linemen, then linebackers, then backs. With 4, 3 and 4 of them, linemen
    // + RandomRoll(7) gives slots 5 to 11, and the later draw from the backs alone gives 8 to 11.
    // The limits rise, so on a long gain the last test that passes decides; from 45 yards on it is
    // always a back.
    if (YG >= RandomRoll(5) + 10 && RandomRoll(100) < 100) k = linemen + RandomRoll(backers + backs);
    if (YG >= RandomRoll(5) + 15 && RandomRoll(1000) < 1000) k = linemen + RandomRoll(backers + backs);
    if (YG >= RandomRoll(10) + 20 && RandomRoll(100) < 100) k = linemen + backers + RandomRoll(backs);
    if (YG >= RandomRoll(15) + 30) k = linemen + backers + RandomRoll(backs);
    // Half the time on a longer gain the man who made the tackle is on the spot. The slot is used
    // only if it lies between 1 and 11.
    if (YG > RandomRoll(10) + 10 && OneIn(2) && G.VideoTacklerSlot >= 1 && G.VideoTacklerSlot <= 11)
      k = G.VideoTacklerSlot;
  }
  int player = DefensePlayerIn(k);
  // A run stopped at or behind the line is a matter for the first seven slots, so the man is drawn
  // again from them unless he was blitzing.
  if (G.PlayCategory == 1 && Blank(G.PassResult) && YG < 1 && !Blitzing(player)) {
    k = RandomRoll(7);
    player = DefensePlayerIn(k);
  }
  d.lastDrawn = player;
  // Rejects unlikely men. On a sack a man beyond slot 6 who did not blitz is always thrown back,
  // and others who are not the sacker half the time. After a completion the same half chance meets
  // defenders who were not covering the receiver.
  if (IsSack() && k > 6 && !Blitzing(player)) d.restart = true;
  else if (IsSack() && player != G.SackerSlot && OneIn(2)) d.restart = true;
  else if (G.PassResult == "C" && G.BallCarrier >= 1 && G.BallCarrier <= RosterSize &&
           player != G.CoveringDefender[G.BallCarrier] && OneIn(2))
    d.restart = true;
  if (d.restart) return d;
  d.recoverer = player;
  // The punt returner replaces the drawn man one time in three. He need not be in the defensive
  // lineup, which is why ResolveFumble allows for a recoverer without a slot.
  if (G.PlayCategory == 3 && G.KickResultCode != "BK" && OneIn(3)) d.recoverer = League.PuntReturner1[def];
  return d;
}

// The offence's counterpart: k is first moved to suit the play, then the man may be refused, and
// the usual recoverers of certain plays replace him at the end.
RecoveryDraw DrawOffensiveRecoverer(int k) {
  GameState& G = Game;
  RecoveryDraw d;
  const int off = OffSide();
  G.OffenseFormationTableIndex = PlannedFormation(G.OffenseFormation, off, true);
  const int YG = G.YardsGained;
  // On a kick play slot 6 is spread over slots 7 to 11.
  if (KickPlay() && k == 6) k = RandomRoll(5) + 6;
  if (RunOrPass()) {
    // On longer gains the men from slot 6 upward are left behind and the draw moves to slots 1 to
    // 5. A gain of 10 always meets the yardage test, which leaves the nine in ten roll.
    if (k >= 6 && YG >= RandomRoll(5) + 5 && RandomRoll(10) < 10) k = RandomRoll(5);
    if (k >= 6 && YG >= RandomRoll(5) + 15) k = RandomRoll(5);
    if (IsSack()) {
      // On a sack slot 6 comes up in 7 of 12 cases: half outright, plus one sixth of the other
      // half.
      k = RandomRoll(6) + 5;
      if (OneIn(2)) k = 6;
    }
    if (k <= 5 && k != G.BallCarrierSlot && YG < 0) k = RandomRoll(6) + 5;
    // Comes last so that beyond 10 yards the ball carrier's own slot replaces whatever the tests
    // above chose.
    if (YG > 10) k = G.BallCarrierSlot;
  }
  int player = OffensePlayerIn(k);
  d.lastDrawn = player;
  // On a kick play the man who lost the ball cannot recover it himself.
  if (KickPlay() && player == G.BallCarrier) {
    d.restart = true;
    return d;
  }
  // Touches only the fallback. The man accepted further down is still `player`.
  if (player != G.BallCarrier && YG < 3) d.lastDrawn = OffensePlayerIn(RandomRoll(5) + 6);
  if (RunOrPass() && k >= 7 && YG > 20 && RandomRoll(100) < 96) d.restart = true;
  else if (RunOrPass() && k >= 7 && YG > 40 && RandomRoll(100) < 96) d.restart = true;
  else if (RunOrPass() && k == 6 && YG > 0 && G.BallCarrier != OffensePlayerIn(QuarterbackLineupSlot)) d.restart = true;
  if (d.restart) return d;
  // Who usually ends up with the ball on these plays.
  if (G.PlayCategory == 2 && YG < 1) player = OffensePlayerIn(RandomRoll(5) + 6);
  // Follows the general rule for passes without a gain, so on a sack the quarterback gets at least
  // half of the recoveries.
  if (IsSack() && OneIn(2)) player = OffensePlayerIn(QuarterbackLineupSlot);
  if (IsOneOf(G.OffensePlayCall, {"FAKEPASS-HOLDER", "FAKERUN-KICKER", "FAKERUN-HOLDER", "FAKEPASS", "FAKERUN"}))
    player = OffensePlayerIn(RandomRoll(5) + 6);
  if (G.PlayCategory == 3) {
    player = OffensePlayerIn(RandomRoll(5) + 6);
    // Both rolls must succeed, which gives the long snapper 7.5 percent of the recoveries on
    // punts.
    if (RandomRoll(100) <= 75 && OneIn(10)) player = League.LongSnapperPlayer[off];
  }
  d.recoverer = player;
  return d;
}

// Gives 0 when the man is not in the lineup on the field.
int LineupSlotOf(int side, int player) {
  for (int k = 1; k <= 11; ++k) {
    // Without the test for 0 a missing player would match the first empty slot.
    if (player != 0 && PlayerIn(side, k) == player) return k;
  }
  return 0;
}

}  // namespace

// Starts from an even roll and lets each later rule overrule the earlier ones, so the rules that
// must hold stand at the end. In manual entry this result is provisional; DrawFumbleRecoverer
// replaces it with the typed one.
void DrawFumbleRecoverySide() {
  GameState& G = Game;
  const int off = OffSide(), def = DefSide();
  G.ClearedFumbleFlag = 0;
  G.FumbleLateralPlayer = 0;
  if (KickPlay()) G.LooseBallOnPlay = 1;
  G.FumbleResult = RandomRoll(100) > 50 ? "O" : "D";
  // Raises the offence's share on a sack from 50 to 75 percent.
  if (IsSack() && OneIn(2)) G.FumbleResult = "O";
  if (G.OffensePlayCall == "WRONGWAY") G.FumbleResult = "D";
  if (RunOrPass() && OneIn(2)) {
    // A scramble on the ground: whoever is good at it comes up with the ball.
    for (int round = 1; round <= 5; ++round) {
      int s = RandomRoll(2);
      const int k = RandomRoll(11);
      if (ManualEntryOn()) s = ManualEntry.FumbleListIndex == 1 ? off : ManualEntry.FumbleListIndex == 2 ? def : s;
      // The man needs as many real recoveries as a roll of 1 to 3: with none he never wins the
      // round, with one he does a third of the time, with three always. The last round won
      // decides, and if none is won the earlier result stands.
      if (s == off && RecoveriesOf(off, OffensePlayerIn(k)) >= RandomRoll(3)) G.FumbleResult = "O";
      if (s == def && RecoveriesOf(def, DefensePlayerIn(k)) >= RandomRoll(3)) G.FumbleResult = "D";
    }
  }
  // Must follow the scramble, which could otherwise hand a fumbled pitch back to the offence.
  if (G.FumbledPitch == "Y") G.FumbleResult = "D";
  if (!ManualEntryOn()) {
    if (G.PlayCategory == 5 && OneIn(2) && RecoveriesOf(off, G.BallCarrier) >= RandomRoll(3)) G.FumbleResult = "O";
    if (!Blank(G.KickResultCode)) {
      G.PenaltyAllowed = 0;
      // A kick result starts afresh with an even chance, dropping everything decided above; the
      // next two rules only add to the defence's share.
      G.FumbleResult = "O";
      if (OneIn(2)) G.FumbleResult = "D";
      if (OneIn(2) && RecoveriesOf(def, League.PuntReturner1[def]) >= RandomRoll(3)) G.FumbleResult = "D";
    }
    // These two rules stand last so that a blocked punt or any field goal result goes to the
    // defence whatever the dice said.
    if (G.PlayCategory == 3 && G.KickResultCode == "BK") G.FumbleResult = "D";
    if (!Blank(G.FieldGoalResult)) {
      G.PenaltyAllowed = 0;
      G.FumbleResult = "D";
    }
  }
}

// Expects FumbleResult from DrawFumbleRecoverySide and may still change it, after a bad snap or in
// manual entry.
void DrawFumbleRecoverer() {
  GameState& G = Game;
  const int off = OffSide(), def = DefSide();
  RecoveryDraw d;
  // The limit guarantees an end when a lineup keeps yielding men whom the rules reject.
  for (int attempt = 1; attempt <= 1000; ++attempt) {
    G.FumbleRecovererSlot = 0;
    int k = RandomRoll(11);
    // Two sacks in three start at slot 6, the last one the defensive draw accepts without a blitz.
    if (IsSack() && RandomRoll(3) < 3) k = 6;
    d = G.FumbleResult == "D" ? DrawDefensiveRecoverer(k) : DrawOffensiveRecoverer(k);
    if (d.restart) continue;
    // A blitzer who over-ran the play rarely comes back for the ball. Only a defender blitzes.
    const bool retry = G.FumbleResult == "D" && Blitzing(d.lastDrawn) && G.YardsGained >= 1 && RandomRoll(10) <= 9;
    if (!retry) break;
  }
  // The recoverer is empty if the last attempt was rejected or found nobody; the last man drawn
  // then stands in.
  int recoverer = d.recoverer != 0 ? d.recoverer : d.lastDrawn;
  // Seven bad snaps in ten end with the quarterback, even if the defence had been chosen. This has
  // to come before the side is derived from FumbleResult below.
  if (!ManualEntryOn() && G.OffensePlayCall == "BADSNAP" && RandomRoll(10) < 8) {
    G.FumbleResult = "O";
    recoverer = OffensePlayerIn(QuarterbackLineupSlot);
  }
  G.FumbleRecovererSlot = recoverer;
  G.FumbleRecovererSide = G.FumbleResult == "O" ? off : def;
  if (ManualEntryOn()) {
    // From here the typed choice replaces the drawn side. With neither entry picked, or with a
    // touchdown already on the play, the result stays "N" and ResolveFumble stops.
    G.FumbleResult = "N";
    G.DroppedBallRecovered = 0;
    if (ManualEntry.FumbleListIndex == 1) G.FumbleResult = "O";
    if (ManualEntry.FumbleListIndex == 2) G.FumbleResult = "D";
    if (G.TouchdownScored == "Y") G.FumbleResult = "N";
    G.UnsetFumbleMark = "N";
    if (G.FumbleResult != "N") {
      G.FumbleRecovererSide = G.FumbleResult == "O" ? off : def;
      const int slot = ManualEntry.MECombo[24];
      if (slot >= 1 && slot <= 11) G.FumbleRecovererSlot = PlayerIn(G.FumbleRecovererSide, slot);
    }
  }
}

namespace {

int LineCount() { return Narration.NarrationLineCount; }

std::string NameOf(int side, int player) {
  if ((side != 1 && side != 2) || player < 1 || player > RosterSize) return "";
  return Trim(League.PlayerLastNames[side][player]);
}
std::string TeamName(int side) { return Trim(League.SlotTeam[side].LocationName); }

// Books a fumble in this game's statistics for the man BookedPlayer returns, and on request a
// recovery too. The range check follows that call because the number may have changed.
void BumpStat(int side, int player, bool recovered) {
  player = BookedPlayer(side, player);
  if ((side != 1 && side != 2) || player < 1 || player > RosterSize) return;
  PlayerSeasonStats& line = League.SlotPlayerStats[GameStatSet][side][player];
  // The team's fumbles are its players': the count goes up with his.
  if (line.Fumbles < 255) {
    ++line.Fumbles;
    // Counted inside the same limit of 255, so that the team's total does not run ahead of its
    // players' once a man's counter is full.
    TeamStats.TeamFumbles[side] += 1;
  }
  if (recovered && line.FumblesRecovered < 255) ++line.FumblesRecovered;
}

std::string TeamShortName(int side) { return Trim(League.SlotTeam[side].Abbreviation); }

void ReplaceLastLine(const std::string& text, int32_t code) {
  SetNarrationLine(std::max(LineCount(), 1), text, code);
}

// The snap that sailed and the call of the fumble itself.
void NarrateTheFumble() {
  GameState& G = Game;
  const std::string& call = G.OffensePlayCall;
  const int YG = G.YardsGained;
  // Touched punts and blocked kicks get no fumble call here.
  if (G.PuntHitReceiver == 1 || G.KickResultCode == "BK" || G.FieldGoalResult == "BK") return;
  if (call == "BADSNAP" && ((G.ShotgunFormation == "Y" && YG < -8) || (G.PistolFormation == 1 && YG < -6))) {
    const std::string qb = NameOf(OffSide(), OffensePlayerIn(QuarterbackLineupSlot));
    AddNarrationLine((YG < -10 ? "snapped way over the head of " : "snapped over the head of ") + qb + "!", 0);
  }
  if (call == "FUMBLEPUNT" && ((YG < -8 && OneIn(2)) || YG < -12)) {
    ReplaceLastLine(RandomRoll(10) > 2 ? "high snap!" : "bad snap!", 0);
    AddNarrationLine((YG < -10 ? "way over the head of " : "over the head of ") + Narration.PunterName, 0);
    if (YG < -18) AddNarrationLine("it's still rolling", 0);
    if (YG < -25) AddNarrationLine("way back there", 0);
  }
  if (G.FumbledPitch == "Y" || call == "BADSNAP" || call == "FUMBLEPUNT" || call == "FUMBLE-FG" || G.StripNarrated == 1)
    return;
  // The phrase row: half the time it is forced to 1, otherwise 1 to 20. Only the default case
  // below, rolls 13 to 15, uses it.
  int v = RandomRoll(20);
  if (OneIn(2)) v = 1;
  if (OneIn(3)) G.FumbleForced = 0;
  std::string text;
  switch (RandomRoll(15)) {
    case 1: text = "and he fumbled!"; break;
    case 2: text = "he fumbled!"; break;
    case 3: case 4: case 8: text = "fumble!"; break;
    case 5: text = "the ball is on the ground!"; break;
    case 6: text = "the ball is loose!"; break;
    case 7: text = "loose ball!"; break;
    case 9: text = "there's a fumble!"; break;
    case 10: text = "ball's out!"; break;
    case 11: case 12: text = "fumble! "; break;
    default: text = RTrim(Phrases.PhraseTable[v][16]);
  }
  const int line = AddNarrationLine(text, 0);
  if (G.InstantGame != "Y") CueCrowdReaction();
  // A phrase from the table may lack its exclamation mark. The empty test must come first, since
  // back() on an empty string is undefined.
  if (text.empty() || text.back() != '!') SetNarrationLine(line, text + "!", 0);
  if (RunOrPass() && Line(GameStatSet, OffSide(), G.BallCarrier).Fumbles >= 1 && OneIn(3))
    SetNarrationLine(line, Narration.BallCarrierName + " fumbled again!", 0);
  Narration.FumbleNarrationLine = static_cast<int16_t>(line);
}

// A fight for a ball that stays near where it fell.
void NarrateScramble(int R) {
  const GameState& G = Game;
  // Only a ball that moved at most two yards either way is fought over.
  if (R < -2 || R > 2 || G.FumbledPitch == "Y" || G.OffensePlayCall == "FUMBLEPUNT" ||
      G.OffensePlayCall == "FUMBLE-FG" || (G.OffensePlayCall == "BADSNAP" && G.YardsGained >= 1))
    return;
  if (OneIn(10)) {
    // The first text stands twice to give it two chances in five.
    static const char* const texts[] = {"there's a scramble for the ball!", "there's a scramble for the ball!",
                                        "who has the ball?", "there's a big fight for the ball",
                                        "it's tough to see who has it"};
    AddNarrationLine(texts[RandomRoll(5) - 1], 0);
    if (OneIn(2) && LineCount() < 15) AddNarrationLine("..", 0);
  }
  if (OneIn(2) && LineCount() < 15) AddNarrationLine("..", 0);
}

// The ball bounces from hand to hand before anyone keeps it.
void NarrateJuggling() {
  GameState& G = Game;
  // A rare event, one run or pass fumble in 150, and left out when the narration is already long.
  if (!(RunOrPass() && OneIn(150) && LineCount() < 13 && G.FumbledPitch != "Y" && !ManualEntryOn())) return;
  // Each rarer roll replaces the number of rounds. A round adds two lines, so the limit on
  // existing lines falls as the rounds rise: one round starts with at most 12 lines and ends at
  // 14, five start with at most 9 and end at 19.
  int rounds = 1;
  if (OneIn(10) && LineCount() < 13) rounds = 2;
  if (OneIn(100) && LineCount() < 12) rounds = 3;
  if (OneIn(1000) && LineCount() < 11) rounds = 4;
  if (OneIn(10000) && LineCount() < 10) rounds = 5;
  const int off = OffSide();
  int holder = off;
  for (int round = 1; round <= rounds; ++round) {
    G.LooseBallOnPlay = 1;
    const int s = RandomRoll(2);
    int k = RandomRoll(11);
    // After a gain the men near the ball change: the offence draws slots 1 to 5, the defence after
    // more than 10 yards slots 8 to 11.
    if (s == off && G.YardsGained > 3) k = RandomRoll(5);
    if (s != off && G.YardsGained > 10) k = RandomRoll(4) + 7;
    const int p = PlayerIn(s, k);
    const std::string name = NameOf(s, p);
    const int code = s == off ? 0 : 1;
    std::string text;
    switch (RandomRoll(10)) {
      case 1: text = name + " has it"; break;
      case 2: text = name + " with the recovery"; break;
      case 3: text = name + " came away with it"; break;
      case 4: text = "picked up by " + name; break;
      case 5: text = "covered up by " + name; break;
      case 6: text = "pounced on by " + name; break;
      case 7: text = name + " recovers the ball"; break;
      default: text = "recovered by " + name;
    }
    AddNarrationLine(text, code);
    switch (RandomRoll(10)) {
      case 1: case 2: text = "now he fumbled it"; break;
      case 3: case 4: text = "he dropped it"; break;
      case 5: case 6: text = "he lost the handle on it"; break;
      case 7: text = "it squirted away from him"; break;
      default: text = "now he lost it";
    }
    AddNarrationLine(text, code);
    // Each man in the chain recovered the ball and lost it again, so he is booked for both.
    BumpStat(s, p, true);
    if (s != holder) {
      G.FumblePossessionSwitched = "Y";
      // The offence lost the ball here although it has it in the end, so this turnover is counted
      // on the spot.
      if (G.FumbleResult == "O" && s != off) G.TeamTurnovers[off] += 1;
    }
    // The next round compares with this side, so a ball passing between two men of one team is no
    // change of possession.
    holder = s;
  }
}

// Who came up with the ball.
void NarrateRecovery() {
  const GameState& G = Game;
  const std::string name = NameOf(G.FumbleRecovererSide, G.FumbleRecovererSlot);
  const int code = G.FumbleResult == "D" ? 1 : 0;
  std::string text;
  switch (RandomRoll(10)) {
    case 1: text = name + " has it"; break;
    case 2: text = name + " with the recovery"; break;
    case 3: text = name + " came away with it"; break;
    case 4: text = "picked up by " + name; break;
    case 5: text = "covered up by " + name; break;
    case 6: text = "pounced on by " + name; break;
    case 7: text = name + " recovers it"; break;
    case 8: text = "it's recovered by " + name; break;
    default: text = "recovered by " + name;
  }
  if (G.OffensePlayCall == "BADSNAP" && G.FumbleResult == "O" &&
      G.FumbleRecovererSlot == OffensePlayerIn(QuarterbackLineupSlot))
    text = name + " got it back";
  // Covering the ball on the spot fits only short plays: a gain of 3 needs a roll of 3, and a
  // longer one cannot pass.
  if (RunOrPass() && G.FumbleResult == "O" && RandomRoll(3) < 3 && RandomRoll(3) >= G.YardsGained) {
    switch (RandomRoll(10)) {
      case 1: text = name + " jumps on it"; break;
      case 2: text = name + " pounced on it"; break;
      case 3: case 4: text = name + " got it back"; break;
      case 5: case 6: case 7: text = "covered up by " + name; break;
      case 8: case 9: text = name + " covered it up"; break;
      default: text = "recovered by " + name;
    }
  }
  AddNarrationLine(text, code);
}

// A ball lost after an interception, and a ball picked up on the run.
void NarrateTheCarry() {
  GameState& G = Game;
  const std::string name = NameOf(G.FumbleRecovererSide, G.FumbleRecovererSlot);
  const int R = G.FumbleReturnYards;
  // After an interception the line just written by NarrateRecovery is replaced, not added to.
  if (G.PassResult == "I") {
    G.LooseBallOnPlay = 1;
    if (G.FumbleResult == "O") {
      ReplaceLastLine(name + (RandomRoll(10) <= 3 ? " recovers for " : " got it back for ") + TeamShortName(OffSide()) + "!",
                      0);
      if (G.YardsToGo >= RandomRoll(10) + 5) AddNarrationLine("that's a first down!", 0);
      // The intercepting side has given the ball back, so the turnover is charged to the defence.
      G.TeamTurnovers[DefSide()] += 1;
    } else if (G.FumbleResult == "D") {
      std::string text;
      switch (RandomRoll(10)) {
        case 1: text = name + " jumps on it"; break;
        case 2: text = name + " pounced on it"; break;
        case 3: case 4: text = "covered up by " + name; break;
        case 5: case 6: text = name + " covered it up"; break;
        default: text = "recovered by " + name;
      }
      ReplaceLastLine(text, 1);
    }
  }
  const int code = G.FumbleResult == "D" ? 1 : 0;
  // A return of more than 2 yards means he took the ball on the run, so the recovery line is
  // reworded.
  if (R > 2) {
    std::string text;
    switch (RandomRoll(10)) {
      case 1: text = "into the arms of " + name; break;
      case 2: case 3: text = "scooped up by " + name; break;
      case 4: text = name + " scoops it up"; break;
      case 5: text = name + " picked it up"; break;
      default: text = "picked up by " + name;
    }
    if (G.FumbledPitch == "Y") text = name + " caught the pitch!";
    ReplaceLastLine(text, code);
  }
  if (R > 4 && OneIn(10) && G.FumbleResult == "D" && RunOrPass()) {
    int pitchee = DefensePlayerIn(12 - RandomRoll(4));
    if (pitchee == G.FumbleRecovererSlot) pitchee = DefensePlayerIn(11);
    // Stays set after the play; DrawFumbleRecoverySide clears it at the next fumble.
    G.FumbleLateralPlayer = pitchee;
    AddNarrationLine("he pitched it to " + NameOf(DefSide(), pitchee), code);
  }
  if (G.OffensePlayCall == "WRONGWAY") AddNarrationLine("he's going the wrong way!", code);
  if (R > 9) AddNarrationLine(RandomRoll(10) <= 3 ? "he has running room" : "he has room to run", code);
}

// The kicking team falls on its own punt.
void NarratePuntRecovered() {
  const GameState& G = Game;
  if (!(G.PlayCategory == 3 && G.FumbleResult == "O" && G.TouchdownScored != "Y")) return;
  const std::string name = NameOf(G.FumbleRecovererSide, G.FumbleRecovererSlot);
  std::string text;
  switch (RandomRoll(10)) {
    case 1: text = name + " jumps on it!"; break;
    case 2: text = name + " pounced on it!"; break;
    case 3: case 4: text = name + " got it back!"; break;
    case 5: case 6: case 7: text = "covered up by " + name + "!"; break;
    case 8: case 9: text = name + " got it!"; break;
    default: text = "recovered by " + name + "!";
  }
  ReplaceLastLine(text, 0);
}

// A wet day explains a loose ball.
void NarrateWetBall() {
  const GameState& G = Game;
  // Rain at level 1 never qualifies, 2 does half the time, 3 or more always. The quarter counts
  // likewise: a third in the 1st, always from the 3rd on. Level 2 in the 1st quarter gives 1/2 *
  // 1/3 * 1/2, or one in twelve.
  if (!(RunOrPass() && G.TouchdownScored != "Y" && G.RainLevel >= RandomRoll(2) + 1 && G.GameQuarter >= RandomRoll(3) &&
        OneIn(2)))
    return;
  const int choice = RandomRoll(10);
  AddNarrationLine(choice <= 2   ? "the wet field may have caused that one"
                   : choice == 3 ? "wet ball on the field"
                   : choice == 4 ? "slick ball today"
                                 : "a slick ball may have caused that fumble",
                   0);
}

// The end of the return and who has the ball now.
void NarrateAfterTheReturn() {
  GameState& G = Game;
  const int R = G.FumbleReturnYards;
  const bool score = G.TouchdownScored == "Y";
  // Returns of 6 yards or more are always described, 3 yards two times in five, 1 yard or none
  // only after a blocked kick or a score.
  if (RandomRoll(5) < R || G.BlockedKickLooseBall == "Y" || score) {
    if (score) {
      Narration.TouchdownNarrationLine = static_cast<int16_t>(AddNarrationLine("Touchdown!", 0));
    } else {
      if (R > 35) AddNarrationLine("he's finally tackled", 0);
      else if (R > 15) AddNarrationLine("he's brought down", 0);
      std::string text;
      const int choice = RandomRoll(10);
      if (choice == 1) text = std::to_string(R) + " yard return";
      else if (choice == 2) text = std::to_string(R) + " yards on the return";
      else text = "return of " + std::to_string(R);
      if (R == 0) text = "no return";
      AddNarrationLine(text, 0);
    }
  }
  if (RunOrPass() && G.FumbleResult == "D" && !score && G.PassResult != "I") {
    const std::string name = TeamName(DefSide());
    const int choice = RandomRoll(10);
    AddNarrationLine(choice == 1 ? "it's " + name + " ball!" : choice == 2 ? name + " takes over!" : name + " ball!", 1);
  }
  NarratePuntRecovered();
  // Stored before the lines on possession and field position, which therefore come after the
  // marked end of the play.
  Narration.PlayEndLine = static_cast<int16_t>(LineCount());
  if (RunOrPass() && G.FumbleResult == "O" && !score && G.CurrentDown < 4 && G.PassResult != "I") {
    const std::string name = TeamName(OffSide());
    const int choice = RandomRoll(10);
    AddNarrationLine(name + (choice == 1   ? " keeps possession"
                             : choice == 2 ? " keeps the ball"
                             : choice == 3 ? " will keep possession"
                                           : " maintains possession"),
                     0);
    int v = G.YardsToGoal + R - G.YardsGained;
    // Field positions are told from the nearer goal, so 63 becomes 37.
    if (v > 50) v = 100 - v;
    AddNarrationLine((RandomRoll(10) <= 3 ? "at the " : "the ball is marked at the ") + std::to_string(v), 0);
    const int net = G.YardsGained + R;
    AddNarrationLine(net < 0    ? "loss of " + std::to_string(-net) + " on the play"
                     : net == 0 ? "no gain on the play"
                                : "gain of " + std::to_string(net) + " on the play",
                     0);
  }
}

}  // namespace

void ResolveFumble() {
  GameState& G = Game;
  if (G.PassResult == "X") {
    G.FumbleResult = "N";
    return;
  }
  DrawFumbleRecoverySide();
  DrawFumbleRecoverer();
  // Reached with "N" only in manual entry. The play box and the narration are then left as they
  // were.
  if (G.FumbleResult == "N") return;
  const int slot = LineupSlotOf(G.FumbleRecovererSide, G.FumbleRecovererSlot);
  // Returners and other men from outside the lineup have no slot, so one from 1 to 5 is made up
  // for them.
  G.FumbleRecoverySlot = slot != 0 ? slot : RandomRoll(5);
  // Must run before the narration, which reads the return, the touchdown and the blocked kick flag
  // it sets.
  SettleFumbleReturn();
  NarrateTheFumble();
  NarrateScramble(G.FumbleReturnYards);
  NarrateJuggling();
  NarrateRecovery();
  NarrateTheCarry();
  NarrateAfterTheReturn();
  G.PlayboxState = G.TouchdownScored == "Y" ? "EXTRAPOINT" : "OFFENSE";
  // Taken before the remark about the wet ball, so the cue sits on the last line of the play
  // itself. Without any line there is nothing to mark.
  const int line = LineCount();
  if (G.FumbleResult == "O" && G.DefenseSide == 2 && line >= 1) Narration.NarrationLineCrowdCue[line] = 99;
  NarrateWetBall();
}

}  // namespace gv
