/*
 * Turns one play's settled outcome, read from `Game`, into the narration lines kept in
 * `Narration`. BuildPlayNarration first fills the cast's names, then takes one of two paths: a try
 * goes to NarrateTry, any other play through the pre-snap lines, the play itself and its end. The
 * wording helpers read the names in `Narration`, so the cast has to be named before them. Data
 * also flows back: touchdown, out-of-bounds, passer slot and try fields of `Game` change here.
 * Rewriting acts on the line opened last, so the order of opening and rewriting matters.
 */
#include "narration/PlayNarration.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "platform/CodeChoices.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

using namespace std::string_view_literals;

namespace {

constexpr int FirstBlitzSlot = 4;  // defensive lineup slots that may blitz: 4..11
// With more blitzers than this TellBlitz gathers no names; only its wordings for one or two
// blitzers read them.
constexpr int MaxNamedBlitzers = 4;
// Characters of "A and B" that still leave room for the blitz word on the same line.
constexpr std::size_t LongestBlitzPairLine = 31;
// Bad-snap odds mean "one in N", so this floor caps the chance at one in ten.
constexpr double LowestBadSnapOdds = 10;

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool BeginsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

std::string OffenseTeam() { return TeamLocation(OffenseSideOf()); }
std::string DefenseTeam() { return TeamLocation(DefenseSideOf()); }
// Two indexes are in play: the lineup slot (place on the field) is turned into a roster slot (the
// player), and the name is looked up by roster slot. Callers that already hold a roster slot use
// PlayerLast directly.
std::string OffenseSlotName(int lineupSlot) { return PlayerLast(OffenseSideOf(), OffenseLineupPlayer(lineupSlot)); }
std::string DefenseSlotName(int lineupSlot) { return PlayerLast(DefenseSideOf(), DefenseLineupPlayer(lineupSlot)); }

// The gap without its sign, so it does not tell who leads; `Game.ScoreMargin` holds the signed
// value from the offence's side.
int ScoreDifference() {
  return std::abs(Game.TeamScore[OffenseSideOf()] - Game.TeamScore[DefenseSideOf()]);
}

// ---- The cast ----

void MarkSafetyAndCornerBlitz() {
  // Both flags are reset on each play, or a blitz of an earlier play would still be told.
  Narration.SafetyBlitz = "N";
  Narration.CornerBlitz = "N";
  for (int slot = FirstBlitzSlot; slot <= LineupSlotCount; ++slot) {
    const int player = DefenseLineupPlayer(slot);
    // The blitz flags are indexed by roster slot, so an empty lineup slot (player below 1) must be
    // skipped before the lookup.
    if (player < 1 || Game.BlitzFlags[player] != 1) continue;
    const std::string& label = DefenseSlotLabel(slot);
    if (label == "S") Narration.SafetyBlitz = "Y";
    if (label == "CB") Narration.CornerBlitz = "Y";
  }
}

// One of four fixed codes, so the cast's text is assigned from the code itself.
const char* OffensiveClassOfBallCarrier() {
  // The lineup slot outranks the listed position: whoever carries from the quarterback's slot is
  // "QB", while a listed quarterback carrying from another slot comes out as "RB" below.
  const int slot = Game.BallCarrierSlot;
  if (slot == QuarterbackLineupSlot) return "QB";
  std::string_view position;
  // Without a valid carrier the position stays empty, no code matches, and the last line decides
  // by slot alone.
  if (Game.BallCarrier >= 1 && Game.BallCarrier <= RosterSize) {
    position = TrimView(League.SlotPlayerIds[OffenseSideOf()][Game.BallCarrier].OffensePosition);
  }
  if (CodeIsAnyOf(position, "RB", "QB", "QB-WR", "QB-RB", "RB-WR")) return "RB";
  if (position == "TE") return "TE";
  if (position == "WR") return "WR";
  // A man listed for both is classed by where he lines up: slot 5 makes him a tight end, any other
  // slot a receiver.
  if (position == "TE-WR") return slot == 5 ? "TE" : "WR";
  return slot == 5 ? "TE" : "RB";
}

// Fills the names the later lines read. It relies on `Game.PasserSlot` already being settled for a
// direct snap, which BuildPlayNarration does first.
void NameTheCast() {
  NarrationState& n = Narration;
  const int off = OffenseSideOf();
  // The names are copied into the cast's own texts, which keep their storage from play to play.
  const auto nameLast = [off](std::string& name, int rosterSlot) { CopyInto(name, PlayerLastView(off, rosterSlot)); };
  const auto nameInSlot = [&nameLast](std::string& name, int lineupSlot) { nameLast(name, OffenseLineupPlayer(lineupSlot)); };
  // On a direct snap the man who takes it stands in as quarterback in the wording.
  nameInSlot(n.QuarterbackName, Game.DirectSnapSlot > 0 ? Game.DirectSnapSlot : QuarterbackLineupSlot);
  nameLast(n.BallCarrierName, Game.BallCarrier);
  n.BallCarrierCallName = n.BallCarrierName;
  // Only side 2 on offence gets nicknames, and only those of 4 to 19 characters. The nickname
  // replaces the call name alone; `BallCarrierName` keeps the last name.
  if (off == 2 && Game.BallCarrier >= 1 && Game.BallCarrier <= RosterSize) {
    const std::string_view nickname = TrimView(League.PlayerNicknames[off][Game.BallCarrier]);
    if (nickname.size() >= 4 && nickname.size() <= 19) CopyInto(n.BallCarrierCallName, nickname);
  }
  nameInSlot(n.FirstBackName, 1);
  // The reverse runner comes from slot 4, or from slot 5 when the carrier himself is in slot 4, so
  // the two never share a slot.
  nameInSlot(n.ReverseRunnerName, Game.BallCarrierSlot == 4 ? 5 : 4);
  // When a quick punt turns into one of these fumble plays, the man in the quarterback's slot is
  // named as the punter instead of the team's regular one.
  const bool quickPuntFake = Game.PuntPlayCall == "PUNTQUICK"sv && CodeIsAnyOf(Game.OffensePlayCall, "FUMBLEPUNT", "FUMBLEPUNT-RUN");
  if (quickPuntFake) nameInSlot(n.PunterName, QuarterbackLineupSlot);
  else nameLast(n.PunterName, League.Punter[off]);
  // On this fake the punter throws, so he replaces the passer named earlier by BuildPlayNarration.
  nameLast(n.PasserName, Game.OffensePlayCall == "FAKEPASS"sv ? League.Punter[off] : Game.PasserSlot);
  nameLast(n.KickerName, League.FieldGoalKicker[off]);
  nameLast(n.HolderName, League.HolderPlayer[off]);
  nameLast(n.SnapperName, League.LongSnapperPlayer[off]);
  CopyInto(n.OffenseCoachName, TrimView(League.SlotTeam[off].CoachName));
  // An empty coach name would leave a hole in a sentence, so a phrase built from the team's
  // nickname fills it.
  if (n.OffenseCoachName.empty()) n.OffenseCoachName = "the " + TeamNickname(off) + " coach";
  CopyInto(n.PlayerOffensePosition, OffensiveClassOfBallCarrier());
}

// Starts from a random slot 7 to 11. A second roll of 5 or 7 moves it to slot 8 on a run left or
// 10 on a run right, and a 6 moves it to slot 9; with neither direction set, a 5 or 7 keeps the
// random slot.
void PickLeadBlocker() {
  int slot = RandomRoll(5) + 6;
  const int turn = RandomRoll(7);
  if (turn == 5 || turn == 7) {
    if (Game.RunDirection == "L") slot = 8;
    if (Game.RunDirection == "R") slot = 10;
  } else if (turn == 6) {
    slot = 9;
  }
  // These calls override both rolls, so this test has to come last. Any direction other than "L"
  // counts as right here.
  if (CodeIsAnyOf(Game.OffensePlayCall, "TRAP", "OFFTACKLE", "PITCH", "SWEEP")) slot = Game.RunDirection == "L" ? 7 : 11;
  Narration.LeadBlockerName = OffenseSlotName(slot);
}

// ---- Pre-snap section ----

void AnnounceEligibleLinemen() {
  // Seasons up to and including 1959 get no such announcement.
  if (League.SlotTeam[OffenseSideOf()].SeasonYear <= 1959) return;
  for (int slot = 3; slot <= 5; ++slot) {
    if (std::string_view(OffenseSlotLabel(slot)) != "TE"sv) continue;
    const int player = OffenseLineupPlayer(slot);
    if (player < 1) continue;
    const PlayerIdentity& id = League.SlotPlayerIds[OffenseSideOf()][player];
    const std::string_view offense = TrimView(id.OffensePosition);
    const std::string_view defense = TrimView(id.DefensePosition);
    // A lineman's code on either side of the ball is enough, so a man listed only on defence, say
    // as "DE", also counts when he lines up as "TE".
    const bool lineman = CodeIsAnyOf(offense, "T", "G", "C", "OL", "C-T", "C-G") ||
                         CodeIsAnyOf(defense, "DL", "DE", "DT", "OLB", "LB", "ILB", "DE-LB");
    // A listed receiver, tight end or back is eligible anyway, so he is skipped even if his
    // defensive position is a lineman's: "TE" on offence with "DE" on defence tells nothing.
    if (!lineman || CodeIsAnyOf(offense, "TE", "WR", "TE-WR", "RB", "RB-WR")) continue;
    const std::string name = PlayerLast(OffenseSideOf(), player);
    const int r = RandomRoll(10);
    OpenNarrationLine(name + (r <= 2 ? " is eligible" : r <= 4 ? " is an eligible receiver" : " is reporting as eligible"));
  }
}

void TellHardCount() {
  if (Game.HardCountOn != 1 || !Game.KickResultCode.empty() || !Game.FieldGoalResult.empty()) return;
  const std::string& qb = Narration.QuarterbackName;
  const int r = RandomRoll(10);
  if (r == 1) OpenNarrationLine(qb + " trying to draw them offside");
  else if (r == 2) OpenNarrationLine(qb + " using a hard count");
  else if (r == 3) OpenNarrationLine("hard count from " + qb);
  else if (r == 4) OpenNarrationLine(qb + " with the hard count");
  else OpenNarrationLine(qb + " with a hard count");
}

std::string SplitWideWording(bool tightEnd) {
  const int r = RandomRoll(10);
  if (r <= 3) return " split outside";
  if (r <= 5) return " split out wide";
  if (r == 6) return " lines up outside";
  if (r == 7) return " split wide";
  return tightEnd ? " out wide" : " in the slot";
}

void TellFormation() {
  const int f = Game.OffenseFormation;
  // The formation number indexes the tables below, so it is checked first; an unknown formation
  // only loses the lines that need those tables.
  const bool known = f >= 1 && f <= FormationTableCount;
  if (known && Formations.OffenseFormationBacks[f] == 2 && Game.BackfieldSet == 1 && RandomRoll(5) == 1) {
    OpenNarrationLine(RandomRoll(10) <= 2 ? "from the I" : "I formation");
  }
  if (known && Formations.OffenseFormationReceivers[f] == 3) {
    if (Game.BackfieldSet == 2) OpenNarrationLine("trips left");
    if (Game.BackfieldSet == 3) OpenNarrationLine("trips right");
  }
  // Later than 1935 the single wing is told each time; up to that season only on one roll in five.
  if (Game.BackfieldSet == 17 && (League.SlotTeam[OffenseSideOf()].SeasonYear > 1935 || RandomRoll(5) == 1)) {
    OpenNarrationLine("single wing formation");
  }
  if (Game.DirectSnapSlot > 0) OpenNarrationLine(OffenseSlotName(Game.DirectSnapSlot) + " behind center");
  // Flag and player share the index, and the player is a roster slot, so his name is looked up
  // without going through the lineup. The tight ends below work the same way.
  for (int i = 1; i <= 3; ++i) {
    if (Game.RbWideFlags[i] == 1) {
      OpenNarrationLine(PlayerLast(OffenseSideOf(), Game.RbWidePlayers[i]) + SplitWideWording(false));
    }
  }
  for (int i = 1; i <= 3; ++i) {
    if (Game.TeWideFlags[i] == 1) {
      OpenNarrationLine(PlayerLast(OffenseSideOf(), Game.TeWidePlayers[i]) + SplitWideWording(true));
    }
  }
}

void TellTempo() {
  // The team is named on few plays: its name is looked up only for a line that tells it.
  const auto team = [] { return OffenseTeam(); };
  const std::string& qb = Narration.QuarterbackName;
  if (Game.OffenseTempo == 1) {
    // The blank line is opened before DescribeHurryUp, just as for a spike in BuildPlayNarration;
    // keep the two calls in this order.
    OpenNarrationLine();
    DescribeHurryUp();
  }
  // Keeps the no-huddle and slow-tempo lines off kneel-downs and dead plays; the hurry-up lines
  // above are not held back by it.
  const bool snapCalled = !CodeIsAnyOf(Game.OffensePlayCall, "NO-PLAY", "QBKNEEL");
  if (Game.NoHuddleOn == "Y" && snapCalled) {
    const int r = RandomRoll(10);
    if (r <= 2) OpenNarrationLine(team() + " going without a huddle");
    else if (r == 3) OpenNarrationLine("no huddle for " + team());
    else if (r <= 5) OpenNarrationLine("working without a huddle");
    else if (r == 6) OpenNarrationLine("no huddle");
    else if (r == 7) OpenNarrationLine("quick to the line");
    else OpenNarrationLine("no huddle offense");
  }
  if (Game.OffenseTempo == 3 && snapCalled) {
    const int r = RandomRoll(10);
    if (r == 1) OpenNarrationLine(team() + " taking their time");
    else if (r == 2) OpenNarrationLine(team() + " working slowly");
    else if (r == 3) OpenNarrationLine(team() + " in no hurry");
    else if (r == 4) OpenNarrationLine(qb + " taking his time");
    else if (r == 5) OpenNarrationLine(qb + " working very slowly");
    else if (r == 6) OpenNarrationLine(qb + " slow to the line");
    else OpenNarrationLine(Phrase(35));
  }
}

void TellShotgunPistolAndMotion() {
  const std::string& qb = Narration.QuarterbackName;
  // With no plays yet in the drive the memory is cleared, so the shotgun is mentioned at most once
  // per drive. The pistol below has no such memory.
  if (Game.DrivePlays == 0) Narration.ShotgunMentioned = 0;
  // Backfield sets 5, 6 and 7 suppress both the shotgun and the pistol lines.
  const bool backfieldAllows = Game.BackfieldSet < 5 || Game.BackfieldSet > 7;
  if (Game.ShotgunFormation == "Y" && Narration.ShotgunMentioned != 1 && backfieldAllows) {
    Narration.ShotgunMentioned = 1;
    const int r = RandomRoll(10);
    if (r <= 2) OpenNarrationLine("shotgun");
    else if (r <= 4) OpenNarrationLine("shotgun formation");
    else if (r <= 6) OpenNarrationLine(qb + " from the shotgun");
    else if (r <= 8) OpenNarrationLine(qb + " in the shotgun");
    else OpenNarrationLine(Phrase(36));
  }
  if (Game.PistolFormation == 1 && backfieldAllows) {
    const int r = RandomRoll(10);
    if (r <= 2) OpenNarrationLine("pistol formation");
    else if (r == 4) OpenNarrationLine(qb + " in a pistol formation");
    else OpenNarrationLine(qb + " from the pistol");
  }
  if (Game.MotionCalled == "Y") OpenNarrationLine(Phrase(37));
}

void TellDefensiveLooks() {
  // The team is named on few plays: its name is looked up only for a line that tells it.
  const auto defense = [] { return DefenseTeam(); };
  // A look of 2 with nobody coming is a bluff; a real blitz is left to TellBlitz.
  if (Game.BlitzDisguiseOption == 2 && Game.BlitzerCount == 0) {
    OpenNarrationLine(defense() + (RandomRoll(10) <= 3 ? " faking blitz" : " showing blitz"));
  }
  if (Game.RunSupportOn == 1) {
    const std::string name = DefenseSlotName(Game.FreeSafetyFormationSlot);
    const int r = RandomRoll(10);
    OpenNarrationLine(name + (r <= 3 ? " in run support" : r <= 6 ? " up in the box" : " in the box"));
  }
  if (Game.DefensiveCall == "PREVENT" && RandomRoll(10) >= 9) {
    OpenNarrationLine(RandomRoll(10) <= 3 ? defense() + " in a prevent" : "prevent defense");
  }
  if (Game.DefensiveCall == "GOALLINE") {
    const int r = RandomRoll(10);
    if (r <= 3) OpenNarrationLine("stacked line");
    else if (r <= 5) OpenNarrationLine(defense() + " stacked the line");
    else OpenNarrationLine("goal line defense");
    // The roll puts the limit between 41 and 70 yards. From 55 yards out, rolls 1 to 14 pass, so
    // the remark gets through this test 14 times in 30; from 71 yards it always does. It is
    // dropped in the fourth quarter with 600 seconds or less left, and when the scores are 20 or
    // more apart.
    if (Game.YardsToGoal > RandomRoll(30) + 40 && (Game.QuarterSecondsLeft > 600 || Game.GameQuarter < 4) &&
        ScoreDifference() < 20) {
      const int risk = RandomRoll(10);
      OpenNarrationLine(risk <= 3 ? "very risky defense" : risk == 4 ? "gutsy defense here" : "pretty risky defense here!");
    }
  }
}

// The audible line; `singleWingSet` is the backfield set whose caller is the first back.
void TellAudible(int singleWingSet) {
  // The checks run from weakest to strongest: the quarterback, then the man taking a direct snap,
  // then the first back in the given set.
  int slot = QuarterbackLineupSlot;
  if (Game.DirectSnapSlot > 0) slot = Game.DirectSnapSlot;
  if (Game.BackfieldSet == singleWingSet) slot = 1;
  const std::string name = OffenseSlotName(slot);
  const int r = RandomRoll(10);
  // The line's number is stored so that this line can be found again later.
  Narration.AudibleNarrationLine = static_cast<int16_t>(OpenNarrationLine(
      name + (Between(r, 2, 4) ? " changing the play" : r == 5 ? " making changes at the line" : " calling an audible")));
}

// Two places tell the audible: ComposePreSnapSection when no free play is pending,
// TellEncroachmentOrFreePlay when one is. Their opposite tests keep it from being told twice.
bool AudibleTakesEffect() { return Game.AudibleCalled == 1 && Game.AudibleApplied == 1; }

void TellMismatch() {
  if (Game.BallCarrier < 1 || Game.BallCarrier > RosterSize) return;
  // Indexed by the carrier's roster slot and giving the defender's roster slot. The loop below
  // searches the lineup for that player, because position labels belong to lineup slots.
  const int defender = Game.CoveringDefender[Game.BallCarrier];
  if (defender < 1) return;
  int defenderSlot = 0;
  for (int slot = 1; slot <= LineupSlotCount && defenderSlot == 0; ++slot) {
    if (DefenseLineupPlayer(slot) == defender) defenderSlot = slot;
  }
  // A defender who is not in the lineup leaves the slot at 0, and nothing is told.
  if (defenderSlot == 0 || OffenseSlotLabel(Game.BallCarrierSlot) != "WR") return;
  if (!CodeIsAnyOf(DefenseSlotLabel(defenderSlot), "LB", "OLB", "ILB")) return;
  const std::string name = PlayerLast(OffenseSideOf(), Game.BallCarrier);
  OpenNarrationLine(name + (RandomRoll(10) <= 2 ? " with a big mismatch" : " with a mismatch"));
}

void TellKeyedRunner() {
  // Cleared before any of the early returns, so an earlier play's mention cannot linger.
  Narration.FocusPlayerMentioned = 0;
  // Drawn before the checks, so the draw happens on each call even when nothing comes of it.
  const double u = Rnd();
  const int keyed = Game.KeyedRunner;
  if (keyed < 1 || keyed > RosterSize || RandomRoll(3) != 1) return;
  if (keyed == OffenseLineupPlayer(QuarterbackLineupSlot)) return;
  const int off = OffenseSideOf();
  // The roll asks for 6 to 15 carries in the game's own statistics before the runner is worth a
  // remark.
  if (League.SlotPlayerStats[GameStatSet][off][keyed].RushAttempts < RandomRoll(10) + 5) return;
  const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][off][keyed];
  // The added 0.1 prevents division by zero for a man without games. His real carries per game
  // must beat a limit between 10 and 20: 240 carries in 16 games give 240 / 16.1, about 14.9,
  // which passes when u is below roughly 0.49.
  if (real.RushAttempts / (real.Games + 0.1) <= 10 + 10 * u) return;
  Narration.FocusPlayerMentioned = 1;
  const std::string name = PlayerLast(off, keyed);
  const int r = RandomRoll(10);
  OpenNarrationLine(r <= 2 ? "they're watching for " + name : r <= 4 ? "all eyes on " + name : "they're looking for " + name);
}

