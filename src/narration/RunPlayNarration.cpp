// The first half of a run's narration: the names it uses, the run-start event line, the
// option roll-out, the hand-off line and the run-type line of every call; and the missed
// tackle, which the run body and the run after a catch both tell.
#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "narration/RunNarration.h"
#include "platform/CodeChoices.h"
#include "platform/Dice.h"
#include "platform/Texts.h"

namespace gv {

using namespace std::string_view_literals;

// The run itself (lead blocker to yard-line walk); false when the run ends there, without
// the tackle narration.
bool DescribeRunBody();

namespace {

constexpr int SingleWingSet = 17;      // backfield set in which the slot-1 back takes the snap
// Measured in characters: a hand-off or pitch line of 33 stands, one of 34 gives way to a shorter
// wording.
constexpr std::size_t LongestHandOffLine = 33;
constexpr std::size_t LongestPuntFormationLine = 30;
constexpr int MissedTackleDrawLimit = 50;

// Copies the line just told into event entry 2, over whatever the entry held. A step that rewrites
// the line afterwards leaves the entry with the earlier wording unless it marks again.
void Mark() { Narration.EventNarrationLines[2].assign(CurrentLineView()); }
// Opens a new line. With no text it opens an empty one, which the next Replace fills.
void Append(std::string_view text = {}) { OpenNarrationLine(text); }
void Replace(std::string_view text) { RewriteNarrationLine(text); }
// Takes back the newest line by lowering the count, so the line before it becomes the one Replace
// rewrites. With no lines told it does nothing.
void Withdraw() {
  if (Narration.NarrationLineCount > 0) --Narration.NarrationLineCount;
}

// The call is compared with codes only: as a view, a code of another length is told apart
// without reading a byte.
std::string_view Call() { return Game.OffensePlayCall; }
bool ShotgunOrPistol() { return Game.ShotgunFormation == "Y" || Game.PistolFormation == 1; }
// A direct snap slot of 0 or less means an ordinary snap to the quarterback's slot.
int SnapTakerSlot() { return Game.DirectSnapSlot > 0 ? Game.DirectSnapSlot : QuarterbackLineupSlot; }
std::string OffenseSlotName(int slot) { return PlayerLast(OffenseSideOf(), OffenseLineupPlayer(slot)); }

// ---- Wording tables (roll band to pattern) ----

constexpr WordingBand kHandOffForms[] = {
    {1, 1, "{Q} gives to {R}"},    {2, 2, "{Q} hands to {R}"}, {3, 3, "{R} with the hand off"},
    {4, 4, "the hand off to {R}"}, {5, 6, "{Q} {P42} {R}"},    {7, 8, "{P43} {R}"},
    {9, 10, "{R} {P44}"},
};
// Second try for a hand-off line that came out too long. It leaves out the {P42} form of the first
// table.
constexpr WordingBand kSecondHandOffForms[] = {
    {1, 1, "{Q} gives to {R}"}, {2, 3, "{Q} hands to {R}"}, {4, 4, "{R} with the hand off"},
    {5, 6, "the hand off to {R}"}, {7, 8, "{P43} {R}"},     {9, 10, "{R} {P44}"},
};
constexpr WordingBand kCounterHandOff[] = {{1, 3, "counter give to {C}"}, {4, 10, "counter hand off to {C}"}};
constexpr WordingBand kQuarterbackKeeps[] = {{1, 4, "{Q} running"}, {5, 8, "{Q} tucks it under"}, {9, 10, "{Q} on the run"}};
constexpr WordingBand kOptionGive[] = {{1, 1, "gives to {C}"}, {2, 2, "hands to {C}"}, {3, 10, "hand off to {C}"}};
constexpr WordingBand kKeepsIt[] = {{1, 3, "but {C} will keep it"}, {4, 10, "but {C} pulled it back"}};
constexpr WordingBand kRunStart[] = {{1, 3, "{C} with the ball"}, {4, 10, "hand off to {C}"}};

constexpr WordingBand kDive[] = {{1, 1, "quick hitter"}, {2, 2, "dive play"}, {3, 10, "{P164}"}};
// The HandOff tables name the carrier because their text takes the place of the hand-off line. The
// plain tables leave him out, as that line has just named him.
constexpr WordingBand kDiveHandOff[] = {{1, 1, "{C} on the dive play"}, {2, 2, "dive play with {C}"},
                                        {3, 3, "dive with {C}"}, {4, 10, "{C} on the dive play"}};
constexpr WordingBand kTrap[] = {{1, 1, "trap {D}"}, {2, 10, "{P165} {D}"}};
constexpr WordingBand kTrapHandOff[] = {{1, 1, "{C} on the trap {D}"}, {2, 2, "{C} on the trap to the {D}"},
                                        {3, 3, "trap to the {D} with {C}"}, {4, 4, "{C} on the trap {D}"},
                                        {5, 10, "trap {D} with {C}"}};
constexpr WordingBand kOffTackle[] = {{1, 3, "{D} off tackle"}, {4, 6, "off tackle behind {L}"}, {7, 10, "off tackle {D}"}};
constexpr WordingBand kOffTackleHandOff[] = {
    {1, 1, "{C} off tackle {D}"},           {2, 2, "{C} off tackle to the {D}"}, {3, 3, "off tackle to the {D} with {C}"},
    {4, 4, "{C} {D} off tackle "},          {5, 10, "off tackle {D} with {C}"},
};
constexpr WordingBand kSweep[] = {{1, 3, "sweep {D}"}, {4, 5, "sweeps {D}"}, {6, 6, "sweeps to the {D}"}, {7, 10, "{P166} {D}"}};
constexpr WordingBand kSweepHandOff[] = {
    {1, 3, "{C} sweeps {D}"},           {4, 4, "{C} sweeps to the {D}"}, {5, 5, "sweep to the {D} with {C}"},
    {6, 6, "{C} on the sweep {D}"},     {7, 7, "they sweep {D} with {C}"}, {8, 10, "sweep {D} with {C}"},
};
constexpr WordingBand kOptionSweep[] = {{1, 3, "sweep {D}"}, {4, 5, "sweeps {D}"}, {6, 10, "sweeps to the {D}"}};
// Each text ends in a blank, since the direction word is joined on straight after it: "sweeps to
// the " and "left".
constexpr WordingBand kSweepWord[] = {{1, 2, "sweep "}, {3, 3, "sweeps to the "}, {4, 8, "sweeps "}, {9, 10, "sweeps to the "}};
constexpr WordingBand kFakeReverse[] = {{1, 3, "fake reverse to "}, {4, 5, "fakes a hand off to "}, {6, 10, "fakes a reverse to "}};
constexpr WordingBand kTripleOptionPitch[] = {{1, 2, "running the option"}, {3, 4, "on the option"}, {5, 10, "option play"}};
constexpr WordingBand kOptionPitch[] = {{1, 2, "running the option"}, {3, 10, "option play"}};
// Rolls 3 and 4 have no band here: TellPitch catches them first and draws from kSecondPitch
// instead.
constexpr WordingBand kPitch[] = {{1, 1, "pitch {D} to {C}"}, {2, 2, "{Q} pitches {D} to {C}"}, {5, 10, "{Q} {CW}pitches {D} to {C}"}};
constexpr WordingBand kSecondPitch[] = {{1, 2, "{Q} pitches to {C}"}, {3, 4, "{C} with the pitch from {Q}"}, {5, 10, "pitch to {C}"}};
constexpr WordingBand kPitchRunning[] = {{1, 3, "he's running {D}"}, {4, 10, "running {D}"}};
constexpr WordingBand kQuick[] = {{1, 3, "quick toss to {C}"}, {4, 5, "pitch to {C}"}, {6, 10, "quick pitch to {C}"}};
constexpr WordingBand kPassRushOrTime[] = {{1, 3, "{P27}"}, {4, 10, "{P28}"}};
// Rolls 4 and 5 are left out because TellDraw tells those as an ordinary hand-off followed by a
// draw line.
constexpr WordingBand kDraw[] = {{1, 3, "{C} on the draw"}, {6, 10, "{CW}draw to {C}"}};
constexpr WordingBand kDrawWord[] = {{1, 5, "draw"}, {6, 10, "draw play"}};
constexpr WordingBand kQuarterbackDraw[] = {{1, 3, "{Q} on the draw"}, {4, 10, "quarterback draw"}};
constexpr WordingBand kReverseGive[] = {{1, 2, "hand off to {F}"}, {3, 4, "{Q} gives to {F}"}, {5, 10, "{Q} {P167} {F}"}};
constexpr WordingBand kReverse[] = {{1, 2, "reverse to {C}!"}, {3, 4, "{C} on the reverse!"}, {5, 10, "reverse to {C}!"}};
constexpr WordingBand kEndAround[] = {{1, 2, "{Q} gives to {C}!"}, {3, 4, "it's {C} on the end around"}, {5, 10, "end around to {C}"}};
constexpr WordingBand kJetSweep[] = {{1, 2, "{Q} gives to {C}!"}, {3, 4, "it's {C} on the jet sweep"}, {5, 10, "jet sweep with {C}"}};
constexpr WordingBand kOverTop[] = {{1, 2, "{Q} gives to {C}"}, {3, 4, "{C} with the hand off"}, {5, 10, "quick hand off to {C}"}};
constexpr WordingBand kPush[] = {{1, 3, "{C} pushes forward"}, {4, 5, "{C} up the middle"}, {6, 10, "{C} on the push"}};
constexpr WordingBand kSneak[] = {{1, 3, "{Q} will take it himself"}, {4, 5, "{Q} up the middle"}, {6, 10, "{Q} on the sneak"}};
constexpr WordingBand kFakeFieldGoalRun[] = {{1, 3, "{C} is running"}, {4, 10, "{C} is running with it!"}};
// Each text begins with a blank, as it is joined directly to a name.
constexpr WordingBand kHasIt[] = {{1, 2, " has got it"}, {3, 3, " came up with it"}, {4, 10, " has it"}};
// Starts at 4: on rolls 1 to 3 TellHandOff tells three fixed lines and doesn't look here.
constexpr WordingBand kBusted[] = {{4, 5, "mix up in the backfield"}, {6, 10, "busted play!"}};
constexpr WordingBand kScramblePitch[] = {{1, 1, "he handed it to {C}!"}, {2, 2, "he gave it to {C}!"}, {3, 10, "he pitched it to {C}!"}};
constexpr WordingBand kNeverRan[] = {{1, 1, "good luck!"}, {2, 2, "oh my goodness!"}, {3, 10, "are you kidding me?"}};
// Mostly pronoun wordings, for when the line before has already named the passer. kScrambleNamed
// is the counterpart that names him on every roll.
constexpr WordingBand kScrambleHe[] = {
    {1, 2, "{P50}"},         {3, 3, "he's running"}, {4, 4, "he's running with it"}, {5, 5, "he'll have to run"},
    {6, 6, "he tucks it under"}, {7, 8, "he'll run"}, {9, 10, "{W} is off and running"},
};
constexpr WordingBand kScrambleNamed[] = {
    {1, 1, "{W} is running"},   {2, 2, "{W} is running with it"}, {3, 3, "{W} will have to run"},
    {4, 4, "{W} tucks it under"}, {5, 7, "{W} will run"},        {8, 10, "{W} is off and running"},
};
constexpr WordingBand kKneelLate[] = {{1, 3, "{Q} will go to a knee"}, {4, 6, "{Q} takes a knee"}, {7, 10, "{Q} will take a knee"}};
constexpr WordingBand kWrapUp[] = {{1, 2, "that should do it"}, {3, 10, "that should wrap things up"}};
// The split at 7 is tied to TellRunType, which adds the "back of the end zone" line on rolls up to
// 7. Move both together.
constexpr WordingBand kTakeSafety[] = {{1, 7, "{Q} fades back to pass"}, {8, 10, "{Q} is heading for the end zone!"}};
constexpr WordingBand kSnapper[] = {{1, 3, "{S} with the snap"}, {4, 10, "the snap from {S}"}};
constexpr WordingBand kPuntSnap[] = {{1, 3, "low snap!"}, {4, 6, "bad snap!"}, {7, 10, "high snap!"}};
constexpr WordingBand kPunterRuns[] = {{1, 2, "he has to run!"}, {3, 4, "he's on the run!"}, {5, 10, "he's running with it!"}};
constexpr WordingBand kBadSnap[] = {{1, 2, "bad snap!"}, {3, 10, "{Q} can't handle the snap!"}};
constexpr WordingBand kMissedTackle[] = {
    {1, 1, "shook off {A}"}, {2, 2, "{A} can't hang on to him"}, {3, 3, "{A} missed him"},
    {4, 4, "{A} can't pull him down"}, {5, 10, "{A} missed a tackle"},
};
constexpr WordingBand kGotAway[] = {{1, 3, "he can't bring him down"}, {4, 4, "{C} shook him off"}, {5, 10, "{C} got away"}};

// ---- Names ----

void PrepareRunNames() {
  // The names and run words set here feed the pattern pieces, so this has to run before anything
  // is worded.
  NarrationState& n = Narration;
  const int off = OffenseSideOf();
  int qbSlot = QuarterbackLineupSlot;
  // The single wing is tested last and so wins over a direct snap slot.
  if (Game.DirectSnapSlot > 0) qbSlot = Game.DirectSnapSlot;
  if (Game.BackfieldSet == SingleWingSet) qbSlot = 1;
  n.QuarterbackName = OffenseSlotName(qbSlot);
  // The carrier number indexes the roster tables, so a number outside 1 to RosterSize gives an
  // empty name and, below, an empty position.
  n.BallCarrierName = RTrim(Game.BallCarrier >= 1 && Game.BallCarrier <= RosterSize
                                ? League.PlayerLastNames[off][Game.BallCarrier]
                                : std::string());
  std::string position;
  if (Game.BallCarrier >= 1 && Game.BallCarrier <= RosterSize) {
    position = Trim(League.SlotPlayerIds[off][Game.BallCarrier].OffensePosition);
  }
  // In the single wing the roles swap: the slot-1 back counts as "QB" and the man in the
  // quarterback's slot as "RB". TellDraw, the reverse and the end around choose their wording by
  // this position.
  if (Game.BackfieldSet == SingleWingSet) {
    if (Game.BallCarrier == OffenseLineupPlayer(1)) position = "QB";
    if (Game.BallCarrier == OffenseLineupPlayer(QuarterbackLineupSlot)) position = "RB";
  }
  n.PlayerOffensePosition = position;
  Run.Direction = Game.RunDirection == "L" ? "left" : "right";
  Run.CounterWord = Game.RunCounter == "Y" ? "counter " : "";
  Run.SecondSlotName = OffenseSlotName(2);
}

// ---- Steps 1 to 3 ----

void SetRunStartEntry() {
  // Gives the event entry a first text without telling a line. Later steps overwrite it through
  // Mark; a call that never marks, such as DOUBLEREV, keeps this one.
  std::string& entry = Narration.EventNarrationLines[2];
  entry.clear();
  if (Call() == "TAKESAFETY") entry = Say("{Q} will take a safety");
  else if (Call() == "SCRAMBLE") entry = Say("{Q} will run");
  else if (Call() == "PITCH") entry = Say("pitch to {C}");
  else if (CodeIsAnyOf(Call(), "QBSNEAK", "PUSH")) entry.clear();
  else if (Game.BallCarrierSlot == QuarterbackLineupSlot) entry = Say("{Q} running");
  else entry = SayRolled(kRunStart, 10);
}

// The phrase may end in a direction that contradicts the run. A line ending in "left" on a run
// with direction "R" becomes "he rolls right"; a line that ends in neither word stays as drawn.
void TellOptionRollOut() {
  if (Game.RunPassOptionCall != 1) return;
  Append(SayView("{C} {P68}"));
  const std::string_view line = CurrentLineView();
  if (EndsWith(line, "left") && Game.RunDirection == "R") Replace("he rolls right");
  else if (EndsWith(line, "right") && Game.RunDirection == "L") Replace("he rolls left");
}

// Tells the hand-off to a carrier who did not take the snap, in up to three passes over the same
// line: option wording, length limit, counter wording.
void TellStandardHandOff() {
  Append(SayRolledView(kHandOffForms, 10, {{"R", Narration.BallCarrierName}}));
  Mark();
  // On half of the option plays the drawn line is turned into the quarterback keeping the ball,
  // and the give to the carrier follows as a line of its own.
  if (Game.OptionPlay == 1 && RandomRoll(2) == 1) {
    Replace(SayRolledView(kQuarterbackKeeps, 10));
    Append(SayRolledView(kOptionGive, 10));
    Mark();
  }
  // A line over the limit is drawn again from the second table; if that is also too long, the
  // fixed short form ends the search, so there are at most two draws.
  if (CurrentLineView().size() > LongestHandOffLine) {
    Replace(SayRolledView(kSecondHandOffForms, 10, {{"R", Narration.BallCarrierName}}));
    Mark();
    if (CurrentLineView().size() > LongestHandOffLine) Replace(SayView("the hand off to {C}"));
  }
  // Comes last so that a counter overrides whichever wording was reached above.
  if (Game.RunCounter == "Y") Replace(SayRolledView(kCounterHandOff, 10));
}

// Handles the calls whose exchange is told apart from the run type. Other calls, PITCH and DRAW
// among them, pass through without a line, and TellRunType tells their exchange itself.
void TellHandOff() {
  if (CodeIsAnyOf(Call(), "DIVE", "OFFTACKLE", "SWEEP", "TRAP", "WRONGWAY", "STRETCH", "FAKEREVERSE")) {
    if (Game.TripleOptionCall == 1 && Call() == "SWEEP") {
      Append(SayView("{Q} fakes to {B2}"));
    }
    // The man who took the snap still has the ball, so there is no hand-off to tell, only a keep
    // or, on an option, a fake.
    if (Game.BallCarrierSlot == SnapTakerSlot()) {
      Append(SayRolledView(kQuarterbackKeeps, 10));
      Mark();
      if (Game.OptionPlay == 1 && RandomRoll(2) == 1) {
        const int r = RandomRoll(10);
        // Rolls 8 to 10 tell a plain fake to the first back. Rolls 1 to 7 tell the hand-off as if
        // he had the ball, with {R} set to his name, and the next line takes it back: "but {C}
        // will keep it".
        if (r >= 8) {
          Replace(SayView("{C} fakes to {F}"));
        } else {
          Replace(SayRolledView(kHandOffForms, 10, {{"R", Narration.FirstBackName}}));
          Append(SayRolledView(kKeepsIt, 10));
        }
      }
    } else {
      TellStandardHandOff();
    }
    return;
  }
  if (CodeIsAnyOf(Call(), "BUSTED", "BUSTEDL")) {
    const int r = RandomRoll(10);
    if (r <= 3) {
      Append("hand off to");
      Append("nobody!");
      Append("busted play!");
    } else {
      Append(std::string(BandText(kBusted, r)));
    }
    Mark();
    // BUSTED leaves the ball with the quarterback; BUSTEDL tells of the ball given to the carrier.
    Append(Call() == "BUSTED" ? Say("{Q} {P40}") : Say("{Q} gave the ball to {C}!"));
    return;
  }
  if (Call() == "SCRAMBLE-PITCH") {
    Append(SayView("{Q} back to pass"));
    Append(SayView("{P27}"));
    Append(SayView("{Q} is on the run"));
    Append(SayRolledView(kScramblePitch, 10));
    // A carrier without a single real-season rushing attempt draws an extra line of surprise.
    if (CarrierRealRushAttempts() == 0) Append(SayRolledView(kNeverRan, 10));
  }
}

// ---- Step 4: the run-type line, call by call ----

// Withdraws the run-type line in 1 case of `odds` and rewrites the hand-off line instead.
void MergeIntoHandOff(int odds, std::span<const WordingBand> table) {
  // Needs the run-type line to be the newest one: taking it back makes the hand-off line current,
  // and that is what gets rewritten. With odds of 2 it happens half the time, with 3 a third.
  if (RandomRoll(odds) != 1) return;
  Withdraw();
  Replace(SayRolledView(table, 10));
}

void TellSweep() {
  if (Game.TripleOptionCall == 1) {
    // Uses Say and SayRolled, which return texts of their own. Two views could not be joined like
    // this, as both would look at the one working text.
    Replace(Say("{Q} ") + SayRolled(kSweepWord, 10) + Run.Direction);
  } else if (Game.OptionPlay == 1) {
    Replace(SayRolledView(kOptionSweep, 10));
  } else {
    Replace(SayRolledView(kSweep, 10));
    MergeIntoHandOff(2, kSweepHandOff);
  }
  if (Call() == "FAKEREVERSE") {
    // The man faked to is in the slot just after the formation's backs: with 2 backs, slot 3. The
    // clamp keeps the slot in 1 to 5, and a formation number outside the table counts as no backs,
    // giving slot 1.
    const int f = Game.OffenseFormation;
    const int backs = f >= 1 && f <= FormationTableCount ? Formations.OffenseFormationBacks[f] : 0;
    const std::string word(BandText(kFakeReverse, RandomRoll(10)));
    Append(word + OffenseSlotName(std::clamp(backs + 1, 1, 5)));
  }
}

// The option lines of a pitch, then the pitch itself; bands 3-4 draw a second wording and add
// the running line.
void TellPitch() {
  // Both option branches end by opening an empty line, so the pitch below rewrites that one and
  // not the option text.
  if (Game.TripleOptionCall == 1) {
    Replace(SayView("{Q} fakes to {B2}"));
    Append(SayRolledView(kTripleOptionPitch, 10));
    if (RandomRoll(2) == 1) Append(SayRolled(kSweepWord, 10) + Run.Direction);
    Append();
  } else if (Game.OptionPlay == 1) {
    Replace(Say("{Q} ") + SayRolled(kSweepWord, 10) + Run.Direction);
    Append(SayRolledView(kOptionPitch, 10));
    Append();
  }
  // Fallback for pitch lines past the length limit.
  const std::string shortPitch = Say("pitch {D} to {C}");
  const int r = RandomRoll(10);
  // These are the rolls kPitch has no band for. A second roll picks the wording, and only its band
  // 3-4, the one with two names, is checked for length.
  if (r == 3 || r == 4) {
    const int second = RandomRoll(10);
    std::string line = Say(BandText(kSecondPitch, second));
    if ((second == 3 || second == 4) && line.size() > LongestHandOffLine) line = shortPitch;
    Replace(line);
    Append(SayRolledView(kPitchRunning, 10));
  } else {
    std::string line = Say(BandText(kPitch, r));
    // Roll 1 is already the short wording, so it needs no check.
    if (r != 1 && line.size() > LongestHandOffLine) line = shortPitch;
    Replace(line);
  }
  Mark();
}

// The flag is true for DELAYDRAW, which has told the fade back and opened an empty line itself.
// The fade roll is then not made at all, since the test stops at the flag.
void TellDraw(bool fadeRollMade) {
  if (!fadeRollMade && RandomRoll(3) == 1) {
    Replace(SayView("{Q} fades back to pass"));
    Append();
  }
  // A carrier other than the quarterback is told by hand-off or by name. In the single wing the
  // slot-1 back counts as "QB" and takes the other branch.
  if (Narration.PlayerOffensePosition != "QB"sv) {
    const int r = RandomRoll(10);
    if (r == 4 || r == 5) {
      Replace(SayRolledView(kHandOffForms, 10, {{"R", Narration.BallCarrierName}}));
      Mark();
      if (Game.RunCounter == "Y") Replace(SayRolledView(kCounterHandOff, 10));
      Append(SayRolledView(kDrawWord, 10));
    } else {
      Replace(SayView(BandText(kDraw, r)));
    }
  } else {
    Replace(SayRolledView(kQuarterbackDraw, 10));
    // The single wing drops the quarterback wordings just drawn and names the carrier.
    if (Game.BackfieldSet == SingleWingSet) Replace(SayView("{C} on the draw"));
  }
  Mark();
}

// Prints Game.FieldGoalDistance as it stands; the fake-run branch of TellRunType works it out just
// before calling. The snap line is a pattern, so {S} is filled here.
void TellFieldGoalLines(const char* snapLine) {
  Replace(std::to_string(Game.FieldGoalDistance) + " " + Say("{P106} {K}"));
  Append(SayView("{H} to hold"));
  Append(SayView(snapLine));
}

void TellScramble() {
  // The pass pieces open their own lines: the run-type line opened for them is taken back.
  Withdraw();
  if (Game.PlayAction == "Y") DescribePlayAction();
  DescribeDropBack();
  // A rare extra, 1 snap in 1000, told as two lines that belong together.
  if (RandomRoll(1000) == 1) {
    Append(SayView("{P45}"));
    Append("he's back up");
  }
  // Rolls 1 to 4 tell only the scramble, 5 to 7 only the pass rush, and 8 to 10 the rush and then
  // the scramble.
  const int r = RandomRoll(10);
  if (r <= 4) {
    DescribeScramble();
  } else if (r <= 7) {
    DescribePassRush();
  } else {
    DescribePassRush();
    DescribeScramble();
  }
  const std::string_view previous = CurrentLineView();
  const std::string& passer = Narration.PasserName;
  // Looks at the line before the new one opens: if it begins or ends with the passer's name, "he"
  // is clear and the name need not come twice. An empty name is ruled out first because it would
  // match every line.
  const bool named = !passer.empty() && (previous.rfind(passer, 0) == 0 || EndsWith(previous, passer));
  if (named) {
    Append(SayRolledView(kScrambleHe, 10));
    // The event entry stands apart from the line before, so it gets the name in place of the "he"
    // wording.
    Narration.EventNarrationLines[2] = Say("{W} is running");
  } else {
    Append(SayRolledView(kScrambleNamed, 10));
    Mark();
  }
}

void TellKneelDown() {
  const int seconds = Game.QuarterSecondsLeft;
  Replace(SayView("{Q} {P51}"));
  // The extra phrase is kept out of the last two minutes of the fourth quarter. It therefore never
  // comes together with the late wording below, whose Replace would otherwise rewrite the extra
  // line instead of the kneel.
  if (RandomRoll(3) == 1 && (seconds > 120 || Game.GameQuarter < 4)) Append(SayView("{P52}"));
  if (Game.GameQuarter == 4 && seconds < 120) {
    Replace(SayRolledView(kKneelLate, 10));
    Mark();
  }
  const int off = OffenseSideOf();
  const int def = DefenseSideOf();
  // The closing remarks need the offence ahead, under 30 seconds left in the fourth quarter and a
  // defence without timeouts. Even then a coin toss decides, and each remark has its own toss, so
  // none, one or both may follow.
  if (Game.GameQuarter == 4 && seconds < 30 && Game.TeamScore[def] < Game.TeamScore[off] &&
      Game.TimeoutsLeft[def] == 0 && RandomRoll(2) == 1) {
    if (RandomRoll(2) == 1) Append(SayRolledView(kWrapUp, 10));
    if (RandomRoll(2) == 1) Append(TeamLocation(def) + " can't stop the clock");
  }
}

// Works on a single line that several tests may rewrite in turn; the last one that applies gives
// the text that is marked.
void TellBadSnap() {
  const bool gun = ShotgunOrPistol();
  if (!gun) {
    Replace(SayRolledView(kBadSnap, 10));
  } else {
    Replace(SayView("{P98-trim}!"));
    // YardsGained is negative on a loss. A loss of 6 or less never becomes a high snap, 7 needs a
    // roll of 1, 8 a roll of 1 or 2, and 9 or more always does.
    if (-Game.YardsGained > 5 + RandomRoll(3)) Replace("high snap!");
  }
  const std::string snapFumbled = gun ? Say("{P98}") : "bad snap";
  if (Game.PlayedOffenseCall == "BADSNAP"sv) {
    Replace(RandomRoll(2) == 1 ? snapFumbled : Say("{C} can't handle the snap!"));
  }
  // On these fakes the snap wording replaces any line that blames the man receiving the ball.
  if (CodeIsAnyOf(Game.PlayedOffenseCall, "FAKEPASS", "FAKERUN", "FAKEPASS-HOLDER", "FAKERUN-HOLDER", "FAKERUN-KICKER")) {
    Replace(snapFumbled);
  }
  Mark();
}

void AppendPuntSnapLine() {
  const int r = RandomRoll(10);
  std::string line(BandText(kPuntSnap, r));
  // A low snap doesn't fit a loss of 10 yards or more, so rolls 1 to 3 turn into a high one there.
  if (r <= 3 && -Game.YardsGained > 9) line = "high snap";
  Append(line);
}

// True when the run continues into its body (a run by the punter), false when it ends.
bool TellPuntSnap() {
  // A quick punt has its own opening line, without the formation phrase or the wind comment.
  const bool quick = Game.PuntPlayCall == "PUNTQUICK"sv;
  if (!quick) {
    Replace(SayView("{U} {P102-trim}"));
    if (CurrentLineView().size() > LongestPuntFormationLine) Replace(SayView("{U} back to punt"));
    if (RandomRoll(3) == 1) AddWindComment();
  } else {
    std::string line = Say("{U} drops back to punt");
    const int qb = OffenseLineupPlayer(QuarterbackLineupSlot);
    // The man in the quarterback's slot is looked up here; 3 real punts or fewer make the line an
    // exclamation.
    if (qb >= 1 && League.SlotPlayerStats[RealStatSet][OffenseSideOf()][qb].Punts <= 3) line += "!";
    Replace(line);
  }
  Append(SayRolledView(kSnapper, 10));
  // A fumbled snap with no run always gets its snap line and ends the narration. The steps below
  // belong to the punter's run.
  if (Call() == "FUMBLEPUNT") {
    AppendPuntSnapLine();
    Mark();
    return false;
  }
  // An ordinary punt always tells how the snap came; a quick one only on a roll of 10.
  const bool snapLine = !quick || RandomRoll(10) > 9;
  if (snapLine) {
    AppendPuntSnapLine();
    if (RandomRoll(2) == 1) Append(Say("{U}") + std::string(BandText(kHasIt, RandomRoll(10))));
  }
  Append(SayView("{U} won't get the kick off"));
  Mark();
  Append(SayRolledView(kPunterRuns, 10));
  return true;
}

// Body goes on to the run itself and then the tackle, EndStep skips the run but may still tell the
// tackle, and Stop ends the narration at once.
enum class RunTypeEnd { Body, EndStep, Stop };

RunTypeEnd TellRunType() {
  // Opens the empty line that the branches fill with Replace or take back with Withdraw. A new
  // branch must do one or the other; a call without a branch leaves it empty and goes on to the
  // body.
  Append();
  const std::string_view call = Call();
  if (call == "DIVE" || call == "WRONGWAY") {
    // The plain wording is drawn even when the merge then throws it away.
    Replace(SayRolledView(kDive, 10));
    MergeIntoHandOff(2, kDiveHandOff);
  } else if (call == "TRAP") {
    Replace(SayRolledView(kTrap, 10));
    MergeIntoHandOff(2, kTrapHandOff);
  } else if (call == "OFFTACKLE") {
    Replace(SayRolledView(kOffTackle, 10));
    MergeIntoHandOff(3, kOffTackleHandOff);
  } else if (call == "SWEEP" || call == "FAKEREVERSE") {
    TellSweep();
  } else if (call == "STRETCH") {
    Replace(SayView("running {D}"));
  } else if (call == "PITCH") {
    TellPitch();
  } else if (call == "QUICK") {
    Replace(SayRolledView(kQuick, 10));
    Mark();
  } else if (call == "DELAYDRAW") {
    Replace(SayView("{Q} fades back to pass"));
    Append(SayRolledView(kPassRushOrTime, 10));
    Append();
    TellDraw(true);
  } else if (call == "DRAW") {
    TellDraw(false);
  } else if (call == "STATUE") {
    Replace(SayView("{Q} fades back to pass"));
    Append(SayRolledView(kPassRushOrTime, 10));
    Append(SayView("{Q} hands to {C}"));
    Append("statue of liberty!");
    Mark();
  } else if (call == "REVERSE") {
    // For a carrier who isn't a back, the first hand-off to {F} is told before the reverse, and a
    // new empty line keeps the two apart.
    if (Narration.PlayerOffensePosition != "RB"sv) {
      Replace(SayRolledView(kReverseGive, 10));
      Append();
    }
    Replace(SayRolledView(kReverse, 10));
    Mark();
  } else if (call == "DOUBLEREV") {
    // Follows the ball through three men: {F}, then {V}, then the carrier.
    Replace(SayView("{Q} {P167} {F}"));
    Append(SayView("reverse to {V}"));
    Append(SayView("reverses to {C}!"));
  } else if (call == "ENDAROUND" || call == "JETSWEEP") {
    const bool end = call == "ENDAROUND";
    const int r = RandomRoll(10);
    Replace(SayView(BandText(end ? std::span<const WordingBand>(kEndAround) : std::span<const WordingBand>(kJetSweep), r)));
    // Bands 1 and 2 only say who got the ball, so the kind of play is added in its own line,
    // except for a back.
    if (r <= 2 && Narration.PlayerOffensePosition != "RB"sv) Append(end ? "end around" : "jet sweep");
    Mark();
  } else if (call == "OVERTOP") {
    // Only a carrier who did not take the snap needs a hand-off line ahead of the leap.
    if (Game.BallCarrierSlot != SnapTakerSlot()) {
      Replace(SayRolledView(kOverTop, 10));
      Mark();
      Append(SayView("{C} {P168}"));
      if (RandomRoll(3) == 1) Replace("dives over the line");
    } else {
      Replace(SayView("{Q} {P168}"));
    }
    return RunTypeEnd::EndStep;
  } else if (call == "PUSH") {
    Replace(SayRolledView(kPush, 10));
    Mark();
  } else if (call == "QBSNEAK") {
    Replace(SayRolledView(kSneak, 10));
    Mark();
    return RunTypeEnd::EndStep;
  } else if (call == "QBPITCH") {
    Replace(SayView("{Q} on the option"));
    Append(SayView("pitchs to {C}"));
  } else if (call == "BOOTLEG") {
    Replace(SayView("{Q} fakes the hand off"));
    Append("Bootleg!");
    Mark();
  } else if (CodeIsAnyOf(call, "SCRAMBLE-PITCH", "BUSTED", "BUSTEDL")) {
    // TellHandOff has already told these calls in full, so the line opened above is taken back.
    Withdraw();
  } else if (call == "SCRAMBLE") {
    TellScramble();
  } else if (call == "QBKNEEL") {
    TellKneelDown();
    return RunTypeEnd::EndStep;
  } else if (call == "TAKESAFETY") {
    const int r = RandomRoll(10);
    Replace(SayView(BandText(kTakeSafety, r)));
    if (r <= 7) Append("and through the back of the end zone!");
    return RunTypeEnd::EndStep;
  } else if (call == "FAKERUN") {
    Replace(SayView("{U} back to punt"));
    if (RandomRoll(2) == 1) Append("fake");
    Append("he's running!");
    Mark();
  } else if (call == "FAKERUN-HOLDER" || call == "FAKERUN-KICKER") {
    // From 20 yards out this gives 37 under rules up to 2007 and 38 under later ones. It must be
    // set before the lines below print it.
    Game.FieldGoalDistance = Game.YardsToGoal + 17 + (LeagueRules.RulesYear > 2007 ? 1 : 0);
    TellFieldGoalLines("the snap from {S}");
    if (RandomRoll(2) == 1) Append("it's a fake!");
    Append(SayRolledView(kFakeFieldGoalRun, 10));
    Mark();
  } else if (call == "BADSNAP-HOLDERRUN" || call == "BADSNAP-KICKERRUN") {
    TellFieldGoalLines("bad snap from {S}!");
    const int y = Game.YardsGained;
    // With a loss of up to 6 yards the run is always told, with 7 to 12 in one case of 5, and with
    // 13 or more never.
    if (y >= -6 || (y > -13 && RandomRoll(5) == 1)) {
      if (RandomRoll(2) == 1) Append(Say("{C}") + std::string(BandText(kHasIt, RandomRoll(10))));
      Append(SayView("{C} is running with it!"));
    }
    Mark();
  } else if (call == "BADSNAP") {
    TellBadSnap();
    return RunTypeEnd::Stop;
  } else if (call == "FUMBLEPUNT" || call == "FUMBLEPUNT-RUN") {
    if (!TellPuntSnap()) return RunTypeEnd::Stop;
  }
  return RunTypeEnd::Body;
}

}  // namespace

// Tells a run from start to tackle. The names come first because every pattern needs them, then
// the event entry, the option roll-out, the hand-off and the run type, whose result decides how
// much follows. The order matters: TellRunType may go back and rewrite the hand-off line, so no
// line may be opened between those two steps.
void DescribeRunPlay() {
  if (!NarrationSidesValid()) return;
  PrepareRunNames();
  SetRunStartEntry();
  TellOptionRollOut();
  TellHandOff();
  const RunTypeEnd next = TellRunType();
  if (next == RunTypeEnd::Stop) return;
  // A false result means the body has ended the narration, so no tackle is told.
  if (next == RunTypeEnd::Body && !DescribeRunBody()) return;
  // A touchdown, or a gain that reaches the goal line, leaves nobody to bring the carrier down.
  if (Game.TouchdownScored != "Y" && Game.YardsGained < Game.YardsToGoal) DescribeBallCarrierDown();
}

// Draws a defender who could plausibly have missed, records him as the assist tackler and tells
// the miss. The drawing leans towards the defence's deeper slots as the gain grows. After a
// breakaway call nothing is told.
void DescribeMissedTackle() {
  if (Game.BreakawayCalled == 1) return;
  const int gain = Game.YardsGained;
  const int linemen = DefenseLinemenCount();
  // At least 1, so that the rolls below have a range even when the formation lists no backs.
  const int backs = std::max(1, DefenseBackCount());
  const int secondLevel = std::max(1, DefenseBackCount() + DefenseLinebackerCount());
  // The list counts from 1, so the count is also the index of the latest name; an empty list gives
  // 0, which matches no candidate.
  const int lastListed = Game.NarratedTacklerCount >= 1 && Game.NarratedTacklerCount <= 30
                             ? Game.NarratedTacklerSlots[Game.NarratedTacklerCount]
                             : 0;
  int slot = 0;
  int defender = 0;
  // The limit ends the search when nobody qualifies; then no line is told and no state changes.
  for (int attempt = 1; attempt <= MissedTackleDrawLimit && defender == 0; ++attempt) {
    slot = RandomRoll(11);
    // Long gains favour the last slots: with 4 backs the redraw gives 8 to 11. A gain of 6 or less
    // never gets here, while 16 or more always passes the first test and leaves only the coin
    // toss.
    if (gain > RandomRoll(10) + 5 && RandomRoll(2) == 1) slot = 12 - RandomRoll(backs);
    // Past the line a lineman is an unlikely tackler: a gain of 3 or less keeps him, 6 or more
    // always moves the draw to the linebackers and backs.
    if (slot <= linemen && gain >= RandomRoll(3) + 3) slot = 13 - RandomRoll(secondLevel);
    // The draw above can give 12, which is no lineup slot; it is drawn again among 9 to 11.
    if (slot > LineupSlotCount) slot = 12 - RandomRoll(3);
    int candidate = DefenseLineupPlayer(slot);
    // In man coverage on a play of category 2, half the draws go to the defender who was covering
    // the carrier, if there is one.
    if (Game.PlayCategory == 2 && Game.CoverageType == "MAN" && RandomRoll(2) == 1 && Game.BallCarrier >= 1 &&
        Game.BallCarrier <= RosterSize && Game.CoveringDefender[Game.BallCarrier] > 0) {
      candidate = Game.CoveringDefender[Game.BallCarrier];
    }
    if (candidate < 1 || candidate > RosterSize) continue;
    // The man who makes the tackle can't also be the one who missed it.
    if (candidate == Game.TacklerRosterSlot) continue;
    // Better defenders miss less often: a rating of 5 is passed over in a quarter of the draws, 10
    // or more in half, and 0 never.
    if (RandomRoll(2) == 1 && DefenderOverallRating(candidate) >= RandomRoll(10)) continue;
    // Keeps the same man from being named twice in a row.
    if (candidate == lastListed) continue;
    defender = candidate;
  }
  if (defender == 0) return;

  Game.AssistTacklerSlot = defender;
  // The list holds 30 entries. Beyond that the miss is still told but no longer listed.
  if (Game.NarratedTacklerCount < 30) {
    ++Game.NarratedTacklerCount;
    Game.NarratedTacklerSlots[Game.NarratedTacklerCount] = defender;
  }
  // Has to be set before the wording, as {A} stands for this second defender.
  Game.AssistTacklerName = PlayerLast(DefenseSideOf(), defender);
  const int line = OpenNarrationLine(SayRolled(kMissedTackle, 10));
  const bool onField = slot >= 1 && slot <= LineupSlotCount;
  Game.MissedTackleDefender = onField ? slot : 0;
  Game.MissedTackleLine = onField ? line : 0;
  // In one case of 5 the miss is told as two lines, the hit and then the escape. The first is
  // rewritten in place, so the line number stored above still fits.
  if (RandomRoll(5) == 1) {
    RewriteNarrationLine(Say("hit by {A}"));
    OpenNarrationLine(SayRolled(kGotAway, 10));
  }
}

}  // namespace gv
