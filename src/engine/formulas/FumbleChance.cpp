/*
 * Decides whether the ball is fumbled on the play just computed. The carrier's fumble count F is
 * scaled by the situation and set against D, ten times his touches, so that F / D is the chance; a
 * figure for the play analysis is taken from that, then come the roll and a last round of vetoes.
 * Nearly everything is read from the shared Game and League state, so yards gained, pass result
 * and score flags must be set before RollFumble is called. The list of fumble-prone defences is
 * loaded separately into Formulas and only looked up here.
 */
#include "engine/formulas/FumbleChance.h"
#include "engine/formulas/FormulaSides.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/SnapCalls.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {


// The choices are views of literals: a choice of another length is passed over unread.
// Inlined where asked, so each test compares bytes of known length with branches of its own.
[[gnu::always_inline]] inline bool CallIs(std::initializer_list<std::string_view> calls) {
  const std::string_view call = Game.OffensePlayCall;
  for (const std::string_view c : calls)
    if (call == c) return true;
  return false;
}

bool IsRun() { return Game.PlayCategory == 1; }
bool IsPass() { return Game.PlayCategory == 2; }
bool IsScrimmage() { return IsRun() || IsPass(); }

// The player with the ball: a punt returner belongs to the defence.
int PlayerSide() { return Game.PlayCategory == 3 ? DefSide() : OffSide(); }
// Gives 0 when there is no valid carrier; callers must test for that before they index a
// statistics or usage table with it.
int Player() {
  const int p = Game.BallCarrier;
  return p >= 1 && p <= RosterSize ? p : 0;
}

// Reads lineup slot 6 of the current formation. The result is 0 with no valid formation, and
// callers treat 0 as no quarterback, so that an unset carrier of 0 never matches him.
int OffenseQuarterback() {
  const int f = Game.OffenseFormation;
  if (f < 1 || f > OffenseFormationCount) return 0;
  return League.OffenseLineups[OffSide()][f][6];
}

// The offence's fumbles in this game. Read through the const view, which marks nothing: the
// plain index marked the side's game lines as changed at every one of the hundred reads.
int OffenseGameFumbles() {
  int total = 0;
  const auto& lines = ReadLeague().SlotPlayerStats[GameStatSet][OffSide()];
  for (int p = 1; p <= RosterSize; ++p) total += lines[p].Fumbles;
  return total;
}

// A pace factor of 0 (not yet set) reads as 1.
double PaceOf(int side) {
  const double pace = League.UsagePaceFactor[side];
  return pace > 0 ? pace : 1;
}

// The returner's share of his real returns used in the replay season and this game, judged
// against the three season usage levels.
void ReturnerOveruse(double& F, double replayReturns, double realReturns, double pace) {
  // The added 1 keeps the divisor above zero for a player with no real returns; the pace comes
  // from PaceOf and is positive.
  const double share = replayReturns / ((realReturns + 1) * pace);
  const auto& levels = LeagueRules.SeasonUsageLevels;
  // Levels are percentages over the real workload, tripled here: a level of 20 puts the limit at
  // (60 + 100) / 100 = 1.6 times the real returns. The chain tests level 3 first and relies on the
  // levels rising from 1 to 3.
  if (share > (3.0 * levels[3] + 100) / 100) {
    F = (F + 2) * 1.2;
  } else if (share > (3.0 * levels[2] + 100) / 100) {
    F = (F + 3) * 1.4;
  } else if (share > (3.0 * levels[1] + 100) / 100) {
    F = (F + 4) * 1.6;
  }
}

