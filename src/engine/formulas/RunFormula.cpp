/*
 * The code turns a runner's season average and longest run into the yards of one play.
 * ComputeRunYards sends one RunWorkingValues through five stages that adjust the expected gain and
 * the long-run limit and then work out the chances of a loss, a gain and a breakaway; an estimate
 * ends there. A real snap goes on to draw one of four yardage classes and bend the result, and the
 * final stage rounds it and settles touchdown and safety. The stages also hand results on through
 * Game and Formulas, so their order matters: the real snap reads the loss, chances and centre that
 * the outcome model left. Typed yards from manual entry replace the result at the very end.
 */
#include "engine/formulas/RunFormula.h"
#include "engine/formulas/FormulaSides.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaServices.h"
#include "engine/SnapPreparation.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/SnapCalls.h"
#include "engine/formulas/UsageLevels.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

// Codes are compared with literals of known length: a length check first, no strlen.
using namespace std::string_view_literals;

namespace {

// The runner's statistics line of a set; a ball carrier outside the roster reads as an empty
// line.
const PlayerSeasonStats& RunnerLine(int set) {
  // The static empty line lets the function return a reference even when there is no valid
  // carrier. Its zero carries then lead callers into their paths for a runner without statistics.
  static const PlayerSeasonStats none{};
  const int p = Game.BallCarrier;
  if (p < 1 || p > RosterSize) return none;
  return League.SlotPlayerStats[set][OffSide()][p];
}


// ---- Entry --------------------------------------------------------------------------------

void SetTrickPlayOveruse() {
  // The level runs from 0 to 3 and measures how far a seldom used runner's replay carries per game
  // exceed his real ones on trick calls. It is cleared first, so each early return below leaves no
  // penalty. RunFormationStage turns it into a cut of the average.
  FormulaState& F = Formulas;
  F.TrickPlayOveruseLevel = 0;
  const PlayerSeasonStats& real = RunnerLine(RealStatSet);
  // The 0.01 keeps the division defined for a runner with no games; it lowers the rate by a hair
  // otherwise.
  const double realRate = real.RushAttempts / (real.Games + 0.01);
  if (!(realRate < 3 && CallIs({"REVERSE", "ENDAROUND", "DOUBLEREV", "STATUE", "JETSWEEP"}))) return;
  const PlayerSeasonStats& replay = RunnerLine(ReplayStatSet);
  const PlayerSeasonStats& game = RunnerLine(GameStatSet);
  // The current game counts as one more game, so its carries are added to the replay carries and 1
  // to the replay games.
  double replayRate = (replay.RushAttempts + game.RushAttempts) / (replay.Games + 1.0);
  // For game type "E" the carries of the current game alone are the rate, as if they were a
  // one-game season.
  if (SessionActive() && Session.GameType == "E"sv) replayRate = game.RushAttempts / 1.0;
  // ReplayCalibration writes yards per carry into the same two cells, so what they hold after a
  // snap depends on which of the two functions got that far last.
  F.RealReplayPerGame[1] = realRate;
  F.RealReplayPerGame[2] = replayRate;
  // Besides asking for real overuse, the test on real carries keeps realRate above zero for the
  // division further down.
  if (!(realRate < replayRate && real.RushAttempts > 0)) return;
  // The allowance forgives part of the excess and grows with the replay rate, from nothing at 0.25
  // carries a game to 0.2 above one.
  double allowance = 0;
  if (replayRate > 1) {
    allowance = 0.2;
  } else if (replayRate > 0.75) {
    allowance = 0.15;
  } else if (replayRate > 0.5) {
    allowance = 0.1;
  } else if (replayRate > 0.25) {
    allowance = 0.05;
  }
  // Example: 8 real carries in 16 games are about 0.5 a game. At 1.2 replay carries a game the
  // ratio is 2.4, less the allowance of 0.2 gives 2.2, which is level 3.
  const double x = replayRate / realRate - allowance;
  if (x >= 2) {
    F.TrickPlayOveruseLevel = 3;
  } else if (x >= 1.5) {
    F.TrickPlayOveruseLevel = 2;
  } else if (x >= 1) {
    F.TrickPlayOveruseLevel = 1;
  }
}

// ---- Base average ---------------------------------------------------------------------------

int ValidIndex(int value, int count) { return value >= 1 && value <= count ? value : 0; }

// The roster slot in lineup slot i of the offence's called formation (0 when none).
int OffenseLineupPlayer(int i) {
  // A formation number out of range becomes 0 and answers "no player". The slot i is not checked
  // here, so callers keep it within the lineup.
  const int f = ValidIndex(Game.OffenseFormation, OffenseFormationCount);
  return f == 0 ? 0 : League.OffenseLineups[OffSide()][f][i];
}

// The formation whose counts and slot labels the snap reads.
int OffenseTableFormation() {
  // The mapped index from RunEntryStage comes first, then the raw formation number, and at last 1,
  // so the formation tables are read at index 1 or higher even before a formation is set.
  const int f = ValidIndex(Game.OffenseFormationTableIndex, FormationTableCount);
  return f != 0 ? f : std::max(ValidIndex(Game.OffenseFormation, FormationTableCount), 1);
}

// Read where the formation table keeps it: most callers only compare it.
const std::string& OffenseSlotLabel(int slot) {
  // A static empty string backs the returned reference for slots out of range; a local one would
  // be gone by the time the caller looks at it.
  static const std::string none;
  if (slot < 1 || slot > LineupSlotCount) return none;
  return Formations.OffenseSlotPositions[slot][OffenseTableFormation()];
}

// The label of the last lineup slot 1..6 that holds the runner.
std::string RunnerSlotLabel() {
  std::string label;
  // The loop does not stop at a match, so a runner listed twice takes the label of his later slot.
  // The test for carrier 0 is needed because an empty slot also reads as 0 and would match.
  for (int i = 1; i <= QuarterbackLineupSlot; ++i) {
    if (Game.BallCarrier != 0 && OffenseLineupPlayer(i) == Game.BallCarrier) label = OffenseSlotLabel(i);
  }
  return label;
}

// Searches the whole lineup, unlike RunnerSlotLabel, and returns the slot number; a later match
// wins and 0 means the runner is not in the lineup.
int RunnerLineupSlot() {
  int slot = 0;
  for (int i = 1; i <= LineupSlotCount; ++i) {
    if (Game.BallCarrier != 0 && OffenseLineupPlayer(i) == Game.BallCarrier) slot = i;
  }
  return slot;
}

// The runner's records; a ball carrier outside the roster reads as empty records.
const PlayerIdentity& RunnerId() {
  static const PlayerIdentity none{};
  const int p = Game.BallCarrier;
  return p < 1 || p > RosterSize ? none : League.SlotPlayerIds[OffSide()][p];
}
// Returns a pointer rather than a reference because the base average stage also writes through it.
// It is null without a valid carrier, so callers test it before use.
PlayerTraits* RunnerTraits() {
  const int p = Game.BallCarrier;
  return p < 1 || p > RosterSize ? nullptr : &League.SlotPlayerTraits[OffSide()][p];
}

// The dice of the base average and modifier stages sit behind this test, which keeps their random
// swings out of an estimate.
bool RealSnap() { return Game.PlayAnalysisActive != 1; }

// The season is stored as years after 1850, so an offset of 157 reads the table at 2007. A runner
// without a league is read in league 1.
double RunnerEraAverage() {
  const long league = std::max<int>(RunnerId().EraLeague, 1);
  return EraValueNearest(Era.EraAverageA, league, RunnerLine(RealStatSet).SeasonYearOffset + 1850L);
}

// Nudges the average by 7 percent when the runner's replay yards per carry have drifted from his
// real ones. It applies above an average of 1.5 and in certain settings: more than 10 yards to go,
// a score gap beyond a rolled 8 to 14 points, or a legacy season.
void ReplayCalibration(double& W) {
  GameState& G = Game;
  const int off = OffSide(), def = DefSide();
  const int scoreGap = std::abs(G.TeamScore[off] - G.TeamScore[def]);
  if (!(W > 1.5 && (G.YardsToGo > 10 || RandomRoll(7) + 7 < scoreGap || LeagueRules.LegacySeason > 0))) return;
  const PlayerSeasonStats& real = RunnerLine(RealStatSet);
  const PlayerSeasonStats& replay = RunnerLine(ReplayStatSet);
  // Both teams must come from the same season, and both samples must be large enough: each has to
  // reach its own rolled minimum of 11 to 30 carries, so the correction sets in gradually as
  // carries build up.
  if (!(League.SlotTeam[off].SeasonYear == League.SlotTeam[def].SeasonYear && League.SlotTeam[off].TeamType != "D"sv &&
        real.RushAttempts >= RandomRoll(20) + 10 && replay.RushAttempts >= RandomRoll(20) + 10))
    return;
  const double realRate = real.RushYards / (real.RushAttempts + 0.01);
  const double replayRate = replay.RushYards / (replay.RushAttempts + 0.01);
  Formulas.RealReplayPerGame[1] = realRate;
  Formulas.RealReplayPerGame[2] = replayRate;
  // Rates of 1 yard or less are left alone, which also keeps the ratio below from dividing by
  // something close to zero.
  if (!(realRate > 1 && replayRate > 1)) return;
  // A gap under 2.5 to 3 yards qualifies. A wider one qualifies while the replay carries are still
  // below 20 to 40 percent of the real ones.
  if (!(std::fabs(replayRate - realRate) < 2.5 + 0.5 * Rnd() ||
        (0.2 + 0.2 * Rnd()) * real.RushAttempts > replay.RushAttempts))
    return;
  // Example: 4.6 replay against 4.0 real yards per carry is a ratio of 1.15, above the rolled
  // limit of at most 1.03, so an average of 4.2 becomes about 3.91. A runner lagging behind is
  // raised in the same way.
  const double q = replayRate / realRate;
  if (q >= 1 + 0.03 * Rnd()) {
    W *= 0.93;
  } else if (q <= 1 - 0.03 * Rnd()) {
    W *= 1.07;
  }
}

// Fills three figures of one side from the real statistics of its roster. They are worked out
// once: a yards-per-completion figure other than zero means the work is done, so it has to be
// zeroed to force a new count.
void ComputeTeamFigures(int side) {
  GameState& G = Game;
  if (G.TeamYardsPerCompletion[side] != 0) return;
  double C = 0, Y = 0, A = 0, P = 0, K = 0, Q = 0;
  const int team = League.SlotTeamNumber[side];
  for (int p = 1; p <= RosterSize; ++p) {
    // The slot's roster array can hold players with another team number; they must not count
    // toward this team's figures.
    if (League.SlotPlayerIds[side][p].TeamNumber != team) continue;
    const PlayerSeasonStats& line = League.SlotPlayerStats[RealStatSet][side][p];
    C += line.PassCompletions;
    Y += line.PassYards;
    A += line.RushAttempts;
    // Sacks count as pass plays, because the play was called as a pass.
    P += line.PassAttempts + line.TimesSacked;
    K += line.Receptions;
    // Ratings are weighted by receptions, so the main receivers dominate the team's receiving
    // quality.
    Q += line.Receptions * League.SlotPlayerRatings[side][p].ReceivingRating;
  }
  // A figure below 8, such as that of a team without completions, is stored as 11. The stored
  // value is therefore not zero, which the test at the top relies on.
  G.TeamYardsPerCompletion[side] = Y / (C + 1) < 8 ? 11 : Y / (C + 1);
  // Example: 450 runs against 550 pass plays give 450 / 1001, or 45 percent. The added 1 avoids a
  // division by zero for an empty roster, and the clamp then lifts its 0 to 25.
  G.TeamRunPercent[side] = static_cast<int32_t>(std::clamp<long long>(RoundEven(A / (A + P + 1) * 100), 25, 75));
  G.TeamReceivingQuality[side] = std::clamp(Q / (K + 1), 3.5, 7.5);
}

// Starts from the formation's own counts of tight ends and backs and takes off those flagged as
// split wide, so later stages see who really lines up near the ball.
void SetFormationPersonnel(RunWorkingValues& w) {
  const GameState& G = Game;
  const int f = OffenseTableFormation();
  w.InlineTightEnds = Formations.OffenseFormationTightEnds[f];
  for (int i = 1; i <= 5; ++i) {
    if (OffenseSlotLabel(i) != "TE"sv) continue;
    const int p = OffenseLineupPlayer(i);
    for (int j = 1; j <= 3; ++j) {
      if (p != 0 && G.TeWidePlayers[j] == p && G.TeWideFlags[j] == 1) {
        --w.InlineTightEnds;
        // Leaving the inner loop here keeps a tight end who appears twice in the wide list from
        // being taken off twice.
        break;
      }
    }
  }
  w.BacksInBackfield = Formations.OffenseFormationBacks[f];
  for (int i = 1; i <= 3; ++i) {
    // For backs the wide entry must sit at the same index as the lineup slot, while the tight-end
    // search above looks through three entries for each slot.
    if (OffenseSlotLabel(i) == "RB"sv && OffenseLineupPlayer(i) != 0 && G.RbWidePlayers[i] == OffenseLineupPlayer(i) &&
        G.RbWideFlags[i] == 1)
      --w.BacksInBackfield;
  }
}

// Lowers the average of a runner at usage level 1 to 3 to the smallest of three limits: a share of
// his own average, a cap that tightens with the level, and a share of the era baseline. It needs
// EraBaseline and CarriesPerGame to be set, so it runs after the era step.
void ApplyUsageCaps(RunWorkingValues& w, const std::string& carrierLabel) {
  const int level = Game.BallCarrier >= 1 && Game.BallCarrier <= RosterSize
                        ? League.RunnerUsageLevel[OffSide()][Game.BallCarrier]
                        : 0;
  if (level < 1 || level > 3) return;
  const double W0 = w.WorkingAverage;
  const double B = w.EraBaseline;
  double f = 1;
  if (carrierLabel == "QB"sv) {
    f = 0.7;
  } else if (carrierLabel == "WR"sv || carrierLabel == "TE"sv) {
    f = 0.5;
  }
  double h = 1;
  // Below 15 carries a game the share shrinks in a straight line: 7.5 carries give 0.9, and none
  // give 0.8.
  if (w.CarriesPerGame < 15) h = std::max(0.8 + 0.2 * w.CarriesPerGame / 15, 0.8);
  double c1 = 0.95 * W0, c2 = W0 - 0.2, c3 = W0 - 0.4;
  // Under 12 carries a game the caps hang from the era baseline instead of the runner's own
  // average, which may rest on few carries. At 6 carries r is 0.1, so the first cap is the
  // baseline less 0.1.
  if (w.CarriesPerGame < 12) {
    const double r = 0.2 * (1 - w.CarriesPerGame / 12);
    c1 = B - r;
    c2 = B - 1.5 * r;
    c3 = B - 2 * r;
  }
  // Keeps the caps at least 0.2 apart, so a higher usage level has a lower cap whichever formula
  // set them.
  c2 = std::min(c2, c1 - 0.2);
  c3 = std::min(c3, c2 - 0.2);
  if (level == 1) {
    w.WorkingAverage = std::min({0.95 * W0 * f * h, c1, 1.1 * B});
  } else if (level == 2) {
    // Example: a back at 4.5 yards with an 18-carry load and a baseline of 4.1 has limits of 3.6,
    // 4.075 and 3.69 at this level, so his average becomes 3.6.
    w.WorkingAverage = std::min({0.8 * W0 * f * h, c2, 0.9 * B});
  } else {
    w.WorkingAverage = std::min({0.6 * W0 * f * h, c3, 0.8 * B});
  }
}

// ---- Real snap: yardage classes ------------------------------------------------------------

double DrawLossYards() {
  // Draws around the typical loss, which is negative, with a spread of its size less one. For a
  // typical loss of 3 the spread is 2, and the common case adds and subtracts a random part of it,
  // giving -5 to -1 with results near -3 the likeliest.
  const FormulaState& F = Formulas;
  const double spread = std::fabs(F.RunLossYards) - 1;
  const int k = RandomRoll(10);
  double y;
  if (k == 1) {
    y = F.RunLossYards + spread * Rnd();
  } else if (k == 2) {
    y = F.RunLossYards - spread * Rnd();
  } else {
    y = F.RunLossYards + spread * Rnd();
    y -= spread * Rnd();
  }
  // Deep losses get a longer tail. A typical loss of less than 2 yards does not enter here, one of
  // 4 or more does every time, and those between do so by chance. Nine times in ten up to 3 more
  // yards are lost.
  if (F.RunLossYards <= -2 - 2 * Rnd()) {
    if (RandomRoll(10) == 1) {
      y += 0.33;
    } else {
      y -= 3 * Rnd();
    }
  }
  return std::min(y, -1.0);  // a loss is never shorter than one yard
}

// Draws a gain around the mean and spread that RunRealSnapStage solved for, then reshapes it near
// the line to gain, against a keyed defence, on scrambles and for a runner having a big day. The
// later steps read the gain left by the earlier ones, so their order affects the result.
double DrawNormalGain(const RunWorkingValues& w) {
  const GameState& G = Game;
  const double m = w.NormalGainMean;
  const double s = w.NormalGainSpread;
  double gain;
  // The mix is 10 percent up to three spreads above the mean, 40 percent up to one below, 10
  // percent up to one above and 40 percent around it on both sides. RunDistanceChance integrates
  // these same shares, so a change here has to be made there too.
  const int k = RandomRoll(10);
  if (k == 1) {
    // With a mean of 4.25 and a spread of 3 this branch reaches from 4.25 to 13.25, while the
    // branch below it covers 1.25 to 4.25.
    gain = m + 3 * s * Rnd();
  } else if (k <= 4 || k == 6) {
    gain = m - s * Rnd();
  } else if (k == 5) {
    gain = m + s * Rnd();
  } else {
    gain = m + s * Rnd();
    gain -= s * Rnd();
  }
  // One gain in 15 is disturbed: one tenth of those gain up to 18 yards more, the others lose up
  // to one.
  if (RandomRoll(15) == 1) {
    if (RandomRoll(10) == 1) {
      gain += 18 * Rnd();
    } else {
      gain -= Rnd();
    }
  }
  // Just past the sticks on third and fourth down.
  if (G.CurrentDown > 2 && gain >= G.YardsToGo && RunnerLine(RealStatSet).RushLong > 9 &&
      G.YardsToGo >= RandomRoll(3) + 2 && gain <= G.YardsToGo + 5) {
    // e is the overshoot plus 1 to 3 yards, so taking it off leaves the runner that far short.
    // Example: a gain of 6 with 4 to go and a roll of 2 makes e 4, and the gain becomes 2, or 18
    // in the one case out of four that breaks loose.
    const double e = gain - G.YardsToGo + RandomRoll(3);
    if (RandomRoll(4) == 1) {
      gain += 3 * e;
    } else {
      gain -= e;
    }
  }
  // A defence keyed on the runner stops him short.
  if (G.KeyedRunner != 0 && G.KeyedRunner == G.BallCarrier && gain >= G.YardsToGo && RandomRoll(10) < 9 &&
      gain < 10 + 10 * Rnd() && gain < G.YardsToGo + 6 + 4 * Rnd()) {
    // The stop falls between the line to gain and d yards before it. With 8 to go d is 3, so the
    // result lies between 5 and 8; with 2 or fewer to go d is 2 and the gain is held at zero or
    // above.
    const double d = G.YardsToGo > 2 && RandomRoll(3) + 3 < G.YardsToGo ? 3 : 2;
    gain = std::max(G.YardsToGo - d * Rnd(), 0.0);
    if (G.YardsToGo > 9 && gain <= 6) gain = 6 + 2 * Rnd();
  }
  // A second pass for late downs catches gains less than 4 yards past the line to gain. One in
  // five gets up to 12 more yards, the rest lose 3.
  if (G.CurrentDown > 2 && G.YardsToGo >= RandomRoll(4) + 3 && G.YardsToGo <= gain && gain < G.YardsToGo + 4) {
    if (RandomRoll(5) == 1) {
      gain += 12 * Rnd();
    } else {
      gain -= 3;
    }
  }
  if (G.OffensePlayCall == "SCRAMBLE"sv && w.WorkingAverage > 3 + 4 * Rnd() && gain >= 3 && RandomRoll(2) == 1) {
    // A scramble that falls up to 4 yards short is stretched to the line to gain or one yard past
    // it. The next line then no longer applies; it shortens those that were further away.
    if (gain < G.YardsToGo && G.YardsToGo - gain <= 4) gain = G.YardsToGo + RandomRoll(2) - 1;
    if (gain < G.YardsToGo) gain = std::max(gain - 3, 1.0);
  }
  // A runner with a big game already is held down.
  const PlayerSeasonStats& today = RunnerLine(GameStatSet);
  // The && and || tests stop early, so the number of dice used depends on the outcome. Reordering
  // the conditions changes the random sequence of the rest of the play.
  const bool bigGain = (RandomRoll(2) == 1 && gain > 10) || (gain > 20 + 20 * Rnd() && RandomRoll(2) == 1) ||
                       (RandomRoll(2) == 1 && gain > 30 && today.RushLong > 30);
  if (bigGain) {
    if (today.RushYards > 100 + RandomRoll(100) || (G.GameQuarter < 3 && today.RushYards > 100 + RandomRoll(50)) ||
        today.RushLong > 20 + 30 * Rnd()) {
      // The long gain is replaced by a fresh one below 10 yards rather than scaled, once the
      // runner has well over 100 yards or a long run today. Before the third quarter the yardage
      // limit is lower.
      gain = 10 * Rnd();
    }
  }
  if (w.WorkingAverage < 1) gain = std::min(gain, 5.0);
  // A gain of this class is at least one yard; zero is left to the no-gain class.
  return std::max(gain, 1.0);
}

// Draws a long gain from the long-run limit L and the centre c. Its shares of 5, 5, 29 and 61
// percent stand behind the weights 5, 5, 30 and 60 of the long-gain mean in the outcome model and
// the real snap, so they must change together.
double DrawBreakawayGain(const RunWorkingValues& w) {
  const GameState& G = Game;
  const double L = w.LongRunLimit;
  const double c = Formulas.LongGainCenter;
  double gain;
  const int k = RandomRoll(100);
  if (k <= 5) {
    gain = L;
    // The two random parts cancel on average, so this widens the result without moving its mean.
    if (L >= 21 && RandomRoll(3) == 1) {
      gain += 20 * Rnd();
      gain -= 20 * Rnd();
    }
    if (gain > 30 && RandomRoll(2) == 1 && G.YardsToGoal >= RandomRoll(30) + 50) {
      gain = L - 25 * Rnd();
      gain += 25 * Rnd();
    }
  } else if (k <= 10) {
    gain = L * Rnd();
    // One third of these swings add up to 15 yards and two thirds take off up to 7.5, which
    // balances: 1/3 of 7.5 against 2/3 of 3.75. The 20 and 10 yard swing further down balances the
    // same way.
    if (gain >= 15 && RandomRoll(3) == 1) {
      if (RandomRoll(3) == 1) {
        gain += 15 * Rnd();
      } else {
        gain -= 7.5 * Rnd();
      }
    }
  } else if (k <= 39) {
    gain = L * Rnd();
    // The product of two random shares favours short results and averages a quarter of the limit:
    // a limit of 40 yields about 10 yards on average. That is the 0.25 in the long-gain mean.
    gain *= Rnd();
  } else {
    // This most frequent branch stays near the centre: one in 20 runs up to 20 yards past it, five
    // fall up to 4 short, and the other 14 scatter within 5 on both sides.
    const int j = RandomRoll(20);
    if (j == 1) {
      gain = c + 20 * Rnd();
    } else if (j <= 6) {
      gain = c - 4 * Rnd();
    } else {
      gain = c - 5 * Rnd();
      gain += 5 * Rnd();
    }
    if (gain >= 15 && RandomRoll(5) == 1) {
      if (RandomRoll(3) == 1) {
        gain += 20 * Rnd();
      } else {
        gain -= 10 * Rnd();
      }
    }
    // The floor of 3 and the cap of 5 for a very weak average belong to this branch; results drawn
    // from the limit above keep their full range.
    gain = std::max(gain, 3.0);
    if (w.WorkingAverage < 1) gain = std::min(gain, 5.0);
  }

  const PlayerSeasonStats& real = RunnerLine(RealStatSet);
  const PlayerSeasonStats& replay = RunnerLine(ReplayStatSet);
  // Once the replay long run has matched the real one, half of the gains that go beyond the real
  // figure are cut to between 50 and 100 percent.
  if (RandomRoll(2) == 1 && gain > real.RushLong + 10 * Rnd() && replay.RushLong >= real.RushLong) {
    gain *= 0.5 + 0.5 * Rnd();
  }
  // A second brake works against a fixed range of 45 to 55 yards, so it can also hold back runners
  // whose real long run was large.
  if (RandomRoll(2) == 1 && gain > 45 + 10 * Rnd() && replay.RushLong > RandomRoll(10) + 45) {
    gain *= 0.5 + 0.5 * Rnd();
  }
  if ((w.RunnerSlotPosition == "WR"sv || w.RunnerSlotPosition == "TE"sv) && w.CarriesPerGame <= 3 * Rnd() &&
      RandomRoll(2) == 1) {
    // A wide receiver or tight end with very few carries who has passed the line to gain may run
    // up to 10 yards further.
    if (gain > G.YardsToGo) gain += 10 * Rnd();
  }
  // A rarely used runner seldom breaks one in the open field.
  if (RandomRoll(10) < 9 && w.CappedCarriesPerGame < 5 * Rnd() && G.YardsToGoal > 14 && gain >= 3 && gain <= 12 &&
      G.YardsToGoal - 2 > gain + 10) {
    // Four in five of these gains shrink to 1 or 2 yards. The fifth nearly doubles, as from 8 to
    // 14.5, which keeps some long runs for rarely used men.
    if (RandomRoll(10) > 2) {
      gain = RandomRoll(2);
    } else {
      gain = 2 * gain - 1.5;
    }
    // What is left just past the line to gain is tested once more: four in five stop 1 or 2 yards
    // short, and the fifth is pushed well beyond it.
    const int q = RandomRoll(3);
    if (gain >= G.YardsToGo && G.YardsToGo < 11 && G.YardsToGoal - 2 > gain + 10 && gain < q + 8) {
      if (RandomRoll(10) > 2) {
        gain = G.YardsToGo - RandomRoll(2);
      } else {
        gain = gain + G.YardsToGo + 1.5;
      }
    }
  }
  // The gain may still exceed the distance to the goal line; RunFinalStage cuts it back and
  // decides the touchdown.
  return gain;
}

// Steps after any class: long-yardage stops, long runs into the end zone, the shape of the
// 10-to-25-yard range, and the floor of a loss.
void AdjustAfterAnyClass(RunWorkingValues& w) {
  const GameState& G = Game;
  // A reference, so each change below lands in w.RunYards at once.
  double& y = w.RunYards;
  // The distance that counts as long is rolled anew: 11 to 15 yards on first down, 11 to 13 on
  // second, 5 to 7 on third and 4 or 5 on fourth.
  const bool longYardage = (G.CurrentDown == 1 && G.YardsToGo >= RandomRoll(5) + 10) ||
                           (G.CurrentDown == 2 && G.YardsToGo >= RandomRoll(3) + 10) ||
                           (G.CurrentDown == 3 && G.YardsToGo >= RandomRoll(3) + 4) ||
                           (G.CurrentDown == 4 && G.YardsToGo >= RandomRoll(2) + 3);
  if (longYardage && G.OffensePlayCall != "SCRAMBLE"sv && y >= 4 && y >= G.YardsToGo - RandomRoll(3)) {
    // On third and fourth down the stop comes half the time. A runner with few real carries gets a
    // second chance of being stopped at nine in ten, on whichever down.
    const bool stopped = (G.CurrentDown > 2 && RandomRoll(10) < 6) ||
                         (RunnerLine(RealStatSet).RushAttempts < RandomRoll(50) && RandomRoll(10) < 10);
    // The run ends 2 or 3 yards short of the line to gain, but gains at least one yard.
    if (stopped) y = std::max<double>(G.YardsToGo - RandomRoll(2) - 1, 1);
  }
  // A long run that would end within a few yards of the goal line is carried in one time in three.
  // A run that already reaches it is left alone.
  if (y > 10 + 10 * Rnd() && y < G.YardsToGoal && G.YardsToGoal <= y + 7 * Rnd() && RandomRoll(3) == 1) {
    y = G.YardsToGoal;
  }
  // Gains from 10 to somewhere between 15 and 20 yards are thinned a little at the low end: one in
  // 12 drops to 8 to 10, the others grow by up to a yard.
  if (y >= 10 && y < 15 + 5 * Rnd()) {
    if (RandomRoll(12) == 1) {
      y = 10 - 2 * Rnd();
    } else {
      y += Rnd();
    }
  }
  // The range up to 25 yards is opened for runners whose real long run reaches a rolled 20 to 29
  // yards; one in four of these gains moves to 24 to 28.
  if (15 + 9 * Rnd() < y && y < 25 && RunnerLine(RealStatSet).RushLong >= RandomRoll(10) + 19) {
    if (RandomRoll(4) == 1) {
      y = 24 + 4 * Rnd();
    } else {
      y -= Rnd();
    }
  }
  y = std::max(y, -12.0);
}

// ---- Final stage ----------------------------------------------------------------------------

// A run that reaches the goal line scores unless one of three rare stops holds it out.
bool GoalLineStop(long long yards) {
  // The first stop fades with the length of the run: a 1-yard score fails it one time in ten, a
  // 3-yard score one in thirty, and a longer one cannot. The other two are rarer but reach longer
  // runs.
  return (RandomRoll(10) == 1 && RandomRoll(3) >= yards) || (RandomRoll(100) == 1 && yards < RandomRoll(10)) ||
         (RandomRoll(500) == 1 && yards < RandomRoll(100));
}

// Adds a finished snap to the running totals. RunFinalStage calls it after yards, touchdown and
// safety are settled, and not for typed yards alone or for an estimate.
void CountForStatisticsCheck(long long yards) {
  GameState& G = Game;
  G.StatCheckRunPointsTotal += RoundEven(G.DefenseRunPoints);
  G.StatCheckRunBlockTotal += G.OffenseRunBlockPoints;
  G.StatCheckRunPlays += 1;
  int situation = 0;
  if (G.CurrentDown == 1) {
    situation = 1;
  } else if (G.CurrentDown == 2) {
    situation = 2;
  } else if (G.CurrentDown == 3) {
    // Third down is split by distance: up to 2 yards, 3 to 7, and 8 or more. A down outside 1 to 4
    // leaves the situation at 0 and is not counted.
    situation = G.YardsToGo <= 2 ? 3 : (G.YardsToGo <= 7 ? 4 : 5);
  } else if (G.CurrentDown == 4) {
    situation = 6;
  }
  if (situation != 0) {
    G.StatCheckRunsBySituation[situation] += 1;
    G.StatCheckRushYardsBySituation[situation] += static_cast<int32_t>(yards);
  }
  // The zones are nested: a run from the 7 counts both inside the 10 and inside the 20.
  for (int zone = 1; zone <= 2; ++zone) {
    if (G.YardsToGoal < 10 * zone) {
      G.StatCheckRedZoneRuns[zone] += 1;
      G.StatCheckRedZoneRushYards[zone] += static_cast<int32_t>(yards);
    }
  }
  // Groups 1 and 2 overlap: a 5-yard touchdown adds to both, a 15-yard one to group 2, and one of
  // 20 yards or more to group 3.
  if (G.TouchdownScored == "Y"sv) {
    if (yards > 19) G.StatCheckRushTdByDistance[3] += 1;
    if (yards < 20) G.StatCheckRushTdByDistance[2] += 1;
    if (yards < 10) G.StatCheckRushTdByDistance[1] += 1;
  }
  bool doubled = false;
  for (int32_t r : G.DoubledReceivers) doubled = doubled || r != 0;
  const int f = G.FormationTableIndex;
  // The formation averages take in plain situations: outside the 20, a basic call, nobody keyed or
  // doubled and no blitz. Otherwise the defence's choices would blur the effect of the formation.
  if (G.YardsToGoal > 20 && f >= 1 && f < 13 && G.DefensiveCall == "BASIC"sv && G.KeyedRunner == 0 && !doubled &&
      G.BlitzerCount == 0) {
    G.StatCheckRunCount[f] += 1;
    G.StatCheckRunYards[f] += static_cast<int32_t>(yards);
    G.StatCheckRunTotal += 1;
    G.StatCheckRunYardsTotal += static_cast<int32_t>(yards);
  }
}

}  // namespace