void TellDoubleCoverage() {
  if (Game.CoverageDepth != "TIGHT" || RandomRoll(2) != 1) return;
  for (int i = 1; i <= 5; ++i) {
    // Zero marks an unused entry. Each doubled receiver gets a line of his own.
    if (Game.DoubledReceivers[i] == 0) continue;
    const std::string name = PlayerLast(OffenseSideOf(), Game.DoubledReceivers[i]);
    const int r = RandomRoll(10);
    OpenNarrationLine(r <= 2 ? name + " faces a double at the line"
                      : r <= 4 ? "doubling " + name + " at the line"
                               : name + " is doubled at the line");
  }
}

void TellSignals() {
  if (RandomRoll(5) != 1 || Game.AudibleCalled != 0 || Game.AudibleApplied != 0) return;
  const std::string& qb = Narration.QuarterbackName;
  OpenNarrationLine(qb + " " + Phrase(39));
  // The drawn phrase is tried first, then replaced in the same line when the text runs over 40
  // characters, or on a coin toss when it fits.
  if (CurrentLineView().size() > 40 || RandomRoll(2) == 1) {
    RewriteNarrationLine(qb + (RandomRoll(10) <= 3 ? " calling signals" : " at the line"));
  }
}

// Minutes and two-digit seconds: 245 seconds give 245 / 60 = 4 and a remainder of 5, so "4:05".
std::string ClockText(long seconds) {
  const long s = seconds % 60;
  return Num(seconds / 60) + ":" + (s < 10 ? "0" : "") + Num(s);
}