// The defence's forced fumbles (or, when they say nothing, its recoveries) against the
// league's typical eleven.
void DefenseBallHawks(double& F) {
  const int def = DefSide();
  const int f = Game.DefenseFormation;
  // Without a valid defensive formation there is no lineup to add up, and F stays as it is.
  if (f < 1 || f > DefenseFormationCount) return;
  int forced = 0, recovered = 0;
  for (int i = 1; i <= LineupSlotCount; ++i) {
    const int d = League.DefenseLineups[def][f][i];
    if (d < 1 || d > RosterSize) continue;
    const PlayerSeasonStats& line = League.SlotPlayerStats[RealStatSet][def][d];
    // A count above the limit is left out of the sum altogether, not capped at it.
    if (line.ForcedFumbles <= 25) forced += line.ForcedFumbles;
    if (line.FumblesRecovered <= 20) recovered += line.FumblesRecovered;
  }
  // Eleven is the neutral total: 14 forced fumbles give 14 / 11 = 1.27, and 22 would give 2 but
  // stop at 1.5. Totals outside 7..35 fall through to the recoveries, which move F by a fifth at
  // most.
  if (forced >= 7 && forced <= 35) {
    F *= std::clamp(forced / 11.0, 0.5, 1.5);
  } else if (recovered >= 5) {
    F *= std::clamp(recovered / 11.0, 0.8, 1.2);
  }
}

