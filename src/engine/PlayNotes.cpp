/*
 * Puts words to a resolved play in three independent ways: milestone lines for the play-by-play, a
 * spoken synopsis, and one short note per side. The stored game and season lines don't hold the
 * play yet, so totals add the play's own yards, carry, catch or sack before they are compared or
 * printed; run after the play is booked, they would count it twice. Milestones roll the game's
 * dice, while the synopsis and the notes roll presentation dice. Texts are often built by
 * overwriting, so a later branch wins over an earlier one.
 */
#include "engine/PlayNotes.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/GameState.h"
#include "engine/PlayLines.h"
#include "engine/SnapHelpers.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

using namespace snap;

namespace {

constexpr int MilestoneLineLimit = 20;

// Game dice: how often and in what order RR is called shifts the rolls that follow, so conditions
// holding it can't be reordered freely. PR is for texts that must not disturb the game.
int RR(int n) { return RandomRoll(n); }
int PR(int n) { return PresentationRoll(n); }

// Callers join this straight to a word, as in "rushes," + Num(today), and leave the blank before
// the number to Str; Trimmed serves numbers that open a line or follow a blank.
std::string Num(long long n) { return Str(n); }
std::string Trimmed(long long n) { return std::to_string(n); }

bool Playoff() { return Session.GameType == "P"; }
bool Exhibition() { return Session.GameType == "E"; }
bool Touchdown() { return Game.TouchdownScored == "Y"; }

const PlayerSeasonStats& GameLine(int side, int p) { return Line(GameStatSet, side, p); }
const PlayerSeasonStats& SeasonLine(int side, int p) { return Line(ReplayStatSet, side, p); }
const PlayerExtraStats& GameExtra(int side, int p) {
  static const PlayerExtraStats none{};
  return ValidSide(side) && ValidRosterSlot(p) ? League.SlotPlayerExtraStats[GameStatSet][side][p] : none;
}

std::string LastName(int side, int p) {
  return ValidSide(side) && ValidRosterSlot(p) ? RTrim(League.PlayerLastNames[side][p]) : "";
}

// A milestone line; past the buffer's last line it is dropped.
void Say(const std::string& text) {
  if (Narration.NarrationLineCount >= NarrationLineCapacity) return;
  AddNarrationLine(text, 0);
}

// Serves counts of 2 to 7, the range its callers let through.
std::string Ordinal(int n) {
  switch (n) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return std::to_string(n) + "th";
  }
}

// True only on the play that passes the mark: 95 to 103 crosses 100, 103 to 110 does not. A loss
// can bring a total back under it, so after 103 and 98 a rise to 101 crosses it again.
bool Crossed(long long before, long long after, long long mark) { return before < mark && after >= mark; }

// ---- Milestones ----

void RunMilestones() {
  const int off = Game.OffenseSide, p = Game.BallCarrier, y = Game.YardsGained;
  const PlayerSeasonStats& g = GameLine(off, p);
  const PlayerSeasonStats& s = SeasonLine(off, p);
  const long long today = g.RushYards + y;
  // 200 is tested first so that a run passing both marks at once, say from 95 to 205, gives one
  // line.
  if (Crossed(g.RushYards, today, 200)) Say(Trimmed(today) + " yards for him today!");
  else if (Crossed(g.RushYards, today, 100)) Say(Trimmed(today) + " yards for him today");

  if (y >= 1) {
    const int c = g.RushAttempts + 1;
    // Carries 30, 35 and 40 are said without luck; the other cases need a roll of 1. The terms
    // short-circuit, so a die is rolled only when the test before it holds and no earlier term was
    // true: at carry 30 the first roll is still made, and only its failure leads on to c == 30.
    const bool said = (c > 25 && RR(4) == 1) || c == 30 || c == 35 || c == 40 || (today > 100 && c > 10 && RR(4) == 1) ||
                      (today > 150 && RR(4) == 1);
    if (said) Say(Trimmed(c) + " rushes," + Num(today) + " yards for " + Narration.BallCarrierName);
  }

  if (!Playoff() && !Exhibition()) {
    // The season total is the replay season's line plus today's line, both without this run.
    const long long before = s.RushYards + g.RushYards, after = before + y;
    if (Crossed(before, after, 2000)) Say(Trimmed(after) + " yards on the season for him!");
    else if (Crossed(before, after, 1000)) Say(Trimmed(after) + " yards on the season for him");
  }

  if (Touchdown()) {
    const int tds = s.RushTouchdowns + g.RushTouchdowns;
    // tds leaves this one out. A roll of 3 makes the bar 8, so with 8 scored before, the line
    // reads number 9; a new roll each time keeps it from starting at a fixed count.
    if (tds >= RR(5) + 5) Say("rushing TD number " + Trimmed(tds + 1) + " for him");
  }
}