void TellDriveSummary() {
  // The limit is 6 to 10 plays: a drive of 7 passes only on a roll of 1, one of 11 or more on any
  // roll.
  if (RandomRoll(3) != 1 || Game.DrivePlays <= RandomRoll(5) + 5) return;
  // Besides short drives, this skips plays that already have more than four lines, as the summary
  // adds two.
  if (Game.DriveYards < 40 || Narration.NarrationLineCount > 4) return;
  const std::string plays = Num(Game.DrivePlays);
  const std::string yards = Num(Game.DriveYards);
  OpenNarrationLine(RandomRoll(10) <= 3 ? plays + " play " + yards + " yard drive"
                                        : "current drive: " + plays + " plays, " + yards + " yards");
  const std::string t = ClockText(Game.DriveSecondsElapsed);
  OpenNarrationLine(RandomRoll(10) <= 3 ? "they've used " + t + " on the clock" : t + " off the clock");
}

// Either foul kills the play: ComposePreSnapSection returns true on it, unless it has already
// returned for a kneel or a kick in the full narration.
bool IsPreSnapFoul() { return Game.PreSnapFoul == "OFFPRE" || Game.PreSnapFoul == "DEFPRE"; }

void TellPreSnapFoul() {
  if (!IsPreSnapFoul() || Game.OffensePlayCall == "DELAY"sv) return;
  const bool defense = Game.PreSnapFoul == "DEFPRE";
  // A defensive foul always gets the movement line; an offensive one does not when the delay
  // penalty is taken on purpose.
  if (defense || Game.TakeDelayPenalty != 1) {
    Game.PreSnapMovementCalled = 1;
    const int r = RandomRoll(10);
    Narration.FlagNarrationLine = static_cast<int16_t>(OpenNarrationLine(
        r == 1 ? "somebody jumped" : r == 2 ? "movement up front" : r <= 5 ? "some movement up front" : "someone jumped"));
  }
  bool freePlayTold = false;
  if (defense && RandomRoll(10) == 1) {
    freePlayTold = true;
    const std::string quarterback = OffenseSlotName(QuarterbackLineupSlot);
    // Replaces the movement line just opened, so it must run before the next line is opened.
    if (RandomRoll(2) == 1) RewriteNarrationLine(DefenseTeam() + " jumped");
    OpenNarrationLine("free play for " + quarterback);
    OpenNarrationLine("but they whistled the play dead");
    if (RandomRoll(2) == 1) OpenNarrationLine(quarterback + " is not happy with the whistle!");
  }
  if (!freePlayTold && RandomRoll(10) == 1) {
    const int r = RandomRoll(10);
    if (r == 10) OpenNarrationLine("fingers pointing across the line");
    else if (defense) OpenNarrationLine(OffenseTeam() + " pointing at " + DefenseTeam());
    else OpenNarrationLine(DefenseTeam() + " pointing at " + OffenseTeam());
  }
}