// An exact text match, so the key must come from the same function that built the list entries.
bool DefenseIsFumbleProne() {
  const auto& keys = Formulas.FumbleProneDefenses;
  if (keys.empty()) return false;
  const TeamRecord& team = League.SlotTeam[DefSide()];
  const std::string key = FumbleProneDefenseKey(team.LocationName, team.SeasonYear);
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Steps 3 to 19: the player's fumbles per touch scaled by the situation. Leaves F and D.
void ScaleByTheSituation(double& F, double& D, const double touches[5]) {
  GameState& G = Game;
  const int off = OffSide(), def = DefSide(), side = PlayerSide(), p = Player();
  const TeamRecord& offTeam = League.SlotTeam[off];
  const TeamRecord& defTeam = League.SlotTeam[def];
  const double touchSum = touches[0] + touches[1] + touches[2] + touches[3] + touches[4];

  // Matches the factor 10 in D below: 3 fumbles on 200 touches become 30 / 2001, about 1.5 percent
  // before the other factors.
  F *= 10;
  F *= (7 - G.FootingModifier) / 7;
  if (LeagueRules.ReplayChallenges != 0) F *= 1.1;
  F *= 0.7;
  if (G.OffenseTempo != 0 || G.NoHuddleOn == "Y") F *= 1.1;

  // A team number outside the table reads as caliber 0. The step acts only when the calibers
  // differ and one of them is 1.
  if (IsScrimmage() && offTeam.TeamType == "P" && defTeam.TeamType == "P") {
    const int offCaliber = League.SlotTeamNumber[off] >= 1 && League.SlotTeamNumber[off] <= MaxTeamNumber
                               ? League.TeamMiscRecords[League.SlotTeamNumber[off]].TeamCaliber
                               : 0;
    const int defCaliber = League.SlotTeamNumber[def] >= 1 && League.SlotTeamNumber[def] <= MaxTeamNumber
                               ? League.TeamMiscRecords[League.SlotTeamNumber[def]].TeamCaliber
                               : 0;
    if (offCaliber != defCaliber) {
      if (offCaliber == 1) F /= 1.1;
      if (defCaliber == 1) F *= 1.1;
    }
  }

  if (LeagueRules.LeagueType == "C") {
    // Positive when the offence has the higher figure. The bands mirror each other: a gap of 1 or
    // 2 gives 0.9 or 1.1, 3 or 4 gives 0.7 or 1.3, 5 and more gives 0.5 or 1.5.
    const int e = offTeam.ScheduleStrength - defTeam.ScheduleStrength;
    if (e >= 5) {
      F *= 0.5;
    } else if (e >= 3) {
      F *= 0.7;
    } else if (e >= 1) {
      F *= 0.9;
    } else if (e < -4) {
      F *= 1.5;
    } else if (e < -2) {
      F *= 1.3;
    } else if (e <= -1) {
      F *= 1.1;
    }
  }
  if (offTeam.SeasonYear <= 1959) F *= 1.15;

  // A quarterback with the ball: a running quarterback holds on better than a pocket passer.
  const int qb = OffenseQuarterback();
  const bool qbRun = IsRun() && qb != 0 && G.BallCarrier == qb;
  const bool sack = G.PassResult == "K";
  if ((qbRun || sack) && qb != 0) {
    const PlayerSeasonStats& line = League.SlotPlayerStats[RealStatSet][off][qb];
    // The share of rushes among his rushes and sacks. The 1.0 forces a fractional division and
    // avoids dividing by zero: 30 rushes and 29 sacks give 30 / 60 = 0.5, the middle band that
    // leaves F alone.
    const double q = line.RushAttempts / (line.RushAttempts + line.TimesSacked + 1.0);
    if (q >= 0.9) {
      F *= 2.1;
    } else if (q > 0.75) {
      F *= 1.7;
    } else if (q > 0.55) {
      F *= 1.2;
    } else if (q >= 0.45) {
    } else if (q >= 0.35) {
      F *= 0.9;
    } else if (q >= 0.1) {
      F *= 0.8;
    } else {
      F *= 0.6;
    }
    F *= sack ? 1.5 : 0.5;
    F *= 1.1;
  }

  // No fumbles on a handful of touches proves little, and a zero would cancel every multiplication
  // that follows.
  if (F == 0 && touchSum < 15) F = 1;

  if (G.PlayCategory == 3 && G.PlayboxState == "PUNTRETURN-2") {
    if (G.PuntCoverageBonus == -3) {
      F *= 1.6;
    } else if (G.PuntCoverageBonus == -2) {
      F *= 1.4;
    } else if (G.PuntCoverageBonus == -1) {
      F *= 1.2;
    }
  }

  if (LeagueRules.HomeFieldAdvantage != 0) {
    // Side 1 is the visiting team. The factors stack: in a big game the visitor gets 1.1 * 1.2 =
    // 1.32 and the home side 0.9 * 0.8 = 0.72.
    const bool visitor = off == 1;
    F *= visitor ? 1.1 : 0.9;
    // Besides a playoff game, a game of type "L" counts once the offence's next game number is
    // beyond the length of its real season.
    const bool bigGame = Session.PlayoffGame == "Y" ||
                         (Session.GameType == "L" && League.SlotTeamGamesPlayed[off] + 1 > League.RealSeasonGames[off]);
    if (bigGame) F *= visitor ? 1.2 : 0.8;
  }

  if (G.DefensiveStyle == "AGGRESSIVE") {
    F = F * 1.25 + 0.5;
  } else if (G.DefensiveStyle == "CONSERVATIVE") {
    F *= 0.5;
  }
  if (IsScrimmage() && p != 0 && League.RestPlaysLeft[side][p] > 0) F = F * 1.2 + 1;

  // The added 1 keeps D above zero for a player without touches.
  D = 10 * touchSum + 1;
  if (CallIs({"QBKNEEL"})) {
    F = 1;
    D = 30000;
  }
  if (CallIs({"QBSNEAK"})) {
    F *= 0.3;
    if (F / (D + 1) > 0.02) F = 0.02;
  }
  if (IsRun() && G.BallCarrierSlot == 6) F *= 0.5;
  // F never drops below 1 here; the extra 100 in D makes up for the lift. A carrier with F at 0
  // and 200 touches ends at 1 / 2101, about 0.05 percent.
  if (F < 1) {
    F = 1;
    D += 100;
  }

  // Usage: an overworked player protects the ball less.
  if (p != 0) {
    if (IsRun()) {
      // The level both adds to F and scales it: level 2 with F at 10 gives 12 * 1.2 = 14.4.
      const int u = League.RunnerUsageLevel[side][p];
      if (u > 0) F = (u + F) * (0.1 * u + 1);
    } else if (IsPass() && G.PassResult == "C") {
      const int w = League.ReceiverUsageLevel[side][p];
      if (w > 0) F = (League.RunnerUsageLevel[side][p] + F) * (0.2 * w + 1);
    } else if (G.PlayCategory == 3 && LeagueRules.KickPuntReturners != 0) {
      const double used = League.SlotPlayerStats[GameStatSet][side][p].PuntReturns +
                          League.SlotPlayerStats[ReplayStatSet][side][p].PuntReturns;
      ReturnerOveruse(F, used, League.SlotPlayerStats[RealStatSet][side][p].PuntReturns, PaceOf(def));
    } else if (G.PlayCategory == 5 && LeagueRules.KickPuntReturners != 0) {
      const double used = League.SlotPlayerStats[GameStatSet][side][p].KickReturns +
                          League.SlotPlayerStats[ReplayStatSet][side][p].KickReturns;
      // On a kickoff the returner belongs to the side held as the offence, so its pace applies;
      // the punt branch above uses the defence's.
      ReturnerOveruse(F, used, League.SlotPlayerStats[RealStatSet][side][p].KickReturns, PaceOf(off));
    }
  }

  F *= G.PlaySafe == 1 ? 0.33 : 1.15;
  // Limits the chance to one half at this point, though later factors may still raise it. F is cut
  // against the old D before D gets its minimum of 10: with D at 1, F becomes at most 0.5 and the
  // chance at most 5 percent.
  F = std::min(F, D / 2);
  D = std::max(D, 10.0);

  DefenseBallHawks(F);

  if (DefenseIsFumbleProne()) F *= 1.5;
  if (IsPass() && G.PassResult == "C") {
    if (G.PassRoute == "SLANT") {
      F *= 1.3;
    } else if (G.PassRoute == "CROSS" || G.PassRoute == "IN") {
      F *= 1.15;
    } else if (G.PassRoute == "HITCH") {
      F *= 0.75;
    } else {
      F *= 0.9;
    }
  }
  if (IsPass()) {
    for (int i = 1; i <= 5; ++i) {
      // The test for 0 keeps an empty doubling slot from matching a play without a carrier.
      if (G.DoubledReceivers[i] != 0 && G.DoubledReceivers[i] == G.BallCarrier) F *= 1.3;
    }
    if (G.KeyedRunner != 0) F *= 0.8;
    if (G.KeyedRunner != 0 && G.KeyedRunner == G.BallCarrier && CallIs({"SCREEN"})) F *= 1.3;
  }
  if (IsRun()) {
    if (G.KeyedRunner == 0) {
      F *= 0.97;
    } else if (G.KeyedRunner != G.BallCarrier) {
      F *= 0.75;
    } else {
      F = F * 1.1 + 1;
      // The lower the rating, the larger the factor; the last branch also takes ratings of 0 and
      // above and a missing player. With F at 10 and a rating of -4, the line above gives 12 and
      // this chain 12 * 3.5 + 3 = 45.
      const double k = p != 0 ? G.KeyedCorrectlyRating[side][p] : 0;
      if (k <= -4) {
        F = F * 3.5 + 3;
      } else if (k <= -3) {
        F = F * 3 + 2;
      } else if (k <= -2) {
        F = F * 2.5 + 1;
      } else if (k == -1) {
        F *= 2;
      } else {
        F *= 1.5;
      }
      if (CallIs({"DRAW"}) && qb != 0 && G.BallCarrier == qb) F *= 1.2;
    }

    // A run for no gain counts as lost here, while the sweep test below needs a real loss of
    // yards.
    const bool lost = G.YardsGained < 1;
    if (CallIs({"SWEEP"}) && G.YardsGained < 0) F *= 1.05;
    if (CallIs({"REVERSE", "ENDAROUND", "DOUBLEREV"})) {
      F = F * 1.5 + 3;
      if (lost) F *= 1.5;
    } else if (CallIs({"PITCH", "BOOTLEG", "QUICK"})) {
      F = F * 1.3 + 2;
      if (lost) F *= 1.3;
    } else if (CallIs({"DELAYDRAW"})) {
      F = F * 1.3 + 1;
      if (lost) F *= 1.3;
    }

    if (G.BlitzerCount == 1) {
      F *= 1.2;
    } else if (G.BlitzerCount == 2) {
      F *= 1.4;
    } else if (G.BlitzerCount > 2) {
      F = F * 1.6 + 1;
    }

    if (CallIs({"DIVE"})) F *= 0.9;
    // Every focus other than "NORMAL" and "INSIDE" takes the 0.7, so "LEFT" and "RIGHT" do too.
    if (CallIs({"DIVE", "TRAP"}) && G.DefensiveRunFocus != "NORMAL") F *= G.DefensiveRunFocus == "INSIDE" ? 1.2 : 0.7;
    if (CallIs({"SWEEP", "PITCH"})) {
      if (G.DefensiveRunFocus == "LEFT") {
        if (G.RunDirection == "L") F *= 0.5;
        if (G.RunDirection == "R") F *= 1.5;
      } else if (G.DefensiveRunFocus == "RIGHT") {
        if (G.RunDirection == "L") F *= 1.5;
        if (G.RunDirection == "R") F *= 0.5;
      }
    }
  }
  if (IsScrimmage()) {
    if (G.CoverageType == "MAN") F *= 1.05;
    if (G.CoverageType == "ZONE") F *= 0.85;
  }
  if (G.UnexpectedKickReturner == 1) F = F * 1.5 + 1;
  if ((G.PlayCategory == 3 || G.PlayCategory == 5) && G.SafeReturnCall == 1) F *= 0.3;
  if (IsScrimmage() && LeagueRules.SeasonUsage == 1) F *= 0.97;
  if (CallIs({"SPIKE"})) F = 0;
}

// Step 20: the analysis figure; it does not feed the roll.
void SetAnalysisFigure(double F, double D) {
  const GameState& G = Game;
  double v = F / D;
  if (G.PlaySafe != 1 && G.SafeReturnCall != 1) {
    // Roughly the number of touches. The fewer there are, the more of the tests below apply, each
    // with a higher floor: a carrier with n at 4 passes all four and shows at least 9 percent. The
    // clamp afterwards holds the figure to 15 percent.
    const double n = D / 10;
    if (n < 50) v = std::max(v, 0.01);
    if (n < 30) v = std::max(v, 0.03);
    if (n < 10) v = std::max(v, 0.06);
    if (n < 5) v = std::max(v, 0.09);
  }
  v = std::clamp(v, 0.001, 0.15);
  if (IsScrimmage() && LeagueRules.SeasonUsage == 1) v *= 0.97;
  if (CallIs({"SPIKE"})) v = 0;
  // The play being computed is not counted yet, so its row is one past PlayCount; the range test
  // below guards the write.
  const int row = G.PlayCount + 1;
  if (!CallIs({"SCRAMBLE", "FUMBLEPUNT", "FUMBLEPUNT-RUN"}) && row >= 1 && row <= MaxPlaysPerGame + 1) {
    Game.PlayAnalysisFumblePct[row] = 100 * v;
  }
}

// Step 21: the roll, and the vetoes and forced fumbles that decide it. `lost` is the offence's
// fumbles of the game so far.
std::string RollForTheBall(double F, double D, int lost) {
  GameState& G = Game;
  const int off = OffSide(), def = DefSide(), side = PlayerSide(), p = Player();
  if (F > 0) {
    if (Session.CoachType[def] == "C") F *= 1.1;
    if (Session.CoachType[off] == "C") F *= 0.9;
  }
  if (Session.GameSessionActive == "Y" && p != 0) {
    const int already = League.SlotPlayerStats[GameStatSet][side][p].Fumbles;
    // Halves F once for each fumble he already has in this game, four times at most: two earlier
    // fumbles leave a quarter, four or more a sixteenth.
    for (int above : {3, 2, 1, 0}) {
      if (already > above) F *= 0.5;
    }
  }
  // The limit grows with the quarter, and the two tests stack, so a very loose offence has F cut
  // to a quarter. Each test makes its own draw even when it fails; moving or merging them shifts
  // the sequence of random numbers.
  if (lost >= G.GameQuarter + RandomRoll(2)) F *= 0.5;
  if (lost >= 2 * G.GameQuarter + RandomRoll(2)) F *= 0.5;
  if (LeagueRules.ReplayChallenges != 0) F *= 1.07;
  Formulas.FumbleChancePercent = 100 * F / D;
  F = std::max(F, 1.0);

  std::string answer = "N";
  // The chance is counted in steps of 1/3000: F 30 and D 2001 give a threshold of 45. With F at
  // its floor of 1 and D above 6000 the threshold rounds to 0.
  if (RandomRoll(3000) <= RoundEven(3000 * F / D)) {
    answer = "Y";
    G.FieldRedrawPending = "Y";
  }
  if (CallIs({"QBKNEEL", "TAKESAFETY"})) {
    answer = "N";
  } else if (CallIs({"BADSNAP"}) || (CallIs({"FUMBLEPUNT"}) && RandomRoll(3) == 1)) {
    answer = "Y";
  }
  if (CallIs({"MEDIUM"}) && G.PassRoute == "LADDER" && G.YardsGained < RandomRoll(7) + 10 && RandomRoll(5) == 1) {
    answer = "Y";
  }
  // No fumble once the play has scored or the spot lies behind the offence's own goal line: 95
  // yards to go and a loss of 5 make 100, which is over 99. This stands after the forced fumbles
  // and so overrules them.
  if (G.YardsGained >= G.YardsToGoal || (IsScrimmage() && G.YardsToGoal - G.YardsGained > 99) ||
      G.TouchdownScored == "Y" || G.SafetyScored == "Y" || G.KickResultCode == "BK" || G.PassResult == "X" ||
      G.PassResult == "I") {
    answer = "N";
  }
  if (answer == "Y" && CallIs({"PITCH"}) && G.YardsGained < 0 && RandomRoll(3) == 1) G.FumbledPitch = "Y";
  if (G.UnexpectedKickReturner == 1 && RandomRoll(10) == 1) answer = "Y";
  // Under this overtime rule a fumble counts only when the play ends between 20 and 80 yards from
  // the goal: 85 to go and a gain of 10 leave 75, which is allowed.
  if (G.GameQuarter > 4 && LeagueRules.ProPlayoffOvertime > 1) {
    const int spot = G.YardsToGoal - G.YardsGained;
    if (!(spot >= 20 && spot <= 80)) answer = "N";
  }
  return answer;
}

// Step 22: vetoes after the roll, whatever it gave.
void LateVetoes(std::string& answer, int lost) {
  const GameState& G = Game;
  // Three separate draws as the count climbs: in the first quarter, 2 lost fumbles face one of
  // them and 4 face all three.
  for (int extra : {1, 2, 3}) {
    if (lost >= G.GameQuarter + extra && RandomRoll(2) == 1) answer = "N";
  }
  if (G.PlayAnalysisActive == 0) {
    // Seen from the offence, so a negative margin means it trails; only the trailing side of a
    // rout is spared. The play analysis skips this, as the game score has no bearing there.
    const int margin = G.TeamScore[OffSide()] - G.TeamScore[DefSide()];
    const bool rout = (std::abs(margin) >= RandomRoll(10) + 20 && G.GameQuarter > 2) || G.BlowoutFlag == "Y";
    if (rout && margin < 0 && RandomRoll(10) <= 5) answer = "N";
  }
  if (CallIs({"WRONGWAY", "QBKNEEL", "TAKESAFETY"})) answer = "N";
  // The last assignment wins, so this overrules the roll and every veto before it, while the
  // vetoes below can still cancel the fumble.
  if (CallIs({"BADSNAP", "FUMBLEPUNT", "FUMBLEPUNT-RUN"})) answer = "Y";
  if (IsRun() && RandomRoll(2) == 1 && G.YardsGained > RandomRoll(10) + 10) answer = "N";
  if (IsPass()) {
    // A catch is judged by the yards beyond the depth of the pass, and the next test by the whole
    // gain, so a long play gets two chances to be spared.
    if (RandomRoll(2) == 1 && G.YardsGained > G.PassDepth + RandomRoll(10) + 10) answer = "N";
    if (RandomRoll(2) == 1 && G.YardsGained > RandomRoll(20) + 40) answer = "N";
  }
  if (G.PlayCategory > 2 && G.GameQuarter > 4) answer = "N";
  if (G.DroppedBallRecovered == 1) answer = "N";
}

}  // namespace