void SackMilestones() {
  const int def = Game.DefenseSide, p = Game.SackerSlot;
  if (!ValidRosterSlot(p)) return;
  const std::string name = LastName(def, p);
  const int n = GameLine(def, p).Sacks + 1;
  if (n == 2 || n == 3) Say(Ordinal(n) + " sack today for " + name);
  else if (n >= 4 && n <= 7) Say(Ordinal(n) + " sack today for " + name + "!");
  if (!Playoff() && !Exhibition()) {
    const int total = SeasonLine(def, p).Sacks + GameLine(def, p).Sacks + 1;
    // A roll of 4 sets the bar at 9, so the tenth sack is the first that can be said. The second
    // roll only picks the wording, yet it is a game die too.
    if (total > RR(10) + 5) {
      if (RR(3) == 1) Say(Trimmed(total) + " sacks on the year");
      else Say("sack number" + Num(total) + " on the year");
    }
  }
}

void PassMilestones() {
  const int off = Game.OffenseSide, def = Game.DefenseSide;
  const int r = Game.BallCarrier, q = Game.PasserSlot, y = Game.YardsGained;
  const PlayerSeasonStats& rg = GameLine(off, r);
  const PlayerSeasonStats& rs = SeasonLine(off, r);
  const PlayerSeasonStats& qg = GameLine(off, q);
  const PlayerSeasonStats& qs = SeasonLine(off, q);
  const bool complete = Game.PassResult == "C";
  const bool intercepted = Game.PassResult == "I";
  const int c = qg.PassCompletions + 1, a = qg.PassAttempts + 1;
  // a includes this attempt, so a passer's first throw of the game divides by 1 and not by 0.
  const double ratio = static_cast<double>(c) / a;
  const std::string& passer = Narration.PasserName;

  if (complete) {
    const long long yards = rg.ReceivingYards + y;
    // rg.Receptions is the count before this catch: the tenth catch is said without a roll, later
    // ones on a roll of 1, and any catch that leaves him above 99 yards is said as well.
    if (yards > 99 || (rg.Receptions > 9 && RR(3) == 1) || rg.Receptions + 1 == 10)
      Say(Trimmed(rg.Receptions + 1) + " catches, " + Num(yards) + " yards for him");
    if (!Playoff()) {
      const long long before = rs.ReceivingYards + rg.ReceivingYards, after = before + y;
      if (Crossed(before, after, 2000)) Say(Trimmed(after) + " receiving yards for " + Narration.BallCarrierName + "!");
      else if (Crossed(before, after, 1000)) Say(Trimmed(after) + " receiving yards for " + Narration.BallCarrierName);
    }
    if (!Touchdown() && y > 3 && qg.PassAttempts > 10) {
      const bool said = (ratio > 0.6 && a > 40 && RR(3) == 1) || (ratio > 0.7 && RR(2) == 1) ||
                        (ratio > 0.8 && a > 15 && RR(2) == 1) || (a > 25 && y > 30 && ratio > 0.5);
      if (said) Say(passer + " is now" + Num(c) + " of" + Num(a) + " for" + Num(qg.PassYards + y) + " yards");
    }
    if (Touchdown() && !Playoff()) {
      const int passes = qs.PassTouchdowns + qg.PassTouchdowns;
      if (passes > 19) Say("TD pass number " + Trimmed(passes + 1) + " for " + passer);
      const int catches = rs.ReceivingTouchdowns + rg.ReceivingTouchdowns + 1;
      if (catches >= RR(5) + 5) Say("TD catch number " + Trimmed(catches) + " for " + Narration.BallCarrierName);
    }
  }

  if (Game.PassResult == "K") SackMilestones();

  if (Game.PassResult == "X" || intercepted) {
    const int i = qg.PassInterceptions + 1;
    // With c at 7 and a at 26 the ratio is 0.27 and the first term holds. At attempt 20 it can't
    // hold, as it needs more than 20, so there only the interception terms count.
    const bool terrible = (ratio < 0.3 && a > 20) || (ratio < 0.3 && intercepted && a > 10 && i > 1) ||
                          (ratio < 0.5 && i > 2);
    // Fixed attempt counts keep the remark from coming after every failed throw of a bad day.
    const bool sayingCount = a == 20 || a == 26 || a == 33 || a == 39 || a == 45 || a == 52 || a == 57;
    if (terrible && sayingCount) {
      Say(passer + " is having a terrible day!");
      if (i > 2) Say("he's thrown" + Num(i) + " picks today");
    }
  }

  if (intercepted) {
    const int p = Game.InterceptorSlot;
    if (ValidRosterSlot(p)) {
      const std::string name = LastName(def, p);
      const int n = GameLine(def, p).Interceptions + 1;
      if (n >= 2 && n <= 7) Say(Ordinal(n) + " pick today for " + name + "!");
      if (!Playoff()) {
        const int total = SeasonLine(def, p).Interceptions + GameLine(def, p).Interceptions + 1;
        if (total > RR(4)) Say("interception number" + Num(total) + " for " + name);
      }
    }
    if (!Playoff() && qs.PassInterceptions == 0 && qs.PassAttempts > 100) Say("the first int for " + passer + "!");
  }
}