void TellEncroachmentOrFreePlay() {
  // When TellPreSnapFoul has told a line for the same play, the flag's line number stored here
  // replaces the earlier one.
  if (Game.FreePlayPending != 1 && Game.PenaltyKindCode != "ENCROACHMENT") return;
  Game.PreSnapMovementCalled = 1;
  const int r = RandomRoll(10);
  Narration.FlagNarrationLine = static_cast<int16_t>(OpenNarrationLine(
      r <= 2 ? DefenseTeam() + " jumped" : r == 3 ? "movement up front" : r <= 6 ? "some movement up front" : "someone jumped"));
  if (Game.PlayCategory == 2 || Game.ShotgunFormation == "Y" || Game.PistolFormation == 1) {
    OpenNarrationLine("possible free play for " + OffenseSlotName(QuarterbackLineupSlot));
  }
  if (Game.FreePlayPending == 1 && AudibleTakesEffect()) TellAudible(17);
}

std::string BlitzWord() {
  RandomRoll(3);  // the plain word's roll: its bands above 3 cannot come up, so it is always "blitzing"
  if (Game.BlitzDisguiseOption != 1) return "blitzing";
  const int r = RandomRoll(10);
  return r == 1 ? "blitzing late" : r <= 3 ? "with a delayed blitz" : "on the delayed blitz";
}