// Both the list loader and the lookup build their keys here, so a change of form reaches both.
// Seasons below 1000 are padded: 950 becomes "0950".
std::string FumbleProneDefenseKey(std::string_view locationName, int seasonYear) {
  std::string year = std::to_string(seasonYear);
  if (year.size() < 4) year = std::string(4 - year.size(), '0') + year;
  return Trim(locationName) + year;
}

// Returns one key for each good line and keeps their order. Bad lines are skipped and their
// numbers, counted from 1 with blank lines included, go to badLines, which may be null.
std::vector<std::string> ParseFumbleProneDefenses(std::string_view text, std::vector<int>* badLines) {
  std::vector<std::string> keys;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    // The last line may lack a newline; its end is then the end of the text, and the loop stops
    // after it.
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Files with Windows line ends leave a carriage return here.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    ++lineNumber;
    if (Trim(line).empty()) continue;
    QuotedItemReader reader{std::string(line)};
    const std::vector<std::string> items = reader.NextLine();
    const std::string name = items.size() == 2 ? Trim(items[0]) : "";
    const std::string year = items.size() == 2 ? Trim(items[1]) : "";
    const bool yearOk =
        year.size() == 4 && std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (name.empty() || !yearOk) {
      if (badLines) badLines->push_back(lineNumber);
      continue;
    }
    // The digit test above guarantees four digits, so stoi cannot throw.
    keys.push_back(FumbleProneDefenseKey(name, std::stoi(year)));
  }
  return keys;
}

