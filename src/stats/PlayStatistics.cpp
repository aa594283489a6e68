/*
 * Books one finished snap into the player lines, team totals, score, drive counters and text
 * lines. UpdatePlayStats is the driver: it counts the snap, leaves if the snap does not count,
 * fixes the two sides, and then calls the booking steps in a set order. The steps share no results
 * directly; they read and correct the global Game state, so an earlier step decides what a later
 * one sees. Fumbles are booked before the run, pass or kick they happened on, and the touchdown is
 * booked with that play. The film record and the hand-over to notes, peer and display come last,
 * when the score is final.
 */
#include "stats/PlayStatistics.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/ClosingPhase.h"
#include "engine/EngineHooks.h"
#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/UsageLevels.h"
#include "session/GameWindowState.h"
#include "session/PeerMessages.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"
#include "stats/PlayAnalysis.h"
#include "stats/StarPlayerNotes.h"
#include "stats/StatLines.h"
#include "stats/SummaryLines.h"

namespace gv {

using namespace stats;

namespace {

// The sides of the snap as they stood when the booking began (a defensive fumble-return
// touchdown exchanges OffenseSide and DefenseSide part-way).
struct SnapSides {
  int off = 1;
  int def = 2;
};

bool Overtime() { return Game.GameQuarter >= 5; }
// True for any fumble, even one with no recovery code. Recovered is narrower: "O" means the
// offence got the ball back, "D" that the defence took it.
bool Fumbled() { return Game.FumbleResult != "N"; }
bool Recovered() { return Game.FumbleResult == "O" || Game.FumbleResult == "D"; }
bool HookAndLateral() { return Game.OffensePlayCall == "MEDIUM" && Game.PassRoute == "LADDER"; }
// Overtime periods beyond the last score column are added to that last column, which keeps the
// index in range.
int Period() { return std::clamp(Game.GameQuarter, 1, MaxScorePeriods); }

std::string LastName(int side, int p) {
  return IsSide(side) && IsPlayer(p) ? Trim(League.PlayerLastNames[side][p]) : std::string();
}

// The total and the period column get the same points, so the columns keep adding up to the score.
// A change to the score that bypasses this function would break that.
void AddPoints(int side, int points) {
  if (!IsSide(side)) return;
  Game.TeamScore[side] += points;
  Game.QuarterScores[side][Period()] += points;
}

// Gives 0 for an invalid side or formation. The lineup slot itself is not checked, so callers must
// pass 1 to LineupSlotCount; slot 6 is used as the quarterback and slot 9 as the center.
int OffensePlayerAt(int side, int lineupSlot) {
  const int f = Game.OffenseFormation;
  if (!IsSide(side) || f < 1 || f > OffenseFormationCount) return 0;
  return League.OffenseLineups[side][f][lineupSlot];
}
int DefensePlayerAt(int side, int lineupSlot) {
  const int f = Game.DefenseFormation;
  if (!IsSide(side) || f < 1 || f > DefenseFormationCount) return 0;
  return League.DefenseLineups[side][f][lineupSlot];
}

int RoleOf(const BySlot<int32_t>& role, int side) { return IsSide(side) ? role[side] : 0; }

// The usage calculation takes its player from two League fields, and these stay set to this player
// afterwards.
void ComputeUsageFor(int side, int player) {
  League.CurrentTeamSlot = side;
  League.CurrentPlayerIndex = player;
  ComputeUsageTriggerLevels();
}

// ---- Steps before the booking ----

bool SnapDoesNotCount() {
  // The first group of tests covers snaps that were wiped out, the second covers timeouts, a call
  // of no play and clock stoppages. One match is enough to skip all booking after the tracker
  // count.
  const GameState& g = Game;
  if (g.OffsettingPenalties == "Y" || g.PlayCanceled == 1 || g.TwoMinuteWarningBeforeSnap == 1) return true;
  return g.OffensePlayCall == "TIME-OFFENSE" || g.DefensiveCall == "TIME-DEFENSE" || g.OffensePlayCall == "NO-PLAY" ||
         g.ClockEventStoppedPlay == 1;
}

void BookDroppedBall(const SnapSides& s) {
  if (Game.DroppedBallRecovered != 1) return;
  // The carrier dropped the ball and got it back himself, so he is booked with both the fumble and
  // the recovery. No turnover is counted and the drive goes on.
  if (IsSide(s.off)) TeamStats.TeamFumbles[s.off] += 1;
  PlayerSeasonStats& carrier = GameLine(s.off, Game.BallCarrier);
  Add(carrier.Fumbles, 1);
  Add(carrier.FumblesRecovered, 1);
}

void BookCoverageAndMissedTackles(const SnapSides& s) {
  const GameState& g = Game;
  if (g.PlayCategory == 2 && g.CoverageType == "MAN" && IsPlayer(g.BallCarrier)) {
    const int cover = g.CoveringDefender[g.BallCarrier];
    const GameCode& r = g.PassResult;
    // Only a ball that was thrown tests the covering defender, so a sack is left out. A completion
    // raises both counts, an incompletion or interception just the first.
    if (cover > 0 && (r == "C" || r == "X" || r == "I")) {
      PlayerTraits& t = TraitsOf(s.def, cover);
      Add(t.DefenseCountB[1], 1);
      if (r == "C") Add(t.DefenseCountC[1], 1);
    }
  }
  // The clamp bounds the slot index to 1 to 30 whatever the narration counted; a count of 0 or
  // less skips the loop.
  const int count = std::clamp(g.NarratedTacklerCount, 0, 30);
  for (int i = 1; i <= count; ++i)
    if (g.NarratedTacklerSlots[i] > 0) Add(TraitsOf(s.def, g.NarratedTacklerSlots[i]).MissedTackles[1], 1);
}

void BookRedZoneTouchdown(const SnapSides& s) {
  const GameState& g = Game;
  // Touchdowns the defence may have scored, after a lost fumble or an interception, are no
  // red-zone success of the offence and are left out.
  if (g.RedZonePlays <= 0 || g.TouchdownScored != "Y" || g.FumbleResult == "D" || g.PassResult == "I") return;
  const int offTeam = IsSide(s.off) ? League.SlotTeamNumber[s.off] : 0;
  const int defTeam = IsSide(s.def) ? League.SlotTeamNumber[s.def] : 0;
  for (int k = 0; k <= 1; ++k) {
    if (offTeam >= 1 && offTeam <= MaxTeamNumber) Add(League.TeamMiscRecords[offTeam].GameFlagB[k], 1);
    if (defTeam >= 1 && defTeam <= MaxTeamNumber) Add(League.TeamMiscRecords[defTeam].GameFlagE[k], 1);
  }
}

// Packs the snap into single bytes: two sides, two formations, then the offence's and the
// defence's players. The length is 4 + 2 x LineupSlotCount, and offence slot 1 is at offset 4. An
// empty place is a zero byte, so the text must be handled by its length and not as a
// zero-terminated string.
void BuildUpdateMessage(const SnapSides& s) {
  std::string& m = PlayStats.UpdateMessage;
  m.clear();
  m += static_cast<char>(s.off);
  m += static_cast<char>(s.def);
  m += static_cast<char>(ToByte(static_cast<long long>(Game.OffenseFormation)));
  m += static_cast<char>(ToByte(static_cast<long long>(Game.DefenseFormation)));
  for (int i = 1; i <= LineupSlotCount; ++i) m += static_cast<char>(OffensePlayerAt(s.off, i));
  for (int i = 1; i <= LineupSlotCount; ++i) m += static_cast<char>(DefensePlayerAt(s.def, i));
}

void BookParticipation(const SnapSides& s) {
  GameState& g = Game;
  for (int i = 1; i <= LineupSlotCount; ++i) {
    // The value is set and not added, so a player on the field for 60 snaps still has one game.
    GameLine(s.off, OffensePlayerAt(s.off, i)).Games = 1;
    GameLine(s.def, DefensePlayerAt(s.def, i)).Games = 1;
  }
  if (IsSide(s.off)) g.SidePlayCount[s.off] += 1;
  // DrivePlays is raised later in UpdatePlayStats, so 0 here means the first snap of a drive.
  // Workload counts of both sides start afresh with it.
  if (g.DrivePlays == 0) {
    for (auto& side : g.OverworkCount) side.Fill(0);
    for (auto& side : g.ConsecutiveCarries) side.Fill(0);
  }
  if (g.PassResult == "I" && g.FumbleResult == "N" && g.InterceptionReturnYards == 0 &&
      g.YardsToGoal + g.PassAirYards > 0)
    g.TouchdownScored = "N";
  if ((g.PlayCategory == 1 || g.PlayCategory == 2) && Fumbled() && g.FumbleReturnYards == 0 &&
      g.YardsToGoal + g.YardsGained > 0)
    g.TouchdownScored = "N";
  SetPlayTimeText();
  if (g.InternetHostActive == "Y") BuildUpdateMessage(s);
}

// ---- Safety and fumbles ----

void BookSafety(const SnapSides& s) {
  GameState& g = Game;
  if (g.SafetyScored != "Y") return;
  AddPoints(s.def, 2);
  // A blank code and an empty one differ here: blank lets the engine look for the sacker, empty
  // credits the tackler. With any other code SackerSlot is used as it stands.
  if (g.PassResult == " ") Engine.FindSacker();
  else if (g.PassResult.empty()) g.SackerSlot = g.TacklerRosterSlot;
  Add(GameLine(s.def, g.SackerSlot).Safeties, 1);
  if (IsSide(s.def)) g.TeamSafeties[s.def] += 1;
  WriteSafetyLine(s.def, LastName(s.def, g.SackerSlot));
}

// The player charged with a recovered fumble, before the center and lateral moves.
int FumbleChargedPlayer(const SnapSides& s, bool interception) {
  const GameState& g = Game;
  // Tested before the category, so this call charges the long snapper whatever kind of play it is
  // booked as.
  if (g.OffensePlayCall == "FUMBLEPUNT") return RoleOf(League.LongSnapperPlayer, s.off);
  switch (g.PlayCategory) {
    case 1: return g.BallCarrier;
    case 2:
      if (interception) return g.InterceptionLateralPlayer > 0 ? g.InterceptionLateralPlayer : g.InterceptorSlot;
      return g.PassResult == "C" ? g.BallCarrier : g.PasserSlot;
    case 3: return 0;  // a punt's fumble is charged to no player
    case 4: return RoleOf(League.HolderPlayer, s.off);
    default: return g.BallCarrier;
  }
}

// Takes the fumble off one line and puts it on the other, so the side's total stays the same. It
// must follow the first booking, or the giving line would lose a fumble it never had.
void MoveFumble(int side, int from, int to) {
  if (from == to) return;
  Add(GameLine(side, from).Fumbles, -1);
  Add(GameLine(side, to).Fumbles, 1);
}

void BookFumble(const SnapSides& s) {
  GameState& g = Game;
  if (!Recovered()) return;
  const bool interception = g.PassResult == "I";
  const int fumblingSide = interception ? s.def : s.off;
  int charged = FumbleChargedPlayer(s, interception);
  bool centerCharged = false;
  if ((g.PlayCategory == 1 || g.PlayCategory == 2) && g.OffensePlayCall != "BADSNAP") {
    // All three rolls are drawn even when an interception rules the center out. With RunBlocking 4
    // the center is charged if the first roll is 1, or if the third is 1 and the second is 5 or
    // more.
    const int r1 = RandomRoll(15);
    const int r2 = RandomRoll(10);
    const int r3 = RandomRoll(2);
    const int center = OffensePlayerAt(s.off, 9);
    const int centerRunBlocking = IsSide(s.off) && IsPlayer(center) ? League.SlotPlayerRatings[s.off][center].RunBlocking : 0;
    centerCharged = r1 == 1 || (r3 == 1 && centerRunBlocking < r2);
    // The center snaps for the offence only: after an interception the ball is the
    // defence's, and its fumble stays with its own player.
    if (centerCharged && g.OffensePlayCall != "FUMBLEPUNT" && !interception) charged = center;
  }
  // A short team's fumble by an empty place is its stand-in's, as the team line counts it.
  charged = BookedPlayer(fumblingSide, charged);
  if (charged > 0) Add(GameLine(fumblingSide, charged).Fumbles, 1);
  // A fumbled pitch is the quarterback's. The variable follows the move, so that a later move
  // takes the fumble from the line that now holds it.
  if (g.FumbledPitch == "Y" && charged > 0 && !interception) {
    const int quarterback = OffensePlayerAt(s.off, 6);
    MoveFumble(fumblingSide, charged, quarterback);
    charged = quarterback;
  }
  if (HookAndLateral() && g.PlayCategory == 2) {
    // The longer the gain, the likelier the lateral had already been thrown: with a roll of 3 the
    // gain must be 14 or more to move the fumble.
    if (g.YardsGained > RandomRoll(4) + 10 && charged > 0 && g.LateralReceiver > 0 && !interception) {
      MoveFumble(fumblingSide, charged, g.LateralReceiver);
      charged = g.LateralReceiver;
    }
  }
  // The team line counts the fumble where its player's line does: after an interception the
  // ball, and so the fumble, is the defence's.
  if (IsSide(fumblingSide)) TeamStats.TeamFumbles[fumblingSide] += 1;
  // The offence kept the ball, so there is no turnover and the drive counters go on.
  if (g.FumbleResult == "O") {
    Add(GameLine(s.off, g.FumbleRecovererSlot).FumblesRecovered, 1);
    return;
  }
  // Losing the ball uses up the offence's overtime possession. The defence's is marked as well
  // only when the play was a touchdown.
  if (Overtime()) {
    if (IsSide(s.off)) g.SidePossessedInOvertime[s.off] = 1;
    if (g.TouchdownScored == "Y" && IsSide(s.def)) g.SidePossessedInOvertime[s.def] = 1;
  }
  Add(GameLine(s.def, g.FumbleRecovererSlot).FumblesRecovered, 1);
  if (IsSide(s.off)) g.TeamTurnovers[s.off] += 1;
  // UpdatePlayStats has already added this snap to the drive, so clearing here leaves 0 for the
  // next drive, which is what BookParticipation tests for.
  g.DrivePlays = 0;
  g.DriveSecondsElapsed = 0;
  g.DriveYards = 0;
  g.DriveResultText = "Fumble";
  CloseDriveLine();
}

// The touchdown of a recovered fumble: the recovering side scores, and when that is the
// defence it takes the ball for the try.
void BookFumbleTouchdown(const SnapSides& s, bool defenseScores, bool resetDrive) {
  GameState& g = Game;
  const int side = defenseScores ? s.def : s.off;
  // If the ball was passed on during the return, the last holder gets the touchdown, not the
  // player who recovered it.
  const int scorer = g.FumbleLateralPlayer > 0 ? g.FumbleLateralPlayer : g.FumbleRecovererSlot;
  Add(GameLine(side, scorer).FumbleTouchdowns, 1);
  AddPoints(side, 6);
  OpenScoringLine(FumbleReturnText(side, LastName(side, scorer), g.FumbleReturnYards));
  if (!defenseScores) return;
  // From here on Game.OffenseSide is the side that scored. Later steps of this snap must use the
  // saved sides, or they would book to the wrong team.
  std::swap(g.OffenseSide, g.DefenseSide);
  if (resetDrive) {
    g.DrivePlays = 0;
    g.DriveSecondsElapsed = 0;
    g.DriveYards = 0;
  }
}

// ---- Runs ----

void BookRun(const SnapSides& s) {
  GameState& g = Game;
  const int yards = g.YardsGained;
  // On a fake run from punt formation the carrier is the punter, whatever BallCarrier holds.
  const int runner = g.OffensePlayCall == "FAKERUN" ? RoleOf(League.Punter, s.off) : g.BallCarrier;
  PlayerSeasonStats& tackler = GameLine(s.def, g.TacklerRosterSlot);
  if (g.TouchdownScored != "Y") AddTackle(tackler.Tackles);
  if (g.FumbleForced == 1 && Fumbled()) Add(tackler.ForcedFumbles, 1);
  if (yards < 0) {
    // Losses are stored as positive yards: a run of -3 gives the tackler one stuff and 3 stuff
    // yards.
    Add(tackler.Stuffs, 1);
    Add(tackler.StuffYards, -yards);
  }
  PlayerSeasonStats& line = GameLine(s.off, runner);
  // On a fumbled punt snap the lost yards go to the long snapper, while the attempt stays with the
  // runner. The team's rushing yards are the same either way.
  const int yardsTo = g.OffensePlayCall == "FUMBLEPUNT" && yards < 0 ? RoleOf(League.LongSnapperPlayer, s.off) : runner;
  Add(GameLine(s.off, yardsTo).RushYards, yards);
  Add(line.RushAttempts, 1);
  if (IsSide(s.off)) {
    TeamStats.TeamRushingAttempts[s.off] += 1;
    TeamStats.TeamRushingYards[s.off] += yards;
  }
  Raise(line.RushLong, yards);
  // The classes are nested: a run of 55 yards counts in all three.
  if (yards >= 10) Add(line.Rushes10Plus, 1);
  if (yards >= 25) Add(line.Rushes25Plus, 1);
  if (yards >= 50) Add(line.Rushes50Plus, 1);
  if (yards <= 0) Add(line.BadRuns, 1);  // rushes for no gain or a loss
  for (int set : {ReplayStatSet, GameStatSet}) {
    if (g.BigHoleBlocker != 0) Add(ExtraLine(set, s.off, g.BigHoleBlocker).BigHoles, 1);
    if (g.BadRunBlocker != 0) Add(ExtraLine(set, s.off, g.BadRunBlocker).BadRuns, 1);
  }
  if (g.TouchdownScored == "Y") {
    // A touchdown on a recovered fumble belongs to the recovering side and gives no rushing
    // touchdown. With a fumble that has no recovery code neither branch books points.
    if (Recovered()) {
      BookFumbleTouchdown(s, g.FumbleResult == "D", true);
    } else if (g.FumbleResult == "N") {
      Add(GameLine(s.off, g.BallCarrier).RushTouchdowns, 1);
      if (IsSide(s.off)) TeamStats.TeamRushingTouchdowns[s.off] += 1;
      AddPoints(s.off, 6);
      OpenScoringLine(RushingTouchdownText(s.off, LastName(s.off, runner), yards));
      if (Overtime() && IsSide(s.off) && IsSide(s.def) && g.TeamScore[s.off] >= g.TeamScore[s.def])
        g.SidePossessedInOvertime[s.off] = 1;
    }
  }
  ComputeUsageFor(s.off, g.BallCarrier);
}

// ---- Passes ----

void BookSack(const SnapSides& s, int passer) {
  GameState& g = Game;
  const int yards = g.YardsGained;
  PlayerSeasonStats& sacker = GameLine(s.def, g.SackerSlot);
  Add(sacker.Sacks, 1);
  if (g.SackAllowedBlocker != 0)
    for (int set : {ReplayStatSet, GameStatSet}) Add(ExtraLine(set, s.off, g.SackAllowedBlocker).SacksAllowed, 1);
  PlayerSeasonStats& qb = GameLine(s.off, passer);
  // In league type "C" a sack of 7 yards is a rushing attempt of -7 for the passer and the team.
  // In other leagues rushing is untouched and the team gets 7 sack yards lost.
  if (LeagueRules.LeagueType != "C") {
    if (IsSide(s.off)) g.TeamSackYardsLost[s.off] += -yards;
  } else {
    Add(qb.RushAttempts, 1);
    Add(qb.RushYards, yards);
    if (IsSide(s.off)) {
      TeamStats.TeamRushingAttempts[s.off] += 1;
      TeamStats.TeamRushingYards[s.off] += yards;
    }
  }
  Add(qb.TimesSacked, 1);
  if (IsSide(s.off)) TeamStats.TeamTimesSacked[s.off] += 1;
  AddTackle(sacker.Tackles);
  if (Fumbled()) Add(sacker.ForcedFumbles, 1);
  Add(sacker.SackYards, -yards);
  if (g.TouchdownScored == "Y" && Recovered()) BookFumbleTouchdown(s, g.FumbleResult == "D", true);
}

void BookCompletion(const SnapSides& s, int passer) {
  GameState& g = Game;
  const int yards = g.YardsGained;
  const bool hook = HookAndLateral() && g.LateralReceiver > 0;
  // Splits the gain at the depth of the pass: with 22 yards and a depth of 8 the first receiver
  // gets 8 and the lateral receiver 14, while the passer gets all 22.
  const int lateralPart = hook ? yards - g.PassDepth : 0;
  PlayerSeasonStats& target = GameLine(s.off, g.BallCarrier);
  PlayerSeasonStats& qb = GameLine(s.off, passer);
  Add(target.ReceivingYards, yards - lateralPart);
  if (hook) Add(GameLine(s.off, g.LateralReceiver).ReceivingYards, lateralPart);
  Add(qb.PassYards, yards);
  Add(qb.PassAttempts, 1);
  Add(qb.PassCompletions, 1);
  if (IsSide(s.off)) {
    TeamStats.TeamPassAttempts[s.off] += 1;
    TeamStats.TeamPassCompletions[s.off] += 1;
  }
  if (!HookAndLateral()) Raise(qb.PassLong, yards);
  if (yards >= 25) {
    Add(target.Receptions25Plus, 1);
    Add(qb.Passes25Plus, 1);
  }
  if (yards >= 50) {
    Add(target.Receptions50Plus, 1);
    Add(qb.Passes50Plus, 1);
  }
  if (g.TouchdownScored == "N") {
    PlayerSeasonStats& tackler = GameLine(s.def, g.TacklerRosterSlot);
    AddTackle(tackler.Tackles);
    if (Fumbled()) Add(tackler.ForcedFumbles, 1);
  }
  Add(target.Receptions, 1);
  // This changes the shared pass depth for everything that reads it afterwards. The lateral split
  // above was worked out before and keeps the old depth.
  if (g.TouchdownScored == "Y" && g.FumbleResult == "N" && yards < g.PassDepth) g.PassDepth = yards;
  const int airYards = yards >= g.YardsToGoal ? g.YardsToGoal : g.PassDepth;
  Add(target.YardsAfterCatch, yards - airYards);
  if (IsSide(s.off)) TeamStats.TeamPassingYards[s.off] += yards;
  if (hook) {
    Raise(GameLine(s.off, g.LateralReceiver).ReceivingLong, lateralPart);
    Raise(target.ReceivingLong, yards - lateralPart);
  } else {
    Raise(target.ReceivingLong, yards);
  }
  if (g.TouchdownScored != "Y") return;
  if (Recovered()) {
    BookFumbleTouchdown(s, g.FumbleResult == "D", true);
    return;
  }
  if (g.FumbleResult != "N") return;
  Add(qb.PassTouchdowns, 1);
  if (Overtime() && IsSide(s.off)) g.SidePossessedInOvertime[s.off] = 1;
  if (IsSide(s.off)) TeamStats.TeamPassingTouchdowns[s.off] += 1;
  // The passer's touchdown is booked in any case; the receiving one goes to whoever carried the
  // ball in, after a lateral the second receiver.
  const int receiver = hook ? g.LateralReceiver : g.BallCarrier;
  Add(GameLine(s.off, receiver).ReceivingTouchdowns, 1);
  AddPoints(s.off, 6);
  OpenScoringLine(PassingTouchdownText(s.off, LastName(s.off, passer), yards, LastName(s.off, receiver)));
}

void BookInterception(const SnapSides& s, int passer) {
  GameState& g = Game;
  if (Overtime() && IsSide(s.off)) g.SidePossessedInOvertime[s.off] = 1;
  g.DrivePlays = 0;
  g.DriveSecondsElapsed = 0;
  g.DriveYards = 0;
  PlayerSeasonStats& qb = GameLine(s.off, passer);
  Add(qb.PassInterceptions, 1);
  Add(qb.PassAttempts, 1);
  if (IsSide(s.off)) {
    TeamStats.TeamInterceptionsThrown[s.off] += 1;
    TeamStats.TeamPassAttempts[s.off] += 1;
    g.TeamTurnovers[s.off] += 1;
  }
  // After a lateral the credit is split: the interception itself stays with the interceptor, while
  // return yards, long return and touchdown go to the player who finished the return.
  const int returner = g.InterceptionLateralPlayer > 0 ? g.InterceptionLateralPlayer : g.InterceptorSlot;
  if (IsSide(s.def)) {
    TeamStats.TeamInterceptionsMade[s.def] += 1;
    TeamStats.TeamInterceptionReturnYards[s.def] += g.InterceptionReturnYards;
  }
  Add(GameLine(s.def, g.InterceptorSlot).Interceptions, 1);
  PlayerSeasonStats& back = GameLine(s.def, returner);
  Add(back.InterceptionYards, g.InterceptionReturnYards);
  Raise(back.InterceptionLong, g.InterceptionReturnYards);
  if (g.TouchdownScored == "Y") {
    Add(back.InterceptionTouchdowns, 1);
    AddPoints(s.def, 6);
    OpenScoringLine(InterceptionReturnText(s.def, LastName(s.def, returner), g.InterceptionReturnYards));
    if (Overtime() && IsSide(s.off) && IsSide(s.def) && g.TeamScore[s.def] > g.TeamScore[s.off])
      g.SidePossessedInOvertime[s.def] = 1;
  }
  // The result text is set before the drive line is closed, as in BookFumble, so that it is in
  // place when the line is finished.
  g.DriveResultText = "Interception";
  CloseDriveLine();
}

void BookPass(const SnapSides& s) {
  GameState& g = Game;
  if (g.OffensePlayCall == "SPIKE") {
    // A spike has no receiver and no contest. Values left set in these fields would otherwise book
    // a deflection, hurry, bad pass or drop further down.
    g.BallCarrier = 0;
    g.ContestedCatch = 0;
    g.TippedPass = "N";
    g.BadThrow = "N";
    g.QbHurried = "N";
    g.PassDropped = "N";
  }
  const GameCode& r = g.PassResult;
  // A spike is thrown to nobody: no receiver's target, also on a short team whose empty places
  // have a stand-in.
  if (r != "K" && g.OffensePlayCall != "SPIKE") Add(GameLine(s.off, g.BallCarrier).ReceivingTargets, 1);
  const int passer = g.OffensePlayCall == "FAKEPASS" ? RoleOf(League.Punter, s.off) : g.PasserSlot;
  if (g.ContestedCatch == 1) Add(GameLine(s.def, g.DeflectorSlot).PassesDeflected, 1);
  if (g.TippedPass == "Y") Add(GameLine(s.def, g.TippedPassDefender).PassesDeflected, 1);
  // A sack replaces the hurry, so the defence is not credited with both for one rush.
  if (r == "K") g.QbHurried = "N";
  if (g.QbHurried == "Y") Add(GameLine(s.def, g.HurrierSlot).Hurries, 1);
  if (g.BadThrow == "Y") Add(GameLine(s.off, passer).BadPasses, 1);
  if (r == "K") {
    BookSack(s, passer);
  } else if (r == "C") {
    BookCompletion(s, passer);
  } else if (r == "X") {
    Add(GameLine(s.off, passer).PassAttempts, 1);
    if (IsSide(s.off)) TeamStats.TeamPassAttempts[s.off] += 1;
    if (g.PassDropped == "Y") Add(GameLine(s.off, g.BallCarrier).Drops, 1);
  } else if (r == "I") {
    BookInterception(s, passer);
  }
  ComputeUsageFor(s.off, g.BallCarrier);
  // The passer comes last, so the current player in League is the passer when this returns.
  ComputeUsageFor(s.off, passer);
}

void BookBlockedKick(const SnapSides& s) {
  const GameState& g = Game;
  // UpdatePlayStats sends everything here that is no run or pass, so plays other than blocked
  // kicks must be turned away first.
  if (g.PlayCategory < 3 || g.KickResultCode != "BK") return;
  Add(GameLine(s.off, RoleOf(League.Punter, s.off)).PuntsBlocked, 1);
  if (g.TouchdownScored == "Y") BookFumbleTouchdown(s, g.FumbleResult == "D", false);
}

// ---- Film record and hand-overs ----

void StampFilmRecord() {
  // Must run after the booking, because the record takes the score with this play's points in it.
  // Without a current record nothing is stamped.
  FilmPlayRecord* film = CurrentFilmRecord();
  if (film == nullptr) return;
  film->Scores[1] = ToByte(static_cast<long long>(Game.TeamScore[1]));
  film->Scores[2] = ToByte(static_cast<long long>(Game.TeamScore[2]));
  film->Quarter = ToByte(static_cast<long long>(Game.GameQuarter));
}

void HandOver() {
  GameState& g = Game;
  if (g.InstantGame != "Y" && ProgramSettings.NotablesPopUp == 1) BuildStarPlayerNotes();
  if (g.InternetHostActive == "Y") CurrentPeerMessages().SendStatsUpdate();
  // The display is refreshed only when both coaches are the computer. The code is trimmed first,
  // so "C" padded with blanks still matches.
  const bool computerOnly = RTrimView(Session.CoachType[1]) == "C" && RTrimView(Session.CoachType[2]) == "C";
  if (NowPlaying.NowPlayingView && computerOnly) {
    g.NowPlayingDownRefresh = 1;
    StatsServices.UpdateNowPlayingBox();
  }
}

}  // namespace

void UpdatePlayStats() {
  GameState& g = Game;
  // Comes before the test for snaps that do not count, because the tracker wants those too.
  CountSnapInTracker();
  if (g.PassResult == "X") g.TouchdownScored = "N";
  if (SnapDoesNotCount()) return;

  // Copied before any booking, since a defensive touchdown swaps the two fields in Game.
  const SnapSides s{g.OffenseSide, g.DefenseSide};
  BookDroppedBall(s);
  if (g.TouchdownScored != "Y" && g.SafetyScored != "Y") WriteHighlightLine();
  BookCoverageAndMissedTackles(s);
  BookRedZoneTouchdown(s);
  // May withdraw a touchdown, so it has to come before the analysis rows and the run or pass
  // booking, which both credit one.
  BookParticipation(s);
  BookAnalysisRows();
  // A gain that reaches the goal ends the play before the fumble matters. With 12 yards gained and
  // 8 to the goal, BookFumble books nothing and a touchdown goes to the runner or receiver.
  if (g.YardsGained >= g.YardsToGoal) g.FumbleResult = "N";
  if (Fumbled() || g.PassResult == "I") g.FieldRedrawPending = "Y";
  // A penalty that replaced the play keeps the penalty's own summary in the play log.
  if (g.PenaltyOnPlay != "Y" || g.PenaltyAddedToPlay == "Y") WritePlaySummary();
  BookSafety(s);
  if (g.YardsGained > g.YardsToGo) g.FirstDownGained = "Y";
  // The snap is added before the turnover steps, which set the counters to 0. In the reverse order
  // the next drive would start with one play already counted.
  g.DrivePlays = ToInt16(static_cast<long long>(g.DrivePlays) + 1);
  g.DriveYards = ToInt16(static_cast<long long>(g.DriveYards) + g.YardsGained);
  RebuildDriveLine();
  BookFumble(s);
  if (g.PlayCategory == 1) BookRun(s);
  else if (g.PlayCategory == 2) BookPass(s);
  else BookBlockedKick(s);
  AppendPenaltyToPlaySummary();
  StampFilmRecord();
  HandOver();
}

void ClearGamePlayTallies() {
  // Only the trackers of the game are reset; the stat-check counters in PlayStats keep running
  // from game to game.
  for (int side = 1; side <= GameSideCount; ++side) Formulas.Trackers[side] = PlayTracker{};
}

}  // namespace gv
