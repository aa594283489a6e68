// The call set-up of a scrimmage snap and the option and combo reads.
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/formulas/SnapCalls.h"
#include "engine/ScrimmagePlay.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "session/GameWindowState.h"

namespace gv {

// Codes are compared with literals of known length: a length check first, no strlen.
using namespace std::string_view_literals;

namespace {

bool ValidOffenseFormation() { return OneBased<int, OffenseFormationCount>::Contains(Game.OffenseFormation); }

// The offence's player at lineup position k of the current formation (0 when none).
int LineupPlayer(int k) {
  // Formation, slot and side are all checked before the table is read, so an unset formation or an
  // out-of-range slot gives 0 instead of an access outside the lineup.
  if (!ValidOffenseFormation() || k < 1 || k > LineupSlotCount) return 0;
  if (Game.OffenseSide < 1 || Game.OffenseSide > SideCount) return 0;
  return League.OffenseLineups[Game.OffenseSide][Game.OffenseFormation][k];
}

// The position of a player in the current formation's lineup (0 when he has none).
int LineupPositionOf(int player) {
  // An empty slot also reads as 0, so without this test a search for player 0 would report the
  // first empty slot as his position.
  if (player < 1) return 0;
  for (int k = 1; k <= LineupSlotCount; ++k)
    if (LineupPlayer(k) == player) return k;
  return 0;
}

// Clamping turns an unset index of 0 into entry 1, so callers read a real table row and get no
// sign that the index was out of range.
int TableIndex(int index) { return std::clamp(index, 1, FormationTableCount); }

// The slot's label as a view into the formation tables: it is only compared.
std::string_view PositionLabel(int k) {
  // The empty view equals none of the labels the callers test for, so such a slot counts as
  // neither back nor receiver.
  if (k < 1 || k > LineupSlotCount) return {};
  return Formations.OffenseSlotPositions[k][TableIndex(Game.OffenseFormationTableIndex)];
}

int FormationBacks() { return Formations.OffenseFormationBacks[TableIndex(Game.OffenseFormationTableIndex)]; }
int FormationReceivers() {
  return Formations.OffenseFormationReceivers[TableIndex(Game.OffenseFormationTableIndex)];
}

// Slot and player change together here. An empty slot leaves BallCarrier at 0 while
// BallCarrierSlot still names it, so a caller that needs a real player has to test for that.
void GiveBallTo(int k) {
  Game.BallCarrierSlot = k;
  Game.BallCarrier = LineupPlayer(k);
}

// A rating of 0 for a missing player fails the audible tests, whose threshold RandomRoll(5) + 3 is
// at least 4.
int ReceivingRating(int player) {
  if (player < 1 || player > RosterSize) return 0;
  return League.SlotPlayerRatings[Game.OffenseSide][player].ReceivingRating;
}

// Call and route are replaced as a pair. Runs and screens pass an empty route so that the one of
// the replaced call does not linger.
void SetCall(const char* call, const char* route) {
  Game.OffensePlayCall = call;
  Game.PassRoute = route;
}

// One draw of the combo read at lineup slot s (player p): false when the slot is not taken.
// `forced` names the slot taken without its weight test (0 for none).
bool TakeComboSlot(int s, int p, int forced) {
  const int depth = Game.ComboPassRoutes[s];
  // The weight is a percentage: 100 for a slot with a route from 1 to 4, otherwise 0. Each entry
  // that doubles the player halves it, so one entry gives 50 and two give 25. The p != 0 test
  // keeps empty entries from matching an empty slot.
  double weight = depth >= 1 && depth <= 4 ? 100 : 0;
  for (int d : Game.DoubledReceivers)
    if (d == p && p != 0) weight /= 2;
  if (forced != 0) {
    // The weight worked out above belongs to the drawn slot and is dropped here. Route and label
    // are read further down so that they follow the forced slot.
    s = forced;
    p = LineupPlayer(s);
  } else if (weight < RandomRoll(100)) {
    return false;
  }
  const int route = Game.ComboPassRoutes[s];
  const std::string_view label = PositionLabel(s);
  // The route starts as HITCH and each later roll may overwrite it, so SLANT wins over CROSS and
  // OUT. Slots labelled RB can only end this block with HITCH or OUT.
  Game.PassRoute = "HITCH";
  if (RandomRoll(10) == 1) Game.PassRoute = "OUT";
  if (RandomRoll(10) == 1 && label != "RB"sv) Game.PassRoute = "CROSS";
  if (RandomRoll(3) == 1 && label != "RB"sv) Game.PassRoute = "SLANT";
  switch (route) {
    case 1: Game.OffensePlayCall = "SHORT"; break;
    case 2: Game.OffensePlayCall = "MEDIUM"; break;
    case 3: Game.OffensePlayCall = Game.YardsToGoal < 20 ? "MEDIUM" : "LONG"; break;
    default:
      // Only route 4 gets here, because other values have weight 0. The two distance tests must
      // stay in this order: at 25 yards the call becomes LONG, while at 15 both tests match and
      // the second leaves MEDIUM.
      Game.OffensePlayCall = "BOMB";
      Game.PassRoute = (label != "WR"sv || RandomRoll(2) == 1) ? "POST" : "FLY";
      if (Game.YardsToGoal < 30) SetCall("LONG", "FLY");
      if (Game.YardsToGoal < 20) SetCall("MEDIUM", "FLY");
      break;
  }
  if ((route == 2 || route == 3) && RandomRoll(10) == 1 && label == "WR"sv) Game.PassRoute = "FLY";
  // This comes after the depth is settled, so it can replace even the FLY chosen just above, but
  // never the route of a BOMB.
  if (Game.OffensePlayCall != "BOMB"sv && Game.HeadOutOfBounds == "Y"sv && RandomRoll(2) == 1)
    Game.PassRoute = "OUT";
  // The slot is written even when p is 0. ResolveComboPass sees the missing carrier and draws
  // again, and the next slot taken overwrites call, route and carrier.
  Game.BallCarrierSlot = s;
  Game.BallCarrier = p;
  return true;
}

// ---- The computer line audible ----

bool LineAudibleConsidered() {
  const int off = Game.OffenseSide;
  if (ManualEntryOn()) return false;
  if (RTrimView(Session.CoachType[off]) != "C"sv) return false;
  // Rolls 8, 9 and 10 end it, so the computer looks at the defence on seven snaps in ten at most.
  if (RandomRoll(10) >= 8) return false;
  if (Game.AudiblesLeft[off] <= 0 || Game.BackfieldSet != 0) return false;
  for (int k = 1; k <= 3; ++k)
    if (Game.RbWideFlags[k] != 0 || Game.TeWideFlags[k] != 0) return false;
  return true;
}

// Each reason can only turn the wish on, and the three vetoes at the end turn it off again. A new
// reason belongs above the vetoes, or it would get past them.
bool WantsLineAudible() {
  bool want = false;
  if (Game.YardsToGoal > 10 && Game.DefensiveCall == "GOALLINE"sv) want = true;
  if (RandomRoll(2) == 1 && Game.ShownCoverageDepth != 2 &&
      CodeIsOneOf(Game.CoverageDepth, {"DEEP", "SHORT", "TIGHT", "LOOSE"}) &&
      RandomRoll(20) + 10 < Game.YardsToGoal)
    want = true;
  if (Game.BlitzDisguiseOption == 2 && RandomRoll(2) == 1) want = true;
  if (Game.ShownCoverageDepth == 1 && RandomRoll(2) == 1) want = true;
  if (Game.ShownCoverageDepth == 3 && RandomRoll(2) == 1) want = true;
  // No blitzer never passes, one passes on half the rolls, and two or more pass on both. With the
  // coin flip in front, a single blitzer gives one chance in four.
  if (RandomRoll(2) == 1 && Game.BlitzDisguiseOption == 1 && Game.BlitzerCount >= RandomRoll(2)) want = true;
  if (RandomRoll(2) == 1 && Game.RunSupportOn == 1) want = true;
  if (Game.CurrentDown == 4) want = false;
  if (Game.GameQuarter == 4 && Game.QuarterSecondsLeft < 240) want = false;
  if (Game.OffensePlayCall == "QBKNEEL"sv) want = false;
  return want;
}

void RunToPass() {
  // With run support on, the switch is tried in 60 percent of cases (one half, plus a fifth of the
  // other half), otherwise in 20 percent.
  if (!((Game.RunSupportOn == 1 && RandomRoll(2) == 1) || RandomRoll(5) == 1)) return;
  const int k = RandomRoll(5);
  const int player = LineupPlayer(k);
  // A receiver who fails the rating test is not thrown to: the run stands as called, so a
  // run call is never played as a pass.
  if (ReceivingRating(player) < RandomRoll(5) + 3) return;
  // SHORT with SLANT is the base that the label tests replace. A WR gets MEDIUM half the time,
  // LONG one time in six and keeps SHORT for the remaining third.
  SetCall("SHORT", "SLANT");
  const std::string_view label = PositionLabel(k);
  if (label == "RB"sv) {
    SetCall("SCREEN", "");
  } else if (label == "WR"sv && RandomRoll(2) == 1) {
    SetCall("MEDIUM", RandomRoll(3) == 1 ? "HITCH" : "SLANT");
  } else if (label == "WR"sv && RandomRoll(3) == 1) {
    SetCall("LONG", RandomRoll(3) == 1 ? "SLANT" : "FLY");
  }
  GiveBallTo(k);
  Game.AudibleCalled = 1;
  Game.PlayCategory = 2;
}

// Backs and receivers are taken as the first lineup slots, so two backs and three receivers give a
// draw from 1 to 5. The minimum of 1 keeps the roll valid for a formation with neither.
void TargetAnyReceiver() { GiveBallTo(RandomRoll(std::max(1, FormationBacks() + FormationReceivers()))); }

void ComputerLineAudible() {
  if (!LineAudibleConsidered()) return;
  // SetUpPlayCall may already have set this to 1 for the audible option. It is cleared so that the
  // last line of this function reacts only to a switch made here.
  Game.AudibleCalled = 0;
  if (!WantsLineAudible()) return;
  // Both flags are taken before RunToPass can change PlayCategory. A run just turned into a pass
  // therefore skips the pass branches below and is not changed a second time.
  const bool run = Game.PlayCategory == 1, pass = Game.PlayCategory == 2;
  if (run) RunToPass();
  if (pass && CodeIsOneOf(Game.CoverageDepth, {"TIGHT", "SHORT"}) && FormationReceivers() > 0) {
    Game.AudibleCalled = 1;
    TargetAnyReceiver();
    SetCall("LONG", "FLY");
    if (RandomRoll(3) == 1) Game.PassRoute = "SLANT";
    if (RandomRoll(10) == 1) Game.PassRoute = "HITCH";
  }
  if (pass && Game.YardsToGo <= 10 && CodeIsOneOf(Game.CoverageDepth, {"LOOSE", "DEEP"}) &&
      FormationReceivers() > 0) {
    Game.AudibleCalled = 1;
    TargetAnyReceiver();
    SetCall("SHORT", RandomRoll(3) == 1 ? "HITCH" : "SLANT");
  }
  // This answer to the blitz comes after the two coverage answers and picks its own slot, so it
  // replaces the target they chose.
  if (pass && ((Game.BlitzerCount > 0 && Game.BlitzDisguiseOption == 0) || Game.BlitzDisguiseOption == 1)) {
    Game.AudibleCalled = 1;
    const int k = RandomRoll(5);
    if (ReceivingRating(LineupPlayer(k)) >= RandomRoll(5) + 3)
      SetCall(PositionLabel(k) == "RB"sv ? "SCREEN" : "SHORT", PositionLabel(k) == "RB"sv ? "" : "SLANT");
    GiveBallTo(k);
  }
  const int defFormation = TableIndex(Game.FormationTableIndex);
  const int down = Game.CurrentDown, toGo = Game.YardsToGo;
  // Turns a pass into a run at short distance: 1st and 10, 2nd and 7 or 3rd and 1 qualify, 3rd and
  // 2 does not. A back is required because the ball goes to slot 1.
  if (pass && Game.GameQuarter < 4 && Game.QuarterSecondsLeft > 180 && FormationBacks() > 0 &&
      Game.DefensiveCall != "GOALLINE"sv && Formations.DefenseFormationLinemen[defFormation] < 5 &&
      (Formations.DefenseFormationBacks[defFormation] > 4 || RandomRoll(2) == 1) &&
      ((down == 1 && toGo < 11) || (down == 2 && toGo < 8) || (down == 3 && toGo < 2))) {
    SetCall("DIVE", "");
    GiveBallTo(1);
    Game.PlayCategory = 1;
    // Two times in three the call stays DIVE. If it stays DIVE inside this block too, the
    // direction drawn here is cleared later by DirectionsByCall.
    if (RandomRoll(3) == 1) {
      if (RandomRoll(2) == 1) Game.OffensePlayCall = "OFFTACKLE";
      if (RandomRoll(10) == 1) Game.OffensePlayCall = "SWEEP";
      Game.RunDirection = RandomRoll(2) == 1 ? "R" : "L";
    }
  }
  // CountAudibleUsed reads AudibleApplied later in the set-up and charges the side one audible.
  if (Game.AudibleCalled == 1) Game.AudibleApplied = 1;
}

// ---- The other conversions ----

void OptionRead() {
  if (Game.OptionPlay != 1) return;
  // The read happens one time in four, or five in eight when the defence keys on the carrier (a
  // quarter, plus half of the other three quarters).
  if (!(RandomRoll(4) == 1 || (Game.KeyedRunner == Game.BallCarrier && RandomRoll(2) == 1))) return;
  Game.PlayCategory = 1;
  const int position = LineupPositionOf(Game.BallCarrier);
  // Slots 6 and 1 trade the ball. A carrier in another slot keeps it, and his call stays, though
  // the play already counts as a run.
  if (position == 6) {
    Game.OffensePlayCall = "PITCH";
    GiveBallTo(1);
  } else if (position == 1) {
    Game.OffensePlayCall = "SWEEP";
    GiveBallTo(6);
  }
}

void TripleOption() {
  if (Game.TripleOptionCall != 1) return;
  // The conversion comes half the time, or three times in four when the carrier is keyed.
  // ResolveOptionRun then picks call and carrier anew.
  if (RandomRoll(2) == 1 || (RandomRoll(2) == 1 && Game.KeyedRunner == Game.BallCarrier)) ResolveOptionRun();
}

void TrickPass() {
  if (!CodeIsOneOf(Game.OffensePlayCall, {"RBPASS", "QBPASS", "PASSTOQB", "WRPASS", "TEPASS"})) return;
  // PasserSlot receives a player here, not a lineup position, as the comparison below shows. It
  // must be saved before GiveBallTo replaces the carrier.
  Game.PasserSlot = Game.BallCarrier;
  int k = RandomRoll(4);
  // A draw that hits the passer moves on to slot 5, so he does not throw to himself.
  if (LineupPlayer(k) == Game.PasserSlot) k = 5;
  GiveBallTo(k);
}

void CountAudibleUsed() {
  const int off = Game.OffenseSide;
  // Both flags together still cost one audible, and the count never drops below 0.
  if ((Game.AudibleOptionOn == 1 || Game.AudibleApplied == 1) && Game.AudiblesLeft[off] > 0)
    Game.AudiblesLeft[off] -= 1;
}

void CleanDefensiveCall() {
  const GameCode& call = Game.DefensiveCall;
  if (call == "RUN"sv) Game.DoubledReceivers.Fill(0);
  if (call == "PASS"sv) Game.KeyedRunner = 0;
  if (call == "GOALLINE"sv || call == "PREVENT"sv) {
    Game.DoubledReceivers.Fill(0);
    Game.KeyedRunner = 0;
    Game.BlitzFlags.Fill(0);
  }
  // Doubled receivers survive only in man coverage. The test sees the coverage as called, before
  // the goal line call forces MAN below; that call has already cleared its doubles above.
  if (Game.CoverageType != "MAN"sv) Game.DoubledReceivers.Fill(0);
  if (call == "GOALLINE"sv) {
    Game.CoverageType = "MAN";
    Game.CoverageDepth = "TIGHT";
  }
}

void DirectionsByCall() {
  const std::string& call = Game.OffensePlayCall;
  if (call == "DIVE"sv) Game.RunDirection.clear();
  if (call == "RUN/PASS-L"sv || call == "RUN/PASS-LEFT"sv) Game.RunDirection = "L";
  if (call == "RUN/PASS-R"sv || call == "RUN/PASS-RIGHT"sv) Game.RunDirection = "R";
}

void HookAndLadder() {
  Game.LadderSwitchOn = 0;
  // The roll comes first, so most snaps leave here. The trick needs a MEDIUM pass with a HITCH or
  // OUT route from more than 30 yards out.
  if (RandomRoll(300) != 1) return;
  if (Game.OffensePlayCall != "MEDIUM"sv || Game.PassRoute == "LADDER"sv || Game.YardsToGoal <= 30) return;
  if (Game.PassRoute != "HITCH"sv && Game.PassRoute != "OUT"sv) return;
  Game.LadderSwitchOn = 1;
  // The replaced call and route are kept before SetCall overwrites them.
  Game.LadderPriorCall = Game.OffensePlayCall;
  Game.LadderPriorRoute = Game.PassRoute;
  SetCall("MEDIUM", "LADDER");
}

void FakeKickCarriers() {
  const int off = Game.OffenseSide;
  const std::string& call = Game.OffensePlayCall;
  if (call == "FAKEPASS-HOLDER"sv) {
    Game.PlayCategory = 2;
    Game.BallCarrierSlot = 5;
    // The holder's pass reads the lineup of formation 1 directly, whereas GiveBallTo would look in
    // the current formation.
    Game.BallCarrier = League.OffenseLineups[off][1][5];
  } else if (call == "FAKERUN-KICKER"sv) {
    Game.PlayCategory = 1;
    // Only the player is set for the kicker's and holder's runs; BallCarrierSlot keeps its earlier
    // value.
    Game.BallCarrier = League.FieldGoalKicker[off];
  } else if (call == "FAKERUN-HOLDER"sv) {
    Game.PlayCategory = 1;
    Game.BallCarrier = League.HolderPlayer[off];
  } else if ((call == "FUMBLEPUNT"sv || call == "FUMBLEPUNT-RUN"sv) && Game.PuntPlayCall == "PUNTQUICK"sv) {
    GiveBallTo(6);
  }
}

void ResetResolvedPlay() {
  Game.PlayClockSeconds = 999;
  // These copies are taken before RarePlays, so they keep the call, route and carrier as set up
  // even when a rare play then changes the live ones.
  Game.PlayedOffenseCall = Game.OffensePlayCall;
  Game.PlayedPassRoute = Game.PassRoute;
  Game.PlayBallCarrier = Game.BallCarrier;
  Game.YardsGained = 0;
  Game.TouchdownScored = "N";
  if (!ManualEntryOn()) Game.FumbleResult = "N";
  Game.PenaltyOnPlay = "N";
  Game.PassResult.clear();
  Game.KickResultCode.clear();
  Game.FumbleReturnYards = 0;
  Game.KickDistance = 0;
  Game.KickReturnYards = 0;
  Game.PenaltyYards = 0;
  Game.KickoffPenaltyYards = 0;
  Game.PreSnapFoul = "N";
  Game.InjuryOnPlay = "N";
  Game.PenaltyEnforced = "N";
}

void RarePlays() {
  if (ManualEntryOn()) return;
  const std::string& call = Game.OffensePlayCall;
  // The two rolls multiply to one chance in 250,000 for a qualifying run.
  if (Game.PlayCategory == 1 && (call == "DIVE"sv || call == "TRAP"sv) && Game.YardsToGoal > 70 &&
      RandomRoll(1000) == 1 && RandomRoll(250) == 1) {
    Game.OffensePlayCall = "WRONGWAY";
    // The loss reaches the offence's own goal line: with 75 yards to goal it is 25 yards.
    Game.YardsGained = static_cast<int16_t>(Game.YardsToGoal - 100);
  }
  if (Game.PlayCategory == 2 && RandomRoll(1200) == 1 &&
      (RandomRoll(10) == 1 || CodeIsOneOf(Game.OffensePlayCall, {"SHORT", "SCREEN", "MEDIUM"}))) {
    Game.TippedPass = "Y";
    if (RandomRoll(5) == 1) {
      Game.OffensePlayCall = "DEFLECTQB";
      GiveBallTo(6);
    } else {
      Game.OffensePlayCall = "DEFLECTL";
      // Gives slots 7 to 11, the part of the lineup after slot 6.
      GiveBallTo(RandomRoll(5) + 6);
    }
  }
  if (Game.PlayCategory == 2 && RandomRoll(3000) == 1) {
    Game.OffensePlayCall = "SCRAMBLE-PITCH";
    Game.PlayCategory = 1;
    // The play is now run as category 1 but stays logged as the pass it began as.
    Game.LoggedPlayCategory = 2;
    int k = RandomRoll(5) + 6;
    // Slot 1 or 2 replaces the drawn slot only if it is labelled RB and does not already have the
    // ball. If both tests pass, slot 2 wins.
    if (RandomRoll(3) == 1 && PositionLabel(1) == "RB"sv && LineupPlayer(1) != Game.BallCarrier) k = 1;
    if (RandomRoll(3) == 1 && PositionLabel(2) == "RB"sv && LineupPlayer(2) != Game.BallCarrier) k = 2;
    GiveBallTo(k);
  }
}

void CountRedZone() {
  if (Game.YardsToGoal > 20) return;
  Game.RedZonePlays += 1;
  // A trip is counted once per drive, on its first snap from the 20 or closer. Snaps at 18, 12 and
  // 5 yards raise RedZonePlays to 3 but add one trip, because SetUpPlayCall resets the counter
  // only when a drive starts.
  if (Game.RedZonePlays != 1) return;
  const int offTeam = League.SlotTeamNumber[Game.OffenseSide];
  const int defTeam = League.SlotTeamNumber[Game.DefenseSide];
  for (int e = 0; e <= 1; ++e) {
    if (offTeam >= 1 && offTeam <= MaxTeamNumber) League.TeamMiscRecords[offTeam].RedZoneTrips[e] += 1;
    if (defTeam >= 1 && defTeam <= MaxTeamNumber) League.TeamMiscRecords[defTeam].RedZoneTripsAllowed[e] += 1;
  }
}

}  // namespace

// Settles the call in a fixed order: audible and option reads, combo pass, host check, trick pass,
// cleaning of the defensive call, then the reset of the result fields. It returns false only when
// the host check refuses the call, before an audible is charged or results are reset.
bool SetUpPlayCall() {
  GameState& g = Game;
  g.YardsToGo = std::max<int16_t>(g.YardsToGo, 0);
  g.YardsToGoal = std::clamp<int16_t>(g.YardsToGoal, 0, 99);
  // The entry belongs to the play about to run, one past those counted. The clamp keeps a game at
  // the play limit inside the table.
  g.PlayOffenseSide[std::clamp(g.PlayCount + 1, 1, MaxPlaysPerGame + 1)] = g.OffenseSide;
  if (g.DrivePlays == 0) {
    g.DriveResultText.clear();
    g.RedZonePlays = 0;
  }
  g.StripNarrated = 0;
  g.InjuryClockPause = 0;
  g.PreSnapMovementCalled = 0;
  CountRedZone();
  if (g.AudibleOptionOn == 1) g.AudibleCalled = 1;
  if (g.InstantGame != "Y"sv) g.PlayClockLabelVisible = false;
  if (g.PlayCategory <= 2) Engine.ClassifyDefenderPosition();
  g.FieldRedrawPending = "N";
  ComputerLineAudible();
  OptionRead();
  TripleOption();
  DirectionsByCall();
  // The combo read follows the option reads and sets the category to pass, so it has the last
  // word. The host check comes after it in order to see the final carrier.
  if (g.ComboPassOn == 1) ResolveComboPass();
  if (g.InternetHostActive == "Y"sv) {
    ValidateHostBallCarrier();
    if (g.HostCallValid != 1) return false;
  }
  TrickPass();
  CountAudibleUsed();
  CleanDefensiveCall();
  if (g.CurrentDown == 4 && g.PlayCategory == 1) g.StatCheckFourthDownRuns += 1;
  if (g.CurrentDown == 4 && g.PlayCategory == 2) g.StatCheckFourthDownPasses += 1;
  if (g.OffensePlayCall == "STRETCH"sv || g.OffensePlayCall == "FAKEREVERSE"sv) g.RunDirection = g.StrongSide;
  if (g.OffensePlayCall == "QUICK"sv) g.RunDirection = g.StrongSide == "L"sv ? "R" : "L";
  // Logged after the reads and conversions, so a run changed to a pass is logged as a pass.
  g.LoggedPlayCategory = g.PlayCategory;
  g.PlayerReturnAnnounced = 0;
  Engine.SetupPrePlayMatchups();
  HookAndLadder();

  g.FumbleLateralPlayer = 0;
  if (g.OffensePlayCall == "STRETCH"sv) g.RunDirection = g.StrongSide;
  g.InjuryOnPlay = "N";
  g.InjuredSlot = 0;
  g.PasserScrambled = "N";
  // Already "Y" after the first snap: compared rather than rewritten at every snap. A game
  // already posted (finished inside a play's own pass, its last snap set up after the posting)
  // does not open its session again: the main page would take it for a game still running.
  if (Session.GameSessionActive != "Y"sv && g.GameFinished != "Y"sv) Session.GameSessionActive = "Y";
  g.BustedPlayOdds = g.PlayCategory == 1 || g.PlayCategory == 2 ? 600 : 0;
  g.FieldGoalResult.clear();
  g.KickResultCode.clear();
  g.FumbleResult.clear();
  FakeKickCarriers();
  ResetResolvedPlay();
  // Must follow ResetResolvedPlay, which would set the yards of a wrong-way run back to 0.
  RarePlays();
  if (!ManualEntryOn()) g.FumbleResult = "N";
  g.MeasurementResult.clear();
  return true;
}

void ValidateHostBallCarrier() {
  Game.HostCallValid = 1;
  if (Game.OffensePlayCall == "DELAY"sv) return;
  // The function does not return here: the flag is carried to the end, where the playbox goes back
  // to OFFENSE.
  if (Game.OffensePlayCall.empty()) Game.HostCallValid = 0;
  const int off = Game.OffenseSide;
  // Values that came from the peer are checked before anything is looked up with them.
  bool peerValuesInRange = off >= 1 && off <= SideCount && ValidOffenseFormation() &&
                           OneBased<int, DefenseFormationCount>::Contains(Game.DefenseFormation) &&
                           Game.PasserSlot >= 0 && Game.PasserSlot <= RosterSize;
  for (int route : Game.ComboPassRoutes)
    if (route < 0 || route > 4) peerValuesInRange = false;
  if (!peerValuesInRange) {
    Game.HostCallValid = 0;
    Game.PlayboxState = "OFFENSE";
    Engine.SetPlaybox();
    return;
  }
  auto inBackfieldOrReceivers = [&](int player) {
    if (player < 1 || player > RosterSize || !ValidOffenseFormation()) return false;
    for (int k = 1; k <= 6; ++k)
      if (LineupPlayer(k) == player) return true;
    return false;
  };
  // Kicking specialists may carry the ball without being in slots 1 to 6. The side index used here
  // has passed the range check above.
  auto valid = [&](int player) {
    if (inBackfieldOrReceivers(player)) return true;
    return player >= 1 && player <= RosterSize &&
           (player == League.Punter[off] || player == League.HolderPlayer[off] ||
            player == Game.KickingLeaderOrder[off]);
  };
  if (Game.HostCallValid == 1 && !valid(Game.BallCarrier)) {
    Game.BallCarrier = Game.PeerBallCarrier;
    // The peer's carrier is held to the narrower test: he must stand in slots 1 to 6, so a punter
    // or holder outside them is refused.
    if (!inBackfieldOrReceivers(Game.BallCarrier)) Game.HostCallValid = 0;
  }
  if (Game.HostCallValid == 0) {
    Game.PlayboxState = "OFFENSE";
    Engine.SetPlaybox();
  }
}

void ResolveOptionRun() {
  Game.PlayCategory = 1;
  // RandomRoll(3) gives 1 to 3, so the leading 0 is never read and the draw yields slot 1, 2 or 6.
  static constexpr int Reads[] = {0, 1, 2, 6};
  int s = Reads[RandomRoll(3)];
  const int defFormation = TableIndex(Game.DefenseFormation);
  if (Formations.DefenseFormationLinemen[defFormation] > 4 && RandomRoll(2) == 1 && s == 1) s = 2;
  const GameCode& focus = Game.DefensiveRunFocus;
  if (focus == "INSIDE"sv && RandomRoll(2) == 1) s = 2;
  if ((focus == "OUTSIDE"sv || focus == "LEFT"sv || focus == "RIGHT"sv) && RandomRoll(2) == 1) s = 1;
  const int backs = FormationBacks();
  // The count of backs overrides the reads above, which may have chosen slot 2 in a formation with
  // a single back.
  if (backs == 1) s = 1;
  if (backs == 0) s = 6;
  const int qb = LineupPlayer(6);
  double carriesPerGame = 0;
  if (qb >= 1 && qb <= RosterSize) {
    const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][Game.OffenseSide][qb];
    // Adding 1 to the games avoids a division by zero and lowers the average a little: 60 rushes
    // in 14 games give 4.0. That beats rolls 1 to 3 of 7, and after the coin flip he keeps the
    // ball three times in fourteen.
    carriesPerGame = static_cast<double>(real.RushAttempts) / (real.Games + 1);
  }
  // Being last, this can give the ball to slot 6 even when the single-back rule has just chosen
  // slot 1.
  if (carriesPerGame > RandomRoll(7) && RandomRoll(2) == 1) s = 6;
  Game.OffensePlayCall = s == 1 ? "PITCH" : s == 6 ? "SWEEP" : "DIVE";
  GiveBallTo(s);
}

void ResolveComboPass() {
  int eligible = 0;
  for (int k = 1; k <= 5; ++k) {
    if (Game.ComboPassRoutes[k] >= 1 && Game.ComboPassRoutes[k] <= 4 && LineupPlayer(k) != 0) {
      // The first slot with both a route and a player proves that the call can be resolved, and it
      // also serves as the forced choice of the last draw.
      eligible = k;
      break;
    }
  }
  if (eligible == 0) {
    // With nobody to throw to, the combo is switched off and the call, category and carrier stay
    // as they were.
    Game.ComboPassOn = 0;
    return;
  }
  Game.PlayCategory = 2;
  // A slot is taken by its weight; a taken slot without a player draws again. The draws are
  // capped so a call that names only double-covered receivers still ends.
  constexpr int MaxDraws = 1000;
  for (int draw = 1; draw <= MaxDraws; ++draw) {
    const int s = RandomRoll(5);
    const int p = LineupPlayer(s);
    // Draws 1 to 999 go by weight. Draw 1000 forces the eligible slot, which has a player, so the
    // loop ends with a carrier.
    if (!TakeComboSlot(s, p, draw == MaxDraws ? eligible : 0)) continue;
    if (Game.BallCarrier != 0) return;
  }
}

}  // namespace gv