void LoadFumbleProneDefenses() {
  // Cleared first, so that a missing file or a folder of that name leaves an empty list rather
  // than the previous one.
  Formulas.FumbleProneDefenses.clear();
  const std::string path = Folders.ProgramFolder + "\\" + FumbleProneDefensesFile;
  if (FolderExists(path)) {
    ShowMessage("\"" + path + "\" is a folder, not the list of defences that lose the ball more; no defence is listed.");
    return;
  }
  const std::optional<std::string> text = ReadFileBytes(path);
  // The list is optional: a file that cannot be read gives no message, and no defence counts as
  // fumble-prone.
  if (!text) return;
  std::vector<int> bad;
  Formulas.FumbleProneDefenses = ParseFumbleProneDefenses(*text, &bad);
  if (!bad.empty()) {
    ShowMessage("\"" + path + "\" has " + std::to_string(bad.size()) +
                " line(s) that are not a location name and a four-digit season (first: line " +
                std::to_string(bad.front()) + "); they were skipped.");
  }
}

// Returns "Y" or "N". Of the reference parameters only fumbles is written: the caller gets it back
// scaled, so it must not be passed in a second time as a plain count.
std::string RollFumble(double& fumbles, double& rushes, double& receptions, double& puntReturns,
                       double& kickoffReturns, double& timesSacked) {
  GameState& G = Game;
  double& F = fumbles;
  const int side = PlayerSide(), p = Player();
  // For runs and passes under this rule the count passed in is replaced by the player's rating
  // before any scaling.
  if (G.PlayCategory < 3 && LeagueRules.AlternateReality == 1 && p != 0) {
    F = League.AlternateRealityRatings[side][p].Fumbles;
  }

  std::string answer = "N";
  if (G.PassResult != "X" && G.PassResult != "I") {
    const double touches[5] = {rushes, receptions, puntReturns, kickoffReturns, timesSacked};
    double D = 1;
    ScaleByTheSituation(F, D, touches);
    SetAnalysisFigure(F, D);
    // A play that reached the goal gets no roll, but LateVetoes still runs and can set "Y" for the
    // calls that force a fumble.
    const bool rollable = G.TouchdownScored != "Y" && (!IsScrimmage() || G.YardsGained < G.YardsToGoal);
    // Summed once over the roster for the roll and the vetoes: neither changes a stat line.
    const int lost = OffenseGameFumbles();
    if (rollable) answer = RollForTheBall(F, D, lost);
    LateVetoes(answer, lost);
  }

  // A manually entered result replaces the rolled one. It comes last, so the analysis figure and
  // the chance are still recorded; list entries 1 and 2 mean a fumble, and a touchdown cancels it.
  if (ManualEntry.ManualEntryOn == 1) {
    answer = "N";
    G.DroppedBallRecovered = 0;
    if (ManualEntry.FumbleListIndex == 1 || ManualEntry.FumbleListIndex == 2) answer = "Y";
    if (G.TouchdownScored == "Y") answer = "N";
  }
  return answer;
}

}  // namespace gv