// ---- Synopsis ----

std::string Lower(const std::string& call) { return LCase(call); }

// Works in layers: a plain carry phrase, perhaps replaced by one naming the call, perhaps again by
// one with the yardage. yardageSaid tells the caller to leave out its own yardage, and with it the
// tackler.
void SynopsisOfRun(std::string& text, bool& yardageSaid) {
  const std::string call = Game.OffensePlayCall;
  const std::string r = LastName(Game.OffenseSide, Game.BallCarrier) + " ";
  const int y = Game.YardsGained;
  const int pick = PR(10);
  if (pick <= 2) text = r + " with the carry";
  else if (pick <= 4) text = r + " the ball carrier";
  else text = r + " on the carry";
  if (PR(2) == 1) {
    if (IsOneOf(call, {"DRAW", "SWEEP", "PITCH", "BOOTLEG"})) text = r + " on the " + Lower(call);
    else if (IsOneOf(call, {"REVERSE", "DOUBLEREV", "ENDAROUND"})) text = r + " on the reverse";
    else if (call == "JETSWEEP") text = r + " on the jet sweep";
    else if (call == "QBSNEAK") text = PR(2) == 1 ? r + " with the sneak" : r + " on the sneak";
    else if (call == "DELAYDRAW") text = r + " on the draw";
  }
  if (y < 0) {
    if (PR(2) == 1) {
      text = r + " lost " + Num(std::abs(y)) + " on the play";
      yardageSaid = true;
    }
  } else if (y > 0 && !Touchdown() && Game.FumbleResult == "N") {
    if (PR(2) == 1) {
      const int way = PR(10);
      if (way <= 3) text = r + " with a gain of " + Num(y) + " on the play";
      else if (way <= 5) text = r + " with a " + Num(y) + " yard run";
      else if (way <= 7) text = Trimmed(y) + " yard gain by " + r;
      else text = Trimmed(y) + " yard run by " + r;
      yardageSaid = true;
    }
    if (PR(3) == 1 && IsOneOf(call, {"DRAW", "SWEEP", "PITCH", "QBSNEAK", "PUSH"})) {
      const char* how = call == "DRAW" ? " on the draw" : call == "SWEEP" ? " on the sweep" : call == "PITCH" ? " on the pitch"
                        : call == "QBSNEAK" ? " on the sneak" : " on the push";
      text = r + " gains " + Num(y) + how;
      yardageSaid = true;
    }
  }
}