// The back who picks up the blitz: the best pass blocker among the backs in slots 1 to 5
// who is neither split wide nor carrying the ball; 0 when there is none.
int BlitzPickupBack() {
  const int off = OffenseSideOf();
  int best = 0;
  int bestRating = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    if (OffenseSlotLabel(slot) != "RB") continue;
    const int player = OffenseLineupPlayer(slot);
    if (player < 1 || player == Game.BallCarrier) continue;
    bool wide = false;
    for (int i = 1; i <= 3; ++i) wide = wide || (Game.RbWideFlags[i] == 1 && Game.RbWidePlayers[i] == player);
    if (wide) continue;
    const int rating = League.SlotPlayerRatings[off][player].PassBlocking;
    // The strict comparison keeps the lower slot on a tie, and a back rated 0 is never chosen,
    // which leaves the result at 0.
    if (rating > bestRating) {
      best = player;
      bestRating = rating;
    }
  }
  return best;
}

void TellBlitzPickup(int blitzers) {
  if (Game.PlayCategory != 2) return;
  bool picked = false;
  // The outcome is already known, so the wording follows it: nine in ten on "C", two in ten on
  // "X", and no roll at all for other results.
  if (Game.PassResult == "C") picked = RandomRoll(10) <= 9;
  else if (Game.PassResult == "X") picked = RandomRoll(10) <= 2;
  if (!picked) return;
  const std::string team = RTrim(League.SlotTeam[OffenseSideOf()].LocationName);
  const int back = BlitzPickupBack();
  // The back is named two times in three; otherwise, or when there is none, the team gets the
  // credit.
  const std::string blocker = back > 0 && RandomRoll(3) <= 2 ? PlayerLast(OffenseSideOf(), back) : team;
  const int r = RandomRoll(10);
  if (r <= 2) OpenNarrationLine("picked up by " + blocker);
  else if (r <= 4) OpenNarrationLine(blocker + " picks him up");
  else if (r == 5) OpenNarrationLine(blocker + " got him");
  else if (r <= 7) OpenNarrationLine("blocked by " + blocker);
  else OpenNarrationLine(blocker + " picks it up");
  // The line just opened speaks of one man being blocked, so it is replaced by a general one when
  // several came or no back was found.
  if (back == 0 || blitzers > 1) {
    const int w = RandomRoll(10);
    std::string line = w == 1 ? "they pick it up well"
                       : w <= 3 ? "well blocked"
                       : w <= 5 ? "well blocked by " + team
                       : w <= 7 ? team + " blocks it well"
                                : "they pick it up";
    if (blitzers >= 5) line += "!";
    RewriteNarrationLine(line);
  }
}