// ---- The pipeline ---------------------------------------------------------------------------

int16_t ComputeRunYards(double seasonAverage, int32_t seasonLongRun) {
  RunWorkingValues w;
  w.WorkingAverage = seasonAverage;
  w.LongRunLimit = seasonLongRun;
  // While the analysis lists are busy the stages are skipped and the final stage returns 0, or the
  // typed yards of manual entry.
  if (Game.AnalysisListsBusy != 1) {
    RunEntryStage(w);
    RunBaseAverageStage(w);
    RunFormationStage(w);
    RunModifierStage(w);
    RunOutcomeModelStage(w);
    // An estimate has its results once the outcome model has filled Formulas. The draw is left
    // out, and the late adjustments with it, since they work on the drawn yards.
    if (Game.PlayAnalysisActive != 1) {
      RunRealSnapStage(w);
      RunLateAdjustmentStage(w);
    }
  }
  return RunFinalStage(w);
}

// Prepares the shared values that the later stages read: keys, formation indexes, trick-play
// level, tendency penalty, sides and run direction. It must come first, because the formation
// counts are looked up through the indexes set here.
void RunEntryStage(RunWorkingValues& w) {
  GameState& G = Game;
  (void)w;
  // The analysis panel shows the run against a defence that keys on nobody, unless "Dble"
  // asks for one keyed on this runner.
  if (SessionActive() && G.PlayAnalysisActive == 1 && GameWindow.PlayListBoxVisible) {
    G.KeyedRunner = 0;
    G.DoubledReceivers.Fill(0);
    if (GameWindow.AnalysisKeyDoubleCheck) G.KeyedRunner = G.BallCarrier;
  }
  ComputeCoverageCushion();
  SetTrickPlayOveruse();
  // Both formation numbers are mapped to table indexes once. The count and slot-label helpers of
  // this code prefer these indexes to the raw numbers.
  G.FormationTableIndex = PlannedFormation(G.DefenseFormation, DefSide(), false);
  G.OffenseFormationTableIndex = PlannedFormation(G.OffenseFormation, OffSide(), true);
  if (Session.CoachType[OffSide()] == "H"sv && (G.PlayAnalysisActive != 1 || G.PlayListCallActive == 1)) {
    // The level is cleared before the exemption is tested, so an exempt play carries no penalty
    // over from the one before.
    Formulas.TrackerLevel = 0;
    if (G.TrackerExempt != 1) {
      // The call and route are copied into Formulas first, as the inputs of the penalty computed
      // right after.
      Formulas.TrackerPlayType = G.OffensePlayCall;
      Formulas.TrackerPassRoute = G.PassRoute;
      ComputePlayTendencyPenalty();
    }
  }
  // A side that was not set defaults to slot 1 for the offence and slot 2 for the defence.
  if (G.OffenseSide == 0) G.OffenseSide = 1;
  if (G.DefenseSide == 0) G.DefenseSide = 2;
  // These two calls have no side, so a direction left from an earlier call is cleared. Calls not
  // named here keep the direction they came with.
  if (G.OffensePlayCall == "INSIDE RUN"sv || G.OffensePlayCall == "OUTSIDE RUN"sv) {
    G.RunDirection = "";
  } else if (G.OffensePlayCall == "RUN LEFT"sv) {
    G.RunDirection = "L";
  } else if (G.OffensePlayCall == "RUN RIGHT"sv) {
    G.RunDirection = "R";
  }
  // The play-analysis bench writes its per-play values at index 1.
  if (!SessionActive()) G.PlayCount = 0;
}

// The share of runs among an average team's plays in that season, in percent. Seasons outside 1920
// to 2050 are read as 2006.
double EraRunShare(int teamSeasonYear) {
  const long y = teamSeasonYear < 1920 || teamSeasonYear > 2050 ? 2006 : teamSeasonYear;
  const double runs = EraValue(Era.EraRushAttempts, 1, y);
  const double passes = EraValue(Era.EraPassAttempts, 1, y);
  // Sacks are added as a percentage of the passes. Example: 27 runs, 34 passes and a sack rate of
  // 6 make 63.04 plays and a run share of 42.8 percent. Empty tables yield 41.
  const double plays = runs + passes + passes / 100 * EraValue(Era.EraSackPercent, 1, y);
  return plays > 0 ? runs / plays * 100 : 41;
}

// The change is a value for the call and direction times a factor that falls as the rules year
// rises. Example: a pitch to the right from the left hash in 1950 gives 0.17 * 0.8 = 0.136.
double HashMarkAdjustment(const std::string& call, const std::string& ballHash, const std::string& direction,
                          int rulesYear) {
  double v;
  if (rulesYear > 1971) {
    v = 0.5;
  } else if (rulesYear >= 1945) {
    v = 0.8;
  } else if (rulesYear >= 1935) {
    v = 1;
  } else if (rulesYear >= 1932) {
    v = 1.2;
  } else {
    v = 1.5;
  }
  // A "+" after the hash raises the factor by 0.5, so the same pitch from "L+" is worth 0.17 * 1.3
  // = 0.221.
  if (Right(ballHash, 1) == "+"sv) v += 0.5;
  const std::string key = ballHash + "-" + direction;
  const bool towardWideSide = key == "L-R"sv || key == "R-L"sv || key == "L+-R"sv || key == "R+-L"sv;
  const bool towardSideline = key == "L-L"sv || key == "R-R"sv || key == "L+-L"sv || key == "R+-R"sv;
  // Without a hash side or a run direction the key matches neither list, and the hash marks change
  // nothing.
  if (!towardWideSide && !towardSideline) return 0;
  auto is = [&call](std::initializer_list<const char*> calls) {
    for (const char* c : calls) {
      if (call == c) return true;
    }
    return false;
  };
  double wide, near;
  if (call == "PITCH"sv) {
    wide = 0.17, near = -0.5;
  } else if (is({"SWEEP", "JETSWEEP", "STRETCH", "BOOTLEG"})) {
    wide = 0.1, near = -0.3;
  } else if (is({"REVERSE", "ENDAROUND", "DOUBLEREV"})) {
    // The signs are turned round for this group: it loses toward the wide side and gains toward
    // the near sideline.
    wide = -0.5, near = 0.17;
  } else if (is({"TRAP", "OFFTACKLE"})) {
    wide = 0.07, near = -0.2;
  } else {
    wide = 0.03, near = -0.1;
  }
  return (towardWideSide ? wide : near) * v;
}

// Example: an offset of 157 gives 0.4, 130 gives 0.2 and 110 gives 0.4. Exactly 100 gives 1.0,
// because its own branch is tested before the one for offsets below 126.
double RunnerSeasonAdjustment(int seasonYearOffset) {
  double change = 0.2;
  if (seasonYearOffset >= 150) change += 0.2;
  if (seasonYearOffset == 100) {
    change += 0.8;
  } else if (seasonYearOffset < 126) {
    change += 0.2;
  }
  return change;
}

