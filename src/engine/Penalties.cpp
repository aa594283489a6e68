/*
 * Carries out the penalty check of a play. CheckPlayPenalties clears the flags of the last check,
 * draws a likely offender for each role from both lineups, and lets Game.PreSnapFoul decide which
 * side is penalized and which chooser picks the foul. What the chooser leaves in the shared Game
 * state is then booked to the player, the tallies and the film record. The order matters, because
 * booking compares the teams' penalty counts before and after the chooser. The yardage functions
 * at the end stand apart and work from their arguments alone, giving yards against the defense as
 * positive and against the offense as negative.
 */
#include "engine/Penalties.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "session/GameScreen.h"
#include "engine/EngineHooks.h"
#include "engine/FilmRecord.h"
#include "engine/GameUi.h"
#include "engine/PenaltyWork.h"
#include "engine/PlayClock.h"
#include "engine/SnapHelpers.h"
#include "engine/formulas/SnapCalls.h"
#include "session/GameWindowState.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"

namespace gv {

using namespace snap;
using namespace penalty;

namespace penalty {

// Raises the range to at least 1, so callers may pass a count or weight total that has come out as
// 0.
int RR(int n) { return RandomRoll(std::max(1, n)); }
bool Yes(const std::string& flag) { return flag == "Y"; }
bool KickPlay() { return Game.PlayCategory >= 3; }
bool RunOrPass() { return IsRun() || IsPass(); }
// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }
bool RoughFoul(const std::string& text) {
  return StartsWith(text, "Personal Foul") || StartsWith(text, "Unnecessary Roughness") || StartsWith(text, "Roughing");
}
bool GoodFieldGoal() { return Game.PlayCategory == 4 && Trim(Game.FieldGoalResult) == "G"; }
int Option(int k) { return LeagueRules.PenaltyOptions[k]; }
bool SpecialSituation(int k) { return LeagueRules.PenaltySpecialSituations[k] != 0; }

// An invalid side or slot gives an empty name, which Flag turns into "Team" and PickCandidates
// takes as a sign that there was no tackler.
std::string LastName(int side, int p) {
  return ValidSide(side) && ValidRosterSlot(p) ? Trim(League.PlayerLastNames[side][p]) : "";
}
std::string Letter(int side, int p) {
  return ValidSide(side) && ValidRosterSlot(p) ? Trim(League.SlotPlayerIds[side][p].PenaltyLetter) : "";
}

void Flag(int player, const std::string& name) {
  Game.PenalizedPlayer = player;
  Game.PenaltyName = name.empty() ? "Team" : name;
}
void FlagTeam() { Flag(0, "Team"); }

int ManualPenaltyYards() {
  // The clamp runs before the narrowing cast, so an entry of 150 becomes 99 and a negative one 0.
  return static_cast<int>(std::clamp<long long>(RoundEven(Val(ManualEntry.PenaltyYardsText)), 0, 99));
}

// An index outside the lineup leaves the player flagged so far in place. The side decides whether
// the slot is looked up in the offensive or the defensive formation.
void FlagManualEntryPlayer(int side) {
  const int slot = ManualEntry.PenaltyPlayerIndex;
  if (slot < 1 || slot > LineupSlotCount || !ValidSide(side)) return;
  const int p = side == Game.OffenseSide ? OffensePlayerAt(side, Game.OffenseFormation, slot)
                                         : DefensePlayerAt(side, Game.DefenseFormation, slot);
  Flag(p, LastName(side, p));
}

void SetFoul(const std::string& text, int yards, bool firstDown, bool added) {
  Game.PenaltyFoulText = text;
  Game.PenaltyYards = static_cast<int16_t>(yards);
  Game.PenaltyAutoFirstDown = firstDown ? "Y" : "N";
  Game.PenaltyAddedToPlay = added ? "Y" : "N";
}

}  // namespace penalty

namespace {

// ---- Candidate players ----

bool BeforeModernRules(int side, int p) {
  // The season is stored as years since 1850: 161 is 2011 and counts as before, 162 is 2012 and
  // does not.
  return Line(RealStatSet, side, p).SeasonYearOffset + 1850 < 2012;
}

double BaseWeight(int side, int p) {
  const std::string l = Letter(side, p);
  return l == "+" ? 50 : l == "-" ? 150 : 100;
}

// Takes the first slot whose running total exceeds the roll; `extra` widens the roll's range.
int WeightedSlot(const OneBased<double, LineupSlotCount>& w, int first, int last, int fallback, int extra) {
  double total = 0;
  for (int k = first; k <= last; ++k) total += w[k];
  // With weights 100, 50 and 100, a roll of 120 takes the second slot, where the running total
  // reaches 150. A roll equal to the full total is exceeded by no slot and gives the fallback, as
  // does a range without any weight; a slot weighing 0 is never taken.
  const int roll = RR(static_cast<int>(RoundEven(total)) + extra);
  double running = 0;
  for (int k = first; k <= last; ++k) {
    running += w[k];
    if (running > roll) return k;
  }
  return fallback;
}

const PlayerRatings& Ratings(int side, int p) {
  // Static, so that the reference returned for an empty position stays valid after the call.
  static const PlayerRatings none{};
  return ValidSide(side) && ValidRosterSlot(p) ? League.SlotPlayerRatings[side][p] : none;
}

// The trimmed label in place, read for tests against literals.
CodeText OffenseLabel(int slot) {
  return {TrimView(Formations.OffenseSlotPositions[slot][std::clamp(Game.OffenseFormationTableIndex, 1, FormationTableCount)])};
}
CodeText DefenseLabel(int slot) {
  return {TrimView(Formations.DefenseSlotPositions[slot][std::clamp(Game.FormationTableIndex, 1, FormationTableCount)])};
}

// Contains rolls, so the same player may fail on one draw and qualify on a later one.
bool Qualifies(int side, int p) {
  const PlayerIdentity& id = League.SlotPlayerIds[side][p];
  if (id.TeamNumber == 0 || id.CurrentInjury != 0 || League.RestPlaysLeft[side][p] > 0 || id.Active == 99) return false;
  const CodeText off{TrimView(id.OffensePosition)}, def{TrimView(id.DefensePosition)};
  const int block = Ratings(side, p).RunBlocking;
  const bool lineman = off == "G" || off == "T" || off == "C" || off == "C-G" || off == "OL" || off == "C-T" || off == "G-T";
  // A run blocking of 4 or less always qualifies, 5 does about one time in six, and from 6 up only
  // the roll of one in a thousand is left.
  if (lineman && (block <= 4 || (RR(2) + 3 >= block && RR(3) == 1) || RR(1000) == 1)) return true;
  const bool front = def == "DE" || def == "DT" || def == "DL" || def == "LB" || def == "OLB" || def == "ILB";
  return front && RR(2) + 2 >= Ratings(side, p).OverallDefense && RR(3) == 1;
}

// On kickoffs the receiving side's offender comes from its whole roster; after 1,000 draws
// without a qualifying player, lineup slot 7 stands.
int KickoffOffender() {
  const int side = Game.OffenseSide;
  for (int draw = 0; draw < 1000; ++draw) {
    const int p = RR(RosterSize);
    if (Qualifies(side, p)) return p;
  }
  return OffenseSlotPlayer(7);
}

int PickOffensiveLineman() {
  GameState& g = Game;
  if (g.PlayCategory == 5) return KickoffOffender();
  const int side = g.OffenseSide;
  const bool offPre = g.PreSnapFoul == "OFFPRE";
  OneBased<double, LineupSlotCount> w;
  // Indexed by offensive slot: the defensive slot facing linemen 7, 8, 10 and 11. Slot 9 has no
  // fixed opponent and draws defensive slot 2 or 3.
  static const int matchup[] = {0, 0, 0, 0, 0, 0, 0, 4, 2, 0, 3, 1};
  for (int k = 1; k <= LineupSlotCount; ++k) {
    const int p = OffenseSlotPlayer(k);
    const PlayerRatings& r = Ratings(side, p);
    double x = BaseWeight(side, p);
    // Weak blockers of older seasons draw more flags: a rating of 2 adds 20, while 8 takes 10
    // away.
    if (BeforeModernRules(side, p)) x += 30 - 5 * r.RunBlocking;
    if (ValidRosterSlot(p) && Trim(League.SlotPlayerIds[side][p].OffensePosition).empty() && r.RunBlocking == 0) x += 150;
    if (RunOrPass() && k >= 7) {
      const int defSlot = k == 9 ? (RR(2) == 1 ? 2 : 3) : matchup[k];
      const PlayerRatings& d = Ratings(g.DefenseSide, DefenseSlotPlayer(defSlot));
      if (RR(5) + r.RunBlocking < d.RunDefense + d.PassRush) x += 10;
    }
    if (k == 7 || k == 11) x *= offPre ? 1.21 : 1.1;
    if (k == 9) x *= offPre ? 0.42 : 0.7;
    if (k <= 6) {
      // Of the first six slots only a tight end on a running play keeps his weight; the rest
      // cannot be drawn here.
      if (!(OffenseLabel(k) == "TE" && IsRun())) x = 0;
    } else {
      x = std::max(x + 10, 1.0);
    }
    const PlayerSeasonStats& replay = Line(ReplayStatSet, side, p);
    // Evens out penalties over the replay: more than 1.2 a game halves the weight, and a player
    // still without one after six to ten games gains half again.
    if (replay.Games > 2) {
      const int pens = ValidRosterSlot(p) ? League.SlotPlayerExtraStats[ReplayStatSet][side][p].Penalties : 0;
      if (static_cast<double>(pens) / replay.Games > 1.2) x /= 2;
      if (replay.Games >= RR(5) + 5 && pens == 0) x *= 1.5;
    }
    w[k] = x;
  }
  int slot = WeightedSlot(w, 1, LineupSlotCount, 7, 0);
  if (KickPlay() && slot == 9) slot = 7;
  return OffenseSlotPlayer(slot);
}

// With neutral letters a receiver weighs 151, a tight end 121 and a back 51. The added 1 keeps
// each of the five slots possible.
int PickSkillPlayer() {
  const int side = Game.OffenseSide;
  OneBased<double, LineupSlotCount> w;
  for (int k = 1; k <= 5; ++k) {
    double x = BaseWeight(side, OffenseSlotPlayer(k));
    const CodeText label = OffenseLabel(k);
    if (label == "RB") x *= 0.5;
    if (label == "TE") x *= 1.2;
    if (label == "WR") x *= 1.5;
    w[k] = x + 1;
  }
  return OffenseSlotPlayer(WeightedSlot(w, 1, 5, 5, 0));
}

struct DefenseShape {
  int formation, linemen, linebackers;
};

void PickDefenders() {
  GameState& g = Game;
  const int side = g.DefenseSide;
  DefenseShape shape{g.DefenseFormation, DefenseLinemen(), 0};
  const int f = std::clamp(g.DefenseFormation, 0, FormationTableCount);
  shape.linebackers = Formations.DefenseFormationLinebackers[f];
  if (g.PlayCategory == 3) {
    // On this play category the defenders come from a formation drawn at random. Slots run
    // linemen, linebackers, backs, so with 4 linemen and 3 linebackers the linebacker is drawn
    // from slots 5 to 7 and the back from 8 on.
    const int rf = RR(15);
    const int lm = Formations.DefenseFormationLinemen[rf], lb = Formations.DefenseFormationLinebackers[rf];
    const int backs = Formations.DefenseFormationBacks[rf];
    g.PickedDefensiveLineman = DefensePlayerAt(side, rf, RR(lm));
    g.PickedLinebacker = DefensePlayerAt(side, rf, lm + RR(lb));
    g.PickedDefensiveBack = DefensePlayerAt(side, rf, lm + lb + RR(backs));
    return;
  }
  OneBased<double, LineupSlotCount> w;
  // The clamps keep 0 <= lm <= lbEnd <= LineupSlotCount, so the three groups follow each other
  // without overlap and no slot falls outside the weights.
  const int lm = std::clamp(shape.linemen, 0, LineupSlotCount);
  const int lbEnd = std::clamp(lm + shape.linebackers, lm, LineupSlotCount);
  for (int k = 1; k <= lm; ++k) {
    const int p = DefenseSlotPlayer(k);
    const PlayerRatings& r = Ratings(side, p);
    double x = BaseWeight(side, p);
    // An overall defense of 4 with a pass rush of 3 adds 60 - 40 + 15 = 35.
    if (BeforeModernRules(side, p)) x += 60 - 10 * r.OverallDefense + 10 * (r.PassRush - 1.5);
    w[k] = x;
  }
  g.PickedDefensiveLineman = DefenseSlotPlayer(lm >= 1 ? WeightedSlot(w, 1, lm, 11, 1) : 11);
  for (int k = lm + 1; k <= lbEnd; ++k) {
    const int p = DefenseSlotPlayer(k);
    double x = BaseWeight(side, p);
    // For this foul only blitzing linebackers carry weight, more for a better pass rush. If none
    // blitzes, the range is empty and the last linebacker slot is taken as the fallback.
    if (g.PreSnapFoul == "OFFPRE") x = ValidRosterSlot(p) && g.BlitzFlags[p] == 1 ? x + 10 * Ratings(side, p).PassRush : 0;
    w[k] = x;
  }
  g.PickedLinebacker = DefenseSlotPlayer(lbEnd > lm ? WeightedSlot(w, lm + 1, lbEnd, lbEnd, 1) : std::max(lbEnd, 1));
  for (int k = lbEnd + 1; k <= LineupSlotCount; ++k) {
    const int p = DefenseSlotPlayer(k);
    double x = BaseWeight(side, p);
    if (BeforeModernRules(side, p)) x += 60 - 10 * Ratings(side, p).OverallDefense;
    if (DefenseLabel(k) == "CB") x *= 3;
    w[k] = x;
  }
  g.PickedDefensiveBack = DefenseSlotPlayer(lbEnd < LineupSlotCount ? WeightedSlot(w, lbEnd + 1, LineupSlotCount, 11, 0) : 11);
}

bool Blitzes(int p) { return ValidRosterSlot(p) && Game.BlitzFlags[p] == 1; }

// A cover man who blitzes is not with his receiver, so slot 11 stands in, or slot 10 if 11 blitzes
// too and 10 does not. Without a valid defender it falls back on the picked linebacker, so
// PickDefenders must have run.
int CoverMan() {
  GameState& g = Game;
  int cover = ValidRosterSlot(g.BallCarrier) ? g.CoveringDefender[g.BallCarrier] : 0;
  if (cover != 0 && Blitzes(cover)) {
    cover = DefenseSlotPlayer(11);
    if (Blitzes(cover) && !Blitzes(DefenseSlotPlayer(10))) cover = DefenseSlotPlayer(10);
  }
  return ValidRosterSlot(cover) ? cover : g.PickedLinebacker;
}

void PickCandidates() {
  GameState& g = Game;
  const int off = g.OffenseSide, def = g.DefenseSide;
  g.PickedOffensiveLineman = PickOffensiveLineman();
  g.PickedSkillPlayer = PickSkillPlayer();
  PickDefenders();
  g.PickedCoverDefender = CoverMan();
  // The later test wins: slot 6 is the default, a direct snap names its own slot, and backfield
  // set 17 puts slot 1 ahead of both.
  int qbSlot = 6;
  if (g.DirectSnapSlot > 0 && g.DirectSnapSlot <= LineupSlotCount) qbSlot = g.DirectSnapSlot;
  if (g.BackfieldSet == 17) qbSlot = 1;
  g.PickedQuarterback = OffenseSlotPlayer(qbSlot);
  g.PickedOffensiveLinemanName = LastName(off, g.PickedOffensiveLineman);
  g.PickedSkillPlayerName = LastName(off, g.PickedSkillPlayer);
  g.PickedDefensiveLinemanName = LastName(def, g.PickedDefensiveLineman);
  g.PickedLinebackerName = LastName(def, g.PickedLinebacker);
  g.PickedDefensiveBackName = LastName(def, g.PickedDefensiveBack);
  g.CoverDefenderName = LastName(def, g.PickedCoverDefender);
  g.QuarterbackName = LastName(off, g.PickedQuarterback);
  g.EndingTacklerName = LastName(def, g.TacklerRosterSlot);
  // Without a recorded tackler the gain suggests one: a lineman on a short play, a back beyond 9
  // yards, a linebacker between.
  if (g.EndingTacklerName.empty()) {
    if (g.YardsGained < RR(5)) g.EndingTacklerName = g.PickedDefensiveLinemanName;
    else if (g.YardsGained > 9) g.EndingTacklerName = g.PickedDefensiveBackName;
    else g.EndingTacklerName = g.PickedLinebackerName;
  }
  // Blanks the names only after they have all been filled; the picked slots keep their players.
  if (Yes(g.OffsettingPenalties)) {
    for (std::string* n : {&g.PickedOffensiveLinemanName, &g.PickedSkillPlayerName, &g.PickedDefensiveLinemanName,
                           &g.PickedLinebackerName, &g.PickedDefensiveBackName, &g.CoverDefenderName, &g.QuarterbackName,
                           &g.EndingTacklerName})
      n->clear();
  }
  g.PenaltyName = "Team";
  if (g.PlayCategory == 6) {
    g.TryKickDefender = DefensePlayerAt(def, 1, RR(7));
    g.TryKickDefenderName = LastName(def, g.TryKickDefender);
  }
}

// ---- Booking after the chooser ----

// The flagged player's foul counts only when his team was charged with it on this check, so
// a team's penalties are always its players' fouls and the fouls charged to the team alone
// (tack-on yards or a foul carried to the kickoff from an earlier play do not book a
// declined one).
void BookFlaggedPlayer(bool teamCharged) {
  GameState& g = Game;
  const bool counted =
      teamCharged && (g.TackOnPenaltyYards != 0 || g.PenaltyCarriedToKickoff == 1 || Yes(g.PenaltyEnforced));
  const int side = g.PenalizedSide, p = g.PenalizedPlayer;
  if (!counted || !ValidSide(side) || !ValidRosterSlot(p)) return;
  for (int set : {ReplayStatSet, GameStatSet}) {
    PlayerExtraStats& x = League.SlotPlayerExtraStats[set][side][p];
    x.Penalties = static_cast<uint8_t>(x.Penalties + 1);
    // Yards against the offense are negative, so the size is added and a player's total never
    // shrinks.
    x.PenaltyYards = static_cast<int16_t>(x.PenaltyYards + std::abs(g.PenaltyYards));
  }
  // Set, not counted up, so a second foul in the same game still leaves one game played.
  League.SlotPlayerStats[GameStatSet][side][p].Games = 1;
}

void BookTallies() {
  GameState& g = Game;
  if (!Yes(g.PenaltyEnforced)) return;
  if (RunOrPass()) {
    // The side that decides on the penalty is the one that was fouled, so a decision by the
    // offense is a foul by the defense.
    if (g.PenaltyDecisionSide == g.OffenseSide) g.DefensePenaltyTally += 1;
    else g.OffensePenaltyTally += 1;
  }
  const std::string& kind = g.PenaltyKindText;
  if (kind == "Personal Foul-Defense") g.StatCheckPersonalFoulCount += 1;
  if (kind == "Holding-Offense" || kind == "Holding-Receiving Team") g.StatCheckHoldingCount += 1;
  if (kind == "False Start-Offense") g.StatCheckFalseStartCount += 1;
  if (KickPlay()) g.SpecialTeamsPenaltyTally += 1;
}

void AddFilmLine() {
  GameState& g = Game;
  if (!Yes(g.PenaltyEnforced)) return;
  FilmPlayRecord* film = CurrentFilmRecord();
  if (!film) return;
  // Capped at the record's size, so on a full record the penalty overwrites the last line.
  const int line = std::min(Narration.NarrationLineCount + 1, FilmLineCount);
  const int yards = std::abs(g.PenaltyYards);
  film->Lines[std::max(line, 1)] = g.PenaltyFoulText + (yards != 0 ? Str(static_cast<long long>(yards)) : "");
  film->LineCount = static_cast<uint8_t>(std::max(line, 1));
  // Quarter and scores are kept in single bytes; the clamp stores a score of 300 as 255 instead of
  // letting it wrap round.
  film->Quarter = static_cast<uint8_t>(std::clamp(g.GameQuarter, 0, 255));
  film->Scores[1] = static_cast<uint8_t>(std::clamp(Score(1), 0, 255));
  film->Scores[2] = static_cast<uint8_t>(std::clamp(Score(2), 0, 255));
}

void ResetForCheck() {
  GameState& g = Game;
  g.PlayDecisionCode.clear();
  for (GameCode* f : {&g.NoHuddleOn, &g.PenaltyLossOfDown, &g.PenaltyAutoFirstDown, &g.PenaltyAddedToPlay,
                         &g.PenaltyAutoAccepted, &g.PenaltyAutoDeclined, &g.PenaltyEnforced})
    *f = "N";
  g.EndZoneHoldingSafety = 0;
  g.TackOnPenaltyYards = 0;
  g.PenaltyFoulText.clear();
  g.PenalizedPlayer = 0;
  g.OffenseTempo = 0;
  // Yards entered by hand must survive the reset, so only the kind is cleared then; otherwise 10
  // yards is the starting value.
  if (ManualEntryOn()) {
    g.PenaltyKindCode.clear();
  } else {
    g.PenaltyYards = 10;
  }
}

}  // namespace

void ResetPenaltyFlags() {
  GameState& g = Game;
  for (GameCode* f : {&g.PenaltyAutoDeclined, &g.PenaltyEnforced, &g.PenaltyAddedToPlay, &g.PenaltyLossOfDown,
                         &g.PenaltyAutoFirstDown, &g.PenaltyAutoAccepted})
    *f = "N";
  g.PlayStands = "Y";
}

void ShowRefereeWindow() {
  GameState& g = Game;
  if (ManualEntryOn()) return;
  const bool human = RTrim(Session.CoachType[1]) == "H" || RTrim(Session.CoachType[2]) == "H";
  // With no human coach an instant game does not wait for an answer, and the decision code stays
  // as it was.
  if (Instant() && !human) return;
  const RefereeButton button = CurrentGameUi().ShowRefereeWindow();
  // An automatic ruling outranks the button: accepting a penalty that is automatically declined
  // still gives "D", and refusing one that is automatically accepted gives "A".
  if (button == RefereeButton::Accept) g.PlayDecisionCode = Yes(g.PenaltyAutoDeclined) ? "D" : "A";
  else g.PlayDecisionCode = Yes(g.PenaltyAutoAccepted) ? "A" : "D";
}

void CheckPlayPenalties() {
  GameState& g = Game;
  // Taken before the chooser runs; a higher sum afterwards shows that a team was charged during
  // this check.
  const int32_t chargedBefore = g.TeamPenalties[1] + g.TeamPenalties[2];
  ResetForCheck();
  PickCandidates();
  const std::string code = g.PreSnapFoul;
  g.PenaltyKindText = code;
  const int off = g.OffenseSide, def = g.DefenseSide;
  const auto sides = [&](int decides, int penalized) {
    g.PenaltyDecisionSide = decides;
    g.PenalizedSide = penalized;
  };
  if (SameCode(code, "OFF")) {
    sides(def, off);
    ChooseOffensiveFoul();
  } else if (SameCode(code, "DEFPRE")) {
    sides(off, def);
    ChooseDefensePreSnapFoul();
  } else if (SameCode(code, "OFFPRE")) {
    sides(def, off);
    ChooseOffensePreSnapFoul();
  } else if (SameCode(code, "KICKOB")) {
    sides(off, def);
    ApplyKickOutOfBounds();
  } else if (SameCode(code, "CLIP")) {
    // The returning team is the defense on category 3 and the offense on the other kicks, so the
    // two roles swap.
    if (g.PlayCategory == 3) sides(off, def);
    else sides(def, off);
    ChooseReturnTeamFoul();
  } else {
    // Any other code, an empty one included, is treated as a foul by the defense during the play.
    sides(off, def);
    ChooseDefensiveFoul();
  }
  g.OffenseTempo = 0;
  // Has to come before the booking below, which skips a penalty that is not enforced.
  if (ManualEntryOn()) g.PenaltyEnforced = "Y";
  if (Yes(g.PenaltyEnforced)) g.TouchdownScored = "N";
  BookFlaggedPlayer(g.TeamPenalties[1] + g.TeamPenalties[2] > chargedBefore);
  BookTallies();
  CurrentGameScreen().RefreshGameScreen();
  AddFilmLine();
}

int DefensiveFoulYards(int yards, int toGoal) {
  const int d = toGoal;
  // Close to the goal half the distance is walked off, rounded to the nearest yard with halves
  // going up: 15 yards from the 25 become 13.
  if ((yards == 15 && d < 30) || (yards == 10 && d < 20) || (yards == 5 && d < 10)) yards = static_cast<int>(Int(d / 2.0 + 0.5));
  // Half the distance never carries the ball past the 1.
  if (yards >= d) yards = std::max(d - 1, 0);
  return yards;
}

int AddedDefensiveFoulYards(int yards, int toGoal, int gained) {
  // Measured from where the play ended, but a loss does not move the spot: 40 to go and a gain of
  // 15 leave 25, so 15 yards become 13.
  const int d = gained > 0 ? toGoal - gained : toGoal;
  if ((yards == 15 && d < 30) || (yards == 10 && d < 20) || (yards == 5 && d < 10)) yards = static_cast<int>(Int(d / 2.0 + 0.5));
  // Yards that would reach the goal are dropped altogether, not shortened.
  if (d - yards < 1) yards = 0;
  return yards;
}

int OffensiveFoulYards(int yards, int toGoal) {
  yards = std::abs(yards);
  // Yards back to the offense's own goal line. With 80 to go there are 20, so a 15 yard foul costs
  // 10; with 99 to go nothing is taken.
  const int room = 100 - toGoal;
  if (toGoal > 98) return 0;
  if ((yards == 15 && toGoal > 70) || (yards == 10 && toGoal > 80) || (yards == 5 && toGoal > 90) || yards >= room)
    return -static_cast<int>(Int(room / 2.0 + 0.5));
  return -yards;
}

}  // namespace gv