void TellBlitz() {
  const int blitzers = Game.BlitzerCount;
  if (blitzers <= 0) return;
  // Room for every name told, and the two the lines below read, at once.
  std::vector<std::string> names;
  names.reserve(std::max(blitzers <= MaxNamedBlitzers ? blitzers : 0, 2));
  if (blitzers <= MaxNamedBlitzers) {
    for (int slot = FirstBlitzSlot; slot <= LineupSlotCount; ++slot) {
      const int player = DefenseLineupPlayer(slot);
      if (player >= 1 && Game.BlitzFlags[player] == 1) names.push_back(PlayerLast(DefenseSideOf(), player));
    }
  }
  // The wordings below read the first two names without checking, so the list is padded with empty
  // ones when fewer flagged players were found than the blitzer count says.
  names.resize(std::max<std::size_t>(names.size(), 2));
  if (RandomRoll(3) == 1 && Game.BlitzDisguiseOption == 0) OpenNarrationLine(DefenseTeam() + " showing blitz");
  const std::string word = BlitzWord();
  const std::string n = Num(blitzers);
  if (blitzers == 1) {
    OpenNarrationLine(names[0] + " " + word);
  } else if (blitzers == 2) {
    const std::string pair = names[0] + " and " + names[1];
    // Two names of 13 letters make 13 + 5 + 13 = 31 characters and stay on one line with the blitz
    // word; one letter more moves the word to a line of its own.
    if (pair.size() > LongestBlitzPairLine) {
      OpenNarrationLine(pair);
      OpenNarrationLine(word);
    } else {
      OpenNarrationLine(pair + " " + word);
    }
  } else if (blitzers <= 4) {
    const int r = RandomRoll(10);
    OpenNarrationLine(r <= 2 ? "here comes the blitz"
                      : r == 3 ? "here they come"
                      : r == 4 ? n + " on the blitz"
                      : r <= 7 ? "blitzing " + n
                               : "they're blitzing " + n);
  } else {
    const int r = RandomRoll(10);
    OpenNarrationLine(r == 1 ? "All out BLITZ!"
                      : r == 2 ? "here comes the blitz"
                      : r == 3 ? "here they come!"
                      : r == 4 ? "they're blitzing the farm!"
                      : r == 5 ? n + " on the blitz!"
                      : r <= 7 ? "blitzing " + n + "!"
                               : "they're blitzing " + n + "!");
  }
  // Replaces the single blitzer's line, so it has to come before TellBlitzPickup opens another.
  if (blitzers == 1) {
    if (Narration.SafetyBlitz == "Y"sv) RewriteNarrationLine("safety blitz!");
    if (Narration.CornerBlitz == "Y"sv) RewriteNarrationLine("corner blitz!");
  }
  TellBlitzPickup(blitzers);
}

void TellBadSnap() {
  double odds = Game.BadSnapOdds;
  const bool shotgun = Game.ShotgunFormation == "Y";
  if (shotgun && Game.PlayCategory == 2) {
    // A larger number makes a bad snap rarer: doubling halves the chance, while 0.3 more than
    // triples it. Odds of 100 on "K" become 30, and a fumble halves that to 15, so one in 15.
    if (Game.PassResult == "C") odds *= 2;
    else if (Game.PassResult == "X") odds *= 1.1;
    else if (Game.PassResult == "I") odds *= 0.6;
    else if (Game.PassResult == "K") odds *= 0.3;
    if (Game.FumbleResult != "N") odds *= 0.5;
  }
  if (odds <= 0) return;  // no chance of a bad snap on this play
  // Applied after the scaling and after the zero test, so zero odds still mean no bad snap.
  if (odds < LowestBadSnapOdds) odds = LowestBadSnapOdds;
  if (Game.PlayCategory != 1 && Game.PlayCategory != 2) return;
  if (Game.OffensePlayCall == "BADSNAP"sv) return;
  if (RandomRoll(static_cast<int32_t>(RoundEven(odds))) != 1) return;
  // Outside the shotgun this phrase is always replaced below; in the shotgun it stays two times in
  // three.
  OpenNarrationLine(Phrase(147));
  if (shotgun) {
    if (RandomRoll(3) == 1) RewriteNarrationLine("snapped over the head of " + Narration.PasserName + "!");
  } else {
    RewriteNarrationLine("bad snap");
  }
  OpenNarrationLine(Phrase(161));
}