// Turns the season average into an expected gain in the setting of this game. Up to the era step
// the changes apply to the runner's own scale; that step moves the value to the scale of the game,
// and the later ones work there. It also fills the personnel counts, workloads and baseline that
// the following stages read.
void RunBaseAverageStage(RunWorkingValues& w) {
  GameState& G = Game;
  FormulaState& F = Formulas;
  const int off = OffSide(), def = DefSide();
  const TeamRecord& team = League.SlotTeam[off];
  const PlayerSeasonStats& real = RunnerLine(RealStatSet);
  const PlayerSeasonStats& replay = RunnerLine(ReplayStatSet);
  const PlayerSeasonStats& today = RunnerLine(GameStatSet);
  PlayerTraits* traits = RunnerTraits();
  double& W = w.WorkingAverage;
  double& L = w.LongRunLimit;
  const int p = G.BallCarrier >= 1 && G.BallCarrier <= RosterSize ? G.BallCarrier : 0;

  // 1. The offence's share of runs.
  G.RunPlayPercent = 41;
  G.RunPlayPercent = EraRunShare(team.SeasonYear);
  if (!SameCode(team.TeamType, "D")) G.RunPlayPercent = (G.RunPlayPercent + G.TeamRunPercent[off]) / 2;
  // RunPlayPercent stays in Game because the key and lead-blocker steps of RunModifierStage read
  // it too.
  G.RunPlayPercent = std::clamp(G.RunPlayPercent, 25.0, 65.0);
  // 2. Carries per game, capped.
  w.CappedCarriesPerGame = std::min(real.RushAttempts / (real.Games + 0.01), 20.0);
  // 3. Hash marks.
  if (LeagueRules.Hashmarks == 1) W += HashMarkAdjustment(G.OffensePlayCall, G.BallHash, G.RunDirection, LeagueRules.RulesYear);
  // 4. The defensive formation's run strength.
  const int df = ValidIndex(G.DefenseFormation, DefenseFormationCount);
  if (df != 0) {
    const double x = League.DefFormationRunDefense[def][df];
    // The two lines add up to a steeper slope from 49 on: a strength of 51 adds 0.24 and 0.08,
    // together 0.32 yards.
    if (x >= 45) W += 0.04 * (x - 45);
    if (x >= 49) W += 0.04 * (x - 49);
  }
  // 5. Run blocking.
  if (G.OffenseRunBlockPoints > 43) W += 0.05 * (G.OffenseRunBlockPoints - 44);
  // 6. Replay calibration of this runner.
  if (RealSnap()) ReplayCalibration(W);
  // 7. Workload.
  if (w.CappedCarriesPerGame >= 15) W += 0.05 * (w.CappedCarriesPerGame - 15);
  // 8. Traits.
  const int breakaway = traits ? traits->Breakaway : 0;
  const int shortYardage = traits ? traits->ShortYardage : 0;
  // High ratings cost average here because the outcome model pays them back as a larger breakaway
  // or gain chance. A breakaway rating of 9 costs 0.45 yards.
  if (breakaway > 6) W -= 0.15 * (breakaway - 6);
  if (shortYardage > 7) W -= 0.15 * (shortYardage - 7);
  // 9. Season.
  W += RunnerSeasonAdjustment(real.SeasonYearOffset);
  // 10. Run share.
  W += std::min(0.04 * (G.RunPlayPercent - 41), 1.0);
  // 11. Team record.
  if (RealSnap()) {
    const double games = team.Wins + team.Losses + team.Ties;
    // Pulls teams toward the middle: a 12-4 record costs 0.4 * (0.5 - 0.75), or 0.1 yards, and a
    // losing team gains. The rolled minimum of 4 to 6 games also keeps the division away from
    // zero.
    if (games >= RandomRoll(3) + 3) W += 0.4 * (0.5 - (team.Wins + 0.5 * team.Ties) / games);
  }
  // 12. Replay calibration of all runners.
  if (RealSnap()) {
    W += G.ReplayRunAdjust;
    // The chance of the style-specific correction grows with real carries: a runner with 150 gets
    // it about three times in four, one with more than 200 every time.
    if (RandomRoll(200) < real.RushAttempts) {
      const std::string style = Left(RunnerId().RushingStyle, 1);
      if (SameCode(style, "I")) W += G.ReplayInsideRunAdjust;
      if (SameCode(style, "O")) W += G.ReplayOutsideRunAdjust;
    }
  }
  // 13. Team figures.
  ComputeTeamFigures(off);
  // 14. Receivers whose coverage preference costs the offence.
  for (int i = 1; i <= 5; ++i) {
    const int r = OffenseLineupPlayer(i);
    if (r != 0 && G.ReceiverCoverPreference[off][r] == 6) W -= 0.1;
  }
  // 15. Motion.
  if (G.MotionCalled == "Y") W -= 0.2;
  // The floor keeps the sum of the penalties so far from reaching the era steps as a deep negative
  // average.
  W = std::max(W, -1.0);
  // 16. A zero breakaway rating is stored as 1.
  if (traits && traits->Breakaway == 0) traits->Breakaway = 1;
  // 17. Tight ends and backs in the formation.
  SetFormationPersonnel(w);
  // 18. The runner's slot position.
  w.RunnerSlotPosition = RunnerSlotLabel();
  // 19.-21. Era floors and caps by position.
  const double E = RunnerEraAverage();
  const int carries = real.RushAttempts;
  if (SameCode(w.RunnerSlotPosition, "RB")) {
    // A back with real carries keeps a long-run limit of at least 15 here; the branch for no
    // carries below sets it to 9.
    L = std::max(L, 15.0);
    // Few carries say little, so the average is held under the era's. At an era average of 4.2 the
    // caps are 3.2 for 1 to 3 carries, 3.7 for 4 to 9 and 2.2 for none.
    if (carries >= 1 && carries <= 3) {
      W = std::min(W, E - 1);
    } else if (carries >= 4 && carries <= 9) {
      W = std::min(W, E - 0.5);
    } else if (carries == 0) {
      W = std::min(W, E - 2);
      // A limit of 9 also switches off breakaway runs in RunRealSnapStage, unless a step in
      // between raises it.
      L = 9;
    }
    // More than 30 carries earn a floor 1.5 below the era average. The wider floor of 2.5 on the
    // next line covers the other backs.
    if (carries > 30) W = std::max(W, E - 1.5);
    W = std::max(W, E - 2.5);
  } else if (SameCode(w.RunnerSlotPosition, "QB") || SameCode(w.RunnerSlotPosition, "TE")) {
    W = std::max(W, 0.4 * E);
  } else if (SameCode(w.RunnerSlotPosition, "WR")) {
    W = std::max(W, 0.6 * E);
  }
  // 22. Carries per game.
  w.CarriesPerGame = real.Games > 0 ? static_cast<double>(real.RushAttempts) / real.Games : 0;
  // The alternate rating is a percentage, so 100 leaves the workload as it is. It is applied
  // before the overuse test, which then compares with the changed workload.
  if (LeagueRules.AlternateReality == 1 && p != 0)
    w.CarriesPerGame *= League.AlternateRealityRatings[off][p].RushAttemptsPercent / 100.0;
  // 23. An overused back.
  if (SameCode(w.RunnerSlotPosition, "RB") && p != 0 && League.RunnerUsageLevel[off][p] == 3) {
    const double cpg = w.CarriesPerGame;
    // Example: at 5 carries a game, 11 carries today pass both 8 and 10 and mark the back as
    // overused. The second way looks at the season: more than 1.5 times his real carries, and
    // above his usual load today.
    if ((today.RushAttempts > cpg + 3 && today.RushAttempts > 2 * cpg) ||
        (replay.RushAttempts + today.RushAttempts > 1.5 * real.RushAttempts && today.RushAttempts > cpg)) {
      // The flag does more than this half yard: the floor, the breakaway and gain chances and the
      // centre of long gains all read it later.
      w.RunnerOverused = 1;
      W -= 0.5;
    }
  }
  // 24. The bench notes the call of its run-list row.
  if (!SessionActive() && !RealSnap()) {
    const int row = Bench.BenchRunListRows;
    if (row >= 1 && row <= BenchListRows) Bench.BenchPlayListCalls[row] = G.OffensePlayCall;
  }
  // 25. Field position.
  W *= G.YardsToGoal > 19 ? 1.015 : 1 - 0.04 * (20 - G.YardsToGoal);
  // 26. Long runs near the goal.
  const double longest = std::min<double>(real.RushLong, 80);
  // Part of a long runner's average comes from runs that do not fit on a short field. Example: a
  // longest run of 60 with 20 yards to go and a rating of 8 costs 8 * 0.005 * 40 / 10 = 0.16.
  if (longest > G.YardsToGoal) W -= (traits ? traits->Breakaway : 0) * 0.005 * (longest - G.YardsToGoal) / 10;
  // 27. Season usage rule.
  if (LeagueRules.SeasonUsage == 1) W += std::max(0.2 - real.RushAttempts / 150.0 * 0.1, 0.01);
  // 28. A runner who should be resting.
  if (p != 0 && League.RestPlaysLeft[off][p] > 0) W *= 0.8;
  // 29. Tight ends.
  if (w.InlineTightEnds == 0) {
    W -= 0.3;
  } else if (w.InlineTightEnds >= 2 && team.SeasonYear > 1949) {
    W += 0.3;
    // Comes on top of the 0.3 above, so three inline tight ends are worth 0.4 in seasons after
    // 1949.
    if (w.InlineTightEnds == 3) W += 0.1;
  }
  // 30. Heavy formations.
  if (w.BacksInBackfield + w.InlineTightEnds >= 4) {
    // Four or more backs and tight ends cost 0.3, and more for later seasons: 0.4 in 1980 to 1999
    // and 0.5 from 2000 on. For two or more tight ends this works against the bonus above.
    W -= 0.3;
    if (team.SeasonYear > 1999) {
      W -= 0.2;
    } else if (team.SeasonYear > 1979) {
      W -= 0.1;
    }
  }
  // 31. Backfield and call.
  const int backs = Formations.OffenseFormationBacks[OffenseTableFormation()];
  // The count comes from the formation table, not from BacksInBackfield, so a back who is split
  // wide still counts here.
  if (backs <= 1) {
    const bool none = backs <= 0;
    if (SameCode(G.OffensePlayCall, "DIVE")) W -= none ? 0.5 : 0.3;
    if (SameCode(G.OffensePlayCall, "TRAP")) W -= none ? 0.2 : 0.1;
    if (SameCode(G.OffensePlayCall, "INSIDE RUN")) W -= none ? 0.3 : 0.2;
  }
  // 32.-34. Era normalisation against the defence's era.
  F.RunFirstDownPercent = 0;
  const double D = G.DefenseEraYardsPerCarry;
  const int era = LeagueRules.GameEra;
  if (era == 1) {
    w.EraBaseline = 4;
  } else if (era >= 2 && era <= 11) {
    // Era codes 2 to 11 stand ten years apart: 2 reads the table at 1935 and 11 at 2025.
    w.EraBaseline = EraValue(Era.EraAverageA, 1, 1915 + 10L * era);
  } else {
    w.EraBaseline = (E + D) / 2;
  }
  // Keeps the runner's distance from his own era's average and puts it on the game's baseline,
  // then adds the gap between the two eras. Example: baseline 4.0, average 5.0, own era 4.2 and
  // defence era 4.4 give 4.0 + 0.8 + 0.2 = 5.0.
  W = w.EraBaseline + (W - E) + (D - E);
  // 35. Usage caps.
  const int carrierSlot = ValidIndex(G.BallCarrierSlot, LineupSlotCount);
  // The caps compare with EraBaseline, so they have to follow the era step. The label is that of
  // the recorded carrier slot, and is empty when that slot is not set.
  ApplyUsageCaps(w, carrierSlot != 0 ? OffenseSlotLabel(carrierSlot) : "");
  // 36. Fatigue.
  if (p != 0 && LeagueRules.GameFatigueMeter == 1) {
    const double meter = League.FatigueMeter[off][p];
    // The penalty starts with a jump of 0.1 just under 79.5 and then grows by 0.01 a point: a
    // meter of 69.5 costs 0.2.
    if (meter < 79.5) W -= 0.1 + (79.5 - meter) * 0.01;
  }
  // 37. Direct snaps and the runner taking the snap.
  if (G.BackfieldSet == 17 && RunnerLineupSlot() == QuarterbackLineupSlot) W *= 0.7;
  if (G.DirectSnapSlot > 0) W *= 0.7;
  // 38. Run support of the free safety.
  if (G.RunSupportOn == 1 && df != 0) {
    const int fs = ValidIndex(G.FreeSafetyFormationSlot, LineupSlotCount);
    const int safety = fs != 0 ? League.DefenseLineups[def][df][fs] : 0;
    // Run support costs 0.4 even when no safety is found in the slot. A safety with a run rating
    // of 6 makes it 2.2 yards.
    W -= 0.4 + 0.3 * (safety != 0 ? League.SlotPlayerRatings[def][safety].RunDefense : 0);
  }
  // 39. Option calls.
  for (int32_t flag : {G.TripleOptionCall, G.OptionPlay, G.RunPassOptionCall}) {
    if (flag != 1) continue;
    // Each option flag that is on costs half a yard, and a full yard for teams that are not of
    // type "C".
    W -= 0.5;
    if (!SameCode(team.TeamType, "C")) W -= 0.5;
  }
}

// ---- Shared pieces of the later stages ------------------------------------------------------

namespace {

bool OneIn(int n) { return RandomRoll(n) == 1; }

bool InsideCall() { return CallIs({"DIVE", "TRAP", "INSIDE RUN"}); }
bool OutsideCall() {
  return CallIs({"SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT", "PITCH", "STRETCH", "FAKEREVERSE", "QUICK"});
}
// JETSWEEP is in neither this group nor the outside group, so the steps below that concern it name
// it separately.
bool ReverseCall() { return CallIs({"REVERSE", "ENDAROUND", "DOUBLEREV"}); }
bool SneakCall() { return CallIs({"QBSNEAK", "PUSH", "OVERTOP"}); }
bool FakeKickRun() { return CallIs({"FAKERUN", "FAKERUN-HOLDER", "FAKERUN-KICKER"}); }

// The defensive formation's counts, read through the mapped table index.
int DefenseTableFormation() {
  // Follows the same order as the offensive lookup: the mapped index, then the raw formation, then
  // 1.
  const int f = ValidIndex(Game.FormationTableIndex, FormationTableCount);
  return f != 0 ? f : std::max(ValidIndex(Game.DefenseFormation, FormationTableCount), 1);
}
int DefLinemen() { return Formations.DefenseFormationLinemen[DefenseTableFormation()]; }
int DefLinebackers() { return Formations.DefenseFormationLinebackers[DefenseTableFormation()]; }
int DefBacks() { return Formations.DefenseFormationBacks[DefenseTableFormation()]; }
int OffReceivers() { return Formations.OffenseFormationReceivers[OffenseTableFormation()]; }
int OffTightEnds() { return Formations.OffenseFormationTightEnds[OffenseTableFormation()]; }
int OffBacks() { return Formations.OffenseFormationBacks[OffenseTableFormation()]; }

int RunnerIndex() { return Game.BallCarrier >= 1 && Game.BallCarrier <= RosterSize ? Game.BallCarrier : 0; }
int RunnerUsage() {
  const int p = RunnerIndex();
  return p == 0 ? 0 : League.RunnerUsageLevel[OffSide()][p];
}
// Both key tests are false when nobody is keyed, so this and OtherKeyed are not opposites; the
// check for 0 also keeps a missing carrier from matching an unset key.
bool RunnerKeyed() { return Game.KeyedRunner != 0 && Game.KeyedRunner == Game.BallCarrier; }
bool OtherKeyed() { return Game.KeyedRunner != 0 && Game.KeyedRunner != Game.BallCarrier; }
bool RunnerIsQuarterbackSlot() {
  return Game.BallCarrier != 0 && OffenseLineupPlayer(QuarterbackLineupSlot) == Game.BallCarrier;
}
bool SpyOnField() { return Game.QbSpy[DefSide()] > 0; }
// A back whose entry in the split-wide lists is on: one for each such entry.
int RunnerWideEntries() {
  // Entries are counted rather than tested, because callers charge for each one: 1.5 yards in the
  // formation stage and 10 points of gain chance in the outcome model.
  int n = 0;
  for (int i = 1; i <= 3; ++i) {
    if (Game.RbWideFlags[i] == 1 && Game.BallCarrier != 0 && Game.RbWidePlayers[i] == Game.BallCarrier) ++n;
  }
  return n;
}
// The runner stands in one of the formation's backfield slots.
bool RunnerInBackfieldSlot() { return Game.BallCarrierSlot >= 1 && Game.BallCarrierSlot <= OffBacks(); }
// The extra carries avoid a division by zero and pull small samples down: 30 yards on 3 carries
// give 7.5 instead of 10 with one extra. A caller passing 0 must know that there are real carries.
double RealYardsPerCarry(double extra) {
  const PlayerSeasonStats& real = RunnerLine(RealStatSet);
  return real.RushYards / (real.RushAttempts + extra);
}
const TeamRecord& OffTeam() { return League.SlotTeam[OffSide()]; }
const TeamRecord& DefTeam() { return League.SlotTeam[DefSide()]; }
bool SameSeason() { return OffTeam().SeasonYear == DefTeam().SeasonYear; }
// The player who takes the snap: the direct-snap slot, slot 1 with backfield set 17, else
// the quarterback's slot.
int SnapTaker() {
  // The direct-snap slot outranks backfield set 17. A slot number out of range, or an empty slot,
  // means that there is no snap taker.
  int slot = QuarterbackLineupSlot;
  if (Game.DirectSnapSlot > 0) {
    slot = Game.DirectSnapSlot;
  } else if (Game.BackfieldSet == 17) {
    slot = 1;
  }
  return ValidIndex(slot, LineupSlotCount) != 0 ? OffenseLineupPlayer(slot) : 0;
}
// Without a snap taker the rating is 0, the worst case: an audible then costs the full 1.1 yards
// in RunFormationStage.
int SnapTakerAudible() {
  const int p = SnapTaker();
  return p == 0 ? 0 : League.SlotPlayerTraits[OffSide()][p].QbAudible;
}
// An audible or no-huddle costs the offence on the bench, on a real snap, and in the
// offence's own play box.
bool OffenceCallModeCounts() { return !SessionActive() || RealSnap() || Game.PlayboxState == "OFFENSE"sv; }
bool PunterWithoutRealPunts() {
  const int punter = League.Punter[OffSide()];
  // An unset punter is treated like one who has not punted, which makes a fake run out of punt
  // formation hopeless in the later stages.
  if (punter < 1 || punter > RosterSize) return true;
  return League.SlotPlayerStats[RealStatSet][OffSide()][punter].Punts == 0;
}
int TeamCaliberOf(int side) {
  const int team = League.SlotTeamNumber[side];
  return team >= 1 && team <= MaxTeamNumber ? League.TeamMiscRecords[team].TeamCaliber : 0;
}

double HomeFieldLevel() {
  // A league-wide setting other than zero overrides the advantage of the park; without a valid
  // park there is none.
  if (LeagueRules.HomeField != 0) return LeagueRules.HomeField;
  const int park = Game.GameParkIndex;
  return park >= 1 && park <= MaxParks ? Stadiums.Parks[park].HomeAdvantage : 0;
}

}  // namespace