// Leaves text empty for a result other than K, C, X or I; the caller then still appends its
// clauses.
void SynopsisOfPass(std::string& text) {
  const int off = Game.OffenseSide, def = Game.DefenseSide;
  const std::string r = LastName(off, Game.BallCarrier) + " ";
  const std::string p = LastName(off, Game.PasserSlot) + " ";
  if (Game.PassResult == "K") {
    text = Narration.PasserName + " is sacked by " + LastName(def, Game.SackerSlot) + " ";
    return;
  }
  if (!IsOneOf(Game.PassResult, {"C", "X", "I"})) return;
  const int pick = PR(10);
  if (pick <= 3) text = p + " passes to " + r;
  else if (pick == 4) text = p + " with the pass to " + r;
  else text = p + " to " + r;

  if (Game.PassResult == "I") {
    text = p + " is intercepted by " + LastName(def, Game.InterceptorSlot) + " ";
    // After a fumble on the return neither clause is added here; the caller's recovery text tells
    // how it ended.
    if (Game.FumbleResult == "N") {
      if (!Touchdown()) text += ", return of " + Num(std::abs(Game.InterceptionReturnYards));
      else text += ", returned for a touchdown";
    }
  } else if (Game.PassResult == "X") {
    text += ", incomplete";
    if (PR(2) == 1) text = p + " throws incomplete to " + r;
    const int receiver = Game.BallCarrier;
    // CoveringDefender is indexed by the receiver's roster slot, so that slot is checked first; 0
    // means there is no defender to name.
    const int cover = ValidRosterSlot(receiver) ? Game.CoveringDefender[receiver] : 0;
    // In man coverage the defender is named without a roll, otherwise only on a roll of 1; a
    // FAKEPASS never names him.
    if (ValidRosterSlot(cover) && (UCase(Trim(Game.CoverageType)) == "MAN" || PR(3) == 1) &&
        Game.OffensePlayCall != "FAKEPASS")
      text += " , " + LastName(def, cover) + " " + (PR(10) <= 2 ? " with the coverage" : " on the coverage");
  } else if (PR(2) == 1) {
    text = p + " completes the pass to " + r;
  }
}

}  // namespace

void AddMilestoneLines() {
  // The limit is tested once, before the play's own milestones: at 20 lines they are still added,
  // and only Say's buffer check can stop them.
  if (Narration.NarrationLineCount > MilestoneLineLimit) return;
  if (IsRun()) RunMilestones();
  else if (IsPass()) PassMilestones();
}