// False for returns, place kicks, fakes and botched kicks. BuildPlayNarration then goes straight
// to the play, so the blitz and bad-snap lines are skipped too.
bool PreSnapSectionRuns() {
  return !CodeIsAnyOf(Game.PlayboxState, "FIELDGOAL", "FIELDGOALRETURN", "PUNTRETURN", "KICKOFF", "KICKRETURN") &&
         Game.PlayCategory < 5 &&
         !CodeIsAnyOf(Game.OffensePlayCall, "FUMBLEPUNT", "FUMBLEPUNT-RUN", "FUMBLE-FG", "BADSNAP-HOLDERRUN", "BADSNAP-KICKERRUN") &&
         !BeginsWith(Game.PlayedOffenseCall, "FAKE") && Game.KickoffNoReturn != "Y";
}

// The lines before the snap. True when a pre-snap foul ends the play's composition.
bool ComposePreSnapSection() {
  // Set before the test for the short narration, so both forms get their measurement phrases.
  Game.MeasurementCallPhrase = Phrase(157);
  Game.MeasurementResultPhrase = Phrase(160);
  if (ProgramSettings.ShortPbp != 1) {
    DescribePreSnap();
    // A kneel-down gets only the opening description and a possible bad snap, and returns before
    // `PlayStartLine` is set.
    if (Game.OffensePlayCall == "QBKNEEL"sv) {
      TellBadSnap();
      return false;
    }
    AnnounceEligibleLinemen();
    TellHardCount();
    TellFormation();
    TellTempo();
    TellShotgunPistolAndMotion();
    TellDefensiveLooks();
    if (AudibleTakesEffect() && Game.FreePlayPending != 1) TellAudible(7);
    TellMismatch();
    TellKeyedRunner();
    TellDoubleCoverage();
    TellSignals();
    if (RandomRoll(3) == 1 || Game.HardCountOn == 1) SetCurrentLineSound(11);
    if (RandomRoll(3) == 1 && Game.DrivePlays == 0 && Game.PlayCategory < 3) AddWeatherComment();
    TellDriveSummary();
    // Kicks leave here, before the foul, blitz and bad-snap lines.
    if (Game.PlayCategory > 2) return false;
    // The limits are 5 to 7 plays and 351 to 550 seconds; both must be met.
    if (RandomRoll(3) == 1 && Game.DrivePlays >= RandomRoll(3) + 4 && Game.DriveSecondsElapsed > RandomRoll(200) + 350) {
      OpenNarrationLine(Phrase(129));
    }
    TellPreSnapFoul();
    TellEncroachmentOrFreePlay();
  } else if (IsPreSnapFoul()) {
    OpenNarrationLine("somebody jumped");
  }
  if (IsPreSnapFoul()) return true;
  // Taken after the pre-snap lines and before the blitz, so it holds the count of lines told
  // before the play's action.
  Narration.PlayStartLine = Narration.NarrationLineCount;
  TellBlitz();
  TellBadSnap();
  return false;
}

// ---- The play and its end ----

bool IsMissedPass() { return Game.PlayCategory == 2 && (Game.PassResult == "X" || Game.PassResult == "I"); }

void DescribeThePlay() {
  const bool whistleView = ProgramSettings.FieldOrientation != 0;
  switch (Game.PlayCategory) {
    case 1:
      // A loss of yards without a fumble cannot score, so the flag is cleared before
      // DescribeRunPlay runs.
      if (Game.FumbleResult == "N" && Game.YardsGained < 0) Game.TouchdownScored = "N";
      DescribeRunPlay();
      Narration.PlayEndLine = Narration.NarrationLineCount;
      break;
    case 2:
      if (Game.FumbleResult == "N" && Game.PassResult != "I" && Game.YardsGained < 0) Game.TouchdownScored = "N";
      DescribePassPlay();
      if (Game.TouchdownScored != "Y" && whistleView && IsMissedPass()) SetCurrentLineSound(8);
      // On "X" the end line is 0, meaning no line is marked; other passes mark the last line told
      // so far.
      Narration.PlayEndLine = Game.PassResult == "X" ? 0 : Narration.NarrationLineCount;
      break;
    case 3:
      if (Game.TouchdownScored != "Y" && whistleView) SetCurrentLineSound(8);
      break;
    case 4:
      DescribePlaceKick();
      break;
    case 5:
      DescribeKickReturn();
      if (Game.TouchdownScored != "Y" && whistleView) SetCurrentLineSound(8);
      break;
    default:
      break;
  }
}

// Missed passes, kickoffs and kick returns get no tackle or result line here, and no waved-off
// fumble either.
bool RunOrPassEndsHere() {
  return !CodeIsAnyOf(Game.PlayboxState, "KICKOFF", "KICKRETURN") && Game.PlayCategory < 3 && !IsMissedPass();
}