// The formation, call and situation adjustments.
void RunFormationStage(RunWorkingValues& w) {
  // Adjusts the average and the limit for formation, tempo, personnel, level of play and place.
  // The steps mix sums, factors, caps and one replacement, so moving a step changes the result
  // even if its numbers stay the same.
  GameState& G = Game;
  const int off = OffSide();
  const TeamRecord& team = OffTeam();
  const PlayerSeasonStats& real = RunnerLine(RealStatSet);
  const int p = RunnerIndex();
  double& W = w.WorkingAverage;
  double& L = w.LongRunLimit;
  const double E = RunnerEraAverage();
  const int DL = DefLinemen(), DB = DefBacks(), WR = OffReceivers(), TE = OffTightEnds();

  // 1. Shotgun and pistol against the era's share of such snaps.
  {
    const int year = team.SeasonYear < 1920 || team.SeasonYear > 2050 ? 2006 : team.SeasonYear;
    // The yearly percentage is rescaled and kept at 5 percent or more. A table value of 62 becomes
    // a share of 0.8.
    const double s = std::max(StartupTables.ShotgunPercentByYear[year] * 40 / 31 / 100, 0.05);
    double k = 0.15 * 0.5 * std::max(1.0, 3.5 * s / 0.8);
    if (G.PistolFormation == 1) k *= 0.7;
    if (G.ShotgunFormation == "Y" || G.PistolFormation == 1) {
      // The loss here and the gain below cancel over an average mix of snaps. At a share of 0.8 k
      // is 0.2625, so shotgun costs 0.105 on 80 percent of the plays and other formations earn
      // 0.42 on the remaining 20.
      W -= 2 * k * (1 - s);
    } else {
      W += 2 * k * s;
    }
  }
  // 2.-3. Audibles.
  if (G.AudibleCalled == 1 && OffenceCallModeCounts()) W -= 0.1 + (10 - SnapTakerAudible()) * 0.1;
  // Where the league plays with audibles, a play without one gets a small bonus to set against the
  // cost of those with one: a rating of 4 costs 0.7 when used and earns 0.04 when not.
  if (LeagueRules.Audibles != 0 && G.AudibleCalled == 0) W += (10 - SnapTakerAudible()) * 0.005 + 0.01;
  // 4. Direct snap.
  if (G.DirectSnapSlot > 0) {
    // The average is held to 6 before the cut, so a strong runner does not carry his full average
    // into a direct snap.
    W = std::min(W, 6.0) - 0.5;
    for (int32_t flag : {G.OptionPlay, G.TripleOptionCall, G.RunPassOptionCall}) {
      if (flag == 1) W -= 0.5;
    }
  }
  // 5. Trick-play overuse.
  if (const int n = Formulas.TrickPlayOveruseLevel; n > 0) {
    double m = 0, l = 0;
    if (CallIs({"REVERSE", "ENDAROUND", "DOUBLEREV", "STATUE"})) {
      m = 0.15, l = 0.35;
    } else if (SameCode(G.OffensePlayCall, "JETSWEEP")) {
      m = 0.05, l = 0.2;
    }
    if (l != 0) {
      // Example: level 2 on a reverse leaves 0.3 of the average, and the next line caps it at 0.7
      // squared, or 0.49, of the era's average.
      W *= 1 - n * l;
      W = std::min(W, E * std::pow(1 - n * m, n));
    }
  }
  // 6. Sneaks.
  if (CallIs({"QBSNEAK", "PUSH"})) W = std::clamp(W * 0.3, 0.3, 1.0);
  if (SameCode(G.OffensePlayCall, "OVERTOP")) W = std::clamp(W * 0.5, 0.2, 1.0);
  // 7. A runner out of position.
  {
    // The position check works through shared league and lineup values. The current team is saved
    // first and put back after the call, so that other users of these values do not find the
    // offence left in them.
    const int savedTeam = League.CurrentTeamNumber, savedSlot = League.CurrentTeamSlot;
    Lineup.PlayingOwnPosition = "Y";
    Lineup.LineupFormationShown = G.OffenseFormationTableIndex;
    Lineup.CurrentLineupSlot = G.BallCarrierSlot;
    Lineup.PlayerOffensePosition = Trim(RunnerId().OffensePosition);
    League.CurrentTeamNumber = League.SlotTeamNumber[off];
    League.CurrentTeamSlot = off;
    CheckOffenseSlotPosition();
    League.CurrentTeamNumber = savedTeam;
    League.CurrentTeamSlot = savedSlot;
    if (SameCode(Lineup.PlayingOwnPosition, "N")) {
      // The answer comes back in PlayingOwnPosition, which was preset to "Y". A misplaced runner
      // loses half his average, is held to 3 yards and has his long-run limit halved.
      W = std::min(W * 0.5, 3.0);
      L *= 0.5;
    }
  }
  // 8. From here the runner's position is the label of his lineup slot.
  w.RunnerSlotPosition = RunnerSlotLabel();
  // 9.-11. Personnel of both formations.
  if (TE > 0 && WR < 3 && DB > 4) W += 0.25 + 0.25 * (TE - 1) + 0.25 * (DB - 5);
  // Each count of wide receivers from 3 to 5 has its own cost; these do not add up.
  if (WR == 5) {
    W -= 0.7;
  } else if (WR == 4) {
    W -= 0.5;
  } else if (WR == 3) {
    W -= 0.3;
  }
  if (SameCode(w.RunnerSlotPosition, "QB") && WR > 2 && !SameCode(G.OffensePlayCall, "SCRAMBLE")) W *= 0.9;
  // 12. Unbalanced backfield.
  if (G.BackfieldSet == 4) {
    // In this set a run needs the matching side: without a direction it costs 0.2, away from the
    // strong side 1.5, and toward it it gains 0.2.
    if (G.RunDirection.empty()) {
      W -= 0.2;
    } else if (G.RunDirection != G.StrongSide) {
      W -= 1.5;
    } else {
      W += 0.2;
    }
  }
  // 13.-14. Tempo and no huddle.
  if (G.OffenseTempo == 1) {
    W -= 0.5;
  } else if (G.OffenseTempo == 3) {
    W -= 0.2;
  }
  if (G.NoHuddleOn == "Y" && OffenceCallModeCounts()) W -= 0.5;
  // 15. The long-run limit.
  if (L >= 30) L += 5;
  // Defences that commit men near the line raise the long-run limit, since a runner who gets past
  // them has open field.
  if (G.DefensiveCall == "GOALLINE") L += 10;
  if (G.SafetyBlitz == "Y") L += 5;
  if (G.CornerBlitz == "Y") L += 5;
  // From 60 on the limit is opened to 99. Example: 58 becomes 63, then 99, and with 35 yards to
  // the goal it ends as 36 on the next line.
  if (L >= 60) L = 99;
  // One yard beyond the goal line, not on it, because RunDistanceChance asks whether the limit is
  // greater than the distance. A plain cap would remove the breakaway share from the touchdown
  // chance.
  if (L > G.YardsToGoal) L = G.YardsToGoal + 1;
  // Keeps the limit from falling below the average, which the outcome model later cuts to the
  // limit.
  L = std::max(L, W);
  // 16.-17. Hard count, play safe, stay in.
  if (G.HardCountOn == 1) {
    W = W * 0.98 - 0.1;
    if (DL <= 3) W -= 0.1;
    if (G.BlitzerCount == 0) W -= 0.1;
  }
  if (G.PlaySafe == 1) W = std::min(W * 0.7, 2.5);
  if (G.StayIn == 1) W *= 0.9;
  // 18. Blocking against the run defence.
  if (!SameCode(team.TeamType, "D")) {
    // 37 defensive points are neutral: a defence with 33 gives the run 0.44 yards more. Teams of
    // type "D" are measured by their blocking points instead, in the branch below.
    W += 0.11 * (37 - G.DefenseRunPoints) + 0.11 * (G.BacksRunBlockPoints - G.BaseBacksRunBlockPoints);
  } else {
    W += -0.1 + 0.11 * (G.OffenseRunBlockPoints - 2 - G.DefenseRunPoints);
  }
  // 19. A long drive late in the game.
  if (G.GameQuarter > 3) {
    if (G.DriveSecondsElapsed >= 481) {
      W += 0.3;
    } else if (G.DriveSecondsElapsed >= 421) {
      W += 0.2;
    } else if (G.DriveSecondsElapsed >= 361) {
      W += 0.1;
    }
  }
  // 20. Misfits in the skill slots.
  for (int i = 1; i <= QuarterbackLineupSlot; ++i) {
    // Each filled skill slot with a player from outside the listed positions costs half a yard;
    // empty slots cost nothing.
    const int q = OffenseLineupPlayer(i);
    if (q < 1 || q > RosterSize) continue;
    const std::string pos = RTrim(League.SlotPlayerIds[off][q].OffensePosition);
    if (!CodeIsOneOf(pos, {"RB", "HB", "WR", "TE", "TE-WR", "RB-WR", "QB", "QB-RB", "QB-WR"})) W -= 0.5;
  }
  // 21. College leagues of one recent season run on the college average, sacks taken out.
  if (SameCode(LeagueRules.LeagueType, "C") && SameSeason() && team.SeasonYear > 1999) {
    const int n = real.RushAttempts - real.TimesSacked;
    // The average is replaced, so what the steps before it added is dropped and those after it
    // still count. Sacks are taken out at 7 yards each: 300 yards on 100 carries with 20 sacks
    // become 440 / 80 = 5.5.
    W = n > 0 ? (real.RushYards + 7.0 * real.TimesSacked) / n : 0;
  }
  // 22. A back split wide.
  W -= 1.5 * RunnerWideEntries();
  // 23. Direction against the strong side.
  if (G.RunDirection.empty()) {
    W -= 0.1;
  } else if (w.InlineTightEnds == 1 || w.InlineTightEnds == 3) {
    // A side run gains toward the strong side and loses more when it goes away from it, above all
    // OFFTACKLE. With no inline tight end, or with two, this step does not apply.
    const bool toward = G.RunDirection == G.StrongSide;
    if (SameCode(G.OffensePlayCall, "OFFTACKLE")) {
      W += toward ? 0.2 : -0.7;
    } else if (CallIs({"SWEEP", "PITCH"})) {
      W += toward ? 0.15 : -0.4;
    } else {
      W += toward ? 0.1 : -0.2;
    }
  }
  // 24. Backfield set 18.
  if (G.BackfieldSet == 18) {
    if (CallIs({"DIVE", "INSIDE RUN"})) {
      W += 0.3;
    } else if (SameCode(G.OffensePlayCall, "TRAP")) {
      W += 0.2;
    } else if (CallIs({"SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT"})) {
      W -= 0.1;
    } else if (SameCode(G.OffensePlayCall, "PITCH")) {
      W -= 0.2;
    } else {
      W -= 0.05;
    }
  }
  // 25. Two backs.
  if (w.BacksInBackfield == 2) {
    W += 0.05;
    if (real.SeasonYearOffset < 150) W -= 0.1;
    // In backfield set 1 the carry belongs to the first back; the other runner loses a full yard.
    if (G.BackfieldSet == 1) W += G.FirstBackPlayer == G.BallCarrier ? 0.25 : -1;
    if (G.BallCarrierSlot == 2 && p != 0 && League.SlotPlayerRatings[off][p].RunBlocking > 1) W += 0.2;
  }
  // 26.-28. Level of play.
  const bool offCollege = SameCode(team.TeamType, "C"), defCollege = SameCode(DefTeam().TeamType, "C");
  // The factor 0.65 is applied one way and divided out the other way, so the two mixed pairings
  // mirror each other and equal levels change nothing.
  if (offCollege && !defCollege) W *= 0.65;
  if (!offCollege && defCollege) W /= 0.65;
  if (SameCode(team.TeamType, "P") && SameCode(DefTeam().TeamType, "P") &&
      TeamCaliberOf(off) != TeamCaliberOf(DefSide())) {
    if (TeamCaliberOf(off) == 1) W /= 1.1;
    if (TeamCaliberOf(DefSide()) == 1) W *= 1.1;
  }
  if (SameCode(LeagueRules.LeagueType, "C")) {
    const int so = team.ScheduleStrength, sd = DefTeam().ScheduleStrength;
    W += 0.5 * (so - sd);
    // The thresholds stack, so weak schedules count more the lower they are. An offence at 3 loses
    // 1.5, 0.9 and 0.3 here, besides half a yard for each point of difference to the defence.
    for (int top : {8, 6, 4}) {
      if (so <= top - 1) W -= (top - so) * 0.3;
      if (sd <= top - 1) W += (top - sd) * 0.3;
    }
  }
  // 29.-30. Fake kicks.
  if (SameCode(G.OffensePlayCall, "FAKERUN")) {
    // A fake punt by a team whose punter has no real punts is nearly hopeless.
    // RunOutcomeModelStage sets the same values again, because the steps between may have raised
    // the average.
    if (PunterWithoutRealPunts() && W > -3) {
      W = -3;
      L = 10;
    }
    if (G.WatchFakePunt == "Y") W = -5;
  }
  if (CallIs({"FAKERUN-HOLDER", "FAKERUN-KICKER"})) {
    if (RunnerId().Holder != 1) W = 0;
    // A defence watching for fakes takes 5 yards off and leaves no positive average.
    if (G.KickDefenseCall == "WATCHFAKES") W = std::min(W - 5, 0.0);
  }
  // 31. Footing.
  W += G.FootingModifier * 1.5;
  // 32. Home field.
  const double level = HomeFieldLevel();
  if (SessionActive()) {
    if (LeagueRules.HomeFieldAdvantage != 0) {
      // In a game the team in slot 2 is the home side. A level of 3 is worth 0.1 yards, added for
      // it and taken from the visitor.
      const double sign = off == 2 ? 1 : -1;
      W += sign * level / 3 * 0.1;
      const double played = team.Wins + team.Losses + team.Ties;
      // Another tenth is at stake once a game of type "L" goes beyond the real schedule, or in a
      // playoff game.
      if ((played + 1 > League.RealSeasonGames[off] && SameCode(Session.GameType, "L")) ||
          SameCode(Session.PlayoffGame, "Y"))
        W += sign * 0.1;
    }
  } else {
    W += (Bench.BenchOffenseAtHome == 1 ? 1 : -1) * level / 3 * 0.1;
  }
}

namespace {

// The floor of the expected gain: -3 for most runners, a share of the era's average for a
// running back with real carries, lowered by keys, the defence's call and usage.
double RunFloor(const RunWorkingValues& w, double realAverage, int DL, int DB) {
  // Used by RunModifierStage as the last word on the expected gain, so that stacked penalties
  // cannot push a regular back below a sensible level. Runners other than backs with real yards
  // get the plain -3.
  const GameState& G = Game;
  if (SameCode(G.OffensePlayCall, "FAKERUN")) return -5;
  double floor = -3;
  if (SameCode(w.RunnerSlotPosition, "RB") && realAverage > 0) {
    const double B = w.EraBaseline, R = w.CarriesPerGame;
    const int carries = RunnerLine(RealStatSet).RushAttempts;
    // The floor begins at 60 percent of the baseline and moves by 0.04 for each carry above or
    // below 10, within 50 to 80 percent. A baseline of 4 and 18 carries give 2.4 + 0.32 = 2.72.
    floor = 0.6 * B;
    if (R > 10) floor += 0.04 * (R - 10);
    if (R < 10) floor -= 0.04 * (10 - R);
    floor = std::max(std::min(floor, 0.8 * B), 0.5 * B);
    if (carries <= 10) floor -= (10 - carries) * 0.05;
    floor -= 0.3 * RunnerUsage();
    // With the later cut-off at zero, a key on the runner normally uses up the whole floor and
    // leaves 0.
    if (RunnerKeyed()) floor -= 5;
    if (OtherKeyed()) floor += 0.2;
    if (DB > 4) floor += 0.1 * (DB - 4);
    if (DL > 4) floor -= 0.1 * (DL - 4);
    const GameCode& d = G.DefensiveCall;
    if (SameCode(d, "GOALLINE")) floor -= 0.6;
    if (SameCode(d, "RUN")) floor -= 0.5;
    if (SameCode(d, "PASS")) floor += 0.2;
    if (SameCode(d, "PREVENT")) floor += 0.4;
    if (G.DefensiveRunFocus != "NORMAL") floor -= 0.5;
    if (G.YardsToGoal < 20) floor -= (20 - G.YardsToGoal) * 0.01;
    if (w.RunnerOverused == 1) floor -= 0.5;
    // The style penalties come after this cut-off, so a runner sent against his style can still
    // have a floor of -1.
    floor = std::max(floor, 0.0);
    const std::string style = Left(RunnerId().RushingStyle, 1);
    if (SameCode(style, "I") && OutsideCall()) floor -= 1;
    if (SameCode(style, "O") && InsideCall()) floor -= 1;
  }
  return floor;
}

}  // namespace

// Looks up the value of a run focus for the kind of call and scales it by the runner's average.
// Calls in none of the groups and unknown focus words change nothing.
double RunFocusChange(const std::string& call, const std::string& focus, const std::string& direction,
                      bool runCounter, double workingAverage) {
  // Weak runners feel the focus less: an average of 2 halves the value and the scale stops at
  // 0.25. Example: a sweep against an outside focus at an average of 3 loses 0.75 * 0.75 = 0.5625.
  const double sc = std::max(workingAverage < 4 ? workingAverage / 4 : 1.0, 0.25);
  // Per call group: against an outside focus, an inside focus, and a side focus for a run
  // toward the focused side and away from it; counter plays add against a side focus.
  struct Row { double outside, inside, toward, away, counter; bool sided; };
  Row row{};
  if (CodeIsOneOf(call, {"DIVE", "DRAW", "DELAYDRAW"})) {
    // Straight-ahead calls have no side, so a left or right focus gives them the same 0.2
    // whichever way they go.
    row = {0.6, -0.2, 0.2, 0.2, 0, false};
  } else if (CodeIsOneOf(call, {"TRAP", "INSIDE RUN"})) {
    row = {0.45, -0.15, 0.5, -0.2, 0.3, true};
  } else if (call == "OFFTACKLE"sv) {
    row = {0, 0, 0.3, -0.2, 0, true};
  } else if (CodeIsOneOf(call, {"SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT", "STRETCH", "FAKEREVERSE"})) {
    row = {-0.75, 0.25, 0.6, -0.5, 0, true};
  } else if (CodeIsOneOf(call, {"PITCH", "QUICK"})) {
    row = {-0.9, 0.3, 0.8, -0.7, 0, true};
  } else if (CodeIsOneOf(call, {"REVERSE", "ENDAROUND", "DOUBLEREV", "JETSWEEP"})) {
    // The largest swing of the table: an outside focus takes up to 6 yards, an inside focus gives
    // 2, and a side focus leaves these calls alone.
    row = {-6, 2, 0, 0, 0, true};
  } else {
    return 0;
  }
  double change = 0;
  if (focus == "OUTSIDE"sv) {
    change = row.outside;
  } else if (focus == "INSIDE"sv) {
    change = row.inside;
  } else if (focus == "LEFT"sv || focus == "RIGHT"sv) {
    const std::string side = focus == "LEFT"sv ? "L" : "R";
    if (!row.sided) {
      change = row.toward;
    } else if (direction == side) {
      change = row.toward;
    } else if (direction == "L"sv || direction == "R"sv) {
      // A run without a direction matches neither side and keeps a change of zero, apart from the
      // counter bonus.
      change = row.away;
    }
    if (runCounter) change += row.counter;
  }
  return change * sc;
}