void BuildNarratorSynopsis() {
  const std::string& call = Game.OffensePlayCall;
  if (Game.NoPlayClockEvent == 1 || IsOneOf(call, {"QBKNEEL", "SPIKE", "NO-PLAY"}) ||
      IsOneOf(Game.PreSnapFoul, {"OFFPRE", "DEFPRE"}))
    return;
  std::string& synopsis = Narration.NarratorSynopsis;
  const bool defenseTimeout = Game.DefenseTimeoutWanted == "Y" || Game.PlayerNotReady == 1 ||
                              IsOneOf(Game.DefensiveCall, {"TIME-DEFENSE", "TIMEOUT-DEFENSE"});
  const bool offenseTimeout = IsOneOf(call, {"TIME-OFFENSE", "TIMEOUT-OFFENSE", "TIMEOUT"});
  // A timeout replaces the description of the play; when both sides have one, both are appended.
  if (defenseTimeout) synopsis += "timeout , " + Location(Game.DefenseSide);
  if (offenseTimeout) synopsis += "timeout , " + Location(Game.OffenseSide);
  if (defenseTimeout || offenseTimeout) return;

  std::string text;
  bool yardageSaid = false;
  if (IsRun()) SynopsisOfRun(text, yardageSaid);
  else if (IsPass()) SynopsisOfPass(text);
  else return;

  const int y = Game.YardsGained;
  const bool fumble = Game.FumbleResult != "N";
  if (!yardageSaid && !Touchdown() && Game.PassResult != "X" && Game.PassResult != "I") {
    if (y == 0) text += ", no gain";
    else if (y < 0) text += ", loss of " + Num(std::abs(y));
    else text += PR(10) <= 2 ? " , " + Num(y) + " yard gain" : ", gain of " + Num(y);
    // The tackler is left out on a fumble, and also whenever yardageSaid is set, since this sits
    // inside the yardage branch.
    if (Game.TacklerRosterSlot != 0 && Game.TacklerName.size() > 1 && !fumble) {
      const int way = PR(10);
      text += " , " + Game.TacklerName + (way <= 2 ? " with the tackle" : way == 3 ? " on the stop" : " on the tackle");
    }
  }
  if (Touchdown()) {
    if (Game.PassResult == "I") {
      // When the offence recovers a fumble after the interception and scores, the team is named by
      // the recovery text further down instead.
      if (Game.FumbleResult != "O") text += ", Touchdown " + Location(Game.DefenseSide);
    } else if (Game.FumbleResult == "D") {
      text += ", Touchdown " + Location(Game.DefenseSide);
    } else {
      text += ", Touchdown " + Location(Game.OffenseSide);
    }
  }
  if ((y > Game.YardsToGo || IsOneOf(Game.MeasurementResult, {"AUTOMATIC", "GOOD"})) && !Touchdown() && !fumble)
    text += ", first down";
  if (Game.FumbleResult == "O" || Game.FumbleResult == "D") {
    text += ", fumble recovered by " + LastName(Game.FumbleRecovererSide, Game.FumbleRecovererSlot);
    const int side = Game.FumbleResult == "O" ? Game.OffenseSide : Game.DefenseSide;
    if (Touchdown()) text += ", returned for a " + Location(side) + " touchdown";
    else if (Game.FumbleResult == "O") text += " , " + Location(side) + " maintains possession ";
    else text += " , " + Location(side) + " ball";
  }
  if (Game.SafetyScored == "Y") text += ", safety";
  synopsis += text;
}