void TellRunOrPassEnd() {
  // After a fumble, a touchdown or a gain that reaches the goal, the out-of-bounds mark no longer
  // applies. Clearing it first keeps DescribeTackleSpot from being called.
  if (Game.FumbleResult != "N" || Game.TouchdownScored == "Y" || Game.YardsGained >= Game.YardsToGoal) {
    Game.EndedOutOfBounds = "N";
  }
  if (Game.EndedOutOfBounds == "Y") DescribeTackleSpot();
  if (Game.FumbledPitch != "Y") DescribePlayResult();
}

// A rare fumble that the officials wave off: told in full, the play's result unchanged.
void TellPhantomFumble() {
  NarrationState& n = Narration;
  // The roll comes first and the play's circumstances then cancel it, so one roll in 5000 is only
  // the upper limit of how often this is told.
  n.RareFumbleReturn = RandomRoll(5000) == 1 ? "Y" : "N";
  if (Game.EndedOutOfBounds == "Y" || Game.TouchdownScored == "Y" || Game.FumbleResult != "N" || Game.YardsGained == 0) {
    n.RareFumbleReturn = "N";
  }
  if (n.RareFumbleReturn != "Y"sv) return;
  // Gives lineup slots 4 to 11, the same range that may blitz.
  const std::string recoverer = DefenseSlotName(RandomRoll(8) + 3);
  n.FumbleNarrationLine = static_cast<int16_t>(OpenNarrationLine("fumble!"));
  if (Game.InstantGame != "Y") CueCrowdReaction();
  OpenNarrationLine("recovered by " + recoverer);
  SetCurrentLineCode(1);
  const int r = RandomRoll(10);
  if (r == 1) OpenNarrationLine("he'll score!");
  else if (r == 2) OpenNarrationLine("return of " + Num(RandomRoll(7)));
  else OpenNarrationLine("no return");
  SetCurrentLineCode(1);
  OpenNarrationLine("wait a minute");
  SetCurrentLineCode(1);
  // Moves the play's end, set earlier by DescribeThePlay, to the line where the officials stop it.
  n.PlayEndLine = static_cast<int16_t>(OpenNarrationLine(RandomRoll(10) <= 3 ? "the whistle blew!" : "the refs didn't see it!"));
  OpenNarrationLine("no fumble!");
  SetCurrentLineCode(0);
}

}  // namespace

// Needs the cast named beforehand, as the kick line uses the kicker's name.
void NarrateTry() {
  NarrationState& n = Narration;
  n.NarrationLines.Fill(std::string());
  n.NarrationLineCount = 1;
  if (Game.TryChoice != "TRYTWO") {
    n.NarrationLines[1] = n.KickerName + " " + Phrase(179);
    n.NarrationLineCount = 2;
    return;
  }
  n.NarrationLines[1] = RandomRoll(10) <= 2 ? Phrase(97) : "they're going for two";
  if (Game.PlayCategory == 1) DescribeRunPlay();
  if (Game.PlayCategory == 2) DescribePassPlay();
  // Set after the description, which therefore still works with the earlier value. Two yards or
  // more make the try good.
  if (Game.YardsGained > 1) Game.TouchdownScored = "Y";
  if (Game.YardsGained < 2) {
    OpenNarrationLine(Phrase(101));
    // The choice is overwritten by its result, so a second call for the same try would no longer
    // recognise "TRYTWO".
    Game.TryChoice = "2NO";
  } else {
    OpenNarrationLine(Phrase(100));
    Game.TryChoice = "2YES";
  }
}

void BuildPlayNarration() {
  if (!NarrationSidesValid()) return;
  NarrationState& n = Narration;
  const int off = OffenseSideOf();

  // Must come before any passer lookup: the man taking the direct snap becomes the passer in
  // `Game` itself, and NameTheCast reads it from there.
  if (Game.DirectSnapSlot >= 1 && Game.DirectSnapSlot <= 6) {
    Game.PasserSlot = static_cast<int16_t>(OffenseLineupPlayer(Game.DirectSnapSlot));
  }
  n.PasserName = PlayerLast(off, Game.PasserSlot);

  // A spike is complete with these lines. It returns before the cast is named, so the passer's
  // name is set here from the quarterback's slot.
  if (Game.OffensePlayCall == "SPIKE"sv) {
    OpenNarrationLine();
    DescribeHurryUp();
    n.PasserName = OffenseSlotName(QuarterbackLineupSlot);
    OpenNarrationLine(n.PasserName + (RandomRoll(10) == 1 ? " spikes it" : " spikes the ball"));
    return;
  }

  AddCriticalPlayComment();
  MarkSafetyAndCornerBlitz();
  NameTheCast();
  PickLeadBlocker();
  // Positive when the offence leads, negative when it trails.
  Game.ScoreMargin = static_cast<int16_t>(Game.TeamScore[off] - Game.TeamScore[DefenseSideOf()]);
  Game.DeflectorName = RTrim(Game.DeflectorName);
  DrawPlayPhrases();

  if (Game.TryChoice == "TRYONE" || Game.TryChoice == "TRYTWO") {
    NarrateTry();
  } else {
    // The order of the two tests matters: the section is composed only where it applies, and a
    // true result means a foul stopped the play, so nothing after it is told.
    if (PreSnapSectionRuns() && ComposePreSnapSection()) return;
    DescribeThePlay();
    if (RunOrPassEndsHere()) {
      TellRunOrPassEnd();
      TellPhantomFumble();
    }
  }
  AddPlayerFormComment();
}

}  // namespace gv