// The play-type and defence modifiers, ending with the floor of the expected gain.
void RunModifierStage(RunWorkingValues& w) {
  // Adds what the call, the runner's style, the keys and the defence do to the expected gain. Many
  // steps scale the value left by the ones before, so the order is part of the model; the floor
  // comes last to catch the total.
  GameState& G = Game;
  const int off = OffSide(), def = DefSide();
  const TeamRecord& team = OffTeam();
  const PlayerSeasonStats& real = RunnerLine(RealStatSet);
  const PlayerSeasonStats& replay = RunnerLine(ReplayStatSet);
  const int p = RunnerIndex();
  const CodeText call{G.OffensePlayCall};
  const CodeText pos{w.RunnerSlotPosition};
  double& W = w.WorkingAverage;
  double& L = w.LongRunLimit;
  const double E = RunnerEraAverage();
  const double R20 = w.CappedCarriesPerGame;
  const int DL = DefLinemen(), LB = DefLinebackers(), DB = DefBacks(), WR = OffReceivers();
  const bool draw = CallIs({"DRAW", "DELAYDRAW"});
  const bool inside = InsideCall(), outside = OutsideCall(), reverse = ReverseCall(), sneak = SneakCall();

  // 1. Draws near the goal.
  if (draw) {
    for (int limit : {15, 9, 5}) {
      // The limits are nested and stack. An average of 4 at the 4-yard line falls to 2.6, then to
      // 1.84 and then to about 1.66. A quarterback draw is cut by another tenth at each limit.
      if (G.YardsToGoal <= limit) W = W * 0.9 - (limit == 15 ? 1 : limit == 9 ? 0.5 : 0);
    }
    if (pos == "QB") {
      for (int limit : {15, 9, 5}) {
        if (G.YardsToGoal <= limit) W *= 0.9;
      }
    }
  }
  // 2. Blocking of the offensive formation against the defensive formation's run strength.
  {
    double weight = 0;
    // A run with no direction meets both sides of the line unless bothWhenNone is off, as for
    // STRETCH. Inside calls also use the inside term, and straight-ahead calls use that term
    // alone.
    bool insideTerm = false, sides = true, bothWhenNone = true;
    if (CallIs({"DIVE", "DRAW", "DELAYDRAW"})) {
      weight = 0.03, insideTerm = true, sides = false;
    } else if (CallIs({"TRAP", "INSIDE RUN"})) {
      weight = 0.02, insideTerm = true;
    } else if (call == "OFFTACKLE") {
      weight = 0.025, insideTerm = true;
    } else if (call == "STRETCH") {
      weight = 0.03, bothWhenNone = false;
    } else if (CallIs({"SWEEP", "FAKEREVERSE", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT"})) {
      weight = 0.04;
    } else if (CallIs({"PITCH", "QUICK"})) {
      weight = 0.05;
    }
    const int of = ValidIndex(G.OffenseFormation, OffenseFormationCount);
    const int df = ValidIndex(G.DefenseFormation, DefenseFormationCount);
    if (weight != 0 && of != 0 && df != 0) {
      // Adds the weighted difference of blocking and resistance. A sweep to the left with 50
      // against 45 gains 0.04 * 5 = 0.2.
      auto term = [&](double offence, double defence) { W += weight * offence - weight * defence; };
      const bool left = sides && (G.RunDirection == "L" || (G.RunDirection.empty() && bothWhenNone));
      const bool right = sides && (G.RunDirection == "R" || (G.RunDirection.empty() && bothWhenNone));
      if (insideTerm) term(League.OffFormationInsideRunBlock[off][of], League.DefFormationVsInsideRun[def][df]);
      if (left) term(League.OffFormationLeftRunBlock[off][of], League.DefFormationVsLeftRun[def][df]);
      if (right) term(League.OffFormationRightRunBlock[off][of], League.DefFormationVsRightRun[def][df]);
    }
  }
  // 3. Rushing style.
  const std::string style = Left(RunnerId().RushingStyle, 1);
  // The cost of running against one's style shrinks with the workload, so experience softens it.
  if (SameCode(style, "Q") && (inside || outside)) {
    W -= 0.3 + 0.02 * (30 - R20);
  } else if (SameCode(style, "I")) {
    // Example: an inside runner with 20 carries a game gains 0.5 on inside calls and loses 0.6 on
    // outside ones; with no carries the figures are 0.1 and 1.2.
    if (inside) W += 0.1 + 0.02 * R20;
    if (outside) W -= 0.3 + 0.03 * (30 - R20);
  } else if (SameCode(style, "O")) {
    if (inside) W -= 0.2 + 0.02 * (30 - R20);
    if (outside) W += 0.05 + 0.015 * R20;
  }
  // 4. Quarterback runs.
  if (pos == "QB") {
    const double carries = real.RushAttempts, passes = real.PassAttempts;
    if (SameCode(team.TeamType, "C") && real.SeasonYearOffset > 149 && carries > 50 && passes > 100 &&
        real.TimesSacked / passes > 0.1 && carries / passes > 0.7)
      W += 1;
    if (passes < carries) W += 0.5;
    // The default of 0.107 runs per pass stands in for passers with 30 attempts or fewer, whose
    // own ratio would be unreliable.
    double share = 0.107;
    const int passer = ValidIndex(G.PasserSlot, RosterSize);
    if (passer != 0) {
      const PlayerSeasonStats& line = League.SlotPlayerStats[RealStatSet][off][passer];
      if (line.PassAttempts > 30) share = static_cast<double>(line.RushAttempts) / line.PassAttempts;
    }
    // A quarterback who rarely runs gains most, since his runs catch the defence off guard: at
    // 0.107 he gets 1.68 yards, while at 0.8 he loses 0.4.
    if (call != "SCRAMBLE" && team.SeasonYear > 1984 && carries < passes) W += 2 - 3 * share;
    // College quarterbacks with 30 or more carries earn more the more they run compared with their
    // passes, and much more in seasons before 2000.
    if (SameCode(team.TeamType, "C") && carries > 29) {
      const double q = carries / (passes + 1);
      if (q > 0.25) {
        if (q > 1.5) {
          W += 0.5;
        } else if (q > 1.2) {
          W += 0.2;
        }
        if (real.SeasonYearOffset < 150) {
          W += 1.5;
          if (q > 1.5) {
            W += 1;
          } else if (q > 1) {
            W += 0.7;
          } else if (q > 0.5) {
            W += 0.3;
          }
        }
      }
    }
  }
  // 5. Wide runs near the goal.
  if (G.YardsToGoal < 20) {
    const double inside20 = 20 - G.YardsToGoal;
    // Near the goal the field is short and wide runs lose room; a reverse from the 5 loses 15 *
    // 0.03 = 0.45 yards.
    if (call == "PITCH") {
      W -= inside20 * 0.015;
    } else if (CallIs({"ENDAROUND", "REVERSE"})) {
      W -= inside20 * 0.03;
    } else if (CallIs({"SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT"})) {
      W -= inside20 * 0.01;
    }
  }
  // 6. The play type.
  if (CallIs({"TRAP", "DIVE", "INSIDE RUN"})) {
    W -= 0.1;
  } else if (CallIs({"SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT"})) {
    W += 0.1;
  } else if (call == "PITCH") {
    W += 0.2;
  } else if (call == "JETSWEEP") {
    // The average gets a floor of a fifth of the era's, and the limit is lifted with it so that it
    // does not fall below the average.
    W = std::max(W, 0.2 * E);
    L = std::max(L, W);
  } else if (reverse) {
    if (pos != "WR" && pos != "TE") {
      W = W * 1.05 + 0.5;
    } else {
      W = std::max(W * 1.15 + 0.5, pos == "WR" ? 2.0 : 1.0);
      // Comes on top of the line above. Example: a receiver's average of 4 becomes 5.1 and then
      // 6.365 on a reverse, or 7.63 on a double reverse.
      if (call == "REVERSE") W = W * 1.15 + 0.5;
      if (call == "DOUBLEREV") W = W * 1.3 + 1;
    }
    // The stacked factors are held to 35 yards before the era floors and the limits are set from
    // the result.
    W = std::min(W, 35.0);
    if (call == "ENDAROUND") {
      W = std::max(W, 0.3 * E);
      // The limit is raised along with the average, with a minimum of 5, 10 or 15 yards by type of
      // trick run, so that these calls keep room for a long gain.
      L = std::max({L, W, 5.0});
    } else if (call == "REVERSE") {
      W = std::max(W, 0.5 * E);
      L = std::max({L, W + 1, 10.0});
    } else {
      W = std::max(W, 0.7 * E);
      L = std::max({L, W + 2, 15.0});
    }
  }
  // 7. A workhorse back against a defence keyed elsewhere.
  {
    int workhorses = 0;
    for (int i = 1; i <= 3; ++i) {
      const int q = OffenseLineupPlayer(i);
      if (q >= 1 && q <= RosterSize && League.WorkhorseBonus[off][q] > 0) ++workhorses;
    }
    // With two or more workhorses among the first three slots the defence's attention is already
    // divided, and the bonus shrinks to 70 percent.
    const double factor = workhorses >= 2 ? 0.7 : 1;
    const double bonus = p != 0 ? League.WorkhorseBonus[off][p] : 0;
    if (G.DefensiveCall != "RUN" && G.DefensiveCall != "GOALLINE" && pos == "RB" && bonus > 0 && OtherKeyed() &&
        DB > 3)
      W += bonus * factor;
  }
  // 8. Blocking backs.
  w.BlockingBacks = 0;
  // The count covers the formation's backfield slots and does not skip the runner's own. Steps 9
  // and 10 and the outcome model use it to tell whether there is anyone to lead the way.
  for (int i = 1; i <= std::min(OffBacks(), LineupSlotCount); ++i) {
    const int q = OffenseLineupPlayer(i);
    if (q >= 1 && q <= RosterSize && League.SlotPlayerRatings[off][q].RunBlocking > 1) ++w.BlockingBacks;
  }
  // 9. Keys.
  if (RunnerKeyed()) {
    // The rating is added, so a negative one lowers the average. With six or more defensive backs
    // half of it counts, since fewer men are left to play the run.
    double k = p != 0 ? League.KeyedCorrectlyRating[off][p] : 0;
    if (DB > 5) k /= 2;
    W += k;
    W -= 0.2 * RunnerUsage();
    if (w.BacksInBackfield == 2 && w.BlockingBacks == 0) {
      // A second back who does not block tips off nobody on a team that runs often. The less a
      // team runs, the more the key costs.
      if (G.RunPlayPercent < 45) {
        W -= 1.7;
      } else if (G.RunPlayPercent < 50) {
        W -= 1.2;
      } else if (G.RunPlayPercent < 55) {
        W -= 0.9;
      } else {
        W -= 0.6;
      }
    }
    if (w.BacksInBackfield == 3) {
      if (w.BlockingBacks == 0) {
        W -= 3;
      } else if (w.BlockingBacks == 1) {
        W -= 1.5;
      }
      W -= 0.5;
    }
    // The ending catches both DRAW and DELAYDRAW.
    if (EndsWith(call.text, "DRAW")) W -= 1;
    if (pos == "QB" && call != "SCRAMBLE" && WR > 2) W -= 1;
  } else if (OtherKeyed() && pos == "RB") {
    // A key on another player helps a back in proportion to his workload: 20 carries a game add
    // 0.3 yards.
    W += R20 * 0.015;
  }
  // 10. No lead blocker for a runner in the backfield.
  if (w.BlockingBacks == 0 && RunnerInBackfieldSlot()) {
    if (CallIs({"DIVE", "DRAW", "TRAP", "INSIDE RUN"})) {
      W -= 0.7;
    } else if (call == "OFFTACKLE") {
      W -= 0.5;
    } else {
      W -= 0.3;
    }
    if (OffBacks() > 1) {
      if (G.RunPlayPercent < 45) {
        W -= 0.5;
      } else if (G.RunPlayPercent < 47) {
        W -= 0.3;
      } else if (G.RunPlayPercent < 50) {
        W -= 0.1;
      }
    }
  }
  // 11. Sneaks.
  if (sneak) W = std::max(W, 0.3);
  // 12. Coverage type.
  if (reverse) {
    if (G.CoverageType == "MAN") W *= 1.01;
    if (G.CoverageType == "ZONE") W *= 0.7;
  } else if (call == "JETSWEEP") {
    if (G.CoverageType == "MAN") W *= 1.01;
    if (G.CoverageType == "ZONE") W *= 0.9;
  } else if (call == "SCRAMBLE") {
    const double share = real.PassAttempts > 30 ? real.RushAttempts / (real.PassAttempts + 1.0) : 0.107;
    // A quarterback's gain from scrambling falls as his share of runs rises. At 6 yards a carry
    // and a share of 0.2 the value is 3.0, so man coverage adds 3.3 and zone 2.7. Above a share of
    // 0.7 it turns negative.
    double s = RealYardsPerCarry(0.1) * (0.7 - share);
    if (real.SeasonYearOffset <= 135) s *= 0.8;
    if (G.CoverageType == "MAN") W += 1.1 * s;
    if (G.CoverageType == "ZONE") W += 0.9 * s;
  }
  // 13.-15. The defensive front and secondary.
  const int front = DL + LB;
  if (front == 4) {
    W += 0.2;
  } else if (front == 5 || front == 6) {
    W += 0.1;
  } else if (front > 7) {
    W -= 0.1;
  }
  // Defensive backs are weaker against the run, so each beyond four adds 0.1 and three cost 0.1.
  // The next step reverses this for wide runs, where backs are quick enough to close the edge.
  W += 0.1 * (DB - 4);
  if ((outside && !CallIs({"STRETCH", "FAKEREVERSE", "QUICK"})) || call == "JETSWEEP" || reverse) {
    if (DB <= 3) {
      W += 0.7;
    } else if (DB == 4) {
      W += 0.1;
    } else if (DB == 5) {
      W -= 0.1;
    } else if (DB == 6) {
      W -= 0.4;
    } else if (DB == 7) {
      W -= 0.6;
    }
  }
  {
    // The middle guard matters with exactly five linemen and a team that has a game plan.
    const int team2 = League.SlotTeamNumber[def];
    if (DL == 5 && team2 >= 1 && team2 <= MaxTeamNumber && League.GamePlans[team2].MiddleGuard != 0)
      W += G.DefensiveCall == "PASS" || G.DefensiveCall == "PREVENT" ? 0.3 : -0.1;
  }
  // 16. The carrier's position.
  if (pos == "WR" || pos == "TE") {
    W *= 0.95;
  } else if (pos == "QB") {
    const double a = RealYardsPerCarry(1);
    const double a2 = replay.RushYards / (replay.RushAttempts + 1.0);
    // A weak running average gains more than a strong one: 3 becomes 3.75, and 6 becomes 6.4.
    W = W < 4 ? W * 1.15 + 0.3 : W * 1.05 + 0.1;
    if (a > 5) W += (a - 5) * 0.05;
    if (a >= 7) W -= 0.5;
    // On a real snap a quarterback's average also follows his replay rate. The limits are rolled
    // up to 20 percent either side of the real rate, so a larger drift is more likely to trigger
    // the cut or the raise.
    if (RealSnap() && !SameCode(team.TeamType, "D") && SameSeason() && a > 1 + 2 * Rnd() &&
        real.RushAttempts >= RandomRoll(20) && replay.RushAttempts >= RandomRoll(20)) {
      const double q = a2 / a;
      if (q >= 1 + 0.2 * Rnd()) {
        W *= 0.8;
      } else if (q <= 1 - 0.2 * Rnd()) {
        W *= 1.2;
      }
    }
  } else if (pos == "RB") {
    W += 0.1;
    // The three limits stack: a back with 3 carries a game loses 0.3 and one with 12 loses 0.1.
    for (double limit : {15.0, 10.0, 5.0}) {
      if (R20 < limit) W -= 0.1;
    }
    if (G.RunPlayPercent >= 57 && team.SeasonYear < 1960) {
      W -= 0.3;
      if (R20 >= 10) W += (G.RunPlayPercent - 57) * (R20 - 10) * 0.01;
    }
  }
  // 17. The defensive call.
  const GameCode& dcall = G.DefensiveCall;
  if (SameCode(dcall, "GOALLINE")) {
    // The cost shrinks with distance: close to 2 yards at the goal line and zero at the 40. Beyond
    // that the crowded front leaves so much field open that it helps the run.
    W += -2 + G.YardsToGoal * 0.05;
  } else if (SameCode(dcall, "RUN")) {
    // With exactly five defensive backs a run call has a fifth of its usual effect.
    const double m = DB == 5 ? 0.2 : 1;
    if (CallIs({"DIVE", "INSIDE RUN"})) {
      W -= 0.9 * m;
    } else if (call == "TRAP") {
      W -= m;
    } else if (call == "JETSWEEP" || reverse) {
      // A run call hurts these slow-developing plays when five or more backs are there to chase
      // them: 0.5 with five and 2.5 with six or more.
      if (DB > 4) W -= 2.5 * m;
    } else {
      W -= 1.3 * m;
    }
  } else if (SameCode(dcall, "PASS") || SameCode(dcall, "PREVENT")) {
    if (CallIs({"SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT", "PITCH", "JETSWEEP"})) {
      W += 0.8;
    } else if (call == "SCRAMBLE") {
      W += 0.6;
    } else if (call == "ENDAROUND") {
      // Misdirection feeds on a defence that attacks the run. Against a pass call it loses
      // instead, more with each added exchange of the ball.
      W = W * 0.9 - 0.1;
    } else if (call == "REVERSE") {
      W = W * 0.7 - 0.2;
    } else if (call == "DOUBLEREV") {
      W = W * 0.5 - 0.3;
    } else {
      W += 0.9;
    }
    if (SameCode(dcall, "PREVENT") && reverse) W *= 0.9;
  } else if (SameCode(dcall, "BASIC")) {
    W += 0.2;
    if (call == "JETSWEEP") {
      W -= 0.1;
    } else if (call == "ENDAROUND") {
      W = W * 1.1 + 0.1;
    } else if (call == "REVERSE") {
      W = W * 1.2 + 0.2;
    } else if (call == "DOUBLEREV") {
      W = W * 1.3 + 0.3;
    }
  }
  const bool runDefence = SameCode(dcall, "RUN") || SameCode(dcall, "GOALLINE");
  const bool passDefence = SameCode(dcall, "PASS") || SameCode(dcall, "PREVENT");
  // 18. A rarely used runner.
  if (R20 < 5) W += runDefence ? -0.2 * (5 - R20) : 0.02 * (5 - R20);
  // 19. Draws and the statue.
  if (CallIs({"DRAW", "DELAYDRAW", "STATUE"})) {
    if (SameCode(dcall, "BASIC")) {
      W -= 0.7;
      if (call == "DELAYDRAW") W -= 0.5;
    } else if (passDefence) {
      W += 0.3;
      // A draw gains half a yard at each limit passed, so with 13 yards to go against a pass call
      // it gets 0.3 + 1.5 = 1.8.
      for (int n : {10, 11, 12}) {
        if (G.YardsToGo > n) W += 0.5;
      }
    } else if (runDefence) {
      W -= 1.2;
      if (call == "DELAYDRAW") W -= 0.5;
    }
  }
  // 20. Defensive style.
  if (G.DefensiveStyle == "AGGRESSIVE") {
    // Example: an average of 4 becomes 5.3. A trap then gets 5.83 and a draw or reverse 7.95,
    // because these calls profit from defenders who come too fast.
    double h = W * 1.2 + 0.5;
    if (G.RunCounter == "Y") h += 1;
    if (CallIs({"ENDAROUND", "REVERSE", "DOUBLEREV", "FAKEREVERSE", "DRAW", "DELAYDRAW", "BOOTLEG"})) {
      W = 1.5 * h;
    } else if (CallIs({"JETSWEEP", "TRAP"})) {
      W = 1.1 * h;
    } else {
      W = h;
    }
  } else if (G.DefensiveStyle == "CONSERVATIVE") {
    // A defence that waits gives ordinary runs a tenth more but spoils deception. An average of 4
    // becomes 4.4, and a reverse keeps 0.3 of that, or 1.32.
    double g = W * 1.1;
    if (G.RunCounter == "Y") g *= 0.6;
    if (CallIs({"ENDAROUND", "FAKEREVERSE"})) {
      W = std::min(0.5 * g, 4.0);
    } else if (CallIs({"REVERSE", "DOUBLEREV"})) {
      W = std::min(0.3 * g, 3.0);
    } else if (call == "JETSWEEP") {
      W = 0.9 * g;
    } else if (call == "DRAW") {
      W = 0.5 * g;
    } else if (call == "DELAYDRAW") {
      W = 0.3 * g;
    } else if (call == "TRAP") {
      W = 0.95 * g;
    } else {
      W = g;
    }
  }
  // 21. Extra backs against trick runs.
  if (G.CoverageDepth != "SHORT" && G.CoverageDepth != "TIGHT") {
    auto cap = [&](double jet, double end, double rev, double dbl) {
      if (call == "JETSWEEP") W = std::min(W, jet);
      if (call == "ENDAROUND") W = std::min(W, end);
      if (call == "REVERSE") W = std::min(W, rev);
      if (call == "DOUBLEREV") W = std::min(W, dbl);
    };
    if (DB > 5) cap(7, 6, 5, 4);
    // Seven or more backs apply the first set of caps and then this tighter one, so the lower
    // figures hold.
    if (DB > 6) cap(5, 4, 3, 2);
  }
  // 22. Quarterback spy.
  if (SpyOnField()) {
    if (RunnerIsQuarterbackSlot() && G.KeyedRunner != G.BallCarrier) {
      const int spy = ValidIndex(G.QbSpy[def], RosterSize);
      // The quarterback pays for the spy by the spy's run rating: 6 leaves 0.9 - 0.42 = 0.48 of
      // the average. A spy slot that is not valid counts as rating 0.
      W *= 0.9 - 0.07 * (spy != 0 ? League.SlotPlayerRatings[def][spy].RunDefense : 0);
    } else {
      W *= 1.1;
    }
  }
  // 23. Coverage depth against the misdirection calls.
  if (CallIs({"DOUBLEREV", "REVERSE", "ENDAROUND", "JETSWEEP", "BOOTLEG"})) {
    const GameCode& d = G.CoverageDepth;
    if (SameCode(d, "TIGHT") || SameCode(d, "SHORT")) {
      W *= 1 + 0.2 * G.CoverageShare;
    } else if (SameCode(d, "DEEP") || SameCode(d, "LOOSE")) {
      W *= 1 - 0.2 * G.CoverageShare;
    } else if (SameCode(d, "CUSTOM")) {
      // A custom depth acts through the cushion: a positive one costs these calls as deep coverage
      // does, and a negative one helps them. CoverageShare scales all three cases.
      W *= 1 - 0.4 * G.CoverageCushion * G.CoverageShare;
    }
  }
  // 24. What the defence showed.
  if (G.ShownCoverageDepth != 0) W += 0.3;
  if (G.BlitzDisguiseOption == 2) W += 0.3;
  // 25. Blitz.
  if (const int n = G.BlitzerCount; n > 0) {
    // Example: two blitzers with four linemen and a pass call add 0.05 + 0.3. A draw gets another
    // 1.4, since the rushers run past the ball carrier.
    W += DL > 3 ? 0.05 : -0.05;
    if (!SameCode(dcall, "RUN")) {
      W += n * (passDefence ? 0.15 : 0.1);
      if (G.BlitzDisguiseOption == 1) W -= 0.2;
    } else {
      W -= n * 0.1;
    }
    if (draw) W += 0.7 * n;
    if (CallIs({"PITCH", "QUICK", "SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT"})) {
      if (G.CornerBlitz == "Y") W += 1;
      if (G.SafetyBlitz == "Y") W += 1;
    }
  }
  // 26. Double coverage.
  for (int32_t r : G.DoubledReceivers) {
    // Each doubled receiver takes a man away from the run. The line after the loop adds a full
    // yard for each double beyond the backs available for it.
    if (r != 0) W += 0.45;
  }
  if (G.DoubleCoverCount > G.DoubleCoverBacks) W += G.DoubleCoverCount - G.DoubleCoverBacks;
  // 27. Run focus.
  W += RunFocusChange(G.OffensePlayCall, G.DefensiveRunFocus, G.RunDirection, G.RunCounter == "Y", W);
  if (G.DefensiveRunFocus == "INSIDE" && CallIs({"DIVE", "DRAW", "DELAYDRAW"}) && pos == "QB") W *= 0.8;
  // 28. Safety and corner blitzes.
  if (G.SafetyBlitz == "Y") W += 0.5;
  if (G.CornerBlitz == "Y") W += 0.5;
  // 29. From here the runner's position is the label of the carrier's lineup slot.
  {
    // The label now comes from the recorded carrier slot rather than from searching the lineup, so
    // the floor and the outcome model treat the runner by the place he was given.
    const int slot = ValidIndex(G.BallCarrierSlot, LineupSlotCount);
    w.RunnerSlotPosition = slot != 0 ? OffenseSlotLabel(slot) : "";
  }
  // 30. Floor of the expected gain.
  double a = real.RushAttempts > 0 ? RealYardsPerCarry(0) : 0;
  if (LeagueRules.AlternateReality == 1 && p != 0) a *= League.AlternateRealityRatings[off][p].RushAveragePercent / 100.0;
  W = std::max(W, RunFloor(w, a, DL, DB));
}

namespace {

// The last n characters of blanks followed by x in the pattern.
std::string RightField(double x, const char* pattern, int n) { return Right(Space(n) + Format(x, pattern), n); }

bool DefenceView() { return Game.PlayboxState == "DEFENSE"sv || Game.PlayboxState == "EXTRAPOINTDEFENSE"sv; }

// The slot label of the carrier's lineup slot for the validity check: "T/W" reads as the
// runner's own "TE" or "WR".
std::string CarrierSlotLabelForValidity() {
  const int slot = ValidIndex(Game.BallCarrierSlot, LineupSlotCount);
  std::string label = slot != 0 ? OffenseSlotLabel(slot) : "";
  if (label == "T/W"sv) label = Trim(RunnerId().OffensePosition) == "TE"sv ? "TE" : "WR";
  return label;
}

// 1 when the call makes sense for the runner in his slot.
int32_t RunCallValidity() {
  // A base list for the runner's slot label gives the first answer, and the special cases below
  // overwrite it. Later rules win: moving the direct-snap block or the two final exceptions would
  // change the answers.
  const GameState& G = Game;
  const std::string& c = G.OffensePlayCall;
  const std::string P = CarrierSlotLabelForValidity();
  const int slot = G.BallCarrierSlot, S = G.DirectSnapSlot;
  const bool snapsIt = S > 0 && S == slot;
  const bool firstAfterBacks = slot == OffBacks() + 1;
  int32_t V = 0;
  if (P == "RB"sv) {
    V = CodeIsOneOf(c, {"RUN", "RUN LEFT", "RUN RIGHT", "OUTSIDE RUN", "INSIDE RUN", "QUICK", "DRAW", "TRAP", "DIVE",
                    "SWEEP", "PITCH", "STRETCH", "OFFTACKLE", "OVERTOP", "FAKEREVERSE", "DELAYDRAW"});
    if (snapsIt && CodeIsOneOf(c, {"FAKEREVERSE", "PITCH"})) V = 0;
    // A back who is split wide is replaced by this short list, so none of the backfield calls
    // allowed above remain.
    if (RunnerWideEntries() > 0) V = CodeIsOneOf(c, {"ENDAROUND", "JETSWEEP"});
  } else if (P == "QB"sv) {
    V = CodeIsOneOf(c, {"RUN", "RUN LEFT", "RUN RIGHT", "OUTSIDE RUN", "INSIDE RUN", "QBKNEEL", "DRAW", "DIVE",
                    "OFFTACKLE", "OVERTOP", "SWEEP", "BOOTLEG", "QBSNEAK", "PUSH", "QBOPTION", "TAKESAFETY",
                    "QB KNEEL"});
    if (snapsIt && !firstAfterBacks && CodeIsOneOf(c, {"REVERSE", "ENDAROUND", "DOUBLEREV", "JETSWEEP"})) V = 1;
  } else if (P == "WR"sv) {
    V = CodeIsOneOf(c, {"REVERSE", "ENDAROUND", "JETSWEEP", "DOUBLEREV", "STATUE", "RUN"});
    if (snapsIt && firstAfterBacks && CodeIsOneOf(c, {"REVERSE", "ENDAROUND", "JETSWEEP", "DOUBLEREV", "STATUE"})) V = 0;
  } else if (P == "TE"sv) {
    V = CodeIsOneOf(c, {"ENDAROUND", "JETSWEEP", "STATUE", "RUN"});
  }
  if (G.BackfieldSet == 17) {
    if (slot == QuarterbackLineupSlot) V = 1;
    if (CodeIsOneOf(c, {"PITCH", "QUICK", "STRETCH", "QBKNEEL", "QBSNEAK", "PUSH"})) {
      if (slot == 1) V = 0;
      if (slot == QuarterbackLineupSlot) V = 1;
    }
  }
  if (S > 0) {
    // A man who takes the snap himself may run it, but the next lines withdraw this for calls that
    // need another player to hand or pitch him the ball.
    if (snapsIt) V = 1;
    if (CodeIsOneOf(c, {"PITCH", "QUICK", "STRETCH"}) && snapsIt) V = 0;
    if (CodeIsOneOf(c, {"QBKNEEL", "QBSNEAK", "PUSH", "BOOTLEG"})) V = snapsIt ? 1 : 0;
    if (CodeIsOneOf(c, {"REVERSE", "ENDAROUND", "DOUBLEREV", "STATUE", "JETSWEEP"})) V = snapsIt ? 0 : 1;
  }
  if (FakeKickRun()) V = 1;
  if (DefenceView()) V = 1;
  return V;
}

}  // namespace

// The fields have fixed widths so that the rows of a list line up: without the penalty mark the
// text is 24 characters long when the numbers fit. The overuse level appears as one exclamation
// mark per step.
std::string RunAnalysisLine(double gainPercent, double firstDownPercent, double average, double median,
                            double touchdownChance, int trickPlayOveruseLevel) {
  std::string line = " " + RightField(gainPercent, "#0", 2) + "%  " + RightField(firstDownPercent, "#0", 2) + "%" +
                     RightField(average, "##.0", 5) + RightField(median, "##.0", 5) + " " +
                     (touchdownChance >= 0.1 ? RightField(touchdownChance, "##.0", 4) : std::string(" <.1"));
  if (trickPlayOveruseLevel > 0) line += " PEN" + std::string(static_cast<size_t>(trickPlayOveruseLevel), '!');
  return line;
}

// The defence's view shows the gain chance and the average, in 8 characters when the numbers fit.
std::string RunAnalysisDefenceLine(double gainPercent, double average) {
  return RightField(gainPercent, "#0", 2) + "% " + RightField(average, "#0.0", 4);
}

// Works out the chance of reaching a distance without drawing: it finds the normal-gain
// distribution that makes the play average come out right, adds up the parts beyond the distance,
// trims them for workload and down, and adds the breakaway share.
double RunDistanceChance(double distance, bool firstDown, const RunDistanceModel& model) {
  // A whole-number chance rounds each change at once.
  auto keep = [firstDown](double x) { return firstDown ? static_cast<double>(RoundEven(x)) : x; };
  const double G = model.GainPercent, W = model.WorkingAverage, L = model.LongRunLimit;
  const double BC = model.BreakawayChance, c = model.LongGainCenter, D = distance;
  // Of the plays that do not gain, 40 percent are losses, the same split that the real snap uses.
  const double lossPercent = static_cast<double>(RoundEven(0.4 * (100 - G)));
  // At least 1, so that the mean below can be divided by it when breakaways use up the whole gain
  // chance.
  const double N = std::max(G - BC, 1.0);
  const double longMean = (5 * 0.9 * L + 5 * 0.5 * L + 30 * 0.25 * L + 60 * c) / 100;
  // Solves for the normal mean. Example: average 4, gain chance 80, breakaway 5 at a mean of 15
  // and a loss of 2 yards on 8 percent give (400 - 75 + 16) / 75 = 4.55.
  const double m = (100 * W - BC * longMean - model.LossYards * lossPercent) / N;
  double s = m - 1.25;
  // The touchdown chance keeps a spread of at least 1.5; the first-down chance takes it as it is,
  // even when negative.
  if (!firstDown) s = std::max(s, 1.5);
  const double a = std::fabs(s);
  struct Piece { double top, width, share; };
  // Each piece is one branch of DrawNormalGain with its highest gain, its width and its share of
  // the draws. The shares add up to 1.
  const Piece pieces[] = {{m + 3 * s, 3 * a, 0.1}, {m, a, 0.4}, {m + s, a, 0.1}, {m + s, 2 * a, 0.4}};
  double P = 0;
  for (const Piece& pc : pieces) {
    if (pc.top < D) continue;
    // A piece without width is a step: its whole share once its top reaches the distance.
    const double part = pc.width > 0 ? (pc.top - D) / pc.width : 1;
    // Example: a piece with top 4.5 and width 3.25 has 46 percent of its draws at 3 yards or more;
    // with a share of 0.4 of 75 that adds about 13.8. The part is not capped at 1, and callers
    // limit the total by the gain chance.
    P = keep(P + part * pc.share * N);
  }
  const double R = model.CarriesPerGame;
  if (R < 20) P = keep(P * (1 - 0.01 * (20 - R)));
  const double base = P;  // the touchdown rate before the down's cut, for the usage rule
  if (Game.CurrentDown > 2) {
    const double reach = firstDown ? Game.YardsToGo : Game.YardsToGoal;
    // A tenth comes off for each yard from 4 to 11 that the distance reaches. With 8 yards needed
    // that is five cuts, leaving 59 percent.
    for (int n = 4; n <= 11; ++n) {
      if (reach >= n) P = keep(P * 0.9);
    }
  }
  if (firstDown && Game.YardsToGo > 1 && model.CappedCarriesPerGame < 5)
    P = keep(P - 0.03 * (5 - model.CappedCarriesPerGame));
  // The four breakaway terms carry 5, 5, 30 and 60 percent of the breakaway chance, matching the
  // branches of DrawBreakawayGain at the limit, half of it, a quarter of it and the centre.
  if (L > D) P = keep(P + 0.05 * BC);
  if (0.5 * L > D) P = keep(P + 0.05 * BC);
  if (0.25 * L > D) P = keep(P + 0.3 * BC);
  if (c > D) P = keep(P + 0.6 * BC);
  if (firstDown) {
    if (model.RunnerOverused) P = keep(P * 0.95);
  } else if (model.UsageLevel > 0 && P > base) {
    // If breakaways lifted the touchdown chance above its earlier rate, usage brings it back under
    // that rate: a base of 10 at level 2 ends at 8.
    P = base * (1 - 0.1 * model.UsageLevel);
  }
  return P;
}

// The outcome model and the analysis line.
void RunOutcomeModelStage(RunWorkingValues& w) {
  // Turns the expected gain into what the play can do: breakaway chance, typical loss, gain
  // chance, centre of long gains, first-down and touchdown chances, and median. It publishes them
  // in Formulas for the panel and for RunRealSnapStage, which draws from them. A later part may
  // read an earlier result, so the parts cannot be swapped.
  GameState& G = Game;
  FormulaState& F = Formulas;
  const int off = OffSide();
  const TeamRecord& team = OffTeam();
  const PlayerSeasonStats& real = RunnerLine(RealStatSet);
  const PlayerTraits* traits = RunnerTraits();
  const CodeText call{G.OffensePlayCall};
  const CodeText pos{w.RunnerSlotPosition};
  double& W = w.WorkingAverage;
  double& L = w.LongRunLimit;
  const double R = w.CarriesPerGame;
  const int DL = DefLinemen(), LB = DefLinebackers(), DB = DefBacks(), WR = OffReceivers(), TE = OffTightEnds();
  const bool sneak = SneakCall();
  const int usage = RunnerUsage();
  const int shortYardage = traits ? traits->ShortYardage : 0;
  const GameCode& depth = G.CoverageDepth;
  const GameCode& dcall = G.DefensiveCall;
  const double share = G.CoverageShare;

  // ---- Breakaway chance: every change rounded at once ----
  double BR = static_cast<double>(RoundEven((traits ? traits->Breakaway : 0) * (real.SeasonYearOffset > 157 ? 2.3 * 1.2 : 2.3)));
  // Rounding after each factor makes the order count: 7 times 0.8 rounds to 6 and times 1.3 to 8,
  // while the other way round the result is 7.
  auto scaleBR = [&BR](double f) { BR = static_cast<double>(RoundEven(BR * f)); };
  if (usage >= 1 && usage <= 3) scaleBR(0.8);
  {
    double k = 0;
    if (R > 20) {
      k = 0.01;
    } else if (R > 15) {
      k = 0.007;
    } else if (R > 10) {
      k = 0.004;
    }
    // A workhorse's long run came from many tries, so it says less about a single one. With 22
    // carries a game and a long run of 60 the chance is scaled by 1 - 0.01 * 20 = 0.8.
    if (k != 0 && real.RushLong > 40) scaleBR(1 - k * (std::min<double>(real.RushLong, 75) - 40));
  }
  if (RunnerKeyed()) scaleBR(0.5);
  if (OtherKeyed()) scaleBR(1.3);
  if (w.RunnerOverused == 1) scaleBR(0.5);
  if (team.SeasonYear <= 1975) scaleBR(1.3);
  {
    struct CallFactor { std::initializer_list<std::string_view> calls; double f; };
    const CallFactor factors[] = {{{"SCRAMBLE"}, 0.35},
                                  {{"DRAW"}, 1.05},
                                  {{"DELAYDRAW"}, 1.2},
                                  {{"STRETCH"}, 1.05},
                                  {{"SWEEP", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT"}, 1.1},
                                  {{"PITCH", "QBPITCH", "FAKEREVERSE"}, 1.25},
                                  {{"QUICK"}, 1.2},
                                  {{"DIVE"}, 0.8},
                                  {{"INSIDE RUN"}, 0.92},
                                  {{"OFFTACKLE"}, 0.9},
                                  {{"QBSNEAK", "PUSH", "OVERTOP"}, 0},
                                  {{"ENDAROUND"}, 1.3},
                                  {{"JETSWEEP"}, 1.15},
                                  {{"REVERSE"}, 1.5},
                                  {{"DOUBLEREV"}, 1.7}};
    for (const CallFactor& cf : factors) {
      // The first matching group decides and ends the search. The zero for sneaks survives the
      // factors that follow, since they only multiply.
      if (CallIs(cf.calls)) {
        scaleBR(cf.f);
        break;
      }
    }
  }
  if (G.DefensiveStyle == "AGGRESSIVE") scaleBR(1.3);
  if (G.DefensiveStyle == "CONSERVATIVE") scaleBR(0.7);
  if (G.PlaySafe == 1) scaleBR(0.1);
  if (G.CoverageType == "MAN") {
    scaleBR(1.1);
    const int r = G.CoverDeepRemainder;
    if (r <= -2) {
      scaleBR(1.3);
    } else if (r == -1) {
      scaleBR(1.2);
    } else if (r == 1) {
      scaleBR(0.9);
    } else if (r == 2) {
      scaleBR(0.8);
    } else if (r >= 3) {
      scaleBR(0.7);
    }
  } else if (G.CoverageType == "ZONE") {
    scaleBR(0.75);
  }
  // A spy halves the quarterback's breakaway chance, unless he is keyed anyway, and opens the
  // field slightly for other runners.
  if (SpyOnField()) scaleBR(RunnerIsQuarterbackSlot() && !RunnerKeyed() ? 0.5 : 1.1);
  if (G.HeadOutOfBounds == "Y") scaleBR(0.3);
  if (G.RunSupportOn == 1) scaleBR(1.2);
  scaleBR(1 - 0.1 * (DB - 4));
  scaleBR(1 + 0.1 * G.BlitzerCount);
  if (G.CornerBlitz == "Y") scaleBR(1.2);
  if (G.SafetyBlitz == "Y") scaleBR(1.3);
  if (SameCode(dcall, "BASIC")) {
    scaleBR(1.05);
  } else if (SameCode(dcall, "PASS")) {
    scaleBR(0.85);
  } else if (SameCode(dcall, "PREVENT")) {
    scaleBR(0.4);
  } else if (SameCode(dcall, "RUN")) {
    scaleBR(1.5);
  } else if (SameCode(dcall, "GOALLINE")) {
    // Defences massed at the line stop more runs but have nobody behind them, so the chance of a
    // breakaway rises steeply.
    scaleBR(2.5);
  }
  if (SameCode(depth, "SHORT") || SameCode(depth, "TIGHT")) {
    scaleBR(1 + 0.2 * share);
  } else if (SameCode(depth, "DEEP") || SameCode(depth, "LOOSE")) {
    scaleBR(1 - 0.2 * share);
  } else if (SameCode(depth, "CUSTOM")) {
    scaleBR(1 - 0.4 * G.CoverageCushion * share);
  }
  if (G.CurrentDown > 2) {
    for (int n = 4; n <= 11; ++n) {
      // Each yard from 4 to 11 costs a fifth on late downs: with 6 to go three cuts leave about
      // half.
      if (G.YardsToGo >= n) scaleBR(0.8);
    }
  }
  if (G.YardsToGoal > 49) scaleBR(1 - 0.01 * (G.YardsToGoal - 50));
  if (pos == "WR" || pos == "TE") scaleBR(1.2);
  if (pos == "QB") scaleBR(1.1);
  // BR is already a whole number, so the cast loses nothing. The value is clamped once the gain
  // chance is known.
  F.BreakawayChance = static_cast<int32_t>(BR);

  // ---- Typical loss ----
  {
    struct CallLoss { std::initializer_list<std::string_view> calls; double loss; };
    const CallLoss losses[] = {{{"DIVE", "INSIDE RUN", "OVERTOP", "TRAP"}, -1},
                               {{"OFFTACKLE", "QBSNEAK", "PUSH"}, -0.5},
                               {{"ENDAROUND"}, -5},
                               {{"JETSWEEP", "PITCH", "QBPITCH"}, -3.5},
                               {{"REVERSE"}, -6},
                               {{"DOUBLEREV"}, -7},
                               {{"BOOTLEG", "OUTSIDE RUN", "RUN LEFT", "RUN RIGHT"}, -3},
                               {{"QUICK"}, -4},
                               {{"FAKEREVERSE", "SWEEP"}, -2.5},
                               {{"STRETCH"}, -1.5},
                               {{"DELAYDRAW"}, pos == "RB" ? -4.5 : -8}};
    // The default of 2 yards holds for calls that are in no group, such as DRAW.
    F.RunLossYards = -2;
    for (const CallLoss& cl : losses) {
      if (CallIs(cl.calls)) {
        F.RunLossYards = cl.loss;
        break;
      }
    }
  }
  if (pos == "RB") {
    if (W <= 2) {
      F.RunLossYards -= 0.6;
    } else if (W <= 3) {
      F.RunLossYards -= 0.3;
    }
  }
  W = std::max(W, -2.0);
  if (G.HeadOutOfBounds == "Y") {
    if (CallIs({"PITCH", "REVERSE", "ENDAROUND", "DOUBLEREV", "QUICK"})) {
      // Turning toward the sideline costs yards by how wide the call already goes, and the two
      // lines after this block halve the breakaway chance and the long-run limit.
      W -= 0.8;
    } else if (CallIs({"OUTSIDE RUN", "RUN LEFT", "RUN RIGHT", "JETSWEEP"})) {
      W -= 0.7;
    } else if (CallIs({"SWEEP", "FAKEREVERSE"})) {
      W -= 0.6;
    } else if (call == "STRETCH") {
      W -= 0.5;
    } else if (call == "OFFTACKLE") {
      W -= 0.4;
    } else {
      W -= 0.2;
    }
    F.BreakawayChance = static_cast<int32_t>(RoundEven(F.BreakawayChance * 0.5));
    L *= 0.5;
  }

  // ---- Gain chance: every change rounded at once ----
  double Gn = 0;
  // Rounds at once, like scaleBR, so the order of the many changes below is part of the result.
  auto set = [&Gn](double x) { Gn = static_cast<double>(RoundEven(x)); };
  // Above 5.5 yards a better average adds nothing to the base gain chance; such averages come from
  // longer gains rather than more frequent ones.
  const double a = std::min(W, 5.5);
  // Example: a back with an average of 4.5 and 15 carries a game starts at 85, goes to 91 as a
  // back and ends at 92 with his workload. Sneaks start from a fixed base that hardly depends on
  // the average.
  if (!sneak) {
    set(84 + (a - 4) * 2);
    if (a < 2.5) set(Gn + (a - 2.5) * 2);
    if (pos == "RB") {
      set(Gn * 1.05 + 2);
    } else if (pos == "QB") {
      set(Gn * 0.95);
      if (W > 5) set(Gn * 1.08);
    } else {
      set(Gn * 0.9);
    }
    set(Gn + 0.3 * R - 3);
  } else {
    // A sneak by a runner who is neither a back nor a quarterback starts from the
    // quarterback's base.
    set((pos == "RB" ? 92 : 84) + (a - 4) * 0.1);
  }
  if (w.RunnerOverused == 1) set(Gn - 3);
  if (G.CurrentDown > 2) {
    if (G.CurrentDown == 4 && G.YardsToGo < 4) set(Gn - 3);
    // On late downs short distances lower the chance, since the defence expects the run, and long
    // ones raise it by up to 10 points. Step by step further down, another 6 points are added for
    // these downs.
    const int togo = G.YardsToGo;
    if (togo <= 0) {
      set(Gn - 3);
    } else if (togo == 1) {
      set(Gn - 2);
    } else if (togo == 2) {
      set(Gn - 1);
    } else if (togo > 4) {
      set(Gn + std::min(togo - 5, 10));
    }
  } else if (G.YardsToGo > 10) {
    set(Gn + 2);
  }
  if (G.OffenseTempo != 0 || G.NoHuddleOn == "Y") set(Gn * 0.97 - 1);
  {
    // The closer the goal line, the less room the defence has to cover, so the gain chance falls
    // by up to a quarter and three more points.
    const int y = G.YardsToGoal;
    if (y <= 1) {
      set(Gn * 0.75 - 3);
    } else if (y == 2) {
      set(Gn * 0.79 - 2);
    } else if (y <= 5) {
      set(Gn * 0.82 - 1);
    } else if (y <= 7) {
      set(Gn * 0.85 - 1);
    } else if (y <= 10) {
      set(Gn * 0.88);
    } else if (y <= 15) {
      set(Gn * 0.9);
    } else if (y <= 20) {
      set(Gn * 0.93);
    } else if (y >= 40) {
      set(Gn * 1.01);
    }
  }
  if (w.BlockingBacks == 0 && RunnerInBackfieldSlot()) {
    set(Gn - (CallIs({"DIVE", "DRAW", "TRAP", "OFFTACKLE", "INSIDE RUN"}) ? 7 : 4));
  } else {
    set(Gn + 1);
  }
  set(Gn - 3 * usage);
  set(Gn + (shortYardage - 5.5) * 3);
  if (real.SeasonYearOffset > 157) set(Gn * 0.97);
  for (int i = 0; i < RunnerWideEntries(); ++i) set(Gn - 10);
  {
    // 66 points of overall defence are neutral here; a defence with 60 adds 2.4 points. Sneaks use
    // the difference a second time, with their own ceiling.
    const double overall = 66 - G.DefenseOverallPoints;
    if (!SameCode(team.TeamType, "D")) {
      set(Gn + overall * 0.4);
      if (CallIs({"OVERTOP", "QBSNEAK"})) set(std::min(Gn + overall * 0.7, 95.0));
    } else {
      const double block = G.OffenseRunBlockPoints - 41;
      set(Gn + block * 0.4);
      set(Gn + overall * 0.4);
      if (call == "PUSH") {
        set(Gn + block * 0.8);
        set(std::min(Gn + overall * 0.8, 98.0));
      }
      if (CallIs({"OVERTOP", "QBSNEAK"})) {
        set(Gn + block * 0.7);
        set(std::min(Gn + overall * 0.7, 95.0));
      }
      if (sneak && G.YardsToGo > 0) set(Gn * 0.9);
    }
  }
  {
    struct CallGain { std::initializer_list<std::string_view> calls; double f, d; };
    const CallGain gains[] = {{{"DOUBLEREV"}, 0.8, -5},  {{"REVERSE"}, 0.85, -3},
                              {{"JETSWEEP"}, 0.9, -2},   {{"ENDAROUND"}, 0.95, -1},
                              {{"INSIDE RUN"}, 1.05, 0}, {{"TRAP"}, 1.03, 0},
                              {{"OFFTACKLE"}, 1.05, 0},  {{"DIVE"}, 1.1, 3},
                              {{"BOOTLEG"}, 0.87, 0},    {{"QUICK"}, 0.78, 0},
                              {{"SWEEP"}, 0.93, -2},     {{"OUTSIDE RUN", "RUN LEFT", "RUN RIGHT"}, 0.9, -2},
                              {{"QBPITCH", "PITCH"}, 0.86, -5}, {{"FAKEREVERSE"}, 0.9, -3},
                              {{"STRETCH"}, 1.02, 0},    {{"DELAYDRAW"}, 0.9, -5},
                              {{"DRAW"}, 0.92, -3}};
    for (const CallGain& cg : gains) {
      // First match wins, as in the breakaway table. A sweep turns 80 into 74.4 - 2, which rounds
      // to 72.
      if (CallIs(cg.calls)) {
        set(Gn * cg.f + cg.d);
        break;
      }
    }
    if (call == "DELAYDRAW" && pos != "RB") set(Gn * 0.85);
    if (call == "DRAW") {
      if (G.YardsToGoal <= 15) set(Gn * 0.9);
      if (G.YardsToGoal <= 9) set(Gn * 0.9);
      if (pos == "QB") set(Gn * 0.9);
    }
  }
  if (G.RunSupportOn == 1) set(Gn * 0.94 - 3);
  set(std::min<double>(Gn, shortYardage + (call == "PUSH" ? 95 : CallIs({"OVERTOP", "QBSNEAK"}) ? 86 : 83)));
  if (G.DefensiveStyle == "AGGRESSIVE") set(Gn - 3);
  if (G.DefensiveStyle == "CONSERVATIVE") set(Gn + 5);
  if (SameCode(depth, "TIGHT") || SameCode(depth, "SHORT")) {
    set(Gn * (1 - 0.02 * share) - 2 * share);
  } else if (SameCode(depth, "DEEP") || SameCode(depth, "LOOSE")) {
    set(Gn * (1 + 0.02 * share) + 4 * share);
  } else if (SameCode(depth, "CUSTOM")) {
    set(Gn * (1 + 0.004 * G.CoverageCushion * share) + 4 * share);
  }
  set(Gn + 1);
  if (G.CoverageType == "MAN") {
    set(Gn - 1);
    const int r = G.CoverDeepRemainder;
    if (r <= -2) {
      set(Gn + 3);
    } else if (r == -1) {
      set(Gn + 2);
    } else if (r == 2) {
      set(Gn - 1);
    } else if (r >= 3) {
      set(Gn - 2);
    }
  } else if (G.CoverageType == "ZONE") {
    set(Gn + 3);
  }
  if (SpyOnField() && RunnerIsQuarterbackSlot() && !RunnerKeyed()) set(Gn * 0.95);
  set(Gn - 3 * G.BlitzerCount);
  // Big personnel against five or more backs is a mismatch: with two tight ends and five backs 80
  // becomes 87 and then 91.
  if (TE > 0 && WR < 3 && DB > 4) {
    set(Gn * 1.05 + 3);
    set(Gn + 4 * TE - 4);
    set(Gn + 4 * DB - 20);
  }
  if (G.SafetyBlitz == "Y") set(Gn * 0.9);
  if (G.CornerBlitz == "Y") set(Gn * 0.9);
  if (SameCode(dcall, "BASIC")) {
    set(Gn * 1.03);
  } else if (SameCode(dcall, "PASS")) {
    set(Gn * 1.05 + 2);
  } else if (SameCode(dcall, "PREVENT")) {
    set(Gn * 1.15 + 3);
  } else if (SameCode(dcall, "RUN")) {
    set(Gn * 0.9 - 1);
  } else if (SameCode(dcall, "GOALLINE")) {
    set(Gn * 0.8 - 2);
  }
  {
    const int front = DL + LB;
    if (front <= 4) {
      set(Gn * 1.09 + 3);
    } else if (front == 5) {
      set(Gn * 1.06 + 2);
    } else if (front == 6) {
      set(Gn * 1.03 + 1);
    } else if (front == 8) {
      set(Gn * 0.95 - 1);
    } else if (front > 8) {
      set(Gn * 0.92 - 2);
    }
  }
  if (WR == 3) {
    set(Gn - 1);
  } else if (WR == 4) {
    set(Gn - 2);
  } else if (WR == 5) {
    set(Gn - 3);
  }
  if (w.InlineTightEnds == 0) {
    set(Gn * 0.95 - 3);
  } else if (w.InlineTightEnds == 2) {
    set(Gn * 1.1 + 2);
  } else if (w.InlineTightEnds == 3) {
    set(Gn * 1.15 + 3);
  }
  if (w.BacksInBackfield <= 1) {
    // An empty backfield takes this cut and the one for a single back as well.
    if (w.BacksInBackfield == 0) set(Gn * 0.95 - 1);
    set(Gn * 0.97 - 1);
    if (CallIs({"DIVE", "INSIDE RUN"})) set(Gn * 0.97 - 2);
    if (call == "TRAP") set(Gn * 0.95 - 1);
  }
  if (RunnerKeyed()) {
    // The size of the key rating counts here whatever its sign, at 8 points for each unit.
    const int p = RunnerIndex();
    set(Gn - 8 * std::fabs(p != 0 ? League.KeyedCorrectlyRating[off][p] : 0));
  } else if (OtherKeyed()) {
    set(Gn * 1.07 + 3);
  }
  if (G.PlaySafe == 1) set(Gn * 0.85);
  if (pos == "RB" && G.YardsToGoal < 6) {
    // Near the goal a back's own scoring rate counts, with 4 percent as neutral. Twelve touchdowns
    // on 199 carries are 6 percent and add 2.5 points; the limit is 3 either way.
    const double x = std::clamp(real.RushTouchdowns / (real.RushAttempts + 1.0) / 0.04 * 5 - 5, -3.0, 3.0);
    set(Gn + x);
  }
  if (G.CurrentDown > 2) set(Gn + 6);
  {
    const int df = ValidIndex(G.DefenseFormation, DefenseFormationCount);
    for (int i = 1; df != 0 && i <= std::min(DL, LineupSlotCount); ++i) {
      const int d = League.DefenseLineups[DefSide()][df][i];
      if (d < 1 || d > RosterSize) continue;
      // Strong linemen compound: each one rated above 7 takes one percent, and those with 10 or 20
      // real stuffs take another one or two.
      if (League.SlotPlayerRatings[DefSide()][d].RunDefense > 7) set(Gn * 0.99);
      const int stuffs = League.SlotPlayerStats[RealStatSet][DefSide()][d].Stuffs;
      if (stuffs > 9) set(Gn * 0.99);
      if (stuffs > 19) set(Gn * 0.99);
    }
  }
  if (SameCode(team.TeamType, "C") && !SameCode(DefTeam().TeamType, "C")) set(Gn * 0.92);
  if (!SameCode(team.TeamType, "C") && SameCode(DefTeam().TeamType, "C")) set(Gn / 0.92);
  // A scramble discards the chance built up so far; the next line then brings it down to at most
  // 98, or less for a weak short-yardage runner.
  if (call == "SCRAMBLE") Gn = 100;
  Gn = std::max(std::min({Gn, shortYardage + 90.0, 98.0}), 0.0);
  // A breakaway is part of the gain chance, so it may use up half of it at most, and never more
  // than 35 percent.
  F.BreakawayChance = std::min(std::clamp(F.BreakawayChance, 0, 35), static_cast<int32_t>(RoundEven(0.5 * Gn)));
  // A high average with a low gain chance would demand impossibly long gains. At 8.5 yards the
  // chance is raised to at least 85, before the cap for the call.
  if (10 * W > Gn) set(10 * W);
  {
    struct CallCap { std::initializer_list<std::string_view> calls; double cap; };
    const CallCap caps[] = {{{"PUSH"}, 98},
                            {{"DIVE", "QBSNEAK", "INSIDE RUN"}, 97},
                            {{"TRAP"}, 96},
                            {{"OFFTACKLE"}, 94},
                            {{"STRETCH"}, 93},
                            {{"DRAW"}, 92},
                            {{"SWEEP", "FAKEREVERSE", "BOOTLEG"}, 91},
                            {{"OUTSIDE RUN", "RUN LEFT", "RUN RIGHT"}, 89},
                            {{"PITCH", "QUICK"}, 87},
                            {{"JETSWEEP"}, 85},
                            {{"ENDAROUND"}, 80},
                            {{"REVERSE"}, 75},
                            {{"DOUBLEREV"}, 65}};
    double cap = 97;
    for (const CallCap& cc : caps) {
      if (CallIs(cc.calls)) {
        cap = cc.cap;
        break;
      }
    }
    Gn = std::min(Gn, cap);
  }
  if (call == "QBKNEEL") {
    // A kneel has no chance of a gain and a fixed loss of one yard; average and limit are set to
    // match.
    Gn = 0, F.RunLossYards = -1, F.BreakawayChance = 0, W = -1, L = -1;
  } else if (call == "OVERTOP") {
    W = std::min(W, 1.0), F.RunLossYards = -1, F.BreakawayChance = 0, L = std::min(L, 2.0);
  } else if (call == "TAKESAFETY") {
    Gn = 0, F.BreakawayChance = 0;
    // An intended safety puts average, limit and loss at the yardage back to the own goal line:
    // with 97 yards to go that is -3.
    W = L = F.RunLossYards = G.YardsToGoal - 100;
  }
  F.RunGainPercent = static_cast<int32_t>(Gn);

  // ---- Centre of long gains ----
  double c = std::min(2.4 * W, 15.0);
  // A long run on few carries suggests a big-play runner, so the centre moves out by 3 yards and
  // by 3 more under 30 carries. Under 10 carries it takes the long-run limit itself.
  if (real.RushLong > 30) {
    if (real.RushAttempts < 50) c += 3;
    if (real.RushAttempts < 30) c += 3;
    if (real.RushAttempts < 10 && L > c) c = L;
  }
  if (pos == "RB" && W > 5 && R < 5) c += 2;
  if ((pos == "WR" || pos == "TE") && W >= 3) c += 2;
  // The cut to the limit comes before the factors for defensive backs, so against three backs or
  // fewer the centre can end a fifth above it.
  c = std::min(c, L);
  if (DB <= 3) {
    c *= 1.2;
  } else if (DB == 5) {
    c *= 0.9;
  } else if (DB == 6) {
    c *= 0.8;
  } else if (DB == 7) {
    c *= 0.7;
  }
  if (w.RunnerOverused == 1) c *= 0.8;
  F.LongGainCenter = c;

  // ---- First-down and touchdown chances ----
  w.LongGainMean = 0;
  // Computes the shares and the normal mean for the current average, stores them in Formulas and
  // w, and passes them to RunDistanceChance. It runs once for the first down and once for the
  // touchdown, and the second run sees the average after it was cut to the limit.
  auto estimate = [&](double distance, bool firstDown) {
    if (CallIs({"OVERTOP", "QBKNEEL", "TAKESAFETY", "QBSNEAK", "PUSH"})) {
      F.BreakawayChance = 0;
    } else if (F.BreakawayChance == 0) {
      // Other calls keep at least one percent, so a long run stays possible.
      F.BreakawayChance = 1;
    }
    const double G0 = F.RunGainPercent;
    F.RunLossPercent = static_cast<int32_t>(RoundEven(0.4 * (100 - G0)));
    // The rest after gains and losses. With a gain chance of 85 the losses are 6 and no gain is 9,
    // which adds up to 100.
    F.NoGainPercent = static_cast<int32_t>(100 - G0 - F.RunLossPercent);
    const double N = std::max(G0 - F.BreakawayChance, 1.0);
    w.LongGainMean = (5 * 0.9 * L + 5 * 0.5 * L + 30 * 0.25 * L + 60 * c) / 100;
    w.NormalGainMean = (100 * W - F.BreakawayChance * w.LongGainMean - F.RunLossYards * F.RunLossPercent) / N;
    w.NormalGainSpread = w.NormalGainMean - 1.25;
    RunDistanceModel model;
    model.GainPercent = G0;
    model.WorkingAverage = W;
    model.LongRunLimit = L;
    model.BreakawayChance = F.BreakawayChance;
    model.LongGainCenter = c;
    model.LossYards = F.RunLossYards;
    model.CarriesPerGame = R;
    model.CappedCarriesPerGame = w.CappedCarriesPerGame;
    model.RunnerOverused = w.RunnerOverused == 1;
    model.UsageLevel = usage;
    return RunDistanceChance(distance, firstDown, model);
  };
  const double G1 = F.RunGainPercent;
  double FD;
  if (G.YardsToGo == 1) {
    // With one yard to go a gain of any kind is enough. At zero or less, half of the plays without
    // a gain count as well.
    FD = G1;
  } else if (G.YardsToGo <= 0) {
    FD = static_cast<double>(RoundEven(G1 + 0.5 * (100 - G1)));
  } else {
    FD = estimate(G.YardsToGo, true);
  }
  FD = std::clamp(FD, 0.0, G1);
  // A high average guarantees some chance even if the distribution gave none: half of it, rounded
  // down, in percent.
  FD = std::max(FD, static_cast<double>(Int(0.5 * W)));
  if (G.YardsToGo > 7) {
    // An average far below the distance limits the chance. With 10 to go an average of 4.5 allows
    // 20 percent and one of 3.5 allows 15.
    if (W < 0.5 * G.YardsToGo) FD = std::min(FD, 20.0);
    if (W < 0.4 * G.YardsToGo) FD = std::min(FD, 15.0);
  }
  W = std::min(W, L);

  double TD;
  if (G.YardsToGoal == 1) {
    TD = G1;
  } else if (G.YardsToGoal <= 0) {
    TD = G1 + 0.5 * (100 - G1);
  } else {
    TD = estimate(G.YardsToGoal, false);
  }
  if (call == "FAKERUN" && PunterWithoutRealPunts() && W > -3) {
    W = -3;
    L = 10;
  }
  if (G.YardsToGoal > 2) {
    const double limits[][2] = {{0.2, 15}, {0.25, 20}, {0.3, 25}, {0.35, 30}, {0.4, 35}, {0.45, 40}};
    for (const auto& lim : limits) {
      // The list runs from the strictest limit upward and stops at the first match. With 18 yards
      // to the goal an average of 4 passes 3.6 but not 4.5, so the chance is held to 20 percent.
      if (W < lim[0] * G.YardsToGoal) {
        TD = std::min(TD, lim[1]);
        break;
      }
    }
  }
  TD = std::max(TD, 0.0);
  if (!sneak) {
    // Keeps the first-down chance a step below the gain chance for ordinary runs. A sneak needs
    // little more than a gain, so it is set directly from that chance.
    if (FD > 0.9 * G1) FD = static_cast<double>(RoundEven(0.9 * G1 - 1));
  } else {
    FD = static_cast<double>(RoundEven(0.95 * G1 - 1));
  }
  TD = std::min(TD, 0.95 * G1);
  if (G.YardsToGoal > 1 && TD <= G1) {
    const int y = G.YardsToGoal;
    // The shorter the field, the harder the last yards, but a distance of 2 keeps the largest
    // share because almost any gain scores.
    TD *= y == 2 ? 0.8 : y == 3 ? 0.75 : y == 4 ? 0.7 : 0.65;
  }
  // When the line to gain is the goal line, the first down and the touchdown are the same event
  // and must show the same chance.
  if (G.YardsToGo == G.YardsToGoal) FD = static_cast<double>(RoundEven(TD));
  if (RunnerKeyed()) {
    F.RunGainPercent = static_cast<int32_t>(RoundEven(0.98 * F.RunGainPercent - 1));
    FD = static_cast<double>(RoundEven(0.98 * FD));
    // The keyed defence also hits harder: the typical loss grows by a fifth. This comes after the
    // chances were computed, so it affects the median and the real snap.
    F.RunLossYards *= 1.2;
  }
  F.RunFirstDownPercent = static_cast<int32_t>(FD);
  F.TouchdownChance = TD;

  // ---- Median ----
  double median = G.YardsToGoal > 20 ? 0.85 * W : W * (0.85 + 0.005 * (20 - G.YardsToGoal));
  const double q = std::min(2 * (W - 0.7 * F.RunLossYards), G.YardsToGoal - F.RunLossYards);
  // A few very long runs lift the mean above the typical gain, so their excess comes off the
  // median. Example: average 4.5 and loss 2 give a limit of 11.8; a long mean of 20 at 10 percent
  // takes off 0.82.
  if (w.LongGainMean > q) median -= (w.LongGainMean - q) * F.BreakawayChance / 100;
  median = std::max(median, 0.7 * W);
  F.RunMedianGain = median;
  F.RunAverageGain = W;

  // ---- Analysis line ----
  // The line is only shown, so only a shown game builds its text; the values it reports are
  // set at every speed.
  F.ShownRunYardsEstimate = median;
  // From here on the limit is a whole number, which is what the real snap goes on with.
  L = static_cast<double>(Int(L));
  if (G.InstantGame != "Y") {
    F.AnalysisLineText = DefenceView() ? RunAnalysisDefenceLine(F.RunGainPercent, W)
                                       : RunAnalysisLine(F.RunGainPercent, F.RunFirstDownPercent, W, median,
                                                         F.TouchdownChance, F.TrickPlayOveruseLevel);
  } else {
    F.AnalysisLineText.clear();
  }
  w.AnalysisValid = RunCallValidity();
  if (LeagueRules.PrePlayAnalysis == 0 || (LeagueRules.HideRealStats != 0 && SessionActive()))
    F.AnalysisLineText.clear();
  // The dashes fill the full width of a normal analysis line. They are set after the line may have
  // been cleared, so an invalid call is marked even where the analysis is hidden.
  if (w.AnalysisValid == 0) F.AnalysisLineText = std::string(24, '-');
  if (!RealSnap()) {
    // The row about to be filled comes after those already counted; the bounds keep a full list
    // from being written past its end.
    const int row = GameWindow.PlayListRowCount + 1;
    if (row >= 1 && row <= MaxAnalysisRows) GameWindow.AnalysisRowNotes[row].clear();
  }
  F.LastRunAverageGain = W;
}

// Limits the loss of ordinary calls to what the play allows and replaces the drawn yards
// altogether for broken or special plays. In the random parts a later roll overwrites an earlier
// one, so the rare cases come last.
void RunSpecialCallYards(RunWorkingValues& w) {
  GameState& G = Game;
  const CodeText call{G.OffensePlayCall};
  double& y = w.RunYards;
  if (FakeKickRun()) {
    // A fake kick run never scores here.
    if (y >= G.YardsToGoal) y = G.YardsToGoal - RandomRoll(10);
    // Fake kicks leave here, so none of the call limits below touch them.
    return;
  }
  if (call == "SCRAMBLE"sv) {
    y = std::max(y, 1.0);
  } else if (call == "DIVE"sv) {
    y = std::max(y, -1.0);
  } else if (call == "TRAP"sv) {
    y = std::max(y, -2.0);
  } else if (call == "OFFTACKLE"sv) {
    // Nine losses in ten are pulled up to 2 yards; the tenth keeps its drawn length.
    if (y < -2 && RandomRoll(10) < 10) y = -2;
  } else if (CallIs({"DRAW", "SWEEP", "STRETCH", "FAKEREVERSE"})) {
    if (y < -4 && RandomRoll(10) < 10) y = -4;
    y = std::max(y, -5.0);
  } else if (CallIs({"PITCH", "DELAYDRAW", "QUICK"})) {
    if (y < -4 && RandomRoll(5) < 5) y = -4;
    y = std::max(y, -8.0);
  } else if (call == "STATUE"sv) {
    if (y < -4 && RandomRoll(5) < 5) y = -4;
    y = std::max(y, -11.0);
  } else if (call == "BADSNAP"sv) {
    if (G.ShotgunFormation == "Y"sv) {
      // The usual loss is 3 to 6 yards. One time in five it becomes 7 to 10, and one in 20 it
      // becomes 11 to 20, whatever was rolled before.
      y = -3 - 3 * Rnd();
      if (OneIn(5)) y = -RandomRoll(4) - 6;
      if (OneIn(20)) y = -RandomRoll(10) - 10;
    } else if (G.PistolFormation == 1) {
      y = -2 - 2 * Rnd();
      if (OneIn(5)) y = -RandomRoll(3) - 4;
      if (OneIn(20)) y = -RandomRoll(7) - 7;
    } else {
      y = -2 * Rnd();
    }
  } else if (call == "TAKESAFETY"sv) {
    y = G.YardsToGoal - 101;
  } else if (call == "QBKNEEL"sv) {
    y = 0;
    if (RandomRoll(5) < 5) y = -1;
  } else if (call == "FUMBLEPUNT"sv) {
    y = -RandomRoll(7) - 8;
    if (OneIn(5) && G.YardsToGoal < 71) y = -RandomRoll(15) - 15;
    if (G.PuntPlayCall == "PUNTQUICK"sv) y = -RandomRoll(7) - 3;
  } else if (call == "FUMBLEPUNT-RUN"sv) {
    y = -RandomRoll(3) - 8;
    if (RunnerIsQuarterbackSlot() && G.PuntPlayCall == "PUNTQUICK"sv) {
      y = -RandomRoll(8);
      const double a = RealYardsPerCarry(0.1);
      // The caller copied its average before this call, so its own tests keep the old value while
      // HomeRunOdds reads this new one.
      w.WorkingAverage = a;
      if (a > 4 * Rnd() && OneIn(2)) y = -RandomRoll(3);
      if (OneIn(3) || (a > 3 * Rnd() && OneIn(2))) {
        y = RandomRoll(10) - RandomRoll(3);
        if (OneIn(5) && a > 4 + 3 * Rnd()) y = RandomRoll(20);
      }
    }
    if (OneIn(3)) y += RandomRoll(10);
    if (OneIn(50)) y = RandomRoll(30);
    if (OneIn(10000)) y = RandomRoll(100);
  } else if (CallIs({"BADSNAP-HOLDERRUN", "BADSNAP-KICKERRUN"})) {
    const bool holder = call == "BADSNAP-HOLDERRUN"sv;
    y = RandomRoll(5) - RandomRoll(5) - 3;
    if (OneIn(10)) y = RandomRoll(7) - RandomRoll(7);
    if (OneIn(20)) y = RandomRoll(holder ? 30 : 20);
    if (holder) {
      const int h = ValidIndex(League.HolderPlayer[OffSide()], RosterSize);
      const std::string pos = h != 0 ? Trim(League.SlotPlayerIds[OffSide()][h].OffensePosition) : "";
      if (CodeIsOneOf(pos, {"QB", "RB", "WR"})) {
        if (OneIn(10)) y = RandomRoll(20) - RandomRoll(7);
        if (OneIn(1000)) y = RandomRoll(100);
      }
    }
  } else if (SneakCall()) {
    const double a = RealYardsPerCarry(1);
    // A sneak succeeds unless the roll falls within the loss percentage: at 12 percent losses, 88
    // of 100 gain. The drawn class plays no part any more.
    if (RandomRoll(100) > Formulas.RunLossPercent) {
      y = 1;
      if (OneIn(20) || (a > 3 + 3 * Rnd() && OneIn(3))) y = 1 + 3 * Rnd();
      if (call == "QBSNEAK"sv) {
        if (OneIn(10) && a > 3 + 3 * Rnd()) {
          y += 5 * Rnd();
          if (OneIn(10) && a > 4 + 3 * Rnd()) y += 20 * Rnd();
        }
      }
    } else {
      y = 0;
      if (OneIn(10)) y = -1;
    }
    // Half of the quarterback's own sneaks end at exactly one yard, even those that had failed or
    // gone further. The rules for the defence below can still overwrite that.
    if (OneIn(2) && RunnerIsQuarterbackSlot()) y = 1;
    const GameCode& focus = G.DefensiveRunFocus;
    if (CodeIsOneOf(focus, {"LEFT", "RIGHT", "OUTSIDE"})) {
      if (OneIn(2)) y = 1;
    } else if (focus == "INSIDE"sv) {
      if (OneIn(3)) y = 0;
    }
    if (OneIn(3) && RunnerKeyed()) y = 0;
    if (OneIn(2) && (G.DefensiveCall == "PASS"sv || G.DefensiveCall == "PREVENT"sv)) y = 1;
  }
}

namespace {

// The runner's touchdowns per 100 carries, adjusted for the defence, usage, era and his
// replay rate.
double AdjustedTouchdownRate() {
  GameState& G = Game;
  const PlayerSeasonStats& real = RunnerLine(RealStatSet);
  const PlayerSeasonStats& replay = RunnerLine(ReplayStatSet);
  double t = real.RushTouchdowns / (real.RushAttempts + 1.0) * 100 * 0.95;
  // Negative points would make the divisor on the next line zero or negative. The corrected value
  // is written back to the shared state.
  G.DefenseRunPoints = std::max(G.DefenseRunPoints, 0.0);
  // 39 defensive points are neutral because of the added 1. Ten touchdowns on 249 carries are a
  // rate of 3.8, which such a defence leaves unchanged.
  t = t * 40 / (G.DefenseRunPoints + 1);
  if (OffTeam().TeamType == "D"sv) t = t * G.OffenseRunBlockPoints / 38;
  const int usage = RunnerUsage();
  if (usage == 1) t *= 0.8;
  if (usage == 2) t *= 0.6;
  if (usage == 3) t *= 0.4;
  if (real.SeasonYearOffset <= 132) {
    t *= 1.3;
    if (G.YardsToGoal <= 30) t *= 1.3;
  }
  if (OffTeam().TeamType != "D"sv && SameSeason() && real.RushAttempts > 25 && replay.RushAttempts > 25 &&
      real.RushTouchdowns > 1 && replay.RushTouchdowns > 1) {
    const double r = static_cast<double>(real.RushTouchdowns) / real.RushAttempts;
    const double p = static_cast<double>(replay.RushTouchdowns) / replay.RushAttempts;
    if (r > 0) {
      const double q = p / r;
      if (q > 1 + 0.3 * Rnd()) {
        t *= 0.7;
      } else if (q > 1.01) {
        t *= 0.9;
      } else if (q < 1 - 0.3 * Rnd()) {
        t *= 1.3;
      } else if (q < 0.99) {
        t *= 1.1;
      }
    }
  }
  return t;
}

// The odds, in 15000, of a run that goes the distance.
double HomeRunOdds(const RunWorkingValues& w) {
  const GameState& G = Game;
  const PlayerSeasonStats& real = RunnerLine(RealStatSet);
  const double W = w.WorkingAverage;
  // The base is 1, and a good average, many carries and real long plays raise it to at most 5. The
  // situations below multiply it: 5 with a safety blitz makes 10 in 15000, or one run in 1500.
  double h = 1;
  if (W > 3 + 5 * Rnd()) h += 1;
  if (real.RushAttempts >= RandomRoll(100)) h += 1;
  if (real.RushLong > RandomRoll(50) || real.ReceivingLong > RandomRoll(50) || real.InterceptionLong > RandomRoll(50) ||
      real.KickReturnLong > RandomRoll(50) || real.PuntReturnLong > RandomRoll(50))
    h += 2;
  if (G.DefensiveCall == "GOALLINE"sv) h *= 3;
  if (G.CoverageDepth == "SHORT"sv || G.CoverageDepth == "TIGHT"sv) h *= 1 + 0.5 * G.CoverageShare;
  if (G.RunSupportOn == 1) h *= 1.6;
  if (G.SafetyBlitz == "Y"sv) h *= 2;
  if (G.CornerBlitz == "Y"sv) h *= 2;
  if (G.BlitzerCount >= RandomRoll(5)) h *= 2;
  if (G.FootingModifier < -0.2 * Rnd()) h *= 2;
  if (real.KickReturns + real.PuntReturns + real.Receptions + real.RushAttempts <= 1 || W < 0.5 ||
      Formulas.RunGainPercent < RandomRoll(20) + 5 || (G.BallCarrierSlot == 6 && real.RushLong < 30) ||
      CallIs({"QBKNEEL", "OVERTOP", "QBSNEAK", "SCRAMBLE-PITCH", "PUSH"}) ||
      (RandomRoll(10) < 9 && G.YardsToGoal > RandomRoll(40) + 60))
    h = 0;
  if (w.RunnerSlotPosition != "RB"sv) h *= 0.5;
  return h;
}

// The busted handoff of a game: the quarterback keeps the ball, or, rarely, a lineman ends up
// with it.
void BustedHandoff(RunWorkingValues& w) {
  // May change the call, the carrier and the yards of the play. The odds start at one in 300 and
  // depend on the quarterback's age: mostly one in 200 for the youngest and one in 500 for older
  // ones.
  GameState& G = Game;
  double& y = w.RunYards;
  G.BustedPlayOdds = 300;
  const int qb = OffenseLineupPlayer(QuarterbackLineupSlot);
  if (qb >= 1 && qb <= RosterSize) {
    const int age = League.SlotPlayerIds[OffSide()][qb].Age;
    // An age outside 2 to 50 is treated as not recorded and leaves the odds at 300.
    if (age >= 2 && age <= 50) {
      if (age < RandomRoll(7) + 27) {
        if (RandomRoll(5) + 20 >= age) G.BustedPlayOdds = 200;
      } else {
        G.BustedPlayOdds = 500;
      }
    }
  }
  // A busted play needs a player to hold the ball: with the slot empty the roll is made but
  // nothing happens.
  if (RandomRoll(G.BustedPlayOdds) == 1 && qb >= 1 && qb <= RosterSize) {
    G.OffensePlayCall = "BUSTED";
    G.BallCarrier = qb;
    y = 3 - RandomRoll(7);
    if (OneIn(100)) y = RandomRoll(50);
  }
  if (OneIn(5000)) {
    // Picks one of the slots 7 to 11, just after the quarterback's slot. With an empty slot the
    // play stays as it was.
    G.LoopIndexB = RandomRoll(5) + 6;
    const int lineman = OffenseLineupPlayer(G.LoopIndexB);
    if (lineman >= 1 && lineman <= RosterSize) {
      G.OffensePlayCall = "BUSTEDL";
      G.PlayedOffenseCall = "BUSTEDL";
      G.BallCarrier = lineman;
      y = 3 - RandomRoll(7);
      if (OneIn(100)) y = RandomRoll(50);
    }
  }
}

}  // namespace

// Special calls and late adjustments of a real snap.
void RunLateAdjustmentStage(RunWorkingValues& w) {
  // Takes the yards of the drawn class through the special calls, the scoring rate and a series of
  // rare events. Later steps may overwrite earlier ones, and the clamps at the end hold whatever
  // came before.
  GameState& G = Game;
  FormulaState& F = Formulas;
  // Bound before BustedHandoff can change the carrier, so the tests below keep reading the runner
  // who was called.
  const PlayerSeasonStats& real = RunnerLine(RealStatSet);
  const double W = w.WorkingAverage;
  const double Gc = F.RunGainPercent;
  double& y = w.RunYards;

  RunSpecialCallYards(w);

  // 1.-3. Extra losses, draw breaks and long runs.
  if (OneIn(20) && y <= -1 && CallIs({"DIVE", "TRAP", "OFFTACKLE"})) y -= 3 * Rnd();
  if (G.OffensePlayCall == "DRAW"sv && OneIn(10)) {
    if (y >= 3 && y <= 5) {
      y += 5 * Rnd();
    } else if (y >= 8) {
      y -= 2 * Rnd();
    }
  }
  {
    const int k = RandomRoll(20);
    if (y > k + 40 && OneIn(4)) y += RandomRoll(20);
  }
  // 4. The runner's scoring rate.
  double t = AdjustedTouchdownRate();
  // 5. Goal-line push.
  double reach = 0;
  if (t >= RandomRoll(2)) {
    // The whole part of the rate is the number of sides of a die, held to a million so that an
    // extreme rate still fits an int.
    const int whole = static_cast<int>(std::min<long long>(Int(t), 1000000));
    // The reach is how many yards from the goal the runner's scoring habit can decide. A rate of 4
    // gives between 6.8 and 9.8 yards, and 20 is the most.
    reach = std::min(1.2 * t + RandomRoll(whole) + 1, 20.0);
  }
  if (SessionActive() && reach > 0 && RandomRoll(10) < 5 && RandomRoll(20) + 10 < real.RushAttempts &&
      G.YardsToGoal <= reach) {
    // A run that came close is pushed over when the rate beats a roll. The lines after it do the
    // opposite for weak scorers: at a rate of 1.5 half of the runs that reached the line are held
    // 1 or 2 yards out.
    if (Gc > 20 && y < G.YardsToGoal && G.YardsToGoal <= y + reach && t >= 4 * Rnd()) y = G.YardsToGoal;
    if (Gc < 95 && y >= G.YardsToGoal) {
      if (t == 0) y = G.YardsToGoal - RandomRoll(2);
      if (3 * Rnd() >= t) y = G.YardsToGoal - RandomRoll(2);
    }
  }
  // 6. Coverage on the rate.
  if (G.YardsToGoal > 19) {
    const GameCode& d = G.CoverageDepth;
    if (d == "TIGHT"sv || d == "SHORT"sv) {
      t *= 1 + 0.3 * G.CoverageShare;
    } else if (d == "LOOSE"sv || d == "DEEP"sv) {
      t *= 1 - 0.3 * G.CoverageShare;
    } else if (d == "CUSTOM"sv) {
      t *= 1 - 0.06 * G.CoverageCushion * G.CoverageShare;
    }
  }
  // Published after the coverage factor, so that readers of the shared value see the final rate.
  F.RunTouchdownRate = t;
  // 7. Trimming a game's modest runs.
  if (SessionActive() && Gc < 90 && W > 3 && G.YardsToGoal > 20 && y > 2 &&
      (y < G.YardsToGo || y > G.YardsToGo + 2)) {
    // Good scorers lose 2 yards from ordinary mid-field gains, since they get their yards back
    // near the goal. Gains within 2 yards past the line to gain are spared.
    if (t > 8 * Rnd() && OneIn(2)) y -= 2;
    if (real.SeasonYearOffset < 126 && OneIn(2)) y -= 1;
  }
  // 8. A runner whose real long run is modest.
  if (real.RushAttempts > 9 && real.RushLong < RandomRoll(10) + 20 && y > real.RushLong && y > 10 &&
      RandomRoll(10) <= 9)
    y = real.RushLong + 5 * Rnd() - 5 * Rnd();
  // 9.-10. Early eras and scorers near the goal.
  if (OneIn(2) && G.YardsToGoal <= RandomRoll(10) && OffTeam().SeasonYear <= RandomRoll(10) + 1926) y = G.YardsToGoal;
  if (real.RushTouchdowns >= RandomRoll(10) && y > 3 + 3 * Rnd() && G.YardsToGoal < RandomRoll(15) + 5 && OneIn(5))
    y = G.YardsToGoal;
  // 11. Home run.
  if (HomeRunOdds(w) >= RandomRoll(15000)) {
    y = 100;
    // Half of these runs go 21 to 100 yards instead of all the way; the next line cuts both cases
    // to the distance left.
    if (OneIn(2)) y = RandomRoll(80) + 20;
    y = std::min<double>(y, G.YardsToGoal);
  }
  // 12. Misdirection break.
  if (OneIn(300)) {
    bool broke = CallIs({"REVERSE", "DOUBLEREV", "STATUE", "ENDAROUND"});
    // A defence set for the pass, and then deep coverage, each cancel half of these breaks. An
    // average below a rolled 0 to 7 cancels them too.
    if (broke && (G.DefensiveCall == "PASS"sv || G.DefensiveCall == "PREVENT"sv) && OneIn(2)) broke = false;
    if (broke && (G.CoverageDepth == "DEEP"sv || G.CoverageDepth == "LOOSE"sv) && OneIn(2)) broke = false;
    if (broke && W < 7 * Rnd()) broke = false;
    if (broke) y = RandomRoll(99) + 10;
  }
  // 13. Busted handoff.
  if (SessionActive() && G.OffensePlayCall != "QBKNEEL"sv) BustedHandoff(w);
  // 14.-15. Kneels, sneaks and the scramble pitch.
  const CodeText call{G.OffensePlayCall};
  // The call is read again after the busted handoff, so a play that was turned into BUSTED no
  // longer falls under the rules for its old call.
  if (call == "QBKNEEL"sv && y > 0) y = -1;
  if (call == "OVERTOP"sv) y = std::min(y, 2.0);
  if (CallIs({"QBSNEAK", "PUSH"}) && y > RandomRoll(5)) y = RandomRoll(3);
  if (call == "SCRAMBLE-PITCH"sv) {
    y = RandomRoll(5) - RandomRoll(5);
    // The carries serve as a percentage: a runner with 40 gets the chance of a longer gain 40
    // times in 100, and one with more than 100 gets it each time.
    if (RandomRoll(100) < real.RushAttempts) {
      if (OneIn(10)) y = RandomRoll(20);
      if (OneIn(100)) y = real.RushLong;
    }
  }
  // 16.-17. The offence's own end zone.
  if (G.YardsToGoal - y >= 100 && RandomRoll(10) <= 9) y = G.YardsToGoal - 99;
  // Puts the ball exactly on the own goal line, 100 yards from the other one, which RunFinalStage
  // then counts as a safety.
  if (CallIs({"TAKESAFETY", "WRONGWAY"})) y = G.YardsToGoal - 100;
  // 18. Stopped at the 1.
  {
    const int k = RandomRoll(10);
    // A long run that would round to a stop at the 1 is spread over the goal line and the 3 yards
    // before it, so that such near misses do not pile up.
    if (y > k + 10 && G.YardsToGoal - Int(y + 0.5) == 1) y = G.YardsToGoal - RandomRoll(4);
  }
  // 19.-20. No gain without a gain chance; no run longer than the field.
  if (Gc < 2 && y > 0) y = 0;
  y = std::clamp(y, -99.0, 99.0);
}

// The chances are read as bands of 100. With breakaway 5, gain 80 and no gain 12, rolls of 1 to 5
// break away, 6 to 80 gain, 81 to 92 stand still and 93 to 100 lose. Breakaways lie inside the
// gain band.
RunClass DrawRunClass() {
  const FormulaState& F = Formulas;
  const int r = RandomRoll(100);
  if (r <= F.BreakawayChance) return RunClass::Breakaway;
  if (r <= F.RunGainPercent) return RunClass::NormalGain;
  if (r <= F.RunGainPercent + F.NoGainPercent) return RunClass::NoGain;
  return RunClass::Loss;
}

// Records the analysis of the play, applies the adjustments that belong to a game, solves the
// yardage model again and draws. It relies on the loss, chances and centre left in Formulas by the
// outcome model.
void RunRealSnapStage(RunWorkingValues& w) {
  GameState& G = Game;
  FormulaState& F = Formulas;
  const bool kneel = SameCode(G.OffensePlayCall, "QBKNEEL");

  // The play's analysis record.
  const int play = G.PlayCount + 1;
  // The record is written before the game adjustments, so it keeps the figures that the analysis
  // arrived at. Plays beyond the array are played but not recorded.
  if (play >= 1 && play <= MaxGamePlays) {
    G.PlayAnalysisRunAverage[play] = kneel ? -1 : w.WorkingAverage;
    G.PlayAnalysisRunMedian[play] = kneel ? -1 : F.RunMedianGain;
    G.PlayAnalysisGainPct[play] = kneel ? 0 : std::clamp(F.RunGainPercent, 0, 99);
    G.PlayAnalysisRunTdPct[play] = F.TouchdownChance;
    G.PlayAnalysisFirstDownPct[play] = F.RunFirstDownPercent;
  }

  // Game adjustments: the computer coaches' edge and a leader's blowout runs.
  if (SessionActive()) {
    // Averages outside 1 to 8 are left alone. When both coaches are of type "C" the two quarter
    // yards cancel.
    if (1 < w.WorkingAverage && w.WorkingAverage < 8) {
      if (Session.CoachType[DefSide()] == "C"sv) w.WorkingAverage -= 0.25;
      if (Session.CoachType[OffSide()] == "C"sv) w.WorkingAverage += 0.25;
    }
    if (G.GameQuarter < 1) G.GameQuarter = 1;
    const int lead = G.TeamScore[OffSide()] - G.TeamScore[DefSide()];
    if (((G.GameQuarter > 3 && lead > 20) || (G.GameQuarter > 1 && lead > 25)) && w.WorkingAverage > 2 &&
        F.RunGainPercent < 90) {
      // A team far ahead runs to use up the clock: the average falls by one and to 4 at most, and
      // the limit shrinks to a random part of itself, at most 20 yards.
      w.WorkingAverage = std::min(w.WorkingAverage - 1, 4.0);
      w.LongRunLimit = std::min(w.LongRunLimit * Rnd(), 20.0);
    }
  }

  // The extra yard that the formation stage left beyond the goal line is no longer needed, since
  // the draw works with yards that can be gained.
  w.LongRunLimit = std::min<double>(w.LongRunLimit, G.YardsToGoal);
  F.LongGainCenter = std::min(F.LongGainCenter, w.LongRunLimit);

  F.RunGainPercent = std::clamp(F.RunGainPercent, 0, 99);
  // The outcome model may have changed the gain chance after it split the rest, so loss and no
  // gain are worked out anew and the three add up to 100 again.
  F.RunLossPercent = static_cast<int32_t>(RoundEven(0.4 * (100 - F.RunGainPercent)));
  F.NoGainPercent = 100 - F.RunGainPercent - F.RunLossPercent;

  // With a limit of 9 yards or less there is no room for a long run, so its share falls to the
  // normal gains.
  if (CallIs({"OVERTOP", "QBKNEEL", "TAKESAFETY", "QBSNEAK", "PUSH"}) || w.LongRunLimit <= 9) {
    F.BreakawayChance = 0;
  } else {
    F.BreakawayChance = std::max(F.BreakawayChance, 1);
  }

  // Yardage model: the four classes together average the working average.
  const double normalShare = std::max(100 - F.BreakawayChance - F.RunLossPercent - F.NoGainPercent, 1);
  const double L = w.LongRunLimit;
  // The same equation as in the outcome model, solved again because the average, the limit and the
  // shares may have changed since. Old values would make the drawn yards miss the average.
  w.LongGainMean = (5 * 0.9 * L + 5 * 0.5 * L + 30 * 0.25 * L + 60 * F.LongGainCenter) / 100;
  w.NormalGainMean =
      (100 * w.WorkingAverage - F.BreakawayChance * w.LongGainMean - F.RunLossYards * F.RunLossPercent) / normalShare;
  w.NormalGainSpread = w.NormalGainMean - 1.25;

  // A scramble counts as a quarterback's run from here on, whoever has the ball; the breakaway
  // draw and HomeRunOdds read this label.
  if (SameCode(G.OffensePlayCall, "SCRAMBLE")) w.RunnerSlotPosition = "QB";

  // A runner without real carries has no long run of his own.
  if (RunnerLine(RealStatSet).RushAttempts == 0) {
    // Comes after the means were solved, so a runner without real carries loses his long gains
    // without getting more yards on normal ones.
    if (w.LongRunLimit > 9) w.LongRunLimit = 5 + 10 * Rnd();
    if (F.LongGainCenter > 7) F.LongGainCenter = 7 + 5 * Rnd();
  }

  // One class is drawn, and its yards then pass through the shared adjustments, which can move
  // them beyond the usual range of the class.
  switch (DrawRunClass()) {
    case RunClass::Breakaway: w.RunYards = DrawBreakawayGain(w); break;
    case RunClass::NormalGain: w.RunYards = DrawNormalGain(w); break;
    case RunClass::NoGain: w.RunYards = 0; break;
    case RunClass::Loss: w.RunYards = DrawLossYards(); break;
  }
  AdjustAfterAnyClass(w);
}

// Rounds the yards, cuts them at both goal lines and sets touchdown, safety and breakaway. For an
// estimate this block is skipped and 0 is returned, unless yards were typed in.
int16_t RunFinalStage(RunWorkingValues& w) {
  GameState& G = Game;
  long long yards = 0;
  if (G.AnalysisListsBusy != 1 && G.PlayAnalysisActive != 1) {
    // Rounding by a random part keeps the average: 3.3 yards become 3 seven times in ten and 4
    // three times in ten. Plain rounding would shift it.
    yards = Int(w.RunYards + Rnd());  // random rounding

    G.TouchdownScored = "N";
    if (yards >= G.YardsToGoal) {
      // Yards beyond the goal line do not count, so the gain is cut before the stops are tested
      // against its length.
      yards = G.YardsToGoal;
      if (G.HoldShortOfGoal != "Y"sv && !GoalLineStop(yards)) G.TouchdownScored = "Y";
    }
    // A conservative goal-line defence gives up the score rather than the clock.
    if (ManualEntry.ManualEntryOn != 1 && G.YardsToGoal <= 10 && G.DefensiveStyle == "CONSERVATIVE"sv &&
        G.HoldShortOfGoal != "Y"sv && !CallIs({"OVERTOP", "WRONGWAY", "QBKNEEL"})) {
      G.TouchdownScored = "Y";
      yards = G.YardsToGoal;
    }
    if (yards < G.YardsToGoal) G.TouchdownScored = "N";
    if (G.YardsToGoal - yards > 99) {
      // Example: a loss of 7 with 95 yards to go would end 102 yards from the goal. It becomes a
      // loss of 5, to the own goal line, and a safety.
      yards = G.YardsToGoal - 100;  // down in his own end zone
      G.SafetyScored = "Y";
    }
    League.ScratchYardage = static_cast<int32_t>(yards);

    G.BreakawayPlay = 0;
    // The test uses the drawn yards before they were cut at the goal line, so a score from close
    // range can count as a breakaway if the run had the strength to go further.
    if (G.TouchdownScored == "Y"sv && w.RunYards > 10 + 20 * Rnd()) {
      if ((w.RunYards > 99 * Rnd() && RandomRoll(10) < 8) || (w.RunYards > 20 + 79 * Rnd() && RandomRoll(10) < 8)) {
        G.BreakawayPlay = 1;
      }
    }
    // Comes last in this block, because the totals need the final yards and the touchdown flag.
    CountForStatisticsCheck(yards);
  }

  if (ManualEntry.ManualEntryOn == 1) {
    // Touchdown and safety are cleared and set again from the typed yards, which replace whatever
    // was drawn above and are not cut at the goal lines.
    G.TouchdownScored = "N";
    G.SafetyScored = "N";
    yards = ManualEntry.ManualYardsGained;
    if (yards >= G.YardsToGoal) G.TouchdownScored = "Y";
    // A fumble in the own end zone may end in more than a safety, so with a fumble recorded it is
    // not decided here.
    if (G.YardsToGoal - yards >= 100 && G.FumbleResult != "Y"sv) G.SafetyScored = "Y";
  }
  return ToInt16(yards);
}

}  // namespace gv