void BuildPlayPlayerNotes() {
  // The note belongs to the play about to be numbered. Past MaxPlaysPerGame + 1 the clamp makes
  // later plays overwrite the last cell.
  const int play = std::clamp(Game.PlayCount + 1, 1, MaxPlaysPerGame + 1);
  int offPlayer = 0, defPlayer = 0;
  std::string offNote, defNote;
  const std::string& call = Game.OffensePlayCall;
  const bool cleared = Game.PlayCanceled == 1 || IsOneOf(Game.PreSnapFoul, {"OFFPRE", "DEFPRE"}) ||
                       Game.PlayerNotReady == 1 || IsOneOf(Game.DefensiveCall, {"TIMEOUT-DEFENSE", "TIME-DEFENSE"}) ||
                       IsOneOf(call, {"TIMEOUT-OFFENSE", "TIMEOUT", "NO-PLAY", "TIMEOUT-DEFENSE", "TIME-OFFENSE"});
  if (!cleared && (IsRun() || IsPass())) {
    const int off = Game.OffenseSide, def = Game.DefenseSide, y = Game.YardsGained;
    // With a fumble the score may belong to someone else, so the player's total isn't raised.
    const bool ownTouchdown = Touchdown() && Game.FumbleResult == "N";
    auto plural = [](long long n) { return std::string(n > 1 ? "s" : ""); };
    auto counted = [&](long long n, const char* word) { return Num(n) + word + plural(n); };
    auto touchdowns = [&](int before) {
      const int n = before + (ownTouchdown ? 1 : 0);
      return n > 0 ? "  " + counted(n, " Td") : std::string();
    };
    // Each call replaces the side's player and note together, so the order of the calls below is
    // their priority, lowest first.
    auto setOff = [&](int p, std::string note) { offPlayer = p; offNote = std::move(note); };
    auto setDef = [&](int p, std::string note) { defPlayer = p; defNote = std::move(note); };
    const int carrier = Game.BallCarrier, passer = Game.PasserSlot;
    const PlayerSeasonStats& cg = GameLine(off, carrier);
    const PlayerSeasonStats& pg = GameLine(off, passer);
    const GameCode& result = Game.PassResult;

    if (IsRun()) {
      // Carries and yards with this run: 12 for 58 and a gain of 7 give 13/65, followed by his
      // touchdowns if he has any.
      setOff(carrier, Num(cg.RushAttempts + 1) + "/" + Num(cg.RushYards + y) + touchdowns(cg.RushTouchdowns));
      const int hole = Game.BigHoleBlocker;
      if (ValidRosterSlot(hole)) {
        const int n = GameExtra(off, hole).BigHoles;
        // n is the count before this play. The second big hole takes the note only on a roll of 1,
        // the third and later ones without a roll, and the first never does.
        if (n > 1 || (n > 0 && PR(2) == 1)) setOff(hole, counted(n + 1, " big hole"));
      }
      const int bad = Game.BadRunBlocker;
      if (ValidRosterSlot(bad)) {
        const int n = GameExtra(off, bad).BadRuns;
        if (n > 1 || (n > 0 && PR(2) == 1)) setOff(bad, counted(n + 1, " bad run"));
      }
      if (!Touchdown() && ValidRosterSlot(Game.TacklerRosterSlot))
        setDef(Game.TacklerRosterSlot, counted(GameLine(def, Game.TacklerRosterSlot).Tackles + 1, " tackle"));
    } else {
      if (result == "C")
        setOff(carrier, Num(cg.Receptions + 1) + "/" + Num(cg.ReceivingYards + y) + touchdowns(cg.ReceivingTouchdowns));
      if (result == "X" || result == "I") {
        std::string note = Num(pg.PassCompletions) + "/" + Num(pg.PassAttempts + 1) + "/" + Num(pg.PassYards + y);
        // Touchdowns and interceptions are added only while the note is under 10 characters, so
        // long figures leave them out.
        if (note.size() < 10) note += "  " + counted(pg.PassTouchdowns, " Td");
        if (note.size() < 10) note += "  " + counted(pg.PassInterceptions + (result == "I" ? 1 : 0), " Int");
        setOff(passer, note);
      }
      // A drop takes the note from the passer to the receiver; a bad throw by a passer who already
      // had one takes it back.
      if (Game.PassDropped == "Y") setOff(carrier, counted(cg.Drops + 1, " drop"));
      if (Game.BadThrow == "Y" && result == "X" && pg.BadPasses > 0) setOff(passer, Num(pg.BadPasses + 1) + " bad passes");
      if (result == "K") setOff(passer, counted(pg.TimesSacked + 1, " sack"));
      if (result == "C" && !Touchdown() && ValidRosterSlot(Game.TacklerRosterSlot))
        setDef(Game.TacklerRosterSlot, counted(GameLine(def, Game.TacklerRosterSlot).Tackles + 1, " tackle"));
      if (result == "I" && ValidRosterSlot(Game.InterceptorSlot))
        setDef(Game.InterceptorSlot, counted(GameLine(def, Game.InterceptorSlot).Interceptions + 1, " interception"));
      if (result == "X" && ValidRosterSlot(Game.DeflectorSlot))
        setDef(Game.DeflectorSlot, counted(GameLine(def, Game.DeflectorSlot).PassesDeflected + 1, " deflection"));
      // When both a hurry and a deflection apply, the hurry replaces the deflection only on a roll
      // of 1.
      if (result == "X" && ValidRosterSlot(Game.HurrierSlot) && (Game.DeflectorSlot == 0 || PR(3) == 1)) {
        const int n = GameLine(def, Game.HurrierSlot).Hurries + 1;
        setDef(Game.HurrierSlot, Num(n) + (n > 1 ? " hurries" : " hurry"));
      }
      if (result == "K" && ValidRosterSlot(Game.SackerSlot))
        setDef(Game.SackerSlot, counted(GameLine(def, Game.SackerSlot).Sacks + 1, " sack"));
    }
    if (Game.FumbleResult != "N") offNote += "  " + Num(cg.Fumbles + 1) + "-F";
  }
  // Written on every call, so a cleared play gets player 0 and empty notes instead of what the
  // cell held before.
  Game.PlayOffenseNotePlayer[play] = offPlayer;
  Game.PlayOffenseNote[play] = offNote;
  Game.PlayDefenseNotePlayer[play] = defPlayer;
  Game.PlayDefenseNote[play] = defNote;
}

}  // namespace gv
